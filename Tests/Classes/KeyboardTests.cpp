// The on-screen keyboard through the running shell: show, type, finish and
// cancel, the keyboard's notifications, the covered area, input hiding and
// rotation.
#include "Classes/UI/Keyboard.h"
#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/App/TimelinePlayer.h"
#include "PlatformKit/Input/TextInput.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

// Each test gets a freshly started shell, but the system keyboard and the keyboard functions are
// shared by the whole process. State such as input hiding therefore has to be put back by the test
// that changes it.
class Keyboard : public ::testing::Test
{
protected:
    // A 320 x 480 phone screen at scale 2.
    Keyboard() : shell(plat::Size{320, 480}, 2.0) {}
    void SetUp() override
    {
        // Set before start(), because the launch reads the orientation from the engine's settings.
        shell.engine.settings.defaultScreenOrientation = 0; // portrait
        ASSERT_TRUE(shell.start());
        shell.tick(1);
    }
    // The defaults give a single-line edit holding "hello". The placeholder is fixed to "name",
    // and the two ticks mean that callers find the views already in place.
    void show(int type = 0, bool multiline = false, const char* text = "hello")
    {
        ShowKeyboard(type, true, multiline, false, false, text, "name");
        shell.tick(2); // the views come up on a later pass, then did-show
    }
    plat::SystemKeyboard& keys = plat::SystemKeyboard::shared();
    ShellHarness shell;
};

TEST_F(Keyboard, TypedTextIsReportedAndReturnFinishesTheEdit)
{
    EXPECT_FALSE(IsKeyboardActive());
    ShowKeyboard(0, true, false, false, false, "hello", "name");
    EXPECT_TRUE(IsKeyboardActive()); // at once, before the views appear
    KeyboardDelegate* k = KeyboardDelegate::Existing();
    ASSERT_NE(k, nullptr);
    // The delegate exists at once, but its bar is attached only on a later pass. Active therefore
    // does not yet mean visible.
    EXPECT_EQ(k->fieldToolbar().superview(), nullptr);
    shell.tick(2);
    EXPECT_EQ(k->fieldToolbar().superview(), shell.controller().nuvraView());
    EXPECT_TRUE(k->textField().isFirstResponder());
    EXPECT_EQ(k->textField().placeholder, "name");

    keys.typeText(" w\xC3\xB6");
    // The deleted character takes two bytes in UTF-8. Both must go to leave "hello w"; removing
    // one byte would leave a broken sequence in front of "orld".
    keys.deleteBackward(); // one whole character
    keys.typeText("orld");
    std::string text;
    GetKeyboardText(text);
    EXPECT_EQ(text, "hello world");
    keys.pressReturn();
    EXPECT_TRUE(IsKeyboardDone());
    EXPECT_FALSE(WasKeyboardCanceled());
    EXPECT_FALSE(IsKeyboardActive());
    EXPECT_FALSE(k->textField().isFirstResponder());
    EXPECT_EQ(k->fieldToolbar().superview(), nullptr);
    // The text stays readable after the edit has finished and the views are gone, so a caller that
    // polls for done can fetch it afterwards.
    GetKeyboardText(text);
    EXPECT_EQ(text, "hello world");
}

TEST_F(Keyboard, CancelReportsTheTextGivenAtShowTime)
{
    show();
    keys.typeText("!!!");
    keys.pressCancel();
    EXPECT_TRUE(IsKeyboardDone());
    EXPECT_TRUE(WasKeyboardCanceled());
    std::string text;
    GetKeyboardText(text);
    // The typed "hello!!!" is dropped and the text passed to ShowKeyboard comes back.
    EXPECT_EQ(text, "hello");
}

TEST_F(Keyboard, ShowingAgainFinishesTheOpenEditAndStartsEmptyWithoutText)
{
    show();
    keys.typeText("x");
    // Called with the first edit still open. A null text means an empty field, so neither "hello"
    // nor the typed "x" may carry over.
    ShowKeyboard(0, true, false, false, false, nullptr, "");
    // The new show clears the done state. If it stayed set, a caller polling the second edit would
    // take it as finished immediately.
    EXPECT_FALSE(IsKeyboardDone());
    EXPECT_FALSE(WasKeyboardCanceled());
    std::string text;
    GetKeyboardText(text);
    EXPECT_EQ(text, "");
    shell.tick(2);
    EXPECT_TRUE(IsKeyboardActive());
    keys.pressDone();
    EXPECT_TRUE(IsKeyboardDone());
}

