/*
 * Moves a capsule through the physics scene by sweeps of the kit's controller instead of by
 * forces, and lets the Transform follow the result. One manager, made on first use, owns the
 * controllers, and one global hit report gathers what a sweep touches. SimpleMove and
 * ApplyAnimatorMove add gravity to a stored fall speed and then call Move. Move sweeps, sends the
 * queued hits to scripts and writes flags, velocity and position if the component survived. Create
 * builds the controller from the fields, so settings changed without a controller take effect
 * there.
 */
#include "Runtime/Physics/CharacterController.h"

#include "PlatformKit/Physics/PhysicsKitController.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/Rigidbody.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(CharacterController, &CharacterController::InitializeClass, nullptr,
    &CharacterController::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(CharacterController)

namespace CharacterControllerDetail
{
    // A copy of one hit, so that it can be read after the kit's callback has returned.
    struct ControllerHitRecord
    {
        Collider* collider;
        Vector3f point;
        Vector3f normal;
        Vector3f moveDirection;
        float moveLength;
    };

    // The kit's memory for controllers comes from the C heap.
    class ControllerManagerAllocator : public NxUserAllocator
    {
    public:
        void* malloc(size_t size) override { return std::malloc(size); }
        void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
        void free(void* memory) override { std::free(memory); }
    };

    // Queues hits while the kit is sweeping; Move sends them once the sweep has returned, when a
    // script may disable or destroy the controller. The queue is shared by all controllers, so
    // Move empties it after its own sweep.
    class ControllerHitReport : public NxUserControllerHitReport
    {
    public:
        NxControllerAction onShapeHit(const NxControllerShapeHit& hit) override
        {
            auto* controller = hit.controller != nullptr
                ? static_cast<CharacterController*>(hit.controller->getUserData())
                : nullptr;
            // Without a handler on the GameObject no record is made, which also saves building a
            // managed object later.
            if (controller == nullptr || !controller->IsAttached() ||
                !controller->GetGameObject().WillHandleMessage(kOnControllerColliderHit))
                return NX_ACTION_NONE;
            ControllerHitRecord record;
            record.collider = hit.shape != nullptr ? static_cast<Collider*>(hit.shape->userData) : nullptr;
            record.point = Vector3f(static_cast<float>(hit.worldPos[0]), static_cast<float>(hit.worldPos[1]),
                static_cast<float>(hit.worldPos[2]));
            record.normal = FromNx(hit.worldNormal);
            record.moveDirection = FromNx(hit.dir);
            record.moveLength = hit.length;
            records.push_back(record);
            return NX_ACTION_NONE;
        }
        // Contacts between two controllers are not recorded through this callback.
        NxControllerAction onControllerHit(const NxControllersHit&) override { return NX_ACTION_NONE; }

        std::vector<ControllerHitRecord> records;
    };

    ControllerHitReport g_HitReport;
    ControllerManagerAllocator* g_ControllerAllocator = nullptr;
    NxControllerManager* g_ControllerManager = nullptr;

    // Fills the script object field by field, by name; a name the class lacks is skipped. Null
    // means that the class or the object was not available, and Move then drops the hit.
    MonoObject* CreateManagedControllerHit(CharacterController& controller, const ControllerHitRecord& record)
    {
        MonoClass* hitClass = GetEngineScriptingClass("ControllerColliderHit", true);
        if (hitClass == nullptr)
            return nullptr;
        MonoObject* hit = mono_object_new(mono_domain_get(), hitClass);
        if (hit == nullptr)
            return nullptr;
        auto setField = [&](const char* name, void* value) {
            if (MonoClassField* field = mono_class_get_field_from_name(hitClass, name))
                mono_field_set_value(hit, field, value);
        };
        // Local copies, because the record is const and Mono takes a non-const pointer.
        Vector3f point = record.point, normal = record.normal, direction = record.moveDirection;
        float length = record.moveLength;
        int push = 0;
        // Mono expects the object itself for a reference field, but the address of the value for a
        // value type such as the point below.
        setField("m_Controller", GetOrCreateManagedObject(&controller));
        setField("m_Collider", record.collider != nullptr ? GetOrCreateManagedObject(record.collider) : nullptr);
        setField("m_Point", &point);
        setField("m_Normal", &normal);
        setField("m_MoveDirection", &direction);
        setField("m_MoveLength", &length);
        setField("m_Push", &push);
        return hit;
    }

