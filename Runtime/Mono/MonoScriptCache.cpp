// Building, sharing and releasing per-class script caches: classification of
// the class, the name map of its instance methods and the checked method
// table of callbacks and messages.
#include "Runtime/Mono/MonoScriptCache.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"

#include <algorithm>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/reflection.h>

#include <cstring>

namespace MonoScriptCacheDetail
{
    // The hash made with this seed is the registry's lookup key, so every key text must be hashed
    // with the same value or an existing cache would not be found again.
    constexpr uint32_t kKeySeed = 0xd00dd00d;
    constexpr int kScriptErrorLogMode = 2052;
    // Class keys built in Build contain two colons, so this text without any can't equal the key
    // of a real class. All null classes therefore share one cache.
    constexpr const char* kClassNotFoundKey = "ClassNotFound";

    // Find-build-register and release run under this lock (recursive, so
    // logging from inside a build cannot deadlock).
    Mutex& RegistryMutex()
    {
        // Allocated on first use and never deleted, so a cache released during static destruction
        // at exit still finds a live mutex.
        static Mutex* mutex = new Mutex();
        return *mutex;
    }

    // Null until SetRPCNameHook installs one. While it is null, Fill skips the attribute scan
    // altogether.
    RPCNameHook g_RPCNameHook = nullptr;

    // One row of the callback table: the name looked up in the class's name map and the signature
    // rule the found method must pass. The row's position is its slot in m_Methods.
    struct MethodEntry
    {
        const char* name;
        // 0: no parameters; 1..4: the special checks below.
        int check;
    };
    enum { kNoParameters = 0, kRenderImageCheck, kSerializeNetViewCheck, kNetworkInstantiateCheck, kAudioFilterCheck };

    // Rows must stay in the order of MonoScriptMethodIndex, because Fill stores the method of row
    // i in slot i. Start and Main appear twice on purpose: slots 4 and 5 take them only when they
    // are not coroutines, slots 10 and 11 take them either way.
    constexpr MethodEntry kMethodTable[kMonoScriptMethodCount] = {
        { "Update", kNoParameters }, { "LateUpdate", kNoParameters }, { "FixedUpdate", kNoParameters },
        { "Awake", kNoParameters }, { "Start", kNoParameters }, { "Main", kNoParameters },
        { "OnRenderObject", kNoParameters }, { "OnEnable", kNoParameters }, { "OnDisable", kNoParameters },
        { "OnDisableINTERNAL", kNoParameters }, { "Start", kNoParameters }, { "Main", kNoParameters },
        { "OnRenderImage", kRenderImageCheck }, { "OnDrawGizmos", kNoParameters }, { "OnGUI", kNoParameters },
        { "OnValidate", kNoParameters }, { "OnSerializeNetworkView", kSerializeNetViewCheck },
        { "OnNetworkInstantiate", kNetworkInstantiateCheck }, { "OnDestroy", kNoParameters },
        { "OnAudioFilterRead", kAudioFilterCheck }, { "OnDidApplyAnimationProperties", kNoParameters },
    };

    // The context and the scripting manager are passed on as instance IDs, with 0 for either when
    // it is null, so errors can be logged for a class without a script asset or before the manager
    // exists.
    void LogScriptError(const std::string& message, Object* context)
    {
        ScriptingManager* manager = GetScriptingManagerPointer();
        ReportLogMessage(message.c_str(), 0, "", 0, kScriptErrorLogMode,
            context != nullptr ? context->GetInstanceID() : 0, manager != nullptr ? manager->GetInstanceID() : 0);
    }

    // Null without a manager. The parameter checks treat a null class as matching nothing, except
    // that a parameter declared as object is still accepted.
    MonoClass* EngineClass(const char* name)
    {
        MonoManager* manager = GetMonoManagerPtr();
        return manager != nullptr ? manager->GetEngineClass(name, true) : nullptr;
    }

    // This is the non-generic interface. The generic IEnumerator is a different class, so a method
    // returning that one is not taken for a coroutine.
    MonoClass* IEnumeratorClass()
    {
        MonoImage* corlib = mono_get_corlib();
        return corlib != nullptr ? mono_class_from_name(corlib, "System.Collections", "IEnumerator") : nullptr;
    }

    // The declared parameter classes and type codes of a method.
    struct Signature
    {
        // Stays -1 when the signature can't be read, which keeps that case apart from a method
        // without parameters. Every check in Fill rejects -1: it equals no expected count, it is
        // not 0, and messages test for negative counts.
        int parameterCount = -1;
        std::vector<MonoType*> parameters;
        MonoType* returnType = nullptr;
    };

