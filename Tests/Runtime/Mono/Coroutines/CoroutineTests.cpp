// Coroutines of script components inside the real managed runtime: in which
// pass of the frame each yield kind resumes, waits on other coroutines,
// starting and stopping by name, stopping when the GameObject goes away, and
// enumerators of every shape.
#include "Runtime/Bindings/AsyncOperationBindings.h"
#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntimeModule.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <string>

namespace CoroutineTestsDetail
{
    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }


    ScriptTestLog s_Log("CoroutineLog");
    std::string Logged() { return s_Log.Text(); }
    void Mark(const char* text) { s_Log.Add(text); }

    // An engine operation that the test finishes by hand.
    class ManualOperation : public AsyncOperation
    {
    public:
        bool IsDone() override { return m_Done; }
        float GetProgress() override { return m_Done ? 1.0f : 0.0f; }
        void Finish()
        {
            m_Done = true;
            Complete();
        }
        void SetDone() { m_Done = true; }

    private:
        bool m_Done = false;
    };

    class CoroutineTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            static bool s_Prepared = false;
            if (!s_Prepared)
            {
                s_Prepared = true;
                s_Time = &PrepareScriptFrameTests();
            }
            s_Log.Clear();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            GetDelayedCallManager().ClearAll();
        }

        MonoBehaviour* NewScript(const char* className, bool active = true)
        {
            GameObject* gameObject = SceneBuilding::NewGameObject(className, false);
            MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
            CreateScriptInstance(*behaviour, TestClass(className));
            if (active)
                gameObject->Activate();
            return behaviour;
        }

        MonoObject* Routine(MonoBehaviour* behaviour, const char* name, void** arguments = nullptr, int count = 0)
        {
            MonoObject* exception = nullptr;
            MonoMethod* method = mono_class_get_method_from_name(behaviour->GetClass(), name, count);
            return mono_runtime_invoke(method, behaviour->GetInstance(), arguments, &exception);
        }

        // One frame in player-loop order; lower-case marks show the passes.
        static void Frame() { RunScriptFrame(*s_Time, &Mark); }

        static inline TimeManager* s_Time = nullptr;
    };
}

using CoroutineTestsDetail::CoroutineTest;

TEST_F(CoroutineTest, EachYieldKindResumesInItsPass)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("YieldKinds");
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    // Start runs at frame start; null and a zero-second wait resume after the
    // next frame's Update, the fixed wait after the next fixed step, the end of
    // frame wait after rendering of the same frame.
    EXPECT_EQ(Logged(), "/Afur/fBur/fCur/DfuEr/fur");
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
    DestroyObjectChecked(&behaviour->GetGameObject());
}

// MoveNext and get_Current run through thunks for enumerator classes and
// through the generic invoke for a boxed struct and for an iterator of a
// generic class; every shape steps alike.
TEST_F(CoroutineTest, EnumeratorsOfEveryShapeStepAlike)
{
    using namespace CoroutineTestsDetail;
    struct Case
    {
        const char* routine;
        ScriptingThunkKind moveNext;
        ScriptingThunkKind current;
    };
    const Case cases[] = {
        { "Iterator", kScriptingThunkBool, kScriptingThunkObject },
        { "Explicit", kScriptingThunkBool, kScriptingThunkObject },
        { "Boxed", kScriptingThunkNone, kScriptingThunkNone },
        { "FromGenericClass", kScriptingThunkNone, kScriptingThunkNone },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.routine);
        MonoBehaviour* behaviour = NewScript("EnumeratorShapes");
        s_Log.Clear();
        ASSERT_NE(behaviour->StartCoroutineManaged(Routine(behaviour, row.routine)), nullptr);
        Coroutine* record = behaviour->GetActiveCoroutines().first;
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->moveNext->thunkKind.load(), row.moveNext);
        EXPECT_EQ(record->current->thunkKind.load(), row.current);
        Frame();
        Frame();
        EXPECT_EQ(Logged(), "a/fbur/fur");
        EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
        DestroyObjectChecked(&behaviour->GetGameObject());
    }
}

