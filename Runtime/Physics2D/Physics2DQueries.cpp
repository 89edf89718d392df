// The 2D queries of the manager: line and ray casts, circle and box casts,
// 3D rays through the depth planes, and point, circle and area overlaps. Each
// is one library query with a callback that filters fixtures (sensors unless
// queries hit triggers, layer mask, depth bounds on the collider's world z),
// keeps one result per collider and orders the results. Queries only read
// the world; non-finite input finds nothing and never reaches the library.
#include "Runtime/Physics2D/Physics2DManager.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Physics2DSettings.h"

#include <algorithm>
#include <cmath>

namespace Physics2DQueriesDetail
{
    constexpr float kLowest = -3.4028235e38f;
    constexpr float kHighest = 3.4028235e38f;
    // The ray length used for an infinite distance, since an end point must be finite to be cast
    // to. Colliders further than this along such a ray are not found.
    constexpr float kInfiniteLength = 100000.0f;

    // Decides which fixtures a query may see. The query classes below keep a reference to it, so
    // the filter must outlive the query object; a temporary handed to their constructors would be
    // gone before the world is asked.
    struct Filter
    {
        int mask;
        float minDepth;
        float maxDepth;
        bool hitTriggers;

        Filter(int layerMask, float minimum, float maximum) : mask(layerMask)
        {
            if (std::isinf(minimum) && minimum < 0.0f)
                minimum = kLowest;
            if (std::isinf(maximum) && maximum > 0.0f)
                maximum = kHighest;
            // Bounds may come in either order: 10 and -10 become -10 to 10. GetRayIntersectionAll
            // relies on this for rays that run towards smaller z.
            if (!(minimum < maximum))
                std::swap(minimum, maximum);
            minDepth = minimum;
            maxDepth = maximum;
            Physics2DSettings* settings = GetPhysics2DSettingsPtr();
            // Read once per filter, so one query treats all its fixtures alike. Without settings,
            // triggers are hit.
            hitTriggers = settings == nullptr || settings->GetRaycastsHitTriggers();
        }

        // Returns the collider behind the fixture, or null when the query must pass over it. A
        // collider that gets through has a game object, which DepthOf later depends on.
        Collider2D* Accept(b2Fixture* fixture) const
        {
            if (fixture->IsSensor() && !hitTriggers)
                return nullptr;
            Collider2D* collider = Box2DAdapter::ColliderOf(fixture);
            if (collider == nullptr)
                return nullptr;
            GameObject* gameObject = collider->GetGameObjectPtr();
            if (gameObject == nullptr)
                return nullptr;
            const uint32_t layer = gameObject->GetLayer();
            // The layer is checked before the shift because shifting a 32-bit value by 32 or more
            // is undefined. Layer 3 is tested with bit 8 of the mask.
            if (layer >= 32 || (uint32_t(mask) & (1u << layer)) == 0)
                return nullptr;
            const float z = gameObject->GetTransformComponent()->GetPosition().z;
            // Both bounds are inclusive: a collider exactly at minDepth or maxDepth is kept.
            if (z < minDepth || z > maxDepth)
                return nullptr;
            return collider;
        }
    };

    // Call it only for colliders that Filter::Accept has passed, as it takes the game object
    // without a null check. The cast drops const merely to reach the accessor; the collider is not
    // changed.
    float DepthOf(const Collider2D* collider)
    {
        return const_cast<Collider2D*>(collider)->GetGameObject().GetTransformComponent()->GetPosition().z;
    }

    // Sorts only the entries from index from on, so results the caller already had in the list
    // keep their places. Being stable, it leaves colliders of equal z in the order the world
    // reported them.
    void SortByDepth(std::vector<Collider2D*>& colliders, size_t from)
    {
        std::stable_sort(colliders.begin() + long(from), colliders.end(),
            [](const Collider2D* a, const Collider2D* b) { return DepthOf(a) < DepthOf(b); });
    }

