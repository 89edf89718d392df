// The general-purpose heap allocator behind most labels ("ALLOC_DEFAULT",
// "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"): system-heap blocks with
// the shared block header, plus a bitmap of live block starts so that the
// memory manager can ask, on every free and in owner searches, whether a
// pointer is one of its blocks without touching the pointer's memory.
#pragma once

#include "Runtime/Core/Memory/BaseAllocator.h"

#include <mutex>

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
    bool Set(const void* ptr, size_t& bookkeeping);
    // Clears the bit of ptr; releases its leaf when that was the leaf's last
    // bit. Returns the bytes of the nodes released.
    size_t Clear(const void* ptr);
    bool Test(const void* ptr) const;

private:
    Root* m_Root = nullptr;
};

class NuvraDefaultAllocator : public BaseAllocator
{
public:
    explicit NuvraDefaultAllocator(const char* name);
    // Releases the lock only: live blocks and bitmap nodes are left alone,
    // because blocks freed after shutdown are dropped, not freed.
    ~NuvraDefaultAllocator() override {}

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    // True for a live block start (and any address in its 16-byte granule).
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) const override;
    void* GetAllocationRoot(const void* ptr) override { return const_cast<void*>(ptr); }

private:
    bool RegisterAllocation(const void* ptr);
    void UnregisterAllocation(const void* ptr);

    std::recursive_mutex m_Mutex; // guards the bitmap and keeps statistics updates whole
    AllocationBitmap m_Bitmap;
};