    Signature ReadSignature(const ScriptingMethod& method)
    {
        Signature result;
        MonoMethodSignature* signature = method.monoMethod != nullptr ? mono_method_signature(method.monoMethod) : nullptr;
        if (signature == nullptr)
            return result;
        result.parameterCount = static_cast<int>(mono_signature_get_param_count(signature));
        // Mono keeps its position in the iterator. It has to start as null, and the call returns
        // null after the last parameter, which ends the loop.
        void* iterator = nullptr;
        while (MonoType* type = mono_signature_get_params(signature, &iterator))
            result.parameters.push_back(type);
        result.returnType = mono_signature_get_return_type(signature);
        return result;
    }

    // The comparison is for exactly IEnumerator. A method declared to return a class that
    // implements it counts as an ordinary method.
    bool ReturnsEnumerator(const Signature& signature)
    {
        MonoClass* enumerator = IEnumeratorClass();
        return signature.returnType != nullptr && enumerator != nullptr &&
            mono_class_from_mono_type(signature.returnType) == enumerator;
    }

    // A declared parameter of class declared accepts a value of class expected.
    bool ParameterAccepts(MonoClass* declared, MonoClass* expected)
    {
        if (declared == nullptr)
            return false;
        // Tested before the null check on expected, so a parameter declared as object is accepted
        // even when the expected engine class could not be found.
        if (declared == mono_get_object_class())
            return true;
        if (expected == nullptr)
            return false;
        // The declared parameter may be the expected class, a base of it or, because of the final
        // 1, an interface it implements. A class derived from the expected one is refused, since
        // the value passed need not be of it.
        return declared == expected || mono_class_is_subclass_of(expected, declared, 1);
    }

    // Tests the count first and then each parameter, and logs at most one error per method because
    // it returns at the first mismatch. The type error lists all expected names, so a wrong
    // OnRenderImage reads "RenderTexture and RenderTexture" whichever parameter failed.
    bool CheckSignature(const std::string& className, const char* methodName, const Signature& signature,
        const std::vector<MonoClass*>& expected, const std::vector<const char*>& expectedNames, Object* context)
    {
        if (signature.parameterCount != static_cast<int>(expected.size()))
        {
            // A very long class name is cut off at the buffer's end by snprintf rather than
            // written past it.
            char buffer[512];
            std::snprintf(buffer, sizeof(buffer), "Script error (%s): %s.\n%sThe function must have exactly %i parameters.\n%s",
                className.c_str(), methodName, "", static_cast<int>(expected.size()), "The function will be ignored.");
            LogScriptError(buffer, context);
            return false;
        }
        for (size_t i = 0; i < expected.size(); ++i)
        {
            // The index test covers a signature whose parameter list came out shorter than its
            // reported count; such a method fails as a type mismatch.
            if (i < signature.parameters.size() && ParameterAccepts(mono_class_from_mono_type(signature.parameters[i]), expected[i]))
                continue;
            std::string message = "Script error(" + className + "): " + methodName + ".\n" +
                "The function parameters have to be of type: ";
            for (size_t k = 0; k < expectedNames.size(); ++k)
                message += (k == 0 ? "" : " and ") + std::string(expectedNames[k]);
            message += ".\nThe function will be ignored.";
            LogScriptError(message, context);
            return false;
        }
        return true;
    }

    // A null root gives false, so a common class that was not found never makes a script valid.
    // The final 0 leaves interfaces out of the test.
    bool DerivesFrom(MonoClass* klass, MonoClass* root)
    {
        return klass != nullptr && root != nullptr && (klass == root || mono_class_is_subclass_of(klass, root, 0));
    }

