// The player preferences store over the platform layer's user defaults.
#include "Runtime/Bindings/PlayerPrefsStore.h"

#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace PlayerPrefsStoreDetail
{
    plat::UserDefaults* g_Override = nullptr;

    // The store file cannot carry a NUL: it would cut the text there on the
    // next start, so "a\0b" would come back as "a" and two keys could merge.
    bool Storable(const std::string& text) { return text.find('\0') == std::string::npos; }

    bool Refuse(const std::string& key)
    {
        ErrorString(("Player preference '" + key.substr(0, key.find('\0')) +
            "' was not stored: keys and texts cannot hold a NUL character").c_str());
        return false;
    }

    // Values written since the last Save reach the file when the process
    // ends normally, as the platform's own defaults write themselves at
    // termination; nothing is written when nothing changed.
    void SaveAtExit() { plat::UserDefaults::standard().synchronize(); }

    plat::Value Read(const std::string& key)
    {
        if (!Storable(key))
            return plat::Value();
        return PlayerPrefsStore::Defaults().objectForKey(PlayerPrefsStore::MakeDefaultsKey(key));
    }
}

std::string PlayerPrefsStore::MakeDefaultsKey(const std::string& key)
{
    std::string stored = key;
    std::replace(stored.begin(), stored.end(), '@', '_');
    return stored;
}

plat::UserDefaults& PlayerPrefsStore::Defaults()
{
    if (PlayerPrefsStoreDetail::g_Override != nullptr)
        return *PlayerPrefsStoreDetail::g_Override;
    if (!plat::Sandbox::shared().homeDirectory().empty())
    {
        // Registered after the sandbox and the defaults exist, so it runs
        // before anything they rely on is torn down.
        static const bool s_SaveAtExit = [] { return std::atexit(&PlayerPrefsStoreDetail::SaveAtExit) == 0; }();
        (void)s_SaveAtExit;
        return plat::UserDefaults::standard();
    }
    // No sandbox: an empty path, so nothing is ever read from or written to
    // a folder this process does not own.
    static plat::UserDefaults* memoryOnly = [] {
        ErrorString("Player preferences have no sandbox to live in; they are kept in memory only");
        return new plat::UserDefaults(std::string());
    }();
    return *memoryOnly;
}

void PlayerPrefsStore::UseDefaults(plat::UserDefaults* defaults) { PlayerPrefsStoreDetail::g_Override = defaults; }

bool PlayerPrefsStore::TrySetInt(const std::string& key, int value)
{
    if (!PlayerPrefsStoreDetail::Storable(key))
        return PlayerPrefsStoreDetail::Refuse(key);
    Defaults().setObject(MakeDefaultsKey(key), plat::Value(value));
    return true;
}

bool PlayerPrefsStore::TrySetFloat(const std::string& key, float value)
{
    if (!PlayerPrefsStoreDetail::Storable(key))
        return PlayerPrefsStoreDetail::Refuse(key);
    Defaults().setObject(MakeDefaultsKey(key), plat::Value(static_cast<double>(value)));
    return true;
}

bool PlayerPrefsStore::TrySetSetString(const std::string& key, const std::string& value)
{
    if (!PlayerPrefsStoreDetail::Storable(key) || !PlayerPrefsStoreDetail::Storable(value))
        return PlayerPrefsStoreDetail::Refuse(key);
    Defaults().setObject(MakeDefaultsKey(key), plat::Value(value));
    return true;
}

int PlayerPrefsStore::GetInt(const std::string& key, int defaultValue)
{
    const plat::Value value = PlayerPrefsStoreDetail::Read(key);
    if (value.kind() != plat::Value::Kind::Integer && value.kind() != plat::Value::Kind::Bool)
        return defaultValue;
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value.asInteger())));
}

float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue)
{
    const plat::Value value = PlayerPrefsStoreDetail::Read(key);
    if (value.kind() != plat::Value::Kind::Real)
        return defaultValue;
    return static_cast<float>(value.asReal());
}

std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& defaultValue)
{
    const plat::Value value = PlayerPrefsStoreDetail::Read(key);
    if (value.kind() != plat::Value::Kind::String)
        return defaultValue;
    return value.asString();
}

bool PlayerPrefsStore::HasKey(const std::string& key)
{
    return PlayerPrefsStoreDetail::Storable(key) && Defaults().hasKey(MakeDefaultsKey(key));
}

void PlayerPrefsStore::DeleteKey(const std::string& key)
{
    if (PlayerPrefsStoreDetail::Storable(key))
        Defaults().removeObject(MakeDefaultsKey(key));
}

void PlayerPrefsStore::DeleteAll()
{
    plat::UserDefaults& defaults = Defaults();
    std::vector<std::string> keys;
    for (const auto& entry : defaults.dictionaryRepresentation().asDictionary())
        keys.push_back(entry.first);
    for (const std::string& key : keys)
        defaults.removeObject(key);
}

void PlayerPrefsStore::Save() { Defaults().synchronize(); }
