/*
 * Puts a wheel shape of the kit on the body above it and keeps that shape in step with the stored
 * settings and the transform. Create builds the shape from the stored values, with radius and
 * suspension travel scaled to world size; without a body it makes none. The setters for stored
 * settings work with or without a shape, and later changes go to the shape directly, waking the
 * body. Motor torque, brake torque and steering live in the kit shape alone. Transform messages
 * arrive through the registered handler and end in TransformChanged, which updates the pose and,
 * if needed, the scaled sizes.
 */
#include "Runtime/Physics/WheelCollider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/Rigidbody.h"

#include "PlatformKit/Physics/PhysicsKit.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(WheelCollider, &WheelCollider::InitializeClass, nullptr,
    &WheelCollider::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(WheelCollider)

namespace WheelColliderDetail
{
    // Floor for world radius, world suspension travel and mass. It keeps a zero scale from giving
    // a wheel of no size, and the inverse mass finite, at most about 100000.
    const float kMinimum = 0.00001f;
    const float kWheelPi = 3.1415927f;
    // The kit's wheel flags 2 and 4.
    const uint32_t kWheelFlags = 6;
    // The scene's friction-free material: the tire curves make the grip.
    const uint16_t kWheelMaterial = 2;
    const float kWakeCounter = 0.4f;

    // The message system passes the receiver as a void pointer, so the casts go back through
    // Object and Component to reach the right address. The message's integer is the mask of what
    // changed.
    void OnTransformChangedHandler(void* receiver, int, MessageData& data)
    {
        static_cast<WheelCollider*>(static_cast<Component*>(static_cast<Object*>(receiver)))
            ->TransformChanged(data.GetInt());
    }

    // The values are given by position, so their order must match the fields of the kit's struct.
    NxTireFunctionDesc ToKit(const WheelFrictionCurve& c)
    {
        return NxTireFunctionDesc{c.extremumSlip, c.extremumValue, c.asymptoteSlip, c.asymptoteValue, c.stiffnessFactor};
    }

    NxSpringDesc ToKit(const JointSpring& s) { return NxSpringDesc{s.spring, s.damper, s.targetPosition}; }

    bool SameCurve(const WheelFrictionCurve& a, const WheelFrictionCurve& b)
    {
        return a.extremumSlip == b.extremumSlip && a.extremumValue == b.extremumValue &&
               a.asymptoteSlip == b.asymptoteSlip && a.asymptoteValue == b.asymptoteValue &&
               a.stiffnessFactor == b.stiffnessFactor;
    }

    bool Finite(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    Vector3f FromKit(const NxVec3& v) { return Vector3f(v.x, v.y, v.z); }
}

using namespace WheelColliderDetail;

WheelCollider::WheelCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Center(Vector3f::zero()), m_Radius(1.0f), m_SuspensionDistance(0.1f), m_Mass(1.0f)
{
    // The kit's own tire defaults until a reset.
    m_ForwardFriction = WheelFrictionCurve{1, 0.02f, 2, 0.01f, 1000000};
    m_SidewaysFriction = m_ForwardFriction;
}

// Without this registration the wheel's shape would not follow its transform when that moves or
// scales.
void WheelCollider::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::WheelCollider, kOnTransformChanged,
        &WheelColliderDetail::OnTransformChangedHandler, kOnTransformChanged.parameterClassID);
}

void WheelCollider::CleanupClass() {}

// Writes the fields alone. A shape that already exists keeps its settings until a setter or Create
// passes the new ones on.
void WheelCollider::Reset()
{
    Super::Reset();
    m_Center = Vector3f::zero();
    m_SuspensionSpring = JointSpring{1, 0, 0};
    m_ForwardFriction = WheelFrictionCurve{};
    m_SidewaysFriction = WheelFrictionCurve{};
    m_Radius = 1.0f;
    m_SuspensionDistance = 0.1f;
    m_Mass = 1.0f;
}

// Fits the wheel to the renderer's local bounds if there are some: an extent.y of 0.4 gives radius
// 0.4 and suspension distance 0.04. It goes through the setters, so an existing shape changes as
// well.
void WheelCollider::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (IsAttached() && GetRenderingServices() != nullptr &&
        GetRenderingServices()->GetObjectLocalBounds(GetGameObject(), bounds))
    {
        SetCenter(bounds.center);
        SetRadius(bounds.extent.y);
        SetSuspensionDistance(0.1f * bounds.extent.y);
    }
    else
    {
        SetCenter(Vector3f::zero());
        SetRadius(1.0f);
        SetSuspensionDistance(0.1f);
    }
    SetForwardFriction(WheelFrictionCurve{});
    SetSidewaysFriction(WheelFrictionCurve{});
}

