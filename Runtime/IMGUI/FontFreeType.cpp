// FreeType for dynamic fonts: the library on the engine's allocator, faces
// opened from a font's own data, from the system font folders, from
// fallback fonts and from the built-in font, and one glyph rasterised into
// 8-bit coverage with its metrics.
#include "Runtime/IMGUI/Font.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace FontFreeTypeDetail
{
// Stays null when initialisation fails, so the code that opens or closes faces tests this pointer
// rather than g_Initialized.
FT_Library g_Library = nullptr;
// FreeType keeps using this record for as long as the library lives, down to its last free, so it
// is released after FT_Done_Library and not before.
FT_Memory g_MemoryRecord = nullptr;
bool g_Initialized = false;
// Tells CleanupFreeType whether g_ConversionBitmap was ever set up. Until RenderGlyph meets a
// bitmap that is not 8-bit grey, the struct holds nothing to release.
bool g_HaveConversionBitmap = false;
// One buffer shared by all fonts. RenderGlyph can return a pointer into it, so the pixels must be
// consumed before the next glyph is rendered.
FT_Bitmap g_ConversionBitmap;
OSFontProvider g_Provider;
bool g_HaveOSFontMap = false;
// Family name and engine style to file path and face index within that file. Filled on the first
// lookup that needs it and emptied by ResetOSFontMap.
std::map<FaceKey, std::pair<std::string, int>> g_OSFontMap;
std::vector<std::string> g_FallbackNames;

void* FreeTypeAlloc(FT_Memory, long size)
{
    return NUVRA_MALLOC_ALIGNED(kMemFont, size_t(size), 16);
}

void FreeTypeFree(FT_Memory, void* block)
{
    NUVRA_FREE(kMemFont, block);
}

void* FreeTypeRealloc(FT_Memory, long /*currentSize*/, long newSize, void* block)
{
    return NUVRA_REALLOC_ALIGNED(kMemFont, block, size_t(newSize), 16);
}

// Returns 0 on success. On failure both the library and g_MemoryRecord are null again, so a later
// attempt starts from nothing.
FT_Error InitFreeTypeLibrary(FT_Library& library, const FT_MemoryRec_& memory)
{
    void* block = NUVRA_MALLOC_ALIGNED(kMemFont, sizeof(FT_MemoryRec_), 16);
    if (block == nullptr)
    {
        ErrorString("FT_Init_FreeType: cannot allocate memory manager");
        return 7;
    }
    // The caller's record is a local variable, so it is copied to the heap before the library
    // takes its address.
    g_MemoryRecord = static_cast<FT_Memory>(block);
    *g_MemoryRecord = memory;
    // FT_New_Library with the default modules never reads FREETYPE_PROPERTIES,
    // so glyphs do not change with the environment.
    const FT_Error error = FT_New_Library(g_MemoryRecord, &library);
    if (error != 0)
    {
        NUVRA_FREE(kMemFont, block);
        g_MemoryRecord = nullptr;
        library = nullptr;
        return error;
    }
    // FT_New_Library creates a library without any modules. Without this call there would be no
    // font drivers to open a face and no renderers to rasterise an outline.
    FT_Add_Default_Modules(library);
    return 0;
}

// Engine style bits from the font library's style flags (which have italic
// in bit 0 and bold in bit 1).
int EngineStyle(long styleFlags)
{
    int style = 0;
    if ((styleFlags & FT_STYLE_FLAG_BOLD) != 0)
        style |= 1;
    if ((styleFlags & FT_STYLE_FLAG_ITALIC) != 0)
        style |= 2;
    return style;
}

// Indexed by the EngineStyle bits: bold is 1 and italic is 2, so bold italic is 3. BuildOSFontMap
// uses the names to choose between faces that share a key.
const char* const kCanonicalStyleNames[4] = {"Regular", "Bold", "Italic", "Bold Italic"};

// Asks the provider first and opens the file only when the provider does not list it. For a listed
// face the provider's answer is final, even when that answer is "not found", which spares opening
// the font.
bool GetOSFontFaceInfo(const std::string& path, int faceIndex, OSFontFaceInfo& info)
{
    if (g_Provider.lookUp != nullptr)
    {
        bool listed = false;
        const bool found = g_Provider.lookUp(path, faceIndex, info, listed);
        if (listed)
            return found;
    }
    FT_Face face = nullptr;
    if (g_Library == nullptr || FT_New_Face(g_Library, path.c_str(), faceIndex, &face) != 0)
        return false;
    // Written before the family name is checked, so a nameless face still tells BuildOSFontMap how
    // many more faces the file has.
    info.faceCount = int(face->num_faces);
    const bool found = face->family_name != nullptr;
    if (found)
    {
        info.family = face->family_name;
        info.styleName = face->style_name != nullptr ? face->style_name : "";
        info.styleFlags = int(face->style_flags);
        info.faceFlags = int(face->face_flags);
    }
    // The names are owned by the face, so they have to be copied into info before this point.
    FT_Done_Face(face);
    return found;
}

void BuildOSFontMap()
{
    // Set before the scan, so an empty result also counts as built and the folders are not scanned
    // again at every lookup.
    g_HaveOSFontMap = true;
    for (const std::string& path : FindOSFontFiles())
    {
        // The real count is known only after a face has been read. A collection of three faces
        // starts at 1, becomes 3 after index 0, and the loop goes on to indices 1 and 2. The limit
        // of 64 bounds the work for a file that reports a huge count.
        int faceCount = 1;
        for (int faceIndex = 0; faceIndex < faceCount && faceIndex < 64; ++faceIndex)
        {
            OSFontFaceInfo info;
            const bool found = GetOSFontFaceInfo(path, faceIndex, info);
            faceCount = std::max(info.faceCount, 0);
            // Bitmap-only faces are left out, because RenderGlyph asks for arbitrary sizes.
            if (!found || (info.faceFlags & FT_FACE_FLAG_SCALABLE) == 0)
                continue;
            const int style = EngineStyle(info.styleFlags);
            const FaceKey key{info.family, style};
            auto [at, inserted] = g_OSFontMap.emplace(key, std::make_pair(path, faceIndex));
            // The first face found for a key wins unless a later one carries the plain style name.
            // If "Arial Narrow"-like variants report the same family with style 0, a face whose
            // style name is exactly "Regular" replaces whichever was stored first.
            if (!inserted && (at->second.first != path || at->second.second != faceIndex) &&
                info.styleName == kCanonicalStyleNames[style])
                at->second = std::make_pair(path, faceIndex);
        }
    }
}

const std::vector<std::string>& GetOSFallbackFontNames()
{
    if (g_FallbackNames.empty())
        g_FallbackNames = {"Arial", "Arial Unicode MS", "Microsoft Sans Serif", "Microsoft YaHei", "Gulim",
            "MS Gothic", "Hiragino Kaku Gothic ProN", "Heiti TC", "AppleGothic", ".LastResort", "LastResort"};
    return g_FallbackNames;
}

// Looks in the font's own faces, then in the faces its fallback fonts already hold, then in the
// system fonts. A face found in a fallback is borrowed: it is not added to this map, since
// CloseFaces would then close it a second time. A face opened from a system file belongs to the
// map passed in.
FT_Face GetFontFace(std::map<FaceKey, FT_Face>& faces, const FaceKey& key, std::vector<PPtr<Font>>& fallbacks)
{
    auto own = faces.find(key);
    if (own != faces.end())
        return own->second;
    for (const PPtr<Font>& reference : fallbacks)
    {
        Font* fallback = reference;
        if (fallback == nullptr)
            continue;
        auto found = fallback->GetFaceMap().find(key);
        if (found != fallback->GetFaceMap().end())
            return found->second;
    }
    if (!g_HaveOSFontMap)
        BuildOSFontMap();
    auto os = g_OSFontMap.find(key);
    if (os == g_OSFontMap.end() || os->second.first.empty())
        return nullptr;
    FT_Face face = nullptr;
    if (g_Library == nullptr || FT_New_Face(g_Library, os->second.first.c_str(), os->second.second, &face) != 0)
        face = nullptr;
    // A failed open is stored as null too, so the first lookup above answers next time and the
    // file is not tried again for every character.
    faces[key] = face;
    return face;
}

// Returns a face only if it has a glyph for the character, trying the wanted style and then the
// regular one. RenderGlyph adds the missing weight or slant when it gets the regular face.
FT_Face GetFontFaceForCharacter(std::map<FaceKey, FT_Face>& faces, std::vector<PPtr<Font>>& fallbacks, FaceKey key,
    int code)
{
    FT_Face face = GetFontFace(faces, key, fallbacks);
    if (face != nullptr && FT_Get_Char_Index(face, FT_ULong(code)) != 0)
        return face;
    if (key.style == 0)
        return nullptr;
    key.style = 0;
    face = GetFontFace(faces, key, fallbacks);
    if (face != nullptr && FT_Get_Char_Index(face, FT_ULong(code)) != 0)
        return face;
    return nullptr;
}

// Goes through the font's names in order, then the system fallback names. Order matters: the first
// face that has the character is used, even if a later name would match the style better.
FT_Face FindFontFaceForCharacter(std::map<FaceKey, FT_Face>& faces, const std::vector<std::string>& names,
    std::vector<PPtr<Font>>& fallbacks, int style, int code)
{
    for (const std::string& name : names)
    {
        if (FT_Face face = GetFontFaceForCharacter(faces, fallbacks, FaceKey{name, style}, code))
            return face;
        // A name may carry its style as text while the map is keyed by family and style bits.
        // "Arial Bold Italic" with style 0 becomes "Arial" with style 3. The name as written is
        // tried first, since a family can really be called that.
        std::string derived = name;
        int derivedStyle = style;
        size_t at = derived.find(" Bold");
        if (at != std::string::npos)
        {
            derived.erase(at, 5);
            derivedStyle |= 1;
        }
        at = derived.find(" Italic");
        if (at != std::string::npos)
        {
            derived.erase(at, 7);
            derivedStyle |= 2;
        }
        if (derived != name || derivedStyle != style)
            if (FT_Face face = GetFontFaceForCharacter(faces, fallbacks, FaceKey{derived, derivedStyle}, code))
                return face;
    }
    for (const std::string& name : GetOSFallbackFontNames())
        if (FT_Face face = GetFontFaceForCharacter(faces, fallbacks, FaceKey{name, style}, code))
            return face;
    return nullptr;
}

// Characters that are never drawn: controls, the second half of a surrogate
// pair (the first half stands for the pair) and the invisible formatting
// marks. Every other character no face has is drawn as the missing-glyph box,
// so a name or a chat line never loses letters silently.
bool IsInvisibleCharacter(int code)
{
    // The space, 0x20, is not in the list. It normally has a glyph of its own with no pixels but
    // with an advance.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0xAD || (code >= 0xDC00 && code <= 0xDFFF) ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// The first face a font's names open, whose glyph 0 is its missing-glyph box.
FT_Face FindFirstFontFace(std::map<FaceKey, FT_Face>& faces, const std::vector<std::string>& names,
    std::vector<PPtr<Font>>& fallbacks, int style)
{
    for (const std::string& name : names)
    {
        if (FT_Face face = GetFontFace(faces, FaceKey{name, style}, fallbacks))
            return face;
        if (style != 0)
            if (FT_Face face = GetFontFace(faces, FaceKey{name, 0}, fallbacks))
                return face;
    }
    return nullptr;
}

FT_Int32 GetFreeTypeLoadFlags(int mode)
{
    // RenderGlyph uses the result twice: to load the glyph, and, through bits 16 to 19, as the
    // render mode. Mode 2 therefore yields 1-bit pixels, while the other modes yield normal grey
    // coverage.
    switch (mode)
    {
    case 0:
    case 3:
        return FT_LOAD_NO_HINTING;
    case 1:
        return FT_LOAD_DEFAULT;
    case 2:
        return FT_LOAD_TARGET_MONO;
    default:
        ErrorString("Unknown font rendering mode.");
        return FT_LOAD_NO_HINTING;
    }
}
} // namespace FontFreeTypeDetail

using namespace FontFreeTypeDetail;

// Repeated calls do nothing until CleanupFreeType has run. That also holds after a failure, which
// is reported once and leaves g_Library null.
void InitializeFreeType()
{
    if (g_Initialized)
        return;
    FT_MemoryRec_ memory;
    memory.user = nullptr;
    memory.alloc = &FreeTypeAlloc;
    memory.free = &FreeTypeFree;
    memory.realloc = &FreeTypeRealloc;
    if (InitFreeTypeLibrary(g_Library, memory) != 0)
        ErrorString("Could not initialize FreeType");
    g_Initialized = true;
}

// The conversion bitmap is released first because its buffer comes from the library's allocator.
// FT_Done_Library then destroys the faces still open, which is why CloseFaces skips FT_Done_Face
// once g_Library is null.
void CleanupFreeType()
{
    if (g_HaveConversionBitmap && g_Library != nullptr)
        FT_Bitmap_Done(g_Library, &g_ConversionBitmap);
    g_HaveConversionBitmap = false;
    if (g_Initialized && g_Library != nullptr)
    {
        FT_Done_Library(g_Library);
        g_Library = nullptr;
        NUVRA_FREE(kMemFont, g_MemoryRecord);
        g_MemoryRecord = nullptr;
    }
    g_Initialized = false;
    g_OSFontMap.clear();
    g_HaveOSFontMap = false;
    g_FallbackNames.clear();
}

void SetOSFontProvider(const OSFontProvider& provider)
{
    g_Provider = provider;
    // The map was built from the previous provider's folders and answers, so it must be rebuilt at
    // the next lookup. Faces already opened stay in their fonts.
    ResetOSFontMap();
}

void ResetOSFontMap()
{
    g_OSFontMap.clear();
    g_HaveOSFontMap = false;
}

// Files come folder by folder, sorted within each folder by the set. BuildOSFontMap keeps the
// first face for a key, so this order decides between duplicates.
std::vector<std::string> FindOSFontFiles()
{
    std::vector<std::string> paths;
    if (g_Provider.getFolders == nullptr)
        return paths;
    for (const std::string& folder : g_Provider.getFolders())
    {
        std::set<std::string> entries;
        if (!GetFolderContents(folder, entries))
            continue;
        for (const std::string& entry : entries)
        {
            const size_t dot = entry.rfind('.');
            const size_t slash = entry.rfind('/');
            // A dot that belongs to a folder name is no extension: in "fonts.d/readme" the last
            // dot comes before the last slash, so the entry is skipped.
            if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                continue;
            std::string extension = entry.substr(dot + 1);
            for (char& c : extension)
                if (c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            // Entries are passed on unchanged and later given to FT_New_Face, so they have to be
            // paths that can be opened as they stand.
            if (extension == "ttf" || extension == "ttc" || extension == "otf" || extension == "dfont")
                paths.push_back(entry);
        }
    }
    return paths;
}

void Font::CloseFaces()
{
    // Several keys may hold one face (a styled embedded face opened twice
    // keeps two handles; OS faces are one per key).
    std::set<FT_Face> closed;
    for (auto& [key, face] : m_Faces)
        if (face != nullptr && closed.insert(face).second && g_Library != nullptr)
            FT_Done_Face(face);
    m_Faces.clear();
}

void Font::LoadFontFromMemory()
{
    if (m_FontData.empty() || g_Library == nullptr)
        return;
    CloseFaces();
    FT_Face face = nullptr;
    // FreeType reads from this buffer for as long as the face is open and does not copy it.
    // m_FontData must not be changed or freed before CloseFaces has run, which is why the old
    // faces are closed first.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(m_FontData.data());
    if (FT_New_Memory_Face(g_Library, bytes, FT_Long(m_FontData.size()), 0, &face) != 0)
    {
        ErrorStringObject("Failed to load font from memory", GetInstanceID());
        return;
    }
    const std::string family = face->family_name != nullptr ? face->family_name : "Unreadeable font name.";
    // The family goes to the front so that the embedded face is found before any other name. The
    // check keeps a reload from adding it again.
    if (m_FontNames.empty() || m_FontNames.front() != family)
        m_FontNames.insert(m_FontNames.begin(), family);
    const int style = EngineStyle(face->style_flags);
    m_Faces[FaceKey{family, style}] = face;
    // A font whose only face is bold would not be found under style 0, the key that
    // GetFontFaceForCharacter falls back to. A second handle on the same bytes is stored there, so
    // plain requests also reach the embedded data instead of a system font.
    if (style != 0)
    {
        FT_Face regular = nullptr;
        if (FT_New_Memory_Face(g_Library, bytes, FT_Long(m_FontData.size()), 0, &regular) == 0)
            m_Faces[FaceKey{family, 0}] = regular;
    }
}

// Returns the coverage of one glyph, with rows pitch bytes apart, or null when there is nothing to
// draw. The pixels belong to the face or to the shared conversion bitmap and last until the next
// render. A blank glyph such as a space returns null but still sets advance; the earlier failures
// leave the outputs untouched, so the caller must initialise them.
const uint8_t* Font::RenderGlyph(int code, int size, int style, int& width, int& rows, int& pitch, Rectf& vert,
    float& advance)
{
    if (g_Library == nullptr)
        return nullptr;
    if (size == 0)
        size = m_FontSize;
    // Sizes beyond what a texture can hold would overflow the 26.6 maths.
    size = std::clamp(size, 1, GetFontTextureSizeLimit());
    FT_Face face = FindFontFaceForCharacter(m_Faces, m_FontNames, m_FallbackFonts, style, code);
    if (face == nullptr)
    {
        Font* builtin = static_cast<Font*>(GetBuiltinResourceManager().GetResource(ClassID::Font, "Arial.ttf"));
        if (builtin != nullptr && builtin != this)
            face = FindFontFaceForCharacter(builtin->m_Faces, m_FontNames, builtin->m_FallbackFonts, style, code);
    }
    // From here on glyph 0 of some face is acceptable. The search no longer asks whether the face
    // has the character, only whether a face can be opened.
    bool missing = false;
    if (face == nullptr && !IsInvisibleCharacter(code))
    {
        face = FindFirstFontFace(m_Faces, m_FontNames, m_FallbackFonts, style);
        if (face == nullptr)
        {
            Font* builtin = static_cast<Font*>(GetBuiltinResourceManager().GetResource(ClassID::Font, "Arial.ttf"));
            if (builtin != nullptr)
                face = FindFirstFontFace(builtin->m_Faces, builtin->m_FontNames, builtin->m_FallbackFonts, style);
        }
        missing = face != nullptr;
    }
    if (face == nullptr)
        return nullptr;

    FT_Matrix matrix;
    // The values are 16.16 fixed point: 0x14000 is 1.25, a horizontal stretch that stands in for
    // bold, and 0x4000 is 0.25, a slant that stands in for italic. A face that already has the
    // style is left as it is, or the effect would be applied twice.
    matrix.xx = ((style & 1) != 0 && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0) ? 0x14000 : 0x10000;
    matrix.xy = ((style & 2) != 0 && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0) ? 0x4000 : 0;
    matrix.yx = 0;
    matrix.yy = 0x10000;
    // A face is shared by requests of different styles and keeps its last transform, so it is set
    // for every glyph, including the identity. It takes effect in FT_Load_Glyph, so it has to come
    // before it.
    FT_Set_Transform(face, &matrix, nullptr);
    // The size is in 1/64 points. At 72 dpi a point is one pixel, so size 16 passes 1024 and gives
    // an em of 16 pixels.
    if (FT_Set_Char_Size(face, 0, FT_F26Dot6(int64_t(size) * 64), 72, 72) != 0)
        return nullptr;
    const FT_UInt glyph = missing ? 0 : FT_Get_Char_Index(face, FT_ULong(code));
    if (glyph == 0 && !missing)
        return nullptr;
    const FT_Int32 flags = GetFreeTypeLoadFlags(m_FontRenderingMode);
    if (FT_Load_Glyph(face, glyph, flags) != 0)
        return nullptr;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP)
        if (FT_Render_Glyph(slot, FT_Render_Mode((flags >> 16) & 15)) != 0)
            return nullptr;
    const FT_Bitmap* bitmap = &slot->bitmap;
    if (bitmap->pixel_mode != FT_PIXEL_MODE_GRAY)
    {
        if (!g_HaveConversionBitmap)
        {
            // FT_Bitmap_Convert reuses and resizes the target's buffer, so the struct must be in a
            // valid empty state before its first use, and must not be initialised again afterwards
            // or the buffer would leak.
            FT_Bitmap_Init(&g_ConversionBitmap);
            g_HaveConversionBitmap = true;
        }
        if (FT_Bitmap_Convert(g_Library, bitmap, &g_ConversionBitmap, 4) != 0)
            return nullptr;
        bitmap = &g_ConversionBitmap;
        if (g_ConversionBitmap.num_grays != 256 && g_ConversionBitmap.num_grays > 1)
        {
            // Only the width bytes of each row: the row padding is not written
            // by the conversion.
            const unsigned scale = 255u / unsigned(g_ConversionBitmap.num_grays - 1);
            for (unsigned row = 0; row < g_ConversionBitmap.rows; ++row)
            {
                uint8_t* line = g_ConversionBitmap.buffer + size_t(row) * size_t(std::abs(g_ConversionBitmap.pitch));
                for (unsigned x = 0; x < g_ConversionBitmap.width; ++x)
                    line[x] = uint8_t(std::min(255u, unsigned(line[x]) * scale));
            }
        }
    }
    width = int(bitmap->width);
    rows = int(bitmap->rows);
    pitch = std::abs(bitmap->pitch);
    // The height is negative because y points up and the rectangle starts at the glyph's top. With
    // bitmap_left 1, bitmap_top 12, an ascent of 14 and 8 by 12 pixels it is {1, -2, 8, -12}.
    vert = Rectf{float(slot->bitmap_left), float(slot->bitmap_top) - m_Ascent, float(width), -float(rows)};
    // The advance is in 1/64 pixels and is rounded to whole pixels: 461 is 7.2 and gives 7, 480 is
    // 7.5 and gives 8.
    advance = std::floor(float(slot->advance.x) / 64.0f + 0.5f);
    if (width == 0 || rows == 0)
        return nullptr;
    return bitmap->buffer;
}
