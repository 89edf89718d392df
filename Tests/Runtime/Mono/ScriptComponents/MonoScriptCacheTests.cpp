// Script caches inside the real managed runtime: the callback and message
// tables with their signature checks, classification of invalid classes,
// sharing by key text, and the script asset that holds a cache.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>

#include <string>

namespace MonoScriptCacheTestsDetail
{
    // Finds nothing for a wrong name rather than stopping the test, and a null class still builds
    // a cache, the missing-class one, so a mistyped name shows up as a wrong script type.
    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }

    // The runtime with its assemblies and the numbered built-in messages.
    void Load()
    {
        // The assemblies load before the message numbering. The numbering runs only while no
        // handler exists, so each test can call Load and message indices stay the same across
        // tests.
        MonoTestRuntime::Get().LoadManager();
        if (GameObject::GetMessageHandlerPtr() == nullptr)
            GameObject::InitializeMessageIdentifiers();
    }

    // A cache the test owns one reference of; released at scope end.
    struct CacheRef
    {
        // Build hands its caller one reference even when the class already has a live cache, so
        // two CacheRefs of one class point at the same object and each gives back its own
        // reference.
        explicit CacheRef(MonoClass* klass) : cache(MonoScriptCache::Build(klass, nullptr)) {}
        ~CacheRef() { if (cache != nullptr) cache->Release(); }
        MonoScriptCache* operator->() const { return cache; }
        MonoScriptCache* cache;
    };

    int MessageSlot(const char* name)
    {
        // The table holds the fixed callbacks first and the messages behind them, so the message
        // with index 3 sits in slot kMonoScriptMethodCount + 3. The handler must be initialised
        // first, which Load sees to.
        return kMonoScriptMethodCount + GameObject::GetMessageHandler().MessageNameToIndex(name);
    }

    MonoClass* DeclaringClass(ScriptingMethod* method)
    {
        // Mono reports the class that declares the method, not the one it was looked up through,
        // which tells an inherited method from one the derived class has itself.
        return method != nullptr ? mono_method_get_class(method->monoMethod) : nullptr;
    }
}

TEST(MonoScriptCache, CallbackTableKeepsGoodSignaturesAndLogsEachMisuse)
{
    using namespace MonoScriptCacheTestsDetail;
    Load();
    // The capture is opened before any cache is built and gathers text across the whole test, so
    // checks for an empty log have to come before the first misused class.
    LogCapture log;

    CacheRef plain(TestClass("PlainStart"));
    ASSERT_EQ(plain->GetScriptType(), kScriptTypeMonoBehaviourDerived);
    // The table has a slot for every callback and message, implemented or not. A null slot means
    // there is nothing to call, as with Awake below.
    EXPECT_EQ(plain->GetMethodCount(), kMonoScriptMethodCount + GameObject::GetMessageHandler().GetMessageCount());
    EXPECT_NE(plain->GetMethod(kMonoScriptStart), nullptr);
    // An ordinary Start fills both start slots with the same method, while a coroutine Start fills
    // only the coroutine slot. A null kMonoScriptStart beside a filled kMonoScriptCoroutineStart
    // therefore marks a coroutine.
    EXPECT_EQ(plain->GetMethod(kMonoScriptCoroutineStart), plain->GetMethod(kMonoScriptStart));
    EXPECT_NE(plain->GetMethod(kMonoScriptUpdate), nullptr);
    EXPECT_NE(plain->GetMethod(kMonoScriptOnDestroy), nullptr);
    EXPECT_EQ(plain->GetMethod(kMonoScriptAwake), nullptr);

    CacheRef coroutine(TestClass("CoroutineStart"));
    EXPECT_EQ(coroutine->GetMethod(kMonoScriptStart), nullptr);
    EXPECT_NE(coroutine->GetMethod(kMonoScriptCoroutineStart), nullptr);
    EXPECT_EQ(log.Text(), "") << "a coroutine Start is no misuse";

    CacheRef bad(TestClass("BadCallbacks"));
    // A misused callback looks just like an absent one in the table; only the log tells them
    // apart.
    EXPECT_EQ(bad->GetMethod(kMonoScriptUpdate), nullptr);
    EXPECT_EQ(bad->GetMethod(kMonoScriptLateUpdate), nullptr);
    EXPECT_NE(bad->GetMethod(kMonoScriptFixedUpdate), nullptr) << "one misuse leaves the rest of the table";
    EXPECT_TRUE(log.Contains("Script error (BadCallbacks): Update() can not take parameters."));
    EXPECT_TRUE(log.Contains("Script error (BadCallbacks): LateUpdate() can not be a coroutine."));
}

