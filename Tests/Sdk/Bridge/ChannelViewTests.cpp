// The channel SDK's view kit on the headless view layer: frames, timers on a
// virtual run loop, text fields and the keyboard notification, the button and
// label factories with images from the SDK's resource bundle, the check box,
// the menu list and the busy indicator.
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ChannelViewTestsDetail
{
// The first bytes of a PNG file of the given pixel size.
void WritePngHeader(const fs::path& path, uint32_t width, uint32_t height)
{
    // The array holds the eight signature bytes, the chunk length 13 and the IHDR tag. Bytes 16 to
    // 19 are left for the width and 20 to 23 for the height. Nothing follows the height, so the
    // file serves a reader that wants the size, not one that decodes pixels.
    unsigned char bytes[24] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R' };
    for (int i = 0; i < 4; ++i)
    {
        // PNG stores its integers with the highest byte first, so the shift runs 24, 16, 8, 0. A
        // width of 30 becomes the bytes 0, 0, 0, 30.
        bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the function returns.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

// Gives each test a resource bundle on disk and a main run loop driven by a virtual clock. Time
// moves when a test calls runFor, so timer results are exact and no test has to sleep.
class ChannelViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Tests in one process share the name, which works because TearDown deletes the
        // folder after each.
        m_Root = fs::path(testing::TempDir()) / ("channel-views-" + std::to_string(getpid()));
        fs::create_directories(m_Root / "MarluneSDK.bundle");
        WritePngHeader(m_Root / "MarluneSDK.bundle/ktn_Shut_down.png", 30, 32);
        WritePngHeader(m_Root / "MarluneSDK.bundle/ktn_Shut_down_pressed.png", 30, 32);
        WritePngHeader(m_Root / "MarluneSDK.bundle/ktn_cb_glossy_on@2x.png", 40, 40);
        WritePngHeader(m_Root / "MarluneSDK.bundle/ktn_cb_glossy_off@2x.png", 40, 40);
        WritePngHeader(m_Root / "MarluneSDK.bundle/ktn_Edit-box_bg.png", 10, 10);
        WritePngHeader(m_Root / "MarluneSDK.bundle/ktn_Edit-box_send_bg.png", 10, 10);
        WritePngHeader(m_Root / "MarluneSDK.bundle/icon_user.png", 20, 20);
        // A failed assertion here skips the test body, while TearDown still runs and removes the
        // folder.
        ASSERT_TRUE(plat::Bundle::mainBundle().open(m_Root.string()));
        plat::RunLoop::setMain(&m_Loop);
    }
    void TearDown() override
    {
        // The main loop is a process-wide pointer to a member of this fixture, so it has to be
        // cleared before the fixture is destroyed.
        plat::RunLoop::setMain(nullptr);
        fs::remove_all(m_Root);
    }

    fs::path m_Root;
    // Must stay declared before m_Loop, which takes its address on construction. Members are
    // destroyed in reverse order, so the clock also outlives the loop.
    plat::VirtualClock m_Clock;
    plat::RunLoop m_Loop { &m_Clock };
};
} // namespace ChannelViewTestsDetail

using ChannelViewTestsDetail::ChannelViews;

TEST_F(ChannelViews, FrameAccessorsChangeOneComponent)
{
    plat::View view(plat::Rect(10, 20, 30, 40));
    setFrameWidth(view, 50);
    EXPECT_EQ(view.frame(), plat::Rect(10, 20, 50, 40));
    setFrameX(view, 1);
    setFrameY(view, 2);
    setFrameHeight(view, 3);
    EXPECT_EQ(view.frame(), plat::Rect(1, 2, 50, 3));
    // The getters read back the four values just set: 1 + 2 + 50 + 3 = 56.
    EXPECT_EQ(frameX(view) + frameY(view) + frameWidth(view) + frameHeight(view), 56);
}

