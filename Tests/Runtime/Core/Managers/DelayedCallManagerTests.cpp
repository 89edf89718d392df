// Delayed calls: due times and mode masks, repetition and its catch-up,
// once-per-frame calls, cancellation and scheduling from inside a pass,
// owners that disappear, and the clean-ups at each way a call can end.
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace DelayedCallManagerTests
{
    // Names are appended in the order of the calls. Runs and clean-ups have separate lists, so the
    // log does not show how the two interleave.
    struct CallLog
    {
        std::vector<std::string> runs;
        std::vector<std::string> cleanups;
    };
    // The callbacks are free functions and reach the current test's log through this pointer. It
    // must stay set until ClearAll in TearDown has run, because the clean-ups write through it.
    CallLog* s_Log;

    // User data is a C string naming the call.
    void RecordRun(Object*, void* userData) { s_Log->runs.push_back(static_cast<const char*>(userData)); }
    void RecordCleanup(void* userData) { s_Log->cleanups.push_back(static_cast<const char*>(userData)); }

    class DelayedCallManagerTest : public ::testing::Test
    {
    protected:
        // Must stay the first member: the references and the owner below are initialised from it,
        // in order of declaration.
        ManagerTestSetup::EngineManagers managers;
        DelayedCallManager& delayed = *managers.delayed;
        TimeManager& time = *managers.time;
        // Any live object serves as the owner of the calls.
        Object* owner = managers.time;
        CallLog log;

        void SetUp() override
        {
            s_Log = &log;
            // Every frame advances by exactly 0.02 s.
            time.SetCaptureFrameRate(50);
        }
        void TearDown() override
        {
            // Calls still pending end with the manager; their clean-ups log.
            delayed.ClearAll();
            s_Log = nullptr;
        }

        // The cast is needed because user data is passed as a plain void pointer; the callbacks
        // here just read the string.
        void Schedule(const char* name, float delay, float repeatRate = 0.0f, int mode = kRunAfterUpdate,
            DelayedCallback callback = &RecordRun)
        {
            delayed.CallDelayed(callback, owner, delay, const_cast<char*>(name), repeatRate, &RecordCleanup, mode);
        }
        // Moves the time on without running any delayed call; that takes a separate
        // delayed.Update.
        void NextFrame() { time.Update(); }
        int Runs(const std::string& name) const { return static_cast<int>(std::count(log.runs.begin(), log.runs.end(), name)); }
    };
}
using namespace DelayedCallManagerTests;

TEST_F(DelayedCallManagerTest, CallsRunInTimeOrderOnlyInPassesOfTheirModeAndOnceDue)
{
    Schedule("late", 0.05f);
    Schedule("now", 0.0f);
    Schedule("render", 0.0f, 0.0f, kRunAfterRender);
    // "now" is already due, but neither it nor "render" has the fixed step in its mode, so this
    // pass runs nothing.
    delayed.Update(kRunInFixedStep);
    EXPECT_TRUE(log.runs.empty());

    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(log.runs, std::vector<std::string>({ "now" }));
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "now" }));

    NextFrame();
    NextFrame();
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("late"), 0); // 0.04 s is not yet 0.05 s
    NextFrame();
    delayed.Update(kRunAfterUpdate | kRunAfterRender);
    // "render" has been due since time 0 and "late" since 0.05 s, so "render" goes first although
    // it was scheduled after "late".
    EXPECT_EQ(log.runs, std::vector<std::string>({ "now", "render", "late" }));
    EXPECT_EQ(delayed.GetCallCount(), 0);
}

TEST_F(DelayedCallManagerTest, RepeatingCallCatchesUpMissedRepetitionsWithoutItsCleanup)
{
    // Replaces the fixture's 50 frames per second. A quarter is exact in binary, so the time
    // reaches exactly 1 and the fourth repetition is due.
    time.SetCaptureFrameRate(4); // quarter seconds add up exactly
    Schedule("tick", 0.25f, 0.25f);
    for (int frame = 0; frame < 4; ++frame)
        NextFrame(); // now 1 s
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("tick"), 4); // due at 0.25, 0.5, 0.75 and 1
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("tick"), 4);
    EXPECT_TRUE(log.cleanups.empty());

    // With no matching function given, the owner and the callback alone select the call.
    // Cancelling is what finally ends the repetition, so the clean-up runs here.
    delayed.CancelCallDelayed(owner->GetInstanceID(), &RecordRun, nullptr, nullptr);
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "tick" }));
}

