// Test helpers for the block-cache tests: a patterned byte image and a reader
// that records what a cursor asks of the reader it wraps.
#pragma once

#include "Runtime/Core/Cache/CacheReaderBase.h"

#include <cstdint>
#include <utility>
#include <vector>

// Byte i of the pattern; every 4-byte window differs, so misplaced reads show.
inline std::uint8_t CachePatternByte(size_t i)
{
    return static_cast<std::uint8_t>((i * 7 + i / 251 + 3) & 0xFF);
}

inline std::vector<std::uint8_t> MakeCachePattern(size_t length)
{
    std::vector<std::uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = CachePatternByte(i);
    return bytes;
}

// Forwards every call to inner and records direct reads and block locks.
class RecordingCacheReader : public CacheReaderBase
{
public:
    explicit RecordingCacheReader(CacheReaderBase& inner) : m_Inner(inner) {}

    void ReadDirect(void* destination, size_t position, size_t size) override
    {
        directReads.emplace_back(position, size);
        m_Inner.ReadDirect(destination, position, size);
    }
    void LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end) override
    {
        locks.push_back(index);
        m_Inner.LockBlock(index, begin, end);
    }
    void UnlockBlock(size_t index) override
    {
        unlocks.push_back(index);
        m_Inner.UnlockBlock(index);
    }
    size_t GetBlockSize() const override { return m_Inner.GetBlockSize(); }
    std::string GetPathName() const override { return m_Inner.GetPathName(); }
    size_t GetFileLength() const override { return m_Inner.GetFileLength(); }

    std::vector<std::pair<size_t, size_t>> directReads;
    std::vector<size_t> locks;
    std::vector<size_t> unlocks;

private:
    CacheReaderBase& m_Inner;
};
