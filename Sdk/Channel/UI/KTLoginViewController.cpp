// The channel login screen.
#include "Sdk/Channel/UI/KTLoginViewController.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/UI/FindPasswordViewController.h"
#include "Sdk/Channel/UI/KTRegisterViewControllers.h"

namespace
{
constexpr int kLoginTag = 1000;
constexpr int kTokenTag = 1009;
// What a remembered account shows in its password field: bullets that stand
// for the saved token, never the token itself.
constexpr const char* kTokenStandIn = "********";

bool IsPortrait(int orientation) { return orientation == 1 || orientation == 2; }

} // namespace

KTLoginViewController::KTLoginViewController()
{
    MarluneAPI::listenTag(kLoginTag, this, [this](const plat::Notification& n) { loginResponse(n); });
}

KTLoginViewController::~KTLoginViewController()
{
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    MarluneAPI::clearListener(this);
    if (m_Username)
        m_Username->setDelegate(nullptr);
    if (m_Password)
        m_Password->setDelegate(nullptr);
    if (m_List)
        m_List->setChooseUserDelegate(nullptr);
}

std::weak_ptr<KTLoginViewController> KTLoginViewController::weakSelf()
{
    return std::static_pointer_cast<KTLoginViewController>(shared_from_this());
}

void KTLoginViewController::loadView()
{
    auto root = std::make_shared<KTScrollView>(plat::Rect(0, 0, 320, 568));
    root->setBackgroundPatternImage(KTUtil::imageResourceName("bg.png"));
    setView(root);
}

void KTLoginViewController::viewDidLoad()
{
    addSubViews();
    plat::NotificationCenter::defaultCenter().addObserver(
        this, kRUVuvadiroRigisterNotification, nullptr, [this](const plat::Notification& n) {
            // The registration's reply already holds the login token: no
            // login request follows.
            std::shared_ptr<UserInfomation> user = UserInfomation::userInfomationWithDictionary(n.userInfo["response"]);
            if (user)
                user->newMember = true;
            finish(std::move(user));
        });
}

