// The 2D step, the contact records it leaves and the 2D queries, over worlds
// loaded from main data.
#include "Tests/Runtime/Physics2D/Physics2DTestSupport.h"

#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/BoxCollider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

using namespace Physics2DTestSupport;

namespace
{
    // Heap allocations made through the global operator new while counting
    // is on (this binary does not route new through the engine).
    std::atomic<bool> s_CountAllocations{false};
    std::atomic<int> s_Allocations{0};
}

void* operator new(std::size_t size)
{
    if (s_CountAllocations.load(std::memory_order_relaxed))
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (s_CountAllocations.load(std::memory_order_relaxed))
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size != 0 ? size : 1);
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
// Every form that frees what the forms above gave (the library's temporary
// buffers take the nothrow form and give back through the plain delete).
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace
{
    constexpr float kInf = std::numeric_limits<float>::infinity();

    // Widgets at two depths overlapping at the origin, a sensor, a far box on
    // layer 3 at depth 5, and an edge across the origin.
    std::string QueryScene()
    {
        return Node(20, "Front", ", {61, &22}", "0, 0, -1") + Box(22, 20, "2, 2") +
               Node(30, "Back", ", {61, &32}", "0, 0, 0") + Box(32, 30, "2, 2") +
               Node(40, "Sensor", ", {61, &42}", "0, 0, 2") + Box(42, 40, "2, 2", true) +
               Node(50, "Far", ", {61, &52}", "5, 0, 5", "1, 1, 1", 0, "", 3) + Box(52, 50) +
               Node(60, "Edge", ", {68, &62}", "0, 0, 0") +
               Attach(62, "EdgeCollider2D", 60, "  m_Points = [{-3, 0}, {3, 0}]\n");
    }
}

TEST_F(Physics2DEngineTest, PointOverlapsOrderByDepthAndHonourTheirFilters)
{
    Start(QueryScene());
    Physics2DManager& m = GetPhysics2DManager();
    std::vector<Collider2D*> found;
    m.OverlapPointAll(Vector2f(0.5f, 0.5f), -1, -kInf, kInf, found);
    EXPECT_EQ(Names(found), (Strings{"Front", "Back", "Sensor"})) << "the edge never contains a point";
    EXPECT_EQ(m.OverlapPoint(Vector2f(0.5f, 0.5f), -1, -kInf, kInf)->GetGameObject().GetName(), std::string("Front"));
    // One pixel (0.01) outside every widget.
    EXPECT_EQ(m.OverlapPoint(Vector2f(1.01f, 0.5f), -1, -kInf, kInf), nullptr);
    found.clear();
    m.OverlapPointAll(Vector2f(5.0f, 0.0f), -1, 5.0f, -5.0f, found);
    EXPECT_EQ(Names(found), (Strings{"Far"})) << "bounds (5, -5) act as (-5, 5), inclusive";
    EXPECT_EQ(m.OverlapPoint(Vector2f(5.0f, 0.0f), 0, -kInf, kInf), nullptr) << "mask 0";
    EXPECT_EQ(m.OverlapPoint(Vector2f(5.0f, 0.0f), ~(1 << 3), -kInf, kInf), nullptr) << "layer 3 left out";
    GetPhysics2DSettings().SetRaycastsHitTriggers(false);
    found.clear();
    m.OverlapPointAll(Vector2f(0.5f, 0.5f), -1, -kInf, kInf, found);
    EXPECT_EQ(Names(found), (Strings{"Front", "Back"}));
    GetPhysics2DSettings().SetRaycastsHitTriggers(true);

    found.clear();
    m.OverlapCircleAll(Vector2f(0.0f, -0.1f), 0.2f, -1, -kInf, kInf, found);
    EXPECT_EQ(Names(found), (Strings{"Front", "Back", "Edge", "Sensor"}));
    found.clear();
    m.OverlapAreaAll(Vector2f(2.5f, 0.5f), Vector2f(-2.5f, -0.5f), -1, -kInf, kInf, found);
    EXPECT_EQ(found.size(), 4u) << "corners in any order";
    found.clear();
    EXPECT_EQ(m.OverlapAreaAll(Vector2f(0, 0), Vector2f(kInf, 1), -1, -kInf, kInf, found), 0);
}

