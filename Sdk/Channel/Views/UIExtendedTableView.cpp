#include "Sdk/Channel/Views/UIExtendedTableView.h"

#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "PlatformKit/Views/ActivityIndicatorView.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Views/KTViews.h"

#include <algorithm>

namespace
{
// The paging inset: the last made table's inset with room for the footer.
plat::EdgeInsets& PagingInset()
{
    static plat::EdgeInsets inset;
    return inset;
}

std::string FormatLastUpdate(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char date[64];
    std::strftime(date, sizeof(date), "%m/%d/%Y %I:%M:", &local);
    return std::string("最后更新: ") + date + (local.tm_hour < 12 ? "上午" : "下午");
}
} // namespace

// The header over the rows: a line of text and a busy wheel. A pull past
// the threshold arms it; a release while armed starts the refresh.
class UIExtendedTableView::RefreshView : public plat::View
{
public:
    explicit RefreshView(plat::Rect frame) : plat::View(frame)
    {
        m_Label = std::make_shared<plat::Label>(plat::Rect(0, frame.size.height - 30, frame.size.width, 20));
        m_Label->setAlignment(plat::TextAlignment::Center);
        m_Label->setFontSize(13);
        m_Label->setTextColor(KTUtil::colorWithHex("3E3E3E"));
        m_Label->setAutoresizingMask(plat::kFlexibleWidth);
        addSubview(m_Label);
        m_Wheel = std::make_shared<plat::ActivityIndicatorView>(2);
        m_Wheel->setFrame(plat::Rect(40, frame.size.height - 40, 30, 30));
        m_Wheel->setHidden(true);
        addSubview(m_Wheel);
        showPulling();
    }

    void showPulling() { m_Label->setText(m_Refreshing ? "加载中..." : "下拉可以刷新"); }
    void didScroll(double offset)
    {
        if (!m_Refreshing)
            m_Label->setText(offset <= -kRefreshThreshold ? "松开即可刷新" : "下拉可以刷新");
    }
    // Whether the release starts a refresh.
    bool didEndDragging(double offset)
    {
        if (m_Refreshing || offset > -kRefreshThreshold)
            return false;
        m_Refreshing = true;
        setLoading(true);
        m_Label->setText("加载中...");
        return true;
    }
    void endRefreshing()
    {
        m_Refreshing = false;
        setLoading(false);
        showPulling();
    }
    void setLoading(bool on)
    {
        m_Wheel->setHidden(!on);
        if (on)
            m_Wheel->startAnimating();
        else
            m_Wheel->stopAnimating();
    }
    bool loading() const { return !m_Wheel->hidden(); }
    const std::string& text() const { return m_Label->text(); }

private:
    std::shared_ptr<plat::Label> m_Label;
    std::shared_ptr<plat::ActivityIndicatorView> m_Wheel;
    bool m_Refreshing = false;
};

UIExtendedTableView::UIExtendedTableView(plat::Rect frame) : plat::TableView(frame)
{
    m_Reachability = plat::NotificationCenter::defaultCenter().addObserver(
        this, "kReachabilityChangedNotification", nullptr, [this](const plat::Notification&) {
            m_NetworkConnected = true;
            m_Refresh->setHidden(!m_SupportRefresh);
            m_Pager->setHidden(!m_SupportPager);
        });
    PagingInset() = m_Inset;
    PagingInset().bottom += kPagerHeight;
    setShowsSeparators(false);
    m_Refresh = std::make_shared<RefreshView>(plat::Rect(0, -kRefreshThreshold, frame.size.width, kRefreshThreshold));
    m_Refresh->setAutoresizingMask(plat::kFlexibleWidth);
    addSubview(m_Refresh);
    m_Pager = NetWorkWorkingView::make(plat::Rect(0, -frame.size.height, frame.size.width, kPagerHeight));
    addSubview(m_Pager);
    m_Pager->hide();
    bringSubviewToFront(m_Refresh.get());
    setHeaderState(1);
    setBackgroundColor(plat::kClearColor);
}

UIExtendedTableView::~UIExtendedTableView() { plat::NotificationCenter::defaultCenter().removeObserver(this); }

void UIExtendedTableView::setSupportRefresh(bool on)
{
    m_SupportRefresh = on;
    m_Refresh->setHidden(!on);
}

void UIExtendedTableView::setSupportPager(bool on)
{
    m_SupportPager = on;
    m_Pager->setHidden(!on);
    if (!on)
        m_Pager->hide();
}

int UIExtendedTableView::numberOfRows() const
{
    return m_Delegate ? m_Delegate->numberOfRows(const_cast<UIExtendedTableView&>(*this)) : 0;
}

double UIExtendedTableView::heightForRow(int row) const
{
    return m_Delegate ? m_Delegate->heightForRow(const_cast<UIExtendedTableView&>(*this), row) : 44;
}

std::shared_ptr<plat::TableViewCell> UIExtendedTableView::cellForRow(int row)
{
    return m_Delegate ? m_Delegate->cellForRow(*this, row) : nullptr;
}

void UIExtendedTableView::setHeaderState(int state)
{
    switch (state)
    {
    case 0: m_Refresh->setLoading(false); break;
    case 1:
        m_Refresh->setLoading(false);
        updateDataSourceUpdatedTime();
        break;
    case 2: m_Refresh->setLoading(true); break;
    default: break;
    }
}

void UIExtendedTableView::setPagerState(int state)
{
    if (!m_SupportPager)
    {
        m_Pager->hide();
        return;
    }
    m_Pager->setHidden(false);
    if (state == 2)
    {
        m_Pager->show();
        m_Inset = PagingInset();
    }
    else
        m_Pager->hide();
}

