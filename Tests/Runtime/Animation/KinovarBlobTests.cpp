// Kinovar blobs: the chained, in-place and engine allocators' fits, and a
// muscle clip blob laid out contiguously, copied byte for byte elsewhere and
// resolved there.
#include "Runtime/Kinovar/ClipMuscle.h"
#include "Runtime/Kinovar/KinovarMemory.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace KinovarBlobTests
{
using kinovar::memory::ChainedAllocator;
using kinovar::memory::InPlaceAllocator;

// Turns a pointer into a number, so that alignment can be tested with a remainder and addresses
// from unrelated blocks can be compared, which C++ leaves unspecified for the pointers themselves.
std::uintptr_t Address(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p);
}

// An allocation stays in the current block when used + size + alignment - 1 does not pass the
// capacity. After 48 of 64 bytes, 16 bytes aligned to 16 count as 48 + 16 + 15 = 79 and chain a
// new block, though they would have fitted exactly; with alignment 1 the sum is 64 and they stay.
TEST(KinovarAllocatorTest, ChainedAllocationsFitOrChainANewBlock)
{
    // Each row: allocations (size, alignment) made in turn from a fresh
    // allocator of block size 64; whether each landed in a new block.
    struct Step
    {
        size_t size, alignment;
        bool newBlock;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        { "first allocation makes the first block", { { 8, 4, true } } },
        { "bump inside the block", { { 8, 4, true }, { 16, 16, false }, { 4, 4, false } } },
        // 48 bytes used: 16 + 15 more do not pass the conservative test.
        { "conservative fit counts the worst padding", { { 48, 4, true }, { 16, 16, true } } },
        { "exact fit with alignment 1", { { 48, 4, true }, { 16, 1, false } } },
        { "oversized allocation gets a block of its size", { { 8, 4, true }, { 200, 16, true }, { 4, 4, true } } },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        ChainedAllocator allocator(64);
        // Starting from null makes the block of the very first allocation count as new.
        const ChainedAllocator::Block* previous = nullptr;
        for (const Step& step : row.steps)
        {
            void* p = allocator.Allocate(step.size, step.alignment);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(Address(p) % step.alignment, 0u);
            const ChainedAllocator::Block* block = allocator.GetCurrentBlock();
            EXPECT_EQ(block != previous, step.newBlock);
            EXPECT_GE(Address(p), Address(block->dataStart));
            EXPECT_LE(Address(p) + step.size, Address(block->dataStart) + block->capacity);
            EXPECT_EQ(Address(block->dataStart) % 16, 0u);
            // Header and data share one piece of memory, with the header in front, so the data may
            // not begin inside it.
            EXPECT_GE(Address(block->dataStart), Address(block) + sizeof(ChainedAllocator::Block));
            previous = block;
        }
    }
}

TEST(KinovarAllocatorTest, BlockRequestHoldsTheHeaderAndAlignmentPadding)
{
    // The block header is three machine words; its data starts 16-aligned.
    EXPECT_EQ(sizeof(ChainedAllocator::Block), 3 * sizeof(void*));
    // The 15 extra bytes are the most that can be lost in bringing the data start up to a multiple
    // of 16. With 8-byte pointers the request is 4096 + 24 + 15 = 4135 bytes.
    EXPECT_EQ(ChainedAllocator::BlockRequestSize(4096), 4096 + sizeof(ChainedAllocator::Block) + 15);
}

TEST(KinovarAllocatorTest, ReserveMakesOneRunAndResetEmptiesTheChain)
{
    ChainedAllocator allocator(64);
    // Reserving nothing on an empty chain makes no block.
    allocator.Reserve(0);
    EXPECT_EQ(allocator.GetFirstBlock(), nullptr);
    // On an empty chain the reserved block holds exactly the size.
    allocator.Reserve(300);
    ASSERT_NE(allocator.GetFirstBlock(), nullptr);
    EXPECT_EQ(allocator.GetFirstBlock()->capacity, 300u);
    // Both allocations fit the reserved run even by the conservative test: 0 + 100 + 15, then 100
    // + 100 + 3, against 300. The second needs no padding, as 100 is a multiple of 4, so it
    // follows directly.
    std::uint8_t* a = static_cast<std::uint8_t*>(allocator.Allocate(100, 16));
    std::uint8_t* b = static_cast<std::uint8_t*>(allocator.Allocate(100, 4));
    EXPECT_EQ(b, a + 100);
    // Otherwise a new block of at least the block size follows; what was
    // left in the previous block is abandoned.
    allocator.Reserve(10);
    EXPECT_NE(allocator.GetCurrentBlock(), allocator.GetFirstBlock());
    EXPECT_EQ(allocator.GetCurrentBlock()->capacity, 64u);
    EXPECT_EQ(allocator.GetCursor(), allocator.GetCurrentBlock()->dataStart);
    // The pointers a and b lose their memory here. The block size outlives the reset, and the next
    // allocation starts a new chain.
    allocator.Reset();
    EXPECT_EQ(allocator.GetFirstBlock(), nullptr);
    EXPECT_EQ(allocator.GetCursor(), nullptr);
    EXPECT_EQ(allocator.GetBlockSize(), 64u);
    EXPECT_NE(allocator.Allocate(8, 4), nullptr);
}

