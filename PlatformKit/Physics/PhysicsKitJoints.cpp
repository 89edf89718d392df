// The kit's joints over Bullet constraints: a fixed joint locks all six
// motions (btFixedConstraint), a revolute joint turns about its axis with an
// optional limit pair (btHingeConstraint, whose hinge axis is its frames' z),
// a distance joint keeps its anchors' distance within a range: hard ends are
// one solver row of the kit's own constraint, spring ends a force applied
// before each step.
// Frames are given in the kit actors' frames and turned into the Bullet
// bodies' frames, which sit at the centre of mass; a missing actor is the
// world. Break limits become Bullet's breaking impulse for the step's
// length; a joint the solver broke is reported after the step.
#include "PlatformKit/Physics/PhysicsKitBackend.h"
#include "PlatformKit/Physics/PhysicsKitGeometry.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

using namespace PhysicsKitGeometry;
using namespace PhysicsKitDetail;

namespace
{
    bool IsUnit(const NxVec3& v) { return IsSane(v) && std::fabs(Length(v) - 1.0f) < 1e-3f; }

    // The distance joint's constraint: while the distance is past a hard end
    // of the range, one row along the line between the anchors that may
    // only pull (past the maximum) or only push (below the minimum).
    class DistanceConstraint : public btTypedConstraint
    {
    public:
        DistanceConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB,
            const NxJointDesc& desc)
            : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b), m_PivotA(pivotA), m_PivotB(pivotB), m_Desc(desc)
        {
        }

        // The anchors in the world, the unit line from A's to B's and their distance.
        float Measure(btVector3& worldA, btVector3& worldB, btVector3& line) const
        {
            worldA = m_rbA.getCenterOfMassTransform() * m_PivotA;
            worldB = m_rbB.getCenterOfMassTransform() * m_PivotB;
            const btVector3 between = worldB - worldA;
            const float distance = between.length();
            line = distance > 1e-6f ? between / distance : btVector3(0, 1, 0);
            return distance;
        }

        // The spring's push for this step, when the spring holds the ends.
        void ApplySpring()
        {
            if ((m_Desc.distanceFlags & NX_DJF_SPRING_ENABLED) == 0)
                return;
            btVector3 worldA, worldB, line;
            const float distance = Measure(worldA, worldB, line);
            float past = 0;
            if ((m_Desc.distanceFlags & NX_DJF_MAX_DISTANCE_ENABLED) && distance > m_Desc.maxDistance)
                past = distance - m_Desc.maxDistance;
            else if ((m_Desc.distanceFlags & NX_DJF_MIN_DISTANCE_ENABLED) && distance < m_Desc.minDistance)
                past = distance - m_Desc.minDistance;
            if (past == 0)
                return;
            const btVector3 relA = worldA - m_rbA.getCenterOfMassPosition();
            const btVector3 relB = worldB - m_rbB.getCenterOfMassPosition();
            const float speed = (m_rbB.getVelocityInLocalPoint(relB) - m_rbA.getVelocityInLocalPoint(relA)).dot(line);
            const float pull = m_Desc.spring * past + m_Desc.damper * speed;
            if (!std::isfinite(pull) || pull == 0)
                return;
            m_rbA.applyForce(line * pull, relA);
            m_rbB.applyForce(line * -pull, relB);
            m_rbA.activate();
            m_rbB.activate();
        }

        void getInfo1(btConstraintInfo1* info) override
        {
            info->m_numConstraintRows = Violation() != 0 ? 1 : 0;
            info->nub = info->m_numConstraintRows == 1 ? 5 : 6;
        }

        void getInfo2(btConstraintInfo2* info) override
        {
            btVector3 worldA, worldB, line;
            Measure(worldA, worldB, line);
            const float past = Violation();
            const btVector3 relA = worldA - m_rbA.getCenterOfMassPosition();
            const btVector3 relB = worldB - m_rbB.getCenterOfMassPosition();
            const btVector3 angularA = relA.cross(line), angularB = relB.cross(line);
            for (int i = 0; i < 3; ++i)
            {
                info->m_J1linearAxis[i] = line[i];
                info->m_J1angularAxis[i] = angularA[i];
                info->m_J2linearAxis[i] = -line[i];
                info->m_J2angularAxis[i] = -angularB[i];
            }
            // J v is the rate at which the distance shrinks.
            info->m_constraintError[0] = info->fps * info->erp * past;
            if (past > 0)
            {
                info->m_lowerLimit[0] = 0;
                info->m_upperLimit[0] = SIMD_INFINITY;
            }
            else
            {
                info->m_lowerLimit[0] = -SIMD_INFINITY;
                info->m_upperLimit[0] = 0;
            }
        }

        void setParam(int, btScalar, int) override {}
        btScalar getParam(int, int) const override { return 0; }

    private:
        // How far past a hard end the distance is (positive past the
        // maximum); 0 inside the range or when the spring holds the ends.
        float Violation() const
        {
            if (m_Desc.distanceFlags & NX_DJF_SPRING_ENABLED)
                return 0;
            btVector3 worldA, worldB, line;
            const float distance = Measure(worldA, worldB, line);
            if ((m_Desc.distanceFlags & NX_DJF_MAX_DISTANCE_ENABLED) && distance > m_Desc.maxDistance)
                return distance - m_Desc.maxDistance;
            if ((m_Desc.distanceFlags & NX_DJF_MIN_DISTANCE_ENABLED) && distance < m_Desc.minDistance)
                return distance - m_Desc.minDistance;
            return 0;
        }

        btVector3 m_PivotA, m_PivotB;
        NxJointDesc m_Desc;
    };

    // The joint frame in its actor's frame: x the normal, z the axis.
    btTransform Frame(const NxVec3& anchor, const NxVec3& axis, const NxVec3& normal)
    {
        const NxVec3 y = Cross(axis, normal);
        return btTransform(btMatrix3x3(normal.x, y.x, axis.x, normal.y, y.y, axis.y, normal.z, y.z, axis.z),
            ToBt(anchor));
    }

}

