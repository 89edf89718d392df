// Platform utilities: see PlatformUtilities.h.
#include "Platform/iOS/PlatformUtilities.h"

#include "Platform/iOS/DeviceIdentification.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Runtime/Bindings/ApplicationBindings.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/xattr.h>
#include <unistd.h>

namespace PlatformUtilitiesDetail
{
const char kNoBackupAttribute[] = "user.com.apple.MobileBackup";

bool AttributesUnsupported(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM; }
} // namespace PlatformUtilitiesDetail

// The main bundle keeps its path for the process once opened.
std::string GetApplicationFolder() { return plat::Bundle::mainBundle().bundlePath(); }

std::string GetUserDocumentsFolder() { return plat::Sandbox::shared().documentsDirectory(); }
std::string GetUserLibraryFolder() { return plat::Sandbox::shared().libraryDirectory(); }
std::string GetUserCachesFolder() { return plat::Sandbox::shared().cachesDirectory(); }

std::vector<std::string> GetSystemFontFolders()
{
    std::vector<std::string> folders;
    if (const char* given = std::getenv("NUVRA_SYSTEM_FONT_FOLDERS"); given != nullptr && *given != '\0')
    {
        std::string list = given;
        for (size_t start = 0; start <= list.size();)
        {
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
    if (::setxattr(path.c_str(), PlatformUtilitiesDetail::kNoBackupAttribute, &one, 1, 0) == 0)
        return true;
    return errno != ENOENT && PlatformUtilitiesDetail::AttributesUnsupported(errno);
}

bool ResetNoBackupFlagForPath(const std::string& path)
{
    if (::removexattr(path.c_str(), PlatformUtilitiesDetail::kNoBackupAttribute) == 0)
        return true;
    if (errno == ENODATA)
        return ::access(path.c_str(), F_OK) == 0;
    return errno != ENOENT && PlatformUtilitiesDetail::AttributesUnsupported(errno);
}

bool HasNoBackupFlag(const std::string& path)
{
    char value = 0;
    return ::getxattr(path.c_str(), PlatformUtilitiesDetail::kNoBackupAttribute, &value, 1) == 1 && value == 1;
}

int SystemLanguageFor(const std::vector<std::string>& preferredLanguages, int environmentLanguage)
{
    if (preferredLanguages.empty())
        return environmentLanguage;
    return LanguageKindForCode(preferredLanguages.front());
}

int GetSystemLanguage()
{
    static const int language = [] {
        std::vector<std::string> preferred;
        if (!plat::Sandbox::shared().homeDirectory().empty())
        {
            const plat::Value list = plat::UserDefaults::standard().objectForKey("AppleLanguages");
            if (list.kind() == plat::Value::Kind::Array)
                for (const plat::Value& entry : list.asArray())
                    if (entry.kind() == plat::Value::Kind::String)
                        preferred.push_back(entry.asString());
        }
        return SystemLanguageFor(preferred, GetSystemLanguageKind());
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
    return plat::CompareNumeric(version, low ? low : "") >= 0 && plat::CompareNumeric(version, high ? high : "") < 0;
}

bool GetScreenCanDarken()
{
    plat::Application* app = plat::Application::shared();
    return app == nullptr || !app->idleTimerDisabled();
}

void SetScreenCanDarken(bool canDarken)
{
    if (plat::Application* app = plat::Application::shared())
        app->setIdleTimerDisabled(!canDarken);
}

void Vibrate() { ConsolePrintf("Vibrate: this device has no vibration motor\n"); }
