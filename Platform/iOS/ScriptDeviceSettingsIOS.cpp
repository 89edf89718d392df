// The older scripting names' screen and device settings on this player
// layer: the iPhone screen manager, the idle timer and the device's system
// identification.
#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/PlatformUtilities.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "Runtime/Core/Platform/ScriptDeviceSettings.h"

namespace ScriptDeviceSettingsIOSDetail
{
class PlayerLayerSettings : public ScriptDeviceSettings
{
public:
    int GetScreenOrientation() override { return ScreenManagerIPhone::Get().GetScreenOrientation(); }
    void RequestScreenOrientation(int orientation) override { ScreenManagerIPhone::Get().RequestOrientation(orientation); }
    void SetScreenOrientationLegacy(int orientation) override { ScreenManagerIPhone::Get().SetScreenOrientation(orientation); }
    bool GetScreenCanDarken() override { return ::GetScreenCanDarken(); }
    void SetScreenCanDarken(bool canDarken) override { ::SetScreenCanDarken(canDarken); }
    std::string GetSystemName() override { return SystemName(); }
    std::string GetSystemVersion() override { return SystemVersion(); }
};

PlayerLayerSettings g_Settings;
} // namespace ScriptDeviceSettingsIOSDetail

void RegisterScriptDeviceSettingsIOS() { SetScriptDeviceSettings(&ScriptDeviceSettingsIOSDetail::g_Settings); }
