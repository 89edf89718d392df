/*
 * Formats and parses text, compares C strings, converts bytes to and from hex, and joins and
 * splits paths whose separator is '/'. The helpers keep no state between calls. Creating
 * directories is the one task here that reaches the file system, and it finds the parents with the
 * same path helper that callers use. Case folding covers ASCII letters only and is shared by the
 * case-blind compare and the path prefix test.
 */
#include "Runtime/Core/Utility/StringUtilities.h"

#include "Runtime/Core/Files/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string VFormatString(const char* format, va_list arguments)
{
    char buffer[10240];
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, arguments);
    if (written < 0)
        return std::string();
    // vsnprintf returns the length the whole text would have had, not what fitted, so the count is
    // capped: a text of 12000 characters comes back as its first 10239.
    return std::string(buffer, std::min<size_t>(static_cast<size_t>(written), sizeof(buffer) - 1));
}

std::string FormatString(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string result = VFormatString(format, arguments);
    va_end(arguments);
    return result;
}

std::string IntToString(int value)
{
    return FormatString("%i", value);
}

long StringToInt(const char* text)
{
    return std::strtol(text, nullptr, 10);
}

// Reads an optional sign, digits and a fraction, but skips no leading spaces and knows no
// exponent: "-1.5e3" gives -1.5 and a count of 4. Text without a number gives 0. The point is '.'
// in every locale.
float SimpleStringToFloat(const char* text, int* count)
{
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    while (*p >= '0' && *p <= '9')
        value = value * 10.0 + (*p++ - '0');
    if (*p == '.')
    {
        ++p;
        double weight = 0.1;
        while (*p >= '0' && *p <= '9')
        {
            value += (*p++ - '0') * weight;
            weight *= 0.1;
        }
    }
    if (count != nullptr)
        *count = static_cast<int>(p - text);
    return static_cast<float>(negative ? -value : value);
}

bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

namespace
{
    char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    // Returns the difference of the first unequal characters after folding, 0 for equal strings.
    // Characters compare as signed, so bytes from 0x80 up sort before ASCII, unlike in strcmp.
    template<class Fold>
    int CompareCStrings(const char* a, const char* b, Fold fold)
    {
        while (true)
        {
            const signed char ca = static_cast<signed char>(fold(*a));
            const signed char cb = static_cast<signed char>(fold(*b));
            if (ca != cb)
                return ca - cb;
            if (ca == 0)
                return 0;
            ++a;
            ++b;
        }
    }

}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int StrCmp(const char* a, const char* b)
{
    return CompareCStrings(a, b, [](char c) { return c; });
}

int StrICmp(const char* a, const char* b)
{
    return CompareCStrings(a, b, FoldAscii);
}

// Stops at byteCount, at the end of the text or at the first pair that is not hex, and returns the
// bytes written. "12f" writes 0x12 and returns 1, as a lone last digit makes no byte.
size_t HexStringToBytes(const std::string& text, size_t byteCount, uint8_t* out)
{
    size_t written = 0;
    while (written < byteCount && 2 * written + 1 < text.size())
    {
        const int high = HexDigitValue(text[2 * written]);
        const int low = HexDigitValue(text[2 * written + 1]);
        if (high < 0 || low < 0)
            break;
        out[written++] = static_cast<uint8_t>(high << 4 | low);
    }
    return written;
}

std::string BytesToHexString(const void* bytes, size_t count)
{
    static const char kDigits[] = "0123456789abcdef";
    const uint8_t* data = static_cast<const uint8_t*>(bytes);
    std::string text(2 * count, '0');
    for (size_t i = 0; i < count; ++i)
    {
        text[2 * i] = kDigits[data[i] >> 4];
        text[2 * i + 1] = kDigits[data[i] & 15];
    }
    return text;
}

// Leaves a single '/' at the joint: "a/" with "/b", "a" with "/b" and "a" with "b" all give "a/b".
// An empty side adds no slash.
std::string AppendPathName(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    const bool aSlash = a.back() == '/';
    const bool bSlash = b.front() == '/';
    if (aSlash && bSlash)
        return a + b.substr(1);
    if (aSlash || bSlash)
        return a + b;
    return a + "/" + b;
}

std::string AppendPathNameExtension(const std::string& path, const std::string& extension)
{
    return extension.empty() ? path : path + "." + extension;
}

namespace
{
    // The '.' of the last component's extension, npos when none.
    size_t ExtensionDot(const std::string& path)
    {
        const size_t dot = path.find_last_of('.');
        const size_t slash = path.find_last_of('/');
        // A '.' before the last '/' belongs to a directory name, so "dir.d/file" has no extension.
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            return std::string::npos;
        return dot;
    }
}

std::string GetPathNameExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string DeletePathNameExtension(const std::string& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// A trailing slash counts as a separator: "a/b/" gives "a/b", not "a". A path without a slash
// gives an empty text, which ends the walk in CreateDirectoryRecursive.
std::string DeleteLastPathNameComponent(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string GetLastPathNameComponent(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool PathStartsWith(const std::string& path, const std::string& prefix)
{
    if (prefix.size() > path.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
    {
        if (FoldAscii(path[i]) != FoldAscii(prefix[i]))
            return false;
    }
    // The prefix must end at a component boundary: "data" matches "Data/x" but not "database/x".
    // An empty prefix matches every path.
    return path.size() == prefix.size() || prefix.empty() || path[prefix.size()] == '/' || prefix.back() == '/';
}

std::vector<std::string> SplitString(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        // Empty pieces are dropped, so ",a,,b" gives "a" and "b".
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        // After the last piece this is one past the text's size, which ends the loop.
        start = end + 1;
    }
    return pieces;
}

bool CreateDirectoryRecursive(const std::string& path)
{
    // Iterative over the missing parents, so a very deep path cannot
    // exhaust the stack.
    std::vector<std::string> missing;
    std::string current = path;
    while (!current.empty() && !DirectoryExists(current))
    {
        // A file in place of a parent fails the call before any directory has been made.
        if (FileExists(current))
            return false;
        missing.push_back(current);
        const std::string parent = DeleteLastPathNameComponent(current);
        if (parent == current)
            break;
        current = parent;
    }
    // The list was filled from the deepest path upwards, so it is walked backwards to make each
    // parent before its child.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    {
        // A failed creation is accepted when the directory is there anyway, made meanwhile by
        // someone else or listed twice: "a/b/" queues both "a/b" and "a/b/".
        if (!CreateDirectory(*it) && !DirectoryExists(*it))
            return false;
    }
    return DirectoryExists(path);
}
