/*
 * Ties a collider component to one kit shape: it creates the shape, places it, keeps it in step
 * with the component's state and answers queries through it. A shape hangs either on the actor of
 * the nearest active rigidbody at or above the collider, or on an actor made just for it. The
 * actor's userData tells the two apart: it holds the Rigidbody in the first case and is null in
 * the second, and release, mass updates and collision groups depend on that. FinishCreate takes a
 * filled shape descriptor and does the attaching, while DestroyShape undoes it. A null m_Shape is
 * a normal state that the methods check for.
 */
#include "Runtime/Physics/Collider.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/Rigidbody.h"

#include <cmath>
#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Collider, &Collider::InitializeClass, nullptr, &Collider::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Collider)

namespace ColliderDetail
{
    Collider* ColliderOf(void* receiver)
    {
        // The untyped receiver is read as an Object first and then cast down step by step, so the
        // compiler can adjust the pointer at each level; a direct cast from void would skip that.
        return static_cast<Collider*>(static_cast<Component*>(static_cast<Object*>(receiver)));
    }

    void OnLayersChangedHandler(void* receiver, int, MessageData&)
    {
        Collider* collider = ColliderOf(receiver);
        if (NxShape* shape = collider->GetShape())
            shape->setGroup(static_cast<uint16_t>(collider->GetGameObject().GetLayer()));
    }

    void OnForceRecreateHandler(void* receiver, int, MessageData&)
    {
        Collider* collider = ColliderOf(receiver);
        // Activity and the enabled flag are tested here because Create is called directly, without
        // the checks in CreateIfActiveAndEnabled.
        if (collider->IsAttached() && collider->GetGameObject().IsActive() && collider->GetEnabled())
            collider->Create(nullptr);
    }

    void OnTransformChangedHandler(void* receiver, int, MessageData& data)
    {
        ColliderOf(receiver)->TransformChanged(data.GetInt());
    }

    bool IsFinite(const Matrix4x4f& m)
    {
        for (int i = 0; i < 16; ++i)
            if (!std::isfinite(m[i]))
                return false;
        return true;
    }
}

using namespace ColliderDetail;

Collider::Collider(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), m_Shape(nullptr), m_IsTrigger(false), m_Enabled(true)
{
}

Collider::~Collider()
{
    // The shape's userData points at this collider, so the shape must not outlive it.
    DestroyShape();
}

void Collider::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Collider, kOnLayersChanged, &OnLayersChangedHandler,
        kOnLayersChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Collider, kForceRecreateCollider, &OnForceRecreateHandler,
        kForceRecreateCollider.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Collider, kOnTransformChanged, &OnTransformChangedHandler,
        kOnTransformChanged.parameterClassID);
}

void Collider::CleanupClass() {}

bool Collider::IsActiveAndEnabled()
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive() && m_Enabled;
}

// Brings the shape in line with freshly loaded values. An inactive or disabled collider loses its
// shape; an existing shape is kept and only has its trigger flags refreshed, since
// CreateIfActiveAndEnabled does nothing when a shape is present.
void Collider::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if (!IsActiveAndEnabled())
    {
        DestroyShape();
        return;
    }
    if (m_Shape != nullptr)
        SetIsTrigger(m_IsTrigger);
    CreateIfActiveAndEnabled();
}

void Collider::Deactivate(DeactivateOperation operation)
{
    DestroyShape();
    Super::Deactivate(operation);
}

void Collider::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    // The flag is stored before the rebuild because CreateIfActiveAndEnabled reads it: disabling
    // destroys the shape and creates none.
    m_Enabled = enabled;
    DestroyShape();
    CreateIfActiveAndEnabled();
}

NxShape* Collider::CreateIfActiveAndEnabled()
{
    if (m_Shape == nullptr && IsActiveAndEnabled())
        Create(nullptr);
    return m_Shape;
}

void Collider::CreateIgnoringRigidbody(Rigidbody* rigidbody)
{
    if (IsActiveAndEnabled())
        Create(rigidbody);
}

// Rebuilds only what exists: a collider without a shape stays without one. The old shape has to go
// first, because creation overwrites m_Shape and the old one could no longer be released.
void Collider::RecreateShape()
{
    if (m_Shape == nullptr)
        return;
    DestroyShape();
    Create(nullptr);
}

