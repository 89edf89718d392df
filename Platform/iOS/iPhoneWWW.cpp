// The engine's web request: see iPhoneWWW.h.
#include "Platform/iOS/iPhoneWWW.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/Foundation/Value.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Builds a GET or POST whose connection reports back through the WWWDelegate callbacks, which
// record length, progress, errors and the end in members that the getters read. Received bytes
// stay in the connection, so the data getters only forward to it. Progress reports feed the web
// stream as bytes arrive, and End feeds it a last time. Once m_Done is set, by success or by
// failure, the getters answer with final values.
iPhoneWWW* CreateWWW(const char* url, const void* body, size_t bodyLength, std::map<std::string, std::string> headers,
                     bool cached, int version, uint32_t crc)
{
    if (url != nullptr && std::strlen(url) > 3 && std::strncmp(url, "http", 4) == 0)
        headers["X-Nuvra-Version"] = "4.6.1f1";
    return new iPhoneWWW(url, body, bodyLength, headers, cached, version, crc);
}

WWW* WWW::Create(const char* url, const void* postData, int postLength,
    const std::map<std::string, std::string>& headers, bool useCache, int version, uint32_t crc)
{
    // A negative length becomes 0 here, as a plain cast to size_t would turn -1 into a huge size;
    // length 0 then selects a GET.
    return CreateWWW(url, postData, postLength > 0 ? static_cast<size_t>(postLength) : 0, headers, useCache, version,
        crc);
}

iPhoneWWW::iPhoneWWW(const char* url, const void* body, size_t bodyLength, const std::map<std::string, std::string>& headers,
                     bool cached, int version, uint32_t crc)
    : WWW(cached, version, crc)
    , m_StartTime(GetTimeSinceStartup())
{
    const plat::Value dictionary = HeadersToDictionary(headers);
    if (body != nullptr && bodyLength > 0)
        m_Delegate = StartWebPost(this, dictionary, url, body, bodyLength);
    else
        m_Delegate = StartWebGet(this, dictionary, url);
}

iPhoneWWW::~iPhoneWWW() { ReleaseWebConnection(m_Delegate); }

const uint8_t* iPhoneWWW::GetData() { return static_cast<const uint8_t*>(WebConnectionBytes(m_Delegate)); }
size_t iPhoneWWW::GetSize() { return WebConnectionLength(m_Delegate); }
double iPhoneWWW::GetRemainingTime() const { return m_Done ? 0.0 : m_RemainingTime; }

void iPhoneWWW::Cancel()
{
    if (!m_Done)
        AbortWebConnection(m_Delegate);
}

uint32_t iPhoneWWW::GetExpectedSize()
{
    // The length from the response wins; 0 means none was given, and the web stream's is asked for
    // instead.
    return m_ExpectedLength != 0 ? m_ExpectedLength : GetExpectedLengthFromWebStream();
}

// Received bytes over expected: 250 of 1000 gives 0.25. An unknown length gives 0 until the end,
// more bytes than announced are capped at 1, and a failed request also reports 1 because only
// m_Done is checked.
float iPhoneWWW::GetProgress()
{
    if (m_Done)
        return 1.0f;
    const uint32_t expected = GetExpectedSize();
    if (expected == 0)
        return 0.0f;
    return std::min(1.0f, static_cast<float>(WebConnectionLength(m_Delegate)) / static_cast<float>(expected));
}

float iPhoneWWW::GetUploadProgress()
{
    // A response counts as a completed upload, so a GET, too, goes to 1 here once its headers
    // arrive.
    return m_ResponseReceived ? 1.0f : static_cast<float>(m_UploadProgress);
}

const char* iPhoneWWW::GetUrl() { return WebConnectionURL(m_Delegate); }
int iPhoneWWW::GetStatus() const { return m_Delegate ? m_Delegate->status() : 0; }

void iPhoneWWW::WaitForWebStream()
{
    // A download finishes decoding only after its last bytes were fed.
    if (m_Done)
    {
        if (WebStreamDownload* download = GetWebStreamDownload())
            download->WaitForCompletion();
    }
}

void iPhoneWWW::End()
{
    // Shared by success and failure; an HTTP error sets m_Done itself and so skips the final feed.
    m_Done = true;
    FeedWebStream(true);
}

void iPhoneWWW::WWWDelegateResponse(int, uint32_t expectedLength, const std::string& headers)
{
    m_ResponseReceived = true;
    m_ExpectedLength = expectedLength;
    SetResponseHeaders(headers);
}

void iPhoneWWW::WWWDelegateHTTPError(int status, const std::string& statusText)
{
    char prefix[16];
    // Status 404 with the text "Not Found" is stored as "404: Not Found".
    std::snprintf(prefix, 9, "%d: ", status); // at most 8 characters
    SetErrorMessage(prefix + statusText);
    // The error page is no container: the reader is not fed.
    m_Done = true;
}

void iPhoneWWW::WWWDelegateProgress(size_t received, uint32_t)
{
    // The callback's own expected length is ignored in favour of GetExpectedSize, which can also
    // fall back to the web stream's length.
    m_RemainingTime = EstimateTimeRemaining(received, GetExpectedSize(), m_StartTime);
    FeedWebStream(false);
}

void iPhoneWWW::WWWDelegateUploadProgress(int64_t written, int64_t toWrite)
{
    // A total of 0 or less gives 0 instead of a division by zero.
    m_UploadProgress = toWrite > 0 ? static_cast<float>(written) / static_cast<float>(toWrite) : 0.0f;
}

void iPhoneWWW::WWWDelegateFinished() { End(); }

void iPhoneWWW::WWWDelegateFailed(const std::string& error)
{
    // The error is stored before End sets m_Done, so IsDataComplete can't answer true in between.
    SetErrorMessage(error);
    End();
}
