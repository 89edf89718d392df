/*
 * Steps the main physics scene and carries the results to transforms and message handlers. While
 * the kit steps, the report objects only queue records that name components by instance ID;
 * ProcessReports drains the queues once the step is finished, when handlers may change or destroy
 * objects. The player loop reaches the manager through four small hook functions: one puts
 * simulated poses back before a fixed step, one steps, one poses bodies between steps, and one
 * runs a step of zero length. The queues and the saved message support are shared by these paths,
 * so silencing and restoring transform messages must come in pairs.
 */
#include "Runtime/Physics/PhysicsSimulation.h"
#include "Runtime/Physics/Cloth.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace PhysicsSimulationDetail
{
    // Filled by the report objects during a step and emptied by ProcessReports, which swaps each
    // queue into a local vector.
    std::vector<PhysicsTriggerRecord> g_Triggers;
    std::vector<PhysicsCollisionRecord> g_Contacts;
    // Joints a step broke: the impulse and the joint component's instance ID.
    std::vector<std::pair<float, int>> g_Breaks;
    // Support bits of "OnTransformChanged" as the message tables built them,
    // restored when the step switches them on again.
    std::vector<std::pair<int, bool>> g_SavedSupport;

    // The pointer is read as a Component with no adjustment, so whatever is passed in must have
    // its Component base at the same address. Null gives 0, which Resolve turns back into null.
    int InstanceIDOf(void* component)
    {
        return component != nullptr ? static_cast<Object*>(static_cast<Component*>(component))->GetInstanceID() : 0;
    }

    int ColliderIDOf(NxShape* shape)
    {
        return shape != nullptr ? InstanceIDOf(static_cast<Collider*>(shape->userData)) : 0;
    }

    // Turns a recorded ID back into an object at the moment of use. The class check comes before
    // the cast, so an ID whose object is gone or is of another class gives null instead of a
    // wrongly typed pointer.
    template<class T>
    T* Resolve(int instanceID, int classID)
    {
        if (instanceID == 0)
            return nullptr;
        Object* object = InstanceIDToObjectNoLock(instanceID);
        return object != nullptr && object->IsDerivedFrom(classID) ? static_cast<T*>(object) : nullptr;
    }

    class TriggerMessage : public NxUserTriggerReport
    {
    public:
        void onTrigger(NxShape& trigger, NxShape& other, uint32_t status) override
        {
            // Only IDs are kept, because both shapes may be gone by the time the record is
            // processed.
            g_Triggers.push_back(PhysicsTriggerRecord{status, ColliderIDOf(&trigger), ColliderIDOf(&other)});
        }
    };

    class ContactMessage : public NxUserContactReport
    {
    public:
        void onContactNotify(NxContactPair& pair, uint32_t events) override
        {
            PhysicsCollisionRecord record;
            record.events = events;
            for (int side = 0; side < 2; ++side)
            {
                NxActor* actor = pair.actors[side];
                record.bodies[side] = actor != nullptr ? InstanceIDOf(actor->userData) : 0;
                // The pair names actors, not shapes, so the collider of a side is taken from the
                // actor's first shape. For an actor with several shapes, the ones that really
                // touched are found in the contact points.
                record.colliders[side] =
                    actor != nullptr && actor->getNbShapes() > 0 ? ColliderIDOf(actor->getShapes()[0]) : 0;
            }
            record.normalForce = FromNx(pair.sumNormalForce);
            record.frictionForce = FromNx(pair.sumFrictionForce);
            // Side 0 minus side 1: with side 0 moving at 5 along x and side 1 at 2, the record
            // holds 3. CreateManagedCollisionFromRecord picks the sign for the receiver.
            record.relativeVelocity = FromNx(pair.linearVelocity[0]) - FromNx(pair.linearVelocity[1]);
            record.points.reserve(pair.points.size());
            for (const NxContactPoint& point : pair.points)
                record.points.push_back(PhysicsContactPointRecord{ColliderIDOf(point.shapes[0]),
                    ColliderIDOf(point.shapes[1]), FromNx(point.point), FromNx(point.normal)});
            g_Contacts.push_back(std::move(record));
        }
    };

    class BrokenJointMessage : public NxUserNotify
    {
    public:
        bool onJointBreak(float breakingImpulse, NxJoint& brokenJoint) override
        {
            // The kit releases the joint; the component only forgets it.
            Joint* joint = static_cast<Joint*>(brokenJoint.userData);
            if (joint != nullptr)
            {
                // The component has to drop its pointer now, since the kit releases the joint
                // after this call. Destroying the component waits for ProcessReports, because the
                // kit is still inside its step here.
                joint->ForgetBrokenJoint();
                g_Breaks.emplace_back(breakingImpulse, joint->GetInstanceID());
            }
            return true;
        }
    };

    // These have static lifetime and hold no state of their own, so the pointers given to a scene
    // stay valid until ReleaseSimulationReports takes them back.
    TriggerMessage g_TriggerReport;
    BrokenJointMessage g_BreakReport;
    ContactMessage g_ContactReport;

    void Send(GameObject& target, const MessageIdentifier& message, MessageData& data)
    {
        if (target.IsActive())
            target.SendMessageAny(message, data);
    }

    void SendTrigger(Component* receiver, const MessageIdentifier& message, Collider* argument)
    {
        // The argument is checked as well as the receiver: either may come from a lookup that
        // found nothing because an earlier handler destroyed the object.
        if (receiver == nullptr || !receiver->IsAttached() || argument == nullptr)
            return;
        MessageData data;
        data.SetObject(argument, ClassID::Collider);
        Send(receiver->GetGameObject(), message, data);
    }

    // Side s of a contact record: its body, else its collider.
    Component* SideOf(const PhysicsCollisionRecord& record, int side)
    {
        // A side that had a body does not fall back to its collider once the body is gone. With
        // body 120 and collider 121 recorded, destroying 120 gives null; with body 0 the collider
        // 121 is returned.
        if (Rigidbody* body = Resolve<Rigidbody>(record.bodies[side], ClassID::Rigidbody))
            return body;
        if (record.bodies[side] != 0)
            return nullptr;
        return Resolve<Collider>(record.colliders[side], ClassID::Collider);
    }

    // The hooks are plain function pointers, so these wrappers look the manager up on each call
    // and do nothing when there is none.
    void Simulate() { if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->Simulate(); }
    void SimulateZeroTime() { if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->SimulateZeroTime(); }
    void ResetInterpolated() { if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->ResetInterpolatedTransforms(); }
    void Interpolate() { if (PhysicsManager* manager = GetPhysicsManagerPtr()) manager->InterpolateBodies(); }

    // The main scene's bodies, by userData.
    template<class F>
    void ForEachBody(F&& visit)
    {
        NxScene* scene = GetPhysicsScene();
        if (scene == nullptr)
            return;
        // The array pointer is taken once before the loop, so a visitor must not add or remove
        // actors. Callers that go on to send messages collect the bodies first and work from their
        // own list.
        NxActor** actors = scene->getActors();
        for (uint32_t i = 0; i < scene->getNbActors(); ++i)
            if (actors[i]->isDynamic() && actors[i]->userData != nullptr)
                visit(*static_cast<Rigidbody*>(actors[i]->userData), *actors[i]);
    }
}

