// The process entry: options, the run through the platform's application main
// to a frame limit, and the exit status of a failed start.
#include "Classes/ShellMain.h"
#include "Tests/Classes/Support/RecordingEngine.h"
#include "Tests/Classes/Support/RunShellMain.h"

#include "PlatformKit/Views/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using ShellTestSupport::RunShellMain;

// A home of this process's own: two suites run at once on one machine
// each make and remove theirs.
static std::string TestHome()
{
    return testing::TempDir() + "shell-home-" + std::to_string(getpid());
}

// The run sets nothing in the environment (a change moves the table under
// any other thread that reads it); the home's folders are made all the same.
TEST(ProcessEntry, RunsToTheFrameLimitAndEndsWithZero)
{
    plat::Screen::mainScreen().configure({160, 120}, 1.0);
    ShellTestSupport::RecordingEngine engine;
    SetPlayerEngine(&engine);
    const std::string home = TestHome();
    std::filesystem::remove_all(home);
    const auto variables = [] {
        std::vector<std::string> all;
        for (char** e = environ; *e != nullptr; ++e)
            all.push_back(*e);
        return all;
    };
    char** const table = environ;
    const std::vector<std::string> before = variables();
    const int status = RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "3", "--home", home,
                                     "--bundle", testing::TempDir()});
    SetPlayerEngine(nullptr);
    EXPECT_EQ(status, 0);
    // Two frames while the game view is shown, then one per tick.
    EXPECT_EQ(engine.loops, 2 + 3);
    EXPECT_EQ(engine.count("Shutdown 11"), 1);
    EXPECT_EQ(environ, table);
    EXPECT_EQ(variables(), before);
    EXPECT_TRUE(std::filesystem::is_directory(home + "/Documents"));
    std::filesystem::remove_all(home);
}

TEST(ProcessEntry, BadOptionsEndWithTwo)
{
    EXPECT_EQ(RunShellMain({"player", "--frames", "many"}), 2);
}

TEST(ProcessEntry, StartFailureEndsWithOneAndTheScriptsQuitWithZero)
{
    plat::Screen::mainScreen().configure({160, 120}, 1.0);
    const std::string home = TestHome();
    {
        ShellTestSupport::RecordingEngine engine;
        engine.failDevice = true;
        SetPlayerEngine(&engine);
        EXPECT_EQ(RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "5", "--home", home,
                                "--bundle", testing::TempDir()}),
                  1);
        EXPECT_EQ(engine.loops, 0);
        // The process entry tears the statics down on its way out.
        EXPECT_EQ(engine.count("CleanupRuntimeStatics"), 1);
    }
    {
        ShellTestSupport::RecordingEngine engine;
        engine.inLoop = [&] { engine.quitRequested = engine.loops == 4; };
        SetPlayerEngine(&engine);
        EXPECT_EQ(RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "50", "--home", home,
                                "--bundle", testing::TempDir()}),
                  0);
        EXPECT_EQ(engine.loops, 4);
        EXPECT_EQ(engine.count("Shutdown 11"), 1);
        EXPECT_EQ(engine.count("CleanupRuntimeStatics"), 1);
    }
    SetPlayerEngine(nullptr);
    std::filesystem::remove_all(home);
}
