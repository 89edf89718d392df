/*
 * Checks the block layout, statistics and live-block tracking of a heap allocator, the address
 * bitmap that tracking relies on, and a plainer allocator that keeps no statistics. Blocks carry
 * their size in a header word just before the returned pointer, while the bitmap holds one bit per
 * 16-byte granule in leaves that cover 8192 bytes each. Leaves come and go with the blocks, so
 * their size shows up in the bookkeeping figures. One test installs a process-wide refusal hook
 * and has to remove it again.
 */
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
    // Reads the size_t directly in front of the block. Copying the bytes out avoids any alignment
    // or aliasing assumption about that spot.
    size_t HeaderWord(const void* ptr)
    {
        size_t word;
        std::memcpy(&word, static_cast<const char*>(ptr) - sizeof(size_t), sizeof(word));
        return word;
    }

    // The 4-byte padding count sits just before the header word, 12 bytes ahead of the block on a
    // 64-bit target. It is only meaningful if the block was given padding.
    uint32_t PaddingWord(const void* ptr)
    {
        uint32_t padding;
        std::memcpy(&padding, static_cast<const char*>(ptr) - sizeof(size_t) - 4, sizeof(padding));
        return padding;
    }
}

TEST(NuvraDefaultAllocator, AlignedRequestWritesHeaderAndPadding)
{
    NuvraDefaultAllocator allocator("test");
    void* ptr = allocator.Allocate(100, 16);
    ASSERT_NE(nullptr, ptr);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % 16);
    // The system block is 16-aligned, so a 16-byte aligned request always
    // pads by 8: the padding word and the header word.
    EXPECT_EQ((size_t(100) << 1) | 1, HeaderWord(ptr));
    // The payload starts 16 bytes into the system block: 8 bytes of padding, then the 8-byte
    // header. The header checked above is 100 * 2 + 1 = 201, the size shifted up with the lowest
    // bit set.
    EXPECT_EQ(8u, PaddingWord(ptr));
    EXPECT_EQ(100u, allocator.GetPtrSize(ptr));
    EXPECT_EQ(ptr, allocator.GetAllocationRoot(ptr));
    allocator.Deallocate(ptr);
}

TEST(NuvraDefaultAllocator, StatisticsFollowLiveBlocks)
{
    NuvraDefaultAllocator allocator("test");
    void* a = allocator.Allocate(100, 16);
    void* b = allocator.Allocate(300, 16);
    EXPECT_EQ(400u, allocator.GetAllocatedBytes());
    EXPECT_EQ(2u, allocator.GetNumberOfAllocations());
    // Each block is charged a flat 23 bytes over its request, 446 in all, although header and
    // padding take up only 16 of them here.
    EXPECT_EQ(400u + 2 * 23, allocator.GetReservedBytes());
    EXPECT_EQ(400u + allocator.GetBookKeepingBytes(), allocator.GetAllocatedBytesWithOverhead());
    allocator.Deallocate(b);
    EXPECT_EQ(100u, allocator.GetAllocatedBytes());
    // The peak stays at 400 after b is gone, while the live figure drops to 100.
    EXPECT_EQ(400u, allocator.GetPeakAllocatedBytes());
    allocator.Deallocate(a);
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
    EXPECT_EQ(0u, allocator.GetReservedBytes());
    EXPECT_EQ(0u, allocator.GetNumberOfAllocations());
}

TEST(NuvraDefaultAllocator, FreeingTheOnlyBlockOfAWindowReleasesItsLeaf)
{
    NuvraDefaultAllocator allocator("test");
    void* ptr = allocator.Allocate(64, 16);
    size_t withBlock = allocator.GetBookKeepingBytes();
    allocator.Deallocate(ptr);
    // Freeing takes off the block's 23 bytes of overhead and the one leaf its address needed.
    // Bitmap nodes above the leaf stay counted, so they cancel out of the difference.
    EXPECT_EQ(23u + sizeof(AllocationBitmap::Leaf), withBlock - allocator.GetBookKeepingBytes());
    // A leaf covers 8192 / 16 = 512 granules, which is 64 bytes of bits, plus 4 more bytes.
    // Growing the struct changes the bookkeeping figures.
    EXPECT_EQ(68u, sizeof(AllocationBitmap::Leaf));
}

TEST(NuvraDefaultAllocator, ContainsOnlyLiveBlockStarts)
{
    NuvraDefaultAllocator allocator("test");
    char* ptr = static_cast<char*>(allocator.Allocate(64, 16));
    int onStack = 0;
    EXPECT_TRUE(allocator.Contains(ptr));
    EXPECT_TRUE(allocator.Contains(ptr + 15)); // same 16-byte granule
    // Still inside the 64-byte block, but in the next granule. Only the granule where a block
    // starts is marked, so interior pointers are not found.
    EXPECT_FALSE(allocator.Contains(ptr + 16));
    EXPECT_FALSE(allocator.Contains(&onStack));
    EXPECT_FALSE(allocator.Contains(nullptr));
    allocator.Deallocate(ptr);
    EXPECT_FALSE(allocator.Contains(ptr));
}

