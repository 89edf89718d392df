/*
 * Exercises a pool that carves fixed-size blocks out of larger bubbles, and the allocator that
 * lets standard containers draw nodes from such pools. The pool tests build a local pool, drive it
 * through Allocate and Deallocate, and read its counters to see when bubbles come and go. The
 * allocator tests work on pools shared by the whole process, so they compare against a starting
 * count or run the static cleanup themselves.
 */
#include "Runtime/Core/Memory/MemoryPool.h"
#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Tests/Runtime/Core/Memory/MemoryLogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <vector>

// The request for 2-byte blocks is raised to pointer size, since a free block has to hold a link.
// On a 64-bit target the second block therefore starts 8 bytes after the first, not 2.
TEST(MemoryPool, TinyBlocksAreRaisedToHoldTheFreeLink)
{
    MemoryPool pool(false, "test", 2, 4096, kMemPoolAlloc);
    EXPECT_EQ(static_cast<int>(sizeof(void*)), pool.GetAllocatedBlockSize());
    char* a = static_cast<char*>(pool.Allocate());
    char* b = static_cast<char*>(pool.Allocate());
    EXPECT_EQ(a + sizeof(void*), b);
}

TEST(MemoryPool, ABubbleHoldsBubbleSizeOverBlockSizeBlocks)
{
    // 4096 / 12 gives 341 blocks using 4092 bytes; the last 4 bytes are too few for another block.
    MemoryPool pool(false, "EventManager", 12, 4096, kMemPoolAlloc);
    EXPECT_EQ(341, pool.GetBlocksPerBubble());
    char* first = static_cast<char*>(pool.Allocate());
    for (int i = 1; i < 341; ++i)
        EXPECT_EQ(first + 12 * i, pool.Allocate()) << i; // address order within a bubble
    EXPECT_EQ(1, pool.GetBubbleCount());
    // Block 342 no longer fits, so a second bubble is made. Its address may lie on either side of
    // the first, hence the two-way range check below.
    char* next = static_cast<char*>(pool.Allocate());
    EXPECT_EQ(2, pool.GetBubbleCount());
    EXPECT_TRUE(next < first || next >= first + 4096);
    EXPECT_EQ(342, pool.GetAllocatedObjectsCount());
}

TEST(MemoryPool, TheMostRecentlyFreedBlockComesBackFirst)
{
    MemoryPool pool(false, "test", 24, 16384, kMemPoolAlloc);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    pool.Deallocate(a);
    pool.Deallocate(b);
    // Null must leave the free list alone: the next Allocate still returns b, the last real block
    // freed.
    pool.Deallocate(nullptr);
    EXPECT_EQ(b, pool.Allocate());
    EXPECT_EQ(a, pool.Allocate());
}

TEST(MemoryPool, OversizedRequestIsReported)
{
    MemoryPool pool(false, "test", 24, 16384, kMemPoolAlloc);
    MemoryLogCapture log;
    // One byte over the block size gives null and a log entry, and the pool goes on serving
    // requests that fit, up to exactly 24 bytes.
    EXPECT_EQ(nullptr, pool.Allocate(25));
    EXPECT_TRUE(log.Contains("requested larger amount than block size! requested: 25, blocksize: 24")) << log.Text();
    EXPECT_NE(nullptr, pool.Allocate(24));
}

TEST(MemoryPool, DeallocateAllStartsOverWithANewBubble)
{
    MemoryPool pool(false, "test", 32, 4096, kMemPoolAlloc);
    // 4096 / 32 is 128 blocks a bubble, so 200 blocks fill one bubble and take 72 from a second.
    for (int i = 0; i < 200; ++i)
        pool.Allocate();
    EXPECT_EQ(2, pool.GetBubbleCount());
    pool.DeallocateAll();
    EXPECT_EQ(0, pool.GetBubbleCount());
    EXPECT_EQ(0, pool.GetAllocatedObjectsCount());
    EXPECT_NE(nullptr, pool.Allocate());
    EXPECT_EQ(1, pool.GetBubbleCount());
}

TEST(MemoryPool, NoMemoryForABubbleIsReported)
{
    // With a bubble size of 0 the first Allocate cannot get a bubble, which has to end in null and
    // a log entry.
    MemoryPool pool(false, "test", 32, 0, kMemPoolAlloc);
    MemoryLogCapture log;
    EXPECT_EQ(nullptr, pool.Allocate());
    EXPECT_TRUE(log.Contains("out of memory!"));
}

TEST(MemoryPool, ThreadSafePoolIsSharedByThreads)
{
    MemoryPool pool(true, "shared", 48, 32768, kMemPoolAlloc);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&pool, t] {
            std::vector<unsigned char*> blocks;
            for (int i = 0; i < 5000; ++i)
            {
                unsigned char* block = static_cast<unsigned char*>(pool.Allocate());
                std::memset(block, t, 48);
                blocks.push_back(block);
                // On odd rounds the second newest block is freed, so each thread interleaves frees
                // with allocations and still ends its loop holding 2500 blocks. The last byte,
                // old[47], must carry the thread's own number; another value would mean that two
                // threads were given the same block.
                if (i % 2 == 1)
                {
                    unsigned char* old = blocks[blocks.size() - 2];
                    ASSERT_EQ(t, old[47]);
                    pool.Deallocate(old);
                    blocks.erase(blocks.end() - 2);
                }
            }
            for (unsigned char* block : blocks)
                pool.Deallocate(block);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, pool.GetAllocatedObjectsCount());
}

// Four threads use separate maps of one type at once, so the first use of the pool is contended
// too. The registered count must grow by exactly one, however many maps or threads there are.
TEST(MemoryPoolAllocator, OrderedContainersTakeTheirNodesFromASharedPool)
{
    using PooledMap = std::map<int, int, std::less<int>, MemoryPoolAllocator<std::pair<const int, int>>>;
    int registeredBefore = GetRegisteredMemoryPoolCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([t] {
            PooledMap map;
            for (int i = 0; i < 3000; ++i)
                map[i * 4 + t] = i;
            for (int i = 0; i < 3000; i += 2)
                map.erase(i * 4 + t);
            ASSERT_EQ(1500u, map.size());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(registeredBefore + 1, GetRegisteredMemoryPoolCount());
}

TEST(MemoryPoolAllocator, ShutdownLeavesPoolsThatStillHaveNodes)
{
    using PooledSet = std::set<double, std::less<double>, MemoryPoolAllocator<double>>;
    // Held through a pointer that is not deleted, so its three nodes are still in use when the
    // cleanup runs.
    static PooledSet* survivor = new PooledSet{1.0, 2.0, 3.0};
    std::set<long long, std::less<long long>, MemoryPoolAllocator<long long>> emptied{1, 2};
    // Gives both element nodes back before the cleanup, the opposite case to survivor. The later
    // insert must still obtain a node.
    emptied.clear();

    ExecuteStaticCleanup();
    // The set's nodes stay valid for code that runs after shutdown.
    survivor->insert(4.0);
    EXPECT_EQ(4u, survivor->size());
    EXPECT_EQ(1.0, *survivor->begin());
    emptied.insert(5);
    EXPECT_EQ(1u, emptied.size());
}
