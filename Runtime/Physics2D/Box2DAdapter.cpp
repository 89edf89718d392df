/*
 * Guards the 2D library's calls so that bad input ends in a refusal or a repaired value.
 * Structural changes first ask WorldBusy, which joins the world's own lock with a callback count
 * shared by all worlds; setting a velocity skips that test. Definitions are repaired in place and
 * carry their owner as user data, which ColliderOf and RigidbodyOf read back. Polygons must pass
 * two tests, one with a coarse weld and one that follows the library's setter, before a shape is
 * touched.
 */
#include "Runtime/Physics2D/Box2DAdapter.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Box2DAdapterDetail
{
    // A count rather than a flag, so that leaving an inner CallbackScope does not open the world
    // while an outer one still runs. A callback from one world also blocks changes to the others.
    int g_CallbackDepth = 0;

    bool Finite(float v) { return std::isfinite(v); }
    bool IsFiniteVec(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    // A missing world counts as busy, so callers need no null test of their own. IsLocked covers
    // the library's step; the depth covers an open CallbackScope even when this world is not
    // locked.
    bool WorldBusy(const b2World* world) { return world == nullptr || world->IsLocked() || g_CallbackDepth > 0; }

    // The library's polygon setter, as a test: its weld (half the linear
    // slop), its gift-wrapped hull, its edge lengths and its area about the
    // first hull point.
    bool LibraryTakesPolygon(const b2Vec2* points, int count)
    {
        if (count < 3 || count > b2_maxPolygonVertices)
            return false;
        b2Vec2 ps[b2_maxPolygonVertices];
        int n = 0;
        const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
        for (int i = 0; i < count; ++i)
        {
            if (!IsFiniteVec(points[i]))
                return false;
            bool unique = true;
            for (int j = 0; j < n; ++j)
                if (b2DistanceSquared(points[i], ps[j]) < weld)
                {
                    unique = false;
                    break;
                }
            if (unique)
                ps[n++] = points[i];
        }
        if (n < 3)
            return false;
        // The rightmost point, lowest on a tie, is certain to be a hull corner, so the wrap can
        // start there and must come back to it.
        int i0 = 0;
        float x0 = ps[0].x;
        for (int i = 1; i < n; ++i)
        {
            const float x = ps[i].x;
            if (x > x0 || (x == x0 && ps[i].y < ps[i0].y))
            {
                i0 = i;
                x0 = x;
            }
        }
        int hull[b2_maxPolygonVertices];
        int m = 0;
        int ih = i0;
        for (;;)
        {
            // Rounding can keep the wrap from meeting its start again; this stops it before hull
            // is written past its end.
            if (m >= b2_maxPolygonVertices)
                return false;
            hull[m] = ih;
            int ie = 0;
            for (int j = 1; j < n; ++j)
            {
                if (ie == ih)
                {
                    ie = j;
                    continue;
                }
                const b2Vec2 r = ps[ie] - ps[hull[m]];
                const b2Vec2 v = ps[j] - ps[hull[m]];
                const float c = b2Cross(r, v);
                // A negative cross product puts the point to the right of the line to the
                // candidate, so it lies further out. On a straight line the farther point wins,
                // which drops points in the middle of an edge.
                if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared()))
                    ie = j;
            }
            ++m;
            ih = ie;
            if (ie == i0)
                break;
        }
        if (m < 3)
            return false;
        b2Vec2 vs[b2_maxPolygonVertices];
        for (int i = 0; i < m; ++i)
            vs[i] = ps[hull[i]];
        for (int i = 0; i < m; ++i)
        {
            const b2Vec2 edge = vs[i + 1 < m ? i + 1 : 0] - vs[i];
            if (!(edge.LengthSquared() > b2_epsilon * b2_epsilon))
                return false;
        }
        // Measuring from the first corner keeps the products small for a polygon far from the
        // origin. IsValidConvexPolygon2D sums about the origin instead, so the two can disagree
        // and both must pass.
        const b2Vec2 s = vs[0];
        float area = 0.0f;
        for (int i = 0; i < m; ++i)
        {
            const b2Vec2 e1 = vs[i] - s;
            const b2Vec2 e2 = (i + 1 < m ? vs[i + 1] : vs[0]) - s;
            area += 0.5f * b2Cross(e1, e2);
        }
        return area > b2_epsilon && std::isfinite(area);
    }

    b2Vec2 FiniteOr(const b2Vec2& v, const b2Vec2& fallback) { return IsFiniteVec(v) ? v : fallback; }
}

