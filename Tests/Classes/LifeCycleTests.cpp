// Launch, the deferred start at the first activation, pause and focus on
// resign and activation, start-up failures and termination.
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "PlatformKit/Notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>

using ShellTestSupport::ShellHarness;

namespace
{
// Returns the position of the first match, or calls.size() when the call was never made.
size_t IndexOf(const std::vector<std::string>& calls, const std::string& call)
{
    return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}
}

TEST(LifeCycle, LaunchStartsTheEngineWithoutGraphicsAndActivationStartsTheRestLater)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.launch());
    // The list is compared whole, so a graphics call made during launch would fail the test.
    const std::vector<std::string> launch = {"InitManagedRuntime", "InitEngineNoGraphics"};
    EXPECT_EQ(shell.engine.calls, launch);
    EXPECT_EQ(shell.engine.managedFolder, "/nonexistent-bundle/Data/Managed");
    EXPECT_NE(shell.controller().nuvraView(), nullptr);

    shell.app().activate();
    // Scheduled, not run inside the activation.
    EXPECT_FALSE(GetShellState().started);
    // Activation only queues the rest of the start. It happens when the loop runs its pending
    // work.
    shell.loop().runPending();
    ASSERT_TRUE(GetShellState().started);

    const auto& calls = shell.engine.calls;
    const size_t device = IndexOf(calls, "CreateGfxDevice 3");
    const size_t graphics = IndexOf(calls, "InitEngineGraphics");
    const size_t data = IndexOf(calls, "LoadMainDataFiles");
    const size_t firstLoop = IndexOf(calls, "PlayerLoop");
    // Checking only the last step is enough. A missing call has the index calls.size(), which
    // cannot be less than the next step's index, so the chain of comparisons below fails for any
    // absent step.
    ASSERT_LT(firstLoop, calls.size());
    EXPECT_LT(device, graphics);
    EXPECT_LT(graphics, data);
    EXPECT_LT(data, firstLoop);
    // Focus is reported only after everything else, including the first player loop, so it must be
    // the final entry.
    EXPECT_EQ(calls.back(), "SetFocus 1");
    EXPECT_NE(shell.controller().displayLink(), nullptr);
}

TEST(LifeCycle, FirstFrameOfTheGameViewIsNotPresentedTheSecondIs)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    // start() runs the player loop twice but yields one frame, because the first pass draws
    // without presenting.
    EXPECT_EQ(shell.engine.loops, 2);
    EXPECT_EQ(shell.frames.size(), 1u);
}

TEST(LifeCycle, ResignPausesAfterFocusRunsOneFrameAndActivationResumes)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    // Drops the calls recorded during the start, so the exact comparison below sees only what the
    // resign causes.
    shell.engine.calls.clear();
    shell.resign();
    // Focus goes first, then the pause, then the preferences are saved. One last player loop runs
    // after the pause has been set.
    const std::vector<std::string> resign = {"SetFocus 0", "SetPause 2", "SavePreferences", "PlayerLoop"};
    EXPECT_EQ(shell.engine.calls, resign);
    EXPECT_TRUE(GetShellState().inactive);

    shell.engine.calls.clear();
    shell.tick(3);
    // While the shell is inactive, ticks must not reach the engine at all.
    EXPECT_TRUE(shell.engine.calls.empty());

    shell.activate();
    const std::vector<std::string> resume = {"SetPause 0", "SavePreferences", "SetFocus 1"};
    EXPECT_EQ(shell.engine.calls, resume);
    EXPECT_FALSE(GetShellState().inactive);

    // Activation without a resign reports focus again but does not resume.
    shell.engine.calls.clear();
    shell.activate();
    EXPECT_EQ(shell.engine.calls, std::vector<std::string>{"SetFocus 1"});
}

TEST(LifeCycle, ResignWhileTheStartIsPendingLeavesTicksIdleUntilActivation)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.launch());
    shell.app().activate();
    // The resign arrives after the start was queued but before the loop has run it.
    shell.resign();
    shell.loop().runPending(); // the start runs anyway
    ASSERT_TRUE(GetShellState().started);
    EXPECT_TRUE(shell.frames.empty());
    // Taken as a baseline, since the late start may have run the player loop itself. Only the
    // change from here on matters.
    const int loops = shell.engine.loops;
    shell.tick(2);
    EXPECT_EQ(shell.engine.loops, loops);

    shell.engine.calls.clear();
    shell.activate();
    // The same sequence as after an ordinary resign, so a resign that came before the start
    // finished is still undone in full.
    const std::vector<std::string> resume = {"SetPause 0", "SavePreferences", "SetFocus 1"};
    EXPECT_EQ(shell.engine.calls, resume);
    shell.tick(1);
    EXPECT_EQ(shell.engine.loops, loops + 1);
}

