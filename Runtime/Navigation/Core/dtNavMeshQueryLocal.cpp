// The local queries of dtNavMeshQuery: moves along the surface, ray casts,
// wall segments, neighbourhoods and the nearest wall. The breadth-first
// searches use the 64-node small pool and fixed queues; the nearest-edge
// search uses the main pool and open list, which it resets.
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"

#include <cmath>

namespace
{
// Fixed limits for the arrays the local queries keep on the stack, so none of them allocates. Work
// beyond a limit is dropped without a status flag of its own.
enum
{
    // Head and tail only advance and never wrap, so this bounds how many polygons one search
    // enqueues in total, not how many wait at once.
    kQueueSize = 48,
    kEdgeNeighbours = 8,
    kMaxIntervals = 16,
};

// One stretch of a polygon edge that a link covers, in the 0 to 255 units of the link's bmin and
// bmax. The ends are signed 16-bit because polyWallSegments also adds the sentinels -1..0 and
// 255..256, which do not fit a byte; those carry ref 0.
struct EdgeInterval
{
    NavPolyRef ref;
    int16_t tmin;
    int16_t tmax;
};

// Unit vector on x-z perpendicular to a-b. An edge from (0,0,0) to (0,0,2) has ex 0, ez 2 and
// length 2, which gives (1,0,0). Swapping a and b flips the sign, so pass the ends in polygon
// order. The x-z length is a divisor and must not be zero.
void EdgeNormal(const float* a, const float* b, float* normal)
{
    const float ex = b[0] - a[0];
    const float ez = b[2] - a[2];
    const float len = std::sqrt(ex * ex + ez * ez);
    normal[0] = ez / len;
    normal[1] = 0.0f;
    normal[2] = -ex / len;
}

void InsertEdgeInterval(EdgeInterval* intervals, int& count, int tmin, int tmax, NavPolyRef ref)
{
    if (count + 1 > kMaxIntervals)
        return;
    int index = 0;
    while (index < count && tmax > intervals[index].tmin)
        ++index;
    for (int i = count; i > index; --i)
        intervals[i] = intervals[i - 1];
    intervals[index].ref = ref;
    intervals[index].tmin = static_cast<int16_t>(tmin);
    intervals[index].tmax = static_cast<int16_t>(tmax);
    ++count;
}

// Copies the corners into one packed array, since the geometry helpers take consecutive points
// while a polygon stores indices into its tile. verts needs room for kNavMaxPolyVerts points.
int GatherVerts(const dtMeshTile* tile, const NavPoly* poly, float* verts)
{
    for (int i = 0; i < poly->vertCount; ++i)
        navVcopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    return poly->vertCount;
}

// Nearest point of edge a-b to center on x-z, with y interpolated.
void NearestEdgePoint(const float* center, const float* a, const float* b, float* point)
{
    const float ex = b[0] - a[0];
    const float ez = b[2] - a[2];
    const float lenSq = ex * ex + ez * ez;
    float s = 0.0f;
    // An edge with no x-z length keeps s at 0, so the answer is a and the division is skipped.
    if (lenSq > 0.0f)
    {
        s = ((center[0] - a[0]) * ex + (center[2] - a[2]) * ez) / lenSq;
        if (s < 0.0f)
            s = 0.0f;
        else if (s > 1.0f)
            s = 1.0f;
    }
    point[0] = a[0] + ex * s;
    point[1] = a[1] + (b[1] - a[1]) * s;
    point[2] = a[2] + ez * s;
}
}

// Edge i runs from vertex i to vertex i + 1, wrapping at the end: edge 3 of a four-sided polygon
// joins vertices 3 and 0. A bad reference or edge number returns false and leaves a and b
// unwritten.
bool dtNavMeshQuery::polyEdgeAt(NavPolyRef ref, int edge, float* a, float* b) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)) || edge < 0 || edge >= poly->vertCount)
        return false;
    navVcopy(a, &tile->verts[poly->verts[edge] * 3]);
    navVcopy(b, &tile->verts[poly->verts[(edge + 1) % poly->vertCount] * 3]);
    return true;
}

