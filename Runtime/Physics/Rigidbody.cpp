/*
 * Ties a body component to an actor of the physics kit. Create builds the actor in the physics
 * scene or, for an inactive body, in the parking scene, and ReleaseActor tears it down together
 * with its colliders' shapes. Settings such as mass and drag are kept in fields as well, so they
 * outlive the actor, while velocity and pose live in the actor alone. Transform changes and
 * animator root motion arrive through the handlers that InitializeClass registers. m_TransformHeld
 * is set when a kinematic body takes its pose from the transform, and cleared by the explicit
 * position and rotation calls.
 */
#include "Runtime/Physics/Rigidbody.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/PhysicsConversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Rigidbody, &Rigidbody::InitializeClass, nullptr, &Rigidbody::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Rigidbody)

namespace RigidbodyDetail
{
    // Below this shape count the colliders of a released actor are gathered
    // in a stack array; above it, in one heap block.
    constexpr size_t kStackColliders = 496;
    // Upper limit on the hits SweepTestAll can return, as its buffer is a stack array of this
    // size.
    constexpr int kSweepCapacity = 128;

    // A void pointer may only be cast back to the type it was made from, here Object; the steps
    // down to Rigidbody follow from there.
    Rigidbody* BodyOf(void* receiver)
    {
        return static_cast<Rigidbody*>(static_cast<Component*>(static_cast<Object*>(receiver)));
    }

    void OnBodyTransformChanged(void* receiver, int, MessageData& data) { BodyOf(receiver)->TransformChanged(data.GetInt()); }

    void OnAnimatorMoveHandler(void* receiver, int, MessageData& data)
    {
        if (RootMotionData* motion = data.GetPointer<RootMotionData>())
            BodyOf(receiver)->AnimatorMove(*motion);
    }

    bool IsFiniteMotion(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    // One vector shared by all bodies. It keeps its capacity between sweeps, and each SweepTestAll
    // overwrites the results of the one before.
    std::vector<RaycastHit>& SweepResults()
    {
        static std::vector<RaycastHit> results;
        return results;
    }

    // The kit reports t as a fraction of the sweep: with distance 20 and t 0.25 the hit lies at 5.
    // This is a world distance only if the caller's direction had unit length. Barycentric
    // coordinates are set to zero for sweeps.
    void ToHit(const NxSweepQueryHit& sweep, float distance, RaycastHit& hit)
    {
        hit.point = FromNx(sweep.point);
        hit.normal = FromNx(sweep.normal);
        hit.faceID = sweep.faceID;
        hit.distance = distance * sweep.t;
        hit.barycentricCoordinate = Vector2f(0, 0);
        hit.collider = static_cast<Collider*>(sweep.hitShape->userData);
    }
}

using namespace RigidbodyDetail;

// Makes no actor; that waits for AwakeFromLoad, when the stored settings are in place.
Rigidbody::Rigidbody(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_Actor(nullptr)
    , m_Mass(1.0f)
    , m_Drag(0.0f)
    , m_AngularDrag(0.05f)
    , m_InScene(false)
    , m_ImplicitMassDistribution(true)
    , m_UseGravity(true)
    , m_IsKinematic(false)
    , m_Constraints(0)
    , m_CollisionDetection(0)
    , m_AppliedCollisionDetection(0)
    , m_Interpolate(0)
    , m_TransformHeld(0)
{
}

Rigidbody::~Rigidbody()
{
    // With false the colliders lose their shapes and get no new ones, since no body follows.
    ReleaseActor(false);
}

void Rigidbody::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Rigidbody, kOnTransformChanged, &OnBodyTransformChanged,
        kOnTransformChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Rigidbody, kOnAnimatorMoveBuiltin, &OnAnimatorMoveHandler,
        kOnAnimatorMoveBuiltin.parameterClassID);
}

void Rigidbody::CleanupClass() {}

void Rigidbody::CheckConsistency()
{
    Super::CheckConsistency();
    // Written as a negated comparison so that NaN, which fails each comparison, also ends up at
    // the minimum.
    if (!(m_Mass > 1e-7f))
        m_Mass = 1e-7f;
    // Masses beyond what the kit takes are refused there; keep the stored
    // value inside its range so the body still gets one.
    if (!(m_Mass <= kMaxKitMagnitude))
        m_Mass = kMaxKitMagnitude;
    // Drags out of range go back to their defaults and are not clamped: a drag of -2 becomes 0, an
    // angular drag of -2 becomes 0.05.
    if (!std::isfinite(m_Drag) || m_Drag < 0 || m_Drag > kMaxKitMagnitude)
        m_Drag = 0.0f;
    if (!std::isfinite(m_AngularDrag) || m_AngularDrag < 0 || m_AngularDrag > kMaxKitMagnitude)
        m_AngularDrag = 0.05f;
}

