/*
 * Packs a version text into eight four-bit fields, the major number on top, so that comparing two
 * results as integers compares major, minor, revision, release letter and build in that order. One
 * forward pass reads the text.
 */
#include "Runtime/Core/Utility/NumericVersion.h"

namespace
{
    bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

    uint32_t ReleaseLetterCode(char letter)
    {
        switch (letter)
        {
            case 'd': case 'D': return 2;
            case 'a': case 'A': return 4;
            case 'b': case 'B': return 6;
            case 'f': case 'F': case 'r': case 'R': return 8;
            case 'p': case 'P': return 10;
            default: return 0;
        }
    }
}

uint32_t GetNumericVersion(const std::string& text)
{
    if (text.empty())
        return 0;
    const size_t length = text.size();
    size_t pos = 0;

    uint32_t majorTens = 0;
    uint32_t majorUnits = uint32_t(text[pos++] - '0');
    // A second digit moves the first one up to the tens: "12" gives tens 1 and units 2.
    if (pos < length && IsDecimalDigit(text[pos]))
    {
        majorTens = majorUnits;
        majorUnits = uint32_t(text[pos++] - '0');
    }

    // Minor and revision: one digit each after a '.' that is not the last character.
    uint32_t parts[2] = { 0, 0 };
    for (uint32_t& part : parts)
    {
        if (pos + 1 < length && text[pos] == '.')
        {
            part = uint32_t(text[pos + 1] - '0');
            pos += 2;
        }
    }

    char letter = 'r';
    uint32_t build = 0;
    if (pos < length)
    {
        letter = text[pos++];
        // Stops after three digits, as the result has three nibbles for the build.
        for (int i = 0; i < 3 && pos < length; ++i)
            build = build * 10 + uint32_t(text[pos++] - '0');
    }

    // "4.6.1f1" becomes 0x04618001: major 04, minor 6, revision 1, letter code 8, build 001.
    return ((majorTens & 0xF) << 28) | ((majorUnits & 0xF) << 24) | ((parts[0] & 0xF) << 20) | ((parts[1] & 0xF) << 16)
        | (ReleaseLetterCode(letter) << 12) | (((build / 100) % 10) << 8) | (((build / 10) % 10) << 4) | (build % 10);
}
