/*
 * Keeps the kit's capsule in step with the stored centre and length and with the transform. Create
 * builds the shape; after that the setters and the transform message change the live shape in
 * place. While there is no shape, the setters only store their values, and Create picks them up
 * later. Both ways of posing the shape, relative to a body or on its own, use ShapeCenter and
 * kDown, so they must change together.
 */
#include "Runtime/Physics/RaycastCollider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/Rigidbody.h"

#include "PlatformKit/Physics/PhysicsKit.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(RaycastCollider, &RaycastCollider::InitializeClass, nullptr,
    &RaycastCollider::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(RaycastCollider)

namespace RaycastColliderDetail
{
    // The kit's capsule axis (local Y) turned to point down local -Y.
    const Quaternionf kDown(1, 0, 0, -4.371139e-8f);

    // The receiver arrives as an untyped Object pointer, so it is cast back to Object first and
    // then down the class chain. The message's integer is the mask of what changed.
    void OnTransformChangedHandler(void* receiver, int, MessageData& data)
    {
        static_cast<RaycastCollider*>(static_cast<Component*>(static_cast<Object*>(receiver)))
            ->TransformChanged(data.GetInt());
    }

    bool IsFiniteCenter(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}

RaycastCollider::RaycastCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Center(Vector3f::zero()), m_Length(1.0f)
{
}

void RaycastCollider::InitializeClass()
{
    // Its own handler, so that a parent change moves the shape instead of
    // re-creating it.
    GameObject::RegisterMessageHandler(ClassID::RaycastCollider, kOnTransformChanged, &RaycastColliderDetail::OnTransformChangedHandler,
        kOnTransformChanged.parameterClassID);
}

void RaycastCollider::CleanupClass() {}

void RaycastCollider::Reset()
{
    // Only the fields are reset here; a live shape is not touched until a setter or AwakeFromLoad
    // pushes the values.
    Super::Reset();
    m_Length = 1.0f;
    m_Center = Vector3f::zero();
}

void RaycastCollider::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (IsAttached() && GetRenderingServices() != nullptr &&
        GetRenderingServices()->GetObjectLocalBounds(GetGameObject(), bounds))
    {
        // The length is the bounds' extent, not twice it: a centre at y 1 with an extent of 1
        // gives a ray from y 1 down to y 0.
        SetLength(bounds.extent.y);
        SetCenter(bounds.center);
    }
    else
    {
        SetLength(1.0f);
        SetCenter(Vector3f::zero());
    }
}

// Replaces NaN and infinity with defaults before they can reach the kit. Zero and negative lengths
// pass, and GetWorldLength deals with those.
void RaycastCollider::CheckConsistency()
{
    Super::CheckConsistency();
    if (!std::isfinite(m_Length))
        m_Length = 1.0f;
    if (!RaycastColliderDetail::IsFiniteCenter(m_Center))
        m_Center = Vector3f::zero();
}

void RaycastCollider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    if (m_Shape != nullptr)
    {
        // The values passed are the ones already stored, yet the calls are not idle: the setters
        // compare only before storing and update an existing shape regardless.
        SetLength(m_Length);
        SetCenter(m_Center);
    }
    Super::AwakeFromLoad(mode);
}

float RaycastCollider::GetWorldLength() const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    // A mirrored scale must not give a negative height: length 2 at y scale -0.5 gives 1. A zero
    // length or scale gives 0.00001, so the height stays above zero.
    return std::max(0.00001f, std::fabs(m_Length * s.y));
}

Vector3f RaycastCollider::ShapeCenter() const
{
    // With the centre at the origin and a length of 1, the capsule's middle lies at y -0.5 and its
    // upper end at the stored centre.
    return Vector3f(m_Center.x, m_Center.y - 0.5f * m_Length, m_Center.z);
}

void RaycastCollider::SetLength(float length)
{
    if (length != m_Length)
        m_Length = length;
    // A new length moves the capsule's centre too, which stays half the
    // length below the stored centre.
    if (m_Shape != nullptr)
    {
        m_Shape->setHeight(GetWorldLength());
        TransformChanged(3);
    }
}

void RaycastCollider::SetCenter(const Vector3f& center)
{
    if (center.x != m_Center.x || center.y != m_Center.y || center.z != m_Center.z)
        m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(3);
}

void RaycastCollider::Create(Rigidbody* ignoreRigidbody)
{
    // The old shape goes first, so calling Create again replaces the shape instead of adding
    // another.
    DestroyShape();
    NxShapeDesc desc;
    desc.type = NX_SHAPE_CAPSULE;
    // Anything but a trigger is practically a line. The radius is fixed at creation and does not
    // follow the transform's scale.
    desc.radius = m_IsTrigger ? 0.05f : 0.00001f;
    desc.height = GetWorldLength();
    desc.capsuleFlags = NX_SWEPT_SHAPE;
    FinishCreate(desc, true, ignoreRigidbody);
}

void RaycastCollider::ScaleChanged()
{
    if (m_Shape != nullptr)
        m_Shape->setHeight(GetWorldLength());
}

bool RaycastCollider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out)
{
    return GetRelativePoseWithCenter(colliderTransform, bodyTransform, ShapeCenter(), out, RaycastColliderDetail::kDown);
}

void RaycastCollider::TransformChanged(int mask)
{
    if (m_Shape == nullptr)
        return;
    // With a body, the shape is part of the body's actor and gets a pose relative to it; if none
    // can be computed, the old pose stays. Without a body, the shape itself is moved to the
    // transform.
    if (Rigidbody* body = GetAttachedRigidbody())
    {
        Matrix4x4f relative;
        if (GetRelativePose(*GetGameObject().GetTransformComponent(), *body->GetGameObject().GetTransformComponent(),
                relative))
            m_Shape->setLocalPose(ToNx(relative));
    }
    else
    {
        MoveShapeToTransform();
    }
    // Runs for both cases above, so a scale change also updates the height of a collider without a
    // body.
    if (mask & kScaleChanged)
        ScaleChanged();
}

void RaycastCollider::MoveShapeToTransform()
{
    MoveShapeToTransformWithCenter(ShapeCenter(), RaycastColliderDetail::kDown);
}
