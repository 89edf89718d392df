/*
 * Runs the 2D physics world and carries poses between its bodies and the game objects' transforms.
 * Creating the world fills one shared module record and hooks two player loop callbacks. The fixed
 * one saves the old poses, steps the world, writes awake bodies back by transform depth and then
 * reports contacts. The other callback places interpolating bodies between or beyond fixed poses.
 * Intrusive lists hold the registered bodies without owning them, and a set of instance ID pairs
 * records which colliders ignore each other.
 */
#include "Runtime/Physics2D/Physics2DManager.h"


#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics2D/Box2DAdapter.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/CollisionListener2D.h"
#include "Runtime/Physics2D/Joint2D.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace Physics2DManagerDetail
{
    // The manager, world and ground are set together on creation and nulled together on
    // destruction. The ground belongs to the world, so it must never be used after the world is
    // deleted.
    struct Module2D
    {
        Physics2DManager* manager = nullptr;
        b2World* world = nullptr;
        b2Body* ground = nullptr;
    };
    Module2D g_Module;

    void CallFixedUpdate()
    {
        // The callbacks stay installed after DestroyPhysics2DWorld, so a null manager must be
        // tolerated here.
        if (g_Module.manager != nullptr)
            g_Module.manager->FixedUpdate();
    }

    void CallInterpolate()
    {
        if (g_Module.manager != nullptr)
            g_Module.manager->Interpolate();
    }

    // The turn about z in radians, between -2π and 2π. Tilt about x and y doesn't stop it working:
    // only the z and w parts are read.
    float TurnAboutZ(const Quaternionf& q) { return 2.0f * std::atan2(q.z, q.w); }

    // A joint the library drops with one of its bodies is forgotten by its
    // component, which would otherwise keep a freed pointer.
    struct JointFarewell : b2DestructionListener
    {
        void SayGoodbye(b2Joint* joint) override
        {
            // The user data is the owning Joint2D. The comparison keeps a component that already
            // holds a different joint from losing it when an old one is dropped.
            if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer))
                if (owner->GetJoint() == joint)
                    owner->ForgetLibraryJoint();
        }
        void SayGoodbye(b2Fixture*) override {}
    };
    JointFarewell g_JointFarewell;
}

using namespace Physics2DManagerDetail;

// A null `next` means the link is in no list, so unlinking twice does nothing. A head links to
// itself when its list is empty.
void Physics2DLink::Unlink()
{
    if (next == nullptr)
        return;
    previous->next = next;
    next->previous = previous;
    previous = next = nullptr;
}

// Leaves any current list first, so inserting also serves to move a link. Given a list head, this
// appends at the tail: into an empty list, both neighbours become the head and both of the head's
// pointers become this link.
void Physics2DLink::InsertBefore(Physics2DLink& position)
{
    Unlink();
    previous = position.previous;
    next = &position;
    position.previous->next = this;
    position.previous = this;
}

Physics2DManager* GetPhysics2DManagerPtr() { return g_Module.manager; }
Physics2DManager& GetPhysics2DManager() { return *g_Module.manager; }
b2World* GetPhysics2DWorld() { return g_Module.world; }
b2Body* GetPhysics2DGroundBody() { return g_Module.ground; }

// A second call while the manager exists does nothing. The listeners are handed over as raw
// pointers, so they must outlive the world.
void CreatePhysics2DWorld()
{
    if (g_Module.manager != nullptr)
        return;
    g_Module.manager = new Physics2DManager();
    SetIPhysics2D(g_Module.manager);
    g_Module.world = new b2World(b2Vec2(0.0f, -9.81f));
    g_Module.world->SetContactListener(&GetCollisionListener2D());
    g_Module.world->SetContactFilter(&GetContactFilter2D());
    g_Module.world->SetDestructionListener(&g_JointFarewell);
    // A default body definition is a static body at the origin, which makes a joint's anchor on
    // the ground a world position.
    b2BodyDef ground;
    g_Module.ground = Box2DAdapter::CreateBody(*g_Module.world, ground, nullptr);
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.physics2DAfterFixedUpdate = &CallInterpolate;
    callbacks.physics2DFixedUpdate = &CallFixedUpdate;
}

void DestroyPhysics2DWorld()
{
    // The listener drops its records first, while the bodies and fixtures they may refer to still
    // exist.
    GetCollisionListener2D().Clear();
    if (g_Module.world != nullptr)
    {
        delete g_Module.world;
        g_Module.world = nullptr;
        g_Module.ground = nullptr;
    }
    if (g_Module.manager != nullptr)
    {
        delete g_Module.manager;
        g_Module.manager = nullptr;
    }
    SetIPhysics2D(nullptr);
}

