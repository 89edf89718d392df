// What the engine core asks of script hosting: the managed runtime's shutdown,
// managed wrappers of native objects and the few managed methods the player
// loop calls. The script host registers one implementation when the managed
// runtime is up; until then GetScriptingServices returns null and the core
// runs without scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Component;
class Object;
struct _MonoClass;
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
    // Invokes the engine's managed static method `methodName` of class
    // `className` (namespace "NuvraEngine" of "NuvraEngine.dll") with the
    // managed object of `argument` as its one argument, or with none when
    // argument is null; exceptions are logged. Nothing when the class or the
    // method is not in the loaded engine assembly.
    virtual void InvokeEngineStaticMethod(const char* /*className*/, const char* /*methodName*/, Object* /*argument*/) {}

    // The canvas module's internal calls reach managed objects through these
    // (no module above the core includes the runtime's headers for them).
    // Registers a native body under an internal call's full name.
    virtual void RegisterInternalCallBody(const char* /*name*/, const void* /*function*/) {}
    // The native object a managed engine-object wrapper stands for, or null
    // for null, a destroyed object or an object not derived from classID.
    virtual Object* NativeObjectOfWrapper(_MonoObject* /*wrapper*/, int /*classID*/) { return nullptr; }
    // The managed wrapper of a native object, made on demand; null for null.
    virtual _MonoObject* ManagedObjectOf(Object* /*object*/) { return nullptr; }
    // Raises the managed null-reference exception of a missing engine object.
    virtual void RaiseNullEngineObject() {}
    // Makes "<member> can only be called from the main thread." pending as
    // the engine's exception on the calling thread (MainThreadOnlyCall.h).
    virtual void RaiseMainThreadOnly(const char* /*member*/) {}
    // A managed string from UTF-8 and back.
    virtual _MonoObject* NewManagedString(const std::string& /*text*/) { return nullptr; }
    virtual std::string ManagedStringToUtf8(_MonoObject* /*managedString*/) { return std::string(); }
    // The address of a managed array's first element and its length (0 and
    // null for null).
    virtual void* ManagedArrayData(_MonoObject* /*array*/, int& length)
    {
        length = 0;
        return nullptr;
    }
    // The backing array's first element and the element count of a managed
    // List<T> (0 and null for null).
    virtual void* ManagedListData(_MonoObject* /*list*/, int& count)
    {
        count = 0;
        return nullptr;
    }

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

    // Threads that load objects (the preload thread) run script field
    // transfers and so live in the managed domain: the domain is captured on
    // the main thread (null without a runtime) and the thread attaches to it
    // for its whole life.
    virtual void* GetCurrentScriptingDomain() { return nullptr; }
    virtual bool AttachLoadingThread(void* /*domain*/) { return false; }
    virtual void DetachLoadingThread() {}

    // Script components as game objects and the component rules see them. The
    // defaults answer as for a component without a script: no execution
    // order, no running destruction, no script class.
    // The execution order of the component's script (lower awakes first).
    virtual int GetScriptExecutionOrder(Object& /*scriptComponent*/) { return 0; }
    // True while the script component runs its own destruction.
    virtual bool IsScriptBeingDestroyed(Object& /*scriptComponent*/) { return false; }
    // The script class's full name ("Namespace.Class"), "" when it has none.
    virtual const char* GetScriptFullClassName(Object& /*scriptComponent*/) { return ""; }
    // Binds a script component made from code to the managed class of that
    // name; false when the class is unknown.
    virtual bool BindScriptClass(Object& /*scriptComponent*/, const char* /*nameSpace*/, const char* /*className*/)
    {
        return false;
    }

    // Script classes as the component rules see them. Without a script host
    // no class has a script asset, requires anything or forbids a second
    // instance, and no managed class stands for an engine class.

    // The script asset's verdict on adding its class as a component: false
    // when the class has no script asset (the check is skipped). status is 0
    // when the class can be added, -1 while it has no compiled class, -4 for
    // an abstract class, -5 for an interface, -6 for a generic class and any
    // other value when it does not derive from MonoBehaviour.
    struct ScriptClassCheck
    {
        int status = 0;
        bool isEditorScript = false;
        std::string className;
    };
    virtual bool CheckScriptClass(_MonoClass* /*scriptClass*/, ScriptClassCheck& /*out*/) { return false; }
    // The most basic class of the script class's chain that allows one
    // instance per game object, or null.
    virtual _MonoClass* GetParentTypeDisallowingMultipleInclusion(_MonoClass* /*scriptClass*/) { return nullptr; }
    // The component types the script class requires, in order, null entries
    // left out; empty when it requires none.
    virtual void GetRequiredComponentTypes(_MonoClass* /*scriptClass*/, std::vector<_MonoClass*>& /*out*/) {}
    // The managed class that stands for an engine class id, or null.
    virtual _MonoClass* GetManagedClassForClassID(int /*classID*/) { return nullptr; }
    // The class of a script component, or null.
    virtual _MonoClass* GetComponentScriptClass(Object& /*scriptComponent*/) { return nullptr; }
    // klass is base or derives from it (null gives false).
    virtual bool IsClassOrSubclassOf(_MonoClass* /*klass*/, _MonoClass* /*base*/) { return false; }
    // Name and namespace of a managed class ("" for null).
    virtual std::string GetScriptingClassName(_MonoClass* /*klass*/) { return std::string(); }
    virtual std::string GetScriptingClassNamespace(_MonoClass* /*klass*/) { return std::string(); }
    // The class a script asset names, or null (also for any other object).
    virtual _MonoClass* GetScriptAssetClass(Object& /*script*/) { return nullptr; }
    // The class of the script asset of that script name, or null.
    virtual _MonoClass* FindScriptClassByName(const std::string& /*scriptName*/) { return nullptr; }
    // Whether the class has a script asset.
    virtual bool HasScriptAsset(_MonoClass* /*scriptClass*/) { return false; }
    // Binds a new script component, not yet attached, to its class: through
    // the class's script asset when it has one, else as a bare script class.
    // The script's code may destroy the component.
    virtual void BindScriptComponent(Component& /*scriptComponent*/, _MonoClass* /*scriptClass*/) {}
};

inline ScriptingServices* g_ScriptingServices = nullptr;

inline ScriptingServices* GetScriptingServices() { return g_ScriptingServices; }
inline void SetScriptingServices(ScriptingServices* services) { g_ScriptingServices = services; }
