// What the internal-call bodies share beyond the scripting glue: resolution,
// object arrays, the native-structure field, the guard and registration.
#include "Runtime/Bindings/BindingHelpers.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/reflection.h>

// Moves references, names and arrays between scripts and native objects, and enters the binding
// tables. An incoming reference becomes an object through its cached pointer or its instance id
// and then has to pass a class test; outgoing objects and texts are wrapped one at a time into a
// new managed array. A failure comes back as null, in some methods with an exception pending, so
// callers test the result before using it.
void BindingTableRegistrar::Register(const BindingEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        RegisterInternalCall(entries[i].name,
            SelectInternalCallBody(entries[i].name, entries[i].function, entries[i].mainThreadEntry));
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

std::string ObjectNameOf(MonoString* text)
{
    std::string name;
    // A false answer is taken as the sign of an embedded NUL; the plain conversion then refills
    // name, and that same text is both logged and returned.
    if (ManagedStringToName(name, text))
        return name;
    ManagedStringToStdString(name, text);
    ErrorString("The object name '" + name + "' was cut at a NUL character: names cannot hold one");
    return name;
}

MonoArray* CreateScriptingArrayOfObjects(MonoClass* elementClass, const std::vector<Object*>& objects)
{
    MonoArray* array = CreateScriptingArray(elementClass, objects.size());
    if (array == nullptr)
        return nullptr;
    // Each wrapper is stored as soon as it is made, so no bare reference waits in native memory
    // while the next one is created.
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
    // With a manager present the registry's answer is final: a null from it does not fall through
    // to the runtime look-up below, which serves only calls made without a manager.
    if (MonoManagerExists())
        return GetMonoManager().GetScriptingTypeRegistry().GetTypeForSystemType(type);
    MonoType* runtimeType = mono_reflection_type_get_type(type);
    return runtimeType != nullptr ? mono_class_from_mono_type(runtimeType) : nullptr;
}

void* GetNativeStructurePointer(MonoObject* wrapper)
{
    void* pointer = ReadNativeStructurePointer(wrapper);
    if (pointer == nullptr)
        RaiseNullException("GetRef");
    return pointer;
}

void ReportBindingMessage(const char* message, int mode, int line, int contextInstanceID)
{
    ReportLogMessage(message, 0, "", line, mode, contextInstanceID, 0);
}

void RaiseForNativeException(const char* what)
{
    std::string message = "Internal call failed: ";
    // Appending a null char pointer to a std::string is undefined behaviour, so a missing text
    // becomes an empty one.
    message += what != nullptr ? what : "";
    ErrorString(message);
    RaiseNuvraException("%s", message.c_str());
}
