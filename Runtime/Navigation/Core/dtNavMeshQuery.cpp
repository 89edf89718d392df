// Node pools, nearest-polygon and height questions, the incremental path
// search and the corner funnel of dtNavMeshQuery.
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"

#include <cmath>
#include <cstring>
#include <new>

namespace
{
// Scales the straight-line estimate to just under the distance itself, so that rounding in the
// length sums does not push it above the real remaining length.
const float kHeuristicScale = 0.999f;
// A squared distance: its root is about 0.00006 units, so points closer than that count as the
// same corner.
const float kCornerEqualSq = 3.7252903e-09f;

// Mixes the whole reference into the low bits, because the pool masks the result down to a bucket
// number. Without it, references that differ just in their tile or salt bits would share a bucket.
uint32_t HashRef(NavPolyRef r)
{
    uint32_t h = r;
    h += ~(h << 15);
    h ^= (h >> 10);
    h += (h << 3);
    h ^= (h >> 6);
    h += ~(h << 11);
    h ^= (h >> 16);
    return h;
}

// Twice the signed area of the triangle on the XZ plane; height is ignored. With a at the origin,
// b at z = 1 and c at x = 1 the result is +1, and swapping b and c gives -1. findCorners relies on
// this sign to tell which side of a funnel edge a point lies on.
float TriArea2D(const float* a, const float* b, const float* c)
{
    const float abx = b[0] - a[0];
    const float abz = b[2] - a[2];
    const float acx = c[0] - a[0];
    const float acz = c[2] - a[2];
    return acx * abz - abx * acz;
}

bool CornerEqual(const float* a, const float* b)
{
    return navVdistSq(a, b) < kCornerEqualSq;
}

// Copies the polygon's corners into one packed array in polygon order and returns how many there
// are. The caller must provide room for kNavMaxPolyVerts * 3 floats.
int GatherPolyVerts(const dtMeshTile* tile, const NavPoly* poly, float* verts)
{
    const int nv = poly->vertCount;
    for (int i = 0; i < nv; ++i)
        navVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    return nv;
}
}

// hashSize must be a power of two, because the lookups mask with hashSize - 1 instead of dividing.
// On failure some arrays may already be allocated, so the caller has to call destroy, as makePool
// does.
bool NavNodePool::init(int maxNodes, int hashSize)
{
    m_MaxNodes = maxNodes;
    m_HashSize = hashSize;
    m_Nodes = static_cast<NavNode*>(navAlloc(sizeof(NavNode) * static_cast<size_t>(maxNodes)));
    m_Next = static_cast<uint16_t*>(navAlloc(sizeof(uint16_t) * static_cast<size_t>(maxNodes)));
    m_First = static_cast<uint16_t*>(navAlloc(sizeof(uint16_t) * static_cast<size_t>(hashSize)));
    if (m_Nodes == nullptr || m_Next == nullptr || m_First == nullptr)
        return false;
    std::memset(m_Nodes, 0, sizeof(NavNode) * static_cast<size_t>(maxNodes));
    // Bytes of 0xff make every uint16 entry 0xffff, the end-of-chain mark. No node may therefore
    // have index 65535, which the 65535 node limit in newNavMeshQuery ensures.
    std::memset(m_Next, 0xff, sizeof(uint16_t) * static_cast<size_t>(maxNodes));
    std::memset(m_First, 0xff, sizeof(uint16_t) * static_cast<size_t>(hashSize));
    m_NodeCount = 0;
    return true;
}

// Releases the arrays but not the pool object itself, which its owner frees afterwards.
void NavNodePool::destroy()
{
    navFree(m_Nodes);
    navFree(m_Next);
    navFree(m_First);
    m_Nodes = nullptr;
    m_Next = nullptr;
    m_First = nullptr;
}

// Clearing the bucket heads is enough: old nodes and chain entries can no longer be reached and
// are rewritten when acquireNode hands them out again. Node pointers kept from before the reset
// will then refer to other polygons.
void NavNodePool::reset()
{
    std::memset(m_First, 0xff, sizeof(uint16_t) * static_cast<size_t>(m_HashSize));
    m_NodeCount = 0;
}

// Finds a node without adding one, so null means that the reference has not been given a node
// since the last reset.
NavNode* NavNodePool::lookupNode(NavPolyRef ref) const
{
    uint16_t i = m_First[HashRef(ref) & static_cast<uint32_t>(m_HashSize - 1)];
    while (i != 0xffff)
    {
        if (m_Nodes[i].ref == ref)
            return &m_Nodes[i];
        i = m_Next[i];
    }
    return nullptr;
}

// Returns the existing node or adds a new one. A new node has links 0, neither open nor closed,
// which is how expandNeighbour recognises a first visit; its position is left for the caller to
// set.
NavNode* NavNodePool::acquireNode(NavPolyRef ref)
{
    const uint32_t bucket = HashRef(ref) & static_cast<uint32_t>(m_HashSize - 1);
    uint16_t i = m_First[bucket];
    while (i != 0xffff)
    {
        if (m_Nodes[i].ref == ref)
            return &m_Nodes[i];
        i = m_Next[i];
    }
    // Nodes are not recycled during a search. Once the pool is full, references already in it are
    // still found, but new ones give null.
    if (m_NodeCount >= m_MaxNodes)
        return nullptr;
    i = static_cast<uint16_t>(m_NodeCount++);
    NavNode& node = m_Nodes[i];
    node.cost = 0.0f;
    node.total = 0.0f;
    node.links = 0;
    node.ref = ref;
    // The new node goes to the front of its chain, so its next entry must take the old head before
    // the head is replaced.
    m_Next[i] = m_First[bucket];
    m_First[bucket] = i;
    return &node;
}

bool NavNodeQueue::init(int capacity)
{
    m_Capacity = capacity;
    m_Size = 0;
    m_Heap = static_cast<NavNode**>(navAlloc(sizeof(NavNode*) * static_cast<size_t>(capacity + 1)));
    return m_Heap != nullptr;
}

void NavNodeQueue::destroy()
{
    navFree(m_Heap);
    m_Heap = nullptr;
}

