// Bytes already in memory, served as a CacheReaderBase over an array of block
// pointers: a serialized file held in memory (102400-byte blocks) or an object
// clone written by a BlockMemoryCacheWriter (256-byte blocks). Neither the
// pointer array nor the blocks are owned.
#pragma once

#include "Runtime/Core/Cache/CacheReaderBase.h"

class MemoryCacherReadBlocks : public CacheReaderBase
{
public:
    // blockPointers holds (length + blockSize - 1) / blockSize blocks; every
    // block but the last is blockSize bytes long.
    MemoryCacherReadBlocks(std::uint8_t* const* blockPointers, size_t length, size_t blockSize);

    // Copies the overlap of [position, position + size) with each block;
    // bytes past the length are zero-filled after a reported error.
    void ReadDirect(void* destination, size_t position, size_t size) override;
    void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) override;
    void UnlockBlock(size_t) override {}
    size_t GetBlockSize() const override { return m_BlockSize; }
    std::string GetPathName() const override { return "none"; }
    size_t GetFileLength() const override { return m_Length; }
    // The first block (null for an empty source).
    void* GetAddressOfMemory() override;

private:
    std::uint8_t* const* m_Blocks;
    size_t m_Length;
    size_t m_BlockSize;
};
