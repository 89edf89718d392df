// The channel login in the player, end to end: a headless run on the
// virtual clock whose scripts ask for the login; the login screen is drawn
// over the game's frames and a timeline taps and types into it through the
// system keyboard; the requests go over HTTPS to the channel stand-in; the
// login reaches the scripts. Frames are captured and probed.
#include "Classes/Managed/ManagedRegistration.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/Views/Compositor.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Sdk/Bridge/BVSdk.h"
#include "Sdk/Bridge/SdkEntryPoints.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/KTConnectionManager.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/UI/KTAssistiveTouch.h"
#include "Tests/Classes/Support/RunShellMain.h"
#include "Tests/Sdk/ChannelGolden.h"
#include "Tools/LocalServices/ChannelStandIn.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
class ChannelPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
        ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
        root = fs::path(testing::TempDir()) / ("channel-player-" + std::to_string(getpid()));
        fs::remove_all(root);
        bundle = root / "bundle";
        fs::create_directories(bundle);
        fs::copy(fs::path(buildDir) / "test-bundles/sdk-login/Data", bundle / "Data", fs::copy_options::recursive);
        fs::copy(fs::path(buildDir) / "bundle/MarluneSDK.bundle", bundle / "MarluneSDK.bundle", fs::copy_options::recursive);
        plat::HttpConnection::setExtraCertificateAuthorities(server.caFile());
        // The server list is not part of these runs: it answers nothing.
        server.serve("GET", "/serverlist", HttpFixture::Reply{});
        plat::Value info;
        info.set("CFBundleShortVersionString", "1.0");
        info.set("CFBundleIdentifier", "test.channel");
        ASSERT_TRUE(plat::WritePropertyListFile((bundle / "Info.plist").string(), info));
        plat::Value sdk;
        sdk.set("server_list_url", server.httpsUrl("/serverlist"));
        sdk.set("platform", "ios");
        sdk.set("channel_api_url", server.httpsUrl("/"));
        ASSERT_TRUE(plat::WritePropertyListFile((bundle / "sdk-config.plist").string(), sdk));
        ASSERT_TRUE(standIn.addAccount({"player1", "secret12", "玩家一", "", "", "", ""}));
    }

    void TearDown() override
    {
        plat::HttpConnection::setExtraCertificateAuthorities("");
        fs::remove_all(root);
    }

    // One player run on a home with a timeline; answers its status. The
    // timeline waits on the program's marks for every step that follows a
    // reply and ends the run itself; `frames` only bounds a run whose mark
    // never comes.
    int run(const std::string& home, const std::string& timeline, const fs::path& capture = {}, int frames = 20000)
    {
        const fs::path input = root / "timeline.txt";
        {
            std::ofstream(input) << timeline;
        }
        InstallMakerSdk();
        std::vector<std::string> args = {"player", "--headless", "--clock", "virtual", "--frames", std::to_string(frames), "--home",
                                         (root / home).string(), "--bundle", bundle.string(), "--input", input.string()};
        if (!capture.empty())
        {
            args.push_back("--capture");
            args.push_back(capture.string());
        }
        // What the run prints (the engine's log, the scripts' console) is
        // kept to be searched for secrets, and shown again afterwards.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = ShellTestSupport::RunShellMain(args);
        const std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fwrite(err.data(), 1, err.size(), stderr);
        output += out + err;
        signedIn = PlayerPrefsStore::GetString("SdkTest.Login", "<none>") == "signed in";
        firstGameTouch = PlayerPrefsStore::GetInt("SdkTest.FirstGameTouch", 0);
        centreInfo = KTUtil::getMemberCenterInfomation();
        assistiveShown = RUVuvadiro::defaultRUVuvadiro().assistiveTouch() != nullptr &&
                         !RUVuvadiro::defaultRUVuvadiro().assistiveTouch()->assistiveButton().hidden();
        BVSdk::destroyDefault();
        SetSdkBridgeTarget(nullptr);
        KTConnectionManager::manager().cancelAll();
        MarluneAPI::resetListeners();
        RUVuvadiro::defaultRUVuvadiro().reset();
        KTUtil::resetCaches();
        return status;
    }

    // The frame in which the run raised a mark, from its log ("timeline mark
    // NAME (frame F)"); -1 when it raised none. An event "at mark NAME +N"
    // came just before frame F + 1 + N.
    long markFrame(const std::string& name) const
    {
        const std::string line = "timeline mark " + name + " (frame ";
        const size_t at = output.find(line);
        return at == std::string::npos ? -1 : std::strtol(output.c_str() + at + line.size(), nullptr, 10);
    }

    std::vector<HttpFixture::LoggedRequest> actions(const std::string& act) const
    {
        std::vector<HttpFixture::LoggedRequest> out;
        for (const HttpFixture::LoggedRequest& r : server.requests())
            if (r.path == "/open/member/" && (r.body.find("act=" + act + "&") != std::string::npos ||
                                              r.query.find("act=" + act + "&") != std::string::npos))
                out.push_back(r);
        return out;
    }

    // No secret in any address the client asked for, nor in anything the
    // runs printed.
    void expectNoSecretLeaked(const std::vector<std::string>& secrets) const
    {
        for (const HttpFixture::LoggedRequest& r : server.requests())
            for (const std::string& secret : secrets)
                EXPECT_EQ((r.path + "?" + r.query).find(secret), std::string::npos) << r.path << "?" << r.query;
        for (const std::string& secret : secrets)
            EXPECT_EQ(output.find(secret), std::string::npos) << "printed: " << secret;
    }

    HttpFixture::Server server;
    LocalServices::ChannelStandIn standIn{server};
    fs::path root, bundle;
    bool signedIn = false;
    bool assistiveShown = false;
    int firstGameTouch = 0;
    std::string output;
    plat::Value centreInfo;
};

} // namespace

