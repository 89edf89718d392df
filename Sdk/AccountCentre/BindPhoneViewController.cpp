#include "Sdk/AccountCentre/BindPhoneViewController.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

BindPhoneViewController::~BindPhoneViewController()
{
    MarluneAPI::clearListener(this);
    // The countdown holds the page weakly; it ends with the page.
    if (m_Timer)
        m_Timer->invalidate();
    if (m_Phone)
        m_Phone->setDelegate(nullptr);
    if (m_Code)
        m_Code->setDelegate(nullptr);
}

void BindPhoneViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "绑定手机号码";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    m_Title = AccountCentre::captionLabel("绑定的手机号码：", plat::Rect(13, 20, width - 26, 30));
    page.addSubview(m_Title);
    m_Phone = KTBaseTextField::textFieldWithLeftImage("ktn_mobile", "138******80", plat::Rect(13, 50, width - 26, 44));
    m_Phone->setAutoresizingMask(plat::kFlexibleWidth);
    m_Phone->setDelegate(this);
    m_Phone->setClearButtonMode(plat::ViewMode::Never);
    m_Phone->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg.png"), 4, 4);
    page.addSubview(m_Phone);

    std::weak_ptr<BindPhoneViewController> self = weakSelf<BindPhoneViewController>();
    m_Send = KTBaseView::sendVerifyCodeButton();
    m_Send->setFrame(plat::Rect(m_Phone->frame().maxX() - 61, m_Phone->frame().origin.y, 60, m_Phone->frame().size.height));
    m_Send->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onSendSMSButton();
    });
    page.addSubview(m_Send);

    page.addSubview(AccountCentre::captionLabel("验证码：", plat::Rect(13, 100, width - 26, 30)));
    m_Code = KTBaseTextField::textFieldWithLeftImage("ktn_sms", "6位数字", plat::Rect(13, 130, width - 26, 44));
    m_Code->setDelegate(this);
    m_Code->setReturnKey(plat::ReturnKey::Done);
    m_Code->setAutoresizingMask(plat::kFlexibleWidth);
    m_Code->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg.png"), 4, 4);
    page.addSubview(m_Code);

    m_Bind = KTBaseView::bigBlueButtonWithTitle("确认绑定");
    setFrameY(*m_Bind, 190);
    setFrameWidth(*m_Bind, width - 26);
    m_Bind->setEnabled(false);
    m_Bind->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onBindButton();
    });
    page.addSubview(m_Bind);
}

void BindPhoneViewController::listen(int tag)
{
    std::weak_ptr<BindPhoneViewController> self = weakSelf<BindPhoneViewController>();
    // One registration a tag: a second request does not answer twice.
    MarluneAPI::clearlistenTag(tag, this);
    MarluneAPI::listenTag(tag, this, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            s->SendBindFinished(n);
    });
}

void BindPhoneViewController::touchesEnded()
{
    if (!m_Phone->exclusiveTouch())
        m_Phone->resignFirstResponder();
    if (!m_Code->exclusiveTouch())
        m_Code->resignFirstResponder();
}

void BindPhoneViewController::onSendSMSButton()
{
    touchesEnded();
    if (!KTUtil::validateMobile(m_Phone->text()))
        return KTUtil::messageBox("请输入正确的手机号码");
    sendSMS();
}

void BindPhoneViewController::sendSMS()
{
    listen(1011);
    MarluneAPI::VerficationCodeWithBindPhone(m_Phone->text());
    AccountCentre::showBusy(*view());
}

void BindPhoneViewController::onBindButton()
{
    touchesEnded();
    if (!AccountCentre::isSixDigitCode(m_Code->text()))
        return KTUtil::messageBox("请检查验证码是否正确");
    bindPhone();
}

void BindPhoneViewController::bindPhone()
{
    listen(1010);
    MarluneAPI::BindPhone(m_Code->text());
    AccountCentre::showBusy(*view());
}

void BindPhoneViewController::SendBindFinished(const plat::Notification& notification)
{
    AccountCentre::hideBusy(*view());
    if (!MarluneAPI::isSuccessNotification(notification))
        return KTUtil::messageBox(AccountCentre::failureText(notification));
    if (AccountCentre::replyTag(notification) != codeRequestTag())
        return goback();
    KTUtil::messageBox("验证码已发送至您的手机，请查收");
    m_Bind->setEnabled(true);
    m_Send->setEnabled(false);
    std::weak_ptr<BindPhoneViewController> self = weakSelf<BindPhoneViewController>();
    if (plat::RunLoop* loop = plat::RunLoop::main())
        loop->post(
            [self] {
                if (auto s = self.lock())
                    s->enableRequestVerifyNumberButton();
            },
            60);
    m_Seconds = 60;
    if (m_Timer)
        m_Timer->invalidate();
    m_Timer = plat::Timer::scheduled(1.0, true, [self] {
        if (auto s = self.lock())
            s->timerMethod();
    });
}

void BindPhoneViewController::timerMethod()
{
    if (m_Seconds == 1)
    {
        if (m_Timer)
            m_Timer->invalidate();
        m_Seconds = 60;
        m_Send->setTitle(plat::ControlState::Normal, "获取验证码");
        m_Send->setTitleFont(10);
        return;
    }
    --m_Seconds;
    m_Send->setTitle(plat::ControlState::Normal, std::to_string(m_Seconds) + "秒");
    m_Send->setTitleFont(15);
}

void BindPhoneViewController::enableRequestVerifyNumberButton() { m_Send->setEnabled(true); }

bool BindPhoneViewController::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Phone.get())
    {
        m_Phone->resignFirstResponder();
        m_Code->becomeFirstResponder();
    }
    return false;
}

bool BindPhoneViewController::textFieldShouldChangeCharacters(plat::TextField& field, size_t, size_t,
                                                              const std::string& replacement)
{
    if (&field == m_Code.get() && AccountCentre::characterCount(field.text()) >= 6)
        return replacement.empty();
    return true;
}

void BindPhoneViewController::textFieldDidBeginEditing(plat::TextField& field)
{
    if (&field == m_Code.get())
        liftForEditing(true);
}

void BindPhoneViewController::textFieldDidEndEditing(plat::TextField& field)
{
    if (&field == m_Code.get())
        liftForEditing(false);
}

void VerifyPhonenumberViewController::viewDidLoad()
{
    BindPhoneViewController::viewDidLoad();
    navigationItem().title = "更换手机号码";
    m_Title->setText("已绑定的手机号码：" + notNullString(KTUtil::getMemberCenterInfomation()["member_num"]));
    m_Phone->setPlaceholder("请输入已绑定的手机号码");
    m_Bind->setTitle(plat::ControlState::Normal, "下一步");
}

void VerifyPhonenumberViewController::sendSMS()
{
    listen(1018);
    MarluneAPI::getVerfifyAccountProtectcode(m_Phone->text());
}

void VerifyPhonenumberViewController::bindPhone()
{
    listen(1017);
    MarluneAPI::VerifyAccountDetail(m_Code->text());
    AccountCentre::showBusy(*view());
}
