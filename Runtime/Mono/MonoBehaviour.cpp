// Script components: binding a behaviour to its script's class, the life
// cycle (Awake, OnEnable, Start, the update passes, OnDisable, OnDestroy) and
// built-in messages, each call followed by the alive test where the script
// may have destroyed its own object.
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptGUIHooks.h"
#include "Runtime/Mono/ScriptRenderHooks.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ManagedUpdatePass.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptFieldAnimationBinding.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

// Binds a script component to a managed object and runs that object's life cycle, messages and
// per-frame methods. SetScript and CreateScriptInstance lead to ChangeScript and
// InstantiateScript, which build a method cache and then the managed instance; later calls find
// their methods in that cache by slot number. AddToManager puts the behaviour on the lists its
// class has methods for, then runs Awake and OnEnable, while Start waits for a delayed call or the
// first update call, whichever comes first. RemoveFromManager undoes this and runs OnDisable. A
// script call can free the behaviour, so the life cycle code keeps the instance id from before the
// call and tests it before touching a member again.
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(MonoBehaviour, &MonoBehaviour::InitializeClass, nullptr, &MonoBehaviour::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MonoBehaviour)

namespace MonoBehaviourDetail
{
// Slots of the image filter attributes among the common script classes.
constexpr int kImageEffectOpaqueSlot = 96;
constexpr int kImageEffectTransformsToLDRSlot = 97;
    // Goes with reports about a script that cannot be bound; they are made in play mode only, so
    // editing with a broken script stays quiet.
    constexpr int kPlayModeLogMode = 512;
    constexpr int kErrorLogMode = 1;
    constexpr int kNotAttachedLogMode = 0x40001;
    // Due 10 seconds ago: it runs in the next delayed-call pass, ahead of
    // other calls due then.
    constexpr float kStartDelay = -10.0f;
    constexpr int kStartModeMask = kRunInFixedStep | kRunAfterUpdate | kRunAtFrameStart;

    void Log(const std::string& message, int mode, const Object* context)
    {
        ReportLogMessage(message.c_str(), 0, "", 0, mode, context != nullptr ? context->GetInstanceID() : 0);
    }

    // The receiver arrives as an untyped pointer. The cast holds because InitializeClass registers
    // this callback for the MonoBehaviour class id alone.
    void HandleMessageCallback(void* receiver, int messageIndex, MessageData& data)
    {
        static_cast<MonoBehaviour*>(receiver)->HandleMessage(messageIndex, data);
    }

    bool CanHandleMessageCallback(void* receiver, int messageIndex, MessageData&)
    {
        return static_cast<MonoBehaviour*>(receiver)->CanHandleMessage(messageIndex);
    }

    // A range test works because Mono numbers these types in one run: bool, char, the integers of
    // 8 to 64 bits, float, double. String follows R8 directly and is outside; enums report
    // VALUETYPE and are outside too.
    bool IsPrimitive(int type) { return type >= MONO_TYPE_BOOLEAN && type <= MONO_TYPE_R8; }

