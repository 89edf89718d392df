// The dynamic font texture: requested glyphs are rendered, packed into square
// blocks of an alpha-8 texture and uploaded by sub-rectangle. A full texture
// drops every glyph not used this frame, then grows one side at a time up to
// the size limit; each rebuild empties the text caches, rebuilds the text
// meshes and tells the script side once. At the limit the texture holds
// what fits and the rest of the text draws without glyphs.
#include "Runtime/IMGUI/Font.h"

#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/IMGUI/TextLayout.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace FontTextureDetail
{
// Depth of text refreshes in progress. A refresh may request characters and rebuild the texture
// again; only the outermost one then invokes the callback.
int g_RebuildNesting = 0;
// When set, it replaces RenderGlyph in AddCharacterToTexture and must fill the same outputs.
FontGlyphSource g_GlyphSource = nullptr;
constexpr int kAlpha8 = 1;

// Without a time manager the frame is always 0, so every glyph stamped that way counts as used in
// the current frame.
int TextureFrame()
{
    TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetFrameCount() : 0;
}

// Rounds up, so 100 gives 128 and 128 stays 128. Zero and negative values give 0, and the result
// stops at 2^30 so that it fits an int. The argument is 64-bit because callers multiply a font
// size before passing it.
int NextPowerOfTwo(int64_t v)
{
    if (v <= 0)
        return 0;
    int64_t p = 1;
    while (p < v && p < (int64_t(1) << 30))
        p <<= 1;
    return int(p);
}

Texture2D* GetTexture2D(const PPtr<Texture>& reference)
{
    Texture* texture = reference;
    if (texture == nullptr || texture->GetClassID() != ClassID::Texture2D)
        return nullptr;
    return static_cast<Texture2D*>(texture);
}
} // namespace FontTextureDetail

using namespace FontTextureDetail;

void SetFontGlyphSource(FontGlyphSource source)
{
    g_GlyphSource = source;
}

int GetFontTextureSizeLimit()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    const int deviceLimit = device != nullptr ? GetGraphicsCaps().maxTextureSize : 16384;
    // At most 4096, even on devices that allow more. A device that reports no usable size gets
    // 256. RenderGlyph also uses this as its largest glyph size.
    return std::min(deviceLimit > 0 ? deviceLimit : 256, 4096);
}

bool Font::UsesImagePath() const
{
    // Without a device there is nothing to upload to; the glyphs go into the
    // texture's own image, which a device uploads once it exists.
    return GetGfxDeviceBase() == nullptr;
}

// Starts an empty block with its origin as the one corner to try. The iterator has to be set again
// here, since clearing the set invalidates it.
void Font::ResetPacking()
{
    m_Placed.clear();
    m_Corners.clear();
    m_Corners.insert({0, 0});
    m_CurrentCorner = m_Corners.begin();
}

// Coordinates are relative to the current block. Edges may touch: a rectangle covering x 0 to 10
// leaves x = 10 free for the next one.
bool Font::IsRectFree(int x, int y, int w, int h) const
{
    if (x < 0 || y < 0 || x + w > m_BlockSize || y + h > m_BlockSize)
        return false;
    for (const PlacedRect& p : m_Placed)
        if (x < p.x + p.width && y < p.y + p.height && p.x < x + w && p.y < y + h)
            return false;
    return true;
}

// Expects tightly packed pixels, exactly width bytes per row; AddCharacterToTexture removes row
// padding beforehand. A region that is empty or reaches outside the texture is ignored.
void Font::UploadRegion(int x, int y, int width, int height, const uint8_t* pixels)
{
    Texture2D* texture = GetTexture2D(m_Texture);
    if (texture == nullptr || width <= 0 || height <= 0)
        return;
    if (x < 0 || y < 0 || x + width > m_TexWidth || y + height > m_TexHeight)
        return;
    if (UsesImagePath())
    {
        uint8_t* image = texture->GetRawImageData();
        if (image == nullptr || texture->GetDataWidth() != m_TexWidth || texture->GetDataHeight() != m_TexHeight)
            return;
        for (int row = 0; row < height; ++row)
            std::memcpy(image + size_t(y + row) * size_t(m_TexWidth) + size_t(x), pixels + size_t(row) * size_t(width),
                size_t(width));
        // The image is uploaded once at the end of RequestCharactersInTexture, not after every
        // glyph.
        m_ImageDirty = true;
        return;
    }
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->UploadTextureSubData2D(texture->GetTextureID(), pixels, size_t(width) * size_t(height), 0, x, y, width,
            height, kAlpha8, 0);
}

