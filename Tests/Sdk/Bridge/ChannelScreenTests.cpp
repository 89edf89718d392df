// The channel screens on the view layer, headless on the virtual run-loop
// clock, against the channel stand-in over HTTPS: the login screen and its
// saved-accounts list, the registration countdown, the assistive button's
// geometry and menu ring, and the keyboard helper.
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/AccountCentre/KTMemberCenterViewController.h"
#include "Sdk/AccountCentre/MessageCenterViewController.h"
#include "Sdk/Channel/UI/KTAssistiveTouch.h"
#include "Sdk/Channel/UI/KTAssistiveTouchMenuViewController.h"
#include "Sdk/Channel/UI/KTKeyboardHelper.h"
#include "Sdk/Channel/UI/KTRegisterViewControllers.h"
#include "Sdk/Channel/UI/KTUsersTableView.h"
#include "Tests/Sdk/Bridge/SdkFixture.h"
#include "Tools/LocalServices/ChannelStandIn.h"

#include <cmath>

namespace
{
class ChannelScreens : public SdkFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SdkFixture::SetUp());
        const char* build = std::getenv("NUVRA_BUILD_DIR");
        ASSERT_NE(build, nullptr);
        std::filesystem::copy(std::string(build) + "/bundle/MarluneSDK.bundle", root() + "/bundle/MarluneSDK.bundle",
                              std::filesystem::copy_options::recursive);
        standIn = std::make_unique<LocalServices::ChannelStandIn>(server);
        ASSERT_TRUE(standIn->addAccount({"player1", "secret12", "一号", "13800001111", "p1@example.com", "q?", "a!"}));
    }
    void TearDown() override
    {
        plat::SystemKeyboard::shared().dismiss();
        standIn.reset();
        SdkFixture::TearDown();
    }

    // Lets the run loop's clock move on (animations, timers, replies).
    void wait(double seconds) { plat::RunLoop::main()->runFor(seconds); }

    KTLoginViewController& openLogin()
    {
        RUVuvadiro::defaultRUVuvadiro().KTLogin();
        wait(0.5);
        KTLoginViewController* login = loginScreen();
        EXPECT_NE(login, nullptr);
        return *login;
    }

    std::unique_ptr<LocalServices::ChannelStandIn> standIn;
};

// The main screen as a 320 x 480-point phone while it lives.
struct PhoneScreen
{
    PhoneScreen() : size(plat::Screen::mainScreen().bounds().size), scale(plat::Screen::mainScreen().scale())
    {
        plat::Screen::mainScreen().configure({320, 480}, 1);
    }
    ~PhoneScreen() { plat::Screen::mainScreen().configure(size, scale); }
    plat::Size size;
    double scale;
};

// Records the list's calls to its owner.
struct ListOwner : KTUsersTableViewDelegate
{
    std::vector<std::pair<double, double>> shrinks;
    std::vector<std::string> picks;
    void didSelectedUser(const std::optional<KTUtil::SavedAccount>& a) override { picks.push_back(a ? a->user : "<none>"); }
    void updateHightFrom(double from, double to) override { shrinks.push_back({from, to}); }
    bool canEditKTUsersTableView(KTUsersTableView&) override { return true; }
};
} // namespace

TEST_F(ChannelScreens, CheckBoxesCoupleAndStoreTheFlagAtOnce)
{
    struct Case
    {
        bool remember, autoLogin, tapAuto, expectRemember, expectAuto;
    };
    const Case cases[] = {
        {false, false, true, true, true},  // auto login on checks remember
        {true, true, false, false, false}, // remember off clears auto login
        {true, true, true, true, false},   // auto login off leaves remember
        {false, false, false, true, false},
    };
    KTLoginViewController& login = openLogin();
    for (const Case& c : cases)
    {
        login.rememberPasswordBox().setIsChecked(c.remember);
        login.autoLoginBox().setIsChecked(c.autoLogin);
        (c.tapAuto ? login.autoLoginBox() : login.rememberPasswordBox()).sendAction();
        EXPECT_EQ(login.rememberPasswordBox().isChecked(), c.expectRemember);
        EXPECT_EQ(login.autoLoginBox().isChecked(), c.expectAuto);
        EXPECT_EQ(KTUtil::isAutoLogin(), c.expectAuto);
    }
}

