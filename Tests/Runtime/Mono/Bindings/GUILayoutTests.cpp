// Automatic layout and the immediate-mode controls over real script
// components: the GUI manager runs a scene's OnGUI for the layout event and
// for each queued or repaint event; the scene logs the rectangles and values
// it got, and the draw records show what the controls drew.
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace GUILayoutTestsDetail
{
    using namespace ScriptApiTestSupport;
    constexpr const char* kCalls = "GUILayoutCalls";

    class GUILayoutTest : public ScriptApiTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            m_Previous = GetGUIServices();
            SetGUIServices(nullptr);
            RegisterGUIModule();
            GetGUIServices()->CreateGUIManager();
            if (GetScreenManagerPtr() == nullptr)
                InitScreenManager();
            GetScreenManagerPtr()->SetScreenSize(320, 240);
            Call(kCalls, "Setup");
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            Call(kCalls, "ReleaseClock");
            GetGUIServices()->DestroyGUIManager();
            SetGUIServices(m_Previous);
            ScriptApiTest::TearDown();
        }

        static void Select(const char* scene)
        {
            MonoString* name = mono_string_new(mono_domain_get(), scene);
            Call(kCalls, "Select", { name });
        }

        // The log of one repaint (its layout event first) of the scene.
        static std::string Repainted(const char* scene)
        {
            Select(scene);
            CallText(kCalls, "TakeLog");
            GetGUIServices()->Repaint();
            return CallText(kCalls, "TakeLog");
        }

        static void Queue(int type, float x, float y, float dx = 0.0f, float dy = 0.0f)
        {
            InputEvent event;
            event.type = type;
            event.mousePosition = Vector2f(x, y);
            event.delta = Vector2f(dx, dy);
            event.pressure = 1.0f;
            event.clickCount = 1;
            GetGUIEventQueue().Push(event);
        }

        static std::string Process()
        {
            GetGUIServices()->ProcessInputEvents();
            GetGUIServices()->GUIEndOfFrame();
            return CallText(kCalls, "TakeLog");
        }

        static std::string Repaint()
        {
            GetGUIServices()->Repaint();
            return CallText(kCalls, "TakeLog");
        }

        static void SetClock(int milliseconds) { Call(kCalls, "SetClock", { &milliseconds }); }

        static std::vector<GUIDrawRecord> Drawn(const std::string& style)
        {
            std::vector<GUIDrawRecord> found;
            for (const GUIDrawRecord& record : GetGUIManagerPtr()->GetDrawRecords())
                if (record.styleName == style)
                    found.push_back(record);
            return found;
        }

        GUIServices* m_Previous = nullptr;
    };
}

using GUILayoutTestsDetail::GUILayoutTest;

// Rows are "x:width" (and ":y:height") of each rectangle the scene took, in
// call order; every style here has fixed sizes and margins and no font.
TEST_F(GUILayoutTest, GroupsDistributeCollapseMarginsAndRoundOnTheStackingAxisOnly)
{
    using namespace GUILayoutTestsDetail;
    const std::pair<const char*, const char*> cases[] = {
        // Widths (10, 30) and (20, 20) at 40: halfway between minimum and maximum.
        { "Split40", "0:20 20:20" },
        // The same at 70 with weights 1 and 0: the surplus goes to the first.
        { "Stretch70", "0:50 50:20" },
        // Margins 4 and 4 collapse to 4; the group keeps its own x.
        { "CollapsedMargins", "0:10 14:10 0:100" },
        // Padding 2 against margin 4: the larger is inside the group.
        { "PaddingAgainstMargin", "4:10 18:10" },
        // Spacing 5 between three children.
        { "Spacing5", "0:10 15:10 30:10" },
        // 12.5 to 12 and 13.5 to 14 along a row.
        { "RoundingAlong", "0:12 12:14 26:1" },
        // Across a column the width stays 12.5; along it heights round.
        { "RoundingAcross", "0:12.5:0:12 0:12.5:12:14" },
        // 300 of content in a 200-high view: the content keeps its height and
        // narrows by the 10-pixel vertical bar; the view keeps 100 x 200.
        { "Scroll300In200", "0:90:0:300 0:100:0:200" },
        // A scroll view asks for at most 32 unless a minimum was given.
        { "ScrollMinimum", "0:32 32:60 92:1000" },
        // Entry options, and a fixed-width style that only an option stretches.
        { "Options", "0:80 0:50 0:30 0:20 0:80" },
        // Five 30 x 10 buttons in two columns with margins 4 and 2: three
        // rows, spacing 4; a negative column count sizes nothing.
        { "Grid", "0:64:0:30 0:0:30:0" },
        // A space of 20 down a column and along a row; a flexible space
        // takes what the row leaves.
        { "Spaces", "0:0:0:20 0:20:20:0 20:70 90:10" },
        // A root wider than the screen is placed at the screen's width.
        { "WideRoot", "0:320" },
        // An area keeps its bounds and lays its contents out from its origin,
        // outside the tree of its surroundings.
        { "FixedArea", "0:100:0:10 0:30" },
    };
    for (auto [scene, expected] : cases)
        EXPECT_EQ(Repainted(scene), expected) << scene;
}