void KTLoginViewController::addSubViews()
{
    plat::View& root = *view();
    const double width = root.bounds().size.width;
    m_Content = std::make_shared<plat::ColoredView>(root.bounds());
    m_Content->setAutoresizingMask(plat::kFlexibleWidth);
    root.addSubview(m_Content);

    m_Logo = std::make_shared<plat::ImageView>();
    const std::optional<KTUtil::Image> logo = KTUtil::imageNamed("ktn_logo_big");
    const plat::Size logoSize = logo ? logo->size : plat::Size{0, 0};
    m_Logo->setImageName(logo ? logo->name : std::string());
    m_Logo->setFrame(plat::Rect((width - logoSize.width) / 2, 90 - logoSize.height, logoSize.width, logoSize.height));
    m_Logo->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    m_Content->addSubview(m_Logo);

    m_Close = KTBaseView::closeButton();
    m_Close->setFrame(plat::Rect(width - 13 - 50, 3, 50, 40));
    m_Close->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleBottomMargin);
    std::weak_ptr<KTLoginViewController> self = weakSelf();
    m_Close->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->quitLogin();
    });
    m_Content->addSubview(m_Close);

    m_InputPanel = std::make_shared<plat::ColoredView>(plat::Rect(13, 90 + 20, width - 26, 89));
    m_InputPanel->setAutoresizingMask(plat::kFlexibleWidth);
    m_Content->addSubview(m_InputPanel);
    const double panelWidth = m_InputPanel->bounds().size.width;

    m_Username = KTBaseTextField::textFieldWithLeftImage("ktn_user.png", "帐号", plat::Rect(0, 0, panelWidth, 45));
    m_Username->setBackgroundImage(KTUtil::imageResourceName("ktn_Account-box_on.png"), 4, 4);
    m_Username->setReturnKey(plat::ReturnKey::Next);
    m_Username->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleBottomMargin);
    m_Username->setDelegate(this);
    m_InputPanel->addSubview(m_Username);

    m_Password = KTBaseTextField::textFieldWithLeftImage("ktn_password.png", "密码", plat::Rect(0, 45, panelWidth, 45));
    m_Password->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under.png"), 4, 4);
    m_Password->setReturnKey(plat::ReturnKey::Done);
    m_Password->setSecureTextEntry(true);
    m_Password->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleTopMargin);
    m_Password->setDelegate(this);
    m_InputPanel->addSubview(m_Password);

    m_List = std::make_shared<KTUsersTableView>(plat::Rect(0, 45, panelWidth, 0));
    m_List->setChooseUserDelegate(this);
    m_InputPanel->addSubview(m_List);

    m_Dropdown = std::make_shared<plat::Button>(plat::Rect(0, 0, 45, 45));
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_xiala"));
    m_Dropdown->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onDropdown();
    });
    m_Username->setRightView(m_Dropdown);
    const bool hasLast = KTUtil::lastUserInformation().has_value();
    m_Username->setRightViewMode(hasLast ? plat::ViewMode::Always : plat::ViewMode::Never);
    m_Dropdown->setHidden(!hasLast);

    m_ButtonsPanel = std::make_shared<plat::ColoredView>(plat::Rect(0, m_InputPanel->frame().maxY() + 10, width, 150));
    m_ButtonsPanel->setBackgroundPatternImage(KTUtil::imageResourceName("bg.png"));
    m_ButtonsPanel->setAutoresizingMask(plat::kFlexibleWidth);
    m_Content->addSubview(m_ButtonsPanel);

    auto checkAction = [self](plat::Button& button) {
        auto& box = static_cast<KTCheckBox&>(button);
        box.onButton();
        if (auto s = self.lock())
            s->onCheckBox(box);
    };
    m_Remember = KTCheckBox::checkBox("记住密码", true);
    m_Remember->setFrame(plat::Rect(24, 0, 90, 30));
    m_Remember->setAction(checkAction);
    m_ButtonsPanel->addSubview(m_Remember);
    m_AutoLogin = KTCheckBox::checkBox("自动登录", KTUtil::isAutoLogin());
    m_AutoLogin->setFrame(plat::Rect(width - 108, 0, 90, 30));
    m_AutoLogin->setAutoresizingMask(plat::kFlexibleLeftMargin);
    m_AutoLogin->setAction(checkAction);
    m_ButtonsPanel->addSubview(m_AutoLogin);

    m_LoginButton = KTBaseView::bigBlueButtonWithTitle("登录");
    plat::Rect loginFrame = m_LoginButton->frame();
    loginFrame.origin.y = 40;
    loginFrame.size.width = width - 2 * loginFrame.origin.x;
    m_LoginButton->setFrame(loginFrame);
    m_LoginButton->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->tryLogin();
    });
    m_ButtonsPanel->addSubview(m_LoginButton);

    auto link = [&](const char* title, plat::Rect frame) {
        auto button = std::make_shared<plat::Button>(frame);
        button->setTitle(plat::ControlState::Normal, title);
        button->setTitleFont(14);
        button->setTitleColor(plat::ControlState::Normal, plat::kGrayColor);
        button->setTitleColor(plat::ControlState::Highlighted, plat::Color{1, 0, 0, 1});
        button->setAutoresizingMask(plat::kFlexibleLeftMargin);
        m_ButtonsPanel->addSubview(button);
        return button;
    };
    const double linkY = loginFrame.maxY() + 10;
    m_Forgot = link("忘记密码 ？", plat::Rect(panelWidth - 140, linkY, 75, 30));
    m_Forgot->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onForgotPassword();
    });
    auto separator = std::make_shared<plat::ColoredView>(plat::Rect(panelWidth - 65, loginFrame.maxY() + 18, 1, 14));
    separator->setBackgroundColor(plat::kGrayColor);
    separator->setAutoresizingMask(plat::kFlexibleLeftMargin);
    m_ButtonsPanel->addSubview(separator);
    m_Register = link("一键注册", plat::Rect(panelWidth - 62, linkY, 62, 30));
    m_Register->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onRegister();
    });
}

void KTLoginViewController::viewWillAppear(bool)
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, true);
    layoutViewToInterfaceOrientation(KTUtil::statusBarOrientation());
    updateValues();
}

void KTLoginViewController::viewDidAppear(bool)
{
    if (!KTUtil::isPad())
    {
        plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
        if (m_KeyboardShow == 0)
            m_KeyboardShow = centre.addObserver(this, plat::kTextFieldTextDidBeginEditingNotification, nullptr,
                                                [this](const plat::Notification& n) { keyboardDidShow(n); });
        if (m_KeyboardHide == 0)
            m_KeyboardHide = centre.addObserver(this, "UIKeyboardWillHideNotification", nullptr,
                                                [this](const plat::Notification&) { keyboardDidHide(); });
    }
    const bool hasLast = KTUtil::lastUserInformation().has_value();
    m_Username->setRightViewMode(hasLast ? plat::ViewMode::Always : plat::ViewMode::Never);
}

