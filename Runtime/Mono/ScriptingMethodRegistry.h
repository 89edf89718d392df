// The engine's records of managed methods and the cache that hands them out:
// a method is named by (class, name, flags) or by the runtime's method handle,
// and each answer is remembered, so a caller pays for the look-up once.
// Records are made and freed by a method factory (the managed runtime
// manager's). Clear invalidates every record handed out before. Main thread
// only.
#pragma once

#include "Runtime/Mono/ScriptingTypeRegistry.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

typedef MonoMethod* ScriptingMethodPtr;

// How the invocation objects may call a method through the runtime's
// unmanaged thunk instead of its generic invoke (ScriptingInvocation.h).
enum ScriptingThunkKind : uint8_t
{
    kScriptingThunkNotExamined = 0,
    // The generic invoke serves the method: it takes parameters, is static,
    // belongs to a value type or a generic class, is itself generic, returns
    // a value type other than bool, or the runtime made no thunk.
    kScriptingThunkNone,
    kScriptingThunkVoid,   // void (*)(MonoObject* self, MonoException** exception)
    kScriptingThunkBool,   // MonoBoolean (*)(MonoObject* self, MonoException** exception)
    kScriptingThunkObject, // MonoObject* (*)(MonoObject* self, MonoException** exception)
};

// One managed method as the engine calls it.
struct ScriptingMethod
{
    MonoMethod* monoMethod = nullptr;
    // Address of precompiled code for a direct call; null when calls go
    // through the runtime's invoke (always, on this platform).
    void* directEntry = nullptr;
    // 1 when the method has a `this` argument.
    uint8_t isInstance = 0;
    // The thunk and its kind, settled on the method's first call without
    // arguments. They live as long as the record, so a reload, which clears
    // the registry, drops them with it. The kind is stored after the thunk
    // (release), so a thread that reads a kind (acquire) sees its thunk.
    std::atomic<void*> thunk { nullptr };
    std::atomic<uint8_t> thunkKind { kScriptingThunkNotExamined };

    const char* GetName() const;
    // Parameter count from the signature; -1 when it cannot be read.
    int GetParameterCount() const;
};

// Method flags; combinable.
enum ScriptingMethodFlags
{
    kScriptingMethodAny = 0,
    kScriptingMethodInstanceOnly = 1,
    kScriptingMethodStaticOnly = 2,
    kScriptingMethodNoParameters = 4,
    kScriptingMethodDontSearchBaseTypes = 8,
};

// True when none of the flags 1, 2 and 4 excludes the record.
bool ScriptingMethodPassesFlags(const ScriptingMethod& method, int flags);

class IScriptingMethodFactory
{
public:
    virtual ~IScriptingMethodFactory() = default;
    // A new record for the first own method (base classes are not visited)
    // of klass named name that passes the flags 1, 2 and 4; null when none.
    virtual ScriptingMethod* Produce(ScriptingClassPtr klass, const char* name, int flags) = 0;
    // A new record for a runtime method; null when its signature cannot be read.
    virtual ScriptingMethod* ProduceForMethod(ScriptingMethodPtr method) = 0;
    // Frees a record; null is ignored.
    virtual void Release(ScriptingMethod* method) = 0;
};

class ScriptingMethodRegistry
{
public:
    ScriptingMethodRegistry(IScriptingMethodFactory* factory, ScriptingTypeRegistry* typeRegistry)
        : m_Factory(factory), m_TypeRegistry(typeRegistry) {}
    ~ScriptingMethodRegistry() { Clear(); }

    ScriptingMethodRegistry(const ScriptingMethodRegistry&) = delete;
    ScriptingMethodRegistry& operator=(const ScriptingMethodRegistry&) = delete;

    // The first query of (klass, name) fixes the remembered answer: a
    // remembered "none" answers every later query of that name none; a
    // remembered method that the flags exclude sends that query to the
    // factory again. Without flag 8 a miss searches the base classes, and
    // the base's answer is remembered for the derived class too.
    ScriptingMethod* GetMethod(ScriptingClassPtr klass, const char* name, int flags = kScriptingMethodAny);
    ScriptingMethod* GetMethod(const char* assembly, const char* nameSpace, const char* className,
        const char* methodName, int flags = kScriptingMethodAny);
    // The one record of a runtime method; null when it cannot be made.
    ScriptingMethod* GetMethod(ScriptingMethodPtr method);

    // Appends the records of klass's own methods that pass the flags, in the
    // runtime's order, then (without flag 8) those of each base up to the root.
    void AllMethodsInClass(ScriptingClassPtr klass, std::vector<ScriptingMethod*>& out, int flags = kScriptingMethodAny);

    // Releases every distinct record once and empties both maps.
    void Clear();

private:
    // Enters a freshly produced record in the by-method map, or releases it in
    // favour of the record already there, so each runtime method has one record.
    ScriptingMethod* Adopt(ScriptingMethod* produced);

    IScriptingMethodFactory* m_Factory;
    ScriptingTypeRegistry* m_TypeRegistry;
    std::map<ScriptingClassPtr, std::map<std::string, ScriptingMethod*>> m_MethodsByClass;
    std::map<ScriptingMethodPtr, ScriptingMethod*> m_MethodsByMethod;
};