using namespace PhysicsSimulationDetail;

void InstallSimulationReports(NxScene& scene)
{
    scene.setUserTriggerReport(&g_TriggerReport);
    scene.setUserContactReport(&g_ContactReport);
    scene.setUserNotify(&g_BreakReport);
}

// Detaches the reports before clearing the queues, so no new record can arrive from this scene and
// none of its old ones is delivered later.
void ReleaseSimulationReports(NxScene& scene)
{
    scene.setUserTriggerReport(nullptr);
    scene.setUserContactReport(nullptr);
    scene.setUserNotify(nullptr);
    g_Triggers.clear();
    g_Contacts.clear();
    g_Breaks.clear();
}

void InstallPhysicsPlayerLoopHooks()
{
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.physicsZeroTimeStep = &PhysicsSimulationDetail::SimulateZeroTime;
    callbacks.physicsBeforeFixedUpdate = &PhysicsSimulationDetail::ResetInterpolated;
    callbacks.physicsFixedUpdate = &PhysicsSimulationDetail::Simulate;
    callbacks.physicsInterpolation = &PhysicsSimulationDetail::Interpolate;
    // The cloth step is hooked in directly, without a wrapper that looks up the manager.
    callbacks.physicsSkinnedClothUpdate = &StepClothScenes;
}

