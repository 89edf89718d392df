// HTTP connections over one libcurl multi handle on a worker thread: see
// HttpConnection.h. The worker owns every easy handle; the run loop thread
// only queues additions and cancellations and receives posted callbacks.
#include "PlatformKit/Http/HttpConnection.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat
{
namespace HttpConnectionDetail
{
std::mutex g_SettingsMutex;
// NUVRA_EXTRA_CA names a PEM file of authorities the player trusts besides
// the system's (the local services' own authority); verification stays on.
std::string InitialExtraAuthorities()
{
    const char* file = std::getenv("NUVRA_EXTRA_CA");
    return file != nullptr ? file : "";
}
std::string g_ExtraAuthorities = InitialExtraAuthorities();
int g_StallTimeout = 60;
uint64_t g_MaxResponseBytes = 512ull << 20;

// A field whose name or value could end the line early and so smuggle in
// fields of its own.
bool IsSafeHeaderField(const std::string& name, const std::string& value)
{
    return name.find_first_of(":\r\n") == std::string::npos && value.find_first_of("\r\n") == std::string::npos;
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

// The trust store of the requests with extra authorities: the system's
// authorities and the extra file's. Reading the system's whole bundle took
// tens of milliseconds of every connection (a hundred bundle downloads
// spent seconds on it, more on a loaded machine), so the store is built
// once for each content of the extra file and shared by every connection
// that trusts the same. Worker thread only; the last store lives as long
// as the process (a connection may still hold it while the process ends).
struct SharedTrust
{
    std::string pem;
    X509_STORE* store = nullptr;
};

// The shared store for the extra file at `path`, or null when the file
// cannot be read or holds no certificate.
X509_STORE* TrustStoreWith(const std::string& path)
{
    static SharedTrust& shared = *new SharedTrust;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::string pem;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        pem.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    if (shared.store != nullptr && pem == shared.pem)
        return shared.store;
    X509_STORE* store = X509_STORE_new();
    if (store == nullptr)
        return nullptr;
    X509_STORE_set_default_paths(store);
    int added = 0;
    if (BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())))
    {
        while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr))
        {
            if (X509_STORE_add_cert(store, cert) == 1)
                ++added;
            X509_free(cert);
        }
        BIO_free(bio);
    }
    ERR_clear_error();
    if (added == 0)
    {
        X509_STORE_free(store);
        return nullptr;
    }
    if (shared.store != nullptr)
        X509_STORE_free(shared.store);
    shared.store = store;
    shared.pem = std::move(pem);
    return store;
}

// Gives the TLS context the shared store of the system's and the extra
// file's authorities (libcurl was told to load none of its own).
CURLcode AddExtraAuthorities(CURL*, void* sslContext, void* userData)
{
    X509_STORE* store = TrustStoreWith(*static_cast<const std::string*>(userData));
    if (store == nullptr || X509_STORE_up_ref(store) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    // The context takes this reference and drops the store it had.
    SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), store);
    return CURLE_OK;
}
} // namespace HttpConnectionDetail

namespace HttpConnectionDetail
{
std::atomic<int> g_Unanswered{0};
} // namespace HttpConnectionDetail

// One transfer's state, shared by the worker and the loop thread. Fields
// below `worker only` are touched only on the worker thread.
struct HttpConnection::Transfer
{
    // Counted among the unanswered requests until its last callback has run
    // or it was cancelled.
    std::atomic<bool> unanswered{false};
    void answered()
    {
        if (unanswered.exchange(false))
            HttpConnectionDetail::g_Unanswered.fetch_sub(1);
    }

    // Cleared by cancel under the lock, so that nothing is posted to a loop
    // after its owner cancelled (the loop may be gone by then).
    std::mutex loopLock;
    RunLoop* loop = nullptr;
    HttpConnectionDelegate* delegate = nullptr;
    HttpConnection* owner = nullptr;
    // Set on the loop thread by cancel; the worker reads it to stop early.
    std::atomic<bool> cancelled{false};

    // The local file of a file URL; empty for network requests.
    std::string localPath;

    // worker only
    HttpRequest request;
    int file = -1;
    std::string extraAuthorities;
    int stallTimeout = 60;
    uint64_t maxResponseBytes = 0;
    uint64_t received = 0;
    bool tooLarge = false;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpHeaders headers;
    bool responsePosted = false;
    int64_t lastUploaded = -1;
    char errorText[CURL_ERROR_SIZE] = {};

