// The kit's simulation step over Bullet and the reports it makes.
//
// A step is one Bullet step of the given length with no substeps. Before it,
// kinematic targets and the forces accumulated since the last step reach
// the bodies; after it, poses, velocities and sleep states are read back
// into the kit's actors and the query tree.
//
// Reports: once Bullet's narrow phase has found this step's points, the
// scene removes the points of pairs that must not touch (same groups off in
// the collision matrix, ignored shape pairs, actors with collision off) and
// of trigger shapes, which never push anything: a trigger's points only say
// that it overlaps. The remaining points get the combined friction and
// restitution of the two shapes' materials. After the step the touching
// shape pairs are compared with those of the last step: triggers report
// enter, stay and leave per shape pair; solid contacts report start, persist
// and end per actor pair, as the actors' groups ask for.
#include "PlatformKit/Physics/PhysicsKitBackend.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "PlatformKit/Physics/PhysicsKitGeometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace PhysicsKitGeometry;
using namespace PhysicsKitDetail;

struct NxSceneSimulation
{
    static NxActor* ActorOf(const btCollisionObject* object)
    {
        return static_cast<NxActor*>(object->getUserPointer());
    }

    // The shape behind a compound child index (the compound holds the
    // actor's shapes in order).
    static NxShape* ShapeOf(NxActor* actor, int childIndex)
    {
        if (actor == nullptr || actor->m_Shapes.empty())
            return nullptr;
        if (childIndex < 0 || childIndex >= static_cast<int>(actor->m_Shapes.size()))
            return actor->m_Shapes.front();
        return actor->m_Shapes[static_cast<size_t>(childIndex)];
    }

    static bool IsTrigger(const NxShape& shape) { return (shape.m_Flags & NX_TRIGGER_ENABLE) != 0; }

    static float Combine(float a, float b, int modeA, int modeB)
    {
        const int mode = std::max(modeA, modeB);
        switch (mode)
        {
        case 1:
            return std::min(a, b);
        case 2:
            return a * b;
        case 3:
            return std::max(a, b);
        default:
            return 0.5f * (a + b);
        }
    }

    static NxMaterialDesc MaterialOf(NxScene& scene, const NxShape& shape)
    {
        NxMaterialDesc desc;
        NxMaterial* material = scene.getMaterialFromIndex(shape.m_Material);
        if (material == nullptr)
            material = scene.getMaterialFromIndex(0);
        if (material != nullptr)
            material->saveToDesc(desc);
        return desc;
    }

    static NxVec3 VelocityOf(const NxActor* actor)
    {
        return actor != nullptr && actor->m_IsDynamic ? actor->m_LinearVelocity : NxVec3{0, 0, 0};
    }

    // After the narrow phase, before the solver.
    static void FilterContacts(NxScene& scene)
    {
        NxSceneBackend& backend = *scene.m_Backend;
        btDispatcher& dispatcher = backend.dispatcher;
        backend.foundTriggers.clear();
        backend.velocitiesAtContact.clear();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
        {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            NxActor* actor0 = ActorOf(manifold->getBody0());
            NxActor* actor1 = ActorOf(manifold->getBody1());
            if (actor0 == nullptr || actor1 == nullptr)
                continue;
            const bool collisionOff =
                actor0->readActorFlag(NX_AF_DISABLE_COLLISION) || actor1->readActorFlag(NX_AF_DISABLE_COLLISION);
            for (int p = manifold->getNumContacts() - 1; p >= 0; --p)
            {
                btManifoldPoint& point = manifold->getContactPoint(p);
                NxShape* shape0 = ShapeOf(actor0, point.m_index0);
                NxShape* shape1 = ShapeOf(actor1, point.m_index1);
                if (shape0 == nullptr || shape1 == nullptr || collisionOff || !scene.shapesMayPair(*shape0, *shape1))
                {
                    manifold->removeContactPoint(p);
                    continue;
                }
                const bool trigger0 = IsTrigger(*shape0), trigger1 = IsTrigger(*shape1);
                if (trigger0 || trigger1)
                {
                    // Two triggers never meet; a trigger meets what overlaps it.
                    if (trigger0 != trigger1 && point.getDistance() <= 0)
                        backend.foundTriggers.insert(trigger0 ? std::make_pair(shape0, shape1)
                                                              : std::make_pair(shape1, shape0));
                    manifold->removeContactPoint(p);
                    continue;
                }
                const NxMaterialDesc a = MaterialOf(scene, *shape0);
                const NxMaterialDesc b = MaterialOf(scene, *shape1);
                point.m_combinedFriction =
                    Combine(a.dynamicFriction, b.dynamicFriction, a.frictionCombineMode, b.frictionCombineMode);
                point.m_combinedRestitution = std::clamp(
                    Combine(a.restitution, b.restitution, a.restitutionCombineMode, b.restitutionCombineMode), 0.0f,
                    1.0f);
            }
            if (manifold->getNumContacts() > 0 &&
                scene.getActorGroupPairFlags(actor0->getGroup(), actor1->getGroup()) != 0)
            {
                backend.velocitiesAtContact[actor0] = VelocityOf(actor0);
                backend.velocitiesAtContact[actor1] = VelocityOf(actor1);
            }
        }
    }

