// Box, plane, ray and frustum routines: their boundary cases (touching,
// inclusive faces, empty boxes, segment ends) and seeded comparisons of the
// fast forms against brute-force ones.
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Tests/Runtime/Core/Math/MathTestHelpers.h"

#include <random>

using MathTestHelpers::Near;

namespace
{
// Fixed cases pin down what each intersection routine does exactly on a boundary, and seeded
// random rounds compare the fast routines with slower, more obvious ones. Most fixed cases start
// from one shared box centred on the origin, reaching from -1 to 1 on each axis. Planes keep the
// side where normal · point + distance is zero or more, and the expected values depend on that
// sign. The random rounds draw a box and a transform from two helpers that advance the same
// generator, so adding or removing a draw changes the inputs of all later rounds.
const AABB kUnit(Vector3f(0, 0, 0), Vector3f(1, 1, 1));

// Scales stay between 0.2 and 2.5, so the matrix neither mirrors nor collapses a box. C++ leaves
// the evaluation order of constructor arguments open, so one seed can give different matrices on
// different compilers.
Matrix4x4f RandomTRS(std::mt19937& rng)
{
    std::uniform_real_distribution<float> d(-3.0f, 3.0f);
    std::uniform_real_distribution<float> s(0.2f, 2.5f);
    Matrix4x4f m;
    m.SetTRS(Vector3f(d(rng), d(rng), d(rng)), EulerToQuaternion(Vector3f(d(rng), d(rng), d(rng))),
        Vector3f(s(rng), s(rng), s(rng)));
    return m;
}

// Extents are never negative but can be close to zero, so nearly flat boxes are covered too.
AABB RandomBox(std::mt19937& rng)
{
    std::uniform_real_distribution<float> d(-5.0f, 5.0f);
    std::uniform_real_distribution<float> e(0.0f, 2.0f);
    return AABB(Vector3f(d(rng), d(rng), d(rng)), Vector3f(e(rng), e(rng), e(rng)));
}
}

TEST(Intersection, BoxBoundaryCases)
{
    // This box spans 1 to 3 in x and shares only the face x = 1 with the unit box. The plain test
    // wants real overlap, while the inclusive one accepts contact.
    const AABB apart(Vector3f(2, 0, 0), Vector3f(1, 1, 1));
    EXPECT_FALSE(IntersectAABBAABB(kUnit, apart));
    EXPECT_TRUE(IntersectAABBAABBInclusive(kUnit, apart));
    EXPECT_TRUE(kUnit.Contains(Vector3f(1, 0.3f, -1)));
    EXPECT_FALSE(kUnit.Contains(Vector3f(1.0001f, 0, 0)));

    // No planes admit everything; a box touching a plane from behind is in.
    EXPECT_TRUE(IntersectAABBPlaneBounds(kUnit, nullptr, 0));
    const Plane touching(Vector3f(1, 0, 0), 1.0f); // x >= -1
    // The box ends at x = -1, where the plane distance is exactly 0. The next box ends at -1.01,
    // giving -0.01, and is rejected.
    const AABB behind(Vector3f(-2, 0, 0), Vector3f(1, 1, 1));
    EXPECT_TRUE(IntersectAABBPlaneBounds(behind, &touching, 1));
    const AABB further(Vector3f(-2.01f, 0, 0), Vector3f(1, 1, 1));
    EXPECT_FALSE(IntersectAABBPlaneBounds(further, &touching, 1));

    // The mask skips plane 0; TestPlanesAABB with one plane tests it.
    EXPECT_TRUE(IntersectAABBPlaneMask(further, &touching, 0));
    EXPECT_FALSE(TestPlanesAABB(&touching, 1, further));

    // The gap from the sphere's centre to the face is 2.5 - 1 = 1.5. A radius of 1.5 only touches
    // and is a miss, so this comparison is strict.
    EXPECT_TRUE(IntersectAABBSphere(kUnit, Vector3f(2.5f, 0, 0), 1.6f));
    EXPECT_FALSE(IntersectAABBSphere(kUnit, Vector3f(2.5f, 0, 0), 1.5f));
    // The point is 2 beyond the box in x and 2 in y, so the squared distance is 4 + 4 = 8.
    EXPECT_FLOAT_EQ(SqrDistancePointAABB(Vector3f(3, 3, 0), kUnit), 8.0f);

    // A squared distance can't be negative, so the -1 shows whether the call wrote its output.
    float sqr = -1.0f;
    EXPECT_TRUE(Near(ClosestPointOnAABB(Vector3f(3, 0.5f, 0), kUnit, sqr), Vector3f(1, 0.5f, 0)));
    EXPECT_FLOAT_EQ(sqr, 4.0f);
    AABB grown = kUnit;
    // The x range grows from -1..1 to -1..3, which moves the centre to 1 and makes the extent 2.
    grown.Encapsulate(Vector3f(3, 0, 0));
    EXPECT_TRUE(Near(grown.center, Vector3f(1, 0, 0)) && Near(grown.extent, Vector3f(2, 1, 1)));
}

