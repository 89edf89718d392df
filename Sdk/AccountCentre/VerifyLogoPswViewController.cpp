/*
 * Asks for the login password and sends it as a password change in which the old and new values
 * are the same. A tap on the button and the Return key both lead to verifyPsw, which checks the
 * form, marks a check as running and sends it. The reply comes back through the listener
 * registered in viewDidLoad to verifyPswFinished, which ends the running state and opens the next
 * page if the refusal has the expected text.
 */
#include "Sdk/AccountCentre/VerifyLogoPswViewController.h"

#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kCheckTag = 1026;
// Compared as a whole with the reply's error_msg, so it must match the server's wording character
// for character.
constexpr const char* kSamePassword = "新密码不能与当前密码相同";
} // namespace

VerifyLogoPswViewController::~VerifyLogoPswViewController()
{
    // The listener was registered under this pointer, so the same pointer removes it.
    MarluneAPI::clearlistenTag(kCheckTag, this);
    // The field is null if viewDidLoad never ran. It is also shared, so it is detached in case it
    // outlives the page.
    if (m_Password)
        m_Password->setDelegate(nullptr);
}

void VerifyLogoPswViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "登录密码验证";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    std::shared_ptr<UserInfomation> user = KTUtil::UserInformation();
    m_User = AccountCentre::captionLabel("账号：" + (user ? notNullString(user->userName) : std::string()),
                                         plat::Rect(13, 20, width - 26, 30));
    page.addSubview(m_User);
    page.addSubview(AccountCentre::captionLabel("登录密码：", plat::Rect(13, m_User->frame().maxY(), width - 26, 30)));
    m_Password = KTBaseTextField::textFieldWithLeftImage("ktn_password", "输入登录密码", plat::Rect(13, 80, width - 26, 46));
    m_Password->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under.png"), 5, 5);
    m_Password->setDelegate(this);
    m_Password->setReturnKey(plat::ReturnKey::Done);
    m_Password->setSecureTextEntry(true);
    m_Password->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Password);
    // The handlers hold the page weakly: the page owns the button, and a strong capture in its
    // action would keep both alive for good.
    std::weak_ptr<VerifyLogoPswViewController> self = weakSelf<VerifyLogoPswViewController>();
    m_Confirm = KTBaseView::bigBlueButtonWithTitle("下一步");
    setFrameY(*m_Confirm, m_Password->frame().maxY() + 20);
    setFrameWidth(*m_Confirm, width - 26);
    m_Confirm->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->verifyPsw();
    });
    page.addSubview(m_Confirm);
    MarluneAPI::listenTag(kCheckTag, this, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            s->verifyPswFinished(n);
    });
}

void VerifyLogoPswViewController::verifyPsw()
{
    // One check at a time: a second tap while one runs is not sent.
    if (m_Checking)
        return;
    const std::string password = m_Password->text();
    if (!KTUtil::validatePassword(password))
        return KTUtil::messageBox("密码格式不正确");
    plat::ProgressHud::show("验证中，请稍后...", view().get());
    m_Password->resignFirstResponder();
    // Set before the request goes out and cleared in verifyPswFinished; until then verifyPsw
    // returns at once.
    m_Checking = true;
    MarluneAPI::VerifyPassword(password, password, password);
}

void VerifyLogoPswViewController::verifyPswFinished(const plat::Notification& notification)
{
    AccountCentre::hideBusy(*view());
    m_Checking = false;
    if (AccountCentre::replyTag(notification) != kCheckTag || MarluneAPI::isSuccessNotification(notification))
        return;
    // Only failed replies get this far, because the proof looked for is a refusal. A reply without
    // a dictionary carries no verdict and is reported as a network failure.
    const plat::Value& response = notification.userInfo["response"];
    if (response.kind() != plat::Value::Kind::Dictionary)
        return KTUtil::messageBox(kNetworkFailureText);
    if (notNullString(response["error_msg"]) == kSamePassword)
        pushNextViewController();
}

bool VerifyLogoPswViewController::textFieldShouldReturn(plat::TextField& field)
{
    field.resignFirstResponder();
    verifyPsw();
    return false;
}
