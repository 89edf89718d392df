// Internal-call bodies of NuvraEngine.PhysicMaterial and of the material
// properties of NuvraEngine.Collider. A destroyed or unbound object raises
// NullReferenceException. "material" gives a collider its own copy of its
// material the first time it is asked; "sharedMaterial" never makes one.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicMaterial.h"

namespace PhysicMaterialBindingsDetail
{
    PhysicMaterial* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<PhysicMaterial>(self); }

    void Internal_CreateDynamicsMaterial(MonoObject* self, MonoString* name)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            auto* material = static_cast<PhysicMaterial*>(
                ProduceObject(ClassID::PhysicMaterial, 0, kMemBaseObject, kCreateObjectDefault));
            if (material == nullptr)
                return;
            material->Reset();
            material->AwakeFromLoad(kAwakeCreatedFromCode);
            material->SetName(name != nullptr ? ObjectNameOf(name).c_str() : "");
            BindManagedObject(self, *material);
        });
    }

#define NUVRA_MATERIAL_FLOAT(Name, Getter, Setter)                                                                     \
    float get_##Name(MonoObject* self)                                                                                 \
    {                                                                                                                  \
        PhysicMaterial* material = Self(self);                                                                         \
        return material != nullptr ? material->Getter() : 0.0f;                                                        \
    }                                                                                                                  \
    void set_##Name(MonoObject* self, float value)                                                                     \
    {                                                                                                                  \
        if (PhysicMaterial* material = Self(self))                                                                     \
            material->Setter(value);                                                                                   \
    }
    NUVRA_MATERIAL_FLOAT(dynamicFriction, GetDynamicFriction, SetDynamicFriction)
    NUVRA_MATERIAL_FLOAT(staticFriction, GetStaticFriction, SetStaticFriction)
    NUVRA_MATERIAL_FLOAT(bounciness, GetBounciness, SetBounciness)
    NUVRA_MATERIAL_FLOAT(dynamicFriction2, GetDynamicFriction2, SetDynamicFriction2)
    NUVRA_MATERIAL_FLOAT(staticFriction2, GetStaticFriction2, SetStaticFriction2)
#undef NUVRA_MATERIAL_FLOAT

    void INTERNAL_get_frictionDirection2(MonoObject* self, Vector3f* value)
    {
        if (PhysicMaterial* material = Self(self))
            *value = material->GetFrictionDirection2();
    }

    void INTERNAL_set_frictionDirection2(MonoObject* self, const Vector3f* value)
    {
        if (PhysicMaterial* material = Self(self))
            material->SetFrictionDirection2(*value);
    }

    int get_frictionCombine(MonoObject* self)
    {
        PhysicMaterial* material = Self(self);
        return material != nullptr ? material->GetFrictionCombine() : 0;
    }

    void set_frictionCombine(MonoObject* self, int mode)
    {
        if (PhysicMaterial* material = Self(self))
            material->SetFrictionCombine(mode);
    }

    int get_bounceCombine(MonoObject* self)
    {
        PhysicMaterial* material = Self(self);
        return material != nullptr ? material->GetBounceCombine() : 0;
    }

    void set_bounceCombine(MonoObject* self, int mode)
    {
        if (PhysicMaterial* material = Self(self))
            material->SetBounceCombine(mode);
    }

    MonoObject* Collider_get_sharedMaterial(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        return collider != nullptr ? GetOrCreateManagedObject(collider->GetMaterial().Dereference()) : nullptr;
    }

    void Collider_set_sharedMaterial(MonoObject* self, MonoObject* material)
    {
        if (Collider* collider = ResolveNativeObjectOrThrow<Collider>(self))
            collider->SetMaterial(PPtr<PhysicMaterial>(GetInstanceIDOfReference(material)));
    }

    MonoObject* Collider_get_material(MonoObject* self)
    {
        Collider* collider = ResolveNativeObjectOrThrow<Collider>(self);
        if (collider == nullptr)
            return nullptr;
        PhysicMaterial* current = collider->GetMaterial().Dereference();
        PhysicMaterial* own = PhysicMaterial::GetInstantiatedMaterial(current, collider);
        if (own != current)
            collider->SetMaterial(PPtr<PhysicMaterial>(own));
        return GetOrCreateManagedObject(own);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::Internal_CreateDynamicsMaterial", Internal_CreateDynamicsMaterial),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_dynamicFriction", get_dynamicFriction),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_dynamicFriction", set_dynamicFriction),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_staticFriction", get_staticFriction),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_staticFriction", set_staticFriction),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_bounciness", get_bounciness),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_bounciness", set_bounciness),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::INTERNAL_get_frictionDirection2", INTERNAL_get_frictionDirection2),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::INTERNAL_set_frictionDirection2", INTERNAL_set_frictionDirection2),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_dynamicFriction2", get_dynamicFriction2),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_dynamicFriction2", set_dynamicFriction2),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_staticFriction2", get_staticFriction2),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_staticFriction2", set_staticFriction2),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_frictionCombine", get_frictionCombine),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_frictionCombine", set_frictionCombine),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::get_bounceCombine", get_bounceCombine),
        NUVRA_BINDING("NuvraEngine.PhysicMaterial::set_bounceCombine", set_bounceCombine),
        NUVRA_BINDING("NuvraEngine.Collider::get_sharedMaterial", Collider_get_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Collider::set_sharedMaterial", Collider_set_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Collider::get_material", Collider_get_material),
        NUVRA_BINDING("NuvraEngine.Collider::set_material", Collider_set_sharedMaterial),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
