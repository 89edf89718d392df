// 2D physics through the real start-up: stored settings, colliders and
// bodies loaded from main data, repaired and awoken; shapes, masses, steps,
// contact records and queries read back from the world.
#include "Tests/Runtime/Physics2D/Physics2DTestSupport.h"

#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/PolygonCollider2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Physics2DTestSupport;

namespace
{
    // Applies the body's transform to the stored vertices, so it serves both a shape on the ground
    // body and one kept in its own body's frame. The cast is unchecked: the fixture must hold a
    // polygon shape.
    std::vector<b2Vec2> WorldPolygon(const b2Fixture* fixture)
    {
        const b2PolygonShape* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
        std::vector<b2Vec2> out;
        for (int i = 0; i < shape->m_count; ++i)
            out.push_back(b2Mul(fixture->GetBody()->GetTransform(), shape->m_vertices[i]));
        return out;
    }

    // Looks for a corner anywhere in the list, because the library may reorder a polygon's
    // vertices when it builds the hull. Each axis may differ by just under 1e-4.
    bool HasCorner(const std::vector<b2Vec2>& corners, float x, float y)
    {
        return std::any_of(corners.begin(), corners.end(),
            [&](const b2Vec2& c) { return std::fabs(c.x - x) < 1e-4f && std::fabs(c.y - y) < 1e-4f; });
    }

    // Sums the signed triangles between the origin and each edge; the modulo closes the loop.
    // Counter-clockwise outlines come out positive, clockwise ones negative, and an empty list
    // gives 0.
    float PolygonArea(const std::vector<b2Vec2>& v)
    {
        float area = 0.0f;
        for (size_t i = 0; i < v.size(); ++i)
            area += 0.5f * b2Cross(v[i], v[(i + 1) % v.size()]);
        return area;
    }

}

// The setters keep the values within their bounds and put the tuning values
// into the adapter in the library's units; the layer matrix changes both
// bits and reports layers out of range.
TEST_F(Physics2DEngineTest, SettingsClampTuningValuesAndGuardTheLayerMatrix)
{
    Start("");
    Physics2DSettings& s = GetPhysics2DSettings();
    struct Case
    {
        const char* name;
        // Pointers to the setter and getter let one loop drive settings that have different
        // accessors.
        void (Physics2DSettings::*set)(float);
        float (Physics2DSettings::*get)() const;
        float value;
        float stored;
    };
    // The order of rows matters: the settings object is shared, and the adapter checks after the
    // loop read what the last penetration row and the rotation row left behind. The not-a-number
    // row must land on the lower bound, although every ordered comparison with NaN is false.
    const Case cases[] = {
        {"penetration above", &Physics2DSettings::SetMinPenetrationForPenalty,
            &Physics2DSettings::GetMinPenetrationForPenalty, 5.0f, 1.0f},
        {"penetration zero", &Physics2DSettings::SetMinPenetrationForPenalty,
            &Physics2DSettings::GetMinPenetrationForPenalty, 0.0f, 0.0001f},
        {"time to sleep", &Physics2DSettings::SetTimeToSleep, &Physics2DSettings::GetTimeToSleep, 2000000.0f, 1000000.0f},
        {"not a number", &Physics2DSettings::SetBaumgarteScale, &Physics2DSettings::GetBaumgarteScale,
            std::numeric_limits<float>::quiet_NaN(), 0.0001f},
        {"rotation", &Physics2DSettings::SetMaxRotationSpeed, &Physics2DSettings::GetMaxRotationSpeed, 720.0f, 720.0f},
    };
    for (const Case& c : cases)
    {
        (s.*c.set)(c.value);
        EXPECT_FLOAT_EQ((s.*c.get)(), c.stored) << c.name;
    }
    // The setting is in degrees and the adapter holds radians: 720 * pi / 180 = 12.566371. The
    // square is kept beside it and must change with it; its tolerance is wider because the value
    // is near 158.
    EXPECT_NEAR(Box2DAdapter::GetTuning().maxRotation, 12.566371f, 1e-5f);
    EXPECT_NEAR(Box2DAdapter::GetTuning().maxRotationSquared, 12.566371f * 12.566371f, 1e-3f);
    EXPECT_FLOAT_EQ(Box2DAdapter::GetTuning().polygonRadius, 0.0001f) << "the skin follows the penetration value";
    // Zero and negative counts both end at 1, so a step has at least one iteration of each kind.
    s.SetVelocityIterations(0);
    EXPECT_EQ(s.GetVelocityIterations(), 1);
    s.SetPositionIterations(-5);
    EXPECT_EQ(s.GetPositionIterations(), 1);

    // Set as (3, 5) and read as (5, 3), which holds only if both rows of the matrix are changed.
    s.IgnoreLayerCollision(3, 5, true);
    EXPECT_TRUE(s.GetIgnoreLayerCollision(5, 3));
    // A layer paired with itself has a single bit. A set bit means the layers collide, so row 4
    // becomes 0xFFFFFFEF, and the earlier change to layers 3 and 5 has not touched it.
    s.IgnoreLayerCollision(4, 4, true);
    EXPECT_EQ(s.GetLayerCollisionMatrix()[4], ~(1u << 4));
    // Held by value, so the comparison below is against the state before the refused call. Layer
    // 32 is the first one out of range, and a 32-bit row has no bit for it.
    const std::vector<uint32_t> before = s.GetLayerCollisionMatrix();
    s.IgnoreLayerCollision(3, 32, true);
    EXPECT_TRUE(console.Contains("Failed IgnoreLayerCollision : layer numbers must be between 0 and 31"));
    EXPECT_EQ(s.GetLayerCollisionMatrix(), before);
    // An out-of-range query answers "not ignored" as well as logging its message.
    EXPECT_FALSE(s.GetIgnoreLayerCollision(-1, 0));
    EXPECT_TRUE(console.Contains("Failed GetIgnoreLayerCollision : layer numbers must be between 0 and 31"));
}

