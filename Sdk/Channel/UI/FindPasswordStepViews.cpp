// The password recovery screen's step views.
#include "Sdk/Channel/UI/FindPasswordStepViews.h"

#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

namespace
{
constexpr int kSendCodeTag = 1006;
constexpr const char* kQuestionTitle = "请输入您绑定的问题答案";
constexpr const char* kAccountTitle = "请输入需要找回的帐号";
// The done step shows that a password was set, never how long it is.
constexpr const char* kMaskedPassword = "••••••";

std::string Trimmed(const std::string& text)
{
    const char* space = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class V>
std::weak_ptr<V> WeakOf(V* view)
{
    return std::static_pointer_cast<V>(view->shared_from_this());
}
} // namespace

FindPasswordStepView::FindPasswordStepView(plat::Rect frame) : plat::ColoredView(frame)
{
    setBackgroundColor(plat::kClearColor);
    setAutoresizingMask(plat::kFlexibleWidth);
    m_Title = std::make_shared<plat::Label>(plat::Rect(13, 0, frame.size.width - 26, 20));
    m_Title->setTextColor(plat::kGrayColor);
    m_Title->setFontSize(14);
    m_Title->setBackgroundColor(plat::kClearColor);
    m_Title->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleBottomMargin);
    addSubview(m_Title);
}

FindPasswordStepView::~FindPasswordStepView()
{
    for (const auto& field : m_Fields)
        field->setDelegate(nullptr);
}

std::shared_ptr<FindPasswordStepView> FindPasswordStepView::fpViewWithStatus(int status, plat::Rect frame)
{
    switch (status)
    {
    case 0: return std::make_shared<ChooseAccountFPView>(frame);
    case 1: return std::make_shared<ChooseVerifyFPView>(frame);
    case 3: return std::make_shared<ModifyPasswordFPView>(frame);
    case 4: return std::make_shared<DoneFPView>(frame);
    case 6: return std::make_shared<VerifyQuestionFPView>(frame);
    case 7: return std::make_shared<VerifyPhoneNumberFPView>(frame);
    case 8: return std::make_shared<VerifyEmailFPView>(frame);
    default: return nullptr;
    }
}

void FindPasswordStepView::setDelegate(FindPasswordStepViewDelegate* delegate)
{
    m_Delegate = delegate;
    fill();
}

bool FindPasswordStepView::textFieldShouldReturn(plat::TextField& field)
{
    field.resignFirstResponder();
    return false;
}

std::shared_ptr<KTBaseTextField> FindPasswordStepView::addField(const std::string& caption, double y, plat::ReturnKey key)
{
    std::shared_ptr<KTBaseTextField> field =
        KTBaseTextField::textFieldWithLeftString(&caption, "", plat::Rect(13, y, frameWidth(*this) - 26, 44));
    field->setReturnKey(key);
    field->setAutoresizingMask(plat::kFlexibleWidth);
    field->setRightViewMode(plat::ViewMode::Always);
    field->setDelegate(this);
    addSubview(field);
    m_Fields.push_back(field);
    return field;
}

std::shared_ptr<plat::Button> FindPasswordStepView::addButton(const std::string& title, double y)
{
    std::shared_ptr<plat::Button> button = KTBaseView::bigBlueButtonWithTitle(title);
    button->setFrame(plat::Rect(13, y, frameWidth(*this) - 26, 44));
    button->setAutoresizingMask(plat::kFlexibleWidth);
    addSubview(button);
    return button;
}

// ---- step 0: the account ----

