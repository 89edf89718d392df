// Pool-based heap allocator over TLSF.
#include "Runtime/Core/Memory/DynamicHeapAllocator.h"

#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Runtime/Core/Memory/TLSF.h"
#include "Runtime/Core/Utility/LogAssert.h"

namespace DynamicHeapDetail
{
    // Bytes a block costs beyond its size for a 16-byte aligned request.
    const size_t kBlockOverhead = 16 + AllocationHeader::kHeaderOverhead;

    // Scoped lock that does nothing when lock is false. With locking on, MovePoolToFront,
    // ReleasePool and others lock m_Mutex again while Allocate or Deallocate holds it through this
    // class, so Mutex has to accept nested locking by one thread.
    class OptionalLock
    {
    public:
        OptionalLock(Mutex& mutex, bool lock) : m_Mutex(lock ? &mutex : nullptr)
        {
            if (m_Mutex != nullptr)
                m_Mutex->Lock();
        }
        ~OptionalLock() { Release(); }
        void Release()
        {
            if (m_Mutex != nullptr)
                m_Mutex->Unlock();
            // Cleared so that the destructor does not unlock a second time after an early Release.
            m_Mutex = nullptr;
        }
        OptionalLock(const OptionalLock&) = delete;
        OptionalLock& operator=(const OptionalLock&) = delete;

    private:
        Mutex* m_Mutex;
    };

    // Position of the highest set bit: 1000 gives 9. value must not be 0, for which
    // __builtin_clzll is undefined; RoundRequestSize and CountBlock rule that out before calling.
    inline int FloorLog2(size_t value)
    {
        return 63 - __builtin_clzll(static_cast<unsigned long long>(value));
    }
}



// The extent starts inverted, with the begin at the highest address and the end at 0, so Contains
// rejects every pointer until WidenExtent has recorded the first memory.
DynamicHeapAllocator::DynamicHeapAllocator(size_t poolSize, size_t splitThreshold, bool useLocking, const char* name)
    : BaseAllocator(name)
    , m_PoolSize(poolSize)
    , m_SplitThreshold(splitThreshold)
    , m_UseLocking(useLocking)
    , m_SmallPools(nullptr)
    , m_LargePools(nullptr)
    , m_LargeAllocations(nullptr)
    , m_ExtentBegin(~uintptr_t(0))
    , m_ExtentEnd(0)
{
}

// Returns all memory, including blocks still in use, so pointers handed out earlier are invalid
// afterwards. Pool blocks need no individual free, since they lie inside pool->memory.
DynamicHeapAllocator::~DynamicHeapAllocator()
{
    Mutex::AutoLock lock(m_Mutex);
    for (int list = 0; list < 2; ++list)
    {
        // A reference to the member itself: UnlinkPool sets it to null with the last pool, which
        // ends the loop.
        HeapPool*& pools = PoolList(list == 0);
        while (pools != nullptr)
        {
            HeapPool* pool = pools;
            UnlinkPool(pools, pool);
            LowLevelAllocator::Free(pool->memory);
            LowLevelAllocator::Free(pool);
        }
    }
    while (m_LargeAllocations != nullptr)
    {
        LargeAllocation* record = m_LargeAllocations;
        m_LargeAllocations = record->next;
        LowLevelAllocator::Free(record->block);
        LowLevelAllocator::Free(record);
    }
}

// Adds room for header and padding, then rounds up to a step of 1/32 of the power of two at or
// below the sum. For size 1000 and align 16 the sum is 1023, the step 1 << (9 - 5) = 16 and the
// result 1024. Sums up to 32 stay as they are, which also keeps the shift from going negative.
size_t DynamicHeapAllocator::RoundRequestSize(size_t size, size_t align)
{
    size_t rounded = AllocationHeader::RawSize(size, align);
    if (rounded > 32)
    {
        size_t granule = size_t(1) << (DynamicHeapDetail::FloorLog2(rounded) - 5);
        rounded = (rounded + granule - 1) & ~(granule - 1);
    }
    return rounded;
}