void WheelCollider::CheckConsistency()
{
    Super::CheckConsistency();
    // Values that would reach the kit unchecked are put back to the reset
    // ones; the curves and springs the kit checks itself.
    if (!Finite(m_Center))
        m_Center = Vector3f::zero();
    if (!std::isfinite(m_Radius))
        m_Radius = 1.0f;
    if (!std::isfinite(m_SuspensionDistance))
        m_SuspensionDistance = 0.1f;
    if (!std::isfinite(m_Mass))
        m_Mass = 1.0f;
    // Comes after the finite test, because the floor alone would let infinity through. Radius and
    // suspension distance get their floor later, when they are scaled to world size.
    m_Mass = std::max(kMinimum, m_Mass);
}

// Loading writes the fields behind the setters' backs. The setters for centre, radius, suspension
// and curves pass their value on even when it equals the stored one, which is what brings an
// existing shape up to date here.
void WheelCollider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    if (m_Shape != nullptr)
    {
        SetCenter(m_Center);
        SetRadius(m_Radius);
        SetSuspensionDistance(m_SuspensionDistance);
        SetSuspensionSpring(m_SuspensionSpring);
        SetForwardFriction(m_ForwardFriction);
        SetSidewaysFriction(m_SidewaysFriction);
        SetMass(m_Mass);
    }
    Super::AwakeFromLoad(mode);
}

// Just the y scale counts, and its sign is dropped: radius 0.5 under a y scale of -2 gives 1. With
// kMinimum as the first argument, std::max also returns it when the product is not a number. The
// wheel must be attached to a GameObject.
float WheelCollider::GetWorldRadius() const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    return std::max(kMinimum, std::fabs(m_Radius * s.y));
}

float WheelCollider::GetWorldSuspensionDistance() const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    return std::max(kMinimum, std::fabs(m_SuspensionDistance * s.y));
}

// A sleeping body is not simulated, so a changed setting would show no effect until something else
// woke it.
void WheelCollider::WakeBody()
{
    if (m_Shape != nullptr)
        m_Shape->getActor().wakeUp(kWakeCounter);
}

// The centre is part of the shape's pose, so TransformChanged is used to work that out again, with
// or without a body.
void WheelCollider::SetCenter(const Vector3f& center)
{
    if (center.x != m_Center.x || center.y != m_Center.y || center.z != m_Center.z)
        m_Center = center;
    if (m_Shape != nullptr)
    {
        TransformChanged(kPositionAndRotationChanged);
        WakeBody();
    }
}

void WheelCollider::SetRadius(float radius)
{
    // The stored radius stays unscaled; the shape gets the world radius, worked out anew from the
    // current scale.
    if (radius != m_Radius)
        m_Radius = radius;
    if (m_Shape != nullptr)
    {
        m_Shape->setRadius(GetWorldRadius());
        // The wheel weighs in the body as a ball of its radius: a new
        // radius moves the body's centre of mass.
        UpdateAttachedRigidbodyMass();
        WakeBody();
    }
}

void WheelCollider::SetSuspensionDistance(float distance)
{
    if (distance != m_SuspensionDistance)
        m_SuspensionDistance = distance;
    if (m_Shape != nullptr)
    {
        m_Shape->setSuspensionTravel(GetWorldSuspensionDistance());
        WakeBody();
    }
}

void WheelCollider::SetSuspensionSpring(const JointSpring& spring)
{
    if (spring.spring != m_SuspensionSpring.spring || spring.damper != m_SuspensionSpring.damper ||
        spring.targetPosition != m_SuspensionSpring.targetPosition)
        m_SuspensionSpring = spring;
    if (m_Shape != nullptr)
    {
        m_Shape->setSuspension(ToKit(m_SuspensionSpring));
        WakeBody();
    }
}

void WheelCollider::SetForwardFriction(const WheelFrictionCurve& curve)
{
    if (!SameCurve(curve, m_ForwardFriction))
        m_ForwardFriction = curve;
    if (m_Shape != nullptr)
    {
        m_Shape->setLongitudalTireForceFunction(ToKit(m_ForwardFriction));
        WakeBody();
    }
}

void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& curve)
{
    if (!SameCurve(curve, m_SidewaysFriction))
        m_SidewaysFriction = curve;
    if (m_Shape != nullptr)
    {
        m_Shape->setLateralTireForceFunction(ToKit(m_SidewaysFriction));
        WakeBody();
    }
}

// Stores at least kMinimum and gives the kit the inverse: a mass of 20 is sent as 0.05. Unlike a
// new radius, a new wheel mass leaves the body's mass distribution alone.
void WheelCollider::SetMass(float mass)
{
    if (mass == m_Mass)
        return;
    // Not a number stays out of the kit: the stored mass is kept.
    if (!std::isfinite(mass))
    {
        ErrorStringObject("Invalid parameter because it was infinity or nan.", GetInstanceID());
        return;
    }
    m_Mass = std::max(kMinimum, mass);
    if (m_Shape != nullptr)
    {
        m_Shape->setInverseWheelMass(1.0f / m_Mass);
        WakeBody();
    }
}

float WheelCollider::GetMotorTorque() const { return m_Shape != nullptr ? m_Shape->getMotorTorque() : 0.0f; }

// The torque is not stored in the component. Without a shape the call is dropped and the getter
// returns 0, and Create does not put it in its descriptor; brake torque and steering work the same
// way.
void WheelCollider::SetMotorTorque(float torque)
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setMotorTorque(torque);
    WakeBody();
}

