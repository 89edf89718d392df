// Shared statistics of the engine allocators.
#include "Runtime/Core/Memory/BaseAllocator.h"

namespace
{
    std::atomic<int> g_NextAllocatorIdentifier{1};
}

BaseAllocator::BaseAllocator(const char* name)
    : m_Name(name)
    , m_AllocatorIdentifier(g_NextAllocatorIdentifier.fetch_add(1, std::memory_order_relaxed))
    , m_NumAllocations(0)
    , m_TotalRequestedBytes(0)
    , m_TotalReservedBytes(0)
    , m_BookKeepingMemoryUsage(0)
    , m_PeakRequestedBytes(0)
{
}

void* BaseAllocator::Reallocate(void*, size_t, size_t)
{
    return nullptr;
}

void BaseAllocator::RegisterAllocationData(size_t requestedSize, size_t overhead)
{
    size_t total = m_TotalRequestedBytes.load(std::memory_order_relaxed) + requestedSize;
    m_TotalRequestedBytes.store(total, std::memory_order_relaxed);
    AddToCounter(m_BookKeepingMemoryUsage, overhead);
    AddToCounter(m_NumAllocations, 1);
    if (total > m_PeakRequestedBytes.load(std::memory_order_relaxed))
        m_PeakRequestedBytes.store(total, std::memory_order_relaxed);
}

void BaseAllocator::RegisterDeallocationData(size_t requestedSize, size_t overhead)
{
    SubtractFromCounter(m_TotalRequestedBytes, requestedSize);
    SubtractFromCounter(m_BookKeepingMemoryUsage, overhead);
    SubtractFromCounter(m_NumAllocations, 1);
}
