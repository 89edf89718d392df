#include "Sdk/Channel/Core/UserInfomation.h"

#include <cmath>
#include <cstdio>

namespace
{
// A reply value as text: texts as they are, numbers in decimal.
plat::Value AsText(const plat::Value& value)
{
    switch (value.kind())
    {
    case plat::Value::Kind::String:
        return value;
    case plat::Value::Kind::Integer:
        return plat::Value(std::to_string(value.asInteger()));
    case plat::Value::Kind::Real:
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", value.asReal());
        return plat::Value(std::string(text));
    }
    case plat::Value::Kind::Bool:
        return plat::Value(std::string(value.asBool() ? "1" : "0"));
    default:
        return plat::Value();
    }
}
} // namespace

std::shared_ptr<UserInfomation> UserInfomation::userInfomationWithDictionary(const plat::Value& reply)
{
    if (reply.kind() != plat::Value::Kind::Dictionary)
        return nullptr;
    auto user = std::make_shared<UserInfomation>();
    user->userName = reply["username"];
    user->nickName = reply["nickname"];
    if (user->nickName.isNull() || (user->nickName.kind() == plat::Value::Kind::String && user->nickName.asString().empty()))
        user->nickName = user->userName;
    const plat::Value& mid = reply.contains("mid") ? reply["mid"] : reply["memberId"];
    user->mid = AsText(mid);
    user->token = reply["token"];
    user->errorMsg = reply["error_msg"];
    user->errorCode = reply["error_code"];
    user->isBandNum = reply["is_bind_num"];
    user->avatarUrl = reply["avatar_url"];
    user->level = reply["level"];
    user->gender = reply["gender"];
    user->forumURL = reply["forum_url"];
    user->channelURL = reply["channel_url"];
    return user;
}
