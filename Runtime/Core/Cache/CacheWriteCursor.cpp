// Writing through a block sink (see CacheWriteCursor.h).
#include "Runtime/Core/Cache/CacheWriteCursor.h"

#include "Runtime/Core/Cache/CacheWriterBase.h"

#include <algorithm>

CacheWriteCursor::CacheWriteCursor()
    : m_Cursor(nullptr)
    , m_BlockBegin(nullptr)
    , m_BlockEnd(nullptr)
    , m_BlockIndex(kNoBlock)
    , m_Writer(nullptr)
{
}

CacheWriteCursor::~CacheWriteCursor()
{
    if (m_BlockIndex != kNoBlock && m_Writer != nullptr)
        m_Writer->UnlockBlock(m_BlockIndex);
}

void CacheWriteCursor::InitWrite(CacheWriterBase& writer)
{
    if (m_BlockIndex != kNoBlock && m_Writer != nullptr)
        m_Writer->UnlockBlock(m_BlockIndex);
    m_Writer = &writer;
    m_BlockIndex = 0;
    writer.LockBlock(0, m_BlockBegin, m_BlockEnd);
    m_Cursor = m_BlockBegin;
}

size_t CacheWriteCursor::GetPosition() const
{
    if (m_BlockIndex == kNoBlock)
        return 0;
    return static_cast<size_t>(m_Cursor - m_BlockBegin) + m_BlockIndex * m_Writer->GetBlockSize();
}

void CacheWriteCursor::SetPosition(size_t position)
{
    size_t blockSize = m_Writer->GetBlockSize();
    size_t index = position / blockSize;
    if (index != m_BlockIndex)
    {
        if (m_BlockIndex != kNoBlock)
            m_Writer->UnlockBlock(m_BlockIndex);
        m_BlockIndex = index;
        m_Writer->LockBlock(index, m_BlockBegin, m_BlockEnd);
    }
    m_Cursor = m_BlockBegin + (position - index * blockSize);
}

void CacheWriteCursor::WriteSlow(const void* source, size_t n)
{
    const std::uint8_t* in = static_cast<const std::uint8_t*>(source);
    size_t blockSize = m_Writer->GetBlockSize();
    while (n > 0)
    {
        size_t chunk = std::min(blockSize, n);
        WriteAcrossBlocks(in, chunk);
        in += chunk;
        n -= chunk;
    }
}

void CacheWriteCursor::WriteAcrossBlocks(const void* source, size_t n)
{
    const std::uint8_t* in = static_cast<const std::uint8_t*>(source);
    size_t position = GetPosition();
    size_t fits = std::min(n, static_cast<size_t>(m_BlockEnd - m_Cursor));
    std::memcpy(m_Cursor, in, fits);
    SetPosition(position + n);
    if (fits < n)
        std::memcpy(m_BlockBegin, in + fits, n - fits);
}

void CacheWriteCursor::Align()
{
    size_t offset = static_cast<size_t>(m_Cursor - m_BlockBegin);
    size_t padding = (4 - (offset & 3)) & 3;
    for (size_t i = 0; i < padding; ++i)
        WriteByte(0);
}

bool CacheWriteCursor::CompleteWriting()
{
    if (m_Writer == nullptr)
        return false;
    size_t position = GetPosition();
    if (m_BlockIndex != kNoBlock)
        m_Writer->UnlockBlock(m_BlockIndex);
    m_BlockIndex = kNoBlock;
    return m_Writer->CompleteWriting(position);
}
