// Fixed-size block pools and the registry that destroys them at shutdown.
#include "Runtime/Core/Memory/MemoryPool.h"

#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <cstring>

namespace MemoryPoolDetail
{
    class OptionalPoolLock
    {
    public:
        OptionalPoolLock(Mutex& mutex, bool lock) : m_Mutex(lock ? &mutex : nullptr)
        {
            if (m_Mutex != nullptr)
                m_Mutex->Lock();
        }
        ~OptionalPoolLock()
        {
            if (m_Mutex != nullptr)
                m_Mutex->Unlock();
        }
        OptionalPoolLock(const OptionalPoolLock&) = delete;
        OptionalPoolLock& operator=(const OptionalPoolLock&) = delete;

    private:
        Mutex* m_Mutex;
    };

    // Free blocks hold the next free block in their first bytes. Blocks of
    // sizes that are not a multiple of the pointer size may be unaligned for
    // it, hence the copies.
    inline void* ReadLink(void* block)
    {
        void* next;
        std::memcpy(&next, block, sizeof(next));
        return next;
    }

    inline void WriteLink(void* block, void* next)
    {
        std::memcpy(block, &next, sizeof(next));
    }

    // The registry: a growable array of pools under its own lock, because
    // node pools are made on first use on whichever thread needs them.
    struct PoolRegistry
    {
        MemoryPool** pools = nullptr;
        int count = 0;
        int capacity = 0;
    };
    PoolRegistry g_PoolRegistry;

    Mutex& RegistryMutex()
    {
        static Mutex* mutex = NUVRA_NEW(Mutex, kMemPoolAlloc)();
        return *mutex;
    }

    void InitializeMemoryPoolRegistry()
    {
        RegistryMutex();
    }

    void CleanupMemoryPoolRegistry()
    {
        Mutex::AutoLock lock(RegistryMutex());
        for (int i = 0; i < g_PoolRegistry.count; ++i)
        {
            MemoryPool* pool = g_PoolRegistry.pools[i];
            // A pool with live nodes belongs to a container that is still
            // alive (a static, destroyed after this runs): keep its memory.
            // The pool objects themselves stay, because their users keep
            // pointers to them for the rest of the process.
            if (pool->GetAllocatedObjectsCount() == 0)
                pool->DeallocateAll();
        }
        FreeWithLabel(g_PoolRegistry.pools, kMemPoolAlloc);
        g_PoolRegistry.pools = nullptr;
        g_PoolRegistry.count = 0;
        g_PoolRegistry.capacity = 0;
    }

    RegisterRuntimeInitializeAndCleanup g_RegisterMemoryPoolRegistry(InitializeMemoryPoolRegistry, CleanupMemoryPoolRegistry);
}



MemoryPool::MemoryPool(bool threadSafe, const char* name, int blockSize, int bubbleSize, MemoryLabel label)
    : m_ThreadSafe(threadSafe)
    , m_Name(name)
    , m_BlockSize(blockSize < static_cast<int>(sizeof(void*)) ? static_cast<int>(sizeof(void*)) : blockSize)
    , m_BubbleSize(bubbleSize)
    , m_BlocksPerBubble(0)
    , m_Label(label)
    , m_Bubbles(nullptr)
    , m_BubbleCount(0)
    , m_BubbleCapacity(0)
    , m_HeadOfFreeList(nullptr)
    , m_AllocatedCount(0)
{
    m_BlocksPerBubble = m_BubbleSize > 0 ? m_BubbleSize / m_BlockSize : 0;
}

MemoryPool::~MemoryPool()
{
    DeallocateAll();
}

