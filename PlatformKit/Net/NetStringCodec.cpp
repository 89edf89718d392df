/*
 * Encode cuts a text to its limit and writes the length ahead of the bytes; Decode checks that
 * length before it takes any bytes, and a refused read puts the stream back where it began.
 */
#include "PlatformKit/Net/NetStringCodec.h"

#include "PlatformKit/Net/NetBitStream.h"

namespace plat::NetStringCodec
{
std::string CutOnCharacterBoundary(const std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    // With limit 2 the bytes 61 C3 A9 have a continuation byte at index 2, so end falls to 1 and
    // only 61 stays.
    size_t end = limit;
    // Back over continuation bytes so the cut never splits a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void Encode(const std::string& text, unsigned maxLength, NetBitStream& out)
{
    const std::string cut = CutOnCharacterBoundary(text, maxLength > 0 ? maxLength - 1 : 0);
    out.WriteU16(static_cast<uint16_t>(cut.size()));
    out.WriteBytes(cut.data(), cut.size());
}

bool Decode(std::string& out, unsigned maxLength, NetBitStream& in)
{
    out.clear();
    const size_t start = in.GetReadOffset();
    uint16_t length;
    if (!in.ReadU16(length) || maxLength == 0 || length > maxLength - 1 || length > in.GetNumberOfUnreadBits() / 8)
    {
        in.SetReadOffset(start);
        return false;
    }
    out.resize(length);
    in.ReadBytes(out.data(), length);
    return true;
}
}