    // Whether a one-parameter message method of class K and type code T fits
    // the message's data.
    bool MessageParameterAccepts(const MessageIdentifier& message, MonoClass* K, int T)
    {
        // D is either an engine class ID, when it lies inside the class matrix, or one of the
        // kMessageParameter markers. The tests below are alternatives: the first that holds
        // accepts, and a method that passes none is refused.
        const int D = message.parameterClassID;
        // Compared by class identity, so a base or derived class of the named script class does
        // not match here.
        if (message.scriptParameterClass != nullptr && K != nullptr && EngineClass(message.scriptParameterClass) == K)
            return true;
        if (K != nullptr && K == mono_get_object_class())
            return true;
        if (D == kMessageParameterCollision2D && K != nullptr && K == EngineClass("Collision2D"))
            return true;
        if (D == kMessageParameterCollision && K != nullptr && K == EngineClass("Collision"))
            return true;
        if (D >= 0 && D < kClassIDMatrixSize)
        {
            // A null K becomes -1, and a negative ID never passes, so such a parameter falls
            // through to the remaining tests.
            const int classID = K != nullptr ? ScriptingClassToClassID(K) : -1;
            if (classID >= 0 && IsDerivedFromClassID(classID, D))
                return true;
        }
        // Messages with this marker accept a single parameter of any type; neither K nor T is
        // looked at.
        if (D == kMessageParameterManagedObject)
            return true;
        // Primitive data is matched by type code and without widening: a float message needs a
        // Single parameter, and one declared as Double is refused.
        if (D == kMessageParameterBool && T == MONO_TYPE_BOOLEAN)
            return true;
        if (D == kMessageParameterFloat && T == MONO_TYPE_R4)
            return true;
        if (D == kMessageParameterInt && T == MONO_TYPE_I4)
            return true;
        return false;
    }

    // Used for the error text alone. It goes through the markers, then the engine class name, then
    // the script class name, and returns an empty string when none applies.
    std::string MessageParameterTypeName(const MessageIdentifier& message)
    {
        const int D = message.parameterClassID;
        if (D == kMessageParameterCollision2D)
            return "Collision2D";
        if (D == kMessageParameterCollision)
            return "Collision";
        if (D >= 0 && D < kClassIDMatrixSize && !ClassIDToString(D).empty())
            return ClassIDToString(D);
        return message.scriptParameterClass != nullptr ? message.scriptParameterClass : "";
    }
}

std::string GetScriptErrorMessage(int scriptType, const std::string& className)
{
    // The fallback name keeps the quoted part of the messages from being empty.
    const char* name = className.empty() ? "Unknown" : className.c_str();
    char buffer[1024];
    switch (scriptType)
    {
        case kScriptTypeClassNotFound:
            return "The referenced script on this Behaviour is missing!";
        case kScriptTypeGeneric:
            std::snprintf(buffer, sizeof(buffer), "The class named '%s' is generic. Generic MonoBehaviours are not supported!", name);
            return buffer;
        case kScriptTypeAbstract:
            std::snprintf(buffer, sizeof(buffer), "The class named '%s' is abstract. The script class can't be abstract!", name);
            return buffer;
        case kScriptTypeNotDerived:
            std::snprintf(buffer, sizeof(buffer), "The class named '%s' is not derived from MonoBehaviour or ScriptableObject!", name);
            return buffer;
        // Valid types and the not-initialized state end up here, so an empty result means there is
        // no error text, not that the class is usable.
        default:
            return std::string();
    }
}

// Affects only caches filled after the call. Caches already built are not scanned again, so their
// RPC methods are not reported to a hook installed later.
void SetRPCNameHook(RPCNameHook hook)
{
    MonoScriptCacheDetail::g_RPCNameHook = hook;
}

MonoScriptCache::MonoScriptCache(MonoClass* klass, int keyHash, std::string keyText)
    : ScriptCacheBase(keyHash), m_Class(klass), m_KeyText(std::move(keyText))
{
}

// Frees the serialization block if there is one and a deleter is known. The method records in the
// tables are only pointed to and are left alone.
MonoScriptCache::~MonoScriptCache()
{
    void* data = m_SerializationData.load();
    if (data != nullptr && m_SerializationDataDeleter.load() != nullptr)
        m_SerializationDataDeleter.load()(data);
}

void MonoScriptCache::SetSerializationData(void* data, void (*deleter)(void*))
{
    // The new pointer goes in before the old block is freed, so GetSerializationData can't return
    // the freed one afterwards. The old block is freed with the old deleter, which is why the new
    // deleter is stored last. Nobody may still be using the previous block when this is called.
    void* previous = m_SerializationData.exchange(data);
    if (previous != nullptr && m_SerializationDataDeleter.load() != nullptr)
        m_SerializationDataDeleter.load()(previous);
    m_SerializationDataDeleter.store(deleter);
}

