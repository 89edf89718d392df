// HTTP connections against the shared loopback fixture server: responses,
// redirects, TLS checks with the test authority, credentials, cut and slow
// bodies, uploads and cancellation.
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

using HttpFixture::Reply;

namespace
{
// Keeps what the connection reports so that a test can check it after the loop has run. Responses
// are kept in a list, which shows whether a redirect or a challenge was reported besides the final
// answer.
struct Recorder : plat::HttpConnectionDelegate
{
    std::vector<plat::HttpResponse> responses;
    std::string data;
    std::vector<size_t> chunks;
    std::vector<std::pair<int64_t, int64_t>> uploads;
    bool finished = false;
    std::string error;
    // Runs inside the response callback, so a test can act on the connection before any of the
    // body is delivered.
    std::function<void(plat::HttpConnection&)> onResponse;

    void connectionDidReceiveResponse(plat::HttpConnection& c, const plat::HttpResponse& r) override
    {
        responses.push_back(r);
        if (onResponse)
            onResponse(c);
    }
    void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override
    {
        data.append(bytes, length);
        chunks.push_back(length);
    }
    void connectionDidSendBodyData(plat::HttpConnection&, int64_t written, int64_t total) override
    {
        uploads.emplace_back(written, total);
    }
    void connectionDidFinishLoading(plat::HttpConnection&) override { finished = true; }
    void connectionDidFail(plat::HttpConnection&, const std::string& text) override { error = text; }
    // A failure counts as an end only through its text: one reported with an empty message would
    // leave the loop waiting until its time limit.
    bool ended() const { return finished || !error.empty(); }
};

// Header names are compared without regard to case, as HTTP requires. An absent header and one
// with an empty value both give an empty string.
std::string Header(const plat::HttpResponse& r, const std::string& name)
{
    for (const auto& [key, value] : r.headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    return {};
}
} // namespace

class HttpConnectionTest : public ::testing::Test
{
protected:
    // The extra authority is a setting of the class, shared by all connections. It is withdrawn
    // after each test so that the next one does not inherit it.
    void SetUp() override { plat::HttpConnection::setExtraCertificateAuthorities(server.caFile()); }
    void TearDown() override { plat::HttpConnection::setExtraCertificateAuthorities(""); }

    // Starts the request and runs the loop until it ends or 20 seconds pass. The connection keeps
    // reporting to the recorder, so callers declare the recorder first and hold the result in a
    // later variable, which is destroyed before it.
    std::unique_ptr<plat::HttpConnection> run(plat::HttpRequest request, Recorder& recorder)
    {
        auto connection = plat::HttpConnection::start(std::move(request), recorder, loop);
        EXPECT_TRUE(loop.runUntil([&] { return recorder.ended(); }, 20.0));
        return connection;
    }

    HttpFixture::Server server;
    plat::RunLoop loop;
};

TEST_F(HttpConnectionTest, GetDeliversResponseHeadersDataAndFinish)
{
    Reply reply;
    reply.body = "hello world";
    reply.headers = {{"X-Reply", "one"}};
    server.serve("GET", "/hello", reply);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/hello?a=1");
    // A line break in a name or a value could start a header of its own. Such a header is left out
    // whole, not cut at the break: X-Split does not arrive even with its harmless first part,
    // while the valid header beside it does.
    request.headers = {{"X-Nuvra-Version", "4.6.1f1"}, {"Bad\r\nInjected", "x"}, {"X-Split", "a\r\nInjected: y"}};
    auto c = run(request, r);
    ASSERT_TRUE(r.finished) << r.error;
    ASSERT_EQ(r.responses.size(), 1u);
    EXPECT_EQ(r.responses[0].status, 200);
    EXPECT_EQ(r.responses[0].expectedContentLength, 11);
    EXPECT_EQ(Header(r.responses[0], "X-Reply"), "one");
    EXPECT_EQ(r.data, "hello world");
    const auto logged = server.requests();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].query, "a=1");
    EXPECT_EQ(logged[0].header("X-Nuvra-Version"), "4.6.1f1");
    EXPECT_EQ(logged[0].header("Injected"), ""); // no header splitting
    EXPECT_EQ(logged[0].header("X-Split"), "");
}

TEST_F(HttpConnectionTest, RedirectsAreFollowedAcrossSchemesWithTheFinalResponse)
{
    Reply reply;
    reply.body = "landed";
    server.serve("GET", "/final", reply);
    server.redirect("/hop", server.httpsUrl("/final"));
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/hop");
    auto c = run(request, r);
    ASSERT_TRUE(r.finished) << r.error;
    // Only the final answer is reported; the redirect itself never reaches the delegate.
    ASSERT_EQ(r.responses.size(), 1u);
    EXPECT_EQ(r.responses[0].status, 200);
    EXPECT_EQ(r.responses[0].url, server.httpsUrl("/final"));
    EXPECT_EQ(Header(r.responses[0], "Location"), ""); // the redirect's headers are gone
    EXPECT_EQ(r.data, "landed");
}

