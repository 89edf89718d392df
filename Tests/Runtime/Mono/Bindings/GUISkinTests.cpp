// GUI styles found by name through the current skin, and the error style
// that stands in when there is no skin or no style of that name.
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace GUISkinTestsDetail
{
    using namespace BindingTestSupport;

    class GUISkinTest : public BindingTest
    {
    };
}

using GUISkinTestsDetail::GUISkinTest;

TEST_F(GUISkinTest, StylesByNameComeFromTheCurrentSkin)
{
    using namespace GUISkinTestsDetail;
    LogCapture log;
    // Skins are set inside a GUI pass only.
    GetGUIState().onGUIDepth = 1;
    EXPECT_EQ(CallText("GUISkinCalls", "StylesByName"), "True|True|True|True|True|GUIStyle 'button'|True");
    GetGUIState().onGUIDepth = 0;
    EXPECT_TRUE(log.Contains("without a current skin")) << log.Text();
    EXPECT_TRUE(log.Contains("Unable to find style 'nothing'")) << log.Text();
}
