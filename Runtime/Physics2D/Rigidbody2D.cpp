/*
 * Keeps one Box2D body in step with a component's stored settings and its transform. The setters
 * clamp a value, store it, and pass it on when a body exists, so settings made without a body take
 * effect in CreateBody. CreateBody and Deactivate bracket the body's life, and ApplyMassRule is
 * run again after a change that bears on mass, centre or inertia. MovePosition and MoveRotation
 * borrow the body's velocity, damping and gravity for a move; the pending flags and saved
 * velocities in m_Sync mark that loan until the matching Finish method pays it back. Other methods
 * must check those flags before they touch the borrowed values.
 */
#include "Runtime/Physics2D/Rigidbody2D.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Joint2D.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Physics2D/Physics2DManager.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Rigidbody2D, &Rigidbody2D::InitializeClass, nullptr, &Rigidbody2D::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Rigidbody2D)

namespace Rigidbody2DDetail
{
    constexpr float kDegToRad = 0.017453292f;
    constexpr float kRadToDeg = 57.29578f;

    // Within [low, high]; not a number takes low.
    float Clamp(float value, float low, float high) { return value >= low ? std::min(value, high) : low; }

    // Radians about z, taken from z and w alone. For a quarter turn z = w = 0.7071, atan2 gives
    // pi/4 and doubling gives pi/2. The result is not wrapped to one turn: q and -q are the same
    // rotation but give angles 2 pi apart.
    float BodyAngleOf(const Quaternionf& q) { return 2.0f * std::atan2(q.z, q.w); }

    void OnBodyAnimatorMove(void* receiver, int, MessageData& data)
    {
        // Without root motion data in the message nothing is done. The receiver arrives untyped,
        // so it is read as an Object first and then cast down class by class.
        if (RootMotionData* motion = data.GetPointer<RootMotionData>())
            static_cast<Rigidbody2D*>(static_cast<Component*>(static_cast<Object*>(receiver)))->ApplyRootMotion(*motion);
    }

    void OnBodyTransformChanged(void* receiver, int, MessageData& data)
    {
        static_cast<Rigidbody2D*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TransformChanged(data.GetInt());
    }

    // The fixed step in seconds, made sure to be above zero because MovePosition and MoveRotation
    // divide by it. A missing manager, a zero, a negative or a not-a-number step all give 0.02.
    float FixedStep()
    {
        TimeManager* time = GetTimeManagerPtr();
        const float h = time != nullptr ? time->GetFixedDeltaTime() : 0.02f;
        return h > 0.0f ? h : 0.02f;
    }
}

using namespace Rigidbody2DDetail;

Rigidbody2D::Rigidbody2D(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_Mass(1.0f)
    , m_LinearDrag(0.0f)
    , m_AngularDrag(0.05f)
    , m_GravityScale(1.0f)
    , m_FixedAngle(false)
    , m_IsKinematic(false)
    , m_Interpolate(0)
    , m_SleepingMode(1)
    , m_CollisionDetection(0)
    , m_HasCustomCenter(false)
    , m_HasCustomInertia(false)
    , m_CustomCenter(0.0f, 0.0f)
    , m_CustomInertia(1.0f)
    , m_Body(nullptr)
{
}

// Only the list links are undone here; the body itself is destroyed in Deactivate.
Rigidbody2D::~Rigidbody2D()
{
    m_DepthLink.Unlink();
    m_Sync.link.Unlink();
}

void Rigidbody2D::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Rigidbody2D, kOnTransformChanged, &OnBodyTransformChanged,
        kOnTransformChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Rigidbody2D, kOnAnimatorMoveBuiltin, &OnBodyAnimatorMove,
        kOnAnimatorMoveBuiltin.parameterClassID);
}

void Rigidbody2D::CleanupClass() {}

// Changes the stored fields only and leaves an existing body as it is; AwakeFromLoad is what
// passes them on. Clearing the two custom flags hands centre and inertia back to the values
// computed from the fixtures.
void Rigidbody2D::Reset()
{
    Super::Reset();
    m_Mass = 1.0f;
    m_LinearDrag = 0.0f;
    m_AngularDrag = 0.05f;
    m_GravityScale = 1.0f;
    m_FixedAngle = false;
    m_IsKinematic = false;
    m_Interpolate = 0;
    m_SleepingMode = 1;
    m_CollisionDetection = 0;
    m_HasCustomCenter = m_HasCustomInertia = false;
}

