// Input and the sensors as scripts read them inside the real managed runtime:
// keys, buttons and axes from an input manager, acceleration, location and
// heading from the player layer's own state, and the failures scripts see.
#include "Platform/iOS/LocationService.h"
#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/SensorState.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace InputTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "InputCalls";

    // Tests here share one InputManager, so what a test leaves in it has to be cleared before the
    // next one runs. The script services are registered anew in SetUp and taken out in TearDown.
    class InputApiTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            // A fatal failure inside the base SetUp returns only from that function. The macro
            // makes this one return too, before it touches an engine that did not start.
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            // Created by the first test that gets here and then kept, because the manager slot
            // goes on pointing at it after the fixture object is gone.
            static InputManager* s_Input = nullptr;
            if (s_Input == nullptr)
            {
                s_Input = new InputManager(kMemBaseObject, kCreateObjectDefault);
                SetGameManagerByIndex(kInputManagerSlot, s_Input);
            }
            input = s_Input;
            input->ResetInputState();
            input->ClearFrameInput();
            RegisterScriptInputServicesIOS();
            ResetAccelerationState();
            ResetLocationService();
        }
        void TearDown() override
        {
            // GoogleTest runs TearDown even after a fatal failure in SetUp, so a runtime that
            // never started has to be left alone here.
            if (MonoTestRuntime::StartFailed())
                return;
            // One test registers a local object as the services. It is already gone when TearDown
            // runs, so the pointer must not stay behind for later calls.
            SetScriptInputServices(nullptr);
            BindingTest::TearDown();
        }

        std::string Keys(const char* method, int value) { return CallText(kCalls, method, { &value }); }
        Outcome KeysByName(const char* name) { return Invoke(kCalls, "KeyByName", { Managed(name) }); }

        InputManager* input = nullptr;
    };

    // Captures what the runtime prints on standard output during a scope.
    class StdoutCapture
    {
    public:
        // The swap is made on the file descriptor, so output that bypasses this program's stdio
        // buffer is caught as well. Flushing first sends text already buffered to the real output
        // instead of into the capture.
        StdoutCapture()
        {
            std::fflush(stdout);
            m_Saved = dup(STDOUT_FILENO);
            m_File = std::tmpfile();
            dup2(fileno(m_File), STDOUT_FILENO);
        }
        // Puts the real output back and returns what was captured. It closes both the saved
        // descriptor and the temporary file, so it is called exactly once for each capture.
        std::string Finish()
        {
            // Text still buffered must reach the temporary file before the descriptor is switched
            // back, or it would appear on the real output and be lost from the result.
            std::fflush(stdout);
            dup2(m_Saved, STDOUT_FILENO);
            close(m_Saved);
            std::string text;
            // The redirected descriptor shares its file offset with m_File, so after the writes
            // the position is at the end and reading has to start over.
            std::rewind(m_File);
            char buffer[512];
            size_t read;
            while ((read = std::fread(buffer, 1, sizeof(buffer), m_File)) > 0)
                text.append(buffer, read);
            std::fclose(m_File);
            return text;
        }

    private:
        int m_Saved = -1;
        std::FILE* m_File = nullptr;
    };
}

using InputTestsDetail::InputApiTest;

TEST_F(InputApiTest, KeysByCodeAndNameReadTheKeySets)
{
    using namespace InputTestsDetail;
    // "a" pressed and released within the frame reads held, down and up.
    input->SetKeyState(97, true);
    input->SetKeyState(97, false);
    EXPECT_EQ(Keys("KeyByCode", 97), "True|True|True");
    EXPECT_EQ(CallText(kCalls, "KeyByName", { Managed("a") }), "True|True|True");
    EXPECT_EQ(CallText(kCalls, "AnyKey"), "True|True");
    // Joystick 3 button 4 is code 394; "mouse 1" the same bit as mouse button 1.
    input->SetKeyState(394, true);
    EXPECT_EQ(CallText(kCalls, "KeyByName", { Managed("joystick 3 button 4") }), "True|True|False");
    // Clearing the frame drops the down and up marks but keeps held keys. That is why mouse 1,
    // pressed and then cleared below, reads held only.
    input->ClearFrameInput();
    input->SetKeyState(324, true);
    input->ClearFrameInput();
    EXPECT_EQ(CallText(kCalls, "KeyByName", { Managed("mouse 1") }), "True|False|False");
    EXPECT_EQ(Keys("MouseButton", 1), "True|False|False");
    EXPECT_EQ(CallText(kCalls, "AnyKey"), "True|False");
    // Code 0 is no key; buttons past the key sets read as not pressed.
    EXPECT_EQ(Keys("KeyByCode", 0), "False|False|False");
    // Mouse button 1 is code 324, so button 300 would be code 623. KeyByCode raises for 570, but
    // the mouse call just answers false.
    EXPECT_EQ(Keys("MouseButton", 300), "False|False|False");
}

