// Internal-call bodies of NuvraEngine.Collider and NuvraEngine.BoxCollider:
// the enabled and trigger flags, the attached body, and a box's local centre
// and size. A destroyed or unbound collider raises NullReferenceException.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Rigidbody.h"

namespace ColliderBindingsDetail
{
    MonoBoolean get_enabled(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr && collider->GetEnabled();
    }

    void set_enabled(MonoObject* self, MonoBoolean enabled)
    {
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->SetEnabled(enabled != 0);
    }

    MonoBoolean get_isTrigger(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr && collider->GetIsTrigger();
    }

    void set_isTrigger(MonoObject* self, MonoBoolean trigger)
    {
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->SetIsTrigger(trigger != 0);
    }

    MonoObject* get_attachedRigidbody(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr ? GetOrCreateManagedObject(collider->GetAttachedRigidbody()) : nullptr;
    }

    void Box_INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            *value = box->GetCenter();
    }

    void Box_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            box->SetCenter(*value);
    }

    void Box_INTERNAL_get_size(MonoObject* self, Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            *value = box->GetSize();
    }

    void Box_INTERNAL_set_size(MonoObject* self, const Vector3f* value)
    {
        if (BoxCollider* box = ResolveNativeObjectOrThrow<BoxCollider>(self))
            box->SetSize(*value);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Collider::get_enabled", get_enabled),
        NUVRA_BINDING("NuvraEngine.Collider::set_enabled", set_enabled),
        NUVRA_BINDING("NuvraEngine.Collider::get_isTrigger", get_isTrigger),
        NUVRA_BINDING("NuvraEngine.Collider::set_isTrigger", set_isTrigger),
        NUVRA_BINDING("NuvraEngine.Collider::get_attachedRigidbody", get_attachedRigidbody),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_get_center", Box_INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_set_center", Box_INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_get_size", Box_INTERNAL_get_size),
        NUVRA_BINDING("NuvraEngine.BoxCollider::INTERNAL_set_size", Box_INTERNAL_set_size),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