// Forgets all glyphs and gives the texture its current m_TexWidth and m_TexHeight with every pixel
// zero. Anything that must survive has to be collected from m_CharacterRects beforehand. Returns
// false if no usable texture results.
bool Font::ResetCachedTexture()
{
    if (!IsDynamic())
        return true;
    m_CharacterRects.clear();
    CacheCharacterRects();
    const int limit = GetFontTextureSizeLimit();
    // RequestCharactersInTexture lowers the sides to the limit before it calls this, so the branch
    // concerns sizes that come from elsewhere, such as a font's stored texture size.
    if (m_TexWidth > limit || m_TexHeight > limit)
    {
        ErrorStringObject("Failed to generate dynamic font texture, because all the needed characters do not fit onto "
                          "a single texture. Try using less text or a smaller font size.",
            GetInstanceID());
        m_TexWidth = m_TexHeight = limit;
        return false;
    }
    Texture2D* texture = GetTexture2D(m_Texture);
    if (texture == nullptr)
    {
        // A reference that is set but does not lead to a Texture2D is left alone and not replaced
        // by a new texture.
        if (!m_Texture.IsNull())
            return false;
        // A font made from code gets a texture of its own.
        texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        texture->Reset();
        texture->SetHideFlags(13);
        texture->SetName(GetName());
        texture->AwakeFromLoad(kAwakeCreatedFromCode);
        m_Texture = PPtr<Texture>(texture);
    }
    const bool imagePath = UsesImagePath();
    texture->SetIsUnreloadable(!imagePath);
    texture->SetIsReadable(imagePath);
    // The storage is recreated only when its size or format differs or it was never uploaded. A
    // rebuild at the same size keeps the texture and just clears it below.
    if (texture->GetDataWidth() != m_TexWidth || texture->GetDataHeight() != m_TexHeight ||
        texture->GetTextureFormat() != kAlpha8 || !texture->IsTextureUploaded())
    {
        if (!texture->InitTexture(m_TexWidth, m_TexHeight, kAlpha8, 0, 1))
            return false;
        texture->RebuildMipMapsAndUpload();
    }
    if (uint8_t* image = texture->GetRawImageData())
        std::memset(image, 0, size_t(m_TexWidth) * size_t(m_TexHeight));
    if (imagePath)
        texture->RebuildMipMapsAndUpload();
    else
    {
        // Old glyph pixels would otherwise stay visible in the padding and spacing around the new
        // ones.
        std::vector<uint8_t> zeros(size_t(m_TexWidth) * size_t(m_TexHeight), 0);
        UploadRegion(0, 0, m_TexWidth, m_TexHeight, zeros.data());
    }
    ResetPacking();
    m_BlockIndex = 0;
    // A block is meant to hold about eight glyphs of the default size per side: size 20 gives 160,
    // rounded up to 256. A larger block from an earlier growth is kept, but never one wider than
    // the texture.
    m_BlockSize = std::min(m_TexWidth, std::max(m_BlockSize, NextPowerOfTwo(int64_t(m_FontSize) * 8)));
    return true;
}

