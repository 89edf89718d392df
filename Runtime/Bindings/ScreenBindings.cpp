// Internal calls of NuvraEngine.Screen: the screen manager's size in
// pixels, 0 before there is one, and its sleep time-out (-1: never sleep).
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

    int Screen_get_sleepTimeout()
    {
        const ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? screen->GetSleepTimeout() : -1;
    }

    void Screen_set_sleepTimeout(int seconds)
    {
        if (ScreenManager* screen = GetScreenManagerPtr())
            screen->SetSleepTimeout(seconds);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Screen::get_width", Screen_get_width),
        NUVRA_BINDING("NuvraEngine.Screen::get_height", Screen_get_height),
        NUVRA_BINDING("NuvraEngine.Screen::get_sleepTimeout", Screen_get_sleepTimeout),
        NUVRA_BINDING("NuvraEngine.Screen::set_sleepTimeout", Screen_set_sleepTimeout),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
