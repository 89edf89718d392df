// Internal-call bodies of NuvraEngine.ConfigurableJoint: every stored field
// read back as stored, every setter through the joint's own, which patches
// a live joint or, for the world-space and swap flags, makes it anew. A
// destroyed or unbound joint raises NullReferenceException.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/Joint.h"

namespace ConfigurableJointBindingsDetail
{
    // Every body below starts here and still tests the result, so a joint that did not resolve is
    // never dereferenced.
    ConfigurableJoint* Of(MonoObject* self) { return ResolveNativeObjectOrThrow<ConfigurableJoint>(self); }

    // The axis is a template argument because a script property passes only the object: each
    // property needs a function of its own. The table uses 0 to 2 for x, y and z motion and 3 to 5
    // for angular X, Y and Z.
    template<int Axis>
    int GetMotion(MonoObject* self)
    {
        ConfigurableJoint* joint = Of(self);
        // The 0 only fills the return value when there is no joint; it is not a stored motion.
        return joint != nullptr ? joint->GetMotion(Axis) : 0;
    }

    // The number from the script goes to the joint as it is, with no range check at this level.
    template<int Axis>
    void SetMotion(MonoObject* self, int motion)
    {
        if (ConfigurableJoint* joint = Of(self))
            joint->SetMotion(Axis, motion);
    }

    // The limit is written through the script's pointer, which stays untouched when no joint
    // resolves. The table numbers the limits 0 linear, 1 low angular X, 2 high angular X, 3
    // angular Y and 4 angular Z.
    template<int Which>
    void GetLimit(MonoObject* self, SoftJointLimit* value)
    {
        // The structure is copied whole, so the native SoftJointLimit must keep the same field
        // order and sizes as the managed one.
        if (ConfigurableJoint* joint = Of(self))
            *value = joint->GetLimit(Which);
    }

    // This uses the same numbering as GetLimit. The value arrives by pointer and is read only
    // after the joint has resolved.
    template<int Which>
    void SetLimit(MonoObject* self, const SoftJointLimit* value)
    {
        if (ConfigurableJoint* joint = Of(self))
            joint->SetLimit(Which, *value);
    }

    // Drives have their own numbering: 0 to 2 are x, y and z, 3 is angular X, 4 is angular YZ and
    // 5 is slerp. Index 4 therefore means one drive shared by Y and Z here, but angular Y alone in
    // GetMotion.
    template<int Which>
    void GetDrive(MonoObject* self, JointDrive* value)
    {
        if (ConfigurableJoint* joint = Of(self))
            *value = joint->GetDrive(Which);
    }

    // The whole drive is replaced at once, so a script that wants to change one field has to read
    // the drive first and write it back.
    template<int Which>
    void SetDrive(MonoObject* self, const JointDrive* value)
    {
        if (ConfigurableJoint* joint = Of(self))
            joint->SetDrive(Which, *value);
    }

    // The joint's getter is itself a template argument, which gives each property a plain function
    // with no lookup at run time. The getter returns a reference, and the assignment copies from
    // it, so the script never holds a pointer into the joint.
    template<class T, const T& (ConfigurableJoint::*Get)() const>
    void GetRecord(MonoObject* self, T* value)
    {
        if (ConfigurableJoint* joint = Of(self))
            *value = (joint->*Get)();
    }

    // This is the counterpart of GetRecord for vectors and quaternions. The setter must take a
    // const reference to exactly T, or the instantiation does not compile.
    template<class T, void (ConfigurableJoint::*Set)(const T&)>
    void SetRecord(MonoObject* self, const T* value)
    {
        if (ConfigurableJoint* joint = Of(self))
            (joint->*Set)(*value);
    }

    // Values such as int and float fit in the return value, so no output pointer is needed. T is
    // both the script's type and the getter's type.
    template<class T, T (ConfigurableJoint::*Get)() const>
    T GetPlain(MonoObject* self)
    {
        ConfigurableJoint* joint = Of(self);
        // T() is zero for the int and float instantiations in the table.
        return joint != nullptr ? (joint->*Get)() : T();
    }

