// The engine's asynchronous web request: a URL fetched with optional post
// data and request headers, whose bytes, progress, errors and response
// headers scripts read while it runs and after it is done. The platform
// class carries the transfer; this base holds what every request shares:
// the reference count, the error text, and the hand-over of the arriving
// bytes to a web-stream download when they turn out to be a web-stream
// container. Created, fed and queried on the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class Object;
class WebStreamDownload;

class WWW
{
public:
    // A new platform request with a reference count of 1. URLs of more than
    // 3 characters beginning with "http" carry the header "X-Nuvra-Version".
    static WWW* Create(const char* url, const void* postData, int postLength,
        const std::map<std::string, std::string>& headers, bool useCache, int version, uint32_t crc);

    WWW(const WWW&) = delete;
    WWW& operator=(const WWW&) = delete;

    virtual const uint8_t* GetData() = 0;
    virtual const uint8_t* GetPartialData() = 0;
    virtual size_t GetSize() = 0;
    virtual size_t GetPartialSize() = 0;
    // Estimated seconds remaining.
    virtual double GetETA() = 0;
    virtual void LockPartialData() = 0;
    virtual void UnlockPartialData() = 0;
    virtual void Cancel() = 0;
    virtual float GetProgress() = 0;
    virtual float GetUploadProgress() = 0;
    // The stored error text; else a failed download's message with " URL: "
    // and the URL (shown without query or user information), which is then
    // stored; else null.
    virtual const char* GetError();
    virtual void SetErrorMessage(const std::string& message);
    virtual const char* GetUrl() = 0;
    virtual std::string GetResponseHeaders();
    virtual bool IsDataComplete() = 0;
    // Waits for the download of a finished transfer to finish decoding.
    virtual void WaitForWebStream() = 0;
    virtual bool HasAccessPolicy() { return true; }
    // 1 ordinary request, 2 bundle-cache request.
    virtual int GetType() = 0;
    virtual WebStreamDownload* GetWebStreamDownload() { return m_Download; }
    // With a download: whether it goes to the disk cache; else the use-cache flag.
    virtual bool IsCached();
    // Also sets the priority of the download's decoding thread.
    virtual void SetThreadPriority(int priority);
    int GetThreadPriority() const { return m_ThreadPriority; }
    virtual ~WWW();
    // The transfer has ended.
    virtual bool IsDownloadingDone() = 0;

    // With a download, whether it is done (an expected CRC keeps it false
    // until the data is checked); else whether the transfer has ended.
    bool IsDone();

    void Retain() { m_RefCount.fetch_add(1); }
    // Deletes the request when the last reference goes.
    void Release();
    int GetRefCount() const { return m_RefCount.load(); }

    // Called by the platform request whenever bytes have arrived and once
    // more, with final set, when the transfer ends: decides from the first
    // bytes whether the data is a container and feeds the download.
    void FeedWebStream(bool final);
    // The container's complete file size once its header has been read, else 0.
    uint32_t GetExpectedLengthFromWebStream();

    // Seconds left at the rate so far: the bytes still expected over the
    // bytes received per second since start (at least 0.1 s of it).
    static double EstimateTimeRemaining(size_t received, size_t expected, double startTime);
    static double EstimateTimeRemainingAfter(size_t received, size_t expected, double elapsed);

    typedef void (*DoneCallback)(Object* owner, void* userData);
    typedef void (*CleanupCallback)(void* userData);
    // Calls callback(owner, userData) once the request is done, from the
    // delayed calls that run after Update and LateUpdate, from the next frame
    // on; holds a reference to the request until then. cleanup (may be null)
    // gets userData when the call ends, whether it ran or its owner went.
    static void CallWhenDone(WWW* request, DoneCallback callback, Object* owner, void* userData, CleanupCallback cleanup);

protected:
    WWW(bool useCache, int version, uint32_t crc);
    void SetResponseHeaders(const std::string& headers) { m_ResponseHeaders = headers; }
    bool HasStoredError() const { return !m_Error.empty(); }

private:
    WebStreamDownload* m_Download = nullptr;
    bool m_ContainerCheckDone = false;
    int32_t m_BytesHandedOver = 0;
    std::string m_Error;
    bool m_UseCache;
    int32_t m_Version;
    uint32_t m_ExpectedCRC;
    int32_t m_ThreadPriority = 2;
    std::string m_ResponseHeaders;
    std::atomic<int32_t> m_RefCount{1};
};
