// The general-purpose heap allocator behind most labels ("ALLOC_DEFAULT",
// "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"): system-heap blocks with
// the shared block header, plus a bitmap of live block starts so that the
// memory manager can ask, on every free and in owner searches, whether a
// pointer is one of its blocks without touching the pointer's memory.
#pragma once

#include "Runtime/Core/Memory/AllocatorLock.h"
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstring>

// One bit per 16-byte granule of the 48-bit user address space, set for the
// start of every live block. A four-level radix tree grown on demand: root
// (address bits 36-47), level 1 (bits 24-35), level 2 (bits 13-23), and
// leaves of 512 bits for 8 KB of address space (word by bits 9-12, bit by
// bits 4-8) with a count of set bits. A leaf is released when its count drops
// to 0; the upper levels stay until the bitmap is destroyed. The last few
// leaves released are kept aside (all zeros again) for the next leaves
// needed, so windows that empty and fill again, as a batch of blocks freed
// and made anew does, cost no trips to the system heap. Not thread-safe: the
// owner locks.
class AllocationBitmap
{
public:
    enum
    {
        kRootBits = 12,
        kLevel1Bits = 12,
        kLevel2Bits = 11,
        kLeafWords = 16
    };
    struct Leaf
    {
        uint32_t words[kLeafWords];
        uint32_t count;
    };
    struct Level2
    {
        Leaf* leaves[1 << kLevel2Bits];
    };
    struct Level1
    {
        Level2* children[1 << kLevel1Bits];
    };
    struct Root
    {
        Level1* children[1 << kRootBits];
    };

    AllocationBitmap() = default;
    ~AllocationBitmap();
    AllocationBitmap(const AllocationBitmap&) = delete;
    AllocationBitmap& operator=(const AllocationBitmap&) = delete;

    // Sets the bit of ptr, creating missing nodes. Returns false (nothing
    // changed) when a node cannot be allocated or ptr lies beyond 48 bits.
    // bookkeeping grows by the size of every node created.
    bool Set(const void* ptr, size_t& bookkeeping)
    {
        return TrySetCached(ptr) || SetSlow(reinterpret_cast<uintptr_t>(ptr), bookkeeping);
    }
    // Set for the common case that needs no node: false (nothing changed)
    // when the leaf of ptr is not at hand, and Set must do it.
    bool TrySetCached(const void* ptr)
    {
        uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        Leaf* leaf = FindCachedLeaf(address);
        if (leaf == nullptr)
            return false;
        SetBit(*leaf, address);
        return true;
    }
    // Clears the bit of ptr; releases its leaf when that was the leaf's last
    // bit. Returns the bytes of the nodes released.
    size_t Clear(const void* ptr);
    // Clear for a bit that may not be set: false (nothing changed) when it is
    // not; released gets the bytes of the nodes released.
    bool TestAndClear(const void* ptr, size_t& released)
    {
        if (TryClearCached(ptr))
        {
            released = 0;
            return true;
        }
        return TestAndClearSlow(reinterpret_cast<uintptr_t>(ptr), released);
    }
    // TestAndClear for the common case that releases no node: true when the
    // bit was set and is cleared; false (nothing changed) when the leaf of
    // ptr is not at hand, the bit is not set or it is the leaf's last, and
    // TestAndClear must decide.
    bool TryClearCached(const void* ptr)
    {
        uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        Leaf* leaf = FindCachedLeaf(address);
        if (leaf == nullptr)
            return false;
        uint32_t& word = leaf->words[WordIndex(address)];
        uint32_t mask = BitMask(address);
        if ((word & mask) == 0 || leaf->count == 1)
            return false;
        word &= ~mask;
        leaf->count--;
        return true;
    }
    bool Test(const void* ptr) const;
    // Test for a block whose leaf is at hand (the common free), with no
    // call: false also when the leaf is not at hand, and Test must decide.
    bool TestCached(const void* ptr) const
    {
        uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        const Leaf* leaf = FindCachedLeaf(address);
        return leaf != nullptr && (leaf->words[WordIndex(address)] & BitMask(address)) != 0;
    }

private:
    enum
    {
        kLevel2Shift = 24, // address bits above a level-2 node's span
        kMaxSpareLeaves = 64
    };

