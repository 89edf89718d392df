// Internal-call bodies of NuvraEngine.PlayerPrefs: keys and values converted
// from managed strings (null gives the empty text), then the preferences
// store.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"

namespace PlayerPrefsBindingsDetail
{
    // Since null becomes the empty text, a null key and an empty key address the same entry.
    std::string Text(MonoString* text) { return ScriptingStringToStdString(text); }

    // False means the store refused the key because it holds a NUL character; nothing is written
    // then.
    MonoBoolean TrySetInt(MonoString* key, int value) { return PlayerPrefsStore::TrySetInt(Text(key), value); }
    MonoBoolean TrySetFloat(MonoString* key, float value) { return PlayerPrefsStore::TrySetFloat(Text(key), value); }
    // Here a NUL in the value is refused as well as one in the key.
    MonoBoolean TrySetSetString(MonoString* key, MonoString* value)
    {
        return PlayerPrefsStore::TrySetSetString(Text(key), Text(value));
    }
    // Kinds are not converted: after TrySetFloat on a key, GetInt with default 7 answers 7,
    // because the stored value is not an integer.
    int GetInt(MonoString* key, int defaultValue) { return PlayerPrefsStore::GetInt(Text(key), defaultValue); }
    float GetFloat(MonoString* key, float defaultValue) { return PlayerPrefsStore::GetFloat(Text(key), defaultValue); }
    // The default takes the UTF-8 round trip as well, so a null default
    // answers the empty string rather than null.
    MonoString* GetString(MonoString* key, MonoString* defaultValue)
    {
        return StdStringToScriptingString(PlayerPrefsStore::GetString(Text(key), Text(defaultValue)));
    }
    // The store replaces '@' with '_' in keys, so after setting "a@b" this is true for "a_b" too.
    MonoBoolean HasKey(MonoString* key) { return PlayerPrefsStore::HasKey(Text(key)); }
    // A key with a NUL is ignored, as it can never have been stored.
    void DeleteKey(MonoString* key) { PlayerPrefsStore::DeleteKey(Text(key)); }
    void DeleteAll() { PlayerPrefsStore::DeleteAll(); }
    // Synchronises the defaults at once instead of leaving that to the end of the process.
    void Save() { PlayerPrefsStore::Save(); }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::TrySetInt", TrySetInt),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::TrySetFloat", TrySetFloat),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::TrySetSetString", TrySetSetString),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::GetInt", GetInt),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::GetFloat", GetFloat),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::GetString", GetString),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::HasKey", HasKey),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::DeleteKey", DeleteKey),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::DeleteAll", DeleteAll),
        NUVRA_BINDING("NuvraEngine.PlayerPrefs::Save", Save),
    };
    // Declared after kBindings, which it receives whole.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
