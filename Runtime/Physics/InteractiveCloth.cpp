/*
 * Builds a kit cloth from the stored settings and keeps the two in step. Create reads the fields
 * into a descriptor, makes the cloth and attaches it to the listed colliders. The property setters
 * repair their value, store it and pass it to the live cloth; without one the field waits for the
 * next Create. Density, and a tear factor crossing 0, cannot be changed in place, so their setters
 * call Create. m_Torn records that the cloth has split and keeps pressure off until a new cloth is
 * set up.
 */
#include "Runtime/Physics/Cloth.h"

#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsManager.h"

#include <algorithm>

NUVRA_IMPLEMENT_OBJECT_CLASS(InteractiveCloth)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(InteractiveCloth)

namespace
{
    float AtLeastZero(float value)
    {
        // The negated test catches NaN too, which becomes 0; infinity passes.
        if (!(value >= 0))
        {
            ErrorString("value must be greater than or equal to 0");
            return 0;
        }
        return value;
    }

    float UnitRange(float value)
    {
        // NaN is not above 1, so it goes on to AtLeastZero and comes back as 0. 1.5 gives 1, -0.2
        // gives 0.
        if (value > 1)
        {
            ErrorString("value must be smaller than or equal to 1");
            return 1;
        }
        return AtLeastZero(value);
    }
}

InteractiveCloth::InteractiveCloth(MemoryLabel label, ObjectCreationMode mode)
    : Cloth(label, mode)
    , m_Friction(0.5f)
    , m_Density(1)
    , m_Pressure(0)
    , m_CollisionResponse(0)
    , m_TearFactor(0)
    , m_AttachmentTearFactor(0.5f)
    , m_AttachmentResponse(0.2f)
    , m_Torn(false)
    , m_CreationMesh(0)
{
}

InteractiveCloth::~InteractiveCloth() = default;

void InteractiveCloth::Reset()
{
    Super::Reset();
    m_Friction = 0.5f;
    m_Density = 1;
    m_Pressure = 0;
    m_CollisionResponse = 0;
    m_TearFactor = 0;
    m_AttachmentTearFactor = 0.5f;
    m_AttachmentResponse = 0.2f;
}

void InteractiveCloth::Create()
{
    Cleanup();
    // Noted before the early returns: SetMesh compares with this id, so asking for the same mesh
    // again does nothing, even when no cloth came of it.
    m_CreationMesh = m_Mesh.GetInstanceID();
    if (GetMeshObject() == nullptr || GetPhysicsScene() == nullptr)
        return;
    m_Torn = false;
    // A tearable cloth asks for a factor of 2, as tearing adds vertices. This is why SetTearFactor
    // has to build a new cloth when it crosses 0.
    if (!SetupMeshData(true, false, m_TearFactor > 0 ? 2 : 1))
        return;
    NxClothDesc desc;
    FillClothDesc(desc, true);
    // SetDensity stores 0 for a refused value; the descriptor's own density then stays.
    desc.density = m_Density > 0 ? m_Density : desc.density;
    desc.pressure = m_Pressure;
    if (m_Pressure > 0)
        desc.flags |= NX_CLF_PRESSURE;
    desc.friction = m_Friction;
    // The stored factor starts at 0, for no tearing, and the kit gets it plus 1: 0.5 is passed as
    // 1.5.
    if (m_TearFactor > 0)
    {
        // The kit takes factors up to its largest magnitude.
        desc.tearFactor = std::min(m_TearFactor + 1, kMaxKitMagnitude);
        desc.flags |= NX_CLF_TEARABLE;
    }
    desc.collisionResponseCoefficient = m_CollisionResponse;
    if (m_CollisionResponse > 0)
        desc.flags |= NX_CLF_COLLISION_TWOWAY;
    desc.attachmentTearFactor = std::min(m_AttachmentTearFactor + 1, kMaxKitMagnitude);
    desc.attachmentResponseCoefficient = m_AttachmentResponse;
    if (desc.clothMesh == nullptr)
        return;
    m_KitScene = GetPhysicsScene();
    m_KitCloth = m_KitScene->createCloth(desc);
    if (m_KitCloth == nullptr)
    {
        // No cloth took over the descriptor's mesh, so it is given back here.
        if (GetPhysicsSDK() != nullptr)
            GetPhysicsSDK()->releaseClothMesh(*desc.clothMesh);
        return;
    }
    // A new kit cloth has no attachments, so the listed ones are made again; a collider that can
    // give no shape is passed over.
    for (const ClothAttachment& attachment : m_AttachedColliders)
        AttachToCollider(attachment.m_Collider, attachment.m_Tearable, attachment.m_TwoWayInteraction);
}

