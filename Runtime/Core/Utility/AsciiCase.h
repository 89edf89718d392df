// Case folding of ASCII letters only, as paths, path aliases, level names and
// ignored file names compare: 'A' to 'Z' become 'a' to 'z', every other byte
// (UTF-8 included) stays as it is. Pure functions, callable from any thread.
#pragma once

#include <string>
#include <string_view>

inline char FoldAsciiCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline std::string ToLowerAscii(std::string text)
{
    for (char& c : text)
        c = FoldAsciiCase(c);
    return text;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i]))
            return false;
    }
    return true;
}