// One row per start step that can fail. The flags are copied to the engine's fail switches, and
// each row sets one, so its message belongs to that step alone.
struct StartFailure
{
    const char* name;
    bool managed, noGraphics, device, graphics;
    const char* message;
};

TEST(LifeCycle, StartFailuresPrintTheirLineAndExitWithOne)
{
    // The messages are matched character for character, leading spaces and line end included. They
    // must change here together with the code that prints them.
    const StartFailure cases[] = {
        {"managed", true, false, false, false, "   mono intialization failed\n"},
        {"engine", false, true, false, false, "   engine intialization failed\n"},
        {"device", false, false, true, false, "   gfx device intialization failed\n"},
        {"graphics", false, false, false, true, "   gfx intialization failed\n"},
    };
    for (const StartFailure& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new harness for each row keeps exit codes, engine calls and the started state from
        // carrying over.
        ShellHarness shell;
        shell.engine.failManaged = c.managed;
        shell.engine.failNoGraphics = c.noGraphics;
        shell.engine.failDevice = c.device;
        shell.engine.failGraphics = c.graphics;
        LogCapture log;
        // Device and graphics are created only after activation, so those failures need the second
        // step. It is skipped when launch() already reports failure.
        if (shell.launch())
            shell.activate();
        EXPECT_TRUE(log.Contains(c.message)) << log.Text();
        // Must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(shell.exits().empty());
        EXPECT_EQ(shell.exits().front(), 1);
        EXPECT_FALSE(GetShellState().started);
        EXPECT_EQ(shell.engine.loops, 0);
    }
}

TEST(LifeCycle, TerminationShutsTheEngineDownOnce)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.terminate();
    // An exact count catches a second shutdown as well as a missing one.
    EXPECT_EQ(shell.engine.count("Shutdown 11"), 1);
    EXPECT_EQ(shell.engine.count("CleanupRuntimeStatics"), 1);
}

TEST(LifeCycle, OpenURLPostsOnlyTheGivenFields)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.launch());
    plat::Value info;
    // The callback copies the notification's data into the local info, which it holds by
    // reference. The observer is therefore removed before info goes out of scope.
    auto id = plat::NotificationCenter::defaultCenter().addObserver(
        &info, "kNuvraOnOpenURL", nullptr, [&](const plat::Notification& n) { info = n.userInfo; });
    shell.app().receiveURL("nuvra://open");
    plat::NotificationCenter::defaultCenter().removeObserver(id);
    EXPECT_EQ(info["url"].asString(), "nuvra://open");
    // Fields that were not given must be absent from the dictionary, not present with an empty
    // value.
    EXPECT_FALSE(info.contains("sourceApplication"));
    EXPECT_FALSE(info.contains("annotation"));
}

TEST(LifeCycle, LaunchTakesAutorotationAndTheDefaultOrientationFromTheSettings)
{
    // Indexed by the setting, and not a plain shift: 2 gives 4, 3 gives 3 and 4 gives 5. Setting 5
    // has no entry, because it requests no fixed orientation.
    const int expectedRequest[] = {1, 2, 4, 3, 5};
    for (int setting = 0; setting <= 5; ++setting)
    {
        ShellHarness shell;
        shell.engine.settings.defaultScreenOrientation = setting;
        shell.engine.settings.allowedAutorotateToPortraitUpsideDown = false;
        shell.engine.settings.allowedAutorotateToLandscapeRight = false;
        // Cleared first, so that a value found after the launch was written by that launch. For
        // setting 5 the request is expected to stay 0.
        GetScreenState().requestedOrientation = 0;
        ASSERT_TRUE(shell.launch());
        EXPECT_EQ(GetRequestedOrientation(), setting <= 4 ? expectedRequest[setting] : 0) << setting;
        // The argument is a bit for each orientation, 1, 2, 4 or 8. The two switched off above
        // must be refused while the other two stay allowed, whatever the default orientation is.
        EXPECT_TRUE(IsAutorotationAllowed(1));
        EXPECT_FALSE(IsAutorotationAllowed(2));
        EXPECT_TRUE(IsAutorotationAllowed(4));  // landscape left
        EXPECT_FALSE(IsAutorotationAllowed(8)); // landscape right
    }
}
