// Small string helpers: printf-style formatting, C-string comparisons and
// conversions, hex encoding, '/'-separated path names and the splitting of
// text at a separator.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// At most 10239 characters; longer results are cut.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormatString(const char* format, va_list arguments);
std::string IntToString(int value);
long StringToInt(const char* text);
// Optional sign, digits, optional '.' and fraction digits; no exponent.
// count receives the characters read (a '.' without digits counts).
float SimpleStringToFloat(const char* text, int* count = nullptr);
bool StartsWith(const char* text, const char* prefix);
// 0 when equal, else the difference of the first differing signed chars;
// StrICmp folds ASCII upper case first.
int StrCmp(const char* a, const char* b);
int StrICmp(const char* a, const char* b);

// 0..15 for a hex digit of either case, -1 for anything else.
int HexDigitValue(char c);
// Reads two hex digits per byte, high nibble first, for at most byteCount
// bytes and never past the text's end. Returns the bytes written; stops at
// the first character that is not a hex digit.
size_t HexStringToBytes(const std::string& text, size_t byteCount, uint8_t* out);
std::string BytesToHexString(const void* bytes, size_t count);

// Exactly one '/' between the parts; an empty part gives the other.
std::string AppendPathName(const std::string& a, const std::string& b);
std::string AppendPathNameExtension(const std::string& path, const std::string& extension);
// The text after the last '.' of the last component; empty without one.
std::string GetPathNameExtension(const std::string& path);
std::string DeletePathNameExtension(const std::string& path);
// The text before the last '/'; empty without one.
std::string DeleteLastPathNameComponent(const std::string& path);
// The text after the last '/'; the whole path without one.
std::string GetLastPathNameComponent(const std::string& path);
// The prefix, ignoring ASCII case, ending at a component boundary.
bool PathStartsWith(const std::string& path, const std::string& prefix);
// The non-empty pieces between separators.
std::vector<std::string> SplitString(const std::string& text, char separator);

// Creates the folder and any missing parents; true when it is a folder.
bool CreateDirectoryRecursive(const std::string& path);
