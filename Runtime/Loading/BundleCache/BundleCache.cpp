// The asset-bundle disk cache (see BundleCache.h).
#include "Runtime/Loading/BundleCache/BundleCache.h"

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Keeps each downloaded bundle in a folder of its own, described by an info file, and deletes
// folders by age when room or time runs out. A lookup turns the URL and version into a folder name
// and checks the disk, not the list in memory, so it works before the index is complete. The list
// and the used size are shared by the index worker and the callers under m_Lock, while m_InfoLock
// covers the writing of the cache's own info file. The manager hands out the current cache as a
// shared pointer, so a caller's copy outlives a change of root. Workers are joined without holding
// the cache's m_Lock, because they need it to finish.
const char* const kInfoFileName = "__info";
const char* const kTempFolderName = "Temp";
const char* const kLockFileName = "__lock";

// Downloaded bundles carry scripts' data: a folder that is a symbolic link,
// or that another user owns, could be filled or swapped by someone else.
bool IsOwnPlainFolder(const std::string& path)
{
    // lstat reports on a link itself, where stat would follow it and describe the target, so a
    // link to a proper folder still fails here.
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

int64_t FolderSize(const std::string& folder)
{
    // The listing gives paths that can be used as they are, not bare names to join. A folder that
    // cannot be listed counts as 0 bytes.
    std::set<std::string> files;
    if (!GetFolderContents(folder, files))
        return 0;
    int64_t size = 0;
    for (const std::string& file : files)
        size += GetFileLength(file);
    // "__info" starts with an underscore, not a dot: the listing keeps it.
    return size;
}

// The bytes of the folder's regular files, and of the regular files in its
// own plain sub-folders (a cache's entry folders); links are not followed.
int64_t CacheFolderBytes(const std::string& folder, bool withSubFolders)
{
    std::set<std::string> contents;
    if (!GetFolderContents(folder, contents))
        return 0;
    int64_t size = 0;
    for (const std::string& path : contents)
    {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0)
            continue;
        if (S_ISREG(status.st_mode))
            size += int64_t(status.st_size);
        else if (withSubFolders && S_ISDIR(status.st_mode) && status.st_uid == geteuid())
            size += CacheFolderBytes(path, false);
    }
    return size;
}

// Null stands for the system clock. It is atomic because index workers read the time while another
// thread may replace the clock.
std::atomic<BundleCache::Clock> s_Clock{nullptr};

// The lines of a text file, each without its "\n".
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A final newline adds no empty line, but an empty line in the middle is kept: "a\n\nb\n"
    // gives "a", "" and "b".
    while (start < text.size())
    {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}
}

