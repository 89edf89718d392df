// The font asset: stored data, the glyph caches, look-ups, kerning and the
// awakening after load. Faces are in FontFreeType.cpp, the dynamic texture in
// FontTexture.cpp.
#include "Runtime/IMGUI/Font.h"

#include "Runtime/Core/Transfer/TransferAll.h"

#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <algorithm>
#include <cmath>

// Turns character codes into glyph rectangles, widths and kerning, from a stored table or, for a
// dynamic font, from glyphs added at run time. The glyphs live in m_CharacterRects, and
// CacheCharacterRects copies them into two caches: a 256-entry table for low indices at the font's
// own size and plain style, and a sorted store for the rest. Glyph look-ups go through FindCached,
// so the caches must be rebuilt whenever the list is replaced. AwakeFromLoad rescales the glyphs
// if needed, fills the caches and then, for a dynamic font, loads the faces and resets the
// texture.
void InitializeFreeType();
void CleanupFreeType();

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Font, &Font::InitializeClass, nullptr, &Font::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Font)

namespace FontDetail
{
int CurrentFrame()
{
    TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetFrameCount() : 0;
}

// The sorted store is both filled and searched in this order. Two entries of which neither is less
// are the same glyph.
bool StoreLess(const CharacterInfo& a, const CharacterInfo& b)
{
    if (a.index != b.index)
        return a.index < b.index;
    if (a.size != b.size)
        return a.size < b.size;
    return a.style < b.style;
}

CharacterInfo EmptyAsciiEntry()
{
    CharacterInfo info;
    info.index = 0xFFFFFFFFu;
    return info;
}
} // namespace FontDetail

Font::Font(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode)
{
    // FindCached indexes this table without a size check, so it must have its 256 entries from the
    // start.
    m_AsciiCache.assign(256, FontDetail::EmptyAsciiEntry());
    ResetPacking();
}

Font::~Font()
{
    // The faces read m_FontData in place, so they are closed here, before the members are
    // destroyed.
    CloseFaces();
}

void Font::InitializeClass()
{
    InitializeFreeType();
}

void Font::CleanupClass()
{
    CleanupFreeType();
}

void Font::Reset()
{
    Super::Reset();
    m_Kerning = 1.0f;
    m_LineSpacing = 0.1f;
    m_AsciiStartOffset = 0;
    m_ConvertCase = 0;
}

template<class TransferFunction>
void Font::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(4);
    transfer.Transfer(m_AsciiStartOffset, "m_AsciiStartOffset");
    transfer.Transfer(m_Kerning, "m_Kerning");
    transfer.Transfer(m_LineSpacing, "m_LineSpacing");
    transfer.Transfer(m_CharacterSpacing, "m_CharacterSpacing");
    transfer.Transfer(m_CharacterPadding, "m_CharacterPadding");
    transfer.Transfer(m_ConvertCase, "m_ConvertCase");
    transfer.Transfer(m_DefaultMaterial, "m_DefaultMaterial");
    // Dynamic glyphs are never stored.
    if (IsDynamic() && !TransferFunction::IsRemapPPtrTransfer())
    {
        // m_ConvertCase was transferred just above, so on reading it is the stored value that
        // decides. The empty list keeps the field in the layout and takes up whatever is stored
        // there, leaving m_CharacterRects alone.
        std::vector<CharacterInfo> none;
        transfer.Transfer(none, "m_CharacterRects");
    }
    else
        transfer.Transfer(m_CharacterRects, "m_CharacterRects");
    transfer.Transfer(m_Texture, "m_Texture", 1);
    // Read as stored: the asset holds the pairs sorted.
    transfer.Transfer(m_KerningValues, "m_KerningValues", 1);
    transfer.Transfer(m_PixelScale, "m_PixelScale", 1);
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
    {
        // The faces read the old bytes.
        CloseFaces();
    }
    transfer.Transfer(m_FontData, "m_FontData", 1);
    transfer.Align();
    float fontSize = float(m_FontSize);
    transfer.Transfer(fontSize, "m_FontSize", 1);
    // The size is stored as a float. Converting NaN or a value beyond int range is undefined, so
    // such sizes become 0; 12.7 becomes 12.
    if constexpr (TransferFunction::IsReading())
        m_FontSize = std::isfinite(fontSize) && std::fabs(fontSize) < 1.0e6f ? int32_t(fontSize) : 0;
    transfer.Transfer(m_Ascent, "m_Ascent", 1);
    transfer.Transfer(m_DefaultStyle, "m_DefaultStyle", 1);
    transfer.Transfer(m_FontNames, "m_FontNames", 1);
    transfer.Transfer(m_FallbackFonts, "m_FallbackFonts", 1);
    transfer.Align();
    transfer.Transfer(m_FontRenderingMode, "m_FontRenderingMode");
}

