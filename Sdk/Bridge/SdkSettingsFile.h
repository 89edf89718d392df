// The SDK's settings file, "sdk-config.plist" at the top of the main bundle,
// read by the maker's SDK object and the channel's connection manager.
//
// A starter that runs the player beside the services the file names (the
// run command starts both at once, the services choosing their ports as
// they come up) writes the file once they are ready and says so with the
// environment variable NUVRA_SDK_CONFIG_PENDING=1. A reader that then finds
// no file waits for it to appear, for at most kSdkSettingsWaitSeconds; the
// starter moves the finished file into place, so a reader never sees half
// of it.
#pragma once

#include <string>

namespace plat
{
class Value;
}

constexpr double kSdkSettingsWaitSeconds = 10.0;

// The file's path in the main bundle.
std::string SdkSettingsPath();

// True while the file is announced as coming and is not there yet.
bool SdkSettingsPending();

// Reads the file into `settings`, first waiting for it while it is pending.
// False (with `settings` untouched) when it is missing or not a property list.
bool ReadSdkSettingsFile(plat::Value& settings);
