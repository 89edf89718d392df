// The scripts' road through the real engine: the game's SDK component calls
// the entry points by P/Invoke, the maker's SDK fetches the server list and
// runs the updater against the loopback server over https, and the answers
// come back as script messages until the game-server login gives an address,
// which the game's connection then reaches: the Erlang loopback game server.
#include "Classes/Managed/ManagedRegistration.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/GL/PngFile.h"
#include "Platform/iOS/GameCenter.h"
#include "PlatformKit/Foundation/Log.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "Sdk/Bridge/BVSdk.h"
#include "Sdk/Bridge/SdkEntryPoints.h"
#include "Tests/Classes/Support/RunShellMain.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
HttpFixture::Reply Ok(std::string body)
{
    HttpFixture::Reply reply;
    reply.body = std::move(body);
    return reply;
}

// Every line the engine and the platform layer log during the run.
std::mutex g_LogLock;
std::vector<std::string> g_LogLines;
void KeepLogLine(const char* message, const char*, int)
{
    std::lock_guard<std::mutex> lock(g_LogLock);
    g_LogLines.emplace_back(message ? message : "");
}
} // namespace

TEST(SdkPlayer, ScriptsReachTheGameServerAddressThroughTheMakersSdk)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const fs::path root = fs::path(testing::TempDir()) / ("sdk-player-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bundle = root / "bundle";
    fs::create_directories(bundle);
    fs::copy(fs::path(buildDir) / "test-bundles/sdk/Data", bundle / "Data", fs::copy_options::recursive);

    HttpFixture::Server server;
    plat::HttpConnection::setExtraCertificateAuthorities(server.caFile());
    const std::string body = "resource";
    server.serve("GET", "/serverlist",
                 Ok(nlohmann::json({{"version", "1.0|4"},
                                       {"domain_url", server.httpsUrl("")},
                                       {"ios_res_url", server.httpsUrl("/res/")},
                                       {"data", {{{"sid", "5"}, {"centerurl", "/c/5"}}, {{"sid", "12"}, {"centerurl", "/c/12"}}}}})
                           .dump()));
    server.serve("GET", "/res/4/list.settings",
                 Ok(std::string(32, 'i') + "|96ab4e163f4ee03aaa4d1051aa51d204|a/r.bin|8\n"));
    server.serve("GET", "/res/4/a/r.bin", Ok(body));
    // The game server: the Erlang loopback server, which sends its handshake
    // and then waits for the client to close.
    const fs::path scenario = root / "scenario.erl";
    { std::ofstream(scenario) << "{handshake, 11, 22}.\nexpect_closed.\n"; }
    const std::string command = std::string("escript ") + NUVRA_SOURCE_DIR "/Tools/GameServer/game_server.escript " +
        NUVRA_SOURCE_DIR "/Game/Net/ProtocolLiterals.cs " + scenario.string();
    FILE* gameServer = popen(command.c_str(), "r");
    ASSERT_NE(gameServer, nullptr);
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof(line), gameServer), nullptr);
    ASSERT_EQ(std::strncmp(line, "PORT ", 5), 0) << line;
    const std::string gameAddress = "127.0.0.1:" + std::to_string(std::atoi(line + 5));
    server.serve("POST", "/c/12",
                 Ok(nlohmann::json({{"status", 1},
                                       {"data", {{"userid", "77"}, {"loginurl", "https://g/l?k=1"}, {"game_base_url", gameAddress}}}})
                           .dump()));

    plat::Value info;
    info.set("CFBundleShortVersionString", "1.0");
    info.set("CFBundleIdentifier", "test.sdk");
    ASSERT_TRUE(plat::WritePropertyListFile((bundle / "Info.plist").string(), info));
    plat::Value sdk;
    sdk.set("server_list_url", server.httpsUrl("/serverlist"));
    sdk.set("platform", "ios");
    ASSERT_TRUE(plat::WritePropertyListFile((bundle / "sdk-config.plist").string(), sdk));

    // A signed-in channel member, whose token rides in the login's answer.
    plat::Value member;
    member.set("username", "player");
    member.set("mid", "31");
    member.set("token", "tok-5ecret");
    RUVuvadiro::defaultRUVuvadiro().setUserInformation(UserInfomation::userInfomationWithDictionary(member));

    // The bundle is a debug build (the build settings' default), so the
    // bridge writes every message it receives to the debug log.
    g_LogLines.clear();
    SetLogCallback(KeepLogLine, true);
    const plat::LogHook previousHook = plat::SetLogHook([](plat::LogLevel, const std::string& text) {
        KeepLogLine(text.c_str(), nullptr, 0);
    });
    InstallMakerSdk();
    // The driver ends the run once the game connection's handshake is done,
    // however long the requests take on a busy machine.
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--home",
                                                       (root / "home").string(), "--bundle", bundle.string()});
    BVSdk::destroyDefault();
    SetSdkBridgeTarget(nullptr);
    SetLogCallback(nullptr, false);
    plat::SetLogHook(previousHook);
    RUVuvadiro::defaultRUVuvadiro().reset();
    plat::HttpConnection::setExtraCertificateAuthorities("");
    std::string verdict;
    while (std::fgets(line, sizeof(line), gameServer) != nullptr)
        verdict = line;
    pclose(gameServer);
    ASSERT_EQ(status, 0);

    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Servers", "<none>"), "12,5");
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Root", "<none>"), (root / "home/Library/Caches/res/").string());
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Game", "<none>"), gameAddress);
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Peer", "<none>"), "handshake");
    EXPECT_EQ(verdict, "OK\n");
    EXPECT_TRUE(fs::exists(root / "home/Library/Caches/res/a/r.bin"));

    // The login's answer was logged, its token and address query hidden.
    bool loggedLogin = false;
    for (const std::string& line : g_LogLines)
    {
        EXPECT_EQ(line.find("tok-5ecret"), std::string::npos) << line;
        EXPECT_EQ(line.find("k=1"), std::string::npos) << line;
        loggedLogin = loggedLogin || (line.rfind("auth_sucess ", 0) == 0 && line.find("https://g/l?<hidden>") != std::string::npos &&
                                      line.find("\"token\":\"<hidden>\"") != std::string::npos);
    }
    EXPECT_TRUE(loggedLogin);
    fs::remove_all(root);
}

