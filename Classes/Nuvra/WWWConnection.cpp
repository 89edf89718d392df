// The web request connection delegate: see WWWConnection.h.
#include "Classes/Nuvra/WWWConnection.h"

#include "PlatformKit/Foundation/Value.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <strings.h>

namespace
{
// Runs web requests for an owner object and gathers each response in memory. A start function
// creates a delegate, which builds the request and hands itself to the connection; the
// connection's callbacks then store headers and body and pass progress, completion or failure on
// to the owner. The caller keeps the returned delegate, reads the body through the plain functions
// at the end and finally releases it. Transfer limits are process-wide, guarded by a mutex and
// read when a request starts.
std::mutex g_LimitsMutex;
WWWTransferLimits g_Limits;
}

void SetWWWTransferLimits(const WWWTransferLimits& limits)
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    g_Limits = limits;
}

// Returns a copy made under the lock, so a request keeps the limits it started with even if they
// are changed while it runs.
WWWTransferLimits GetWWWTransferLimits()
{
    std::lock_guard<std::mutex> lock(g_LimitsMutex);
    return g_Limits;
}

// The user and password are split from the URL here, so m_Url, which the request uses, does not
// carry them. The owner may be null; every callback tests it first.
NuvraWWWConnectionDelegate::NuvraWWWConnectionDelegate(const std::string& url, WWWConnectionOwner* udata)
    : m_Owner(udata)
{
    m_Url = plat::HttpConnection::withoutCredentials(url, m_User, m_Password);
}

NuvraWWWConnectionDelegate::~NuvraWWWConnectionDelegate() { cleanup(); }

// Headers that are not a dictionary are ignored.
void NuvraWWWConnectionDelegate::start(const char* method, const plat::Value& headers, std::string body)
{
    plat::HttpRequest request;
    request.method = method;
    request.url = m_Url;
    request.body = std::move(body);
    if (headers.kind() == plat::Value::Kind::Dictionary)
        for (const auto& [key, value] : headers.asDictionary())
            request.headers.emplace_back(key, value.asString());
    // Credentials answer the first challenge, and only when both are given.
    if (!m_User.empty() && !m_Password.empty())
    {
        request.user = m_User;
        request.password = m_Password;
    }
    const WWWTransferLimits limits = GetWWWTransferLimits();
    request.timeoutSeconds = limits.totalSeconds;
    request.lowSpeedBytesPerSecond = limits.floorBytesPerSecond;
    request.lowSpeedSeconds = limits.windowSeconds;
    // Scripts and the game read local bundles and files through file URLs
    // (never through a redirect: those stay http and https).
    request.allowFileURLs = true;
    plat::RunLoop* loop = plat::RunLoop::main();
    // Here the failure is reported before start returns, so the owner hears of it before
    // StartWebGet or StartWebPost has given the caller its delegate. m_Connection stays empty,
    // which cleanup accepts.
    if (loop == nullptr || !loop->isLoopThread())
    {
        // No run loop to deliver to: the request ends at once.
        if (m_Owner)
            m_Owner->WWWDelegateFailed("web requests need the run loop of the thread that makes them");
        return;
    }
    m_Connection = plat::HttpConnection::start(std::move(request), *this, *loop);
}

// Can run twice: ReleaseWebConnection calls it and the destructor calls it again, when nothing is
// left to cancel. It drops the body, so pointers from WebConnectionBytes are invalid afterwards.
void NuvraWWWConnectionDelegate::cleanup()
{
    if (m_Connection)
        m_Connection->cancel();
    m_Connection.reset();
    m_Data.clear();
    m_Data.shrink_to_fit();
    m_HasData = false;
    m_ResponseHeader.clear();
}

std::string LocalizedStringForStatusCode(int status)
{
    static const struct
    {
        int status;
        const char* text;
    } kTexts[] = {{400, "bad request"}, {401, "unauthorized"}, {402, "payment required"}, {403, "forbidden"},
                  {404, "not found"}, {405, "method not allowed"}, {406, "unacceptable"},
                  {407, "proxy authentication required"}, {408, "request timed out"}, {409, "conflict"},
                  {410, "no longer exists"}, {411, "length required"}, {412, "precondition failed"},
                  {413, "request too large"}, {414, "requested URL too long"}, {415, "unsupported media type"},
                  {416, "requested range not satisfiable"}, {417, "expectation failed"}, {500, "internal server error"},
                  {501, "unimplemented"}, {502, "bad gateway"}, {503, "service unavailable"},
                  {504, "gateway timed out"}, {505, "unsupported version"}};
    // Exact codes win over the ranges below: 404 gives "not found", 418 is not listed and gives
    // "client error", 302 gives "redirected" and 600 "unknown error".
    for (const auto& entry : kTexts)
        if (entry.status == status)
            return entry.text;
    if (status >= 300 && status < 400)
        return "redirected";
    if (status >= 400 && status < 500)
        return "client error";
    if (status >= 500 && status < 600)
        return "server error";
    return "unknown error";
}

