// The ribbon builder's vertices, and lines and trails through the real path:
// a level written by the data build, loaded by the player's start-up and
// stepped by the player loop on a hand-moved clock.
#include "Runtime/Graphics/Renderers/LineBuilder.h"
#include "Runtime/Graphics/Renderers/LineRenderer.h"
#include "Runtime/Graphics/Renderers/TrailRenderer.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Tests/Runtime/Graphics/Renderers/RendererLevelFixture.h"

#include <cmath>

namespace LineTrailTestsDetail
{
struct Expected
{
    Vector3f position;
    ColorRGBA32 color;
    float u, v;
};

void ExpectVertices(const std::vector<LineVertex>& actual, const std::vector<Expected>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(actual[i].position.x, expected[i].position.x, 1e-6f);
        EXPECT_NEAR(actual[i].position.y, expected[i].position.y, 1e-6f);
        EXPECT_NEAR(actual[i].position.z, expected[i].position.z, 1e-6f);
        EXPECT_EQ(actual[i].color.r, expected[i].color.r);
        EXPECT_EQ(actual[i].color.g, expected[i].color.g);
        EXPECT_EQ(actual[i].color.b, expected[i].color.b);
        EXPECT_EQ(actual[i].color.a, expected[i].color.a);
        EXPECT_FLOAT_EQ(actual[i].uv[0], expected[i].u);
        EXPECT_FLOAT_EQ(actual[i].uv[1], expected[i].v);
    }
}

std::vector<LineVertex> Build(LineParameters parameters, const std::vector<Vector3f>& points, MinMaxAABB& box)
{
    std::vector<LineVertex> out(points.size() * 2);
    parameters.outVertices = out.data();
    parameters.outBounds = &box;
    BuildLineStrip(parameters, points.data(), int(points.size()));
    return out;
}

// Two points along x, five in front of the camera, the width going from 1
// to 0 and the colour from opaque red to clear blue: the first pair lies half
// a unit either side, the second meets at the point.
TEST(LineStripBuilder, WidthColourAndCoordinatesRunFromTheFirstPointToTheLast)
{
    LineParameters parameters;
    parameters.startWidth = 1.0f;
    parameters.endWidth = 0.0f;
    parameters.startColor = ColorRGBA32(255, 0, 0, 255);
    parameters.endColor = ColorRGBA32(0, 0, 255, 0);
    MinMaxAABB box;
    const auto out = Build(parameters, {Vector3f(0, 0, 5), Vector3f(1, 0, 5)}, box);
    ExpectVertices(out, {{Vector3f(0, 0.5f, 5), ColorRGBA32(255, 0, 0, 255), 0, 1},
                            {Vector3f(0, -0.5f, 5), ColorRGBA32(255, 0, 0, 255), 0, 0},
                            {Vector3f(1, 0, 5), ColorRGBA32(0, 0, 255, 0), 1, 1},
                            {Vector3f(1, 0, 5), ColorRGBA32(0, 0, 255, 0), 1, 0}});
    EXPECT_EQ(box.min, Vector3f(0, 0, 5));
    EXPECT_EQ(box.max, Vector3f(1, 0, 5));
}

// The camera matrix moves the points; the box grows by the points as given.
// Unevenly spaced points still take their position along the line by index.
TEST(LineStripBuilder, PointsAreCarriedIntoCameraSpaceAndPlacedByIndex)
{
    LineParameters parameters;
    parameters.worldToCamera.SetIdentity();
    parameters.worldToCamera.Get(2, 3) = 4.0f;
    parameters.startColor = ColorRGBA32(255, 255, 255, 255);
    parameters.endColor = ColorRGBA32(0, 0, 0, 255);
    MinMaxAABB box;
    const auto out = Build(parameters, {Vector3f(0, 0, 1), Vector3f(0.1f, 0, 1), Vector3f(3, 0, 1)}, box);
    // Width 1 throughout: the middle point, at t 0.5, is half a unit either side;
    // its grey is 0.5 × 255 + 0.5 = 128.
    EXPECT_NEAR(out[2].position.y, 0.5f, 1e-6f);
    EXPECT_NEAR(out[2].position.z, 5.0f, 1e-6f);
    EXPECT_FLOAT_EQ(out[2].uv[0], 0.5f);
    EXPECT_EQ(out[2].color.r, 128);
    EXPECT_EQ(box.max, Vector3f(3, 0, 1));
}

