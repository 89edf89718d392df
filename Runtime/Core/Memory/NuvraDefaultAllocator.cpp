// General-purpose heap allocator with a bitmap of live blocks.
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"

#include "Runtime/Core/Memory/LowLevelAllocator.h"

#include <cstdlib>

namespace DefaultAllocatorDetail
{
    // Bytes a block costs beyond its size for a 16-byte aligned request: the
    // alignment slack and the header word.
    const size_t kBlockOverhead = 16 + AllocationHeader::kHeaderOverhead;

    struct BitmapPath
    {
        unsigned root, level1, level2, word, bit;
    };

    bool GetBitmapPath(const void* ptr, BitmapPath& path)
    {
        uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        if ((address >> 48) != 0)
            return false;
        path.bit = (address >> 4) & 31;
        path.word = (address >> 9) & 15;
        path.level2 = (address >> 13) & ((1u << AllocationBitmap::kLevel2Bits) - 1);
        path.level1 = (address >> 24) & ((1u << AllocationBitmap::kLevel1Bits) - 1);
        path.root = (address >> 36) & ((1u << AllocationBitmap::kRootBits) - 1);
        return true;
    }

    template<class Node>
    Node* CreateNode(size_t& bookkeeping)
    {
        Node* node = static_cast<Node*>(LowLevelAllocator::Calloc(1, sizeof(Node)));
        if (node != nullptr)
            bookkeeping += sizeof(Node);
        return node;
    }
}



AllocationBitmap::~AllocationBitmap()
{
}

bool AllocationBitmap::Set(const void* ptr, size_t& bookkeeping)
{
    DefaultAllocatorDetail::BitmapPath path;
    if (!DefaultAllocatorDetail::GetBitmapPath(ptr, path))
        return false;
    if (m_Root == nullptr && (m_Root = DefaultAllocatorDetail::CreateNode<Root>(bookkeeping)) == nullptr)
        return false;
    Level1*& level1 = m_Root->children[path.root];
    if (level1 == nullptr && (level1 = DefaultAllocatorDetail::CreateNode<Level1>(bookkeeping)) == nullptr)
        return false;
    Level2*& level2 = level1->children[path.level1];
    if (level2 == nullptr && (level2 = DefaultAllocatorDetail::CreateNode<Level2>(bookkeeping)) == nullptr)
        return false;
    Leaf*& leaf = level2->leaves[path.level2];
    if (leaf == nullptr && (leaf = DefaultAllocatorDetail::CreateNode<Leaf>(bookkeeping)) == nullptr)
        return false;
    uint32_t mask = 1u << path.bit;
    if ((leaf->words[path.word] & mask) == 0)
    {
        leaf->words[path.word] |= mask;
        leaf->count++;
    }
    return true;
}

size_t AllocationBitmap::Clear(const void* ptr)
{
    DefaultAllocatorDetail::BitmapPath path;
    if (!DefaultAllocatorDetail::GetBitmapPath(ptr, path) || m_Root == nullptr)
        return 0;
    Level1* level1 = m_Root->children[path.root];
    if (level1 == nullptr)
        return 0;
    Level2* level2 = level1->children[path.level1];
    if (level2 == nullptr)
        return 0;
    Leaf*& leaf = level2->leaves[path.level2];
    if (leaf == nullptr)
        return 0;
    uint32_t mask = 1u << path.bit;
    if ((leaf->words[path.word] & mask) == 0)
        return 0;
    leaf->words[path.word] &= ~mask;
    if (--leaf->count != 0)
        return 0;
    LowLevelAllocator::Free(leaf);
    leaf = nullptr;
    return sizeof(Leaf);
}

bool AllocationBitmap::Test(const void* ptr) const
{
    DefaultAllocatorDetail::BitmapPath path;
    if (!DefaultAllocatorDetail::GetBitmapPath(ptr, path) || m_Root == nullptr)
        return false;
    const Level1* level1 = m_Root->children[path.root];
    if (level1 == nullptr)
        return false;
    const Level2* level2 = level1->children[path.level1];
    if (level2 == nullptr)
        return false;
    const Leaf* leaf = level2->leaves[path.level2];
    return leaf != nullptr && (leaf->words[path.word] & (1u << path.bit)) != 0;
}

NuvraDefaultAllocator::NuvraDefaultAllocator(const char* name)
    : BaseAllocator(name)
{
}

void* NuvraDefaultAllocator::Allocate(size_t size, size_t align)
{
    if (size > size_t(-1) / 4)
        return nullptr;
    void* raw = LowLevelAllocator::Malloc(AllocationHeader::RawSize(size, align));
    if (raw == nullptr)
        return nullptr;
    void* ptr = AllocationHeader::Write(raw, size, AllocationHeader::ComputePadding(raw, align));
    if (!RegisterAllocation(ptr))
    {
        LowLevelAllocator::Free(raw);
        return nullptr;
    }
    return ptr;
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
    char* raw = static_cast<char*>(LowLevelAllocator::Realloc(oldRaw, AllocationHeader::RawSize(size, align)));
    if (raw == nullptr)
    {
        RegisterAllocation(ptr);
        return nullptr;
    }
    size_t padding = AllocationHeader::ComputePadding(raw, align);
    if (padding != oldPadding)
        std::memmove(raw + padding + AllocationHeader::kHeaderSize, raw + oldPadding + AllocationHeader::kHeaderSize, oldSize < size ? oldSize : size);
    void* result = AllocationHeader::Write(raw, size, padding);
    if (RegisterAllocation(result))
        return result;

    // No memory for a bitmap node: the old block is gone already, so move the
    // contents to a block that can be registered, or stop rather than hand
    // out a block that a later free would misroute.
    void* moved = Allocate(size, align);
    if (moved == nullptr)
        std::abort();
    std::memcpy(moved, result, size);
    LowLevelAllocator::Free(raw);
    return moved;
}

void NuvraDefaultAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    UnregisterAllocation(ptr);
    LowLevelAllocator::Free(AllocationHeader::GetRaw(ptr));
}

bool NuvraDefaultAllocator::Contains(const void* ptr)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    return m_Bitmap.Test(ptr);
}

size_t NuvraDefaultAllocator::GetPtrSize(const void* ptr) const
{
    return AllocationHeader::GetSize(ptr);
}

bool NuvraDefaultAllocator::RegisterAllocation(const void* ptr)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    size_t bookkeeping = 0;
    bool set = m_Bitmap.Set(ptr, bookkeeping);
    AddToCounter(m_BookKeepingMemoryUsage, bookkeeping);
    if (!set)
        return false;
    size_t size = AllocationHeader::GetSize(ptr);
    size_t overhead = DefaultAllocatorDetail::kBlockOverhead;
    RegisterAllocationData(size, overhead);
    AddToCounter(m_TotalReservedBytes, size + overhead);
    return true;
}

void NuvraDefaultAllocator::UnregisterAllocation(const void* ptr)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    SubtractFromCounter(m_BookKeepingMemoryUsage, m_Bitmap.Clear(ptr));
    size_t size = AllocationHeader::GetSize(ptr);
    size_t overhead = DefaultAllocatorDetail::kBlockOverhead;
    RegisterDeallocationData(size, overhead);
    SubtractFromCounter(m_TotalReservedBytes, size + overhead);
}
