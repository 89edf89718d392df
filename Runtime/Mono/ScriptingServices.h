// What the engine core asks of script hosting: the managed runtime's shutdown,
// managed wrappers of native objects and the few managed methods the player
// loop calls. The script host registers one implementation when the managed
// runtime is up; until then GetScriptingServices returns null and the core
// runs without scripts.
#pragma once

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"

#include <cstdint>
#include <string>

class GameObject;
class Object;
struct _MonoObject;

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

    // Binding a managed wrapper to a native object (Object::SetCachedScriptingObject):
    // a new pinned GC handle for the wrapper, 0 when none could be made (the
    // object then stays unbound). Unbinding goes through ReleaseScriptingObject,
    // which also clears the wrapper's cached native pointer, so scripts see the
    // native object destroyed; the object still holds its wrapper during that call.
    virtual uint32_t PinScriptingObject(_MonoObject* /*wrapper*/) { return 0; }

    // The script host's end-of-frame work on the main thread, once per frame:
    // what the runtime's finalizer thread handed back for release (coroutine
    // records of collected managed Coroutine objects) is freed here, so it
    // does not wait for the next coroutine to start or continue.
    virtual void ProcessEndOfFrame() {}

    // Script components as game objects and the component rules see them. The
    // defaults answer as for a component without a script: no execution
    // order, no running destruction, no script class.
    // The execution order of the component's script (lower awakes first).
    virtual int GetScriptExecutionOrder(Object& /*scriptComponent*/) { return 0; }
    // True while the script component runs its own destruction.
    virtual bool IsScriptBeingDestroyed(Object& /*scriptComponent*/) { return false; }
    // The script class's full name ("Namespace.Class"), "" when it has none.
    virtual const char* GetScriptFullClassName(Object& /*scriptComponent*/) { return ""; }

    // The checks of a script class in a checked addition, after the checks
    // of every component: the class itself, its single-instance rule and the
    // components its class chain requires, which go into the plan first. On
    // success the script component joins toAdd; on failure error gets the
    // reason. The default takes the script class as it is.
    virtual bool CanAddScriptComponent(GameObject& /*gameObject*/, _MonoClass* scriptClass, ComponentsToAdd& toAdd,
        ComponentsToAdd& /*pending*/, std::string* /*error*/)
    {
        toAdd.push_back({ ClassID::MonoBehaviour, scriptClass });
        return true;
    }

    // The script part of the check before component is removed from its game
    // object: the script components that require a type it is of (and that
    // no third component provides) join dependants, ", "-separated; for a
    // script component, twins becomes the count of components of its own
    // script class and displayName its class name + " (Script)". The default
    // leaves all three as the engine's own rules left them.
    virtual void CheckScriptComponentRemoval(Object& /*component*/, std::string& /*dependants*/, int& /*twins*/,
        std::string& /*displayName*/)
    {
    }
};

inline ScriptingServices* g_ScriptingServices = nullptr;

inline ScriptingServices* GetScriptingServices() { return g_ScriptingServices; }
inline void SetScriptingServices(ScriptingServices* services) { g_ScriptingServices = services; }