void Rigidbody::Reset()
{
    Super::Reset();
    // With a live actor the defaults have to reach the kit too, and changing the detection mode
    // may rebuild shapes; without one the fields are enough.
    if (m_Actor != nullptr)
    {
        SetMass(1.0f);
        m_AngularDrag = 0.05f;
        m_Actor->setAngularDamping(0.05f);
        m_Drag = 0.0f;
        m_Actor->setLinearDamping(0.0f);
        SetConstraints(0);
        m_Actor->clearBodyFlag(NX_BF_KINEMATIC);
        m_IsKinematic = false;
        m_TransformHeld = 0;
        m_Actor->clearBodyFlag(NX_BF_DISABLE_GRAVITY);
        m_Actor->wakeUp(kKitWakeCounter);
        m_UseGravity = true;
        SetCollisionDetectionMode(0);
    }
    else
    {
        m_Mass = 1.0f;
        m_AngularDrag = 0.05f;
        m_Drag = 0.0f;
        m_Constraints = 0;
        m_IsKinematic = false;
        m_UseGravity = true;
        m_CollisionDetection = m_AppliedCollisionDetection = 0;
    }
    m_Interpolate = 0;
}

// Builds the actor, or moves an existing one to the other scene by replacing it. If the SDK or the
// scene is missing it returns early and leaves the present actor untouched.
void Rigidbody::Create(bool active)
{
    NxScene* scene = active ? GetPhysicsScene() : GetParkingScene();
    if (GetPhysicsSDK() == nullptr || scene == nullptr)
        return;
    NxBodyDesc body;
    body.mass = m_Mass;
    body.linearDamping = m_Drag;
    body.angularDamping = m_AngularDrag;
    // The constraint bits can be merged straight into the flags because they are the kit's own
    // NX_BF_FROZEN bits.
    body.flags = NX_BF_VISUALIZATION | NX_BF_ENERGY_SLEEP_TEST | (m_UseGravity ? 0u : NX_BF_DISABLE_GRAVITY) |
                 (m_IsKinematic ? NX_BF_KINEMATIC : 0u) | static_cast<uint32_t>(m_Constraints);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    body.solverIterationCount = manager != nullptr ? static_cast<uint32_t>(manager->GetSolverIterationCount()) : 6;
    NxMat34 pose = NxIdentityPose();
    if (m_Actor != nullptr)
    {
        // The live actor's state overwrites the values just filled in from the fields, so a
        // replacement goes on from where the old actor was. State and pose must both be read
        // before ReleaseActor, which clears m_Actor.
        m_Actor->saveBodyToDesc(body);
        pose = m_Actor->getGlobalPose();
        ReleaseActor(true);
    }
    NxActorDesc desc;
    desc.globalPose = pose;
    desc.body = &body;
    desc.userData = this;
    m_Actor = scene->createActor(desc);
    // False for an actor in the parking scene, which keeps UpdateDepthRegistration from running
    // for it.
    m_InScene = active && m_Actor != nullptr;
    if (m_Actor != nullptr && active && IsAttached())
        SetSupportedMessages(GetGameObject().GetSupportedMessages());
}

// Destroys the actor and its shapes. When recreateColliders is set, the colliders found on it
// build new shapes while ignoring this body. Does nothing without an actor.
void Rigidbody::ReleaseActor(bool recreateColliders)
{
    if (m_Actor == nullptr)
        return;
    // The colliders of the actor's shapes, gathered before their shapes go.
    const size_t count = m_Actor->getNbShapes();
    Collider* stackColliders[kStackColliders];
    std::unique_ptr<Collider*[]> heapColliders;
    Collider** colliders = stackColliders;
    if (count > kStackColliders)
    {
        heapColliders.reset(new Collider*[count]);
        colliders = heapColliders.get();
    }
    size_t gathered = 0;
    // Takes the first shape each time because DestroyShape shrinks the list being read. The bound
    // on gathered keeps the writes inside the array sized from count.
    while (m_Actor->getNbShapes() > 0 && gathered < count)
    {
        Collider* collider = static_cast<Collider*>(m_Actor->getShapes()[0]->userData);
        colliders[gathered++] = collider;
        collider->DestroyShape();
    }
    NxActor* actor = m_Actor;
    // Cleared before the release and before the colliders are rebuilt, so that nothing reached
    // from there finds the dying actor through this body.
    m_Actor = nullptr;
    actor->getScene().releaseActor(*actor);
    m_InScene = false;
    if (recreateColliders)
        for (size_t i = 0; i < gathered; ++i)
            colliders[i]->CreateIgnoringRigidbody(this);
    // The stored mode now counts as applied, so setting the same mode again will not rebuild the
    // shapes.
    m_AppliedCollisionDetection = m_CollisionDetection;
}