bool IsSafeCacheMemberName(const std::string& name)
{
    // The two reserved names are refused so that a listed member can never be the info file or the
    // lock file itself.
    if (name.empty() || name.size() > 255 || name == "." || name == ".." || name == kInfoFileName || name == kLockFileName)
        return false;
    for (const char c : name)
    {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there
        // and be taken for a control character. Refusing control characters also keeps "\n" out of
        // names, which the info file separates by lines.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

void BundleCache::SetClock(Clock clock)
{
    s_Clock.store(clock);
}

int64_t BundleCache::Now()
{
    // Loaded once, so the pointer tested is the pointer called even if SetClock runs in between.
    const Clock clock = s_Clock.load();
    return clock != nullptr ? clock() : static_cast<int64_t>(std::time(nullptr));
}

bool BundleCache::ReadFolderInfo(const std::string& folder, int64_t* lastUsed, std::vector<std::string>* names)
{
    std::string info;
    if (!ReadFileToBuffer(info, folder + "/" + kInfoFileName))
        return false;
    const std::vector<std::string> lines = SplitLines(info);
    // The negative first line tells a download's info from the cache's own, which has the same
    // file name but starts with an expiration time. Text that is no number reads as 0 and is
    // refused too.
    if (lines.size() < 3 || std::atoll(lines[0].c_str()) >= 0)
        return false;
    if (lastUsed != nullptr)
        *lastUsed = std::atoll(lines[1].c_str());
    // A caller that wants only the time stops here, so the count and the names have not been
    // checked for it.
    if (names == nullptr)
        return true;
    // The count comes from the file: it is only trusted as far as names follow.
    const long long count = std::atoll(lines[2].c_str());
    // Five lines leave room for two names, so a count of 3 is refused. The subtraction cannot
    // wrap, as at least three lines were required above.
    if (count < 0 || static_cast<unsigned long long>(count) > lines.size() - 3)
        return false;
    // The output is filled before the names are checked, so a caller may use it only when the
    // result is true.
    names->assign(lines.begin() + 3, lines.begin() + 3 + count);
    for (const std::string& name : *names)
    {
        if (!IsSafeCacheMemberName(name))
            return false;
    }
    return true;
}

BundleCache::BundleCache(const std::string& root, int64_t maximumSize, const std::string& name, OpenMode mode)
    : m_Root(root), m_Name(name), m_CacheFolder(root + "/" + name), m_MaximumSize(maximumSize)
{
    // Also the fallback for a listed cache: with a missing or empty info file it keeps this time
    // and does not look expired.
    m_ExpirationTime = Now() + m_ExpirationDelay;
    if (mode == kOpenAsCurrent)
    {
        DeleteExpiredCaches();
        WriteCacheInfo(true);
    }
    else if (IsOwnPlainFolder(m_CacheFolder))
    {
        // A file with the first line only still gives the expiration time.
        int64_t expiration = m_ExpirationTime;
        int64_t oldest = 0;
        ReadCacheInfo(m_CacheFolder, expiration, oldest);
        m_ExpirationTime = expiration;
    }
    // The worker starts last because it uses the members set above, some of them written without a
    // lock.
    m_Worker.SetName("BundleCacheIndex");
    m_Worker.Run(&BundleCache::IndexThread, this);
}

BundleCache::~BundleCache()
{
    StopIndexing();
}

int64_t BundleCache::GetExpirationTime() const
{
    Mutex::AutoLock lock(m_Lock);
    return m_ExpirationTime;
}

void BundleCache::WaitForIndex() const
{
    while (!IsIndexReady())
        Thread::Sleep(0.001);
}

void BundleCache::StopIndexing()
{
    // Two callers must not join the same thread at once. The worker never takes this lock, so it
    // can be held during the join; m_Lock must not be held here, since the worker may be waiting
    // for it.
    Mutex::AutoLock lock(m_WorkerLock);
    // The scan looks at this flag before each folder, so setting it ahead of the join limits the
    // wait to the folder in hand and the final info file.
    m_IndexReady.store(true, std::memory_order_release);
    m_Worker.WaitForExit(true);
}

int BundleCache::IndexThread(void* userData)
{
    BundleCache* cache = static_cast<BundleCache*>(userData);
    cache->ScanCacheFolder();
    // Written after the scan, when the oldest use is known, and without moving the expiration
    // time, so indexing or listing a cache does not prolong its life.
    cache->WriteCacheInfo(false);
    // Set last: whoever sees the flag after a full scan also sees the finished accounting.
    cache->m_IndexReady.store(true, std::memory_order_release);
    return 0;
}

int64_t BundleCache::GetExpirationDelay() const
{
    Mutex::AutoLock lock(m_Lock);
    return m_ExpirationDelay;
}

void BundleCache::SetExpirationDelay(int64_t seconds)
{
    if (seconds > kExpirationDelaySeconds)
    {
        char text[96];
        std::snprintf(text, sizeof(text), "Cache expiration may not be higher then %d", static_cast<int>(kExpirationDelaySeconds));
        ErrorString(text);
        seconds = kExpirationDelaySeconds;
    }
    {
        // The inner block releases m_Lock before WriteCacheInfo, which takes it again.
        Mutex::AutoLock lock(m_Lock);
        m_ExpirationDelay = seconds;
    }
    WriteCacheInfo(true);
}

void BundleCache::WriteCacheInfo(bool updateExpiration)
{
    // Without a folder the expiration time in memory is not moved either.
    if (!IsOwnPlainFolder(m_CacheFolder))
        return;
    int64_t expiration = 0;
    int64_t oldest = 0;
    {
        Mutex::AutoLock lock(m_Lock);
        if (updateExpiration)
            m_ExpirationTime = Now() + m_ExpirationDelay;
        expiration = m_ExpirationTime;
        // Here 0 means that no time has been taken yet; times 50, 30 and 40 give 30, and an empty
        // list leaves 0.
        for (const CachedFolder& folder : m_Folders)
            oldest = oldest == 0 ? folder.time : std::min(oldest, folder.time);
    }
    // Two numbers of at most 20 digits, the 1 and three newlines make 44 characters, so the text
    // is never cut and length is its true size.
    char text[96];
    const int length = std::snprintf(text, sizeof(text), "%llu\n%d\n%llu\n", static_cast<unsigned long long>(expiration), 1,
        static_cast<unsigned long long>(oldest));
    // The worker and the download threads both write it, and readers must
    // never see a half-written file: it is written aside and renamed.
    Mutex::AutoLock lock(m_InfoLock);
    const std::string info = m_CacheFolder + "/" + kInfoFileName;
    // Every writer of this cache object uses this one name, so the lock has to span both the write
    // and the rename. If the write fails, the rename is skipped and the earlier info file stays.
    const std::string written = info + ".new";
    if (WriteBytesToFile(text, static_cast<size_t>(length), written) && std::rename(written.c_str(), info.c_str()) != 0)
        std::remove(written.c_str());
}

bool BundleCache::ReadCacheInfo(const std::string& cacheFolder, int64_t& expiration, int64_t& oldest)
{
    std::string info;
    if (!ReadFileToBuffer(info, cacheFolder + "/" + kInfoFileName))
        return false;
    const std::vector<std::string> lines = SplitLines(info);
    if (lines.empty())
        return false;
    // Set before the later lines are checked, so expiration can change even when the result is
    // false. With no first line it keeps the caller's value, which the constructor relies on.
    expiration = static_cast<int64_t>(std::strtoull(lines[0].c_str(), nullptr, 10));
    if (lines.size() == 1)
        return true;
    // The second line has to be a positive version number and the third has to exist; "5000\n1\n"
    // alone is refused, while "5000\n" passed above.
    if (std::atoll(lines[1].c_str()) <= 0 || lines.size() < 3)
        return false;
    oldest = static_cast<int64_t>(std::strtoull(lines[2].c_str(), nullptr, 10));
    return true;
}

void BundleCache::DeleteExpiredCaches() const
{
    std::set<std::string> caches;
    if (!GetFolderContents(m_Root, caches))
        return;
    for (const std::string& cache : caches)
    {
        if (cache == m_CacheFolder || cache == m_Root + "/" + kTempFolderName || !IsOwnPlainFolder(cache))
            continue;
        int64_t expiration = 0;
        int64_t oldest = 0;
        // A cache whose info cannot be read is left alone, as its age is unknown. The comparison
        // is strict, so a cache expiring this very second is still kept.
        if (ReadCacheInfo(cache, expiration, oldest) && expiration < Now() && !IsFileOrDirectoryInUse(cache))
            DeleteRecursive(cache);
    }
}

int64_t BundleCache::GetUsedSize() const
{
    Mutex::AutoLock lock(m_Lock);
    return m_UsedSize;
}

int64_t BundleCache::GetMaximumSize() const
{
    Mutex::AutoLock lock(m_Lock);
    return m_MaximumSize;
}

void BundleCache::SetMaximumSize(int64_t bytes)
{
    Mutex::AutoLock lock(m_Lock);
    m_MaximumSize = bytes;
}

void BundleCache::ScanCacheFolder()
{
    std::set<std::string> folders;
    if (!IsOwnPlainFolder(m_CacheFolder) || !GetFolderContents(m_CacheFolder, folders))
        return;
    for (const std::string& folder : folders)
    {
        // Cleaning the cache stops the scan before it deletes the folders.
        if (IsIndexReady() || m_Worker.IsQuitSignaled())
            return;
        // This also passes over the cache's own "__info", which lies among the download folders.
        if (!IsOwnPlainFolder(folder))
            continue;
        // A folder whose info cannot be read still takes its room; it counts
        // as never used.
        int64_t time = 0;
        if (!ReadFolderInfo(folder, &time, nullptr))
            time = 0;
        // With the time at 20000000 and a delay of 12960000 the limit is 7040000, so a folder last
        // used at 7000000 goes. Time 0 is excluded, or every folder with unreadable info would be
        // deleted as decades old; FreeSpace takes those first instead.
        if (time >= 1 && time < Now() - GetExpirationDelay())
        {
            DeleteRecursive(folder);
            continue;
        }
        AccountFolder(folder, FolderSize(folder), time);
    }
}

std::string BundleCache::GetCacheFolderName(const std::string& url, int version)
{
    // The query goes first, so a '/' inside it never picks the component;
    // host, folders and query then do not change the folder.
    const std::string path = url.substr(0, url.find('?'));
    const size_t slash = path.find_last_of('/');
    std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
    // "a/b/level.bundle?x=1/2" with version 3 gives the key "level.bundle@3"; version 0 gives
    // "level.bundle".
    if (version != 0)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof(suffix), "@%d", version);
        key += suffix;
    }
    // 40 hex digits and the terminating zero.
    char digest[41];
    ComputeSHA1HexDigest(digest, key.data(), key.size());
    return std::string(digest);
}

