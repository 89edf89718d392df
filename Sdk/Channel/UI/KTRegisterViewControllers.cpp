// The registration screens.
#include "Sdk/Channel/UI/KTRegisterViewControllers.h"

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

namespace
{
constexpr int kCodeTag = 1020;
constexpr int kRegisterTag = 1002;
constexpr const char* kNetworkText = "亲，网络不给力，请稍后重试";
// What the password field asks for, in its placeholder's words: a password
// the check refuses is one of the wrong length or with other signs.
constexpr const char* kPasswordFormText = "密码须为6-16位字母或数字";
// What the user name field asks for: 2 to 10 letters or digits, a letter
// first, as its placeholder says.
constexpr const char* kUserNameFormText = "用户名须为2-10位字母或数字，以字母开头";

std::shared_ptr<plat::Label> HintLabel(const char* text, plat::Rect frame)
{
    auto label = std::make_shared<plat::Label>(frame);
    label->setText(text);
    label->setFontSize(12);
    label->setTextColor(KTUtil::colorWithHex("979797"));
    label->setBackgroundColor(plat::kClearColor);
    return label;
}

// Whether a reply's "error_code" reads as 0 (or there is no reply at all).
bool ErrorCodeIsZero(const plat::Notification& notification)
{
    const plat::Value& reply = notification.userInfo["response"];
    if (reply.kind() != plat::Value::Kind::Dictionary)
        return true;
    return notNullString(reply["error_code"]) == "0" || reply["error_code"].isNull();
}

// The shared end of both registrations.
std::shared_ptr<UserInfomation> SignInRegistered(const plat::Value& reply)
{
    std::shared_ptr<UserInfomation> user = UserInfomation::userInfomationWithDictionary(reply);
    KTUtil::setIsAutoLogin(false);
    KTUtil::setUserInformation(user);
    KTUtil::sendRigisterNoticifaction(user, reply);
    return user;
}

template <class Screen>
std::weak_ptr<Screen> WeakOf(Screen* screen)
{
    return std::static_pointer_cast<Screen>(screen->shared_from_this());
}
} // namespace

void KTRegisterVC::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    navigationItem().title = "一键注册";
    plat::View& main = *mainView();
    main.addSubview(HintLabel("选择您所需要的注册方式", plat::Rect(15, 13, 200, 20)));
    main.addSubview(HintLabel("建议手机号码注册，更方便安全", plat::Rect(15, 33, 200, 20)));
    const double width = main.bounds().size.width;
    std::weak_ptr<KTRegisterVC> self = WeakOf(this);
    std::shared_ptr<plat::Button> mobile = KTBaseView::bigBlueButtonWithTitle("手机号注册");
    plat::Rect f = mobile->frame();
    mobile->setFrame(plat::Rect(f.origin.x, 53 + 13, width - 2 * f.origin.x, f.size.height));
    mobile->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->mobileRegistTaped();
    });
    main.addSubview(mobile);
    std::shared_ptr<plat::Button> name = KTBaseView::bigLightBlueButtonWithTitle("用户名注册");
    f = name->frame();
    name->setFrame(plat::Rect(f.origin.x, mobile->frame().maxY() + 21, width - 2 * f.origin.x, f.size.height));
    name->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->nikeNameRegistTaped();
    });
    main.addSubview(name);
}

void KTRegisterVC::mobileRegistTaped()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->pushViewController(std::make_shared<KTMobileRegisterVC>(), true);
}

void KTRegisterVC::nikeNameRegistTaped()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->pushViewController(std::make_shared<KTNikeNameRegisterVC>(), true);
}

// ---- by mobile number ----

KTMobileRegisterVC::~KTMobileRegisterVC()
{
    if (m_Timer)
        m_Timer->invalidate();
    MarluneAPI::clearListener(this);
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_Mobile)
        m_Mobile->setDelegate(nullptr);
    if (m_Captcha)
        m_Captcha->setDelegate(nullptr);
}

