// What the engine core asks of script hosting: the managed runtime's shutdown,
// managed wrappers of native objects and the few managed methods the player
// loop calls. The script host registers one implementation when the managed
// runtime is up; until then GetScriptingServices returns null and the core
// runs without scripts.
#pragma once

#include <cstdint>

class Object;

class ScriptingServices
{
public:
    virtual ~ScriptingServices() = default;

    // Removes the engine's log hook from the managed runtime and shuts it down.
    virtual void CleanupMonoRuntime() = 0;
    // A full collection of the managed heap.
    virtual void CollectManagedGarbage() = 0;
    // Releases the GC handle that ties a native object to its managed wrapper
    // (the object is being destroyed).
    virtual void ReleaseScriptingObject(Object& object, uint32_t gcHandle) = 0;
    // Invokes the engine's managed "SendMouseEvents" method "DoSendMouseEvents"
    // with the GUI's mouse-used flag and 1; exceptions are logged.
    virtual void DoSendMouseEvents(int mouseUsed, int second) = 0;
};

inline ScriptingServices* g_ScriptingServices = nullptr;

inline ScriptingServices* GetScriptingServices() { return g_ScriptingServices; }
inline void SetScriptingServices(ScriptingServices* services) { g_ScriptingServices = services; }
