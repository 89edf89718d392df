/*
 * Draws sprites through the device's dynamic buffers, one at a time or merged into batches.
 * SetSprite and AwakeFromLoad call BoundsChanged and copy the sprite's texture into the property
 * block, and UpdateTransformInfo turns local bounds and transform into world data. RenderMultiple
 * cuts a run of renderers by index and vertex totals and hands the pieces to RenderBatch, which
 * falls back to Render for each sprite when no batch can be opened. InitializeClass has to run
 * before UpdateSpriteProperties, which writes the block under the property ids interned there.
 */
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"

#include "Runtime/Core/Animation/AnimationBinding.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>
#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(SpriteRenderer, &SpriteRenderer::InitializeClass, nullptr,
    &SpriteRenderer::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SpriteRenderer)

namespace SpriteRendererDetail
{
int g_MainTex = -1;
int g_MainTexTexelSize = -1;
// An instance ID rather than a pointer, so a material that no longer resolves reads as null and
// GetDefaultSpriteMaterial makes a new one. 0 means none has been made.
int g_DefaultMaterialID = 0;

class SpriteRendererAnimationBinding : public IAnimationBinding
{
public:
    // Float curves have nothing to drive here: GenerateBinding refuses them, so these two only
    // satisfy the interface.
    float GetFloatValue(const BoundCurve&) const override { return 0.0f; }
    void SetFloatValue(const BoundCurve&, float) const override {}
    void SetPPtrValue(const BoundCurve& bind, int instanceID) const override
    {
        // A target of another class, or a null one, fails the cast and the write is dropped.
        if (SpriteRenderer* renderer = dynamic_cast<SpriteRenderer*>(bind.targetObject))
            renderer->SetSprite(PPtr<Sprite>(instanceID));
    }
    int GetPPtrValue(const BoundCurve& bind) const override
    {
        const SpriteRenderer* renderer = dynamic_cast<const SpriteRenderer*>(bind.targetObject);
        return renderer != nullptr ? renderer->GetSprite().GetInstanceID() : 0;
    }
    bool GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& outBinding) const override
    {
        if (attribute != "m_Sprite" || !pptrCurve)
            return false;
        // One property can be bound, so 0 is enough; the getter and setter above don't read the
        // attribute.
        outBinding.attribute = 0;
        return true;
    }
    // The class an object curve of this binding refers to.
    int BindValue(Object&, const GenericBinding&, BoundCurve&) const override { return ClassID::Sprite; }
};

SpriteRendererAnimationBinding* g_Binding = nullptr;

// The result points into the sprite's own vertex array without copying, so it is valid only while
// that array is unchanged. The stride counts floats, not bytes.
SpriteBatchGeometry GeometryOf(const Sprite& sprite)
{
    const SpriteRenderData& rd = sprite.GetRenderData();
    SpriteBatchGeometry geometry;
    if (!rd.vertices.empty())
    {
        geometry.positions = &rd.vertices[0].pos.x;
        geometry.texCoords = &rd.vertices[0].uv.x;
    }
    geometry.vertexCount = uint32_t(rd.vertices.size());
    geometry.stride = uint32_t(sizeof(SpriteVertex) / sizeof(float));
    return geometry;
}

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 2.0 is held at
// 255.
uint32_t ToByte(float c)
{
    return uint32_t(int(std::min(std::max(c, 0.0f) * 255.0f, 255.0f) + 0.5f));
}
} // namespace SpriteRendererDetail
using namespace SpriteRendererDetail;

SpriteRenderer::SpriteRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererSprite, label, mode)
{
    m_CastShadows = false;
    m_ReceiveShadows = false;
}

void SpriteRenderer::InitializeClass()
{
    g_MainTex = FastPropertyName::Intern("_MainTex");
    g_MainTexTexelSize = FastPropertyName::Intern("_MainTex_TexelSize");
    if (g_Binding == nullptr)
    {
        g_Binding = NUVRA_NEW(SpriteRendererAnimationBinding, kMemRenderer)();
        RegisterIAnimationBinding(kClassID, kSpriteRendererBindingType, g_Binding);
    }
}

void SpriteRenderer::CleanupClass()
{
    g_DefaultMaterialID = 0;
    if (g_Binding != nullptr)
    {
        // Unregistered before it is deleted, so the registry never holds a freed binding.
        RegisterIAnimationBinding(kClassID, kSpriteRendererBindingType, nullptr);
        NUVRA_DELETE(g_Binding, kMemRenderer);
        g_Binding = nullptr;
    }
}