// The pools form a ring in both directions with list pointing at the front, so list->prev is the
// back. The new pool goes between back and front before list moves to it.
void DynamicHeapAllocator::LinkPoolAtFront(HeapPool*& list, HeapPool* pool)
{
    if (list == nullptr)
    {
        pool->next = pool->prev = pool;
    }
    else
    {
        pool->next = list;
        pool->prev = list->prev;
        list->prev->next = pool;
        list->prev = pool;
    }
    list = pool;
}

void DynamicHeapAllocator::UnlinkPool(HeapPool*& list, HeapPool* pool)
{
    // A pool that is its own neighbour is the last one, so the list becomes empty.
    if (pool->next == pool)
    {
        list = nullptr;
        return;
    }
    pool->prev->next = pool->next;
    pool->next->prev = pool->prev;
    if (list == pool)
        list = pool->next;
}

// Takes m_Mutex even when m_UseLocking is false, because Contains and the statistics methods walk
// the ring under that mutex whatever the setting.
void DynamicHeapAllocator::MovePoolToFront(HeapPool*& list, HeapPool* pool)
{
    Mutex::AutoLock lock(m_Mutex);
    if (list == pool)
        return;
    UnlinkPool(list, pool);
    LinkPoolAtFront(list, pool);
}

// Only ever grows the range. A failed exchange reloads current, so each loop ends once the bound
// is stored or another thread has stored a wider one. The release order pairs with the acquire
// loads in Contains.
void DynamicHeapAllocator::WidenExtent(const void* begin, size_t size)
{
    uintptr_t low = reinterpret_cast<uintptr_t>(begin);
    uintptr_t high = low + size;
    uintptr_t current = m_ExtentBegin.load(std::memory_order_relaxed);
    while (low < current && !m_ExtentBegin.compare_exchange_weak(current, low, std::memory_order_release))
    {
    }
    current = m_ExtentEnd.load(std::memory_order_relaxed);
    while (high > current && !m_ExtentEnd.compare_exchange_weak(current, high, std::memory_order_release))
    {
    }
}

// Tries the front pool, then the others, then a new pool. Null does not yet mean failure: Allocate
// then asks the system for a separate block. usedPool is set only on success.
void* DynamicHeapAllocator::AllocateFromPools(HeapPool*& list, size_t size, size_t rounded, HeapPool*& usedPool)
{
    // A quarter of a pool or more gets a system block of its own.
    if (size >= m_PoolSize / 4)
        return nullptr;
    if (list != nullptr)
    {
        if (void* raw = tlsf_malloc(list->tlsf, rounded))
        {
            usedPool = list;
            return raw;
        }
    }
    // The other pools, from the back (least recently successful) forwards.
    if (list != nullptr)
    {
        for (HeapPool* pool = list->prev; pool != list; pool = pool->prev)
        {
            if (void* raw = tlsf_malloc(pool->tlsf, rounded))
            {
                // Makes this pool the first to be tried next time. Relinking during the walk is
                // harmless because the function returns right after it.
                MovePoolToFront(list, pool);
                usedPool = pool;
                return raw;
            }
        }
    }

    // A new pool: the configured size, or a power-of-two fraction of it when
    // the system refuses, as long as it stays above twice the request.
    for (size_t bytes = m_PoolSize; bytes > 2 * size; bytes /= 2)
    {
        char* memory = static_cast<char*>(LowLevelAllocator::Malloc(bytes));
        if (memory == nullptr)
            continue;
        HeapPool* pool = static_cast<HeapPool*>(LowLevelAllocator::Malloc(sizeof(HeapPool)));
        void* tlsf = pool != nullptr ? tlsf_create(memory, bytes) : nullptr;
        // Reached when either the pool record or the TLSF instance could not be made; no smaller
        // pool is tried then.
        if (tlsf == nullptr)
        {
            LowLevelAllocator::Free(pool);
            LowLevelAllocator::Free(memory);
            return nullptr;
        }
        // Remembers which list the pool is on, so that ReleasePool can unlink it from the right
        // one.
        pool->smallList = &list == &m_SmallPools;
        pool->tlsf = tlsf;
        pool->memory = memory;
        pool->size = bytes;
        pool->liveBlocks = 0;
        pool->requestedBytes = 0;
        AddToCounter(m_TotalReservedBytes, bytes);
        // Has to happen before a block is handed out, or Contains would reject its address without
        // looking at the pools.
        WidenExtent(memory, bytes);
        {
            Mutex::AutoLock lock(m_Mutex);
            LinkPoolAtFront(list, pool);
        }
        void* raw = tlsf_malloc(tlsf, rounded);
        if (raw != nullptr)
            usedPool = pool;
        return raw;
    }
    return nullptr;
}

