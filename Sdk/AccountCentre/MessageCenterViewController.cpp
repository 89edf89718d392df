#include "Sdk/AccountCentre/MessageCenterViewController.h"

#include "PlatformKit/App/Device.h"
#include "PlatformKit/Views/Screen.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kListTag = 1021;
constexpr const char* kNoReplyText = "亲，网络不给力，请稍后重试！";
} // namespace

MessageCenterCell::MessageCenterCell(std::string reuseIdentifier, double width) : plat::TableViewCell(std::move(reuseIdentifier))
{
    setBackgroundColor(plat::kClearColor);
    setFrame(plat::Rect(0, 0, width, MessageCenterViewController::kRowHeight));
    const plat::Color ink = KTUtil::colorWithHex("3e3e3e");
    m_Background = std::make_shared<plat::ImageView>(plat::Rect(8, 0, width - 14, 127));
    const std::optional<KTUtil::Image> card = KTUtil::imageNamed("ktn_list_content_bg.png");
    m_Background->setImageName(KTUtil::imageResourceName("ktn_list_content_bg.png"));
    if (card && card->scale == 2)
        m_Background->setStretchCaps(5, 4);
    else
        m_Background->setStretchCaps(8, 6);
    m_Background->setAutoresizingMask(plat::kFlexibleWidth);
    addSubview(m_Background);
    m_Content = std::make_shared<plat::Label>(plat::Rect(8, 1, 290, 94));
    m_Content->setNumberOfLines(5);
    m_Content->setFontSize(13);
    m_Content->setTextColor(ink);
    m_Content->setAutoresizingMask(plat::kFlexibleWidth);
    m_Background->addSubview(m_Content);
    m_Separator = std::make_shared<plat::ColoredView>(plat::Rect(9, 94, frameWidth(*m_Background) - 2, 1));
    m_Separator->setBackgroundColor(KTUtil::colorWithHex("CCCCCC"));
    m_Separator->setAutoresizingMask(plat::kFlexibleWidth);
    addSubview(m_Separator);
    m_Type = std::make_shared<plat::Label>(plat::Rect(30, 100, 60, 20));
    m_Type->setFontSize(10);
    m_Type->setTextColor(ink);
    addSubview(m_Type);
    m_Date = std::make_shared<plat::Label>(plat::Rect(width - 80, 100, 60, 20));
    m_Date->setFontSize(10);
    m_Date->setTextColor(ink);
    m_Date->setAlignment(plat::TextAlignment::Right);
    m_Date->setAutoresizingMask(plat::kFlexibleLeftMargin);
    addSubview(m_Date);
}

void MessageCenterCell::fillCellWithData(const plat::Value& message)
{
    m_Type->setText(safeObjectForKey(message, "createdByInfo"));
    m_Date->setText(safeObjectForKey(message, "createdDate"));
    m_Content->setText(safeObjectForKey(message, "content"));
}

MessageCenterViewController::~MessageCenterViewController()
{
    MarluneAPI::clearlistenTag(kListTag, this);
    if (m_Table)
        m_Table->setExtendedDelegate(nullptr);
}

void MessageCenterViewController::viewDidLoad()
{
    MemberTableItemViewController::viewDidLoad();
    navigationItem().title = "消息中心";
    m_CurrentPage = 0;
    plat::View& page = *mainView();
    const plat::Size size = page.bounds().size;
    m_Table = std::make_shared<UIExtendedTableView>(plat::Rect(0, 8, size.width, size.height - 44 - 10));
    m_Table->setBackgroundColor(plat::kClearColor);
    m_Table->setAutoresizingMask(plat::kFlexibleWidth);
    m_Table->setExtendedDelegate(this);
    page.addSubview(m_Table);
    m_Tip = std::make_shared<plat::Label>(plat::Rect((size.width - 100) / 2, 60, 100, 20));
    m_Tip->setText("暂无消息");
    m_Tip->setFontSize(13);
    m_Tip->setAlignment(plat::TextAlignment::Center);
    m_Tip->setTextColor(plat::Color{1, 0.5, 0, 1});
    m_Tip->setHidden(true);
    m_Tip->setAutoresizingMask(plat::kFlexibleLeftMargin | plat::kFlexibleRightMargin);
    m_Table->addSubview(m_Tip);
    m_Data.clear();
    std::weak_ptr<plat::ViewController> self = weak_from_this();
    MarluneAPI::listenTag(kListTag, this, [self](const plat::Notification& n) {
        if (auto s = self.lock())
            static_cast<MessageCenterViewController&>(*s).requestfinished(n);
    });
    m_CurrentPage = 1;
    request(1);
}