// Brings loaded values into the ranges the setters also keep. The lower bound on mass keeps it
// above zero: a mass of 0 or not a number becomes 0.0001.
void Rigidbody2D::CheckConsistency()
{
    Super::CheckConsistency();
    m_Mass = Clamp(m_Mass, 0.0001f, 1000000.0f);
    m_LinearDrag = Clamp(m_LinearDrag, 0.0f, 1000000.0f);
    m_AngularDrag = Clamp(m_AngularDrag, 0.0f, 1000000.0f);
    m_GravityScale = Clamp(m_GravityScale, -1000000.0f, 1000000.0f);
    // The mode fields are unsigned, so only the upper bound needs a test; an unknown mode falls
    // back to the constructor's default.
    if (m_Interpolate >= 3)
        m_Interpolate = 0;
    if (m_SleepingMode >= 3)
        m_SleepingMode = 1;
    if (m_CollisionDetection >= 2)
        m_CollisionDetection = 0;
}

// Having no body counts as static, so callers that go on to use m_Body after this test are also
// covered against null.
bool Rigidbody2D::IsStaticBody() const { return m_Body == nullptr || m_Body->GetType() == b2_staticBody; }
bool Rigidbody2D::IsBodyActive() const { return Box2DAdapter::IsActive(m_Body); }
bool Rigidbody2D::IsSleeping() const { return m_Body != nullptr && !m_Body->IsAwake(); }

// Does nothing when a body exists already or when the world or the manager is missing, so it may
// be called repeatedly.
void Rigidbody2D::CreateBody()
{
    b2World* world = GetPhysics2DWorld();
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    if (m_Body != nullptr || world == nullptr || manager == nullptr)
        return;
    b2BodyDef def;
    def.type = m_IsKinematic ? b2_kinematicBody : b2_dynamicBody;
    def.bullet = m_CollisionDetection == 1;
    def.linearDamping = m_LinearDrag;
    def.angularDamping = m_AngularDrag;
    def.gravityScale = m_GravityScale;
    def.fixedRotation = m_FixedAngle;
    def.allowSleep = m_SleepingMode != kNeverSleep;
    def.awake = m_SleepingMode != kStartAsleep;
    GameObject* gameObject = GetGameObjectPtr();
    // Without an active game object the pose is not read, and the body starts at the definition's
    // default, the origin with angle 0.
    if (gameObject != nullptr && gameObject->IsActive())
    {
        Transform& transform = *gameObject->GetTransformComponent();
        const Vector3f p = transform.GetPosition();
        const Quaternionf q = transform.GetRotation();
        def.position.Set(p.x, p.y);
        def.angle = BodyAngleOf(q);
        // Both records start at the spawn pose, so the first comparison in TransformChanged and
        // the first SavePreviousPose have a real pose to work from.
        m_Sync.lastPosition = m_Sync.currentPosition = p;
        m_Sync.lastRotation = m_Sync.currentRotation = q;
    }
    m_Body = Box2DAdapter::CreateBody(*world, def, this);
    if (m_Body == nullptr)
        return;
    // A fresh body has no fixtures yet, so this gives it m_Mass at its origin with an inertia of
    // 1, or 0 when the angle is fixed.
    ApplyMassRule();
    m_Sync.hasPreviousPose = false;
    manager->AddRigidbody(*this);
}

// Adds up the fixtures' mass, centre and inertia about the body's origin, then scales the inertia
// so that the total mass becomes m_Mass. Bodies that are not dynamic are left alone.
void Rigidbody2D::ApplyMassRule()
{
    if (m_Body == nullptr || m_Body->GetType() != b2_dynamicBody)
        return;
    float M = 0.0f, I = 0.0f;
    b2Vec2 C(0.0f, 0.0f);
    for (b2Fixture* f = m_Body->GetFixtureList(); f != nullptr; f = f->GetNext())
    {
        // A fixture without density has no mass to add.
        if (f->GetDensity() == 0.0f)
            continue;
        Collider2D* collider = Box2DAdapter::ColliderOf(f);
        // A fixture that leads to no collider is still counted; only known triggers are left out.
        if (collider != nullptr && collider->GetIsTrigger())
            continue;
        b2MassData data;
        f->GetShape()->ComputeMass(&data, f->GetDensity());
        M += data.mass;
        // Centres are weighted by mass here and divided by the total below.
        C += data.mass * data.center;
        I += data.I;
    }
    if (M > 0.0f)
        C *= 1.0f / M;
    else
    {
        M = 1.0f;
        C.SetZero();
    }
    b2Vec2 center = C;
    float inertia;
    // Zero inertia is how the library marks a body that forces cannot turn.
    if (m_FixedAngle)
        inertia = 0.0f;
    else if (I > 0.0f)
    {
        // The parallel axis rule moves the inertia from the origin to the centre of mass. With M =
        // 2, C = (1, 0) and I = 2.5 it leaves 0.5; an m_Mass of 4 then doubles that to 1.
        const float aboutCenter = I - M * b2Dot(C, C);
        inertia = m_HasCustomInertia ? m_CustomInertia : aboutCenter * (m_Mass / M);
        // A custom centre replaces only the centre. Both custom values take part in this branch
        // alone, when the angle is free and the fixtures give some inertia.
        if (m_HasCustomCenter)
            center = Box2DAdapter::ToB2(m_CustomCenter);
    }
    else
        inertia = 1.0f;
    Box2DAdapter::SetMassData(m_Body, m_Mass, center, inertia);
    // Joints are told last, once the body holds its new mass data.
    Joint2D::MassChangedOnBody(m_Body);
}