// Renders one glyph, finds a place for it, uploads it and records it. Returns false only when no
// place is left in the current block or the ones after it; a character without pixels still gets
// an entry, so its advance is known.
bool Font::AddCharacterToTexture(int code, int size, int style)
{
    int width = 0, rows = 0, pitch = 0;
    Rectf vert;
    float advance = 0.0f;
    // The default style affects only the drawing. The entry below stores the style that was asked
    // for, because that is the one later requests look up.
    const int renderStyle = style | int(m_DefaultStyle);
    const uint8_t* pixels = g_GlyphSource != nullptr
        ? g_GlyphSource(*this, code, size, renderStyle, width, rows, pitch, vert, advance)
        : RenderGlyph(code, size, renderStyle, width, rows, pitch, vert, advance);
    // A size without pixels means the render failed, so the character becomes empty with no
    // advance. A space arrives with zero size and keeps its advance.
    if (pixels == nullptr && width * rows != 0)
    {
        width = rows = 0;
        advance = 0.0f;
    }
    std::vector<uint8_t> buffer;
    bool flipped = false;
    if (pixels != nullptr)
    {
        if (width > rows)
        {
            // Wider than tall: stored turned.
            buffer.resize(size_t(width) * size_t(rows));
            for (int i = 0; i < width; ++i)
                for (int j = 0; j < rows; ++j)
                    buffer[size_t(rows) * size_t(width - i) - 1 - size_t(j)] = pixels[size_t(j) * size_t(pitch) + size_t(i)];
            std::swap(width, rows);
            pitch = width;
            flipped = true;
            pixels = buffer.data();
        }
        else if (pitch > width)
        {
            buffer.resize(size_t(width) * size_t(rows));
            for (int j = 0; j < rows; ++j)
                std::memcpy(&buffer[size_t(j) * size_t(width)], pixels + size_t(j) * size_t(pitch), size_t(width));
            pitch = width;
            pixels = buffer.data();
        }
    }
    const int padding = m_CharacterPadding;
    // Grows the quad by the padding on every side to match the padded area in uv. The height is
    // negative, so subtracting enlarges it: with padding 1, {1, -2, 8, -12} becomes {0, -1, 10,
    // -14}. It keeps the unturned size even for a flipped glyph.
    vert = Rectf{vert.x - float(padding), vert.y + float(padding), vert.width + 2.0f * float(padding),
        vert.height - 2.0f * float(padding)};
    // Spacing is reserved here but left out of uv, so it separates neighbours without being drawn.
    // An 8 by 12 glyph with spacing 1 and padding 1 takes 11 by 15.
    const int w = width + m_CharacterSpacing + 2 * padding;
    const int h = rows + m_CharacterSpacing + 2 * padding;
    for (;;)
    {
        // From the current corner to the end, then from the first corner.
        std::vector<std::pair<int, int>> order(m_CurrentCorner, m_Corners.end());
        order.insert(order.end(), m_Corners.begin(), m_CurrentCorner);
        for (const std::pair<int, int>& candidate : order)
        {
            int x = candidate.first, y = candidate.second;
            if (!IsRectFree(x, y, w, h))
                continue;
            // Corners can lie away from their neighbours, so the rectangle slides towards the
            // origin, first in x and then in y, to close gaps. Sliding stops at 1; only a corner
            // that already lies at 0 is used there.
            while (x - 1 >= 1 && IsRectFree(x - 1, y, w, h))
                --x;
            while (y - 1 >= 1 && IsRectFree(x, y - 1, w, h))
                --y;
            m_Placed.push_back(PlacedRect{x, y, w, h});
            auto used = m_Corners.find(candidate);
            auto next = std::next(used);
            const bool hasNext = next != m_Corners.end();
            // Remembered by value so that the search can go on from the corner after the used one.
            // Placing 11 by 15 at (0, 0) leaves (0, 15) and (11, 0); there was no next corner, so
            // the search starts again at (0, 15), the smaller pair.
            const std::pair<int, int> after = hasNext ? *next : std::pair<int, int>{0, 0};
            m_Corners.erase(used);
            m_Corners.insert({x + w, y});
            m_Corners.insert({x, y + h});
            m_CurrentCorner = hasNext ? m_Corners.find(after) : m_Corners.end();
            if (m_CurrentCorner == m_Corners.end())
                m_CurrentCorner = m_Corners.begin();
            // Blocks are numbered along x, then along y. Block 3 of size 256 in a texture 512 wide
            // has offset 768, which puts its origin at (256, 256). The product is 64-bit so that
            // it cannot overflow.
            const int64_t blockOffset = int64_t(m_BlockSize) * m_BlockIndex;
            const int tx = x + int(blockOffset % m_TexWidth);
            const int ty = y + m_BlockSize * int(blockOffset / m_TexWidth);
            if (pixels != nullptr)
                UploadRegion(tx + padding, ty + padding, pitch, rows, pixels);
            CharacterInfo info;
            // Stored relative to the start offset; CollectCharactersUsedThisFrame adds it back to
            // recover the character.
            info.index = uint32_t(code - m_AsciiStartOffset);
            // Starts at the far edge in y with a negative height, matching the direction of vert.
            // For 8 by 12 pixels with padding 1 at (0, 0) in a 256 by 256 texture it is {0,
            // 14/256, 10/256, -14/256}.
            info.uv = Rectf{float(tx) / float(m_TexWidth), float(ty + rows + 2 * padding) / float(m_TexHeight),
                float(width + 2 * padding) / float(m_TexWidth), -float(rows + 2 * padding) / float(m_TexHeight)};
            info.vert = vert;
            info.width = advance;
            info.flipped = flipped;
            // The default size is stored as 0. RequestCharactersInTexture turns 0 back into
            // m_FontSize when it requests the glyph again.
            info.size = size == m_FontSize ? 0 : size;
            info.style = style;
            info.lastUsedFrame = TextureFrame();
            m_CharacterRects.push_back(info);
            InsertCharacterInfo(info);
            return true;
        }
        // For example, 256 by 512 with blocks of 128 gives 2 * 4 = 8. Only the current block's
        // rectangles are remembered, so blocks already left are not searched again until the
        // texture is reset.
        const int blocks = (m_TexWidth / std::max(m_BlockSize, 1)) * (m_TexHeight / std::max(m_BlockSize, 1));
        if (m_BlockIndex + 1 >= blocks)
            return false;
        ++m_BlockIndex;
        ResetPacking();
    }
}

