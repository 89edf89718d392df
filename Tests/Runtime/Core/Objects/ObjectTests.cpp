// Instance ids, the id map, look-ups through the loading subsystem, destruction
// and event lists.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Tests/Runtime/Loading/Support/NullLoadingServices.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Tests/Runtime/Core/Objects/ObjectTestClasses.h"

#include <atomic>
#include <climits>
#include <thread>

namespace ObjectTests
{
using namespace ObjectTestClasses;

// Records what the registry asks of the loading subsystem.
class RecordingLoadingServices : public NullLoadingServices
{
public:
    // Any id gets the same answer, loadResult, which is null unless a test sets it. The two load
    // functions keep separate lists, so a test can see which of them a thread was sent to.
    Object* LoadObject(int instanceID) override { loads.push_back(instanceID); return loadResult; }
    Object* LoadObjectThreaded(int instanceID) override { threadedLoads.push_back(instanceID); return loadResult; }
    // Keeps the id together with the mode, because the mode is what tells the ways of destroying
    // an object apart.
    void MakeObjectUnpersistent(int instanceID, int mode) override { unpersisted.push_back({ instanceID, mode }); }

    std::vector<int> loads;
    std::vector<int> threadedLoads;
    std::vector<std::pair<int, int>> unpersisted;
    Object* loadResult = nullptr;
};

// Installs the services for a scope. Declared after the services object, it is destroyed first, so
// the global pointer is cleared while the object still exists.
class ScopedLoadingServices
{
public:
    explicit ScopedLoadingServices(LoadingServices* services) { SetLoadingServices(services); }
    ~ScopedLoadingServices() { SetLoadingServices(nullptr); }
};


class ObjectRegistryTest : public RegistryTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup would otherwise only leave that function, and this one
        // would carry on without a registry.
        ASSERT_NO_FATAL_FAILURE(RegistryTest::SetUp());
        RegisterTestClasses();
        // Cleared after the registration and just before the callback is set, so a test counts
        // only errors of its own.
        CapturedErrors().clear();
        SetLogCallback(CaptureLog, true);
    }
    void TearDown() override
    {
        SetLogCallback(nullptr, false);
        RegistryTest::TearDown();
    }

    // Id 0 requests a runtime id, and the default mode enters the object into the map.
    static Object* NewTransform() { return ProduceObject(ClassID::Transform, 0, kMemBaseObject, kCreateObjectDefault); }
};

std::vector<std::string>& EventLog()
{
    static std::vector<std::string> s_Log;
    return s_Log;
}

// Writes "<user data>:<event kind>:<instance id>". The user data has to be a C string.
void LogEvent(void* userData, Object* sender, int kind)
{
    EventLog().push_back(std::string(static_cast<const char*>(userData)) + ":" + std::to_string(kind) + ":" +
        std::to_string(sender->GetInstanceID()));
}

void RemoveSelfEvent(void* userData, Object* sender, int kind)
{
    LogEvent(userData, sender, kind);
    // An entry is identified by callback and user data together, so both must be given as they
    // were added.
    sender->RemoveEvent(RemoveSelfEvent, userData);
}

TEST_F(ObjectRegistryTest, RuntimeIDsStartAtMinus12AndStepDownByTwo)
{
    Object* first = NewTransform();
    Object* second = NewTransform();
    // The step of two keeps the ids even, since the map refuses odd ones.
    EXPECT_EQ(-12, first->GetInstanceID());
    EXPECT_EQ(-14, second->GetInstanceID());
    EXPECT_EQ(ClassID::Transform, first->GetClassID());
    EXPECT_EQ(first, InstanceIDToObjectLocked(-12));
    EXPECT_EQ(second, InstanceIDToObjectNoLock(-14));
    DestroyObjectLocked(first);
    DestroyObjectLocked(second);
}

