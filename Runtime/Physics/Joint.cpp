/*
 * Turns joint components into kit joints. Joint::Create picks the two actors, lets the subclass
 * fill the descriptor (FillDescription), works out the frames when they are stale (SetupFrames),
 * lets the subclass finish it (FinishDescription), then loads it into the live joint or creates a
 * new one. Setters store a value and then go through ApplyChange or edit the live joint directly.
 * m_FramesInitialized says whether the frames of the live joint may be kept. Angles are degrees in
 * the limit fields and radians in the kit.
 */
#include "Runtime/Physics/Joint.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Math/Vector3Math.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS(Joint)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Joint)
NUVRA_IMPLEMENT_OBJECT_CLASS(FixedJoint)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(FixedJoint)
NUVRA_IMPLEMENT_OBJECT_CLASS(HingeJoint)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(HingeJoint)
NUVRA_IMPLEMENT_OBJECT_CLASS(SpringJoint)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SpringJoint)
NUVRA_IMPLEMENT_OBJECT_CLASS(CharacterJoint)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CharacterJoint)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ConfigurableJoint, &ConfigurableJoint::InitializeClass, nullptr,
    &ConfigurableJoint::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ConfigurableJoint)

namespace
{
    // kChangeSettings reuses the live joint's frames; kChangeFrames throws the joint away and
    // works them out again.
    enum { kChangeSettings = 0, kChangeFrames = 1 };

    constexpr float kLargestFinite = 3.40282347e38f;
    constexpr float kPi = 3.14159265358979f;

