// The password recovery screen.
#include "Sdk/Channel/UI/FindPasswordViewController.h"

#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

namespace
{
constexpr int kVerifyAccountTag = 1003;
constexpr int kVerifyProtectTag = 1004;
constexpr int kResetPasswordTag = 1005;
constexpr int kVerifyEmailTag = 1007;
constexpr int kVerifySMSCodeTag = 1008;
constexpr double kSlide = 0.2;

bool IsLandscape(int orientation) { return orientation == 3 || orientation == 4; }
} // namespace

const std::string FindPasswordViewController::kQuestionMethod = "通过密保问题";
const std::string FindPasswordViewController::kPhoneMethod = "通过已绑定的手机号码";
const std::string FindPasswordViewController::kEmailMethod = "通过已绑定的邮箱";

FindPasswordViewController::~FindPasswordViewController()
{
    MarluneAPI::clearListener(this);
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_Current)
        m_Current->setDelegate(nullptr);
}

void FindPasswordViewController::loadView()
{
    setView(std::make_shared<KTScrollView>(plat::Rect(0, 0, 320, 568)));
}

KTScrollView& FindPasswordViewController::scrollView() const { return static_cast<KTScrollView&>(*view()); }

void FindPasswordViewController::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    navigationItem().title = "找回密码";
    std::shared_ptr<plat::Button> back = KTBaseView::leftBarButtonItemWithTitle("返回");
    back->setAction([this](plat::Button&) { backButtonTaped(); });
    navigationItem().leftBarButton = back;
    m_Progress = std::make_shared<FindPasswordProgressView>(plat::Rect(0, 10, 320, 50));
    m_Progress->setBackgroundPatternImage(KTUtil::imageResourceName("bg.png"));
    m_Progress->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    view()->addSubview(m_Progress);
    showStatus(0, true);
    layoutViewToInterfaceOrientation(KTUtil::statusBarOrientation());
}

void FindPasswordViewController::viewDidAppear(bool)
{
    listenAPIs();
    if (KTUtil::isPad())
        return;
    plat::NotificationCenter& centre = plat::NotificationCenter::defaultCenter();
    centre.removeObserver(this);
    centre.addObserver(this, plat::kTextFieldTextDidBeginEditingNotification, nullptr, [this](const plat::Notification& n) {
        if (!IsLandscape(KTUtil::statusBarOrientation()))
            return;
        auto* field = static_cast<const plat::TextField*>(n.object);
        if (!field || !field->isDescendantOf(view().get()))
            return;
        const plat::Point at = field->convertPointToView(plat::Point{0, 0}, view().get());
        plat::View::animate(0.25, [&] { scrollView().setContentOffset(plat::Point{0, at.y - 20}); });
    });
    centre.addObserver(this, "UIKeyboardWillHideNotification", nullptr, [this](const plat::Notification&) {
        if (IsLandscape(KTUtil::statusBarOrientation()))
            plat::View::animate(0.25, [&] { scrollView().setContentOffset(plat::Point{0, 0}); });
    });
}

void FindPasswordViewController::viewDidDisappear(bool)
{
    MarluneAPI::clearListener(this);
    plat::NotificationCenter::defaultCenter().removeObserver(this);
}

void FindPasswordViewController::didRotateFromInterfaceOrientation(int)
{
    layoutViewToInterfaceOrientation(KTUtil::statusBarOrientation());
}

void FindPasswordViewController::layoutViewToInterfaceOrientation(int orientation)
{
    if (KTUtil::isPad())
        return;
    scrollView().setContentSize(plat::Size{IsLandscape(orientation) ? 400.0 : 320.0, 400});
}

void FindPasswordViewController::listenAPIs()
{
    MarluneAPI::clearListener(this);
    MarluneAPI::listenTag(kVerifyAccountTag, this, [this](const plat::Notification& n) { onVerifyAccount(n); });
    MarluneAPI::listenTag(kVerifyProtectTag, this, [this](const plat::Notification& n) { onVerifyPwdProtect(n); });
    MarluneAPI::listenTag(kVerifySMSCodeTag, this, [this](const plat::Notification& n) { onVerifyPwdProtect(n); });
    MarluneAPI::listenTag(kResetPasswordTag, this, [this](const plat::Notification& n) { onResetPassword(n); });
    MarluneAPI::listenTag(kVerifyEmailTag, this, [this](const plat::Notification& n) { onVerifyEmail(n); });
}

void FindPasswordViewController::showStatus(int status, bool fromRight)
{
    const double width = view()->bounds().size.width;
    if (m_Current)
    {
        std::shared_ptr<FindPasswordStepView> leaving = m_Current;
        leaving->setDelegate(nullptr);
        plat::View::animate(kSlide, [&] { setFrameX(*leaving, fromRight ? -frameWidth(*leaving) : frameWidth(*leaving)); },
                            [leaving](bool) { leaving->removeFromSuperview(); });
    }
    m_Current = FindPasswordStepView::fpViewWithStatus(status, plat::Rect(0, 70, width, 400));
    if (!m_Current)
        return;
    setFrameX(*m_Current, fromRight ? width : -width);
    m_Current->setDelegate(this);
    view()->addSubview(m_Current);
    std::shared_ptr<FindPasswordStepView> entering = m_Current;
    plat::View::animate(kSlide, [&] { setFrameX(*entering, 0); });
}

