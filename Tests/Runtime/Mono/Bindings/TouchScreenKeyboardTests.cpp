// TouchScreenKeyboard as scripts use it, over a stand-in for the shell's one
// on-screen keyboard: the opening settings reach it, every object reports
// its shared state, opening again starts empty and clears a cancel, and a
// destroyed object reports nothing while the keyboard stays open.
#include "Tests/Runtime/Mono/Bindings/ShellBindingTest.h"

#include <string>

namespace TouchScreenKeyboardTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "KeyboardCalls";

    // The shared keyboard: shown, closed by the user or a script.
    class KeyboardShell : public QuietShellServices
    {
    public:
        void ShowKeyboard(int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
            const char* placeholder) override
        {
            shown += std::to_string(keyboardType) + (autocorrection ? "a" : "-") + (multiline ? "m" : "-") + (secure ? "s" : "-") +
                (alert ? "!" : "-") + " " + (text != nullptr ? text : "<none>") + " " + placeholder + ";";
            initial = text != nullptr ? text : "";
            current = initial;
            active = true;
            done = false;
            canceled = false;
        }
        void HideKeyboard() override
        {
            active = false;
            done = true;
        }
        void Cancel()
        {
            HideKeyboard();
            canceled = true;
            current = initial;
        }
        void SetKeyboardText(const std::string& text) override { current = text; }
        std::string GetKeyboardText() override { return current; }
        bool IsKeyboardActive() override { return active; }
        bool IsKeyboardDone() override { return done; }
        bool WasKeyboardCanceled() override { return canceled; }
        void SetKeyboardInputHidden(bool hidden) override { inputHidden = hidden; }
        bool IsKeyboardInputHidden() override { return inputHidden; }
        void GetKeyboardArea(float& x, float& y, float& width, float& height) override
        {
            x = 0;
            y = 700;
            width = 640;
            height = active ? 260.0f : 0.0f;
        }

        std::string shown, initial, current;
        bool active = false, done = false, canceled = false, inputHidden = false;
    };

    using KeyboardApiTest = ShellBindingTest<KeyboardShell>;
}

using TouchScreenKeyboardTestsDetail::KeyboardApiTest;

TEST_F(KeyboardApiTest, OpeningSettingsReachTheKeyboardAndItsStateIsReported)
{
    using namespace TouchScreenKeyboardTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Open", { Managed("hello") }), "True,False,False,hello");
    EXPECT_EQ(m_Shell.shown, "4a--- hello ;");
    EXPECT_EQ(CallText(kCalls, "SetText", { Managed("typed") }), "True,False,False,typed");
    EXPECT_EQ(CallText(kCalls, "Close"), "False,True,False,typed");

    m_Shell.shown.clear();
    EXPECT_EQ(CallText(kCalls, "OpenSecret", { Managed("me") }), "True,False,False,me");
    EXPECT_EQ(m_Shell.shown, "7-ms! me mail;");
    m_Shell.Cancel();
    EXPECT_EQ(CallText(kCalls, "Current"), "False,True,True,me");
    // Opening again: an empty field, the cancel cleared, the same settings.
    EXPECT_EQ(CallText(kCalls, "Reopen"), "True,False,False,");
    EXPECT_EQ(m_Shell.shown, "7-ms! me mail;7-ms! <none> mail;");
}

TEST_F(KeyboardApiTest, ADestroyedKeyboardReportsNothingAndLeavesTheKeyboardOpen)
{
    using namespace TouchScreenKeyboardTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Open", { Managed("text") }), "True,False,False,text");
    EXPECT_EQ(CallText(kCalls, "Shared"), "0,700,640,260|True|True");
    EXPECT_TRUE(m_Shell.inputHidden);
    EXPECT_EQ(CallText(kCalls, "Destroyed"), "False,False,False,|True");
    EXPECT_TRUE(m_Shell.active);
    // Setting a destroyed object active does nothing.
    EXPECT_EQ(CallText(kCalls, "Close"), "False,False,False,");
    EXPECT_TRUE(m_Shell.active);
}
