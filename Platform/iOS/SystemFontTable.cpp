// The system font table: see SystemFontTable.h.
#include "Platform/iOS/SystemFontTable.h"

#include "Platform/iOS/PlatformUtilities.h"
#include "Platform/iOS/PlayerShellDelegate.h"
#include "Runtime/IMGUI/Font.h"

namespace SystemFontTableDetail
{
struct Row
{
    const char* fileKey;
    int32_t face;
    const char* family;
    const char* style;
    int32_t styleFlags;
    int32_t faceFlags;
};

// The faces of Debian's fonts-dejavu, fonts-liberation2 and
// fonts-wqy-microhei packages, with the values the font library reports,
// except the family of two: Liberation Sans answers as "Arial" and the first
// WenQuanYi Micro Hei face as "Microsoft YaHei", the names game fonts and the
// fallback list ask for (the font files stay as shipped).
const Row kRows[] = {
    {"DejaVuMathTeXGyre", 0, "DejaVu Math TeX Gyre", "Regular", 0, 2585},
    {"DejaVuSans-Bold", 0, "DejaVu Sans", "Bold", 2, 2649},
    {"DejaVuSans-BoldOblique", 0, "DejaVu Sans", "Bold Oblique", 3, 2649},
    {"DejaVuSans-ExtraLight", 0, "DejaVu Sans", "ExtraLight", 0, 2649},
    {"DejaVuSans-Oblique", 0, "DejaVu Sans", "Oblique", 1, 2649},
    {"DejaVuSans", 0, "DejaVu Sans", "Book", 0, 2649},
    {"DejaVuSansCondensed-Bold", 0, "DejaVu Sans", "Condensed Bold", 2, 2649},
    {"DejaVuSansCondensed-BoldOblique", 0, "DejaVu Sans", "Condensed Bold Oblique", 3, 2649},
    {"DejaVuSansCondensed-Oblique", 0, "DejaVu Sans", "Condensed Oblique", 1, 2649},
    {"DejaVuSansCondensed", 0, "DejaVu Sans", "Condensed", 0, 2649},
    {"DejaVuSansMono-Bold", 0, "DejaVu Sans Mono", "Bold", 2, 2589},
    {"DejaVuSansMono-BoldOblique", 0, "DejaVu Sans Mono", "Bold Oblique", 3, 2589},
    {"DejaVuSansMono-Oblique", 0, "DejaVu Sans Mono", "Oblique", 1, 2589},
    {"DejaVuSansMono", 0, "DejaVu Sans Mono", "Book", 0, 2589},
    {"DejaVuSerif-Bold", 0, "DejaVu Serif", "Bold", 2, 2649},
    {"DejaVuSerif-BoldItalic", 0, "DejaVu Serif", "Bold Italic", 3, 2649},
    {"DejaVuSerif-Italic", 0, "DejaVu Serif", "Italic", 1, 2649},
    {"DejaVuSerif", 0, "DejaVu Serif", "Book", 0, 2649},
    {"DejaVuSerifCondensed-Bold", 0, "DejaVu Serif", "Condensed Bold", 2, 2649},
    {"DejaVuSerifCondensed-BoldItalic", 0, "DejaVu Serif", "Condensed Bold Italic", 3, 2649},
    {"DejaVuSerifCondensed-Italic", 0, "DejaVu Serif", "Condensed Italic", 1, 2649},
    {"DejaVuSerifCondensed", 0, "DejaVu Serif", "Condensed", 0, 2649},
    {"wqy-microhei", 0, "Microsoft YaHei", "Regular", 0, 2617},
    {"wqy-microhei", 1, "WenQuanYi Micro Hei Mono", "Regular", 0, 2617},
    {"LiberationMono-Bold", 0, "Liberation Mono", "Bold", 2, 2589},
    {"LiberationMono-BoldItalic", 0, "Liberation Mono", "Bold Italic", 3, 2589},
    {"LiberationMono-Italic", 0, "Liberation Mono", "Italic", 1, 2589},
    {"LiberationMono-Regular", 0, "Liberation Mono", "Regular", 0, 2589},
    {"LiberationSans-Bold", 0, "Arial", "Bold", 2, 2649},
    {"LiberationSans-BoldItalic", 0, "Arial", "Bold Italic", 3, 2649},
    {"LiberationSans-Italic", 0, "Arial", "Italic", 1, 2649},
    {"LiberationSans-Regular", 0, "Arial", "Regular", 0, 2649},
    {"LiberationSerif-Bold", 0, "Liberation Serif", "Bold", 2, 2649},
    {"LiberationSerif-BoldItalic", 0, "Liberation Serif", "Bold Italic", 3, 2649},
    {"LiberationSerif-Italic", 0, "Liberation Serif", "Italic", 1, 2649},
    {"LiberationSerif-Regular", 0, "Liberation Serif", "Regular", 0, 2649},
};
} // namespace SystemFontTableDetail

void AddSystemFont(SystemFontTable& table, const std::string& fileKey, int32_t faceIndex, const char* familyName,
                   const char* styleName, int32_t styleFlags, int32_t faceFlags)
{
    table[fileKey][faceIndex] = SystemFontInfo{familyName, styleName, styleFlags, faceFlags};
}

void FillSystemFontTable(SystemFontTable& table)
{
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    if (!table.empty() || shell == nullptr || !shell->isOSVersionAtLeast(kOS_4_2))
        return;
    for (const SystemFontTableDetail::Row& row : SystemFontTableDetail::kRows)
        AddSystemFont(table, row.fileKey, row.face, row.family, row.style, row.styleFlags, row.faceFlags);
}

SystemFontQuery GetSystemFontInfo(SystemFontTable& table, const std::string& fileKey, int32_t faceIndex)
{
    FillSystemFontTable(table);
    SystemFontQuery answer;
    auto file = table.find(fileKey);
    if (file == table.end() || file->second.empty())
        return answer;
    answer.listed = true;
    answer.faceCount = file->second.rbegin()->first + 1;
    auto face = file->second.find(faceIndex);
    if (face != file->second.end())
    {
        answer.found = true;
        answer.info = face->second;
    }
    return answer;
}

std::string SystemFontFileKey(const std::string& path)
{
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace SystemFontTableDetail
{
SystemFontTable g_Table;

bool LookUpSystemFont(const std::string& path, int faceIndex, OSFontFaceInfo& info, bool& listed)
{
    const SystemFontQuery q = GetSystemFontInfo(g_Table, SystemFontFileKey(path), faceIndex);
    listed = q.listed;
    info.faceCount = q.faceCount;
    if (!q.found)
        return false;
    info.family = q.info.familyName;
    info.styleName = q.info.styleName;
    info.styleFlags = q.info.styleFlags;
    info.faceFlags = q.info.faceFlags;
    return true;
}
} // namespace SystemFontTableDetail

void RegisterSystemFontsIOS()
{
    OSFontProvider provider;
    provider.getFolders = &GetSystemFontFolders;
    provider.lookUp = &SystemFontTableDetail::LookUpSystemFont;
    SetOSFontProvider(provider);
}