TEST_F(GUILayoutTest, LaterEventsTakeTheLayoutsRectanglesInCallOrder)
{
    using namespace GUILayoutTestsDetail;
    // The layout event hands out (0, 0, 1, 1); the repaint the placed ones.
    EXPECT_EQ(Repainted("EveryEvent"), "8=0,0,1,1/0,1 7=0,0,10,10/10,20");

    // Once the event is used, requests get the placeholder and a group is
    // still opened and closed.
    Select("UsedEvent");
    Queue(InputEvent::kMouseDown, 5, 5);
    EXPECT_EQ(Process(), "down 10 1 1 1");

    // A layout window is placed at the window's rectangle, and its content
    // laid out from the window's corner.
    std::string window = Repainted("LayoutWindow");
    EXPECT_NE(window.find("30:120:40:80"), std::string::npos) << window;
    EXPECT_NE(window.find("0:120:0:10"), std::string::npos) << window;
}

TEST_F(GUILayoutTest, AMismatchBetweenEventsRaisesOnlyWhereAGroupMeetsAnEntry)
{
    using namespace GUILayoutTestsDetail;
    bool swap = false;
    Call(kCalls, "Swap", { &swap });
    EXPECT_EQ(Repainted("Mismatch"), "ArgumentException");
    // A group where the layout had an entry: the entry takes the group's rectangle.
    swap = true;
    Call(kCalls, "Swap", { &swap });
    EXPECT_EQ(Repainted("Mismatch"), "0:30");
    // The next frame lays out afresh.
    EXPECT_EQ(Repainted("EveryEvent"), "8=0,0,1,1/0,1 7=0,0,10,10/10,20");
    // Closing a scroll view that was never opened fails alone.
    EXPECT_EQ(Repainted("EndWithoutBegin"), "no scroll view no scroll view 0:10:0:10");
}

TEST_F(GUILayoutTest, ToolbarSegmentsShareTheWidthLessTheirCollapsedMargins)
{
    using namespace GUILayoutTestsDetail;
    Repainted("Toolbar");
    // First right 2 against middle left 6, middle right 1 against last left 3:
    // 9 pixels of gaps, three buttons of 30.33 rounded on their edges.
    const std::pair<const char*, std::pair<float, float>> segments[] = {
        { "segleft", { 0, 30 } }, { "segmid", { 36, 31 } }, { "segright", { 70, 30 } } };
    for (auto [style, box] : segments)
    {
        auto drawn = Drawn(style);
        ASSERT_EQ(drawn.size(), 1u) << style;
        EXPECT_FLOAT_EQ(drawn[0].x, box.first) << style;
        EXPECT_FLOAT_EQ(drawn[0].width, box.second) << style;
    }
    // The selected first segment is drawn last.
    EXPECT_EQ(GetGUIManagerPtr()->GetDrawRecords().back().styleName, "segleft");
}

TEST_F(GUILayoutTest, AGridReleaseChoosesTheNearestButtonWithinItsReach)
{
    using namespace GUILayoutTestsDetail;
    Select("GridRelease");
    // Four 50 x 20 buttons; released 20 below the pressed one, far away, and on
    // the selected one.
    const std::pair<std::pair<float, float>, const char*> releases[] = {
        { { 75, 60 }, "3+" }, { { 5000, 30 }, "-1+" }, { { 25, 10 }, "0+" } };
    for (auto [point, expected] : releases)
    {
        Queue(InputEvent::kMouseDown, point.first < 100 ? point.first : 75, point.second < 40 ? point.second : 30);
        Queue(InputEvent::kMouseUp, point.first, point.second);
        EXPECT_EQ(Process(), expected) << point.first << "," << point.second;
    }
}

