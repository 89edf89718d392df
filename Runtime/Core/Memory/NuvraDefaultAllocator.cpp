// General-purpose heap allocator with a bitmap of live blocks.
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"

#include "Runtime/Core/Memory/LowLevelAllocator.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pthread.h>

namespace DefaultAllocatorDetail
{
    // Calloc's zero fill is what makes a new node valid: every child pointer is null and a leaf's
    // count is 0. The size is added only on success, so a failed creation leaves bookkeeping as it
    // was.
    template<class Node>
    Node* CreateNode(size_t& bookkeeping)
    {
        Node* node = static_cast<Node*>(LowLevelAllocator::Calloc(1, sizeof(Node)));
        if (node != nullptr)
            bookkeeping += sizeof(Node);
        return node;
    }
}



// The nodes, spare leaves among them, stay allocated like the blocks they
// record: allocators are destroyed in place at shutdown, and what they hold
// then is dropped, not freed.
AllocationBitmap::~AllocationBitmap()
{
}

AllocationBitmap::Leaf* AllocationBitmap::TakeLeaf(size_t& bookkeeping)
{
    Leaf* leaf = m_SpareLeaves;
    if (leaf == nullptr)
        return DefaultAllocatorDetail::CreateNode<Leaf>(bookkeeping);
    // The link to the next spare lies in the leaf's first words, so it is read out before those
    // bytes are zeroed. The other words are zero already, because a leaf is released only once its
    // last bit is cleared.
    std::memcpy(&m_SpareLeaves, leaf->words, sizeof(m_SpareLeaves));
    std::memset(leaf->words, 0, sizeof(m_SpareLeaves));
    m_SpareLeafCount--;
    // A released leaf was taken off the bookkeeping figure even if it was kept as a spare, so
    // reusing it counts its 68 bytes again.
    bookkeeping += sizeof(Leaf);
    return leaf;
}

// The caller must have cleared the last bit, and must then null the tree's pointer to the leaf,
// which is now either freed or holds a list link in its words.
void AllocationBitmap::ReleaseLeaf(Leaf* leaf)
{
    if (m_SpareLeafCount == kMaxSpareLeaves)
    {
        LowLevelAllocator::Free(leaf);
        return;
    }
    std::memcpy(leaf->words, &m_SpareLeaves, sizeof(m_SpareLeaves));
    m_SpareLeaves = leaf;
    m_SpareLeafCount++;
}

// For address 0x7f1234567890 the root index is 0x7f1, the level 1 index 0x234 and the region
// 0x7f1234; inside the level-2 node, leaf 0x2b3, word 12, bit 9 records the block. Although const,
// this writes the cached pair, so even pure look-ups need the owner's lock.
AllocationBitmap::Level2* AllocationBitmap::FindLevel2(uintptr_t address) const
{
    uintptr_t region = address >> kLevel2Shift;
    // The cached region starts as all ones, which no address shifted right by 24 can equal, so the
    // null cached node is never returned as a hit.
    if (region == m_CachedRegion)
        return m_CachedLevel2;
    if ((address >> 48) != 0 || m_Root == nullptr)
        return nullptr;
    Level1* level1 = m_Root->children[(address >> 36) & ((1u << kRootBits) - 1)];
    if (level1 == nullptr)
        return nullptr;
    Level2* level2 = level1->children[(address >> 24) & ((1u << kLevel1Bits) - 1)];
    // Only a node that exists is cached. A remembered miss would hide a node created later for the
    // same region.
    if (level2 != nullptr)
    {
        m_CachedRegion = region;
        m_CachedLevel2 = level2;
    }
    return level2;
}