void KTLoginViewController::viewWillDisappear(bool)
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, false);
    KTUtil::endAllEditting();
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    centre.removeObserver(m_KeyboardShow);
    centre.removeObserver(m_KeyboardHide);
    m_KeyboardShow = m_KeyboardHide = 0;
}

void KTLoginViewController::didRotateFromInterfaceOrientation(int)
{
    layoutViewToInterfaceOrientation(KTUtil::statusBarOrientation());
}

void KTLoginViewController::updateValues() { updateInputViewsWithUser(KTUtil::lastUserInformation()); }

void KTLoginViewController::updateInputViewsWithUser(const std::optional<KTUtil::SavedAccount>& account)
{
    if (!account)
        return;
    m_Username->setText(account->user);
    // Only the last account keeps a token; any other shows an empty field.
    std::optional<KTUtil::SavedAccount> last = KTUtil::lastUserInformation();
    m_TokenStandsIn = last && last->user == account->user && KTUtil::savedLoginToken().has_value();
    m_Password->setText(m_TokenStandsIn ? kTokenStandIn : "");
    m_Remember->setIsChecked(!m_Password->text().empty());
}

void KTLoginViewController::onCheckBox(KTCheckBox& sender)
{
    if (&sender == m_AutoLogin.get() && sender.isChecked())
        m_Remember->setIsChecked(true);
    else if (&sender == m_Remember.get() && !sender.isChecked())
        m_AutoLogin->setIsChecked(false);
    KTUtil::setIsAutoLogin(m_AutoLogin->isChecked());
}

void KTLoginViewController::tryLogin()
{
    const std::string name = m_Username->text();
    const std::string password = m_Password->text();
    if (name.empty())
        return KTUtil::messageBox(*m_InputPanel, "请输入帐号");
    if (password.empty())
        return KTUtil::messageBox(*m_InputPanel, "请输入密码");
    m_Username->resignFirstResponder();
    m_Password->resignFirstResponder();
    KTUtil::showHub();
    std::optional<std::pair<std::string, std::string>> token = KTUtil::savedLoginToken();
    std::optional<KTUtil::SavedAccount> last = KTUtil::lastUserInformation();
    if (m_TokenStandsIn && token && last && last->user == name)
    {
        MarluneAPI::listenTag(kTokenTag, this, [this](const plat::Notification& n) { tokenResponse(n); });
        MarluneAPI::AccountInformation(token->first, token->second);
        return;
    }
    MarluneAPI::Login(name, password);
}

// Every login reply while the screen exists, whoever sent the request: the
// account saved is the one the request was sent for.
void KTLoginViewController::loginResponse(const plat::Notification& notification)
{
    if (m_Finished)
        return;
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        KTUtil::setIsAutoLogin(false);
        return;
    }
    KTUtil::hideHub();
    const plat::Value& reply = notification.userInfo["response"];
    std::string account = notification.userInfo["sent"]["user"].asString();
    if (account.empty())
        account = reply["username"].asString();
    std::shared_ptr<UserInfomation> user = UserInfomation::userInfomationWithDictionary(reply);
    KTUtil::saveUserName(account, "");
    if (m_Remember->isChecked() && user)
        KTUtil::saveLoginToken(user->tokenText(), user->midText());
    else
        KTUtil::saveLoginToken("", "");
    KTUtil::setIsAutoLogin(m_AutoLogin->isChecked());
    finish(user);
}

void KTLoginViewController::tokenResponse(const plat::Notification& notification)
{
    MarluneAPI::clearlistenTag(kTokenTag, this);
    if (m_Finished)
        return;
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        // The token is no longer good: it is forgotten, and the player types
        // the password.
        KTUtil::setIsAutoLogin(false);
        KTUtil::saveLoginToken("", "");
        m_TokenStandsIn = false;
        m_Password->setText("");
        m_Remember->setIsChecked(false);
        return;
    }
    KTUtil::hideHub();
    std::optional<std::pair<std::string, std::string>> token = KTUtil::savedLoginToken();
    plat::Value reply = notification.userInfo["response"];
    if (token)
    {
        if (reply["token"].isNull())
            reply.set("token", token->first);
        if (reply["mid"].isNull())
            reply.set("mid", token->second);
    }
    std::shared_ptr<UserInfomation> user = UserInfomation::userInfomationWithDictionary(reply);
    if (!m_Remember->isChecked())
        KTUtil::saveLoginToken("", "");
    KTUtil::setIsAutoLogin(m_AutoLogin->isChecked());
    finish(user);
}

void KTLoginViewController::finish(std::shared_ptr<UserInfomation> user)
{
    if (m_Finished)
        return;
    m_Finished = true;
    // The block may release the screen: it is held until the call returns.
    std::shared_ptr<plat::ViewController> keep = shared_from_this();
    Completion completion = m_Dissapear;
    if (completion)
        completion(std::move(user));
}

