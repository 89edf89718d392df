// The memory manager: routes every labelled allocation to its allocator,
// gives each engine thread a temporary stack, and serves statistics and the
// out-of-memory report.
//
// The manager and its built-in allocators live in one static arena, so the
// first allocation of the process (from a static initialiser) needs no heap.
// A fallback allocator serves everything before the main thread's
// ThreadInitialize and after its ThreadCleanup.
#include "Runtime/Core/Memory/MemoryManager.h"

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/DynamicHeapAllocator.h"
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Memory/TLSAllocator.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <cstring>
#include <pthread.h>

namespace MemoryManagerDetail
{
    // One slot per built-in object, each sized by what it holds, in the order
    // they are constructed.
    struct Arena
    {
        alignas(MemoryManager) unsigned char manager[sizeof(MemoryManager)];
        alignas(DynamicHeapAllocator) unsigned char fallback[sizeof(DynamicHeapAllocator)];
        alignas(TLSAllocator) unsigned char temp[sizeof(TLSAllocator)];
        alignas(NuvraDefaultAllocator) unsigned char defaultAllocator[sizeof(NuvraDefaultAllocator)];
        alignas(IphoneNewLabelAllocator) unsigned char newDelete[sizeof(IphoneNewLabelAllocator)];
        alignas(NuvraDefaultAllocator) unsigned char gameObject[sizeof(NuvraDefaultAllocator)];
        alignas(NuvraDefaultAllocator) unsigned char gfx[sizeof(NuvraDefaultAllocator)];
        alignas(NuvraDefaultAllocator) unsigned char profiler[sizeof(NuvraDefaultAllocator)];
    };
    Arena g_MemoryArena;

    const size_t kFallbackPoolSize = 1048576;
    const size_t kMainThreadStackSize = 131072;
    const size_t kWorkerThreadStackSize = 65536;
    const size_t kOutOfMemoryReportSize = 30720;

    // The temp allocator object outlives the routing: threads that end after
    // shutdown still hand their stacks back through it.
    std::atomic<TLSAllocator*> g_TempAllocatorObject{nullptr};

    // Taken by every thread's memory clean-up, so that a thread that ends
    // while the main thread shuts down never walks allocators being
    // destroyed. Constant-initialised and never destroyed: threads may end
    // before static initialisation is over and after static destruction.
    pthread_mutex_t g_ThreadCleanupMutex = PTHREAD_MUTEX_INITIALIZER;

    class ThreadCleanupLock
    {
    public:
        ThreadCleanupLock() { pthread_mutex_lock(&g_ThreadCleanupMutex); }
        ~ThreadCleanupLock() { pthread_mutex_unlock(&g_ThreadCleanupMutex); }
        ThreadCleanupLock(const ThreadCleanupLock&) = delete;
        ThreadCleanupLock& operator=(const ThreadCleanupLock&) = delete;
    };

    thread_local bool t_ReportingOutOfMemory = false;

    // The routes that lead to one of the built-in heap allocators, null
    // elsewhere and whenever routing is not in force: most labels, served
    // from this table alone without virtual calls. Constant-initialised
    // (all null), so it can be read before the manager exists.
    std::atomic<NuvraDefaultAllocator*> g_HeapRoutes[kMemLabelCount] = {};

    // GetMemoryManager for this file's entry points, where it can be inlined.
    inline MemoryManager& Manager()
    {
        static MemoryManager* manager = new (g_MemoryArena.manager) MemoryManager();
        return *manager;
    }

