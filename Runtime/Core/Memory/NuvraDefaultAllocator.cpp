// General-purpose heap allocator with a bitmap of live blocks.
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"

#include "Runtime/Core/Memory/LowLevelAllocator.h"

#include <cstdlib>
#include <cstring>

namespace DefaultAllocatorDetail
{
    template<class Node>
    Node* CreateNode(size_t& bookkeeping)
    {
        Node* node = static_cast<Node*>(LowLevelAllocator::Calloc(1, sizeof(Node)));
        if (node != nullptr)
            bookkeeping += sizeof(Node);
        return node;
    }
}



// The nodes, spare leaves among them, stay allocated like the blocks they
// record: allocators are destroyed in place at shutdown, and what they hold
// then is dropped, not freed.
AllocationBitmap::~AllocationBitmap()
{
}

AllocationBitmap::Leaf* AllocationBitmap::TakeLeaf(size_t& bookkeeping)
{
    Leaf* leaf = m_SpareLeaves;
    if (leaf == nullptr)
        return DefaultAllocatorDetail::CreateNode<Leaf>(bookkeeping);
    std::memcpy(&m_SpareLeaves, leaf->words, sizeof(m_SpareLeaves));
    std::memset(leaf->words, 0, sizeof(m_SpareLeaves));
    m_SpareLeafCount--;
    bookkeeping += sizeof(Leaf);
    return leaf;
}

void AllocationBitmap::ReleaseLeaf(Leaf* leaf)
{
    if (m_SpareLeafCount == kMaxSpareLeaves)
    {
        LowLevelAllocator::Free(leaf);
        return;
    }
    std::memcpy(leaf->words, &m_SpareLeaves, sizeof(m_SpareLeaves));
    m_SpareLeaves = leaf;
    m_SpareLeafCount++;
}

AllocationBitmap::Level2* AllocationBitmap::FindLevel2(uintptr_t address) const
{
    uintptr_t region = address >> kLevel2Shift;
    if (region == m_CachedRegion)
        return m_CachedLevel2;
    if ((address >> 48) != 0 || m_Root == nullptr)
        return nullptr;
    Level1* level1 = m_Root->children[(address >> 36) & ((1u << kRootBits) - 1)];
    if (level1 == nullptr)
        return nullptr;
    Level2* level2 = level1->children[(address >> 24) & ((1u << kLevel1Bits) - 1)];
    if (level2 != nullptr)
    {
        m_CachedRegion = region;
        m_CachedLevel2 = level2;
    }
    return level2;
}

AllocationBitmap::Level2* AllocationBitmap::FindOrCreateLevel2(uintptr_t address, size_t& bookkeeping)
{
    if (Level2* level2 = FindLevel2(address))
        return level2;
    if ((address >> 48) != 0)
        return nullptr;
    if (m_Root == nullptr && (m_Root = DefaultAllocatorDetail::CreateNode<Root>(bookkeeping)) == nullptr)
        return nullptr;
    Level1*& level1 = m_Root->children[(address >> 36) & ((1u << kRootBits) - 1)];
    if (level1 == nullptr && (level1 = DefaultAllocatorDetail::CreateNode<Level1>(bookkeeping)) == nullptr)
        return nullptr;
    Level2*& level2 = level1->children[(address >> 24) & ((1u << kLevel1Bits) - 1)];
    if (level2 == nullptr && (level2 = DefaultAllocatorDetail::CreateNode<Level2>(bookkeeping)) == nullptr)
        return nullptr;
    return level2;
}

bool AllocationBitmap::SetSlow(uintptr_t address, size_t& bookkeeping)
{
    Level2* level2 = FindOrCreateLevel2(address, bookkeeping);
    if (level2 == nullptr)
        return false;
    Leaf*& leaf = level2->leaves[LeafIndex(address)];
    if (leaf == nullptr && (leaf = TakeLeaf(bookkeeping)) == nullptr)
        return false;
    SetBit(*leaf, address);
    return true;
}

size_t AllocationBitmap::Clear(const void* ptr)
{
    size_t released = 0;
    TestAndClear(ptr, released);
    return released;
}

bool AllocationBitmap::TestAndClearSlow(uintptr_t address, size_t& released)
{
    released = 0;
    Level2* level2 = FindLevel2(address);
    if (level2 == nullptr)
        return false;
    Leaf*& leaf = level2->leaves[LeafIndex(address)];
    uint32_t mask = BitMask(address);
    if (leaf == nullptr || (leaf->words[WordIndex(address)] & mask) == 0)
        return false;
    leaf->words[WordIndex(address)] &= ~mask;
    if (--leaf->count == 0)
    {
        ReleaseLeaf(leaf);
        leaf = nullptr;
        released = sizeof(Leaf);
    }
    return true;
}

