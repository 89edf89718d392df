// The display link on a stepped clock: refresh rate, frame interval, pause,
// the tick hook and invalidation.
#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/RunLoop/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace DisplayLinkTests
{
// Steps the clock one refresh at a time and runs what is due.
void StepRefreshes(plat::VirtualClock& clock, plat::RunLoop& loop, int n)
{
    // Each pass is one refresh period of 1/60 s. The clock moves before the loop runs, so a tick
    // that falls due at the new time is delivered in that same pass.
    for (int i = 0; i < n; ++i)
    {
        clock.advanceBy(1.0 / plat::DisplayLink::kRefreshRate);
        loop.runPending();
    }
}
} // namespace DisplayLinkTests

// With an interval of 2, six refreshes tick at refreshes 2, 4 and 6, which gives the stamps 2/60,
// 4/60 and 6/60. The duration spans the whole interval, 2/60, not a single refresh.
TEST(DisplayLink, TicksEveryFrameIntervalRefreshesWithTimestamps)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    std::vector<double> stamps;
    plat::DisplayLink link([&](plat::DisplayLink& l) { stamps.push_back(l.timestamp()); });
    link.setFrameInterval(2);
    link.addToRunLoop(loop);
    link.addToRunLoop(loop); // a second add is ignored
    DisplayLinkTests::StepRefreshes(clock, loop, 6);
    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_NEAR(stamps[0], 2.0 / 60, 1e-9);
    EXPECT_NEAR(stamps[2], 6.0 / 60, 1e-9);
    EXPECT_EQ(link.frameCount(), 3u);
    EXPECT_DOUBLE_EQ(link.duration(), 2.0 / 60);

    link.setFrameInterval(0); // taken as 1
    EXPECT_EQ(link.frameInterval(), 1);
    DisplayLinkTests::StepRefreshes(clock, loop, 3);
    // The count runs on across the interval change: three earlier ticks and one for each of the
    // three refreshes make six.
    EXPECT_EQ(link.frameCount(), 6u);
}

TEST(DisplayLink, RunForOneRefreshAtATimeDeliversOneTickEach)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::DisplayLink link([](plat::DisplayLink&) {});
    link.addToRunLoop(loop);
    for (uint64_t n = 1; n <= 120; ++n)
    {
        // The period is not exact in binary, so a tick could land just past the end of a step.
        // Checking after every step catches a tick that comes late even if a later step would make
        // up for it.
        loop.runFor(1.0 / plat::DisplayLink::kRefreshRate);
        ASSERT_EQ(link.frameCount(), n);
    }
}

TEST(DisplayLink, StaysOnTheRefreshGridOverAMinuteOfFrames)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::DisplayLink link([](plat::DisplayLink&) {});
    link.addToRunLoop(loop);
    // 3600 ticks at 60 a second end at 60 s. The tolerance of 1e-6 leaves a steady drift under 0.3
    // ns for each tick.
    loop.runUntil([&] { return link.frameCount() == 3600; });
    EXPECT_NEAR(clock.now(), 60.0, 1e-6);
}

TEST(DisplayLink, PauseHookAndInvalidateWithholdTicks)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    int ticks = 0;
    plat::DisplayLink link([&](plat::DisplayLink&) { ++ticks; });
    link.addToRunLoop(loop);

    link.setPaused(true);
    DisplayLinkTests::StepRefreshes(clock, loop, 3);
    EXPECT_EQ(ticks, 0);
    link.setPaused(false);

    std::vector<uint64_t> announced;
    // The hook is set on the class, not on the link. A withheld tick does not use up its number:
    // the refreshes announce 1, then 2 (withheld), then 2 again, so two ticks are delivered.
    plat::DisplayLink::SetTickHook([&](uint64_t frame) {
        announced.push_back(frame);
        return announced.size() != 2; // withhold the second tick once
    });
    DisplayLinkTests::StepRefreshes(clock, loop, 3);
    // The hook holds a reference to a local vector, so it has to go before the test returns.
    plat::DisplayLink::SetTickHook(nullptr);
    EXPECT_EQ(announced, (std::vector<uint64_t>{1, 2, 2}));
    EXPECT_EQ(ticks, 2);

    link.invalidate();
    DisplayLinkTests::StepRefreshes(clock, loop, 3);
    EXPECT_EQ(ticks, 2);
}
