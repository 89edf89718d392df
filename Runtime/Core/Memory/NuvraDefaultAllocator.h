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
// to 0; the upper levels stay until the bitmap is destroyed. Not thread-safe:
// the owner locks.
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
        uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        if (Leaf* leaf = FindCachedLeaf(address))
        {
            SetBit(*leaf, address);
            return true;
        }
        return SetSlow(address, bookkeeping);
    }
    // Clears the bit of ptr; releases its leaf when that was the leaf's last
    // bit. Returns the bytes of the nodes released.
    size_t Clear(const void* ptr);
    // Clear for a bit that may not be set: false (nothing changed) when it is
    // not; released gets the bytes of the nodes released.
    bool TestAndClear(const void* ptr, size_t& released)
    {
        uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        Leaf* leaf = FindCachedLeaf(address);
        uint32_t mask = BitMask(address);
        if (leaf == nullptr || (leaf->words[WordIndex(address)] & mask) == 0 || leaf->count == 1)
            return TestAndClearSlow(address, released);
        leaf->words[WordIndex(address)] &= ~mask;
        leaf->count--;
        released = 0;
        return true;
    }
    bool Test(const void* ptr) const;

private:
    enum { kLevel2Shift = 24 }; // address bits above a level-2 node's span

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

private:
    // Bytes a block costs beyond its size for a 16-byte aligned request: the
    // alignment slack and the header word.
    static constexpr size_t kBlockOverhead = 16 + AllocationHeader::kHeaderOverhead;

    // Records the block of size bytes at ptr and adds its statistics; false
    // (nothing recorded) when a bitmap node cannot be allocated.
    bool RegisterAllocation(const void* ptr, size_t size)
    {
        AllocatorLock::AutoLock lock(m_Lock);
        size_t bookkeeping = 0;
        bool set = m_Bitmap.Set(ptr, bookkeeping);
        if (bookkeeping != 0)
            AddToCounter(m_BookKeepingMemoryUsage, bookkeeping);
        if (!set)
            return false;
        RegisterAllocationData(size, kBlockOverhead);
        return true;
    }
    void UnregisterAllocation(const void* ptr);
    // Statistics of a block leaving; under m_Lock.
    void RemoveBlockData(const void* ptr, size_t releasedNodeBytes)
    {
        if (releasedNodeBytes != 0)
            SubtractFromCounter(m_BookKeepingMemoryUsage, releasedNodeBytes);
        RegisterDeallocationData(AllocationHeader::GetSize(ptr), kBlockOverhead);
    }

    AllocatorLock m_Lock; // guards the bitmap and keeps statistics updates whole
    AllocationBitmap m_Bitmap;
};
