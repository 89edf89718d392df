// The native side's helpers for the managed runtime: exceptions, strings,
// arrays, class and method facts, objects and GC handles.
#include "Runtime/Mono/ScriptingGlue.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoExceptionReporting.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingTypeRegistry.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/reflection.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ScriptingGlueDetail
{
    // Messages of raised exceptions are formatted into this many bytes.
    constexpr size_t kExceptionMessageBytes = 5120;

    // Taking the array by reference keeps its size in the type, so sizeof gives 5120 and not the
    // size of a pointer. A longer message keeps its first 5119 bytes, and a null format gives an
    // empty one.
    void FormatMessage(char (&buffer)[kExceptionMessageBytes], const char* format, va_list args)
    {
        // vsnprintf cuts at the buffer's size less one, always terminated.
        std::vsnprintf(buffer, sizeof(buffer), format != nullptr ? format : "", args);
    }

    // The exception object is made without running its constructor: a body
    // may raise again after a first raise, and running managed code while an
    // exception is pending would throw that one inside the native frame.
    // Only the message (and the engine exception's result code) are set.
    void RaiseByName(MonoImage* image, const char* nameSpace, const char* className, const char* message)
    {
        MonoDomain* domain = mono_domain_get();
        // A null image skips the lookup and ends in the same error as an unknown class.
        MonoClass* klass = image != nullptr ? mono_class_from_name(image, nameSpace, className) : nullptr;
        if (klass == nullptr || domain == nullptr)
        {
            ErrorString("A managed exception could not be raised: its class or the runtime is not loaded");
            return;
        }
        MonoObject* exception = mono_object_new(domain, klass);
        MonoClass* baseClass = mono_get_exception_class();
        // This test must come before the field writes: they use offsets of the base exception
        // class, which would hit unrelated memory in an object of another class.
        if (exception == nullptr || !mono_object_isinst(exception, baseClass))
        {
            ErrorString(std::string("A managed exception could not be raised: ") + nameSpace + "." + className +
                " is not an exception class");
            return;
        }
        // The field is declared on the base class, so it is looked up there and not on the raised
        // class. A string is a reference, so the string object itself is passed, not the address
        // of a variable.
        if (MonoClassField* field = mono_class_get_field_from_name(baseClass, "_message"))
            mono_field_set_value(exception, field, CreateScriptingStringOrEmpty(message));
        // Only the class name is compared here; the namespace plays no part in the choice.
        if (std::strcmp(className, "NuvraException") == 0)
        {
            if (MonoClassField* field = mono_class_get_field_from_name(baseClass, "_HResult"))
            {
                // The literal does not fit a signed 32-bit integer, so it is written as unsigned
                // 2147500035 and converted to -2147467261, the same bits in the field's signed
                // type.
                int32_t result = static_cast<int32_t>(0x80004003u);
                // A value field is set through the address of its value, unlike the string above.
                mono_field_set_value(exception, field, &result);
            }
        }
        RaiseManagedException(reinterpret_cast<MonoException*>(exception));
    }

    // A variadic function cannot pass its dots on to another one, so the public raisers open the
    // list and hand it over here. The list is consumed once, and the caller that started it also
    // ends it.
    void RaiseCorlib(const char* nameSpace, const char* className, const char* format, va_list args)
    {
        char buffer[kExceptionMessageBytes];
        FormatMessage(buffer, format, args);
        RaiseByName(mono_get_corlib(), nameSpace, className, buffer);
    }

    // A thread without a current domain falls back to the root domain. That can be null as well,
    // so callers test the result.
    MonoDomain* CurrentDomain()
    {
        MonoDomain* domain = mono_domain_get();
        return domain != nullptr ? domain : GetManagedRootDomain();
    }
}

// ---------------------------------------------------------------------------
// Exceptions.

void RaiseManagedException(MonoException* exception)
{
    // Not overwriting keeps the first failure of a body as the one scripts see.
    if (exception != nullptr)
        mono_runtime_set_pending_exception(exception, 0);
}

// Control returns to the caller after the raise, because the exception is only marked as pending.
// A native body has to return by itself afterwards and must not go on as if its arguments were
// valid.
void RaiseScriptingException(const char* nameSpace, const char* className, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingGlueDetail::RaiseCorlib(nameSpace, className, format, args);
    va_end(args);
}

void RaiseSystemException(const char* className, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingGlueDetail::RaiseCorlib("System", className, format, args);
    va_end(args);
}