void RemovePhysicsPlayerLoopHooks()
{
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.physicsZeroTimeStep = nullptr;
    callbacks.physicsBeforeFixedUpdate = nullptr;
    callbacks.physicsFixedUpdate = nullptr;
    callbacks.physicsInterpolation = nullptr;
    callbacks.physicsSkinnedClothUpdate = nullptr;
    g_Triggers.clear();
    g_Contacts.clear();
    g_SavedSupport.clear();
}

// Switches the transform-change message off for the collider classes while simulated poses are
// written to transforms. Otherwise a pose just read from the kit would go back into it through the
// colliders' own handlers. Calls must not nest: a second disable would save bits that are already
// false, and enabling would then restore false. When enabling, bodiesToo has no effect, as the
// saved list decides what is restored.
void PhysicsManager::SetTransformMessagesEnabled(bool enabled, bool bodiesToo)
{
    m_TransformMessageEnabled = enabled;
    MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    if (handler == nullptr || kOnTransformChanged.messageID < 0)
        return;
    const int message = kOnTransformChanged.messageID;
    if (!enabled)
    {
        g_SavedSupport.clear();
        auto silence = [&](int classID) {
            // The old bit is read before it is cleared. A class that had no support is saved as
            // false and so stays without it after the restore.
            g_SavedSupport.emplace_back(classID, handler->HasSupport(classID, message));
            handler->SetSupport(classID, message, false);
        };
        for (int classID : m_ColliderClasses)
            silence(classID);
        if (bodiesToo)
            silence(ClassID::Rigidbody);
        return;
    }
    for (const auto& saved : g_SavedSupport)
        handler->SetSupport(saved.first, message, saved.second);
    g_SavedSupport.clear();
}

