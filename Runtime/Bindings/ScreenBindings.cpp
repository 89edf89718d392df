// Internal calls of NuvraEngine.Screen, all answered by the one screen
// manager: before there is one, sizes read 0, the sleep time-out -1, the
// switches false, and requests are dropped.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Mono/MonoManager.h"

#include <cstring>

namespace ScreenBindingsDetail
{
    // Resolutions are copied whole into the elements of a script array and returned by value, so
    // both sides must agree on the size: three 4-byte ints make 12. A fourth int would make 16 and
    // stop the build here. The check covers the size only, not the order of the fields.
    static_assert(sizeof(ScreenResolution) == 12, "the scripts' Resolution is three ints");

    // Runs a query on the manager, or returns the fallback when there is none. T is taken from the
    // fallback alone and the answer is converted to it, so the fallback's type matters as much as
    // its value. The manager is passed as const, which keeps queries from changing it.
    template<class T, class Body>
    T Ask(T fallback, Body&& body)
    {
        const ScreenManager* screen = GetScreenManagerPtr();
        return screen != nullptr ? body(*screen) : fallback;
    }

    // The writing counterpart of Ask: the body gets a mutable manager and returns nothing, so a
    // caller cannot tell a dropped request from a delivered one.
    template<class Body>
    void Tell(Body&& body)
    {
        if (ScreenManager* screen = GetScreenManagerPtr())
            body(*screen);
    }

    MonoArray* Screen_get_resolutions()
    {
        return GuardInternalCall([]() -> MonoArray* {
            // The list is copied out before the script array is created, so the array's length and
            // the loop below work from one fixed snapshot. Without a manager the list is empty and
            // the script gets an array of length 0, not null.
            const std::vector<ScreenResolution> list =
                Ask(std::vector<ScreenResolution>(), [](const ScreenManager& s) { return s.GetResolutions(); });
            MonoArray* array = CreateScriptingArray(GetMonoManager().GetEngineClass("Resolution"), list.size());
            // Each element is written in place as a whole struct, which works because the size
            // check above makes the native and script layouts equally large.
            for (size_t i = 0; i < list.size(); ++i)
                *GetScriptingArrayElementPtr<ScreenResolution>(array, i) = list[i];
            return array;
        });
    }

    ScreenResolution Screen_get_currentResolution()
    {
        return Ask(ScreenResolution(), [](const ScreenManager& s) { return s.GetCurrentResolution(); });
    }

    void Screen_SetResolution(int width, int height, MonoBoolean fullscreen, int refreshRate)
    {
        // The three numbers are passed on exactly as the script gave them; only the fullscreen
        // flag is converted, to a bool.
        Tell([&](ScreenManager& s) { s.RequestResolution(width, height, fullscreen != 0, refreshRate); });
    }

    MonoBoolean Screen_get_showCursor() { return Ask(false, [](const ScreenManager& s) { return s.GetShowCursor(); }); }
    void Screen_set_showCursor(MonoBoolean value) { Tell([&](ScreenManager& s) { s.SetShowCursor(value != 0); }); }
    MonoBoolean Screen_get_lockCursor() { return Ask(false, [](const ScreenManager& s) { return s.GetLockCursor(); }); }
    void Screen_set_lockCursor(MonoBoolean value) { Tell([&](ScreenManager& s) { s.SetLockCursor(value != 0); }); }
    int Screen_get_width() { return Ask(0, [](const ScreenManager& s) { return s.GetWidth(); }); }
    int Screen_get_height() { return Ask(0, [](const ScreenManager& s) { return s.GetHeight(); }); }
    // The fallback has to be 0.0f and not 0: with an int fallback T would be int, and a density of
    // 96.5 would come back as 96.
    float Screen_get_dpi() { return Ask(0.0f, [](const ScreenManager& s) { return s.GetDPI(); }); }
    MonoBoolean Screen_get_fullScreen() { return Ask(false, [](const ScreenManager& s) { return s.IsFullscreen(); }); }

    // Only a change is queued; the manager applies it when it next runs its
    // requests.
    void Screen_set_fullScreen(MonoBoolean value)
    {
        // Both sides of the comparison are bools, so any nonzero value counts as fullscreen. For
        // example, 1 while windowed requests 1, but 1 while already fullscreen sends nothing.
        Tell([&](ScreenManager& s) {
            if ((value != 0) != s.IsFullscreen())
                s.SetRequestedFullscreen(value != 0 ? 1 : 0);
        });
    }

    // Bits 1, 2, 4, 8: portrait, upside down, landscape left, right.
    MonoBoolean Allowed(int bit)
    {
        // The masked value is compared with zero because the bit itself is not a yes or no. With
        // allowed orientations of 9 (1 + 8), asking for bit 8 gives 8 and so true, while asking
        // for bit 2 gives 0 and so false.
        return Ask(false, [&](const ScreenManager& s) { return (s.GetAllowedOrientations() & bit) != 0; });
    }
    // Passes the single bit and its new state to the manager instead of reading the mask, changing
    // it and writing it back here.
    void Allow(int bit, MonoBoolean value) { Tell([&](ScreenManager& s) { s.SetIsOrientationEnabled(bit, value != 0); }); }

