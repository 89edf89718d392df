// The mesh collider: the shape of a mesh asset, as its triangles (static
// level geometry) or as its convex hull. Without scale the shape uses the
// mesh's own cooked collision mesh, shared by every collider of that mesh;
// under a scaled transform it cooks a private copy with the scale baked into
// the vertices and lets it go with its shape. A new mesh, convex flag,
// smoothing flag or scale re-cooks; a new body, layer or trigger state
// reuses the cooked mesh.
#pragma once

#include "Runtime/Physics/Collider.h"

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Utility/IntrusiveList.h"

// The stored name of the mesh reference; meshes belong to the rendering
// side, which this module reaches through its services.
struct MeshColliderMeshAsset
{
    static const char* GetClassStringStatic() { return "Mesh"; }
};

class MeshCollider : public Collider
{
    NUVRA_OBJECT_CLASS(MeshCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    MeshCollider(MemoryLabel label, ObjectCreationMode mode);
    ~MeshCollider() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Picks up the mesh of the GameObject's mesh filter when none is set.
    void Reset() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Transfer(m_SmoothSphereCollisions, "m_SmoothSphereCollisions");
        transfer.Transfer(m_Convex, "m_Convex");
        transfer.Align();
        transfer.Transfer(m_Mesh, "m_Mesh");
    }

    // The mesh asset (the rendering side's Mesh), null when none is set or
    // it is gone.
    Object* GetSharedMesh() const;
    int GetSharedMeshInstanceID() const { return m_Mesh.GetInstanceID(); }
    void SetSharedMesh(int meshInstanceID);
    bool GetConvex() const { return m_Convex; }
    void SetConvex(bool convex);
    bool GetSmoothSphereCollisions() const { return m_SmoothSphereCollisions; }
    void SetSmoothSphereCollisions(bool smooth);
    // True while the shape uses the mesh's shared cooked mesh.
    bool SharesMeshData() const { return m_SharesMeshData; }
    int GetBuiltFromMeshInstanceID() const { return m_BuiltFromMesh; }
    // Whether the collider is in its mesh's list of colliders.
    bool IsMeshUser() const { return m_MeshUserNode.IsLinked(); }

    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override { Create(nullptr); }
    void DestroyShape() override;
    void RecreateShape() override;
    void TransformChanged(int mask) override;
    // Interpolated over the mesh's own triangle face (of every submesh in
    // order); (0, 0) for a convex collider, whose faces are the hull's.
    Vector2f GetRaycastTexCoord(const Vector2f& uv, const Vector3f& point, uint32_t face,
        bool secondSet) const override;

private:
    void CreateShapeFromKitMesh(void* kitMesh, Rigidbody* ignoreRigidbody);
    void ReleasePrivateMesh();

    bool m_SmoothSphereCollisions;
    bool m_Convex;
    bool m_SharesMeshData;
    PPtr<MeshColliderMeshAsset> m_Mesh;
    int m_BuiltFromMesh;
    // The private cooked mesh this collider holds (null when shared).
    void* m_PrivateMesh;
    // Membership in the list of colliders of the mesh the shape came from.
    IntrusiveListNode<Object> m_MeshUserNode;
};
