#include "PlatformKit/Keychain/Keychain.h"

#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/Log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat
{
namespace
{
// The folder, made owner-only when missing; empty when it cannot be trusted.
std::string TrustedFolder()
{
    const std::string path = Keychain::folder();
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
    {
        if (mkdir(path.c_str(), 0700) != 0 || lstat(path.c_str(), &info) != 0)
            return std::string();
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid())
    {
        Log(LogLevel::Error, "The keychain folder is not a folder of this user; nothing is kept");
        return std::string();
    }
    if ((info.st_mode & 077) != 0)
        chmod(path.c_str(), 0700);
    return path;
}

// Only plain names become file names.
std::string ServiceFile(const std::string& folder, const std::string& service)
{
    for (char c : service)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain)
            return std::string();
    }
    return service.empty() || folder.empty() ? std::string() : folder + "/" + service + ".plist";
}

Value Read(const std::string& file)
{
    Value items;
    struct stat info {};
    if (file.empty() || lstat(file.c_str(), &info) != 0)
        return items;
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid())
    {
        Log(LogLevel::Error, "A keychain file is not a plain file of this user; it is ignored");
        return items;
    }
    if (!ReadPropertyListFile(file, items) || items.kind() != Value::Kind::Dictionary)
        return Value();
    return items;
}

bool Write(const std::string& file, const Value& items)
{
    if (file.empty())
        return false;
    const std::string temporary = file + ".new";
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    close(fd);
    if (!WritePropertyListFile(temporary, items) || chmod(temporary.c_str(), 0600) != 0 ||
        std::rename(temporary.c_str(), file.c_str()) != 0)
    {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
} // namespace

std::string Keychain::folder() { return Sandbox::shared().libraryDirectory() + "/Keychain"; }

std::optional<std::string> Keychain::find(const std::string& service, const std::string& account)
{
    const Value items = Read(ServiceFile(TrustedFolder(), service));
    if (!items.contains(account) || items[account].kind() != Value::Kind::String)
        return std::nullopt;
    return items[account].asString();
}

bool Keychain::store(const std::string& service, const std::string& account, const std::string& password)
{
    const std::string file = ServiceFile(TrustedFolder(), service);
    Value items = Read(file);
    items.set(account, password);
    return Write(file, items);
}

bool Keychain::remove(const std::string& service, const std::string& account)
{
    const std::string file = ServiceFile(TrustedFolder(), service);
    Value items = Read(file);
    if (!items.contains(account))
        return false;
    Value::Dictionary rest = items.asDictionary();
    rest.erase(account);
    return Write(file, Value(rest));
}

std::vector<std::pair<std::string, std::string>> Keychain::items(const std::string& service)
{
    std::vector<std::pair<std::string, std::string>> out;
    const Value items = Read(ServiceFile(TrustedFolder(), service));
    if (items.kind() != Value::Kind::Dictionary)
        return out;
    for (const auto& [account, password] : items.asDictionary())
    {
        if (password.kind() == Value::Kind::String)
            out.emplace_back(account, password.asString());
    }
    return out;
}
} // namespace plat
