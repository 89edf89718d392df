// The maker's SDK as the scripts meet it: the road from the server list to
// the game-server login against the loopback server over https, with the
// script messages the shell delivers, the alerts the player answers and the
// requests the server saw.
#include "Tests/Sdk/Bridge/SdkFixture.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/Controls.h"
#include "Sdk/Channel/Core/UserInfomation.h"

#include <algorithm>
#include <sstream>

using HttpFixture::Reply;
using nlohmann::json;

namespace
{
// Finds the first pair with the given key and returns its value as sent, without percent-decoding,
// so tests can check the encoding itself. In "a=1&b=" the key b gives empty text, while c gives
// "<absent>", which keeps an empty value apart from a missing one.
std::string QueryValue(const std::string& query, const std::string& key)
{
    size_t start = 0;
    // Equality is allowed so that an empty last piece is still looked at. The step past the final
    // piece sets start to size + 1, which ends the loop.
    while (start <= query.size())
    {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        // Searching backwards from position 0 can match only at the start of the pair. With the
        // equals sign added, the key "step" does not match "steps=1".
        if (pair.rfind(key + "=", 0) == 0)
            return pair.substr(key.size() + 1);
        start = end + 1;
    }
    return "<absent>";
}
} // namespace

class MakerSdk : public SdkFixture
{
protected:
    // A server list at version `version`, two servers, and an empty resource
    // list, so the update ends at once.
    void serveServerList(const std::string& version = "1.0|7")
    {
        // The version field carries two things split by a bar: in "1.0|7" the part before it is
        // compared with the local version and the 7 names the folder under the resource address.
        // Each server's own path is joined to the login domain when a player signs in to it.
        server.serve("GET", "/serverlist",
                     Json({{"version", version},
                           {"update_notice", "请更新"},
                           {"app_url", "https://example.invalid/app"},
                           {"domain_url", server.httpsUrl("")},
                           {"ios_res_url", server.httpsUrl("/res/")},
                           {"data", {{{"sid", "5"}, {"centerurl", "/center/5"}, {"name", "五"}},
                                     {{"sid", "12"}, {"centerurl", "/center/12"}, {"name", "十二"}}}}}));
        server.serve("GET", "/res/7/list.settings", Reply{});
        server.serve("GET", "/res/0/list.settings", Reply{});
    }


    // An assertion that fails in here ends only this helper; the calling test runs on.
    void fetchServerList()
    {
        BVSdk::defaultSdk().getServerList();
        ASSERT_TRUE(received("get_server_list_sucess"));
    }
};

TEST_F(MakerSdk, ServerListRunsTheUpdateOnceAndHandsTheScriptsTheListAndFolder)
{
    serveServerList();
    BVSdk& sdk = BVSdk::defaultSdk();
    // Waiting for the first statistics request before asking for the list fixes the order of
    // arrival, which the comparison of steps further down relies on.
    ASSERT_TRUE(frameUntil([&] { return requestsTo("/stats").size() == 1; }));
    sdk.getServerList();
    // The progress display covers the whole wait: it is up as soon as the call returns and gone
    // once the scripts have their answer.
    EXPECT_TRUE(plat::ProgressHud::visible());
    ASSERT_TRUE(received("get_server_list_sucess"));
    EXPECT_FALSE(plat::ProgressHud::visible());

    const auto list = requestsTo("/serverlist");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].secure);
    EXPECT_EQ(list[0].query, "ver=1.0");
    EXPECT_EQ(requestsTo("/res/7/list.settings").size(), 1u);

    // The body is JSON kept as text inside the message, so it has to be parsed a second time.
    const json body = json::parse(message("get_server_list_sucess")["body"].get<std::string>());
    EXPECT_EQ(body["resroot"], resFolder() + "/");
    ASSERT_EQ(body["servers"].size(), 2u);
    EXPECT_EQ(body["servers"][1]["name"], "十二");

    // Steps 0, 15 and 16 went to the statistics, each with the game's fields.
    ASSERT_TRUE(frameUntil([&] { return requestsTo("/stats").size() == 3; }));
    std::vector<std::string> steps;
    for (const auto& r : requestsTo("/stats"))
    {
        steps.push_back(QueryValue(r.query, "step"));
        EXPECT_EQ(QueryValue(r.query, "platformId"), "ios");
        // The game name is sent as percent-encoded UTF-8, with its space as %20 and not as a plus
        // sign.
        EXPECT_EQ(QueryValue(r.query, "game_name"), "%E5%8D%A1%E7%89%8C%20%E6%B8%B8%E6%88%8F");
        EXPECT_EQ(QueryValue(r.query, "client_time").size(), 13u);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"0", "15", "16"}));

    // Once updated, a second list answers without updating again.
    shell.engine.delivered.clear();
    // The earlier messages were cleared just above; without that, the first answer would satisfy
    // the wait for the second.
    sdk.getServerList();
    ASSERT_TRUE(received("get_server_list_sucess"));
    EXPECT_EQ(requestsTo("/res/7/list.settings").size(), 1u);
    EXPECT_TRUE(sdk.updateChecked());
}

