// A write position over a CacheWriterBase. BinaryWriteTransfer writes every
// field through one. The cursor keeps one block locked from InitWrite to
// CompleteWriting; a value stored inline needs room strictly beyond it, so a
// write that ends exactly at a block end moves into the next block at once
// (creating and locking it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheWriterBase;

class CacheWriteCursor
{
public:
    static constexpr size_t kNoBlock = static_cast<size_t>(-1);

    CacheWriteCursor();
    // Releases a block still locked (CompleteWriting not called).
    ~CacheWriteCursor();
    CacheWriteCursor(const CacheWriteCursor&) = delete;
    CacheWriteCursor& operator=(const CacheWriteCursor&) = delete;

    // Attaches to writer (not owned) at position 0.
    void InitWrite(CacheWriterBase& writer);
    void Write(const void* source, size_t n)
    {
        if (m_Cursor + n < m_BlockEnd)
        {
            std::memcpy(m_Cursor, source, n);
            m_Cursor += n;
            return;
        }
        WriteSlow(source, n);
    }
    // The block-crossing copy of at most one block size of bytes.
    void WriteAcrossBlocks(const void* source, size_t n);
    // Writes zero bytes up to the next multiple of 4 from the block start.
    void Align();
    // Moves to an absolute position (earlier positions may be rewritten).
    void SetPosition(size_t position);
    size_t GetPosition() const;
    // Releases the block and fixes the writer's length at the current
    // position; the writer's answer.
    bool CompleteWriting();

    void WriteByte(std::uint8_t value) { WriteScalar(value); }
    void WriteInt16(std::int16_t value) { WriteScalar(value); }
    void WriteUInt16(std::uint16_t value) { WriteScalar(value); }
    void WriteInt(std::int32_t value) { WriteScalar(value); }
    void WriteUInt32(std::uint32_t value) { WriteScalar(value); }
    void WriteFloat(float value) { WriteScalar(value); }

    CacheWriterBase* GetWriter() const { return m_Writer; }

private:
    template<class T>
    void WriteScalar(T value)
    {
        if (m_Cursor + sizeof(T) < m_BlockEnd)
        {
            std::memcpy(m_Cursor, &value, sizeof(T));
            m_Cursor += sizeof(T);
            return;
        }
        WriteAcrossBlocks(&value, sizeof(T));
    }
    void WriteSlow(const void* source, size_t n);

    std::uint8_t* m_Cursor;
    std::uint8_t* m_BlockBegin;
    std::uint8_t* m_BlockEnd;
    size_t m_BlockIndex;
    CacheWriterBase* m_Writer;
};
