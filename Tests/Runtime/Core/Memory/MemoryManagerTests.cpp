/*
 * Drives the labelled allocation calls against the one global memory manager and checks which
 * allocator serves a label, which one owns an address, and how the byte and block figures move. A
 * label only decides where a new block comes from; freeing and resizing look up the owner by
 * address, which OwnerName makes visible. Each thread that wants temporary memory of its own first
 * initialises memory for itself and later cleans it up. On the main thread the same pair starts
 * the manager and shuts it down, after which it stays down.
 */
#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Memory/TLSAllocator.h"
#include "Tests/Runtime/Core/Memory/MemoryLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Each test runs in a process of its own, so each starts with a manager that
// routes everything to the fallback allocator.
class MemoryManagerRunning : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMemoryForCurrentThread(); }
    void TearDown() override
    {
        // Some tests shut the manager down themselves, and a second clean-up must not follow.
        if (GetMemoryManager().IsActive())
            CleanupMemoryForCurrentThread();
    }
    MemoryManager& Manager() { return GetMemoryManager(); }
};

namespace
{
    // Gives "none" for an address nobody owns, so a string comparison never meets a null pointer.
    const char* OwnerName(const void* ptr)
    {
        BaseAllocator* owner = GetMemoryManager().FindAllocator(ptr);
        return owner != nullptr ? owner->GetName() : "none";
    }
}

TEST(MemoryManager, AllocationBeforeStartUpComesFromTheFallbackAndFreesAfterIt)
{
    MemoryManager& manager = GetMemoryManager();
    EXPECT_FALSE(manager.IsActive());
    // Nothing has been initialised yet, so the texture label still leads to the fallback
    // allocator.
    char* early = static_cast<char*>(NUVRA_MALLOC(kMemTexture, 100));
    ASSERT_NE(nullptr, early);
    EXPECT_STREQ("ALLOC_FALLBACK", manager.GetAllocator(kMemTexture)->GetName());
    EXPECT_TRUE(manager.GetFallbackAllocator()->Contains(early));
    std::memcpy(early, "early", 6);

    InitializeMemoryForCurrentThread();
    EXPECT_TRUE(manager.IsActive());
    // From here on the same label means another allocator, but the early block keeps its owner.
    EXPECT_STREQ("ALLOC_GFX", manager.GetAllocator(kMemTexture)->GetName());
    EXPECT_STREQ("ALLOC_FALLBACK", OwnerName(early));

    size_t fallbackBlocks = manager.GetFallbackAllocator()->GetNumberOfAllocations();
    // The label is unrelated to the block on purpose: the free must find the fallback by address,
    // or the block count would not drop by one.
    NUVRA_FREE(kMemShadow, early);
    EXPECT_EQ(fallbackBlocks - 1, manager.GetFallbackAllocator()->GetNumberOfAllocations());
    CleanupMemoryForCurrentThread();
}

TEST_F(MemoryManagerRunning, RoutesLabelsToTheBuiltInAllocators)
{
    // One label and the name of the allocator expected to serve it.
    struct Route
    {
        MemoryLabel label;
        const char* allocator;
    } routes[] = {
        {kMemDefault, "ALLOC_DEFAULT"},   {kMemSTL, "ALLOC_DEFAULT"},        {kMemTempOverflow, "ALLOC_DEFAULT"},
        {kMemNewDelete, "IOS new_delete"}, {kMemBaseObject, "ALLOC_GAMEOBJECT"}, {kMemDynamicGeometry, "ALLOC_GFX"},
        {kMemVertexData, "ALLOC_GFX"},    {kMemImmediateGeometry, "ALLOC_GFX"}, {kMemGeometry, "ALLOC_GFX"},
        {kMemBatchedGeometry, "ALLOC_GFX"}, {kMemTexture, "ALLOC_GFX"},      {kMemProfiler, "ALLOC_PROFILER"},
        {kMemMemoryProfiler, "ALLOC_PROFILER"}, {kMemMemoryProfilerString, "ALLOC_PROFILER"},
        {kMemTempAlloc, "ALLOC_TEMP_THREAD"}, {kMemStaticString, "ALLOC_FALLBACK"},
    };
    for (const Route& route : routes)
    {
        EXPECT_STREQ(route.allocator, Manager().GetAllocator(route.label)->GetName()) << GetMemoryLabelName(route.label);
        void* ptr = AllocateWithLabel(40, 16, route.label, 0, __FILE__, __LINE__);
        ASSERT_NE(nullptr, ptr);
        // Asking the table is not enough: a request could still be passed on to another allocator,
        // so the owner of a real block is checked as well.
        EXPECT_STREQ(route.allocator, OwnerName(ptr)) << GetMemoryLabelName(route.label);
        FreeWithLabel(ptr, route.label);
    }
    // One past the last label gives null instead of reading beyond the table.
    EXPECT_EQ(nullptr, Manager().GetAllocator(static_cast<MemoryLabel>(kMemLabelCount)));
    // The five are the default, system, object, graphics and profiler allocators. The temporary
    // and the fallback allocator serve labels too but are not in this list.
    ASSERT_EQ(5, Manager().GetAllocatorCount());
    EXPECT_STREQ("ALLOC_DEFAULT", Manager().GetAllocatorAt(0)->GetName());
    EXPECT_STREQ("IOS new_delete", Manager().GetAllocatorAt(1)->GetName());
}