Physics2DManager::Physics2DManager() : m_TransformMessagesEnabled(true), m_InterpolationListDirty(true)
{
    for (Physics2DLink& list : m_DepthLists)
        list.MakeHead();
    m_InterpolationList.MakeHead();
    FindAllDerivedClasses(ClassID::Collider2D, m_ColliderClasses, true);
}

// Unlinking each entry nulls its pointers, so a body that outlives the manager isn't left pointing
// into freed heads.
Physics2DManager::~Physics2DManager()
{
    auto clear = [](Physics2DLink& head) {
        while (head.next != &head)
            head.next->Unlink();
    };
    for (Physics2DLink& list : m_DepthLists)
        clear(list);
    clear(m_InterpolationList);
}

// Depths past the last list share it, so parent-before-child order is certain only for depths
// below kDepthListCount - 1. Adding a body again moves it to the list of its present depth.
bool Physics2DManager::AddRigidbody(Rigidbody2D& body)
{
    const int depth = body.GetGameObject().GetTransformComponent()->GetDepth();
    body.GetDepthLink().owner = &body;
    body.GetDepthLink().InsertBefore(m_DepthLists[std::min(depth, kDepthListCount - 1)]);
    m_InterpolationListDirty = true;
    return true;
}

// Must run before the body is freed, since both lists reach it through a raw owner pointer.
void Physics2DManager::RemoveRigidbody(Rigidbody2D& body)
{
    body.GetDepthLink().Unlink();
    body.GetSyncRecord().link.Unlink();
    m_InterpolationListDirty = true;
}

void Physics2DManager::SetTransformMessagesEnabled(bool enabled)
{
    MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    const int message = kOnTransformChanged.messageID;
    if (handler != nullptr && message >= 0)
    {
        // Only a real change of state saves anything. A second disable would otherwise record the
        // muted values and lose the real ones. Calls don't nest: the first enable restores
        // everything.
        if (!enabled && m_TransformMessagesEnabled)
        {
            m_SavedSupport.clear();
            for (int classID : m_ColliderClasses)
            {
                m_SavedSupport.emplace_back(classID, handler->HasSupport(classID, message));
                handler->SetSupport(classID, message, false);
            }
        }
        else if (enabled && !m_TransformMessagesEnabled)
        {
            for (const auto& saved : m_SavedSupport)
                handler->SetSupport(saved.first, message, saved.second);
            m_SavedSupport.clear();
        }
    }
    m_TransformMessagesEnabled = enabled;
}

void Physics2DManager::FixedUpdate()
{
    b2World* world = g_Module.world;
    TimeManager* time = GetTimeManagerPtr();
    Physics2DSettings* settings = GetPhysics2DSettingsPtr();
    if (world == nullptr || time == nullptr || settings == nullptr)
        return;
    // Poses are saved before the step, as afterwards the start of the interpolation would be gone.
    // Clearing the flag for other bodies keeps a stale pose from being used if interpolation is
    // turned on later.
    for (Physics2DLink* link = m_InterpolationList.next; link != &m_InterpolationList; link = link->next)
    {
        Rigidbody2D& body = *link->owner;
        if (!body.IsBodyActive())
            continue;
        if (body.GetInterpolation() != 0)
            body.SavePreviousPose();
        else
            body.GetSyncRecord().hasPreviousPose = false;
    }
    Box2DAdapter::Step(*world, time->GetFixedDeltaTime(), settings->GetVelocityIterations(),
        settings->GetPositionIterations());
    GetCollisionListener2D().UpdateSensorPairs(*world);

    // Colliders aren't told of transform changes that come from the simulation itself. The
    // interpolation list is emptied here and refilled in the depth walk below, so it ends up in
    // depth order too.
    SetTransformMessagesEnabled(false);
    if (m_InterpolationListDirty)
        while (m_InterpolationList.next != &m_InterpolationList)
            m_InterpolationList.next->Unlink();
    // Shallow transforms are written first. Moving a parent carries its children along, and each
    // awake child body then sets its own world pose over that.
    for (Physics2DLink& list : m_DepthLists)
    {
        for (Physics2DLink* link = list.next; link != &list;)
        {
            // The successor is taken before the body is worked on, so the walk survives this link
            // being unlinked.
            Physics2DLink* following = link->next;
            Rigidbody2D& body = *link->owner;
            if (body.IsBodyActive())
            {
                // Read before the move is finished, because WriteBack needs to know that one was
                // pending at the step.
                const bool moved = body.GetSyncRecord().movePositionPending;
                body.FinishMovePosition();
                body.FinishMoveRotation();
                if (m_InterpolationListDirty && body.GetInterpolation() != 0)
                {
                    body.GetSyncRecord().link.owner = &body;
                    body.GetSyncRecord().link.InsertBefore(m_InterpolationList);
                }
                if (!body.IsSleeping() && body.GetBody() != nullptr)
                    WriteBack(body, moved);
            }
            link = following;
        }
    }
    m_InterpolationListDirty = false;
    SetTransformMessagesEnabled(true);

    // Contact callbacks run last, with the written transforms in place and immediate destruction
    // disallowed while the records are walked. The former setting is put back rather than false,
    // in case a caller had already disallowed it.
    const bool disallowed = GetDisallowImmediateDestroy();
    SetDisallowImmediateDestroy(true);
    GetCollisionListener2D().ReportContacts();
    SetDisallowImmediateDestroy(disallowed);
}

