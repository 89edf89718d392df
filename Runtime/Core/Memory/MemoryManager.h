// The engine's memory front end. Every native allocation names a memory label
// (what the memory is for) and goes through the one process-wide
// MemoryManager, which routes the label to an allocator, gives every engine
// thread a stack for temporary memory (kMemTempAlloc) and keeps statistics.
//
// This is the header other subsystems include. It stays small on purpose:
// the allocators themselves live in the other files of this folder.
//
//   Foo* foo = NUVRA_NEW(Foo, kMemBaseObject)(arguments);
//   NUVRA_DELETE(foo, kMemBaseObject);
//   char* buffer = (char*)NUVRA_MALLOC(kMemTempAlloc, 256);
//   NUVRA_FREE(kMemTempAlloc, buffer);
//   std::vector<int, MemoryLabelAllocator<int, kMemDynamicArray>> values;
#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// The owner or purpose of an allocation. The values are fixed: they are
// stored (objects keep theirs in 13 bits) and static initialisers use them.
enum MemoryLabel : int
{
    kMemDefault = 0,
    kMemPermanent,
    kMemNewDelete,
    kMemMallocFree,
    kMemThread,
    kMemPVS,
    kMemManager,
    kMemDynamicGeometry,
    kMemVertexData,
    kMemImmediateGeometry,
    kMemGeometry,
    kMemBatchedGeometry,
    kMemParticles,
    kMemTexture,
    kMemShader,
    kMemTextureCache,
    kMemGfxDevice,
    kMemGfxThread,
    kMemAnimation,
    kMemAudio,
    kMemAudioData,
    kMemAudioProcessing,
    kMemFMOD,
    kMemFMODStream,
    kMemFMODSample,
    kMemFMODExtraDSP,
    kMemFont,
    kMemPhysics,
    kMemSerialization,
    kMemInput,
    kMemIO,
    kMemIO2,
    kMemThreadStack,
    kMemTextAsset,
    kMemGarbageCollector,
    kMemGLib,
    kMemGLibImage,
    kMemMono,
    kMemMonoCode,
    kMemBaseObject,
    kMemResource,
    kMemRenderer,
    kMemTransform,
    kMemFile,
    kMemTempOverflow,
    kMemNetwork,
    kMemWebCam,
    kMemProfiler,
    kMemMemoryProfiler,
    kMemMemoryProfilerString,
    kMemCulling,
    kMemSkinning,
    kMemTerrain,
    kMemShadow,
    kMemSTL,
    kMemString,
    kMemStaticString,
    kMemDynamicArray,
    kMemUTF16String,
    kMemUtility,
    kMemCurl,
    kMemPoolAlloc,
    kMemNavigation,
    kMemAssetServerCache,
    kMemTypeTree,
    kMemScriptManager,
    kMemSubstance,
    kMemSprites,
    kMemClusterRenderer,
    kMemEditorGui,
    kMemEditorUtility,
    kMemVersionControl,
    kMemUndoBuffer,
    kMemUndo,
    kMemAssetDatabase,
    kMemPreviewImage,
    kMemAssetImporter,
    kMemFBXImporter,
    kMemTempAlloc,
    kMemPS3VideoMemory,
    kMemPS3RingBuffers,
    kMemPS3RSXBuffers,
    kMemPS3DelayedRelease,
    kMemPSP2GXMBuffers,
    kMemPSP2GXMVertexData,
    kMemWinRTTLS,
    kMemLabelCount
};

// Display name of a label for reports ("Default", "Texture", ...); "Custom"
// for a value outside the table.
const char* GetMemoryLabelName(int label);

// Options word of an allocation.
enum AllocateOptions
{
    kAllocateOptionNone = 0,
    // The allocation may fail: null comes back without the out-of-memory report.
    kAllocateOptionReturnNullIfOutOfMemory = 1
};

class BaseAllocator;
class DynamicHeapAllocator;
class NuvraDefaultAllocator;
class TLSAllocator;

