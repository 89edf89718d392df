// A stack of short-lived memory owned by one thread: one block used
// last-in-first-out. Blocks that do not fit go to the allocator of
// kMemTempOverflow. The memory manager gives every engine thread one
// (through TLSAllocator) for kMemTempAlloc; code may also make its own for
// the scratch memory of one job.
//
// Each allocation in the block is preceded by two 32-bit words: at ptr - 8 the
// offset of the previous allocation (0 = none), which chains the live and the
// freed-out-of-order allocations, and at ptr - 4 the header (size << 1) | freed.
#pragma once

#include "Runtime/Core/Memory/BaseAllocator.h"

class StackAllocator : public BaseAllocator
{
public:
    enum { kHeaderRoom = 8 };
    // Takes the block at once; blockSize must stay below 2^31 bytes. A block
    // the system refuses leaves a stack of size 0 that sends everything to
    // the overflow allocator.
    StackAllocator(size_t blockSize, const char* name);
    ~StackAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) const override;

    // Replaces the block by one of blockSize bytes. Only an empty stack can
    // change its size; returns false otherwise or when the memory is missing.
    bool SetBlockSize(size_t blockSize);

    bool IsEmpty() const { return m_LastAlloc == nullptr; }
    bool InBlock(const void* ptr) const
    {
        const char* p = static_cast<const char*>(ptr);
        return p >= m_Block && p < m_Block + m_BlockSize;
    }
    // Live stack memory, or overflow memory that the overflow allocator holds.
    bool Owns(const void* ptr);
    bool IsOverflowPointer(const void* ptr);
    size_t GetBlockSize() const { return m_BlockSize; }
    // Bytes between the block start and the end of the most recent allocation.
    size_t GetUsedBlockBytes() const;

private:
    static uint32_t ReadWord(const char* at);
    static void WriteWord(char* at, uint32_t value);
    uint32_t Header(const void* ptr) const { return ReadWord(static_cast<const char*>(ptr) - 4); }
    char* Previous(const void* ptr) const;
    char* Top() const;

    char* m_Block;
    size_t m_BlockSize;
    char* m_LastAlloc; // caller's pointer of the most recent live allocation
};