    const char* const kMemoryLabelNames[kMemLabelCount] = {
        "Default", "Permanent", "NewDelete", "MallocFree", "Thread", "PVS", "Manager", "DynamicGeometry", "VertexData",
        "ImmediateGeometry", "Geometry", "BatchedGeometry", "Particles", "Texture", "Shader", "TextureCache", "GfxDevice",
        "GfxThread", "Animation", "Audio", "AudioData", "AudioProcessing", "FMOD", "FMODStream", "FMODSample",
        "FMODExtraDSP", "Font", "Physics", "Serialization", "Input", "IO", "IO2", "ThreadStack", "TextAsset",
        "GarbageCollector", "GLib", "GLibImage", "Mono", "MonoCode", "BaseObject", "Resource", "Renderer", "Transform",
        "File", "TempOverflow", "Network", "WebCam", "Profiler", "MemoryProfiler", "MemoryProfilerString", "Culling",
        "Skinning", "Terrain", "Shadow", "STL", "String", "StaticString", "DynamicArray", "UTF16String", "Utility",
        "Curl", "PoolAlloc", "Navigation", "AssetServerCache", "TypeTree", "ScriptManager", "Substance", "Sprites",
        "ClusterRenderer", "EditorGui", "EditorUtility", "VersionControl", "UndoBuffer", "Undo", "AssetDatabase",
        "PreviewImage", "AssetImporter", "FBXImporter", "TempAlloc", "PS3VideoMemory", "PS3RingBuffers",
        "PS3RSXBuffers", "PS3DelayedRelease", "PSP2GXMBuffers", "PSP2GXMVertexData", "WinRTTLS"};

    inline size_t RaiseAlignment(size_t align)
    {
        if (align == 0)
            align = 1;
        return ((align - 1) | 15) + 1;
    }

    // Appends formatted text to a NUL-terminated buffer without overrunning it.
    void AppendFormat(char* buffer, size_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void AppendFormat(char* buffer, size_t capacity, const char* format, ...)
    {
        size_t used = std::strlen(buffer);
        if (used + 1 >= capacity)
            return;
        va_list args;
        va_start(args, format);
        std::vsnprintf(buffer + used, capacity - used, format, args);
        va_end(args);
    }
}



const char* GetMemoryLabelName(int label)
{
    if (label < 0 || label >= kMemLabelCount)
        return "Custom";
    return MemoryManagerDetail::kMemoryLabelNames[label];
}

MemoryManager& GetMemoryManager()
{
    return MemoryManagerDetail::Manager();
}

MemoryManager::MemoryManager()
    : m_NumAllocators(0)
    , m_TempAllocator(nullptr)
    , m_IsInitialized(false)
    , m_IsActive(false)
{
    for (std::atomic<BaseAllocator*>& allocator : m_Allocators)
        allocator.store(nullptr, std::memory_order_relaxed);
    m_FallbackAllocator = new (MemoryManagerDetail::g_MemoryArena.fallback) DynamicHeapAllocator(MemoryManagerDetail::kFallbackPoolSize, 0, true, "ALLOC_FALLBACK");
    for (std::atomic<BaseAllocator*>& route : m_AllocatorMap)
        route.store(m_FallbackAllocator, std::memory_order_release);
}

MemoryManager::~MemoryManager()
{
}

BaseAllocator* MemoryManager::GetFallbackAllocator() const
{
    return m_FallbackAllocator;
}

BaseAllocator* MemoryManager::GetTempAllocator() const
{
    return m_TempAllocator.load(std::memory_order_acquire);
}

void MemoryManager::RegisterAllocator(BaseAllocator* allocator)
{
    int count = m_NumAllocators.load(std::memory_order_relaxed);
    if (count >= kMaxAllocators)
        FatalErrorString("Too many allocators registered with the memory manager");
    m_Allocators[count].store(allocator, std::memory_order_release);
    m_NumAllocators.store(count + 1, std::memory_order_release);
}

void MemoryManager::InitializeDefaultAllocators()
{
    TLSAllocator* temp = new (MemoryManagerDetail::g_MemoryArena.temp) TLSAllocator("ALLOC_TEMP_THREAD");
    MemoryManagerDetail::g_TempAllocatorObject.store(temp, std::memory_order_release);
    // The heap routes are published once routing is in force.
    NuvraDefaultAllocator* heapRoutes[kMemLabelCount] = {};
    auto route = [this, &heapRoutes](MemoryLabel label, BaseAllocator* allocator) {
        heapRoutes[label] = nullptr;
        m_AllocatorMap[label].store(allocator, std::memory_order_release);
    };
    auto routeToHeap = [this, &heapRoutes](MemoryLabel label, NuvraDefaultAllocator* allocator) {
        m_AllocatorMap[label].store(allocator, std::memory_order_release);
        heapRoutes[label] = allocator;
    };

    NuvraDefaultAllocator* defaultAllocator = new (MemoryManagerDetail::g_MemoryArena.defaultAllocator) NuvraDefaultAllocator("ALLOC_DEFAULT");
    RegisterAllocator(defaultAllocator);
    for (int label = 0; label < kMemLabelCount; ++label)
        routeToHeap(static_cast<MemoryLabel>(label), defaultAllocator);
    route(kMemTempAlloc, temp);
    route(kMemStaticString, m_FallbackAllocator);

    BaseAllocator* newDelete = new (MemoryManagerDetail::g_MemoryArena.newDelete) IphoneNewLabelAllocator("IOS new_delete");
    RegisterAllocator(newDelete);
    route(kMemNewDelete, newDelete);

    NuvraDefaultAllocator* gameObject = new (MemoryManagerDetail::g_MemoryArena.gameObject) NuvraDefaultAllocator("ALLOC_GAMEOBJECT");
    RegisterAllocator(gameObject);
    routeToHeap(kMemBaseObject, gameObject);

    NuvraDefaultAllocator* gfx = new (MemoryManagerDetail::g_MemoryArena.gfx) NuvraDefaultAllocator("ALLOC_GFX");
    RegisterAllocator(gfx);
    for (MemoryLabel label : {kMemDynamicGeometry, kMemVertexData, kMemImmediateGeometry, kMemGeometry, kMemBatchedGeometry, kMemTexture})
        routeToHeap(label, gfx);

    NuvraDefaultAllocator* profiler = new (MemoryManagerDetail::g_MemoryArena.profiler) NuvraDefaultAllocator("ALLOC_PROFILER");
    RegisterAllocator(profiler);
    for (MemoryLabel label : {kMemProfiler, kMemMemoryProfiler, kMemMemoryProfilerString})
        routeToHeap(label, profiler);

    m_TempAllocator.store(temp, std::memory_order_release);
    m_IsInitialized.store(true, std::memory_order_release);
    m_IsActive.store(true, std::memory_order_release);
    for (NuvraDefaultAllocator* heap : {defaultAllocator, gameObject, gfx, profiler})
        heap->EnableThreadCaches();
    for (int label = 0; label < kMemLabelCount; ++label)
        MemoryManagerDetail::g_HeapRoutes[label].store(heapRoutes[label], std::memory_order_release);
}

BaseAllocator* MemoryManager::FindAllocator(const void* ptr)
{
    if (ptr == nullptr)
        return nullptr;
    int count = m_NumAllocators.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i)
    {
        BaseAllocator* allocator = m_Allocators[i].load(std::memory_order_acquire);
        if (allocator != nullptr && allocator->IsActive() && allocator->Contains(ptr))
            return allocator;
    }
    if (m_FallbackAllocator->Contains(ptr))
        return m_FallbackAllocator;
    TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
    if (temp != nullptr && temp->Contains(ptr))
        return temp;
    // Nobody's: another thread's temporary memory, a block of an allocator
    // destroyed at shutdown, or an address no allocator ever handed out.
    return nullptr;
}