// One fixed step: remember the starting poses, run the kit, write the new poses to the transforms,
// then send the queued messages. Without an SDK, a scene or a time manager nothing happens.
void PhysicsManager::Simulate()
{
    NxScene* scene = GetPhysicsScene();
    TimeManager* time = GetTimeManagerPtr();
    if (GetPhysicsSDK() == nullptr || scene == nullptr || time == nullptr)
        return;
    EnsurePhysicsSettingsApplied();
    ForEachBody([](Rigidbody& body, NxActor& actor) {
        if (body.GetInterpolation() == 0)
            return;
        Rigidbody::InterpolationState& state = body.GetInterpolationState();
        // A cleared skip lets InterpolateBodies pose this body again after the step.
        state.skip = 0;
        if (body.GetInterpolation() == 1)
        {
            // Mode 1 blends from the pose before the step, so it must be stored before simulate
            // overwrites it. It is read from the actor because the transform may still show a
            // blended pose. Mode 2 works from the current pose and velocity and needs nothing
            // stored.
            state.previousPosition = FromNx(actor.getGlobalPosition());
            state.previousRotation = FromNx(actor.getGlobalOrientationQuat());
        }
    });
    if (NxScene* parking = GetParkingScene())
        parking->flushCaches();
    scene->simulate(time->GetFixedDeltaTime());
    scene->flushStream();
    // Passing true blocks until the step is finished, so the poses read below are final and no
    // step is running when transforms are written.
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);

    // Poses back to the transforms, parents before children.
    std::vector<std::pair<int, Rigidbody*>> order;
    // Moving a parent carries its children along, so a child written first would be displaced by
    // its parent's later write. Depths 2, 0, 1 are handled as 0, 1, 2; bodies of equal depth keep
    // the scene's order.
    ForEachBody([&](Rigidbody& body, NxActor&) { order.emplace_back(body.GetDepth(), &body); });
    std::stable_sort(order.begin(), order.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    // Bodies are carried over as IDs because the velocity message sent in the loop can destroy
    // bodies that are still to come.
    std::vector<int> ids;
    ids.reserve(order.size());
    for (const auto& entry : order)
        ids.push_back(entry.second->GetInstanceID());
    SetTransformMessagesEnabled(false);
    for (int id : ids)
    {
        // A handler of an earlier body's velocity message may have destroyed this one.
        Rigidbody* body = Resolve<Rigidbody>(id, ClassID::Rigidbody);
        NxActor* actor = body != nullptr ? body->GetActor() : nullptr;
        // A sleeping body has not moved, and a body whose transform is held keeps the pose it has;
        // neither is written.
        if (actor == nullptr || !body->IsAttached() || actor->isSleeping() || body->GetTransformHeld())
            continue;
        GameObject& gameObject = body->GetGameObject();
        gameObject.GetTransformComponent()->SetPositionAndRotation(
            FromNx(actor->getGlobalPosition()), FromNx(actor->getGlobalOrientationQuat()));
        if ((gameObject.GetSupportedMessages() & 0x20) != 0)
        {
            // The message carries a pointer to this local, so a handler must copy the vector if it
            // wants it after the call.
            Vector3f velocity = FromNx(actor->getLinearVelocity());
            MessageData data;
            data.SetPointer(&velocity, kMessageParameterVector3);
            gameObject.SendMessageAny(kOnDidVelocityChange, data);
        }
    }
    // Restored before the reports go out, so that a transform moved by a trigger or collision
    // handler reaches its colliders again.
    SetTransformMessagesEnabled(true);
    ProcessReports();
}

// Runs the kit with a time step of 0, so bodies do not advance and no pose is written back, but
// any triggers and contacts the kit reports are still delivered.
void PhysicsManager::SimulateZeroTime()
{
    NxScene* scene = GetPhysicsScene();
    if (GetPhysicsSDK() == nullptr || scene == nullptr)
        return;
    EnsurePhysicsSettingsApplied();
    scene->simulate(0.0f);
    scene->flushCaches();
    scene->flushStream();
    scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    ProcessReports();
}

void PhysicsManager::ResetInterpolatedTransforms()
{
    // Replaces the in-between pose left by InterpolateBodies with the simulated one, so code
    // running in the fixed step sees where the body really is. Bodies without interpolation were
    // not posed in between and are left alone.
    ForEachBody([](Rigidbody& body, NxActor& actor) {
        if (body.GetInterpolation() == 0 || actor.isSleeping() || !body.IsAttached())
            return;
        body.GetGameObject().GetTransformComponent()->SetPositionAndRotation(
            FromNx(actor.getGlobalPosition()), FromNx(actor.getGlobalOrientationQuat()));
    });
}

