/*
 * Turns the stored settings of box, circle and edge colliders into fixtures on a 2D body. Setters
 * store a value and ask Recreate for a rebuild. Each Create gets the body and a matrix from
 * GetAttachedBody, moves the local geometry through that matrix, builds library shapes and ends in
 * CreateFixtures. Geometry that cannot be built sets m_ErrorState to kShapeInvalid and never
 * reaches CreateFixtures.
 */
#include "Runtime/Physics2D/BoxCollider2D.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics2D/Box2DAdapter.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(BoxCollider2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(BoxCollider2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(CircleCollider2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CircleCollider2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(EdgeCollider2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(EdgeCollider2D)

namespace BoxCollider2DDetail
{
    // Compared with squared distances in Create, where it merges points up to about 0.0071 apart.
    // With the library's default slop of 0.005 that is wider than the spacing MakeEdges asks for,
    // so merged paths pass its neighbour test.
    constexpr float kEdgeWeld = 5.0249997e-05f;
    // Paths longer than this use engine memory instead of the stack.
    constexpr int kStackPoints = 247;

    // Not-a-number fails the comparison and gives 0.0001; infinity gives 1000000.
    float ClampRadius(float r) { return r > 0.0001f ? std::min(r, 1000000.0f) : 0.0001f; }
    bool IsFinite(const Vector2f& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    bool LocalBounds(Component& component, AABB& bounds)
    {
        return component.IsAttached() && GetRenderingServices() != nullptr &&
               GetRenderingServices()->GetObjectLocalBounds(component.GetGameObject(), bounds);
    }

    // An unattached or inactive collider is not an error: Create leaves without touching
    // m_ErrorState.
    bool ReadyToBuild(Collider2D& collider)
    {
        GameObject* gameObject = collider.GetGameObjectPtr();
        return gameObject != nullptr && gameObject->IsActive();
    }
}

using namespace BoxCollider2DDetail;

// ---------------------------------------------------------------------------
// Box.

BoxCollider2D::BoxCollider2D(MemoryLabel label, ObjectCreationMode mode)
    : Collider2D(label, mode), m_Size(0.0f, 0.0f), m_Center(0.0f, 0.0f)
{
}

void BoxCollider2D::Reset()
{
    Super::Reset();
    m_Size = Vector2f(1.0f, 1.0f);
    m_Center = Vector2f(0.0f, 0.0f);
}

void BoxCollider2D::CheckConsistency()
{
    Super::CheckConsistency();
    // One non-finite component replaces the whole size, while a small or negative one is raised
    // alone: (-2, 3) becomes (0.0001, 3).
    if (!IsFinite(m_Size))
        m_Size = Vector2f(1.0f, 1.0f);
    else
        m_Size = Vector2f(std::max(m_Size.x, 0.0001f), std::max(m_Size.y, 0.0001f));
    if (!IsFinite(m_Center))
        m_Center = Vector2f(0.0f, 0.0f);
}

void BoxCollider2D::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (LocalBounds(*this, bounds))
    {
        // The bounds hold half sizes, so extents of 2 and 1 give a 4 by 2 box.
        m_Size = Vector2f(bounds.extent.x * 2.0f, bounds.extent.y * 2.0f);
        m_Center = Vector2f(bounds.center.x, bounds.center.y);
    }
    else
    {
        m_Size = Vector2f(1.0f, 1.0f);
        m_Center = Vector2f(0.0f, 0.0f);
    }
}

void BoxCollider2D::SetSize(const Vector2f& size)
{
    if (size.x == m_Size.x && size.y == m_Size.y)
        return;
    // Not a number stays out: the stored size is always a real size.
    m_Size = Vector2f(size.x >= 0.0001f ? size.x : 0.0001f, size.y >= 0.0001f ? size.y : 0.0001f);
    Recreate(true, nullptr);
}

void BoxCollider2D::SetCenter(const Vector2f& center)
{
    if (center.x == m_Center.x && center.y == m_Center.y)
        return;
    m_Center = center;
    Recreate(true, nullptr);
}

// Each corner goes through the matrix, so rotation and uneven scale are already in the polygon. A
// mirroring scale reverses the corner order, which does not matter because SetPolygon and the
// library work from the hull.
void BoxCollider2D::Create(Rigidbody2D* ignoreRigidbody)
{
    if (!ReadyToBuild(*this))
        return;
    Matrix4x4f m;
    b2Body* body = GetAttachedBody(ignoreRigidbody, m);
    const float hx = m_Size.x * 0.5f, hy = m_Size.y * 0.5f;
    const Vector2f corners[4] = {
        TransformPoint2D(m, Vector2f(m_Center.x - hx, m_Center.y - hy)),
        TransformPoint2D(m, Vector2f(m_Center.x + hx, m_Center.y - hy)),
        TransformPoint2D(m, Vector2f(m_Center.x + hx, m_Center.y + hy)),
        TransformPoint2D(m, Vector2f(m_Center.x - hx, m_Center.y + hy)),
    };
    b2PolygonShape shape;
    // A box with a valid size can still fail here: at scale 1 a 1 by 0.04 box loses two corners to
    // the 0.05 weld in IsValidConvexPolygon2D.
    if (!Box2DAdapter::SetPolygon(shape, corners, 4))
    {
        m_ErrorState = kShapeInvalid;
        return;
    }
    b2FixtureDef def;
    def.shape = &shape;
    CreateFixtures(def, body, nullptr);
}

// ---------------------------------------------------------------------------
// Circle.

