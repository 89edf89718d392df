/*
 * Builds a sprite's mesh from a rectangle of a texture and answers layout questions about it.
 * Initialize makes either a traced outline or a quad, in units around the pivot, and stores with
 * it a transform from positions back to texels. It only marks the texture coordinates dirty;
 * GenerateUVs applies the transform later, on load or when called. The bounds, UV and padding
 * queries compare the full rectangle with the part the mesh covers, so both must be set before
 * they are used.
 */
#include "Runtime/Graphics/Sprites/Sprite.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS(Sprite)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Sprite)

namespace SpriteDetail
{
bool IsPowerOfTwo(int v)
{
    // Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, 96 & 95 is
    // 64. Zero and negative values are excluded first.
    return v > 0 && (v & (v - 1)) == 0;
}
} // namespace SpriteDetail
using namespace SpriteDetail;

Sprite::~Sprite()
{
    // A batch may still read the geometry until its fence passes.
    if (m_HasFence)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->WaitForFence(m_Fence);
        m_HasFence = false;
    }
    // Users are told while the list still holds them; cleared first, it would leave nobody to
    // notify.
    NotifyMeshUsers(m_Users, &MeshUser::OnDidModifyMeshDelete);
    m_Users.Clear();
}

void Sprite::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GenerateUVs();
}

void Sprite::ValidateLoadedData()
{
    // Indices come from the file: a triangle list that reaches past the
    // vertices would make the renderer and the batcher read beyond them.
    bool bad = m_RD.indices.size() % 3 != 0;
    // With 4 vertices, indices 0 to 3 pass. If there are no vertices, any index is bad, while an
    // empty index list is accepted.
    for (uint16_t index : m_RD.indices)
        bad = bad || index >= m_RD.vertices.size();
    if (bad)
    {
        ErrorStringObject(("Sprite '" + std::string(GetName()) +
                              "' has indices outside its vertices or an incomplete triangle; its mesh is dropped")
                              .c_str(),
            GetInstanceID());
        // Without indices there are no triangles to draw; the vertices stay.
        m_RD.indices.clear();
    }
}

void Sprite::Initialize(Texture2D* texture, const Rectf& rect, const Vector2f& pivot, float pixelsToUnits,
    unsigned extrude, int meshType, const Vector4f& border)
{
    m_Rect = rect;
    // Distance in pixels from the rectangle's centre to the pivot: a width of 100 with pivot.x
    // 0.25 gives -25.
    m_Offset = Vector2f((rect.x + rect.width * pivot.x) - (rect.x + rect.width * 0.5f),
        (rect.y + rect.height * pivot.y) - (rect.y + rect.height * 0.5f));
    m_PixelsToUnits = pixelsToUnits;
    m_Extrude = extrude;
    m_Border = border;
    m_RD.texture = PPtr<Texture2D>(texture);

    // An outline is traced only for rectangles of at least 32 by 32 pixels whose texture has its
    // pixels in memory. Everything else gets the quad.
    const bool tight = meshType == kSpriteMeshTight && rect.width >= 32.0f && rect.height >= 32.0f &&
        texture != nullptr && texture->GetRawImageData() != nullptr;
    bool quad = !tight;
    if (tight)
    {
        SpriteOutlineRequest request;
        request.texture = texture;
        request.pixelsPerUnit = m_PixelsToUnits;
        request.rect = m_Rect;
        request.offset = m_Offset;
        request.detail = -1.0f;
        request.alphaTolerance = 0;
        request.holeDetection = true;
        request.extrude = extrude;
        request.mode = 1;
        Rectf covered{0.0f, 0.0f, 0.0f, 0.0f};
        if (GenerateSpriteOutline(request, {nullptr, &m_RD.vertices, &m_RD.indices, &covered, &m_RD.uvTransform}))
        {
            // The covered area is relative to the sprite's rectangle, so its origin is added: 3 in
            // a rectangle at 64 becomes 67 in the texture.
            m_RD.textureRect = Rectf{covered.x + m_Rect.x, covered.y + m_Rect.y, covered.width, covered.height};
            m_RD.settingsRaw |= kSpriteOutlineMesh;
        }
        else
        {
            // More vertices than 16-bit indices reach: the rectangle's quad.
            WarningStringObject("Sprite outline has too many vertices for one mesh; the sprite uses its rectangle",
                GetInstanceID());
            quad = true;
        }
    }
    if (quad)
    {
        GenerateQuadMesh(m_RD, m_Rect, m_Offset, m_PixelsToUnits);
        m_RD.textureRect = m_Rect;
        // Clears the flag in case an earlier call on the same sprite had produced an outline.
        m_RD.settingsRaw &= ~uint32_t(kSpriteOutlineMesh);
    }
    // Without this flag GenerateUVs would take the coordinates as supplied and leave the quad's
    // zeros in place.
    m_RD.settingsRaw |= kSpriteGeneratedUVs;
    m_RD.textureRectOffset = Vector2f(m_RD.textureRect.x - m_Rect.x, m_RD.textureRect.y - m_Rect.y);
    m_UVDirty = true;
}

