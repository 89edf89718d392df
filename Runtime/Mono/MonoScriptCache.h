// The per-class script cache: a managed class's kind (script component,
// scriptable object, or why it is neither) and its table of callback and
// message methods, each signature checked once so per-frame calls are an
// array index and a null test. Caches are shared by every script asset and
// script component of one class and counted by references; the scripting
// manager's registry holds one reference of each cache it lists.
#pragma once

#include "Runtime/Core/Utility/Hash.h"

#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"

#include <mono/metadata/class.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Object;

// Indices of the callbacks in a cache's method table; message m follows at
// kMonoScriptMethodCount + m (m = the message handler's index).
enum MonoScriptMethodIndex : int
{
    kMonoScriptUpdate = 0,
    kMonoScriptLateUpdate = 1,
    kMonoScriptFixedUpdate = 2,
    kMonoScriptAwake = 3,
    kMonoScriptStart = 4,          // only when Start is not a coroutine
    kMonoScriptMain = 5,           // only when Main is not a coroutine
    kMonoScriptRenderObject = 6,
    kMonoScriptOnEnable = 7,
    kMonoScriptOnDisable = 8,
    kMonoScriptOnDisableInternal = 9,
    kMonoScriptCoroutineStart = 10, // Start, coroutine or not
    kMonoScriptCoroutineMain = 11,  // Main, coroutine or not
    kMonoScriptRenderImage = 12,
    kMonoScriptDrawGizmos = 13,
    kMonoScriptGUI = 14,
    kMonoScriptValidate = 15,
    kMonoScriptSerializeNetView = 16,
    kMonoScriptNetworkInstantiate = 17,
    kMonoScriptOnDestroy = 18,
    kMonoScriptAudioFilterRead = 19,
    kMonoScriptDidApplyAnimationProperties = 20,
    kMonoScriptMethodCount = 21,
};

// Script types: 0 and 1 are valid, negative values are classification errors.
enum MonoScriptType : int
{
    kScriptTypeMonoBehaviourDerived = 0,
    kScriptTypeScriptableObjectDerived = 1,
    kScriptTypeNotInitialized = -1,
    kScriptTypeNotDerived = -2,
    kScriptTypeAbstract = -4,
    kScriptTypeGeneric = -6,
    kScriptTypeClassNotFound = -7,
};

inline bool IsValidScriptType(int type) { return type == 0 || type == 1; }

// The error text for a script type ("Unknown" stands for an empty class
// name); empty for any value without a message.
std::string GetScriptErrorMessage(int scriptType, const std::string& className);


// The remote-procedure hook the multiplayer module installs: the cache build
// calls it with the name of every method carrying the managed RPC attribute.
typedef void (*RPCNameHook)(const char* methodName);
void SetRPCNameHook(RPCNameHook hook);

class MonoScriptCache : public ScriptCacheBase
{
public:
    // The cache of klass (null: the shared "missing class" cache), with one
    // reference taken for the caller. An existing registered cache whose key
    // text is the class's is shared; otherwise a new one is built and
    // registered. Find, build and register run under one process-wide lock,
    // so a loading-thread build cannot race a main-thread one. Script errors
    // name scriptForMessages as their context (may be null). Two classes whose
    // key texts merely hash alike never share a cache: the later one gets a
    // cache of its own that is not listed.
    static MonoScriptCache* Build(MonoClass* klass, Object* scriptForMessages);

    // One more reference (atomic), under the registry lock.
    void Retain();
    // Drops one reference; the last one destroys the cache, and when only the
    // registry's reference remains the registry lets it go.
    void Release();

    MonoClass* GetClass() const { return m_Class; }
    int GetScriptType() const { return m_ScriptType; }
    const std::string& GetKeyText() const { return m_KeyText; }
    // Null for an index outside the table (also for every index of an
    // invalid class, which has no table).
    ScriptingMethod* GetMethod(int index) const
    {
        return static_cast<unsigned>(index) < m_Methods.size() ? m_Methods[index] : nullptr;
    }
    int GetMethodCount() const { return static_cast<int>(m_Methods.size()); }
    // The thunk that returns nothing of a callback (an index below
    // kMonoScriptMethodCount), stored by the first call through it: the
    // per-frame calls then reach it in one load instead of through the
    // method's record. Null before that call, for other indices and for a
    // method without such a thunk. It lives as long as the method records
    // the table points to, so it goes with the cache when scripts reload.
    void* GetCallbackThunk(int index) const
    {
        return static_cast<unsigned>(index) < kMonoScriptMethodCount
            ? m_CallbackThunks[index].load(std::memory_order_relaxed) : nullptr;
    }
    void SetCallbackThunk(int index, void* thunk)
    {
        if (static_cast<unsigned>(index) < kMonoScriptMethodCount)
            m_CallbackThunks[index].store(thunk, std::memory_order_relaxed);
    }
    // The most derived instance method of that name; null when none.
    ScriptingMethod* FindMethodByName(const char* name) const;

    // The script field serialization's block, created on first use and freed
    // with the cache through its deleter.
    void* GetSerializationData() const { return m_SerializationData.load(std::memory_order_acquire); }
    void SetSerializationData(void* data, void (*deleter)(void*));
    // Publishes data when none is set yet (compare-and-swap with a full
    // barrier); false when another thread published first, and the caller
    // then frees its own data and uses GetSerializationData.
    bool PublishSerializationData(void* data, void (*deleter)(void*));

private:
    MonoScriptCache(MonoClass* klass, int keyHash, std::string keyText);
    ~MonoScriptCache() override;

    // Classification, name map and method table (steps after the key).
    void Fill(Object* scriptForMessages);

    MonoClass* m_Class;
    std::vector<ScriptingMethod*> m_Methods;
    std::atomic<void*> m_CallbackThunks[kMonoScriptMethodCount] = {};
    // Every instance method of the class and its bases by name, sorted by
    // name (strcmp), one entry a name: the most derived. The names are the
    // runtime's own, which live as long as the class. A flat table: a game
    // has hundreds of script classes of some two hundred inherited methods
    // each, and a tree node a method cost several times the entry.
    std::vector<std::pair<const char*, ScriptingMethod*>> m_NameMap;
    int m_ScriptType = kScriptTypeNotInitialized;
    std::string m_KeyText;
    std::atomic<void*> m_SerializationData{nullptr};
    std::atomic<void (*)(void*)> m_SerializationDataDeleter{nullptr};
};
