// The run loop: timer order and grid, cancellation from callbacks, work
// posted during a pass, posts from other threads and the ends of runUntil.
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

TEST(RunLoop, RunsDueTimersInFireTimeThenPostingOrder)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    std::string order;
    loop.post([&] { order += "c"; }, 0.2);
    loop.post([&] { order += "a"; }, 0.1);
    loop.post([&] { order += "b"; }, 0.1);
    loop.post([&] { order += "0"; });
    EXPECT_EQ(loop.runPending(), 1);
    EXPECT_EQ(order, "0");
    clock.advanceTo(0.15);
    EXPECT_EQ(loop.runPending(), 2);
    clock.advanceTo(1);
    loop.runPending();
    EXPECT_EQ(order, "0abc");
    EXPECT_EQ(loop.runPending(), 0);
}

TEST(RunLoop, RepeatingTimerKeepsItsGridAndSkipsMissedSlots)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    std::vector<double> fired;
    loop.addTimer(0.5, 1.0, [&] { fired.push_back(clock.now()); });
    for (double t : {0.4, 0.5, 1.2, 1.5, 4.9, 5.5})
    {
        clock.advanceTo(t);
        loop.runPending();
    }
    // 0.5 and 1.5 on time; the slots 2.5-4.5 missed by the jump to 4.9 give
    // one late call, after which the grid goes on at 5.5.
    EXPECT_EQ(fired, (std::vector<double>{0.5, 1.5, 4.9, 5.5}));
}

TEST(RunLoop, CancelFromCallbacksAndWorkPostedDuringAPass)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    int selfCancelling = 0, victim = 0, posted = 0;
    plat::TimerId self = 0, other = 0;
    self = loop.addTimer(0, 0.1, [&] {
        ++selfCancelling;
        loop.cancelTimer(self);
        loop.cancelTimer(other); // due in the same pass: must not run
        loop.post([&] { ++posted; });
    });
    other = loop.addTimer(0, 0.1, [&] { ++victim; });
    EXPECT_EQ(loop.runPending(), 1);
    EXPECT_FALSE(loop.hasTimer(self));
    EXPECT_FALSE(loop.hasTimer(other));
    EXPECT_EQ(posted, 0); // waits for the next pass
    loop.runPending();
    EXPECT_EQ(posted, 1);
    clock.advanceTo(1);
    loop.runPending();
    EXPECT_EQ(selfCancelling, 1);
    EXPECT_EQ(victim, 0);
    loop.cancelTimer(12345); // unknown ids are harmless
}

TEST(RunLoop, VirtualRunUntilJumpsToTimersAndStopsWhenIdleOrTimedOut)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    int ticks = 0;
    plat::TimerId timer = loop.addTimer(1, 1, [&] { ++ticks; });
    EXPECT_TRUE(loop.runUntil([&] { return ticks == 3; }));
    EXPECT_DOUBLE_EQ(clock.now(), 3.0);
    EXPECT_FALSE(loop.runUntil([] { return false; }, 2.5));
    EXPECT_DOUBLE_EQ(clock.now(), 5.5);
    loop.cancelTimer(timer);
    // Nothing left to wait for: returns instead of hanging.
    EXPECT_FALSE(loop.runUntil([] { return false; }));
}

TEST(RunLoop, PostsFromOtherThreadsWakeASleepingRealClockLoop)
{
    plat::RunLoop loop; // real clock
    std::atomic<int> count{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i)
                loop.postFromAnyThread([&] {
                    EXPECT_TRUE(loop.isLoopThread());
                    ++count;
                });
        });
    // No timer is scheduled: only the posts can wake the loop in time.
    bool done = loop.runUntil([&] { return count == 100; }, 10.0);
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(count, 100);
}

TEST(RunLoop, StopFromAnotherThreadEndsRunUntil)
{
    plat::RunLoop loop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.stop();
    });
    EXPECT_FALSE(loop.runUntil([] { return false; }, 10.0));
    stopper.join();
}
