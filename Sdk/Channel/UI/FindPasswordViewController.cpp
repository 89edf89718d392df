// The password recovery screen's account step.
#include "Sdk/Channel/UI/FindPasswordViewController.h"

#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

namespace
{
constexpr int kVerifyAccountTag = 1003;
}

FindPasswordViewController::~FindPasswordViewController()
{
    MarluneAPI::clearListener(this);
    if (m_Account)
        m_Account->setDelegate(nullptr);
}

void FindPasswordViewController::viewDidLoad()
{
    KTBaseViewController::viewDidLoad();
    navigationItem().title = "找回密码";
    plat::View& main = *mainView();
    const double width = main.bounds().size.width;
    const std::string caption = "帐号";
    m_Account = KTBaseTextField::textFieldWithLeftString(&caption, "请输入您要找回的帐号", plat::Rect(13, 80, width - 26, 48));
    m_Account->setReturnKey(plat::ReturnKey::Done);
    m_Account->setDelegate(this);
    main.addSubview(m_Account);
    std::shared_ptr<plat::Button> next = KTBaseView::bigBlueButtonWithTitle("下一步");
    const plat::Rect f = next->frame();
    next->setFrame(plat::Rect(f.origin.x, m_Account->frame().maxY() + 13, width - 2 * f.origin.x, f.size.height));
    std::weak_ptr<FindPasswordViewController> self =
        std::static_pointer_cast<FindPasswordViewController>(shared_from_this());
    next->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->didChooseAccount(s->m_Account->text());
    });
    main.addSubview(next);
}

void FindPasswordViewController::viewDidAppear(bool)
{
    MarluneAPI::listenTag(kVerifyAccountTag, this, [this](const plat::Notification& n) { onVerifyAccount(n); });
}

void FindPasswordViewController::viewDidDisappear(bool) { MarluneAPI::clearListener(this); }

void FindPasswordViewController::didChooseAccount(const std::string& name)
{
    if (name.empty())
        return KTUtil::messageBox("请输入帐号");
    m_Username = name;
    KTUtil::showHub();
    MarluneAPI::findPwdVerifyAccount(name);
}

void FindPasswordViewController::onVerifyAccount(const plat::Notification& notification)
{
    KTUtil::hideHub();
    if (!MarluneAPI::isSuccessNotification(notification))
        return;
    m_Record = notification.userInfo["response"];
    m_Record.set("member_account", m_Username);
}

bool FindPasswordViewController::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Account.get())
        didChooseAccount(m_Account->text());
    return true;
}
