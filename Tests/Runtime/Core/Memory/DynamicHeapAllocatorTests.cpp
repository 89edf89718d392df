/*
 * Checks block sizes, alignment, pool counts and byte totals of the pooled heap allocator as
 * blocks are taken, resized and freed. Ordinary requests share pools, while requests from a
 * quarter of the pool size on get a system block of their own; a pool goes back as soon as its
 * last block is freed. The fallback paths are reached by a process-wide hook that makes the system
 * heap refuse large requests, and a log capture collects the error texts.
 */
#include "Runtime/Core/Memory/DynamicHeapAllocator.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Tests/Runtime/Core/Memory/MemoryLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
    // The refuse function captures nothing, so it reads its limit from here. The atomic keeps that
    // read whole on whichever thread asks for memory.
    std::atomic<size_t> g_DynamicHeapRefuseFrom{0};

    // Makes the system heap refuse every request of g_DynamicHeapRefuseFrom bytes or more.
    class RefuseLargeSystemBlocks
    {
    public:
        explicit RefuseLargeSystemBlocks(size_t from)
        {
            // The limit is stored before the hook goes in, so the hook cannot run with an older
            // one.
            g_DynamicHeapRefuseFrom = from;
            LowLevelAllocator::SetRefuseFunction([](size_t size) { return size >= g_DynamicHeapRefuseFrom.load(); });
        }
        // Removes the hook instead of restoring an earlier one, so two of these objects must not
        // overlap in time.
        ~RefuseLargeSystemBlocks() { LowLevelAllocator::SetRefuseFunction(nullptr); }
    };

    const size_t kDynamicHeapTestPoolSize = 1048576;
}

// Each result is the request plus 23 bytes (alignment 16 and 7 more), rounded up in steps of 1/32
// of the power of two below the sum. 977 + 23 = 1000 has steps of 16 and becomes 1008; 100 + 23 =
// 123 has steps of 2 and becomes 124; 32 and 39 have steps of 1 and stay.
TEST(DynamicHeapAllocator, RoundsRequestsToTheTLSFClasses)
{
    EXPECT_EQ(1008u, DynamicHeapAllocator::RoundRequestSize(1000 - 16 - 7, 16));
    EXPECT_EQ(23u + 9, DynamicHeapAllocator::RoundRequestSize(9, 16));
    EXPECT_EQ(39u, DynamicHeapAllocator::RoundRequestSize(16, 16));
    EXPECT_EQ(124u, DynamicHeapAllocator::RoundRequestSize(100, 16));
}

TEST(DynamicHeapAllocator, SmallRequestsShareOnePoolUntilItsLastBlockGoes)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i)
    {
        void* ptr = allocator.Allocate(48, 16);
        ASSERT_NE(nullptr, ptr);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % 16);
        // The size reported is the one requested, without overhead or rounding.
        EXPECT_EQ(48u, allocator.GetPtrSize(ptr));
        EXPECT_TRUE(allocator.Contains(ptr));
        blocks.push_back(ptr);
    }
    EXPECT_EQ(1, allocator.GetPoolCount(false));
    EXPECT_EQ(0, allocator.GetPoolCount(true));
    // A pool counts as reserved in full from its first block on, while the allocated bytes count
    // requests only: 100 * 48 = 4800.
    EXPECT_EQ(kDynamicHeapTestPoolSize, allocator.GetReservedBytes());
    EXPECT_EQ(4800u, allocator.GetAllocatedBytes());

    for (void* ptr : blocks)
        allocator.Deallocate(ptr);
    EXPECT_EQ(0, allocator.GetPoolCount(false));
    EXPECT_EQ(0u, allocator.GetReservedBytes());
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
    EXPECT_FALSE(allocator.Contains(blocks[0]));
}

// 262144 bytes is exactly a quarter of the pool size, so this pins the limit itself as belonging
// to the large side.
TEST(DynamicHeapAllocator, QuarterPoolRequestIsALargeAllocation)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    char* large = static_cast<char*>(allocator.Allocate(kDynamicHeapTestPoolSize / 4, 16));
    ASSERT_NE(nullptr, large);
    EXPECT_EQ(0, allocator.GetPoolCount(false));
    EXPECT_EQ(1, allocator.GetLargeAllocationCount());
    EXPECT_EQ(kDynamicHeapTestPoolSize / 4, allocator.GetReservedBytes());
    EXPECT_TRUE(allocator.Contains(large));
    // A large block is known by its start address alone; an address inside it is not recognised.
    EXPECT_FALSE(allocator.Contains(large + 16));
    std::memset(large, 1, kDynamicHeapTestPoolSize / 4);
    allocator.Deallocate(large);
    EXPECT_EQ(0, allocator.GetLargeAllocationCount());
    EXPECT_EQ(0u, allocator.GetReservedBytes());
}

