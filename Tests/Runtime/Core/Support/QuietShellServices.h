// Shell services that do nothing, for tests that stand in for the shell and
// override only what they watch or answer.
#pragma once

#include "Runtime/Core/Platform/ShellServices.h"

class QuietShellServices : public ShellServices
{
public:
    void StartHardwareStatisticsReport() override {}
    void ReleaseHardwareStatisticsReport() override {}
    void SynchronizeUserDefaults() override {}
    void ResetTouches() override {}
    void HideKeyboard() override {}
    void NotifyFrameRateChange(int) override {}
    void NotifyPresent(const PlayerFrameStats&) override {}
    void RunPendingScriptNotifications() override {}
    void DispatchScriptSendMessages() override {}
    void DrainGameCenterQueue() override {}
};
