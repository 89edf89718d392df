#include "Sdk/Channel/Platform/RUVuvadiro.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/AccountCentre/KTBBSViewController.h"
#include "Sdk/AccountCentre/KTMemberCenterViewController.h"
#include "Sdk/AccountCentre/MessageCenterViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/UI/KTAssistiveTouch.h"
#include "Sdk/Channel/UI/KTAssistiveTouchMenuViewController.h"
#include "Sdk/Channel/UI/KTKeyboardHelper.h"
#include "Sdk/Channel/UI/KTLoginViewController.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kAccountInformationTag = 1009;
constexpr int kLogoutTag = 1001;
constexpr const char* kLogoutNetworkText = "亲，网络不给力，请稍后重试";
} // namespace

// Never destroyed: at exit its window's views would unregister from
// services that other static destructors have already taken down.
RUVuvadiro& RUVuvadiro::defaultRUVuvadiro()
{
    static RUVuvadiro* instance = new RUVuvadiro();
    return *instance;
}

void RUVuvadiro::setUserInformation(std::shared_ptr<UserInfomation> user)
{
    m_User = std::move(user);
    m_IsLogin = m_User != nullptr;
}

std::string RUVuvadiro::currentMemberId() const { return m_User ? m_User->midText() : std::string(); }

std::string RUVuvadiro::currentToken() const { return m_User ? m_User->tokenText() : std::string(); }

plat::Window& RUVuvadiro::platformWindow()
{
    if (m_Window)
        return *m_Window;
    m_Window = std::make_shared<plat::Window>(plat::Screen::mainScreen().bounds());
    m_Window->setWindowLevel(1);
    m_Window->setHidden(true);
    if (!m_Assistive)
    {
        m_Assistive = std::make_unique<KTAssistiveTouch>(m_AssistivePosition, m_AssistiveCoordinate);
        m_Assistive->setTouchHandle([](KTAssistiveTouch&) { RUVuvadiro::defaultRUVuvadiro().onAssistiveTouch(); });
        plat::NotificationCenter::defaultCenter().addObserver(
            this, plat::kWindowDidBecomeKeyNotification, nullptr, [this](const plat::Notification& n) {
                windowDidBecomeKeyNotification(static_cast<plat::Window*>(const_cast<void*>(n.object)));
            });
    }
    if (plat::Device::current().userInterfaceIdiom() != plat::UserInterfaceIdiom::Pad)
        KTKeyboardHelper::shared().setTargetWindow(m_Window.get());
    return *m_Window;
}

void RUVuvadiro::presentViewController(std::shared_ptr<plat::ViewController> controller, bool animated,
                                       std::function<void()> completion)
{
    plat::Window& window = platformWindow();
    if (!window.rootViewController())
    {
        auto root = std::make_shared<KTBaseViewController>();
        root->loadViewIfNeeded();
        if (auto* base = dynamic_cast<plat::ColoredView*>(root->view().get()))
        {
            base->setBackgroundPatternImage("");
            base->setBackgroundColor(plat::kClearColor);
        }
        root->view()->setFrame(window.bounds());
        root->view()->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleHeight);
        window.setRootViewController(root);
    }
    window.makeKeyAndVisible();
    window.rootViewController()->presentViewController(std::move(controller), animated, std::move(completion));
}

void RUVuvadiro::navigationViewController(std::shared_ptr<plat::ViewController> controller, bool animated,
                                          std::function<void()> completion)
{
    presentViewController(KTBaseViewController::navigationViewControllerWithRoot(std::move(controller)), animated,
                          std::move(completion));
}

// After every dismissal of the SDK's screens: the window gives up key status
// and hides; the game's window takes over.
void RUVuvadiro::closeWindow()
{
    if (!m_Window)
        return;
    m_Window->resignKeyWindow();
    m_Window->setHidden(true);
    plat::Window* game = nullptr;
    for (plat::Window* w : plat::Window::windows())
        if (w != m_Window.get())
        {
            game = w;
            break;
        }
    if (plat::Application* app = plat::Application::shared())
    {
        if (game != nullptr && app->keyWindow() == nullptr)
            app->setKeyWindow(game);
        else if (game == nullptr)
            windowDidBecomeKeyNotification(nullptr);
    }
}

void RUVuvadiro::disappearKTMemberCenterWithNotification(bool)
{
    if (!m_Window || !m_Window->rootViewController())
        return closeWindow();
    m_Window->rootViewController()->dismissPresentedViewController(true, [] {
        RUVuvadiro::defaultRUVuvadiro().closeWindow();
    });
}

void RUVuvadiro::KTLogin()
{
    if (tryAutoLogin())
        return;
    showLoginScreen();
}