void Physics2DManager::WriteBack(Rigidbody2D& body, bool moved)
{
    b2Body* b = body.GetBody();
    Transform& transform = *body.GetGameObject().GetTransformComponent();
    b2Vec2 position = b->GetPosition();
    float angle = b->GetAngle();
    const float mass = b->GetMass();
    if (moved && mass > 0.0f)
    {
        // A kinematic move writes where the body would be without this
        // step's gravity; the body itself keeps its position.
        const Vector2f& gravity = GetPhysics2DSettings().GetGravity();
        const float h = GetTimeManager().GetFixedDeltaTime();
        const float s = b->GetGravityScale();
        position.x += gravity.x * s * h / mass;
        position.y += gravity.y * s * h / mass;
    }
    // Checked after the gravity term, so an overflow there is caught as well. The pose is read
    // again because the reset changes the body.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle))
    {
        body.ResetInvalidPose();
        position = b->GetPosition();
        angle = b->GetAngle();
    }
    const Vector3f P(position.x, position.y, transform.GetPosition().z);
    const Quaternionf q = transform.GetRotation();
    // Only the difference about the world z axis is applied, which keeps any tilt about x and y.
    // With the transform at 30 degrees and the body at 90, half is 30 degrees and D turns by 60.
    // Whole extra turns of the body cancel out in the quaternion.
    const float half = (angle - TurnAboutZ(q)) * 0.5f;
    const Quaternionf D(0.0f, 0.0f, std::sin(half), std::cos(half));
    const Quaternionf R = D * q;
    Rigidbody2D::SyncRecord& sync = body.GetSyncRecord();
    // Marks the transform change as physics' own while it is made. Current and last pose agree
    // after a step; Interpolate later moves only the last one.
    sync.writingTransform = true;
    transform.SetPositionAndRotation(P, R);
    sync.currentPosition = sync.lastPosition = P;
    sync.currentRotation = sync.lastRotation = R;
    sync.writingTransform = false;
}

void Physics2DManager::Interpolate()
{
    if (m_InterpolationList.next == &m_InterpolationList)
        return;
    TimeManager* time = GetTimeManagerPtr();
    if (time == nullptr)
        return;
    SetTransformMessagesEnabled(false);
    MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    const int message = kOnTransformChanged.messageID;
    bool bodySupport = false;
    if (handler != nullptr && message >= 0)
    {
        // Rigidbody2D's own support is muted too, since the poses set below are for display and
        // must not be taken as moves of the body. The earlier value is restored at the end.
        bodySupport = handler->HasSupport(ClassID::Rigidbody2D, message);
        handler->SetSupport(ClassID::Rigidbody2D, message, false);
    }
    const float fixedDelta = time->GetFixedDeltaTime();
    const float elapsed = float(time->GetCurTime()) - float(time->GetFixedTime());
    // The fraction of the fixed step that has passed: 0.01 s into a 0.02 s step gives 0.5. A step
    // of 0 gives 1, the newest pose. Extrapolation uses the unclamped elapsed time instead.
    float f = fixedDelta > 0.0f ? elapsed / fixedDelta : 1.0f;
    f = f < 0.0f ? 0.0f : std::min(f, 1.0f);
    for (Physics2DLink* link = m_InterpolationList.next; link != &m_InterpolationList; link = link->next)
    {
        Rigidbody2D& body = *link->owner;
        Rigidbody2D::SyncRecord& sync = body.GetSyncRecord();
        // A body without a saved previous pose waits for its next step, even when extrapolating. A
        // sleeping one keeps the transform it has.
        if (!body.IsBodyActive() || !sync.hasPreviousPose || body.GetInterpolation() == 0 || body.IsSleeping())
            continue;
        Vector3f P;
        Quaternionf R;
        if (body.GetInterpolation() == Rigidbody2D::kExtrapolate)
        {
            const Vector2f v = body.GetVelocity();
            P = sync.currentPosition + Vector3f(v.x * elapsed, v.y * elapsed, 0.0f);
            // Turned on by the angular velocity over the elapsed time.
            const float w = body.GetBody()->GetAngularVelocity();
            if (std::fabs(w) > 0.00001f)
            {
                const float half = w * elapsed * 0.5f;
                R = Normalize(Quaternionf(0.0f, 0.0f, std::sin(half), std::cos(half)) * sync.currentRotation);
            }
            else
                R = sync.currentRotation;
        }
        else if (body.GetInterpolation() == Rigidbody2D::kInterpolate)
        {
            // Blends from the pose before the last step to the one after it, so the display trails
            // the simulation by up to one step.
            P = sync.previousPosition * (1.0f - f) + sync.currentPosition * f;
            R = QuaternionSlerp(sync.previousRotation, sync.currentRotation, f);
        }
        else
            continue;
        sync.writingTransform = true;
        body.GetGameObject().GetTransformComponent()->SetPositionAndRotation(P, R);
        // currentPosition and currentRotation stay untouched: they hold the simulated pose, and
        // every frame until the next step starts from them.
        sync.lastPosition = P;
        sync.lastRotation = R;
        sync.writingTransform = false;
    }
    if (handler != nullptr && message >= 0)
        handler->SetSupport(ClassID::Rigidbody2D, message, bodySupport);
    SetTransformMessagesEnabled(true);
}

