// Carving by its invariants and its numbers: nothing left inside a footprint,
// convex pieces of at most 6 vertices, symmetric neighbour codes, area kept
// but for the footprint whatever the obstacle order, the grid rounding rows,
// the bevel planes of turned boxes, and cuts the format cannot hold refused.
#include "Runtime/Navigation/Carving/CarveTile.h"
#include "Runtime/Navigation/Core/NavGeometry.h"
#include "Tests/Runtime/Navigation/NavTestSupport.h"

#include <cmath>

namespace CarveTileTests
{
struct Obstacle
{
    float matrix[16];
    Vector3f extents;
    CarveBounds bounds;
};

// An upright box at (x, z) turned by degrees about y.
Obstacle Box(float x, float z, float half, float degrees = 0.0f)
{
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    Obstacle o = { { c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, x, 0.5f, z, 1 }, Vector3f(half, half, half), {} };
    const float reach = half * (std::fabs(c) + std::fabs(s));
    o.bounds.min = Vector3f(x - reach, 0.5f - half, z - reach);
    o.bounds.max = Vector3f(x + reach, 0.5f + half, z + reach);
    return o;
}

void Carve(LoadedMesh& loaded, const std::vector<Obstacle>& obstacles)
{
    std::vector<float> matrices;
    std::vector<Vector3f> extents;
    std::vector<CarveBounds> bounds;
    for (const Obstacle& o : obstacles)
    {
        matrices.insert(matrices.end(), o.matrix, o.matrix + 16);
        extents.push_back(o.extents);
        bounds.push_back(o.bounds);
    }
    CarveTile(loaded.mesh->tileAtIndex(0), *loaded.mesh, static_cast<int>(obstacles.size()), matrices.data(),
        extents.data(), bounds.data());
}

float PolyArea(const dtMeshTile* tile, const NavPoly& poly)
{
    float area = 0.0f;
    const float* v0 = &tile->verts[poly.verts[0] * 3];
    for (int j = 2; j < poly.vertCount; ++j)
    {
        const float* a = &tile->verts[poly.verts[j - 1] * 3];
        const float* b = &tile->verts[poly.verts[j] * 3];
        area += (a[2] - v0[2]) * (b[0] - v0[0]) - (a[0] - v0[0]) * (b[2] - v0[2]);
    }
    return area * 0.5f;
}

// Checks the carved tile's invariants; returns the walkable area.
float CheckCarvedTile(const dtMeshTile* tile, const std::vector<std::vector<float>>& footprints)
{
    float total = 0.0f;
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        const NavPoly& poly = tile->polys[i];
        if (poly.GetType() != kNavPolyTypeGround)
            continue;
        EXPECT_LE(poly.vertCount, 6);
        float points[6 * 3];
        for (int k = 0; k < poly.vertCount; ++k)
        {
            const float* v = &tile->verts[poly.verts[k] * 3];
            points[k * 3] = v[0];
            points[k * 3 + 1] = v[1];
            points[k * 3 + 2] = v[2];
        }
        for (int k = 0; k < poly.vertCount; ++k)
        {
            const float* a = &points[((k + poly.vertCount - 1) % poly.vertCount) * 3];
            const float* b = &points[k * 3];
            const float* c = &points[((k + 1) % poly.vertCount) * 3];
            EXPECT_GT((b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]), 0.0f) << "polygon " << i << " not convex";
        }
        for (const std::vector<float>& footprint : footprints)
            EXPECT_FALSE(convexPolysOverlapXZ(points, poly.vertCount, footprint.data(), 4)) << "polygon " << i;
        for (int k = 0; k < poly.vertCount; ++k)
        {
            const uint16_t code = poly.neis[k];
            if (code == 0 || (code & kNavExternalLink) != 0)
                continue;
            const NavPoly& other = tile->polys[code - 1];
            bool back = false;
            for (int m = 0; m < other.vertCount; ++m)
                back = back || other.neis[m] == i + 1;
            EXPECT_TRUE(back) << "polygon " << i << " edge " << k;
        }
        total += PolyArea(tile, poly);
    }
    return total;
}

std::vector<float> Square(float x0, float z0, float x1, float z1)
{
    return { x0, 0, z0, x0, 0, z1, x1, 0, z1, x1, 0, z0 };
}

NavBakeDescription Floor()
{
    // 8 x 8 of 2 x 2 quads on one tile of 16 x 16, with polygon bits to
    // spare for the pieces of a cut.
    NavBakeDescription description = MakeGridMesh(8, 8, 2.0f);
    description.maxPolys = 1024;
    description.agentRadius = 0.5f;
    description.agentHeight = 2.0f;
    return description;
}

