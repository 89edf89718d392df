// The process entry: options, the run through the platform's application main
// to a frame limit, and the exit status of a failed start.
#include "Classes/ShellMain.h"
#include "Tests/Classes/Support/RecordingEngine.h"

#include "PlatformKit/Views/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
int RunShellMain(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return ShellMain(static_cast<int>(args.size()), argv.data());
}
}

TEST(ProcessEntry, RunsToTheFrameLimitAndEndsWithZero)
{
    plat::Screen::mainScreen().configure({160, 120}, 1.0);
    ShellTestSupport::RecordingEngine engine;
    SetPlayerEngine(&engine);
    const std::string home = testing::TempDir() + "shell-home";
    const int status = RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "3", "--home", home,
                                     "--bundle", testing::TempDir()});
    SetPlayerEngine(nullptr);
    EXPECT_EQ(status, 0);
    // Two frames while the game view is shown, then one per tick.
    EXPECT_EQ(engine.loops, 2 + 3);
    EXPECT_EQ(engine.count("Shutdown 11"), 1);
    EXPECT_EQ(std::string(std::getenv("XDG_CONFIG_HOME")), home + "/Documents");
}

TEST(ProcessEntry, BadOptionsEndWithTwo)
{
    EXPECT_EQ(RunShellMain({"player", "--frames", "many"}), 2);
}

TEST(ProcessEntry, EngineThatCannotStartEndsTheProcessWithOne)
{
    EXPECT_EXIT(
        {
            ShellTestSupport::RecordingEngine engine;
            engine.failNoGraphics = true;
            SetPlayerEngine(&engine);
            RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "1", "--home",
                          testing::TempDir() + "shell-home", "--bundle", testing::TempDir()});
        },
        testing::ExitedWithCode(1), "");
}
