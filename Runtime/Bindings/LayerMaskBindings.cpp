// Internal calls of NuvraEngine.LayerMask: layer names and indices through
// the engine's tag and layer table.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/TagManager.h"

namespace LayerMaskBindingsDetail
{
    // A negative index is taken as unsigned, so it is out of bounds too.
    MonoString* LayerMask_LayerToName(int layer)
    {
        return GuardInternalCall([&] { return StdStringToScriptingString(LayerToString(static_cast<unsigned>(layer))); });
    }

    int LayerMask_NameToLayer(MonoString* layerName)
    {
        return GuardInternalCall([&] { return StringToLayer(ScriptingStringToStdString(layerName)); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.LayerMask::LayerToName", LayerMask_LayerToName),
        NUVRA_BINDING("NuvraEngine.LayerMask::NameToLayer", LayerMask_NameToLayer),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
