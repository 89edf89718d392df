#include "Sdk/AccountCentre/SettingPwdAnswerViewController.h"

#include "Sdk/AccountCentre/VerifyPsdAnswerViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kSetTag = 1016;
}

SettingPwdAnswerViewController::~SettingPwdAnswerViewController()
{
    MarluneAPI::clearListener(this);
    if (m_Question)
        m_Question->setDelegate(nullptr);
    if (m_Answer)
        m_Answer->setDelegate(nullptr);
    if (m_Menu)
        m_Menu->setMenuDelegate(nullptr);
}

void SettingPwdAnswerViewController::viewDidLoad()
{
    AccountSafeTableViewController::viewDidLoad();
    navigationItem().title = "设置密保";
    plat::View& page = *view();
    const double width = page.bounds().size.width;
    page.addSubview(AccountCentre::captionLabel("密保问题：", plat::Rect(13, 20, width - 26, 30)));
    m_Question = KTBaseTextField::textFieldWithLeftImage("ktn_pwd_q", "请选择密保问题", plat::Rect(13, 50, width - 26, 46));
    m_Arrow = std::make_shared<plat::ImageView>();
    const std::optional<KTUtil::Image> arrow = KTUtil::imageNamed("ktn_xiala");
    m_Arrow->setFrame(plat::Rect(0, 0, (arrow ? arrow->size.width : 0) + 10, arrow ? arrow->size.height : 0));
    m_Arrow->setImageName(KTUtil::imageResourceName("ktn_xiala"));
    m_Arrow->setCentersImage(true);
    m_Question->setRightView(m_Arrow);
    m_Question->setRightViewMode(plat::ViewMode::Always);
    m_Question->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under.png"), 5, 5);
    m_Question->setDelegate(this);
    m_Question->setReturnKey(plat::ReturnKey::Next);
    m_Question->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Question);
    page.addSubview(AccountCentre::captionLabel("密保答案：", plat::Rect(13, 100, width - 26, 30)));
    m_Answer = KTBaseTextField::textFieldWithLeftImage("ktn_pwd_a", "输入密保答案", plat::Rect(13, 130, width - 26, 46));
    m_Answer->setBackgroundImage(KTUtil::imageResourceName("ktn_password-box_under.png"), 5, 5);
    m_Answer->setDelegate(this);
    m_Answer->setReturnKey(plat::ReturnKey::Done);
    m_Answer->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Answer);
    std::weak_ptr<SettingPwdAnswerViewController> self = weakSelf<SettingPwdAnswerViewController>();
    m_Bind = KTBaseView::bigBlueButtonWithTitle("确认");
    setFrameY(*m_Bind, 190);
    setFrameWidth(*m_Bind, width - 26);
    m_Bind->setEnabled(false);
    m_Bind->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            s->bindPasswordQuestion();
    });
    page.addSubview(m_Bind);
    m_Menu = std::make_shared<ProblemMenu>(plat::Rect(15, m_Question->frame().maxY(), m_Question->frame().size.width, 0));
    m_Menu->setMenuDelegate(this);
    m_Menu->setAutoresizingMask(plat::kFlexibleWidth);
    page.addSubview(m_Menu);
    for (KTBaseTextField* field : {m_Question.get(), m_Answer.get()})
        plat::NotificationCenter::defaultCenter().addObserver(this, plat::kTextFieldTextDidChangeNotification, field,
                                                              [self](const plat::Notification&) {
                                                                  if (auto s = self.lock())
                                                                      s->didChangeTextFeildValue();
                                                              });
}

bool SettingPwdAnswerViewController::textFieldShouldBeginEditing(plat::TextField& field)
{
    if (&field != m_Question.get())
        return true;
    chooseProblem();
    return false;
}

void SettingPwdAnswerViewController::chooseProblem()
{
    m_Answer->resignFirstResponder();
    if (frameHeight(*m_Menu) != 0)
    {
        m_Arrow->setImageName(KTUtil::imageResourceName("ktn_xiala"));
        m_Menu->collapse();
    }
    else
    {
        m_Arrow->setImageName(KTUtil::imageResourceName("ktn_shangla"));
        m_Menu->unfold();
    }
}

void SettingPwdAnswerViewController::selectEvent(const std::string& question)
{
    m_Question->setText(question);
    m_Arrow->setImageName(KTUtil::imageResourceName("ktn_xiala"));
    m_Answer->setText("");
}

void SettingPwdAnswerViewController::touchesEnded()
{
    m_Answer->resignFirstResponder();
    m_Menu->collapse();
    m_Arrow->setImageName(KTUtil::imageResourceName("ktn_xiala"));
}

void SettingPwdAnswerViewController::didChangeTextFeildValue()
{
    m_Bind->setEnabled(!m_Question->text().empty() && !m_Answer->text().empty());
}

bool SettingPwdAnswerViewController::textFieldShouldChangeCharacters(plat::TextField& field, size_t, size_t,
                                                                     const std::string& replacement)
{
    if (&field != m_Answer.get())
        return true;
    const int row = m_Menu->selectedRow() < 0 ? 0 : m_Menu->selectedRow();
    const size_t length = AccountCentre::characterCount(field.text());
    if (row == 0)
        return length < 6 || replacement.empty();
    return length <= 50 || replacement.empty();
}

bool SettingPwdAnswerViewController::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == m_Answer.get())
    {
        bindPasswordQuestion();
        m_Answer->resignFirstResponder();
    }
    return true;
}

std::string SettingPwdAnswerViewController::encodeToPercentEscapeString(const std::string& text)
{
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void SettingPwdAnswerViewController::bindPasswordQuestion()
{
    touchesEnded();
    const std::string answer = AccountCentre::trimmed(m_Answer->text());
    if (m_Question->text().empty())
        return KTUtil::messageBox("请选择密保问题");
    if (answer.empty())
        return KTUtil::messageBox("请输入密保答案");
    if (AccountCentre::beginsWith(m_Question->text(), kIdQuestionPrefix))
    {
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
    std::weak_ptr<SettingPwdAnswerViewController> self = weakSelf<SettingPwdAnswerViewController>();
    MarluneAPI::clearlistenTag(kSetTag, this);
    MarluneAPI::listenTag(kSetTag, this, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            s->BindFinished(n);
    });
    MarluneAPI::BindPasswordProtectQuestion(encodeToPercentEscapeString(m_Question->text()),
                                            encodeToPercentEscapeString(m_Answer->text()));
    AccountCentre::showBusy(*view());
}

void SettingPwdAnswerViewController::BindFinished(const plat::Notification& notification)
{
    AccountCentre::hideBusy(*view());
    if (MarluneAPI::isSuccessNotification(notification))
        return goback();
    const std::string text = AccountCentre::failureText(notification);
    KTUtil::messageBox(text == "参数错误" ? "请输入有效问题答案" : text);
}
