// Loading an asset bundle that an earlier download left in the bundle cache.
// The preload thread finds the download's folder in the current cache, reads
// its "__info", marks it used, checks the members' CRC-32 when one is
// expected (a mismatch deletes the folder) and registers every member file
// under its name; the main thread then makes the bundle object.
#pragma once

#include "Runtime/Loading/Preload/PreloadManager.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class AssetBundle;

class AsyncCachedNuvraWebStream : public PreloadManagerOperation
{
public:
    AsyncCachedNuvraWebStream(const std::string& url, int version, uint32_t crc);

    void LoadOnThread() override;
    void FinishOnMainThread() override;

    // After completion: the bundle (null when none was made or it is gone),
    // the error text ("" when the bundle loaded) and whether a member name
    // was in use by another bundle already.
    AssetBundle* GetAssetBundle() const;
    int GetBundleInstanceID() const { return m_BundleInstanceID.load(); }
    std::string GetError() const;
    bool IsAlreadyLoaded() const { return m_AlreadyLoaded.load(); }

private:
    void Fail(const std::string& error);
    void LoadCachedBundle();

    std::atomic<int> m_BundleInstanceID { 0 };
    std::string m_Url;
    mutable std::mutex m_ErrorMutex;
    std::string m_Error;
    int m_Version;
    uint32_t m_ExpectedCRC;
    std::atomic<bool> m_AlreadyLoaded { false };
    std::vector<std::string> m_Members;
};

// Creates the operation and queues it on the preload manager; the caller
// holds one reference.
AsyncCachedNuvraWebStream* CreateCachedBundleLoadOperation(const std::string& url, int version, uint32_t crc);
