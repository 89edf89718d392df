// Internal call of GUISettings: the platform's cursor blink period.
#include "Runtime/Bindings/BindingHelpers.h"

namespace GUISettingsBindingsDetail
{
    float GUISettings_Internal_GetCursorFlashSpeed() { return 2.0f; }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUISettings::Internal_GetCursorFlashSpeed", GUISettings_Internal_GetCursorFlashSpeed),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