void PhysicsManager::InterpolateBodies()
{
    TimeManager* time = GetTimeManagerPtr();
    if (GetPhysicsScene() == nullptr || time == nullptr)
        return;
    // The time since the last fixed step. With a current time of 1.05, a fixed time of 1.04 and a
    // step of 0.02, elapsed is 0.01 and alpha 0.5. A step length of 0 gives alpha 0 instead of a
    // division by zero.
    const float elapsed = static_cast<float>(time->GetCurTime()) - static_cast<float>(time->GetFixedTime());
    const float fixedDelta = time->GetFixedDeltaTime();
    float alpha = fixedDelta > 0 ? elapsed / fixedDelta : 0.0f;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    std::vector<Rigidbody*> bodies;
    ForEachBody([&](Rigidbody& body, NxActor& actor) {
        // Simulate resets skip to 0, so a nonzero value keeps a body out of interpolation until
        // the next fixed step.
        if (body.GetInterpolation() != 0 && body.GetInterpolationState().skip == 0 && !actor.isSleeping() &&
            body.IsAttached())
            bodies.push_back(&body);
    });
    if (bodies.empty())
        return;
    // Bodies are silenced along with colliders here, since the poses written below are only for
    // display and must not be taken for a real move of the body.
    SetTransformMessagesEnabled(false, true);
    for (Rigidbody* body : bodies)
    {
        NxActor& actor = *body->GetActor();
        const Vector3f position = FromNx(actor.getGlobalPosition());
        const Quaternionf rotation = FromNx(actor.getGlobalOrientationQuat());
        Vector3f outPosition;
        Quaternionf outRotation;
        if (body->GetInterpolation() == 2)
        {
            // Mode 2 extrapolates from the latest pose: a speed of 3 along x and 0.01 elapsed move
            // it by 0.03. It uses elapsed, which is not clamped the way alpha is.
            outPosition = position + FromNx(actor.getLinearVelocity()) * elapsed;
            const Vector3f omega = FromNx(actor.getAngularVelocity());
            const float speed = Magnitude(omega);
            Quaternionf q = Quaternionf::identity();
            if (speed > 0.00001f)
            {
                // Builds the rotation covered in the elapsed time. Dividing the sine by speed also
                // normalises omega as the axis: omega (0, 2, 0) over 0.01 gives a half angle of
                // 0.01, s of about 0.005 and a y part of about 0.01. The speed test above avoids
                // dividing by nearly zero.
                const float half = elapsed * speed * 0.5f;
                const float s = std::sin(half) / speed;
                q = Quaternionf(omega.x * s, omega.y * s, omega.z * s, std::cos(half));
                const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
                q = length < 0.00001f ? Quaternionf::identity()
                                      : Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
            }
            // Angular velocity is in world axes, so the extra turn is multiplied on the left of
            // the current rotation.
            outRotation = q * rotation;
        }
        else
        {
            const Rigidbody::InterpolationState& state = body->GetInterpolationState();
            // Blends from the pose before the last step to the one after it: from 1 to 3 with
            // alpha 0.5 gives 2. The shown pose therefore trails the simulation by up to one step.
            outPosition = state.previousPosition * (1.0f - alpha) + position * alpha;
            outRotation = QuaternionSlerp(state.previousRotation, rotation, alpha);
        }
        body->GetGameObject().GetTransformComponent()->SetPositionAndRotation(outPosition, outRotation);
    }
    SetTransformMessagesEnabled(true, true);
}

