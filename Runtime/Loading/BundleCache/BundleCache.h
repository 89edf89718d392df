// The disk cache of downloaded asset bundles. Under the cache root
// ("NuvraCache" in the user's Library folder) each named cache ("Shared")
// holds one folder per cached download, named from the download's URL and
// version, with the bundle's files and an information file "__info".
// Downloads are written into a private folder under the root's "Temp" first
// and moved into place whole, so a folder in a cache is always complete. The
// cache keeps its used size within a maximum by deleting the oldest folders.
// The folders a previous run left are indexed by a worker thread of the
// cache: until it is done the used size may read lower than it is.
#pragma once

#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Thread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BundleCache
{
public:
    // How a cache is opened: as the cache downloads go to (its info file is
    // written with a new expiration time and the root's expired caches are
    // deleted), or as an item of the cache list (its stored expiration time
    // is read and nothing else is changed).
    enum OpenMode
    {
        kOpenAsCurrent,
        kOpenAsListed,
    };
    // Starts the worker that indexes the cache's folders.
    BundleCache(const std::string& root, int64_t maximumSize, const std::string& name = kSharedCacheName,
        OpenMode mode = kOpenAsCurrent);
    // Stops the worker's scan and joins it.
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    static constexpr const char* kSharedCacheName = "Shared";

    const std::string& GetRoot() const { return m_Root; }
    const std::string& GetName() const { return m_Name; }
    // Seconds since 1970 until which the cache is kept.
    int64_t GetExpirationTime() const;
    // Whether the worker has indexed every folder (or was stopped).
    bool IsIndexReady() const { return m_IndexReady.load(std::memory_order_acquire); }
    // Waits until the index is ready.
    void WaitForIndex() const;
    // The named cache's own folder under the root.
    const std::string& GetCacheFolder() const { return m_CacheFolder; }
    int64_t GetUsedSize() const;
    int64_t GetMaximumSize() const;
    void SetMaximumSize(int64_t bytes);

    // The folder name of a cached download: the SHA-1 hex digest of the
    // URL's last path component (the query cut first), followed by
    // "@<version>" for a version other than 0. URLs that differ only in
    // host, folders or query share a folder.
    static std::string GetCacheFolderName(const std::string& url, int version);
    // The cache's folder joined with the name (a single path component, or
    // empty for the cache's folder itself). With create set the folder is made, and a path that
    // cannot be made gives "".
    std::string GetPath(const std::string& name, bool create) const;
    // Deletes cached folders, oldest first, until maximum minus used is at
    // least bytes. True when that much is free.
    bool FreeSpace(int64_t bytes);
    // Writes "__info" into the folder: the marker -1, the current time, the
    // number of files and one file name per line. Its size in bytes, 0 on
    // failure.
    int64_t WriteFolderInfo(const std::string& folder, const std::vector<std::string>& names) const;
    // Reads a folder's "__info": false when it is missing, lacks the marker
    // or a line, or lists fewer names than it counts or a name that is not
    // one plain file name. Either output may be null.
    static bool ReadFolderInfo(const std::string& folder, int64_t* lastUsed, std::vector<std::string>* names);
    // Whether the download's folder is cached with a readable "__info".
    bool IsVersionCached(const std::string& url, int version) const;
    // Records the cached download as used now; false when it is not cached.
    bool MarkAsUsed(const std::string& url, int version);
    // Sets (exclude) or removes the device-backup exclusion mark on every
    // member file the cached download's "__info" lists, through the shell;
    // false when it is not cached or the run has no shell.
    bool SetNoBackupFlag(const std::string& url, int version, bool exclude) const;
    // The folder of a cached download when it exists as a plain folder of
    // this user (never a link), else "".
    std::string FindCachedFolder(const std::string& url, int version) const;

    // Folders unused for longer than the expiration delay are deleted when
    // the cache opens; it is also how long an unused cache lives. The
    // default is the longest allowed.
    static constexpr int64_t kExpirationDelaySeconds = 12960000;
    int64_t GetExpirationDelay() const;
    // A delay above the longest allowed is logged and stored as that; the
    // cache's info file is written again with the new expiration time.
    void SetExpirationDelay(int64_t seconds);
    // The cache's own "__info": its expiration time (moved to now + delay
    // when asked), the format version 1 and the oldest folder's last use.
    void WriteCacheInfo(bool updateExpiration = true);
    // false when the file is missing or malformed; a file of only the first
    // line gives the expiration time alone.
    static bool ReadCacheInfo(const std::string& cacheFolder, int64_t& expiration, int64_t& oldest);
    // Seconds since 1970; replaceable so tests can move time on.
    using Clock = int64_t (*)();
    static void SetClock(Clock clock);
    static int64_t Now();
    // Accounts a committed folder of the given size.
    void AddCachedFolder(const std::string& folder, int64_t bytes);
    // Deletes the root's other named caches whose expiration time has passed
    // (nothing in use, no links or foreign folders).
    void DeleteExpiredCaches() const;
    // A new private temporary folder under the root's "Temp" folder, for one
    // download; false when it cannot be made.
    bool MakeTempFolder(std::string& out);

private:
    struct CachedFolder
    {
        std::string path;
        int64_t bytes;
        int64_t time;
    };
    // The worker: indexes the folders a previous run left (each with its
    // "__info"), deleting those unused for longer than the expiration delay,
    // until done or stopped; then writes the cache's info file.
    static int IndexThread(void* cache);
    void ScanCacheFolder();
    // Stops a scan still running and joins the worker.
    void StopIndexing();
    void AccountFolder(const std::string& folder, int64_t bytes, int64_t lastUsed);
    // Forgets every folder (after the cache's folder was deleted).
    void ForgetFolders();
    friend class BundleCacheManager;

    std::string m_Root;
    std::string m_Name;
    std::string m_CacheFolder;
    int64_t m_ExpirationTime = 2147483647;
    int64_t m_MaximumSize;
    int64_t m_ExpirationDelay = kExpirationDelaySeconds;
    int64_t m_UsedSize = 0;
    std::vector<CachedFolder> m_Folders;
    unsigned m_TempCounter = 0;
    mutable Mutex m_Lock;
    std::atomic<bool> m_IndexReady{false};
    Thread m_Worker;
    Mutex m_WorkerLock;
    Mutex m_InfoLock;
};

