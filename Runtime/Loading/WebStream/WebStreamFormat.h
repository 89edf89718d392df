// The web-stream container: the header every downloaded asset bundle starts
// with ("NuvraWeb" for an LZMA data area, "NuvraRaw" for stored bytes), its
// level table, the block layout readers keep the uncompressed data in, and
// the CRC-32 and SHA-1 helpers the bundle cache shares. The readers
// (FileStream and its subclasses) parse the directory that follows.
//
// Every number in a container is outside input: the parser checks each one
// against the bytes present before it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum
{
    // Readers that keep data in memory hold it in blocks of this size.
    kWebStreamBlockSize = 102400,
    // The directory fits within this many bytes at the start of the data.
    kWebStreamDirectoryLimit = 102400,
    // Decoding runs in output steps of this size.
    kWebStreamDecodeStep = 262144,
    // The header (and the LZMA payload header) lie within this first chunk.
    kWebStreamFirstChunkSize = 131072,
    // LZMA payload header: 5 property bytes, then an 8-byte size.
    kWebStreamLzmaHeaderSize = 13,
};

// The largest uncompressed data a reader accepts. An announced size beyond it
// is refused before anything is allocated for it.
const uint32_t kWebStreamMaxDataSize = 1024u * 1024u * 1024u;
// The largest LZMA dictionary a reader decodes with (after cutting it to the
// data size); the decoder allocates it whole before the first byte.
const uint32_t kWebStreamMaxDictionarySize = 64u * 1024u * 1024u;

struct WebStreamLevel
{
    uint32_t compressedEnd = 0;
    uint32_t uncompressedEnd = 0;
};

struct WebStreamHeader
{
    std::string signature;
    uint32_t formatVersion = 0;
    std::string firstString;
    std::string secondString;
    uint32_t unnamedValue = 0;
    uint32_t headerSize = 0;
    uint32_t levelsRequired = 0;
    std::vector<WebStreamLevel> levels;
    uint32_t completeFileSize = 0;
    bool compressed = false;
    bool complete = false;
};

enum WebStreamParseResult
{
    kWebStreamHeaderComplete = 0,
    kWebStreamHeaderNeedsMore = 1,
    kWebStreamHeaderInvalid = 2,
};

// Reads a header from [begin, end). 0: complete and valid (header.complete is
// set); 1: more bytes are needed; 2: not a container, or a header whose
// numbers contradict each other (levels required above the level count,
// level ends that go down, a
// level table or parsed header that does not fit the header size, a complete
// file size below the header size).
int ParseWebStreamHeader(WebStreamHeader& header, const uint8_t* begin, const uint8_t* end);

// Reads a NUL-terminated string at cursor; false (cursor unchanged) when no
// NUL comes before end.
bool ReadNulTerminatedString(const uint8_t*& cursor, const uint8_t* end, std::string& out);
// Reads a big-endian u32; false when fewer than 4 bytes remain.
bool ReadBigEndian32(const uint8_t*& cursor, const uint8_t* end, uint32_t& out);

// Block table size for an uncompressed size: one more than whole blocks, so
// an exact multiple still gets an empty last block.
inline size_t WebStreamBlockCount(uint32_t size) { return size / kWebStreamBlockSize + 1; }

// The IEEE 802.3 CRC-32 (reflected 0xEDB88320, start 0xFFFFFFFF, final
// complement), computed by zlib.
inline uint32_t InitCRC32() { return 0xFFFFFFFFu; }
uint32_t UpdateCRC32(uint32_t crc, const void* data, size_t length);
inline uint32_t FinalizeCRC32(uint32_t crc) { return ~crc; }

// SHA-1 of the bytes as 40 lowercase hexadecimal characters (out holds 41,
// with the terminating NUL).
void ComputeSHA1HexDigest(char* out, const void* data, size_t length);