    // The value passes straight to the joint's setter, without clamping or checks here.
    template<class T, void (ConfigurableJoint::*Set)(T)>
    void SetPlain(MonoObject* self, T value)
    {
        if (ConfigurableJoint* joint = Of(self))
            (joint->*Set)(value);
    }

    // The flags do not go through GetPlain, which uses a single type on both sides: the script
    // side needs MonoBoolean, and the && expression converts to it.
    MonoBoolean get_configuredInWorldSpace(MonoObject* self)
    {
        ConfigurableJoint* joint = Of(self);
        return joint != nullptr && joint->GetConfiguredInWorldSpace();
    }

    // Any nonzero byte counts as true, so a 2 sets the flag just as a 1 does.
    void set_configuredInWorldSpace(MonoObject* self, MonoBoolean value)
    {
        if (ConfigurableJoint* joint = Of(self))
            joint->SetConfiguredInWorldSpace(value != 0);
    }

    // A joint that did not resolve reads as false.
    MonoBoolean get_swapBodies(MonoObject* self)
    {
        ConfigurableJoint* joint = Of(self);
        return joint != nullptr && joint->GetSwapBodies();
    }

    // As with the world-space flag, setting this can make the joint anew, so it costs more than
    // the setters that patch a live one.
    void set_swapBodies(MonoObject* self, MonoBoolean value)
    {
        if (ConfigurableJoint* joint = Of(self))
            joint->SetSwapBodies(value != 0);
    }

