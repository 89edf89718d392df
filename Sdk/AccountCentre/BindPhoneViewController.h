// Binds a mobile number to the account, or replaces the bound one: the
// number is typed, a code requested (the button then counts down a
// minute), the code typed and confirmed.
#pragma once

#include "PlatformKit/RunLoop/Timer.h"
#include "PlatformKit/Views/TextControls.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

class KTBaseTextField;

class BindPhoneViewController : public AccountSafeTableViewController, public plat::TextFieldDelegate
{
public:
    ~BindPhoneViewController() override;
    void viewDidLoad() override;

    void onSendSMSButton();
    virtual void sendSMS();
    void onBindButton();
    virtual void bindPhone();
    void SendBindFinished(const plat::Notification& notification);
    void timerMethod();
    void enableRequestVerifyNumberButton();
    void touchesEnded();

    bool textFieldShouldReturn(plat::TextField& field) override;
    bool textFieldShouldChangeCharacters(plat::TextField& field, size_t location, size_t length,
                                         const std::string& replacement) override;
    void textFieldDidBeginEditing(plat::TextField& field) override;
    void textFieldDidEndEditing(plat::TextField& field) override;

    plat::Label& titleLabel() const { return *m_Title; }
    KTBaseTextField& phoneNumTextfield() const { return *m_Phone; }
    KTBaseTextField& verificationCodeTextfield() const { return *m_Code; }
    plat::Button& sendSMSButton() const { return *m_Send; }
    plat::Button& bindButton() const { return *m_Bind; }
    plat::Timer* timer() const { return m_Timer.get(); }
    int seconds() const { return m_Seconds; }

protected:
    // The tag of the code request's reply.
    virtual int codeRequestTag() const { return 1011; }
    void listen(int tag);

    std::shared_ptr<plat::Label> m_Title;
    std::shared_ptr<KTBaseTextField> m_Phone, m_Code;
    std::shared_ptr<plat::Button> m_Send, m_Bind;
    std::shared_ptr<plat::Timer> m_Timer;
    int m_Seconds = 60;
};

// Asks for the number already bound and checks a code sent to it, on the
// binding page's layout and countdown.
class VerifyPhonenumberViewController : public BindPhoneViewController
{
public:
    void viewDidLoad() override;
    void sendSMS() override;
    void bindPhone() override;

protected:
    int codeRequestTag() const override { return 1018; }
};