// The share capture in the player: kind 1 is text only, kind 3 reads the
// centred 547 x 515 rectangle of a 640 x 960 frame at the end of the frame.
// The frame is a pattern the driver draws on every frame, read back by the
// shell's capture, so the picture can be compared with it pixel for pixel.
TEST(SdkPlayer, TheShareCaptureReadsTheCentredRectangleAtTheEndOfTheFrame)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const fs::path root = fs::path(testing::TempDir()) / ("sdk-capture-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bundle = root / "bundle";
    fs::create_directories(bundle);
    fs::copy(fs::path(buildDir) / "test-bundles/sdk/Data", bundle / "Data", fs::copy_options::recursive);
    plat::Value info;
    info.set("CFBundleShortVersionString", "1.0");
    info.set("CFBundleIdentifier", "test.sdk");
    ASSERT_TRUE(plat::WritePropertyListFile((bundle / "Info.plist").string(), info));
    // Kind 3's data file is in the documents folder; kind 1's is not.
    const fs::path documents = root / "home/Documents";
    fs::create_directories(documents);
    { std::ofstream(documents / "share_battle.txt") << "battle"; }

    setenv("SDKTEST_CAPTURE", "1", 1);
    InstallMakerSdk();
    const fs::path frames = root / "frames";
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "60", "--home",
                                                       (root / "home").string(), "--bundle", bundle.string(), "--capture",
                                                       frames.string()});
    unsetenv("SDKTEST_CAPTURE");
    BVSdk::destroyDefault();
    SetSdkBridgeTarget(nullptr);
    ASSERT_EQ(status, 0);

    // Started and answered true at once; done by the next frame, with the
    // text resource's (empty) text for the missing file and no picture.
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Capture1", "<none>"), "True False");
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Capture1Done", "<none>"), "True||True");
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Capture3", "<none>"),
              "True|" + (documents / "share_battle.txt").string() + "|547x515");
    // A file that must exist keeps its path even when it is missing.
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.MustExist", "<none>"), (documents / "share_level.txt").string());

    std::ifstream in(documents / "capture3.rgba", std::ios::binary);
    const std::vector<unsigned char> picture((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(picture.size(), 547u * 515u * 4u);
    plat::FrameImage frame;
    ASSERT_TRUE(plat::ReadPng((frames / "frame-000010.png").string(), frame));
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 960);
    // The picture's rows run from the bottom; the frame's from the top.
    const int left = (640 - 547) / 2, bottom = (960 - 515) / 2;
    int differing = 0;
    for (int y = 0; y < 515; ++y)
        for (int x = 0; x < 547; ++x)
        {
            const unsigned char* p = &picture[(y * 547 + x) * 4];
            const unsigned char* f = &frame.rgba[((959 - (bottom + y)) * 640 + left + x) * 4];
            differing += (p[0] != f[0] || p[1] != f[1] || p[2] != f[2]) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    // The pattern is not flat: the corners of the picture differ.
    EXPECT_NE(picture[0], picture[(547 - 1) * 4]);
    fs::remove_all(root);
}

// The social platform in the player over the machine's game service: a
// script signs in, sees the local player and its picture, reports a rise
// and a fall of an achievement and a score past 2^32, each answer reaching
// it through the queue; the state file keeps the reports.
TEST(SdkPlayer, ScriptsUseTheLocalGameServiceThroughTheSocialPlatform)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const fs::path root = fs::path(testing::TempDir()) / ("sdk-social-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bundle = root / "bundle";
    fs::create_directories(bundle);
    fs::copy(fs::path(buildDir) / "test-bundles/sdk/Data", bundle / "Data", fs::copy_options::recursive);
    plat::Value info;
    info.set("CFBundleShortVersionString", "1.0");
    info.set("CFBundleIdentifier", "test.sdk");
    ASSERT_TRUE(plat::WritePropertyListFile((bundle / "Info.plist").string(), info));
    const fs::path services = root / "home/Library/GameServices";
    fs::create_directories(services);
    {
        std::ofstream(services / "description.json")
            << R"({"local_player": {"id": "G:7", "alias": "Bo", "underage": false, "picture": "bo.png"},)"
               R"( "achievements": [{"id": "first.win"}]})";
    }
    plat::FrameImage picture;
    picture.width = 3;
    picture.height = 2;
    picture.rgba.assign(3 * 2 * 4, 200);
    ASSERT_TRUE(plat::WritePng((services / "bo.png").string(), picture));

    setenv("SDKTEST_SOCIAL", "1", 1);
    InstallMakerSdk();
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "120",
                                                       "--home", (root / "home").string(), "--bundle", bundle.string()});
    unsetenv("SDKTEST_SOCIAL");
    BVSdk::destroyDefault();
    SetSdkBridgeTarget(nullptr);
    ResetGameCenter();
    ASSERT_EQ(status, 0);

    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Social", "<none>"),
              "auth True Bo G:7 False 3x2;rise True;fall False;score True;");
    std::ifstream in(services / "state.json");
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(state["achievements"]["first.win"]["percent"], 50);
    EXPECT_EQ(state["scores"][0]["value"].get<int64_t>(), 5000000000LL);
    fs::remove_all(root);
}