ChooseAccountFPView::ChooseAccountFPView(plat::Rect frame) : FindPasswordStepView(frame)
{
    m_Title->setText(kAccountTitle);
    const double width = frame.size.width;
    m_Username = KTBaseTextField::textFieldWithLeftImage(KTUtil::imageResourceName("ktn_user.png"), "帐号",
                                                         plat::Rect(13, m_Title->frame().maxY() + 10, width - 26, 44));
    m_Username->setReturnKey(plat::ReturnKey::Done);
    m_Username->setBackgroundImage(KTUtil::imageResourceName("ktn_Edit-box_bg.png"), 4, 4);
    m_Username->setAutoresizingMask(plat::kFlexibleWidth);
    m_Username->setDelegate(this);
    addSubview(m_Username);
    m_Fields.push_back(m_Username);

    const double side = frameHeight(*m_Username);
    m_Dropdown = std::make_shared<plat::Button>(plat::Rect(0, 0, side, side));
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_xiala"));
    m_Username->setRightView(m_Dropdown);
    m_Username->setRightViewMode(plat::ViewMode::Always);

    m_List = std::make_shared<KTUsersTableView>(
        plat::Rect(frameX(*m_Username), m_Username->frame().maxY(), frameWidth(*m_Username), 0));
    m_List->setChooseUserDelegate(this);
    addSubview(m_List);

    m_Next = KTBaseView::bigBlueButtonWithTitle("下一步");
    m_Next->setFrame(plat::Rect(13, 90, width - 26, 44));
    m_Next->setAutoresizingMask(plat::kFlexibleWidth);
    addSubview(m_Next);
    // The buttons' actions hold the view weakly: the view may be gone first.
    m_Dropdown->setAction([this](plat::Button&) { onDropdown(); });
    m_Next->setAction([this](plat::Button&) { nextStep(); });

    const bool listed = m_List->canAppearUserList();
    m_Dropdown->setHidden(!listed);
    m_Username->setRightViewMode(listed ? plat::ViewMode::Always : plat::ViewMode::Never);
    if (std::optional<KTUtil::SavedAccount> last = KTUtil::lastUserInformation())
        m_Username->setText(last->user);
}

ChooseAccountFPView::~ChooseAccountFPView() { m_List->setChooseUserDelegate(nullptr); }

void ChooseAccountFPView::nextStep()
{
    dissappearUserList();
    const std::string name = m_Username->text();
    if (name.empty())
        return KTUtil::messageBox(kAccountTitle);
    if (m_Delegate)
        m_Delegate->didChooseAccount(name);
}

void ChooseAccountFPView::onDropdown()
{
    KTUtil::endAllEditting();
    if (m_HasDropdown)
        dissappearUserList();
    else
        appearUserList();
}

void ChooseAccountFPView::appearUserList()
{
    if (m_HasDropdown || !m_List->canAppearUserList())
        return;
    m_HasDropdown = true;
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_shangla"));
    m_List->setContentOffset(plat::Point{0, 0});
    const double h = m_List->reallyHight();
    std::weak_ptr<ChooseAccountFPView> self = WeakOf(this);
    plat::View::animate(0.2, [&] {
        setFrameHeight(*m_List, frameHeight(*m_List) + h);
        setFrameY(*m_Next, frameY(*m_Next) + h);
    }, [self](bool) {
        if (auto s = self.lock())
            s->m_List->reloadData();
    });
}

void ChooseAccountFPView::dissappearUserList()
{
    if (!m_HasDropdown)
        return;
    m_HasDropdown = false;
    m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_xiala"));
    const double h = m_List->reallyHight();
    plat::View::animate(0.2, [&] {
        setFrameHeight(*m_List, frameHeight(*m_List) - h);
        setFrameY(*m_Next, frameY(*m_Next) - h);
    });
}

void ChooseAccountFPView::didSelectedUser(const std::optional<KTUtil::SavedAccount>& account)
{
    dissappearUserList();
    if (account)
        m_Username->setText(account->user);
}