    // Turns a distance per step into a speed: a step of 0.02 gives 50. For a missing manager or a
    // step near zero the factor is 1, which avoids dividing by zero.
    float ControllerInverseDeltaTime()
    {
        TimeManager* time = GetTimeManagerPtr();
        if (time == nullptr || time->GetDeltaTime() <= 1e-5f)
            return 1.0f;
        return 1.0f / time->GetDeltaTime();
    }

    // A step of 0 without a time manager means that neither gravity nor speed moves anything.
    float ControllerDeltaTime()
    {
        TimeManager* time = GetTimeManagerPtr();
        return time != nullptr ? time->GetDeltaTime() : 0.0f;
    }

    // Root motion from the animator: gravity takes the share of the vertical
    // motion the gravity weight gives it.
    void ControllerAnimatorMoveHandler(void* receiver, int, MessageData& data)
    {
        // The void pointer must first become the Object it is handled as; the casts then go down
        // the class tree.
        auto* controller = static_cast<CharacterController*>(static_cast<Component*>(static_cast<Object*>(receiver)));
        auto* motion = data.GetPointer<RootMotionData>();
        // A disabled controller leaves didApply as it was.
        if (motion == nullptr || !controller->GetEnabled())
            return;
        controller->ApplyAnimatorMove(*motion);
    }
}

using namespace CharacterControllerDetail;

// Safe to call repeatedly in the sense that a second call finds the manager and returns; Create
// relies on this lazy start.
void CreateControllerManager()
{
    if (g_ControllerManager != nullptr)
        return;
    g_ControllerAllocator = new ControllerManagerAllocator();
    g_ControllerManager = NxCreateControllerManager(g_ControllerAllocator);
}

// Each owner drops its pointers before the manager goes, so a later DestroyShape has nothing left
// to release. ForgetController removes nothing from the manager, so the indices stay valid during
// the loop.
void DestroyControllerManager()
{
    if (g_ControllerManager == nullptr)
        return;
    // Components still holding a controller lose it with the manager.
    for (uint32_t i = g_ControllerManager->getNbControllers(); i > 0; --i)
        if (auto* owner = static_cast<CharacterController*>(g_ControllerManager->getController(i - 1)->getUserData()))
            owner->ForgetController();
    // The allocator must outlive the manager, which gives its memory back through it.
    NxReleaseControllerManager(g_ControllerManager);
    g_ControllerManager = nullptr;
    delete g_ControllerAllocator;
    g_ControllerAllocator = nullptr;
}

CharacterController::CharacterController(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Controller(nullptr), m_MinMoveDistance(0), m_SkinWidth(0.08f), m_SlopeLimit(45),
      m_StepOffset(0.3f), m_Height(2), m_Radius(0.3f), m_Center(Vector3f::zero()), m_DetectCollisions(true),
      m_FallSpeed(0), m_Velocity(Vector3f::zero()), m_GroundedSpeed(Vector3f::zero()), m_CollisionFlags(0)
{
}

CharacterController::~CharacterController()
{
    // The shape belongs to the kit's controller, so it is let go here, before the base destructor
    // runs.
    DestroyShape();
}

// Lets the animator's root motion reach ApplyAnimatorMove through a message.
void CharacterController::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::CharacterController, kOnAnimatorMoveBuiltin, &ControllerAnimatorMoveHandler,
        kOnAnimatorMoveBuiltin.parameterClassID);
}

void CharacterController::CleanupClass() {}

void CharacterController::Reset()
{
    Super::Reset();
    m_MinMoveDistance = 0;
    m_SkinWidth = 0.08f;
    m_SlopeLimit = 45;
    m_StepOffset = 0.3f;
    m_Height = 2;
    m_Radius = 0.3f;
    m_Center = Vector3f::zero();
}

void CharacterController::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    if (IsAttached() && GetRenderingServices() != nullptr &&
        GetRenderingServices()->GetObjectLocalBounds(GetGameObject(), bounds))
    {
        // Measured from the local origin to the far positive side, with the centre left alone:
        // bounds centred at (0, 0.5, 0) with extents (0.4, 1, 0.3) give radius 0.4 and height 3.
        SetRadius(std::max(bounds.center.x + bounds.extent.x, bounds.center.z + bounds.extent.z));
        SetHeight(2.0f * (bounds.center.y + bounds.extent.y));
    }
    else
    {
        SetRadius(0.5f);
        SetHeight(2.0f);
    }
}