// The process-wide memory manager. It is constructed in static storage on the
// first call of GetMemoryManager (possibly from a static initialiser) and never
// destroyed. Until the main thread calls ThreadInitialize, and again after the
// main thread's ThreadCleanup, every request is served by a fallback allocator,
// so memory works before start-up and after shutdown.
//
// The manager takes no lock on allocation: each allocator protects itself.
// The routing table, the allocator table and the temp allocator are written
// only on the main thread, at start-up and at shutdown; they are atomics so
// that a thread still running then reads either the old or the new value,
// never a torn one. Shutdown first routes everything to the fallback
// allocator and empties the table, and only then destroys the allocators; a
// thread ending at the same time is kept out of that step by a lock.
class MemoryManager
{
public:
    MemoryManager();
    ~MemoryManager();
    MemoryManager(const MemoryManager&) = delete;
    MemoryManager& operator=(const MemoryManager&) = delete;

    // Every entry point raises align to a multiple of 16. file and line are
    // the caller's source position, used in the out-of-memory report.
    // Returns null when the allocator cannot serve the request (after the
    // report, unless options has kAllocateOptionReturnNullIfOutOfMemory).
    void* Allocate(size_t size, size_t align, MemoryLabel label, int options = 0, const char* file = nullptr, int line = 0);
    // ptr may be null (then it allocates). On failure the old block stays
    // valid and null comes back.
    void* Reallocate(void* ptr, size_t size, size_t align, MemoryLabel label, int options = 0, const char* file = nullptr, int line = 0);
    // ptr may be null. A pointer that no allocator owns is not freed.
    void Deallocate(void* ptr, MemoryLabel label);
    void DeallocateFromOwner(void* ptr);

    // The allocator label is routed to; null for a label outside the table.
    BaseAllocator* GetAllocator(MemoryLabel label)
    {
        if (static_cast<unsigned>(label) >= static_cast<unsigned>(kMemLabelCount))
            return nullptr;
        return m_AllocatorMap[label].load(std::memory_order_acquire);
    }
    // The allocator that owns ptr, or null.
    BaseAllocator* FindAllocator(const void* ptr);

    // Gives the calling thread its temporary stack (stackSize 0: the default,
    // 131072 bytes on the main thread, 65536 elsewhere). The first call on the
    // main thread also builds the default allocators and starts routing.
    void ThreadInitialize(size_t stackSize = 0);
    // Destroys the calling thread's stack. On the main thread it also destroys
    // the allocators and routes everything to the fallback allocator again.
    void ThreadCleanup();
    // Gives the calling thread's stack a new block of size bytes. The stack
    // must be empty, because the block moves.
    void SetTempAllocatorSize(size_t size);

    // Once per frame with false (player loop), once with true at shutdown.
    void FrameMaintenance(bool cleanup);

    size_t GetTotalAllocatedMemory();
    size_t GetTotalReservedMemory();
    size_t GetTotalUnusedReservedMemory();

    // Prints and logs the out-of-memory report; the caller returns null.
    void ReportOutOfMemory(size_t size, size_t align, MemoryLabel label, int line, const char* file);
    // Appends the allocator overview to the NUL-terminated text in buffer,
    // never writing more than capacity bytes (the result stays terminated).
    void AppendMemoryOverview(char* buffer, size_t capacity);

    bool IsActive() const { return m_IsActive.load(std::memory_order_acquire); }
    bool IsInitialized() const { return m_IsInitialized.load(std::memory_order_acquire); }

    // Table allocators, in registration order (for reports and tests).
    int GetAllocatorCount() const { return m_NumAllocators.load(std::memory_order_acquire); }
    BaseAllocator* GetAllocatorAt(int index) const { return m_Allocators[index].load(std::memory_order_acquire); }
    BaseAllocator* GetFallbackAllocator() const;
    BaseAllocator* GetTempAllocator() const;