void NuvraWWWConnectionDelegate::connectionDidReceiveResponse(plat::HttpConnection& connection, const plat::HttpResponse& response)
{
    m_ResponseHeader.clear();
    m_ResponseHeader.reserve(1024);
    for (const auto& [name, value] : response.headers)
        m_ResponseHeader += name + ": " + value + "\n";
    // A response that is no HTTP response (a local file) counts as a success.
    m_Status = response.status != 0 ? response.status : 200;
    // 0 stands for an unknown length. A length above 32 bits is also treated as unknown instead of
    // being cut: 0x100000000 would otherwise wrap to 0 and 0x100000005 to 5.
    m_EstimatedLength = response.expectedContentLength > 0 && response.expectedContentLength <= 0xFFFFFFFFll
        ? static_cast<uint32_t>(response.expectedContentLength)
        : 0;
    WWWConnectionOwner* owner = m_Owner;
    // Any status outside 200 to 299 cancels the transfer. The owner then gets the error call
    // followed by the ordinary response call, so for a 404 it must expect both.
    if (m_Status < 200 || m_Status > 299)
    {
        connection.cancel();
        if (owner)
            owner->WWWDelegateHTTPError(m_Status, LocalizedStringForStatusCode(m_Status));
    }
    if (owner)
        owner->WWWDelegateResponse(m_Status, m_EstimatedLength, m_ResponseHeader);
}

void NuvraWWWConnectionDelegate::connectionDidReceiveData(plat::HttpConnection& connection, const char* bytes, size_t length)
{
    if (!m_HasData)
    {
        // The announced length is only a hint, so at most 64 MiB is reserved up front: a response
        // announcing 200 MiB starts with 64 and grows as data arrives. An unknown length starts at
        // 1024 bytes.
        m_Data.reserve(m_EstimatedLength != 0 ? std::min<uint32_t>(m_EstimatedLength, 64u << 20) : 1024);
        m_HasData = true;
    }
    m_Data.append(bytes, length);
    if (m_Owner)
        m_Owner->WWWDelegateProgress(m_Data.size(), m_EstimatedLength);
    // Tested after the progress call, so an owner that sets the flag there stops the transfer at
    // this same chunk.
    if (shouldAbort)
        connection.cancel();
}

void NuvraWWWConnectionDelegate::connectionDidSendBodyData(plat::HttpConnection&, int64_t written, int64_t total)
{
    if (m_Owner)
        m_Owner->WWWDelegateUploadProgress(written, total);
}

void NuvraWWWConnectionDelegate::connectionDidFinishLoading(plat::HttpConnection&)
{
    if (m_Owner)
        m_Owner->WWWDelegateFinished();
}

void NuvraWWWConnectionDelegate::connectionDidFail(plat::HttpConnection&, const std::string& error)
{
    if (m_Owner)
        m_Owner->WWWDelegateFailed(error);
}

// The caller owns the returned delegate and gives it back through ReleaseWebConnection. A null URL
// becomes an empty string.
NuvraWWWConnectionDelegate* StartWebGet(WWWConnectionOwner* owner, const plat::Value& headers, const char* url)
{
    auto* delegate = new NuvraWWWConnectionDelegate(url ? url : "", owner);
    delegate->start("GET", headers, std::string());
    return delegate;
}

NuvraWWWConnectionDelegate* StartWebPost(WWWConnectionOwner* owner, const plat::Value& headers, const char* url,
                                         const void* body, size_t length)
{
    auto* delegate = new NuvraWWWConnectionDelegate(url ? url : "", owner);
    // Starting from an empty dictionary when none was given means the length field below is still
    // sent.
    plat::Value fields = headers.kind() == plat::Value::Kind::Dictionary ? headers : plat::Value(plat::Value::Dictionary{});
    // Any given length field gives way to the body's own, whatever its case.
    plat::Value::Dictionary kept;
    for (const auto& [key, value] : fields.asDictionary())
        if (strcasecmp(key.c_str(), "Content-Length") != 0)
            kept.emplace(key, value);
    char decimal[24];
    std::snprintf(decimal, sizeof(decimal), "%d", static_cast<int>(length));
    kept.emplace("Content-Length", plat::Value(decimal));
    delegate->start("POST", plat::Value(std::move(kept)), std::string(static_cast<const char*>(body), length));
    return delegate;
}

void ReleaseWebConnection(NuvraWWWConnectionDelegate* delegate)
{
    if (delegate == nullptr)
        return;
    delegate->cleanup();
    delete delegate;
}

// Null until the first chunk has arrived. The pointer looks into the growing buffer, so a later
// chunk may move it; fetch it again after more data, and take the size from WebConnectionLength,
// as the body may contain zero bytes.
const void* WebConnectionBytes(NuvraWWWConnectionDelegate* delegate)
{
    return delegate != nullptr && delegate->hasData() ? delegate->data().data() : nullptr;
}

size_t WebConnectionLength(NuvraWWWConnectionDelegate* delegate) { return delegate ? delegate->data().size() : 0; }
const char* WebConnectionURL(NuvraWWWConnectionDelegate* delegate) { return delegate ? delegate->url().c_str() : ""; }

// Only raises a flag, which is looked at when the next chunk arrives; a request that receives no
// more data is not cancelled by it. ReleaseWebConnection cancels at once.
void AbortWebConnection(NuvraWWWConnectionDelegate* delegate)
{
    if (delegate)
        delegate->shouldAbort = true;
}