namespace
{
std::string FrameFile(long frame)
{
    char file[32];
    std::snprintf(file, sizeof file, "frame-%06ld.png", frame);
    return file;
}

// Pixel probe of a captured frame at a point (320 x 480 points).
std::array<int, 4> Probe(const plat::FrameImage& image, double x, double y)
{
    const double scale = image.width / 320.0;
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    const uint8_t* p = &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The login screen's places, in window points: the account field, the
// password field, the auto-login box, the login button, the register link.
constexpr const char* kTypeAndLogIn =
    "at frame 60 begin touch 1 at 160,132\n"
    "at frame 61 end touch 1\n"
    "at frame 63 text \"player1\"\n"
    "at frame 65 begin touch 2 at 160,177\n"
    "at frame 66 end touch 2\n"
    "at frame 68 text \"secret12\"\n"
    "at frame 70 begin touch 3 at 257,224\n"
    "at frame 71 end touch 3\n"
    "at frame 73 begin touch 4 at 160,273\n"
    "at frame 74 end touch 4\n";
} // namespace

TEST_F(ChannelPlayer, TheLoginScreenIsDrawnTypedIntoAndSignsIn)
{
    const fs::path frames = root / "frames";
    // Signed in, the run goes on: a tap on the game once the screen is gone
    // is the first touch the game sees.
    setenv("SDKTEST_STAY_SIGNED_IN", "1", 1);
    const int status = run("home", std::string(kTypeAndLogIn) + "at mark channel.loginv20.1 +44 begin touch 9 at 200,400\n"
                                                                 "at mark channel.loginv20.1 +45 end touch 9\n"
                                                                 "at mark channel.loginv20.1 +55 quit\n",
                           frames, 1500);
    unsetenv("SDKTEST_STAY_SIGNED_IN");
    ASSERT_EQ(status, 0);
    const long login = markFrame("channel.loginv20.1");
    ASSERT_GE(login, 0) << "the run ended before the login's reply";
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(assistiveShown);
    // None of the taps on the login screen reached the game.
    EXPECT_GE(firstGameTouch, login + 45);
    EXPECT_LE(firstGameTouch, login + 47);

    // The login went once, by POST over https, with the typed account.
    const auto logins = actions("loginv20");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].method, "POST");
    EXPECT_TRUE(logins[0].secure);
    EXPECT_NE(logins[0].body.find("userId=player1"), std::string::npos);
    EXPECT_NE(logins[0].body.find("password=secret12"), std::string::npos);

    // A frame with the screen up and the password typed: the login button's
    // blue fill above the keyboard, the password field's white box, the
    // caret after the bullets and the keyboard panel's grey.
    const fs::path shot = frames / "frame-000072.png";
    plat::FrameImage image;
    ASSERT_TRUE(plat::ReadPng(shot.string(), image)) << shot << " font " << plat::SystemFontVersion();
    const auto button = Probe(image, 100, 256);
    EXPECT_LT(button[0], 120);
    EXPECT_GT(button[2], 180);
    const auto field = Probe(image, 300, 177);
    EXPECT_GT(field[0], 240);
    EXPECT_GT(field[1], 240);
    // The caret: a blue stroke right of the eight bullets.
    bool caret = false;
    for (double x = 80; x < 130 && !caret; x += 0.5)
    {
        const auto p = Probe(image, x, 177);
        caret = p[0] < 120 && p[2] > 200;
    }
    EXPECT_TRUE(caret);
    const auto keyboard = Probe(image, 2, 470);
    EXPECT_LT(keyboard[0], 230);
    EXPECT_GT(keyboard[0], 190);

    expectNoSecretLeaked({"secret12", "token="});

    // Remember and automatic login were on: the home keeps the account, the
    // flag and the login token, and no password anywhere.
    ASSERT_TRUE(plat::Sandbox::shared().open((root / "home").string()));
    KTUtil::resetCaches();
    EXPECT_TRUE(KTUtil::isAutoLogin());
    ASSERT_TRUE(KTUtil::lastUserInformation().has_value());
    EXPECT_EQ(KTUtil::lastUserInformation()->user, "player1");
    ASSERT_TRUE(KTUtil::savedLoginToken().has_value());
    expectNoSecretLeaked({KTUtil::savedLoginToken()->first});
    for (const auto& entry : fs::recursive_directory_iterator(root / "home"))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("secret12"), std::string::npos) << entry.path();
    }
    KTUtil::resetCaches();
}

