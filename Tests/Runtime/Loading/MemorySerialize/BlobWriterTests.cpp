// The blob writer, driven the way the animator data's blob transfers drive it:
// a small structure graph (a node with two pointers to leaves) written for
// each layout, checked byte for byte, and read back through OffsetPtr after
// the blob has been copied elsewhere.
#include <gtest/gtest.h>

#include "Runtime/Loading/MemorySerialize/BlobWriter.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/OffsetPtr.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <cstring>
#include <ostream>
#include <vector>

namespace BlobWriterTests
{
// The graph in ordinary memory.
struct SourceLeaf
{
    std::int32_t a;
    float b;
};

// Either pointer may be null. The size and padding of this structure do not matter for the blob,
// because its fields are transferred one by one.
struct SourceNode
{
    std::int32_t value;
    const SourceLeaf* leaf;
    const SourceLeaf* other;
    std::uint32_t flags;
};

// The same graph as it lies in a finished blob of the in-memory layout.
struct BlobLeaf
{
    std::int32_t a;
    float b;
};

// Read by a plain cast, so the fields have to repeat the order and sizes that TransferNode writes.
// With 8-byte slots they lie at 0, 4, 12 and 20, which works only while OffsetPtr does not ask for
// 8-byte alignment.
struct BlobNode
{
    std::int32_t value;
    OffsetPtr<BlobLeaf> leaf;
    OffsetPtr<BlobLeaf> other;
    std::uint32_t flags;
};

void TransferLeaf(const SourceLeaf& leaf, BlobWriter& writer)
{
    // True on a fresh writer and right after a non-null TransferPtr; the structure then has to
    // open its own region. The answer is kept because Push resets it, and the Pop at the end must
    // match the Push.
    bool pushed = writer.IsNewRegion();
    if (pushed)
        writer.Push(8, &leaf, 4);
    // Aligns within the current region, which matters when the structure is written inline in
    // another one and not at the start of its own.
    writer.AlignCursor(4);
    writer.BeginFields();
    writer.TransferScalar(leaf.a);
    writer.TransferScalar(leaf.b);
    if (pushed)
        writer.Pop();
}

void TransferLeafPointer(const SourceLeaf* leaf, BlobWriter& writer, std::vector<ReduceCopyRecord>& records)
{
    ReduceCopyRecord record = {};
    // Has to come directly before the target's transfer, since it makes the writer expect a new
    // region that the leaf's Push then claims.
    writer.TransferPtr(leaf != nullptr, &record, 4);
    // Recorded for null pointers too, so the index in the list is the index of the pointer field.
    records.push_back(record);
    if (leaf == nullptr)
        return;
    TransferLeaf(*leaf, writer);
    writer.ReduceCopy(record, 0);
}

void TransferNode(const SourceNode& node, BlobWriter& writer, std::vector<ReduceCopyRecord>& records)
{
    bool pushed = writer.IsNewRegion();
    // Two 4-byte scalars plus two offset slots: 16 bytes with 4-byte slots, 24 with 8-byte ones.
    if (pushed)
        writer.Push(8 + 2 * writer.GetOffsetSlotSize(), &node, 16);
    writer.AlignCursor(16);
    writer.BeginFields();
    writer.TransferScalar(node.value);
    // The leaf is appended behind the node in its own region, and its Pop brings back the node's
    // cursor. With 4-byte slots the next pointer field therefore lies at 8, although the leaf was
    // written at 16.
    TransferLeafPointer(node.leaf, writer, records);
    TransferLeafPointer(node.other, writer, records);
    writer.TransferScalar(node.flags);
    if (pushed)
        writer.Pop();
}

std::vector<std::uint8_t> BuildBlob(const SourceNode& root, int flags, int platform, std::vector<ReduceCopyRecord>* records = nullptr)
{
    ByteBuffer output;
    BlobWriter writer(output, flags, platform);
    std::vector<ReduceCopyRecord> collected;
    TransferNode(root, writer, collected);
    // Every Push has to be matched by a Pop once the root is done.
    EXPECT_EQ(writer.GetFrameDepth(), 0u);
    if (records != nullptr)
        *records = collected;
    return std::vector<std::uint8_t>(output.Data(), output.Data() + output.Size());
}

const SourceLeaf kLeaf = { 5, 1.0f };
// All four bytes of each scalar differ, so a wrong byte order or a shifted field shows in the
// comparison.
const SourceNode kRootWithOneLeaf = { 0x11223344, &kLeaf, nullptr, 0xaabbccdd };

struct LayoutCase
{
    const char* name;
    int platform;
    int flags;
    std::vector<std::uint8_t> bytes;
};

// Found by googletest through the namespace of LayoutCase; a failing case is then reported by its
// name and not as a dump of its members.
void PrintTo(const LayoutCase& layout, std::ostream* out)
{
    *out << layout.name;
}

class BlobLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(BlobLayoutTest, WritesTheGraphInTheTargetLayout)
{
    const LayoutCase& layout = GetParam();
    EXPECT_EQ(BuildBlob(kRootWithOneLeaf, layout.flags, layout.platform), layout.bytes);
}

// Offsets count from the pointer field itself. On platform 19 the field lies at 4 and the leaf at
// 24, which gives 0x14. The null pointer is stored as offset 0. The names also become the test
// names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Layouts, BlobLayoutTest, ::testing::Values(
    // 32-bit target: 4-byte offsets, no cached-pointer word. The leaf lands
    // right after the 16-byte node, 12 bytes after its field.
    LayoutCase { "Platform9", 9, 0, {
        0x44, 0x33, 0x22, 0x11, 0x0c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xdd, 0xcc, 0xbb, 0xaa,
        0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3f } },
    // 64-bit target: 8-byte offsets, low word first.
    LayoutCase { "Platform19", 19, 0, {
        0x44, 0x33, 0x22, 0x11, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0xdd, 0xcc, 0xbb, 0xaa, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3f } },
    // Byte swapped: every word, the offsets' words swapped and in reverse order.
    LayoutCase { "Platform19Swapped", 19, kBlobFlagSwapBytes, {
        0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0xaa, 0xbb, 0xcc, 0xdd, 0x00, 0x00, 0x00, 0x05, 0x3f, 0x80, 0x00, 0x00 } },
    LayoutCase { "Platform9Swapped", 9, kBlobFlagSwapBytes, {
        0x11, 0x22, 0x33, 0x44, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00, 0x00, 0xaa, 0xbb, 0xcc, 0xdd,
        0x00, 0x00, 0x00, 0x05, 0x3f, 0x80, 0x00, 0x00 } }),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(BlobWriterTest, RuntimeLayoutOfThisBuildMatchesTheBlobStructures)
{
    std::vector<std::uint8_t> bytes = BuildBlob(kRootWithOneLeaf, 0, kBlobRuntimeLayout);
    // The node and the leaf follow each other without a gap: the leaf needs only 4-byte alignment,
    // and the node ends on such a boundary.
    ASSERT_EQ(bytes.size(), sizeof(BlobNode) + sizeof(BlobLeaf));
    if constexpr (OffsetPtrLayout::kRuntimeUses64BitOffsets)
    {
        EXPECT_EQ(bytes, BuildBlob(kRootWithOneLeaf, 0, 19));
    }

    // Copied into the owner's memory, the blob is read in place through its
    // self-relative offsets.
    ByteBuffer blob;
    blob.Resize(bytes.size());
    std::memcpy(blob.Data(), bytes.data(), bytes.size());
    void* memory = CopyBlobToAllocator(blob, kMemAnimation);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % 16, 0u);
    // Emptied before the reads below, so that they depend on the copied memory alone.
    blob.Clear();

    const BlobNode* node = static_cast<const BlobNode*>(memory);
    EXPECT_EQ(node->value, 0x11223344);
    EXPECT_EQ(node->flags, 0xaabbccddu);
    ASSERT_FALSE(node->leaf.IsNull());
    EXPECT_EQ(node->leaf->a, 5);
    EXPECT_EQ(node->leaf->b, 1.0f);
    EXPECT_TRUE(node->other.IsNull());
    EXPECT_EQ(node->other.Get(), nullptr);
    NUVRA_FREE(kMemAnimation, memory);
}

