#include "Sdk/AccountCentre/KTMemberCenterViewController.h"

#include "PlatformKit/App/Device.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"
#include "Sdk/AccountCentre/AccountSafeViewController.h"
#include "Sdk/AccountCentre/KTBBSViewController.h"
#include "Sdk/AccountCentre/KTaboutViewController.h"
#include "Sdk/AccountCentre/MessageCenterViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/Views/KTImageView.h"
#include "Sdk/Channel/Views/KTViews.h"

namespace
{
constexpr int kAccountInformationTag = 1009;
constexpr double kSectionHeader = 6;

bool IsPad() { return plat::Device::current().userInterfaceIdiom() == plat::UserInterfaceIdiom::Pad; }

plat::Size PictureSize(const char* name)
{
    const std::optional<KTUtil::Image> image = KTUtil::imageNamed(name);
    return image ? image->size : plat::Size{0, 0};
}

plat::Value Item(const char* icon, const char* title, int type)
{
    plat::Value item;
    item.set("icon", KTUtil::imageResourceName(icon));
    item.set("title", title);
    item.set("settingtype", static_cast<int64_t>(type));
    return item;
}
} // namespace

KTMemberCenterViewController::~KTMemberCenterViewController()
{
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    MarluneAPI::clearListener(this);
}

void KTMemberCenterViewController::loadView() { setView(std::make_shared<KTBaseView>(plat::Rect(0, 0, 320, 568))); }

std::vector<plat::Value> KTMemberCenterViewController::menuItems(bool withForum)
{
    std::vector<plat::Value> items = {Item("ktn_safe", "帐号安全", 2), Item("ktn_message", "消息中心", 3)};
    if (withForum)
        items.push_back(Item("ktn_BBS", "论坛", 4));
    items.push_back(Item("ktn_about", "关于", 5));
    return items;
}

void KTMemberCenterViewController::viewDidLoad()
{
    plat::ViewController::viewDidLoad();
    std::weak_ptr<plat::ViewController> self = weak_from_this();
    auto page = [self]() -> KTMemberCenterViewController* {
        std::shared_ptr<plat::ViewController> s = self.lock();
        return s ? static_cast<KTMemberCenterViewController*>(s.get()) : nullptr;
    };
    plat::NotificationCenter::defaultCenter().addObserver(this, kRefreshUserInformationNotification, nullptr,
                                                          [page](const plat::Notification&) {
                                                              if (KTMemberCenterViewController* p = page())
                                                                  p->requestUserData();
                                                          });
    static_cast<KTBaseView&>(*view()).setBackgroundPatternImage(KTUtil::imageResourceName("bg.png"));
    view()->addSubview(MemberInfoLoad());
    std::shared_ptr<UserInfomation> user = KTUtil::UserInformation();
    m_Items = menuItems(user && !notNullString(user->forumURLString()).empty());
    buildTable();
    m_Switch = KTBaseView::bigRedButtonWithTitle("切换帐号");
    m_Switch->setAction([page](plat::Button&) {
        if (KTMemberCenterViewController* p = page())
            p->OtherAccountLogin();
    });
    m_Switch->setFrame(plat::Rect(8, m_Table->frame().maxY(), view()->bounds().size.width - 16, m_Switch->frame().size.height));
    view()->addSubview(m_Switch);
    MarluneAPI::listenTag(kAccountInformationTag, this, [page](const plat::Notification& n) {
        if (KTMemberCenterViewController* p = page())
            p->getMemberInfoResponse(n);
    });
    requestUserData();
}

std::shared_ptr<plat::ImageView> KTMemberCenterViewController::MemberInfoLoad()
{
    const double width = view()->bounds().size.width;
    m_Card = std::make_shared<plat::ImageView>(plat::Rect(8, plat::Device::current().systemVersionAtLeast("7.0") ? 25 : 8, 0, 0));
    m_Card->setUserInteractionEnabled(true);
    std::weak_ptr<plat::ViewController> self = weak_from_this();
    m_Back = std::make_shared<plat::Button>();
    m_Back->setTitle(plat::ControlState::Normal, "返回");
    m_Back->setTitleColor(plat::ControlState::Normal, plat::kWhiteColor);
    m_Back->setTitleFont(13);
    m_Back->setAction([self](plat::Button&) {
        if (auto s = self.lock())
            static_cast<KTMemberCenterViewController&>(*s).goback();
    });
    m_Card->addSubview(m_Back);
    const plat::Size frameSize = PictureSize("ktn_Head-portrait_bg");
    m_Frame = std::make_shared<plat::ImageView>(
        plat::Rect(IsPad() ? width / 2 + 20 : (width - 160) / 2, 47, frameSize.width, frameSize.height));
    m_Frame->setImageName(KTUtil::imageResourceName("ktn_Head-portrait_bg"));
    m_Card->addSubview(m_Frame);
    const plat::Rect f = m_Frame->frame();
    m_Avatar = std::make_shared<KTImageView>(plat::Rect(f.origin.x + 4, f.origin.y + 3, f.size.width - 8, f.size.height - 8));
    m_Avatar->setClipsToBounds(true);
    m_Avatar->setCornerRadius(m_Avatar->frame().size.width / 2);
    m_Card->addSubview(m_Avatar);
    m_Name = std::make_shared<plat::Label>(plat::Rect(f.maxX() + 7, 54, 140, 14));
    m_Name->setTextColor(plat::kWhiteColor);
    m_Name->setFontSize(13);
    m_Card->addSubview(m_Name);
    return m_Card;
}

