// The shared local HTTP and HTTPS server of the test suites (web requests,
// web streams, the shell, the SDK bridges). It listens on loopback ports
// chosen by the system, serves a route table of the test's own, logs every
// request, and can misbehave on purpose: cut a body short, send it slowly,
// redirect. Its HTTPS side uses a certificate signed by a test certificate
// authority made when the server starts; clients trust that authority
// through caFile() and nothing else changes about their checks.
//
// Handlers run on the server's threads; the log is locked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace HttpFixture
{
// One request as the server received it.
struct LoggedRequest
{
    std::string method;
    std::string path;   // without the query
    std::string query;  // raw text after '?', empty when none
    std::string body;
    std::map<std::string, std::string> headers; // names as sent
    // The parts of a multipart/form-data body (whose body then reads empty).
    struct Part
    {
        std::string name, filename, contentType, content;
    };
    std::vector<Part> parts;
    bool secure = false;
    // The client's port: requests over one kept connection share it.
    int remotePort = 0;

    // The header's value by name, compared without regard to case.
    std::string header(const std::string& name) const;
};

// What a route answers.
struct Reply
{
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent in chunks of `chunkBytes` with `chunkDelayMs` between them, with
    // no content length. 0: the whole body at once with its length.
    size_t chunkBytes = 0;
    int chunkDelayMs = 0;
    // Announces the whole body's length but closes the connection after this
    // many bytes (-1: never).
    long cutAfterBytes = -1;
};

using Handler = std::function<Reply(const LoggedRequest&)>;

// What becomes of a connection after a reply: closed (every request opens
// its own, as the suites expect), or kept for the client's next requests.
enum class Connections
{
    OnePerRequest,
    Kept,
};

class Server
{
public:
    // Starts both listeners; throws std::runtime_error when it cannot.
    explicit Server(Connections connections = Connections::OnePerRequest);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Adds or replaces the route for a method ("GET", "POST", ...) and path.
    void route(const std::string& method, const std::string& path, Handler handler);
    // Shorthands: a fixed reply; a redirect to another URL.
    void serve(const std::string& method, const std::string& path, Reply reply);
    void redirect(const std::string& path, const std::string& location, int status = 302);

    int httpPort() const;
    int httpsPort() const;
    // "http://127.0.0.1:<port><path>" and "https://localhost:<port><path>".
    std::string httpUrl(const std::string& path) const;
    std::string httpsUrl(const std::string& path) const;
    // The test authority's certificate (PEM), for the client's extra CA.
    const std::string& caFile() const;

    std::vector<LoggedRequest> requests() const;
    void clearLog();

    // For a process that ends right after: stops both listeners and returns
    // once no request is being answered (only one that hangs holds it, for
    // at most five seconds), without waiting on the idle kept connections,
    // whose threads end with the process (the destructor would wait up to
    // their idle second). The authority's file is removed, as the
    // destructor removes it.
    void stopForExit();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};
} // namespace HttpFixture