// The run command starts the player before the services its settings name
// are up, and writes the settings file once they are: the SDK made before
// the file exists reads it at its first use, and sends step 0 beside the
// game's step (on connections of their own, which reach the services in
// either order).
TEST_F(MakerSdk, SettingsAnnouncedAsComingAreReadAtTheirFirstUse)
{
    // The order matters: the file goes first, then the variable is set, then the SDK is made with
    // nothing to read. The file is written back before the first call that needs it.
    std::filesystem::remove(root() + "/bundle/sdk-config.plist");
    // A destructor clears the variable, so it does not reach later tests even when an assertion
    // leaves this one early.
    struct Announce
    {
        Announce() { setenv("NUVRA_SDK_CONFIG_PENDING", "1", 1); }
        ~Announce() { unsetenv("NUVRA_SDK_CONFIG_PENDING"); }
    } announce;
    BVSdk& sdk = BVSdk::defaultSdk();
    writeBundle(config());
    sdk.gameStepInfo("1");
    ASSERT_TRUE(frameUntil([&] { return requestsTo("/stats").size() == 2; }));
    std::vector<std::string> steps;
    for (const auto& r : requestsTo("/stats"))
        steps.push_back(QueryValue(r.query, "step"));
    // The two requests may arrive in either order, so they are sorted before the comparison.
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(steps, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(RUVuvadiro::defaultRUVuvadiro().appId(), "app-1");
}

TEST_F(MakerSdk, VersionsCompareAsNumbersAndANewerOneStopsOnTheUpdateAlert)
{
    // The first two pairs come out the other way round when compared as text: "10.0" sorts before
    // "2.0", and "1.9" after "1.10". Part by part as numbers, 10 is above 2 and 9 is below 10.
    struct Case
    {
        const char* local;
        const char* server;
        bool alert;
    } cases[] = {{"10.0", "2.0|7", false}, {"1.9", "1.10|7", true}, {"1.0", "1.0", false}, {"9.1", "10.0|3", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.local) + " against " + c.server);
        // Each case needs a new SDK, since the present one has read the old local version and may
        // already count as updated. The bundle is rewritten before the new one is made.
        BVSdk::destroyDefault();
        plat::AlertView::removeAll();
        shell.engine.delivered.clear();
        writeBundle(config(), c.local);
        serveServerList(c.server);
        BVSdk::defaultSdk().getServerList();
        if (c.alert)
        {
            ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
            auto alert = plat::AlertView::frontAlert();
            EXPECT_EQ(alert->tag(), 2002);
            // The title shows the version without its resource part: "1.10|7" gives "1.10".
            EXPECT_EQ(alert->title(), std::string("发现新版本：") + std::string(c.server).substr(0, std::string(c.server).find('|')));
            EXPECT_EQ(alert->message(), "请更新");
            EXPECT_EQ(alert->buttons(), std::vector<std::string>{"更新"});
            alert->dismissWithClickedButtonIndex(0);
            // Pressing the update button does not let the player in with the old version: after
            // three more ticks the scripts still have no list.
            shell.tick(3);
            EXPECT_TRUE(message("get_server_list_sucess").is_null());
        }
        else
        {
            ASSERT_TRUE(received("get_server_list_sucess"));
            EXPECT_EQ(plat::AlertView::frontAlert(), nullptr);
        }
    }
    // A reply without a resource part uses folder 0.
    EXPECT_GE(requestsTo("/res/0/list.settings").size(), 1u);
}

