// Joints: a Joint ties the rigid body of its GameObject to a second body,
// or to the world when there is none, through a kit joint of the main scene.
// The two frames come from the anchor and the axis in the joint's own
// transform space; with auto-configuration the connected anchor is placed
// where the anchor is. Break limits of +infinity reach the kit as the
// largest finite float. FixedJoint welds the bodies in the relative pose
// they have when it is made; HingeJoint lets them turn about the axis,
// within its limits when they are on.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Physics/Rigidbody.h"

#include <limits>

class NxJoint;
struct NxJointDesc;

struct JointLimits
{
    float min = 0, minBounce = 0, minHardness = 0, max = 0, maxBounce = 0, maxHardness = 0;
};

struct JointSpring
{
    float spring = 0, damper = 0, targetPosition = 0;

    static const char* GetTypeString() { return "JointSpring"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(spring, "spring");
        transfer.Transfer(damper, "damper");
        transfer.Transfer(targetPosition, "targetPosition");
    }
};

// A limit that may give: degrees for angular limits.
struct SoftJointLimit
{
    float limit = 0, bounciness = 0, spring = 0, damper = 0;

    static const char* GetTypeString() { return "SoftJointLimit"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(limit, "limit", 0x800);
        transfer.Transfer(bounciness, "bounciness", 0x800);
        transfer.Transfer(spring, "spring", 0x800);
        transfer.Transfer(damper, "damper", 0x800);
    }
};

struct JointDrive
{
    int mode = 0;
    float positionSpring = 0, positionDamper = 0, maximumForce = 0;

    static const char* GetTypeString() { return "JointDrive"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(mode, "mode", 0x800);
        transfer.Transfer(positionSpring, "positionSpring", 0x800);
        transfer.Transfer(positionDamper, "positionDamper", 0x800);
        transfer.Transfer(maximumForce, "maximumForce", 0x800);
    }
};

struct JointMotor
{
    float targetVelocity = 0, force = 0;
    int freeSpin = 0;
};

class Joint : public Component
{
    NUVRA_OBJECT_CLASS(Joint, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Joint(MemoryLabel label, ObjectCreationMode mode);
    ~Joint() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Deactivate(DeactivateOperation operation) override;
    // A connected body that is the joint's own body is dropped; anchors and
    // axes that are not finite are reset, so no frame from them reaches the kit.
    void CheckConsistency() override;
    void Reset() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }

    void SetAxis(const Vector3f& axis);
    const Vector3f& GetAxis() const { return m_Axis; }
    void SetAnchor(const Vector3f& anchor);
    const Vector3f& GetAnchor() const { return m_Anchor; }
    void SetConnectedAnchor(const Vector3f& anchor);
    const Vector3f& GetConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    bool GetAutoConfigureConnectedAnchor() const { return m_AutoConfigureConnectedAnchor; }
    void SetEnableCollision(bool value);
    bool GetEnableCollision() const { return m_EnableCollision; }
    void SetConnectedBody(PPtr<Rigidbody> body);
    PPtr<Rigidbody> GetConnectedBody() const { return m_ConnectedBody; }
    void SetBreakForce(float force);
    float GetBreakForce() const { return m_BreakForce; }
    void SetBreakTorque(float torque);
    float GetBreakTorque() const { return m_BreakTorque; }

    NxJoint* GetKitJoint() const { return m_NxJoint; }
    // The kit broke the joint and releases it itself.
    void ForgetBrokenJoint() { m_NxJoint = nullptr; }
    void DestroyJoint();
    // Makes or reloads the kit joint (when the GameObject is active).
    void Create();
    // World anchor, axis and normal.
    virtual void GetGlobalAnchorAndAxes(Vector3f& anchor, Vector3f& axis, Vector3f& normal) const;

protected:
    // The type's own description fields.
    virtual void FillDescription(NxJointDesc& desc) = 0;
    // After the frames are in the description (new or read back from the
    // live joint): what depends on them.
    virtual void FinishDescription(NxJointDesc& /*desc*/) {}
    // Whether the connected body takes the kit's first slot and the own
    // body the second.
    virtual bool SwapsBodies() const { return false; }
    void ApplyChange(int kind);
    void SetupFrames(NxJointDesc& desc, int kind);
    Vector3f CalculateGlobalConnectedAnchor();

