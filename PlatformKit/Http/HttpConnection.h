// One HTTP or HTTPS request in flight, over libcurl. It stands in for the
// platform's URL connection: the request starts at once, and its delegate
// hears of the response, the data, the upload progress and the end on the
// run loop of the thread that started it (the transfers themselves run on one
// shared worker thread).
//
// Safe forms kept in every request: only http and https URLs, redirects
// included (at most 10), and file URLs only for requests that ask for them
// (never reached by a redirect); TLS peers and host names always verified, against
// the system's authorities plus, when set, an extra authority file (the way
// a build trusts its own servers' certificate authority); credentials are
// sent only over https and only in answer to the server's challenge, once,
// never to another host after a redirect, and are never logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat
{
class RunLoop;
class HttpConnection;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    std::string method = "GET"; // GET, POST, PUT, DELETE, HEAD
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Answer to a server's authentication challenge (https only).
    std::string user, password;
    // The whole request fails after this many seconds of real time (0: no
    // limit but the stall timeout).
    double timeoutSeconds = 0;
    // A transfer whose rate stays below this many bytes a second for
    // lowSpeedSeconds fails (0 seconds: the process-wide stall timeout, at 1
    // byte a second).
    long lowSpeedBytesPerSecond = 1;
    int lowSpeedSeconds = 0;
    // Whether a "file://" URL (an empty host or "localhost") is read from the
    // local file system. Off by default: requests whose URLs come from peers
    // never read local files.
    bool allowFileURLs = false;
};

struct HttpResponse
{
    // The HTTP status; 0 for a response that is no HTTP response (a file).
    int status = 0;
    // The announced body length; -1 when the server gave none.
    int64_t expectedContentLength = -1;
    // The final response's header fields, in the order they came.
    HttpHeaders headers;
    // The URL the response came from (after redirects).
    std::string url;
};

// Callbacks arrive on the starting thread's run loop, never after cancel or
// the connection's destruction, and never from inside HttpConnection::start.
class HttpConnectionDelegate
{
public:
    virtual ~HttpConnectionDelegate() = default;
    virtual void connectionDidReceiveResponse(HttpConnection&, const HttpResponse&) {}
    virtual void connectionDidReceiveData(HttpConnection&, const char* bytes, size_t length) = 0;
    virtual void connectionDidSendBodyData(HttpConnection&, int64_t /*written*/, int64_t /*total*/) {}
    virtual void connectionDidFinishLoading(HttpConnection&) = 0;
    // A failed transfer: the connection could not be made or was cut, TLS
    // checks failed, the URL was refused. The text names what went wrong.
    virtual void connectionDidFail(HttpConnection&, const std::string& error) = 0;
};

class HttpConnection
{
public:
    // Starts the request; the delegate must outlive the connection or its
    // cancel. `loop` is the run loop of the calling thread.
    static std::unique_ptr<HttpConnection> start(HttpRequest request, HttpConnectionDelegate& delegate, RunLoop& loop);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Stops the transfer; no callback follows. Safe to call twice or from a
    // callback.
    void cancel();
    const std::string& url() const { return m_Url; }

    // A PEM file of certificate authorities trusted in addition to the
    // system's (empty: none). Applies to requests started afterwards. It
    // starts as the file the environment's NUVRA_EXTRA_CA names.
    static void setExtraCertificateAuthorities(const std::string& pemFile);
    // A transfer that receives and sends nothing for this many seconds fails,
    // so a stalled server never holds a request for ever (default 60).
    static void setStallTimeout(int seconds);
    // A response body beyond this many bytes ends the transfer with a failure,
    // so a server cannot fill the memory (default 512 MiB).
    static void setMaxResponseBytes(uint64_t bytes);

    // Whether a URL may be requested: an http or https URL with a host.
    static bool isAllowedURL(const std::string& url);
    // The local path of a file URL ("file://" with an empty host or
    // "localhost"), percent-escapes decoded, query and fragment left out.
    // False for any other URL, and for a path that does not decode or holds
    // an escaped control character (a zero byte among them).
    static bool localPathOfFileURL(const std::string& url, std::string& path);
    // The URL without its user information; the user name and password it
    // carried (decoded) go to `user` and `password`, empty when none. A URL
    // that does not parse comes back unchanged.
    static std::string withoutCredentials(const std::string& url, std::string& user, std::string& password);

    // Requests started and not yet answered: their last callback (finished
    // or failed) has not run on its loop, and they were not cancelled.
    // Thread-safe.
    static int unansweredCount();

    struct Transfer;

private:
    HttpConnection() = default;
    std::shared_ptr<Transfer> m_Transfer;
    std::string m_Url;
};
} // namespace plat