void Rigidbody2D::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GameObject* gameObject = GetGameObjectPtr();
    // The body comes first, since the settings and the colliders below are applied to it.
    if (gameObject != nullptr && gameObject->IsActive() && m_Body == nullptr)
        CreateBody();
    // With neither of these two mode bits set, the stored settings are all pushed into the body
    // again, through the setters where possible so that they are clamped on the way.
    if ((mode & 5) == 0)
    {
        SetMass(m_Mass);
        m_LinearDrag = Clamp(m_LinearDrag, 0.0f, 1000000.0f);
        m_AngularDrag = Clamp(m_AngularDrag, 0.0f, 1000000.0f);
        if (m_Body != nullptr)
        {
            // While a move is pending the damping has to stay zero; FinishMovePosition or
            // FinishMoveRotation will write the new value.
            if (!m_Sync.movePositionPending)
                m_Body->SetLinearDamping(m_LinearDrag);
            if (!m_Sync.moveRotationPending)
                m_Body->SetAngularDamping(m_AngularDrag);
        }
        SetGravityScale(m_GravityScale);
        SetIsKinematic(m_IsKinematic);
        if (m_Body != nullptr)
        {
            Box2DAdapter::SetFixedRotation(m_Body, m_FixedAngle);
            ApplyMassRule();
            m_Body->SetBullet(m_CollisionDetection == 1);
        }
        m_Sync.hasPreviousPose = false;
        // This sets whether the body may sleep but does not put it to sleep: kStartAsleep acts
        // only when CreateBody makes the body.
        SetSleepingMode(m_SleepingMode);
    }
    if (mode & 4)
        RecreateColliders();
}

void Rigidbody2D::RecreateColliders()
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr)
        return;
    // Recreating a collider can change the set of live objects, so ids are kept instead of
    // pointers and looked up again at each turn. One that is gone by then is skipped.
    std::vector<Component*> colliders;
    GetComponentsInChildrenRecursive(*gameObject, false, ClassID::Collider2D, colliders);
    std::vector<int> ids;
    for (Component* c : colliders)
        ids.push_back(c->GetInstanceID());
    for (int id : ids)
    {
        Object* object = InstanceIDToObjectNoLock(id);
        if (object != nullptr && object->IsDerivedFrom(ClassID::Collider2D))
        {
            Collider2D* collider = static_cast<Collider2D*>(object);
            if (collider->GetEnabled())
                collider->Recreate(false, nullptr);
        }
    }
}

// Takes the body apart from the outside in: fixtures, contacts, the manager's record, joints, and
// the body last, because the earlier steps still need it.
void Rigidbody2D::Deactivate(DeactivateOperation operation)
{
    if (m_Body != nullptr)
    {
        // The colliders are noted before any is touched, as removing fixtures during the walk
        // would break the fixture list. A collider made of several fixtures is listed once for
        // each.
        std::vector<int> colliders;
        for (b2Fixture* f = m_Body->GetFixtureList(); f != nullptr; f = f->GetNext())
            if (Collider2D* collider = Box2DAdapter::ColliderOf(f))
                colliders.push_back(collider->GetInstanceID());
        // The library lists fixtures newest first.
        std::reverse(colliders.begin(), colliders.end());
        GameObject* gameObject = GetGameObjectPtr();
        // True when this component alone goes and its game object stays active. The colliders then
        // live on and are rebuilt with this rigidbody ignored, so they cannot attach to it again;
        // otherwise their fixtures are just destroyed.
        const bool onlyThis = gameObject != nullptr && gameObject->IsActive() &&
                              operation == kWillDestroySingleComponentDeactivate;
        for (int id : colliders)
        {
            Object* object = InstanceIDToObjectNoLock(id);
            if (object == nullptr || !object->IsDerivedFrom(ClassID::Collider2D))
                continue;
            Collider2D* collider = static_cast<Collider2D*>(object);
            if (onlyThis)
                collider->Recreate(false, this);
            else
                collider->DestroyFixtures(false);
        }
        if (Physics2DManager* manager = GetPhysics2DManagerPtr())
        {
            manager->RemoveRigidbodyContacts(*this);
            manager->RemoveRigidbody(*this);
        }
        // The flag tells the joints whether the component or its game object is being destroyed,
        // as opposed to merely switched off.
        Joint2D::DestroyJointsOfBody(m_Body, operation == kWillDestroySingleComponentDeactivate ||
                                                 operation == kWillDestroyGameObjectDeactivate);
        if (b2World* world = GetPhysics2DWorld())
            Box2DAdapter::DestroyBody(*world, m_Body);
        // With the pointer cleared, the methods that need a body do nothing, and CreateBody can
        // make a new one on reactivation.
        m_Body = nullptr;
    }
    Super::Deactivate(operation);
}

