// Registry of memory allocated outside the memory manager (textures and
// buffers the graphics device creates), so that reports can account for it.
// The graphics device unregisters a key before registering it again with a
// new size; a second registration of a live key is reported and ignored.
#include "Runtime/Core/Memory/MemoryManager.h"

#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdint>
#include <cstdio>
#include <map>

namespace ExternalAllocationDetail
{
    struct ExternalAllocationInfo
    {
        size_t size;
        const void* owner;
        const char* file;
        int line;
    };

    using ExternalAllocationMap = std::map<uintptr_t, ExternalAllocationInfo, std::less<uintptr_t>,
        MemoryLabelAllocator<std::pair<const uintptr_t, ExternalAllocationInfo>, kMemMemoryProfiler>>;

    // The map and the total are guarded by the mutex. The mutex is built on
    // first use, like the map, so the registry does not depend on the order
    // of static construction.
    struct ExternalAllocationRegistry
    {
        Mutex mutex;
        ExternalAllocationMap* map = nullptr;
        size_t total = 0;
    };

    ExternalAllocationRegistry& GetRegistry()
    {
        static ExternalAllocationRegistry* registry = NUVRA_NEW(ExternalAllocationRegistry, kMemMemoryProfiler)();
        return *registry;
    }
}

void RegisterExternalAllocation(const void* key, size_t size, const void* owner, const char* file, int line)
{
    ExternalAllocationDetail::ExternalAllocationRegistry& registry = ExternalAllocationDetail::GetRegistry();
    Mutex::AutoLock lock(registry.mutex);
    if (registry.map == nullptr)
        registry.map = NUVRA_NEW(ExternalAllocationDetail::ExternalAllocationMap, kMemMemoryProfiler)();

    uintptr_t address = reinterpret_cast<uintptr_t>(key);
    auto found = registry.map->find(address);
    if (found != registry.map->end())
    {
        const ExternalAllocationDetail::ExternalAllocationInfo& info = found->second;
        char message[1024];
        std::snprintf(message, sizeof(message), "allocation 0x%p already registered @ %s:l%d size %d; now calling from %s:l%d size %d?",
            key, info.file != nullptr ? info.file : "", info.line, static_cast<int>(info.size), file != nullptr ? file : "", line,
            static_cast<int>(size));
        ErrorString(message);
        return;
    }
    registry.map->emplace(address, ExternalAllocationDetail::ExternalAllocationInfo{size, owner != nullptr ? owner : key, file, line});
    registry.total += size;
}

void UnregisterExternalAllocation(const void* key)
{
    if (key == nullptr)
        return;
    ExternalAllocationDetail::ExternalAllocationRegistry& registry = ExternalAllocationDetail::GetRegistry();
    Mutex::AutoLock lock(registry.mutex);
    if (registry.map == nullptr)
        return;
    auto found = registry.map->find(reinterpret_cast<uintptr_t>(key));
    if (found == registry.map->end())
        return;
    registry.total -= found->second.size;
    registry.map->erase(found);
}

size_t GetExternalAllocationTotal()
{
    ExternalAllocationDetail::ExternalAllocationRegistry& registry = ExternalAllocationDetail::GetRegistry();
    Mutex::AutoLock lock(registry.mutex);
    return registry.total;
}