// Stored settings with a short matrix and bad values load repaired.
TEST_F(Physics2DEngineTest, StoredSettingsLoadRepaired)
{
    Start("", "  m_ChangeStopsCallbacks = true\n  m_LayerCollisionMatrix = [1, 2, 3]\n"
              "  m_VelocityIterations = 0\n  m_TimeToSleep = 5000000\n  m_Gravity = {0, -20}\n");
    Physics2DSettings& s = GetPhysics2DSettings();
    EXPECT_TRUE(s.GetChangeStopsCallbacks());
    // Asserted rather than expected, since the lines below index up to row 31.
    ASSERT_EQ(s.GetLayerCollisionMatrix().size(), 32u);
    // Row 1 was stored as 2 and stays 2, so the repair keeps the rows it was given. Rows past the
    // three stored ones are filled with all bits set, meaning they collide with everything.
    EXPECT_EQ(s.GetLayerCollisionMatrix()[1], 2u);
    EXPECT_EQ(s.GetLayerCollisionMatrix()[31], 0xFFFFFFFFu);
    EXPECT_EQ(s.GetVelocityIterations(), 1);
    EXPECT_FLOAT_EQ(s.GetTimeToSleep(), 1000000.0f);
    // Read from the world rather than the settings, to show that the stored gravity reached the
    // simulation.
    EXPECT_FLOAT_EQ(GetPhysics2DWorld()->GetGravity().y, -20.0f);
}

