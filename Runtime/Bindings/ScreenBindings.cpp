// Internal calls of NuvraEngine.Screen: the screen manager's size; 0 before
// the engine has made its screen manager.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"

namespace ScreenBindingsDetail
{
    int Screen_get_width()
    {
        ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? screen->GetWidth() : 0;
    }

    int Screen_get_height()
    {
        ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? screen->GetHeight() : 0;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Screen::get_width", Screen_get_width),
        NUVRA_BINDING("NuvraEngine.Screen::get_height", Screen_get_height),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