// There is no capacity check. The path search stays within bounds because a node is inserted just
// when it is not open, so it occupies one heap slot at most and the heap is as large as the pool.
void NavNodeQueue::insert(NavNode* node)
{
    ++m_Size;
    siftUp(m_Size - 1, node);
}

// The heap must not be empty. The last entry is taken out of its slot and placed again from the
// root, which also works for a single entry: the size becomes 0 and the loop ends at once.
NavNode* NavNodeQueue::removeBest()
{
    NavNode* best = m_Heap[0];
    --m_Size;
    siftDown(0, m_Heap[m_Size]);
    return best;
}

// Moves larger parents down into the gap and writes the node once at the end, instead of swapping
// at each level. A parent with an equal total stays above.
void NavNodeQueue::siftUp(int i, NavNode* node)
{
    while (i > 0)
    {
        const int parent = (i - 1) / 2;
        if (!(m_Heap[parent]->total > node->total))
            break;
        m_Heap[i] = m_Heap[parent];
        i = parent;
    }
    m_Heap[i] = node;
}

// Moves the gap down to a leaf along the smaller children without comparing them with the node,
// then lets siftUp raise the node to its place. The final siftUp is what restores the heap order.
void NavNodeQueue::siftDown(int i, NavNode* node)
{
    int child = i * 2 + 1;
    while (child < m_Size)
    {
        // The second child may not exist, so its index is checked before its total is read.
        if (child + 1 < m_Size && m_Heap[child + 1]->total < m_Heap[child]->total)
            ++child;
        m_Heap[i] = m_Heap[child];
        i = child;
        child = i * 2 + 1;
    }
    siftUp(i, node);
}

// Call this after lowering a queued node's total. It moves the node upwards and not downwards, so
// a raised total would break the heap order. The node is found by a linear scan, and nothing
// happens if it is not queued.
void NavNodeQueue::modify(NavNode* node)
{
    for (int i = 0; i < m_Size; ++i)
    {
        if (m_Heap[i] == node)
        {
            siftUp(i, node);
            return;
        }
    }
}

// With maxNodes 0 the query gets no node pool or open list: it can still answer point and height
// questions, but beginPathSearch fails. Other values must lie between 4 and 65535, since node
// indices are 16 bits wide.
dtNavMeshQuery* newNavMeshQuery(const dtNavMesh* mesh, int maxNodes)
{
    if (maxNodes != 0 && (maxNodes < 4 || maxNodes > 65535))
        return nullptr;
    void* memory = navAlloc(sizeof(dtNavMeshQuery));
    if (memory == nullptr)
        return nullptr;
    // The zero fill matters twice: deleteNavMeshQuery tells from null members which parts were
    // built, and a search status of 0 means that no search exists.
    std::memset(memory, 0, sizeof(dtNavMeshQuery));
    dtNavMeshQuery* query = static_cast<dtNavMeshQuery*>(memory);
    if (NavStatusFailed(query->initQuery(mesh, maxNodes)))
    {
        deleteNavMeshQuery(query);
        return nullptr;
    }
    return query;
}

// Also cleans up a query whose initQuery stopped halfway, which is why each part is tested on its
// own. Each part frees its arrays first, then its own block.
void deleteNavMeshQuery(dtNavMeshQuery* query)
{
    if (query == nullptr)
        return;
    if (query->m_SmallPool != nullptr)
    {
        query->m_SmallPool->destroy();
        navFree(query->m_SmallPool);
    }
    if (query->m_NodePool != nullptr)
    {
        query->m_NodePool->destroy();
        navFree(query->m_NodePool);
    }
    if (query->m_OpenList != nullptr)
    {
        query->m_OpenList->destroy();
        navFree(query->m_OpenList);
    }
    navFree(query);
}

// On failure the parts built so far stay in the members, and newNavMeshQuery disposes of them
// through deleteNavMeshQuery.
NavStatus dtNavMeshQuery::initQuery(const dtNavMesh* mesh, int maxNodes)
{
    m_Mesh = mesh;
    // Gives back either a fully built pool or null, so the pool members do not hold a
    // half-initialised pool.
    auto makePool = [](int nodes, int hash) -> NavNodePool* {
        void* memory = navAlloc(sizeof(NavNodePool));
        if (memory == nullptr)
            return nullptr;
        NavNodePool* pool = new (memory) NavNodePool();
        if (!pool->init(nodes, hash))
        {
            pool->destroy();
            navFree(pool);
            return nullptr;
        }
        return pool;
    };
    m_SmallPool = makePool(64, 32);
    if (m_SmallPool == nullptr)
        return kNavFailure | kNavOutOfMemory;
    if (maxNodes != 0)
    {
        // Picks the smallest power of two that is at least maxNodes / 4, about four nodes per
        // bucket when full. For example, 2048 nodes give 512 buckets, and 100 nodes give 32.
        int hash = 1;
        while (hash < maxNodes / 4)
            hash <<= 1;
        m_NodePool = makePool(maxNodes, hash);
        if (m_NodePool == nullptr)
            return kNavFailure | kNavOutOfMemory;
        void* memory = navAlloc(sizeof(NavNodeQueue));
        if (memory == nullptr)
            return kNavFailure | kNavOutOfMemory;
        // The member is set before init runs, so that a failed init still leaves the object where
        // deleteNavMeshQuery can free it.
        m_OpenList = new (memory) NavNodeQueue();
        if (!m_OpenList->init(maxNodes))
            return kNavFailure | kNavOutOfMemory;
    }
    return kNavSuccess;
}

// One shared bit between the two masks is enough to pass.
bool dtNavMeshQuery::walkable(const NavPoly* poly, const dtQueryFilter& filter) const
{
    return (poly->layerMask & filter.walkableMask) != 0;
}

namespace
{
// Collects the closest accepted polygon for findNearestPoly. onPolys may be called many times, in
// batches, so the best result so far lives in the members and carries over from batch to batch.
class NearestPolyQuery : public dtQueryCallback
{
public:
    const dtNavMeshQuery* query;
    const dtQueryFilter* filter;
    NavPolyRef nearestRef = 0;
    float nearestDistanceSq = kNavFloatMax;
    float center[3];
    float nearestPoint[3] = { 0.0f, 0.0f, 0.0f };