// The polygon check and the library's own area test about the first point.
TEST(Physics2DAdapterTest, PolygonsReachTheLibraryOnlyWhenItTakesThem)
{
    struct Case
    {
        const char* name;
        std::vector<Vector2f> points;
        bool valid;
    };
    // Steps of 0.6981317 radians are 40 degrees, so the nine points form a regular convex outline.
    // Its only fault is the count, one more than the library's limit of 8.
    std::vector<Vector2f> nine;
    for (int i = 0; i < 9; ++i)
        nine.emplace_back(std::cos(i * 0.6981317f), std::sin(i * 0.6981317f));
    // In "welded to two" the gaps of 0.04 and 0.01 are both merged, leaving two points and no
    // polygon, while the square shows that gaps of 0.1 survive. The clockwise box shows that
    // callers need not supply a particular winding.
    const Case cases[] = {
        {"nine convex points", nine, false},
        {"collinear", {Vector2f(0, 0), Vector2f(1, 0), Vector2f(2, 0)}, false},
        {"square of side 0.1", {Vector2f(0, 0), Vector2f(0.1f, 0), Vector2f(0.1f, 0.1f), Vector2f(0, 0.1f)}, true},
        {"welded to two", {Vector2f(0, 0), Vector2f(0.04f, 0), Vector2f(1, 0), Vector2f(1, 0.01f)}, false},
        {"clockwise box", {Vector2f(0, 0), Vector2f(0, 1), Vector2f(1, 1), Vector2f(1, 0)}, true},
        {"not finite", {Vector2f(0, 0), Vector2f(1, 0), Vector2f(0, std::numeric_limits<float>::infinity())}, false},
    };
    for (const Case& c : cases)
    {
        // For these rows the check and the adapter must give the same answer; the sliver below is
        // where they part.
        EXPECT_EQ(IsValidConvexPolygon2D(c.points.data(), int(c.points.size())), c.valid) << c.name;
        b2PolygonShape shape;
        EXPECT_EQ(Box2DAdapter::SetPolygon(shape, c.points.data(), int(c.points.size())), c.valid) << c.name;
    }
    // A sliver away from the origin: the origin-based area passes, the
    // library's area about its first point would fail its assertion.
    const Vector2f sliver[3] = {
        Vector2f(296.720856f, 0.0981127173f), Vector2f(296.15097f, 0.442649245f), Vector2f(296.435913f, 0.270380855f)};
    // The third point is the midpoint of the other two to float precision, so the real area is
    // practically zero. What each formula reports is rounding error from coordinates near 296,
    // which depends on the reference point.
    EXPECT_TRUE(IsValidConvexPolygon2D(sliver, 3));
    b2PolygonShape shape;
    EXPECT_FALSE(Box2DAdapter::SetPolygon(shape, sliver, 3));

    // Chains need spaced points; bad bodies and poses never reach the library.
    const b2Vec2 close[2] = {b2Vec2(0, 0), b2Vec2(0.001f, 0)};
    std::vector<b2EdgeShape> edges;
    EXPECT_FALSE(Box2DAdapter::MakeEdges(close, 2, edges));
    b2World world(b2Vec2(0, -10));
    b2BodyDef def;
    // The library asserts on a position or angle that is not finite and on negative damping, so
    // creation has to repair the definition first. Position x and the angle are expected to become
    // 0.
    def.position.Set(std::numeric_limits<float>::quiet_NaN(), 1.0f);
    def.angle = std::numeric_limits<float>::infinity();
    def.linearDamping = -3.0f;
    b2Body* body = Box2DAdapter::CreateBody(world, def, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetPosition().x, 0.0f);
    EXPECT_EQ(body->GetAngle(), 0.0f);
    // Moving an existing body is refused with false, where creation replaced the bad value.
    EXPECT_FALSE(Box2DAdapter::SetTransform(body, b2Vec2(std::nanf(""), 0), 0));
    // A centre far from the origin leaves no positive inertia in float: none.
    def = b2BodyDef();
    // The library ignores mass data on bodies that are not dynamic, so the type has to be set
    // before the call below can show anything.
    def.type = b2_dynamicBody;
    b2Body* dynamic = Box2DAdapter::CreateBody(world, def, nullptr);
    // The offset contributes 1 * (1e6)^2 = 1e12 to the inertia about the body's origin.
    // Neighbouring floats there are 65536 apart, so 1e-6 vanishes. The mass must still be applied.
    Box2DAdapter::SetMassData(dynamic, 1.0f, b2Vec2(1.0e6f, 0.0f), 1e-6f);
    EXPECT_FLOAT_EQ(dynamic->GetMass(), 1.0f);
}

