// The player loop's fixed frame order, fixed steps, present timing,
// re-entry guard and device-loss handling, checked against a recording double
// of every neighbouring service the frame calls, with the real time manager,
// delayed calls and behaviour lists.
#include "Runtime/Player/Player.h"
#include "Runtime/Player/PlayerLoop.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Player/RecordingServices.h"
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Graphics/Screenshot/Screenshot.h"
#include "PlatformKit/GL/GLContext.h"

#include <gtest/gtest.h>

namespace PlayerLoopTests
{
    RecordingServices* s_Recorder;

#define NUVRA_RECORDING_CALLBACK(name) \
    void name() { s_Recorder->Record(#name); }
    NUVRA_RECORDING_CALLBACK(animatorFixedUpdatePost)
    NUVRA_RECORDING_CALLBACK(animatorUpdatePost)
    NUVRA_RECORDING_CALLBACK(animatorUpdatePre)
    NUVRA_RECORDING_CALLBACK(animatorFixedUpdatePre)
    NUVRA_RECORDING_CALLBACK(physicsFixedUpdate)
    NUVRA_RECORDING_CALLBACK(physicsInterpolation)
    NUVRA_RECORDING_CALLBACK(physicsZeroTimeStep)
    NUVRA_RECORDING_CALLBACK(physicsSkinnedClothUpdate)
    NUVRA_RECORDING_CALLBACK(physicsBeforeFixedUpdate)
    NUVRA_RECORDING_CALLBACK(physics2DAfterFixedUpdate)
    NUVRA_RECORDING_CALLBACK(physics2DFixedUpdate)
    NUVRA_RECORDING_CALLBACK(navMeshUpdate)
    NUVRA_RECORDING_CALLBACK(animationUpdate)
    NUVRA_RECORDING_CALLBACK(canvasUpdateB)
    NUVRA_RECORDING_CALLBACK(canvasUpdateC)
    NUVRA_RECORDING_CALLBACK(canvasRender)
    NUVRA_RECORDING_CALLBACK(canvasFrameStart)
    NUVRA_RECORDING_CALLBACK(canvasUpdateA)
    NUVRA_RECORDING_CALLBACK(canvasWillRenderCanvases)
#undef NUVRA_RECORDING_CALLBACK

    // One delayed call per frame point; each run records the point and
    // schedules itself again, so every pass of its mode shows in the log.
    const int kDelayedCallModes[] = { kRunAtFrameStart, kRunInFixedStep, kRunAfterUpdate, kRunAfterRender };

    void RecordDelayedCallPass(Object* owner, void* userData)
    {
        const int mode = *static_cast<const int*>(userData);
        s_Recorder->Record("DelayedCalls " + std::to_string(mode));
        CallDelayed(&RecordDelayedCallPass, owner, 0.0f, userData, 0.0f, nullptr, mode);
    }

    // Stands in slot 13 for the networking manager, which has no class yet.
    class RecordingNetworkManager : public GameManager
    {
    public:
        RecordingNetworkManager() : GameManager(kMemBaseObject, kCreateObjectDefault) {}
        void NetworkUpdate() override { s_Recorder->Record("NetworkUpdate"); }
    };

    class PlayerLoopTest : public ::testing::Test
    {
    protected:
        RecordingServices services;
        ManagerTestSetup::EngineManagers managers;
        ManagerTestSetup::RecordingBehaviour behaviour { services.calls, "Update",
            { .update = true, .fixedUpdate = true, .lateUpdate = true } };
        ManagerTestSetup::RecordingBehaviour secondList { services.calls, "UpdateManager",
            { .update = false, .updateManager = true } };
        RecordingNetworkManager network;

        // The frame after the reset frame advances by the fixed 0.02 s; from
        // the third frame on time follows the test clock.
        void RunWarmUpFrames()
        {
            PlayerLoop(false, true);
            PlayerLoop(false, true);
            services.calls.clear();
        }

        void SetUp() override
        {
            s_Recorder = &services;
            for (const int& mode : kDelayedCallModes)
                CallDelayed(&RecordDelayedCallPass, managers.delayed, 0.0f, const_cast<int*>(&mode), 0.0f, nullptr, mode);
            behaviour.UpdateEnabledState(true);
            secondList.UpdateEnabledState(true);
            SetGameManagerByIndex(kNetworkManagerSlot, &network);
            services.Install();
            PlayerLoopCallbacks& c = GetPlayerLoopCallbacks();
            c.animatorFixedUpdatePost = animatorFixedUpdatePost;
            c.animatorUpdatePost = animatorUpdatePost;
            c.animatorUpdatePre = animatorUpdatePre;
            c.animatorFixedUpdatePre = animatorFixedUpdatePre;
            c.physicsFixedUpdate = physicsFixedUpdate;
            c.physicsInterpolation = physicsInterpolation;
            c.physicsZeroTimeStep = physicsZeroTimeStep;
            c.physicsSkinnedClothUpdate = physicsSkinnedClothUpdate;
            c.physicsBeforeFixedUpdate = physicsBeforeFixedUpdate;
            c.physics2DAfterFixedUpdate = physics2DAfterFixedUpdate;
            c.physics2DFixedUpdate = physics2DFixedUpdate;
            c.navMeshUpdate = navMeshUpdate;
            c.animationUpdate = animationUpdate;
            c.canvasUpdateB = canvasUpdateB;
            c.canvasUpdateC = canvasUpdateC;
            c.canvasRender = canvasRender;
            c.canvasFrameStart = canvasFrameStart;
            c.canvasUpdateA = canvasUpdateA;
            c.canvasWillRenderCanvases = canvasWillRenderCanvases;
        }
        void TearDown() override
        {
            GetPlayerLoopCallbacks() = PlayerLoopCallbacks();
            RecordingServices::Uninstall();
            s_Recorder = nullptr;
        }
    };
}
using PlayerLoopTests::PlayerLoopTest;
using PlayerLoopTests::s_Recorder;

TEST_F(PlayerLoopTest, FrameRunsEveryStepInTheFixedOrder)
{
    // The time manager's first frame after a reset runs one fixed step.
    int frameCountSeenByUpdate = -1;
    behaviour.onUpdate = [&] { frameCountSeenByUpdate = GetTimeManager().GetFrameCount(); };
    ASSERT_TRUE(PlayerLoop(false, true));
    EXPECT_EQ(frameCountSeenByUpdate, 1); // time advanced before the scripts ran
    const std::vector<std::string> expected = {
        "ProceduralMaterials", "CursorInside true", "UpdatePreloading",
        "ApplyPendingSceneChanges", "TempRTGarbageCollect 15", "TextCacheGarbageCollect", "canvasFrameStart",
        "ProcessInput", "DelayedCalls 4", "ScriptNotifications",
        // one fixed step
        "physicsBeforeFixedUpdate", "AudioFixedUpdate", "FixedUpdate", "animatorFixedUpdatePre", "animationUpdate",
        "physicsFixedUpdate", "physics2DFixedUpdate", "animatorFixedUpdatePost", "DelayedCalls 1",
        "physicsInterpolation", "physics2DAfterFixedUpdate", "GUIProcessInputEvents", "navMeshUpdate",
        "Update", "DelayedCalls 2", "animatorUpdatePre", "animationUpdate", "animatorUpdatePost", "NetworkUpdate",
        "ParticlesBegin", "LateUpdate", "DelayedCalls 2", "AudioUpdate", "LegacyParticles",
        "physicsSkinnedClothUpdate", "ParticlesEnd", "UpdateAllRenderers", "SkinnedMeshes", "ScriptSendMessages",
        "UpdateManager", "UpdateVideoTextures", "canvasUpdateA", "canvasWillRenderCanvases", "canvasUpdateB",
        "canvasUpdateC",
        // render, delayed calls after rendering, end of frame, present
        "BeginFrame", "RenderCameras", "RenderSecondCameraPass", "canvasRender", "GUIRepaint", "DelayedCalls 32",
        "EndFrame", "Present",
        "SceneEndOfFrame", "ApplyPendingScreenRequests", "ClearFrameInput", "GUIEndOfFrame", "ReleaseQueuedShaders",
        "GameCenterQueue", "ResetFrameStats",
    };
    EXPECT_EQ(services.calls, expected);
}

TEST_F(PlayerLoopTest, ThreeDueFixedStepsRunFixedUpdateThreeTimesAndThePrePhysicsHookOnce)
{
    RunWarmUpFrames();
    ManagerTestSetup::s_ClockNow += 0.065; // fixed steps at 0.04, 0.06 and 0.08
    PlayerLoop(false, true);
    EXPECT_EQ(services.Count("FixedUpdate"), 3);
    EXPECT_EQ(services.Count("physicsFixedUpdate"), 3);
    EXPECT_EQ(services.Count("DelayedCalls 1"), 3);
    EXPECT_EQ(services.Count("physicsBeforeFixedUpdate"), 1);
    EXPECT_EQ(services.presentedStats.fixedStepCount, 3);
}

TEST_F(PlayerLoopTest, AFrameRunsAtMostItsBoundOfFixedStepsAndDropsTheRest)
{
    RunWarmUpFrames();
    // The smallest step, the largest advance and time scale: millions due.
    TimeManager& time = GetTimeManager();
    time.SetFixedDeltaTime(0.0001f);
    time.SetMaximumDeltaTime(10.0f);
    time.SetTimeScale(100.0f);
    ManagerTestSetup::s_ClockNow += 20.0;
    PlayerLoop(false, true);
    EXPECT_EQ(services.Count("FixedUpdate"), kMaxFixedStepsPerFrame);
    EXPECT_FALSE(time.IsInsideFixedStep());

    // The dropped steps do not pile up: the fixed clock is within one step
    // of frame time, so the next frame runs only what its own advance asks
    // (0.00001 s at scale 100: ten steps), not the millions left over.
    EXPECT_LE(time.GetCurTime() - time.GetFixedTime(), 0.0001 + 1e-6);
    const int before = services.Count("FixedUpdate");
    ManagerTestSetup::s_ClockNow += 0.00001;
    PlayerLoop(false, true);
    EXPECT_LE(services.Count("FixedUpdate") - before, 11);
}

TEST_F(PlayerLoopTest, StoppedTimeRunsNoFixedStepAndOneZeroTimeStepPerFrame)
{
    RunWarmUpFrames();
    GetTimeManager().SetTimeScale(0.0f);
    ManagerTestSetup::s_ClockNow += 0.1;
    PlayerLoop(false, true);
    ManagerTestSetup::s_ClockNow += 0.1;
    PlayerLoop(false, true);
    EXPECT_EQ(services.Count("FixedUpdate"), 0);
    EXPECT_EQ(services.Count("physicsZeroTimeStep"), 2);
    EXPECT_EQ(services.presentedStats.fixedStepCount, 0);
}

TEST_F(PlayerLoopTest, DeviceThatPresentsAtLoopEndPresentsEveryFrameAfterRendering)
{
    services.presentsAtLoopEnd = true;
    for (int frame = 1; frame <= 3; ++frame)
    {
        PlayerLoop(false, true);
        EXPECT_EQ(services.Count("Present"), frame);
    }
}

TEST_F(PlayerLoopTest, DeviceThatPresentsLaterShowsTheFirstFrameAtOnceAndTheSecondAtTheStartOfTheThird)
{
    services.presentsAtLoopEnd = false;
    PlayerLoop(false, true);
    EXPECT_EQ(services.Count("Present"), 1); // first frame at once
    PlayerLoop(false, true);
    EXPECT_EQ(services.Count("Present"), 1); // second frame waits
    services.calls.clear();
    PlayerLoop(false, true);
    ASSERT_GE(services.calls.size(), 2u);
    EXPECT_EQ(services.calls[1], "CursorInside true");
    EXPECT_EQ(services.calls[2], "Present"); // presented before this loop's work
    EXPECT_EQ(services.Count("Present"), 1);
}

// A run that draws only the frames something reads: the first, one a
// screenshot is asked of, one a present observer reads back and one a
// script waits for the end of are drawn and presented; every other frame
// runs its updates without drawing.
TEST_F(PlayerLoopTest, ARunThatDrawsOnlyReadFramesDrawsTheFirstAndEachOneSomethingReads)
{
    const char* arguments[] = { "player", "-draw-read-frames-only" };
    SetCommandLine(2, arguments);
    // The fixture's own end-of-frame call would read every frame.
    CancelCallDelayed(managers.delayed, &PlayerLoopTests::RecordDelayedCallPass,
        [](void* data, void*) { return *static_cast<const int*>(data) == kRunAfterRender; }, nullptr);
    services.presentsAtLoopEnd = true;
    const auto frame = [&] {
        services.calls.clear();
        PlayerLoop(false, true);
        return std::make_pair(services.Count("RenderCameras"), services.Count("Present"));
    };
    const std::pair<int, int> drawn { 1, 1 }, undrawn { 0, 0 };
    EXPECT_EQ(frame(), drawn);
    EXPECT_EQ(frame(), undrawn);
    EXPECT_EQ(services.Count("Update"), 1);

    GetPendingScreenshot().pending = true;
    EXPECT_EQ(frame(), drawn);
    GetPendingScreenshot() = PendingScreenshot();
    EXPECT_EQ(frame(), undrawn);

    const uint64_t observer = plat::GLContext::addPresentObserver([](const plat::FrameImage&) {});
    EXPECT_EQ(frame(), drawn);
    plat::GLContext::removePresentObserver(observer);
    const uint64_t asked = plat::GLContext::addAskedFrameObserver([](const plat::FrameImage&) {});
    EXPECT_EQ(frame(), undrawn);
    plat::GLContext::removePresentObserver(asked);

    static const int afterRender = kRunAfterRender;
    CallDelayed(&PlayerLoopTests::RecordDelayedCallPass, managers.delayed, 0.0f, const_cast<int*>(&afterRender), 0.0f, nullptr,
        kRunAfterRender);
    EXPECT_EQ(frame(), drawn);
    EXPECT_EQ(services.Count("DelayedCalls 32"), 1);

    const char* plain[] = { "player" };
    SetCommandLine(1, plain);
}

TEST_F(PlayerLoopTest, RecursiveCallIsRefusedAndTheOuterFrameCompletes)
{
    LogCapture console;
    bool innerResult = false;
    behaviour.onUpdate = [&] { innerResult = PlayerLoop(false, true); };
    EXPECT_TRUE(PlayerLoop(false, true));
    EXPECT_TRUE(innerResult);
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 1);
    EXPECT_EQ(services.Count("GameCenterQueue"), 1);
    EXPECT_TRUE(console.Contains("PlayerLoop called recursively!")) << console.Text();
    EXPECT_FALSE(GetPlayerState().inLoop);
}

TEST_F(PlayerLoopTest, LostDeviceSkipsFramesUntilItRecovers)
{
    LogCapture console;
    services.invalidFramesLeft = 3;
    services.handleInvalidFailures = 2;
    EXPECT_FALSE(PlayerLoop(false, true));
    EXPECT_FALSE(PlayerLoop(false, true));
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 0); // time does not advance in a skipped frame
    EXPECT_TRUE(PlayerLoop(false, true));
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 1);
    EXPECT_TRUE(console.Contains("Skipped frame because GfxDevice is in invalid state (device lost)"));
}

TEST_F(PlayerLoopTest, BatchModeRendersNothingButStillRunsTheRenderDelayedCalls)
{
    PlayerLoop(true, true);
    EXPECT_EQ(services.Count("RenderCameras"), 0);
    EXPECT_EQ(services.Count("Present"), 0);
    EXPECT_EQ(services.Count("DelayedCalls 32"), 1);
    EXPECT_EQ(services.Count("CursorInside true"), 0);
}

// Without a registered gate every frame advances the time; a gate that
// answers anything but 1 holds the frame's time step back.
TEST_F(PlayerLoopTest, ATimeUpdateGateHoldsTheTimeStepBack)
{
    struct Gate : ITimeUpdateGate
    {
        int answer = 0;
        int MayUpdateTime() override { return answer; }
    } gate;
    ASSERT_EQ(GetTimeUpdateGate(), nullptr);
    PlayerLoop(false, true);
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 1);
    ModuleInterfaceSlots::g_TimeUpdateGate = &gate;
    PlayerLoop(false, true);
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 1);
    gate.answer = 1;
    PlayerLoop(false, true);
    EXPECT_EQ(GetTimeManager().GetFrameCount(), 2);
    ModuleInterfaceSlots::g_TimeUpdateGate = nullptr;
}
