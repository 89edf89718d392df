// The frame clock: display-link intervals from the target frame rate, one
// engine frame per tick, no frame while inactive, and the scripts' quit.
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

// One target rate with the intervals, in display refreshes per frame, expected from the two
// functions; they differ only when the rate is zero or negative.
struct IntervalCase
{
    int rate;
    int atStart;
    int whenChanged;
};

TEST(FrameClock, IntervalFromTargetRateAtStartAndWhenChanged)
{
    // The interval is 60 divided by the rate, rounded down but at least 1: 7 gives 8 (8.57), 25
    // gives 2 (2.4) and 100 gives 1 (0.6).
    const IntervalCase cases[] = {
        {-1, 2, 1}, {0, 2, 1}, {1, 60, 60}, {7, 8, 8}, {20, 3, 3}, {25, 2, 2},
        {30, 2, 2}, {45, 1, 1}, {60, 1, 1}, {100, 1, 1},
    };
    for (const IntervalCase& c : cases)
    {
        EXPECT_EQ(FrameIntervalForStart(c.rate), c.atStart) << "rate " << c.rate;
        EXPECT_EQ(FrameIntervalForChange(c.rate), c.whenChanged) << "rate " << c.rate;
    }
}

TEST(FrameClock, EachTickRunsOneFrameAtTheTargetRate)
{
    ShellHarness shell;
    // Set before the start, because the link's first interval is checked without any change
    // notification: 60 / 20 = 3.
    shell.engine.targetFrameRate = 20;
    ASSERT_TRUE(shell.start());
    plat::DisplayLink* link = shell.controller().displayLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->frameInterval(), 3);

    const int before = shell.engine.loops;
    const double startTime = shell.loop().now();
    shell.tick(6);
    EXPECT_EQ(shell.engine.loops - before, 6);
    // Six ticks of three refreshes each: 0.3 s of the clock.
    EXPECT_NEAR(shell.loop().now() - startTime, 0.3, 0.051);
}

TEST(FrameClock, RateChangedByTheScriptsRetimesTheLink)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    plat::DisplayLink* link = shell.controller().displayLink();
    EXPECT_EQ(link->frameInterval(), 2); // no target: 30 per second
    // Without a target, a change runs the link at every refresh, unlike the start.
    NotifyFramerateChange(0);
    EXPECT_EQ(link->frameInterval(), 1);
    NotifyFramerateChange(15);
    EXPECT_EQ(link->frameInterval(), 4);
}

TEST(FrameClock, PausedPlayerTicksWithoutFramesAndInactiveTicksDoNothing)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.engine.pause = 2;
    int before = shell.engine.loops;
    shell.tick(3);
    EXPECT_EQ(shell.engine.loops, before);

    // With the pause lifted, only the inactive flag can hold frames back, so the earlier loop
    // count still serves as the baseline.
    shell.engine.pause = 0;
    GetShellState().inactive = true;
    size_t presents = shell.frames.size();
    shell.tick(3);
    EXPECT_EQ(shell.engine.loops, before);
    EXPECT_EQ(shell.frames.size(), presents);
}

TEST(FrameClock, QuitRequestedDuringAFrameShutsDownAndExitsWithZero)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    // Drops the calls made during start, so the exact comparison below covers the quitting tick
    // alone.
    shell.engine.calls.clear();
    // The quit is raised from inside the frame, so PlayerLoop comes first in the expected order
    // and shutdown follows within the same tick.
    shell.engine.inLoop = [&] { shell.engine.quitRequested = true; };
    shell.tick(1);
    ASSERT_EQ(shell.exits(), std::vector<int>{0});
    const std::vector<std::string> expected = {"PlayerLoop", "Shutdown 11", "CleanupRuntimeStatics"};
    EXPECT_EQ(shell.engine.calls, expected);
}
