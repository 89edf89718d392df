// Downloads with a cache key written into a bundle cache in a scratch
// folder: committed folders, the fall-back to memory, hostile directories,
// cut downloads, eviction, and the decoders' reserved dictionary block.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Loading/WebStream/WebStreamLzmaAllocator.h"
#include "Tests/Runtime/Core/Support/QuietShellServices.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"
#include "Tools/DataBuild/WebStreamContainerWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char* const kUrl = "https://user:secret@bundles.example/pack.nuvra?token=abc";

std::vector<uint8_t> CacheBytes(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 13 + seed + (i >> 11));
    return bytes;
}

std::vector<uint8_t> CacheContainer(const std::vector<WebStreamContainerFile>& files, bool compressed)
{
    WebStreamContainerOptions options;
    options.compressed = compressed;
    WebStreamContainer container;
    std::string error;
    EXPECT_TRUE(WriteWebStreamContainer(files, options, container, error)) << error;
    return container.bytes;
}

std::vector<WebStreamContainerFile> CacheSampleFiles()
{
    return {{"CAB-main", CacheBytes(300000, 1)}, {"empty", {}}, {"CAB-extra", CacheBytes(4000, 2)}};
}
}

// Another process holding an exclusive flock on a file until released.
class LockHolder
{
public:
    ~LockHolder() { Release(); }
    bool Hold(const std::string& path)
    {
        int locked[2];
        if (pipe(locked) != 0 || pipe(m_Release) != 0)
            return false;
        m_Child = fork();
        if (m_Child == -1)
            return false;
        if (m_Child == 0)
        {
            // Only the parent writes to release: closing its end here lets the
            // read below end when the parent closes its own.
            close(m_Release[1]);
            close(locked[0]);
            const int fd = open(path.c_str(), O_RDONLY);
            const char ready = (fd >= 0 && flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
            (void)!write(locked[1], &ready, 1);
            char done;
            (void)!read(m_Release[0], &done, 1);
            _exit(0);
        }
        close(locked[1]);
        close(m_Release[0]);
        char ready = 0;
        const bool held = read(locked[0], &ready, 1) == 1 && ready == 'y';
        close(locked[0]);
        return held;
    }
    void Release()
    {
        if (m_Child <= 0)
            return;
        close(m_Release[1]);
        int status = 0;
        waitpid(m_Child, &status, 0);
        m_Child = 0;
    }

private:
    pid_t m_Child = 0;
    int m_Release[2] = { -1, -1 };
};

class WebStreamDiskCache : public ::testing::Test
{
protected:
    void SetUp() override { UseCache(kDefaultBundleCacheSize); }
    void TearDown() override { GetBundleCacheManager().SetCacheRoot("", 0); }

    void UseCache(int64_t maximumSize) { GetBundleCacheManager().SetCacheRoot(m_Folder.Path() + "/cache", maximumSize); }
    std::string Root() const { return m_Folder.Path() + "/cache"; }
    std::string CachedFolder(int version) const
    {
        return Root() + "/Shared/" + BundleCache::GetCacheFolderName(kUrl, version);
    }
    std::set<std::string> Contents(const std::string& folder) const
    {
        std::set<std::string> contents;
        GetFolderContents(folder, contents);
        return contents;
    }

    // Feeds the bytes in 131072-byte slices, as a request hands them over.
    WebStreamDownload* Download(const std::vector<uint8_t>& bytes, int version)
    {
        WebStreamDownload* download = new WebStreamDownload(kUrl, version, 0);
        download->Retain();
        const size_t slice = 131072;
        for (size_t at = 0; at < bytes.size(); at += slice)
        {
            const size_t length = std::min(slice, bytes.size() - at);
            download->FeedData(bytes.data() + at, length, at + length == bytes.size());
            UpdateAllWebStreams();
        }
        if (bytes.empty())
            download->FeedData(nullptr, 0, true);
        download->WaitForCompletion();
        return download;
    }

