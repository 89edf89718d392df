// The message centre: the channel's messages to the signed-in account, ten
// a page, with pull-down refresh and the next page past the end.
#pragma once

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "Sdk/AccountCentre/MemberTableItemViewController.h"
#include "Sdk/Channel/Views/UIExtendedTableView.h"

#include <memory>
#include <vector>

// A message as a card: its text, under a line its sender and its date.
class MessageCenterCell : public plat::TableViewCell
{
public:
    MessageCenterCell(std::string reuseIdentifier, double width);
    void fillCellWithData(const plat::Value& message);

    plat::ImageView& bgView() const { return *m_Background; }
    plat::Label& messageContent() const { return *m_Content; }
    plat::Label& messageType() const { return *m_Type; }
    plat::Label& messageDate() const { return *m_Date; }

private:
    std::shared_ptr<plat::ImageView> m_Background;
    std::shared_ptr<plat::Label> m_Content, m_Type, m_Date;
    std::shared_ptr<plat::ColoredView> m_Separator;
};

class MessageCenterViewController : public MemberTableItemViewController, public UIExtendedTableViewDelegate
{
public:
    static constexpr int kPageSize = 10;
    static constexpr double kRowHeight = 135;

    ~MessageCenterViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
    unsigned supportedInterfaceOrientations() const override { return 30; }
    bool shouldAutorotate() const override { return true; }

    void UpdatePageviewOrientation(int orientation);
    void requestfinished(const plat::Notification& notification);
    void arrangeData(const plat::Value& reply);

    void extendedTableDidTriggerRefresh(UIExtendedTableView& table) override;
    void extendedTableDidTriggerLoadNextPage(UIExtendedTableView& table) override;
    bool extendedTableDataSourceIsRequesting(UIExtendedTableView& table) override;
    int numberOfRows(UIExtendedTableView& table) override;
    double heightForRow(UIExtendedTableView&, int) override { return kRowHeight; }
    std::shared_ptr<plat::TableViewCell> cellForRow(UIExtendedTableView& table, int row) override;
    void scrollViewDidScroll(UIExtendedTableView& table) override;
    void scrollViewDidEndDragging(UIExtendedTableView& table, bool decelerate) override;

    UIExtendedTableView& tableView() const { return *m_Table; }
    plat::Label& tipLable() const { return *m_Tip; }
    const std::vector<plat::Value>& arrData() const { return m_Data; }
    int currentPage() const { return m_CurrentPage; }

private:
    void request(int page);

    std::shared_ptr<UIExtendedTableView> m_Table;
    std::shared_ptr<plat::Label> m_Tip;
    std::vector<plat::Value> m_Data;
    int m_CurrentPage = 0;
    // The page asked for and not answered yet (0: none): while it runs the
    // list asks for no other.
    int m_Pending = 0;
};
