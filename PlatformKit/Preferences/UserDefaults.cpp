// User defaults over property-list files.
#include "PlatformKit/Preferences/UserDefaults.h"

#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/Log.h"

#include <filesystem>

namespace plat
{
// Keeps a dictionary of preference values in memory, guarded by one mutex, and ties it to one
// property-list file. The file is read once, here, and written back in synchronize. The typed
// getters go through objectForKey, which takes the lock and answers a copy; setObject and
// removeObject change the dictionary under the same lock and mark it dirty, which is what lets
// synchronize skip the write when nothing changed.
UserDefaults::UserDefaults(std::string path) : m_Path(std::move(path)), m_Values(Value::Dictionary{})
{
    std::error_code ec;
    // With an error_code, exists answers false instead of throwing, so a path that cannot be
    // examined starts empty, as a missing file does.
    if (!std::filesystem::exists(m_Path, ec))
        return;
    Value read;
    if (ReadPropertyListFile(m_Path, read) && read.kind() == Value::Kind::Dictionary)
    {
        m_Values = std::move(read);
        return;
    }
    // Rename replaces an earlier file of that name, so just the latest unreadable file is kept.
    std::string aside = m_Path + ".corrupt";
    std::filesystem::rename(m_Path, aside, ec);
    Log(LogLevel::Error, "preferences \"%s\" are unreadable; set aside as \"%s\"", m_Path.c_str(), aside.c_str());
}

UserDefaults& UserDefaults::standard()
{
    // Made with new and never deleted, so it can still be used while other static objects are
    // destroyed at exit.
    static UserDefaults* defaults = [] {
        std::string identifier = Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleIdentifier").asString();
        if (identifier.empty() || identifier.find('/') != std::string::npos || !IsContainedRelativePath(identifier))
            identifier = "nuvra";
        return new UserDefaults(Sandbox::shared().preferencesDirectory() + "/" + identifier + ".plist");
    }();
    return *defaults;
}

bool UserDefaults::hasKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Values.contains(key);
}

Value UserDefaults::objectForKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Values[key];
}

int64_t UserDefaults::integerForKey(const std::string& key) const
{
    // Must not hold m_Mutex here: objectForKey locks it, and std::mutex cannot be locked twice by
    // one thread.
    return objectForKey(key).asInteger(0);
}

double UserDefaults::doubleForKey(const std::string& key) const
{
    return objectForKey(key).asReal(0);
}

bool UserDefaults::boolForKey(const std::string& key) const
{
    return objectForKey(key).asBool(false);
}

std::string UserDefaults::stringForKey(const std::string& key) const
{
    return objectForKey(key).asString();
}

void UserDefaults::setObject(const std::string& key, Value value)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Values.set(key, std::move(value));
    m_Dirty = true;
}

void UserDefaults::removeObject(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // An absent key returns before m_Dirty is set, so it causes no write.
    if (!m_Values.contains(key))
        return;
    Value::Dictionary copy = m_Values.asDictionary();
    copy.erase(key);
    m_Values = Value(std::move(copy));
    m_Dirty = true;
}

Value UserDefaults::dictionaryRepresentation() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Values;
}

bool UserDefaults::synchronize()
{
    // Held through the write, so no change can slip in between saving the values and clearing
    // m_Dirty.
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Dirty)
        return true;
    if (!WritePropertyListFile(m_Path, m_Values))
        return false;
    m_Dirty = false;
    return true;
}
} // namespace plat
