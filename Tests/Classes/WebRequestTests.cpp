// The engine's web requests through the running shell (its run loop on the
// virtual clock) against the shared loopback HTTP/HTTPS server.
#include "Classes/Nuvra/WWWConnection.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "Platform/iOS/iPhoneWWW.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tools/LocalServices/HttpFixtureServer.h"
#include "PlatformKit/Foundation/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using HttpFixture::Reply;
using ShellTestSupport::ShellHarness;

class WebRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::HttpConnection::setExtraCertificateAuthorities(server.caFile());
        ASSERT_TRUE(shell.start());
    }
    void TearDown() override { plat::HttpConnection::setExtraCertificateAuthorities(""); }

    // Runs frames until the condition holds (at most 20 s of real time).
    template <class Condition>
    bool frameUntil(Condition condition)
    {
        return shell.tickUntil(condition);
    }

    struct Released
    {
        void operator()(iPhoneWWW* www) const { www->Release(); }
    };
    using Request = std::unique_ptr<iPhoneWWW, Released>;
    Request get(const std::string& url) { return Request(CreateWWW(url.c_str(), nullptr, 0, {})); }

    HttpFixture::Server server;
    ShellHarness shell;
};

TEST_F(WebRequest, GetReceivesDataHeadersAndTheVersionField)
{
    Reply reply;
    reply.body = "payload";
    reply.headers = {{"X-Reply", "one"}};
    server.serve("GET", "/data", reply);
    Request www = get(server.httpsUrl("/data"));
    EXPECT_FALSE(www->IsDone());
    EXPECT_EQ(www->GetData(), nullptr);
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    EXPECT_EQ(nullptr, www->GetWebStreamDownload()) << "not a container";
    EXPECT_EQ(www->GetError(), nullptr);
    ASSERT_EQ(www->GetSize(), 7u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(www->GetData()), www->GetSize()), "payload");
    EXPECT_NE(www->GetResponseHeaders().find("X-Reply: one\n"), std::string::npos);
    EXPECT_EQ(www->GetProgress(), 1.0f);
    EXPECT_EQ(www->GetUploadProgress(), 1.0f);
    EXPECT_EQ(www->GetRemainingTime(), 0.0);
    EXPECT_EQ(www->GetExpectedSize(), 7u);
    EXPECT_EQ(server.requests().at(0).header("X-Nuvra-Version"), "4.6.1f1");
}

TEST_F(WebRequest, NotFoundRecordsHeadersAndLengthAndReportsTheStatus)
{
    Reply reply;
    reply.status = 404;
    reply.body = "nothing here";
    reply.headers = {{"X-Why", "missing"}};
    server.serve("GET", "/missing", reply);
    Request www = get(server.httpUrl("/missing"));
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    ASSERT_NE(www->GetError(), nullptr);
    EXPECT_STREQ(www->GetError(), "404: not found");
    EXPECT_EQ(www->GetWebStreamDownload(), nullptr);
    EXPECT_NE(www->GetResponseHeaders().find("X-Why: missing\n"), std::string::npos);
    EXPECT_EQ(www->GetExpectedSize(), 12u);
    EXPECT_EQ(www->GetStatus(), 404);
    // The connection stopped at the response: the body is not kept.
    shell.tick(3);
    EXPECT_EQ(www->GetData(), nullptr);
}

TEST_F(WebRequest, RedirectsEndAtTheFinalUrl)
{
    Reply reply;
    reply.body = "moved here";
    server.serve("GET", "/new", reply);
    server.redirect("/old", server.httpsUrl("/new"), 301);
    Request www = get(server.httpUrl("/old"));
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    EXPECT_EQ(www->GetError(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(www->GetData()), www->GetSize()), "moved here");
}

TEST_F(WebRequest, ACutConnectionEndsWithAnError)
{
    Reply reply;
    reply.body = std::string(50000, 'x');
    reply.cutAfterBytes = 100;
    server.serve("GET", "/cut", reply);
    Request www = get(server.httpUrl("/cut"));
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    ASSERT_NE(www->GetError(), nullptr);
    EXPECT_LT(www->GetSize(), 50000u);
}

TEST_F(WebRequest, ProgressWithoutALengthStaysZeroUntilDone)
{
    Reply reply;
    reply.body = std::string(40, 'y');
    reply.chunkBytes = 10;
    reply.chunkDelayMs = 60;
    server.serve("GET", "/slow", reply);
    Request www = get(server.httpUrl("/slow"));
    ASSERT_TRUE(frameUntil([&] { return www->GetSize() > 0; }));
    if (!www->IsDone())
    {
        EXPECT_EQ(www->GetProgress(), 0.0f);
    }
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    EXPECT_EQ(www->GetProgress(), 1.0f);
    EXPECT_EQ(www->GetSize(), 40u);
}

