// System-heap allocator behind global new and delete.
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"

#include <cstdlib>
#include <malloc.h>

namespace
{
    const size_t kNewDeleteSystemAlignment = 16;
}

void* IphoneNewLabelAllocator::Allocate(size_t size, size_t align)
{
    if (align <= kNewDeleteSystemAlignment)
        return std::malloc(size);
    void* ptr = nullptr;
    if (posix_memalign(&ptr, align, size) != 0)
        return nullptr;
    return ptr;
}

void* IphoneNewLabelAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    // realloc to 0 bytes frees the block and may return null, which callers
    // would take for a failure with the old block still valid.
    if (size == 0)
        size = 1;
    if (align <= kNewDeleteSystemAlignment)
        return std::realloc(ptr, size);
    // realloc keeps only the system alignment: move by hand.
    void* moved = Allocate(size, align);
    if (moved == nullptr)
        return nullptr;
    if (ptr != nullptr)
    {
        size_t oldSize = malloc_usable_size(ptr);
        std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
        std::free(ptr);
    }
    return moved;
}

void IphoneNewLabelAllocator::Deallocate(void* ptr)
{
    std::free(ptr);
}

bool IphoneNewLabelAllocator::Contains(const void* ptr)
{
    return ptr != nullptr && (reinterpret_cast<uintptr_t>(ptr) & (kNewDeleteSystemAlignment - 1)) == 0;
}

size_t IphoneNewLabelAllocator::GetSystemBlockSize(const void* ptr) const
{
    return ptr != nullptr ? malloc_usable_size(const_cast<void*>(ptr)) : 0;
}