    TestTempFolder m_Folder;
};

TEST_F(WebStreamDiskCache, CommitsOneFilePerEntryUnderTheDownloadsName)
{
    const std::vector<WebStreamContainerFile> files = CacheSampleFiles();
    for (bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed ? "NuvraWeb" : "NuvraRaw");
        const int version = compressed ? 7 : 0;
        // A folder of the same name from before is replaced.
        ASSERT_TRUE(CreateDirectory(Root()) && CreateDirectory(Root() + "/Shared") && CreateDirectory(CachedFolder(version)));
        ASSERT_TRUE(WriteBytesToFile("old", 3, CachedFolder(version) + "/stale"));

        WebStreamDownload* download = Download(CacheContainer(files, compressed), version);
        EXPECT_EQ("", download->GetError());
        EXPECT_TRUE(download->IsReady());
        EXPECT_TRUE(download->HasCacheKey());
        EXPECT_EQ(compressed ? 1 : 3, download->GetReader()->GetKind());
        download->Release();

        const std::string folder = CachedFolder(version);
        // hashlib.sha1(b"pack.nuvra@7") and hashlib.sha1(b"pack.nuvra").
        EXPECT_EQ(folder, Root() + "/Shared/" +
                (compressed ? "85a4db66ede7889a124caf5b500ff8227344b97f" : "aa2fffd976706cf0d2e148d2c3ce5a6b2b1de6e3"));
        EXPECT_EQ((std::set<std::string>{folder + "/CAB-main", folder + "/empty", folder + "/CAB-extra", folder + "/__info"}),
            Contents(folder));
        for (const WebStreamContainerFile& file : files)
        {
            std::string stored;
            ASSERT_TRUE(ReadFileToBuffer(stored, folder + "/" + file.name)) << file.name;
            EXPECT_TRUE(stored == std::string(file.bytes.begin(), file.bytes.end())) << file.name;
        }
        EXPECT_TRUE(Contents(Root() + "/Temp").empty());
    }
    // The query is not part of the name.
    EXPECT_EQ(BundleCache::GetCacheFolderName("https://a/b", 3), BundleCache::GetCacheFolderName("https://a/b?x=1", 3));
    EXPECT_EQ("https://bundles.example/pack.nuvra", UrlForDisplay(kUrl));
}

