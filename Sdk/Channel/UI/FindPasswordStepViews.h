// The password recovery screen's step views and the delegate they call.
// Each view lays out its fields, checks what was typed, shows its messages
// and calls one delegate method; only the phone step talks to the service
// itself, to send the code and count down the resend.
//
// Steps: 0 choose the account, 1 choose the method, 6 security question,
// 7 phone code, 8 e-mail link, 3 new password, 4 done.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/Timer.h"
#include "Sdk/Channel/UI/KTUsersTableView.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <memory>
#include <string>
#include <vector>

class FindPasswordStepViewDelegate
{
public:
    virtual ~FindPasswordStepViewDelegate() = default;
    virtual void switchToVerify(const std::string& method) = 0;
    virtual void didChooseAccount(const std::string& name) = 0;
    virtual void verifyCode(const std::string& code) = 0;
    virtual void verifyPwdProtect(const std::string& answer) = 0;
    virtual void verifyEmail(const std::string& address) = 0;
    virtual void resetPassword(const std::string& password) = 0;
    virtual void tryLogin() = 0;
    virtual std::vector<std::string> verifyMethodArray() const = 0;
    virtual const plat::Value& userInformation() const = 0;
};

class FindPasswordStepView : public plat::ColoredView, public plat::TextFieldDelegate
{
public:
    explicit FindPasswordStepView(plat::Rect frame);
    ~FindPasswordStepView() override;

    // The view of a step; null for a number that has none.
    static std::shared_ptr<FindPasswordStepView> fpViewWithStatus(int status, plat::Rect frame);

    // Not owned. Setting it is when the view fills itself from the record.
    FindPasswordStepViewDelegate* delegate() const { return m_Delegate; }
    void setDelegate(FindPasswordStepViewDelegate* delegate);

    plat::Label& titleLabel() const { return *m_Title; }
    // The main action, as a tap would.
    virtual void nextStep() {}
    bool textFieldShouldReturn(plat::TextField& field) override;

protected:
    virtual void fill() {}
    // A field in the shared geometry (44 high, at x 13, first at y 30).
    std::shared_ptr<KTBaseTextField> addField(const std::string& caption, double y, plat::ReturnKey key);
    std::shared_ptr<plat::Button> addButton(const std::string& title, double y);

    std::shared_ptr<plat::Label> m_Title;
    std::vector<std::shared_ptr<KTBaseTextField>> m_Fields;
    FindPasswordStepViewDelegate* m_Delegate = nullptr;
};

class ChooseAccountFPView : public FindPasswordStepView, public KTUsersTableViewDelegate
{
public:
    explicit ChooseAccountFPView(plat::Rect frame);
    ~ChooseAccountFPView() override;
    void nextStep() override;

    void onDropdown();
    void appearUserList();
    void dissappearUserList();
    bool hasDropdown() const { return m_HasDropdown; }
    KTBaseTextField& usernameTextField() const { return *m_Username; }
    plat::Button& dropdownButton() const { return *m_Dropdown; }
    plat::Button& nextButton() const { return *m_Next; }
    KTUsersTableView& allUsersTableView() const { return *m_List; }

    void didSelectedUser(const std::optional<KTUtil::SavedAccount>& account) override;
    void updateHightFrom(double from, double to) override;
    bool canEditKTUsersTableView(KTUsersTableView&) override { return false; }

private:
    std::shared_ptr<KTUsersTableView> m_List;
    std::shared_ptr<KTBaseTextField> m_Username;
    std::shared_ptr<plat::Button> m_Dropdown, m_Next;
    bool m_HasDropdown = false;
};

class ChooseVerifyFPView : public FindPasswordStepView
{
public:
    using FindPasswordStepView::FindPasswordStepView;
    KTMenuView* menuView() const { return m_Menu.get(); }

private:
    void fill() override;
    std::shared_ptr<KTMenuView> m_Menu;
};

class VerifyQuestionFPView : public FindPasswordStepView
{
public:
    explicit VerifyQuestionFPView(plat::Rect frame);
    void nextStep() override;
    KTBaseTextField& questionTextField() const { return *m_Fields[0]; }
    KTBaseTextField& answerTextField() const { return *m_Fields[1]; }
    bool textFieldShouldReturn(plat::TextField& field) override;

private:
    void fill() override;
};

class VerifyPhoneNumberFPView : public FindPasswordStepView
{
public:
    explicit VerifyPhoneNumberFPView(plat::Rect frame);
    ~VerifyPhoneNumberFPView() override;
    void nextStep() override;
    void onSendButton();
    void sendVerificationCodeToPhone(const std::string& number);
    void sendButtonTimer();
    bool textFieldShouldReturn(plat::TextField& field) override;

    KTBaseTextField& phoneNumberTextField() const { return *m_Fields[0]; }
    KTBaseTextField& verifyNumberTextField() const { return *m_Fields[1]; }
    plat::Button& sendButton() const { return *m_Send; }
    plat::Button& nextButton() const { return *m_Next; }
    int secondsCount() const { return m_Seconds; }

private:
    void fill() override;
    void onSendVerificationCodeToPhone(const plat::Notification& notification);

    std::shared_ptr<plat::Button> m_Send, m_Next;
    std::shared_ptr<plat::Timer> m_Timer;
    int m_Seconds = 60;
};

class VerifyEmailFPView : public FindPasswordStepView
{
public:
    explicit VerifyEmailFPView(plat::Rect frame);
    void nextStep() override;
    KTBaseTextField& emailTextField() const { return *m_Fields[0]; }
    bool textFieldShouldReturn(plat::TextField& field) override;

private:
    void fill() override;
};

class ModifyPasswordFPView : public FindPasswordStepView
{
public:
    explicit ModifyPasswordFPView(plat::Rect frame);
    void nextStep() override { resetPassword(); }
    void resetPassword();
    KTBaseTextField& questionTextField() const { return *m_Fields[0]; }
    KTBaseTextField& answerTextField() const { return *m_Fields[1]; }
    bool textFieldShouldReturn(plat::TextField& field) override;
};

class DoneFPView : public FindPasswordStepView
{
public:
    explicit DoneFPView(plat::Rect frame);
    void nextStep() override;
    const std::vector<std::shared_ptr<plat::Label>>& informationLabels() const { return m_Values; }

private:
    void fill() override;
    std::vector<std::shared_ptr<plat::Label>> m_Values;
};
