// MonoBehaviour: the component that carries a script. A native Behaviour
// paired with one managed object of the script's class; it turns the engine's
// life-cycle events (load, enable, disable, destroy, the update passes and
// built-in messages) into calls of the script's methods through the shared
// method table of its class (MonoScriptCache.h). The same class carries
// scripts derived from ScriptableObject, which have no GameObject.
//
// "Alive" means the managed instance still points back at this behaviour: a
// script that destroys its own object makes it not alive, and every call
// sequence stops at the next alive test. Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

#include <string>

struct MessageData;

// A behaviour's script audio filter, made by the audio module (through
// IAudio) and owned by the behaviour, which deletes it before it goes.
class AudioCustomFilter
{
public:
    virtual ~AudioCustomFilter() = default;
};

class alignas(64) MonoBehaviour : public Behaviour
{
    NUVRA_OBJECT_CLASS(MonoBehaviour, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    MonoBehaviour(MemoryLabel label, ObjectCreationMode mode);
    // Unbinds the managed instance under the object-registry lock, releases
    // the cache and unlinks every list node.
    ~MonoBehaviour() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Outside play mode: the script's parameterless "Reset", when it has one.
    void ResetWithScriptCallback() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    bool HasPerInstanceTypeTree() const override { return true; }
    uint32_t GetSupportedMessages() override;
    void WillDestroyComponent() override;
    void Deactivate(DeactivateOperation operation) override;
    // The per-frame calls, each with the call's common path in its own body.
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // The Behaviour part, "m_Script" (PPtr<MonoScript>) and "m_Name" (aligned),
    // then the script's serialized fields when there is an instance. Reading
    // binds the script read (SetScript), which makes the instance the fields
    // are read into.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Script binding.
    // Only CheckMissingScript when the reference is unchanged; else stores it
    // and ChangeScript with the script's class (null when it does not load).
    void SetScript(const PPtr<MonoScript>& script, MonoObject* existing = nullptr);
    // Leaves the managers, makes the new instance and joins them again.
    void ChangeScript(MonoClass* klass, MonoObject* existing = nullptr);
    void InstantiateScript(MonoClass* klass, MonoObject* existing);
    // Takes the other behaviour's script when its reference loads, else binds
    // to the other's class as a script added from code (copies made from code).
    void CopyScriptFrom(const MonoBehaviour& other);
    // In play mode, logs when the cache has no class.
    void CheckMissingScript();
    // Unbinds the managed instance, clears the method table and releases the cache.
    void ReleaseMonoInstance();

    PPtr<MonoScript> GetScript() const { return m_Script; }
    MonoObject* GetInstance() const { return GetCachedScriptingObject(); }
    // The managed instance still points back at this behaviour.
    bool IsAlive() const
    {
        MonoObject* instance = GetCachedScriptingObject();
        return instance != nullptr && ScriptingWrapperGetCachedPtr(instance) == this;
    }
    MonoClass* GetClass() const { return m_Cache != nullptr ? m_Cache->GetClass() : nullptr; }
    int GetScriptType() const { return m_Cache != nullptr ? m_Cache->GetScriptType() : kScriptTypeNotInitialized; }
    std::string GetScriptClassName() const;
    std::string GetScriptFullClassName() const;
    // The cache's method of that name; null without instance.
    ScriptingMethod* FindMethod(const char* name) const;
    // Null without cache and for every index of an invalid script class.
    ScriptingMethod* GetMethod(int index) const { return m_Cache != nullptr ? m_Cache->GetMethod(index) : nullptr; }
    bool GetDidAwake() const { return m_DidAwake; }
    bool GetDidStart() const { return m_DidStart; }
    bool IsBeingDestroyed() const { return m_WillDestroy; }
    bool GetUseGUILayout() const { return m_UseGUILayout; }

    // The script audio filter (a script with "OnAudioFilterRead"): the audio
    // module makes it and the behaviour owns it.
    // GetAudioFilterDSP answers the unit it has (or null), the create form
    // makes it for a script that can filter. Bypassed while not enabled;
    // released before the behaviour is destroyed.
    void* GetAudioFilterDSP() const;
    void* GetOrCreateAudioFilterDSP();
    void SetAudioFilterBypass(bool bypass);
    AudioCustomFilter* GetAudioCustomFilter() const { return m_AudioCustomFilter; }
    void ReleaseAudioCustomFilter();
    void SetUseGUILayout(bool use) { m_UseGUILayout = use; }

    // Calls into the script.
    // Calls method on the instance with the exception logged; true when
    // nothing was thrown (also when the invocation check refused the call).
    bool CallMethodInactive(ScriptingMethod* method);
    // The parameterless method of that name; false when there is none.
    bool CallMethodInactive(const char* methodName);
    // Index 0 Update, 1 LateUpdate, 2 FixedUpdate (or any other method-table
    // entry without parameters): Start first when due, then the entry when
    // alive and the GameObject is active.
    void CallUpdateMethod(int index);
    // Once: "Main", then "Start".
    void CallStartIfNeeded();
    // The scene render manager's call for its list: Start first when due,
    // then "OnRenderObject" when the GameObject is active.
    void CallOnRenderObject() { CallUpdateMethod(kMonoScriptRenderObject); }
    // "OnRenderImage(source, destination)" of an image filter.
    void CallOnRenderImage(Object* source, Object* destination);
    // Marks the behaviour awake and calls "Awake"; a throwing Awake disables
    // the behaviour. False when the behaviour did not survive the call.
    bool CallAwake();
    // After a script call made while the behaviour had that instance id: it
    // still exists (the call did not destroy it at once) and is alive. Reads
    // nothing of a destroyed behaviour.
    static bool IsAliveAfterScriptCall(const MonoBehaviour* behaviour, int instanceID);
    // Calls method with at most one argument, converting between numeric
    // types and reaching other mismatches through the managed InvokeMember
    // helper; null with a log entry for a parameter count it cannot serve.
    MonoObject* InvokeWithArgument(ScriptingMethod* method, MonoObject* argument, MonoObject** exceptionOut);
    // InvokeWithArgument with the exception logged; the result of an
    // IEnumerator method runs as a coroutine, whose managed object is returned.
    MonoObject* CallMethodWithCoroutine(ScriptingMethod* method, MonoObject* argument);
    // Calls the message's method with the data as its argument.
    void HandleMessage(int messageIndex, MessageData& data);
    bool CanHandleMessage(int messageIndex) const;
    // Scriptable objects: "OnDisable", then "OnDisableINTERNAL"; whether alive.
    bool WillUnloadScriptableObject();

    // Coroutines (implemented in Coroutine.cpp). Starting needs an active
    // GameObject; the managed Coroutine returned is null when the coroutine
    // finished in its first step.
    MonoObject* StartCoroutineManaged(MonoObject* enumerator);
    MonoObject* StartCoroutineByName(const char* name, MonoObject* argument);
    // A coroutine of result when method returns IEnumerator; else null.
    Coroutine* StartCoroutineFromResult(ScriptingMethod* method, MonoObject* result);
    Coroutine* CreateCoroutine(MonoObject* enumerator, ScriptingMethod* startedMethod);
    // Stop the first coroutine (in start order) started from a method of
    // that name, or driven by that enumerator, with its pending resumptions;
    // later ones of the same name or enumerator keep running.
    void StopCoroutineByName(const char* name);
    void StopCoroutineByEnumerator(MonoObject* enumerator);
    // Cancels the record's pending resumptions and stops it.
    void StopCoroutineObject(Coroutine* coroutine);
    void StopAllCoroutines();
    // Unlinks the record and clears its owner; pending calls are not cancelled.
    void StopCoroutine(Coroutine* coroutine);
    const CoroutineList& GetActiveCoroutines() const { return m_ActiveCoroutines; }

    // Timed calls (implemented in DelayedInvokes.cpp). Schedules the script's
    // parameterless method of that name (a null name reads as "") to run after
    // delay seconds and then every repeatRate seconds (0: once), in the
    // delayed-call manager's fixed-step and update passes, also while the
    // behaviour is disabled, until cancelled or the behaviour is destroyed. A
    // repeat rate that is not 0 and not above 0.00001 schedules nothing and
    // hands back, unraised, a NuvraEngine.NuvraException "Invoke repeat rate
    // has to be larger than 0.00001F)" for the binding to raise. A name
    // holding a NUL character names no method: nothing is scheduled, removed
    // or found for it.
    void InvokeRepeating(MonoString* methodName, float delay, float repeatRate, MonoException** exceptionOut);
    // InvokeRepeating with repeat rate 0 (never refused).
    void Invoke(MonoString* methodName, float delay);
    // Removes the timed calls of that name (byte-equal UTF-8 names); an
    // unknown name removes nothing.
    void CancelInvoke(MonoString* methodName);
    void CancelAllInvokes();
    // Whether a timed call of that name (or any) is pending; nothing is removed.
    bool IsInvoking(MonoString* methodName);
    bool IsInvokingAny();

    static void InitializeClass();
    static void CleanupClass();

private:
    // Builds and holds the cache of the script's class (else of klass).
    void RebuildCache(MonoClass* klass);
    void AddToUpdateLists();
    // OnDisable, then the internal OnDisable while the instance is alive;
    // whether the behaviour is still there and alive afterwards.
    bool CallScriptableObjectDisable();
    bool IsGameObjectActive() const
    {
        GameObject* gameObject = GetGameObjectPtr();
        return gameObject != nullptr && gameObject->IsActive();
    }
    static void CallStartIfNeededDelayed(Object* object, void* userData);
    // CallUpdateMethod's rare steps, kept out of its line so the per-frame
    // path stays short: Start before the first call (whether the behaviour
    // is still there and alive afterwards), and the generic invoke for a
    // method without a thunk that returns nothing.
    __attribute__((noinline)) bool StartBeforeFirstUpdate();
    __attribute__((noinline)) void CallUpdateMethodThroughRuntime(ScriptingMethod* method);
    // A call whose thunk the cache does not hold yet: the method's own path,
    // which settles the thunk and stores it in the cache when it returns
    // nothing.
    __attribute__((noinline)) void CallUpdateMethodFirstTime(int index);
    // CallUpdateMethod's body, written once into each per-frame call.
    inline void CallUpdateMethodInline(int index);

    // What an update call reads of the behaviour comes first, before any
    // other member is declared: the flags take the Behaviour part's tail
    // padding and the cache the last word, so with the Object and Behaviour
    // parts they make up the first 64 bytes, the one line the update passes
    // fetch ahead of each call (BehaviourManager.cpp). A member declared
    // ahead of them would push the call's state into a second line.
    bool m_DidAwake = false;
    bool m_DidStart = false;
    bool m_UseGUILayout = true;
    bool m_WillDestroy = false;
    MonoScriptCache* m_Cache = nullptr;
    AudioCustomFilter* m_AudioCustomFilter = nullptr;
    BehaviourUpdateNode m_UpdateNode;
    BehaviourUpdateNode m_FixedUpdateNode;
    BehaviourUpdateNode m_LateUpdateNode;
    BehaviourListNode m_GUINode;
    BehaviourListNode m_RenderObjectNode;
    PPtr<MonoScript> m_Script;
    std::string m_Name;
    CoroutineList m_ActiveCoroutines;
};

template<class TransferFunction>
void MonoBehaviour::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    PPtr<MonoScript> script = m_Script;
    transfer.Transfer(script, "m_Script");
    transfer.Transfer(m_Name, "m_Name", kMetaSimpleField);
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
        SetScript(script);
    else if constexpr (TransferFunction::IsRemapPPtrTransfer())
    {
        if (transfer.IsReadingPPtr())
            SetScript(script);
    }
    MonoObject* instance = GetInstance();
    if (instance != nullptr && IsValidScriptType(GetScriptType()))
        TransferScriptFields(transfer, instance, GetClass(), m_Cache);
}

// Binds a script component made from code to a class: through the script
// asset of the class when one is known, else to the bare class.
void CreateScriptInstance(MonoBehaviour& behaviour, MonoClass* klass, MonoObject* existing = nullptr);

// The component classes a script class requires (System.Type objects of its
// RequireComponent attributes, nulls possible), from the managed helper
// AttributeHelperEngine.GetRequiredComponents; null when it requires none,
// for a null class and when the helper is missing or throws (logged). The
// form with a script asks for the script's class.
MonoArray* GetRequiredComponents(MonoClass* klass);
MonoArray* GetRequiredComponents(MonoScript* script);
// The most basic class of klass's chain (below MonoBehaviour) marked to allow
// one instance per game object, from the managed helper
// AttributeHelperEngine.GetParentTypeDisallowingMultipleInclusion; null when
// none, for a null class and when the helper is missing or throws.
MonoClass* GetParentTypeDisallowingMultipleInclusion(MonoClass* klass);

// Reset, ResetWithScriptCallback and AwakeFromLoad as made from code.
void ResetAndAwakeFromCode(Object& object);

void RecordClassCallbacks_MonoBehaviour();
