// The sink side of block-cached I/O: a growable sink of bytes taken in blocks
// of one fixed size. BinaryWriteTransfer writes through a CacheWriteCursor
// over one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CacheWriterBase
{
public:
    virtual ~CacheWriterBase() = default;

    // Fixes the final length of what was written; true on success.
    virtual bool CompleteWriting(size_t length) = 0;
    // Makes block index writable, creating it (and every block before it) when
    // needed; end - begin is always the block size. Paired with UnlockBlock.
    virtual void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) = 0;
    virtual void UnlockBlock(size_t index) = 0;
    virtual size_t GetBlockSize() const = 0;
    // "MemoryStream" for the memory writers.
    virtual std::string GetPathName() const = 0;
    virtual size_t GetFileLength() const = 0;
    // The base reports "GetAddressOfMemory called on CacheWriterBase which
    // does not support it" and answers null.
    virtual void* GetAddressOfMemory();
};