    // A number for an int parameter: truncated toward zero, clamped to the
    // int range, 0 for NaN (a plain cast is undefined for those).
    int32_t SaturatedInt32(double value)
    {
        // NaN has to be caught first: it compares false with both bounds below and would reach the
        // cast.
        if (std::isnan(value))
            return 0;
        // 3000000000.0 gives 2147483647 and -3000000000.0 gives -2147483648, while -2.7 is in
        // range and the cast makes it -2.
        if (value >= 2147483647.0)
            return std::numeric_limits<int32_t>::max();
        if (value <= -2147483648.0)
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
}

// A script call can destroy its behaviour at once (DestroyImmediate), which
// frees it: the instance id is looked up before anything of it is read again.
bool MonoBehaviour::IsAliveAfterScriptCall(const MonoBehaviour* behaviour, int instanceID)
{
    // The pointer is only compared until the lookup has matched, so a freed behaviour is not read.
    // The comparison also rejects an id that now names a different object. Callers must fetch the
    // id before the script call, since reading it afterwards would touch freed memory.
    return InstanceIDToObjectNoLock(instanceID) == behaviour && behaviour->IsAlive();
}

// Each node is given its owner, so one behaviour can be on several lists at once and leave each of
// them by itself.
MonoBehaviour::MonoBehaviour(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_UpdateNode(this)
    , m_FixedUpdateNode(this)
    , m_LateUpdateNode(this)
    , m_GUINode(this)
    , m_RenderObjectNode(this)
{
}

// Only looks: without a filter or without the audio module the answer is null and nothing is
// created.
void* MonoBehaviour::GetAudioFilterDSP() const
{
    IAudio* audio = GetIAudio();
    return m_AudioCustomFilter != nullptr && audio != nullptr ? audio->GetCustomFilterDSP(m_AudioCustomFilter) : nullptr;
}

// Creates the filter on first demand and reuses it afterwards. Null comes back when the audio
// module is absent, when the script has no filter method or when no managed instance exists to run
// it.
void* MonoBehaviour::GetOrCreateAudioFilterDSP()
{
    IAudio* audio = GetIAudio();
    if (audio == nullptr)
        return nullptr;
    if (m_AudioCustomFilter == nullptr)
    {
        if (GetMethod(kMonoScriptAudioFilterRead) == nullptr || GetInstance() == nullptr)
            return nullptr;
        m_AudioCustomFilter = audio->CreateAudioCustomFilter(this);
        if (m_AudioCustomFilter == nullptr)
            return nullptr;
        // A filter made while the behaviour is disabled has to start bypassed, because
        // RemoveFromManager, which normally sets the bypass, has already run.
        SetAudioFilterBypass(!GetEnabled());
    }
    return audio->GetOrCreateCustomFilterDSP(m_AudioCustomFilter);
}

// Does nothing while the audio module, the filter or its DSP is absent, so AddToManager and
// RemoveFromManager can call it for scripts that have no audio method.
void MonoBehaviour::SetAudioFilterBypass(bool bypass)
{
    IAudio* audio = GetIAudio();
    if (void* dsp = audio != nullptr ? GetAudioFilterDSP() : nullptr)
        audio->SetDSPBypass(dsp, bypass);
}

// May be called repeatedly: deleting null has no effect, and the cleared pointer lets
// GetOrCreateAudioFilterDSP make a new filter later.
void MonoBehaviour::ReleaseAudioCustomFilter()
{
    delete m_AudioCustomFilter;
    m_AudioCustomFilter = nullptr;
}

MonoBehaviour::~MonoBehaviour()
{
    // The filter's unit stops before anything it calls goes away.
    ReleaseAudioCustomFilter();
    // Records outlive their owner only through references; none may point back.
    while (Coroutine* coroutine = m_ActiveCoroutines.first)
    {
        // The loop reads the list's head again on each turn, so taking the record out is what
        // moves it forward. The cleared owner keeps a record that is still referenced from leading
        // back to freed memory.
        coroutine->RemoveFromList();
        coroutine->owner = nullptr;
    }
    ReleaseMonoInstance();
    m_UpdateNode.Unlink();
    m_FixedUpdateNode.Unlink();
    m_LateUpdateNode.Unlink();
    m_GUINode.Unlink();
    m_RenderObjectNode.Unlink();
}

namespace MonoBehaviourDetail
{
    // Before the assemblies are reloaded every script component lets go of
    // its managed instance, in script execution order (ties by instance id).
    // Its coroutines stop first: their method records go with the method
    // registry, which the reload empties next.
    void ReleaseAllScriptInstances()
    {
        // Ids are collected rather than pointers, because releasing one script may destroy another
        // that comes later in the list.
        std::vector<int> ids;
        Object::FindAllDerivedObjects(ClassID::MonoBehaviour, &ids, false);
        std::sort(ids.begin(), ids.end(), &CompareInstanceIDsByExecutionOrder);
        for (int id : ids)
        {
            // Looked up afresh on each turn; an id whose object has gone gives null and is
            // skipped.
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(InstanceIDToObjectNoLock(id));
            if (behaviour == nullptr)
                continue;
            behaviour->StopAllCoroutines();
            behaviour->ReleaseMonoInstance();
        }
    }
}

// Other modules reach script components through the function pointers set here instead of calling
// this class directly. What is installed here as a hook must be taken back in CleanupClass, or a
// caller would still jump into this module after the class is torn down.
void MonoBehaviour::InitializeClass()
{
    GetMonoManagerHooks().releaseScriptInstances = &MonoBehaviourDetail::ReleaseAllScriptInstances;
    // The hook passes a plain Behaviour and the cast is unchecked, so only MonoBehaviours may be
    // handed to it.
    g_ScriptRenderHooks.callOnRenderObject = [](Behaviour& behaviour) {
        static_cast<MonoBehaviour&>(behaviour).CallOnRenderObject();
    };
    g_ScriptRenderHooks.callOnRenderImage = [](Behaviour& behaviour, Object* source, Object* destination) {
        static_cast<MonoBehaviour&>(behaviour).CallOnRenderImage(source, destination);
    };
    GameObject::RegisterAllMessagesHandler(ClassID::MonoBehaviour, &MonoBehaviourDetail::HandleMessageCallback,
        &MonoBehaviourDetail::CanHandleMessageCallback);
    InitializeMonoBehaviourAnimationBinding();
    Coroutine::RegisterInternalCalls();
    InstallManagedUpdatePass();
}

// Runs the script's image method only for an enabled behaviour on an active GameObject that has an
// instance. The conditions are tested at call time because the filter may have been registered
// earlier under other conditions.
void MonoBehaviour::CallOnRenderImage(Object* source, Object* destination)
{
    ScriptingMethod* method = GetMethod(kMonoScriptRenderImage);
    if (method == nullptr || GetCachedScriptingObject() == nullptr || !GetEnabled() || !IsGameObjectActive())
        return;
    ScriptingInvocation call(method);
    call.object = GetCachedScriptingObject();
    call.objectInstanceIDContextForException = GetInstanceID();
    // A missing source or destination reaches the script as a null argument; the position is still
    // filled, so the destination stays the second argument.
    call.arguments.PushObject(source != nullptr ? GetOrCreateManagedObject(source) : nullptr);
    call.arguments.PushObject(destination != nullptr ? GetOrCreateManagedObject(destination) : nullptr);
    call.CheckAndInvoke();
}

// The update runner goes first, while the rest of the class's hooks still stand; the pointers are
// then set to null, which is the value their callers test for.
void MonoBehaviour::CleanupClass()
{
    UninstallManagedUpdatePass();
    GetMonoManagerHooks().releaseScriptInstances = nullptr;
    g_ScriptRenderHooks.callOnRenderObject = nullptr;
    g_ScriptRenderHooks.callOnRenderImage = nullptr;
    CleanupMonoBehaviourAnimationBinding();
}

// The script's own Reset is an editing aid: it is not called in play mode, nor without a managed
// instance. A script without such a method is fine, as the result of the lookup by name is
// ignored.
void MonoBehaviour::ResetWithScriptCallback()
{
    if (!IsInPlayMode() && GetCachedScriptingObject() != nullptr)
        CallMethodInactive("Reset");
}

// An attached behaviour has no name of its own and answers with its GameObject's. m_Name serves
// only behaviours without a GameObject, such as scriptable objects.
const char* MonoBehaviour::GetName() const
{
    if (GameObject* gameObject = GetGameObjectPtr())
        return gameObject->GetName();
    return m_Name.c_str();
}

// Mirrors GetName: renaming an attached component renames the whole GameObject, and m_Name is left
// alone. For an unattached one a null name is stored as an empty string.
void MonoBehaviour::SetName(const char* name)
{
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->SetName(name);
    else
        m_Name = name != nullptr ? name : "";
}

// ---------------------------------------------------------------------------
// Script binding

void MonoBehaviour::SetScript(const PPtr<MonoScript>& script, MonoObject* existing)
{
    // The same id means the binding stays as it is: the instance keeps its state and its fields.
    // Only a class that could not be resolved is reported again.
    if (script.GetInstanceID() == m_Script.GetInstanceID())
    {
        CheckMissingScript();
        return;
    }
    // Stored before ChangeScript because RebuildCache asks m_Script for the class. A script that
    // cannot be loaded gives a null class, and the old instance is released all the same.
    m_Script = script;
    MonoScript* asset = m_Script.Dereference();
    ChangeScript(asset != nullptr ? asset->GetClass() : nullptr, existing);
}

// The swap happens outside the managers. RemoveFromManager must run while the old instance is
// still bound, so that OnDisable reaches it, and AddToManager must run after the new one exists,
// since the new class decides which lists are joined.
void MonoBehaviour::ChangeScript(MonoClass* klass, MonoObject* existing)
{
    const bool added = IsAddedToManager();
    if (added)
        RemoveFromManager();
    InstantiateScript(klass, existing);
    if (added)
        AddToManager();
}

// The script asset has the last word: when m_Script resolves, its class replaces the one passed
// in. The argument counts only for behaviours that have a class but no asset.
void MonoBehaviour::RebuildCache(MonoClass* klass)
{
    if (MonoScript* script = m_Script.Dereference())
        klass = script->GetClass();
    MonoScriptCache* cache = MonoScriptCache::Build(klass, this);
    if (m_Cache != nullptr)
        m_Cache->Release();
    m_Cache = cache;
}

// The old instance and cache go first, then the cache for the new class is built, and only then is
// an instance made, because the cache supplies both the script type and the class to instantiate.
void MonoBehaviour::InstantiateScript(MonoClass* klass, MonoObject* existing)
{
    using namespace MonoBehaviourDetail;
    ReleaseMonoInstance();
    RebuildCache(klass);
    // The cache is read without a null test, so Build has to return one even when the class is
    // null; an unusable class then shows up as an invalid script type.
    const int type = m_Cache->GetScriptType();
    if (!IsValidScriptType(type))
    {
        if (IsInPlayMode())
            Log(GetScriptErrorMessage(type, GetScriptFullClassName()), kPlayModeLogMode, this);
        return;
    }
    // The managed side made this object itself, so it is only bound. Running the constructor here
    // would do so a second time and reset its fields.
    if (existing != nullptr)
    {
        BindManagedObject(existing, *this);
        return;
    }
    MonoObject* instance = InstantiateScriptingObject(m_Cache->GetClass());
    if (instance == nullptr)
    {
        if (IsInPlayMode())
        {
            char buffer[1024];
            std::snprintf(buffer, sizeof(buffer), "The script behaviour '%s' could not be instantiated!", GetScriptFullClassName().c_str());
            Log(buffer, kPlayModeLogMode, this);
        }
        return;
    }
    // Binding comes before the constructor so that code in the constructor or in field
    // initializers already finds the native object. The returned reference is the one used from
    // here on.
    instance = BindManagedObject(instance, *this);
    MonoObject* exception = nullptr;
    // A constructor that throws is reported, but the instance stays bound and the behaviour goes
    // on with whatever fields were set by then.
    InvokeDefaultConstructor(instance, &exception);
    if (exception != nullptr)
        ReportManagedException(exception, GetInstanceID(), nullptr);
}

// Copies which script is used, not its field values. The asset is preferred because it also
// carries the execution order; a behaviour bound by class alone is copied through its class.
void MonoBehaviour::CopyScriptFrom(const MonoBehaviour& other)
{
    if (other.m_Script.Dereference() != nullptr)
        SetScript(other.m_Script);
    else
        CreateScriptInstance(*this, other.GetClass());
}

namespace MonoBehaviourDetail
{
    // Calls one of the AttributeHelperEngine queries with the class's
    // System.Type; null when it has no answer, is missing or throws.
    MonoObject* AskAttributeHelper(int slot, MonoClass* klass)
    {
        MonoMethod* helper = GetCommonScriptingClasses().GetMethod(slot);
        if (klass == nullptr || helper == nullptr)
            return nullptr;
        // Mono takes a reference argument as the object pointer itself, so the System.Type object
        // goes straight into the array without another level of address.
        void* arguments[1] = { mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)) };
        MonoObject* exception = nullptr;
        MonoObject* result = InvokeManagedMethod(helper, arguments, &exception);
        return exception == nullptr ? result : nullptr;
    }
}