    static void BeforeStep(NxScene& scene, float elapsed)
    {
        NxSceneBackend& backend = *scene.m_Backend;
        uint32_t iterations = 1;
        for (NxActor* actor : scene.m_Actors)
        {
            if (!actor->m_IsDynamic)
                continue;
            btRigidBody* body = btRigidBody::upcast(actor->m_Backend->object.get());
            iterations = std::max(iterations, actor->m_SolverIterationCount);
            if ((actor->m_BodyFlags & NX_BF_KINEMATIC) != 0)
            {
                if (actor->m_HasKinematicTarget && elapsed > 0)
                {
                    // The body travels to its target during the step; Bullet
                    // takes the velocity from the two frames.
                    const NxMat34 frame = Compose(actor->m_KinematicTarget, actor->m_MassLocalPose);
                    body->setWorldTransform(ToBt(frame));
                }
                continue;
            }
            if (actor->isSleeping())
                continue;
            if (Length(actor->m_Force) > 0)
                body->applyCentralForce(ToBt(actor->m_Force));
            if (Length(actor->m_Torque) > 0)
                body->applyTorque(ToBt(actor->m_Torque));
        }
        // Break limits as impulses over this step's length.
        // Motors likewise: their force over this step's length.
        for (NxJoint* joint : scene.m_Joints)
        {
            if (joint->m_State != NX_JS_SIMULATING || !joint->m_Backend->constraint || !(elapsed > 0))
                continue;
            joint->m_Backend->constraint->setBreakingImpulseThreshold(
                std::min(joint->m_Desc.maxForce, joint->m_Desc.maxTorque) * elapsed);
            if (joint->m_Desc.type == NX_JOINT_REVOLUTE)
            {
                auto* hinge = static_cast<btHingeConstraint*>(joint->m_Backend->constraint.get());
                const bool motor = (joint->m_Desc.revoluteFlags & NX_RJF_MOTOR_ENABLED) != 0;
                hinge->enableAngularMotor(motor, joint->m_Backend->motorSign * joint->m_Desc.motorVelocity,
                    joint->m_Desc.motorMaxForce * elapsed);
                if (motor)
                    hinge->getRigidBodyA().activate();
            }
        }
        btContactSolverInfo& info = backend.world.getSolverInfo();
        // Iterations are per world in Bullet: the most any body asks for.
        info.m_numIterations = static_cast<int>(std::min<uint32_t>(iterations, 255));
        info.m_restitutionVelocityThreshold =
            std::fabs(scene.getPhysicsSDK().getParameter(NX_BOUNCE_THRESHOLD));
    }