// The managed runtime starts once a process: the run after a remembered
// login is a test of its own, on a home that holds what that login saved.
TEST_F(ChannelPlayer, ASavedTokenSignsInAgainWithoutAScreen)
{
    ASSERT_TRUE(plat::Sandbox::shared().open((root / "home").string()));
    KTUtil::resetCaches();
    KTUtil::saveUserName("player1", "");
    const std::string token = standIn.openSession("player1");
    KTUtil::saveLoginToken(token, standIn.memberId("player1"));
    KTUtil::setIsAutoLogin(true);
    KTUtil::resetCaches();
    // Nothing is typed; signed in, the scripts end the run.
    ASSERT_EQ(run("home", "at mark channel.accountinfo.1 +60 quit\n"), 0);
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(assistiveShown);
    EXPECT_TRUE(actions("loginv20").empty());
    const auto checks = actions("accountinfo");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].method, "POST");
    expectNoSecretLeaked({"token=", token});
}

TEST_F(ChannelPlayer, RegistrationByUserNameSignsInWithoutALoginRequest)
{
    const std::string timeline =
        "at frame 60 begin touch 1 at 263,322\n"   // 一键注册
        "at frame 61 end touch 1\n"
        "at frame 90 begin touch 2 at 160,203\n"   // 用户名注册
        "at frame 91 end touch 2\n"
        "at frame 120 begin touch 3 at 160,81\n"   // the user-name field
        "at frame 121 end touch 3\n"
        "at frame 123 text \"newbie7\"\n"
        "at frame 125 begin touch 4 at 160,128\n"  // the password field
        "at frame 126 end touch 4\n"
        "at frame 128 text \"pass1234\"\n"
        "at frame 130 key 13\n"
        // Signed in, the scripts end the run; this ends one whose login
        // did not come.
        "at mark channel.register.1 +60 quit\n";
    const fs::path frames = root / "frames";
    ASSERT_EQ(run("fresh", timeline, frames, 1500), 0);
    EXPECT_TRUE(signedIn);

    // The user-name screen as drawn with the name typed and the password's
    // bullets with the caret after them, under the bar's title.
    plat::FrameImage image;
    ASSERT_TRUE(plat::ReadPng((frames / "frame-000129.png").string(), image)) << "font " << plat::SystemFontVersion();
    EXPECT_TRUE(MatchesChannelGolden(image, "channel-register-user-name"));
    auto inked = [&](double y, double from, double to) {
        int dark = 0;
        for (double x = from; x < to; x += 0.5)
            dark += Probe(image, x, y)[0] < 160 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(inked(81, 60, 140), 4);   // "newbie7"
    EXPECT_GT(inked(128, 60, 140), 4);  // the bullets
    EXPECT_EQ(inked(128, 200, 300), 0); // nothing past them
    EXPECT_GT(inked(22, 110, 210), 4);  // "用户名注册"
    EXPECT_TRUE(standIn.checkPassword("newbie7", "pass1234"));
    EXPECT_EQ(standIn.passwordRecord("newbie7").find("pass1234"), std::string::npos);
    EXPECT_EQ(actions("register").size(), 1u);
    EXPECT_TRUE(actions("loginv20").empty());
    expectNoSecretLeaked({"pass1234"});
}

TEST_F(ChannelPlayer, TheRecoveryQuestionStepIsDrawnAndAnsweredOverTheGame)
{
    ASSERT_TRUE(standIn.addAccount({"player2", "secret12", "", "13800002222", "", "宠物叫什么?", "旺财"}));
    const std::string timeline =
        "at frame 60 begin touch 1 at 187,322\n"   // 忘记密码
        "at frame 61 end touch 1\n"
        "at frame 90 begin touch 2 at 160,166\n"   // the account field
        "at frame 91 end touch 2\n"
        "at frame 93 text \"player2\"\n"
        "at frame 95 key 13\n"
        "at frame 96 begin touch 3 at 160,226\n"   // 下一步
        "at frame 97 end touch 3\n"
        // The ways to recover come with the account's reply.
        "at mark channel.quesFindPsw_1.1 +32 begin touch 4 at 160,166\n"  // 通过密保问题
        "at mark channel.quesFindPsw_1.1 +33 end touch 4\n"
        "at mark channel.quesFindPsw_1.1 +62 begin touch 5 at 160,220\n"  // the answer field
        "at mark channel.quesFindPsw_1.1 +63 end touch 5\n"
        "at mark channel.quesFindPsw_1.1 +65 text \"旺财\"\n"
        "at mark channel.quesFindPsw_1.1 +72 key 13\n"
        "at mark channel.quesFindPsw_2.1 +70 quit\n";
    const fs::path frames = root / "frames";
    ASSERT_EQ(run("fresh", timeline, frames, 1500), 0);
    const long account = markFrame("channel.quesFindPsw_1.1"), answer = markFrame("channel.quesFindPsw_2.1");
    ASSERT_GE(account, 0) << "the run ended before the account's reply";
    ASSERT_GE(answer, 0) << "the run ended before the answer's reply";

    // The question step as drawn: three dots reached, the fourth not yet;
    // the read-only question and the typed answer with the caret after it.
    plat::FrameImage question, password;
    const std::string questionFile = FrameFile(account + 71);
    ASSERT_TRUE(plat::ReadPng((frames / questionFile).string(), question)) << "font " << plat::SystemFontVersion();
    ASSERT_TRUE(plat::ReadPng((frames / FrameFile(answer + 69)).string(), password));
    EXPECT_TRUE(MatchesChannelGolden(question, "channel-recovery-question"));
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    std::error_code ignored;
    fs::create_directories(fs::path(buildDir) / "frames", ignored);
    fs::copy_file(frames / questionFile, fs::path(buildDir) / "frames" / "recovery-question.png",
                  fs::copy_options::overwrite_existing, ignored);
    auto blue = [](const std::array<int, 4>& p) { return p[2] > 220 && p[0] < 120; };
    auto inked = [&](double y, double from, double to) {
        int dark = 0;
        for (double x = from; x < to; x += 0.5)
            dark += Probe(question, x, y)[0] < 160 ? 1 : 0;
        return dark;
    };
    EXPECT_TRUE(blue(Probe(question, 15, 58)));    // dot 1
    EXPECT_TRUE(blue(Probe(question, 151, 58)));   // dot 3
    EXPECT_FALSE(blue(Probe(question, 219, 58)));  // dot 4 not reached
    EXPECT_GT(inked(166, 52, 130), 4);             // "宠物叫什么?"
    EXPECT_GT(inked(220, 52, 80), 4);              // "旺财"
    EXPECT_EQ(inked(220, 100, 270), 0);            // nothing past the answer
    bool caret = false;
    for (double x = 78; x < 86; x += 0.5)
        caret = caret || blue(Probe(question, x, 220));
    EXPECT_TRUE(caret);
    // The return key sent the answer: the password step follows.
    EXPECT_TRUE(blue(Probe(password, 219, 58)));

    const auto checks = actions("quesFindPsw_2");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].method, "POST");
    EXPECT_NE(checks[0].body.find("ticket="), std::string::npos);
    expectNoSecretLeaked({"旺财", "%E6%97%BA", "ticket"});
}

