// Sprite outlines from real textures: traced paths and the tessellated mesh
// checked by area, integer positions, winding and shared vertices (the
// tessellator's triangle order is its own), holes kept or dropped, and the
// empty and unreadable cases; polygon paths edited and traced.
#include "Runtime/Graphics/Sprites/SpriteOutline.h"

#include "Runtime/Graphics/Sprites/Polygon2D.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Sprites/SpriteTestSupport.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace SpriteOutlineTestsDetail
{
// Textures painted by a small predicate go through GenerateSpriteOutline, and the paths, mesh,
// covered rectangle and UV transform it returns are checked by properties that do not depend on
// point or triangle order. Request builds the input for a whole texture, and a test then changes
// the offset, extrusion or hole detection it cares about. The outputs are passed as a list of
// pointers in a fixed order, where a null slot means that result is not wanted. The last test
// edits Polygon2D paths by hand and then fills them from a sprite.
class SpriteOutlineTest : public SpriteTextureTest
{
protected:
    // A size x size texture, opaque where `opaque` says.
    Texture2D* Make(int size, const std::function<bool(int, int)>& opaque) { return MakeTexture(size, size, opaque); }
    // One pixel per unit keeps the returned positions in pixels, which is what lets the tests
    // compare areas with pixel counts and expect whole coordinates.
    SpriteOutlineRequest Request(Texture2D* t, float detail)
    {
        SpriteOutlineRequest r;
        r.texture = t;
        r.pixelsPerUnit = 1.0f;
        r.rect = Rectf{0.0f, 0.0f, float(t->GetDataWidth()), float(t->GetDataHeight())};
        r.detail = detail;
        return r;
    }
};

// Shoelace area, positive for counter-clockwise paths and negative for clockwise ones. The tests
// use the sign to tell outer paths from holes.
double SignedArea(const std::vector<Vector2f>& p)
{
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += double(p[i].x) * p[(i + 1) % p.size()].y - double(p[i].y) * p[(i + 1) % p.size()].x;
    return a * 0.5;
}

bool IsWhole(float v) { return v == std::floor(v); }
} // namespace SpriteOutlineTestsDetail
using namespace SpriteOutlineTestsDetail;

TEST_F(SpriteOutlineTest, SquareBecomesOneOuterPathAndATightMesh)
{
    Texture2D* t = Make(16, [](int x, int y) { return x >= 4 && x < 12 && y >= 4 && y < 12; });
    SpriteOutlineRequest request = Request(t, 1.0f);
    // A whole-number offset, so the shifted positions must still be whole.
    request.offset = Vector2f(-8.0f, -8.0f);
    std::vector<std::vector<Vector2f>> paths;
    std::vector<SpriteVertex> vertices;
    std::vector<uint16_t> indices;
    Rectf covered;
    Vector4f uv;
    GenerateSpriteOutline(request, {&paths, &vertices, &indices, &covered, &uv});

    ASSERT_EQ(paths.size(), 1u);
    // Grown by one pixel in the city-block metric, then pushed out by one:
    // the corners are cut, and the outline runs counter-clockwise.
    const double pathArea = SignedArea(paths[0]);
    EXPECT_GT(pathArea, 100.0);
    // The opaque block is 8 x 8. One pixel of growth and one of push-out on each side would make
    // 12 x 12 = 144 with square corners, so the limits of 100 and 196 leave room for how the
    // corners are cut.
    EXPECT_LT(pathArea, 14.0 * 14.0);
    for (const Vector2f& p : paths[0])
        EXPECT_TRUE(IsWhole(p.x) && IsWhole(p.y)) << p.x << "," << p.y;
    EXPECT_EQ(uv.x, 1.0f);

    ASSERT_FALSE(indices.empty());
    ASSERT_EQ(indices.size() % 3, 0u);
    // As many distinct positions as vertices means that no position is stored twice: triangles
    // meeting at a corner share its vertex through the indices.
    std::set<std::pair<float, float>> distinct;
    for (const SpriteVertex& v : vertices)
    {
        EXPECT_TRUE(IsWhole(v.pos.x) && IsWhole(v.pos.y));
        distinct.insert({v.pos.x, v.pos.y});
    }
    EXPECT_EQ(distinct.size(), vertices.size());
    double meshArea = 0;
    for (size_t i = 0; i < indices.size(); i += 3)
    {
        ASSERT_LT(indices[i + 2], vertices.size());
        std::vector<Vector2f> tri;
        for (size_t k = 0; k < 3; ++k)
            tri.push_back(Vector2f(vertices[indices[i + k]].pos.x, vertices[indices[i + k]].pos.y));
        // Absolute values make the sum independent of each triangle's winding. A total equal to
        // the path's area shows that the triangles fill the outline, where a gap or an overlap
        // would change it.
        meshArea += std::fabs(SignedArea(tri));
    }
    EXPECT_NEAR(meshArea, pathArea, 1e-3);
    // The covered rectangle is held to the texture's own range of 0 to 16 pixels.
    EXPECT_GE(covered.x, 0.0f);
    EXPECT_LE(covered.x + covered.width, 16.0f);
}