// The folder name hashes the URL's last path component (query cut first)
// and "@<version>" for a version other than 0. Digests from Python's hashlib
// (hashlib.sha1(key.encode()).hexdigest()).
TEST(BundleCacheFolderName, HashesTheLastComponentAndTheVersion)
{
    struct Case
    {
        const char* url;
        int version;
        const char* digest;
    };
    const Case cases[] = {
        { "https://bundles.example/pack.nuvra", 0, "aa2fffd976706cf0d2e148d2c3ce5a6b2b1de6e3" },
        { "https://bundles.example/pack.nuvra", 3, "ebd8dda248ebd168f9788e61d6b7a347135d9e7a" },
        { "https://bundles.example/pack.nuvra?x=1", 3, "ebd8dda248ebd168f9788e61d6b7a347135d9e7a" },
        { "http://mirror.example:8080/other/folder/pack.nuvra", 3, "ebd8dda248ebd168f9788e61d6b7a347135d9e7a" },
        { "https://bundles.example/pack.nuvra?path=a/b", 0, "aa2fffd976706cf0d2e148d2c3ce5a6b2b1de6e3" },
        { "https://a/b", 0, "e9d71f5ee7c92d6dc9e92ffdad17b8bd49418f98" },
        { "https://a/b?x=1", 3, "057c82dfadbb08871d57943deb439a00f5f4a15a" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BundleCache::GetCacheFolderName(c.url, c.version), c.digest) << c.url << " " << c.version;
}

TEST_F(WebStreamDiskCache, DownloadsTheCacheCannotTakeStayInMemory)
{
    struct Case
    {
        const char* what;
        std::vector<WebStreamContainerFile> files;
        int64_t cacheSize;
    };
    const std::vector<Case> cases = {
        {"cache full", CacheSampleFiles(), 1000},
        {"parent folder", {{"../escaped", CacheBytes(100, 3)}}, kDefaultBundleCacheSize},
        {"nested path", {{"sub/file", CacheBytes(100, 4)}}, kDefaultBundleCacheSize},
        {"absolute path", {{"/tmp/nuvra-escaped", CacheBytes(100, 5)}}, kDefaultBundleCacheSize},
        {"cache's own file", {{"__info", CacheBytes(100, 6)}}, kDefaultBundleCacheSize},
        {"name twice", {{"twice", CacheBytes(100, 7)}, {"twice", CacheBytes(50, 8)}}, kDefaultBundleCacheSize},
    };
    for (const Case& c : cases)
    {
        for (bool compressed : {false, true})
        {
            SCOPED_TRACE(testing::Message() << c.what << (compressed ? " NuvraWeb" : " NuvraRaw"));
            UseCache(c.cacheSize);
            WebStreamDownload* download = Download(CacheContainer(c.files, compressed), 0);
            EXPECT_EQ("", download->GetError());
            EXPECT_TRUE(download->IsDone());
            EXPECT_FALSE(download->HasCacheKey());
            EXPECT_EQ(compressed ? 0 : 2, download->GetReader()->GetKind());
            const std::vector<WebStreamEntry> entries = download->GetReader()->GetEntries();
            ASSERT_EQ(c.files.size(), entries.size());
            EXPECT_NE(nullptr, entries[0].blocks);
            download->Release();
            EXPECT_FALSE(DirectoryExists(CachedFolder(0)));
            EXPECT_TRUE(Contents(Root() + "/Temp").empty());
        }
    }
    EXPECT_FALSE(FileExists(Root() + "/escaped"));
    EXPECT_FALSE(FileExists(m_Folder.Path() + "/escaped"));
    EXPECT_FALSE(FileExists("/tmp/nuvra-escaped"));
    // Without a cache every download stays in memory.
    GetBundleCacheManager().SetCacheRoot("", 0);
    WebStreamDownload* download = Download(CacheContainer(CacheSampleFiles(), false), 0);
    EXPECT_EQ("", download->GetError());
    EXPECT_EQ(2, download->GetReader()->GetKind());
    download->Release();
}

TEST_F(WebStreamDiskCache, CutDownloadsLeaveNothingBehind)
{
    for (bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed ? "NuvraWeb" : "NuvraRaw");
        std::vector<uint8_t> bytes = CacheContainer(CacheSampleFiles(), compressed);
        bytes.resize(bytes.size() * 2 / 3);
        WebStreamDownload* download = Download(bytes, 0);
        EXPECT_TRUE(download->IsDone());
        EXPECT_EQ("Bad file length.", download->GetError());
        download->Release();
        EXPECT_FALSE(DirectoryExists(CachedFolder(0)));
        EXPECT_TRUE(Contents(Root() + "/Temp").empty());
    }
    // A download released mid-way removes its temporary folder too.
    const std::vector<uint8_t> bytes = CacheContainer(CacheSampleFiles(), false);
    WebStreamDownload* download = new WebStreamDownload(kUrl, 0, 0);
    download->Retain();
    download->FeedData(bytes.data(), 200000, false);
    download->Release();
    EXPECT_TRUE(Contents(Root() + "/Temp").empty());
}

TEST_F(WebStreamDiskCache, MakesRoomByDeletingTheOldestFolders)
{
    const std::vector<uint8_t> bytes = CacheContainer(CacheSampleFiles(), false);
    UseCache(500000);
    for (int version : {1, 2})
    {
        WebStreamDownload* download = Download(bytes, version);
        EXPECT_EQ("", download->GetError());
        EXPECT_TRUE(download->HasCacheKey());
        download->Release();
    }
    EXPECT_FALSE(DirectoryExists(CachedFolder(1)));
    EXPECT_TRUE(DirectoryExists(CachedFolder(2)));
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    EXPECT_GE(cache->GetUsedSize(), 304000);
    EXPECT_LE(cache->GetUsedSize(), 500000);
    // A later run finds the folder and its size again.
    UseCache(500000);
    cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    cache->WaitForIndex();
    EXPECT_GE(cache->GetUsedSize(), 304000);
}

