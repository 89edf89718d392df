// Decoded "NuvraWeb" data streamed into the bundle cache.
#include "Runtime/Loading/WebStream/CompressedFileStreamDiskCache.h"

// Passes each decoded step to the cache writer together with the directory entries, which are
// parsed from the first step. Space, directory and file names are checked before the first byte is
// written. A failure at any point sets the stream's error, and Finish commits only when none is
// set.
CompressedFileStreamDiskCache::CompressedFileStreamDiskCache(const std::string& cacheKey, int version)
    : m_Writer(cacheKey, version)
{
    if (!m_Writer.IsOpen())
        SetError("Couldn't write to cache file!");
}

void CompressedFileStreamDiskCache::AddEntry(const std::string& name, uint32_t start, uint32_t end)
{
    // The null block table makes VerifyCRC skip these entries.
    StoreEntry(name, start, end, nullptr);
}

void CompressedFileStreamDiskCache::WriteDecoded(size_t length)
{
    if (HasError())
        return;
    // Still the position before this step, as Decode raises the count after this call.
    const uint32_t position = GetProcessed();
    if (!m_Started)
    {
        // The directory must come whole with the first decoded step.
        m_Started = true;
        const std::string full = m_Writer.CheckSpace(GetSize());
        if (!full.empty())
        {
            SetError(full);
            return;
        }
        if (!ParseDirectory(DecodedOutput(), length))
            return;
        if (!AreCacheFileNamesSafe(GetEntries()))
        {
            SetError("Invalid Nuvra Web File (unsafe file name in directory).");
            return;
        }
    }
    // Decoding never passes the size; the clip guards the writer anyway.
    const size_t clipped = std::min<size_t>(length, GetSize() - position);
    const std::string error = m_Writer.Write(GetEntries(), position, DecodedOutput(), clipped);
    if (!error.empty())
        SetError(error);
}

void CompressedFileStreamDiskCache::Finish()
{
    // Runs before the commit so that data of the wrong length never becomes a finished cache
    // folder.
    CheckDecodedLength();
    if (!HasError())
    {
        const std::string error = m_Writer.Commit(GetEntries());
        if (!error.empty())
            SetError(error);
    }
    ReleaseDecoder();
}
