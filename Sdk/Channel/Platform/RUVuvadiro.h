// The channel account SDK's entry object: its settings (application id and
// key, server id, screen orientation), the signed-in user, the login and
// logout flows and the notifications that tell the host about them.
//
// Main thread only.
#pragma once

#include <memory>
#include <string>

class UserInfomation;
namespace plat
{
struct Notification;
}

// Posted on the default notification centre, object null.
inline constexpr const char* kRUVuvadiroLoginResultNotification = "kRUVuvadiroLoginResultNotification";
inline constexpr const char* kRUVuvadiroLogoutResultNotification = "kRUVuvadiroLogoutResultNotification";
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

    // Signs in again with the last account's saved login token when
    // automatic login is on; otherwise the login screen would open, and
    // closing it without signing in tells the host through
    // kRUVuvadiroCloseNotification (as a failed automatic login does).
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

    // Forgets the user and every listener (tests).
    void reset();

private:
    RUVuvadiro() = default;
    void accountResponse(const plat::Notification& notification);

    std::string m_AppId, m_AppKey, m_ServerId;
    unsigned m_ScreenOrientation = 2;
    bool m_AutoRotate = true;
    bool m_IsLogin = false;
    std::shared_ptr<UserInfomation> m_User;
    // The saved account while its automatic login waits for the service.
    std::shared_ptr<UserInfomation> m_Pending;
};
