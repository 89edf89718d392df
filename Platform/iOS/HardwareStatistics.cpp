// The hardware statistics report: see HardwareStatistics.h.
#include "Platform/iOS/HardwareStatistics.h"

#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "Platform/iOS/SystemInformation.h"
#include "Platform/iOS/iPhoneWWW.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Graphics/Device/GLESCaps.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

namespace HardwareStatisticsDetail
{
// The one statistics request this file holds, null when there is none. SendHardwareStatistics sets
// it and refuses to start while it is set; ReleaseHardwareStatisticsRequest clears it.
iPhoneWWW* g_Request = nullptr;

// Expects exactly 16 readable bytes, the size of an MD5 digest, and gives 32 lowercase digits. The
// zero padding keeps every byte two digits wide, so 0x0A becomes "0a".
std::string Hex(const unsigned char* digest)
{
    std::string text;
    char pair[3];
    for (int i = 0; i < 16; ++i)
    {
        std::snprintf(pair, sizeof(pair), "%02x", digest[i]);
        text += pair;
    }
    return text;
}

// Asks the GL context current on the calling thread, so it must run where rendering is set up.
std::string GLText(unsigned name)
{
    const GLubyte* text = glGetString(name);
    glGetError(); // a missing context only leaves the text empty
    return text ? reinterpret_cast<const char*>(text) : std::string();
}
} // namespace HardwareStatisticsDetail