// Returns the polygon's layer mask. A reference that does not resolve gives 0xffff, so a caller
// that must tell the two apart has to validate the reference first.
uint32_t dtNavMeshQuery::polyFlagsOf(NavPolyRef ref) const
{
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
        return 0xffff;
    return poly->layerMask;
}

// Searches outward from the start polygon, across walkable edges near the move, for the polygon
// that contains endPos. If none is reached, the result is the border point closest to endPos on
// x-z among the polygons visited. visited receives the chain of polygons from the start to the one
// holding the result. The y of resultPos comes from endPos or from the edge, not from the surface;
// polyHeightAt can supply that.
NavStatus dtNavMeshQuery::slideAlongSurface(NavPolyRef startRef, const float* startPos, const float* endPos,
    const dtQueryFilter& filter, float* resultPos, NavPolyRef* visited, int* visitedCount, int maxVisited)
{
    *visitedCount = 0;
    if (startRef == 0 || !m_Mesh->isPolyRefValid(startRef))
        return kNavFailure | kNavInvalidParam;
    const dtMeshTile* startTile = nullptr;
    const NavPoly* startPoly = nullptr;
    m_Mesh->tileAndPolyFromRefUnchecked(startRef, &startTile, &startPoly);
    if (!walkable(startPoly, filter))
        return kNavFailure;

    m_SmallPool->reset();
    NavNode* start = m_SmallPool->acquireNode(startRef);
    start->cost = 0.0f;
    start->total = 0.0f;
    start->links = kNavNodeClosed;
    NavNode* queue[kQueueSize];
    int head = 0, tail = 0;
    queue[tail++] = start;

    float best[3];
    navVcopy(best, startPos);
    float bestDistance = kNavFloatMax;
    NavNode* bestNode = nullptr;
    float searchCenter[3];
    // The search stays inside a circle around the midpoint of the move. A move from x = 0 to x =
    // 10 gives centre 5 and radius 5.001; the extra 0.001 keeps edges that pass exactly through an
    // end point, and gives a move of zero length a usable radius.
    navVlerp(searchCenter, startPos, endPos, 0.5f);
    const float radius = navVdist(startPos, endPos) * 0.5f + 0.001f;
    const float searchRadiusSq = radius * radius;

    float verts[kNavMaxPolyVerts * 3];
    while (head < tail)
    {
        NavNode* cur = queue[head++];
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        m_Mesh->tileAndPolyFromRefUnchecked(cur->ref, &tile, &poly);
        const int nv = GatherVerts(tile, poly, verts);
        // The target lies in this polygon, so it is reached exactly and nothing closer can follow.
        if (pointInConvexPolyXZ(endPos, verts, nv))
        {
            bestNode = cur;
            navVcopy(best, endPos);
            break;
        }
        const NavPolyRef base = m_Mesh->polyRefBaseOf(tile);
        // j trails i by one, so edge j runs from vertex j to vertex i and matches neis[j] and
        // link.edge. The first round handles the closing edge, nv - 1 to 0.
        for (int i = 0, j = nv - 1; i < nv; j = i++)
        {
            NavPolyRef neighbours[kEdgeNeighbours];
            int count = 0;
            // An external edge can border several polygons, so its neighbours are gathered from
            // the link list. An internal edge has at most one, held directly in neis.
            if ((poly->neis[j] & kNavExternalLink) != 0)
            {
                for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
                {
                    const NavLink& link = tile->links[k];
                    if (link.edge != j || link.ref == 0 || count >= kEdgeNeighbours)
                        continue;
                    const dtMeshTile* neighbourTile = nullptr;
                    const NavPoly* neighbourPoly = nullptr;
                    m_Mesh->tileAndPolyFromRefUnchecked(link.ref, &neighbourTile, &neighbourPoly);
                    if (walkable(neighbourPoly, filter))
                        neighbours[count++] = link.ref;
                }
            }
            else if (poly->neis[j] != 0)
            {
                // neis holds the index plus one, with 0 for no neighbour: a value of 6 means
                // polygon 5 of the same tile.
                const uint32_t index = poly->neis[j] - 1u;
                const NavPolyRef ref = base | index;
                if (walkable(&tile->polys[index], filter))
                    neighbours[count++] = ref;
            }
            const float* vj = &verts[j * 3];
            const float* vi = &verts[i * 3];
            float s = 0.0f;
            const float d = pointSegmentDistanceSqXZ(endPos, vj, vi, s);
            // Portal edges compete here as well as walls, so a best point exists even when the
            // polygon behind an edge is filtered out or finds no room. The strict comparison keeps
            // the first of two equal distances.
            if (d < bestDistance)
            {
                bestDistance = d;
                navVlerp(best, vj, vi, s);
                bestNode = cur;
            }
            for (int k = 0; k < count; ++k)
            {
                NavNode* node = m_SmallPool->acquireNode(neighbours[k]);
                // Null means the small pool is full. A closed node has already been queued, and
                // skipping it keeps each polygon in the queue at most once and stops cycles.
                if (node == nullptr || node->isClosed())
                    continue;
                float t = 0.0f;
                // The node is not closed on this path, so the same polygon can still be entered
                // through another edge that does lie within the circle.
                if (pointSegmentDistanceSqXZ(searchCenter, vj, vi, t) > searchRadiusSq)
                    continue;
                if (tail >= kQueueSize)
                    continue;
                node->links = (node->links & kNavNodeOpen) | kNavNodeClosed | m_SmallPool->indexOf(cur);
                queue[tail++] = node;
            }
        }
    }
    navVcopy(resultPos, best);
    NavStatus status = kNavSuccess;
    if (bestNode != nullptr)
    {
        // Parents lead from the best polygon back to the start, but the caller wants start first,
        // so the links are reversed in place. For A, B, C with C best, C ends with no parent, B
        // points to C, A points to B, and previous is left on A. The tree is of no further use,
        // since the next search resets the pool.
        NavNode* previous = nullptr;
        NavNode* node = bestNode;
        do
        {
            NavNode* next = m_SmallPool->nodeAt(node->parentIndex());
            node->setParentIndex(m_SmallPool->indexOf(previous));
            previous = node;
            node = next;
        } while (node != nullptr);
        int n = 0;
        for (node = previous; node != nullptr; node = m_SmallPool->nodeAt(node->parentIndex()))
        {
            if (n >= maxVisited)
            {
                status |= kNavBufferTooSmall;
                break;
            }
            visited[n++] = node->ref;
            if (n >= maxVisited)
            {
                status |= kNavBufferTooSmall;
                break;
            }
        }
        *visitedCount = n;
    }
    return status;
}