// Order matters here: the actor must exist before settings and pose are pushed to it, and joints
// are rebuilt only after the pose is set.
void Rigidbody::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GameObject* gameObject = GetGameObjectPtr();
    const bool active = gameObject != nullptr && gameObject->IsActive();
    Create(active);
    if (m_Actor == nullptr)
        return;
    // Outside a file load, Create may have carried the old actor's values over those in the
    // fields, so the fields are pushed once more to let edited settings win.
    if ((mode & kAwakeLoadedFromFile) == 0)
    {
        SetIsKinematic(m_IsKinematic);
        SetMass(m_Mass);
        m_Actor->setLinearDamping(m_Drag);
        m_Actor->setAngularDamping(m_AngularDrag);
        SetUseGravity(m_UseGravity);
        SetCollisionDetectionMode(m_CollisionDetection);
        SetConstraints(m_Constraints);
    }
    if (active)
        SetPoseFromTransform();
    // Only a kinematic body can be held by its transform; for others a leftover mark is dropped.
    if (!m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_TransformHeld = 0;
    m_InterpolationState.skip = 1;
    UpdateDepthRegistration();
    // Joints held the actor just replaced; they join the body where it is now.
    RecreateJointsOfBody(*this);
    // A body added to a live GameObject takes over the colliders that
    // already have shapes below it.
    if (active && ((mode & kAwakeActivation) != 0 || mode == kAwakeCreatedFromCode))
    {
        MessageData none;
        gameObject->GetTransformComponent()->BroadcastMessageToHierarchy(kForceRecreateCollider, none);
    }
}

void Rigidbody::UpdateDepthRegistration()
{
    if (!IsAttached() || !m_InScene)
        return;
    m_Depth = GetGameObject().GetTransformComponent()->GetDepth();
    // Depths are capped at 63. A body at depth 70 is reported and stored as 63, so it no longer
    // sorts apart from others at the cap.
    if (m_Depth >= 63)
    {
        ErrorStringObject("Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange", GetInstanceID());
        m_Depth = 63;
    }
}

void Rigidbody::SetInterpolation(uint8_t value)
{
    m_Interpolate = value;
    m_InterpolationState.skip = 1;
}

// Parks the body by moving it to a new actor outside the physics scene, and its joints follow to
// that actor. When the whole GameObject is going away this is skipped, as the destructor releases
// the actor anyway.
void Rigidbody::Deactivate(DeactivateOperation operation)
{
    if (operation != kWillDestroyGameObjectDeactivate)
    {
        Create(false);
        RecreateJointsOfBody(*this);
    }
    Super::Deactivate(operation);
}

void Rigidbody::SetSupportedMessages(uint32_t mask)
{
    if (m_Actor == nullptr)
        return;
    // Group 2 stands for stay messages, 1 for enter and exit only, 0 for neither. Stay is tested
    // first, so a mask with both gives 2.
    m_Actor->setGroup((mask & kHasCollisionStay) ? 2 : ((mask & kHasCollisionEnterExit) ? 1 : 0));
}

void Rigidbody::SetMass(float mass)
{
    m_Mass = mass;
    if (m_Actor == nullptr)
        return;
    // With implicit distribution the centre of mass and inertia are derived again from the shapes.
    // Once a caller has set either one, only the mass changes and the caller's values remain.
    if (m_ImplicitMassDistribution)
        UpdateMassDistribution();
    else
        m_Actor->setMass(mass);
}

// The actor's value comes first, because SetDensity changes the mass there without writing m_Mass.
float Rigidbody::GetMass() const { return m_Actor != nullptr ? m_Actor->getMass() : m_Mass; }

void Rigidbody::SetDrag(float drag)
{
    m_Drag = drag;
    if (m_Actor != nullptr)
        m_Actor->setLinearDamping(drag);
}

float Rigidbody::GetDrag() const { return m_Actor != nullptr ? m_Actor->getLinearDamping() : m_Drag; }

void Rigidbody::SetAngularDrag(float drag)
{
    m_AngularDrag = drag;
    if (m_Actor != nullptr)
        m_Actor->setAngularDamping(drag);
}

float Rigidbody::GetAngularDrag() const { return m_Actor != nullptr ? m_Actor->getAngularDamping() : m_AngularDrag; }

void Rigidbody::SetUseGravity(bool use)
{
    if (m_Actor != nullptr)
    {
        if (use)
        {
            m_Actor->clearBodyFlag(NX_BF_DISABLE_GRAVITY);
            // A sleeping body would stay where it is when gravity returns, so it is woken.
            // Switching gravity off needs no wake-up.
            m_Actor->wakeUp(kKitWakeCounter);
        }
        else
        {
            m_Actor->raiseBodyFlag(NX_BF_DISABLE_GRAVITY);
        }
    }
    m_UseGravity = use;
}

bool Rigidbody::GetUseGravity() const
{
    return m_Actor != nullptr ? !m_Actor->readBodyFlag(NX_BF_DISABLE_GRAVITY) : m_UseGravity;
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    if (m_Actor != nullptr)
    {
        if (kinematic)
            m_Actor->raiseBodyFlag(NX_BF_KINEMATIC);
        else
            m_Actor->clearBodyFlag(NX_BF_KINEMATIC);
    }
    m_IsKinematic = kinematic;
    // Whatever pose the transform imposed no longer counts as held after a change of kind.
    m_TransformHeld = 0;
}

bool Rigidbody::GetIsKinematic() const
{
    return m_Actor != nullptr ? m_Actor->readBodyFlag(NX_BF_KINEMATIC) : m_IsKinematic;
}

