// Managed twins of engine objects inside the real runtime: creation on
// demand, the pinned handle, the engine equality on both sides of the
// boundary, binding races, tracked wrappers and the string helpers.
#include "Tests/Runtime/Mono/Wrappers/WrapperTestSetup.h"

#include "Runtime/Core/Services/LoadingServices.h"
#include "Tests/Runtime/Loading/Support/NullLoadingServices.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/threads.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include <mono/metadata/mono-gc.h>

using WrapperTestSetup::WrapperTest;

TEST_F(WrapperTest, TwinIsMadeOnceBoundAndPinned)
{
    Component* component = Make<Component>(ClassID::Component);
    MonoObject* twin = GetOrCreateManagedObject(component);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(mono_object_get_class(twin), EngineClass("Component"));
    EXPECT_EQ(ScriptingWrapperGetInstanceID(twin), component->GetInstanceID());
    EXPECT_EQ(ScriptingWrapperGetCachedPtr(twin), component);
    EXPECT_EQ(component->GetCachedScriptingObject(), twin);
    ASSERT_NE(component->GetGCHandle(), 0u);
    EXPECT_EQ(mono_gchandle_get_target(component->GetGCHandle()), twin);

    // The collector neither frees nor moves a pinned twin.
    CollectAllManagedGarbage();
    EXPECT_EQ(mono_gchandle_get_target(component->GetGCHandle()), twin);
    EXPECT_EQ(GetOrCreateManagedObject(component), twin);
    EXPECT_EQ(ScriptingWrapperGetCachedPtr(twin), component);
    EXPECT_EQ(GetManagedObjectForInstanceID(component->GetInstanceID()), twin);
    EXPECT_EQ(ScriptingObjectToObject(twin), component);
    DestroyObjectLocked(component);
}

// The native side keeps raw twin pointers, so a twin must never move: many
// fresh (nursery) twins survive minor and full collections under allocation
// pressure at the same address with their fields intact.
TEST_F(WrapperTest, TwinsStayInPlaceThroughCollections)
{
    std::vector<Object*> objects;
    std::vector<MonoObject*> twins;
    for (int i = 0; i < 200; ++i)
    {
        objects.push_back(Make(ClassID::Component));
        twins.push_back(GetOrCreateManagedObject(objects.back()));
        ASSERT_NE(twins.back(), nullptr);
        for (int garbage = 0; garbage < 20; ++garbage)
            CreateManagedString("garbage that fills the nursery");
    }
    mono_gc_collect(0);
    CollectAllManagedGarbage();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(mono_gchandle_get_target(objects[i]->GetGCHandle()), twins[i]) << i;
        EXPECT_EQ(objects[i]->GetCachedScriptingObject(), twins[i]) << i;
        EXPECT_EQ(ScriptingWrapperGetCachedPtr(twins[i]), objects[i]) << i;
        EXPECT_EQ(ScriptingWrapperGetInstanceID(twins[i]), objects[i]->GetInstanceID()) << i;
    }
    for (Object* object : objects)
        DestroyObjectLocked(object);
}

TEST_F(WrapperTest, ClassWithoutWrapperGetsNearestBaseWrapperAndNoneGivesNull)
{
    // MonoScript has no managed class of its own; TextAsset is its nearest base with one.
    Object* asset = Make(ClassID::MonoScript);
    MonoObject* twin = GetOrCreateManagedObject(asset);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(mono_object_get_class(twin), EngineClass("TextAsset"));

    // A script component's twin is only ever its script instance.
    Object* script = Make(ClassID::MonoBehaviour);
    EXPECT_EQ(GetOrCreateManagedObject(script), nullptr);
    EXPECT_EQ(script->GetCachedScriptingObject(), nullptr);

    EXPECT_EQ(GetOrCreateManagedObject(nullptr), nullptr);
    EXPECT_EQ(GetManagedObjectForInstanceID(0), nullptr);
    DestroyObjectLocked(asset);
    DestroyObjectLocked(script);
}

