// Range-checked reading over a block source (see CacheReadCursor.h).
#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/ResourceImage.h"

#include "Runtime/Core/Cache/CacheReaderBase.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace CacheReadCursorDetail
{
    // p + size, saturated, so a hostile size cannot wrap the bounds check.
    inline size_t SaturatingEnd(size_t position, size_t size)
    {
        size_t end = position + size;
        return end < position ? static_cast<size_t>(-1) : end;
    }

    void ReportOutOfBounds(const std::string& path, size_t end, const char* relation, size_t limit)
    {
        int length = std::snprintf(nullptr, 0,
            "The file '%s' is corrupted! Remove it and launch nuvra again!\n[Position out of bounds! %zu %s %zu]",
            path.c_str(), end, relation, limit);
        std::string message(static_cast<size_t>(std::max(length, 0)), '\0');
        std::snprintf(message.data(), message.size() + 1,
            "The file '%s' is corrupted! Remove it and launch nuvra again!\n[Position out of bounds! %zu %s %zu]",
            path.c_str(), end, relation, limit);
        ErrorString(message);
    }
}

CacheReadCursor::CacheReadCursor()
    : m_Cursor(nullptr)
    , m_BlockBegin(nullptr)
    , m_BlockEnd(nullptr)
    , m_Reader(nullptr)
    , m_BlockIndex(kNoBlock)
    , m_BlockSize(0)
    , m_RangeBegin(0)
    , m_RangeEnd(0)
    , m_Error(false)
    , m_ResourceImages{nullptr, nullptr, nullptr}
{
}

CacheReadCursor::~CacheReadCursor()
{
    UnlockCurrentBlock();
}

void CacheReadCursor::InitRead(CacheReaderBase& reader, size_t position, size_t size)
{
    UnlockCurrentBlock();
    m_Reader = &reader;
    m_BlockSize = reader.GetBlockSize();
    m_RangeBegin = position;
    m_RangeEnd = CacheReadCursorDetail::SaturatingEnd(position, size);
    if (m_BlockSize == 0)
    {
        ErrorString("A block source with a block size of 0 cannot be read");
        SetError();
        return;
    }
    LockBlockAt(position / m_BlockSize);
    SetPosition(position);
}

void CacheReadCursor::SetResourceImages(ResourceImage* const images[kResourceImageCount])
{
    for (int i = 0; i < kResourceImageCount; ++i)
        m_ResourceImages[i] = images ? images[i] : nullptr;
}

const ResourceImage* CacheReadCursor::GetArrayResourceImage() const
{
    const ResourceImage* image = m_ResourceImages[kArrayResourceImage];
    // A streamed image keeps no bytes, and one that could not be read whole
    // holds zeros where its data should be: neither serves arrays.
    return image != nullptr && image->GetData() != nullptr && image->IsComplete() ? image : nullptr;
}

const std::uint8_t* CacheReadCursor::GetResourceImageData(size_t offset, size_t size) const
{
    const ResourceImage* image = GetArrayResourceImage();
    if (image == nullptr || offset > image->GetSize() || size > image->GetSize() - offset)
        return nullptr;
    return image->GetData() + offset;
}

void CacheReadCursor::UnlockCurrentBlock()
{
    if (m_BlockIndex != kNoBlock && m_Reader != nullptr)
        m_Reader->UnlockBlock(m_BlockIndex);
    m_BlockIndex = kNoBlock;
}

void CacheReadCursor::LockBlockAt(size_t index)
{
    UnlockCurrentBlock();
    std::uint8_t* begin = nullptr;
    std::uint8_t* end = nullptr;
    m_Reader->LockBlock(index, begin, end);
    m_BlockIndex = index;
    m_BlockBegin = begin;
    m_Cursor = begin;
    // Every locked block stops at the range end: the inline readers compare
    // against m_BlockEnd alone, so this is what keeps them inside the object
    // being read, whichever block they are in.
    size_t blockStart = index * m_BlockSize;
    size_t valid = static_cast<size_t>(end - begin);
    if (m_RangeEnd < blockStart + valid)
        valid = m_RangeEnd > blockStart ? m_RangeEnd - blockStart : 0;
    m_BlockEnd = begin + valid;
}

void CacheReadCursor::SetError()
{
    m_Error = true;
    m_BlockEnd = m_Cursor;
}

size_t CacheReadCursor::GetPosition() const
{
    if (m_BlockIndex == kNoBlock)
        return m_RangeBegin;
    return static_cast<size_t>(m_Cursor - m_BlockBegin) + m_BlockIndex * m_BlockSize;
}