// An alignment is rounded up to the next multiple of 16: 0 and 4 become 16, 24 becomes 32, and 64
// stays as it is.
TEST_F(MemoryManagerRunning, RaisesEveryAlignmentToAMultipleOfSixteen)
{
    struct Case
    {
        size_t requested;
        size_t raised;
    } cases[] = {{0, 16}, {1, 16}, {4, 16}, {16, 16}, {24, 32}, {64, 64}, {256, 256}};
    for (const Case& c : cases)
    {
        // These labels lead to three different kinds of allocator, a heap, the thread's stack and
        // the system heap, and the rule has to hold in each.
        for (MemoryLabel label : {kMemDefault, kMemTempAlloc, kMemNewDelete})
        {
            void* ptr = AllocateWithLabel(24, c.requested, label, 0, __FILE__, __LINE__);
            EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % c.raised) << c.requested;
            FreeWithLabel(ptr, label);
        }
    }
}

TEST_F(MemoryManagerRunning, BlocksCanBeFreedWithAnyLabel)
{
    void* fromDefault = NUVRA_MALLOC(kMemDefault, 64);
    void* fromSystem = NUVRA_MALLOC(kMemNewDelete, 64);
    void* fromGfx = NUVRA_MALLOC(kMemTexture, 64);
    void* fromTemp = NUVRA_MALLOC(kMemTempAlloc, 64);
    // Taken while all four blocks are alive, so the difference below comes from the frees alone.
    size_t before = Manager().GetTotalAllocatedMemory();
    NUVRA_FREE(kMemNewDelete, fromDefault); // the system heap must not take it
    NUVRA_FREE(kMemDefault, fromSystem);
    NUVRA_FREE(kMemTempAlloc, fromGfx);
    NUVRA_FREE(kMemTexture, fromTemp);
    // Four blocks were freed but only three count: the block from the system heap is not part of
    // the total.
    EXPECT_EQ(before - 3 * 64, Manager().GetTotalAllocatedMemory());
}

TEST_F(MemoryManagerRunning, TempMemoryOnAThreadWithoutAStackComesFromTheDefaultAllocator)
{
    // This thread never initialises its memory, so it has no stack, and the temporary label has to
    // be served elsewhere.
    std::thread([] {
        char* ptr = static_cast<char*>(NUVRA_MALLOC(kMemTempAlloc, 128));
        ASSERT_NE(nullptr, ptr);
        EXPECT_STREQ("ALLOC_DEFAULT", OwnerName(ptr));
        // Resizing under the temporary label must not fail for want of a stack either; the block
        // stays with the default allocator.
        ptr = static_cast<char*>(NUVRA_REALLOC(kMemTempAlloc, ptr, 256));
        EXPECT_STREQ("ALLOC_DEFAULT", OwnerName(ptr));
        NUVRA_FREE(kMemTempAlloc, ptr);
    }).join();
    EXPECT_EQ(0u, Manager().GetAllocator(kMemDefault)->GetNumberOfAllocations() - 1); // the main thread's stack object
}

TEST_F(MemoryManagerRunning, TempMemoryFreedOnAnotherThreadIsLeftToItsOwnThread)
{
    // The stack belongs to the thread that asks, so it is fetched here, on the main thread, for
    // the check at the end.
    StackAllocator* stack = static_cast<TLSAllocator*>(Manager().GetTempAllocator())->GetCurrentStack();
    char* ptr = static_cast<char*>(NUVRA_MALLOC(kMemTempAlloc, 256));
    std::memcpy(ptr, "still here", 11);
    // Another thread's stack does not know the block, and no other allocator
    // owns it: freeing or resizing it there must leave it alone, with or
    // without a stack of its own on that thread.
    for (bool withStack : {true, false})
    {
        std::thread([ptr, withStack] {
            if (withStack)
                InitializeMemoryForCurrentThread();
            EXPECT_STREQ("none", OwnerName(ptr));
            NUVRA_FREE(kMemTempAlloc, ptr);
            NUVRA_FREE(kMemDefault, ptr);
            // Without an owner the old size is unknown and nothing could be copied, so the resize
            // gives null and no new block.
            EXPECT_EQ(nullptr, NUVRA_REALLOC(kMemTempAlloc, ptr, 512));
            if (withStack)
                CleanupMemoryForCurrentThread();
        }).join();
    }
    EXPECT_STREQ("still here", ptr);
    // Back on its own thread the block is known again, and one ordinary free empties the stack, so
    // the attempts elsewhere left its records alone.
    EXPECT_STREQ("ALLOC_TEMP_THREAD", OwnerName(ptr));
    NUVRA_FREE(kMemTempAlloc, ptr);
    EXPECT_TRUE(stack->IsEmpty());
}

