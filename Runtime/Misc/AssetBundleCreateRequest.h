// The asynchronous creation of an asset bundle from a container in memory:
// the stream decodes on its own thread, the preload thread waits for it, and
// the main thread registers the members and makes the bundle.
#pragma once

#include "Runtime/Loading/Preload/PreloadManager.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

class AssetBundle;
class WebStreamDownload;

class AssetBundleCreateRequest : public PreloadManagerOperation
{
public:
    // Copies nothing: the bytes are handed to the stream at once. A header
    // that is incomplete or not a container is reported and the request is
    // done at once (progress 1, no bundle) without being queued; otherwise
    // it queues itself.
    AssetBundleCreateRequest(const uint8_t* bytes, size_t length);

    float GetProgress() override;
    void LoadOnThread() override;
    void FinishOnMainThread() override;

    // Takes effect when integration has not happened yet.
    void DisableCompatibilityChecks() { m_CheckCompatibility.store(false); }
    // The created bundle; null before integration, on failure or once gone.
    AssetBundle* GetAssetBundle() const;

protected:
    ~AssetBundleCreateRequest() override;

private:
    WebStreamDownload* m_Stream = nullptr;
    std::atomic<int> m_Result { 0 };
    std::atomic<bool> m_CheckCompatibility { true };
};

// Checks the container header and starts decoding all bytes on a new stream
// (one reference for the caller); null with "Asset bundle is incomplete" or
// "Error parsing asset bundle" logged.
WebStreamDownload* StartAssetBundleStream(const uint8_t* bytes, size_t length);