    enum { kMaxAllocators = 16 };

private:
    void InitializeDefaultAllocators();
    void RegisterAllocator(BaseAllocator* allocator);
    // Allocate and Deallocate, inline so that this file's entry points
    // (NewWithLabel, AllocateWithLabel, FreeWithLabel) make no further call
    // before the allocator's. Static: a label routed to a heap allocator is
    // served from the heap route table alone, and only the other requests
    // look at the manager (constructing it on first use).
    static void* AllocateInline(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line);
    // AllocateInline out of line, for AllocateWithLabel's requests that no
    // thread store served.
    [[gnu::noinline]] static void* AllocateUnstored(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line);
    static void DeallocateInline(void* ptr, MemoryLabel label);
    // DeallocateInline out of line, for FreeWithLabel's frees that no
    // thread store took.
    [[gnu::noinline]] static void DeallocateUnstored(void* ptr, MemoryLabel label);
    // The rest of DeallocateInline, out of line so that the common free
    // saves no registers: every free the label's heap allocator did not do
    // at once (not its block, or it needs the full bitmap or a waited lock).
    static void DeallocateUncached(void* ptr, MemoryLabel label);
    // The rest of Allocate, for every request the label's heap allocator did
    // not serve (heapFailed: it was asked and had no memory).
    void* AllocateOffHeap(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line, bool heapFailed);
    // The rest of Deallocate (heapRefused: the label's heap allocator was
    // asked and does not own ptr).
    void DeallocateOffHeap(void* ptr, MemoryLabel label, bool heapRefused);
    friend void* NewWithLabel(size_t, MemoryLabel, const char*, size_t, const char*, int);
    friend void* AllocateWithLabel(size_t, size_t, MemoryLabel, int, const char*, int);
    friend void FreeWithLabel(void*, MemoryLabel);
    // The heap allocator label is routed to while routing is in force, when
    // it is one; null otherwise.
    static NuvraDefaultAllocator* GetHeapAllocator(MemoryLabel label);

    // Routes everything to the fallback allocator and destroys the table
    // allocators (main thread, under the thread clean-up lock).
    void ShutDownAllocators();
    // Calls visit on each table allocator in table order.
    template<class Visit>
    void ForEachTableAllocator(Visit visit)
    {
        int count = m_NumAllocators.load(std::memory_order_acquire);
        for (int i = 0; i < count; ++i)
        {
            if (BaseAllocator* allocator = m_Allocators[i].load(std::memory_order_acquire))
                visit(allocator);
        }
    }

    std::atomic<BaseAllocator*> m_Allocators[kMaxAllocators];
    std::atomic<int> m_NumAllocators;
    std::atomic<BaseAllocator*> m_AllocatorMap[kMemLabelCount];
    DynamicHeapAllocator* m_FallbackAllocator; // set once, in the constructor
    std::atomic<TLSAllocator*> m_TempAllocator; // null before start-up and once shut down
    std::atomic<bool> m_IsInitialized;
    std::atomic<bool> m_IsActive;
};

// Constructs the manager on first use; never null.
MemoryManager& GetMemoryManager();

// The labelled allocation behind NUVRA_NEW; areaName is ignored.
void* NewWithLabel(size_t size, MemoryLabel label, const char* areaName, size_t align, const char* file, int line);
void* AllocateWithLabel(size_t size, size_t align, MemoryLabel label, int options, const char* file, int line);
void* ReallocateWithLabel(void* ptr, size_t size, size_t align, MemoryLabel label, int options, const char* file, int line);
void FreeWithLabel(void* ptr, MemoryLabel label);

// Start-up calls this on the main thread before anything else allocates with
// a label; thread wrappers call it first thing in every engine thread.
void InitializeMemoryForCurrentThread();
// Runtime shutdown and thread wrappers call this last.
void CleanupMemoryForCurrentThread();

