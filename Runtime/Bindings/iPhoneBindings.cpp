// Internal calls of NuvraEngine.iPhone: the model generation, the vendor
// identifier and the backup exclusion of files through the shell's services.
// No advertising identifier is handed out and tracking is off. Also those of
// the older iPhoneSettings: the screen orientation, the idle timer, device
// identification and the location service.
#include "Runtime/Core/Platform/ScriptDeviceSettings.h"
#include "Runtime/Core/Platform/ScriptInputServices.h"
#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Bindings/BindingHelpers.h"

#include <string>

namespace iPhoneBindingsDetail
{
    // A static property, so there is no self to resolve. Without a shell the answer is 0. The same
    // function also serves iPhoneSettings::get_generation in the table further down, which keeps
    // the two classes in agreement.
    int iPhone_get_generation()
    {
        ShellServices* shell = GetShellServices();
        return shell != nullptr ? shell->GetDeviceGeneration() : 0;
    }

    void iPhone_SetNoBackupFlag(MonoString* path)
    {
        // Building a std::string can throw, so the path is converted inside the guarded lambda and
        // not ahead of it. The other bodies here that build strings follow the same pattern.
        GuardInternalCall([&] {
            // The path is converted only once a shell is known to exist. Without one the call does
            // nothing, and the script gets no sign of it because the method returns void.
            if (ShellServices* shell = GetShellServices())
                shell->SetNoBackupFlag(ScriptingStringToStdString(path));
        });
    }

    // Undoes the flag set above, with the same guard and the same silent return when there is no
    // shell.
    void iPhone_ResetNoBackupFlag(MonoString* path)
    {
        GuardInternalCall([&] {
            if (ShellServices* shell = GetShellServices())
                shell->ResetNoBackupFlag(ScriptingStringToStdString(path));
        });
    }

    MonoString* iPhone_get_vendorIdentifier()
    {
        return GuardInternalCall([]() -> MonoString* {
            ShellServices* shell = GetShellServices();
            // Both arms of the conditional are std::string, so a missing shell takes the same
            // conversion path with an empty text and needs no separate return.
            return StdStringToScriptingString(shell != nullptr ? shell->GetVendorIdentifier() : std::string());
        });
    }

    MonoString* iPhone_get_advertisingIdentifier()
    {
        // The shell is not asked at all, so the result does not depend on the device or its
        // privacy settings.
        return GuardInternalCall([]() -> MonoString* { return StdStringToScriptingString(std::string()); });
    }

    // A constant, in keeping with the empty identifier above. No string is built, hence no guard.
    MonoBoolean iPhone_get_advertisingTrackingEnabled() { return false; }

    // A device text of the shell's services (which read it once and keep
    // it); empty without a shell.
    MonoString* ShellText(std::string (ShellServices::*read)())
    {
        // The reader is picked at run time through a member pointer, so one body serves several
        // properties. Capturing read by reference is sound because the lambda's result is returned
        // from here, which means it has run before the parameter goes away.
        return GuardInternalCall([&]() -> MonoString* {
            ShellServices* shell = GetShellServices();
            return StdStringToScriptingString(shell != nullptr ? (shell->*read)() : std::string());
        });
    }

    // Fetches the settings object anew at each use, so the bodies below hold no reference of their
    // own.
    ScriptDeviceSettings& Settings() { return GetScriptDeviceSettings(); }

    int iPhoneSettings_get_screenOrientation() { return Settings().GetScreenOrientation(); }
    // Goes through RequestScreenOrientation, whereas the older vertical flag below uses
    // SetScreenOrientationLegacy. The two setters are separate paths into the settings and should
    // not be merged without checking both.
    void iPhoneSettings_set_screenOrientation(int orientation) { Settings().RequestScreenOrientation(orientation); }
    // True for orientation 1 alone. Any other value, 2 as much as 3, reads as not vertical.
    MonoBoolean iPhoneSettings_get_verticalOrientation() { return Settings().GetScreenOrientation() == 1; }
    // A bool can name just two orientations: true becomes 1 and false becomes 3. That agrees with
    // the getter above, where 1 reads as true and 3 as false.
    void iPhoneSettings_set_verticalOrientation(MonoBoolean vertical) { Settings().SetScreenOrientationLegacy(vertical != 0 ? 1 : 3); }
    MonoBoolean iPhoneSettings_get_screenCanDarken() { return Settings().GetScreenCanDarken(); }
    // MonoBoolean is a byte, so comparing with 0 turns any nonzero value into a proper C++ bool.
    void iPhoneSettings_set_screenCanDarken(MonoBoolean canDarken) { Settings().SetScreenCanDarken(canDarken != 0); }

