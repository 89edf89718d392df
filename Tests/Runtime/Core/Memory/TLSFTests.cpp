/*
 * Tests the TLSF pool allocator through its C-style functions, each time on a pool laid over
 * memory that the test owns. The tests allocate, free and resize blocks, then compare what the
 * pool walk reports with the sizes and neighbours they expect. tlsf_check returning 0 means a
 * consistent pool, and a single block left after freeing everything shows that neighbours were
 * merged again. Expected sizes rest on three rules: sizes are multiples of 4, a block holds at
 * least 12 bytes, and a 4-byte header word precedes it.
 */
#include "Runtime/Core/Memory/TLSF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace
{
    struct TlsfTestBlock
    {
        void* ptr;
        size_t size;
        bool used;
    };

    // Collects the blocks in the order of the walk. The callback captures nothing, as a plain
    // function pointer requires, so the vector travels through the user argument.
    std::vector<TlsfTestBlock> WalkPool(tlsf_pool pool)
    {
        std::vector<TlsfTestBlock> blocks;
        tlsf_walk_heap(pool, [](void* ptr, size_t size, int used, void* user) {
            static_cast<std::vector<TlsfTestBlock>*>(user)->push_back(TlsfTestBlock{ptr, size, used != 0});
        }, &blocks);
        return blocks;
    }

}

class TLSFPool : public ::testing::Test
{
protected:
    void Create(size_t bytes)
    {
        // The count is in 4-byte words, so the storage is larger than the pool and aligned for it.
        // The pool lives inside this vector, which must not be resized while m_Pool is in use.
        m_Memory.assign(bytes + 16, 0);
        m_Pool = tlsf_create(m_Memory.data(), bytes);
        ASSERT_NE(nullptr, m_Pool);
    }
    std::vector<TlsfTestBlock> Blocks() { return WalkPool(m_Pool); }

    std::vector<uint32_t> m_Memory;
    tlsf_pool m_Pool = nullptr;
};

TEST_F(TLSFPool, SmallestPoolHoldsExactlyOneTwelveByteBlock)
{
    Create(3208);
    std::vector<TlsfTestBlock> blocks = Blocks();
    ASSERT_EQ(1u, blocks.size());
    EXPECT_EQ(12u, blocks[0].size);
    void* only = tlsf_malloc(m_Pool, 12);
    ASSERT_NE(nullptr, only);
    // Even one byte needs a 12-byte block, and the only one is taken.
    EXPECT_EQ(nullptr, tlsf_malloc(m_Pool, 1));
    tlsf_free(m_Pool, only);
    EXPECT_EQ(0, tlsf_check(m_Pool));
}

TEST(TLSF, RefusesPoolSizesOutsideTheRangeWithTheMessage)
{
    alignas(16) static char memory[4096];
    // The sizes sit on both sides of the range: 3207 and 3205 round down to 3204, just under the
    // minimum, and 1073745020 is 4 above the maximum.
    for (size_t bytes : {size_t(0), size_t(3207), size_t(3205), size_t(1073745020), size_t(1) << 31})
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(nullptr, tlsf_create(memory, bytes)) << bytes;
        EXPECT_EQ("tlsf_create: Pool size must be between 3208 and 1073745016 bytes.\n", testing::internal::GetCapturedStdout());
    }
    // Rounding down to a multiple of 4 keeps 3211 at the smallest size.
    EXPECT_NE(nullptr, tlsf_create(memory, 3211));
}

TEST_F(TLSFPool, RequestSizesRoundUpToFourWithTwelveAtLeast)
{
    Create(65536);
    struct Case
    {
        // For example, 13 rounds up to 16 and 17 to 20, while 1, 4 and 11 are raised to the
        // minimum of 12.
        size_t request;
        size_t block;
    } cases[] = {{1, 12}, {4, 12}, {11, 12}, {12, 12}, {13, 16}, {17, 20}, {127, 128}, {1000, 1000}};
    for (const Case& c : cases)
    {
        void* ptr = tlsf_malloc(m_Pool, c.request);
        ASSERT_NE(nullptr, ptr);
        EXPECT_EQ(c.block, tlsf_block_size(ptr)) << c.request;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % 4);
        tlsf_free(m_Pool, ptr);
    }
    // A zero request and one larger than the whole pool both yield null and leave the pool
    // consistent.
    EXPECT_EQ(nullptr, tlsf_malloc(m_Pool, 0));
    EXPECT_EQ(nullptr, tlsf_malloc(m_Pool, size_t(1) << 30));
    EXPECT_EQ(0, tlsf_check(m_Pool));
}

