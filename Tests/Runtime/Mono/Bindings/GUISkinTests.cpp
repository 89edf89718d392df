// GUI styles found by name through the current skin, and the error style
// that stands in when there is no skin or no style of that name.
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
    EXPECT_EQ(CallText("GUISkinCalls", "StylesByName"), "True|True|True|True|True|GUIStyle 'button'|True");
    EXPECT_TRUE(log.Contains("there is no current skin")) << log.Text();
    EXPECT_TRUE(log.Contains("Unable to find style 'nothing'")) << log.Text();
}