    bool IsFinite(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    // The kit is given the largest finite float for a limit of positive infinity, which stands for
    // no limit in the fields. Other values, NaN included, pass through unchanged.
    float KitLimit(float limit) { return std::isinf(limit) && limit > 0 ? kLargestFinite : limit; }

    // A world point or direction in the frame of the body behind the actor
    // (its transform's position and rotation, which the actor takes on at
    // the latest in the next step); the world itself without an actor.
    NxVec3 IntoActor(NxActor* actor, const Vector3f& world, bool point)
    {
        // An actor without user data is no Rigidbody's, so there is no transform to go by and the
        // value stays in world space.
        if (actor == nullptr || actor->userData == nullptr)
            return ToNx(world);
        Rigidbody& body = *static_cast<Rigidbody*>(actor->userData);
        Transform& transform = *body.GetGameObject().GetTransformComponent();
        // A direction is turned but not moved. Scale is left out: for an unturned body at (10, 0,
        // 0), the world point (12, 1, 0) becomes (2, 1, 0) whatever its scale.
        const Vector3f d = point ? world - transform.GetPosition() : world;
        return ToNx(RotateVectorByQuat(Inverse(transform.GetRotation()), d));
    }

    Vector3f UnitOr(const Vector3f& v, const Vector3f& fallback)
    {
        const float length = Magnitude(v);
        // A NaN length fails the first comparison, so it ends in the fallback as a zero or
        // infinite vector does. (0, 0, 4) gives (0, 0, 1).
        return length > 1e-5f && std::isfinite(length) ? v / length : fallback;
    }

    // Some unit vector at right angles to the unit vector n.
    Vector3f AnyNormalTo(const Vector3f& n)
    {
        // x is the helper unless n lies close to it, where the cross product would shrink towards
        // zero; then y is taken. n = (0, 0, 1) gives (0, 1, 0).
        const Vector3f helper = std::fabs(n.x) < 0.9f ? Vector3f(1, 0, 0) : Vector3f(0, 1, 0);
        return Normalize(Cross(n, helper));
    }
}

Joint::Joint(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_NxJoint(nullptr)
    , m_AutoConfigureConnectedAnchor(true)
    , m_Anchor(Vector3f::zero())
    , m_ConnectedAnchor(Vector3f::zero())
    , m_Axis(1, 0, 0)
    , m_FramesInitialized(false)
    , m_BreakForce(std::numeric_limits<float>::infinity())
    , m_BreakTorque(std::numeric_limits<float>::infinity())
    , m_EnableCollision(false)
{
}

Joint::~Joint()
{
    DestroyJoint();
}

void Joint::Reset()
{
    Super::Reset();
    m_Anchor = m_ConnectedAnchor = Vector3f::zero();
    m_Axis = Vector3f(1, 0, 0);
    m_AutoConfigureConnectedAnchor = true;
    m_BreakForce = m_BreakTorque = std::numeric_limits<float>::infinity();
    m_EnableCollision = false;
}

void Joint::CheckConsistency()
{
    Super::CheckConsistency();
    // A connected body on the joint's own GameObject would join the body to itself, so it is
    // dropped and the joint holds to the world. SetConnectedBody relies on this check.
    Rigidbody* connected = m_ConnectedBody;
    if (connected != nullptr && IsAttached() && connected->IsAttached() &&
        &connected->GetGameObject() == &GetGameObject())
        m_ConnectedBody = PPtr<Rigidbody>();
    if (!IsFinite(m_Anchor))
        m_Anchor = Vector3f::zero();
    if (!IsFinite(m_ConnectedAnchor))
        m_ConnectedAnchor = Vector3f::zero();
    if (!IsFinite(m_Axis))
        m_Axis = Vector3f(1, 0, 0);
    // Zero, negative and NaN limits become infinite, so a bad value gives an unbreakable joint and
    // not one that snaps at once.
    if (std::isnan(m_BreakForce) || !(m_BreakForce > 0))
        m_BreakForce = std::numeric_limits<float>::infinity();
    if (std::isnan(m_BreakTorque) || !(m_BreakTorque > 0))
        m_BreakTorque = std::numeric_limits<float>::infinity();
}

void Joint::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if (IsAttached() && GetGameObject().IsActive())
        Create();
    else
        DestroyJoint();
}

void Joint::Deactivate(DeactivateOperation operation)
{
    DestroyJoint();
    Super::Deactivate(operation);
}

void Joint::DestroyJoint()
{
    if (m_NxJoint == nullptr)
        return;
    // Without a scene there is nothing to release from, and the pointer is just dropped. Clearing
    // it makes a second call do nothing; the destructor and Deactivate both come here.
    if (NxScene* scene = GetPhysicsScene())
        scene->releaseJoint(*m_NxJoint);
    m_NxJoint = nullptr;
}

void Joint::GetGlobalAnchorAndAxes(Vector3f& anchor, Vector3f& axis, Vector3f& normal) const
{
    const Transform& transform = *const_cast<Joint*>(this)->GetGameObject().GetTransformComponent();
    anchor = transform.TransformPoint(m_Anchor);
    axis = UnitOr(transform.TransformDirection(UnitOr(m_Axis, Vector3f(1, 0, 0))), Vector3f(1, 0, 0));
    // The normal: across the axis and the anchor's offset, or any.
    Vector3f across = Cross(axis, anchor - transform.GetPosition());
    // The double cross product leaves the part of the offset at right angles to the axis. Axis (1,
    // 0, 0) and offset (2, 3, 0) give across (0, 0, 3) and normal (0, 1, 0). An offset along the
    // axis, or none, has no such part, so any normal serves.
    normal = Magnitude(across) > 1e-5f ? Normalize(Cross(across, axis)) : AnyNormalTo(axis);
}

// World position of the anchor on the connected side. With auto configuration it also overwrites
// m_ConnectedAnchor, so a value from SetConnectedAnchor then lasts only until the next frame
// set-up.
Vector3f Joint::CalculateGlobalConnectedAnchor()
{
    Vector3f anchor, axis, normal;
    GetGlobalAnchorAndAxes(anchor, axis, normal);
    Rigidbody* connected = m_ConnectedBody;
    if (m_AutoConfigureConnectedAnchor)
    {
        // Where the anchor is now, kept in the connected body's space.
        m_ConnectedAnchor = connected != nullptr && connected->IsAttached()
                                ? connected->GetGameObject().GetTransformComponent()->InverseTransformPoint(anchor)
                                : anchor;
        return anchor;
    }
    return connected != nullptr && connected->IsAttached()
               ? connected->GetGameObject().GetTransformComponent()->TransformPoint(m_ConnectedAnchor)
               : m_ConnectedAnchor;
}

// Both sides get the same world axis and normal, each expressed in its own actor's frame, so the
// two frames line up in the poses of this moment. Index 0 must hold the own body's actor when this
// is called.
void Joint::SetupFrames(NxJointDesc& desc, int)
{
    Vector3f anchor, axis, normal;
    GetGlobalAnchorAndAxes(anchor, axis, normal);
    const Vector3f connectedAnchor = CalculateGlobalConnectedAnchor();
    desc.localAnchor[0] = IntoActor(desc.actor[0], anchor, true);
    desc.localAxis[0] = IntoActor(desc.actor[0], axis, false);
    desc.localNormal[0] = IntoActor(desc.actor[0], normal, false);
    desc.localAnchor[1] = IntoActor(desc.actor[1], connectedAnchor, true);
    desc.localAxis[1] = IntoActor(desc.actor[1], axis, false);
    desc.localNormal[1] = IntoActor(desc.actor[1], normal, false);
    m_FramesInitialized = true;
}

void Joint::Create()
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr || !IsAttached())
        return;
    // Only bodies of the main scene join: a parked one is not simulated.
    auto inScene = [scene](Rigidbody* b) { return b->GetActor() != nullptr && &b->GetActor()->getScene() == scene; };
    Rigidbody* body = GetGameObject().QueryComponent<Rigidbody>();
    if (body == nullptr || !inScene(body))
    {
        DestroyJoint();
        return;
    }
    // A connected body that is the own body, inactive or outside the scene leaves other null,
    // which ties the joint to the world.
    Rigidbody* connected = m_ConnectedBody;
    NxActor* other = nullptr;
    if (connected != nullptr && connected != body && connected->IsAttached() &&
        connected->GetGameObject().IsActive() && inScene(connected))
        other = connected->GetActor();

    // Starting from the live joint's own descriptor keeps its frames, and with them the pose the
    // joint was made in, through a change of settings.
    NxJointDesc desc;
    if (m_NxJoint != nullptr)
        m_NxJoint->saveToDesc(desc);
    // Frames are made again for a new joint, and for other bodies.
    const bool swap = SwapsBodies();
    NxActor* first = swap ? other : body->GetActor();
    NxActor* second = swap ? body->GetActor() : other;
    // Compared before the actors in the descriptor are overwritten below. A live joint is updated
    // in place only while it simulates between the same two actors in the same order; a broken one
    // is replaced.
    const bool fresh = m_NxJoint == nullptr || m_NxJoint->getState() != NX_JS_SIMULATING ||
                       desc.actor[0] != first || desc.actor[1] != second;
    // The own body goes first for now, as SetupFrames expects; the kit's order is set after the
    // frames.
    desc.actor[0] = body->GetActor();
    desc.actor[1] = other;
    desc.maxForce = KitLimit(m_BreakForce);
    desc.maxTorque = KitLimit(m_BreakTorque);
    desc.userData = this;
    desc.jointFlags = m_EnableCollision ? NX_JF_COLLISION_ENABLED : 0;
    FillDescription(desc);
    if (fresh || !m_FramesInitialized)
    {
        // Frames are worked out with the own body first, then put in the
        // kit's order; frames read back from a live joint are in it already.
        SetupFrames(desc, kChangeFrames);
        if (swap)
        {
            std::swap(desc.localAnchor[0], desc.localAnchor[1]);
            std::swap(desc.localAxis[0], desc.localAxis[1]);
            std::swap(desc.localNormal[0], desc.localNormal[1]);
        }
    }
    desc.actor[0] = first;
    desc.actor[1] = second;
    // Called last, since a subclass may work from the finished frames, as CharacterJoint does for
    // its drive target.
    FinishDescription(desc);

    // When the live joint refuses the descriptor, the code falls through and tries a new joint
    // with it.
    if (!fresh && m_NxJoint->loadFromDesc(desc))
        return;
    DestroyJoint();
    m_NxJoint = scene->createJoint(desc);
    // m_NxJoint stays null after a failure, so the next Create starts afresh with new frames.
    if (m_NxJoint == nullptr)
        ErrorStringObject("The joint could not be created: its frames or limits are out of range.", GetInstanceID());
}

