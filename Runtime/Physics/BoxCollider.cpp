/*
 * Implements the box, sphere and capsule colliders, which share one pattern: fields hold local
 * sizes, and world sizes are derived from them and the Transform's lossy scale whenever the shape
 * needs them. Setters store the value first and then push it to the shape if there is one; without
 * a shape the value waits for Create. Pose changes run through TransformChanged, which calls the
 * base and then the common FollowTransform. That helper places the shape relative to its body, or
 * in the world if it has none. Resizing also refreshes the continuous-collision skeleton, whose
 * vertices are built from world sizes.
 */
#include "Runtime/Physics/BoxCollider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(BoxCollider)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(BoxCollider)
NUVRA_IMPLEMENT_OBJECT_CLASS(SphereCollider)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SphereCollider)
NUVRA_IMPLEMENT_OBJECT_CLASS(CapsuleCollider)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CapsuleCollider)

namespace BoxColliderDetail
{
    // One infinite or NaN component is enough to reject the whole vector.
    bool IsFiniteSize(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    // After the base's handling of a transform change: the shape of a
    // centred collider follows its transform (relative to its body, or in the
    // world), and a scale change resizes it. Shared by both primitives.
    void FollowTransform(Collider& collider, int mask)
    {
        // Read after the base class has handled the change, so this is the shape as it stands now.
        NxShape* shape = collider.GetShape();
        if (shape == nullptr)
            return;
        // With a body, the shape's pose is local to the body's actor and not to the world.
        if (Rigidbody* body = collider.GetAttachedRigidbody())
        {
            Matrix4x4f relative;
            Transform& own = *collider.GetGameObject().GetTransformComponent();
            Transform& bodyTransform = *body->GetGameObject().GetTransformComponent();
            // A false result leaves the shape's present pose untouched.
            if (collider.GetRelativePose(own, bodyTransform, relative))
                shape->setLocalPose(ToNx(relative));
            // A collider on the body's own GameObject moves along with it, so a plain move leaves
            // the mass distribution alone. A collider on another GameObject, a scale change or the
            // top mask bit, which the centre and direction setters pass, has it worked out again.
            if (&body->GetGameObject() != &collider.GetGameObject() || (mask & int(0x80000000u)) ||
                (mask & kScaleChanged))
                collider.UpdateAttachedRigidbodyMass();
        }
        else
        {
            collider.MoveShapeToTransform();
        }
        // The virtual call resizes the shape in the way its own class needs.
        if (mask & kScaleChanged)
            collider.ScaleChanged();
    }

    void* SkeletonFrom(const NxVec3* vertices, uint32_t vertexCount, const uint32_t* triangles, uint32_t triangleCount)
    {
        // Null without an SDK, so callers must accept that there may be no skeleton.
        NxPhysicsSDK* sdk = GetPhysicsSDK();
        return sdk != nullptr ? sdk->createCCDSkeleton(vertices, vertexCount, triangles, triangleCount) : nullptr;
    }
}

using namespace BoxColliderDetail;

// ---------------------------------------------------------------------------
// BoxCollider.

BoxCollider::BoxCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Center(Vector3f::zero()), m_Size(Vector3f::zero())
{
}

// The constructor leaves a zero size; this gives the unit cube, with half extents of 0.5 at scale
// 1.
void BoxCollider::Reset()
{
    Super::Reset();
    m_Center = Vector3f::zero();
    m_Size = Vector3f::one();
}

void BoxCollider::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    // The bounds are asked for only once a GameObject and the rendering services are known to
    // exist; if one of the three conditions fails, the defaults apply.
    if (IsAttached() && GetRenderingServices() != nullptr && GetRenderingServices()->GetObjectLocalBounds(GetGameObject(), bounds))
    {
        m_Size = bounds.extent * 2.0f;
        m_Center = bounds.center;
    }
    else
    {
        m_Size = Vector3f::one();
        m_Center = Vector3f::zero();
    }
}

