// The reader base: directory parse, CRC check, error and block storage.
#include "Runtime/Loading/WebStream/FileStream.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Keeps a memory reader's uncompressed data in fixed-size blocks, either on the heap or inside a
// file mapping, and turns the directory at the start of that data into entries. RefreshDirectory
// hands block 0 to ParseDirectory, which offers each file to the reader's AddEntry; VerifyCRC
// later walks the stored entries through the block table. Entries carry the table's address, so
// the table must not be resized once they exist. One lock guards the entries and the error text,
// while an atomic flag lets HasError do without it.
WebStreamBlocks::~WebStreamBlocks()
{
    // Blocks in place belong to the mapping and must not reach free. After CopyMappedBlocks both
    // steps apply: the heap copies are freed and the old mapping is unmapped.
    if (!m_InPlace)
        for (uint8_t* block : m_Table)
            std::free(block);
    if (m_Mapping != nullptr)
        munmap(m_Mapping, m_MappingLength);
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

bool WebStreamBlocks::MapFile(const std::string& path, uint64_t offset, uint32_t size)
{
    if (!m_Table.empty() || size == 0)
        return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    const long page = sysconf(_SC_PAGESIZE);
    // mmap wants a page-aligned offset, so the mapping begins earlier and covers the difference.
    // With 4096-byte pages, offset 5000 gives start 4096, and the data begins 904 bytes into the
    // mapping.
    const uint64_t start = page > 0 ? offset - offset % uint64_t(page) : offset;
    const uint64_t length = offset - start + size;
    void* mapping = MAP_FAILED;
    // Only a regular file holding the whole stretch: a shorter file would
    // fault on the pages past its end.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && uint64_t(status.st_size) >= offset + size && length <= SIZE_MAX)
        // Private and writable: a reader that patches bytes in place changes
        // its own copy of the page, never the file.
        mapping = mmap(nullptr, static_cast<size_t>(length), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, static_cast<off_t>(start));
    // The mapping stays valid without the descriptor.
    close(fd);
    if (mapping == MAP_FAILED)
        return false;
    // Mapped in small pages: a huge page would bring 2 MiB in for any byte read.
    madvise(mapping, static_cast<size_t>(length), MADV_NOHUGEPAGE);
    const size_t count = WebStreamBlockCount(size);
    try
    {
        m_Table.resize(count);
    }
    catch (const std::bad_alloc&)
    {
        munmap(mapping, static_cast<size_t>(length));
        return false;
    }
    // The blocks lie back to back in the mapping, which Write relies on when it compares across
    // block borders.
    uint8_t* data = static_cast<uint8_t*>(mapping) + (offset - start);
    for (size_t i = 0; i < count; ++i)
        m_Table[i] = data + i * kWebStreamBlockSize;
    m_Mapping = static_cast<uint8_t*>(mapping);
    m_MappingLength = static_cast<size_t>(length);
    m_InPlace = true;
    m_Size = size;
    m_FileDevice = status.st_dev;
    m_FileInode = status.st_ino;
    m_FileSize = status.st_size;
    m_FileChangeSeconds = status.st_mtim.tv_sec;
    m_FileChangeNanoseconds = status.st_mtim.tv_nsec;
    return true;
}

// Looks the path up afresh, so a file replaced under the same name shows by its inode, and one
// rewritten in place by its size or modification time.
bool WebStreamBlocks::IsMappedFile(const std::string& path) const
{
    struct stat status = {};
    return m_InPlace && stat(path.c_str(), &status) == 0 && uint64_t(status.st_dev) == m_FileDevice
        && uint64_t(status.st_ino) == m_FileInode && status.st_size == m_FileSize && status.st_mtim.tv_sec == m_FileChangeSeconds
        && status.st_mtim.tv_nsec == m_FileChangeNanoseconds;
}

void WebStreamBlocks::ReleaseMappedPages()
{
    // On a private mapping this also drops pages changed in place, which then read as the file's
    // bytes again. Heap copies are left alone.
    if (m_InPlace)
        madvise(m_Mapping, m_MappingLength, MADV_DONTNEED);
}

bool WebStreamBlocks::CopyMappedBlocks()
{
    // The copies are gathered apart from the table, so a failed allocation leaves the blocks in
    // place as they were. Slots not yet reached are null, which free accepts.
    std::vector<uint8_t*> copies(m_Table.size(), nullptr);
    for (size_t i = 0; i < copies.size(); ++i)
    {
        void* block = nullptr;
        if (posix_memalign(&block, 16, kWebStreamBlockSize) != 0)
        {
            for (uint8_t* made : copies)
                std::free(made);
            ConsolePrintf("Could not allocate small decompress buffer block (size %d)\n", kWebStreamBlockSize);
            return false;
        }
        const size_t from = i * size_t(kWebStreamBlockSize);
        // The last block may be partly filled: of 250000 bytes, block 2 starts at 204800, copies
        // 45200 and zeroes the other 57200.
        const size_t have = from < m_Size ? std::min<size_t>(kWebStreamBlockSize, m_Size - from) : 0;
        std::memcpy(block, m_Table[i], have);
        std::memset(static_cast<uint8_t*>(block) + have, 0, kWebStreamBlockSize - have);
        copies[i] = static_cast<uint8_t*>(block);
    }
    // The table keeps its storage: entries hold its address. The mapping
    // stays until the blocks go: a reader may still hold a block's old address.
    for (size_t i = 0; i < copies.size(); ++i)
        m_Table[i] = copies[i];
    // From here on the destructor frees the blocks and Write stores into them directly.
    m_InPlace = false;
    return true;
}

bool WebStreamBlocks::Write(uint32_t position, const uint8_t* data, size_t length)
{
    // The sum is taken in 64 bits, so a position near the 32-bit limit can't wrap round and pass
    // the check.
    if (m_Table.empty() || uint64_t(position) + length > m_Size)
        return false;
    if (m_InPlace)
    {
        const uint8_t* mapped = m_Table[0] + position;
        // Equal bytes need no store; the first difference moves all blocks to the heap before the
        // new bytes are written.
        if (std::memcmp(mapped, data, length) == 0)
            return true;
        if (!CopyMappedBlocks())
            return false;
    }
    while (length > 0)
    {
        const size_t index = position / kWebStreamBlockSize;
        const size_t offset = position % kWebStreamBlockSize;
        // A write is split at block borders: 300 bytes at position 102300 put 100 into block 0 and
        // 200 into block 1.
        const size_t piece = std::min(length, size_t(kWebStreamBlockSize) - offset);
        if (m_Table[index] == nullptr)
        {
            void* block = nullptr;
            if (posix_memalign(&block, 16, kWebStreamBlockSize) != 0)
            {
                ConsolePrintf("Could not allocate small decompress buffer block (size %d)\n", kWebStreamBlockSize);
                return false;
            }
            // Bytes of the block that have not arrived yet read as zero.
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

// An empty message clears the error. The text and the flag change under the lock, and the release
// store pairs with the acquire load in HasError.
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
    // Held for the whole parse, so GetEntries never copies a half-built list. SetError takes the
    // same lock again on the failure paths, so Mutex has to let its owner re-enter.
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
            // Entries already accepted go too: a directory that breaks off in its third file
            // leaves none, not two.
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
        // The next file may start exactly here but not before: after one that ends at 150, offset
        // 150 passes and 140 is refused.
        previousEnd = static_cast<uint32_t>(fileEnd);
        AddEntry(name, offset, static_cast<uint32_t>(fileEnd));
    }
    return true;
}

// Runs one CRC over the stored entries' bytes in directory order, as if the files were joined. The
// directory itself and gaps between files are not part of it.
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
                // An entry from 102000 to 205000 is read in pieces of 400, 102400 and 200 bytes.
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
    // Readers without memory blocks, or with none allocated yet, have nothing to parse, and that
    // counts as success.
    if (blocks == nullptr || !blocks->IsAllocated())
        return true;
    // The first error stands: a reader that failed is not parsed again.
    if (HasError())
        return false;
    const uint8_t* first = blocks->FirstBlock();
    // Only block 0 is parsed, so the length is capped at the directory limit however much data has
    // arrived.
    const size_t length = std::min<uint32_t>(GetProcessed(), kWebStreamDirectoryLimit);
    static const uint8_t kNothing[1] = {0};
    const bool parsed = ParseDirectory(first != nullptr ? first : kNothing, first != nullptr ? length : 0);
    // While data is still arriving, a cut-off directory is expected. The check above found no
    // error, so the one cleared here comes from this parse.
    if (!parsed && !strict)
        ClearError();
    return parsed;
}
