// Stored "NuvraRaw" data streamed into the bundle cache.
#include "Runtime/Loading/WebStream/UncompressedFileStreamDiskCache.h"

#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <algorithm>

// Splits stored data into slices that go straight to cache files, keeping none in memory. The
// first slice must hold the directory, whose names are checked, along with the cache's free space,
// before any contained file is written. Later slices reuse those entries, and Finish commits the
// folder only when exactly the expected size arrived without error.
UncompressedFileStreamDiskCache::UncompressedFileStreamDiskCache(const std::string& cacheKey, int version)
    : m_Writer(cacheKey, version)
{
    if (!m_Writer.IsOpen())
        SetError("Couldn't write to cache file!");
}

void UncompressedFileStreamDiskCache::AddEntry(const std::string& name, uint32_t start, uint32_t end)
{
    StoreEntry(name, start, end, nullptr);
}

void UncompressedFileStreamDiskCache::Process(const uint8_t* data, size_t length)
{
    // A block that would pass the size is dropped whole, before any slice of it is written.
    if (HasError() || length == 0 || !AcceptLength(length))
        return;
    while (length > 0 && !HasError())
    {
        const size_t slice = std::min<size_t>(length, kWebStreamDecodeStep);
        WriteFiles(data, slice);
        // Counted after the write, since WriteFiles takes the processed count as the slice's
        // position in the data.
        AddProcessed(static_cast<uint32_t>(slice));
        data += slice;
        length -= slice;
    }
}

void UncompressedFileStreamDiskCache::WriteFiles(const uint8_t* data, size_t length)
{
    if (!m_Started)
    {
        // The directory must come whole with the first slice.
        m_Started = true;
        if (!ParseDirectory(data, length))
            return;
        if (!AreCacheFileNamesSafe(GetEntries()))
        {
            // An error in the reader's first Process call makes WebStreamDownload start again with
            // a memory reader.
            SetError("Invalid Nuvra Web File (unsafe file name in directory).");
            return;
        }
        const std::string full = m_Writer.CheckSpace(GetSize());
        if (!full.empty())
        {
            SetError(full);
            return;
        }
    }
    const std::string error = m_Writer.Write(GetEntries(), GetProcessed(), data, length);
    if (!error.empty())
        SetError(error);
}

void UncompressedFileStreamDiskCache::Finish()
{
    if (HasError())
        return;
    if (!HasAllData())
    {
        SetError("Bad file length.");
        return;
    }
    const std::string error = m_Writer.Commit(GetEntries());
    if (!error.empty())
        SetError(error);
}