// Null means either that nothing is required or that the query failed; the two cannot be told
// apart here.
MonoArray* GetRequiredComponents(MonoClass* klass)
{
    return reinterpret_cast<MonoArray*>(MonoBehaviourDetail::AskAttributeHelper(kCommonGetRequiredComponents, klass));
}

MonoArray* GetRequiredComponents(MonoScript* script)
{
    return script != nullptr ? GetRequiredComponents(script->GetClass()) : nullptr;
}

MonoClass* GetParentTypeDisallowingMultipleInclusion(MonoClass* klass)
{
    MonoObject* type =
        MonoBehaviourDetail::AskAttributeHelper(kCommonGetParentTypeDisallowingMultipleInclusion, klass);
    return GetClassFromTypeObject(reinterpret_cast<MonoReflectionType*>(type));
}

// Missing means no cache or a cache without a class. SetScript and CreateScriptInstance call this
// when there is nothing to bind.
void MonoBehaviour::CheckMissingScript()
{
    if ((m_Cache == nullptr || m_Cache->GetClass() == nullptr) && IsInPlayMode())
        MonoBehaviourDetail::Log("The referenced script on this Behaviour is missing!", MonoBehaviourDetail::kPlayModeLogMode, this);
}

// Can be called repeatedly, and is: on rebinding, before an assembly reload and from the
// destructor. Instance and cache go together, so no method is looked up for an instance that has
// been let go.
void MonoBehaviour::ReleaseMonoInstance()
{
    if (GetCachedScriptingObject() != nullptr)
        SetCachedScriptingObject(nullptr);
    if (m_Cache != nullptr)
        m_Cache->Release();
    m_Cache = nullptr;
}

// The asset is asked first because it can still name a script whose class failed to load, which is
// when error messages need the name.
std::string MonoBehaviour::GetScriptClassName() const
{
    if (MonoScript* script = m_Script.Dereference())
        return script->GetScriptClassName();
    if (GetClass() != nullptr)
        return mono_class_get_name(GetClass());
    return std::string();
}

// A class Player in the namespace Game gives "Game.Player"; without a namespace it is just
// "Player", with no leading dot. With neither asset nor class the result is empty.
std::string MonoBehaviour::GetScriptFullClassName() const
{
    if (MonoScript* script = m_Script.Dereference())
        return script->GetScriptFullClassName();
    if (MonoClass* klass = GetClass())
    {
        const char* nameSpace = mono_class_get_namespace(klass);
        if (nameSpace != nullptr && *nameSpace != '\0')
            return std::string(nameSpace) + "." + mono_class_get_name(klass);
        return mono_class_get_name(klass);
    }
    return std::string();
}

