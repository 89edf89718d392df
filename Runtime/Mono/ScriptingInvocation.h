// Calls from native code into managed methods. An invocation lives on the
// caller's stack for one call: the caller fills the method, the target object
// (null for a static method) and the context object named in error reports,
// checks it when asked and invokes it. A managed exception never escapes into
// native code: it is stored in the invocation and, unless logging was turned
// off, reported against the context object.
//
// A call without arguments of an instance method on an object goes through
// the runtime's unmanaged thunk for the method when it has one (made once
// and kept with the method's record): the per-frame Update passes and the
// coroutine steps are such calls, and the thunk costs a fraction of the
// generic invoke. The thunk hands back what the method threw just as the
// generic invoke does, so storing and reporting are the same on both paths.
//
// Also here: calls of static methods by name, the guarded call of a raw
// runtime method, and the table through which foreign threads attach to the
// runtime. Invocations are made on threads attached to the runtime.
#pragma once

#include "Runtime/Mono/ScriptingArguments.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"

#include <mono/metadata/object.h>

#include <pthread.h>

// Reports a caught managed exception: the exception reporting part installs
// the real logger; until then a plain log entry of type exception is made
// from the exception's class name and message. prefix may be null or empty.
typedef void (*ManagedExceptionLogFunction)(MonoObject* exception, int contextInstanceID, const char* prefix);
void SetManagedExceptionLogFunction(ManagedExceptionLogFunction function);
void ReportManagedException(MonoObject* exception, int contextInstanceID, const char* prefix);

// Examines method once: whether a thunk can serve calls of it without
// arguments and, when one can, makes it. Safe on any attached thread.
ScriptingThunkKind PrepareScriptingThunk(ScriptingMethod& method);

inline ScriptingThunkKind GetScriptingThunkKind(ScriptingMethod& method)
{
    const uint8_t kind = method.thunkKind.load(std::memory_order_acquire);
    return kind != kScriptingThunkNotExamined ? static_cast<ScriptingThunkKind>(kind) : PrepareScriptingThunk(method);
}

typedef void (*ScriptingVoidThunk)(MonoObject* self, MonoException** exception);
typedef MonoBoolean (*ScriptingBoolThunk)(MonoObject* self, MonoException** exception);
typedef MonoObject* (*ScriptingObjectThunk)(MonoObject* self, MonoException** exception);

template<class Thunk>
Thunk GetScriptingThunk(const ScriptingMethod& method)
{
    return reinterpret_cast<Thunk>(method.thunk.load(std::memory_order_relaxed));
}

// Calls a thunk that returns nothing on object, reporting what the method
// threw against the context object just as a logged invocation would. The
// per-frame calls take this route before any invocation is built, as nothing
// of an invocation is needed afterwards. The context is taken before the
// call, as the call may free its owner.
inline void CallVoidThunkLogged(ScriptingVoidThunk thunk, MonoObject* object, int contextInstanceID)
{
    MonoException* thrown = nullptr;
    thunk(object, &thrown);
    if (thrown != nullptr)
        ReportManagedException(reinterpret_cast<MonoObject*>(thrown), contextInstanceID, "");
}

class ScriptingInvocationNoArgs
{
public:
    ScriptingInvocationNoArgs() = default;
    explicit ScriptingInvocationNoArgs(ScriptingMethod* method) : method(method) {}
    virtual ~ScriptingInvocationNoArgs() = default;

    // Calls the method on object; the exception out (and the exception field)
    // hold what the method threw, and the result is then null. Otherwise the
    // method's boxed result, null for a method without one.
    virtual MonoObject* Invoke(MonoObject** exceptionOut) { return InvokeWithArguments(nullptr, exceptionOut); }
    // Logs and fails for: no method; an instance method without object; a
    // static method with an object.
    virtual bool Check();

    MonoObject* InvokeLogged()
    {
        MonoObject* exceptionSlot = nullptr;
        return Invoke(&exceptionSlot);
    }

