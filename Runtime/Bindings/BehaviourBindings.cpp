// Internal-call bodies of NuvraEngine.Behaviour: the enabled switch.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/Behaviour.h"

namespace BehaviourBindingsDetail
{
    // Both calls turn the managed reference into the component first and touch it only when that
    // succeeds; otherwise a NullReferenceException is pending and takes effect on the return to
    // managed code.
    MonoBoolean get_enabled(MonoObject* self)
    {
        Behaviour* behaviour = ResolveNativeObjectOrThrow<Behaviour>(self);
        return behaviour != nullptr && behaviour->GetEnabled();
    }

    void set_enabled(MonoObject* self, MonoBoolean value)
    {
        // Comparing with 0 lets every nonzero value, 2 as well as 1, switch the component on.
        if (Behaviour* behaviour = ResolveNativeObjectOrThrow<Behaviour>(self))
            behaviour->SetEnabled(value != 0);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Behaviour::get_enabled", get_enabled),
        NUVRA_BINDING("NuvraEngine.Behaviour::set_enabled", set_enabled),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
