// The time manager against a hand-moved clock: the frames after a reset, a
// pause and a level load, the cap on long frames, time scale 0, capture frame
// rate, the fixed steps due for an advance and the setters' bounds.
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace TimeManagerTests
{
    using ManagerTestSetup::s_ClockNow;

    class TimeManagerTest : public ::testing::Test
    {
    protected:
        ManagerTestSetup::EngineManagers managers;
        TimeManager& time = *managers.time;

        int CountFixedSteps()
        {
            int steps = 0;
            while (time.StepFixedTime())
                ++steps;
            return steps;
        }
        // One frame as the player loop runs it: update, then the fixed steps.
        int Frame(double clockAdvance)
        {
            s_ClockNow += clockAdvance;
            time.Update();
            return CountFixedSteps();
        }
        // The reset frame and the one after it, which does not read the clock.
        void WarmUp()
        {
            Frame(0.0);
            Frame(0.0);
        }
    };
}
using namespace TimeManagerTests;

TEST_F(TimeManagerTest, ResetFrameStandsStillAndRunsOneFixedStepAtTimeZero)
{
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.02f);
    EXPECT_EQ(Frame(5.0), 1);
    EXPECT_EQ(time.GetCurTime(), 0.0);
    EXPECT_EQ(time.GetFixedTime(), 0.0);
    EXPECT_EQ(time.GetFrameCount(), 1);

    // The next frame advances by 0.02 whatever the clock did; its delta is
    // the first real one, so the smoothed delta equals it.
    EXPECT_EQ(Frame(5.0), 1);
    EXPECT_NEAR(time.GetCurTime(), 0.02, 1e-6);
    EXPECT_FLOAT_EQ(time.GetSmoothDeltaTime(), time.GetDeltaTime());
}

TEST_F(TimeManagerTest, LongFrameAdvancesByTheMaximumTimestepAndRunsAtMostSeventeenSteps)
{
    WarmUp();
    const double before = time.GetCurTime();
    const int steps = Frame(2.0);
    EXPECT_NEAR(time.GetCurTime() - before, 0.33333334, 1e-6);
    EXPECT_GE(steps, 16);
    EXPECT_LE(steps, 17);
}

TEST_F(TimeManagerTest, TimeScaleZeroStopsTimeAndFixedStepsButNotUnscaledTime)
{
    WarmUp();
    time.SetTimeScale(0.0f);
    const double before = time.GetCurTime();
    for (int frame = 0; frame < 3; ++frame)
    {
        const double unscaled = time.GetUnscaledTime();
        EXPECT_EQ(Frame(0.05), 0);
        EXPECT_EQ(time.GetDeltaTime(), 0.0f);
        EXPECT_NEAR(time.GetUnscaledTime() - unscaled, 0.05, 1e-9);
    }
    EXPECT_EQ(time.GetCurTime(), before);
}

TEST_F(TimeManagerTest, PauseMakesTheNextFrameAdvanceByTheStartupDeltaScaled)
{
    WarmUp();
    time.SetTimeScale(0.5f);
    time.SetPause(true);
    const double before = time.GetCurTime();
    Frame(30.0); // the pause lasted 30 s
    EXPECT_NEAR(time.GetCurTime() - before, 0.01, 1e-6);
}

TEST_F(TimeManagerTest, LevelLoadHoldsOneFrameThenRestartsTimeSinceLevelLoad)
{
    WarmUp();
    Frame(0.1);
    const double before = time.GetCurTime();
    time.DidLoadLevel();
    Frame(0.5);
    EXPECT_EQ(time.GetCurTime(), before);
    EXPECT_EQ(time.GetTimeSinceLevelLoad(), 0.0);
    Frame(0.5);
    EXPECT_NEAR(time.GetCurTime() - before, 0.02, 1e-6);
    EXPECT_NEAR(time.GetTimeSinceLevelLoad(), 0.02, 1e-6);
}

