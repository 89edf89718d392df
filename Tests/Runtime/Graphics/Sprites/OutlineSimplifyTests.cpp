// Outline simplification on small hand-made contours: counts reached by
// each mode, outlines that never cut into the opaque region nor leave their
// bounds, and the crossing test at edge ends.
#include "Runtime/Graphics/Sprites/OutlinePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Small contours are simplified and the results judged by geometry, mostly by point counts, signed
// area, bounds and containment. MakePath fills only the reference points, with their normals,
// bounds and size; SimplifyOutlinePath then reads those and leaves its result in the path's
// points. The two tests that call OutlineSimplify functions directly skip that step, so they first
// copy the reference points into points themselves. Mode 1 removes vertices and clips to the
// bounds, mode 0 splits without clipping, and a larger detail value leaves fewer points.
OutlinePath MakePath(const std::vector<std::pair<float, float>>& xy, int sign = kOutlineOuter)
{
    OutlinePath path;
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (auto [x, y] : xy)
    {
        OutlinePoint p;
        p.x = x;
        p.y = y;
        path.referencePoints.push_back(p);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    path.sign = sign;
    // The lower bounds stop at 0 even if a contour has negative coordinates, while the upper
    // bounds follow the points unchanged.
    path.bounds[0] = std::max(minX, 0.0f);
    path.bounds[1] = std::max(minY, 0.0f);
    path.bounds[2] = maxX;
    path.bounds[3] = maxY;
    path.width = int(maxX);
    path.height = int(maxY);
    // Normals wait for a second loop because a corner's normal depends on its neighbours, and the
    // first point's predecessor is the last one added.
    for (size_t i = 0; i < path.referencePoints.size(); ++i)
        ComputeVertexNormal(path.referencePoints, int(i));
    return path;
}

// A counter-clockwise circle of n points.
OutlinePath Circle(int n, float radius = 20.0f, float centre = 25.0f)
{
    std::vector<std::pair<float, float>> xy;
    for (int i = 0; i < n; ++i)
    {
        const float a = 6.2831853f * float(i) / float(n);
        xy.push_back({std::round(centre + radius * std::cos(a)), std::round(centre + radius * std::sin(a))});
    }
    return MakePath(xy);
}

// Shoelace sum with the last point joined back to the first: positive for counter-clockwise,
// negative for clockwise. The square (0,0), (10,0), (10,10), (0,10) sums to 200 and gives 100.
double SignedArea(const std::vector<OutlinePoint>& points)
{
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const OutlinePoint& a = points[i];
        const OutlinePoint& b = points[(i + 1) % points.size()];
        area += double(a.x) * b.y - double(a.y) * b.x;
    }
    return area * 0.5;
}

// Even-odd test: each edge crossed by a ray from the point towards larger x flips the result. An
// edge counts only when its ends lie on different sides of y, so horizontal edges are skipped and
// the division never meets a zero height.
bool Contains(const std::vector<OutlinePoint>& polygon, double x, double y)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    {
        const OutlinePoint& a = polygon[i];
        const OutlinePoint& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = true != inside;
    }
    return inside;
}
} // namespace

TEST(OutlineSimplifyTest, FourPointsAreNeverReducedOnlyClipped)
{
    for (int mode : {1, 0})
    {
        OutlinePath path = MakePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        // The bound is pulled in to 8 after MakePath set it to 10, so the corners at x = 10 now
        // lie outside. Mode 1 must move them to 8 and mode 0 must leave them, both still with four
        // points.
        path.bounds[2] = 8.0f;
        SimplifyOutlinePath(path, 1.0f, mode);
        ASSERT_EQ(path.points.size(), 4u);
        float maxX = 0;
        for (const OutlinePoint& p : path.points)
            maxX = std::max(maxX, p.x);
        EXPECT_EQ(maxX, mode == 1 ? 8.0f : 10.0f) << mode;
    }
}

TEST(OutlineSimplifyTest, VertexRemovalKeepsTheOpaqueRegionInsideAndTheBounds)
{
    OutlinePath path = Circle(64);
    // Copied before the call, so the containment check below compares against the untouched
    // contour. Its one percent nudge turns (45, 25) into (44.8, 25), because Contains gives no
    // dependable answer for a point exactly on an edge.
    const std::vector<OutlinePoint> original = path.referencePoints;
    SimplifyOutlinePath(path, 1.0f, 1);
    // Target 5 removes one more; removals that would cross stop it earlier.
    EXPECT_LE(path.points.size(), 12u);
    EXPECT_GE(path.points.size(), 3u);
    EXPECT_GT(SignedArea(path.points), 0.0);
    for (const OutlinePoint& p : path.points)
    {
        EXPECT_GE(p.x, path.bounds[0] - 1e-3f);
        EXPECT_LE(p.x, path.bounds[2] + 1e-3f);
        EXPECT_GE(p.y, path.bounds[1] - 1e-3f);
        EXPECT_LE(p.y, path.bounds[3] + 1e-3f);
    }
    // Every original point lies inside the simplified outline or on it:
    // nudged towards the centre it is strictly inside.
    for (const OutlinePoint& p : original)
        EXPECT_TRUE(Contains(path.points, p.x + (25.0 - p.x) * 0.01, p.y + (25.0 - p.y) * 0.01)) << p.x << "," << p.y;

    // A detail of 0.5 keeps about half.
    OutlinePath half = Circle(64);
    SimplifyOutlinePath(half, 0.5f, 1);
    EXPECT_EQ(half.points.size(), 31u);
}