TEST_F(WebStreamDiskCache, StaleTemporaryFoldersAreRemovedHeldOnesKept)
{
    const std::string stale = Root() + "/Temp/stale";
    const std::string held = Root() + "/Temp/held";
    ASSERT_TRUE(CreateDirectory(Root() + "/Temp") && CreateDirectory(stale) && CreateDirectory(held));
    ASSERT_TRUE(WriteBytesToFile("", 0, stale + "/__lock") && WriteBytesToFile("x", 1, stale + "/part"));
    ASSERT_TRUE(WriteBytesToFile("", 0, held + "/__lock"));
    // Another process (a second run still downloading) holds the lock.
    LockHolder holder;
    ASSERT_TRUE(holder.Hold(held + "/__lock"));
    UseCache(kDefaultBundleCacheSize);
    EXPECT_FALSE(DirectoryExists(stale));
    EXPECT_TRUE(DirectoryExists(held));
    holder.Release();
    // Once that process is gone, a later start removes the folder.
    UseCache(kDefaultBundleCacheSize);
    EXPECT_FALSE(DirectoryExists(held));
}

TEST_F(WebStreamDiskCache, FoldersThatAreLinksOrForeignAreNotUsed)
{
    // A root reached through a symbolic link is refused, so downloads stay in memory.
    const std::string real = m_Folder.Path() + "/real";
    const std::string link = m_Folder.Path() + "/link";
    ASSERT_TRUE(CreateDirectory(real));
    ASSERT_EQ(0, symlink(real.c_str(), link.c_str()));
    GetBundleCacheManager().SetCacheRoot(link, kDefaultBundleCacheSize);
    EXPECT_EQ(nullptr, GetBundleCacheManager().GetCurrentCache());
    WebStreamDownload* download = Download(CacheContainer(CacheSampleFiles(), false), 0);
    EXPECT_FALSE(download->HasCacheKey());
    download->Release();
    EXPECT_TRUE(Contents(real).empty());

    // A root another user owns is refused too (only root can make one).
    if (geteuid() == 0)
    {
        const std::string foreign = m_Folder.Path() + "/foreign";
        ASSERT_TRUE(CreateDirectory(foreign));
        ASSERT_EQ(0, chown(foreign.c_str(), 4242, 4242));
        GetBundleCacheManager().SetCacheRoot(foreign, kDefaultBundleCacheSize);
        EXPECT_EQ(nullptr, GetBundleCacheManager().GetCurrentCache());
    }

    // A linked bundle folder in the root is neither counted nor evicted
    // through: the folder it points at keeps its files.
    const std::string outside = m_Folder.Path() + "/outside";
    ASSERT_TRUE(CreateDirectory(outside));
    ASSERT_TRUE(WriteBytesToFile("-1\n1\n0\n", 7, outside + "/__info"));
    ASSERT_TRUE(WriteBytesToFile(std::string(5000, 'x').data(), 5000, outside + "/payload"));
    ASSERT_TRUE(CreateDirectory(Root()) && CreateDirectory(Root() + "/Shared"));
    ASSERT_EQ(0, symlink(outside.c_str(), (Root() + "/Shared/linked").c_str()));
    UseCache(kDefaultBundleCacheSize);
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    cache->WaitForIndex();
    EXPECT_EQ(0, cache->GetUsedSize());
    EXPECT_TRUE(cache->FreeSpace(kDefaultBundleCacheSize));
    EXPECT_TRUE(FileExists(outside + "/payload"));

    // A cache folder that is itself a link is neither read nor written.
    ASSERT_EQ(0, DeleteRecursive(Root() + "/Shared"));
    ASSERT_EQ(0, symlink(outside.c_str(), (Root() + "/Shared").c_str()));
    UseCache(kDefaultBundleCacheSize);
    cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    EXPECT_EQ(0, cache->GetUsedSize());
    EXPECT_EQ("", cache->GetPath("", true));
}