bool MonoScriptCache::PublishSerializationData(void* data, void (*deleter)(void*))
{
    // The deleter is one function per kind of data, so storing it first is
    // harmless when the swap then fails.
    m_SerializationDataDeleter.store(deleter);
    // The swap succeeds only while the stored pointer is null. On failure it writes the winner's
    // pointer into this local, which is dropped, and the stored block stays untouched.
    void* expected = nullptr;
    return m_SerializationData.compare_exchange_strong(expected, data, std::memory_order_seq_cst);
}

ScriptingMethod* MonoScriptCache::FindMethodByName(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    // Binary search depends on Fill having sorted the map with the same strcmp order. Before that,
    // or for an invalid class, the map is empty and the result is null.
    auto it = std::lower_bound(m_NameMap.begin(), m_NameMap.end(), name,
                               [](const std::pair<const char*, ScriptingMethod*>& e, const char* n) { return std::strcmp(e.first, n) < 0; });
    return it != m_NameMap.end() && std::strcmp(it->first, name) == 0 ? it->second : nullptr;
}

// Computes a key for the class, shares a listed cache with the same key text, and otherwise fills
// a new one. Without a scripting manager nothing is looked up or listed, so each call returns a
// separate cache.
MonoScriptCache* MonoScriptCache::Build(MonoClass* klass, Object* scriptForMessages)
{
    using namespace MonoScriptCacheDetail;
    // Held until the return, so two threads asking for the same class can't both miss the lookup
    // and build it twice.
    Mutex::AutoLock lock(RegistryMutex());

    std::string key = kClassNotFoundKey;
    if (klass != nullptr)
    {
        MonoImage* image = mono_class_get_image(klass);
        const char* imageName = image != nullptr ? mono_image_get_name(image) : "";
        // The image name comes first so that classes of the same name in two assemblies get
        // different keys. A class Player without a namespace in an image named Game gives
        // "Game::Player".
        key = std::string(imageName != nullptr ? imageName : "") + ":" + mono_class_get_namespace(klass) + ":" +
            mono_class_get_name(klass);
    }
    const int hash = static_cast<int>(MurmurHash2A(key.data(), key.size(), kKeySeed));

    ScriptingManager* manager = GetScriptingManagerPointer();
    ScriptCacheBase* listed = manager != nullptr ? manager->FindScriptCache(hash) : nullptr;
    if (MonoScriptCache* shared = dynamic_cast<MonoScriptCache*>(listed))
    {
        // An equal hash is not enough, since two key texts can share one; only equal text proves
        // it is the same class.
        if (shared->m_KeyText == key)
        {
            // Taken while the lock is held, so a Release on another thread can't destroy the cache
            // between the lookup and this reference.
            shared->AddRef();
            return shared;
        }
    }

    MonoScriptCache* cache = new MonoScriptCache(klass, hash, key);
    // Filled before it is listed, so whatever is found in the registry already has its type and
    // tables.
    cache->Fill(scriptForMessages);
    // Listed only when its hash is free; a colliding class keeps an unlisted
    // cache of its own rather than another class's methods.
    if (manager != nullptr && listed == nullptr)
        manager->RegisterScriptCache(cache);
    return cache;
}

void MonoScriptCache::Retain()
{
    // The lock keeps this from falling between the steps of Release, which reads the count, drops
    // a reference and may then unlist the cache.
    Mutex::AutoLock lock(MonoScriptCacheDetail::RegistryMutex());
    AddRef();
}

void MonoScriptCache::Release()
{
    Mutex::AutoLock lock(MonoScriptCacheDetail::RegistryMutex());
    // The count, hash and listing are read before the reference is dropped, because the object may
    // no longer exist afterwards.
    const bool last = GetRefCount() <= 1;
    const int hash = GetKeyHash();
    ScriptingManager* manager = GetScriptingManagerPointer();
    // The entry must be this very cache. An unlisted cache with a colliding hash would otherwise
    // make the registry let go of another class's cache.
    const bool listed = !last && manager != nullptr && manager->FindScriptCache(hash) == this;
    // May destroy this object, so the lines after it use only locals. With one user and the
    // registry holding it, the count goes from 2 to 1 here, and the registry then gives up the
    // remaining reference.
    ScriptCacheBase::Release();
    if (listed)
        manager->ReleaseScriptCache(hash);
}