void Collider::SetIsTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    if (m_Shape == nullptr)
        return;
    m_Shape->setFlag(NX_TRIGGER_ENABLE, trigger);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    const bool hitsTriggers = manager == nullptr || manager->GetRaycastsHitTriggers();
    // Raycasts skip the shape only if it is a trigger and the manager excludes triggers; without a
    // manager, triggers count as hittable. Passing the combined condition also clears the flag
    // when the collider stops being a trigger.
    m_Shape->setFlag(NX_SF_DISABLE_RAYCASTING, trigger && !hitsTriggers);
    UpdateAttachedRigidbodyMass();
}

// Reports the body the shape hangs on now, whereas FindAttachedRigidbody works out from the
// hierarchy which one it should hang on. Null means no shape or an actor of its own.
Rigidbody* Collider::GetAttachedRigidbody() const
{
    return m_Shape != nullptr ? static_cast<Rigidbody*>(m_Shape->getActor().userData) : nullptr;
}

Rigidbody* Collider::FindAttachedRigidbody(Rigidbody* ignore)
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr)
        return nullptr;
    // The nearest active body at or above the collider's GameObject; the
    // walk is iterative, so a deep chain cannot overflow the stack.
    for (Transform* transform = gameObject->GetTransformComponent(); transform != nullptr;
         transform = transform->GetParent())
    {
        GameObject* owner = transform->GetGameObjectPtr();
        // An inactive or missing owner is skipped, not a stop: the search goes on with its parent.
        if (owner == nullptr || !owner->IsActive())
            continue;
        Rigidbody* body = owner->QueryComponent<Rigidbody>();
        if (body != nullptr && body != ignore)
            return body;
    }
    return nullptr;
}

// Completes a shape descriptor and turns it into a live shape. The early returns for a missing
// scene, an invalid descriptor or a failed actor create no shape, so callers must check m_Shape
// afterwards.
void Collider::FinishCreate(NxShapeDesc& desc, bool useMaterial, Rigidbody* ignoreRigidbody)
{
    PhysicsManager* manager = GetPhysicsManagerPtr();
    NxScene* scene = GetPhysicsScene();
    if (GetPhysicsSDK() == nullptr || scene == nullptr)
        return;
    if (m_IsTrigger)
    {
        desc.shapeFlags |= NX_TRIGGER_ENABLE;
        if (manager != nullptr && !manager->GetRaycastsHitTriggers())
            desc.shapeFlags |= NX_SF_DISABLE_RAYCASTING;
    }
    Rigidbody* body = FindAttachedRigidbody(ignoreRigidbody);
    desc.userData = this;
    if (useMaterial)
        desc.materialIndex = static_cast<uint16_t>(GetMaterialIndex());
    const uint32_t layer = GetGameObject().GetLayer();
    // The kit's group has 16 bits, so larger layers are clamped: 70000 becomes 65535, where a bare
    // cast would wrap to 4464.
    desc.group = static_cast<uint16_t>(layer < 0xFFFF ? layer : 0xFFFF);
    if (!desc.isValid())
    {
        ErrorStringObject("This collider has some illegal parameters. Choose 'Reset' in the component popup menu to fix it.",
            GetInstanceID());
        return;
    }
    if (body != nullptr)
    {
        // Mode 0 gets no skeleton. Every other mode gets one, and mode 2 also asks for continuous
        // detection between moving shapes.
        if (body->GetCollisionDetectionMode() != 0)
        {
            if (body->GetCollisionDetectionMode() == 2)
                desc.shapeFlags |= NX_SF_DYNAMIC_DYNAMIC_CCD;
            desc.ccdSkeleton = CreateCCDSkeleton(0.5f);
        }
        // The shape is created on the body's actor, so a body that has none yet, or whose actor is
        // outside the main scene, must build it first.
        if (body->GetActor() == nullptr || !body->IsInMainScene())
            body->Create(true);
        if (body->GetActor() == nullptr)
        {
            ErrorStringObject("Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?",
                GetInstanceID());
            return;
        }
        Matrix4x4f relative;
        if (GetRelativePose(*GetGameObject().GetTransformComponent(), *body->GetGameObject().GetTransformComponent(),
                relative))
        {
            desc.localPose = ToNx(relative);
            m_Shape = body->GetActor()->createShape(desc);
        }
        // A density of zero makes the kit keep the given total mass and recompute only its
        // distribution over the shapes. Triggers skip this, as they should not shift the body's
        // balance.
        if (!m_IsTrigger)
            body->GetActor()->updateMassFromShapes(0.0f, body->GetActor()->getMass());
        return;
    }
    // Without a body the descriptor goes into a new actor that has no dynamics, which makes the
    // collider static. Its userData stays null, and DestroyShape later relies on that to release
    // the whole actor.
    NxActorDesc actorDesc;
    actorDesc.shapes.push_back(&desc);
    NxActor* actor = scene->createActor(actorDesc);
    if (actor == nullptr || actor->getNbShapes() == 0)
    {
        // An actor that came out without a shape would be reachable from nowhere, so it is
        // released before the error is reported.
        if (actor != nullptr)
            scene->releaseActor(*actor);
        ErrorStringObject("Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?",
            GetInstanceID());
        return;
    }
    m_Shape = actor->getShapes()[0];
    MoveShapeToTransform();
    SetSupportedMessages(GetGameObject().GetSupportedMessages());
}