// Create replaces a controller that already exists, so newly loaded values reach the kit.
void CharacterController::AwakeFromLoad(AwakeFromLoadMode mode)
{
    if (IsAttached() && GetGameObject().IsActive())
        Create(nullptr);
    Super::AwakeFromLoad(mode);
}

Vector3f CharacterController::WorldCenter() const
{
    return GetGameObject().GetTransformComponent()->TransformPoint(m_Center);
}

// The kit's height leaves out the caps: radius 0.3 and height 2 at scale 1 give 2 - 0.6 = 1.4. A
// height of 0.5 would give -0.1 and is raised to the minimum, leaving nearly a sphere.
void CharacterController::GetScaledRadiusAndHeight(float& radius, float& height) const
{
    const Vector3f s = GetGameObject().GetTransformComponent()->GetWorldScaleLossy();
    const float raw = m_Radius * std::max(std::fabs(s.x), std::fabs(s.z));
    radius = std::max(1e-5f, raw);
    height = std::max(1e-5f, std::max(1e-5f, std::fabs(m_Height * s.y)) - 2.0f * raw);
}

// The flag stays false for either argument; a request for true is also logged.
void CharacterController::SetIsTrigger(bool trigger)
{
    if (trigger)
        ErrorStringObject("A Character Controller cannot be a trigger.", GetInstanceID());
    m_IsTrigger = false;
}

// Builds a new controller from the current fields and the Transform. Without a scene or GameObject
// it returns early and leaves an existing controller in place. The body argument plays no part.
void CharacterController::Create(Rigidbody*)
{
    if (g_ControllerManager == nullptr)
        CreateControllerManager();
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr || !IsAttached())
        return;
    NxCapsuleControllerDesc desc;
    const Vector3f centre = WorldCenter();
    desc.position[0] = centre.x;
    desc.position[1] = centre.y;
    desc.position[2] = centre.z;
    desc.upDirection = 1;
    // The kit takes the limit as a cosine: 45 degrees gives about 0.707 and 60 gives 0.5. Angles
    // beyond 90 would be negative and are held at 0.
    desc.slopeLimit = std::max(0.0f, std::cos(m_SlopeLimit / 360.0f * 2.0f * 3.1415927f));
    desc.skinWidth = m_SkinWidth;
    desc.stepOffset = m_StepOffset;
    desc.callback = &g_HitReport;
    desc.interactionFlag = 2;
    desc.userData = this;
    GetScaledRadiusAndHeight(desc.radius, desc.height);
    desc.climbingMode = 1;
    // The old controller goes before the new one is made, so this component does not own two in
    // the scene.
    if (m_Controller != nullptr)
        DestroyShape();
    m_Controller = g_ControllerManager->createController(scene, desc);
    if (m_Controller == nullptr)
    {
        ErrorStringObject("The character controller could not be created: its skin width or step offset is negative.",
            GetInstanceID());
        // Both pointers are null at this point, and the methods that check m_Controller then do
        // nothing with the kit.
        return;
    }
    NxActor* actor = m_Controller->getActor();
    // Exposes the controller's own shape as the collider's shape; the kit keeps ownership.
    m_Shape = actor->getNbShapes() > 0 ? actor->getShapes()[0] : nullptr;
    if (m_Shape != nullptr)
    {
        // onShapeHit reads this pointer back as a Collider when another controller runs into the
        // shape.
        m_Shape->userData = this;
        m_Shape->setGroup(static_cast<uint16_t>(GetGameObject().GetLayer()));
    }
    // A new controller does not know the earlier setting, so it has to be passed again after each
    // rebuild.
    m_Controller->setCollision(m_DetectCollisions);
}

// Releasing the controller takes its shape along, so m_Shape is only cleared. Calling it again is
// harmless, since the pointer is null by then.
void CharacterController::DestroyShape()
{
    if (m_Controller != nullptr && g_ControllerManager != nullptr)
        g_ControllerManager->releaseController(*m_Controller);
    m_Controller = nullptr;
    m_Shape = nullptr;
}