    bool Finite(const Vector2f& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    // Gives the zero vector when the length is zero, NaN or overflows, instead of dividing by it.
    // RayEnd then yields the origin itself, and the ray shrinks to a point.
    Vector2f Unit(const Vector2f& v)
    {
        const float length = std::sqrt(v.x * v.x + v.y * v.y);
        return length > 0.0f && std::isfinite(length) ? Vector2f(v.x / length, v.y / length) : Vector2f(0.0f, 0.0f);
    }

    // Looks only at hits of the current query, those from index from on; the same collider in
    // older results does not count. The pointer is good only until the next push_back, which may
    // move the array.
    RaycastHit2D* FindHit(std::vector<RaycastHit2D>& hits, size_t from, const Collider2D* collider)
    {
        for (size_t i = from; i < hits.size(); ++i)
            if (hits[i].collider == collider)
                return &hits[i];
        return nullptr;
    }

    // Gathers ray hits, keeping for each collider the one with the smallest fraction. Box2D
    // reports fixtures in no useful order, so LinecastCore sorts afterwards.
    class Raycast2DQuery : public b2RayCastCallback
    {
    public:
        Raycast2DQuery(const Filter& filter, const Vector2f& start, std::vector<RaycastHit2D>& hits, size_t from)
            : m_Filter(filter), m_Start(start), m_Hits(hits), m_From(from)
        {
        }
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override
        {
            Collider2D* collider = m_Filter.Accept(fixture);
            // For Box2D, -1 means ignore this fixture and go on with the ray unclipped.
            if (collider == nullptr)
                return -1.0f;
            const Vector2f p(point.x, point.y);
            const float dx = p.x - m_Start.x, dy = p.y - m_Start.y;
            const float distance = fraction > 0.0f ? std::sqrt(dx * dx + dy * dy) : 0.0f;
            const RaycastHit2D hit{p, p, Vector2f(normal.x, normal.y), distance, fraction, collider};
            if (RaycastHit2D* existing = FindHit(m_Hits, m_From, collider))
            {
                // The comparison is strict, so a collider LinecastCore has already entered at
                // fraction 0, because the ray starts inside it, keeps that entry even if the ray
                // crosses another of its fixtures.
                if (fraction < existing->fraction)
                    *existing = hit;
            }
            else
                m_Hits.push_back(hit);
            // Returning 1 leaves the ray at full length, so that hits behind this one are reported
            // too. Returning the fraction would clip the ray here and lose them.
            return 1.0f;
        }

    private:
        const Filter& m_Filter;
        Vector2f m_Start;
        std::vector<RaycastHit2D>& m_Hits;
        size_t m_From;
    };

    // The nearest collider met so far: the smallest depth, and of equal
    // depths the one reported first (the order the sorted list keeps).
    struct NearestCollider
    {
        Collider2D* collider = nullptr;
        float depth = 0.0f;
        void Offer(Collider2D* candidate)
        {
            const float candidateDepth = DepthOf(candidate);
            if (collider == nullptr || candidateDepth < depth)
            {
                collider = candidate;
                depth = candidateDepth;
            }
        }
    };

    // Either collects every collider containing the point (each once) into
    // out, or keeps only the nearest in nearest.
    class PointQuery : public b2QueryCallback
    {
    public:
        PointQuery(const Filter& filter, const b2Vec2& point, std::vector<Collider2D*>& out, size_t from)
            : m_Filter(filter), m_Point(point), m_Out(&out), m_From(from)
        {
        }
        PointQuery(const Filter& filter, const b2Vec2& point, NearestCollider& nearest)
            : m_Filter(filter), m_Point(point), m_Nearest(&nearest)
        {
        }
        bool ReportFixture(b2Fixture* fixture) override
        {
            Collider2D* collider = m_Filter.Accept(fixture);
            if (collider == nullptr)
                return true;
            // A collider with several fixtures is reported once for each; skipping the ones
            // already listed also saves the exact test. The nearest form needs no such check,
            // since Offer ignores a repeat at equal depth.
            if (m_Out != nullptr && std::find(m_Out->begin() + long(m_From), m_Out->end(), collider) != m_Out->end())
                return true;
            // The world query compares bounding boxes only, and those are enlarged, so the shape
            // itself must confirm the point. Box2D's edge and chain shapes have no inside and
            // answer false, so point queries do not find them.
            if (!fixture->GetShape()->TestPoint(fixture->GetBody()->GetTransform(), m_Point))
                return true;
            if (m_Out != nullptr)
                m_Out->push_back(collider);
            else
                m_Nearest->Offer(collider);
            // True keeps the world query going; false would end it at this fixture.
            return true;
        }

    private:
        const Filter& m_Filter;
        b2Vec2 m_Point;
        std::vector<Collider2D*>* m_Out = nullptr;
        NearestCollider* m_Nearest = nullptr;
        size_t m_From = 0;
    };

    // Circle and area overlaps: the query shape under the identity against
    // each child of the fixture's shape.
    class ShapeQuery : public b2QueryCallback
    {
    public:
        ShapeQuery(const Filter& filter, const b2Shape& shape, std::vector<Collider2D*>& out, size_t from)
            : m_Filter(filter), m_Shape(shape), m_Out(out), m_From(from)
        {
        }
        bool ReportFixture(b2Fixture* fixture) override
        {
            Collider2D* collider = m_Filter.Accept(fixture);
            if (collider == nullptr || std::find(m_Out.begin() + long(m_From), m_Out.end(), collider) != m_Out.end())
                return true;
            // The query shape is already given in world coordinates, so it is tested under the
            // identity while the fixture's shape uses its body's pose.
            b2Transform identity;
            identity.SetIdentity();
            const b2Shape* shape = fixture->GetShape();
            // A chain shape has one child per segment. One overlapping child is enough, and the
            // break keeps the collider from being added twice.
            for (int child = 0; child < shape->GetChildCount(); ++child)
                if (b2TestOverlap(&m_Shape, 0, shape, child, identity, fixture->GetBody()->GetTransform()))
                {
                    m_Out.push_back(collider);
                    break;
                }
            return true;
        }

    private:
        const Filter& m_Filter;
        const b2Shape& m_Shape;
        std::vector<Collider2D*>& m_Out;
        size_t m_From;
    };

    // A fixture that the cast may touch. The child stays -1 until RunCast finds a touch; t is then
    // the part of the path covered, from 0 to 1.
    struct CastCandidate
    {
        b2Fixture* fixture;
        int child;
        float t;
    };

    // Collects fixtures, not colliders, because each may be touched at a different time. A chain
    // fixture has a proxy per child and can be entered more than once; RunCast reduces the list to
    // one hit per collider.
    class CandidateQuery : public b2QueryCallback
    {
    public:
        CandidateQuery(const Filter& filter, std::vector<CastCandidate>& out) : m_Filter(filter), m_Out(out) {}
        bool ReportFixture(b2Fixture* fixture) override
        {
            if (m_Filter.Accept(fixture) != nullptr)
                m_Out.push_back({fixture, -1, 0.0f});
            return true;
        }

    private:
        const Filter& m_Filter;
        std::vector<CastCandidate>& m_Out;
    };

    // Copies the first hits in result order, so a buffer that is too small loses the last ones.
    // The capacity must not be negative; callers return earlier for 0 or less.
    int CopyCapped(const std::vector<RaycastHit2D>& hits, RaycastHit2D* buffer, int capacity)
    {
        const int count = std::min(capacity, int(hits.size()));
        std::copy(hits.begin(), hits.begin() + count, buffer);
        return count;
    }

    void ScaleFractions(std::vector<RaycastHit2D>& hits, size_t from, float distance)
    {
        if (std::isinf(distance) && distance > 0.0f)
            for (size_t i = from; i < hits.size(); ++i)
                hits[i].fraction *= kInfiniteLength;
    }

    // The cast of a shape from start to end (the query angle fixed): one hit
    // per collider at the first time of touch, ascending. A collider the
    // shape already overlaps at the start is not reported.
    void RunCast(b2World& world, const Filter& filter, const b2Shape& shape, const Vector2f& start,
        const Vector2f& end, float angle, std::vector<RaycastHit2D>& hits)
    {
        // Marks where this cast's hits begin, so that the search for an existing hit of a collider
        // leaves earlier results alone.
        const size_t from = hits.size();
        if (!Finite(start) || !Finite(end) || !std::isfinite(angle))
            return;
        const b2Transform startTransform(b2Vec2(start.x, start.y), b2Rot(angle));
        const b2Transform endTransform(b2Vec2(end.x, end.y), b2Rot(angle));
        // The angle does not change on the way, so the box around the start and end boxes covers
        // the whole path. Every fixture the shape could touch is therefore among the candidates.
        b2AABB a, b, swept;
        shape.ComputeAABB(&a, startTransform, 0);
        shape.ComputeAABB(&b, endTransform, 0);
        swept.Combine(a, b);
        std::vector<CastCandidate> candidates;
        CandidateQuery collect(filter, candidates);
        world.QueryAABB(&collect, swept);

        // Describes the cast shape as a body moving from start at time 0 to end at time 1. The
        // local centre is zero, so the sweep moves the shape's own origin; equal angles keep it
        // from turning.
        b2TOIInput input;
        input.proxyA.Set(&shape, 0);
        input.sweepA.localCenter.SetZero();
        input.sweepA.c0.Set(start.x, start.y);
        input.sweepA.c.Set(end.x, end.y);
        input.sweepA.a0 = input.sweepA.a = angle;
        input.sweepA.alpha0 = 0.0f;
        input.tMax = 1.0f;
        for (CastCandidate& candidate : candidates)
        {
            const b2Body* body = candidate.fixture->GetBody();
            // The collider is held still at its present pose by giving its sweep the same start
            // and end. Box2D sweeps turn about the centre of mass, so the local centre and world
            // centre must be set together.
            input.sweepB.localCenter = body->GetLocalCenter();
            input.sweepB.c0 = input.sweepB.c = body->GetWorldCenter();
            input.sweepB.a0 = input.sweepB.a = body->GetAngle();
            input.sweepB.alpha0 = 0.0f;
            // Above any time the solver can return, since tMax is 1, so the first touching child
            // is taken.
            float best = 1000000.0f;
            const b2Shape* other = candidate.fixture->GetShape();
            for (int child = 0; child < other->GetChildCount(); ++child)
            {
                input.proxyB.Set(other, child);
                b2TOIOutput output;
                b2TimeOfImpact(&output, &input);
                // Only a touch counts. A shape that overlaps at the start gets another state from
                // Box2D, as does one that is never reached, and both leave the child at -1.
                if (output.state == b2TOIOutput::e_touching && output.t < best)
                {
                    best = output.t;
                    candidate.child = child;
                    candidate.t = output.t;
                }
            }
        }
        // Must come before the loop below, which passes the child to the distance proxy as an
        // index; -1 is not a valid one.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                             [](const CastCandidate& c) { return c.child < 0; }),
            candidates.end());
        // With the earliest touch first, the first candidate of a collider is its hit, and later
        // ones are skipped below. It also puts the hits in ascending fraction.
        std::stable_sort(candidates.begin(), candidates.end(),
            [](const CastCandidate& x, const CastCandidate& y) { return x.t < y.t; });
        for (const CastCandidate& candidate : candidates)
        {
            Collider2D* collider = Box2DAdapter::ColliderOf(candidate.fixture);
            RaycastHit2D* existing = FindHit(hits, from, collider);
            if (existing != nullptr && existing->fraction <= candidate.t)
                continue;
            // The closest points of the shapes where they touch: the point
            // on the collider, the normal from it towards the cast shape.
            const float t = candidate.t;
            // Where the shape's origin stands at the touch: from (0, 0) to (10, 0) with t 0.3 it
            // is (3, 0).
            const Vector2f centre(start.x * (1.0f - t) + end.x * t, start.y * (1.0f - t) + end.y * t);
            b2DistanceInput distanceInput;
            distanceInput.proxyA.Set(&shape, 0);
            distanceInput.proxyB.Set(candidate.fixture->GetShape(), candidate.child);
            distanceInput.transformA = b2Transform(b2Vec2(centre.x, centre.y), b2Rot(angle));
            distanceInput.transformB = candidate.fixture->GetBody()->GetTransform();
            // Without the radii, the result holds points on the cores: a circle's centre, a
            // polygon's own outline. They stay apart while the skins meet, which leaves a usable
            // direction between them.
            distanceInput.useRadii = false;
            b2SimplexCache cache;
            // b2Distance starts from the cached simplex, so the count must be 0 on a first call;
            // otherwise it would read unset indices.
            cache.count = 0;
            b2DistanceOutput result;
            b2Distance(&result, &cache, &distanceInput);
            // At the time of touch the skins overlap slightly: the normal
            // comes from the cores, the point lies on the collider's skin.
            b2Vec2 normal = result.pointA - result.pointB;
            // When even the cores coincide there is no direction between them, and the normal is
            // taken against the cast direction instead.
            if (normal.Normalize() < b2_epsilon)
            {
                normal.Set(start.x - end.x, start.y - end.y);
                normal.Normalize();
            }
            // Example: a circle of radius 0.5 cast from (0, 0) to (10, 0) meets a circle of radius
            // 0.5 at (5, 0) with its centre near (4, 0). The normal is (-1, 0), and the point is 5
            // - 0.5, so (4.5, 0).
            const b2Vec2 onCollider = result.pointB + candidate.fixture->GetShape()->m_radius * normal;
            const Vector2f point(onCollider.x, onCollider.y);
            // The distance runs from the start to the contact point, while the fraction measures
            // the shape's travel: in the example above about 4.5 and 0.4. Hits are ordered by the
            // fraction, so their distances need not ascend.
            const float dx = point.x - start.x, dy = point.y - start.y;
            const RaycastHit2D hit{centre, point, Vector2f(normal.x, normal.y),
                t > 0.0f ? std::sqrt(dx * dx + dy * dy) : 0.0f, t, collider};
            if (existing != nullptr)
                *existing = hit;
            else
                hits.push_back(hit);
        }
    }
}

