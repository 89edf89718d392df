// Proves the account by a code sent to its bound phone: the player types
// the bound number, asks for a code, types it and goes on to the guarded
// page once the server has accepted it.
#pragma once

#include "PlatformKit/Views/TextControls.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

class KTBaseTextField;

class VerifyPhoneFirstViewController : public AccountSafeTableViewController, public plat::TextFieldDelegate
{
public:
    ~VerifyPhoneFirstViewController() override;
    void viewDidLoad() override;

    // The bound number as the caption shows it: the first three characters,
    // four asterisks and the rest from the eighth on; a shorter number keeps
    // what it has before the asterisks.
    static std::string maskedNumber(const std::string& number);

    void onSendSMSButton();
    void sendSMS();
    void onBindButton();
    void bindPhone();
    void SendBindFinished(const plat::Notification& notification);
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

private:
    std::shared_ptr<plat::Label> m_Title;
    std::shared_ptr<KTBaseTextField> m_Phone, m_Code;
    std::shared_ptr<plat::Button> m_Send, m_Bind;
};
