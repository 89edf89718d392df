// The player preferences store: small typed values that survive between runs,
// kept in the application's user defaults of the platform layer (one property
// list file in the sandbox's preferences folder). The managed PlayerPrefs
// class and engine code (settings, once-only flags) call these operations.
//
// A key is the caller's UTF-8 text with every '@' replaced by '_', so two keys
// that differ only there name the same entry; keys never become paths. Each
// getter accepts only its own stored kind and answers the default otherwise.
// Main thread; the user defaults lock on their own.
#pragma once

#include <string>

namespace plat
{
class UserDefaults;
}

namespace PlayerPrefsStore
{
    // The stored key for a caller's key.
    std::string MakeDefaultsKey(const std::string& key);

    // The setters replace an entry of any kind and answer true. A key or text
    // holding a NUL (which the store file cannot carry) is refused with a
    // logged error and false; such a key reads as absent.
    bool TrySetInt(const std::string& key, int value);
    bool TrySetFloat(const std::string& key, float value);
    bool TrySetSetString(const std::string& key, const std::string& value);

    // An integer entry (a boolean one reads as 0 or 1; a wider integer is cut
    // to 32 bits), else defaultValue.
    int GetInt(const std::string& key, int defaultValue);
    // A floating-point entry, rounded to single precision, else defaultValue.
    float GetFloat(const std::string& key, float defaultValue);
    // A text entry, else defaultValue.
    std::string GetString(const std::string& key, const std::string& defaultValue);
    bool HasKey(const std::string& key);
    // Removes the entry; a missing one is no error.
    void DeleteKey(const std::string& key);
    // Removes every entry of the defaults, whoever wrote it, keys taken as
    // they are stored.
    void DeleteAll();
    // Writes the defaults to their file now (atomically, owner-only); a
    // failure is logged by the platform layer and the values stay pending.
    // The standard defaults are also written at normal process exit.
    void Save();

    // The defaults the store works on: the one given to UseDefaults, else the
    // application's standard defaults once the sandbox is open. Without a
    // sandbox (a run with no shell) an error is logged once and the values
    // are kept in memory only.
    plat::UserDefaults& Defaults();
    // Replaces the defaults (tests; null returns to the standard ones). The
    // object must outlive its use.
    void UseDefaults(plat::UserDefaults* defaults);
}
