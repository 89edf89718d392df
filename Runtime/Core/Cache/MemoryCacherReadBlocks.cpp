// Block source over memory blocks (see MemoryCacherReadBlocks.h).
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstring>

namespace MemoryCacherReadBlocksDetail
{
    // What an empty block points at: a block past the end has no bytes but
    // still needs an address for the cursor's pointer arithmetic.
    inline std::uint8_t g_EmptyBlock[4] = {0, 0, 0, 0};
}

MemoryCacherReadBlocks::MemoryCacherReadBlocks(std::uint8_t* const* blockPointers, size_t length, size_t blockSize)
    : m_Blocks(blockPointers)
    , m_Length(blockPointers != nullptr ? length : 0)
    , m_BlockSize(blockSize)
{
}

void MemoryCacherReadBlocks::LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end)
{
    if (m_BlockSize == 0 || index >= (m_Length + m_BlockSize - 1) / m_BlockSize)
    {
        begin = end = MemoryCacherReadBlocksDetail::g_EmptyBlock;
        return;
    }
    begin = m_Blocks[index];
    end = begin + std::min(m_BlockSize, m_Length - index * m_BlockSize);
}

void MemoryCacherReadBlocks::ReadDirect(void* destination, size_t position, size_t size)
{
    std::uint8_t* out = static_cast<std::uint8_t*>(destination);
    if (size == 0)
        return;
    // Without a block size no byte can be located.
    size_t length = m_BlockSize != 0 ? m_Length : 0;
    size_t inside = 0;
    if (!ClipDirectRead(position, size, length, "m_FileSize - position < size", inside))
        return;
    std::memset(out + inside, 0, size - inside);
    size_t done = 0;
    while (done < inside)
    {
        size_t at = position + done;
        size_t index = at / m_BlockSize;
        size_t offset = at - index * m_BlockSize;
        std::uint8_t* begin;
        std::uint8_t* blockEnd;
        LockBlock(index, begin, blockEnd);
        size_t count = std::min(inside - done, static_cast<size_t>(blockEnd - begin) - offset);
        std::memcpy(out + done, begin + offset, count);
        UnlockBlock(index);
        done += count;
    }
}

void* MemoryCacherReadBlocks::GetAddressOfMemory()
{
    return m_Length > 0 ? m_Blocks[0] : nullptr;
}
