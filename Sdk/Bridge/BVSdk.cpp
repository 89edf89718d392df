#include "Sdk/Bridge/BVSdk.h"

#include "Platform/iOS/DeviceIdentification.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Foundation/OutsideJson.h"
#include "PlatformKit/Notifications/LocalNotifications.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/AlertView.h"
#include "PlatformKit/Views/Controls.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Bridge/BVHttp.h"
#include "Sdk/Bridge/BVUpdateController.h"
#include "Sdk/Bridge/SdkProxy.h"
#include "Sdk/Bridge/SdkSettingsFile.h"
#include "Sdk/Bridge/SdkText.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/UI/KTAssistiveTouch.h"

#include <chrono>
#include <cstdio>
#include <random>

using nlohmann::json;

namespace
{
std::unique_ptr<BVSdk>& Instance()
{
    static std::unique_ptr<BVSdk> sdk;
    return sdk;
}

// How far the channel's floating button's top stands above the screen's
// bottom edge where it starts, in points (the game's scripts keep their
// words clear of it there).
constexpr double kAssistiveTopAboveBottom = 180;

enum AlertTag
{
    kRetryServerList = 2001,
    kNewVersion = 2002
};

plat::ViewController* RootViewController()
{
    plat::Application* app = plat::Application::shared();
    plat::Window* window = app ? app->keyWindow() : nullptr;
    return window ? window->rootViewController() : nullptr;
}

// A text value of a reply: strings as they are, integers as decimal text.
bool ReadText(const json& object, const char* key, std::string& out)
{
    auto it = object.find(key);
    if (it == object.end())
        return false;
    if (it->is_string())
        out = it->get<std::string>();
    else if (it->is_number_integer())
        out = std::to_string(it->get<long long>());
    else
        return false;
    return true;
}

// "host:port" with a port the game's connection can reach.
bool IsGameAddress(const std::string& address)
{
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size() || address.size() - colon > 6)
        return false;
    long port = 0;
    for (size_t i = colon + 1; i < address.size(); ++i)
    {
        if (address[i] < '0' || address[i] > '9')
            return false;
        port = port * 10 + (address[i] - '0');
    }
    return port >= 1 && port <= 65535;
}

// A path that appended to the login domain stays on that host: no user
// information, back slashes, spaces or control characters.
bool IsSafeUrlPath(const std::string& path)
{
    for (unsigned char c : path)
    {
        if (c <= 0x20 || c == 0x7f || c == '@' || c == '\\')
            return false;
    }
    return path.find("//") == std::string::npos;
}

// The resource version names one folder of the update server.
bool IsSafeFolderName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
    {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

// What may follow a log line of a URL: never its query, where tokens go.
std::string WithoutQuery(const std::string& url)
{
    const size_t cut = url.find_first_of("?#&");
    return cut == std::string::npos ? url : url.substr(0, cut);
}
} // namespace

BVSdk& BVSdk::defaultSdk()
{
    std::unique_ptr<BVSdk>& sdk = Instance();
    if (!sdk)
        sdk.reset(new BVSdk());
    return *sdk;
}

void BVSdk::destroyDefault() { Instance().reset(); }

BVSdk::BVSdk()
{
    m_Comlogin = false;
    // Settings still being written by the run's starter are read at their
    // first use, so that the engine starts meanwhile.
    m_SettingsPending = SdkSettingsPending();
    if (!m_SettingsPending)
        loadSettings();
    RUVuvadiro::defaultRUVuvadiro().setScreenOrientation(2);

    plat::NotificationCenter& center = plat::NotificationCenter::defaultCenter();
    std::weak_ptr<bool> alive = m_Alive;
    center.addObserver(this, kRUVuvadiroLoginResultNotification, nullptr, [this, alive](const plat::Notification&) {
        if (alive.expired())
            return;
        m_Comlogin = true;
        plat::Log(plat::LogLevel::Info, "comlogin:%d", m_Comlogin ? 1 : 0);
        SendSdkMessage("login_sucess", nullptr);
    });
    center.addObserver(this, kRUVuvadiroLogoutResultNotification, nullptr, [this, alive](const plat::Notification&) {
        if (alive.expired())
            return;
        m_Comlogin = false;
        SendSdkMessage("auth_logout", nullptr);
    });
    center.addObserver(this, kRUVuvadiroLogoutFailedNotification, nullptr, [alive](const plat::Notification&) {
        if (!alive.expired())
            SendSdkMessage("logout_failed", nullptr);
    });
    // The channel window closes before a login result is announced; the
    // failure is told only if no result has come by the next pass.
    center.addObserver(this, kRUVuvadiroCloseNotification, nullptr, [this, alive](const plat::Notification&) {
        auto report = [this, alive] {
            if (!alive.expired() && !m_Comlogin)
                SendSdkMessage("login_failed", nullptr);
        };
        if (plat::RunLoop* loop = plat::RunLoop::main())
            loop->post(report);
        else
            report();
    });
    // Step 0 waits for the statistics address when the settings are still
    // coming; it is sent as they are read, before the step that read them.
    if (m_SettingsPending)
        m_StepZeroPending = true;
    else
        gameStepInfo("0");
    m_UpdateChecked = false;
}

