// The drop-down list of the accounts saved on the device, under an account
// field: at most three rows show at a time; a pick makes the account the
// last one; a row's remove button forgets the account. Its owner hears a
// pick and the list's shrinking through the delegate.
#pragma once

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/TextControls.h"
#include "Sdk/Channel/Core/KTUtil.h"

#include <memory>
#include <optional>
#include <vector>

class KTUsersTableView;

class KTUsersTableViewDelegate
{
public:
    virtual ~KTUsersTableViewDelegate() = default;
    // An account was picked; none asks the owner to close the list.
    virtual void didSelectedUser(const std::optional<KTUtil::SavedAccount>& account) = 0;
    // The visible list shrank after a removal.
    virtual void updateHightFrom(double from, double to) = 0;
    virtual bool canEditKTUsersTableView(KTUsersTableView&) = 0;
};

class KTUsersTableView : public plat::TableView
{
public:
    static constexpr double kRowHeight = 44;
    static constexpr int kMaxVisibleRows = 3;
    static constexpr int kRemoveButtonTag = 101;
    static constexpr int kSeparatorTag = 100;

    explicit KTUsersTableView(plat::Rect frame = plat::Rect());
    ~KTUsersTableView() override;

    // min(count, 3) x 44 - 1 for a list with accounts.
    int reallyHight() const;
    // Refreshes the copy when the number of saved accounts changed, then
    // answers whether there is an account to show.
    bool canAppearUserList();

    // Not owned; the owner clears it before it goes.
    void setChooseUserDelegate(KTUsersTableViewDelegate* delegate) { m_Delegate = delegate; }
    KTUsersTableViewDelegate* chooseUserDelegate() const { return m_Delegate; }
    const std::vector<KTUtil::SavedAccount>& accounts() const { return m_Accounts; }

    int numberOfRows() const override { return static_cast<int>(m_Accounts.size()); }
    double heightForRow(int) const override { return kRowHeight; }
    std::shared_ptr<plat::TableViewCell> cellForRow(int row) override;
    void didSelectRow(int row) override;

    // The remove button of the row under the button's origin.
    void onRemoveUserButton(plat::Button& sender);

private:
    std::vector<KTUtil::SavedAccount> m_Accounts;
    KTUsersTableViewDelegate* m_Delegate = nullptr;
    plat::ObserverId m_Observer = 0;
};