TEST_F(InputApiTest, BadKeyCodesAndNamesRaise)
{
    using namespace InputTestsDetail;
    for (int code : { 570, -1 })
        EXPECT_EQ(Invoke(kCalls, "KeyByCode", { &code }).exception, "NuvraEngine.NuvraException: Invalid KeyCode enum.") << code;
    // Key names are case-sensitive: "a" is known and "A" is not. The message quotes the name as
    // given, so an empty name leaves two spaces in a row.
    EXPECT_EQ(KeysByName("A").exception, "NuvraEngine.NuvraException: Input Key named: A is unknown");
    EXPECT_EQ(KeysByName("").exception, "NuvraEngine.NuvraException: Input Key named:  is unknown");
}

TEST_F(InputApiTest, AxesAndButtonsByName)
{
    using namespace InputTestsDetail;
    // Two axes share the name Horizontal, so a look-up has to choose between them. The second has
    // no keys, and the loop below sets both values directly.
    std::vector<InputAxis> axes { InputAxis::MakeKeyAxis("Horizontal", 275, 276, 100, 97),
        InputAxis::MakeKeyAxis("Horizontal", 0, 0, 0, 0), InputAxis::MakeButtonAxis("Fire", 32, 0) };
    struct Case
    {
        float first, second, expected;
    };
    // The value further from zero wins, and on a tie the earlier axis does: -0.8 beats 0.5 because
    // 0.8 is larger, while 0.5 against -0.5 stays 0.5.
    for (const Case& c : { Case { -0.8f, 0.5f, -0.8f }, Case { 0.5f, -0.5f, 0.5f } })
    {
        axes[0].value = axes[0].rawValue = c.first;
        axes[1].value = axes[1].rawValue = c.second;
        input->SetAxes(axes);
        EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "Axis", { Managed("Horizontal") })), c.expected) << c.first;
        EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "AxisRaw", { Managed("Horizontal") })), c.expected) << c.first;
    }
    // An unknown axis name reads as exactly 0 and an unknown button as not pressed. Neither
    // raises, unlike an unknown key name.
    EXPECT_EQ(Unbox<float>(Call(kCalls, "Axis", { Managed("Nothing") })), 0.0f);
    input->SetKeyState(32, true);
    EXPECT_EQ(CallText(kCalls, "Buttons", { Managed("Fire") }), "True|True|False");
    EXPECT_EQ(CallText(kCalls, "Buttons", { Managed("Nothing") }), "False|False|False");
    // Resetting the axes changes nothing on this platform.
    Call(kCalls, "ResetAxes");
    EXPECT_EQ(CallText(kCalls, "Buttons", { Managed("Fire") }), "True|True|False");
    // The 0.5 is left over from the second case of the loop, whose axes are still set.
    EXPECT_FLOAT_EQ(Unbox<float>(Call(kCalls, "Axis", { Managed("Horizontal") })), 0.5f);
}

