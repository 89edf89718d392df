/*
 * Turns Box2D's fixture contacts into one record per collider pair and sends enter, stay and exit
 * messages from them. Begin and end callbacks, plus UpdateSensorPairs for pairs the library skips,
 * move a record through its states, and PreSolve fills in points, normal and velocity.
 * ReportContacts then copies the records into m_Queue and Deliver sends them, so handlers work on
 * copies while m_Pairs may change. CreateManagedCollision2D builds the script object as seen from
 * the receiver's side. Records hold raw pointers to colliders and bodies, so they must be removed
 * before those objects go.
 */
#include "Runtime/Physics2D/CollisionListener2D.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cstring>

namespace CollisionListener2DDetail
{
    bool IsActiveAndEnabled(Collider2D* collider)
    {
        GameObject* gameObject = collider != nullptr ? collider->GetGameObjectPtr() : nullptr;
        return gameObject != nullptr && gameObject->IsActive() && collider->GetEnabled();
    }

    // A collider without a Rigidbody2D counts as part of the ground body, which is static and so
    // has zero velocity.
    b2Body* BodyFor(Collider2D* collider)
    {
        Rigidbody2D* body = collider != nullptr ? collider->GetAttachedRigidbody() : nullptr;
        return body != nullptr && body->GetBody() != nullptr ? body->GetBody() : GetPhysics2DGroundBody();
    }

    b2Vec2 PointVelocity(const b2Body* body, const b2Vec2& p)
    {
        if (body == nullptr)
            return b2Vec2(0.0f, 0.0f);
        const b2Vec2 v = body->GetLinearVelocity();
        const float w = body->GetAngularVelocity();
        const b2Vec2 c = body->GetWorldCenter();
        // Linear velocity plus spin about the centre of mass: a body at rest with its centre at
        // (0, 0) and w = 2 moves the point (1, 0) at (0, 2).
        return b2Vec2(v.x - w * (p.y - c.y), v.y + w * (p.x - c.x));
    }

    // The library never pairs bodies without a dynamic one; the filter
    // admits such pairs when a sensor takes part.
    bool NeedsOwnPass(const b2Fixture* a, const b2Fixture* b)
    {
        const b2Body* ba = a->GetBody();
        const b2Body* bb = b->GetBody();
        // What remains after these tests is a kinematic body against a static or another kinematic
        // one, with a sensor on at least one side.
        if (ba == bb || ba->GetType() == b2_dynamicBody || bb->GetType() == b2_dynamicBody)
            return false;
        if (ba->GetType() == b2_staticBody && bb->GetType() == b2_staticBody)
            return false;
        return a->IsSensor() || b->IsSensor();
    }

    // An exact test of each child of one shape against each child of the other, needed because a
    // query by bounding box also returns fixtures that are merely near.
    bool FixturesOverlap(const b2Fixture* a, const b2Fixture* b)
    {
        const b2Shape* sa = a->GetShape();
        const b2Shape* sb = b->GetShape();
        for (int i = 0; i < sa->GetChildCount(); ++i)
            for (int j = 0; j < sb->GetChildCount(); ++j)
                if (b2TestOverlap(sa, i, sb, j, a->GetBody()->GetTransform(), b->GetBody()->GetTransform()))
                    return true;
        return false;
    }
}

using namespace CollisionListener2DDetail;

CollisionListener2D& GetCollisionListener2D()
{
    static CollisionListener2D listener;
    return listener;
}

ContactFilter2D& GetContactFilter2D()
{
    static ContactFilter2D filter;
    return filter;
}

// Box2D asks this for pairs it may bring into contact, and UpdateSensorPairs asks it for its own,
// so both kinds obey the same layer and ignored-pair rules. A fixture without a collider, or with
// a disabled one, collides with nothing. Missing settings or a missing manager just skip their own
// test.
bool ContactFilter2D::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    Box2DAdapter::CallbackScope scope;
    if (fixtureA->GetBody()->GetType() != b2_dynamicBody && fixtureB->GetBody()->GetType() != b2_dynamicBody &&
        !fixtureA->IsSensor() && !fixtureB->IsSensor())
        return false;
    Collider2D* a = Box2DAdapter::ColliderOf(fixtureA);
    Collider2D* b = Box2DAdapter::ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr || !a->GetEnabled() || !b->GetEnabled())
        return false;
    if (Physics2DSettings* settings = GetPhysics2DSettingsPtr())
        if (settings->GetIgnoreLayerCollision(int(a->GetGameObject().GetLayer()), int(b->GetGameObject().GetLayer())))
            return false;
    Physics2DManager* manager = GetPhysics2DManagerPtr();
    return manager == nullptr || !manager->GetIgnoreCollision(a, b);
}

