// GUI styles, states and offsets as handles over the engine's style record,
// the skin's style cache, and the GUI pass frame's entry points, ids,
// tooltips, focus and pivots.
#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace GUIStyleTestsDetail
{
    using namespace BindingTestSupport;
    constexpr const char* kCalls = "GUIStyleCalls";

    class GUIStyleTest : public BindingTest
    {
    protected:
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            GetGUIState() = ImmediateGUIState();
            BindingTest::TearDown();
        }

        // GUI code as inside a pass over the root clip area.
        void EnterPass()
        {
            ImmediateGUIState& state = GetGUIState();
            state.onGUIDepth = 1;
            state.currentEvent = &m_Event;
            state.clipStack.BeginOnGUI(m_Event);
        }

        InputEvent m_Event;
    };
}

using GUIStyleTestsDetail::GUIStyleTest;

TEST_F(GUIStyleTest, StatesAndOffsetsAreWrappersOverTheStylesRecord)
{
    using namespace GUIStyleTestsDetail;
    // One wrapper per state; assigning copies values; a copied style has its
    // own record; a borrowed offset keeps its style's record alive.
    EXPECT_EQ(CallText(kCalls, "Handles"), "True|True|True|5|RectOffset (l:1 r:2 t:3 b:4)");
    EXPECT_EQ(CallText(kCalls, "Offsets"), "9,7,103,107|11,13,97,93|3,7");
}

TEST_F(GUIStyleTest, SizesFollowPaddingFixedSizesAndTheFont)
{
    using namespace GUIStyleTestsDetail;
    // Content 10.2 wide with padding 2 + 3 needs 16; a fixed width wins;
    // height depends on width only for wrapping text without a fixed height.
    EXPECT_EQ(CallText(kCalls, "Sizes"), "16,5|40|True,False,False");
    // An empty content is one line high and as wide as the padding; fixed
    // sizes are returned as they are, for the width range too.
    EXPECT_EQ(CallText(kCalls, "Measure"), "True|8|50,20|50,50");
}

TEST_F(GUIStyleTest, SkinsFindStylesByKeyIgnoringCase)
{
    using namespace GUIStyleTestsDetail;
    LogCapture log;
    // Twenty built-in styles named by their keys; custom styles by name in any
    // case, the unnamed one under ""; a custom "BUTTON" replaces the built-in
    // entry; an unknown name twice warns twice and gives the one red error
    // style; a destroyed skin finds nothing and says so.
    EXPECT_EQ(CallText(kCalls, "Skin"), "20|True|True|True|True|True|True");
    const std::string text = log.Text();
    const size_t once = text.find("Unable to find style 'nothing'");
    ASSERT_NE(once, std::string::npos) << text;
    EXPECT_NE(text.find("Unable to find style 'nothing'", once + 1), std::string::npos) << text;
    EXPECT_TRUE(log.Contains("skin that has been destroyed")) << log.Text();
}

TEST_F(GUIStyleTest, PassFrameEntryPointsIdsAndTooltips)
{
    using namespace GUIStyleTestsDetail;
    // Leaving through ExitGUI is recognised directly or one level inside
    // another exception, not two.
    EXPECT_EQ(CallText(kCalls, "EndFromException"), "False|True|True|False|False");
    // Outside a pass ids come from the shared counter and the skin is refused.
    EXPECT_EQ(CallText(kCalls, "OutsideAPass"), "True|True|refused|''|True|tip|tip");

    EnterPass();
    EXPECT_EQ(CallText(kCalls, "FocusByName"), "''|0");
    EXPECT_EQ(CallText(kCalls, "Pivots"), "30,10|20,10,7,8");
}

TEST_F(GUIStyleTest, ControlIDsRepeatFromPassToPassAndReadMinusOneWhenUsed)
{
    ImmediateGUIState& state = GetGUIState();
    InputEvent event;
    event.type = InputEvent::kLayout;
    state.currentEvent = &event;
    state.onGUIDepth = 1;
    state.currentIDList = &state.idLists[7];
    const int first = state.GetControlID(11, 1);
    const int second = state.GetControlID(12, 2);
    // The next pass asks in the same order: the same ids. Leaving the first
    // control out does not move the second.
    state.currentIDList->BeginPass();
    event.type = InputEvent::kRepaint;
    EXPECT_EQ(state.GetControlID(11, 1), first);
    EXPECT_EQ(state.GetControlID(12, 2), second);
    state.currentIDList->BeginPass();
    EXPECT_EQ(state.GetControlID(12, 2), second);
    event.type = InputEvent::kUsed;
    EXPECT_EQ(state.GetControlID(11, 1), -1);
    // Named controls take focus by name; Tab walks the focusable ones.
    event.type = InputEvent::kRepaint;
    state.currentIDList->BeginPass();
    state.SetNextControlName("field");
    EXPECT_EQ(state.GetControlID(11, 1), first);
    state.FocusControl("field");
    EXPECT_EQ(state.keyboardControl, first);
    EXPECT_EQ(state.GetNameOfFocusedControl(), "field");
    state.FocusControl("nobody");
    EXPECT_EQ(state.keyboardControl, 0);
}
