// The readers of a web-stream container's data area. A reader is fed the
// data area chunk by chunk, in order, on a download's decoding thread
// (Process), and finishes once (Finish); the main thread reads its directory
// of files and its progress meanwhile. Memory readers keep the uncompressed
// data in 102400-byte blocks (WebStreamBlocks) that the asset-bundle loader
// reads the files from.
#pragma once

#include "Runtime/Core/Threads/Mutex.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The uncompressed data of a memory reader in 102400-byte blocks. The table
// has WebStreamBlockCount(size) slots; a block is allocated (zeroed) when the
// first byte is written into it, so an announced size costs nothing until the
// data arrives.
//
// Data that is a stretch of a file on this machine can instead be read in
// place: the blocks then point into a private mapping of the file, and only
// the pages read take memory, for as long as they are in use. Each write is
// still compared with the mapping; bytes that differ (the file changed under
// the reader) turn the blocks back into heap copies, so the data is always
// what arrived.
class WebStreamBlocks
{
public:
    WebStreamBlocks() = default;
    ~WebStreamBlocks();
    WebStreamBlocks(const WebStreamBlocks&) = delete;
    WebStreamBlocks& operator=(const WebStreamBlocks&) = delete;

    // Sizes the table; false (with the allocation message printed) on failure.
    bool Allocate(uint32_t size);
    // Sizes the table over size bytes of the file at path from offset, read
    // in place. False, with nothing changed, when the file cannot be mapped
    // or is shorter than that; Allocate is then the way.
    bool MapFile(const std::string& path, uint64_t offset, uint32_t size);
    bool IsAllocated() const { return !m_Table.empty(); }
    // Whether the blocks still point into a file's mapping.
    bool IsMapped() const { return m_InPlace; }
    // Whether path still names the file that was mapped (not one written
    // over it or moved in its place since).
    bool IsMappedFile(const std::string& path) const;
    // Lets the system take back the mapping's pages read so far (the ones
    // compared with the arriving data among them); later reads fetch them
    // from the file again.
    void ReleaseMappedPages();
    // Copies length bytes to position, block by block. The range must lie
    // within the size given to Allocate. False when a block cannot be had.
    bool Write(uint32_t position, const uint8_t* data, size_t length);
    // The block table (null before Allocate). Entries point into it.
    uint8_t* const* Table() const { return m_Table.empty() ? nullptr : m_Table.data(); }
    // Block 0, or null when nothing was written yet.
    const uint8_t* FirstBlock() const { return m_Table.empty() ? nullptr : m_Table[0]; }

private:
    // Gives every block a heap copy of its mapped bytes.
    bool CopyMappedBlocks();

    std::vector<uint8_t*> m_Table;
    uint32_t m_Size = 0;
    // The file's mapping (page aligned) and its length, kept until the
    // blocks go; null when none was made.
    uint8_t* m_Mapping = nullptr;
    size_t m_MappingLength = 0;
    // The blocks point into the mapping (not heap copies).
    bool m_InPlace = false;
    // The mapped file's identity when it was mapped.
    uint64_t m_FileDevice = 0;
    uint64_t m_FileInode = 0;
    int64_t m_FileSize = 0;
    int64_t m_FileChangeSeconds = 0;
    int64_t m_FileChangeNanoseconds = 0;
};

// One file of the container's directory, in uncompressed-data positions.
struct WebStreamEntry
{
    std::string name;
    uint32_t end = 0;
    // The reader's block table; null for readers that write to the disk cache.
    uint8_t* const* blocks = nullptr;
    uint32_t start = 0;
};

class FileStream
{
public:
    // Offered one directory entry by ParseDirectory; the reader decides
    // whether to keep it.
    virtual void AddEntry(const std::string& name, uint32_t start, uint32_t end) = 0;
    virtual ~FileStream();
    // All data has been handed over, or the download stopped.
    virtual void Finish() = 0;
    // The next bytes of the data area.
    virtual void Process(const uint8_t* data, size_t length) = 0;
    // 0 compressed memory, 1 compressed disk cache, 2 raw memory, 3 raw disk cache.
    virtual int GetKind() const = 0;
    // Uncompressed data size (0 while unknown).
    virtual uint32_t GetSize() const = 0;
    // Uncompressed bytes processed so far.
    virtual uint32_t GetProcessed() const = 0;

    // Parses the directory at the start of the uncompressed data, replacing
    // the entries. Entries whose range overflows, passes the data size or
    // overlaps the previous entry make the directory unreadable; a directory
    // that cannot be read leaves no entries.
    bool ParseDirectory(const uint8_t* data, size_t length);
    // Compares the expected CRC (0: no check) with the CRC of the entries' bytes.
    void VerifyCRC();
    // Parses the directory from the data present (memory readers). Tolerant
    // mode leaves no error behind a failed parse when there was none before.
    bool RefreshDirectory(bool strict);

    void SetExpectedCRC(uint32_t crc) { m_ExpectedCRC = crc; }
    uint32_t GetExpectedCRC() const { return m_ExpectedCRC; }
    std::string GetError() const;
    bool HasError() const;
    void SetError(const std::string& message);
    void ClearError();
    // A copy of the directory, taken under the stream's lock.
    std::vector<WebStreamEntry> GetEntries() const;
    // Guards the directory and the error.
    Mutex& GetLock() const { return m_Lock; }

protected:
    FileStream() = default;
    // The memory readers' block storage; RefreshDirectory parses its block 0.
    virtual const WebStreamBlocks* GetBlocks() const { return nullptr; }
    // Stores an entry; the caller holds the lock (AddEntry runs inside ParseDirectory).
    void StoreEntry(const std::string& name, uint32_t start, uint32_t end, uint8_t* const* blocks);

private:
    mutable Mutex m_Lock;
    std::vector<WebStreamEntry> m_Entries;
    std::string m_Error;
    std::atomic<bool> m_HasError{false};
    uint32_t m_ExpectedCRC = 0;
};