// Replaces infinities and NaN only. Zero and negative sizes stay, and GetWorldExtents takes their
// absolute value.
void BoxCollider::CheckConsistency()
{
    Super::CheckConsistency();
    if (!IsFiniteSize(m_Size))
        m_Size = Vector3f::one();
    if (!IsFiniteSize(m_Center))
        m_Center = Vector3f::zero();
}

void BoxCollider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // Loading writes the fields directly, so an existing shape still has the old values. The
    // setters get the fields' own values here, which is why they must not return early when the
    // value is unchanged.
    if (m_Shape != nullptr)
    {
        SetSize(m_Size);
        SetCenter(m_Center);
    }
    Super::AwakeFromLoad(mode);
}

// Half sizes in world units, kept positive under mirrored scales: size (2, 1, 4) with scale (1,
// -3, 0.5) gives (1, 1.5, 1).
Vector3f BoxCollider::GetWorldExtents() const
{
    const Vector3f scale = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    return Vector3f(std::fabs(0.5f * m_Size.x * scale.x), std::fabs(0.5f * m_Size.y * scale.y),
        std::fabs(0.5f * m_Size.z * scale.z));
}

void BoxCollider::SetSize(const Vector3f& size)
{
    if (size != m_Size)
        m_Size = size;
    if (m_Shape == nullptr)
        return;
    m_Shape->setDimensions(ToNx(GetWorldExtents()));
    // New dimensions change how the body's mass is spread, so the body is updated along with the
    // shape.
    UpdateAttachedRigidbodyMass();
    UpdateCCDSkeleton();
}

void BoxCollider::SetCenter(const Vector3f& center)
{
    if (center != m_Center)
        m_Center = center;
    // A new centre alters the pose but not the size, so it takes the path of a transform change,
    // which also updates the body's mass.
    if (m_Shape != nullptr)
        TransformChanged(int(0x80000003u));
}

// Replaces any earlier shape; the dimensions come from the current fields and scale, so values set
// before the shape existed take effect here.
void BoxCollider::Create(Rigidbody* ignoreRigidbody)
{
    DestroyShape();
    NxShapeDesc desc;
    desc.type = NX_SHAPE_BOX;
    desc.dimensions = ToNx(GetWorldExtents());
    FinishCreate(desc, true, ignoreRigidbody);
}

// Reached from FollowTransform with the fields unchanged: only the world size derived from them
// differs.
void BoxCollider::ScaleChanged()
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setDimensions(ToNx(GetWorldExtents()));
    UpdateCCDSkeleton();
}

bool BoxCollider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out)
{
    return GetRelativePoseWithCenter(colliderTransform, bodyTransform, m_Center, out);
}

// The base must run first, since FollowTransform builds on the shape and attached body that it
// leaves behind.
void BoxCollider::TransformChanged(int mask)
{
    Collider::TransformChanged(mask);
    FollowTransform(*this, mask);
}

void BoxCollider::MoveShapeToTransform()
{
    MoveShapeToTransformWithCenter(m_Center);
}

void* BoxCollider::CreateCCDSkeleton(float scale)
{
    const Vector3f h = GetWorldExtents();
    const float X = scale * h.x, Y = scale * h.y, Z = scale * h.z;
    // The index encodes the corner: bit 2 set means -X, bit 1 set means +Y and bit 0 set means +Z,
    // so vertex 5 is (-X, -Y, Z).
    const NxVec3 vertices[8] = {{X, -Y, -Z}, {X, -Y, Z}, {X, Y, -Z}, {X, Y, Z}, {-X, -Y, -Z}, {-X, -Y, Z},
        {-X, Y, -Z}, {-X, Y, Z}};
    // Two triangles per face, in the order +X, +Y, +Z, -X, -Y, -Z. Reordering the vertices would
    // break these indices.
    const uint32_t triangles[36] = {0, 1, 3, 0, 3, 2, 3, 7, 6, 3, 6, 2, 1, 5, 7, 1, 7, 3, 4, 6, 7, 4, 7, 5, 1, 0, 4, 5,
        1, 4, 4, 0, 2, 4, 2, 6};
    return SkeletonFrom(vertices, 8, triangles, 12);
}

