// The SDK's settings file: see SdkSettingsFile.h.
#include "Sdk/Bridge/SdkSettingsFile.h"

#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Foundation/Log.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <thread>

namespace
{
bool Announced()
{
    const char* pending = std::getenv("NUVRA_SDK_CONFIG_PENDING");
    return pending != nullptr && std::strcmp(pending, "1") == 0;
}

bool Exists(const std::string& path)
{
    struct stat info = {};
    return stat(path.c_str(), &info) == 0;
}
} // namespace

std::string SdkSettingsPath() { return plat::Bundle::mainBundle().bundlePath() + "/sdk-config.plist"; }

bool SdkSettingsPending() { return Announced() && !Exists(SdkSettingsPath()); }

bool ReadSdkSettingsFile(plat::Value& settings)
{
    const std::string path = SdkSettingsPath();
    if (SdkSettingsPending())
    {
        // The services start in well under a second; the bound only keeps a
        // starter that died before writing the file from holding the player.
        using Clock = std::chrono::steady_clock;
        const Clock::time_point until =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kSdkSettingsWaitSeconds));
        while (!Exists(path) && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (!Exists(path))
            plat::Log(plat::LogLevel::Warning, "sdk-config.plist did not appear within %.0f s", kSdkSettingsWaitSeconds);
    }
    return plat::ReadPropertyListFile(path, settings);
}