// The social platform's records in the player: friends and other players
// with their pictures (one that cannot be read gives the 76 x 76
// placeholder), descriptions with their images, the achievements, the top
// score past 2^32 and a leaderboard page, each read by a script.
TEST(SdkPlayer, ScriptsReadTheLocalGameServicesRecords)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const fs::path root = fs::path(testing::TempDir()) / ("sdk-records-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bundle = root / "bundle";
    fs::create_directories(bundle);
    fs::copy(fs::path(buildDir) / "test-bundles/sdk/Data", bundle / "Data", fs::copy_options::recursive);
    plat::Value info;
    info.set("CFBundleShortVersionString", "1.0");
    info.set("CFBundleIdentifier", "test.sdk");
    ASSERT_TRUE(plat::WritePropertyListFile((bundle / "Info.plist").string(), info));
    const fs::path services = root / "home/Library/GameServices";
    fs::create_directories(services);
    std::ofstream(services / "description.json") << R"({
      "local_player": {"id": "G:1", "alias": "Ann", "friends": ["G:2", "G:3"]},
      "players": [{"id": "G:2", "alias": "Bob", "picture": "bob.png"},
                  {"id": "G:3", "alias": "Cid", "picture": "lost.png"},
                  {"id": "G:4", "alias": "Dee", "picture": "bob.png"}],
      "achievements": [{"id": "first.win", "title": "First", "points": 10, "image": "win.png"},
                       {"id": "ten.wins", "title": "Ten", "hidden": true, "points": 50}],
      "leaderboards": [{"id": "arena", "title": "Arena"}],
      "scores": [{"leaderboard": "arena", "player": "G:2", "value": 300, "date": 86400},
                 {"leaderboard": "arena", "player": "G:4", "value": 7, "date": 172800}]})";
    for (const auto& [name, width, height] : {std::tuple{"bob.png", 5, 4}, std::tuple{"win.png", 8, 6}})
    {
        plat::FrameImage picture;
        picture.width = width;
        picture.height = height;
        picture.rgba.assign(size_t(width) * height * 4, 90);
        ASSERT_TRUE(plat::WritePng((services / name).string(), picture));
    }

    setenv("SDKTEST_SOCIAL", "2", 1);
    InstallMakerSdk();
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "200",
                                                       "--home", (root / "home").string(), "--bundle", bundle.string()});
    unsetenv("SDKTEST_SOCIAL");
    BVSdk::destroyDefault();
    SetSdkBridgeTarget(nullptr);
    ResetGameCenter();
    ASSERT_EQ(status, 0);

    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Social", "<none>"),
              "friends True Bob:True:5x4 Cid:True:76x76;"
              "users Dee:False:5x4;"
              "descriptions first.win:First:10:False:8x6 ten.wins:Ten:50:True:none;"
              "achievements first.win:25:False:True;"
              "top G:1:6442450949:1;"
              "board True Arena 3 local 6442450949:1 G:2:300:2:1970-01-02 G:4:7:3:1970-01-03;");
    fs::remove_all(root);
}