    void onPolys(const dtMeshTile*, const NavPolyRef* refs, const NavPoly* const* polys, int count) override
    {
        for (int i = 0; i < count; ++i)
        {
            if ((polys[i]->layerMask & filter->walkableMask) == 0)
                continue;
            float point[3];
            query->nearestPointOnPolyRef(refs[i], center, point);
            const float d = navVdistSq(center, point);
            // The strict comparison keeps the polygon seen first when two are equally close.
            if (d < nearestDistanceSq)
            {
                nearestDistanceSq = d;
                nearestRef = refs[i];
                navVcopy(nearestPoint, point);
            }
        }
    }
};
}

// Extents choose which polygons are considered; the resulting point is not clamped to the box.
// When nothing passes the filter the reference is 0 and the point is the origin, while the status
// is still that of the box query, so callers must test the reference.
NavStatus dtNavMeshQuery::findNearestPoly(const float* center, const float* extents, const dtQueryFilter& filter,
    NavPolyRef* nearestRef, float* nearestPoint) const
{
    NearestPolyQuery query;
    query.query = this;
    query.filter = &filter;
    navVcopy(query.center, center);
    const NavStatus status = m_Mesh->collectPolysInBox(center, extents, query);
    if (nearestRef != nullptr)
        *nearestRef = query.nearestRef;
    if (nearestPoint != nullptr)
        navVcopy(nearestPoint, query.nearestPoint);
    return status;
}

// An off-mesh connection answers with its nearer end point, not with a point along its line; at
// equal distance the second end wins. Failure for a reference without a tile polygon is what sends
// expandNeighbour to its dynamic connection case.
NavStatus dtNavMeshQuery::nearestPointOnPolyRef(NavPolyRef ref, const float* pos, float* out) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    if (poly->GetType() == kNavPolyTypeOffMesh)
    {
        const float* v0 = &tile->verts[poly->verts[0] * 3];
        const float* v1 = &tile->verts[poly->verts[1] * 3];
        navVcopy(out, navVdistSq(pos, v0) < navVdistSq(pos, v1) ? v0 : v1);
        return kNavSuccess;
    }
    nearestPointOnGroundPoly(tile, poly, ref, pos, out);
    return kNavSuccess;
}

// Works in two stages: first the position on the XZ plane, then the height. The height comes from
// polyHeightAt, or from the polygon's own triangles if the tile has the height mesh flag; if
// neither succeeds, the height from the first stage stays.
void dtNavMeshQuery::nearestPointOnGroundPoly(const dtMeshTile* tile, const NavPoly* poly, NavPolyRef ref,
    const float* pos, float* out) const
{
    float verts[kNavMaxPolyVerts * 3];
    float distances[kNavMaxPolyVerts];
    float params[kNavMaxPolyVerts];
    const int nv = GatherPolyVerts(tile, poly, verts);
    // A true result means that pos lies inside the polygon on the XZ plane and can be kept.
    // Otherwise the arrays hold, for each edge, the distance and the fraction along it of the
    // closest point.
    if (polyEdgeDistancesXZ(pos, verts, nv, distances, params))
        navVcopy(out, pos);
    else
    {
        float best = distances[0];
        int edge = 0;
        for (int i = 1; i < nv; ++i)
        {
            if (distances[i] < best)
            {
                best = distances[i];
                edge = i;
            }
        }
        // The modulo closes the outline: in a polygon of five vertices, edge 4 runs from vertex 4
        // back to vertex 0.
        navVlerp(out, &verts[edge * 3], &verts[((edge + 1) % nv) * 3], params[edge]);
    }
    float height = out[1];
    // Compared with plain success, so a status carrying extra detail bits does not count here and
    // the next source is tried.
    if (polyHeightAt(ref, out, &height) == kNavSuccess)
        out[1] = height;
    else if ((tile->header->flags & kNavTileHeightMesh) != 0 && fanHeightAt(tile, poly, out, &height) == kNavSuccess)
        out[1] = height;
}

// Despite its name, it returns pos unchanged, height included, when pos is inside the polygon.
// Outside, it gives the closest edge point with the height interpolated between that edge's
// vertices, without looking up the surface height.
NavStatus dtNavMeshQuery::nearestPointOnPolyBorder(NavPolyRef ref, const float* pos, float* out) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    float verts[kNavMaxPolyVerts * 3];
    float distances[kNavMaxPolyVerts];
    float params[kNavMaxPolyVerts];
    const int nv = GatherPolyVerts(tile, poly, verts);
    if (polyEdgeDistancesXZ(pos, verts, nv, distances, params))
    {
        navVcopy(out, pos);
        return kNavSuccess;
    }
    float best = distances[0];
    int edge = 0;
    for (int i = 1; i < nv; ++i)
    {
        if (distances[i] < best)
        {
            best = distances[i];
            edge = i;
        }
    }
    navVlerp(out, &verts[edge * 3], &verts[((edge + 1) % nv) * 3], params[edge]);
    return kNavSuccess;
}

NavStatus dtNavMeshQuery::polyHeightAt(NavPolyRef ref, const float* pos, float* height) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    return polyHeightInTile(tile, poly, pos, height);
}

// Tries the sources in a fixed order: the connection's own line for off-mesh polygons, then the
// installed height query, then the detail triangles. With a height query installed, the detail
// triangles are not consulted, even if it fails.
NavStatus dtNavMeshQuery::polyHeightInTile(const dtMeshTile* tile, const NavPoly* poly, const float* pos,
    float* height) const
{
    if (poly->GetType() == kNavPolyTypeOffMesh)
    {
        const float* v0 = &tile->verts[poly->verts[0] * 3];
        const float* v1 = &tile->verts[poly->verts[1] * 3];
        const float a = navVdist(pos, v0);
        const float b = navVdist(pos, v1);
        if (height != nullptr)
            *height = a + b > 0.0f ? v0[1] + (v1[1] - v0[1]) * a / (a + b) : v0[1];
        return kNavSuccess;
    }
    if (m_HeightQuery != nullptr)
    {
        // Starts from the height of pos, which is what the caller receives if the sampler leaves
        // the value alone. The output is written even when the returned status is a failure.
        float sampled = pos[1];
        const NavStatus status = m_HeightQuery->sampleHeight(tile, poly, pos, &sampled);
        if (height != nullptr)
            *height = sampled;
        return status;
    }
    return detailHeightAt(tile, poly, pos, height);
}