    template<class TransferFunction>
    void TransferHead(TransferFunction& transfer, bool anchors, bool axis)
    {
        transfer.Transfer(m_ConnectedBody, "m_ConnectedBody", 0x800);
        if (!anchors)
            return;
        transfer.Transfer(m_Anchor, "m_Anchor", 0x800);
        if (axis)
            transfer.Transfer(m_Axis, "m_Axis", 0x800);
        transfer.Transfer(m_AutoConfigureConnectedAnchor, "m_AutoConfigureConnectedAnchor", 0x800);
        transfer.Align();
        transfer.Transfer(m_ConnectedAnchor, "m_ConnectedAnchor", 0x800);
    }

    template<class TransferFunction>
    void TransferTail(TransferFunction& transfer)
    {
        transfer.Transfer(m_BreakForce, "m_BreakForce");
        transfer.Transfer(m_BreakTorque, "m_BreakTorque");
        transfer.Transfer(m_EnableCollision, "m_EnableCollision");
    }

    NxJoint* m_NxJoint;
    bool m_AutoConfigureConnectedAnchor;
    Vector3f m_Anchor;
    Vector3f m_ConnectedAnchor;
    Vector3f m_Axis;
    bool m_FramesInitialized;
    float m_BreakForce;
    float m_BreakTorque;
    bool m_EnableCollision;
    PPtr<Rigidbody> m_ConnectedBody;
};

// Makes the main scene's joints of the body (its own or connected to it)
// again, after the body's kit actor was replaced.
void RecreateJointsOfBody(const Rigidbody& body);

class FixedJoint : public Joint
{
    NUVRA_OBJECT_CLASS(FixedJoint, Joint)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    FixedJoint(MemoryLabel label, ObjectCreationMode mode) : Joint(label, mode) {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        TransferHead(transfer, false, false);
        TransferTail(transfer);
    }

protected:
    void FillDescription(NxJointDesc& desc) override;
};

class HingeJoint : public Joint
{
    NUVRA_OBJECT_CLASS(HingeJoint, Joint)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    HingeJoint(MemoryLabel label, ObjectCreationMode mode) : Joint(label, mode) {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        TransferHead(transfer, true, true);
        transfer.Transfer(m_UseSpring, "m_UseSpring");
        transfer.Align();
        transfer.Transfer(m_Spring.spring, "spring", 0x800);
        transfer.Transfer(m_Spring.damper, "damper", 0x800);
        transfer.Transfer(m_Spring.targetPosition, "targetPosition", 0x800);
        transfer.Transfer(m_UseMotor, "m_UseMotor");
        transfer.Align();
        transfer.Transfer(m_Motor.targetVelocity, "targetVelocity", 0x800);
        transfer.Transfer(m_Motor.force, "force");
        transfer.Transfer(m_Motor.freeSpin, "freeSpin", 0x100);
        transfer.Transfer(m_UseLimits, "m_UseLimits");
        transfer.Align();
        transfer.Transfer(m_Limits.min, "min", 0x800);
        transfer.Transfer(m_Limits.max, "max", 0x800);
        transfer.Transfer(m_Limits.minBounce, "minBounce", 0x800);
        transfer.Transfer(m_Limits.maxBounce, "maxBounce", 0x800);
        TransferTail(transfer);
    }

    void SetUseLimits(bool use);
    bool GetUseLimits() const { return m_UseLimits; }
    void SetLimits(const JointLimits& limits);
    const JointLimits& GetLimits() const { return m_Limits; }
    void SetUseMotor(bool use);
    bool GetUseMotor() const { return m_UseMotor; }
    // A motor whose values are not finite is refused; a negative force is zero.
    void SetMotor(const JointMotor& motor);
    const JointMotor& GetMotor() const { return m_Motor; }
    void SetUseSpring(bool use);
    bool GetUseSpring() const { return m_UseSpring; }
    // A spring whose values are not finite is refused; negative strengths are zero.
    void SetSpring(const JointSpring& spring);
    const JointSpring& GetSpring() const { return m_Spring; }
    // Degrees; 0 without a kit joint.
    float GetAngle() const;
    float GetVelocity() const;

