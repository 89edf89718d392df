// The "NuvraRaw" reader: the data area is the uncompressed data, copied into
// memory blocks as it arrives. The download sets the size (complete file
// size minus header size) right after construction.
#pragma once

#include "Runtime/Loading/WebStream/FileStream.h"

#include <atomic>

class UncompressedFileStream : public FileStream
{
public:
    UncompressedFileStream() = default;

    void AddEntry(const std::string& name, uint32_t start, uint32_t end) override;
    void Process(const uint8_t* data, size_t length) override;
    // Parses the directory strictly, checks the CRC and the length.
    void Finish() override;
    int GetKind() const override { return 2; }
    uint32_t GetSize() const override { return m_Size.load(); }
    uint32_t GetProcessed() const override { return m_Processed.load(); }
    // A size above the reader's limit sets an error.
    void SetSize(uint32_t size);
    // The data area is the stretch of the file at path from offset, of the
    // size set: it is read in place rather than copied, when the file can
    // be mapped (else copied as usual). Before the first Process.
    void ReadInPlace(const std::string& path, uint64_t offset);
    // The file and the data area's offset in it, when the data is read in
    // place, every byte that arrived matched the file and the path still
    // names that file.
    bool GetInPlaceFile(std::string& path, uint64_t& offset) const;
    // Once the data is read from the file itself: the pages of the mapping
    // that the comparison and the directory brought in are given back.
    void ReleaseInPlacePages();

protected:
    const WebStreamBlocks* GetBlocks() const override { return &m_Blocks; }
    // False (with the overrun logged and remembered) when length more bytes
    // would pass the size.
    bool AcceptLength(size_t length);
    void AddProcessed(uint32_t length) { m_Processed.store(m_Processed.load() + length); }
    // Exactly the size arrived and nothing was dropped.
    bool HasAllData() const { return !m_Overrun && GetProcessed() == GetSize(); }

private:
    WebStreamBlocks m_Blocks;
    std::string m_InPlacePath;
    uint64_t m_InPlaceOffset = 0;
    std::atomic<uint32_t> m_Size{0};
    std::atomic<uint32_t> m_Processed{0};
    // More bytes arrived than the size allows; they were dropped.
    bool m_Overrun = false;
};
