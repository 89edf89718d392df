// Web-stream containers written by the data build's container writer, read
// back by the memory readers whole and in chunks, and malformed on purpose.
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/CompressedFileStreamMemory.h"
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Gives the same bytes for the same size and seed, so a test can build its expected data anew. The
// unsigned arithmetic wraps, which is defined, and the + 1 gives seed 0 a nonzero start.
std::vector<uint8_t> Pattern(size_t size, uint32_t seed)
{
    std::vector<uint8_t> bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& b : bytes)
    {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the low bits of a generator with a power-of-two modulus
        // repeat after short periods.
        b = uint8_t(state >> 16);
    }
    return bytes;
}

// The member data comes to 251077 bytes, so with blocks of 102400 it reaches into a third block.
// The empty member checks that an entry whose start equals its end keeps its place in the order.
std::vector<WebStreamContainerFile> SampleFiles()
{
    return {{"CAB-first", Pattern(1000, 1)}, {"empty", {}}, {"CAB-second", Pattern(250000, 2)}, {"last", Pattern(77, 3)}};
}

WebStreamContainer Write(const std::vector<WebStreamContainerFile>& files, bool compressed, uint32_t version = 3)
{
    WebStreamContainerOptions options;
    options.compressed = compressed;
    options.formatVersion = version;
    WebStreamContainer container;
    std::string error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is recorded
    // here and the caller still gets a container to go on with.
    EXPECT_TRUE(WriteWebStreamContainer(files, options, container, error)) << error;
    return container;
}

// Reads a container as a download does: header first, then the data area
// handed over in chunks of the given size.
std::unique_ptr<FileStream> Read(const std::vector<uint8_t>& bytes, size_t chunk, uint32_t expectedCRC)
{
    WebStreamHeader header;
    EXPECT_EQ(kWebStreamHeaderComplete, ParseWebStreamHeader(header, bytes.data(), bytes.data() + bytes.size()));
    std::unique_ptr<FileStream> stream;
    // The header's flag picks the reader. A compressed payload announces its own uncompressed
    // size, whereas the raw reader has to be told how much to expect before its first byte.
    if (header.compressed)
        stream.reset(new CompressedFileStreamMemory());
    else
    {
        auto* raw = new UncompressedFileStream();
        // Works for format versions 2 and 3. A version 1 header leaves completeFileSize at 0, so
        // such a container cannot be read back through this helper when it is uncompressed.
        raw->SetSize(header.completeFileSize - header.headerSize);
        stream.reset(raw);
    }
    // Set before any data is processed. Passing 0 turns the CRC check off, which tests use to
    // reach the length and directory errors behind it.
    stream->SetExpectedCRC(expectedCRC);
    // The chunk must not be 0, or the loop would not advance. The min below trims the last piece:
    // 10 bytes in chunks of 4 arrive as 4, 4 and 2.
    for (size_t at = header.headerSize; at < bytes.size(); at += chunk)
    {
        stream->Process(bytes.data() + at, std::min(chunk, bytes.size() - at));
        // The directory may still be incomplete after a small chunk, so the refresh is the
        // tolerant one, which leaves no error behind.
        stream->RefreshDirectory(false);
    }
    // Length and CRC are judged here, once no more data can come, so GetError means little before
    // this call.
    stream->Finish();
    return stream;
}

// Start and end are offsets into the uncompressed data, not into a block, and an entry may span
// several blocks. With blocks of 102400, offset 102405 is byte 5 of block 1. An empty entry skips
// the loop and touches no block.
std::vector<uint8_t> EntryBytes(const WebStreamEntry& entry)
{
    std::vector<uint8_t> bytes;
    for (uint32_t p = entry.start; p < entry.end; ++p)
        bytes.push_back(entry.blocks[p / kWebStreamBlockSize][p % kWebStreamBlockSize]);
    return bytes;
}