// Walks the ray from polygon to polygon on x-z without touching the node pools. t is the fraction
// of the ray covered. mask is 0 at an edge with no link; otherwise it is the layer mask of the
// polygon that failed the filter or, when the end was reached, of the last polygon. A polygon that
// fails the filter also sets the cost to kNavFloatMax. normal, cost and height may be null.
NavStatus dtNavMeshQuery::castRay(NavPolyRef startRef, const float* startPos, const float* endPos,
    const dtQueryFilter& filter, float* t, float* normal, uint32_t* mask, float* cost, float* height) const
{
    if (startRef == 0 || !m_Mesh->isPolyRefValid(startRef))
        return kNavFailure | kNavInvalidParam;
    const float dx = endPos[0] - startPos[0];
    const float dz = endPos[2] - startPos[2];
    const float lengthSq = dx * dx + dz * dz;
    const float length = std::sqrt(lengthSq);
    float tCur = 0.0f;
    float walkedCost = 0.0f;
    // last is the polygon the ray last crossed and serves the height sample; blocker is the one
    // whose mask is reported. They differ when the ray stops in front of a filtered polygon.
    NavPolyRef last = 0;
    NavPolyRef cur = startRef;
    NavPolyRef blocker = 0;
    float edgeA[3] = { 0.0f, 0.0f, 0.0f };
    float edgeB[3] = { 0.0f, 0.0f, 0.0f };
    bool wall = false;
    // Each step moves to the polygon behind the exit edge, further along
    // the ray; the bound only guards against a mesh whose links loop.
    for (int steps = 0;; ++steps)
    {
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        m_Mesh->tileAndPolyFromRefUnchecked(cur, &tile, &poly);
        if (!walkable(poly, filter) || steps > 65536)
        {
            walkedCost = kNavFloatMax;
            blocker = cur;
            break;
        }
        float tExit = 1.0f;
        NavPolyRef next = 0;
        // Distance left to the end of the ray, used if no exit edge is found, meaning the ray ends
        // in this polygon. A ray with no x-z length takes this path too: its side values are 0, so
        // it never reaches the division by lengthSq.
        float walked = length * (1.0f - tCur);
        const int nv = poly->vertCount;
        for (int q = 0, p = nv - 1; q < nv; p = q++)
        {
            const float* vp = &tile->verts[poly->verts[p] * 3];
            const float* vq = &tile->verts[poly->verts[q] * 3];
            const float px = vp[0] - startPos[0], pz = vp[2] - startPos[2];
            const float qx = vq[0] - startPos[0], qz = vq[2] - startPos[2];
            // ap and aq tell on which side of the ray each vertex lies. The ray leaves through an
            // edge that goes from the positive side to the other; the tolerance rejects edges
            // running along the ray and keeps ap - aq above zero for the division below.
            const float ap = dx * pz - dz * px;
            const float aq = dx * qz - dz * qx;
            const bool exit = (ap > 0.0001f && aq <= 0.0f) || (ap >= 0.0f && aq < -0.0001f);
            if (!exit)
                continue;
            const float bp = dx * px + dz * pz;
            const float bq = dx * qx + dz * qz;
            // Interpolates the projections bp and bq to where the edge meets the ray. For a ray
            // from (0,0) to (10,0) on x-z and an edge from (4,1) to (4,-1), ap is 10, aq is -10
            // and both projections are 40: 800 / 20 = 40, and 40 / 100 gives t = 0.4.
            const float tHit = ((ap * bq - aq * bp) / (ap - aq)) / lengthSq;
            if (tHit < tExit || (tHit == tExit && next == 0))
            {
                next = 0;
                for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
                {
                    if (tile->links[k].edge == p)
                    {
                        next = tile->links[k].ref;
                        break;
                    }
                }
                tExit = tHit;
                walked = length * (tHit - tCur);
                navVcopy(edgeA, vp);
                navVcopy(edgeB, vq);
            }
        }
        // Each stretch is weighted by the cost of the area it crosses, so the sum must be taken
        // before tCur moves on.
        walkedCost += walked * filter.cost[poly->GetArea()];
        // Leaving within the last ten-thousandth of the ray counts as arriving. tCur is set to
        // exactly 1, which the normal below tests for; every other way out of the loop leaves it
        // at 0.9999 or less.
        if (tExit > 0.9999f)
        {
            tCur = 1.0f;
            last = cur;
            blocker = cur;
            break;
        }
        // A start point slightly outside its polygon can give a crossing behind the start, so the
        // fraction is held at 0.
        tCur = tExit > 0.0f ? tExit : 0.0f;
        last = cur;
        if (next == 0)
        {
            wall = true;
            break;
        }
        cur = next;
    }
    *t = tCur;
    if (wall)
        *mask = 0;
    else
    {
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        m_Mesh->tileAndPolyFromRefUnchecked(blocker, &tile, &poly);
        *mask = poly->layerMask;
    }
    if (normal != nullptr)
    {
        if (tCur == 1.0f)
            normal[0] = normal[1] = normal[2] = 0.0f;
        else
            EdgeNormal(edgeA, edgeB, normal);
    }
    if (cost != nullptr)
        *cost = walkedCost;
    if (height != nullptr && last != 0)
    {
        float point[3];
        navVlerp(point, startPos, endPos, tCur);
        float h = 0.0f;
        // height is written only on plain success. Otherwise the caller's value stays, so it
        // should be set beforehand.
        if (polyHeightAt(last, point, &h) == kNavSuccess)
            *height = h;
    }
    return kNavSuccess;
}