TEST_F(ChannelScreens, TheListGrowsByItsVisibleRowsAndShrinksAfterRemovals)
{
    // No account: no arrow, nothing opens.
    KTLoginViewController& empty = openLogin();
    EXPECT_TRUE(empty.dropdownButton().hidden());
    EXPECT_TRUE(empty.passwordTextField().text().empty());
    EXPECT_TRUE(empty.rememberPasswordBox().isChecked());
    empty.appearUserList();
    EXPECT_FALSE(empty.hasDropdown());
    RUVuvadiro::defaultRUVuvadiro().reset();

    const std::pair<int, double> growth[] = {{1, 43}, {2, 87}, {3, 131}, {5, 131}};
    for (const auto& [count, grows] : growth)
    {
        SCOPED_TRACE(count);
        for (const auto& a : KTUtil::allUserInformations())
            KTUtil::removeUsername(a.user);
        for (int i = 0; i < count; ++i)
            KTUtil::saveUserName("user" + std::to_string(i), "");
        KTLoginViewController& login = openLogin();
        const double panel = login.inputPanel().frame().size.height, buttons = login.buttonsPanel().frame().origin.y;
        login.dropdownButton().sendAction();
        EXPECT_TRUE(login.hasDropdown());
        EXPECT_EQ(login.inputPanel().frame().size.height, panel + grows);
        EXPECT_EQ(login.buttonsPanel().frame().origin.y, buttons + grows);
        // The list follows the panel; the password field keeps its distance
        // to the panel's bottom.
        EXPECT_EQ(login.allUsersTableView().frame().size.height, grows);
        EXPECT_EQ(login.passwordTextField().frame().origin.y, 45 + grows);
        login.dropdownButton().sendAction();
        EXPECT_EQ(login.inputPanel().frame().size.height, panel);
        RUVuvadiro::defaultRUVuvadiro().reset();
    }
}

TEST_F(ChannelScreens, RemovingAccountsShrinksTheListOnlyBelowThreeRows)
{
    for (const char* name : {"a1", "a2", "a3", "a4"})
        KTUtil::saveUserName(name, "");
    ListOwner owner;
    KTUsersTableView list(plat::Rect(0, 0, 294, 131));
    list.setChooseUserDelegate(&owner);
    list.reloadData();
    EXPECT_EQ(list.reallyHight(), 131);
    EXPECT_TRUE(list.cellAt(3)->viewWithTag(KTUsersTableView::kSeparatorTag)->hidden());
    EXPECT_FALSE(list.cellAt(2)->viewWithTag(KTUsersTableView::kSeparatorTag)->hidden());
    const std::vector<std::pair<double, double>> expected[] = {{}, {{131, 87}}, {{131, 87}, {87, 43}}, {{131, 87}, {87, 43}, {43, 0}}};
    for (const auto& calls : expected)
    {
        auto* remove = static_cast<plat::Button*>(list.cellAt(0)->viewWithTag(KTUsersTableView::kRemoveButtonTag));
        ASSERT_NE(remove, nullptr);
        remove->sendAction();
        EXPECT_EQ(owner.shrinks, calls);
        setFrameHeight(list, owner.shrinks.empty() ? 131 : owner.shrinks.back().second);
    }
    EXPECT_TRUE(KTUtil::allUserInformations().empty());

    // A pick becomes the last account before the owner hears of it.
    KTUtil::saveUserName("b1", "");
    KTUtil::saveUserName("b2", "");
    list.canAppearUserList();
    list.reloadData();
    list.selectRow(0);
    EXPECT_EQ(owner.picks, (std::vector<std::string>{"b1"}));
    EXPECT_EQ(KTUtil::lastUserInformation()->user, "b1");
    // A touch on an SDK base view asks the owner to close the list.
    plat::NotificationCenter::defaultCenter().post(kKeyboardShouldHideNotification);
    EXPECT_EQ(owner.picks.back(), "<none>");
}

TEST_F(ChannelScreens, TypedFieldsLogInAndTheReplySavesTheAccountThatWasSent)
{
    KTLoginViewController& login = openLogin();
    std::shared_ptr<UserInfomation> finished;
    login.setDissapear([&](std::shared_ptr<UserInfomation> user) { finished = std::move(user); });
    // Typed through the system keyboard: a tap begins editing.
    int changes = 0;
    plat::NotificationCenter::defaultCenter().addObserver(this, plat::kTextFieldTextDidChangeNotification, nullptr,
                                                          [&](const plat::Notification&) { ++changes; });
    login.usernameTextField().becomeFirstResponder();
    plat::SystemKeyboard::shared().typeText("someone");
    login.usernameTextField().setText("someone else");
    EXPECT_EQ(changes, 1); // only the player's edit
    plat::SystemKeyboard::shared().pressReturn();
    EXPECT_TRUE(login.passwordTextField().isFirstResponder());
    plat::SystemKeyboard::shared().typeText("whatever");
    plat::NotificationCenter::defaultCenter().removeObserver(this);

    // A reply that another screen caused (the recovery wizard's login):
    // the account sent is the one saved, not the fields' texts.
    MarluneAPI::Login("player1", "secret12");
    ASSERT_TRUE(frameUntil([&] { return finished != nullptr; }));
    EXPECT_EQ(finished->midText(), standIn->memberId("player1"));
    EXPECT_EQ(KTUtil::lastUserInformation()->user, "player1");
    for (const auto& r : server.requests())
        EXPECT_EQ(r.query.find("secret12"), std::string::npos);
}