void Rigidbody::SetConstraints(int constraints)
{
    if (m_Actor != nullptr)
    {
        // Wakes the body only if a constraint is lifted, since it may now be free to move. From
        // 0x70 to 0x30 the test gives 0x40 and wakes it; from 0x30 to 0x70 it gives 0. It has to
        // run before m_Constraints is overwritten.
        if ((m_Constraints & ~constraints) != 0)
            m_Actor->wakeUp(kKitWakeCounter);
        // Clearing the whole group first removes old bits that the new value lacks.
        m_Actor->clearBodyFlag(NX_BF_FROZEN);
        m_Actor->raiseBodyFlag(static_cast<uint32_t>(constraints) & NX_BF_FROZEN);
    }
    m_Constraints = constraints & NX_BF_FROZEN;
}

int Rigidbody::GetConstraints() const
{
    if (m_Actor == nullptr)
        return m_Constraints & NX_BF_FROZEN;
    int constraints = 0;
    // Walks the freeze bits by doubling, from position X up to rotation Z, so the result reflects
    // the actor and not the stored field.
    for (uint32_t bit = NX_BF_FROZEN_POS_X; bit <= NX_BF_FROZEN_ROT_Z; bit <<= 1)
        if (m_Actor->readBodyFlag(bit))
            constraints |= static_cast<int>(bit);
    return constraints;
}

void Rigidbody::SetCollisionDetectionMode(int mode)
{
    // Compares with the mode last applied to the shapes and not with the stored one, which loading
    // can change by itself.
    if (mode == m_AppliedCollisionDetection)
        return;
    m_CollisionDetection = m_AppliedCollisionDetection = mode;
    if (m_Actor == nullptr)
        return;
    // Re-creating a shape changes the actor's shape list: gather first.
    std::vector<Collider*> colliders;
    for (uint32_t i = 0; i < m_Actor->getNbShapes(); ++i)
        colliders.push_back(static_cast<Collider*>(m_Actor->getShapes()[i]->userData));
    for (Collider* collider : colliders)
        collider->RecreateShape();
}

void Rigidbody::SetVelocity(const Vector3f& velocity)
{
    // No field stores velocity, so a value set without an actor is dropped.
    if (m_Actor != nullptr)
        m_Actor->setLinearVelocity(ToNx(velocity));
}

Vector3f Rigidbody::GetVelocity() const { return m_Actor != nullptr ? FromNx(m_Actor->getLinearVelocity()) : Vector3f::zero(); }

void Rigidbody::SetAngularVelocity(const Vector3f& velocity)
{
    if (m_Actor != nullptr)
        m_Actor->setAngularVelocity(ToNx(velocity));
}

Vector3f Rigidbody::GetAngularVelocity() const
{
    return m_Actor != nullptr ? FromNx(m_Actor->getAngularVelocity()) : Vector3f::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3f& center)
{
    if (m_Actor != nullptr)
        m_Actor->setCMassOffsetLocalPosition(ToNx(center));
    // From now on UpdateMassDistribution returns at once, which protects the caller's centre from
    // being derived again when the mass changes. This holds even if no actor exists yet.
    m_ImplicitMassDistribution = false;
}

Vector3f Rigidbody::GetCenterOfMass() const
{
    return m_Actor != nullptr ? FromNx(m_Actor->getCMassLocalPose().t) : Vector3f::zero();
}

Vector3f Rigidbody::GetInertiaTensor() const
{
    return m_Actor != nullptr ? FromNx(m_Actor->getMassSpaceInertiaTensor()) : Vector3f::zero();
}

void Rigidbody::SetPosition(const Vector3f& position)
{
    if (m_Actor == nullptr)
        return;
    if (m_Actor->readBodyFlag(NX_BF_KINEMATIC))
    {
        // A kinematic body is placed at once and also given the same move target, so that an
        // earlier target does not stay in force.
        m_Actor->setGlobalPosition(ToNx(position));
        m_Actor->moveGlobalPosition(ToNx(position));
        m_TransformHeld = 0;
    }
    else
    {
        // Marks the jump for interpolation, which should not blend across a direct placement.
        m_InterpolationState.skip = 1;
        m_Actor->setGlobalPosition(ToNx(position));
    }
}

Vector3f Rigidbody::GetPosition() const
{
    return m_Actor != nullptr ? FromNx(m_Actor->getGlobalPosition()) : Vector3f::zero();
}

void Rigidbody::SetRotation(const Quaternionf& rotation)
{
    if (m_Actor == nullptr)
        return;
    // Applies to both kinds of body; a kinematic one then gets the matching move target as well.
    m_Actor->setGlobalOrientationQuat(ToNx(rotation));
    if (m_Actor->readBodyFlag(NX_BF_KINEMATIC))
    {
        m_Actor->moveGlobalOrientationQuat(ToNx(rotation));
        m_TransformHeld = 0;
    }
    else
    {
        m_InterpolationState.skip = 1;
    }
}

Quaternionf Rigidbody::GetRotation() const
{
    return m_Actor != nullptr ? FromNx(m_Actor->getGlobalOrientationQuat()) : Quaternionf::identity();
}

