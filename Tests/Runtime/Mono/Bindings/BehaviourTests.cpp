// The Behaviour and MonoBehaviour API as scripts use it, inside the real
// managed runtime over frames: the enabled switch, timed calls by name
// (Invoke, InvokeRepeating, CancelInvoke, IsInvoking), coroutines started and
// stopped from scripts, the GUI-layout flag and unbound behaviours. The
// scripts are in BehaviourScripts.cs.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>


#include <cmath>
#include <limits>
#include <string>

namespace BehaviourTestsDetail
{
    using namespace ScriptApiTestSupport;

    // Scripts are reached by class and method name at run time, so a rename on the managed side
    // shows up as failing tests, not as a build error.
    constexpr const char* kCalls = "BehaviourCalls";

    class BehaviourApiTest : public ScriptApiTest
    {
    protected:
        void SetUp() override
        {
            // A fatal failure in the base set-up returns only from that function. The macro ends
            // this one too, so no script call is made on a runtime that did not come up.
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            m_Host = Call("GameObjectCalls", "Create", { Managed("Host") });
            m_Probe = Call(kCalls, "Add", { m_Host });
            // The log is read and cleared without naming a probe, so it is emptied here for each
            // test to compare from a blank start.
            Call(kCalls, "ClearLog");
        }

        static std::string Log() { return CallText(kCalls, "Log"); }
        static void Frames(int count)
        {
            for (int i = 0; i < count; ++i)
                Frame();
        }
        // Value arguments go to the runtime by address and strings as managed objects. The address
        // of the parameter stays valid because the call finishes before this returns.
        void Invoke(const char* name, float time) { Call(kCalls, "Invoke", { m_Probe, Managed(name), &time }); }
        std::string InvokeRepeating(const char* name, float time, float rate)
        {
            return CallText(kCalls, "InvokeRepeating", { m_Probe, Managed(name), &time, &rate });
        }
        // Gives three flags as text: "True,True,False" while Tick is pending, and all False when
        // nothing is.
        std::string Invoking() { return CallText(kCalls, "Invoking", { m_Probe }); }
        // The qualified name is needed because this member hides the helper template of the same
        // name. The result is dereferenced unchecked, so the probe must still be bound.
        MonoBehaviour& Native() { return *ScriptApiTestSupport::Native<MonoBehaviour>(m_Probe); }

        MonoObject* m_Host = nullptr;
        MonoObject* m_Probe = nullptr;
    };

    TEST_F(BehaviourApiTest, EnabledSwitchAndGuiLayoutFlag)
    {
        MonoBoolean off = false;
        // The text holds the value before and after the switch, so this also pins that a new
        // behaviour starts enabled.
        EXPECT_EQ(CallText(kCalls, "Enabled", { m_Probe, &off }), "True,False");
        EXPECT_FALSE(Native().GetEnabled());
        MonoBoolean on = true;
        EXPECT_EQ(CallText(kCalls, "Enabled", { m_Probe, &on }), "False,True");
        EXPECT_EQ(CallText(kCalls, "GuiLayout", { m_Probe }), "True,False");
        EXPECT_FALSE(Native().GetUseGUILayout());
    }

    TEST_F(BehaviourApiTest, InvokeWithTimeZeroRunsInTheNextPassEvenWhenDisabled)
    {
        MonoBoolean off = false;
        Call(kCalls, "Enabled", { m_Probe, &off });
        Invoke("Tick", 0.0f);
        // An unknown name must neither run nor stay pending; the last check of this test covers
        // it.
        Invoke("NoSuchMethod", 0.0f);
        EXPECT_EQ(Log(), "");
        Frame();
        EXPECT_EQ(Log(), "T");
        Frames(3);
        EXPECT_EQ(Log(), "T");
        EXPECT_EQ(Invoking(), "False,False,False");
    }

