// SpriteRenderer: the renderer component that draws one Sprite tinted by a
// colour. The geometry is streamed every frame into the device's dynamic
// vertex buffer, one renderer at a time or, for a run of sprite renderers
// that share a pass, many at a time through the device's dynamic batching.
// The sprite's texture reaches the shader through the renderer's own
// property block ("_MainTex", "_MainTex_TexelSize"). Animation clips swap
// the sprite through the class's animation binding. Main thread only.
#pragma once

#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"
#include "Runtime/Graphics/Sprites/Sprite.h"

#include <cstdint>

class SpriteRenderer : public Renderer
{
    NUVRA_OBJECT_CLASS(SpriteRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Sprite batches end before they would pass these totals.
    static constexpr uint32_t kMaxBatchIndices = 2048;
    static constexpr uint32_t kMaxBatchVertices = 65535;

    SpriteRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~SpriteRenderer() override = default;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // One material slot holding the default sprite material.
    void Reset() override;
    void UpdateTransformInfo() override;
    void UpdateLocalAABB() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    void SetSprite(PPtr<Sprite> sprite);
    PPtr<Sprite> GetSprite() const { return m_Sprite; }
    // The sprite's texture into the property block and the hash refreshed.
    void UpdateSpriteProperties();
    void SetColor(const StoredColor& color) { m_Color = color; }
    const StoredColor& GetColor() const { return m_Color; }
    // The colour packed r, g, b, a from the low byte, linearised first in
    // linear colour space.
    uint32_t GetDeviceColor() const;
    // (index count, vertex count); (0, 0) without a sprite or indices.
    void GetGeometryCounts(uint32_t& indexCount, uint32_t& vertexCount) const;

    // Draws a run of sprite renderers in batches of at most
    // kMaxBatchIndices indices (a larger sprite alone).
    static void RenderMultiple(const BatchInstanceData* entries, int count, const VertexChannelMap& channels);
    // The channels a sprite supplies for a pass: position, colour and the
    // first coordinates, and the normals and tangents the pass asks for.
    static uint32_t GetSpriteChannelMask(const VertexChannelMap& channels);

    static void InitializeClass();
    static void CleanupClass();
    // The engine's sprite material (hidden), made on first use once a
    // device exists; null before.
    static Material* GetDefaultSpriteMaterial();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Sprite, "m_Sprite");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Color, "m_Color");
            transfer.Align();
        }
    }

private:
    static void RenderBatch(const BatchInstanceData* entries, int count, uint32_t indexTotal, uint32_t vertexTotal,
        const VertexChannelMap& channels);

    PPtr<Sprite> m_Sprite;
    StoredColor m_Color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The animation binding through which clips swap a renderer's sprite
// (binding type 23): only "m_Sprite" as an object reference.
constexpr int kSpriteRendererBindingType = 23;

void RecordClassCallbacks_SpriteRenderer();