TEST_F(MemoryManagerRunning, AddressesNoAllocatorHandedOutAreNotFreed)
{
    // Aligned to 16 like real blocks, so these addresses cannot be turned down for their alignment
    // alone.
    alignas(16) static char staticBlock[64];
    alignas(16) char localBlock[64];
    void* fromMalloc = std::malloc(64);
    char* fromSystem = static_cast<char*>(NUVRA_MALLOC(kMemNewDelete, 64));
    char* fromDefault = static_cast<char*>(NUVRA_MALLOC(kMemDefault, 64));
    // The list covers static, stack and plain malloc memory, and also addresses inside live
    // blocks: only the exact start of a block counts as owned.
    for (void* stray : {static_cast<void*>(staticBlock), static_cast<void*>(localBlock), fromMalloc,
             static_cast<void*>(fromSystem + 16), static_cast<void*>(fromDefault + 32)})
    {
        EXPECT_STREQ("none", OwnerName(stray));
        for (MemoryLabel label : {kMemNewDelete, kMemDefault, kMemTempAlloc})
            FreeWithLabel(stray, label);
    }
    EXPECT_STREQ("IOS new_delete", OwnerName(fromSystem));
    // The system heap may report more than was asked for, so the division accepts anything from 64
    // to 127.
    EXPECT_EQ(1u, Manager().GetAllocator(kMemNewDelete)->GetPtrSize(fromSystem) / 64);
    // The size of a block that did not come through this allocator is 0, although the memory
    // itself is perfectly valid.
    EXPECT_EQ(0u, Manager().GetAllocator(kMemNewDelete)->GetPtrSize(fromMalloc));
    NUVRA_FREE(kMemDefault, fromSystem);
    // Ownership ends with the free, even though the label named a different allocator.
    EXPECT_STREQ("none", OwnerName(fromSystem));
    NUVRA_FREE(kMemDefault, fromDefault);
    // The plain block can still be freed normally, since the calls in the loop left it alone.
    std::free(fromMalloc);
}

TEST_F(MemoryManagerRunning, HeapStatisticsFollowEachLabelsAllocatorExactly)
{
    // A block moves only its own allocator's figures, by its size and the
    // fixed 23-byte overhead, and freeing it with another label takes exactly
    // that back.
    struct Case
    {
        MemoryLabel label;
        // The label used for the free, in most cases one that leads to another allocator than the
        // block's own.
        MemoryLabel freeLabel;
    } cases[] = {{kMemDefault, kMemDefault}, {kMemSTL, kMemTexture}, {kMemBaseObject, kMemBaseObject},
        {kMemTexture, kMemDefault}, {kMemProfiler, kMemNewDelete}, {kMemMemoryProfilerString, kMemTempAlloc}};
    const size_t kSize = 200;
    for (const Case& c : cases)
    {
        BaseAllocator* owner = Manager().GetAllocator(c.label);
        // A snapshot of every allocator's figures, so that a block booked to the wrong one is
        // caught as well.
        size_t allocated[MemoryManager::kMaxAllocators], reserved[MemoryManager::kMaxAllocators], blocks[MemoryManager::kMaxAllocators];
        for (int i = 0; i < Manager().GetAllocatorCount(); ++i)
        {
            allocated[i] = Manager().GetAllocatorAt(i)->GetAllocatedBytes();
            reserved[i] = Manager().GetAllocatorAt(i)->GetReservedBytes();
            blocks[i] = Manager().GetAllocatorAt(i)->GetNumberOfAllocations();
        }
        void* ptr = AllocateWithLabel(kSize, 16, c.label, 0, __FILE__, __LINE__);
        ASSERT_NE(nullptr, ptr);
        for (int i = 0; i < Manager().GetAllocatorCount(); ++i)
        {
            BaseAllocator* allocator = Manager().GetAllocatorAt(i);
            bool own = allocator == owner;
            // Only the owner moves. For 200 bytes its allocated figure rises by 200, its reserved
            // figure by 223 and its block count by 1; each other allocator expects a difference of
            // 0.
            EXPECT_EQ(allocated[i] + (own ? kSize : 0), allocator->GetAllocatedBytes()) << allocator->GetName();
            EXPECT_EQ(reserved[i] + (own ? kSize + 23 : 0), allocator->GetReservedBytes()) << allocator->GetName();
            EXPECT_EQ(blocks[i] + (own ? 1 : 0), allocator->GetNumberOfAllocations()) << allocator->GetName();
        }
        // The peak can never lie below the present figure, whatever ran before.
        EXPECT_GE(owner->GetPeakAllocatedBytes(), owner->GetAllocatedBytes());
        FreeWithLabel(ptr, c.freeLabel);
        EXPECT_FALSE(owner->Contains(ptr)) << GetMemoryLabelName(c.label);
        for (int i = 0; i < Manager().GetAllocatorCount(); ++i)
        {
            EXPECT_EQ(allocated[i], Manager().GetAllocatorAt(i)->GetAllocatedBytes()) << GetMemoryLabelName(c.label);
            EXPECT_EQ(reserved[i], Manager().GetAllocatorAt(i)->GetReservedBytes()) << GetMemoryLabelName(c.label);
            EXPECT_EQ(blocks[i], Manager().GetAllocatorAt(i)->GetNumberOfAllocations()) << GetMemoryLabelName(c.label);
        }
    }
}

