// The channel account SDK's entry object: its settings (application id and
// key, server id, screen orientation), the signed-in user, the login and
// logout flows and the notifications that tell the host about them.
//
// Main thread only.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class KTAssistiveTouch;
class UserInfomation;
namespace plat
{
struct Notification;
class View;
class ViewController;
class Window;
}

// Posted on the default notification centre, object null.
inline constexpr const char* kRUVuvadiroLoginResultNotification = "kRUVuvadiroLoginResultNotification";
inline constexpr const char* kRUVuvadiroLogoutResultNotification = "kRUVuvadiroLogoutResultNotification";
// A logout that never reached the account service: the member stays signed in.
inline constexpr const char* kRUVuvadiroLogoutFailedNotification = "kRUVuvadiroLogoutFailedNotification";
inline constexpr const char* kRUVuvadiroOpenNotification = "kRUVuvadiroOpenNotification";
inline constexpr const char* kRUVuvadiroCloseNotification = "kRUVuvadiroCloseNotification";

class RUVuvadiro
{
public:
    static RUVuvadiro& defaultRUVuvadiro();

    const std::string& appId() const { return m_AppId; }
    void setAppId(std::string id) { m_AppId = std::move(id); }
    const std::string& appKey() const { return m_AppKey; }
    void setAppKey(std::string key) { m_AppKey = std::move(key); }
    const std::string& serverId() const { return m_ServerId; }
    void setServerId(std::string id) { m_ServerId = std::move(id); }
    unsigned screenOrientation() const { return m_ScreenOrientation; }
    void setScreenOrientation(unsigned mask) { m_ScreenOrientation = mask; }
    bool KTisAutoRotate() const { return m_AutoRotate; }
    void setKTisAutoRotate(bool on) { m_AutoRotate = on; }

    void setUserInformation(std::shared_ptr<UserInfomation> user);
    const std::shared_ptr<UserInfomation>& userInfomation() const { return m_User; }
    bool KTCheckLoginStatus() const { return m_IsLogin; }
    // The signed-in user's member id and login token; empty without a user.
    std::string currentMemberId() const;
    std::string currentToken() const;

    int assistivePosition() const { return m_AssistivePosition; }
    void setAssistivePosition(int code) { m_AssistivePosition = code; }
    plat::Point assistiveCoordinate() const { return m_AssistiveCoordinate; }
    void setAssistiveCoordinate(plat::Point p) { m_AssistiveCoordinate = p; }

    // The SDK's own window (level normal + 1, clear, the main screen's
    // size), made on first use with the assistive button's manager.
    plat::Window& platformWindow();
    KTAssistiveTouch* assistiveTouch() const { return m_Assistive.get(); }
    // Makes the platform window key and visible and presents the screen from
    // its root controller; navigationViewController wraps it in the SDK's
    // navigation controller first.
    void presentViewController(std::shared_ptr<plat::ViewController> controller, bool animated,
                               std::function<void()> completion);
    void navigationViewController(std::shared_ptr<plat::ViewController> controller, bool animated,
                                  std::function<void()> completion);
    // Dismisses the window's screens, then hides the window.
    void disappearKTMemberCenterWithNotification(bool flag);

    // Signs in again with the last account's saved login token when
    // automatic login is on; otherwise (or when the token is refused) the
    // login screen opens. Closing it without signing in hides the window,
    // and the key-window change tells the host through
    // kRUVuvadiroCloseNotification.
    void KTLogin();
    // Clears the signed-in flag at once and the user when the server agrees.
    void KTLogout();
    // Starts the automatic login; false when there is nothing to sign in
    // with.
    bool tryAutoLogin();
    void setIsAutoLogin(bool on);
    // The member centre needs a signed-in user; without one the player is
    // told to sign in first.
    void appearKTMemberCenter();
    // 3: the message centre; 4: the forum page; 6: the game-zone page.
    void appearKTMemberCenter(int code);
    // The welcome-back banner over the game for 3 seconds.
    void appearWelcomeView();
    void disMissWelcomeView();
    plat::View* welcomeView() const { return m_Welcome.get(); }
    // The assistive button's tap: the assistive menu.
    void onAssistiveTouch();
    void windowDidBecomeKeyNotification(plat::Window* window);

    // Forgets the user and every listener (tests).
    void reset();

private:
    RUVuvadiro() = default;
    void accountResponse(const plat::Notification& notification);
    void showLoginScreen();
    void closeWindow();
    void showAssistiveOn(plat::Window* window);

    std::string m_AppId, m_AppKey, m_ServerId;
    unsigned m_ScreenOrientation = 2;
    bool m_AutoRotate = true;
    bool m_IsLogin = false;
    std::shared_ptr<UserInfomation> m_User;
    // The saved account while its automatic login waits for the service.
    std::shared_ptr<UserInfomation> m_Pending;
    int m_AssistivePosition = 0;
    plat::Point m_AssistiveCoordinate;
    std::shared_ptr<plat::Window> m_Window;
    std::unique_ptr<KTAssistiveTouch> m_Assistive;
    std::shared_ptr<plat::View> m_Welcome;
    uint64_t m_WelcomeGeneration = 0;
};