std::string BundleCache::GetPath(const std::string& name, bool create) const
{
    // That the folder could be made does not show whose it is, so the owner check follows. Without
    // create nothing on disk is looked at, and the caller has to check the path itself.
    if (create && (!CreateDirectory(m_CacheFolder) || !IsOwnPlainFolder(m_CacheFolder)))
        return std::string();
    const std::string path = name.empty() ? m_CacheFolder : m_CacheFolder + "/" + name;
    if (create && !CreateDirectory(path))
        return std::string();
    return path;
}

bool BundleCache::FreeSpace(int64_t bytes)
{
    Mutex::AutoLock lock(m_Lock);
    // Folders never used have time 0 and come first; equal times keep the order in which they were
    // accounted.
    std::stable_sort(m_Folders.begin(), m_Folders.end(),
        [](const CachedFolder& a, const CachedFolder& b) { return a.time < b.time; });
    // With maximum 100, used 90 and 30 wanted, deleting an oldest folder of 25 leaves 35 free and
    // the loop ends. A request above the maximum empties the list and still gives false.
    while (m_MaximumSize - m_UsedSize < bytes && !m_Folders.empty())
    {
        // A copy, because its size is needed after the element has been erased.
        const CachedFolder oldest = m_Folders.front();
        // A folder that is already gone only leaves the accounting. One that cannot be deleted
        // ends the loop, since it would stay at the front and be tried forever.
        if (DeleteRecursive(oldest.path) != 0 && DirectoryExists(oldest.path))
            break;
        m_Folders.erase(m_Folders.begin());
        m_UsedSize -= oldest.bytes;
    }
    return m_MaximumSize - m_UsedSize >= bytes;
}