// A point equal to the next one, and a segment along the line of sight, have
// no side: their pairs lie on the point instead of becoming NaN.
TEST(LineStripBuilder, ASegmentWithoutASideGivesTheBarePoint)
{
    const std::vector<std::vector<Vector3f>> cases = {
        {Vector3f(0, 0, 5), Vector3f(0, 0, 5), Vector3f(1, 0, 5)},
        {Vector3f(0, 0, 5), Vector3f(0, 0, 6)},
    };
    for (const auto& points : cases)
    {
        MinMaxAABB box;
        const auto out = Build(LineParameters(), points, box);
        EXPECT_EQ(out[0].position, Vector3f(0, 0, 5));
        EXPECT_EQ(out[1].position, Vector3f(0, 0, 5));
    }
}

// The five-colour table: t 0.5 blends colours 1 and 2 with weight 255, each
// channel a + floor((b - a) × 255 / 256), rounding down below zero too.
TEST(LineStripBuilder, TheColourTableBlendsItsKeysInIntegers)
{
    const ColorRGBA32 table[5] = {ColorRGBA32(1, 2, 3, 4), ColorRGBA32(0, 255, 10, 100),
        ColorRGBA32(255, 0, 10, 200), ColorRGBA32(9, 9, 9, 9), ColorRGBA32(0, 0, 0, 0)};
    LineParameters parameters;
    parameters.colorTable = table;
    MinMaxAABB box;
    const auto out = Build(parameters, {Vector3f(0, 0, 5), Vector3f(1, 0, 5), Vector3f(2, 0, 5)}, box);
    const ColorRGBA32 first = out[0].color, middle = out[2].color, last = out[4].color;
    EXPECT_EQ((std::vector<int> {first.r, first.g, first.b, first.a}), (std::vector<int> {1, 2, 3, 4}));
    EXPECT_EQ((std::vector<int> {middle.r, middle.g, middle.b, middle.a}), (std::vector<int> {254, 0, 10, 199}));
    // t 1: colour 3 blended towards colour 4 by 255 / 256.
    EXPECT_EQ((std::vector<int> {last.r, last.g, last.b, last.a}), (std::vector<int> {0, 0, 0, 0}));
}

using namespace RendererLevelFixture;
using LineTrailLevel = RendererLevel;

std::string Trail(int id, const char* name, float minDistance, bool autodestruct, float startWidth = 0.2f,
    float endWidth = 0.2f)
{
    return Node(id, name, 96, "TrailRenderer",
        "  m_Time = 5\n  m_StartWidth = " + std::to_string(startWidth) + "\n  m_EndWidth = " +
            std::to_string(endWidth) + "\n  m_MinVertexDistance = " + std::to_string(minDistance) +
            "\n  m_Autodestruct = " + (autodestruct ? "true" : "false") + "\n");
}

// A stored line keeps its points, widths, colours and space; with one point
// it is not in the scene, with two it is, and its bounds are the points' box.
// Colours alone leave the bounds as they are; widths mark them for a refresh.
TEST_F(LineTrailLevel, StoredLinesEnterTheSceneWithTwoPointsAndOnlyWidthsMoveTheirBounds)
{
    const std::string parameters = "  m_Parameters = {startWidth = 0.5, endWidth = 0.25, m_StartColor = {rgba = "
                                   "4278190335}, m_EndColor = {rgba = 4294967295}}\n  m_UseWorldSpace = true\n";
    Start(Node(100, "Pair", 120, "LineRenderer", "  m_Positions = [{0, 0, 0}, {2, 4, 0}]\n" + parameters) +
          Node(110, "Single", 120, "LineRenderer", "  m_Positions = [{1, 1, 1}]\n" + parameters));
    LineRenderer* pair = Find<LineRenderer>("Pair");
    LineRenderer* single = Find<LineRenderer>("Single");
    ASSERT_NE(pair, nullptr) << console.Text();
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(pair->GetUseWorldSpace());
    EXPECT_FLOAT_EQ(pair->GetParameters().startWidth, 0.5f);
    EXPECT_FLOAT_EQ(pair->GetParameters().endWidth, 0.25f);
    EXPECT_EQ(pair->GetParameters().startColor.r, 255);
    EXPECT_EQ(pair->GetParameters().startColor.g, 0);
    EXPECT_EQ(pair->GetParameters().startColor.a, 255);
    EXPECT_TRUE(pair->IsInScene());
    EXPECT_FALSE(single->IsInScene());
    const AABB bounds = pair->GetWorldAABB();
    EXPECT_EQ(bounds.center, Vector3f(1, 2, 0));
    EXPECT_EQ(bounds.extent, Vector3f(1, 2, 0));

    Scene& scene = GetScene();
    ASSERT_EQ(scene.GetNode(pair->GetSceneHandle()).dirtyBounds, 0);
    pair->SetColors(ColorRGBA(0, 1, 0, 1), ColorRGBA(0, 1, 0, 1));
    EXPECT_EQ(scene.GetNode(pair->GetSceneHandle()).dirtyBounds, 0);
    pair->SetWidth(1, 1);
    EXPECT_EQ(scene.GetNode(pair->GetSceneHandle()).dirtyBounds, 1);

    // A point more brings the single line into the scene; a negative count
    // empties it and is reported.
    single->SetVertexCount(2);
    Frame();
    EXPECT_TRUE(single->IsInScene());
    single->SetVertexCount(-3);
    Frame();
    EXPECT_FALSE(single->IsInScene());
    EXPECT_TRUE(single->GetPositions().empty());
    EXPECT_NE(console.Text().find("LineRenderer.SetVertexCount: Vertex count can't be set to negative value!"),
        std::string::npos);
}