// Needs the instance as well as the cache, so a behaviour whose instance was released finds no
// method by name.
ScriptingMethod* MonoBehaviour::FindMethod(const char* name) const
{
    return GetCachedScriptingObject() != nullptr && m_Cache != nullptr ? m_Cache->FindMethodByName(name) : nullptr;
}

void CreateScriptInstance(MonoBehaviour& behaviour, MonoClass* klass, MonoObject* existing)
{
    if (klass == nullptr)
    {
        behaviour.CheckMissingScript();
        return;
    }
    ScriptingManager* manager = GetScriptingManagerPointer();
    // By the class itself: classes of one name in two namespaces have scripts of their own.
    MonoScript* script = manager != nullptr ? manager->FindScriptByClass(klass) : nullptr;
    // Binding through the asset keeps the script reference and its execution order with the
    // behaviour.
    if (script != nullptr && IsValidScriptType(script->GetScriptType()))
    {
        behaviour.SetScript(PPtr<MonoScript>(script), existing);
        return;
    }
    if (script != nullptr)
    {
        char buffer[1024];
        std::snprintf(buffer, sizeof(buffer),
            "Instance of %s couldn't be created. The the script class needs to derive from ScriptableObject.", mono_class_get_name(klass));
        MonoBehaviourDetail::Log(buffer, MonoBehaviourDetail::kErrorLogMode, nullptr);
    }
    // Reached when no usable asset was found. m_Script is not set on this path, so a new behaviour
    // takes part in the update lists with execution order 0.
    behaviour.ChangeScript(klass, existing);
}

void ResetAndAwakeFromCode(Object& object)
{
    // The order matters: engine defaults first, then the script's Reset, which may override them,
    // and only then the awake step, which sees the final values.
    object.Reset();
    object.ResetWithScriptCallback();
    object.AwakeFromLoad(kAwakeCreatedFromCode);
}

// ---------------------------------------------------------------------------
// Life cycle

void MonoBehaviour::AwakeFromLoad(AwakeFromLoadMode mode)
{
    // Which messages the GameObject passes on depends on the methods of its scripts, so its record
    // is refreshed before any script code runs.
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->UpdateSupportedMessages();
    // Without an instance there is nothing to call, but the native part still has to awake.
    if (GetCachedScriptingObject() == nullptr)
    {
        Behaviour::AwakeFromLoad(mode);
        return;
    }
    const bool active = IsGameObjectActive();
    if ((mode & 16) != 0 && active && GetMethod(kMonoScriptDidApplyAnimationProperties) != nullptr)
    {
        const int instanceID = GetInstanceID();
        ScriptingInvocationNoArgs call(GetMethod(kMonoScriptDidApplyAnimationProperties));
        call.object = GetCachedScriptingObject();
        call.objectInstanceIDContextForException = instanceID;
        call.InvokeLogged();
        if (!IsAliveAfterScriptCall(this, instanceID))
            return;
    }
    // An enabled, active behaviour leaves Awake to AddToManager, which calls it after the lists
    // are joined and before OnEnable.
    if (GetEnabled() && active)
    {
        Behaviour::AwakeFromLoad(mode);
        return;
    }
    // What remains is disabled, inactive or a scriptable object. A disabled script on an active
    // GameObject still gets Awake but no OnEnable; on an inactive one Awake waits until
    // activation. A scriptable object gets both here.
    if (!m_DidAwake)
    {
        const bool scriptable = GetScriptType() == kScriptTypeScriptableObjectDerived;
        if ((active || scriptable) && !CallAwake())
            return;
        if (scriptable && GetMethod(kMonoScriptOnEnable) != nullptr)
        {
            const int instanceID = GetInstanceID();
            CallMethodInactive(GetMethod(kMonoScriptOnEnable));
            if (!IsAliveAfterScriptCall(this, instanceID))
                return;
        }
    }
    Behaviour::AwakeFromLoad(mode);
}

// Returns false once the behaviour is gone, and the caller must then return without touching it.
// True does not mean enabled: an Awake that throws, or that switches its own component off, leaves
// a living but disabled behaviour.
bool MonoBehaviour::CallAwake()
{
    // Set before the call, so that an Awake that leads back here, for example by changing the
    // enabled state, is not run a second time.
    m_DidAwake = true;
    ScriptingMethod* awake = GetMethod(kMonoScriptAwake);
    if (awake == nullptr)
        return IsAlive();
    const int instanceID = GetInstanceID();
    const bool threw = !CallMethodInactive(awake);
    if (!IsAliveAfterScriptCall(this, instanceID))
        return false;
    if (threw)
        SetEnabled(false);
    // Disabling runs OnDisable, which may destroy the behaviour as well.
    return IsAliveAfterScriptCall(this, instanceID);
}

void MonoBehaviour::CallStartIfNeededDelayed(Object* object, void*)
{
    static_cast<MonoBehaviour*>(object)->CallStartIfNeeded();
}

// A node joins only the lists for which the class has a method, so a script without Update costs
// nothing in that pass. Managers and hooks may be absent, in which case that list is skipped. The
// order comes from the script asset and is 0 without one.
void MonoBehaviour::AddToUpdateLists()
{
    MonoScript* script = m_Script.Dereference();
    const int order = script != nullptr ? script->GetExecutionOrder() : 0;
    if (GetMethod(kMonoScriptUpdate) != nullptr && GetBehaviourManagerPtr() != nullptr)
        GetBehaviourManager().AddBehaviour(m_UpdateNode, order);
    if (GetMethod(kMonoScriptFixedUpdate) != nullptr && GetFixedBehaviourManagerPtr() != nullptr)
        GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, order);
    if (GetMethod(kMonoScriptLateUpdate) != nullptr && GetLateBehaviourManagerPtr() != nullptr)
        GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, order);
    if (GetMethod(kMonoScriptRenderObject) != nullptr && g_ScriptRenderHooks.addOnRenderObject != nullptr)
        g_ScriptRenderHooks.addOnRenderObject(m_RenderObjectNode);
    if (GetMethod(kMonoScriptGUI) != nullptr && g_ScriptGUIHooks.addOnGUI != nullptr)
        g_ScriptGUIHooks.addOnGUI(m_GUINode);
    ScriptingMethod* renderImage = GetMethod(kMonoScriptRenderImage);
    if (renderImage != nullptr && g_ScriptRenderHooks.addImageFilter != nullptr)
    {
        const CommonScriptingClasses& classes = GetCommonScriptingClasses();
        MonoClass* opaque = classes.GetClass(MonoBehaviourDetail::kImageEffectOpaqueSlot);
        MonoClass* toLDR = classes.GetClass(MonoBehaviourDetail::kImageEffectTransformsToLDRSlot);
        // The LDR flag is passed before the opaque one. An attribute class that was not found
        // counts as an attribute the method does not have.
        g_ScriptRenderHooks.addImageFilter(*this,
            toLDR != nullptr && ScriptingMethodHasAttribute(renderImage->monoMethod, toLDR),
            opaque != nullptr && ScriptingMethodHasAttribute(renderImage->monoMethod, opaque));
    }
}