size_t CollisionListener2D::KeyHash::operator()(const Key& key) const
{
    // Hashing reads both colliders, so a key must not stay in the map after one of them is
    // destroyed.
    return Physics2DManager::HashPair(key.first->GetInstanceID(), key.second->GetInstanceID());
}

CollisionListener2D::Key CollisionListener2D::MakeKey(const Collider2D* a, const Collider2D* b)
{
    // Orders the pair by instance ID, so both call orders find the same record: IDs 12 and 7 give
    // the key {7, 12} either way. The record's own A and B sides do not follow this order; they
    // come from the fixtures that began the contact.
    return a->GetInstanceID() < b->GetInstanceID() ? Key{a, b} : Key{b, a};
}

void CollisionListener2D::BeginContact(b2Contact* contact)
{
    BeginFixturePair(contact->GetFixtureA(), contact->GetFixtureB());
}

// Opens a record for the first touching fixture pair of two colliders and counts the further ones.
// Fixtures of the same collider are ignored. A record that is neither touching nor suspended
// starts over as kEntered.
void CollisionListener2D::BeginFixturePair(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    Box2DAdapter::CallbackScope scope;
    Collider2D* a = Box2DAdapter::ColliderOf(fixtureA);
    Collider2D* b = Box2DAdapter::ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr || a == b)
        return;
    auto found = m_Pairs.find(MakeKey(a, b));
    int state = Contact2DRecord::kEntered;
    bool keepReported = false;
    if (found != m_Pairs.end())
    {
        Contact2DRecord& record = found->second;
        if (record.state == Contact2DRecord::kEntered || record.state == Contact2DRecord::kStaying)
        {
            // Another fixture pair of colliders already in touch, for instance a second convex
            // piece of a polygon: it raises the count and sends no new enter.
            ++record.touchingCount;
            return;
        }
        if (record.state == Contact2DRecord::kSuspended)
        {
            // The fixtures were rebuilt and touch again, so the contact goes on as staying. The
            // reported flag is carried over, since EndFixturePair needs it to decide on an exit.
            state = Contact2DRecord::kStaying;
            keepReported = true;
        }
    }
    Contact2DRecord& record = m_Pairs[MakeKey(a, b)];
    // Read before the record is reset on the next line, which would clear it.
    const uint8_t reported = keepReported ? record.reported : 0;
    record = Contact2DRecord();
    record.rigidbodyA = a->GetAttachedRigidbody();
    record.rigidbodyB = b->GetAttachedRigidbody();
    record.colliderA = a;
    record.colliderB = b;
    record.touchingCount = 1;
    // Decided by the fixture pair that opened the record; pairs counted in later do not change it.
    record.trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    record.state = state;
    record.reported = reported;
}

// Box2D calls this after BeginContact and before solving, so the velocities are those from before
// the impact is resolved. It is not called for sensors, whose records keep their initial contact
// data. When several fixture pairs of two colliders touch, the last call overwrites the earlier
// ones.
void CollisionListener2D::PreSolve(b2Contact* contact, const b2Manifold*)
{
    Box2DAdapter::CallbackScope scope;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = Box2DAdapter::ColliderOf(fa);
    Collider2D* b = Box2DAdapter::ColliderOf(fb);
    if (a == nullptr || b == nullptr || a == b)
        return;
    auto found = m_Pairs.find(MakeKey(a, b));
    if (found == m_Pairs.end())
        return;
    Contact2DRecord& record = found->second;
    if (record.state != Contact2DRecord::kEntered && record.state != Contact2DRecord::kStaying &&
        record.state != Contact2DRecord::kSuspended)
        return;
    const b2Manifold* manifold = contact->GetManifold();
    record.pointCount = manifold->pointCount;
    record.worldManifold.Initialize(manifold, fa->GetBody()->GetTransform(), fa->GetShape()->m_radius,
        fb->GetBody()->GetTransform(), fb->GetShape()->m_radius);
    // The record's A side may be the contact's B side.
    const b2Vec2 p = record.worldManifold.points[0];
    // Both velocities are taken at the first contact point and by the record's sides, so the
    // difference is B minus A whichever way round this contact lists its fixtures.
    const b2Vec2 va = PointVelocity(BodyFor(record.colliderA), p);
    const b2Vec2 vb = PointVelocity(BodyFor(record.colliderB), p);
    record.relativeVelocity = Vector2f(vb.x - va.x, vb.y - va.y);
    // Box2D's normal points from the contact's A to its B; it is flipped when the record has them
    // the other way, so that it points from the record's A to its B.
    if (record.colliderA != a)
        record.worldManifold.normal = -record.worldManifold.normal;
}