void KTMobileRegisterVC::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    navigationItem().title = "手机号注册";
    plat::View& main = *mainView();
    const double width = main.bounds().size.width;
    std::shared_ptr<plat::Label> hint =
        HintLabel("请输入您要注册的手机号，系统将自动发送验证码至您的手机", plat::Rect(15, 13, width - 30, 36));
    hint->setNumberOfLines(0);
    hint->setAutoresizingMask(plat::kFlexibleWidth);
    main.addSubview(hint);
    m_Input = std::make_shared<plat::ColoredView>(plat::Rect(0, hint->frame().maxY(), width, 131));
    m_Input->setAutoresizingMask(plat::kFlexibleWidth);
    main.addSubview(m_Input);

    const std::string numberCaption = "手机号", codeCaption = "验证码";
    m_Mobile = KTBaseTextField::textFieldWithLeftString(&numberCaption, "手机号", plat::Rect(13, 13, width - 86, 48));
    m_Mobile->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg"), 5, 5);
    m_Mobile->setReturnKey(plat::ReturnKey::Next);
    m_Mobile->setAutoresizingMask(plat::kFlexibleWidth);
    m_Mobile->setDelegate(this);
    m_Input->addSubview(m_Mobile);

    std::weak_ptr<KTMobileRegisterVC> self = WeakOf(this);
    m_RequestCaptcha = KTBaseView::sendVerifyCodeButton();
    m_RequestCaptcha->setBackgroundImage(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_Edit-box_send_bg"), 5, 5);
    m_RequestCaptcha->setFrame(plat::Rect(m_Mobile->frame().maxX() - 1, 13, 60, 48));
    m_RequestCaptcha->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->requestForCaptcha();
    });
    m_Input->addSubview(m_RequestCaptcha);

    m_Captcha = KTBaseTextField::textFieldWithLeftString(&codeCaption, "验证码",
                                                         plat::Rect(13, m_Mobile->frame().maxY() + 8, width - 26, 48));
    m_Captcha->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg"), 5, 5);
    m_Captcha->setReturnKey(plat::ReturnKey::Done);
    m_Captcha->setDelegate(this);
    m_Input->addSubview(m_Captcha);

    m_Regist = KTBaseView::bigBlueButtonWithTitle("确认注册");
    const plat::Rect f = m_Regist->frame();
    m_Regist->setFrame(plat::Rect(f.origin.x, m_Input->frame().maxY(), width - 2 * f.origin.x, f.size.height));
    m_Regist->setEnabled(false);
    m_Regist->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->tryToRegist();
    });
    main.addSubview(m_Regist);
}

void KTMobileRegisterVC::viewDidAppear(bool)
{
    if (plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad)
        return;
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    if (m_KeyboardShow == 0)
        m_KeyboardShow = centre.addObserver(this, "UIKeyboardDidShowNotification", nullptr,
                                            [this](const plat::Notification&) { moveForKeyboard(true); });
    if (m_KeyboardHide == 0)
        m_KeyboardHide = centre.addObserver(this, "UIKeyboardWillHideNotification", nullptr,
                                            [this](const plat::Notification&) { moveForKeyboard(false); });
}

void KTMobileRegisterVC::viewWillDisappear(bool)
{
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    centre.removeObserver(m_KeyboardShow);
    centre.removeObserver(m_KeyboardHide);
    m_KeyboardShow = m_KeyboardHide = 0;
}

void KTMobileRegisterVC::moveForKeyboard(bool shown)
{
    plat::Application* app = plat::Application::shared();
    const int orientation = app ? app->statusBarOrientation() : 1;
    if (orientation != 3 && orientation != 4)
        return;
    plat::View::animate(0.3, [&] { setFrameY(*mainView(), shown ? -61 : 0); });
}

void KTMobileRegisterVC::requestForCaptcha()
{
    const std::string number = m_Mobile->text();
    if (!KTUtil::validateMobile(number))
    {
        KTUtil::messageBox(*m_Input, "手机号输入不正确");
        m_Mobile->becomeFirstResponder();
        return;
    }
    MarluneAPI::listenTag(kCodeTag, this, [this](const plat::Notification& n) { requestCaptcha(n); });
    MarluneAPI::VerficationCodeWithRegistAccount(number);
    KTUtil::showHub();
}

void KTMobileRegisterVC::requestCaptcha(const plat::Notification& notification)
{
    KTUtil::hideHub();
    MarluneAPI::clearlistenTag(kCodeTag, this);
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        if (ErrorCodeIsZero(notification))
            KTUtil::messageBox(kNetworkText);
        else
            KTUtil::messageBox(*m_Input, notification.userInfo["response"]["error_msg"].asString());
        return;
    }
    KTUtil::messageBox(*m_Input, "验证码已发送到您的手机", 3.0);
    m_RequestCaptcha->setEnabled(false);
    m_Regist->setEnabled(true);
    m_Seconds = 60;
    if (m_Timer)
        m_Timer->invalidate();
    // The countdown holds the screen weakly: a screen that is gone is left
    // alone.
    std::weak_ptr<KTMobileRegisterVC> self = WeakOf(this);
    plat::RunLoop* loop = plat::RunLoop::main();
    if (loop)
        loop->post([self] {
            if (auto s = self.lock())
                s->m_RequestCaptcha->setEnabled(true);
        }, 60);
    m_Timer = plat::Timer::scheduled(1.0, true, [self] {
        if (auto s = self.lock())
            s->timerMethod();
    });
}

void KTMobileRegisterVC::timerMethod()
{
    if (m_Seconds == 1)
    {
        if (m_Timer)
            m_Timer->invalidate();
        m_Seconds = 60;
        m_RequestCaptcha->setTitle(plat::ControlState::Normal, "获取验证码");
        m_RequestCaptcha->setTitleFont(10);
        return;
    }
    --m_Seconds;
    m_RequestCaptcha->setTitle(plat::ControlState::Normal, std::to_string(m_Seconds) + "秒");
    m_RequestCaptcha->setTitleFont(15);
}