void Rigidbody2D::SetMass(float mass)
{
    m_Mass = Clamp(mass, 0.0001f, 1000000.0f);
    ApplyMassRule();
}

// During a pending move the new drag is only stored; writing it now would slow the move, and
// FinishMovePosition applies it afterwards.
void Rigidbody2D::SetLinearDrag(float drag)
{
    m_LinearDrag = Clamp(drag, 0.0f, 1000000.0f);
    if (m_Body != nullptr && !m_Sync.movePositionPending)
        m_Body->SetLinearDamping(m_LinearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag)
{
    m_AngularDrag = Clamp(drag, 0.0f, 1000000.0f);
    if (m_Body != nullptr && !m_Sync.moveRotationPending)
        m_Body->SetAngularDamping(m_AngularDrag);
}

void Rigidbody2D::SetGravityScale(float scale)
{
    m_GravityScale = Clamp(scale, -1000000.0f, 1000000.0f);
    if (m_Body != nullptr && !m_Sync.movePositionPending)
    {
        m_Body->SetGravityScale(m_GravityScale);
        // A sleeping body would not notice new gravity, so a scale other than zero wakes it. A
        // scale of zero gives it no reason to move.
        if (m_GravityScale != 0.0f)
            m_Body->SetAwake(true);
    }
}

void Rigidbody2D::SetIsKinematic(bool kinematic)
{
    m_IsKinematic = kinematic;
    if (m_Body == nullptr)
        return;
    // When the type was not changed, the mass and the velocities stay as they are.
    if (!Box2DAdapter::SetType(m_Body, kinematic ? b2_kinematicBody : b2_dynamicBody))
        return;
    ApplyMassRule();
    m_Body->SetAwake(true);
    if (kinematic)
    {
        // A body that turns kinematic should stop. During a pending move the live velocity is what
        // carries the body to its target, so the saved velocities are cleared instead and the stop
        // comes when the move finishes.
        if (m_Sync.movePositionPending || m_Sync.moveRotationPending)
        {
            m_Sync.savedVelocity = Vector2f(0.0f, 0.0f);
            m_Sync.savedAngularVelocity = 0.0f;
        }
        else
        {
            m_Body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            m_Body->SetAngularVelocity(0.0f);
        }
    }
}

void Rigidbody2D::SetFixedAngle(bool fixed)
{
    m_FixedAngle = fixed;
    // A fixed angle needs zero inertia and a free one needs it back, so the mass data is computed
    // again when the flag really changed.
    if (Box2DAdapter::SetFixedRotation(m_Body, fixed))
        ApplyMassRule();
}

void Rigidbody2D::SetInterpolation(int mode)
{
    m_Interpolate = uint8_t(mode >= 0 && mode < 3 ? mode : 0);
    // Dropping the previous pose keeps the new mode from blending with a pose recorded under the
    // old one.
    m_Sync.hasPreviousPose = false;
}

void Rigidbody2D::SetSleepingMode(int mode)
{
    m_SleepingMode = uint8_t(mode >= 0 && mode < 3 ? mode : 1);
    if (m_Body == nullptr)
        return;
    m_Body->SetSleepingAllowed(m_SleepingMode != kNeverSleep);
    if (m_SleepingMode == kNeverSleep)
        m_Body->SetAwake(true);
}

void Rigidbody2D::SetCollisionDetection(int mode)
{
    m_CollisionDetection = uint8_t(mode == 1 ? 1 : 0);
    if (m_Body != nullptr)
        m_Body->SetBullet(m_CollisionDetection == 1);
}

// Reads the live body when there is one, which may be ahead of the transform, and the transform
// otherwise.
Vector2f Rigidbody2D::GetPosition() const
{
    if (m_Body != nullptr)
        return Box2DAdapter::FromB2(m_Body->GetPosition());
    const Vector3f p = const_cast<Rigidbody2D*>(this)->GetGameObject().GetTransformComponent()->GetPosition();
    return Vector2f(p.x, p.y);
}

// Jumps to the position without sweeping the space between. A pending move is ended because its
// target no longer applies, and the previous pose is dropped so that interpolation does not smear
// the jump.
void Rigidbody2D::SetPosition(const Vector2f& position)
{
    if (m_Body == nullptr)
        return;
    const b2Vec2 p(Clamp(position.x, -1000000.0f, 1000000.0f), Clamp(position.y, -1000000.0f, 1000000.0f));
    Box2DAdapter::SetTransform(m_Body, p, m_Body->GetAngle());
    FinishMovePosition();
    m_Sync.hasPreviousPose = false;
}

float Rigidbody2D::GetRotation() const
{
    if (m_Body != nullptr)
        return m_Body->GetAngle() * kRadToDeg;
    return BodyAngleOf(const_cast<Rigidbody2D*>(this)->GetGameObject().GetTransformComponent()->GetRotation()) * kRadToDeg;
}

// The rotation's counterpart of SetPosition: the position is kept, and only a pending rotation
// move is ended.
void Rigidbody2D::SetRotation(float degrees)
{
    if (m_Body == nullptr)
        return;
    Box2DAdapter::SetTransform(m_Body, m_Body->GetPosition(), Clamp(degrees, -1000000.0f, 1000000.0f) * kDegToRad);
    FinishMoveRotation();
    m_Sync.hasPreviousPose = false;
}

Vector2f Rigidbody2D::GetVelocity() const
{
    if (m_Body == nullptr)
        return Vector2f(0.0f, 0.0f);
    // During a move the live velocity belongs to the move, so callers are given the one that will
    // come back afterwards.
    if (m_Sync.movePositionPending)
        return m_Sync.savedVelocity;
    return Box2DAdapter::FromB2(m_Body->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(const Vector2f& velocity)
{
    if (m_Body == nullptr || !std::isfinite(velocity.x) || !std::isfinite(velocity.y))
        return;
    // Writing to the body here would throw the pending move off its target. The value is saved
    // instead, and FinishMovePosition puts it into effect.
    if (m_Sync.movePositionPending)
    {
        m_Sync.savedVelocity = velocity;
        return;
    }
    if (IsStaticBody())
        return;
    if (velocity.x != 0.0f || velocity.y != 0.0f)
        m_Body->SetAwake(true);
    Box2DAdapter::SetLinearVelocity(m_Body, Box2DAdapter::ToB2(velocity));
}

float Rigidbody2D::GetAngularVelocity() const
{
    if (m_Body == nullptr)
        return 0.0f;
    // Both the saved and the live value are in radians per second; the conversion to degrees
    // happens only here.
    return (m_Sync.moveRotationPending ? m_Sync.savedAngularVelocity : m_Body->GetAngularVelocity()) * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    // Converted before the checks, so the value tested is the one that would be stored or passed
    // on.
    const float w = degreesPerSecond * kDegToRad;
    if (m_Body == nullptr || !std::isfinite(w))
        return;
    if (m_Sync.moveRotationPending)
    {
        m_Sync.savedAngularVelocity = w;
        return;
    }
    if (IsStaticBody())
        return;
    if (w != 0.0f)
        m_Body->SetAwake(true);
    Box2DAdapter::SetAngularVelocity(m_Body, w);
}

// The library reports inertia about the body's origin, so the centre's share is taken off again.
// With 5 about the origin, mass 4 and centre (1, 0), the result is 5 - 4 = 1.
float Rigidbody2D::GetInertia() const
{
    if (m_Body == nullptr)
        return 0.0f;
    if (m_HasCustomInertia)
        return m_CustomInertia;
    return m_Body->GetInertia() - m_Body->GetMass() * b2Dot(m_Body->GetLocalCenter(), m_Body->GetLocalCenter());
}

// The custom value stays in force until Reset, also when fixtures change and ApplyMassRule runs
// again.
void Rigidbody2D::SetInertia(float inertia)
{
    if (m_Body == nullptr)
        return;
    m_CustomInertia = Clamp(inertia, 0.0001f, 1000000.0f);
    m_HasCustomInertia = true;
    ApplyMassRule();
}

Vector2f Rigidbody2D::GetCenterOfMass() const
{
    return m_Body != nullptr ? Box2DAdapter::FromB2(m_Body->GetLocalCenter()) : Vector2f(0.0f, 0.0f);
}

void Rigidbody2D::SetCenterOfMass(const Vector2f& center)
{
    if (m_Body == nullptr || !std::isfinite(center.x) || !std::isfinite(center.y))
        return;
    m_CustomCenter = center;
    m_HasCustomCenter = true;
    ApplyMassRule();
}

void Rigidbody2D::SetSleeping(bool sleeping)
{
    if (m_Body != nullptr)
        m_Body->SetAwake(!sleeping);
}

void Rigidbody2D::SetSimulated(bool simulated) { Box2DAdapter::SetActive(m_Body, simulated); }

void Rigidbody2D::AddForce(const Vector2f& force, int mode)
{
    if (m_Body == nullptr || !std::isfinite(force.x) || !std::isfinite(force.y))
        return;
    // An impulse changes the velocity at once, while a force builds up and acts over the next
    // step. Any mode other than 1 counts as a force. Applied at the centre of mass, neither turns
    // the body.
    if (mode == 1)
        m_Body->ApplyLinearImpulse(Box2DAdapter::ToB2(force), m_Body->GetWorldCenter(), true);
    else
        m_Body->ApplyForceToCenter(Box2DAdapter::ToB2(force), true);
}

void Rigidbody2D::AddTorque(float torque, int mode)
{
    if (m_Body == nullptr || !std::isfinite(torque))
        return;
    if (mode == 1)
        m_Body->ApplyAngularImpulse(torque, true);
    else
        m_Body->ApplyTorque(torque, true);
}

namespace
{
    bool IsFinite2(const Vector2f& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}

void Rigidbody2D::AddForceAtPosition(const Vector2f& force, const Vector2f& point, int mode)
{
    if (m_Body == nullptr || !IsFinite2(force) || !IsFinite2(point))
        return;
    if (mode == 1)
        m_Body->ApplyLinearImpulse(Box2DAdapter::ToB2(force), Box2DAdapter::ToB2(point), true);
    else
        m_Body->ApplyForce(Box2DAdapter::ToB2(force), Box2DAdapter::ToB2(point), true);
}

void Rigidbody2D::AddRelativeForce(const Vector2f& force, int mode)
{
    if (m_Body == nullptr || !IsFinite2(force))
        return;
    // Only the direction is turned into world space; AddForce then handles the mode and the
    // waking.
    AddForce(Box2DAdapter::FromB2(m_Body->GetWorldVector(Box2DAdapter::ToB2(force))), mode);
}

Vector2f Rigidbody2D::GetWorldCenterOfMass() const
{
    return m_Body != nullptr ? Box2DAdapter::FromB2(m_Body->GetWorldCenter()) : Vector2f(0.0f, 0.0f);
}

// Undoes the body's position and then its rotation. For a body at (2, 0) turned by 90 degrees, the
// world point (2, 1) becomes (1, 0); GetRelativePoint goes the other way.
Vector2f Rigidbody2D::GetPoint(const Vector2f& worldPoint) const
{
    if (m_Body == nullptr || !IsFinite2(worldPoint))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Body->GetLocalPoint(Box2DAdapter::ToB2(worldPoint)));
}

Vector2f Rigidbody2D::GetRelativePoint(const Vector2f& localPoint) const
{
    if (m_Body == nullptr || !IsFinite2(localPoint))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Body->GetWorldPoint(Box2DAdapter::ToB2(localPoint)));
}

// Directions are only rotated, so the body's position plays no part: turned by 90 degrees, the
// world vector (0, 1) becomes (1, 0).
Vector2f Rigidbody2D::GetVector(const Vector2f& worldVector) const
{
    if (m_Body == nullptr || !IsFinite2(worldVector))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Body->GetLocalVector(Box2DAdapter::ToB2(worldVector)));
}

Vector2f Rigidbody2D::GetRelativeVector(const Vector2f& localVector) const
{
    if (m_Body == nullptr || !IsFinite2(localVector))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Body->GetWorldVector(Box2DAdapter::ToB2(localVector)));
}