void MonoBehaviour::AddToManager()
{
    SetAudioFilterBypass(false);
    if (GetCachedScriptingObject() == nullptr)
        return;
    // Start is scheduled here so that scripts without any update method get it too. If an update
    // call comes first, it runs Start itself and the delayed call finds m_DidStart set.
    if ((GetMethod(kMonoScriptCoroutineStart) != nullptr || GetMethod(kMonoScriptCoroutineMain) != nullptr) &&
        GetDelayedCallManagerPtr() != nullptr)
        CallDelayed(&CallStartIfNeededDelayed, this, MonoBehaviourDetail::kStartDelay, nullptr, 0.0f, nullptr,
            MonoBehaviourDetail::kStartModeMask);
    // The lists are joined before Awake runs. When Awake disables the component, RemoveFromManager
    // then has something to take out, and nothing is added back behind it.
    AddToUpdateLists();
    // The order of the tests matters: after a false from CallAwake the behaviour may be freed, and
    // GetEnabled is not reached. When Awake ran on an earlier occasion the whole test is skipped
    // and re-enabling leads directly to OnEnable.
    if (!m_DidAwake && (!CallAwake() || !GetEnabled()))
        return;
    ScriptingMethod* onEnable = GetMethod(kMonoScriptOnEnable);
    if (onEnable == nullptr || !IsGameObjectActive())
        return;
    ScriptingInvocationNoArgs call(onEnable);
    call.object = GetCachedScriptingObject();
    call.objectInstanceIDContextForException = GetInstanceID();
    call.InvokeLogged();
    // OnEnable is the last step: whatever it destroyed, nothing follows.
}

void MonoBehaviour::RemoveFromManager()
{
    SetAudioFilterBypass(true);
    // The lists are left before OnDisable runs, so no update pass reaches a behaviour that is
    // being disabled. Unlinking is done without asking whether a node is on a list, as nodes
    // without a matching method never joined one.
    m_UpdateNode.Unlink();
    m_FixedUpdateNode.Unlink();
    m_LateUpdateNode.Unlink();
    m_GUINode.Unlink();
    m_RenderObjectNode.Unlink();
    if (g_ScriptRenderHooks.removeImageFilter != nullptr)
        g_ScriptRenderHooks.removeImageFilter(*this);
    if (GetCachedScriptingObject() == nullptr)
        return;
    const int instanceID = GetInstanceID();
    // A script whose Awake never ran has not begun its life and gets no OnDisable.
    if (IsAlive() && m_DidAwake && GetMethod(kMonoScriptOnDisable) != nullptr)
    {
        CallMethodInactive(GetMethod(kMonoScriptOnDisable));
        if (!IsAliveAfterScriptCall(this, instanceID))
            return;
    }
    if (IsAlive() && m_DidAwake && GetMethod(kMonoScriptOnDisableInternal) != nullptr)
    {
        CallMethodInactive(GetMethod(kMonoScriptOnDisableInternal));
        if (!IsAliveAfterScriptCall(this, instanceID))
            return;
    }
    // A pending Start must not run on a disabled behaviour. If it had not run yet, the next
    // AddToManager schedules it again.
    if (IsAlive() && (GetMethod(kMonoScriptCoroutineStart) != nullptr || GetMethod(kMonoScriptCoroutineMain) != nullptr) &&
        GetDelayedCallManagerPtr() != nullptr)
        CancelCallDelayed(this, &CallStartIfNeededDelayed, nullptr, nullptr);
}

// Both the delayed call and the first update call come here, and the flag makes the second arrival
// do nothing.
void MonoBehaviour::CallStartIfNeeded()
{
    if (m_DidStart)
        return;
    // Set before any script code, so a nested update call during Start does not start it again. A
    // Start that throws is therefore reported once and not retried.
    m_DidStart = true;
    const int instanceID = GetInstanceID();
    // A script that has both methods gets Main first and Start after it. Either may return an
    // enumerator and then continues as a coroutine.
    if (ScriptingMethod* main = GetMethod(kMonoScriptCoroutineMain))
    {
        CallMethodWithCoroutine(main, nullptr);
        if (!IsAliveAfterScriptCall(this, instanceID))
            return;
    }
    if (ScriptingMethod* start = GetMethod(kMonoScriptCoroutineStart))
        CallMethodWithCoroutine(start, nullptr);
}

// Has a slow first call and a fast path afterwards. On the first frame Start runs, the cache holds
// no thunk and CallUpdateMethodFirstTime looks the method up, stores its thunk and calls it; on
// the second frame both tests pass and the thunk is called directly. Inlining it into Update,
// FixedUpdate and LateUpdate gives each its own copy with a constant slot.
__attribute__((always_inline)) inline void MonoBehaviour::CallUpdateMethodInline(int index)
{
    // The flags and the cache read here share the head's first line with
    // the instance and the GameObject (see the members' declaration).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(MonoBehaviour, m_Cache) + sizeof(m_Cache) <= 64 && offsetof(MonoBehaviour, m_DidStart) < 64,
                  "an update call's state must stay in the behaviour's first cache line");
