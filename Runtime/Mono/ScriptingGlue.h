// The thin layer through which native engine code talks to the managed
// runtime: raising managed exceptions with formatted messages, strings in
// both directions, managed arrays, class, field, method and attribute facts,
// object creation and default constructors, and GC handles. Managed
// exceptions reaching native code are turned into log entries by
// MonoExceptionReporting.h. Every internal-call body and the script host use
// these helpers rather than calling the runtime for the same things.
//
// Raising never unwinds native frames: the exception is recorded as the
// thread's pending exception and thrown when the internal call returns to
// managed code, so the caller releases what it holds and returns right after
// raising. The first exception recorded in a call wins.
//
// All helpers run on threads attached to the runtime (the main thread always
// is); InvokeDefaultConstructor checks attachment itself.
#pragma once

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ScriptingMethodRegistry;
struct ScriptingMethod;

// ---------------------------------------------------------------------------
// Exceptions. The message is formatted into 5120 bytes (a longer text is cut
// to 5119 bytes) before the exception object is made.

// Any exception class of the core library by namespace and name.
void RaiseScriptingException(const char* nameSpace, const char* className, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Any class of namespace "System" by its name ("InvalidOperationException").
void RaiseSystemException(const char* className, const char* format, ...) __attribute__((format(printf, 2, 3)));
// NuvraEngine.NuvraException of the engine assembly (System.Exception while
// that assembly is not loaded).
void RaiseNuvraException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseIndexOutOfRangeException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseNullException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseArgumentException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseSecurityException(const char* format, ...) __attribute__((format(printf, 1, 2)));
// System.NullReferenceException with an empty message: the missing-object case.
void RaiseNullExceptionObject();
// Makes a given exception object pending (first one wins); null does nothing.
void RaiseManagedException(MonoException* exception);

// Returns pointer; when it is null raises System.NullReferenceException with
// the message "(null)" (and still returns null: the caller returns at once).
template<class T>
T* ThrowNullReferenceIfNull(T* pointer)
{
    if (pointer == nullptr)
        RaiseNullException("(null)");
    return pointer;
}
template<class T>
T* ThrowNullReferenceIfNullArgument(T* pointer)
{
    return ThrowNullReferenceIfNull(pointer);
}

// ---------------------------------------------------------------------------
// Strings. New managed strings are never null while the runtime runs: text
// the runtime cannot decode gives the empty managed string.

// UTF-8 bytes of a managed string, embedded NULs kept; "" for null. Strings
// of at most 256 units, all below 128, are narrowed directly.
std::string ScriptingStringToStdString(MonoString* text);
MonoString* CreateScriptingStringOrEmpty(const char* text);
MonoString* CStringToScriptingString(const char* text);
MonoString* StdStringToScriptingString(const std::string& text);
// Exactly length bytes of UTF-8 (NULs included).
MonoString* CreateScriptingStringFromBytes(const char* text, size_t length);
// length UTF-16 units.
MonoString* CreateScriptingStringFromUTF16(const uint16_t* text, size_t length);
// Whether every one of the length units is below 128.
bool IsASCIIUTF16(const uint16_t* text, size_t length);
// Narrows length ASCII units into out (length bytes, no terminator).
void CopyASCIIUTF16(const uint16_t* text, size_t length, char* out);

// ---------------------------------------------------------------------------
// Arrays. Element access is plain address arithmetic without bounds tests:
// callers test the index against the length once per call. References are
// pointer-sized.

// Element count; 0 for null.
size_t GetScriptingArrayLength(MonoArray* array);
size_t GetScriptingArrayLengthFast(MonoArray* array);
// Address of element index for elements of elementSize bytes.
void* GetScriptingArrayElementPtr(MonoArray* array, size_t index, size_t elementSize);
MonoObject** GetScriptingArrayObjectElementPtr(MonoArray* array, size_t index);
MonoString** GetScriptingArrayStringElementPtr(MonoArray* array, size_t index);
MonoObject* GetScriptingArrayObjectElement(MonoArray* array, size_t index);
MonoString* GetScriptingArrayStringElement(MonoArray* array, size_t index);
// Stores a reference with the collector's write barrier.
void SetScriptingArrayObjectElement(MonoArray* array, size_t index, MonoObject* value);
void SetScriptingArrayStringElement(MonoArray* array, size_t index, MonoString* value);
// New one-dimensional array of count elements of the class; null for a null
// class or before the runtime runs.
MonoArray* CreateScriptingArray(MonoClass* elementClass, size_t count);
// Multi-dimensional arrays in the current domain; null for a null class.
MonoArray* CreateScriptingArray2D(size_t width, size_t height, MonoClass* elementClass);
MonoArray* CreateScriptingArray3D(size_t length0, size_t length1, size_t length2, MonoClass* elementClass);

// ---------------------------------------------------------------------------
// Classes, fields, methods, attributes.

// A class of namespace "NuvraEngine" in the engine assembly; null when
// missing (reported unless optional).
MonoClass* GetEngineScriptingClass(const char* name, bool optional = false);
// A class of any loaded image by namespace and name; unless optional a
// missing class reports "Mono Class %s couldn't be found! This might lead to
// random crashes later on!".
MonoClass* GetScriptingClassByName(const char* nameSpace, const char* name, bool optional = false);
// Entry of the common scripting class table; null when absent.
MonoClass* GetCommonScriptingClass(int index);
MonoClass* ScriptingObjectGetClass(MonoObject* object);
MonoClass* GetScriptingClassParent(MonoClass* klass);
// "" for null.
std::string GetScriptingClassName(MonoClass* klass);
std::string GetScriptingClassNamespace(MonoClass* klass);
std::string GetScriptingClassImageName(MonoClass* klass);
// klass derives from or implements base.
bool IsScriptingSubclassOf(MonoClass* klass, MonoClass* base);
bool IsScriptingClassEnum(MonoClass* klass);
// The core library's generic list class: its name is "List`1".
bool IsGenericListClass(MonoClass* klass);
// The generic list class's second field in declaration order, else null.
MonoClassField* GetGenericListSecondField(MonoClass* klass);
// The low four bits of a member's flags are 6 (public).
inline bool IsPublicMemberAccess(uint32_t flags) { return (flags & 0xF) == 6; }
MonoClass* GetScriptingFieldClass(MonoClassField* field);
bool ScriptingClassHasAttribute(MonoClass* klass, MonoClass* attributeClass);
bool ScriptingFieldHasAttribute(MonoClass* owner, MonoClassField* field, MonoClass* attributeClass);
bool ScriptingMethodHasAttribute(MonoMethod* method, MonoClass* attributeClass);
std::string ScriptingMethodGetName(MonoMethod* method);
int ScriptingMethodGetParameterCount(MonoMethod* method);
// Null when the method returns no class (void).
MonoClass* ScriptingMethodGetReturnClass(MonoMethod* method);
// The registered type of the method's first parameter; null without one.
MonoClass* ScriptingMethodGetFirstParameterType(MonoMethod* method);
// Appends the registry's record of every method of the class (and its bases).
void CollectScriptingMethods(MonoClass* klass, ScriptingMethodRegistry& registry, std::vector<ScriptingMethod*>& out);
// The record of the override of method for the object's class; null when
// either is null.
ScriptingMethod* GetVirtualScriptingMethod(MonoObject* object, ScriptingMethod* method, ScriptingMethodRegistry& registry);
// The reflection type object of a class, and the reverse.
MonoReflectionType* GetScriptingTypeObject(MonoClass* klass);
MonoClass* GetClassFromTypeObject(MonoReflectionType* type);
// The registered type behind a type object (null without the scripting manager).
MonoClass* GetTypeForTypeObject(MonoReflectionType* type);
// The object is a boxed Boolean holding true.
bool IsScriptingBooleanTrue(MonoObject* object);
// "Unsupported enum type '%s' used for field '%s' in class '%s'" with the
// enum's underlying type name, the field name and its class name.
void FormatUnsupportedEnumFieldError(std::string& out, MonoClassField* field);

// ---------------------------------------------------------------------------
// Objects and invocation.

// A new object without its constructor run: InstantiateScriptingObject of
// ScriptingObjectWrapper.h.
inline MonoObject* ReturnNullScriptingObject() { return nullptr; }
// The engine's scripting object handle and the runtime's object pointer are one.
inline MonoObject* ScriptingObjectToRuntimeObject(MonoObject* object) { return object; }
// Runs the class's parameterless constructor on the object, when it has one
// (exceptionOut null otherwise). Reports "Thread is not attached to scripting
// runtime" and runs nothing on a thread the runtime does not know; reports
// "Error looking up signature for method %s.%s" for methods whose signature
// cannot be read.
void InvokeDefaultConstructor(MonoObject* object, MonoObject** exceptionOut);
// The same for a non-null object, with a thrown exception logged.
void CallDefaultConstructor(MonoObject* object);

// Calls the record's method on the object (null for static methods) with the
// arguments through the runtime; the thrown exception, if any, goes to
// exceptionOut. Records never carry a direct entry on this platform.
MonoObject* InvokeScriptingMethod(ScriptingMethod* method, MonoObject* object, void** arguments, MonoObject** exceptionOut);

// Pinned GC handles: the object neither moves nor dies while the handle lives,
// so native code may keep its address.
uint32_t ScriptingGCHandleNew(MonoObject* object);
void ScriptingGCHandleFree(uint32_t handle);
MonoObject* ScriptingGCHandleGetTarget(uint32_t handle);