void InteractiveCloth::AwakeFromLoad(AwakeFromLoadMode mode)
{
    if (m_KitCloth != nullptr && m_Mesh.GetInstanceID() != m_CreationMesh)
        Create();
    // Running each field through its setter repairs loaded values and pushes them to a live cloth.
    // Tear factor and density come last: either may call Create, which then reads fields already
    // repaired.
    SetFriction(m_Friction);
    SetPressure(m_Pressure);
    SetCollisionResponse(m_CollisionResponse);
    SetAttachmentTearFactor(m_AttachmentTearFactor);
    SetAttachmentResponse(m_AttachmentResponse);
    SetTearFactor(m_TearFactor);
    SetDensity(m_Density);
    Super::AwakeFromLoad(mode);
}

void InteractiveCloth::SetFriction(float value)
{
    value = UnitRange(value);
    if (value != m_Friction)
    {
        m_Friction = value;
        MarkChanged();
    }
    // Pushed even when the value is unchanged, as AwakeFromLoad passes the field itself and the
    // kit may still hold the old value.
    if (m_KitCloth != nullptr)
        m_KitCloth->setFriction(value);
}

void InteractiveCloth::SetDensity(float value)
{
    if (!(value > 0))
    {
        ErrorString("value must be greater than 0");
        value = 0;
    }
    if (value != m_Density)
    {
        m_Density = value;
        MarkChanged();
    }
    // The kit cannot change a live cloth's density: a new one is made.
    if (m_KitCloth != nullptr && m_Density > 0 && m_KitCloth->getDensity() != m_Density)
        Create();
}

void InteractiveCloth::SetPressure(float value)
{
    value = AtLeastZero(value);
    if (value != m_Pressure)
    {
        m_Pressure = value;
        MarkChanged();
    }
    if (m_KitCloth == nullptr)
        return;
    // A torn cloth gets no pressure, though the wanted value stays stored for the next cloth.
    if (value > 0 && !m_Torn)
    {
        m_KitCloth->setPressure(value);
        SetFlag(NX_CLF_PRESSURE, true);
    }
    else
        SetFlag(NX_CLF_PRESSURE, false);
}

void InteractiveCloth::SetCollisionResponse(float value)
{
    value = AtLeastZero(value);
    if (value != m_CollisionResponse)
    {
        m_CollisionResponse = value;
        MarkChanged();
    }
    if (m_KitCloth == nullptr)
        return;
    if (value > 0)
        m_KitCloth->setCollisionResponseCoefficient(value);
    SetFlag(NX_CLF_COLLISION_TWOWAY, value > 0);
}

void InteractiveCloth::SetTearFactor(float value)
{
    value = AtLeastZero(value);
    if (value != m_TearFactor)
    {
        m_TearFactor = value;
        MarkChanged();
    }
    if (m_KitCloth == nullptr)
        return;
    // Crossing 0 changes the buffers' size: a new cloth is made.
    const bool tearable = (m_KitCloth->getFlags() & NX_CLF_TEARABLE) != 0;
    // From 0 to 0.5 or back builds a new cloth; from 0.5 to 0.8 only passes 1.8 to the live one.
    if (tearable != (value > 0))
        Create();
    else if (value > 0)
        m_KitCloth->setTearFactor(std::min(value + 1, kMaxKitMagnitude));
}

