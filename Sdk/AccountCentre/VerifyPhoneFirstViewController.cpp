/*
 * Checks a phone number and then a six-digit code with the server before opening the next page.
 * Each step runs from a button handler, which closes the keyboard and checks the form, to a
 * sender, which makes the request and shows the busy sign. Both replies return to
 * SendBindFinished, which tells them apart by tag. The next-step button stays disabled until a
 * code has been sent, which keeps the steps in order.
 */
#include "Sdk/AccountCentre/VerifyPhoneFirstViewController.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kCodeSentTag = 1018;
constexpr int kCodeCheckedTag = 1017;
} // namespace

VerifyPhoneFirstViewController::~VerifyPhoneFirstViewController()
{
    MarluneAPI::clearlistenTag(kCodeSentTag, this);
    MarluneAPI::clearlistenTag(kCodeCheckedTag, this);
    // Either field may still be null if the view was never loaded.
    if (m_Phone)
        m_Phone->setDelegate(nullptr);
    if (m_Code)
        m_Code->setDelegate(nullptr);
}

std::string VerifyPhoneFirstViewController::maskedNumber(const std::string& number)
{
    // An empty number gives an empty text, not bare asterisks.
    if (number.empty())
        return "";
    // For "abcdefghijk" this takes "abc", adds four asterisks and then "hijk", giving
    // "abc****hijk". "abcde" becomes "abc****": the min keeps the prefix within the text, and the
    // size test below keeps substr(7) from starting past its end. A text of exactly seven
    // characters adds nothing after the asterisks.
    std::string masked = number.substr(0, std::min<size_t>(3, number.size())) + "****";
    if (number.size() > 7)
        masked += number.substr(7);
    return masked;
}

void VerifyPhoneFirstViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "手机验证";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    const std::string number = notNullString(KTUtil::getMemberCenterInfomation()["member_num"]);
    m_Title = AccountCentre::captionLabel("已绑定的手机号码：" + maskedNumber(number), plat::Rect(13, 20, width - 26, 30));
    page.addSubview(m_Title);

    m_Phone = KTBaseTextField::textFieldWithLeftImage("ktn_mobile", "请输入已绑定的手机号码", plat::Rect(13, 50, width - 26, 44));
    m_Phone->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg.png"), 4, 4);
    m_Phone->setAutoresizingMask(plat::kFlexibleWidth);
    m_Phone->setDelegate(this);
    // The send button lies over the right end of this field, where a clear button would compete
    // with it.
    m_Phone->setClearButtonMode(plat::ViewMode::Never);
    page.addSubview(m_Phone);

    std::weak_ptr<VerifyPhoneFirstViewController> self = weakSelf<VerifyPhoneFirstViewController>();
    m_Send = KTBaseView::sendVerifyCodeButton();
    // With a page 320 wide the field spans 13 to 307 and the button 246 to 306, one point inside
    // the field's right edge. It is added to the page after the field, so it lies on top.
    m_Send->setFrame(plat::Rect(m_Phone->frame().maxX() - 61, m_Phone->frame().origin.y, 60, m_Phone->frame().size.height));
    m_Send->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onSendSMSButton();
    });
    page.addSubview(m_Send);

    page.addSubview(AccountCentre::captionLabel("验证码：", plat::Rect(13, 100, width - 26, 30)));
    m_Code = KTBaseTextField::textFieldWithLeftImage("ktn_sms", "6位数字", plat::Rect(13, 130, width - 26, 46));
    m_Code->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg.png"), 4, 4);
    m_Code->setDelegate(this);
    m_Code->setReturnKey(plat::ReturnKey::Done);
    m_Code->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Code);

    m_Bind = KTBaseView::bigBlueButtonWithTitle("下一步");
    setFrameY(*m_Bind, 190);
    setFrameWidth(*m_Bind, width - 26);
    // Enabled in SendBindFinished once the server reports that a code was sent.
    m_Bind->setEnabled(false);
    m_Bind->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->onBindButton();
    });
    page.addSubview(m_Bind);

    // Both replies share one handler, and each registration has its own clearlistenTag call in the
    // destructor. A tag added here needs one there too.
    for (int tag : {kCodeSentTag, kCodeCheckedTag})
        MarluneAPI::listenTag(tag, this, [self](const plat::Notification& n) {
            if (auto s = self.lock())
                s->SendBindFinished(n);
        });
}

void VerifyPhoneFirstViewController::touchesEnded()
{
    // A field that is itself being touched keeps the keyboard. The button handlers call this as
    // well, so that the keyboard is down before a message or the busy sign appears.
    if (!m_Phone->exclusiveTouch())
        m_Phone->resignFirstResponder();
    if (!m_Code->exclusiveTouch())
        m_Code->resignFirstResponder();
}

void VerifyPhoneFirstViewController::onSendSMSButton()
{
    touchesEnded();
    // Tests the form of the number only; whether it is the bound one is left to the server.
    if (!KTUtil::validateMobile(m_Phone->text()))
        return KTUtil::messageBox("请输入正确的手机号码");
    sendSMS();
}

void VerifyPhoneFirstViewController::sendSMS()
{
    MarluneAPI::getVerfifyAccountProtectcode(m_Phone->text());
    AccountCentre::showBusy(*view());
}

void VerifyPhoneFirstViewController::onBindButton()
{
    touchesEnded();
    if (!AccountCentre::isSixDigitCode(m_Code->text()))
        return KTUtil::messageBox("请检查验证码是否正确");
    bindPhone();
}

void VerifyPhoneFirstViewController::bindPhone()
{
    // Only the code is sent; the phone number went out with the request for the code.
    MarluneAPI::VerifyAccountDetail(m_Code->text());
    AccountCentre::showBusy(*view());
}

void VerifyPhoneFirstViewController::SendBindFinished(const plat::Notification& notification)
{
    // Comes first because success and failure both end the wait begun by sendSMS or bindPhone.
    AccountCentre::hideBusy(*view());
    if (MarluneAPI::isSuccessNotification(notification))
    {
        // Two tags are listened to, so a success that isn't for the sent code means the code was
        // accepted.
        if (AccountCentre::replyTag(notification) == kCodeSentTag)
        {
            KTUtil::messageBox("验证码已发送至您的手机，请查收");
            m_Bind->setEnabled(true);
        }
        else
            pushNextViewController();
        return;
    }
    // The next-step button keeps its state: after a failed resend, a player who was sent a code
    // earlier can still enter it.
    KTUtil::messageBox(AccountCentre::failureText(notification));
}

bool VerifyPhoneFirstViewController::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Phone.get())
    {
        m_Phone->resignFirstResponder();
        m_Code->becomeFirstResponder();
    }
    return false;
}

bool VerifyPhoneFirstViewController::textFieldShouldChangeCharacters(plat::TextField& field, size_t, size_t,
                                                                     const std::string& replacement)
{
    // The count is of the text before the edit. With five characters a sixth may still be typed;
    // with six, further input is refused, while an empty replacement, a deletion, passes. The full
    // form of the code is checked in onBindButton.
    if (&field == m_Code.get())
        return !(AccountCentre::characterCount(field.text()) > 5 && !replacement.empty());
    return true;
}

void VerifyPhoneFirstViewController::textFieldDidBeginEditing(plat::TextField& field)
{
    // Only the code field, the lower of the two, lifts the page. textFieldDidEndEditing tests the
    // same field, so each lift is paired with its lowering.
    if (&field == m_Code.get())
        liftForEditing(true);
}

void VerifyPhoneFirstViewController::textFieldDidEndEditing(plat::TextField& field)
{
    if (&field == m_Code.get())
        liftForEditing(false);
}
