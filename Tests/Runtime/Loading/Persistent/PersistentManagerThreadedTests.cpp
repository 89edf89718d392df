// Loading-thread reads and their hand-over: preallocated level IDs, filtering
// of objects already loaded, budgeted integration in loading order, the
// single hand-over through a main-thread read, and the wait of the loading
// thread while the main thread integrates.
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Loading/Persistent/LoadProgress.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Loading/Persistent/Remapper.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace PersistentManagerThreadedTests
{
    using PersistentTestClasses::AwakeLog;

    // Drives the persistent manager's loading-thread entry points and checks what the main thread
    // can see before and after the hand-over. A threaded read leaves a record that
    // FindThreadedObject returns, while InstanceIDToObjectLocked stays null until the object is
    // registered. Hand-over goes through integration, which needs a thread inside
    // AllowIntegrationAndWait, or through a queue that is extracted, registered and then awoken,
    // in that order. Tests about waiting and stalling start real threads; the others call the
    // loading functions on their own thread. The awake log, counter and hook are static, so
    // expectations rely on the base SetUp having reset them.
    class ThreadedLoadTest : public PersistentManagerTest
    {
    protected:
        std::vector<int> AwokenIDs()
        {
            // Keeps the order of the log, so a comparison with this list checks the awake order
            // and the absence of repeated awakes as well as the IDs themselves.
            std::vector<int> ids;
            for (const PersistentTestClasses::AwakeRecord& record : AwakeLog())
                ids.push_back(record.instanceID);
            return ids;
        }
    };

    TEST_F(ThreadedLoadTest, PreallocatedLoadGivesLevelIDsFromTheRange)
    {
        Write("level1", TestFileBuilder().Terrain(1, 10, 0, 5).Terrain(5, 50).Build());
        // Hands out an ID before the load, so the range has to start above IDs already in use
        // rather than at the bottom.
        IDOf("other", 1);
        const int h = Manager().GetRemapper().GetHighestInstanceID();
        const int pathIDs[2] = { 1, 5 };
        int ids[2] = { 0, 0 };
        LoadProgress progress;
        ASSERT_EQ(Manager().LoadFileCompletelyThreaded("level1", pathIDs, ids, 2, true, &progress), 0);
        // The range starts at h + 2 and an object's ID is that start plus twice its path ID: path
        // 1 gives h + 4 and path 5 gives h + 12. If h were 2, the IDs would be 6 and 14.
        EXPECT_EQ(ids[0], h + 4);
        EXPECT_EQ(ids[1], h + 12);
        // The range reserves its whole span, including the IDs of paths 2 to 4, which have no
        // objects. The highest ID therefore moves to the end of the range, and the next regular ID
        // is h + 14.
        EXPECT_EQ(Manager().GetRemapper().GetHighestInstanceID(), h + 12);
        EXPECT_EQ(IDOf("next", 1), h + 14);
        EXPECT_EQ(progress.processedItems.load(), 2);
        EXPECT_EQ(PersistentTestClasses::ThreadedAwakeCount().load(), 2);

        // The objects are not registered and not persistent; the reference
        // read under the range points at the range's id.
        EXPECT_EQ(InstanceIDToObjectLocked(ids[0]), nullptr);
        EXPECT_TRUE(Manager().IsThreadedObjectPending(ids[0]));
        auto* first = dynamic_cast<PersistentTestClasses::TerrainData*>(Manager().FindThreadedObject(ids[0]));
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->IsPersistent());
        // Terrain(1, 10, 0, 5) stores a reference to path 5, which must resolve to the same ID the
        // load reported for that object, although neither object is registered yet.
        EXPECT_EQ(first->m_Other.GetInstanceID(), ids[1]);

        Manager().AwakeAllThreadedObjects();
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { ids[0], ids[1] }));
        EXPECT_EQ(AwakeLog()[0].mode, kAwakeLoadedThreaded);
        EXPECT_EQ(Terrain(ids[1])->m_Value, 50);
        // Once the range has ended the level's ids have no location.
        ObjectLocation location;
        EXPECT_FALSE(Manager().InstanceIDToObjectLocation(ids[0], location));
        EXPECT_FALSE(Manager().HasThreadedObjectsToIntegrate());
    }

    TEST_F(ThreadedLoadTest, PathIDsThatCannotFormARangeGetRegularIDs)
    {
        // Doubling 2000000000 gives 4000000000, which does not fit a 32-bit int, and a negative
        // path ID would fall below the start of a range. Both objects must still load.
        Write("level1", TestFileBuilder().Terrain(-4, 1).Terrain(2000000000, 2).Build());
        const int pathIDs[2] = { -4, 2000000000 };
        int ids[2] = { 0, 0 };
        ASSERT_EQ(Manager().LoadFileCompletelyThreaded("level1", pathIDs, ids, 2, true, nullptr), 0);
        ObjectLocation location;
        ASSERT_TRUE(Manager().InstanceIDToObjectLocation(ids[0], location));
        EXPECT_EQ(location.pathID, -4);
        ASSERT_TRUE(Manager().InstanceIDToObjectLocation(ids[1], location));
        EXPECT_EQ(location.pathID, 2000000000);
        // A small highest ID shows that no span was reserved for the large path ID. The two
        // objects take only ordinary IDs, which map back to their exact path IDs.
        EXPECT_LT(Manager().GetRemapper().GetHighestInstanceID(), 100);
        // The same flag that asks for level IDs made the objects non-persistent in the
        // preallocated case; with regular IDs they stay persistent.
        EXPECT_TRUE(Manager().FindThreadedObject(ids[1])->IsPersistent());
    }

    TEST_F(ThreadedLoadTest, WholeFileLoadSkipsLoadedObjectsAndCountsProgress)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Terrain(3, 3).Build());
        const int loaded = IDOf("level0", 2);
        // Registers object 2 through a main-thread read, so the whole-file load below meets an
        // object that already exists.
        ASSERT_NE(Manager().ReadObject(loaded), nullptr);
        LoadProgress progress;
        // Null lists with a count of -1 ask for every object in the file.
        ASSERT_EQ(Manager().LoadFileCompletelyThreaded("level0", nullptr, nullptr, -1, false, &progress), 0);
        EXPECT_EQ(progress.totalItems.load(), 3);
        // The skipped object counts as processed too, so progress reaches its total of 3 although
        // only two objects are read. Otherwise a progress display would stop short of the end.
        EXPECT_EQ(progress.processedItems.load(), 3);
        EXPECT_EQ(Manager().FindThreadedObject(loaded), nullptr);
        EXPECT_NE(Manager().FindThreadedObject(IDOf("level0", 1)), nullptr);
        EXPECT_NE(Manager().FindThreadedObject(IDOf("level0", 3)), nullptr);
        EXPECT_TRUE(Manager().GetSerializedFile("level0") != nullptr);

        EXPECT_EQ(Manager().LoadFileCompletelyThreaded("missing", nullptr, nullptr, -1, false, nullptr), 1);
    }

    TEST_F(ThreadedLoadTest, ListLoadFiltersAndReadsEachIDOnce)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Build());
        const int a = IDOf("level0", 1);
        const int b = IDOf("level0", 2);
        // Mixes two valid IDs with a zero, a repeat of a and an ID that was never handed out.
        // Progress must advance by all five entries, while the awake counter shows just two reads.
        const int ids[5] = { a, 0, b, a, 12345 };
        LoadProgress progress;
        Manager().LoadObjectsThreaded(ids, 5, &progress);
        EXPECT_EQ(progress.processedItems.load(), 5);
        EXPECT_EQ(PersistentTestClasses::ThreadedAwakeCount().load(), 2);
        EXPECT_NE(Manager().FindThreadedObject(a), nullptr);
        // A second list load finds the records and reads nothing again.
        Manager().LoadObjectsThreaded(ids, 3, nullptr);
        EXPECT_EQ(PersistentTestClasses::ThreadedAwakeCount().load(), 2);
        // An empty list is accepted, even though the pointer passed is not null.
        Manager().LoadObjectsThreaded(ids, 0, nullptr);
    }

    TEST_F(ThreadedLoadTest, MainThreadReadTakesOverACompletedRecord)
    {
        Write("level0", TestFileBuilder().Terrain(1, 7).Build());
        const int id = IDOf("level0", 1);
        Object* threaded = Manager().ReadObjectThreaded(id);
        ASSERT_NE(threaded, nullptr);
        // Asking again for an ID that has a completed record returns the same object instead of
        // reading a second one.
        EXPECT_EQ(Manager().ReadObjectThreaded(id), threaded);
        // Rewriting the file shows whether the main thread reads it again.
        Write("level0", TestFileBuilder().Terrain(1, 8).Build());
        Object* object = Manager().ReadObject(id);
        EXPECT_EQ(object, threaded);
        EXPECT_EQ(InstanceIDToObjectLocked(id), threaded);
        ASSERT_EQ(AwakeLog().size(), 1u);
        EXPECT_EQ(AwakeLog()[0].mode, kAwakeLoadedThreaded);
        // The value 7 comes from the file as it was during the threaded read; a fresh read would
        // give 8. Together with the equal pointers it proves that the record was handed over, not
        // replaced.
        EXPECT_EQ(static_cast<PersistentTestClasses::TerrainData*>(object)->m_Value, 7);
        EXPECT_FALSE(Manager().HasThreadedObjectsToIntegrate());
    }

    TEST_F(ThreadedLoadTest, IntegrationHandsOverNothingUntilAllowedAndOneRecordOnANegativeBudget)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Terrain(3, 3).Build());
        ASSERT_EQ(Manager().LoadFileCompletelyThreaded("level0", nullptr, nullptr, -1, false, nullptr), 0);
        // Even a large budget hands over nothing here, because no thread has allowed integration
        // yet.
        Manager().IntegrateAllThreadedObjects(1000.0);
        EXPECT_TRUE(AwakeLog().empty());

        std::atomic<bool> waitEnded { false };
        std::thread loading([&] {
            Manager().AllowIntegrationAndWait();
            // Set only after the wait returns, so the check after join proves that integrating the
            // last record released the loading thread.
            waitEnded = true;
        });
        // The first calls may come before the loading thread allows it.
        const double deadline = GetTimeSinceStartup() + 10.0;
        // A negative budget is used up at once, yet each call still hands over one completed
        // record, so integration cannot starve. The loop ends after object 1, the next call adds
        // object 2, and the large budget then takes object 3.
        while (AwakeLog().empty() && GetTimeSinceStartup() < deadline)
            Manager().IntegrateAllThreadedObjects(-1.0);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { IDOf("level0", 1) }));
        Manager().IntegrateAllThreadedObjects(-1.0);
        EXPECT_EQ(AwakeLog().size(), 2u);
        Manager().IntegrateAllThreadedObjects(1000.0);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { IDOf("level0", 1), IDOf("level0", 2), IDOf("level0", 3) }));
        loading.join();
        EXPECT_TRUE(waitEnded.load());
        EXPECT_FALSE(Manager().HasThreadedObjectsToIntegrate());
        EXPECT_NE(InstanceIDToObjectLocked(IDOf("level0", 3)), nullptr);
    }

    TEST_F(ThreadedLoadTest, LoadOnAnotherThreadIsIntegratedByTheMainThread)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1, 0, 2).Terrain(2, 2).Build());
        const int id = IDOf("level0", 1);
        std::thread loading([&] {
            // Off the main thread a dereference reads through the loading path.
            Object* object = InstanceIDToObjectThreadSafe(id);
            EXPECT_NE(object, nullptr);
            Manager().AllowIntegrationAndWait();
        });
        // A single read stays in the being-loaded set until the next batch
        // load, so the wait is for the registration itself.
        const double deadline = GetTimeSinceStartup() + 10.0;
        // Polls with the locked look-up, which finds registered objects only, so the loop itself
        // does not trigger a read. The deadline keeps a failed hand-over from spinning here
        // forever.
        while (InstanceIDToObjectLocked(id) == nullptr && GetTimeSinceStartup() < deadline)
        {
            Manager().IntegrateAllThreadedObjects(0.01);
            Thread::Sleep(0.001);
        }
        loading.join();
        ASSERT_NE(Terrain(id), nullptr);
        EXPECT_EQ(Terrain(id)->m_Value, 1);
        EXPECT_EQ(Terrain(id)->m_Other.GetInstanceID(), IDOf("level0", 2));
    }

    // A read on another thread can be in progress while integration is
    // allowed: its record is first in the list but not completed yet.
    TEST_F(ThreadedLoadTest, IntegrationStallsOnARecordStillBeingRead)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Build());
        const int id = IDOf("level0", 1);
        std::atomic<bool> reading { false };
        std::atomic<bool> release { false };
        // Holds the reader inside the object's threaded awake step. The first flag reports that
        // the record is in progress, and the second lets the read finish, so the main thread
        // controls how long the record stays incomplete.
        PersistentTestClasses::ThreadedAwakeHook() = [&] {
            reading = true;
            while (!release)
                Thread::Sleep(0.001);
        };
        std::thread reader([&] { Manager().ReadObjectThreaded(id); });
        std::thread loading;
        const double deadline = GetTimeSinceStartup() + 10.0;
        while (!reading && GetTimeSinceStartup() < deadline)
            Thread::Sleep(0.001);
        ASSERT_TRUE(reading.load());
        // Started only once the reader is known to be inside the hook; otherwise the record might
        // be completed, or not exist yet, when integration begins.
        loading = std::thread([&] { Manager().AllowIntegrationAndWait(); });

        LogCapture log;
        while (!log.Contains("Stalling Integration because ThreadAwake for object is not completed") &&
            GetTimeSinceStartup() < deadline)
            Manager().IntegrateAllThreadedObjects(1.0);
        EXPECT_TRUE(log.Contains("Stalling Integration because ThreadAwake for object is not completed"));
        // Asking for this one object by ID must not get round the stall: it returns null with an
        // error and leaves the record in place for later.
        EXPECT_EQ(Manager().IntegrateObject(id), nullptr);
        EXPECT_TRUE(log.Contains("Internal thread activation error. Activating object that has not been fully thread loaded."));
        EXPECT_TRUE(Manager().HasThreadedObjectsToIntegrate());

        // Lets the read complete. The same record must then be integrated normally and awoken
        // exactly once, despite the earlier refused attempts.
        release = true;
        reader.join();
        while (InstanceIDToObjectLocked(id) == nullptr && GetTimeSinceStartup() < deadline)
            Manager().IntegrateAllThreadedObjects(1.0);
        loading.join();
        EXPECT_NE(InstanceIDToObjectLocked(id), nullptr);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { id }));
    }

    TEST_F(ThreadedLoadTest, CorruptObjectOnTheLoadingThreadLeavesAnEmptyRecord)
    {
        // Object 1 has 5 stored bytes, but a TerrainData needs 12: a 4-byte value and an 8-byte
        // reference. The load as a whole still succeeds, and object 2 is unaffected.
        Write("level0", TestFileBuilder().Object(1, ClassID::TerrainData, Bytes(5, 1)).Terrain(2, 2).Build());
        LogCapture log;
        ASSERT_EQ(Manager().LoadFileCompletelyThreaded("level0", nullptr, nullptr, -1, false, nullptr), 0);
        EXPECT_EQ(Manager().FindThreadedObject(IDOf("level0", 1)), nullptr);
        LoadedObjectAwakeQueue queue;
        Manager().ExtractAwakeQueue(queue);
        // The failed read adds no entry to the queue, so only object 2 is registered and awoken.
        EXPECT_EQ(queue.GetEntryCount(), 1u);
        queue.RegisterInstanceIDs();
        PersistentManager::AwakeQueueAfterThreadedLoad(queue);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { IDOf("level0", 2) }));
        EXPECT_EQ(InstanceIDToObjectLocked(IDOf("level0", 1)), nullptr);
    }

    // An object read during a whole-file load that reaches back to itself
    // (a damaged behaviour naming itself as its script, read at once on the
    // main thread) gets nothing: a second copy would take its id, and the
    // copy being read could then never be registered or freed.
    TEST_F(ThreadedLoadTest, AReadReachingBackToAnObjectStillBeingReadGetsNoSecondCopy)
    {
        Write("level0", TestFileBuilder().Terrain(1, 1).Build());
        const int id = IDOf("level0", 1);
        // A marker that is neither null nor a real object and is never dereferenced. Finding null
        // afterwards proves that the hook ran and that the nested read returned nothing.
        Object* reachedBack = reinterpret_cast<Object*>(1);
        PersistentTestClasses::ThreadedAwakeHook() = [&] { reachedBack = Manager().ReadObject(id); };
        LogCapture log;
        ASSERT_EQ(Manager().LoadFileCompletelyThreaded("level0", nullptr, nullptr, -1, false, nullptr), 0);
        // Cleared at once because the hook captures locals of this test by reference.
        PersistentTestClasses::ThreadedAwakeHook() = nullptr;
        EXPECT_EQ(reachedBack, nullptr);
        EXPECT_EQ(InstanceIDToObjectLocked(id), nullptr);
        Object* threaded = Manager().FindThreadedObject(id);
        ASSERT_NE(threaded, nullptr);

        LoadedObjectAwakeQueue queue;
        Manager().ExtractAwakeQueue(queue);
        queue.RegisterInstanceIDs();
        PersistentManager::AwakeQueueAfterThreadedLoad(queue);
        // The object registered under the ID is the copy that was being read when the nested
        // request came, so the refused request did not disturb it.
        EXPECT_EQ(InstanceIDToObjectLocked(id), threaded);
        EXPECT_EQ(AwokenIDs(), (std::vector<int> { id }));
        EXPECT_FALSE(log.Contains("is already registered")) << log.Text();
    }

    TEST_F(ThreadedLoadTest, IntegrateObjectOfAnUnknownIDGivesNull)
    {
        // No location was given an ID in this test, so 40 has neither an object nor a record, and
        // the call must simply return null.
        EXPECT_EQ(Manager().IntegrateObject(40), nullptr);
        EXPECT_FALSE(Manager().IsThreadedObjectPending(40));
    }
}
