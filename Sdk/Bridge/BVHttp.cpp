/*
 * Turns parameters into a query or a form body, sends them over plat::HttpConnection and reports
 * the outcome through a completion. Get and Post prepare the text, and Send checks the address and
 * starts a Request. The Request collects status and body from the connection's callbacks and ends
 * either in finish, which runs the completion, or in abandon, which drops it. Live holds weak
 * references, so CancelAll can reach running requests without the list keeping them alive.
 */
#include "Sdk/Bridge/BVHttp.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace BVHttp
{
namespace
{
// Read when a request starts, so a change affects later requests and not those already running.
double g_Timeout = 30.0;
class Request;
// Requests in flight, so that they can be ended with their owner.
// Never destroyed: the SDK's default instance cancels the live requests
// from its own static destructor, which may run after this one's would.
std::vector<std::weak_ptr<Request>>& Live()
{
    static auto* live = new std::vector<std::weak_ptr<Request>>();
    return *live;
}

// One request: owns its connection and keeps itself alive until the
// completion has run.
class Request : public plat::HttpConnectionDelegate, public std::enable_shared_from_this<Request>
{
public:
    explicit Request(Completion completion) : m_Completion(std::move(completion)) {}

    void start(const std::string& url, plat::RunLoop& loop, const std::string& formBody = std::string(),
               bool post = false)
    {
        m_Loop = &loop;
        // A deliberate cycle: nobody else keeps the request once Send returns. finish and abandon
        // break it, so each way of ending a request must pass through one of them.
        // shared_from_this needs the object to be owned by a shared_ptr already, as make_shared in
        // Send ensures.
        m_Self = shared_from_this();
        auto& live = Live();
        // Finished requests leave expired entries behind; clearing them at each start keeps the
        // list from growing with every request.
        live.erase(std::remove_if(live.begin(), live.end(), [](const auto& w) { return w.expired(); }), live.end());
        live.push_back(m_Self);
        plat::HttpRequest request;
        request.url = url;
        request.headers = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
        if (post)
        {
            request.method = "POST";
            request.body = formBody;
            request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
        }
        request.timeoutSeconds = g_Timeout;
        m_Connection = plat::HttpConnection::start(std::move(request), *this, loop);
    }

    void connectionDidReceiveResponse(plat::HttpConnection&, const plat::HttpResponse& response) override
    {
        m_Result.status = response.status;
    }
    void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override
    {
        // The body may come in several pieces, so each is appended.
        m_Result.data.append(bytes, length);
    }
    void connectionDidFinishLoading(plat::HttpConnection&) override
    {
        // The connection counts a delivered error page as finished, so the status decides here:
        // 204 succeeds, 404 fails.
        if (m_Result.status < 200 || m_Result.status > 299)
            return fail("the server answered with status " + std::to_string(m_Result.status));
        m_Result.ok = true;
        finish();
    }
    void connectionDidFail(plat::HttpConnection&, const std::string& error) override { fail(error); }

    // Ends the request without its completion.
    void abandon()
    {
        if (m_Connection)
            m_Connection->cancel();
        m_Connection.reset();
        m_Completion = nullptr;
        // Released last, since this may drop the final reference to the object. CancelAll holds
        // its own while it calls here.
        m_Self.reset();
    }

private:
    void fail(const std::string& error)
    {
        m_Result.ok = false;
        // A partial body or error page is discarded, but the status stays, so a completion can
        // tell a 404 from a request that got no response, which has 0.
        m_Result.data.clear();
        m_Result.error = error;
        finish();
    }

    void finish()
    {
        if (m_Connection)
            m_Connection->cancel();
        // Moving the members into locals ends the self-reference while keeping the object alive
        // until this function returns. The posted task holds a second reference, so the connection
        // outlasts the callback it is making.
        std::shared_ptr<Request> self = std::move(m_Self);
        Completion completion = std::move(m_Completion);
        Result result = std::move(m_Result);
        // The connection is released after this callback has returned.
        m_Loop->post([self] { self->m_Connection.reset(); });
        if (completion)
            completion(result);
    }

    Completion m_Completion;
    Result m_Result;
    plat::RunLoop* m_Loop = nullptr;
    std::unique_ptr<plat::HttpConnection> m_Connection;
    std::shared_ptr<Request> m_Self;
};

std::string WithoutQuery(const std::string& url)
{
    // "host/a?k=1#x" becomes "host/a"; a text with neither mark is returned whole.
    const size_t cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}
} // namespace

std::string PercentEscape(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up shift to an index of 8 to 15 and not to a negative one.
    // "é" is the UTF-8 bytes C3 A9 and becomes "%C3%A9"; a space becomes "%20", not "+".
    for (unsigned char c : text)
    {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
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

std::string UrlWithParams(const std::string& url, const Params& params)
{
    // Returning early keeps a bare "?" off the address and means that the pop_back below always
    // removes a trailing "&".
    if (params.empty())
        return url;
    // "list?v=2" with a=1 and b="x y" gives "list?v=2&a=1&b=x%20y". Keys are escaped as well as
    // values.
    std::string out = url + (url.find('?') == std::string::npos ? "?" : "&");
    for (const auto& [key, value] : params)
        out += PercentEscape(key) + "=" + PercentEscape(value) + "&";
    out.pop_back();
    return out;
}

namespace
{
void Send(const char* verb, const std::string& url, const std::string& formBody, bool post, Completion completion)
{
    plat::RunLoop* loop = plat::RunLoop::main();
    plat::Log(plat::LogLevel::Info, "http %s :%s", verb, WithoutQuery(url).c_str());
    if (!loop)
    {
        plat::Log(plat::LogLevel::Error, "http %s without a main run loop", verb);
        return;
    }
    if (!plat::HttpConnection::isAllowedURL(url))
    {
        // Posted and not called directly, so the caller gets a refusal the same way as any other
        // result: after Get or Post has returned.
        loop->post(
            [completion] {
                Result refused;
                refused.error = "not an http or https address";
                if (completion)
                    completion(refused);
            });
        return;
    }
    std::make_shared<Request>(std::move(completion))->start(url, *loop, formBody, post);
}
} // namespace

std::string FormBody(const Params& params)
{
    std::string out;
    for (const auto& [key, value] : params)
        out += PercentEscape(key) + "=" + PercentEscape(value) + "&";
    // Without parameters the text is empty, and pop_back on an empty string is undefined.
    if (!out.empty())
        out.pop_back();
    return out;
}

void Get(const std::string& url, const Params& params, Completion completion)
{
    Send("get", UrlWithParams(url, params), std::string(), false, std::move(completion));
}

void Post(const std::string& url, const Params& params, Completion completion)
{
    Send("post", url, FormBody(params), true, std::move(completion));
}

void SetTimeout(double seconds) { g_Timeout = seconds; }

void CancelAll()
{
    std::vector<std::weak_ptr<Request>> live;
    // The swap empties the shared list first, so the loop walks a private copy that stays
    // unchanged even if dropping a completion leads to a new request being started.
    live.swap(Live());
    for (const auto& weak : live)
    {
        // A request that has already ended no longer locks and is passed over.
        if (auto request = weak.lock())
            request->abandon();
    }
}
} // namespace BVHttp
