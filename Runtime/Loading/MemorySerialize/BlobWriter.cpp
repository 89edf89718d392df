// The contiguous blob writer: region placement, offset fields and byte order.
#include "Runtime/Loading/MemorySerialize/BlobWriter.h"

#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/OffsetPtr.h"

#include "Runtime/Core/Utility/LogAssert.h"

namespace BlobWriterDetail
{
    // Builds a blob by appending structure regions to one byte array and filling them through a
    // stack of frames. Push grows the array and opens a frame, fields go in at the top frame's
    // cursor, and Pop closes the frame while its bytes stay. TransferPtr works out where the next
    // region will start before it exists, so the target's Push must come next and use the same
    // alignment. Positions are kept as offsets from the blob's start, since growth can move the
    // array.
    inline size_t RoundUp(size_t value, int alignment)
    {
        size_t mask = static_cast<size_t>(alignment > 0 ? alignment : 1) - 1;
        return (value + mask) & ~mask;
    }
}

// The new-region flag starts true so that the root pushes. The runtime layout takes its offset
// width from the host, and the cached-pointer word is kept only where that width is 4 bytes.
BlobWriter::BlobWriter(ByteBuffer& output, int flags, int targetPlatform)
    : m_Flags(flags)
    , m_ArrayWord(0)
    , m_Output(&output)
    , m_TargetPlatform(targetPlatform)
    , m_NewRegion(true)
    , m_ReduceCopy(false)
    , m_Use64BitOffsets(IsPlatform64Bit(targetPlatform)
          || (targetPlatform == kBlobRuntimeLayout && OffsetPtrLayout::kRuntimeUses64BitOffsets))
    , m_SwapBytes((flags & kBlobFlagSwapBytes) != 0)
    , m_CachedPointerWord(targetPlatform == kBlobRuntimeLayout && !OffsetPtrLayout::kRuntimeUses64BitOffsets)
{
}

bool BlobWriter::IsPlatform64Bit(int targetPlatform)
{
    return targetPlatform == 19 || targetPlatform == 21 || targetPlatform == 24 || targetPlatform == 25;
}

// The parts never add up to 12: the cached word goes only with 4-byte offsets, so a slot is 4, 8
// or 4 + 4 = 8 bytes.
int BlobWriter::GetOffsetSlotSize() const
{
    return (m_Use64BitOffsets ? 8 : 4) + (m_CachedPointerWord ? 4 : 0);
}

void BlobWriter::Push(int size, const void* source, int alignment)
{
    AssertMsg(alignment > 0 && (alignment & (alignment - 1)) == 0, "Blob alignment must be a power of two");
    // With 20 bytes in the array, alignment 16 and size 24, the region starts at 32 and the array
    // grows to 56. Resize zeroes the gap and the region, so padding and skipped words read as 0.
    size_t start = BlobWriterDetail::RoundUp(m_Output->Size(), alignment);
    // Fields are written straight into the region, so it must exist.
    if (!m_Output->Resize(start + static_cast<size_t>(size > 0 ? size : 0)))
        FatalErrorString("Out of memory while building a blob");
    m_Frames.push_back(BlobFrame { static_cast<std::int32_t>(start), 0, source, size });
    m_NewRegion = false;
}

void BlobWriter::Pop()
{
    if (m_Frames.empty())
    {
        ErrorString("Blob structure popped without a pushed region");
        return;
    }
    m_Frames.pop_back();
}

void BlobWriter::AlignCursor(int alignment)
{
    if (m_Frames.empty())
        return;
    BlobFrame& frame = m_Frames.back();
    // The absolute position is rounded, not the cursor: start 4, cursor 4 and alignment 16 give
    // position 16 and cursor 12.
    size_t position = BlobWriterDetail::RoundUp(static_cast<size_t>(frame.start) + frame.cursor, alignment);
    frame.cursor = static_cast<std::int32_t>(position - frame.start);
}