// ---------------------------------------------------------------------------
// SphereCollider.

SphereCollider::SphereCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Radius(0.0f), m_Center(Vector3f::zero())
{
}

void SphereCollider::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Center = Vector3f::zero();
}

void SphereCollider::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (IsAttached() && GetRenderingServices() != nullptr && GetRenderingServices()->GetObjectLocalBounds(GetGameObject(), bounds))
    {
        // The largest half extent becomes the radius: extents (1, 2, 0.5) give 2. The sphere
        // touches the longest sides, while corners of the bounds may stick out.
        m_Radius = std::max({bounds.extent.x, bounds.extent.y, bounds.extent.z});
        m_Center = bounds.center;
    }
    else
    {
        m_Radius = 0.5f;
        m_Center = Vector3f::zero();
    }
}

// A finite negative radius passes, because GetWorldRadius takes the absolute value.
void SphereCollider::CheckConsistency()
{
    Super::CheckConsistency();
    if (!std::isfinite(m_Radius))
        m_Radius = 0.5f;
    if (!IsFiniteSize(m_Center))
        m_Center = Vector3f::zero();
}

void SphereCollider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // Pushes freshly loaded values to a shape that already exists, before the base class
    // continues.
    if (m_Shape != nullptr)
    {
        SetRadius(m_Radius);
        SetCenter(m_Center);
    }
    Super::AwakeFromLoad(mode);
}

// A sphere cannot be stretched, so the largest scale axis wins: radius 0.5 with scale (1, -3, 2)
// gives 1.5. The lower bound keeps the radius positive when scale or radius is zero.
float SphereCollider::GetWorldRadius() const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return std::max(0.00001f, std::fabs(m_Radius * largest));
}

void SphereCollider::SetRadius(float radius)
{
    if (radius != m_Radius)
        m_Radius = radius;
    if (m_Shape == nullptr)
        return;
    m_Shape->setRadius(GetWorldRadius());
    UpdateAttachedRigidbodyMass();
    UpdateCCDSkeleton();
}

void SphereCollider::SetCenter(const Vector3f& center)
{
    if (center != m_Center)
        m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(int(0x80000003u));
}

// With a shape present the box comes from the component's own data; a sphere's extents do not
// depend on rotation.
void SphereCollider::GetBounds(Vector3f& center, Vector3f& extents)
{
    if (m_Shape == nullptr)
    {
        Collider::GetBounds(center, extents);
        return;
    }
    const float r = GetWorldRadius();
    // TransformPoint applies the full transform, so a local centre offset is scaled and rotated
    // too.
    center = GetGameObject().GetTransformComponent()->TransformPoint(m_Center);
    extents = Vector3f(r, r, r);
}

void SphereCollider::Create(Rigidbody* ignoreRigidbody)
{
    DestroyShape();
    NxShapeDesc desc;
    desc.type = NX_SHAPE_SPHERE;
    desc.radius = GetWorldRadius();
    FinishCreate(desc, true, ignoreRigidbody);
}

void SphereCollider::ScaleChanged()
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setRadius(GetWorldRadius());
    UpdateCCDSkeleton();
}

bool SphereCollider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out)
{
    return GetRelativePoseWithCenter(colliderTransform, bodyTransform, m_Center, out);
}

// Same order as for the box: the base first, then the pose and, if needed, the size.
void SphereCollider::TransformChanged(int mask)
{
    Collider::TransformChanged(mask);
    FollowTransform(*this, mask);
}

void SphereCollider::MoveShapeToTransform()
{
    MoveShapeToTransformWithCenter(m_Center);
}

