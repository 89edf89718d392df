// The mouse-event sender inside the real managed runtime: the messages of
// one slot over a timeline of presses, drags and releases, with the button
// state read from the engine's input manager, and the per-frame step while
// the GUI holds the mouse. The scripts are in SendMouseEventScripts.cs.
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <string>

void RecordClassCallbacks_Camera();

namespace SendMouseEventsTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "SendMouseEventCalls";
    constexpr int kLeftButton = 323;

    class SendMouseEventsTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Camera();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ScriptApiTest::SetUp();
            static InputManager* s_Input = nullptr;
            if (s_Input == nullptr)
            {
                s_Input = new InputManager(kMemBaseObject, kCreateObjectDefault);
                SetGameManagerByIndex(kInputManagerSlot, s_Input);
            }
            m_Input = s_Input;
            m_Input->ResetInputState();
            m_Input->ClearFrameInput();
        }

        // The button as it is in this frame: "press", "hold", "release" or "idle".
        void Button(const std::string& state)
        {
            m_Input->ClearFrameInput();
            if (state == "press")
                m_Input->SetKeyState(kLeftButton, true);
            else if (state == "release")
                m_Input->SetKeyState(kLeftButton, false);
        }

        InputManager* m_Input = nullptr;
    };
}

using SendMouseEventsTestsDetail::SendMouseEventsTest;

TEST_F(SendMouseEventsTest, ASlotSendsItsMessagesOverATimelineOfPressesAndReleases)
{
    using namespace SendMouseEventsTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Statics"), "3,3,3,null");
    MonoObject* box = Call(kCalls, "CreateTarget");
    Vector3f place(0, 0, -10);
    MonoObject* camera = Call("CameraCalls", "Create", { &place });
    ASSERT_NE(box, nullptr);
    ASSERT_NE(camera, nullptr);

    struct Step
    {
        const char* button;
        bool overBox;
        const char* messages;
    };
    const Step timeline[] = {
        // Pressed over the box, dragged off and released elsewhere.
        { "idle", true, "enter;over;" },
        { "press", true, "down;over;" },
        { "hold", false, "drag;exit;" },
        { "hold", false, "drag;" },
        { "release", false, "up;" },
        // Pressed and released over it: a click.
        { "idle", true, "enter;over;" },
        { "press", true, "down;over;" },
        { "hold", true, "drag;over;" },
        { "release", true, "upAsButton;up;over;" },
        // Pressed over nothing and released over it: only hovering.
        { "idle", false, "exit;" },
        { "press", false, "" },
        { "hold", true, "enter;over;" },
        { "release", true, "over;" },
    };
    int frame = 0;
    for (const Step& step : timeline)
    {
        SCOPED_TRACE("frame " + std::to_string(frame++));
        Button(step.button);
        EXPECT_EQ(CallText(kCalls, "Frame", { step.overBox ? box : nullptr, camera }), step.messages);
    }

    // While the GUI holds the mouse nothing is hit: the hovered box is left.
    Button("idle");
    int used = 1;
    EXPECT_EQ(CallText(kCalls, "Step", { &used }), "exit;");
    EXPECT_EQ(CallText(kCalls, "Statics"), "3,3,3,null");
    Button("idle");
    int unused = 0;
    EXPECT_EQ(CallText(kCalls, "Step", { &unused }), "");
    EXPECT_EQ(CallText(kCalls, "Statics"), "3,3,3,made");
}