Material* SpriteRenderer::GetDefaultSpriteMaterial()
{
    if (Material* existing = PPtr<Material>(g_DefaultMaterialID))
        return existing;
    // Nothing is stored on this path, so a later call with a device tries again.
    if (GetGfxDeviceBase() == nullptr)
        return nullptr;
    Material* material = Material::CreateFromShaderText(GetBuiltinShaderText("Sprites-Default.shader"), 13);
    material->SetName("Sprites-Default");
    g_DefaultMaterialID = material->GetInstanceID();
    return material;
}

// Loading fills m_Sprite through Transfer and bypasses SetSprite, so the same two refreshes are
// made here.
void SpriteRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    BoundsChanged();
    UpdateSpriteProperties();
}

void SpriteRenderer::Reset()
{
    Super::Reset();
    SetMaterialCount(1);
    SetMaterial(PPtr<Material>(GetDefaultSpriteMaterial()), 0);
}

void SpriteRenderer::SetSprite(PPtr<Sprite> sprite)
{
    // Assigning the same sprite again does no work. After a change to the sprite's own texture,
    // UpdateSpriteProperties has to be called directly.
    if (sprite == m_Sprite)
        return;
    m_Sprite = sprite;
    BoundsChanged();
    UpdateSpriteProperties();
}

void SpriteRenderer::UpdateSpriteProperties()
{
    Sprite* sprite = m_Sprite;
    if (sprite == nullptr)
        return;
    MaterialPropertyBlock& block = GetOrCreatePropertyBlock();
    const Texture2D* texture = sprite->GetRenderData().texture;
    block.SetTexture(g_MainTex, kTexDim2D, texture != nullptr ? texture->GetUnscaledTextureID() : 0);
    // Texel size in the first two components, data width and height in the last two; all four are
    // zero without a texture.
    const float texel[4] = {texture != nullptr ? texture->GetTexelSizeX() : 0.0f,
        texture != nullptr ? texture->GetTexelSizeY() : 0.0f,
        texture != nullptr ? float(texture->GetDataWidth()) : 0.0f,
        texture != nullptr ? float(texture->GetDataHeight()) : 0.0f};
    block.SetVector(g_MainTexTexelSize, texel);
    // Has to follow both writes, or the hash would describe the block's earlier contents.
    UpdateCustomPropertiesHash();
}

void SpriteRenderer::UpdateLocalAABB()
{
    const Sprite* sprite = m_Sprite;
    m_LocalAABB = sprite != nullptr ? sprite->GetBounds(0.0f, 0.0f) : AABB();
}

void SpriteRenderer::UpdateTransformInfo()
{
    Transform* transform = GetTransformForRendering();
    if (transform == nullptr)
        return;
    // The low two bits of the transform type are replaced by 2 and the higher ones kept, so 5
    // becomes 6.
    if (m_TransformDirty)
    {
        // Sprites are drawn as if non-uniformly scaled: the matrix is never
        // normalised and the inverse scale stays 1.
        m_TransformType = (transform->ComputeLocalToWorldMatrix(m_WorldMatrix) & ~3) | 2;
        m_InvScale = 1.0f;
    }
    // Local bounds come first because the world box is computed from them. That box is recomputed
    // on each call that finds a transform, even with neither flag set.
    if (m_BoundsDirty)
        UpdateLocalAABB();
    m_WorldAABB = TransformAABBFast(m_LocalAABB, m_WorldMatrix);
}

// Alpha is not linearised. Opaque red (1, 0, 0, 1) packs to 0xFF0000FF in either colour space.
uint32_t SpriteRenderer::GetDeviceColor() const
{
    float r = m_Color.r, g = m_Color.g, b = m_Color.b;
    if (GetActiveColorSpace() == 1)
    {
        r = GammaToLinearChannel(r);
        g = GammaToLinearChannel(g);
        b = GammaToLinearChannel(b);
    }
    return ToByte(r) | (ToByte(g) << 8) | (ToByte(b) << 16) | (ToByte(m_Color.a) << 24);
}

// A sprite with vertices but no indices also counts as (0, 0). RenderBatch skips the same sprites,
// which keeps its totals equal to what it appends.
void SpriteRenderer::GetGeometryCounts(uint32_t& indexCount, uint32_t& vertexCount) const
{
    indexCount = vertexCount = 0;
    const Sprite* sprite = m_Sprite;
    if (sprite == nullptr || sprite->GetRenderData().indices.empty())
        return;
    indexCount = uint32_t(sprite->GetRenderData().indices.size());
    vertexCount = uint32_t(sprite->GetRenderData().vertices.size());
}

uint32_t SpriteRenderer::GetSpriteChannelMask(const VertexChannelMap& channels)
{
    const uint32_t asked = (1u << kShaderChannelNormal) | (1u << kShaderChannelTangent);
    return (channels.sourceMap & asked) | (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) |
        (1u << kShaderChannelTexCoord0);
}