// Spaces become '+', so a literal '+' has to be escaped: "a b+c" gives "a+b%2bc". Escaping '&',
// '=' and '%' keeps a value from ending its field early or being decoded twice.
std::string EscapeFormValue(const std::string& text)
{
    static const char kReserved[] = "@&;:<>=?\"'/\\!#%+";
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: bytes of a UTF-8 sequence stay above 0x7E and print as two
    // digits, where a sign-extended char would overflow the three-character escape.
    for (unsigned char c : text)
    {
        if (c == ' ')
            out += '+';
        else if (c < 0x20 || c > 0x7E || std::strchr(kReserved, c) != nullptr)
        {
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02x", c);
            out += escaped;
        }
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Cuts the first occurrence of the driver text together with the one character before it, taken to
// be a separator: "ES 2.0 X-77" with driver "X-77" gives "ES 2.0".
std::string VersionWithoutDriver(const std::string& version, const std::string& driver)
{
    if (driver.empty())
        return version;
    const size_t at = version.find(driver);
    // With a match at 0 there is no preceding character and at - 1 would wrap around; with a match
    // at 1 nothing would be left in front. Both return the version whole.
    if (at == std::string::npos || at < 2)
        return version;
    return version.substr(0, at - 1) + version.substr(at + driver.size());
}

uint32_t HardwareStatisticsFlags(bool nativeDepthTextures, bool nativeShadowComparison)
{
    // These bits are set in every report and make 0x8C2; with both capabilities present the result
    // is 0x30008C2.
    uint32_t flags = 2 | 0xC0 | 0x800;
    if (nativeDepthTextures)
        flags |= 0x1000000;
    if (nativeShadowComparison)
        flags |= 0x2000000;
    return flags;
}

std::string BuildHardwareStatisticsForm(const HardwareStatisticsValues& v, const std::string& salt)
{
    const std::string version = VersionWithoutDriver(v.gfxVersion, v.gfxDriver);
    // The device identifier stays out of the hash as well as the form.
    const std::string signedText = salt + v.os + v.cpu + v.gfxName + v.gfxVendor + version;
    unsigned char digest[16];
    ComputeMD5(signedText.data(), signedText.size(), digest);
    char screen[32];
    std::snprintf(screen, sizeof(screen), "%u x %u", v.screenWidth, v.screenHeight);
    std::string form;
    // Appends the value as it stands, so text must come in already escaped; decimal numbers and
    // hex digits need no escaping.
    const auto field = [&form](const char* name, const std::string& value) {
        if (!form.empty())
            form += '&';
        form += name;
        form += '=';
        form += value;
    };
    field("os", EscapeFormValue(v.os));
    field("cpu", EscapeFormValue(v.cpu));
    field("gfxname", EscapeFormValue(v.gfxName));
    field("gfxvendor", EscapeFormValue(v.gfxVendor));
    field("gfxversion", EscapeFormValue(version));
    field("gfxdriver", EscapeFormValue(v.gfxDriver));
    field("cpucount", std::to_string(v.cpuCount));
    field("ram", std::to_string(v.ramMB));
    field("vram", std::to_string(v.vramMB));
    // A 640 by 960 screen is written "640 x 960" and sent as "640+x+960".
    field("screen", EscapeFormValue(screen));
    field("platform", "8");
    field("flags", std::to_string(HardwareStatisticsFlags(v.nativeDepthTextures, v.nativeShadowComparison)));
    field("hash", HardwareStatisticsDetail::Hex(digest));
    field("appId", EscapeFormValue(v.appId));
    field("model", EscapeFormValue(v.model));
    field("nuvra", "4.6.1f1");
    field("build", EscapeFormValue(v.build));
    return form;
}

HardwareStatisticsConfig ReadHardwareStatisticsConfig()
{
    const plat::Bundle& bundle = plat::Bundle::mainBundle();
    HardwareStatisticsConfig config;
    config.url = bundle.objectForInfoDictionaryKey("NuvraHardwareStatisticsURL").asString();
    config.salt = bundle.objectForInfoDictionaryKey("NuvraHardwareStatisticsSalt").asString();
    config.enabled = bundle.objectForInfoDictionaryKey("NuvraHardwareStatisticsEnabled").asBool(false) &&
        config.url.rfind("https://", 0) == 0 && plat::HttpConnection::isAllowedURL(config.url) && !config.salt.empty();
    return config;
}

// An absent preference reads as "no", so a fresh installation has not reported yet.
bool StatsDoneFlag() { return PlayerPrefsStore::GetString("StatsDone", "no") == "yes"; }

// True means that a request was created, not that it arrived; false means that nothing was sent
// and the stored flag was left alone.
bool SendHardwareStatistics()
{
    const HardwareStatisticsConfig config = ReadHardwareStatisticsConfig();
    if (!config.enabled || IsBatchmode() || IsAutomated() || !GetPlayerEngine().GetSettings().enableHWStatistics ||
        StatsDoneFlag() || HardwareStatisticsDetail::g_Request != nullptr)
        return false;
    // Marked first: one attempt per installation, whatever its outcome.
    PlayerPrefsStore::TrySetSetString("StatsDone", "yes");

    HardwareStatisticsValues v;
    v.os = GetOperatingSystemString();
    v.cpu = GetProcessorTypeString();
    v.gfxName = HardwareStatisticsDetail::GLText(GL_RENDERER);
    v.gfxVendor = HardwareStatisticsDetail::GLText(GL_VENDOR);
    v.gfxVersion = HardwareStatisticsDetail::GLText(GL_VERSION);
    // Whole extension names: "GL_OES_depth_texture" is not
    // "GL_OES_depth_texture_cube_map".
    v.nativeDepthTextures = QueryGLExtension("GL_OES_depth_texture") || QueryGLExtension("GL_GOOGLE_depth_texture");
    v.nativeShadowComparison = QueryGLExtension("GL_EXT_shadow_samplers");
    v.cpuCount = GetProcessorCountIPhone();
    v.ramMB = GetSystemMemorySizeMB();
    v.screenWidth = static_cast<unsigned>(ScreenManagerIPhone::Get().GetWidth());
    v.screenHeight = static_cast<unsigned>(ScreenManagerIPhone::Get().GetHeight());
    v.appId = plat::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleIdentifier").asString();
    v.model = DeviceModel();
    const std::string build = plat::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion").asString();
    // An empty bundle version leaves the default build value of the structure in place.
    if (!build.empty())
        v.build = build;
    const std::string body = BuildHardwareStatisticsForm(v, config.salt);

    std::string url = config.url;
    // Trailing slashes go first, so the path is joined with exactly one, however many the
    // configured address ends in.
    while (!url.empty() && url.back() == '/')
        url.pop_back();
    url += "/HWStats.cgi";
    HardwareStatisticsDetail::g_Request = CreateWWW(url.c_str(), body.data(), body.size(),
                                                    {{"Content-Type", "application/x-www-form-urlencoded"}});
    return true;
}

// Can be called repeatedly, since the pointer is reset after the release. This does not permit
// another report: the stored "StatsDone" still blocks it.
void ReleaseHardwareStatisticsRequest()
{
    if (HardwareStatisticsDetail::g_Request != nullptr)
    {
        HardwareStatisticsDetail::g_Request->Release();
        HardwareStatisticsDetail::g_Request = nullptr;
    }
}

// Lends the pointer without passing on ownership; don't keep it beyond
// ReleaseHardwareStatisticsRequest. Null before a send and after the release.
iPhoneWWW* GetHardwareStatisticsRequest() { return HardwareStatisticsDetail::g_Request; }