TEST_F(WebStreamDiskCache, FolderInfoListsOnlyPlainMemberNames)
{
    struct Case
    {
        const char* info;
        bool ok;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"-1\n1700000000\n2\nCAB-a\nCAB-b\n", true, {"CAB-a", "CAB-b"}},
        {"-1\n5\n1\nCAB-a\nextra\n", true, {"CAB-a"}},
        {"-1\n5\n0\n", true, {}},
        {"1700000000\n1\nCAB-a\n", false, {}}, // no marker
        {"-1\n5\n", false, {}},
        {"-1\n5\n3\nCAB-a\n", false, {}},          // fewer names than counted
        {"-1\n5\n2000000000\nCAB-a\n", false, {}}, // a count no file backs
        {"-1\n5\n-2\n", false, {}},
        {"-1\n5\n1\n../outside\n", false, {}},
        {"-1\n5\n1\n/etc/passwd\n", false, {}},
        {"-1\n5\n1\n..\n", false, {}},
        {"-1\n5\n1\n__lock\n", false, {}},
        {"-1\n5\n2\nCAB-a\n\n", false, {}},
    };
    const std::string folder = m_Folder.Path() + "/info";
    ASSERT_TRUE(CreateDirectory(folder));
    for (const Case& c : cases)
    {
        ASSERT_TRUE(WriteBytesToFile(c.info, std::strlen(c.info), folder + "/__info"));
        std::vector<std::string> names;
        EXPECT_EQ(BundleCache::ReadFolderInfo(folder, nullptr, &names), c.ok) << c.info;
        if (c.ok)
        {
            EXPECT_EQ(names, c.names) << c.info;
        }
    }
    int64_t time = 0;
    EXPECT_TRUE(BundleCache::ReadFolderInfo(folder, &time, nullptr));
    EXPECT_EQ(time, 5);
    EXPECT_FALSE(BundleCache::ReadFolderInfo(m_Folder.Path() + "/missing", &time, nullptr));
}

namespace
{
int64_t s_TestNow = 0;
int64_t TestClock()
{
    return s_TestNow;
}
}

TEST_F(WebStreamDiskCache, UnusedFoldersExpireAndUseKeepsThem)
{
    const int64_t start = 1700000000;
    s_TestNow = start;
    BundleCache::SetClock(&TestClock);
    const std::vector<uint8_t> bytes = CacheContainer(CacheSampleFiles(), false);
    for (int version : {1, 2})
        Download(bytes, version)->Release();
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    EXPECT_TRUE(cache->IsVersionCached(kUrl, 1));
    EXPECT_TRUE(cache->IsVersionCached(kUrl, 2));
    EXPECT_FALSE(cache->IsVersionCached(kUrl, 3));
    EXPECT_FALSE(cache->MarkAsUsed(kUrl, 3));

    // Version 2 is used just before the delay runs out; version 1 is not.
    s_TestNow = start + BundleCache::kExpirationDelaySeconds - 5;
    EXPECT_TRUE(cache->MarkAsUsed(kUrl, 2));
    s_TestNow = start + BundleCache::kExpirationDelaySeconds + 10;
    UseCache(kDefaultBundleCacheSize);
    cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    cache->WaitForIndex();
    EXPECT_FALSE(DirectoryExists(CachedFolder(1)));
    EXPECT_TRUE(cache->IsVersionCached(kUrl, 2));
    EXPECT_GE(cache->GetUsedSize(), 304000);
    EXPECT_LT(cache->GetUsedSize(), 2 * 304000);
    BundleCache::SetClock(nullptr);
}

