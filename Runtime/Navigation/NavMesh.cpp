/*
 * Turns a stored blob of navigation data into a live mesh with a query object and an optional
 * height sampler, and answers scene queries through them. Create builds in that order after
 * Cleanup has dropped the previous set, and a hash of the blob lets a repeated awake skip the
 * work. The path, ray and edge queries first snap their start to the nearest polygon within
 * m_QueryExtents, a box sized from the first tile, while SamplePosition takes its box from the
 * caller. They share one query object with search state, so they must not overlap.
 */
#include "Runtime/Navigation/NavMesh.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshManager.h"

#include <cmath>
#include <map>
#include <new>

NUVRA_IMPLEMENT_OBJECT_CLASS(NavMesh)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NavMesh)

namespace
{
enum { kAssetQueryNodes = 2048 };

// Hands a vector to the query code as a float array, which relies on x, y and z lying next to each
// other.
const float* Ptr(const Vector3f& v) { return &v.x; }
Vector3f FromPtr(const float* p) { return Vector3f(p[0], p[1], p[2]); }
}

// The infinite position doubles as a marker: FindClosestEdge looks for it to learn that a
// successful search met no edge.
NavMeshHit NavMeshHit::None()
{
    NavMeshHit hit;
    hit.position = Vector3f(INFINITY, INFINITY, INFINITY);
    hit.normal = Vector3f::zero();
    hit.distance = INFINITY;
    hit.mask = 0;
    hit.hit = 0;
    return hit;
}

NavMesh::NavMesh(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode)
{
}

NavMesh::~NavMesh()
{
    Cleanup();
}

void NavMesh::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The scene's settings may have built this asset already while they
    // awoke; building it again from the same bytes would only take the mesh
    // away from the crowd that was just bound to it.
    if (m_NavMesh != nullptr && m_BuiltFrom == HashOfMeshData())
        return;
    Create();
}