// The touch hit test asks for one collider per touch: it is the first of the
// ordered overlap (the smallest depth, the first found of equal depths), and
// the query keeps no list of the others.
TEST_F(Physics2DEngineTest, PointOverlapAnswersTheNearestColliderWithoutAList)
{
    Start(QueryScene() + Node(70, "Level", ", {61, &72}", "3, 3, 0") + Box(72, 70, "2, 2") +
          Node(80, "LevelToo", ", {61, &82}", "3, 3, 0") + Box(82, 80, "2, 2"));
    Physics2DManager& m = GetPhysics2DManager();
    const Vector2f points[] = {Vector2f(0.5f, 0.5f), Vector2f(0.0f, -0.9f), Vector2f(5.0f, 0.0f), Vector2f(3.0f, 3.0f),
        Vector2f(1.01f, 0.5f), Vector2f(kInf, 0.0f)};
    for (const Vector2f& p : points)
        for (const float bounds : {kInf, 0.5f})
        {
            std::vector<Collider2D*> all;
            m.OverlapPointAll(p, -1, -bounds, bounds, all);
            s_Allocations = 0;
            s_CountAllocations = true;
            Collider2D* first = m.OverlapPoint(p, -1, -bounds, bounds);
            s_CountAllocations = false;
            EXPECT_EQ(first, all.empty() ? nullptr : all.front()) << p.x << ", " << p.y << " within " << bounds;
            EXPECT_EQ(s_Allocations.load(), 0) << p.x << ", " << p.y;
        }
    EXPECT_EQ(m.OverlapPoint(Vector2f(0.5f, 0.5f), -1, -0.5f, 0.5f)->GetGameObject().GetName(), std::string("Back"));
}

TEST_F(Physics2DEngineTest, RaysStartInCollidersAndReportOneHitPerCollider)
{
    Start(QueryScene());
    Physics2DManager& m = GetPhysics2DManager();
    std::vector<RaycastHit2D> hits;
    // From inside the front widgets towards the far box, infinite distance.
    m.RaycastAll(Vector2f(0.5f, 0.5f), Vector2f(1, 0), kInf, -1, -kInf, kInf, hits);
    ASSERT_EQ(Names(hits), (Strings{"Front", "Back", "Sensor", "Far"}));
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-6f);
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-6f);
    EXPECT_NEAR(hits[3].fraction, 4.0f, 1e-2f) << "fractions measure the distance travelled";
    EXPECT_NEAR(hits[3].point.x, 4.5f, 1e-2f);
    hits.clear();
    m.RaycastAll(Vector2f(0.5f, 0.5f), Vector2f(1, 0), 10.0f, -1, -kInf, kInf, hits);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[3].fraction, 0.4f, 1e-3f);
    // Zero length inside two widgets: both, the nearer depth first, no normal.
    hits.clear();
    m.LinecastAll(Vector2f(0.5f, 0.5f), Vector2f(0.5f, 0.5f), -1, -kInf, 1.0f, hits);
    EXPECT_EQ(Names(hits), (Strings{"Front", "Back"}));
    EXPECT_EQ(hits[0].normal.x, 0.0f);
    GetPhysics2DSettings().SetRaycastsStartInColliders(false);
    hits.clear();
    EXPECT_EQ(m.LinecastAll(Vector2f(0.5f, 0.5f), Vector2f(0.5f, 0.5f), -1, -kInf, kInf, hits), 0);
    // From outside: each collider once, its nearest hit.
    hits.clear();
    m.RaycastAll(Vector2f(-4.0f, 0.5f), Vector2f(1, 0), kInf, -1, -kInf, kInf, hits);
    ASSERT_EQ(hits.size(), 4u) << "the three widgets share their entry point: their order is open";
    EXPECT_EQ(Names(hits).back(), "Far");
    RaycastHit2D one[2];
    EXPECT_EQ(m.Raycast(Vector2f(-4.0f, 0.5f), Vector2f(1, 0), kInf, -1, -kInf, kInf, one, 0), 0);
    EXPECT_EQ(m.Raycast(Vector2f(-4.0f, 0.5f), Vector2f(1, 0), kInf, -1, -kInf, kInf, one, 2), 2);
    EXPECT_NEAR(one[0].fraction, 3.0f, 1e-3f);
}

TEST_F(Physics2DEngineTest, RayIntersectionsCrossTheDepthPlanesInOrder)
{
    Start(Node(20, "Near", ", {61, &22}", "0, 0, 0") + Box(22, 20, "2, 2") + Node(30, "Deep", ", {61, &32}", "0, 0, 2") +
          Box(32, 30, "2, 2"));
    Physics2DManager& m = GetPhysics2DManager();
    std::vector<RaycastHit2D> hits;
    m.GetRayIntersectionAll(Vector3f(0, 0, -10), Vector3f(0, 0, 1), kInf, -1, hits);
    ASSERT_EQ(Names(hits), (Strings{"Near", "Deep"}));
    EXPECT_NEAR(hits[0].distance, 10.0f, 1e-4f);
    EXPECT_NEAR(hits[0].fraction, 10.0f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 12.0f, 1e-4f);
    hits.clear();
    m.GetRayIntersectionAll(Vector3f(0, 0, 10), Vector3f(0, 0, -1), kInf, -1, hits);
    ASSERT_EQ(Names(hits), (Strings{"Deep", "Near"}));
    EXPECT_NEAR(hits[0].distance, 8.0f, 1e-4f);
    hits.clear();
    EXPECT_EQ(m.GetRayIntersectionAll(Vector3f(0, 0, -10), Vector3f(1, 0, 0), kInf, -1, hits), 0);
    GetPhysics2DSettings().SetRaycastsStartInColliders(false);
    EXPECT_EQ(m.GetRayIntersectionAll(Vector3f(0, 0, -10), Vector3f(0, 0, 1), kInf, -1, hits), 0);
}

