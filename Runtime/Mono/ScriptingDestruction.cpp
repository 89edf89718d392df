// Native bodies of the scripts' destruction calls and of scriptable-object
// creation. See ScriptingDestruction.h.
#include "Runtime/Mono/ScriptingDestruction.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/reflection.h>

#include <cstdio>

namespace ScriptingDestructionDetail
{
    // A scriptable object's native part: a script component without game
    // object, with an instance id of its own.
    MonoBehaviour* NewScriptableObjectBehaviour()
    {
        // Instance id 0 is passed because the caller has no id to ask for; the new object's own id
        // is read later with GetInstanceID.
        return static_cast<MonoBehaviour*>(ProduceObject(ClassID::MonoBehaviour, 0, kMemBaseObject, kCreateObjectDefault));
    }

    // Uses the common class slot first and looks the class up by name only when that slot is
    // empty. The test accepts ScriptableObject itself as well as classes derived from it and
    // ignores interfaces. When neither lookup finds the class, the answer is false, so creation is
    // refused.
    bool DerivesFromScriptableObject(MonoClass* klass)
    {
        MonoClass* scriptable = GetCommonScriptingClasses().GetClass(kCommonScriptableObject);
        if (scriptable == nullptr)
            scriptable = GetMonoManager().FindClass("ScriptableObject", "NuvraEngine");
        return scriptable != nullptr && mono_class_is_subclass_of(klass, scriptable, false);
    }

    // Awake and OnEnable may destroy the new object at once: its instance is
    // handed back only while it still exists.
    MonoObject* AwakeAndHandBack(MonoBehaviour& behaviour)
    {
        // The id is copied before any script code runs, because afterwards the reference may lead
        // to a destroyed object.
        const int instanceID = behaviour.GetInstanceID();
        ResetAndAwakeFromCode(behaviour);
        // The id is looked up again and the address compared before the behaviour is touched;
        // GetInstance runs only when both still agree.
        return InstanceIDToObjectNoLock(instanceID) == &behaviour ? behaviour.GetInstance() : nullptr;
    }

    // The format must hold exactly one %s, which receives the class name. A message longer than
    // 511 bytes is cut.
    void LogInstanceError(const char* format, const std::string& className)
    {
        char message[512];
        std::snprintf(message, sizeof(message), format, className.c_str());
        ErrorString(message);
    }
}

Behaviour* AsBehaviour(Object* object)
{
    if (object == nullptr || !object->IsDerivedFrom(ClassID::Behaviour))
        return nullptr;
    return static_cast<Behaviour*>(object);
}

void DisableBehavioursOfGameObject(GameObject& gameObject)
{
    // The count is read on each pass and not kept, so the loop's bound follows the component list
    // if disabling a behaviour changes it.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (Behaviour* behaviour = AsBehaviour(gameObject.GetComponentPtrAtIndex(i)))
            behaviour->SetEnabled(false);
    }
}

// Works in two stages: disabling now, then queueing the destruction. With a delay of 2 nothing is
// disabled here and the object keeps running until its destruction; with 0 or -1 the behaviours
// are switched off first and the same delay value is then passed on.
void DestroyObjectFromScript(Object* object, float delay)
{
    if (object == nullptr)
        return;
    if (delay <= 0.0f)
    {
        // Destroying a single behaviour disables just that one; the other components of its game
        // object stay as they are.
        if (Behaviour* behaviour = AsBehaviour(object))
            behaviour->SetEnabled(false);
        else if (object->IsDerivedFrom(ClassID::GameObject))
        {
            GameObject& gameObject = *static_cast<GameObject*>(object);
            DisableBehavioursOfGameObject(gameObject);
            if (Transform* transform = gameObject.GetTransformComponent())
            {
                // The walk does not recurse: for a chain A, B, C with A destroyed, the behaviours
                // of A and B are disabled here and those of C are not.
                for (int i = 0; i < transform->GetChildrenCount(); ++i)
                {
                    Transform* child = transform->GetChild(i);
                    if (child != nullptr && child->GetGameObjectPtr() != nullptr)
                        DisableBehavioursOfGameObject(*child->GetGameObjectPtr());
                }
            }
        }
    }
    // This runs for every non-null object, including those that are neither a behaviour nor a game
    // object and so skipped both branches above.
    DestroyObjectDelayed(object, delay);
}