TEST_F(ObjectRegistryTest, ReserveRuntimeIDsMovesTheCounterOnlyWhenStillAbove)
{
    // The counter is moved to -10000, and the first id handed out after that is one step lower,
    // -10002.
    ReserveRuntimeInstanceIDs();
    Object* first = NewTransform();
    EXPECT_EQ(-10002, first->GetInstanceID());
    // The counter has passed -10000 now; reserving again leaves it.
    ReserveRuntimeInstanceIDs();
    // Had the second reservation set the counter back to -10000, this object would be given
    // -10002, which the first still holds.
    Object* second = NewTransform();
    EXPECT_EQ(-10004, second->GetInstanceID());
    DestroyObjectLocked(first);
    DestroyObjectLocked(second);
}

TEST(RuntimeInstanceIDCounter, StopsInsteadOfWrapping)
{
    // The last id that can be given is INT_MIN itself, reached from INT_MIN + 2. A further step
    // would overflow a signed int, so the function ends the process instead.
    EXPECT_EQ(INT_MIN, NextRuntimeInstanceID(INT_MIN + 2));
    // Google Test runs the statement in a child process and matches its stderr, so the log is sent
    // there first.
    EXPECT_DEATH({
        SetLogOutputStream(stderr);
        NextRuntimeInstanceID(INT_MIN);
    }, "ran out of ids");
}

TEST_F(ObjectRegistryTest, PackedWordKeepsLabelHideFlagsPersistenceAndClassApart)
{
    Object* object = ProduceObject(ClassID::GUIText, 0, kMemTexture, kCreateObjectDefault);
    // The hide flags have four bits. Of 0xFF only 0xF may be kept, and the surplus bits must not
    // spill into the neighbouring fields, which the checks below read back.
    object->SetHideFlags(0xFF);
    object->SetIsPersistent(true);
    EXPECT_EQ(kMemTexture, object->GetMemoryLabel());
    EXPECT_EQ(0xF, object->GetHideFlags());
    EXPECT_TRUE(object->IsPersistent());
    EXPECT_EQ(ClassID::GUIText, object->GetClassID());
    EXPECT_STREQ("GUIText", object->GetClassName());
    // Now the fields are lowered: 4 has to replace 0xF instead of being combined with it, and
    // clearing the persistent flag must leave the label and class alone.
    object->SetHideFlags(4);
    object->SetIsPersistent(false);
    EXPECT_EQ(4, object->GetHideFlags());
    EXPECT_FALSE(object->IsPersistent());
    EXPECT_EQ(kMemTexture, object->GetMemoryLabel());
    EXPECT_EQ(ClassID::GUIText, object->GetClassID());
    DestroyObjectLocked(object);
}

TEST_F(ObjectRegistryTest, RefusesIDsThatCannotBeKeysAndKeepsTheFirstOfADuplicate)
{
    Object* first = ProduceObject(ClassID::Transform, 100, kMemBaseObject, kCreateObjectDefault);
    // The object is created all the same, but not entered into the map. The caller still holds it
    // and has to destroy it.
    Object* duplicate = ProduceObject(ClassID::Transform, 100, kMemBaseObject, kCreateObjectDefault);
    EXPECT_EQ(first, InstanceIDToObjectLocked(100));
    ASSERT_EQ(1u, CapturedErrors().size());
    EXPECT_NE(std::string::npos, CapturedErrors()[0].find("100"));

    // Registering the same object again is harmless and silent.
    Object::RegisterInstanceID(first);
    EXPECT_EQ(1u, CapturedErrors().size());

    // Destroying the refused duplicate must not take the first one's entry.
    DestroyObjectLocked(duplicate);
    EXPECT_EQ(first, InstanceIDToObjectLocked(100));

    // Ids the map cannot hold: none, odd (-1 is the map's empty key) and its deleted key.
    Object* unentered = ProduceObject(ClassID::Transform, 50, kMemBaseObject, kCreateObjectFromLoadingThread);
    for (int badID : { 0, 7, -1, -2 })
    {
        // Emptied on each round, so that exactly one error is expected for each bad id.
        CapturedErrors().clear();
        unentered->SetInstanceID(badID);
        Object::RegisterInstanceID(unentered);
        EXPECT_EQ(1u, CapturedErrors().size()) << badID;
        EXPECT_EQ(nullptr, InstanceIDToObjectLocked(badID)) << badID;
    }
    // It still carries a refused id here, and destroying it must cope with having no entry in the
    // map.
    DestroyObjectLocked(unentered);
    DestroyObjectLocked(first);
}

