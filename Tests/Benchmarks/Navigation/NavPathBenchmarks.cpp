// Path requests on a 64 x 64 grid of unit quads with wall rows that leave
// one gap each, alternately at either end, so that paths snake through the
// whole grid: the run-time search alone and with its corners, and the
// corners alone, against a plain A* over the same polygons' neighbour codes
// (centroid distances, a binary heap, no corners). Items are searches, or
// corners for the corners row.
//   cmake -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUVRA_BENCHMARKS=ON
//   cmake --build build-bench --target NavigationBenchmarks && build-bench/bin/NavigationBenchmarks
#include <benchmark/benchmark.h>

#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <string>
#include <vector>

namespace NavigationBenchmarks
{
// Eight wall rows drop 63 quads each, leaving 4096 - 504 = 3592 polygons, so kMaxPath holds any
// path that visits a polygon once.
constexpr int kSide = 64;
constexpr int kWallEvery = 8;
constexpr int kMaxPath = 4096;
constexpr int kMaxCorners = 256;

// Rows 7, 15, ... hold walls; each wall keeps one quad open, at the far
// right on even walls and at the far left on odd ones.
bool IsWall(int x, int z)
{
    // Row 7 gives 7 / 8 = 0, even, so only x = 63 is open; row 15 gives 1, odd, so only x = 0 is
    // open. The last row, 63, is also an odd wall, and its open quad at x = 0 is where the
    // fixture's end point lies. Changing kSide or kWallEvery can put the end point inside a wall.
    if (z % kWallEvery != kWallEvery - 1)
        return false;
    const bool gapRight = (z / kWallEvery) % 2 == 0;
    return gapRight ? x != kSide - 1 : x != 0;
}

struct Fixture
{
    // Any failure in the set-up aborts the process, since timing searches over a missing mesh or
    // between missing polygons would give figures that mean nothing.
    Fixture()
    {
        NavBakeDescription description = MakeGridMesh(kSide, kSide, 1.0f);
        std::vector<NavBakePolygon> kept;
        // Polygons are indexed row by row, z * kSide + x, so the quad at x = 2, z = 1 is number
        // 66.
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x)
                if (!IsWall(x, z))
                    kept.push_back(description.tiles[0].polys[z * kSide + x]);
        description.tiles[0].polys = kept;
        std::string error;
        if (!BakeNavMeshSet(description, blob, error))
        {
            std::fprintf(stderr, "bake failed: %s\n", error.c_str());
            std::abort();
        }
        mesh = newNavMesh();
        if (!NavStatusSucceeded(mesh->loadNavMeshSet(blob.data(), blob.size())))
            std::abort();
        query = newNavMeshQuery(mesh, 8192);
        // Slot 0 is the starting value; the loop then takes the last slot whose tile has a header,
        // so the plain A* row does not depend on which slot the loader filled.
        tile = mesh->tileAtIndex(0);
        for (int i = 0; i < mesh->m_SlotCount; ++i)
            if (mesh->tileAtIndex(i)->header != nullptr)
                tile = mesh->tileAtIndex(i);
        const float extents[3] = { 0.1f, 1.0f, 0.1f };
        query->findNearestPoly(start, extents, filter, &startRef, nullptr);
        query->findNearestPoly(end, extents, filter, &endRef, nullptr);
        // A zero reference means that no polygon was found around the point.
        if (startRef == 0 || endRef == 0)
            std::abort();
    }

    std::vector<uint8_t> blob;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    const dtMeshTile* tile = nullptr;
    // The filter and both points have default initializers, which run before the constructor body
    // that searches with them.
    dtQueryFilter filter = dtQueryFilter::AllLayers(0xffffffffu);
    float start[3] = { 0.5f, 0.0f, 0.5f };
    float end[3] = { 0.5f, 0.0f, kSide - 0.5f };
    NavPolyRef startRef = 0;
    NavPolyRef endRef = 0;
};

// The first caller pays for the bake, outside its timed loop; the later rows reuse the same mesh,
// query and end points.
Fixture& SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