// Like castRay, but records the polygons crossed and respects links that cover part of an edge. A
// ray that ends inside the mesh sets t to kNavFloatMax and leaves hitPos unwritten; a wall sets t,
// hitPos and normal. The filter is applied to polygons being entered, not to the start polygon. A
// path that outgrows maxPath is cut and flagged while the cast goes on.
NavStatus dtNavMeshQuery::castRayPath(NavPolyRef startRef, const float* startPos, const float* endPos,
    const dtQueryFilter& filter, float* t, float* hitPos, float* normal, NavPolyRef* path, int* pathCount,
    int maxPath) const
{
    *t = 0.0f;
    if (pathCount != nullptr)
        *pathCount = 0;
    if (startRef == 0 || !m_Mesh->isPolyRefValid(startRef))
        return kNavFailure | kNavInvalidParam;
    normal[0] = normal[1] = normal[2] = 0.0f;
    int n = 0;
    NavStatus status = kNavSuccess;
    NavPolyRef cur = startRef;
    float verts[kNavMaxPolyVerts * 3];
    for (int steps = 0; cur != 0 && steps <= 65536; ++steps)
    {
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        m_Mesh->tileAndPolyFromRefUnchecked(cur, &tile, &poly);
        const int nv = GatherVerts(tile, poly, verts);
        float tmin = 0.0f, tmax = 1.0f;
        int entry = -1, exitEdge = -1;
        // The segment misses this polygon, so the walk ends with the t reached so far, a zero
        // normal and no hitPos.
        if (!clipSegmentByPolyXZ(startPos, endPos, verts, nv, tmin, tmax, entry, exitEdge))
        {
            if (pathCount != nullptr)
                *pathCount = n;
            return status;
        }
        // t only grows, so a small clipping error at a shared edge cannot move the hit backwards.
        if (tmax > *t)
            *t = tmax;
        if (n < maxPath)
            path[n++] = cur;
        else
            status |= kNavBufferTooSmall;
        // No exit edge means the segment ends in this polygon.
        if (exitEdge == -1)
        {
            *t = kNavFloatMax;
            if (pathCount != nullptr)
                *pathCount = n;
            return status;
        }
        NavPolyRef next = 0;
        bool taken = false;
        for (uint32_t k = poly->firstLink; k != kNavNullLink && !taken; k = tile->links[k].next)
        {
            const NavLink& link = tile->links[k];
            if (link.edge != exitEdge || link.ref == 0)
                continue;
            const dtMeshTile* nextTile = nullptr;
            const NavPoly* nextPoly = nullptr;
            m_Mesh->tileAndPolyFromRefUnchecked(link.ref, &nextTile, &nextPoly);
            // Off-mesh connections are not surface a straight ray can cross.
            if (nextPoly->GetType() == kNavPolyTypeOffMesh || !walkable(nextPoly, filter))
                continue;
            // A link without a side, or one that spans 0 to 255, covers the whole edge and needs
            // no position test.
            if (link.side == kNavSideNone || (link.bmin == 0 && link.bmax == 255))
            {
                next = link.ref;
                taken = true;
                continue;
            }
            const float* va = &verts[link.edge * 3];
            const float* vb = &verts[((link.edge + 1) % nv) * 3];
            const float s = 1.0f / 255.0f;
            int axis;
            // A partial link is measured along the axis its tile border runs on: z for sides 0 and
            // 4, x for sides 2 and 6. Links on other sides are passed over.
            if (link.side == 0 || link.side == 4)
                axis = 2;
            else if (link.side == 2 || link.side == 6)
                axis = 0;
            else
                continue;
            // bmin and bmax are fractions of the edge in 255ths. On an edge running from 10 to 20,
            // bmin 51 and bmax 102 open 12 to 14, so a ray crossing at 13 passes and one at 16
            // does not.
            float lmin = va[axis] + (vb[axis] - va[axis]) * (link.bmin * s);
            float lmax = va[axis] + (vb[axis] - va[axis]) * (link.bmax * s);
            // An edge that runs towards smaller coordinates gives the two ends in reverse order.
            if (lmin > lmax)
            {
                const float swap = lmin;
                lmin = lmax;
                lmax = swap;
            }
            const float crossing = startPos[axis] + (endPos[axis] - startPos[axis]) * tmax;
            if (crossing >= lmin && crossing <= lmax)
            {
                next = link.ref;
                taken = true;
            }
        }
        if (!taken || next == 0)
        {
            const float* a = &verts[exitEdge * 3];
            const float* b = &verts[((exitEdge + 1) % nv) * 3];
            EdgeNormal(a, b, normal);
            navVlerp(hitPos, startPos, endPos, *t);
            const float ex = b[0] - a[0], ez = b[2] - a[2];
            const float len = std::sqrt(ex * ex + ez * ez);
            // k is the distance from a to the hit along the edge. Dividing it by the edge length
            // gives the fraction for the height, so the hit takes its y from the wall edge and not
            // from the ray.
            const float k = ((hitPos[0] - a[0]) * ex / len + (hitPos[2] - a[2]) * ez / len);
            hitPos[1] = a[1] + (b[1] - a[1]) * k / len;
            if (pathCount != nullptr)
                *pathCount = n;
            return status;
        }
        cur = next;
    }
    if (pathCount != nullptr)
        *pathCount = n;
    return status;
}

