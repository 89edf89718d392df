// Internal calls of NuvraEngine.Renderer: whether it draws, its first
// material (shared or the renderer's own copy) and its sorting order.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/SharedMaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

namespace RendererBindingsDetail
{
    Renderer* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Renderer>(self); }

    MonoBoolean Renderer_get_enabled(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            return renderer != nullptr && renderer->GetEnabled();
        });
    }

    void Renderer_set_enabled(MonoObject* self, MonoBoolean enabled)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetEnabled(enabled != 0);
        });
    }

    MonoBoolean Renderer_get_isVisible(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Renderer* renderer = Self(self);
            return renderer != nullptr && renderer->GetVisible();
        });
    }

    // Null without materials.
    MonoObject* Renderer_get_sharedMaterial(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Renderer* renderer = Self(self);
            if (renderer == nullptr || renderer->GetMaterialCount() == 0)
                return nullptr;
            return GetOrCreateManagedObject(renderer->GetMaterial(0).Dereference());
        });
    }

    // The first slot takes the material; a renderer without slots gets one.
    void Renderer_set_sharedMaterial(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            if (renderer->GetMaterialCount() == 0)
                renderer->SetMaterialCount(1);
            renderer->SetMaterial(PPtr<Material>(ResolveNativeObject<Material>(material)), 0);
        });
    }

    // The renderer's own copy ("<name> (Instance)"), made once and kept in
    // the first slot; a renderer without materials gets the default
    // material itself in a new first slot.
    MonoObject* Renderer_get_material(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return nullptr;
            Material* current = renderer->GetMaterialCount() > 0 ? renderer->GetMaterial(0).Dereference() : nullptr;
            Material* result = Material::GetInstantiatedMaterial(current, renderer->GetInstanceID());
            if (result != nullptr && result != current)
            {
                if (renderer->GetMaterialCount() == 0)
                    renderer->SetMaterialCount(1);
                renderer->SetMaterial(PPtr<Material>(result), 0);
            }
            return GetOrCreateManagedObject(result);
        });
    }

    int Renderer_get_sortingOrder(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            Renderer* renderer = Self(self);
            return renderer != nullptr ? renderer->GetSortingOrder() : 0;
        });
    }

    // Stored in 16 bits: the value wraps.
    void Renderer_set_sortingOrder(MonoObject* self, int order)
    {
        GuardInternalCall([&] {
            if (Renderer* renderer = Self(self))
                renderer->SetSortingOrder(int16_t(uint16_t(uint32_t(order) & 0xFFFFu)));
        });
    }

    // The renderer keeps a copy of the block's values; null clears them.
    void Renderer_SetPropertyBlock(MonoObject* self, MonoObject* properties)
    {
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            if (properties == nullptr)
            {
                renderer->ClearPropertyBlock();
                return;
            }
            if (auto* shared = GetNativeStructure<SharedMaterialPropertyBlock>(properties))
                renderer->SetPropertyBlock(shared->Get());
        });
    }

    void Renderer_GetPropertyBlock(MonoObject* self, MonoObject* dest)
    {
        GuardInternalCall([&] {
            Renderer* renderer = Self(self);
            if (renderer == nullptr)
                return;
            if (auto* shared = GetNativeStructure<SharedMaterialPropertyBlock>(dest))
                renderer->GetPropertyBlock(shared->Get());
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Renderer::get_enabled", Renderer_get_enabled),
        NUVRA_BINDING("NuvraEngine.Renderer::set_enabled", Renderer_set_enabled),
        NUVRA_BINDING("NuvraEngine.Renderer::get_isVisible", Renderer_get_isVisible),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sharedMaterial", Renderer_get_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sharedMaterial", Renderer_set_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Renderer::get_material", Renderer_get_material),
        NUVRA_BINDING("NuvraEngine.Renderer::set_material", Renderer_set_sharedMaterial),
        NUVRA_BINDING("NuvraEngine.Renderer::get_sortingOrder", Renderer_get_sortingOrder),
        NUVRA_BINDING("NuvraEngine.Renderer::set_sortingOrder", Renderer_set_sortingOrder),
        NUVRA_BINDING("NuvraEngine.Renderer::SetPropertyBlock", Renderer_SetPropertyBlock),
        NUVRA_BINDING("NuvraEngine.Renderer::GetPropertyBlock", Renderer_GetPropertyBlock),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
