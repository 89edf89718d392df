// The Time API as scripts use it: the setters' limits and the clocks that
// scripts read, inside the real managed runtime.
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <cmath>
#include <limits>

namespace TimeTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "TimeCalls";

    class TimeApiTest : public BindingTest
    {
    protected:
        // The time manager is shared by the tests, so each one starts from these values. The order
        // matters: the maximum is kept at or above the fixed step, so a leftover step of 10 has to
        // go before 1/3 can be stored.
        void SetUp() override
        {
            // A fatal assertion in the base only leaves the base's SetUp; this wrapper makes it
            // stop here as well.
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            TimeManager& time = GetTimeManager();
            time.SetFixedDeltaTime(0.02f);
            time.SetMaximumDeltaTime(1.0f / 3.0f);
            time.SetTimeScale(1.0f);
        }
    };
}

using TimeTestsDetail::TimeApiTest;

TEST_F(TimeApiTest, FixedDeltaTimeIsClampedAndRaisesTheMaximum)
{
    using namespace TimeTestsDetail;
    struct Case
    {
        float value;
        const char* expected; // "fixedDeltaTime|maximumDeltaTime"
    };
    // From a maximum of 1/3, 0 is raised to 0.0001 and leaves the maximum alone, while 50 is cut
    // to 10 and 0.5 is kept, both lifting the maximum with them.
    for (const Case& c : { Case { 0.0f, "0.0001|0.333333343" }, Case { 50.0f, "10|10" }, Case { 0.5f, "0.5|0.5" } })
    {
        // Without the reset the 10 left by the second case would stay, and the third would read
        // "0.5|10".
        SetUp();
        float value = c.value;
        EXPECT_EQ(CallText(kCalls, "SetFixedDeltaTime", { &value }), c.expected) << c.value;
    }
    // A maximum below the fixed step is lifted to that step: 0.001 becomes 0.02.
    float tooSmall = 0.001f;
    GetTimeManager().SetMaximumDeltaTime(1.0f / 3.0f);
    GetTimeManager().SetFixedDeltaTime(0.02f);
    EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "SetMaximumDeltaTime", { &tooSmall })), 0.02f);
}

TEST_F(TimeApiTest, TimeScaleOutsideRangeIsRefusedWithTheError)
{
    using namespace TimeTestsDetail;
    struct Case
    {
        float value;
        float stored;
        bool refused;
    };
    // NaN fails every ordered comparison, so a check for "below 0 or above 100" alone would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The scale is not reset between cases, so the 0 expected after a refusal equals what the
    // second case left behind.
    for (const Case& c : { Case { 100.0f, 100.0f, false }, Case { 0.0f, 0.0f, false }, Case { 100.5f, 0.0f, true },
             Case { -0.1f, 0.0f, true }, Case { nan, 0.0f, true } })
    {
        LogCapture log;
        float value = c.value;
        EXPECT_EQ(Unbox<float>(Call(kCalls, "SetTimeScale", { &value })), c.stored) << c.value;
        EXPECT_EQ(log.Contains("Time.timeScale is out of range. Needs to be between 0 and 100."), c.refused) << c.value;
    }
}

TEST_F(TimeApiTest, ClocksFollowTheTimeManager)
{
    using namespace TimeTestsDetail;
    TimeManager& time = GetTimeManager();
    int rate = 10;
    EXPECT_EQ(Unbox<int>(Call(kCalls, "SetCaptureFramerate", { &rate })), 10);
    EXPECT_EQ(time.GetCaptureFrameRate(), 10);
    time.Update();
    time.Update();
    time.DidLoadLevel();
    // Right after a level load the time since it is 0; with a capture rate of
    // 10 each frame then adds a tenth of a second.
    EXPECT_EQ(Unbox<float>(Call(kCalls, "SinceLevelLoad")), 0.0f);
    time.Update();
    EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "SinceLevelLoad")), 0.1f);
    EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "Delta")), 0.1f);
    // Compared with the manager's own count, since the absolute number depends on the frames that
    // ran before.
    EXPECT_EQ(Unbox<int>(Call(kCalls, "Frames")), time.GetFrameCount());

    // The real clock moves between two reads in one frame; the frame's does not.
    const float real = Unbox<float>(Call(kCalls, "Real"));
    const float unscaled = Unbox<float>(Call(kCalls, "Unscaled"));
    // Moving the test clock by hand, with no Update, makes the difference exactly half a second
    // and leaves the frame's values as they were.
    ManagerTestSetup::s_ClockNow += 0.5;
    EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "Real")) - real, 0.5f);
    EXPECT_EQ(Unbox<float>(Call(kCalls, "Unscaled")), unscaled);
    // SetUp does not touch the capture rate, so it is put back here for the tests that follow.
    time.SetCaptureFrameRate(0);
}