// With a minimum distance of 0.1, a move of 0.04 a frame records a point on
// every third frame (0.12 is the first distance above 0.1); a trail that
// never moves records nothing.
TEST_F(LineTrailLevel, AMovingTrailRecordsAPointWhenItHasMovedFarEnough)
{
    Start(Trail(100, "Mover", 0.1f, false) + Trail(110, "Still", 0.1f, false));
    TrailRenderer* mover = Find<TrailRenderer>("Mover");
    TrailRenderer* still = Find<TrailRenderer>("Still");
    ASSERT_NE(mover, nullptr) << console.Text();
    std::vector<size_t> counts;
    for (int frame = 1; frame <= 7; ++frame)
    {
        TransformOf(mover).SetPosition(Vector3f(0.04f * float(frame), 0, 0));
        Frame();
        counts.push_back(mover->GetPoints().size());
    }
    EXPECT_EQ(counts, (std::vector<size_t> {1, 1, 1, 2, 2, 2, 3}));
    EXPECT_NEAR(mover->GetPoints().front().x, 0.28f, 1e-6f);
    EXPECT_TRUE(still->GetPoints().empty());
    // Newest first, each with the time it was recorded.
    EXPECT_GT(mover->GetPointTimes().front(), mover->GetPointTimes().back());
}

// A point lives "m_Time" seconds (5): it is dropped at the first refresh
// after that; the bounds grow by half the larger width (start 2, end 0: 1).
TEST_F(LineTrailLevel, PointsAgeOutAfterTheTrailsTimeAndWidenTheBoundsByHalfTheWidth)
{
    Start(Trail(100, "Mover", 0.1f, false, 2.0f, 0.0f));
    TrailRenderer* mover = Find<TrailRenderer>("Mover");
    ASSERT_NE(mover, nullptr) << console.Text();
    TransformOf(mover).SetPosition(Vector3f(3, 0, 0));
    Frame();
    ASSERT_EQ(mover->GetPoints().size(), 1u);
    EXPECT_EQ(mover->GetTrailBounds().max, Vector3f(4, 1, 1));
    EXPECT_EQ(mover->GetTrailBounds().min, Vector3f(0, -1, -1));
    const float recorded = mover->GetPointTimes().front();
    // Frames of a quarter second (the clock takes at most a third a frame)
    // up to the last one not past the point's time.
    while (float(GetTimeManager().GetCurTime()) + 0.25f <= recorded + 5.0f)
        Frame(0.25);
    EXPECT_EQ(mover->GetPoints().size(), 1u);
    Frame(0.25);
    EXPECT_GT(float(GetTimeManager().GetCurTime()), recorded + 5.0f);
    EXPECT_TRUE(mover->GetPoints().empty());
}

// Auto-destruction waits for a trail that had two points and shrank below
// two; a trail that never had two is never destroyed.
TEST_F(LineTrailLevel, AutoDestructionNeedsATrailThatOnceHadTwoPoints)
{
    Start(Trail(100, "Mover", 0.1f, true) + Trail(110, "Once", 0.1f, true));
    TrailRenderer* mover = Find<TrailRenderer>("Mover");
    TrailRenderer* once = Find<TrailRenderer>("Once");
    ASSERT_NE(mover, nullptr) << console.Text();
    ASSERT_NE(once, nullptr);
    TransformOf(mover).SetPosition(Vector3f(1, 0, 0));
    TransformOf(once).SetPosition(Vector3f(1, 0, 0));
    Frame();
    TransformOf(mover).SetPosition(Vector3f(2, 0, 0));
    Frame();
    ASSERT_EQ(mover->GetPoints().size(), 2u);
    EXPECT_TRUE(mover->HadTrail());
    EXPECT_FALSE(once->HadTrail());
    for (int frame = 0; frame < 24; ++frame)
        Frame(0.25);
    EXPECT_EQ(Find<TrailRenderer>("Mover"), nullptr);
    EXPECT_NE(Find<TrailRenderer>("Once"), nullptr);
}
} // namespace LineTrailTestsDetail