TEST(CarveTile, AnAlignedBoxCutsItsWidenedFootprintAndKeepsTheReference)
{
    LoadedMesh loaded(Floor());
    const NavTileRef before = loaded.mesh->tileRefOf(loaded.mesh->tileAtIndex(0));
    Carve(loaded, { Box(8.0f, 8.0f, 0.5f) });
    const dtMeshTile* tile = loaded.mesh->tileAtIndex(0);
    ASSERT_NE(tile->header, nullptr);
    EXPECT_EQ(loaded.mesh->tileRefOf(tile), before);
    EXPECT_EQ(tile->header->bvNodeCount, 0);
    // Half extent 0.5 plus the agent radius 0.5 on each side.
    EXPECT_EQ(CheckCarvedTile(tile, { Square(7.0f, 7.0f, 9.0f, 9.0f) }), 256.0f - 4.0f);
    // The hole is walled; paths go round it.
    float t = 0.0f, normal[3];
    uint32_t mask = 0;
    const float from[3] = { 5.0f, 0.0f, 8.0f };
    const float to[3] = { 11.0f, 0.0f, 8.0f };
    EXPECT_EQ(loaded.query->castRay(loaded.PolyAt(5.0f, 8.0f), from, to, AllWalkable(), &t, normal, &mask, nullptr, nullptr),
        kNavSuccess);
    EXPECT_NEAR(t, 2.0f / 6.0f, 1e-5f);
    EXPECT_EQ(loaded.PolyAt(8.0f, 8.0f), 0u);
    // Carved pieces have fan triangles with their boundary flags.
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        const NavPolyDetail& detail = tile->detailMeshes[i];
        const int k = tile->polys[i].vertCount;
        if (detail.triCount != k - 2 || k < 4)
            continue;
        const uint16_t first = tile->detailTris[detail.triBase * 4 + 3];
        const uint16_t last = tile->detailTris[(detail.triBase + detail.triCount - 1) * 4 + 3];
        if (first == 5)
        {
            EXPECT_EQ(last, 20);
        }
    }
}

TEST(CarveTile, TheResultDoesNotDependOnTheObstacleOrder)
{
    const std::vector<Obstacle> obstacles = { Box(6.0f, 6.0f, 0.5f), Box(7.0f, 9.0f, 1.0f, 30.0f) };
    LoadedMesh forward(Floor());
    Carve(forward, obstacles);
    LoadedMesh backward(Floor());
    Carve(backward, { obstacles[1], obstacles[0] });
    const float forwardArea = CheckCarvedTile(forward.mesh->tileAtIndex(0), { Square(5.0f, 5.0f, 7.0f, 7.0f) });
    const float backwardArea = CheckCarvedTile(backward.mesh->tileAtIndex(0), { Square(5.0f, 5.0f, 7.0f, 7.0f) });
    EXPECT_NEAR(forwardArea, backwardArea, 1e-3f);
    // The same points are walkable on both.
    for (float x = 0.25f; x < 16.0f; x += 0.5f)
    {
        for (float z = 0.25f; z < 16.0f; z += 0.5f)
            EXPECT_EQ(forward.PolyAt(x, z) != 0, backward.PolyAt(x, z) != 0) << x << ", " << z;
    }
}

TEST(CarveTile, ConnectionsSurviveAndUntouchedOrUncarvableTilesStay)
{
    NavBakeDescription islands = MakeIslandsMesh(4.0f, 4.0f, true, true);
    islands.connections.push_back(islands.connections[0]);
    islands.connections[1].start[2] = islands.connections[1].end[2] = 3.0f;
    islands.maxPolys = 64;
    LoadedMesh loaded(islands);
    const unsigned char* restored = loaded.mesh->tileAtIndex(0)->data;
    // Far from every polygon, and a box of zero scale: nothing is cut.
    Carve(loaded, { Box(100.0f, 100.0f, 0.5f) });
    Obstacle flat = Box(2.0f, 2.0f, 0.5f);
    flat.matrix[5] = 0.0f;
    Carve(loaded, { flat });
    EXPECT_EQ(loaded.mesh->tileAtIndex(0)->data, restored);

    Carve(loaded, { Box(2.0f, 1.0f, 0.25f) });
    const dtMeshTile* tile = loaded.mesh->tileAtIndex(0);
    ASSERT_NE(tile->data, restored);
    ASSERT_EQ(tile->header->offMeshConCount, 2);
    for (int i = 0; i < 2; ++i)
    {
        const NavOffMeshConnection& con = tile->offMeshCons[i];
        const NavPoly& poly = tile->polys[con.poly];
        EXPECT_EQ(poly.GetType(), kNavPolyTypeOffMesh);
        EXPECT_EQ(tile->verts[poly.verts[1] * 3], 9.0f);
        EXPECT_NE(poly.firstLink, kNavNullLink);
    }

    // A floor whose polygon bits hold exactly its 64 polygons: the cut would
    // need more, so it is refused and the restored tile kept.
    NavBakeDescription tight = Floor();
    tight.maxPolys = 64;
    LoadedMesh full(tight);
    const unsigned char* kept = full.mesh->tileAtIndex(0)->data;
    Carve(full, { Box(8.0f, 8.0f, 0.5f) });
    EXPECT_EQ(full.mesh->tileAtIndex(0)->data, kept);
}

