// Font: the asset every text renderer draws from. A static font carries a
// prebuilt glyph atlas (its texture and one CharacterInfo per glyph); a
// dynamic font (m_ConvertCase -2) carries a font file, or names system fonts,
// and rasterises the glyphs that text needs on demand into an alpha-8 texture
// it owns (FontTexture.cpp), through FreeType (FontFreeType.cpp).
//
// Style bits are the engine's: 1 bold, 2 italic. A size of 0, or one equal to
// m_FontSize, is the font's own size.
#pragma once

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Material;
class Texture;
struct TextFormatChange;
struct FT_FaceRec_;

constexpr int kDynamicFontConvertCase = -2;

struct FontRect
{
    static const char* GetTypeString() { return "Rectf"; }
    Rectf rect;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(rect.x, "x");
        transfer.Transfer(rect.y, "y");
        transfer.Transfer(rect.width, "width");
        transfer.Transfer(rect.height, "height");
    }
};

struct CharacterInfo
{
    // Character code minus the font's start offset; all bits set in stored
    // data stands for the entry's position.
    uint32_t index = 0xFFFFFFFFu;
    // Normalised; dynamic glyphs have y at the lower edge and a negative height.
    Rectf uv;
    // Relative to the pen on the baseline, in glyph units.
    Rectf vert;
    float width = 0.0f;
    bool flipped = false;
    // Not stored.
    int32_t size = 0;
    int32_t style = 0;
    int32_t lastUsedFrame = 0;

    static const char* GetTypeString() { return "CharacterInfo"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(index, "index");
        FontRect u{uv}, v{vert};
        transfer.Transfer(u, "uv");
        transfer.Transfer(v, "vert");
        uv = u.rect;
        vert = v.rect;
        transfer.Transfer(width, "width");
        transfer.Transfer(flipped, "flipped");
        transfer.Align();
    }
};

// A family name and engine style bits; keys order by name, then style.
struct FaceKey
{
    std::string family;
    int style = 0;
    bool operator<(const FaceKey& other) const
    {
        const int byName = family.compare(other.family);
        return byName != 0 ? byName < 0 : style < other.style;
    }
};

using FontKerningPair = std::pair<std::pair<uint16_t, uint16_t>, float>;