// Collects polygons around center breadth first, following links whose portal comes within radius.
// A polygon that overlaps one already reported is left out, so the result can be laid flat on x-z
// without one floor covering another. The start comes first with parent 0; each later parent is
// the polygon it was reached from.
NavStatus dtNavMeshQuery::collectLocalNeighbours(NavPolyRef startRef, const float* center, float radius,
    const dtQueryFilter& filter, NavPolyRef* refs, NavPolyRef* parents, int* count, int maxResult)
{
    *count = 0;
    if (startRef == 0 || !m_Mesh->isPolyRefValid(startRef))
        return kNavFailure | kNavInvalidParam;
    m_SmallPool->reset();
    NavNode* start = m_SmallPool->acquireNode(startRef);
    start->links = kNavNodeClosed;
    start->ref = startRef;
    NavNode* queue[kQueueSize];
    int head = 0, tail = 0;
    queue[tail++] = start;
    // Stays flagged as too small unless there is room for at least the start polygon.
    NavStatus status = kNavSuccess | kNavBufferTooSmall;
    int n = 0;
    if (maxResult >= 1)
    {
        refs[0] = startRef;
        if (parents != nullptr)
            parents[0] = 0;
        status = kNavSuccess;
        n = 1;
    }
    const float radiusSq = radius * radius;
    float candidate[kNavMaxPolyVerts * 3];
    float other[kNavMaxPolyVerts * 3];
    while (head < tail)
    {
        NavNode* cur = queue[head++];
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        m_Mesh->tileAndPolyFromRefUnchecked(cur->ref, &tile, &poly);
        for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
        {
            const NavPolyRef target = tile->links[k].ref;
            if (target == 0)
                continue;
            NavNode* node = m_SmallPool->acquireNode(target);
            if (node == nullptr || node->isClosed())
                continue;
            const dtMeshTile* targetTile = nullptr;
            const NavPoly* targetPoly = nullptr;
            m_Mesh->tileAndPolyFromRefUnchecked(target, &targetTile, &targetPoly);
            if (targetPoly->GetType() == kNavPolyTypeOffMesh || !walkable(targetPoly, filter))
                continue;
            float va[3], vb[3];
            if (NavStatusFailed(portalEdge(cur->ref, poly, tile, target, targetPoly, targetTile, va, vb)))
                continue;
            float t = 0.0f;
            if (pointSegmentDistanceSqXZ(center, va, vb, t) > radiusSq)
                continue;
            // Closed before the overlap test, so a polygon rejected there is not tried again
            // through another neighbour.
            node->links = kNavNodeClosed | m_SmallPool->indexOf(cur);
            const int nc = GatherVerts(targetTile, targetPoly, candidate);
            bool overlap = false;
            for (int j = 0; j < n && !overlap; ++j)
            {
                // Reported polygons linked directly to the current one are exempt from the overlap
                // test.
                bool connected = false;
                for (uint32_t m = poly->firstLink; m != kNavNullLink; m = tile->links[m].next)
                {
                    if (tile->links[m].ref == refs[j])
                    {
                        connected = true;
                        break;
                    }
                }
                if (connected)
                    continue;
                const dtMeshTile* otherTile = nullptr;
                const NavPoly* otherPoly = nullptr;
                m_Mesh->tileAndPolyFromRefUnchecked(refs[j], &otherTile, &otherPoly);
                const int no = GatherVerts(otherTile, otherPoly, other);
                overlap = convexPolysOverlapXZ(candidate, nc, other, no);
            }
            if (overlap)
                continue;
            if (n < maxResult)
            {
                refs[n] = target;
                if (parents != nullptr)
                    parents[n] = cur->ref;
                ++n;
            }
            else
                status |= kNavBufferTooSmall;
            // With the queue full the polygon is still reported, but the search does not continue
            // beyond it.
            if (tail < kQueueSize)
                queue[tail++] = node;
        }
    }
    *count = n;
    return status;
}