void Joint::ApplyChange(int kind)
{
    // Cleared even when nothing can be created now, so a later Create does not keep stale frames.
    if (kind == kChangeFrames)
        m_FramesInitialized = false;
    if (m_NxJoint != nullptr || (IsAttached() && GetGameObject().IsActive()))
    {
        // Frames are made again from the current poses.
        if (kind == kChangeFrames)
            DestroyJoint();
        Create();
    }
}

void Joint::SetAxis(const Vector3f& axis)
{
    if (!IsFinite(axis))
        return;
    m_Axis = axis;
    ApplyChange(kChangeFrames);
}

void Joint::SetAnchor(const Vector3f& anchor)
{
    if (!IsFinite(anchor))
        return;
    m_Anchor = anchor;
    ApplyChange(kChangeFrames);
}

void Joint::SetConnectedAnchor(const Vector3f& anchor)
{
    if (!IsFinite(anchor))
        return;
    m_ConnectedAnchor = anchor;
    ApplyChange(kChangeFrames);
}

void Joint::SetAutoConfigureConnectedAnchor(bool value)
{
    m_AutoConfigureConnectedAnchor = value;
    ApplyChange(kChangeFrames);
}

void Joint::SetEnableCollision(bool value)
{
    m_EnableCollision = value;
    ApplyChange(kChangeSettings);
}

void Joint::SetConnectedBody(PPtr<Rigidbody> body)
{
    m_ConnectedBody = body;
    CheckConsistency();
    ApplyChange(kChangeFrames);
}

void Joint::SetBreakForce(float force)
{
    // Positive infinity passes and means unbreakable; zero, negative values and NaN leave the old
    // limit.
    if (std::isnan(force) || !(force > 0))
        return;
    m_BreakForce = force;
    // The kit takes both limits in one call, so the torque goes along unchanged. The joint is not
    // made again, and its frames stay as they are.
    if (m_NxJoint != nullptr)
        m_NxJoint->setBreakable(KitLimit(m_BreakForce), KitLimit(m_BreakTorque));
}

void Joint::SetBreakTorque(float torque)
{
    if (std::isnan(torque) || !(torque > 0))
        return;
    m_BreakTorque = torque;
    if (m_NxJoint != nullptr)
        m_NxJoint->setBreakable(KitLimit(m_BreakForce), KitLimit(m_BreakTorque));
}

void FixedJoint::FillDescription(NxJointDesc& desc)
{
    desc.type = NX_JOINT_FIXED;
}

// Gives the limits in radians with low at most high. A limit that is not finite counts as 0, one
// beyond 360 degrees either way is reported and clamped, and a reversed pair is swapped: min 90
// and max -45 give low -0.785 and high 1.571.
void HingeJoint::ConvertHingeLimits(const JointLimits& limits, float& low, float& high)
{
    auto clamp = [](float degrees) {
        if (degrees < -360.0f || degrees > 360.0f)
        {
            ErrorString("Joint limits for hinge joint out of bounds. Limits need to be between -360 and 360 degrees.");
            degrees = std::clamp(degrees, -360.0f, 360.0f);
        }
        return degrees / 360.0f * 2.0f * kPi;
    };
    low = clamp(std::isfinite(limits.min) ? limits.min : 0.0f);
    high = clamp(std::isfinite(limits.max) ? limits.max : 0.0f);
    if (low > high)
        std::swap(low, high);
}