// The mass rule: the body's mass is always m_Mass, triggers add nothing,
// shapes without inertia give 1, a fixed angle gives 0.
TEST_F(Physics2DEngineTest, MassRuleRows)
{
    // The objects stand 5 units apart so that they do not touch. "Edge" and "Fixed" store no mass
    // and so show the default of 1.
    Start(Node(20, "Box", ", {50, &22}, {61, &23}") + Body(22, 20, "  m_Mass = 5\n") + Box(23, 20) +
          Node(30, "Trigger", ", {50, &32}, {61, &33}", "5, 0, 0") + Body(32, 30, "  m_Mass = 5\n") + Box(33, 30, "1, 1", true) +
          Node(40, "Edge", ", {50, &42}, {68, &43}", "10, 0, 0") + Body(42, 40) +
          Attach(43, "EdgeCollider2D", 40, "  m_Points = [{-0.5, 0}, {0.5, 0}]\n") +
          Node(50, "Fixed", ", {50, &52}, {61, &53}", "15, 0, 0") + Body(52, 50, "  m_FixedAngle = true\n") + Box(53, 50));
    struct Row
    {
        const char* name;
        float mass;
        float inertia;
    };
    // A box has inertia m * (w^2 + h^2) / 12, so the unit box of mass 5 gives 5 * 2 / 12 = 5/6.
    // The trigger has the same box and mass but contributes no shape inertia, hence 1.
    const Row rows[] = {{"Box", 5.0f, 5.0f / 6.0f}, {"Trigger", 5.0f, 1.0f}, {"Edge", 1.0f, 1.0f}, {"Fixed", 1.0f, 0.0f}};
    for (const Row& row : rows)
    {
        Rigidbody2D* body = Find<Rigidbody2D>(row.name);
        ASSERT_NE(body, nullptr) << row.name;
        ASSERT_NE(body->GetBody(), nullptr) << row.name;
        // The mass is read from the library's body, not the component, so the row proves the value
        // was handed over.
        EXPECT_FLOAT_EQ(body->GetBody()->GetMass(), row.mass) << row.name;
        EXPECT_NEAR(body->GetInertia(), row.inertia, 1e-5f) << row.name;
    }
    Rigidbody2D* box = Find<Rigidbody2D>("Box");
    // Out-of-range masses are clamped to 0.0001 and 1000000 rather than refused.
    box->SetMass(0.0f);
    EXPECT_FLOAT_EQ(box->GetMass(), 0.0001f);
    box->SetMass(2000000.0f);
    EXPECT_FLOAT_EQ(box->GetMass(), 1000000.0f);
}

