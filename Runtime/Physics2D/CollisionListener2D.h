// The 2D world's contact listener and contact filter. During a step the
// listener keeps one record per pair of touching colliders (a collider may
// have several fixtures: the record counts the touching contacts); after the
// step it turns the records into "OnCollisionEnter2D", "OnCollisionStay2D",
// "OnCollisionExit2D" and the trigger messages and delivers them. Colliders
// and bodies that are rebuilt or go away mark, suspend or drop their records
// so that no record outlives what it names. The library never pairs two
// bodies without a dynamic one, so sensors on kinematic and static bodies are
// paired by the listener's own overlap pass after each step.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Physics2D/Box2DAdapter.h"

#include <unordered_map>
#include <vector>

class Collider2D;
class Rigidbody2D;
struct _MonoObject;

// The record of a touching pair, and the argument of collision messages.
struct Contact2DRecord
{
    enum State : int32_t
    {
        kNone = 0,
        kEntered = 1,
        kExiting = 2,
        kStaying = 3,
        kSuspended = 4,
    };

    Rigidbody2D* rigidbodyA = nullptr;
    Rigidbody2D* rigidbodyB = nullptr;
    Collider2D* colliderA = nullptr;
    Collider2D* colliderB = nullptr;
    int32_t pointCount = 0;
    int32_t touchingCount = 0;
    b2WorldManifold worldManifold;
    Vector2f relativeVelocity = Vector2f(0.0f, 0.0f);
    int32_t state = kNone;
    uint8_t swap = 0;
    uint8_t trigger = 0;
    uint8_t reported = 0;
};

class ContactFilter2D : public b2ContactFilter
{
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
};

class CollisionListener2D : public b2ContactListener
{
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // The same, for a pair of fixtures the library did not pair.
    void BeginFixturePair(b2Fixture* fixtureA, b2Fixture* fixtureB);
    void EndFixturePair(b2Fixture* fixtureA, b2Fixture* fixtureB);

    void ReportContacts();
    void MarkColliderContacts(const Collider2D& collider, int state);
    void RemoveCollider(const Collider2D& collider);
    void RemoveRigidbody(const Rigidbody2D& body);

    // Pairs of sensors and non-dynamic bodies, tested after each step.
    void UpdateSensorPairs(b2World& world);
    void ForgetSensorFixture(const b2Fixture* fixture);
    // Every record and pair dropped, without messages (the world is going).
    void Clear();

    // Records of the current step, for tests.
    const Contact2DRecord* FindRecord(const Collider2D& a, const Collider2D& b) const;
    size_t GetRecordCount() const { return m_Pairs.size(); }

private:
    struct Key
    {
        const Collider2D* first;
        const Collider2D* second;
        bool operator==(const Key& other) const { return first == other.first && second == other.second; }
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    static Key MakeKey(const Collider2D* a, const Collider2D* b);
    void Deliver(Contact2DRecord& entry, bool changeStops);

    std::unordered_map<Key, Contact2DRecord, KeyHash> m_Pairs;
    std::vector<Contact2DRecord> m_Queue;
    // The pairs of the overlap pass that touch now.
    std::vector<std::pair<b2Fixture*, b2Fixture*>> m_SensorPairs;
};

CollisionListener2D& GetCollisionListener2D();
ContactFilter2D& GetContactFilter2D();
// The managed Collision2D of a record, as its receiving side sees it.
_MonoObject* CreateManagedCollision2D(const Contact2DRecord& record);
