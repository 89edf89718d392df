// The shared glue of the internal-call bodies: resolution, raising, strings,
// arrays and the native-structure field.
#include "Runtime/Bindings/BindingHelpers.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/reflection.h>

#include <cstdarg>
#include <cstdio>

namespace BindingHelpersDetail
{
    // Messages of raised exceptions are formatted into this many bytes.
    constexpr size_t kExceptionMessageBytes = 5120;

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
        MonoClass* klass = image != nullptr ? mono_class_from_name(image, nameSpace, className) : nullptr;
        if (klass == nullptr || domain == nullptr)
        {
            ErrorString("A managed exception could not be raised: its class or the runtime is not loaded");
            return;
        }
        MonoObject* exception = mono_object_new(domain, klass);
        MonoClass* baseClass = mono_get_exception_class();
        if (exception == nullptr || !mono_object_isinst(exception, baseClass))
        {
            ErrorString(std::string("A managed exception could not be raised: ") + nameSpace + "." + className +
                " is not an exception class");
            return;
        }
        if (MonoClassField* field = mono_class_get_field_from_name(baseClass, "_message"))
            mono_field_set_value(exception, field, CreateScriptingStringOrEmpty(message));
        if (std::strcmp(className, "NuvraException") == 0)
        {
            if (MonoClassField* field = mono_class_get_field_from_name(baseClass, "_HResult"))
            {
                int32_t result = static_cast<int32_t>(0x80004003u);
                mono_field_set_value(exception, field, &result);
            }
        }
        RaiseManagedException(reinterpret_cast<MonoException*>(exception));
    }

    void RaiseCorlib(const char* nameSpace, const char* className, const char* format, va_list args)
    {
        char buffer[kExceptionMessageBytes];
        FormatMessage(buffer, format, args);
        RaiseByName(mono_get_corlib(), nameSpace, className, buffer);
    }

    MonoDomain* CurrentDomain()
    {
        MonoDomain* domain = mono_domain_get();
        return domain != nullptr ? domain : GetManagedRootDomain();
    }
}

void BindingTableRegistrar::Register(const BindingEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        RegisterInternalCall(entries[i].name, entries[i].function);
}

bool IsObjectOfClass(Object* object, int classID)
{
    return object != nullptr && object->IsDerivedFrom(classID);
}

Object* ResolveNativeObjectOfClass(MonoObject* reference, int classID)
{
    if (reference == nullptr)
        return nullptr;
    Object* object = ScriptingWrapperGetCachedPtr(reference);
    if (object == nullptr)
    {
        const int instanceID = ScriptingWrapperGetInstanceID(reference);
        if (instanceID == 0)
            return nullptr;
        object = InstanceIDToObjectThreadSafe(instanceID);
    }
    return IsObjectOfClass(object, classID) ? object : nullptr;
}

void RaiseManagedException(MonoException* exception)
{
    // Not overwriting keeps the first failure of a body as the one scripts see.
    if (exception != nullptr)
        mono_runtime_set_pending_exception(exception, 0);
}

void RaiseNuvraException(const char* format, ...)
{
    using namespace BindingHelpersDetail;
    char buffer[kExceptionMessageBytes];
    va_list args;
    va_start(args, format);
    FormatMessage(buffer, format, args);
    va_end(args);
    MonoImage* engine = FindLoadedAssemblyImage("NuvraEngine.dll");
    if (engine == nullptr)
    {
        // Without the engine assembly the nearest honest class is the core one.
        RaiseByName(mono_get_corlib(), "System", "Exception", buffer);
        return;
    }
    RaiseByName(engine, "NuvraEngine", "NuvraException", buffer);
}

void RaiseNullException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    BindingHelpersDetail::RaiseCorlib("System", "NullReferenceException", format, args);
    va_end(args);
}

void RaiseArgumentException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    BindingHelpersDetail::RaiseCorlib("System", "ArgumentException", format, args);
    va_end(args);
}

void RaiseIndexOutOfRangeException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    BindingHelpersDetail::RaiseCorlib("System", "IndexOutOfRangeException", format, args);
    va_end(args);
}

void RaiseSecurityException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    BindingHelpersDetail::RaiseCorlib("System.Security", "SecurityException", format, args);
    va_end(args);
}

void RaiseSystemException(const char* className, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    BindingHelpersDetail::RaiseCorlib("System", className, format, args);
    va_end(args);
}

void RaiseNullExceptionObject()
{
    BindingHelpersDetail::RaiseByName(mono_get_corlib(), "System", "NullReferenceException", "");
}

std::string ScriptingStringToStdString(MonoString* text)
{
    return ManagedStringToUTF8(text);
}