TEST_F(Physics2DEngineTest, CastsFindFirstTouchAndSkipWhatTheyStartIn)
{
    Start(Node(20, "Wall", ", {61, &22}", "5, 0, 0") + Box(22, 20, "1, 4") + Node(30, "Start", ", {61, &32}", "0, 0, 0") +
          Box(32, 30, "2, 2"));
    Physics2DManager& m = GetPhysics2DManager();
    std::vector<RaycastHit2D> hits;
    EXPECT_EQ(m.CircleCastAll(Vector2f(0, 0), 0.0001f, Vector2f(1, 0), kInf, -1, -kInf, kInf, hits), 0);
    m.CircleCastAll(Vector2f(0, 0), 0.5f, Vector2f(1, 0), 10.0f, -1, -kInf, kInf, hits);
    ASSERT_EQ(Names(hits), (Strings{"Wall"})) << "the box the circle starts in is not reported";
    EXPECT_NEAR(hits[0].centroid.x, 4.0f, 0.02f);
    EXPECT_NEAR(hits[0].point.x, 4.5f, 0.02f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hits[0].fraction, 0.4f, 0.003f);
    // A box of size (2, 1) turned 90 degrees is 1 wide: it touches at x 4.
    hits.clear();
    m.BoxCastAll(Vector2f(0, 0), Vector2f(2, 1), 90.0f, Vector2f(1, 0), 10.0f, -1, -kInf, kInf, hits);
    ASSERT_EQ(Names(hits), (Strings{"Wall"}));
    EXPECT_NEAR(hits[0].centroid.x, 4.0f, 0.02f);
}

// A dynamic box falls onto a static edge: its pair record enters, stays and
// ends when the box is moved away; the write-back keeps the tilt about x and
// the world z.
TEST_F(Physics2DEngineTest, FallingBoxTouchesTheGroundAndKeepsItsTilt)
{
    Start(Node(20, "Box", ", {50, &22}, {61, &23}", "0, 0.6, 3", "1, 1, 1", 0, "", 0, "0.25881905, 0, 0, 0.9659258") +
          Body(22, 20) + Box(23, 20) + Node(30, "Ground", ", {68, &32}") +
          Attach(32, "EdgeCollider2D", 30, "  m_Points = [{-5, 0}, {5, 0}]\n"));
    Collider2D* box = Find<BoxCollider2D>("Box");
    Collider2D* ground = Find<EdgeCollider2D>("Ground");
    Transform* t = Find<Transform>("Box");
    Step(30);
    const Contact2DRecord* record = GetCollisionListener2D().FindRecord(*box, *ground);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->state, Contact2DRecord::kStaying);
    EXPECT_TRUE(record->reported);
    EXPECT_EQ(record->trigger, 0);
    EXPECT_GT(record->pointCount, 0);
    // Tilted by 30 degrees about x, the box is cos 30 high in the plane.
    EXPECT_NEAR(t->GetPosition().y, 0.866f / 2.0f + 0.015f, 0.01f);
    EXPECT_FLOAT_EQ(t->GetPosition().z, 3.0f);
    const Quaternionf q = t->GetRotation();
    EXPECT_NEAR(q.x, 0.25881905f, 1e-4f) << "the tilt about x stays";
    // Moved away by script: the body follows, the pair ends.
    t->SetPosition(Vector3f(0.0f, 5.0f, 3.0f));
    EXPECT_NEAR(Find<Rigidbody2D>("Box")->GetBody()->GetPosition().y, 5.0f, 1e-4f);
    Step();
    EXPECT_EQ(GetCollisionListener2D().FindRecord(*box, *ground), nullptr);
}

