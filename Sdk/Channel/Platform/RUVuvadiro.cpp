#include "Sdk/Channel/Platform/RUVuvadiro.h"

#include "PlatformKit/Notifications/NotificationCenter.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/Core/UserInfomation.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

namespace
{
constexpr int kAccountInformationTag = 1009;
constexpr int kLogoutTag = 1001;
} // namespace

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
    // The login screen would open here; closing it unsigned gives the host
    // the channel window's close.
    plat::NotificationCenter::defaultCenter().post(kRUVuvadiroCloseNotification);
}

// Signs in again with the last account's login token: the account service
// confirms it and answers the account. No password is kept to sign in with.
bool RUVuvadiro::tryAutoLogin()
{
    if (!KTUtil::isAutoLogin())
        return false;
    std::optional<KTUtil::SavedAccount> last = KTUtil::lastUserInformation();
    std::optional<std::pair<std::string, std::string>> saved = KTUtil::savedLoginToken();
    if (!last || !saved)
        return false;
    plat::Value account;
    account.set("username", last->user);
    account.set("token", saved->first);
    account.set("mid", saved->second);
    m_Pending = UserInfomation::userInfomationWithDictionary(account);
    // The request's frame carries the saved token and member id.
    std::shared_ptr<UserInfomation> previous = m_User;
    m_User = m_Pending;
    KTUtil::showHub();
    MarluneAPI::listenTag(kAccountInformationTag, this,
                          [this](const plat::Notification& n) { accountResponse(n); });
    MarluneAPI::AccountInformation();
    m_User = previous;
    return true;
}

void RUVuvadiro::accountResponse(const plat::Notification& notification)
{
    MarluneAPI::clearlistenTag(kAccountInformationTag, this);
    KTUtil::hideHub();
    std::shared_ptr<UserInfomation> pending = std::move(m_Pending);
    if (!MarluneAPI::isSuccessNotification(notification) || !pending)
    {
        setIsAutoLogin(false);
        plat::NotificationCenter::defaultCenter().post(kRUVuvadiroCloseNotification);
        return;
    }
    // The reply's profile on top of the saved account.
    const plat::Value& reply = notification.userInfo["response"];
    std::shared_ptr<UserInfomation> user = UserInfomation::userInfomationWithDictionary(reply);
    if (user->userName.isNull())
        user->userName = pending->userName;
    if (user->nickName.isNull() || user->nickName.asString().empty())
        user->nickName = user->userName;
    if (user->mid.isNull() || user->mid.asString().empty())
        user->mid = pending->mid;
    if (user->token.isNull() || user->token.asString().empty())
        user->token = pending->token;
    setUserInformation(user);
    KTUtil::setMemberCenterInfomation(reply);
    plat::NotificationCenter::defaultCenter().post(kRUVuvadiroCloseNotification);
    KTUtil::sendLoginResultNotification(user);
}

void RUVuvadiro::setIsAutoLogin(bool on) { KTUtil::setIsAutoLogin(on); }

void RUVuvadiro::KTLogout()
{
    m_IsLogin = false;
    MarluneAPI::listenTag(kLogoutTag, this, [this](const plat::Notification& n) {
        if (n.userInfo["error"].isNull())
        {
            setUserInformation(nullptr);
            KTUtil::sendLogoutResultNotification();
        }
        MarluneAPI::clearlistenTag(kLogoutTag, this);
    });
    MarluneAPI::KTLogout();
}

void RUVuvadiro::appearKTMemberCenter()
{
    if (!m_IsLogin)
        KTUtil::messageBox("您还没有登录，请先登录");
}

void RUVuvadiro::reset()
{
    MarluneAPI::clearListener(this);
    m_User.reset();
    m_Pending.reset();
    m_IsLogin = false;
    m_ServerId.clear();
}