void BVSdk::loadSettings()
{
    if (m_SettingsLoaded)
        return;
    m_SettingsLoaded = true;
    m_SettingsPending = false;
    plat::Value settings;
    if (ReadSdkSettingsFile(settings) && settings.kind() == plat::Value::Kind::Dictionary)
    {
        for (const auto& [key, value] : settings.asDictionary())
        {
            if (value.kind() == plat::Value::Kind::String)
                m_Config[key] = value.asString();
        }
    }
    else
        plat::Log(plat::LogLevel::Warning, "sdk-config.plist is missing or unreadable: the SDK has no settings");

    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    channel.setAppId(config("apple_id"));
    channel.setAppKey(config("apple_key"));
    if (m_StepZeroPending)
    {
        m_StepZeroPending = false;
        gameStepInfo("0");
    }
}

BVSdk::~BVSdk()
{
    *m_Alive = false;
    m_Alive.reset();
    plat::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_Updater)
        m_Updater->detach();
    m_Updater.reset();
    BVHttp::CancelAll();
}

std::string BVSdk::config(const char* key)
{
    loadSettings();
    auto it = m_Config.find(key);
    return it != m_Config.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string BVSdk::shortVersion() const
{
    return plat::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString").asString();
}

std::string BVSdk::encodeToPercentEscapeString(const std::string& text) { return BVHttp::PercentEscape(text); }

// ---- channel login ----

void BVSdk::loginWithServerId(const std::string&)
{
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    channel.setServerId("2");
    // The channel's floating button starts docked half off the screen's
    // left edge, its top 180 points above the bottom edge: at the channel's
    // own place, wholly on the screen, it stood over the game's controls
    // and cards on most screens, and at the middle of the edge over the
    // rows of cards and goods the windows keep there; lower, it stands
    // between those and the windows' lower buttons, and under the status
    // bar's clearance, which moves a button near the top. Half of it still
    // shows and takes the tap. The player's drag snaps it back onto the
    // screen as the channel does. The screen is read here, as the
    // channel's window is made, not when the SDK starts.
    const plat::Size screen = plat::Screen::mainScreen().bounds().size;
    channel.setAssistiveCoordinate({-KTAssistiveTouchButton::kHalf, screen.height - kAssistiveTopAboveBottom});
    channel.KTLogin();
}

void BVSdk::logout() { RUVuvadiro::defaultRUVuvadiro().KTLogout(); }

void BVSdk::enterPlatform() { RUVuvadiro::defaultRUVuvadiro().appearKTMemberCenter(); }

// ---- server list and version check ----

void BVSdk::getServerList()
{
    // While the resources update, the list is on its way: the update
    // delivers it when it ends. A second list would start a second update
    // over the first.
    if (m_Updater)
    {
        plat::Log(plat::LogLevel::Info, "The server list comes when the update ends");
        return;
    }
    plat::ProgressHud::show(SdkText::kPleaseWait);
    std::weak_ptr<bool> alive = m_Alive;
    BVHttp::Get(config("server_list_url"), {{"ver", shortVersion()}}, [this, alive](const BVHttp::Result& result) {
        if (alive.expired())
            return;
        if (!result.ok)
            plat::Log(plat::LogLevel::Warning, "The server list request failed: %s", result.error.c_str());
        serverListReply(result.ok, result.data);
    });
}

void BVSdk::retryServerListAlert(const char* message)
{
    std::weak_ptr<bool> alive = m_Alive;
    auto alert = std::make_shared<plat::AlertView>(SdkText::kNotice, message, std::vector<std::string>{SdkText::kRetry},
                                                   kRetryServerList, [this, alive](plat::AlertView&, int) {
                                                       if (!alive.expired())
                                                           getServerList();
                                                   });
    alert->show();
}

void BVSdk::serverListReply(bool ok, const std::string& data)
{
    plat::ProgressHud::dismiss();
    plat::Log(plat::LogLevel::Info, "_____data:%zu bytes", data.size());
    if (!ok)
        return retryServerListAlert(SdkText::kServerListFailed);

    std::string parseError;
    const std::optional<json> parsed = plat::ParseOutsideJson(data, parseError);
    if (!parsed && parseError == plat::kOutsideJsonTooDeep)
    {
        plat::Log(plat::LogLevel::Error, "The server list: %s", parseError.c_str());
        return retryServerListAlert(SdkText::kServerListFailed);
    }
    const json reply = parsed ? *parsed : json();
    if (!reply.is_object() || !reply.contains("version") || !reply["version"].is_string())
        return retryServerListAlert(SdkText::kVersionFailed);

    const std::string version = reply["version"].get<std::string>();
    const size_t bar = version.find('|');
    const std::string serverVersion = version.substr(0, bar);
    if (plat::CompareNumeric(serverVersion, shortVersion()) > 0)
    {
        m_DownloadUrl = reply.value("app_url", json()).is_string() ? reply["app_url"].get<std::string>() : "";
        const std::string notice =
            reply.value("update_notice", json()).is_string() ? reply["update_notice"].get<std::string>() : "";
        std::weak_ptr<bool> alive = m_Alive;
        auto alert = std::make_shared<plat::AlertView>(
            std::string(SdkText::kNewVersionTitle) + serverVersion, notice, std::vector<std::string>{SdkText::kUpdate},
            kNewVersion, [this, alive](plat::AlertView&, int) {
                if (!alive.expired())
                    openDownloadUrl();
            });
        alert->show();
        return;
    }

    // Everything the rest of the road needs must be there and of its type;
    // the login domain and the resource server are trusted only over https.
    const json domain = reply.value("domain_url", json());
    const json servers = reply.value("data", json());
    const json resBase = reply.value("ios_res_url", json());
    if (!domain.is_string() || !servers.is_array() || !resBase.is_string() ||
        domain.get<std::string>().rfind("https://", 0) != 0 || resBase.get<std::string>().rfind("https://", 0) != 0)
    {
        plat::Log(plat::LogLevel::Error, "The server list lacks an https domain_url, a data array or an https ios_res_url");
        return retryServerListAlert(SdkText::kServerListFailed);
    }
    const std::string resVersion = bar == std::string::npos ? "0" : version.substr(bar + 1);
    if (!IsSafeFolderName(resVersion))
    {
        plat::Log(plat::LogLevel::Error, "The server list names an unusable resource folder");
        return retryServerListAlert(SdkText::kVersionFailed);
    }

    gameStepInfo("15");
    m_CenterUrl = domain.get<std::string>();
    m_ServerList = servers;
    const std::string resourceBase = resBase.get<std::string>();
    plat::Log(plat::LogLevel::Info, "热更地址:%s", resourceBase.c_str());

    if (m_UpdateChecked)
    {
        SendSdkMessage("get_server_list_sucess", {{"resroot", m_Resroot}, {"servers", m_ServerList}});
        setRootTouches(true);
        return;
    }
    const std::string resourceUrl = resourceBase + resVersion + "/";
    plat::ViewController* root = RootViewController();
    m_Rootre = root ? root->weak_from_this() : std::weak_ptr<plat::ViewController>();
    setRootTouches(false);
    m_Updater = BVUpdateController::create(resourceUrl, shortVersion());
    std::weak_ptr<bool> alive = m_Alive;
    m_Updater->setDelegate([this, alive](const std::string& resroot) {
        if (!alive.expired())
            updateSucessWithResroot(resroot);
    });
    if (root && root->view())
    {
        m_Updater->view()->setFrame(root->view()->frame());
        root->view()->addSubview(m_Updater->view());
    }
    m_Updater->update();
}

void BVSdk::updateSucessWithResroot(const std::string& resroot)
{
    gameStepInfo("16");
    m_UpdateChecked = true;
    m_Resroot = resroot;
    plat::Log(plat::LogLevel::Info, "_serverlist:%zu servers", m_ServerList.size());
    SendSdkMessage("get_server_list_sucess", {{"resroot", m_Resroot}, {"servers", m_ServerList}});
    setRootTouches(true);
    // The updater may be the caller: let it return first.
    if (plat::RunLoop* loop = plat::RunLoop::main())
    {
        std::shared_ptr<BVUpdateController> done = std::move(m_Updater);
        loop->post([done] {});
    }
}

void BVSdk::setRootTouches(bool on)
{
    if (std::shared_ptr<plat::ViewController> root = m_Rootre.lock())
    {
        if (root->view())
            root->view()->setUserInteractionEnabled(on);
    }
}

void BVSdk::openDownloadUrl()
{
    // Only web addresses are handed to the system.
    if (m_DownloadUrl.rfind("https://", 0) != 0 && m_DownloadUrl.rfind("http://", 0) != 0)
    {
        plat::Log(plat::LogLevel::Warning, "The new version's download address is not a web address; not opened");
        return;
    }
    if (plat::Application* app = plat::Application::shared())
        app->openURL(m_DownloadUrl);
}

// ---- game-server login ----

void BVSdk::authFailed(const char* reason)
{
    plat::Log(plat::LogLevel::Warning, "SendMsg:auth_failed with params:%s", reason);
    auto alert = std::make_shared<plat::AlertView>(SdkText::kNotice, SdkText::kLoginGameFailed,
                                                   std::vector<std::string>{"OK"});
    alert->show();
    SendSdkMessage("auth_failed", nullptr, reason);
}

void BVSdk::loginServer(const std::string& serverId)
{
    m_ServerSid = serverId;
    plat::ProgressHud::show(SdkText::kPleaseWaitBang);
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    const std::string memberId = channel.currentMemberId();
    const std::string token = channel.currentToken();

    const json* server = nullptr;
    for (const json& entry : m_ServerList)
    {
        std::string sid;
        if (entry.is_object() && ReadText(entry, "sid", sid) && sid == serverId)
        {
            server = &entry;
            break;
        }
    }
    std::string centerPath;
    if (!server || !ReadText(*server, "centerurl", centerPath) || !IsSafeUrlPath(centerPath))
    {
        plat::ProgressHud::dismiss();
        auto alert = std::make_shared<plat::AlertView>(SdkText::kNotice, SdkText::kWrongServer,
                                                       std::vector<std::string>{"OK"});
        alert->show();
        SendSdkMessage("auth_failed", nullptr);
        return;
    }
    BVHttp::Params params;
    if (!memberId.empty())
    {
        params.emplace_back("memberid", memberId);
        if (!token.empty())
            params.emplace_back("token", token);
    }
    std::weak_ptr<bool> alive = m_Alive;
    // The member and token go in the body: an address is logged by servers
    // and proxies along the way.
    BVHttp::Post(m_CenterUrl + centerPath + "?deviceos=ios", params, [this, alive](const BVHttp::Result& result) {
        if (!alive.expired())
            loginReply(result.ok, result.data);
    });
}

void BVSdk::loginReply(bool ok, const std::string& data)
{
    plat::ProgressHud::dismiss();
    if (!ok || data.empty())
        return authFailed("认证失败1");
    std::string parseError;
    const std::optional<json> parsed = plat::ParseOutsideJson(data, parseError);
    if (!parsed)
        plat::Log(plat::LogLevel::Error, "The login reply: %s", parseError.c_str());
    const json reply = parsed ? *parsed : json();
    if (!reply.is_object() || !reply.contains("status"))
        return authFailed("认证失败2");
    const json body = reply.value("data", json());
    std::string userId, loginUrl, gameAddress;
    if (!body.is_object() || !ReadText(body, "userid", userId) || !ReadText(body, "loginurl", loginUrl) ||
        !ReadText(body, "game_base_url", gameAddress) || !IsGameAddress(gameAddress))
        return authFailed("认证失败3");

    m_PlateformUserId = userId;
    plat::Log(plat::LogLevel::Info, "_plateformUserId:%s", m_PlateformUserId.c_str());
    loginUrl += "&OS=IOS&version=" + plat::Device::current().systemVersion();
    plat::Log(plat::LogLevel::Info, "loginurl:%s", WithoutQuery(loginUrl).c_str());

    // The object ends at the first value the reply lacks. The member and
    // token the server accepted go to the game, whose server checks them.
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    json message = {{"sid", m_ServerSid},
                    {"loginurl", loginUrl},
                    {"game_base_url", gameAddress},
                    {"memberid", channel.currentMemberId()},
                    {"token", channel.currentToken()}};
    for (const char* key : {"game_tongji_id", "ext"})
    {
        auto it = body.find(key);
        if (it == body.end() || it->is_null())
            break;
        message[key] = *it;
    }
    SendSdkMessage("auth_sucess", message);
    // The signed-in user's platform friends follow the sign-in, when the
    // configuration names where the platform keeps them.
    if (config("friend_list_url").rfind("https://", 0) == 0)
        getFriendList();
}

// ---- application information ----

void BVSdk::getPlatform()
{
    const std::string platform = config("platform");
    SendSdkMessage("get_platform_success", settings().contains("platform") ? json(platform) : json());
}

void BVSdk::getPlatformUserId()
{
    SendSdkMessage("get_platform_userid_success", m_PlateformUserId.empty() ? json() : json(m_PlateformUserId));
}

void BVSdk::getAppInfo()
{
    const plat::Bundle& bundle = plat::Bundle::mainBundle();
    const char* deviceId = DeviceUniqueIdentifier();
    plat::Log(plat::LogLevel::Info, "deviceId:%s", deviceId ? deviceId : "");
    const std::pair<const char*, std::string> fields[] = {
        {"appName", ""},
        {"appId", bundle.objectForInfoDictionaryKey("CFBundleIdentifier").asString()},
        {"version", shortVersion()},
        {"platform", settings().contains("platform") ? config("platform") : std::string()},
        {"deviceId", deviceId ? deviceId : ""},
        {"platformUser", m_PlateformUserId},
    };
    json info = json::object();
    for (const auto& [key, value] : fields)
    {
        // The object ends at the first missing value ("appName" is always
        // the empty text).
        if (value.empty() && std::string(key) != "appName")
            break;
        info[key] = value;
    }
    SendSdkMessage("get_app_info", info);
}

// ---- platform friends ----

// The signed-in user's friends from the configured https friend list, asked
// after each sign-in to a game server. Each
// friend reaches the scripts as an object of texts (whole numbers as their
// decimal text); a reply that is not a list of such objects, a failed
// request, no https address or no signed-in user all answer
// "get_friend_list_failed", so the scripts always hear back.
void BVSdk::getFriendList()
{
    const std::string endpoint = config("friend_list_url");
    if (endpoint.rfind("https://", 0) != 0 || m_PlateformUserId.empty())
        return SendSdkMessage("get_friend_list_failed", nullptr);
    std::weak_ptr<bool> alive = m_Alive;
    BVHttp::Get(endpoint, {{"user", m_PlateformUserId}}, [this, alive](const BVHttp::Result& result) {
        if (alive.expired())
            return;
        if (!result.ok)
            plat::Log(plat::LogLevel::Warning, "The friend list request failed: %s", result.error.c_str());
        friendListReply(result.ok, result.data);
    });
}

void BVSdk::friendListReply(bool ok, const std::string& data)
{
    std::string parseError;
    const std::optional<json> parsed = ok ? plat::ParseOutsideJson(data, parseError) : std::nullopt;
    const json reply = parsed ? *parsed : json();
    const json friends = reply.is_object() ? reply.value("friends", json()) : json();
    bool whole = friends.is_array();
    json list = json::array();
    for (size_t i = 0; whole && i < friends.size(); i++)
    {
        const json& entry = friends[i];
        whole = entry.is_object();
        json record = json::object();
        for (auto it = whole ? entry.begin() : entry.end(); whole && it != entry.end(); ++it)
        {
            if (it->is_string())
                record[it.key()] = *it;
            else if (it->is_number_integer())
                record[it.key()] = std::to_string(it->get<long long>());
            else
                whole = false;
        }
        list.push_back(record);
    }
    if (!whole)
    {
        if (ok)
            plat::Log(plat::LogLevel::Error, "The friend list is not a list of friends of texts");
        return SendSdkMessage("get_friend_list_failed", nullptr);
    }
    SendSdkMessage("get_friend_list_success", list);
}

// ---- notice page ----

void BVSdk::showWebPage(const std::string& url)
{
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
    {
        plat::Log(plat::LogLevel::Warning, "showWebPage: not a web address; nothing shown");
        return;
    }
    std::string address = url;
    if (!m_Background)
    {
        plat::ViewController* root = RootViewController();
        if (!root || !root->view())
        {
            plat::Log(plat::LogLevel::Warning, "showWebPage: no window to show the page in");
            return;
        }
        static std::mt19937 random{std::random_device{}()};
        const int breaker = static_cast<int>(random());
        plat::View& host = *root->view();
        auto overlay = std::make_shared<plat::ColoredView>(host.frame());
        overlay->setBackgroundColor({0, 0, 0, 0.3});
        host.addSubview(overlay);
        m_Background = overlay;
        address += (address.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(breaker);

        const plat::Rect bounds = overlay->bounds();
        auto panel = std::make_shared<plat::ImageView>(
            plat::Rect{bounds.center().x - 160, (bounds.size.height - 320) * 0.382, 320, 320});
        panel->setImageName("公告");
        panel->setStretchCaps(50, 50);
        overlay->addSubview(panel);
        const plat::Rect pf = panel->frame();
        m_WebView = std::make_shared<plat::WebView>(plat::Rect{pf.origin.x + 25, pf.origin.y + 30, 270, 260});
        overlay->addSubview(m_WebView);
        auto close = std::make_shared<plat::Button>(plat::Rect{0, 0, 108, 40});
        close->setImageName(plat::ControlState::Normal, "我知道了常态");
        close->setImageName(plat::ControlState::Highlighted, "我知道了按下");
        close->setCenter({pf.center().x, pf.center().y + 140});
        std::weak_ptr<bool> alive = m_Alive;
        close->setAction([this, alive](plat::Button&) {
            if (!alive.expired())
                closePage();
        });
        overlay->addSubview(close);
    }
    if (m_WebView)
        m_WebView->loadURL(address);
}

void BVSdk::closePage()
{
    if (!m_Background)
        return;
    if (plat::View* host = m_Background->superview())
        host->setUserInteractionEnabled(true);
    m_Background->removeFromSuperview();
    m_Background.reset();
    m_WebView.reset();
}

// ---- statistics and notifications ----

void BVSdk::gameStepInfo(const std::string& step)
{
    // The statistics endpoint is a build setting; without one (or with one
    // that is not https) no step leaves the device.
    const std::string endpoint = config("stats_url");
    if (endpoint.rfind("https://", 0) != 0)
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    char clientTime[32];
    std::snprintf(clientTime, sizeof clientTime, "%lld%03lld", ms / 1000, ms % 1000);
    const char* deviceId = DeviceUniqueIdentifier();
    BVHttp::Get(endpoint,
                {{"device_id", deviceId ? deviceId : ""},
                 {"client_time", clientTime},
                 {"game_name", config("game_name")},
                 {"step", step},
                 {"platformId", config("platform")}},
                nullptr);
}

void BVSdk::notyfiction(const std::string& text, int seconds, bool repeat)
{
    plat::Log(plat::LogLevel::Info, ">> support local notification");
    plat::LocalNotification notification;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    notification.fireDate = std::chrono::duration<double>(now).count() + seconds;
    const char* zone = std::getenv("TZ");
    notification.timeZone = zone && *zone ? zone : "localtime";
    notification.alertBody = text;
    notification.repeatsDaily = repeat;
    plat::LocalNotifications::schedule(notification);
}

void BVSdk::cancelnotyfiction() { plat::LocalNotifications::cancelAll(); }

// This platform has no share sheet: the text is recorded in the log, where
// the player's share can be read back.
void BVSdk::share(const std::string& text, int flags)
{
    plat::Log(plat::LogLevel::Info, "share (flags %d): %s", flags, text.c_str());
}
