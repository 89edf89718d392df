// Internal calls of NuvraEngine.Resources (unloading lives with the other
// destruction calls in the script hosting).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/ComponentQueries.h"

namespace ResourcesBindingsDetail
{
    MonoArray* Resources_FindObjectsOfTypeAll(MonoReflectionType* type)
    {
        return GuardInternalCall([&] { return FindAllObjectsOfType(type, kFindAllObjects); });
    }

    MonoObject* Resources_LoadAssetAtPath(MonoString*, MonoReflectionType*) { return nullptr; }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Resources::FindObjectsOfTypeAll", Resources_FindObjectsOfTypeAll),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAssetAtPath", Resources_LoadAssetAtPath),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