    // Runs `fn` on the loop thread unless the transfer was cancelled by then.
    // The last callback (`last`) answers the request once it has run.
    template <class Fn>
    void post(std::shared_ptr<Transfer> self, Fn fn, bool last = false)
    {
        std::lock_guard<std::mutex> lock(loopLock);
        if (loop == nullptr)
            return;
        loop->postFromAnyThread([self = std::move(self), fn = std::move(fn), last]() mutable {
            if (!self->cancelled.load() && self->owner != nullptr)
                fn(*self->delegate, *self->owner);
            if (last)
                self->answered();
        });
    }
};

namespace HttpConnectionDetail
{
using TransferPtr = std::shared_ptr<HttpConnection::Transfer>;

class Worker
{
public:
    static Worker& shared()
    {
        static Worker* worker = new Worker(); // lives for the process
        return *worker;
    }

    void add(TransferPtr transfer)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Added.push_back(std::move(transfer));
        }
        curl_multi_wakeup(m_Multi);
    }

    void remove(TransferPtr transfer)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Removed.push_back(std::move(transfer));
        }
        curl_multi_wakeup(m_Multi);
    }

private:
    Worker()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
        m_Thread = std::thread([this] { run(); });
        // The worker ends before the process tears down the TLS library
        // (registered after it, so run before it): a transfer still in
        // flight at exit never runs on freed state.
        std::atexit([] { Worker::shared().stop(); });
    }

    void stop()
    {
        m_Stopping.store(true);
        curl_multi_wakeup(m_Multi);
        if (m_Thread.joinable())
            m_Thread.join();
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<HttpConnection::Transfer*>(user);
        const size_t length = size * count;
        std::string line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (StartsWithNoCase(line, "HTTP/"))
            t->headers.clear(); // a new response (after a redirect or a challenge)
        else if (const size_t colon = line.find(':'); colon != std::string::npos && colon > 0)
        {
            size_t start = colon + 1;
            while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
                ++start;
            t->headers.emplace_back(line.substr(0, colon), line.substr(start));
        }
        return t->cancelled.load() ? 0 : length;
    }

    static size_t OnData(char* data, size_t size, size_t count, void* user)
    {
        auto* t = static_cast<HttpConnection::Transfer*>(user);
        const size_t length = size * count;
        if (t->cancelled.load())
            return 0;
        t->received += length;
        if (t->received > t->maxResponseBytes)
        {
            t->tooLarge = true;
            return 0;
        }
        TransferPtr self = Worker::shared().find(t);
        if (!self)
            return 0;
        postResponse(self);
        self->post(self, [bytes = std::string(data, length)](HttpConnectionDelegate& d, HttpConnection& c) {
            d.connectionDidReceiveData(c, bytes.data(), bytes.size());
        });
        return length;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
    {
        auto* t = static_cast<HttpConnection::Transfer*>(user);
        if (t->cancelled.load())
            return 1;
        if (uploadTotal > 0 && uploaded != t->lastUploaded && !t->responsePosted)
        {
            t->lastUploaded = uploaded;
            if (TransferPtr self = Worker::shared().find(t))
                self->post(self, [uploaded, uploadTotal](HttpConnectionDelegate& d, HttpConnection& c) {
                    d.connectionDidSendBodyData(c, uploaded, uploadTotal);
                });
        }
        return 0;
    }

    // The final response is known once its body starts or the transfer ends:
    // responses that curl follows (redirects, challenges) never get there.
    static void postResponse(const TransferPtr& t)
    {
        if (t->responsePosted)
            return;
        t->responsePosted = true;
        HttpResponse response;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        curl_off_t length = -1;
        curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        response.expectedContentLength = length;
        char* url = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &url);
        response.url = url ? url : t->request.url;
        response.headers = t->headers;
        t->post(t, [response](HttpConnectionDelegate& d, HttpConnection& c) { d.connectionDidReceiveResponse(c, response); });
    }

    TransferPtr find(HttpConnection::Transfer* raw)
    {
        auto it = m_Running.find(raw);
        return it == m_Running.end() ? TransferPtr() : it->second;
    }

    // A file URL is read here, a slice at a time between the network
    // transfers, so that a large file never holds up the others.
    static constexpr size_t kFileSliceBytes = 256 * 1024;

    static void fail(const TransferPtr& t, std::string error)
    {
        t->post(t, [error = std::move(error)](HttpConnectionDelegate& d, HttpConnection& c) { d.connectionDidFail(c, error); }, true);
    }

    void beginFile(const TransferPtr& t)
    {
        const std::string& path = t->localPath;
        // Non-blocking, so that a named pipe cannot hold the worker at open.
        const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file < 0)
        {
            fail(t, "cannot open file " + path + ": " + std::strerror(errno));
            return;
        }
        struct stat info = {};
        std::string error;
        if (::fstat(file, &info) != 0)
            error = "cannot read file " + path + ": " + std::strerror(errno);
        else if (S_ISDIR(info.st_mode))
            error = "cannot read file " + path + ": it is a folder";
        else if (!S_ISREG(info.st_mode))
            error = "cannot read file " + path + ": it is not a regular file";
        else if (static_cast<uint64_t>(info.st_size) > t->maxResponseBytes)
            error = "the response is larger than " + std::to_string(t->maxResponseBytes) + " bytes";
        if (!error.empty())
        {
            ::close(file);
            fail(t, error);
            return;
        }
        t->file = file;
        m_Files[t.get()] = t;
        HttpResponse response;
        response.status = 0;
        response.expectedContentLength = info.st_size;
        response.url = t->request.url;
        t->responsePosted = true;
        t->post(t, [response](HttpConnectionDelegate& d, HttpConnection& c) { d.connectionDidReceiveResponse(c, response); });
    }

    // Reads the next slice of every open file; a file at its end finishes.
    void readFiles()
    {
        std::vector<TransferPtr> files;
        for (const auto& [raw, t] : m_Files)
            files.push_back(t);
        std::string slice(kFileSliceBytes, '\0');
        for (const TransferPtr& t : files)
        {
            if (t->cancelled.load())
            {
                end(t.get());
                continue;
            }
            const ssize_t n = ::read(t->file, slice.data(), slice.size());
            if (n > 0)
            {
                t->post(t, [bytes = slice.substr(0, static_cast<size_t>(n))](HttpConnectionDelegate& d, HttpConnection& c) {
                    d.connectionDidReceiveData(c, bytes.data(), bytes.size());
                });
                continue;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n == 0)
                t->post(t, [](HttpConnectionDelegate& d, HttpConnection& c) { d.connectionDidFinishLoading(c); }, true);
            else
                fail(t, "cannot read file " + t->localPath + ": " + std::strerror(errno));
            end(t.get());
        }
    }

    void begin(const TransferPtr& t)
    {
        if (!t->localPath.empty())
        {
            beginFile(t);
            return;
        }
        CURL* easy = curl_easy_init();
        t->easy = easy;
        const HttpRequest& r = t->request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // The system's authorities come from its one bundle file, which the
        // multi handle parses once and keeps (a day) for every later
        // connection. With the system's certificate folder also set, as the
        // library's default is here, each new connection parses the whole
        // bundle again: that cost a first start's 130 downloads seconds of
        // certificate decoding. The folder holds the same authorities.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 86400L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
        const bool ownStallRule = r.lowSpeedSeconds > 0;
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, ownStallRule ? std::max(r.lowSpeedBytesPerSecond, 1L) : 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(ownStallRule ? r.lowSpeedSeconds : t->stallTimeout));
        if (t->request.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t->request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        if (!t->extraAuthorities.empty())
        {
            // The shared store holds the system's authorities as well; the
            // library's own cache of stores would put back the store of an
            // earlier connection, whatever the extra file holds now.
            curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
            curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
            curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &AddExtraAuthorities);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &t->extraAuthorities);
        }
        if (r.method == "POST")
        {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        }
        else if (r.method == "HEAD")
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        else if (r.method != "GET")
        {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            if (!r.body.empty())
            {
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
            }
        }
        // The body goes at once rather than after a 100-continue round.
        t->headerList = curl_slist_append(t->headerList, "Expect:");
        for (const auto& [name, value] : r.headers)
        {
            if (!IsSafeHeaderField(name, value))
                continue; // refused and reported by start
            t->headerList = curl_slist_append(t->headerList, (name + (value.empty() ? ";" : ": " + value)).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
        if (!r.user.empty() && !r.password.empty() && StartsWithNoCase(r.url, "https://"))
        {
            curl_easy_setopt(easy, CURLOPT_USERNAME, r.user.c_str());
            curl_easy_setopt(easy, CURLOPT_PASSWORD, r.password.c_str());
            // Sent only in answer to the server's challenge, and only to it.
            curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
            curl_easy_setopt(easy, CURLOPT_UNRESTRICTED_AUTH, 0L);
        }
        m_Running[t.get()] = t;
        curl_multi_add_handle(m_Multi, easy);
    }

    void end(HttpConnection::Transfer* raw)
    {
        if (auto file = m_Files.find(raw); file != m_Files.end())
        {
            ::close(file->second->file);
            file->second->file = -1;
            m_Files.erase(file);
            return;
        }
        auto it = m_Running.find(raw);
        if (it == m_Running.end())
            return;
        TransferPtr t = it->second;
        m_Running.erase(it);
        curl_multi_remove_handle(m_Multi, t->easy);
        curl_easy_cleanup(t->easy);
        curl_slist_free_all(t->headerList);
        t->easy = nullptr;
        t->headerList = nullptr;
    }

    void finished(CURLMsg* message)
    {
        void* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        TransferPtr t = find(static_cast<HttpConnection::Transfer*>(raw));
        if (!t)
            return;
        const CURLcode result = message->data.result;
        if (result == CURLE_OK)
        {
            postResponse(t);
            t->post(t, [](HttpConnectionDelegate& d, HttpConnection& c) { d.connectionDidFinishLoading(c); }, true);
        }
        else
        {
            std::string error = curl_easy_strerror(result);
            if (t->tooLarge)
                error = "the response is larger than " + std::to_string(t->maxResponseBytes) + " bytes";
            else if (t->errorText[0] != '\0')
                error += std::string(": ") + t->errorText;
            t->post(t, [error](HttpConnectionDelegate& d, HttpConnection& c) { d.connectionDidFail(c, error); }, true);
        }
        end(t.get());
    }

    void run()
    {
        while (!m_Stopping.load())
        {
            std::deque<TransferPtr> added, removed;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                added.swap(m_Added);
                removed.swap(m_Removed);
            }
            for (const TransferPtr& t : removed)
                end(t.get());
            for (const TransferPtr& t : added)
                if (!t->cancelled.load())
                    begin(t);
            int running = 0;
            curl_multi_perform(m_Multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(m_Multi, &queued))
                if (message->msg == CURLMSG_DONE)
                    finished(message);
            readFiles();
            curl_multi_poll(m_Multi, nullptr, 0, m_Files.empty() ? 1000 : 0, nullptr);
        }
        while (!m_Running.empty())
            end(m_Running.begin()->first);
        while (!m_Files.empty())
            end(m_Files.begin()->first);
    }

    CURLM* m_Multi = nullptr;
    std::atomic<bool> m_Stopping{false};
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::deque<TransferPtr> m_Added, m_Removed;
    std::map<HttpConnection::Transfer*, TransferPtr> m_Running; // worker only
    std::map<HttpConnection::Transfer*, TransferPtr> m_Files;   // worker only
};
} // namespace HttpConnectionDetail