void UIExtendedTableView::exScrollViewDidScroll()
{
    if (!m_NetworkConnected)
    {
        m_Pager->hide();
        m_Refresh->setHidden(true);
        return;
    }
    const double offset = contentOffset().y;
    const double height = frameHeight(*this);
    if (static_cast<int>(offset) < 0 && m_SupportRefresh)
        m_Refresh->didScroll(offset);
    if (!m_Dragging)
        return;
    const bool requesting = m_Delegate && m_Delegate->extendedTableDataSourceIsRequesting(*this);
    if (!requesting)
    {
        if (m_SupportRefresh && offset < 0)
        {
            if (offset > -kRefreshThreshold)
                setHeaderState(1);
            else if (offset < -kRefreshThreshold)
                setHeaderState(2);
        }
        const double contentHeight = contentSize().height;
        if (m_SupportPager && offset > contentHeight - height + 10)
        {
            if (!m_Pager->hidden() && frameY(*m_Pager) > contentHeight)
            {
                if (offset < 10)
                    m_Pager->hide();
            }
            else
            {
                setFrameY(*m_Pager, contentHeight);
                m_Pager->setHidden(false);
                m_Pager->show();
            }
            if (offset > 0 && offset > contentHeight - bounds().size.height - 200 && m_SupportPager)
            {
                if (m_Delegate)
                    m_Delegate->extendedTableDidTriggerLoadNextPage(*this);
                setPagerState(2);
                m_RequestType = kRequestNextPage;
            }
            else
                setPagerState(1);
        }
    }
    if (m_Inset.top != 0)
        m_Inset = plat::EdgeInsets();
}

void UIExtendedTableView::exScrollViewDidEndDragging()
{
    if (!m_NetworkConnected)
    {
        m_Pager->hide();
        m_Refresh->setHidden(true);
        return;
    }
    const double offset = contentOffset().y;
    if (static_cast<int>(offset) < 0 && m_SupportRefresh && m_Refresh->didEndDragging(offset))
    {
        m_Inset.top = kRefreshThreshold;
        if (m_Delegate)
        {
            m_RequestType = kRequestRefresh;
            m_Delegate->extendedTableDidTriggerRefresh(*this);
        }
    }
}

void UIExtendedTableView::extendTableViewDidEndDecelerating()
{
    if (m_Delegate && (!m_Delegate->extendedTableDataSourceIsRequesting(*this) || m_RequestType == kRequestRefresh))
        m_Pager->hide();
}

void UIExtendedTableView::dataSourceDidFinishedRequesting()
{
    m_Refresh->endRefreshing();
    m_Inset = plat::EdgeInsets();
    if (m_RequestType == kRequestNextPage || m_RequestType == kRequestRefresh)
    {
        if (m_RequestType == kRequestNextPage)
            setPagerState(1);
        else
            setHeaderState(1);
        setFrameY(*m_Pager, -frameHeight(*this));
        m_Pager->hide();
    }
    m_RequestType = kRequestNone;
    bringSubviewToFront(m_Refresh.get());
    bringSubviewToFront(m_Pager.get());
    if (!m_Dragging)
        settle();
}

void UIExtendedTableView::firstRefreshTable()
{
    m_Refresh->setHidden(false);
    m_Refresh->setLoading(true);
    m_Inset.top = kRefreshThreshold;
}

void UIExtendedTableView::updateDataSourceUpdatedTime()
{
    if (!m_Delegate)
        return;
    const std::optional<std::time_t> when = m_Delegate->extendedTableDataSourceLastUpdate(*this);
    if (!when)
        return;
    plat::UserDefaults& defaults = plat::UserDefaults::standard();
    defaults.setObject(kLastRefreshKey, plat::Value(FormatLastUpdate(*when)));
    defaults.synchronize();
}

bool UIExtendedTableView::refreshIndicatorShown() const { return m_Refresh->loading(); }
const std::string& UIExtendedTableView::refreshText() const { return m_Refresh->text(); }

void UIExtendedTableView::beginDragging()
{
    m_Dragging = true;
    m_OffsetAtTouch = contentOffset().y;
}

void UIExtendedTableView::dragToOffset(double y)
{
    setContentOffset(plat::Point{0, y});
    if (m_Delegate)
        m_Delegate->scrollViewDidScroll(*this);
}

void UIExtendedTableView::endDragging()
{
    m_Dragging = false;
    if (m_Delegate)
        m_Delegate->scrollViewDidEndDragging(*this, false);
    settle();
}

void UIExtendedTableView::settle()
{
    const double top = -m_Inset.top;
    const double bottom = std::max(top, contentSize().height + m_Inset.bottom - bounds().size.height);
    const double y = std::clamp(contentOffset().y, top, bottom);
    if (y != contentOffset().y)
        setContentOffset(plat::Point{0, y});
}

void UIExtendedTableView::touchesBegan(const plat::TouchSet& touches, const plat::TouchEvent&)
{
    if (touches.empty())
        return;
    m_TouchStartY = touches.front()->locationInWindow().y;
    beginDragging();
}

void UIExtendedTableView::touchesMoved(const plat::TouchSet& touches, const plat::TouchEvent&)
{
    if (touches.empty() || !m_Dragging)
        return;
    dragToOffset(m_OffsetAtTouch - (touches.front()->locationInWindow().y - m_TouchStartY));
}

void UIExtendedTableView::touchesEnded(const plat::TouchSet&, const plat::TouchEvent&)
{
    if (m_Dragging)
        endDragging();
}

void UIExtendedTableView::touchesCancelled(const plat::TouchSet& touches, const plat::TouchEvent& event)
{
    touchesEnded(touches, event);
}
