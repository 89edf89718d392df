// Downloads fed with containers from the data build's writer, in chunks, as
// an owner feeds them; the per-frame update between feeds.
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <unistd.h>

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

// A file's bytes as a reader's blocks hold them.
std::vector<uint8_t> BlocksBytes(const WebStreamEntry& entry)
{
    std::vector<uint8_t> out;
    for (uint32_t at = entry.start; at < entry.end; ++at)
        out.push_back(entry.blocks[at / kWebStreamBlockSize][at % kWebStreamBlockSize]);
    return out;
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

namespace
{
void PutLevelWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    bytes[at] = uint8_t(value >> 24);
    bytes[at + 1] = uint8_t(value >> 16);
    bytes[at + 2] = uint8_t(value >> 8);
    bytes[at + 3] = uint8_t(value);
}

// The container with its level table replaced: the header grows or shrinks
// by the table's change, and the sizes that count the header follow it.
std::vector<uint8_t> WithLevelTable(const WebStreamContainer& container, uint32_t levelsRequired,
    const std::vector<WebStreamLevel>& levels)
{
    const std::vector<uint8_t>& in = container.bytes;
    WebStreamHeader header;
    EXPECT_EQ(kWebStreamHeaderComplete, ParseWebStreamHeader(header, in.data(), in.data() + in.size()));
    // The fixed fields up to the level count.
    const size_t countAt = header.signature.size() + 1 + 4 + header.firstString.size() + 1 + header.secondString.size() + 1 + 4 + 4 + 4;
    const size_t oldTable = header.levels.size() * 8;
    std::vector<uint8_t> out(in.begin(), in.begin() + long(countAt + 4));
    PutLevelWord(out, countAt - 4, levelsRequired);
    PutLevelWord(out, countAt, uint32_t(levels.size()));
    for (const WebStreamLevel& level : levels)
    {
        out.resize(out.size() + 8);
        PutLevelWord(out, out.size() - 8, level.compressedEnd);
        PutLevelWord(out, out.size() - 4, level.uncompressedEnd);
    }
    out.insert(out.end(), in.begin() + long(countAt + 4 + oldTable), in.end());
    const int64_t delta = int64_t(levels.size() * 8) - int64_t(oldTable);
    const size_t headerSizeAt = countAt - 8;
    PutLevelWord(out, headerSizeAt, uint32_t(int64_t(header.headerSize) + delta));
    // Format version 3: the complete file size follows the table.
    PutLevelWord(out, countAt + 4 + levels.size() * 8, uint32_t(int64_t(header.completeFileSize) + delta));
    return out;
}
}

// A level table the data cannot complete ends the download with an error,
// at the header when the sizes are known there, else once the last byte is
// processed; either way the download is done and off the list. A table the
// data does complete still loads.
TEST(WebStreamDownload, LevelTablesTheDataCannotCompleteEndWithAnError)
{
    for (bool compressed : {false, true})
    {
        const WebStreamContainer container = DownloadContainer(compressed);
        const uint32_t size = container.uncompressedSize;
        struct Case
        {
            const char* what;
            uint32_t required;
            std::vector<WebStreamLevel> levels;
            bool completes;
        };
        const Case cases[] = {
            { "a level end past the data", 1, {{0, size + 1}}, false },
            { "a second level past the data", 1, {{0, size / 2}, {0, size + 100}}, false },
            { "ends that go down", 2, {{0, size}, {0, size / 2}}, false },
            { "levels required beyond the count", 2, {{0, size}}, false },
            { "level count 0", 0, {}, true },
            { "a level end equal to the size", 1, {{0, size}}, true },
            { "two levels, the first required", 1, {{0, size / 2}, {0, size}}, true },
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << (compressed ? "NuvraWeb " : "NuvraRaw ") << c.what);
            const std::vector<uint8_t> bytes = WithLevelTable(container, c.required, c.levels);
            WebStreamDownload* download = FeedDownload(bytes, 131072, 0);
            // A frame after the last byte: the end-of-data checks run there.
            UpdateAllWebStreams();
            EXPECT_TRUE(download->IsDone());
            EXPECT_FALSE(download->IsListed());
            if (c.completes)
            {
                EXPECT_EQ("", download->GetError());
                EXPECT_TRUE(download->IsReady());
                EXPECT_EQ(2u, download->GetReader()->GetEntries().size());
            }
            else
                EXPECT_TRUE(download->HasError());
            download->Release();
        }
    }
}