void HingeJoint::FillDescription(NxJointDesc& desc)
{
    desc.type = NX_JOINT_REVOLUTE;
    desc.revoluteFlags = (m_UseLimits ? NX_RJF_LIMIT_ENABLED : 0) | (m_UseMotor ? NX_RJF_MOTOR_ENABLED : 0) |
                         (m_UseSpring ? NX_RJF_SPRING_ENABLED : 0);
    ConvertHingeLimits(m_Limits, desc.limitLow, desc.limitHigh);
    // Degrees per second to radians; a motor read from a file is made safe here.
    const bool finite = std::isfinite(m_Motor.targetVelocity) && std::isfinite(m_Motor.force);
    // Speed and force stand or fall together: if either is not finite, both become 0. 90 degrees
    // per second is passed as 1.571.
    desc.motorVelocity = finite ? m_Motor.targetVelocity / 180.0f * kPi : 0.0f;
    desc.motorMaxForce = finite ? std::max(m_Motor.force, 0.0f) : 0.0f;
    // The spring towards its target angle, in radians; one read from a file
    // is made safe here too.
    const bool springFinite = std::isfinite(m_Spring.spring) && std::isfinite(m_Spring.damper) &&
                              std::isfinite(m_Spring.targetPosition) && std::fabs(m_Spring.targetPosition) <= 1e6f;
    // A number that is not finite in any of the three fields, or a target beyond a million
    // degrees, clears spring, damper and target at once.
    desc.spring = springFinite ? std::max(m_Spring.spring, 0.0f) : 0.0f;
    desc.damper = springFinite ? std::max(m_Spring.damper, 0.0f) : 0.0f;
    desc.springTarget = springFinite ? m_Spring.targetPosition / 180.0f * kPi : 0.0f;
}

void HingeJoint::SetUseSpring(bool use)
{
    m_UseSpring = use;
    ApplyChange(kChangeSettings);
}

void HingeJoint::SetSpring(const JointSpring& spring)
{
    // A spring with a number that is not finite is refused whole and the old one stays; negative
    // strength and damping are raised to 0.
    if (!std::isfinite(spring.spring) || !std::isfinite(spring.damper) || !std::isfinite(spring.targetPosition))
        return;
    m_Spring = spring;
    m_Spring.spring = std::max(m_Spring.spring, 0.0f);
    m_Spring.damper = std::max(m_Spring.damper, 0.0f);
    ApplyChange(kChangeSettings);
}

void HingeJoint::SetUseMotor(bool use)
{
    m_UseMotor = use;
    ApplyChange(kChangeSettings);
}

void HingeJoint::SetMotor(const JointMotor& motor)
{
    if (!std::isfinite(motor.targetVelocity) || !std::isfinite(motor.force))
        return;
    m_Motor = motor;
    m_Motor.force = std::max(m_Motor.force, 0.0f);
    ApplyChange(kChangeSettings);
}

void HingeJoint::SetUseLimits(bool use)
{
    m_UseLimits = use;
    ApplyChange(kChangeSettings);
}

void HingeJoint::SetLimits(const JointLimits& limits)
{
    m_Limits = limits;
    ApplyChange(kChangeSettings);
}

float HingeJoint::GetAngle() const
{
    // The kit answers in radians; without a kit joint the angle reads as 0.
    return m_NxJoint != nullptr ? m_NxJoint->getAngle() * 180.0f / kPi : 0.0f;
}

float HingeJoint::GetVelocity() const
{
    return m_NxJoint != nullptr ? m_NxJoint->getVelocity() * 180.0f / kPi : 0.0f;
}

// Finds the body's joints through the user data of the scene's joints, from either side: the
// joint's own GameObject or its connected body. Create then sees a changed actor and builds the
// joint anew, or updates it in place. A component with no kit joint in the scene at this moment is
// not found.
void RecreateJointsOfBody(const Rigidbody& body)
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr || !body.IsAttached())
        return;
    // Gathered first: making a joint again changes the scene's list.
    std::vector<int> joints;
    for (uint32_t i = 0; i < scene->getNbJoints(); ++i)
    {
        auto* joint = static_cast<Joint*>(scene->getJoints()[i]->userData);
        if (joint == nullptr || !joint->IsAttached())
            continue;
        if (&joint->GetGameObject() == &body.GetGameObject() ||
            joint->GetConnectedBody().GetInstanceID() == body.GetInstanceID())
            joints.push_back(joint->GetInstanceID());
    }
    // Ids are kept instead of pointers and looked up again, so a joint that has gone in the
    // meantime is passed over.
    for (int id : joints)
    {
        Object* object = InstanceIDToObjectNoLock(id);
        if (object != nullptr && object->IsDerivedFrom(ClassID::Joint))
            static_cast<Joint*>(object)->Create();
    }
}

void SpringJoint::Reset()
{
    Super::Reset();
    m_MinDistance = 0.0f;
    m_MaxDistance = 0.5f;
    m_Spring = 2.0f;
    m_Damper = 0.2f;
}

void SpringJoint::CheckConsistency()
{
    Super::CheckConsistency();
    if (!std::isfinite(m_Spring))
        m_Spring = 2.0f;
    if (!std::isfinite(m_Damper))
        m_Damper = 0.2f;
    if (!std::isfinite(m_MinDistance))
        m_MinDistance = 0.0f;
    if (!std::isfinite(m_MaxDistance))
        m_MaxDistance = 0.5f;
}

