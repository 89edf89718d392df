// The process's global operator new and delete, routed through the memory
// manager as label kMemNewDelete: the system heap while the manager is
// active, the fallback allocator before start-up and after shutdown.
//
// Everything in the process calls these (the C++ runtime, the test framework,
// the graphics driver's own threads), from before main until after the last
// static destructor, so both ends stay simple: new never adds a header, and
// delete frees a block in the fallback allocator when that allocator holds it
// and gives everything else to the system heap. Only global new makes blocks
// that global delete frees, so no other allocator needs to be asked.
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdlib>
#include <new>

namespace GlobalNewDeleteDetail
{
    const size_t kSystemHeapAlignment = 16;

    void* AllocateNewDelete(size_t size, size_t align, const char* tag)
    {
        if (size == 0)
            size = 4;
        if (align < kSystemHeapAlignment)
            align = kSystemHeapAlignment;
        MemoryManager& manager = GetMemoryManager();
        void* ptr = nullptr;
        if (!manager.IsActive())
        {
            ptr = manager.GetFallbackAllocator()->Allocate(size, align);
        }
        else if (align == kSystemHeapAlignment)
        {
            ptr = std::malloc(size);
        }
        else if (posix_memalign(&ptr, align, size) != 0)
        {
            ptr = nullptr;
        }
        if (ptr == nullptr)
            manager.ReportOutOfMemory(size, align, kMemNewDelete, 0, tag);
        return ptr;
    }

    void DeallocateNewDelete(void* ptr)
    {
        if (ptr == nullptr)
            return;
        BaseAllocator* fallback = GetMemoryManager().GetFallbackAllocator();
        if (fallback->Contains(ptr))
            fallback->Deallocate(ptr);
        else
            std::free(ptr);
    }

    void* ThrowingNew(size_t size, size_t align, const char* tag)
    {
        void* ptr = AllocateNewDelete(size, align, tag);
        if (ptr == nullptr)
            throw std::bad_alloc();
        return ptr;
    }
}





void* operator new(size_t size)
{
    return GlobalNewDeleteDetail::ThrowingNew(size, 16, "Overloaded New");
}

void* operator new[](size_t size)
{
    return GlobalNewDeleteDetail::ThrowingNew(size, 16, "Overloaded New[]");
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return GlobalNewDeleteDetail::AllocateNewDelete(size, 16, "Overloaded New");
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return GlobalNewDeleteDetail::AllocateNewDelete(size, 16, "Overloaded New[]");
}

void* operator new(size_t size, std::align_val_t align)
{
    return GlobalNewDeleteDetail::ThrowingNew(size, static_cast<size_t>(align), "Overloaded New");
}

void* operator new[](size_t size, std::align_val_t align)
{
    return GlobalNewDeleteDetail::ThrowingNew(size, static_cast<size_t>(align), "Overloaded New[]");
}

void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return GlobalNewDeleteDetail::AllocateNewDelete(size, static_cast<size_t>(align), "Overloaded New");
}

void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return GlobalNewDeleteDetail::AllocateNewDelete(size, static_cast<size_t>(align), "Overloaded New[]");
}

void operator delete(void* ptr) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete[](void* ptr) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete(void* ptr, const std::nothrow_t&) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete[](void* ptr, const std::nothrow_t&) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete(void* ptr, size_t) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete[](void* ptr, size_t) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete(void* ptr, std::align_val_t) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete[](void* ptr, std::align_val_t) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete(void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete[](void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete(void* ptr, size_t, std::align_val_t) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
void operator delete[](void* ptr, size_t, std::align_val_t) noexcept { GlobalNewDeleteDetail::DeallocateNewDelete(ptr); }