bool HttpConnection::isAllowedURL(const std::string& url)
{
    CURLU* parsed = curl_url();
    bool allowed = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            allowed = (std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0) && host[0] != '\0';
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return allowed;
}

bool HttpConnection::localPathOfFileURL(const std::string& url, std::string& path)
{
    path.clear();
    if (!HttpConnectionDetail::StartsWithNoCase(url, "file://"))
        return false;
    CURLU* parsed = curl_url();
    bool local = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        char* host = nullptr;
        const CURLUcode hostCode = curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        const bool localHost = hostCode == CURLUE_NO_HOST || (hostCode == CURLUE_OK && (host[0] == '\0' || strcasecmp(host, "localhost") == 0));
        curl_free(host);
        char* decoded = nullptr;
        // The decoder refuses escaped control characters: a zero byte would
        // cut the path short.
        if (localHost && curl_url_get(parsed, CURLUPART_PATH, &decoded, CURLU_URLDECODE) == CURLUE_OK && decoded[0] == '/')
        {
            path = decoded;
            local = true;
        }
        curl_free(decoded);
    }
    curl_url_cleanup(parsed);
    return local;
}

std::string HttpConnection::withoutCredentials(const std::string& url, std::string& user, std::string& password)
{
    user.clear();
    password.clear();
    CURLU* parsed = curl_url();
    std::string result = url;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        char* part = nullptr;
        if (curl_url_get(parsed, CURLUPART_USER, &part, CURLU_URLDECODE) == CURLUE_OK)
            user = part;
        curl_free(part);
        part = nullptr;
        if (curl_url_get(parsed, CURLUPART_PASSWORD, &part, CURLU_URLDECODE) == CURLUE_OK)
            password = part;
        curl_free(part);
        part = nullptr;
        if (!user.empty() || !password.empty())
        {
            curl_url_set(parsed, CURLUPART_USER, nullptr, 0);
            curl_url_set(parsed, CURLUPART_PASSWORD, nullptr, 0);
            if (curl_url_get(parsed, CURLUPART_URL, &part, 0) == CURLUE_OK)
                result = part;
            curl_free(part);
        }
    }
    curl_url_cleanup(parsed);
    return result;
}