void DestroyObjectFromScript(MonoObject* reference, float delay)
{
    if (reference == nullptr)
        return;
    // The converted pointer selects the native overload, whose own null test covers a wrapper that
    // yields no native object.
    DestroyObjectFromScript(ScriptingObjectToObject(reference), delay);
}

void DestroyObjectImmediateFromScript(Object* object)
{
    if (object != nullptr)
        DestroyObjectChecked(object, false);
}

void UnloadAssetFromScript(Object* object)
{
    if (object != nullptr)
        DestroyObjectLocked(object);
}

MonoObject* CreateScriptableObjectFromType(MonoReflectionType* type)
{
    if (type == nullptr)
        return nullptr;
    MonoClass* klass = mono_class_from_mono_type(mono_reflection_type_get_type(type));
    if (klass == nullptr)
        return nullptr;
    // Binding writes the engine object's fields into the instance, so a
    // class outside the ScriptableObject hierarchy is refused.
    if (!ScriptingDestructionDetail::DerivesFromScriptableObject(klass))
    {
        ScriptingDestructionDetail::LogInstanceError(
            "Instance of %s couldn't be created. The the script class needs to derive from ScriptableObject.",
            mono_class_get_name(klass));
        return nullptr;
    }
    // The native object is made only after every refusal above, so a refused type leaves no
    // half-built object behind.
    MonoBehaviour* behaviour = ScriptingDestructionDetail::NewScriptableObjectBehaviour();
    // The managed instance is bound before the awake step, which may run the script's own
    // callbacks on it.
    CreateScriptInstance(*behaviour, klass);
    return ScriptingDestructionDetail::AwakeAndHandBack(*behaviour);
}

// Checks in a fixed order, each with its own error: the script exists, its type is right, its
// class is available. The first check must stay first, since the later ones read the script.
MonoObject* CreateScriptableObjectFromName(const std::string& className)
{
    using namespace ScriptingDestructionDetail;
    // The cast gives null both when the lookup finds nothing and when it finds something that is
    // not a MonoScript; both are reported as a missing script.
    MonoScript* script = dynamic_cast<MonoScript*>(GetScriptingManager().FindScriptByClassName(className));
    if (script == nullptr)
    {
        LogInstanceError("Instance of %s couldn't be created because there is no script with that name.", className);
        return nullptr;
    }
    if (script->GetScriptType() != kScriptTypeScriptableObjectDerived)
    {
        LogInstanceError("Instance of %s couldn't be created. The the script class needs to derive from ScriptableObject.",
            className);
        return nullptr;
    }
    if (script->GetClass() == nullptr)
    {
        LogInstanceError("Instance of %s couldn't be created. All script needs to successfully compile first!", className);
        return nullptr;
    }
    MonoBehaviour* behaviour = NewScriptableObjectBehaviour();
    // The behaviour gets its class through the script asset here, where the by-type path binds a
    // bare class without one.
    behaviour->SetScript(PPtr<MonoScript>(script));
    return AwakeAndHandBack(*behaviour);
}

void CreateScriptableObjectForManagedInstance(MonoObject* instance)
{
    // An id other than 0 means the instance already has a native part, and making a second one
    // would bind two behaviours to one managed object.
    if (instance == nullptr || ScriptingWrapperGetInstanceID(instance) != 0)
        return;
    MonoClass* klass = mono_object_get_class(instance);
    const char* nameSpace = mono_class_get_namespace(klass);
    const char* name = mono_class_get_name(klass);
    // The full name is used once and the short name once: class Foo in namespace Game gives
    // "Game.Foo must be instantiated using ... instead of new Foo." Without a namespace the
    // leading dot is left out.
    std::string message = nameSpace;
    if (nameSpace[0] != '\0')
        message += ".";
    message += name;
    message += " must be instantiated using the ScriptableObject.CreateInstance method instead of new ";
    message += name;
    message += ".";
    WarningString(message);
    MonoBehaviour* behaviour = ScriptingDestructionDetail::NewScriptableObjectBehaviour();
    // The existing instance is passed along, so the native part is attached to the object the
    // script already holds.
    CreateScriptInstance(*behaviour, klass, instance);
    // Nothing is handed back and the behaviour is not used after this, so a callback that destroys
    // it needs no check here.
    ResetAndAwakeFromCode(*behaviour);
}

