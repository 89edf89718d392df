// Web-stream header parsing and the hashing helpers (see WebStreamFormat.h).
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>

// Turns the first bytes of a container into a WebStreamHeader and supplies the checksum and digest
// helpers. The parser keeps no state between calls: each call starts again at begin, so a caller
// with a growing buffer repeats it while the result asks for more bytes. The two read helpers move
// the caller's cursor only on success, which lets the parser chain them with || and stop at the
// first short read.
bool ReadNulTerminatedString(const uint8_t*& cursor, const uint8_t* end, std::string& out)
{
    const void* nul = std::memchr(cursor, 0, static_cast<size_t>(end - cursor));
    if (nul == nullptr)
        return false;
    const uint8_t* stop = static_cast<const uint8_t*>(nul);
    out.assign(reinterpret_cast<const char*>(cursor), static_cast<size_t>(stop - cursor));
    cursor = stop + 1;
    return true;
}

bool ReadBigEndian32(const uint8_t*& cursor, const uint8_t* end, uint32_t& out)
{
    if (end - cursor < 4)
        return false;
    out = (uint32_t(cursor[0]) << 24) | (uint32_t(cursor[1]) << 16) | (uint32_t(cursor[2]) << 8) | uint32_t(cursor[3]);
    cursor += 4;
    return true;
}

int ParseWebStreamHeader(WebStreamHeader& header, const uint8_t* begin, const uint8_t* end)
{
    // Cleared before the first return, so a header object that is parsed again never keeps an old
    // complete flag. The other fields may hold partly read values until the flag is set.
    header.complete = false;
    const uint8_t* cursor = begin;
    if (begin == nullptr || end <= begin)
        return kWebStreamHeaderNeedsMore;
    if (!ReadNulTerminatedString(cursor, end, header.signature))
        return kWebStreamHeaderNeedsMore;
    if (header.signature != "NuvraWeb" && header.signature != "NuvraRaw")
        return kWebStreamHeaderInvalid;
    header.compressed = header.signature == "NuvraWeb";

    if (!ReadBigEndian32(cursor, end, header.formatVersion)
        || !ReadNulTerminatedString(cursor, end, header.firstString)
        || !ReadNulTerminatedString(cursor, end, header.secondString)
        || !ReadBigEndian32(cursor, end, header.unnamedValue)
        || !ReadBigEndian32(cursor, end, header.headerSize))
        return kWebStreamHeaderNeedsMore;
    // headerSize counts from begin, signature included. Data bytes may already follow the header,
    // so available can be larger than headerSize.
    const size_t available = static_cast<size_t>(end - begin);
    if (header.headerSize > available)
        return kWebStreamHeaderNeedsMore;

    uint32_t levelCount = 0;
    if (!ReadBigEndian32(cursor, end, header.levelsRequired) || !ReadBigEndian32(cursor, end, levelCount))
        return kWebStreamHeaderNeedsMore;
    if (header.levelsRequired > levelCount)
        return kWebStreamHeaderInvalid;
    // The whole header is present now, so a level table that does not fit
    // inside it is a lie, not a short read; checking first keeps a hostile
    // count from sizing the table.
    const size_t parsed = static_cast<size_t>(cursor - begin);
    // The first test works in 64 bits, so a huge count cannot wrap; the second adds the bytes
    // already parsed. With headerSize 60, parsed 50 and 2 levels, 16 passes the first test, but 50
    // + 16 = 66 fails the second.
    if (uint64_t(levelCount) * 8 > uint64_t(header.headerSize) || parsed + size_t(levelCount) * 8 > header.headerSize)
        return kWebStreamHeaderInvalid;
    header.levels.resize(levelCount);
    uint32_t previousEnd = 0;
    for (WebStreamLevel& level : header.levels)
    {
        if (!ReadBigEndian32(cursor, end, level.compressedEnd) || !ReadBigEndian32(cursor, end, level.uncompressedEnd))
            return kWebStreamHeaderNeedsMore;
        // Each level contains the ones before it.
        if (level.uncompressedEnd < previousEnd)
            return kWebStreamHeaderInvalid;
        // Equal ends are accepted: 100, 100, 250 passes, while 100, 90 is refused.
        previousEnd = level.uncompressedEnd;
    }

    // Zero stands for a size that was not given, as in format version 1, and skips the size check
    // below.
    header.completeFileSize = 0;
    if (header.formatVersion >= 2)
    {
        if (!ReadBigEndian32(cursor, end, header.completeFileSize))
            return kWebStreamHeaderNeedsMore;
        if (header.formatVersion >= 3)
        {
            uint32_t reserved = 0;
            if (!ReadBigEndian32(cursor, end, reserved))
                return kWebStreamHeaderNeedsMore;
        }
    }
    // The version-dependent fields are read against end, not headerSize, so they can run into data
    // bytes behind the header; this catches that. A header with unread bytes left over is
    // accepted.
    if (static_cast<size_t>(cursor - begin) > header.headerSize)
        return kWebStreamHeaderInvalid;
    if (header.completeFileSize != 0 && header.completeFileSize < header.headerSize)
        return kWebStreamHeaderInvalid;
    header.complete = true;
    return kWebStreamHeaderComplete;
}

uint32_t UpdateCRC32(uint32_t crc, const void* data, size_t length)
{
    // zlib answers its initial value for a null buffer, whatever the CRC so far.
    if (length == 0)
        return crc;
    // zlib works on the finished value; the running value here is its complement.
    return ~static_cast<uint32_t>(crc32_z(~crc, static_cast<const Bytef*>(data), length));
}

// SHA-1 yields 20 bytes, so the loop fills out[0] to out[39] and the NUL lands in out[40]. The
// high half of each byte comes first: 0x3F becomes "3f".
void ComputeSHA1HexDigest(char* out, const void* data, size_t length)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(data, length, digest, &digestLength, EVP_sha1(), nullptr);
    static const char kHex[] = "0123456789abcdef";
    for (unsigned int i = 0; i < digestLength; ++i)
    {
        out[i * 2] = kHex[digest[i] >> 4];
        out[i * 2 + 1] = kHex[digest[i] & 0xF];
    }
    out[digestLength * 2] = '\0';
}