void InteractiveCloth::SetAttachmentTearFactor(float value)
{
    value = AtLeastZero(value);
    if (value != m_AttachmentTearFactor)
    {
        m_AttachmentTearFactor = value;
        MarkChanged();
    }
    if (m_KitCloth != nullptr && value > 0)
        m_KitCloth->setAttachmentTearFactor(std::min(value + 1, kMaxKitMagnitude));
}

void InteractiveCloth::SetAttachmentResponse(float value)
{
    value = UnitRange(value);
    if (value != m_AttachmentResponse)
    {
        m_AttachmentResponse = value;
        MarkChanged();
    }
    if (m_KitCloth != nullptr)
        m_KitCloth->setAttachmentResponseCoefficient(value);
}

void InteractiveCloth::SetMesh(int meshInstanceID)
{
    if (meshInstanceID == m_CreationMesh)
        return;
    m_Mesh.SetInstanceID(meshInstanceID);
    Create();
}

bool InteractiveCloth::AttachToCollider(Collider* collider, bool tearable, bool twoWay)
{
    if (collider == nullptr || m_KitCloth == nullptr)
        return false;
    NxShape* shape = collider->GetShape();
    if (shape == nullptr)
        shape = collider->CreateIfActiveAndEnabled();
    if (shape == nullptr)
        return false;
    m_KitCloth->attachToShape(*shape, (twoWay ? NX_CLOTH_ATTACHMENT_TWOWAY : 0u) |
            (tearable ? NX_CLOTH_ATTACHMENT_TEARABLE : 0u));
    MarkChanged();
    return true;
}

void InteractiveCloth::DetachFromCollider(Collider* collider)
{
    if (collider == nullptr || m_KitCloth == nullptr || !collider->IsAttached() ||
        !collider->GetGameObject().IsActive() || collider->GetShape() == nullptr)
        return;
    m_KitCloth->detachFromShape(*collider->GetShape());
    MarkChanged();
}

void InteractiveCloth::AddForceAtPosition(const Vector3f& force, const Vector3f& position, float radius, int mode)
{
    if (m_KitCloth == nullptr)
        return;
    if (!m_Paused)
        m_KitCloth->wakeUp(0.39999998f);
    m_KitCloth->addDirectedForceAtPos(ToNx(position), ToNx(force), radius, mode);
}

void InteractiveCloth::CheckTorn()
{
    // Tearing splits vertices, so a kit count above the simulated one, say 101 against 100, means
    // the cloth has torn.
    if (m_KitCloth != nullptr && m_KitVertexCount > m_SimulatedVertexCount)
    {
        m_Torn = true;
        SetFlag(NX_CLF_PRESSURE, false);
    }
}

void InteractiveCloth::FixedUpdate()
{
    Super::FixedUpdate();
    CheckTorn();
}

void InteractiveCloth::ProcessTearing()
{
    CheckTorn();
    Super::ProcessTearing();
}

void InteractiveCloth::PauseSimulation()
{
    Super::PauseSimulation();
    // Both flags are added to those already set, and ResumeSimulation takes away just these two,
    // so pressure and tearing flags survive a pause.
    if (m_KitCloth != nullptr)
        m_KitCloth->setFlags(m_KitCloth->getFlags() | NX_CLF_STATIC | NX_CLF_DISABLE_COLLISION);
}

void InteractiveCloth::ResumeSimulation()
{
    Super::ResumeSimulation();
    if (m_KitCloth != nullptr)
        m_KitCloth->setFlags(m_KitCloth->getFlags() & ~uint32_t(NX_CLF_STATIC | NX_CLF_DISABLE_COLLISION));
}