std::string ObjectNameOf(MonoString* text)
{
    std::string name;
    if (ManagedStringToName(name, text))
        return name;
    ManagedStringToStdString(name, text);
    ErrorString("The object name '" + name + "' was cut at a NUL character: names cannot hold one");
    return name;
}

MonoString* CStringToScriptingStringLength(const char* text, size_t length)
{
    MonoDomain* domain = BindingHelpersDetail::CurrentDomain();
    if (domain == nullptr)
        return nullptr;
    MonoString* result = text != nullptr ? mono_string_new_len(domain, text, static_cast<unsigned int>(length)) : nullptr;
    if (result == nullptr)
        result = mono_string_new(domain, "");
    return result;
}

MonoString* CreateScriptingStringOrEmpty(const char* text)
{
    return CStringToScriptingStringLength(text != nullptr ? text : "", text != nullptr ? std::strlen(text) : 0);
}

MonoString* CStringToScriptingString(const char* text)
{
    return CreateScriptingStringOrEmpty(text);
}

MonoString* StdStringToScriptingString(const std::string& text)
{
    return CStringToScriptingStringLength(text.data(), text.size());
}

size_t GetScriptingArrayLength(MonoArray* array)
{
    return array == nullptr ? 0 : static_cast<size_t>(mono_array_length(array));
}

void* GetScriptingArrayElementAddress(MonoArray* array, size_t elementSize, size_t index)
{
    return mono_array_addr_with_size(array, static_cast<int>(elementSize), index);
}

MonoArray* CreateScriptingArray(MonoClass* elementClass, size_t count)
{
    MonoDomain* domain = BindingHelpersDetail::CurrentDomain();
    if (elementClass == nullptr || domain == nullptr)
        return nullptr;
    return mono_array_new(domain, elementClass, count);
}

void SetScriptingArrayObjectElement(MonoArray* array, size_t index, MonoObject* value)
{
    mono_array_setref(array, index, value);
}

MonoObject* GetScriptingArrayObjectElement(MonoArray* array, size_t index)
{
    return mono_array_get(array, MonoObject*, index);
}

MonoArray* CreateScriptingArrayOfObjects(MonoClass* elementClass, const std::vector<Object*>& objects)
{
    MonoArray* array = CreateScriptingArray(elementClass, objects.size());
    if (array == nullptr)
        return nullptr;
    for (size_t i = 0; i < objects.size(); ++i)
        SetScriptingArrayObjectElement(array, i, GetOrCreateManagedObject(objects[i]));
    return array;
}

MonoArray* CreateScriptingStringArray(const std::vector<std::string>& texts)
{
    MonoArray* array = CreateScriptingArray(mono_get_string_class(), texts.size());
    if (array == nullptr)
        return nullptr;
    for (size_t i = 0; i < texts.size(); ++i)
        SetScriptingArrayObjectElement(array, i, reinterpret_cast<MonoObject*>(StdStringToScriptingString(texts[i])));
    return array;
}

MonoClass* SystemTypeToScriptingClass(MonoReflectionType* type)
{
    if (type == nullptr)
        return nullptr;
    if (MonoManagerExists())
        return GetMonoManager().GetScriptingTypeRegistry().GetTypeForSystemType(type);
    MonoType* runtimeType = mono_reflection_type_get_type(type);
    return runtimeType != nullptr ? mono_class_from_mono_type(runtimeType) : nullptr;
}

void* ReadNativeStructurePointer(MonoObject* wrapper)
{
    void* pointer = nullptr;
    if (wrapper != nullptr)
        std::memcpy(&pointer, reinterpret_cast<char*>(wrapper) + sizeof(MonoObject), sizeof(pointer));
    return pointer;
}

void* GetNativeStructurePointer(MonoObject* wrapper)
{
    void* pointer = ReadNativeStructurePointer(wrapper);
    if (pointer == nullptr)
        RaiseNullException("GetRef");
    return pointer;
}

void SetNativeStructurePointer(MonoObject* wrapper, void* pointer)
{
    // A plain word, not a managed reference: no write barrier.
    if (wrapper != nullptr)
        std::memcpy(reinterpret_cast<char*>(wrapper) + sizeof(MonoObject), &pointer, sizeof(pointer));
}

void ReportBindingMessage(const char* message, int mode, int line, int contextInstanceID)
{
    ReportLogMessage(message, 0, "", line, mode, contextInstanceID, 0);
}

void RaiseForNativeException(const char* what)
{
    std::string message = "Internal call failed: ";
    message += what != nullptr ? what : "";
    ErrorString(message);
    RaiseNuvraException("%s", message.c_str());
}