uint64_t NavMesh::HashOfMeshData() const
{
    // The length goes into the seed and each byte is mixed in by xor and multiply, so the order of
    // the bytes counts as well as their values.
    uint64_t hash = 1469598103934665603ull ^ m_MeshData.size();
    for (uint8_t byte : m_MeshData)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

void NavMesh::Cleanup()
{
    // The crowd lets go of a mesh before it goes.
    if (NavMeshManager* manager = GetNavMeshManager())
        manager->UnloadIfCurrent(m_NavMesh);
    // The query was created on the mesh, so it goes before the mesh does.
    deleteNavMeshQuery(m_Query);
    deleteNavMesh(m_NavMesh);
    if (m_HeightQuery != nullptr)
    {
        // The sampler was constructed in place in navAlloc memory, so its destructor is called by
        // hand and the memory returned with navFree; a plain delete would use the wrong allocator.
        m_HeightQuery->~HeightMeshQuery();
        navFree(m_HeightQuery);
    }
    // Cleared so that a second Cleanup, from Create or the destructor, does not free the same
    // objects again.
    m_Query = nullptr;
    m_NavMesh = nullptr;
    m_HeightQuery = nullptr;
    m_BuiltFrom = 0;
}

void NavMesh::Create()
{
    Cleanup();
    if (m_MeshData.empty())
        return;
    m_NavMesh = newNavMesh();
    if (m_NavMesh == nullptr || NavStatusFailed(m_NavMesh->loadNavMeshSet(m_MeshData.data(), m_MeshData.size())))
    {
        ErrorStringObject("Creating NavMesh failed", GetInstanceID());
        Cleanup();
        return;
    }
    if (m_NavMesh->m_TilesInUse == 0)
    {
        Cleanup();
        return;
    }
    m_Query = newNavMeshQuery(m_NavMesh, kAssetQueryNodes);
    if (m_Query == nullptr)
    {
        ErrorStringObject("Creating NavMesh failed", GetInstanceID());
        Cleanup();
        return;
    }
    // Set once mesh and query both exist. After a failed build it stays 0 and the mesh null, so
    // the next awake tries again.
    m_BuiltFrom = HashOfMeshData();
    const dtMeshTile* first = m_NavMesh->tileAtIndex(0);
    // An empty first slot gives no agent size to search with, so the box becomes 1 in each
    // direction and no sampler is made.
    if (first->header == nullptr)
    {
        m_QueryExtents = Vector3f::one();
        return;
    }
    const NavTileHeader& header = *first->header;
    m_QueryExtents = Vector3f(header.walkableRadius, header.walkableHeight, header.walkableRadius);
    const bool needsSampler = (header.flags & kNavTileHeightMesh) != 0 || !m_Heightmaps.empty();
    if (!needsSampler)
        return;
    void* memory = navAlloc(sizeof(HeightMeshQuery));
    // Running out of memory here costs just the sampler; the mesh and query stay usable.
    if (memory == nullptr)
        return;
    m_HeightQuery = new (memory) HeightMeshQuery();
    // The sampler keeps a pointer to this asset's own list, which lives as long as the sampler
    // does. The offset is the climb height plus 5 percent, so a climb of 0.4 raises points by
    // 0.42.
    m_HeightQuery->Init(&m_Heightmaps, header.walkableClimb * 1.05f);
    m_Query->setHeightQuery(m_HeightQuery);
}

// Snaps both ends to the mesh, searches between them in one go and records the outcome in path.
// The target is looked up first, and a miss at either end returns before path is written.
int NavMesh::CalculatePath(NavMeshPathData& path, const Vector3f& source, const Vector3f& target,
    const dtQueryFilter& filter) const
{
    if (m_Query == nullptr)
        return 0;
    NavPolyRef targetRef = 0, sourceRef = 0;
    float targetPoint[3], sourcePoint[3];
    m_Query->findNearestPoly(Ptr(target), Ptr(m_QueryExtents), filter, &targetRef, targetPoint);
    if (targetRef == 0)
        return 0;
    m_Query->findNearestPoly(Ptr(source), Ptr(m_QueryExtents), filter, &sourceRef, sourcePoint);
    if (sourceRef == 0)
        return 0;
    // The caller's filter picks the end polygons, but the search runs on a copy whose costs are
    // replaced by the layer settings when those exist. The caller's filter itself is left as it
    // was.
    dtQueryFilter search = filter;
    if (const NavMeshLayers* layers = GetNavMeshLayers())
    {
        for (int i = 0; i < NavMeshLayers::kLayerCount; ++i)
            search.cost[i] = layers->GetLayerCost(static_cast<unsigned>(i));
    }
    int count = 0;
    NavStatus status = m_Query->beginPathSearch(sourceRef, targetRef, sourcePoint, targetPoint, search);
    if (!NavStatusFailed(status))
        status = m_Query->continuePathSearch(65535, nullptr);
    if (!NavStatusFailed(status))
        status = m_Query->endPathSearch(path.polygons, &count, kNavMeshPathMaxPolygons);
    else
    {
        // A failed search is still ended, with room for no polygons, so the query is not left in
        // the middle of it and count stays 0.
        int ignored = 0;
        m_Query->endPathSearch(path.polygons, &ignored, 0);
    }
    path.stamp = m_NavMesh->changeCounter();
    path.polygonCount = count;
    path.sourcePosition = FromPtr(sourcePoint);
    path.targetPosition = FromPtr(targetPoint);
    if (NavStatusFailed(status) || count == 0)
    {
        path.status = 2;
        return 0;
    }
    // A partial path stops short of the target's polygon. The recorded target is therefore moved
    // to the point of the last reached polygon nearest the wanted one, so that corners computed
    // later end on the path.
    if (NavStatusDetail(status, kNavPartialResult))
    {
        float moved[3];
        if (NavStatusFailed(m_Query->nearestPointOnPolyRef(path.polygons[count - 1], targetPoint, moved)))
        {
            path.status = 2;
            return 0;
        }
        path.targetPosition = FromPtr(moved);
        path.status = 1;
        return count;
    }
    path.status = 0;
    return count;
}

int NavMesh::CalculateCorners(Vector3f* corners, int capacity, const NavMeshPathData& path) const
{
    if (m_Query == nullptr || capacity <= 0 || path.polygonCount <= 0 || path.polygonCount > kNavMeshPathMaxPolygons)
        return 0;
    int count = 0;
    // The corners are written as plain floats, three to a vector. A status that carries any detail
    // bit besides success is treated as no result.
    const NavStatus status = m_Query->findCorners(Ptr(path.sourcePosition), Ptr(path.targetPosition), path.polygons,
        path.polygonCount, &corners[0].x, nullptr, nullptr, &count, capacity);
    return status == kNavSuccess ? count : 0;
}

// Returns true when the ray is blocked before the target and false when it gets through. False
// also covers a source off the mesh or a failed cast, and then hit keeps its infinite position.
bool NavMesh::Raycast(NavMeshHit& hit, const Vector3f& source, const Vector3f& target, const dtQueryFilter& filter) const
{
    hit = NavMeshHit::None();
    if (m_Query == nullptr)
        return false;
    NavPolyRef ref = 0;
    float nearest[3];
    m_Query->findNearestPoly(Ptr(source), Ptr(m_QueryExtents), filter, &ref, nearest);
    if (ref == 0)
        return false;
    float t = 0.0f, normal[3] = { 0.0f, 0.0f, 0.0f }, height = nearest[1];
    uint32_t mask = 0;
    if (NavStatusFailed(m_Query->castRay(ref, nearest, Ptr(target), filter, &t, normal, &mask, nullptr, &height)))
        return false;
    hit.mask = static_cast<int32_t>(mask);
    if (t < 1.0f)
    {
        hit.hit = 1;
        // t is the fraction of the way from the snapped start to the target: from x 0 to x 10, a t
        // of 0.4 puts the hit at x 4.
        hit.position = Vector3f((1.0f - t) * nearest[0] + t * target.x, (1.0f - t) * nearest[1] + t * target.y,
            (1.0f - t) * nearest[2] + t * target.z);
    }
    else
    {
        hit.hit = 0;
        hit.position = target;
    }
    // The straight line between the ends can run above or below the ground, so its height is
    // replaced by the one the cast reported.
    hit.position.y = height;
    // Measured from the caller's source, not from the snapped start, so it includes the snapping
    // distance.
    hit.distance = navVdist(Ptr(source), Ptr(hit.position));
    hit.normal = FromPtr(normal);
    return hit.hit != 0;
}

bool NavMesh::SamplePosition(NavMeshHit& hit, const Vector3f& position, const dtQueryFilter& filter, float maxDistance) const
{
    hit = NavMeshHit::None();
    if (m_Query == nullptr)
        return false;
    const float extents[3] = { maxDistance, maxDistance, maxDistance };
    NavPolyRef ref = 0;
    float nearest[3];
    m_Query->findNearestPoly(Ptr(position), extents, filter, &ref, nearest);
    if (ref == 0)
        return false;
    const float distance = navVdist(Ptr(position), nearest);
    // The search box reaches farther at its corners than maxDistance. With a limit of 1, a point
    // 0.8 away in both x and z lies inside the box but 1.13 away, and is refused.
    if (distance > maxDistance)
        return false;
    hit.position = FromPtr(nearest);
    hit.normal = Vector3f::zero();
    hit.distance = distance;
    hit.mask = static_cast<int32_t>(m_Query->polyFlagsOf(ref));
    hit.hit = 1;
    return true;
}

bool NavMesh::FindClosestEdge(NavMeshHit& hit, const Vector3f& position, const dtQueryFilter& filter) const
{
    hit = NavMeshHit::None();
    if (m_Query == nullptr)
        return false;
    NavPolyRef ref = 0;
    float nearest[3];
    m_Query->findNearestPoly(Ptr(position), Ptr(m_QueryExtents), filter, &ref, nearest);
    if (ref == 0)
        return false;
    // The edge search writes into a copy, so hit keeps its nothing-found form unless every step
    // succeeds.
    NavMeshHit found = hit;
    uint32_t mask = 0;
    if (NavStatusFailed(m_Query->findNearestEdge(ref, nearest, filter, &mask, &found.normal.x, &found.position.x)))
        return false;
    // Still infinite after a successful search means no edge was met.
    if (found.position.x == INFINITY)
        return false;
    found.mask = static_cast<int32_t>(mask);
    found.distance = navVdist(Ptr(position), Ptr(found.position));
    found.hit = 1;
    hit = found;
    return true;
}

void NavMesh::Triangulate(std::vector<int>& layers, std::vector<int>& indices, std::vector<Vector3f>& vertices) const
{
    indices.clear();
    vertices.clear();
    if (m_NavMesh == nullptr)
        return;
    for (int s = 0; s < m_NavMesh->m_SlotCount; ++s)
    {
        const dtMeshTile* tile = m_NavMesh->tileAtIndex(s);
        // Slots without a header hold no tile.
        if (tile->header == nullptr)
            continue;
        const NavPolyRef base = m_NavMesh->polyRefBaseOf(tile);
        for (int p = 0; p < tile->header->polyCount; ++p)
        {
            const NavPoly& poly = tile->polys[p];
            // Fewer than three vertices enclose no area, so there is nothing to triangulate.
            if (poly.vertCount < 3)
                continue;
            // Vertices are shared within one polygon but not between polygons, since each height
            // is sampled on the polygon at hand and neighbours may differ at a common corner.
            std::map<int, int> outputOf;
            int local[kNavMaxPolyVerts];
            for (int v = 0; v < poly.vertCount; ++v)
            {
                auto found = outputOf.find(poly.verts[v]);
                if (found != outputOf.end())
                {
                    local[v] = found->second;
                    continue;
                }
                Vector3f position = FromPtr(&tile->verts[poly.verts[v] * 3]);
                float height = position.y;
                // The polygon's reference is the tile's base with the polygon index in the low
                // bits. When no height can be sampled the baked vertex height stays.
                if (m_Query != nullptr && m_Query->polyHeightAt(base | static_cast<NavPolyRef>(p), Ptr(position), &height) == kNavSuccess)
                    position.y = height;
                local[v] = static_cast<int>(vertices.size());
                outputOf[poly.verts[v]] = local[v];
                vertices.push_back(position);
            }
            // Fans out from the first vertex: five vertices give (0,1,2), (0,2,3) and (0,3,4). One
            // layer is appended per triangle, so layers grows by one for every three indices.
            for (int i = 2; i < poly.vertCount; ++i)
            {
                indices.push_back(local[0]);
                indices.push_back(local[i - 1]);
                indices.push_back(local[i]);
                layers.push_back(static_cast<int>(poly.GetArea()));
            }
        }
    }
}