float WheelCollider::GetBrakeTorque() const { return m_Shape != nullptr ? m_Shape->getBrakeTorque() : 0.0f; }

void WheelCollider::SetBrakeTorque(float torque)
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setBrakeTorque(torque);
    WakeBody();
}

// The kit's angle is in radians: 1.5708 is returned as 90 degrees. SetSteerAngle does the reverse.
float WheelCollider::GetSteerAngle() const
{
    return m_Shape != nullptr ? m_Shape->getSteerAngle() * 0.5f / kWheelPi * 360.0f : 0.0f;
}

void WheelCollider::SetSteerAngle(float degrees)
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setSteerAngle(degrees / 360.0f * 2.0f * kWheelPi);
    WakeBody();
}

// The kit's return value tells whether the wheel touches a shape; the contact data is filled in
// but not needed here.
bool WheelCollider::GetIsGrounded() const
{
    NxWheelContactData contact;
    return m_Shape != nullptr && m_Shape->getContact(contact) != nullptr;
}

// On false, hit is left untouched, so callers must test the result before reading it.
bool WheelCollider::GetGroundHit(WheelGroundHit& hit) const
{
    NxWheelContactData contact;
    NxShape* touched = m_Shape != nullptr ? m_Shape->getContact(contact) : nullptr;
    if (touched == nullptr)
        return false;
    hit.point = FromKit(contact.contactPoint);
    hit.normal = FromKit(contact.contactNormal);
    hit.forwardDir = FromKit(contact.longitudalDirection);
    hit.sidewaysDir = FromKit(contact.lateralDirection);
    hit.force = contact.contactForce;
    hit.forwardSlip = contact.longitudalSlip;
    hit.sidewaysSlip = contact.lateralSlip;
    // userData is a void pointer, so it must have been stored as a Collider pointer for this cast
    // to be right.
    hit.collider = static_cast<Collider*>(touched->userData);
    return true;
}

// Turns radians per second into turns per minute: 62.83 is ten turns a second, so 600.
float WheelCollider::GetRpm() const
{
    return m_Shape != nullptr ? m_Shape->getAxleSpeed() / 6.2831855f * 60.0f : 0.0f;
}

// The old shape goes first, so a failure below leaves the wheel without one. Setters then just
// store their values for the next Create.
void WheelCollider::Create(Rigidbody* ignoreRigidbody)
{
    DestroyShape();
    NxShapeDesc desc;
    desc.type = NX_SHAPE_WHEEL;
    desc.materialIndex = kWheelMaterial;
    desc.radius = GetWorldRadius();
    desc.suspensionTravel = GetWorldSuspensionDistance();
    desc.suspension = ToKit(m_SuspensionSpring);
    desc.longitudalTireForceFunction = ToKit(m_ForwardFriction);
    desc.lateralTireForceFunction = ToKit(m_SidewaysFriction);
    desc.inverseWheelMass = 1.0f / std::max(kMinimum, m_Mass);
    desc.wheelFlags = kWheelFlags;
    // A wheel is never a trigger.
    m_IsTrigger = false;
    // A wheel needs a body to act on, so none is made without one. The same ignoreRigidbody goes
    // to this search and to FinishCreate, so that both leave out the same body.
    if (FindAttachedRigidbody(ignoreRigidbody) == nullptr)
    {
        ErrorStringObject("WheelCollider requires an attached Rigidbody to function.", GetInstanceID());
        return;
    }
    FinishCreate(desc, false, ignoreRigidbody);
}

// With a shape present, Create runs and puts the flag back to false, so asking for a trigger
// rebuilds the wheel but does not make it one.
void WheelCollider::SetIsTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    if (m_Shape != nullptr)
        Create(nullptr);
}

// Radius and suspension travel follow the scale, and the body's mass distribution follows the
// radius. The pose is left to TransformChanged.
void WheelCollider::ScaleChanged()
{
    if (m_Shape == nullptr)
        return;
    m_Shape->setRadius(GetWorldRadius());
    m_Shape->setSuspensionTravel(GetWorldSuspensionDistance());
    UpdateAttachedRigidbodyMass();
    WakeBody();
}

bool WheelCollider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out)
{
    return GetRelativePoseWithCenter(colliderTransform, bodyTransform, m_Center, out);
}

// With a body the shape's pose is relative to it, so it is worked out from both transforms; if
// GetRelativePose returns false the old pose stays. Without a body the shape is moved to the
// transform directly.
void WheelCollider::TransformChanged(int mask)
{
    if (m_Shape == nullptr)
        return;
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
    // Sizes are recomputed just for a scale change, which spares plain moves the update of the
    // body's mass.
    if (mask & kScaleChanged)
        ScaleChanged();
    WakeBody();
}

// Adds this wheel's centre to the move, as GetRelativePose does for the pose relative to a body,
// so both paths place the wheel by the same offset.
void WheelCollider::MoveShapeToTransform()
{
    MoveShapeToTransformWithCenter(m_Center);
}