void* NxJoint::BodyOf(NxActor* actor)
{
    return actor != nullptr ? btRigidBody::upcast(actor->m_Backend->object.get()) : nullptr;
}

bool NxJointDesc::isValid() const
{
    constexpr float kPi = 3.1415927f;
    const bool dynamic0 = actor[0] != nullptr && actor[0]->isDynamic();
    const bool dynamic1 = actor[1] != nullptr && actor[1]->isDynamic();
    if (!dynamic0 && !dynamic1)
        return false;
    if (actor[0] == actor[1])
        return false;
    for (int i = 0; i < 2; ++i)
        if (!IsSane(localAnchor[i]) || !IsUnit(localAxis[i]) || !IsUnit(localNormal[i]))
            return false;
    if (!(maxForce > 0) || !(maxTorque > 0) || std::isnan(maxForce) || std::isnan(maxTorque))
        return false;
    if (type == NX_JOINT_REVOLUTE && (revoluteFlags & NX_RJF_LIMIT_ENABLED) != 0)
        if (!std::isfinite(limitLow) || !std::isfinite(limitHigh) || limitLow > limitHigh || limitLow < -2 * kPi ||
            limitHigh > 2 * kPi)
            return false;
    if (!std::isfinite(motorVelocity) || !std::isfinite(motorMaxForce) || motorMaxForce < 0)
        return false;
    for (const float value : {spring, damper})
        if (!IsSane(value) || value < 0)
            return false;
    if (!IsSane(springTarget))
        return false;
    if (type == NX_JOINT_DISTANCE)
        for (const float value : {minDistance, maxDistance})
            if (!IsSane(value) || value < 0)
                return false;
    if (type == NX_JOINT_D6)
    {
        if (!std::isfinite(twistLow) || !std::isfinite(twistHigh) || twistLow > twistHigh || twistLow < -kPi ||
            twistHigh > kPi)
            return false;
        for (const float swing : {swing1Limit, swing2Limit})
            if (!std::isfinite(swing) || swing < 0 || swing > kPi)
                return false;
        for (const uint32_t motion : linearMotion)
            if (motion > NX_D6MOTION_FREE)
                return false;
        if (!IsSane(linearLimit) || linearLimit < 0)
            return false;
        for (const NxJointDriveDesc* drive :
            {&linearDrive[0], &linearDrive[1], &linearDrive[2], &twistDrive, &swingDrive, &slerpDrive})
            if (!IsSane(drive->spring) || drive->spring < 0 || !IsSane(drive->damping) || drive->damping < 0 ||
                std::isnan(drive->forceLimit) || drive->forceLimit < 0)
                return false;
        const NxQuat& q = driveOrientation;
        if (!IsSane(drivePosition) || !IsSane(driveLinearVelocity) || !IsSane(driveAngularVelocity) ||
            !IsSane(q.x) || !IsSane(q.y) || !IsSane(q.z) || !IsSane(q.w))
            return false;
    }
    return type == NX_JOINT_FIXED || type == NX_JOINT_REVOLUTE || type == NX_JOINT_DISTANCE || type == NX_JOINT_D6;
}

