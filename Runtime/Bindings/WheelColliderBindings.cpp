// Internal-call bodies of NuvraEngine.WheelCollider: the stored wheel
// (centre, radius, suspension, mass, the two friction curves), the commands
// the live wheel keeps (motor, brake, steering), and its ground. A
// destroyed or unbound wheel raises NullReferenceException.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/PhysicsBindingSupport.h"
#include "Runtime/Physics/WheelCollider.h"

#include <mono/metadata/object.h>

#include <cstddef>

namespace WheelColliderBindingsDetail
{
    using PhysicsBindingSupport::ManagedWheelHit;

    // The bodies below go through this lookup and then test the result for null, so a wheel that
    // cannot be resolved ends in a plain return and no call on the native object.
    WheelCollider* Wheel(MonoObject* self) { return ResolveNativeObjectOrThrow<WheelCollider>(self); }

    void INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        // Without a wheel nothing is written, so the caller's vector keeps the contents it came
        // with.
        if (WheelCollider* wheel = Wheel(self))
            *value = wheel->GetCenter();
    }

    void INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        if (WheelCollider* wheel = Wheel(self))
            wheel->SetCenter(*value);
    }

    // The member function is a template argument, not a runtime one, so each property gets a plain
    // function of its own with the signature (MonoObject*) that the table can register. A new
    // float property needs just a table entry.
    template<float (WheelCollider::*Get)() const>
    float GetFloat(MonoObject* self)
    {
        WheelCollider* wheel = Wheel(self);
        // The 0 is a filler for a missing wheel. A wheel whose value really is 0 returns the same
        // number.
        return wheel != nullptr ? (wheel->*Get)() : 0.0f;
    }

    // Counterpart of GetFloat for the setters. The number goes on exactly as the script gave it:
    // zero, negative and NaN values are neither clamped nor rejected at this level.
    template<void (WheelCollider::*Set)(float)>
    void SetFloat(MonoObject* self, float value)
    {
        if (WheelCollider* wheel = Wheel(self))
            (wheel->*Set)(value);
    }

    // The struct is copied whole through the pointer, so the managed JointSpring must have the
    // same field order and sizes as the native one.
    void INTERNAL_get_suspensionSpring(MonoObject* self, JointSpring* value)
    {
        if (WheelCollider* wheel = Wheel(self))
            *value = wheel->GetSuspensionSpring();
    }

    void INTERNAL_set_suspensionSpring(MonoObject* self, const JointSpring* value)
    {
        // The stored spring is handed over as one unit. A script that wants to change a single
        // field has to read the struct, edit its copy and write it back.
        if (WheelCollider* wheel = Wheel(self))
            wheel->SetSuspensionSpring(*value);
    }

    // The script receives a copy of the curve. Editing that copy does not reach the wheel until it
    // is passed to the setter below, and the layout rule of the spring holds here too.
    void INTERNAL_get_forwardFriction(MonoObject* self, WheelFrictionCurve* value)
    {
        if (WheelCollider* wheel = Wheel(self))
            *value = wheel->GetForwardFriction();
    }

    void INTERNAL_set_forwardFriction(MonoObject* self, const WheelFrictionCurve* value)
    {
        if (WheelCollider* wheel = Wheel(self))
            wheel->SetForwardFriction(*value);
    }

    void INTERNAL_get_sidewaysFriction(MonoObject* self, WheelFrictionCurve* value)
    {
        if (WheelCollider* wheel = Wheel(self))
            *value = wheel->GetSidewaysFriction();
    }

    // Forward and sideways curves share the type WheelFrictionCurve, so mixing up the two setters
    // would compile without complaint. Keep each body paired with the table entry of the same
    // name.
    void INTERNAL_set_sidewaysFriction(MonoObject* self, const WheelFrictionCurve* value)
    {
        if (WheelCollider* wheel = Wheel(self))
            wheel->SetSidewaysFriction(*value);
    }

    MonoBoolean get_isGrounded(MonoObject* self)
    {
        WheelCollider* wheel = Wheel(self);
        // The null test has to stand first: && stops there, and a missing wheel reads as not
        // grounded.
        return wheel != nullptr && wheel->GetIsGrounded();
    }

    // Without ground the caller's record stays as it was.
    MonoBoolean GetGroundHit(MonoObject* self, ManagedWheelHit* hit)
    {
        WheelCollider* wheel = Wheel(self);
        // The query fills a native record first because the managed one differs in its last field:
        // it holds a reference to a managed collider object, where the native record has the
        // engine's own. That rules out a plain struct copy.
        WheelGroundHit native;
        if (wheel == nullptr || !wheel->GetGroundHit(native))
            return false;
        // These are plain values without references, so ordinary assignment is enough for the
        // garbage collector.
        hit->point = native.point;
        hit->normal = native.normal;
        hit->forwardDir = native.forwardDir;
        hit->sidewaysDir = native.sidewaysDir;
        hit->force = native.force;
        hit->forwardSlip = native.forwardSlip;
        hit->sidewaysSlip = native.sidewaysSlip;
        // This field is a managed reference, and the record may lie in the managed heap. Storing
        // it through the write barrier tells the collector about the new reference; a plain
        // assignment could leave it unnoticed by a generational collection.
        mono_gc_wbarrier_generic_store(&hit->collider, GetOrCreateManagedObject(native.collider));
        return true;
    }

    // Each string is the full managed name of an extern method and must match its declaration
    // letter for letter, just as the C++ signature must match the managed one. The ground state
    // and the rpm have getters but no setters.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_get_center", INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_set_center", INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_radius", GetFloat<&WheelCollider::GetRadius>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::set_radius", SetFloat<&WheelCollider::SetRadius>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_suspensionDistance", GetFloat<&WheelCollider::GetSuspensionDistance>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::set_suspensionDistance", SetFloat<&WheelCollider::SetSuspensionDistance>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_get_suspensionSpring", INTERNAL_get_suspensionSpring),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_set_suspensionSpring", INTERNAL_set_suspensionSpring),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_mass", GetFloat<&WheelCollider::GetMass>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::set_mass", SetFloat<&WheelCollider::SetMass>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_get_forwardFriction", INTERNAL_get_forwardFriction),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_set_forwardFriction", INTERNAL_set_forwardFriction),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_get_sidewaysFriction", INTERNAL_get_sidewaysFriction),
        NUVRA_BINDING("NuvraEngine.WheelCollider::INTERNAL_set_sidewaysFriction", INTERNAL_set_sidewaysFriction),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_motorTorque", GetFloat<&WheelCollider::GetMotorTorque>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::set_motorTorque", SetFloat<&WheelCollider::SetMotorTorque>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_brakeTorque", GetFloat<&WheelCollider::GetBrakeTorque>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::set_brakeTorque", SetFloat<&WheelCollider::SetBrakeTorque>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_steerAngle", GetFloat<&WheelCollider::GetSteerAngle>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::set_steerAngle", SetFloat<&WheelCollider::SetSteerAngle>),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_isGrounded", get_isGrounded),
        NUVRA_BINDING("NuvraEngine.WheelCollider::GetGroundHit", GetGroundHit),
        NUVRA_BINDING("NuvraEngine.WheelCollider::get_rpm", GetFloat<&WheelCollider::GetRpm>),
    };
    // Constructing this object hands over the table during static initialisation, so it stands
    // after the array it refers to. An inline variable has external linkage, and the enclosing
    // namespace keeps it apart from a g_Registrar in another binding source.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
