// Internal-call bodies of NuvraEngine.MonoBehaviour: timed calls by method
// name (Invoke and its relatives), starting and stopping coroutines, and the
// GUI-layout flag. Scheduling and the coroutine records belong to the script
// host; these bodies check the managed arguments first.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"

#include <string>

namespace MonoBehaviourBindingsDetail
{
    MonoBehaviour* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<MonoBehaviour>(self); }

    // The coroutine calls resolve this as any engine object, so a reference
    // bound to an object of another class gets the ArgumentException rather
    // than passing for a script.
    MonoBehaviour* CoroutineOwner(MonoObject* self, MonoObject* argument, const char* classError)
    {
        Object* object = ResolveNativeObjectOrThrow<Object>(self);
        if (object == nullptr)
            return nullptr;
        if (ThrowNullReferenceIfNull(argument) == nullptr)
            return nullptr;
        if (object->GetInstanceID() == 0 || !object->IsDerivedFrom(ClassID::MonoBehaviour))
        {
            RaiseArgumentException("%s", classError);
            return nullptr;
        }
        return static_cast<MonoBehaviour*>(object);
    }

    constexpr const char* kStartError = "Coroutines can only be started from a MonoBehaviour";
    constexpr const char* kStopError = "Coroutines can only be stopped on a MonoBehaviour";

    void Invoke(MonoObject* self, MonoString* methodName, float time)
    {
        if (MonoBehaviour* behaviour = Self(self))
            behaviour->Invoke(methodName, time);
    }

    void InvokeRepeating(MonoObject* self, MonoString* methodName, float time, float repeatRate)
    {
        MonoBehaviour* behaviour = Self(self);
        if (behaviour == nullptr)
            return;
        MonoException* exception = nullptr;
        behaviour->InvokeRepeating(methodName, time, repeatRate, &exception);
        if (exception != nullptr)
            RaiseManagedException(exception);
    }

    void CancelInvoke(MonoObject* self, MonoString* methodName)
    {
        if (MonoBehaviour* behaviour = Self(self))
            behaviour->CancelInvoke(methodName);
    }

    void Internal_CancelInvokeAll(MonoObject* self)
    {
        if (MonoBehaviour* behaviour = Self(self))
            behaviour->CancelAllInvokes();
    }

    MonoBoolean IsInvoking(MonoObject* self, MonoString* methodName)
    {
        MonoBehaviour* behaviour = Self(self);
        return behaviour != nullptr && behaviour->IsInvoking(methodName);
    }

    MonoBoolean Internal_IsInvokingAll(MonoObject* self)
    {
        MonoBehaviour* behaviour = Self(self);
        return behaviour != nullptr && behaviour->IsInvokingAny();
    }

    MonoObject* StartCoroutine_Auto(MonoObject* self, MonoObject* routine)
    {
        MonoBehaviour* behaviour = CoroutineOwner(self, routine, kStartError);
        return behaviour != nullptr ? behaviour->StartCoroutineManaged(routine) : nullptr;
    }

    MonoObject* StartCoroutine(MonoObject* self, MonoString* methodName, MonoObject* value)
    {
        MonoBehaviour* behaviour = CoroutineOwner(self, reinterpret_cast<MonoObject*>(methodName), kStartError);
        if (behaviour == nullptr)
            return nullptr;
        // A NUL in the name names no method: the start fails as for a missing one.
        std::string name;
        ManagedStringToName(name, methodName);
        return behaviour->StartCoroutineByName(name.c_str(), value);
    }

    // No class test here: any script behaviour stops by name; a null name
    // is the empty name, which no method has, and so is a name with a NUL.
    void StopCoroutine(MonoObject* self, MonoString* methodName)
    {
        std::string name;
        if (!ManagedStringToName(name, methodName))
            return;
        if (MonoBehaviour* behaviour = Self(self))
            behaviour->StopCoroutineByName(name.c_str());
    }

    void StopCoroutineViaEnumerator_Auto(MonoObject* self, MonoObject* routine)
    {
        if (MonoBehaviour* behaviour = CoroutineOwner(self, routine, kStopError))
            behaviour->StopCoroutineByEnumerator(routine);
    }

    void StopCoroutine_Auto(MonoObject* self, MonoObject* handle)
    {
        // A handle whose record is gone counts as null.
        Coroutine* record = GetCoroutineOfManagedObject(handle);
        MonoBehaviour* behaviour = CoroutineOwner(self, record != nullptr ? handle : nullptr, kStopError);
        if (behaviour != nullptr)
            behaviour->StopCoroutineObject(record);
    }

    void StopAllCoroutines(MonoObject* self)
    {
        if (MonoBehaviour* behaviour = Self(self))
            behaviour->StopAllCoroutines();
    }

    MonoBoolean get_useGUILayout(MonoObject* self)
    {
        MonoBehaviour* behaviour = Self(self);
        return behaviour != nullptr && behaviour->GetUseGUILayout();
    }

    void set_useGUILayout(MonoObject* self, MonoBoolean value)
    {
        if (MonoBehaviour* behaviour = Self(self))
            behaviour->SetUseGUILayout(value != 0);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::Invoke", Invoke),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::InvokeRepeating", InvokeRepeating),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::CancelInvoke", CancelInvoke),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::Internal_CancelInvokeAll", Internal_CancelInvokeAll),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::IsInvoking", IsInvoking),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::Internal_IsInvokingAll", Internal_IsInvokingAll),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::StartCoroutine_Auto", StartCoroutine_Auto),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::StartCoroutine", StartCoroutine),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::StopCoroutine", StopCoroutine),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::StopCoroutineViaEnumerator_Auto", StopCoroutineViaEnumerator_Auto),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::StopCoroutine_Auto", StopCoroutine_Auto),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::StopAllCoroutines", StopAllCoroutines),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::get_useGUILayout", get_useGUILayout),
        NUVRA_BINDING("NuvraEngine.MonoBehaviour::set_useGUILayout", set_useGUILayout),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