// The kit gets an ordered pair whichever way round the fields are: minimum 3 and maximum 1 are
// passed as 1 and 3. The fields stay as set.
void SpringJoint::PutDistances(NxJointDesc& desc) const
{
    desc.minDistance = std::min(m_MinDistance, m_MaxDistance);
    desc.maxDistance = std::max(m_MinDistance, m_MaxDistance);
}

void SpringJoint::FillDescription(NxJointDesc& desc)
{
    desc.type = NX_JOINT_DISTANCE;
    desc.spring = m_Spring;
    desc.damper = m_Damper;
    PutDistances(desc);
    desc.distanceFlags |= NX_DJF_MAX_DISTANCE_ENABLED | NX_DJF_MIN_DISTANCE_ENABLED | NX_DJF_SPRING_ENABLED;
}

// Reads the live joint's descriptor, lets change edit it and loads it back, so the frames and
// other settings stay. Without a simulating joint nothing happens here; the setters have stored
// the field by then, and the next Create uses it.
template<class Change>
void SpringJoint::ChangeLiveJoint(Change change)
{
    if (m_NxJoint == nullptr || m_NxJoint->getState() != NX_JS_SIMULATING)
        return;
    NxJointDesc desc;
    m_NxJoint->saveToDesc(desc);
    change(desc);
    m_NxJoint->loadFromDesc(desc);
}

void SpringJoint::SetSpring(float spring)
{
    m_Spring = spring;
    ChangeLiveJoint([spring](NxJointDesc& desc) { desc.spring = spring; });
}

void SpringJoint::SetDamper(float damper)
{
    m_Damper = damper;
    ChangeLiveJoint([damper](NxJointDesc& desc) { desc.damper = damper; });
}

void SpringJoint::SetMinDistance(float distance)
{
    m_MinDistance = distance;
    // Both distances are passed again, since a new minimum may change which of the two is the
    // smaller.
    ChangeLiveJoint([this](NxJointDesc& desc) { PutDistances(desc); });
}

void SpringJoint::SetMaxDistance(float distance)
{
    m_MaxDistance = distance;
    ChangeLiveJoint([this](NxJointDesc& desc) { PutDistances(desc); });
}

void CharacterJoint::Reset()
{
    Super::Reset();
    m_SwingAxis = Vector3f(0, 1, 0);
    m_LowTwistLimit = SoftJointLimit{-20, 0, 0, 0};
    m_HighTwistLimit = SoftJointLimit{70, 0, 0, 0};
    m_Swing1Limit = SoftJointLimit{40, 0, 0, 0};
    m_Swing2Limit = SoftJointLimit{0, 0, 0, 0};
    m_RotationDrive.positionSpring = 50;
    m_RotationDrive.positionDamper = 5;
    m_RotationDrive.maximumForce = 20;
    m_TargetRotation = Quaternionf::identity();
    m_TargetAngularVelocity = Vector3f::zero();
}

void CharacterJoint::CheckConsistency()
{
    Super::CheckConsistency();
    if (!IsFinite(m_SwingAxis))
        m_SwingAxis = Vector3f(0, 1, 0);
    auto repair = [](SoftJointLimit& limit, float reset) {
        if (!std::isfinite(limit.limit) || !std::isfinite(limit.bounciness) || !std::isfinite(limit.spring) ||
            !std::isfinite(limit.damper))
            limit = SoftJointLimit{reset, 0, 0, 0};
    };
    repair(m_LowTwistLimit, -20);
    repair(m_HighTwistLimit, 70);
    repair(m_Swing1Limit, 40);
    repair(m_Swing2Limit, 0);
}

void CharacterJoint::GetGlobalAnchorAndAxes(Vector3f& anchor, Vector3f& axis, Vector3f& normal) const
{
    Joint::GetGlobalAnchorAndAxes(anchor, axis, normal);
    // The frame's second direction is the swing axis: the normal lies across
    // the swing axis and the twist axis.
    const Transform& transform = *const_cast<CharacterJoint*>(this)->GetGameObject().GetTransformComponent();
    const Vector3f swing = transform.TransformDirection(m_SwingAxis);
    // With twist axis (1, 0, 0) and swing axis (0, 1, 0) the normal is (0, 0, -1), and the axis
    // crossed with that normal in FinishDescription gives the swing axis back. Parallel axes leave
    // no direction across, so the base's normal stays.
    const Vector3f across = Cross(swing, axis);
    if (Magnitude(across) > 1e-5f)
        normal = Normalize(across);
}

void CharacterJoint::FillDescription(NxJointDesc& desc)
{
    desc.type = NX_JOINT_D6;
    desc.d6Flags = NX_D6_TWIST_LIMITED | NX_D6_SWING1_LIMITED | NX_D6_SWING2_LIMITED;
    auto radians = [](float degrees) { return degrees / 180.0f * kPi; };
    const float low = radians(m_LowTwistLimit.limit), high = radians(m_HighTwistLimit.limit);
    // Ordered after conversion: -20 and 70 degrees give -0.349 and 1.222 radians, whichever field
    // holds which.
    desc.twistLow = std::min(low, high);
    desc.twistHigh = std::max(low, high);
    // Swing limits above half a turn reach the kit as they are, which refuses them.
    desc.swing1Limit = radians(std::fabs(m_Swing1Limit.limit));
    desc.swing2Limit = radians(std::fabs(m_Swing2Limit.limit));
    NxJointDriveDesc drive;
    drive.driveType = m_DriveTypeFlag ? 1u : 0u;
    drive.spring = m_RotationDrive.positionSpring;
    drive.damping = m_RotationDrive.positionDamper;
    drive.forceLimit = KitLimit(m_RotationDrive.maximumForce);
    desc.swingDrive = desc.twistDrive = desc.slerpDrive = drive;
    desc.d6Flags |= NX_D6_SLERP_DRIVE;
    desc.driveAngularVelocity = NxVec3{m_TargetAngularVelocity.x, m_TargetAngularVelocity.y, m_TargetAngularVelocity.z};
}

