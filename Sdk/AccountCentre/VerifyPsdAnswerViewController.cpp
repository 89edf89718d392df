/*
 * Shows the account's security question and sends the typed answer to the server. The question
 * text steers the local checks: one that begins with kIdQuestionPrefix limits the answer to six
 * characters and tests its form, while others need only an answer that isn't blank. The button and
 * the Return key both lead to bindPasswordQuestion, and its reply arrives at BindFinished, which
 * opens the next page or shows why it failed.
 */
#include "Sdk/AccountCentre/VerifyPsdAnswerViewController.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kAnswerTag = 1015;
}

VerifyPsdAnswerViewController::~VerifyPsdAnswerViewController()
{
    // Matches the listenTag call in viewDidLoad, which used the same tag and the same owner.
    MarluneAPI::clearlistenTag(kAnswerTag, this);
    if (m_Answer)
        m_Answer->setDelegate(nullptr);
}

void VerifyPsdAnswerViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "密保验证";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    page.addSubview(AccountCentre::captionLabel("密保问题：", plat::Rect(13, 20, width - 26, 30)));
    m_Question = KTBaseTextField::textFieldWithLeftImage("ktn_pwd_q", "", plat::Rect(13, 50, width - 26, 46));
    m_Question->setText(notNullString(KTUtil::getMemberCenterInfomation()["pwd_question"]));
    // The question is display only, yet its text is read back from this field by the checks below,
    // so it must stay exactly as the member data gave it.
    m_Question->setEnabled(false);
    page.addSubview(m_Question);
    page.addSubview(AccountCentre::captionLabel("密保答案：", plat::Rect(13, 100, width - 26, 30)));
    m_Answer = KTBaseTextField::textFieldWithLeftImage("ktn_pwd_a", "输入密保答案", plat::Rect(13, 130, width - 26, 46));
    m_Answer->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under.png"), 5, 5);
    m_Answer->setDelegate(this);
    m_Answer->setReturnKey(plat::ReturnKey::Done);
    m_Answer->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Answer);
    std::weak_ptr<VerifyPsdAnswerViewController> self = weakSelf<VerifyPsdAnswerViewController>();
    m_Bind = KTBaseView::bigBlueButtonWithTitle("下一步");
    setFrameY(*m_Bind, 190);
    setFrameWidth(*m_Bind, width - 26);
    m_Bind->setEnabled(false);
    m_Bind->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->bindPasswordQuestion();
    });
    page.addSubview(m_Bind);
    // Observes the answer field alone, since the question can't be edited. The notification is
    // what enables the button, which starts disabled with the empty answer.
    plat::NotificationCenter::defaultCenter().addObserver(this, plat::kTextFieldTextDidChangeNotification, m_Answer.get(),
                                                          [self](const plat::Notification&) {
                                                              if (auto s = self.lock())
                                                                  s->didChangeTextFeildValue();
                                                          });
    MarluneAPI::listenTag(kAnswerTag, this, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            s->BindFinished(n);
    });
}

void VerifyPsdAnswerViewController::didChangeTextFeildValue()
{
    // An account without a question leaves the question text empty, and the button then stays
    // disabled whatever is typed.
    m_Bind->setEnabled(!m_Question->text().empty() && !m_Answer->text().empty());
}

void VerifyPsdAnswerViewController::touchesEnded() { m_Answer->resignFirstResponder(); }

void VerifyPsdAnswerViewController::bindPasswordQuestion()
{
    // Trimmed so that an answer of nothing but blanks counts as empty. The button's state can't
    // stand in for this test: it accepts blanks, and the Return key doesn't go through the button.
    const std::string answer = AccountCentre::trimmed(m_Answer->text());
    touchesEnded();
    if (answer.empty())
        return KTUtil::messageBox("请输入密保答案");
    if (AccountCentre::beginsWith(m_Question->text(), kIdQuestionPrefix))
    {
        // A wrong length empties the field for a fresh start, whereas the wrong form below leaves
        // the text to be corrected. Both put the cursor back in the field and send nothing.
        if (AccountCentre::characterCount(answer) != 6)
        {
            KTUtil::messageBox("密保长度不对");
            m_Answer->becomeFirstResponder();
            m_Answer->setText("");
            return;
        }
        if (!KTUtil::validateNationalID(m_Answer->text()))
        {
            KTUtil::messageBox("身份证号码格式不对");
            m_Answer->becomeFirstResponder();
            return;
        }
    }
    MarluneAPI::VerifyPasswordProtect(m_Answer->text());
    AccountCentre::showBusy(*view());
}

void VerifyPsdAnswerViewController::BindFinished(const plat::Notification& notification)
{
    AccountCentre::hideBusy(*view());
    if (MarluneAPI::isSuccessNotification(notification))
        return pushNextViewController();
    const std::string text = AccountCentre::failureText(notification);
    // The server's bare "参数错误" tells the player little, so it is replaced by a request for a valid
    // answer; other failure texts are shown as they come.
    KTUtil::messageBox(text == "参数错误" ? "请输入有效问题答案" : text);
}

bool VerifyPsdAnswerViewController::textFieldShouldChangeCharacters(plat::TextField& field, size_t, size_t,
                                                                    const std::string& replacement)
{
    // Applies to identity questions only. At six characters more input is refused but deletion
    // still works; answers to other questions have no limit here.
    if (&field == m_Answer.get() && AccountCentre::beginsWith(m_Question->text(), kIdQuestionPrefix))
        return !(AccountCentre::characterCount(field.text()) > 5 && !replacement.empty());
    return true;
}

bool VerifyPsdAnswerViewController::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Answer.get())
    {
        bindPasswordQuestion();
        m_Answer->resignFirstResponder();
    }
    return true;
}
