// The query object through which the engine asks questions of a dtNavMesh:
// nearest polygon and point, surface heights, an incremental A* path search
// that can be spread over frames, the corners a straight walker passes, and
// the local moves, ray casts and wall queries. All memory is taken in
// initQuery; a query object serves one caller at a time and only reads the
// mesh, so concurrent callers each use their own.
#pragma once

#include "Runtime/Navigation/Core/NavMeshTypes.h"

#include <cstdint>

class dtNavMesh;
struct dtMeshTile;
struct dtQueryFilter;

// Height sampler a query's owner may hand it (the asset's height mesh and
// terrain sampler); called from job threads, so it keeps no state.
class dtHeightQuery
{
public:
    virtual ~dtHeightQuery() = default;
    virtual NavStatus sampleHeight(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const = 0;
};

enum : uint32_t
{
    kNavNodeParentMask = 0x3fffffffu,
    kNavNodeOpen = 0x40000000u,
    kNavNodeClosed = 0x80000000u,
};

struct NavNode
{
    float pos[3];
    float cost;
    float total;
    uint32_t links;  // parent index + 1 in bits 0-29, open, closed
    NavPolyRef ref;

    uint32_t parentIndex() const { return links & kNavNodeParentMask; }
    void setParentIndex(uint32_t index) { links = (links & ~kNavNodeParentMask) | (index & kNavNodeParentMask); }
    bool isOpen() const { return (links & kNavNodeOpen) != 0; }
    bool isClosed() const { return (links & kNavNodeClosed) != 0; }
    void close() { links = (links & kNavNodeParentMask) | kNavNodeClosed; }
};

class NavNodePool
{
public:
    NavNode* m_Nodes = nullptr;
    uint16_t* m_First = nullptr;
    uint16_t* m_Next = nullptr;
    int32_t m_MaxNodes = 0;
    int32_t m_HashSize = 0;
    int32_t m_NodeCount = 0;

    bool init(int maxNodes, int hashSize);
    void destroy();
    void reset();
    NavNode* lookupNode(NavPolyRef ref) const;
    NavNode* acquireNode(NavPolyRef ref);
    // Parent index form: index + 1, 0 for none.
    uint32_t indexOf(const NavNode* node) const { return node ? static_cast<uint32_t>(node - m_Nodes) + 1 : 0; }
    NavNode* nodeAt(uint32_t index) const { return index ? &m_Nodes[index - 1] : nullptr; }
};

class NavNodeQueue
{
public:
    NavNode** m_Heap = nullptr;
    int32_t m_Capacity = 0;
    int32_t m_Size = 0;

    bool init(int capacity);
    void destroy();
    void clear() { m_Size = 0; }
    bool empty() const { return m_Size == 0; }
    void insert(NavNode* node);
    NavNode* removeBest();
    void siftUp(int i, NavNode* node);
    void siftDown(int i, NavNode* node);
    // After a node's total decreased.
    void modify(NavNode* node);
};

struct NavPathSearchState
{
    NavStatus status;
    NavNode* bestNode;
    float bestHeuristic;
    NavPolyRef startRef;
    NavPolyRef endRef;
    float startPos[3];
    float endPos[3];
    const dtQueryFilter* filter;
};

enum
{
    kNavCornerStart = 1,
    kNavCornerEnd = 2,
    kNavCornerOffMesh = 4,
};

class dtNavMeshQuery
{
public:
    const dtNavMesh* m_Mesh;
    const dtHeightQuery* m_HeightQuery;
    NavPathSearchState m_Search;
    NavNodePool* m_SmallPool;
    NavNodePool* m_NodePool;
    NavNodeQueue* m_OpenList;

    NavStatus initQuery(const dtNavMesh* mesh, int maxNodes);
    void setHeightQuery(const dtHeightQuery* heightQuery) { m_HeightQuery = heightQuery; }

