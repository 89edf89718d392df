// "修改密码" for an account with both a bound phone and a security
// question: the player chooses how to prove the account, and the chosen
// check leads on to a new password page.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

#include <string>
#include <vector>

class KTMenuView;

class ChooseVerifyMethodViewController : public AccountSafeTableViewController
{
public:
    void viewDidLoad() override;
    void didSelection(const plat::Value& item, int index);

    const std::vector<plat::Value>& methodItems() const { return m_Items; }
    KTMenuView& menu() const { return *m_Menu; }

private:
    std::vector<plat::Value> m_Items;
    std::shared_ptr<KTMenuView> m_Menu;
};