    TEST_F(BehaviourApiTest, RepeatRatesAreCheckedBeforeScheduling)
    {
        const std::string refused = "NuvraException: Invoke repeat rate has to be larger than 0.00001F)";
        // The limit itself is refused and the value just above it passes. Zero is exempt, as it
        // means no repeat. NaN needs its own case because every ordered comparison with it is
        // false, so a plain "too small" test would let it through.
        const std::pair<float, bool> cases[] = {
            { 0.00001f, false }, { -1.0f, false }, { std::numeric_limits<float>::quiet_NaN(), false },
            { 0.0000101f, true }, { 0.0f, true },
        };
        for (const auto& c : cases)
        {
            EXPECT_EQ(InvokeRepeating("Tick", 1.0f, c.first), c.second ? "ok" : refused) << c.first;
            // A refused call must also leave nothing scheduled. Tick is due after a second and no
            // frame runs here, so an accepted one is still pending.
            EXPECT_EQ(Invoking() == "True,True,False", c.second) << c.first;
            Call(kCalls, "Cancel", { m_Probe, nullptr });
        }
    }

    TEST_F(BehaviourApiTest, RateZeroRunsOnceAndARateRepeats)
    {
        EXPECT_EQ(InvokeRepeating("Tick", 0.5f, 0.0f), "ok");
        Frames(100); // two seconds at 1/50 s per frame
        EXPECT_EQ(Log(), "T");

        // Due at 0.1 s, then every 0.2 s: five calls in the next second.
        Call(kCalls, "ClearLog");
        // "tick" is a different method from "Tick" and logs a small t. It is due at 0.1, 0.3, 0.5,
        // 0.7 and 0.9 s; the next, at 1.1 s, falls outside the 50 frames.
        EXPECT_EQ(InvokeRepeating("tick", 0.1f, 0.2f), "ok");
        Frames(50);
        EXPECT_EQ(Log(), "ttttt");

        // A repeating invoke due at once (time 0 or below) starts now: one
        // call in the first frame, not one for each rate step in the past.
        for (float time : { 0.0f, -3.0f })
        {
            // The repeat from the block or pass before is still pending and would add its own
            // letters to the log.
            Call(kCalls, "Cancel", { m_Probe, nullptr });
            Call(kCalls, "ClearLog");
            EXPECT_EQ(InvokeRepeating("tick", time, 0.2f), "ok");
            EXPECT_EQ(Log(), "");
            Frame();
            EXPECT_EQ(Log(), "t") << time;
            Frames(20);
            EXPECT_EQ(Log(), "ttt") << time; // due at 0, 0.2 and 0.4 s of 0.42 s
        }
    }

    TEST_F(BehaviourApiTest, CancelAndIsInvokingMatchNamesExactly)
    {
        InvokeRepeating("Tick", 0.1f, 0.1f);
        EXPECT_EQ(Invoking(), "True,True,False");
        Call(kCalls, "Cancel", { m_Probe, Managed("tick") });
        EXPECT_EQ(Invoking(), "True,True,False");
        Call(kCalls, "Cancel", { m_Probe, Managed("Tick") });
        EXPECT_EQ(Invoking(), "False,False,False");

        InvokeRepeating("Tick", 0.1f, 0.1f);
        InvokeRepeating("tick", 0.1f, 0.1f);
        Call(kCalls, "Cancel", { m_Probe, nullptr });
        EXPECT_EQ(Invoking(), "False,False,False");
        // Twenty frames are 0.4 s, well past the first due time of 0.1 s, so an empty log shows
        // that the null name cancelled both repeats.
        Frames(20);
        EXPECT_EQ(Log(), "");
    }