TEST_F(ObjectRegistryTest, LoadsOnlyPositiveIDsThroughTheLoadingSubsystem)
{
    EXPECT_EQ(nullptr, LoadObjectByInstanceID(2)); // no loading subsystem: simply not found

    RecordingLoadingServices loading;
    ScopedLoadingServices scope(&loading);
    // This object has id 40 but is not in the map, so a look-up of 40 must go to the loading
    // subsystem.
    Object* stored = ProduceObject(ClassID::Transform, 40, kMemBaseObject, kCreateObjectFromLoadingThread);
    loading.loadResult = stored;

    // 0 and negative ids cannot belong to anything stored, so they are answered with null and the
    // loader is not asked.
    EXPECT_EQ(nullptr, LoadObjectByInstanceID(0));
    EXPECT_EQ(nullptr, LoadObjectByInstanceID(-12));
    EXPECT_EQ(nullptr, InstanceIDToObjectThreadSafe(-12));
    EXPECT_TRUE(loading.loads.empty());

    EXPECT_EQ(stored, LoadObjectByInstanceID(40));
    EXPECT_EQ(stored, InstanceIDToObjectThreadSafe(40));
    // The recording loader does not enter the object into the map, so the second look-up misses
    // again and 40 is asked for twice.
    EXPECT_EQ((std::vector<int> { 40, 40 }), loading.loads);

    Object* fromWorker = nullptr;
    // The same call from another thread must go to LoadObjectThreaded, because LoadObject is for
    // the main thread. The join comes before the result is read.
    std::thread worker([&] { fromWorker = InstanceIDToObjectThreadSafe(40); });
    worker.join();
    EXPECT_EQ(stored, fromWorker);
    EXPECT_EQ((std::vector<int> { 40 }), loading.threadedLoads);

    // Once entered, the map answers without asking.
    Object::RegisterInstanceID(stored);
    EXPECT_EQ(stored, InstanceIDToObjectThreadSafe(40));
    EXPECT_TRUE(IsObjectAvailable(40));
    // Still the two requests from before: neither of the look-ups above reached the loader.
    EXPECT_EQ(2u, loading.loads.size());
    DestroyObjectLocked(stored);
}

TEST_F(ObjectRegistryTest, DestroyForgetsPersistentObjectsInTheMatchingMode)
{
    RecordingLoadingServices loading;
    ScopedLoadingServices scope(&loading);

    Object* asset = ProduceObject(ClassID::Transform, 20, kMemBaseObject, kCreateObjectDefault);
    // Marked as stored in a file, so the loader has to be told when the object goes.
    asset->SetIsPersistent(true);
    DestroyObjectNow(asset);
    Object* runtime = NewTransform();
    DestroyObjectNow(runtime); // not persistent: the loader is not told
    Object* byID = ProduceObject(ClassID::Transform, 22, kMemBaseObject, kCreateObjectDefault);
    // Object 22 was not marked persistent, yet the loader is told about it. Destroying by id
    // reports mode 0, while DestroyObjectNow reports mode 1, and only for persistent objects.
    DestroyObjectByInstanceID(22);

    EXPECT_EQ((std::vector<std::pair<int, int>> { { 20, 1 }, { 22, 0 } }), loading.unpersisted);
    EXPECT_EQ(nullptr, InstanceIDToObjectLocked(20));
    EXPECT_EQ(nullptr, InstanceIDToObjectLocked(22));
    // All three objects are destroyed, whether or not the loader heard of them.
    EXPECT_EQ(3u, DestructionLog().size());
    (void)byID;
}

TEST_F(ObjectRegistryTest, DestroySendsTheDestroyEventOnceBeforeTheDestructorWithTheIDCleared)
{
    Object* object = NewTransform();
    // User data is an untyped non-const pointer, so the literal needs a cast; the callback only
    // reads it.
    object->AddEvent(LogEvent, const_cast<char*>("a"));
    EventLog().clear();
    Object::DestroySingleObject(object);
    // The event saw the live id; the destructor saw 0.
    EXPECT_EQ((std::vector<std::string> { "a:2:-12" }), EventLog());
    EXPECT_EQ((std::vector<std::string> { "destroyed:0" }), DestructionLog());
    EXPECT_EQ(nullptr, InstanceIDToObjectLocked(-12));
    // Null is accepted by both functions and does nothing.
    Object::DestroySingleObject(nullptr);
    DestroyObjectLocked(nullptr);
}

