// Patch geometry: the sixteen shared strips decoded back to triangles (each
// mask covers the 16 x 16 cells once, with one winding and the Part's
// triangle counts; stitched edges use only even border vertices), and patch
// vertices read across a linked neighbour.
#include "Runtime/Core/Geometry/TriangleStrips.h"
#include "Runtime/Terrain/PatchIndexCache.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include <cmath>
#include <set>
#include <vector>

namespace PatchMeshTests
{
using namespace TerrainTestSupport;

// A vertex or test point in patch grid units. Floats, so that points strictly inside a cell can be
// tested against corners that sit on whole numbers.
struct Point
{
    float i, j;
};

// Undoes the vertex numbering index = i * 17 + j of the 17 x 17 grid: 35 becomes (2, 1). The
// division must stay an integer one, before the conversion to float.
Point VertexOf(uint32_t index) { return Point { float(index / 17), float(index % 17) }; }

// Half the cross product of the edges a-b and a-c, so the sign tells the winding and the magnitude
// the area. Grid corners are small whole numbers, so results are exact multiples of 0.5 and can be
// compared with ==.
float SignedArea(const Point& a, const Point& b, const Point& c)
{
    return 0.5f * ((b.i - a.i) * (c.j - a.j) - (c.i - a.i) * (b.j - a.j));
}

// True when p lies on the same side of the three edges, whichever way the triangle winds. A zero
// counts as inside, so a point on an edge shared by two triangles would hit both; callers must
// pick points off the edges.
bool Contains(const Point& a, const Point& b, const Point& c, const Point& p)
{
    const float d1 = SignedArea(a, b, p), d2 = SignedArea(b, c, p), d3 = SignedArea(c, a, p);
    return (d1 <= 0 && d2 <= 0 && d3 <= 0) || (d1 >= 0 && d2 >= 0 && d3 >= 0);
}

TEST(PatchIndexCacheTest, EveryMaskCoversEachCellOnceWithOneWinding)
{
    // The winding of the Part's interior triangle (0,0) (0,1) (1,1).
    const float reference = SignedArea(Point { 0, 0 }, Point { 0, 1 }, Point { 1, 1 });
    for (int mask = 0; mask < 16; ++mask)
    {
        // The strip is decoded to a plain list first, so the checks below see whole triangles
        // whatever order the strip joins them in.
        const PatchIndexCache::Strip strip = PatchIndexCache::Get(mask);
        ASSERT_NE(strip.indices, nullptr) << mask;
        std::vector<uint32_t> triangles;
        AppendTrianglesFromStrip(strip.indices, size_t(strip.count), triangles);
        // A clear bit means a stitched edge. Each one loses 8 triangles, one for each odd border
        // vertex left out: the full grid has 16 * 16 * 2 = 512, and mask 0 with four stitched
        // edges has 480.
        const int stitched = 4 - __builtin_popcount(unsigned(mask));
        ASSERT_EQ(triangles.size(), size_t(3 * (512 - 8 * stitched))) << mask;
        // The list before stripping has the Part's index counts.
        std::vector<uint32_t> list;
        PatchIndexCache::BuildTriangleList(mask, list);
        // The same count in indices, 3 * 8 = 24 fewer for a stitched edge. Mask 0 gives 1440,
        // which equals 3 * 480 from the decoded strip, so stripping neither loses nor adds a
        // triangle.
        EXPECT_EQ(list.size(), size_t(1536 - 24 * stitched)) << mask;
        float area = 0.0f;
        for (size_t t = 0; t < triangles.size(); t += 3)
        {
            const float a = SignedArea(VertexOf(triangles[t]), VertexOf(triangles[t + 1]), VertexOf(triangles[t + 2]));
            // Needed before the winding check: the reference area is -0.5, so a triangle of area
            // zero would pass the comparison of signs below.
            ASSERT_NE(a, 0.0f) << "degenerate triangle, mask " << mask;
            ASSERT_EQ(a > 0.0f, reference > 0.0f) << "winding, mask " << mask << " triangle " << t / 3;
            area += std::fabs(a);
        }
        // The total alone could hide a gap that an overlap makes up for, which is why the point
        // test follows.
        EXPECT_EQ(area, 256.0f) << mask;
        // Two points inside every cell fall in exactly one triangle each.
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j)
                for (const Point p : { Point { i + 0.3f, j + 0.6f }, Point { i + 0.7f, j + 0.2f } })
                {
                    // The offsets (0.3, 0.6) and (0.7, 0.2) lie off both diagonals of the cell, so
                    // the inclusive edges in Contains cannot count a point twice there.
                    int hits = 0;
                    for (size_t t = 0; t < triangles.size(); t += 3)
                        hits += Contains(VertexOf(triangles[t]), VertexOf(triangles[t + 1]), VertexOf(triangles[t + 2]), p);
                    ASSERT_EQ(hits, 1) << "mask " << mask << " cell " << i << "," << j;
                }
        // A stitched edge touches only its even border vertices.
        std::set<uint32_t> used(triangles.begin(), triangles.end());
        // Odd k are the vertices between the corners of a coarser edge; the patch corners, 0 and
        // 16, are even and stay in use.
        for (int k = 1; k < 16; k += 2)
        {
            // Bit 1 is the edge i = 0, bit 2 is i = 16, bit 4 is j = 16 and bit 8 is j = 0. With
            // bit 4 clear and k = 3, vertex 3 * 17 + 16 = 67 must be absent.
            if ((mask & 1) == 0)
                EXPECT_EQ(used.count(uint32_t(0 * 17 + k)), 0u) << mask;
            if ((mask & 2) == 0)
                EXPECT_EQ(used.count(uint32_t(16 * 17 + k)), 0u) << mask;
            if ((mask & 4) == 0)
                EXPECT_EQ(used.count(uint32_t(k * 17 + 16)), 0u) << mask;
            if ((mask & 8) == 0)
                EXPECT_EQ(used.count(uint32_t(k * 17 + 0)), 0u) << mask;
        }
    }
    // A mask of -1 must give the very same index array as mask 15, compared by pointer and not by
    // content.
    const PatchIndexCache::Strip full = PatchIndexCache::Get(15), none = PatchIndexCache::Get(-1);
    EXPECT_EQ(none.indices, full.indices);
    EXPECT_EQ(none.count, full.count);
}