void CacheReadCursor::CheckBounds(size_t position, size_t size)
{
    if (m_Error)
        return;
    if (m_Reader == nullptr)
    {
        ErrorString("A read cursor was used before it was attached to a source");
        SetError();
        return;
    }
    size_t end = CacheReadCursorDetail::SaturatingEnd(position, size);
    size_t fileLength = m_Reader->GetFileLength();
    if (end > fileLength)
    {
        CacheReadCursorDetail::ReportOutOfBounds(m_Reader->GetPathName(), end, ">", fileLength);
        SetError();
    }
    else if (end > m_RangeEnd)
    {
        CacheReadCursorDetail::ReportOutOfBounds(m_Reader->GetPathName(), end, ">", m_RangeEnd);
        SetError();
    }
    else if (position < m_RangeBegin)
    {
        CacheReadCursorDetail::ReportOutOfBounds(m_Reader->GetPathName(), end, "<", m_RangeBegin);
        SetError();
    }
}

void CacheReadCursor::SetPosition(size_t position)
{
    CheckBounds(position, 0);
    if (m_Error)
        return;
    size_t index = position / m_BlockSize;
    if (index != m_BlockIndex)
        LockBlockAt(index);
    m_Cursor = m_BlockBegin + (position - m_BlockIndex * m_BlockSize);
}

void CacheReadCursor::ReadSlow(void* destination, size_t n)
{
    std::uint8_t* out = static_cast<std::uint8_t*>(destination);
    size_t position = GetPosition();
    CheckBounds(position, n);
    if (m_Error)
    {
        std::memset(out, 0, n);
        return;
    }

    size_t offsetInBlock = position % m_BlockSize;
    if (offsetInBlock != 0)
    {
        size_t head = std::min(m_BlockSize - offsetInBlock, n);
        ReadAcrossBlocks(out, head);
        out += head;
        position += head;
        n -= head;
    }

    // Whole blocks go straight from the source so that large arrays do not
    // evict the blocks the cache holds.
    size_t fileLength = m_Reader->GetFileLength();
    size_t directEnd = std::min(fileLength, position + n);
    size_t whole = directEnd > position ? (directEnd - position) / m_BlockSize : 0;
    if (whole > 0 && !m_Error)
    {
        size_t bytes = whole * m_BlockSize;
        m_Reader->ReadDirect(out, position, bytes);
        m_Cursor += bytes;
        out += bytes;
        n -= bytes;
    }

    while (n > 0)
    {
        size_t chunk = std::min(m_BlockSize, n);
        ReadAcrossBlocks(out, chunk);
        out += chunk;
        n -= chunk;
    }
}

void CacheReadCursor::ReadAcrossBlocks(void* destination, size_t n)
{
    std::uint8_t* out = static_cast<std::uint8_t*>(destination);
    size_t position = GetPosition();
    CheckBounds(position, n);
    if (m_Error)
    {
        std::memset(out, 0, n);
        return;
    }
    SetPosition(position);

    // A value can span more than two blocks when the blocks are smaller than
    // it (an 8-byte value over 4-byte blocks): take what each block holds in
    // turn. The bounds check above guarantees the bytes exist and lie in the
    // range, but the copy stays within what each block reports either way.
    size_t done = 0;
    for (;;)
    {
        size_t available = m_Cursor <= m_BlockEnd ? static_cast<size_t>(m_BlockEnd - m_Cursor) : 0;
        size_t count = std::min(available, n - done);
        if (count > 0)
            std::memcpy(out + done, m_Cursor, count);
        m_Cursor += count;
        done += count;
        if (done == n)
            return;
        if (count == 0 && m_Cursor != m_BlockBegin)
            break;
        SetPosition(position + done);
        if (m_Error || m_BlockEnd == m_BlockBegin)
            break;
    }
    // The source reported fewer bytes than its length promised.
    std::memset(out + done, 0, n - done);
    SetPosition(position + n);
}

void CacheReadCursor::Skip(size_t n)
{
    if (m_Cursor != nullptr && m_Cursor <= m_BlockEnd && n <= static_cast<size_t>(m_BlockEnd - m_Cursor))
    {
        m_Cursor += n;
        return;
    }
    SetPosition(CacheReadCursorDetail::SaturatingEnd(GetPosition(), n));
}

void CacheReadCursor::Align()
{
    if (m_BlockIndex == kNoBlock)
        return;
    // Stored data is aligned from the start of the file it belongs to, and a
    // file's objects start aligned; a file need not start aligned inside its
    // source (a bundle member held in a stream's blocks), so the padding is
    // counted from the range, not from the source.
    const size_t position = GetPosition();
    const size_t target = m_RangeBegin + ((position - m_RangeBegin + 3) & ~static_cast<size_t>(3));
    const size_t step = target - position;
    // After a direct read of whole blocks the cursor stands past its locked
    // block's end: only the checked move is taken from there.
    if (m_Cursor <= m_BlockEnd && step <= static_cast<size_t>(m_BlockEnd - m_Cursor))
        m_Cursor += step;
    else
        SetPosition(target);
}

size_t CacheReadCursor::EndRead()
{
    size_t position = GetPosition();
    if (m_Reader != nullptr)
        CheckBounds(position, 0);
    UnlockCurrentBlock();
    return position;
}