TEST(MonoScriptCache, ParameterisedCallbacksCheckCountAndTypes)
{
    using namespace MonoScriptCacheTestsDetail;
    Load();
    LogCapture log;

    CacheRef good(TestClass("AudioFilters"));
    EXPECT_NE(good->GetMethod(kMonoScriptAudioFilterRead), nullptr);
    // Checked before the two bad classes are built, since their errors stay in the same log.
    EXPECT_EQ(log.Text(), "");

    CacheRef count(TestClass("BadAudioFilter"));
    EXPECT_EQ(count->GetMethod(kMonoScriptAudioFilterRead), nullptr);
    EXPECT_TRUE(log.Contains("Script error (BadAudioFilter): OnAudioFilterRead.\n"
                             "The function must have exactly 2 parameters.\nThe function will be ignored."))
        << log.Text();

    CacheRef types(TestClass("WrongAudioFilterTypes"));
    EXPECT_EQ(types->GetMethod(kMonoScriptAudioFilterRead), nullptr);
    // This text has no space before the bracket, unlike the parameter count error above. The
    // comparison is literal, so both spellings have to stay as they are logged.
    EXPECT_TRUE(log.Contains("Script error(WrongAudioFilterTypes): OnAudioFilterRead.\n"
                             "The function parameters have to be of type: Single[] and Int32.\n"
                             "The function will be ignored."))
        << log.Text();
}

TEST(MonoScriptCache, MessageParametersMustFitTheMessageData)
{
    using namespace MonoScriptCacheTestsDetail;
    Load();
    LogCapture log;

    CacheRef good(TestClass("GoodMessages"));
    for (const char* name : { "OnApplicationPause", "OnLevelWasLoaded", "OnTriggerEnter" })
        EXPECT_NE(good->GetMethod(MessageSlot(name)), nullptr) << name;
    EXPECT_EQ(log.Text(), "");

    CacheRef swapped(TestClass("SwappedMessages"));
    struct Case
    {
        const char* message;
        const char* logged;
    };
    // Each text is matched as a part of the log. The first two rows pin an empty type name
    // followed by the ignore line; the OnTriggerEnter row ends after "of type: ", so whatever
    // follows there is not checked.
    const Case cases[] = {
        { "OnApplicationPause", "Script error: OnApplicationPause\nThis message parameter has to be of type: \nThe message will be ignored." },
        { "OnLevelWasLoaded", "Script error: OnLevelWasLoaded\nThis message parameter has to be of type: \nThe message will be ignored." },
        { "OnTriggerEnter", "Script error: OnTriggerEnter\nThis message parameter has to be of type: " },
        { "OnApplicationQuit", "Script error: OnApplicationQuit\nThe message may not have any parameters.\nThe message will be ignored." },
        { "OnBecameVisible", "Script error: OnBecameVisible\nThe message must have 0 or 1 parameters.\nThe message will be ignored." },
    };
    for (const Case& c : cases)
    {
        // A rejected message leaves its slot null, so it is never called with data its parameters
        // do not fit.
        EXPECT_EQ(swapped->GetMethod(MessageSlot(c.message)), nullptr) << c.message;
        EXPECT_TRUE(log.Contains(c.logged)) << c.message << "\n" << log.Text();
    }
}

TEST(MonoScriptCache, MostDerivedMethodOfANameWins)
{
    using namespace MonoScriptCacheTestsDetail;
    Load();
    CacheRef derived(TestClass("HidingDerived"));
    // A non-null check would pass for the base method too, so the declaring class is compared.
    // Update comes from the derived class, while Awake, which it does not declare, is found in the
    // base.
    EXPECT_EQ(DeclaringClass(derived->GetMethod(kMonoScriptUpdate)), TestClass("HidingDerived"));
    EXPECT_EQ(DeclaringClass(derived->GetMethod(kMonoScriptAwake)), TestClass("UpdatingBase"));
}

