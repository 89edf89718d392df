// Path search, corners, heights, ray casts and wall queries by the numbers:
// dyadic coordinates and axis-aligned walls keep the float sums exact.
#include "Tests/Runtime/Navigation/NavTestSupport.h"

namespace dtNavMeshQueryTests
{
struct PathResult
{
    NavStatus status = 0;
    std::vector<NavPolyRef> path;
};

PathResult FindPath(LoadedMesh& loaded, const float* start, const float* end, const dtQueryFilter& filter, int maxPath = 256)
{
    PathResult result;
    const NavPolyRef from = loaded.PolyAt(start[0], start[2], filter);
    const NavPolyRef to = loaded.PolyAt(end[0], end[2], filter);
    NavStatus status = loaded.query->beginPathSearch(from, to, start, end, filter);
    if (!NavStatusFailed(status))
        status = loaded.query->continuePathSearch(100000, nullptr);
    result.path.resize(static_cast<size_t>(maxPath));
    int count = 0;
    result.status = loaded.query->endPathSearch(result.path.data(), &count, maxPath);
    if (NavStatusFailed(status))
        result.status = status;
    result.path.resize(static_cast<size_t>(count));
    return result;
}

TEST(dtNavMeshQuery, PathSearchStatuses)
{
    LoadedMesh corridor(MakeCorridorMesh(4, 1.0f));
    const dtQueryFilter all = AllWalkable();
    const float a[3] = { 0.5f, 0.0f, 0.5f };
    const float d[3] = { 3.5f, 0.0f, 0.5f };

    // Start polygon equals end polygon: success at once, a one-polygon path.
    PathResult same = FindPath(corridor, a, a, all);
    EXPECT_EQ(same.status, kNavSuccess);
    EXPECT_EQ(same.path.size(), 1u);

    // Exactly maxPath polygons: all of them, with buffer too small.
    PathResult exact = FindPath(corridor, a, d, all, 4);
    EXPECT_EQ(exact.status, kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(exact.path.size(), 4u);
    PathResult roomy = FindPath(corridor, a, d, all, 5);
    EXPECT_EQ(roomy.status, kNavSuccess);
    EXPECT_EQ(roomy.path.size(), 4u);

    // Bad references; a start polygon the filter excludes.
    EXPECT_EQ(corridor.query->beginPathSearch(0, 1, a, d, all), kNavFailure | kNavInvalidParam);
    const dtQueryFilter none = dtQueryFilter::AllLayers(0);
    const NavPolyRef start = corridor.PolyAt(0.5f, 0.5f);
    const NavPolyRef end = corridor.PolyAt(3.5f, 0.5f);
    EXPECT_EQ(corridor.query->beginPathSearch(start, end, a, d, none), kNavFailure);

    // No iterations leave the search in progress.
    EXPECT_EQ(corridor.query->beginPathSearch(start, end, a, d, all), kNavInProgress);
    int done = -1;
    EXPECT_EQ(corridor.query->continuePathSearch(0, &done), kNavInProgress);
    EXPECT_EQ(done, 0);
    // Ending early returns the best partial path.
    NavPolyRef path[8];
    int count = 0;
    EXPECT_EQ(corridor.query->endPathSearch(path, &count, 8), kNavSuccess | kNavPartialResult);
    EXPECT_EQ(count, 1);

    // A node pool of 4 nodes (one hash bucket) runs out on 8 polygons.
    LoadedMesh longCorridor(MakeCorridorMesh(8, 1.0f), 4);
    const float far[3] = { 7.5f, 0.0f, 0.5f };
    PathResult starved = FindPath(longCorridor, a, far, all);
    EXPECT_EQ(starved.status, kNavSuccess | kNavPartialResult | kNavOutOfNodes);
    EXPECT_EQ(starved.path.size(), 4u);

    // The filter's empty mask finds no polygon at all.
    NavPolyRef nearest = 7;
    float point[3] = { 1.0f, 1.0f, 1.0f };
    const float extents[3] = { 10.0f, 10.0f, 10.0f };
    EXPECT_EQ(corridor.query->findNearestPoly(a, extents, none, &nearest, point), kNavSuccess);
    EXPECT_EQ(nearest, 0u);
    EXPECT_EQ(point[0], 0.0f);
}

TEST(dtNavMeshQuery, AGoalOnAnIslandGivesThePathToTheNearestPolygon)
{
    LoadedMesh islands(MakeIslandsMesh(4.0f, 4.0f, false, false));
    const float start[3] = { 1.0f, 0.0f, 2.0f };
    const float goal[3] = { 11.0f, 0.0f, 2.0f };
    PathResult result = FindPath(islands, start, goal, AllWalkable());
    EXPECT_EQ(result.status, kNavSuccess | kNavPartialResult);
    ASSERT_EQ(result.path.size(), 1u);
    EXPECT_EQ(result.path[0], islands.PolyAt(1.0f, 2.0f));
}

TEST(dtNavMeshQuery, CornersThroughAnLCorridorTurnExactlyAtTheInnerVertex)
{
    // Three 2 x 2 quads along +x, then two along +z from the last.
    LoadedMesh corridor(MakeLCorridorMesh(3, 2, 2.0f));
    const float start[3] = { 1.0f, 0.0f, 1.0f };
    const float end[3] = { 5.0f, 0.0f, 5.0f };
    PathResult result = FindPath(corridor, start, end, AllWalkable());
    ASSERT_EQ(result.status, kNavSuccess);
    ASSERT_EQ(result.path.size(), 5u);
    float corners[8 * 3];
    unsigned char flags[8];
    NavPolyRef refs[8];
    int count = 0;
    EXPECT_EQ(corridor.query->findCorners(start, end, result.path.data(), 5, corners, flags, refs, &count, 8), kNavSuccess);
    ASSERT_EQ(count, 3);
    const float expected[9] = { 1.0f, 0.0f, 1.0f, 4.0f, 0.0f, 2.0f, 5.0f, 0.0f, 5.0f };
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(corners[i], expected[i]) << i;
    EXPECT_EQ(flags[0], kNavCornerStart);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[2], kNavCornerEnd);
    EXPECT_EQ(refs[2], 0u);

    // Too few slots: the first corners and buffer too small.
    EXPECT_EQ(corridor.query->findCorners(start, end, result.path.data(), 5, corners, nullptr, nullptr, &count, 2),
        kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 2);
    // One polygon: start and end; start equal to end: the end alone.
    EXPECT_EQ(corridor.query->findCorners(start, end, result.path.data(), 1, corners, flags, nullptr, &count, 8), kNavSuccess);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(corridor.query->findCorners(start, start, result.path.data(), 1, corners, flags, nullptr, &count, 8), kNavSuccess);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(flags[0], kNavCornerEnd);
}

TEST(dtNavMeshQuery, ACornerEnteringAConnectionCarriesTheOffMeshFlag)
{
    LoadedMesh islands(MakeIslandsMesh(4.0f, 4.0f, true, false));
    const float start[3] = { 1.0f, 0.0f, 2.0f };
    const float goal[3] = { 11.0f, 0.0f, 2.0f };
    PathResult result = FindPath(islands, start, goal, AllWalkable());
    ASSERT_EQ(result.status, kNavSuccess);
    ASSERT_EQ(result.path.size(), 3u);
    float corners[8 * 3];
    unsigned char flags[8];
    int count = 0;
    EXPECT_EQ(islands.query->findCorners(start, goal, result.path.data(), 3, corners, flags, nullptr, &count, 8), kNavSuccess);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(corners[3], 3.0f);
    EXPECT_EQ(flags[1], kNavCornerOffMesh);
    EXPECT_EQ(corners[6], 9.0f);
    EXPECT_EQ(flags[2], 0);
    EXPECT_EQ(flags[3], kNavCornerEnd);
}

TEST(dtNavMeshQuery, CornersOfABrokenPathEndAtTheLastGoodPolygonsBorder)
{
    LoadedMesh corridor(MakeCorridorMesh(3, 1.0f));
    const float start[3] = { 0.5f, 0.0f, 0.5f };
    const float end[3] = { 2.5f, 0.0f, 0.5f };
    // The first and third quads share no edge.
    const NavPolyRef path[2] = { corridor.PolyAt(0.5f, 0.5f), corridor.PolyAt(2.5f, 0.5f) };
    float corners[4 * 3];
    int count = 0;
    EXPECT_EQ(corridor.query->findCorners(start, end, path, 2, corners, nullptr, nullptr, &count, 4),
        kNavSuccess | kNavPartialResult);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(corners[3], 1.0f);
    EXPECT_EQ(corners[5], 0.5f);
}

TEST(dtNavMeshQuery, LayerCostsDecideBetweenAShortAndALongRoute)
{
    // Row 0: A, three quads on layer 2, C; row 1: five quads on layer 0.
    NavBakeDescription description = MakeGridMesh(5, 2, 2.0f, { 0, 2, 2, 2, 0, 0, 0, 0, 0, 0 });
    LoadedMesh loaded(description);
    const float start[3] = { 1.0f, 0.0f, 1.0f };
    const float goal[3] = { 9.0f, 0.0f, 1.0f };
    dtQueryFilter filter = AllWalkable();
    filter.cost[2] = 2.0f;
    PathResult around = FindPath(loaded, start, goal, filter);
    ASSERT_EQ(around.status, kNavSuccess);
    EXPECT_EQ(around.path.size(), 7u);
    filter.cost[2] = 1.0f;
    PathResult straight = FindPath(loaded, start, goal, filter);
    ASSERT_EQ(straight.status, kNavSuccess);
    EXPECT_EQ(straight.path.size(), 5u);
}

TEST(dtNavMeshQuery, HeightsComeFromTheDetailTriangles)
{
    LoadedMesh slope(MakeSlopeMesh(2, 1.0f, 1.0f));
    const NavPolyRef ref = slope.PolyAt(0.5f, 0.5f);
    const float pos[3] = { 0.25f, 5.0f, 0.5f };
    float height = 0.0f;
    EXPECT_EQ(slope.query->polyHeightAt(ref, pos, &height), kNavSuccess);
    EXPECT_NEAR(height, 0.25f, 1e-5f);
    float nearest[3];
    const float outside[3] = { -1.0f, 0.0f, 0.5f };
    EXPECT_EQ(slope.query->nearestPointOnPolyRef(ref, outside, nearest), kNavSuccess);
    EXPECT_EQ(nearest[0], 0.0f);
    EXPECT_NEAR(nearest[1], 0.0f, 1e-5f);
    EXPECT_EQ(slope.query->polyHeightAt(0, pos, &height), kNavFailure | kNavInvalidParam);
}

struct RayCase
{
    const char* name;
    float startX, endX;
    uint32_t walkable;
    float t;
    float normalX;
    uint32_t mask;
    bool blockedCost;
};

class dtNavMeshQueryRays : public ::testing::TestWithParam<RayCase>
{
};

TEST_P(dtNavMeshQueryRays, CastRayStopsAtBordersAndExcludedPolygons)
{
    const RayCase& c = GetParam();
    // Two 4 x 4 quads along x; the second on layer 2.
    LoadedMesh loaded(MakeGridMesh(2, 1, 4.0f, { 0, 2 }));
    dtQueryFilter filter = dtQueryFilter::AllLayers(c.walkable);
    const NavPolyRef start = loaded.PolyAt(1.0f, 2.0f);
    const float from[3] = { c.startX, 0.0f, 2.0f };
    const float to[3] = { c.endX, 0.0f, 2.0f };
    float t = -1.0f, normal[3] = { 9.0f, 9.0f, 9.0f }, cost = 0.0f, height = 7.0f;
    uint32_t mask = 99;
    EXPECT_EQ(loaded.query->castRay(start, from, to, filter, &t, normal, &mask, &cost, &height), kNavSuccess);
    EXPECT_EQ(t, c.t);
    EXPECT_EQ(normal[0], c.normalX);
    EXPECT_EQ(normal[1], 0.0f);
    EXPECT_EQ(normal[2], 0.0f);
    EXPECT_EQ(mask, c.mask);
    if (c.blockedCost)
    {
        EXPECT_EQ(cost, kNavFloatMax);
    }
    EXPECT_EQ(height, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rays, dtNavMeshQueryRays,
    ::testing::Values(RayCase { "InsideOnePolygon", 1.0f, 3.0f, 0xffffffffu, 1.0f, 0.0f, 1u, false },
        RayCase { "IntoTheNextPolygon", 0.0f, 6.0f, 0xffffffffu, 1.0f, 0.0f, 4u, false },
        RayCase { "AcrossTheBorder", 0.0f, 16.0f, 0xffffffffu, 0.5f, -1.0f, 0u, false },
        RayCase { "IntoAnExcludedPolygon", 0.0f, 16.0f, 1u, 0.25f, -1.0f, 4u, true }),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST(dtNavMeshQuery, CastRayPathListsTheCrossedPolygonsAndTheWallHit)
{
    LoadedMesh loaded(MakeCorridorMesh(3, 2.0f));
    const NavPolyRef start = loaded.PolyAt(1.0f, 1.0f);
    const float from[3] = { 1.0f, 0.0f, 1.0f };
    const float inside[3] = { 5.0f, 0.0f, 1.0f };
    float t = 0.0f, hit[3] = {}, normal[3] = {};
    NavPolyRef path[8];
    int count = 0;
    EXPECT_EQ(loaded.query->castRayPath(start, from, inside, AllWalkable(), &t, hit, normal, path, &count, 8), kNavSuccess);
    EXPECT_EQ(t, kNavFloatMax);
    EXPECT_EQ(count, 3);
    const float beyond[3] = { 9.0f, 0.0f, 1.0f };
    EXPECT_EQ(loaded.query->castRayPath(start, from, beyond, AllWalkable(), &t, hit, normal, path, &count, 8), kNavSuccess);
    EXPECT_EQ(t, 0.625f);
    EXPECT_EQ(hit[0], 6.0f);
    EXPECT_EQ(normal[0], -1.0f);
    EXPECT_EQ(count, 3);
}

TEST(dtNavMeshQuery, SlideAlongSurfaceStopsAtTheWall)
{
    LoadedMesh loaded(MakeCorridorMesh(2, 4.0f));
    const NavPolyRef start = loaded.PolyAt(2.0f, 2.0f);
    const float from[3] = { 2.0f, 0.0f, 2.0f };
    float result[3];
    NavPolyRef visited[8];
    int count = 0;
    const float inside[3] = { 3.0f, 0.0f, 3.0f };
    EXPECT_EQ(loaded.query->slideAlongSurface(start, from, inside, AllWalkable(), result, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(result[0], 3.0f);
    EXPECT_EQ(result[2], 3.0f);
    EXPECT_EQ(count, 1);
    const float through[3] = { 6.0f, 0.0f, 6.0f };
    EXPECT_EQ(loaded.query->slideAlongSurface(start, from, through, AllWalkable(), result, visited, &count, 8), kNavSuccess);
    EXPECT_EQ(result[0], 6.0f);
    EXPECT_EQ(result[2], 4.0f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(visited[1], loaded.PolyAt(6.0f, 2.0f));
}

TEST(dtNavMeshQuery, WallQueries)
{
    LoadedMesh grid(MakeGridMesh(3, 3, 4.0f));
    const dtQueryFilter all = AllWalkable();
    // The nearest border edge of a polygon touching the border.
    const NavPolyRef corner = grid.PolyAt(2.0f, 2.0f);
    const float center[3] = { 1.0f, 0.0f, 2.0f };
    uint32_t mask = 7;
    float normal[3], position[3];
    EXPECT_EQ(grid.query->findNearestEdge(corner, center, all, &mask, normal, position), kNavSuccess);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(position[0], 0.0f);
    EXPECT_EQ(position[2], 2.0f);
    EXPECT_EQ(normal[0], 1.0f);
    EXPECT_EQ(normal[2], 0.0f);

    // The middle polygon: no walls; with references one portal per edge.
    const NavPolyRef middle = grid.PolyAt(6.0f, 6.0f);
    float segments[16 * 6];
    NavPolyRef refs[16];
    int count = -1;
    EXPECT_EQ(grid.query->polyWallSegments(middle, all, segments, nullptr, &count, 16), kNavSuccess);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(grid.query->polyWallSegments(middle, all, segments, refs, &count, 16), kNavSuccess);
    EXPECT_EQ(count, 4);
    for (int i = 0; i < count; ++i)
        EXPECT_NE(refs[i], 0u);
    // The corner polygon has two walls.
    EXPECT_EQ(grid.query->polyWallSegments(corner, all, segments, nullptr, &count, 16), kNavSuccess);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(grid.query->polyWallSegments(corner, all, segments, nullptr, &count, 1), kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 1);

    NavPolyRef neighbours[16];
    EXPECT_EQ(grid.query->collectLocalNeighbours(middle, center, 100.0f, all, neighbours, nullptr, &count, 0),
        kNavSuccess | kNavBufferTooSmall);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(grid.query->collectLocalNeighbours(middle, center, 100.0f, all, neighbours, nullptr, &count, 16), kNavSuccess);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(grid.query->polyFlagsOf(0), 0xffffu);
}
}