    // The kit's stops in radians, clamped to a full turn either way (with
    // the message per bound) and in order.
    static void ConvertHingeLimits(const JointLimits& limits, float& low, float& high);

protected:
    void FillDescription(NxJointDesc& desc) override;

private:
    JointLimits m_Limits;
    JointSpring m_Spring;
    JointMotor m_Motor;
    bool m_UseLimits = false;
    bool m_UseMotor = false;
    bool m_UseSpring = false;
};

// Keeps the distance between its two anchors within [m_MinDistance,
// m_MaxDistance], pulled and pushed back by a spring with a damper.
class SpringJoint : public Joint
{
    NUVRA_OBJECT_CLASS(SpringJoint, Joint)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SpringJoint(MemoryLabel label, ObjectCreationMode mode) : Joint(label, mode) {}

    void Reset() override;
    // Values that are not finite return to their reset values.
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        TransferHead(transfer, true, false);
        transfer.Transfer(m_Spring, "m_Spring", 0x800);
        transfer.Transfer(m_Damper, "m_Damper", 0x800);
        transfer.Transfer(m_MinDistance, "m_MinDistance", 0x800);
        transfer.Transfer(m_MaxDistance, "m_MaxDistance", 0x800);
        TransferTail(transfer);
    }

    // Each setter stores and reaches the live joint, which keeps its old
    // values (with the kit's message) when the kit refuses the new ones.
    void SetSpring(float spring);
    float GetSpring() const { return m_Spring; }
    void SetDamper(float damper);
    float GetDamper() const { return m_Damper; }
    void SetMinDistance(float distance);
    float GetMinDistance() const { return m_MinDistance; }
    void SetMaxDistance(float distance);
    float GetMaxDistance() const { return m_MaxDistance; }

protected:
    void FillDescription(NxJointDesc& desc) override;

private:
    // The two stored distances into the description, the smaller as the minimum.
    void PutDistances(NxJointDesc& desc) const;
    // Saves the live joint's description, lets change edit it and loads it back.
    template<class Change>
    void ChangeLiveJoint(Change change);

    float m_Spring = 2.0f;
    float m_Damper = 0.2f;
    float m_MinDistance = 0.0f;
    float m_MaxDistance = 0.5f;
};

// A ball and socket: the body twists about the axis within a low and a high
// limit and swings about the swing axis and the direction across both within
// their limits.
class CharacterJoint : public Joint
{
    NUVRA_OBJECT_CLASS(CharacterJoint, Joint)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    CharacterJoint(MemoryLabel label, ObjectCreationMode mode) : Joint(label, mode) {}