CircleCollider2D::CircleCollider2D(MemoryLabel label, ObjectCreationMode mode)
    : Collider2D(label, mode), m_Radius(0.0f), m_Center(0.0f, 0.0f)
{
}

void CircleCollider2D::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Center = Vector2f(0.0f, 0.0f);
}

void CircleCollider2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Radius = ClampRadius(m_Radius);
    if (!IsFinite(m_Center))
        m_Center = Vector2f(0.0f, 0.0f);
}

void CircleCollider2D::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (LocalBounds(*this, bounds))
    {
        m_Radius = ClampRadius(std::max(bounds.extent.x, bounds.extent.y));
        m_Center = Vector2f(bounds.center.x, bounds.center.y);
    }
    else
    {
        m_Radius = 0.5f;
        m_Center = Vector2f(0.0f, 0.0f);
    }
}

void CircleCollider2D::SetRadius(float radius)
{
    if (radius == m_Radius)
        return;
    m_Radius = ClampRadius(radius);
    // Without fixtures the radius is only stored and waits for the next Create.
    if (!m_Fixtures.empty())
        Recreate(true, nullptr);
}

void CircleCollider2D::SetCenter(const Vector2f& center)
{
    if (center.x == m_Center.x && center.y == m_Center.y)
        return;
    m_Center = center;
    Recreate(true, nullptr);
}

void CircleCollider2D::Create(Rigidbody2D* ignoreRigidbody)
{
    if (!ReadyToBuild(*this))
        return;
    Matrix4x4f m;
    b2Body* body = GetAttachedBody(ignoreRigidbody, m);
    const Vector2f center = TransformPoint2D(m, m_Center);
    const Vector3f scale = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    // A circle cannot become an ellipse, so the larger scale counts, without its sign: radius 0.5
    // at scale (2, -3) gives 1.5. The clamp is repeated because scaling can take the stored radius
    // out of range.
    const float r = ClampRadius(m_Radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    // Circles do not pass through SetPolygon, so the centre needs its own finite test.
    if (!IsFinite(center))
    {
        m_ErrorState = kShapeInvalid;
        return;
    }
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = r;
    b2FixtureDef def;
    def.shape = &shape;
    CreateFixtures(def, body, nullptr);
}

// ---------------------------------------------------------------------------
// Edge.

EdgeCollider2D::EdgeCollider2D(MemoryLabel label, ObjectCreationMode mode) : Collider2D(label, mode) {}

void EdgeCollider2D::Reset()
{
    Super::Reset();
    m_Points = {Vector2f(-0.5f, 0.0f), Vector2f(0.5f, 0.0f)};
}

void EdgeCollider2D::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (!LocalBounds(*this, bounds))
        return;
    if (bounds.extent.x < kEdgeWeld)
    {
        m_Points = {Vector2f(-0.5f, 0.0f), Vector2f(0.5f, 0.0f)};
        return;
    }
    // A level line through the middle of the bounds: centre (1, 2) and extent 3 give (-2, 2) to
    // (4, 2).
    const Vector2f points[2] = {Vector2f(bounds.center.x - bounds.extent.x, bounds.center.y),
        Vector2f(bounds.center.x + bounds.extent.x, bounds.center.y)};
    SetPoints(points, 2);
}

bool EdgeCollider2D::SetPoints(const Vector2f* points, int count)
{
    // A refused path leaves the old points and fixtures alone.
    if (points == nullptr || count < 2)
        return false;
    m_Points.assign(points, points + count);
    Recreate(true, nullptr);
    return true;
}

void EdgeCollider2D::Create(Rigidbody2D* ignoreRigidbody)
{
    if (!ReadyToBuild(*this))
        return;
    const int count = int(m_Points.size());
    if (count < 2)
    {
        m_ErrorState = kShapeInvalid;
        return;
    }
    Matrix4x4f m;
    b2Body* body = GetAttachedBody(ignoreRigidbody, m);
    // The transformed points, near neighbours welded away; on the stack for
    // short paths.
    b2Vec2 stackPoints[kStackPoints + 1];
    std::vector<b2Vec2> heapPoints;
    b2Vec2* kept = stackPoints;
    if (count > kStackPoints)
    {
        heapPoints.resize(size_t(count) + 1);
        kept = heapPoints.data();
    }
    int n = 0;
    for (const Vector2f& local : m_Points)
    {
        const Vector2f p = TransformPoint2D(m, local);
        const b2Vec2 q(p.x, p.y);
        // Each point is measured from the last kept one, not from its neighbour, so many tiny
        // steps cannot shrink a path to nothing: x of 0, 0.005 and 0.01 keep 0 and 0.01.
        if (n == 0 || b2DistanceSquared(q, kept[n - 1]) > kEdgeWeld)
            kept[n++] = q;
    }
    std::vector<b2EdgeShape> edges;
    // A path whose points all merge, as under a zero scale, ends with n at 1 and is refused.
    if (n < 2 || !Box2DAdapter::MakeEdges(kept, n, edges))
    {
        m_ErrorState = kShapeInvalid;
        return;
    }
    // These point into edges, so edges must not be resized afterwards and must outlive the
    // CreateFixtures call. def.shape stays unset, as the shapes travel in the list.
    std::vector<const b2Shape*> shapes;
    shapes.reserve(edges.size());
    for (const b2EdgeShape& edge : edges)
        shapes.push_back(&edge);
    b2FixtureDef def;
    CreateFixtures(def, body, &shapes);
}