NxJoint::~NxJoint()
{
    if (m_Backend != nullptr && m_Backend->constraint)
        m_Scene->m_Backend->world.removeConstraint(m_Backend->constraint.get());
    delete m_Backend;
}

void NxJoint::Build()
{
    btDiscreteDynamicsWorld& world = m_Scene->m_Backend->world;
    if (m_Backend->constraint)
    {
        world.removeConstraint(m_Backend->constraint.get());
        m_Backend->constraint.reset();
    }
    if (m_State != NX_JS_SIMULATING)
        return;
    // Frames in the Bullet bodies' frames (the centre of mass for dynamic
    // actors, the actor's own frame for static ones).
    btTransform frames[2];
    btRigidBody* bodies[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
    {
        const btTransform frame = Frame(m_Desc.localAnchor[i], m_Desc.localAxis[i], m_Desc.localNormal[i]);
        NxActor* actor = m_Desc.actor[i];
        if (actor == nullptr)
        {
            frames[i] = frame; // world space
            continue;
        }
        bodies[i] = static_cast<btRigidBody*>(BodyOf(actor));
        const NxMat34 massPose = actor->isDynamic() ? actor->getCMassLocalPose() : NxIdentityPose();
        frames[i] = ToBt(InverseRigid(massPose)) * frame;
        if (bodies[i] == nullptr)
        {
            // A static actor: its frame is fixed in the world.
            frames[i] = ToBt(actor->getGlobalPose()) * frame;
        }
    }
    // Bullet wants the dynamic body first.
    bool swapped = false;
    if (bodies[0] == nullptr)
    {
        std::swap(bodies[0], bodies[1]);
        std::swap(frames[0], frames[1]);
        swapped = true;
    }
    btRigidBody& a = *bodies[0];
    btRigidBody& b = bodies[1] != nullptr ? *bodies[1] : *m_Scene->m_Backend->worldAnchor;
    if (m_Desc.type == NX_JOINT_REVOLUTE)
    {
        auto hinge = std::make_unique<btHingeConstraint>(a, b, frames[0], frames[1]);
        if ((m_Desc.revoluteFlags & NX_RJF_LIMIT_ENABLED) != 0)
        {
            // Bullet measures the angle of body B's frame in body A's; the
            // kit's angle is the first frame's against the second.
            // Bullet's hinge keeps its stops within half a turn either way.
            constexpr float kHalfTurn = 3.1415927f;
            const float low = std::clamp(swapped ? m_Desc.limitLow : -m_Desc.limitHigh, -kHalfTurn, kHalfTurn);
            const float high = std::clamp(swapped ? m_Desc.limitHigh : -m_Desc.limitLow, -kHalfTurn, kHalfTurn);
            hinge->setLimit(low, high);
        }
        m_Backend->motorSign = swapped ? 1.0f : -1.0f;
        m_Backend->constraint = std::move(hinge);
    }
    else if (m_Desc.type == NX_JOINT_D6)
    {
        // Bullet's frame axes: x the normal, y across, z the axis (twist).
        // The turn of body B's frame in body A's runs against the kit's
        // angle unless the bodies were swapped.
        auto d6 = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frames[0], frames[1], RO_ZYX);
        const float sign = swapped ? 1.0f : -1.0f;
        // The kit's directions (axis, normal, across) are Bullet's z, x, y.
        const int linearIndex[3] = {2, 0, 1};
        btVector3 linearLow(0, 0, 0), linearHigh(0, 0, 0);
        for (int i = 0; i < 3; ++i)
        {
            const int at = linearIndex[i];
            if (m_Desc.linearMotion[i] == NX_D6MOTION_LIMITED)
            {
                linearLow[at] = -m_Desc.linearLimit;
                linearHigh[at] = m_Desc.linearLimit;
            }
            else if (m_Desc.linearMotion[i] == NX_D6MOTION_FREE)
            {
                // Bullet frees an axis whose low stop lies above its high one.
                linearLow[at] = 1;
                linearHigh[at] = -1;
            }
        }
        d6->setLinearLowerLimit(linearLow);
        d6->setLinearUpperLimit(linearHigh);
        const bool twist = (m_Desc.d6Flags & NX_D6_TWIST_LIMITED) != 0;
        float low = twist ? std::min(sign * m_Desc.twistLow, sign * m_Desc.twistHigh) : 0.0f;
        float high = twist ? std::max(sign * m_Desc.twistLow, sign * m_Desc.twistHigh) : 0.0f;
        float swing1 = (m_Desc.d6Flags & NX_D6_SWING1_LIMITED) ? m_Desc.swing1Limit : 0.0f;
        float swing2 = (m_Desc.d6Flags & NX_D6_SWING2_LIMITED) ? m_Desc.swing2Limit : 0.0f;
        btVector3 angularLow(-swing2, -swing1, low), angularHigh(swing2, swing1, high);
        const uint32_t freeBits[3] = {NX_D6_SWING2_FREE, NX_D6_SWING1_FREE, NX_D6_TWIST_FREE};
        for (int at = 0; at < 3; ++at)
            if ((m_Desc.d6Flags & freeBits[at]) != 0)
            {
                angularLow[at] = 1;
                angularHigh[at] = -1;
            }
        d6->setAngularLowerLimit(angularLow);
        d6->setAngularUpperLimit(angularHigh);
        // Drives: springs towards the targets, motors towards the target
        // velocities. Targets are the first frame's against the second, as
        // the twist is.
        auto drive = [&](int index, const NxJointDriveDesc& desc, float target, float velocity) {
            if ((desc.driveType & NX_D6DRIVE_POSITION) != 0)
            {
                d6->enableSpring(index, true);
                d6->setStiffness(index, desc.spring);
                d6->setDamping(index, desc.damping);
                d6->setEquilibriumPoint(index, sign * target);
            }
            if ((desc.driveType & NX_D6DRIVE_VELOCITY) != 0)
            {
                d6->enableMotor(index, true);
                d6->setTargetVelocity(index, sign * velocity);
                d6->setMaxMotorForce(index, std::min(desc.forceLimit, 1.0e10f));
            }
        };
        const float positions[3] = {m_Desc.drivePosition.x, m_Desc.drivePosition.y, m_Desc.drivePosition.z};
        const float velocities[3] = {m_Desc.driveLinearVelocity.x, m_Desc.driveLinearVelocity.y,
            m_Desc.driveLinearVelocity.z};
        for (int i = 0; i < 3; ++i)
            drive(linearIndex[i], m_Desc.linearDrive[i], positions[i], velocities[i]);
        // The target orientation as a turn vector in the frame (axis,
        // normal, across).
        const NxQuat& q = m_Desc.driveOrientation;
        const float qw = q.w < 0 ? -q.w : q.w, flip = q.w < 0 ? -1.0f : 1.0f;
        const float vectorLength = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        const float angle = vectorLength > 1e-7f ? 2.0f * std::atan2(vectorLength, qw) / vectorLength * flip : 2.0f;
        const NxVec3 turn{q.x * angle, q.y * angle, q.z * angle};
        const NxVec3& w = m_Desc.driveAngularVelocity;
        const bool slerp = (m_Desc.d6Flags & NX_D6_SLERP_DRIVE) != 0;
        drive(5, slerp ? m_Desc.slerpDrive : m_Desc.twistDrive, turn.x, w.x);
        drive(3, slerp ? m_Desc.slerpDrive : m_Desc.swingDrive, turn.y, w.y);
        drive(4, slerp ? m_Desc.slerpDrive : m_Desc.swingDrive, turn.z, w.z);
        // Stops held as hard as the solver allows, so that a loaded limit
        // does not give.
        for (int axis = 0; axis < 6; ++axis)
        {
            d6->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, axis);
            d6->setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
        }
        m_Backend->constraint = std::move(d6);
    }
    else if (m_Desc.type == NX_JOINT_DISTANCE)
    {
        m_Backend->constraint =
            std::make_unique<DistanceConstraint>(a, b, frames[0].getOrigin(), frames[1].getOrigin(), m_Desc);
    }
    else
    {
        m_Backend->constraint = std::make_unique<btFixedConstraint>(a, b, frames[0], frames[1]);
    }
    m_Backend->constraint->setUserConstraintPtr(this);
    // The breaking impulse is reported.
    m_Backend->constraint->enableFeedback(true);
    world.addConstraint(m_Backend->constraint.get(), (m_Desc.jointFlags & NX_JF_COLLISION_ENABLED) == 0);
    a.activate(true);
    if (bodies[1] != nullptr)
        bodies[1]->activate(true);
}