TEST(BlobWriterTest, NullPointerWritesZeroAdvancesOneSlotAndAppendsNothing)
{
    ByteBuffer output;
    BlobWriter writer(output, 0, kBlobRuntimeLayout);
    writer.Push(16, nullptr, 16);
    // Filled after the Push, which is what gives the buffer its 16 bytes. The 0xff pattern shows
    // which bytes the null pointer really writes.
    std::memset(output.Data(), 0xff, 16);
    ReduceCopyRecord record = {};
    std::int32_t* cursor = writer.TransferPtr(false, &record, 4);
    ASSERT_NE(cursor, nullptr);
    // The returned pointer gives the region's cursor, moved from 0 to 8: the runtime layout uses
    // an 8-byte slot even where the offset itself has 32 bits.
    EXPECT_EQ(*cursor, 8);
    EXPECT_EQ(output.Size(), 16u);
    EXPECT_FALSE(writer.IsNewRegion());
    std::vector<std::uint8_t> slot(output.Data(), output.Data() + 8);
    if constexpr (OffsetPtrLayout::kRuntimeUses64BitOffsets)
    {
        EXPECT_EQ(slot, std::vector<std::uint8_t>(8, 0));
    }
    else
    {
        // Only the offset word is written; the cached-pointer word is left.
        EXPECT_EQ(slot, (std::vector<std::uint8_t> { 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff }));
    }
    // The record started out as zeros, so the call itself put this marker for "no target" into the
    // three fields.
    EXPECT_EQ(record.fieldPosition, 0xfffff);
    EXPECT_EQ(record.targetStart, 0xfffff);
    EXPECT_EQ(record.sizeBeforeAlignment, 0xfffff);
    writer.Pop();
}