// A named cache keeps its own expiration time in its "__info"; other caches
// of the root whose time has passed go when a cache opens, unless something
// in them is in use. The delay is capped at the longest allowed.
TEST_F(WebStreamDiskCache, CachesCarryTheirExpirationAndExpiredOnesGo)
{
    const int64_t start = 1700000000;
    s_TestNow = start;
    BundleCache::SetClock(&TestClock);
    Download(CacheContainer(CacheSampleFiles(), false), 1)->Release();
    int64_t expiration = 0;
    int64_t oldest = 0;
    ASSERT_TRUE(BundleCache::ReadCacheInfo(Root() + "/Shared", expiration, oldest));
    EXPECT_EQ(start + BundleCache::kExpirationDelaySeconds, expiration);
    EXPECT_EQ(start, oldest);

    const std::string old = Root() + "/Old";
    const std::string held = Root() + "/Held";
    const std::string fresh = Root() + "/Fresh";
    for (const std::string& folder : { old, held, fresh })
        ASSERT_TRUE(CreateDirectory(folder) && WriteBytesToFile("x", 1, folder + "/member"));
    const std::string past = std::to_string(start - 1) + "\n1\n0\n";
    ASSERT_TRUE(WriteBytesToFile(past.data(), past.size(), old + "/__info"));
    ASSERT_TRUE(WriteBytesToFile(past.data(), past.size(), held + "/__info"));
    // A one-line file is valid too.
    const std::string later = std::to_string(start + 100) + "\n";
    ASSERT_TRUE(WriteBytesToFile(later.data(), later.size(), fresh + "/__info"));
    LockHolder holder;
    ASSERT_TRUE(holder.Hold(held + "/member"));
    UseCache(kDefaultBundleCacheSize);
    EXPECT_FALSE(DirectoryExists(old));
    EXPECT_TRUE(DirectoryExists(held));
    EXPECT_TRUE(DirectoryExists(fresh));
    EXPECT_TRUE(DirectoryExists(CachedFolder(1)));
    holder.Release();

    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    s_TestNow = start + 50;
    cache->SetExpirationDelay(3600);
    ASSERT_TRUE(BundleCache::ReadCacheInfo(Root() + "/Shared", expiration, oldest));
    EXPECT_EQ(start + 50 + 3600, expiration);
    LogCapture log;
    cache->SetExpirationDelay(20000000);
    EXPECT_TRUE(log.Contains("Cache expiration may not be higher then 12960000")) << log.Text();
    EXPECT_EQ(BundleCache::kExpirationDelaySeconds, cache->GetExpirationDelay());
    BundleCache::SetClock(nullptr);
}

TEST(WebStreamLzmaAllocator, ReusesOneDictionaryBlock)
{
    void* first = WebStreamLzmaAlloc(kWebStreamLzmaReserveSize);
    void* second = WebStreamLzmaAlloc(kWebStreamLzmaReserveSize);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(second) % 16);
    WebStreamLzmaFree(second);  // an ordinary block: freed
    WebStreamLzmaFree(first);   // the reserve: kept
    void* again = WebStreamLzmaAlloc(kWebStreamLzmaReserveSize);
    EXPECT_EQ(first, again);
    void* other = WebStreamLzmaAlloc(100);
    EXPECT_NE(nullptr, other);
    WebStreamLzmaFree(other);
    // Released while in use: its holder's free gives it back.
    ReleaseLzmaReserve();
    WebStreamLzmaFree(again);
    void* fresh = WebStreamLzmaAlloc(kWebStreamLzmaReserveSize);
    EXPECT_NE(nullptr, fresh);
    WebStreamLzmaFree(fresh);
    ReleaseLzmaReserve();
}

TEST_F(WebStreamDiskCache, CleaningDeletesOnlyTheNamedCacheAndNothingInUse)
{
    WebStreamDownload* download = Download(CacheContainer(CacheSampleFiles(), false), 2);
    ASSERT_EQ("", download->GetError());
    download->Release();
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    EXPECT_GT(cache->GetUsedSize(), 0);

    // Names that are not one plain folder of the root, and the root's own
    // temporary folder, are refused; a link is removed, never followed.
    const std::string outside = m_Folder.Path() + "/outside";
    ASSERT_TRUE(CreateDirectory(outside) && WriteBytesToFile("x", 1, outside + "/keep"));
    ASSERT_EQ(0, symlink(outside.c_str(), (Root() + "/Linked").c_str()));
    for (const char* name : { "", "..", "../outside", "Shared/..", "Temp", "Linked" })
        EXPECT_FALSE(GetBundleCacheManager().DeleteCacheFolder(name)) << name;
    ASSERT_EQ(0, symlink(outside.c_str(), (CachedFolder(2) + "/linked").c_str()));

    // A file held by another process keeps the whole cache.
    LockHolder holder;
    ASSERT_TRUE(holder.Hold(CachedFolder(2) + "/CAB-main"));
    EXPECT_FALSE(GetBundleCacheManager().CleanCache());
    EXPECT_TRUE(DirectoryExists(CachedFolder(2)));
    holder.Release();

    EXPECT_TRUE(GetBundleCacheManager().CleanCache());
    EXPECT_FALSE(DirectoryExists(Root() + "/Shared"));
    EXPECT_EQ(0, cache->GetUsedSize());
    EXPECT_TRUE(FileExists(outside + "/keep"));
    EXPECT_TRUE(DirectoryExists(Root()));
}

