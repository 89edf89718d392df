// The thin layer over the system heap under the engine's heap allocators.
// A block of Malloc, Calloc and Realloc has a 16-byte prefix whose first word
// holds the requested size, which keeps the caller's address 16-byte aligned.
// The unprefixed forms hand out the system heap's own blocks, for allocators
// that keep sizes in block headers of their own; they see the same refusals.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>

class LowLevelAllocator
{
public:
    enum { kPrefixSize = 16 };

    // Tests make the system heap refuse chosen sizes through this hook.
    using RefuseFunction = bool (*)(size_t size);
    static void SetRefuseFunction(RefuseFunction refuse) { s_Refuse.store(refuse, std::memory_order_relaxed); }

    static void* Malloc(size_t size)
    {
        if (size > size_t(-1) - kPrefixSize || Refused(size))
            return nullptr;
        char* block = static_cast<char*>(std::malloc(size + kPrefixSize));
        if (block == nullptr)
            return nullptr;
        std::memcpy(block, &size, sizeof(size));
        return block + kPrefixSize;
    }

    static void* Calloc(size_t count, size_t size)
    {
        if (size != 0 && count > (size_t(-1) - kPrefixSize) / size)
            return nullptr;
        size_t total = count * size;
        if (Refused(total))
            return nullptr;
        char* block = static_cast<char*>(std::calloc(1, total + kPrefixSize));
        if (block == nullptr)
            return nullptr;
        std::memcpy(block, &total, sizeof(total));
        return block + kPrefixSize;
    }

    // On failure the old block stays valid and null comes back.
    static void* Realloc(void* ptr, size_t size)
    {
        if (ptr == nullptr)
            return Malloc(size);
        if (size > size_t(-1) - kPrefixSize || Refused(size))
            return nullptr;
        char* block = static_cast<char*>(std::realloc(static_cast<char*>(ptr) - kPrefixSize, size + kPrefixSize));
        if (block == nullptr)
            return nullptr;
        std::memcpy(block, &size, sizeof(size));
        return block + kPrefixSize;
    }

    static void Free(void* ptr)
    {
        if (ptr != nullptr)
            std::free(static_cast<char*>(ptr) - kPrefixSize);
    }

    // The system heap's alignment (16 bytes here), no prefix; freed with
    // FreeUnprefixed.
    static void* MallocUnprefixed(size_t size)
    {
        return Refused(size) ? nullptr : std::malloc(size);
    }

    // On failure the old block stays valid and null comes back.
    static void* ReallocUnprefixed(void* ptr, size_t size)
    {
        return Refused(size) ? nullptr : std::realloc(ptr, size);
    }

    static void FreeUnprefixed(void* ptr) { std::free(ptr); }

    // True while a refusal hook is set: blocks kept aside for reuse must
    // then not stand in for the system heap.
    static bool RefusesAny() { return s_Refuse.load(std::memory_order_relaxed) != nullptr; }

private:
    static bool Refused(size_t size)
    {
        RefuseFunction refuse = s_Refuse.load(std::memory_order_relaxed);
        return refuse != nullptr && refuse(size);
    }
    static inline std::atomic<RefuseFunction> s_Refuse{nullptr};
};
