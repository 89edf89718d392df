// Destroying loaded objects while a loading thread reads: the loading thread
// holds the persistent manager's lock across its reads and takes the object
// registry's lock inside it, so destruction must never hold the registry lock
// while it waits for the persistent manager's.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/Object.h"
#include "Tests/Runtime/Loading/Persistent/PersistentTestSetup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace DestroyWhileLoadingTests
{
    // Ends the process with a failure when the test has not finished in
    // time: a deadlocked test cannot be joined, and must not hang the run.
    class DeadlockWatchdog
    {
    public:
        explicit DeadlockWatchdog(std::chrono::seconds limit)
        {
            std::thread([done = m_Done, limit] {
                auto until = std::chrono::steady_clock::now() + limit;
                while (std::chrono::steady_clock::now() < until)
                {
                    if (done->load())
                        return;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                std::fputs("Deadlock: the test did not finish in time\n", stderr);
                std::_Exit(1);
            }).detach();
        }
        ~DeadlockWatchdog() { m_Done->store(true); }

    private:
        // Never freed: the detached thread may still read it after the test.
        std::atomic<bool>* m_Done = new std::atomic<bool>(false);
    };

    TEST_F(PersistentManagerTest, DestroyingLoadedObjectsWhileALoadingThreadReadsDoesNotDeadlock)
    {
        Write("loaded", TestFileBuilder().Terrain(1, 1).Terrain(2, 2).Build());
        Write("streamed", TestFileBuilder().Terrain(1, 3).Build());
        int doomed[2] = { IDOf("loaded", 1), IDOf("loaded", 2) };
        ASSERT_NE(Terrain(doomed[0]), nullptr);
        ASSERT_NE(Terrain(doomed[1]), nullptr);
        ASSERT_TRUE(Terrain(doomed[0])->IsPersistent());
        int streamed = IDOf("streamed", 1);

        DeadlockWatchdog watchdog(std::chrono::seconds(10));
        std::thread destroyer;
        std::atomic<bool> destroyed { false };
        Object* lookedUp = nullptr;
        PersistentTestClasses::ThreadedAwakeHook() = [&] {
            // Here the loading thread holds the persistent manager's lock.
            // The destruction starts meanwhile and waits for that lock; the
            // loading thread then looks an object up in the registry.
            destroyer = std::thread([&] {
                DestroyObjectsByInstanceIDs(doomed, 2);
                destroyed = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            lookedUp = InstanceIDToObjectLocked(doomed[0]);
        };
        Manager().LoadObjectsThreaded(&streamed, 1, nullptr);
        PersistentTestClasses::ThreadedAwakeHook() = nullptr;
        destroyer.join();

        EXPECT_TRUE(destroyed.load());
        EXPECT_NE(lookedUp, nullptr);
        EXPECT_EQ(InstanceIDToObjectLocked(doomed[0]), nullptr);
        EXPECT_EQ(InstanceIDToObjectLocked(doomed[1]), nullptr);
        EXPECT_TRUE(Manager().IsThreadedObjectPending(streamed));
        Manager().AwakeAllThreadedObjects();
        EXPECT_EQ(Terrain(streamed)->m_Value, 3);
    }
}