// The blocks come from the system heap without the low-level prefix, still
// through its refusal hook: a refused block gives null and records nothing,
// and a refused resize leaves the old block, its contents and statistics.
TEST(NuvraDefaultAllocator, BlocksTheSystemHeapRefusesAreNotRecorded)
{
    NuvraDefaultAllocator allocator("test");
    unsigned char* kept = static_cast<unsigned char*>(allocator.Allocate(64, 16));
    ASSERT_NE(nullptr, kept);
    std::memset(kept, 0x5A, 64);
    // Only the 5000-byte blocks are refused: the bitmap's own nodes (16 KB
    // and up) must still be made when the small block lands in address space
    // the bitmap has not covered yet, as it does under the sanitizer's heap.
    LowLevelAllocator::SetRefuseFunction([](size_t size) { return size >= 4096 && size < 8192; });
    // These two use EXPECT rather than ASSERT: an early return here would leave the hook installed
    // for the tests that follow.
    EXPECT_EQ(nullptr, allocator.Allocate(5000, 16));
    EXPECT_EQ(nullptr, allocator.Reallocate(kept, 5000, 16));
    void* small = allocator.Allocate(32, 16);
    LowLevelAllocator::SetRefuseFunction(nullptr);
    EXPECT_NE(nullptr, small);
    EXPECT_TRUE(allocator.Contains(kept));
    EXPECT_EQ(64u, allocator.GetPtrSize(kept));
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(0x5A, kept[i]) << i;
    // 64 + 32: neither the refused allocation nor the refused resize has added to the totals.
    EXPECT_EQ(96u, allocator.GetAllocatedBytes());
    EXPECT_EQ(2u, allocator.GetNumberOfAllocations());
    allocator.Deallocate(small);
    allocator.Deallocate(kept);
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
    EXPECT_EQ(0u, allocator.GetReservedBytes());
}

class NuvraDefaultAllocatorRealloc : public ::testing::TestWithParam<std::pair<size_t, size_t>>
{
};

// The gap between the system block and the payload depends on the alignment, so a resize with a
// new alignment may have to shift the contents as well as grow the block. The parameter pair is
// the old alignment, then the new one.
TEST_P(NuvraDefaultAllocatorRealloc, KeepsContentsWhenThePaddingChanges)
{
    NuvraDefaultAllocator allocator("test");
    size_t oldAlign = GetParam().first;
    size_t newAlign = GetParam().second;
    unsigned char* ptr = static_cast<unsigned char*>(allocator.Allocate(200, oldAlign));
    // 7 is odd, so the 200 byte values are all different modulo 256. Contents shifted by even one
    // byte would fail the comparison.
    for (int i = 0; i < 200; ++i)
        ptr[i] = static_cast<unsigned char>(i * 7);
    unsigned char* resized = static_cast<unsigned char*>(allocator.Reallocate(ptr, 5000, newAlign));
    ASSERT_NE(nullptr, resized);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(resized) % newAlign);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(static_cast<unsigned char>(i * 7), resized[i]) << i;
    EXPECT_EQ(5000u, allocator.GetPtrSize(resized));
    EXPECT_TRUE(allocator.Contains(resized));
    EXPECT_EQ(1u, allocator.GetNumberOfAllocations());
    allocator.Deallocate(resized);
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
}

// Covers an unchanged alignment, a stricter one, a looser one, and a jump in which both are above
// 16.
INSTANTIATE_TEST_SUITE_P(Alignments, NuvraDefaultAllocatorRealloc,
    ::testing::Values(std::make_pair(16, 16), std::make_pair(16, 64), std::make_pair(64, 16), std::make_pair(32, 256)));

TEST(AllocationBitmap, TracksAddressesAcrossTheWholeUserSpace)
{
    AllocationBitmap bitmap;
    size_t bookkeeping = 0;
    // The lowest granule after null, one near the top of the 47-bit range, two neighbours that
    // share a leaf, and one far from the rest.
    const uintptr_t addresses[] = {0x10, 0x7fffffffeff0, 0x555555554000, 0x555555554010, 0x100000000000};
    for (uintptr_t address : addresses)
        ASSERT_TRUE(bitmap.Set(reinterpret_cast<void*>(address), bookkeeping));
    for (uintptr_t address : addresses)
        EXPECT_TRUE(bitmap.Test(reinterpret_cast<void*>(address)));
    EXPECT_FALSE(bitmap.Test(reinterpret_cast<void*>(0x555555554020)));
    // The first address beyond 48 bits is refused by Set and reported absent by Test, rather than
    // wrapping round to a low address.
    EXPECT_FALSE(bitmap.Set(reinterpret_cast<void*>(uintptr_t(1) << 48), bookkeeping));
    EXPECT_FALSE(bitmap.Test(reinterpret_cast<void*>(uintptr_t(1) << 48)));

    EXPECT_EQ(0u, bitmap.Clear(reinterpret_cast<void*>(0x555555554000))); // the leaf still holds 0x...4010
    // Clear returns the node bytes it released: the leaf's size when its last bit goes, otherwise
    // 0. Clearing the same address again finds nothing to release.
    EXPECT_EQ(sizeof(AllocationBitmap::Leaf), bitmap.Clear(reinterpret_cast<void*>(0x555555554010)));
    EXPECT_EQ(0u, bitmap.Clear(reinterpret_cast<void*>(0x555555554010)));
    EXPECT_TRUE(bitmap.Test(reinterpret_cast<void*>(0x7fffffffeff0)));
}

