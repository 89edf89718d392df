// The managed classes and methods the engine resolves once after the
// assemblies load, so that hot paths (wrapper creation, component queries,
// message dispatch, exception reporting) need no name look-ups. 130 slots in a
// fixed order; a slot is a class or a method, null when it did not resolve.
#pragma once

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

// Slot indices of the entries the engine reads by name.
enum CommonScriptingSlot : int
{
    kCommonMonoBehaviour = 0,
    kCommonComponent = 1,
    kCommonScriptableObject = 2,
    kCommonFloat = 34,
    kCommonObject = 51,
    kCommonExtractStackTrace = 72,
    kCommonExtractStringFromExceptionInternal = 73,
    kCommonPostprocessStacktrace = 74,
    kCommonGetRequiredComponents = 79,
    kCommonGetParentTypeDisallowingMultipleInclusion = 80,
    kCommonDoSendMouseEvents = 99,
    kCommonSetProjectFolder = 100,
    kCommonFloatArray = 110,
    kCommonScriptingSlotCount = 130,
};

struct CommonScriptingClasses
{
    // Each slot holds a MonoClass* or a MonoMethod*, as the slot's entry says.
    void* slots[kCommonScriptingSlotCount] = {};

    MonoClass* GetClass(int slot) const { return static_cast<MonoClass*>(slots[slot]); }
    MonoMethod* GetMethod(int slot) const { return static_cast<MonoMethod*>(slots[slot]); }
    void Clear()
    {
        for (void*& slot : slots)
            slot = nullptr;
    }
};

// The process-wide record (zeroed while no assemblies are loaded).
CommonScriptingClasses& GetCommonScriptingClasses();

// Resolves every slot. A required class or method that is missing logs
// "Unable to find type [%s]%s.%s" or "Unable to find method %s in [%s]%s.%s"
// (engine-image classes log the engine-class error instead); optional entries
// stay null silently; slots 101 and 102 are always null.
void FillCommonScriptingClasses(CommonScriptingClasses& record);

// The two required look-ups: the class of namespace and name in the loaded
// assembly of that file name ("mscorlib.dll" is the core library), or any
// method of that name on it. Null, with the error above, on a miss.
MonoClass* GetRequiredScriptingClass(const char* assembly, const char* nameSpace, const char* name);
MonoMethod* GetRequiredScriptingMethod(const char* assembly, const char* nameSpace, const char* className,
    const char* methodName);

// The image of a loaded assembly by file name ("NuvraEngine.dll"); null when
// no assembly of that name is loaded.
MonoImage* FindLoadedAssemblyImage(const char* assembly);