bool NxJoint::loadFromDesc(const NxJointDesc& desc)
{
    if (!desc.isValid() || desc.actor[0] != m_Desc.actor[0] || desc.actor[1] != m_Desc.actor[1] ||
        desc.type != m_Desc.type)
    {
        m_Scene->Report(NXE_INVALID_PARAMETER, "NxJoint::loadFromDesc: joint descriptor is invalid");
        return false;
    }
    m_Desc = desc;
    userData = desc.userData;
    Build();
    return true;
}

void NxJoint::setBreakable(float maxForce, float maxTorque)
{
    if (!(maxForce > 0) || !(maxTorque > 0) || std::isnan(maxForce) || std::isnan(maxTorque))
    {
        m_Scene->Report(NXE_INVALID_PARAMETER, "NxJoint::setBreakable: limits must be above zero");
        return;
    }
    m_Desc.maxForce = maxForce;
    m_Desc.maxTorque = maxTorque;
    // New limits are tried in the next step, asleep or not.
    if (m_Backend->constraint)
    {
        m_Backend->constraint->getRigidBodyA().activate(true);
        m_Backend->constraint->getRigidBodyB().activate(true);
    }
}

float NxJoint::getAngle() const
{
    if (m_Desc.type != NX_JOINT_REVOLUTE || !m_Backend->constraint)
        return 0;
    auto* hinge = static_cast<btHingeConstraint*>(m_Backend->constraint.get());
    const float angle = hinge->getHingeAngle();
    return m_Desc.actor[0] == nullptr ? angle : -angle;
}