TEST_F(CoroutineTest, WaitsOnOtherCoroutines)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("Nesting");
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    // A coroutine that ends in its first step gives null; the outer one
    // resumes inside the inner one's last step; yielding a finished coroutine
    // continues at once.
    EXPECT_EQ(Logged(), "/Nnull Oiifur/fjPjur/fur/f<>ur/fur");
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(CoroutineTest, SecondWaiterOnOneCoroutineIsRefusedAndNeverResumes)
{
    using namespace CoroutineTestsDetail;
    LogCapture log;
    MonoBehaviour* behaviour = NewScript("SharedWait");
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_TRUE(log.Contains("Another coroutine is already waiting for this coroutine!")) << log.Text();
    EXPECT_EQ(Logged(), "/fur/fur/fS1ur/fur");
    // The refused waiter held no reference for a resumption and is gone.
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(CoroutineTest, StartAndStopByName)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("Timed");
    float seconds = 1.0f;
    MonoObject* argument = mono_value_box(mono_domain_get(), mono_get_single_class(), &seconds);
    MonoObject* started = behaviour->StartCoroutineByName("Wait", argument);
    EXPECT_NE(started, nullptr);
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 1) << "the timer";
    Routine(behaviour, "StopWait");
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    EXPECT_EQ(Logged().find('U'), std::string::npos) << "a stopped timer never resumes";
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);

    s_Log.Clear();
    int value = 7;
    EXPECT_EQ(behaviour->StartCoroutineByName("Plain", mono_value_box(mono_domain_get(), mono_get_int32_class(), &value)), nullptr);
    EXPECT_EQ(Logged(), "plain7") << "a method without an enumerator runs once";

    LogCapture log;
    EXPECT_EQ(behaviour->StartCoroutineByName("Missing", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Coroutine 'Missing' couldn't be started!")) << log.Text();
    DestroyObjectChecked(&behaviour->GetGameObject());
}

// Of two coroutines of one name, stopping by that name ends the first started
// with its timer; the second keeps its own resumption and finishes.
TEST_F(CoroutineTest, StopByNameLeavesLaterCoroutinesOfTheNameRunning)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("Timed");
    float seconds = 0.0f;
    MonoObject* argument = mono_value_box(mono_domain_get(), mono_get_single_class(), &seconds);
    ASSERT_NE(behaviour->StartCoroutineByName("Wait", argument), nullptr);
    ASSERT_NE(behaviour->StartCoroutineByName("Wait", argument), nullptr);
    Coroutine* second = behaviour->GetActiveCoroutines().last;
    Routine(behaviour, "StopWait");
    EXPECT_EQ(behaviour->GetActiveCoroutines().first, second);
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 1) << "the second one's timer";
    s_Log.Clear();
    Frame();
    EXPECT_EQ(Logged(), "/fUur");
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
    DestroyObjectChecked(&behaviour->GetGameObject());
}

// A timer whose managed handle was finalized is held by its pending
// resumption alone: cancelling that resumption ends the record, and the stop
// must not touch it afterwards (seen under valgrind and AddressSanitizer).
TEST_F(CoroutineTest, StoppingTimersWhoseHandlesWereCollectedEndsEachOnce)
{
    using namespace CoroutineTestsDetail;
    for (MonoBoolean byName : { MonoBoolean(1), MonoBoolean(0) })
    {
        SCOPED_TRACE(byName ? "by name" : "by enumerator");
        MonoBehaviour* behaviour = NewScript("Timed");
        int count = 16;
        void* arguments[2] = { &count, &byName };
        Routine(behaviour, "StartTimersAndDropTheirHandles", arguments, 2);
        ASSERT_GT(Coroutine::QueuedReleaseCount(), 0u) << "no handle was finalized";
        Coroutine::ProcessQueuedReleases();
        EXPECT_EQ(GetDelayedCallManager().GetCallCount(), count);
        Routine(behaviour, "StopTimers", arguments, 2);
        EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
        EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
        s_Log.Clear();
        for (int frame = 0; frame < 60; ++frame)
            Frame();
        EXPECT_EQ(Logged().find('U'), std::string::npos) << "a stopped timer never resumes";
        DestroyObjectChecked(&behaviour->GetGameObject());
        Coroutine::ProcessQueuedReleases();
    }
}

