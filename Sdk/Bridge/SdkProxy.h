// The native SDK's one way back to the scripts: a JSON text delivered to the
// script object "AndroidSDKManager", method OnGetMessage, in the next frame.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

class SdkProxy
{
public:
    // Queues the text (copied); a null pointer is ignored.
    static void sendMessage(const char* text);
};

// Writes one script message {"head": name, "body": ...} and queues it. A
// body that is a string goes as that text; any other JSON value goes as its
// JSON text (so the script parses it a second time); a null body leaves the
// key out. `params` only goes to the log.
void SendSdkMessage(const std::string& head, const nlohmann::json& body, const std::string& params = "");
