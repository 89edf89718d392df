// The older iPhoneInput, iPhoneSettings, iPhoneKeyboard and iPhoneUtils as
// scripts use them: the same touches, samples and location as the newer
// classes from the player layer's services, the iPhone screen manager's
// orientation, the shell's device identification, one keyboard shared with
// TouchScreenKeyboard, and movies with clamped background bytes.
#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/LocationService.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Runtime/Core/Platform/ScriptDeviceSettings.h"
#include "Runtime/Core/Platform/ScriptInputServices.h"
#include "Platform/iOS/SensorState.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ShellBindingTest.h"

#include <string>

namespace iPhoneLegacyTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "iPhoneCalls";

    // Device identification, the one keyboard and the movie player.
    class DeviceShell : public QuietShellServices
    {
    public:
        std::string GetDeviceUniqueIdentifier() override { return "6F1C2A34-0B4D-4E5F-8A9B-0C1D2E3F4A5B"; }
        std::string GetDeviceName() override { return "Test Pad"; }
        std::string GetDeviceModel() override { return "iPad4,4"; }
        int GetDeviceGeneration() override { return 20; }
        void Vibrate() override { log += "vibrate;"; }
        void PlayMovie(const std::string& path, const unsigned char* background, int controlMode, int scalingMode) override
        {
            log += path;
            for (int value : { int(background[0]), int(background[1]), int(background[2]), int(background[3]), controlMode, scalingMode })
                log.append(" ").append(std::to_string(value));
            log += ";";
        }
        void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
            const char* placeholder) override
        {
            log += "show " + std::to_string(keyboardType) + (autocorrection ? "a" : "-") + (multiline ? "m" : "-") + (secure ? "s" : "-") +
                (alert ? "!" : "-") + " " + (text != nullptr ? text : "<none>") + " " + placeholder + ";";
            current = text != nullptr ? text : "";
            active = true;
        }
        void HideKeyboard() override { active = false; }
        void SetKeyboardText(const std::string& text) override { current = text; }
        std::string GetKeyboardText() override { return current; }
        bool IsKeyboardActive() override { return active; }
        void GetKeyboardArea(float& x, float& y, float& width, float& height) override
        {
            x = 0;
            y = 700;
            width = 640;
            height = active ? 260.0f : 0.0f;
        }
        std::string log, current;
        bool active = false;
    };

    // Two touches in slots 3 and 5; the player layer's acceleration events.
    class TwoTouches : public ScriptInputServices
    {
    public:
        int GetTouchCount() override { return 2; }
        bool GetTouch(int index, TouchRecord& out) override
        {
            out = index == 0 ? TouchRecord { 3, 10, 20, 5, 6, 1.5f, -2, 0.25f, 2, 1 } : TouchRecord { 5, 100, 200, 50, 60, 0, 0, 0.5f, 1, 0 };
            return true;
        }
        SensorVector3 GetAcceleration() override { return ::GetAcceleration(); }
        int GetAccelerationEventCount() override { return ::GetAccelerationEventCount(); }
        bool GetAccelerationEvent(int index, AccelerationEvent& out) override { return ::GetAccelerationEvent(index, out); }
    };

    class iPhoneLegacyTest : public ShellBindingTest<DeviceShell>
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(ShellBindingTest::SetUp());
            RegisterScriptDeviceSettingsIOS();
            ResetAccelerationState();
            ResetLocationService();
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            SetScriptInputServices(nullptr);
            SetScriptDeviceSettings(nullptr);
            ShellBindingTest::TearDown();
        }
    };
}

using iPhoneLegacyTestsDetail::iPhoneLegacyTest;

TEST_F(iPhoneLegacyTest, TouchesAndSamplesMatchTheNewerInput)
{
    using namespace iPhoneLegacyTestsDetail;
    int index = 0;
    // No touches: out of bounds, as for Input.
    EXPECT_EQ(Invoke(kCalls, "SameTouch", { &index }).exception, "NuvraEngine.NuvraException: Index out of bounds.");
    TwoTouches device;
    SetScriptInputServices(&device);
    EXPECT_EQ(CallText(kCalls, "SameTouch", { &index }), "True|3|(10.0, 20.0)|(1.5, -2.0)|0.25|2|Moved|2|2");
    index = 1;
    EXPECT_EQ(CallText(kCalls, "SameTouch", { &index }), "True|5|(100.0, 200.0)|(0.0, 0.0)|0.5|1|Began|2|2");

    AddAccelerationEvent({ 0, 0, -1 }, 10.0);
    AddAccelerationEvent({ 0, 1, 0 }, 10.25);
    EXPECT_EQ(CallText(kCalls, "Accelerations"), "(0.0, 1.0, 0.0):2:(0.0, 0.0, -1.0)@0:(0.0, 1.0, 0.0)@0.25|Unknown|False");
    for (int bad : { 2, -1 })
        EXPECT_EQ(Invoke(kCalls, "AccelerationAt", { &bad }).exception, "NuvraEngine.NuvraException: Index out of bounds.") << bad;
}