void ChooseAccountFPView::updateHightFrom(double from, double to)
{
    plat::View::animate(0.2, [&] {
        setFrameHeight(*m_List, frameHeight(*m_List) - (from - to));
        setFrameY(*m_Next, frameY(*m_Next) - (from - to));
    });
    if (!m_List->canAppearUserList())
    {
        m_HasDropdown = false;
        m_Username->setText("");
        m_Dropdown->setImageName(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_xiala"));
        m_Dropdown->setHidden(true);
        m_Username->setRightViewMode(plat::ViewMode::Never);
    }
}

// ---- step 1: the method menu ----

void ChooseVerifyFPView::fill()
{
    m_Title->setText("请选择找回方式");
    if (m_Menu)
        m_Menu->removeFromSuperview();
    m_Menu.reset();
    if (!m_Delegate)
        return;
    std::vector<plat::Value> items;
    for (const std::string& method : m_Delegate->verifyMethodArray())
        items.emplace_back(method);
    m_Menu = KTMenuView::menuViewWithItems(std::move(items), [this](const plat::Value& item, int) {
        if (m_Delegate)
            m_Delegate->switchToVerify(item.asString());
    });
    const double width = frameWidth(*this) - 2 * 13;
    m_Menu->setFrame(plat::Rect(13, 30, width, 44 * static_cast<double>(m_Menu->items().size())));
    m_Menu->setAutoresizingMask(plat::kFlexibleWidth);
    m_Menu->reloadData();
    // Each row shows its text and takes its tap.
    for (int row = 0; row < m_Menu->numberOfRows(); ++row)
    {
        plat::TableViewCell* cell = m_Menu->cellAt(row);
        cell->textLabel().setFrame(plat::Rect(15, 0, width - 45, 44));
        auto tap = std::make_shared<plat::Button>(plat::Rect(0, 0, width, 44));
        tap->setAutoresizingMask(plat::kFlexibleWidth);
        KTMenuView* menu = m_Menu.get();
        tap->setAction([menu, row](plat::Button&) { menu->selectRow(row); });
        cell->addSubview(tap);
    }
    addSubview(m_Menu);
}

// ---- step 6: the security question ----

VerifyQuestionFPView::VerifyQuestionFPView(plat::Rect frame) : FindPasswordStepView(frame)
{
    m_Title->setText(kQuestionTitle);
    addField("问题", 30, plat::ReturnKey::Default)->setEnabled(false);
    addField("答案", 84, plat::ReturnKey::Done);
    addButton("确认找回", 140)->setAction([this](plat::Button&) { nextStep(); });
}

void VerifyQuestionFPView::fill()
{
    if (m_Delegate)
        questionTextField().setText(m_Delegate->userInformation()["member_pwd_question"].asString());
}

void VerifyQuestionFPView::nextStep()
{
    const std::string answer = Trimmed(answerTextField().text());
    if (answer.empty())
        return KTUtil::messageBox(kQuestionTitle);
    answerTextField().resignFirstResponder();
    if (m_Delegate)
        m_Delegate->verifyPwdProtect(answer);
}

bool VerifyQuestionFPView::textFieldShouldReturn(plat::TextField&)
{
    nextStep();
    return false;
}

// ---- step 7: the phone code ----

VerifyPhoneNumberFPView::VerifyPhoneNumberFPView(plat::Rect frame) : FindPasswordStepView(frame)
{
    m_Title->setText("请输入绑定的手机号:");
    std::shared_ptr<KTBaseTextField> phone = addField("手机号", 30, plat::ReturnKey::Send);
    phone->setClearButtonMode(plat::ViewMode::Never);
    addField("验证码", 84, plat::ReturnKey::Done);
    m_Send = KTBaseView::sendVerifyCodeButton();
    m_Send->setFrame(plat::Rect(phone->frame().maxX() - 61, frameY(*phone), 60, frameHeight(*phone)));
    m_Send->setAction([this](plat::Button&) { onSendButton(); });
    addSubview(m_Send);
    m_Next = addButton("确认找回", 140);
    m_Next->setEnabled(false);
    m_Next->setAction([this](plat::Button&) { nextStep(); });
    MarluneAPI::listenTag(kSendCodeTag, this, [this](const plat::Notification& n) { onSendVerificationCodeToPhone(n); });
}

VerifyPhoneNumberFPView::~VerifyPhoneNumberFPView()
{
    MarluneAPI::clearListener(this);
    if (m_Timer)
        m_Timer->invalidate();
}

void VerifyPhoneNumberFPView::fill()
{
    if (m_Delegate)
        m_Title->setText("请输入绑定的手机号:" + m_Delegate->userInformation()["member_num"].asString());
}

void VerifyPhoneNumberFPView::onSendButton()
{
    const std::string number = phoneNumberTextField().text();
    if (!KTUtil::validateMobile(number))
        return KTUtil::messageBox("请输入正确的手机号码");
    sendVerificationCodeToPhone(number);
}

void VerifyPhoneNumberFPView::sendVerificationCodeToPhone(const std::string& number)
{
    if (!m_Delegate)
        return;
    const plat::Value& record = m_Delegate->userInformation();
    phoneNumberTextField().setEnabled(false);
    KTUtil::showHub();
    MarluneAPI::findPwdSendVerficationCodeToPhone(number, record["memberId"].asString(), record["ticket"].asString());
}

void VerifyPhoneNumberFPView::onSendVerificationCodeToPhone(const plat::Notification& notification)
{
    if (!MarluneAPI::isSuccessNotification(notification))
    {
        m_Next->setEnabled(false);
        m_Send->setEnabled(true);
        phoneNumberTextField().setEnabled(true);
        return;
    }
    KTUtil::hideHub();
    KTUtil::messageBox("验证码已发送至您的手机，请注意查收");
    m_Send->setEnabled(false);
    m_Seconds = 60;
    if (m_Timer)
        m_Timer->invalidate();
    std::weak_ptr<VerifyPhoneNumberFPView> self = WeakOf(this);
    m_Timer = plat::Timer::scheduled(1.0, true, [self] {
        if (auto s = self.lock())
            s->sendButtonTimer();
    });
    m_Next->setEnabled(true);
}

void VerifyPhoneNumberFPView::sendButtonTimer()
{
    if (m_Seconds == 1)
    {
        if (m_Timer)
            m_Timer->invalidate();
        m_Timer.reset();
        m_Seconds = 60;
        m_Send->setTitleFont(10);
        m_Send->setTitle(plat::ControlState::Normal, "获取验证码");
        m_Send->setEnabled(true);
        return;
    }
    --m_Seconds;
    m_Send->setTitleFont(15);
    m_Send->setTitle(plat::ControlState::Normal, std::to_string(m_Seconds) + "秒");
}

void VerifyPhoneNumberFPView::nextStep()
{
    const std::string code = verifyNumberTextField().text();
    if (code.empty())
        return KTUtil::messageBox("请输入验证码");
    verifyNumberTextField().resignFirstResponder();
    if (m_Delegate)
        m_Delegate->verifyCode(code);
}

bool VerifyPhoneNumberFPView::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == &phoneNumberTextField())
    {
        field.resignFirstResponder();
        onSendButton();
    }
    else
        nextStep();
    return false;
}