int64_t BundleCache::WriteFolderInfo(const std::string& folder, const std::vector<std::string>& names) const
{
    // Names "a" and "b" at time 5000 give "-1\n5000\n2\na\nb\n", 14 bytes. The three leading lines
    // are always there, so a real size is never 0 and 0 can mean failure. Names are not checked
    // here; one that IsSafeCacheMemberName refuses makes the folder read as not cached.
    std::string info = "-1\n" + std::to_string(static_cast<long long>(Now())) + "\n";
    info += std::to_string(names.size()) + "\n";
    for (const std::string& name : names)
        info += name + "\n";
    if (!WriteBytesToFile(info.data(), info.size(), folder + "/" + kInfoFileName))
        return 0;
    return static_cast<int64_t>(info.size());
}

void BundleCache::AddCachedFolder(const std::string& folder, int64_t bytes)
{
    // Accounted first, so that the info file's oldest time includes this folder. Each added
    // download also moves the cache's expiration time on.
    AccountFolder(folder, bytes, Now());
    WriteCacheInfo(true);
}

void BundleCache::AccountFolder(const std::string& folder, int64_t bytes, int64_t lastUsed)
{
    Mutex::AutoLock lock(m_Lock);
    // A folder replaced in place is accounted once.
    for (auto it = m_Folders.begin(); it != m_Folders.end(); ++it)
    {
        // Replacing 20 bytes by 30 takes a used size of 100 to 80 and then 110. The same folder
        // can also arrive twice when a download is added while the scan has yet to reach it.
        if (it->path == folder)
        {
            m_UsedSize -= it->bytes;
            m_Folders.erase(it);
            break;
        }
    }
    m_Folders.push_back({folder, bytes, lastUsed});
    m_UsedSize += bytes;
}

std::string BundleCache::FindCachedFolder(const std::string& url, int version) const
{
    // The check on the download's folder covers only the last part of its path; a link in place of
    // the cache folder would be followed unless it is caught here.
    if (!IsOwnPlainFolder(m_CacheFolder))
        return std::string();
    const std::string folder = GetPath(GetCacheFolderName(url, version), false);
    return IsOwnPlainFolder(folder) ? folder : std::string();
}

