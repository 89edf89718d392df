// Growable list of 256-byte blocks (see BlockMemoryCacheWriter.h).
#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"

#include <algorithm>
#include <cstring>

BlockMemoryCacheWriter::BlockMemoryCacheWriter(MemoryLabel label)
    : m_Label(label)
    , m_Length(0)
    , m_Completed(false)
{
}

BlockMemoryCacheWriter::~BlockMemoryCacheWriter()
{
    for (std::uint8_t* block : m_Blocks)
        NUVRA_FREE(m_Label, block);
}

void BlockMemoryCacheWriter::LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end)
{
    while (m_Blocks.size() <= index)
    {
        std::uint8_t* block = static_cast<std::uint8_t*>(NUVRA_MALLOC(m_Label, kBlockSize));
        std::memset(block, 0, kBlockSize);
        m_Blocks.push_back(block);
    }
    begin = m_Blocks[index];
    end = begin + kBlockSize;
}

bool BlockMemoryCacheWriter::CompleteWriting(size_t length)
{
    size_t keep = length / kBlockSize + 1;
    while (m_Blocks.size() > keep)
    {
        NUVRA_FREE(m_Label, m_Blocks.back());
        m_Blocks.pop_back();
    }
    // A length that ends in a block never written still reads as zeros.
    while (m_Blocks.size() < keep)
    {
        std::uint8_t* begin;
        std::uint8_t* end;
        LockBlock(m_Blocks.size(), begin, end);
    }
    m_Length = length;
    m_Completed = true;
    return true;
}

size_t BlockMemoryCacheWriter::GetFileLength() const
{
    return m_Completed ? m_Length : m_Blocks.size() * kBlockSize;
}

void BlockMemoryCacheWriter::CopyTo(std::vector<std::uint8_t>& out) const
{
    size_t length = GetFileLength();
    out.resize(length);
    size_t done = 0;
    for (size_t i = 0; done < length; ++i)
    {
        size_t count = std::min<size_t>(kBlockSize, length - done);
        std::memcpy(out.data() + done, m_Blocks[i], count);
        done += count;
    }
}