void RaiseNuvraException(const char* format, ...)
{
    using namespace ScriptingGlueDetail;
    char buffer[kExceptionMessageBytes];
    va_list args;
    va_start(args, format);
    FormatMessage(buffer, format, args);
    va_end(args);
    // The message is already formatted at this point, so both branches below can use it and the
    // argument list is closed on every path.
    MonoImage* engine = FindLoadedAssemblyImage("NuvraEngine.dll");
    if (engine == nullptr)
    {
        // Without the engine assembly the nearest honest class is the core one.
        RaiseByName(mono_get_corlib(), "System", "Exception", buffer);
        return;
    }
    RaiseByName(engine, "NuvraEngine", "NuvraException", buffer);
}

void RaiseIndexOutOfRangeException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingGlueDetail::RaiseCorlib("System", "IndexOutOfRangeException", format, args);
    va_end(args);
}

void RaiseNullException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingGlueDetail::RaiseCorlib("System", "NullReferenceException", format, args);
    va_end(args);
}

void RaiseArgumentException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingGlueDetail::RaiseCorlib("System", "ArgumentException", format, args);
    va_end(args);
}

void RaiseSecurityException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ScriptingGlueDetail::RaiseCorlib("System.Security", "SecurityException", format, args);
    va_end(args);
}

void RaiseNullExceptionObject()
{
    // Skips the formatting step, as there is no message, and raises with an empty text.
    ScriptingGlueDetail::RaiseByName(mono_get_corlib(), "System", "NullReferenceException", "");
}

// ---------------------------------------------------------------------------
// Strings.

std::string ScriptingStringToStdString(MonoString* text)
{
    return ManagedStringToUTF8(text);
}

// The length is explicit, so the bytes need no terminator. A null text or a failed conversion ends
// as the empty string; null comes back when there is no domain, or if even the empty string cannot
// be made.
MonoString* CreateScriptingStringFromBytes(const char* text, size_t length)
{
    MonoDomain* domain = ScriptingGlueDetail::CurrentDomain();
    if (domain == nullptr)
        return nullptr;
    MonoString* result = text != nullptr ? mono_string_new_len(domain, text, static_cast<unsigned int>(length)) : nullptr;
    if (result == nullptr)
        result = mono_string_new(domain, "");
    return result;
}

MonoString* CreateScriptingStringOrEmpty(const char* text)
{
    // The null test is made twice because strlen may not be given a null pointer; null text
    // becomes zero bytes of an empty literal.
    return CreateScriptingStringFromBytes(text != nullptr ? text : "", text != nullptr ? std::strlen(text) : 0);
}

MonoString* CStringToScriptingString(const char* text)
{
    return CreateScriptingStringOrEmpty(text);
}

MonoString* StdStringToScriptingString(const std::string& text)
{
    // Passes the stored size instead of measuring the text, so no scan for a terminator takes
    // place.
    return CreateScriptingStringFromBytes(text.data(), text.size());
}

// The length counts 16-bit units, not characters: one character outside the basic plane is a
// surrogate pair and counts as 2. Null text falls back to the empty string.
MonoString* CreateScriptingStringFromUTF16(const uint16_t* text, size_t length)
{
    MonoDomain* domain = ScriptingGlueDetail::CurrentDomain();
    if (domain == nullptr)
        return nullptr;
    MonoString* result = text != nullptr
        ? mono_string_new_utf16(domain, reinterpret_cast<const mono_unichar2*>(text), static_cast<int32_t>(length))
        : nullptr;
    if (result == nullptr)
        result = mono_string_new(domain, "");
    return result;
}

// The largest unit that passes is 127. An empty text counts as ASCII, since no unit fails the
// test.
bool IsASCIIUTF16(const uint16_t* text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (text[i] >= 128)
            return false;
    return true;
}

// Narrowing keeps the text intact only when each unit is below 128, so test with IsASCIIUTF16
// first: 0x0141 would come out as 0x41, the letter A. Exactly length bytes are written and no
// terminator, so the caller provides the room and adds the zero if it needs one.
void CopyASCIIUTF16(const uint16_t* text, size_t length, char* out)
{
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<char>(text[i]);
}

// ---------------------------------------------------------------------------
// Arrays.

size_t GetScriptingArrayLength(MonoArray* array)
{
    return array == nullptr ? 0 : GetScriptingArrayLengthFast(array);
}

