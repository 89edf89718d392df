// ClothRenderer: draws the interactive cloth on its GameObject. The cloth's
// vertices are simulated in world space, so the renderer's world matrix is
// the identity; it copies them into a dynamic vertex buffer of its own when
// a step brought new data (or the buffer was lost, or a material asks for
// channels it lacked), keeps its bounds on the cloth, and, when asked to,
// pauses the cloth while it is not seen. Main thread only.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

#include <cstdint>

class InteractiveCloth;
class VBO;

class ClothRenderer : public Renderer
{
    NUVRA_OBJECT_CLASS(ClothRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Channel bits in vertex order: position, normal, colour, texture
    // coordinates 0 and 1, tangent.
    enum : uint32_t
    {
        kPositionChannel = 1,
        kNormalChannel = 2,
        kColorChannel = 4,
        kTexCoord0Channel = 8,
        kTexCoord1Channel = 16,
        kTangentChannel = 32,
    };

    ClothRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~ClothRenderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void BecameVisible() override;
    void BecameInvisible() override;
    void UpdateTransformInfo() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_PauseWhenNotVisible, "m_PauseWhenNotVisible");
    }

    bool m_PauseWhenNotVisible;
    uint32_t GetBufferChannels() const { return m_BufferChannels; }
    uint32_t GetMissingChannels() const { return m_MissingChannels; }
    // How often the buffer was filled (each fill copies the cloth once).
    uint32_t GetFillCount() const { return m_FillCount; }
    bool IsPausedByInvisibility() const { return m_PausedByInvisibility; }
    VBO* GetVertexBuffer() const { return m_VBO; }
    const AABB& GetClothBounds() const { return m_ClothBounds; }

private:
    InteractiveCloth* FindCloth() const;
    void UpdateClothMesh();
    void UpdateBounds();
    void FillVertexBuffer(uint32_t requested);

    VBO* m_VBO;
    uint32_t m_BufferChannels;
    uint32_t m_MissingChannels;
    uint32_t m_FillCount;
    AABB m_ClothBounds;
    bool m_PausedByInvisibility;
    bool m_MeshDirty;
};