TEST_F(WebRequest, CredentialsLeaveTheUrlAndAnswerTheChallengeOnce)
{
    server.route("GET", "/private", [](const HttpFixture::LoggedRequest& req) {
        Reply reply;
        if (req.header("Authorization") != "Basic dXNlcjpwYXNz")
        {
            reply.status = 401;
            reply.headers = {{"WWW-Authenticate", "Basic realm=\"test\""}};
            return reply;
        }
        reply.body = "welcome";
        return reply;
    });
    const std::string url = "https://user:pass@localhost:" + std::to_string(server.httpsPort()) + "/private";
    Request www = get(url);
    EXPECT_EQ(std::string(www->GetUrl()), server.httpsUrl("/private"));
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    EXPECT_EQ(www->GetError(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(www->GetData()), www->GetSize()), "welcome");

    Request wrong = get("https://user:bad@localhost:" + std::to_string(server.httpsPort()) + "/private");
    ASSERT_TRUE(frameUntil([&] { return wrong->IsDone(); }));
    EXPECT_STREQ(wrong->GetError(), "401: unauthorized");
}

TEST_F(WebRequest, PostSendsTheBodyWithItsLengthAndAnEmptyBodyIsAGet)
{
    server.route("POST", "/form", [](const HttpFixture::LoggedRequest& req) {
        Reply reply;
        reply.body = req.header("Content-Length") + "|" + req.body;
        return reply;
    });
    Reply got;
    got.body = "was a get";
    server.serve("GET", "/form", got);
    const std::string body = "a=1&b=2";
    Request post(CreateWWW(server.httpUrl("/form").c_str(), body.data(), body.size(), {{"Content-Length", "999"}}));
    ASSERT_TRUE(frameUntil([&] { return post->IsDone(); }));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(post->GetData()), post->GetSize()), "7|a=1&b=2");
    Request empty(CreateWWW(server.httpUrl("/form").c_str(), "", 0, {}));
    ASSERT_TRUE(frameUntil([&] { return empty->IsDone(); }));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(empty->GetData()), empty->GetSize()), "was a get");
}