TEST_F(ChannelViews, PausedTimersHoldAndResumedOnesFireAtOnceThenKeepTheirInterval)
{
    std::vector<double> fired;
    // No loop is named here: the timer runs on the main loop that SetUp installed, which is why
    // m_Loop.runFor drives it and m_Clock gives its firing times.
    std::shared_ptr<plat::Timer> timer = plat::Timer::scheduled(1.0, true, [&] { fired.push_back(m_Clock.now()); });
    pauseTimer(*timer);
    m_Loop.runFor(3.0);
    EXPECT_TRUE(fired.empty());
    resumeTimer(*timer);
    m_Loop.runFor(2.5);
    // The clock stood at 3.0 when the timer was resumed, so it fires there at once and then at 4.0
    // and 5.0. The run of 2.5 seconds ends at 5.5, before the next firing at 6.0.
    EXPECT_EQ(fired, (std::vector<double> { 3.0, 4.0, 5.0 }));
    timer->invalidate();
    // Resuming or pausing an invalidated timer must do nothing. Three more seconds pass and the
    // count stays at 3.
    resumeTimer(*timer);
    pauseTimer(*timer);
    m_Loop.runFor(3.0);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_FALSE(timer->isScheduled());
}

TEST_F(ChannelViews, TextFieldsTakeTheirLeftViewsAndCloseOnTheKeyboardNotification)
{
    std::shared_ptr<KTBaseTextField> icon = KTBaseTextField::textFieldWithLeftImage("icon_user.png", "Account", plat::Rect(0, 0, 200, 40));
    ASSERT_NE(icon->leftView(), nullptr);
    EXPECT_EQ(icon->leftView()->frame(), plat::Rect(0, 0, 45, 40));
    EXPECT_EQ(static_cast<plat::ImageView&>(*icon->leftView()).imageName(), "MarluneSDK.bundle/icon_user.png");
    EXPECT_TRUE(static_cast<plat::ImageView&>(*icon->leftView()).centersImage());
    EXPECT_EQ(icon->placeholder(), "Account");
    EXPECT_EQ(icon->fontSize(), 14);
    EXPECT_EQ(icon->returnKey(), plat::ReturnKey::Next);
    EXPECT_EQ(icon->clearButtonMode(), plat::ViewMode::WhileEditing);
    EXPECT_FALSE(icon->autocapitalizes());
    // An image that is not in the bundle leaves the field without a left view instead of giving it
    // an empty one.
    EXPECT_EQ(KTBaseTextField::textFieldWithLeftImage("missing.png", "", plat::Rect())->leftView(), nullptr);

    const std::string caption = "账号";
    // The caption goes in by pointer so that null can mean no caption at all. The plain field
    // below uses that and gets no left view.
    std::shared_ptr<KTBaseTextField> labelled = KTBaseTextField::textFieldWithLeftString(&caption, "", plat::Rect(0, 0, 200, 40));
    auto* label = dynamic_cast<plat::Label*>(labelled->leftView().get());
    ASSERT_NE(label, nullptr);
    // The label keeps 2 clear above and below in a field 40 high: 2 + 36 + 2 = 40.
    EXPECT_EQ(label->frame(), plat::Rect(1, 2, 38, 36));
    EXPECT_EQ(label->textColor(), KTUtil::colorWithHex("979797"));
    // Colour components run from 0 to 1, so each hexadecimal byte is divided by 255.
    EXPECT_EQ(labelled->textColor(), (plat::Color { 0x3E / 255.0, 0x3E / 255.0, 0x3E / 255.0, 1 }));
    std::shared_ptr<KTBaseTextField> plain = KTBaseTextField::textFieldWithLeftString(nullptr, "", plat::Rect(0, 0, 200, 40));
    EXPECT_EQ(plain->leftView(), nullptr);
    EXPECT_EQ(plain->backgroundImageName(), "MarluneSDK.bundle/ktn_Edit-box_bg.png");
    EXPECT_EQ(plain->backgroundLeftCap(), 4);

    // A touch on the base view closes whichever field is editing.
    const plat::TouchEvent event;
    plain->becomeFirstResponder();
    // This view is not an ancestor of the field and holds no reference to it. The touch can reach
    // the field only through the notification centre, where each field listens.
    KTBaseView root;
    root.touchesBegan({}, event);
    EXPECT_EQ(plat::TextField::firstResponder(), nullptr);
    labelled->becomeFirstResponder();
    KTScrollView scroll;
    scroll.touchesBegan({}, event);
    EXPECT_EQ(plat::TextField::firstResponder(), nullptr);
    // Closing the keyboard does not use up the touch: the scroll view still tracks it.
    EXPECT_EQ(scroll.trackedTouches(), 1);
    // The count is taken relative to the present one because the other two fields are still alive
    // and observing. Resetting the last owner of the icon field must remove exactly one observer,
    // or the centre would later call into a destroyed field.
    const size_t observers = plat::NotificationCenter::defaultCenter().observerCount();
    icon.reset();
    EXPECT_EQ(plat::NotificationCenter::defaultCenter().observerCount(), observers - 1);
}