TEST_F(MemoryManagerRunning, HeapStatisticsStayExactWhenThreadsShareBlocks)
{
    // Threads allocate, resize and free at once through one allocator, and
    // free each other's blocks through a shared pool: every update must land
    // whole, so the figures return to where they started.
    BaseAllocator* heap = Manager().GetAllocator(kMemDefault);
    // These figures already include the main thread's own stack object, so the end is compared
    // with them and not with zero.
    size_t allocated = heap->GetAllocatedBytes();
    size_t reserved = heap->GetReservedBytes();
    size_t blocks = heap->GetNumberOfAllocations();

    const int kThreads = 4;
    const int kRounds = 300;
    const int kBlocks = 64;
    std::mutex poolMutex;
    std::vector<void*> pool;
    std::atomic<int> strays{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            InitializeMemoryForCurrentThread();
            for (int round = 0; round < kRounds; ++round)
            {
                std::vector<void*> mine;
                for (int i = 0; i < kBlocks; ++i)
                {
                    // Sizes run from 16 to 515 and vary with block, round and thread, so an update
                    // lost or counted twice is unlikely to cancel out.
                    void* ptr = NUVRA_MALLOC(kMemDefault, 16 + (i * 37 + round * 11 + t) % 500);
                    // Every eighth block is resized at once, so resizes compete with the
                    // allocations and frees of the other threads.
                    if (i % 8 == 0)
                        ptr = NUVRA_REALLOC(kMemDefault, ptr, 700);
                    mine.push_back(ptr);
                }
                std::vector<void*> theirs;
                {
                    // Taking and adding happen under one lock. The first thread to come finds the
                    // pool empty and adds its 32 odd blocks; after that each visit takes 32 and
                    // adds 32, so the pool holds 32 blocks whenever the lock is free.
                    std::lock_guard<std::mutex> lock(poolMutex);
                    for (int i = 0; i < kBlocks / 2 && !pool.empty(); ++i)
                    {
                        theirs.push_back(pool.back());
                        pool.pop_back();
                    }
                    for (int i = 1; i < kBlocks; i += 2)
                        pool.push_back(mine[i]);
                }
                // The even blocks are freed by the thread that made them; the odd ones are in the
                // pool now and may already be freed by another thread.
                for (int i = 0; i < kBlocks; i += 2)
                    NUVRA_FREE(kMemDefault, mine[i]);
                for (void* ptr : theirs)
                {
                    // A block must be known to the allocator on whichever thread asks. Failures
                    // are counted and checked after the threads have ended.
                    if (!GetMemoryManager().GetAllocator(kMemDefault)->Contains(ptr))
                        ++strays;
                    // The STL label leads to the same default allocator, so this also mixes labels
                    // in the concurrent frees.
                    NUVRA_FREE(kMemSTL, ptr);
                }
            }
            // The thread's stack object lives in the default allocator, so without this clean-up
            // the block count could not return to its start.
            CleanupMemoryForCurrentThread();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // The 32 blocks left in the pool are still alive here, which shows that the figures did not
    // simply drop to their start.
    EXPECT_GT(heap->GetNumberOfAllocations(), blocks);
    for (void* ptr : pool)
        NUVRA_FREE(kMemDefault, ptr);
    EXPECT_EQ(0, strays.load());
    EXPECT_EQ(allocated, heap->GetAllocatedBytes());
    EXPECT_EQ(reserved, heap->GetReservedBytes());
    EXPECT_EQ(blocks, heap->GetNumberOfAllocations());
    // One thread alone holds 64 blocks of at least 16 bytes at some point, so the peak lies at
    // least 1024 bytes above the start.
    EXPECT_GE(heap->GetPeakAllocatedBytes(), allocated + 16 * kBlocks);
}

TEST_F(MemoryManagerRunning, SmallBlocksAThreadFreesServeItsNextRequestsAsNewBlocks)
{
    // A freed small block may come back to the same thread's next request
    // of its size: it must then look like a new block, count as free while
    // it waits, and never be handed out twice, even when freed twice.
    auto* heap = static_cast<NuvraDefaultAllocator*>(Manager().GetAllocator(kMemDefault));
    size_t allocated = heap->GetAllocatedBytes();
    size_t reserved = heap->GetReservedBytes();
    size_t blocks = heap->GetNumberOfAllocations();

    char* first = static_cast<char*>(NUVRA_MALLOC(kMemDefault, 40));
    std::memset(first, 0x11, 40);
    NUVRA_FREE(kMemDefault, first);
    // A block waiting for reuse already counts as freed: it has no owner and is gone from the
    // figures.
    EXPECT_FALSE(heap->Contains(first));
    EXPECT_STREQ("none", OwnerName(first));
    EXPECT_EQ(allocated, heap->GetAllocatedBytes());
    EXPECT_EQ(blocks, heap->GetNumberOfAllocations());
    NUVRA_FREE(kMemDefault, first); // twice: ignored
    NUVRA_FREE(kMemTexture, first);
    EXPECT_EQ(allocated, heap->GetAllocatedBytes());

    // Sizes of the same 16-byte class, then one aligned beyond 16.
    char* a = static_cast<char*>(NUVRA_MALLOC(kMemDefault, 33));
    char* b = static_cast<char*>(NUVRA_MALLOC(kMemDefault, 48));
    // Same size class as the other two but aligned to 64; a waiting block aligned only to 16 would
    // not do.
    char* aligned = static_cast<char*>(NUVRA_MALLOC_ALIGNED(kMemDefault, 40, 64));
    ASSERT_TRUE(a != nullptr && b != nullptr && aligned != nullptr);
    // The block was freed three times above. Had it been kept more than once, these two requests
    // could both receive it.
    EXPECT_NE(a, b);
    // Reuse is only promised where the allocator keeps thread caches; elsewhere the address may be
    // any.
    if (heap->HasThreadCaches())
        EXPECT_TRUE(a == first || b == first);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(aligned) % 64);
    std::memset(a, 0xA5, 33);
    std::memset(b, 0x5A, 48);
    // The size must be that of the new request, 33, and not the 40 bytes of the block's earlier
    // life.
    EXPECT_EQ(33u, heap->GetPtrSize(a));
    EXPECT_EQ(48u, heap->GetPtrSize(b));
    EXPECT_TRUE(heap->Contains(a) && heap->Contains(b));
    EXPECT_EQ(allocated + 33 + 48 + 40, heap->GetAllocatedBytes());
    // A reused block carries the same fixed overhead as a fresh one: 3 blocks, 3 * 23 bytes.
    EXPECT_EQ(reserved + 33 + 48 + 40 + 3 * 23, heap->GetReservedBytes());
    EXPECT_EQ(blocks + 3, heap->GetNumberOfAllocations());
    EXPECT_GE(heap->GetPeakAllocatedBytes(), allocated + 33 + 48 + 40);
    // b was filled completely after a, so an overlap would have changed these bytes.
    for (int i = 0; i < 33; ++i)
        ASSERT_EQ(static_cast<char>(0xA5), a[i]) << i;

    // A block kept free resizes and moves like any other once handed out.
    a = static_cast<char*>(NUVRA_REALLOC(kMemDefault, a, 1000));
    ASSERT_NE(nullptr, a);
    // Index 32 is the last of the 33 bytes, so the copy covered the whole old block.
    EXPECT_EQ(static_cast<char>(0xA5), a[32]);
    for (char* ptr : {a, b, aligned})
        NUVRA_FREE(kMemDefault, ptr);
    EXPECT_EQ(allocated, heap->GetAllocatedBytes());
    EXPECT_EQ(reserved, heap->GetReservedBytes());
    EXPECT_EQ(blocks, heap->GetNumberOfAllocations());
}