TEST(Intersection, EmptyMinMaxBoxesCombine)
{
    const MinMaxAABB empty;
    const MinMaxAABB valid(Vector3f(-1, 0, 2), Vector3f(1, 3, 4));
    EXPECT_TRUE(empty.IsEmpty());
    // An empty box must add nothing on either side, so both argument orders are checked, with
    // exact equality.
    const MinMaxAABB a = CombineMinMaxAABB(empty, valid);
    const MinMaxAABB b = CombineMinMaxAABB(valid, empty);
    EXPECT_TRUE(a.min == valid.min && a.max == valid.max);
    EXPECT_TRUE(b.min == valid.min && b.max == valid.max);
    EXPECT_TRUE(CombineMinMaxAABB(empty, empty).IsEmpty());
}

TEST(Intersection, RaysSegmentsAndTriangles)
{
    Ray inside{Vector3f(0, 0, 0), Vector3f(1, 0, 0)};
    float tNear = 0.0f;
    float tFar = 0.0f;
    ASSERT_TRUE(IntersectRayAABB(inside, kUnit, tNear, tFar));
    // The origin is inside the box, so the entry point lies behind it and tNear is negative.
    // Callers that need a hit in front of the origin must allow for this.
    EXPECT_FLOAT_EQ(tNear, -1.0f);
    EXPECT_FLOAT_EQ(tFar, 1.0f);
    // The box lies wholly behind this origin, so the line would cross it only at negative t, and
    // that is a miss.
    Ray away{Vector3f(3, 0, 0), Vector3f(1, 0, 0)};
    EXPECT_FALSE(IntersectRayAABB(away, kUnit, tNear, tFar));

    const Plane floor(Vector3f(0, 1, 0), 0.0f);
    Vector3f point;
    // The segment ends exactly on the plane, and an end point counts as a hit. The second segment
    // runs from y = 2 to y = 1 and never reaches it.
    EXPECT_TRUE(IntersectSegmentPlane(Vector3f(0, 2, 0), Vector3f(1, 0, 0), floor, point));
    EXPECT_TRUE(Near(point, Vector3f(1, 0, 0)));
    EXPECT_FALSE(IntersectSegmentPlane(Vector3f(0, 2, 0), Vector3f(0, 1, 0), floor, point));
    float t = 0.0f;
    // A ray parallel to the plane has no single crossing and is reported as a miss.
    EXPECT_FALSE(IntersectRayPlane(Ray{Vector3f(0, 1, 0), Vector3f(1, 0, 0)}, floor, t));
    EXPECT_TRUE(IntersectRayPlane(Ray{Vector3f(0, 2, 0), Vector3f(0, -1, 0)}, floor, t));
    EXPECT_FLOAT_EQ(t, 2.0f);

    // Starting on the triangle is a hit at t = 0; past an edge is a miss.
    const Vector3f a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    EXPECT_TRUE(IntersectRayTriangle(Ray{Vector3f(0.2f, 0.2f, 0), Vector3f(0, 0, 1)}, a, b, c, t));
    EXPECT_FLOAT_EQ(t, 0.0f);
    // At the triangle's plane x + y is 1.2, beyond the slanted edge where x + y = 1.
    EXPECT_FALSE(IntersectRayTriangle(Ray{Vector3f(0.6f, 0.6f, -1), Vector3f(0, 0, 1)}, a, b, c, t));
    EXPECT_FLOAT_EQ(TriangleArea(a, b, c), 0.5f);

    const Plane planes[2] = {Plane(Vector3f(1, 0, 0), 0.0f), Plane(Vector3f(0, 1, 0), 0.0f)};
    // The point is 3 behind the first plane and 1 behind the second. The result is 1, so it is
    // neither the largest distance nor the sum. A point in front of both planes gives 0.
    EXPECT_FLOAT_EQ(DistanceOutsidePlanes(Vector3f(-3, -1, 0), planes, 2), 1.0f);
    EXPECT_FLOAT_EQ(DistanceOutsidePlanes(Vector3f(3, 1, 0), planes, 2), 0.0f);
}

TEST(Intersection, FrustumCornersSlicesAndSpheres)
{
    Matrix4x4f identity;
    identity.SetIdentity();
    Vector3f corners[8];
    GetFrustumCorners(identity, corners);
    // The identity matrix gives back the clip cube itself. The order matters: corners 0 to 3 are
    // the z = -1 face, and corner i + 4 is the far end of the edge that starts at corner i.
    const Vector3f expected[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1},
        {1, 1, 1}, {-1, 1, 1}};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(Near(corners[i], expected[i])) << i;

    Vector3f slice[8];
    // Both fractions run along the edges from corner i to corner i + 4. Here z goes from -1 to 1,
    // so 0.25 gives -1 + 2 * 0.25 = -0.5, and 0.5 gives 0.
    GetFrustumSlice(corners, 0.25f, 0.5f, slice);
    EXPECT_TRUE(Near(slice[0], Vector3f(-1, -1, -0.5f)));
    EXPECT_TRUE(Near(slice[4], Vector3f(-1, -1, 0)));

    Vector3f center;
    float radius = 0.0f;
    BoundingSphereOfSlice(corners, center, radius);
    // Only containment is checked, not that the sphere is the smallest possible. The small slack
    // absorbs rounding at corners on the surface.
    for (const Vector3f& corner : corners)
        EXPECT_LE(Magnitude(corner - center), radius + 1e-4f);

    // All four points are at distance 1 from the origin, so the sphere through them is the unit
    // sphere.
    CircumscribedSphere(Vector3f(1, 0, 0), Vector3f(-1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1), center, radius);
    EXPECT_TRUE(Near(center, Vector3f(0, 0, 0)));
    EXPECT_NEAR(radius, 1.0f, 1e-5f);
}

