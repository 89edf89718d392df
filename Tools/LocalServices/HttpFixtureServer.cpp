// The shared loopback HTTP and HTTPS fixture server: see HttpFixtureServer.h.
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace HttpFixture
{
namespace
{
struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree
{
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

void Require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("HTTP fixture: ") + what);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(extension != nullptr, "certificate extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `commonName` with `key`, signed by the issuer (itself
// when issuer is null), valid from an hour ago for a day.
CertPtr MakeCertificate(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, long serial, bool ca)
{
    CertPtr cert(X509_new());
    Require(cert != nullptr, "certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert.get();
    if (ca)
    {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    else
    {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    }
    Require(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::string LoggedRequest::header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (Lower(key) == Lower(name))
            return value;
    return {};
}

struct Server::Impl
{
    KeyPtr caKey, serverKey;
    CertPtr caCert, serverCert;
    std::string caPath;
    std::unique_ptr<httplib::Server> http;
    std::unique_ptr<httplib::SSLServer> https;
    int httpPort = 0, httpsPort = 0;
    std::thread httpThread, httpsThread;

    mutable std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::vector<LoggedRequest> log;
    // The requests being answered now.
    std::atomic<int> answering{0};

    void handle(const httplib::Request& req, httplib::Response& res, bool secure)
    {
        answering++;
        struct Answered
        {
            std::atomic<int>& count;
            ~Answered() { count--; }
        } answered{answering};
        LoggedRequest logged;
        logged.method = req.method;
        logged.path = req.path;
        const size_t mark = req.target.find('?');
        logged.query = mark == std::string::npos ? std::string() : req.target.substr(mark + 1);
        logged.body = req.body;
        logged.secure = secure;
        logged.remotePort = req.remote_port;
        for (const auto& [key, value] : req.headers)
            logged.headers[key] = value;
        for (const auto& [key, file] : req.files)
            logged.parts.push_back({ file.name, file.filename, file.content_type, file.content });
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex);
            log.push_back(logged);
            auto it = routes.find({req.method, req.path});
            if (it != routes.end())
                handler = it->second;
        }
        if (!handler)
        {
            res.status = 404;
            res.set_content("no route", "text/plain");
            return;
        }
        const Reply reply = handler(logged);
        res.status = reply.status;
        for (const auto& [key, value] : reply.headers)
            res.set_header(key.c_str(), value.c_str());
        auto body = std::make_shared<std::string>(reply.body);
        if (reply.cutAfterBytes >= 0)
        {
            const size_t cut = std::min(body->size(), static_cast<size_t>(reply.cutAfterBytes));
            res.set_content_provider(body->size(), reply.contentType,
                                     [body, cut](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset < cut)
                                             sink.write(body->data() + offset, cut - offset);
                                         // Answering false drops the connection mid-body.
                                         return offset < cut;
                                     });
        }
        else if (reply.chunkBytes > 0)
        {
            const size_t chunk = reply.chunkBytes;
            const int delay = reply.chunkDelayMs;
            res.set_chunked_content_provider(reply.contentType, [body, chunk, delay](size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size())
                {
                    sink.done();
                    return true;
                }
                if (offset > 0 && delay > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                const size_t n = std::min(chunk, body->size() - offset);
                return sink.write(body->data() + offset, n);
            });
        }
        else
            res.set_content(*body, reply.contentType.c_str());
    }

    void install(httplib::Server& server, bool secure, Connections connections)
    {
        auto handler = [this, secure](const httplib::Request& req, httplib::Response& res) { handle(req, res, secure); };
        server.Get(".*", handler);
        server.Post(".*", handler);
        server.Put(".*", handler);
        server.Delete(".*", handler);
        // A reply's head and body go out as separate writes: without this the
        // body waits for the client's delayed acknowledgement of the head,
        // about 40 ms a reply on a kept connection.
        server.set_tcp_nodelay(true);
        if (connections == Connections::OnePerRequest)
        {
            server.set_keep_alive_max_count(1);
            return;
        }
        // A kept connection holds one of the server's threads while it waits
        // for its next request: enough threads that the clients' idle kept
        // connections never leave a new one waiting, and idle ones close
        // after a second.
        server.set_keep_alive_max_count(kKeptRequests);
        server.set_keep_alive_timeout(kKeptIdleSeconds);
        server.new_task_queue = [] { return new httplib::ThreadPool(kKeptThreads); };
    }
    static constexpr size_t kKeptRequests = 1000;
    static constexpr time_t kKeptIdleSeconds = 1;
    static constexpr size_t kKeptThreads = 48;
};

Server::Server(Connections connections)
    : m_Impl(std::make_unique<Impl>())
{
    Impl& d = *m_Impl;
    d.caKey.reset(EVP_EC_gen("P-256"));
    d.serverKey.reset(EVP_EC_gen("P-256"));
    Require(d.caKey && d.serverKey, "key generation");
    d.caCert = MakeCertificate("Nuvra Test Authority", d.caKey.get(), nullptr, d.caKey.get(), 1, true);
    d.serverCert = MakeCertificate("localhost", d.serverKey.get(), d.caCert.get(), d.caKey.get(), 2, false);

    std::string pattern = (std::filesystem::temp_directory_path() / "nuvra-test-ca-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    Require(fd >= 0, "CA file");
    d.caPath = name.data();
    FILE* file = ::fdopen(fd, "w");
    Require(file != nullptr && PEM_write_X509(file, d.caCert.get()) == 1, "CA file write");
    std::fclose(file);

    d.http = std::make_unique<httplib::Server>();
    d.https = std::make_unique<httplib::SSLServer>(d.serverCert.get(), d.serverKey.get());
    Require(d.https->is_valid(), "TLS server");
    d.install(*d.http, false, connections);
    d.install(*d.https, true, connections);
    d.httpPort = d.http->bind_to_any_port("127.0.0.1");
    d.httpsPort = d.https->bind_to_any_port("127.0.0.1");
    Require(d.httpPort > 0 && d.httpsPort > 0, "listening on loopback");
    d.httpThread = std::thread([&d] { d.http->listen_after_bind(); });
    d.httpsThread = std::thread([&d] { d.https->listen_after_bind(); });
    while (!d.http->is_running() || !d.https->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Server::~Server()
{
    Impl& d = *m_Impl;
    d.http->stop();
    d.https->stop();
    d.httpThread.join();
    d.httpsThread.join();
    std::error_code ec;
    std::filesystem::remove(d.caPath, ec);
}

void Server::stopForExit()
{
    Impl& d = *m_Impl;
    d.http->stop();
    d.https->stop();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (d.answering > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::error_code ec;
    std::filesystem::remove(d.caPath, ec);
}

void Server::route(const std::string& method, const std::string& path, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->routes[{method, path}] = std::move(handler);
}

void Server::serve(const std::string& method, const std::string& path, Reply reply)
{
    route(method, path, [reply](const LoggedRequest&) { return reply; });
}

void Server::redirect(const std::string& path, const std::string& location, int status)
{
    Reply reply;
    reply.status = status;
    reply.headers.emplace_back("Location", location);
    serve("GET", path, reply);
    serve("POST", path, reply);
}

int Server::httpPort() const { return m_Impl->httpPort; }
int Server::httpsPort() const { return m_Impl->httpsPort; }
std::string Server::httpUrl(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Impl->httpPort) + path;
}
std::string Server::httpsUrl(const std::string& path) const
{
    return "https://localhost:" + std::to_string(m_Impl->httpsPort) + path;
}
const std::string& Server::caFile() const { return m_Impl->caPath; }

std::vector<LoggedRequest> Server::requests() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->log;
}

void Server::clearLog()
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->log.clear();
}
} // namespace HttpFixture
