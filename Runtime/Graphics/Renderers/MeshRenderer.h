// MeshFilter holds the mesh of a GameObject; MeshRenderer draws that mesh's
// submeshes with its materials, one material slot per submesh. The renderer
// keeps the resolved mesh, hears the mesh's changes through its user node and
// computes its local bounds (also for statically batched submeshes). Under a
// non-uniform scale the drawing matrix carries no scale, so the renderer
// draws a hidden copy of the mesh with the scale baked in, rebuilt when the
// scale or the mesh changes.
#pragma once

#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

// One queued draw handed to MeshRenderer::RenderMultiple.
struct BatchInstanceData
{
    Matrix4x4f xform;
    Renderer* renderer = nullptr;
    int subsetIndex = 0;
    int xformType = 0;
};

class MeshRenderer : public Renderer, public MeshUser
{
    NUVRA_OBJECT_CLASS(MeshRenderer, Renderer)
public:
    MeshRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~MeshRenderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Deactivate(DeactivateOperation operation) override;
    void UpdateTransformInfo() override;
    void UpdateLocalAABB() override;
    void SetSubsetIndex(int index, int submesh) override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;
    int GetStaticBatchMeshID() const override;
    int GetMeshInternalID() const override;

    void SetSharedMesh(PPtr<Mesh> mesh);
    PPtr<Mesh> GetSharedMesh() const { return m_Mesh; }
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    // The mesh, or its scaled copy under a non-uniform scale.
    Mesh* GetMeshUsedForRendering();
    Mesh* GetScaledMesh() const { return m_ScaledMesh; }

    // Mesh messages.
    void OnDidModifyMesh() override;
    void OnDidModifyMeshBounds() override;
    void OnDidModifyMeshDelete() override;

    static void InitializeClass();
    // Draws queued entries of mesh renderers, as static batches, dynamic
    // batches or one by one (see MeshBatching.h for the cuts).
    static void RenderMultiple(const BatchInstanceData* entries, int count, const VertexChannelMap& channels);

private:
    void UpdateCachedMesh();
    void FreeScaledMesh();

    Mesh* m_CachedMesh = nullptr;
    // By reference: the copy may be destroyed from outside.
    PPtr<Mesh> m_ScaledMesh;
    Matrix4x4f m_ScaledMeshMatrix;
    bool m_CheckScaledMesh = true;
    bool m_ScaledMeshStale = false;
    PPtr<Mesh> m_Mesh;
};

class MeshFilter : public Component
{
    NUVRA_OBJECT_CLASS(MeshFilter, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    MeshFilter(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    PPtr<Mesh> GetSharedMesh() const { return m_Mesh; }
    void SetSharedMesh(PPtr<Mesh> mesh);
    // This filter's own copy of its mesh ("<name> Instance", made on the
    // first call), which it and its renderer then share.
    Mesh* GetInstantiatedMesh();
    // The same as SetSharedMesh.
    void SetInstantiatedMesh(Mesh* mesh) { SetSharedMesh(PPtr<Mesh>(mesh)); }
    void AssignMeshToRenderer();

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Mesh, "m_Mesh", 0x800);
    }

private:
    PPtr<Mesh> m_Mesh;
};

class GameObject;
// The world bounds of a GameObject from its active, visible renderer, else
// from its mesh filter's mesh; false (and a zero box) without either.
bool GetObjectWorldBounds(GameObject& gameObject, AABB& out);
// The same in the GameObject's own space: the renderer's local box carried by
// its world matrix back into the GameObject's space (statically batched and
// non-uniformly scaled renderers included), else the mesh filter's mesh
// bounds as they are.
bool GetObjectLocalBounds(GameObject& gameObject, AABB& out);

void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();
