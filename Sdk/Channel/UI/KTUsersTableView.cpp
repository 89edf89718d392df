// The saved-accounts drop-down list.
#include "Sdk/Channel/UI/KTUsersTableView.h"

#include "Sdk/Channel/Views/KTViews.h"

#include <algorithm>

KTUsersTableView::KTUsersTableView(plat::Rect frame) : plat::TableView(frame)
{
    // The list works on its own copy of the saved accounts, so a later change to the store shows
    // up here through canAppearUserList() or the remove button.
    m_Accounts = KTUtil::allUserInformations();
    auto background = std::make_shared<plat::ImageView>();
    background->setImageName(KTUtil::imageResourceName("ktn_Registered_hidden_bg.png"));
    background->setStretchCaps(5, 4);
    setBackgroundView(background);
    setBackgroundColor(plat::kClearColor);
    setShowsSeparators(false);
    setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleHeight);
    // The delegate is looked up when the notification arrives, so it may be set after
    // construction. The handler captures this, which is why the destructor has to remove
    // m_Observer.
    m_Observer = plat::NotificationCenter::defaultCenter().addObserver(
        this, kKeyboardShouldHideNotification, nullptr, [this](const plat::Notification&) {
            if (m_Delegate)
                m_Delegate->didSelectedUser(std::nullopt);
        });
}

KTUsersTableView::~KTUsersTableView() { plat::NotificationCenter::defaultCenter().removeObserver(m_Observer); }

// The 1 taken off is the separator line of the last visible row, which cellForRow() hides. Two
// accounts give 2 * 44 - 1 = 87, five are capped at three rows and give 131, and an empty list
// gives 0 rather than -1.
int KTUsersTableView::reallyHight() const
{
    const int rows = std::min(static_cast<int>(m_Accounts.size()), kMaxVisibleRows);
    return rows == 0 ? 0 : rows * static_cast<int>(kRowHeight) - 1;
}

bool KTUsersTableView::canAppearUserList()
{
    std::vector<KTUtil::SavedAccount> fresh = KTUtil::allUserInformations();
    if (fresh.size() != m_Accounts.size())
        m_Accounts = std::move(fresh);
    return !m_Accounts.empty();
}

std::shared_ptr<plat::TableViewCell> KTUsersTableView::cellForRow(int row)
{
    auto cell = std::make_shared<plat::TableViewCell>("Cell");
    const double width = bounds().size.width;
    cell->setFrame(plat::Rect(0, 0, width, kRowHeight));
    cell->setBackgroundColor(plat::kClearColor);
    cell->textLabel().setBackgroundColor(plat::kClearColor);
    cell->textLabel().setFontSize(14);
    cell->textLabel().setTextColor(plat::kGrayColor);
    // The label ends at 15 + (width - 60) = width - 45, exactly where the remove button begins.
    cell->textLabel().setFrame(plat::Rect(15, 0, width - 60, kRowHeight));
    cell->textLabel().setAutoresizingMask(plat::kFlexibleWidth);
    if (m_Delegate && m_Delegate->canEditKTUsersTableView(*this))
    {
        std::shared_ptr<plat::Button> remove = KTBaseView::closeButton();
        remove->setFrame(plat::Rect(width - 45, (kRowHeight - 40) / 2, 45, 40));
        remove->setTag(kRemoveButtonTag);
        remove->setAutoresizingMask(plat::kFlexibleLeftMargin);
        remove->setAction([this](plat::Button& sender) { onRemoveUserButton(sender); });
        cell->addSubview(remove);
    }
    std::shared_ptr<plat::ColoredView> line = KTBaseView::splitView();
    line->setFrame(plat::Rect(1, 43, width - 2, 1));
    line->setAutoresizingMask(plat::kFlexibleWidth);
    line->setTag(kSeparatorTag);
    cell->addSubview(line);
    cell->textLabel().setText(m_Accounts[static_cast<size_t>(row)].user);
    line->setHidden(row + 1 >= numberOfRows());
    return cell;
}

void KTUsersTableView::didSelectRow(int row)
{
    deselectRow(row, true);
    if (row < 0 || row >= numberOfRows() || !m_Delegate)
        return;
    // A copy, so the account handed to the delegate stays valid even if m_Accounts is replaced
    // during the call.
    const KTUtil::SavedAccount account = m_Accounts[static_cast<size_t>(row)];
    // The pick becomes the last account before the owner hears of it.
    KTUtil::saveUserName(account.user, account.pass);
    m_Delegate->didSelectedUser(account);
}

void KTUsersTableView::onRemoveUserButton(plat::Button& sender)
{
    // The reload below drops the button's cell: the button is kept until
    // its action has returned.
    std::shared_ptr<plat::View> keep = sender.weak_from_this().lock();
    const plat::Point at = sender.convertPointToView(plat::Point{0, 0}, this);
    // The row comes from the button's position, not its tag, since each remove button carries the
    // same tag. A button 2 points down in row 2 sits at 2 * 44 + 2 = 90, and 90 / 44 truncates to
    // 2. The test for a negative y is needed because truncation would turn -10 / 44 into row 0.
    const int row = static_cast<int>(at.y / kRowHeight);
    if (at.y < 0 || row < 0 || row >= numberOfRows())
        return;
    KTUtil::removeUsername(m_Accounts[static_cast<size_t>(row)].user);
    // The copy must shrink before reloadData(), because numberOfRows() and cellForRow() read it.
    m_Accounts.erase(m_Accounts.begin() + row);
    reloadData();
    // With three or more accounts left the visible height stays at 131, so the owner is not told.
    // Going from three to two takes off 44 (131 to 87); removing the last one takes off 43, which
    // brings the height to 0.
    if (m_Accounts.size() < static_cast<size_t>(kMaxVisibleRows))
    {
        const double shrink = m_Accounts.empty() ? kRowHeight - 1 : kRowHeight;
        const double height = frame().size.height;
        if (m_Delegate)
            m_Delegate->updateHightFrom(height, height - shrink);
    }
}
