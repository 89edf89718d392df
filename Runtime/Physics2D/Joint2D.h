// Joint2D: one library joint between the body of the Rigidbody2D on the
// joint's own game object and the body of the connected Rigidbody2D, or the
// world's static ground body when nothing is connected. The joint exists
// while the game object is active and the component enabled; a setting the
// library cannot change in place rebuilds it. AnchoredJoint2D adds an anchor
// on each side, scaled by each side's lossy scale. The concrete joints only
// fill their library definition. Angles are degrees here and radians inside
// the library. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Transfer/PPtr.h"

class b2Body;
class b2Joint;
class b2World;
struct b2JointDef;
class Rigidbody2D;

class Joint2D : public Behaviour
{
    NUVRA_OBJECT_CLASS(Joint2D, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Joint2D(MemoryLabel label, ObjectCreationMode mode);
    ~Joint2D() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void Deactivate(DeactivateOperation operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_CollideConnected, "m_CollideConnected");
        transfer.Align();
        transfer.Transfer(m_ConnectedRigidBody, "m_ConnectedRigidBody");
    }

    virtual void Create() = 0;
    void Recreate();
    // `forget` drops what a hinge or slider remembers of its reference angle.
    virtual void DestroyJoint(bool forget);
    // Every joint on the body, before the body itself goes.
    static void DestroyJointsOfBody(b2Body* body, bool forget);
    // A spring's stiffness and damping come from the bodies' masses: a body
    // whose mass changed has its springs worked out again.
    static void MassChangedOnBody(b2Body* body);
    // The body moved or was put back after a pose that was not finite: its
    // joints are made again at the new pose.
    static void RecreateJointsOfBody(b2Body* body);
    // The library dropped the joint on its own (one of its bodies went).
    void ForgetLibraryJoint() { m_Joint = nullptr; m_JointWorld = nullptr; }

    PPtr<Rigidbody2D> GetConnectedBody() const { return m_ConnectedRigidBody; }
    void SetConnectedBody(PPtr<Rigidbody2D> body);
    bool GetCollideConnected() const { return m_CollideConnected; }
    void SetCollideConnected(bool collide);

    // (0, 0) or 0 without a live joint or for a time step below 0.0001.
    Vector2f GetReactionForce(float timeStep) const;
    float GetReactionTorque(float timeStep) const;

    b2Joint* GetJoint() const { return m_Joint; }

protected:
    // The connected side is ready: nothing connected, or a body whose game
    // object is active. False also when the own game object is inactive.
    bool CanCreate() const;
    // Body A (own Rigidbody2D) and body B (connected, else the ground);
    // bodies are created first when missing. Null A when there is none.
    void FindBodies(b2Body*& bodyA, b2Body*& bodyB);
    // Connects the bodies, logs a self-connection, and keeps the joint.
    void CreateJointFromDef(b2JointDef& def);

    PPtr<Rigidbody2D> m_ConnectedRigidBody;
    bool m_CollideConnected;
    b2Joint* m_Joint;
    b2World* m_JointWorld;
};

class AnchoredJoint2D : public Joint2D
{
    NUVRA_OBJECT_CLASS(AnchoredJoint2D, Joint2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AnchoredJoint2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Anchor, "m_Anchor");
        transfer.Transfer(m_ConnectedAnchor, "m_ConnectedAnchor");
    }

    const Vector2f& GetAnchor() const { return m_Anchor; }
    void SetAnchor(const Vector2f& anchor);
    const Vector2f& GetConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(const Vector2f& anchor);

protected:
    // The anchors in each body's frame, scaled by each side's lossy scale
    // (the connected anchor unscaled on the ground).
    void ScaledAnchors(Vector2f& anchorA, Vector2f& anchorB) const;

    Vector2f m_Anchor;
    Vector2f m_ConnectedAnchor;
};

class DistanceJoint2D : public AnchoredJoint2D
{
    NUVRA_OBJECT_CLASS(DistanceJoint2D, AnchoredJoint2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    DistanceJoint2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void Create() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Distance, "m_Distance");
        transfer.Transfer(m_MaxDistanceOnly, "m_MaxDistanceOnly");
        transfer.Align();
    }

    float GetDistance() const { return m_Distance; }
    void SetDistance(float distance);
    bool GetMaxDistanceOnly() const { return m_MaxDistanceOnly; }
    void SetMaxDistanceOnly(bool maxOnly);

private:
    float m_Distance;
    bool m_MaxDistanceOnly;
};

// The motor record: speed in degrees per second and the largest torque.
struct JointMotor2D
{
    float m_MotorSpeed;
    float m_MaximumMotorForce;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_MotorSpeed, "m_MotorSpeed");
        transfer.Transfer(m_MaximumMotorForce, "m_MaximumMotorForce");
    }
    static const char* GetTypeString() { return "JointMotor2D"; }
};

// Lower and upper angle in degrees.
struct JointAngleLimit2D
{
    float m_LowerAngle;
    float m_UpperAngle;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_LowerAngle, "m_LowerAngle");
        transfer.Transfer(m_UpperAngle, "m_UpperAngle");
    }
    static const char* GetTypeString() { return "JointAngleLimit2D"; }
};