void HttpConnection::setMaxResponseBytes(uint64_t bytes)
{
    std::lock_guard<std::mutex> lock(HttpConnectionDetail::g_SettingsMutex);
    HttpConnectionDetail::g_MaxResponseBytes = bytes;
}

void HttpConnection::setStallTimeout(int seconds)
{
    std::lock_guard<std::mutex> lock(HttpConnectionDetail::g_SettingsMutex);
    HttpConnectionDetail::g_StallTimeout = seconds > 0 ? seconds : 60;
}

void HttpConnection::setExtraCertificateAuthorities(const std::string& pemFile)
{
    std::lock_guard<std::mutex> lock(HttpConnectionDetail::g_SettingsMutex);
    HttpConnectionDetail::g_ExtraAuthorities = pemFile;
}

std::unique_ptr<HttpConnection> HttpConnection::start(HttpRequest request, HttpConnectionDelegate& delegate, RunLoop& loop)
{
    std::unique_ptr<HttpConnection> connection(new HttpConnection());
    auto transfer = std::make_shared<Transfer>();
    transfer->loop = &loop;
    transfer->delegate = &delegate;
    transfer->owner = connection.get();
    connection->m_Url = request.url;
    connection->m_Transfer = transfer;
    transfer->unanswered.store(true);
    HttpConnectionDetail::g_Unanswered.fetch_add(1);
    const bool isFile = request.allowFileURLs && HttpConnectionDetail::StartsWithNoCase(request.url, "file:");
    if (isFile && !localPathOfFileURL(request.url, transfer->localPath))
    {
        transfer->post(transfer, [](HttpConnectionDelegate& d, HttpConnection& c) {
            d.connectionDidFail(c, "unsupported URL: a file URL names a path on this machine (file:///path)");
        }, true);
        return connection;
    }
    if (!isFile && !isAllowedURL(request.url))
    {
        // Reported like any failure: later, on the loop.
        transfer->post(transfer, [allowFiles = request.allowFileURLs](HttpConnectionDelegate& d, HttpConnection& c) {
            d.connectionDidFail(c, allowFiles ? "unsupported URL: only http, https and file addresses are requested"
                                              : "unsupported URL: only http and https addresses are requested");
        }, true);
        return connection;
    }
    // A field with a line break is refused rather than sent; its value may be
    // a secret, so only its name is reported.
    for (auto field = request.headers.begin(); field != request.headers.end();)
    {
        if (HttpConnectionDetail::IsSafeHeaderField(field->first, field->second))
        {
            ++field;
            continue;
        }
        std::string name = field->first;
        for (char& c : name)
            if (c == '\r' || c == '\n')
                c = ' ';
        Log(LogLevel::Warning, "The request header \"%s\" is not sent: a line break in it (or a colon in its name) would split the request", name.c_str());
        field = request.headers.erase(field);
    }
    {
        std::lock_guard<std::mutex> lock(HttpConnectionDetail::g_SettingsMutex);
        transfer->extraAuthorities = HttpConnectionDetail::g_ExtraAuthorities;
        transfer->stallTimeout = HttpConnectionDetail::g_StallTimeout;
        transfer->maxResponseBytes = HttpConnectionDetail::g_MaxResponseBytes;
    }
    transfer->request = std::move(request);
    HttpConnectionDetail::Worker::shared().add(transfer);
    return connection;
}

int HttpConnection::unansweredCount()
{
    return HttpConnectionDetail::g_Unanswered.load();
}

void HttpConnection::cancel()
{
    if (m_Transfer)
        m_Transfer->answered();
    if (!m_Transfer || m_Transfer->cancelled.exchange(true))
        return;
    m_Transfer->owner = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Transfer->loopLock);
        m_Transfer->loop = nullptr;
    }
    HttpConnectionDetail::Worker::shared().remove(m_Transfer);
}

HttpConnection::~HttpConnection() { cancel(); }
} // namespace plat