TEST_F(ChannelScreens, AFailedLoginKeepsTheScreenAndClearsAutomaticLogin)
{
    using Fault = LocalServices::ChannelStandIn::Fault;
    KTLoginViewController& login = openLogin();
    bool finished = false;
    login.setDissapear([&](std::shared_ptr<UserInfomation>) { finished = true; });
    const std::pair<Fault, const char*> faults[] = {
        {Fault::None, "wrong password"}, {Fault::NoReply, "no reply"}, {Fault::EmptyBody, "empty body"},
        {Fault::CutBody, "cut body"}, {Fault::ServerError, "status 500"}};
    for (const auto& [fault, what] : faults)
    {
        SCOPED_TRACE(what);
        KTUtil::setIsAutoLogin(true);
        standIn->injectFault("loginv20", fault);
        const size_t before = server.requests().size();
        login.usernameTextField().setText("player1");
        login.passwordTextField().setText(fault == Fault::None ? "wrong" : "secret12");
        login.tryLogin();
        ASSERT_TRUE(frameUntil([&] { return server.requests().size() > before && !KTUtil::isAutoLogin(); }));
        wait(0.1);
        EXPECT_FALSE(finished);
        EXPECT_EQ(login.usernameTextField().text(), "player1");
    }
    // Empty fields send nothing.
    const size_t before = server.requests().size();
    login.usernameTextField().setText("");
    login.tryLogin();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入帐号");
    login.usernameTextField().setText("player1");
    login.passwordTextField().setText("");
    login.tryLogin();
    EXPECT_EQ(plat::ProgressHud::status(), "请输入密码");
    // Both over the input panel; the service's failures on the key window.
    EXPECT_EQ(plat::ProgressHud::hostView().get(), &login.inputPanel());
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(ChannelScreens, TheRotationsMoveTheContentUpInFifteenPointSteps)
{
    KTLoginViewController& login = openLogin();
    plat::Application* app = plat::Application::shared();
    ASSERT_NE(app, nullptr);
    const double start = login.contentView().frame().origin.y;
    for (int step = 1; step <= 3; ++step)
    {
        app->setStatusBarOrientation(step % 2 ? 3 : 4);
        login.layoutViewToInterfaceOrientation(app->statusBarOrientation());
        EXPECT_EQ(login.contentView().frame().origin.y, start - 15 * step);
        EXPECT_EQ(login.closeButton().frame().origin.y, 53);
    }
    app->setStatusBarOrientation(1);
    login.layoutViewToInterfaceOrientation(1);
    EXPECT_EQ(login.contentView().frame(), login.view()->bounds());
    EXPECT_EQ(login.closeButton().frame().origin.y, 3);
}

TEST_F(ChannelScreens, TheMobileCodeCountsDownAndTheRegistrationSignsIn)
{
    auto screen = std::make_shared<KTMobileRegisterVC>();
    screen->loadViewIfNeeded();
    screen->mobile().setText("1380000222");
    screen->requestForCaptcha();
    EXPECT_EQ(plat::ProgressHud::status(), "手机号输入不正确");
    screen->mobile().setText("13800002222");
    screen->requestForCaptcha();
    ASSERT_TRUE(frameUntil([&] { return !screen->btnRequestCaptcha().enabled(); }));
    EXPECT_TRUE(screen->btnRegist().enabled());
    const std::string code = standIn->lastCodeFor("13800002222");
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(screen->btnRequestCaptcha().title(), "获取验证码");
    wait(1.05);
    EXPECT_EQ(screen->btnRequestCaptcha().title(), "59秒");
    wait(58);
    EXPECT_EQ(screen->btnRequestCaptcha().title(), "1秒");
    EXPECT_FALSE(screen->btnRequestCaptcha().enabled());
    wait(1);
    EXPECT_EQ(screen->btnRequestCaptcha().title(), "获取验证码");
    EXPECT_TRUE(screen->btnRequestCaptcha().enabled());

    std::shared_ptr<UserInfomation> registered;
    plat::NotificationCenter::defaultCenter().addObserver(this, kRUVuvadiroRigisterNotification, nullptr,
        [&](const plat::Notification& n) { registered = UserInfomation::userInfomationWithDictionary(n.userInfo["response"]); });
    KTUtil::setIsAutoLogin(true);
    screen->captcha().setText(code);
    screen->tryToRegist();
    ASSERT_TRUE(frameUntil([&] { return registered != nullptr; }));
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    EXPECT_EQ(notNullString(registered->userName), "13800002222");
    EXPECT_FALSE(KTUtil::isAutoLogin());
    EXPECT_EQ(KTUtil::lastUserInformation()->user, "13800002222");
    EXPECT_FALSE(KTUtil::savedLoginToken().has_value());
    // A screen that is gone is not touched by its countdown.
    screen->requestForCaptcha();
    screen.reset();
    wait(2);
}

TEST_F(ChannelScreens, TheAssistiveButtonSnapsToEdgesClearOfTheStatusBar)
{
    plat::Window window(plat::Rect(0, 0, 320, 480));
    auto button = std::make_shared<KTAssistiveTouchButton>(plat::Rect(0, 0, 60, 60));
    window.addSubview(button);
    plat::Application::shared()->setStatusBarOrientation(1);
    EXPECT_EQ(KTAssistiveTouch::startingOrigin(0, {0, 0}, {320, 480}), (plat::Point{0, 210}));
    EXPECT_EQ(KTAssistiveTouch::startingOrigin(2, {0, 0}, {320, 480}), (plat::Point{130, 0}));
    EXPECT_EQ(KTAssistiveTouch::startingOrigin(2, {5, 6}, {320, 480}), (plat::Point{5, 6}));
    EXPECT_EQ(button->underStatusBarPoint({160, 30}), (plat::Point{160, 50}));
    struct Case
    {
        plat::Point p;
        int zone;
        plat::Point expected;
    };
    const Case cases[] = {{{100, 300}, 0, {30, 300}}, {{300, 20}, 0, {290, 40}}, {{200, 300}, 1, {30, 300}},
                          {{200, 300}, 0, {290, 300}}};
    for (const Case& c : cases)
        EXPECT_EQ(KTAssistiveTouchButton::pointNearZone(c.p, c.zone, window.frame(), *button), c.expected)
            << c.p.x << "," << c.p.y;
    EXPECT_EQ(KTAssistiveTouchButton::velocityByPoint({180, 297}, {200, 300}), -20);
    // Rotations take back the push of another orientation; upside down the
    // bottom edge moves clear.
    plat::Application::shared()->setStatusBarOrientation(4);
    EXPECT_EQ(button->underStatusBarPoint({160, 50}), (plat::Point{160, 30}));
    plat::Application::shared()->setStatusBarOrientation(2);
    EXPECT_EQ(button->underStatusBarPoint({100, 30}), (plat::Point{100, 30}));
    EXPECT_EQ(button->underStatusBarPoint({100, 450}), (plat::Point{100, 430}));
    plat::Application::shared()->setStatusBarOrientation(1);

    // Shown, it fades after three seconds; a touch brings it back.
    button->setAssistiveTouchHiden(false);
    wait(3.1);
    EXPECT_EQ(button->alpha(), 0.5);
    button->hideAlpha();
    EXPECT_EQ(button->alpha(), 1.0);
    EXPECT_FALSE(button->fadePending());
}

TEST_F(ChannelScreens, TheAssistiveButtonIsDraggedSnappedAndTappedByTouches)
{
    PhoneScreen phone;
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    window->makeKeyAndVisible();
    plat::Application::shared()->setStatusBarOrientation(1);
    KTAssistiveTouch manager(0, {0, 0});
    int taps = 0;
    manager.setTouchHandle([&](KTAssistiveTouch&) { ++taps; });
    KTAssistiveTouchButton& button = manager.assistiveButton();
    ASSERT_EQ(button.superview(), window.get());
    manager.setAssistiveTouchHiden(false, window.get());
    EXPECT_EQ(button.center(), (plat::Point{30, 240}));
    auto touch = [&](int64_t id, plat::TouchPhase phase, double x, double y) {
        window->sendTouches({plat::TouchInput{id, phase, {x, y}, 0, 1}});
    };

    // A tap without movement calls the handler once and stays in place.
    touch(1, plat::TouchPhase::Began, 30, 240);
    touch(1, plat::TouchPhase::Ended, 30, 240);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.center(), (plat::Point{30, 240}));

    // A drag whose last movement (-20, -3) is fast snaps by its direction
    // (zone 1: 200 <= 300, to the left edge), and is no tap.
    touch(2, plat::TouchPhase::Began, 30, 240);
    touch(2, plat::TouchPhase::Moved, 220, 303);
    touch(2, plat::TouchPhase::Moved, 200, 300);
    EXPECT_EQ(button.center(), (plat::Point{200, 300}));
    EXPECT_EQ(button.direction(), 1);
    touch(2, plat::TouchPhase::Ended, 200, 300);
    wait(0.4);
    EXPECT_EQ(button.center(), (plat::Point{30, 300}));
    EXPECT_EQ(taps, 1);

    // One small movement already makes a drag; a slow release snaps by the
    // quadrant the finger is in (3: 31 <= 480 - 300).
    touch(3, plat::TouchPhase::Began, 30, 300);
    touch(3, plat::TouchPhase::Moved, 31, 300);
    touch(3, plat::TouchPhase::Ended, 31, 300);
    wait(0.4);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.center(), (plat::Point{30, 300}));

    // A cancelled drag keeps the finger's place without snapping.
    touch(4, plat::TouchPhase::Began, 30, 300);
    touch(4, plat::TouchPhase::Moved, 150, 200);
    touch(4, plat::TouchPhase::Cancelled, 150, 200);
    wait(0.4);
    EXPECT_EQ(button.center(), (plat::Point{150, 200}));
    EXPECT_EQ(taps, 1);

    // Each touch restarts the three-second fade (0.4 s have gone since the
    // last); a touch down brings the button back to full.
    wait(2.5);
    EXPECT_EQ(button.alpha(), 1.0);
    wait(0.2);
    EXPECT_EQ(button.alpha(), 0.5);
    touch(5, plat::TouchPhase::Began, 150, 200);
    EXPECT_EQ(button.alpha(), 1.0);
    touch(5, plat::TouchPhase::Cancelled, 150, 200);

    // Other code cannot hide or remove it; a button hidden while faded comes
    // back faded.
    button.setHidden(true);
    button.removeFromSuperview();
    EXPECT_FALSE(button.hidden());
    EXPECT_EQ(button.superview(), window.get());
    wait(3.1);
    manager.setAssistiveTouchHiden(true, nullptr);
    EXPECT_TRUE(button.hidden());
    manager.setAssistiveTouchHiden(false, nullptr);
    EXPECT_EQ(button.alpha(), 0.5);
    EXPECT_FALSE(button.fadePending());
}

