// The signed-in channel account as the SDK keeps it, built from a log-in or
// registration reply. Values other than the member id keep the reply's own
// type (a number stays a number); a missing key leaves the value null.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <memory>
#include <string>

class UserInfomation
{
public:
    // Null for a reply that is not a dictionary.
    static std::shared_ptr<UserInfomation> userInfomationWithDictionary(const plat::Value& reply);

    plat::Value userName, nickName, mid, token, errorMsg, errorCode, isBandNum, avatarUrl, level, gender, forumURL,
        channelURL, phoneNum;

    // Set by the login screen for an account registered a moment ago (the
    // reply does not say so): the banner greets it as new.
    bool newMember = false;

    const plat::Value& forumURLString() const { return forumURL; }
    const plat::Value& channelURLString() const { return channelURL; }
    // The member id and token as texts (empty when missing or not texts).
    std::string midText() const { return mid.asString(); }
    std::string tokenText() const { return token.asString(); }
};