TEST(BlobWriterTest, TargetIsPlacedAtItsAlignmentWithZeroPadding)
{
    ByteBuffer output;
    BlobWriter writer(output, 0, 9);
    // The region ends at 20 and the target asks for 16-byte alignment, so it has to start at 32
    // after 12 bytes of padding.
    writer.Push(20, nullptr, 16);
    std::memset(output.Data(), 0xff, 20);
    writer.AlignCursor(4);
    // Moves the cursor on, so that the pointer field lies at 4 and the offset differs from the
    // target's position: 32 - 4 = 28.
    writer.TransferScalar(std::int32_t(-1));
    ReduceCopyRecord record = {};
    writer.TransferPtr(true, &record, 16);
    EXPECT_TRUE(writer.IsNewRegion());
    EXPECT_EQ(record.fieldPosition, 4);
    EXPECT_EQ(record.targetStart, 32);
    EXPECT_EQ(record.sizeBeforeAlignment, 20);

    writer.Push(4, nullptr, 16);
    EXPECT_FALSE(writer.IsNewRegion());
    EXPECT_EQ(writer.Top().start, 32);
    ASSERT_EQ(output.Size(), 36u);
    std::int32_t offset = 0;
    std::memcpy(&offset, output.Data() + 4, 4);
    EXPECT_EQ(offset, 28);
    // Covers the 12 padding bytes and the 4 bytes of the new region; both have to come out as
    // zeros.
    EXPECT_EQ(std::vector<std::uint8_t>(output.Data() + 20, output.Data() + 36), std::vector<std::uint8_t>(16, 0));
    writer.Pop();
    writer.Pop();
    EXPECT_EQ(writer.GetFrameDepth(), 0u);
}

