/*
 * Puts a collider's Box2D fixtures into the world, takes them out again, and answers point and
 * bounds queries from them. Loading, transform messages and the trigger setter lead to Recreate,
 * which runs DestroyFixtures and then the subclass's Create; the shapes reach the world through
 * CreateFixtures, on the body that GetAttachedBody picks. m_Fixtures is the state they share, and
 * an empty list means the collider has nothing in the world. Contact records are marked before
 * fixtures are destroyed, because destruction raises end-of-contact callbacks that read those
 * marks.
 */
#include "Runtime/Physics2D/Collider2D.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Collider2D, &Collider2D::InitializeClass, nullptr, &Collider2D::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Collider2D)

namespace Collider2DDetail
{
    Collider2D* ColliderOf(void* receiver)
    {
        // The receiver arrives as an untyped pointer to an Object, so the cast goes back through
        // Object first; naming Collider2D directly would skip any pointer adjustment between the
        // base and the derived class.
        return static_cast<Collider2D*>(static_cast<Component*>(static_cast<Object*>(receiver)));
    }

    void OnTransformChangedHandler(void* receiver, int, MessageData& data)
    {
        ColliderOf(receiver)->TransformChanged(data.GetInt());
    }

    void OnLayersChangedHandler(void* receiver, int, MessageData&) { ColliderOf(receiver)->RefilterFixtures(); }

    // A Rigidbody2D that may carry fixtures: exactly that class, not the
    // ignored one, on an active game object, with a body.
    Rigidbody2D* QualifyingBody(GameObject& gameObject, Rigidbody2D* ignore)
    {
        Component* found = gameObject.QueryComponentOfExactClass(ClassID::Rigidbody2D);
        if (found == nullptr || found == ignore || !gameObject.IsActive())
            return nullptr;
        Rigidbody2D* body = static_cast<Rigidbody2D*>(found);
        return body->GetBody() != nullptr ? body : nullptr;
    }
}

using namespace Collider2DDetail;

Collider2D::Collider2D(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_IsTrigger(false), m_ErrorState(kNoError)
{
}

Collider2D::~Collider2D() = default;

void Collider2D::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::Collider2D, kOnTransformChanged, &OnTransformChangedHandler,
        kOnTransformChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Collider2D, kOnLayersChanged, &OnLayersChangedHandler,
        kOnLayersChanged.parameterClassID);
}

void Collider2D::CleanupClass() {}

void Collider2D::Reset()
{
    Super::Reset();
    m_Material = PPtr<PhysicsMaterial2D>();
    m_IsTrigger = false;
}

bool Collider2D::IsActiveAndEnabled()
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive() && GetEnabled();
}

void Collider2D::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject != nullptr && gameObject->IsActive() && (mode == 0 || mode == 4 || mode == 16))
        Recreate(mode == 16, nullptr);
}

void Collider2D::AddToManager()
{
    // CreateFixtures appends to m_Fixtures, so building over fixtures that AwakeFromLoad already
    // made would double them.
    if (m_Fixtures.empty())
        Create(nullptr);
}

void Collider2D::RemoveFromManager() { DestroyFixtures(false); }

void Collider2D::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    DestroyFixtures(false);
    if (Physics2DManager* manager = GetPhysics2DManagerPtr())
    {
        manager->RemoveColliderContacts(*this);
        manager->RemoveIgnoredPairs(*this);
    }
}

void Collider2D::Recreate(bool wakeContacts, Rigidbody2D* ignoreRigidbody)
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive())
    {
        DestroyFixtures(false);
        return;
    }
    // A disabled collider gets no rebuild, so its records are dropped without an exit message even
    // if wakeContacts is set. With a rebuild to follow they are suspended instead, and a pair that
    // touches again goes on as staying rather than exiting and entering anew.
    DestroyFixtures(GetEnabled() && wakeContacts);
    if (GetEnabled())
        Create(ignoreRigidbody);
}

