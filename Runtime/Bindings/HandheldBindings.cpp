// Internal calls of NuvraEngine.Handheld: movies, vibration and the loading
// indicator through the shell's services, two player settings, and the
// shader program cache.
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Graphics/Device/GLSL/ProgramBinaryCache.h"

#include <cmath>

namespace HandheldBindingsDetail
{
    // Below 0 and NaN give 0, above 1 gives 255, else the nearest step.
    unsigned char ToByte(float value)
    {
        // Written as a negated comparison because every comparison with NaN is false; a plain
        // value <= 0 test would let NaN through to the cast.
        if (!(value > 0.0f))
            return 0;
        // Larger values must stop here, since casting a float beyond the range of unsigned char is
        // undefined.
        if (value > 1.0f)
            return 255;
        // Adding 0.5 before truncation rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and exactly
        // 1.0 gives 255.5, cut to 255.
        return static_cast<unsigned char>(value * 255.0f + 0.5f);
    }

    // True also when no movie starts.
    MonoBoolean Handheld_INTERNAL_CALL_PlayFullScreenMovie(MonoString* path, const ColorRGBA* background, int controlMode,
        int scalingMode)
    {
        // The lambda names its return type so that GuardInternalCall yields a MonoBoolean, not the
        // bool that return true would deduce.
        return GuardInternalCall([&]() -> MonoBoolean {
            // The colour goes to the shell as four bytes in the order red, green, blue, alpha.
            const unsigned char bytes[4] = { ToByte(background->r), ToByte(background->g), ToByte(background->b),
                ToByte(background->a) };
            // Without shell services the movie is skipped and the path is not even converted. What
            // PlayMovie does with the request is not reported back to the script.
            if (ShellServices* shell = GetShellServices())
                shell->PlayMovie(ScriptingStringToStdString(path), bytes, controlMode, scalingMode);
            return true;
        });
    }

    // Does nothing without shell services. It is bound twice, for Handheld and for iPhoneUtils, so
    // a change here affects both.
    void Handheld_Vibrate()
    {
        GuardInternalCall([] {
            if (ShellServices* shell = GetShellServices())
                shell->Vibrate();
        });
    }

    // Before the player settings are loaded the getters answer their
    // defaults and the setters change nothing.
    MonoBoolean Handheld_get_use32BitDisplayBuffer()
    {
        // Asks for the settings on each call and does not keep the pointer, so the answer changes
        // from the default to the real value once they are loaded.
        const PlayerSettings* settings = GetPlayerSettingsIfLoaded();
        return settings != nullptr ? settings->use32BitDisplayBuffer : true;
    }

    // Any non-zero managed boolean is stored as true. A value set before the settings are loaded
    // is lost, not applied later.
    void Handheld_set_use32BitDisplayBuffer(MonoBoolean value)
    {
        if (PlayerSettings* settings = GetPlayerSettingsIfLoaded())
            settings->use32BitDisplayBuffer = value != 0;
    }

    // The style is stored as given, with no range check, and only in the settings; a running
    // indicator is not touched from here.
    void Handheld_SetActivityIndicatorStyleImpl(int style)
    {
        if (PlayerSettings* settings = GetPlayerSettingsIfLoaded())
            settings->iosShowActivityIndicatorOnLoading = style;
    }

    // Answers the number last stored in the settings, whether loaded or set by a script, and -1
    // while there are none.
    int Handheld_GetActivityIndicatorStyle()
    {
        const PlayerSettings* settings = GetPlayerSettingsIfLoaded();
        return settings != nullptr ? settings->iosShowActivityIndicatorOnLoading : -1;
    }

    // Takes no style argument and does not read the stored one; the shell gets only the request to
    // start.
    void Handheld_StartActivityIndicator()
    {
        GuardInternalCall([] {
            if (ShellServices* shell = GetShellServices())
                shell->StartActivityIndicator();
        });
    }

    void Handheld_StopActivityIndicator()
    {
        GuardInternalCall([] {
            if (ShellServices* shell = GetShellServices())
                shell->StopActivityIndicator();
        });
    }

    // Needs neither the shell nor the player settings; it goes straight to the program binary
    // cache.
    void Handheld_ClearShaderCache()
    {
        GuardInternalCall([] { ClearShaderBinaryCache(); });
    }

    // Each string is the managed name of a call, so it must stay as it is even when the C++
    // function is renamed.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Handheld::INTERNAL_CALL_PlayFullScreenMovie", Handheld_INTERNAL_CALL_PlayFullScreenMovie),
        NUVRA_BINDING("NuvraEngine.Handheld::Vibrate", Handheld_Vibrate),
        NUVRA_BINDING("NuvraEngine.Handheld::get_use32BitDisplayBuffer", Handheld_get_use32BitDisplayBuffer),
        NUVRA_BINDING("NuvraEngine.Handheld::set_use32BitDisplayBuffer", Handheld_set_use32BitDisplayBuffer),
        NUVRA_BINDING("NuvraEngine.Handheld::SetActivityIndicatorStyleImpl", Handheld_SetActivityIndicatorStyleImpl),
        NUVRA_BINDING("NuvraEngine.Handheld::GetActivityIndicatorStyle", Handheld_GetActivityIndicatorStyle),
        NUVRA_BINDING("NuvraEngine.Handheld::StartActivityIndicator", Handheld_StartActivityIndicator),
        NUVRA_BINDING("NuvraEngine.Handheld::StopActivityIndicator", Handheld_StopActivityIndicator),
        NUVRA_BINDING("NuvraEngine.Handheld::ClearShaderCache", Handheld_ClearShaderCache),
    };
    // Its constructor receives the table during static initialisation, so no explicit registration
    // call is needed.
    inline const BindingTableRegistrar g_Registrar(kBindings);

    // The older movie calls: both play a text with "://" as a URL and any
    // other as a file, as the movie player decides.
    void iPhoneUtils_INTERNAL_CALL_PlayMovie(MonoString* path, const ColorRGBA* background, int controlMode, int scalingMode)
    {
        // The boolean result is dropped because the older managed calls return nothing.
        Handheld_INTERNAL_CALL_PlayFullScreenMovie(path, background, controlMode, scalingMode);
    }

    // PlayMovie and PlayMovieURL share one function, since the text itself tells a URL from a
    // file.
    const BindingEntry kiPhoneUtilsBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhoneUtils::INTERNAL_CALL_PlayMovie", iPhoneUtils_INTERNAL_CALL_PlayMovie),
        NUVRA_BINDING("NuvraEngine.iPhoneUtils::INTERNAL_CALL_PlayMovieURL", iPhoneUtils_INTERNAL_CALL_PlayMovie),
        NUVRA_BINDING("NuvraEngine.iPhoneUtils::Vibrate", Handheld_Vibrate),
    };
    // A second registrar, because each one takes a single table.
    inline const BindingTableRegistrar g_iPhoneUtilsRegistrar(kiPhoneUtilsBindings);
}
