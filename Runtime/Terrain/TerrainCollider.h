// The collider that puts a terrain into the physics scene: a height-field
// shape over its terrain data's heightmap, at the game object's position
// (the transform's rotation and scale play no part). The heightmap keeps a
// list of its colliders and re-creates them whenever its heights, size or
// material change.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Terrain/TerrainData.h"

#include <vector>

class TerrainCollider : public Collider
{
    NUVRA_OBJECT_CLASS(TerrainCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    TerrainCollider(MemoryLabel label, ObjectCreationMode mode);
    ~TerrainCollider() override;

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Align();
        transfer.Transfer(m_TerrainData, "m_TerrainData");
        transfer.Transfer(m_CreateTreeColliders, "m_CreateTreeColliders");
    }

    bool SupportsMaterial() const override { return false; }
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override {}
    void DestroyShape() override;
    void TransformChanged(int mask) override;
    void MoveShapeToTransform() override;

    TerrainData* GetTerrainData() const { return m_TerrainData.Dereference(); }
    // Another asset is stored and the shape made at once; the same one
    // changes nothing.
    void SetTerrainData(PPtr<TerrainData> data);
    bool GetCreateTreeColliders() const { return m_CreateTreeColliders; }
    void SetCreateTreeColliders(bool create) { m_CreateTreeColliders = create; }
    // The inverse of the terrain's size along x and z (0 without data), for
    // the texture coordinates of ray hits.
    Vector3f GetInverseSize() const;
    // Where the point lies over the terrain, 0 to 1 along x and z.
    Vector2f GetRaycastTexCoord(const Vector2f& uv, const Vector3f& point, uint32_t face,
        bool secondSet) const override;

    // One static capsule per tree whose prototype's prefab carries a
    // capsule collider (play mode only); made with the shape, gone with it.
    void CreateTreeColliders();
    const std::vector<NxShape*>& GetTreeShapes() const { return m_TreeShapes; }

private:
    void Unlink();
    void ReleaseTreeColliders();

    PPtr<TerrainData> m_TerrainData;
    bool m_CreateTreeColliders = true;
    Heightmap* m_LinkedHeightmap = nullptr;
    std::vector<NxShape*> m_TreeShapes;
};

void RecordClassCallbacks_TerrainCollider();