// A reload frees the method records that script caches and coroutines
// point at: live script components let go of their instances first, their
// coroutines stop, and their update calls do nothing afterwards.
TEST_F(CoroutineTest, AssemblyReloadReleasesScriptInstancesAndStopsTheirCoroutines)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* running = NewScript("ReloadedTicker");
    Frame();
    Frame();
    EXPECT_EQ(Logged(), "/tfUur/fUtur");
    ASSERT_FALSE(running->GetActiveCoroutines().Empty());

    MonoManager& manager = GetMonoManager();
    LogCapture log;
    MonoReloadTime time;
    ASSERT_EQ(manager.BeginReloadAssembly(time), 0);
    EXPECT_EQ(running->GetInstance(), nullptr);
    EXPECT_EQ(running->GetClass(), nullptr) << "the script cache is released";
    EXPECT_TRUE(running->GetActiveCoroutines().Empty());
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
    ASSERT_EQ(manager.EndReloadAssembly(time, manager.GetAvailableAssemblyMask()), 0);
    EXPECT_TRUE(log.Contains("Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0")) << log.Text();

    s_Log.Clear();
    Frame();
    Frame();
    EXPECT_EQ(Logged(), "/fur/fur") << "the released component runs nothing";
    // New script components of the reloaded classes run as before.
    MonoBehaviour* fresh = NewScript("ReloadedTicker");
    s_Log.Clear();
    Frame();
    EXPECT_EQ(Logged(), "/tfUur");
    DestroyObjectChecked(&running->GetGameObject());
    DestroyObjectChecked(&fresh->GetGameObject());
}

TEST_F(CoroutineTest, InactiveObjectRefusesAndDeactivationOrDestructionStops)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("Timed", false);
    {
        LogCapture log;
        EXPECT_EQ(behaviour->StartCoroutineManaged(Routine(behaviour, "Forever")), nullptr);
        EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the the game object 'Timed' is inactive!")) << log.Text();
    }
    behaviour->GetGameObject().Activate();
    EXPECT_NE(behaviour->StartCoroutineManaged(Routine(behaviour, "Forever")), nullptr);
    Frame();
    behaviour->GetGameObject().Deactivate();
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    s_Log.Clear();
    Frame();
    EXPECT_EQ(Logged(), "/fur");

    behaviour->GetGameObject().Activate();
    behaviour->StartCoroutineManaged(Routine(behaviour, "Forever"));
    DestroyObjectChecked(&behaviour->GetGameObject());
    s_Log.Clear();
    Frame();
    EXPECT_EQ(Logged(), "/fur");
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
}

TEST_F(CoroutineTest, StoppedRecordHeldByManagedObjectLivesUntilReleased)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("Timed");
    float seconds = 1.0f;
    void* arguments[1] = { &seconds };
    MonoObject* managed = behaviour->StartCoroutineManaged(Routine(behaviour, "Wait", arguments, 1));
    ASSERT_NE(managed, nullptr);
    Coroutine* record = behaviour->GetActiveCoroutines().first;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->isReferencedByMono, 1);
    behaviour->StopCoroutineObject(record);
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0) << "the timer is cancelled";
    // The cancelled timer dropped the last reference; the managed object keeps the record.
    EXPECT_TRUE(record->doneRunning);
    EXPECT_EQ(record->refCount, 0);
    EXPECT_FALSE(record->IsInList());
    // The finalizer's release is queued and done on the main thread by the
    // next frame; a repeat finds nothing.
    MonoMethod* release = mono_class_get_method_from_name(mono_object_get_class(managed), "ReleaseCoroutine", 0);
    ASSERT_NE(release, nullptr);
    MonoObject* exception = nullptr;
    mono_runtime_invoke(release, managed, nullptr, &exception);
    mono_runtime_invoke(release, managed, nullptr, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(Coroutine::QueuedReleaseCount(), 1u);
    PlayerLoop(true, false);
    EXPECT_EQ(Coroutine::QueuedReleaseCount(), 0u);
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    EXPECT_EQ(Logged().find('U'), std::string::npos);
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(CoroutineTest, ExceptionInAStepIsLoggedAndEndsTheCoroutine)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("Timed");
    LogCapture log;
    EXPECT_NE(behaviour->StartCoroutineManaged(Routine(behaviour, "Throws")), nullptr);
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_TRUE(log.Contains("coroutine failed on purpose")) << log.Text();
    EXPECT_EQ(Logged(), "t/fur/fur/fur");
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());
    EXPECT_EQ(GetDelayedCallManager().GetCallCount(), 0);
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(CoroutineTest, MessageReturningAnEnumeratorRunsAsACoroutine)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("PauseRoutine");
    MessageData paused;
    paused.SetBool(true);
    behaviour->GetGameObject().SendMessageAny(kOnApplicationPause, paused);
    Frame();
    Frame();
    EXPECT_EQ(Logged(), "p/fqur/fur") << "resumed in the first frame after the one it started in";
    DestroyObjectChecked(&behaviour->GetGameObject());
}