// ---- step 8: the e-mail link ----

VerifyEmailFPView::VerifyEmailFPView(plat::Rect frame) : FindPasswordStepView(frame)
{
    m_Title->setText("请输入您绑定的邮箱:");
    std::shared_ptr<KTBaseTextField> field = addField("邮箱", 30, plat::ReturnKey::Done);
    field->setFrame(plat::Rect(15, 30, frame.size.width - 30, 44));
    addButton("确认找回", 140)->setAction([this](plat::Button&) { nextStep(); });
}

void VerifyEmailFPView::fill()
{
    if (m_Delegate)
        m_Title->setText("请输入您绑定的邮箱:" + m_Delegate->userInformation()["member_email"].asString());
}

void VerifyEmailFPView::nextStep()
{
    const std::string address = emailTextField().text();
    if (address.empty() || !KTUtil::validateEmailAddress(address))
        return KTUtil::messageBox(m_Title->text());
    emailTextField().resignFirstResponder();
    if (m_Delegate)
        m_Delegate->verifyEmail(address);
}

bool VerifyEmailFPView::textFieldShouldReturn(plat::TextField&)
{
    nextStep();
    return false;
}

// ---- step 3: the new password ----

ModifyPasswordFPView::ModifyPasswordFPView(plat::Rect frame) : FindPasswordStepView(frame)
{
    m_Title->setText("请修改并验证你的新密码");
    std::shared_ptr<KTBaseTextField> first = addField("新 密 码", 30, plat::ReturnKey::Next);
    std::shared_ptr<KTBaseTextField> second = addField("再次确认", 84, plat::ReturnKey::Done);
    first->setSecureTextEntry(true);
    second->setSecureTextEntry(true);
    if (first->leftView() && second->leftView())
        setFrameWidth(*first->leftView(), frameWidth(*second->leftView()));
    addButton("确认重置", 140)->setAction([this](plat::Button&) { resetPassword(); });
}

