// Downloads fed with containers from the data build's writer, in chunks, as
// an owner feeds them; the per-frame update between feeds.
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
std::vector<uint8_t> DownloadBytes(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 31 + seed + (i >> 9));
    return bytes;
}

WebStreamContainer DownloadContainer(bool compressed)
{
    WebStreamContainerOptions options;
    options.compressed = compressed;
    WebStreamContainer container;
    std::string error;
    EXPECT_TRUE(WriteWebStreamContainer({{"CAB-a", DownloadBytes(700000, 1)}, {"CAB-b", DownloadBytes(5000, 2)}}, options, container,
        error));
    return container;
}

// Feeds the bytes in pieces with a frame update after each, then waits.
WebStreamDownload* FeedDownload(const std::vector<uint8_t>& bytes, size_t piece, uint32_t crc, bool waitEachFrame = false)
{
    WebStreamDownload* download = new WebStreamDownload(nullptr, 0, crc);
    download->Retain();
    for (size_t at = 0; at < bytes.size(); at += piece)
    {
        const size_t length = std::min(piece, bytes.size() - at);
        download->FeedData(bytes.data() + at, length, at + length == bytes.size());
        UpdateAllWebStreams();
        if (waitEachFrame)
            Thread::Sleep(0.001);
    }
    download->WaitForCompletion();
    return download;
}
}

TEST(WebStreamDownload, FedContainersBecomeReadyWithEveryFile)
{
    for (bool compressed : {false, true})
    {
        const WebStreamContainer container = DownloadContainer(compressed);
        for (size_t piece : {size_t(1000), size_t(131072), size_t(300001), container.bytes.size()})
        {
            SCOPED_TRACE(testing::Message() << (compressed ? "NuvraWeb" : "NuvraRaw") << " piece " << piece);
            WebStreamDownload* download = FeedDownload(container.bytes, piece, container.crc);
            EXPECT_EQ("", download->GetError());
            EXPECT_TRUE(download->IsDone());
            EXPECT_TRUE(download->IsReady());
            EXPECT_FALSE(download->IsListed());
            EXPECT_EQ(1.0f, download->GetProgress());
            EXPECT_EQ(container.bytes.size(), download->GetCompleteFileSize());
            const std::vector<WebStreamEntry> entries = download->GetReader()->GetEntries();
            ASSERT_EQ(2u, entries.size());
            EXPECT_EQ("CAB-b", entries[1].name);
            EXPECT_EQ(5000u, entries[1].end - entries[1].start);
            download->Release();
        }
    }
}

TEST(WebStreamDownload, ProgressRisesWhileTheDataArrives)
{
    const WebStreamContainer container = DownloadContainer(false);
    WebStreamDownload* download = new WebStreamDownload(nullptr, 0, 0);
    download->Retain();
    EXPECT_EQ(0.0f, download->GetProgress());
    const size_t half = container.bytes.size() / 2;
    download->FeedData(container.bytes.data(), half, false);
    for (int i = 0; i < 200 && download->GetProgress() == 0.0f; ++i)
        Thread::Sleep(0.01);
    const float partly = download->GetProgress();
    EXPECT_GT(partly, 0.0f);
    EXPECT_LT(partly, 1.0f);
    UpdateAllWebStreams();
    EXPECT_FALSE(download->IsDone());
    download->FeedData(container.bytes.data() + half, container.bytes.size() - half, true);
    download->WaitForCompletion();
    EXPECT_TRUE(download->IsDone());
    download->Release();
}

TEST(WebStreamDownload, BrokenDownloadsEndWithAnError)
{
    for (bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed ? "NuvraWeb" : "NuvraRaw");
        const WebStreamContainer container = DownloadContainer(compressed);
        // Cut mid-body.
        std::vector<uint8_t> cut(container.bytes.begin(), container.bytes.begin() + container.bytes.size() / 2);
        WebStreamDownload* download = FeedDownload(cut, 65536, 0);
        EXPECT_TRUE(download->IsDone());
        EXPECT_TRUE(download->HasError());
        EXPECT_NE("", download->GetError());
        download->Release();
        // Wrong CRC.
        download = FeedDownload(container.bytes, 65536, container.crc ^ 1);
        EXPECT_EQ(0u, download->GetError().find("CRC Mismatch. Provided ")) << download->GetError();
        download->Release();
    }
    WebStreamDownload* download = FeedDownload(std::vector<uint8_t>(1000, 'x'), 100, 0);
    EXPECT_EQ("Invalid Nuvra Web File (Can't parse header).", download->GetError());
    EXPECT_TRUE(download->IsDone());
    download->Release();
    // The header alone never completes.
    const WebStreamContainer container = DownloadContainer(true);
    download = FeedDownload(std::vector<uint8_t>(container.bytes.begin(), container.bytes.begin() + 20), 7, 0);
    EXPECT_EQ("Invalid Nuvra Web File (Can't parse header).", download->GetError());
    download->Release();
}

TEST(WebStreamDownload, ContainerWithoutLevelsIsReadyWhenFinished)
{
    WebStreamContainerOptions options;
    options.compressed = false;
    options.levelCount = 0;
    WebStreamContainer container;
    std::string error;
    ASSERT_TRUE(WriteWebStreamContainer({{"only", DownloadBytes(1000, 3)}}, options, container, error));
    WebStreamDownload* download = FeedDownload(container.bytes, 50000, container.crc);
    EXPECT_EQ("", download->GetError());
    EXPECT_TRUE(download->IsDone());
    EXPECT_FALSE(download->IsListed());
    EXPECT_EQ(1.0f, download->GetProgress());
    download->Release();
}

TEST(WebStreamDownload, ReleasedWhileDecodingAndWaitingTooEarly)
{
    const WebStreamContainer container = DownloadContainer(true);
    WebStreamDownload* download = new WebStreamDownload(nullptr, 0, 0);
    download->Retain();
    download->FeedData(container.bytes.data(), container.bytes.size() / 3, false);
    download->WaitForCompletion();  // reported, returns at once
    EXPECT_FALSE(download->IsDone());
    // The last owner lets go mid-download: the decoding thread is stopped
    // and joined without a deadlock.
    download->Release();
    CleanupWebStreamList();
}
