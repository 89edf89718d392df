// Events inside the engine, where engine objects compare by the engine's
// rules: a stored call on a destroyed target is skipped, a destroyed stored
// argument arrives as null, and a listener bound to a destroyed object is
// still called (its target is not a null reference).
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

using BindingTestSupport::BindingTest;

TEST_F(BindingTest, EventsSkipStoredCallsOfDestroyedTargetsButCallTheirListeners)
{
    EXPECT_EQ(BindingTestSupport::CallText("EventCalls", "RaiseWithDestroyedTargets"),
        "live.Ping|live.TakeReceiver null|gone.Ping");
}