void SpriteRenderer::Render(int /*subsetIndex*/, const VertexChannelMap& channels)
{
    Sprite* sprite = m_Sprite;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (sprite == nullptr || sprite->GetRenderData().indices.empty() || device == nullptr)
        return;
    DynamicVBO* vbo = device->GetDynamicVBO();
    if (vbo == nullptr)
        return;
    const SpriteRenderData& rd = sprite->GetRenderData();
    const uint32_t mask = GetSpriteChannelMask(channels);
    const uint32_t vertexCount = uint32_t(rd.vertices.size()), indexCount = uint32_t(rd.indices.size());
    void* vertices = nullptr;
    void* indices = nullptr;
    if (!vbo->GetChunk(mask, vertexCount, indexCount, kPrimitiveTriangles, &vertices, &indices))
        return;
    // Vertices are written in local space, so the caller must have set the world matrix, as
    // RenderBatch does before its fallback calls.
    Matrix4x4f identity;
    identity.SetIdentity();
    WriteSpriteVertices(static_cast<uint8_t*>(vertices), mask, GeometryOf(*sprite), identity.GetPtr(), vertexCount,
        GetDeviceColor());
    std::memcpy(indices, rd.indices.data(), indexCount * sizeof(uint16_t));
    vbo->ReleaseChunk(vertexCount, indexCount);
    ApplyCustomProperties(*device);
    vbo->DrawChunk(channels);
}

// Order is kept and a batch is a contiguous range. With index counts 1500, 600, 3000 and 6, 1500 +
// 600 passes 2048, so the first entry is drawn and the second starts a new batch; the third ends
// that batch and is drawn alone; the last goes out after the loop.
void SpriteRenderer::RenderMultiple(const BatchInstanceData* entries, int count, const VertexChannelMap& channels)
{
    int begin = 0;
    uint32_t indices = 0, vertices = 0;
    int i = 0;
    while (i < count)
    {
        uint32_t nodeIndices = 0, nodeVertices = 0;
        static_cast<const SpriteRenderer*>(entries[i].renderer)->GetGeometryCounts(nodeIndices, nodeVertices);
        // 16-bit indices address at most kMaxBatchVertices vertices.
        if (indices + nodeIndices > kMaxBatchIndices || vertices + nodeVertices > kMaxBatchVertices)
        {
            // The entry that didn't fit is not consumed: the loop tests it again against empty
            // totals.
            if (indices > 0)
            {
                RenderBatch(entries + begin, i - begin, indices, vertices, channels);
                begin = i;
                indices = vertices = 0;
                continue;
            }
            // Too large even for an empty batch. Entries between begin and i have no geometry at
            // this point, so moving begin past them loses nothing.
            RenderBatch(entries + i, 1, nodeIndices, nodeVertices, channels);
            begin = ++i;
            continue;
        }
        indices += nodeIndices;
        vertices += nodeVertices;
        ++i;
    }
    if (indices > 0)
        RenderBatch(entries + begin, count - begin, indices, vertices, channels);
}

// The first entry's property block serves the whole batch, so the entries must share texture and
// other properties. The totals must be the sums of GetGeometryCounts over the same entries.
void SpriteRenderer::RenderBatch(const BatchInstanceData* entries, int count, uint32_t indexTotal,
    uint32_t vertexTotal, const VertexChannelMap& channels)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || count <= 0)
        return;
    entries[0].renderer->ApplyCustomProperties(*device);
    const uint32_t mask = GetSpriteChannelMask(channels);
    // This value is stamped on each sprite drawn below, and PlaceFence runs only after the batch
    // has ended. Placing another fence in between would break the match.
    const unsigned fence = device->PeekNextFence();
    if (!device->BeginDynamicBatching(channels, mask, vertexTotal, indexTotal, kPrimitiveTriangles))
    {
        // No room in the dynamic buffer: each sprite on its own.
        for (int i = 0; i < count; ++i)
        {
            SetWorldMatrixAndTransformType(entries[i].xform, entries[i].xformType);
            entries[i].renderer->Render(0, channels);
        }
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        SpriteRenderer* renderer = static_cast<SpriteRenderer*>(entries[i].renderer);
        Sprite* sprite = renderer->GetSprite();
        if (sprite == nullptr || sprite->GetRenderData().indices.empty())
            continue;
        sprite->SetFence(fence);
        const SpriteRenderData& rd = sprite->GetRenderData();
        // The transform is passed along with the geometry here, unlike in Render, so sprites with
        // different matrices can share one draw.
        device->DynamicBatchSprite(GeometryOf(*sprite), entries[i].xform.GetPtr(), uint32_t(rd.vertices.size()),
            rd.indices.data(), uint32_t(rd.indices.size()), renderer->GetDeviceColor());
    }
    device->SetInverseScale(1.0f);
    device->EndDynamicBatching(0);
    device->PlaceFence();
}
