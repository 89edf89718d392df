// The member centre and its plain pages against the stand-in: the menu
// with and without a forum, the avatar through the image cache, the
// refresh, switching account, the message centre's paging, the web page's
// loads, the about page, and the pull-to-refresh list's thresholds.
#include "PlatformKit/Preferences/UserDefaults.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/AccountCentre/AccountSafeViewController.h"
#include "Sdk/AccountCentre/KTBBSViewController.h"
#include "Sdk/AccountCentre/KTaboutViewController.h"
#include "Sdk/AccountCentre/MessageCenterViewController.h"
#include "Sdk/Channel/Views/KTImageView.h"
#include "Sdk/Channel/Views/KTViews.h"
#include "Tests/Sdk/AccountCentre/AccountCentreFixture.h"

namespace
{
LocalServices::ChannelAccount Player(const std::string& forum = "", const std::string& channel = "")
{
    return {"member1", "secret56", "会员一", "", "", "", "", forum, channel};
}

std::string Message(int n)
{
    return nlohmann::json{{"content", "消息 " + std::to_string(n)}, {"createdByInfo", "系统"}, {"createdDate", "2026-12-0" + std::to_string(n % 9 + 1)}}.dump();
}
} // namespace

TEST_F(AccountCentrePages, TheCentreShowsItsMenuAvatarAndNameAndFollowsRefreshes)
{
    signInAs(Player());
    KTMemberCenterViewController& centre = openCentre();
    EXPECT_TRUE(navigation()->navigationBarHidden());
    // No forum: three items, the second section one row high.
    ASSERT_EQ(centre.infoitems().size(), 3u);
    const char* titles[] = {"帐号安全", "消息中心", "关于"};
    const int types[] = {2, 3, 5};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(centre.infoitems()[i]["title"].asString(), titles[i]);
        EXPECT_EQ(centre.infoitems()[i]["settingtype"].asInteger(), types[i]);
    }
    EXPECT_EQ(frameHeight(centre.section(0)), 88);
    EXPECT_EQ(frameHeight(centre.section(1)), 44);
    EXPECT_EQ(centre.accountname().text(), "会员一");
    // Portrait layout on a 320-point screen.
    EXPECT_EQ(frameY(centre.memberInfoview()), 25);
    EXPECT_EQ(frameWidth(centre.memberInfoview()), 304) << centre.view()->bounds().size.width << " " << frameX(centre.memberInfoview()) << " card " << KTUtil::imageNamed("ktn_Personal-center_bg")->size.width << " heng " << KTUtil::imageNamed("ktn_bg_heng")->size.width;
    EXPECT_EQ(frameY(centre.tableview()), centre.memberInfoview().frame().maxY() + 10);
    EXPECT_EQ(frameY(centre.changeAccountbtn()), centre.tableview().frame().maxY() + 6);
    // The avatar arrives through the cache.
    ASSERT_TRUE(until([&] { return centre.accountlogo().image() != nullptr; }));
    EXPECT_EQ(centre.accountlogo().image()->width, 16);
    EXPECT_EQ(centre.accountlogo().cornerRadius(), frameWidth(centre.accountlogo()) / 2);
    // Landscape on a phone, portrait on an iPad.
    centre.UpdatePageviewOrientation(3);
    EXPECT_EQ(centre.memberInfoview().imageName(), KTUtil::imageResourceName("ktn_bg_heng"));
    EXPECT_EQ(frameX(centre.tableview()), centre.memberInfoview().frame().maxX() + 7);
    plat::Device::current().setModel("iPad", "iPad3,1", plat::UserInterfaceIdiom::Pad);
    centre.UpdatePageviewOrientation(4);
    EXPECT_EQ(centre.memberInfoview().imageName(), KTUtil::imageResourceName("ktn_Personal-center_bg"));
    plat::Device::current().setModel("iPhone", "iPhone5,1", plat::UserInterfaceIdiom::Phone);
    centre.UpdatePageviewOrientation(1);
    // A refresh asks again; a failed reply keeps the name.
    const int asked = centre.requests();
    standIn->injectFault("accountinfo", LocalServices::ChannelStandIn::Fault::BadParameter);
    plat::NotificationCenter::defaultCenter().post("MCRefreshUserInformation");
    ASSERT_TRUE(replied(1009, 2));
    EXPECT_EQ(centre.requests(), asked + 1);
    EXPECT_EQ(hud(), "参数错误");
    EXPECT_EQ(centre.accountname().text(), "会员一");
    // Each menu item opens its page; Back returns to the centre.
    for (int type : {2, 3, 5})
    {
        SCOPED_TRACE(type);
        centre.startPushSettingView(type);
        wait(0.4);
        auto* page = dynamic_cast<MemberTableItemViewController*>(navigation()->topViewController());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(navigation()->navigationBarHidden());
        page->backButtonTaped();
        wait(0.4);
        EXPECT_EQ(navigation()->topViewController(), &centre);
    }
    centre.startPushSettingView(6);
    wait(0.4);
    auto* web = top<KTBBSViewController>();
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->isGameZoneWebView());
}

