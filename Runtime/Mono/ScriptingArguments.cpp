// Argument lists of native-to-managed calls.
#include "Runtime/Mono/ScriptingArguments.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"

#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>

#include <cstring>

// Builds the argument block of a call in parallel arrays that share one count, so slot i holds a
// value word, the pointer handed to the runtime and the argument's kind. Value pushes store their
// word in the list and point at it, while reference pushes store the managed pointer itself. Each
// push asks Reserve for room first and raises the count last, so a refused push changes nothing.
// Matches compares the filled list with a method's signature. Value slots point into the list
// itself, so it has to be filled and used in place; a plain copy would still point at the first
// list's words.
void ScriptingArgumentList::Clear()
{
    std::memset(values, 0, sizeof values);
    std::memset(arguments, 0, sizeof arguments);
    std::memset(kinds, 0, sizeof kinds);
    count = 0;
}

bool ScriptingArgumentList::Reserve()
{
    if (count >= kMaxArguments)
    {
        ErrorString("A scripting call takes at most 10 arguments; the argument was not added");
        return false;
    }
    return true;
}

bool ScriptingArgumentList::PushValue(Value value, int kind)
{
    if (!Reserve())
        return false;
    values[count] = value;
    // The runtime takes value types by address, so the slot points at the stored word and not at
    // the caller's parameter, which is gone after the return.
    arguments[count] = &values[count];
    kinds[count++] = kind;
    return true;
}

bool ScriptingArgumentList::PushBool(bool value)
{
    Value word {};
    word.boolValue = value ? 1 : 0;
    return PushValue(word, kScriptingArgumentBool);
}

bool ScriptingArgumentList::PushInt(int value)
{
    Value word {};
    word.intValue = value;
    return PushValue(word, kScriptingArgumentInt);
}

bool ScriptingArgumentList::PushFloat(float value)
{
    Value word {};
    word.floatValue = value;
    return PushValue(word, kScriptingArgumentFloat);
}

bool ScriptingArgumentList::PushString(const char* text)
{
    // Room is checked before the string is made, so a full list creates no managed string.
    if (!Reserve())
        return false;
    arguments[count] = CreateManagedString(text != nullptr ? text : "");
    kinds[count++] = kScriptingArgumentString;
    return true;
}

bool ScriptingArgumentList::PushObject(MonoObject* object)
{
    if (!Reserve())
        return false;
    arguments[count] = object;
    kinds[count++] = kScriptingArgumentObject;
    return true;
}

bool ScriptingArgumentList::PushArray(MonoArray* array)
{
    if (!Reserve())
        return false;
    arguments[count] = array;
    kinds[count++] = kScriptingArgumentArray;
    return true;
}

bool ScriptingArgumentList::Matches(const ScriptingMethod& method) const
{
    if (method.monoMethod == nullptr)
        return false;
    MonoMethodSignature* signature = mono_method_signature(method.monoMethod);
    // The count must be equal: two arguments do not match a method with three parameters, nor one
    // with a single parameter.
    if (signature == nullptr || static_cast<int>(mono_signature_get_param_count(signature)) != count)
        return false;
    void* iterator = nullptr;
    int index = 0;
    while (MonoType* parameter = mono_signature_get_params(signature, &iterator))
    {
        if (index >= count)
            break;
        // A null object has no class to read, so it is let through here.
        if (kinds[index] == kScriptingArgumentObject && arguments[index] != nullptr)
        {
            MonoClass* argumentClass = mono_object_get_class(static_cast<MonoObject*>(arguments[index]));
            MonoClass* parameterClass = mono_class_from_mono_type(parameter);
            if (parameterClass == nullptr || !mono_class_is_subclass_of(argumentClass, parameterClass, 0))
                return false;
        }
        ++index;
    }
    return true;
}