TEST_F(ChannelScreens, TheMenuRingOfAPlateOf240Points)
{
    const plat::Point expected[] = {{40.72, 140}, {110, 55}, {199.28, 175}};
    for (int i = 0; i < 3; ++i)
    {
        const plat::Point p = KTAssistiveTouchMenuViewController::ringPoint(i, 3, 120, 120, 40);
        EXPECT_NEAR(p.x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(p.y, expected[i].y, 0.01) << i;
    }
}

TEST_F(ChannelScreens, TheKeyboardHelperSitsAtTheKeyboardsInnerEdge)
{
    KTKeyboardHelper& helper = KTKeyboardHelper::shared();
    plat::Window& window = RUVuvadiro::defaultRUVuvadiro().platformWindow();
    window.makeKeyAndVisible();
    helper.setTargetWindow(&window);
    const plat::Size size = helper.helperButton().bounds().size;
    auto keyboard = [](plat::Rect end, plat::Rect begin) {
        plat::Notification n;
        auto rect = [](plat::Rect r) {
            return plat::Value(plat::Value::Array{plat::Value(r.origin.x), plat::Value(r.origin.y),
                                                  plat::Value(r.size.width), plat::Value(r.size.height)});
        };
        n.userInfo.set("UIKeyboardFrameEndUserInfoKey", rect(end));
        n.userInfo.set("UIKeyboardFrameBeginUserInfoKey", rect(begin));
        return n;
    };
    struct Case
    {
        int orientation;
        plat::Rect end, begin;
        plat::Rect expected; // the button's frame
    };
    const Case cases[] = {
        {1, {0, 264, 320, 216}, {0, 480, 320, 216}, {320 - size.width, 264 - size.height, size.width, size.height}},
        {2, {0, 0, 320, 216}, {0, -216, 320, 216}, {0, 216, size.width, size.height}},
        {3, {0, 0, 162, 480}, {-162, 0, 162, 480}, {162, 480 - size.height, size.height, size.width}},
        {4, {158, 0, 162, 480}, {320, 0, 162, 480}, {158 - size.height, 0, size.height, size.width}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.orientation);
        plat::Application::shared()->setStatusBarOrientation(c.orientation);
        helper.flexHelperButtonFrame(keyboard(c.end, c.begin), false);
        ASSERT_EQ(helper.helperButton().superview(), &window);
        const plat::Rect f = helper.helperButton().frame();
        if (c.orientation <= 2)
        {
            EXPECT_NEAR(f.origin.y, c.expected.origin.y, 1e-6);
            EXPECT_NEAR(f.origin.x, c.expected.origin.x, 1e-6);
        }
        else
            EXPECT_NEAR(f.origin.x, c.expected.origin.x, 1e-6);
    }
    plat::Application::shared()->setStatusBarOrientation(1);
    // Another window's keyboard takes the button away.
    plat::Window other(plat::Rect(0, 0, 320, 480));
    other.makeKeyAndVisible();
    helper.keyboardDidShow(keyboard({0, 264, 320, 216}, {0, 480, 320, 216}));
    EXPECT_EQ(helper.helperButton().superview(), nullptr);
    helper.setTargetWindow(nullptr);
}

// The welcome banner's words, or nothing while no banner shows.
static std::string BannerText()
{
    plat::View* banner = RUVuvadiro::defaultRUVuvadiro().welcomeView();
    if (banner == nullptr)
        return "";
    for (const std::shared_ptr<plat::View>& v : banner->subviews())
        if (auto* label = dynamic_cast<plat::Label*>(v.get()))
            return label->text();
    return "";
}

TEST_F(ChannelScreens, TheFacadeShowsItsWindowOnlyWhileAScreenIsUpAndTheBannerOnce)
{
    PhoneScreen phone;
    RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
    std::vector<std::string> notices;
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    for (const char* name : {kRUVuvadiroOpenNotification, kRUVuvadiroCloseNotification})
        centre.addObserver(this, name, nullptr, [&notices, name](const plat::Notification&) { notices.push_back(name); });
    plat::Window& window = facade.platformWindow();
    auto presented = [&] {
        return window.rootViewController() ? window.rootViewController()->presentedViewController() : nullptr;
    };

    // Signed out, no centre page opens; the player is told to sign in.
    for (int code : {-1, 3, 4, 6})
    {
        SCOPED_TRACE(code);
        plat::ProgressHud::dismiss();
        if (code < 0)
            facade.appearKTMemberCenter();
        else
            facade.appearKTMemberCenter(code);
        EXPECT_EQ(plat::ProgressHud::status(), "您还没有登录，请先登录");
        EXPECT_EQ(presented(), nullptr);
        EXPECT_TRUE(window.hidden());
    }

    // The login screen opens the window; closed unsigned, the window hides
    // and gives up key status, and the host hears the close.
    KTLoginViewController& login = openLogin();
    EXPECT_TRUE(window.isKeyWindow());
    EXPECT_FALSE(window.hidden());
    EXPECT_EQ(notices, (std::vector<std::string>{kRUVuvadiroOpenNotification}));
    login.closeButton().sendAction();
    wait(0.5);
    EXPECT_TRUE(window.hidden());
    EXPECT_FALSE(window.isKeyWindow());
    EXPECT_EQ(presented(), nullptr);
    EXPECT_EQ(notices.back(), kRUVuvadiroCloseNotification);
    EXPECT_TRUE(facade.assistiveTouch()->assistiveButton().hidden());
    EXPECT_FALSE(facade.KTCheckLoginStatus());

    // Signed in: a code the menu does not know opens nothing.
    signIn("42", "t");
    facade.appearKTMemberCenter(5);
    EXPECT_EQ(presented(), nullptr);
    EXPECT_TRUE(window.hidden());

    // The banner comes once, slides to y 50 and is gone 3 s after it came.
    facade.appearWelcomeView();
    plat::View* banner = facade.welcomeView();
    ASSERT_NE(banner, nullptr);
    // A member who signs in is welcomed back.
    EXPECT_NE(BannerText().find("欢迎您回来"), std::string::npos) << BannerText();
    // It sits in the game's window, centred on that window's width.
    plat::Window* game = banner->window();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game, &window);
    const double width = game->rootViewController() ? game->rootViewController()->view()->bounds().size.width
                                                    : game->bounds().size.width;
    EXPECT_EQ(banner->frame(), plat::Rect((width - 280) / 2, 50, 280, 50));
    wait(1.0);
    facade.appearWelcomeView();
    EXPECT_EQ(facade.welcomeView(), banner);
    wait(1.9);
    EXPECT_EQ(facade.welcomeView(), banner);
    wait(0.2);
    EXPECT_EQ(facade.welcomeView(), nullptr);
    centre.removeObserver(this);
}

