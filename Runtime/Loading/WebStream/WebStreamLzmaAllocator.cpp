// The decoders' allocator with its reserved dictionary block.
#include "Runtime/Loading/WebStream/WebStreamLzmaAllocator.h"

#include "Runtime/Core/Threads/Mutex.h"

#include <cstdlib>

namespace
{
// Serves the decoders' memory through liblzma's allocator callbacks and keeps one block of
// kWebStreamLzmaReserveSize for reuse. A request of exactly that size takes the block when it is
// idle; other requests go to the aligned heap. The free path tells the two kinds apart by address
// alone, and one lock guards the block together with its two flags.
struct LzmaReserve
{
    Mutex lock;
    void* block = nullptr;
    bool inUse = false;
    // Set by ReleaseLzmaReserve while the block was out: its decoder frees it.
    bool released = false;
};

// Created on first use and never destroyed: a decoder may free its
// dictionary during static destruction.
LzmaReserve& GetReserve()
{
    static LzmaReserve* reserve = new LzmaReserve();
    return *reserve;
}

void* AlignedAlloc(size_t size)
{
    void* block = nullptr;
    // A zero size is raised to 16, so success gives a real pointer. Memory from posix_memalign
    // goes back through std::free.
    if (posix_memalign(&block, 16, size == 0 ? 16 : size) != 0)
        return nullptr;
    return block;
}

void* AllocForDecoder(void*, size_t count, size_t size)
{
    // Refuses a product that would wrap to a small size and give the decoder too little memory.
    if (size != 0 && count > SIZE_MAX / size)
        return nullptr;
    return WebStreamLzmaAlloc(count * size);
}

void FreeForDecoder(void*, void* address)
{
    WebStreamLzmaFree(address);
}

const lzma_allocator kAllocator = {&AllocForDecoder, &FreeForDecoder, nullptr};
}

void* WebStreamLzmaAlloc(size_t size)
{
    if (size == kWebStreamLzmaReserveSize)
    {
        LzmaReserve& reserve = GetReserve();
        Mutex::AutoLock lock(reserve.lock);
        if (!reserve.inUse)
        {
            if (reserve.block == nullptr)
                reserve.block = AlignedAlloc(size);
            if (reserve.block != nullptr)
            {
                reserve.inUse = true;
                reserve.released = false;
                return reserve.block;
            }
            return nullptr;
        }
    }
    return AlignedAlloc(size);
}

void WebStreamLzmaFree(void* address)
{
    if (address == nullptr)
        return;
    LzmaReserve& reserve = GetReserve();
    {
        Mutex::AutoLock lock(reserve.lock);
        // Compared under the lock, because another thread may be creating or releasing the
        // reserve.
        if (address == reserve.block)
        {
            reserve.inUse = false;
            if (reserve.released)
            {
                reserve.block = nullptr;
                reserve.released = false;
                std::free(address);
            }
            return;
        }
    }
    std::free(address);
}

const lzma_allocator* GetWebStreamLzmaAllocator()
{
    return &kAllocator;
}

void ReleaseLzmaReserve()
{
    LzmaReserve& reserve = GetReserve();
    Mutex::AutoLock lock(reserve.lock);
    if (reserve.block == nullptr)
        return;
    if (reserve.inUse)
    {
        // The block pointer stays set, so WebStreamLzmaFree still recognizes the address and does
        // the real free.
        reserve.released = true;
        return;
    }
    std::free(reserve.block);
    reserve.block = nullptr;
}