void CharacterJoint::SetRotationDrive(const JointDrive& drive)
{
    if (!std::isfinite(drive.positionSpring) || !std::isfinite(drive.positionDamper) || std::isnan(drive.maximumForce))
        return;
    m_RotationDrive = drive;
    // The drive is stored either way; without a kit joint it waits for the next Create and does
    // not cause one.
    if (m_NxJoint != nullptr)
        ApplyChange(kChangeSettings);
}

void CharacterJoint::SetTargetAngularVelocity(const Vector3f& velocity)
{
    if (!IsFinite(velocity))
        return;
    m_TargetAngularVelocity = velocity;
    if (m_NxJoint != nullptr)
        ApplyChange(kChangeSettings);
}

void CharacterJoint::SetSwingAxis(const Vector3f& axis)
{
    if (!IsFinite(axis))
        return;
    m_SwingAxis = axis;
    ApplyChange(kChangeFrames);
}

// field is one of this joint's four limits, handed in by the setters below. A limit with a number
// that is not finite leaves it untouched; a good one is applied at once, and the frames are kept.
void CharacterJoint::SetLimit(SoftJointLimit& field, const SoftJointLimit& limit)
{
    if (!std::isfinite(limit.limit) || !std::isfinite(limit.bounciness) || !std::isfinite(limit.spring) ||
        !std::isfinite(limit.damper))
        return;
    field = limit;
    ApplyChange(kChangeSettings);
}

void CharacterJoint::SetLowTwistLimit(const SoftJointLimit& limit) { SetLimit(m_LowTwistLimit, limit); }
void CharacterJoint::SetHighTwistLimit(const SoftJointLimit& limit) { SetLimit(m_HighTwistLimit, limit); }
void CharacterJoint::SetSwing1Limit(const SoftJointLimit& limit) { SetLimit(m_Swing1Limit, limit); }
void CharacterJoint::SetSwing2Limit(const SoftJointLimit& limit) { SetLimit(m_Swing2Limit, limit); }

void CharacterJoint::SetTargetRotation(const Quaternionf& rotation)
{
    // Without a kit joint the target is not stored at all, unlike the other drive settings.
    if (m_NxJoint == nullptr || !std::isfinite(rotation.x) || !std::isfinite(rotation.y) ||
        !std::isfinite(rotation.z) || !std::isfinite(rotation.w))
        return;
    // Normalised because FinishDescription uses the conjugate as the inverse, which holds only for
    // unit quaternions.
    m_TargetRotation = NormalizeSafe(rotation);
    ApplyChange(kChangeSettings);
}

// Needs localAxis[0] and localNormal[0] filled, so Create calls it after the frames. Conjugating
// by G carries a turn about x, y or z to one about axis, normal or across, and conj(T) reverses
// it: 30 degrees about x becomes -30 about the axis. No rotation stays no rotation.
void CharacterJoint::FinishDescription(NxJointDesc& desc)
{
    // The target in the joint's frame: G conj(T) conj(G), G the rotation
    // of the frame (axis, normal, across) on the joint's own body.
    const NxVec3& a = desc.localAxis[0];
    const NxVec3& n = desc.localNormal[0];
    const Vector3f axis(a.x, a.y, a.z), normal(n.x, n.y, n.z);
    const Vector3f across = Cross(axis, normal);
    Matrix3x3f frame;
    for (int r = 0; r < 3; ++r)
    {
        frame.Get(r, 0) = axis[r];
        frame.Get(r, 1) = normal[r];
        frame.Get(r, 2) = across[r];
    }
    const Quaternionf g = NormalizeSafe(MatrixToQuaternion(frame));
    const Quaternionf target = g * Conjugate(m_TargetRotation) * Conjugate(g);
    desc.driveOrientation = NxQuat{target.x, target.y, target.z, target.w};
}

// ---------------------------------------------------------------------------
// The configurable joint.

namespace
{
    bool IsFiniteLimit(const SoftJointLimit& l)
    {
        return std::isfinite(l.limit) && std::isfinite(l.bounciness) && std::isfinite(l.spring) && std::isfinite(l.damper);
    }

    bool IsFiniteDrive(const JointDrive& d)
    {
        // The maximum force may be infinite, as KitLimit turns that into a finite number; NaN is
        // refused.
        return std::isfinite(d.positionSpring) && std::isfinite(d.positionDamper) && !std::isnan(d.maximumForce);
    }

    NxJointDriveDesc ToKitDrive(const JointDrive& d)
    {
        NxJointDriveDesc drive;
        drive.driveType = uint32_t(d.mode);
        drive.spring = d.positionSpring;
        drive.damping = d.positionDamper;
        drive.forceLimit = KitLimit(d.maximumForce);
        return drive;
    }

    float Radians(float degrees) { return degrees / 360.0f * 2.0f * 3.1415927f; }
}