// The references into the parent's child array link each new node as it is made. If a deeper node
// then fails, the ones above it stay in the tree and in bookkeeping, ready for the next attempt.
AllocationBitmap::Level2* AllocationBitmap::FindOrCreateLevel2(uintptr_t address, size_t& bookkeeping)
{
    if (Level2* level2 = FindLevel2(address))
        return level2;
    if ((address >> 48) != 0)
        return nullptr;
    if (m_Root == nullptr && (m_Root = DefaultAllocatorDetail::CreateNode<Root>(bookkeeping)) == nullptr)
        return nullptr;
    Level1*& level1 = m_Root->children[(address >> 36) & ((1u << kRootBits) - 1)];
    if (level1 == nullptr && (level1 = DefaultAllocatorDetail::CreateNode<Level1>(bookkeeping)) == nullptr)
        return nullptr;
    Level2*& level2 = level1->children[(address >> 24) & ((1u << kLevel1Bits) - 1)];
    if (level2 == nullptr && (level2 = DefaultAllocatorDetail::CreateNode<Level2>(bookkeeping)) == nullptr)
        return nullptr;
    return level2;
}

// Reached when the cached level-2 node has no leaf for the address or covers another region. The
// bit is set last, once every node on the path exists.
bool AllocationBitmap::SetSlow(uintptr_t address, size_t& bookkeeping)
{
    Level2* level2 = FindOrCreateLevel2(address, bookkeeping);
    if (level2 == nullptr)
        return false;
    Leaf*& leaf = level2->leaves[LeafIndex(address)];
    if (leaf == nullptr && (leaf = TakeLeaf(bookkeeping)) == nullptr)
        return false;
    SetBit(*leaf, address);
    return true;
}

// Gives 0 both when the leaf keeps other bits and when the bit was not set; callers that must tell
// these apart use TestAndClear.
size_t AllocationBitmap::Clear(const void* ptr)
{
    size_t released = 0;
    TestAndClear(ptr, released);
    return released;
}

bool AllocationBitmap::TestAndClearSlow(uintptr_t address, size_t& released)
{
    released = 0;
    Level2* level2 = FindLevel2(address);
    if (level2 == nullptr)
        return false;
    Leaf*& leaf = level2->leaves[LeafIndex(address)];
    uint32_t mask = BitMask(address);
    if (leaf == nullptr || (leaf->words[WordIndex(address)] & mask) == 0)
        return false;
    // The bit goes before the leaf is released, so that a leaf kept as a spare is all zeros apart
    // from its link.
    leaf->words[WordIndex(address)] &= ~mask;
    if (--leaf->count == 0)
    {
        ReleaseLeaf(leaf);
        // leaf is a reference to the slot in the level-2 node, so this unhooks the leaf from the
        // tree; otherwise later look-ups would read a freed or spare leaf.
        leaf = nullptr;
        released = sizeof(Leaf);
    }
    return true;
}

bool AllocationBitmap::Test(const void* ptr) const
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (const Leaf* leaf = FindCachedLeaf(address))
        return (leaf->words[WordIndex(address)] & BitMask(address)) != 0;
    const Level2* level2 = FindLevel2(address);
    if (level2 == nullptr)
        return false;
    const Leaf* leaf = level2->leaves[LeafIndex(address)];
    return leaf != nullptr && (leaf->words[WordIndex(address)] & BitMask(address)) != 0;
}

// Zero initialisation means no owner and empty bins, so a thread's first free finds its cache
// unbound and goes through BindThreadCache.
thread_local constinit HeapThreadCache t_HeapThreadCaches[HeapThreadCacheDetail::kMaxCachingAllocators] __attribute__((tls_model("initial-exec"))) = {};

namespace HeapThreadCacheDetail
{
    // The allocator of each cache slot while it lives. Guarded by g_SlotMutex,
    // which an ending thread holds while it hands its blocks back, so an
    // allocator is never destroyed under it. Constant-initialised and never
    // destroyed: threads may end after static destruction.
    NuvraDefaultAllocator* g_SlotOwners[kMaxCachingAllocators] = {};
    // Only grows: the slot of a destroyed allocator is not handed out again, so a thread's cache
    // that still names the old owner cannot be taken for one of a newer allocator.
    int g_SlotCount = 0;
    pthread_mutex_t g_SlotMutex = PTHREAD_MUTEX_INITIALIZER;

    // Its destructor runs on every thread that bound a cache, as it ends.
    pthread_key_t g_EndingThreadKey;
    pthread_once_t g_EndingThreadKeyOnce = PTHREAD_ONCE_INIT;
    bool g_EndingThreadKeyMade = false;