TEST_F(MakerSdk, ServerListFailuresOfferARetryThatAsksAgain)
{
    // Two texts tell the failures apart: an unreadable reply or a bad version or folder gives the
    // version message, the others the list message. The first case carries a readable version with
    // status 500, which shows that the status counts whatever the body says.
    struct Case
    {
        const char* name;
        Reply reply;
        const char* message;
    } cases[] = {
        {"server error", Text(500, "{\"version\":\"1.0\"}"), "获取服务器列表失败!"},
        {"not json", Text(200, "<html>"), "获取游戏版本失败!"},
        {"version not text", Json({{"version", 1}}), "获取游戏版本失败!"},
        {"plain-http login domain",
         Json({{"version", "1.0|1"}, {"domain_url", "http://insecure.invalid/"}, {"data", json::array()},
               {"ios_res_url", "https://localhost/res/"}}),
         "获取服务器列表失败!"},
        {"data not a list",
         Json({{"version", "1.0|1"}, {"domain_url", "https://localhost/"}, {"data", "x"},
               {"ios_res_url", "https://localhost/res/"}}),
         "获取服务器列表失败!"},
        {"folder leaving the resource path",
         Json({{"version", "1.0|../x"}, {"domain_url", "https://localhost/"}, {"data", json::array()},
               {"ios_res_url", "https://localhost/res/"}}),
         "获取游戏版本失败!"},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        plat::AlertView::removeAll();
        // The log starts empty for each case, so the count of two below means the first request
        // and the one retry.
        server.clearLog();
        // The same bad reply also answers the retry, so the alert comes up a second time.
        server.serve("GET", "/serverlist", c.reply);
        BVSdk::defaultSdk().getServerList();
        ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
        auto alert = plat::AlertView::frontAlert();
        EXPECT_EQ(alert->tag(), 2001);
        EXPECT_EQ(alert->title(), "提示");
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_FALSE(plat::ProgressHud::visible());
        alert->dismissWithClickedButtonIndex(0);
        ASSERT_TRUE(frameUntil([&] { return requestsTo("/serverlist").size() == 2; }));
        EXPECT_TRUE(message("get_server_list_sucess").is_null());
        // Waiting for the second alert means that the retry has been answered before the next case
        // clears the alerts. A late one would otherwise be taken for that case's result.
        ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
    }
}

TEST_F(MakerSdk, DeeplyNestedServerListsAreRefusedAndTheNextListIsAnswered)
{
    // The first three bodies have matching brackets, so depth is all that sets them apart from an
    // ordinary reply. The last is 1,048,576 opening brackets with no end. A reader that calls
    // itself for each bracket would use more stack with every level.
    struct Case
    {
        const char* name;
        std::string body;
    } cases[] = {
        {"data nested 10,000 deep", "{\"version\":\"1.0|7\",\"data\":" + std::string(10000, '[') + std::string(10000, ']') + "}"},
        {"data nested 30,000 deep", "{\"version\":\"1.0|7\",\"data\":" + std::string(30000, '[') + std::string(30000, ']') + "}"},
        {"data nested 75,000 deep", "{\"version\":\"1.0|7\",\"data\":" + std::string(75000, '[') + std::string(75000, ']') + "}"},
        {"a megabyte of opening brackets", std::string(1 << 20, '[')},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        plat::AlertView::removeAll();
        server.serve("GET", "/serverlist", Text(200, c.body));
        BVSdk::defaultSdk().getServerList();
        ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
        // This is the list message, not the version message that the "<html>" reply gets in the
        // test above, although the first three bodies start with a good version.
        EXPECT_EQ(plat::AlertView::frontAlert()->message(), "获取服务器列表失败!");
        EXPECT_TRUE(message("get_server_list_sucess").is_null());
        EXPECT_TRUE(BVSdk::defaultSdk().serverList().empty());
    }
    // The player runs on and the next list is answered normally.
    plat::AlertView::removeAll();
    // The SDK is not made anew here: the same object that refused the four replies has to accept
    // this one.
    serveServerList();
    fetchServerList();
    EXPECT_EQ(BVSdk::defaultSdk().serverList().size(), 2u);
}