void Collider2D::DestroyFixtures(bool wakeContacts)
{
    if (!m_Fixtures.empty())
    {
        if (Physics2DManager* manager = GetPhysics2DManagerPtr())
            manager->MarkColliderContacts(*this, wakeContacts ? Contact2DRecord::kSuspended : Contact2DRecord::kNone);
        // Fetched before the loop, since front() points to a destroyed fixture afterwards while
        // the mass rule still needs the body.
        b2Body* body = m_Fixtures.front()->GetBody();
        for (b2Fixture* fixture : m_Fixtures)
        {
            // Box2D ends its own contacts when a fixture dies but knows nothing of the sensor
            // pairs the listener tracks itself; those must be ended while the fixture can still be
            // read.
            GetCollisionListener2D().ForgetSensorFixture(fixture);
            Box2DAdapter::DestroyFixture(fixture->GetBody(), fixture);
        }
        std::vector<b2Fixture*>().swap(m_Fixtures);
        if (Rigidbody2D* owner = Box2DAdapter::RigidbodyOf(body))
            owner->ApplyMassRule();
    }
    // Runs even when there were no fixtures, so the code left by a failed build does not outlast
    // the next attempt.
    m_ErrorState = kNoError;
}

// Overwrites the definition's friction, restitution, density and sensor flag, so of these four
// nothing set by the caller survives. With a null body or an inactive collider it adds nothing and
// leaves m_ErrorState alone. The mass rule runs once, after the last shape.
void Collider2D::CreateFixtures(b2FixtureDef& def, b2Body* body, const std::vector<const b2Shape*>* shapes)
{
    if (body == nullptr || !IsActiveAndEnabled())
        return;
    float friction = PhysicsMaterial2D::kDefaultFriction;
    float bounciness = PhysicsMaterial2D::kDefaultBounciness;
    PhysicsMaterial2D* material = m_Material.Dereference();
    if (material == nullptr)
        if (Physics2DSettings* settings = GetPhysics2DSettingsPtr())
            material = settings->GetDefaultMaterial().Dereference();
    if (material != nullptr)
    {
        friction = material->GetFriction();
        bounciness = material->GetBounciness();
    }
    def.friction = friction;
    def.restitution = bounciness;
    def.density = 1.0f;
    def.isSensor = m_IsTrigger;
    auto add = [&](b2FixtureDef& d) {
        // A fixture that could not be made is left out, so the list holds no null entries.
        if (b2Fixture* fixture = Box2DAdapter::CreateFixture(body, d, this))
            m_Fixtures.push_back(fixture);
    };
    if (shapes != nullptr)
    {
        m_Fixtures.reserve(m_Fixtures.size() + shapes->size());
        for (const b2Shape* shape : *shapes)
        {
            def.shape = shape;
            add(def);
        }
    }
    else
        add(def);
    if (Rigidbody2D* owner = Box2DAdapter::RigidbodyOf(body))
        owner->ApplyMassRule();
}

// Tries the collider's own game object, then climbs the parents; a Rigidbody2D that does not
// qualify is passed over and the climb goes on. The guard bounds the walk at 100000 parents.
b2Body* Collider2D::GetAttachedBody(Rigidbody2D* ignoreRigidbody, Matrix4x4f& toBody)
{
    Transform& own = *GetGameObject().GetTransformComponent();
    const Matrix4x4f L = own.GetLocalToWorldMatrix();
    Rigidbody2D* chosen = QualifyingBody(GetGameObject(), ignoreRigidbody);
    int guard = 0;
    for (Transform* parent = own.GetParent(); chosen == nullptr && parent != nullptr && guard < 100000;
         parent = parent->GetParent(), ++guard)
        chosen = QualifyingBody(parent->GetGameObject(), ignoreRigidbody);
    if (chosen == nullptr)
    {
        toBody = L;
        return GetPhysics2DGroundBody();
    }
    Transform& bodyTransform = *chosen->GetGameObject().GetTransformComponent();
    const Vector3f p = bodyTransform.GetPosition();
    const Quaternionf q = bodyTransform.GetRotation();
    // Only the turn about z matters in 2D: q.z = q.w = 0.7071 gives 2 * atan2 = 90 degrees.
    const float theta = 2.0f * std::atan2(q.z, q.w);
    const float c = std::cos(theta), s = std::sin(theta);
    // The inverse of the body's position and z rotation. Its scale is not divided out, so scale
    // coming in through L stays in the shape. For a body at (3, 0) turned 90 degrees, c = 0 and s
    // = 1, and the world point (3, 2) becomes (2, 0) in the body's frame.
    Matrix4x4f inverseBody;
    inverseBody.SetIdentity();
    inverseBody.Get(0, 0) = c;
    inverseBody.Get(0, 1) = s;
    inverseBody.Get(1, 0) = -s;
    inverseBody.Get(1, 1) = c;
    inverseBody.Get(0, 3) = -(c * p.x + s * p.y);
    inverseBody.Get(1, 3) = -(-s * p.x + c * p.y);
    inverseBody.Get(2, 3) = -p.z;
    MultiplyMatrices4x4(&inverseBody, &L, &toBody);
    return chosen->GetBody();
}

