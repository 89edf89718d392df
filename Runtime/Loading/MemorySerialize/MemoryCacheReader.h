// A block source over a ByteBuffer, so that the block-cached read transfer runs
// straight over bytes in memory: it hands out 256-byte windows into the buffer
// without copying.
#pragma once

#include "Runtime/Core/Cache/CacheReaderBase.h"

class ByteBuffer;

class MemoryCacheReader : public CacheReaderBase
{
public:
    enum { kBlockSize = 256 };

    // buffer is not owned and must outlive the reader; it must not change
    // size while blocks are locked.
    explicit MemoryCacheReader(const ByteBuffer& buffer);

    // Copies the bytes of [position, position + size) that lie inside the
    // buffer; any part beyond its end is zero-filled after a reported error.
    void ReadDirect(void* destination, size_t position, size_t size) override;
    // begin = data + 256 x index, end = begin + the smaller of 256 and the
    // bytes left; a block at or past the end of the buffer has null begin and
    // end. Counts the lock.
    void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) override;
    void UnlockBlock(size_t index) override;
    size_t GetBlockSize() const override { return kBlockSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    size_t GetFileLength() const override;
    void* GetAddressOfMemory() override;

    // Blocks locked and not yet unlocked.
    int GetLockCount() const { return m_LockCount; }

private:
    const ByteBuffer* m_Buffer;
    int m_LockCount;
};