bool BundleCache::IsVersionCached(const std::string& url, int version) const
{
    const std::string folder = FindCachedFolder(url, version);
    std::vector<std::string> names;
    // Asking for the names makes ReadFolderInfo check the count and each name, so a cut-off list
    // does not pass as cached.
    return !folder.empty() && ReadFolderInfo(folder, nullptr, &names);
}

bool BundleCache::SetNoBackupFlag(const std::string& url, int version, bool exclude) const
{
    ShellServices* shell = GetShellServices();
    const std::string folder = FindCachedFolder(url, version);
    std::vector<std::string> names;
    if (shell == nullptr || folder.empty() || !ReadFolderInfo(folder, nullptr, &names))
        return false;
    // The names were checked to be plain file names of the folder.
    for (const std::string& name : names)
    {
        if (exclude)
            shell->SetNoBackupFlag(folder + "/" + name);
        else
            shell->ResetNoBackupFlag(folder + "/" + name);
    }
    return true;
}

bool BundleCache::MarkAsUsed(const std::string& url, int version)
{
    const std::string folder = FindCachedFolder(url, version);
    std::vector<std::string> names;
    // Reads the names and writes them back unchanged; only the time in the file becomes new.
    if (folder.empty() || !ReadFolderInfo(folder, nullptr, &names) || WriteFolderInfo(folder, names) == 0)
        return false;
    Mutex::AutoLock lock(m_Lock);
    // A folder the worker has not reached yet is not in the list. The result is still true, and
    // the scan will read the new time from disk.
    for (CachedFolder& cached : m_Folders)
    {
        if (cached.path == folder)
            cached.time = Now();
    }
    return true;
}

std::shared_ptr<BundleCache> BundleCacheManager::GetCurrentCache()
{
    Mutex::AutoLock lock(m_Lock);
    return m_Current;
}

void BundleCacheManager::SetCacheRoot(const std::string& folder, int64_t maximumSize)
{
    Mutex::AutoLock lock(m_Lock);
    // Dropped before the new root is checked, so every early return below leaves caching off. If
    // this was the last reference, the old worker is joined here.
    m_Current.reset();
    m_CacheList.clear();
    // Without this the emptied list would pass for the new root's finished one.
    m_CacheListBuilt = false;
    if (folder.empty())
        return;
    const std::string root = PathToAbsolute(folder);
    if (!CreateDirectory(root))
        return;
    if (!IsOwnPlainFolder(root))
    {
        ErrorString(("The bundle cache folder " + root + " is a symbolic link or belongs to another user; downloads are not cached").c_str());
        return;
    }
    // Temporary folders whose lock file nobody holds were left by a run
    // that stopped mid-download.
    std::set<std::string> temporaries;
    if (GetFolderContents(root + "/" + kTempFolderName, temporaries))
    {
        for (const std::string& folder : temporaries)
        {
            const std::string lockFile = folder + "/" + kLockFileName;
            // A folder without a lock file counts as left over as well. The loop variable hides
            // the parameter of the same name; the root was worked out before.
            if (!FileExists(lockFile) || !IsFileOrDirectoryInUse(lockFile))
                DeleteRecursive(folder);
        }
    }
    m_Current = std::make_shared<BundleCache>(root, maximumSize);
}

bool BundleCacheManager::GetTempFolder(std::string& out)
{
    const std::shared_ptr<BundleCache> cache = GetCurrentCache();
    return cache != nullptr && cache->MakeTempFolder(out);
}

bool BundleCache::MakeTempFolder(std::string& out)
{
    Mutex::AutoLock lock(m_Lock);
    const std::string temp = m_Root + "/" + kTempFolderName;
    if (!CreateDirectory(temp) || !IsOwnPlainFolder(temp))
        return false;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        // The process id keeps running processes apart and the counter the downloads of one cache,
        // as in "1234-1".
        const std::string folder
            = temp + "/" + std::to_string(static_cast<long>(getpid())) + "-" + std::to_string(++m_TempCounter);
        // The name can be taken, since the counter starts again with each cache object and process
        // ids are reused. The next round tries the next number.
        if (DirectoryExists(folder))
            continue;
        // Failing to make a free name ends the search, and out is left untouched.
        if (!CreateDirectory(folder))
            return false;
        out = folder;
        return true;
    }
    return false;
}

void BundleCache::ForgetFolders()
{
    Mutex::AutoLock lock(m_Lock);
    // The used size is the sum over this list, so the two are emptied together.
    m_Folders.clear();
    m_UsedSize = 0;
}