class HingeJoint2D : public AnchoredJoint2D
{
    NUVRA_OBJECT_CLASS(HingeJoint2D, AnchoredJoint2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    HingeJoint2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void Create() override;
    void DestroyJoint(bool forget) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_UseMotor, "m_UseMotor");
        transfer.Align();
        transfer.Transfer(m_Motor, "m_Motor");
        transfer.Transfer(m_UseLimits, "m_UseLimits");
        transfer.Align();
        transfer.Transfer(m_AngleLimits, "m_AngleLimits");
    }

    bool GetUseMotor() const { return m_UseMotor; }
    void SetUseMotor(bool use);
    bool GetUseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool use);
    const JointMotor2D& GetMotor() const { return m_Motor; }
    void SetMotor(const JointMotor2D& motor);
    const JointAngleLimit2D& GetLimits() const { return m_AngleLimits; }
    void SetLimits(const JointAngleLimit2D& limits);

    // 0 inactive, 1 at the lower limit, 2 at the upper, 3 equal limits.
    int GetLimitState() const;
    float GetReferenceAngle() const;
    float GetJointAngle() const;
    float GetJointSpeed() const;
    float GetMotorTorque(float timeStep) const;

private:
    bool m_UseMotor;
    JointMotor2D m_Motor;
    bool m_UseLimits;
    JointAngleLimit2D m_AngleLimits;
    float m_RememberedReferenceAngle;
    bool m_HasRememberedReferenceAngle;
};

class SpringJoint2D : public AnchoredJoint2D
{
    NUVRA_OBJECT_CLASS(SpringJoint2D, AnchoredJoint2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SpringJoint2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void Create() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Distance, "m_Distance");
        transfer.Transfer(m_DampingRatio, "m_DampingRatio");
        transfer.Transfer(m_Frequency, "m_Frequency");
    }

    float GetDistance() const { return m_Distance; }
    void SetDistance(float distance);
    float GetDampingRatio() const { return m_DampingRatio; }
    void SetDampingRatio(float ratio);
    float GetFrequency() const { return m_Frequency; }
    void SetFrequency(float frequency);
    // Stiffness and damping from the frequency, the ratio and the bodies'
    // masses now; a frequency of 0 holds the length rigidly.
    void ApplySpring();

private:

    float m_Distance;
    float m_DampingRatio;
    float m_Frequency;
};

// Lower and upper translation along the slide axis; the upper never below
// the lower.
struct JointTranslationLimits2D
{
    float m_LowerTranslation;
    float m_UpperTranslation;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_LowerTranslation, "m_LowerTranslation");
        transfer.Transfer(m_UpperTranslation, "m_UpperTranslation");
    }
    static const char* GetTypeString() { return "JointTranslationLimits2D"; }
};

// The wheel's spring: damping ratio, frequency and the axis angle in
// degrees.
struct JointSuspension2D
{
    float m_DampingRatio;
    float m_Frequency;
    float m_Angle;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_DampingRatio, "m_DampingRatio");
        transfer.Transfer(m_Frequency, "m_Frequency");
        transfer.Transfer(m_Angle, "m_Angle");
    }
    static const char* GetTypeString() { return "JointSuspension2D"; }
};

class SliderJoint2D : public AnchoredJoint2D
{
    NUVRA_OBJECT_CLASS(SliderJoint2D, AnchoredJoint2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SliderJoint2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void Create() override;
    void DestroyJoint(bool forget) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Transfer(m_Angle, "m_Angle");
        transfer.Transfer(m_UseMotor, "m_UseMotor");
        transfer.Align();
        transfer.Transfer(m_Motor, "m_Motor");
        transfer.Transfer(m_UseLimits, "m_UseLimits");
        transfer.Align();
        transfer.Transfer(m_TranslationLimits, "m_TranslationLimits");
    }

    float GetAngle() const { return m_Angle; }
    void SetAngle(float degrees);
    bool GetUseMotor() const { return m_UseMotor; }
    void SetUseMotor(bool use);
    bool GetUseLimits() const { return m_UseLimits; }
    void SetUseLimits(bool use);
    const JointMotor2D& GetMotor() const { return m_Motor; }
    void SetMotor(const JointMotor2D& motor);
    const JointTranslationLimits2D& GetLimits() const { return m_TranslationLimits; }
    void SetLimits(const JointTranslationLimits2D& limits);

    int GetLimitState() const;
    float GetReferenceAngle() const;
    float GetJointTranslation() const;
    float GetJointSpeed() const;
    float GetMotorForce(float timeStep) const;

private:
    float m_Angle;
    bool m_UseMotor;
    JointMotor2D m_Motor;
    bool m_UseLimits;
    JointTranslationLimits2D m_TranslationLimits;
    float m_RememberedReferenceAngle;
    bool m_HasRememberedReferenceAngle;
};

class WheelJoint2D : public AnchoredJoint2D
{
    NUVRA_OBJECT_CLASS(WheelJoint2D, AnchoredJoint2D)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    WheelJoint2D(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    void CheckConsistency() override;
    void Create() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Suspension, "m_Suspension");
        transfer.Transfer(m_UseMotor, "m_UseMotor");
        transfer.Align();
        transfer.Transfer(m_Motor, "m_Motor");
    }

    const JointSuspension2D& GetSuspension() const { return m_Suspension; }
    void SetSuspension(const JointSuspension2D& suspension);
    bool GetUseMotor() const { return m_UseMotor; }
    void SetUseMotor(bool use);
    const JointMotor2D& GetMotor() const { return m_Motor; }
    void SetMotor(const JointMotor2D& motor);

    float GetJointTranslation() const;
    float GetJointSpeed() const;
    float GetMotorTorque(float timeStep) const;

private:
    JointSuspension2D m_Suspension;
    bool m_UseMotor;
    JointMotor2D m_Motor;
};