    // An ending thread takes this mutex first and an allocator's m_Lock inside it. Taking them in
    // the opposite order elsewhere could deadlock.
    class SlotLock
    {
    public:
        SlotLock() { pthread_mutex_lock(&g_SlotMutex); }
        ~SlotLock() { pthread_mutex_unlock(&g_SlotMutex); }
        SlotLock(const SlotLock&) = delete;
        SlotLock& operator=(const SlotLock&) = delete;
    };
}

void ReleaseThreadCachesOfEndingThread(void*)
{
    using namespace HeapThreadCacheDetail;
    SlotLock lock;
    for (int slot = 0; slot < kMaxCachingAllocators; ++slot)
    {
        HeapThreadCache& cache = t_HeapThreadCaches[slot];
        // The comparison skips a cache whose allocator has been destroyed, since its slot then
        // holds null. The stale owner pointer is compared but not followed.
        if (cache.owner != nullptr && cache.owner == g_SlotOwners[slot])
            cache.owner->ReleaseThreadCache(cache);
    }
}

NuvraDefaultAllocator::NuvraDefaultAllocator(const char* name)
    : BaseAllocator(name)
{
}

// Taking the slot mutex waits for any ending thread that is still handing blocks back to this
// allocator; threads that end later see null and skip the slot.
NuvraDefaultAllocator::~NuvraDefaultAllocator()
{
    if (m_CacheSlot < 0)
        return;
    HeapThreadCacheDetail::SlotLock lock;
    HeapThreadCacheDetail::g_SlotOwners[m_CacheSlot] = nullptr;
}

// When the key cannot be made or all 4 slots are used, m_CacheSlot stays -1 and blocks go straight
// to and from the system heap. The allocate and free paths read m_CacheSlot without a lock, so
// call this before other threads use the allocator.
void NuvraDefaultAllocator::EnableThreadCaches()
{
#if !defined(__SANITIZE_ADDRESS__)
    using namespace HeapThreadCacheDetail;
    if (m_CacheSlot >= 0)
        return;
    pthread_once(&g_EndingThreadKeyOnce, [] { g_EndingThreadKeyMade = pthread_key_create(&g_EndingThreadKey, ReleaseThreadCachesOfEndingThread) == 0; });
    SlotLock lock;
    if (!g_EndingThreadKeyMade || g_SlotCount == kMaxCachingAllocators)
        return;
    m_CacheSlot = g_SlotCount++;
    g_SlotOwners[m_CacheSlot] = this;
#endif
}

// Comes from a thread's first free to this allocator. The key is set before linking, so a cache is
// never bound without a way to be handed back. One key value serves all the thread's caches,
// because the destructor walks every slot.
bool NuvraDefaultAllocator::BindThreadCache(HeapThreadCache& cache)
{
    using namespace HeapThreadCacheDetail;
    // The key's value only has to be set for its destructor to run.
    if (pthread_getspecific(g_EndingThreadKey) == nullptr && pthread_setspecific(g_EndingThreadKey, &cache) != 0)
        return false;
    // Other threads walk this list for their statistics, so linking needs m_Lock even though the
    // cache belongs to the calling thread.
    AllocatorLock::AutoLock lock(m_Lock);
    cache.owner = this;
    cache.previous = nullptr;
    cache.next = m_ThreadCaches;
    if (m_ThreadCaches != nullptr)
        m_ThreadCaches->previous = &cache;
    m_ThreadCaches = &cache;
    return true;
}