TEST_F(WebRequest, CancelStopsTheDataAndTheRequestNeverCompletes)
{
    Reply reply;
    reply.body = std::string(100, 'z');
    reply.chunkBytes = 10;
    reply.chunkDelayMs = 50;
    server.serve("GET", "/slow", reply);
    Request www = get(server.httpUrl("/slow"));
    ASSERT_TRUE(frameUntil([&] { return www->GetSize() > 0; }));
    www->Cancel();
    const size_t size = www->GetSize();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until)
    {
        shell.tick(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(www->IsDone());
    EXPECT_LE(www->GetSize(), size + 10); // at most the piece that was already on its way
}

TEST_F(WebRequest, OnlyHttpHttpsAndLocalFileUrlsAreRequested)
{
    for (const char* url : { "ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "file://elsewhere/etc/hostname", "nonsense" })
    {
        SCOPED_TRACE(url);
        Request refused = get(url);
        ASSERT_TRUE(frameUntil([&] { return refused->IsDone(); }));
        ASSERT_NE(refused->GetError(), nullptr);
        EXPECT_EQ(refused->GetData(), nullptr);
    }
    // A local file counts as a success of status 200, with its length known.
    Request file = get("file:///etc/hostname");
    ASSERT_TRUE(frameUntil([&] { return file->IsDone(); }));
    EXPECT_EQ(file->GetError(), nullptr);
    EXPECT_EQ(file->GetStatus(), 200);
    EXPECT_EQ(static_cast<int64_t>(file->GetSize()), GetFileLength("/etc/hostname"));
    EXPECT_EQ(file->GetExpectedSize(), file->GetSize());
    EXPECT_EQ(file->GetProgress(), 1.0f);
}

// Neither a server that trickles a byte now and then nor one that never
// answers holds a request open: each ends with an error within the limits.
TEST_F(WebRequest, TricklingAndStalledServersEndWithinTheLimits)
{
    const WWWTransferLimits saved = GetWWWTransferLimits();
    WWWTransferLimits limits;
    limits.totalSeconds = 6;
    limits.floorBytesPerSecond = 100;
    limits.windowSeconds = 2;
    SetWWWTransferLimits(limits);
    Reply trickle;
    trickle.body = std::string(8, 't');
    trickle.chunkBytes = 1;
    trickle.chunkDelayMs = 1200;
    server.serve("GET", "/trickle", trickle);
    server.route("GET", "/stall", [](const HttpFixture::LoggedRequest&) {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        return Reply();
    });
    for (const char* path : { "/trickle", "/stall" })
    {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        Request www = get(server.httpUrl(path));
        ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_NE(www->GetError(), nullptr);
        EXPECT_LT(seconds, limits.totalSeconds);
    }
    // The total deadline alone ends a transfer that keeps above the floor.
    limits.totalSeconds = 1;
    limits.floorBytesPerSecond = 1;
    limits.windowSeconds = 30;
    SetWWWTransferLimits(limits);
    Request steady = get(server.httpUrl("/trickle"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(frameUntil([&] { return steady->IsDone(); }));
    EXPECT_NE(steady->GetError(), nullptr);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 4.0);
    SetWWWTransferLimits(saved);
}

TEST_F(WebRequest, AHeaderWithALineBreakIsRefusedAndNamedWithoutItsValue)
{
    std::vector<std::string> warnings;
    plat::LogHook previous = plat::SetLogHook([&](plat::LogLevel level, const std::string& text) {
        if (level == plat::LogLevel::Warning)
            warnings.push_back(text);
    });
    server.serve("GET", "/plain", Reply());
    Request www(CreateWWW(server.httpUrl("/plain").c_str(), nullptr, 0, { { "X-Split", "secret\r\nX-Evil: 1" }, { "X-Kept", "k" } }));
    ASSERT_TRUE(frameUntil([&] { return www->IsDone(); }));
    plat::SetLogHook(previous);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("X-Kept"), "k");
    EXPECT_EQ(server.requests()[0].header("X-Split"), "");
    EXPECT_EQ(server.requests()[0].header("X-Evil"), "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"X-Split\""), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("secret"), std::string::npos) << warnings[0];
}

namespace
{
std::string ContainerBody(uint32_t& crc)
{
    std::vector<uint8_t> file(500000);
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = uint8_t(i * 5 + (i >> 10));
    WebStreamContainer container;
    std::string error;
    EXPECT_TRUE(WriteWebStreamContainer({{"CAB-www", file}, {"CAB-small", {1, 2, 3}}}, {}, container, error)) << error;
    crc = container.crc;
    return std::string(container.bytes.begin(), container.bytes.end());
}
}

TEST_F(WebRequest, ContainerDataIsHandedToADownloadWhileItArrives)
{
    uint32_t crc = 0;
    Reply reply;
    reply.body = ContainerBody(crc);
    reply.chunkBytes = 40000;
    reply.chunkDelayMs = 2;
    server.serve("GET", "/bundle.nuvra", reply);
    Request www(CreateWWW(server.httpsUrl("/bundle.nuvra").c_str(), nullptr, 0, {}, false, 0, crc));
    // Done follows the download: with a CRC only once it is checked.
    bool finishedWhenDone = false;
    ASSERT_TRUE(frameUntil([&] {
        UpdateAllWebStreams();
        if (!www->IsDone())
            return false;
        finishedWhenDone = www->GetWebStreamDownload()->IsFinished();
        return true;
    }));
    WebStreamDownload* download = www->GetWebStreamDownload();
    ASSERT_NE(nullptr, download);
    EXPECT_TRUE(finishedWhenDone);
    EXPECT_EQ(nullptr, www->GetError());
    EXPECT_TRUE(www->IsDownloadingDone());
    EXPECT_FALSE(www->IsCached());
    EXPECT_EQ(reply.body.size(), www->GetExpectedLengthFromWebStream());
    EXPECT_EQ(reply.body.size(), www->GetSize());
    ASSERT_EQ(2u, download->GetReader()->GetEntries().size());
    EXPECT_EQ("CAB-small", download->GetReader()->GetEntries()[1].name);
}

// A container requested from a local file is read from the file in place;
// the same container over HTTPS is kept in memory.
TEST_F(WebRequest, AContainerFromALocalFileIsReadFromTheFile)
{
    WebStreamContainerOptions options;
    options.compressed = false;
    WebStreamContainer container;
    std::string error;
    ASSERT_TRUE(WriteWebStreamContainer({{"CAB-www", std::vector<uint8_t>(300000, 7)}, {"CAB-small", {1, 2, 3}}}, options, container,
        error)) << error;
    Reply reply;
    reply.body.assign(container.bytes.begin(), container.bytes.end());
    server.serve("GET", "/bundle.nuvra", reply);
    const std::string path = testing::TempDir() + "local-container-" + std::to_string(getpid()) + ".nuvra3d";
    ASSERT_TRUE(WriteBytesToFile(reply.body.data(), reply.body.size(), path));
    for (const std::string& url : { "file://" + path, server.httpsUrl("/bundle.nuvra") })
    {
        SCOPED_TRACE(url);
        Request www = get(url);
        ASSERT_TRUE(frameUntil([&] {
            UpdateAllWebStreams();
            return www->IsDone() && www->GetWebStreamDownload() != nullptr && www->GetWebStreamDownload()->IsFinished();
        }));
        EXPECT_EQ(nullptr, www->GetError());
        auto* raw = dynamic_cast<UncompressedFileStream*>(www->GetWebStreamDownload()->GetReader());
        ASSERT_NE(raw, nullptr);
        std::string source;
        uint64_t offset = 0;
        EXPECT_EQ(raw->GetInPlaceFile(source, offset), url.compare(0, 7, "file://") == 0);
        ASSERT_EQ(2u, raw->GetEntries().size());
        EXPECT_EQ("CAB-small", raw->GetEntries()[1].name);
    }
    std::remove(path.c_str());
}

TEST_F(WebRequest, AnErrorPageIsNeverFedToTheContainerReader)
{
    uint32_t crc = 0;
    Reply reply;
    reply.status = 404;
    reply.body = ContainerBody(crc);
    server.serve("GET", "/bundle.nuvra", reply);
    Request www = get(server.httpUrl("/bundle.nuvra"));
    ASSERT_TRUE(frameUntil([&] {
        UpdateAllWebStreams();
        return www->IsDone();
    }));
    shell.tick(3);
    EXPECT_STREQ(www->GetError(), "404: not found");
    EXPECT_EQ(www->GetWebStreamDownload(), nullptr);
}

TEST_F(WebRequest, DownloadErrorsNameTheUrlWithoutItsQuery)
{
    uint32_t crc = 0;
    Reply reply;
    reply.body = ContainerBody(crc);
    server.serve("GET", "/bundle.nuvra", reply);
    Request www(CreateWWW((server.httpUrl("/bundle.nuvra") + "?session=secret").c_str(), nullptr, 0, {}, false, 0, crc ^ 1));
    ASSERT_TRUE(frameUntil([&] {
        UpdateAllWebStreams();
        return www->IsDone();
    }));
    char expected[200];
    std::snprintf(expected, sizeof(expected),
        "CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load AssetBundle URL: %s", crc ^ 1, crc,
        server.httpUrl("/bundle.nuvra").c_str());
    ASSERT_NE(nullptr, www->GetError());
    EXPECT_STREQ(expected, www->GetError());
    // The text is kept for later queries.
    EXPECT_EQ(www->GetError(), www->GetError());
}

TEST_F(WebRequest, CachedRequestsFillTheBundleCache)
{
    char pattern[] = "/tmp/nuvra-www-cache-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string root = std::string(pattern) + "/cache";
    GetBundleCacheManager().SetCacheRoot(root, kDefaultBundleCacheSize);
    uint32_t crc = 0;
    Reply reply;
    reply.body = ContainerBody(crc);
    server.serve("GET", "/bundle.nuvra", reply);
    const std::string url = server.httpUrl("/bundle.nuvra");
    {
        Request www(CreateWWW(url.c_str(), nullptr, 0, {}, true, 5, 0));
        EXPECT_TRUE(www->IsCached());
        ASSERT_TRUE(frameUntil([&] {
            UpdateAllWebStreams();
            return www->IsDone();
        }));
        EXPECT_EQ(nullptr, www->GetError());
        EXPECT_TRUE(www->IsCached());
    }
    const std::string folder = root + "/Shared/" + BundleCache::GetCacheFolderName(url, 5);
    EXPECT_EQ(500000, GetFileLength(folder + "/CAB-www"));
    EXPECT_EQ(3, GetFileLength(folder + "/CAB-small"));
    GetBundleCacheManager().SetCacheRoot("", 0);
    DeleteRecursive(pattern);
}

TEST(WebRequestEstimate, RemainingTimeUsesAtLeastATenthOfASecond)
{
    EXPECT_DOUBLE_EQ(WWW::EstimateTimeRemainingAfter(100, 1100, 0.0), 1000.0 / (100 / 0.1));
    EXPECT_DOUBLE_EQ(WWW::EstimateTimeRemainingAfter(100, 1100, 2.0), 20.0);
    EXPECT_DOUBLE_EQ(WWW::EstimateTimeRemainingAfter(500, 100, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(WWW::EstimateTimeRemainingAfter(0, 100, 1.0), 0.0);
}