// The centre's velocity plus the part that comes from turning about it. With velocity (1, 0), 2
// radians per second and a point one unit to the right of the centre, the result is (1, 2). It
// reads the live velocities, including those of a pending move.
Vector2f Rigidbody2D::GetPointVelocity(const Vector2f& worldPoint) const
{
    if (m_Body == nullptr || !IsFinite2(worldPoint))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Body->GetLinearVelocityFromWorldPoint(Box2DAdapter::ToB2(worldPoint)));
}

Vector2f Rigidbody2D::GetRelativePointVelocity(const Vector2f& localPoint) const
{
    if (m_Body == nullptr || !IsFinite2(localPoint))
        return Vector2f(0.0f, 0.0f);
    return Box2DAdapter::FromB2(m_Body->GetLinearVelocityFromLocalPoint(Box2DAdapter::ToB2(localPoint)));
}

// Moves by velocity instead of by a jump, so the body can meet others on its way. The velocity is
// chosen to cover the whole distance in one fixed step: from x = 1 to 1.5 in 0.02 seconds takes 25
// units per second.
void Rigidbody2D::MovePosition(const Vector2f& target)
{
    if (m_Body == nullptr || !std::isfinite(target.x) || !std::isfinite(target.y))
        return;
    // Saved by the first call only. A second call before the move finishes would otherwise save
    // the first move's velocity as the body's own.
    if (!m_Sync.movePositionPending)
        m_Sync.savedVelocity = Box2DAdapter::FromB2(m_Body->GetLinearVelocity());
    if (!IsStaticBody())
    {
        const b2Vec2 v = (1.0f / FixedStep()) * (Box2DAdapter::ToB2(target) - m_Body->GetPosition());
        if (v.x != 0.0f || v.y != 0.0f)
            m_Body->SetAwake(true);
        Box2DAdapter::SetLinearVelocity(m_Body, v);
    }
    // Gravity and damping would bend or slow the move and make it miss the target, so both are off
    // until FinishMovePosition.
    m_Body->SetGravityScale(0.0f);
    m_Body->SetLinearDamping(0.0f);
    m_Sync.movePositionPending = true;
}

