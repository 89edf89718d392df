// The once-per-installation hardware statistics report: a URL-encoded form
// describing the device and its graphics, posted to the statistics service.
//
// It is built and sent only when the build configures it (Info.plist:
// "NuvraHardwareStatisticsEnabled" true, "NuvraHardwareStatisticsURL" an
// https URL of the service's host, "NuvraHardwareStatisticsSalt" the salt
// agreed with the service), the player settings allow it, the run is neither
// a batch-mode nor an automated one and the preference "StatsDone" is not
// yet "yes". The form carries no device identifier.
#pragma once

#include <cstdint>
#include <string>

class iPhoneWWW;

struct HardwareStatisticsValues
{
    std::string os, cpu;
    std::string gfxName, gfxVendor, gfxVersion, gfxDriver;
    int cpuCount = 0, ramMB = 0, vramMB = 0;
    unsigned screenWidth = 0, screenHeight = 0;
    bool nativeDepthTextures = false, nativeShadowComparison = false;
    std::string appId, model;
    std::string build = "0.0.0";
};

struct HardwareStatisticsConfig
{
    bool enabled = false;
    std::string url;  // the service host, https only
    std::string salt; // signs the form
};

// Form escaping: space as "+", control and non-ASCII bytes and the sixteen
// reserved characters as "%xx" with lower-case digits.
std::string EscapeFormValue(const std::string& text);
// The version text without " <driver>" when the driver text is found at
// position 2 or later.
std::string VersionWithoutDriver(const std::string& version, const std::string& driver);
uint32_t HardwareStatisticsFlags(bool nativeDepthTextures, bool nativeShadowComparison);
// The whole form body (fields in the service's order, hash included).
std::string BuildHardwareStatisticsForm(const HardwareStatisticsValues& values, const std::string& salt);

// The build's configuration from the main bundle's information list; a URL
// that is not https leaves the report disabled.
HardwareStatisticsConfig ReadHardwareStatisticsConfig();
// True when the yes/no preference text reads yes ("yes"); anything else
// reads as the default, no.
bool StatsDoneFlag();

// Sends the report when everything allows it (see above); the request is
// kept until ReleaseHardwareStatisticsRequest. Answers whether it was sent.
bool SendHardwareStatistics();
void ReleaseHardwareStatisticsRequest();
// The request sent, if any (tests).
iPhoneWWW* GetHardwareStatisticsRequest();