TEST_F(WrapperTest, DestroyedObjectsTwinComparesEqualToNullOnBothSides)
{
    Object* first = Make(ClassID::Component);
    Object* second = Make(ClassID::Component);
    Object* live = Make(ClassID::Component);
    MonoObject* a = GetOrCreateManagedObject(first);
    MonoObject* b = GetOrCreateManagedObject(second);
    MonoObject* c = GetOrCreateManagedObject(live);
    const int firstID = first->GetInstanceID();

    EXPECT_FALSE(CompareManagedObjects(c, nullptr));
    EXPECT_FALSE(CallProbe("IsNull", c));
    EXPECT_TRUE(CallProbe("AsBool", c));
    EXPECT_TRUE(CallProbe("AreEqual", a, a));
    EXPECT_FALSE(CallProbe("AreEqual", a, b));

    DestroyObjectLocked(first);
    DestroyObjectLocked(second);

    // The twins keep their ids but lost their native pointers.
    EXPECT_EQ(ScriptingWrapperGetInstanceID(a), firstID);
    EXPECT_EQ(ScriptingWrapperGetCachedPtr(a), nullptr);
    EXPECT_FALSE(IsManagedObjectAlive(a));
    EXPECT_EQ(ScriptingObjectToObject(a), nullptr);

    EXPECT_TRUE(CompareManagedObjects(a, nullptr));
    EXPECT_TRUE(CompareManagedObjects(a, b));
    EXPECT_FALSE(CompareManagedObjects(a, c));
    EXPECT_FALSE(CompareManagedObjects(c, a));
    // Scripts see the same through the engine's operators.
    EXPECT_TRUE(CallProbe("IsNull", a));
    EXPECT_FALSE(CallProbe("AsBool", a));
    EXPECT_TRUE(CallProbe("AreEqual", a, b));
    EXPECT_FALSE(CallProbe("AreEqual", c, a));
    DestroyObjectLocked(live);
}

TEST_F(WrapperTest, TwinWithoutPointerIsAliveWhileItsIdResolvesUnlessItIsAScript)
{
    // An asset unloaded from memory keeps a twin with only its id; while the
    // id still resolves, the twin counts as alive.
    Object* asset = Make(ClassID::TextAsset);
    MonoObject* twin = GetOrCreateManagedObject(asset);
    ASSERT_NE(twin, nullptr);
    ScriptingWrapperSetFields(twin, asset->GetInstanceID(), nullptr);
    EXPECT_TRUE(IsManagedObjectAlive(twin));
    EXPECT_FALSE(CallProbe("IsNull", twin));
    EXPECT_EQ(ScriptingObjectToObject(twin), asset);

    // The same for a script component's id: dead.
    Object* script = Make(ClassID::MonoBehaviour);
    MonoObject* instance = InstantiateScriptingObject(ScriptClass("WrapperTests.Behaviours", "Light"));
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(BindManagedObject(instance, *script), instance);
    ScriptingWrapperSetFields(instance, script->GetInstanceID(), nullptr);
    EXPECT_FALSE(IsManagedObjectAlive(instance));
    EXPECT_TRUE(CallProbe("IsNull", instance));

    // An unbound object (id 0) is null without asking the engine.
    MonoObject* unbound = InstantiateScriptingObject(EngineClass("Object"));
    EXPECT_FALSE(IsManagedObjectAlive(unbound));
    EXPECT_TRUE(CallProbe("IsNull", unbound));
    DestroyObjectLocked(asset);
    DestroyObjectLocked(script);
}

namespace ScriptingObjectWrapperTests
{
// Loads one stored asset on request, as the persistent manager would from its file.
class OneStoredAsset : public NullLoadingServices
{
public:
    static constexpr int kStoredID = 20002;
    Object* LoadObject(int instanceID) override { return Load(instanceID); }
    Object* LoadObjectThreaded(int instanceID) override { return Load(instanceID); }
    int loads = 0;

private:
    Object* Load(int instanceID)
    {
        if (instanceID != kStoredID)
            return nullptr;
        ++loads;
        return ProduceObject(ClassID::TextAsset, instanceID, kMemBaseObject, kCreateObjectDefault);
    }
};
}