    static unsigned LeafIndex(uintptr_t address) { return (address >> 13) & ((1u << kLevel2Bits) - 1); }
    static unsigned WordIndex(uintptr_t address) { return (address >> 9) & (kLeafWords - 1); }
    static uint32_t BitMask(uintptr_t address) { return 1u << ((address >> 4) & 31); }
    static void SetBit(Leaf& leaf, uintptr_t address)
    {
        uint32_t& word = leaf.words[WordIndex(address)];
        uint32_t mask = BitMask(address);
        if ((word & mask) == 0)
        {
            word |= mask;
            leaf.count++;
        }
    }

    // The leaf of address when its level-2 node is the cached one, or null.
    Leaf* FindCachedLeaf(uintptr_t address) const
    {
        return (address >> kLevel2Shift) == m_CachedRegion ? m_CachedLevel2->leaves[LeafIndex(address)] : nullptr;
    }
    // A zero-filled leaf, from the spares or the system heap; null when the
    // heap has no memory. bookkeeping grows by its size.
    Leaf* TakeLeaf(size_t& bookkeeping);
    // Keeps an emptied leaf as a spare, or frees it when there are enough.
    void ReleaseLeaf(Leaf* leaf);
    bool SetSlow(uintptr_t address, size_t& bookkeeping);
    bool TestAndClearSlow(uintptr_t address, size_t& released);
    // The level-2 node of address, or null.
    Level2* FindLevel2(uintptr_t address) const;
    // Creates the missing nodes on the way, adding their sizes to bookkeeping.
    Level2* FindOrCreateLevel2(uintptr_t address, size_t& bookkeeping);

    Root* m_Root = nullptr;
    // The last level-2 node looked up, which stays until the bitmap goes:
    // nearby blocks skip the three levels above their leaf.
    mutable uintptr_t m_CachedRegion = ~uintptr_t(0);
    mutable Level2* m_CachedLevel2 = nullptr;
    // Released leaves kept for reuse, chained through their first words
    // (which are zeroed again when one is taken).
    Leaf* m_SpareLeaves = nullptr;
    int m_SpareLeafCount = 0;
};

class NuvraDefaultAllocator;

// One thread's store of the small blocks it freed to one heap allocator,
// kept for its next requests of the same size class, and the statistics of
// the blocks it took from that store since it last held the allocator's lock.
// The blocks stay recorded in the allocator's bitmap (their header word says
// they are free), so taking one needs no lock. Lives in thread-local storage,
// constant-initialised; the allocator links it into its list while bound.
struct HeapThreadCache
{
    enum { kClassCount = 18 };
    NuvraDefaultAllocator* owner;
    void* bins[kClassCount]; // chained through each block's first word
    size_t cachedBytes;      // system-heap bytes of the blocks held
    // Taken from the bins since the thread last held the owner's lock (sizes
    // and count, in the owner's units). Written by this thread only, read by
    // the owner's statistics under its lock.
    std::atomic<size_t> takenBytes;
    std::atomic<size_t> takenBlocks;
    HeapThreadCache* previous;
    HeapThreadCache* next;
};

namespace HeapThreadCacheDetail
{
    enum { kMaxCachingAllocators = 4 };
}
// Initial-exec: the position-independent code the engine is built as would
// otherwise reach it through a call to the runtime's TLS look-up, which
// makes the allocate and free paths save registers around it.
extern thread_local constinit HeapThreadCache t_HeapThreadCaches[HeapThreadCacheDetail::kMaxCachingAllocators]
    __attribute__((tls_model("initial-exec")));

class NuvraDefaultAllocator final : public BaseAllocator
{
public:
    explicit NuvraDefaultAllocator(const char* name);
    // Live blocks and bitmap nodes are left alone, because blocks freed after
    // shutdown are dropped, not freed; so are other threads' stored blocks.
    ~NuvraDefaultAllocator() override;