namespace Box2DAdapter
{
    using namespace Box2DAdapterDetail;

    // One set for the whole program, handed out by reference. Fixtures and shapes copy their
    // values when they are made, so a later change leaves existing ones as they are.
    TuningValues& GetTuning()
    {
        static TuningValues values;
        return values;
    }

    bool IsFinite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    Collider2D* ColliderOf(const b2Fixture* fixture)
    {
        return fixture != nullptr ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
    }

    Rigidbody2D* RigidbodyOf(const b2Body* body)
    {
        return body != nullptr ? reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
    }

    // Repairs the caller's definition in place, so it may differ after the call. Bad numbers do
    // not make it fail; a busy world does.
    b2Body* CreateBody(b2World& world, b2BodyDef& def, Rigidbody2D* owner)
    {
        if (WorldBusy(&world))
            return nullptr;
        def.position = FiniteOr(def.position, b2Vec2(0.0f, 0.0f));
        if (!Finite(def.angle))
            def.angle = 0.0f;
        def.linearVelocity = FiniteOr(def.linearVelocity, b2Vec2(0.0f, 0.0f));
        if (!Finite(def.angularVelocity))
            def.angularVelocity = 0.0f;
        if (!Finite(def.linearDamping) || def.linearDamping < 0.0f)
            def.linearDamping = 0.0f;
        if (!Finite(def.angularDamping) || def.angularDamping < 0.0f)
            def.angularDamping = 0.0f;
        if (!Finite(def.gravityScale))
            def.gravityScale = 1.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
        return world.CreateBody(&def);
    }

    void DestroyBody(b2World& world, b2Body* body)
    {
        // A busy world makes this a silent no-op and the body stays alive, so a caller must not
        // assume that it is gone. The count test mirrors the library's own assertion.
        if (body == nullptr || WorldBusy(&world) || world.GetBodyCount() <= 0)
            return;
        world.DestroyBody(body);
    }

    b2Joint* CreateJoint(b2World& world, b2JointDef& def)
    {
        if (WorldBusy(&world) || def.bodyA == nullptr || def.bodyB == nullptr || def.bodyA == def.bodyB)
            return nullptr;
        return world.CreateJoint(&def);
    }

    void DestroyJoint(b2World& world, b2Joint* joint)
    {
        if (joint == nullptr || WorldBusy(&world) || world.GetJointCount() <= 0)
            return;
        world.DestroyJoint(joint);
    }

    bool SetTransform(b2Body* body, const b2Vec2& position, float angle)
    {
        if (body == nullptr || WorldBusy(body->GetWorld()) || !IsFinite(position) || !Finite(angle))
            return false;
        body->SetTransform(position, angle);
        return true;
    }

    // There is no busy test, so the call goes through even during a callback. The library ignores
    // the value for a static body, yet the result is still true.
    bool SetLinearVelocity(b2Body* body, const b2Vec2& velocity)
    {
        if (body == nullptr || !IsFinite(velocity))
            return false;
        body->SetLinearVelocity(velocity);
        return true;
    }

    bool SetAngularVelocity(b2Body* body, float velocity)
    {
        if (body == nullptr || !Finite(velocity))
            return false;
        body->SetAngularVelocity(velocity);
        return true;
    }

    void SetActive(b2Body* body, bool active)
    {
        // Enabling or disabling creates or destroys the body's broad-phase proxies, which the
        // library forbids while locked. Nothing is returned, so read IsActive to learn whether the
        // change took place.
        if (body != nullptr && !WorldBusy(body->GetWorld()))
            body->SetEnabled(active);
    }

    bool SetType(b2Body* body, b2BodyType type)
    {
        if (body == nullptr || WorldBusy(body->GetWorld()))
            return false;
        // A change of type, like one of fixed rotation, makes the library recompute the mass from
        // the fixtures, so mass given through SetMassData has to be given again afterwards.
        body->SetType(type);
        return true;
    }

    bool SetFixedRotation(b2Body* body, bool fixed)
    {
        if (body == nullptr || WorldBusy(body->GetWorld()))
            return false;
        body->SetFixedRotation(fixed);
        return true;
    }

