// The channel SDK's HTTP layer: a method path plus parameters become a GET
// or POST request against the account service, the reply body is parsed as
// JSON (its raw UTF-8, never percent-decoded as a whole) and the success or
// failure block runs on the main run loop.
//
// The service root is the "channel_api_url" of sdk-config.plist and must be
// an https address: requests carry passwords and login tokens.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class KTConnectionManager
{
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    using Success = std::function<void(const plat::Value& json)>;
    // The error text; empty when the body was empty without a transport error.
    using Failure = std::function<void(const std::string& error)>;

    static KTConnectionManager& manager();

    const std::string& baseURLString() const { return m_Base; }
    const std::string& httpsBaseURLString() const { return m_Base; }
    void setBaseURLString(std::string root) { m_Base = std::move(root); }

    // root + method + "&key=value" for each parameter, values encoded.
    std::string urlWithMethod(const std::string& method, const Params& params) const;
    static std::string encodeURL(const std::string& text);
    // A reply body as the transport reads it: the parsed JSON, or false
    // (with the reason) for an empty or malformed body.
    static bool replyFromBody(const std::string& body, plat::Value& reply, std::string& error);

    void SendGET(const std::string& method, const Params& params, Success success, Failure failure);
    // The text after the first "?" goes as the form body.
    void SendPOST(const std::string& method, const Params& params, Success success, Failure failure);

    // Ends every request in flight without its blocks.
    void cancelAll();

private:
    KTConnectionManager();
    void send(const std::string& method, const std::string& url, const std::string& body, Success success,
              Failure failure);
    std::string m_Base;
};
