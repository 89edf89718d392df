// Native-to-managed calls, calls by name and the thread attachment table.
#include "Runtime/Mono/ScriptingInvocation.h"

#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"

#include <mono/metadata/blob.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/threads.h>

#include <string>

namespace ScriptingInvocationDetail
{
    // Null selects LogExceptionPlainly in ReportManagedException.
    ManagedExceptionLogFunction g_ExceptionLogFunction = nullptr;

    // A plain "Class: message" entry, used until the exception reporting
    // part installs its logger.
    void LogExceptionPlainly(MonoObject* exception, int contextInstanceID, const char* prefix)
    {
        MonoClass* klass = mono_object_get_class(exception);
        std::string text = prefix != nullptr ? prefix : "";
        const char* nameSpace = mono_class_get_namespace(klass);
        // A class in the global namespace has an empty namespace string; the test keeps a leading
        // dot out of the entry. "System" and "Exception" give "System.Exception".
        if (nameSpace != nullptr && *nameSpace != '\0')
            text += std::string(nameSpace) + ".";
        text += mono_class_get_name(klass);
        MonoClassField* messageField = nullptr;
        // Starts at the thrown object's own class and climbs to its bases, stopping at the first
        // `_message` field. When no class in the chain has one, the entry ends with the class
        // name.
        for (MonoClass* current = klass; current != nullptr && messageField == nullptr; current = mono_class_get_parent(current))
            messageField = mono_class_get_field_from_name(current, "_message");
        if (messageField != nullptr)
        {
            MonoString* message = nullptr;
            mono_field_get_value(exception, messageField, &message);
            const std::string utf8 = ManagedStringToUTF8(message);
            if (!utf8.empty())
                text += ": " + utf8;
        }
        ReportLogMessage(text.c_str(), 0, "", 0, kLogModeException | kLogModeScriptError | kLogModeLog, contextInstanceID, 0);
    }

    // Whether the method definition has generic parameters of its own: a
    // row of the generic-parameter table names it as owner.
    bool IsGenericMethod(MonoMethod* method, MonoClass* klass)
    {
        // A metadata token holds its table number in the top byte and a row number in the low 24
        // bits: 0x06000012 is row 0x12 of the method table.
        const uint32_t token = mono_method_get_token(method);
        if ((token >> 24) != MONO_TABLE_METHOD)
            return false;
        const MonoTableInfo* table = mono_image_get_table_info(mono_class_get_image(klass), MONO_TABLE_GENERICPARAM);
        const int rows = table != nullptr ? mono_table_info_get_rows(table) : 0;
        // The owner column holds a coded index rather than a token: the row number shifted left,
        // with a low tag telling types from methods. Row 0x12 becomes (0x12 << 1) | 1 = 0x25, so a
        // generic type with the same row number does not match.
        const uint32_t owner = ((token & 0xffffff) << MONO_TYPEORMETHOD_BITS) | MONO_TYPEORMETHOD_METHOD;
        // Row indexes passed to the decoder start at 0, unlike the row numbers inside tokens,
        // which start at 1. One matching row is enough, since a method with several generic
        // parameters owns several rows.
        for (int row = 0; row < rows; ++row)
        {
            if (mono_metadata_decode_row_col(table, row, MONO_GENERICPARAM_OWNER) == owner)
                return true;
        }
        return false;
    }

    // What a thunk can do for calls of method without arguments. The generic
    // invoke keeps what a thunk's plain native signature cannot express:
    // parameters, a `this` that must be unboxed (value types), the shared
    // generic code's hidden context (generic classes and methods) and value
    // results other than bool, which callers receive boxed.
    ScriptingThunkKind ThunkKindFor(MonoMethod* method)
    {
        if (method == nullptr)
            return kScriptingThunkNone;
        MonoMethodSignature* signature = mono_method_signature(method);
        // Static methods are refused here too: a thunk is called with the object as its first
        // argument, as InvokeReturningBool does.
        if (signature == nullptr || !mono_signature_is_instance(signature) || mono_signature_get_param_count(signature) != 0)
            return kScriptingThunkNone;
        MonoClass* klass = mono_method_get_class(method);
        if (klass == nullptr || mono_class_is_valuetype(klass) || IsGenericScriptingClass(klass) || IsGenericMethod(method, klass))
            return kScriptingThunkNone;
        MonoType* result = mono_signature_get_return_type(signature);
        // A by-reference result is an address, which none of the thunk kinds describes, so it has
        // to be ruled out before the switch looks at the element type.
        if (result == nullptr || mono_type_is_byref(result))
            return kScriptingThunkNone;
        switch (mono_type_get_type(result))
        {
            case MONO_TYPE_VOID: return kScriptingThunkVoid;
            case MONO_TYPE_BOOLEAN: return kScriptingThunkBool;
            // A method returning string gets the object kind, because its result already is an
            // object pointer. One returning int gets none and goes through the runtime's invoke,
            // which boxes the number.
            default: return mono_type_is_reference(result) ? kScriptingThunkObject : kScriptingThunkNone;
        }
    }