    void SetMassData(b2Body* body, float mass, const b2Vec2& center, float inertiaAboutCenter)
    {
        if (body == nullptr || WorldBusy(body->GetWorld()) || body->GetType() != b2_dynamicBody)
            return;
        b2MassData data;
        data.mass = Finite(mass) && mass > 0.0f ? mass : 1.0f;
        data.center = FiniteOr(center, b2Vec2(0.0f, 0.0f));
        data.I = 0.0f;
        if (Finite(inertiaAboutCenter) && inertiaAboutCenter > 0.0f && !body->IsFixedRotation())
        {
            // The library takes the inertia about the body origin and moves it
            // back to the centre in float; it must stay positive there.
            const float shift = data.mass * b2Dot(data.center, data.center);
            // With mass 2, centre (3, 0) and inertia 0.5 the shift is 18, the sum 18.5 and the way
            // back 0.5, so 18.5 is passed. With the centre at (3000, 0) the shift is 18000000,
            // where floats are 2 apart: the 0.5 is lost, back is 0 and the inertia stays none.
            const float aboutOrigin = inertiaAboutCenter + shift;
            const float back = aboutOrigin - shift;
            if (Finite(aboutOrigin) && back > 0.0f)
                data.I = aboutOrigin;
        }
        body->SetMassData(&data);
    }

    b2Fixture* CreateFixture(b2Body* body, b2FixtureDef& def, Collider2D* owner)
    {
        if (body == nullptr || def.shape == nullptr || WorldBusy(body->GetWorld()))
            return nullptr;
        if (!Finite(def.friction) || def.friction < 0.0f)
            def.friction = 0.0f;
        if (!Finite(def.restitution) || def.restitution < 0.0f)
            def.restitution = 0.0f;
        if (!Finite(def.density) || def.density < 0.0f)
            def.density = 0.0f;
        def.restitutionThreshold = GetTuning().velocityThreshold;
        def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
        // The library sums each fixture's inertia about the body's origin and
        // takes the body's mass times its centre's squared distance back off:
        // for a shape far from the origin for its size, float rounding leaves
        // no inertia (or less than none), which the library refuses by
        // stopping the program. Such a shape weighs nothing instead.
        if (body->GetType() == b2_dynamicBody && !body->IsFixedRotation() && def.density > 0.0f)
        {
            // A 1 by 1 box of density 1 has an inertia of about 0.167 about its own centre. At 100
            // units from the body's origin the bound below is about 0.019 and it keeps its weight;
            // at 400 it is about 0.31 and the density becomes 0.
            b2MassData mass;
            def.shape->ComputeMass(&mass, def.density);
            const float aboutOrigin = mass.I;
            const float aboutCentre = mass.I - mass.mass * b2Dot(mass.center, mass.center);
            if (!Finite(aboutOrigin) || !Finite(aboutCentre) ||
                !(aboutCentre > 16.0f * FLT_EPSILON * std::fabs(aboutOrigin)))
            {
                ErrorString("A 2D collider is too far from its body for its size to carry mass; it collides without weight");
                def.density = 0.0f;
            }
        }
        return body->CreateFixture(&def);
    }

    void DestroyFixture(b2Body* body, b2Fixture* fixture)
    {
        // The library asserts that the fixture belongs to this body. A refusal is silent and
        // leaves the fixture in place.
        if (body == nullptr || fixture == nullptr || fixture->GetBody() != body || WorldBusy(body->GetWorld()))
            return;
        body->DestroyFixture(fixture);
    }

    bool SetPolygon(b2PolygonShape& shape, const b2Vec2* points, int count)
    {
        Vector2f converted[b2_maxPolygonVertices];
        if (count < 3 || count > b2_maxPolygonVertices)
            return false;
        for (int i = 0; i < count; ++i)
            converted[i] = FromB2(points[i]);
        // Both tests only judge: their welded points are thrown away and the library gets the
        // original ones. On failure the shape is untouched.
        if (!IsValidConvexPolygon2D(converted, count) || !LibraryTakesPolygon(points, count))
            return false;
        shape.Set(points, count);
        shape.m_radius = GetTuning().polygonRadius;
        return true;
    }