using namespace Physics2DQueriesDetail;

namespace
{
    // Shared by the line casts, ray casts and 3D ray intersections. It appends colliders
    // containing the start, then those the line crosses, sorts only what it added and returns that
    // number.
    int LinecastCore(const Vector2f& start, const Vector2f& end, const Filter& filter, std::vector<RaycastHit2D>& hits)
    {
        b2World* world = GetPhysics2DWorld();
        const size_t from = hits.size();
        if (world == nullptr || !Finite(start) || !Finite(end))
            return 0;
        const float dx = end.x - start.x, dy = end.y - start.y;
        // Box2D's ray cast needs a line with some length, so a shorter one is answered by the
        // start-point test alone.
        const bool zeroLength = !(dx * dx + dy * dy > 1.4210855e-14f);
        Physics2DSettings* settings = GetPhysics2DSettingsPtr();
        // Box2D reports no ray hit on a shape that contains the start, so those colliders are
        // found by a point query. Without settings this is on.
        if (settings == nullptr || settings->GetRaycastsStartInColliders())
        {
            std::vector<Collider2D*> inside;
            PointQuery query(filter, b2Vec2(start.x, start.y), inside, 0);
            b2AABB box;
            box.lowerBound = box.upperBound = b2Vec2(start.x, start.y);
            world->QueryAABB(&query, box);
            SortByDepth(inside, 0);
            // There is no surface to take a normal from inside a collider, so the reversed ray
            // direction is used, or zero if the line has no length.
            const Vector2f n = zeroLength ? Vector2f(0.0f, 0.0f) : Unit(Vector2f(-dx, -dy));
            for (Collider2D* collider : inside)
                hits.push_back(RaycastHit2D{start, start, n, 0.0f, 0.0f, collider});
        }
        if (!zeroLength)
        {
            Raycast2DQuery query(filter, start, hits, from);
            world->RayCast(&query, b2Vec2(start.x, start.y), b2Vec2(end.x, end.y));
            // The colliders around the start have fraction 0 and were added in order of z; the
            // stable sort keeps them first and in that order.
            std::stable_sort(hits.begin() + long(from), hits.end(),
                [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
        }
        return int(hits.size() - from);
    }

    // Turns origin, direction and distance into an end point. The direction's length does not
    // matter: (0, 2) with distance 5 from the origin ends at (0, 5). A negative finite distance
    // runs backwards.
    Vector2f RayEnd(const Vector2f& origin, const Vector2f& direction, float distance)
    {
        const Vector2f d = Unit(direction);
        const float length = std::isinf(distance) && distance > 0.0f ? kInfiniteLength : distance;
        Vector2f end(origin.x + d.x * length, origin.y + d.y * length);
        const float ex = end.x - origin.x, ey = end.y - origin.y;
        if (!std::isfinite(std::sqrt(ex * ex + ey * ey)))
            end = Vector2f(origin.x + d.x * kInfiniteLength, origin.y + d.y * kInfiniteLength);
        return end;
    }
}

int Physics2DManager::LinecastAll(const Vector2f& start, const Vector2f& end, int mask, float minDepth,
    float maxDepth, std::vector<RaycastHit2D>& results)
{
    // The temporary filter lives until the whole call has returned, which is long enough for the
    // queries that refer to it.
    return LinecastCore(start, end, Filter(mask, minDepth, maxDepth), results);
}

int Physics2DManager::Linecast(const Vector2f& start, const Vector2f& end, int mask, float minDepth, float maxDepth,
    RaycastHit2D* buffer, int capacity)
{
    if (capacity <= 0)
        return 0;
    std::vector<RaycastHit2D> hits;
    LinecastAll(start, end, mask, minDepth, maxDepth, hits);
    return CopyCapped(hits, buffer, capacity);
}

int Physics2DManager::RaycastAll(const Vector2f& origin, const Vector2f& direction, float distance, int mask,
    float minDepth, float maxDepth, std::vector<RaycastHit2D>& results)
{
    // Infinity is a valid distance here, so only NaN is turned away.
    if (std::isnan(distance))
        return 0;
    // Taken before the cast, so that ScaleFractions touches only the new hits.
    const size_t from = results.size();
    const int count = LinecastCore(origin, RayEnd(origin, direction, distance), Filter(mask, minDepth, maxDepth), results);
    ScaleFractions(results, from, distance);
    return count;
}

int Physics2DManager::Raycast(const Vector2f& origin, const Vector2f& direction, float distance, int mask,
    float minDepth, float maxDepth, RaycastHit2D* buffer, int capacity)
{
    if (capacity <= 0)
        return 0;
    std::vector<RaycastHit2D> hits;
    RaycastAll(origin, direction, distance, mask, minDepth, maxDepth, hits);
    return CopyCapped(hits, buffer, capacity);
}

int Physics2DManager::CircleCastAll(const Vector2f& origin, float radius, const Vector2f& direction, float distance,
    int mask, float minDepth, float maxDepth, std::vector<RaycastHit2D>& results)
{
    b2World* world = GetPhysics2DWorld();
    // Written as a negated comparison so that a NaN radius fails too.
    if (world == nullptr || !(radius > 0.0001f) || !std::isfinite(radius) || std::isnan(distance))
        return 0;
    // The circle's centre stays at its local origin, so the hit's centroid is the circle's centre
    // at the touch.
    b2CircleShape shape;
    shape.m_radius = radius;
    const size_t from = results.size();
    RunCast(*world, Filter(mask, minDepth, maxDepth), shape, origin, RayEnd(origin, direction, distance), 0.0f, results);
    ScaleFractions(results, from, distance);
    return int(results.size() - from);
}

int Physics2DManager::CircleCast(const Vector2f& origin, float radius, const Vector2f& direction, float distance,
    int mask, float minDepth, float maxDepth, RaycastHit2D* buffer, int capacity)
{
    if (capacity <= 0)
        return 0;
    std::vector<RaycastHit2D> hits;
    CircleCastAll(origin, radius, direction, distance, mask, minDepth, maxDepth, hits);
    return CopyCapped(hits, buffer, capacity);
}

int Physics2DManager::BoxCastAll(const Vector2f& origin, const Vector2f& size, float angle, const Vector2f& direction,
    float distance, int mask, float minDepth, float maxDepth, std::vector<RaycastHit2D>& results)
{
    b2World* world = GetPhysics2DWorld();
    if (world == nullptr || !(size.x > 0.0001f) || !(size.y > 0.0001f) || !Finite(size) ||
        std::isnan(distance) || !std::isfinite(angle))
        return 0;
    b2PolygonShape shape;
    const Vector2f h(size.x * 0.5f, size.y * 0.5f);
    // Corners run counter-clockwise around the box's centre, so origin is the middle of the box
    // and the angle turns it about that point.
    const Vector2f corners[4] = {Vector2f(-h.x, -h.y), Vector2f(h.x, -h.y), Vector2f(h.x, h.y), Vector2f(-h.x, h.y)};
    if (!Box2DAdapter::SetPolygon(shape, corners, 4))
        return 0;
    const size_t from = results.size();
    // The angle comes in degrees and Box2D takes radians: 90 becomes about 1.5708.
    RunCast(*world, Filter(mask, minDepth, maxDepth), shape, origin, RayEnd(origin, direction, distance),
        angle * 0.017453292f, results);
    ScaleFractions(results, from, distance);
    return int(results.size() - from);
}

int Physics2DManager::BoxCast(const Vector2f& origin, const Vector2f& size, float angle, const Vector2f& direction,
    float distance, int mask, float minDepth, float maxDepth, RaycastHit2D* buffer, int capacity)
{
    if (capacity <= 0)
        return 0;
    std::vector<RaycastHit2D> hits;
    BoxCastAll(origin, size, angle, direction, distance, mask, minDepth, maxDepth, hits);
    return CopyCapped(hits, buffer, capacity);
}

// Flattens the ray onto the plane to find candidates, then checks each at the point where the ray
// crosses the collider's z. For a ray from (0, 0, -10) along (0.6, 0, 0.8), a collider at z -2 is
// met at t = 8 / 0.8 = 10, at the point (6, 0).
int Physics2DManager::GetRayIntersectionAll(const Vector3f& origin, const Vector3f& direction, float distance,
    int mask, std::vector<RaycastHit2D>& results)
{
    const size_t from = results.size();
    const float length3 = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!std::isfinite(length3) || std::isnan(distance) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        !std::isfinite(origin.z))
        return 0;
    const Vector3f u = length3 > 0.0f ? direction * (1.0f / length3) : Vector3f::zero();
    const bool infinite = std::isinf(distance) && distance > 0.0f;
    // Turns the length t into a fraction: with distance 20 and t 10 it gives 0.5. For an infinite
    // distance the factor is 1, so the fraction holds the length itself, matching ScaleFractions.
    const float s = infinite ? 1.0f : 1.0f / distance;
    const float L = infinite ? kInfiniteLength : distance;
    const float z1 = origin.z + u.z * L;
    // A ray that hardly changes z crosses no depth plane. A distance of 0 also ends here, before
    // its infinite reciprocal is used.
    if (!(std::fabs(origin.z - z1) >= 0.000001f))
        return 0;
    std::vector<RaycastHit2D> hits;
    // The depth filter spans the ray's own z range, so a crossing cannot lie beyond the ray's end.
    // A ray straight along z flattens to a point, and its candidates come from the start-point
    // test alone.
    LinecastCore(Vector2f(origin.x, origin.y), Vector2f(origin.x + u.x * L, origin.y + u.y * L),
        Filter(mask, origin.z, z1), hits);
    const bool forward = u.z > 0.0f;
    // Orders the hits as the ray meets their planes: ascending z for a ray going up, descending
    // for one going down.
    std::stable_sort(hits.begin(), hits.end(), [forward](const RaycastHit2D& a, const RaycastHit2D& b) {
        return forward ? DepthOf(a.collider) < DepthOf(b.collider) : DepthOf(a.collider) > DepthOf(b.collider);
    });
    for (RaycastHit2D& hit : hits)
    {
        if (u.z == 0.0f)
            continue;
        const float t = (DepthOf(hit.collider) - origin.z) / u.z;
        // A collider in the origin's own plane gives t 0 and is left out.
        if (!(t > 0.0f) || !std::isfinite(t))
            continue;
        const Vector2f p(origin.x + u.x * t, origin.y + u.y * t);
        // Crossing the flattened line is not enough: the ray may pass over the collider at another
        // depth. Only the crossing point in its plane decides.
        if (!hit.collider->OverlapPoint(p))
            continue;
        // The centroid and normal stay as the flattened cast set them.
        hit.point = p;
        hit.distance = hit.fraction = t * s;
        results.push_back(hit);
    }
    return int(results.size() - from);
}

int Physics2DManager::GetRayIntersection(const Vector3f& origin, const Vector3f& direction, float distance, int mask,
    RaycastHit2D* buffer, int capacity)
{
    if (capacity <= 0)
        return 0;
    std::vector<RaycastHit2D> hits;
    GetRayIntersectionAll(origin, direction, distance, mask, hits);
    return CopyCapped(hits, buffer, capacity);
}

int Physics2DManager::OverlapPointAll(const Vector2f& point, int mask, float minDepth, float maxDepth,
    std::vector<Collider2D*>& results)
{
    b2World* world = GetPhysics2DWorld();
    const size_t from = results.size();
    if (world == nullptr || !Finite(point))
        return 0;
    // A named local, because the query keeps a reference to it until the world has been searched.
    const Filter filter(mask, minDepth, maxDepth);
    PointQuery query(filter, b2Vec2(point.x, point.y), results, from);
    // A box of no size at the point; it picks out the fixtures whose bounding boxes contain it.
    b2AABB box;
    box.lowerBound = box.upperBound = b2Vec2(point.x, point.y);
    world->QueryAABB(&query, box);
    SortByDepth(results, from);
    return int(results.size() - from);
}

Collider2D* Physics2DManager::OverlapPoint(const Vector2f& point, int mask, float minDepth, float maxDepth)
{
    // Asked for every touch: the nearest collider is kept as the query goes,
    // with no list of all the others.
    b2World* world = GetPhysics2DWorld();
    if (world == nullptr || !Finite(point))
        return nullptr;
    const Filter filter(mask, minDepth, maxDepth);
    NearestCollider nearest;
    PointQuery query(filter, b2Vec2(point.x, point.y), nearest);
    b2AABB box;
    box.lowerBound = box.upperBound = b2Vec2(point.x, point.y);
    world->QueryAABB(&query, box);
    // The same collider that OverlapPointAll would list first, or null if nothing contains the
    // point.
    return nearest.collider;
}

int Physics2DManager::OverlapCircleAll(const Vector2f& center, float radius, int mask, float minDepth, float maxDepth,
    std::vector<Collider2D*>& results)
{
    // A tiny, zero or negative radius is treated as a point. NaN also fails the comparison, so it
    // is picked out separately and finds nothing.
    if (!(radius >= 0.00001f))
        return std::isnan(radius) ? 0 : OverlapPointAll(center, mask, minDepth, maxDepth, results);
    b2World* world = GetPhysics2DWorld();
    const size_t from = results.size();
    if (world == nullptr || !Finite(center) || !std::isfinite(radius))
        return 0;
    const Filter filter(mask, minDepth, maxDepth);
    b2CircleShape shape;
    // The centre goes into the shape itself, since ShapeQuery tests it under the identity.
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = radius;
    ShapeQuery query(filter, shape, results, from);
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    world->QueryAABB(&query, box);
    SortByDepth(results, from);
    return int(results.size() - from);
}

Collider2D* Physics2DManager::OverlapCircle(const Vector2f& center, float radius, int mask, float minDepth,
    float maxDepth)
{
    std::vector<Collider2D*> found;
    OverlapCircleAll(center, radius, mask, minDepth, maxDepth, found);
    // The list is sorted by z, so the front is the collider with the smallest z.
    return found.empty() ? nullptr : found.front();
}

int Physics2DManager::OverlapAreaAll(const Vector2f& a, const Vector2f& b, int mask, float minDepth, float maxDepth,
    std::vector<Collider2D*>& results)
{
    b2World* world = GetPhysics2DWorld();
    const size_t from = results.size();
    if (world == nullptr || !Finite(a) || !Finite(b))
        return 0;
    // The two points may be any opposite corners: (3, 1) and (1, 4) give lower (1, 1) and upper
    // (3, 4).
    const Vector2f lower(std::min(a.x, b.x), std::min(a.y, b.y));
    const Vector2f upper(std::max(a.x, b.x), std::max(a.y, b.y));
    if (!(upper.x - lower.x >= 0.0f) || !(upper.y - lower.y >= 0.0f))
        return 0;
    const Filter filter(mask, minDepth, maxDepth);
    b2PolygonShape shape;
    const Vector2f corners[4] = {lower, Vector2f(upper.x, lower.y), upper, Vector2f(lower.x, upper.y)};
    // An area too thin to be a polygon finds nothing.
    if (!Box2DAdapter::SetPolygon(shape, corners, 4))
        return 0;
    ShapeQuery query(filter, shape, results, from);
    b2AABB box;
    box.lowerBound.Set(lower.x, lower.y);
    box.upperBound.Set(upper.x, upper.y);
    world->QueryAABB(&query, box);
    SortByDepth(results, from);
    return int(results.size() - from);
}

Collider2D* Physics2DManager::OverlapArea(const Vector2f& a, const Vector2f& b, int mask, float minDepth,
    float maxDepth)
{
    std::vector<Collider2D*> found;
    OverlapAreaAll(a, b, mask, minDepth, maxDepth, found);
    // As in OverlapCircle, the whole sorted list is built and the smallest z wins.
    return found.empty() ? nullptr : found.front();
}