void KTMobileRegisterVC::tryToRegist()
{
    const std::string number = m_Mobile->text(), code = m_Captcha->text();
    if (!KTUtil::validateMobile(number))
    {
        KTUtil::messageBox(*m_Input, "请输入有效的手机号码");
        m_Mobile->becomeFirstResponder();
        return;
    }
    if (code.empty())
    {
        KTUtil::messageBox(*m_Input, "请输入验证码");
        m_Captcha->becomeFirstResponder();
        return;
    }
    MarluneAPI::listenTag(kRegisterTag, this, [this](const plat::Notification& n) { registerResult(n); });
    MarluneAPI::RegisterAccountWithMobile(number, code);
    KTUtil::showHub();
}

void KTMobileRegisterVC::registerResult(const plat::Notification& notification)
{
    KTUtil::hideHub();
    MarluneAPI::clearlistenTag(kRegisterTag, this);
    const plat::Value& reply = notification.userInfo["response"];
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        const std::string text = reply["error_msg"].asString();
        KTUtil::messageBox(*m_Input, text.empty() ? kNetworkText : text);
        return;
    }
    KTUtil::saveUserName(reply["username"].asString(), "");
    KTUtil::saveLoginToken("", "");
    std::shared_ptr<plat::ViewController> keep = shared_from_this();
    SignInRegistered(reply);
}

bool KTMobileRegisterVC::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Captcha.get())
        tryToRegist();
    return true;
}

// ---- by user name ----

KTNikeNameRegisterVC::~KTNikeNameRegisterVC()
{
    MarluneAPI::clearListener(this);
    if (m_UserName)
        m_UserName->setDelegate(nullptr);
    if (m_Password)
        m_Password->setDelegate(nullptr);
}

void KTNikeNameRegisterVC::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    navigationItem().title = "用户名注册";
    plat::View& main = *mainView();
    const double width = main.bounds().size.width;
    m_Input = std::make_shared<plat::ColoredView>(plat::Rect(0, 0, width, 122));
    m_Input->setAutoresizingMask(plat::kFlexibleWidth);
    main.addSubview(m_Input);
    m_UserName = KTBaseTextField::textFieldWithLeftImage("ktn_user", "用户名(2-10位,字母开头)", plat::Rect(13, 13, width - 26, 48));
    m_UserName->setBackgroundImage(KTUtil::imageResourceName("ktn_Account-box_on"), 5, 5);
    m_UserName->setReturnKey(plat::ReturnKey::Next);
    m_UserName->setDelegate(this);
    m_Input->addSubview(m_UserName);
    m_Password = KTBaseTextField::textFieldWithLeftImage("ktn_password", "密码(6-16)位",
                                                         plat::Rect(13, m_UserName->frame().maxY() - 1, width - 26, 48));
    m_Password->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under"), 5, 5);
    m_Password->setReturnKey(plat::ReturnKey::Done);
    m_Password->setSecureTextEntry(true);
    m_Password->setDelegate(this);
    m_Input->addSubview(m_Password);
    m_Regist = KTBaseView::bigBlueButtonWithTitle("确认注册");
    const plat::Rect f = m_Regist->frame();
    m_Regist->setFrame(plat::Rect(f.origin.x, m_Password->frame().maxY() + 13, width - 2 * f.origin.x, f.size.height));
    std::weak_ptr<KTNikeNameRegisterVC> self = WeakOf(this);
    m_Regist->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->tryToRigist();
    });
    main.addSubview(m_Regist);
}

void KTNikeNameRegisterVC::tryToRigist()
{
    const std::string name = m_UserName->text(), password = m_Password->text();
    if (!KTUtil::validateUserName(name))
    {
        KTUtil::messageBox(*m_Input, kUserNameFormText);
        m_UserName->becomeFirstResponder();
        return;
    }
    if (!KTUtil::validatePassword(password))
    {
        KTUtil::messageBox(*m_Input, kPasswordFormText);
        m_Password->becomeFirstResponder();
        return;
    }
    MarluneAPI::listenTag(kRegisterTag, this, [this](const plat::Notification& n) { regirsterWithResult(n); });
    MarluneAPI::RegisterAccountWithUserid(name, password);
    KTUtil::showHub();
}

void KTNikeNameRegisterVC::regirsterWithResult(const plat::Notification& notification)
{
    KTUtil::hideHub();
    const plat::Value& reply = notification.userInfo["response"];
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        if (ErrorCodeIsZero(notification))
            KTUtil::messageBox(kNetworkText);
        else
            KTUtil::messageBox(*m_Input, reply["error_msg"].asString());
        return;
    }
    // Remembered as the login screen remembers: by the new login token.
    std::shared_ptr<plat::ViewController> keep = shared_from_this();
    KTUtil::saveUserName(m_UserName->text(), "");
    KTUtil::saveLoginToken(reply["token"].asString(), notNullString(reply["mid"]));
    m_Password->setText("");
    MarluneAPI::clearlistenTag(kRegisterTag, this);
    SignInRegistered(reply);
}

void KTNikeNameRegisterVC::textFieldDidBeginEditing(plat::TextField& field)
{
    if (plat::Window* window = field.window())
        if (!window->isKeyWindow())
            window->makeKeyAndVisible();
}

bool KTNikeNameRegisterVC::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_UserName.get())
        m_Password->becomeFirstResponder();
    else if (&field == m_Password.get())
        tryToRigist();
    return true;
}
