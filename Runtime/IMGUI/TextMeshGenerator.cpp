// The text generator cache (see TextMeshGenerator.h).
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/UTF8ToUTF16.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace TextMeshGeneratorDetail
{
// Keeps laid-out texts in one global list and finds them again by comparing text and settings one
// entry at a time. On a miss GetTextMeshGenerator fills in a new generator and calls Build, which
// runs TextLayout and keeps the result both as a Mesh and as plain arrays that Render copies into
// the dynamic buffer. The position queries use the rectangle and cursors of that same Build.
// Lookups and Render refresh lastUsedFrame, which garbage collection checks. The list owns its
// generators, so a returned pointer ends with their collection or a flush.
std::vector<std::unique_ptr<TextMeshGenerator>> g_Cache;

int GeneratorFrame()
{
    TimeManager* time = GetTimeManagerPtr();
    // Without a time manager the frame stays 0, so entries made and used in that state do not age.
    return time != nullptr ? time->GetFrameCount() : 0;
}

float RoundIf(bool round, float v)
{
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2. Rounding thus steps evenly
    // across zero.
    return round ? std::floor(v + 0.5f) : v;
}
} // namespace TextMeshGeneratorDetail

using namespace TextMeshGeneratorDetail;

std::u16string TextToUTF16(const std::string& text)
{
    std::vector<uint16_t> units;
    ConvertStringToUTF16(text, units);
    return std::u16string(units.begin(), units.end());
}

Font* GetBuiltinFont()
{
    return static_cast<Font*>(GetBuiltinResourceManager().GetResource(ClassID::Font, "Arial.ttf"));
}

TextMeshGenerator::~TextMeshGenerator()
{
    // The mesh goes with the generator, so whoever needs it for longer must copy its data, as
    // TextMesh does.
    if (m_Mesh != nullptr)
        Object::DestroySingleObject(m_Mesh);
}

Font* TextMeshGenerator::GetFont() const
{
    Font* f = font;
    // The reference is resolved on each call, so a font that no longer resolves falls back to the
    // built-in one. The result can still be null.
    return f != nullptr ? f : GetBuiltinFont();
}