inline NuvraDefaultAllocator* MemoryManager::GetHeapAllocator(MemoryLabel label)
{
    if (static_cast<unsigned>(label) >= static_cast<unsigned>(kMemLabelCount))
        return nullptr;
    return MemoryManagerDetail::g_HeapRoutes[label].load(std::memory_order_acquire);
}

inline void* MemoryManager::AllocateInline(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line)
{
    align = MemoryManagerDetail::RaiseAlignment(align);
    NuvraDefaultAllocator* heap = GetHeapAllocator(label);
    if (heap == nullptr)
        return MemoryManagerDetail::Manager().AllocateOffHeap(size, align, label, options, file, line, false);
    void* ptr = heap->AllocateBlock(size, align);
    if (ptr != nullptr) [[likely]]
        return ptr;
    return MemoryManagerDetail::Manager().AllocateOffHeap(size, align, label, options, file, line, true);
}

void* MemoryManager::AllocateOffHeap(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line, bool heapFailed)
{
    if (!heapFailed)
    {
        if (!IsActive())
            return m_FallbackAllocator->Allocate(size, align);
        if (label == kMemTempAlloc)
        {
            TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
            if (void* ptr = temp != nullptr ? temp->Allocate(size, align) : nullptr)
                return ptr;
            // No stack on this thread, or its overflow failed.
            label = kMemDefault;
        }
        void* ptr;
        if (NuvraDefaultAllocator* heap = GetHeapAllocator(label))
        {
            ptr = heap->AllocateBlock(size, align);
        }
        else
        {
            BaseAllocator* allocator = GetAllocator(label);
            ptr = allocator != nullptr ? allocator->Allocate(size, align) : nullptr;
        }
        if (ptr != nullptr)
            return ptr;
    }
    if ((options & kAllocateOptionReturnNullIfOutOfMemory) == 0)
        ReportOutOfMemory(size, align, label, line, file);
    return nullptr;
}