TEST_F(CoroutineTest, YieldedOperationResumesWhenItCompletes)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("OperationWaiter");
    ManualOperation* operation = new ManualOperation();
    operation->Retain(); // the managed handle takes this one
    MonoObject* handle = CreateManagedAsyncOperation(operation);
    auto wait = [&](const char* name) {
        void* arguments[2] = { handle, mono_string_new_wrapper(name) };
        return behaviour->StartCoroutineManaged(Routine(behaviour, "WaitOn", arguments, 2));
    };

    EXPECT_NE(wait("a"), nullptr);
    EXPECT_TRUE(operation->HasCompletionCallback());
    EXPECT_EQ(operation->GetRefCount(), 3) << "the waiting coroutine holds the operation";
    // Yielding it a second time is refused and resumes next frame.
    LogCapture log;
    wait("b");
    EXPECT_TRUE(log.Contains("This asynchronous operation is already being yielded from another coroutine. "
                             "An asynchronous operation can only be yielded once.")) << log.Text();
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    EXPECT_EQ(Logged(), "ab/fBur/fur/fur");
    // Completion resumes the waiter at once, inside the operation's call.
    Mark("!");
    operation->Finish();
    EXPECT_EQ(Logged(), "ab/fBur/fur/fur!A");
    EXPECT_FALSE(operation->HasCompletionCallback());
    EXPECT_EQ(operation->GetRefCount(), 2);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());

    // An operation that is already done resumes after the next Update.
    s_Log.Clear();
    wait("c");
    Frame();
    EXPECT_EQ(Logged(), "c/fCur");
    DestroyObjectChecked(&behaviour->GetGameObject());
    operation->Release();
}

TEST_F(CoroutineTest, StoppingAWaitOnAnOperationDropsIt)
{
    using namespace CoroutineTestsDetail;
    MonoBehaviour* behaviour = NewScript("OperationWaiter");
    ManualOperation* operation = new ManualOperation();
    operation->Retain();
    MonoObject* handle = CreateManagedAsyncOperation(operation);
    void* arguments[2] = { handle, mono_string_new_wrapper("a") };
    behaviour->StartCoroutineManaged(Routine(behaviour, "WaitOn", arguments, 2));
    behaviour->StopAllCoroutines();
    EXPECT_FALSE(operation->HasCompletionCallback());
    EXPECT_EQ(operation->GetRefCount(), 2);
    EXPECT_TRUE(behaviour->GetActiveCoroutines().Empty());

    // Destroying the owner ends the wait the same way; completing later
    // resumes nothing.
    arguments[1] = mono_string_new_wrapper("b");
    behaviour->StartCoroutineManaged(Routine(behaviour, "WaitOn", arguments, 2));
    EXPECT_TRUE(operation->HasCompletionCallback());
    DestroyObjectChecked(&behaviour->GetGameObject());
    EXPECT_FALSE(operation->HasCompletionCallback());
    operation->Finish();
    EXPECT_EQ(Logged(), "ab");
    EXPECT_EQ(operation->GetRefCount(), 2);
    operation->Release();
}