    bool SetPolygon(b2PolygonShape& shape, const Vector2f* points, int count)
    {
        if (count < 3 || count > b2_maxPolygonVertices)
            return false;
        b2Vec2 converted[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i)
            converted[i] = ToB2(points[i]);
        return SetPolygon(shape, converted, count);
    }

    bool MakeEdges(const b2Vec2* points, int count, std::vector<b2EdgeShape>& edges)
    {
        // Cleared before the tests, so a refusal leaves an empty list and not an earlier chain.
        edges.clear();
        if (count < 2)
            return false;
        for (int i = 0; i < count; ++i)
            if (!IsFinite(points[i]))
                return false;
        for (int i = 1; i < count; ++i)
            if (!(b2DistanceSquared(points[i - 1], points[i]) > b2_linearSlop * b2_linearSlop))
                return false;
        edges.resize(size_t(count - 1));
        for (int i = 1; i < count; ++i)
        {
            edges[size_t(i - 1)].SetTwoSided(points[i - 1], points[i]);
            edges[size_t(i - 1)].m_radius = GetTuning().polygonRadius;
        }
        return true;
    }

    void Step(b2World& world, float timeStep, int velocityIterations, int positionIterations)
    {
        if (WorldBusy(&world) || !Finite(timeStep) || timeStep < 0.0f)
            return;
        // The solver gets at least one pass of each kind, even when asked for 0. A time step of 0
        // is passed on.
        world.Step(timeStep, std::max(1, velocityIterations), std::max(1, positionIterations));
    }

    bool InCallback() { return g_CallbackDepth > 0; }
    CallbackScope::CallbackScope() { ++g_CallbackDepth; }
    CallbackScope::~CallbackScope() { --g_CallbackDepth; }
}

// The hull is judged, not the order of the input: points may come in any order, and one lying
// inside the others is ignored. For a unit square given counter-clockwise from (-0.5, -0.5), the
// wrap starts at (0.5, -0.5), takes indices 1, 2, 3, 0 and finds an area of 1.
bool IsValidConvexPolygon2D(const Vector2f* points, int count)
{
    if (points == nullptr || count < 3 || count > 8)
        return false;
    Vector2f kept[8];
    int n = 0;
    for (int i = 0; i < count; ++i)
    {
        const Vector2f& p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
        bool keep = true;
        for (int j = 0; j < n; ++j)
        {
            const float dx = p.x - kept[j].x, dy = p.y - kept[j].y;
            // 0.0025 is 0.05 squared. The first of a close group is kept, so two points 0.04 apart
            // (0.0016) become one.
            if (!(dx * dx + dy * dy >= 0.0025f))
            {
                keep = false;
                break;
            }
        }
        if (keep)
            kept[n++] = p;
    }
    if (n < 3)
        return false;
    int start = 0;
    for (int i = 1; i < n; ++i)
        if (kept[i].x > kept[start].x || (kept[i].x == kept[start].x && kept[i].y < kept[start].y))
            start = i;
    int hull[9];
    int m = 0;
    int current = start;
    for (;;)
    {
        if (m >= 8)
            return false;
        hull[m++] = current;
        int candidate = 0;
        for (int j = 0; j < n; ++j)
        {
            if (candidate == current)
            {
                candidate = j;
                continue;
            }
            const float rx = kept[candidate].x - kept[current].x, ry = kept[candidate].y - kept[current].y;
            const float vx = kept[j].x - kept[current].x, vy = kept[j].y - kept[current].y;
            const float c = rx * vy - ry * vx;
            // Turning this way lists the corners counter-clockwise, which makes the area sum below
            // positive.
            if (c < 0.0f || (c == 0.0f && vx * vx + vy * vy > rx * rx + ry * ry))
                candidate = j;
        }
        current = candidate;
        if (current == start)
            break;
    }
    if (m < 3)
        return false;
    float area = 0.0f;
    for (int i = 0; i < m; ++i)
    {
        const Vector2f& a = kept[hull[i]];
        const Vector2f& b = kept[hull[i + 1 < m ? i + 1 : 0]];
        const float ex = b.x - a.x, ey = b.y - a.y;
        if (!(ex * ex + ey * ey > 1.4210855e-14f))
            return false;
        area += 0.5f * (a.x * b.y - a.y * b.x);
    }
    // The finite test is needed because an infinite area also passes the greater-than.
    return area > 1.1920929e-07f && std::isfinite(area);
}
