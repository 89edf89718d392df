// The player program run the way a new user runs it, on the shell tests'
// bundle: a misspelt option, and Ctrl-C or SIGTERM in the middle of its
// frames, which must end it through the application's termination path
// (the preferences the scripts set reach their file, status 0).
#include "PlatformKit/Preferences/UserDefaults.h"
#include "Tests/Classes/Support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace PlayerProcessTestsDetail
{
struct Paths
{
    std::string player;
    std::string bundle;
    std::filesystem::path home;
};

// The built player and bundle, and a fresh home folder for this test.
Paths Prepare(const std::string& name)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    Paths paths;
    if (buildDir == nullptr)
        return paths;
    paths.player = std::string(buildDir) + "/bin/player";
    paths.bundle = std::string(buildDir) + "/test-bundles/shell";
    paths.home = std::filesystem::path(testing::TempDir()) / ("player-process-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(paths.home);
    return paths;
}

// The bundle has no identifier of its own, so the defaults keep the default one.
std::string PreferencesFile(const Paths& paths)
{
    return (paths.home / "Library/Preferences/nuvra.plist").string();
}
} // namespace PlayerProcessTestsDetail

TEST(PlayerProcess, MisspeltOptionEndsWithTwoAndTheUsageWhileEngineArgumentsPass)
{
    using namespace PlayerProcessTestsDetail;
    const Paths paths = Prepare("options");
    ASSERT_FALSE(paths.player.empty()) << "NUVRA_BUILD_DIR is not set";
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* output;
    };
    for (const Case& c : {Case{{"--frame", "5"}, 2, "unknown option \"--frame\""},
                          Case{{"--frames", "2", "--capture-all"}, 2, "unknown option \"--capture-all\""},
                          Case{{"-batchmode", "--frames", "2", "-logFile", "x"}, 0, "-> applicationDidBecomeActive()"}})
    {
        std::vector<std::string> args = {paths.player, "--headless", "--clock", "virtual", "--home", paths.home.string(),
                                         "--bundle", paths.bundle};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ShellTestSupport::ChildProcess player;
        ASSERT_TRUE(player.start(args));
        EXPECT_EQ(player.wait(60), c.status) << c.args.front() << "\n" << player.output();
        EXPECT_NE(player.output().find(c.output), std::string::npos) << player.output();
        if (c.status == 2)
        {
            EXPECT_NE(player.output().find("usage: player"), std::string::npos);
            EXPECT_EQ(player.output().find("applicationDidFinishLaunching"), std::string::npos);
        }
    }
}

// SIGINT also when the player inherited it ignored, as a program started
// in the background of a shell does.
TEST(PlayerProcess, InterruptAndTerminateSignalsEndTheRunThroughTermination)
{
    using namespace PlayerProcessTestsDetail;
    for (int number : {SIGINT, SIGTERM})
    {
        const Paths paths = Prepare(std::to_string(number));
        ASSERT_FALSE(paths.player.empty()) << "NUVRA_BUILD_DIR is not set";
        ShellTestSupport::ChildProcess player;
        const bool inherit = number == SIGINT;
        struct sigaction ignore = {}, previous = {};
        ignore.sa_handler = SIG_IGN;
        if (inherit)
            sigaction(SIGINT, &ignore, &previous);
        const bool started = player.start({paths.player, "--headless", "--home", paths.home.string(), "--bundle", paths.bundle},
                                          -2, inherit);
        if (inherit)
            sigaction(SIGINT, &previous, nullptr);
        ASSERT_TRUE(started);
        // From frame 3 on every frame sleeps a while: the signal comes in one.
        ASSERT_TRUE(player.readUntil("FrameCounter frame 4", 60)) << player.output();
        ASSERT_TRUE(player.signal(number));
        EXPECT_EQ(player.wait(60), 0) << player.output();
        EXPECT_NE(player.output().find("-> applicationWillTerminate()"), std::string::npos) << player.output();

        // The frame count the script kept (never saved by the script itself)
        // reached the preferences file.
        plat::UserDefaults saved(PreferencesFile(paths));
        EXPECT_GE(saved.integerForKey("ShellTest.Frames"), 4) << number;
        std::filesystem::remove_all(paths.home);
    }
}