class PatchVertexTest : public TerrainPlayerTest
{
};

TEST_F(PatchVertexTest, BorderNormalsReadAcrossLinkedTerrains)
{
    LogCapture console;
    Start("", console);
    TerrainData* left = MakeTerrainData("Left");
    TerrainData* right = MakeTerrainData("Right");
    ASSERT_TRUE(left != nullptr && right != nullptr);
    // One slope across both: height grows with x over the 65 shared-border
    // samples (left x = 0..32, right x = 32..64).
    for (TerrainData* data : { left, right })
        data->GetHeightmap().SetSize(Vector3f(32.0f, 64.0f, 32.0f));
    // The height depends on x alone and is curved: a sample stores (gx / 64)^2, which the size
    // turns into gx^2 / 64 world units.
    std::vector<float> slope(33 * 33);
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x)
            {
                // The left's column 32 and the right's column 0 both get gx = 32, stored as 0.25,
                // so the two maps meet without a step.
                const float gx = float(x + 32 * pass);
                slope[size_t(y) * 33 + size_t(x)] = (gx * gx) / (64.0f * 64.0f);
            }
        (pass == 0 ? left : right)->GetHeightmap().SetHeights(0, 0, 33, 33, slope.data(), false);
    }
    TerrainRenderer leftRenderer(PPtr<TerrainData>(left), Vector3f::zero(), -1);
    // Placed one terrain width along x, so that the left's last column and the right's first share
    // a position.
    TerrainRenderer rightRenderer(PPtr<TerrainData>(right), Vector3f(32.0f, 0.0f, 0.0f), -1);
    const Heightmap& l = left->GetHeightmap();
    const Heightmap& r = right->GetHeightmap();
    // Unlinked: the border normals are those of clamped reads, and differ.
    const Vector3f lonely = l.CalculateNormalRespectingNeighbors(32, 10, &leftRenderer);
    EXPECT_EQ(lonely.x, l.CalculateNormal(32, 10).x);
    // The link is set from both sides, because each normal below is computed with its own map's
    // renderer. The right terrain is the third argument for the left, and the left is the first
    // for the right.
    leftRenderer.SetNeighbors(nullptr, nullptr, &rightRenderer, nullptr);
    rightRenderer.SetNeighbors(&leftRenderer, nullptr, nullptr, nullptr);
    for (int y = 0; y < 33; ++y)
    {
        const Vector3f a = l.CalculateNormalRespectingNeighbors(32, y, &leftRenderer);
        const Vector3f b = r.CalculateNormalRespectingNeighbors(0, y, &rightRenderer);
        // Exact equality is meant: both sides must combine the same samples, or shading would show
        // a seam along the border.
        EXPECT_EQ(a.x, b.x) << y;
        EXPECT_EQ(a.y, b.y) << y;
        EXPECT_EQ(a.z, b.z) << y;
    }
    EXPECT_NE(lonely.x, l.CalculateNormalRespectingNeighbors(32, 10, &leftRenderer).x);

    // Vertices of the right terrain's level-1 patch: positions local, texture
    // coordinates over the whole terrain.
    std::vector<float> positions(289 * 3), normals(289 * 3), uvs(289 * 2);
    // The strides are in bytes: 12 for three floats, 8 for two. At level 1 a patch steps two
    // samples at a time, so its 17 x 17 vertices span the whole 33 x 33 map.
    r.FillPatchVertices(positions.data(), 12, normals.data(), 12, uvs.data(), 8, 0, 0, 1, &rightRenderer);
    EXPECT_EQ(positions[0], 0.0f);
    EXPECT_EQ(positions[(16 * 17 + 16) * 3 + 0], 32.0f);
    EXPECT_EQ(positions[(16 * 17 + 16) * 3 + 2], 32.0f);
    // Vertex 16 * 17 is i = 16, j = 0. Its height is that of sample (32, 0), which shows that i
    // runs along x.
    EXPECT_EQ(positions[(16 * 17) * 3 + 1], r.GetHeight(32, 0));
    EXPECT_EQ(uvs[0], 0.0f);
    // Vertex (8, 4) gives 8 / 16 and 4 / 16; unequal coordinates would reveal swapped axes.
    EXPECT_EQ(uvs[(8 * 17 + 4) * 2 + 0], 0.5f);
    EXPECT_EQ(uvs[(8 * 17 + 4) * 2 + 1], 0.25f);
    EXPECT_EQ(uvs[(16 * 17 + 16) * 2 + 0], 1.0f);
    EXPECT_EQ(uvs[(16 * 17 + 16) * 2 + 1], 1.0f);
    DestroyObjectNow(left);
    DestroyObjectNow(right);
}
}