class BundleCacheManager
{
public:
    BundleCacheManager() = default;

    // The cache downloads are written to; null while no root is set, which
    // keeps every download in memory. A download keeps the cache it got even
    // when the root changes meanwhile.
    std::shared_ptr<BundleCache> GetCurrentCache();
    // Makes the folder the cache root (created when missing) and removes
    // temporary folders that no download holds any more. An empty root
    // turns the cache off.
    void SetCacheRoot(const std::string& root, int64_t maximumSize);
    // The current cache's MakeTempFolder; false without a cache.
    bool GetTempFolder(std::string& out);
    // Deletes the named cache's folder under the root with everything in it,
    // unless a file in it is in use (a download being written). The name is
    // one plain folder name other than "Temp"; a folder that is a link or
    // another user's is refused, and links inside are removed, not followed.
    // Deleting the current cache's folder empties its accounting.
    bool DeleteCacheFolder(const std::string& name);
    // DeleteCacheFolder of the current cache, after its index worker stopped.
    bool CleanCache();
    // The caches of the root (every plain folder but "Temp"), each opened as
    // a list item with its own index worker; those whose expiration time has
    // passed are deleted (unless in use) instead. Built on the first call and
    // kept until the root changes or a cache folder is deleted. Each item
    // gives its name, used size (64 bits) and expiration time.
    std::vector<std::shared_ptr<BundleCache>> GetCacheList();

    // The caching switch scripts set: cache-backed requests made while it is
    // off download without the cache.
    bool IsCachingEnabled() const { return m_CachingEnabled.load(); }
    void SetCachingEnabled(bool enabled) { m_CachingEnabled.store(enabled); }
    // The current cache's expiration delay (BundleCache::SetExpirationDelay
    // says how it is bounded); without a cache the default.
    int64_t GetExpirationDelay();
    void SetExpirationDelay(int64_t seconds);

private:
    Mutex m_Lock;
    std::shared_ptr<BundleCache> m_Current;
    std::vector<std::shared_ptr<BundleCache>> m_CacheList;
    bool m_CacheListBuilt = false;
    std::atomic<bool> m_CachingEnabled{true};
};

enum : int64_t { kDefaultBundleCacheSize = int64_t(4) * 1024 * 1024 * 1024 };

// Created on first use.
BundleCacheManager& GetBundleCacheManager();

// A member file name that may be joined onto a cached folder: one path
// component, not "." or "..", not the cache's own "__info" or "__lock",
// without control characters and at most 255 bytes.
bool IsSafeCacheMemberName(const std::string& name);

// The URL without its query, fragment and user information, for log lines:
// tokens travel there.
std::string UrlForDisplay(const std::string& url);