TEST_F(AccountCentrePages, AForumAddressAddsTheForumAndItsPageShowsTheTitleOnly)
{
    const std::string forum = server.httpsUrl("/channel/forum");
    signInAs(Player(forum, "ftp://zone.example/"));
    KTMemberCenterViewController& centre = openCentre();
    ASSERT_EQ(centre.infoitems().size(), 4u);
    EXPECT_EQ(centre.infoitems()[2]["title"].asString(), "论坛");
    EXPECT_EQ(centre.infoitems()[2]["settingtype"].asInteger(), 4);
    EXPECT_EQ(frameHeight(centre.section(1)), 88);
    // The page starts its load as it is pushed; the page's reply can come
    // only through the run loop, so the loading box is seen before it.
    centre.section(1).selectRow(0);
    auto* web = top<KTBBSViewController>();
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->isGameZoneWebView());
    EXPECT_EQ(web->webView()->url(), forum);
    EXPECT_EQ(hud(), "加载中....");
    EXPECT_EQ(plat::ProgressHud::hostView(), web->view()) << "the loading box is over the page";
    ASSERT_TRUE(until([&] { return !web->webView()->isLoading(); }));
    EXPECT_EQ(web->webView()->shownText(), "Forum") << "the title, and no script changed it";
    EXPECT_EQ(hud(), "");
    web->backButtonTaped();
    wait(0.4);

    // The zone address is no http(s) address; a missing page is a status
    // of 404; both fail with the full-width mark.
    auto check = [&](KTBBSViewController& page) {
        ASSERT_TRUE(until([&] { return !page.webView()->isLoading(); }));
        EXPECT_EQ(hud(), "亲，网络不给力，请稍后重试！");
        EXPECT_EQ(plat::ProgressHud::hostView(), nullptr) << "the failure is on the key window";
        EXPECT_TRUE(page.webView()->shownText().empty());
    };
    centre.startPushSettingView(6);
    wait(0.4);
    check(*top<KTBBSViewController>());
    top<KTBBSViewController>()->backButtonTaped();
    wait(0.4);
    RUVuvadiro::defaultRUVuvadiro().userInfomation()->forumURL = server.httpsUrl("/channel/none");
    centre.startPushSettingView(4);
    wait(0.4);
    check(*top<KTBBSViewController>());
    // The forum item was decided when the centre loaded.
    EXPECT_EQ(centre.infoitems().size(), 4u);
    // A slow page loses its loading box after two seconds.
    top<KTBBSViewController>()->backButtonTaped();
    wait(0.4);
    HttpFixture::Reply slow;
    slow.body = "<title>慢</title>";
    slow.contentType = "text/html";
    slow.chunkBytes = 4;
    slow.chunkDelayMs = 600;
    server.serve("GET", "/channel/slow", slow);
    RUVuvadiro::defaultRUVuvadiro().userInfomation()->forumURL = server.httpsUrl("/channel/slow");
    centre.startPushSettingView(4);
    wait(2.1);
    EXPECT_EQ(hud(), "");
    ASSERT_TRUE(until([&] { return !top<KTBBSViewController>()->webView()->isLoading(); }));
    EXPECT_EQ(top<KTBBSViewController>()->webView()->shownText(), "慢");
}

