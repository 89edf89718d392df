// System-heap allocator behind label 2 (see IphoneNewLabelAllocator.h).
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace
{
    const size_t kNewDeleteSystemAlignment = 16;

    void* SystemAllocate(size_t size, size_t align)
    {
        if (align <= kNewDeleteSystemAlignment)
            return std::malloc(size);
        void* ptr = nullptr;
        if (posix_memalign(&ptr, align, size) != 0)
            return nullptr;
        return ptr;
    }
}

bool IphoneNewLabelAllocator::Track(void* ptr)
{
    try
    {
        Mutex::AutoLock lock(m_Mutex);
        m_Blocks.insert(ptr);
        return true;
    }
    catch (...)
    {
        std::free(ptr);
        return false;
    }
}

bool IphoneNewLabelAllocator::Untrack(const void* ptr)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Blocks.erase(ptr) != 0;
}

void* IphoneNewLabelAllocator::Allocate(size_t size, size_t align)
{
    void* ptr = SystemAllocate(size, align);
    if (ptr == nullptr || !Track(ptr))
        return nullptr;
    return ptr;
}

void* IphoneNewLabelAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    // Held across the move: once realloc has released the old address,
    // another thread's allocation here may get it, and its record must not
    // be the one this call takes away.
    Mutex::AutoLock lock(m_Mutex);
    auto record = m_Blocks.find(ptr);
    if (record == m_Blocks.end())
        return nullptr;
    // realloc to 0 bytes frees the block and may return null, which callers
    // would take for a failure with the old block still valid.
    if (size == 0)
        size = 1;
    void* moved;
    if (align <= kNewDeleteSystemAlignment)
    {
        moved = std::realloc(ptr, size);
        if (moved == nullptr)
            return nullptr;
    }
    else
    {
        // realloc keeps only the system alignment: move by hand.
        moved = SystemAllocate(size, align);
        if (moved == nullptr)
            return nullptr;
        size_t oldSize = malloc_usable_size(ptr);
        std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
        std::free(ptr);
    }
    // The record moves with the block (no allocation). Should the set fail
    // to take it back, the block is still the caller's, only untracked.
    auto node = m_Blocks.extract(record);
    node.value() = moved;
    try
    {
        m_Blocks.insert(std::move(node));
    }
    catch (...)
    {
    }
    return moved;
}

void IphoneNewLabelAllocator::Deallocate(void* ptr)
{
    TryDeallocate(ptr);
}

bool IphoneNewLabelAllocator::TryDeallocate(void* ptr)
{
    if (ptr == nullptr || !Untrack(ptr))
        return false;
    std::free(ptr);
    return true;
}

bool IphoneNewLabelAllocator::Contains(const void* ptr)
{
    if (ptr == nullptr)
        return false;
    Mutex::AutoLock lock(m_Mutex);
    return m_Blocks.count(ptr) != 0;
}

size_t IphoneNewLabelAllocator::GetSystemBlockSize(const void* ptr) const
{
    if (ptr == nullptr)
        return 0;
    Mutex::AutoLock lock(m_Mutex);
    if (m_Blocks.count(ptr) == 0)
        return 0;
    return malloc_usable_size(const_cast<void*>(ptr));
}