// The two ASSERT checks leave this helper but not the calling test. The one on the count also
// keeps entries[i] in range in the loop.
void ExpectFiles(const FileStream& stream, const std::vector<WebStreamContainerFile>& files)
{
    ASSERT_EQ("", stream.GetError());
    const std::vector<WebStreamEntry> entries = stream.GetEntries();
    ASSERT_EQ(files.size(), entries.size());
    for (size_t i = 0; i < files.size(); ++i)
    {
        EXPECT_EQ(files[i].name, entries[i].name);
        EXPECT_EQ(files[i].bytes.size(), entries[i].end - entries[i].start);
        EXPECT_TRUE(EntryBytes(entries[i]) == files[i].bytes) << files[i].name;
    }
}

// Overwrites four bytes in place, so at + 3 must lie inside the vector. Header and directory
// fields use this order: 0x7FFFFFFF is stored as 7F FF FF FF.
void PutBigEndian32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    bytes[at] = uint8_t(value >> 24);
    bytes[at + 1] = uint8_t(value >> 16);
    bytes[at + 2] = uint8_t(value >> 8);
    bytes[at + 3] = uint8_t(value);
}

// The log callback is a plain function without state, so its messages go to this global. A test
// has to clear it before capturing.
std::vector<std::string> g_Logged;
void CaptureLog(const char* message, const char*, int) { g_Logged.push_back(message); }
}

TEST(WebStreamHashes, KnownDigests)
{
    // The array has a fourth byte, the terminator; the explicit length of 3 keeps it out of both
    // digests.
    const char abc[] = "abc";
    EXPECT_EQ(0x352441C2u, FinalizeCRC32(UpdateCRC32(InitCRC32(), abc, 3)));
    // Pieces give the same CRC as the whole.
    EXPECT_EQ(FinalizeCRC32(UpdateCRC32(UpdateCRC32(InitCRC32(), "a", 1), "bc", 2)), 0x352441C2u);
    // The standard check value, and no bytes at all.
    EXPECT_EQ(0xCBF43926u, FinalizeCRC32(UpdateCRC32(InitCRC32(), "123456789", 9)));
    // With length 0 the null pointer must not be read, and the untouched start state finalizes to
    // 0.
    EXPECT_EQ(0u, FinalizeCRC32(UpdateCRC32(InitCRC32(), nullptr, 0)));
    // An empty member between two others changes nothing.
    EXPECT_EQ(0x352441C2u, FinalizeCRC32(UpdateCRC32(UpdateCRC32(UpdateCRC32(InitCRC32(), "a", 1), nullptr, 0), "bc", 2)));
    // A SHA-1 digest is 20 bytes, which makes 40 hex digits and a terminator.
    char digest[41];
    ComputeSHA1HexDigest(digest, abc, 3);
    EXPECT_STREQ("a9993e364706816aba3e25717850c26c9cd0d89d", digest);
}

TEST(WebStreamHeaderParse, WrittenHeadersParseForEveryVersion)
{
    for (uint32_t version : {1u, 2u, 3u})
    {
        const WebStreamContainer container = Write(SampleFiles(), false, version);
        WebStreamHeader header;
        const std::vector<uint8_t>& b = container.bytes;
        ASSERT_EQ(kWebStreamHeaderComplete, ParseWebStreamHeader(header, b.data(), b.data() + b.size())) << version;
        EXPECT_TRUE(header.complete);
        EXPECT_FALSE(header.compressed);
        EXPECT_EQ(container.headerSize, header.headerSize);
        ASSERT_EQ(1u, header.levels.size());
        EXPECT_EQ(container.uncompressedSize, header.levels[0].uncompressedEnd);
        // Version 1 has no complete size to report, so the parser must give 0 for it; from version
        // 2 on it equals the length of the whole container.
        EXPECT_EQ(version >= 2 ? b.size() : 0u, header.completeFileSize);
        // Every cut inside the header asks for more bytes.
        for (size_t cut = 0; cut < container.headerSize; ++cut)
            EXPECT_EQ(kWebStreamHeaderNeedsMore, ParseWebStreamHeader(header, b.data(), b.data() + cut)) << cut;
    }
}