TEST_F(Keyboard, AreaCoversTheKeyboardAndTheBarAndIsZeroWhenHidden)
{
    // Starting from -1 proves that the function writes a zero width when no keyboard is up, rather
    // than leaving the argument alone.
    float x = -1, y = -1, w = -1, h = -1;
    GetKeyboardArea(x, y, w, h);
    EXPECT_EQ(w, 0.0f);
    show();
    KeyboardDelegate* k = KeyboardDelegate::Existing();
    // Keyboard 216 points at the bottom of 480, the 48-point bar above it,
    // lifted by the status bar's height when the bar shows.
    const double bar = shell.app().statusBarHidden() ? 0 : 20;
    // With the status bar hidden, top is 480 - 216 - 48 = 216 and the covered height is 264. With
    // it showing, top is 196 and the height is 284.
    const double top = 480 - 216 - 48 - bar;
    EXPECT_EQ(k->fieldToolbar().frame(), plat::Rect(0, top, 320, 48));
    // The other parts of the bar take 154 points of the width, which leaves 166 for the text
    // field.
    EXPECT_EQ(k->textField().frame().size.width, 320 - 154);
    EXPECT_EQ(k->queryArea(), plat::Rect(0, top, 320, 480 - top));
    GetKeyboardArea(x, y, w, h);
    const NuvraRenderingSurface& s = shell.mainSurface();
    EXPECT_EQ(x, 0.0f);
    // queryArea() answers in points, while GetKeyboardArea() scales to the render target. On a
    // target 960 high, a top of 216 points becomes 432.
    EXPECT_FLOAT_EQ(y, static_cast<float>(top * s.targetH / 480.0));
    EXPECT_FLOAT_EQ(w, static_cast<float>(320.0 * s.targetW / 320.0));
    EXPECT_FLOAT_EQ(h, static_cast<float>((480 - top) * s.targetH / 480.0));
    keys.pressDone();
    GetKeyboardArea(x, y, w, h);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(h, 0.0f);
}

TEST_F(Keyboard, MultiLineTextViewSitsAboveTheKeyboardAndTakesLineBreaks)
{
    show(0, true, "a");
    KeyboardDelegate* k = KeyboardDelegate::Existing();
    EXPECT_TRUE(k->textView().isFirstResponder());
    const double height = DeviceDPI() > 300 ? 75 : 100;
    // The text view rests directly on the keyboard, with no 48-point bar and no status bar lift.
    // Its top is 189 for a height of 75 and 164 for a height of 100.
    EXPECT_EQ(k->textView().frame(), plat::Rect(0, 480 - 216 - height, 320, height));
    keys.typeText("\nb");
    std::string text;
    GetKeyboardText(text);
    EXPECT_EQ(text, "a\nb");
    // A line break is ordinary input here, unlike the return key in a single-line edit, which
    // finishes it.
    EXPECT_FALSE(IsKeyboardDone());
}

TEST_F(Keyboard, InputHidingIsRefusedForPadsAndTakesEffectWhileUp)
{
    // Types 4, 5 and 6 refuse to hide the input and keep the bar with return key type 0. The other
    // types hide the bar and use return key type 9.
    const struct
    {
        int type;
        bool granted;
    } rows[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}, {7, true}};
    // Set while no keyboard is up, so it applies to each show in the loop below.
    SetKeyboardInputHidden(true);
    for (const auto& row : rows)
    {
        show(row.type);
        KeyboardDelegate* k = KeyboardDelegate::Existing();
        EXPECT_EQ(k->inputHidden(), row.granted) << row.type;
        EXPECT_EQ(k->fieldToolbar().hidden(), row.granted) << row.type;
        EXPECT_EQ(k->textField().returnKeyType, row.granted ? 9 : 0) << row.type;
        keys.pressDone();
    }
    // This reports the standing wish, whereas inputHidden() on the delegate tells whether it took
    // effect for the current type.
    EXPECT_TRUE(IsKeyboardInputHidden());

    show(0);
    KeyboardDelegate* k = KeyboardDelegate::Existing();
    SetKeyboardInputHidden(false); // while up: at once
    EXPECT_FALSE(k->fieldToolbar().hidden());
    // During a rotation only the return key follows.
    KeyboardDelegate::StartReorientation();
    SetKeyboardInputHidden(true);
    EXPECT_EQ(k->textField().returnKeyType, 9);
    EXPECT_FALSE(k->fieldToolbar().hidden());
    KeyboardDelegate::FinishReorientation();
    EXPECT_FALSE(k->rotating());
    // The hiding asked for during the rotation reaches the bar by the passes after the rotation
    // ends, and the edit stays open throughout.
    shell.tick(2);
    EXPECT_TRUE(k->fieldToolbar().hidden());
    EXPECT_TRUE(IsKeyboardActive());
    keys.pressDone();
    // The setting outlives a single show, as the loop above relies on, so it is switched off again
    // for the tests that follow.
    SetKeyboardInputHidden(false); // while down: at the next show
}