    static void AfterStep(NxScene& scene, float elapsed)
    {
        for (NxActor* actor : scene.m_Actors)
        {
            if (!actor->m_IsDynamic)
                continue;
            btRigidBody* body = btRigidBody::upcast(actor->m_Backend->object.get());
            actor->m_Force = actor->m_Torque = NxVec3{0, 0, 0};
            const bool kinematic = (actor->m_BodyFlags & NX_BF_KINEMATIC) != 0;
            if (kinematic)
            {
                if (actor->m_HasKinematicTarget && elapsed > 0)
                {
                    actor->m_Pose = actor->m_KinematicTarget;
                    actor->m_HasKinematicTarget = false;
                    body->setInterpolationWorldTransform(body->getWorldTransform());
                    for (NxShape* shape : actor->m_Shapes)
                        scene.UpdateLeaf(*shape);
                    scene.m_Backend->world.updateSingleAabb(body);
                }
                continue;
            }
            if (elapsed <= 0)
                continue;
            if (body->getActivationState() == ISLAND_SLEEPING)
            {
                if (actor->m_WakeCounter > 0)
                {
                    actor->m_WakeCounter = 0;
                    actor->m_LinearVelocity = actor->m_AngularVelocity = NxVec3{0, 0, 0};
                    body->setLinearVelocity(btVector3(0, 0, 0));
                    body->setAngularVelocity(btVector3(0, 0, 0));
                }
                continue;
            }
            const NxMat34 frame = FromBt(body->getWorldTransform());
            const NxMat34 pose = Compose(frame, InverseRigid(actor->m_MassLocalPose));
            const NxVec3 linear = FromBt(body->getLinearVelocity());
            const NxVec3 angular = FromBt(body->getAngularVelocity());
            if (!IsSane(pose) || !IsSane(linear) || !IsSane(angular))
            {
                // A step that blew up leaves the body where it was, at rest.
                scene.Report(NXE_INVALID_OPERATION, "NxScene::simulate: a body left the valid range; it was stopped");
                actor->m_LinearVelocity = actor->m_AngularVelocity = NxVec3{0, 0, 0};
                actor->SyncBody();
                scene.SyncObject(*actor);
                continue;
            }
            actor->m_Pose = pose;
            actor->m_LinearVelocity = linear;
            actor->m_AngularVelocity = angular;
            actor->m_WakeCounter = std::max(1e-6f, kKitWakeCounter - body->getDeactivationTime());
            for (NxShape* shape : actor->m_Shapes)
                scene.UpdateLeaf(*shape);
        }
    }

    static bool Simulated(const NxActor* actor)
    {
        return actor->m_IsDynamic && (actor->m_BodyFlags & NX_BF_KINEMATIC) == 0;
    }

    static bool Asleep(const NxActor* actor) { return !actor->m_IsDynamic || actor->isSleeping(); }