TEST_F(ChannelScreens, RegistrationsSignInAndLeaveWhatTheNextLoginScreenShows)
{
    RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
    plat::SystemKeyboard& keyboard = plat::SystemKeyboard::shared();
    auto type = [&](plat::TextField& field, const std::string& text) {
        field.setText("");
        field.becomeFirstResponder();
        keyboard.typeText(text);
    };
    // The chooser's method screen on top of the login screen.
    auto methodScreen = [&](bool byName) -> plat::ViewController* {
        KTLoginViewController& login = openLogin();
        login.registerButton().sendAction();
        wait(0.5);
        plat::NavigationController* navigation = login.navigationController();
        auto* chooser = dynamic_cast<KTRegisterVC*>(navigation->viewControllers().back().get());
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return nullptr;
        byName ? chooser->nikeNameRegistTaped() : chooser->mobileRegistTaped();
        wait(0.5);
        return navigation->viewControllers().back().get();
    };
    auto replied = [&](const std::string& text) { return frameUntil([&] { return plat::ProgressHud::status() == text; }); };

    // By user name: a refusal shows the service's text, a failed request the
    // network text; both keep the screen.
    KTUtil::setIsAutoLogin(true);
    auto* byName = dynamic_cast<KTNikeNameRegisterVC*>(methodScreen(true));
    ASSERT_NE(byName, nullptr);
    // A user name the check refuses (a digit first) is answered with what
    // the field asks.
    type(byName->fieldUserName(), "1player");
    type(byName->fieldPasssword(), "pass1234");
    byName->btnRegist().sendAction();
    EXPECT_TRUE(replied("用户名须为2-10位字母或数字，以字母开头"));
    EXPECT_TRUE(byName->fieldUserName().isFirstResponder());
    // A password of the wrong length is answered with what the field asks.
    type(byName->fieldUserName(), "player1");
    type(byName->fieldPasssword(), "abc");
    byName->btnRegist().sendAction();
    EXPECT_TRUE(replied("密码须为6-16位字母或数字"));
    EXPECT_TRUE(byName->fieldPasssword().isFirstResponder());
    type(byName->fieldUserName(), "player1");
    type(byName->fieldPasssword(), "pass1234");
    byName->btnRegist().sendAction();
    EXPECT_TRUE(replied("该帐号已被注册"));
    EXPECT_EQ(plat::ProgressHud::hostView().get(), &byName->inputView());
    standIn->injectFault("register", LocalServices::ChannelStandIn::Fault::ServerError);
    type(byName->fieldUserName(), "newbie7");
    type(byName->fieldPasssword(), "pass1234");
    byName->btnRegist().sendAction();
    EXPECT_TRUE(replied("亲，网络不给力，请稍后重试"));
    EXPECT_EQ(plat::ProgressHud::hostView(), nullptr);
    EXPECT_FALSE(facade.KTCheckLoginStatus());
    // Done on the password field registers; the registration signs in with
    // no login request and closes the screens.
    type(byName->fieldPasssword(), "pass1234");
    keyboard.pressReturn();
    ASSERT_TRUE(frameUntil([&] { return facade.KTCheckLoginStatus(); }));
    wait(0.5);
    EXPECT_TRUE(facade.platformWindow().hidden());
    EXPECT_EQ(notNullString(facade.userInfomation()->userName), "newbie7");
    // A member registered a moment ago is welcomed, not welcomed back.
    EXPECT_NE(BannerText().find("欢迎您加入"), std::string::npos) << BannerText();
    EXPECT_EQ(BannerText().find("回来"), std::string::npos) << BannerText();
    EXPECT_FALSE(KTUtil::isAutoLogin());
    EXPECT_TRUE(standIn->checkPassword("newbie7", "pass1234"));
    for (const HttpFixture::LoggedRequest& r : server.requests())
        EXPECT_EQ(r.body.find("act=loginv20&"), std::string::npos);
    // The next login screen shows the account as remembered, remember on.
    facade.reset();
    KTLoginViewController& again = openLogin();
    EXPECT_EQ(again.usernameTextField().text(), "newbie7");
    EXPECT_FALSE(again.passwordTextField().text().empty());
    EXPECT_TRUE(again.rememberPasswordBox().isChecked());
    facade.reset();

    // By number: Done on the code field sends the registration although the
    // confirm button is still off; a wrong code is refused with its text.
    auto* byNumber = dynamic_cast<KTMobileRegisterVC*>(methodScreen(false));
    ASSERT_NE(byNumber, nullptr);
    EXPECT_FALSE(byNumber->btnRegist().enabled());
    type(byNumber->mobile(), "13800005555");
    type(byNumber->captcha(), "000000");
    keyboard.pressReturn();
    EXPECT_TRUE(replied("验证码错误"));
    EXPECT_EQ(plat::ProgressHud::hostView().get(), &byNumber->inputView());
    byNumber->requestForCaptcha();
    ASSERT_TRUE(frameUntil([&] { return byNumber->btnRegist().enabled(); }));
    type(byNumber->captcha(), standIn->lastCodeFor("13800005555"));
    byNumber->btnRegist().sendAction();
    ASSERT_TRUE(frameUntil([&] { return facade.KTCheckLoginStatus(); }));
    wait(0.5);
    // Saved without a token: the next login screen has the number, an empty
    // password field and remember off.
    facade.reset();
    KTLoginViewController& third = openLogin();
    EXPECT_EQ(third.usernameTextField().text(), "13800005555");
    EXPECT_TRUE(third.passwordTextField().text().empty());
    EXPECT_FALSE(third.rememberPasswordBox().isChecked());
    EXPECT_FALSE(KTUtil::isAutoLogin());
}