TEST(KinovarAllocatorTest, InPlaceAllocatorRefusesWhatDoesNotFit)
{
    // The aligned buffer makes the padding predictable. The allocator gets bytes 1 to 40 of it, so
    // its first 4-aligned address is at offset 4, and 8 bytes there end at offset 12, which is 11
    // bytes used.
    alignas(16) std::uint8_t buffer[64];
    InPlaceAllocator allocator(buffer + 1, 40);
    void* a = allocator.Allocate(8, 4);
    EXPECT_EQ(Address(a), Address(buffer + 4));
    EXPECT_EQ(allocator.Allocate(40, 4), nullptr);
    // A refusal leaves the cursor.
    EXPECT_EQ(allocator.GetUsed(), 11u);
    // The fit here counts the real padding, not the worst case: 16 bytes at offset 16 end at 32,
    // within the limit of 41, while 11 + 16 + 15 = 42 would have been refused. That leaves 9
    // bytes, so 10 are refused and 9 are taken.
    void* b = allocator.Allocate(16, 16);
    EXPECT_EQ(Address(b), Address(buffer + 16));
    EXPECT_EQ(allocator.Allocate(10, 1), nullptr);
    EXPECT_NE(allocator.Allocate(9, 1), nullptr);
}

// A muscle clip with a clip, a binding array and delta values, built in one
// allocator the way a reader builds it.
kinovar::ClipMuscleConstant* MakeMuscleClip(kinovar::memory::Allocator& allocator)
{
    kinovar::ClipMuscleConstant* muscle = allocator.Construct<kinovar::ClipMuscleConstant>();
    muscle->m_StartTime = 0.5f;
    muscle->m_StopTime = 2.0f;
    muscle->m_LoopTime = true;
    muscle->m_IndexArray[3] = 7;
    kinovar::Clip* clip = allocator.Construct<kinovar::Clip>();
    // An offset pointer keeps the distance from itself to its target and not an address. That is
    // why the finished blob can be moved as bytes, and why a member like this is set in place,
    // after its target has been allocated.
    kinovar::SetOffsetPtr(muscle->m_Clip, clip);
    // One frame at 0 with one key for curve 0, then an empty frame at 1.
    const std::uint32_t words[] = { 0, 1, 0, 0, 0, 0, 0x3f800000, 0x3f800000, 0 };
    std::uint32_t* data = allocator.ConstructArray<std::uint32_t>(9);
    std::memcpy(data, words, sizeof(words));
    kinovar::SetOffsetPtr(clip->m_StreamedClip.data, data);
    // The size is counted in 32-bit words, not bytes.
    clip->m_StreamedClip.dataSize = 9;
    clip->m_StreamedClip.curveCount = 1;
    float* constants = allocator.ConstructArray<float>(2);
    constants[0] = 0.25f;
    constants[1] = 0.75f;
    kinovar::SetOffsetPtr(clip->m_ConstantClip.data, constants);
    clip->m_ConstantClip.curveCount = 2;
    kinovar::ValueArrayConstant* values = allocator.Construct<kinovar::ValueArrayConstant>();
    kinovar::ValueConstant* entries = allocator.ConstructArray<kinovar::ValueConstant>(3);
    for (std::uint32_t i = 0; i < 3; ++i)
        entries[i].m_ID = 100 + i;
    kinovar::SetOffsetPtr(values->m_ValueArray, entries);
    values->m_Count = 3;
    kinovar::SetOffsetPtr(clip->m_Binding, values);
    kinovar::ValueDelta* deltas = allocator.ConstructArray<kinovar::ValueDelta>(1);
    deltas[0].m_Stop = 4.0f;
    kinovar::SetOffsetPtr(muscle->m_ValueArrayDelta, deltas);
    muscle->m_ValueArrayDeltaCount = 1;
    // The records belong to the allocator, so the returned pointer holds only until that allocator
    // is reset or destroyed.
    return muscle;
}

// Checks at least one value behind each pointer of the clip, plus two defaults the builder never
// sets: m_KeepOriginalPositionY and the -1 in m_IndexArray[4]. An ASSERT that fails in here leaves
// this function only; the calling test goes on.
void ExpectSameContent(const kinovar::ClipMuscleConstant& muscle)
{
    EXPECT_EQ(muscle.m_StartTime, 0.5f);
    EXPECT_EQ(muscle.m_StopTime, 2.0f);
    EXPECT_TRUE(muscle.m_LoopTime);
    EXPECT_TRUE(muscle.m_KeepOriginalPositionY);
    EXPECT_EQ(muscle.m_IndexArray[3], 7);
    EXPECT_EQ(muscle.m_IndexArray[4], -1);
    ASSERT_NE(muscle.m_Clip.Get(), nullptr);
    const kinovar::Clip& clip = *muscle.m_Clip.Get();
    ASSERT_EQ(clip.m_StreamedClip.dataSize, 9u);
    EXPECT_EQ(clip.m_StreamedClip.data.Get()[6], 0x3f800000u);
    ASSERT_EQ(clip.m_ConstantClip.curveCount, 2u);
    EXPECT_EQ(clip.m_ConstantClip.data.Get()[1], 0.75f);
    ASSERT_NE(clip.m_Binding.Get(), nullptr);
    ASSERT_EQ(clip.m_Binding->m_Count, 3u);
    EXPECT_EQ(clip.m_Binding->m_ValueArray.Get()[2].m_ID, 102u);
    ASSERT_EQ(muscle.m_ValueArrayDeltaCount, 1u);
    EXPECT_EQ(muscle.m_ValueArrayDelta.Get()[0].m_Stop, 4.0f);
}