TEST_F(TLSFPool, FreeingThreeAdjacentBlocksInAnyOrderLeavesOneBlock)
{
    Create(8192);
    // A fresh pool is one free block. Its size is what every order of freeing has to restore.
    size_t whole = Blocks()[0].size;
    // Starts sorted because next_permutation ends after the last ordering, so the loop covers all
    // six.
    int order[3] = {0, 1, 2};
    do
    {
        void* blocks[3];
        for (void*& block : blocks)
            block = tlsf_malloc(m_Pool, 40);
        // The three sit one after the other at the start of the pool.
        EXPECT_EQ(static_cast<char*>(blocks[0]) + 44, blocks[1]);
        // 40 bytes of payload plus the 4-byte header word of the next block put neighbours 44
        // bytes apart.
        EXPECT_EQ(static_cast<char*>(blocks[1]) + 44, blocks[2]);
        for (int index : order)
        {
            tlsf_free(m_Pool, blocks[index]);
            EXPECT_EQ(0, tlsf_check(m_Pool));
        }
        std::vector<TlsfTestBlock> after = Blocks();
        ASSERT_EQ(1u, after.size());
        EXPECT_FALSE(after[0].used);
        EXPECT_EQ(whole, after[0].size);
    } while (std::next_permutation(order, order + 3));
}

TEST_F(TLSFPool, GrowingIntoAFreeNeighbourStaysInPlace)
{
    Create(8192);
    char* ptr = static_cast<char*>(tlsf_malloc(m_Pool, 64));
    void* neighbour = tlsf_malloc(m_Pool, 64);
    tlsf_free(m_Pool, neighbour);
    std::memset(ptr, 0x5A, 64);
    // The freed neighbour has joined the free rest of the pool, so ptr can extend into it. The
    // unused remainder is split off again, which leaves the block at exactly 120.
    EXPECT_EQ(ptr, tlsf_realloc(m_Pool, ptr, 120));
    EXPECT_EQ(120u, tlsf_block_size(ptr));
    EXPECT_EQ(std::string(64, '\x5A'), std::string(ptr, 64));
    EXPECT_EQ(0, tlsf_check(m_Pool));
}

TEST_F(TLSFPool, GrowingNextToAUsedBlockMovesAndKeepsContents)
{
    Create(8192);
    char* ptr = static_cast<char*>(tlsf_malloc(m_Pool, 64));
    void* neighbour = tlsf_malloc(m_Pool, 64);
    for (int i = 0; i < 64; ++i)
        ptr[i] = static_cast<char>(i);
    // The used neighbour blocks growth in place, so the contents are copied to a new block and the
    // old one is freed by the call itself. That is why freeing neighbour and moved is enough to
    // get back to one block.
    char* moved = static_cast<char*>(tlsf_realloc(m_Pool, ptr, 200));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(ptr, moved);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(static_cast<char>(i), moved[i]);
    tlsf_free(m_Pool, neighbour);
    tlsf_free(m_Pool, moved);
    EXPECT_EQ(1u, Blocks().size());
    EXPECT_EQ(0, tlsf_check(m_Pool));
}

TEST_F(TLSFPool, ShrinkingKeepsThePointerAndFreesALargeEnoughTail)
{
    Create(8192);
    char* ptr = static_cast<char*>(tlsf_malloc(m_Pool, 100));
    void* neighbour = tlsf_malloc(m_Pool, 16);

    // 100 -> 88 leaves 12 bytes over: too few for a block, nothing is split.
    EXPECT_EQ(ptr, tlsf_realloc(m_Pool, ptr, 88));
    // A split would need 4 of the 12 spare bytes for a header, leaving 8, which is under the
    // 12-byte minimum. The block therefore keeps its full 100.
    EXPECT_EQ(100u, tlsf_block_size(ptr));

    // 100 -> 40 frees a 56-byte tail between the block and its neighbour.
    EXPECT_EQ(ptr, tlsf_realloc(m_Pool, ptr, 40));
    EXPECT_EQ(40u, tlsf_block_size(ptr));
    std::vector<TlsfTestBlock> blocks = Blocks();
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_FALSE(blocks[1].used);
    // 100 - 40 = 60 bytes are spare, less 4 for the header of the new free block.
    EXPECT_EQ(56u, blocks[1].size);
    EXPECT_EQ(0, tlsf_check(m_Pool));

    // A failed resize returns null but leaves the old block valid and unchanged, so ptr can still
    // be used below.
    EXPECT_EQ(nullptr, tlsf_realloc(m_Pool, ptr, size_t(1) << 30));
    EXPECT_EQ(40u, tlsf_block_size(ptr));
    tlsf_free(m_Pool, neighbour);
    // Resizing to zero frees the block, so null here is not a failure and ptr must not be freed
    // again.
    EXPECT_EQ(nullptr, tlsf_realloc(m_Pool, ptr, 0));
    EXPECT_EQ(1u, Blocks().size());
}

