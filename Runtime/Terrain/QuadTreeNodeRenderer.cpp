#include "Runtime/Terrain/QuadTreeNodeRenderer.h"

#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Terrain/TerrainRenderer.h"

namespace QuadTreeNodeRendererDetail
{
MemoryPool& Pool()
{
    static MemoryPool* pool = [] {
        MemoryPool* made = new MemoryPool(true, "QuadTreeNodeRenderer", int(sizeof(QuadTreeNodeRenderer)), 65536);
        RegisterMemoryPool(made);
        return made;
    }();
    return *pool;
}
}

QuadTreeNodeRenderer* QuadTreeNodeRenderer::Create(const Matrix4x4f& matrix, const AABB& localBounds,
    Material* material, int layer, bool castShadows, bool receiveShadows, Camera* camera)
{
    QuadTreeNodeRenderer* renderer = new QuadTreeNodeRenderer();
    if (renderer == nullptr)
        return nullptr;
    renderer->Initialize(matrix, nullptr, localBounds, PPtr<Material>(material), layer, castShadows, receiveShadows, 0);
    IntermediateRenderers& list =
        camera != nullptr ? camera->GetIntermediateRenderers() : GetScene().GetIntermediateRenderers();
    list.Add(renderer, renderer->GetWorldAABB(), renderer->GetLayer());
    return renderer;
}

void QuadTreeNodeRenderer::Render(int, const VertexChannelMap& channels)
{
    if (m_TerrainRenderer == nullptr || m_Node == nullptr)
        return;
    m_TerrainRenderer->DrawNode(*m_Node, channels, GetCustomProperties());
}

void* QuadTreeNodeRenderer::operator new(size_t size) noexcept { return QuadTreeNodeRendererDetail::Pool().Allocate(size); }

void QuadTreeNodeRenderer::operator delete(void* block) { QuadTreeNodeRendererDetail::Pool().Deallocate(block); }

int QuadTreeNodeRenderer::GetLiveCount() { return QuadTreeNodeRendererDetail::Pool().GetAllocatedObjectsCount(); }