#pragma GCC diagnostic pop
    if (GetCachedScriptingObject() == nullptr)
        return;
    // A false from StartBeforeFirstUpdate means that Start destroyed the behaviour, so not even
    // the cache may be read after it. The cache is fetched only after Start because script code
    // can change the binding.
    if (!m_DidStart && !StartBeforeFirstUpdate())
        return;
    // A thunk stored in the cache stands for a method in its table, so the
    // checks below are those of the first call's path, in the same order.
    void* thunk = m_Cache != nullptr ? m_Cache->GetCallbackThunk(index) : nullptr;
    if (thunk == nullptr)
    {
        CallUpdateMethodFirstTime(index);
        return;
    }
    // The call may free this behaviour: nothing of it is read afterwards.
    if (IsAlive() && IsGameObjectActive())
        CallVoidThunkLogged(reinterpret_cast<ScriptingVoidThunk>(thunk), GetCachedScriptingObject(), GetInstanceID());
}

void MonoBehaviour::Update() { CallUpdateMethodInline(kMonoScriptUpdate); }
void MonoBehaviour::FixedUpdate() { CallUpdateMethodInline(kMonoScriptFixedUpdate); }
void MonoBehaviour::LateUpdate() { CallUpdateMethodInline(kMonoScriptLateUpdate); }
void MonoBehaviour::CallUpdateMethod(int index) { CallUpdateMethodInline(index); }

// Runs until a thunk is stored for the slot. A missing method or an inactive GameObject ends here
// without storing anything, so the next pass asks again.
void MonoBehaviour::CallUpdateMethodFirstTime(int index)
{
    ScriptingMethod* method = GetMethod(index);
    if (method == nullptr || !IsAlive() || !IsGameObjectActive())
        return;
    // Only a method that fits the plain void thunk is stored. Any other, such as an Update with a
    // result, takes the runtime's slower call in every pass.
    if (GetScriptingThunkKind(*method) != kScriptingThunkVoid)
    {
        CallUpdateMethodThroughRuntime(method);
        return;
    }
    // Stored before the call: the call may unload the script and its cache.
    ScriptingVoidThunk thunk = GetScriptingThunk<ScriptingVoidThunk>(*method);
    m_Cache->SetCallbackThunk(index, reinterpret_cast<void*>(thunk));
    CallVoidThunkLogged(thunk, GetCachedScriptingObject(), GetInstanceID());
}

bool MonoBehaviour::StartBeforeFirstUpdate()
{
    const int instanceID = GetInstanceID();
    CallStartIfNeeded();
    return IsAliveAfterScriptCall(this, instanceID);
}

// A result is dropped here, so an Update that returns an enumerator does not become a coroutine,
// unlike Start or a message method.
void MonoBehaviour::CallUpdateMethodThroughRuntime(ScriptingMethod* method)
{
    ScriptingInvocationNoArgs call(method);
    call.object = GetCachedScriptingObject();
    call.objectInstanceIDContextForException = GetInstanceID();
    call.InvokeLogged();
}

void MonoBehaviour::Deactivate(DeactivateOperation operation)
{
    // Operation code 1 keeps the coroutines running; every other stops them.
    if (operation != 1)
        StopAllCoroutines();
    Behaviour::Deactivate(operation);
}

void MonoBehaviour::WillDestroyComponent()
{
    // Catches re-entry: an OnDestroy that calls DestroyImmediate on its own object comes back here
    // while the first destruction is still under way. It is reported and the inner call does
    // nothing more.
    if (m_WillDestroy)
    {
        MonoBehaviourDetail::Log("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour",
            MonoBehaviourDetail::kErrorLogMode, this);
        return;
    }
    // Set before the base class and the script are called, since either can lead back into this
    // method.
    m_WillDestroy = true;
    StopAllCoroutines();
    Behaviour::WillDestroyComponent();
    if (GetCachedScriptingObject() == nullptr || !m_DidAwake)
        return;
    // Scriptable objects are not disabled through the managers the way components are, so their
    // OnDisable is called here, ahead of OnDestroy. If that call already destroyed the object,
    // nothing more of it may be read.
    if (GetScriptType() == kScriptTypeScriptableObjectDerived && !CallScriptableObjectDisable())
        return;
    if (IsAlive() && GetMethod(kMonoScriptOnDestroy) != nullptr)
        CallMethodInactive(GetMethod(kMonoScriptOnDestroy));
}

// Runs the script's OnDisable first and the internal one second, and tells the caller whether the
// object still exists. Unlike RemoveFromManager it does not look at m_DidAwake.
bool MonoBehaviour::CallScriptableObjectDisable()
{
    const int instanceID = GetInstanceID();
    if (GetMethod(kMonoScriptOnDisable) != nullptr)
    {
        CallMethodInactive(GetMethod(kMonoScriptOnDisable));
        if (!IsAliveAfterScriptCall(this, instanceID))
            return false;
    }
    if (IsAlive() && GetMethod(kMonoScriptOnDisableInternal) != nullptr)
        CallMethodInactive(GetMethod(kMonoScriptOnDisableInternal));
    return IsAliveAfterScriptCall(this, instanceID);
}

// The result says whether the object still exists after its script has been told. Without an
// instance no script code runs, so the answer is true.
bool MonoBehaviour::WillUnloadScriptableObject()
{
    if (GetCachedScriptingObject() == nullptr || m_Cache == nullptr)
        return true;
    if (GetScriptType() == kScriptTypeScriptableObjectDerived)
        return CallScriptableObjectDisable();
    return IsAlive();
}

// Builds the bit mask from the methods the class really has: a script with OnCollisionExit and
// OnAnimatorMove gives 0x2 | 0x40 = 0x42. The three 2D collision messages share one bit, whereas
// the 3D stay message has a bit apart from enter and exit.
uint32_t MonoBehaviour::GetSupportedMessages()
{
    MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    if (GetCachedScriptingObject() == nullptr || handler == nullptr)
        return 0;
    // The cache's table holds the built-in methods first and the messages after them, so message 3
    // is in slot kMonoScriptMethodCount + 3. An unknown name has a negative index and must not be
    // looked up.
    auto has = [&](const char* name) {
        const int index = handler->MessageNameToIndex(name);
        return index >= 0 && GetMethod(kMonoScriptMethodCount + index) != nullptr;
    };
    uint32_t mask = 0;
    if (has("OnCollisionStay"))
        mask |= 0x1;
    if (has("OnCollisionEnter") || has("OnCollisionExit"))
        mask |= 0x2;
    if (has("OnWillRenderObject"))
        mask |= 0x10;
    if (has("OnAnimatorMove"))
        mask |= 0x40;
    if (has("OnAnimatorIK"))
        mask |= 0x80;
    if (has("OnCollisionEnter2D") || has("OnCollisionExit2D") || has("OnCollisionStay2D"))
        mask |= 0x100;
    return mask;
}

