// Internal-call bodies of NuvraEngine.Rigidbody that the UI panels use: the
// gravity and kinematic flags, kinematic moves and relative torque. A
// destroyed or unbound body raises NullReferenceException before any effect.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/Rigidbody.h"

namespace RigidbodyBindingsDetail
{
    MonoBoolean get_useGravity(MonoObject* self)
    {
        Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self);
        return body != nullptr && body->GetUseGravity();
    }

    void set_useGravity(MonoObject* self, MonoBoolean use)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->SetUseGravity(use != 0);
    }

    MonoBoolean get_isKinematic(MonoObject* self)
    {
        Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self);
        return body != nullptr && body->GetIsKinematic();
    }

    void set_isKinematic(MonoObject* self, MonoBoolean kinematic)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->SetIsKinematic(kinematic != 0);
    }

    void INTERNAL_CALL_AddRelativeTorque(MonoObject* self, const Vector3f* torque, int mode)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->AddRelativeTorque(*torque, mode);
    }

    void INTERNAL_CALL_MovePosition(MonoObject* self, const Vector3f* position)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->MovePosition(*position);
    }

    void INTERNAL_CALL_MoveRotation(MonoObject* self, const Quaternionf* rotation)
    {
        if (Rigidbody* body = ResolveNativeObjectOrThrow<Rigidbody>(self))
            body->MoveRotation(*rotation);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_useGravity", get_useGravity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_useGravity", set_useGravity),
        NUVRA_BINDING("NuvraEngine.Rigidbody::get_isKinematic", get_isKinematic),
        NUVRA_BINDING("NuvraEngine.Rigidbody::set_isKinematic", set_isKinematic),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_AddRelativeTorque", INTERNAL_CALL_AddRelativeTorque),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_MovePosition", INTERNAL_CALL_MovePosition),
        NUVRA_BINDING("NuvraEngine.Rigidbody::INTERNAL_CALL_MoveRotation", INTERNAL_CALL_MoveRotation),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