void Rigidbody2D::MoveRotation(float targetRadians)
{
    if (m_Body == nullptr || !std::isfinite(targetRadians))
        return;
    if (!m_Sync.moveRotationPending)
        m_Sync.savedAngularVelocity = m_Body->GetAngularVelocity();
    const float d = targetRadians - m_Body->GetAngle();
    // Wraps the difference to at most half a turn either way. From 350 to 10 degrees the plain
    // difference is -340, which becomes a turn of 20 degrees.
    const float turn = std::atan2(std::sin(d), std::cos(d));
    if (!IsStaticBody())
    {
        if (turn != 0.0f)
            m_Body->SetAwake(true);
        Box2DAdapter::SetAngularVelocity(m_Body, turn / FixedStep());
    }
    m_Body->SetAngularDamping(0.0f);
    m_Sync.moveRotationPending = true;
}

// Gives back what MovePosition borrowed. Without a pending move it does nothing, so SetPosition
// and TransformChanged can call it freely. Gravity and damping come from the stored settings,
// which picks up changes made during the move.
void Rigidbody2D::FinishMovePosition()
{
    if (!m_Sync.movePositionPending || m_Body == nullptr)
        return;
    m_Sync.movePositionPending = false;
    if (!IsStaticBody())
    {
        if (m_Sync.savedVelocity.x != 0.0f || m_Sync.savedVelocity.y != 0.0f)
            m_Body->SetAwake(true);
        Box2DAdapter::SetLinearVelocity(m_Body, Box2DAdapter::ToB2(m_Sync.savedVelocity));
    }
    m_Body->SetGravityScale(m_GravityScale);
    m_Body->SetLinearDamping(m_LinearDrag);
}

