/*
 * Gathers the polygon edges around a point that cannot be walked across and keeps the nearest in a
 * fixed array sorted by squared XZ distance. collectWalls drives it: it records the collection
 * point, asks the query for polygons in range, filters their edges and hands the rest to
 * insertWall. The array stays sorted only as long as entries enter through insertWall.
 */
#include "Runtime/Navigation/Crowd/NavLocalBoundary.h"

#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"

void NavLocalBoundary::clear()
{
    wallCount = 0;
    centre[0] = centre[1] = centre[2] = kNavFloatMax;
}

void NavLocalBoundary::insertWall(float distanceSq, const float* segment)
{
    int at;
    if (wallCount == 0)
        at = 0;
    else if (distanceSq >= walls[wallCount - 1].distanceSq)
    {
        if (wallCount >= kMaxWalls)
            return;
        at = wallCount;
    }
    else
    {
        at = 0;
        while (at < wallCount && walls[at].distanceSq < distanceSq)
            ++at;
        // With all 8 slots taken the shift starts at index 7 and overwrites the farthest wall;
        // otherwise it opens one new slot. Copying from the back moves each entry before its slot
        // is reused.
        const int last = wallCount < kMaxWalls ? wallCount : kMaxWalls - 1;
        for (int i = last; i > at; --i)
            walls[i] = walls[i - 1];
    }
    NavBoundaryWall& wall = walls[at];
    navVcopy(wall.a, segment);
    navVcopy(wall.b, segment + 3);
    wall.distanceSq = distanceSq;
    if (wallCount < kMaxWalls)
        ++wallCount;
}

void NavLocalBoundary::collectWalls(NavPolyRef ref, const float* point, float range, dtNavMeshQuery& query,
    const dtQueryFilter& filter)
{
    if (ref == 0)
    {
        clear();
        return;
    }
    navVcopy(centre, point);
    NavPolyRef polys[16];
    NavPolyRef parents[16];
    int polyCount = 0;
    query.collectLocalNeighbours(ref, point, range, filter, polys, parents, &polyCount, 16);
    wallCount = 0;
    const float rangeSq = range * range;
    for (int i = 0; i < polyCount; ++i)
    {
        float segments[18 * 6];
        NavPolyRef segmentRefs[18];
        int segmentCount = 0;
        query.polyWallSegments(polys[i], filter, segments, segmentRefs, &segmentCount, 18);
        for (int k = 0; k < segmentCount; ++k)
        {
            // An edge whose neighbour has a flag in walkableMask is a passage. Edges without a
            // neighbour, or with a blocked one, count as walls.
            if (segmentRefs[k] != 0 && (query.polyFlagsOf(segmentRefs[k]) & filter.walkableMask) != 0)
                continue;
            const float* segment = &segments[k * 6];
            float t;
            const float distanceSq = pointSegmentDistanceSqXZ(point, segment, segment + 3, t);
            if (distanceSq <= rangeSq)
                insertWall(distanceSq, segment);
        }
    }
}