// Doubles the height when the sides are equal and otherwise the shorter side: 256 by 256, then 256
// by 512, then 512 by 512. This changes only the numbers; ResetCachedTexture must follow to make
// the texture match.
void Font::GrowTexture(int largestSize)
{
    if (m_TexWidth < m_TexHeight)
        m_TexWidth *= 2;
    else
        m_TexHeight *= 2;
    m_BlockSize = std::min(m_TexWidth, std::max(m_BlockSize, NextPowerOfTwo(int64_t(largestSize) * 4)));
}

bool Font::HasGlyphsUnusedSince(int frame) const
{
    for (const CharacterInfo& info : m_CharacterRects)
        if (info.lastUsedFrame < frame)
            return true;
    return false;
}

// Appends the glyphs in use this frame to the requested text so that a rebuild brings them back.
// The text's own characters get -1, which means their size comes from the formatting. Must run
// before ResetCachedTexture clears m_CharacterRects. Requested characters come first and so get
// room first.
void Font::CollectCharactersUsedThisFrame(std::vector<uint16_t>& chars, std::vector<int>& sizes, std::vector<int>& styles)
{
    const int frame = TextureFrame();
    const size_t count = chars.size();
    sizes.assign(count, -1);
    styles.assign(count, -1);
    for (const CharacterInfo& info : m_CharacterRects)
        if (info.lastUsedFrame == frame)
        {
            chars.push_back(uint16_t(info.index + uint32_t(m_AsciiStartOffset)));
            sizes.push_back(info.size);
            styles.push_back(info.style);
        }
}

bool Font::RequestCharactersInTexture(const std::u16string& text, int size, int style)
{
    return RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), size, style, {});
}

