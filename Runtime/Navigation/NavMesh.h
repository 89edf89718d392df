// The NavMesh asset: a scene's baked navigation data (the set blob in
// m_MeshData, terrains for heights in m_Heightmaps). Awakening it builds the
// run-time mesh, its own query object and, when the tiles carry a height
// mesh or terrains are named, its height sampler; it then answers the
// scene-level queries (paths, corners, rays, sampling, edges, triangles).
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Navigation/Core/NavMeshTypes.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"
#include "Runtime/Navigation/HeightMeshQuery.h"

#include <cstdint>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

// A query's answer in the layout scripts read.
struct NavMeshHit
{
    Vector3f position;
    Vector3f normal;
    float distance;
    int32_t mask;
    int32_t hit;

    // The nothing-found form.
    static NavMeshHit None();
};
static_assert(sizeof(NavMeshHit) == 36);

enum { kNavMeshPathMaxPolygons = 256 };

struct NavMeshPathData
{
    uint32_t stamp = 0;
    int32_t status = 2;  // 0 complete, 1 partial, 2 invalid
    NavPolyRef polygons[kNavMeshPathMaxPolygons] = {};
    int32_t polygonCount = 0;
    Vector3f sourcePosition = Vector3f::zero();
    Vector3f targetPosition = Vector3f::zero();
};

class NavMesh : public NamedObject
{
    NUVRA_OBJECT_CLASS(NavMesh, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    NavMesh(MemoryLabel label, ObjectCreationMode mode);
    ~NavMesh() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    // Builds the run-time objects from the stored fields, dropping earlier
    // ones first. A blob that does not load logs "Creating NavMesh failed";
    // an empty one or a set without tiles leaves the asset without a mesh.
    void Create();
    void Cleanup();

    // Number of polygons written, 0 when no path (the record untouched when
    // an end lies off the mesh).
    int CalculatePath(NavMeshPathData& path, const Vector3f& source, const Vector3f& target, const dtQueryFilter& filter) const;
    // Corner count; 0 unless the corner search is a plain success.
    int CalculateCorners(Vector3f* corners, int capacity, const NavMeshPathData& path) const;
    bool Raycast(NavMeshHit& hit, const Vector3f& source, const Vector3f& target, const dtQueryFilter& filter) const;
    bool SamplePosition(NavMeshHit& hit, const Vector3f& position, const dtQueryFilter& filter, float maxDistance) const;
    bool FindClosestEdge(NavMeshHit& hit, const Vector3f& position, const dtQueryFilter& filter) const;
    // Layers are appended to; indices and vertices are emptied first.
    void Triangulate(std::vector<int>& layers, std::vector<int>& indices, std::vector<Vector3f>& vertices) const;

    void SetMeshData(const std::vector<uint8_t>& data) { m_MeshData = data; }
    const std::vector<uint8_t>& GetMeshData() const { return m_MeshData; }
    std::vector<HeightmapData>& GetHeightmaps() { return m_Heightmaps; }
    dtNavMesh* GetInternalNavMesh() const { return m_NavMesh; }
    dtNavMeshQuery* GetInternalQuery() const { return m_Query; }
    const HeightMeshQuery* GetHeightMeshQuery() const { return m_HeightQuery; }
    // Main thread: the sampler's terrain pointers, refreshed for this frame's jobs.
    void ResolveHeightTerrains()
    {
        if (m_HeightQuery != nullptr)
            m_HeightQuery->ResolveTerrains();
    }
    const Vector3f& GetQueryExtents() const { return m_QueryExtents; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_MeshData, "m_MeshData");
        transfer.Align();
        transfer.Transfer(m_Heightmaps, "m_Heightmaps");
    }

private:
    uint64_t HashOfMeshData() const;

    // The bytes the run-time mesh was last built from (0 before any build).
    uint64_t m_BuiltFrom = 0;
    Vector3f m_QueryExtents = Vector3f::zero();
    std::vector<uint8_t> m_MeshData;
    std::vector<HeightmapData> m_Heightmaps;
    dtNavMesh* m_NavMesh = nullptr;
    // Mutable search state; the asset's queries run on the main thread.
    dtNavMeshQuery* m_Query = nullptr;
    HeightMeshQuery* m_HeightQuery = nullptr;
};

void RecordClassCallbacks_NavMesh();