TEST_F(ChannelScreens, TheKeyboardHelperFollowsTheSystemKeyboardAndItsTapEndsEditing)
{
    PhoneScreen phone;
    KTKeyboardHelper& helper = KTKeyboardHelper::shared();
    plat::Button& button = helper.helperButton();
    plat::SystemKeyboard& keyboard = plat::SystemKeyboard::shared();
    KTLoginViewController& login = openLogin();
    plat::Window& window = RUVuvadiro::defaultRUVuvadiro().platformWindow();
    ASSERT_EQ(helper.targetWindow(), &window);

    // A field of the login screen brings up the keyboard and the button on
    // its top edge at the right.
    login.usernameTextField().becomeFirstResponder();
    wait(0.5);
    ASSERT_TRUE(keyboard.visible());
    ASSERT_EQ(button.superview(), &window);
    EXPECT_EQ(button.frame().maxY(), keyboard.frame().minY());
    EXPECT_EQ(button.frame().maxX(), 320);
    // Its tap ends editing: the keyboard and the button go down together.
    button.sendAction();
    EXPECT_FALSE(login.usernameTextField().isFirstResponder());
    EXPECT_FALSE(keyboard.visible());
    wait(0.5);
    EXPECT_EQ(button.superview(), nullptr);

    // Without a target window, and for a keyboard of another window, the
    // button never shows.
    helper.setTargetWindow(nullptr);
    login.passwordTextField().becomeFirstResponder();
    wait(0.5);
    EXPECT_TRUE(keyboard.visible());
    EXPECT_EQ(button.superview(), nullptr);
    keyboard.dismiss();
    wait(0.5);
    helper.setTargetWindow(&window);
    auto game = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto field = std::make_shared<plat::TextField>(plat::Rect(10, 10, 200, 40));
    game->addSubview(field);
    game->makeKeyAndVisible();
    field->becomeFirstResponder();
    wait(0.5);
    EXPECT_TRUE(keyboard.visible());
    EXPECT_EQ(button.superview(), nullptr);
    keyboard.dismiss();
}

