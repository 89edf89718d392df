// The view layer's timing and layout: block animations on the run loop's
// virtual clock, autoresizing, animated navigation and presentation with
// their hooks and completions, window stacking, text fields typed through
// the system keyboard, and the picture reader's checks.
#include "PlatformKit/App/Application.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/RunLoop/Timer.h"
#include "PlatformKit/Views/Compositor.h"
#include "PlatformKit/Views/TextControls.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <unistd.h>

namespace ViewAnimationTests
{
// Installs a loop with a virtual clock as the main run loop, so animations advance only when a
// test runs the loop and 0.2 seconds of animation cost no real waiting. Each test gets its own
// clock and loop.
class Animations : public ::testing::Test
{
protected:
    void SetUp() override { plat::RunLoop::setMain(&loop); }
    void TearDown() override
    {
        // The keyboard is shared by the whole process, so it is dismissed here, while the main
        // loop is still installed, and no editing state carries over to the next test.
        plat::SystemKeyboard::shared().dismiss();
        plat::RunLoop::setMain(nullptr);
    }
    // Declared before the loop, which keeps its address: members are built in this order and
    // destroyed in reverse, so the clock outlives the loop.
    plat::VirtualClock clock;
    plat::RunLoop loop{&clock};
};

// Writes its appearance hooks to a log that several controllers can share, so that the order
// between controllers can be checked too. The log is not owned and must outlive the controller.
struct Hooks : plat::ViewController
{
    std::vector<std::string>* log;
    std::string name;
    Hooks(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void viewWillAppear(bool) override { log->push_back(name + " will appear"); }
    void viewDidAppear(bool) override { log->push_back(name + " did appear"); }
    void viewWillDisappear(bool) override { log->push_back(name + " will disappear"); }
    void viewDidDisappear(bool) override { log->push_back(name + " did disappear"); }
};

// Records the delegate calls of a text field in order, and can turn down typed digits.
struct Recorder : plat::TextFieldDelegate
{
    std::vector<std::string> log;
    bool refuseDigits = false;
    void textFieldDidBeginEditing(plat::TextField&) override { log.push_back("begin"); }
    void textFieldDidEndEditing(plat::TextField&) override { log.push_back("end"); }
    bool textFieldShouldChangeCharacters(plat::TextField&, size_t at, size_t length, const std::string& with) override
    {
        // Logged as offset, length and replacement before the answer is worked out, so a refused
        // change is in the log as well.
        log.push_back("change " + std::to_string(at) + "+" + std::to_string(length) + " '" + with + "'");
        // Only the first byte is looked at, and a deletion, whose replacement is empty, is always
        // accepted. The cast matters because isdigit is undefined for negative values, which the
        // bytes of a non-ASCII character can be where char is signed.
        return !(refuseDigits && !with.empty() && std::isdigit(static_cast<unsigned char>(with[0])));
    }
    bool textFieldShouldReturn(plat::TextField&) override
    {
        log.push_back("return");
        return false;
    }
};
} // namespace ViewAnimationTests

using ViewAnimationTests::Animations;

TEST_F(Animations, TheModelChangesAtOnceAndTheDrawnValueFollowsTheClock)
{
    plat::View view(plat::Rect(0, 0, 100, 50));
    // A finished completion adds 1 and an unfinished one 100, so a total of exactly 1 means one
    // call that reported success.
    int done = 0;
    plat::View::animate(0.2, [&] {
        // The centre goes from (50, 25) to (150, 75) and the height from 50 to 150, so half-way
        // the drawn centre has x = 100 and the drawn height is 100.
        view.setFrame(plat::Rect(100, 0, 100, 150));
        view.setAlpha(0);
    }, [&](bool finished) { done += finished ? 1 : 100; });
    EXPECT_EQ(view.frame(), plat::Rect(100, 0, 100, 150));
    EXPECT_EQ(view.alpha(), 0);
    EXPECT_EQ(view.presentationCenter(), (plat::Point{50, 25}));
    EXPECT_EQ(view.presentationAlpha(), 1);
    EXPECT_TRUE(view.isAnimating());
    loop.runFor(0.1);
    const plat::Point half = view.presentationCenter();
    EXPECT_NEAR(half.x, 100, 1e-9); // eased: half way at half time
    EXPECT_NEAR(view.presentationBounds().size.height, 100, 1e-9);
    EXPECT_EQ(done, 0);
    // Brings the total to 0.25 seconds, past the 0.2 of the animation, so the completion has run
    // and the drawn values have met the model.
    loop.runFor(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(view.isAnimating());
    EXPECT_EQ(view.presentationCenter(), view.center());
    // Off, or without a duration, the completion runs at once.
    plat::View::setAnimationsEnabled(false);
    // The loop is not run after this call, so both the count of 2 and the drawn alpha of 1 must
    // come from animate itself. The switch is static and is turned on again for whatever animates
    // next.
    plat::View::animate(1, [&] { view.setAlpha(1); }, [&](bool) { ++done; });
    plat::View::setAnimationsEnabled(true);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(view.presentationAlpha(), 1);
}

TEST_F(Animations, TransformsTurnAndScaleOnTheirWay)
{
    // A quarter turn is an eighth turn of the same size half-way; a growth
    // from almost nothing is half grown; a change outside a block is at once.
    plat::View view(plat::Rect(0, 0, 60, 60));
    plat::View::animate(0.2, [&] { view.setTransform(plat::AffineTransform::rotation(std::numbers::pi / 2)); });
    EXPECT_EQ(view.transform(), plat::AffineTransform::rotation(std::numbers::pi / 2));
    EXPECT_TRUE(view.presentationTransform().isIdentity());
    loop.runFor(0.1);
    const plat::AffineTransform half = view.presentationTransform();
    // The angle and length of the first column show a real rotation. Blending the matrix entries
    // one by one would also give 45 degrees, but with a = b = 0.5, so a length of about 0.71 and a
    // determinant of 0.5 instead of 1.
    EXPECT_NEAR(std::atan2(half.b, half.a), std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(std::hypot(half.a, half.b), 1, 1e-9);
    EXPECT_NEAR(half.a * half.d - half.b * half.c, 1, 1e-9);
    loop.runFor(0.15);
    EXPECT_EQ(view.presentationTransform(), view.transform());

    view.setTransform(plat::AffineTransform::scale(0.001, 0.001));
    EXPECT_EQ(view.presentationTransform(), plat::AffineTransform::scale(0.001, 0.001));
    plat::View::animate(0.2, [&] { view.setTransform(plat::AffineTransform::scale(1.2, 1.2)); });
    loop.runFor(0.1);
    // Scales blend linearly: half-way between 0.001 and 1.2 is 0.6005 on both axes, and a zero b
    // shows that no turn crept in.
    EXPECT_NEAR(view.presentationTransform().a, (0.001 + 1.2) / 2, 1e-9);
    EXPECT_NEAR(view.presentationTransform().d, (0.001 + 1.2) / 2, 1e-9);
    EXPECT_NEAR(view.presentationTransform().b, 0, 1e-9);
}

// The parent gains 100 in width and 50 in height, and each axis is settled on its own. A single
// flexible part takes the whole gain, as when the width goes from 30 to 130. Several share it in
// proportion to their old sizes: with margins of 10 on the left and 60 on the right, the left one
// gains 100 * 10 / 70, so x becomes about 24.3. With no flexible part the child keeps its origin
// and size.
TEST_F(Animations, AutoresizingSharesTheChangeAmongTheFlexibleParts)
{
    struct Case
    {
        unsigned mask;
        plat::Rect expected;
    };
    // A 100 x 100 parent with a child at (10, 20, 30, 40) grows to 200 x 150.
    const Case cases[] = {
        {0, {10, 20, 30, 40}},
        {plat::kFlexibleWidth, {10, 20, 130, 40}},
        {plat::kFlexibleLeftMargin, {110, 20, 30, 40}},
        {plat::kFlexibleHeight, {10, 20, 30, 90}},
        {plat::kFlexibleTopMargin, {10, 70, 30, 40}},
        {plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin, {10 + 100 * 10 / 70.0, 20, 30, 40}},
        {plat::kFlexibleWidth | plat::kFlexibleBottomMargin, {10, 20, 130, 40}},
    };
    for (const Case& c : cases)
    {
        // A new parent for each case, so that every resize starts from the same 100 x 100. The
        // child needs its mask and its place in the tree before setFrame, which triggers the
        // layout.
        plat::View parent(plat::Rect(0, 0, 100, 100));
        auto child = std::make_shared<plat::View>(plat::Rect(10, 20, 30, 40));
        child->setAutoresizingMask(c.mask);
        parent.addSubview(child);
        parent.setFrame(plat::Rect(0, 0, 200, 150));
        EXPECT_NEAR(child->frame().origin.x, c.expected.origin.x, 1e-9) << c.mask;
        EXPECT_NEAR(child->frame().origin.y, c.expected.origin.y, 1e-9) << c.mask;
        EXPECT_NEAR(child->frame().size.width, c.expected.size.width, 1e-9) << c.mask;
        EXPECT_NEAR(child->frame().size.height, c.expected.size.height, 1e-9) << c.mask;
    }
}

TEST_F(Animations, NavigationAndPresentationAnimateWithTheirHooksAndCompletions)
{
    std::vector<std::string> log;
    plat::Window window(plat::Rect(0, 0, 320, 480));
    auto host = std::make_shared<plat::ViewController>();
    host->loadViewIfNeeded();
    window.setRootViewController(host);
    auto first = std::make_shared<ViewAnimationTests::Hooks>(&log, "first");
    auto navigation = std::make_shared<plat::NavigationController>(first);
    bool presented = false;
    host->presentViewController(navigation, true, [&] { presented = true; });
    EXPECT_FALSE(presented);
    // Long enough for each transition in this test to end. Until the loop runs, the completion
    // stays uncalled.
    loop.runFor(0.35);
    EXPECT_TRUE(presented);
    // The host presented the navigation controller, yet the hooks arrive at the controller on top
    // of its stack.
    EXPECT_EQ(log, (std::vector<std::string>{"first will appear", "first did appear"}));
    log.clear();

    auto second = std::make_shared<ViewAnimationTests::Hooks>(&log, "second");
    navigation->pushViewController(second, true);
    EXPECT_EQ(second->view()->frame().origin.x, 0);          // the model at once
    // The model centre of a 320 wide view is 160; drawing starts one full width further right, at
    // 480.
    EXPECT_EQ(second->view()->presentationCenter().x, 480);  // drawn from the right
    loop.runFor(0.35);
    // Both "will" hooks come before both "did" hooks, and in each pair the controller that leaves
    // is told first. The pop below keeps the same order with the roles exchanged.
    EXPECT_EQ(log, (std::vector<std::string>{"first will disappear", "second will appear", "first did disappear",
                                             "second did appear"}));
    // Once covered, the view leaves the tree; the controller stays on the stack and its view
    // returns with the pop.
    EXPECT_EQ(first->view()->superview(), nullptr);
    log.clear();
    navigation->popViewControllerAnimated(true);
    loop.runFor(0.35);
    EXPECT_EQ(log, (std::vector<std::string>{"second will disappear", "first will appear", "second did disappear",
                                             "first did appear"}));
    EXPECT_EQ(second->view()->superview(), nullptr);

    bool dismissed = false;
    // Called on the presented controller itself, not on the host, and still clears the host's
    // presentedViewController.
    navigation->dismissViewControllerAnimated(true, [&] { dismissed = true; });
    EXPECT_FALSE(dismissed);
    loop.runFor(0.35);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

TEST_F(Animations, TextFieldsTypeThroughTheSystemKeyboard)
{
    plat::Window window(plat::Rect(0, 0, 320, 480));
    auto field = std::make_shared<plat::TextField>(plat::Rect(10, 10, 200, 40));
    auto other = std::make_shared<plat::TextField>(plat::Rect(10, 60, 200, 40));
    window.addSubview(field);
    window.addSubview(other);
    ViewAnimationTests::Recorder recorder;
    field->setDelegate(&recorder);
    std::vector<std::string> notices;
    // The centre is shared by the process and the observers write to the local vector above, so
    // they have to be removed before this test returns.
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    for (const char* name : {plat::kTextFieldTextDidChangeNotification, plat::kTextFieldTextDidBeginEditingNotification,
                             "UIKeyboardWillShowNotification", "UIKeyboardWillHideNotification"})
        centre.addObserver(this, name, nullptr, [&, name](const plat::Notification&) { notices.push_back(name); });

    // A tap begins editing; keys go to the first responder.
    window.sendTouches({{1, plat::TouchPhase::Began, {50, 30}, 0, 1}});
    // Same touch id and position as the start, which makes it a tap. The point (50, 30) is inside
    // the first field, which spans y 10 to 50; the other begins at 60.
    window.sendTouches({{1, plat::TouchPhase::Ended, {50, 30}, 0.1, 1}});
    ASSERT_TRUE(field->isFirstResponder());
    recorder.refuseDigits = true;
    plat::SystemKeyboard::shared().typeText("ab");
    // Refused by the delegate: the question is logged, but the text stays "ab", so the next change
    // is again at offset 2.
    plat::SystemKeyboard::shared().typeText("7");
    plat::SystemKeyboard::shared().typeText("口");
    // Offsets and lengths count UTF-8 bytes. The character takes three, so deleting it is reported
    // as 2+3 and removes it whole.
    plat::SystemKeyboard::shared().deleteBackward();
    // Setting the text from code neither asks the delegate nor posts a change notification.
    field->setText("set");
    plat::SystemKeyboard::shared().pressReturn();
    EXPECT_EQ(field->text(), "set");
    // Moving the focus ends editing in the first field, which logs "end". The second field has no
    // delegate, so its own start leaves no entry.
    other->becomeFirstResponder();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "change 0+0 'ab'", "change 2+0 '7'", "change 2+0 '口'",
                                                      "change 2+3 ''", "return", "end"}));
    const auto changes = std::count(notices.begin(), notices.end(), std::string(plat::kTextFieldTextDidChangeNotification));
    EXPECT_EQ(changes, 3); // "ab", "口" and its deletion; never setText
    // The keyboard announces itself before the field reports that editing began.
    EXPECT_EQ(notices.front(), "UIKeyboardWillShowNotification");
    other->resignFirstResponder();
    EXPECT_EQ(notices.back(), "UIKeyboardWillHideNotification");
    centre.removeObserver(this);
    // The recorder is declared after the field and so destroyed before it; detaching keeps the
    // field from holding a dead delegate.
    field->setDelegate(nullptr);
}

TEST_F(Animations, WindowsStackByLevelThenByAge)
{
    // The higher window is created first, so age alone would put it at the bottom; only its level
    // can place it last in the list, which runs from back to front.
    plat::Window high(plat::Rect(0, 0, 10, 10)), low(plat::Rect(0, 0, 10, 10));
    high.setWindowLevel(1);
    std::vector<plat::Window*> order;
    // Only the two windows of this test are compared, whatever else the list holds.
    for (plat::Window* w : plat::Window::windowsInStackingOrder())
        if (w == &high || w == &low)
            order.push_back(w);
    EXPECT_EQ(order, (std::vector<plat::Window*>{&low, &high}));
}

TEST(ViewPictures, BadPicturesAreRefusedBeforeTheyAreDecoded)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    plat::FrameImage good;
    good.width = 4;
    good.height = 2;
    good.rgba.assign(4 * 2 * 4, 255);
    ASSERT_TRUE(plat::WritePng((folder / "good.png").string(), good));
    plat::FrameImage wide;
    // A well-formed picture that the writer accepts; the reader has to turn it down for its
    // dimensions.
    wide.width = 2049;
    wide.height = 1;
    wide.rgba.assign(2049 * 4, 0);
    ASSERT_TRUE(plat::WritePng((folder / "wide.png").string(), wide));
    {
        std::ifstream in(folder / "good.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half of the file still starts with a valid PNG signature, so checking the signature
        // alone would not catch it. The temporary stream closes at the end of the statement,
        // before the file is read.
        std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(folder / "text.png") << "not a picture";
    }
    plat::FrameImage image;
    EXPECT_TRUE(plat::ReadViewPicture((folder / "good.png").string(), image));
    EXPECT_EQ(image.width, 4);
    for (const char* bad : {"wide.png", "cut.png", "text.png", "missing.png"})
        EXPECT_FALSE(plat::ReadViewPicture((folder / bad).string(), image)) << bad;
    std::filesystem::remove_all(folder);
}