// Positions are relative to the pivot and divided by p, the pixels per unit, which must not be
// zero. With w = 100, ox = -25 and p = 100, x runs from -0.25 to 0.75.
void Sprite::GenerateQuadMesh(SpriteRenderData& data, const Rectf& rect, const Vector2f& offset, float p)
{
    const float w = rect.width, h = rect.height, ox = offset.x, oy = offset.y;
    // Inverse of the positions below. With rect.x = 64 the example's offset is 64 + 50 - 25 = 89,
    // and its left edge gives -25 + 89 = 64.
    data.uvTransform = Vector4f(p, rect.x + w * 0.5f + ox, p, rect.y + h * 0.5f + oy);
    const Vector2f zero(0.0f, 0.0f);
    data.vertices = {
        SpriteVertex{Vector3f((-w / 2 - ox) / p, (h / 2 - oy) / p, 0.0f), zero},
        SpriteVertex{Vector3f((w / 2 - ox) / p, (h / 2 - oy) / p, 0.0f), zero},
        SpriteVertex{Vector3f((-w / 2 - ox) / p, (-h / 2 - oy) / p, 0.0f), zero},
        SpriteVertex{Vector3f((w / 2 - ox) / p, (-h / 2 - oy) / p, 0.0f), zero},
    };
    // Vertices are top left, top right, bottom left, bottom right. Both triangles share the
    // diagonal and run clockwise with y upwards.
    data.indices = {0, 1, 2, 2, 1, 3};
}

void Sprite::GenerateUVs()
{
    if (!m_UVDirty)
        return;
    if ((m_RD.settingsRaw & kSpriteGeneratedUVs) == 0)
    {
        // Coordinates that were not generated here are kept as they are.
        m_UVDirty = false;
        return;
    }
    const Texture2D* texture = m_RD.texture;
    // The dirty flag stays set, so a later call can still do the work once there is a texture.
    if (texture == nullptr)
        return;
    float width = float(texture->GetDataWidth()), height = float(texture->GetDataHeight());
    // A 2D texture whose size is not a power of two, and which does not support such sizes, is
    // divided by its GL size instead.
    if (texture->GetDimension() == kTexDim2D &&
        !(IsPowerOfTwo(texture->GetDataWidth()) && IsPowerOfTwo(texture->GetDataHeight())) &&
        !texture->SupportsNPOTSize())
    {
        width = float(texture->GetGLWidth());
        height = float(texture->GetGLHeight());
    }
    const Vector4f& t = m_RD.uvTransform;
    for (SpriteVertex& v : m_RD.vertices)
        v.uv = Vector2f((t.x * v.pos.x + t.y) / width, (t.z * v.pos.y + t.w) / height);
    m_UVDirty = false;
}