void* DynamicHeapAllocator::Allocate(size_t size, size_t align)
{
    // Keeps the size sums from overflowing and the top bit from being lost when the header stores
    // size << 1.
    if (size > size_t(-1) / 4)
        return nullptr;
    DynamicHeapDetail::OptionalLock lock(m_Mutex, m_UseLocking);
    size_t rounded = RoundRequestSize(size, align);
    // The list is chosen by the rounded size, header room included, not by the caller's size.
    HeapPool*& list = PoolList(rounded < m_SplitThreshold);

    HeapPool* pool = nullptr;
    void* raw = AllocateFromPools(list, size, rounded, pool);
    LargeAllocation* record = nullptr;
    if (raw == nullptr)
    {
        raw = LowLevelAllocator::Malloc(rounded);
        record = raw != nullptr ? static_cast<LargeAllocation*>(LowLevelAllocator::Malloc(sizeof(LargeAllocation))) : nullptr;
        if (record == nullptr)
        {
            LowLevelAllocator::Free(raw);
            ConsolePrintf("%s", "DynamicHeapAllocator out of memory - Could not get memory for large allocation");
            return nullptr;
        }
        // Counts size, not rounded; Deallocate subtracts record->size, so both must stay the same
        // number.
        AddToCounter(m_TotalReservedBytes, size);
        WidenExtent(raw, rounded);
    }
    else
    {
        pool->liveBlocks++;
        pool->requestedBytes += size;
    }

    // The padding is at most align - 1, so padding, header and data always fit RawSize. With align
    // 16 and raw on a 16-byte boundary, the padding is 8, the header sits at raw + 8 and the
    // caller gets raw + 16.
    void* ptr = AllocationHeader::Write(raw, size, AllocationHeader::ComputePadding(raw, align));
    // The same fixed overhead is booked for every alignment, and Deallocate subtracts the same
    // constant, so the counter balances.
    RegisterAllocationData(size, DynamicHeapDetail::kBlockOverhead);
    if (record != nullptr)
    {
        record->block = raw;
        record->userPtr = ptr;
        record->size = size;
        Mutex::AutoLock listLock(m_Mutex);
        record->next = m_LargeAllocations;
        m_LargeAllocations = record;
    }
    return ptr;
}

// Finds the pool by address range, end excluded, and returns null for large allocations. The ring
// must not change during the walk.
DynamicHeapAllocator::HeapPool* DynamicHeapAllocator::FindPool(const void* address)
{
    const char* target = static_cast<const char*>(address);
    for (int list = 0; list < 2; ++list)
    {
        HeapPool* pools = PoolList(list == 0);
        if (pools == nullptr)
            continue;
        HeapPool* pool = pools;
        do
        {
            if (target >= pool->memory && target < pool->memory + pool->size)
                return pool;
            pool = pool->next;
        } while (pool != pools);
    }
    return nullptr;
}

// Expects a pool without live blocks. It is unlinked under the lock before anything is freed, so a
// walk under m_Mutex cannot meet a freed pool. The extent keeps its old width, which only costs
// Contains a look-up.
void DynamicHeapAllocator::ReleasePool(HeapPool* pool)
{
    {
        Mutex::AutoLock lock(m_Mutex);
        UnlinkPool(PoolList(pool->smallList), pool);
    }
    tlsf_destroy(pool->tlsf);
    LowLevelAllocator::Free(pool->memory);
    SubtractFromCounter(m_TotalReservedBytes, pool->size);
    LowLevelAllocator::Free(pool);
}

void DynamicHeapAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    DynamicHeapDetail::OptionalLock lock(m_Mutex, m_UseLocking);
    // Both values come from the header inside the block, so they are read before the block is
    // freed.
    size_t size = AllocationHeader::GetSize(ptr);
    void* raw = AllocationHeader::GetRaw(ptr);

    if (HeapPool* pool = FindPool(raw))
    {
        RegisterDeallocationData(size, DynamicHeapDetail::kBlockOverhead);
        pool->liveBlocks--;
        pool->requestedBytes -= size;
        tlsf_free(pool->tlsf, raw);
        // An emptied pool goes back to the system at once, and pool must not be used after this.
        if (pool->liveBlocks == 0)
            ReleasePool(pool);
        return;
    }

    Mutex::AutoLock listLock(m_Mutex);
    // link points at the pointer that leads to the record, so removing the first record needs no
    // special case.
    for (LargeAllocation** link = &m_LargeAllocations; *link != nullptr; link = &(*link)->next)
    {
        LargeAllocation* record = *link;
        if (record->block != raw)
            continue;
        RegisterDeallocationData(size, DynamicHeapDetail::kBlockOverhead);
        SubtractFromCounter(m_TotalReservedBytes, record->size);
        *link = record->next;
        LowLevelAllocator::Free(record->block);
        LowLevelAllocator::Free(record);
        return;
    }
    ErrorString("Could not find reallocpointer in LargeAllocationlist");
}

// A pool block is resized within its own pool, even when the new size would belong to the other
// list. Large blocks, and pool blocks that cannot be resized there, are allocated anew, copied and
// freed. On failure the old block stays valid.
void* DynamicHeapAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (size > size_t(-1) / 4)
        return nullptr;

    size_t oldSize = AllocationHeader::GetSize(ptr);
    {
        DynamicHeapDetail::OptionalLock lock(m_Mutex, m_UseLocking);
        size_t oldPadding = AllocationHeader::GetPadding(ptr);
        void* raw = AllocationHeader::GetRaw(ptr);
        if (HeapPool* pool = FindPool(raw))
        {
            char* resized = static_cast<char*>(tlsf_realloc(pool->tlsf, raw, AllocationHeader::RawSize(size, align)));
            if (resized != nullptr)
            {
                size_t padding = AllocationHeader::ComputePadding(resized, align);
                // tlsf_realloc keeps the bytes relative to the raw start, so a changed padding
                // means the data has to shift. The ranges may overlap, hence memmove, and the
                // header is written afterwards because its new place may still hold old data.
                if (padding != oldPadding)
                    std::memmove(resized + padding + AllocationHeader::kHeaderSize, resized + oldPadding + AllocationHeader::kHeaderSize,
                        oldSize < size ? oldSize : size);
                // Removing the old size before adding the new one keeps the two from being counted
                // together in the peak.
                RegisterDeallocationData(oldSize, DynamicHeapDetail::kBlockOverhead);
                RegisterAllocationData(size, DynamicHeapDetail::kBlockOverhead);
                // When shrinking, the unsigned difference wraps and the sum still comes out right:
                // from 100 to 60 bytes it lowers the total by 40.
                pool->requestedBytes += size - oldSize;
                return AllocationHeader::Write(resized, size, padding);
            }
        }
    }

    void* moved = Allocate(size, align);
    if (moved == nullptr)
        return nullptr;
    std::memcpy(moved, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return moved;
}

// Unlocked range test first, so most foreign pointers cost two loads. Within pools the address
// range decides; a large allocation matches only by the exact pointer given to the caller.
bool DynamicHeapAllocator::Contains(const void* ptr)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address < m_ExtentBegin.load(std::memory_order_acquire) || address >= m_ExtentEnd.load(std::memory_order_acquire))
        return false;
    Mutex::AutoLock lock(m_Mutex);
    if (FindPool(ptr) != nullptr)
        return true;
    for (LargeAllocation* record = m_LargeAllocations; record != nullptr; record = record->next)
    {
        if (record->userPtr == ptr)
            return true;
    }
    return false;
}