void CollisionListener2D::EndContact(b2Contact* contact)
{
    EndFixturePair(contact->GetFixtureA(), contact->GetFixtureB());
}

// Undoes one BeginFixturePair. With two fixture pairs touching, the first end takes the count from
// 2 to 1 and returns; the second reaches 0 and settles the record's fate.
void CollisionListener2D::EndFixturePair(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    Box2DAdapter::CallbackScope scope;
    Collider2D* a = Box2DAdapter::ColliderOf(fixtureA);
    Collider2D* b = Box2DAdapter::ColliderOf(fixtureB);
    if (a == nullptr || b == nullptr || a == b)
        return;
    auto found = m_Pairs.find(MakeKey(a, b));
    if (found == m_Pairs.end())
        return;
    Contact2DRecord& record = found->second;
    if (--record.touchingCount > 0)
        return;
    if (IsActiveAndEnabled(a) && IsActiveAndEnabled(b))
    {
        // Marked by MarkColliderContacts before the fixtures were destroyed. The record has to
        // survive this callback: a suspended one waits for the rebuilt fixtures to touch, and
        // kNone is cleared by ReportContacts.
        if (record.state == Contact2DRecord::kNone || record.state == Contact2DRecord::kSuspended)
            return;
        // No enter has been sent yet, so an exit would have no counterpart; a touch that begins
        // and ends between two reports leaves no message.
        if (!record.reported)
            m_Pairs.erase(found);
        else
            record.state = Contact2DRecord::kExiting;
    }
    else
        record.state = Contact2DRecord::kNone;
}

// Called before a collider's fixtures are destroyed. A record already at kNone is not revived.
// Entries still queued are cancelled whatever state was asked for, which Deliver honours when the
// settings let changes stop callbacks.
void CollisionListener2D::MarkColliderContacts(const Collider2D& collider, int state)
{
    for (auto& entry : m_Pairs)
        if ((entry.first.first == &collider || entry.first.second == &collider) &&
            entry.second.state != Contact2DRecord::kNone)
            entry.second.state = state;
    for (Contact2DRecord& queued : m_Queue)
        if (queued.colliderA == &collider || queued.colliderB == &collider)
            queued.state = Contact2DRecord::kNone;
}

void CollisionListener2D::RemoveCollider(const Collider2D& collider)
{
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();)
        it = it->first.first == &collider || it->first.second == &collider ? m_Pairs.erase(it) : std::next(it);
    for (Contact2DRecord& queued : m_Queue)
        if (queued.colliderA == &collider || queued.colliderB == &collider)
            queued.state = Contact2DRecord::kNone;
    // Dropped without EndFixturePair, since the records are already gone. The test reads the
    // fixtures, so a destroyed one must have left this list through ForgetSensorFixture
    // beforehand.
    m_SensorPairs.erase(std::remove_if(m_SensorPairs.begin(), m_SensorPairs.end(),
                            [&](const auto& pair) {
                                return Box2DAdapter::ColliderOf(pair.first) == &collider ||
                                       Box2DAdapter::ColliderOf(pair.second) == &collider;
                            }),
        m_SensorPairs.end());
}

