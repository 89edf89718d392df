/*
 * Collects consecutive draws and passes them on as groups. Add compares each draw with the pass
 * and kind of the current group, flushes on a difference, then either queues the draw or issues it
 * through DrawOne. Flush empties the queue through the batcher registered for the kind, or through
 * DrawOne. The batchers sit in one table shared by all collectors, while the queue belongs to each
 * collector. Queued entries point to their renderers, which must therefore live until the flush.
 */
#include "Runtime/Graphics/Device/BatchRenderer.h"

#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <array>
#include <cstring>

namespace BatchRendererDetail
{
// Indexed by kind (1, 4, 8).
std::array<BatchRenderer::KindBatcher, 9>& Batchers()
{
    // Built on first use. Slots that no batcher was set for hold an empty function, which Flush
    // tests for.
    static std::array<BatchRenderer::KindBatcher, 9> batchers;
    return batchers;
}
} // namespace BatchRendererDetail

BatchRenderer::BatchRenderer(GfxDeviceBase& device)
    : m_Device(device)
{
    m_Pending.reserve(128);
}

BatchRenderer::~BatchRenderer()
{
    Flush();
}

void BatchRenderer::SetKindBatcher(int kind, KindBatcher batcher)
{
    // Other kinds are ignored, which also keeps the index inside the nine slots.
    if (kind == kBatchRendererMesh || kind == kBatchRendererSprite || kind == kBatchRendererParticleSystem)
        BatchRendererDetail::Batchers()[size_t(kind)] = std::move(batcher);
}

void BatchRenderer::Add(BatchableRenderer& renderer, int subMesh, const void* pass, unsigned passFlags,
    const float matrix[16], int transformType)
{
    const int kind = renderer.GetBatchRendererKind();
    if (pass != m_Pass || kind != m_Kind)
    {
        Flush();
        // Set after the flush, which draws with the old pass and then resets both fields.
        m_Pass = pass;
        m_Kind = kind;
    }
    BatchEntry entry;
    // The matrix is copied, so the caller may reuse its array before the group is drawn.
    std::memcpy(entry.matrix, matrix, sizeof(entry.matrix));
    entry.renderer = &renderer;
    entry.subMesh = subMesh;
    entry.transformType = transformType;
    const bool batchableKind = kind == kBatchRendererMesh || kind == kBatchRendererSprite ||
        (kind == kBatchRendererParticleSystem && renderer.GetParticleRenderMode() != kParticleModeMesh);
    if (!m_Device.AnyTexUnitNeedsPosition() && !m_Device.AnyTexUnitNeedsNormal() && (passFlags & kPassAllowsBatching) &&
        batchableKind)
        m_Pending.push_back(entry);
    else
        DrawOne(entry, pass);
}

void BatchRenderer::Flush()
{
    if (m_Pending.size() == 1)
        DrawOne(m_Pending.front(), m_Pass);
    else if (m_Pending.size() > 1)
    {
        const KindBatcher& batcher = m_Kind >= 0 && m_Kind < 9 ? BatchRendererDetail::Batchers()[size_t(m_Kind)] : KindBatcher();
        if (batcher)
            batcher(m_Pending.data(), m_Pending.size(), m_Pass);
        else
            for (const BatchEntry& entry : m_Pending)
                DrawOne(entry, m_Pass);
    }
    // Clearing keeps the vector's capacity for the next group.
    m_Pending.clear();
    m_Pass = nullptr;
    m_Kind = 0;
}

void BatchRenderer::DrawOne(const BatchEntry& entry, const void* pass)
{
    m_Device.SetWorldMatrixAndType(entry.matrix, entry.transformType);
    entry.renderer->Render(entry.subMesh, pass);
}
