// The account-safety menu: change the login password, bind or rebind the
// phone, set or change the security question. A choice builds the chain of
// pages the account needs (a check first, then the setting) from what the
// account has now, and shows its first page.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "Sdk/AccountCentre/MemberTableItemViewController.h"

#include <memory>
#include <vector>

class AccountSafeTableViewController;
class KTMenuView;

class AccountSafeViewController : public MemberTableItemViewController
{
public:
    void viewDidLoad() override;
    void didSelection(const plat::Value& item, int index);

    // What the account has, from the member-centre information now: a bound
    // phone ("bind_mobile") and a security question ("pwd_question").
    static void readSafety(bool& boundPhone, bool& hasQuestion);
    // The first page of the chain for an action (1 password, 2 phone,
    // 3 question) and what the account has; null for another action.
    static std::shared_ptr<AccountSafeTableViewController> chainFor(int settingType, bool boundPhone, bool hasQuestion);

    const std::vector<plat::Value>& infoitems() const { return m_Items; }
    void setInfoitems(std::vector<plat::Value> items) { m_Items = std::move(items); }
    KTMenuView& menu() const { return *m_Menu; }

private:
    std::vector<plat::Value> m_Items;
    std::shared_ptr<KTMenuView> m_Menu;
};
