// The reader base: directory parse, CRC check, error and block storage.
#include "Runtime/Loading/WebStream/FileStream.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

WebStreamBlocks::~WebStreamBlocks()
{
    for (uint8_t* block : m_Table)
        std::free(block);
}

bool WebStreamBlocks::Allocate(uint32_t size)
{
    const size_t count = WebStreamBlockCount(size);
    try
    {
        m_Table.assign(count, nullptr);
    }
    catch (const std::bad_alloc&)
    {
        ConsolePrintf("Could not allocate decompress buffer blocks array (size %d)\n", static_cast<int>(count));
        return false;
    }
    m_Size = size;
    return true;
}

bool WebStreamBlocks::Write(uint32_t position, const uint8_t* data, size_t length)
{
    if (m_Table.empty() || uint64_t(position) + length > m_Size)
        return false;
    while (length > 0)
    {
        const size_t index = position / kWebStreamBlockSize;
        const size_t offset = position % kWebStreamBlockSize;
        const size_t piece = std::min(length, size_t(kWebStreamBlockSize) - offset);
        if (m_Table[index] == nullptr)
        {
            void* block = nullptr;
            if (posix_memalign(&block, 16, kWebStreamBlockSize) != 0)
            {
                ConsolePrintf("Could not allocate small decompress buffer block (size %d)\n", kWebStreamBlockSize);
                return false;
            }
            std::memset(block, 0, kWebStreamBlockSize);
            m_Table[index] = static_cast<uint8_t*>(block);
        }
        std::memcpy(m_Table[index] + offset, data, piece);
        data += piece;
        position += static_cast<uint32_t>(piece);
        length -= piece;
    }
    return true;
}

FileStream::~FileStream() = default;

std::string FileStream::GetError() const
{
    Mutex::AutoLock lock(m_Lock);
    return m_Error;
}

bool FileStream::HasError() const
{
    return m_HasError.load(std::memory_order_acquire);
}

void FileStream::SetError(const std::string& message)
{
    Mutex::AutoLock lock(m_Lock);
    m_Error = message;
    m_HasError.store(!message.empty(), std::memory_order_release);
}

void FileStream::ClearError()
{
    SetError(std::string());
}

std::vector<WebStreamEntry> FileStream::GetEntries() const
{
    Mutex::AutoLock lock(m_Lock);
    return m_Entries;
}

void FileStream::StoreEntry(const std::string& name, uint32_t start, uint32_t end, uint8_t* const* blocks)
{
    WebStreamEntry entry;
    entry.name = name;
    entry.start = start;
    entry.end = end;
    entry.blocks = blocks;
    m_Entries.push_back(entry);
}

bool FileStream::ParseDirectory(const uint8_t* data, size_t length)
{
    Mutex::AutoLock lock(m_Lock);
    m_Entries.clear();
    const char* const kUnreadable = "Invalid Nuvra Web File (Can't read Directory).";
    const uint8_t* cursor = data;
    const uint8_t* end = data + length;
    uint32_t count = 0;
    if (data == nullptr || !ReadBigEndian32(cursor, end, count))
    {
        SetError(kUnreadable);
        return false;
    }
    const uint32_t size = GetSize();
    uint32_t previousEnd = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        std::string name;
        uint32_t offset = 0;
        uint32_t fileSize = 0;
        if (!ReadNulTerminatedString(cursor, end, name) || !ReadBigEndian32(cursor, end, offset)
            || !ReadBigEndian32(cursor, end, fileSize))
        {
            m_Entries.clear();
            SetError(kUnreadable);
            return false;
        }
        // The entries must lie within the data, in order and apart: the CRC
        // walk and the cache writer rely on it.
        const uint64_t fileEnd = uint64_t(offset) + fileSize;
        if (fileEnd > size || offset < previousEnd)
        {
            m_Entries.clear();
            SetError(kUnreadable);
            return false;
        }
        previousEnd = static_cast<uint32_t>(fileEnd);
        AddEntry(name, offset, static_cast<uint32_t>(fileEnd));
    }
    return true;
}

void FileStream::VerifyCRC()
{
    if (m_ExpectedCRC == 0)
        return;
    uint32_t crc = InitCRC32();
    {
        Mutex::AutoLock lock(m_Lock);
        for (const WebStreamEntry& entry : m_Entries)
        {
            if (entry.blocks == nullptr || entry.end <= entry.start)
                continue;
            uint32_t position = entry.start;
            while (position < entry.end)
            {
                const uint32_t index = position / kWebStreamBlockSize;
                const uint32_t offset = position % kWebStreamBlockSize;
                const uint32_t piece = std::min(entry.end - position, uint32_t(kWebStreamBlockSize) - offset);
                const uint8_t* block = entry.blocks[index];
                // Entries never pass the processed data, whose blocks exist.
                if (block != nullptr)
                    crc = UpdateCRC32(crc, block + offset, piece);
                position += piece;
            }
        }
    }
    crc = FinalizeCRC32(crc);
    if (crc != m_ExpectedCRC)
    {
        char message[160];
        std::snprintf(message, sizeof(message),
            "CRC Mismatch. Provided %x, calculated %x from downloaded data. Will not load AssetBundle",
            m_ExpectedCRC, crc);
        SetError(message);
    }
}

bool FileStream::RefreshDirectory(bool strict)
{
    const WebStreamBlocks* blocks = GetBlocks();
    if (blocks == nullptr || !blocks->IsAllocated())
        return true;
    // The first error stands: a reader that failed is not parsed again.
    if (HasError())
        return false;
    const uint8_t* first = blocks->FirstBlock();
    const size_t length = std::min<uint32_t>(GetProcessed(), kWebStreamDirectoryLimit);
    static const uint8_t kNothing[1] = {0};
    const bool parsed = ParseDirectory(first != nullptr ? first : kNothing, first != nullptr ? length : 0);
    if (!parsed && !strict)
        ClearError();
    return parsed;
}
