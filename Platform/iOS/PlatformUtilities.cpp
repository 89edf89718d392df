// Platform utilities: see PlatformUtilities.h.
#include "Platform/iOS/PlatformUtilities.h"

#include "Platform/iOS/DeviceIdentification.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace PlatformUtilitiesDetail
{
// The "user." prefix puts the mark in the namespace Linux leaves open to ordinary processes.
// Setting, clearing and querying all share this one name, so a change here orphans the marks
// already on files.
const char kNoBackupAttribute[] = "user.com.apple.MobileBackup";

// Picks the failures that mean the file cannot carry the mark, as opposed to a real error; the set
// and reset functions turn these into true.
bool AttributesUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM; }
} // namespace PlatformUtilitiesDetail

// The main bundle keeps its path for the process once opened.
std::string GetApplicationFolder() { return plat::Bundle::mainBundle().bundlePath(); }

std::string GetUserDocumentsFolder() { return plat::Sandbox::shared().documentsDirectory(); }
std::string GetUserLibraryFolder() { return plat::Sandbox::shared().libraryDirectory(); }
std::string GetUserCachesFolder() { return plat::Sandbox::shared().cachesDirectory(); }

// A non-empty variable replaces the built-in list completely. If it holds nothing but separators,
// such as ":", the result is an empty list and not the defaults.
std::vector<std::string> GetSystemFontFolders()
{
    std::vector<std::string> folders;
    if (const char* given = std::getenv("NUVRA_SYSTEM_FONT_FOLDERS"); given != nullptr && *given != '\0')
    {
        std::string list = given;
        for (size_t start = 0; start <= list.size();)
        {
            // Without a further ':' find gives npos, which min cuts to the list's size, so the
            // last entry ends there. "a::b" gives "a" (0 to 1), skips the empty piece at 2, gives
            // "b" (3 to 4), and start 5 ends the loop.
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start)
                folders.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        return folders;
    }
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/wqy"};
}

std::string GetLaunchImageFileKey()
{
    return plat::Bundle::mainBundle().objectForInfoDictionaryKey("UILaunchImageFile").asString();
}

bool SetNoBackupFlagForPath(const std::string& path)
{
    const char one = 1;
    // Flags of 0 create the attribute or replace it, so marking a file twice succeeds.
    if (::setxattr(path.c_str(), PlatformUtilitiesDetail::kNoBackupAttribute, &one, 1, 0) == 0)
        return true;
    return errno != ENOENT && PlatformUtilitiesDetail::AttributesUnsupported(errno);
}

bool ResetNoBackupFlagForPath(const std::string& path)
{
    if (::removexattr(path.c_str(), PlatformUtilitiesDetail::kNoBackupAttribute) == 0)
        return true;
    // ENODATA says there was no mark to remove, which is the wanted state; the access check still
    // makes sure that the file is there.
    if (errno == ENODATA)
        return ::access(path.c_str(), F_OK) == 0;
    return errno != ENOENT && PlatformUtilitiesDetail::AttributesUnsupported(errno);
}

bool HasNoBackupFlag(const std::string& path)
{
    char value = 0;
    // A longer value does not fit the one-byte buffer, so getxattr fails and the answer is false,
    // as it is for a missing file or a byte other than 1.
    return ::getxattr(path.c_str(), PlatformUtilitiesDetail::kNoBackupAttribute, &value, 1) == 1 && value == 1;
}

namespace PlatformUtilitiesDetail
{
struct LanguageCode
{
    const char* code;
    int value;
};
// In the order codes are tried.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"hr", 31}, {"cs", 7},
    {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
    {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21}, {"ja", 22}, {"ko", 23},
    {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31},
    {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
};
constexpr int kUnknownLanguage = 40;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}
} // namespace PlatformUtilitiesDetail