// Centre and half sizes of the full rectangle, not of the traced part. An offset of -25 at 100
// pixels per unit moves the centre by +0.25, matching the quad.
AABB Sprite::GetBounds(float cx, float cy) const
{
    const float p = m_PixelsToUnits;
    return AABB{Vector3f(cx - m_Offset.x / p, cy - m_Offset.y / p, 0.0f),
        Vector3f(m_Rect.width / (2.0f * p), m_Rect.height / (2.0f * p), 0.1f)};
}

Vector4f Sprite::GetOuterUVs() const
{
    const Texture2D* texture = m_RD.texture;
    if (texture == nullptr)
        return Vector4f(0.0f, 0.0f, 1.0f, 1.0f);
    const float w = float(texture->GetGLWidth()), h = float(texture->GetGLHeight());
    const Rectf& r = m_RD.textureRect;
    return Vector4f(r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h);
}

// Borders are measured from the sprite's full rectangle, but the texture rectangle may be smaller,
// so the part already trimmed is subtracted. A left border of 10 with 3 pixels trimmed lies 7
// texels inside the texture rectangle.
Vector4f Sprite::GetInnerUVs() const
{
    const Texture2D* texture = m_RD.texture;
    if (texture == nullptr)
        return Vector4f(0.0f, 0.0f, 1.0f, 1.0f);
    const float w = float(texture->GetDataWidth()), h = float(texture->GetDataHeight());
    const Rectf& r = m_RD.textureRect;
    const Vector2f& o = m_RD.textureRectOffset;
    const Vector4f& b = m_Border;
    const Rectf& R = m_Rect;
    return Vector4f((b.x + r.x - o.x) / w, (b.y + r.y - o.y) / h,
        (r.x + r.width - (b.z - (R.width - (r.width + o.x)))) / w,
        (r.y + r.height - (b.w - (R.height - (r.height + o.y)))) / h);
}

// Empty margin at the left, bottom, right and top, in pixels; all zero for a quad, whose texture
// rectangle equals the sprite's.
Vector4f Sprite::GetPadding() const
{
    const Rectf& r = m_RD.textureRect;
    const Vector2f& o = m_RD.textureRectOffset;
    return Vector4f(o.x, o.y, m_Rect.width - (o.x + r.width), m_Rect.height - (o.y + r.height));
}

Vector2f Sprite::GetMinSize() const
{
    // The size in pixels at which opposite borders just meet.
    return Vector2f(m_Border.x + m_Border.z, m_Border.y + m_Border.w);
}

void Sprite::GenerateOutlinePaths(float detail, uint8_t alphaTolerance, bool holeDetection,
    std::vector<std::vector<Vector2f>>& paths, int extrude) const
{
    SpriteOutlineRequest request;
    request.texture = m_RD.texture;
    request.pixelsPerUnit = m_PixelsToUnits;
    request.rect = m_Rect;
    request.offset = m_Offset;
    request.detail = detail;
    request.alphaTolerance = alphaTolerance;
    request.holeDetection = holeDetection;
    // Any negative value means the sprite's own extrude; 0 is a real request for none.
    request.extrude = extrude < 0 ? m_Extrude : unsigned(extrude);
    request.mode = 1;
    // Only the paths are asked for, so the sprite's mesh and transform stay untouched.
    GenerateSpriteOutline(request, {&paths, nullptr, nullptr, nullptr, nullptr});
}

void Sprite::MarkAllUVsDirty()
{
    std::vector<Object*> sprites;
    Object::FindAllDerivedObjectPointers(kClassID, &sprites, false);
    // Nothing is recomputed here; each sprite catches up at its next GenerateUVs, which leaves
    // supplied coordinates alone.
    for (Object* object : sprites)
        static_cast<Sprite*>(object)->m_UVDirty = true;
}