    static void GatherReports(NxScene& scene, float elapsed)
    {
        NxSceneBackend& backend = *scene.m_Backend;

        // Triggers, per shape pair. A pair of resting actors is not looked at
        // again by Bullet and keeps its state.
        std::set<NxSceneBackend::ShapePair> triggers = backend.foundTriggers;
        for (const NxSceneBackend::ShapePair& pair : backend.triggerPairs)
            if (triggers.count(pair) == 0 && Asleep(&pair.first->getActor()) && Asleep(&pair.second->getActor()))
                triggers.insert(pair);
        for (const NxSceneBackend::ShapePair& pair : backend.triggerPairs)
            if (triggers.count(pair) == 0 && pair.first->getFlag(NX_TRIGGER_ON_LEAVE))
                backend.pendingTriggers.push_back({pair.first, pair.second, NX_TRIGGER_ON_LEAVE});
        for (const NxSceneBackend::ShapePair& pair : triggers)
        {
            const bool was = backend.triggerPairs.count(pair) != 0;
            const uint32_t status = was ? NX_TRIGGER_ON_STAY : NX_TRIGGER_ON_ENTER;
            if (pair.first->getFlag(status))
                backend.pendingTriggers.push_back({pair.first, pair.second, status});
        }
        backend.triggerPairs.swap(triggers);

        // Solid contacts, per actor pair, with every point of every shape pair.
        const float touchDistance = std::max(0.0f, scene.getPhysicsSDK().getParameter(NX_SKIN_WIDTH));
        std::map<NxSceneBackend::ActorPair, NxContactPair> current;
        btDispatcher& dispatcher = backend.dispatcher;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
        {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            NxActor* actor0 = ActorOf(manifold->getBody0());
            NxActor* actor1 = ActorOf(manifold->getBody1());
            // Only a simulated body makes a contact: kinematic and static
            // actors only pass through each other.
            if (actor0 == nullptr || actor1 == nullptr || (!Simulated(actor0) && !Simulated(actor1)))
                continue;
            // Pairs whose groups want no report are not gathered at all.
            if (scene.getActorGroupPairFlags(actor0->getGroup(), actor1->getGroup()) == 0)
                continue;
            NxContactPair* pair = nullptr;
            for (int p = 0; p < manifold->getNumContacts(); ++p)
            {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                if (point.getDistance() > touchDistance)
                    continue;
                if (pair == nullptr)
                {
                    // One record per actor pair, in the order it was first seen.
                    auto reversed = current.find(std::make_pair(actor1, actor0));
                    const bool swap = reversed != current.end();
                    pair = swap ? &reversed->second : &current[std::make_pair(actor0, actor1)];
                    if (!swap)
                    {
                        pair->actors[0] = actor0;
                        pair->actors[1] = actor1;
                    }
                }
                const bool swapped = pair->actors[0] != actor0;
                NxContactPoint contact;
                NxShape* shape0 = ShapeOf(actor0, point.m_index0);
                NxShape* shape1 = ShapeOf(actor1, point.m_index1);
                contact.shapes[0] = swapped ? shape1 : shape0;
                contact.shapes[1] = swapped ? shape0 : shape1;
                contact.point = FromBt(0.5f * (point.getPositionWorldOnA() + point.getPositionWorldOnB()));
                const NxVec3 normal = FromBt(point.m_normalWorldOnB);
                contact.normal = swapped ? Mul(normal, -1.0f) : normal;
                contact.separation = point.getDistance();
                pair->points.push_back(contact);
                if (elapsed > 0)
                {
                    pair->sumNormalForce =
                        Add(pair->sumNormalForce, Mul(contact.normal, point.getAppliedImpulse() / elapsed));
                    const NxVec3 friction = Add(Mul(FromBt(point.m_lateralFrictionDir1), point.m_appliedImpulseLateral1),
                        Mul(FromBt(point.m_lateralFrictionDir2), point.m_appliedImpulseLateral2));
                    pair->sumFrictionForce =
                        Add(pair->sumFrictionForce, Mul(swapped ? Mul(friction, -1.0f) : friction, 1.0f / elapsed));
                }
            }
        }
        std::map<NxSceneBackend::ActorPair, bool> touching;
        auto key = [](NxActor* a, NxActor* b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); };
        for (auto& entry : current)
        {
            NxContactPair& pair = entry.second;
            for (int side = 0; side < 2; ++side)
            {
                auto found = backend.velocitiesAtContact.find(pair.actors[side]);
                pair.linearVelocity[side] =
                    found != backend.velocitiesAtContact.end() ? found->second : VelocityOf(pair.actors[side]);
            }
            const auto k = key(pair.actors[0], pair.actors[1]);
            touching[k] = true;
            const uint32_t wanted = scene.getActorGroupPairFlags(pair.actors[0]->getGroup(), pair.actors[1]->getGroup());
            const uint32_t events =
                (backend.touching.count(k) != 0 ? NX_NOTIFY_ON_TOUCH : NX_NOTIFY_ON_START_TOUCH) & wanted;
            if (events != 0)
                backend.pendingContacts.emplace_back(pair, events);
        }
        for (const auto& entry : backend.touching)
        {
            if (touching.count(entry.first) != 0)
                continue;
            NxActor* a = entry.first.first;
            NxActor* b = entry.first.second;
            if (Asleep(a) && Asleep(b))
            {
                // Resting pairs are not looked at again: they still touch.
                touching[entry.first] = true;
                continue;
            }
            const uint32_t wanted = scene.getActorGroupPairFlags(a->getGroup(), b->getGroup());
            if ((wanted & NX_NOTIFY_ON_END_TOUCH) != 0)
            {
                NxContactPair pair;
                pair.actors[0] = a;
                pair.actors[1] = b;
                pair.linearVelocity[0] = VelocityOf(a);
                pair.linearVelocity[1] = VelocityOf(b);
                backend.pendingContacts.emplace_back(pair, NX_NOTIFY_ON_END_TOUCH);
            }
        }
        backend.touching.swap(touching);
    }
};

void NxKitWorld::performDiscreteCollisionDetection()
{
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    if (owner != nullptr)
        NxSceneSimulation::FilterContacts(*owner);
}