    // Lets the memory manager's allocate and free paths keep each thread's
    // freed small blocks for its next requests (see HeapThreadCache). For
    // allocators that live until shutdown; a few at most per process (the
    // rest go on without, as they do under the address sanitizer).
    void EnableThreadCaches();
    bool HasThreadCaches() const { return m_CacheSlot >= 0; }
    // Frees the blocks the calling thread holds for this allocator.
    void ThreadCleanup() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    // One look-up and one lock for the memory manager's free.
    bool TryDeallocate(void* ptr) override;
    // True for a live block start (and any address in its 16-byte granule).
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) const override;
    size_t GetAllocatedBytes() override;
    size_t GetPeakAllocatedBytes() override;
    size_t GetNumberOfAllocations() const override;
    // Every live block reserves its size and the fixed overhead, so the
    // figure follows from two counters kept anyway (read together under the
    // lock, so that it is a value the allocator really had).
    size_t GetReservedBytes() override;
    // The bitmap's nodes and the fixed overhead of every live block, likewise.
    size_t GetBookKeepingBytes() override;
    size_t GetAllocatedBytesWithOverhead() override;
    void* GetAllocationRoot(const void* ptr) override { return const_cast<void*>(ptr); }

    // Allocate and TryDeallocate themselves, inline for the memory manager,
    // which routes most labels here and calls these without the vtable.
    void* AllocateBlock(size_t size, size_t align)
    {
        if (void* ptr = TryAllocateStored(size, align))
            return ptr;
        return AllocateFromSystem(size, align);
    }

    // The common allocation with thread caches: a block of the size's class
    // that the calling thread freed before. Makes no call, so that the
    // memory manager's entry point stays a leaf that saves no registers.
    // Null (nothing changed) when there is none or the request is not one
    // the stores serve (align above 16, size above kMaxCachedSize, a refusal
    // hook set), and AllocateBlock must serve it.
    void* TryAllocateStored(size_t size, size_t align)
    {
        if (m_CacheSlot < 0 || align > 16 || size > kMaxCachedSize)
            return nullptr;
        HeapThreadCache& cache = t_HeapThreadCaches[m_CacheSlot];
        unsigned sizeClass = SizeClass(size);
        void* ptr = cache.bins[sizeClass];
        if (ptr == nullptr || LowLevelAllocator::RefusesAny()) [[unlikely]]
            return nullptr;
        std::memcpy(&cache.bins[sizeClass], ptr, sizeof(void*));
        cache.cachedBytes -= ClassRawSize(sizeClass);
        AllocationHeader::WriteWord(ptr, size, true);
        AddToCounter(cache.takenBytes, size);
        AddToCounter(cache.takenBlocks, 1);
        return ptr;
    }

    bool TryDeallocateBlock(void* ptr)
    {
        {
            AllocatorLock::AutoLock lock(m_Lock);
            if (m_CacheSlot >= 0 && m_Bitmap.Test(ptr) && AllocationHeader::ReadWord(ptr) == kStoredWord)
                return false; // already free, in some thread's store
            size_t released;
            if (!m_Bitmap.TestAndClear(ptr, released))
                return false;
            RemoveBlockData(ptr, released);
        }
        LowLevelAllocator::FreeUnprefixed(AllocationHeader::GetRaw(ptr));
        return true;
    }

    // The common case of TryDeallocateBlock, which makes no call before the
    // system heap's free (or, with thread caches, none at all): the lock is
    // free, the block's leaf is at hand and keeps other blocks. True when the
    // block is freed; false (nothing changed) when TryDeallocateBlock must
    // decide. With thread caches it binds the calling thread's store first
    // when the thread has none, and stores the block wherever its leaf is.
    bool TryDeallocateCachedBlock(void* ptr)
    {
        if (m_CacheSlot >= 0)
        {
            HeapThreadCache& cache = t_HeapThreadCaches[m_CacheSlot];
            return (cache.owner == this || BindThreadCache(cache)) && TryStoreFreedBlock(ptr, false);
        }
        if (!m_Lock.TryLock())
            return false;
        if (!m_Bitmap.TryClearCached(ptr))
        {
            m_Lock.Unlock();
            return false;
        }
        UnregisterBlockData(AllocationHeader::GetSize(ptr));
        m_Lock.Unlock();
        LowLevelAllocator::FreeUnprefixed(AllocationHeader::GetRaw(ptr));
        return true;
    }

    // The common free with thread caches: a live small block with the
    // common padding, not null, goes to the calling thread's store. With
    // leafAtHand it makes no call, like TryAllocateStored, and also gives
    // false when the block's bitmap leaf is not at hand. False (nothing
    // changed) for every other block, and when the thread's store is not
    // bound to this allocator yet, the lock is held or the store is full:
    // then TryDeallocateCachedBlock and TryDeallocateBlock decide.
    bool TryStoreFreedBlock(void* ptr, bool leafAtHand = true)
    {
        if (m_CacheSlot < 0)
            return false;
        HeapThreadCache& cache = t_HeapThreadCaches[m_CacheSlot];
        if (cache.owner != this || !m_Lock.TryLock())
            return false;
        // The header is read once the bitmap says the block is one of ours.
        if (leafAtHand ? !m_Bitmap.TestCached(ptr) : !m_Bitmap.Test(ptr))
        {
            m_Lock.Unlock();
            return false;
        }
        // A stored block's word (kStoredWord) has the padded bit and a size
        // beyond every class, so the size test refuses it.
        size_t word = AllocationHeader::ReadWord(ptr);
        size_t size = word >> 1;
        unsigned sizeClass = SizeClass(size);
        if ((word & 1) == 0 || size > kMaxCachedSize || AllocationHeader::ReadPaddingWord(ptr) != kStoredPadding
            || cache.cachedBytes + ClassRawSize(sizeClass) > kMaxCachedBytes)
        {
            m_Lock.Unlock();
            return false;
        }
        FoldTakenBlocks(cache);
        UnregisterBlockData(size);
        AllocationHeader::WriteStoredWord(ptr, kStoredWord);
        m_Lock.Unlock();
        std::memcpy(ptr, &cache.bins[sizeClass], sizeof(void*));
        cache.bins[sizeClass] = ptr;
        cache.cachedBytes += ClassRawSize(sizeClass);
        return true;
    }

    // Blocks of at most this size are kept in thread caches.
    static constexpr size_t kMaxCachedSize = 256;
    // What one thread may keep for one allocator, in system-heap bytes.
    static constexpr size_t kMaxCachedBytes = 64 * 1024;

