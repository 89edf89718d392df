// The memory block source and sink over a ByteBuffer.
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheReader.h"
#include "Runtime/Loading/MemorySerialize/MemoryCacheWriter.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <cstring>

MemoryCacheReader::MemoryCacheReader(const ByteBuffer& buffer)
    : m_Buffer(&buffer)
    , m_LockCount(0)
{
}

void MemoryCacheReader::ReadDirect(void* destination, size_t position, size_t size)
{
    size_t copied = 0;
    if (!ClipDirectRead(position, size, m_Buffer->Size(), "Read beyond the end of a memory stream", copied))
        return;
    if (copied != 0)
        std::memcpy(destination, m_Buffer->Data() + position, copied);
    if (copied < size)
        std::memset(static_cast<std::uint8_t*>(destination) + copied, 0, size - copied);
}

void MemoryCacheReader::LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end)
{
    ++m_LockCount;
    size_t length = m_Buffer->Size();
    size_t start = index * kBlockSize;
    if (index >= length / kBlockSize + 1 || start >= length)
    {
        begin = nullptr;
        end = nullptr;
        return;
    }
    size_t left = length - start;
    // The buffer is only read through the window; the interface is shared
    // with writable block sources.
    begin = const_cast<std::uint8_t*>(m_Buffer->Data()) + start;
    end = begin + (left < kBlockSize ? left : static_cast<size_t>(kBlockSize));
}

void MemoryCacheReader::UnlockBlock(size_t)
{
    --m_LockCount;
}

size_t MemoryCacheReader::GetFileLength() const
{
    return m_Buffer->Size();
}

void* MemoryCacheReader::GetAddressOfMemory()
{
    return const_cast<std::uint8_t*>(m_Buffer->Data());
}

MemoryCacheWriter::MemoryCacheWriter(ByteBuffer& buffer)
    : m_Buffer(&buffer)
    , m_LockCount(0)
{
}

bool MemoryCacheWriter::CompleteWriting(size_t length)
{
    if (!m_Buffer->Resize(length))
        return false;
    m_Buffer->ShrinkToFit();
    return true;
}

void MemoryCacheWriter::LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end)
{
    size_t needed = index * kBlockSize + kBlockSize;
    // The cursor writes into the window it gets, so a buffer that cannot
    // grow must stop the process rather than hand out memory it lacks.
    if (m_Buffer->Size() < needed && !m_Buffer->Resize(needed))
        FatalErrorString("Out of memory while writing a memory stream");
    begin = m_Buffer->Data() + index * kBlockSize;
    end = begin + kBlockSize;
    ++m_LockCount;
}

void MemoryCacheWriter::UnlockBlock(size_t)
{
    --m_LockCount;
}

size_t MemoryCacheWriter::GetFileLength() const
{
    return m_Buffer->Size();
}