TEST_F(GUILayoutTest, ScrollbarTroughPagesAtOnceThenAfter250AndEvery30Milliseconds)
{
    using namespace GUILayoutTestsDetail;
    Select("PagedScrollbar");
    SetClock(0);
    Queue(InputEvent::kMouseDown, 50, 5);
    // A page is 0.9 of the thumb's 10.
    EXPECT_EQ(Process(), "0=9");
    EXPECT_EQ(Repaint(), "7=9");
    const std::pair<int, const char*> repaints[] = {
        { 249, "7=9" }, { 250, "7=18" }, { 279, "7=18" }, { 280, "7=27" }, { 310, "7=36" }, { 340, "7=45" },
        // The thumb has reached the pointer: paging stops and lets go.
        { 370, "7=45" }, { 400, "7=45" } };
    for (auto [ms, expected] : repaints)
    {
        SetClock(ms);
        EXPECT_EQ(Repaint(), expected) << ms;
    }
    EXPECT_EQ(GetGUIState().hotControl, 0);
}

TEST_F(GUILayoutTest, SlidersJumpDragAndIgnoreAnEmptyRange)
{
    using namespace GUILayoutTestsDetail;
    Select("Slider");
    // A trough press centres the thumb under the pointer, then drags from there.
    Queue(InputEvent::kMouseDown, 50, 5);
    Queue(InputEvent::kMouseDrag, 60, 5);
    Queue(InputEvent::kMouseUp, 60, 5);
    EXPECT_EQ(Process(), "0=50 3=60 1=60");
    // A press within 6 of the zero-width thumb grabs it without a change.
    Queue(InputEvent::kMouseDown, 64, 5);
    Queue(InputEvent::kMouseDrag, 70, 5);
    EXPECT_EQ(Process(), "0=60 3=66");
    Queue(InputEvent::kMouseUp, 70, 5);
    Process();

    // Start equal to end: the thumb sits at the trough's start, and a press
    // takes nothing.
    Select("EmptySlider");
    CallText(kCalls, "TakeLog");
    Repaint();
    auto thumb = Drawn("thumb");
    ASSERT_EQ(thumb.size(), 1u);
    EXPECT_FLOAT_EQ(thumb[0].x, 10.0f);
    EXPECT_TRUE(std::isfinite(thumb[0].width));
    Queue(InputEvent::kMouseDown, 50, 5);
    EXPECT_EQ(Process(), "hot 0");
}

TEST_F(GUILayoutTest, ARepeatButtonHoldsWhileInsideAndReleasesOutside)
{
    using namespace GUILayoutTestsDetail;
    Select("RepeatButton");
    Queue(InputEvent::kMouseDown, 10, 10);
    EXPECT_EQ(Process(), "0=0/hot");
    EXPECT_EQ(Repaint(), "7=1/hot");
    EXPECT_EQ(Repaint(), "7=1/hot");
    Queue(InputEvent::kMouseUp, 200, 10);
    EXPECT_EQ(Process(), "1=0/free");
    EXPECT_EQ(Repaint(), "7=0/free");
}

TEST_F(GUILayoutTest, ScrollViewsShowTheBarsTheirContentNeedsAndFollowTheWheel)
{
    using namespace GUILayoutTestsDetail;
    // A 100 x 100 view, bars 10 thick, offset (5, 5) asked for: a bar clamps
    // its offset to the content less what it shows, a bar not needed gives 0.
    const std::pair<const char*, bool> bars[] = { { "", false }, { "hv", true }, { "h", true }, { "hv", true },
        { "v", true } };
    const char* offsets[] = { "0,0", "5,5", "1,0", "5,5", "0,1" };
    for (int index = 0; index < 5; ++index)
    {
        Call(kCalls, "ViewCase", { &index });
        EXPECT_EQ(Repainted("Bars"), offsets[index]) << index;
        std::string shown = std::string(Drawn("hbar").empty() ? "" : "h") + (Drawn("vbar").empty() ? "" : "v");
        EXPECT_EQ(shown, bars[index].first) << index;
    }

    // The wheel moves the view 20 a step; the caller sees it at the next begin.
    Select("Wheel");
    Queue(6, 50, 50, 1, 0);
    Process();
    EXPECT_EQ(Repaint(), "20,0");
}