    // A per-install identifier of the shell, never derived from a hardware
    // address.
    MonoString* iPhoneSettings_get_uniqueIdentifier() { return ShellText(&ShellServices::GetDeviceUniqueIdentifier); }
    // The name and the model share ShellText, so both come back as an empty text when no shell
    // exists.
    MonoString* iPhoneSettings_get_name() { return ShellText(&ShellServices::GetDeviceName); }
    MonoString* iPhoneSettings_get_model() { return ShellText(&ShellServices::GetDeviceModel); }
    // The system name and version come from the device settings and not from the shell. ShellText
    // accepts ShellServices members only, so these two bodies carry their own guard.
    MonoString* iPhoneSettings_get_systemName()
    {
        return GuardInternalCall([]() -> MonoString* { return StdStringToScriptingString(Settings().GetSystemName()); });
    }
    MonoString* iPhoneSettings_get_systemVersion()
    {
        return GuardInternalCall([]() -> MonoString* { return StdStringToScriptingString(Settings().GetSystemVersion()); });
    }

    // The location calls pass plain numbers and flags and build no strings here, so they go
    // straight to the input services without the guard.
    int iPhoneSettings_get_locationServiceStatus() { return GetScriptInputServices().GetLocationStatus(); }
    MonoBoolean iPhoneSettings_get_locationServiceEnabledByUser() { return GetScriptInputServices().IsLocationServiceEnabledByUser(); }
    void iPhoneSettings_StartLocationServiceUpdates(float desiredAccuracy, float updateDistance)
    {
        // Both arguments are floats and are forwarded unchecked. Their order matters, as swapping
        // them would still compile.
        GetScriptInputServices().StartLocationUpdates(desiredAccuracy, updateDistance);
    }
    void iPhoneSettings_StopLocationServiceUpdates() { GetScriptInputServices().StopLocationUpdates(); }

    // Entries of the older class. get_generation points at the iPhone function, so a change to
    // that body shows up under both managed names.
    const BindingEntry kiPhoneSettingsBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_screenOrientation", iPhoneSettings_get_screenOrientation),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::set_screenOrientation", iPhoneSettings_set_screenOrientation),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_verticalOrientation", iPhoneSettings_get_verticalOrientation),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::set_verticalOrientation", iPhoneSettings_set_verticalOrientation),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_screenCanDarken", iPhoneSettings_get_screenCanDarken),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::set_screenCanDarken", iPhoneSettings_set_screenCanDarken),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_uniqueIdentifier", iPhoneSettings_get_uniqueIdentifier),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_name", iPhoneSettings_get_name),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_model", iPhoneSettings_get_model),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_systemName", iPhoneSettings_get_systemName),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_systemVersion", iPhoneSettings_get_systemVersion),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_generation", iPhone_get_generation),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_locationServiceStatus", iPhoneSettings_get_locationServiceStatus),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::get_locationServiceEnabledByUser", iPhoneSettings_get_locationServiceEnabledByUser),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::StartLocationServiceUpdates", iPhoneSettings_StartLocationServiceUpdates),
        NUVRA_BINDING("NuvraEngine.iPhoneSettings::StopLocationServiceUpdates", iPhoneSettings_StopLocationServiceUpdates),
    };
    // The two tables share one namespace, so this array and its registrar need names distinct from
    // kBindings and g_Registrar below.
    inline const BindingTableRegistrar g_iPhoneSettingsRegistrar(kiPhoneSettingsBindings);

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhone::get_generation", iPhone_get_generation),
        NUVRA_BINDING("NuvraEngine.iPhone::SetNoBackupFlag", iPhone_SetNoBackupFlag),
        NUVRA_BINDING("NuvraEngine.iPhone::ResetNoBackupFlag", iPhone_ResetNoBackupFlag),
        NUVRA_BINDING("NuvraEngine.iPhone::get_vendorIdentifier", iPhone_get_vendorIdentifier),
        NUVRA_BINDING("NuvraEngine.iPhone::get_advertisingIdentifier", iPhone_get_advertisingIdentifier),
        NUVRA_BINDING("NuvraEngine.iPhone::get_advertisingTrackingEnabled", iPhone_get_advertisingTrackingEnabled),
    };
    // Registers the second table. Each registrar takes one array, so a further managed class here
    // would need its own pair.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