TEST_F(AccountCentrePages, SwitchingAccountLogsOutAfterTheCentreClosedAndShowsTheLoginScreen)
{
    signInAs(Player());
    KTMemberCenterViewController& centre = openCentre();
    KTUtil::setIsAutoLogin(true);
    centre.changeAccountbtn().sendAction();
    EXPECT_TRUE(actions("logout").empty()) << "nothing before the centre has closed";
    EXPECT_TRUE(RUVuvadiro::defaultRUVuvadiro().KTCheckLoginStatus());
    wait(0.5);
    EXPECT_FALSE(RUVuvadiro::defaultRUVuvadiro().KTCheckLoginStatus());
    EXPECT_FALSE(KTUtil::isAutoLogin());
    ASSERT_TRUE(until([&] { return actions("logout").size() == 1; }));
    wait(0.5);
    EXPECT_NE(loginScreen(), nullptr);
    EXPECT_TRUE(actions("loginv20").size() == 1) << "no automatic login follows";
}

TEST_F(AccountCentrePages, MessagesPageByTensRefreshFromPageOneAndKeepAFailedPage)
{
    signInAs(Player());
    for (int i = 1; i <= 13; ++i)
        standIn->addMessage("member1", Message(i));
    standIn->addMessage("member1", R"({"content": null, "createdByInfo": 42})");
    openCentre();
    auto& page = push(std::make_shared<MessageCenterViewController>());
    ASSERT_TRUE(replied(1021, 1));
    UIExtendedTableView& table = page.tableView();
    EXPECT_EQ(page.arrData().size(), 10u);
    EXPECT_TRUE(table.supportsPager());
    EXPECT_TRUE(page.tipLable().hidden());
    auto* cell = dynamic_cast<MessageCenterCell*>(table.cellAt(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->messageContent().text(), "消息 1");
    EXPECT_EQ(cell->messageType().text(), "系统");
    EXPECT_EQ(cell->messageDate().text(), "2026-12-02");
    EXPECT_EQ(frameHeight(*table.cellAt(1)), 135);
    EXPECT_EQ(frameHeight(table), 504) << "portrait on a 568-point screen";
    // The end of the list asks for page 2, once while it runs.
    const double end = table.contentSize().height - table.bounds().size.height;
    table.beginDragging();
    table.dragToOffset(end + 11);
    table.dragToOffset(end + 30);
    table.endDragging();
    ASSERT_TRUE(replied(1021, 2));
    EXPECT_EQ(actions("listmsg").size(), 2u);
    EXPECT_NE(actions("listmsg")[1].body.find("pageNo=2&"), std::string::npos);
    EXPECT_EQ(page.arrData().size(), 14u);
    EXPECT_FALSE(table.supportsPager());
    auto* odd = dynamic_cast<MessageCenterCell*>(table.cellAt(13));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->messageContent().text(), "");
    EXPECT_EQ(odd->messageType().text(), "42");
    EXPECT_EQ(odd->messageDate().text(), "");
    EXPECT_EQ(table.requestType(), 0);
    EXPECT_EQ(table.contentInset(), plat::EdgeInsets{});
    // A pull-down refresh replaces the list with page 1.
    table.beginDragging();
    table.dragToOffset(-30);
    EXPECT_FALSE(table.refreshIndicatorShown());
    table.dragToOffset(-80);
    EXPECT_TRUE(table.refreshIndicatorShown());
    table.endDragging();
    EXPECT_EQ(table.requestType(), 1);
    ASSERT_TRUE(replied(1021, 3));
    EXPECT_EQ(page.arrData().size(), 10u);
    EXPECT_FALSE(table.refreshIndicatorShown());
    // A failed next page is asked for again and its indicator ends.
    standIn->injectFault("listmsg", LocalServices::ChannelStandIn::Fault::NoReply);
    table.beginDragging();
    table.dragToOffset(table.contentSize().height - table.bounds().size.height + 11);
    table.endDragging();
    ASSERT_TRUE(replied(1021, 4));
    EXPECT_EQ(hud(), "亲，网络不给力，请稍后重试！");
    EXPECT_FALSE(page.tipLable().hidden());
    EXPECT_EQ(page.currentPage(), 1);
    EXPECT_EQ(table.requestType(), 0);
    table.beginDragging();
    table.dragToOffset(table.contentSize().height - table.bounds().size.height + 11);
    table.endDragging();
    ASSERT_TRUE(replied(1021, 5));
    EXPECT_NE(actions("listmsg").back().body.find("pageNo=2&"), std::string::npos);
    EXPECT_EQ(page.arrData().size(), 14u);
    EXPECT_TRUE(page.tipLable().hidden());
    // Landscape and the shorter screen.
    page.UpdatePageviewOrientation(3);
    EXPECT_EQ(frameHeight(table), 266);
}