ConfigurableJoint::ConfigurableJoint(MemoryLabel label, ObjectCreationMode mode) : Joint(label, mode)
{
    m_SecondaryAxis = Vector3f::zero();
}

void ConfigurableJoint::Reset()
{
    Super::Reset();
    // For the angular entries 2 means free and 1 limited, as FillDescription maps them.
    for (int& motion : m_Motion)
        motion = 2;
    // m_Limits and m_Drives are tables of pointers, so these loops write through them into the
    // limits and drives they point to.
    for (SoftJointLimit* limit : m_Limits)
        *limit = SoftJointLimit{};
    for (JointDrive* drive : m_Drives)
        *drive = JointDrive{0, 0, 0, kLargestFinite};
    m_ProjectionMode = 0;
    m_ProjectionDistance = 0.1f;
    m_ProjectionAngle = 5.0f;
    m_RotationDriveMode = 0;
    m_ConfiguredInWorldSpace = false;
    m_SwapBodies = false;
    m_TargetPosition = Vector3f::zero();
    m_TargetRotation = Quaternionf::identity();
    m_TargetVelocity = Vector3f::zero();
    m_TargetAngularVelocity = Vector3f::zero();
    m_SecondaryAxis = Vector3f(0, 1, 0);
}

void ConfigurableJoint::CheckConsistency()
{
    Super::CheckConsistency();
    if (!IsFinite(m_SecondaryAxis))
        m_SecondaryAxis = Vector3f(0, 1, 0);
    for (int& motion : m_Motion)
        if (motion < 0 || motion > 2)
            motion = 2;
    for (SoftJointLimit* limit : m_Limits)
        if (!IsFiniteLimit(*limit))
            *limit = SoftJointLimit{};
    for (JointDrive* drive : m_Drives)
        if (!IsFiniteDrive(*drive))
            *drive = JointDrive{0, 0, 0, kLargestFinite};
    for (Vector3f* v : {&m_TargetPosition, &m_TargetVelocity, &m_TargetAngularVelocity})
        if (!IsFinite(*v))
            *v = Vector3f::zero();
    const Quaternionf& q = m_TargetRotation;
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
        m_TargetRotation = Quaternionf::identity();
    if (!std::isfinite(m_ProjectionDistance))
        m_ProjectionDistance = 0.1f;
    if (!std::isfinite(m_ProjectionAngle))
        m_ProjectionAngle = 5.0f;
}

void ConfigurableJoint::GetGlobalAnchorAndAxes(Vector3f& anchor, Vector3f& axis, Vector3f& normal) const
{
    // A primary axis shorter than about 0.003 (squared length below 1e-5) is taken as x before the
    // pair is made orthonormal, since it gives no dependable direction.
    Vector3f a = SqrMagnitude(m_Axis) < 1e-5f ? Vector3f(1, 0, 0) : m_Axis;
    Vector3f s = m_SecondaryAxis;
    OrthoNormalize2(a, s);
    const Transform& transform = *const_cast<ConfigurableJoint*>(this)->GetGameObject().GetTransformComponent();
    anchor = transform.TransformPoint(m_Anchor);
    // In world space the axes are used as they stand and do not turn with the transform; the
    // anchor still goes through it.
    if (m_ConfiguredInWorldSpace)
    {
        axis = a;
        normal = s;
    }
    else
    {
        axis = UnitOr(transform.TransformDirection(a), Vector3f(1, 0, 0));
        normal = UnitOr(transform.TransformDirection(s), AnyNormalTo(axis));
    }
}

// Also runs on a descriptor read back from a live joint (RefreshKitJoint), so a setting left out
// here would keep its old value. What it does not touch, such as the frames and break limits,
// stays on purpose.
void ConfigurableJoint::FillDescription(NxJointDesc& desc)
{
    desc.type = NX_JOINT_D6;
    // Entries 0 to 2 of m_Motion are the linear axes, 3 to 5 the angular ones.
    for (int i = 0; i < 3; ++i)
        desc.linearMotion[i] = uint32_t(m_Motion[i]);
    desc.linearLimit = std::fabs(m_LinearLimit.limit);
    // Angular x is the twist, y the first swing, z the second.
    const uint32_t limited[3] = {NX_D6_TWIST_LIMITED, NX_D6_SWING1_LIMITED, NX_D6_SWING2_LIMITED};
    const uint32_t freed[3] = {NX_D6_TWIST_FREE, NX_D6_SWING1_FREE, NX_D6_SWING2_FREE};
    // Assigned, not added: flags read back from the live joint would otherwise keep a direction
    // free after it was limited.
    desc.d6Flags = m_RotationDriveMode != 0 ? NX_D6_SLERP_DRIVE : 0;
    // An angular motion of 0 sets neither flag; m_Motion[4] at 1 sets NX_D6_SWING1_LIMITED.
    for (int i = 0; i < 3; ++i)
        if (m_Motion[3 + i] == 1)
            desc.d6Flags |= limited[i];
        else if (m_Motion[3 + i] == 2)
            desc.d6Flags |= freed[i];
    const float low = Radians(m_LowAngularXLimit.limit), high = Radians(m_HighAngularXLimit.limit);
    desc.twistLow = std::min(low, high);
    desc.twistHigh = std::max(low, high);
    // Swing limits above half a turn reach the kit as they are, which refuses them.
    desc.swing1Limit = Radians(std::fabs(m_AngularYLimit.limit));
    desc.swing2Limit = Radians(std::fabs(m_AngularZLimit.limit));
    desc.linearDrive[0] = ToKitDrive(m_XDrive);
    desc.linearDrive[1] = ToKitDrive(m_YDrive);
    desc.linearDrive[2] = ToKitDrive(m_ZDrive);
    desc.twistDrive = ToKitDrive(m_AngularXDrive);
    desc.swingDrive = ToKitDrive(m_AngularYZDrive);
    desc.slerpDrive = ToKitDrive(m_SlerpDrive);
    desc.projectionMode = uint32_t(m_ProjectionMode);
    desc.projectionDistance = m_ProjectionDistance;
    desc.projectionAngle = Radians(m_ProjectionAngle);
    desc.drivePosition = NxVec3{m_TargetPosition.x, m_TargetPosition.y, m_TargetPosition.z};
    desc.driveOrientation = NxQuat{m_TargetRotation.x, m_TargetRotation.y, m_TargetRotation.z, m_TargetRotation.w};
    desc.driveLinearVelocity = NxVec3{m_TargetVelocity.x, m_TargetVelocity.y, m_TargetVelocity.z};
    desc.driveAngularVelocity = NxVec3{m_TargetAngularVelocity.x, m_TargetAngularVelocity.y, m_TargetAngularVelocity.z};
}