// Leaves out the null test of GetScriptingArrayLength, so the array must not be null.
size_t GetScriptingArrayLengthFast(MonoArray* array)
{
    return static_cast<size_t>(mono_array_length(array));
}

// The address is the first element plus index times elementSize: index 3 with size 8 lies 24 bytes
// in. Nothing checks the index against the length, and the size must be the array's real element
// size, or the address falls inside another element.
void* GetScriptingArrayElementPtr(MonoArray* array, size_t index, size_t elementSize)
{
    return mono_array_addr_with_size(array, static_cast<int>(elementSize), index);
}

// Gives the slot's address for reading in place. Store references with
// SetScriptingArrayObjectElement instead, because a plain write through this pointer does not tell
// the garbage collector.
MonoObject** GetScriptingArrayObjectElementPtr(MonoArray* array, size_t index)
{
    return static_cast<MonoObject**>(GetScriptingArrayElementPtr(array, index, sizeof(MonoObject*)));
}

MonoString** GetScriptingArrayStringElementPtr(MonoArray* array, size_t index)
{
    return static_cast<MonoString**>(GetScriptingArrayElementPtr(array, index, sizeof(MonoString*)));
}

MonoObject* GetScriptingArrayObjectElement(MonoArray* array, size_t index)
{
    return mono_array_get(array, MonoObject*, index);
}

MonoString* GetScriptingArrayStringElement(MonoArray* array, size_t index)
{
    return mono_array_get(array, MonoString*, index);
}

void SetScriptingArrayObjectElement(MonoArray* array, size_t index, MonoObject* value)
{
    // The store goes through the runtime's write barrier, which a generational collector needs to
    // learn of a new reference held by an older array.
    mono_array_setref(array, index, value);
}

void SetScriptingArrayStringElement(MonoArray* array, size_t index, MonoString* value)
{
    mono_array_setref(array, index, value);
}

// Takes the class of the elements, not of the array. A missing class or domain gives null, which
// differs from the empty array that a count of 0 gives.
MonoArray* CreateScriptingArray(MonoClass* elementClass, size_t count)
{
    MonoDomain* domain = ScriptingGlueDetail::CurrentDomain();
    if (elementClass == nullptr || domain == nullptr)
        return nullptr;
    return mono_array_new(domain, elementClass, count);
}

namespace ScriptingGlueDetail
{
    MonoArray* CreateMultiDimensional(MonoClass* elementClass, uintptr_t* lengths, int rank)
    {
        MonoDomain* domain = CurrentDomain();
        if (elementClass == nullptr || domain == nullptr)
            return nullptr;
        MonoClass* arrayClass = mono_array_class_get(elementClass, static_cast<uint32_t>(rank));
        // The null argument stands for the lower bounds, so every dimension starts at index 0. The
        // lengths array must hold one entry per rank.
        return mono_array_new_full(domain, arrayClass, lengths, nullptr);
    }
}

// The width is the first dimension and the last index varies fastest in memory. A 4 by 3 array has
// 12 elements, and element [x, y] lies at x * 3 + y, so [2, 1] is element 7.
MonoArray* CreateScriptingArray2D(size_t width, size_t height, MonoClass* elementClass)
{
    uintptr_t lengths[2] = { width, height };
    return ScriptingGlueDetail::CreateMultiDimensional(elementClass, lengths, 2);
}

MonoArray* CreateScriptingArray3D(size_t length0, size_t length1, size_t length2, MonoClass* elementClass)
{
    uintptr_t lengths[3] = { length0, length1, length2 };
    return ScriptingGlueDetail::CreateMultiDimensional(elementClass, lengths, 3);
}

// ---------------------------------------------------------------------------
// Classes, fields, methods, attributes.

MonoClass* GetEngineScriptingClass(const char* name, bool optional)
{
    // Without a manager the result is null and nothing is logged, whatever optional says.
    if (GetMonoManagerPtr() == nullptr)
        return nullptr;
    return GetMonoManager().GetEngineClass(name, optional);
}

MonoClass* GetScriptingClassByName(const char* nameSpace, const char* name, bool optional)
{
    // FindClass takes the name before the namespace, the reverse of this function's order. A
    // manager that does not exist yet counts as a class not found, so it is logged too unless the
    // class is optional.
    MonoClass* klass = GetMonoManagerPtr() != nullptr ? GetMonoManager().FindClass(name, nameSpace) : nullptr;
    if (klass == nullptr && !optional)
        ErrorString(std::string("Mono Class ") + (name != nullptr ? name : "") +
            " couldn't be found! This might lead to random crashes later on!");
    return klass;
}

