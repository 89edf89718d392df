/*
 * Maintains a corridor of polygons whose first entry belongs to position and whose last belongs to
 * target. Sliding either end, taking a ray shortcut or replanning locally each yields a short
 * polygon list from the query, which the splice functions merge into the path in place at a
 * polygon both share. If none is shared, the path stays as it was. The capacity is fixed by
 * allocate, and meshStamp tells whether the mesh has changed since the corridor was last stamped.
 */
#include "Runtime/Navigation/Crowd/NavPathCorridor.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"

#include <algorithm>
#include <cstring>

namespace
{
// A missing mesh yields 0, the same value isStale treats as stale, so a corridor without a mesh
// always reads as stale.
uint32_t CurrentStamp(const dtNavMesh* mesh) { return mesh != nullptr ? mesh->changeCounter() : 0; }
}

bool NavPathCorridor::allocate(const dtNavMesh* navMesh, int pathCapacity)
{
    // Releasing first means a failed allocation leaves an empty corridor with capacity 0, not the
    // previous path.
    release();
    path = static_cast<NavPolyRef*>(navAlloc(sizeof(NavPolyRef) * static_cast<size_t>(pathCapacity)));
    if (path == nullptr)
        return false;
    mesh = navMesh;
    capacity = pathCapacity;
    count = 0;
    flags = kNavCorridorValid;
    meshStamp = CurrentStamp(mesh);
    return true;
}

void NavPathCorridor::release()
{
    navFree(path);
    path = nullptr;
    count = 0;
    capacity = 0;
}

void NavPathCorridor::resetTo(NavPolyRef ref, const float* point)
{
    navVcopy(position, point);
    navVcopy(target, point);
    if (capacity > 0)
    {
        path[0] = ref;
        count = 1;
    }
    flags = kNavCorridorValid;
    meshStamp = CurrentStamp(mesh);
}

void NavPathCorridor::collapseToEnd()
{
    navVcopy(position, target);
    if (count > 0)
    {
        path[0] = path[count - 1];
        count = 1;
    }
}

void NavPathCorridor::assign(const float* newTarget, const dtNavMeshQuery& query, const NavPolyRef* refs, int refCount,
    bool partial)
{
    navVcopy(target, newTarget);
    refCount = std::min(refCount, capacity);
    // refs may be the corridor's own array, in which case only the count and flags need updating;
    // memmove also covers a partial overlap.
    if (refCount > 0 && refs != path)
        std::memmove(path, refs, sizeof(NavPolyRef) * static_cast<size_t>(refCount));
    count = std::max(refCount, 0);
    // An empty path clears the valid flag, though partial may still be set. meshStamp is left
    // alone, so isStale keeps answering for the last stamp.
    flags = static_cast<uint8_t>((count > 0 ? kNavCorridorValid : 0) | (partial ? kNavCorridorPartial : 0));
    if (count > 0)
    {
        float height;
        if (!NavStatusFailed(query.polyHeightAt(path[count - 1], target, &height)))
            target[1] = height;
    }
}

NavStatus NavPathCorridor::computeCorners(float* points, uint8_t* cornerFlags, NavPolyRef* refs, int* n, int maxCorners,
    const dtNavMeshQuery& query) const
{
    *n = 0;
    int found = 0;
    const NavStatus status = query.findCorners(position, target, path, count, points, cornerFlags, refs, &found, maxCorners);
    // A failed corner search is reported as success with *n = 0, so callers have to test the count
    // and not just the status.
    if (NavStatusFailed(status) || found == 0)
        return kNavSuccess;
    int drop = 0;
    // Corners within 0.01 of the position in XZ are already reached and would give no steering
    // direction. An off-mesh corner is kept however close it is, since it marks a link still to be
    // crossed.
    while (drop < found && (cornerFlags[drop] & kNavCornerOffMesh) == 0 &&
        navVdistSqXZ(&points[drop * 3], position) <= 0.0001f)
        ++drop;
    if (drop == found)
        return kNavSuccess | (status & kNavPartialResult);
    if (drop > 0)
    {
        // The three arrays run in parallel and must be shifted by the same number of entries.
        std::memmove(points, points + drop * 3, sizeof(float) * 3 * static_cast<size_t>(found - drop));
        std::memmove(cornerFlags, cornerFlags + drop, static_cast<size_t>(found - drop));
        std::memmove(refs, refs + drop, sizeof(NavPolyRef) * static_cast<size_t>(found - drop));
        found -= drop;
    }
    for (int i = 0; i < found; ++i)
    {
        if (cornerFlags[i] & kNavCornerOffMesh)
        {
            // The list ends with the first off-mesh corner itself: if index 2 of 5 is the link, 3
            // corners remain.
            found = i + 1;
            break;
        }
    }
    *n = found;
    return kNavSuccess | (status & kNavPartialResult);
}