bool AllocationBitmap::Test(const void* ptr) const
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (const Leaf* leaf = FindCachedLeaf(address))
        return (leaf->words[WordIndex(address)] & BitMask(address)) != 0;
    const Level2* level2 = FindLevel2(address);
    if (level2 == nullptr)
        return false;
    const Leaf* leaf = level2->leaves[LeafIndex(address)];
    return leaf != nullptr && (leaf->words[WordIndex(address)] & BitMask(address)) != 0;
}

NuvraDefaultAllocator::NuvraDefaultAllocator(const char* name)
    : BaseAllocator(name)
{
}

void* NuvraDefaultAllocator::Allocate(size_t size, size_t align)
{
    return AllocateBlock(size, align);
}

void* NuvraDefaultAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (size > size_t(-1) / 4)
        return nullptr;
    size_t oldSize = AllocationHeader::GetSize(ptr);
    size_t oldPadding = AllocationHeader::GetPadding(ptr);
    void* oldRaw = AllocationHeader::GetRaw(ptr);

    // Unregister first: once realloc has run, the old address may already be
    // reused by another thread's allocation.
    UnregisterAllocation(ptr);
    char* raw = static_cast<char*>(LowLevelAllocator::ReallocUnprefixed(oldRaw, AllocationHeader::RawSize(size, align)));
    if (raw == nullptr)
    {
        RegisterAllocation(ptr, oldSize);
        return nullptr;
    }
    size_t padding = AllocationHeader::ComputePadding(raw, align);
    if (padding != oldPadding)
        std::memmove(raw + padding + AllocationHeader::kHeaderSize, raw + oldPadding + AllocationHeader::kHeaderSize, oldSize < size ? oldSize : size);
    void* result = AllocationHeader::Write(raw, size, padding);
    if (RegisterAllocation(result, size))
        return result;

    // No memory for a bitmap node: the old block is gone already, so move the
    // contents to a block that can be registered, or stop rather than hand
    // out a block that a later free would misroute.
    void* moved = Allocate(size, align);
    if (moved == nullptr)
        std::abort();
    std::memcpy(moved, result, size);
    LowLevelAllocator::FreeUnprefixed(raw);
    return moved;
}

void NuvraDefaultAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    UnregisterAllocation(ptr);
    LowLevelAllocator::FreeUnprefixed(AllocationHeader::GetRaw(ptr));
}

bool NuvraDefaultAllocator::TryDeallocate(void* ptr)
{
    return TryDeallocateBlock(ptr);
}

bool NuvraDefaultAllocator::Contains(const void* ptr)
{
    AllocatorLock::AutoLock lock(m_Lock);
    return m_Bitmap.Test(ptr);
}

size_t NuvraDefaultAllocator::GetReservedBytes()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return m_TotalRequestedBytes.load(std::memory_order_relaxed) + kBlockOverhead * m_NumAllocations.load(std::memory_order_relaxed);
}

size_t NuvraDefaultAllocator::GetBookKeepingBytes()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return m_BookKeepingMemoryUsage.load(std::memory_order_relaxed) + kBlockOverhead * m_NumAllocations.load(std::memory_order_relaxed);
}

size_t NuvraDefaultAllocator::GetAllocatedBytesWithOverhead()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return m_TotalRequestedBytes.load(std::memory_order_relaxed) + m_BookKeepingMemoryUsage.load(std::memory_order_relaxed)
        + kBlockOverhead * m_NumAllocations.load(std::memory_order_relaxed);
}

size_t NuvraDefaultAllocator::GetPtrSize(const void* ptr) const
{
    return AllocationHeader::GetSize(ptr);
}

bool NuvraDefaultAllocator::SetBitWithNodes(const void* ptr)
{
    size_t bookkeeping = 0;
    bool set = m_Bitmap.Set(ptr, bookkeeping);
    if (bookkeeping != 0)
        AddToCounter(m_BookKeepingMemoryUsage, bookkeeping);
    return set;
}

void NuvraDefaultAllocator::UnregisterAllocation(const void* ptr)
{
    AllocatorLock::AutoLock lock(m_Lock);
    RemoveBlockData(ptr, m_Bitmap.Clear(ptr));
}
