// Wheel shapes: a ray down the shape's -y finds the ground, the suspension
// spring pushes the body up from there, and two tire functions turn the
// slip along and across the wheel into forces at the contact. The axle
// turns under the motor and brake torques and the road's pull. All of it
// runs before each step, as forces the step then applies.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitBackend.h"
#include "PlatformKit/Physics/PhysicsKitGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace PhysicsKitGeometry;

namespace PhysicsKitWheelDetail
{
    bool Finite(float value) { return std::isfinite(value) && std::fabs(value) <= kMaxKitMagnitude; }

    NxVec3 Normalized(const NxVec3& v, const NxVec3& fallback)
    {
        const float length = Length(v);
        return length > 1e-6f ? Mul(v, 1.0f / length) : fallback;
    }

    NxVec3 Column(const NxMat33& m, int c) { return NxVec3{m.m[0][c], m.m[1][c], m.m[2][c]}; }

    // The nearest shape below the wheel that it may touch.
    struct GroundReport : NxUserRaycastReport
    {
        const NxScene* scene = nullptr;
        const NxShape* wheel = nullptr;
        NxRaycastHit nearest;
        bool found = false;
        bool onHit(const NxRaycastHit& hit) override
        {
            if (hit.shape->getFlag(NX_TRIGGER_ENABLE) || !scene->shapesMayPair(*wheel, *hit.shape))
                return true;
            nearest = hit;
            found = true;
            return false;
        }
    };

    NxVec3 PointVelocity(const NxActor& actor, const NxVec3& point)
    {
        if (!actor.isDynamic())
            return NxVec3{0, 0, 0};
        return Add(actor.getLinearVelocity(), Cross(actor.getAngularVelocity(), Sub(point, actor.getCMassGlobalPosition())));
    }
}

using namespace PhysicsKitWheelDetail;

bool NxTireFunctionDesc::isValid() const
{
    return Finite(extremumSlip) && Finite(asymptoteSlip) && Finite(extremumValue) && Finite(asymptoteValue) &&
           Finite(stiffnessFactor) && extremumSlip > 0 && extremumSlip < asymptoteSlip && extremumValue > 0 &&
           asymptoteValue > 0 && stiffnessFactor >= 0;
}