// Pairs the library never makes (a kinematic body and a static trigger) come
// from the listener's own overlap pass; two kinematic solids never pair.
TEST_F(Physics2DEngineTest, KinematicBodiesMeetTriggersThroughTheOverlapPass)
{
    Start(Node(20, "Mover", ", {50, &22}, {61, &23}") + Body(22, 20, "  m_IsKinematic = true\n") + Box(23, 20) +
          Node(30, "Zone", ", {61, &32}", "3, 0, 0") + Box(32, 30, "2, 2", true) +
          Node(40, "Other", ", {50, &42}, {61, &43}", "-3, 0, 0") + Body(42, 40, "  m_IsKinematic = true\n") + Box(43, 40));
    Collider2D* mover = Find<BoxCollider2D>("Mover");
    Collider2D* zone = Find<BoxCollider2D>("Zone");
    Collider2D* other = Find<BoxCollider2D>("Other");
    Step();
    EXPECT_EQ(GetCollisionListener2D().FindRecord(*mover, *zone), nullptr);
    Find<Rigidbody2D>("Mover")->MovePosition(Vector2f(2.5f, 0.0f));
    Step();
    const Contact2DRecord* record = GetCollisionListener2D().FindRecord(*mover, *zone);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->trigger, 1);
    EXPECT_EQ(record->state, Contact2DRecord::kStaying);
    Find<Rigidbody2D>("Mover")->MovePosition(Vector2f(-2.5f, 0.0f));
    Step();
    EXPECT_EQ(GetCollisionListener2D().FindRecord(*mover, *zone), nullptr);
    Step();
    EXPECT_EQ(GetCollisionListener2D().FindRecord(*mover, *other), nullptr);
}

// Kinematic moves last one step and hold back velocity, gravity and drag;
// rotations go the short way; a pose that stops being finite is reset.
TEST_F(Physics2DEngineTest, MovesLastOneStepAndBadPosesAreReset)
{
    Start(Node(20, "Body", ", {50, &22}, {61, &23}") + Body(22, 20, "  m_LinearDrag = 0.5\n  m_Mass = 2\n") + Box(23, 20));
    Rigidbody2D* body = Find<Rigidbody2D>("Body");
    b2Body* b = body->GetBody();
    ASSERT_NE(b, nullptr);
    body->SetVelocity(Vector2f(0.0f, 3.0f));
    body->MovePosition(Vector2f(1.0f, 0.0f));
    EXPECT_NEAR(b->GetLinearVelocity().x, 50.0f, 1e-3f);
    EXPECT_EQ(b->GetGravityScale(), 0.0f);
    EXPECT_EQ(b->GetLinearDamping(), 0.0f);
    body->SetVelocity(Vector2f(0.0f, 7.0f));
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 7.0f) << "the saved velocity while the move is pending";
    Step();
    EXPECT_NEAR(b->GetPosition().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b->GetLinearVelocity().y, 7.0f);
    EXPECT_EQ(b->GetGravityScale(), 1.0f);
    EXPECT_FLOAT_EQ(b->GetLinearDamping(), 0.5f);

    body->SetRotation(170.0f);
    body->MoveRotation(-170.0f * 0.017453292f);
    EXPECT_NEAR(b->GetAngularVelocity(), 20.0f * 0.017453292f / 0.02f, 1e-2f) << "plus 20 degrees";
    body->SetAngularVelocity(90.0f);
    EXPECT_NEAR(body->GetAngularVelocity(), 90.0f, 1e-4f);
    body->SetRotation(2000000.0f);
    EXPECT_NEAR(body->GetRotation(), 1000000.0f, 1.0f);

    body->SetIsKinematic(true);
    EXPECT_EQ(b->GetLinearVelocity().Length(), 0.0f);
    body->SetIsKinematic(false);

    // A pose the library was left with that is not finite reaches no transform.
    b->SetTransform(b2Vec2(std::numeric_limits<float>::quiet_NaN(), 0.0f), 0.0f);
    Step();
    const Vector3f p = Find<Transform>("Body")->GetPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(b->GetPosition().x, 0.0f, 0.1f);
}

TEST_F(Physics2DEngineTest, IgnoredPairsAreSymmetricAndForgottenWithTheirCollider)
{
    Start(Node(20, "A", ", {61, &22}") + Box(22, 20) + Node(30, "B", ", {61, &32}") + Box(32, 30));
    Physics2DManager& m = GetPhysics2DManager();
    Collider2D* a = Find<BoxCollider2D>("A");
    Collider2D* b = Find<BoxCollider2D>("B");
    m.IgnoreCollision(a, b, true);
    m.IgnoreCollision(b, a, true);
    EXPECT_TRUE(m.GetIgnoreCollision(b, a));
    EXPECT_TRUE(m.GetIgnoreCollision(a, b));
    EXPECT_FALSE(m.GetIgnoreCollision(a, a));
    EXPECT_FALSE(m.GetIgnoreCollision(a, nullptr));
    m.RemoveIgnoredPairs(*b);
    EXPECT_FALSE(m.GetIgnoreCollision(a, b));
}