void NavPathCorridor::slideStartTo(const float* point, dtNavMeshQuery& query, const dtQueryFilter& filter)
{
    // Only X and Z are compared, so a pure height change does nothing.
    if (point[0] == position[0] && point[2] == position[2])
        return;
    if (count < 1)
    {
        setValid(false);
        return;
    }
    NavPolyRef visited[16];
    int visitedCount = 0;
    float reached[3];
    if (NavStatusFailed(query.slideAlongSurface(path[0], position, point, filter, reached, visited, &visitedCount, 16)))
    {
        setValid(false);
        return;
    }
    // Splicing has to come before the height lookup, which relies on path[0] being the polygon the
    // slide ended in.
    count = spliceVisitedAtStart(path, count, capacity, visited, visitedCount);
    float height = position[1];
    if (NavStatusFailed(query.polyHeightAt(path[0], reached, &height)))
        height = position[1];
    position[0] = reached[0];
    position[1] = height;
    position[2] = reached[2];
}

void NavPathCorridor::slideEndTo(const float* point, dtNavMeshQuery& query, const dtQueryFilter& filter)
{
    if (count < 1)
    {
        setValid(false);
        return;
    }
    NavPolyRef visited[16];
    int visitedCount = 0;
    float reached[3];
    if (NavStatusFailed(query.slideAlongSurface(path[count - 1], target, point, filter, reached, visited, &visitedCount, 16)))
    {
        setValid(false);
        return;
    }
    // As at the start, the splice comes first so that the height is read from the new last
    // polygon.
    count = spliceVisitedAtEnd(path, count, capacity, visited, visitedCount);
    float height = target[1];
    if (NavStatusFailed(query.polyHeightAt(path[count - 1], reached, &height)))
        height = target[1];
    target[0] = reached[0];
    target[1] = height;
    target[2] = reached[2];
}

void NavPathCorridor::shortcutTowards(const float* point, const dtNavMeshQuery& query, const dtQueryFilter& filter)
{
    if (count < 1)
        return;
    NavPolyRef recorded[32];
    int recordedCount = 0;
    float t = 0.0f, hit[3], normal[3];
    query.castRayPath(path[0], position, point, filter, &t, hit, normal, recorded, &recordedCount, 32);
    // The shortcut is taken only if the ray covered practically its whole length and crossed into
    // another polygon. Position and target do not move; only the polygons between them change.
    if (recordedCount > 1 && t > 0.99f)
        count = spliceShortcutAtStart(path, count, capacity, recorded, recordedCount);
}

bool NavPathCorridor::replanLocally(dtNavMeshQuery& query, const dtQueryFilter& filter)
{
    // With fewer than three polygons there is nothing between start and end to improve.
    if (count < 3)
        return false;
    NavStatus status = query.beginPathSearch(path[0], path[count - 1], position, target, filter);
    if (!NavStatusFailed(status))
    {
        int done = 0;
        // The search gets at most 8 iterations per call, which bounds its cost; its result may
        // cover just the beginning of the route, with the old path supplying the rest.
        status = query.continuePathSearch(8, &done);
    }
    NavPolyRef found[8];
    int foundCount = 0;
    status = query.endPathSearchNear(path, count, found, &foundCount, 8);
    if (NavStatusSucceeded(status) && foundCount > 0)
    {
        count = spliceShortcutAtStart(path, count, capacity, found, foundCount);
        // True means the search gave a result, not that the path changed: the splice leaves it
        // alone when the shared polygon comes first in found.
        return true;
    }
    return false;
}