void* SphereCollider::CreateCCDSkeleton(float scale)
{
    const float a = scale * GetWorldRadius();
    // An octahedron with its corners on the scaled sphere: vertex 0 is the bottom, 1 to 4 the ring
    // and 5 the top.
    const NxVec3 vertices[6] = {{0, -a, 0}, {-a, 0, 0}, {0, 0, -a}, {a, 0, 0}, {0, 0, a}, {0, a, 0}};
    // Four triangles join the bottom to the ring and four join the top to it.
    const uint32_t triangles[24] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 5, 2, 1, 5, 3, 2, 5, 4, 3, 5, 1, 4};
    return SkeletonFrom(vertices, 6, triangles, 8);
}

// ---------------------------------------------------------------------------
// CapsuleCollider.

CapsuleCollider::CapsuleCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Radius(0.5f), m_Height(1.0f), m_Direction(1), m_Center(Vector3f::zero())
{
}

void CapsuleCollider::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Height = 1.0f;
    m_Direction = 1;
    m_Center = Vector3f::zero();
}

// Uses the setters, so a shape that already exists follows each value at once.
void CapsuleCollider::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (IsAttached() && GetRenderingServices() != nullptr && GetRenderingServices()->GetObjectLocalBounds(GetGameObject(), bounds))
    {
        // The bounds are read as an upright capsule: extents (0.5, 1, 0.3) give radius 0.5 and
        // total height 2.
        SetRadius(std::max(bounds.extent.x, bounds.extent.z));
        SetHeight(2.0f * bounds.extent.y);
        SetCenter(bounds.center);
    }
    else
    {
        SetRadius(0.5f);
        SetHeight(1.0f);
        SetCenter(Vector3f::zero());
    }
}

void CapsuleCollider::CheckConsistency()
{
    Super::CheckConsistency();
    if (!std::isfinite(m_Radius))
        m_Radius = 0.5f;
    if (!std::isfinite(m_Height))
        m_Height = 1.0f;
    if (!IsFiniteSize(m_Center))
        m_Center = Vector3f::zero();
}

void CapsuleCollider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // Radius and height go first; SetCenter then places the shape, using the loaded direction as
    // well.
    if (m_Shape != nullptr)
    {
        SetRadius(m_Radius);
        SetHeight(m_Height);
        SetCenter(m_Center);
        // The qualified call runs the base handling alone, as SetCenter has already gone through
        // FollowTransform.
        Collider::TransformChanged(int(0x80000000u));
    }
    Super::AwakeFromLoad(mode);
}

float CapsuleCollider::GetWorldRadius() const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    return std::max(0.00001f, m_Radius * std::max(std::fabs(s.x), std::fabs(s.z)));
}

// Takes both caps off the scaled total height: radius 0.5 and height 2 with scale (1, 3, 2) give a
// radius of 1 and 6 - 2 = 4. If the caps use up the whole height, as with radius 0.5 and height 1
// at scale 1, the tiny minimum remains and the shape is practically a sphere.
float CapsuleCollider::GetWorldHeight() const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    const float radius = m_Radius * std::max(std::fabs(s.x), std::fabs(s.z));
    return std::max(0.00001f, std::max(0.00001f, std::fabs(m_Height * s.y)) - 2.0f * radius);
}

// A capsule looks the same from both ends, so only the line of the axis matters, not its sign.
Quaternionf CapsuleCollider::AxisRotation() const
{
    switch (m_Direction)
    {
    case 0:
        // A quarter turn about Z, which takes Y to -X.
        return Quaternionf(0, 0, 0.70710677f, 0.70710677f);
    case 2:
        // A quarter turn about X, which takes Y to Z.
        return Quaternionf(0.70710677f, 0, 0, 0.70710677f);
    default:
        // A half turn about X, which takes Y to -Y and so keeps the capsule upright.
        return Quaternionf(1, 0, 0, -4.371139e-8f);
    }
}

void CapsuleCollider::SetRadius(float radius)
{
    if (radius != m_Radius)
        m_Radius = radius;
    if (m_Shape == nullptr)
        return;
    m_Shape->setRadius(GetWorldRadius());
    UpdateAttachedRigidbodyMass();
    UpdateCCDSkeleton();
}