void MonoScriptCache::Fill(Object* context)
{
    using namespace MonoScriptCacheDetail;
    // The first matching test decides the type, so the order counts. Abstract and generic come
    // before the base class tests, since an abstract class derived from MonoBehaviour would
    // otherwise pass as valid. A C# static class is abstract in its metadata and is reported that
    // way too.
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    MonoClass* klass = m_Class;
    if (klass == nullptr)
        m_ScriptType = kScriptTypeClassNotFound;
    else if ((mono_class_get_flags(klass) & MONO_TYPE_ATTR_ABSTRACT) != 0)
        m_ScriptType = kScriptTypeAbstract;
    else if (IsGenericScriptingClass(klass))
        m_ScriptType = kScriptTypeGeneric;
    else if (DerivesFrom(klass, common.GetClass(kCommonMonoBehaviour)))
        m_ScriptType = kScriptTypeMonoBehaviourDerived;
    else if (DerivesFrom(klass, common.GetClass(kCommonScriptableObject)))
        m_ScriptType = kScriptTypeScriptableObjectDerived;
    else
        m_ScriptType = kScriptTypeNotDerived;
    // An invalid class leaves with empty tables, so GetMethod and FindMethodByName return null for
    // it and callers need no separate test of the type.
    if (!IsValidScriptType(m_ScriptType))
        return;

    MonoManager* monoManager = GetMonoManagerPtr();
    if (monoManager != nullptr)
    {
        std::vector<ScriptingMethod*> methods;
        monoManager->GetScriptingMethodRegistry().AllMethodsInClass(klass, methods, kScriptingMethodInstanceOnly);
        // Own methods come first, so the most derived one of a name wins:
        // the stable sort keeps them ahead of their bases' of that name.
        m_NameMap.clear();
        // Room for every method, including those of the same name that are removed below.
        m_NameMap.reserve(methods.size());
        for (ScriptingMethod* method : methods)
            if (method != nullptr && method->GetName() != nullptr)
                m_NameMap.emplace_back(method->GetName(), method);
        const auto byName = [](const std::pair<const char*, ScriptingMethod*>& a, const std::pair<const char*, ScriptingMethod*>& b) {
            return std::strcmp(a.first, b.first) < 0;
        };
        std::stable_sort(m_NameMap.begin(), m_NameMap.end(), byName);
        // Keeps the first entry of each run of equal names. With Update in both Player and its
        // base, the sorted run is Player's, then the base's, and Player's stays. Overloads share a
        // name as well, so only the first one listed is kept and has its signature checked.
        m_NameMap.erase(std::unique(m_NameMap.begin(), m_NameMap.end(),
                                    [](const std::pair<const char*, ScriptingMethod*>& a, const std::pair<const char*, ScriptingMethod*>& b) {
                                        return std::strcmp(a.first, b.first) == 0;
                                    }),
                        m_NameMap.end());
        // Gives back the space reserved for the removed duplicates, as the map is not added to
        // after this.
        m_NameMap.shrink_to_fit();
    }

    MessageHandler* handler = GameObject::GetMessageHandlerPtr();
    const int messageCount = handler != nullptr ? handler->GetMessageCount() : 0;
    // Message m has slot 21 + m, so message 3 is at 24. The size is fixed here: a message
    // registered later has an index past the end, for which GetMethod returns null. Slots start
    // null and stay so unless a method passes its check.
    m_Methods.assign(static_cast<size_t>(kMonoScriptMethodCount + messageCount), nullptr);

    const std::string className = mono_class_get_name(klass);
    for (int index = 0; index < kMonoScriptMethodCount; ++index)
    {
        const MethodEntry& entry = kMethodTable[index];
        // Needs the finished name map, which is why the map is built before either loop. Missing
        // callbacks are normal and are not logged.
        ScriptingMethod* method = FindMethodByName(entry.name);
        if (method == nullptr)
            continue;
        const Signature signature = ReadSignature(*method);
        bool accepted = false;
        switch (entry.check)
        {
            case kRenderImageCheck:
            {
                MonoClass* renderTexture = EngineClass("RenderTexture");
                accepted = CheckSignature(className, entry.name, signature, { renderTexture, renderTexture },
                    { "RenderTexture", "RenderTexture" }, context);
                break;
            }
            case kSerializeNetViewCheck:
                // This callback may take the stream alone or the stream and the message info. Any
                // other count is checked against the longer form, so a method with three
                // parameters is told it needs exactly 2.
                if (signature.parameterCount == 1)
                    accepted = CheckSignature(className, entry.name, signature, { EngineClass("BitStream") }, { "BitStream" }, context);
                else
                    accepted = CheckSignature(className, entry.name, signature,
                        { EngineClass("BitStream"), EngineClass("NetworkMessageInfo") }, { "BitStream", "NetworkMessageInfo" }, context);
                break;
            case kNetworkInstantiateCheck:
                accepted = CheckSignature(className, entry.name, signature, { EngineClass("NetworkMessageInfo") },
                    { "NetworkMessageInfo" }, context);
                break;
            case kAudioFilterCheck:
                // The samples come as a one-dimensional float array, the 1 being its rank,
                // followed by an int.
                accepted = CheckSignature(className, entry.name, signature,
                    { mono_array_class_get(mono_get_single_class(), 1), mono_get_int32_class() }, { "Single[]", "Int32" }, context);
                break;
            default:
                // An unreadable signature has count -1 and is refused here as well.
                if (signature.parameterCount != 0)
                {
                    LogScriptError("Script error (" + className + "): " + entry.name + "() can not take parameters.", context);
                    break;
                }
                // An IEnumerator Start is passed over silently in slot 4 and accepted in slot 10,
                // while a void Start fills both slots. An IEnumerator Update fits no slot and is
                // logged as an error.
                if (ReturnsEnumerator(signature))
                {
                    if (index == kMonoScriptCoroutineStart || index == kMonoScriptCoroutineMain)
                        accepted = true;
                    else if (index != kMonoScriptStart && index != kMonoScriptMain)
                        LogScriptError("Script error (" + className + "): " + entry.name + "() can not be a coroutine.", context);
                    break;
                }
                accepted = true;
                break;
        }
        if (accepted)
            m_Methods[index] = method;
    }

    for (int m = 0; m < messageCount; ++m)
    {
        const MessageIdentifier* message = handler->GetMessageIdentifier(m);
        // Messages that don't go to scripts keep a null slot, even if the class has a method of
        // that name.
        if (message == nullptr || !message->SendsToScripts())
            continue;
        ScriptingMethod* method = FindMethodByName(message->messageName);
        if (method == nullptr)
            continue;
        const std::string prefix = std::string("Script error: ") + message->messageName + "\n";
        const char* suffix = "The message will be ignored.";
        const Signature signature = ReadSignature(*method);
        if (signature.parameterCount >= 2 || signature.parameterCount < 0)
        {
            LogScriptError(prefix + "The message must have 0 or 1 parameters.\n" + suffix, context);
            continue;
        }
        // A method without a parameter is accepted whatever data the message carries; only a
        // declared parameter has to fit.
        if (signature.parameterCount == 1)
        {
            if (message->parameterClassID == kMessageParameterNone)
            {
                LogScriptError(prefix + "The message may not have any parameters.\n" + suffix, context);
                continue;
            }
            MonoType* type = signature.parameters.empty() ? nullptr : signature.parameters[0];
            MonoClass* parameterClass = type != nullptr ? mono_class_from_mono_type(type) : nullptr;
            // Without a type the code is 0, which matches none of the primitive tests.
            const int typeCode = type != nullptr ? mono_type_get_type(type) : 0;
            if (!MessageParameterAccepts(*message, parameterClass, typeCode))
            {
                LogScriptError(prefix + "This message parameter has to be of type: " + MessageParameterTypeName(*message) +
                    "\n" + suffix, context);
                continue;
            }
        }
        m_Methods[kMonoScriptMethodCount + m] = method;
    }

    // The attribute class is looked up only when a hook exists. If it is not found, no method can
    // carry it and the scan is skipped.
    MonoClass* rpcAttribute = g_RPCNameHook != nullptr ? EngineClass("RPC") : nullptr;
    if (rpcAttribute != nullptr)
    {
        // Runs over the name map, so an overridden method is examined only in its most derived
        // form and each name is reported at most once per build.
        for (const auto& entry : m_NameMap)
        {
            if (entry.second == nullptr || entry.second->monoMethod == nullptr)
                continue;
            MonoCustomAttrInfo* attributes = mono_custom_attrs_from_method(entry.second->monoMethod);
            if (attributes == nullptr)
                continue;
            const bool marked = mono_custom_attrs_has_attr(attributes, rpcAttribute) != 0;
            // The attribute list belongs to the caller and is freed once the answer has been read,
            // on both outcomes.
            mono_custom_attrs_free(attributes);
            // Called with the registry lock held, so the hook must not wait for another thread
            // that is building or releasing a cache. The name is the method record's own string,
            // not a copy.
            if (marked)
                g_RPCNameHook(entry.first);
        }
    }
}