// Matches on the bodies stored when the contact began, not on the colliders' present owners,
// because those stored pointers are the ones about to dangle.
void CollisionListener2D::RemoveRigidbody(const Rigidbody2D& body)
{
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();)
        it = it->second.rigidbodyA == &body || it->second.rigidbodyB == &body ? m_Pairs.erase(it) : std::next(it);
    for (Contact2DRecord& queued : m_Queue)
        if (queued.rigidbodyA == &body || queued.rigidbodyB == &body)
            queued.state = Contact2DRecord::kNone;
}

const Contact2DRecord* CollisionListener2D::FindRecord(const Collider2D& a, const Collider2D& b) const
{
    auto found = m_Pairs.find(MakeKey(&a, &b));
    return found != m_Pairs.end() ? &found->second : nullptr;
}

void CollisionListener2D::Clear()
{
    m_Pairs.clear();
    m_Queue.clear();
    m_SensorPairs.clear();
}

// Must run while both fixtures still exist, since ending the pair reads their colliders.
// EndFixturePair leaves m_SensorPairs alone, so the iterator stays valid until the erase.
void CollisionListener2D::ForgetSensorFixture(const b2Fixture* fixture)
{
    for (auto it = m_SensorPairs.begin(); it != m_SensorPairs.end();)
    {
        if (it->first == fixture || it->second == fixture)
        {
            EndFixturePair(it->first, it->second);
            it = m_SensorPairs.erase(it);
        }
        else
            ++it;
    }
}

// Finds the touching sensor pairs afresh, then compares them with the last call's list in
// m_SensorPairs to raise the begins and ends that Box2D would raise for an ordinary contact.
void CollisionListener2D::UpdateSensorPairs(b2World& world)
{
    // Sensors on kinematic bodies (and kinematic bodies meeting static or
    // kinematic sensors): the pairs the library leaves out.
    std::vector<std::pair<b2Fixture*, b2Fixture*>> touching;
    ContactFilter2D& filter = GetContactFilter2D();
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext())
    {
        // Starting from kinematic bodies is enough, as each pair wanted here has at least one;
        // static fixtures are met through the query.
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled())
            continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
        {
            struct Collect : b2QueryCallback
            {
                b2Fixture* self;
                std::vector<b2Fixture*> found;
                bool ReportFixture(b2Fixture* other) override
                {
                    if (other->GetBody() != self->GetBody())
                        found.push_back(other);
                    // Returning true keeps the query going; false would stop it at the first hit.
                    return true;
                }
            } collect;
            collect.self = fixture;
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
                world.QueryAABB(&collect, fixture->GetAABB(child));
            for (b2Fixture* other : collect.found)
            {
                if (!other->GetBody()->IsEnabled() || !NeedsOwnPass(fixture, other))
                    continue;
                // Kinematic pairs are met from both sides: keep one order.
                if (other->GetBody()->GetType() == b2_kinematicBody && other < fixture)
                    continue;
                // The same fixture can turn up once per child of the shape, so a pair already
                // listed is skipped; otherwise its touch would be begun, and counted, twice.
                std::pair<b2Fixture*, b2Fixture*> pair(fixture, other);
                if (std::find(touching.begin(), touching.end(), pair) != touching.end())
                    continue;
                // The cheap filter goes first and spares the exact overlap test for pairs that may
                // not collide.
                if (filter.ShouldCollide(fixture, other) && FixturesOverlap(fixture, other))
                    touching.push_back(pair);
            }
        }
    }
    for (const auto& pair : m_SensorPairs)
        if (std::find(touching.begin(), touching.end(), pair) == touching.end())
            EndFixturePair(pair.first, pair.second);
    for (const auto& pair : touching)
        if (std::find(m_SensorPairs.begin(), m_SensorPairs.end(), pair) == m_SensorPairs.end())
            BeginFixturePair(pair.first, pair.second);
    // The new list becomes the baseline for the next call. Swapped last, because both loops above
    // compare against the old one.
    m_SensorPairs.swap(touching);
}