void NxScene::simulate(float elapsed)
{
    if (!std::isfinite(elapsed) || elapsed < 0 || elapsed > kMaxKitMagnitude)
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::simulate: the elapsed time must be finite and not negative");
        return;
    }
    NxSceneBackend& backend = *m_Backend;
    backend.pendingTriggers.clear();
    backend.pendingContacts.clear();
    backend.pendingBreaks.clear();
    RefreshFilters();
    if (elapsed > 0)
        StepWheels(elapsed);
    NxSceneSimulation::BeforeStep(*this, elapsed);
    for (NxJoint* joint : m_Joints)
        joint->ApplySpring();
    if (elapsed > 0)
    {
        backend.world.stepSimulation(elapsed, 0, elapsed);
        // Joints the solver left apart are taken back before the poses are read.
        for (NxJoint* joint : m_Joints)
            joint->Project();
        // Cloths after the bodies, against their new poses.
        for (NxCloth* cloth : std::vector<NxCloth*>(m_Cloths))
            cloth->Step(elapsed);
    }
    else
    {
        // Bullet's own zero step finds nothing: run the collision pass alone.
        backend.world.performDiscreteCollisionDetection();
    }
    NxSceneSimulation::AfterStep(*this, elapsed);
    NxSceneSimulation::GatherReports(*this, elapsed);
    // Joints the solver broke.
    for (NxJoint* joint : m_Joints)
    {
        if (joint->m_State != NX_JS_SIMULATING || !joint->m_Backend->constraint ||
            joint->m_Backend->constraint->isEnabled())
            continue;
        joint->m_State = NX_JS_BROKEN;
        // What broke it, as a force: at least the limit it went past (Bullet
        // keeps only the last row's impulse).
        const float limit = std::min(joint->m_Desc.maxForce, joint->m_Desc.maxTorque);
        const float applied = elapsed > 0 ? std::fabs(joint->m_Backend->constraint->getAppliedImpulse()) / elapsed : 0.0f;
        const float impulse = std::max(applied, limit);
        joint->Build();
        backend.pendingBreaks.emplace_back(joint, impulse);
    }
    ++m_StepCount;
}

bool NxScene::fetchResults(NxSimulationStatus, bool)
{
    NxSceneBackend& backend = *m_Backend;
    // Records are moved out first: a report may release shapes or actors.
    std::vector<NxSceneBackend::TriggerRecord> triggers;
    triggers.swap(backend.pendingTriggers);
    std::vector<std::pair<NxContactPair, uint32_t>> contacts;
    contacts.swap(backend.pendingContacts);
    if (m_TriggerReport != nullptr)
        for (const NxSceneBackend::TriggerRecord& record : triggers)
            m_TriggerReport->onTrigger(*record.trigger, *record.other, record.status);
    if (m_ContactReport != nullptr)
        for (auto& entry : contacts)
            m_ContactReport->onContactNotify(entry.first, entry.second);
    std::vector<std::pair<NxJoint*, float>> breaks;
    breaks.swap(backend.pendingBreaks);
    for (const auto& entry : breaks)
    {
        // A report may have released the joint already.
        if (std::find(m_Joints.begin(), m_Joints.end(), entry.first) == m_Joints.end())
            continue;
        if (m_Notify != nullptr && m_Notify->onJointBreak(entry.second, *entry.first))
            releaseJoint(*entry.first);
    }
    return true;
}

void NxScene::ForgetShape(const NxShape& shape)
{
    NxSceneBackend& backend = *m_Backend;
    // Wheels standing on the shape lose their contact.
    for (NxActor* actor : m_Actors)
        for (NxShape* wheel : actor->m_Shapes)
            if (wheel->m_Wheel.touched == &shape)
                wheel->m_Wheel.touched = nullptr;
    for (auto* pairs : {&backend.triggerPairs, &backend.foundTriggers})
        for (auto it = pairs->begin(); it != pairs->end();)
            it = (it->first == &shape || it->second == &shape) ? pairs->erase(it) : std::next(it);
    backend.pendingTriggers.erase(std::remove_if(backend.pendingTriggers.begin(), backend.pendingTriggers.end(),
                                      [&](const NxSceneBackend::TriggerRecord& record) {
                                          return record.trigger == &shape || record.other == &shape;
                                      }),
        backend.pendingTriggers.end());
    for (auto& entry : backend.pendingContacts)
        for (NxContactPoint& point : entry.first.points)
            for (NxShape*& side : point.shapes)
                if (side == &shape)
                    side = nullptr;
}

void NxScene::ForgetActor(const NxActor& actor)
{
    NxSceneBackend& backend = *m_Backend;
    for (auto it = backend.touching.begin(); it != backend.touching.end();)
        it = (it->first.first == &actor || it->first.second == &actor) ? backend.touching.erase(it) : std::next(it);
    backend.velocitiesAtContact.erase(const_cast<NxActor*>(&actor));
    backend.pendingContacts.erase(std::remove_if(backend.pendingContacts.begin(), backend.pendingContacts.end(),
                                      [&](const std::pair<NxContactPair, uint32_t>& entry) {
                                          return entry.first.actors[0] == &actor || entry.first.actors[1] == &actor;
                                      }),
        backend.pendingContacts.end());
}