TEST_F(ObjectRegistryTest, EventsRunNewestFirstAndSurviveACallbackRemovingItself)
{
    Object* object = NewTransform();
    object->AddEvent(LogEvent, const_cast<char*>("first"));
    object->AddEvent(RemoveSelfEvent, const_cast<char*>("self"));
    object->AddEvent(LogEvent, const_cast<char*>("last"));
    EventLog().clear();
    // The entry for "self" removes itself while the list is being walked. The older entry "first"
    // comes after it and must still be reached.
    object->InvokeEvent(kRendererBecameVisibleEvent);
    EXPECT_EQ((std::vector<std::string> { "last:0:-12", "self:0:-12", "first:0:-12" }), EventLog());
    EXPECT_FALSE(object->HasEvent(RemoveSelfEvent, const_cast<char*>("self")));
    EXPECT_TRUE(object->HasEvent(LogEvent, const_cast<char*>("first")));
    DestroyObjectLocked(object);
}

TEST_F(ObjectRegistryTest, RemoveEventTakesTheNewestOfTwoEqualEntries)
{
    // Entries match by the address of the user data, not by its text. Named arrays give each a
    // fixed address that can be passed again for the removal.
    static char a[] = "a";
    static char b[] = "b";
    Object* object = NewTransform();
    object->AddEvent(LogEvent, a);
    object->AddEvent(LogEvent, b);
    object->AddEvent(LogEvent, a);
    // The order newest first is a, b, a. Taking out the newest leaves b, a.
    object->RemoveEvent(LogEvent, a);
    EventLog().clear();
    object->InvokeEvent(kRendererBecameInvisibleEvent);
    // Had the oldest been removed, "a" would come first.
    EXPECT_EQ((std::vector<std::string> { "b:1:-12", "a:1:-12" }), EventLog());
    // Removing an entry that is not in the list has no effect.
    object->RemoveEvent(LogEvent, const_cast<char*>("none"));
    DestroyObjectLocked(object);
}

TEST_F(ObjectRegistryTest, FindAllDerivedObjectsCountsAndSorts)
{
    Object* transform = NewTransform();
    Object* camera = ProduceObject(ClassID::Camera, 0, kMemBaseObject, kCreateObjectDefault);
    Object* text = ProduceObject(ClassID::GUIText, 0, kMemBaseObject, kCreateObjectDefault);
    Object* gameObject = ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault);

    // Without a vector the search only counts. Object covers all four; Component leaves out the
    // game object, which derives from EditorExtension directly.
    EXPECT_EQ(4, Object::FindAllDerivedObjects(ClassID::Object, nullptr, false));
    EXPECT_EQ(3, Object::FindAllDerivedObjects(ClassID::Component, nullptr, false));

    // The value already in the vector shows that results are appended, not stored in place of it.
    std::vector<int> ids { 5 };
    // The return value is the number found, 2, and not the size of the vector, 3. The ids are -16
    // for the text and -14 for the camera, so both sort before the 5.
    EXPECT_EQ(2, Object::FindAllDerivedObjects(ClassID::Behaviour, &ids, true));
    // The whole vector is sorted, including what it held before.
    EXPECT_EQ((std::vector<int> { text->GetInstanceID(), camera->GetInstanceID(), 5 }), ids);

    std::vector<Object*> pointers;
    // Pointers are sorted by instance id, not by address. The ids fall from -12 to -18, so the
    // object made last comes first.
    EXPECT_EQ(4, Object::FindAllDerivedObjectPointers(ClassID::EditorExtension, &pointers, true));
    EXPECT_EQ((std::vector<Object*> { gameObject, text, camera, transform }), pointers);

    // A class id that no class has is answered with 0 instead of being used as it is.
    EXPECT_EQ(0, Object::FindAllDerivedObjects(4095, nullptr, false)); // an id from a file
    for (Object* object : { transform, camera, text, gameObject })
        DestroyObjectLocked(object);
}