TEST_F(InputApiTest, MouseTextAndComposition)
{
    using namespace InputTestsDetail;
    input->m_MousePosition = Vector2f(12.5f, 40.0f);
    input->m_InputString = "h\xC3\xA9";
    // The two-dimensional mouse position gains a z of 0, and the two UTF-8 bytes of the accented
    // letter survive the trip through the managed string and back.
    EXPECT_EQ(CallText(kCalls, "Pointer"), "(12.5, 40.0, 0.0)|(0.0, 0.0, 0.0)|False|True|h\xC3\xA9||(0.0, 0.0)|0|False");
    float x = 3, y = 4;
    int mode = 1;
    // Value arguments go by address. Only the composition cursor and mode may differ between the
    // two Pointer texts: (0.0, 0.0) and 0 become (3.0, 4.0) and 1.
    Call(kCalls, "SetComposition", { &x, &y, &mode });
    EXPECT_EQ(input->m_CompositionCursorPos.x, 3.0f);
    EXPECT_EQ(input->m_IMECompositionMode, 1);
    EXPECT_EQ(CallText(kCalls, "Pointer"), "(12.5, 40.0, 0.0)|(0.0, 0.0, 0.0)|False|True|h\xC3\xA9||(3.0, 4.0)|1|False");
}

TEST_F(InputApiTest, TouchesWithoutTouchesAndSlotsThatDisagree)
{
    using namespace InputTestsDetail;
    EXPECT_EQ(Unbox<int>(Call(kCalls, "TouchCount")), 0);
    EXPECT_EQ(Unbox<int>(Call(kCalls, "TouchListLength")), 0);
    int index = 0;
    EXPECT_EQ(Invoke(kCalls, "TouchAt", { &index }).exception, "NuvraEngine.NuvraException: Index out of bounds.");

    // A count of one with no slot to match it is an internal error; a slot
    // that is found is copied whole.
    struct OneTouch : ScriptInputServices
    {
        bool found = false;
        int GetTouchCount() override { return 1; }
        bool GetTouch(int, TouchRecord& out) override
        {
            // The record is filled in even when the call returns false, so the internal error
            // below shows that the return value decides and not the contents of the record.
            out = TouchRecord { 7, 10, 20, 30, 40, 1, -2, 0.25f, 2, 1 };
            return found;
        }
    } device;
    // The services are held by pointer, so device has to outlive the calls made through it in this
    // test.
    SetScriptInputServices(&device);
    EXPECT_EQ(Invoke(kCalls, "TouchAt", { &index }).exception, "NuvraEngine.NuvraException: Internal error.");
    device.found = true;
    // Each group of the record prints in order: 7, the pairs (10, 20), (30, 40) and (1, -2), then
    // 0.25 and 2. The final 1 shows as the phase Moved.
    EXPECT_EQ(CallText(kCalls, "TouchAt", { &index }), "7|(10.0, 20.0)|(30.0, 40.0)|(1.0, -2.0)|0.25|2|Moved");
    EXPECT_EQ(Unbox<int>(Call(kCalls, "TouchListLength")), 1);
}

TEST_F(InputApiTest, AccelerationEventsOfTheLatestFrame)
{
    using namespace InputTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Accelerations"), "(0.0, 0.0, 0.0):0");
    AddAccelerationEvent({ 0, 0, -1 }, 10.0);
    AddAccelerationEvent({ 0, 1, 0 }, 10.25);
    // The text gives the latest acceleration, the event count and then each event with its time
    // step. The first event has no predecessor and gets 0, the second 10.25 - 10.0 = 0.25.
    EXPECT_EQ(CallText(kCalls, "Accelerations"), "(0.0, 1.0, 0.0):2:(0.0, 0.0, -1.0)@0:(0.0, 1.0, 0.0)@0.25");
    for (int index : { 2, -1 })
        EXPECT_EQ(Invoke(kCalls, "AccelerationAt", { &index }).exception, "NuvraEngine.NuvraException: Index out of bounds.")
            << index;
}

TEST_F(InputApiTest, SensorObjectsAndGyroscope)
{
    using namespace InputTestsDetail;
    EXPECT_TRUE(Unbox<bool>(Call(kCalls, "SameSensorObjects")));
    // Before the motion sensors ever started no interval is stored.
    float seconds = 0.5f;
    EXPECT_EQ(Unbox<float>(Call(kCalls, "SetGyroInterval", { &seconds })), 0.0f);
    EXPECT_EQ(CallText(kCalls, "Gyro"), "(0.0, 0.0, 0.0)|(0.0, 0.0, 0.0)|(0.0, 0.0, 0.0, 1.0)|False|False");
}