void RUVuvadiro::showLoginScreen()
{
    auto login = std::make_shared<KTLoginViewController>();
    login->setDissapear([](std::shared_ptr<UserInfomation> user) {
        RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
        if (facade.m_Window && facade.m_Window->rootViewController())
            facade.m_Window->rootViewController()->dismissPresentedViewController(true, [] {
                RUVuvadiro::defaultRUVuvadiro().closeWindow();
            });
        else
            facade.closeWindow();
        if (user)
        {
            facade.setUserInformation(user);
            facade.appearWelcomeView();
            KTUtil::sendLoginResultNotification(user);
        }
    });
    navigationViewController(login, true, nullptr);
}

// Signs in again with the last account's login token: the account service
// confirms it and answers the account. No password is kept to sign in with.
bool RUVuvadiro::tryAutoLogin()
{
    if (!KTUtil::isAutoLogin())
        return false;
    std::optional<KTUtil::SavedAccount> last = KTUtil::lastUserInformation();
    std::optional<std::pair<std::string, std::string>> saved = KTUtil::savedLoginToken();
    if (!last || !saved)
        return false;
    plat::Value account;
    account.set("username", last->user);
    account.set("token", saved->first);
    account.set("mid", saved->second);
    m_Pending = UserInfomation::userInfomationWithDictionary(account);
    // The request's frame carries the saved token and member id.
    std::shared_ptr<UserInfomation> previous = m_User;
    m_User = m_Pending;
    KTUtil::showHub();
    MarluneAPI::listenTag(kAccountInformationTag, this,
                          [this](const plat::Notification& n) { accountResponse(n); });
    MarluneAPI::AccountInformation();
    m_User = previous;
    return true;
}

void RUVuvadiro::accountResponse(const plat::Notification& notification)
{
    MarluneAPI::clearlistenTag(kAccountInformationTag, this);
    KTUtil::hideHub();
    std::shared_ptr<UserInfomation> pending = std::move(m_Pending);
    if (!MarluneAPI::isSuccessNotification(notification) || !pending)
    {
        // The saved token is refused: automatic login goes off and the
        // player signs in on the login screen.
        setIsAutoLogin(false);
        KTUtil::saveLoginToken("", "");
        showLoginScreen();
        return;
    }
    // The reply's profile on top of the saved account.
    const plat::Value& reply = notification.userInfo["response"];
    std::shared_ptr<UserInfomation> user = UserInfomation::userInfomationWithDictionary(reply);
    if (user->userName.isNull())
        user->userName = pending->userName;
    if (user->nickName.isNull() || user->nickName.asString().empty())
        user->nickName = user->userName;
    if (user->mid.isNull() || user->mid.asString().empty())
        user->mid = pending->mid;
    if (user->token.isNull() || user->token.asString().empty())
        user->token = pending->token;
    setUserInformation(user);
    KTUtil::setMemberCenterInfomation(reply);
    appearWelcomeView();
    platformWindow();
    windowDidBecomeKeyNotification(nullptr);
    KTUtil::sendLoginResultNotification(user);
}

void RUVuvadiro::setIsAutoLogin(bool on) { KTUtil::setIsAutoLogin(on); }

void RUVuvadiro::KTLogout()
{
    const bool wasLogin = m_IsLogin;
    m_IsLogin = false;
    if (m_Assistive)
        m_Assistive->setAssistiveTouchHiden(true, nullptr);
    plat::Log(plat::LogLevel::Info, "channel logout asked");
    MarluneAPI::listenTag(kLogoutTag, this, [this, wasLogin](const plat::Notification& n) {
        MarluneAPI::clearlistenTag(kLogoutTag, this);
        const plat::Value& error = n.userInfo["error"];
        if (!error.isNull())
        {
            // The service never took the logout: the member stays signed in
            // and is told, and may ask again.
            plat::Log(plat::LogLevel::Warning, "channel logout failed: %s", error["description"].asString().c_str());
            m_IsLogin = wasLogin;
            if (wasLogin)
                for (plat::Window* w : plat::Window::windows())
                    if (w != m_Window.get())
                    {
                        showAssistiveOn(w);
                        break;
                    }
            KTUtil::messageBox(kLogoutNetworkText);
            plat::NotificationCenter::defaultCenter().post(kRUVuvadiroLogoutFailedNotification);
            return;
        }
        // A refusal (a token the service no longer knows) leaves nobody
        // signed in there either: the member is signed out here too. While
        // the member centre is up, it announces the logout itself.
        const bool windowUp = m_Window && m_Window->isKeyWindow() && !m_Window->hidden();
        if (!windowUp)
        {
            setUserInformation(nullptr);
            KTUtil::sendLogoutResultNotification();
        }
    });
    MarluneAPI::KTLogout();
}

void RUVuvadiro::appearKTMemberCenter()
{
    if (!m_IsLogin)
        return KTUtil::messageBox("您还没有登录，请先登录");
    navigationViewController(std::make_shared<KTMemberCenterViewController>(), true, nullptr);
}

