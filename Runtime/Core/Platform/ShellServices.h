// What the engine core asks of the application shell and its player layer:
// preferences, touches, the keyboard, the frame-rate link, present
// notification, queued script notifications and send-messages. The shell
// registers one implementation at launch with SetShellServices; a core run
// without a shell (tools, tests) has none and skips these steps.
#pragma once

#include <cstdint>
#include <map>
#include <string>

struct PlayerFrameStats;
class WWW;

class ShellServices
{
public:
    virtual ~ShellServices() = default;

    // Starts the once-per-install hardware report; may do nothing.
    virtual void StartHardwareStatisticsReport() = 0;
    virtual void ReleaseHardwareStatisticsReport() = 0;
    virtual void SynchronizeUserDefaults() = 0;
    virtual void ResetTouches() = 0;
    virtual void HideKeyboard() = 0;
    virtual void NotifyFrameRateChange(int rate) = 0;
    virtual void NotifyPresent(const PlayerFrameStats& stats) = 0;
    virtual void RunPendingScriptNotifications() = 0;
    virtual void DispatchScriptSendMessages() = 0;
    virtual void DrainGameCenterQueue() = 0;

    // The device as the scripts' system information describes it. The
    // defaults answer for a core without a shell.
    // "<system name> <system version>".
    virtual std::string GetOperatingSystem() { return std::string(); }
    // The processor architecture's name, "UNKNOWN" when the system gives none.
    virtual std::string GetProcessorType() { return "UNKNOWN"; }
    // The installation's identifier; never derived from hardware addresses.
    virtual std::string GetDeviceUniqueIdentifier() { return std::string(); }
    virtual std::string GetDeviceName() { return std::string(); }
    // The hardware model identifier.
    virtual std::string GetDeviceModel() { return std::string(); }
    virtual bool IsGyroscopeAvailable() { return false; }
    virtual int GetProcessorCount() { return 1; }
    // Physical memory in MiB, 0 when unknown.
    virtual int GetSystemMemorySize() { return 0; }
    virtual bool SupportsVibration() { return false; }
    // The scripts' language value (0-39; 40 unknown).
    virtual int GetSystemLanguage() { return 40; }
    // 0 not reachable, 1 over a carrier network, 2 over a local network.
    virtual int GetInternetReachability() { return 0; }
    // The user's documents and caches folders; empty where the core has no
    // shell and finds its own.
    virtual std::string GetDocumentsFolder() { return std::string(); }
    virtual std::string GetCachesFolder() { return std::string(); }
    // Hands an outside address to the system's opener; false when refused
    // or when there is no shell to hand it to.
    virtual bool OpenURL(const std::string& /*url*/) { return false; }

    // The handheld services scripts call.
    // The generation code of the hardware model identifier, 0 when unknown.
    virtual int GetDeviceGeneration() { return 0; }
    // The vendor identifier; empty where the system has none.
    virtual std::string GetVendorIdentifier() { return std::string(); }
    virtual void Vibrate() {}
    // The loading indicator in the player settings' style: nothing for a
    // negative style or while one is shown.
    virtual void StartActivityIndicator() {}
    virtual void StopActivityIndicator() {}
    // The backup-exclusion mark of the file at path.
    virtual void SetNoBackupFlag(const std::string& /*path*/) {}
    virtual void ResetNoBackupFlag(const std::string& /*path*/) {}
    // Plays a full-screen movie over the background colour (bytes r, g, b,
    // a) with the scripts' control and scaling modes; may play nothing.
    virtual void PlayMovie(const std::string& /*path*/, const unsigned char* /*background*/, int /*controlMode*/,
        int /*scalingMode*/)
    {
    }

    // The one on-screen keyboard that script keyboards drive: shown with a
    // text (null for an empty field) and placeholder, polled for its text,
    // state and covered area (pixels of the display; empty while closed).
    virtual void ShowKeyboard(int /*keyboardType*/, bool /*autocorrection*/, bool /*multiline*/, bool /*secure*/,
        bool /*alert*/, const char* /*text*/, const char* /*placeholder*/)
    {
    }
    virtual void SetKeyboardText(const std::string& /*text*/) {}
    virtual std::string GetKeyboardText() { return std::string(); }
    virtual bool IsKeyboardActive() { return false; }
    virtual bool IsKeyboardDone() { return false; }
    virtual bool WasKeyboardCanceled() { return false; }
    virtual void SetKeyboardInputHidden(bool /*hidden*/) {}
    virtual bool IsKeyboardInputHidden() { return false; }
    virtual void GetKeyboardArea(float& x, float& y, float& width, float& height) { x = y = width = height = 0.0f; }

    // A new web request of the platform (WWW::Create) with one reference,
    // its transfer started; null where the run has no web requests.
    virtual WWW* CreateWebRequest(const char* /*url*/, const void* /*body*/, int /*bodyLength*/,
        const std::map<std::string, std::string>& /*headers*/, bool /*useCache*/, int /*version*/, uint32_t /*crc*/)
    {
        return nullptr;
    }
};

inline ShellServices* g_ShellServices = nullptr;

inline ShellServices* GetShellServices() { return g_ShellServices; }
inline void SetShellServices(ShellServices* services) { g_ShellServices = services; }