NavStatus dtNavMeshQuery::detailHeightAt(const dtMeshTile* tile, const NavPoly* poly, const float* pos,
    float* height) const
{
    // Tiles with the height mesh flag are refused here, which lets nearestPointOnGroundPoly go on
    // to fanHeightAt.
    if ((tile->header->flags & kNavTileHeightMesh) != 0)
        return kNavFailure;
    // Detail entries are found by the polygon's position in the tile, so poly must point into this
    // tile's own array. Polygons past the last detail entry have no detail triangles.
    const int index = static_cast<int>(poly - tile->polys);
    if (index >= tile->header->detailMeshCount)
        return kNavFailure | kNavInvalidParam;
    const NavPolyDetail& detail = tile->detailMeshes[index];
    if (detail.triCount == 0)
        return kNavFailure | kNavInvalidParam;
    for (int t = 0; t < detail.triCount; ++t)
    {
        const uint16_t* tri = &tile->detailTris[(detail.triBase + t) * 4];
        const float* v[3];
        // Triangle indices below the vertex count mean the polygon's own corners; higher ones
        // count on into the detail vertices. In a polygon with 5 vertices, index 3 is its corner
        // 3, and index 7 is detail vertex vertBase + 2.
        for (int k = 0; k < 3; ++k)
            v[k] = tri[k] < poly->vertCount ? &tile->verts[poly->verts[tri[k]] * 3]
                                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly->vertCount) * 3];
        float h = 0.0f;
        if (heightOnTriangle(pos, v[0], v[1], v[2], h))
        {
            // A null height is allowed and turns the call into a plain test of whether a triangle
            // covers the position.
            if (height != nullptr)
                *height = h;
            return kNavSuccess;
        }
    }
    return kNavFailure | kNavInvalidParam;
}

// Splits the polygon into triangles that share vertex 0: five vertices give 0-1-2, 0-2-3 and
// 0-3-4. Unlike detailHeightAt it rejects a null height, and it fails when no triangle covers the
// position.
NavStatus dtNavMeshQuery::fanHeightAt(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const
{
    if (height == nullptr)
        return kNavFailure | kNavInvalidParam;
    const float* v0 = &tile->verts[poly->verts[0] * 3];
    for (int i = 2; i < poly->vertCount; ++i)
    {
        float h = 0.0f;
        if (heightOnTriangle(pos, v0, &tile->verts[poly->verts[i - 1] * 3], &tile->verts[poly->verts[i] * 3], h))
        {
            *height = h;
            return kNavSuccess;
        }
    }
    return kNavFailure;
}

bool dtNavMeshQuery::passesFilter(NavPolyRef ref, const dtQueryFilter& filter) const
{
    // A dynamic connection needs a walkable layer and also at least one link; with firstLink at -1
    // it leads nowhere.
    if (const NavDynamicConnection* connection = m_Mesh->dynamicConnectionFromRef(ref))
        return (NavLayerBit(connection->layer) & filter.walkableMask) != 0 && connection->firstLink != -1;
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
        return false;
    return walkable(poly, filter);
}

// Returns a cost per unit of length, which expandNeighbour multiplies by a distance. An override
// on a connection replaces the area or layer cost, and exactly -1 means that no override is set. A
// reference that cannot be resolved gets the largest float, which makes it the worst choice.
float dtNavMeshQuery::stepCostOf(NavPolyRef ref, const dtQueryFilter& filter) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (!NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
    {
        if (poly->GetType() == kNavPolyTypeOffMesh)
        {
            const NavOffMeshConnection* connection = nullptr;
            if (m_Mesh->offMeshConnectionFromRef(ref, &connection, nullptr) && connection->costOverride != -1.0f)
                return connection->costOverride;
        }
        return filter.cost[poly->GetArea()];
    }
    if (const NavDynamicConnection* connection = m_Mesh->dynamicConnectionFromRef(ref))
    {
        if (connection->costOverride != -1.0f)
            return connection->costOverride;
        // The layer is checked before it indexes the cost table; one out of range is priced like
        // an unknown reference.
        return connection->layer < kNavMaxLayers ? filter.cost[connection->layer] : kNavFloatMax;
    }
    return kNavFloatMax;
}

// Resolves both references and passes them to portalEdge. A reference with a tile but no polygon
// is taken as a dynamic connection and reported as off-mesh. The kinds tell findCorners how to
// flag the corner.
NavStatus dtNavMeshQuery::portalBetween(NavPolyRef from, NavPolyRef to, float* left, float* right,
    unsigned char& fromKind, unsigned char& toKind) const
{
    const dtMeshTile* fromTile = nullptr;
    const NavPoly* fromPoly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(from, &fromTile, &fromPoly)))
    {
        // The null polygon is the signal that makes portalEdge use the dynamic links; the tile is
        // still needed to reach them.
        fromPoly = nullptr;
        fromTile = m_Mesh->tileFromRef(from);
        if (fromTile == nullptr)
            return kNavFailure | kNavInvalidParam;
        fromKind = kNavPolyTypeOffMesh;
    }
    else
        fromKind = static_cast<unsigned char>(fromPoly->GetType());
    const dtMeshTile* toTile = nullptr;
    const NavPoly* toPoly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(to, &toTile, &toPoly)))
    {
        toPoly = nullptr;
        toTile = m_Mesh->tileFromRef(to);
        if (toTile == nullptr)
            return kNavFailure | kNavInvalidParam;
        toKind = kNavPolyTypeOffMesh;
    }
    else
        toKind = static_cast<unsigned char>(toPoly->GetType());
    return portalEdge(from, fromPoly, fromTile, to, toPoly, toTile, left, right);
}