TEST_F(TLSFPool, RandomWorkloadKeepsPoolConsistentAndContentsIntact)
{
    Create(1 << 20);
    // A fixed seed makes a failing run repeatable.
    std::mt19937 random(1234);
    struct Live
    {
        unsigned char* ptr;
        size_t size;
        unsigned char fill;
    };
    std::vector<Live> live;
    for (int step = 0; step < 4000; ++step)
    {
        // 0 allocates, 1 frees and 2 resizes. With nothing live, an allocation is made whatever
        // was drawn.
        int action = random() % 3;
        if (action == 0 || live.empty())
        {
            // About one request in eight may reach 20000 bytes and the others stay within 300,
            // which mixes large and small blocks.
            size_t size = 1 + random() % (random() % 8 == 0 ? 20000 : 300);
            unsigned char* ptr = static_cast<unsigned char*>(tlsf_malloc(m_Pool, size));
            // A full pool is a legitimate outcome here, so the step is skipped.
            if (ptr == nullptr)
                continue;
            unsigned char fill = static_cast<unsigned char>(random());
            std::memset(ptr, fill, size);
            live.push_back(Live{ptr, size, fill});
        }
        else
        {
            size_t index = random() % live.size();
            Live& entry = live[index];
            // Checks the whole block before it is freed or resized, so a write by another block or
            // by the pool's own bookkeeping shows up here.
            for (size_t i = 0; i < entry.size; ++i)
                ASSERT_EQ(entry.fill, entry.ptr[i]);
            if (action == 1)
            {
                tlsf_free(m_Pool, entry.ptr);
                live.erase(live.begin() + index);
            }
            else
            {
                size_t size = 1 + random() % 2000;
                unsigned char* resized = static_cast<unsigned char*>(tlsf_realloc(m_Pool, entry.ptr, size));
                // The old block survives a failed resize, so the entry keeps its pointer and size.
                if (resized == nullptr)
                    continue;
                entry.ptr = resized;
                // Fills only the new bytes, so that the next check can cover the full size:
                // growing from 100 to 150 writes 50 bytes at offset 100. The first 100 stay as the
                // resize left them, to be checked later.
                if (size > entry.size)
                    std::memset(resized + entry.size, entry.fill, size - entry.size);
                entry.size = size;
            }
        }
        if (step % 200 == 0)
        {
            ASSERT_EQ(0, tlsf_check(m_Pool));
        }
    }
    for (Live& entry : live)
        tlsf_free(m_Pool, entry.ptr);
    EXPECT_EQ(0, tlsf_check(m_Pool));
    EXPECT_EQ(1u, Blocks().size());
}

TEST_F(TLSFPool, CheckCountsCorruptedFlags)
{
    Create(8192);
    void* a = tlsf_malloc(m_Pool, 32);
    // b stays in use, which keeps the freed a from merging with the rest of the pool and leaves a
    // free block directly before b.
    void* b = tlsf_malloc(m_Pool, 32);
    tlsf_free(m_Pool, a);
    ASSERT_EQ(0, tlsf_check(m_Pool));
    // Clear b's previous-free bit behind the pool's back.
    uint32_t word;
    // The word before the payload holds the flags. The bit of value 2 is set because a is free, so
    // clearing it makes b contradict its neighbour.
    std::memcpy(&word, static_cast<char*>(b) - 4, 4);
    word &= ~2u;
    std::memcpy(static_cast<char*>(b) - 4, &word, 4);
    EXPECT_LT(tlsf_check(m_Pool), 0);
}
