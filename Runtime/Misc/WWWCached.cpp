// The cache-backed web request (see WWWCached.h).
#include "Runtime/Misc/WWWCached.h"

#include "Runtime/Core/Platform/ShellServices.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Misc/AsyncCachedNuvraWebStream.h"

#include <map>

namespace
{
const char* const kDataMessage = "WWWCached data can only be accessed using the assetBundle property!";
const double kBlockingSleepSeconds = 0.05;
}

WWWCached::WWWCached(const std::string& url, int version, uint32_t crc)
    : WWW(false, version, crc), m_Url(url), m_Version(version), m_CRC(crc)
{
    // With caching off or no cache open, the request goes straight to a download kept in memory.
    if (!GetBundleCacheManager().IsCachingEnabled() || !StartCachedLoad())
        StartDownload(false);
}

WWWCached::~WWWCached()
{
    // Gives back the request's references only; a bundle that was already made is not unloaded
    // here.
    ReleaseCachedLoad();
    ReleaseDownload();
}

const uint8_t* WWWCached::GetData()
{
    ErrorString(kDataMessage);
    return nullptr;
}

const uint8_t* WWWCached::GetPartialData()
{
    ErrorString(kDataMessage);
    return nullptr;
}

size_t WWWCached::GetSize()
{
    ErrorString(kDataMessage);
    return 0;
}

size_t WWWCached::GetPartialSize()
{
    ErrorString(kDataMessage);
    return 0;
}

bool WWWCached::StartCachedLoad()
{
    if (GetBundleCacheManager().GetCurrentCache() == nullptr)
        return false;
    m_CachedLoad = CreateCachedBundleLoadOperation(m_Url, m_Version, m_CRC);
    return m_CachedLoad != nullptr;
}

void WWWCached::StartDownload(bool writeToCache)
{
    // Also called to replace a finished download, whose reference must be given back before the
    // pointer is overwritten.
    ReleaseDownload();
    // Queries carry tokens: the URL is shown without them.
    ConsolePrintf("starting www download: %s\n", UrlForDisplay(m_Url).c_str());
    ShellServices* shell = GetShellServices();
    m_Download = shell != nullptr
        ? shell->CreateWebRequest(m_Url.c_str(), nullptr, -1, std::map<std::string, std::string>(), writeToCache, m_Version, m_CRC)
        : nullptr;
    // Without a shell or a request there is nothing to poll, so the request finishes at once with
    // an error.
    if (m_Download == nullptr)
    {
        SetErrorMessage("Web requests are not available in this run");
        m_Done = true;
        return;
    }
    // Set after ReleaseDownload, which clears it, and only for a download that really exists.
    m_DownloadAskedForCache = writeToCache;
    // Each download is a new object, so the recorded priority is applied again.
    m_Download->SetThreadPriority(GetThreadPriority());
}

void WWWCached::ReleaseDownload()
{
    if (m_Download != nullptr)
        m_Download->Release();
    m_Download = nullptr;
    m_DownloadAskedForCache = false;
}

void WWWCached::ReleaseCachedLoad()
{
    if (m_CachedLoad != nullptr)
        m_CachedLoad->Release();
    m_CachedLoad = nullptr;
}

bool WWWCached::DownloadWritesCache()
{
    // Asking for the cache is not enough: the stream must exist and still hold a cache key, so the
    // answer can change while the download runs.
    if (m_Download == nullptr || !m_DownloadAskedForCache)
        return false;
    WebStreamDownload* stream = m_Download->GetWebStreamDownload();
    return stream != nullptr && stream->HasCacheKey();
}

// Success returns true without setting m_Done, so later calls check the same source again; m_Done
// marks an end by error or Cancel. A step that starts something new returns false, and the next
// call goes on from there.
bool WWWCached::Poll()
{
    if (m_Done)
        return true;
    if (m_Download != nullptr)
        return PollDownload();
    if (m_CachedLoad != nullptr)
        return PollCachedLoad();
    return false;
}

bool WWWCached::PollDownload()
{
    if (!m_Download->IsDone())
        return false;
    if (!m_DownloadAskedForCache || !DownloadWritesCache())
    {
        // A download that went to memory (asked so, or fallen back because
        // the cache could not take it) is the result itself.
        const char* error = m_Download->GetError();
        // The download is kept, since GetAssetBundle reads the bundle from it.
        if (error == nullptr)
            return true;
        // The text comes from the download, so it is recorded before ReleaseDownload. This call
        // still returns false; the next one returns true through m_Done.
        SetErrorMessage(error);
        m_Done = true;
        ReleaseDownload();
        return false;
    }
    // The decoding thread moves the finished download into the cache: wait
    // for the transfer to end and the thread with it.
    if (!m_Download->IsDownloadingDone())
        return false;
    m_Download->WaitForWebStream();
    WebStreamDownload* stream = m_Download->GetWebStreamDownload();
    const char* error = m_Download->GetError();
    // Checked again after the wait, because the decoding thread may have dropped the cache key
    // while finishing.
    if (error == nullptr && stream != nullptr && stream->HasCacheKey())
    {
        // Remembers that the cache was filled once. If loading that copy fails, PollCachedLoad
        // downloads to memory, which keeps the request from going round between download and
        // cache.
        m_FromCache = true;
        ConsolePrintf("loading from cache: %s\n", UrlForDisplay(m_Url).c_str());
        ReleaseDownload();
        if (!StartCachedLoad())
            StartDownload(false);
        return false;
    }
    if (error == nullptr)
    {
        // It fell back to memory at the end: the bundle comes from it.
        m_DownloadAskedForCache = false;
        return true;
    }
    if (stream != nullptr && stream->HasError())
    {
        // The stream's own failure (its cache writing, its data): once more
        // without the cache.
        StartDownload(false);
        // This retry happens once at most: the new download did not ask for the cache, so its
        // failure ends in the first branch above.
        return false;
    }
    SetErrorMessage(error);
    m_Done = true;
    ReleaseDownload();
    return false;
}