// Finds the opening to cross when going from one polygon to the next. Between ground polygons it
// is an edge or part of one; at any kind of connection both sides are the same point. It fails
// when from has no link to the other polygon.
NavStatus dtNavMeshQuery::portalEdge(NavPolyRef from, const NavPoly* fromPoly, const dtMeshTile* fromTile,
    NavPolyRef to, const NavPoly* toPoly, const dtMeshTile* toTile, float* left, float* right) const
{
    if (fromPoly != nullptr && toPoly != nullptr)
    {
        const NavLink* link = nullptr;
        for (uint32_t i = fromPoly->firstLink; i != kNavNullLink; i = fromTile->links[i].next)
        {
            if (fromTile->links[i].ref == to)
            {
                link = &fromTile->links[i];
                break;
            }
        }
        if (link == nullptr)
            return kNavFailure | kNavInvalidParam;
        if (fromPoly->GetType() == kNavPolyTypeOffMesh)
        {
            // The link's edge number says which end of the connection it belongs to; values other
            // than 0 and 1 use end 0.
            const int v = link->edge < 2 ? link->edge : 0;
            navVcopy(left, &fromTile->verts[fromPoly->verts[v] * 3]);
            navVcopy(right, left);
            return kNavSuccess;
        }
        if (toPoly->GetType() == kNavPolyTypeOffMesh)
        {
            // On the way into a connection, the end point is recorded on the connection's own link
            // back to from, so that link has to exist as well.
            for (uint32_t i = toPoly->firstLink; i != kNavNullLink; i = toTile->links[i].next)
            {
                if (toTile->links[i].ref == from)
                {
                    const int v = toTile->links[i].edge < 2 ? toTile->links[i].edge : 0;
                    navVcopy(left, &toTile->verts[toPoly->verts[v] * 3]);
                    navVcopy(right, left);
                    return kNavSuccess;
                }
            }
            return kNavFailure | kNavInvalidParam;
        }
        const int nv = fromPoly->vertCount;
        const int edge = link->edge < nv ? link->edge : 0;
        const float* v0 = &fromTile->verts[fromPoly->verts[edge] * 3];
        const float* v1 = &fromTile->verts[fromPoly->verts[(edge + 1) % nv] * 3];
        navVcopy(left, v0);
        navVcopy(right, v1);
        // A link across a tile border may cover just part of the edge, stored as two bytes. For
        // example, bmin 51 and bmax 204 leave the stretch from 0.2 to 0.8 of the edge. Full-width
        // and inner links keep the exact vertices.
        if (link->side != kNavSideNone && !(link->bmin == 0 && link->bmax == 255))
        {
            const float s = 1.0f / 255.0f;
            float tmin = link->bmin * s;
            float tmax = link->bmax * s;
            if (tmin < 0.0f)
                tmin = 0.0f;
            if (tmax > 1.0f)
                tmax = 1.0f;
            navVlerp(left, v0, v1, tmin);
            navVlerp(right, v0, v1, tmax);
        }
        return kNavSuccess;
    }
    const dtMeshTile* tile = fromTile;
    const NavLink* found = nullptr;
    for (const NavLink* link = m_Mesh->firstDynamicLink(tile, from); link != nullptr; link = m_Mesh->nextDynamicLink(tile, link))
    {
        if (link->ref == to)
        {
            found = link;
            break;
        }
    }
    if (found == nullptr)
        return kNavFailure;
    // Either side of the step may be the connection, so from is tried first and then to.
    const NavDynamicConnection* connection = m_Mesh->dynamicConnectionFromRef(from);
    if (connection == nullptr)
        connection = m_Mesh->dynamicConnectionFromRef(to);
    if (connection == nullptr)
        return kNavFailure;
    // Edge 0 stands for the connection's first point, any other value for its second.
    const float* point = found->edge == 0 ? &connection->pos[0] : &connection->pos[3];
    navVcopy(left, point);
    navVcopy(right, point);
    return kNavSuccess;
}

// Leaves status 0, which the end functions treat as no search. The node pool keeps its contents
// until the next beginPathSearch.
void dtNavMeshQuery::clearSearch()
{
    std::memset(&m_Search, 0, sizeof(m_Search));
}

// Prepares a search that continuePathSearch advances in slices and endPathSearch or
// endPathSearchNear turns into a path. The positions are copied, but the filter is kept by
// address, so it must stay alive and unchanged until the search ends.
NavStatus dtNavMeshQuery::beginPathSearch(NavPolyRef startRef, NavPolyRef endRef, const float* startPos,
    const float* endPos, const dtQueryFilter& filter)
{
    clearSearch();
    // Set before the checks, so that each early failure below leaves a failed search behind
    // instead of an unset one.
    m_Search.status = kNavFailure;
    m_Search.startRef = startRef;
    m_Search.endRef = endRef;
    navVcopy(m_Search.startPos, startPos);
    navVcopy(m_Search.endPos, endPos);
    m_Search.filter = &filter;
    if (startRef == 0 || endRef == 0 || !m_Mesh->isPolyRefValid(startRef) || !m_Mesh->isPolyRefValid(endRef))
        return kNavFailure | kNavInvalidParam;
    if (m_NodePool == nullptr)
        return kNavFailure | kNavInvalidParam;
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    m_Mesh->tileAndPolyFromRefUnchecked(startRef, &tile, &poly);
    // Just the start polygon is checked against the filter here. An end polygon that the filter
    // rejects is not found out until the search skips it, and the outcome is then a partial path.
    if (!walkable(poly, filter))
        return kNavFailure;
    // No nodes are made in this case, so bestNode stays null. The end functions compare the two
    // references before they touch it.
    if (startRef == endRef)
    {
        m_Search.status = kNavSuccess;
        return kNavSuccess;
    }
    // Both must be emptied together, because the open list holds pointers into the pool.
    m_NodePool->reset();
    m_OpenList->clear();
    float nearest[3];
    nearestPointOnPolyRef(startRef, endPos, nearest);
    const float h = navVdist(endPos, nearest) * kHeuristicScale;
    NavNode* start = m_NodePool->acquireNode(startRef);
    navVcopy(start->pos, startPos);
    start->cost = 0.0f;
    start->total = h;
    start->links = kNavNodeOpen;
    start->ref = startRef;
    m_OpenList->insert(start);
    // With the start as first best node, even a search that gets nowhere has a path to return.
    m_Search.bestNode = start;
    m_Search.bestHeuristic = h;
    m_Search.status = kNavInProgress;
    return kNavInProgress;
}