// Applies changed settings to the live joint in place and keeps its actors, frames and break
// limits. A broken joint is left alone, where Create would replace it; without a joint the fields
// wait for Create.
void ConfigurableJoint::RefreshKitJoint()
{
    if (m_NxJoint == nullptr || m_NxJoint->getState() == NX_JS_BROKEN)
        return;
    NxJointDesc desc;
    m_NxJoint->saveToDesc(desc);
    FillDescription(desc);
    m_NxJoint->loadFromDesc(desc);
}

// World-space axes and swapped bodies change the frames themselves or their order, which
// RefreshKitJoint would keep, so the joint is released and built again with new frames.
void ConfigurableJoint::RecreateJoint()
{
    DestroyJoint();
    m_FramesInitialized = false;
    if (IsAttached() && GetGameObject().IsActive())
        Create();
}

void ConfigurableJoint::SetMotion(int axis, int motion)
{
    if (axis < 0 || axis > 5)
        return;
    m_Motion[axis] = motion;
    RefreshKitJoint();
}

void ConfigurableJoint::SetSecondaryAxis(const Vector3f& axis)
{
    if (!IsFinite(axis))
        return;
    m_SecondaryAxis = axis;
    ApplyChange(kChangeFrames);
}

void ConfigurableJoint::SetLimit(int which, const SoftJointLimit& limit)
{
    // A bad index or a number that is not finite changes nothing, neither the stored limit nor the
    // live joint.
    if (which < 0 || which > 4 || !IsFiniteLimit(limit))
        return;
    *m_Limits[which] = limit;
    RefreshKitJoint();
}

void ConfigurableJoint::SetDrive(int which, const JointDrive& drive)
{
    if (which < 0 || which > 5 || !IsFiniteDrive(drive))
        return;
    *m_Drives[which] = drive;
    RefreshKitJoint();
}

void ConfigurableJoint::SetRotationDriveMode(int mode)
{
    m_RotationDriveMode = mode;
    RefreshKitJoint();
}

void ConfigurableJoint::SetProjectionMode(int mode)
{
    m_ProjectionMode = mode;
    RefreshKitJoint();
}

void ConfigurableJoint::SetProjectionDistance(float distance)
{
    if (!std::isfinite(distance))
        return;
    m_ProjectionDistance = distance;
    RefreshKitJoint();
}

void ConfigurableJoint::SetProjectionAngle(float degrees)
{
    if (!std::isfinite(degrees))
        return;
    m_ProjectionAngle = degrees;
    RefreshKitJoint();
}

void ConfigurableJoint::SetConfiguredInWorldSpace(bool value)
{
    m_ConfiguredInWorldSpace = value;
    RecreateJoint();
}

void ConfigurableJoint::SetSwapBodies(bool value)
{
    m_SwapBodies = value;
    RecreateJoint();
}

void ConfigurableJoint::SetTargetPosition(const Vector3f& position)
{
    if (!IsFinite(position))
        return;
    m_TargetPosition = position;
    RefreshKitJoint();
}

void ConfigurableJoint::SetTargetRotation(const Quaternionf& rotation)
{
    if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
        !std::isfinite(rotation.w))
        return;
    // Stored as given, without normalising.
    m_TargetRotation = rotation;
    // Reaches the kit's driveOrientation as it stands, while CharacterJoint first carries its
    // target into the joint's frame.
    RefreshKitJoint();
}

void ConfigurableJoint::SetTargetVelocity(const Vector3f& velocity)
{
    if (!IsFinite(velocity))
        return;
    m_TargetVelocity = velocity;
    RefreshKitJoint();
}

void ConfigurableJoint::SetTargetAngularVelocity(const Vector3f& velocity)
{
    if (!IsFinite(velocity))
        return;
    m_TargetAngularVelocity = velocity;
    // The velocity is passed without a conversion from degrees, unlike the hinge motor's speed.
    RefreshKitJoint();
}
