// An agent's polygon path from where it stands to its target, kept
// consistent as the agent and the target move, as shortcuts are found and as
// off-mesh links are crossed; it also yields the next corners to steer at.
// The splicing helpers merge the polygons a surface slide or a ray visited
// into the path.
#pragma once

#include "Runtime/Navigation/Core/NavMeshTypes.h"

#include <cstdint>

class dtNavMesh;
class dtNavMeshQuery;
struct dtQueryFilter;

enum NavCorridorFlags : uint8_t
{
    kNavCorridorValid = 1,
    kNavCorridorPartial = 2,
};

class NavPathCorridor
{
public:
    float position[3] = {};
    float target[3] = {};
    const dtNavMesh* mesh = nullptr;
    NavPolyRef* path = nullptr;
    int32_t count = 0;
    int32_t capacity = 0;
    uint8_t flags = 0;
    uint32_t meshStamp = 0;

    bool allocate(const dtNavMesh* navMesh, int pathCapacity);
    void release();
    void resetTo(NavPolyRef ref, const float* point);
    void collapseToEnd();
    void assign(const float* newTarget, const dtNavMeshQuery& query, const NavPolyRef* refs, int refCount, bool partial);
    NavStatus computeCorners(float* points, uint8_t* cornerFlags, NavPolyRef* refs, int* n, int maxCorners,
        const dtNavMeshQuery& query) const;
    void slideStartTo(const float* point, dtNavMeshQuery& query, const dtQueryFilter& filter);
    void slideEndTo(const float* point, dtNavMeshQuery& query, const dtQueryFilter& filter);
    void shortcutTowards(const float* point, const dtNavMeshQuery& query, const dtQueryFilter& filter);
    bool replanLocally(dtNavMeshQuery& query, const dtQueryFilter& filter);
    bool crossOffMeshLink(NavPolyRef link, float* start, float* end, const dtNavMeshQuery& query);

    void setValid(bool on) { flags = on ? (flags | kNavCorridorValid) : (flags & ~kNavCorridorValid); }
    void setPartial(bool on) { flags = on ? (flags | kNavCorridorPartial) : (flags & ~kNavCorridorPartial); }
    bool isValid() const { return (flags & kNavCorridorValid) != 0; }
    bool isPartial() const { return (flags & kNavCorridorPartial) != 0; }
    bool isStale() const;
    void markStale(bool stale);

    NavPolyRef firstPoly() const { return count > 0 ? path[0] : 0; }
    NavPolyRef lastPoly() const { return count > 0 ? path[count - 1] : 0; }
};

int spliceVisitedAtStart(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount);
int spliceVisitedAtEnd(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount);
int spliceShortcutAtStart(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount);
