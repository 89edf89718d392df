// The player's built-in table of the system's own fonts: for each face of
// each font file the family name, style name, style flags and face flags the
// font library would report, so the font system can list the system fonts
// without opening every file. The rows are those of the font packages this
// platform installs (DejaVu, Liberation, WenQuanYi Micro Hei); a file the
// table does not list is opened with the font library as before.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct SystemFontInfo
{
    const char* familyName;
    const char* styleName;
    int32_t styleFlags; // 1 italic, 2 bold
    int32_t faceFlags;  // the font library's face-flag bits (1 scalable ...)
};

// File key (file name without folder and extension) -> face index -> row.
using SystemFontTable = std::map<std::string, std::map<int32_t, SystemFontInfo>>;

// Fills an empty table with the rows of this system; a table that holds
// rows is left alone. Below the oldest supported system nothing is added.
void FillSystemFontTable(SystemFontTable& table);
// Inserts the file key when absent and sets the face's row.
void AddSystemFont(SystemFontTable& table, const std::string& fileKey, int32_t faceIndex, const char* familyName,
                   const char* styleName, int32_t styleFlags, int32_t faceFlags);

struct SystemFontQuery
{
    bool listed = false;    // the file has rows
    bool found = false;     // the asked face has one
    int32_t faceCount = 0;  // highest listed face index + 1
    SystemFontInfo info = {nullptr, nullptr, 0, 0};
};
// Fills the table first, then answers for the file key and face.
SystemFontQuery GetSystemFontInfo(SystemFontTable& table, const std::string& fileKey, int32_t faceIndex);

// The file key of a font path: the last component without its extension.
std::string SystemFontFileKey(const std::string& path);

// Gives dynamic fonts the system font folders and this table.
void RegisterSystemFontsIOS();