    // One attached thread. The slot is in use while count is above 0; the other two fields mean
    // something only then.
    struct ScriptingThreadSlot
    {
        pthread_t thread;
        MonoThread* runtimeThread;
        // Attach calls of this thread not yet matched by a detach.
        int count;
    };

    // The limit on threads attached through this table at the same time; with all four slots
    // taken, a further thread gets 0 from AttachScriptingThread.
    enum { kThreadSlotCount = 4 };

    // The mutex guards every slot, including the search for a free one, so two threads cannot
    // claim the same slot.
    struct ThreadTable
    {
        Mutex mutex;
        ScriptingThreadSlot slots[kThreadSlotCount] = {};
    };

    ThreadTable& GetThreadTable()
    {
        // Never destroyed: a thread may detach while the process exits.
        static ThreadTable* table = new ThreadTable();
        return *table;
    }

    // The calling thread's slot, null when it holds none. Caller holds the mutex.
    ScriptingThreadSlot* FindSlotOfCallingThread(ThreadTable& table)
    {
        const pthread_t self = pthread_self();
        for (ScriptingThreadSlot& slot : table.slots)
        {
            // The count is tested first because a free slot holds a zeroed thread value, which
            // must not be compared as if it named a thread.
            if (slot.count > 0 && pthread_equal(slot.thread, self))
                return &slot;
        }
        return nullptr;
    }
}

// Passing null brings the plain logger back.
void SetManagedExceptionLogFunction(ManagedExceptionLogFunction function)
{
    ScriptingInvocationDetail::g_ExceptionLogFunction = function;
}

void ReportManagedException(MonoObject* exception, int contextInstanceID, const char* prefix)
{
    // Null means nothing was thrown, so callers may pass an exception slot on without testing it.
    if (exception == nullptr)
        return;
    if (ScriptingInvocationDetail::g_ExceptionLogFunction != nullptr)
        ScriptingInvocationDetail::g_ExceptionLogFunction(exception, contextInstanceID, prefix != nullptr ? prefix : "");
    else
        ScriptingInvocationDetail::LogExceptionPlainly(exception, contextInstanceID, prefix);
}

ScriptingThunkKind PrepareScriptingThunk(ScriptingMethod& method)
{
    using namespace ScriptingInvocationDetail;
    // Decided from the signature first; the runtime is asked for a thunk only when the method
    // qualifies.
    ScriptingThunkKind kind = ThunkKindFor(method.monoMethod);
    if (kind != kScriptingThunkNone)
    {
        void* thunk = mono_method_get_unmanaged_thunk(method.monoMethod);
        if (thunk != nullptr)
            method.thunk.store(thunk, std::memory_order_relaxed);
        else
            kind = kScriptingThunkNone;
    }
    // Stored after the thunk pointer and with release order: a thread that reads this kind with
    // acquire order also sees the pointer. Swapping the two stores could let a reader find a
    // usable kind with no thunk behind it.
    method.thunkKind.store(kind, std::memory_order_release);
    return kind;
}

// ---------------------------------------------------------------------------
// Invocations

