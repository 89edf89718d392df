// The channel account SDK's core: the API client over the transport against
// the loopback server over https, the outcome notifications, the
// utilities' validation, keychain and saved accounts, the user model, and
// the automatic login as the maker's SDK hears it.
#include "Tests/PlatformKit/Support/CpuClock.h"
#include "Tests/Sdk/Bridge/SdkFixture.h"

#include "PlatformKit/Keychain/Keychain.h"
#include "Sdk/Channel/Core/UserInfomation.h"

#include <sys/stat.h>

#include <random>
#include <regex>

using HttpFixture::Reply;
using nlohmann::json;

namespace
{
std::map<std::string, std::string> Form(const std::string& text)
{
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('&', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string pair = text.substr(start, end - start);
        const size_t eq = pair.find('=');
        fields[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        start = end + 1;
    }
    return fields;
}
} // namespace

class Channel : public SdkFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SdkFixture::SetUp());
        // As the maker's SDK configures it at start.
        RUVuvadiro::defaultRUVuvadiro().setAppId("app-1");
    }

    // The outcomes heard for a tag.
    std::vector<plat::Notification> heard;
    void listen(int tag)
    {
        MarluneAPI::listenTag(tag, this, [this](const plat::Notification& n) { heard.push_back(n); });
    }
    bool outcome() { return frameUntil([&] { return !heard.empty(); }); }

};

TEST_F(Channel, LoginPostsItsFrameAndPasswordInTheBodyOnly)
{
    server.serve("POST", "/open/member/", Json({{"error_code", 0}, {"error_msg", "成功"}, {"username", "hero"}, {"mid", 42}}));
    RUVuvadiro::defaultRUVuvadiro().setServerId("2");
    listen(1000);
    MarluneAPI::Login("hero", "pa ss&=word");
    ASSERT_TRUE(outcome());
    const auto requests = requestsTo("/open/member/");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_TRUE(requests[0].secure);
    EXPECT_TRUE(requests[0].query.empty());
    EXPECT_EQ(requests[0].body.rfind("act=loginv20&serverId=2&platform=ios&version=30&channel=0000&key=", 0), 0u);
    const auto form = Form(requests[0].body);
    EXPECT_EQ(form.at("appId"), "app-1");
    EXPECT_EQ(form.at("userId"), "hero");
    EXPECT_EQ(form.at("password"), "pa%20ss%26%3Dword");
    EXPECT_EQ(form.at("key").size(), 36u);
    EXPECT_FALSE(form.count("sig") || form.count("token"));
    EXPECT_EQ(requests[0].header("Accept-Charset"), "UTF-8");
    EXPECT_TRUE(MarluneAPI::isSuccessNotification(heard[0]));
    EXPECT_EQ(heard[0].name, "API1000");
    EXPECT_EQ(heard[0].userInfo["tag"].asInteger(), 1000);
    EXPECT_EQ(heard[0].userInfo["response"]["username"].asString(), "hero");
    // With display on, even a success's message is shown.
    EXPECT_TRUE(plat::ProgressHud::visible());
    EXPECT_EQ(plat::ProgressHud::status(), "成功");
}

TEST_F(Channel, RequestsWithATokenOrPasswordNeverPutThemInTheAddress)
{
    signIn("7", "to&ken");
    server.serve("POST", "/open/member/", Json({{"error_code", 0}}));
    server.serve("GET", "/open/member/", Json({{"error_code", 0}}));
    listen(1009);
    listen(1005);
    listen(1003);
    MarluneAPI::AccountInformation();
    MarluneAPI::findPwdResetPassword("n3wpass", "7", "t1ck3t");
    MarluneAPI::findPwdVerifyAccount("hero");
    ASSERT_TRUE(frameUntil([&] { return heard.size() == 3; }));
    for (const auto& r : server.requests())
    {
        EXPECT_EQ(r.query.find("token"), std::string::npos) << r.query;
        EXPECT_EQ(r.query.find("n3wpass"), std::string::npos) << r.query;
        EXPECT_EQ(r.query.find("t1ck3t"), std::string::npos) << r.query;
        const auto fields = Form(r.method == "POST" ? r.body : r.query);
        if (fields.at("act") == "accountinfo")
        {
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(fields.at("token"), "to%26ken");
            EXPECT_EQ(fields.at("mid"), "7");
            EXPECT_EQ(fields.at("app_id"), "app-1");
        }
        if (fields.at("act") == "quesFindPsw_1")
        {
            EXPECT_EQ(r.method, "GET");
        }
    }
}