void PhysicsManager::ProcessReports()
{
    // The caller's setting is kept and put back at the end, so a caller that had already
    // disallowed immediate destruction still has it disallowed afterwards.
    const bool disallowed = GetDisallowImmediateDestroy();
    SetDisallowImmediateDestroy(true);

    std::vector<PhysicsTriggerRecord> triggers;
    // Swapping leaves the shared queue empty, so a report that arrives while handlers run waits
    // for the next call and cannot invalidate this loop.
    triggers.swap(g_Triggers);
    for (const PhysicsTriggerRecord& record : triggers)
    {
        // A status that is neither leave nor enter counts as stay.
        const MessageIdentifier& message = record.status == NX_TRIGGER_ON_LEAVE ? kOnTriggerExit
                                           : record.status == NX_TRIGGER_ON_ENTER ? kOnTriggerEnter
                                                                                  : kOnTriggerStay;
        // Each step looks the colliders up again: an earlier handler may
        // have destroyed one.
        auto a = [&] { return Resolve<Collider>(record.trigger, ClassID::Collider); };
        auto b = [&] { return Resolve<Collider>(record.other, ClassID::Collider); };
        auto bodyOr = [](Collider* collider) -> Component* {
            if (collider == nullptr)
                return nullptr;
            Rigidbody* body = collider->GetAttachedRigidbody();
            return body != nullptr ? static_cast<Component*>(body) : collider;
        };
        auto sameObject = [](Component* x, Component* y) {
            return x != nullptr && y != nullptr && x->IsAttached() && y->IsAttached() &&
                   &x->GetGameObject() == &y->GetGameObject();
        };
        // First the trigger's object hears of the other collider, then the other side hears of the
        // trigger through its body, or directly if it has none. The two sends below add objects
        // these miss. For a trigger on a child of a body that meets a static collider, the child,
        // the static collider and then the body are told.
        SendTrigger(a(), message, b());
        SendTrigger(bodyOr(b()), message, a());
        // When the other collider is a trigger on a different object from its body, the send above
        // reached only the body, so the collider's own object is told here.
        if (Collider* other = b(); other != nullptr && other->GetIsTrigger() && !sameObject(bodyOr(other), other))
            SendTrigger(other, message, a());
        // The trigger's body hears of the contact only if it sits on another object. Without a
        // body, bodyOr returns the trigger itself, and an attached trigger is not told twice.
        if (Collider* trigger = a(); trigger != nullptr && !sameObject(bodyOr(trigger), trigger))
            SendTrigger(bodyOr(trigger), message, b());
    }

    std::vector<PhysicsCollisionRecord> contacts;
    contacts.swap(g_Contacts);
    // The table fixes the order of messages when a record has several bits set. Events of 10,
    // start plus persists, send enter to both sides and then stay to both sides.
    const std::pair<uint32_t, const MessageIdentifier*> kEvents[] = {
        {NX_NOTIFY_ON_START_TOUCH, &kOnCollisionEnter},
        {NX_NOTIFY_ON_END_TOUCH, &kOnCollisionExit},
        {NX_NOTIFY_ON_TOUCH, &kOnCollisionStay},
    };
    for (PhysicsCollisionRecord& record : contacts)
    {
        for (const auto& event : kEvents)
        {
            if ((record.events & event.first) == 0)
                continue;
            for (uint8_t side = 0; side < 2; ++side)
            {
                // Looked up for each message, since the handler on the first side may have
                // destroyed the second.
                Component* receiver = SideOf(record, side);
                if (receiver == nullptr || !receiver->IsAttached())
                    continue;
                // Both sides receive a pointer to the same record, so the side must be set before
                // each send. The record lives in the local vector and is gone once this function
                // returns.
                record.receiverSide = side;
                MessageData data;
                data.SetPointer(&record, kMessageParameterCollision);
                Send(receiver->GetGameObject(), *event.second, data);
            }
        }
    }

    // A broken joint's object hears of it, then the joint goes.
    std::vector<std::pair<float, int>> breaks;
    breaks.swap(g_Breaks);
    for (const auto& entry : breaks)
    {
        Joint* joint = Resolve<Joint>(entry.second, ClassID::Joint);
        if (joint == nullptr || !joint->IsAttached())
            continue;
        MessageData data;
        data.SetFloat(entry.first);
        Send(joint->GetGameObject(), kOnJointBreak, data);
        // The handler may have destroyed it already.
        joint = Resolve<Joint>(entry.second, ClassID::Joint);
        if (joint != nullptr)
        {
            // Immediate destruction is allowed for this one call, so that the joint can go now,
            // and is disallowed again before the next handler runs.
            SetDisallowImmediateDestroy(false);
            DestroyObjectChecked(joint);
            SetDisallowImmediateDestroy(true);
        }
    }

    SetDisallowImmediateDestroy(disallowed);
}