void MessageCenterViewController::request(int page)
{
    m_Pending = page;
    MarluneAPI::GetListMessage(page);
}

void MessageCenterViewController::viewWillAppear(bool animated)
{
    MemberTableItemViewController::viewWillAppear(animated);
    UpdatePageviewOrientation(interfaceOrientation());
}

void MessageCenterViewController::willRotateToInterfaceOrientation(int orientation, double duration)
{
    MemberTableItemViewController::willRotateToInterfaceOrientation(orientation, duration);
    UpdatePageviewOrientation(orientation);
}

void MessageCenterViewController::UpdatePageviewOrientation(int orientation)
{
    if (plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad)
        return setFrameHeight(*m_Table, view()->bounds().size.height - 8);
    if (orientation == 1 || orientation == 2)
        setFrameHeight(*m_Table, plat::Screen::mainScreen().bounds().size.height > 480 ? 504 : 415);
    else if (orientation == 3 || orientation == 4)
        setFrameHeight(*m_Table, 266);
}

void MessageCenterViewController::requestfinished(const plat::Notification& notification)
{
    const int asked = m_Pending;
    m_Pending = 0;
    if (MarluneAPI::isSuccessNotification(notification))
    {
        if (notification.userInfo["tag"].asInteger() != kListTag)
            return;
        if (m_CurrentPage == 1)
            m_Data.clear();
        arrangeData(notification.userInfo["response"]);
        m_Table->reloadData();
        m_Table->dataSourceDidFinishedRequesting();
        m_Table->bringSubviewToFront(m_Tip.get());
        m_Tip->setHidden(!m_Data.empty());
        return;
    }
    m_Tip->setHidden(false);
    m_Table->bringSubviewToFront(m_Tip.get());
    KTUtil::messageBox(AccountCentre::failureText(notification, kNoReplyText));
    // A next page that failed is asked for again the next time, and its
    // indicator ends now instead of with the next success.
    if (asked > 1 && asked == m_CurrentPage)
    {
        --m_CurrentPage;
        m_Table->dataSourceDidFinishedRequesting();
    }
}

void MessageCenterViewController::arrangeData(const plat::Value& reply)
{
    const plat::Value& messages = reply["messages"];
    size_t received = 0;
    if (messages.kind() == plat::Value::Kind::Array)
        for (const plat::Value& message : messages.asArray())
        {
            m_Data.push_back(message);
            ++received;
        }
    m_Table->setSupportPager(received >= static_cast<size_t>(kPageSize));
}

void MessageCenterViewController::extendedTableDidTriggerRefresh(UIExtendedTableView&)
{
    m_CurrentPage = 1;
    request(1);
}

void MessageCenterViewController::extendedTableDidTriggerLoadNextPage(UIExtendedTableView&)
{
    ++m_CurrentPage;
    request(m_CurrentPage);
}

bool MessageCenterViewController::extendedTableDataSourceIsRequesting(UIExtendedTableView&) { return m_Pending != 0; }

int MessageCenterViewController::numberOfRows(UIExtendedTableView&) { return static_cast<int>(m_Data.size()); }

std::shared_ptr<plat::TableViewCell> MessageCenterViewController::cellForRow(UIExtendedTableView& table, int row)
{
    auto cell = std::make_shared<MessageCenterCell>("MessageCenterCell", table.bounds().size.width);
    cell->setAutoresizingMask(plat::kFlexibleWidth);
    cell->fillCellWithData(m_Data[static_cast<size_t>(row)]);
    return cell;
}

void MessageCenterViewController::scrollViewDidScroll(UIExtendedTableView& table) { table.exScrollViewDidScroll(); }
void MessageCenterViewController::scrollViewDidEndDragging(UIExtendedTableView& table, bool) { table.exScrollViewDidEndDragging(); }