TEST(WebStreamHeaderParse, RejectsWhatIsNotAContainerOrContradictsItself)
{
    const WebStreamContainer container = Write(SampleFiles(), true);
    // Counts back from the header's end: a last 4-byte field, the complete size, one 8-byte level
    // record, the level count and the levels required, 24 bytes in all. This holds for a single
    // level. The header size is the field just before.
    const size_t levelsAt = container.headerSize - 4 - 4 - 8 - 4 - 4;  // levels required, level count
    struct Case
    {
        const char* what;
        size_t at;
        uint32_t value;
        int expected;
    };
    // A header size beyond the bytes is no contradiction yet, since more bytes could still arrive,
    // so it asks for more. In the level table case 0x20000000 records of 8 bytes make 4294967296,
    // which is 0 in 32 bits, so a wrapped product must not pass the size check.
    const Case cases[] = {
        {"levels required above level count", levelsAt, 3, kWebStreamHeaderInvalid},
        {"level table larger than the header", levelsAt + 4, 0x20000000, kWebStreamHeaderInvalid},
        {"header size beyond the bytes", levelsAt - 4, 0x7FFFFFFF, kWebStreamHeaderNeedsMore},
        {"header size inside the level table", levelsAt - 4, 20, kWebStreamHeaderInvalid},
        {"complete size below the header size", container.headerSize - 8, 10, kWebStreamHeaderInvalid},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = container.bytes;
        PutBigEndian32(bytes, c.at, c.value);
        // The value 3 marks the first case, as no other case uses it. The level count next to it
        // becomes 2, so the header asks for 3 levels out of 2.
        if (c.value == 3)
            PutBigEndian32(bytes, c.at + 4, 2);
        WebStreamHeader header;
        EXPECT_EQ(c.expected, ParseWebStreamHeader(header, bytes.data(), bytes.data() + bytes.size())) << c.what;
        EXPECT_FALSE(header.complete) << c.what;
    }
    const uint8_t other[] = "NuvraZip\0\0\0\0\3";
    WebStreamHeader header;
    EXPECT_EQ(kWebStreamHeaderInvalid, ParseWebStreamHeader(header, other, other + sizeof(other)));
    // The first five bytes, "Nuvra", also begin both known signatures, so the parser cannot refuse
    // yet; the full text settles it.
    EXPECT_EQ(kWebStreamHeaderNeedsMore, ParseWebStreamHeader(header, other, other + 5));
}

// The parameters are whether the container is compressed and the chunk size it is fed in.
class WebStreamChunkedRead : public ::testing::TestWithParam<std::tuple<bool, size_t>>
{
};

TEST_P(WebStreamChunkedRead, GivesEveryFileWithItsBytesAndCRC)
{
    const auto [compressed, chunk] = GetParam();
    const std::vector<WebStreamContainerFile> files = SampleFiles();
    const WebStreamContainer container = Write(files, compressed);
    std::unique_ptr<FileStream> stream = Read(container.bytes, chunk, container.crc);
    ExpectFiles(*stream, files);
    // Progress counts uncompressed bytes for both readers, whatever the size of the payload that
    // was fed in.
    EXPECT_EQ(container.uncompressedSize, stream->GetProcessed());
    EXPECT_EQ(compressed ? 0 : 2, stream->GetKind());
}

// Two formats times seven sizes give 14 tests. Among the sizes, 13 is the length of an LZMA
// payload header, 102400 is one block, and 1 << 30 delivers everything in one call.
INSTANTIATE_TEST_SUITE_P(Chunks, WebStreamChunkedRead,
    ::testing::Combine(::testing::Bool(), ::testing::Values(size_t(1), size_t(2), size_t(13), size_t(4097),
        size_t(102400), size_t(131072), size_t(1) << 30)));