float NxJoint::getTwistAngle() const
{
    if (m_Desc.type != NX_JOINT_D6 || !m_Backend->constraint)
        return 0;
    auto* d6 = static_cast<btGeneric6DofSpring2Constraint*>(m_Backend->constraint.get());
    d6->calculateTransforms();
    return m_Desc.actor[0] == nullptr ? d6->getAngle(2) : -d6->getAngle(2);
}

float NxJoint::getSwingAngle() const
{
    if (m_Desc.type != NX_JOINT_D6 || !m_Backend->constraint)
        return 0;
    // The angle between the two frames' axes.
    auto* d6 = static_cast<btGeneric6DofSpring2Constraint*>(m_Backend->constraint.get());
    d6->calculateTransforms();
    const btVector3 axisA = d6->getCalculatedTransformA().getBasis().getColumn(2);
    const btVector3 axisB = d6->getCalculatedTransformB().getBasis().getColumn(2);
    return std::acos(std::clamp(static_cast<float>(axisA.dot(axisB)), -1.0f, 1.0f));
}

float NxJoint::getDistance() const
{
    if (m_Desc.type != NX_JOINT_DISTANCE || !m_Backend->constraint)
        return 0;
    btVector3 a, b, line;
    return static_cast<const DistanceConstraint*>(m_Backend->constraint.get())->Measure(a, b, line);
}