// Works in two passes: under the lock the blocks leave the bitmap, then they are freed without it.
// Clearing must come first, because a freed address may at once be given to another thread, whose
// new record would then be wiped.
void NuvraDefaultAllocator::ReleaseThreadCache(HeapThreadCache& cache)
{
    {
        AllocatorLock::AutoLock lock(m_Lock);
        // Counts still held in the cache would drop out of the totals once it is unlinked.
        FoldTakenBlocks(cache);
        // ptr is a copy of each bin's head, so the chains stay whole for the freeing pass. Sizes
        // and counts were subtracted when the blocks were stored; only released bitmap nodes
        // remain to be subtracted here.
        for (void* ptr : cache.bins)
        {
            for (; ptr != nullptr; std::memcpy(&ptr, ptr, sizeof(ptr)))
            {
                size_t released;
                if (m_Bitmap.TestAndClear(ptr, released) && released != 0)
                    SubtractFromCounter(m_BookKeepingMemoryUsage, released);
            }
        }
        if (cache.previous != nullptr)
            cache.previous->next = cache.next;
        else
            m_ThreadCaches = cache.next;
        if (cache.next != nullptr)
            cache.next->previous = cache.previous;
        cache.owner = nullptr;
        cache.previous = cache.next = nullptr;
    }
    for (void*& bin : cache.bins)
    {
        void* ptr = bin;
        while (ptr != nullptr)
        {
            void* next;
            // The link is inside the block itself, so it must be read before the block is freed.
            std::memcpy(&next, ptr, sizeof(next));
            // Only blocks with kStoredPadding are ever stored, so the system-heap start lies at a
            // fixed distance before the block.
            LowLevelAllocator::FreeUnprefixed(static_cast<char*>(ptr) - kStoredPadding - AllocationHeader::kHeaderSize);
            ptr = next;
        }
        bin = nullptr;
    }
    cache.cachedBytes = 0;
}

// Touches the calling thread's cache only. The cache is left unbound and empty, and a later free
// on this thread binds it again.
void NuvraDefaultAllocator::ThreadCleanup()
{
    if (m_CacheSlot < 0)
        return;
    HeapThreadCache& cache = t_HeapThreadCaches[m_CacheSlot];
    if (cache.owner == this)
        ReleaseThreadCache(cache);
}

// The shared total alone may wrap below zero. If thread A takes a stored 100-byte block and thread
// B frees it before A folds, the total is down by 100 while A's cache holds 100, and the sum comes
// out right.
size_t NuvraDefaultAllocator::LiveBytesLocked() const
{
    size_t total = m_TotalRequestedBytes.load(std::memory_order_relaxed);
    for (const HeapThreadCache* cache = m_ThreadCaches; cache != nullptr; cache = cache->next)
        total += cache->takenBytes.load(std::memory_order_relaxed);
    return total;
}

size_t NuvraDefaultAllocator::LiveBlocksLocked() const
{
    size_t total = m_NumAllocations.load(std::memory_order_relaxed);
    for (const HeapThreadCache* cache = m_ThreadCaches; cache != nullptr; cache = cache->next)
        total += cache->takenBlocks.load(std::memory_order_relaxed);
    return total;
}

size_t NuvraDefaultAllocator::GetAllocatedBytes()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return LiveBytesLocked();
}

size_t NuvraDefaultAllocator::GetPeakAllocatedBytes()
{
    AllocatorLock::AutoLock lock(m_Lock);
    // Taking a stored block does not raise the peak, so the current total is compared here first,
    // or recent growth would be missed.
    RaisePeak(LiveBytesLocked());
    return m_PeakRequestedBytes.load(std::memory_order_relaxed);
}

size_t NuvraDefaultAllocator::GetNumberOfAllocations() const
{
    AllocatorLock::AutoLock lock(m_Lock);
    return LiveBlocksLocked();
}

void* NuvraDefaultAllocator::Allocate(size_t size, size_t align)
{
    return AllocateBlock(size, align);
}

void* NuvraDefaultAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    // Keeps the header and padding additions from overflowing. The old block is untouched and
    // still recorded at this point.
    if (size > size_t(-1) / 4)
        return nullptr;
    // These come from the old header, which can no longer be read once realloc has moved the
    // block.
    size_t oldSize = AllocationHeader::GetSize(ptr);
    size_t oldPadding = AllocationHeader::GetPadding(ptr);
    void* oldRaw = AllocationHeader::GetRaw(ptr);

    // Unregister first: once realloc has run, the old address may already be
    // reused by another thread's allocation.
    UnregisterAllocation(ptr);
    char* raw = static_cast<char*>(LowLevelAllocator::ReallocUnprefixed(oldRaw, RawRequestSize(size, align)));
    if (raw == nullptr)
    {
        RegisterAllocation(ptr, oldSize);
        return nullptr;
    }
    size_t padding = AllocationHeader::ComputePadding(raw, align);
    // Realloc keeps bytes at their offset from the raw start, but a new start may need other
    // padding for the same alignment. The ranges can overlap, hence memmove, and it runs before
    // the header is written, which could otherwise land on contents not yet moved.
    if (padding != oldPadding)
        std::memmove(raw + padding + AllocationHeader::kHeaderSize, raw + oldPadding + AllocationHeader::kHeaderSize, oldSize < size ? oldSize : size);
    void* result = AllocationHeader::Write(raw, size, padding);
    if (RegisterAllocation(result, size))
        return result;

    // No memory for a bitmap node: the old block is gone already, so move the
    // contents to a block that can be registered, or stop rather than hand
    // out a block that a later free would misroute.
    void* moved = Allocate(size, align);
    // Allocate can succeed where registering failed: a block from the thread's store is already in
    // the bitmap and needs no new node.
    if (moved == nullptr)
        std::abort();
    std::memcpy(moved, result, size);
    // This block was never recorded, so it goes straight back to the system heap with no
    // statistics to undo.
    LowLevelAllocator::FreeUnprefixed(raw);
    return moved;
}

// Does not check ownership, unlike TryDeallocate: ptr must be a live block of this allocator. The
// record goes before the memory, both because the size is read from the header and because the
// address may be reused at once. The block does not go to a thread's store.
void NuvraDefaultAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    UnregisterAllocation(ptr);
    LowLevelAllocator::FreeUnprefixed(AllocationHeader::GetRaw(ptr));
}

bool NuvraDefaultAllocator::TryDeallocate(void* ptr)
{
    return TryDeallocateBlock(ptr);
}

bool NuvraDefaultAllocator::Contains(const void* ptr)
{
    AllocatorLock::AutoLock lock(m_Lock);
    // The bitmap is asked first, so that the header is read only in front of an address this
    // allocator has recorded.
    if (!m_Bitmap.Test(ptr))
        return false;
    // A block a thread keeps free is still recorded; its header says so.
    const void* start = reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(ptr) & ~uintptr_t(15));
    return m_CacheSlot < 0 || AllocationHeader::ReadWord(start) != kStoredWord;
}

size_t NuvraDefaultAllocator::GetReservedBytes()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return LiveBytesLocked() + kBlockOverhead * LiveBlocksLocked();
}

// Spare leaves are not in this figure, as their bytes were subtracted on release.
size_t NuvraDefaultAllocator::GetBookKeepingBytes()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return m_BookKeepingMemoryUsage.load(std::memory_order_relaxed) + kBlockOverhead * LiveBlocksLocked();
}

// Not the sum of the two figures above, which would count kBlockOverhead twice for each block:
// three blocks of 100 bytes give 300, plus the node bytes, plus three overheads.
size_t NuvraDefaultAllocator::GetAllocatedBytesWithOverhead()
{
    AllocatorLock::AutoLock lock(m_Lock);
    return LiveBytesLocked() + m_BookKeepingMemoryUsage.load(std::memory_order_relaxed) + kBlockOverhead * LiveBlocksLocked();
}

// Reads the header without a lock or an ownership test, so ptr must be a live block.
size_t NuvraDefaultAllocator::GetPtrSize(const void* ptr) const
{
    return AllocationHeader::GetSize(ptr);
}

bool NuvraDefaultAllocator::SetBitWithNodes(const void* ptr)
{
    size_t bookkeeping = 0;
    bool set = m_Bitmap.Set(ptr, bookkeeping);
    // Added even when setting failed, since upper nodes made before the failure stay in the tree.
    if (bookkeeping != 0)
        AddToCounter(m_BookKeepingMemoryUsage, bookkeeping);
    return set;
}

// Must run while the block is still allocated, because RemoveBlockData takes the size from its
// header.
void NuvraDefaultAllocator::UnregisterAllocation(const void* ptr)
{
    AllocatorLock::AutoLock lock(m_Lock);
    RemoveBlockData(ptr, m_Bitmap.Clear(ptr));
}