namespace
{
// A cached bundle folder as an earlier run left it: its "__info" with the
// last-used time and one member file of the given size.
void LeaveBundleFolder(const std::string& folder, int64_t lastUsed, size_t bytes)
{
    ASSERT_TRUE(CreateDirectory(folder));
    const std::string info = "-1\n" + std::to_string(lastUsed) + "\n1\nCAB-left\n";
    ASSERT_TRUE(WriteBytesToFile(info.data(), info.size(), folder + "/__info"));
    ASSERT_TRUE(WriteBytesToFile(std::string(bytes, 'b').data(), bytes, folder + "/CAB-left"));
}

int64_t InfoSize(int64_t lastUsed)
{
    return static_cast<int64_t>(("-1\n" + std::to_string(lastUsed) + "\n1\nCAB-left\n").size());
}
}

// The folders of a cache are indexed by its worker thread: an entry last used
// exactly the expiration delay ago is kept, one a second older deleted.
// Cleaning while the worker still scans stops it first and leaves the index
// empty.
TEST_F(WebStreamDiskCache, TheIndexIsBuiltByAWorkerThatCleaningStops)
{
    const int64_t now = 1700000000;
    s_TestNow = now;
    BundleCache::SetClock(&TestClock);
    const std::string shared = Root() + "/Shared";
    ASSERT_TRUE(CreateDirectory(shared));
    const int64_t limit = now - BundleCache::kExpirationDelaySeconds;
    LeaveBundleFolder(shared + "/kept", limit, 1000);
    LeaveBundleFolder(shared + "/expired", limit - 1, 1000);
    LeaveBundleFolder(shared + "/recent", now, 3000);
    UseCache(kDefaultBundleCacheSize);
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    cache->WaitForIndex();
    EXPECT_TRUE(DirectoryExists(shared + "/kept"));
    EXPECT_FALSE(DirectoryExists(shared + "/expired"));
    EXPECT_EQ(1000 + InfoSize(limit) + 3000 + InfoSize(now), cache->GetUsedSize());
    int64_t expiration = 0;
    int64_t oldest = 0;
    ASSERT_TRUE(BundleCache::ReadCacheInfo(shared, expiration, oldest));
    EXPECT_EQ(now + BundleCache::kExpirationDelaySeconds, expiration);
    EXPECT_EQ(limit, oldest);

    for (int i = 0; i < 400; ++i)
        LeaveBundleFolder(shared + "/many" + std::to_string(i), now, 10);
    UseCache(kDefaultBundleCacheSize);
    cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    EXPECT_TRUE(GetBundleCacheManager().CleanCache());
    EXPECT_TRUE(cache->IsIndexReady());
    EXPECT_EQ(0, cache->GetUsedSize());
    EXPECT_FALSE(DirectoryExists(shared));
    EXPECT_TRUE(cache->FreeSpace(kDefaultBundleCacheSize));
    BundleCache::SetClock(nullptr);
}

