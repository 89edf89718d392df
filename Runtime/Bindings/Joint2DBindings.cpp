// Internal-call bodies of NuvraEngine.Joint2D, AnchoredJoint2D and the
// distance, hinge, spring, slider and wheel 2D joints. Every body resolves its joint first;
// a null, destroyed or foreign reference raises NullReferenceException and
// changes nothing. Values and records cross by reference; readouts are zero
// without a live joint.
#include "Runtime/Bindings/BindingHelpers.h"

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/Joint2D.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace Joint2DBindingsDetail
{
    Joint2D* Joint(MonoObject* self) { return ResolveNativeObjectOrThrow<Joint2D>(self); }
    AnchoredJoint2D* Anchored(MonoObject* self) { return ResolveNativeObjectOrThrow<AnchoredJoint2D>(self); }

    MonoObject* get_connectedBody(MonoObject* self)
    {
        Joint2D* joint = Joint(self);
        return joint != nullptr ? GetOrCreateManagedObject(joint->GetConnectedBody().Dereference()) : nullptr;
    }
    void set_connectedBody(MonoObject* self, MonoObject* body)
    {
        if (Joint2D* joint = Joint(self))
            joint->SetConnectedBody(PPtr<Rigidbody2D>(GetInstanceIDOfReference(body)));
    }
    MonoBoolean get_collideConnected(MonoObject* self)
    {
        Joint2D* joint = Joint(self);
        return joint != nullptr && joint->GetCollideConnected();
    }
    void set_collideConnected(MonoObject* self, MonoBoolean collide)
    {
        if (Joint2D* joint = Joint(self))
            joint->SetCollideConnected(collide != 0);
    }

    void INTERNAL_get_anchor(MonoObject* self, Vector2f* value)
    {
        if (AnchoredJoint2D* joint = Anchored(self))
            *value = joint->GetAnchor();
    }
    void INTERNAL_set_anchor(MonoObject* self, const Vector2f* value)
    {
        if (AnchoredJoint2D* joint = Anchored(self))
            joint->SetAnchor(*value);
    }
    void INTERNAL_get_connectedAnchor(MonoObject* self, Vector2f* value)
    {
        if (AnchoredJoint2D* joint = Anchored(self))
            *value = joint->GetConnectedAnchor();
    }
    void INTERNAL_set_connectedAnchor(MonoObject* self, const Vector2f* value)
    {
        if (AnchoredJoint2D* joint = Anchored(self))
            joint->SetConnectedAnchor(*value);
    }

    // Reaction readouts, one pair per concrete class (each resolves its own
    // class).
    template<class T>
    void ReactionForce(MonoObject* self, float timeStep, Vector2f* value)
    {
        if (T* joint = ResolveNativeObjectOrThrow<T>(self))
            *value = joint->GetReactionForce(timeStep);
    }
    template<class T>
    float ReactionTorque(MonoObject* self, float timeStep)
    {
        T* joint = ResolveNativeObjectOrThrow<T>(self);
        return joint != nullptr ? joint->GetReactionTorque(timeStep) : 0.0f;
    }

#define JOINT_VALUE(Class, Type, Name, Getter, Setter)                                                                 \
    Type Class##_get_##Name(MonoObject* self)                                                                          \
    {                                                                                                                  \
        Class* joint = ResolveNativeObjectOrThrow<Class>(self);                                                        \
        return joint != nullptr ? Type(joint->Getter()) : Type();                                                      \
    }                                                                                                                  \
    void Class##_set_##Name(MonoObject* self, Type value)                                                              \
    {                                                                                                                  \
        if (Class* joint = ResolveNativeObjectOrThrow<Class>(self))                                                    \
            joint->Setter(value);                                                                                      \
    }
    JOINT_VALUE(DistanceJoint2D, float, distance, GetDistance, SetDistance)
    JOINT_VALUE(DistanceJoint2D, MonoBoolean, maxDistanceOnly, GetMaxDistanceOnly, SetMaxDistanceOnly)
    JOINT_VALUE(SpringJoint2D, float, distance, GetDistance, SetDistance)
    JOINT_VALUE(SpringJoint2D, float, dampingRatio, GetDampingRatio, SetDampingRatio)
    JOINT_VALUE(SpringJoint2D, float, frequency, GetFrequency, SetFrequency)
    JOINT_VALUE(HingeJoint2D, MonoBoolean, useMotor, GetUseMotor, SetUseMotor)
    JOINT_VALUE(HingeJoint2D, MonoBoolean, useLimits, GetUseLimits, SetUseLimits)
    JOINT_VALUE(SliderJoint2D, float, angle, GetAngle, SetAngle)
    JOINT_VALUE(SliderJoint2D, MonoBoolean, useMotor, GetUseMotor, SetUseMotor)
    JOINT_VALUE(SliderJoint2D, MonoBoolean, useLimits, GetUseLimits, SetUseLimits)
    JOINT_VALUE(WheelJoint2D, MonoBoolean, useMotor, GetUseMotor, SetUseMotor)
#undef JOINT_VALUE

    HingeJoint2D* Hinge(MonoObject* self) { return ResolveNativeObjectOrThrow<HingeJoint2D>(self); }

    void Hinge_INTERNAL_get_motor(MonoObject* self, JointMotor2D* value)
    {
        if (HingeJoint2D* joint = Hinge(self))
            *value = joint->GetMotor();
    }
    void Hinge_INTERNAL_set_motor(MonoObject* self, const JointMotor2D* value)
    {
        if (HingeJoint2D* joint = Hinge(self))
            joint->SetMotor(*value);
    }
    void Hinge_INTERNAL_get_limits(MonoObject* self, JointAngleLimit2D* value)
    {
        if (HingeJoint2D* joint = Hinge(self))
            *value = joint->GetLimits();
    }
    void Hinge_INTERNAL_set_limits(MonoObject* self, const JointAngleLimit2D* value)
    {
        if (HingeJoint2D* joint = Hinge(self))
            joint->SetLimits(*value);
    }
    int Hinge_get_limitState(MonoObject* self)
    {
        HingeJoint2D* joint = Hinge(self);
        return joint != nullptr ? joint->GetLimitState() : 0;
    }
    float Hinge_get_referenceAngle(MonoObject* self)
    {
        HingeJoint2D* joint = Hinge(self);
        return joint != nullptr ? joint->GetReferenceAngle() : 0.0f;
    }
    float Hinge_get_jointAngle(MonoObject* self)
    {
        HingeJoint2D* joint = Hinge(self);
        return joint != nullptr ? joint->GetJointAngle() : 0.0f;
    }
    float Hinge_get_jointSpeed(MonoObject* self)
    {
        HingeJoint2D* joint = Hinge(self);
        return joint != nullptr ? joint->GetJointSpeed() : 0.0f;
    }
    float Hinge_INTERNAL_CALL_GetMotorTorque(MonoObject* self, float timeStep)
    {
        HingeJoint2D* joint = Hinge(self);
        return joint != nullptr ? joint->GetMotorTorque(timeStep) : 0.0f;
    }

    // Records by reference and readouts of the slider and the wheel.
    template<class T, class Record, const Record& (T::*Getter)() const>
    void GetRecord(MonoObject* self, Record* value)
    {
        if (T* joint = ResolveNativeObjectOrThrow<T>(self))
            *value = (joint->*Getter)();
    }
    template<class T, class Record, void (T::*Setter)(const Record&)>
    void SetRecord(MonoObject* self, const Record* value)
    {
        if (T* joint = ResolveNativeObjectOrThrow<T>(self))
            (joint->*Setter)(*value);
    }
    template<class T, class Result, Result (T::*Readout)() const>
    Result Read(MonoObject* self)
    {
        T* joint = ResolveNativeObjectOrThrow<T>(self);
        return joint != nullptr ? Result((joint->*Readout)()) : Result();
    }
    template<class T, float (T::*Readout)(float) const>
    float ReadAtStep(MonoObject* self, float timeStep)
    {
        T* joint = ResolveNativeObjectOrThrow<T>(self);
        return joint != nullptr ? (joint->*Readout)(timeStep) : 0.0f;
    }

#define CALL(klass, name, function) NUVRA_BINDING("NuvraEngine." #klass "::" #name, function)
#define VALUE(klass, name) CALL(klass, get_##name, klass##_get_##name), CALL(klass, set_##name, klass##_set_##name)
#define REACTIONS(klass)                                                                                               \
    CALL(klass, klass##_CUSTOM_INTERNAL_GetReactionForce, ReactionForce<klass>),                                        \
        CALL(klass, INTERNAL_CALL_GetReactionTorque, ReactionTorque<klass>)
    const BindingEntry kBindings[] = {
        CALL(Joint2D, get_connectedBody, get_connectedBody),
        CALL(Joint2D, set_connectedBody, set_connectedBody),
        CALL(Joint2D, get_collideConnected, get_collideConnected),
        CALL(Joint2D, set_collideConnected, set_collideConnected),
        CALL(AnchoredJoint2D, INTERNAL_get_anchor, INTERNAL_get_anchor),
        CALL(AnchoredJoint2D, INTERNAL_set_anchor, INTERNAL_set_anchor),
        CALL(AnchoredJoint2D, INTERNAL_get_connectedAnchor, INTERNAL_get_connectedAnchor),
        CALL(AnchoredJoint2D, INTERNAL_set_connectedAnchor, INTERNAL_set_connectedAnchor),
        VALUE(DistanceJoint2D, distance),
        VALUE(DistanceJoint2D, maxDistanceOnly),
        REACTIONS(DistanceJoint2D),
        VALUE(SpringJoint2D, distance),
        VALUE(SpringJoint2D, dampingRatio),
        VALUE(SpringJoint2D, frequency),
        REACTIONS(SpringJoint2D),
        VALUE(HingeJoint2D, useMotor),
        VALUE(HingeJoint2D, useLimits),
        CALL(HingeJoint2D, INTERNAL_get_motor, Hinge_INTERNAL_get_motor),
        CALL(HingeJoint2D, INTERNAL_set_motor, Hinge_INTERNAL_set_motor),
        CALL(HingeJoint2D, INTERNAL_get_limits, Hinge_INTERNAL_get_limits),
        CALL(HingeJoint2D, INTERNAL_set_limits, Hinge_INTERNAL_set_limits),
        CALL(HingeJoint2D, get_limitState, Hinge_get_limitState),
        CALL(HingeJoint2D, get_referenceAngle, Hinge_get_referenceAngle),
        CALL(HingeJoint2D, get_jointAngle, Hinge_get_jointAngle),
        CALL(HingeJoint2D, get_jointSpeed, Hinge_get_jointSpeed),
        REACTIONS(HingeJoint2D),
        CALL(HingeJoint2D, INTERNAL_CALL_GetMotorTorque, Hinge_INTERNAL_CALL_GetMotorTorque),
        VALUE(SliderJoint2D, angle),
        VALUE(SliderJoint2D, useMotor),
        VALUE(SliderJoint2D, useLimits),
        CALL(SliderJoint2D, INTERNAL_get_motor, (GetRecord<SliderJoint2D, JointMotor2D, &SliderJoint2D::GetMotor>)),
        CALL(SliderJoint2D, INTERNAL_set_motor, (SetRecord<SliderJoint2D, JointMotor2D, &SliderJoint2D::SetMotor>)),
        CALL(SliderJoint2D, INTERNAL_get_limits,
            (GetRecord<SliderJoint2D, JointTranslationLimits2D, &SliderJoint2D::GetLimits>)),
        CALL(SliderJoint2D, INTERNAL_set_limits,
            (SetRecord<SliderJoint2D, JointTranslationLimits2D, &SliderJoint2D::SetLimits>)),
        CALL(SliderJoint2D, get_limitState, (Read<SliderJoint2D, int, &SliderJoint2D::GetLimitState>)),
        CALL(SliderJoint2D, get_referenceAngle, (Read<SliderJoint2D, float, &SliderJoint2D::GetReferenceAngle>)),
        CALL(SliderJoint2D, get_jointTranslation, (Read<SliderJoint2D, float, &SliderJoint2D::GetJointTranslation>)),
        CALL(SliderJoint2D, get_jointSpeed, (Read<SliderJoint2D, float, &SliderJoint2D::GetJointSpeed>)),
        CALL(SliderJoint2D, INTERNAL_CALL_GetMotorForce, (ReadAtStep<SliderJoint2D, &SliderJoint2D::GetMotorForce>)),
        CALL(WheelJoint2D, INTERNAL_get_suspension,
            (GetRecord<WheelJoint2D, JointSuspension2D, &WheelJoint2D::GetSuspension>)),
        CALL(WheelJoint2D, INTERNAL_set_suspension,
            (SetRecord<WheelJoint2D, JointSuspension2D, &WheelJoint2D::SetSuspension>)),
        VALUE(WheelJoint2D, useMotor),
        CALL(WheelJoint2D, INTERNAL_get_motor, (GetRecord<WheelJoint2D, JointMotor2D, &WheelJoint2D::GetMotor>)),
        CALL(WheelJoint2D, INTERNAL_set_motor, (SetRecord<WheelJoint2D, JointMotor2D, &WheelJoint2D::SetMotor>)),
        CALL(WheelJoint2D, get_jointTranslation, (Read<WheelJoint2D, float, &WheelJoint2D::GetJointTranslation>)),
        CALL(WheelJoint2D, get_jointSpeed, (Read<WheelJoint2D, float, &WheelJoint2D::GetJointSpeed>)),
        CALL(WheelJoint2D, INTERNAL_CALL_GetMotorTorque, (ReadAtStep<WheelJoint2D, &WheelJoint2D::GetMotorTorque>)),
    };
#undef REACTIONS
#undef VALUE
#undef CALL
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