// The same for rotation; gravity is not involved, as MoveRotation leaves it alone.
void Rigidbody2D::FinishMoveRotation()
{
    if (!m_Sync.moveRotationPending || m_Body == nullptr)
        return;
    m_Sync.moveRotationPending = false;
    if (!IsStaticBody())
    {
        if (m_Sync.savedAngularVelocity != 0.0f)
            m_Body->SetAwake(true);
        Box2DAdapter::SetAngularVelocity(m_Body, m_Sync.savedAngularVelocity);
    }
    m_Body->SetAngularDamping(m_AngularDrag);
}

// Has to run before the current pose is overwritten, or previous and current would be equal and
// nothing would be left to blend.
void Rigidbody2D::SavePreviousPose()
{
    m_Sync.previousPosition = m_Sync.currentPosition;
    m_Sync.previousRotation = m_Sync.currentRotation;
    m_Sync.hasPreviousPose = true;
}

// A way back from a pose that cannot be used: the body goes to the origin at rest, and its joints
// are built again for the new place.
void Rigidbody2D::ResetInvalidPose()
{
    if (m_Body == nullptr)
        return;
    Box2DAdapter::SetTransform(m_Body, b2Vec2(0.0f, 0.0f), 0.0f);
    if (!IsStaticBody())
    {
        m_Body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        m_Body->SetAngularVelocity(0.0f);
    }
    Joint2D::RecreateJointsOfBody(m_Body);
}

void Rigidbody2D::TransformChanged(int mask)
{
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    if (m_Body == nullptr || manager == nullptr)
        return;
    const bool tracking = manager->GetTransformMessagesEnabled();
    // Outside tracking, messages are ignored when they stem from the transform being written on
    // the body's behalf, or when an awake dynamic body is driven by the simulation, which would
    // otherwise be pulled back.
    if (!tracking && (m_Sync.writingTransform || (m_Body->GetType() == b2_dynamicBody && m_Body->IsAwake())))
        return;
    if (mask & 0x20)
        manager->AddRigidbody(*this);
    const bool positionBit = (mask & 1) != 0, rotationBit = (mask & 2) != 0;
    if (!positionBit && !rotationBit)
    {
        if (mask & 8)
            Joint2D::RecreateJointsOfBody(m_Body);
        return;
    }
    Transform& transform = *GetGameObject().GetTransformComponent();
    const Vector3f p = transform.GetPosition();
    const Quaternionf q = transform.GetRotation();
    bool teleport = positionBit;
    // With interpolation on, a position within 0.0001 of the last one on both axes is no real
    // move: from x = 2 a change to 2.00005 is passed over and one to 2.001 is a teleport. This
    // must be tested before lastPosition is overwritten below.
    if (positionBit && m_Sync.hasPreviousPose && m_Interpolate == kInterpolate &&
        std::fabs(p.x - m_Sync.lastPosition.x) < 0.0001f && std::fabs(p.y - m_Sync.lastPosition.y) < 0.0001f)
        teleport = false;
    m_Sync.lastPosition = m_Sync.currentPosition = p;
    m_Sync.lastRotation = m_Sync.currentRotation = q;
    // A part that did not change keeps the body's own value, which may be more recent than the
    // transform's.
    const b2Vec2 position = positionBit ? b2Vec2(p.x, p.y) : m_Body->GetPosition();
    const float angle = rotationBit ? BodyAngleOf(q) : m_Body->GetAngle();
    if (rotationBit || teleport)
    {
        if (Box2DAdapter::SetTransform(m_Body, position, angle))
            m_Body->SetAwake(true);
    }
    // A pose set from outside replaces a pending move, so the move is ended and the held velocity
    // comes back.
    if (tracking)
    {
        if (teleport)
            m_Sync.hasPreviousPose = false;
        if (positionBit)
            FinishMovePosition();
        if (rotationBit)
            FinishMoveRotation();
    }
    Joint2D::RecreateJointsOfBody(m_Body);
}

