/*
 * Builds and draws renderers that exist without a component. AddMeshIntermediateRenderer takes a
 * block from a pool, fixes the matrix, bounds, layer and scale class through Initialize, then puts
 * the renderer in a camera's list or the scene's. When that list is drawn, Render applies the
 * property values and draws one submesh. The renderer also registers as a user of its mesh, so
 * deleting the mesh first turns later draws into no-ops.
 */
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"

#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Scene/Scene.h"

#include <cmath>

namespace IntermediateRendererDetail
{
MemoryPool& MeshPool()
{
    // Made at first use and never deleted here, so blocks can still be returned late in shutdown.
    // Block size is that of MeshIntermediateRenderer itself; a derived class with more fields
    // would ask for more than that.
    static MemoryPool* pool = [] {
        MemoryPool* made = new MemoryPool(true, "MeshIntermediateRenderer", int(sizeof(MeshIntermediateRenderer)), 65536);
        RegisterMemoryPool(made);
        return made;
    }();
    return *pool;
}

// Reads rows 0 to 2 only, so translation does not affect the scale.
float ColumnLength(const Matrix4x4f& m, int column)
{
    const float x = m.Get(0, column), y = m.Get(1, column), z = m.Get(2, column);
    return std::sqrt(x * x + y * y + z * z);
}
}

int ClassifyMatrixScale(const Matrix4x4f& matrix, float& inverseScale)
{
    using IntermediateRendererDetail::ColumnLength;
    const float sx = ColumnLength(matrix, 0), sy = ColumnLength(matrix, 1), sz = ColumnLength(matrix, 2);
    const float tolerance = 1e-5f;
    inverseScale = 1.0f;
    // Lengths of 2, 2, 2 give class 1 and an inverse of 0.5; lengths of 1, 1, 3 give class 2 and
    // leave the inverse at 1.
    const bool uniform = std::fabs(sx - sy) <= tolerance && std::fabs(sx - sz) <= tolerance;
    if (!uniform)
        return 2;
    if (std::fabs(sx - 1.0f) <= tolerance)
        return 0;
    // A matrix scaled to zero also counts as uniform; this test keeps the inverse at 1 instead of
    // dividing by zero.
    if (sx > 0.0f)
        inverseScale = 1.0f / sx;
    return 1;
}

IntermediateRenderer::~IntermediateRenderer()
{
    m_IsVisibleInScene = false;
}

void IntermediateRenderer::Initialize(const Matrix4x4f& matrix, const AABB& localBounds, PPtr<Material> material,
    int layer, bool castShadows, bool receiveShadows)
{
    m_Material = material;
    // Layers outside 0 to 31 become layer 0, so GetLayerMask always gets a valid shift: layer 40
    // ends up with mask 1.
    m_Layer = layer >= 0 && layer < 32 ? layer : 0;
    m_CastShadows = castShadows;
    m_ReceiveShadows = receiveShadows;
    m_WorldMatrix = matrix;
    m_TransformType = ClassifyMatrixScale(matrix, m_InvScale);
    m_LocalAABB = localBounds;
    TransformAABB(localBounds, matrix, m_WorldAABB);
    RendererBecameVisible();
    // The world matrix and bounds were just computed and stay fixed, so nothing is left to refresh
    // later.
    m_TransformDirty = false;
    m_BoundsDirty = false;
}

void IntermediateRenderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    m_Properties.CopyFrom(block);
    // Points at this renderer's own copy, which lives as long as the renderer does. The hash is
    // updated last because it must describe the new values.
    m_CustomProperties = &m_Properties;
    UpdateCustomPropertiesHash();
}

MeshIntermediateRenderer::~MeshIntermediateRenderer()
{
    // Leaves the mesh's list of users before the block returns to the pool; otherwise the mesh
    // could later notify a renderer that no longer exists.
    m_MeshUserNode.Unlink();
}

void MeshIntermediateRenderer::Initialize(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material, int layer,
    bool castShadows, bool receiveShadows, int subMeshIndex)
{
    Initialize(matrix, mesh, mesh != nullptr ? mesh->GetLocalAABB() : AABB(), material, layer, castShadows,
        receiveShadows, subMeshIndex);
}

void MeshIntermediateRenderer::Initialize(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds,
    PPtr<Material> material, int layer, bool castShadows, bool receiveShadows, int subMeshIndex)
{
    m_Mesh = mesh;
    if (mesh != nullptr)
    {
        // Through this registration the mesh's deletion reaches OnDidModifyMeshDelete, which
        // clears m_Mesh.
        mesh->AddObjectUser(*this);
        // The range can be checked only against a mesh; without one the index is stored as given.
        if (subMeshIndex < 0 || subMeshIndex >= int(mesh->GetSubMeshCount()))
            subMeshIndex = 0;
    }
    m_SubMeshIndex = subMeshIndex;
    IntermediateRenderer::Initialize(matrix, localBounds, material, layer, castShadows, receiveShadows);
}

void MeshIntermediateRenderer::Render(int, const VertexChannelMap& channels)
{
    if (m_Mesh == nullptr)
        return;
    // Property values must reach the device before the draw that uses them.
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        ApplyCustomProperties(*device);
    DrawMeshSubset(channels, *m_Mesh, m_SubMeshIndex);
}

void* MeshIntermediateRenderer::operator new(size_t size) noexcept
{
    // Since this operator is noexcept, a null result makes the new expression yield null without
    // running the constructor. AddMeshIntermediateRenderer relies on that for its null check.
    return IntermediateRendererDetail::MeshPool().Allocate(size);
}

void MeshIntermediateRenderer::operator delete(void* block)
{
    IntermediateRendererDetail::MeshPool().Deallocate(block);
}

int MeshIntermediateRenderer::GetLiveCount()
{
    return IntermediateRendererDetail::MeshPool().GetAllocatedObjectsCount();
}

MeshIntermediateRenderer* AddMeshIntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material,
    int layer, bool castShadows, bool receiveShadows, int subMeshIndex, Camera* camera)
{
    return AddMeshIntermediateRenderer(matrix, mesh, mesh != nullptr ? mesh->GetLocalAABB() : AABB(), material, layer,
        castShadows, receiveShadows, subMeshIndex, camera);
}

MeshIntermediateRenderer* AddMeshIntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds,
    PPtr<Material> material, int layer, bool castShadows, bool receiveShadows, int subMeshIndex, Camera* camera)
{
    MeshIntermediateRenderer* renderer = new MeshIntermediateRenderer();
    if (renderer == nullptr)
        return nullptr;
    // Must come before the list's Add, which is given the world bounds and the corrected layer
    // computed here.
    renderer->Initialize(matrix, mesh, localBounds, material, layer, castShadows, receiveShadows, subMeshIndex);
    IntermediateRenderers& list =
        camera != nullptr ? camera->GetIntermediateRenderers() : GetScene().GetIntermediateRenderers();
    // From here the list owns the renderer; the returned pointer is for further set-up, such as
    // property values, and must not be deleted by the caller or kept past the list's clearing.
    list.Add(renderer, renderer->GetWorldAABB(), renderer->GetLayer());
    return renderer;
}
