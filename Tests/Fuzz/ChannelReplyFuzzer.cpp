// libFuzzer target: arbitrary bytes as a reply body of the channel account
// service, read by the transport, made into the reply notification of one
// of the account centre's tags, and read as the pages read it: success or
// the message shown, the member-centre entries with the chain they choose
// and the masked number, and the message cards.
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"
#include "Sdk/AccountCentre/AccountSafeViewController.h"
#include "Sdk/AccountCentre/MessageCenterViewController.h"
#include "Sdk/AccountCentre/VerifyPhoneFirstViewController.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/KTConnectionManager.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static const int kTags[] = {1009, 1010, 1011, 1013, 1015, 1016, 1017, 1018, 1021, 1026};
    if (size == 0)
        return 0;
    const int tag = kTags[data[0] % (sizeof kTags / sizeof kTags[0])];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    plat::Value reply;
    std::string error;
    plat::Notification notification;
    notification.userInfo.set("tag", static_cast<int64_t>(tag));
    if (KTConnectionManager::replyFromBody(body, reply, error))
        notification.userInfo.set("response", reply);
    else
        notification.userInfo.set("error", error);

    const bool success = MarluneAPI::isSuccessNotification(notification);
    const std::string shown = AccountCentre::failureText(notification);
    if (!success && shown.empty())
        std::abort(); // a failure always says something
    if (AccountCentre::replyTag(notification) != tag)
        std::abort();

    const plat::Value& response = notification.userInfo["response"];
    KTUtil::setMemberCenterInfomation(response);
    bool phone = false, question = false;
    AccountSafeViewController::readSafety(phone, question);
    for (int type = 1; type <= 3; ++type)
        if (!AccountSafeViewController::chainFor(type, phone, question))
            std::abort();
    const std::string number = notNullString(KTUtil::getMemberCenterInfomation()["member_num"]);
    const std::string masked = VerifyPhoneFirstViewController::maskedNumber(number);
    if (!number.empty() && masked.find("****") == std::string::npos)
        std::abort();

    const plat::Value& messages = response["messages"];
    if (messages.kind() == plat::Value::Kind::Array)
        for (const plat::Value& message : messages.asArray())
        {
            MessageCenterCell cell("MessageCenterCell", 320);
            cell.fillCellWithData(message);
        }
    return 0;
}