bool NavPathCorridor::crossOffMeshLink(NavPolyRef link, float* start, float* end, const dtNavMeshQuery& query)
{
    NavPolyRef prev = 0;
    int k = 0;
    if (!(count < 1 || path[0] == link))
    {
        k = count;
        // Finds the link and the polygon before it. For A B L C D this gives prev = B and k = 3,
        // so the path becomes C D. A link already at the front leaves k and prev at 0 and stays in
        // the path.
        for (int j = 1; j < count; ++j)
        {
            if (path[j] == link)
            {
                prev = path[j - 1];
                k = j + 1;
                break;
            }
        }
        if (k == count)
            return false;
    }
    // Covers an empty path and a link in last place, which has no polygon to land on; the path is
    // still untouched here.
    if (k == count)
        return false;
    if (k > 0)
    {
        std::memmove(path, path + k, sizeof(NavPolyRef) * static_cast<size_t>(count - k));
        count -= k;
    }
    // The path has been trimmed by now, so a false from here leaves it shortened with position
    // unchanged.
    if (query.m_Mesh == nullptr || NavStatusFailed(query.m_Mesh->offMeshEndPoints(prev, link, start, end)))
        return false;
    navVcopy(position, end);
    return true;
}

bool NavPathCorridor::isStale() const { return meshStamp == 0 || meshStamp != CurrentStamp(mesh); }

void NavPathCorridor::markStale(bool stale) { meshStamp = stale ? 0 : CurrentStamp(mesh); }

namespace
{
// The last path index found in visited, searching the path from its end,
// and for it the lowest matching visited index.
bool LastCommon(const NavPolyRef* path, int count, const NavPolyRef* visited, int visitedCount, int& pi, int& vi)
{
    for (int i = count - 1; i >= 0; --i)
        for (int v = 0; v < visitedCount; ++v)
            if (path[i] == visited[v])
            {
                pi = i;
                vi = v;
                return true;
            }
    return false;
}
}

// visited runs from the old start to the new one, so its part from the shared polygon on is put in
// front in reverse. For path A B C, visiting A B gives B C, and visiting A D gives D A B C.
int spliceVisitedAtStart(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount)
{
    int i, v;
    if (!LastCommon(path, count, visited, visitedCount, i, v))
        return count;
    const int req = visitedCount - v;
    const int from = std::min(i + 1, count);
    // When space runs out the far end of the path is cut, never the new start. The tail must be
    // moved before the front is written, or the loop below would overwrite it.
    const int kept = std::max(0, std::min(count - from, capacity - req));
    if (kept > 0)
        std::memmove(path + req, path + from, sizeof(NavPolyRef) * static_cast<size_t>(kept));
    for (int j = 0; j < req && j < capacity; ++j)
        path[j] = visited[visitedCount - 1 - j];
    return std::min(req, capacity) + kept;
}

// Uses the first path polygon that was visited and appends what was visited after it. For path A B
// C, visiting C D gives A B C D, while stepping back through C B gives A B.
int spliceVisitedAtEnd(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount)
{
    for (int i = 0; i < count; ++i)
        for (int v = 0; v < visitedCount; ++v)
            if (path[i] == visited[v])
            {
                const int appended = std::max(0, std::min(visitedCount - (v + 1), capacity - (i + 1)));
                for (int j = 0; j < appended; ++j)
                    path[i + 1 + j] = visited[v + 1 + j];
                return i + 1 + appended;
            }
    return count;
}

// Replaces everything before the shared polygon with the new route's beginning, in its own order.
// For path A B C D E and visited A X D, i = 3 and v = 2, giving A X D E. With v = 0 the new route
// has nothing ahead of the shared polygon, so the path is kept.
int spliceShortcutAtStart(NavPolyRef* path, int count, int capacity, const NavPolyRef* visited, int visitedCount)
{
    int i, v;
    if (!LastCommon(path, count, visited, visitedCount, i, v) || v <= 0)
        return count;
    const int req = v;
    const int kept = std::max(0, std::min(count - i, capacity - req));
    if (kept > 0)
        std::memmove(path + req, path + i, sizeof(NavPolyRef) * static_cast<size_t>(kept));
    for (int j = 0; j < req; ++j)
        path[j] = visited[j];
    return req + kept;
}