// ---------------------------------------------------------------------------
// Calls and messages

bool MonoBehaviour::CallMethodInactive(ScriptingMethod* method)
{
    // Calls without looking at the enabled or active state, which Awake and OnDisable need, as
    // they may run on a disabled behaviour. Afterwards only the local call record is read, so
    // returning is fine even if the script destroyed its object; the caller must do the alive test
    // itself.
    ScriptingInvocation call(method);
    call.object = GetCachedScriptingObject();
    call.objectInstanceIDContextForException = GetInstanceID();
    call.AdjustArgumentCount();
    call.CheckAndInvoke();
    return call.exception == nullptr;
}

// Goes through the method registry instead of the slots and finds only methods without parameters.
// False can mean no such method as well as an exception.
bool MonoBehaviour::CallMethodInactive(const char* methodName)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (GetClass() == nullptr || manager == nullptr)
        return false;
    ScriptingMethod* method = manager->GetScriptingMethodRegistry().GetMethod(GetClass(), methodName, kScriptingMethodNoParameters);
    return method != nullptr && CallMethodInactive(method);
}

// The sign has to be tested first: -1 would otherwise select the last built-in method's slot and
// claim a message the script does not have.
bool MonoBehaviour::CanHandleMessage(int messageIndex) const
{
    return messageIndex >= 0 && GetMethod(kMonoScriptMethodCount + messageIndex) != nullptr;
}

void MonoBehaviour::HandleMessage(int messageIndex, MessageData& data)
{
    using namespace MonoBehaviourDetail;
    ScriptingMethod* method = GetCachedScriptingObject() != nullptr && messageIndex >= 0
        ? GetMethod(kMonoScriptMethodCount + messageIndex)
        : nullptr;
    if (method == nullptr)
        return;
    const MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    const MessageIdentifier* identifier = handler != nullptr ? handler->GetMessageIdentifier(messageIndex) : nullptr;
    // Disabled behaviours do receive messages; only those whose identifier carries this option are
    // held back.
    if (!GetEnabled() && identifier != nullptr && (identifier->options & MessageIdentifier::kDontSendToDisabled) != 0)
        return;

    ScriptingInvocation call(method);
    call.object = GetCachedScriptingObject();
    call.objectInstanceIDContextForException = GetInstanceID();
    // Known before the switch so that a collision object is not built for a method that declares
    // no parameter for it.
    const bool takesArgument = method->GetParameterCount() == 1;
    switch (data.type)
    {
        case kMessageParameterNone:
            break;
        case kMessageParameterInt:
            call.arguments.PushInt(data.GetInt());
            break;
        case kMessageParameterBool:
            call.arguments.PushBool(data.GetBool());
            break;
        case kMessageParameterFloat:
            call.arguments.PushFloat(data.GetFloat());
            break;
        case kMessageParameterManagedObject:
        {
            MonoObject* argument = data.scriptParameter;
            if (argument != nullptr && takesArgument)
            {
                MonoMethodSignature* signature = mono_method_signature(method->monoMethod);
                void* iterator = nullptr;
                MonoType* parameter = signature != nullptr ? mono_signature_get_params(signature, &iterator) : nullptr;
                MonoClass* expected = parameter != nullptr ? mono_class_from_mono_type(parameter) : nullptr;
                MonoClass* actual = mono_object_get_class(argument);
                // An argument of the wrong class is refused before the call, with an error that
                // names both classes. The last argument makes interfaces count, so a parameter
                // typed as an interface accepts an object that implements it. A null argument
                // skips the check.
                if (expected != nullptr && actual != expected && !mono_class_is_subclass_of(actual, expected, 1))
                {
                    char buffer[1024];
                    std::snprintf(buffer, sizeof(buffer), "%s couldn't be called because the expected parameter %s doesn't match %s.",
                        method->GetName(), mono_class_get_name(expected), mono_class_get_name(actual));
                    Log(buffer, kErrorLogMode, this);
                    return;
                }
            }
            call.arguments.PushObject(argument);
            break;
        }
        case kMessageParameterCollision:
        {
            IPhysics* physics = GetIPhysics();
            call.arguments.PushObject(physics != nullptr && takesArgument
                    ? physics->CreateManagedCollision(data.GetPointer<void>())
                    : nullptr);
            break;
        }
        case kMessageParameterCollision2D:
        {
            IPhysics2D* physics2D = GetIPhysics2D();
            call.arguments.PushObject(physics2D != nullptr && takesArgument
                    ? physics2D->CreateManagedCollision2D(data.GetPointer<void>())
                    : nullptr);
            break;
        }
        case kMessageParameterVector3:
        case kMessageParameterRootMotion:
            // The physics and animation modules make these values; without
            // them the method is called without its argument.
            call.arguments.PushObject(nullptr);
            break;
        default:
            // The remaining message types carry a pointer to an engine object, which the script
            // receives as its managed counterpart.
            call.arguments.PushObject(GetOrCreateManagedObject(data.GetPointer<Object>()));
            break;
    }
    // The switch pushes a value whether or not the method wants one; this brings the list in line
    // with the method, so a handler may leave the parameter out.
    call.AdjustArgumentCount();
    // The method may destroy this behaviour; it is used afterwards only
    // while it still exists.
    const int instanceID = GetInstanceID();
    MonoObject* result = call.CheckAndInvoke();
    // A message method that returns IEnumerator runs as a coroutine.
    if (result != nullptr && InstanceIDToObjectNoLock(instanceID) == this)
        StartCoroutineFromResult(method, result);
}

