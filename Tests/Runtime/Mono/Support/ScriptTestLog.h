// The shared text log that test scripts keep in a static string (a class of
// the test assembly with static Clear(), Text() and Add(string)), read and
// written from native tests; and the text of a caught managed exception.
#pragma once

#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>

class ScriptTestLog
{
public:
    explicit ScriptTestLog(const char* className) : m_ClassName(className) {}

    void Clear() { Call("Clear", 0, nullptr); }
    std::string Text() { return ManagedStringToUTF8(reinterpret_cast<MonoString*>(Call("Text", 0, nullptr))); }
    void Add(const char* text)
    {
        void* arguments[1] = { mono_string_new_wrapper(text) };
        Call("Add", 1, arguments);
    }

private:
    MonoObject* Call(const char* method, int count, void** arguments)
    {
        MonoClass* klass = GetMonoManager().FindClass(m_ClassName, "NuvraTests");
        MonoObject* exception = nullptr;
        return mono_runtime_invoke(mono_class_get_method_from_name(klass, method, count), nullptr, arguments, &exception);
    }

    const char* m_ClassName;
};

// "<class name>: <message>" of a managed exception, "none" for null.
inline std::string ManagedExceptionText(MonoException* exception)
{
    if (exception == nullptr)
        return "none";
    MonoObject* object = reinterpret_cast<MonoObject*>(exception);
    MonoProperty* property = mono_class_get_property_from_name(mono_get_exception_class(), "Message");
    MonoObject* message = mono_property_get_value(property, object, nullptr, nullptr);
    return std::string(mono_class_get_name(mono_object_get_class(object))) + ": " +
        ManagedStringToUTF8(reinterpret_cast<MonoString*>(message));
}