    NavStatus findNearestPoly(const float* center, const float* extents, const dtQueryFilter& filter,
        NavPolyRef* nearestRef, float* nearestPoint) const;
    NavStatus nearestPointOnPolyRef(NavPolyRef ref, const float* pos, float* out) const;
    NavStatus nearestPointOnPolyBorder(NavPolyRef ref, const float* pos, float* out) const;
    NavStatus polyHeightAt(NavPolyRef ref, const float* pos, float* height) const;

    NavStatus beginPathSearch(NavPolyRef startRef, NavPolyRef endRef, const float* startPos, const float* endPos,
        const dtQueryFilter& filter);
    NavStatus continuePathSearch(int maxIterations, int* iterationsDone);
    NavStatus endPathSearch(NavPolyRef* path, int* count, int maxPath);
    NavStatus endPathSearchNear(const NavPolyRef* existing, int existingCount, NavPolyRef* path, int* count, int maxPath);

    NavStatus findCorners(const float* startPos, const float* endPos, const NavPolyRef* path, int pathCount,
        float* corners, unsigned char* cornerFlags, NavPolyRef* cornerRefs, int* count, int maxCorners) const;
    NavStatus portalBetween(NavPolyRef from, NavPolyRef to, float* left, float* right, unsigned char& fromKind,
        unsigned char& toKind) const;
    bool passesFilter(NavPolyRef ref, const dtQueryFilter& filter) const;
    float stepCostOf(NavPolyRef ref, const dtQueryFilter& filter) const;

    // Local queries.
    NavStatus slideAlongSurface(NavPolyRef startRef, const float* startPos, const float* endPos,
        const dtQueryFilter& filter, float* resultPos, NavPolyRef* visited, int* visitedCount, int maxVisited);
    NavStatus castRay(NavPolyRef startRef, const float* startPos, const float* endPos, const dtQueryFilter& filter,
        float* t, float* normal, uint32_t* mask, float* cost, float* height) const;
    NavStatus castRayPath(NavPolyRef startRef, const float* startPos, const float* endPos, const dtQueryFilter& filter,
        float* t, float* hitPos, float* normal, NavPolyRef* path, int* pathCount, int maxPath) const;
    NavStatus collectLocalNeighbours(NavPolyRef startRef, const float* center, float radius, const dtQueryFilter& filter,
        NavPolyRef* refs, NavPolyRef* parents, int* count, int maxResult);
    NavStatus polyWallSegments(NavPolyRef ref, const dtQueryFilter& filter, float* segments, NavPolyRef* segmentRefs,
        int* count, int maxSegments) const;
    NavStatus findNearestEdge(NavPolyRef startRef, const float* center, const dtQueryFilter& filter, uint32_t* mask,
        float* normal, float* position);
    bool polyEdgeAt(NavPolyRef ref, int edge, float* a, float* b) const;
    uint32_t polyFlagsOf(NavPolyRef ref) const;

private:
    bool walkable(const NavPoly* poly, const dtQueryFilter& filter) const;
    void nearestPointOnGroundPoly(const dtMeshTile* tile, const NavPoly* poly, NavPolyRef ref, const float* pos,
        float* out) const;
    NavStatus polyHeightInTile(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const;
    NavStatus detailHeightAt(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const;
    NavStatus fanHeightAt(const dtMeshTile* tile, const NavPoly* poly, const float* pos, float* height) const;
    NavStatus portalEdge(NavPolyRef from, const NavPoly* fromPoly, const dtMeshTile* fromTile, NavPolyRef to,
        const NavPoly* toPoly, const dtMeshTile* toTile, float* left, float* right) const;
    void expandNeighbour(const NavLink& link, NavPolyRef parentRef, NavPolyRef bestRef, NavNode* bestNode);
    NavStatus finishPath(NavNode* endNode, NavPolyRef* path, int* count, int maxPath);
    void pushOrLowerNode(NavPolyRef ref, float cost, NavNode* parent, int edge);
    void clearSearch();
};

// A query bound to mesh with maxNodes search nodes (0, or 4 to 65535); null
// when memory is short or maxNodes is out of range.
dtNavMeshQuery* newNavMeshQuery(const dtNavMesh* mesh, int maxNodes);
void deleteNavMeshQuery(dtNavMeshQuery* query);