// Calls a method with at most one argument and converts that argument where it can. An exception
// is left in exceptionOut for the caller to report. A null result is ambiguous: the method
// returned nothing, it was refused, or it threw.
MonoObject* MonoBehaviour::InvokeWithArgument(ScriptingMethod* method, MonoObject* argument, MonoObject** exceptionOut)
{
    using namespace MonoBehaviourDetail;
    *exceptionOut = nullptr;
    MonoObject* instance = GetCachedScriptingObject();
    if (method == nullptr || method->monoMethod == nullptr || instance == nullptr)
        return nullptr;
    const int parameterCount = method->GetParameterCount();
    // Only too few arguments or too many parameters are refused: two parameters with one argument
    // gives "with 1 parameter but the function requires 2". An argument for a method without
    // parameters is allowed and dropped further down.
    if (parameterCount > 1 || (parameterCount == 1 && argument == nullptr) || parameterCount < 0)
    {
        char buffer[1024];
        std::snprintf(buffer, sizeof(buffer), "Failed to call function %s of class %s\n", method->GetName(), GetScriptClassName().c_str());
        std::string message = buffer;
        std::snprintf(buffer, sizeof(buffer),
            argument != nullptr ? "Calling function %s with 1 parameter but the function requires %d."
                                : "Calling function %s with no parameters but the function requires %d.",
            method->GetName(), parameterCount);
        Log(message + buffer, kErrorLogMode, this);
        return nullptr;
    }
    // The runtime's current-thread query is not an attachment test (it
    // expects an attached thread); the invocation table's test is.
    if (!IsCurrentThreadAttachedToScripting())
    {
        Log("Thread is not attached to scripting runtime", kNotAttachedLogMode, this);
        return nullptr;
    }
    if (parameterCount == 0 || argument == nullptr)
        return mono_runtime_invoke(method->monoMethod, instance, nullptr, exceptionOut);

    MonoMethodSignature* signature = mono_method_signature(method->monoMethod);
    void* iterator = nullptr;
    MonoType* parameter = mono_signature_get_params(signature, &iterator);
    const int T = parameter != nullptr ? mono_type_get_type(parameter) : 0;
    MonoClass* parameterClass = parameter != nullptr ? mono_class_from_mono_type(parameter) : nullptr;
    MonoClass* K = mono_object_get_class(argument);
    const int A = mono_type_get_type(mono_class_get_type(K));

    // The runtime wants the address of the raw data for a value type and the object itself for a
    // reference, so each branch below sets this pointer in its own way. hasDirect is kept apart
    // from it, as a pointer may be set although the argument does not fit.
    void* direct = nullptr;
    bool hasDirect = false;
    // Storage for a converted numeric argument.
    union { double d; float f; int32_t i; } converted;
    if (IsPrimitive(T))
    {
        void* value = mono_object_unbox(argument);
        // With equal types the data inside the box is passed as it is, without conversion.
        if (A == T)
        {
            direct = value;
            hasDirect = true;
        }
        else if (IsPrimitive(A))
        {
            // Only double, float and 32-bit int are converted among each other: a boxed 2.9 for an
            // int parameter becomes 2, and an int 7 for a float parameter becomes 7.0. Other
            // pairs, such as int to long, leave hasDirect false and go on to InvokeMember.
            const double asDouble = A == MONO_TYPE_R8 ? *static_cast<double*>(value)
                : A == MONO_TYPE_R4 ? *static_cast<float*>(value)
                : A == MONO_TYPE_I4 ? *static_cast<int32_t*>(value) : 0.0;
            const bool fromNumber = A == MONO_TYPE_R8 || A == MONO_TYPE_R4 || A == MONO_TYPE_I4;
            if (fromNumber && A != T)
            {
                if (T == MONO_TYPE_R8) { converted.d = asDouble; hasDirect = true; }
                else if (T == MONO_TYPE_R4) { converted.f = static_cast<float>(asDouble); hasDirect = true; }
                else if (T == MONO_TYPE_I4) { converted.i = SaturatedInt32(asDouble); hasDirect = true; }
                direct = &converted;
            }
        }
    }
    else if (T == MONO_TYPE_STRING)
    {
        hasDirect = A == MONO_TYPE_STRING;
        direct = argument;
    }
    else if (T == MONO_TYPE_OBJECT)
    {
        hasDirect = true;
        direct = argument;
    }
    else if (T == MONO_TYPE_VALUETYPE)
    {
        // A struct or enum has to be of exactly the declared type, since its bytes are handed over
        // unconverted.
        hasDirect = K == parameterClass;
        direct = hasDirect ? mono_object_unbox(argument) : nullptr;
    }
    else if (T == MONO_TYPE_CLASS)
    {
        // Base classes match but interfaces do not, because the last argument is 0; a parameter
        // typed as an interface is served by InvokeMember below.
        hasDirect = parameterClass != nullptr && (K == parameterClass || mono_class_is_subclass_of(K, parameterClass, 0));
        direct = argument;
    }

    if (hasDirect)
    {
        void* arguments[1] = { direct };
        return mono_runtime_invoke(method->monoMethod, instance, arguments, exceptionOut);
    }
    // Whatever did not fit directly goes to a managed helper, which receives the instance, the
    // method's name and the argument. If the helper cannot be found the result is null, with no
    // exception set.
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* helper = manager != nullptr ? manager->GetEngineClass("SetupCoroutine", true) : nullptr;
    MonoMethod* invokeMember = helper != nullptr ? mono_class_get_method_from_name(helper, "InvokeMember", 3) : nullptr;
    if (invokeMember == nullptr)
        return nullptr;
    // The helper is invoked without an instance because it is static; the script object is its
    // first argument.
    void* arguments[3] = { instance, mono_string_new_wrapper(method->GetName()), argument };
    return mono_runtime_invoke(invokeMember, nullptr, arguments, exceptionOut);
}

MonoObject* MonoBehaviour::CallMethodWithCoroutine(ScriptingMethod* method, MonoObject* argument)
{
    // The method may destroy this behaviour; nothing of it is touched
    // afterwards unless it still exists.
    const int instanceID = GetInstanceID();
    MonoObject* exception = nullptr;
    MonoObject* result = InvokeWithArgument(method, argument, &exception);
    if (exception != nullptr)
    {
        // Uses the saved id, as the method may have destroyed the behaviour before it threw.
        ReportManagedException(exception, instanceID, nullptr);
        return nullptr;
    }
    // A method without a result has nothing to continue. A result from a behaviour that no longer
    // exists is dropped as well, because a coroutine needs its owner.
    if (result == nullptr || InstanceIDToObjectNoLock(instanceID) != this)
        return nullptr;
    return WrapCoroutine(StartCoroutineFromResult(method, result));
}