// The caller holds m_Mutex. visit must not release the pool, because its next pointer is read
// afterwards.
template<class Visit>
void DynamicHeapAllocator::WalkPools(Visit visit)
{
    for (int list = 0; list < 2; ++list)
    {
        HeapPool* pools = PoolList(list == 0);
        if (pools == nullptr)
            continue;
        HeapPool* pool = pools;
        do
        {
            visit(pool);
            pool = pool->next;
        } while (pool != pools);
    }
}

bool DynamicHeapAllocator::CheckHeap()
{
    Mutex::AutoLock lock(m_Mutex);
    WalkPools([](HeapPool* pool) {
        tlsf_check(pool->tlsf);
        tlsf_walk_heap(pool->tlsf, [](void*, size_t, int, void*) {}, nullptr);
    });
    return true;
}

namespace DynamicHeapDetail
{
    struct Histogram
    {
        int* counts;
        int bins;
        int wantUsed;
    };

    // Bins by power of two, with the last bin taking everything larger: with 8 bins, 100 bytes go
    // to bin 6 and 1000 bytes to bin 7. size is the TLSF block size, so it includes header and
    // padding. Size 0 is skipped because it has no logarithm.
    void CountBlock(void*, size_t size, int used, void* user)
    {
        Histogram* histogram = static_cast<Histogram*>(user);
        if (used != histogram->wantUsed || size == 0)
            return;
        int bin = FloorLog2(size);
        histogram->counts[bin < histogram->bins - 1 ? bin : histogram->bins - 1]++;
    }
}

void DynamicHeapAllocator::FillFreeBlockHistogram(int* counts, int bins)
{
    if (bins <= 0)
        return;
    Mutex::AutoLock lock(m_Mutex);
    for (int i = 0; i < bins; ++i)
        counts[i] = 0;
    DynamicHeapDetail::Histogram histogram{counts, bins, 0};
    WalkPools([&histogram](HeapPool* pool) { tlsf_walk_heap(pool->tlsf, DynamicHeapDetail::CountBlock, &histogram); });
}

// Large allocations belong to no pool and so do not appear in the counts.
void DynamicHeapAllocator::FillUsedBlockHistogram(int* counts, int bins)
{
    if (bins <= 0)
        return;
    Mutex::AutoLock lock(m_Mutex);
    DynamicHeapDetail::Histogram histogram{counts, bins, 1};
    WalkPools([&histogram](HeapPool* pool) { tlsf_walk_heap(pool->tlsf, DynamicHeapDetail::CountBlock, &histogram); });
}

int DynamicHeapAllocator::GetPoolCount(bool smallList)
{
    Mutex::AutoLock lock(m_Mutex);
    HeapPool* pools = PoolList(smallList);
    if (pools == nullptr)
        return 0;
    int count = 0;
    HeapPool* pool = pools;
    do
    {
        ++count;
        pool = pool->next;
    } while (pool != pools);
    return count;
}

// Index 0 is the front pool. The ring has no end, so a larger index wraps: with 3 pools, index 4
// gives the second one. MovePoolToFront reorders the ring, so an index does not stay with one
// pool.
size_t DynamicHeapAllocator::GetPoolMemorySize(int index, bool smallList)
{
    Mutex::AutoLock lock(m_Mutex);
    HeapPool* pool = PoolList(smallList);
    for (int i = 0; pool != nullptr && i < index; ++i)
        pool = pool->next;
    return pool != nullptr ? pool->size : 0;
}

// Walks the whole list under m_Mutex, so the time others wait for the lock grows with the number
// of large blocks.
int DynamicHeapAllocator::GetLargeAllocationCount()
{
    Mutex::AutoLock lock(m_Mutex);
    int count = 0;
    for (LargeAllocation* record = m_LargeAllocations; record != nullptr; record = record->next)
        ++count;
    return count;
}