void NxJoint::ApplySpring()
{
    if (m_State != NX_JS_SIMULATING || !m_Backend->constraint)
        return;
    if (m_Desc.type == NX_JOINT_DISTANCE)
    {
        static_cast<DistanceConstraint*>(m_Backend->constraint.get())->ApplySpring();
        return;
    }
    if (m_Desc.type != NX_JOINT_REVOLUTE || (m_Desc.revoluteFlags & NX_RJF_SPRING_ENABLED) == 0)
        return;
    // The torque turns the second body against the first towards the target.
    const float torque = m_Desc.spring * (m_Desc.springTarget - getAngle()) - m_Desc.damper * getVelocity();
    if (!std::isfinite(torque) || torque == 0)
        return;
    const NxVec3 axis = m_Desc.actor[0] != nullptr ? MulMat(m_Desc.actor[0]->getGlobalOrientation(), m_Desc.localAxis[0])
                                                   : m_Desc.localAxis[0];
    const btVector3 turn = ToBt(axis) * torque;
    for (int i = 0; i < 2; ++i)
        if (btRigidBody* body = static_cast<btRigidBody*>(BodyOf(m_Desc.actor[i])))
        {
            body->applyTorque(i == 1 ? turn : -turn);
            body->activate();
        }
}

void NxJoint::Project()
{
    if (m_State != NX_JS_SIMULATING || !m_Backend->constraint || m_Desc.type != NX_JOINT_D6 ||
        (m_Desc.projectionMode != NX_JPM_POINT_MINDIST && m_Desc.projectionMode != NX_JPM_LINEAR_MINDIST))
        return;
    auto* d6 = static_cast<btGeneric6DofSpring2Constraint*>(m_Backend->constraint.get());
    btRigidBody& a = d6->getRigidBodyA();
    btRigidBody& b = d6->getRigidBodyB();
    // The second actor is moved when it can be, else the first; Bullet's
    // body A is always a dynamic one.
    auto movable = [](const btRigidBody& body) {
        return !body.isStaticOrKinematicObject() && body.getActivationState() != ISLAND_SLEEPING;
    };
    btRigidBody* second = static_cast<btRigidBody*>(BodyOf(m_Desc.actor[1]));
    const bool moveB = &b == second ? movable(b) : !movable(a) && movable(b);
    if (!moveB && !movable(a))
        return;
    btRigidBody& moved = moveB ? b : a;
    d6->calculateTransforms();
    // A turn of the moved body about its frame's origin by `turn`.
    auto turnAbout = [&](const btQuaternion& turn, const btVector3& pivot) {
        btTransform t = moved.getWorldTransform();
        t.setOrigin(pivot + quatRotate(turn, t.getOrigin() - pivot));
        t.setRotation((turn * t.getRotation()).normalized());
        moved.setWorldTransform(t);
        moved.setInterpolationWorldTransform(t);
        d6->calculateTransforms();
    };
    const uint32_t lockedTurns = NX_D6_TWIST_FREE | NX_D6_SWING1_FREE | NX_D6_SWING2_FREE | NX_D6_TWIST_LIMITED |
                                 NX_D6_SWING1_LIMITED | NX_D6_SWING2_LIMITED;
    const float maxAngle = std::max(0.0f, m_Desc.projectionAngle);
    if (m_Desc.projectionMode == NX_JPM_POINT_MINDIST && (m_Desc.d6Flags & lockedTurns) == 0)
    {
        const btQuaternion frameA = d6->getCalculatedTransformA().getRotation();
        const btQuaternion frameB = d6->getCalculatedTransformB().getRotation();
        btQuaternion between = frameA.inverse() * frameB; // B's frame in A's
        if (between.getW() < 0)
            between = -between;
        const float angle = between.getAngle();
        if (angle > maxAngle && angle > 1e-6f)
        {
            // Keep maxAngle of the turn: the moved frame goes back along it.
            const btQuaternion kept = btQuaternion::getIdentity().slerp(between, maxAngle / angle);
            const btQuaternion target = moveB ? frameA * kept : frameB * kept.inverse();
            const btQuaternion current = moveB ? frameB : frameA;
            const btVector3 pivot = (moveB ? d6->getCalculatedTransformB() : d6->getCalculatedTransformA()).getOrigin();
            turnAbout((target * current.inverse()).normalized(), pivot);
        }
    }
    // The separation along the locked directions, in the first frame (the
    // kit's axis, normal and across are Bullet's z, x and y).
    const btTransform& frameA = d6->getCalculatedTransformA();
    const btVector3 apart = d6->getCalculatedTransformB().getOrigin() - frameA.getOrigin();
    btVector3 local = frameA.getBasis().transpose() * apart;
    const int linearIndex[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i)
        if (m_Desc.linearMotion[i] != NX_D6MOTION_LOCKED)
            local[linearIndex[i]] = 0;
    const btVector3 locked = frameA.getBasis() * local;
    const float length = locked.length();
    const float maxDistance = std::max(0.0f, m_Desc.projectionDistance);
    if (!(length > maxDistance) || !std::isfinite(length))
        return;
    const btVector3 correction = locked * ((length - maxDistance) / length);
    btTransform t = moved.getWorldTransform();
    t.setOrigin(t.getOrigin() + (moveB ? -correction : correction));
    moved.setWorldTransform(t);
    moved.setInterpolationWorldTransform(t);
}

