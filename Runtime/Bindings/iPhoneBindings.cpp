// Internal calls of NuvraEngine.iPhone: the model generation, the vendor
// identifier and the backup exclusion of files through the shell's services.
// No advertising identifier is handed out and tracking is off.
#include "Platform/iOS/ShellServices.h"
#include "Runtime/Bindings/BindingHelpers.h"

namespace iPhoneBindingsDetail
{
    int iPhone_get_generation()
    {
        ShellServices* shell = GetShellServices();
        return shell != nullptr ? shell->GetDeviceGeneration() : 0;
    }

    void iPhone_SetNoBackupFlag(MonoString* path)
    {
        GuardInternalCall([&] {
            if (ShellServices* shell = GetShellServices())
                shell->SetNoBackupFlag(ScriptingStringToStdString(path));
        });
    }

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
            return StdStringToScriptingString(shell != nullptr ? shell->GetVendorIdentifier() : std::string());
        });
    }

    MonoString* iPhone_get_advertisingIdentifier()
    {
        return GuardInternalCall([]() -> MonoString* { return StdStringToScriptingString(std::string()); });
    }

    MonoBoolean iPhone_get_advertisingTrackingEnabled() { return false; }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.iPhone::get_generation", iPhone_get_generation),
        NUVRA_BINDING("NuvraEngine.iPhone::SetNoBackupFlag", iPhone_SetNoBackupFlag),
        NUVRA_BINDING("NuvraEngine.iPhone::ResetNoBackupFlag", iPhone_ResetNoBackupFlag),
        NUVRA_BINDING("NuvraEngine.iPhone::get_vendorIdentifier", iPhone_get_vendorIdentifier),
        NUVRA_BINDING("NuvraEngine.iPhone::get_advertisingIdentifier", iPhone_get_advertisingIdentifier),
        NUVRA_BINDING("NuvraEngine.iPhone::get_advertisingTrackingEnabled", iPhone_get_advertisingTrackingEnabled),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