TEST_F(ChannelViews, FactoriesAndTheCheckBox)
{
    std::shared_ptr<plat::Button> close = KTBaseView::closeButton();
    // The size equals the 30 by 32 pixels written into the image header in SetUp.
    EXPECT_EQ(close->frame(), plat::Rect(0, 0, 30, 32));
    EXPECT_EQ(close->imageName(plat::ControlState::Highlighted), "MarluneSDK.bundle/ktn_Shut_down_pressed.png");
    std::shared_ptr<plat::Button> send = KTBaseView::sendVerifyCodeButton();
    EXPECT_EQ(send->title(), "获取验证码");
    EXPECT_EQ(send->backgroundImageName(), "MarluneSDK.bundle/ktn_Edit-box_send_bg.png");
    EXPECT_EQ(send->titleColor(plat::ControlState::Disabled), plat::kLightGrayColor);
    EXPECT_EQ(send->autoresizingMask(), plat::kFlexibleLeftMargin);
    std::shared_ptr<plat::Button> blue = KTBaseView::bigBlueButtonWithTitle("登录");
    // The button leaves 13 on each side, so its width is the screen's less 26. A screen 320 wide
    // gives 294.
    EXPECT_EQ(blue->frame(), plat::Rect(13, 0, plat::Screen::mainScreen().bounds().size.width - 26, 48));
    EXPECT_TRUE(blue->titleBold());
    EXPECT_EQ(KTBaseView::labelWithDescription("d")->numberOfLines(), 0);

    std::shared_ptr<KTCheckBox> box = KTCheckBox::checkBox("记住密码", false);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->imageName(), "MarluneSDK.bundle/ktn_cb_glossy_off@2x.png");
    // Setting the state the box already has must not touch its image. The count of 0 also shows
    // that the image given at creation is not counted as a change.
    box->setIsChecked(false);
    EXPECT_EQ(box->imageChanges(), 0);
    box->sendAction();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->imageName(), "MarluneSDK.bundle/ktn_cb_glossy_on@2x.png");
    box->setFrame(plat::Rect(0, 0, 100, 20));
    // The last inset depends on the frame, so it is checked after setFrame: 100 - 20 - 4 = 76.
    EXPECT_EQ(box->imageEdgeInsets(), (plat::EdgeInsets { 0, 2, 0, 100 - 20 - 4 }));
}

TEST_F(ChannelViews, MenusListTheirItemsAndCallBackWithTheRow)
{
    std::vector<std::pair<std::string, int>> chosen;
    // A menu item is either plain text or a dictionary with an icon and a title. The callback
    // receives the item itself, not its text, so the lambda below has to tell the two kinds apart.
    plat::Value::Dictionary entry;
    entry["icon"] = plat::Value("MarluneSDK.bundle/icon_user.png");
    entry["title"] = plat::Value("账号");
    std::shared_ptr<KTMenuView> menu = KTMenuView::menuViewWithItems(
        { plat::Value("one"), plat::Value(entry), plat::Value("three") },
        [&](const plat::Value& item, int row) { chosen.push_back({ item.kind() == plat::Value::Kind::String ? item.asString() : item["title"].asString(), row }); });
    // Three rows of 44 make 132: the menu sizes its height to its items.
    EXPECT_EQ(menu->frame().size.height, 132);
    ASSERT_NE(menu->cellAt(2), nullptr);
    for (int row = 0; row < 3; ++row)
    {
        plat::View* line = menu->cellAt(row)->viewWithTag(100);
        ASSERT_NE(line, nullptr);
        // The separator is found by its tag, 100. It is hidden on the last row, index 2 here, and
        // shown on the rows before it.
        EXPECT_EQ(line->hidden(), row == 2) << row;
        EXPECT_EQ(menu->cellAt(row)->reuseIdentifier(), "Cell");
    }
    EXPECT_EQ(menu->cellAt(1)->textLabel().text(), "账号");
    EXPECT_EQ(menu->cellAt(1)->imageView().imageName(), "MarluneSDK.bundle/icon_user.png");
    menu->selectRow(1);
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>> { { "账号", 1 } }));
    // The selection is dropped once the callback has run, so no row stays marked; -1 stands for
    // none.
    EXPECT_EQ(menu->selectedRow(), -1);
}

