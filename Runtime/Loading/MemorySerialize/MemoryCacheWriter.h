// A block sink over a ByteBuffer: the write transfer's cursor locks 256-byte
// blocks that are windows into the buffer, which grows block by block as they
// are written and is trimmed to the written length once at the end.
#pragma once

#include "Runtime/Core/Cache/CacheWriterBase.h"

class ByteBuffer;

class MemoryCacheWriter : public CacheWriterBase
{
public:
    enum { kBlockSize = 256 };

    // buffer is not owned and must outlive the writer.
    explicit MemoryCacheWriter(ByteBuffer& buffer);

    // Sets the buffer's size to length, then trims owned storage to it.
    // False only when the buffer had to grow and could not.
    bool CompleteWriting(size_t length) override;
    // Grows the buffer to at least 256 x index + 256 bytes (new bytes are 0);
    // begin = data + 256 x index, end = begin + 256. Counts the lock. The
    // window stays valid until the next LockBlock or CompleteWriting. Running
    // out of memory here stops the process.
    void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) override;
    void UnlockBlock(size_t index) override;
    size_t GetBlockSize() const override { return kBlockSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    size_t GetFileLength() const override;

    int GetLockCount() const { return m_LockCount; }

private:
    ByteBuffer* m_Buffer;
    int m_LockCount;
};