bool WWWCached::PollCachedLoad()
{
    if (!m_CachedLoad->IsDone())
        return false;
    // A non-zero ID with no bundle means it was made but has gone since; the request still counts
    // as finished.
    if (m_CachedLoad->GetBundleInstanceID() != 0)
    {
        AssetBundle* bundle = m_CachedLoad->GetAssetBundle();
        if (bundle == nullptr)
            return true;
        std::string error;
        if (bundle->CheckCompatibility(UrlForDisplay(m_Url), error))
            return true;
        SetErrorMessage(error);
        m_Done = true;
        return false;
    }
    // A member name is in use by another loaded bundle, so the request ends with the load's error
    // instead of downloading.
    if (m_CachedLoad->IsAlreadyLoaded())
    {
        SetErrorMessage(m_CachedLoad->GetError());
        m_Done = true;
    }
    else if (m_FromCache)
        StartDownload(false);
    else
    {
        // Until the index is built the cache cannot make room reliably.
        const std::shared_ptr<BundleCache> cache = GetBundleCacheManager().GetCurrentCache();
        // On a first miss the download fills the cache when it can; otherwise the data stays in
        // memory.
        StartDownload(cache != nullptr && cache->IsIndexReady() && GetBundleCacheManager().IsCachingEnabled());
    }
    // Released after its error was read above. From here on the new download, if one was started,
    // drives the request.
    ReleaseCachedLoad();
    return false;
}

bool WWWCached::IsDataComplete()
{
    if (m_FromCache || (m_CachedLoad != nullptr && m_CachedLoad->IsDone() && m_CachedLoad->GetBundleInstanceID() != 0))
        return false;
    return m_Download != nullptr && m_Download->IsDataComplete();
}

float WWWCached::GetProgress()
{
    // A cached load still running has no download beside it and reports 0; it jumps to 1 when the
    // bundle is made.
    if (m_FromCache || (m_CachedLoad != nullptr && m_CachedLoad->IsDone() && m_CachedLoad->GetBundleInstanceID() != 0))
        return 1.0f;
    return m_Download != nullptr ? m_Download->GetProgress() : 0.0f;
}

const char* WWWCached::GetError()
{
    if (const char* own = WWW::GetError())
        return own;
    return m_Download != nullptr ? m_Download->GetError() : nullptr;
}

void WWWCached::SetThreadPriority(int priority)
{
    WWW::SetThreadPriority(priority);
    if (m_Download != nullptr)
        m_Download->SetThreadPriority(priority);
}

void WWWCached::WaitForCachedLoad()
{
    while (m_CachedLoad != nullptr && !m_CachedLoad->IsDone())
    {
        GetPreloadManager().UpdateFrame();
        // Checked again after the update, so that a load which has just finished does not cost
        // another 0.05 s of sleep. The loop blocks the calling thread until the load is done.
        if (!m_CachedLoad->IsDone())
            Thread::Sleep(kBlockingSleepSeconds);
    }
}

AssetBundle* WWWCached::GetAssetBundle()
{
    // A cached load finishes through the preload manager's main-thread part;
    // a transfer only through the main run loop, which the caller runs.
    WaitForCachedLoad();
    if (!IsDone())
        return nullptr;
    // A download that writes to the cache is never read directly; its bundle comes through the
    // cached load that follows it.
    if (m_Download != nullptr && !DownloadWritesCache())
    {
        m_Download->WaitForWebStream();
        WebStreamDownload* stream = m_Download->GetWebStreamDownload();
        if (stream == nullptr)
            return nullptr;
        return LoadAssetBundleSerializedFiles(stream, UrlForDisplay(m_Url), true);
    }
    if (m_CachedLoad != nullptr)
    {
        // From now on the bundle belongs to the caller, and Cancel leaves it loaded.
        m_BundleTaken = true;
        return m_CachedLoad->GetAssetBundle();
    }
    return nullptr;
}

void WWWCached::Cancel()
{
    if (m_Download != nullptr)
        m_Download->Cancel();
    if (m_CachedLoad != nullptr && !m_BundleTaken)
    {
        // The load is waited for, not abandoned, because a bundle it made later would have nobody
        // to unload it.
        WaitForCachedLoad();
        if (AssetBundle* bundle = m_CachedLoad->GetAssetBundle())
        {
            m_BundleTaken = true;
            bundle->Unload(true);
        }
    }
    m_Done = true;
}

AssetBundle* GetAssetBundleFromWWW(WWW& request)
{
    // The cached type needs its own path: its WaitForWebStream does nothing, and its bundle may
    // come from a cached load without any stream.
    if (request.GetType() == WWWCached::kType)
    {
        WWWCached* cached = dynamic_cast<WWWCached*>(&request);
        return cached != nullptr ? cached->GetAssetBundle() : nullptr;
    }
    request.WaitForWebStream();
    WebStreamDownload* download = request.GetWebStreamDownload();
    if (download == nullptr)
    {
        // The message is logged only when the request has no error of its own that already
        // explains the missing stream.
        if (request.GetError() == nullptr)
            ErrorString("The nuvra3d file is not a valid asset bundle.");
        return nullptr;
    }
    return LoadAssetBundleSerializedFiles(download, request.GetUrl(), true);
}
