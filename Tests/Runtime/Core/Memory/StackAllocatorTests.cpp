/*
 * Exercises StackAllocator directly on small blocks of its own, and TLSAllocator through the temp
 * allocator of the memory manager. The direct tests follow one allocation from the block to the
 * overflow allocator and check the byte counts at each stage. The thread tests depend on each
 * thread calling InitializeMemoryForCurrentThread to get a stack and CleanupMemoryForCurrentThread
 * to give it back. The fixture does this for the thread running the test, so its stack is part of
 * the totals that the slot test expects.
 */
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Memory/TLSAllocator.h"
#include "Tests/Runtime/Core/Memory/MemoryLogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

// The stacks' overflow goes to the allocator of kMemTempOverflow, which is
// "ALLOC_DEFAULT" once the main thread's memory is initialised.
class StackAllocatorTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMemoryForCurrentThread(); }
    void TearDown() override { CleanupMemoryForCurrentThread(); }
};

TEST_F(StackAllocatorTest, FreeingOutOfOrderIsReclaimedWhenTheTopGoes)
{
    StackAllocator stack(4096, "test");
    void* first = stack.Allocate(100, 16);
    void* second = stack.Allocate(200, 16);
    void* third = stack.Allocate(300, 16);
    // The count is the sum of the requested sizes, 100 + 200 + 300, without headers or alignment
    // padding.
    EXPECT_EQ(600u, stack.GetAllocatedBytes());
    stack.Deallocate(second);
    stack.Deallocate(first);
    // Both freed blocks lie below third, so their bytes leave the count (600 - 200 - 100 = 300)
    // but their space stays taken until third is freed.
    EXPECT_FALSE(stack.IsEmpty());
    EXPECT_EQ(300u, stack.GetAllocatedBytes());
    EXPECT_TRUE(stack.Contains(second)); // inside the non-empty block
    stack.Deallocate(third);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(0u, stack.GetUsedBlockBytes());
    EXPECT_EQ(0u, stack.GetAllocatedBytes());
    EXPECT_FALSE(stack.Contains(first));
}

TEST_F(StackAllocatorTest, AllocationsAreAlignedAndCarryTheirSize)
{
    StackAllocator stack(4096, "test");
    for (size_t align : {size_t(1), size_t(4), size_t(16), size_t(64), size_t(256)})
    {
        void* ptr = stack.Allocate(10, align);
        EXPECT_TRUE(stack.InBlock(ptr));
        // The streamed align names the failing alignment in the message.
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % align) << align;
        EXPECT_EQ(10u, stack.GetPtrSize(ptr));
    }
}

