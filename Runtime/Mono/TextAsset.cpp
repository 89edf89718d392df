// TextAsset's text handling and registration.
#include "Runtime/Mono/TextAsset.h"

#include "Runtime/Core/Transfer/TransferAll.h"

// Registers TextAsset and keeps its text readable as UTF-8: SetScriptText stores the text first,
// then filters the stored copy only if IsValidUTF8 rejects it.
NUVRA_IMPLEMENT_OBJECT_CLASS(TextAsset)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TextAsset)

bool IsValidUTF8(const char* bytes, size_t length)
{
    const unsigned char* text = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    while (i < length)
    {
        const unsigned char lead = text[i];
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        size_t count;
        unsigned int minimum;
        unsigned int codePoint;
        if ((lead & 0xE0) == 0xC0) { count = 1; minimum = 0x80; codePoint = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { count = 2; minimum = 0x800; codePoint = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { count = 3; minimum = 0x10000; codePoint = lead & 0x07; }
        else return false;
        // At least 1 byte remains here, so the subtraction cannot wrap; the lead and its count
        // continuation bytes must all fit.
        if (length - i <= count)
            return false;
        for (size_t k = 1; k <= count; ++k)
        {
            const unsigned char next = text[i + k];
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9, which passes. C0 80 gives 0, below the
        // two-byte minimum 0x80, and is refused as overlong.
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += count + 1;
    }
    return true;
}

bool TextAsset::SetScriptText(const std::string& text, bool skipCheck)
{
    m_Script = text;
    if (skipCheck || IsValidUTF8(m_Script.data(), m_Script.size()))
        return true;
    std::string kept;
    kept.reserve(m_Script.size());
    for (char c : m_Script)
        if (static_cast<unsigned char>(c) <= 0x7E)
            kept.push_back(c);
    m_Script.swap(kept);
    return true;
}

const std::string& TextAsset::GetScriptClassName() const
{
    // Allocated once and never deleted, so the returned reference stays valid even while other
    // statics are destroyed at exit.
    static const std::string* s_Empty = new std::string();
    return *s_Empty;
}
