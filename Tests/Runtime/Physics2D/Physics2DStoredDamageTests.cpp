// Damaged stored 2D colliders and bodies: whatever the file holds, what the
// loaded level hands to Box2D is finite and in range, the step and the
// queries run over it, and the process carries on.
#include "Tests/Runtime/Physics2D/Physics2DTestSupport.h"

#include "Runtime/Physics2D/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

using namespace Physics2DTestSupport;

namespace
{
    constexpr float kFar = 1.0e6f;

    bool Sound(float v, float limit = kFar) { return std::isfinite(v) && std::fabs(v) <= limit; }
    bool Sound(const b2Vec2& v, float limit = kFar) { return Sound(v.x, limit) && Sound(v.y, limit); }

    // Every body and fixture in the world: finite poses and mass data, and
    // shapes whose points and radii lie within reach.
    std::string WorldFaults(b2World& world)
    {
        std::string faults;
        auto fault = [&faults](const std::string& what) { faults += what + "; "; };
        for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext())
        {
            if (!Sound(body->GetPosition()) || !std::isfinite(body->GetAngle()))
                fault("body pose");
            if (!std::isfinite(body->GetMass()) || !std::isfinite(body->GetInertia()) || body->GetInertia() < 0)
                fault("body mass");
            if (!Sound(body->GetLinearVelocity(), 1.0e9f) || !std::isfinite(body->GetAngularVelocity()))
                fault("body velocity");
            for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
            {
                const b2Shape* shape = fixture->GetShape();
                if (!Sound(shape->m_radius))
                    fault("radius");
                if (shape->GetType() == b2Shape::e_circle && !Sound(static_cast<const b2CircleShape*>(shape)->m_p))
                    fault("circle centre");
                if (shape->GetType() == b2Shape::e_edge)
                {
                    const b2EdgeShape* edge = static_cast<const b2EdgeShape*>(shape);
                    if (!Sound(edge->m_vertex1) || !Sound(edge->m_vertex2))
                        fault("edge point");
                }
                if (shape->GetType() == b2Shape::e_polygon)
                {
                    const b2PolygonShape* polygon = static_cast<const b2PolygonShape*>(shape);
                    if (polygon->m_count < 3 || polygon->m_count > b2_maxPolygonVertices)
                        fault("polygon count");
                    for (int i = 0; i < polygon->m_count; ++i)
                        if (!Sound(polygon->m_vertices[i]) || !Sound(polygon->m_normals[i], 1.01f))
                            fault("polygon point");
                }
                for (int32 i = 0; i < shape->GetChildCount(); ++i)
                {
                    b2AABB box;
                    shape->ComputeAABB(&box, body->GetTransform(), i);
                    if (!Sound(box.lowerBound, 1.0e7f) || !Sound(box.upperBound, 1.0e7f))
                        fault("fixture bounds");
                }
            }
        }
        return faults;
    }

    std::string DamagedLevel()
    {
        const std::string sliver = "[{296.720856, 0.0981127173}, {296.15097, 0.442649245}, {296.435913, 0.270380855}]";
        std::string many;
        for (int i = 0; i < 300; ++i)
        {
            const float a = 6.2831853f * float(i) / 300.0f;
            many += (i > 0 ? ", {" : "{") + std::to_string(std::cos(a)) + ", " + std::to_string(std::sin(a)) + "}";
        }
        return
            // Boxes: sizes and centres not numbers or endless, on bodies and not.
            Node(20, "BoxNaN", ", {61, &22}") + Box(22, 20, "nan, 1") +
            Node(24, "BoxInf", ", {61, &26}, {50, &27}") + Box(26, 24, "inf, -inf", false, "nan, 0") + Body(27, 24) +
            // Circles: a huge radius, a radius not a number, an endless centre.
            Node(30, "CircleHuge", ", {58, &32}, {50, &33}", "2, 0, 0") +
            Attach(32, "CircleCollider2D", 30, "  m_Radius = 1e30\n  m_Center = {0, 0}\n") + Body(33, 30) +
            Node(34, "CircleNaN", ", {58, &36}", "4, 0, 0") +
            Attach(36, "CircleCollider2D", 34, "  m_Radius = nan\n  m_Center = {inf, 0}\n") +
            // Edges with points not numbers and far away.
            Node(40, "EdgeBad", ", {68, &42}", "0, -3, 0") +
            Attach(42, "EdgeCollider2D", 40, "  m_Points = [{nan, 0}, {1, 0}, {1e30, 0}, {2, 0}, {3, inf}]\n") +
            // Polygons: a far sliver, a path with a bad point, a path longer
            // than the stack buffers.
            Node(50, "Sliver", ", {60, &52}") +
            Attach(52, "PolygonCollider2D", 50, "  m_Poly = {m_Paths = [" + sliver + "]}\n") +
            Node(54, "PolyNaN", ", {60, &56}, {50, &57}", "6, 0, 0") +
            Attach(56, "PolygonCollider2D", 54, "  m_Poly = {m_Paths = [[{0, 0}, {1, 0}, {nan, 1}, {0, 1}]]}\n") +
            Body(57, 54) +
            Node(60, "PolyMany", ", {60, &62}", "-6, 0, 0") +
            Attach(62, "PolygonCollider2D", 60, "  m_Poly = {m_Paths = [[" + many + "]]}\n") +
            // Bodies whose stored mass, drag and pose are not numbers.
            Node(70, "BodyNaN", ", {61, &72}, {50, &73}", "nan, 0, 0", "1, 1, 1", 0, "", 0, "nan, 0, 0, 1") +
            Box(72, 70) +
            Body(73, 70, "  m_Mass = nan\n  m_LinearDrag = nan\n  m_GravityScale = inf\n") +
            Node(74, "ScaleNaN", ", {61, &76}, {50, &77}", "-3, 0, 0", "nan, inf, 1") + Box(76, 74) + Body(77, 74) +
            // Small boxes far from their bodies' origins: their inertia about
            // the body is lost to rounding.
            Node(80, "FarBox", ", {61, &82}, {50, &83}") + Box(82, 80, "0.1, 0.1", false, "250000, 0") +
            Body(83, 80) +
            Node(84, "FartherBox", ", {61, &86}, {50, &87}") + Box(86, 84, "1, 1", false, "0, 700000") +
            Body(87, 84);
    }
}