    ScriptingMethod* method = nullptr;
    MonoObject* object = nullptr;
    int objectInstanceIDContextForException = 0;
    bool logException = true;
    MonoObject* exception = nullptr;

protected:
    // arguments null: a call without arguments. Inline, so that the
    // per-frame calls reach the thunk without further calls of their own.
    MonoObject* InvokeWithArguments(void** arguments, MonoObject** exceptionOut)
    {
        if (arguments == nullptr && object != nullptr && method != nullptr)
        {
            const ScriptingThunkKind kind = GetScriptingThunkKind(*method);
            if (kind == kScriptingThunkVoid || kind == kScriptingThunkObject)
            {
                MonoException* thrown = nullptr;
                MonoObject* result = nullptr;
                if (kind == kScriptingThunkVoid)
                    GetScriptingThunk<ScriptingVoidThunk>(*method)(object, &thrown);
                else
                    result = GetScriptingThunk<ScriptingObjectThunk>(*method)(object, &thrown);
                return FinishCall(result, reinterpret_cast<MonoObject*>(thrown), exceptionOut);
            }
        }
        return InvokeThroughRuntime(arguments, exceptionOut);
    }
    // The runtime's generic invoke.
    MonoObject* InvokeThroughRuntime(void** arguments, MonoObject** exceptionOut);
    // Hands what the call threw to the exception out and field, reporting it
    // when logging; the result is null after an exception.
    MonoObject* FinishCall(MonoObject* result, MonoObject* thrown, MonoObject** exceptionOut)
    {
        if (exceptionOut != nullptr)
            *exceptionOut = thrown;
        exception = thrown;
        if (thrown == nullptr)
            return result;
        if (logException)
            ReportManagedException(thrown, objectInstanceIDContextForException, "");
        return nullptr;
    }
};

class ScriptingInvocation : public ScriptingInvocationNoArgs
{
public:
    ScriptingInvocation() = default;
    explicit ScriptingInvocation(ScriptingMethod* method) : ScriptingInvocationNoArgs(method) {}
    // The method named methodName of klass (any flags, base classes
    // searched) from the manager's registry; null when there is none, which
    // Check reports.
    ScriptingInvocation(MonoClass* klass, const char* methodName);

    MonoObject* Invoke(MonoObject** exceptionOut) override;
    // The base check, then the argument list must match the method (a
    // mismatch is not logged).
    bool Check() override;

    MonoObject* CheckAndInvoke()
    {
        if (!Check())
            return nullptr;
        MonoObject* exceptionSlot = nullptr;
        return Invoke(&exceptionSlot);
    }
    // False when the method threw, else the boxed result's bool (false for
    // a null result).
    bool InvokeReturningBool(MonoObject** exceptionOut);
    // Drops trailing arguments the method does not take; never adds any.
    void AdjustArgumentCount();

    ScriptingArgumentList arguments;
};

// A method of klass by name with any parameter count, called statically.
// Logs "Couldn't call method %s in class %s because it wasn't found." when it
// is missing. The exception out, when given, receives what the method threw.
MonoObject* CallMethodByName(MonoClass* klass, const char* methodName, void** arguments, MonoObject** exceptionOut = nullptr);
// A static method of a class in the engine's namespaces; logs "Couldn't call
// method %s because the class %s or method couldn't be found." when missing.
MonoObject* CallStaticMethodByName(const char* className, const char* methodName, void** arguments,
    MonoObject** exceptionOut = nullptr);
// Calls method statically on an attached thread (else logs "Thread is not
// attached to scripting runtime" and calls nothing). A thrown exception is
// logged and gives null.
MonoObject* InvokeManagedMethod(MonoMethod* method, void** arguments, MonoObject** exceptionOut);

// Attaches the calling thread to the runtime in domain (nesting counted per
// thread). Returns the calling thread's identifier, or 0 when all four slots
// hold other threads (nothing is attached then).
pthread_t AttachScriptingThread(MonoDomain* domain);
// Undoes one attach of the calling thread; the last one detaches it from the
// runtime. False when the thread holds no slot.
bool DetachScriptingThread();
