// The general-purpose heap allocator behind most labels ("ALLOC_DEFAULT",
// "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"): system-heap blocks with
// the shared block header, plus a bitmap of live block starts so that the
// memory manager can ask, on every free and in owner searches, whether a
// pointer is one of its blocks without touching the pointer's memory.
#pragma once

#include "Runtime/Core/Memory/AllocatorLock.h"
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"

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

class NuvraDefaultAllocator final : public BaseAllocator
{
public:
    explicit NuvraDefaultAllocator(const char* name);
    // Live blocks and bitmap nodes are left alone, because blocks freed after
    // shutdown are dropped, not freed.
    ~NuvraDefaultAllocator() override {}

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    // One look-up and one lock for the memory manager's free.
    bool TryDeallocate(void* ptr) override;
    // True for a live block start (and any address in its 16-byte granule).
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) const override;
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
        if (size > size_t(-1) / 4)
            return nullptr;
        void* raw = LowLevelAllocator::MallocUnprefixed(AllocationHeader::RawSize(size, align));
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

    bool TryDeallocateBlock(void* ptr)
    {
        {
            AllocatorLock::AutoLock lock(m_Lock);
            size_t released;
            if (!m_Bitmap.TestAndClear(ptr, released))
                return false;
            RemoveBlockData(ptr, released);
        }
        LowLevelAllocator::FreeUnprefixed(AllocationHeader::GetRaw(ptr));
        return true;
    }

    // The common case of TryDeallocateBlock, which makes no call before the
    // system heap's free: the lock is free, the block's leaf is at hand and
    // keeps other blocks. True when the block is freed; false (nothing
    // changed) when TryDeallocateBlock must decide.
    bool TryDeallocateCachedBlock(void* ptr)
    {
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

private:
    // Bytes a block costs beyond its size for a 16-byte aligned request: the
    // alignment slack and the header word. It is not added up block by
    // block: m_BookKeepingMemoryUsage holds the bitmap's node bytes only, and
    // the blocks' share follows from their count when it is read.
    static constexpr size_t kBlockOverhead = 16 + AllocationHeader::kHeaderOverhead;

    // Records the block of size bytes at ptr and adds its statistics; false
    // (nothing recorded) when a bitmap node cannot be allocated.
    bool RegisterAllocation(const void* ptr, size_t size)
    {
        AllocatorLock::AutoLock lock(m_Lock);
        if (!m_Bitmap.TrySetCached(ptr) && !SetBitWithNodes(ptr))
            return false;
        RegisterBlockData(size);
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

    AllocatorLock m_Lock; // guards the bitmap and keeps statistics updates whole
    AllocationBitmap m_Bitmap;
};