TEST_F(ChannelViews, TheBusyIndicatorRunsItsDotsOnlyWhileShown)
{
    std::shared_ptr<NetWorkWorkingView> busy = NetWorkWorkingView::make(plat::Rect(0, 0, 100, 10));
    EXPECT_TRUE(busy->hidden());
    EXPECT_EQ(busy->netWorkLoading().numberOfPages(), 3);
    // A whole second passes while the view is hidden and the page stays at 0, which shows that the
    // timer is paused from the start.
    m_Loop.runFor(1.0);
    EXPECT_EQ(busy->netWorkLoading().currentPage(), 0);
    busy->show();
    EXPECT_FALSE(busy->hidden());
    EXPECT_EQ(busy->netWorkLoading().currentPage(), 0);
    // The resumed timer fires on the loop's next pass, then every 0.2 s.
    std::vector<int> dots;
    for (int step = 0; step < 4; ++step)
    {
        // A run of 0.0 gives the loop one pass, enough for the timer that is due now. Each later
        // step covers one interval of 0.2. With three pages the dots go 1, 2, back to 0, then 1.
        m_Loop.runFor(step == 0 ? 0.0 : 0.2);
        dots.push_back(busy->netWorkLoading().currentPage());
    }
    EXPECT_EQ(dots, (std::vector<int> { 1, 2, 0, 1 }));
    busy->hide();
    m_Loop.runFor(1.0);
    // Hiding freezes the dots where they were, at 1; it is the next show that sets them back to 0.
    EXPECT_EQ(busy->netWorkLoading().currentPage(), 1);
    busy->show();
    EXPECT_EQ(busy->netWorkLoading().currentPage(), 0);
}

TEST_F(ChannelViews, BaseControllersFollowTheFacadesRotationRules)
{
    // The facade is one object for the whole process, so its mask and rotation flag are saved here
    // and put back at the end. Otherwise later tests would inherit the last case.
    RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
    const unsigned savedMask = facade.screenOrientation();
    const bool savedRotate = facade.KTisAutoRotate();
    struct Case
    {
        unsigned mask;
        bool allowed[4]; // portrait, upside down, landscape right, landscape left
    };
    // Orientation n matches the bit 1 << n, so 2 is portrait and 24 = 8 + 16 is both landscapes.
    // The rule is more than a bit test, though: 6 = 2 + 4 allows nothing, although 2 and 4 each
    // allow one orientation on their own.
    const Case cases[] = {
        { 2, { true, false, false, false } }, { 4, { false, true, false, false } }, { 8, { false, false, true, false } },
        { 16, { false, false, false, true } }, { 24, { false, false, true, true } }, { 26, { true, false, true, true } },
        { 30, { true, true, true, true } }, { 6, { false, false, false, false } },
    };
    KTBaseViewController screen;
    for (const Case& c : cases)
    {
        facade.setScreenOrientation(c.mask);
        for (int orientation = 1; orientation <= 4; ++orientation)
            EXPECT_EQ(screen.shouldAutorotateToInterfaceOrientation(orientation), c.allowed[orientation - 1])
                << c.mask << " " << orientation;
        // The mask is handed back unchanged even for 6, where every single orientation was refused
        // above.
        EXPECT_EQ(screen.supportedInterfaceOrientations(), c.mask);
    }
    facade.setKTisAutoRotate(false);
    EXPECT_FALSE(screen.shouldAutorotate());
    facade.setKTisAutoRotate(true);
    EXPECT_TRUE(screen.shouldAutorotate());
    facade.setScreenOrientation(savedMask);
    facade.setKTisAutoRotate(savedRotate);
}