// Drops the pointers without a release, because the manager is about to free the controller
// itself.
void CharacterController::ForgetController()
{
    m_Controller = nullptr;
    m_Shape = nullptr;
}

// Sweeps by a world-space displacement and returns the collision flags, or 0 without a controller.
// If a script removes the controller during the messages, the flags are still returned but the
// component's state and Transform are not written.
int CharacterController::Move(const Vector3f& displacement)
{
    if (m_Controller == nullptr)
        return 0;
    double p0[3];
    m_Controller->getDebugPosition(p0);
    // Colliders may have moved since the last sweep, so the kit is told not to rely on what it
    // remembers of the scene.
    m_Controller->reportSceneChanged();
    // All groups collide unless the matrix has a row for this layer.
    uint32_t groups = 0xFFFFFFFFu;
    if (PhysicsManager* manager = GetPhysicsManagerPtr())
    {
        const auto& matrix = manager->GetLayerCollisionMatrix();
        const int layer = GetGameObject().GetLayer();
        if (layer >= 0 && static_cast<size_t>(layer) < matrix.size())
            groups = matrix[layer];
    }
    uint32_t flags = 0;
    m_Controller->move(ToNx(displacement), groups, m_MinMoveDistance, flags, 1.0f);

    // Destruction is held back while handlers run. The earlier setting is restored on both ways
    // out, so a Move nested in a handler does not end the outer protection.
    const bool disallowed = GetDisallowImmediateDestroy();
    SetDisallowImmediateDestroy(true);
    std::vector<ControllerHitRecord> records;
    // Swapping empties the shared queue first: a handler that calls Move fills and takes its own
    // records without disturbing this loop.
    records.swap(g_HitReport.records);
    // Kept in a local, as members may not be read once a handler has destroyed the component.
    const int instanceID = GetInstanceID();
    for (const ControllerHitRecord& record : records)
    {
        MessageData data;
        data.type = kMessageParameterManagedObject;
        data.scriptParameter = CreateManagedControllerHit(*this, record);
        if (data.scriptParameter == nullptr)
            continue;
        GetGameObject().SendMessageAny(kOnControllerColliderHit, data);
        // A handler may have disabled or destroyed this controller.
        Object* self = InstanceIDToObjectNoLock(instanceID);
        if (self == nullptr || !self->IsDerivedFrom(ClassID::CharacterController) ||
            static_cast<CharacterController*>(self)->m_Controller == nullptr)
        {
            SetDisallowImmediateDestroy(disallowed);
            return static_cast<int>(flags);
        }
    }
    SetDisallowImmediateDestroy(disallowed);

    // Written after the handlers, so the outer sweep's flags replace those of a nested Move.
    m_CollisionFlags = static_cast<int>(flags);
    // Landing ends the fall; an upward speed is kept.
    if ((flags & NXCC_COLLISION_DOWN) && m_FallSpeed < 0)
        m_FallSpeed = 0;
    double p1[3];
    m_Controller->getFilteredPosition(p1);
    const Vector3f from(static_cast<float>(p0[0]), static_cast<float>(p0[1]), static_cast<float>(p0[2]));
    const Vector3f to(static_cast<float>(p1[0]), static_cast<float>(p1[1]), static_cast<float>(p1[2]));
    // The speed really reached, not the one asked for: 0.1 units in a step of 0.02 give 5, and a
    // blocked move gives less.
    m_Velocity = (to - from) * ControllerInverseDeltaTime();

    // The controller is not told of its own move.
    Transform& transform = *GetGameObject().GetTransformComponent();
    MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    const int message = kOnTransformChanged.messageID;
    const bool silence = handler != nullptr && message >= 0;
    // Support is switched off for the class while the position is set and then put back as it was.
    // Otherwise TransformChanged would place the controller again and clear the fall speed after
    // every move.
    const bool had = silence && handler->HasSupport(ClassID::CharacterController, message);
    if (silence)
        handler->SetSupport(ClassID::CharacterController, message, false);
    // Moves by the difference between the controller and the present world centre, which keeps the
    // centre offset: with the centre at height 1 and the controller at 1.5, the Transform rises by
    // 0.5.
    transform.SetPosition(transform.GetPosition() + (to - WorldCenter()));
    if (silence)
        handler->SetSupport(ClassID::CharacterController, message, had);
    return static_cast<int>(flags);
}