    using CJ = ConfigurableJoint;

// Template arguments containing a comma must be wrapped in parentheses when passed to this macro,
// or the preprocessor splits them in two. GetMotion<0> has no comma and needs none.
#define NUVRA_CJ(name, function) NUVRA_BINDING("NuvraEngine.ConfigurableJoint::" name, function)
    // The index or member pointer is the only tie between a property name and its field. A wrong
    // one still compiles and silently reaches another field, so keep both halves of a pair alike,
    // as in GetDrive<3> and SetDrive<3> for angularXDrive.
    const BindingEntry kBindings[] = {
        NUVRA_CJ("INTERNAL_get_secondaryAxis", (GetRecord<Vector3f, &CJ::GetSecondaryAxis>)),
        NUVRA_CJ("INTERNAL_set_secondaryAxis", (SetRecord<Vector3f, &CJ::SetSecondaryAxis>)),
        NUVRA_CJ("get_xMotion", GetMotion<0>),
        NUVRA_CJ("set_xMotion", SetMotion<0>),
        NUVRA_CJ("get_yMotion", GetMotion<1>),
        NUVRA_CJ("set_yMotion", SetMotion<1>),
        NUVRA_CJ("get_zMotion", GetMotion<2>),
        NUVRA_CJ("set_zMotion", SetMotion<2>),
        NUVRA_CJ("get_angularXMotion", GetMotion<3>),
        NUVRA_CJ("set_angularXMotion", SetMotion<3>),
        NUVRA_CJ("get_angularYMotion", GetMotion<4>),
        NUVRA_CJ("set_angularYMotion", SetMotion<4>),
        NUVRA_CJ("get_angularZMotion", GetMotion<5>),
        NUVRA_CJ("set_angularZMotion", SetMotion<5>),
        NUVRA_CJ("INTERNAL_get_linearLimit", GetLimit<0>),
        NUVRA_CJ("INTERNAL_set_linearLimit", SetLimit<0>),
        NUVRA_CJ("INTERNAL_get_lowAngularXLimit", GetLimit<1>),
        NUVRA_CJ("INTERNAL_set_lowAngularXLimit", SetLimit<1>),
        NUVRA_CJ("INTERNAL_get_highAngularXLimit", GetLimit<2>),
        NUVRA_CJ("INTERNAL_set_highAngularXLimit", SetLimit<2>),
        NUVRA_CJ("INTERNAL_get_angularYLimit", GetLimit<3>),
        NUVRA_CJ("INTERNAL_set_angularYLimit", SetLimit<3>),
        NUVRA_CJ("INTERNAL_get_angularZLimit", GetLimit<4>),
        NUVRA_CJ("INTERNAL_set_angularZLimit", SetLimit<4>),
        NUVRA_CJ("INTERNAL_get_targetPosition", (GetRecord<Vector3f, &CJ::GetTargetPosition>)),
        NUVRA_CJ("INTERNAL_set_targetPosition", (SetRecord<Vector3f, &CJ::SetTargetPosition>)),
        NUVRA_CJ("INTERNAL_get_targetVelocity", (GetRecord<Vector3f, &CJ::GetTargetVelocity>)),
        NUVRA_CJ("INTERNAL_set_targetVelocity", (SetRecord<Vector3f, &CJ::SetTargetVelocity>)),
        NUVRA_CJ("INTERNAL_get_xDrive", GetDrive<0>),
        NUVRA_CJ("INTERNAL_set_xDrive", SetDrive<0>),
        NUVRA_CJ("INTERNAL_get_yDrive", GetDrive<1>),
        NUVRA_CJ("INTERNAL_set_yDrive", SetDrive<1>),
        NUVRA_CJ("INTERNAL_get_zDrive", GetDrive<2>),
        NUVRA_CJ("INTERNAL_set_zDrive", SetDrive<2>),
        NUVRA_CJ("INTERNAL_get_targetRotation", (GetRecord<Quaternionf, &CJ::GetTargetRotation>)),
        NUVRA_CJ("INTERNAL_set_targetRotation", (SetRecord<Quaternionf, &CJ::SetTargetRotation>)),
        NUVRA_CJ("INTERNAL_get_targetAngularVelocity", (GetRecord<Vector3f, &CJ::GetTargetAngularVelocity>)),
        NUVRA_CJ("INTERNAL_set_targetAngularVelocity", (SetRecord<Vector3f, &CJ::SetTargetAngularVelocity>)),
        NUVRA_CJ("get_rotationDriveMode", (GetPlain<int, &CJ::GetRotationDriveMode>)),
        NUVRA_CJ("set_rotationDriveMode", (SetPlain<int, &CJ::SetRotationDriveMode>)),
        NUVRA_CJ("INTERNAL_get_angularXDrive", GetDrive<3>),
        NUVRA_CJ("INTERNAL_set_angularXDrive", SetDrive<3>),
        NUVRA_CJ("INTERNAL_get_angularYZDrive", GetDrive<4>),
        NUVRA_CJ("INTERNAL_set_angularYZDrive", SetDrive<4>),
        NUVRA_CJ("INTERNAL_get_slerpDrive", GetDrive<5>),
        NUVRA_CJ("INTERNAL_set_slerpDrive", SetDrive<5>),
        NUVRA_CJ("get_projectionMode", (GetPlain<int, &CJ::GetProjectionMode>)),
        NUVRA_CJ("set_projectionMode", (SetPlain<int, &CJ::SetProjectionMode>)),
        NUVRA_CJ("get_projectionDistance", (GetPlain<float, &CJ::GetProjectionDistance>)),
        NUVRA_CJ("set_projectionDistance", (SetPlain<float, &CJ::SetProjectionDistance>)),
        NUVRA_CJ("get_projectionAngle", (GetPlain<float, &CJ::GetProjectionAngle>)),
        NUVRA_CJ("set_projectionAngle", (SetPlain<float, &CJ::SetProjectionAngle>)),
        NUVRA_CJ("get_configuredInWorldSpace", get_configuredInWorldSpace),
        NUVRA_CJ("set_configuredInWorldSpace", set_configuredInWorldSpace),
        NUVRA_CJ("get_swapBodies", get_swapBodies),
        NUVRA_CJ("set_swapBodies", set_swapBodies),
    };
#undef NUVRA_CJ
    // The registrar takes the finished table, so a property added above needs no further
    // registration step.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