TEST_F(ChannelViews, ScreensGetTheirRootContentAndBackButtonAndTheNavigationItsLook)
{
    // SetUp does not write this image. It is added before the screens that name it as their
    // background are made.
    ChannelViewTestsDetail::WritePngHeader(m_Root / "MarluneSDK.bundle/bg.png", 4, 4);
    auto first = std::make_shared<KTBaseViewController>();
    std::shared_ptr<KTNavigationViewController> navigation = KTBaseViewController::navigationViewControllerWithRoot(first);
    EXPECT_EQ(navigation->navigationBar().backgroundImageName, "MarluneSDK.bundle/bg.png");
    EXPECT_EQ(navigation->navigationBar().titleFontSize, 16);
    EXPECT_EQ(navigation->modalPresentationStyle(), plat::ModalPresentationStyle::FormSheet);
    EXPECT_FALSE(navigation->disablesAutomaticKeyboardDismissal());

    KTBaseViewController lone;
    lone.loadViewIfNeeded();
    ASSERT_NE(dynamic_cast<KTBaseView*>(lone.view().get()), nullptr);
    EXPECT_EQ(lone.view()->frame(), plat::Rect(0, 0, 320, 568));
    // The static cast is sound because the assertion above has already proved the view's type.
    EXPECT_EQ(static_cast<KTBaseView&>(*lone.view()).backgroundPatternImage(), "MarluneSDK.bundle/bg.png");
    ASSERT_NE(lone.mainView(), nullptr);
    EXPECT_EQ(lone.mainView()->frame(), plat::Rect(0, 0, 320, 568));
    EXPECT_EQ(lone.mainView()->superview(), lone.view().get());
    // The navigation shows its top screen over its whole area.
    EXPECT_EQ(first->view()->superview(), navigation->view().get());
    ASSERT_NE(first->navigationItem().leftBarButton, nullptr);
    EXPECT_EQ(first->navigationItem().leftBarButton->title(), "返回");

    // The back button pops the screen; the root stays.
    auto second = std::make_shared<KTBaseViewController>();
    navigation->pushViewController(second, true);
    EXPECT_EQ(navigation->topViewController(), second.get());
    second->navigationItem().leftBarButton->sendAction();
    EXPECT_EQ(navigation->topViewController(), first.get());
    // Pressing back on the root must leave it in place, as a navigation without a top screen would
    // have nothing to show.
    first->navigationItem().leftBarButton->sendAction();
    EXPECT_EQ(navigation->topViewController(), first.get());

    // On a tablet the content starts below the bar.
    plat::Device& device = plat::Device::current();
    // The device is shared by the whole process, so the phone model is set again at the end of the
    // test. The controller is made after the switch and so lays out its content for a tablet.
    device.setModel("iPad", "iPad3,4", plat::UserInterfaceIdiom::Pad);
    KTBaseViewController tablet;
    tablet.loadViewIfNeeded();
    EXPECT_EQ(frameY(*tablet.mainView()), 44);
    device.setModel("iPhone", "iPhone5,2", plat::UserInterfaceIdiom::Phone);
}

TEST_F(ChannelViews, DismissingAWrappedScreenHidesTheFacadesWindow)
{
    plat::Device& device = plat::Device::current();
    const std::string savedVersion = device.systemVersion();
    // The observer below captures this local by reference, so it has to be removed before the test
    // returns.
    int keyChanges = 0;
    const plat::ObserverId observer = plat::NotificationCenter::defaultCenter().addObserver(
        this, "UIWindowDidBecomeKeyNotification", nullptr, [&](const plat::Notification&) { ++keyChanges; });
    // The two versions lie on either side of a behaviour change: dismissing posts one key window
    // notification on 5.1 and none on 6.0.
    for (const char* version : { "5.1", "6.0" })
    {
        SCOPED_TRACE(version);
        device.setSystemVersion(version);
        auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
        auto host = std::make_shared<KTBaseViewController>();
        host->loadViewIfNeeded();
        window->setRootViewController(host);
        window->setHidden(false);
        std::shared_ptr<KTNavigationViewController> sheet =
            KTBaseViewController::navigationViewControllerWithRoot(std::make_shared<KTBaseViewController>());
        host->presentViewController(sheet);
        ASSERT_EQ(sheet->view()->window(), window.get());
        // Showing the window and presenting the sheet may post the same notification, so the count
        // restarts just before the dismissal under test.
        keyChanges = 0;
        sheet->dismissModalViewControllerAnimated(true);
        // The animated dismissal ends on the run loop's clock.
        EXPECT_FALSE(window->hidden());
        // The window is hidden only when the animation ends. It was still visible right after the
        // call, and half a second of virtual time is enough to finish.
        m_Loop.runFor(0.5);
        EXPECT_TRUE(window->hidden());
        EXPECT_EQ(host->presentedViewController(), nullptr);
        EXPECT_EQ(keyChanges, std::string(version) == "5.1" ? 1 : 0);
    }
    plat::NotificationCenter::defaultCenter().removeObserver(observer);
    device.setSystemVersion(savedVersion);
}