void Rigidbody::MovePosition(const Vector3f& position)
{
    if (m_Actor == nullptr)
        return;
    if (m_Actor->readBodyFlag(NX_BF_KINEMATIC))
    {
        // Only sets a target, which the kit moves the body to during its step. A body that is not
        // kinematic is placed at once instead and, unlike in SetPosition, the interpolation skip
        // is not raised.
        m_Actor->moveGlobalPosition(ToNx(position));
        m_TransformHeld = 0;
    }
    else
    {
        m_Actor->setGlobalPosition(ToNx(position));
    }
}

void Rigidbody::MoveRotation(const Quaternionf& rotation)
{
    if (m_Actor == nullptr)
        return;
    // Not normalised first: the matrix is applied as computed.
    const NxMat33 matrix = NxQuatToMat33(ToNx(rotation));
    if (m_Actor->readBodyFlag(NX_BF_KINEMATIC))
    {
        m_Actor->moveGlobalOrientation(matrix);
        m_TransformHeld = 0;
    }
    else
    {
        m_Actor->setGlobalOrientation(matrix);
    }
}

void Rigidbody::AddForce(const Vector3f& force, int mode)
{
    // Kinematic bodies ignore forces, so the call is left out for them. The last argument wakes a
    // sleeping body.
    if (m_Actor != nullptr && !m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_Actor->addForce(ToNx(force), static_cast<NxForceMode>(mode), true);
}

void Rigidbody::AddForceAtPosition(const Vector3f& force, const Vector3f& position, int mode)
{
    if (m_Actor != nullptr && !m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_Actor->addForceAtPos(ToNx(force), ToNx(position), static_cast<NxForceMode>(mode), true);
}

// Adds the spin's share, the cross product of angular velocity and the arm r, to the linear
// velocity. The arm starts at the centre of mass, not at the actor's origin. With w = (0, 0, 2)
// and r = (1, 0, 0) the turn is (0, 2, 0).
Vector3f Rigidbody::GetPointVelocity(const Vector3f& worldPoint) const
{
    if (m_Actor == nullptr)
        return Vector3f::zero();
    const Vector3f r = worldPoint - FromNx(m_Actor->getCMassGlobalPosition());
    const Vector3f w = FromNx(m_Actor->getAngularVelocity());
    const Vector3f turn(w.y * r.z - w.z * r.y, w.z * r.x - w.x * r.z, w.x * r.y - w.y * r.x);
    return FromNx(m_Actor->getLinearVelocity()) + turn;
}

Vector3f Rigidbody::GetRelativePointVelocity(const Vector3f& localPoint) const
{
    if (m_Actor == nullptr)
        return Vector3f::zero();
    const NxMat34 pose = m_Actor->getGlobalPose();
    Vector3f world;
    // Takes the local point to world space: each matrix row times the point, plus the translation.
    for (int i = 0; i < 3; ++i)
        world[i] = pose.M.m[i][0] * localPoint.x + pose.M.m[i][1] * localPoint.y + pose.M.m[i][2] * localPoint.z +
                   (i == 0 ? pose.t.x : i == 1 ? pose.t.y : pose.t.z);
    return GetPointVelocity(world);
}

void Rigidbody::AddRelativeForce(const Vector3f& force, int mode)
{
    if (m_Actor != nullptr && !m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_Actor->addLocalForce(ToNx(force), static_cast<NxForceMode>(mode), true);
}

void Rigidbody::AddTorque(const Vector3f& torque, int mode)
{
    if (m_Actor != nullptr && !m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_Actor->addTorque(ToNx(torque), static_cast<NxForceMode>(mode), true);
}

void Rigidbody::AddRelativeTorque(const Vector3f& torque, int mode)
{
    if (m_Actor != nullptr && !m_Actor->readBodyFlag(NX_BF_KINEMATIC))
        m_Actor->addLocalTorque(ToNx(torque), static_cast<NxForceMode>(mode), true);
}

void Rigidbody::Sleep()
{
    if (m_Actor != nullptr)
        m_Actor->putToSleep();
}

void Rigidbody::WakeUp()
{
    if (m_Actor != nullptr)
        m_Actor->wakeUp(kKitWakeCounter);
}

bool Rigidbody::IsSleeping() const { return m_Actor != nullptr && m_Actor->isSleeping(); }

bool Rigidbody::SweepTest(const Vector3f& direction, float distance, RaycastHit& hit)
{
    if (m_Actor == nullptr)
        return false;
    // An infinite distance times a zero component of the direction would be NaN, so a large finite
    // length takes its place.
    if (std::isinf(distance))
        distance = 1000000.0f;
    NxSweepQueryHit sweep;
    if (m_Actor->linearSweep(ToNx(direction * distance), NX_SF_STATICS | NX_SF_DYNAMICS, 1, &sweep) == 0)
        return false;
    ToHit(sweep, distance, hit);
    return true;
}

// Returns a reference to the shared results, so callers must copy what they need before the next
// sweep of any body. Without an actor the list is empty.
const std::vector<RaycastHit>& Rigidbody::SweepTestAll(const Vector3f& direction, float distance)
{
    std::vector<RaycastHit>& results = SweepResults();
    results.clear();
    if (m_Actor == nullptr)
        return results;
    if (std::isinf(distance))
        distance = 1000000.0f;
    // Hits beyond this capacity do not fit and are not returned.
    NxSweepQueryHit sweeps[kSweepCapacity];
    const uint32_t count = m_Actor->linearSweep(ToNx(direction * distance),
        NX_SF_STATICS | NX_SF_DYNAMICS | NX_SF_ALL_HITS, kSweepCapacity, sweeps);
    results.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        ToHit(sweeps[i], distance, results[i]);
    return results;
}

// Looks for one shape that can carry mass, skipping triggers and raycast colliders. The first one
// found is enough, because the kit then works from the actor's shapes by itself, with density 0
// meaning that m_Mass is the total.
void Rigidbody::UpdateMassDistribution()
{
    if (!m_ImplicitMassDistribution || m_Actor == nullptr)
        return;
    for (uint32_t i = 0; i < m_Actor->getNbShapes(); ++i)
    {
        NxShape* shape = m_Actor->getShapes()[i];
        Collider* collider = static_cast<Collider*>(shape->userData);
        if (shape->getFlag(NX_TRIGGER_ENABLE) ||
            (collider != nullptr && collider->IsDerivedFrom(ClassID::RaycastCollider)))
            continue;
        m_Actor->updateMassFromShapes(0.0f, m_Mass);
        return;
    }
    // No shape qualified, so the body gets neutral values: with mass 5 and only triggers it has
    // mass 5, its centre at the actor's origin and inertia (1, 1, 1).
    m_Actor->setMass(m_Mass);
    m_Actor->setCMassOffsetLocalPosition(NxVec3{0, 0, 0});
    m_Actor->setMassSpaceInertiaTensor(NxVec3{1, 1, 1});
}

void Rigidbody::SetPoseFromTransform()
{
    if (m_Actor == nullptr || !IsAttached())
        return;
    Transform& transform = *GetGameObject().GetTransformComponent();
    const NxMat34 pose = PoseFromTR(transform.GetPosition(), transform.GetRotation());
    m_Actor->setGlobalPose(pose);
    if (m_Actor->readBodyFlag(NX_BF_KINEMATIC))
    {
        // Gives the kinematic body a target equal to its new pose and marks it as held by the
        // transform.
        m_Actor->moveGlobalPose(pose);
        m_TransformHeld = 1;
    }
}

// Carries a transform change over to the actor, touching only the parts named in the mask so that
// a pure move leaves the actor's rotation alone.
void Rigidbody::TransformChanged(int mask)
{
    if (m_Actor == nullptr || !IsAttached())
        return;
    const bool kinematic = m_Actor->readBodyFlag(NX_BF_KINEMATIC);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // While transform messages are off, an awake body that is not kinematic ignores the change.
    // Kinematic and sleeping bodies still follow their transform.
    if (manager != nullptr && !manager->GetTransformMessageEnabled() && !kinematic && !m_Actor->isSleeping())
        return;
    Transform& transform = *GetGameObject().GetTransformComponent();
    // A scale change alone also sends the whole pose, as does a change of both position and
    // rotation.
    const bool full = ((mask & kPositionChanged) && (mask & kRotationChanged)) || (mask & kScaleChanged);
    const NxMat34 pose = PoseFromTR(transform.GetPosition(), transform.GetRotation());
    if (kinematic)
    {
        // With bit 16 in the mask a kinematic body gets only the move target below; without it the
        // body is also placed at once.
        if ((mask & 16) == 0)
        {
            if (full)
                m_Actor->setGlobalPose(pose);
            else if (mask & kRotationChanged)
                m_Actor->setGlobalOrientation(pose.M);
            else if (mask & kPositionChanged)
                m_Actor->setGlobalPosition(pose.t);
        }
        if (full)
            m_Actor->moveGlobalPose(pose);
        else if (mask & kRotationChanged)
            m_Actor->moveGlobalOrientation(pose.M);
        else if (mask & kPositionChanged)
            m_Actor->moveGlobalPosition(pose.t);
        m_TransformHeld = 1;
        return;
    }
    if (full)
        m_Actor->setGlobalPose(pose);
    else if (mask & kRotationChanged)
        m_Actor->setGlobalOrientation(pose.M);
    else if (mask & kPositionChanged)
        m_Actor->setGlobalPosition(pose.t);
    m_InterpolationState.skip = 1;
}

// Applies the animator's motion to the body and marks it as done, so that another receiver of the
// same data does not apply it again.
void Rigidbody::AnimatorMove(RootMotionData& motion)
{
    if (m_Actor == nullptr || motion.didApply)
        return;
    // NaN or infinity would spoil the actor's pose or velocity. Returning here leaves didApply
    // false.
    if (!IsFiniteMotion(motion.deltaPosition))
        return;
    if (m_Actor->readBodyFlag(NX_BF_KINEMATIC))
    {
        // The position change is relative to the actor's present place, while the rotation is an
        // absolute target.
        SetPosition(FromNx(m_Actor->getGlobalPosition()) + motion.deltaPosition);
        SetRotation(motion.targetRotation);
    }
    else
    {
        // Root motion drives the horizontal axes; the vertical axis keeps
        // the gravity weight's share of the current fall. The time step's
        // inverse comes with the simulation step; until then one unit.
        const NxMat33 r = m_Actor->getGlobalOrientation();
        const NxVec3 v = m_Actor->getLinearVelocity();
        const float w = motion.gravityWeight;
        // Multiplies by the transposed matrix, which for a rotation is its inverse, and so turns a
        // world vector into the body's axes.
        auto toLocal = [&](const NxVec3& a) {
            return NxVec3{r.m[0][0] * a.x + r.m[1][0] * a.y + r.m[2][0] * a.z,
                r.m[0][1] * a.x + r.m[1][1] * a.y + r.m[2][1] * a.z, r.m[0][2] * a.x + r.m[1][2] * a.y + r.m[2][2] * a.z};
        };
        const NxVec3 d = toLocal(ToNx(motion.deltaPosition));
        const NxVec3 u = toLocal(v);
        // Sideways axes come from the animation alone, the body's own up axis is a blend. With w =
        // 0.25, u.y = -8 and d.y = 4 it gives 0.25 * -8 + 0.75 * 4 = 1.
        const NxVec3 local{d.x, w * u.y + (1 - w) * d.y, d.z};
        // Pushes against gravity by the share the animation takes over: nothing at weight 1, the
        // full gravity vector at weight 0. Skipped when the body has no gravity to counter.
        if (!m_Actor->readBodyFlag(NX_BF_DISABLE_GRAVITY) && GetPhysicsManagerPtr() != nullptr)
            m_Actor->addForce(ToNx(GetPhysicsManager().GetGravity() * -(1 - w)), NX_FORCE, true);
        // Turns the blended velocity back from the body's axes to world space.
        m_Actor->setLinearVelocity(NxVec3{r.m[0][0] * local.x + r.m[0][1] * local.y + r.m[0][2] * local.z,
            r.m[1][0] * local.x + r.m[1][1] * local.y + r.m[1][2] * local.z,
            r.m[2][0] * local.x + r.m[2][1] * local.y + r.m[2][2] * local.z});
        MoveRotation(motion.targetRotation);
    }
    motion.didApply = true;
}

void Rigidbody::SetInertiaTensor(const Vector3f& tensor)
{
    m_ImplicitMassDistribution = false;
    const float epsilon = 1.1920929e-7f;
    // The negated test turns away NaN as well as zero and negative components.
    if (!(tensor.x > epsilon && tensor.y > epsilon && tensor.z > epsilon))
    {
        ErrorStringObject("Inertia tensor must be larger then zero in all coordinates.", GetInstanceID());
        return;
    }
    if (m_Actor != nullptr)
        m_Actor->setMassSpaceInertiaTensor(ToNx(tensor));
}

void Rigidbody::SetInertiaTensorRotation(const Quaternionf& rotation)
{
    m_ImplicitMassDistribution = false;
    if (m_Actor == nullptr)
        return;
    // Reads the present pose first, so that only the rotation is replaced and the centre of mass
    // stays where it was.
    NxMat34 pose = m_Actor->getCMassLocalPose();
    pose.M = NxQuatToMat33(ToNx(NormalizeSafe(rotation)));
    m_Actor->setCMassOffsetLocalPose(pose);
}

Quaternionf Rigidbody::GetInertiaTensorRotation() const
{
    return m_Actor != nullptr ? FromNx(NxMat33ToQuat(m_Actor->getCMassLocalPose().M)) : Quaternionf::identity();
}

Vector3f Rigidbody::GetWorldCenterOfMass() const
{
    return m_Actor != nullptr ? FromNx(m_Actor->getCMassGlobalPosition()) : Vector3f::zero();
}

void Rigidbody::SetDensity(float density)
{
    if (m_Actor != nullptr)
        m_Actor->updateMassFromShapes(density, 0.0f);
}

void Rigidbody::SetFreezeRotation(bool freeze)
{
    const int constraints = GetConstraints();
    SetConstraints(freeze ? constraints | 0x70 : constraints & ~0x71);
}

// True only when all three bits are set; 0x30 alone gives false.
bool Rigidbody::GetFreezeRotation() const { return (GetConstraints() & 0x70) == 0x70; }

void Rigidbody::SetDetectCollisions(bool detect)
{
    if (m_Actor == nullptr)
        return;
    if (detect)
        m_Actor->clearActorFlag(NX_AF_DISABLE_COLLISION);
    else
        m_Actor->raiseActorFlag(NX_AF_DISABLE_COLLISION);
}

bool Rigidbody::GetDetectCollisions() const
{
    return m_Actor == nullptr || !m_Actor->readActorFlag(NX_AF_DISABLE_COLLISION);
}

void Rigidbody::SetUseConeFriction(bool use)
{
    if (m_Actor == nullptr)
        return;
    // As the stored settings have it: true clears the kit's flag.
    if (use)
        m_Actor->clearActorFlag(NX_AF_FORCE_CONE_FRICTION);
    else
        m_Actor->raiseActorFlag(NX_AF_FORCE_CONE_FRICTION);
}

bool Rigidbody::GetUseConeFriction() const
{
    return m_Actor == nullptr || !m_Actor->readActorFlag(NX_AF_FORCE_CONE_FRICTION);
}

void Rigidbody::SetSolverIterationCount(int count)
{
    // The kit's solver counts are 1 to 255.
    if (m_Actor != nullptr)
        m_Actor->setSolverIterationCount(static_cast<uint32_t>(std::clamp(count, 1, 255)));
}

int Rigidbody::GetSolverIterationCount() const
{
    return m_Actor != nullptr ? static_cast<int>(m_Actor->getSolverIterationCount()) : 0;
}

void Rigidbody::SetSleepVelocity(float velocity)
{
    // NaN and infinite thresholds are ignored and the actor keeps its present one.
    if (m_Actor != nullptr && std::isfinite(velocity))
        m_Actor->setSleepLinearVelocity(velocity);
}

float Rigidbody::GetSleepVelocity() const { return m_Actor != nullptr ? m_Actor->getSleepLinearVelocity() : 0.0f; }

void Rigidbody::SetSleepAngularVelocity(float velocity)
{
    if (m_Actor != nullptr && std::isfinite(velocity))
        m_Actor->setSleepAngularVelocity(velocity);
}

float Rigidbody::GetSleepAngularVelocity() const
{
    return m_Actor != nullptr ? m_Actor->getSleepAngularVelocity() : 0.0f;
}

void Rigidbody::SetMaxAngularVelocity(float velocity)
{
    if (m_Actor != nullptr && std::isfinite(velocity))
        m_Actor->setMaxAngularVelocity(velocity);
}

float Rigidbody::GetMaxAngularVelocity() const
{
    return m_Actor != nullptr ? m_Actor->getMaxAngularVelocity() : 0.0f;
}

// Finds the nearest point on the shapes' axis-aligned world boxes, not on their real surfaces. A
// point inside a box is returned unchanged with distance 0. Without shapes the centre of mass is
// the answer.
Vector3f Rigidbody::ClosestPointOnBounds(const Vector3f& point, float& sqrDistance) const
{
    if (m_Actor == nullptr || m_Actor->getNbShapes() == 0)
    {
        const Vector3f centre = GetWorldCenterOfMass();
        sqrDistance = SqrMagnitude(point - centre);
        return centre;
    }
    sqrDistance = std::numeric_limits<float>::infinity();
    Vector3f best = point;
    for (uint32_t i = 0; i < m_Actor->getNbShapes(); ++i)
    {
        const NxBounds3 bounds = m_Actor->getShapes()[i]->getWorldBounds();
        const Vector3f low = FromNx(bounds.min), high = FromNx(bounds.max);
        // Clamping each axis gives the closest point of a box: for a box from 0 to 2 on each axis,
        // (5, 1, -1) becomes (2, 1, 0) with squared distance 9 + 0 + 1 = 10.
        const Vector3f closest(std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y),
            std::clamp(point.z, low.z, high.z));
        const float distance = SqrMagnitude(point - closest);
        // The strict comparison keeps the earlier shape when two are equally near.
        if (distance < sqrDistance)
        {
            sqrDistance = distance;
            best = closest;
        }
    }
    return best;
}

void Rigidbody::AddExplosionForce(float force, const Vector3f& position, float radius, float upwardsModifier, int mode)
{
    if (m_Actor == nullptr)
        return;
    float sqrDistance = 0.0f;
    Vector3f closest = ClosestPointOnBounds(position, sqrDistance);
    // Lowering the origin tilts the push upwards. It affects the direction and the point where the
    // force acts, while the falloff still uses the distance from the real position.
    const Vector3f from = position - Vector3f(0.0f, upwardsModifier, 0.0f);
    if (upwardsModifier != 0.0f)
    {
        float unused = 0.0f;
        closest = ClosestPointOnBounds(from, unused);
    }
    float falloff = 1.0f;
    // Strength falls in a straight line to zero at the radius: distance 4 with radius 10 leaves
    // 0.6 of the force. A radius of about zero or less means full force at any distance.
    if (radius > 0.00001f)
    {
        const float ratio = std::sqrt(sqrDistance) / radius;
        falloff = ratio < 0.0f ? 1.0f : 1.0f - std::min(1.0f, ratio);
    }
    const Vector3f away = closest - from;
    const float length = Magnitude(away);
    // If the origin lies inside the bounds there is no direction away from it, so the push goes
    // straight up, which also avoids dividing by zero.
    const Vector3f direction = length > 0.00001f ? away / length : Vector3f(0.0f, 1.0f, 0.0f);
    AddForceAtPosition(direction * (falloff * force), closest, mode);
}