// Handles one link out of the node being expanded: filters it, places its node, prices the route
// through bestNode, and queues the node if that route is new or cheaper.
void dtNavMeshQuery::expandNeighbour(const NavLink& link, NavPolyRef parentRef, NavPolyRef bestRef, NavNode* bestNode)
{
    const NavPolyRef n = link.ref;
    // Skipping the parent avoids stepping straight back to where the route came from.
    if (n == 0 || n == parentRef)
        return;
    const dtQueryFilter& filter = *m_Search.filter;
    if (!passesFilter(n, filter))
        return;
    NavNode* node = m_NodePool->acquireNode(n);
    if (node == nullptr)
    {
        // A full pool does not stop the search: this link is dropped, and nodes already in the
        // pool can still be reached or improved.
        m_Search.status |= kNavOutOfNodes;
        return;
    }
    // The position is chosen on the first visit and kept afterwards, even when a cheaper parent
    // turns up, so later costs are measured to the same point. If the portal cannot be found, the
    // node stays neither open nor closed and another link may place it later.
    if (!node->isOpen() && !node->isClosed())
    {
        float left[3], right[3];
        unsigned char fromKind = 0, toKind = 0;
        if (NavStatusFailed(portalBetween(bestRef, n, left, right, fromKind, toKind)))
            return;
        float e[3], d[3];
        navVsub(e, right, left);
        const float lenSq = navVdot(e, e);
        // A portal up to 0.01 units wide is treated as a point, which also avoids dividing by a
        // length near zero.
        if (lenSq <= 0.0001f)
            navVcopy(node->pos, left);
        else
        {
            navVsub(d, bestNode->pos, left);
            // Takes the point of the portal closest to the parent's position, held between 5% and
            // 95% so that it stays off the ends. On a portal 4 units wide, a projection at 5 units
            // gives t = 1.25, which becomes 0.95, or 3.8 units from the left.
            float t = navVdot(e, d) / lenSq;
            if (t < 0.05f)
                t = 0.05f;
            else if (t > 0.95f)
                t = 0.95f;
            node->pos[0] = left[0] + e[0] * t;
            node->pos[1] = left[1] + e[1] * t;
            node->pos[2] = left[2] + e[2] * t;
        }
    }
    // The stretch between the two positions crosses the polygon being left, so that polygon's cost
    // applies, not the neighbour's.
    float cost = bestNode->cost + navVdist(node->pos, bestNode->pos) * stepCostOf(bestRef, filter);
    float h = 0.0f;
    // For the end polygon, the last stretch to the end position is added as real cost and the
    // estimate is 0, so its total is the price of the whole route.
    if (n == m_Search.endRef)
        cost += navVdist(m_Search.endPos, node->pos) * stepCostOf(n, filter);
    else
    {
        float nearest[3];
        if (!NavStatusFailed(nearestPointOnPolyRef(n, m_Search.endPos, nearest)))
            h = navVdist(m_Search.endPos, nearest) * kHeuristicScale;
        else if (const NavDynamicConnection* connection = m_Mesh->dynamicConnectionFromRef(n))
        {
            // A dynamic connection has no polygon to measure, so the nearer of its two ends serves
            // as the estimate.
            const float a = navVdist(m_Search.endPos, &connection->pos[0]);
            const float b = navVdist(m_Search.endPos, &connection->pos[3]);
            h = a < b ? a : b;
        }
    }
    // Remembers the node that came closest to the end by estimate, which is where a partial path
    // will stop. On a tie the earlier node stays.
    if (h < m_Search.bestHeuristic)
    {
        m_Search.bestHeuristic = h;
        m_Search.bestNode = node;
    }
    const float total = cost + h;
    if (node->isOpen() && total >= node->total)
        return;
    // A closed node is opened again when a cheaper route reaches it, since its first route was not
    // necessarily the cheapest.
    if (node->isClosed() && total >= node->total)
        return;
    // Must be read before links is rewritten. The rewrite stores the new parent and carries over
    // the open flag alone, which clears the closed flag of a reopened node.
    const bool wasOpen = node->isOpen();
    node->links = m_NodePool->indexOf(bestNode) | (node->links & kNavNodeOpen);
    node->ref = n;
    node->cost = cost;
    node->total = total;
    // By now the node has its new, lower total, which modify needs in order to move it up the
    // heap.
    if (wasOpen)
        m_OpenList->modify(node);
    else
    {
        node->links |= kNavNodeOpen;
        m_OpenList->insert(node);
    }
}

