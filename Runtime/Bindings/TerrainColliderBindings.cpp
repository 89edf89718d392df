// Internal-call bodies of NuvraEngine.TerrainCollider: its terrain data.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Terrain/TerrainCollider.h"

namespace TerrainColliderBindingsDetail
{
    MonoObject* get_terrainData(MonoObject* self)
    {
        // If self does not resolve, the collider is null and the script gets null back.
        TerrainCollider* collider = ResolveNativeObjectOrThrow<TerrainCollider>(self);
        return collider != nullptr ? GetOrCreateManagedObject(collider->GetTerrainData()) : nullptr;
    }

    void set_terrainData(MonoObject* self, MonoObject* data)
    {
        GuardInternalCall([&] {
            if (TerrainCollider* collider = ResolveNativeObjectOrThrow<TerrainCollider>(self))
            {
                // Null is a valid value: it becomes instance id 0 and detaches the collider from
                // its data. Self, in contrast, has to resolve before anything is set.
                TerrainData* native = ResolveNativeObject<TerrainData>(data);
                collider->SetTerrainData(PPtr<TerrainData>(native != nullptr ? native->GetInstanceID() : 0));
            }
        });
    }

    // The managed names must match the script declarations exactly, property prefixes included.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.TerrainCollider::get_terrainData", get_terrainData),
        NUVRA_BINDING("NuvraEngine.TerrainCollider::set_terrainData", set_terrainData),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
