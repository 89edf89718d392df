// Fixed-size blocks handed out from large chunks ("bubbles") with a free list
// threaded through the free blocks, for systems that make and destroy many
// small records of one size (event entries, remapper entries, renderers, the
// nodes of ordered containers).
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Threads/Mutex.h"

class MemoryPool
{
public:
    // blockSize is raised to at least the size of a pointer, so a free block
    // can hold the free-list link. threadSafe pools lock every operation;
    // others rely on their owner to serialise access.
    MemoryPool(bool threadSafe, const char* name, int blockSize, int bubbleSize, MemoryLabel label = kMemPoolAlloc);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block of at least size bytes; null (with an error) when size is above
    // the block size or no memory is left.
    void* Allocate(size_t size);
    void* Allocate() { return AllocateBlock(); }
    void* AllocateBlock();
    // block null is ignored. The most recently freed block is handed out next.
    void Deallocate(void* block);
    // Frees every bubble; blocks still in use become invalid.
    void DeallocateAll();

    int GetAllocatedBlockSize() const { return m_BlockSize; }
    int GetBubbleSize() const { return m_BubbleSize; }
    int GetBlocksPerBubble() const { return m_BlocksPerBubble; }
    int GetBubbleCount() const { return m_BubbleCount; }
    int GetAllocatedObjectsCount() const { return m_AllocatedCount; }
    const char* GetName() const { return m_Name; }

private:
    void AllocNewBubble();
    void* PopBlock();

    bool m_ThreadSafe;
    const char* m_Name;
    int m_BlockSize;
    int m_BubbleSize;
    int m_BlocksPerBubble;
    MemoryLabel m_Label;
    void** m_Bubbles; // growable array, capacity doubles from 1
    int m_BubbleCount;
    int m_BubbleCapacity;
    void* m_HeadOfFreeList;
    int m_AllocatedCount; // live blocks
    Mutex m_Mutex;
};

// Registers a pool whose memory is returned at runtime shutdown. Pools that
// still have live blocks then are left alone, because static containers may
// still use their nodes while the process exits; the pool objects stay valid.
void RegisterMemoryPool(MemoryPool* pool);
int GetRegisteredMemoryPoolCount();

// The pool of one node type, shared by every container that uses
// MemoryPoolAllocator<Node>; made on first use and registered.
template<size_t NodeSize>
MemoryPool& GetNodeMemoryPool()
{
    static MemoryPool* pool = [] {
        MemoryPool* created = NUVRA_NEW_ALIGNED(MemoryPool, kMemPoolAlloc, 16)(true, "mempoolalloc", static_cast<int>(NodeSize), 32768, kMemPoolAlloc);
        RegisterMemoryPool(created);
        return created;
    }();
    return *pool;
}

// Allocator for node-based containers (std::map, std::set, std::list): single
// nodes come from the shared pool of their size; anything else (arrays) from
// kMemPoolAlloc directly.
template<class T>
class MemoryPoolAllocator
{
public:
    using value_type = T;
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using is_always_equal = std::true_type;
    template<class U>
    struct rebind
    {
        using other = MemoryPoolAllocator<U>;
    };

    MemoryPoolAllocator() noexcept = default;
    template<class U>
    MemoryPoolAllocator(const MemoryPoolAllocator<U>&) noexcept {}

    T* allocate(size_type count)
    {
        void* memory;
        if (count == 1 && alignof(T) <= 16)
            memory = GetNodeMemoryPool<sizeof(T)>().AllocateBlock();
        else
            memory = AllocateWithLabel(count * sizeof(T), alignof(T), kMemPoolAlloc, kAllocateOptionNone, __FILE__, __LINE__);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* ptr, size_type count) noexcept
    {
        if (count == 1 && alignof(T) <= 16)
            GetNodeMemoryPool<sizeof(T)>().Deallocate(ptr);
        else
            FreeWithLabel(ptr, kMemPoolAlloc);
    }

    template<class U>
    bool operator==(const MemoryPoolAllocator<U>&) const noexcept { return true; }
    template<class U>
    bool operator!=(const MemoryPoolAllocator<U>&) const noexcept { return false; }
};