// The seven points enclose 99: the 10 x 10 square less a notch triangle of base 2 and height 1. An
// area of at least 100 therefore proves that the notch was filled without losing any of the
// square.
TEST(OutlineSimplifyTest, ReflexCornersAreDroppedBeforeTheOutlineShrinks)
{
    // A square with a notch: the notch's reflex corner costs its area.
    OutlinePath path = MakePath({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 9}, {4, 10}, {0, 10}});
    SimplifyOutlinePath(path, 0.3f, 1);
    ASSERT_LT(path.points.size(), 7u);
    bool notchKept = false;
    for (const OutlinePoint& p : path.points)
        notchKept = notchKept || (p.x == 5 && p.y == 9);
    EXPECT_FALSE(notchKept);
    // Filling the notch grows the outline; it never cuts into the square.
    EXPECT_GE(SignedArea(path.points), 100.0);
}

TEST(OutlineSimplifyTest, ConvexCornerWithOpposedNeighbourNormalsIsNotRemovable)
{
    // P and N normals point in opposite directions across a thin spike.
    OutlinePath path = MakePath({{0, 0}, {10, 0}, {10, 1}, {20, 1}, {10, 2}, {10, 3}, {0, 3}});
    // The copy comes before the references are taken, since assigning the vector could move its
    // elements. Point 3 is the spike's tip at (20, 1), and points 2 and 4 are its neighbours.
    path.points = path.referencePoints;
    OutlinePoint& p = path.points[2];
    OutlinePoint& n = path.points[4];
    p.normalX = 0;
    p.normalY = -1;
    n.normalX = 0;
    n.normalY = 1;
    OutlineSimplify::ConvexRemovalCost(path, 3);
    EXPECT_EQ(path.points[3].removalCost, -1.0f);
    // Now both neighbour normals point the same way. They are still parallel, and the tip must
    // again get -1, the cost that marks a corner as not removable.
    p.normalY = 1;
    OutlineSimplify::ConvexRemovalCost(path, 3);
    EXPECT_EQ(path.points[3].removalCost, -1.0f);
}

TEST(OutlineSimplifyTest, SplittingKeepsTheTwoFarthestPointsAndAtMostTwoMore)
{
    OutlinePath path = Circle(40);
    SimplifyOutlinePath(path, 1.0f, 0);
    EXPECT_LE(path.points.size(), 4u);
    EXPECT_GE(path.points.size(), 3u);
    OutlinePath most = Circle(40);
    // Detail 0 is the other end of the range: splitting goes on until the 40 points are all kept.
    SimplifyOutlinePath(most, 0.0f, 0);
    EXPECT_EQ(most.points.size(), 40u);
    // Holes are never clipped.
    OutlinePath hole = MakePath({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, kOutlineHole);
    hole.bounds[2] = 8.0f;
    SimplifyOutlinePath(hole, 0.0f, 1);
    float maxX = 0;
    for (const OutlinePoint& p : hole.points)
        maxX = std::max(maxX, p.x);
    EXPECT_EQ(maxX, 10.0f);
}

// The segment from (5,-5) to (15,5) passes through the corner (10,0) at its middle and counts as
// crossing. The one from (5,-5) to (10,0) ends on that same corner and does not, so a new edge may
// start or finish at an existing vertex.
TEST(OutlineSimplifyTest, TouchingAnEdgeEndCountsUnlessItIsTheSegmentsOwn)
{
    OutlinePath path = MakePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    path.points = path.referencePoints;
    struct Case { float ax, ay, bx, by; bool crosses; };
    for (Case c : {Case{5, 5, 15, 5, true}, Case{2, 2, 8, 8, false}, Case{10, 10, 20, 20, false},
             Case{5, -5, 10, 0, false}, Case{5, -5, 15, 5, true}, Case{20, 0, 10, -10, false}, Case{-5, 5, 5, 5, true}})
        EXPECT_EQ(OutlineSimplify::SegmentCrossesOutline(path, c.ax, c.ay, c.bx, c.by), c.crosses)
            << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
}
