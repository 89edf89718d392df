// The password recovery screen pushed from the login screen. It opens on
// its first step, the account check: the player names the account and the
// service answers its recovery record (member id, question, masked phone
// and e-mail) with a ticket for the next step.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Foundation/Value.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <memory>
#include <string>

class FindPasswordViewController : public KTBaseViewController, public plat::TextFieldDelegate
{
public:
    ~FindPasswordViewController() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void didChooseAccount(const std::string& name);
    bool textFieldShouldReturn(plat::TextField& field) override;

    KTBaseTextField& accountField() const { return *m_Account; }
    const std::string& username() const { return m_Username; }
    // The account's recovery record, once the account check has answered.
    const plat::Value& userInformation() const { return m_Record; }

private:
    void onVerifyAccount(const plat::Notification& notification);

    std::shared_ptr<KTBaseTextField> m_Account;
    std::string m_Username;
    plat::Value m_Record;
};