TEST(DynamicHeapAllocator, RefusedPoolSizesHalveWhileAboveTwiceTheRequest)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    {
        // 1048576 bytes are refused and the first halving, 524288, is granted.
        RefuseLargeSystemBlocks refuse(kDynamicHeapTestPoolSize);
        void* ptr = allocator.Allocate(1000, 16);
        ASSERT_NE(nullptr, ptr);
        EXPECT_EQ(kDynamicHeapTestPoolSize / 2, allocator.GetPoolMemorySize(0, false));
        // The pool has to be gone before the next scope, or it would serve that request too and no
        // new size would be tried.
        allocator.Deallocate(ptr);
    }
    {
        // Now 1048576, 524288 and 262144 are all refused. 131072 is still far above twice the 1000
        // bytes, so the halving gets that far.
        RefuseLargeSystemBlocks refuse(kDynamicHeapTestPoolSize / 4);
        void* ptr = allocator.Allocate(1000, 16);
        EXPECT_EQ(kDynamicHeapTestPoolSize / 8, allocator.GetPoolMemorySize(0, false));
        allocator.Deallocate(ptr);
    }
    {
        // 100000 bytes: pools of 262144 are refused and 131072 is not above
        // twice the request, so the block is a system block of its own.
        RefuseLargeSystemBlocks refuse(kDynamicHeapTestPoolSize / 4);
        void* ptr = allocator.Allocate(100000, 16);
        ASSERT_NE(nullptr, ptr);
        EXPECT_EQ(0, allocator.GetPoolCount(false));
        EXPECT_EQ(1, allocator.GetLargeAllocationCount());
        allocator.Deallocate(ptr);
    }
}

TEST(DynamicHeapAllocator, FailedLargeAllocationPrintsAndKeepsNothing)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    RefuseLargeSystemBlocks refuse(kDynamicHeapTestPoolSize);
    MemoryLogCapture log;
    // At twice the pool size this goes straight to the system heap, which refuses it; the figures
    // below must show no trace of the attempt.
    EXPECT_EQ(nullptr, allocator.Allocate(2 * kDynamicHeapTestPoolSize, 16));
    EXPECT_TRUE(log.Contains("DynamicHeapAllocator out of memory - Could not get memory for large allocation"));
    EXPECT_EQ(0, allocator.GetLargeAllocationCount());
    EXPECT_EQ(0u, allocator.GetReservedBytes());
    EXPECT_EQ(0u, allocator.GetNumberOfAllocations());
}

TEST(DynamicHeapAllocator, SplitThresholdSendsSmallRequestsToTheirOwnPools)
{
    // With a split at 256 bytes, the request of 32 goes to the small pools, counted under true,
    // and the one of 4000 to the others.
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 256, false, "test");
    void* small = allocator.Allocate(32, 16);
    void* big = allocator.Allocate(4000, 16);
    EXPECT_EQ(1, allocator.GetPoolCount(true));
    EXPECT_EQ(1, allocator.GetPoolCount(false));
    allocator.Deallocate(small);
    allocator.Deallocate(big);
    EXPECT_EQ(0u, allocator.GetReservedBytes());
}

