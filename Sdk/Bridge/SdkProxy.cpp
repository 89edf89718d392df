#include "Sdk/Bridge/SdkProxy.h"

#include "Platform/iOS/ScriptMessageQueue.h"
#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/Foundation/Log.h"

#include <nlohmann/json.hpp>

void SdkProxy::sendMessage(const char* text)
{
    if (text)
        QueueScriptSendMessage("AndroidSDKManager", "OnGetMessage", text);
}

void SendSdkMessage(const std::string& head, const nlohmann::json& body, const std::string& params)
{
    nlohmann::json message = {{"head", head}};
    if (body.is_string())
        message["body"] = body;
    else if (!body.is_null())
        message["body"] = body.dump();
    // Replacement characters stand in for bytes that are not UTF-8, so a bad
    // text from a server never stops the message.
    const std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    plat::Log(plat::LogLevel::Info, "SendMsg:%s with params:%s", head.c_str(), params.c_str());
    SdkProxy::sendMessage(text.c_str());
    // A played timeline may wait on the message ("sdk.<head>.N").
    plat::RaiseCountedTimelineMark("sdk." + head);
}