void* MemoryManager::AllocateUnstored(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line)
{
    return AllocateInline(size, align, label, options, file, line);
}

void* MemoryManager::Allocate(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line)
{
    return AllocateInline(size, align, label, options, file, line);
}

inline void MemoryManager::DeallocateInline(void* ptr, MemoryLabel label)
{
    if (ptr == nullptr)
        return;
    NuvraDefaultAllocator* heap = GetHeapAllocator(label);
    if (heap != nullptr && heap->TryDeallocateCachedBlock(ptr))
        return;
    DeallocateUncached(ptr, label);
}

void MemoryManager::DeallocateUncached(void* ptr, MemoryLabel label)
{
    NuvraDefaultAllocator* heap = GetHeapAllocator(label);
    if (heap != nullptr && heap->TryDeallocateBlock(ptr))
        return;
    MemoryManagerDetail::Manager().DeallocateOffHeap(ptr, label, heap != nullptr);
}

void MemoryManager::DeallocateOffHeap(void* ptr, MemoryLabel label, bool heapRefused)
{
    if (ptr == nullptr)
        return;
    if (!heapRefused && IsActive())
    {
        if (label == kMemTempAlloc)
        {
            TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
            if (temp != nullptr && temp->TryDeallocate(ptr))
                return;
            label = kMemDefault;
        }
        BaseAllocator* allocator = GetAllocator(label);
        if (allocator != nullptr && allocator->TryDeallocate(ptr))
            return;
    }
    DeallocateFromOwner(ptr);
}

void MemoryManager::DeallocateUnstored(void* ptr, MemoryLabel label)
{
    DeallocateInline(ptr, label);
}

void MemoryManager::Deallocate(void* ptr, MemoryLabel label)
{
    DeallocateInline(ptr, label);
}

void MemoryManager::DeallocateFromOwner(void* ptr)
{
    if (ptr == nullptr)
        return;
    // Not freed when nobody owns it: see FindAllocator.
    if (BaseAllocator* owner = FindAllocator(ptr))
        owner->TryDeallocate(ptr);
}

void* MemoryManager::Reallocate(void* ptr, size_t size, size_t align, MemoryLabel label, int options, const char* file, int line)
{
    if (ptr == nullptr)
        return Allocate(size, align, label, options, file, line);
    align = MemoryManagerDetail::RaiseAlignment(align);
    if (!IsActive())
    {
        // Only the fallback allocator is alive; a block it does not own
        // (from an allocator destroyed at shutdown) cannot be resized.
        if (!m_FallbackAllocator->Contains(ptr))
            return nullptr;
        return m_FallbackAllocator->Reallocate(ptr, size, align);
    }
    if (label == kMemTempAlloc)
    {
        TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
        if (void* resized = temp != nullptr ? temp->Reallocate(ptr, size, align) : nullptr)
            return resized;
        label = kMemDefault;
    }

    BaseAllocator* allocator = GetAllocator(label);
    if (allocator != nullptr && allocator->Contains(ptr))
    {
        void* resized = allocator->Reallocate(ptr, size, align);
        if (resized == nullptr && (options & kAllocateOptionReturnNullIfOutOfMemory) == 0)
            ReportOutOfMemory(size, align, label, line, file);
        return resized;
    }

    // The block moves to the label's allocator.
    BaseAllocator* owner = FindAllocator(ptr);
    if (owner == nullptr)
        return nullptr;
    void* moved = Allocate(size, align, label, options, file, line);
    if (moved == nullptr)
        return nullptr;
    size_t oldSize = owner->GetPtrSize(ptr);
    std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
    DeallocateFromOwner(ptr);
    return moved;
}