void Collider::DestroyShape()
{
    if (m_Shape == nullptr)
        return;
    // The member is cleared and the skeleton and actor are read before the release, since the
    // shape cannot be asked for them afterwards. The skeleton itself goes last, once no shape uses
    // it.
    NxShape* shape = m_Shape;
    m_Shape = nullptr;
    void* skeleton = shape->getCCDSkeleton();
    NxActor& actor = shape->getActor();
    if (actor.userData != nullptr)
        actor.releaseShape(*shape);
    else
        actor.getScene().releaseActor(actor);
    if (skeleton != nullptr && GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->releaseCCDSkeleton(skeleton);
}

void Collider::SetSupportedMessages(uint32_t mask)
{
    if (m_Shape == nullptr || m_Shape->getActor().userData != nullptr)
        return;
    // Stay outranks enter and exit: a mask with both gives group 2, enter or exit alone gives 1,
    // neither gives 0. Actors owned by a rigidbody are left alone above, because their group is
    // not this collider's to set.
    const uint16_t group = (mask & kHasCollisionStay) ? 2 : ((mask & kHasCollisionEnterExit) ? 1 : 0);
    m_Shape->getActor().setGroup(group);
}

void Collider::TransformChanged(int mask)
{
    if (m_Shape == nullptr || (mask & kParentChanged) == 0)
        return;
    // A new parent matters only if it changes the nearest active body. Moving between two parents
    // under the same body, or under none, keeps the shape.
    if (GetAttachedRigidbody() != FindAttachedRigidbody(nullptr))
        RecreateShape();
}

bool Collider::GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out)
{
    return GetRelativePoseWithCenter(colliderTransform, bodyTransform, Vector3f::zero(), out);
}

// Expresses the collider's pose in the body's frame. The centre goes through the full transform,
// so it is scaled, but the body's inverse leaves scale out, so offsets stay in world units: with
// an unrotated body at x = 10 scaled by 2 and a collider at x = 13, the result is 3, not 1.5.
// False means the result was not finite and must not be used.
bool Collider::GetRelativePoseWithCenter(Transform& colliderTransform, Transform& bodyTransform,
    const Vector3f& center, Matrix4x4f& out, const Quaternionf& axis)
{
    const bool plainAxis = axis.x == 0 && axis.y == 0 && axis.z == 0 && axis.w == 1;
    if (&colliderTransform == &bodyTransform && center == Vector3f::zero() && plainAxis)
    {
        out.SetIdentity();
        return true;
    }
    Matrix4x4f collider;
    collider.SetTR(colliderTransform.TransformPoint(center), colliderTransform.GetRotation() * axis);
    const Matrix4x4f body = bodyTransform.GetWorldToLocalMatrixNoScale();
    MultiplyMatrices4x4(&body, &collider, &out);
    if (!IsFinite(out))
    {
        ErrorString("Invalid parameter because it was infinity or nan.");
        return false;
    }
    return true;
}

void Collider::MoveShapeToTransform()
{
    MoveShapeToTransformWithCenter(Vector3f::zero());
}