TEST_F(TimeManagerTest, CaptureFrameRateAdvancesEveryFrameByItsPeriodScaled)
{
    time.SetCaptureFrameRate(30);
    time.SetTimeScale(2.0f);
    for (int frame = 1; frame <= 3; ++frame)
    {
        const double before = time.GetCurTime();
        Frame(frame * 1.5); // however long the frame took
        EXPECT_NEAR(time.GetCurTime() - before, 2.0 / 30.0, 1e-9);
    }
}

struct FixedStepCase
{
    double advance;
    int steps;
};
void PrintTo(const FixedStepCase& c, std::ostream* out) { *out << c.advance << " s"; }

class FixedStepTest : public TimeManagerTest, public ::testing::WithParamInterface<FixedStepCase> {};

// After the warm-up frame time and fixed time are both at 0.02.
TEST_P(FixedStepTest, RunsTheStepsDueForTheAdvance)
{
    WarmUp();
    EXPECT_EQ(Frame(GetParam().advance), GetParam().steps);
    EXPECT_LE(time.GetFixedTime(), time.GetCurTime());
    EXPECT_GT(time.GetFixedTime() + time.GetFixedDeltaTime(), time.GetCurTime());
}

INSTANTIATE_TEST_SUITE_P(TimeManager, FixedStepTest, ::testing::Values(
    FixedStepCase { 0.0, 0 },   // below the minimum advance of 0.00001
    FixedStepCase { 0.015, 0 },
    FixedStepCase { 0.025, 1 },
    FixedStepCase { 0.065, 3 },
    FixedStepCase { 0.31, 15 }));

TEST_F(TimeManagerTest, StepsLeftOverFromAShortFrameRunInTheNext)
{
    WarmUp();
    EXPECT_EQ(Frame(0.015), 0);
    EXPECT_EQ(Frame(0.015), 1);
}

TEST_F(TimeManagerTest, FixedStepSwitchesTheActiveClockAndBack)
{
    WarmUp();
    s_ClockNow += 0.03;
    time.Update();
    ASSERT_TRUE(time.StepFixedTime());
    EXPECT_TRUE(time.IsInsideFixedStep());
    EXPECT_EQ(time.GetCurTime(), time.GetFixedTime());
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.02f);
    EXPECT_FALSE(time.StepFixedTime());
    EXPECT_FALSE(time.IsInsideFixedStep());
    EXPECT_NEAR(time.GetCurTime(), 0.05, 1e-6);
}

TEST_F(TimeManagerTest, SettersKeepTheTimestepsInRange)
{
    time.SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(time.GetFixedDeltaTime(), 0.0001f);
    time.SetFixedDeltaTime(50.0f);
    EXPECT_FLOAT_EQ(time.GetFixedDeltaTime(), 10.0f);
    EXPECT_FLOAT_EQ(time.GetMaximumDeltaTime(), 10.0f); // raised to the fixed step

    time.SetFixedDeltaTime(0.05f);
    time.SetMaximumDeltaTime(0.01f);
    EXPECT_FLOAT_EQ(time.GetMaximumDeltaTime(), 0.05f);
}

TEST_F(TimeManagerTest, TimeScaleOutOfRangeIsRefusedWithAnError)
{
    LogCapture console;
    time.SetTimeScale(3.0f);
    for (float bad : { -0.5f, 100.5f })
        time.SetTimeScale(bad);
    EXPECT_EQ(time.GetTimeScale(), 3.0f);
    EXPECT_TRUE(console.Contains("Time.timeScale is out of range. Needs to be between 0 and 100."));
}

TEST_F(TimeManagerTest, FixedTimestepThatIsNotANumberFallsBackToTheDefaultInsteadOfSteppingForever)
{
    time.SetFixedDeltaTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(time.GetFixedDeltaTime(), 0.02f);
}

TEST_F(TimeManagerTest, ResetRestoresTheDefaultTimesteps)
{
    time.SetFixedDeltaTime(0.5f);
    time.SetMaximumDeltaTime(0.5f);
    time.Reset();
    EXPECT_FLOAT_EQ(time.GetFixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(time.GetMaximumDeltaTime(), 1.0f / 3.0f);
}