void MemoryManager::ThreadInitialize(size_t stackSize)
{
    bool mainThread = CurrentThreadIsMainThread();
    if (mainThread && !IsInitialized())
        InitializeDefaultAllocators();
    // Before start-up, and after shutdown, threads get no stack: their
    // temporary memory comes from the fallback allocator like the rest.
    TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
    if (!IsActive() || temp == nullptr || temp->GetCurrentStack() != nullptr)
        return;

    if (stackSize == 0)
        stackSize = mainThread ? MemoryManagerDetail::kMainThreadStackSize : MemoryManagerDetail::kWorkerThreadStackSize;
    void* memory = Allocate(sizeof(StackAllocator), 16, kMemManager, kAllocateOptionNone, __FILE__, __LINE__);
    if (memory == nullptr)
        return;
    StackAllocator* stack = new (memory) StackAllocator(stackSize, "ALLOC_TEMP_THREAD");
    temp->ThreadInitialize(stack);
}

void MemoryManager::ThreadCleanup()
{
    MemoryManagerDetail::ThreadCleanupLock lock;
    int count = m_NumAllocators.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i)
    {
        if (BaseAllocator* allocator = m_Allocators[i].load(std::memory_order_acquire))
            allocator->ThreadCleanup();
    }
    if (TLSAllocator* temp = MemoryManagerDetail::g_TempAllocatorObject.load(std::memory_order_acquire))
        temp->ThreadCleanup();

    if (CurrentThreadIsMainThread() && IsActive())
        ShutDownAllocators();
}

void MemoryManager::ShutDownAllocators()
{
    // Everything a running thread can still read is switched to the fallback
    // allocator before any allocator goes: the heap routes first, since the
    // entry points read them before anything else, then the active flag,
    // which the other requests test before they read the rest.
    for (std::atomic<NuvraDefaultAllocator*>& route : MemoryManagerDetail::g_HeapRoutes)
        route.store(nullptr, std::memory_order_release);
    m_IsActive.store(false, std::memory_order_release);
    for (std::atomic<BaseAllocator*>& route : m_AllocatorMap)
        route.store(m_FallbackAllocator, std::memory_order_release);
    m_TempAllocator.store(nullptr, std::memory_order_release);
    int count = m_NumAllocators.exchange(0, std::memory_order_acq_rel);
    for (int i = count - 1; i >= 0; --i)
    {
        BaseAllocator* allocator = m_Allocators[i].exchange(nullptr, std::memory_order_acq_rel);
        if (allocator != nullptr)
            allocator->~BaseAllocator();
    }
}

void MemoryManager::SetTempAllocatorSize(size_t size)
{
    TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
    if (temp == nullptr)
        return;
    StackAllocator* stack = temp->GetCurrentStack();
    if (stack != nullptr && !stack->SetBlockSize(size))
        ErrorString("The temporary allocator of this thread is in use and cannot change its size");
}

void MemoryManager::FrameMaintenance(bool cleanup)
{
    if (TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire))
        temp->FrameMaintenance(cleanup);
    ForEachTableAllocator([cleanup](BaseAllocator* allocator) { allocator->FrameMaintenance(cleanup); });
}

size_t MemoryManager::GetTotalAllocatedMemory()
{
    TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
    size_t total = temp != nullptr ? temp->GetAllocatedBytes() : 0;
    ForEachTableAllocator([&total](BaseAllocator* allocator) { total += allocator->GetAllocatedBytes(); });
    return total;
}

size_t MemoryManager::GetTotalReservedMemory()
{
    TLSAllocator* temp = m_TempAllocator.load(std::memory_order_acquire);
    size_t total = temp != nullptr ? temp->GetReservedBytes() : 0;
    ForEachTableAllocator([&total](BaseAllocator* allocator) { total += allocator->GetReservedBytes(); });
    return total;
}