float NxJoint::getVelocity() const
{
    if (m_Desc.type != NX_JOINT_REVOLUTE)
        return 0;
    const NxVec3 axis = m_Desc.actor[0] != nullptr ? MulMat(m_Desc.actor[0]->getGlobalOrientation(), m_Desc.localAxis[0])
                                                   : m_Desc.localAxis[0];
    const NxVec3 w0 = m_Desc.actor[0] != nullptr ? m_Desc.actor[0]->getAngularVelocity() : NxVec3{0, 0, 0};
    const NxVec3 w1 = m_Desc.actor[1] != nullptr ? m_Desc.actor[1]->getAngularVelocity() : NxVec3{0, 0, 0};
    // The rate of getAngle: the second body's turn against the first's.
    return Dot(Sub(w1, w0), axis);
}

NxJoint* NxScene::createJoint(const NxJointDesc& desc)
{
    if (!desc.isValid() || (desc.actor[0] != nullptr && &desc.actor[0]->getScene() != this) ||
        (desc.actor[1] != nullptr && &desc.actor[1]->getScene() != this))
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::createJoint: joint descriptor is invalid");
        return nullptr;
    }
    NxJoint* joint = new NxJoint();
    joint->m_Scene = this;
    joint->m_Desc = desc;
    joint->userData = desc.userData;
    joint->m_Backend = new NxJointBackend();
    m_Joints.push_back(joint);
    joint->Build();
    return joint;
}

void NxScene::releaseJoint(NxJoint& joint)
{
    auto found = std::find(m_Joints.begin(), m_Joints.end(), &joint);
    if (found == m_Joints.end())
        return;
    m_Joints.erase(found);
    delete &joint;
}

void NxScene::ReleaseJointsOf(const NxActor& actor)
{
    // The joint stays for its owner to release, broken and without bodies.
    for (NxJoint* joint : m_Joints)
    {
        if (joint->m_Desc.actor[0] != &actor && joint->m_Desc.actor[1] != &actor)
            continue;
        joint->m_State = NX_JS_BROKEN;
        joint->Build();
        for (NxActor*& side : joint->m_Desc.actor)
            if (side == &actor)
                side = nullptr;
    }
}

