// Internal-call bodies of NuvraEngine.Joint, NuvraEngine.HingeJoint (limits,
// motor, spring, angle and rate), NuvraEngine.SpringJoint (spring, damper and
// the distance range) and NuvraEngine.CharacterJoint (swing axis, twist and
// swing limits, drive and targets). A
// destroyed or unbound joint raises NullReferenceException; a connected body
// that is no Rigidbody (or null) leaves the joint held to the world.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/Joint.h"

namespace JointBindingsDetail
{
    Joint* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Joint>(self); }
    HingeJoint* Hinge(MonoObject* self) { return ResolveNativeObjectOrThrow<HingeJoint>(self); }

    MonoObject* get_connectedBody(MonoObject* self)
    {
        Joint* joint = Self(self);
        return joint != nullptr ? GetOrCreateManagedObject(joint->GetConnectedBody().Dereference()) : nullptr;
    }

    void set_connectedBody(MonoObject* self, MonoObject* body)
    {
        if (Joint* joint = Self(self))
            joint->SetConnectedBody(PPtr<Rigidbody>(GetInstanceIDOfReference(body)));
    }

#define NUVRA_JOINT_VECTOR(Name, Getter, Setter)                                                                      \
    void INTERNAL_get_##Name(MonoObject* self, Vector3f* value)                                                       \
    {                                                                                                                  \
        if (Joint* joint = Self(self))                                                                                 \
            *value = joint->Getter();                                                                                  \
    }                                                                                                                  \
    void INTERNAL_set_##Name(MonoObject* self, const Vector3f* value)                                                 \
    {                                                                                                                  \
        if (Joint* joint = Self(self))                                                                                 \
            joint->Setter(*value);                                                                                     \
    }

    NUVRA_JOINT_VECTOR(axis, GetAxis, SetAxis)
    NUVRA_JOINT_VECTOR(anchor, GetAnchor, SetAnchor)
    NUVRA_JOINT_VECTOR(connectedAnchor, GetConnectedAnchor, SetConnectedAnchor)
#undef NUVRA_JOINT_VECTOR

#define NUVRA_JOINT_VALUE(Type, Name, Getter, Setter)                                                                 \
    Type get_##Name(MonoObject* self)                                                                                  \
    {                                                                                                                  \
        Joint* joint = Self(self);                                                                                     \
        return joint != nullptr ? joint->Getter() : Type();                                                            \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, Type value)                                                                      \
    {                                                                                                                  \
        if (Joint* joint = Self(self))                                                                                 \
            joint->Setter(value);                                                                                      \
    }

    NUVRA_JOINT_VALUE(bool, autoConfigureConnectedAnchor, GetAutoConfigureConnectedAnchor,
        SetAutoConfigureConnectedAnchor)
    NUVRA_JOINT_VALUE(float, breakForce, GetBreakForce, SetBreakForce)
    NUVRA_JOINT_VALUE(float, breakTorque, GetBreakTorque, SetBreakTorque)
    NUVRA_JOINT_VALUE(bool, enableCollision, GetEnableCollision, SetEnableCollision)
#undef NUVRA_JOINT_VALUE

    MonoBoolean Hinge_get_useLimits(MonoObject* self)
    {
        HingeJoint* hinge = Hinge(self);
        return hinge != nullptr && hinge->GetUseLimits();
    }

    void Hinge_set_useLimits(MonoObject* self, MonoBoolean value)
    {
        if (HingeJoint* hinge = Hinge(self))
            hinge->SetUseLimits(value != 0);
    }

    void Hinge_INTERNAL_get_limits(MonoObject* self, JointLimits* value)
    {
        if (HingeJoint* hinge = Hinge(self))
            *value = hinge->GetLimits();
    }

    void Hinge_INTERNAL_set_limits(MonoObject* self, const JointLimits* value)
    {
        if (HingeJoint* hinge = Hinge(self))
            hinge->SetLimits(*value);
    }

    MonoBoolean Hinge_get_useMotor(MonoObject* self)
    {
        HingeJoint* hinge = Hinge(self);
        return hinge != nullptr && hinge->GetUseMotor();
    }

    void Hinge_set_useMotor(MonoObject* self, MonoBoolean value)
    {
        if (HingeJoint* hinge = Hinge(self))
            hinge->SetUseMotor(value != 0);
    }

    void Hinge_INTERNAL_get_motor(MonoObject* self, JointMotor* value)
    {
        if (HingeJoint* hinge = Hinge(self))
            *value = hinge->GetMotor();
    }

    void Hinge_INTERNAL_set_motor(MonoObject* self, const JointMotor* value)
    {
        if (HingeJoint* hinge = Hinge(self))
            hinge->SetMotor(*value);
    }

    float Hinge_get_angle(MonoObject* self)
    {
        HingeJoint* hinge = Hinge(self);
        return hinge != nullptr ? hinge->GetAngle() : 0.0f;
    }

    float Hinge_get_velocity(MonoObject* self)
    {
        HingeJoint* hinge = Hinge(self);
        return hinge != nullptr ? hinge->GetVelocity() : 0.0f;
    }

    MonoBoolean Hinge_get_useSpring(MonoObject* self)
    {
        HingeJoint* hinge = Hinge(self);
        return hinge != nullptr && hinge->GetUseSpring();
    }

    void Hinge_set_useSpring(MonoObject* self, MonoBoolean value)
    {
        if (HingeJoint* hinge = Hinge(self))
            hinge->SetUseSpring(value != 0);
    }

    void Hinge_INTERNAL_get_spring(MonoObject* self, JointSpring* value)
    {
        if (HingeJoint* hinge = Hinge(self))
            *value = hinge->GetSpring();
    }

    void Hinge_INTERNAL_set_spring(MonoObject* self, const JointSpring* value)
    {
        if (HingeJoint* hinge = Hinge(self))
            hinge->SetSpring(*value);
    }

    SpringJoint* Spring(MonoObject* self) { return ResolveNativeObjectOrThrow<SpringJoint>(self); }

