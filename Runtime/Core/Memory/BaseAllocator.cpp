// Shared statistics of the engine allocators.
#include "Runtime/Core/Memory/BaseAllocator.h"

namespace
{
    // Relaxed order is enough: fetch_add alone keeps identifiers distinct, starting at 1.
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

// Default for allocators that cannot resize: null reports failure and ptr is left untouched.
void* BaseAllocator::Reallocate(void*, size_t, size_t)
{
    return nullptr;
}