// The service's two screens in the player: a script shows the achievements,
// a tap on "Done" ends them; it shows the leaderboard, Escape ends it. The
// frames show each screen drawn over the game and gone after its end.
TEST(SdkPlayer, TheGameServiceScreensAreDrawnAndEndByATapOrEscape)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    ASSERT_NE(buildDir, nullptr) << "NUVRA_BUILD_DIR is not set";
    const fs::path root = fs::path(testing::TempDir()) / ("sdk-screens-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path bundle = root / "bundle";
    fs::create_directories(bundle);
    fs::copy(fs::path(buildDir) / "test-bundles/sdk/Data", bundle / "Data", fs::copy_options::recursive);
    plat::Value info;
    info.set("CFBundleShortVersionString", "1.0");
    info.set("CFBundleIdentifier", "test.sdk");
    ASSERT_TRUE(plat::WritePropertyListFile((bundle / "Info.plist").string(), info));
    const fs::path services = root / "home/Library/GameServices";
    fs::create_directories(services);
    std::ofstream(services / "description.json") << R"({"local_player": {"id": "G:1", "alias": "Ann"},
      "achievements": [{"id": "first.win", "title": "First"}], "leaderboards": [{"id": "arena", "title": "Arena"}],
      "scores": [{"leaderboard": "arena", "player": "G:1", "value": 300, "date": 86400}]})";
    // "Done" sits at the bar's right end: 280,22 in points.
    const fs::path timeline = root / "timeline.txt";
    std::ofstream(timeline) << "at frame 45 begin touch 1 at 280,22\nat frame 46 end touch 1 at 280,22\n"
                               "at frame 115 key 27\n";

    setenv("SDKTEST_SOCIAL", "3", 1);
    InstallMakerSdk();
    const fs::path frames = root / "frames";
    const int status = ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", "200",
                                                       "--home", (root / "home").string(), "--bundle", bundle.string(),
                                                       "--input", timeline.string(), "--capture", frames.string()});
    unsetenv("SDKTEST_SOCIAL");
    BVSdk::destroyDefault();
    SetSdkBridgeTarget(nullptr);
    ResetGameCenter();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(PlayerPrefsStore::GetString("SdkTest.Social", "<none>"), "auth True;end;");

    // Below the rows the screen is its own colour (26, 31, 41).
    auto screenShown = [&](int number) {
        plat::FrameImage frame;
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06d.png", number);
        EXPECT_TRUE(plat::ReadPng((frames / name).string(), frame)) << name;
        if (frame.rgba.empty())
            return false;
        const unsigned char* p = &frame.rgba[(size_t(frame.width) * (frame.height * 5 / 8) + 20) * 4];
        return std::abs(p[0] - 26) <= 2 && std::abs(p[1] - 31) <= 2 && std::abs(p[2] - 41) <= 2;
    };
    EXPECT_FALSE(screenShown(5));
    EXPECT_TRUE(screenShown(40)) << "achievements";
    EXPECT_FALSE(screenShown(75)) << "ended by the tap";
    EXPECT_TRUE(screenShown(110)) << "leaderboard";
    EXPECT_FALSE(screenShown(145)) << "ended by Escape";
    fs::remove_all(root);
}
