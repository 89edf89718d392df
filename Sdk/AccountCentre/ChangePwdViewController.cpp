#include "Sdk/AccountCentre/ChangePwdViewController.h"

#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kChangeTag = 1013;
}

ChangePwdViewController::~ChangePwdViewController()
{
    MarluneAPI::clearlistenTag(kChangeTag, this);
    if (m_Old)
        m_Old->setDelegate(nullptr);
    if (m_New)
        m_New->setDelegate(nullptr);
}

void ChangePwdViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "修改登录密码";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    auto field = [&](double y) {
        std::shared_ptr<KTBaseTextField> f =
            KTBaseTextField::textFieldWithLeftImage("ktn_password", "6-16位数字和字母", plat::Rect(13, y, width - 26, 46));
        f->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under.png"), 5, 5);
        f->setDelegate(this);
        f->setSecureTextEntry(true);
        f->setAutoresizingMask(plat::kFlexibleWidth);
        return f;
    };
    page.addSubview(AccountCentre::captionLabel("旧密码:", plat::Rect(13, 20, width - 26, 30)));
    m_Old = field(50);
    page.addSubview(m_Old);
    page.addSubview(AccountCentre::captionLabel("新密码：", plat::Rect(13, 100, width - 26, 30)));
    m_New = field(130);
    m_New->setReturnKey(plat::ReturnKey::Done);
    page.addSubview(m_New);
    std::weak_ptr<ChangePwdViewController> self = weakSelf<ChangePwdViewController>();
    m_Modify = KTBaseView::bigBlueButtonWithTitle("确认修改");
    setFrameY(*m_Modify, 190);
    setFrameWidth(*m_Modify, width - 26);
    m_Modify->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->confimeChangePwd();
    });
    page.addSubview(m_Modify);
    MarluneAPI::listenTag(kChangeTag, this, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            s->changePasswordFinished(n);
    });
}

void ChangePwdViewController::confimeChangePwd()
{
    const std::string oldPassword = m_Old->text(), newPassword = m_New->text();
    if (oldPassword.empty())
        return KTUtil::messageBox("请输入您的旧密码");
    if (newPassword.empty())
        return KTUtil::messageBox("请输入您的新密码");
    if (!KTUtil::validatePassword(oldPassword))
        return KTUtil::messageBox("旧密码格式不正确");
    if (!KTUtil::validatePassword(newPassword))
        return KTUtil::messageBox("新密码格式不正确");
    plat::ProgressHud::show("修改中，请稍后...", view().get());
    m_Old->resignFirstResponder();
    m_New->resignFirstResponder();
    MarluneAPI::ModifyPassword(oldPassword, newPassword, newPassword);
}

void ChangePwdViewController::changePasswordFinished(const plat::Notification& notification)
{
    AccountCentre::hideBusy(*view());
    if (AccountCentre::replyTag(notification) != kChangeTag)
        return;
    if (MarluneAPI::isSuccessNotification(notification))
    {
        // The confirmation stays for two seconds of the run loop's clock;
        // the page is held weakly meanwhile.
        std::weak_ptr<ChangePwdViewController> self = weakSelf<ChangePwdViewController>();
        plat::ProgressHud::showTextThen("修改成功", 2.0, [self] {
            if (auto s = self.lock())
                s->goBack();
        });
        return;
    }
    KTUtil::messageBox(AccountCentre::failureText(notification));
}

void ChangePwdViewController::goBack()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

bool ChangePwdViewController::textFieldShouldReturn(plat::TextField& field)
{
    field.resignFirstResponder();
    if (&field == m_Old.get())
        m_New->becomeFirstResponder();
    else if (&field == m_New.get())
        confimeChangePwd();
    return true;
}

void ChangePwdViewController::textFieldDidBeginEditing(plat::TextField& field)
{
    if (&field == m_New.get())
        liftForEditing(true);
}

void ChangePwdViewController::textFieldDidEndEditing(plat::TextField& field)
{
    if (&field == m_New.get())
        liftForEditing(false);
}