TEST(CarveHull, TurnedBoxesGetBevelPlanes)
{
    const struct
    {
        float degrees;
        int planes;
    } rows[] = { { 0.0f, 6 }, { 5.0f, 6 }, { 45.0f, 10 }, { 80.5f, 6 } };
    for (const auto& row : rows)
    {
        const Obstacle o = Box(0.0f, 0.0f, 0.5f, row.degrees);
        CarveHull hull;
        ASSERT_TRUE(BuildCarveHull(o.matrix, o.extents, o.bounds, Vector3f::zero(), 2.0f, 0.5f, hull));
        EXPECT_EQ(hull.planeCount(), row.planes) << row.degrees;
    }
    // An upright box: 2 below its bottom face and 0 above its top.
    const Obstacle o = Box(0.0f, 0.0f, 0.5f);
    CarveHull hull;
    ASSERT_TRUE(BuildCarveHull(o.matrix, o.extents, o.bounds, Vector3f::zero(), 2.0f, 0.5f, hull));
    EXPECT_EQ(hull.planes[4 * 2 + 3], -2.0f);  // normal -y through y = 0 - 2
    EXPECT_EQ(hull.planes[4 * 3 + 3], -1.0f);  // normal +y through y = 1
    EXPECT_EQ(hull.planes[3], -1.0f);          // normal -x through x = -1
}

TEST(NavCarveMesh, GridRoundingStaysInSinglePrecision)
{
    const struct
    {
        float in;
        float out;
    } rows[] = { { -0.004f, 0.0f }, { -0.006f, -0.01f }, { 0.005f, 0.01f }, { 0.004f, 0.0f }, { 1.25f, 1.25f },
        { -1.25f, -1.25f } };
    for (const auto& row : rows)
        EXPECT_EQ(RoundToCarveGrid(row.in), row.out) << row.in;
}

TEST(NavCarveMesh, HullsRemoveCoveredPolygonsAndFinishDropsClockwiseOnes)
{
    NavCarveMesh mesh;
    for (const Vector3f& v : { Vector3f(0, 0, 0), Vector3f(0, 0, 1), Vector3f(1, 0, 1), Vector3f(1, 0, 0),
             Vector3f(2, 0, 1), Vector3f(2, 0, 0), Vector3f(3, 0, 0) })
        mesh.addVertex(v);
    const uint16_t left[4] = { 0, 1, 2, 3 };
    const uint16_t right[4] = { 3, 2, 4, 5 };
    const uint16_t clockwise[3] = { 5, 6, 4 };
    mesh.addPoly(left, 4, 7);
    mesh.addPoly(right, 4, 8);
    mesh.addPoly(clockwise, 3, 9);
    NavCarveArray<CarveHull> hulls(1);
    // x <= 1 covers the left quad wholly and touches the right one along
    // its edge: that one is cut into two triangles that merge back whole.
    hulls[0].addPlane(1, 0, 0, -1.0f);
    EXPECT_TRUE(mesh.carveHulls(hulls));
    ASSERT_EQ(mesh.polys().size(), 2u);
    mesh.finish();
    ASSERT_EQ(mesh.polys().size(), 1u);
    EXPECT_EQ(mesh.dataWords()[0], 8u);
    EXPECT_EQ(mesh.polys()[0].carved, 1);
    EXPECT_EQ(mesh.polys()[0].vertCount, 4);
    // Welding: a point rounding onto an existing vertex finds it.
    EXPECT_EQ(mesh.findOrAddVertex(Vector3f(0.996f, 0.0f, 0.004f)), 3);
}
}