void ModifyPasswordFPView::resetPassword()
{
    const std::string password = questionTextField().text(), repeat = answerTextField().text();
    if (password.empty() || repeat.empty())
        return KTUtil::messageBox("请输入您的密码");
    if (password != repeat)
        return KTUtil::messageBox("两次输入的密码不一致");
    if (!KTUtil::validatePassword(password))
        return KTUtil::messageBox("新密码格式不正确");
    questionTextField().resignFirstResponder();
    answerTextField().resignFirstResponder();
    if (m_Delegate)
        m_Delegate->resetPassword(password);
}

bool ModifyPasswordFPView::textFieldShouldReturn(plat::TextField& field)
{
    if (&field == &questionTextField())
        answerTextField().becomeFirstResponder();
    else
        resetPassword();
    return false;
}

// ---- step 4: done ----

DoneFPView::DoneFPView(plat::Rect frame) : FindPasswordStepView(frame)
{
    const double width = frame.size.width;
    m_Title->setText("密码修改成功！");
    m_Title->setAlignment(plat::TextAlignment::Center);
    setFrameY(*m_Title, frameY(*m_Title) + 10);
    std::shared_ptr<plat::ColoredView> line = KTBaseView::splitView();
    line->setFrame(plat::Rect(40, m_Title->frame().maxY() + 5, width - 80, 1));
    line->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    addSubview(line);
    auto box = std::make_shared<plat::ColoredView>(plat::Rect(60, line->frame().maxY() + 5, width - 120, 90));
    box->setBackgroundColor(plat::kClearColor);
    box->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    addSubview(box);
    const char* captions[] = {"帐号", "密码", "手机"};
    for (int row = 0; row < 3; ++row)
    {
        auto caption = std::make_shared<plat::Label>(plat::Rect(0, 30 * row, 60, 30));
        caption->setText(captions[row]);
        caption->setAlignment(plat::TextAlignment::Center);
        caption->setTextColor(plat::kLightGrayColor);
        caption->setFontSize(14);
        caption->setBackgroundColor(plat::kClearColor);
        box->addSubview(caption);
        auto value = std::make_shared<plat::Label>(plat::Rect(60, 30 * row, frameWidth(*box) - 60, 30));
        value->setText(captions[row]);
        value->setTextColor(plat::kGrayColor);
        value->setFontSize(14);
        value->setBackgroundColor(plat::kClearColor);
        box->addSubview(value);
        m_Values.push_back(value);
    }
    std::shared_ptr<plat::Button> login = addButton("立即登录帐号", 150);
    login->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    login->setAction([this](plat::Button&) { nextStep(); });
}

void DoneFPView::fill()
{
    if (!m_Delegate)
        return;
    const plat::Value& record = m_Delegate->userInformation();
    m_Values[0]->setText(record["member_account"].asString());
    m_Values[1]->setText(kMaskedPassword);
    m_Values[2]->setText(record.contains("member_num") ? record["member_num"].asString() : "未绑定");
}

void DoneFPView::nextStep()
{
    if (m_Delegate)
        m_Delegate->tryLogin();
}
