// The disk-cache readers' temporary folder, file writer and commit.
#include "Runtime/Loading/WebStream/WebStreamCacheWriter.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"

#include <algorithm>
#include <set>
#include <sys/file.h>

// Builds a cache folder under a temporary name and moves it into place once it is complete. The
// constructor makes and locks the folder, Write spreads an incoming range over the files it
// touches with one data file open at a time, and Commit adds the empty files and the information
// file before the rename. Calls must follow that order, with positions rising, because an open
// file is carried from one Write to the next. Without a successful commit, the destructor deletes
// the folder.
bool AreCacheFileNamesSafe(const std::vector<WebStreamEntry>& entries)
{
    std::set<std::string> seen;
    for (const WebStreamEntry& entry : entries)
    {
        const std::string& name = entry.name;
        if (!IsSafeCacheMemberName(name))
            return false;
        if (!seen.insert(name).second)
            return false;
    }
    return true;
}

WebStreamCacheWriter::WebStreamCacheWriter(const std::string& cacheKey, int version)
    : m_Cache(GetBundleCacheManager().GetCurrentCache()), m_CacheKey(cacheKey), m_Version(version)
{
    if (m_Cache == nullptr || !m_Cache->MakeTempFolder(m_TempFolder))
        return;
    m_LockFile = OpenFileWithMode(m_TempFolder + "/__lock", 1);
    // The lock tells a later run that this folder is still being written.
    if (m_LockFile != nullptr && flock(fileno(m_LockFile), LOCK_EX | LOCK_NB) != 0)
    {
        // LOCK_NB fails at once instead of waiting. The null m_LockFile makes IsOpen false, while
        // the destructor still removes the folder.
        std::fclose(m_LockFile);
        m_LockFile = nullptr;
    }
}

WebStreamCacheWriter::~WebStreamCacheWriter()
{
    CloseFiles();
    // The name is empty after a successful commit, so the folder now in place is left alone.
    if (!m_TempFolder.empty() && DirectoryExists(m_TempFolder))
        DeleteRecursive(m_TempFolder);
}

void WebStreamCacheWriter::CloseFiles()
{
    if (m_DataFile != nullptr)
        std::fclose(m_DataFile);
    m_DataFile = nullptr;
    m_Writing.clear();
    if (m_LockFile != nullptr)
        std::fclose(m_LockFile);
    m_LockFile = nullptr;
}

std::string WebStreamCacheWriter::CheckSpace(uint32_t size)
{
    BundleCache* cache = m_Cache.get();
    if (cache == nullptr)
        return "Not enough space in cache to write file.";
    // Signed, so a cache over its maximum gives a negative value. With a maximum of 100, 90 used
    // and a size of 20, 10 is left and FreeSpace is asked to make room.
    const int64_t available = cache->GetMaximumSize() - cache->GetUsedSize();
    if (available < static_cast<int64_t>(size) && !cache->FreeSpace(size))
        return "Not enough space in cache to write file.";
    return std::string();
}

std::string WebStreamCacheWriter::Write(
    const std::vector<WebStreamEntry>& entries, uint32_t position, const uint8_t* data, size_t length)
{
    // Summed in 64 bits, so a position near the 32-bit limit does not wrap.
    const uint64_t rangeEnd = uint64_t(position) + length;
    std::string error;
    for (const WebStreamEntry& entry : entries)
    {
        if (entry.end <= entry.start || entry.end <= position || entry.start >= rangeEnd)
            continue;
        if (entry.name != m_Writing)
        {
            // Entries are apart and in order: the previous file ended
            // within the bytes already written.
            if (m_DataFile != nullptr)
                std::fclose(m_DataFile);
            m_DataFile = OpenFileWithMode(m_TempFolder + "/" + entry.name, 1);
            m_Writing = entry.name;
            if (m_DataFile == nullptr)
            {
                m_Writing.clear();
                error = "Couldn't write to cache file!";
                continue;
            }
        }
        const uint32_t entrySize = entry.end - entry.start;
        // Take position 250 and 100 bytes. An entry from 100 to 300 gets fileOffset 150,
        // bufferOffset 0 and a slice of 50, which completes it; one from 300 to 1000 gets
        // fileOffset 0, bufferOffset 50 and the other 50 bytes.
        const uint32_t fileOffset = position > entry.start ? position - entry.start : 0;
        const size_t bufferOffset = entry.start > position ? entry.start - position : 0;
        const size_t slice = std::min<size_t>(entrySize - fileOffset, length - bufferOffset);
        if (std::fseek(m_DataFile, static_cast<long>(fileOffset), SEEK_SET) != 0
            || std::fwrite(data + bufferOffset, 1, slice, m_DataFile) != slice)
            error = "Couldn't write to cache file!";
        m_BytesWritten += static_cast<int64_t>(slice);
        if (fileOffset + slice >= entrySize)
        {
            // fclose flushes buffered bytes, so a failed write may show only here.
            if (std::fclose(m_DataFile) != 0)
                error = "Couldn't write to cache file!";
            m_DataFile = nullptr;
            m_Writing.clear();
        }
    }
    return error;
}

std::string WebStreamCacheWriter::Commit(const std::vector<WebStreamEntry>& entries)
{
    BundleCache* cache = m_Cache.get();
    if (cache == nullptr || !IsOpen())
        return "Couldn't move cache data into place.";
    // Write closes a file once its last byte is in, so one still open is incomplete.
    if (m_DataFile != nullptr)
        return "Couldn't write to cache file!";
    cache->GetPath("", true);
    std::vector<std::string> names;
    for (const WebStreamEntry& entry : entries)
    {
        names.push_back(entry.name);
        // Empty files have no bytes to open them with.
        const std::string path = m_TempFolder + "/" + entry.name;
        if (entry.end == entry.start && !FileExists(path) && !WriteBytesToFile("", 0, path))
            return "Couldn't write to cache file!";
    }
    const int64_t infoSize = cache->WriteFolderInfo(m_TempFolder, names);
    if (infoSize == 0)
        return "Couldn't write cache header file.";
    m_BytesWritten += infoSize;

    const std::string destination = cache->GetPath(BundleCache::GetCacheFolderName(m_CacheKey, m_Version), false);
    if (DirectoryExists(destination) || FileExists(destination))
    {
        // A rename does not replace a folder that still has files in it.
        if (DeleteRecursive(destination) != 0)
            return "Couldn't remove existing cached file.";
    }
    // Closing the lock file drops the lock, and deleting it keeps it out of the finished folder.
    CloseFiles();
    DeleteFileOrDirectory(m_TempFolder + "/__lock");
    if (!RenameFile(m_TempFolder, destination))
        return "Couldn't move cache data into place.";
    m_TempFolder.clear();
    ConsolePrintf("%s cached to %s\n", UrlForDisplay(m_CacheKey).c_str(), destination.c_str());
    cache->AddCachedFolder(destination, m_BytesWritten);
    return std::string();
}
