// The argument list of one native-to-managed call: up to ten arguments, each
// a value (bool, int, float in a word of its own) or a managed reference
// (string, object, array), laid out as the argument block the runtime's
// invoke takes. Lives on the caller's stack.
#pragma once

#include <mono/metadata/object.h>

#include <cstdint>

struct ScriptingMethod;

enum ScriptingArgumentKind
{
    kScriptingArgumentBool = 0,
    kScriptingArgumentInt = 1,
    kScriptingArgumentFloat = 2,
    kScriptingArgumentString = 3,
    kScriptingArgumentObject = 4,
    kScriptingArgumentArray = 6,
};

struct ScriptingArgumentList
{
    enum { kMaxArguments = 10 };

    // Value arguments, one zero-filled word each (the runtime reads the
    // parameter's own width from the start of the word).
    union Value
    {
        int64_t word;
        int32_t intValue;
        float floatValue;
        MonoBoolean boolValue;
    };

    Value values[kMaxArguments];
    void* arguments[kMaxArguments];
    int kinds[kMaxArguments];
    int count;

    ScriptingArgumentList() { Clear(); }
    void Clear();

    // Each push returns false, logs an error and leaves the list unchanged
    // once ten arguments are held.
    bool PushBool(bool value);
    bool PushInt(int value);
    bool PushFloat(float value);
    // A new managed string of the text (the empty string for null).
    bool PushString(const char* text);
    bool PushObject(MonoObject* object);
    bool PushArray(MonoArray* array);

    // The argument block for the runtime's invoke (null when empty).
    void** GetArguments() { return count > 0 ? arguments : nullptr; }

    // The method takes exactly count parameters and every object argument is
    // an instance of its parameter's class (or derives from it; interfaces
    // are not counted). A null object argument matches any reference
    // parameter. Other kinds are not compared.
    bool Matches(const ScriptingMethod& method) const;

private:
    bool Reserve();
    bool PushValue(Value value, int kind);
};
