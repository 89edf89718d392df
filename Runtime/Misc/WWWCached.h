// The web request that gets an asset bundle from the bundle cache or, when it
// is not cached, from the network while storing it there. It drives at most
// one of two things at a time: a cached load of the bundle on the preload
// thread, or a platform request made through the shell, with or without
// writing into the cache. A download into the cache is loaded from the cache
// once it has finished; a cache miss or a bad cached copy turns into a
// download. Its only result is the bundle: the data accessors refuse.
// Created, polled and released on the main thread.
#pragma once

#include "Runtime/Loading/WWW/WWW.h"

#include <cstdint>
#include <string>

class AssetBundle;
class AsyncCachedNuvraWebStream;

class WWWCached : public WWW
{
public:
    static constexpr int kType = 2;

    // Looks in the cache first when caching is on and a cache is open; else
    // downloads without the cache.
    WWWCached(const std::string& url, int version, uint32_t crc);
    ~WWWCached() override;

    // Log "WWWCached data can only be accessed using the assetBundle
    // property!" and give nothing.
    const uint8_t* GetData() override;
    const uint8_t* GetPartialData() override;
    size_t GetSize() override;
    size_t GetPartialSize() override;
    double GetETA() override { return 0.0; }
    void LockPartialData() override {}
    void UnlockPartialData() override {}

    // Cancels the download; a bundle the cached load made and nobody took is
    // unloaded with its objects.
    void Cancel() override;
    // 1 once the bundle comes from the cache; else the download's progress.
    float GetProgress() override;
    float GetUploadProgress() override { return 0.0f; }
    // The request's own error; else the download's; else null.
    const char* GetError() override;
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDataComplete() override;
    void WaitForWebStream() override {}
    int GetType() override { return kType; }
    // Recorded and applied to the current and every later download.
    void SetThreadPriority(int priority) override;
    // Advances the request (see Poll); true once it is finished.
    bool IsDownloadingDone() override { return Poll(); }

    // The bundle of a finished request: from a download that did not go to
    // the cache, or from the cached load (then marked as taken). Null when
    // there is none.
    AssetBundle* GetAssetBundle();

private:
    bool Poll();
    bool PollDownload();
    bool PollCachedLoad();
    void StartDownload(bool writeToCache);
    // Queues the load from the cache; false when no cache is open.
    bool StartCachedLoad();
    void ReleaseDownload();
    void ReleaseCachedLoad();
    // Whether the current download stores into the cache (a download that
    // fell back to memory, or whose data is no bundle container, does not).
    bool DownloadWritesCache();
    // Keeps the preload manager's main-thread part going until the cached
    // load is done.
    void WaitForCachedLoad();

    std::string m_Url;
    int m_Version;
    uint32_t m_CRC;
    bool m_FromCache = false;
    bool m_Done = false;
    bool m_BundleTaken = false;
    WWW* m_Download = nullptr;
    bool m_DownloadAskedForCache = false;
    AsyncCachedNuvraWebStream* m_CachedLoad = nullptr;
};

// The bundle of a finished request of either type: a cached request's own
// (WWWCached::GetAssetBundle), else the one read from the request's
// downloaded container (the same bundle on every call). Null when there is
// none; a finished plain request whose data is no bundle logs "The nuvra3d
// file is not a valid asset bundle.".
AssetBundle* GetAssetBundleFromWWW(WWW& request);