// Walks the text and adds what is not yet in the texture. When a glyph does not fit, the texture
// is emptied and the walk starts over, first at the same size with only the glyphs in use, then
// larger each time. Returns true when every glyph has a place, false when some were left out or
// the texture could not be made.
bool Font::RequestCharactersInTexture(const uint16_t* characters, int count, int size, int style,
    const std::vector<TextFormatChange>& formatChanges)
{
    if (!IsDynamic())
        return true;
    if (GetTexture2D(m_Texture) == nullptr && !ResetCachedTexture())
        return false;
    std::vector<uint16_t> chars(characters, characters + std::max(count, 0));
    std::vector<int> sizes, styles;
    bool rebuilt = false;
    bool added = false;
    bool left = false;
    int largest = 0;
    const int limit = GetFontTextureSizeLimit();
    const int frame = TextureFrame();
    for (;;)
    {
        // The format state is rebuilt on every pass, because each pass reads the text from its
        // beginning.
        std::vector<TextFormat> stack;
        TextFormat base;
        base.style = style;
        base.size = size;
        stack.push_back(base);
        size_t nextChange = 0;
        bool failed = false;
        const int n = int(chars.size());
        for (int c = 0; c < n; ++c)
        {
            while (nextChange < formatChanges.size() && formatChanges[nextChange].start <= c)
            {
                ApplyFormatChange(stack, formatChanges[nextChange]);
                // Skips the characters of the tag itself, which are not drawn: a change at 5 with
                // length 3 continues at 8. The loop then also applies a change that starts right
                // there, and the check below handles a tag that ends the text.
                c += formatChanges[nextChange].length;
                ++nextChange;
            }
            if (c >= n)
                break;
            int charSize = stack.back().size, charStyle = stack.back().style;
            if (!sizes.empty() && sizes[size_t(c)] != -1)
            {
                charSize = sizes[size_t(c)];
                charStyle = styles[size_t(c)];
            }
            if (charSize == 0)
                charSize = m_FontSize;
            // The same limit applies in RenderGlyph, so the size recorded for a glyph is the size
            // it was drawn at.
            charSize = std::clamp(charSize, 0, limit);
            largest = std::max(largest, charSize);
            const int code = chars[size_t(c)];
            if (code >= 32 && !HasCharacterInTexture(code, charSize, charStyle))
            {
                if (AddCharacterToTexture(code, charSize, charStyle))
                {
                    added = true;
                    continue;
                }
                // A texture at its size limit makes no more room this frame,
                // nor while every glyph in it was in use a frame ago: the
                // glyph is left out and its text draws without it.
                if (m_FullFrame == frame || (m_Overfull && !HasGlyphsUnusedSince(frame - 1)))
                {
                    left = true;
                    continue;
                }
                // A non-empty sizes shows that the unused glyphs were already dropped during this
                // request, so only growing can help now.
                if (sizes.empty())
                    CollectCharactersUsedThisFrame(chars, sizes, styles);
                else
                    GrowTexture(largest);
                rebuilt = true;
                // This also ends the retries. At a limit of 4096, growing from 4096 by 4096 gives
                // a height of 8192, which is cut back; m_FullFrame then makes the next pass leave
                // out what does not fit instead of rebuilding again.
                if (m_TexWidth > limit || m_TexHeight > limit)
                {
                    // The largest texture holds what fits, in the order the
                    // glyphs were asked for; what did not is told once.
                    if (!m_Overfull)
                        ErrorStringObject("Failed to generate dynamic font texture, because all the needed characters "
                                          "do not fit onto a single texture. Try using less text or a smaller font size.",
                            GetInstanceID());
                    m_TexWidth = std::min(m_TexWidth, limit);
                    m_TexHeight = std::min(m_TexHeight, limit);
                    m_Overfull = true;
                    m_FullFrame = frame;
                }
                if (!ResetCachedTexture())
                    return false;
                failed = true;
                break;
            }
        }
        if (!failed)
            break;
    }
    if (added && UsesImagePath() && m_ImageDirty)
        if (Texture2D* texture = GetTexture2D(m_Texture))
        {
            texture->RebuildMipMapsAndUpload();
            m_ImageDirty = false;
        }
    // A rebuild that found room for everything ends the full state, so the error can be reported
    // again if the texture fills up later.
    if (rebuilt && !left)
        m_Overfull = false;
    // A rebuild moves glyphs, so texture coordinates in existing text are stale. The cached
    // generators are flushed before the meshes are refreshed, or the refresh could pick up old
    // coordinates.
    if (rebuilt)
    {
        ++g_RebuildNesting;
        FlushTextMeshGenerators();
        RefreshAllTextMeshes();
        --g_RebuildNesting;
        if (g_RebuildNesting == 0)
            InvokeTextureRebuiltCallback();
    }
    return !left;
}