// GetWorldHeight subtracts the caps, so the value stored here is the total height from tip to tip.
void CapsuleCollider::SetHeight(float height)
{
    if (height != m_Height)
        m_Height = height;
    if (m_Shape == nullptr)
        return;
    m_Shape->setHeight(GetWorldHeight());
    UpdateAttachedRigidbodyMass();
    UpdateCCDSkeleton();
}

// The world sizes do not depend on the direction, so a new pose is enough. Without a shape,
// FollowTransform returns at once and Create picks the direction up later.
void CapsuleCollider::SetDirection(int direction)
{
    if (direction != m_Direction)
        m_Direction = direction;
    TransformChanged(int(0x80000000u));
}

void CapsuleCollider::SetCenter(const Vector3f& center)
{
    if (center != m_Center)
        m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(int(0x80000003u));
}

void CapsuleCollider::GetBounds(Vector3f& center, Vector3f& extents)
{
    if (m_Shape == nullptr)
    {
        Collider::GetBounds(center, extents);
        return;
    }
    // The bounds follow the shape's real pose, so they include the axis rotation and the centre.
    const NxMat34 pose = m_Shape->getGlobalPose();
    const float h = 0.5f * GetWorldHeight();
    const float r = GetWorldRadius();
    // Column 1 is the shape's Y axis in the world; scaled by half the height it reaches from the
    // middle to a cap centre.
    const Vector3f axis(pose.M.m[0][1] * h, pose.M.m[1][1] * h, pose.M.m[2][1] * h);
    center = FromNx(pose.t);
    // Reach of the axis plus the cap radius: height 4 and radius 1 give (1, 3, 1) upright and
    // about (2.41, 2.41, 1) when tilted 45 degrees in the XY plane.
    extents = Vector3f(std::fabs(axis.x) + r, std::fabs(axis.y) + r, std::fabs(axis.z) + r);
}

void CapsuleCollider::Create(Rigidbody* ignoreRigidbody)
{
    DestroyShape();
    NxShapeDesc desc;
    desc.type = NX_SHAPE_CAPSULE;
    desc.radius = GetWorldRadius();
    desc.height = GetWorldHeight();
    FinishCreate(desc, true, ignoreRigidbody);
}

// Both values must be pushed, since the cylinder height depends on the scaled radius as well as on
// the Y scale.
void CapsuleCollider::ScaleChanged()
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setRadius(GetWorldRadius());
    m_Shape->setHeight(GetWorldHeight());
    UpdateCCDSkeleton();
}

// Differs from the box and sphere by the extra rotation, which MoveShapeToTransform must pass too,
// so that the capsule lies the same way with and without a body.
bool CapsuleCollider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out)
{
    return GetRelativePoseWithCenter(colliderTransform, bodyTransform, m_Center, out, AxisRotation());
}

void CapsuleCollider::TransformChanged(int mask)
{
    Collider::TransformChanged(mask);
    FollowTransform(*this, mask);
}

void CapsuleCollider::MoveShapeToTransform()
{
    MoveShapeToTransformWithCenter(m_Center, AxisRotation());
}

void* CapsuleCollider::CreateCCDSkeleton(float scale)
{
    const float a = scale * GetWorldRadius();
    const float h = scale * GetWorldHeight();
    // Bottom tip, lower ring (1 to 4), upper ring (5 to 8) and top tip, along the shape's own Y
    // axis; the shape's pose supplies the direction.
    const NxVec3 vertices[10] = {{0, -a - h, 0}, {-a, -h, 0}, {0, -h, -a}, {a, -h, 0}, {0, -h, a}, {-a, h, 0},
        {0, h, -a}, {a, h, 0}, {0, h, a}, {0, h + a, 0}};
    // Four triangles close the bottom, eight form the sides between the rings and four close the
    // top.
    const uint32_t triangles[48] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 8, 3,
        8, 4, 4, 8, 5, 4, 5, 1, 9, 6, 5, 9, 7, 6, 9, 8, 7, 9, 5, 8};
    return SkeletonFrom(vertices, 10, triangles, 16);
}