void KTLoginViewController::quitLogin() { finish(nullptr); }

void KTLoginViewController::onDropdown()
{
    if (m_HasDropdown)
        dissappearUserList();
    else
        appearUserList();
}

void KTLoginViewController::moveFrameY(double h)
{
    setFrameHeight(*m_InputPanel, frameHeight(*m_InputPanel) + h);
    setFrameY(*m_ButtonsPanel, frameY(*m_ButtonsPanel) + h);
}

void KTLoginViewController::appearUserList()
{
    if (m_HasDropdown || !m_List->canAppearUserList())
        return;
    KTUtil::endAllEditting();
    m_HasDropdown = true;
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_shangla"));
    m_List->setContentOffset(plat::Point{0, 0});
    const double h = m_List->reallyHight();
    std::weak_ptr<KTLoginViewController> self = weakSelf();
    plat::View::animate(0.2, [&] { moveFrameY(h); }, [self](bool) {
        if (auto s = self.lock())
            s->m_List->reloadData();
    });
    m_List->reloadData();
}

void KTLoginViewController::dissappearUserList()
{
    if (!m_HasDropdown)
        return;
    m_HasDropdown = false;
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_xiala"));
    const double h = m_List->reallyHight();
    plat::View::animate(0.2, [&] { moveFrameY(-h); });
}

void KTLoginViewController::didSelectedUser(const std::optional<KTUtil::SavedAccount>& account)
{
    dissappearUserList();
    updateInputViewsWithUser(account);
}

void KTLoginViewController::updateHightFrom(double from, double to)
{
    plat::View::animate(0.2, [&] { moveFrameY(-(from - to)); });
    if (m_List->canAppearUserList())
    {
        m_Dropdown->setHidden(false);
        return;
    }
    m_HasDropdown = false;
    m_Username->setText("");
    m_Password->setText("");
    m_TokenStandsIn = false;
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_xiala"));
    m_Dropdown->setHidden(true);
}

void KTLoginViewController::onForgotPassword()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->pushViewController(std::make_shared<FindPasswordViewController>(), true);
}

void KTLoginViewController::onRegister()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->pushViewController(std::make_shared<KTRegisterVC>(), true);
}

void KTLoginViewController::textFieldDidBeginEditing(plat::TextField& field)
{
    dissappearUserList();
    if (&field == m_Password.get())
    {
        // A remembered password is replaced, never amended.
        m_Password->setText("");
        m_TokenStandsIn = false;
    }
    if (&field == m_Username.get())
        m_TokenStandsIn = false;
    if (plat::Window* window = field.window())
        if (!window->isKeyWindow())
            window->makeKeyAndVisible();
}

bool KTLoginViewController::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Username.get())
        m_Password->becomeFirstResponder();
    else if (&field == m_Password.get())
        tryLogin();
    return false;
}

void KTLoginViewController::layoutViewToInterfaceOrientation(int orientation)
{
    if (KTUtil::isPad())
        return;
    auto* scroll = static_cast<plat::ScrollView*>(view().get());
    if (IsPortrait(orientation))
    {
        scroll->setContentSize(plat::Size{320, 400});
        const plat::Rect bounds = scroll->bounds();
        plat::View::animate(0.3, [&] {
            setFrameY(*m_Close, 3);
            m_Content->setFrame(plat::Rect(0, 0, bounds.size.width, bounds.size.height));
        });
        return;
    }
    scroll->setContentSize(plat::Size{400, 400});
    plat::View::animate(0.3, [&] {
        setFrameY(*m_Content, frameY(*m_Content) - 15);
        setFrameY(*m_Close, 53);
        scroll->setContentOffset(plat::Point{0, 22});
    });
}

void KTLoginViewController::keyboardDidShow(const plat::Notification& notification)
{
    if (IsPortrait(KTUtil::statusBarOrientation()))
        return;
    auto* field = static_cast<const plat::TextField*>(notification.object);
    if (field != m_Username.get() && field != m_Password.get())
        return;
    const plat::Point origin = field->convertPointToView(plat::Point{0, 0}, view().get());
    static_cast<plat::ScrollView*>(view().get())->setContentOffset(plat::Point{0, origin.y - 20});
}

void KTLoginViewController::keyboardDidHide()
{
    if (!IsPortrait(KTUtil::statusBarOrientation()))
        static_cast<plat::ScrollView*>(view().get())->setContentOffset(plat::Point{0, 0});
}