TEST(KinovarBlobTest, ContiguousCopyResolvesWhereverItsBytesGo)
{
    // The small block size lets the source records fall into several blocks, so that the copy has
    // something to gather into one run.
    ChainedAllocator source(256);
    kinovar::ClipMuscleConstant* muscle = MakeMuscleClip(source);
    ExpectSameContent(*muscle);

    ChainedAllocator target(4096);
    std::uint32_t size = 0;
    kinovar::ClipMuscleConstant* copy = kinovar::CopyBlob(*muscle, target, size);
    ASSERT_NE(copy, nullptr);
    ExpectSameContent(*copy);
    // Every pointee follows its owner in one run.
    EXPECT_GE(size, sizeof(kinovar::ClipMuscleConstant) + sizeof(kinovar::Clip));
    EXPECT_LT(Address(copy->m_Clip.Get()), Address(copy) + size);

    // A contiguous copy of the copy is the same bytes.
    ByteBuffer again(kMemSerialization);
    kinovar::WriteContiguousBlob(*copy, again);
    // The sizes must agree before the bytes are compared, or memcmp could read past the end of the
    // shorter blob.
    ASSERT_EQ(again.Size(), size);
    // Comparing whole bytes takes in the padding between members too, so the writer has to leave
    // the same bytes there each time.
    EXPECT_EQ(std::memcmp(again.Data(), copy, size), 0);

    // Moved byte for byte elsewhere, the blob still resolves to its own records.
    std::vector<std::uint8_t> elsewhere(size + 32);
    // Rounds up to the next multiple of 16, which a byte vector does not promise: an address
    // ending in 8 gives 8 + 15 = 23, cut to 16. At most 15 of the 32 spare bytes are used up.
    std::uint8_t* aligned = reinterpret_cast<std::uint8_t*>((Address(elsewhere.data()) + 15) & ~std::uintptr_t(15));
    std::memcpy(aligned, copy, size);
    // The distance has to be taken now, because the reset on the next line ends the copy's memory.
    // After it the moved blob has only its own bytes to resolve into.
    const std::uintptr_t clipOffset = Address(copy->m_Clip.Get()) - Address(copy);
    target.Reset();
    const kinovar::ClipMuscleConstant* moved = reinterpret_cast<const kinovar::ClipMuscleConstant*>(aligned);
    ExpectSameContent(*moved);
    EXPECT_EQ(Address(moved->m_Clip.Get()) - Address(moved), clipOffset);
}

// The check walks the frames in order: each needs two header words, five words for each key, curve
// indices below curveCount and a time not before the previous one. Equal times pass.
TEST(KinovarBlobTest, StreamedDataIsCheckedBeforeTheCursorFollowsIt)
{
    // Words: frames of (time, key count, count x (curve, c0..c3)).
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> words;
        std::uint32_t curveCount;
        bool valid;
    };
    // The stream holds times as the bit patterns of floats, so the rows spell out 1.0 and 0.5 as
    // words.
    const std::uint32_t one = 0x3f800000, half = 0x3f000000;
    const Case cases[] = {
        { "empty stream", {}, 0, true },
        { "two frames in order", { 0, 1, 0, 0, 0, 0, 0, one, 0 }, 1, true },
        { "equal times", { half, 0, half, 0 }, 0, true },
        { "times go back", { one, 0, half, 0 }, 0, false },
        { "a lone word", { 0 }, 0, false },
        { "keys past the data", { 0, 2, 0, 0, 0, 0, 0 }, 1, false },
        { "curve index at the count", { 0, 1, 1, 0, 0, 0, 0 }, 1, false },
        { "huge key count", { 0, 0xFFFFFFFFu }, 1, false },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        ChainedAllocator allocator(256);
        kinovar::StreamedClip* clip = allocator.Construct<kinovar::StreamedClip>();
        // For the empty row the data pointer stays unset, and a size of 0 has to be enough for the
        // stream to count as valid.
        if (!row.words.empty())
        {
            std::uint32_t* data = allocator.ConstructArray<std::uint32_t>(row.words.size());
            std::memcpy(data, row.words.data(), row.words.size() * 4);
            kinovar::SetOffsetPtr(clip->data, data);
        }
        clip->dataSize = static_cast<std::uint32_t>(row.words.size());
        clip->curveCount = row.curveCount;
        const char* fault = nullptr;
        EXPECT_EQ(kinovar::ValidateStreamedClip(*clip, &fault), row.valid) << (fault ? fault : "");
    }
}
}
