// Internal call of NuvraEngine.ScriptableObject that the bindings keep (the
// creation calls belong to the script host): SetDirty, which only checks
// that the object is alive.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace ScriptableObjectBindingsDetail
{
    void ScriptableObject_INTERNAL_CALL_SetDirty(MonoObject* self)
    {
        GuardInternalCall([&] { ResolveNativeObjectOrThrow<MonoBehaviour>(self); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.ScriptableObject::INTERNAL_CALL_SetDirty", ScriptableObject_INTERNAL_CALL_SetDirty),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