// Applied at most once for each record, which didApply guards. A target angle that is not finite
// is ignored, but the record still counts as applied.
void Rigidbody2D::ApplyRootMotion(RootMotionData& motion)
{
    if (m_Body == nullptr || motion.didApply)
        return;
    const Quaternionf& q = motion.targetRotation;
    const float targetAngle = BodyAngleOf(q);
    if (m_Body->GetType() == b2_kinematicBody)
    {
        // A kinematic body is placed directly, by the offset and at the target angle, with no
        // velocity involved.
        const b2Vec2 position = m_Body->GetPosition() + b2Vec2(motion.deltaPosition.x, motion.deltaPosition.y);
        if (std::isfinite(targetAngle))
            Box2DAdapter::SetTransform(m_Body, position, targetAngle);
    }
    else if (m_Body->GetType() == b2_dynamicBody)
    {
        const float angle = BodyAngleOf(GetGameObject().GetTransformComponent()->GetRotation());
        const float c = std::cos(angle), s = std::sin(angle);
        const float delta = GetTimeManager().GetDeltaTime();
        // Turns the frame's offset into a velocity: 0.1 units in 0.02 seconds is 5 units per
        // second. A frame time of almost zero would blow this up, so the offset is then used as it
        // is.
        const float inverse = delta > 0.00001f ? 1.0f / delta : 1.0f;
        const Vector2f root(motion.deltaPosition.x * inverse, motion.deltaPosition.y * inverse);
        const Vector2f v = GetVelocity();
        // Into the body's frame (the inverse rotation), and back.
        const Vector2f r(c * root.x + s * root.y, -s * root.x + c * root.y);
        const Vector2f u(c * v.x + s * v.y, -s * v.x + c * v.y);
        const float g = motion.gravityWeight;
        // Sideways, the root motion decides alone; along the body's own up axis the weight blends
        // it with the present velocity. With r.y = 2, u.y = -6 and a weight of 0.25 the result is
        // 1.5 - 1.5 = 0.
        const Vector2f local(r.x, (1 - g) * r.y + g * u.y);
        if (m_GravityScale > 0)
        {
            const Vector2f& gravity = GetPhysics2DSettings().GetGravity();
            // A force against gravity that leaves only the weighted part. With mass 2, scale 1,
            // gravity -10 and a weight of 0.25, the share is -1.5 and the force +15 against a pull
            // of -20, which leaves a quarter.
            const float share = -(1 - g) * m_Mass * m_GravityScale;
            AddForce(Vector2f(gravity.x * share, gravity.y * share), 0);
        }
        const b2Vec2 world(c * local.x - s * local.y, s * local.x + c * local.y);
        if (std::isfinite(world.x) && std::isfinite(world.y))
        {
            m_Body->SetLinearVelocity(world);
            if (world.x != 0 || world.y != 0)
                m_Body->SetAwake(true);
        }
        if (std::isfinite(targetAngle))
            MoveRotation(targetAngle);
    }
    m_Body->SetAwake(true);
    motion.didApply = true;
}

// Climbs from the game object towards the root and takes the first match. An inactive holder or
// the ignored rigidbody is passed over and the search goes on above it; null means none was found.
Rigidbody2D* FindAttachedRigidbody2D(GameObject& gameObject, const Rigidbody2D* ignore)
{
    GameObject* current = &gameObject;
    // The count bounds the climb, so it ends even if the parent chain should loop.
    for (int guard = 0; current != nullptr && guard < 100000; ++guard)
    {
        Component* found = current->QueryComponentOfExactClass(ClassID::Rigidbody2D);
        if (found != nullptr && found != ignore && current->IsActive())
            return static_cast<Rigidbody2D*>(found);
        Transform* parent = current->GetTransformComponent() ? current->GetTransformComponent()->GetParent() : nullptr;
        current = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}
