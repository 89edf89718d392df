// Transient renderers for drawing without components: a draw-mesh call from
// a script makes one with its own matrix, bounds, material, layer and
// property values, and puts it in the scene's list (drawn by every camera of
// this frame, deleted at the end of the frame) or in one camera's list
// (deleted after that camera rendered). Their bounds and matrix are fixed at
// creation. Blocks come from per-class pools.
//
// Main thread only (the pools themselves are thread-safe).
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"

#include <cstddef>

class Camera;
class Material;

class IntermediateRenderer : public BaseRenderer
{
public:
    IntermediateRenderer() : BaseRenderer(kRendererIntermediate) {}
    ~IntermediateRenderer() override;

    void UpdateTransformInfo() override {}
    int GetLayer() const override { return m_Layer; }
    float GetSortingFudge() const override { return 0.0f; }
    int GetMaterialCount() const override { return 1; }
    PPtr<Material> GetMaterial(int) const override { return m_Material; }
    int GetStaticBatchMeshID() const override { return 0; }
    int GetMeshInternalID() const override { return 0; }

    uint32_t GetLayerMask() const { return m_Layer < 32 ? 1u << m_Layer : 0u; }
    // The drawn asset is going away: draw nothing from now on.
    virtual void OnAssetDeleted() = 0;
    virtual void OnAssetBoundsChanged() {}

    // Copies the values; later changes to the source do not reach this.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    const MaterialPropertyBlock& GetProperties() const { return m_Properties; }

protected:
    // Matrix, bounds and scale classification fixed here; visible at once.
    void Initialize(const Matrix4x4f& matrix, const AABB& localBounds, PPtr<Material> material, int layer,
        bool castShadows, bool receiveShadows);

    PPtr<Material> m_Material;
    MaterialPropertyBlock m_Properties;
    int m_Layer = 0;
};

class MeshIntermediateRenderer : public IntermediateRenderer, private MeshUser
{
public:
    MeshIntermediateRenderer() = default;
    ~MeshIntermediateRenderer() override;

    // Submesh indices outside the mesh draw submesh 0.
    void Initialize(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material, int layer, bool castShadows,
        bool receiveShadows, int subMeshIndex);
    // The same with bounds of the caller's (a renderer that draws geometry of
    // its own passes no mesh).
    void Initialize(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds, PPtr<Material> material,
        int layer, bool castShadows, bool receiveShadows, int subMeshIndex);

    void Render(int subsetIndex, const VertexChannelMap& channels) override;
    int GetSubsetIndex(int) const override { return m_SubMeshIndex; }
    void OnAssetDeleted() override { m_Mesh = nullptr; }

    Mesh* GetMesh() const { return m_Mesh; }
    int GetSubMeshIndex() const { return m_SubMeshIndex; }

    // Canvas geometry: the order among renderers at equal distance, and the
    // sorting value ((sorting order << 16) | layer value) of its canvas.
    void SetDistanceSortingOrder(int order) { m_DistanceSortingOrder = order; }
    int GetDistanceSortingOrder() const override { return m_DistanceSortingOrder; }
    void SetSortingKey(uint32_t key) { m_SortingKey = key; }

    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block);
    // Blocks of the pool in use (renderers alive).
    static int GetLiveCount();

private:
    void OnDidModifyMeshDelete() override { OnAssetDeleted(); }

    Mesh* m_Mesh = nullptr;
    int m_SubMeshIndex = 0;
    int m_DistanceSortingOrder = 0;
};

// A draw-mesh call: a renderer in camera's list when a camera is given, else
// in the scene's list for every camera of this frame.
MeshIntermediateRenderer* AddMeshIntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, PPtr<Material> material,
    int layer, bool castShadows, bool receiveShadows, int subMeshIndex, Camera* camera);
// The same with bounds of the caller's in place of the mesh's (geometry that
// shares one space, such as a canvas's meshes, is culled and sorted as one box).
MeshIntermediateRenderer* AddMeshIntermediateRenderer(const Matrix4x4f& matrix, Mesh* mesh, const AABB& localBounds,
    PPtr<Material> material, int layer, bool castShadows, bool receiveShadows, int subMeshIndex, Camera* camera);

// Scale classification of a matrix's upper 3x3 (0 none, 1 uniform, 2
// non-uniform, within 1e-5) and the inverse of a uniform scale (1 otherwise).
int ClassifyMatrixScale(const Matrix4x4f& matrix, float& inverseScale);