TEST_F(MemoryManagerRunning, BlocksAThreadKeptFreeGoBackToTheSystemHeapWhenItEnds)
{
    // Engine threads end through the memory clean-up, others simply end:
    // either way the small blocks they freed (here 200 of about 250 bytes)
    // leave the process's heap with them.
    auto run = [](bool engineThread, int blocks) {
        std::thread([engineThread, blocks] {
            if (engineThread)
                InitializeMemoryForCurrentThread();
            std::vector<void*> freed;
            // All blocks are allocated before the first is freed. Freeing each one at once would
            // let a single block serve every request, and hardly anything would be waiting when
            // the thread ends.
            for (int i = 0; i < blocks; ++i)
                freed.push_back(NUVRA_MALLOC(kMemDefault, 200 + i % 50));
            for (void* ptr : freed)
                NUVRA_FREE(kMemDefault, ptr);
            if (engineThread)
                CleanupMemoryForCurrentThread();
        }).join();
    };
    run(true, 0); // the first engine thread's own set-up stays
    for (bool engineThread : {true, false})
    {
        // uordblks is the number of bytes malloc has in use in this process.
        size_t heapBytesBefore = mallinfo2().uordblks;
        run(engineThread, 200);
        // The 200 blocks add up to 44900 bytes, so keeping them would clearly break the limit; the
        // 16384 bytes leave room for what the thread itself costs.
        EXPECT_LT(mallinfo2().uordblks, heapBytesBefore + 16384) << (engineThread ? "engine thread" : "plain thread");
    }
}

