// Web-stream downloads fed from the platform HTTP layer by the loopback
// fixture server: whole, slow, and cut mid-body.
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Tools/LocalServices/HttpFixtureServer.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

namespace
{
// Feeds each received piece to the download and ends it with the transfer;
// a failed transfer ends the stream where the data stopped.
class StreamFeeder : public plat::HttpConnectionDelegate
{
public:
    // The feeder borrows the download by reference and takes no count on it, so whoever creates a
    // feeder must keep the download alive for as long as callbacks can arrive.
    explicit StreamFeeder(WebStreamDownload& download) : m_Download(download) {}
    void connectionDidReceiveData(plat::HttpConnection&, const char* bytes, size_t length) override
    {
        m_Download.FeedData(reinterpret_cast<const uint8_t*>(bytes), length, false);
        // Runs after each piece, so web streams are updated while the transfer is still going and
        // not just once at its end.
        UpdateAllWebStreams();
    }
    void connectionDidFinishLoading(plat::HttpConnection&) override { End(""); }
    void connectionDidFail(plat::HttpConnection&, const std::string& error) override { End(error); }

    bool ended = false;
    std::string failure;

private:
    // Both outcomes come through here. An empty error stands for a finished transfer, so failure
    // doubles as the success test, while ended is what the run loop waits on.
    void End(const std::string& error)
    {
        failure = error;
        ended = true;
        // Null with length 0 adds no bytes; the true is what tells the download that nothing more
        // will come.
        m_Download.FeedData(nullptr, 0, true);
    }
    WebStreamDownload& m_Download;
};
}

TEST(WebStreamHttp, DownloadsFromTheLoopbackServer)
{
    WebStreamContainerOptions options;
    WebStreamContainer container;
    std::string error;
    std::vector<uint8_t> file(400000);
    // The i >> 8 term shifts the pattern from one 256-byte stretch to the next, so misplaced
    // pieces show. For i = 300, 2100 ^ 1 is 0x835, stored as 0x35.
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = uint8_t((i * 7) ^ (i >> 8));
    ASSERT_TRUE(WriteWebStreamContainer({{"CAB-http", file}}, options, container, error)) << error;
    const std::string body(container.bytes.begin(), container.bytes.end());

    HttpFixture::Server server;
    HttpFixture::Reply whole;
    whole.body = body;
    whole.contentType = "application/octet-stream";
    server.serve("GET", "/whole.nuvra", whole);
    HttpFixture::Reply slow = whole;
    slow.chunkBytes = 30000;
    slow.chunkDelayMs = 2;
    server.serve("GET", "/slow.nuvra", slow);
    HttpFixture::Reply cut = whole;
    cut.cutAfterBytes = static_cast<long>(body.size() / 2);
    server.serve("GET", "/cut.nuvra", cut);
    // Must be set before the https case connects, because that connection verifies the server
    // against the fixture's own authority.
    plat::HttpConnection::setExtraCertificateAuthorities(server.caFile());

    struct Case
    {
        const char* what;
        std::string url;
        bool succeeds;
    };
    const Case cases[] = {
        {"whole over http", server.httpUrl("/whole.nuvra"), true},
        {"slow over https", server.httpsUrl("/slow.nuvra"), true},
        {"cut mid-body", server.httpUrl("/cut.nuvra"), false},
    };
    plat::RunLoop loop;
    for (const Case& c : cases)
    {
        WebStreamDownload* download = new WebStreamDownload(nullptr, 0, container.crc);
        // The test's own reference lets it read the result after the transfer; the Release at the
        // end of the round gives it back.
        download->Retain();
        StreamFeeder feeder(*download);
        plat::HttpRequest request;
        request.url = c.url;
        auto connection = plat::HttpConnection::start(request, feeder, loop);
        ASSERT_TRUE(loop.runUntil([&] { return feeder.ended; }, 30.0)) << c.what;
        // The end of the transfer is not the end of the download's own work, so the result is read
        // after this wait.
        download->WaitForCompletion();
        EXPECT_TRUE(download->IsDone()) << c.what;
        if (c.succeeds)
        {
            EXPECT_EQ("", feeder.failure) << c.what;
            EXPECT_EQ("", download->GetError()) << c.what;
            ASSERT_EQ(1u, download->GetReader()->GetEntries().size()) << c.what;
        }
        else
        {
            EXPECT_NE("", feeder.failure) << c.what;
            EXPECT_TRUE(download->HasError()) << c.what;
            // Half a body may or may not get as far as creating a reader. Either state is
            // accepted, as long as no entry is offered from it.
            EXPECT_TRUE(download->GetReader() == nullptr || download->GetReader()->GetEntries().empty()) << c.what;
        }
        download->Release();
    }
}
