/*
 * Forwards navigation memory calls to the engine's labelled allocator, passing one byte for a zero
 * size so that every request asks for a real block.
 */
#include "Runtime/Navigation/Core/NavMemory.h"

#include "Runtime/Core/Memory/MemoryManager.h"

void* navAlloc(size_t size)
{
    return AllocateWithLabel(size == 0 ? 1 : size, 16, kMemNavigation, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
}

void* navRealloc(void* block, size_t size)
{
    return ReallocateWithLabel(block, size == 0 ? 1 : size, 16, kMemNavigation, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
}

void navFree(void* block)
{
    FreeWithLabel(block, kMemNavigation);
}
