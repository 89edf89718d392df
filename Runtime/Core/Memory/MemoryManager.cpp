// Temporary body of the memory front end: plain system heap until the
// allocators are in place.
#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdlib>

const char* GetMemoryLabelName(int) { return "Custom"; }
void* NewWithLabel(size_t size, MemoryLabel, const char*, size_t align, const char*, int)
{
    return std::aligned_alloc(align < 16 ? 16 : align, (size + 15) & ~size_t(15));
}
void* AllocateWithLabel(size_t size, size_t align, MemoryLabel label, int, const char* file, int line)
{
    return NewWithLabel(size, label, nullptr, align, file, line);
}
void* ReallocateWithLabel(void* ptr, size_t size, size_t, MemoryLabel, int, const char*, int) { return std::realloc(ptr, size); }
void FreeWithLabel(void* ptr, MemoryLabel) { std::free(ptr); }
void InitializeMemoryForCurrentThread() {}
void CleanupMemoryForCurrentThread() {}
void RegisterExternalAllocation(const void*, size_t, const void*, const char*, int) {}
void UnregisterExternalAllocation(const void*) {}
size_t GetExternalAllocationTotal() { return 0; }