void Font::CheckConsistency()
{
    Super::CheckConsistency();
    // Sizes beyond what a texture can hold would overflow the glyph maths.
    const int limit = 4096;
    m_FontSize = std::clamp(m_FontSize, -limit, limit);
    m_CharacterPadding = std::clamp(m_CharacterPadding, 0, 64);
    m_CharacterSpacing = std::clamp(m_CharacterSpacing, 0, 64);
    if (!std::isfinite(m_Ascent))
        m_Ascent = 0.0f;
    if (!std::isfinite(m_LineSpacing))
        m_LineSpacing = 0.1f;
    if (!std::isfinite(m_Kerning))
        m_Kerning = 1.0f;
    if (!std::isfinite(m_PixelScale))
        m_PixelScale = 0.1f;
    std::erase_if(m_FallbackFonts, [this](const PPtr<Font>& f) { return f.GetInstanceID() == GetInstanceID(); });
}

void Font::SetFontData(std::vector<char> data)
{
    CloseFaces();
    m_FontData = std::move(data);
}

void Font::SetCharacterRects(const std::vector<CharacterInfo>& rects)
{
    m_CharacterRects = rects;
    CacheCharacterRects();
}

int Font::GetCharacterIndex(int code) const
{
    if (m_ConvertCase == 2 || m_ConvertCase == 1)
    {
        // Mode 2 lowers ASCII letters and mode 1 raises them. A dynamic font has -2 in this field,
        // so its codes skip the block and keep all their bits.
        if (m_ConvertCase == 2 && code >= 'A' && code <= 'Z')
            code += 'a' - 'A';
        else if (m_ConvertCase == 1 && code >= 'a' && code <= 'z')
            code -= 'a' - 'A';
        code = int(int8_t(uint8_t(code & 0xFF)));
    }
    // With a start offset of 32, 'A' (65) has index 33. A code below the offset goes negative,
    // which FindCached turns into a large unsigned index outside the table.
    return code - m_AsciiStartOffset;
}

void Font::InsertCharacterInfo(const CharacterInfo& info)
{
    // The table has only size 0 and style 0, so the index alone is the key. A later duplicate
    // overwrites its slot here, while in the sorted store the first one stays.
    if (info.index <= 255 && info.size == 0 && info.style == 0)
    {
        m_AsciiCache[info.index] = info;
        return;
    }
    auto at = std::lower_bound(m_SortedStore.begin(), m_SortedStore.end(), info, FontDetail::StoreLess);
    if (at != m_SortedStore.end() && !FontDetail::StoreLess(info, *at))
        return;
    // Inserting can move the entries, so a pointer from FindCached must not be kept across it.
    m_SortedStore.insert(at, info);
}

void Font::CacheCharacterRects()
{
    m_AsciiCache.assign(256, FontDetail::EmptyAsciiEntry());
    m_SortedStore.clear();
    for (size_t i = 0; i < m_CharacterRects.size(); ++i)
    {
        if (m_CharacterRects[i].index == 0xFFFFFFFFu)
            m_CharacterRects[i].index = uint32_t(i);
        InsertCharacterInfo(m_CharacterRects[i]);
    }
}

const CharacterInfo* Font::FindCached(int code, int& size, int& style, bool stamp)
{
    const uint32_t index = uint32_t(GetCharacterIndex(code));
    // size and style are references, so the caller sees them normalised too: the font's own size
    // becomes 0, the form in which the table's glyphs are keyed.
    if (size == m_FontSize)
        size = 0;
    if (!IsDynamic() && (size != 0 || style != 0))
    {
        LogString("Font size and style overrides are only supported for dynamic fonts.");
        size = 0;
        style = 0;
    }
    if (index <= 255 && size == 0 && style == 0)
    {
        CharacterInfo& entry = m_AsciiCache[index];
        // With stamp set, a slot of width 0 counts as empty and the search goes on in the sorted
        // store. Without it the slot is returned as it is, so an absent glyph yields empty
        // rectangles and width 0.
        if (!stamp || entry.width != 0.0f)
            return &entry;
    }
    CharacterInfo key;
    key.index = index;
    key.size = size;
    key.style = style;
    auto at = std::lower_bound(m_SortedStore.begin(), m_SortedStore.end(), key, FontDetail::StoreLess);
    // lower_bound stops at the first entry not below the key, which may be another glyph, so
    // equality needs the second test.
    if (at == m_SortedStore.end() || FontDetail::StoreLess(key, *at))
        return nullptr;
    return &*at;
}

bool Font::HasCharacter(int code, int size, int style)
{
    if (IsDynamic())
        return code >= 32;
    return HasCharacterInTexture(code, size, style);
}