TEST_F(AccountCentrePages, AnEmptyOrUnreachableMessageCentreSaysSo)
{
    signInAs(Player());
    standIn->injectFault("listmsg", LocalServices::ChannelStandIn::Fault::EmptyBody);
    RUVuvadiro::defaultRUVuvadiro().appearKTMemberCenter(3);
    ASSERT_TRUE(replied(1021, 1));
    auto* page = navigation() ? dynamic_cast<MessageCenterViewController*>(navigation()->viewControllers().front().get()) : nullptr;
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isInsertByShotCut());
    EXPECT_EQ(hud(), "亲，网络不给力，请稍后重试！") << "the transport takes an empty body for no reply";
    EXPECT_FALSE(page->tipLable().hidden());
    // The pull-down that succeeds: no messages, the tip stays, no paging.
    page->tableView().beginDragging();
    page->tableView().dragToOffset(-90);
    page->tableView().endDragging();
    ASSERT_TRUE(replied(1021, 2));
    EXPECT_TRUE(page->arrData().empty());
    EXPECT_FALSE(page->tipLable().hidden());
    EXPECT_FALSE(page->tableView().supportsPager());
    // Opened directly, Back closes the whole presented stack.
    page->backButtonTaped();
    wait(0.5);
    EXPECT_EQ(navigation(), nullptr);
    // No delegate date: nothing is written to the user defaults.
    EXPECT_TRUE(plat::UserDefaults::standard().objectForKey(UIExtendedTableView::kLastRefreshKey).isNull());
}

TEST_F(AccountCentrePages, TheAboutPageStacksLogoVersionAndCard)
{
    signInAs(Player());
    openCentre();
    auto& about = push(std::make_shared<KTaboutViewController>());
    EXPECT_EQ(about.navigationItem().title, "关于我们");
    const std::optional<KTUtil::Image> logo = KTUtil::imageNamed("ktn_logo_big");
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(frameX(about.iconView()), (320 - logo->size.width) / 2);
    EXPECT_EQ(frameY(about.iconView()), 48);
    EXPECT_EQ(frameY(about.versionView()), 48 + logo->size.height + 10);
    EXPECT_EQ(about.versionView().text(), "平台版本：V3.0");
    EXPECT_EQ(frameY(about.cardView()), about.versionView().frame().maxY() + 8);
    EXPECT_EQ(frameHeight(about.cardView()), 95);
}