TEST_F(MemoryManagerRunning, ThreadsEndingWhileTheMainThreadShutsDownKeepWorking)
{
    const int kThreads = 4;
    // Together with go this forms a starting line: each thread reports once its memory is set up,
    // then waits, so that the clean-ups overlap as much as possible.
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back([&ready, &go, i] {
            InitializeMemoryForCurrentThread();
            ++ready;
            while (!go.load())
                std::this_thread::yield();
            // Half end at once, against the main thread's clean-up; the
            // others use temporary memory across it first.
            for (int n = 0; i % 2 == 1 && n < 20000; ++n)
            {
                // The manager may shut down between any two of these calls, so a request must
                // succeed both before and after it, and the free must cope with either source.
                void* ptr = NUVRA_MALLOC(kMemTempAlloc, 32);
                EXPECT_NE(nullptr, ptr);
                NUVRA_FREE(kMemTempAlloc, ptr);
            }
            CleanupMemoryForCurrentThread();
        });
    }
    // Without this wait a thread might initialise only after the shutdown, and the test would no
    // longer cover threads that are caught by it.
    while (ready.load() < kThreads)
        std::this_thread::yield();
    go = true;
    CleanupMemoryForCurrentThread();
    for (std::thread& thread : threads)
        thread.join();
    // Checked only after the joins, so a thread that cleans up late must not have revived the
    // manager or its table.
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_EQ(0, Manager().GetAllocatorCount());
}

TEST_F(MemoryManagerRunning, TempMemoryIsTheCallingThreadsStack)
{
    TLSAllocator* temp = static_cast<TLSAllocator*>(Manager().GetTempAllocator());
    StackAllocator* stack = temp->GetCurrentStack();
    ASSERT_NE(nullptr, stack);
    // The main thread gets twice the stack of other threads, which start with 65536 bytes as
    // checked below.
    EXPECT_EQ(131072u, stack->GetBlockSize());
    void* ptr = NUVRA_MALLOC(kMemTempAlloc, 1000);
    EXPECT_TRUE(stack->InBlock(ptr));
    // Temporary memory is part of the total, by its requested size. Subtracting the default
    // allocator leaves exactly the 1000 bytes, as nothing else is in use.
    EXPECT_EQ(1000u, Manager().GetTotalAllocatedMemory() - Manager().GetAllocator(kMemDefault)->GetAllocatedBytes());
    NUVRA_FREE(kMemTempAlloc, ptr);
    EXPECT_TRUE(stack->IsEmpty());

    std::thread([] {
        InitializeMemoryForCurrentThread();
        TLSAllocator* threadTemp = static_cast<TLSAllocator*>(GetMemoryManager().GetTempAllocator());
        EXPECT_EQ(65536u, threadTemp->GetCurrentStack()->GetBlockSize());
        // The new size applies to the calling thread's stack at once; nothing is allocated on it
        // at this point.
        GetMemoryManager().SetTempAllocatorSize(262144);
        EXPECT_EQ(262144u, threadTemp->GetCurrentStack()->GetBlockSize());
        CleanupMemoryForCurrentThread();
        // The clean-up removes this thread's stack, while the allocator object itself goes on
        // serving the main thread.
        EXPECT_EQ(nullptr, threadTemp->GetCurrentStack());
    }).join();
}

TEST_F(MemoryManagerRunning, ReallocateMovesBlocksBetweenAllocatorsWithTheirContents)
{
    char* ptr = static_cast<char*>(NUVRA_MALLOC(kMemBaseObject, 32));
    // 16 bytes include the terminating zero, so each string comparison covers the whole text.
    std::memcpy(ptr, "moving contents", 16);
    // A label that leads to another allocator turns the resize into a move: new block, copy, and
    // release of the old one.
    ptr = static_cast<char*>(NUVRA_REALLOC(kMemTexture, ptr, 4096));
    EXPECT_STREQ("ALLOC_GFX", OwnerName(ptr));
    EXPECT_STREQ("moving contents", ptr);
    // Temporary memory is only ever new memory: a block that is not the
    // thread's own is resized as label 0.
    ptr = static_cast<char*>(NUVRA_REALLOC(kMemTempAlloc, ptr, 64));
    EXPECT_STREQ("ALLOC_DEFAULT", OwnerName(ptr));
    EXPECT_STREQ("moving contents", ptr);
    // A block really on the stack, to check the opposite direction: moving temporary memory out
    // into a lasting allocator.
    char* temp = static_cast<char*>(NUVRA_MALLOC(kMemTempAlloc, 16));
    std::memcpy(temp, "moving contents", 16);
    NUVRA_FREE(kMemDefault, ptr);
    ptr = temp;
    EXPECT_STREQ("ALLOC_TEMP_THREAD", OwnerName(ptr));
    ptr = static_cast<char*>(NUVRA_REALLOC(kMemNewDelete, ptr, 100));
    EXPECT_STREQ("IOS new_delete", OwnerName(ptr));
    EXPECT_STREQ("moving contents", ptr);
    ptr = static_cast<char*>(NUVRA_REALLOC(kMemDefault, ptr, 200));
    EXPECT_STREQ("ALLOC_DEFAULT", OwnerName(ptr));
    EXPECT_STREQ("moving contents", ptr);
    NUVRA_FREE(kMemDefault, ptr);
}

