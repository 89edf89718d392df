// Changes the login password: the old one and the new one are typed,
// checked against the password rule and sent; a success shows "修改成功"
// for two seconds and returns to the member centre.
#pragma once

#include "PlatformKit/Views/TextControls.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

class KTBaseTextField;

class ChangePwdViewController : public AccountSafeTableViewController, public plat::TextFieldDelegate
{
public:
    ~ChangePwdViewController() override;
    void viewDidLoad() override;

    void confimeChangePwd();
    void changePasswordFinished(const plat::Notification& notification);
    // Back to the member centre, without a message or a refresh.
    void goBack();

    bool textFieldShouldReturn(plat::TextField& field) override;
    void textFieldDidBeginEditing(plat::TextField& field) override;
    void textFieldDidEndEditing(plat::TextField& field) override;

    KTBaseTextField& theOldPassworldTextfield() const { return *m_Old; }
    KTBaseTextField& theNewPassworldTextfield() const { return *m_New; }
    plat::Button& modifyButton() const { return *m_Modify; }

private:
    std::shared_ptr<KTBaseTextField> m_Old, m_New;
    std::shared_ptr<plat::Button> m_Modify;
};