MonoClass* GetCommonScriptingClass(int index)
{
    // Valid slots run from 0 to kCommonScriptingSlotCount - 1; anything else gives null before the
    // table is read.
    if (index < 0 || index >= kCommonScriptingSlotCount)
        return nullptr;
    return GetCommonScriptingClasses().GetClass(index);
}

MonoClass* ScriptingObjectGetClass(MonoObject* object)
{
    return object != nullptr ? mono_object_get_class(object) : nullptr;
}

MonoClass* GetScriptingClassParent(MonoClass* klass)
{
    return klass != nullptr ? mono_class_get_parent(klass) : nullptr;
}

// The name is copied into the result, so the caller does not depend on the runtime's own string. A
// null class gives the empty string, as in the two functions below.
std::string GetScriptingClassName(MonoClass* klass)
{
    return klass != nullptr ? mono_class_get_name(klass) : "";
}

std::string GetScriptingClassNamespace(MonoClass* klass)
{
    return klass != nullptr ? mono_class_get_namespace(klass) : "";
}

std::string GetScriptingClassImageName(MonoClass* klass)
{
    MonoImage* image = klass != nullptr ? mono_class_get_image(klass) : nullptr;
    return image != nullptr ? mono_image_get_name(image) : "";
}

bool IsScriptingSubclassOf(MonoClass* klass, MonoClass* base)
{
    // The last argument makes interfaces count, so a class also passes for an interface it
    // implements. A class is a subclass of itself here.
    return klass != nullptr && base != nullptr && mono_class_is_subclass_of(klass, base, true);
}

bool IsScriptingClassEnum(MonoClass* klass)
{
    return klass != nullptr && mono_class_is_enum(klass);
}

// Every instantiation carries the same name, so List<int> and List<string> both match. The image
// comparison keeps out a class of that name from another assembly.
bool IsGenericListClass(MonoClass* klass)
{
    return klass != nullptr && mono_class_get_image(klass) == mono_get_corlib() &&
           std::strcmp(mono_class_get_name(klass), "List`1") == 0;
}

MonoClassField* GetGenericListSecondField(MonoClass* klass)
{
    if (!IsGenericListClass(klass))
        return nullptr;
    // The iterator holds the position between calls: the first call's result is dropped to step
    // past the first field, and the second call returns the next one, or null when there is none.
    // The result therefore depends on the order of the fields in the core library's class.
    void* iterator = nullptr;
    mono_class_get_fields(klass, &iterator);
    return mono_class_get_fields(klass, &iterator);
}

MonoClass* GetScriptingFieldClass(MonoClassField* field)
{
    MonoType* type = field != nullptr ? mono_field_get_type(field) : nullptr;
    return type != nullptr ? mono_class_from_mono_type(type) : nullptr;
}

namespace ScriptingGlueDetail
{
    // Takes over the attribute info and frees it, so callers pass a fresh one and must not use it
    // again. Null info means no attributes.
    bool HasAttribute(MonoCustomAttrInfo* attributes, MonoClass* attributeClass)
    {
        if (attributes == nullptr)
            return false;
        // A null attribute class is handled inside the expression and not by an early return, so
        // the info is still freed below.
        const bool has = attributeClass != nullptr && mono_custom_attrs_has_attr(attributes, attributeClass);
        mono_custom_attrs_free(attributes);
        return has;
    }
}

bool ScriptingClassHasAttribute(MonoClass* klass, MonoClass* attributeClass)
{
    return klass != nullptr && ScriptingGlueDetail::HasAttribute(mono_custom_attrs_from_class(klass), attributeClass);
}

bool ScriptingFieldHasAttribute(MonoClass* owner, MonoClassField* field, MonoClass* attributeClass)
{
    // The owner is needed beside the field because the runtime looks up field attributes through
    // the class.
    return owner != nullptr && field != nullptr &&
           ScriptingGlueDetail::HasAttribute(mono_custom_attrs_from_field(owner, field), attributeClass);
}

bool ScriptingMethodHasAttribute(MonoMethod* method, MonoClass* attributeClass)
{
    return method != nullptr && ScriptingGlueDetail::HasAttribute(mono_custom_attrs_from_method(method), attributeClass);
}

std::string ScriptingMethodGetName(MonoMethod* method)
{
    return method != nullptr ? mono_method_get_name(method) : "";
}