// Expands at most maxIterations nodes and can be called again while the status is in progress.
// When no search is running it returns the stored status and leaves iterationsDone untouched.
NavStatus dtNavMeshQuery::continuePathSearch(int maxIterations, int* iterationsDone)
{
    if (!NavStatusInProgress(m_Search.status))
        return m_Search.status;
    // The mesh may have changed between two slices, so both ends are checked again before the
    // search goes on.
    if (!m_Mesh->isPolyRefValid(m_Search.startRef) || !m_Mesh->isPolyRefValid(m_Search.endRef))
    {
        m_Search.status = kNavFailure;
        return kNavFailure;
    }
    int iterations = 0;
    while (iterations < maxIterations && !m_OpenList->empty())
    {
        NavNode* best = m_OpenList->removeBest();
        best->close();
        ++iterations;
        const NavPolyRef bestRef = best->ref;
        // The search ends when the end polygon is taken from the open list, not when it is first
        // seen, because until then a cheaper route to it may still turn up.
        if (bestRef == m_Search.endRef)
        {
            m_Search.bestNode = best;
            // Replaces the in-progress state but keeps detail bits gathered along the way.
            m_Search.status = kNavSuccess | (m_Search.status & kNavStatusDetailMask);
            if (iterationsDone != nullptr)
                *iterationsDone = iterations;
            return m_Search.status;
        }
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        // A dynamic connection has no polygon, so a failure here is normal. Its tile is enough to
        // follow its dynamic links, and the polygon links below are skipped.
        if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(bestRef, &tile, &poly)))
        {
            poly = nullptr;
            tile = m_Mesh->tileFromRef(bestRef);
        }
        if (tile == nullptr)
        {
            m_Search.status = kNavFailure;
            if (iterationsDone != nullptr)
                *iterationsDone = iterations;
            return kNavFailure;
        }
        // The start node has no parent. Its parentRef of 0 excludes nothing, since links with
        // reference 0 are skipped anyway.
        NavNode* parent = m_NodePool->nodeAt(best->parentIndex());
        const NavPolyRef parentRef = parent != nullptr ? parent->ref : 0;
        if (parent != nullptr)
        {
            const dtMeshTile* parentTile = nullptr;
            const NavPoly* parentPoly = nullptr;
            // The parent must still resolve as a dynamic connection or as a polygon. If its tile
            // has gone since the last slice, the route through it is void and the search fails.
            if (m_Mesh->tileFromRef(parentRef) == nullptr ||
                (m_Mesh->dynamicConnectionFromRef(parentRef) == nullptr &&
                    NavStatusFailed(m_Mesh->tileAndPolyFromRef(parentRef, &parentTile, &parentPoly))))
            {
                m_Search.status = kNavFailure;
                if (iterationsDone != nullptr)
                    *iterationsDone = iterations;
                return kNavFailure;
            }
        }
        // Links added at run time are kept apart from the tile's own links, so a polygon's
        // neighbours come from two chains.
        for (const NavLink* link = m_Mesh->firstDynamicLink(tile, bestRef); link != nullptr;
             link = m_Mesh->nextDynamicLink(tile, link))
            expandNeighbour(*link, parentRef, bestRef, best);
        if (poly != nullptr)
        {
            for (uint32_t i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
                expandNeighbour(tile->links[i], parentRef, bestRef, best);
        }
    }
    // Running out of open nodes also counts as success: everything reachable was tried.
    // endPathSearch notices that the end was missed and marks the path as partial.
    if (m_OpenList->empty())
        m_Search.status = kNavSuccess | (m_Search.status & kNavStatusDetailMask);
    if (iterationsDone != nullptr)
        *iterationsDone = iterations;
    return m_Search.status;
}

// Writes the route from the start to endNode, which must not be null, and ends the search. The
// parent links lead from end to start, so they are first reversed in place: C to B to A becomes A
// to B to C. If the buffer is short, the part nearest the start is kept.
NavStatus dtNavMeshQuery::finishPath(NavNode* endNode, NavPolyRef* path, int* count, int maxPath)
{
    NavNode* previous = nullptr;
    NavNode* node = endNode;
    do
    {
        NavNode* next = m_NodePool->nodeAt(node->parentIndex());
        // The next node was read one line earlier, because this line overwrites the only link to
        // it.
        node->setParentIndex(m_NodePool->indexOf(previous));
        previous = node;
        node = next;
    } while (node != nullptr);
    int n = 0;
    node = previous;
    while (node != nullptr && maxPath > 0)
    {
        path[n++] = node->ref;
        // The flag is set as soon as the buffer is full, so a path of 3 polygons in a buffer of 3
        // carries it too.
        if (n >= maxPath)
        {
            m_Search.status |= kNavBufferTooSmall;
            break;
        }
        node = m_NodePool->nodeAt(node->parentIndex());
    }
    if (maxPath <= 0)
        m_Search.status |= kNavBufferTooSmall;
    // Has to be saved first, because clearSearch wipes the status.
    const NavStatus details = m_Search.status & kNavStatusDetailMask;
    clearSearch();
    *count = n;
    return kNavSuccess | details;
}

// May be called before the search has finished: the path then leads to the best node so far and is
// marked as partial. Afterwards no search remains, whatever the result.
NavStatus dtNavMeshQuery::endPathSearch(NavPolyRef* path, int* count, int maxPath)
{
    *count = 0;
    if (NavStatusFailed(m_Search.status))
    {
        clearSearch();
        return kNavFailure;
    }
    if (m_Search.status == 0)
        return kNavFailure;
    if (m_Search.startRef == m_Search.endRef)
    {
        if (maxPath > 0)
        {
            path[0] = m_Search.startRef;
            *count = 1;
        }
        clearSearch();
        return kNavSuccess;
    }
    if (m_Search.bestNode->ref != m_Search.endRef)
        m_Search.status |= kNavPartialResult;
    return finishPath(m_Search.bestNode, path, count, maxPath);
}

// Builds a path to a polygon of an existing path instead of to the end: the one furthest along
// that path to which the search has given a node.
NavStatus dtNavMeshQuery::endPathSearchNear(const NavPolyRef* existing, int existingCount, NavPolyRef* path,
    int* count, int maxPath)
{
    *count = 0;
    if (existingCount <= 0)
        return kNavFailure;
    if (NavStatusFailed(m_Search.status))
    {
        clearSearch();
        return kNavFailure;
    }
    if (m_Search.status == 0)
        return kNavFailure;
    if (m_Search.startRef == m_Search.endRef)
    {
        if (maxPath > 0)
        {
            path[0] = m_Search.startRef;
            *count = 1;
        }
        clearSearch();
        return kNavSuccess;
    }
    NavNode* node = nullptr;
    // Runs from the back, so the first match is the furthest one. lookupNode is used because
    // acquireNode would add nodes that no route has reached.
    for (int i = existingCount - 1; i >= 0 && node == nullptr; --i)
        node = m_NodePool->lookupNode(existing[i]);
    if (node == nullptr)
        return kNavFailure;
    return finishPath(node, path, count, maxPath);
}

