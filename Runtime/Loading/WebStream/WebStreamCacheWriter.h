// What the two disk-cache readers share: a private temporary folder of the
// bundle cache holding a locked "__lock" file while the download runs, the
// contained files written into it as their bytes arrive, and the commit that
// moves the finished folder into place under the download's cache name.
// An uncommitted folder is deleted with the writer.
#pragma once

#include "Runtime/Loading/WebStream/FileStream.h"

class BundleCache;

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class WebStreamCacheWriter
{
public:
    WebStreamCacheWriter(const std::string& cacheKey, int version);
    ~WebStreamCacheWriter();
    WebStreamCacheWriter(const WebStreamCacheWriter&) = delete;
    WebStreamCacheWriter& operator=(const WebStreamCacheWriter&) = delete;

    // The temporary folder exists and is locked.
    bool IsOpen() const { return m_LockFile != nullptr; }
    // Makes room in the cache for size bytes; the error message or "".
    std::string CheckSpace(uint32_t size);
    // Writes the bytes at data position position into the entries they
    // belong to; the error message or "". The entries lie in order and
    // apart (the directory parse checks it).
    std::string Write(const std::vector<WebStreamEntry>& entries, uint32_t position, const uint8_t* data, size_t length);
    // Writes the information file and moves the folder into place; the
    // error message or "".
    std::string Commit(const std::vector<WebStreamEntry>& entries);

private:
    void CloseFiles();

    // The cache the temporary folder belongs to.
    std::shared_ptr<BundleCache> m_Cache;
    std::string m_CacheKey;
    int m_Version;
    std::string m_TempFolder;
    FILE* m_LockFile = nullptr;
    FILE* m_DataFile = nullptr;
    std::string m_Writing;
    int64_t m_BytesWritten = 0;
};

// A directory whose names can all become files of one cache folder: each a
// single path component that is neither "." nor "..", nor one of the
// cache's own file names, and no name twice.
bool AreCacheFileNamesSafe(const std::vector<WebStreamEntry>& entries);