size_t MemoryManager::GetTotalUnusedReservedMemory()
{
    size_t reserved = GetTotalReservedMemory();
    size_t allocated = GetTotalAllocatedMemory();
    return reserved > allocated ? reserved - allocated : 0;
}

void MemoryManager::AppendMemoryOverview(char* buffer, size_t capacity)
{
    MemoryManagerDetail::AppendFormat(buffer, capacity, "%s", "Memory overview\n\n");
    ForEachTableAllocator([buffer, capacity](BaseAllocator* allocator) {
        MemoryManagerDetail::AppendFormat(buffer, capacity, "\n[ %s ] used: %zuB | peak: %zuB | reserved: %zuB \n", allocator->GetName(),
            allocator->GetAllocatedBytes(), allocator->GetPeakAllocatedBytes(), allocator->GetReservedBytes());
    });
}

void MemoryManager::ReportOutOfMemory(size_t size, size_t align, MemoryLabel label, int line, const char* file)
{
    // Logging may allocate; a failure inside the report must not report again.
    if (MemoryManagerDetail::t_ReportingOutOfMemory)
        return;
    MemoryManagerDetail::t_ReportingOutOfMemory = true;

    char small[1024];
    char* text = static_cast<char*>(Allocate(MemoryManagerDetail::kOutOfMemoryReportSize, 16, kMemTempAlloc, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
    size_t capacity = MemoryManagerDetail::kOutOfMemoryReportSize;
    if (text == nullptr)
    {
        text = small;
        capacity = sizeof(small);
    }
    text[0] = '\0';
    MemoryManagerDetail::AppendFormat(text, capacity, "%s", "Could not allocate memory: System out of memory!\n");
    MemoryManagerDetail::AppendFormat(text, capacity, "Trying to allocate: %zuB with %d alignment. MemoryLabel: %s\n", size, static_cast<int>(MemoryManagerDetail::RaiseAlignment(align)),
        GetMemoryLabelName(label));
    MemoryManagerDetail::AppendFormat(text, capacity, "Allocation happend at: Line:%d in %s\n", line, file != nullptr ? file : "");
    AppendMemoryOverview(text, capacity);

    // The log may itself need memory that is not there; the report must not
    // turn a failed allocation into an exception from a nothrow caller.
    try
    {
        ConsolePrintf("%s", text);
        ReportLogMessage(text, 0, file, line, kLogModeOutOfMemory | kLogModeCorruptData | kLogModeError, 0, 0); // 0x8011
    }
    catch (...)
    {
        std::fputs(text, stderr);
    }

    if (text != small)
        Deallocate(text, kMemTempAlloc);
    MemoryManagerDetail::t_ReportingOutOfMemory = false;
}

void* NewWithLabel(size_t size, MemoryLabel label, const char*, size_t align, const char* file, int line)
{
    return MemoryManager::AllocateInline(size, align, label, kAllocateOptionNone, file, line);
}

// The entry points below serve the common request, a small block the
// calling thread's store holds, or the common free into that store, with no
// call and so no registers to save; everything else goes on to the full
// path out of line, as a jump.
void* AllocateWithLabel(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line)
{
    if (NuvraDefaultAllocator* heap = MemoryManager::GetHeapAllocator(label))
    {
        if (void* ptr = heap->TryAllocateStored(size, align)) [[likely]]
            return ptr;
    }
    return MemoryManager::AllocateUnstored(size, align, label, options, file, line);
}

void* ReallocateWithLabel(void* ptr, size_t size, size_t align, MemoryLabel label, int options, const char* file, int line)
{
    return MemoryManagerDetail::Manager().Reallocate(ptr, size, align, label, options, file, line);
}

void FreeWithLabel(void* ptr, MemoryLabel label)
{
    if (NuvraDefaultAllocator* heap = MemoryManager::GetHeapAllocator(label))
    {
        if (ptr != nullptr && heap->TryStoreFreedBlock(ptr)) [[likely]]
            return;
    }
    MemoryManager::DeallocateUnstored(ptr, label);
}

void InitializeMemoryForCurrentThread()
{
    GetMemoryManager().ThreadInitialize(0);
}

void CleanupMemoryForCurrentThread()
{
    GetMemoryManager().ThreadCleanup();
}
