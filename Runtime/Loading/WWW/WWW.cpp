// The web request base (see WWW.h).
#include "Runtime/Loading/WWW/WWW.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Loading/BundleCache/BundleCache.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Loading/WebStream/WebStreamFormat.h"
#include "PlatformKit/Http/HttpConnection.h"

#include <algorithm>

namespace
{
// Holds the shared part of a web request: its reference count, error text and progress estimates,
// and the hand-over of received bytes to a web stream. FeedWebStream inspects the partial data
// until it can tell whether they are a container; if so, it creates m_Download, which from then on
// decides IsDone and IsCached. CallWhenDone polls a request through the delayed call manager, with
// a heap record that keeps the request referenced until WhenDoneCleanup runs.
struct WhenDoneRecord
{
    WWW* request;
    WWW::DoneCallback callback;
    void* userData;
    WWW::CleanupCallback cleanup;
};

// Matches by record address, so cancelling one wait leaves other waits of the same owner in place.
bool IsRecord(void* callUserData, void* record)
{
    return callUserData == record;
}

// A null request counts as done, so its callback runs at the first step. The callback must come
// before the cancel, because the record is gone afterwards.
void WhenDoneStep(Object* owner, void* userData)
{
    WhenDoneRecord* record = static_cast<WhenDoneRecord*>(userData);
    if (record->request != nullptr && !record->request->IsDone())
        return;
    record->callback(owner, record->userData);
    // Runs the clean-up below, which frees the record.
    GetDelayedCallManager().CancelCallDelayed(owner->GetInstanceID(), &WhenDoneStep, &IsRecord, record);
}

// Gives back the reference that CallWhenDone took, then lets the caller free its own user data.
void WhenDoneCleanup(void* userData)
{
    WhenDoneRecord* record = static_cast<WhenDoneRecord*>(userData);
    if (record->request != nullptr)
        record->request->Release();
    if (record->cleanup != nullptr)
        record->cleanup(record->userData);
    delete record;
}
}

WWW::WWW(bool useCache, int version, uint32_t crc) : m_UseCache(useCache), m_Version(version), m_ExpectedCRC(crc) {}

WWW::~WWW()
{
    if (m_Download != nullptr)
        m_Download->Release();
}

void WWW::Release()
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    if (m_RefCount.fetch_sub(1) == 1)
        delete this;
}

// A message already set wins over the download's error. The latter is copied into m_Error so that
// the returned pointer has lasting storage; it holds until that string changes.
const char* WWW::GetError()
{
    if (!m_Error.empty())
        return m_Error.c_str();
    if (m_Download != nullptr && m_Download->HasError())
    {
        const char* url = GetUrl();
        m_Error = m_Download->GetError() + " URL: " + UrlForDisplay(url != nullptr ? url : "");
        return m_Error.c_str();
    }
    return nullptr;
}

void WWW::SetErrorMessage(const std::string& message)
{
    m_Error = message;
}

std::string WWW::GetResponseHeaders()
{
    return m_ResponseHeaders;
}

bool WWW::IsCached()
{
    if (m_Download != nullptr)
        return m_Download->HasCacheKey();
    return m_UseCache;
}

// The value is stored as well because the download may not exist yet; FeedWebStream passes it on
// when creating one.
void WWW::SetThreadPriority(int priority)
{
    m_ThreadPriority = priority;
    if (m_Download != nullptr)
        m_Download->SetThreadPriority(priority);
}

bool WWW::IsDone()
{
    if (m_Download != nullptr)
        return m_Download->IsDone();
    return IsDownloadingDone();
}

void WWW::FeedWebStream(bool final)
{
    if (!m_ContainerCheckDone)
    {
        // The partial data stay locked while their bytes are parsed, and again below while they
        // are fed.
        LockPartialData();
        const uint8_t* bytes = GetPartialData();
        const size_t size = GetPartialSize();
        WebStreamHeader header;
        const int result = bytes != nullptr ? ParseWebStreamHeader(header, bytes, bytes + size) : kWebStreamHeaderNeedsMore;
        UnlockPartialData();
        if (result == kWebStreamHeaderInvalid)
            m_ContainerCheckDone = true;
        else if (result == kWebStreamHeaderComplete)
        {
            const char* url = GetUrl();
            m_Download = new WebStreamDownload(m_UseCache && url != nullptr ? url : nullptr, m_UseCache ? m_Version : 0,
                m_ExpectedCRC);
            m_Download->SetThreadPriority(m_ThreadPriority);
            // A container read from a file here is read in place from it.
            std::string localPath;
            if (!m_UseCache && url != nullptr && plat::HttpConnection::localPathOfFileURL(url, localPath))
                m_Download->SetSourceFile(localPath);
            m_Download->Retain();
            m_ContainerCheckDone = true;
        }
        // Otherwise more bytes are needed; a transfer that ends here is no
        // container.
        else if (final)
            m_ContainerCheckDone = true;
    }
    if (m_Download == nullptr)
        return;
    LockPartialData();
    const uint8_t* bytes = GetPartialData();
    const size_t size = GetPartialSize();
    // With 1000 bytes present and 600 handed over, the last 400 are fed. The minimum keeps the
    // subtraction from wrapping should the buffer hold fewer bytes than were handed over.
    const size_t from = std::min<size_t>(static_cast<size_t>(m_BytesHandedOver), size);
    m_Download->FeedData(bytes != nullptr ? bytes + from : nullptr, size - from, final);
    m_BytesHandedOver = static_cast<int32_t>(size);
    UnlockPartialData();
}

// A result of 0 means the length is not known yet.
uint32_t WWW::GetExpectedLengthFromWebStream()
{
    if (m_Download == nullptr || !m_Download->IsHeaderRead())
        return 0;
    return m_Download->GetCompleteFileSize();
}

// With 200 of 1000 bytes after 2 seconds the rate is 100 per second and 8 seconds remain. Elapsed
// time counts as at least 0.1 to avoid dividing by zero; with nothing received, or more than
// expected, the result is 0.
double WWW::EstimateTimeRemainingAfter(size_t received, size_t expected, double elapsed)
{
    const double left = std::max(static_cast<double>(expected) - static_cast<double>(received), 0.0);
    const double rate = static_cast<double>(received) / std::max(elapsed, 0.1);
    return rate > 0 ? left / rate : 0.0;
}

double WWW::EstimateTimeRemaining(size_t received, size_t expected, double startTime)
{
    return EstimateTimeRemainingAfter(received, expected, GetTimeSinceStartup() - startTime);
}

void WWW::CallWhenDone(WWW* request, DoneCallback callback, Object* owner, void* userData, CleanupCallback cleanup)
{
    WhenDoneRecord* record = new WhenDoneRecord{request, callback, userData, cleanup};
    // Retained before the call is queued, so the request outlives the wait even if the caller
    // releases it at once.
    if (request != nullptr)
        request->Retain();
    GetDelayedCallManager().CallDelayed(
        &WhenDoneStep, owner, 0.0f, record, -1.0f, &WhenDoneCleanup, kRunAfterUpdate | kOncePerFrame);
}