void CharacterController::ApplyAnimatorMove(RootMotionData& motion)
{
    const float dt = ControllerDeltaTime();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    const float gravity = manager != nullptr ? manager->GetGravity().y : 0.0f;
    // Builds up even when the weight is 0, so the full fall speed applies once gravity is given
    // weight again.
    m_FallSpeed += dt * gravity;
    const float weight = std::clamp(motion.gravityWeight, 0.0f, 1.0f);
    Vector3f displacement = motion.deltaPosition;
    // A blend of falling and animation: step 0.02, fall speed -0.2, weight 0.5 and root motion
    // 0.01 give -0.002 + 0.005 = 0.003.
    displacement.y = dt * m_FallSpeed * weight + motion.deltaPosition.y * (1.0f - weight);
    Move(displacement);
    GetGameObject().GetTransformComponent()->SetRotation(motion.targetRotation);
    // Tells the sender of the message that the motion has been used.
    motion.didApply = true;
}

// Takes a speed in units per second, ignores its y and adds gravity itself.
bool CharacterController::SimpleMove(const Vector3f& speed)
{
    const float dt = ControllerDeltaTime();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    const Vector3f gravity = manager != nullptr ? manager->GetGravity() : Vector3f::zero();
    m_FallSpeed += dt * gravity.y;
    Vector3f velocity;
    // This is the state before the new sweep. On the ground the caller steers; in the air the last
    // ground speed carries on, so a jump or fall cannot be steered.
    if (IsGrounded())
    {
        velocity = Vector3f(speed.x, m_FallSpeed, speed.z);
        m_GroundedSpeed = velocity;
    }
    else
    {
        velocity = Vector3f(m_GroundedSpeed.x, m_FallSpeed, m_GroundedSpeed.z);
    }
    // Gravity adds a little downward motion even when standing, which lets the sweep find the
    // ground again; Move then resets the fall speed.
    Move(velocity * dt);
    return IsGrounded();
}

// Goes through ScaleChanged because the radius also alters the cylinder height.
void CharacterController::SetRadius(float radius)
{
    m_Radius = radius;
    ScaleChanged();
}

void CharacterController::SetHeight(float height)
{
    m_Height = height;
    ScaleChanged();
}

// The controller is rebuilt at the new world centre.
void CharacterController::SetCenter(const Vector3f& center)
{
    m_Center = center;
    if (m_Controller != nullptr)
        Create(nullptr);
}

// The limit is handed over at creation, so a live controller is rebuilt; the step offset below can
// be changed in place.
void CharacterController::SetSlopeLimit(float degrees)
{
    m_SlopeLimit = degrees;
    if (m_Controller != nullptr)
        Create(nullptr);
}

void CharacterController::SetStepOffset(float offset)
{
    m_StepOffset = offset;
    if (m_Controller != nullptr)
        m_Controller->setStepOffset(offset);
}

// Remembered in the field so that a later Create can apply it.
void CharacterController::SetDetectCollisions(bool detect)
{
    m_DetectCollisions = detect;
    if (m_Controller != nullptr)
        m_Controller->setCollision(detect);
}

void CharacterController::ScaleChanged()
{
    if (m_Controller == nullptr)
        return;
    float radius, height;
    GetScaledRadiusAndHeight(radius, height);
    m_Controller->setRadius(radius);
    m_Controller->setHeight(height);
}

// Handles moves made from outside, as Move silences its own.
void CharacterController::TransformChanged(int mask)
{
    if (m_Controller == nullptr)
        return;
    if (mask & kScaleChanged)
        ScaleChanged();
    // A position change places the controller without a sweep and starts any fall afresh.
    if (mask & 1)
    {
        const Vector3f centre = WorldCenter();
        const double position[3] = {centre.x, centre.y, centre.z};
        m_Controller->setPosition(position);
        m_FallSpeed = 0;
    }
}

// The capsule stays upright whatever the Transform's rotation, so height 1.4 and radius 0.3 give a
// vertical extent of 0.7 + 0.3 = 1.
void CharacterController::GetBounds(Vector3f& center, Vector3f& extents)
{
    if (m_Shape == nullptr)
    {
        Collider::GetBounds(center, extents);
        return;
    }
    float r, h;
    GetScaledRadiusAndHeight(r, h);
    center = WorldCenter();
    extents = Vector3f(r, h * 0.5f + r, r);
}
