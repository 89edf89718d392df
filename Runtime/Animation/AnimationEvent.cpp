/*
 * Delivers one animation event to the scripts of a game object through Mono. The walk over the
 * components hands MonoBehaviours one at a time to a call step, which finds the method by name,
 * classifies its parameter, builds the matching argument from the event's fields and invokes it.
 * Script code may destroy the objects involved, so instance IDs are read before a call and used
 * afterwards to tell whether an object still exists. The sender and the managed wrapper's pointer
 * are set only for the duration of a call.
 */
#include "Runtime/Animation/AnimationEvent.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdio>

namespace AnimationEventDetail
{
}
using namespace AnimationEventDetail;

namespace AnimationEventDetail
{
enum ParameterKind
{
    kNoParameter,
    kFloatParameter,
    kIntParameter,
    kStringParameter,
    kEventParameter,
    kObjectParameter,
    kUnsupportedParameter,
};

// The first match wins. eventClass is written only once the primitive and enum tests have failed,
// so a caller may rely on it just for kEventParameter. Two parameters, or a single bool, give
// kUnsupportedParameter.
ParameterKind ClassifyParameters(MonoMethod* method, MonoClass*& eventClass)
{
    const int count = ScriptingMethodGetParameterCount(method);
    if (count == 0)
        return kNoParameter;
    if (count != 1)
        return kUnsupportedParameter;
    MonoClass* parameter = ScriptingMethodGetFirstParameterType(method);
    if (parameter == nullptr)
        return kUnsupportedParameter;
    switch (mono_type_get_type(mono_class_get_type(parameter)))
    {
        case MONO_TYPE_R4: return kFloatParameter;
        case MONO_TYPE_I4: return kIntParameter;
        case MONO_TYPE_STRING: return kStringParameter;
        default: break;
    }
    // An enum's type code is not MONO_TYPE_I4, so the switch misses it; it takes the event's int
    // like a plain int parameter.
    if (IsScriptingClassEnum(parameter))
        return kIntParameter;
    eventClass = GetEngineScriptingClass("AnimationEvent", true);
    if (eventClass != nullptr && parameter == eventClass)
        return kEventParameter;
    MonoClass* engineObject = GetCommonScriptingClass(kCommonObject);
    if (engineObject != nullptr && (parameter == engineObject || IsScriptingSubclassOf(parameter, engineObject)))
        return kObjectParameter;
    return kUnsupportedParameter;
}

// A wrapper of the event made without its constructor, whose native pointer
// is the event for the duration of the call.
MonoObject* MakeEventWrapper(MonoClass* eventClass, AnimationEvent& event, MonoClassField*& pointerField)
{
    pointerField = mono_class_get_field_from_name(eventClass, "m_Ptr");
    if (pointerField == nullptr)
        return nullptr;
    MonoObject* wrapper = mono_object_new(mono_domain_get(), eventClass);
    if (wrapper == nullptr)
        return nullptr;
    AnimationEvent* pointer = &event;
    // mono_field_set_value reads the value from the address it is given, so it gets the address of
    // the local that holds the pointer.
    mono_field_set_value(wrapper, pointerField, &pointer);
    return wrapper;
}

// Calls the event's method on one behaviour.
void CallBehaviour(AnimationEvent& event, AnimationState* state, MonoBehaviour& behaviour)
{
    MonoObject* instance = behaviour.GetInstance();
    if (instance == nullptr)
        return;
    // A script without the method is passed over silently, since the event is offered to the
    // object's scripts in turn.
    ScriptingMethod* method = behaviour.FindMethod(event.functionName.c_str());
    if (method == nullptr || method->monoMethod == nullptr)
        return;

    MonoClass* eventClass = nullptr;
    const ParameterKind kind = ClassifyParameters(method->monoMethod, eventClass);
    if (kind == kUnsupportedParameter)
    {
        char message[1024];
        std::snprintf(message, sizeof(message),
            "Failed to call AnimationEvent %s of class %s.\nThe function must have either 0 or 1 parameters and the parameter can only be: string, float, int, enum, Object and AnimationEvent.",
            event.functionName.c_str(), behaviour.GetScriptClassName().c_str());
        ErrorStringObject(message, behaviour.GetInstanceID());
        return;
    }

    // Mono takes a value-type argument as a pointer to the value, and a reference-type argument as
    // the object pointer itself. The locals keep the float and int addressable through the invoke.
    float floatValue = event.floatParameter;
    int intValue = event.intParameter;
    void* argument = nullptr;
    MonoObject* wrapper = nullptr;
    MonoClassField* pointerField = nullptr;
    switch (kind)
    {
        case kFloatParameter: argument = &floatValue; break;
        case kIntParameter: argument = &intValue; break;
        case kStringParameter: argument = CreateScriptingStringOrEmpty(event.data.c_str()); break;
        case kObjectParameter: argument = GetOrCreateManagedObject(event.objectReferenceParameter.Dereference()); break;
        case kEventParameter:
            wrapper = MakeEventWrapper(eventClass, event, pointerField);
            argument = wrapper;
            break;
        default: break;
    }
    void* arguments[1] = { argument };

    const int instanceID = behaviour.GetInstanceID();
    // The old setting is put back, not just cleared, so a call nested in another callback leaves
    // the outer one's setting in force.
    const bool disallowed = GetDisallowImmediateDestroy();
    SetDisallowImmediateDestroy(true);
    event.stateSender = state;
    // With this slot passed, a managed exception is handed back here, so the resets after the
    // invoke still run.
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method->monoMethod, instance, kind == kNoParameter ? nullptr : arguments, &exception);
    SetDisallowImmediateDestroy(disallowed);
    if (exception != nullptr)
        ReportManagedException(exception, instanceID, nullptr);
    else if (result != nullptr && MonoBehaviour::IsAliveAfterScriptCall(&behaviour, instanceID))
        behaviour.StartCoroutineFromResult(method, result);
    event.stateSender = nullptr;
    if (wrapper != nullptr && pointerField != nullptr)
    {
        // The script may have kept the wrapper, while the event can be short-lived: FireEvents
        // passes a local copy. Clearing the pointer keeps the wrapper from referring to a dead
        // event.
        void* none = nullptr;
        mono_field_set_value(wrapper, pointerField, &none);
    }
}
}

bool FireAnimationEvent(AnimationEvent& event, AnimationState* state, Component& component)
{
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive())
        return false;
    // Read while the object is known to exist; after a callback the pointer is compared with what
    // this ID resolves to before it is used again.
    const int gameObjectID = gameObject->GetInstanceID();
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        if (gameObject->GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
            continue;
        MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(gameObject->GetComponentAtIndex(i));
        CallBehaviour(event, state, behaviour);
        // A callback may have destroyed the game object.
        if (InstanceIDToObjectNoLock(gameObjectID) != gameObject)
            break;
    }
    return true;
}