// The instance a method is called on is not counted. A result of 0 can also mean a null method or
// an unreadable signature.
int ScriptingMethodGetParameterCount(MonoMethod* method)
{
    MonoMethodSignature* signature = method != nullptr ? mono_method_signature(method) : nullptr;
    return signature != nullptr ? static_cast<int>(mono_signature_get_param_count(signature)) : 0;
}

MonoClass* ScriptingMethodGetReturnClass(MonoMethod* method)
{
    MonoMethodSignature* signature = method != nullptr ? mono_method_signature(method) : nullptr;
    MonoType* type = signature != nullptr ? mono_signature_get_return_type(signature) : nullptr;
    // Void has a class of its own in the runtime, so it is tested by type; null then tells callers
    // that there is no return value.
    if (type == nullptr || mono_type_get_type(type) == MONO_TYPE_VOID)
        return nullptr;
    return mono_class_from_mono_type(type);
}

MonoClass* ScriptingMethodGetFirstParameterType(MonoMethod* method)
{
    MonoMethodSignature* signature = method != nullptr ? mono_method_signature(method) : nullptr;
    if (signature == nullptr || mono_signature_get_param_count(signature) == 0)
        return nullptr;
    // The iterator starts at null, so one step yields the first parameter.
    void* iterator = nullptr;
    MonoType* first = mono_signature_get_params(signature, &iterator);
    MonoClass* klass = first != nullptr ? mono_class_from_mono_type(first) : nullptr;
    if (klass == nullptr || GetMonoManagerPtr() == nullptr)
        return klass;
    // With a manager present, the registry decides which class stands for the parameter. Without
    // one the runtime's own class is returned above, so the result can depend on when this is
    // called.
    return GetMonoManager().GetScriptingTypeRegistry().GetTypeForClass(klass);
}

// Adds to the caller's vector through the registry and leaves it untouched for a null class.
void CollectScriptingMethods(MonoClass* klass, ScriptingMethodRegistry& registry, std::vector<ScriptingMethod*>& out)
{
    if (klass != nullptr)
        registry.AllMethodsInClass(klass, out);
}

ScriptingMethod* GetVirtualScriptingMethod(MonoObject* object, ScriptingMethod* method, ScriptingMethodRegistry& registry)
{
    if (object == nullptr || method == nullptr || method->monoMethod == nullptr)
        return nullptr;
    // Resolves against the object's actual class: for a method declared in a base and overridden
    // in a derived class, a derived instance yields the override. The registry then maps the
    // runtime method to its ScriptingMethod.
    MonoMethod* overriding = mono_object_get_virtual_method(object, method->monoMethod);
    return overriding != nullptr ? registry.GetMethod(overriding) : nullptr;
}

MonoReflectionType* GetScriptingTypeObject(MonoClass* klass)
{
    MonoDomain* domain = ScriptingGlueDetail::CurrentDomain();
    if (klass == nullptr || domain == nullptr)
        return nullptr;
    return mono_type_get_object(domain, mono_class_get_type(klass));
}

// Gives the runtime's class directly, whereas GetTypeForTypeObject below asks the type registry
// and needs the manager.
MonoClass* GetClassFromTypeObject(MonoReflectionType* type)
{
    MonoType* runtimeType = type != nullptr ? mono_reflection_type_get_type(type) : nullptr;
    return runtimeType != nullptr ? mono_class_from_mono_type(runtimeType) : nullptr;
}

MonoClass* GetTypeForTypeObject(MonoReflectionType* type)
{
    if (type == nullptr || GetMonoManagerPtr() == nullptr)
        return nullptr;
    return GetMonoManager().GetScriptingTypeRegistry().GetTypeForSystemType(type);
}

bool IsScriptingBooleanTrue(MonoObject* object)
{
    // The class is compared before unboxing, because reading another boxed type, such as an
    // integer, as a boolean would give a meaningless answer. Null and other types count as false.
    if (object == nullptr || mono_object_get_class(object) != mono_get_boolean_class())
        return false;
    return *static_cast<MonoBoolean*>(mono_object_unbox(object)) != 0;
}

