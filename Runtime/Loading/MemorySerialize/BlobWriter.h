// BlobWriter: builds a constant blob by deep copy. The blob transfer functions
// of the animator data walk a structure graph in ordinary memory and drive the
// writer; it appends each structure to one growing byte array, writes every
// OffsetPtr field as the distance from the field to its target, and lays the
// data out for a chosen target platform.
//
// Driving protocol (what every structure transfer does):
// 1. When IsNewRegion(), Push (size in the target layout, source, alignment);
//    the root always pushes.
// 2. AlignCursor (4 for word fields, 16 for the root), then BeginFields.
// 3. Each field in declaration order: TransferScalar for a scalar; an
//    embedded structure in place; an OffsetPtr with TransferPtr, then, when
//    not null, the target's own transfer followed by ReduceCopy.
// 4. A structure that pushed calls Pop after its fields.
// The finished array is then copied into memory of the owner, 16-byte aligned.
//
// Offset layouts (see OffsetPtr.h):
// - target platform -2, the in-memory layout of this build: an 8-byte slot;
//   on 64-bit hosts an 8-byte offset, on 32-bit hosts a 4-byte offset and a
//   4-byte cached-pointer word left 0;
// - 32-bit target platforms: a 4-byte offset, as they store it;
// - targets with 64-bit pointers (19, 21, 24, 25): an 8-byte offset, low word
//   then high word in the blob's byte order.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class ByteBuffer;

// The region of one structure being written.
struct BlobFrame
{
    std::int32_t start;  // offset of the region from the blob's start
    std::int32_t cursor; // write position within the region
    const void* source;
    std::int32_t size;
};

// Where TransferPtr put one pointer and its target, for reduced copying.
struct ReduceCopyRecord
{
    enum : std::int32_t { kNull = 0xfffff };
    std::int32_t fieldPosition;
    std::int32_t targetStart;
    std::int32_t sizeBeforeAlignment;
};

enum
{
    kBlobFlagSwapBytes = 0x200,
    kBlobRuntimeLayout = -2,
};

class BlobWriter
{
public:
    // output is filled from its current size on and is not owned. The player
    // passes an empty array, flags 0 and platform kBlobRuntimeLayout.
    BlobWriter(ByteBuffer& output, int flags, int targetPlatform);
    BlobWriter(const BlobWriter&) = delete;
    BlobWriter& operator=(const BlobWriter&) = delete;

    // Reserves the zero-filled region of one structure at the end of the
    // array, its start rounded up to alignment (a power of two), and makes
    // it the top frame. Clears the new-region flag.
    void Push(int size, const void* source, int alignment);
    // Ends the top frame's structure.
    void Pop();

    // Writes one OffsetPtr field at the top frame's cursor: the distance to
    // where the target will start (the array's end rounded up to alignment)
    // or 0, and advances the cursor by one slot. Sets the new-region flag
    // when there is a target so that its transfer pushes. Fills record when
    // given. Returns the top frame's cursor.
    std::int32_t* TransferPtr(bool hasTarget, ReduceCopyRecord* record, int alignment);
    // Writes an offset value at a blob position: two words for 8-byte
    // offsets (low, high; swapped and in reverse order with byte swapping),
    // otherwise the low word.
    void WriteOffset(int position, std::uint32_t low, std::uint32_t high);
    // Replacing a just-written target by an identical earlier run is not
    // done: the reduced-copy flag is never set, so this does nothing.
    void ReduceCopy(const ReduceCopyRecord& record, int step);
    // A step before a structure's fields; it has no effect.
    void BeginFields() {}

    // Raises the top frame's cursor so that start + cursor is a multiple of
    // alignment.
    void AlignCursor(int alignment);
    // Writes a scalar at the top frame's cursor (byte-swapped when asked)
    // and advances the cursor by its size. The field must lie inside the
    // region its structure pushed.
    template<class T>
    void TransferScalar(T value)
    {
        static_assert(std::is_arithmetic_v<T> && (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8));
        std::uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        if (m_SwapBytes)
            SwapBytes(bytes, sizeof(T));
        WriteAtCursor(bytes, sizeof(T));
    }

    bool IsRuntimeLayout() const { return m_TargetPlatform == kBlobRuntimeLayout; }
    bool IsNewRegion() const { return m_NewRegion; }
    bool Uses64BitOffsets() const { return m_Use64BitOffsets; }
    bool SwapsBytes() const { return m_SwapBytes; }
    int GetFlags() const { return m_Flags; }
    int GetTargetPlatform() const { return m_TargetPlatform; }
    // Bytes one OffsetPtr field takes in the target layout.
    int GetOffsetSlotSize() const;
    // The word the drivers hand to array transfers (0).
    int GetArrayWord() const { return m_ArrayWord; }

    // The top frame, for drivers; the stack must not be empty.
    const BlobFrame& Top() const { return m_Frames.back(); }
    size_t GetFrameDepth() const { return m_Frames.size(); }
    ByteBuffer& GetOutput() { return *m_Output; }

    // Whether a target platform stores 64-bit pointers.
    static bool IsPlatform64Bit(int targetPlatform);

private:
    static void SwapBytes(std::uint8_t* bytes, size_t size);
    void WriteAtCursor(const std::uint8_t* bytes, size_t size);
    void WriteWord(int position, std::uint32_t value);

    int m_Flags;
    int m_ArrayWord;
    ByteBuffer* m_Output;
    int m_TargetPlatform;
    bool m_NewRegion;
    bool m_ReduceCopy;
    bool m_Use64BitOffsets;
    bool m_SwapBytes;
    // The runtime layout of a 32-bit host keeps a cached-pointer word after
    // each offset.
    bool m_CachedPointerWord;
    std::vector<BlobFrame, MemoryLabelAllocator<BlobFrame, kMemSerialization>> m_Frames;
};

// Copies a finished blob into 16-byte aligned memory of label; null for an
// empty blob. Free it with NUVRA_FREE (label, pointer).
void* CopyBlobToAllocator(const ByteBuffer& blob, MemoryLabel label);
