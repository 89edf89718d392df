#include "Sdk/Channel/Platform/RUVuvadiro.h"

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "Sdk/Channel/Core/UserInfomation.h"

RUVuvadiro& RUVuvadiro::defaultRUVuvadiro()
{
    static RUVuvadiro instance;
    return instance;
}

void RUVuvadiro::setUserInformation(std::shared_ptr<UserInfomation> user)
{
    m_User = std::move(user);
    m_IsLogin = m_User != nullptr;
}

std::string RUVuvadiro::currentMemberId() const { return m_User ? m_User->midText() : std::string(); }

std::string RUVuvadiro::currentToken() const { return m_User ? m_User->tokenText() : std::string(); }

void RUVuvadiro::KTLogin()
{
    if (tryAutoLogin())
        return;
    // Without a login screen the channel window closes at once, unsigned.
    plat::NotificationCenter::defaultCenter().post(kRUVuvadiroCloseNotification);
}

bool RUVuvadiro::tryAutoLogin() { return false; }

void RUVuvadiro::setIsAutoLogin(bool) {}

void RUVuvadiro::KTLogout()
{
    m_IsLogin = false;
    setUserInformation(nullptr);
    plat::NotificationCenter::defaultCenter().post(kRUVuvadiroLogoutResultNotification);
}

void RUVuvadiro::appearKTMemberCenter()
{
    if (!m_IsLogin)
        plat::ProgressHud::showText("您还没有登录，请先登录");
}

void RUVuvadiro::reset()
{
    m_User.reset();
    m_IsLogin = false;
    m_ServerId.clear();
}