TEST_F(iPhoneLegacyTest, LocationIsTheLocationServicesWithItsConsoleLine)
{
    using namespace iPhoneLegacyTestsDetail;
    RegisterScriptInputServicesIOS();
    {
        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "LastLocation"), "Stopped|0|0");
        EXPECT_TRUE(log.Contains("Location service updates are not enabled. Check Handheld.locationServiceStatus before querying last location."))
            << log.Text();
    }
    int arguments = 1;
    Call(kCalls, "StartLocation", { &arguments });
    EXPECT_EQ(GetDesiredAccuracy(), 5);
    EXPECT_EQ(GetDistanceFilter(), 10);
    DeliverLocation(LocationRecord { 1700000000.5, 52.5f, 13.25f, 34, 5, 8 });
    LogCapture log;
    EXPECT_EQ(CallText(kCalls, "LastLocation"), "Running|52.5|13.25");
    EXPECT_EQ(log.Text(), "");
}

TEST_F(iPhoneLegacyTest, SettingsReadTheDeviceAndTheScreenManager)
{
    using namespace iPhoneLegacyTestsDetail;
    // The system's name and version are the player layer's own.
    EXPECT_EQ(CallText(kCalls, "Device"), std::string("6F1C2A34-0B4D-4E5F-8A9B-0C1D2E3F4A5B|Test Pad|iPad4,4|") + SystemName() + "|" +
        SystemVersion() + "|iPad4Middle|True");

    // Portrait with a portrait request; asking for landscape swaps the
    // requested size. Setting the vertical flag only prints its line.
    GetScreenState().currentOrientation = 1;
    GetScreenState().requestedW = 768;
    GetScreenState().requestedH = 1024;
    LogCapture log;
    int landscape = 3;
    EXPECT_EQ(CallText(kCalls, "Orientation", { &landscape }), "Portrait|True|Portrait");
    EXPECT_TRUE(log.Contains("DO NOT CALL ScreenManagerIPhone::SetScreenOrientation")) << log.Text();
    EXPECT_EQ(GetScreenState().requestedOrientation, 3);
    EXPECT_EQ(GetScreenState().requestedW, 1024);
    EXPECT_EQ(GetScreenState().requestedH, 768);
    // Without a running application the screen may always darken.
    EXPECT_EQ(CallText(kCalls, "Darken"), "True|True|True");
}

TEST_F(iPhoneLegacyTest, KeyboardOpensWithDefaultsAndOutlivesItsObject)
{
    using namespace iPhoneLegacyTestsDetail;
    EXPECT_EQ(CallText(kCalls, "OpenKeyboard", { Managed("hello") }), "True,False,hello");
    EXPECT_EQ(m_Shell.log, "show 0a--- hello ;");
    m_Shell.log.clear();
    EXPECT_EQ(CallText(kCalls, "OpenSecretKeyboard", { Managed("a@b") }), "True,False,a@b");
    EXPECT_EQ(m_Shell.log, "show 7-ms! a@b mail;");
    m_Shell.log.clear();
    // Opening again shows the same settings with an empty field.
    EXPECT_EQ(CallText(kCalls, "ReopenKeyboard"), "True,False,");
    EXPECT_EQ(m_Shell.log, "show 7-ms! <none> mail;");
    EXPECT_EQ(CallText(kCalls, "DestroyKeyboard"), "False,False,|True|700,260");
    EXPECT_TRUE(m_Shell.active);
}

TEST_F(iPhoneLegacyTest, MoviesPlayWithClampedBackgroundsWhicheverCallIsUsed)
{
    using namespace iPhoneLegacyTestsDetail;
    Call(kCalls, "Movies");
    EXPECT_EQ(m_Shell.log, "intro.mp4 128 0 255 255 2 3;http://example.test/a.mp4 0 0 0 255 0 1;trailer.mp4 255 255 255 255 1 1;vibrate;");
}