void RUVuvadiro::appearKTMemberCenter(int code)
{
    if (!m_IsLogin)
        return KTUtil::messageBox("您还没有登录，请先登录");
    std::shared_ptr<MemberTableItemViewController> screen;
    if (code == 3)
        screen = std::make_shared<MessageCenterViewController>();
    else if (code == 4 || code == 6)
    {
        auto page = std::make_shared<KTBBSViewController>();
        page->setIsGameZoneWebView(code == 6);
        screen = page;
    }
    if (!screen)
        return;
    screen->setIsInsertByShotCut(true);
    navigationViewController(screen, true, nullptr);
}

void RUVuvadiro::showAssistiveOn(plat::Window* window)
{
    if (m_Assistive)
        m_Assistive->setAssistiveTouchHiden(!m_IsLogin, window);
}

void RUVuvadiro::windowDidBecomeKeyNotification(plat::Window* window)
{
    if (window != nullptr && window == m_Window.get() && !m_Window->hidden())
    {
        if (m_Assistive)
            m_Assistive->setAssistiveTouchHiden(true, nullptr);
        plat::NotificationCenter::defaultCenter().post(kRUVuvadiroOpenNotification);
        return;
    }
    plat::Window* host = window;
    if (host == nullptr || host == m_Window.get())
        for (plat::Window* w : plat::Window::windows())
            if (w != m_Window.get())
            {
                host = w;
                break;
            }
    showAssistiveOn(host == m_Window.get() ? nullptr : host);
    plat::NotificationCenter::defaultCenter().post(kRUVuvadiroCloseNotification);
}

void RUVuvadiro::appearWelcomeView()
{
    if (m_Welcome)
        return;
    plat::Window* host = nullptr;
    for (plat::Window* w : plat::Window::windows())
        if (w != m_Window.get())
        {
            host = w;
            break;
        }
    if (host == nullptr)
        return;
    showAssistiveOn(host);
    plat::View* parent = host;
    if (plat::ViewController* root = host->rootViewController())
        if (root->view())
            parent = root->view().get();
    const double width = parent->bounds().size.width;
    auto banner = std::make_shared<plat::ColoredView>(plat::Rect((width - 280) / 2, -70, 280, 50));
    banner->setBackgroundColor(plat::Color{0, 0, 0, 0.75});
    banner->setCornerRadius(5);
    banner->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    double labelX = 10;
    if (std::optional<KTUtil::Image> logo = KTUtil::imageNamed("ktn_logo"))
    {
        auto image = std::make_shared<plat::ImageView>(plat::Rect(20, 14, logo->size.width, logo->size.height));
        image->setImageName(logo->name);
        banner->addSubview(image);
        labelX = 20 + logo->size.width + 10;
    }
    auto label = std::make_shared<plat::Label>(plat::Rect(labelX, 2, 280 - 75, 46));
    // A member who has just registered is welcomed, not welcomed back.
    const bool isNew = m_User && m_User->newMember;
    label->setText((m_User ? notNullString(m_User->nickName) : std::string()) + (isNew ? ", 欢迎您加入。" : ", 欢迎您回来。"));
    label->setTextColor(plat::kWhiteColor);
    label->setFontSize(12);
    label->setBackgroundColor(plat::kClearColor);
    banner->addSubview(label);
    parent->addSubview(banner);
    m_Welcome = banner;
    plat::View::animate(0.3, [&] { setFrameY(*banner, 50); });
    // The banner's timer holds it weakly, and only takes away the banner it
    // was started for.
    const uint64_t generation = ++m_WelcomeGeneration;
    if (plat::RunLoop* loop = plat::RunLoop::main())
        loop->post([generation] {
            RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
            if (facade.m_WelcomeGeneration == generation)
                facade.disMissWelcomeView();
        }, 3.0);
}

void RUVuvadiro::disMissWelcomeView()
{
    if (m_Welcome)
        m_Welcome->removeFromSuperview();
    m_Welcome.reset();
}

void RUVuvadiro::onAssistiveTouch()
{
    auto menu = std::make_shared<KTAssistiveTouchMenuViewController>();
    menu->setDismissCompletion([] {
        RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
        facade.closeWindow();
    });
    menu->setOnMenuItem([](int code) {
        RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
        if (facade.m_Window && facade.m_Window->rootViewController())
            facade.m_Window->rootViewController()->dismissPresentedViewController(false, nullptr);
        switch (code)
        {
        case 0: facade.appearKTMemberCenter(4); break;
        case 2: facade.appearKTMemberCenter(3); break;
        case 3: facade.appearKTMemberCenter(6); break;
        case 4: facade.appearKTMemberCenter(); break;
        default: facade.closeWindow(); break;
        }
    });
    presentViewController(menu, false, nullptr);
}

void RUVuvadiro::reset()
{
    MarluneAPI::clearListener(this);
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    disMissWelcomeView();
    ++m_WelcomeGeneration;
    if (m_Window)
    {
        if (m_Window->rootViewController())
            m_Window->rootViewController()->dismissPresentedViewController(false, nullptr);
        m_Window->resignKeyWindow();
    }
    m_Window.reset();
    m_Assistive.reset();
    m_User.reset();
    m_Pending.reset();
    m_IsLogin = false;
    m_ServerId.clear();
}