namespace ScriptingDestructionDetail
{
    // Objects live on the main thread: a script's own thread, or the audio
    // mixer's filter callback, that ends one gets an exception instead of
    // freeing it under the frame that uses it.
    bool RefusedOffTheMainThread(const char* call)
    {
        if (CurrentThreadIsMainThread())
            return false;
        // Raising only records the exception and then returns, so the true result is what makes
        // the caller leave without acting.
        RaiseNuvraException("%s can only be called from the main thread.", call);
        return true;
    }

    void Object_Destroy(MonoObject* object, float delay)
    {
        // The thread is tested before the reference, so even a null object raises off the main
        // thread. The two calls below test null first and stay silent for it.
        if (!RefusedOffTheMainThread("Destroy"))
            DestroyObjectFromScript(object, delay);
    }

    void Object_DestroyImmediate(MonoObject* object, MonoBoolean /*allowDestroyingAssets*/)
    {
        if (object != nullptr && !RefusedOffTheMainThread("DestroyImmediate"))
            DestroyObjectImmediateFromScript(ScriptingObjectToObject(object));
    }

    void Resources_UnloadAsset(MonoObject* object)
    {
        if (object != nullptr && !RefusedOffTheMainThread("UnloadAsset"))
            UnloadAssetFromScript(ScriptingObjectToObject(object));
    }

    MonoObject* ScriptableObject_CreateInstanceFromType(MonoReflectionType* type)
    {
        return CreateScriptableObjectFromType(type);
    }

    MonoObject* ScriptableObject_CreateInstance(MonoString* className)
    {
        // A null name gives null without an error, while an empty one goes on to the lookup.
        if (className == nullptr)
            return nullptr;
        // A NUL in the name names no script: the usual "no script" error.
        std::string name;
        ManagedStringToName(name, className);
        return CreateScriptableObjectFromName(name);
    }

    void ScriptableObject_Internal_CreateScriptableObject(MonoObject* instance)
    {
        CreateScriptableObjectForManagedInstance(instance);
    }

    // Pairs a managed name, written as Namespace.Class::Method, with the body that serves it. The
    // function's type is erased, so the compiler cannot notice when a body's parameters stop
    // agreeing with the managed declaration; change both together.
    struct CallEntry
    {
        const char* name;
        const void* function;
    };

    // Destroy and DestroyObject share one body. A new call needs an entry here, since registration
    // walks just this table.
    const CallEntry kCalls[] = {
        { "NuvraEngine.Object::Destroy", reinterpret_cast<const void*>(&Object_Destroy) },
        { "NuvraEngine.Object::DestroyObject", reinterpret_cast<const void*>(&Object_Destroy) },
        { "NuvraEngine.Object::DestroyImmediate", reinterpret_cast<const void*>(&Object_DestroyImmediate) },
        { "NuvraEngine.Resources::UnloadAsset", reinterpret_cast<const void*>(&Resources_UnloadAsset) },
        { "NuvraEngine.ScriptableObject::CreateInstanceFromType",
            reinterpret_cast<const void*>(&ScriptableObject_CreateInstanceFromType) },
        { "NuvraEngine.ScriptableObject::CreateInstance", reinterpret_cast<const void*>(&ScriptableObject_CreateInstance) },
        { "NuvraEngine.ScriptableObject::Internal_CreateScriptableObject",
            reinterpret_cast<const void*>(&ScriptableObject_Internal_CreateScriptableObject) },
    };
}

void RegisterScriptingDestructionInternalCalls()
{
    for (const ScriptingDestructionDetail::CallEntry& entry : ScriptingDestructionDetail::kCalls)
        RegisterInternalCall(entry.name, entry.function);
}

namespace ScriptingDestructionDetail
{
    // Recorded at start-up so the calls are bound before any managed code runs.
    struct Registration
    {
        // Runs during static initialization, so registration may not depend on anything set up
        // later in main. The table is defined above this object in the same file and is therefore
        // ready.
        Registration() { RegisterScriptingDestructionInternalCalls(); }
    };
    inline const Registration g_Registration;
}