TEST_F(HttpConnectionTest, RedirectsToOtherSchemesAndLoopsFail)
{
    // The first redirect leaves HTTP for a local file, and the second leads back to itself, so it
    // can end only if the connection gives up following. Text from the file would show up as
    // "root:" in the data.
    server.redirect("/to-file", "file:///etc/passwd");
    server.redirect("/loop", "/loop");
    for (const char* path : {"/to-file", "/loop"})
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpUrl(path);
        auto c = run(request, r);
        EXPECT_FALSE(r.finished) << path;
        EXPECT_FALSE(r.error.empty()) << path;
        EXPECT_EQ(r.data.find("root:"), std::string::npos);
    }
}

TEST_F(HttpConnectionTest, OnlyHttpAndHttpsUrlsAreRequested)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "not a url", "", "http://"})
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = url;
        auto c = plat::HttpConnection::start(request, r, loop);
        // A bad URL is not reported from within start, so the caller holds the connection before
        // the first callback comes.
        EXPECT_TRUE(r.error.empty()); // reported later, on the loop
        loop.runUntil([&] { return r.ended(); }, 5.0);
        EXPECT_NE(r.error.find("unsupported URL"), std::string::npos) << url;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpConnectionTest, TlsIsVerifiedAgainstTheExtraAuthorityOnly)
{
    Reply reply;
    reply.body = "secret";
    server.serve("GET", "/tls", reply);
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpsUrl("/tls");
        auto c = run(request, r);
        EXPECT_TRUE(r.finished) << r.error;
        EXPECT_EQ(r.data, "secret");
    }
    // The server and the path stay the same and only the authority is withdrawn, so the failure
    // below comes from the certificate check. The empty data shows that no body was delivered
    // before it.
    plat::HttpConnection::setExtraCertificateAuthorities("");
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpsUrl("/tls");
        auto c = run(request, r);
        EXPECT_FALSE(r.finished);
        EXPECT_TRUE(r.data.empty());
        EXPECT_FALSE(r.error.empty());
    }
}

// The system's authorities are kept between connections; the extra one must
// never join what is kept: connections without it, before and after several
// with it, refuse the test server, and those with it take it every time.
TEST_F(HttpConnectionTest, TheKeptAuthoritiesNeverTakeTheExtraOne)
{
    Reply reply;
    reply.body = "secret";
    server.serve("GET", "/tls", reply);
    // Sets the authority anew for each fetch and returns true only if the request finished with
    // the expected body, so a partial answer counts as refused.
    auto fetch = [&](bool extra) {
        plat::HttpConnection::setExtraCertificateAuthorities(extra ? server.caFile() : "");
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpsUrl("/tls");
        auto c = run(request, r);
        return r.finished && r.data == "secret";
    };
    EXPECT_FALSE(fetch(false)) << "no extra authority yet";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fetch(true)) << "with the extra authority, connection " << i;
    EXPECT_FALSE(fetch(false)) << "the extra authority withdrawn";
    EXPECT_TRUE(fetch(true)) << "and given again";
}

// The extra authorities are read anew for each connection: a new authority
// written over the file is trusted from the next request on, and a server
// the one it replaced signed for is refused on a new connection (a session
// resumed with a server verified before is not checked again).
TEST_F(HttpConnectionTest, TheExtraAuthorityFileIsReadAnewForEachConnection)
{
    // Each fixture server is trusted through its own authority file: with the first server's file
    // in place, the second is refused.
    HttpFixture::Server other;
    Reply reply;
    reply.body = "first";
    server.serve("GET", "/who", reply);
    reply.body = "second";
    other.serve("GET", "/who", reply);
    const std::string file = ::testing::TempDir() + "extra-authority-" + std::to_string(getpid()) + ".pem";
    // The path stays the same and only the content of the file changes. Anything remembered by
    // file name would still hold the old authority and fail the test.
    const auto trust = [&](const HttpFixture::Server& s) {
        std::filesystem::copy_file(s.caFile(), file, std::filesystem::copy_options::overwrite_existing);
        plat::HttpConnection::setExtraCertificateAuthorities(file);
    };
    const auto get = [&](const HttpFixture::Server& s) {
        Recorder r;
        plat::HttpRequest request;
        request.url = s.httpsUrl("/who");
        auto c = run(request, r);
        // Puts the body and the error into one string, so that a mismatch prints the reason for
        // the failure.
        return r.finished ? r.data : "failed: " + r.error;
    };
    trust(server);
    EXPECT_EQ(get(server), "first");
    EXPECT_EQ(get(server), "first");
    EXPECT_NE(get(other).find("failed"), std::string::npos);
    trust(other);
    EXPECT_EQ(get(other), "second");
    // No connection has been made to this server before, so there is no session to resume and its
    // certificate has to be checked.
    HttpFixture::Server third;
    third.serve("GET", "/who", reply);
    EXPECT_NE(get(third).find("failed"), std::string::npos);
    // A file that holds no authority fails the request.
    std::ofstream(file) << "no certificate\n";
    // This server was accepted a moment ago, so the refusal comes from the file's new content.
    EXPECT_NE(get(other).find("failed"), std::string::npos);
    std::filesystem::remove(file);
}