TEST_F(InputApiTest, LocationServiceStartsStopsAndReportsFixes)
{
    using namespace InputTestsDetail;
    // Outside the running state the last fix comes with a console line.
    StdoutCapture out;
    // The result is kept and compared only after Finish, so a failure message from the comparison
    // goes to the real output and not into the capture.
    const std::string before = CallText(kCalls, "Location");
    EXPECT_NE(out.Finish().find("Location service updates are not enabled."), std::string::npos);
    EXPECT_EQ(before, "Stopped|0|0|0|0|0|0");

    struct Case
    {
        int arguments;
        float accuracy, distance;
    };
    // Arguments left out fall back to 10: none gives 10 and 10, one sets the accuracy to 5 and
    // keeps the distance at 10, two set 7 and 3.
    for (const Case& c : { Case { 0, 10, 10 }, Case { 1, 5, 10 }, Case { 2, 7, 3 } })
    {
        ResetLocationService();
        int arguments = c.arguments;
        Call(kCalls, "StartLocation", { &arguments });
        EXPECT_EQ(GetDesiredAccuracy(), c.accuracy) << c.arguments;
        EXPECT_EQ(GetDistanceFilter(), c.distance) << c.arguments;
    }
    // A stop before the first fix leaves the request running.
    Call(kCalls, "StopLocation");
    EXPECT_EQ(GetLocationStatus(), 1);
    DeliverLocation(LocationRecord { 1700000000.5, 52.5f, 13.25f, 34, 5, 8 });
    // The time stamp has to travel as a double, since a float near 1.7 billion steps by 128 and
    // would lose the half second.
    EXPECT_EQ(CallText(kCalls, "Location"), "Running|1700000000.5|52.5|13.25|34|5|8");
    // The same stop that was ignored while the status was 1 now takes effect, because a delivered
    // location has moved the service to Running.
    Call(kCalls, "StopLocation");
    EXPECT_EQ(GetLocationStatus(), 0);
    int noArguments = 0;
    Call(kCalls, "StartLocation", { &noArguments });
    DeliverLocationError();
    EXPECT_EQ(GetLocationStatus(), 3);
    // A location error fails the heading too: both statuses become 3, although only the location
    // was started in this test.
    EXPECT_EQ(GetHeadingStatus(), 3);
}

TEST_F(InputApiTest, CompassRunsOnceAHeadingArrives)
{
    using namespace InputTestsDetail;
    bool on = true;
    // Without a heading sensor enabling does nothing.
    Call(kCalls, "SetCompass", { &on });
    EXPECT_EQ(GetHeadingStatus(), 0);
    SetLocationPlatformSupport(true, true);
    Call(kCalls, "SetCompass", { &on });
    EXPECT_EQ(GetHeadingStatus(), 1);
    // Status 1 means that the heading is still awaited. Scripts see the compass as not enabled,
    // with zero readings, until DeliverHeading is called.
    EXPECT_EQ(CallText(kCalls, "Heading"), "False|0|0|(0.0, 0.0, 0.0)|0");
    // Compensation is off during the delivery so that 10 and 12 are expected back as given, and it
    // is switched on again afterwards.
    SetCompensatingSensors(false);
    DeliverHeading(10, 12, { 1, 2, 3 }, 99.5);
    SetCompensatingSensors(true);
    EXPECT_EQ(CallText(kCalls, "Heading"), "True|10|12|(1.0, 2.0, 3.0)|99.5");
    bool off = false;
    Call(kCalls, "SetCompass", { &off });
    EXPECT_EQ(GetHeadingStatus(), 0);
    // Heading compensation per content orientation.
    EXPECT_FLOAT_EQ(CompensateHeading(10, 3), 100);
    EXPECT_FLOAT_EQ(CompensateHeading(10, 2), 190);
    EXPECT_FLOAT_EQ(CompensateHeading(10, 4), 280);
    EXPECT_FLOAT_EQ(CompensateHeading(10, 1), 10);
}
