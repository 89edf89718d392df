// LOD groups as scripts set them up: at most eight levels, heights clamped
// and falling, a refused list that keeps the old one, and the bounds of a
// group with no renderers.
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

using BindingTestSupport::BindingTest;

TEST_F(BindingTest, LODGroupLevelsAreCheckedAndClamped)
{
    using namespace BindingTestSupport;
    LogCapture log;
    // A new group starts with the component's three default levels.
    EXPECT_EQ(CallText("LODGroupCalls", "Levels"), "3|3 8 8 8 0|(1.0, 2.0, 3.0) 4|(0.0, 0.0, 0.0) 1|False");
    EXPECT_TRUE(log.Contains("SetLODs: Attempting to set more then the maximum number of LODS (8) clamping")) << log.Text();
    const std::string text = log.Text();
    const std::string refused = "SetLODs: Attempting to set LOD where the screen relative size is greater then or equal "
                                "to a higher detail LOD level.";
    const size_t first = text.find(refused);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find(refused, first + 1), std::string::npos) << text;
}