// A family search finds what the registry holds now: not an object
// destroyed since, nor a second object refused an id another one holds, and
// the holder stays found after the refused one goes.
TEST_F(ObjectRegistryTest, FamilySearchesFollowRegistrationAndDestruction)
{
    Object* camera = ProduceObject(ClassID::Camera, 0, kMemBaseObject, kCreateObjectDefault);
    Object* gone = ProduceObject(ClassID::Camera, 0, kMemBaseObject, kCreateObjectDefault);
    Object* text = ProduceObject(ClassID::GUIText, 0, kMemBaseObject, kCreateObjectDefault);
    DestroyObjectLocked(gone);

    // Asks for an id the camera still holds. The object is made but refused by the map, so
    // searches must leave it out.
    Object* twin = ProduceObject(ClassID::Camera, camera->GetInstanceID(), kMemBaseObject, kCreateObjectDefault);
    ASSERT_NE(nullptr, twin);
    std::vector<Object*> found;
    // Three cameras were made, but one is destroyed and one refused, which leaves the first camera
    // and the text.
    EXPECT_EQ(2, Object::FindAllDerivedObjectPointers(ClassID::Behaviour, &found, true));
    EXPECT_EQ((std::vector<Object*> { text, camera }), found);
    DestroyObjectLocked(twin);

    found.clear();
    // Destroying the refused twin must not have taken the camera out, although both carry the same
    // id.
    EXPECT_EQ(1, Object::FindAllDerivedObjectPointers(ClassID::Camera, &found, false));
    EXPECT_EQ((std::vector<Object*> { camera }), found);
    EXPECT_EQ(0, Object::FindAllDerivedObjects(ClassID::GameObject, nullptr, false));
    for (Object* object : { camera, text })
        DestroyObjectLocked(object);
    EXPECT_EQ(0, Object::FindAllDerivedObjects(ClassID::Behaviour, nullptr, false));
}

