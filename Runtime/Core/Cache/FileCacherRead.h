// A file read through a small least-recently-used cache of fixed-size blocks.
// Each serialized file opened from disk owns one (7168-byte blocks, 2 of them
// kept), so object reads touch few pages while whole-block bulk reads bypass
// the cache through ReadDirect. One thread at a time.
#pragma once

#include "Runtime/Core/Cache/CacheReaderBase.h"

#include "Runtime/Core/Files/File.h"

#include <map>

// One cached block: blockSize bytes of the file from index * blockSize.
struct CacheBlock
{
    std::uint8_t* data;
    std::int32_t blockIndex;
    std::int32_t lockCount;
    std::uint32_t lastUse;
};

class FileCacherRead : public CacheReaderBase
{
public:
    // Opens path (made absolute). When it cannot be opened, logs "Could not
    // open file %s for read" and keeps a length of 0 when the length cannot
    // be found either, so every cursor read then fails its bounds check.
    // blockSize must be a positive multiple of 4; maxBlocks at least 1.
    FileCacherRead(const std::string& path, size_t blockSize, int maxBlocks);
    // Frees every cached block and closes the file.
    ~FileCacherRead() override;

    void ReadDirect(void* destination, size_t position, size_t size) override;
    // A block that is not cached is read in, after the least recently used
    // unlocked block was freed when the cache is full. When every block is
    // locked the cache grows beyond maxBlocks until one is unlocked.
    void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) override;
    void UnlockBlock(size_t index) override;
    size_t GetBlockSize() const override { return m_BlockSize; }
    std::string GetPathName() const override { return m_Path; }
    size_t GetFileLength() const override { return m_FileLength; }
    void* GetAddressOfMemory() override;

    // Frees the unlocked block with the oldest use (lowest index on a tie);
    // false when every block is locked.
    bool FreeLeastRecentlyUsedBlock();

    // For tests and statistics: the number of blocks cached and whether one
    // index is among them.
    size_t GetCachedBlockCount() const { return m_Blocks.size(); }
    bool IsBlockCached(size_t index) const { return m_Blocks.count(index) != 0; }
    int GetBlockLockCount(size_t index) const;

private:
    // Valid bytes of block index: min(blockSize, fileLength - start), 0 past
    // the end.
    size_t ValidBytesInBlock(size_t index) const;

    std::map<size_t, CacheBlock> m_Blocks;
    size_t m_BlockSize;
    int m_MaxBlocks;
    size_t m_FileLength;
    std::uint32_t m_UseCounter;
    std::string m_Path;
    File m_File;
};