TEST_F(ChannelScreens, TheAssistiveMenuPopsItsRingOnceAndItsBubblesOpenTheCentrePages)
{
    PhoneScreen phone;
    RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
    signIn("42", "t"); // no forum or game-zone address
    plat::Window& window = facade.platformWindow();
    auto presented = [&] {
        return window.rootViewController() ? window.rootViewController()->presentedViewController() : nullptr;
    };
    auto openMenu = [&] {
        facade.onAssistiveTouch();
        wait(0.01);
        return dynamic_cast<KTAssistiveTouchMenuViewController*>(presented());
    };
    // The centre page a navigation controller shows on top.
    auto page = [&]() -> plat::ViewController* {
        auto* navigation = dynamic_cast<plat::NavigationController*>(presented());
        return navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().front().get() : nullptr;
    };

    KTAssistiveTouchMenuViewController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isAnimating());
    menu->show();
    ASSERT_EQ(menu->bubbleArray().size(), 3u);
    // Without addresses the forum and game-zone bubbles are grey and dead.
    plat::Button& forum = *menu->bubbleArray()[0];
    EXPECT_FALSE(forum.enabled());
    EXPECT_EQ(forum.titleColor(), plat::kGrayColor);
    EXPECT_FALSE(menu->bubbleArray()[2]->enabled());
    EXPECT_TRUE(menu->bubbleArray()[1]->enabled());
    forum.sendAction();
    EXPECT_EQ(presented(), menu);
    // The user centre answers at once, while the ring still pops out.
    menu->userCentreButton().sendAction();
    wait(0.5);
    EXPECT_NE(dynamic_cast<KTMemberCenterViewController*>(page()), nullptr);
    facade.disappearKTMemberCenterWithNotification(true);
    wait(0.5);
    EXPECT_TRUE(window.hidden());

    // The ring is out after (3 - 1) x 0.1 + 0.55 s; the message bubble opens
    // the message centre.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    wait(0.6);
    EXPECT_TRUE(menu->isAnimating());
    wait(0.2);
    EXPECT_FALSE(menu->isAnimating());
    menu->bubbleArray()[1]->sendAction();
    wait(0.5);
    EXPECT_NE(dynamic_cast<MessageCenterViewController*>(page()), nullptr);
    facade.disappearKTMemberCenterWithNotification(true);
    wait(0.5);

    // A tap outside the plate closes the menu and runs its completion once:
    // the window hides and the signed-in player's button is back.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->onGestureRecognizer();
    wait(0.1);
    EXPECT_EQ(presented(), nullptr);
    EXPECT_TRUE(window.hidden());
    EXPECT_FALSE(facade.assistiveTouch()->assistiveButton().hidden());
    // Without a completion the menu still closes.
    auto bare = std::make_shared<KTAssistiveTouchMenuViewController>();
    facade.presentViewController(bare, false, nullptr);
    wait(0.01);
    bare->onGestureRecognizer();
    wait(0.1);
    EXPECT_EQ(presented(), nullptr);
}