void FindPasswordViewController::swtichToNextStatus(int status, bool fromRight)
{
    m_Progress->setStatus(status);
    showStatus(status, fromRight);
}

void FindPasswordViewController::switchToVerify(const std::string& method, bool fromRight)
{
    m_Method = method;
    m_Progress->setStatus(2);
    showStatus(verifyStatus(), fromRight);
}

int FindPasswordViewController::verifyStatus() const
{
    if (m_Method == kQuestionMethod && m_Record.contains("member_pwd_question"))
        return 6;
    if (m_Method == kPhoneMethod && m_Record.contains("member_num"))
        return 7;
    return 8;
}

void FindPasswordViewController::backButtonTaped()
{
    KTUtil::endAllEditting();
    const int status = m_Progress->status();
    if (status == 0 || status == 4)
    {
        forgetNewPassword();
        if (plat::NavigationController* navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (status == 3)
        return switchToVerify(m_Method, false);
    swtichToNextStatus(status - 1, false);
}

std::vector<std::string> FindPasswordViewController::verifyMethodArray() const
{
    std::vector<std::string> methods;
    methods.reserve(3);
    if (m_Record.contains("member_pwd_question"))
        methods.push_back(kQuestionMethod);
    if (m_Record.contains("member_num"))
        methods.push_back(kPhoneMethod);
    if (m_Record.contains("member_email"))
        methods.push_back(kEmailMethod);
    return methods;
}

void FindPasswordViewController::didChooseAccount(const std::string& name)
{
    m_Username = name;
    KTUtil::showHubForView(*view());
    MarluneAPI::findPwdVerifyAccount(name);
}

void FindPasswordViewController::verifyCode(const std::string& code)
{
    KTUtil::showHubForView(*view());
    MarluneAPI::findPwdVerifySMSCode(code, m_Record["memberId"].asString(), m_Record["ticket"].asString());
}

void FindPasswordViewController::verifyPwdProtect(const std::string& answer)
{
    KTUtil::showHubForView(*view());
    MarluneAPI::findPwdVerifyProtect(answer, m_Record["memberId"].asString(), m_Record["ticket"].asString());
}

void FindPasswordViewController::verifyEmail(const std::string& address)
{
    KTUtil::showHubForView(*view());
    MarluneAPI::findPwdSendResetURLToEmail(address, m_Record["memberId"].asString(), m_Record["ticket"].asString());
}

void FindPasswordViewController::resetPassword(const std::string& password)
{
    KTUtil::showHubForView(*view());
    m_Record.set("member_pwd", password);
    MarluneAPI::findPwdResetPassword(password, m_Record["memberId"].asString(), m_Record["ticket"].asString());
}

void FindPasswordViewController::tryLogin()
{
    // The indicator goes on the key window, whose indicator the login
    // screen's reply handler hides whatever the outcome.
    KTUtil::showHub();
    MarluneAPI::Login(m_Username, m_Record["member_pwd"].asString());
    forgetNewPassword();
}

void FindPasswordViewController::forgetNewPassword()
{
    if (m_Record.contains("member_pwd"))
        m_Record.set("member_pwd", plat::Value());
}

void FindPasswordViewController::onVerifyAccount(const plat::Notification& notification)
{
    KTUtil::hideHubForView(*view());
    if (!MarluneAPI::isSuccessNotification(notification))
        return;
    m_Record = notification.userInfo["response"];
    m_Record.set("member_account", m_Username);
    swtichToNextStatus(1, true);
}

void FindPasswordViewController::onVerifyPwdProtect(const plat::Notification& notification)
{
    KTUtil::hideHubForView(*view());
    if (!MarluneAPI::isSuccessNotification(notification))
        return;
    // The reset needs the ticket of the passed check, not the account's.
    m_Record.set("ticket", notification.userInfo["response"]["ticket"]);
    swtichToNextStatus(3, true);
}

void FindPasswordViewController::onResetPassword(const plat::Notification& notification)
{
    KTUtil::hideHubForView(*view());
    if (!MarluneAPI::isSuccessNotification(notification))
        return;
    m_Record.set("ticket", plat::Value());
    swtichToNextStatus(4, true);
}

void FindPasswordViewController::onVerifyEmail(const plat::Notification& notification)
{
    KTUtil::hideHubForView(*view());
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        const plat::Value& reply = notification.userInfo["response"];
        KTUtil::messageBox(reply.kind() == plat::Value::Kind::Dictionary ? reply["error_msg"].asString()
                                                                        : "亲，网络不给力，请稍后重试");
        return;
    }
    KTUtil::messageBox("已成功将重置密码链接发送至您的邮箱，请尽快修改您的密码");
    if (plat::NavigationController* navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
