// AnimationCurve and Keyframe as scripts use them: the empty curve, the two
// factories, keys kept in time order, index errors named by the operation,
// and the wrap-mode mapping, each evaluated by the native curve.
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

using BindingTestSupport::BindingTest;

namespace
{
    constexpr const char* kCurveCalls = "AnimationCurveCalls";
}

TEST_F(BindingTest, AnimationCurvesKeepTheirKeysInTimeOrderAndEvaluateNatively)
{
    using namespace BindingTestSupport;
    // No keys: an empty array and 0 anywhere; a key is the native 16 bytes.
    EXPECT_EQ(CallText(kCurveCalls, "Empty"), "0|0|0|16");
    // Linear keeps outer slopes 0, so the clamp holds the end values; a
    // zero-length line has an infinite slope and raises nothing.
    EXPECT_EQ(CallText(kCurveCalls, "Factories"), "(0,0,0,2)(2,4,2,0)|True|(0,0,0,0)(1,1,0,0)|0.5|2|4");
    EXPECT_EQ(CallText(kCurveCalls, "KeysAndIndices"),
        "0,0,0|(0,0,0,0)(1,10,0,0)(2,20,0,0)|-1|2|index:GetKey|index:GetKey|index:MoveKey|index:RemoveKey|3,1");
    EXPECT_EQ(CallText(kCurveCalls, "Smoothing"), "0.5|(0,0,1,1)(1,1,1,1)|3,3|1,1,5");
    // 2 repeat, 4 ping-pong, anything else clamp (read as 8).
    EXPECT_EQ(CallText(kCurveCalls, "WrapModes"), "8,8|8,4|2|0.25|0.25");
}