// The account centre over the game, signed in through the login screen:
// the assistive menu opens the member centre; account safety; the bound
// phone's check with a code from the stand-in's log; the binding of a new
// number; "设置成功"; the centre asks again and holds the bound state; then
// the message centre with its one page. The timeline is written before the
// run, so the stand-in is told the codes it sends; the run reads them from
// its log as the player would from the phone.
TEST_F(ChannelPlayer, TheAccountCentreBindsANewPhoneOverTheGame)
{
    ASSERT_TRUE(standIn.addAccount({"player3", "secret12", "玩家三", "13800003333", "", "", ""}));
    for (int i = 1; i <= 3; ++i)
        standIn.addMessage("player3", "{\"content\": \"第" + std::to_string(i) + "条消息\", \"createdByInfo\": \"系统\", "
                                      "\"createdDate\": \"2026-12-1" + std::to_string(i) + "\"}");
    standIn.setNextCodes({"246810", "135790"});
    // A server list and a resource list that pass, so no alert covers the
    // centre after the login.
    HttpFixture::Reply list;
    list.contentType = "application/json";
    list.body = "{\"version\": \"1.0|4\", \"domain_url\": \"" + server.httpsUrl("") + "\", \"ios_res_url\": \"" +
                server.httpsUrl("/res/") + "\", \"data\": [{\"sid\": \"5\", \"centerurl\": \"/c/5\"}]}";
    server.serve("GET", "/serverlist", list);
    HttpFixture::Reply settings;
    settings.body = std::string(32, 'i') + "|96ab4e163f4ee03aaa4d1051aa51d204|a/r.bin|8\n";
    server.serve("GET", "/res/4/list.settings", settings);
    HttpFixture::Reply resource;
    resource.body = "resource";
    server.serve("GET", "/res/4/a/r.bin", resource);

    std::string timeline = kTypeAndLogIn;
    for (std::string::size_type at; (at = timeline.find("player1")) != std::string::npos;)
        timeline.replace(at, 7, "player3");
    // Each step waits on the reply it follows: the server list (the game's
    // touches are off while its resources are checked), the centre's account
    // reply, each code's and the binding's.
    timeline +=
        "at mark sdk.get_server_list_sucess.1 +92 begin touch 5 at 10,330\n"    // the assistive button's shown half
        "at mark sdk.get_server_list_sucess.1 +93 end touch 5\n"
        "at mark sdk.get_server_list_sucess.1 +147 begin touch 6 at 140,240\n"  // its member-centre bubble
        "at mark sdk.get_server_list_sucess.1 +148 end touch 6\n"
        "at mark channel.accountinfo.1 +73 begin touch 7 at 80,173\n"    // 帐号安全
        "at mark channel.accountinfo.1 +74 end touch 7\n"
        "at mark channel.accountinfo.1 +123 begin touch 8 at 160,120\n"  // 换绑手机号码
        "at mark channel.accountinfo.1 +124 end touch 8\n"
        "at mark channel.accountinfo.1 +163 begin touch 9 at 100,116\n"  // the bound number
        "at mark channel.accountinfo.1 +164 end touch 9\n"
        "at mark channel.accountinfo.1 +166 text \"13800003333\"\n"
        "at mark channel.accountinfo.1 +169 begin touch 10 at 276,116\n" // 获取验证码
        "at mark channel.accountinfo.1 +170 end touch 10\n"
        "at mark channel.getverfifyaccountprotectcode.1 +32 begin touch 11 at 100,197\n" // the code
        "at mark channel.getverfifyaccountprotectcode.1 +33 end touch 11\n"
        "at mark channel.getverfifyaccountprotectcode.1 +35 text \"246810\"\n"
        "at mark channel.getverfifyaccountprotectcode.1 +38 begin touch 12 at 160,250\n" // 下一步
        "at mark channel.getverfifyaccountprotectcode.1 +39 end touch 12\n"
        "at mark channel.verifyaccoountprotect.1 +42 begin touch 13 at 100,116\n"  // the new number
        "at mark channel.verifyaccoountprotect.1 +43 end touch 13\n"
        "at mark channel.verifyaccoountprotect.1 +45 text \"13900004444\"\n"
        "at mark channel.verifyaccoountprotect.1 +48 begin touch 14 at 276,116\n"  // 获取验证码
        "at mark channel.verifyaccoountprotect.1 +49 end touch 14\n"
        "at mark channel.sendVerifyCode.1 +72 begin touch 15 at 100,196\n"  // its code
        "at mark channel.sendVerifyCode.1 +73 end touch 15\n"
        "at mark channel.sendVerifyCode.1 +75 text \"135790\"\n"
        "at mark channel.sendVerifyCode.1 +78 begin touch 16 at 160,250\n"  // 确认绑定
        "at mark channel.sendVerifyCode.1 +79 end touch 16\n"
        // The centre asks again after "设置成功"; its reply shows the
        // bound state under the menu.
        "at mark channel.accountinfo.2 +91 begin touch 17 at 80,217\n"   // 消息中心
        "at mark channel.accountinfo.2 +92 end touch 17\n"
        "at mark channel.listmsg.1 +59 quit\n";
    setenv("SDKTEST_STAY_SIGNED_IN", "1", 1);
    const fs::path frames = root / "frames";
    const int status = run("home", timeline, frames, 3000);
    unsetenv("SDKTEST_STAY_SIGNED_IN");
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(signedIn);
    std::map<std::string, long> replied;
    for (const char* mark : {"channel.accountinfo.1", "channel.sendVerifyCode.1", "channel.bindNumber.1", "channel.listmsg.1"})
    {
        replied[mark] = markFrame(mark);
        ASSERT_GE(replied[mark], 0) << "the run ended before " << mark;
    }
    if (const char* keep = std::getenv("CENTRE_KEEP"))
        fs::copy(frames, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    // The requests, each once, by POST, the codes as the log has them.
    const std::vector<std::string> outbox = standIn.outbox();
    EXPECT_NE(std::find(outbox.begin(), outbox.end(), "sms 13800003333 246810"), outbox.end());
    EXPECT_NE(std::find(outbox.begin(), outbox.end(), "sms 13900004444 135790"), outbox.end());
    const std::pair<const char*, const char*> steps[] = {{"getverfifyaccountprotectcode", "number=13800003333"},
                                                         {"verifyaccoountprotect", "verifycode=246810"},
                                                         {"sendVerifyCode", "number=13900004444"},
                                                         {"bindNumber", "code=135790"},
                                                         {"listmsg", "pageNo=1"}};
    for (const auto& [act, field] : steps)
    {
        SCOPED_TRACE(act);
        const auto sent = actions(act);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_TRUE(sent[0].secure);
        EXPECT_NE(sent[0].body.find(field), std::string::npos);
    }
    // The centre asked on load and again after "设置成功", and holds the
    // new number.
    EXPECT_GE(actions("accountinfo").size(), 2u);
    EXPECT_EQ(standIn.mobileOf("player3"), "13900004444");
    EXPECT_EQ(notNullString(centreInfo["member_num"]), "13900004444");
    EXPECT_TRUE(centreInfo["bind_mobile"].asBool());
    expectNoSecretLeaked({"secret12", "246810", "135790", "token="});

    // The frames: the centre without a forum (the avatar's orange in its
    // round frame, the red switch button), the account-safety menu, the
    // binding page at "59秒" under its message box, "设置成功" over the
    // centre, the message centre with its one page.
    struct Golden
    {
        const char* name;
        long frame;
    };
    // The binding page's countdown starts when the stand-in's reply to
    // 获取验证码 comes back: its "59秒" frame is the first before the next
    // touch that shows it, 33 frames after the reply's.
    const long code = replied["channel.sendVerifyCode.1"];
    long binding59 = code + 33;
    for (long frame = code + 1; frame < code + 73; ++frame)
    {
        plat::FrameImage candidate;
        if (plat::ReadPng((frames / FrameFile(frame)).string(), candidate) &&
            MatchesChannelGolden(candidate, "account-centre-phone-binding-59"))
        {
            binding59 = frame;
            break;
        }
    }
    // Each the frame before the next touch, or the run's last.
    const long centre = replied["channel.accountinfo.1"];
    const Golden goldens[] = {{"member-centre", centre + 63},
                              {"account-safety", centre + 113},
                              {"phone-binding-59", binding59},
                              {"set-success", replied["channel.bindNumber.1"] + 33},
                              {"message-centre", replied["channel.listmsg.1"] + 58}};
    std::map<std::string, plat::FrameImage> shots;
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    std::error_code ignored;
    fs::create_directories(fs::path(buildDir) / "frames", ignored);
    for (const Golden& g : goldens)
    {
        const std::string file = FrameFile(g.frame);
        ASSERT_TRUE(plat::ReadPng((frames / file).string(), shots[g.name])) << g.name << " font " << plat::SystemFontVersion();
        fs::copy_file(frames / file, fs::path(buildDir) / "frames" / (std::string(g.name) + ".png"),
                      fs::copy_options::overwrite_existing, ignored);
    }
    std::ofstream(fs::path(buildDir) / "frames" / "account-centre-font.txt") << plat::SystemFontVersion() << "\n";
    // The four frames kept as goldens at 320 x 480 points (640 x 960 pixels).
    EXPECT_TRUE(MatchesChannelGolden(shots["member-centre"], "account-centre-member-centre"));
    EXPECT_TRUE(MatchesChannelGolden(shots["account-safety"], "account-centre-safety-menu"));
    EXPECT_TRUE(MatchesChannelGolden(shots["message-centre"], "account-centre-message-centre"));
    EXPECT_TRUE(MatchesChannelGolden(shots["phone-binding-59"], "account-centre-phone-binding-59"));
    auto inked = [](const plat::FrameImage& image, double y, double from, double to, int below = 140) {
        int dark = 0;
        for (double x = from; x < to; x += 0.5)
            dark += Probe(image, x, y)[0] < below ? 1 : 0;
        return dark;
    };
    const auto avatar = Probe(shots["member-centre"], 110, 100);
    EXPECT_GT(avatar[0], 200);
    EXPECT_LT(avatar[2], 90);
    const auto red = Probe(shots["member-centre"], 40, 412);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 130);
    EXPECT_GT(inked(shots["member-centre"], 173, 50, 110), 4);  // 帐号安全
    EXPECT_GT(inked(shots["account-safety"], 120, 25, 110), 4); // 换绑手机号码
    EXPECT_GT(inked(shots["account-safety"], 22, 125, 195), 4); // the bar's 帐号安全
    // "59秒" in the code button, the dark message box over the confirm button.
    EXPECT_GT(inked(shots["phone-binding-59"], 116, 255, 295, 200), 2);
    const auto box = Probe(shots["phone-binding-59"], 50, 225);
    EXPECT_LT(box[0], 80);
    const auto done = Probe(shots["set-success"], 120, 225);
    EXPECT_LT(done[0], 80);
    EXPECT_GT(inked(shots["message-centre"], 60, 15, 75), 4);    // 第1条消息
}