// A container read from a file on this machine: its data is read in place
// from the file as long as every byte fed matches it; a file that differs
// from what arrived, is shorter or is gone leaves the data as it arrived.
TEST(WebStreamDownload, AContainerFedFromItsFileIsReadInPlaceOnlyWhileTheFileMatches)
{
    const WebStreamContainer container = DownloadContainer(false);
    const std::vector<uint8_t> first = DownloadBytes(700000, 1);
    const std::vector<uint8_t> second = DownloadBytes(5000, 2);
    const std::string path = testing::TempDir() + "in-place-" + std::to_string(getpid()) + ".nuvra3d";
    struct Case
    {
        const char* name;
        // What the file holds when the download reads it.
        std::function<std::vector<uint8_t>(std::vector<uint8_t>)> file;
        bool inPlace;
        // Another file with the same bytes is moved over it once the data arrived.
        bool replacedAfterwards = false;
    };
    const auto same = [](std::vector<uint8_t> b) { return b; };
    const std::vector<Case> cases = {
        { "the same bytes", same, true },
        { "one byte changed in the first file", [](std::vector<uint8_t> b) { b[b.size() / 2] ^= 0x5a; return b; }, false },
        { "one byte changed in the last file", [](std::vector<uint8_t> b) { b[b.size() - 10] ^= 0x5a; return b; }, false },
        { "shorter by one byte", [](std::vector<uint8_t> b) { b.pop_back(); return b; }, false },
        { "no file", [](std::vector<uint8_t>) { return std::vector<uint8_t>(); }, false },
        { "replaced after the data arrived", same, false, true },
    };
    const auto write = [](const std::string& to, const std::vector<uint8_t>& bytes) {
        FILE* out = std::fopen(to.c_str(), "wb");
        const bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (out != nullptr)
            std::fclose(out);
        return written;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::remove(path.c_str());
        const std::vector<uint8_t> file = c.file(container.bytes);
        if (!file.empty())
            ASSERT_TRUE(write(path, file));
        WebStreamDownload* download = new WebStreamDownload(nullptr, 0, container.crc);
        download->SetSourceFile(path);
        download->Retain();
        for (size_t at = 0; at < container.bytes.size(); at += 131072)
        {
            const size_t length = std::min<size_t>(131072, container.bytes.size() - at);
            download->FeedData(container.bytes.data() + at, length, at + length == container.bytes.size());
            UpdateAllWebStreams();
        }
        download->WaitForCompletion();
        if (c.replacedAfterwards)
        {
            ASSERT_TRUE(write(path + ".new", file));
            ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
        }
        // The CRC of what arrived holds in every case.
        EXPECT_EQ("", download->GetError());
        EXPECT_TRUE(download->IsReady());
        auto* raw = dynamic_cast<UncompressedFileStream*>(download->GetReader());
        ASSERT_NE(raw, nullptr);
        const std::vector<WebStreamEntry> entries = raw->GetEntries();
        ASSERT_EQ(entries.size(), 2u);
        // The data read through the reader is what arrived, whatever the file holds.
        EXPECT_EQ(BlocksBytes(entries[0]), first);
        EXPECT_EQ(BlocksBytes(entries[1]), second);
        std::string source;
        uint64_t offset = 0;
        EXPECT_EQ(raw->GetInPlaceFile(source, offset), c.inPlace);
        if (c.inPlace)
        {
            // Each file's bytes stand in the file at the data's offset.
            EXPECT_EQ(source, path);
            for (size_t i = 0; i < 2; ++i)
            {
                const WebStreamEntry& entry = entries[i];
                const std::vector<uint8_t> inFile(file.begin() + offset + entry.start, file.begin() + offset + entry.end);
                EXPECT_EQ(inFile, i == 0 ? first : second) << entry.name;
            }
            // The pages given back are read again from the file.
            raw->ReleaseInPlacePages();
            EXPECT_EQ(BlocksBytes(entries[1]), second);
        }
        download->Release();
    }
    std::remove(path.c_str());
}