Vector2f Collider2D::TransformPoint2D(const Matrix4x4f& m, const Vector2f& p)
{
    return Vector2f(m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 3),
        m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 3));
}

void Collider2D::SetIsTrigger(bool trigger)
{
    if (trigger == m_IsTrigger)
        return;
    m_IsTrigger = trigger;
    // An inactive collider just keeps the flag; its next CreateFixtures reads it.
    if (IsActiveAndEnabled())
        Recreate(true, nullptr);
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const
{
    if (m_Fixtures.empty())
        return nullptr;
    // The first fixture speaks for all, as they share one body. A Rigidbody2D whose body is of the
    // static type also gives null.
    b2Body* body = m_Fixtures.front()->GetBody();
    return body->GetType() != b2_staticBody ? Box2DAdapter::RigidbodyOf(body) : nullptr;
}

bool Collider2D::OverlapPoint(const Vector2f& point)
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive())
        return false;
    const b2Vec2 p(point.x, point.y);
    // Box2D edge shapes have no inside, so TestPoint is false for them wherever the point lies.
    for (b2Fixture* fixture : m_Fixtures)
        if (fixture->GetShape()->TestPoint(fixture->GetBody()->GetTransform(), p))
            return true;
    return false;
}

void Collider2D::GetBounds(Vector3f& center, Vector3f& extents)
{
    GameObject* gameObject = GetGameObjectPtr();
    const Vector3f position = gameObject != nullptr ? gameObject->GetTransformComponent()->GetPosition() : Vector3f::zero();
    if (m_Fixtures.empty())
    {
        center = position;
        extents = Vector3f::zero();
        return;
    }
    float minX = 3.4028235e38f, minY = 3.4028235e38f, maxX = -3.4028235e38f, maxY = -3.4028235e38f;
    for (b2Fixture* fixture : m_Fixtures)
    {
        const b2Shape* shape = fixture->GetShape();
        const bool shrink = shape->GetType() == b2Shape::e_polygon || shape->GetType() == b2Shape::e_edge;
        for (int child = 0; child < shape->GetChildCount(); ++child)
        {
            b2AABB box;
            shape->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
            // Box2D grows polygon and edge boxes by the shape's skin radius, which is taken off
            // again here: with a skin of 0.01, a box 1 wide reports 1.02 and comes back to 1. A
            // circle's radius is its real size and stays.
            const float r = shrink ? shape->m_radius : 0.0f;
            minX = std::min(minX, box.lowerBound.x + r);
            minY = std::min(minY, box.lowerBound.y + r);
            maxX = std::max(maxX, box.upperBound.x - r);
            maxY = std::max(maxY, box.upperBound.y - r);
        }
    }
    center = Vector3f((minX + maxX) * 0.5f, (minY + maxY) * 0.5f, position.z);
    extents = Vector3f((maxX - minX) * 0.5f, (maxY - minY) * 0.5f, 0.0f);
}

void Collider2D::RefilterFixtures()
{
    // Refilter makes Box2D ask the contact filter again for existing contacts, so a layer change
    // needs no rebuild.
    for (b2Fixture* fixture : m_Fixtures)
        fixture->Refilter();
}

void Collider2D::TransformChanged(int mask)
{
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    if (!IsAddedToManager() || manager == nullptr || !manager->GetTransformMessagesEnabled())
        return;
    // Bit 0x20 alone costs a rebuild just when the owning Rigidbody2D differs from the one now
    // holding the fixtures. Bits 1, 2 and 8 rebuild in any case, and the early return above keeps
    // a mask with both from rebuilding twice.
    if (mask & 0x20)
    {
        if (GetAttachedRigidbody() != FindAttachedRigidbody2D(GetGameObject(), nullptr))
        {
            Recreate(true, nullptr);
            return;
        }
    }
    if (mask & (8 | 1 | 2))
        Recreate(true, nullptr);
}