float NxTireFunctionDesc::hermiteEval(float slip) const
{
    const float x = std::fabs(slip);
    float value;
    if (x < extremumSlip)
    {
        // Steep at first, level at the extremum.
        const float t = x / extremumSlip;
        value = extremumValue * (1.5f * t - 0.5f * t * t * t);
    }
    else if (x < asymptoteSlip)
    {
        const float t = (x - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * (3 * t * t - 2 * t * t * t);
    }
    else
    {
        value = asymptoteValue;
    }
    value *= stiffnessFactor;
    return slip < 0 ? -value : value;
}

bool NxShape::ReportIfBad(bool bad, const char* what) const
{
    return m_Actor->ReportIfBad(bad, what);
}

void NxShape::setSuspensionTravel(float travel)
{
    if (!ReportIfBad(!Finite(travel) || travel <= 0, "NxWheelShape::setSuspensionTravel: invalid travel"))
        m_Wheel.travel = travel;
}

void NxShape::setSuspension(const NxSpringDesc& spring)
{
    if (!ReportIfBad(!Finite(spring.spring) || spring.spring < 0 || !Finite(spring.damper) || spring.damper < 0 ||
                         !Finite(spring.targetValue),
            "NxWheelShape::setSuspension: invalid spring"))
        m_Wheel.suspension = spring;
}

void NxShape::setLongitudalTireForceFunction(const NxTireFunctionDesc& function)
{
    if (!ReportIfBad(!function.isValid(), "NxWheelShape::setLongitudalTireForceFunction: invalid tire function"))
        m_Wheel.longitudal = function;
}

void NxShape::setLateralTireForceFunction(const NxTireFunctionDesc& function)
{
    if (!ReportIfBad(!function.isValid(), "NxWheelShape::setLateralTireForceFunction: invalid tire function"))
        m_Wheel.lateral = function;
}

void NxShape::setInverseWheelMass(float inverseMass)
{
    if (!ReportIfBad(!Finite(inverseMass) || inverseMass <= 0, "NxWheelShape::setInverseWheelMass: invalid mass"))
        m_Wheel.inverseMass = inverseMass;
}

void NxShape::setMotorTorque(float torque)
{
    if (!ReportIfBad(!Finite(torque), "NxWheelShape::setMotorTorque: torque is not finite"))
        m_Wheel.motorTorque = torque;
}

void NxShape::setBrakeTorque(float torque)
{
    if (!ReportIfBad(!Finite(torque) || torque < 0, "NxWheelShape::setBrakeTorque: invalid torque"))
        m_Wheel.brakeTorque = torque;
}

void NxShape::setSteerAngle(float angle)
{
    if (!ReportIfBad(!Finite(angle), "NxWheelShape::setSteerAngle: angle is not finite"))
        m_Wheel.steerAngle = angle;
}

void NxShape::setAxleSpeed(float speed)
{
    if (!ReportIfBad(!Finite(speed), "NxWheelShape::setAxleSpeed: speed is not finite"))
        m_Wheel.axleSpeed = speed;
}

NxShape* NxShape::getContact(NxWheelContactData& contact) const
{
    if (m_Type != NX_SHAPE_WHEEL || m_Wheel.touched == nullptr)
        return nullptr;
    contact = m_Wheel.contact;
    return m_Wheel.touched;
}

void NxScene::StepWheels(float elapsed)
{
    for (NxActor* actor : m_Actors)
    {
        uint32_t wheels = 0;
        for (NxShape* shape : actor->m_Shapes)
            wheels += shape->m_Type == NX_SHAPE_WHEEL ? 1u : 0u;
        if (wheels == 0)
            continue;
        const bool simulated = actor->isDynamic() && (actor->m_BodyFlags & NX_BF_KINEMATIC) == 0;
        // The share of the body each wheel moves: the most a tire may take
        // out of a slip in one step.
        const float share = actor->getMass() / float(wheels);
        for (NxShape* shape : actor->m_Shapes)
        {
            if (shape->m_Type != NX_SHAPE_WHEEL)
                continue;
            NxShape::WheelState& wheel = shape->m_Wheel;
            const float radius = shape->m_Radius;
            const float wheelInertia = 0.5f * radius * radius / wheel.inverseMass;
            // A sleeping body keeps standing where it stood.
            if (simulated && actor->isSleeping())
                continue;
            if (!simulated)
            {
                wheel.touched = nullptr;
                wheel.compression = -1;
                continue;
            }
            const NxMat34 pose = shape->getGlobalPose();
            const NxVec3 up = Normalized(Column(pose.M, 1), NxVec3{0, 1, 0});
            GroundReport report;
            report.scene = this;
            report.wheel = shape;
            const NxRay ray{pose.t, Mul(up, -1.0f)};
            raycastAllShapes(ray, report, NX_ALL_SHAPES, 0xFFFFFFFFu, wheel.travel + radius);
            float motorAndBrake = wheel.motorTorque;
            // The brake holds against the axle's turning, never reverses it.
            const float brakeStep = wheel.brakeTorque * elapsed / wheelInertia;
            if (!report.found)
            {
                wheel.touched = nullptr;
                wheel.compression = -1;
                wheel.axleSpeed += motorAndBrake * elapsed / wheelInertia;
                wheel.axleSpeed = std::fabs(wheel.axleSpeed) <= brakeStep ? 0.0f
                                                                          : wheel.axleSpeed - std::copysign(brakeStep, wheel.axleSpeed);
                continue;
            }
            const NxRaycastHit& hit = report.nearest;
            const float compression = std::min(wheel.travel, std::max(0.0f, wheel.travel + radius - hit.distance));
            const float compressionSpeed = wheel.compression >= 0 ? (compression - wheel.compression) / elapsed : 0.0f;
            wheel.compression = compression;
            const NxVec3 normal = Normalized(hit.worldNormal, up);
            const NxVec3 point = hit.worldImpact;
            const float load = std::max(0.0f, wheel.suspension.spring * (compression - wheel.suspension.targetValue * wheel.travel) +
                                                  wheel.suspension.damper * compressionSpeed);

            // The rolling direction: the shape's z turned by the steer angle
            // about its y, laid onto the ground.
            const NxVec3 z = Column(pose.M, 2), x = Column(pose.M, 0);
            const NxVec3 steered =
                Add(Mul(z, std::cos(wheel.steerAngle)), Mul(x, std::sin(wheel.steerAngle)));
            const NxVec3 forward = Normalized(Sub(steered, Mul(normal, Dot(steered, normal))), z);
            const NxVec3 lateral = Normalized(Cross(normal, forward), x);

            NxActor& ground = hit.shape->getActor();
            const NxVec3 relative = Sub(PointVelocity(*actor, point), PointVelocity(ground, point));
            const float along = Dot(relative, forward);
            const float across = Dot(relative, lateral);
            // The motor turns the axle first; the road then pulls the rim
            // towards the ground's speed.
            wheel.axleSpeed += motorAndBrake * elapsed / wheelInertia;
            const float slipSpeed = wheel.axleSpeed * radius - along;
            const float longitudalSlip = slipSpeed / std::max(std::fabs(along), 0.1f);
            const float lateralSlip = std::atan2(across, std::max(std::fabs(along), 0.1f));

            // Tire forces, no more than ends the slip within this step: along
            // the wheel the rim and the body share it (the axle's inertia
            // against the body's share), across it the body alone, of which
            // each wheel takes half its share, since the push at the ground
            // also turns the body.
            const float rimMass = 1.0f / (radius * radius / wheelInertia + 1.0f / share);
            float longitudal = wheel.longitudal.hermiteEval(longitudalSlip);
            const float longitudalCap = rimMass * std::fabs(slipSpeed) / elapsed;
            longitudal = std::max(-longitudalCap, std::min(longitudalCap, longitudal));
            float side = -wheel.lateral.hermiteEval(lateralSlip);
            const float lateralCap = 0.5f * share * std::fabs(across) / elapsed;
            side = std::max(-lateralCap, std::min(lateralCap, side));

            // The spring pushes off the ground along its normal: a body that
            // rolls or pitches is not pushed sideways by its own springs.
            const NxVec3 force = Add(Mul(normal, load), Add(Mul(forward, longitudal), Mul(lateral, side)));
            actor->addForceAtPos(force, point, NX_FORCE, false);
            if (ground.isDynamic())
                ground.addForceAtPos(Mul(force, -1.0f), point, NX_FORCE, false);

            // The road's pull on the rim, then the brake.
            wheel.axleSpeed -= longitudal * radius * elapsed / wheelInertia;
            wheel.axleSpeed = std::fabs(wheel.axleSpeed) <= brakeStep ? 0.0f
                                                                      : wheel.axleSpeed - std::copysign(brakeStep, wheel.axleSpeed);
            wheel.touched = hit.shape;
            wheel.contact.contactPoint = point;
            wheel.contact.contactNormal = normal;
            wheel.contact.longitudalDirection = forward;
            wheel.contact.lateralDirection = lateral;
            wheel.contact.contactForce = load;
            wheel.contact.longitudalSlip = longitudalSlip;
            wheel.contact.lateralSlip = lateralSlip;
            wheel.contact.contactPosition = hit.distance - radius;
        }
    }
}