void Collider::MoveShapeToTransformWithCenter(const Vector3f& center, const Quaternionf& axis)
{
    if (m_Shape == nullptr)
        return;
    Transform& transform = *GetGameObject().GetTransformComponent();
    m_Shape->setGlobalPose(PoseFromTR(transform.TransformPoint(center), transform.GetRotation() * axis));
}

void Collider::UpdateAttachedRigidbodyMass()
{
    if (Rigidbody* body = GetAttachedRigidbody())
        body->UpdateMassDistribution();
}

void Collider::UpdateCCDSkeleton()
{
    Rigidbody* body = GetAttachedRigidbody();
    if (body == nullptr || body->GetCollisionDetectionMode() == 0 || GetPhysicsSDK() == nullptr)
        return;
    void* old = m_Shape->getCCDSkeleton();
    // The new skeleton is installed before the old one is released, so the shape never refers to a
    // freed one.
    m_Shape->setCCDSkeleton(CreateCCDSkeleton(0.5f));
    if (old != nullptr)
        GetPhysicsSDK()->releaseCCDSkeleton(old);
}

void Collider::GetBounds(Vector3f& center, Vector3f& extents)
{
    if (m_Shape == nullptr)
    {
        center = GetGameObject().GetTransformComponent()->GetPosition();
        extents = Vector3f::zero();
        return;
    }
    const NxBounds3 bounds = m_Shape->getWorldBounds();
    // Corners (1, 0, 0) and (5, 2, 4) give centre (3, 1, 2) and half sizes (2, 1, 2). Without a
    // shape the box shrinks to the transform's position.
    center = (FromNx(bounds.min) + FromNx(bounds.max)) * 0.5f;
    extents = (FromNx(bounds.max) - FromNx(bounds.min)) * 0.5f;
}

void Collider::ClosestPointOnBounds(const Vector3f& point, Vector3f& closest, float& sqrDistance)
{
    Vector3f center, extents;
    GetBounds(center, extents);
    // Clamps each axis to the box: with centre 3 and extent 2, a coordinate of 7 becomes 5 and
    // adds 4 to the squared distance. A point inside is its own closest point, at distance 0.
    for (int i = 0; i < 3; ++i)
        closest[i] = std::fmin(std::fmax(point[i], center[i] - extents[i]), center[i] + extents[i]);
    const Vector3f d = point - closest;
    sqrDistance = Dot(d, d);
}

bool Collider::Raycast(const Ray& ray, float distance, RaycastHit& hit)
{
    if (m_Shape == nullptr)
        return false;
    NxRaycastHit kitHit;
    NxRay kitRay{ToNx(ray.origin), ToNx(ray.direction)};
    // The kit takes a finite length, so infinity is replaced by its largest float. On a miss, hit
    // is left untouched.
    if (!m_Shape->raycast(kitRay, std::isinf(distance) ? NX_MAX_F32 : distance, kitHit))
        return false;
    hit.point = FromNx(kitHit.worldImpact);
    hit.normal = FromNx(kitHit.worldNormal);
    hit.faceID = kitHit.faceID;
    hit.distance = kitHit.distance;
    hit.barycentricCoordinate = Vector2f(kitHit.u, kitHit.v);
    hit.collider = this;
    return true;
}

int Collider::GetMaterialIndex() const
{
    PhysicMaterial* material = m_Material.Dereference();
    if (material == nullptr)
        return 0;
    // A material loaded before the kit ran gets its kit material now.
    if (material->GetKitMaterial() == nullptr)
        material->AwakeFromLoad(kAwakeDefault);
    // Index 0 is the fallback for a collider without a material and for a negative index, which
    // the 16-bit cast in the callers would turn into a large bogus one.
    return material->GetMaterialIndex() > 0 ? material->GetMaterialIndex() : 0;
}

void Collider::SetMaterial(PPtr<PhysicMaterial> material)
{
    // The reference is stored before the support test, so it stays set even when the error is
    // reported; the live shape is changed only for supporting types.
    m_Material = material;
    if (!SupportsMaterial())
    {
        ErrorStringObject((std::string("Setting the Material property is not supported for Colliders of type ") +
                              GetClassName() + ".").c_str(),
            GetInstanceID());
        return;
    }
    if (m_Shape != nullptr)
        m_Shape->setMaterial(static_cast<uint16_t>(GetMaterialIndex()));
}