TEST_F(MakerSdk, TheNewVersionsWebLinkReachesTheSystemOpener)
{
    const std::string opener = root() + "/opener.sh", record = root() + "/opened.txt";
    // The script stands in for the system's opener and appends its first argument to the record as
    // one line. The temporary stream closes with this statement, so the script is complete before
    // it is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("NUVRA_URL_OPENER", opener.c_str(), 1);
    // Opens the record afresh on each call, because another process writes it. While the file does
    // not exist the result is empty text, which the wait below uses as its sign to go on.
    auto readRecord = [&] {
        std::ifstream in(record);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The web link comes last, so by the time its line is seen the other two have already had
    // their turn.
    for (const char* link : {"mailto:someone@example.org", "file:///etc/passwd", "http://example.invalid/app"})
    {
        SCOPED_TRACE(link);
        plat::AlertView::removeAll();
        BVSdk::destroyDefault();
        // Version 9.0 is newer than the local one. The reply has no server list or login domain,
        // which shows that the update alert comes up before those are needed.
        server.serve("GET", "/serverlist", Json({{"version", "9.0|1"}, {"app_url", link}, {"update_notice", "新"}}));
        BVSdk::defaultSdk().getServerList();
        ASSERT_TRUE(frameUntil([] { return plat::AlertView::frontAlert() != nullptr; }));
        EXPECT_EQ(plat::AlertView::frontAlert()->tag(), 2002);
        plat::AlertView::frontAlert()->dismissWithClickedButtonIndex(0);
    }
    // Only the web address was handed on.
    EXPECT_TRUE(frameUntil([&] { return !readRecord().empty(); }));
    // The whole record is compared, so a line from either of the other links would fail the test.
    EXPECT_EQ(readRecord(), "http://example.invalid/app\n");
    unsetenv("NUVRA_URL_OPENER");
}

TEST_F(MakerSdk, GameServerLoginGivesTheAddressOrFailsWithAnAlert)
{
    serveServerList();
    fetchServerList();
    // The token contains an ampersand and an equals sign, the two characters that would break up a
    // form body if they were sent unencoded.
    signIn("777", "tok&en=1");
    server.serve("POST", "/center/12",
                 Json({{"status", 1},
                       {"data",
                        {{"userid", 4242},
                         {"loginurl", "https://game.invalid/login?session=s3cret"},
                         {"game_base_url", "127.0.0.1:4000"},
                         {"game_tongji_id", "t1"},
                         {"ext", "e"}}}}));
    std::vector<std::string> logged;
    // The hook writes into a local vector, so the previous one has to be back before the test can
    // return. That is why the result is kept in a variable and asserted only after the hook is
    // restored.
    plat::LogHook previous = plat::SetLogHook([&](plat::LogLevel, const std::string& line) { logged.push_back(line); });
    BVSdk::defaultSdk().loginServer("12");
    const bool arrived = received("auth_sucess");
    plat::SetLogHook(previous);
    ASSERT_TRUE(arrived);

    const auto login = requestsTo("/center/12");
    ASSERT_EQ(login.size(), 1u);
    // The member and token travel in the form body, never in the address.
    EXPECT_EQ(login[0].method, "POST");
    EXPECT_EQ(login[0].query, "deviceos=ios");
    EXPECT_EQ(login[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(QueryValue(login[0].body, "memberid"), "777");
    // In the form body the ampersand becomes %26 and the equals sign %3D. The scripts, further
    // down, get the token as it was.
    EXPECT_EQ(QueryValue(login[0].body, "token"), "tok%26en%3D1");
    const json body = json::parse(message("auth_sucess")["body"].get<std::string>());
    EXPECT_EQ(body["sid"], "12");
    EXPECT_EQ(body["game_base_url"], "127.0.0.1:4000");
    // The address already has a query, so the two extra fields are joined with an ampersand.
    EXPECT_EQ(body["loginurl"], "https://game.invalid/login?session=s3cret&OS=IOS&version=8.2");
    EXPECT_EQ(body["ext"], "e");
    EXPECT_EQ(body["memberid"], "777");
    EXPECT_EQ(body["token"], "tok&en=1");
    // Searching for "tok" covers both the plain and the encoded token, since the two begin alike,
    // and it also rules out any line with the word token in it.
    for (const std::string& line : logged)
    {
        EXPECT_EQ(line.find("tok"), std::string::npos) << line;
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
    BVSdk::defaultSdk().getPlatformUserId();
    ASSERT_TRUE(received("get_platform_userid_success"));
    // The server sent the user id as a number; the scripts get it as text.
    EXPECT_EQ(message("get_platform_userid_success")["body"], "4242");

    // Each reply breaks one requirement: the HTTP status, the status field, the data, or a port in
    // the game address. The first has status 1 in its body and still fails because of the 503. A
    // port can be at most 65535, so 70000 is refused.
    struct Case
    {
        const char* name;
        Reply reply;
    } failures[] = {
        {"server error", Text(503, "{\"status\":1,\"data\":{}}")},
        {"no status", Json({{"data", {{"userid", "1"}, {"loginurl", "u"}, {"game_base_url", "h:1"}}}})},
        {"no data", Json({{"status", 1}})},
        {"port out of range", Json({{"status", 1}, {"data", {{"userid", "1"}, {"loginurl", "u"}, {"game_base_url", "h:70000"}}}})},
        {"no port", Json({{"status", 1}, {"data", {{"userid", "1"}, {"loginurl", "u"}, {"game_base_url", "host"}}}})},
    };
    for (Case& c : failures)
    {
        SCOPED_TRACE(c.name);
        shell.engine.delivered.clear();
        plat::AlertView::removeAll();
        server.serve("POST", "/center/5", c.reply);
        BVSdk::defaultSdk().loginServer("5");
        ASSERT_TRUE(received("auth_failed"));
        EXPECT_FALSE(message("auth_failed").contains("body"));
        // There is no wait here: the alert must already be up when the failure message arrives.
        ASSERT_NE(plat::AlertView::frontAlert(), nullptr);
        EXPECT_EQ(plat::AlertView::frontAlert()->message(), "登陆游戏失败!");
    }

    // An unknown server is refused without a request.
    server.clearLog();
    shell.engine.delivered.clear();
    plat::AlertView::removeAll();
    // The list served above has only the servers 5 and 12. The request log was cleared first, so
    // an empty log proves that nothing was sent.
    BVSdk::defaultSdk().loginServer("99");
    ASSERT_TRUE(received("auth_failed"));
    EXPECT_EQ(plat::AlertView::frontAlert()->message(), "错误的服务器信息！");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(MakerSdk, TheFriendListReachesTheScriptsAsTextRecordsOrFailsWhole)
{
    BVSdk& sdk = BVSdk::defaultSdk();
    // Without a signed-in user nothing is asked for.
    sdk.getFriendList();
    ASSERT_TRUE(received("get_friend_list_failed"));
    EXPECT_TRUE(requestsTo("/friends").empty());

    // The sign-in to a game server brings the signed-in user's friends.
    serveServerList();
    fetchServerList();
    signIn("777", "tok");
    server.serve("POST", "/center/12",
                 Json({{"status", 1},
                       {"data", {{"userid", 4242}, {"loginurl", "https://game.invalid/login"}, {"game_base_url", "127.0.0.1:4000"}}}}));
    server.serve("GET", "/friends",
                 Json({{"friends", {{{"uid", "f2"}, {"name", "Ann"}, {"lv", 3}, {"game", "1"}},
                                    {{"uid", "f3"}, {"name", "-"}, {"lv", 0}, {"game", 0}}}}}));
    shell.engine.delivered.clear();
    // No call to getFriendList follows: the login itself must send the request for friends.
    sdk.loginServer("12");
    ASSERT_TRUE(received("auth_sucess"));
    ASSERT_TRUE(received("get_friend_list_success"));
    const auto asked = requestsTo("/friends");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].secure);
    // Friends are looked up by the game server's user id, 4242, and not by the channel's member
    // id, 777.
    EXPECT_EQ(QueryValue(asked[0].query, "user"), "4242");
    const json list = json::parse(message("get_friend_list_success")["body"].get<std::string>());
    // Every value reaches the scripts as text, whichever way the server wrote it: the number 3
    // becomes "3", and a game given as "1" or as 0 becomes "1" or "0".
    EXPECT_EQ(list, json::parse(R"([{"uid":"f2","name":"Ann","lv":"3","game":"1"},
                                    {"uid":"f3","name":"-","lv":"0","game":"0"}])"));

    // A friend that is not an object of texts and numbers refuses the list.
    for (const char* bad : {R"({"friends":[{"uid":"f2"},{"uid":{"x":1}}]})", R"({"friends":[7]})", R"({"friends":{}})", "[]"})
    {
        // The first bad reply has a good friend before the broken one, and the good one must not
        // be delivered alone. The others put a number in the list, an object in place of the list,
        // and a list in place of the outer object.
        server.serve("GET", "/friends", Reply{200, bad});
        shell.engine.delivered.clear();
        sdk.getFriendList();
        EXPECT_TRUE(received("get_friend_list_failed")) << bad;
        EXPECT_TRUE(message("get_friend_list_success").is_null()) << bad;
    }
}

TEST_F(MakerSdk, PlatformAndApplicationInformationAnswerFromTheConfiguration)
{
    BVSdk& sdk = BVSdk::defaultSdk();
    sdk.getPlatform();
    sdk.getAppInfo();
    sdk.getPlatformUserId();
    // Waiting for the answer to the last call is enough, because the checks below expect the two
    // earlier answers to be there by then.
    ASSERT_TRUE(received("get_platform_userid_success"));
    EXPECT_EQ(message("get_platform_success")["body"], "ios");
    const json info = json::parse(message("get_app_info")["body"].get<std::string>());
    EXPECT_EQ(info["appName"], "");
    EXPECT_EQ(info["appId"], "test.nuvra");
    EXPECT_EQ(info["version"], "1.0");
    EXPECT_EQ(info["platform"], "ios");
    // A UUID written as text has 32 digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(info["deviceId"].get<std::string>().size(), 36u);
    EXPECT_FALSE(info.contains("platformUser")); // no game-server login yet
    EXPECT_FALSE(message("get_platform_userid_success").contains("body"));
}

TEST_F(MakerSdk, ChannelLoginAndLogoutReachTheScripts)
{
    BVSdk& sdk = BVSdk::defaultSdk();
    EXPECT_EQ(RUVuvadiro::defaultRUVuvadiro().appId(), "app-1");
    // No saved account: the login screen opens; closed unsigned, the
    // channel window goes and the scripts hear of the failure.
    sdk.loginWithServerId("x");
    KTLoginViewController* login = loginScreen();
    ASSERT_NE(login, nullptr);
    // Opening the login screen sends nothing to the scripts; they hear only how it ends.
    EXPECT_TRUE(heads().empty());
    login->closeButton().sendAction();
    ASSERT_TRUE(received("login_failed"));
    EXPECT_TRUE(RUVuvadiro::defaultRUVuvadiro().platformWindow().hidden());
    // The facade's server id is "2" here, not the "x" that was passed to loginWithServerId.
    EXPECT_EQ(RUVuvadiro::defaultRUVuvadiro().serverId(), "2");

    plat::NotificationCenter& center = plat::NotificationCenter::defaultCenter();
    shell.engine.delivered.clear();
    center.post(kRUVuvadiroCloseNotification); // the window closes just before the result: no failure
    center.post(kRUVuvadiroLoginResultNotification);
    // A close is not reported at once, since a login result may follow it. The ticks let that
    // decision fall before the next notification, so the first close here ends in login_sucess
    // alone.
    shell.tick(2);
    center.post(kRUVuvadiroCloseNotification); // after a login: nothing
    shell.tick(2);
    center.post(kRUVuvadiroLogoutResultNotification);
    center.post(kRUVuvadiroCloseNotification); // after the logout: a failure again
    // Five notifications give three messages: the close before the result and the close after the
    // login are both silent. Only the close after the logout counts as a failed login.
    ASSERT_TRUE(frameUntil([&] { return messages().size() == 3; }));
    EXPECT_EQ(heads(), (std::vector<std::string>{"login_sucess", "auth_logout", "login_failed"}));
    for (const json& m : messages())
        EXPECT_FALSE(m.contains("body"));
}

TEST_F(MakerSdk, NotificationsKeepTheirRepeatFlagAndClear)
{
    BVSdk& sdk = BVSdk::defaultSdk();
    // The second argument is a delay in seconds from now. The fire date is therefore checked
    // against a time taken beforehand, with 5 seconds allowed for the calls themselves.
    const double before = static_cast<double>(std::time(nullptr));
    sdk.notyfiction("体力已满", 1, false);
    sdk.notyfiction("每日登录", 3600, true);
    const auto scheduled = plat::LocalNotifications::scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].alertBody, "体力已满");
    EXPECT_FALSE(scheduled[0].repeatsDaily);
    EXPECT_TRUE(scheduled[1].repeatsDaily);
    EXPECT_NEAR(scheduled[1].fireDate, before + 3600, 5);
    sdk.cancelnotyfiction();
    EXPECT_TRUE(plat::LocalNotifications::scheduled().empty());
}

// This platform has no share sheet: the shared text and its flags are
// recorded in the log.
TEST_F(MakerSdk, ASharedTextIsRecordedInTheLog)
{
    BVSdk& sdk = BVSdk::defaultSdk();
    std::vector<std::string> logged;
    plat::LogHook previous = plat::SetLogHook([&](plat::LogLevel, const std::string& line) { logged.push_back(line); });
    sdk.share("Come and play with me!", 0);
    // The hook refers to the local vector, so it is taken out before the first assertion that
    // could leave the test.
    plat::SetLogHook(previous);
    // Other lines may be logged during the call, so the right one is looked up by the shared text
    // and then checked for its flags.
    const auto shared = std::find_if(logged.begin(), logged.end(), [](const std::string& l) { return l.find("Come and play with me!") != std::string::npos; });
    ASSERT_NE(shared, logged.end()) << ::testing::PrintToString(logged);
    EXPECT_NE(shared->find("flags 0"), std::string::npos) << *shared;
}

TEST_F(MakerSdk, NoticePageOpensWebAddressesOnlyAndClosesWithItsButton)
{
    BVSdk& sdk = BVSdk::defaultSdk();
    // The third entry contains a web address but does not begin with one, so the check has to look
    // at the start of the text and not search within it.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "-x https://a"})
    {
        sdk.showWebPage(refused);
        EXPECT_EQ(sdk.noticeOverlay(), nullptr) << refused;
    }
    sdk.showWebPage("https://notice.invalid/page?x=1");
    ASSERT_NE(sdk.noticeOverlay(), nullptr);
    // A t field is added behind the existing query with an ampersand. Only the part up to its
    // equals sign is compared, so the value may differ between runs.
    EXPECT_EQ(sdk.noticeWebView()->url().rfind("https://notice.invalid/page?x=1&t=", 0), 0u);
    sdk.showWebPage("https://notice.invalid/other");
    // A page opened while the notice is showing loads in the same web view, hence the load count
    // of 2, and its address gets no t field.
    EXPECT_EQ(sdk.noticeWebView()->url(), "https://notice.invalid/other");
    EXPECT_EQ(sdk.noticeWebView()->loadCount(), 2);

    // The overlay has no accessor for its button, so it is picked out of the subviews by type. If
    // there were several, the last would be used.
    plat::Button* close = nullptr;
    for (const auto& view : sdk.noticeOverlay()->subviews())
    {
        if (auto* button = dynamic_cast<plat::Button*>(view.get()))
            close = button;
    }
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->imageName(), "我知道了常态");
    close->sendAction();
    // Once the button has been pressed the SDK gives no overlay at all, not a hidden one, the same
    // state as before the first page was shown.
    EXPECT_EQ(sdk.noticeOverlay(), nullptr);
}