// Builds the managed object from the receiver's point of view, so receiverSide must already be
// set. The result is null if either class cannot be found or the object cannot be allocated.
_MonoObject* CreateManagedCollisionFromRecord(const PhysicsCollisionRecord& record)
{
    MonoClass* collisionClass = GetCommonScriptingClass(45);
    MonoClass* pointClass = GetCommonScriptingClass(46);
    // The common class table is tried first, and the lookup by name serves only when its entry is
    // empty.
    if (collisionClass == nullptr)
        collisionClass = GetEngineScriptingClass("Collision", true);
    if (pointClass == nullptr)
        pointClass = GetEngineScriptingClass("ContactPoint", true);
    if (collisionClass == nullptr || pointClass == nullptr)
        return nullptr;
    MonoObject* collision = mono_object_new(mono_domain_get(), collisionClass);
    if (collision == nullptr)
        return nullptr;
    const bool fromSide1 = record.receiverSide == 1;
    // The other side, seen from the receiver.
    const int other = fromSide1 ? 0 : 1;
    // Gives the other side's velocity minus the receiver's. With speeds 5 and 2 the record holds
    // 3: side 0 gets -3, which is 2 - 5, and side 1 gets 3.
    const Vector3f relative = fromSide1 ? record.relativeVelocity : -record.relativeVelocity;
    auto managed = [](int instanceID, int classID) -> MonoObject* {
        Object* object = Resolve<Object>(instanceID, classID);
        return object != nullptr ? GetOrCreateManagedObject(object) : nullptr;
    };
    // Mono expects a pointer to the data for a value-type field but the object pointer itself for
    // a reference field, which is why velocity is passed by address and the others are not. A
    // field the class lacks is skipped.
    auto setField = [&](const char* name, void* value) {
        if (MonoClassField* field = mono_class_get_field_from_name(collisionClass, name))
            mono_field_set_value(collision, field, value);
    };
    Vector3f velocity = relative;
    setField("m_RelativeVelocity", &velocity);
    setField("m_Rigidbody", managed(record.bodies[other], ClassID::Rigidbody));
    setField("m_Collider", managed(record.colliders[other], ClassID::Collider));

    MonoArray* points = CreateScriptingArray(pointClass, record.points.size());
    if (points != nullptr)
    {
        // Elements are written as raw memory, so the managed struct must be laid out as point,
        // normal and two references. With three-float vectors these start at bytes 0, 12 and 24.
        const int32_t elementSize = mono_class_array_element_size(pointClass);
        for (size_t i = 0; i < record.points.size(); ++i)
        {
            const PhysicsContactPointRecord& point = record.points[i];
            char* element = static_cast<char*>(GetScriptingArrayElementPtr(points, i, static_cast<size_t>(elementSize)));
            // The stored normal points towards the first collider. It is flipped for side 1, so it
            // points towards the receiver in both cases.
            const Vector3f normal = fromSide1 ? -point.normal : point.normal;
            std::memcpy(element, &point.point, sizeof(Vector3f));
            std::memcpy(element + sizeof(Vector3f), &normal, sizeof(Vector3f));
            MonoObject** references = reinterpret_cast<MonoObject**>(element + 2 * sizeof(Vector3f));
            // References stored in the managed heap need the write barrier so that the garbage
            // collector learns of them; the vectors hold none and can be copied. The receiver's
            // own collider goes first, the other one second.
            mono_gc_wbarrier_generic_store(&references[0],
                managed(fromSide1 ? point.otherCollider : point.thisCollider, ClassID::Collider));
            mono_gc_wbarrier_generic_store(&references[1],
                managed(fromSide1 ? point.thisCollider : point.otherCollider, ClassID::Collider));
        }
    }
    setField("m_Contacts", points);
    return collision;
}