    void Reset() override;
    // Limits and axes that are not finite return to their reset values.
    void CheckConsistency() override;
    void GetGlobalAnchorAndAxes(Vector3f& anchor, Vector3f& axis, Vector3f& normal) const override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        TransferHead(transfer, true, true);
        transfer.Transfer(m_SwingAxis, "m_SwingAxis");
        transfer.Transfer(m_LowTwistLimit, "m_LowTwistLimit");
        transfer.Transfer(m_HighTwistLimit, "m_HighTwistLimit");
        transfer.Transfer(m_Swing1Limit, "m_Swing1Limit");
        transfer.Transfer(m_Swing2Limit, "m_Swing2Limit");
        TransferTail(transfer);
    }

    void SetSwingAxis(const Vector3f& axis);
    const Vector3f& GetSwingAxis() const { return m_SwingAxis; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& GetLowTwistLimit() const { return m_LowTwistLimit; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& GetHighTwistLimit() const { return m_HighTwistLimit; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& GetSwing1Limit() const { return m_Swing1Limit; }
    void SetSwing2Limit(const SoftJointLimit& limit);
    const SoftJointLimit& GetSwing2Limit() const { return m_Swing2Limit; }
    // The rotation drive reaches the kit's swing, twist and slerp drives
    // with the drive type of the joint's drive-type switch, which nothing
    // sets: the drive is kept and sent, and does not act.
    void SetRotationDrive(const JointDrive& drive);
    const JointDrive& GetRotationDrive() const { return m_RotationDrive; }
    void SetTargetRotation(const Quaternionf& rotation);
    const Quaternionf& GetTargetRotation() const { return m_TargetRotation; }
    void SetTargetAngularVelocity(const Vector3f& velocity);
    const Vector3f& GetTargetAngularVelocity() const { return m_TargetAngularVelocity; }

protected:
    void FillDescription(NxJointDesc& desc) override;
    void FinishDescription(NxJointDesc& desc) override;

private:
    void SetLimit(SoftJointLimit& field, const SoftJointLimit& limit);

    Vector3f m_SwingAxis = Vector3f(0, 1, 0);
    SoftJointLimit m_LowTwistLimit{-20, 0, 0, 0};
    SoftJointLimit m_HighTwistLimit{70, 0, 0, 0};
    SoftJointLimit m_Swing1Limit{40, 0, 0, 0};
    SoftJointLimit m_Swing2Limit{0, 0, 0, 0};
    JointDrive m_RotationDrive;
    Quaternionf m_TargetRotation = Quaternionf::identity();
    Vector3f m_TargetAngularVelocity = Vector3f::zero();
    bool m_DriveTypeFlag = false;
};

// The six-degree joint almost field by field: a motion (locked, limited,
// free) for each linear and angular axis, soft limits, linear and angular
// drives towards targets, projection settings, axes given in world space
// and the two bodies' order. Every change but the world-space and swap
// flags is patched into the live joint; those two make it anew.
class ConfigurableJoint : public Joint
{
    NUVRA_OBJECT_CLASS(ConfigurableJoint, Joint)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ConfigurableJoint(MemoryLabel label, ObjectCreationMode mode);

    // The class's phase callbacks: it has no messages or statics of its own.
    static void InitializeClass() {}
    static void CleanupClass() {}

    void Reset() override;
    // Values that are not finite return to their reset values; motions
    // outside 0..2 become free.
    void CheckConsistency() override;
    void GetGlobalAnchorAndAxes(Vector3f& anchor, Vector3f& axis, Vector3f& normal) const override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        TransferHead(transfer, true, true);
        transfer.Transfer(m_SecondaryAxis, "m_SecondaryAxis");
        transfer.Transfer(m_Motion[0], "m_XMotion");
        transfer.Transfer(m_Motion[1], "m_YMotion");
        transfer.Transfer(m_Motion[2], "m_ZMotion");
        transfer.Transfer(m_Motion[3], "m_AngularXMotion");
        transfer.Transfer(m_Motion[4], "m_AngularYMotion");
        transfer.Transfer(m_Motion[5], "m_AngularZMotion");
        transfer.Transfer(m_LinearLimit, "m_LinearLimit");
        transfer.Transfer(m_LowAngularXLimit, "m_LowAngularXLimit");
        transfer.Transfer(m_HighAngularXLimit, "m_HighAngularXLimit");
        transfer.Transfer(m_AngularYLimit, "m_AngularYLimit");
        transfer.Transfer(m_AngularZLimit, "m_AngularZLimit");
        transfer.Transfer(m_TargetPosition, "m_TargetPosition");
        transfer.Transfer(m_TargetVelocity, "m_TargetVelocity");
        transfer.Transfer(m_XDrive, "m_XDrive");
        transfer.Transfer(m_YDrive, "m_YDrive");
        transfer.Transfer(m_ZDrive, "m_ZDrive");
        transfer.Transfer(m_TargetRotation, "m_TargetRotation");
        transfer.Transfer(m_TargetAngularVelocity, "m_TargetAngularVelocity");
        transfer.Transfer(m_RotationDriveMode, "m_RotationDriveMode");
        transfer.Transfer(m_AngularXDrive, "m_AngularXDrive");
        transfer.Transfer(m_AngularYZDrive, "m_AngularYZDrive");
        transfer.Transfer(m_SlerpDrive, "m_SlerpDrive");
        transfer.Transfer(m_ProjectionMode, "m_ProjectionMode");
        transfer.Transfer(m_ProjectionDistance, "m_ProjectionDistance");
        transfer.Transfer(m_ProjectionAngle, "m_ProjectionAngle");
        transfer.Transfer(m_ConfiguredInWorldSpace, "m_ConfiguredInWorldSpace");
        transfer.Transfer(m_SwapBodies, "m_SwapBodies");
        transfer.Align();
        TransferTail(transfer);
    }

    // Motions: 0 x, 1 y, 2 z, 3 angular x, 4 angular y, 5 angular z.
    int GetMotion(int axis) const { return m_Motion[axis]; }
    void SetMotion(int axis, int motion);
    void SetSecondaryAxis(const Vector3f& axis);
    const Vector3f& GetSecondaryAxis() const { return m_SecondaryAxis; }
    // Limits: 0 linear, 1 low angular x, 2 high angular x, 3 angular y,
    // 4 angular z.
    const SoftJointLimit& GetLimit(int which) const { return *m_Limits[which]; }
    void SetLimit(int which, const SoftJointLimit& limit);
    // Drives: 0 x, 1 y, 2 z, 3 angular x, 4 angular yz, 5 slerp.
    const JointDrive& GetDrive(int which) const { return *m_Drives[which]; }
    void SetDrive(int which, const JointDrive& drive);
    int GetRotationDriveMode() const { return m_RotationDriveMode; }
    void SetRotationDriveMode(int mode);
    int GetProjectionMode() const { return m_ProjectionMode; }
    void SetProjectionMode(int mode);
    float GetProjectionDistance() const { return m_ProjectionDistance; }
    void SetProjectionDistance(float distance);
    float GetProjectionAngle() const { return m_ProjectionAngle; }
    void SetProjectionAngle(float degrees);
    bool GetConfiguredInWorldSpace() const { return m_ConfiguredInWorldSpace; }
    void SetConfiguredInWorldSpace(bool value);
    bool GetSwapBodies() const { return m_SwapBodies; }
    void SetSwapBodies(bool value);
    const Vector3f& GetTargetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(const Vector3f& position);
    const Quaternionf& GetTargetRotation() const { return m_TargetRotation; }
    void SetTargetRotation(const Quaternionf& rotation);
    const Vector3f& GetTargetVelocity() const { return m_TargetVelocity; }
    void SetTargetVelocity(const Vector3f& velocity);
    const Vector3f& GetTargetAngularVelocity() const { return m_TargetAngularVelocity; }
    void SetTargetAngularVelocity(const Vector3f& velocity);

protected:
    void FillDescription(NxJointDesc& desc) override;
    bool SwapsBodies() const override { return m_SwapBodies; }

private:
    // Patches the stored values into a live joint that is not broken.
    void RefreshKitJoint();
    // Releases the kit joint and, on an active object, makes it anew.
    void RecreateJoint();

    Vector3f m_SecondaryAxis = Vector3f(0, 1, 0);
    int m_Motion[6] = {2, 2, 2, 2, 2, 2};
    SoftJointLimit m_LinearLimit;
    SoftJointLimit m_LowAngularXLimit;
    SoftJointLimit m_HighAngularXLimit;
    SoftJointLimit m_AngularYLimit;
    SoftJointLimit m_AngularZLimit;
    SoftJointLimit* const m_Limits[5] = {&m_LinearLimit, &m_LowAngularXLimit, &m_HighAngularXLimit, &m_AngularYLimit,
        &m_AngularZLimit};
    Vector3f m_TargetPosition = Vector3f::zero();
    Vector3f m_TargetVelocity = Vector3f::zero();
    JointDrive m_XDrive;
    JointDrive m_YDrive;
    JointDrive m_ZDrive;
    Quaternionf m_TargetRotation = Quaternionf::identity();
    Vector3f m_TargetAngularVelocity = Vector3f::zero();
    int m_RotationDriveMode = 0;
    JointDrive m_AngularXDrive;
    JointDrive m_AngularYZDrive;
    JointDrive m_SlerpDrive;
    JointDrive* const m_Drives[6] = {&m_XDrive, &m_YDrive, &m_ZDrive, &m_AngularXDrive, &m_AngularYZDrive, &m_SlerpDrive};
    int m_ProjectionMode = 0;
    float m_ProjectionDistance = 0.1f;
    float m_ProjectionAngle = 5.0f;
    bool m_ConfiguredInWorldSpace = false;
    bool m_SwapBodies = false;
};