// Walks the records once, queues a copy of what must be sent, and moves each record on before a
// handler runs. Sending waits until the walk is over, since a handler may add or erase records and
// upset the iteration.
void CollisionListener2D::ReportContacts()
{
    m_Queue.clear();
    for (auto it = m_Pairs.begin(); it != m_Pairs.end();)
    {
        Contact2DRecord& record = it->second;
        switch (record.state)
        {
            case Contact2DRecord::kNone:
                it = m_Pairs.erase(it);
                continue;
            case Contact2DRecord::kExiting:
                m_Queue.push_back(record);
                it = m_Pairs.erase(it);
                continue;
            case Contact2DRecord::kSuspended:
                // Still suspended at report time means the rebuilt fixtures did not touch again,
                // so the contact is over and gets its exit here.
                record.state = Contact2DRecord::kExiting;
                m_Queue.push_back(record);
                it = m_Pairs.erase(it);
                continue;
            default:
            {
                record.reported = 1;
                // Stay messages pause while both bodies sleep. A fresh enter is sent even then,
                // and a side without a Rigidbody2D does not count as asleep, so such pairs keep
                // reporting.
                const bool bothAsleep = record.state == Contact2DRecord::kStaying && record.rigidbodyA != nullptr &&
                                        record.rigidbodyB != nullptr && record.rigidbodyA->IsSleeping() &&
                                        record.rigidbodyB->IsSleeping();
                if (!bothAsleep)
                    m_Queue.push_back(record);
                // Changed after the copy was queued, so this report still says enter and the next
                // one says stay.
                record.state = Contact2DRecord::kStaying;
                ++it;
                continue;
            }
        }
    }
    Physics2DSettings* settings = GetPhysics2DSettingsPtr();
    const bool changeStops = settings != nullptr && settings->GetChangeStopsCallbacks();
    // The size is read again on each turn, so entries added by a handler are delivered as well.
    for (size_t i = 0; i < m_Queue.size(); ++i)
        Deliver(m_Queue[i], changeStops);
    std::vector<Contact2DRecord>().swap(m_Queue);
}

// The entry must lie inside m_Queue, because its index is worked out from its address.
void CollisionListener2D::Deliver(Contact2DRecord& entryRef, bool changeStops)
{
    // Handlers may grow the queue; the entry is read by index each time.
    const size_t index = size_t(&entryRef - m_Queue.data());
    auto entry = [&]() -> Contact2DRecord& { return m_Queue[index]; };
    struct Receiver
    {
        Component* component;
        bool sideA;
    };
    // At most four: a body and a collider for each side.
    Receiver receivers[4];
    int count = 0;
    {
        Contact2DRecord& e = entry();
        if (e.rigidbodyA != nullptr)
            receivers[count++] = {e.rigidbodyA, true};
        // The message goes to a whole game object, so a collider on its body's own object is
        // reached through the body. One on a child object is listed separately; listing both in
        // the first case would send the message twice.
        if (e.rigidbodyA == nullptr || e.rigidbodyA->GetGameObjectPtr() != e.colliderA->GetGameObjectPtr())
            receivers[count++] = {e.colliderA, true};
        if (e.rigidbodyB != nullptr)
            receivers[count++] = {e.rigidbodyB, false};
        if (e.rigidbodyB == nullptr || e.rigidbodyB->GetGameObjectPtr() != e.colliderB->GetGameObjectPtr())
            receivers[count++] = {e.colliderB, false};
    }
    for (int r = 0; r < count; ++r)
    {
        Contact2DRecord& e = entry();
        // Checked before each receiver, because an earlier handler may have destroyed or rebuilt
        // one of the colliders; the remaining receivers then get nothing.
        if (changeStops && (e.state == Contact2DRecord::kNone || e.state == Contact2DRecord::kSuspended))
            return;
        GameObject* target = receivers[r].component->GetGameObjectPtr();
        if (target == nullptr)
            continue;
        const int kind = e.state == Contact2DRecord::kEntered ? 1 : (e.state == Contact2DRecord::kExiting ? 2 : 3);
        MessageData data;
        if (e.trigger)
        {
            // Trigger messages carry just the other side's collider, with no contact data.
            Collider2D* other = receivers[r].sideA ? e.colliderB : e.colliderA;
            data.SetObject(other, ClassID::Collider2D);
            target->SendMessageAny(kind == 1 ? kOnTriggerEnter2D : (kind == 2 ? kOnTriggerExit2D : kOnTriggerStay2D), data);
        }
        else
        {
            // One entry serves all receivers, so the side is set anew before each send;
            // CreateManagedCollision2D reads it to choose the viewpoint.
            e.swap = receivers[r].sideA ? 1 : 0;
            data.SetPointer(&e, kMessageParameterCollision2D);
            target->SendMessageAny(
                kind == 1 ? kOnCollisionEnter2D : (kind == 2 ? kOnCollisionExit2D : kOnCollisionStay2D), data);
        }
    }
}