TEST(WebStreamRead, ChunkSizesFromOneByteUpOnASmallContainer)
{
    const std::vector<WebStreamContainerFile> files = {{"a", Pattern(40, 4)}, {"b", Pattern(3, 5)}};
    for (bool compressed : {false, true})
    {
        const WebStreamContainer container = Write(files, compressed);
        // Runs up to the length of the whole container, which is more than the data area, so each
        // possible split point and the single-call case are covered.
        for (size_t chunk = 1; chunk <= container.bytes.size(); ++chunk)
        {
            SCOPED_TRACE(testing::Message() << "compressed " << compressed << " chunk " << chunk);
            ExpectFiles(*Read(container.bytes, chunk, container.crc), files);
        }
    }
}

TEST(WebStreamRead, DamagedContainersEndWithTheirError)
{
    const std::vector<WebStreamContainerFile> files = SampleFiles();
    for (bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed ? "NuvraWeb" : "NuvraRaw");
        const WebStreamContainer good = Write(files, compressed);
        // Wrong CRC: the message names both values.
        std::unique_ptr<FileStream> stream = Read(good.bytes, 65536, good.crc ^ 1);
        // Formatted with %x, so both values appear in lower case and without leading zeros, just
        // as the reader prints them.
        char expected[160];
        std::snprintf(expected, sizeof(expected),
            "CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load AssetBundle", good.crc ^ 1,
            good.crc);
        EXPECT_EQ(expected, stream->GetError());
        // Cut short: without a CRC the length check catches it.
        std::vector<uint8_t> cut(good.bytes.begin(), good.bytes.end() - 100);
        // The header is untouched and still announces the full size, so the missing 100 bytes show
        // up as a length error once Finish runs.
        EXPECT_EQ("Bad file length.", Read(cut, 4096, 0)->GetError());
        EXPECT_NE("", Read(cut, 4096, good.crc)->GetError());
    }
}

TEST(WebStreamRead, DirectoryEntriesOutsideTheDataOrOverlappingAreRefused)
{
    const std::vector<WebStreamContainerFile> files = {{"a", Pattern(10, 6)}, {"b", Pattern(10, 7)}};
    const WebStreamContainer good = Write(files, false);
    // Directory: count, "a\0" offset size, "b\0" offset size.
    const size_t firstOffsetAt = good.headerSize + 4 + 2;
    // Ten bytes further on: 4 for the first offset, 4 for the first size and 2 for "b\0".
    const size_t secondOffsetAt = firstOffsetAt + 8 + 2;
    struct Case
    {
        const char* what;
        size_t at;
        uint32_t value;
    };
    // The data area is 44 bytes: a 24-byte directory, then "a" at 24 and "b" at 34. An offset of
    // 30 therefore falls inside "a". The wrapping size gives 24 + 0xFFFFFFF0, which is 8 in 32
    // bits and would look in range to a plain sum check. A count of 3 makes the reader take member
    // data for a third entry.
    const Case cases[] = {
        {"size passing the data", firstOffsetAt + 4, 1000},
        {"offset plus size wrapping", firstOffsetAt + 4, 0xFFFFFFF0u},
        {"second overlapping the first", secondOffsetAt, 30},
        {"count beyond the entries", good.headerSize, 3},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = good.bytes;
        PutBigEndian32(bytes, c.at, c.value);
        std::unique_ptr<FileStream> stream = Read(bytes, 7, 0);
        EXPECT_EQ("Invalid Nuvra Web File (Can't read Directory).", stream->GetError()) << c.what;
        EXPECT_TRUE(stream->GetEntries().empty()) << c.what;
    }
}

TEST(WebStreamRead, DirectoryPastTheFirstBlockIsUnreadable)
{
    // 2000 entries of 60-byte names: the directory passes 102400 bytes.
    std::vector<WebStreamContainerFile> files;
    // An entry takes at least 70 bytes: 60 letters, one to four digits, a terminator and 8 bytes
    // of offset and size. The 2000 entries thus need over 140000 bytes.
    for (int i = 0; i < 2000; ++i)
        files.push_back({std::string(60, 'n') + std::to_string(i), {uint8_t(i)}});
    const WebStreamContainer container = Write(files, true);
    EXPECT_EQ("Invalid Nuvra Web File (Can't read Directory).", Read(container.bytes, 50000, 0)->GetError());
    // With a CRC the check that follows replaces it, having covered nothing.
    EXPECT_EQ("CRC Mismatch. Provided 1234, calculated 0 from downloaded data. Will not load AssetBundle",
        Read(container.bytes, 50000, 0x1234)->GetError());
}