TEST(BlobWriterTest, TwoPointersToEqualDataGetTwoCopies)
{
    // Equal content at another address; the writer neither shares nor merges the two.
    const SourceLeaf second = kLeaf;
    const SourceNode root = { 1, &kLeaf, &second, 2 };
    std::vector<ReduceCopyRecord> records;
    std::vector<std::uint8_t> bytes = BuildBlob(root, 0, 9, &records);
    // 16-byte node, then both 8-byte leaves.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 16, bytes.begin() + 24), std::vector<std::uint8_t>(bytes.begin() + 24, bytes.end()));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].targetStart, 16);
    EXPECT_EQ(records[1].fieldPosition, 8);
    EXPECT_EQ(records[1].targetStart, 24);
    std::int32_t secondOffset = 0;
    std::memcpy(&secondOffset, bytes.data() + 8, 4);
    // The second field lies at 8 and its leaf at 24. The first has its leaf at 16 and its field at
    // 4, so its offset would be 12.
    EXPECT_EQ(secondOffset, 16);
}

TEST(BlobWriterTest, FlagsFollowTheTargetPlatform)
{
    struct Row
    {
        int platform;
        bool is64;
        int slot;
    };
    // The runtime slot stays at 8 bytes even with 32-bit offsets, because the cached-pointer word
    // fills the rest.
    const int runtimeSlot = 8;
    const Row rows[] = { { 9, false, 4 }, { 8, false, 4 }, { 19, true, 8 }, { 21, true, 8 }, { 24, true, 8 }, { 25, true, 8 },
        { kBlobRuntimeLayout, OffsetPtrLayout::kRuntimeUses64BitOffsets, runtimeSlot } };
    for (const Row& row : rows)
    {
        ByteBuffer output;
        BlobWriter writer(output, 0, row.platform);
        EXPECT_EQ(writer.Uses64BitOffsets(), row.is64) << row.platform;
        EXPECT_EQ(writer.GetOffsetSlotSize(), row.slot) << row.platform;
        EXPECT_EQ(writer.IsRuntimeLayout(), row.platform == kBlobRuntimeLayout) << row.platform;
        // A fresh writer already expects a region, which is why the root structure pushes one
        // without a pointer leading to it.
        EXPECT_TRUE(writer.IsNewRegion());
        EXPECT_EQ(writer.GetArrayWord(), 0);
    }
}

TEST(BlobWriterTest, FieldsOutsideTheirRegionAreRefused)
{
    ByteBuffer output;
    BlobWriter writer(output, 0, 9);
    writer.Push(4, nullptr, 4);
    writer.TransferScalar(std::int32_t(7));
    LogCapture log;
    // The first scalar filled the 4-byte region. This one is logged and dropped, and the buffer
    // does not grow.
    writer.TransferScalar(std::int32_t(8));
    EXPECT_TRUE(log.Contains("Blob field written outside its structure's region"));
    EXPECT_EQ(output.Size(), 4u);

    // A pointer field past the region would land in the target placed after it.
    log.Clear();
    // The slot is refused, but the target is still placed, at byte 4. Had the offset been written
    // there, it would share its bytes with the 0x55 stored next.
    writer.TransferPtr(true, nullptr, 4);
    writer.Push(4, nullptr, 4);
    writer.TransferScalar(std::int32_t(0x55));
    writer.Pop();
    EXPECT_TRUE(log.Contains("Blob field written outside its structure's region"));
    std::int32_t target = 0;
    std::memcpy(&target, output.Data() + 4, 4);
    EXPECT_EQ(target, 0x55);
    writer.Pop();
    // The Pop before this one closed the outer region, so this one finds none and only logs.
    writer.Pop();
    EXPECT_TRUE(log.Contains("Blob structure popped without a pushed region"));
}
}