// Lists the edges of one polygon as segments of six floats, two points each. With segmentRefs
// null, the parts that open onto walkable neighbours are left out; with it, they are listed too
// with the neighbour's reference. An external edge is split where its links begin and end.
NavStatus dtNavMeshQuery::polyWallSegments(NavPolyRef ref, const dtQueryFilter& filter, float* segments,
    NavPolyRef* segmentRefs, int* count, int maxSegments) const
{
    *count = 0;
    const dtMeshTile* tile = nullptr;
    const NavPoly* poly = nullptr;
    if (NavStatusFailed(m_Mesh->tileAndPolyFromRef(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    NavStatus status = kNavSuccess;
    int n = 0;
    auto append = [&](const float* a, const float* b, NavPolyRef segmentRef) {
        if (n >= maxSegments)
        {
            status |= kNavBufferTooSmall;
            return;
        }
        navVcopy(&segments[n * 6], a);
        navVcopy(&segments[n * 6 + 3], b);
        if (segmentRefs != nullptr)
            segmentRefs[n] = segmentRef;
        ++n;
    };
    const NavPolyRef base = m_Mesh->polyRefBaseOf(tile);
    const int nv = poly->vertCount;
    for (int i = 0, j = nv - 1; i < nv; j = i++)
    {
        const float* vj = &tile->verts[poly->verts[j] * 3];
        const float* vi = &tile->verts[poly->verts[i] * 3];
        if ((poly->neis[j] & kNavExternalLink) != 0)
        {
            EdgeInterval intervals[kMaxIntervals];
            int nints = 0;
            for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
            {
                const NavLink& link = tile->links[k];
                if (link.edge != j || link.ref == 0)
                    continue;
                const dtMeshTile* neighbourTile = nullptr;
                const NavPoly* neighbourPoly = nullptr;
                m_Mesh->tileAndPolyFromRefUnchecked(link.ref, &neighbourTile, &neighbourPoly);
                if (walkable(neighbourPoly, filter))
                    InsertEdgeInterval(intervals, nints, link.bmin, link.bmax, link.ref);
            }
            // Sentinels at both ends turn the uncovered start and end of the edge into ordinary
            // gaps. With links 0..100 and 100..180, the loop finds no gap at 0 or at 100, then one
            // from 180 to 255, which becomes a wall segment with ref 0.
            InsertEdgeInterval(intervals, nints, -1, 0, 0);
            InsertEdgeInterval(intervals, nints, 255, 256, 0);
            for (int k = 1; k < nints; ++k)
            {
                if (segmentRefs != nullptr && intervals[k].ref != 0)
                {
                    float a[3], b[3];
                    navVlerp(a, vj, vi, intervals[k].tmin / 255.0f);
                    navVlerp(b, vj, vi, intervals[k].tmax / 255.0f);
                    append(a, b, intervals[k].ref);
                }
                const int imin = intervals[k - 1].tmax;
                const int imax = intervals[k].tmin;
                if (imin != imax)
                {
                    float a[3], b[3];
                    navVlerp(a, vj, vi, imin / 255.0f);
                    navVlerp(b, vj, vi, imax / 255.0f);
                    append(a, b, 0);
                }
            }
            continue;
        }
        NavPolyRef neighbour = 0;
        if (poly->neis[j] != 0)
            neighbour = base | static_cast<NavPolyRef>(poly->neis[j] - 1u);
        if (segmentRefs == nullptr && neighbour != 0 && walkable(&tile->polys[poly->neis[j] - 1u], filter))
            continue;
        append(vj, vi, neighbour);
    }
    *count = n;
    return status;
}

// Adds a node to the open list or lowers one already there, for findNearestEdge. Here total is a
// plain distance from the centre, not a sum along the path, and pos[0] holds the number of the
// parent's edge that led here instead of a coordinate. A closed node or an equal or higher cost
// changes nothing, and with the pool full the node is dropped.
void dtNavMeshQuery::pushOrLowerNode(NavPolyRef ref, float cost, NavNode* parent, int edge)
{
    NavNode* node = m_NodePool->lookupNode(ref);
    if (node != nullptr)
    {
        if (node->isClosed() || !(node->total > cost))
            return;
        node->total = cost;
        node->setParentIndex(m_NodePool->indexOf(parent));
        node->pos[0] = static_cast<float>(edge);
        // The heap is ordered by total, so a lowered node has to be moved up to its new place.
        if (node->isOpen())
            m_OpenList->modify(node);
        return;
    }
    node = m_NodePool->acquireNode(ref);
    if (node == nullptr)
        return;
    node->total = cost;
    node->pos[0] = static_cast<float>(edge);
    node->links = kNavNodeOpen | m_NodePool->indexOf(parent);
    m_OpenList->insert(node);
}

// Visits polygons in order of the distance from center to the edge that leads into them, until the
// nearest entry is a wall or a filtered polygon. Edges without a link share the node with ref 0.
// Say the start has a wall at 3 and a portal at 1: the neighbour is opened first, and if it has a
// wall at 2, the shared node drops to 2 and takes that neighbour as parent. If the search runs
// dry, it returns success with the outputs unwritten.
NavStatus dtNavMeshQuery::findNearestEdge(NavPolyRef startRef, const float* center, const dtQueryFilter& filter,
    uint32_t* mask, float* normal, float* position)
{
    if (!m_Mesh->isPolyRefValid(startRef) || m_NodePool == nullptr)
        return kNavFailure;
    m_NodePool->reset();
    m_OpenList->clear();
    pushOrLowerNode(startRef, 0.0f, nullptr, -1);
    uint32_t foundMask = 0;
    NavNode* found = nullptr;
    while (!m_OpenList->empty())
    {
        NavNode* node = m_OpenList->removeBest();
        node->close();
        if (node->ref == 0)
        {
            foundMask = 0;
            found = node;
            break;
        }
        const dtMeshTile* tile = nullptr;
        const NavPoly* poly = nullptr;
        m_Mesh->tileAndPolyFromRefUnchecked(node->ref, &tile, &poly);
        if (!walkable(poly, filter))
        {
            foundMask = poly->layerMask;
            found = node;
            break;
        }
        // Entries left at 0 are edges without a link and are queued below as walls. Links whose
        // edge number is not an edge of this polygon are skipped, which also keeps the write
        // inside the array.
        NavPolyRef neighbours[kNavMaxPolyVerts] = {};
        for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
        {
            if (tile->links[k].edge < poly->vertCount)
                neighbours[tile->links[k].edge] = tile->links[k].ref;
        }
        const int nv = poly->vertCount;
        for (int i = 0, k = nv - 1; i < nv; k = i++)
        {
            const NavPolyRef r = neighbours[k];
            const NavNode* existing = m_NodePool->lookupNode(r);
            if (existing != nullptr && existing->isClosed())
                continue;
            float point[3];
            NearestEdgePoint(center, &tile->verts[poly->verts[k] * 3], &tile->verts[poly->verts[i] * 3], point);
            pushOrLowerNode(r, navVdist(center, point), node, k);
        }
    }
    if (found == nullptr)
        return kNavSuccess;
    NavNode* parent = m_NodePool->nodeAt(found->parentIndex());
    // Only the start node has no parent, so this is the case where the start polygon itself fails
    // the filter and there is no edge to report.
    if (parent == nullptr)
        return kNavFailure;
    float a[3], b[3];
    if (!polyEdgeAt(parent->ref, static_cast<int>(found->pos[0]), a, b))
        return kNavFailure;
    // The node kept just the edge number, so the point is computed again from the parent's edge.
    NearestEdgePoint(center, a, b, position);
    EdgeNormal(a, b, normal);
    *mask = foundMask;
    return kNavSuccess;
}
