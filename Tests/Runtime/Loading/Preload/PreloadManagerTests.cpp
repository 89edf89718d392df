// The preload thread and its main-thread steps with recording operations:
// the order of thread parts by priority, the per-frame completion of
// operations that must finish within the frame, the hand-over of a waiting
// main-thread part (held back by scene activation, released by stopping and
// by completing everything), the busy test, delivery and release.
#include "Runtime/Loading/Preload/PreloadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace PreloadManagerTestsDetail
{
    // The tests' common record of which steps ran and in what order. Thread parts add lines from
    // the loading thread and main parts from the thread that steps the manager, so Add takes the
    // mutex. Operations keep a reference to it, so each test declares its journal ahead of the
    // manager, which is then destroyed first.
    struct Journal
    {
        std::mutex mutex;
        std::vector<std::string> lines;
        void Add(const std::string& line)
        {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        }
    };

    // Writes "<name> thread" and "<name> main" into the journal, so a test can compare the whole
    // sequence of steps at once. The destructor is protected: a test cannot delete an operation or
    // put one on the stack, and gives up its reference with Release.
    class RecordingOperation : public PreloadManagerOperation
    {
    public:
        RecordingOperation(Journal& journal, std::string name, int priority, bool needsMainThread = true)
            : m_Journal(journal), m_Name(std::move(name)), m_NeedsMainThread(needsMainThread)
        {
            SetPriority(priority);
        }
        void LoadOnThread() override { m_Journal.Add(m_Name + " thread"); }
        void FinishOnMainThread() override
        {
            m_Journal.Add(m_Name + " main");
            // The operation marks itself done only here, so one built with needsMainThread false
            // does not do so by its own code.
            MarkDone(1.0f);
        }
        bool NeedsMainThreadFinish() override { return m_NeedsMainThread; }
        bool MustFinishWithinFrame() override { return mustFinish; }
        bool GetAllowSceneActivation() override { return allowActivation.load(); }
        void SetAllowSceneActivation(bool allow) override { allowActivation.store(allow); }

        // A plain bool, unlike the flag below, so it is set before the operation is added.
        bool mustFinish = false;
        std::atomic<bool> allowActivation { true };
        // Counts across all tests of the process; a test that reads it sets it to zero first.
        static int s_Destroyed;

    protected:
        ~RecordingOperation() override { ++s_Destroyed; }

    private:
        Journal& m_Journal;
        std::string m_Name;
        bool m_NeedsMainThread;
    };
    int RecordingOperation::s_Destroyed = 0;

    // Steps at most 2000 frames and returns silently if the condition never came true, so the
    // caller's expectations have to notice that. The condition is tested ahead of each frame: if
    // it already holds, no frame runs.
    void StepUntil(PreloadManager& manager, const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000 && !done(); ++i)
            manager.UpdateFrame();
    }

    TEST(PreloadManager, HigherPriorityRunsFirstAndEqualOnesInTheOrderAdded)
    {
        Journal journal;
        PreloadManager manager;
        // "c" is added third but has priority 5, so it goes first; the others share priority 0 and
        // keep their order. "d" has no main part and leaves one line, which makes seven lines for
        // four operations.
        RecordingOperation* operations[] = { new RecordingOperation(journal, "a", 0), new RecordingOperation(journal, "b", 0),
            new RecordingOperation(journal, "c", 5), new RecordingOperation(journal, "d", 0, false) };
        for (RecordingOperation* operation : operations)
            manager.AddOperation(operation);
        // Adding alone does not start the thread. All four are queued before any runs, so the
        // order below comes from the priorities and not from timing.
        EXPECT_FALSE(manager.IsThreadRunning());
        manager.CompleteAll();
        const std::vector<std::string> expected = { "c thread", "c main", "a thread", "a main", "b thread", "b main",
            "d thread" };
        EXPECT_EQ(journal.lines, expected);
        for (RecordingOperation* operation : operations)
        {
            // "d" is exempt because it has no main part to mark it done.
            EXPECT_TRUE(operation->IsDone() || operation == operations[3]);
            // The manager has dropped its reference by now; the one left is the test's own, given
            // up on the next line.
            EXPECT_EQ(operation->GetRefCount(), 1);
            operation->Release();
        }
        EXPECT_FALSE(manager.IsBusy());
    }

    TEST(PreloadManager, AFrameWithAMustFinishOperationEndsWithTheQueueEmpty)
    {
        Journal journal;
        PreloadManager manager;
        auto* first = new RecordingOperation(journal, "first", 0);
        auto* urgent = new RecordingOperation(journal, "urgent", 0);
        urgent->mustFinish = true;
        manager.AddOperation(first);
        manager.AddOperation(urgent);
        // One single frame has to complete "first" as well, which does not ask for it itself but
        // was added ahead of "urgent".
        manager.UpdateFrame();
        EXPECT_FALSE(manager.IsBusy());
        EXPECT_TRUE(first->IsDone());
        EXPECT_TRUE(urgent->IsDone());
        first->Release();
        urgent->Release();
    }

    TEST(PreloadManager, HeldBackActivationWaitsUntilAllowedAndKeepsTheManagerBusy)
    {
        Journal journal;
        PreloadManager manager;
        auto* level = new RecordingOperation(journal, "level", 0);
        level->allowActivation = false;
        int completions = 0;
        level->SetCompletionCallback([](AsyncOperation*, void* count) { ++*static_cast<int*>(count); }, &completions, nullptr);
        manager.AddOperation(level);
        StepUntil(manager, [&] { return journal.lines.size() == 1; });
        // Gives the main part twenty chances to run. Without these frames the journal could lack
        // "level main" merely because no step had come by yet.
        for (int i = 0; i < 20; ++i)
            manager.UpdateFrame();
        EXPECT_EQ(journal.lines, std::vector<std::string> { "level thread" });
        // The loading thread waits for the main thread: the perform mutex is
        // free, yet the operation is current.
        EXPECT_TRUE(manager.IsBusy());
        EXPECT_FALSE(level->IsDone());
        level->SetAllowSceneActivation(true);
        StepUntil(manager, [&] { return completions == 1; });
        EXPECT_TRUE(level->IsDone());
        EXPECT_EQ(completions, 1);
        level->Release();
    }

    TEST(PreloadManager, CompletingOrStoppingRunsAHeldBackMainThreadPart)
    {
        // Activation stays disallowed in both rounds, so a finished operation shows that
        // CompleteAll and Stop each override the hold.
        for (bool stop : { false, true })
        {
            Journal journal;
            PreloadManager manager;
            auto* level = new RecordingOperation(journal, "level", 0);
            level->allowActivation = false;
            manager.AddOperation(level);
            StepUntil(manager, [&] { return journal.lines.size() == 1; });
            if (stop)
                manager.Stop();
            else
                manager.CompleteAll();
            EXPECT_TRUE(level->IsDone()) << stop;
            // Only the round that stops demands that the thread is gone; after CompleteAll the
            // expression is false whether it runs or not.
            EXPECT_FALSE(manager.IsThreadRunning() && stop);
            level->Release();
        }
    }

    TEST(PreloadManager, StoppingReleasesQueuedOperationsWithOnlyTheirCleanUpAndRestartsOnDemand)
    {
        Journal journal;
        PreloadManager manager;
        // Held in the thread part's wait so the second stays queued.
        auto* blocker = new RecordingOperation(journal, "blocker", 0);
        blocker->allowActivation = false;
        auto* queued = new RecordingOperation(journal, "queued", 0);
        int calls = 0;
        int cleanUps = 0;
        // Both callbacks get the same data pointer, so one struct carries the two counters and
        // shows which callback ran.
        struct Counters
        {
            int* calls;
            int* cleanUps;
        } counters { &calls, &cleanUps };
        queued->SetCompletionCallback([](AsyncOperation*, void* data) { ++*static_cast<Counters*>(data)->calls; }, &counters,
            [](void* data) { ++*static_cast<Counters*>(data)->cleanUps; });
        manager.AddOperation(blocker);
        StepUntil(manager, [&] { return journal.lines.size() == 1; });
        manager.AddOperation(queued);
        manager.Stop();
        // The queued operation never ran: its completion is not delivered, but its data is still
        // cleaned up, exactly once, and the queue's reference is dropped.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(cleanUps, 1);
        EXPECT_FALSE(queued->IsDone());
        EXPECT_EQ(queued->GetRefCount(), 1);

        // A later step starts the thread again for new work.
        auto* later = new RecordingOperation(journal, "later", 0);
        manager.AddOperation(later);
        manager.CompleteAll();
        EXPECT_TRUE(later->IsDone());
        for (RecordingOperation* operation : { blocker, queued, later })
            operation->Release();
    }

    // A thread part that returns a moment after the stop began, so the thread
    // leaves while the stop's steps are running with work still queued.
    class LateOperation : public RecordingOperation
    {
    public:
        LateOperation(Journal& journal, std::atomic<bool>& stopping, int delayMicroseconds)
            : RecordingOperation(journal, "late", 0, false), m_Stopping(stopping), m_Delay(delayMicroseconds)
        {
        }
        void LoadOnThread() override
        {
            // The line is written before the wait, so the test can tell that the thread is inside
            // this part. The loop ends only once the flag is set, which the test therefore does
            // before it calls Stop.
            RecordingOperation::LoadOnThread();
            while (!m_Stopping.load())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::microseconds(m_Delay));
        }

    private:
        std::atomic<bool>& m_Stopping;
        int m_Delay;
    };

    TEST(PreloadManager, StoppingNeverStartsTheThreadAgainForWhatIsStillQueued)
    {
        // The delays sweep the stop's step so that the thread's exit lands
        // inside one of them in some rounds.
        for (int round = 0; round < 48; ++round)
        {
            Journal journal;
            std::atomic<bool> stopping { false };
            PreloadManager manager;
            // Round 0 waits 0 microseconds, round 1 waits 250 and round 47 waits 11750; the
            // remainder would wrap to 0 only at round 48.
            auto* late = new LateOperation(journal, stopping, (round * 250) % 12000);
            auto* queued = new RecordingOperation(journal, "queued", 0, false);
            manager.AddOperation(late);
            // "queued" is added only after "late" has begun, so it is still in the queue when the
            // stop starts.
            StepUntil(manager, [&] {
                std::lock_guard<std::mutex> lock(journal.mutex);
                return !journal.lines.empty();
            });
            manager.AddOperation(queued);
            stopping = true;
            manager.Stop();
            EXPECT_FALSE(manager.IsThreadRunning()) << "round " << round;
            EXPECT_EQ(journal.lines, (std::vector<std::string> { "late thread" })) << "round " << round;
            late->Release();
            queued->Release();
        }
    }

    TEST(PreloadManager, IntegrationBudgetFollowsThePriorityAndPriorityOnlyChangesWhileRunning)
    {
        EXPECT_DOUBLE_EQ(PreloadManager::IntegrationBudgetSeconds(0), 0.002);
        EXPECT_DOUBLE_EQ(PreloadManager::IntegrationBudgetSeconds(1), 0.004);
        EXPECT_DOUBLE_EQ(PreloadManager::IntegrationBudgetSeconds(2), 0.010);
        EXPECT_DOUBLE_EQ(PreloadManager::IntegrationBudgetSeconds(4), 0.050);
        // 3 has no budget of its own and gets the same 0.004 as 1.
        EXPECT_DOUBLE_EQ(PreloadManager::IntegrationBudgetSeconds(3), 0.004);
        PreloadManager manager;
        // No operation was added and the thread is not running, so the 4 is ignored and the
        // priority stays at 2.
        manager.SetLoadingPriority(4);
        EXPECT_EQ(manager.GetLoadingPriority(), 2);
    }

    TEST(PreloadManager, DestroyingTheManagerWithWorkLeftNeitherHangsNorLeaks)
    {
        Journal journal;
        RecordingOperation::s_Destroyed = 0;
        {
            PreloadManager manager;
            auto* held = new RecordingOperation(journal, "held", 0);
            held->allowActivation = false;
            manager.AddOperation(held);
            StepUntil(manager, [&] { return journal.lines.size() == 1; });
            auto* never = new RecordingOperation(journal, "never", 0);
            manager.AddOperation(never);
            // From here the manager holds the last references, and neither pointer may be used
            // again. The inner scope then destroys the manager before the count is checked.
            never->Release();
            held->Release();
        }
        // The queue's references were the last ones.
        EXPECT_EQ(RecordingOperation::s_Destroyed, 2);
        // Destroying the manager still runs the main part that was held back, while "never" leaves
        // no line at all.
        EXPECT_EQ(journal.lines, (std::vector<std::string> { "held thread", "held main" }));
    }
}
