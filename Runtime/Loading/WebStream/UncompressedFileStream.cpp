// Stored "NuvraRaw" data copied into the reader's memory blocks.
#include "Runtime/Loading/WebStream/UncompressedFileStream.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <cstdio>

void UncompressedFileStream::SetSize(uint32_t size)
{
    if (size > kWebStreamMaxDataSize)
    {
        char message[160];
        std::snprintf(message, sizeof(message),
            "Invalid Nuvra Web File (uncompressed size %u over the limit of %u).", size, kWebStreamMaxDataSize);
        SetError(message);
        return;
    }
    m_Size.store(size);
}

void UncompressedFileStream::ReadInPlace(const std::string& path, uint64_t offset)
{
    if (!HasError() && GetSize() != 0 && !m_Blocks.IsAllocated() && m_Blocks.MapFile(path, offset, GetSize()))
    {
        m_InPlacePath = path;
        m_InPlaceOffset = offset;
    }
}

bool UncompressedFileStream::GetInPlaceFile(std::string& path, uint64_t& offset) const
{
    // A file written over or replaced since it was compared may hold other
    // bytes: the data is then read from the mapping, as it arrived.
    if (!m_Blocks.IsMapped() || !HasAllData() || HasError() || !m_Blocks.IsMappedFile(m_InPlacePath))
        return false;
    path = m_InPlacePath;
    offset = m_InPlaceOffset;
    return true;
}

void UncompressedFileStream::AddEntry(const std::string& name, uint32_t start, uint32_t end)
{
    if (end > GetProcessed())
        return;
    StoreEntry(name, start, end, m_Blocks.Table());
}

bool UncompressedFileStream::AcceptLength(size_t length)
{
    const uint64_t newCount = uint64_t(GetProcessed()) + length;
    if (newCount <= GetSize())
        return true;
    // The bytes are dropped and the processed count stays at what was
    // stored, so the directory is never read from bytes that never came;
    // the length check at the end fails.
    char message[96];
    std::snprintf(message, sizeof(message), "Processing more than expected, %d < %d", static_cast<int>(newCount),
        static_cast<int>(GetSize()));
    ReportLogMessage(message, 0, __FILE__, __LINE__, kLogModeError);
    m_Overrun = true;
    return false;
}

void UncompressedFileStream::Process(const uint8_t* data, size_t length)
{
    if (HasError() || length == 0)
        return;
    if (!m_Blocks.IsAllocated() && !m_Blocks.Allocate(GetSize()))
    {
        SetError("Could not allocate decompress buffer blocks array");
        return;
    }
    if (!AcceptLength(length))
        return;
    if (!m_Blocks.Write(GetProcessed(), data, length))
    {
        SetError("Could not allocate small decompress buffer block");
        return;
    }
    AddProcessed(static_cast<uint32_t>(length));
}

void UncompressedFileStream::Finish()
{
    if (HasError())
        return;
    if (!HasAllData())
    {
        SetError("Bad file length.");
        return;
    }
    RefreshDirectory(true);
    VerifyCRC();
}

void UncompressedFileStream::ReleaseInPlacePages()
{
    m_Blocks.ReleaseMappedPages();
}