MonoObject* ScriptingInvocationNoArgs::InvokeThroughRuntime(void** arguments, MonoObject** exceptionOut)
{
    MonoObject* thrown = nullptr;
    // A null method still goes through FinishCall, so this path ends the same way as a completed
    // call, with neither result nor exception.
    if (method == nullptr || method->monoMethod == nullptr)
        return FinishCall(nullptr, nullptr, exceptionOut);
    // The runtime's invoke takes a value type's `this` as the address of
    // the value; handed the box, the method would read and write the box's
    // header as its fields.
    void* self = object;
    if (object != nullptr && mono_class_is_valuetype(mono_method_get_class(method->monoMethod)))
        self = mono_object_unbox(object);
    MonoObject* result = mono_runtime_invoke(method->monoMethod, self, arguments, &thrown);
    return FinishCall(result, thrown, exceptionOut);
}

// Reports the first problem found and runs nothing. The null test has to come first, because the
// later ones read the method.
bool ScriptingInvocationNoArgs::Check()
{
    if (method == nullptr)
    {
        ErrorString("Failed to call function because it was null");
        return false;
    }
    if (method->isInstance && object == nullptr)
    {
        const std::string text = std::string("Failed to call instance function ") + method->GetName() +
            " because the no object was provided";
        ErrorStringObject(text, objectInstanceIDContextForException);
        return false;
    }
    if (!method->isInstance && object != nullptr)
    {
        const std::string text = std::string("Failed to call static function ") + method->GetName() +
            " because an object was provided";
        ErrorStringObject(text, objectInstanceIDContextForException);
        return false;
    }
    return true;
}

ScriptingInvocation::ScriptingInvocation(MonoClass* klass, const char* methodName)
{
    // Without a manager the lookup is skipped and method keeps its initial value.
    if (MonoManager* manager = GetMonoManagerPtr())
        method = manager->GetScriptingMethodRegistry().GetMethod(klass, methodName, kScriptingMethodAny);
}

MonoObject* ScriptingInvocation::Invoke(MonoObject** exceptionOut)
{
    return InvokeWithArguments(arguments.GetArguments(), exceptionOut);
}

bool ScriptingInvocation::Check()
{
    // The base test must pass first: it proves method is not null before the dereference below.
    if (!ScriptingInvocationNoArgs::Check())
        return false;
    return arguments.Matches(*method);
}

bool ScriptingInvocation::InvokeReturningBool(MonoObject** exceptionOut)
{
    // The quick path needs an object and no arguments, as a thunk takes just the object and the
    // exception slot. Everything else falls through to Invoke and a boxed result.
    if (arguments.count == 0 && object != nullptr && method != nullptr &&
        GetScriptingThunkKind(*method) == kScriptingThunkBool)
    {
        MonoException* thrown = nullptr;
        const MonoBoolean value = GetScriptingThunk<ScriptingBoolThunk>(*method)(object, &thrown);
        // The thunk bypasses Invoke, so the exception is handed to FinishCall here; the bool
        // itself is not passed along.
        FinishCall(nullptr, reinterpret_cast<MonoObject*>(thrown), exceptionOut);
        // After an exception the returned value has no meaning, hence false.
        return thrown == nullptr && value != 0;
    }
    MonoObject* localException = nullptr;
    // A local slot stands in when the caller gave none, so that a thrown exception can still be
    // seen below.
    MonoObject** slot = exceptionOut != nullptr ? exceptionOut : &localException;
    MonoObject* result = Invoke(slot);
    // The null test also covers a void method, which gives no box to open.
    if (*slot != nullptr || result == nullptr)
        return false;
    // Reads the box's content as a MonoBoolean, so the method has to be one that returns bool.
    return *static_cast<MonoBoolean*>(mono_object_unbox(result)) != 0;
}

// Drops surplus trailing arguments: with three arguments and a method taking one, count becomes 1.
// Too few arguments are left as they are, for Check to judge. It has to run before Check or Invoke
// to have an effect on them.
void ScriptingInvocation::AdjustArgumentCount()
{
    if (method == nullptr)
        return;
    const int parameters = method->GetParameterCount();
    if (parameters >= 0 && parameters < arguments.count)
        arguments.count = parameters;
}

// ---------------------------------------------------------------------------
// Calls by name