// An error status is an answer from the server, not a failed connection: the response arrives with
// its headers and the length of its body, 4 bytes for "gone".
TEST_F(HttpConnectionTest, ErrorStatusesArriveAsResponsesWithTheirHeaders)
{
    Reply reply;
    reply.status = 404;
    reply.body = "gone";
    reply.headers = {{"X-Why", "missing"}};
    server.serve("GET", "/missing", reply);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/missing");
    auto c = run(request, r);
    ASSERT_EQ(r.responses.size(), 1u);
    EXPECT_EQ(r.responses[0].status, 404);
    EXPECT_EQ(Header(r.responses[0], "X-Why"), "missing");
    EXPECT_EQ(r.responses[0].expectedContentLength, 4);
}

TEST_F(HttpConnectionTest, ACutConnectionFailsAfterThePartReceived)
{
    Reply reply;
    reply.body = std::string(100000, 'c');
    // The server announces all 100000 bytes but cuts the connection after 1000. The announced
    // length lets the client tell a cut body from a complete one.
    reply.cutAfterBytes = 1000;
    server.serve("GET", "/cut", reply);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/cut");
    auto c = run(request, r);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.error.empty());
    ASSERT_EQ(r.responses.size(), 1u);
    EXPECT_EQ(r.responses[0].expectedContentLength, 100000);
    EXPECT_LE(r.data.size(), 100000u);
    EXPECT_LT(r.data.size(), 100000u);
}

TEST_F(HttpConnectionTest, ASlowBodyArrivesInPiecesWithoutALength)
{
    Reply reply;
    reply.body = "0123456789abcdef";
    // The 16 bytes leave in four pieces, 40 ms apart. At least three are expected, not four,
    // because two pieces may be delivered together. A response without a length reports -1.
    reply.chunkBytes = 4;
    reply.chunkDelayMs = 40;
    server.serve("GET", "/slow", reply);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/slow");
    auto c = run(request, r);
    ASSERT_TRUE(r.finished) << r.error;
    EXPECT_EQ(r.responses[0].expectedContentLength, -1);
    EXPECT_EQ(r.data, "0123456789abcdef");
    EXPECT_GE(r.chunks.size(), 3u);
}

TEST_F(HttpConnectionTest, PostSendsItsBodyAndReportsUploadProgress)
{
    // The reply is the size of the body the server received, so the answer "200000" shows that the
    // upload arrived whole.
    server.route("POST", "/echo", [](const HttpFixture::LoggedRequest& req) {
        Reply reply;
        reply.body = std::to_string(req.body.size());
        return reply;
    });
    Recorder r;
    plat::HttpRequest request;
    request.method = "POST";
    request.url = server.httpUrl("/echo");
    request.body = std::string(200000, 'p');
    request.headers = {{"Content-Type", "application/octet-stream"}};
    auto c = run(request, r);
    ASSERT_TRUE(r.finished) << r.error;
    EXPECT_EQ(r.data, "200000");
    ASSERT_FALSE(r.uploads.empty());
    EXPECT_EQ(r.uploads.back().second, 200000);
    // An Expect header would ask the server for an interim answer before the body is sent, and a
    // server that never gives one would delay the upload.
    EXPECT_EQ(server.requests().at(0).header("Expect"), "");
}