void KTMemberCenterViewController::buildTable()
{
    const double width = view()->bounds().size.width - 16;
    m_Table = std::make_shared<plat::ColoredView>(plat::Rect(8, m_Card->frame().maxY() + 10, width, 240));
    m_Table->setBackgroundColor(plat::kClearColor);
    m_Table->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleBottomMargin);
    view()->addSubview(m_Table);
    std::weak_ptr<plat::ViewController> self = weak_from_this();
    auto action = [self](const plat::Value& item, int) {
        if (auto s = self.lock())
            static_cast<KTMemberCenterViewController&>(*s).startPushSettingView(static_cast<int>(item["settingtype"].asInteger()));
    };
    // Two sections under 6-point headers: the first two items, the rest.
    const std::vector<plat::Value> first(m_Items.begin(), m_Items.begin() + 2), rest(m_Items.begin() + 2, m_Items.end());
    double y = kSectionHeader;
    for (const std::vector<plat::Value>* items : {&first, &rest})
    {
        std::shared_ptr<KTMenuView> menu = KTMenuView::menuViewWithItems(*items, action);
        menu->setFrame(plat::Rect(0, y, width, 44.0 * static_cast<double>(items->size())));
        menu->setAutoresizingMask(plat::kFlexibleWidth);
        menu->reloadData();
        m_Table->addSubview(menu);
        m_Sections.push_back(menu);
        y += menu->frame().size.height + kSectionHeader;
    }
}

void KTMemberCenterViewController::viewWillAppear(bool animated)
{
    plat::ViewController::viewWillAppear(animated);
    if (plat::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true, animated);
    UpdatePageviewOrientation(interfaceOrientation());
}

void KTMemberCenterViewController::viewWillDisappear(bool animated)
{
    plat::ViewController::viewWillDisappear(animated);
    if (plat::NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false, animated);
}

void KTMemberCenterViewController::willRotateToInterfaceOrientation(int orientation, double duration)
{
    plat::ViewController::willRotateToInterfaceOrientation(orientation, duration);
    UpdatePageviewOrientation(orientation);
}

void KTMemberCenterViewController::UpdatePageviewOrientation(int orientation)
{
    if (orientation == 1 || orientation == 2)
        setPortraitView();
    else if (orientation == 3 || orientation == 4)
    {
        if (IsPad())
            setPortraitView();
        else
            setLandscapeView();
    }
}

