// The connection side of the engine's web requests: NuvraWWWConnectionDelegate
// runs one platform HTTP connection for one request and reports to the
// request that owns it through WWWConnectionOwner. The request reaches it only
// through the entry functions below. Main thread (the run loop of the thread
// that made the request).
#pragma once

#include "PlatformKit/Http/HttpConnection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace plat
{
class Value;
}

// What the delegate reports back to its request.
class WWWConnectionOwner
{
public:
    virtual ~WWWConnectionOwner() = default;
    virtual void WWWDelegateResponse(int status, uint32_t expectedLength, const std::string& headers) = 0;
    virtual void WWWDelegateHTTPError(int status, const std::string& statusText) = 0;
    virtual void WWWDelegateProgress(size_t received, uint32_t expected) = 0;
    virtual void WWWDelegateUploadProgress(int64_t written, int64_t toWrite) = 0;
    virtual void WWWDelegateFinished() = 0;
    virtual void WWWDelegateFailed(const std::string& error) = 0;
};

class NuvraWWWConnectionDelegate : public plat::HttpConnectionDelegate
{
public:
    // The URL's user information moves to user and password; the request
    // goes to the URL without it.
    NuvraWWWConnectionDelegate(const std::string& url, WWWConnectionOwner* udata);
    ~NuvraWWWConnectionDelegate() override;

    // Starts the connection with the method, the header dictionary (texts)
    // and the body.
    void start(const char* method, const plat::Value& headers, std::string body);
    // Cancels the connection and drops the data; no callback follows.
    void cleanup();

    const std::string& url() const { return m_Url; }
    const std::string& user() const { return m_User; }
    const std::string& password() const { return m_Password; }
    const std::string& data() const { return m_Data; }
    bool hasData() const { return m_HasData; }
    int status() const { return m_Status; }
    bool shouldAbort = false;

    void connectionDidReceiveResponse(plat::HttpConnection&, const plat::HttpResponse&) override;
    void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override;
    void connectionDidSendBodyData(plat::HttpConnection&, int64_t written, int64_t total) override;
    void connectionDidFinishLoading(plat::HttpConnection&) override;
    void connectionDidFail(plat::HttpConnection&, const std::string& error) override;

private:
    WWWConnectionOwner* m_Owner;
    std::unique_ptr<plat::HttpConnection> m_Connection;
    std::string m_Url, m_User, m_Password;
    std::string m_ResponseHeader;
    int m_Status = 0;
    uint32_t m_EstimatedLength = 0;
    std::string m_Data;
    bool m_HasData = false;
};

// The bounds every engine request runs within, so that no server can hold
// one open: the whole transfer ends after totalSeconds, and a transfer whose
// rate stays below floorBytesPerSecond for windowSeconds fails however many
// bytes above none it still gets. Tests shorten them here.
struct WWWTransferLimits
{
    double totalSeconds = 1800;
    long floorBytesPerSecond = 64;
    int windowSeconds = 30;
};
// Apply to requests started afterwards.
void SetWWWTransferLimits(const WWWTransferLimits& limits);
WWWTransferLimits GetWWWTransferLimits();

// The platform's text for an HTTP status ("not found" for 404).
std::string LocalizedStringForStatusCode(int status);

// Entry functions of the request.
NuvraWWWConnectionDelegate* StartWebGet(WWWConnectionOwner* owner, const plat::Value& headers, const char* url);
// A POST whose "Content-Length" field is the body length, replacing any given.
NuvraWWWConnectionDelegate* StartWebPost(WWWConnectionOwner* owner, const plat::Value& headers, const char* url,
                                         const void* body, size_t length);
void ReleaseWebConnection(NuvraWWWConnectionDelegate* delegate);
// Null before any data.
const void* WebConnectionBytes(NuvraWWWConnectionDelegate* delegate);
size_t WebConnectionLength(NuvraWWWConnectionDelegate* delegate);
const char* WebConnectionURL(NuvraWWWConnectionDelegate* delegate);
void AbortWebConnection(NuvraWWWConnectionDelegate* delegate);