TEST_F(DelayedCallManagerTest, OncePerFrameCallRunsOnceInEachLaterFrame)
{
    Schedule("poll", 0.0f, -1.0f, kRunAfterUpdate | kOncePerFrame);
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("poll"), 0); // not before the next frame
    for (int frame = 1; frame <= 3; ++frame)
    {
        NextFrame();
        delayed.Update(kRunAfterUpdate);
        // The second pass of the same frame must add nothing, which is why the count equals the
        // frame number.
        delayed.Update(kRunAfterUpdate);
        EXPECT_EQ(Runs("poll"), frame);
    }
}

// Without the once-per-frame bit a negative rate would keep the call due after
// every run, so one pass would never end.
TEST_F(DelayedCallManagerTest, NegativeRateWithoutOncePerFrameRunsOncePerFrame)
{
    Schedule("poll", 0.0f, -1.0f);
    // Unlike the call with the once-per-frame bit above, this one already runs in the frame that
    // scheduled it.
    delayed.Update(kRunAfterUpdate);
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("poll"), 1);
    NextFrame();
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("poll"), 2);
}

TEST_F(DelayedCallManagerTest, RateTooSmallToMoveTheTimeOnIsBoundedPerPass)
{
    for (int frame = 0; frame < 50; ++frame)
        NextFrame(); // 1 s: 10^9 repetitions of 1e-9 s behind
    Schedule("stuck", 0.0f, 1e-9f);
    delayed.Update(kRunAfterUpdate);
    // The pass must stop at the limit instead of going on for as long as the call stays due.
    EXPECT_EQ(Runs("stuck"), DelayedCallManager::kMaximumRunsPerPass);
}

namespace DelayedCallManagerTests
{
    // The callbacks below reach the manager and the owner through these, so a test sets the ones
    // its callback uses before it runs a pass.
    DelayedCallManager* s_Manager;
    Object* s_Owner;

    void CancelOthers(Object* object, void* userData)
    {
        RecordRun(object, userData);
        // Matches calls to RecordRun, so the running call, which was scheduled with CancelOthers,
        // is not among those cancelled.
        s_Manager->CancelCallDelayed(s_Owner->GetInstanceID(), &RecordRun, nullptr, nullptr);
    }
    void CancelSelf(Object* object, void* userData)
    {
        RecordRun(object, userData);
        // Names its own function, so the entry being cancelled is the one that is running.
        s_Manager->CancelCallDelayed(s_Owner->GetInstanceID(), &CancelSelf, nullptr, nullptr);
    }
    void ScheduleAnother(Object* object, void* userData)
    {
        RecordRun(object, userData);
        // The delay of 0 makes the new call due at once, so nothing but the pass boundary can hold
        // it back.
        s_Manager->CallDelayed(&RecordRun, object, 0.0f, const_cast<char*>("added"), 0.0f, &RecordCleanup, kRunAfterUpdate);
    }
}

TEST_F(DelayedCallManagerTest, CancellingFromACallbackDropsCallsLaterInTheSamePass)
{
    s_Manager = &delayed;
    s_Owner = owner;
    Schedule("first", 0.0f, 0.0f, kRunAfterUpdate, &CancelOthers);
    Schedule("second", 0.0f);
    Schedule("third", 0.0f);
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(log.runs, std::vector<std::string>({ "first" }));
    // "second" and "third" are cleaned up while "first" is still running; its own clean-up follows
    // once its callback has returned.
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "second", "third", "first" }));
    EXPECT_EQ(delayed.GetCallCount(), 0);
}

TEST_F(DelayedCallManagerTest, RepeatingCallThatCancelsItselfEndsWithOneCleanup)
{
    s_Manager = &delayed;
    s_Owner = owner;
    Schedule("once", 0.0f, 0.01f, kRunAfterUpdate, &CancelSelf);
    // Five frames make 0.1 s, enough for about ten repetitions at 0.01 s, so a cancellation that
    // came too late would show as extra runs.
    for (int frame = 0; frame < 5; ++frame)
        NextFrame();
    delayed.Update(kRunAfterUpdate);
    NextFrame();
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(Runs("once"), 1);
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "once" }));
}

