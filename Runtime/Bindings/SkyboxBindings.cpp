// Internal calls of NuvraEngine.Skybox: the camera's own sky material.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Scene/Skybox.h"

namespace SkyboxBindingsDetail
{
    // The material of a Skybox component is read and replaced here. Both calls resolve the
    // component with the throwing form; without one the getter returns null and the setter stores
    // nothing.
    MonoObject* Skybox_get_material(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Skybox* skybox = ResolveNativeObjectOrThrow<Skybox>(self);
            return skybox != nullptr ? GetOrCreateManagedObject(skybox->GetMaterial()) : nullptr;
        });
    }

    // Null stores no material.
    void Skybox_set_material(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            // Only the material uses the non-throwing resolve, which is how null can pass as a
            // value here while self must be a real component.
            if (Skybox* skybox = ResolveNativeObjectOrThrow<Skybox>(self))
                skybox->SetMaterial(ResolveNativeObject<Material>(material));
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Skybox::get_material", Skybox_get_material),
        NUVRA_BINDING("NuvraEngine.Skybox::set_material", Skybox_set_material),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