    TEST_F(BehaviourApiTest, CoroutineHandlesAndArgumentErrors)
    {
        EXPECT_EQ(CallText(kCalls, "StartResults", { m_Probe }), "True,True");
        // Both letters are there before any frame, so a start runs the body up to its first yield.
        // Only "c" returns in the next frame; the other has ended.
        EXPECT_EQ(Log(), "Fc");
        Frame();
        EXPECT_EQ(Log(), "Fcc");

        const std::string null = "NullReferenceException: (null)";
        // Four bad starts raise and the fifth passes. The message reads "(null)" here, while an
        // unbound behaviour gives an empty one.
        EXPECT_EQ(CallText(kCalls, "StartErrors", { m_Probe }), null + "|" + null + "|" + null + "|" + null + "|ok");
    }

    TEST_F(BehaviourApiTest, StopByNameStopsOnlyTheFirstOfThatName)
    {
        Call(kCalls, "StartNamed", { m_Probe, Managed("Named") });
        Call(kCalls, "StartNamed", { m_Probe, Managed("Named") });
        EXPECT_EQ(Log(), "nn");
        Call(kCalls, "StopNamed", { m_Probe, Managed("Named") });
        Call(kCalls, "ClearLog");
        Frames(2);
        // One survivor logs once per frame, giving "nn" over two frames; with both alive it would
        // be "nnnn", with neither it would be empty.
        EXPECT_EQ(Log(), "nn");

        Call(kCalls, "StopAll", { m_Probe });
        Call(kCalls, "ClearLog");
        Frames(2);
        EXPECT_EQ(Log(), "");
    }

    TEST_F(BehaviourApiTest, StopByEnumeratorAndByHandle)
    {
        Call(kCalls, "StartKept", { m_Probe });
        EXPECT_EQ(Log(), "he");
        Call(kCalls, "StopKeptEnumerator", { m_Probe });
        Call(kCalls, "ClearLog");
        Frame();
        // The two kept coroutines log "h" and "e". Stopping by enumerator ends the "e" one alone,
        // and the handle then ends the other.
        EXPECT_EQ(Log(), "h");
        Call(kCalls, "StopKeptHandle", { m_Probe });
        Call(kCalls, "ClearLog");
        Frames(2);
        EXPECT_EQ(Log(), "");
    }

    TEST_F(BehaviourApiTest, FinalizedHandleLeavesItsCoroutineRunning)
    {
        Call(kCalls, "StartKept", { m_Probe });
        // What the finalizer does, on this thread: the release is queued and
        // taken on the main thread.
        MonoObject* handle = Call(kCalls, "KeptHandle");
        ASSERT_NE(handle, nullptr);
        MonoObject* exception = nullptr;
        mono_runtime_invoke(mono_class_get_method_from_name(mono_object_get_class(handle), "ReleaseCoroutine", 0), handle,
            nullptr, &exception);
        EXPECT_EQ(exception, nullptr);
        // Takes the queued release now, so the frames below run with the handle already let go.
        // Had that stopped a coroutine, its letter would be missing from "hehe".
        Coroutine::ProcessQueuedReleases();
        Call(kCalls, "ClearLog");
        Frames(2);
        EXPECT_EQ(Log(), "hehe");
    }

    TEST_F(BehaviourApiTest, StartOnAnInactiveGameObjectLogsAndGivesNull)
    {
        Native().GetGameObject().Deactivate();
        // Capture has to begin before the starts, since both messages are logged during that call.
        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "StartResults", { m_Probe }), "True,False");
        EXPECT_TRUE(log.Contains("Coroutine couldn't be started because the the game object 'Host' is inactive!"))
            << log.Text();
        EXPECT_TRUE(log.Contains("Coroutine 'Finished' couldn't be started because the the game object 'Host' is inactive!"))
            << log.Text();
        // Not even the part before the first yield runs, unlike the "Fc" seen on an active object.
        EXPECT_EQ(Log(), "");
    }

    TEST_F(BehaviourApiTest, UnboundBehaviourRaisesWithAnEmptyMessage)
    {
        const std::string missing = "NullReferenceException: ";
        EXPECT_EQ(CallText(kCalls, "OnUnbound"), missing + "|" + missing + "|" + missing + "|" + missing + "|" + missing);
    }
}
