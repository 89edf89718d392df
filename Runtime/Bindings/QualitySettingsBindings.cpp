// Internal calls of NuvraEngine.QualitySettings: the quality levels of the
// project settings and the colour spaces of the player settings.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Graphics/Textures/Texture.h"

namespace QualitySettingsBindingsDetail
{
    int QualitySettings_get_desiredColorSpace()
    {
        const PlayerSettings* settings = GetPlayerSettingsIfLoaded();
        return settings != nullptr ? settings->GetDesiredColorSpace() : 0;
    }

    int QualitySettings_get_activeColorSpace() { return GetActiveColorSpace(); }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_desiredColorSpace", QualitySettings_get_desiredColorSpace),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_activeColorSpace", QualitySettings_get_activeColorSpace),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
