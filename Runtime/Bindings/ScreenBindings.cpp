// Internal calls of NuvraEngine.Screen: the screen manager's size in
// pixels, 0 before there is one.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"

namespace ScreenBindingsDetail
{
    int Screen_get_width()
    {
        const ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? screen->GetWidth() : 0;
    }

    int Screen_get_height()
    {
        const ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? screen->GetHeight() : 0;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Screen::get_width", Screen_get_width),
        NUVRA_BINDING("NuvraEngine.Screen::get_height", Screen_get_height),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