bool Font::HasCharacterInTexture(int code, int size, int style)
{
    const CharacterInfo* found = FindCached(code, size, style, true);
    if (found == nullptr)
        return false;
    if (found->index <= 255 && size == 0 && style == 0 && found->width == 0.0f)
        return false;
    const int frame = FontDetail::CurrentFrame();
    // The cached entry is a copy, so the frame goes on it and on its original in m_CharacterRects;
    // otherwise the next cache rebuild would lose it.
    const_cast<CharacterInfo*>(found)->lastUsedFrame = frame;
    for (CharacterInfo& rect : m_CharacterRects)
        if (rect.index == found->index && rect.size == found->size && rect.style == found->style)
        {
            rect.lastUsedFrame = frame;
            break;
        }
    return true;
}

void Font::GetCharacterRenderInfo(int code, int size, int style, Rectf& uv, Rectf& vert, bool& flipped)
{
    // Passing false also accepts an empty table slot. Reading a glyph here does not mark it as
    // used; HasCharacterInTexture does that.
    const CharacterInfo* found = FindCached(code, size, style, false);
    if (found == nullptr)
    {
        uv = Rectf();
        vert = Rectf();
        flipped = false;
        return;
    }
    uv = found->uv;
    vert = found->vert;
    flipped = found->flipped;
}

float Font::GetCharacterWidth(int code, int size, int style)
{
    const CharacterInfo* found = FindCached(code, size, style, false);
    // m_Kerning multiplies the width of each glyph; the kerning of pairs comes from GetKerning.
    return found != nullptr ? m_Kerning * found->width : 0.0f;
}

float Font::GetLineSpacing(int size) const
{
    // Spacing grows with the size asked for: a raw 20 at font size 16 gives 40 at size 32. The
    // second test avoids a division by zero.
    if (size != 0 && m_FontSize != 0)
        return m_LineSpacing * float(size) / float(m_FontSize);
    return m_LineSpacing;
}

bool Font::GetKerning(uint16_t left, uint16_t right, float& value) const
{
    // The search looks at the low byte of each code only: the left one read
    // as a signed byte, then the right one unsigned.
    auto keyLess = [](uint16_t l1, uint16_t r1, uint16_t l2, uint16_t r2) {
        // So 0x00E9 counts as -23 and sorts before 'A' (65), and 0x0141 has the same key as
        // 0x0041.
        const int a = int8_t(uint8_t(l1 & 0xFF)), b = int8_t(uint8_t(l2 & 0xFF));
        if (a != b)
            return a < b;
        return (r1 & 0xFF) < (r2 & 0xFF);
    };
    // The binary search needs the pairs already in keyLess order, since nothing here sorts them;
    // code that fills the list through GetKerningValues must keep to it.
    auto at = std::lower_bound(m_KerningValues.begin(), m_KerningValues.end(), std::make_pair(left, right),
        [&](const FontKerningPair& entry, const std::pair<uint16_t, uint16_t>& key) {
            return keyLess(entry.first.first, entry.first.second, key.first, key.second);
        });
    // When the pair is missing, value is left as the caller set it.
    if (at == m_KerningValues.end() || keyLess(left, right, at->first.first, at->first.second))
        return false;
    value = at->second;
    return true;
}

void Font::SetFontNames(const std::vector<std::string>& names)
{
    if (!IsDynamic())
    {
        ErrorStringObject("Font.names can only be set for dynamic fonts.", GetInstanceID());
        return;
    }
    // An unchanged list returns early and spares the texture reset.
    if (names == m_FontNames)
        return;
    m_FontNames = names;
    ResetCachedTexture();
}

void Font::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // A negative scale marks glyphs still to be converted. With -64 and a texture 256 wide the
    // scale is 0.25: vert becomes 4 by -4 and a width of 0.5 becomes 2. The new scale is positive,
    // so a second awake does not convert again.
    if (m_PixelScale < 0.0f)
    {
        Texture* texture = m_Texture;
        if (texture == nullptr)
            if (Material* material = m_DefaultMaterial)
                texture = material->GetTexture(FastPropertyName::Intern("_MainTex"));
        const float stored = -m_PixelScale;
        const float scale = texture != nullptr && texture->GetDataWidth() > 0 ? stored / float(texture->GetDataWidth()) : 1.0f;
        m_PixelScale = scale;
        for (CharacterInfo& info : m_CharacterRects)
        {
            info.vert = Rectf{0.0f, 0.0f, 1.0f / scale, -1.0f / scale};
            info.width /= scale;
        }
        m_LineSpacing /= scale;
    }
    // The caches hold copies, so they are filled only after the rescaling.
    CacheCharacterRects();
    if (IsDynamic())
    {
        if (m_FontNames.empty())
        {
            LogStringObject("Font does not contain font names!", GetInstanceID());
            m_FontNames.push_back("Arial");
        }
        LoadFontFromMemory();
        ResetCachedTexture();
    }
    // Outside a load from file, text meshes may already exist with the earlier glyphs, so they are
    // rebuilt once the caches are ready.
    if ((mode & kAwakeLoadedFromFile) == 0)
        RefreshAllTextMeshes();
}

