// The source side of block-cached I/O: a source of bytes served in blocks of
// one fixed size. Serialized files are read through one (a file behind a small
// block cache, or blocks already in memory); CacheReadCursor walks it.
// Positions and lengths are 64-bit byte counts from the start of the source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CacheReaderBase
{
public:
    virtual ~CacheReaderBase() = default;

    // Copies size bytes at an absolute position into destination, bypassing
    // any cursor's locked block. Bytes that lie beyond the source's end are
    // zero-filled (after a reported error), never read from outside it. A
    // request whose end wraps around (position + size past the largest size)
    // describes no real destination: it is reported and nothing is written.
    virtual void ReadDirect(void* destination, size_t position, size_t size) = 0;
    // Makes block index readable. begin is its first byte, end one past its
    // last valid byte; a block at or past the source's end is empty
    // (begin == end, begin still a valid pointer). Every LockBlock is paired
    // with one UnlockBlock of the same index.
    virtual void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) = 0;
    virtual void UnlockBlock(size_t index) = 0;
    virtual size_t GetBlockSize() const = 0;
    // The name of the source, for messages: a path, or "none".
    virtual std::string GetPathName() const = 0;
    virtual size_t GetFileLength() const = 0;
    // Address of the source's bytes where they are contiguous in memory; the
    // base reports "GetAddressOfMemory called on CacheReaderBase which does not
    // support it" and answers null.
    virtual void* GetAddressOfMemory();

protected:
    // Sets inside to the number of bytes of [position, position + size) that
    // lie inside a source of length bytes, computed without wrapping. A request that runs
    // past the end is reported here with error; a wrapping one also answers
    // false, and the reader then writes nothing.
    static bool ClipDirectRead(size_t position, size_t size, size_t length, const char* error, size_t& inside);
};
