// Proves the account by its login password. The check is the server's
// refusal of a change to the same password ("新密码不能与当前密码相同"),
// which is how the account service confirms a password; one check runs at
// a time.
#pragma once

#include "PlatformKit/Views/TextControls.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

class KTBaseTextField;

class VerifyLogoPswViewController : public AccountSafeTableViewController, public plat::TextFieldDelegate
{
public:
    ~VerifyLogoPswViewController() override;
    void viewDidLoad() override;

    void verifyPsw();
    void verifyPswFinished(const plat::Notification& notification);
    bool textFieldShouldReturn(plat::TextField& field) override;

    plat::Label& usernameLabel() const { return *m_User; }
    KTBaseTextField& pswTextField() const { return *m_Password; }
    plat::Button& confirmButton() const { return *m_Confirm; }
    bool checking() const { return m_Checking; }

private:
    std::shared_ptr<plat::Label> m_User;
    std::shared_ptr<KTBaseTextField> m_Password;
    std::shared_ptr<plat::Button> m_Confirm;
    bool m_Checking = false;
};
