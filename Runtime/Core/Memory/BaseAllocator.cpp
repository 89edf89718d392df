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
    size_t total = m_TotalRequestedBytes.fetch_add(requestedSize, std::memory_order_relaxed) + requestedSize;
    m_BookKeepingMemoryUsage.fetch_add(overhead, std::memory_order_relaxed);
    m_NumAllocations.fetch_add(1, std::memory_order_relaxed);
    size_t peak = m_PeakRequestedBytes.load(std::memory_order_relaxed);
    while (total > peak && !m_PeakRequestedBytes.compare_exchange_weak(peak, total, std::memory_order_relaxed))
    {
    }
}

void BaseAllocator::RegisterDeallocationData(size_t requestedSize, size_t overhead)
{
    m_TotalRequestedBytes.fetch_sub(requestedSize, std::memory_order_relaxed);
    m_BookKeepingMemoryUsage.fetch_sub(overhead, std::memory_order_relaxed);
    m_NumAllocations.fetch_sub(1, std::memory_order_relaxed);
}