TEST(Intersection, SeededTransformsPlaneTestsAndClipping)
{
    std::mt19937 rng(20204);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int round = 0; round < 200; ++round)
    {
        const AABB box = RandomBox(rng);
        const Matrix4x4f m = RandomTRS(rng);

        // The corner box never exceeds the fast box.
        AABB exact;
        AABB fast;
        TransformAABB(box, m, exact);
        TransformAABBFast(box, m, fast);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_GE(exact.GetMin()[axis], fast.GetMin()[axis] - 1e-4f);
            EXPECT_LE(exact.GetMax()[axis], fast.GetMax()[axis] + 1e-4f);
        }
        AABB inPlace = box;
        // Input and output are the same object here, so the routine must not overwrite a value it
        // still has to read.
        TransformAABBFast(inPlace, m, inPlace);
        EXPECT_TRUE(Near(inPlace.center, fast.center) && Near(inPlace.extent, fast.extent));

        // The plane test agrees with testing all eight corners.
        Plane plane(Normalize(Vector3f(u(rng), u(rng), u(rng) + 0.01f)), u(rng) * 4.0f);
        Vector3f corners[8];
        box.GetCorners(corners);
        bool anyInFront = false;
        // A box passes when at least one corner is on or in front of the plane. The small negative
        // limit keeps rounding from turning contact into a miss.
        for (const Vector3f& corner : corners)
            anyInFront = anyInFront || plane.GetDistanceToPoint(corner) >= -1e-5f;
        EXPECT_EQ(IntersectAABBPlaneBounds(box, &plane, 1), anyInFront);

        // Clipping a triangle never grows its area.
        const Vector3f tri[3] = {Vector3f(u(rng), u(rng), u(rng)) * 3.0f, Vector3f(u(rng), u(rng), u(rng)) * 3.0f,
            Vector3f(u(rng), u(rng), u(rng)) * 3.0f};
        Vector3f out[kMaxClipPolygonVertices];
        Vector3f onPlane[kMaxClipPolygonVertices];
        uint8_t outCount = 0;
        uint8_t planeCount = 0;
        ClipPolygonByPlane(3, tri, plane, outCount, out, planeCount, onPlane);
        float clippedArea = 0.0f;
        // The clipped polygon is convex, so a fan from its first vertex covers it exactly once.
        // With fewer than three vertices the loop doesn't run and the area stays 0.
        for (int k = 1; k + 1 < outCount; ++k)
            clippedArea += TriangleArea(out[0], out[k], out[k + 1]);
        EXPECT_LE(clippedArea, TriangleArea(tri[0], tri[1], tri[2]) + 1e-4f);
        for (int k = 0; k < outCount; ++k)
            EXPECT_GE(plane.GetDistanceToPoint(out[k]), -1e-4f);
    }
}

TEST(Intersection, RotationTransformsInvertEachOther)
{
    const Quaternionf q = EulerToQuaternion(Vector3f(0.3f, 1.1f, -0.4f));
    const AABB box(Vector3f(1, 2, 3), Vector3f(0.5f, 0, 0));
    AABB moved;
    AABB back;
    // Going there and back restores the centre but not the extent: each step encloses the turned
    // box in an axis-aligned one, which can only add size.
    TransformAABBRotation(box, Vector3f(4, 5, 6), q, moved);
    InverseTransformAABB(moved, Vector3f(4, 5, 6), q, back);
    EXPECT_TRUE(Near(back.center, box.center, 1e-4f));
    // The extent only grows through the absolute rotation.
    EXPECT_GE(back.extent.x, box.extent.x - 1e-5f);
}

TEST(Intersection, FewerThanThreeVerticesClipToNothing)
{
    const Vector3f two[2] = {Vector3f(0, 0, 0), Vector3f(1, 0, 0)};
    Vector3f out[kMaxClipPolygonVertices];
    Vector3f onPlane[kMaxClipPolygonVertices];
    // The count starts at 7 so that the 0 expected below proves it was written. Both points are in
    // front of the plane, so the failure comes from the vertex count alone.
    uint8_t outCount = 7;
    uint8_t planeCount = 0;
    EXPECT_FALSE(ClipPolygonByPlane(2, two, Plane(Vector3f(0, 1, 0), 1.0f), outCount, out, planeCount, onPlane));
    EXPECT_EQ(outCount, 0);
}