TEST_F(DelayedCallManagerTest, CallScheduledDuringAPassWaitsForTheNextPass)
{
    s_Manager = &delayed;
    Schedule("adder", 0.0f, 0.0f, kRunAfterUpdate, &ScheduleAnother);
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(log.runs, std::vector<std::string>({ "adder" }));
    delayed.Update(kRunAfterUpdate);
    EXPECT_EQ(log.runs, std::vector<std::string>({ "adder", "added" }));
}

TEST_F(DelayedCallManagerTest, CallOfAnObjectThatIsGoneIsDroppedWithItsCleanup)
{
    // The class does not matter here: this is a second object beside the manager under test, made
    // to be an owner that can be destroyed.
    Object* doomed = ProduceObject(ClassID::DelayedCallManager, 0, kMemBaseObject, kCreateObjectDefault);
    delayed.CallDelayed(&RecordRun, doomed, 0.0f, const_cast<char*>("orphan"), 0.0f, &RecordCleanup, kRunAfterUpdate);
    DestroyObjectNow(doomed);
    delayed.Update(kRunAfterUpdate);
    EXPECT_TRUE(log.runs.empty());
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "orphan" }));
}

TEST_F(DelayedCallManagerTest, QueriesAndCancellationMatchOnUserData)
{
    Schedule("a", 1.0f);
    Schedule("b", 1.0f);
    // Receives the call's own data first and the data asked for second. It compares the text,
    // since equal string literals need not share an address.
    auto sameName = [](void* callData, void* matchData) {
        return std::string(static_cast<const char*>(callData)) == static_cast<const char*>(matchData);
    };
    const int id = owner->GetInstanceID();
    EXPECT_TRUE(delayed.HasDelayedCall(id, &RecordRun, sameName, const_cast<char*>("a")));
    EXPECT_FALSE(delayed.HasDelayedCall(id, &RecordRun, sameName, const_cast<char*>("c")));
    EXPECT_FALSE(delayed.HasDelayedCall(id, &CancelSelf, nullptr, nullptr));

    delayed.CancelCallDelayed(id, &RecordRun, sameName, const_cast<char*>("a"));
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "a" }));
    // Removes calls to either function; "b" was scheduled with the second one, so a match on the
    // first is not required.
    delayed.CancelCallDelayedEither(id, &CancelSelf, &RecordRun);
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "a", "b" }));
}

TEST_F(DelayedCallManagerTest, ClearAllRunsEveryPendingCleanup)
{
    Schedule("x", 1.0f);
    Schedule("y", 2.0f, 1.0f);
    delayed.ClearAll();
    EXPECT_EQ(log.cleanups, std::vector<std::string>({ "x", "y" }));
    EXPECT_EQ(delayed.GetCallCount(), 0);
}

TEST_F(DelayedCallManagerTest, DelayedDestructionRunsInTheFirstFixedStepOrUpdatePassOnceDue)
{
    Object* doomed = ProduceObject(ClassID::DelayedCallManager, 0, kMemBaseObject, kCreateObjectDefault);
    // Putting the object into a manager slot lets the end of the test check that its destruction
    // empties the slot too.
    SetGameManagerByIndex(kResourceManagerSlot, doomed);
    // The id is taken now because the pointer must not be used once the object is destroyed,
    // whereas a lookup by id can still be made.
    const int id = doomed->GetInstanceID();
    DestroyObjectDelayed(doomed, 0.03f);
    NextFrame();
    delayed.Update(kRunInFixedStep);
    EXPECT_NE(InstanceIDToObjectLocked(id), nullptr);
    NextFrame();
    // At 0.04 s the destruction is due, but a render pass does not carry it out; the fixed step
    // pass after it does.
    delayed.Update(kRunAfterRender);
    EXPECT_NE(InstanceIDToObjectLocked(id), nullptr);
    delayed.Update(kRunInFixedStep);
    EXPECT_EQ(InstanceIDToObjectLocked(id), nullptr);
    EXPECT_FALSE(IsGameManagerLoaded(kResourceManagerSlot));
}