void TextMeshGenerator::Build()
{
    Font* f = GetFont();
    if (f == nullptr)
        return;
    TextLayoutSettings settings;
    settings.text = m_Text;
    settings.font = f;
    settings.color = color;
    settings.size = size;
    settings.wrapWidth = wrapWidth;
    settings.richText = richText;
    settings.style = style;
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.tabSize = int(tabSize);
    settings.pixelCorrect = pixelCorrect;
    TextLayout layout(settings);
    layout.Prepare();
    layout.Run();
    m_Rect = layout.GetTextRect();
    m_Cursors = layout.cursors;
    // The vertices are moved out after the rectangle has been read from the layout; the triangles
    // stay there because the submeshes below still need them.
    m_Vertices = std::move(layout.vertices);
    m_SubMeshCount = layout.materialCount;
    m_Indices.clear();
    // All submeshes are joined into one index list, which Render draws in a single call.
    for (int i = 0; i < m_SubMeshCount; ++i)
        m_Indices.insert(m_Indices.end(), layout.triangles[i].begin(), layout.triangles[i].end());

    if (m_Mesh == nullptr)
    {
        m_Mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        m_Mesh->Reset();
        m_Mesh->SetHideFlags(13);
        m_Mesh->AwakeFromLoad(kAwakeCreatedFromCode);
        m_Mesh->MarkDynamic();
    }
    else
        m_Mesh->Clear(false);
    const uint32_t count = uint32_t(m_Vertices.size());
    std::vector<Vector3f> positions(count);
    std::vector<Vector2f> uvs(count);
    std::vector<uint32_t> colors(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        positions[i] = m_Vertices[i].position;
        uvs[i] = m_Vertices[i].uv0;
        std::memcpy(&colors[i], &m_Vertices[i].color, 4);
    }
    m_Mesh->SetVertices(positions.data(), count);
    m_Mesh->SetColors32(colors.data(), count);
    m_Mesh->SetUV(0, uvs.data(), count);
    m_Mesh->SetSubMeshCount(uint32_t(m_SubMeshCount), false);
    for (int i = 0; i < m_SubMeshCount; ++i)
        m_Mesh->SetIndices(layout.triangles[i].data(), uint32_t(layout.triangles[i].size()), i, kPrimitiveTriangles, 0x01);
    // The bounds enclose the layout origin as well as the text rectangle, and taking both x and x
    // + width copes with a negative size. A rectangle from x 2 to 6 gives 0 to 6: centre 3, extent
    // 3.
    Vector3f lo(std::min(0.0f, m_Rect.x), std::min(0.0f, m_Rect.y), 0.0f);
    Vector3f hi(std::max({0.0f, m_Rect.x, m_Rect.x + m_Rect.width}),
        std::max({0.0f, m_Rect.y, m_Rect.y + m_Rect.height}), 0.0f);
    lo.x = std::min(lo.x, m_Rect.x + m_Rect.width);
    lo.y = std::min(lo.y, m_Rect.y + m_Rect.height);
    AABB bounds;
    bounds.center = Vector3f((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0.0f);
    bounds.extent = Vector3f((hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f, 0.0f);
    m_Mesh->SetBounds(bounds);
}

Vector2f TextMeshGenerator::GetTextOffset(const Rectf& rect) const
{
    if (anchor < 0 || anchor > 8)
        return Vector2f(0.0f, 0.0f);
    // Anchor 5 is column 2, row 1. In a rectangle at 0, 0 of 100 by 50 with text 20 high, x is 100
    // and y is (0 + 50 - 20) / 2 = 15. The text width is not subtracted, because lines align about
    // x 0 and the alignment is expected to match the column.
    const int column = anchor % 3, row = anchor / 3;
    float x = rect.x, y = rect.y;
    if (column == 1)
        x = rect.x + rect.width / 2.0f;
    else if (column == 2)
        x = rect.x + rect.width;
    if (row == 1)
        y = (rect.y + (rect.y + rect.height) - m_Rect.height) / 2.0f;
    else if (row == 2)
        y = rect.y + rect.height - m_Rect.height;
    return Vector2f(RoundIf(pixelCorrect, x), RoundIf(pixelCorrect, y));
}

Vector2f TextMeshGenerator::GetCursorPosition(const Rectf& rect, int index) const
{
    int i = index < 0 ? 0 : std::min(index, int(m_Text.size()));
    // Four vertices per character must stay within 16-bit indices: 16382 gives 65532 and passes,
    // 16383 gives 65536 and is cut back to 16382.
    if (4 * int64_t(i) + 4 > 65535)
        i = kMaxLaidOutCharacters;
    // With no cursors i becomes -1, and the bare offset is returned below.
    i = std::min(i, int(m_Cursors.size()) - 1);
    const Vector2f offset = GetTextOffset(rect);
    if (i < 0)
        return offset;
    return Vector2f(offset.x + m_Cursors[size_t(i)].x, offset.y + m_Cursors[size_t(i)].y);
}

int TextMeshGenerator::GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const
{
    const Vector2f o = GetTextOffset(rect);
    const float px = point.x - o.x, py = point.y - o.y;
    Font* f = GetFont();
    const float lineHeight = f != nullptr ? RoundIf(pixelCorrect, f->GetLineSpacing(size)) : 0.0f;
    // A binary search that relies on the cursors being ordered by line and, within a line, by x.
    int lo = 0, hi = int(m_Cursors.size()) - 1;
    while (lo <= hi)
    {
        const int k = lo + (hi - lo) / 2;
        const Vector2f& at = m_Cursors[size_t(k)];
        if (py - lineHeight >= at.y)
        {
            lo = k + 1;
            continue;
        }
        if (py < at.y)
        {
            hi = k - 1;
            continue;
        }
        const int last = int(m_Cursors.size()) - 1;
        // The cursor owns the span between the midpoints to its neighbours. With cursors at 0, 10
        // and 20, a point at 12 lies between 5 and 15 and gives the middle one. A neighbour on
        // another line is replaced by a far-off x, so points beyond a line's end stay with its
        // last cursor.
        float nx = 10000.0f;
        if (k == last)
            nx = at.x;
        else if (m_Cursors[size_t(k + 1)].y == at.y)
            nx = m_Cursors[size_t(k + 1)].x;
        if ((at.x + nx) / 2.0f < px)
        {
            lo = k + 1;
            continue;
        }
        float bx = -10000.0f;
        if (k == 0)
            bx = at.x;
        else if (m_Cursors[size_t(k - 1)].y == at.y)
            bx = m_Cursors[size_t(k - 1)].x;
        if (px >= (at.x + bx) / 2.0f)
            return k;
        hi = k - 1;
    }
    // Points above the text give 0. Points below it, or right of the very last cursor, give the
    // number of cursors, one past the last; GetCursorPosition clamps such an index.
    return std::max(lo, 0);
}

void TextMeshGenerator::Render(const VertexChannelMap& channels)
{
    // Marked as used before the early returns, so a text that draws nothing still stays cached.
    lastUsedFrame = GeneratorFrame();
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || m_Indices.empty())
        return;
    DynamicVBO* vbo = device->GetDynamicVBO();
    if (vbo == nullptr)
        return;
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    void* vertices = nullptr;
    void* indices = nullptr;
    const uint32_t vertexCount = uint32_t(m_Vertices.size()), indexCount = uint32_t(m_Indices.size());
    if (!vbo->GetChunk(mask, vertexCount, indexCount, kPrimitiveTriangles, &vertices, &indices))
        return;
    auto* out = static_cast<uint8_t*>(vertices);
    for (const TextVertex& v : m_Vertices)
    {
        // Each vertex is packed as position, colour and uv, 12 + 4 + 8 = 24 bytes, matching the
        // channels in the mask. Changing one means changing the other.
        std::memcpy(out, &v.position, 12);
        std::memcpy(out + 12, &v.color, 4);
        std::memcpy(out + 16, &v.uv0, 8);
        out += 24;
    }
    std::memcpy(indices, m_Indices.data(), indexCount * sizeof(uint16_t));
    // The chunk is released with the counts actually written before it is drawn.
    vbo->ReleaseChunk(vertexCount, indexCount);
    vbo->DrawChunk(channels);
}

TextMeshGenerator* GetTextMeshGenerator(const std::u16string& text, Font* font, int anchor, int alignment,
    float wrapWidth, float tabSize, float lineSpacing, bool richText, bool pixelCorrect, ColorRGBA32 color, int size,
    int style)
{
    // Replaced before the lookup, so a null font and the built-in font given explicitly share
    // entries.
    if (font == nullptr)
        font = GetBuiltinFont();
    if (font == nullptr)
        return nullptr;
    const bool overridden = !font->IsDynamic() && (size != 0 || style != 0);
    // Cleared before the comparison, so sizes 12 and 14 of a non-dynamic font find the same entry.
    // The earlier flag remembers the request for the log message, which appears on a miss but not
    // on a hit.
    if (!font->IsDynamic())
        size = style = 0;
    // Alignment 3 follows the anchor's column: anchor 5 gives 5 % 3 = 2.
    if (alignment == 3)
        alignment = anchor == 9 ? 0 : anchor % 3;
    const int fontID = font->GetInstanceID();
    for (const std::unique_ptr<TextMeshGenerator>& g : g_Cache)
    {
        // Anchor 9 accepts an entry with any anchor and alignment, so such callers must not count
        // on either; on a miss it is stored as 0.
        if (g->font.GetInstanceID() != fontID || (anchor != 9 && (g->anchor != anchor || g->alignment != alignment)))
            continue;
        if (g->wrapWidth != wrapWidth || g->tabSize != tabSize || g->lineSpacing != lineSpacing || g->size != size ||
            g->style != style || g->richText != richText || g->pixelCorrect != pixelCorrect)
            continue;
        if (std::memcmp(&g->color, &color, 4) != 0 || g->m_Text != text)
            continue;
        g->lastUsedFrame = GeneratorFrame();
        return g.get();
    }
    if (overridden)
        LogString("Font size and style overrides are only supported for dynamic fonts.");
    auto generator = std::make_unique<TextMeshGenerator>();
    generator->m_Text = text;
    generator->font = PPtr<Font>(font);
    generator->anchor = anchor == 9 ? 0 : anchor;
    generator->alignment = alignment;
    generator->wrapWidth = wrapWidth;
    generator->tabSize = tabSize;
    generator->lineSpacing = lineSpacing;
    generator->richText = richText;
    generator->pixelCorrect = pixelCorrect;
    generator->color = color;
    generator->size = size;
    generator->style = style;
    generator->lastUsedFrame = GeneratorFrame();
    // Built before it joins the cache: a font texture rebuild during the
    // glyph requests flushes the cache, and the layout reads the glyphs after
    // the requests, so this generator is already on the new ones.
    generator->Build();
    TextMeshGenerator* result = generator.get();
    // The list holds pointers, so its growth does not move generators already handed out.
    g_Cache.push_back(std::move(generator));
    return result;
}

void GarbageCollectTextMeshGenerators()
{
    const int frame = GeneratorFrame();
    // Runs backwards so that erasing an entry shifts just those already visited. An entry last
    // used in frame 10 survives frame 15 and is dropped in frame 16.
    for (size_t i = g_Cache.size(); i-- > 0;)
        if (frame - g_Cache[i]->lastUsedFrame > 5)
            g_Cache.erase(g_Cache.begin() + std::ptrdiff_t(i));
}

void FlushTextMeshGenerators()
{
    // Destroys each generator and its mesh at once, so pointers obtained earlier must not be used
    // afterwards.
    g_Cache.clear();
}

size_t GetTextMeshGeneratorCount()
{
    return g_Cache.size();
}