void MemoryPool::AllocNewBubble()
{
    if (m_BlocksPerBubble <= 0)
    {
        ErrorString("out of memory!");
        return;
    }
    if (m_BubbleCount == m_BubbleCapacity)
    {
        int capacity = m_BubbleCapacity == 0 ? 1 : m_BubbleCapacity * 2;
        void* grown = ReallocateWithLabel(m_Bubbles, sizeof(void*) * capacity, 16, m_Label, kAllocateOptionNone, __FILE__, __LINE__);
        if (grown == nullptr)
        {
            ErrorString("out of memory!");
            return;
        }
        m_Bubbles = static_cast<void**>(grown);
        m_BubbleCapacity = capacity;
    }
    char* bubble = static_cast<char*>(AllocateWithLabel(m_BubbleSize, 16, m_Label, kAllocateOptionNone, __FILE__, __LINE__));
    if (bubble == nullptr)
    {
        ErrorString("out of memory!");
        return;
    }
    m_Bubbles[m_BubbleCount++] = bubble;

    // Blocks are handed out in address order within a bubble, ahead of any
    // block freed earlier.
    for (int k = 0; k < m_BlocksPerBubble - 1; ++k)
        MemoryPoolDetail::WriteLink(bubble + k * m_BlockSize, bubble + (k + 1) * m_BlockSize);
    MemoryPoolDetail::WriteLink(bubble + (m_BlocksPerBubble - 1) * m_BlockSize, m_HeadOfFreeList);
    m_HeadOfFreeList = bubble;
}

void* MemoryPool::PopBlock()
{
    if (m_HeadOfFreeList == nullptr)
        AllocNewBubble();
    void* block = m_HeadOfFreeList;
    if (block == nullptr)
        return nullptr;
    m_HeadOfFreeList = MemoryPoolDetail::ReadLink(block);
    ++m_AllocatedCount;
    return block;
}

void* MemoryPool::Allocate(size_t size)
{
    if (size > static_cast<size_t>(m_BlockSize))
    {
        char message[128];
        std::snprintf(message, sizeof(message), "requested larger amount than block size! requested: %d, blocksize: %d", static_cast<int>(size), m_BlockSize);
        ErrorString(message);
        return nullptr;
    }
    MemoryPoolDetail::OptionalPoolLock lock(m_Mutex, m_ThreadSafe);
    return PopBlock();
}

void* MemoryPool::AllocateBlock()
{
    MemoryPoolDetail::OptionalPoolLock lock(m_Mutex, m_ThreadSafe);
    return PopBlock();
}

void MemoryPool::Deallocate(void* block)
{
    if (block == nullptr)
        return;
    MemoryPoolDetail::OptionalPoolLock lock(m_Mutex, m_ThreadSafe);
    MemoryPoolDetail::WriteLink(block, m_HeadOfFreeList);
    m_HeadOfFreeList = block;
    --m_AllocatedCount;
}

void MemoryPool::DeallocateAll()
{
    MemoryPoolDetail::OptionalPoolLock lock(m_Mutex, m_ThreadSafe);
    for (int i = 0; i < m_BubbleCount; ++i)
        FreeWithLabel(m_Bubbles[i], m_Label);
    FreeWithLabel(m_Bubbles, m_Label);
    m_Bubbles = nullptr;
    m_BubbleCount = 0;
    m_BubbleCapacity = 0;
    m_HeadOfFreeList = nullptr;
    m_AllocatedCount = 0;
}

void RegisterMemoryPool(MemoryPool* pool)
{
    MemoryPoolDetail::PoolRegistry& registry = MemoryPoolDetail::g_PoolRegistry;
    Mutex::AutoLock lock(MemoryPoolDetail::RegistryMutex());
    if (registry.count == registry.capacity)
    {
        int capacity = registry.capacity == 0 ? 4 : registry.capacity * 2;
        void* grown = ReallocateWithLabel(registry.pools, sizeof(MemoryPool*) * capacity, 16, kMemPoolAlloc, kAllocateOptionNone, __FILE__, __LINE__);
        if (grown == nullptr)
            return;
        registry.pools = static_cast<MemoryPool**>(grown);
        registry.capacity = capacity;
    }
    registry.pools[registry.count++] = pool;
}

int GetRegisteredMemoryPoolCount()
{
    Mutex::AutoLock lock(MemoryPoolDetail::RegistryMutex());
    return MemoryPoolDetail::g_PoolRegistry.count;
}