void KTMemberCenterViewController::setPortraitView()
{
    const double width = view()->bounds().size.width;
    const plat::Size picture = PictureSize("ktn_Personal-center_bg");
    plat::View::animate(0.3, [&] {
        m_Card->setImageName(KTUtil::imageResourceName("ktn_Personal-center_bg"));
        m_Card->setStretchCaps(10, 10);
        setFrameWidth(*m_Card, width - 16);
        setFrameHeight(*m_Card, picture.height);
        m_Card->setAutoresizingMask(plat::kFlexibleWidth | plat::kFlexibleRightMargin);
    });
    m_Back->setBackgroundImage(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_return-top-up"), 3, 0);
    m_Back->setBackgroundImage(plat::ControlState::Highlighted, KTUtil::imageResourceName("ktn_return-top-up_pressed"), 3, 0);
    m_Back->setFrame(plat::Rect(10, 9, 55, PictureSize("ktn_return-top-up").height));
    setFrameX(*m_Frame, IsPad() ? picture.width / 2 + 20 : (picture.width - 160) / 2);
    setFrameY(*m_Frame, 47);
    setFrameX(*m_Avatar, frameX(*m_Frame) + 4);
    setFrameY(*m_Avatar, frameY(*m_Frame) + 3);
    m_Name->setAlignment(plat::TextAlignment::Left);
    m_Name->setFrame(plat::Rect(frameX(*m_Frame) + frameWidth(*m_Frame) + 7, 56, 140, 14));
    m_Table->setFrame(plat::Rect(8, m_Card->frame().maxY() + 10, width - 16, 240));
    setFrameX(*m_Switch, 8);
    setFrameY(*m_Switch, frameY(*m_Table) + frameHeight(*m_Table) + 6);
    setFrameWidth(*m_Switch, width - 16);
}

void KTMemberCenterViewController::setLandscapeView()
{
    const double width = view()->bounds().size.width;
    const plat::Size picture = PictureSize("ktn_bg_heng");
    plat::View::animate(0.3, [&] {
        m_Card->setImageName(KTUtil::imageResourceName("ktn_bg_heng"));
        setFrameWidth(*m_Card, picture.width);
        setFrameHeight(*m_Card, picture.height);
        m_Card->setAutoresizingMask(plat::kFlexibleHeight | plat::kFlexibleBottomMargin);
    });
    m_Back->setBackgroundImage(plat::ControlState::Normal, KTUtil::imageResourceName("ktn_return-black_normal_heng"), 3, 0);
    m_Back->setBackgroundImage(plat::ControlState::Highlighted, KTUtil::imageResourceName("ktn_return-black_pressed_heng"), 3, 0);
    m_Back->setFrame(plat::Rect(10, 9, 43, PictureSize("ktn_return-black_normal_heng").height));
    setFrameX(*m_Frame, (frameWidth(*m_Card) - frameWidth(*m_Frame)) / 2);
    setFrameY(*m_Frame, 78);
    setFrameX(*m_Avatar, frameX(*m_Frame) + 4);
    setFrameY(*m_Avatar, frameY(*m_Frame) + 3);
    m_Name->setCenter(m_Frame->center());
    setFrameY(*m_Name, m_Frame->frame().maxY() + 6);
    m_Name->setAlignment(plat::TextAlignment::Center);
    const double switchHeight = frameHeight(*m_Switch);
    m_Table->setFrame(plat::Rect(m_Card->frame().maxX() + 7, frameY(*m_Card), width - frameWidth(*m_Card) - 22,
                                 frameHeight(*m_Card) - switchHeight - 6));
    setFrameWidth(*m_Switch, frameWidth(*m_Table));
    setFrameX(*m_Switch, frameX(*m_Table));
    setFrameY(*m_Switch, frameY(*m_Table) + frameHeight(*m_Table) + 6);
}

void KTMemberCenterViewController::requestUserData()
{
    ++m_Requests;
    MarluneAPI::AccountInformation();
}

void KTMemberCenterViewController::getMemberInfoResponse(const plat::Notification& notification)
{
    if (!MarluneAPI::isSuccessNotification(notification))
        return KTUtil::messageBox(AccountCentre::failureText(notification));
    if (notification.userInfo["tag"].asInteger() != kAccountInformationTag)
        return;
    const plat::Value& response = notification.userInfo["response"];
    KTUtil::setMemberCenterInfomation(response);
    m_Avatar->setImageWithURL(notNullString(response["avatar_url"]));
    std::shared_ptr<UserInfomation> user = KTUtil::UserInformation();
    m_Name->setText(user ? notNullString(user->nickName) : "");
}

void KTMemberCenterViewController::startPushSettingView(int settingType)
{
    std::shared_ptr<plat::ViewController> page;
    switch (settingType)
    {
    case 2: page = std::make_shared<AccountSafeViewController>(); break;
    case 3: page = std::make_shared<MessageCenterViewController>(); break;
    case 4:
    case 6:
    {
        auto web = std::make_shared<KTBBSViewController>();
        web->setIsGameZoneWebView(settingType == 6);
        page = web;
        break;
    }
    case 5: page = std::make_shared<KTaboutViewController>(); break;
    default: return;
    }
    if (plat::NavigationController* navigation = navigationController())
        navigation->pushViewController(page, true);
}

void KTMemberCenterViewController::goback()
{
    if (plat::NavigationController* navigation = navigationController())
        navigation->dismissViewControllerAnimated(true, nullptr);
}

void KTMemberCenterViewController::OtherAccountLogin()
{
    plat::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The logout waits for the centre to have closed; automatic login goes
    // off, so the login screen follows.
    navigation->dismissViewControllerAnimated(true, [] {
        RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
        facade.KTLogout();
        KTUtil::sendLogoutResultNotification();
        KTUtil::setIsAutoLogin(false);
        facade.KTLogin();
    });
}