TEST_F(AccountCentrePages, ImagesComeFromTheCacheUnlessAskedOtherwiseAndALaterAddressWins)
{
    KTImageCache& cache = KTImageView::kt_sharedImageCache();
    cache.removeAllObjects();
    const std::string a = standIn->avatarUrl();
    HttpFixture::Reply slowPicture;
    slowPicture.contentType = "image/png";
    slowPicture.body = "not a picture";
    server.serve("GET", "/broken.png", slowPicture);
    auto view = std::make_shared<KTImageView>(plat::Rect(0, 0, 40, 40));
    auto placeholder = std::make_shared<plat::FrameImage>();
    placeholder->width = placeholder->height = 1;
    placeholder->rgba = {1, 2, 3, 4};
    // Placeholder first, then the picture; the second ask starts nothing.
    view->setImageWithURL(a, placeholder);
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(until([&] { return !view->isLoading(); }));
    ASSERT_NE(view->image(), placeholder);
    view->setImageWithURL(a);
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(view->downloads(), 1);
    // A request that ignores the cache downloads again.
    view->setImageWithURLRequest({a, KTImageCachePolicy::ReloadIgnoringLocalCache}, nullptr);
    EXPECT_TRUE(view->isLoading());
    ASSERT_TRUE(until([&] { return !view->isLoading(); }));
    EXPECT_EQ(view->downloads(), 2);
    // A then B before A arrives: only B is shown and kept.
    cache.removeAllObjects();
    const std::string b = a + "?b";
    view->setImageWithURL(a);
    view->setImageWithURL(b);
    ASSERT_TRUE(until([&] { return !view->isLoading(); }));
    EXPECT_NE(view->image(), nullptr);
    EXPECT_EQ(cache.cachedImageForRequest({a}), nullptr);
    EXPECT_NE(cache.cachedImageForRequest({b}), nullptr);
    // Bytes that are no picture leave the placeholder; other schemes load nothing.
    view->setImageWithURL(server.httpsUrl("/broken.png"), placeholder);
    ASSERT_TRUE(until([&] { return !view->isLoading(); }));
    EXPECT_EQ(view->image(), placeholder);
    view->setImageWithURL("file:///etc/hostname", placeholder);
    EXPECT_FALSE(view->isLoading());
    // A memory warning empties the cache.
    ASSERT_EQ(cache.count(), 1u);
    plat::NotificationCenter::defaultCenter().post(plat::kApplicationDidReceiveMemoryWarningNotification);
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(AccountCentrePages, TheListStartsARefreshPastItsThresholdAndAPageElevenPointsPastItsEnd)
{
    struct Owner : UIExtendedTableViewDelegate
    {
        int refreshes = 0, pages = 0;
        bool requesting = false;
        std::optional<std::time_t> date;
        void extendedTableDidTriggerRefresh(UIExtendedTableView&) override { ++refreshes; }
        void extendedTableDidTriggerLoadNextPage(UIExtendedTableView&) override { ++pages; }
        bool extendedTableDataSourceIsRequesting(UIExtendedTableView&) override { return requesting; }
        std::optional<std::time_t> extendedTableDataSourceLastUpdate(UIExtendedTableView&) override { return date; }
        int numberOfRows(UIExtendedTableView&) override { return 20; }
        std::shared_ptr<plat::TableViewCell> cellForRow(UIExtendedTableView&, int) override { return nullptr; }
        void scrollViewDidScroll(UIExtendedTableView& t) override { t.exScrollViewDidScroll(); }
        void scrollViewDidEndDragging(UIExtendedTableView& t, bool) override { t.exScrollViewDidEndDragging(); }
    } owner;
    auto table = std::make_shared<UIExtendedTableView>(plat::Rect(0, 0, 320, 400));
    table->setExtendedDelegate(&owner);
    table->reloadData();
    const double end = table->contentSize().height - 400;
    struct Drag
    {
        double offset;
        int refreshes, pages;
    };
    const Drag drags[] = {{-30, 0, 0}, {-64, 0, 0}, {-80, 1, 0}, {end + 10, 0, 0}, {end + 11, 0, 1}};
    for (const Drag& d : drags)
    {
        SCOPED_TRACE(d.offset);
        owner.refreshes = owner.pages = 0;
        table->dataSourceDidFinishedRequesting();
        table->beginDragging();
        table->dragToOffset(d.offset);
        table->endDragging();
        EXPECT_EQ(owner.refreshes, d.refreshes);
        EXPECT_EQ(owner.pages, d.pages);
    }
    // Events of one drag ask again only while the owner is not requesting.
    owner.pages = 0;
    table->dataSourceDidFinishedRequesting();
    table->beginDragging();
    table->dragToOffset(end + 20);
    owner.requesting = true;
    table->dragToOffset(end + 30);
    table->endDragging();
    EXPECT_EQ(owner.pages, 1);
    EXPECT_FALSE(table->pagerView().hidden());
    table->dataSourceDidFinishedRequesting();
    EXPECT_EQ(table->contentInset(), plat::EdgeInsets{});
    EXPECT_TRUE(table->pagerView().hidden());
    EXPECT_EQ(table->requestType(), 0);
    // Paging off: never a page.
    owner.requesting = false;
    owner.pages = 0;
    table->setSupportPager(false);
    table->beginDragging();
    table->dragToOffset(end + 50);
    table->endDragging();
    EXPECT_EQ(owner.pages, 0);
    EXPECT_TRUE(table->pagerView().hidden());
    // The last-update text is stored only with a date.
    owner.date = std::time_t(1766000000);
    table->updateDataSourceUpdatedTime();
    const std::string text = plat::UserDefaults::standard().objectForKey(UIExtendedTableView::kLastRefreshKey).asString();
    EXPECT_EQ(text.rfind("最后更新: ", 0), 0u);
    EXPECT_TRUE(text.find("上午") != std::string::npos || text.find("下午") != std::string::npos);
}