TEST(WebStreamRead, EntriesAppearOnlyOnceTheirBytesArrived)
{
    const std::vector<WebStreamContainerFile> files = {{"small", Pattern(100, 8)}, {"big", Pattern(300000, 9)}};
    const WebStreamContainer container = Write(files, false);
    WebStreamHeader header;
    ParseWebStreamHeader(header, container.bytes.data(), container.bytes.data() + container.bytes.size());
    UncompressedFileStream stream;
    stream.SetSize(header.completeFileSize - header.headerSize);
    // The directory takes 30 bytes and "small" ends at 130, while "big" ends at 300130. So 1000
    // bytes complete the first entry and leave the second one out, and the refresh still succeeds.
    stream.Process(container.bytes.data() + header.headerSize, 1000);
    EXPECT_TRUE(stream.RefreshDirectory(false));
    ASSERT_EQ(1u, stream.GetEntries().size());
    EXPECT_EQ("small", stream.GetEntries()[0].name);
    stream.Process(container.bytes.data() + header.headerSize + 1000, container.bytes.size() - header.headerSize - 1000);
    stream.Finish();
    ExpectFiles(stream, files);
}

TEST(WebStreamRead, TolerantRefreshLeavesNoErrorButStrictOneDoes)
{
    const WebStreamContainer container = Write(SampleFiles(), false);
    UncompressedFileStream stream;
    stream.SetSize(container.uncompressedSize);
    // The count takes four bytes, so three of them leave the directory unreadable without proving
    // it wrong.
    stream.Process(container.bytes.data() + container.headerSize, 3);  // part of the count
    EXPECT_FALSE(stream.RefreshDirectory(false));
    EXPECT_EQ("", stream.GetError());
    EXPECT_FALSE(stream.RefreshDirectory(true));
    EXPECT_EQ("Invalid Nuvra Web File (Can't read Directory).", stream.GetError());
}

TEST(WebStreamRead, RawReaderDropsAChunkPastItsSize)
{
    UncompressedFileStream stream;
    stream.SetSize(102400);
    std::vector<uint8_t> chunk(102401, 0);
    g_Logged.clear();
    SetLogCallback(CaptureLog, true);
    stream.Process(chunk.data(), chunk.size());
    // The callback is reset before the first assertion, so a failing one cannot leave later tests
    // logging into this vector.
    SetLogCallback(nullptr, false);
    ASSERT_EQ(1u, g_Logged.size());
    EXPECT_EQ("Processing more than expected, 102401 < 102400", g_Logged[0]);
    // The chunk is one byte too long and is dropped whole, not filled up to the limit. The reader
    // records no error at that point; the lack of data surfaces in Finish.
    EXPECT_EQ(0u, stream.GetProcessed());
    EXPECT_EQ("", stream.GetError());
    stream.Finish();
    EXPECT_EQ("Bad file length.", stream.GetError());
}

TEST(WebStreamRead, ExactBlockMultipleGetsAnEmptyLastBlock)
{
    // Both values fit size / 102400 + 1, so a size that is an exact multiple counts one block more
    // than its bytes fill.
    EXPECT_EQ(2u, WebStreamBlockCount(102400));
    EXPECT_EQ(1u, WebStreamBlockCount(102399));
    // One file that ends exactly at the end of block 0.
    const std::vector<WebStreamContainerFile> files = {{"f", Pattern(102400 - 4 - 2 - 8, 10)}};
    const WebStreamContainer container = Write(files, true);
    // The directory takes 14 bytes, 4 for the count, 2 for "f\0" and 8 for offset and size, which
    // the member's length leaves room for.
    ASSERT_EQ(102400u, container.uncompressedSize);
    std::unique_ptr<FileStream> stream = Read(container.bytes, 9999, container.crc);
    ExpectFiles(*stream, files);
    EXPECT_NE(nullptr, stream->GetEntries()[0].blocks[0]);
    // The extra block has no memory. Code that walks an entry must stop at its end, as EntryBytes
    // does, and not follow this pointer.
    EXPECT_EQ(nullptr, stream->GetEntries()[0].blocks[1]);
}

