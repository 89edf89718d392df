// A behaviour's timed calls: Invoke and InvokeRepeating schedule a named
// parameterless script method with the delayed-call manager, each entry owning
// a heap copy of the name; CancelInvoke, IsInvoking and their "any" forms find
// the entries again by target, callback and name.
#include "Runtime/Mono/MonoBehaviour.h"

#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptMessages.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/exception.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace DelayedInvokesDetail
{
    // Timed calls may fire after a fixed step and after the update passes.
    constexpr int kInvokeMode = kRunInFixedStep | kRunAfterUpdate;
    constexpr float kMinimumRepeatRate = 0.00001f;

    // A heap copy of the name that the entry owns; released by FreeName. Null
    // for a name with a NUL character, which names no method.
    char* CopyName(MonoString* methodName)
    {
        std::string name;
        if (!ManagedStringToName(name, methodName))
            return nullptr;
        char* copy = static_cast<char*>(std::malloc(name.size() + 1));
        if (copy != nullptr)
            std::memcpy(copy, name.c_str(), name.size() + 1);
        return copy;
    }

    void FreeName(void* userData) { std::free(userData); }

    bool MatchName(void* callUserData, void* matchData)
    {
        return callUserData != nullptr && std::strcmp(static_cast<const char*>(callUserData), static_cast<const char*>(matchData)) == 0;
    }

    // The delay handed to the delayed-call manager. The manager makes a
    // delay of 0 (and a negative one) due in the past and schedules each
    // repeat from the previous due time, so a repeating call started that way
    // would run once per rate step it is behind, all in its first pass. A
    // repeating call that is due at once is made due now instead: it still
    // runs at the next pass, once.
    float FirstRunDelay(float delay, float repeatRate)
    {
        if (repeatRate != 0.0f && !(delay > 0.0f))
            return -std::numeric_limits<float>::min();
        return delay;
    }

    MonoException* EngineException(const char* message)
    {
        MonoClass* klass = GetMonoManagerPtr() != nullptr ? GetMonoManager().GetEngineClass("NuvraException", true) : nullptr;
        if (klass == nullptr)
            return mono_get_exception_invalid_operation(message);
        return mono_exception_from_name_msg(mono_class_get_image(klass), "NuvraEngine", "NuvraException", message);
    }
}

void MonoBehaviour::InvokeRepeating(MonoString* methodName, float delay, float repeatRate, MonoException** exceptionOut)
{
    using namespace DelayedInvokesDetail;
    *exceptionOut = nullptr;
    // NaN is refused as well: it is neither 0 nor above the minimum.
    if (repeatRate != 0.0f && !(repeatRate > kMinimumRepeatRate))
    {
        *exceptionOut = EngineException("Invoke repeat rate has to be larger than 0.00001F)");
        return;
    }
    if (GetDelayedCallManagerPtr() == nullptr)
        return;
    char* name = CopyName(methodName);
    if (name == nullptr)
        return;
    CallDelayed(&InvokeDelayedMethod, this, FirstRunDelay(delay, repeatRate), name, repeatRate, &FreeName, kInvokeMode);
}

void MonoBehaviour::Invoke(MonoString* methodName, float delay)
{
    MonoException* unused = nullptr;
    InvokeRepeating(methodName, delay, 0.0f, &unused);
}

void MonoBehaviour::CancelInvoke(MonoString* methodName)
{
    if (GetDelayedCallManagerPtr() == nullptr)
        return;
    std::string name;
    if (!ManagedStringToName(name, methodName))
        return;
    CancelCallDelayed(this, &InvokeDelayedMethod, &DelayedInvokesDetail::MatchName, const_cast<char*>(name.c_str()));
}

void MonoBehaviour::CancelAllInvokes()
{
    if (GetDelayedCallManagerPtr() != nullptr)
        CancelCallDelayed(this, &InvokeDelayedMethod, nullptr, nullptr);
}

bool MonoBehaviour::IsInvoking(MonoString* methodName)
{
    if (GetDelayedCallManagerPtr() == nullptr)
        return false;
    std::string name;
    if (!ManagedStringToName(name, methodName))
        return false;
    return HasDelayedCall(this, &InvokeDelayedMethod, &DelayedInvokesDetail::MatchName, const_cast<char*>(name.c_str()));
}

bool MonoBehaviour::IsInvokingAny()
{
    return GetDelayedCallManagerPtr() != nullptr && HasDelayedCall(this, &InvokeDelayedMethod, nullptr, nullptr);
}

void InvokeDelayedMethod(Object* object, void* userData)
{
    MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(object);
    if (behaviour == nullptr || behaviour->GetInstance() == nullptr || userData == nullptr || GetMonoManagerPtr() == nullptr)
        return;
    ScriptingMethod* method = GetMonoManager().GetScriptingMethodRegistry().GetMethod(behaviour->GetClass(),
        static_cast<const char*>(userData), kScriptingMethodNoParameters);
    if (method == nullptr)
        return;
    if (method->isInstance)
    {
        behaviour->CallMethodInactive(method);
        return;
    }
    // A static method is called without the instance as its target.
    ScriptingInvocation call(method);
    call.objectInstanceIDContextForException = behaviour->GetInstanceID();
    call.CheckAndInvoke();
}