// Pulls a string through the portals of the path and writes a corner wherever it bends. From the
// current apex, a left and a right side narrow portal by portal; when one crosses the other, the
// crossed side's point becomes a corner and the new apex. The first corner is normally startPos,
// and the last has reference 0 when the end is reached.
NavStatus dtNavMeshQuery::findCorners(const float* startPos, const float* endPos, const NavPolyRef* path, int pathCount,
    float* corners, unsigned char* cornerFlags, NavPolyRef* cornerRefs, int* count, int maxCorners) const
{
    *count = 0;
    if (pathCount <= 0 || path[0] == 0 || maxCorners <= 0)
        return kNavFailure | kNavInvalidParam;
    int n = 0;
    auto setCorner = [&](int index, const float* pos, unsigned char flag, NavPolyRef ref) {
        navVcopy(&corners[index * 3], pos);
        if (cornerFlags != nullptr)
            cornerFlags[index] = flag;
        if (cornerRefs != nullptr)
            cornerRefs[index] = ref;
    };
    setCorner(0, startPos, kNavCornerStart, path[0]);
    n = 1;
    // Reports a short buffer whenever it is full, even if the last corner written is the end.
    auto finish = [&]() {
        *count = n;
        return n >= maxCorners ? (kNavSuccess | kNavBufferTooSmall) : kNavSuccess;
    };
    if (n >= maxCorners)
        return finish();
    if (pathCount >= 2)
    {
        float apex[3], portalLeft[3], portalRight[3];
        navVcopy(apex, startPos);
        navVcopy(portalLeft, apex);
        navVcopy(portalRight, apex);
        // These record the path step at which each side was last moved, so that the scan can go
        // back there after a corner.
        int apexIndex = 0, leftIndex = 0, rightIndex = 0;
        NavPolyRef leftRef = path[0], rightRef = path[0];
        unsigned char leftKind = 0, rightKind = 0;
        for (int i = 0; i < pathCount; ++i)
        {
            float left[3], right[3];
            unsigned char fromKind = 0, toKind = 0;
            if (i + 1 < pathCount)
            {
                if (NavStatusFailed(portalBetween(path[i], path[i + 1], left, right, fromKind, toKind)))
                {
                    // The path is broken at this step, so the corners stop at the point of the
                    // current polygon closest to the end, and the result is marked as partial.
                    float border[3];
                    if (NavStatusFailed(nearestPointOnPolyBorder(path[i], endPos, border)))
                        return kNavFailure | kNavInvalidParam;
                    setCorner(n, border, 0, path[i]);
                    ++n;
                    *count = n;
                    return kNavSuccess | kNavPartialResult | (n >= maxCorners ? kNavBufferTooSmall : 0u);
                }
                float t = 0.0f;
                // When the start lies within about 0.001 units of the first portal, that portal
                // gives no usable direction and is passed over.
                if (i == 0 && pointSegmentDistanceSqXZ(apex, left, right, t) < 1.0000001e-06f)
                    continue;
            }
            else
            {
                // Behind the last polygon the end position acts as a portal without width. Its
                // reference of 0 is what later marks a corner as the end.
                navVcopy(left, endPos);
                navVcopy(right, endPos);
                toKind = 0;
            }
            const NavPolyRef nextRef = i + 1 < pathCount ? path[i + 1] : 0;
            bool restarted = false;
            // A positive area would swing the right side outwards and widen the funnel, so such a
            // point is ignored.
            if (TriArea2D(apex, portalRight, right) <= 0.0f)
            {
                // Accepted if the right side still sits on the apex, as after a restart, or if the
                // new point has not crossed the left side.
                if (CornerEqual(apex, portalRight) || TriArea2D(apex, portalLeft, right) > 0.0f)
                {
                    navVcopy(portalRight, right);
                    rightRef = nextRef;
                    rightKind = toKind;
                    rightIndex = i;
                }
                else
                {
                    // The right side has crossed the left one, so the string bends around the left
                    // point, which becomes the new apex.
                    navVcopy(apex, portalLeft);
                    apexIndex = leftIndex;
                    const unsigned char flag = leftRef == 0 ? kNavCornerEnd : (leftKind == 1 ? kNavCornerOffMesh : 0);
                    // When the bend falls on the corner just written, that corner takes over the
                    // flag and reference instead of being repeated. This is how a start position
                    // right at a connection gets the off-mesh flag.
                    if (CornerEqual(apex, &corners[(n - 1) * 3]))
                    {
                        if (cornerFlags != nullptr)
                            cornerFlags[n - 1] = flag;
                        if (cornerRefs != nullptr)
                            cornerRefs[n - 1] = leftRef;
                    }
                    else
                    {
                        setCorner(n, apex, flag, leftRef);
                        ++n;
                        if (flag == kNavCornerEnd || n >= maxCorners)
                            return finish();
                    }
                    restarted = true;
                }
            }
            // The same steps for the left side with the signs reversed. Skipped after a restart,
            // because the portal must then be judged from the new apex.
            if (!restarted && TriArea2D(apex, portalLeft, left) >= 0.0f)
            {
                if (CornerEqual(apex, portalLeft) || TriArea2D(apex, portalRight, left) < 0.0f)
                {
                    navVcopy(portalLeft, left);
                    leftRef = nextRef;
                    leftKind = toKind;
                    leftIndex = i;
                }
                else
                {
                    navVcopy(apex, portalRight);
                    apexIndex = rightIndex;
                    const unsigned char flag = rightRef == 0 ? kNavCornerEnd : (rightKind == 1 ? kNavCornerOffMesh : 0);
                    if (CornerEqual(apex, &corners[(n - 1) * 3]))
                    {
                        if (cornerFlags != nullptr)
                            cornerFlags[n - 1] = flag;
                        if (cornerRefs != nullptr)
                            cornerRefs[n - 1] = rightRef;
                    }
                    else
                    {
                        setCorner(n, apex, flag, rightRef);
                        ++n;
                        if (flag == kNavCornerEnd || n >= maxCorners)
                            return finish();
                    }
                    restarted = true;
                }
            }
            if (restarted)
            {
                // Collapses the funnel onto the new apex and returns to the step where that point
                // was recorded. If a point from step 2 becomes a corner at step 5, i is set to 2
                // and the loop carries on with step 3.
                navVcopy(portalLeft, apex);
                navVcopy(portalRight, apex);
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
            }
        }
    }
    // A last corner that already lies on the end is replaced, so the end appears once, with the
    // end flag and reference 0. If start and end coincide in a path of one polygon, a single
    // corner remains.
    if (CornerEqual(&corners[(n - 1) * 3], endPos))
        --n;
    if (n < maxCorners)
    {
        setCorner(n, endPos, kNavCornerEnd, 0);
        ++n;
    }
    return finish();
}