TEST_F(MemoryManagerRunning, OutOfMemoryReportNamesTheLabelAndListsTheAllocators)
{
    MemoryLogCapture log;
    // 2^62 bytes, the number in the expected text. It is beyond what a process can map, yet small
    // enough that adding overhead does not wrap round to a small size.
    const size_t huge = size_t(1) << 62;
    // Alignment 4 is requested but the report says 16, so it shows the raised value. File and line
    // are passed by hand to make the text predictable.
    EXPECT_EQ(nullptr, AllocateWithLabel(huge, 4, kMemTexture, 0, "Texture.cpp", 77));
    std::string text = log.Text();
    EXPECT_NE(std::string::npos, text.find("Could not allocate memory: System out of memory!\n"
                                           "Trying to allocate: 4611686018427387904B with 16 alignment. MemoryLabel: Texture\n"
                                           "Allocation happend at: Line:77 in Texture.cpp\n"
                                           "Memory overview\n\n"
                                           "\n[ ALLOC_DEFAULT ] used: "))
        << text;
    // Each search starts where the last name was found, so the names must appear in the order of
    // the table.
    size_t position = 0;
    for (const char* name : {"ALLOC_DEFAULT", "IOS new_delete", "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER"})
    {
        size_t found = text.find(std::string("[ ") + name + " ]", position);
        EXPECT_NE(std::string::npos, found) << name;
        position = found;
    }
    EXPECT_EQ(std::string::npos, text.find("ALLOC_FALLBACK"));

    // Opened while the first capture is still alive. The two are destroyed in reverse order, so
    // each puts back the stream it found.
    MemoryLogCapture quiet;
    EXPECT_EQ(nullptr, NUVRA_MALLOC_NULL(kMemTexture, huge));
    void* ptr = NUVRA_MALLOC(kMemDefault, 16);
    // A failed resize gives null and leaves the old block as it was; it is still owned and is
    // freed below.
    EXPECT_EQ(nullptr, ReallocateWithLabel(ptr, huge, 16, kMemDefault, kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__));
    EXPECT_EQ("", quiet.Text());
    NUVRA_FREE(kMemDefault, ptr);
}

TEST_F(MemoryManagerRunning, AfterShutdownEverythingGoesToTheFallbackAndOldBlocksAreDropped)
{
    // Deliberately left allocated across the shutdown.
    void* survivor = NUVRA_MALLOC(kMemDefault, 64);
    void* temp = NUVRA_MALLOC(kMemTempAlloc, 64);
    FreeWithLabel(temp, kMemTempAlloc);
    Manager().FrameMaintenance(true);
    CleanupMemoryForCurrentThread();
    EXPECT_FALSE(Manager().IsActive());
    // Being initialised and being active are separate states: the first outlasts the shutdown,
    // which is how a second start can be told from the first.
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(0, Manager().GetAllocatorCount());
    EXPECT_EQ(nullptr, Manager().GetTempAllocator());
    EXPECT_STREQ("ALLOC_FALLBACK", Manager().GetAllocator(kMemTempAlloc)->GetName());

    // The allocator that owned the block is gone, so the address has no owner any more.
    EXPECT_EQ(nullptr, Manager().FindAllocator(survivor));
    size_t fallbackBlocks = Manager().GetFallbackAllocator()->GetNumberOfAllocations();
    NUVRA_FREE(kMemDefault, survivor); // dropped
    EXPECT_EQ(nullptr, NUVRA_REALLOC(kMemDefault, survivor, 128));
    // An unchanged count shows that neither the free nor the resize passed the old block on to the
    // fallback, which never handed it out.
    EXPECT_EQ(fallbackBlocks, Manager().GetFallbackAllocator()->GetNumberOfAllocations());

    void* late = NUVRA_MALLOC(kMemTempAlloc, 64);
    EXPECT_TRUE(Manager().GetFallbackAllocator()->Contains(late));
    NUVRA_FREE(kMemTempAlloc, late);

    // The manager does not start again.
    InitializeMemoryForCurrentThread();
    EXPECT_FALSE(Manager().IsActive());
}

TEST_F(MemoryManagerRunning, TotalsSumTheStacksAndTheTableAllocators)
{
    size_t allocated = Manager().GetTotalAllocatedMemory();
    void* a = NUVRA_MALLOC(kMemDefault, 1000);
    void* b = NUVRA_MALLOC(kMemTempAlloc, 500);
    void* c = NUVRA_MALLOC(kMemStaticString, 300); // the fallback is not counted
    EXPECT_EQ(allocated + 1500, Manager().GetTotalAllocatedMemory());
    // At least the main thread's whole stack of 131072 bytes counts as reserved, plus the 1000
    // bytes from the heap.
    EXPECT_GE(Manager().GetTotalReservedMemory(), 131072u + 1000);
    // The unused figure is by definition the gap between the two totals, so the three must agree
    // at any moment.
    EXPECT_EQ(Manager().GetTotalReservedMemory() - Manager().GetTotalAllocatedMemory(), Manager().GetTotalUnusedReservedMemory());
    NUVRA_FREE(kMemStaticString, c);
    NUVRA_FREE(kMemTempAlloc, b);
    NUVRA_FREE(kMemDefault, a);
    EXPECT_EQ(allocated, Manager().GetTotalAllocatedMemory());
}