// Emptied leaves are kept for reuse, more of them than are kept: a leaf that
// serves a new window must answer for that window alone, and the node bytes
// must come and go as if every leaf were new.
TEST(AllocationBitmap, ReusedLeavesStartEmpty)
{
    AllocationBitmap bitmap;
    size_t bookkeeping = 0;
    const uintptr_t kBase = 0x555555000000; // one level-2 node's span
    const int kWindows = 80;
    // Granules 0, 1, 32 and 511 of a window, so both ends of the leaf are used. The new offset is
    // granule 256, which none of them touches, so a leftover bit cannot pass for the new one.
    const uintptr_t kOldOffsets[] = {0x0, 0x10, 0x200, 0x1ff0};
    const uintptr_t kNewOffset = 0x1000;
    auto at = [](uintptr_t address) { return reinterpret_cast<void*>(address); };

    for (int w = 0; w < kWindows; ++w)
        for (uintptr_t offset : kOldOffsets)
            ASSERT_TRUE(bitmap.Set(at(kBase + w * 8192 + offset), bookkeeping));
    size_t released = 0;
    for (int w = 0; w < kWindows; ++w)
        for (uintptr_t offset : kOldOffsets)
            released += bitmap.Clear(at(kBase + w * 8192 + offset));
    // Only the fourth Clear in each window empties its leaf, giving 80 * 68 = 5440 bytes.
    EXPECT_EQ(kWindows * sizeof(AllocationBitmap::Leaf), released);

    // Restarts the count so that it covers the second round alone. Windows 100 to 179 do not
    // overlap 0 to 79 but lie under the same level-2 node, so leaves are the only nodes added.
    bookkeeping = 0;
    for (int w = 0; w < kWindows; ++w)
        ASSERT_TRUE(bitmap.Set(at(kBase + (100 + w) * 8192 + kNewOffset), bookkeeping));
    EXPECT_EQ(kWindows * sizeof(AllocationBitmap::Leaf), bookkeeping);
    for (int w = 0; w < kWindows; ++w)
    {
        uintptr_t window = kBase + (100 + w) * 8192;
        // Walks all 512 granules of the window; any bit left from the leaf's earlier use shows up
        // here.
        for (uintptr_t offset = 0; offset < 8192; offset += 16)
            ASSERT_EQ(offset == kNewOffset, bitmap.Test(at(window + offset))) << w << " " << offset;
        EXPECT_EQ(sizeof(AllocationBitmap::Leaf), bitmap.Clear(at(window + kNewOffset)));
    }
}

TEST(IphoneNewLabelAllocator, ServesTheSystemHeapWithoutStatistics)
{
    IphoneNewLabelAllocator allocator("IOS new_delete");
    char* ptr = static_cast<char*>(allocator.Allocate(40, 16));
    ASSERT_NE(nullptr, ptr);
    EXPECT_TRUE(allocator.Contains(ptr));
    EXPECT_FALSE(allocator.Contains(ptr + 4));
    EXPECT_FALSE(allocator.Contains(nullptr));
    // The system heap may round a request up, so only a lower bound can be checked.
    EXPECT_GE(allocator.GetSystemBlockSize(ptr), 40u);
    // 11 characters and the terminator, which lets the string comparison after the move check the
    // whole content.
    std::memcpy(ptr, "system heap", 12);
    ptr = static_cast<char*>(allocator.Reallocate(ptr, 4000, 64));
    ASSERT_NE(nullptr, ptr);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(ptr) % 64);
    EXPECT_STREQ("system heap", ptr);
    // A 4000-byte block is live at this point, yet the figure stays at zero.
    EXPECT_EQ(0u, allocator.GetAllocatedBytes());
    // Shrinking to nothing keeps a valid block rather than freeing it.
    ptr = static_cast<char*>(allocator.Reallocate(ptr, 0, 16));
    EXPECT_NE(nullptr, ptr);
    // The block left by the zero-size resize still belongs to the caller and has to be freed like
    // any other.
    allocator.Deallocate(ptr);
}
