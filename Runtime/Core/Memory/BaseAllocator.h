// The interface shared by every engine allocator, through which the memory
// manager allocates, frees, asks who owns a pointer and collects statistics,
// and the block header that the heap allocators put in front of each block.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

class BaseAllocator
{
public:
    explicit BaseAllocator(const char* name);
    virtual ~BaseAllocator() {}
    BaseAllocator(const BaseAllocator&) = delete;
    BaseAllocator& operator=(const BaseAllocator&) = delete;

    // align is a power of two. Returns null when the memory is not there.
    virtual void* Allocate(size_t size, size_t align) = 0;
    // Returns null on failure, leaving ptr valid.
    virtual void* Reallocate(void* ptr, size_t size, size_t align);
    // ptr must be a live block of this allocator, or null.
    virtual void Deallocate(void* ptr) = 0;
    // True when ptr is a live block of this allocator.
    virtual bool Contains(const void* ptr) = 0;
    virtual bool IsActive() { return true; }
    virtual bool CheckHeap() { return true; }
    virtual bool CheckPointer(const void*) { return true; }

    virtual size_t GetAllocatedBytes() { return m_TotalRequestedBytes.load(std::memory_order_relaxed); }
    virtual size_t GetAllocatedBytesWithOverhead()
    {
        return m_TotalRequestedBytes.load(std::memory_order_relaxed) + m_BookKeepingMemoryUsage.load(std::memory_order_relaxed);
    }
    virtual size_t GetReservedBytes() { return m_TotalReservedBytes.load(std::memory_order_relaxed); }
    virtual size_t GetPeakAllocatedBytes() { return m_PeakRequestedBytes.load(std::memory_order_relaxed); }
    virtual void FillFreeBlockHistogram(int* /*counts*/, int /*bins*/) {}
    virtual void FillUsedBlockHistogram(int* /*counts*/, int /*bins*/) {}
    // The size requested for a live block.
    virtual size_t GetPtrSize(const void*) const { return 0; }
    virtual void* GetAllocationRoot(const void*) { return nullptr; }
    virtual const char* GetName() const { return m_Name; }
    virtual void ThreadInitialize(BaseAllocator* /*allocator*/) {}
    virtual void ThreadCleanup() {}
    virtual void FrameMaintenance(bool /*cleanup*/) {}
    // Frees ptr when it is a live block of this allocator and says whether it
    // was: Contains and Deallocate as one step, which allocators that keep a
    // record of their blocks do with one look-up.
    virtual bool TryDeallocate(void* ptr)
    {
        if (ptr == nullptr || !Contains(ptr))
            return false;
        Deallocate(ptr);
        return true;
    }

    // The allocator's own overhead.
    virtual size_t GetBookKeepingBytes() { return m_BookKeepingMemoryUsage.load(std::memory_order_relaxed); }

    virtual size_t GetNumberOfAllocations() const { return m_NumAllocations.load(std::memory_order_relaxed); }
    int GetAllocatorIdentifier() const { return m_AllocatorIdentifier; }

protected:
    // Statistics of one live block. Each allocator serialises its writers (by
    // its lock, or by belonging to one thread), so the counters are updated
    // with plain loads and stores; they are atomic only so that readers on
    // other threads see whole values.
    void RegisterAllocationData(size_t requestedSize, size_t overhead)
    {
        RegisterBlockData(requestedSize);
        AddToCounter(m_BookKeepingMemoryUsage, overhead);
    }
    void RegisterDeallocationData(size_t requestedSize, size_t overhead)
    {
        UnregisterBlockData(requestedSize);
        SubtractFromCounter(m_BookKeepingMemoryUsage, overhead);
    }
    // The same without the overhead, for allocators whose overhead per block
    // is fixed and so follows from the block count when it is read.
    void RegisterBlockData(size_t requestedSize)
    {
        size_t total = m_TotalRequestedBytes.load(std::memory_order_relaxed) + requestedSize;
        m_TotalRequestedBytes.store(total, std::memory_order_relaxed);
        AddToCounter(m_NumAllocations, 1);
        if (total > m_PeakRequestedBytes.load(std::memory_order_relaxed))
            m_PeakRequestedBytes.store(total, std::memory_order_relaxed);
    }
    void UnregisterBlockData(size_t requestedSize)
    {
        SubtractFromCounter(m_TotalRequestedBytes, requestedSize);
        SubtractFromCounter(m_NumAllocations, 1);
    }
    static void AddToCounter(std::atomic<size_t>& counter, size_t amount)
    {
        counter.store(counter.load(std::memory_order_relaxed) + amount, std::memory_order_relaxed);
    }
    static void SubtractFromCounter(std::atomic<size_t>& counter, size_t amount)
    {
        counter.store(counter.load(std::memory_order_relaxed) - amount, std::memory_order_relaxed);
    }

