// The internal call of NuvraEngine.AnimationInfo: the managed object of a
// clip an animator reported by its instance id.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace AnimationInfoBindingsDetail
{
    // The object with an instance id, whatever its class; null for 0 or
    // when there is none.
    MonoObject* AnimationInfo_ClipInstanceToScriptingObject(int instanceID)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            if (instanceID == 0)
                return nullptr;
            return GetOrCreateManagedObject(PPtr<Object>(instanceID).Dereference());
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.AnimationInfo::ClipInstanceToScriptingObject", AnimationInfo_ClipInstanceToScriptingObject),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
