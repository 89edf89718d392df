// A heap allocator that carves blocks out of large TLSF pools and gives
// requests too big for a pool their own system block. The memory manager's
// fallback allocator ("ALLOC_FALLBACK") is one: it serves everything before
// start-up and after shutdown, and static strings.
#pragma once

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Threads/Mutex.h"

class DynamicHeapAllocator : public BaseAllocator
{
public:
    // poolSize: bytes per pool. Rounded requests below splitThreshold are
    // served from a separate list of pools (0: one list for everything).
    // useLocking: every operation runs under the allocator's lock; otherwise
    // the caller serialises allocations (list changes and Contains still lock).
    DynamicHeapAllocator(size_t poolSize, size_t splitThreshold, bool useLocking, const char* name);
    // Releases every pool and large block (live blocks become invalid).
    ~DynamicHeapAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    // True for any address inside a pool, and for the exact pointer of a
    // large allocation.
    bool Contains(const void* ptr) override;
    bool CheckHeap() override;
    void FillFreeBlockHistogram(int* counts, int bins) override;
    void FillUsedBlockHistogram(int* counts, int bins) override;
    size_t GetPtrSize(const void* ptr) const override { return AllocationHeader::GetSize(ptr); }
    void* GetAllocationRoot(const void* ptr) override { return const_cast<void*>(ptr); }

    // Diagnostics for tests and reports.
    int GetPoolCount(bool smallList);
    size_t GetPoolMemorySize(int index, bool smallList);
    int GetLargeAllocationCount();

    // Raw request for (size, align): the size class that the pools serve.
    static size_t RoundRequestSize(size_t size, size_t align);

private:
    struct HeapPool
    {
        HeapPool* next;
        HeapPool* prev;
        void* tlsf;
        char* memory;
        size_t size;
        size_t liveBlocks;
        size_t requestedBytes;
        bool smallList;
    };
    struct LargeAllocation
    {
        LargeAllocation* next;
        void* block;
        void* userPtr;
        size_t size;
    };

    HeapPool*& PoolList(bool smallList) { return smallList ? m_SmallPools : m_LargePools; }
    HeapPool* FindPool(const void* address);
    void MovePoolToFront(HeapPool*& list, HeapPool* pool);
    void LinkPoolAtFront(HeapPool*& list, HeapPool* pool);
    void UnlinkPool(HeapPool*& list, HeapPool* pool);
    void* AllocateFromPools(HeapPool*& list, size_t size, size_t rounded, HeapPool*& usedPool);
    void ReleasePool(HeapPool* pool);
    void WidenExtent(const void* begin, size_t size);
    template<class Visit>
    void WalkPools(Visit visit);

    size_t m_PoolSize;
    size_t m_SplitThreshold;
    bool m_UseLocking;
    HeapPool* m_SmallPools; // front = the most recently successful pool
    HeapPool* m_LargePools;
    LargeAllocation* m_LargeAllocations; // newest first
    Mutex m_Mutex;
    // Lowest and highest address of every pool or large block this allocator
    // ever held. Contains rejects addresses outside without taking the lock:
    // global delete asks on every call.
    std::atomic<uintptr_t> m_ExtentBegin;
    std::atomic<uintptr_t> m_ExtentEnd;
};