TEST_F(ObjectRegistryTest, LookupsSkipErasedIDsAfterMassErasureAndShrinking)
{
    std::vector<Object*> objects;
    for (int i = 0; i < 30000; ++i)
        objects.push_back(NewTransform());
    // Erase all but every tenth: the next insert shrinks the table.
    std::vector<int> erased;
    std::vector<Object*> kept;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // Every tenth object stays: 3000 of 30000, while 27000 are erased.
        if (i % 10 == 0)
        {
            kept.push_back(objects[i]);
            continue;
        }
        erased.push_back(objects[i]->GetInstanceID());
        DestroyObjectLocked(objects[i]);
    }
    // This insert after the mass erasure triggers the resize, and the new object must be found
    // along with the others.
    kept.push_back(NewTransform());

    // Assertions stop at the first wrong id instead of printing thousands of failures.
    for (int id : erased)
        ASSERT_EQ(nullptr, InstanceIDToObjectLocked(id)) << id;
    for (Object* object : kept)
        ASSERT_EQ(object, InstanceIDToObjectLocked(object->GetInstanceID()));
    EXPECT_EQ(static_cast<int>(kept.size()), Object::FindAllDerivedObjects(ClassID::Object, nullptr, false));
    std::vector<Object*> transforms;
    EXPECT_EQ(static_cast<int>(kept.size()), Object::FindAllDerivedObjectPointers(ClassID::Transform, &transforms, true));
    std::vector<Object*> byID = kept;
    // The expected order is worked out from the kept objects on their own, so the search result is
    // checked for content as well as for sorting.
    std::sort(byID.begin(), byID.end(), [](Object* a, Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    EXPECT_EQ(byID, transforms);
    for (Object* object : kept)
        DestroyObjectLocked(object);
}

TEST_F(ObjectRegistryTest, MainThreadLookupsStayCorrectWhileAWorkerGrowsTheMap)
{
    std::vector<Object*> resident;
    for (int i = 0; i < 1000; ++i)
        resident.push_back(NewTransform());

    // The worker enters enough objects to rehash the table (past 65535) while
    // the main thread keeps looking the resident ones up.
    std::atomic<bool> done { false };
    // Used by the worker alone until it has been joined; after that the main thread may read it.
    std::vector<Object*> added;
    std::thread worker([&] {
        for (int i = 0; i < 70000; ++i)
            added.push_back(ProduceObject(ClassID::Transform, 0, kMemBaseObject, kCreateObjectDefault));
        done = true;
    });
    int misses = 0;
    while (!done)
    {
        // The main thread looks up without taking the lock while the worker inserts. Wrong answers
        // are counted and checked once at the end, which keeps the loop tight.
        for (Object* object : resident)
            misses += InstanceIDToObjectNoLock(object->GetInstanceID()) != object;
    }
    worker.join();
    EXPECT_EQ(0, misses);

    // The lock is taken once around all 71000 destructions, since DestroySingleObject leaves the
    // locking to its caller.
    LockObjectRegistry();
    for (Object* object : added)
        Object::DestroySingleObject(object);
    for (Object* object : resident)
        Object::DestroySingleObject(object);
    UnlockObjectRegistry();
}

TEST_F(ObjectRegistryTest, ClearInstanceIDsOfLoadedObjectsZeroesOnlyMappedIDs)
{
    Object* object = ProduceObject(ClassID::Transform, 30, kMemBaseObject, kCreateObjectDefault);
    // Of these ids only 30 is in the map. No runtime object was made, so -12 is unused as well.
    int ids[] = { 30, 32, -12 };
    // The caller holds the lock for the whole call. An id set to 0 means that the object is loaded
    // already; the others keep their value.
    LockObjectRegistry();
    ClearInstanceIDsOfLoadedObjects(ids, 3);
    UnlockObjectRegistry();
    EXPECT_EQ(0, ids[0]);
    EXPECT_EQ(32, ids[1]);
    EXPECT_EQ(-12, ids[2]);
    DestroyObjectLocked(object);
}

class RecordingScriptingServices : public ScriptingServices
{
public:
    void CleanupMonoRuntime() override {}
    void CollectManagedGarbage() override {}
    void ReleaseScriptingObject(Object& object, uint32_t gcHandle) override
    {
        // Reads the wrapper from the object at the moment of release, so the list also shows that
        // the old wrapper was still bound then.
        released.push_back({ object.GetCachedScriptingObject(), gcHandle });
    }
    void DoSendMouseEvents(int, int) override {}
    // Handles count up from 7, so each pin can be recognised in the release list.
    uint32_t PinScriptingObject(_MonoObject*) override { return nextHandle++; }

    uint32_t nextHandle = 7;
    std::vector<std::pair<_MonoObject*, uint32_t>> released;
};

TEST_F(ObjectRegistryTest, ManagedWrapperIsPinnedOnBindAndReleasedOnRebindAndDestruction)
{
    // Made-up addresses that serve only for comparison; nothing in this test reads through them.
    _MonoObject* first = reinterpret_cast<_MonoObject*>(0x1000);
    _MonoObject* second = reinterpret_cast<_MonoObject*>(0x2000);
    Object* object = NewTransform();

    object->SetCachedScriptingObject(first); // no script host: stays unbound
    EXPECT_EQ(nullptr, object->GetCachedScriptingObject());

    RecordingScriptingServices scripting;
    SetScriptingServices(&scripting);
    object->SetCachedScriptingObject(first);
    EXPECT_EQ(first, object->GetCachedScriptingObject());
    EXPECT_EQ(7u, object->GetGCHandle());
    // Rebinding releases the first wrapper with its handle 7 and pins the second one as 8.
    object->SetCachedScriptingObject(second);
    EXPECT_EQ(8u, object->GetGCHandle());
    DestroyObjectLocked(object);
    // Reset only after the object is destroyed, as the destruction still has to release handle 8,
    // and before the local services object goes away.
    SetScriptingServices(nullptr);

    const std::vector<std::pair<_MonoObject*, uint32_t>> expected { { first, 7 }, { second, 8 } };
    EXPECT_EQ(expected, scripting.released);
}
}