std::int32_t* BlobWriter::TransferPtr(bool hasTarget, ReduceCopyRecord* record, int alignment)
{
    if (m_Frames.empty())
    {
        ErrorString("Blob pointer written outside a structure");
        return nullptr;
    }
    m_NewRegion = hasTarget;

    BlobFrame& frame = m_Frames.back();
    // As for scalars: a field past its region would overwrite the structure
    // placed after it.
    if (frame.cursor < 0 || frame.cursor + GetOffsetSlotSize() > frame.size)
    {
        ErrorString("Blob field written outside its structure's region");
        if (record != nullptr)
            *record = ReduceCopyRecord { ReduceCopyRecord::kNull, ReduceCopyRecord::kNull, ReduceCopyRecord::kNull };
        return &frame.cursor;
    }
    int fieldPosition = frame.start + frame.cursor;
    size_t sizeBefore = m_Output->Size();
    int targetStart = static_cast<int>(BlobWriterDetail::RoundUp(sizeBefore, alignment));

    // A field at 8 in a 40-byte array with alignment 16 gets target 48 and offset 40. Zero stands
    // for null, which no real target yields because it starts after the field.
    std::int64_t offset = hasTarget ? static_cast<std::int64_t>(targetStart) - fieldPosition : 0;
    WriteOffset(fieldPosition, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(static_cast<std::uint64_t>(offset) >> 32));

    if (record != nullptr)
    {
        if (hasTarget)
            *record = ReduceCopyRecord { fieldPosition, targetStart, static_cast<std::int32_t>(sizeBefore) };
        else
            *record = ReduceCopyRecord { ReduceCopyRecord::kNull, ReduceCopyRecord::kNull, ReduceCopyRecord::kNull };
    }

    // The whole slot is skipped, so a cached-pointer word keeps the 0 from Push. The returned
    // pointer refers into the frame stack and holds only until the next Push, which may move the
    // frames.
    frame.cursor += GetOffsetSlotSize();
    return &frame.cursor;
}

void BlobWriter::WriteOffset(int position, std::uint32_t low, std::uint32_t high)
{
    if (m_Use64BitOffsets)
    {
        // Word order and the swap in WriteWord together reverse all 8 bytes: on a little-endian
        // host, 0x10 is stored as seven 00 bytes, then 10.
        if (m_SwapBytes)
        {
            WriteWord(position, high);
            WriteWord(position + 4, low);
        }
        else
        {
            WriteWord(position, low);
            WriteWord(position + 4, high);
        }
        return;
    }
    WriteWord(position, low);
}

void BlobWriter::ReduceCopy(const ReduceCopyRecord& record, int step)
{
    (void)record;
    (void)step;
    if (!m_ReduceCopy)
        return;
}

void BlobWriter::SwapBytes(std::uint8_t* bytes, size_t size)
{
    for (size_t i = 0; i < size / 2; ++i)
    {
        std::uint8_t swapped = bytes[i];
        bytes[i] = bytes[size - 1 - i];
        bytes[size - 1 - i] = swapped;
    }
}

void BlobWriter::WriteWord(int position, std::uint32_t value)
{
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    if (m_SwapBytes)
        SwapBytes(bytes, 4);
    if (position < 0 || static_cast<size_t>(position) + 4 > m_Output->Size())
    {
        ErrorString("Blob offset written beyond the end of the blob");
        return;
    }
    std::memcpy(m_Output->Data() + position, bytes, 4);
}

void BlobWriter::WriteAtCursor(const std::uint8_t* bytes, size_t size)
{
    if (m_Frames.empty())
    {
        ErrorString("Blob field written outside a structure");
        return;
    }
    BlobFrame& frame = m_Frames.back();
    // A field past the region would overwrite the next structure or run off
    // the array: the driver's size for the structure is wrong.
    if (frame.cursor < 0 || static_cast<size_t>(frame.cursor) + size > static_cast<size_t>(frame.size))
    {
        ErrorString("Blob field written outside its structure's region");
        return;
    }
    std::memcpy(m_Output->Data() + frame.start + frame.cursor, bytes, size);
    frame.cursor += static_cast<std::int32_t>(size);
}

void* CopyBlobToAllocator(const ByteBuffer& blob, MemoryLabel label)
{
    if (blob.Empty())
        return nullptr;
    // Offsets are distances within the blob, so the copy needs no patching. The 16-byte base keeps
    // regions with alignments up to 16 aligned in memory too.
    void* memory = NUVRA_MALLOC_ALIGNED(label, blob.Size(), 16);
    std::memcpy(memory, blob.Data(), blob.Size());
    return memory;
}
