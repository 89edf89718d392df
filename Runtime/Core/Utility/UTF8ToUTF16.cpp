/*
 * Decodes UTF-8 one code point at a time: the lead byte gives the length, the sequence is checked,
 * its bytes are summed and the marker bits subtracted, and the value goes out as one unit or a
 * surrogate pair. The source and target pointers move past whole code points only, so after a stop
 * they show where it happened. The two wrappers size the output by the byte count, which suffices
 * because no code point takes more units than bytes.
 */
#include "Runtime/Core/Utility/UTF8ToUTF16.h"

namespace
{
    // Trailing bytes after each lead byte.
    int TrailingBytes(uint8_t lead)
    {
        // A stray trailing byte (0x80 to 0xBF) counts as a sequence of one here; IsLegalSequence
        // then refuses it.
        if (lead < 0xC0)
            return 0;
        if (lead < 0xE0)
            return 1;
        if (lead < 0xF0)
            return 2;
        if (lead < 0xF8)
            return 3;
        if (lead < 0xFC)
            return 4;
        return 5;
    }

    // Subtracted after accumulating a sequence of 1 + trailing bytes: the
    // lead bytes' marker bits and the trailing bytes' 0x80s.
    constexpr uint32_t kOffsets[6] = {0x00000000u, 0x00003080u, 0x000E2080u, 0x03C82080u, 0xFA082080u, 0x82082080u};

    bool IsLegalSequence(const uint8_t* sequence, int length)
    {
        if (length > 4)
            return false;
        for (int i = length - 1; i >= 1; --i)
        {
            if (sequence[i] < 0x80 || sequence[i] > 0xBF)
                return false;
        }
        const uint8_t lead = sequence[0];
        if (length > 1)
        {
            const uint8_t second = sequence[1];
            // The second byte's range is narrower after these leads: E0 and F0 would give overlong
            // forms, ED a surrogate, F4 a value above U+10FFFF.
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        if (lead >= 0x80 && lead < 0xC2)
            return false;
        return lead <= 0xF4;
    }
}

UTF8ConversionResult UTF8ToUTF16Units(const uint8_t** source, const uint8_t* sourceEnd, uint16_t** target,
    uint16_t* targetEnd)
{
    const uint8_t* in = *source;
    uint16_t* out = *target;
    UTF8ConversionResult result = UTF8ConversionResult::kOk;
    while (in < sourceEnd)
    {
        const int trailing = TrailingBytes(*in);
        // Checked before IsLegalSequence, which reads the trailing bytes and has no end pointer.
        if (trailing >= sourceEnd - in)
        {
            result = UTF8ConversionResult::kSourceExhausted;
            break;
        }
        if (!IsLegalSequence(in, trailing + 1))
        {
            result = UTF8ConversionResult::kIllegal;
            break;
        }
        uint32_t value = 0;
        for (int i = 0; i <= trailing; ++i)
            value = (value << 6) + in[i];
        // C3 A9 accumulates to 0x3169; less 0x3080 that is 0xE9.
        value -= kOffsets[trailing];
        if (value <= 0xFFFF)
        {
            if (out >= targetEnd)
            {
                result = UTF8ConversionResult::kTargetExhausted;
                break;
            }
            *out++ = static_cast<uint16_t>(value);
        }
        else
        {
            if (targetEnd - out < 2)
            {
                result = UTF8ConversionResult::kTargetExhausted;
                break;
            }
            // U+1F600 leaves 0xF600 here, which gives the pair D83D DE00.
            value -= 0x10000;
            *out++ = static_cast<uint16_t>(0xD800 + (value >> 10));
            *out++ = static_cast<uint16_t>(0xDC00 + (value & 0x3FF));
        }
        in += trailing + 1;
    }
    *source = in;
    *target = out;
    return result;
}

bool ConvertUTF8ToUTF16(const char* bytes, size_t byteCount, uint16_t* out, size_t& unitCount)
{
    const uint8_t* source = reinterpret_cast<const uint8_t*>(bytes);
    uint16_t* target = out;
    // Only ill-formed input fails; a truncated end keeps the units converted before it.
    if (UTF8ToUTF16Units(&source, source + byteCount, &target, out + byteCount) == UTF8ConversionResult::kIllegal)
    {
        unitCount = 0;
        return false;
    }
    unitCount = static_cast<size_t>(target - out);
    return true;
}

void ConvertStringToUTF16(const std::string& text, std::vector<uint16_t>& units)
{
    units.resize(text.size());
    size_t count = 0;
    ConvertUTF8ToUTF16(text.data(), text.size(), units.data(), count);
    units.resize(count);
}