TEST_F(GUILayoutTest, TextFieldsCutToTheirLengthBeforeASurrogatePair)
{
    using namespace GUILayoutTestsDetail;
    // Every event returns the cut text; a cut that would split the pair moves
    // before it, a cut after it keeps it whole.
    EXPECT_EQ(Repainted("TextFields"), "8=abc/2/4 7=abc/2/4");
}

TEST_F(GUILayoutTest, AScriptsWindowsLeaveItsGroupsAndSkinAndAFailingOneIsOnlyReported)
{
    using namespace GUILayoutTestsDetail;
    EXPECT_EQ(Repainted("WindowBracket"), "0:10 10:20 skin kept");
    bool fail = true;
    Call(kCalls, "ThrowInWindow", { &fail });
    {
        LogCapture log;
        EXPECT_EQ(Repainted("WindowBracket"), "0:10 10:20 skin kept");
        EXPECT_TRUE(log.Contains("the window failed")) << log.Text();
    }
    fail = false;
    Call(kCalls, "ThrowInWindow", { &fail });
    EXPECT_EQ(Repainted("WindowBracket"), "0:10 10:20 skin kept");

    // A second modal window in one pass is refused and keeps its rectangle.
    LogCapture log;
    EXPECT_EQ(Repainted("TwoModals"), "10:50:10:50 70:50:10:50");
    EXPECT_TRUE(log.Contains("You cannot show two modal windows at once")) << log.Text();
}

TEST_F(GUILayoutTest, TouchArraysFacadeAndReflectionHelpers)
{
    using namespace GUILayoutTestsDetail;
    EXPECT_EQ(CallText(kCalls, "TouchArrays"), "0|False|True|False");
    EXPECT_EQ(CallText(kCalls, "Facade"), "GameCenterPlatform|True|True");
    EXPECT_EQ(CallText(kCalls, "Reflection"),
        "True|True|GetLastRect|No public method named NoSuchMethod|0|01020304-0506-ABCD|3,3|FalseTrue");
}

// Timing, not a check: a layout window of 200 rows, laid out and repainted
// once a frame. Run with --gtest_also_run_disabled_tests.
TEST_F(GUILayoutTest, DISABLED_TimesALayoutWindowOf200Rows)
{
    using namespace GUILayoutTestsDetail;
    Select("Rows200");
    Repaint();
    constexpr int kFrames = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        GetGUIServices()->Repaint();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::string last = CallText(kCalls, "TakeLog");
    last = last.substr(last.rfind("bytes"));

    // The native side alone: the same styles drawn at the rectangles the
    // last repaint computed, with no script, layout or binding in between.
    const std::vector<GUIDrawRecord> drawn = GetGUIManagerPtr()->GetDrawRecords();
    GUIStyle plain;
    plain.name = "plain";
    std::vector<std::pair<Rectf, GUIContent>> controls;
    for (const GUIDrawRecord& record : drawn)
    {
        GUIContent content;
        content.text.assign(record.text.begin(), record.text.end());
        controls.emplace_back(Rectf(record.x, record.y, record.width, record.height), content);
    }
    ImmediateGUIState& gui = GetGUIState();
    InputEvent repaint;
    repaint.type = InputEvent::kRepaint;
    InputEvent* const previous = gui.currentEvent;
    gui.currentEvent = &repaint;
    gui.clipStack.BeginOnGUI(repaint);
    const auto nativeStart = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        for (const auto& [rect, content] : controls)
            plain.Draw(rect, content, false, false, false, false);
    const double nativeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - nativeStart).count();
    gui.clipStack.EndOnGUI(repaint);
    gui.currentEvent = previous;
    std::printf("layout and repaint of 200 rows: %.3f ms a frame; repaint allocates: %s\n"
                "the native drawing of the same %zu styles at their computed rectangles: %.3f ms a frame\n",
        ms / kFrames, last.c_str(), controls.size(), nativeMs / kFrames);
}