TEST(MonoScriptCache, InvalidClassesGetErrorTypesAndNoTable)
{
    using namespace MonoScriptCacheTestsDetail;
    Load();
    struct Case
    {
        const char* className;
        int type;
        std::string message;
    };
    // The `1 suffix is the metadata name of a generic class with one type parameter. The lookup
    // needs it, and the error text repeats it unchanged.
    const Case cases[] = {
        { "AbstractScript", kScriptTypeAbstract, "The class named 'AbstractScript' is abstract. The script class can't be abstract!" },
        { "GenericScript`1", kScriptTypeGeneric, "The class named 'GenericScript`1' is generic. Generic MonoBehaviours are not supported!" },
        { "NotAScript", kScriptTypeNotDerived, "The class named 'NotAScript' is not derived from MonoBehaviour or ScriptableObject!" },
    };
    for (const Case& c : cases)
    {
        MonoClass* klass = TestClass(c.className);
        // Without this stop a failed lookup would build the missing-class cache and report a
        // misleading type mismatch.
        ASSERT_NE(klass, nullptr) << c.className;
        CacheRef cache(klass);
        // An invalid class still yields a cache object; the error is carried by its script type,
        // and callers must look at that before expecting any slots.
        EXPECT_EQ(cache->GetScriptType(), c.type) << c.className;
        EXPECT_EQ(cache->GetMethodCount(), 0) << c.className;
        EXPECT_EQ(GetScriptErrorMessage(c.type, c.className), c.message);
    }
    CacheRef asset(TestClass("DataAsset"));
    EXPECT_EQ(asset->GetScriptType(), kScriptTypeScriptableObjectDerived);
    EXPECT_NE(asset->GetMethod(kMonoScriptOnEnable), nullptr);

    // All null classes share one cache, found under a fixed key instead of an assembly, namespace
    // and class name.
    CacheRef missing(nullptr);
    CacheRef missingToo(nullptr);
    EXPECT_EQ(missing->GetScriptType(), kScriptTypeClassNotFound);
    EXPECT_EQ(missing.cache, missingToo.cache);
    EXPECT_EQ(missing->GetKeyText(), "ClassNotFound");
    EXPECT_EQ(GetScriptErrorMessage(kScriptTypeClassNotFound, ""), "The referenced script on this Behaviour is missing!");
    // An empty class name is replaced by 'Unknown' in the text, and a type that is no error, such
    // as 0, gives an empty message.
    EXPECT_EQ(GetScriptErrorMessage(kScriptTypeAbstract, ""), "The class named 'Unknown' is abstract. The script class can't be abstract!");
    EXPECT_EQ(GetScriptErrorMessage(0, "X"), "");
}

TEST(MonoScriptCache, SharedByKeyTextAndFreedWithItsLastHolder)
{
    using namespace MonoScriptCacheTestsDetail;
    Load();
    ScriptingManager& manager = GetScriptingManager();
    // Raw pointers instead of CacheRef, because the moment of each release is what is being
    // tested.
    MonoScriptCache* first = MonoScriptCache::Build(TestClass("PlainStart"), nullptr);
    MonoScriptCache* second = MonoScriptCache::Build(TestClass("PlainStart"), nullptr);
    ASSERT_EQ(first, second);
    // The key is assembly, namespace and class joined by colons, with the assembly name lacking
    // its .dll ending.
    EXPECT_EQ(first->GetKeyText(), "MonoTestScripts:NuvraTests:PlainStart");
    EXPECT_EQ(first->GetKeyHash(), static_cast<int>(MurmurHash2A(first->GetKeyText().data(), first->GetKeyText().size(), 0xd00dd00d)));
    // Copied out because the cache is gone by the last lookup, when its own GetKeyHash could no
    // longer be called.
    const int hash = first->GetKeyHash();
    EXPECT_EQ(manager.FindScriptCache(hash), first);
    // Two holders and the registry.
    EXPECT_EQ(first->GetRefCount(), 3);
    // The count goes from 3 to 2, leaving one holder and the registry, so the entry stays. The
    // next release leaves the registry alone, and it drops the cache.
    second->Release();
    EXPECT_EQ(manager.FindScriptCache(hash), first);
    first->Release();
    EXPECT_EQ(manager.FindScriptCache(hash), nullptr) << "the registry lets go with the last holder";

    // A foreign cache under the same hash is never handed out for the class.
    const std::string key = "MonoTestScripts:NuvraTests:AudioFilters";
    // Computed exactly as Build does, so the planted cache takes the slot that AudioFilters would
    // use.
    const int audioHash = static_cast<int>(MurmurHash2A(key.data(), key.size(), 0xd00dd00d));
    ScriptCacheBase* foreign = new ScriptCacheBase(audioHash);
    manager.RegisterScriptCache(foreign);
    // Gives up the creator's reference; the registry's own keeps the object alive, so the pointer
    // can be compared until ReleaseScriptCache below.
    foreign->Release();
    // A matching hash is not enough to share a cache. Build makes a separate one here and leaves
    // the registered entry in place.
    MonoScriptCache* own = MonoScriptCache::Build(TestClass("AudioFilters"), nullptr);
    EXPECT_NE(static_cast<ScriptCacheBase*>(own), foreign);
    EXPECT_EQ(own->GetClass(), TestClass("AudioFilters"));
    EXPECT_NE(own->GetMethod(kMonoScriptAudioFilterRead), nullptr);
    EXPECT_EQ(manager.FindScriptCache(audioHash), foreign);
    own->Release();
    // Releasing a cache that is not the registered one must not remove the entry that happens to
    // have its hash.
    EXPECT_EQ(manager.FindScriptCache(audioHash), foreign);
    // Nothing else removes the planted entry, and left behind it would occupy the slot for later
    // tests.
    manager.ReleaseScriptCache(audioHash);
    EXPECT_EQ(manager.FindScriptCache(audioHash), nullptr);
}

