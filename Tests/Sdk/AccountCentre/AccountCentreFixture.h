// The account centre's pages on the view layer, headless on the virtual
// run-loop clock, against the channel stand-in over HTTPS: a player signed
// in through the login screen, the member centre presented by the facade,
// and checks that no secret reached an address or a log line.
#pragma once

#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Input/TextInput.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/AccountCentre/KTMemberCenterViewController.h"
#include "Tests/Sdk/Bridge/SdkFixture.h"
#include "Tools/LocalServices/ChannelStandIn.h"

#include <mutex>

class AccountCentrePages : public SdkFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SdkFixture::SetUp());
        // The pages' own screen: a phone of 320 x 568 points.
        plat::Screen::mainScreen().configure(plat::Size{320, 568}, 1);
        const char* build = std::getenv("NUVRA_BUILD_DIR");
        ASSERT_NE(build, nullptr);
        const std::string sdkBundle = std::string(build) + "/bundle/MarluneSDK.bundle";
        ASSERT_TRUE(std::filesystem::is_directory(sdkBundle)) << sdkBundle << " is missing (build the bundle)";
        std::filesystem::copy(sdkBundle, root() + "/bundle/MarluneSDK.bundle", std::filesystem::copy_options::recursive);
        m_Previous = plat::SetLogHook([this](plat::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(m_LogMutex);
            m_Log.push_back(line);
        });
        standIn = std::make_unique<LocalServices::ChannelStandIn>(server);
        for (int tag : {1009, 1010, 1011, 1013, 1015, 1016, 1017, 1018, 1021, 1026})
            MarluneAPI::listenTag(tag, &replies, [this, tag](const plat::Notification&) { ++replies[tag]; });
    }

    void TearDown() override
    {
        // A set-up that stopped before the stand-in also set no log hook.
        if (standIn != nullptr)
        {
            // No password, answer, code or token in any address or log line.
            EXPECT_EQ(standIn->secretsInAddresses(), 0);
            for (const HttpFixture::LoggedRequest& r : server.requests())
                for (const std::string& secret : secrets)
                    EXPECT_EQ(r.query.find(secret), std::string::npos) << r.path << "?" << r.query;
            {
                std::lock_guard<std::mutex> lock(m_LogMutex);
                for (const std::string& line : m_Log)
                    for (const std::string& secret : secrets)
                        EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
            plat::SetLogHook(m_Previous);
        }
        plat::SystemKeyboard::shared().dismiss();
        plat::Device::current().setModel("iPhone", "iPhone5,1", plat::UserInterfaceIdiom::Phone);
        if (plat::Application::shared())
            plat::Application::shared()->setStatusBarOrientation(1);
        standIn.reset();
        SdkFixture::TearDown();
        plat::Screen::mainScreen().configure(plat::Size{160, 120}, 1);
    }

    void wait(double seconds) { plat::RunLoop::main()->runFor(seconds); }
    template <class Condition>
    bool until(Condition condition)
    {
        return frameUntil(condition);
    }

    // Seeds the account and signs it in through the login screen.
    void signInAs(const LocalServices::ChannelAccount& account)
    {
        ASSERT_TRUE(standIn->addAccount(account));
        secrets.push_back(account.password);
        if (!account.answer.empty())
            secrets.push_back(account.answer);
        RUVuvadiro& facade = RUVuvadiro::defaultRUVuvadiro();
        facade.KTLogin();
        wait(0.5);
        KTLoginViewController* login = loginScreen();
        ASSERT_NE(login, nullptr);
        login->usernameTextField().setText(account.name);
        login->passwordTextField().setText(account.password);
        login->tryLogin();
        ASSERT_TRUE(until([&] { return facade.KTCheckLoginStatus(); }));
        wait(1.0);
    }

    // The centre the facade presents, once its first account information
    // reply has arrived.
    KTMemberCenterViewController& openCentre()
    {
        const int before = replies[1009];
        RUVuvadiro::defaultRUVuvadiro().appearKTMemberCenter();
        wait(0.5);
        EXPECT_NE(navigation(), nullptr);
        auto* centre = navigation() ? dynamic_cast<KTMemberCenterViewController*>(navigation()->viewControllers().front().get()) : nullptr;
        EXPECT_NE(centre, nullptr);
        until([&] { return replies[1009] > before; });
        wait(0.1);
        return *centre;
    }

    // Waits for the next reply of a tag.
    bool replied(int tag, int count)
    {
        return until([&] { return replies[tag] >= count; });
    }

    plat::NavigationController* navigation() const
    {
        plat::ViewController* root = RUVuvadiro::defaultRUVuvadiro().platformWindow().rootViewController();
        return root ? dynamic_cast<plat::NavigationController*>(root->presentedViewController()) : nullptr;
    }

    template <class Page>
    Page* top() const
    {
        return navigation() ? dynamic_cast<Page*>(navigation()->topViewController()) : nullptr;
    }

    // Pushes a page onto the centre's stack and lets it slide in.
    template <class Page>
    Page& push(std::shared_ptr<Page> page)
    {
        navigation()->pushViewController(page, true);
        wait(0.4);
        return *page;
    }

    // The requests of an action, in order.
    std::vector<HttpFixture::LoggedRequest> actions(const std::string& act) const
    {
        std::vector<HttpFixture::LoggedRequest> out;
        for (const HttpFixture::LoggedRequest& r : server.requests())
            if (r.path == "/open/member/" && (r.body.find("act=" + act + "&") != std::string::npos ||
                                              r.query.find("act=" + act + "&") != std::string::npos))
                out.push_back(r);
        return out;
    }

    // Types into a field as the keyboard does: one change per text.
    static void type(plat::TextField& field, const std::string& text)
    {
        field.becomeFirstResponder();
        field.keyboardInsertText(text);
    }

    static std::string hud() { return plat::ProgressHud::visible() ? plat::ProgressHud::status() : std::string(); }

    std::unique_ptr<LocalServices::ChannelStandIn> standIn;
    // Texts that must reach no address and no log line.
    std::vector<std::string> secrets{"token="};
    // Replies the API posted, by tag.
    std::map<int, int> replies;

private:
    plat::LogHook m_Previous;
    std::mutex m_LogMutex;
    std::vector<std::string> m_Log;
};