bool BundleCacheManager::DeleteCacheFolder(const std::string& name)
{
    const std::shared_ptr<BundleCache> cache = GetCurrentCache();
    // The name is joined onto the root, so it must not lead out of it; "Temp" is refused because
    // it holds downloads still being written.
    if (cache == nullptr || !IsSafeCacheMemberName(name) || name == kTempFolderName)
        return false;
    const std::string folder = cache->GetRoot() + "/" + name;
    if (!DirectoryExists(folder))
        return true;
    if (!IsOwnPlainFolder(folder) || IsFileOrDirectoryInUse(folder))
        return false;
    // The listed caches are closed first: their workers may be reading.
    std::vector<std::shared_ptr<BundleCache>> list;
    {
        Mutex::AutoLock lock(m_Lock);
        // Swapped out under the lock and cleared after it, so that joining the workers does not
        // block other users of the manager.
        list.swap(m_CacheList);
        m_CacheListBuilt = false;
    }
    list.clear();
    // The current cache is a separate object from any list item for the same folder, so its worker
    // is stopped separately. Otherwise it could account folders while they are being deleted.
    if (folder == cache->GetCacheFolder())
        cache->StopIndexing();
    const bool deleted = DeleteRecursive(folder) == 0;
    if (deleted && folder == cache->GetCacheFolder())
        cache->ForgetFolders();
    return deleted;
}

bool BundleCacheManager::CleanCache()
{
    const std::shared_ptr<BundleCache> cache = GetCurrentCache();
    if (cache == nullptr)
        return false;
    // Cuts the root and the slash after it: root "/r" and folder "/r/Shared" give position 3 and
    // the name "Shared".
    return DeleteCacheFolder(cache->GetCacheFolder().substr(cache->GetRoot().size() + 1));
}

std::vector<std::shared_ptr<BundleCache>> BundleCacheManager::GetCacheList()
{
    Mutex::AutoLock lock(m_Lock);
    if (m_CacheListBuilt || m_Current == nullptr)
        return m_CacheList;
    // A flag and not a test for an empty list, so a root without caches is not searched again on
    // each call.
    m_CacheListBuilt = true;
    const std::string root = m_Current->GetRoot();
    std::set<std::string> folders;
    GetFolderContents(root, folders);
    for (const std::string& folder : folders)
    {
        const std::string name = folder.substr(root.size() + 1);
        if (name == kTempFolderName || !IsSafeCacheMemberName(name) || !IsOwnPlainFolder(folder))
            continue;
        auto cache = std::make_shared<BundleCache>(root, m_Current->GetMaximumSize(), name, BundleCache::kOpenAsListed);
        if (cache->GetExpirationTime() < BundleCache::Now())
        {
            // The constructor has already started a worker on this folder; the reset joins it
            // before the folder is deleted.
            cache.reset();
            if (!IsFileOrDirectoryInUse(folder))
                DeleteRecursive(folder);
            continue;
        }
        m_CacheList.push_back(std::move(cache));
    }
    return m_CacheList;
}

int64_t BundleCacheManager::GetExpirationDelay()
{
    const std::shared_ptr<BundleCache> cache = GetCurrentCache();
    return cache != nullptr ? cache->GetExpirationDelay() : BundleCache::kExpirationDelaySeconds;
}

void BundleCacheManager::SetExpirationDelay(int64_t seconds)
{
    // Without a cache the value is dropped, not kept for a cache set later.
    if (const std::shared_ptr<BundleCache> cache = GetCurrentCache())
        cache->SetExpirationDelay(seconds);
}

BundleCacheManager& GetBundleCacheManager()
{
    // Never deleted, so it stays usable while other static objects are destroyed at exit. The
    // language makes its first creation safe between threads.
    static BundleCacheManager* manager = new BundleCacheManager();
    return *manager;
}

std::string UrlForDisplay(const std::string& url)
{
    // Cut first, so that a "://" or "@" inside the query cannot mislead the search below.
    std::string shown = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = shown.find("://");
    if (scheme != std::string::npos)
    {
        const size_t authority = scheme + 3;
        const size_t pathStart = shown.find('/', authority);
        const size_t at = shown.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
        if (at != std::string::npos && at >= authority)
            shown.erase(authority, at + 1 - authority);
    }
    return shown;
}