void FormatUnsupportedEnumFieldError(std::string& out, MonoClassField* field)
{
    MonoClass* enumClass = GetScriptingFieldClass(field);
    MonoType* underlying = enumClass != nullptr ? mono_class_enum_basetype(enumClass) : nullptr;
    // The runtime allocates this name for the caller, unlike the field and class names below,
    // which stay the runtime's own.
    char* underlyingName = underlying != nullptr ? mono_type_get_name(underlying) : nullptr;
    const char* fieldName = field != nullptr ? mono_field_get_name(field) : "";
    MonoClass* owner = field != nullptr ? mono_field_get_parent(field) : nullptr;
    char buffer[1024];
    std::snprintf(buffer, sizeof(buffer), "Unsupported enum type '%s' used for field '%s' in class '%s'",
        underlyingName != nullptr ? underlyingName : "", fieldName, owner != nullptr ? mono_class_get_name(owner) : "");
    // Freed only after the text has been formatted, since the message reads the name. It must go
    // back through mono_free, the runtime's own allocator.
    mono_free(underlyingName);
    out = buffer;
}

// ---------------------------------------------------------------------------
// Objects and invocation.

void InvokeDefaultConstructor(MonoObject* object, MonoObject** exceptionOut)
{
    *exceptionOut = nullptr;
    // The exception slot was cleared before this, so every early return below leaves null there;
    // exceptionOut itself must not be null.
    MonoClass* klass = ScriptingObjectGetClass(object);
    if (klass == nullptr)
        return;
    MonoMethod* constructor = nullptr;
    void* iterator = nullptr;
    // Walks the methods of the object's own class and does not go up to base classes, so an
    // inherited parameterless constructor is not found here.
    while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
    {
        MonoMethodSignature* signature = mono_method_signature(method);
        if (signature == nullptr)
        {
            char buffer[1024];
            std::snprintf(buffer, sizeof(buffer), "Error looking up signature for method %s.%s", mono_class_get_name(klass),
                mono_method_get_name(method));
            ErrorString(buffer);
            // One unreadable signature is logged and skipped, so a usable constructor further on
            // is still found.
            continue;
        }
        // Static constructors are named .cctor and fail the name test, so only instance
        // constructors get as far as the parameter count.
        if (std::strcmp(mono_method_get_name(method), ".ctor") == 0 && mono_signature_get_param_count(signature) == 0)
        {
            constructor = method;
            break;
        }
    }
    // A class that has only constructors with parameters is left as it is, without an error or an
    // exception.
    if (constructor == nullptr)
        return;
    // Managed code may run only on a thread the runtime knows, so the check comes right before the
    // invoke.
    if (!IsCurrentThreadAttachedToScripting())
    {
        ErrorString("Thread is not attached to scripting runtime");
        return;
    }
    // No argument block is needed for a constructor without parameters. A throw lands in
    // exceptionOut instead of unwinding through this native frame.
    mono_runtime_invoke(constructor, object, nullptr, exceptionOut);
}

void CallDefaultConstructor(MonoObject* object)
{
    if (object == nullptr)
        return;
    MonoObject* exception = nullptr;
    InvokeDefaultConstructor(object, &exception);
    // The exception ends here as a log entry, so the caller is not told that construction failed.
    // Use InvokeDefaultConstructor where that matters.
    if (exception != nullptr)
        LogManagedException(exception, 0, nullptr);
}

// Runs exactly the method given, with no virtual dispatch; for an overridable method, resolve it
// with GetVirtualScriptingMethod first. A value-type result comes back boxed. Null can mean a void
// method, a null result, a throw or a missing method, so check exceptionOut as well.
MonoObject* InvokeScriptingMethod(ScriptingMethod* method, MonoObject* object, void** arguments, MonoObject** exceptionOut)
{
    *exceptionOut = nullptr;
    if (method == nullptr || method->monoMethod == nullptr)
        return nullptr;
    return mono_runtime_invoke(method->monoMethod, object, arguments, exceptionOut);
}

// The 1 asks for a pinned handle: the object is kept alive and is not moved until the handle is
// freed, so each handle needs one matching ScriptingGCHandleFree.
uint32_t ScriptingGCHandleNew(MonoObject* object)
{
    return mono_gchandle_new(object, 1);
}

// Handle 0 stands for no handle and is ignored. The caller's copy is not reset, so clear it after
// the call to avoid freeing the same handle twice.
void ScriptingGCHandleFree(uint32_t handle)
{
    if (handle != 0)
        mono_gchandle_free(handle);
}

// Gives null for handle 0, so a field that was never given a handle can be passed as it is.
MonoObject* ScriptingGCHandleGetTarget(uint32_t handle)
{
    return handle != 0 ? mono_gchandle_get_target(handle) : nullptr;
}
