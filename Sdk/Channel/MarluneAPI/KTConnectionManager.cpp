#include "Sdk/Channel/MarluneAPI/KTConnectionManager.h"

#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Foundation/OutsideJson.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Sdk/Bridge/SdkSettingsFile.h"

#include <algorithm>
#include <memory>

namespace
{
class Request;
std::vector<std::shared_ptr<Request>>& Live()
{
    static std::vector<std::shared_ptr<Request>> live;
    return live;
}

class Request : public plat::HttpConnectionDelegate, public std::enable_shared_from_this<Request>
{
public:
    Request(KTConnectionManager::Success s, KTConnectionManager::Failure f) : m_Success(std::move(s)), m_Failure(std::move(f)) {}

    void start(plat::HttpRequest request, plat::RunLoop& loop)
    {
        m_Loop = &loop;
        Live().push_back(shared_from_this());
        m_Connection = plat::HttpConnection::start(std::move(request), *this, loop);
    }
    void abandon()
    {
        if (m_Connection)
            m_Connection->cancel();
        m_Success = nullptr;
        m_Failure = nullptr;
    }

    void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override
    {
        m_Body.append(bytes, length);
    }
    void connectionDidFinishLoading(plat::HttpConnection&) override
    {
        // The raw UTF-8 is parsed: an escape inside a string stays the text
        // it is, and never forges a field.
        plat::Value reply;
        std::string error;
        if (!KTConnectionManager::replyFromBody(m_Body, reply, error))
            return finish(false, plat::Value(), error);
        finish(true, std::move(reply), std::string());
    }
    void connectionDidFail(plat::HttpConnection&, const std::string& error) override
    {
        finish(false, plat::Value(), error.empty() ? "the request failed" : error);
    }

private:
    void finish(bool ok, const plat::Value& json, const std::string& error)
    {
        std::shared_ptr<Request> self = shared_from_this();
        auto& live = Live();
        live.erase(std::remove(live.begin(), live.end(), self), live.end());
        m_Loop->post([self] { self->m_Connection.reset(); });
        if (ok && m_Success)
            m_Success(json);
        else if (!ok && m_Failure)
            m_Failure(error);
    }

    KTConnectionManager::Success m_Success;
    KTConnectionManager::Failure m_Failure;
    plat::RunLoop* m_Loop = nullptr;
    std::unique_ptr<plat::HttpConnection> m_Connection;
    std::string m_Body;
};
} // namespace

KTConnectionManager& KTConnectionManager::manager()
{
    static KTConnectionManager instance;
    return instance;
}

KTConnectionManager::KTConnectionManager()
{
    plat::Value config;
    if (ReadSdkSettingsFile(config))
        m_Base = config["channel_api_url"].asString();
}

bool KTConnectionManager::replyFromBody(const std::string& body, plat::Value& reply, std::string& error)
{
    if (body.empty())
    {
        error.clear();
        return false;
    }
    std::optional<plat::Value> parsed = plat::ParseOutsideJsonValue(body, error);
    if (!parsed)
    {
        if (error != plat::kOutsideJsonTooDeep)
            error = "the reply is not JSON";
        return false;
    }
    reply = std::move(*parsed);
    return true;
}

std::string KTConnectionManager::encodeURL(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text)
    {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_';
        if (plain)
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string KTConnectionManager::urlWithMethod(const std::string& method, const Params& params) const
{
    std::string url = m_Base + method;
    for (const auto& [key, value] : params)
        url += "&" + key + "=" + encodeURL(value);
    return url;
}

void KTConnectionManager::SendGET(const std::string& method, const Params& params, Success success, Failure failure)
{
    send("GET", urlWithMethod(method, params), std::string(), std::move(success), std::move(failure));
}

void KTConnectionManager::SendPOST(const std::string& method, const Params& params, Success success, Failure failure)
{
    const std::string full = urlWithMethod(method, params);
    const size_t mark = full.find('?');
    const std::string url = full.substr(0, mark);
    std::string body = mark == std::string::npos ? std::string() : full.substr(mark + 1);
    body = body.substr(0, body.find('?'));
    send("POST", url, body, std::move(success), std::move(failure));
}

void KTConnectionManager::send(const std::string& method, const std::string& url, const std::string& body,
                               Success success, Failure failure)
{
    plat::RunLoop* loop = plat::RunLoop::main();
    if (!loop)
    {
        // No loop to answer on: the caller still hears that nothing went.
        if (failure)
            failure("no run loop to send the request on");
        return;
    }
    if (m_Base.rfind("https://", 0) != 0)
    {
        plat::Log(plat::LogLevel::Error, "The channel account service has no https address; nothing is sent");
        loop->post([failure] {
            if (failure)
                failure("the channel account service has no https address");
        });
        return;
    }
    plat::HttpRequest request;
    request.method = method;
    request.url = url;
    request.body = body;
    request.headers = {{"Accept-Charset", "UTF-8"}};
    if (method == "POST")
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.timeoutSeconds = 60;
    std::make_shared<Request>(std::move(success), std::move(failure))->start(std::move(request), *loop);
}

void KTConnectionManager::cancelAll()
{
    std::vector<std::shared_ptr<Request>> live;
    live.swap(Live());
    for (auto& r : live)
        r->abandon();
}