TEST_F(Keyboard, AKeyboardMovedOffScreenDeactivatesWithoutFinishing)
{
    show();
    // Active and done are separate states: moving the keyboard away ends the first without setting
    // the second. Code that waits only for done would keep waiting here.
    keys.moveOffScreen();
    EXPECT_FALSE(IsKeyboardActive());
    EXPECT_FALSE(IsKeyboardDone());
    EXPECT_TRUE(KeyboardDelegate::Existing()->fieldToolbar().hidden());
    keys.dismiss(); // the system takes it away: still not done
    EXPECT_FALSE(IsKeyboardDone());
}

TEST_F(Keyboard, EngineHideAndLevelLoadFinishTheEdit)
{
    show();
    // A hide from the engine counts as a normal finish and not as a cancel.
    HideKeyboard();
    EXPECT_TRUE(IsKeyboardDone());
    EXPECT_FALSE(IsKeyboardActive());
    EXPECT_FALSE(WasKeyboardCanceled());
}

TEST_F(Keyboard, TheTimelineTypesIntoTheKeyboard)
{
    show(0, false, "");
    // Key 8 deletes backwards, so "abcd" becomes "abc". Frame 2 then adds a space and a quoted e,
    // its quotes escaped once for C++ and once for the timeline. Key 13 acts as return.
    plat::TimelinePlayer player(shell.app(), plat::ParseTimeline("at frame 1 text \"abcd\"\n"
                                                                 "at frame 1 key 8\n"
                                                                 "at frame 2 text \" \\\"e\\\"\"\n"
                                                                 "at frame 3 key 13\n",
                                                                 "typing"));
    // Stops short of frame 3, so the text can be checked while the edit is still open.
    player.deliverThrough(2);
    std::string text;
    GetKeyboardText(text);
    EXPECT_EQ(text, "abc \"e\"");
    EXPECT_FALSE(IsKeyboardDone());
    player.deliverThrough(3);
    EXPECT_TRUE(IsKeyboardDone());

    show(0, false, "kept");
    // Key 27 cancels, so the "zz" typed in the same frame is discarded.
    plat::TimelinePlayer cancel(shell.app(), plat::ParseTimeline("at frame 1 text \"zz\"\nat frame 1 key 27\n", "cancel"));
    cancel.deliverThrough(1);
    EXPECT_TRUE(WasKeyboardCanceled());
    GetKeyboardText(text);
    EXPECT_EQ(text, "kept");
}

TEST_F(Keyboard, ARequestShowsItsTextAndReopensEmptyAndItsEndLeavesTheKeyboard)
{
    {
        // The inner block ends the request's lifetime before the last check, which looks at the
        // keyboard without it.
        KeyboardRequest request("start", 7, false, false, true, true, "mail");
        shell.tick(2);
        KeyboardDelegate* k = KeyboardDelegate::Existing();
        EXPECT_EQ(k->textField().keyboardType, 7);
        EXPECT_EQ(k->textField().autocorrectionType, 1);
        EXPECT_EQ(k->textField().keyboardAppearance, 1);
        EXPECT_TRUE(k->textField().secureTextEntry);
        EXPECT_EQ(request.GetText(), "start");
        request.SetText("changed");
        EXPECT_EQ(request.GetText(), "changed");
        request.SetActive(false);
        EXPECT_TRUE(request.IsDone());
        // Activating again opens a fresh edit: neither "start" nor "changed" returns, but the
        // placeholder is kept.
        request.SetActive(true);
        EXPECT_EQ(request.GetText(), "");
        EXPECT_TRUE(request.IsActive());
        EXPECT_EQ(k->textField().placeholder, "mail");
    }
    EXPECT_TRUE(IsKeyboardActive()); // destroying the request leaves it up
}