TEST_F(StackAllocatorTest, OverflowGoesToTheTempOverflowAllocator)
{
    StackAllocator stack(4096, "test");
    BaseAllocator* overflow = GetMemoryManager().GetAllocator(kMemTempOverflow);
    EXPECT_STREQ("ALLOC_DEFAULT", overflow->GetName());
    void* inside = stack.Allocate(100, 16);
    // Read after the first allocation, so that later differences come from big alone.
    size_t overflowBefore = overflow->GetAllocatedBytes();

    // 8192 bytes cannot fit a 4096-byte block even when it is empty. InBlock then answers false,
    // while Contains still answers true because it also covers pointers that went to the overflow.
    void* big = stack.Allocate(8192, 16);
    ASSERT_NE(nullptr, big);
    EXPECT_FALSE(stack.InBlock(big));
    EXPECT_TRUE(overflow->Contains(big));
    EXPECT_TRUE(stack.Contains(big));
    EXPECT_EQ(overflowBefore + 8192, overflow->GetAllocatedBytes());
    EXPECT_EQ(100u, stack.GetAllocatedBytes());
    EXPECT_EQ(8192u, stack.GetPtrSize(big));

    // An overflow pointer can be resized and freed through the stack as well. The result replaces
    // big because the block may have moved.
    big = stack.Reallocate(big, 10000, 16);
    EXPECT_TRUE(overflow->Contains(big));
    stack.Deallocate(big);
    EXPECT_EQ(overflowBefore, overflow->GetAllocatedBytes());
    stack.Deallocate(inside);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(StackAllocatorTest, GrowingTheTopStaysInPlaceAndGrowingBelowMoves)
{
    StackAllocator stack(4096, "test");
    char* older = static_cast<char*>(stack.Allocate(64, 16));
    std::memcpy(older, "older", 6);
    char* top = static_cast<char*>(stack.Allocate(64, 16));
    std::memcpy(top, "top", 4);

    // top is the newest allocation with free space above it, so it grows where it is: 1000 + 64 =
    // 1064 bytes.
    EXPECT_EQ(top, stack.Reallocate(top, 1000, 16));
    EXPECT_EQ(1000u, stack.GetPtrSize(top));
    EXPECT_STREQ("top", top);
    EXPECT_EQ(1064u, stack.GetAllocatedBytes());

    // top sits directly above older, so older is copied to a new place above top. Its former 64
    // bytes leave the count at once: 1000 + 128 = 1128.
    char* moved = static_cast<char*>(stack.Reallocate(older, 128, 16));
    EXPECT_NE(older, moved);
    EXPECT_TRUE(stack.InBlock(moved));
    EXPECT_STREQ("older", moved);
    EXPECT_EQ(1128u, stack.GetAllocatedBytes());

    // Shrinking below the top stays in place too.
    EXPECT_EQ(top, stack.Reallocate(top, 10, 16));

    // The top cannot grow past the block: it moves to the overflow.
    char* spilled = static_cast<char*>(stack.Reallocate(moved, 8000, 16));
    EXPECT_FALSE(stack.InBlock(spilled));
    EXPECT_STREQ("older", spilled);
    stack.Deallocate(spilled);
    stack.Deallocate(top);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(StackAllocatorTest, OnlyAnEmptyStackChangesItsBlock)
{
    StackAllocator stack(4096, "test");
    void* ptr = stack.Allocate(10, 16);
    // A live allocation points into the block, so the block may be replaced only after the last
    // one is freed.
    EXPECT_FALSE(stack.SetBlockSize(262144));
    stack.Deallocate(ptr);
    EXPECT_TRUE(stack.SetBlockSize(262144));
    EXPECT_EQ(262144u, stack.GetReservedBytes());
    // 200000 bytes would overflow the former 4096-byte block, so landing in the block shows that
    // the new size is in effect.
    EXPECT_TRUE(stack.InBlock(stack.Allocate(200000, 16)));
}

TEST_F(StackAllocatorTest, ThreadWithoutAStackGetsNullFromTheTempAllocator)
{
    TLSAllocator* temp = static_cast<TLSAllocator*>(GetMemoryManager().GetTempAllocator());
    ASSERT_NE(nullptr, temp);
    EXPECT_TRUE(temp->IsActive());
    // This thread never initialises its memory, so it has no stack: allocation yields null, and a
    // foreign pointer is refused instead of being freed.
    std::thread([temp] {
        EXPECT_FALSE(temp->IsActive());
        EXPECT_EQ(nullptr, temp->Allocate(16, 16));
        int local = 0;
        EXPECT_FALSE(temp->Contains(&local));
        EXPECT_FALSE(temp->TryDeallocate(&local));
    }).join();
}

TEST_F(StackAllocatorTest, MoreThreadsThanSlotsStillGetWorkingStacks)
{
    TLSAllocator* temp = static_cast<TLSAllocator*>(GetMemoryManager().GetTempAllocator());
    // One thread more than there are slots, and the test's own thread already holds one, so two of
    // these threads end up without a slot.
    const int kThreads = TLSAllocator::kMaxThreadSlots + 1;
    std::atomic<int> started{0};
    std::atomic<int> working{0};
    std::atomic<bool> release{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back([&] {
            InitializeMemoryForCurrentThread();
            void* ptr = AllocateWithLabel(1000, 16, kMemTempAlloc, 0, __FILE__, __LINE__);
            // Counts a thread only if its memory lies in the block of its own current stack, which
            // a pointer from the overflow would not.
            if (ptr != nullptr && temp->GetCurrentStack() != nullptr && temp->GetCurrentStack()->InBlock(ptr))
                working++;
            // Raised after working, so once started reaches kThreads the value of working is
            // final.
            started++;
            // Each thread keeps its stack until released. If threads could finish early, their
            // slots would be reused and the shortage would not arise.
            while (!release.load())
                std::this_thread::yield();
            FreeWithLabel(ptr, kMemTempAlloc);
            CleanupMemoryForCurrentThread();
        });
    }
    while (started.load() < kThreads)
        std::this_thread::yield();
    EXPECT_EQ(kThreads, working.load());
    // The main thread's stack plus the 127 threads that found a slot.
    EXPECT_EQ(size_t(TLSAllocator::kMaxThreadSlots - 1) * 1000, temp->GetAllocatedBytes());
    // 131072 bytes for the main thread's stack plus 127 * 65536 for the threads in slots. The two
    // threads without a slot work too, but their stacks are not in these totals.
    EXPECT_EQ(131072u + size_t(TLSAllocator::kMaxThreadSlots - 1) * 65536, temp->GetReservedBytes());
    // Must come before the joins, since the threads spin until they see it.
    release = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(131072u, temp->GetReservedBytes());
}

TEST(TLSAllocator, SecondInstanceIsReported)
{
    TLSAllocator first("first");
    // Capturing starts after first is built, so the message found must come from the second
    // instance.
    MemoryLogCapture log;
    {
        TLSAllocator second("second");
        EXPECT_EQ(2, TLSAllocator::GetInstanceCount());
    }
    EXPECT_TRUE(log.Contains("Only one instance of the TLS allocator is allowed because of TLS implementation")) << log.Text();
    EXPECT_EQ(1, TLSAllocator::GetInstanceCount());
}
