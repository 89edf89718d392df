// What every internal-call body of the engine's managed API shares: turning a
// managed engine-object reference into its native object (with the class
// test), handing native objects back, the native-structure wrapper field, the
// catch-all guard and the registration table. Raising managed exceptions,
// strings and arrays come from the scripting glue (ScriptingGlue.h).
//
// Rules for a body (all bodies run on the main thread with the scripts; a
// call from another thread is refused before the body, see
// MainThreadOnlyCall.h):
// - Resolve `this` with ResolveNativeObjectOrThrow<T>; when it returns null an
//   exception is already pending and the body returns at once (with a zero
//   or null result).
// - Raise* only records the exception; it is thrown when the body returns to
//   managed code. So a body releases what it owns and returns right after a
//   Raise*. The first exception recorded in a call wins.
// - Managed references are never kept across calls in native memory except
//   as GC handles (the collector moves objects).
// - Every reference stored into a managed array goes through
//   SetScriptingArrayObjectElement (write barrier).
// - Script-supplied text goes to the printf-style helpers only as a "%s"
//   argument, never as the format.
// - Bodies that can reach code which throws C++ exceptions wrap themselves in
//   GuardInternalCall, so nothing unwinds into managed frames.
#pragma once

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Threads/MainThreadOnlyCall.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

// ---------------------------------------------------------------------------
// Registration.

// One row of a binding file's table: the managed name
// ("NuvraEngine.Class::Method"; properties "get_x"/"set_x"; value-type
// wrappers "INTERNAL_get_x", "INTERNAL_set_x", "INTERNAL_CALL_x"), the body
// and its main-thread entry (MainThreadOnlyCall.h), which the registration
// takes unless the member runs on any thread.
struct BindingEntry
{
    const char* name;
    const void* function;
    const void* mainThreadEntry;
};

#define NUVRA_BINDING(managedName, function) \
    BindingEntry { managedName, reinterpret_cast<const void*>(&(function)), NUVRA_MAIN_THREAD_ONLY(function) }

// Records every row with the managed runtime's internal-call table (before
// the runtime starts, the rows wait and are added at start). A binding file
// keeps its table and one registrar in its own uniquely named namespace:
//   namespace TimeBindingsDetail {
//       const BindingEntry kBindings[] = { NUVRA_BINDING("NuvraEngine.Time::get_time", Time_get_time), };
//       inline const BindingTableRegistrar g_Registrar(kBindings);
//   }
struct BindingTableRegistrar
{
    template<size_t N>
    explicit BindingTableRegistrar(const BindingEntry (&entries)[N]) { Register(entries, N); }
    static void Register(const BindingEntry* entries, size_t count);
};

// ---------------------------------------------------------------------------
// Managed reference -> native object.

// The class test behind the resolution: obj's class is classID or derives
// from it. Null gives false.
bool IsObjectOfClass(Object* object, int classID);

// The native object a managed reference stands for, or null: null reference,
// instance id 0, no object under the id (a stored object is loaded when it
// can be), or an object whose class is not classID nor derived from it. The
// cached pointer is used when set (no registry look-up), but the class test
// is made on it too, so a reference of an unrelated class never reaches a
// body as the wrong type.
Object* ResolveNativeObjectOfClass(MonoObject* reference, int classID);

template<class T>
T* ResolveNativeObject(MonoObject* reference)
{
    return static_cast<T*>(ResolveNativeObjectOfClass(reference, T::kClassID));
}

// The same; where the result would be null, System.NullReferenceException
// with an empty message is made pending and null is returned.
template<class T>
T* ResolveNativeObjectOrThrow(MonoObject* reference);

// The instance id of a reference (0 for null or unbound): the form for bodies
// that only pass a persistent reference on.
inline int GetInstanceIDOfReference(MonoObject* reference) { return ScriptingWrapperGetInstanceID(reference); }

// Native object -> managed reference: GetOrCreateManagedObject and
// BindManagedObject of ScriptingObjectWrapper.h (null for null, for a script
// component without instance, and when no wrapper class is known).

// ---------------------------------------------------------------------------
// Strings and arrays beyond the glue's.

// The name an object takes from a managed string: the text before a NUL
// character, which names cannot hold. The cut is logged as an error, since the
// object then answers to a shorter name than the script gave it.
std::string ObjectNameOf(MonoString* text);

template<class T>
T* GetScriptingArrayElementPtr(MonoArray* array, size_t index)
{
    static_assert(std::is_trivially_copyable_v<T>, "only plain records are read in place");
    return static_cast<T*>(GetScriptingArrayElementPtr(array, index, sizeof(T)));
}
// A new array of elementClass holding the wrapper of each object in order
// (GetOrCreateManagedObject; an object without a wrapper leaves null).
MonoArray* CreateScriptingArrayOfObjects(MonoClass* elementClass, const std::vector<Object*>& objects);
// A managed string[] from UTF-8 texts.
MonoArray* CreateScriptingStringArray(const std::vector<std::string>& texts);

// The runtime class a System.Type argument stands for; null for null or a
// type the runtime has no class for.
MonoClass* SystemTypeToScriptingClass(MonoReflectionType* type);

// ---------------------------------------------------------------------------
// Native-structure wrappers (ScriptingObjectWrapper.h reads and writes their
// record pointer).

// The record pointer, or null with System.NullReferenceException "GetRef"
// pending when the reference or its pointer is null.
void* GetNativeStructurePointer(MonoObject* wrapper);
template<class T>
T* GetNativeStructure(MonoObject* wrapper)
{
    return static_cast<T*>(GetNativeStructurePointer(wrapper));
}

// ---------------------------------------------------------------------------
// Log output of bodies that report instead of raising: an entry with an
// empty file name and the given line (mode kLogModeError, kLogModeWarning or
// kLogModeLog of LogAssert.h).
void ReportBindingMessage(const char* message, int mode, int line, int contextInstanceID = 0);

// ---------------------------------------------------------------------------
// Catch-all guard: runs body(); a C++ exception escaping it is logged and
// turned into a pending NuvraEngine.NuvraException, and the result is the
// value-initialised result type.
void RaiseForNativeException(const char* what);

template<class Body>
auto GuardInternalCall(Body&& body) -> decltype(body())
{
    using Result = decltype(body());
    try
    {
        return body();
    }
    catch (const std::exception& exception)
    {
        RaiseForNativeException(exception.what());
    }
    catch (...)
    {
        RaiseForNativeException("unknown exception");
    }
    if constexpr (!std::is_void_v<Result>)
        return Result {};
}

// ---------------------------------------------------------------------------

template<class T>
T* ResolveNativeObjectOrThrow(MonoObject* reference)
{
    T* object = ResolveNativeObject<T>(reference);
    if (object == nullptr)
        RaiseNullExceptionObject();
    return object;
}