#define NUVRA_SPRING_VALUE(Name, Getter, Setter)                                                      \
    float Spring_get_##Name(MonoObject* self)                                                        \
    {                                                                                                \
        SpringJoint* joint = Spring(self);                                                           \
        return joint != nullptr ? joint->Getter() : 0.0f;                                            \
    }                                                                                                \
    void Spring_set_##Name(MonoObject* self, float value)                                            \
    {                                                                                                \
        if (SpringJoint* joint = Spring(self))                                                       \
            joint->Setter(value);                                                                    \
    }
    NUVRA_SPRING_VALUE(spring, GetSpring, SetSpring)
    NUVRA_SPRING_VALUE(damper, GetDamper, SetDamper)
    NUVRA_SPRING_VALUE(minDistance, GetMinDistance, SetMinDistance)
    NUVRA_SPRING_VALUE(maxDistance, GetMaxDistance, SetMaxDistance)
#undef NUVRA_SPRING_VALUE

    CharacterJoint* Character(MonoObject* self) { return ResolveNativeObjectOrThrow<CharacterJoint>(self); }

#define NUVRA_CHARACTER_RECORD(Type, Name, Getter, Setter)                                            \
    void Character_INTERNAL_get_##Name(MonoObject* self, Type* value)                                \
    {                                                                                                \
        if (CharacterJoint* joint = Character(self))                                                 \
            *value = joint->Getter();                                                                \
    }                                                                                                \
    void Character_INTERNAL_set_##Name(MonoObject* self, const Type* value)                          \
    {                                                                                                \
        if (CharacterJoint* joint = Character(self))                                                 \
            joint->Setter(*value);                                                                   \
    }
    NUVRA_CHARACTER_RECORD(Vector3f, swingAxis, GetSwingAxis, SetSwingAxis)
    NUVRA_CHARACTER_RECORD(SoftJointLimit, lowTwistLimit, GetLowTwistLimit, SetLowTwistLimit)
    NUVRA_CHARACTER_RECORD(SoftJointLimit, highTwistLimit, GetHighTwistLimit, SetHighTwistLimit)
    NUVRA_CHARACTER_RECORD(SoftJointLimit, swing1Limit, GetSwing1Limit, SetSwing1Limit)
    NUVRA_CHARACTER_RECORD(SoftJointLimit, swing2Limit, GetSwing2Limit, SetSwing2Limit)
    NUVRA_CHARACTER_RECORD(Quaternionf, targetRotation, GetTargetRotation, SetTargetRotation)
    NUVRA_CHARACTER_RECORD(Vector3f, targetAngularVelocity, GetTargetAngularVelocity, SetTargetAngularVelocity)
    NUVRA_CHARACTER_RECORD(JointDrive, rotationDrive, GetRotationDrive, SetRotationDrive)