TEST_F(WrapperTest, UnloadedAssetsTwinIsAliveBecauseItCanBeLoadedAgain)
{
    using ScriptingObjectWrapperTests::OneStoredAsset;
    OneStoredAsset loading;
    LoadingServices* previous = GetLoadingServices();
    SetLoadingServices(&loading);

    Object* asset = ProduceObject(ClassID::TextAsset, OneStoredAsset::kStoredID, kMemBaseObject, kCreateObjectDefault);
    MonoObject* twin = GetOrCreateManagedObject(asset);
    ASSERT_NE(twin, nullptr);
    // Unloaded from memory: the twin keeps only the id.
    DestroyObjectLocked(asset);
    ASSERT_EQ(ScriptingWrapperGetCachedPtr(twin), nullptr);

    EXPECT_TRUE(IsManagedObjectAlive(twin));
    EXPECT_EQ(loading.loads, 1);
    EXPECT_FALSE(CompareManagedObjects(twin, nullptr));
    Object* reloaded = ScriptingObjectToObject(twin);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetInstanceID(), OneStoredAsset::kStoredID);
    DestroyObjectLocked(reloaded);
    SetLoadingServices(previous);
}

TEST_F(WrapperTest, BindKeepsTheFirstTwinAndRacingBindersAgree)
{
    Object* object = Make(ClassID::Component);
    MonoClass* klass = EngineClass("Component");
    MonoObject* first = InstantiateScriptingObject(klass);
    MonoObject* second = InstantiateScriptingObject(klass);
    EXPECT_EQ(BindManagedObject(first, *object), first);
    EXPECT_EQ(BindManagedObject(second, *object), first);
    EXPECT_EQ(ScriptingWrapperGetInstanceID(second), 0);
    DestroyObjectLocked(object);

    // Threads binding their own wrappers to one object all get the same twin.
    Object* shared = Make(ClassID::Component);
    constexpr int kThreads = 4;
    MonoObject* results[kThreads] = {};
    std::atomic<int> ready { 0 };
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            MonoThread* attached = mono_thread_attach(mono_get_root_domain());
            MonoObject* mine = InstantiateScriptingObject(klass);
            ready.fetch_add(1);
            while (ready.load() < kThreads)
                std::this_thread::yield();
            results[i] = BindManagedObject(mine, *shared);
            mono_thread_detach(attached);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (MonoObject* result : results)
        EXPECT_EQ(result, shared->GetCachedScriptingObject());
    EXPECT_EQ(ScriptingWrapperGetCachedPtr(shared->GetCachedScriptingObject()), shared);
    DestroyObjectLocked(shared);
}

TEST_F(WrapperTest, TrackedWrapperPointsAtItsRecordAndIsReused)
{
    struct Record
    {
        uint32_t handle = 0;
        int payload = 7;
    } record;
    MonoClass* klass = EngineClass("Object");
    EXPECT_EQ(GetOrCreateTrackedManagedObject(nullptr, klass), nullptr);
    MonoObject* wrapper = GetOrCreateTrackedManagedObject(&record, klass);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(record.handle, 0u);
    void* stored = nullptr;
    std::memcpy(&stored, reinterpret_cast<char*>(wrapper) + sizeof(MonoObject), sizeof(stored));
    EXPECT_EQ(stored, &record);
    CollectAllManagedGarbage();
    EXPECT_EQ(GetOrCreateTrackedManagedObject(&record, klass), wrapper);
    mono_gchandle_free(record.handle);
}

TEST_F(WrapperTest, StringHelpersCutAtNulAndCountUtf16Units)
{
    const mono_unichar2 withNul[] = { 'a', 'b', 0, 'c' };
    MonoString* cut = mono_string_new_utf16(mono_domain_get(), withNul, 4);
    std::string text = "stale";
    ManagedStringToStdString(text, cut);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(ManagedStringLength(cut), 4);

    // U+00E9 is one unit, U+1F600 two.
    MonoString* wide = CreateManagedString("\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(ManagedStringLength(wide), 3);
    ManagedStringToStdString(text, wide);
    EXPECT_EQ(text, "\xC3\xA9\xF0\x9F\x98\x80");

    ManagedStringToStdString(text, nullptr);
    EXPECT_EQ(text, "");
    EXPECT_EQ(ManagedStringLength(nullptr), 0);
}