// Returns null when a class or the object itself cannot be had. For a receiver on side A (swap 1)
// the other body and collider are B's; otherwise they are A's.
_MonoObject* CreateManagedCollision2D(const Contact2DRecord& record)
{
    MonoClass* collisionClass = GetCommonScriptingClass(48);
    MonoClass* pointClass = GetCommonScriptingClass(49);
    if (collisionClass == nullptr)
        collisionClass = GetEngineScriptingClass("Collision2D", true);
    if (pointClass == nullptr)
        pointClass = GetEngineScriptingClass("ContactPoint2D", true);
    if (collisionClass == nullptr || pointClass == nullptr)
        return nullptr;
    MonoObject* collision = mono_object_new(mono_domain_get(), collisionClass);
    if (collision == nullptr)
        return nullptr;
    const bool sideA = record.swap == 1;
    Rigidbody2D* otherBody = sideA ? record.rigidbodyB : record.rigidbodyA;
    Collider2D* contactCollider = sideA ? record.colliderB : record.colliderA;
    Collider2D* contactOther = sideA ? record.colliderA : record.colliderB;
    // The script sees the normal pointing from the other collider to itself, and its own velocity
    // minus the other's. Say A rests on the left and B comes in at (-3, 0): the record holds
    // normal (1, 0) and velocity (-3, 0), A is given (-1, 0) and (3, 0), and B gets the stored
    // values.
    const b2Vec2 n = sideA ? -record.worldManifold.normal : record.worldManifold.normal;
    const Vector2f relative = sideA ? Vector2f(-record.relativeVelocity.x, -record.relativeVelocity.y) : record.relativeVelocity;
    // Mono takes the address of a value type but the object pointer itself for a reference, hence
    // &velocity beside the plain pointers below. A field the class lacks is skipped.
    auto setField = [&](const char* name, void* value) {
        if (MonoClassField* field = mono_class_get_field_from_name(collisionClass, name))
            mono_field_set_value(collision, field, value);
    };
    Vector2f velocity = relative;
    setField("m_RelativeVelocity", &velocity);
    setField("m_Rigidbody", otherBody != nullptr ? GetOrCreateManagedObject(otherBody) : nullptr);
    setField("m_Collider", contactCollider != nullptr ? GetOrCreateManagedObject(contactCollider) : nullptr);
    // Keeps the count within the manifold's fixed points array, which the loop below indexes.
    const size_t pointCount = size_t(std::clamp(record.pointCount, 0, int(b2_maxManifoldPoints)));
    MonoArray* points = CreateScriptingArray(pointClass, pointCount);
    if (points != nullptr)
    {
        const int32_t elementSize = mono_class_array_element_size(pointClass);
        MonoObject* self = contactCollider != nullptr ? GetOrCreateManagedObject(contactCollider) : nullptr;
        MonoObject* other = contactOther != nullptr ? GetOrCreateManagedObject(contactOther) : nullptr;
        for (size_t i = 0; i < pointCount; ++i)
        {
            char* element = static_cast<char*>(GetScriptingArrayElementPtr(points, i, size_t(elementSize)));
            const Vector2f point(record.worldManifold.points[i].x, record.worldManifold.points[i].y);
            const Vector2f normal(n.x, n.y);
            std::memcpy(element, &point, sizeof(Vector2f));
            std::memcpy(element + sizeof(Vector2f), &normal, sizeof(Vector2f));
            // The element is written by layout: point, normal, then two references, at byte
            // offsets 0, 8, 16 and 24 on a 64-bit build. The managed ContactPoint2D must keep its
            // fields in this order.
            MonoObject** references = reinterpret_cast<MonoObject**>(element + 2 * sizeof(Vector2f));
            // References stored into the managed heap need the write barrier so the garbage
            // collector sees them; the plain floats above can be copied.
            mono_gc_wbarrier_generic_store(&references[0], self);
            mono_gc_wbarrier_generic_store(&references[1], other);
        }
    }
    setField("m_Contacts", points);
    return collision;
}