int LanguageKindForCode(const std::string& code)
{
    using namespace PlatformUtilitiesDetail;
    if (code.size() < 2)
        return kUnknownLanguage;
    // Only two characters count, so "zh-Hans" and "zh_CN" both give 6, while "EN" matches nothing
    // and gives 40. Several codes share a value, as "he" and "iw" do with 17, so a value cannot be
    // turned back into one code.
    for (const LanguageCode& entry : kLanguageCodes)
    {
        if (code[0] == entry.code[0] && code[1] == entry.code[1])
            return entry.value;
    }
    return kUnknownLanguage;
}

int EnvironmentLanguage()
{
    using PlatformUtilitiesDetail::Environment;
    std::string code = Environment("LANGUAGE");
    // LANGUAGE may be a list: "de:en" is cut to "de". Without a ':' find gives npos and substr
    // keeps the whole text.
    code = code.substr(0, code.find(':'));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        // The first non-empty variable decides, even when its code is unknown: LC_ALL set to "C"
        // gives 40 although LANG names a known language.
        if (!code.empty())
            break;
        code = Environment(name);
    }
    return LanguageKindForCode(code);
}

int GetInternetReachability()
{
    const std::string forced = PlatformUtilitiesDetail::Environment("NUVRA_REACHABILITY");
    if (forced == "0" || forced == "1" || forced == "2")
        return forced[0] - '0';
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return 0;
    int result = 0;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        // Interfaces without an address have a null ifa_addr, so this test must come before the
        // family is read below.
        if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_RUNNING) == 0)
            continue;
        const int family = entry->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6)
        {
            result = 2;
            // Leaves by break, not return, so that the list is still freed.
            break;
        }
    }
    freeifaddrs(list);
    return result;
}

int SystemLanguageFor(const std::vector<std::string>& preferredLanguages, int environmentLanguage)
{
    if (preferredLanguages.empty())
        return environmentLanguage;
    // Only the first preference counts: {"xx", "fr"} gives 40, without trying "fr" or the
    // environment.
    return LanguageKindForCode(preferredLanguages.front());
}

int GetSystemLanguage()
{
    // The initialiser runs on the first call only, so later changes to the preferences or the
    // environment have no effect in this process.
    static const int language = [] {
        std::vector<std::string> preferred;
        // Without a home directory the user defaults are not consulted and the environment
        // decides. Entries that are not text are dropped, so the first text entry becomes the
        // preferred one.
        if (!plat::Sandbox::shared().homeDirectory().empty())
        {
            const plat::Value list = plat::UserDefaults::standard().objectForKey("AppleLanguages");
            if (list.kind() == plat::Value::Kind::Array)
                for (const plat::Value& entry : list.asArray())
                    if (entry.kind() == plat::Value::Kind::String)
                        preferred.push_back(entry.asString());
        }
        return SystemLanguageFor(preferred, EnvironmentLanguage());
    }();
    return language;
}

bool IsIPhoneModel()
{
    static const bool iphone = std::strncmp(DeviceModel(), "iPhone", 6) == 0;
    return iphone;
}

bool IsOSVersionInRange(const char* low, const char* high)
{
    const std::string& version = plat::Device::current().systemVersion();
    // The range is half open: with "7.0" and "8.0", version 7.1 is inside and 8.0 is outside.
    return plat::CompareNumeric(version, low ? low : "") >= 0 && plat::CompareNumeric(version, high ? high : "") < 0;
}

bool GetScreenCanDarken()
{
    plat::Application* app = plat::Application::shared();
    // The flag is the inverse of the application's idle-timer setting. Before an application
    // object exists the answer is true, and SetScreenCanDarken does nothing and remembers nothing.
    return app == nullptr || !app->idleTimerDisabled();
}

void SetScreenCanDarken(bool canDarken)
{
    if (plat::Application* app = plat::Application::shared())
        app->setIdleTimerDisabled(!canDarken);
}

void Vibrate() { ConsolePrintf("Vibrate: this device has no vibration motor\n"); }
