// What the engine core asks of the application shell and its player layer:
// preferences, touches, the keyboard, the frame-rate link, present
// notification, queued script notifications and send-messages. The shell
// registers one implementation at launch with SetShellServices; a core run
// without a shell (tools, tests) has none and skips these steps.
#pragma once

struct PlayerFrameStats;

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
};

inline ShellServices* g_ShellServices = nullptr;

inline ShellServices* GetShellServices() { return g_ShellServices; }
inline void SetShellServices(ShellServices* services) { g_ShellServices = services; }