    MonoBoolean Screen_get_autorotateToPortrait() { return Allowed(kAllowPortrait); }
    void Screen_set_autorotateToPortrait(MonoBoolean value) { Allow(kAllowPortrait, value); }
    MonoBoolean Screen_get_autorotateToPortraitUpsideDown() { return Allowed(kAllowPortraitUpsideDown); }
    void Screen_set_autorotateToPortraitUpsideDown(MonoBoolean value) { Allow(kAllowPortraitUpsideDown, value); }
    MonoBoolean Screen_get_autorotateToLandscapeLeft() { return Allowed(kAllowLandscapeLeft); }
    void Screen_set_autorotateToLandscapeLeft(MonoBoolean value) { Allow(kAllowLandscapeLeft, value); }
    MonoBoolean Screen_get_autorotateToLandscapeRight() { return Allowed(kAllowLandscapeRight); }
    void Screen_set_autorotateToLandscapeRight(MonoBoolean value) { Allow(kAllowLandscapeRight, value); }

    int Screen_get_orientation() { return Ask(0, [](const ScreenManager& s) { return s.GetScreenOrientation(); }); }
    void Screen_set_orientation(int value) { Tell([&](ScreenManager& s) { s.RequestOrientation(value); }); }
    // The fallback is -1 here, unlike the 0 used for sizes and orientation, so a script can tell a
    // missing manager from a time-out of 0.
    int Screen_get_sleepTimeout() { return Ask(-1, [](const ScreenManager& s) { return s.GetSleepTimeout(); }); }
    void Screen_set_sleepTimeout(int seconds) { Tell([&](ScreenManager& s) { s.SetSleepTimeout(seconds); }); }

    // Property accessors are listed one by one, so a new getter or setter above stays unreachable
    // through this table until it has an entry whose string matches the script method's name.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Screen::get_resolutions", Screen_get_resolutions),
        NUVRA_BINDING("NuvraEngine.Screen::get_currentResolution", Screen_get_currentResolution),
        NUVRA_BINDING("NuvraEngine.Screen::SetResolution", Screen_SetResolution),
        NUVRA_BINDING("NuvraEngine.Screen::get_showCursor", Screen_get_showCursor),
        NUVRA_BINDING("NuvraEngine.Screen::set_showCursor", Screen_set_showCursor),
        NUVRA_BINDING("NuvraEngine.Screen::get_lockCursor", Screen_get_lockCursor),
        NUVRA_BINDING("NuvraEngine.Screen::set_lockCursor", Screen_set_lockCursor),
        NUVRA_BINDING("NuvraEngine.Screen::get_width", Screen_get_width),
        NUVRA_BINDING("NuvraEngine.Screen::get_height", Screen_get_height),
        NUVRA_BINDING("NuvraEngine.Screen::get_dpi", Screen_get_dpi),
        NUVRA_BINDING("NuvraEngine.Screen::get_fullScreen", Screen_get_fullScreen),
        NUVRA_BINDING("NuvraEngine.Screen::set_fullScreen", Screen_set_fullScreen),
        NUVRA_BINDING("NuvraEngine.Screen::get_autorotateToPortrait", Screen_get_autorotateToPortrait),
        NUVRA_BINDING("NuvraEngine.Screen::set_autorotateToPortrait", Screen_set_autorotateToPortrait),
        NUVRA_BINDING("NuvraEngine.Screen::get_autorotateToPortraitUpsideDown", Screen_get_autorotateToPortraitUpsideDown),
        NUVRA_BINDING("NuvraEngine.Screen::set_autorotateToPortraitUpsideDown", Screen_set_autorotateToPortraitUpsideDown),
        NUVRA_BINDING("NuvraEngine.Screen::get_autorotateToLandscapeLeft", Screen_get_autorotateToLandscapeLeft),
        NUVRA_BINDING("NuvraEngine.Screen::set_autorotateToLandscapeLeft", Screen_set_autorotateToLandscapeLeft),
        NUVRA_BINDING("NuvraEngine.Screen::get_autorotateToLandscapeRight", Screen_get_autorotateToLandscapeRight),
        NUVRA_BINDING("NuvraEngine.Screen::set_autorotateToLandscapeRight", Screen_set_autorotateToLandscapeRight),
        NUVRA_BINDING("NuvraEngine.Screen::get_orientation", Screen_get_orientation),
        NUVRA_BINDING("NuvraEngine.Screen::set_orientation", Screen_set_orientation),
        NUVRA_BINDING("NuvraEngine.Screen::get_sleepTimeout", Screen_get_sleepTimeout),
        NUVRA_BINDING("NuvraEngine.Screen::set_sleepTimeout", Screen_set_sleepTimeout),
    };
    // Must follow kBindings, which it takes as its argument; its construction during static
    // initialisation submits the whole table.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