TEST(WebStreamLzma, PayloadHeaderAndStreamFaults)
{
    const std::vector<WebStreamContainerFile> files = SampleFiles();
    WebStreamContainerOptions options;
    options.sizeHighWord = 0xDEADBEEF;
    WebStreamContainer container;
    std::string error;
    ASSERT_TRUE(WriteWebStreamContainer(files, options, container, error));
    // Bytes 9 to 12 of the size are ignored.
    ExpectFiles(*Read(container.bytes, 5000, container.crc), files);

    // An LZMA payload opens with one properties byte and four bytes of dictionary size, so its
    // size field starts at offset 5.
    const size_t sizeAt = container.headerSize + 5;
    // Returns a changed copy and leaves the container as it was. The size is little-endian, unlike
    // the header fields: 0x01020304 is stored as 04 03 02 01.
    auto withSize = [&](uint32_t size) {
        std::vector<uint8_t> bytes = container.bytes;
        for (int i = 0; i < 4; ++i)
            bytes[sizeAt + i] = uint8_t(size >> (8 * i));
        return bytes;
    };
    // A stream that decodes more than announced, or less.
    EXPECT_EQ("Bad file length.", Read(withSize(container.uncompressedSize - 1), 5000, 0)->GetError());
    EXPECT_EQ("Bad file length.", Read(withSize(container.uncompressedSize + 1), 5000, 0)->GetError());
    EXPECT_EQ("Invalid Nuvra Web File (uncompressed size 4294967295 over the limit of 1073741824).",
        Read(withSize(0xFFFFFFFFu), 5000, 0)->GetError());

    // A hostile dictionary size costs no more than the data: the decoder's
    // dictionary is cut to the announced size.
    std::vector<uint8_t> hugeDictionary = container.bytes;
    for (int i = 1; i < 5; ++i)
        hugeDictionary[container.headerSize + i] = 0xFF;
    ExpectFiles(*Read(hugeDictionary, 5000, container.crc), files);

    std::vector<uint8_t> badProperties = container.bytes;
    // The properties byte packs three small numbers and must be below 9 * 5 * 5 = 225, so 255
    // cannot be decoded.
    badProperties[container.headerSize] = 0xFF;
    const std::string propsMessage = Read(badProperties, 5000, 0)->GetError();
    // Just the start of the message and the properties are compared, because the decoder's own
    // error number stands between them.
    EXPECT_EQ(0u, propsMessage.find("Invalid Nuvra Web File (Couldn't Decode LZMA Header, Error ")) << propsMessage;
    EXPECT_NE(std::string::npos, propsMessage.find(", props: ff")) << propsMessage;

    std::vector<uint8_t> shortPayload(container.bytes.begin(), container.bytes.begin() + container.headerSize + 12);
    // The header's complete size no longer matches, which the reader does not see.
    CompressedFileStreamMemory stream;
    stream.Process(shortPayload.data() + container.headerSize, 12);
    stream.Finish();
    EXPECT_EQ("Invalid Nuvra Web File (LZMA header to short, got 12, needed 13).", stream.GetError());

    std::vector<uint8_t> corrupt = container.bytes;
    // Starts well past the 13-byte payload header, so the decoder gets going and meets the damage
    // later. XOR with a nonzero value is sure to change the byte. Which check trips first is left
    // open.
    for (size_t i = container.headerSize + 40; i < corrupt.size(); i += 97)
        corrupt[i] ^= 0x5A;
    EXPECT_NE("", Read(corrupt, 5000, container.crc)->GetError());
}
