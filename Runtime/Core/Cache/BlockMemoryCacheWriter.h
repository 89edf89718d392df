// A CacheWriterBase over a list of 256-byte memory blocks that grows as it is
// written. Used to copy objects by serialization (read back with
// MemoryCacherReadBlocks over GetBlocks()) and by the data build to collect a
// file's bytes before they are written out.
#pragma once

#include "Runtime/Core/Cache/CacheWriterBase.h"

#include "Runtime/Core/Memory/MemoryManager.h"

#include <vector>

class BlockMemoryCacheWriter : public CacheWriterBase
{
public:
    enum { kBlockSize = 256 };

    // Blocks are allocated with label.
    explicit BlockMemoryCacheWriter(MemoryLabel label = kMemFile);
    ~BlockMemoryCacheWriter() override;
    BlockMemoryCacheWriter(const BlockMemoryCacheWriter&) = delete;
    BlockMemoryCacheWriter& operator=(const BlockMemoryCacheWriter&) = delete;

    // Keeps length / 256 + 1 blocks (frees the rest) and records length;
    // always true.
    bool CompleteWriting(size_t length) override;
    // Grows the list (zero-filled blocks) up to index.
    void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) override;
    void UnlockBlock(size_t) override {}
    size_t GetBlockSize() const override { return kBlockSize; }
    std::string GetPathName() const override { return "MemoryStream"; }
    // The completed length; before CompleteWriting, the bytes the blocks hold.
    size_t GetFileLength() const override;

    // The block pointers, for MemoryCacherReadBlocks (valid until the next
    // LockBlock or CompleteWriting).
    std::uint8_t* const* GetBlocks() const { return m_Blocks.data(); }
    size_t GetBlockCount() const { return m_Blocks.size(); }
    // Replaces out with the first GetFileLength() bytes.
    void CopyTo(std::vector<std::uint8_t>& out) const;

private:
    std::vector<std::uint8_t*> m_Blocks;
    MemoryLabel m_Label;
    size_t m_Length;
    bool m_Completed;
};
