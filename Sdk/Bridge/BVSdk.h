// The maker's native SDK: one object for the process, made when the
// application has finished launching. It reads the bundle's SDK
// configuration, sets up the channel account SDK and hears its login and
// logout, fetches the server list and checks the application version
// against it, runs the resource updater, logs the player in to a chosen game
// server, and answers the scripts through the script message channel. It
// also schedules local notifications, shows the notice page and reports
// game steps to the maker's statistics.
//
// Main thread only: HTTP completions come back on the main run loop.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace plat
{
class View;
class ViewController;
class WebView;
} // namespace plat
class BVUpdateController;

class BVSdk
{
public:
    static BVSdk& defaultSdk();
    // Ends the instance (tests start each case with a new one).
    static void destroyDefault();
    ~BVSdk();

    void getServerList();
    void loginWithServerId(const std::string& text);
    void loginServer(const std::string& serverId);
    void logout();
    void enterPlatform();
    void getPlatform();
    void getPlatformUserId();
    void getAppInfo();
    void getFriendList();
    void showWebPage(const std::string& url);
    void closePage();
    void gameStepInfo(const std::string& step);
    void notyfiction(const std::string& text, int seconds, bool repeat);
    void cancelnotyfiction();
    void share(const std::string& text, int flags);

    // The updater's report that it has ended; `resroot` ends in "/".
    void updateSucessWithResroot(const std::string& resroot);

    static std::string encodeToPercentEscapeString(const std::string& text);

    // Reads the settings file if it has not been read yet (waiting for it
    // while the run's starter is still writing it). Every call from the
    // scripts comes after it, so the channel has its application's id
    // before anything reaches the channel.
    void loadSettings();

    // What tests look at.
    const nlohmann::json& serverList() const { return m_ServerList; }
    const std::string& resroot() const { return m_Resroot; }
    bool updateChecked() const { return m_UpdateChecked; }
    plat::View* noticeOverlay() const { return m_Background.get(); }
    plat::WebView* noticeWebView() const { return m_WebView.get(); }

private:
    void friendListReply(bool ok, const std::string& data);
    BVSdk();
    std::string config(const char* key);
    const nlohmann::json& settings()
    {
        loadSettings();
        return m_Config;
    }
    std::string shortVersion() const;
    void serverListReply(bool ok, const std::string& data);
    void retryServerListAlert(const char* message);
    void loginReply(bool ok, const std::string& data);
    void authFailed(const char* reason);
    void setRootTouches(bool on);
    void openDownloadUrl();

    nlohmann::json m_Config = nlohmann::json::object();
    // The settings are read once, at construction or, while the run's
    // starter is still writing them, at their first use.
    bool m_SettingsLoaded = false;
    bool m_SettingsPending = false;
    bool m_StepZeroPending = false;
    std::string m_DownloadUrl;
    std::string m_CenterUrl;
    std::string m_ServerSid;
    std::string m_PlateformUserId;
    nlohmann::json m_ServerList = nlohmann::json::array();
    std::string m_Resroot;
    std::shared_ptr<plat::View> m_Background;
    std::shared_ptr<plat::WebView> m_WebView;
    bool m_UpdateChecked = false;
    bool m_Comlogin = false;
    std::weak_ptr<plat::ViewController> m_Rootre;
    std::shared_ptr<BVUpdateController> m_Updater;
    // Generation of the live instance: replies for an ended instance are
    // dropped.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