TEST(DynamicHeapAllocator, ReallocateKeepsContentsInPoolsAndAcrossToLargeBlocks)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    char* ptr = static_cast<char*>(allocator.Allocate(100, 16));
    // 22 bytes include the terminating zero, so the string comparisons below also prove that the
    // end was copied.
    std::memcpy(ptr, "dynamic heap contents", 22);
    void* neighbour = allocator.Allocate(100, 16);

    ptr = static_cast<char*>(allocator.Reallocate(ptr, 3000, 64));
    ASSERT_NE(nullptr, ptr);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % 64);
    EXPECT_STREQ("dynamic heap contents", ptr);
    EXPECT_EQ(3000u, allocator.GetPtrSize(ptr));

    ptr = static_cast<char*>(allocator.Reallocate(ptr, kDynamicHeapTestPoolSize, 16));
    ASSERT_NE(nullptr, ptr);
    EXPECT_STREQ("dynamic heap contents", ptr);
    EXPECT_EQ(1, allocator.GetLargeAllocationCount());
    // The extra 100 bytes are the neighbour, which is still allocated.
    EXPECT_EQ(kDynamicHeapTestPoolSize + 100, allocator.GetAllocatedBytes());

    // Shrinking from a large block back into a pool copies at most 50 bytes, enough for the 22
    // that matter.
    ptr = static_cast<char*>(allocator.Reallocate(ptr, 50, 16));
    EXPECT_STREQ("dynamic heap contents", ptr);
    EXPECT_EQ(0, allocator.GetLargeAllocationCount());
    allocator.Deallocate(ptr);
    allocator.Deallocate(neighbour);
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
    EXPECT_EQ(0u, allocator.GetReservedBytes());
}

TEST(DynamicHeapAllocator, FreeingAForeignBlockReportsAndChangesNothing)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    DynamicHeapAllocator other(kDynamicHeapTestPoolSize, 0, true, "other");
    void* mine = allocator.Allocate(64, 16);
    // A block of full pool size is a large one, so it lies in no pool of the first allocator, and
    // the search ends in its list of large blocks, which reports the miss.
    void* foreign = other.Allocate(kDynamicHeapTestPoolSize, 16);
    MemoryLogCapture log;
    allocator.Deallocate(foreign);
    EXPECT_TRUE(log.Contains("Could not find reallocpointer in LargeAllocationlist"));
    EXPECT_EQ(64u, allocator.GetAllocatedBytes());
    EXPECT_EQ(1u, allocator.GetNumberOfAllocations());
    allocator.Deallocate(mine);
    // The block is still valid for its real owner after the rejected free.
    other.Deallocate(foreign);
}

TEST(DynamicHeapAllocator, HistogramsCountPoolBlocks)
{
    DynamicHeapAllocator allocator(kDynamicHeapTestPoolSize, 0, true, "test");
    void* a = allocator.Allocate(100, 16);
    void* b = allocator.Allocate(100, 16);
    int used[32] = {};
    int free[32];
    allocator.FillUsedBlockHistogram(used, 32);
    allocator.FillFreeBlockHistogram(free, 32);
    // Entry n counts sizes from 2^n up to just below 2^(n+1); 124 lies between 64 and 127, hence
    // entry 6.
    EXPECT_EQ(2, used[6]); // 124-byte blocks
    int freeBlocks = 0;
    for (int count : free)
        freeBlocks += count;
    // The two blocks leave the rest of their pool as one unbroken free block.
    EXPECT_EQ(1, freeBlocks);
    EXPECT_TRUE(allocator.CheckHeap());
    allocator.Deallocate(a);
    allocator.Deallocate(b);
}

TEST(DynamicHeapAllocator, ThreadsShareALockedAllocator)
{
    // Small pools of 65536 bytes make the threads create and drop pools while others allocate.
    // Sizes run from 8 to 707, below the quarter limit of 16384, so pools serve every request.
    DynamicHeapAllocator allocator(65536, 0, true, "test");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&allocator, t] {
            std::vector<unsigned char*> blocks;
            for (int i = 0; i < 2000; ++i)
            {
                size_t size = 8 + (i * 37 + t) % 700;
                unsigned char* ptr = static_cast<unsigned char*>(allocator.Allocate(size, 16));
                ASSERT_NE(nullptr, ptr);
                // Each thread fills its blocks with its own number, so a block handed to two
                // threads shows up as a wrong first byte when it is freed.
                std::memset(ptr, t, size);
                blocks.push_back(ptr);
                if (i % 3 == 0)
                {
                    // Freeing from the middle leaves holes between live blocks, so merging and
                    // reuse are exercised and not just a stack-like order.
                    unsigned char* old = blocks[blocks.size() / 2];
                    ASSERT_EQ(t, old[0]);
                    ASSERT_TRUE(allocator.Contains(old));
                    allocator.Deallocate(old);
                    blocks.erase(blocks.begin() + blocks.size() / 2);
                }
            }
            for (unsigned char* ptr : blocks)
                allocator.Deallocate(ptr);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
    EXPECT_EQ(0u, allocator.GetReservedBytes());
}