TEST_F(SpriteOutlineTest, HolesFollowDetailAndHoleDetection)
{
    // A 20-pixel ring around an 8 x 8 hole: the hole is far below a quarter.
    Texture2D* t = Make(24, [](int x, int y) {
        const bool outer = x >= 2 && x < 22 && y >= 2 && y < 22;
        const bool hole = x >= 8 && x < 16 && y >= 8 && y < 16;
        return outer && !hole;
    });
    struct Case { float detail; bool holes; size_t paths; };
    // The same ring gives two paths only when the detail is 0.5 and holes are detected. A detail
    // of -1 loses the hole even with detection on, and switching detection off loses it at 0.5.
    for (Case c : {Case{0.5f, true, 2}, Case{-1.0f, true, 1}, Case{0.5f, false, 1}})
    {
        SpriteOutlineRequest request = Request(t, c.detail);
        request.holeDetection = c.holes;
        request.extrude = 1;
        std::vector<std::vector<Vector2f>> paths;
        GenerateSpriteOutline(request, {&paths, nullptr, nullptr, nullptr, nullptr});
        // Stops the test on a wrong count, because the lines below index into the paths. The outer
        // path comes first and the hole second, wound the other way.
        ASSERT_EQ(paths.size(), c.paths) << c.detail << " " << c.holes;
        EXPECT_GT(SignedArea(paths[0]), 0.0);
        if (c.paths == 2)
        {
            EXPECT_LT(SignedArea(paths[1]), 0.0);
        }
    }
}

TEST_F(SpriteOutlineTest, TransparentAndUnreadableTexturesWriteNothing)
{
    Texture2D* empty = Make(8, [](int, int) { return false; });
    // The outputs start with recognisable contents. For a texture with nothing opaque the mesh
    // arrays must keep their two vertices and their sevens, while the paths are emptied and the
    // covered rectangle becomes the full 8-pixel request.
    std::vector<SpriteVertex> vertices(2);
    std::vector<uint16_t> indices(3, 7);
    Rectf covered;
    std::vector<std::vector<Vector2f>> paths(1);
    GenerateSpriteOutline(Request(empty, -1.0f), {&paths, &vertices, &indices, &covered, nullptr});
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(vertices.size(), 2u);
    EXPECT_EQ(indices[0], 7);
    EXPECT_EQ(covered.width, 8.0f);

    // This texture is never given a size or pixels, so reading it fails. It joins the fixture's
    // list by hand because MakeTexture, which would register it, also fills it.
    Texture2D* gone = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(gone);
    m_Made.push_back(gone);
    LogCapture log;
    // The nines show that a failed read leaves the UV transform as it was.
    Vector4f uv(9, 9, 9, 9);
    GenerateSpriteOutline(Request(gone, -1.0f), {nullptr, nullptr, nullptr, nullptr, &uv});
    EXPECT_TRUE(log.Contains("Sprite outline generation failed - could not read texture pixel data."));
    EXPECT_EQ(uv.x, 9.0f);
}

TEST_F(SpriteOutlineTest, ASinglePixelIsGrownIntoAPlusBeforeTracing)
{
    // One opaque pixel, no growth asked: it is grown into a plus of five.
    Texture2D* dot = Make(12, [](int x, int y) { return x == 6 && y == 6; });
    std::vector<std::vector<Vector2f>> paths;
    GenerateSpriteOutline(Request(dot, 1.0f), {&paths, nullptr, nullptr, nullptr, nullptr});
    ASSERT_EQ(paths.size(), 1u);
    // Five unit pixels have an area of 5, while the lone pixel would have only 1.
    EXPECT_GE(SignedArea(paths[0]), 5.0);
}

TEST_F(SpriteOutlineTest, PolygonPathsAreEditedAndTracedFromSprites)
{
    Polygon2D polygon;
    ASSERT_EQ(polygon.GetPathCount(), 1);
    EXPECT_EQ(polygon.GetPath(0).size(), 4u);
    // Growing the count keeps the existing four-point path and appends empty ones.
    polygon.SetPathCount(3);
    EXPECT_EQ(polygon.GetPath(0).size(), 4u);
    EXPECT_TRUE(polygon.GetPath(2).empty());

    Polygon2D empty;
    empty.SetPathCount(0);
    // Index 0 is accepted on a polygon with no paths and creates the first one. Index 1 is then
    // one past the end: it is refused with a logged message, and path 0 keeps its single point.
    empty.SetPath(0, Polygon2D::Path{Vector2f(1.0f, 2.0f)});
    EXPECT_EQ(empty.GetPathCount(), 1);
    {
        LogCapture log;
        empty.SetPath(1, Polygon2D::Path{});
        EXPECT_TRUE(log.Contains("Failed setting path. Index is out of bounds."));
    }
    EXPECT_EQ(empty.GetPath(0).size(), 1u);

    Texture2D* t = Make(16, [](int x, int y) { return x >= 4 && x < 12 && y >= 4 && y < 12; });
    Sprite* sprite = MakeSprite();
    sprite->Initialize(t, Rectf{0, 0, 16, 16}, Vector2f(0.5f, 0.5f), 1.0f, 0, kSpriteMeshFullRect, Vector4f(0, 0, 0, 0));
    Polygon2D plain, shifted;
    plain.GenerateFromSprite(*sprite, Vector2f(0.0f, 0.0f), 0.25f, 200, true);
    // Only the offset differs between the two calls, so the point counts must match and each x
    // must differ by exactly 2, with y unchanged.
    shifted.GenerateFromSprite(*sprite, Vector2f(2.0f, 0.0f), 0.25f, 200, true);
    ASSERT_EQ(plain.GetPathCount(), 1);
    ASSERT_EQ(shifted.GetPath(0).size(), plain.GetPath(0).size());
    for (size_t i = 0; i < plain.GetPath(0).size(); ++i)
    {
        EXPECT_EQ(shifted.GetPath(0)[i].x, plain.GetPath(0)[i].x + 2.0f);
        EXPECT_EQ(shifted.GetPath(0)[i].y, plain.GetPath(0)[i].y);
    }
}