TEST_F(HttpConnectionTest, CredentialsAnswerAChallengeOverHttpsOnly)
{
    const auto guarded = [](const HttpFixture::LoggedRequest& req) {
        Reply reply;
        if (req.header("Authorization") != "Basic dXNlcjpwYXNz") // user:pass
        {
            reply.status = 401;
            reply.headers = {{"WWW-Authenticate", "Basic realm=\"test\""}};
            return reply;
        }
        reply.body = "welcome";
        return reply;
    };
    server.route("GET", "/private", guarded);
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpsUrl("/private");
        request.user = "user";
        request.password = "pass";
        auto c = run(request, r);
        ASSERT_TRUE(r.finished) << r.error;
        // The last response is checked because the 401 that asked for the credentials may be
        // reported before it.
        EXPECT_EQ(r.responses.back().status, 200);
        EXPECT_EQ(r.data, "welcome");
        // The first request went without them: they answer the challenge.
        const auto logged = server.requests();
        ASSERT_EQ(logged.size(), 2u);
        EXPECT_EQ(logged[0].header("Authorization"), "");
    }
    // The log is emptied so that the next count covers only the requests made with the wrong
    // password.
    server.clearLog();
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpsUrl("/private");
        request.user = "user";
        request.password = "wrong";
        auto c = run(request, r);
        EXPECT_EQ(r.responses.back().status, 401); // offered once, then refused
        // At most one request without credentials and one with them: a refused password is not
        // tried again and again.
        EXPECT_LE(server.requests().size(), 2u);
    }
    server.clearLog();
    // Each case breaks one condition and keeps the other: the right password over plain http, then
    // an empty password over https. The log is not emptied in between, so the second pass checks
    // the first one's requests again.
    for (const char* password : {"pass", ""})
    {
        Recorder r;
        plat::HttpRequest request;
        request.url = server.httpUrl("/private"); // plain http: never sent
        request.user = "user";
        request.password = password;
        if (std::string(password).empty())
            request.url = server.httpsUrl("/private"); // an empty password sends nothing
        auto c = run(request, r);
        EXPECT_EQ(r.responses.back().status, 401);
        for (const auto& logged : server.requests())
            EXPECT_EQ(logged.header("Authorization"), "");
    }
}

TEST_F(HttpConnectionTest, CancelStopsEveryCallback)
{
    Reply reply;
    reply.body = std::string(64, 's');
    reply.chunkBytes = 8;
    reply.chunkDelayMs = 30;
    server.serve("GET", "/slow", reply);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/slow");
    auto c = plat::HttpConnection::start(request, r, loop);
    // The hook can be set after start because callbacks come only once the loop runs.
    r.onResponse = [](plat::HttpConnection& connection) { connection.cancel(); };
    // A cancelled connection reports neither finish nor failure, so waiting for ended() would only
    // run into the time limit. The response is awaited instead.
    loop.runUntil([&] { return !r.responses.empty(); }, 10.0);
    ASSERT_EQ(r.responses.size(), 1u);
    // The 64 bytes go out in eight pieces 30 ms apart, about 240 ms in all, so 0.3 seconds leaves
    // time for the rest to show up if the cancellation did not hold.
    loop.runFor(0.3);
    EXPECT_TRUE(r.data.empty());
    EXPECT_FALSE(r.ended());
    c.reset(); // destroying a cancelled connection is fine

    // Destroying a running connection cancels it too.
    Recorder other;
    auto running = plat::HttpConnection::start(request, other, loop);
    running.reset();
    loop.runFor(0.3);
    EXPECT_TRUE(other.responses.empty());
}

TEST_F(HttpConnectionTest, AStalledTransferFails)
{
    Reply reply;
    reply.body = "ab";
    reply.chunkBytes = 1;
    // The second byte comes 3.5 seconds after the first, well past the limit of 1 second set
    // below. The first one is delivered, and the transfer fails before the second.
    reply.chunkDelayMs = 3500;
    server.serve("GET", "/stall", reply);
    plat::HttpConnection::setStallTimeout(1);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/stall");
    auto c = run(request, r);
    // The limit is shared by all connections, so it is set back before the checks and later tests
    // do not run with 1 second.
    plat::HttpConnection::setStallTimeout(60);
    EXPECT_FALSE(r.finished);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.data, "a");
}

TEST_F(HttpConnectionTest, AResponseBeyondTheSizeLimitFails)
{
    Reply reply;
    reply.body = std::string(5000, 'b');
    server.serve("GET", "/big", reply);
    plat::HttpConnection::setMaxResponseBytes(1000);
    Recorder r;
    plat::HttpRequest request;
    request.url = server.httpUrl("/big");
    auto c = run(request, r);
    // This limit is shared as well; 512 << 20 bytes are 512 MiB.
    plat::HttpConnection::setMaxResponseBytes(512ull << 20);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.error, "the response is larger than 1000 bytes");
    // Data from before the limit may already have been delivered, but never more than the limit
    // allows.
    EXPECT_LE(r.data.size(), 1000u);
}
