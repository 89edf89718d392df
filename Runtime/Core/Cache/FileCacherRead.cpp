// The least-recently-used block cache over a file (see FileCacherRead.h).
#include "Runtime/Core/Cache/FileCacherRead.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstring>

FileCacherRead::FileCacherRead(const std::string& path, size_t blockSize, int maxBlocks)
    : m_BlockSize(blockSize)
    , m_MaxBlocks(std::max(maxBlocks, 1))
    , m_FileLength(0)
    , m_UseCounter(0)
    , m_Path(PathToAbsolute(path))
{
    int64_t length = ::GetFileLength(m_Path);
    m_FileLength = length > 0 ? static_cast<size_t>(length) : 0;
    if (!m_File.Open(m_Path, kReadPermission, kSilentReturnOnOpenFail))
        ErrorString(std::string("Could not open file ") + m_Path + " for read");
}

FileCacherRead::~FileCacherRead()
{
    for (auto& entry : m_Blocks)
        NUVRA_FREE(kMemFile, entry.second.data);
    m_Blocks.clear();
    if (m_File.IsOpen())
        m_File.Close();
}

size_t FileCacherRead::ValidBytesInBlock(size_t index) const
{
    size_t start = index * m_BlockSize;
    if (m_BlockSize == 0 || index > m_FileLength / m_BlockSize || start >= m_FileLength)
        return 0;
    return std::min(m_BlockSize, m_FileLength - start);
}

void FileCacherRead::LockBlock(size_t index, std::uint8_t*& begin, std::uint8_t*& end)
{
    auto found = m_Blocks.find(index);
    if (found == m_Blocks.end())
    {
        if (m_Blocks.size() >= static_cast<size_t>(m_MaxBlocks))
            FreeLeastRecentlyUsedBlock();
        CacheBlock block;
        block.data = static_cast<std::uint8_t*>(NUVRA_MALLOC(kMemFile, std::max<size_t>(m_BlockSize, 1)));
        block.blockIndex = static_cast<std::int32_t>(index);
        block.lockCount = 0;
        block.lastUse = 0;
        size_t valid = ValidBytesInBlock(index);
        size_t got = 0;
        if (valid > 0 && m_File.IsOpen())
            got = m_File.ReadAt(static_cast<int64_t>(index * m_BlockSize), block.data, valid);
        // A short read (the file shrank under us) leaves zeros, never stale heap bytes.
        if (got < m_BlockSize)
            std::memset(block.data + got, 0, m_BlockSize - got);
        found = m_Blocks.emplace(index, block).first;
    }
    CacheBlock& block = found->second;
    m_UseCounter += 1;
    block.lastUse = m_UseCounter;
    block.lockCount += 1;
    begin = block.data;
    end = begin + ValidBytesInBlock(index);
}

bool FileCacherRead::FreeLeastRecentlyUsedBlock()
{
    auto oldest = m_Blocks.end();
    for (auto it = m_Blocks.begin(); it != m_Blocks.end(); ++it)
    {
        if (it->second.lockCount != 0)
            continue;
        if (oldest == m_Blocks.end() || it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    }
    if (oldest == m_Blocks.end())
        return false;
    NUVRA_FREE(kMemFile, oldest->second.data);
    m_Blocks.erase(oldest);
    return true;
}

void FileCacherRead::UnlockBlock(size_t index)
{
    auto found = m_Blocks.find(index);
    if (found == m_Blocks.end())
        return;
    found->second.lockCount -= 1;
    if (found->second.lockCount == 0 && m_Blocks.size() > static_cast<size_t>(m_MaxBlocks))
        FreeLeastRecentlyUsedBlock();
}

int FileCacherRead::GetBlockLockCount(size_t index) const
{
    auto found = m_Blocks.find(index);
    return found == m_Blocks.end() ? 0 : found->second.lockCount;
}

void FileCacherRead::ReadDirect(void* destination, size_t position, size_t size)
{
    std::uint8_t* out = static_cast<std::uint8_t*>(destination);
    size_t inside = 0;
    if (!ClipDirectRead(position, size, m_FileLength, "m_FileSize - position < size", inside))
        return;
    size_t got = 0;
    if (m_File.IsOpen() && inside > 0)
        got = m_File.ReadAt(static_cast<int64_t>(position), out, inside);
    if (got < size)
        std::memset(out + got, 0, size - got);
}

void* FileCacherRead::GetAddressOfMemory()
{
    ErrorString("GetAddressOfMemory called on CacheReaderBase which does not support it");
    return nullptr;
}
