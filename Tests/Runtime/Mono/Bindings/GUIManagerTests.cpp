// The GUI manager's dispatch over real script components: layout passes
// first, input from the lowest GUI depth up until a script uses the event,
// the repaint from the highest down, scripts without automatic layout before
// all others, and the queue keeping only what nobody used.
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

namespace GUIManagerTestsDetail
{
    using namespace ScriptApiTestSupport;
    constexpr const char* kCalls = "GUIManagerCalls";

    class GUIManagerTest : public ScriptApiTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            m_Previous = GetGUIServices();
            SetGUIServices(nullptr);
            RegisterGUIModule();
            GetGUIServices()->CreateGUIManager();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            GetGUIServices()->DestroyGUIManager();
            SetGUIServices(m_Previous);
            ScriptApiTest::TearDown();
        }
        static void Queue(int type)
        {
            InputEvent event;
            event.type = type;
            event.mousePosition = Vector2f(5.0f, 5.0f);
            GetGUIEventQueue().Push(event);
        }
        GUIServices* m_Previous = nullptr;
    };
}

using GUIManagerTestsDetail::GUIManagerTest;

TEST_F(GUIManagerTest, EventsGoByDepthAfterALayoutPassAndUsedOnesLeaveTheQueue)
{
    using namespace GUIManagerTestsDetail;
    Call(kCalls, "Setup");
    // A move reaches no OnGUI but stays queued; a press is offered to the
    // plain script first, then laid out, then front (depth 0) and back
    // (depth 2), which uses it; the used press leaves the queue at once.
    Queue(InputEvent::kMouseMove);
    Queue(InputEvent::kMouseDown);
    GetGUIServices()->ProcessInputEvents();
    EXPECT_EQ(CallText(kCalls, "TakeLog"), "plain:0;back:8;front:8;front:0;back:0;");
    EXPECT_EQ(GetGUIEventQueue().GetCount(), 1u);
    EXPECT_TRUE(GetGUIServices()->GetMouseUsed());

    // The repaint draws from the back to the front.
    GetGUIServices()->Repaint();
    EXPECT_EQ(CallText(kCalls, "TakeLog"), "plain:7;back:8;front:8;back:7;front:7;");

    // A release nobody uses goes to every script and waits in the queue
    // until the frame ends; a press on nothing clears keyboard focus.
    GetGUIServices()->GUIEndOfFrame();
    Queue(InputEvent::kMouseUp);
    GetGUIServices()->ProcessInputEvents();
    EXPECT_EQ(CallText(kCalls, "TakeLog"), "plain:1;back:8;front:8;front:1;back:1;");
    EXPECT_EQ(GetGUIEventQueue().GetCount(), 1u);
    GetGUIServices()->GUIEndOfFrame();
    EXPECT_EQ(GetGUIEventQueue().GetCount(), 0u);
}
