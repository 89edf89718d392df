// The user defaults: a dictionary of Values kept in a property-list file of
// the sandbox's Library/Preferences/ folder, written on synchronize.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <mutex>
#include <string>

namespace plat
{
class UserDefaults
{
public:
    // Defaults kept in `path`, read now when the file exists. A file that is
    // not a property-list dictionary is set aside as `path`.corrupt (with a
    // logged error) and the defaults start empty, so nothing is overwritten.
    explicit UserDefaults(std::string path);

    // The application's defaults: Library/Preferences/<bundle identifier>.plist
    // of the shared sandbox, the identifier taken from the main bundle's
    // "CFBundleIdentifier" ("nuvra" when absent or not a plain file name).
    // Made on first use, after the sandbox is open.
    static UserDefaults& standard();

    const std::string& path() const { return m_Path; }

    bool hasKey(const std::string& key) const;
    Value objectForKey(const std::string& key) const;
    int64_t integerForKey(const std::string& key) const; // 0 when absent
    double doubleForKey(const std::string& key) const;   // 0 when absent
    bool boolForKey(const std::string& key) const;       // false when absent
    std::string stringForKey(const std::string& key) const;

    void setObject(const std::string& key, Value value);
    void removeObject(const std::string& key);
    Value dictionaryRepresentation() const;

    // Writes the defaults when they changed since the last write, through a
    // temporary file renamed over the old one. Answers false, with a logged
    // error, when the file cannot be written (the changes stay pending).
    bool synchronize();

private:
    mutable std::mutex m_Mutex;
    std::string m_Path;
    Value m_Values;
    bool m_Dirty = false;
};
} // namespace plat