    const char* m_Name;
    int m_AllocatorIdentifier;
    std::atomic<size_t> m_NumAllocations;
    std::atomic<size_t> m_TotalRequestedBytes;
    std::atomic<size_t> m_TotalReservedBytes;
    std::atomic<size_t> m_BookKeepingMemoryUsage;
    std::atomic<size_t> m_PeakRequestedBytes;
};

// Block header of the heap allocators. A request (size, align) takes a raw
// block of size + align + kHeaderOverhead bytes. The header word (a size_t,
// (size << 1) | padded) sits just before the caller's pointer, and when the
// padding is not 0 a 32-bit word just before the header holds the padding.
// Raw blocks are at least 4-aligned, so a non-zero padding has room for it.
namespace AllocationHeader
{
    enum { kHeaderSize = sizeof(size_t), kHeaderOverhead = sizeof(size_t) - 1 };

    inline size_t RawSize(size_t size, size_t align) { return size + align + kHeaderOverhead; }

    inline size_t ComputePadding(const void* raw, size_t align)
    {
        return (align - 1) & (0 - reinterpret_cast<uintptr_t>(raw) - kHeaderSize);
    }

    // Writes the header into raw and returns the caller's pointer.
    inline void* Write(void* raw, size_t size, size_t padding)
    {
        char* base = static_cast<char*>(raw);
        if (padding != 0)
        {
            uint32_t padding32 = static_cast<uint32_t>(padding);
            std::memcpy(base + padding - sizeof(uint32_t), &padding32, sizeof(padding32));
        }
        size_t word = (size << 1) | (padding != 0 ? 1 : 0);
        std::memcpy(base + padding, &word, sizeof(word));
        return base + padding + kHeaderSize;
    }

    // Rewrites the header word of a block at ptr whose padding stays.
    inline void WriteWord(void* ptr, size_t size, bool padded)
    {
        size_t word = (size << 1) | (padded ? 1 : 0);
        std::memcpy(static_cast<char*>(ptr) - kHeaderSize, &word, sizeof(word));
    }

    // Puts a word that is no size in the header (a block kept free).
    inline void WriteStoredWord(void* ptr, size_t word)
    {
        std::memcpy(static_cast<char*>(ptr) - kHeaderSize, &word, sizeof(word));
    }

    inline size_t ReadWord(const void* ptr)
    {
        size_t word;
        std::memcpy(&word, static_cast<const char*>(ptr) - kHeaderSize, sizeof(word));
        return word;
    }

    inline size_t GetSize(const void* ptr) { return ReadWord(ptr) >> 1; }

    inline size_t GetPadding(const void* ptr)
    {
        if ((ReadWord(ptr) & 1) == 0)
            return 0;
        uint32_t padding;
        std::memcpy(&padding, static_cast<const char*>(ptr) - kHeaderSize - sizeof(uint32_t), sizeof(padding));
        return padding;
    }

    // The 32-bit word before the header word, which holds the padding of a
    // padded block (test the header word's low bit first).
    inline uint32_t ReadPaddingWord(const void* ptr)
    {
        uint32_t padding;
        std::memcpy(&padding, static_cast<const char*>(ptr) - kHeaderSize - sizeof(uint32_t), sizeof(padding));
        return padding;
    }

    inline void* GetRaw(const void* ptr)
    {
        return const_cast<char*>(static_cast<const char*>(ptr)) - kHeaderSize - GetPadding(ptr);
    }
}