TEST_F(Channel, OutcomesAndTheirMessageBoxes)
{
    struct Case
    {
        const char* name;
        Reply reply;
        bool success;
        const char* box; // null: no box
    } cases[] = {
        {"code 0, no message", Json({{"error_code", 0}}), true, nullptr},
        {"code text 503", Json({{"error_code", "503"}, {"error_msg", "忙"}}), false, "忙"},
        {"code 0 and a message", Json({{"error_code", "0"}, {"error_msg", "别的"}}), false, "别的"},
        {"non-zero without a message", Json({{"error_code", 4}}), false, ""},
        {"same new password on GET", Json({{"error_code", 1}, {"error_msg", "新密码不能与当前密码相同"}}), false, nullptr},
        {"not an object", Json(json::array({1})), false, "亲，请稍后重试，服务器正在努力加载..."},
        {"a quote escape stays text", Text(200, "{\"error_code\":0,\"nickname\":\"%22x%22\"}"), true, nullptr},
        {"a single space", Text(200, " "), false, "亲，网络不给力，请稍后重试"},
        {"empty body", Text(200, ""), false, "亲，网络不给力，请稍后重试"},
        {"not json", Text(200, "{broken"), false, "亲，网络不给力，请稍后重试"},
        {"server down", Text(500, "oops"), true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        heard.clear();
        plat::ProgressHud::dismiss();
        server.serve("GET", "/open/member/", c.reply);
        listen(1003);
        MarluneAPI::findPwdVerifyAccount("hero");
        ASSERT_TRUE(outcome());
        MarluneAPI::clearlistenTag(1003, this);
        if (std::string(c.name) == "server down")
            continue; // the status is not the client's to judge: covered by the body
        EXPECT_EQ(MarluneAPI::isSuccessNotification(heard[0]), c.success);
        if (c.box)
        {
            EXPECT_TRUE(plat::ProgressHud::visible());
            EXPECT_EQ(plat::ProgressHud::status(), c.box);
        }
        else
            EXPECT_FALSE(plat::ProgressHud::visible());
        if (std::string(c.name) == "a quote escape stays text")
        {
            EXPECT_EQ(heard[0].userInfo["response"]["nickname"].asString(), "%22x%22");
        }
        if (!heard[0].userInfo["error"].isNull())
        {
            EXPECT_EQ(heard[0].userInfo["error"]["domain"].asString(), "MarluneSDK");
        }
    }
    // Nobody listening: the request is sent and its box shown, nothing heard.
    heard.clear();
    server.serve("GET", "/open/member/", Json({{"error_code", 2}, {"error_msg", "无人"}}));
    server.clearLog();
    MarluneAPI::findPwdVerifyAccount("hero");
    ASSERT_TRUE(frameUntil([&] { return plat::ProgressHud::status() == "无人"; }));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Channel, DeeplyNestedRepliesFailTheirRequestAndTheNextIsAnswered)
{
    struct Case
    {
        const char* name;
        std::string body;
    } cases[] = {
        {"10,000 deep", "{\"error_code\":0,\"x\":" + std::string(10000, '[') + std::string(10000, ']') + "}"},
        {"30,000 deep", "{\"error_code\":0,\"x\":" + std::string(30000, '[')},
        {"75,000 deep", std::string(75000, '[') + std::string(75000, ']')},
        {"a megabyte of opening brackets", std::string(1 << 20, '[')},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        heard.clear();
        server.serve("GET", "/open/member/", Text(200, c.body));
        listen(1003);
        MarluneAPI::findPwdVerifyAccount("hero");
        ASSERT_TRUE(outcome());
        MarluneAPI::clearlistenTag(1003, this);
        EXPECT_FALSE(MarluneAPI::isSuccessNotification(heard[0]));
        EXPECT_EQ(heard[0].userInfo["error"]["description"].asString(), "reply nested too deeply");
        EXPECT_TRUE(heard[0].userInfo["response"].isNull());
        EXPECT_EQ(plat::ProgressHud::status(), "亲，网络不给力，请稍后重试");
    }
    heard.clear();
    server.serve("GET", "/open/member/", Json({{"error_code", 0}, {"username", "hero"}}));
    listen(1003);
    MarluneAPI::findPwdVerifyAccount("hero");
    ASSERT_TRUE(outcome());
    EXPECT_TRUE(MarluneAPI::isSuccessNotification(heard[0]));
    EXPECT_EQ(heard[0].userInfo["response"]["username"].asString(), "hero");
}

TEST_F(Channel, ValidatorsAcceptAsciiOnly)
{
    struct Case
    {
        bool (*check)(const std::string&);
        const char* text;
        bool ok;
    } cases[] = {
        {KTUtil::validateMobile, "13912345678", true},    {KTUtil::validateMobile, "18612345678", true},
        {KTUtil::validateMobile, "15412345678", false},   {KTUtil::validateMobile, "12912345678", false},
        {KTUtil::validateMobile, "1391234567", false},    {KTUtil::validateMobile, "18,12345678", false},
        {KTUtil::validateMobile, "1391234567８", false},  {KTUtil::validateUserName, "a1", true},
        {KTUtil::validateUserName, "1abc", false},        {KTUtil::validateUserName, "abcdefghijk", false},
        {KTUtil::validatePassword, "abc123", true},       {KTUtil::validatePassword, "abc12", false},
        {KTUtil::validatePassword, "abcdefghijklmnopq", false}, {KTUtil::validatePassword, "abc_123", false},
        {KTUtil::validateEmailAddress, "a.b+c@mail.example.org", true}, {KTUtil::validateEmailAddress, "a@localhost", false},
        {KTUtil::validateNationalID, "12345X", true},     {KTUtil::validateNationalID, "1234X5", false},
        {KTUtil::validateEmailAddress, "first.last@mail.example.org", true},
        {KTUtil::validateEmailAddress, "a+tag@x-y.example.org", true},
        {KTUtil::validateEmailAddress, "a@b@example.org", false},
        {KTUtil::validateEmailAddress, "a@example.org.", false},
        {KTUtil::validateEmailAddress, "a@example.org-", false},
        {KTUtil::validateEmailAddress, "a@example..org", false},
        {KTUtil::validateEmailAddress, "a@.example.org", false},
        {KTUtil::validateEmailAddress, "@example.org", false},
        {KTUtil::validateEmailAddress, "a@exa-mple", false},
        {KTUtil::validateEmailAddress, "ä@example.org", false},
        {KTUtil::validateMobile, "15012345678", true},    {KTUtil::validateMobile, "1391234567", false},
        {KTUtil::validateMobile, "139123456789", false},  {KTUtil::validateMobile, "１3912345678", false},
        {KTUtil::validateMobile, "18,1234567", false},    {KTUtil::validateMobile, "", false},
        {KTUtil::validateUserName, "abcdefghij", true},   {KTUtil::validateUserName, "a", false},
        {KTUtil::validateUserName, "a_b", false},         {KTUtil::validateUserName, "aé", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.text), c.ok) << c.text;
}

TEST_F(Channel, ValidatorsAgreeWithTheRulesOnShortTextsAndAnswerAtOnceOnLongOnes)
{
    struct Rule
    {
        bool (*check)(const std::string&);
        const char* pattern;
    } rules[] = {
        {KTUtil::validateMobile, "^((13[0-9])|(15[0-35-9])|(18[0-9]))[0-9]{8}$"},
        {KTUtil::validateUserName, "^[A-Za-z][A-Za-z0-9]{1,9}$"},
        {KTUtil::validateEmailAddress,
         "^[a-zA-Z0-9_.+-]+@[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*\\.[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*$"},
        {KTUtil::validatePassword, "^[a-zA-Z0-9]{6,16}$"},
        {KTUtil::validateNationalID, "^[0-9]{5}[a-zA-Z0-9]$"},
    };
    // Texts over a small alphabet that holds every class boundary the rules
    // draw, plus templates that reach the longer shapes.
    const std::string alphabet = "a1_.+-@5384Z\xc3";
    std::mt19937 random(7);
    std::vector<std::string> texts = {"13912345678", "15412345678", "a.b@c.d", "ab12cd", "12345Z"};
    for (int n = 0; n < 20000; ++n)
    {
        std::string text;
        const size_t length = random() % 14;
        for (size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    for (const Rule& rule : rules)
    {
        const std::regex expression(rule.pattern);
        for (const std::string& text : texts)
            ASSERT_EQ(rule.check(text), std::regex_match(text, expression)) << rule.pattern << " on " << text;
    }

    // A megabyte answers at once, whichever way it ends.
    const std::string local(1 << 20, 'a');
    const double start = PlatformTestSupport::ProcessCpuSeconds();
    EXPECT_TRUE(KTUtil::validateEmailAddress(local + "@example.org"));
    EXPECT_FALSE(KTUtil::validateEmailAddress(local + "@example"));
    EXPECT_FALSE(KTUtil::validateEmailAddress("a@" + local + "-"));
    EXPECT_FALSE(KTUtil::validateMobile(local));
    EXPECT_FALSE(KTUtil::validateUserName(local));
    EXPECT_LT(PlatformTestSupport::ProcessCpuSeconds() - start, 0.5);
}

TEST_F(Channel, SavedAccountsKeepNamesOnlyInAnOwnerOnlyKeychain)
{
    KTUtil::saveUserName("alice", "secret-a");
    KTUtil::saveUserName("bob", "secret-b");
    KTUtil::saveLoginToken("tok-1", "77");
    KTUtil::setIsAutoLogin(true);
    ASSERT_TRUE(KTUtil::lastUserInformation());
    EXPECT_EQ(KTUtil::lastUserInformation()->user, "bob");
    EXPECT_EQ(KTUtil::lastUserInformation()->pass, "");
    std::vector<std::string> all;
    for (const auto& a : KTUtil::allUserInformations())
        all.push_back(a.user);
    EXPECT_EQ(all, (std::vector<std::string>{"alice", "bob"}));

    // Nothing of a password reaches the disk; folder and files are the
    // user's alone.
    struct stat folder {};
    ASSERT_EQ(stat(plat::Keychain::folder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    for (const auto& entry : std::filesystem::directory_iterator(plat::Keychain::folder()))
    {
        struct stat file {};
        ASSERT_EQ(stat(entry.path().c_str(), &file), 0);
        EXPECT_EQ(file.st_mode & 0777, 0600u) << entry.path();
        std::ifstream in(entry.path());
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content.find("secret"), std::string::npos) << entry.path();
    }

    // The flag is read back by a fresh start; removing another account keeps
    // it, removing the last one clears it and its token.
    KTUtil::resetCaches();
    EXPECT_TRUE(KTUtil::isAutoLogin());
    KTUtil::removeUsername("alice");
    EXPECT_TRUE(KTUtil::isAutoLogin());
    KTUtil::removeUsername("bob");
    EXPECT_FALSE(KTUtil::isAutoLogin());
    EXPECT_FALSE(KTUtil::savedLoginToken());
    EXPECT_FALSE(KTUtil::lastUserInformation());

    // A keychain folder that is a link is never used.
    std::filesystem::remove_all(plat::Keychain::folder());
    std::filesystem::create_directories(root() + "/elsewhere");
    std::filesystem::create_directory_symlink(root() + "/elsewhere", plat::Keychain::folder());
    KTUtil::saveUserName("carol", "x");
    EXPECT_TRUE(std::filesystem::is_empty(root() + "/elsewhere"));
    EXPECT_FALSE(KTUtil::lastUserInformation());
}

TEST_F(Channel, IdentifiersDigestsAndTheUserModel)
{
    const std::string uuid = KTUtil::DeviceUUID();
    EXPECT_EQ(uuid.size(), 36u);
    KTUtil::resetCaches();
    EXPECT_EQ(KTUtil::DeviceUUID(), uuid) << "kept in the keychain";
    EXPECT_EQ(KTUtil::ChannelId(), "0000");
    std::filesystem::create_directories(root() + "/bundle/MarluneSDK.bundle");
    plat::Value channel;
    channel.set("Other", "x");
    ASSERT_TRUE(plat::WritePropertyListFile(root() + "/bundle/MarluneSDK.bundle/ChannelID.plist", channel));
    KTUtil::resetCaches();
    EXPECT_EQ(KTUtil::ChannelId(), "0000");
    plat::Value unchanged;
    ASSERT_TRUE(plat::ReadPropertyListFile(root() + "/bundle/MarluneSDK.bundle/ChannelID.plist", unchanged));
    EXPECT_FALSE(unchanged.contains("ChannelID")) << "the bundle is never written";
    channel.set("ChannelID", "2041");
    ASSERT_TRUE(plat::WritePropertyListFile(root() + "/bundle/MarluneSDK.bundle/ChannelID.plist", channel));
    KTUtil::resetCaches();
    EXPECT_EQ(KTUtil::ChannelId(), "2041") << "the channel the bundle names";

    EXPECT_EQ(MD5Util::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Util::md5ForData("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5Util::md5ForData(""), "");
    EXPECT_EQ(MD5Util::md5(std::string("abc\0def", 7)), MD5Util::md5("abc"));
    plat::Value five;
    five.set("n", 5);
    EXPECT_EQ(safeObjectForKey(five, "n"), "5");
    EXPECT_EQ(safeObjectForKey(five, "missing"), "");
    EXPECT_EQ(notNullString(plat::Value()), "");

    plat::Value reply;
    reply.set("username", "hero");
    reply.set("nickname", "");
    reply.set("memberId", 12345);
    auto user = UserInfomation::userInfomationWithDictionary(reply);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->mid.asString(), "12345");
    EXPECT_EQ(user->nickName.asString(), "hero");
    EXPECT_TRUE(user->token.isNull());
    EXPECT_FALSE(UserInfomation::userInfomationWithDictionary(plat::Value()));
}

TEST_F(Channel, AutomaticLoginWithTheSavedTokenReachesTheScriptsOnce)
{
    KTUtil::saveUserName("hero", "");
    KTUtil::saveLoginToken("saved-token", "42");
    KTUtil::setIsAutoLogin(true);
    server.serve("POST", "/open/member/", Json({{"error_code", 0}, {"nickname", "英雄"}, {"avatar_url", "https://a/x.png"}}));
    BVSdk::defaultSdk().loginWithServerId("1");
    ASSERT_TRUE(received("login_sucess"));
    shell.tick(3);
    EXPECT_TRUE(message("login_failed").is_null()) << "the window's close before the result is no failure";
    const auto fields = Form(requestsTo("/open/member/").at(0).body);
    EXPECT_EQ(fields.at("act"), "accountinfo");
    EXPECT_EQ(fields.at("token"), "saved-token");
    EXPECT_EQ(fields.at("serverId"), "2");
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    EXPECT_TRUE(channel.KTCheckLoginStatus());
    EXPECT_EQ(channel.currentMemberId(), "42");
    EXPECT_EQ(channel.userInfomation()->nickName.asString(), "英雄");

    // The service refuses the token: automatic login goes off and the login
    // screen opens; closed unsigned, the scripts hear the failure.
    BVSdk::destroyDefault();
    channel.reset();
    shell.engine.delivered.clear();
    server.serve("POST", "/open/member/", Json({{"error_code", 9}, {"error_msg", "登录已过期"}}));
    BVSdk::defaultSdk().loginWithServerId("1");
    ASSERT_TRUE(frameUntil([&] { return loginScreen() != nullptr; }));
    EXPECT_TRUE(message("login_failed").is_null());
    loginScreen()->closeButton().sendAction();
    ASSERT_TRUE(received("login_failed"));
    EXPECT_FALSE(KTUtil::isAutoLogin());
    EXPECT_FALSE(channel.KTCheckLoginStatus());

    // Logging out clears the user once the service agrees.
    signIn("42", "t");
    shell.engine.delivered.clear();
    BVSdk::defaultSdk().logout();
    ASSERT_TRUE(received("auth_logout"));
    EXPECT_FALSE(channel.userInfomation());
}

// A logout the account service never takes (the connection drops before its
// reply) keeps the member signed in, says so, and tells the scripts, which
// keep the player in the game; asked again, it signs the member out.
TEST_F(Channel, ALogoutTheServiceNeverTookKeepsTheMemberAndSaysSo)
{
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    signIn("42", "t");
    HttpFixture::Reply dropped = Json({{"error_code", 0}});
    dropped.cutAfterBytes = 0;
    server.serve("POST", "/open/member/", dropped);
    BVSdk::defaultSdk().logout();
    ASSERT_TRUE(received("logout_failed"));
    EXPECT_TRUE(message("auth_logout").is_null());
    EXPECT_TRUE(channel.KTCheckLoginStatus());
    EXPECT_EQ(channel.currentMemberId(), "42");
    EXPECT_TRUE(plat::ProgressHud::visible());
    EXPECT_EQ(plat::ProgressHud::status(), "亲，网络不给力，请稍后重试");

    server.serve("POST", "/open/member/", Json({{"error_code", 0}}));
    BVSdk::defaultSdk().logout();
    ASSERT_TRUE(received("auth_logout"));
    EXPECT_FALSE(channel.userInfomation());
    EXPECT_FALSE(channel.KTCheckLoginStatus());
}