TEST(MemoryManager, LabelNamesFollowTheTable)
{
    EXPECT_STREQ("Default", GetMemoryLabelName(kMemDefault));
    EXPECT_STREQ("NewDelete", GetMemoryLabelName(kMemNewDelete));
    EXPECT_STREQ("STL", GetMemoryLabelName(kMemSTL));
    EXPECT_STREQ("TempAlloc", GetMemoryLabelName(kMemTempAlloc));
    EXPECT_STREQ("WinRTTLS", GetMemoryLabelName(kMemWinRTTLS));
    EXPECT_EQ(86, kMemLabelCount);
    // The labels run from 0 to 85; any number outside, on either side, gets the name Custom.
    EXPECT_STREQ("Custom", GetMemoryLabelName(86));
    EXPECT_STREQ("Custom", GetMemoryLabelName(-1));
}

namespace
{
    struct LabelledCounted
    {
        // Counts the living objects, so a test can tell whether the constructor and destructor
        // really ran.
        static int alive;
        int value;
        explicit LabelledCounted(int v) : value(v) { ++alive; }
        virtual ~LabelledCounted() { --alive; }
    };
    int LabelledCounted::alive = 0;
}

TEST_F(MemoryManagerRunning, LabelledNewAndDeleteAndTheStlAllocator)
{
    // The macro takes type and label, and the constructor arguments follow in a second pair of
    // brackets.
    LabelledCounted* object = NUVRA_NEW(LabelledCounted, kMemBaseObject)(42);
    EXPECT_EQ(42, object->value);
    EXPECT_STREQ("ALLOC_GAMEOBJECT", OwnerName(object));
    NUVRA_DELETE(object, kMemBaseObject);
    EXPECT_EQ(0, LabelledCounted::alive);
    // Deleting null must be a harmless no-op, as it is with plain delete.
    NUVRA_DELETE(static_cast<LabelledCounted*>(nullptr), kMemBaseObject);

    size_t before = Manager().GetAllocator(kMemDefault)->GetAllocatedBytes();
    {
        // The map does not allocate pairs but its own tree nodes, so the labelled allocator has to
        // work when rebound to another type.
        std::map<int, std::string, std::less<int>, MemoryLabelAllocator<std::pair<const int, std::string>, kMemSTL>> map;
        for (int i = 0; i < 100; ++i)
            map[i] = std::to_string(i);
        EXPECT_GT(Manager().GetAllocator(kMemDefault)->GetAllocatedBytes(), before);
        EXPECT_EQ("57", map[57]);
    }
    // The map is gone at the end of its scope, and every node must have gone back.
    EXPECT_EQ(before, Manager().GetAllocator(kMemDefault)->GetAllocatedBytes());
    MemoryLabelAllocator<int> ints;
    // One element above the maximum must throw; multiplying it out to bytes could wrap round and
    // yield a block that is far too small.
    EXPECT_THROW(ints.allocate(ints.max_size() + 1), std::bad_alloc);
}

TEST(ExternalAllocationRegistry, KeepsTheFirstRecordOfADuplicateKey)
{
    // Only the address serves as the key; the registry is told a size and owns no memory.
    int texture = 0;
    RegisterExternalAllocation(&texture, 1000, nullptr, "Gfx.cpp", 10);
    EXPECT_EQ(1000u, GetExternalAllocationTotal());
    MemoryLogCapture log;
    RegisterExternalAllocation(&texture, 500, nullptr, "Other.cpp", 20);
    char expected[256];
    // The address is formatted with the same %p as in the report, so the comparison does not
    // depend on how the platform prints pointers.
    std::snprintf(expected, sizeof(expected), "allocation 0x%p already registered @ Gfx.cpp:l10 size 1000; now calling from Other.cpp:l20 size 500?",
        static_cast<void*>(&texture));
    EXPECT_TRUE(log.Contains(expected)) << log.Text();
    // The second call reports the clash and adds nothing: the total stays at 1000 and does not
    // become 1500 or 500.
    EXPECT_EQ(1000u, GetExternalAllocationTotal());

    // Null and an address that was never registered are ignored, and the record of the texture
    // stays until its own call.
    UnregisterExternalAllocation(nullptr);
    UnregisterExternalAllocation(&log);
    UnregisterExternalAllocation(&texture);
    EXPECT_EQ(0u, GetExternalAllocationTotal());
    // Once removed, the key is free again and takes a new size without a clash.
    RegisterExternalAllocation(&texture, 700, nullptr, "Gfx.cpp", 30);
    EXPECT_EQ(700u, GetExternalAllocationTotal());
}