void BM_QuerySearch(benchmark::State& state)
{
    Fixture& f = SharedFixture();
    std::vector<NavPolyRef> path(kMaxPath);
    for (auto _ : state)
    {
        // The three calls go in this order, and the query carries the search state between them.
        // The budget of 1,048,576 iterations is far above the 3,592 polygons, which leaves room
        // for one continue call to finish the search.
        f.query->beginPathSearch(f.startRef, f.endRef, f.start, f.end, f.filter);
        int iterations = 0;
        f.query->continuePathSearch(1 << 20, &iterations);
        int count = 0;
        f.query->endPathSearch(path.data(), &count, kMaxPath);
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuerySearch);

void BM_QueryPathWithCorners(benchmark::State& state)
{
    Fixture& f = SharedFixture();
    std::vector<NavPolyRef> path(kMaxPath);
    // Three floats for each corner; flags and cornerRefs run parallel to it with one entry each,
    // and all three must hold kMaxCorners entries.
    std::vector<float> corners(kMaxCorners * 3);
    std::vector<unsigned char> flags(kMaxCorners);
    std::vector<NavPolyRef> cornerRefs(kMaxCorners);
    for (auto _ : state)
    {
        f.query->beginPathSearch(f.startRef, f.endRef, f.start, f.end, f.filter);
        int iterations = 0;
        f.query->continuePathSearch(1 << 20, &iterations);
        int count = 0;
        f.query->endPathSearch(path.data(), &count, kMaxPath);
        int cornerCount = 0;
        // Takes the polygons and count that endPathSearch has just written, so it has to follow it
        // in the same iteration.
        f.query->findCorners(f.start, f.end, path.data(), count, corners.data(), flags.data(), cornerRefs.data(),
            &cornerCount, kMaxCorners);
        benchmark::DoNotOptimize(cornerCount);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueryPathWithCorners);

// Corners alone along the path found once.
void BM_CornersOfFoundPath(benchmark::State& state)
{
    Fixture& f = SharedFixture();
    std::vector<NavPolyRef> path(kMaxPath);
    // The search runs once, ahead of the timed loop, so that only findCorners is measured, each
    // time on the same path.
    f.query->beginPathSearch(f.startRef, f.endRef, f.start, f.end, f.filter);
    int iterations = 0;
    f.query->continuePathSearch(1 << 20, &iterations);
    int count = 0;
    f.query->endPathSearch(path.data(), &count, kMaxPath);
    std::vector<float> corners(kMaxCorners * 3);
    std::vector<unsigned char> flags(kMaxCorners);
    std::vector<NavPolyRef> cornerRefs(kMaxCorners);
    int cornerCount = 0;
    for (auto _ : state)
    {
        f.query->findCorners(f.start, f.end, path.data(), count, corners.data(), flags.data(), cornerRefs.data(),
            &cornerCount, kMaxCorners);
        benchmark::DoNotOptimize(cornerCount);
    }
    // The inputs do not change between iterations, so the last cornerCount stands for all of them:
    // 100 iterations of 16 corners would count as 1,600 items.
    state.SetItemsProcessed(state.iterations() * cornerCount);
    state.counters["corners"] = cornerCount;
    state.counters["polygons"] = count;
}
BENCHMARK(BM_CornersOfFoundPath);

// A* over polygon indices with the centroids as nodes; no corners.
void BM_PlainAStarPolygons(benchmark::State& state)
{
    Fixture& f = SharedFixture();
    const dtMeshTile& tile = *f.tile;
    const int polyCount = tile.header->polyCount;
    std::vector<float> cx(polyCount);
    std::vector<float> cz(polyCount);
    for (int i = 0; i < polyCount; ++i)
    {
        const NavPoly& poly = tile.polys[i];
        float sx = 0.0f;
        float sz = 0.0f;
        for (int v = 0; v < poly.vertCount; ++v)
        {
            // Vertices are packed as x, y, z; the height is left out because the grid is flat.
            sx += tile.verts[poly.verts[v] * 3 + 0];
            sz += tile.verts[poly.verts[v] * 3 + 2];
        }
        cx[i] = sx / poly.vertCount;
        cz[i] = sz / poly.vertCount;
    }
    // The low m_PolyBits bits of a reference hold the polygon's index in its tile; the mask strips
    // the bits above them.
    const int startIndex = static_cast<int>(f.startRef & NavBitMask(f.mesh->m_PolyBits));
    const int endIndex = static_cast<int>(f.endRef & NavBitMask(f.mesh->m_PolyBits));
    std::vector<float> g(polyCount);
    std::vector<int> parent(polyCount);
    std::vector<char> closed(polyCount);
    using Entry = std::pair<float, int>;
    for (auto _ : state)
    {
        // Costs and closed marks are reset for every search. The parents need no reset, because
        // the walk at the end follows only links written during the current search.
        std::fill(g.begin(), g.end(), 1e30f);
        std::fill(closed.begin(), closed.end(), 0);
        // std::greater turns the queue into a min-heap, so the entry with the lowest estimated
        // total comes out first.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        g[startIndex] = 0.0f;
        parent[startIndex] = -1;
        open.push({ 0.0f, startIndex });
        while (!open.empty())
        {
            const int current = open.top().second;
            open.pop();
            // A polygon is pushed again whenever a cheaper way to it turns up, as the heap cannot
            // lower an existing entry. The cheapest copy comes out first and the stale ones are
            // dropped here.
            if (closed[current])
                continue;
            closed[current] = 1;
            if (current == endIndex)
                break;
            const NavPoly& poly = tile.polys[current];
            for (int e = 0; e < poly.vertCount; ++e)
            {
                const uint16_t code = poly.neis[e];
                // Code 0 marks an edge with no neighbour, and the flag marks a link that leaves
                // the tile. Other codes are the neighbour's index plus one, so 5 means polygon 4.
                if (code == 0 || (code & kNavExternalLink) != 0)
                    continue;
                const int next = code - 1;
                const float step = std::hypot(cx[next] - cx[current], cz[next] - cz[current]);
                if (g[current] + step < g[next])
                {
                    g[next] = g[current] + step;
                    parent[next] = current;
                    // The key is the cost so far plus the straight distance to the end, which does
                    // not overestimate the remaining way between centroids.
                    open.push({ g[next] + std::hypot(cx[endIndex] - cx[next], cz[endIndex] - cz[next]), next });
                }
            }
        }
        int length = 0;
        // Counts the polygons from the end back to the start, whose parent is -1. If the end was
        // not reached, the closed test keeps the length at 0.
        for (int at = endIndex; at != -1 && closed[endIndex]; at = parent[at])
            ++length;
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainAStarPolygons);
}