#undef NUVRA_CHARACTER_RECORD

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Joint::get_connectedBody", get_connectedBody),
        NUVRA_BINDING("NuvraEngine.Joint::set_connectedBody", set_connectedBody),
        NUVRA_BINDING("NuvraEngine.Joint::INTERNAL_get_axis", INTERNAL_get_axis),
        NUVRA_BINDING("NuvraEngine.Joint::INTERNAL_set_axis", INTERNAL_set_axis),
        NUVRA_BINDING("NuvraEngine.Joint::INTERNAL_get_anchor", INTERNAL_get_anchor),
        NUVRA_BINDING("NuvraEngine.Joint::INTERNAL_set_anchor", INTERNAL_set_anchor),
        NUVRA_BINDING("NuvraEngine.Joint::INTERNAL_get_connectedAnchor", INTERNAL_get_connectedAnchor),
        NUVRA_BINDING("NuvraEngine.Joint::INTERNAL_set_connectedAnchor", INTERNAL_set_connectedAnchor),
        NUVRA_BINDING("NuvraEngine.Joint::get_autoConfigureConnectedAnchor", get_autoConfigureConnectedAnchor),
        NUVRA_BINDING("NuvraEngine.Joint::set_autoConfigureConnectedAnchor", set_autoConfigureConnectedAnchor),
        NUVRA_BINDING("NuvraEngine.Joint::get_breakForce", get_breakForce),
        NUVRA_BINDING("NuvraEngine.Joint::set_breakForce", set_breakForce),
        NUVRA_BINDING("NuvraEngine.Joint::get_breakTorque", get_breakTorque),
        NUVRA_BINDING("NuvraEngine.Joint::set_breakTorque", set_breakTorque),
        NUVRA_BINDING("NuvraEngine.Joint::get_enableCollision", get_enableCollision),
        NUVRA_BINDING("NuvraEngine.Joint::set_enableCollision", set_enableCollision),
        NUVRA_BINDING("NuvraEngine.HingeJoint::get_useLimits", Hinge_get_useLimits),
        NUVRA_BINDING("NuvraEngine.HingeJoint::set_useLimits", Hinge_set_useLimits),
        NUVRA_BINDING("NuvraEngine.HingeJoint::INTERNAL_get_limits", Hinge_INTERNAL_get_limits),
        NUVRA_BINDING("NuvraEngine.HingeJoint::INTERNAL_set_limits", Hinge_INTERNAL_set_limits),
        NUVRA_BINDING("NuvraEngine.HingeJoint::get_useMotor", Hinge_get_useMotor),
        NUVRA_BINDING("NuvraEngine.HingeJoint::set_useMotor", Hinge_set_useMotor),
        NUVRA_BINDING("NuvraEngine.HingeJoint::INTERNAL_get_motor", Hinge_INTERNAL_get_motor),
        NUVRA_BINDING("NuvraEngine.HingeJoint::INTERNAL_set_motor", Hinge_INTERNAL_set_motor),
        NUVRA_BINDING("NuvraEngine.HingeJoint::get_useSpring", Hinge_get_useSpring),
        NUVRA_BINDING("NuvraEngine.HingeJoint::set_useSpring", Hinge_set_useSpring),
        NUVRA_BINDING("NuvraEngine.HingeJoint::INTERNAL_get_spring", Hinge_INTERNAL_get_spring),
        NUVRA_BINDING("NuvraEngine.HingeJoint::INTERNAL_set_spring", Hinge_INTERNAL_set_spring),
        NUVRA_BINDING("NuvraEngine.HingeJoint::get_angle", Hinge_get_angle),
        NUVRA_BINDING("NuvraEngine.HingeJoint::get_velocity", Hinge_get_velocity),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_swingAxis", Character_INTERNAL_get_swingAxis),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_swingAxis", Character_INTERNAL_set_swingAxis),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_lowTwistLimit", Character_INTERNAL_get_lowTwistLimit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_lowTwistLimit", Character_INTERNAL_set_lowTwistLimit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_highTwistLimit", Character_INTERNAL_get_highTwistLimit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_highTwistLimit", Character_INTERNAL_set_highTwistLimit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_swing1Limit", Character_INTERNAL_get_swing1Limit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_swing1Limit", Character_INTERNAL_set_swing1Limit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_swing2Limit", Character_INTERNAL_get_swing2Limit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_swing2Limit", Character_INTERNAL_set_swing2Limit),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_targetRotation", Character_INTERNAL_get_targetRotation),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_targetRotation", Character_INTERNAL_set_targetRotation),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_targetAngularVelocity", Character_INTERNAL_get_targetAngularVelocity),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_targetAngularVelocity", Character_INTERNAL_set_targetAngularVelocity),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_get_rotationDrive", Character_INTERNAL_get_rotationDrive),
        NUVRA_BINDING("NuvraEngine.CharacterJoint::INTERNAL_set_rotationDrive", Character_INTERNAL_set_rotationDrive),
        NUVRA_BINDING("NuvraEngine.SpringJoint::get_spring", Spring_get_spring),
        NUVRA_BINDING("NuvraEngine.SpringJoint::set_spring", Spring_set_spring),
        NUVRA_BINDING("NuvraEngine.SpringJoint::get_damper", Spring_get_damper),
        NUVRA_BINDING("NuvraEngine.SpringJoint::set_damper", Spring_set_damper),
        NUVRA_BINDING("NuvraEngine.SpringJoint::get_minDistance", Spring_get_minDistance),
        NUVRA_BINDING("NuvraEngine.SpringJoint::set_minDistance", Spring_set_minDistance),
        NUVRA_BINDING("NuvraEngine.SpringJoint::get_maxDistance", Spring_get_maxDistance),
        NUVRA_BINDING("NuvraEngine.SpringJoint::set_maxDistance", Spring_set_maxDistance),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
