// Touches through the key window into the 16 slots, their phases per input
// frame, views whose touches are ignored or measured in their own bounds,
// and the emulated mouse with its GUI events.
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include "Platform/iOS/TouchInput.h"

#include <gtest/gtest.h>

#include <cfloat>

using ShellTestSupport::ShellHarness;

namespace
{
TouchRecord Touch0()
{
    TouchRecord record;
    EXPECT_TRUE(GetTouch(0, record));
    return record;
}
}

TEST(TouchInput, TouchThatBeganAndEndedBetweenFramesIsSeenAsBeganThenEnded)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.touches().beginBatch();
    shell.touches().begin(1, {40, 30}).end(1).send();
    shell.tick(1);
    ASSERT_EQ(GetTouchCount(), 1);
    TouchRecord began = Touch0();
    EXPECT_EQ(began.phase, 0);
    EXPECT_FLOAT_EQ(began.positionX, 40);
    EXPECT_FLOAT_EQ(began.positionY, 90); // origin bottom left
    EXPECT_FLOAT_EQ(began.rawPositionY, 30);
    shell.tick(1);
    ASSERT_EQ(GetTouchCount(), 1);
    EXPECT_EQ(Touch0().phase, 3);
    shell.tick(1);
    EXPECT_EQ(GetTouchCount(), 0);
    EXPECT_EQ(GetActiveTouchCount(), 0);
}

TEST(TouchInput, MovesWithinAFrameAccumulateAndAStationaryEventKeepsMoved)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.touches().at(1.0).begin(1, {10, 60});
    shell.tick(1);
    shell.touches().at(1.1).move(1, {20, 60});
    shell.touches().at(1.2).move(1, {30, 50});
    shell.touches().at(1.25).hold(1);
    shell.tick(1);
    TouchRecord moved = Touch0();
    EXPECT_EQ(moved.phase, 1);
    EXPECT_FLOAT_EQ(moved.deltaPositionX, 20);
    EXPECT_FLOAT_EQ(moved.deltaPositionY, 10);
    EXPECT_NEAR(moved.deltaTime, 0.25, 1e-4);
    shell.tick(1);
    TouchRecord still = Touch0();
    EXPECT_EQ(still.phase, 2);
    EXPECT_FLOAT_EQ(still.deltaPositionX, 0);
}

TEST(TouchInput, IgnoredViewChangesNoSlotAndOwnCoordinateViewMeasuresInItsBounds)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    auto overlay = std::make_shared<plat::View>(plat::Rect(100, 0, 60, 60));
    shell.controller().nuvraView()->addSubview(overlay);

    SetViewTouchProcessing(overlay.get(), 0);
    shell.touches().begin(1, {110, 10});
    shell.tick(1);
    EXPECT_EQ(GetTouchCount(), 0);
    shell.touches().end(1);

    SetViewTouchProcessing(overlay.get(), 1);
    shell.touches().begin(2, {130, 30});
    shell.tick(1);
    ASSERT_EQ(GetTouchCount(), 1);
    TouchRecord own = Touch0();
    EXPECT_FLOAT_EQ(own.rawPositionX, 30);
    EXPECT_FLOAT_EQ(own.rawPositionY, 30);
    EXPECT_FLOAT_EQ(own.positionX, 30.0f / 60 * 160);
    EXPECT_FLOAT_EQ(own.positionY, 60);
    RemoveViewTouchProcessing(overlay.get());
}

TEST(TouchInput, SeventeenthTouchIsDroppedAndALostTouchIsCancelledAsStale)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.touches().beginBatch();
    for (int id = 1; id <= 17; ++id)
        shell.touches().begin(id, {5.0 + id * 8, 50});
    shell.touches().send();
    shell.tick(1);
    EXPECT_EQ(GetTouchCount(), kMaxTouchSlots);

    LogCapture log;
    shell.touches().drop(3);
    shell.touches().move(1, {20, 20});
    EXPECT_TRUE(log.Contains("Stale touch detected!"));
    EXPECT_EQ(GetActiveTouchCount(), kMaxTouchSlots - 1);
}

TEST(TouchInput, TwoTouchesPressTwoMouseButtonsAndLiftingOneReleasesTheSecond)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    auto& engine = shell.engine;
    shell.touches().beginBatch();
    shell.touches().begin(1, {20, 20}).begin(2, {60, 40}).send();
    shell.tick(1);
    EXPECT_TRUE(engine.keys[323]);
    EXPECT_TRUE(engine.keys[324]);
    EXPECT_FALSE(engine.keys[325]);
    EXPECT_FLOAT_EQ(engine.mouse[0], 40);  // mean x
    EXPECT_FLOAT_EQ(engine.mouse[1], 90);  // mean y, bottom left
    ASSERT_GE(engine.guiEvents.size(), 2u);
    const ShellInputEvent& down0 = engine.guiEvents[engine.guiEvents.size() - 2];
    EXPECT_EQ(down0.type, 0);
    EXPECT_EQ(down0.button, 0);
    EXPECT_FLOAT_EQ(down0.mouseY, 30); // GUI space: origin top left
    EXPECT_EQ(engine.guiEvents.back().type, 0);
    EXPECT_EQ(engine.guiEvents.back().button, 1);

    engine.guiEvents.clear();
    shell.touches().end(2);
    shell.tick(1);
    shell.tick(1);
    EXPECT_TRUE(engine.keys[323]);
    EXPECT_FALSE(engine.keys[324]);
    bool sawUp = false;
    for (size_t i = 0; i + 1 < engine.guiEvents.size(); ++i)
    {
        const ShellInputEvent& e = engine.guiEvents[i];
        if (e.type == 1 && e.button == 1)
        {
            sawUp = true;
            EXPECT_EQ(engine.guiEvents[i + 1].type, 1);
            EXPECT_EQ(engine.guiEvents[i + 1].mouseX, FLT_MAX);
            EXPECT_EQ(engine.guiEvents[i + 1].mouseY, FLT_MAX);
        }
    }
    EXPECT_TRUE(sawUp);
}

TEST(TouchInput, WithoutMouseSimulationKeysStayButPositionAndEventsFollow)
{
    ShellHarness shell;
    shell.engine.simulateMouse = false;
    ASSERT_TRUE(shell.start());
    shell.touches().begin(1, {80, 60});
    shell.tick(1);
    EXPECT_TRUE(shell.engine.keyChanges.empty());
    EXPECT_FLOAT_EQ(shell.engine.mouse[0], 80);
    ASSERT_FALSE(shell.engine.guiEvents.empty());
    EXPECT_EQ(shell.engine.guiEvents.back().type, 0);
    EXPECT_EQ(shell.engine.guiEvents.back().clickCount, 1);
}
