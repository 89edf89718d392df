// ScriptableObject.SetDirty as scripts use it: nothing visible on a live
// object, the empty NullReferenceException on a destroyed one.
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

using BindingTestSupport::BindingTest;

TEST_F(BindingTest, SetDirtyChecksOnlyThatTheScriptableObjectIsAlive)
{
    EXPECT_EQ(BindingTestSupport::CallText("ScriptableObjectCalls", "SetDirtyLiveAndDestroyed"), "live|NullReferenceException:");
}
