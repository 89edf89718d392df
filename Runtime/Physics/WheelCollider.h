// The wheel collider: a vehicle wheel on the body above it. Its kit wheel
// finds the ground with a ray down the suspension, springs the body up from
// there and turns the slip along and across the wheel into forces through
// two friction curves. It exists only on a body; motor torque, brake torque
// and steering are commands to the live wheel and are not stored.
#pragma once

#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Joint.h"

#include "Runtime/Core/Math/Vector3f.h"

// The five numbers of a tire curve, in the kit's order.
struct WheelFrictionCurve
{
    float extremumSlip = 1, extremumValue = 20000, asymptoteSlip = 2, asymptoteValue = 10000, stiffnessFactor = 1;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(extremumSlip, "extremumSlip");
        transfer.Transfer(extremumValue, "extremumValue");
        transfer.Transfer(asymptoteSlip, "asymptoteSlip");
        transfer.Transfer(asymptoteValue, "asymptoteValue");
        transfer.Transfer(stiffnessFactor, "stiffnessFactor");
    }
    static const char* GetTypeString() { return "WheelFrictionCurve"; }
};

// What the wheel stands on after the last step.
struct WheelGroundHit
{
    Vector3f point;
    Vector3f normal;
    Vector3f forwardDir;
    Vector3f sidewaysDir;
    float force = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

class WheelCollider : public Collider
{
    NUVRA_OBJECT_CLASS(WheelCollider, Collider)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    WheelCollider(MemoryLabel label, ObjectCreationMode mode);

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void ResetWithScriptCallback() override;
    void CheckConsistency() override;

    // The Component part only, then the wheel's fields and its own enabled
    // flag: a wheel has no material and is never a trigger.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Component::Transfer(transfer);
        transfer.Transfer(m_Center, "m_Center");
        transfer.Transfer(m_Radius, "m_Radius", 0x800);
        transfer.Transfer(m_SuspensionDistance, "m_SuspensionDistance", 0x800);
        transfer.Transfer(m_SuspensionSpring, "m_SuspensionSpring", 0x800);
        transfer.Transfer(m_Mass, "m_Mass", 0x800);
        transfer.Transfer(m_ForwardFriction, "m_ForwardFriction");
        transfer.Transfer(m_SidewaysFriction, "m_SidewaysFriction");
        transfer.Transfer(m_Enabled, "m_Enabled", 0x101);
        transfer.Align();
    }

    bool SupportsMaterial() const override { return false; }
    // A wheel is never a trigger: a live wheel is made again as a solid one.
    void SetIsTrigger(bool trigger) override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetSuspensionDistance() const { return m_SuspensionDistance; }
    void SetSuspensionDistance(float distance);
    const JointSpring& GetSuspensionSpring() const { return m_SuspensionSpring; }
    void SetSuspensionSpring(const JointSpring& spring);
    const WheelFrictionCurve& GetForwardFriction() const { return m_ForwardFriction; }
    void SetForwardFriction(const WheelFrictionCurve& curve);
    const WheelFrictionCurve& GetSidewaysFriction() const { return m_SidewaysFriction; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve);
    float GetMass() const { return m_Mass; }
    void SetMass(float mass);
    float GetMotorTorque() const;
    void SetMotorTorque(float torque);
    float GetBrakeTorque() const;
    void SetBrakeTorque(float torque);
    // Degrees.
    float GetSteerAngle() const;
    void SetSteerAngle(float degrees);
    bool GetIsGrounded() const;
    bool GetGroundHit(WheelGroundHit& hit) const;
    // Revolutions per minute of the axle.
    float GetRpm() const;

    // The kit's wheel radius and travel: the stored ones along the lossy y
    // scale, never below 0.00001.
    float GetWorldRadius() const;
    float GetWorldSuspensionDistance() const;

    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void TransformChanged(int mask) override;
    void MoveShapeToTransform() override;

private:
    void WakeBody();

    Vector3f m_Center;
    JointSpring m_SuspensionSpring;
    WheelFrictionCurve m_ForwardFriction;
    WheelFrictionCurve m_SidewaysFriction;
    float m_Radius;
    float m_SuspensionDistance;
    float m_Mass;
};