private:
    // Bytes a block costs beyond its size for a 16-byte aligned request: the
    // alignment slack and the header word. It is not added up block by
    // block: m_BookKeepingMemoryUsage holds the bitmap's node bytes only, and
    // the blocks' share follows from their count when it is read.
    static constexpr size_t kBlockOverhead = 16 + AllocationHeader::kHeaderOverhead;
    // The header word of a block held in a thread cache; no live block's
    // word (size << 1 | padded, size at most a quarter of the address space)
    // comes near it.
    static constexpr size_t kStoredWord = ~size_t(0);
    // The padding of the blocks kept: that of a 16-byte aligned request on
    // the system heap's 16-byte aligned blocks, so a kept block's address
    // serves such a request again.
    static constexpr size_t kStoredPadding = 8;

    // Size classes of 16 bytes: a block of class c has at least 16c + 8
    // system-heap bytes, so with its header 16 bytes in it holds any size of
    // that class. Every small block is asked of the system heap at its class
    // size (which is what the system heap gives for the exact size anyway),
    // so any small block freed can serve its class again.
    static unsigned SizeClass(size_t size) { return static_cast<unsigned>((size + 30) >> 4); }
    static size_t ClassRawSize(unsigned sizeClass) { return size_t(sizeClass) * 16 + 8; }
    static size_t RawRequestSize(size_t size, size_t align)
    {
        size_t raw = AllocationHeader::RawSize(size, align);
        if (size <= kMaxCachedSize && raw < ClassRawSize(SizeClass(size)))
            raw = ClassRawSize(SizeClass(size));
        return raw;
    }

    // A new block from the system heap, recorded; null when the heap has no
    // memory or a bitmap node cannot be made.
    void* AllocateFromSystem(size_t size, size_t align)
    {
        if (size > size_t(-1) / 4)
            return nullptr;
        void* raw = LowLevelAllocator::MallocUnprefixed(RawRequestSize(size, align));
        if (raw == nullptr)
            return nullptr;
        void* ptr = AllocationHeader::Write(raw, size, AllocationHeader::ComputePadding(raw, align));
        if (!RegisterAllocation(ptr, size))
        {
            LowLevelAllocator::FreeUnprefixed(raw);
            return nullptr;
        }
        return ptr;
    }

    // Links cache to this allocator for the calling thread; false when the
    // thread cannot be told to hand it back when it ends.
    bool BindThreadCache(HeapThreadCache& cache);
    // Frees cache's blocks and folds its statistics in; under neither lock.
    void ReleaseThreadCache(HeapThreadCache& cache);
    friend void ReleaseThreadCachesOfEndingThread(void*);
    // Moves what cache's thread took from its store into the totals, and
    // raises the peak to the totals (its thread's blocks are all counted
    // then); under m_Lock.
    void FoldTakenBlocks(HeapThreadCache& cache)
    {
        size_t blocks = cache.takenBlocks.load(std::memory_order_relaxed);
        if (blocks != 0)
        {
            AddToCounter(m_TotalRequestedBytes, cache.takenBytes.load(std::memory_order_relaxed));
            AddToCounter(m_NumAllocations, blocks);
            cache.takenBytes.store(0, std::memory_order_relaxed);
            cache.takenBlocks.store(0, std::memory_order_relaxed);
            RaisePeak(m_TotalRequestedBytes.load(std::memory_order_relaxed));
        }
    }
    // With thread caches the totals may dip below zero for a moment (a
    // block taken on one thread, freed on another before the first folds),
    // so they are compared as signed figures.
    void RaisePeak(size_t total)
    {
        if (static_cast<std::ptrdiff_t>(total) > static_cast<std::ptrdiff_t>(m_PeakRequestedBytes.load(std::memory_order_relaxed)))
            m_PeakRequestedBytes.store(total, std::memory_order_relaxed);
    }
    // The totals with every thread's taken blocks; under m_Lock.
    size_t LiveBytesLocked() const;
    size_t LiveBlocksLocked() const;

    // Records the block of size bytes at ptr and adds its statistics; false
    // (nothing recorded) when a bitmap node cannot be allocated.
    bool RegisterAllocation(const void* ptr, size_t size)
    {
        AllocatorLock::AutoLock lock(m_Lock);
        if (!m_Bitmap.TrySetCached(ptr) && !SetBitWithNodes(ptr))
            return false;
        AddToCounter(m_TotalRequestedBytes, size);
        AddToCounter(m_NumAllocations, 1);
        RaisePeak(m_TotalRequestedBytes.load(std::memory_order_relaxed));
        return true;
    }
    // The bitmap's Set where nodes may be made, counting them; under m_Lock.
    bool SetBitWithNodes(const void* ptr);
    void UnregisterAllocation(const void* ptr);
    // Statistics of a block leaving; under m_Lock.
    void RemoveBlockData(const void* ptr, size_t releasedNodeBytes)
    {
        if (releasedNodeBytes != 0)
            SubtractFromCounter(m_BookKeepingMemoryUsage, releasedNodeBytes);
        UnregisterBlockData(AllocationHeader::GetSize(ptr));
    }

    mutable AllocatorLock m_Lock; // guards the bitmap, the cache list and keeps statistics updates whole
    AllocationBitmap m_Bitmap;
    int m_CacheSlot = -1; // index in t_HeapThreadCaches, or -1 without thread caches
    HeapThreadCache* m_ThreadCaches = nullptr; // bound caches; under m_Lock
};