TEST_F(Physics2DEngineTest, DamagedStoredShapesAndBodiesNeverReachTheLibrary)
{
    Start(DamagedLevel());
    b2World* world = GetPhysics2DWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(WorldFaults(*world), "");
    // Repaired sizes and radii keep their shape; paths and frames that
    // cannot be made sound give the invalid-shape state and no fixture.
    struct Row
    {
        const char* name;
        int shapes;
        int error;
    };
    for (const Row& row : {Row{"BoxNaN", 1, 0}, Row{"BoxInf", 1, 0}, Row{"CircleHuge", 1, 0}, Row{"CircleNaN", 1, 0},
             Row{"BodyNaN", 1, 0}, Row{"FarBox", 1, 0}, Row{"FartherBox", 1, 0}, Row{"EdgeBad", 0, 1}, Row{"Sliver", 0, 1}, Row{"PolyNaN", 0, 1},
             Row{"ScaleNaN", 0, 1}})
    {
        Collider2D* collider = Find<Collider2D>(row.name);
        ASSERT_NE(collider, nullptr) << row.name;
        EXPECT_EQ(collider->GetShapeCount(), row.shapes) << row.name;
        EXPECT_EQ(collider->GetErrorState(), row.error) << row.name;
    }
    // The far boxes collide but carry no mass, and say so.
    EXPECT_NE(console.Text().find("A 2D collider is too far from its body for its size to carry mass"),
        std::string::npos);
    Step(60);
    EXPECT_EQ(WorldFaults(*world), "");
    PolygonCollider2D* many = Find<PolygonCollider2D>("PolyMany");
    EXPECT_GT(many->GetShapeCount(), 0);
    EXPECT_TRUE(many->OverlapPoint(Vector2f(-6.0f, 0.0f)));
    // The queries walk the same fixtures.
    Physics2DManager& manager = GetPhysics2DManager();
    std::vector<Collider2D*> found;
    for (const Vector2f& p : {Vector2f(0, 0), Vector2f(2, 0), Vector2f(296.4f, 0.27f)})
        manager.OverlapPointAll(p, -1, -kFar, kFar, found);
    std::vector<RaycastHit2D> hits;
    manager.RaycastAll(Vector2f(-20, 0.25f), Vector2f(1, 0), 400.0f, -1, -kFar, kFar, hits);
    manager.CircleCastAll(Vector2f(-20, -2.5f), 0.5f, Vector2f(1, 0), 400.0f, -1, -kFar, kFar, hits);
    EXPECT_FALSE(hits.empty());
    EXPECT_EQ(WorldFaults(*world), "");
}
