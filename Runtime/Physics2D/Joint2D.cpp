/*
 * Builds Box2D joints from the stored settings of the distance, hinge, spring, slider and wheel
 * components, and keeps both in step as settings change. Recreate drops the present joint and, on
 * an active object with the component enabled, runs the type's Create, which fills a definition
 * and passes it to CreateJointFromDef to find the bodies and make the joint. m_Joint is null while
 * no joint exists, so setters store their value first and touch the library only when there is a
 * joint. Hinges and sliders carry their reference angle across a rebuild, unless DestroyJoint is
 * told to forget it. The joint's user data points back to its component, which lets the static
 * functions go from a body's joint list to the components.
 */
#include "Runtime/Physics2D/Joint2D.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdio>

NUVRA_IMPLEMENT_OBJECT_CLASS(Joint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Joint2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(AnchoredJoint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AnchoredJoint2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(DistanceJoint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(DistanceJoint2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(HingeJoint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(HingeJoint2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(SpringJoint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SpringJoint2D)

namespace Joint2DDetail
{
    // Components hold angles and angular speeds in degrees, the library in radians: 180 degrees
    // times this factor is about 3.14159.
    constexpr float kJointDegToRad = 0.017453292f;
    constexpr float kJointRadToDeg = 57.29578f;
    // Reaction and motor queries divide 1 by the time step. Refusing anything shorter keeps that
    // quotient at 10000 or less and rules out a division by zero.
    constexpr float kSmallestTimeStep = 0.0001f;

    // Not a number gives the lower bound.
    float ClampTo(float value, float lo, float hi) { return value >= lo ? std::min(value, hi) : lo; }
    // An infinity or a not-a-number in either coordinate makes the whole vector unusable, as
    // callers replace or refuse both coordinates together.
    bool Finite2(const Vector2f& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

    // The motor as the library takes it: the speed within a million degrees
    // per second either way, the largest force or torque from 0 to a million.
    JointMotor2D ClampedMotor(const JointMotor2D& motor)
    {
        // Works on a copy, so a caller can keep the values as given and still pass bounded ones
        // on. A speed of 2000000 comes back as 1000000, and a force of -5 as 0.
        JointMotor2D clamped;
        clamped.m_MotorSpeed = ClampTo(motor.m_MotorSpeed, -1000000.0f, 1000000.0f);
        clamped.m_MaximumMotorForce = ClampTo(motor.m_MaximumMotorForce, 0.0f, 1000000.0f);
        return clamped;
    }

    Joint2D* JointOf(b2Joint* joint)
    {
        // Reads back the pointer that CreateJointFromDef put in the user data. A joint made
        // without a component has 0 there and gives null, so callers must test the result.
        return joint != nullptr ? reinterpret_cast<Joint2D*>(joint->GetUserData().pointer) : nullptr;
    }
}

using namespace Joint2DDetail;

// ---- Joint2D ------------------------------------------------------------------

Joint2D::Joint2D(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_CollideConnected(false), m_Joint(nullptr), m_JointWorld(nullptr)
{
}

// The derived parts are already gone when this runs, so an override of DestroyJoint could not be
// reached. The qualified call says so and releases just the library's joint.
Joint2D::~Joint2D() { Joint2D::DestroyJoint(true); }

// The other load modes build nothing here. Recreate drops an existing joint before building, so
// running this as well as AddToManager does not leave two joints.
void Joint2D::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Objects made from code (reset, or added by a script after the reset
    // that follows joining the game object) build their joint now.
    if (mode == kAwakeDefault || mode == kAwakeCreatedFromCode)
        Recreate();
}

// Derived types call this first and then restore their own defaults. DestroyJoint(true) reaches
// their override, which is how a hinge or slider also loses its remembered reference angle without
// clearing it in its own Reset.
void Joint2D::Reset()
{
    Super::Reset();
    DestroyJoint(true);
    m_ConnectedRigidBody = PPtr<Rigidbody2D>();
    m_CollideConnected = false;
}

void Joint2D::Deactivate(DeactivateOperation operation)
{
    // Only destruction forgets the reference angle. After a plain deactivation the object may come
    // back, and its hinge or slider must then measure from the same zero as before.
    DestroyJoint(operation == kWillDestroySingleComponentDeactivate || operation == kWillDestroyGameObjectDeactivate);
    Super::Deactivate(operation);
}

// Joining and leaving the manager makes and removes the joint. Leaving passes false, so that
// joining again restores the remembered reference angle.
void Joint2D::AddToManager() { Recreate(); }
void Joint2D::RemoveFromManager() { DestroyJoint(false); }

// The one path for building a joint anew. The old joint goes first, even when the object is
// inactive or the component disabled, so a component that may not have a joint ends up without
// one. Passing false lets the overrides save what the next Create needs.
void Joint2D::Recreate()
{
    DestroyJoint(false);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr && gameObject->IsActive() && GetEnabled())
        Create();
}

// The flag has no effect at this level; overrides use it and must read what they need from m_Joint
// before calling here, since it is null afterwards. Calling again without a joint does nothing, so
// deactivation followed by removal from the manager is fine.
void Joint2D::DestroyJoint(bool)
{
    if (m_Joint == nullptr)
        return;
    // A joint of a world that is gone went with it.
    if (b2World* world = GetPhysics2DWorld(); world != nullptr && world == m_JointWorld)
        Box2DAdapter::DestroyJoint(*world, m_Joint);
    // Cleared whether or not the library was called, so that later setters and getters see that
    // there is no joint.
    m_Joint = nullptr;
    m_JointWorld = nullptr;
}

// Drops the joints attached to the body on either end, including those whose component sits on the
// other body. The components keep their settings and can build again through Recreate.
void Joint2D::DestroyJointsOfBody(b2Body* body, bool forget)
{
    if (body == nullptr)
        return;
    for (b2JointEdge* edge = body->GetJointList(); edge != nullptr;)
    {
        // The edge is part of the joint and is freed with it, so the next one must be read before
        // DestroyJoint.
        b2JointEdge* next = edge->next;
        if (Joint2D* joint = JointOf(edge->joint))
            joint->DestroyJoint(forget);
        edge = next;
    }
}

// Builds the body's joints again from their components. Nothing happens for joints already
// destroyed: they are no longer in the list, so their components cannot be found from here.
void Joint2D::RecreateJointsOfBody(b2Body* body)
{
    if (body == nullptr)
        return;
    // Recreating edits the body's joint list: take the components first.
    std::vector<Joint2D*> joints;
    // Only collects, without changing the list. The search keeps a component from being rebuilt
    // twice should it turn up more than once.
    for (b2JointEdge* edge = body->GetJointList(); edge != nullptr; edge = edge->next)
        if (Joint2D* joint = JointOf(edge->joint))
            if (std::find(joints.begin(), joints.end(), joint) == joints.end())
                joints.push_back(joint);
    for (Joint2D* joint : joints)
        joint->Recreate();
}

// A spring's stiffness and damping are computed from the masses of its two bodies, so a new mass
// would leave the old numbers giving a different frequency. The cast yields null for other joint
// types and for joints without a component, and these are passed over.
void Joint2D::MassChangedOnBody(b2Body* body)
{
    if (body == nullptr)
        return;
    for (b2JointEdge* edge = body->GetJointList(); edge != nullptr; edge = edge->next)
        if (SpringJoint2D* spring = dynamic_cast<SpringJoint2D*>(JointOf(edge->joint)))
            spring->ApplySpring();
}

void Joint2D::SetConnectedBody(PPtr<Rigidbody2D> body)
{
    m_ConnectedRigidBody = body;
    // Rebuilds even when there is no joint now: the former body may have been the reason that none
    // could be made, for instance because its object was inactive.
    Recreate();
}

void Joint2D::SetCollideConnected(bool collide)
{
    m_CollideConnected = collide;
    Recreate();
}

// Having no connected body is allowed here and means a joint to the ground body. A connected body
// on an inactive object refuses the joint instead of falling back to the ground.
bool Joint2D::CanCreate() const
{
    GameObject* gameObject = const_cast<Joint2D*>(this)->GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive())
        return false;
    if (Rigidbody2D* connected = m_ConnectedRigidBody.Dereference())
    {
        GameObject* other = connected->GetGameObjectPtr();
        if (other == nullptr || !other->IsActive())
            return false;
    }
    return true;
}

// Gives the joint's two ends: the body on this object and the connected one, or the ground body
// when none is set. bodyA stays null when the object has no Rigidbody2D, so callers must test
// both.
void Joint2D::FindBodies(b2Body*& bodyA, b2Body*& bodyB)
{
    bodyA = nullptr;
    bodyB = GetPhysics2DGroundBody();
    auto* own = static_cast<Rigidbody2D*>(GetGameObject().QueryComponentOfExactClass(ClassID::Rigidbody2D));
    if (own == nullptr)
        return;
    // The joint may be built before the rigidbody has made its body, so the body is requested
    // before it is read. The same goes for the connected one below.
    own->CreateBody();
    bodyA = own->GetBody();
    if (Rigidbody2D* connected = m_ConnectedRigidBody.Dereference())
    {
        connected->CreateBody();
        bodyB = connected->GetBody();
    }
}

// The last step of each Create. The caller has filled in the type's own fields; this adds the
// shared ones and makes the joint. It can return without a joint, so code that goes on to adjust
// m_Joint must test it. An earlier joint must already be destroyed, because m_Joint is simply
// overwritten.
void Joint2D::CreateJointFromDef(b2JointDef& def)
{
    b2World* world = GetPhysics2DWorld();
    GameObject* gameObject = GetGameObjectPtr();
    if (world == nullptr || gameObject == nullptr || !gameObject->IsActive())
        return;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    FindBodies(bodyA, bodyB);
    // Without a body of its own the joint has nothing to hold.
    if (bodyA == nullptr || bodyB == nullptr)
        return;
    // This happens when the connected body is the object's own Rigidbody2D. The joint is refused
    // with a warning that carries this component's instance id.
    if (bodyA == bodyB)
    {
        char message[512];
        std::snprintf(message, sizeof(message), "Cannot create 2D joint on '%s' as it connects to itself.\n",
            gameObject->GetName());
        WarningStringObject(message, GetInstanceID());
        return;
    }
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.collideConnected = m_CollideConnected;
    // JointOf reads this pointer to get from a body's joint list to the component. It must be set
    // before creation, as the library copies it from the definition.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_Joint = Box2DAdapter::CreateJoint(*world, def);
    if (m_Joint == nullptr)
        return;
    // Remembered so that DestroyJoint can tell whether the joint still belongs to the present
    // world before handing it to the library.
    m_JointWorld = world;
    // Sleeping bodies are not simulated, so without this a new joint between two resting bodies
    // would not pull on them until something else woke them.
    bodyA->SetAwake(true);
    bodyB->SetAwake(true);
}

// The library keeps impulses and wants the inverse time step to turn them into a force: with a
// step of 0.02 it gets 50, so an impulse of 2 reads as a force of 100. The negated comparison also
// refuses a step that is not a number.
Vector2f Joint2D::GetReactionForce(float timeStep) const
{
    if (m_Joint == nullptr || !(timeStep >= kSmallestTimeStep))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Joint->GetReactionForce(1.0f / timeStep));
}

float Joint2D::GetReactionTorque(float timeStep) const
{
    if (m_Joint == nullptr || !(timeStep >= kSmallestTimeStep))
        return 0.0f;
    return m_Joint->GetReactionTorque(1.0f / timeStep);
}

// ---- AnchoredJoint2D --------------------------------------------------------

AnchoredJoint2D::AnchoredJoint2D(MemoryLabel label, ObjectCreationMode mode)
    : Joint2D(label, mode), m_Anchor(0.0f, 0.0f), m_ConnectedAnchor(0.0f, 0.0f)
{
}

void AnchoredJoint2D::Reset()
{
    Super::Reset();
    m_Anchor = Vector2f(0.0f, 0.0f);
    m_ConnectedAnchor = Vector2f(0.0f, 0.0f);
}

// Each anchor is checked alone, so a bad one goes to the origin without disturbing the other.
void AnchoredJoint2D::CheckConsistency()
{
    Super::CheckConsistency();
    if (!Finite2(m_Anchor))
        m_Anchor = Vector2f(0.0f, 0.0f);
    if (!Finite2(m_ConnectedAnchor))
        m_ConnectedAnchor = Vector2f(0.0f, 0.0f);
}

// Anchors that are not finite never reach the library: they are refused.
void AnchoredJoint2D::SetAnchor(const Vector2f& anchor)
{
    if (!Finite2(anchor))
        return;
    m_Anchor = anchor;
    // Without a joint the stored anchor is enough, because the next Create reads it. With one, the
    // joint is rebuilt to take the new anchor.
    if (m_Joint != nullptr)
        Recreate();
}

void AnchoredJoint2D::SetConnectedAnchor(const Vector2f& anchor)
{
    if (!Finite2(anchor))
        return;
    m_ConnectedAnchor = anchor;
    if (m_Joint != nullptr)
        Recreate();
}

// Library bodies carry no scale, so it is multiplied into the local anchors here: an anchor of
// (0.5, 0) on an object scaled by 2 becomes (1, 0). The connected anchor takes the connected
// object's scale, or stays as it is when the joint goes to the ground body.
void AnchoredJoint2D::ScaledAnchors(Vector2f& anchorA, Vector2f& anchorB) const
{
    auto& self = const_cast<AnchoredJoint2D&>(*this);
    const Vector3f scaleA = self.GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    anchorA = Vector2f(m_Anchor.x * scaleA.x, m_Anchor.y * scaleA.y);
    anchorB = m_ConnectedAnchor;
    if (Rigidbody2D* connected = m_ConnectedRigidBody.Dereference())
    {
        const Vector3f scaleB = connected->GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
        anchorB = Vector2f(m_ConnectedAnchor.x * scaleB.x, m_ConnectedAnchor.y * scaleB.y);
    }
    // Finite anchors can still overflow when multiplied by a huge scale, so the products are
    // tested again before the library sees them.
    if (!Finite2(anchorA))
        anchorA = Vector2f(0.0f, 0.0f);
    if (!Finite2(anchorB))
        anchorB = Vector2f(0.0f, 0.0f);
}

// ---- DistanceJoint2D --------------------------------------------------------

DistanceJoint2D::DistanceJoint2D(MemoryLabel label, ObjectCreationMode mode)
    : AnchoredJoint2D(label, mode), m_Distance(1.0f), m_MaxDistanceOnly(false)
{
}

void DistanceJoint2D::Reset()
{
    Super::Reset();
    m_Distance = 1.0f;
    m_MaxDistanceOnly = false;
}

void DistanceJoint2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Distance = ClampTo(m_Distance, 0.005f, 1000000.0f);
}

// With equal shortest and longest lengths the joint is a rigid rod. With m_MaxDistanceOnly the
// bodies may come closer but not go beyond m_Distance.
void DistanceJoint2D::Create()
{
    if (!CanCreate())
        return;
    b2DistanceJointDef def;
    Vector2f anchorA, anchorB;
    ScaledAnchors(anchorA, anchorB);
    def.localAnchorA = Box2DAdapter::ToB2(anchorA);
    def.localAnchorB = Box2DAdapter::ToB2(anchorB);
    def.length = m_Distance;
    def.maxLength = m_Distance;
    // A rope only keeps the bodies from parting further; the library's
    // rope is its distance joint with the shortest length it allows.
    def.minLength = m_MaxDistanceOnly ? Box2DAdapter::kLibraryLinearSlop : m_Distance;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    CreateJointFromDef(def);
}

void DistanceJoint2D::SetDistance(float distance)
{
    m_Distance = ClampTo(distance, 0.005f, 1000000.0f);
    if (auto* joint = static_cast<b2DistanceJoint*>(m_Joint))
    {
        joint->SetMaxLength(m_Distance);
        joint->SetLength(m_Distance);
        joint->SetMinLength(m_MaxDistanceOnly ? Box2DAdapter::kLibraryLinearSlop : m_Distance);
    }
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly)
{
    // Setting the same value again would otherwise rebuild the joint for nothing.
    if (maxOnly == m_MaxDistanceOnly)
        return;
    m_MaxDistanceOnly = maxOnly;
    if (m_Joint != nullptr)
        Recreate();
}

// ---- HingeJoint2D -----------------------------------------------------------

HingeJoint2D::HingeJoint2D(MemoryLabel label, ObjectCreationMode mode)
    : AnchoredJoint2D(label, mode),
      m_UseMotor(false),
      m_Motor {0.0f, 10000.0f},
      m_UseLimits(false),
      m_AngleLimits {0.0f, 359.0f},
      m_RememberedReferenceAngle(0.0f),
      m_HasRememberedReferenceAngle(false)
{
}

void HingeJoint2D::Reset()
{
    Super::Reset();
    m_UseMotor = false;
    m_Motor = JointMotor2D {0.0f, 10000.0f};
    m_UseLimits = false;
    m_AngleLimits = JointAngleLimit2D {0.0f, 359.0f};
}

void HingeJoint2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Motor = ClampedMotor(m_Motor);
    m_AngleLimits.m_LowerAngle = ClampTo(m_AngleLimits.m_LowerAngle, -1000000.0f, 1000000.0f);
    m_AngleLimits.m_UpperAngle = ClampTo(m_AngleLimits.m_UpperAngle, -1000000.0f, 1000000.0f);
}

// The definition is filled from the settings with angles turned into radians. CreateJointFromDef
// finds the bodies by itself; they are looked up here as well only when a new reference angle is
// needed.
void HingeJoint2D::Create()
{
    if (!CanCreate())
        return;
    b2RevoluteJointDef def;
    def.enableMotor = m_UseMotor;
    def.motorSpeed = m_Motor.m_MotorSpeed * kJointDegToRad;
    def.maxMotorTorque = m_Motor.m_MaximumMotorForce;
    def.enableLimit = m_UseLimits;
    def.lowerAngle = m_AngleLimits.m_LowerAngle * kJointDegToRad;
    def.upperAngle = m_AngleLimits.m_UpperAngle * kJointDegToRad;
    // Only the definition is put in order; the component keeps its limits as they were given.
    if (def.lowerAngle > def.upperAngle)
        std::swap(def.lowerAngle, def.upperAngle);
    // The reference angle is the relative angle at which the joint reads zero. With the bodies at
    // 0.2 and 0.5 radians a first build stores 0.3. If the second body has turned to 1.0 at a
    // rebuild, the remembered 0.3 makes the joint read 0.5, so the limits keep their place;
    // measuring anew would move zero to the current pose.
    if (m_HasRememberedReferenceAngle)
        def.referenceAngle = m_RememberedReferenceAngle;
    else
    {
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        FindBodies(bodyA, bodyB);
        def.referenceAngle = bodyA != nullptr && bodyB != nullptr ? bodyB->GetAngle() - bodyA->GetAngle() : 0.0f;
        if (!std::isfinite(def.referenceAngle))
            def.referenceAngle = 0.0f;
    }
    Vector2f anchorA, anchorB;
    ScaledAnchors(anchorA, anchorB);
    def.localAnchorA = Box2DAdapter::ToB2(anchorA);
    def.localAnchorB = Box2DAdapter::ToB2(anchorB);
    CreateJointFromDef(def);
}

// Saves the reference angle before the base call clears m_Joint. When there is no joint and
// nothing is to be forgotten, the earlier saved angle stays, which carries it through a
// deactivation followed by a Recreate.
void HingeJoint2D::DestroyJoint(bool forget)
{
    if (forget)
        m_HasRememberedReferenceAngle = false;
    else if (m_Joint != nullptr)
    {
        m_RememberedReferenceAngle = static_cast<b2RevoluteJoint*>(m_Joint)->GetReferenceAngle();
        m_HasRememberedReferenceAngle = true;
    }
    Super::DestroyJoint(forget);
}

void HingeJoint2D::SetUseMotor(bool use)
{
    m_UseMotor = use;
    if (m_Joint != nullptr)
        static_cast<b2RevoluteJoint*>(m_Joint)->EnableMotor(use);
}

void HingeJoint2D::SetUseLimits(bool use)
{
    m_UseLimits = use;
    if (m_Joint != nullptr)
        static_cast<b2RevoluteJoint*>(m_Joint)->EnableLimit(use);
}

// Giving a motor also switches it on. A live joint is changed in place, so its state is kept; 90
// degrees per second reaches the library as about 1.57 radians per second.
void HingeJoint2D::SetMotor(const JointMotor2D& motor)
{
    m_Motor = ClampedMotor(motor);
    m_UseMotor = true;
    if (auto* joint = static_cast<b2RevoluteJoint*>(m_Joint))
    {
        joint->EnableMotor(true);
        joint->SetMotorSpeed(m_Motor.m_MotorSpeed * kJointDegToRad);
        joint->SetMaxMotorTorque(m_Motor.m_MaximumMotorForce);
    }
}

// Stored as given; the library asserts on unordered limits, so it gets
// them ordered.
void HingeJoint2D::SetLimits(const JointAngleLimit2D& limits)
{
    m_AngleLimits.m_LowerAngle = ClampTo(limits.m_LowerAngle, -1000000.0f, 1000000.0f);
    m_AngleLimits.m_UpperAngle = ClampTo(limits.m_UpperAngle, -1000000.0f, 1000000.0f);
    m_UseLimits = true;
    if (auto* joint = static_cast<b2RevoluteJoint*>(m_Joint))
    {
        // Limits of 30 and -30 degrees stay stored that way, while the library gets about -0.524
        // and 0.524.
        const float lower = m_AngleLimits.m_LowerAngle * kJointDegToRad;
        const float upper = m_AngleLimits.m_UpperAngle * kJointDegToRad;
        joint->EnableLimit(true);
        joint->SetLimits(std::min(lower, upper), std::max(lower, upper));
    }
}

// Returns 0 when no limit is reached, limits are off or there is no joint, 1 at the lower limit, 2
// at the upper and 3 when both limits nearly coincide.
int HingeJoint2D::GetLimitState() const
{
    auto* joint = static_cast<b2RevoluteJoint*>(m_Joint);
    if (joint == nullptr || !joint->IsLimitEnabled())
        return 0;
    const float lower = joint->GetLowerLimit();
    const float upper = joint->GetUpperLimit();
    // Tested first, since with almost no room between the limits it means little which one is
    // touched. The slop is two degrees, so limits of 10 and 13 degrees, less than four apart, give
    // 3.
    if (std::fabs(upper - lower) < 2.0f * b2_angularSlop)
        return 3;
    const float angle = joint->GetJointAngle();
    if (angle <= lower)
        return 1;
    if (angle >= upper)
        return 2;
    return 0;
}

float HingeJoint2D::GetReferenceAngle() const
{
    return m_Joint != nullptr ? static_cast<b2RevoluteJoint*>(m_Joint)->GetReferenceAngle() * kJointRadToDeg : 0.0f;
}

// In degrees, measured from the reference angle and not from the world. Without a joint it is 0,
// which is also a valid angle.
float HingeJoint2D::GetJointAngle() const
{
    return m_Joint != nullptr ? static_cast<b2RevoluteJoint*>(m_Joint)->GetJointAngle() * kJointRadToDeg : 0.0f;
}

float HingeJoint2D::GetJointSpeed() const
{
    return m_Joint != nullptr ? static_cast<b2RevoluteJoint*>(m_Joint)->GetJointSpeed() * kJointRadToDeg : 0.0f;
}

float HingeJoint2D::GetMotorTorque(float timeStep) const
{
    if (m_Joint == nullptr || !(timeStep >= kSmallestTimeStep))
        return 0.0f;
    return static_cast<b2RevoluteJoint*>(m_Joint)->GetMotorTorque(1.0f / timeStep);
}

// ---- SpringJoint2D ----------------------------------------------------------

SpringJoint2D::SpringJoint2D(MemoryLabel label, ObjectCreationMode mode)
    : AnchoredJoint2D(label, mode), m_Distance(1.0f), m_DampingRatio(0.0f), m_Frequency(1.0f)
{
}

void SpringJoint2D::Reset()
{
    Super::Reset();
    m_Distance = 1.0f;
    m_DampingRatio = 0.0f;
    m_Frequency = 1.0f;
}

void SpringJoint2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Distance = ClampTo(m_Distance, 0.005f, 1000000.0f);
    m_DampingRatio = ClampTo(m_DampingRatio, 0.0f, 1.0f);
    m_Frequency = ClampTo(m_Frequency, 0.0f, 1000000.0f);
}

// The joint starts rigid at m_Distance, and ApplySpring then softens it. The order matters,
// because the spring values need the bodies that CreateJointFromDef attaches. If no joint came
// about, ApplySpring returns at once.
void SpringJoint2D::Create()
{
    if (!CanCreate())
        return;
    b2DistanceJointDef def;
    Vector2f anchorA, anchorB;
    ScaledAnchors(anchorA, anchorB);
    def.localAnchorA = Box2DAdapter::ToB2(anchorA);
    def.localAnchorB = Box2DAdapter::ToB2(anchorB);
    def.length = m_Distance;
    def.minLength = m_Distance;
    def.maxLength = m_Distance;
    CreateJointFromDef(def);
    ApplySpring();
}

// Puts the stored distance, frequency and damping ratio on the live joint without rebuilding it.
// It serves the setters, Create and MassChangedOnBody, and does nothing without a joint.
void SpringJoint2D::ApplySpring()
{
    auto* joint = static_cast<b2DistanceJoint*>(m_Joint);
    if (joint == nullptr)
        return;
    joint->SetMaxLength(m_Distance);
    joint->SetLength(m_Distance);
    // A frequency of 0 means no spring at all: equal lengths with no stiffness make the library
    // hold the distance rigidly.
    if (m_Frequency <= 0.0f)
    {
        joint->SetMinLength(m_Distance);
        joint->SetStiffness(0.0f);
        joint->SetDamping(0.0f);
        return;
    }
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Turns frequency and ratio into stiffness and damping for the masses involved. A body of mass
    // 1 tied to the ground at 1 Hz with ratio 0.5 gets a stiffness of about 39.5 and a damping of
    // about 6.28.
    b2LinearStiffness(stiffness, damping, m_Frequency, m_DampingRatio, joint->GetBodyA(), joint->GetBodyB());
    // The library treats the joint as rigid while shortest and longest lengths are equal, so the
    // shortest is lowered to give the spring a range to act in.
    joint->SetMinLength(Box2DAdapter::kLibraryLinearSlop);
    // A very high frequency with a heavy body can overflow to infinity; 0 is passed instead, so
    // that the solver does not spread bad numbers to the bodies.
    joint->SetStiffness(std::isfinite(stiffness) ? stiffness : 0.0f);
    joint->SetDamping(std::isfinite(damping) ? damping : 0.0f);
}

void SpringJoint2D::SetDistance(float distance)
{
    m_Distance = ClampTo(distance, 0.005f, 1000000.0f);
    ApplySpring();
}

void SpringJoint2D::SetDampingRatio(float ratio)
{
    m_DampingRatio = ClampTo(ratio, 0.0f, 1.0f);
    ApplySpring();
}

void SpringJoint2D::SetFrequency(float frequency)
{
    m_Frequency = ClampTo(frequency, 0.0f, 1000000.0f);
    ApplySpring();
}

// ---- SliderJoint2D ----------------------------------------------------------

NUVRA_IMPLEMENT_OBJECT_CLASS(SliderJoint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SliderJoint2D)
NUVRA_IMPLEMENT_OBJECT_CLASS(WheelJoint2D)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(WheelJoint2D)

namespace Joint2DDetail
{
    // Limits in the wrong order are not swapped as a hinge's are: the upper one is raised to the
    // lower, so 5 and 2 become 5 and 5. Clamping comes first, so the comparison works on finite
    // numbers.
    JointTranslationLimits2D NormalisedLimits(const JointTranslationLimits2D& limits)
    {
        JointTranslationLimits2D result;
        result.m_LowerTranslation = ClampTo(limits.m_LowerTranslation, -1000000.0f, 1000000.0f);
        result.m_UpperTranslation = ClampTo(limits.m_UpperTranslation, -1000000.0f, 1000000.0f);
        result.m_UpperTranslation = std::max(result.m_UpperTranslation, result.m_LowerTranslation);
        return result;
    }

    // The relative angle of the bodies the joint will connect.
    float RelativeAngle(b2Body* bodyA, b2Body* bodyB)
    {
        const float angle = bodyA != nullptr && bodyB != nullptr ? bodyB->GetAngle() - bodyA->GetAngle() : 0.0f;
        return std::isfinite(angle) ? angle : 0.0f;
    }

    // The unit direction for an angle in the first body's space: 0 degrees gives (1, 0) and 90
    // gives about (0, 1). An angle that is not finite falls back to the x axis, as the library
    // needs a usable direction.
    b2Vec2 AxisOf(float degrees)
    {
        const float radians = degrees * kJointDegToRad;
        const b2Vec2 axis(std::cos(radians), std::sin(radians));
        return Box2DAdapter::IsFinite(axis) ? axis : b2Vec2(1.0f, 0.0f);
    }
}

SliderJoint2D::SliderJoint2D(MemoryLabel label, ObjectCreationMode mode)
    : AnchoredJoint2D(label, mode),
      m_Angle(0.0f),
      m_UseMotor(false),
      m_Motor {0.0f, 10000.0f},
      m_UseLimits(false),
      m_TranslationLimits {0.0f, 0.0f},
      m_RememberedReferenceAngle(0.0f),
      m_HasRememberedReferenceAngle(false)
{
}

void SliderJoint2D::Reset()
{
    Super::Reset();
    m_Angle = 0.0f;
    m_UseMotor = false;
    m_Motor = JointMotor2D {0.0f, 10000.0f};
    m_UseLimits = false;
    m_TranslationLimits = JointTranslationLimits2D {0.0f, 0.0f};
}

void SliderJoint2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Motor = ClampedMotor(m_Motor);
    m_TranslationLimits = NormalisedLimits(m_TranslationLimits);
    m_Angle = ClampTo(m_Angle, -1000000.0f, 1000000.0f);
}

void SliderJoint2D::Create()
{
    if (!CanCreate())
        return;
    b2PrismaticJointDef def;
    def.localAxisA = AxisOf(m_Angle);
    // The slider lets the bodies move along the axis but not turn against each other. The
    // reference angle is the relative angle it holds, so a rebuild reuses the saved one; measuring
    // again would make any drift since then permanent.
    if (m_HasRememberedReferenceAngle)
        def.referenceAngle = m_RememberedReferenceAngle;
    else
    {
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        FindBodies(bodyA, bodyB);
        def.referenceAngle = RelativeAngle(bodyA, bodyB);
    }
    def.enableLimit = m_UseLimits;
    def.lowerTranslation = m_TranslationLimits.m_LowerTranslation;
    def.upperTranslation = std::max(m_TranslationLimits.m_UpperTranslation, m_TranslationLimits.m_LowerTranslation);
    def.enableMotor = m_UseMotor;
    def.maxMotorForce = m_Motor.m_MaximumMotorForce;
    def.motorSpeed = m_Motor.m_MotorSpeed * kJointDegToRad;
    Vector2f anchorA, anchorB;
    ScaledAnchors(anchorA, anchorB);
    def.localAnchorA = Box2DAdapter::ToB2(anchorA);
    def.localAnchorB = Box2DAdapter::ToB2(anchorB);
    CreateJointFromDef(def);
}

// The angle is read while m_Joint is still valid, before the base call. Forgetting makes the next
// Create measure the bodies afresh.
void SliderJoint2D::DestroyJoint(bool forget)
{
    if (forget)
        m_HasRememberedReferenceAngle = false;
    else if (m_Joint != nullptr)
    {
        m_RememberedReferenceAngle = static_cast<b2PrismaticJoint*>(m_Joint)->GetReferenceAngle();
        m_HasRememberedReferenceAngle = true;
    }
    Super::DestroyJoint(forget);
}

void SliderJoint2D::SetAngle(float degrees)
{
    m_Angle = ClampTo(degrees, -1000000.0f, 1000000.0f);
    // The library fixes the axis when the joint is made, so a new angle needs a new joint, unlike
    // the motor and limits, which change in place.
    if (m_Joint != nullptr)
        Recreate();
}

void SliderJoint2D::SetUseMotor(bool use)
{
    m_UseMotor = use;
    if (m_Joint != nullptr)
        static_cast<b2PrismaticJoint*>(m_Joint)->EnableMotor(use);
}

void SliderJoint2D::SetUseLimits(bool use)
{
    m_UseLimits = use;
    if (m_Joint != nullptr)
        static_cast<b2PrismaticJoint*>(m_Joint)->EnableLimit(use);
}

void SliderJoint2D::SetMotor(const JointMotor2D& motor)
{
    m_Motor = ClampedMotor(motor);
    m_UseMotor = true;
    if (auto* joint = static_cast<b2PrismaticJoint*>(m_Joint))
    {
        joint->EnableMotor(true);
        joint->SetMotorSpeed(m_Motor.m_MotorSpeed * kJointDegToRad);
        joint->SetMaxMotorForce(m_Motor.m_MaximumMotorForce);
    }
}

// Also switches the limits on. What is stored is already in order, so the same values can go
// straight to the library, which does not accept a lower limit above the upper.
void SliderJoint2D::SetLimits(const JointTranslationLimits2D& limits)
{
    m_TranslationLimits = NormalisedLimits(limits);
    m_UseLimits = true;
    if (auto* joint = static_cast<b2PrismaticJoint*>(m_Joint))
    {
        joint->EnableLimit(true);
        joint->SetLimits(m_TranslationLimits.m_LowerTranslation, m_TranslationLimits.m_UpperTranslation);
    }
}

// Uses the same codes as the hinge, for distance instead of angle. The default limits of 0 and 0,
// once enabled, give 3, because they lie closer together than twice the library's linear slop.
int SliderJoint2D::GetLimitState() const
{
    auto* joint = static_cast<b2PrismaticJoint*>(m_Joint);
    if (joint == nullptr || !joint->IsLimitEnabled())
        return 0;
    const float lower = joint->GetLowerLimit();
    const float upper = joint->GetUpperLimit();
    if (std::fabs(upper - lower) < 2.0f * b2_linearSlop)
        return 3;
    const float translation = joint->GetJointTranslation();
    if (translation <= lower)
        return 1;
    if (translation >= upper)
        return 2;
    return 0;
}

float SliderJoint2D::GetReferenceAngle() const
{
    return m_Joint != nullptr ? static_cast<b2PrismaticJoint*>(m_Joint)->GetReferenceAngle() * kJointRadToDeg : 0.0f;
}

float SliderJoint2D::GetJointTranslation() const
{
    return m_Joint != nullptr ? static_cast<b2PrismaticJoint*>(m_Joint)->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::GetJointSpeed() const
{
    return m_Joint != nullptr ? static_cast<b2PrismaticJoint*>(m_Joint)->GetJointSpeed() * kJointRadToDeg : 0.0f;
}

float SliderJoint2D::GetMotorForce(float timeStep) const
{
    if (m_Joint == nullptr || !(timeStep >= kSmallestTimeStep))
        return 0.0f;
    return static_cast<b2PrismaticJoint*>(m_Joint)->GetMotorForce(1.0f / timeStep);
}

// ---- WheelJoint2D -----------------------------------------------------------

WheelJoint2D::WheelJoint2D(MemoryLabel label, ObjectCreationMode mode)
    : AnchoredJoint2D(label, mode), m_Suspension {0.7f, 2.0f, 90.0f}, m_UseMotor(false), m_Motor {0.0f, 10000.0f}
{
}

void WheelJoint2D::Reset()
{
    Super::Reset();
    m_Suspension = JointSuspension2D {0.7f, 2.0f, 90.0f};
    m_UseMotor = false;
    m_Motor = JointMotor2D {0.0f, 10000.0f};
}

// Brings loaded values into range. SetSuspension and SetMotor store without clamping, so Create
// and SetMotor clamp again on the way to the library.
void WheelJoint2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Motor = ClampedMotor(m_Motor);
    m_Suspension.m_DampingRatio = ClampTo(m_Suspension.m_DampingRatio, 0.0f, 1.0f);
    m_Suspension.m_Frequency = ClampTo(m_Suspension.m_Frequency, 0.0f, 1000000.0f);
    m_Suspension.m_Angle = ClampTo(m_Suspension.m_Angle, -1000000.0f, 1000000.0f);
}

// The setters store what scripts give; the library gets finite values that
// it takes: a motor torque not below 0, a spring from a frequency and ratio
// not below 0.
void WheelJoint2D::Create()
{
    // Unlike the other joints here, a wheel is not tied to the ground body: without a connected
    // body there is no joint.
    if (!CanCreate() || m_ConnectedRigidBody.Dereference() == nullptr)
        return;
    b2WheelJointDef def;
    def.localAxisA = AxisOf(m_Suspension.m_Angle);
    def.enableMotor = m_UseMotor;
    const JointMotor2D motor = ClampedMotor(m_Motor);
    def.maxMotorTorque = motor.m_MaximumMotorForce;
    def.motorSpeed = motor.m_MotorSpeed * kJointDegToRad;
    Vector2f anchorA, anchorB;
    ScaledAnchors(anchorA, anchorB);
    def.localAnchorA = Box2DAdapter::ToB2(anchorA);
    def.localAnchorB = Box2DAdapter::ToB2(anchorB);
    CreateJointFromDef(def);
    // The spring is set after creation because its stiffness depends on the masses of the bodies,
    // which are attached only in CreateJointFromDef. The joint may have been refused, hence the
    // test.
    if (auto* joint = static_cast<b2WheelJoint*>(m_Joint))
    {
        float stiffness = 0.0f;
        float damping = 0.0f;
        b2LinearStiffness(stiffness, damping, ClampTo(m_Suspension.m_Frequency, 0.0f, 1000000.0f),
            ClampTo(m_Suspension.m_DampingRatio, 0.0f, 1.0f), joint->GetBodyA(), joint->GetBodyB());
        joint->SetStiffness(std::isfinite(stiffness) ? stiffness : 0.0f);
        joint->SetDamping(std::isfinite(damping) ? damping : 0.0f);
    }
}

// Stored as given and applied by a rebuild, since the angle sets the axis, which is fixed at
// creation, and Create works out the spring anew.
void WheelJoint2D::SetSuspension(const JointSuspension2D& suspension)
{
    m_Suspension = suspension;
    if (m_Joint != nullptr)
        Recreate();
}

void WheelJoint2D::SetUseMotor(bool use)
{
    m_UseMotor = use;
    if (m_Joint != nullptr)
        static_cast<b2WheelJoint*>(m_Joint)->EnableMotor(use);
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor)
{
    m_Motor = motor;
    m_UseMotor = true;
    if (auto* joint = static_cast<b2WheelJoint*>(m_Joint))
    {
        joint->EnableMotor(true);
        // m_Motor keeps the script's values, and only this copy is bounded: a torque of -5 stays
        // stored while the library gets 0.
        const JointMotor2D clamped = ClampedMotor(m_Motor);
        joint->SetMotorSpeed(clamped.m_MotorSpeed * kJointDegToRad);
        joint->SetMaxMotorTorque(clamped.m_MaximumMotorForce);
    }
}

float WheelJoint2D::GetJointTranslation() const
{
    return m_Joint != nullptr ? static_cast<b2WheelJoint*>(m_Joint)->GetJointTranslation() : 0.0f;
}

// The spin of the second body relative to the first, in degrees per second. At 3 and 1 radians per
// second the difference of 2 reads as about 114.6; two bodies turning together read 0.
float WheelJoint2D::GetJointSpeed() const
{
    if (m_Joint == nullptr)
        return 0.0f;
    return (m_Joint->GetBodyB()->GetAngularVelocity() - m_Joint->GetBodyA()->GetAngularVelocity()) * kJointRadToDeg;
}

// The torque the motor applied in the last step, found from the library's impulse and the inverse
// of the time step. Without a joint, or with a step that is too short or not a number, it is 0.
float WheelJoint2D::GetMotorTorque(float timeStep) const
{
    if (m_Joint == nullptr || !(timeStep >= kSmallestTimeStep))
        return 0.0f;
    return static_cast<b2WheelJoint*>(m_Joint)->GetMotorTorque(1.0f / timeStep);
}
