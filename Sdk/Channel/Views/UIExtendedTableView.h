// A list for server-backed pages of rows: pulling it down past its top
// starts a refresh, dragging it up past its end asks for the next page. It
// loads nothing itself: it asks its owner (the extended delegate) to
// refresh or to load a page and whether a request is running, and is told
// by the owner when the request has finished. The owner also answers the
// rows and hears the scroll events, which it passes back to
// exScrollViewDidScroll and exScrollViewDidEndDragging.
#pragma once

#include "PlatformKit/Views/TextControls.h"

#include <ctime>
#include <memory>
#include <optional>

class NetWorkWorkingView;
class UIExtendedTableView;

class UIExtendedTableViewDelegate
{
public:
    virtual ~UIExtendedTableViewDelegate() = default;
    virtual void extendedTableDidTriggerRefresh(UIExtendedTableView& table) = 0;
    virtual void extendedTableDidTriggerLoadNextPage(UIExtendedTableView& table) = 0;
    virtual bool extendedTableDataSourceIsRequesting(UIExtendedTableView& table) = 0;
    // When the list was last loaded; none by default.
    virtual std::optional<std::time_t> extendedTableDataSourceLastUpdate(UIExtendedTableView&) { return std::nullopt; }

    // The rows.
    virtual int numberOfRows(UIExtendedTableView& table) = 0;
    virtual double heightForRow(UIExtendedTableView&, int) { return 44; }
    virtual std::shared_ptr<plat::TableViewCell> cellForRow(UIExtendedTableView& table, int row) = 0;

    // The scroll events of a drag.
    virtual void scrollViewDidScroll(UIExtendedTableView& table) = 0;
    virtual void scrollViewDidEndDragging(UIExtendedTableView& table, bool decelerate) = 0;
};

class UIExtendedTableView : public plat::TableView
{
public:
    // How far the list must be pulled down before a release refreshes it.
    static constexpr double kRefreshThreshold = 65;
    static constexpr double kPagerHeight = 40;
    static constexpr const char* kLastRefreshKey = "extendedTable_LastRefresh";

    enum RequestType
    {
        kRequestNone = 0,
        kRequestRefresh = 1,
        kRequestNextPage = 2
    };

    explicit UIExtendedTableView(plat::Rect frame);
    ~UIExtendedTableView() override;

    // Not owned; the owner clears it before it goes.
    void setExtendedDelegate(UIExtendedTableViewDelegate* delegate) { m_Delegate = delegate; }
    UIExtendedTableViewDelegate* extendedDelegate() const { return m_Delegate; }

    void setSupportRefresh(bool on);
    void setSupportPager(bool on);
    bool supportsRefresh() const { return m_SupportRefresh; }
    bool supportsPager() const { return m_SupportPager; }
    int requestType() const { return m_RequestType; }
    void setRequestType(int type) { m_RequestType = type; }
    bool networkConnected() const { return m_NetworkConnected; }
    void setNetworkConnected(bool on) { m_NetworkConnected = on; }

    // The content inset: extra room above (a refresh running) or below (a
    // page loading) the rows.
    plat::EdgeInsets contentInset() const { return m_Inset; }
    void setContentInset(plat::EdgeInsets inset) { m_Inset = inset; }

    void exScrollViewDidScroll();
    void exScrollViewDidEndDragging();
    void extendTableViewDidEndDecelerating();
    // Ends the indicator of the request that ran, restores the inset.
    void dataSourceDidFinishedRequesting();
    void firstRefreshTable();
    void updateDataSourceUpdatedTime();

    // A drag, as the touches make it (and tests): the list follows the
    // finger; on release it settles within its rows and insets.
    void beginDragging();
    void dragToOffset(double y);
    void endDragging();
    bool isDragging() const { return m_Dragging; }

    // The header's loading look and the footer, for checks.
    bool refreshIndicatorShown() const;
    const std::string& refreshText() const;
    NetWorkWorkingView& pagerView() const { return *m_Pager; }

    int numberOfRows() const override;
    double heightForRow(int row) const override;
    std::shared_ptr<plat::TableViewCell> cellForRow(int row) override;

    void touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesMoved(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesEnded(const plat::TouchSet& touches, const plat::TouchEvent& event) override;
    void touchesCancelled(const plat::TouchSet& touches, const plat::TouchEvent& event) override;

private:
    class RefreshView;
    void setHeaderState(int state);
    void setPagerState(int state);
    void settle();

    UIExtendedTableViewDelegate* m_Delegate = nullptr;
    std::shared_ptr<RefreshView> m_Refresh;
    std::shared_ptr<NetWorkWorkingView> m_Pager;
    plat::EdgeInsets m_Inset;
    plat::ObserverId m_Reachability = 0;
    bool m_SupportRefresh = true;
    bool m_SupportPager = true;
    bool m_NetworkConnected = true;
    bool m_Dragging = false;
    int m_RequestType = kRequestNone;
    double m_TouchStartY = 0, m_OffsetAtTouch = 0;
};