// The cache list opens every cache of the root but "Temp" with its stored
// expiration time and its own index; expired caches are deleted instead,
// unless a file in them is held. The list is kept until a cache folder goes.
TEST_F(WebStreamDiskCache, TheCacheListGivesEachLiveCache)
{
    const int64_t now = 1700000000;
    s_TestNow = now;
    BundleCache::SetClock(&TestClock);
    const std::string fresh = Root() + "/Fresh";
    const std::string old = Root() + "/Old";
    const std::string held = Root() + "/Held";
    const std::string outside = m_Folder.Path() + "/outside";
    ASSERT_TRUE(CreateDirectory(Root() + "/Shared"));
    UseCache(kDefaultBundleCacheSize);
    GetBundleCacheManager().GetCurrentCache()->WaitForIndex();
    for (const std::string& folder : { fresh, old, held, outside })
        ASSERT_TRUE(CreateDirectory(folder));
    const std::string later = std::to_string(now + 100) + "\n1\n0\n";
    const std::string past = std::to_string(now - 1) + "\n";
    ASSERT_TRUE(WriteBytesToFile(later.data(), later.size(), fresh + "/__info"));
    ASSERT_TRUE(WriteBytesToFile(past.data(), past.size(), old + "/__info"));
    ASSERT_TRUE(WriteBytesToFile(past.data(), past.size(), outside + "/__info"));
    LeaveBundleFolder(fresh + "/bundle", now, 5000);
    LeaveBundleFolder(held + "/bundle", now, 10);
    ASSERT_TRUE(WriteBytesToFile(past.data(), past.size(), held + "/__info"));
    ASSERT_EQ(0, symlink(outside.c_str(), (Root() + "/Linked").c_str()));
    LockHolder holder;
    ASSERT_TRUE(holder.Hold(held + "/bundle/CAB-left"));

    const std::vector<std::shared_ptr<BundleCache>> list = GetBundleCacheManager().GetCacheList();
    holder.Release();
    std::vector<std::string> names;
    for (const std::shared_ptr<BundleCache>& cache : list)
    {
        names.push_back(cache->GetName());
        cache->WaitForIndex();
    }
    EXPECT_EQ((std::vector<std::string>{ "Fresh", "Shared" }), names);
    EXPECT_FALSE(DirectoryExists(old));
    EXPECT_TRUE(DirectoryExists(held));
    EXPECT_TRUE(FileExists(outside + "/__info"));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(now + 100, list[0]->GetExpirationTime());
    EXPECT_EQ(5000 + InfoSize(now), list[0]->GetUsedSize());
    EXPECT_EQ(now + BundleCache::kExpirationDelaySeconds, list[1]->GetExpirationTime());
    EXPECT_EQ(list, GetBundleCacheManager().GetCacheList());

    EXPECT_TRUE(GetBundleCacheManager().DeleteCacheFolder("Fresh"));
    EXPECT_EQ(1u, GetBundleCacheManager().GetCacheList().size());
    BundleCache::SetClock(nullptr);
}

namespace
{
class BackupMarks : public QuietShellServices
{
public:
    void SetNoBackupFlag(const std::string& path) override { marks.push_back("+" + path); }
    void ResetNoBackupFlag(const std::string& path) override { marks.push_back("-" + path); }
    std::vector<std::string> marks;
};
}

// Backup marks go on the files an entry's "__info" lists, inside its folder;
// a folder that is a link is not used.
TEST_F(WebStreamDiskCache, BackupMarksGoOnTheListedMemberFiles)
{
    Download(CacheContainer(CacheSampleFiles(), false), 2)->Release();
    std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
    ASSERT_NE(nullptr, cache);
    BackupMarks shell;
    EXPECT_FALSE(cache->SetNoBackupFlag(kUrl, 2, true));
    SetShellServices(&shell);
    EXPECT_TRUE(cache->SetNoBackupFlag(kUrl, 2, true));
    EXPECT_TRUE(cache->SetNoBackupFlag(kUrl, 2, false));
    EXPECT_FALSE(cache->SetNoBackupFlag(kUrl, 3, true));
    std::vector<std::string> names;
    ASSERT_TRUE(BundleCache::ReadFolderInfo(CachedFolder(2), nullptr, &names));
    ASSERT_EQ(2 * names.size(), shell.marks.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_EQ("+" + CachedFolder(2) + "/" + names[i], shell.marks[i]);
        EXPECT_EQ("-" + CachedFolder(2) + "/" + names[i], shell.marks[names.size() + i]);
    }

    const std::string outside = m_Folder.Path() + "/outside";
    ASSERT_EQ(0, std::rename(CachedFolder(2).c_str(), outside.c_str()));
    ASSERT_EQ(0, symlink(outside.c_str(), CachedFolder(2).c_str()));
    shell.marks.clear();
    EXPECT_FALSE(cache->SetNoBackupFlag(kUrl, 2, true));
    EXPECT_FALSE(cache->IsVersionCached(kUrl, 2));
    EXPECT_TRUE(shell.marks.empty());
    SetShellServices(nullptr);
}
