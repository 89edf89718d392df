#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/Foundation/Log.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/KTConnectionManager.h"

#include <cctype>
#include <memory>

namespace MarluneAPI
{
namespace
{
constexpr const char* kPrefix = "open/member/?act=";
constexpr const char* kBusyText = "亲，请稍后重试，服务器正在努力加载...";
constexpr const char* kNetworkText = "亲，网络不给力，请稍后重试";
constexpr const char* kSameNewPassword = "新密码不能与当前密码相同";
constexpr const char* kSuccessText = "成功";

std::unique_ptr<plat::NotificationCenter>& Centre()
{
    static std::unique_ptr<plat::NotificationCenter> centre;
    return centre;
}

// The mark raised once a reply to an action has reached its listeners:
// "channel.<action>" (counted), so a played timeline can wait on the reply
// instead of on frames; empty for a path without an action.
std::string ReplyMark(const std::string& path)
{
    const size_t at = path.find("act=");
    if (at == std::string::npos)
        return std::string();
    const size_t from = at + 4;
    std::string action = path.substr(from, path.find('&', from) - from);
    for (char c : action)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return std::string();
    return action.empty() ? std::string() : "channel." + action;
}

// Reads "error_code" as an integer: a number, or a text of digits.
bool ErrorCode(const plat::Value& reply, int64_t& code)
{
    const plat::Value& value = reply["error_code"];
    if (value.kind() == plat::Value::Kind::Integer || value.kind() == plat::Value::Kind::Real)
    {
        code = value.asInteger();
        return true;
    }
    if (value.kind() == plat::Value::Kind::String && !value.asString().empty())
    {
        char* end = nullptr;
        code = std::strtoll(value.asString().c_str(), &end, 10);
        return end && *end == '\0';
    }
    code = 0;
    return value.isNull();
}

void Post(int tag, const char* key, plat::Value payload, const plat::Value& sent)
{
    if (!Centre())
        return; // nobody has listened yet: the outcome reaches no one
    plat::Value info;
    info.set("tag", static_cast<int64_t>(tag));
    info.set(key, std::move(payload));
    if (!sent.isNull())
        info.set("sent", sent);
    Centre()->post(nameWithMarluneAPITag(tag), nullptr, std::move(info));
}

void Act(const char* action, Params params, int tag, bool withToken, bool show, bool carriesSecret,
         const plat::Value& sent = plat::Value())
{
    // A request that carries a password or a token goes in a body; the
    // message-box rule stays that of the action's usual method.
    const bool login = std::string(action) == "loginv20";
    send(urlStringWithMethod(std::string(kPrefix) + action, withToken), params, tag, show,
         login || withToken || carriesSecret, !login, sent);
}
} // namespace

void listenTag(int tag, const void* observer, Listener listener)
{
    if (!Centre())
        Centre() = std::make_unique<plat::NotificationCenter>();
    Centre()->addObserver(observer, nameWithMarluneAPITag(tag), nullptr, std::move(listener));
}

void clearlistenTag(int tag, const void* observer)
{
    if (Centre())
        Centre()->removeObserver(observer, nameWithMarluneAPITag(tag));
}

void clearListener(const void* observer)
{
    if (Centre())
        Centre()->removeObserver(observer);
}

void resetListeners() { Centre().reset(); }

std::string nameWithMarluneAPITag(int tag) { return "API" + std::to_string(tag); }

bool isSuccessNotification(const plat::Notification& notification)
{
    const plat::Value& reply = notification.userInfo["response"];
    if (reply.kind() != plat::Value::Kind::Dictionary)
        return false;
    int64_t code = 0;
    if (!ErrorCode(reply, code) || code != 0)
        return false;
    const plat::Value& message = reply["error_msg"];
    return message.isNull() || message.asString() == kSuccessText;
}

std::string urlStringWithMethod(const std::string& method, bool withToken)
{
    auto enc = KTConnectionManager::encodeURL;
    std::string frame = method + "&serverId=" + enc(KTUtil::ServerId()) + "&platform=ios&version=30&channel=" +
                        enc(KTUtil::ChannelId()) + "&key=" + enc(KTUtil::DeviceUUID());
    const bool plainAppId = method == std::string(kPrefix) + "loginv20" || method == std::string(kPrefix) + "register";
    frame += (plainAppId ? "&appId=" : "&app_id=") + enc(KTUtil::AppId());
    if (withToken)
        frame += "&token=" + enc(KTUtil::Token()) + "&mid=" + enc(KTUtil::Mid());
    return frame;
}

void send(const std::string& path, const Params& params, int tag, bool showErrorMessage, bool post, bool showAsGet,
          const plat::Value& sent)
{
    KTUtil::endAllEditting();
    const std::string mark = ReplyMark(path);
    auto success = [tag, showErrorMessage, showAsGet, sent, mark](const plat::Value& json) {
        plat::Value reply = json;
        if (reply.kind() != plat::Value::Kind::Dictionary)
        {
            reply = plat::Value();
            reply.set("error_code", "503");
            reply.set("error_msg", kBusyText);
        }
        int64_t code = 0;
        const bool failed = !ErrorCode(reply, code) || code != 0;
        if (showErrorMessage && (failed || reply.contains("error_msg")))
        {
            const std::string text = reply["error_msg"].asString();
            if (!(showAsGet && text == kSameNewPassword))
                KTUtil::messageBox(text);
        }
        Post(tag, "response", reply, sent);
        if (!mark.empty())
            plat::RaiseCountedTimelineMark(mark);
    };
    auto failure = [tag, showErrorMessage, sent, mark](const std::string& error) {
        if (showErrorMessage)
            KTUtil::messageBox(kNetworkText);
        plat::Value description;
        description.set("domain", "MarluneSDK");
        description.set("code", static_cast<int64_t>(503));
        description.set("description", error);
        Post(tag, "error", description, sent);
        if (!mark.empty())
            plat::RaiseCountedTimelineMark(mark);
    };
    KTConnectionManager& transport = KTConnectionManager::manager();
    if (post)
        transport.SendPOST(path, params, success, failure);
    else
        transport.SendGET(path, params, success, failure);
}

void Login(const std::string& name, const std::string& password)
{
    plat::Value sent;
    sent.set("user", name);
    Act("loginv20", {{"userId", name}, {"password", password}}, 1000, false, true, true, sent);
}
void KTLogout() { Act("logout", {}, 1001, true, false, false); }
void RegisterAccountWithUserid(const std::string& name, const std::string& password)
{
    Act("register", {{"userId", name}, {"password", password}, {"repass", password}, {"is_need_url", "1"}, {"mobile", ""}},
        1002, false, false, true);
}
void RegisterAccountWithMobile(const std::string& mobile, const std::string& code)
{
    // The code proves the number: it goes in a body, never in an address.
    Act("registerbynum", {{"num", mobile}, {"code", code}}, 1002, false, true, true);
}
void findPwdVerifyAccount(const std::string& account) { Act("quesFindPsw_1", {{"username", account}}, 1003, false, true, false); }
void findPwdVerifyProtect(const std::string& answer, const std::string& mid, const std::string& ticket)
{
    Act("quesFindPsw_2", {{"mid", mid}, {"answer", answer}, {"verifycode", ""}, {"ticket", ticket}}, 1004, false, true, true);
}
void findPwdResetPassword(const std::string& password, const std::string& mid, const std::string& ticket)
{
    Act("quesFindPsw_3", {{"mid", mid}, {"password", password}, {"rePass", password}, {"ticket", ticket}}, 1005, false, true,
        true);
}
void findPwdSendVerficationCodeToPhone(const std::string& phone, const std::string& mid, const std::string& ticket)
{
    Act("sendfindpwdsms", {{"number", phone}, {"mid", mid}, {"ticket", ticket}}, 1006, false, true, true);
}
void findPwdSendResetURLToEmail(const std::string& email, const std::string& mid, const std::string& ticket)
{
    Act("sendfindpwdemail", {{"email", email}, {"mid", mid}, {"ticket", ticket}}, 1007, false, true, true);
}
void findPwdVerifySMSCode(const std::string& code, const std::string& mid, const std::string& ticket)
{
    Act("quesFindPsw_2", {{"mid", mid}, {"answer", ""}, {"verifycode", code}, {"ticket", ticket}}, 1008, false, true, true);
}
void AccountInformation() { Act("accountinfo", {}, 1009, true, true, false); }
void AccountInformation(const std::string& token, const std::string& mid)
{
    plat::Value sent;
    sent.set("mid", mid);
    Act("accountinfo", {{"token", token}, {"mid", mid}}, 1009, false, true, true, sent);
}
void BindPhone(const std::string& code) { Act("bindNumber", {{"code", code}}, 1010, true, true, false); }
void VerficationCodeWithBindPhone(const std::string& phone) { Act("sendVerifyCode", {{"number", phone}}, 1011, true, true, false); }
void ModifyPassword(const std::string& oldPassword, const std::string& password, const std::string& repeat)
{
    Act("modifyPassword", {{"oldPassword", oldPassword}, {"password", password}, {"rePass", repeat}}, 1013, true, true, true);
}
void VerifyPasswordProtect(const std::string& answer) { Act("verifyaccoountprotect", {{"answer", answer}}, 1015, true, true, false); }
void BindPasswordProtectQuestion(const std::string& question, const std::string& answer)
{
    Act("changepwdprotect", {{"question", question}, {"answer", answer}}, 1016, true, true, false);
}
void VerifyAccountDetail(const std::string& code) { Act("verifyaccoountprotect", {{"verifycode", code}}, 1017, true, true, false); }
void getVerfifyAccountProtectcode(const std::string& phone)
{
    Act("getverfifyaccountprotectcode", {{"number", phone}}, 1018, true, true, false);
}
void VerficationCodeWithRegistAccount(const std::string& mobile) { Act("sendregistercode", {{"num", mobile}}, 1020, false, false, false); }
void GetListMessage(int page)
{
    if (page < 0)
    {
        plat::Log(plat::LogLevel::Warning, "GetListMessage: a negative page is not sent");
        return;
    }
    Act("listmsg", {{"pageNo", std::to_string(page)}, {"pageSize", "10"}}, 1021, true, true, false);
}
void VerifyPassword(const std::string& oldPassword, const std::string& password, const std::string& repeat)
{
    Act("modifyPassword", {{"oldPassword", oldPassword}, {"password", password}, {"rePass", repeat}}, 1026, true, true, true);
}
} // namespace MarluneAPI
