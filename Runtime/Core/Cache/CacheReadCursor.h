// A read position over a CacheReaderBase, limited to the byte range of one
// object. BinaryReadTransfer reads every field through one. The cursor keeps
// exactly one block locked; a value that fits in it is copied inline, anything
// else takes the block-crossing path. Every locked block is clamped to the end
// of the range, so an inline read can never take bytes of the neighbouring
// object. The first access outside the range (or the source) logs one error,
// sets the sticky error flag and from then on every read yields zero bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheReaderBase;
class ResourceImage;

class CacheReadCursor
{
public:
    enum { kResourceImageCount = 3 };
    static constexpr size_t kNoBlock = static_cast<size_t>(-1);

    // No reader, no block locked, no error, no images.
    CacheReadCursor();
    // Releases a block still locked (a cursor whose EndRead was not called).
    ~CacheReadCursor();
    CacheReadCursor(const CacheReadCursor&) = delete;
    CacheReadCursor& operator=(const CacheReadCursor&) = delete;

    // Attaches to reader (not owned; it must outlive the cursor's reads) with
    // the range [position, position + size) and moves to position (a
    // position past the source's end sets the error).
    void InitRead(CacheReaderBase& reader, size_t position, size_t size);
    // Copies the three side-file images of the file being read (order "resG",
    // "res", "resS"); any may be null. The images are not owned.
    void SetResourceImages(ResourceImage* const images[kResourceImageCount]);
    ResourceImage* GetResourceImage(int index) const { return m_ResourceImages[index]; }
    // The in-memory image arrays are kept in ("res", index 1), or null when
    // the file has none.
    enum { kArrayResourceImage = 1 };
    const ResourceImage* GetArrayResourceImage() const;
    // size bytes at offset of that image, or null when the file has no such
    // image or the span does not lie inside it.
    const std::uint8_t* GetResourceImageData(size_t offset, size_t size) const;

    // Copies n bytes at the cursor into destination and advances. Outside the
    // range: zero bytes, and the error.
    void Read(void* destination, size_t n)
    {
        if (m_Cursor != nullptr && m_Cursor <= m_BlockEnd && static_cast<size_t>(m_BlockEnd - m_Cursor) >= n)
        {
            // An empty array may hand a null destination: no copy then.
            if (n != 0)
                std::memcpy(destination, m_Cursor, n);
            m_Cursor += n;
            return;
        }
        ReadSlow(destination, n);
    }
    // The block-crossing copy of n bytes, over as many blocks as they span
    // (a value can be longer than a block).
    void ReadAcrossBlocks(void* destination, size_t n);
    void Skip(size_t n);
    // Moves to the next multiple of 4 counted from the range's start.
    void Align();
    // Moves to an absolute position; outside the range it sets the error and
    // stays where it is.
    void SetPosition(size_t position);
    size_t GetPosition() const;

    void ReadByte(std::uint8_t& value) { ReadScalar(value); }
    void ReadInt16(std::int16_t& value) { ReadScalar(value); }
    void ReadInt(std::int32_t& value) { ReadScalar(value); }
    void ReadUInt32(std::uint32_t& value) { ReadScalar(value); }
    void ReadFloat(float& value) { ReadScalar(value); }

    // Checks the final position against the range (the error is logged here
    // when the reads ran past it), releases the block and returns the
    // position; minus the range start, that is the number of bytes consumed.
    size_t EndRead();

    // Logs and sets the error when [position, position + size) is not inside
    // both the source and the range; does nothing once the error is set.
    void CheckBounds(size_t position, size_t size);

    bool HasError() const { return m_Error; }
    CacheReaderBase* GetReader() const { return m_Reader; }
    size_t GetRangeBegin() const { return m_RangeBegin; }
    size_t GetRangeEnd() const { return m_RangeEnd; }
    // The locked block's index, kNoBlock when none.
    size_t GetBlockIndex() const { return m_BlockIndex; }

private:
    template<class T>
    void ReadScalar(T& value)
    {
        if (m_Cursor <= m_BlockEnd && static_cast<size_t>(m_BlockEnd - m_Cursor) >= sizeof(T))
        {
            std::memcpy(&value, m_Cursor, sizeof(T));
            m_Cursor += sizeof(T);
            return;
        }
        ReadAcrossBlocks(&value, sizeof(T));
    }
    void ReadSlow(void* destination, size_t n);
    // Unlocks the current block (if any) and locks index, clamping its end
    // to the range end.
    void LockBlockAt(size_t index);
    void UnlockCurrentBlock();
    // Sets the error and empties the inline window, so that no inline read
    // hands out bytes after the first failure.
    void SetError();

    std::uint8_t* m_Cursor;
    std::uint8_t* m_BlockBegin;
    std::uint8_t* m_BlockEnd;
    CacheReaderBase* m_Reader;
    size_t m_BlockIndex;
    size_t m_BlockSize;
    size_t m_RangeBegin;
    size_t m_RangeEnd;
    bool m_Error;
    ResourceImage* m_ResourceImages[kResourceImageCount];
};