// Memory allocated outside the manager (graphics objects). key is an address,
// or a name tagged into a range no heap address uses; owner null means key.
void RegisterExternalAllocation(const void* key, size_t size, const void* owner, const char* file, int line);
void UnregisterExternalAllocation(const void* key);
size_t GetExternalAllocationTotal();

// Destroys obj (when not null) and frees its memory with label.
template<class T>
inline void DeleteWithLabel(T* obj, MemoryLabel label)
{
    if (obj == nullptr)
        return;
    void* memory;
    if constexpr (std::is_polymorphic_v<T>)
        memory = dynamic_cast<void*>(obj);
    else
        memory = obj;
    obj->~T();
    FreeWithLabel(memory, label);
}

#define NUVRA_NEW(type, label) new (NewWithLabel(sizeof(type), label, #type, alignof(type), __FILE__, __LINE__)) type
#define NUVRA_NEW_ALIGNED(type, label, align) new (NewWithLabel(sizeof(type), label, #type, align, __FILE__, __LINE__)) type
#define NUVRA_DELETE(ptr, label) DeleteWithLabel(ptr, label)

#define NUVRA_MALLOC(label, size) AllocateWithLabel(size, 16, label, kAllocateOptionNone, __FILE__, __LINE__)
#define NUVRA_MALLOC_ALIGNED(label, size, align) AllocateWithLabel(size, align, label, kAllocateOptionNone, __FILE__, __LINE__)
#define NUVRA_MALLOC_NULL(label, size) AllocateWithLabel(size, 16, label, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__)
#define NUVRA_REALLOC(label, ptr, size) ReallocateWithLabel(ptr, size, 16, label, kAllocateOptionNone, __FILE__, __LINE__)
#define NUVRA_REALLOC_ALIGNED(label, ptr, size, align) ReallocateWithLabel(ptr, size, align, label, kAllocateOptionNone, __FILE__, __LINE__)
#define NUVRA_FREE(label, ptr) FreeWithLabel(ptr, label)

// A standard-library allocator that takes its memory with a label. It also
// carries the older members (pointer, reference, rebind<>::other, max_size)
// that hash containers written before C++20 still read.
template<class T, MemoryLabel Label = kMemSTL>
class MemoryLabelAllocator
{
public:
    using value_type = T;
    using pointer = T*;
    using const_pointer = const T*;
    using reference = T&;
    using const_reference = const T&;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using propagate_on_container_move_assignment = std::true_type;
    using is_always_equal = std::true_type;

    template<class U>
    struct rebind
    {
        using other = MemoryLabelAllocator<U, Label>;
    };

    MemoryLabelAllocator() noexcept = default;
    template<class U>
    MemoryLabelAllocator(const MemoryLabelAllocator<U, Label>&) noexcept {}

    // Throws std::bad_alloc when the memory is not there, as containers expect.
    T* allocate(size_type count)
    {
        if (count > max_size())
            throw std::bad_alloc();
        constexpr size_t align = alignof(T) > 16 ? alignof(T) : 16;
        void* memory = AllocateWithLabel(count * sizeof(T), align, Label, kAllocateOptionNone, __FILE__, __LINE__);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* ptr, size_type) noexcept { FreeWithLabel(ptr, Label); }

    size_type max_size() const noexcept { return size_type(-1) / 2 / sizeof(T); }

    pointer address(reference value) const noexcept { return &value; }
    const_pointer address(const_reference value) const noexcept { return &value; }

    template<class U, class... Args>
    void construct(U* ptr, Args&&... args) { ::new (static_cast<void*>(ptr)) U(std::forward<Args>(args)...); }
    template<class U>
    void destroy(U* ptr) { ptr->~U(); }

    template<class U>
    bool operator==(const MemoryLabelAllocator<U, Label>&) const noexcept { return true; }
    template<class U>
    bool operator!=(const MemoryLabelAllocator<U, Label>&) const noexcept { return false; }
};