TEST(MonoScript, ResolvesItsClassAndStoresItsFields)
{
    using namespace MonoScriptCacheTestsDetail;
    using namespace TransferTestSupport;
    Load();

    MonoScript* script = CreateMonoScriptFromClass(TestClass("PlainStart"));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetScriptClassName(), "PlainStart");
    EXPECT_EQ(script->GetNameSpace(), "NuvraTests");
    EXPECT_EQ(script->GetAssemblyName(), "MonoTestScripts.dll");
    EXPECT_EQ(script->GetScriptFullClassName(), "NuvraTests.PlainStart");
    EXPECT_EQ(script->GetClass(), TestClass("PlainStart"));
    EXPECT_EQ(script->GetScriptType(), kScriptTypeMonoBehaviourDerived);
    EXPECT_TRUE(GetScriptingManager().GetScriptIDs().count(script->GetInstanceID()) != 0);

    script->SetName("Plain");
    script->SetExecutionOrder(-5);
    const Bytes bytes = WriteBytes(kNoTransferFlags, [&](BinaryWriteTransfer& t) { script->VirtualTransferWrite(t); });

    MonoScript copy(kMemScriptManager, kCreateObjectDefault);
    const ReadResult result = ReadBytes(bytes, kNoTransferFlags, [&](BinaryReadTransfer& t) { copy.VirtualTransferRead(t); });
    EXPECT_FALSE(result.error);
    // Equal sizes show that reader and writer agree on the layout, with no bytes left over.
    EXPECT_EQ(result.consumed, bytes.size());
    EXPECT_EQ(copy.GetExecutionOrder(), -5);
    EXPECT_EQ(copy.GetScriptFullClassName(), "NuvraTests.PlainStart");
    EXPECT_EQ(copy.GetAssemblyName(), "MonoTestScripts.dll");
    // Reading restores only the stored names and values. The class is resolved in AwakeFromLoad,
    // so until then the type stays uninitialised.
    EXPECT_EQ(copy.GetScriptType(), kScriptTypeNotInitialized);
    copy.AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(copy.GetScriptCache(), script->GetScriptCache()) << "one cache per class";

    TypeTree tree;
    GenerateTypeTree(copy, tree, kNoTransferFlags);
    std::vector<std::string> fields;
    for (const TypeTree& child : tree.m_Children)
        fields.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    // The order matters as much as the names, since it is the order in which the fields are laid
    // out in the stored data.
    EXPECT_EQ(fields, (std::vector<std::string> { "m_Name:string", "m_ExecutionOrder:int", "m_PropertiesHash:unsigned int",
                          "m_ClassName:string", "m_Namespace:string", "m_AssemblyName:string", "m_IsEditorScript:bool" }));

    // A class that no longer exists leaves the shared missing-class cache.
    copy.Init("", "Gone", "NuvraTests", "MonoTestScripts.dll", false);
    // Init only sets the names; Rebuild looks the class up again and replaces the cache taken from
    // PlainStart.
    copy.Rebuild();
    EXPECT_EQ(copy.GetClass(), nullptr);
    EXPECT_EQ(copy.GetScriptType(), kScriptTypeClassNotFound);
    DestroyObjectLocked(script);
}