// Widget colliders sit on the ground body in world coordinates; with a body
// on the same object the shape is in the body's frame. Mirrored boxes are
// accepted, collapsed boxes refused with error state 1.
TEST_F(Physics2DEngineTest, BoxCornersFollowTheirFrame)
{
    Start(Node(20, "Widget", ", {61, &22}", "5, 3, 0") + Box(22, 20) +
          Node(30, "Bodied", ", {50, &32}, {61, &33}", "5, 3, 0") + Body(32, 30, "  m_GravityScale = 0\n") + Box(33, 30) +
          Node(40, "Mirrored", ", {61, &42}", "0, 0, 0", "-1, 1, 1") + Box(42, 40, "2, 1", false, "0, 0.5") +
          Node(50, "Circle", ", {58, &52}", "20, 0, 0", "2, -3, 1") +
          Attach(52, "CircleCollider2D", 50, "  m_Radius = 0.5\n  m_Center = {0, 0}\n") +
          Node(60, "Welded", ", {68, &62}", "30, 0, 0") +
          Attach(62, "EdgeCollider2D", 60, "  m_Points = [{0, 0}, {0.001, 0}, {1, 0}]\n") +
          Node(70, "Same", ", {68, &72}", "40, 0, 0") +
          Attach(72, "EdgeCollider2D", 70, "  m_Points = [{0, 0}, {0, 0}]\n") +
          Node(80, "Repaired", ", {58, &82}, {61, &83}", "50, 0, 0") +
          Attach(82, "CircleCollider2D", 80, "  m_Radius = 0\n  m_Center = {nan, 0}\n") +
          Box(83, 80, "nan, 2", false, "inf, 0"));
    BoxCollider2D* widget = Find<BoxCollider2D>("Widget");
    ASSERT_EQ(widget->GetShapeCount(), 1);
    EXPECT_EQ(widget->GetFixtures()[0]->GetBody(), GetPhysics2DGroundBody());
    EXPECT_EQ(widget->GetAttachedRigidbody(), nullptr);
    const std::vector<b2Vec2> world = WorldPolygon(widget->GetFixtures()[0]);
    // A unit box centred on (5, 3) reaches half a unit each way, so its corners lie at 4.5 and 5.5
    // by 2.5 and 3.5.
    for (auto [x, y] : {std::pair{4.5f, 2.5f}, {5.5f, 2.5f}, {5.5f, 3.5f}, {4.5f, 3.5f}})
        EXPECT_TRUE(HasCorner(world, x, y)) << x << ", " << y;
    EXPECT_TRUE(widget->OverlapPoint(Vector2f(5.0f, 3.0f)));

    BoxCollider2D* bodied = Find<BoxCollider2D>("Bodied");
    ASSERT_EQ(bodied->GetShapeCount(), 1);
    EXPECT_EQ(bodied->GetAttachedRigidbody(), Find<Rigidbody2D>("Bodied"));
    // These are the raw vertices before any transform: they stay at half a unit around the body's
    // origin, and only the body's transform brings (0.5, 0.5) to (5.5, 3.5).
    const b2PolygonShape* local = static_cast<const b2PolygonShape*>(bodied->GetFixtures()[0]->GetShape());
    std::vector<b2Vec2> localCorners(local->m_vertices, local->m_vertices + local->m_count);
    EXPECT_TRUE(HasCorner(localCorners, -0.5f, -0.5f));
    EXPECT_TRUE(HasCorner(localCorners, 0.5f, 0.5f));
    EXPECT_TRUE(HasCorner(WorldPolygon(bodied->GetFixtures()[0]), 5.5f, 3.5f));

    BoxCollider2D* mirrored = Find<BoxCollider2D>("Mirrored");
    ASSERT_EQ(mirrored->GetShapeCount(), 1);
    // Size 2 by 1 about (0, 0.5) spans x from -1 to 1 and y from 0 to 1. The scale of -1 on x maps
    // those corners onto each other but reverses their winding, which must not get the box
    // refused.
    const std::vector<b2Vec2> m = WorldPolygon(mirrored->GetFixtures()[0]);
    for (auto [x, y] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        EXPECT_TRUE(HasCorner(m, x, y)) << x << ", " << y;
    // The size is raised to 0.0001, yet a box that small is still too small for a shape. The
    // setter rebuilds at once: the old fixture is gone without a call to Refresh.
    mirrored->SetSize(Vector2f(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(mirrored->GetSize().x, 0.0001f);
    EXPECT_EQ(mirrored->GetShapeCount(), 0);
    EXPECT_EQ(mirrored->GetErrorState(), 1);

    CircleCollider2D* circle = Find<CircleCollider2D>("Circle");
    ASSERT_EQ(circle->GetShapeCount(), 1);
    // The radius follows the larger scale by absolute value: 0.5 * max(2, 3) = 1.5, with the sign
    // of -3 dropped.
    EXPECT_FLOAT_EQ(circle->GetFixtures()[0]->GetShape()->m_radius, 1.5f);

    // The point at 0.001 is merged into the one before it, leaving a single edge from 30 to 31.
    // The tolerance of 1e-5 is tight enough to tell 30 from 30.001, so it also shows which point
    // was kept.
    EdgeCollider2D* welded = Find<EdgeCollider2D>("Welded");
    ASSERT_EQ(welded->GetShapeCount(), 1);
    const b2EdgeShape* edge = static_cast<const b2EdgeShape*>(welded->GetFixtures()[0]->GetShape());
    EXPECT_NEAR(edge->m_vertex1.x, 30.0f, 1e-5f);
    EXPECT_NEAR(edge->m_vertex2.x, 31.0f, 1e-5f);
    EXPECT_FALSE(edge->m_oneSided);
    EdgeCollider2D* same = Find<EdgeCollider2D>("Same");
    EXPECT_EQ(same->GetShapeCount(), 0);
    EXPECT_EQ(same->GetErrorState(), 1);
    // One point cannot make an edge, so the setter refuses it with false.
    const Vector2f one[1] = {Vector2f(0, 0)};
    EXPECT_FALSE(same->SetPoints(one, 1));

    CircleCollider2D* repairedCircle = Find<CircleCollider2D>("Repaired");
    EXPECT_FLOAT_EQ(repairedCircle->GetRadius(), 0.0001f);
    EXPECT_EQ(repairedCircle->GetCenter().x, 0.0f);
    BoxCollider2D* repairedBox = Find<BoxCollider2D>("Repaired");
    // Only the width was stored as not a number, but the height of 2 is replaced too: one bad
    // component resets the whole size to 1 by 1.
    EXPECT_FLOAT_EQ(repairedBox->GetSize().x, 1.0f);
    EXPECT_FLOAT_EQ(repairedBox->GetSize().y, 1.0f);
    EXPECT_EQ(repairedBox->GetCenter().x, 0.0f);
}

// Polygon paths become convex pieces of at most 8 vertices that cover the
// outline exactly (holes by the odd rule), checked by area and point tests.
TEST_F(Physics2DEngineTest, PolygonPiecesCoverTheirPaths)
{
    Start(Node(20, "Pentagon", ", {60, &22}") + Attach(22, "PolygonCollider2D", 20, "") +
          Node(30, "L", ", {60, &32}", "10, 0, 0") +
          Attach(32, "PolygonCollider2D", 30,
              "  m_Poly = {m_Paths = [[{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}]]}\n") +
          Node(40, "Ring", ", {60, &42}", "20, 0, 0") +
          Attach(42, "PolygonCollider2D", 40,
              "  m_Poly = {m_Paths = [[{-1, -1}, {1, -1}, {1, 1}, {-1, 1}], [{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}]]}\n") +
          Node(50, "Twelve", ", {60, &52}", "30, 0, 0") + Attach(52, "PolygonCollider2D", 50, "") +
          Node(60, "Line", ", {60, &62}", "40, 0, 0") +
          Attach(62, "PolygonCollider2D", 60, "  m_Poly = {m_Paths = [[{0, 0}, {1, 0}, {2, 0}]]}\n") +
          Node(70, "Short", ", {60, &72}", "50, 0, 0") +
          Attach(72, "PolygonCollider2D", 70, "  m_Poly = {m_Paths = [[{0, 0}, {1, 0}]]}\n"));
    // Summing the areas catches both faults of a bad split: gaps lower the total and overlaps or
    // filled holes raise it. The cross product of each pair of neighbouring edges must not be
    // negative, which holds for convex counter-clockwise pieces; -1e-5 allows for rounding.
    auto check = [](PolygonCollider2D& collider, float area, const char* name) {
        float total = 0.0f;
        for (b2Fixture* f : collider.GetFixtures())
        {
            const std::vector<b2Vec2> v = WorldPolygon(f);
            EXPECT_LE(v.size(), 8u) << name;
            total += PolygonArea(v);
            for (size_t i = 0; i < v.size(); ++i)
                EXPECT_GE(b2Cross(v[(i + 1) % v.size()] - v[i], v[(i + 2) % v.size()] - v[(i + 1) % v.size()]), -1e-5f)
                    << name;
        }
        EXPECT_NEAR(total, area, 1e-3f) << name;
    };
    PolygonCollider2D* pentagon = Find<PolygonCollider2D>("Pentagon");
    pentagon->Reset();
    // Refresh rebuilds the fixtures from the new path, so it comes before the count. Five convex
    // vertices fit in one piece.
    pentagon->Refresh();
    EXPECT_EQ(pentagon->GetShapeCount(), 1);
    EXPECT_EQ(pentagon->GetErrorState(), 0);
    PolygonCollider2D* l = Find<PolygonCollider2D>("L");
    // The inner corner at (1, 1) makes the outline concave, so one convex piece cannot cover it.
    // The area is 2 * 1 + 1 * 1 = 3.
    EXPECT_GE(l->GetShapeCount(), 2);
    check(*l, 3.0f, "L");
    // With the object at x = 10 these are the local points (0.5, 1.5), inside the upright arm, and
    // (1.5, 1.5), in the notch.
    EXPECT_TRUE(l->OverlapPoint(Vector2f(10.5f, 1.5f)));
    EXPECT_FALSE(l->OverlapPoint(Vector2f(11.5f, 1.5f)));
    PolygonCollider2D* ring = Find<PolygonCollider2D>("Ring");
    // The outer square has area 4 and the inner one 1, leaving 3. Both paths are wound the same
    // way, so the hole comes from nesting and not from direction.
    check(*ring, 3.0f, "Ring");
    EXPECT_FALSE(ring->OverlapPoint(Vector2f(20.0f, 0.0f)));
    EXPECT_TRUE(ring->OverlapPoint(Vector2f(20.75f, 0.0f)));
    PolygonCollider2D* twelve = Find<PolygonCollider2D>("Twelve");
    // A regular outline of 12 points with radius 1 has area 12 * 0.5 * sin(30 degrees) = 3. Twelve
    // vertices exceed the limit of 8, so even this convex shape needs at least two pieces.
    twelve->CreatePrimitive(12, Vector2f(1, 1), Vector2f(0, 0));
    twelve->Refresh();
    EXPECT_GE(twelve->GetShapeCount(), 2);
    check(*twelve, 3.0f, "Twelve");
    PolygonCollider2D* line = Find<PolygonCollider2D>("Line");
    EXPECT_EQ(line->GetShapeCount(), 0);
    EXPECT_EQ(line->GetErrorState(), 1);
    // A path of two points yields no shape but leaves the error state at 0, unlike the three
    // collinear points above, which set it to 1.
    PolygonCollider2D* shortPath = Find<PolygonCollider2D>("Short");
    EXPECT_EQ(shortPath->GetShapeCount(), 0);
    EXPECT_EQ(shortPath->GetErrorState(), 0);
    // A square primitive: up, right, down, left.
    shortPath->CreatePrimitive(4, Vector2f(1, 1), Vector2f(0, 0));
    // The path is read without a Refresh, since CreatePrimitive changes the stored points directly
    // and only the fixtures wait for the rebuild.
    const Polygon2D::Path& square = shortPath->GetPolygon().GetPath(0);
    ASSERT_EQ(square.size(), 4u);
    EXPECT_NEAR(square[0].y, 1.0f, 1e-6f);
    EXPECT_NEAR(square[1].x, 1.0f, 1e-6f);
    EXPECT_NEAR(square[2].y, -1.0f, 1e-6f);
    EXPECT_NEAR(square[3].x, -1.0f, 1e-6f);
}
