// A headless shell with the maker's SDK set up as the player has it: a
// temporary bundle (Info.plist version 1.0 and an sdk-config.plist that
// points at the loopback server over https), a temporary sandbox, and the
// script messages the shell delivers to "AndroidSDKManager", read back as
// JSON.
#pragma once

#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/Notifications/LocalNotifications.h"
#include "PlatformKit/Views/AlertView.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Bridge/BVHttp.h"
#include "Sdk/Bridge/BVSdk.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/KTConnectionManager.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/UI/KTLoginViewController.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

// A reply of a status and a body.
inline HttpFixture::Reply Text(int status, std::string body)
{
    HttpFixture::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// A JSON reply.
inline HttpFixture::Reply Json(const nlohmann::json& value)
{
    HttpFixture::Reply reply = Text(200, value.dump());
    reply.contentType = "application/json";
    return reply;
}

class SdkFixture : public ::testing::Test
{
protected:
    explicit SdkFixture(HttpFixture::Connections connections = HttpFixture::Connections::OnePerRequest)
        : server(connections)
    {
    }

    void SetUp() override
    {
        char pattern[] = "/tmp/nuvra-sdk-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Root = pattern;
        std::filesystem::create_directories(m_Root + "/home");
        std::filesystem::create_directories(m_Root + "/bundle");
        ASSERT_TRUE(plat::Sandbox::shared().open(m_Root + "/home"));
        plat::HttpConnection::setExtraCertificateAuthorities(server.caFile());
        shell.engine.objects["AndroidSDKManager"] = {"OnGetMessage"};
        ASSERT_TRUE(shell.start());
        writeBundle(config());
        KTConnectionManager::manager().setBaseURLString(server.httpsUrl("/"));
        KTUtil::resetCaches();
    }

    void TearDown() override
    {
        BVSdk::destroyDefault();
        KTConnectionManager::manager().cancelAll();
        MarluneAPI::resetListeners();
        RUVuvadiro::defaultRUVuvadiro().reset();
        KTUtil::resetCaches();
        plat::AlertView::removeAll();
        plat::ProgressHud::dismiss();
        plat::LocalNotifications::cancelAll();
        plat::HttpConnection::setExtraCertificateAuthorities("");
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }

    // The SDK configuration the tests start from.
    std::map<std::string, std::string> config() const
    {
        return {{"apple_id", "app-1"},
                {"apple_key", "unused"},
                {"server_list_url", server.httpsUrl("/serverlist")},
                {"platform", "ios"},
                {"stats_url", server.httpsUrl("/stats")},
                {"game_name", "卡牌 游戏"},
                {"channel_api_url", server.httpsUrl("/")},
                {"friend_list_url", server.httpsUrl("/friends")}};
    }

    void writeBundle(const std::map<std::string, std::string>& settings, const std::string& version = "1.0")
    {
        plat::Value info;
        info.set("CFBundleShortVersionString", version);
        info.set("CFBundleIdentifier", "test.nuvra");
        ASSERT_TRUE(plat::WritePropertyListFile(m_Root + "/bundle/Info.plist", info));
        plat::Value sdk;
        for (const auto& [key, value] : settings)
            sdk.set(key, value);
        ASSERT_TRUE(plat::WritePropertyListFile(m_Root + "/bundle/sdk-config.plist", sdk));
        ASSERT_TRUE(plat::Bundle::mainBundle().open(m_Root + "/bundle"));
    }

    // Runs frames until the condition holds (at most 20 s of real time).
    template <class Condition>
    bool frameUntil(Condition condition)
    {
        return shell.tickUntil(condition);
    }

    // The script messages delivered so far, each parsed.
    std::vector<nlohmann::json> messages() const
    {
        std::vector<nlohmann::json> out;
        for (const auto& m : shell.engine.delivered)
        {
            if (m.object == "AndroidSDKManager" && m.method == "OnGetMessage")
                out.push_back(nlohmann::json::parse(m.argument.text, nullptr, false));
        }
        return out;
    }
    std::vector<std::string> heads() const
    {
        std::vector<std::string> out;
        for (const auto& m : messages())
            out.push_back(m.value("head", ""));
        return out;
    }
    // The first message with the head; null when none came.
    nlohmann::json message(const std::string& head) const
    {
        for (const auto& m : messages())
        {
            if (m.value("head", "") == head)
                return m;
        }
        return nullptr;
    }
    bool received(const std::string& head)
    {
        return frameUntil([&] { return !message(head).is_null(); });
    }
    std::vector<HttpFixture::LoggedRequest> requestsTo(const std::string& path) const
    {
        std::vector<HttpFixture::LoggedRequest> out;
        for (const auto& r : server.requests())
        {
            if (r.path == path)
                out.push_back(r);
        }
        return out;
    }

    // A signed-in channel user with the member id and token.
    void signIn(const std::string& mid, const std::string& token)
    {
        plat::Value reply;
        reply.set("username", "player");
        reply.set("mid", mid);
        reply.set("token", token);
        RUVuvadiro::defaultRUVuvadiro().setUserInformation(UserInfomation::userInfomationWithDictionary(reply));
    }

    // The login screen the facade shows, or null.
    static KTLoginViewController* loginScreen()
    {
        plat::ViewController* root = RUVuvadiro::defaultRUVuvadiro().platformWindow().rootViewController();
        auto* navigation = root ? dynamic_cast<plat::NavigationController*>(root->presentedViewController()) : nullptr;
        return navigation ? dynamic_cast<KTLoginViewController*>(navigation->viewControllers().front().get()) : nullptr;
    }

    const std::string& root() const { return m_Root; }
    std::string resFolder() const { return m_Root + "/home/Library/Caches/res"; }

    HttpFixture::Server server;
    ShellTestSupport::ShellHarness shell;

private:
    std::string m_Root;
};