class Font : public NamedObject
{
    NUVRA_OBJECT_CLASS(Font, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Font(MemoryLabel label, ObjectCreationMode mode);
    ~Font() override;

    void Reset() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;

    static void InitializeClass();
    static void CleanupClass();

    bool IsDynamic() const { return m_ConvertCase == kDynamicFontConvertCase; }

    int GetCharacterIndex(int code) const;
    bool HasCharacter(int code, int size = 0, int style = 0);
    bool HasCharacterInTexture(int code, int size, int style);
    void GetCharacterRenderInfo(int code, int size, int style, Rectf& uv, Rectf& vert, bool& flipped);
    float GetCharacterWidth(int code, int size = 0, int style = 0);
    float GetLineSpacing(int size = 0) const;
    // The kerning of the pair, or false.
    bool GetKerning(uint16_t left, uint16_t right, float& value) const;
    bool HasKerning() const { return !m_KerningValues.empty(); }

    void SetFontNames(const std::vector<std::string>& names);
    const std::vector<std::string>& GetFontNames() const { return m_FontNames; }
    void CacheCharacterRects();

    // The dynamic texture (FontTexture.cpp).
    bool RequestCharactersInTexture(const uint16_t* characters, int count, int size, int style,
        const std::vector<TextFormatChange>& formatChanges);
    bool RequestCharactersInTexture(const std::u16string& text, int size = 0, int style = 0);
    bool ResetCachedTexture();
    bool AddCharacterToTexture(int code, int size, int style);
    void GrowTexture(int largestSize);
    int GetTextureWidth() const { return m_TexWidth; }
    int GetTextureHeight() const { return m_TexHeight; }

    // Faces and glyphs (FontFreeType.cpp). The caller zeroes the outputs.
    void LoadFontFromMemory();
    // The pixels (width x rows, rows apart by pitch) until the next render, or
    // null when no face has the character.
    const uint8_t* RenderGlyph(int code, int size, int style, int& width, int& rows, int& pitch, Rectf& vert,
        float& advance);
    void CloseFaces();
    std::map<FaceKey, FT_FaceRec_*>& GetFaceMap() { return m_Faces; }

    // Calls the managed font's texture-rebuild callback.
    void InvokeTextureRebuiltCallback();

    // Fields.
    PPtr<Material> GetMaterial() const { return m_DefaultMaterial; }
    void SetMaterial(PPtr<Material> material) { m_DefaultMaterial = material; }
    PPtr<Texture> GetTexture() const { return m_Texture; }
    void SetTexture(PPtr<Texture> texture) { m_Texture = texture; }
    std::vector<CharacterInfo>& GetCharacterRects() { return m_CharacterRects; }
    void SetCharacterRects(const std::vector<CharacterInfo>& rects);
    const std::vector<char>& GetFontData() const { return m_FontData; }
    // Closes the faces that read the old bytes first.
    void SetFontData(std::vector<char> data);
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    float GetAscent() const { return m_Ascent; }
    void SetAscent(float ascent) { m_Ascent = ascent; }
    float GetPixelScale() const { return m_PixelScale; }
    void SetPixelScale(float scale) { m_PixelScale = scale; }
    int GetConvertCase() const { return m_ConvertCase; }
    void SetConvertCase(int mode) { m_ConvertCase = mode; }
    void SetAsciiStartOffset(int offset) { m_AsciiStartOffset = offset; }
    void SetKerningMultiplier(float kerning) { m_Kerning = kerning; }
    void SetLineSpacingRaw(float spacing) { m_LineSpacing = spacing; }
    float GetLineSpacingRaw() const { return m_LineSpacing; }
    void SetCharacterSpacing(int spacing) { m_CharacterSpacing = spacing; }
    void SetCharacterPadding(int padding) { m_CharacterPadding = padding; }
    int GetFontRenderingMode() const { return m_FontRenderingMode; }
    void SetFontRenderingMode(int mode) { m_FontRenderingMode = mode; }
    void SetDefaultStyle(int style) { m_DefaultStyle = uint32_t(style); }
    std::vector<PPtr<Font>>& GetFallbackFonts() { return m_FallbackFonts; }
    std::vector<FontKerningPair>& GetKerningValues() { return m_KerningValues; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    friend struct FontTextureAccess;
    struct PlacedRect
    {
        int x, y, width, height;
    };
    struct CornerLess
    {
        bool operator()(const std::pair<int, int>& a, const std::pair<int, int>& b) const
        {
            const int64_t sa = int64_t(a.first) + a.second, sb = int64_t(b.first) + b.second;
            return sa != sb ? sa < sb : a.first < b.first;
        }
    };

    void InsertCharacterInfo(const CharacterInfo& info);
    const CharacterInfo* FindCached(int code, int& size, int& style, bool stamp);
    void ResetPacking();
    bool IsRectFree(int x, int y, int w, int h) const;
    bool HasGlyphsUnusedSince(int frame) const;
    void CollectCharactersUsedThisFrame(std::vector<uint16_t>& chars, std::vector<int>& sizes,
        std::vector<int>& styles);
    void UploadRegion(int x, int y, int width, int height, const uint8_t* pixels);
    bool UsesImagePath() const;

    int32_t m_AsciiStartOffset = 0;
    float m_Kerning = 1.0f;
    float m_LineSpacing = 0.1f;
    int32_t m_CharacterSpacing = 1;
    int32_t m_CharacterPadding = 0;
    int32_t m_ConvertCase = 0;
    PPtr<Material> m_DefaultMaterial;
    std::vector<CharacterInfo> m_CharacterRects;
    PPtr<Texture> m_Texture;
    std::vector<FontKerningPair> m_KerningValues;
    float m_PixelScale = 0.1f;
    std::vector<char> m_FontData;
    int32_t m_FontSize = 0;
    float m_Ascent = 0.0f;
    uint32_t m_DefaultStyle = 0;
    std::vector<std::string> m_FontNames;
    std::vector<PPtr<Font>> m_FallbackFonts;
    int32_t m_FontRenderingMode = 0;

    // Run-time caches.
    std::vector<CharacterInfo> m_AsciiCache;
    std::vector<CharacterInfo> m_SortedStore;
    std::map<FaceKey, FT_FaceRec_*> m_Faces;
    int m_TexWidth = 256;
    int m_TexHeight = 256;
    int m_BlockSize = 1;
    int m_BlockIndex = 0;
    std::vector<PlacedRect> m_Placed;
    std::set<std::pair<int, int>, CornerLess> m_Corners;
    std::set<std::pair<int, int>, CornerLess>::iterator m_CurrentCorner;
    bool m_ImageDirty = false;
    // The texture at its size limit could not hold every glyph asked for:
    // the frame of that rebuild, and whether it still holds only part.
    int m_FullFrame = -1;
    bool m_Overfull = false;
};

// Where dynamic glyphs come from: null renders them with the font's faces;
// tests put glyphs of chosen sizes in their place.
using FontGlyphSource = const uint8_t* (*)(Font& font, int code, int size, int style, int& width, int& rows,
    int& pitch, Rectf& vert, float& advance);
void SetFontGlyphSource(FontGlyphSource source);

// The largest side a font texture may take.
int GetFontTextureSizeLimit();
// Rebuilds the mesh of every loaded text mesh.
void RefreshAllTextMeshes();

// The folders whose font files dynamic fonts may open (not recursed into),
// and the table that answers for a file's faces without opening it. The
// player layer installs both at start-up; tests install their own.
struct OSFontFaceInfo
{
    std::string family;
    std::string styleName;
    int styleFlags = 0; // the font library's bits: 1 italic, 2 bold
    int faceFlags = 0;
    int faceCount = 0;
};
struct OSFontProvider
{
    std::vector<std::string> (*getFolders)() = nullptr;
    // Listed: fills info (faceCount always, the rest when found) and answers
    // found; unlisted: returns false with faceCount 0.
    bool (*lookUp)(const std::string& path, int faceIndex, OSFontFaceInfo& info, bool& listed) = nullptr;
};
void SetOSFontProvider(const OSFontProvider& provider);
// Forgets the map of system faces so the next look-up rebuilds it (tests).
void ResetOSFontMap();
// Every font file of the system font folders, folder by folder, sorted.
std::vector<std::string> FindOSFontFiles();

// Font class registration (the GUI module's class list).
void RecordClassCallbacks_Font();