MonoObject* InvokeManagedMethod(MonoMethod* method, void** arguments, MonoObject** exceptionOut)
{
    MonoObject* localException = nullptr;
    // With a slot always present, an exception is logged even when the caller did not ask for it.
    MonoObject** slot = exceptionOut != nullptr ? exceptionOut : &localException;
    *slot = nullptr;
    MonoObject* result = nullptr;
    // The object passed is null, so this route suits static methods. On an unattached thread the
    // method does not run, and the caller gets null with an empty exception slot.
    if (IsCurrentThreadAttachedToScripting())
        result = mono_runtime_invoke(method, nullptr, arguments, slot);
    else
        ReportLogMessage("Thread is not attached to scripting runtime", 0, __FILE__, __LINE__,
            kLogModeNotAttached | kLogModeError, 0, 0);
    if (*slot != nullptr)
    {
        // The exception is logged here and also stays in the caller's slot, so a caller that logs
        // it again produces a second entry.
        ReportManagedException(*slot, 0, "");
        return nullptr;
    }
    return result;
}

MonoObject* CallMethodByName(MonoClass* klass, const char* methodName, void** arguments, MonoObject** exceptionOut)
{
    // A parameter count of -1 accepts any count, so the name alone selects the method and the
    // arguments must fit whichever overload is found.
    MonoMethod* method = klass != nullptr && methodName != nullptr
        ? mono_class_get_method_from_name(klass, methodName, -1) : nullptr;
    if (method == nullptr)
    {
        const std::string text = std::string("Couldn't call method ") + (methodName != nullptr ? methodName : "") +
            " in class " + (klass != nullptr ? mono_class_get_name(klass) : "") + " because it wasn't found.";
        ErrorString(text);
        // This return leaves exceptionOut unwritten; a caller that reads it afterwards has to set
        // it to null beforehand.
        return nullptr;
    }
    return InvokeManagedMethod(method, arguments, exceptionOut);
}

MonoObject* CallStaticMethodByName(const char* className, const char* methodName, void** arguments,
    MonoObject** exceptionOut)
{
    MonoMethod* method = FindMethodInEngineNamespaces(className, methodName);
    // A missing class and a missing method both arrive as null, which is why the message names
    // both possibilities.
    if (method == nullptr)
    {
        const std::string text = std::string("Couldn't call method ") + (methodName != nullptr ? methodName : "") +
            " because the class " + (className != nullptr ? className : "") + " or method couldn't be found.";
        ErrorString(text);
        return nullptr;
    }
    return InvokeManagedMethod(method, arguments, exceptionOut);
}

// ---------------------------------------------------------------------------
// Thread attachment

pthread_t AttachScriptingThread(MonoDomain* domain)
{
    using namespace ScriptingInvocationDetail;
    ThreadTable& table = GetThreadTable();
    Mutex::AutoLock lock(table.mutex);
    const pthread_t self = pthread_self();
    // Nested attaches only raise the count, and the domain is not looked at. Two attaches make it
    // 2; the first detach lowers it to 1 and the second one really detaches.
    if (ScriptingThreadSlot* own = FindSlotOfCallingThread(table))
    {
        ++own->count;
        return self;
    }
    // A result of 0 means the thread was not attached and holds no slot, so no detach is owed.
    if (domain == nullptr || !IsManagedRuntimeInitialized())
        return 0;
    for (ScriptingThreadSlot& slot : table.slots)
    {
        if (slot.count == 0)
        {
            slot.thread = self;
            slot.runtimeThread = mono_thread_attach(domain);
            slot.count = 1;
            return self;
        }
    }
    return 0;
}

// Undoes one attach of the calling thread. False means the thread holds no slot here; a thread
// attached to the runtime by other means is thus left attached.
bool DetachScriptingThread()
{
    using namespace ScriptingInvocationDetail;
    ThreadTable& table = GetThreadTable();
    Mutex::AutoLock lock(table.mutex);
    ScriptingThreadSlot* slot = FindSlotOfCallingThread(table);
    if (slot == nullptr)
        return false;
    if (--slot->count == 0)
    {
        // The thread object the attach returned is a managed object the
        // collector may have moved since; the calling thread's own current
        // object is always the live one.
        if (slot->runtimeThread != nullptr && IsManagedRuntimeInitialized())
        {
            if (MonoThread* current = mono_thread_current())
                mono_thread_detach(current);
        }
        *slot = ScriptingThreadSlot {};
    }
    // Also true when an outer attach is still open and the thread therefore stays attached.
    return true;
}