// The record must point to a Contact2DRecord, as the cast can't check it. The leading :: is needed
// because this member hides the free function of the same name.
_MonoObject* Physics2DManager::CreateManagedCollision2D(void* record)
{
    return record != nullptr ? ::CreateManagedCollision2D(*static_cast<const Contact2DRecord*>(record)) : nullptr;
}

// Unsigned arithmetic, so overflow wraps by definition. Swapping the arguments generally changes
// the result, which is why keys are ordered by MakeKey first.
uint32_t Physics2DManager::HashPair(int first, int second)
{
    const uint32_t a = uint32_t(first), b = uint32_t(second);
    const uint32_t m = a * 4097u + 0x7ED55D16u;
    const uint32_t n = ((m ^ b ^ (m >> 19)) ^ 0xC761C23Cu) * 33u;
    return (n + 0xE9F8CC1Du) ^ ((n + 0x165667B1u) << 9);
}

// The smaller instance ID goes first, so (42, 7) and (7, 42) both give {7, 42}. Null or identical
// colliders give no key and leave `key` unset.
bool Physics2DManager::MakeKey(const Collider2D* a, const Collider2D* b, PairKey& key)
{
    if (a == nullptr || b == nullptr || a == b)
        return false;
    const int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    key = ia < ib ? PairKey{ia, ib} : PairKey{ib, ia};
    return true;
}

void Physics2DManager::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore)
{
    PairKey key;
    if (!MakeKey(a, b, key))
        return;
    // Ending an ignore that was never set returns early and spares the refiltering. Setting one
    // always refilters, even if the pair was already there.
    if (ignore)
        m_IgnoredPairs.insert(key);
    else if (m_IgnoredPairs.erase(key) == 0)
        return;
    // Refiltering makes the change apply to contacts that already exist. It goes by ID order, so
    // the result doesn't depend on the order of the arguments.
    Collider2D* first = a->GetInstanceID() == key.first ? a : b;
    Collider2D* second = first == a ? b : a;
    first->RefilterFixtures();
    second->RefilterFixtures();
}

bool Physics2DManager::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const
{
    PairKey key;
    return MakeKey(a, b, key) && m_IgnoredPairs.count(key) != 0;
}

// Scans the whole set, as a collider may be on either side of a pair. Continuing from the iterator
// that erase returns avoids stepping from a removed element.
void Physics2DManager::RemoveIgnoredPairs(const Collider2D& collider)
{
    const int id = collider.GetInstanceID();
    for (auto it = m_IgnoredPairs.begin(); it != m_IgnoredPairs.end();)
        it = it->first == id || it->second == id ? m_IgnoredPairs.erase(it) : std::next(it);
}

void Physics2DManager::MarkColliderContacts(Collider2D& collider, int state)
{
    GetCollisionListener2D().MarkColliderContacts(collider, state);
}

void Physics2DManager::RemoveColliderContacts(Collider2D& collider)
{
    GetCollisionListener2D().RemoveCollider(collider);
}

void Physics2DManager::RemoveRigidbodyContacts(Rigidbody2D& body)
{
    GetCollisionListener2D().RemoveRigidbody(body);
}
