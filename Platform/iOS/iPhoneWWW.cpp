// The engine's web request: see iPhoneWWW.h.
#include "Platform/iOS/iPhoneWWW.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/Foundation/Value.h"
#include "Runtime/Core/Utility/MonotonicClock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

iPhoneWWW* CreateWWW(const char* url, const void* body, size_t bodyLength, std::map<std::string, std::string> headers,
                     bool cached, int version, uint32_t crc)
{
    if (url != nullptr && std::strlen(url) > 3 && std::strncmp(url, "http", 4) == 0)
        headers["X-Nuvra-Version"] = "4.6.1f1";
    return new iPhoneWWW(url, body, bodyLength, headers, cached, version, crc);
}

iPhoneWWW::iPhoneWWW(const char* url, const void* body, size_t bodyLength, const std::map<std::string, std::string>& headers,
                     bool cached, int version, uint32_t crc)
    : m_StartTime(GetTimeSinceStartup())
    , m_Cached(cached)
    , m_Version(version)
    , m_Crc(crc)
{
    const plat::Value dictionary = HeadersToDictionary(headers);
    if (body != nullptr && bodyLength > 0)
        m_Delegate = StartWebPost(this, dictionary, url, body, bodyLength);
    else
        m_Delegate = StartWebGet(this, dictionary, url);
}

iPhoneWWW::~iPhoneWWW() { ReleaseWebConnection(m_Delegate); }

void iPhoneWWW::Release()
{
    if (m_RefCount.fetch_sub(1) == 1)
        delete this;
}

const void* iPhoneWWW::GetData() { return WebConnectionBytes(m_Delegate); }
size_t iPhoneWWW::GetSize() { return WebConnectionLength(m_Delegate); }
double iPhoneWWW::GetRemainingTime() const { return m_Done ? 0.0 : m_RemainingTime; }

void iPhoneWWW::Cancel()
{
    if (!m_Done)
        AbortWebConnection(m_Delegate);
}

float iPhoneWWW::GetProgress()
{
    if (m_Done)
        return 1.0f;
    if (m_ExpectedLength == 0)
        return 0.0f;
    return static_cast<float>(WebConnectionLength(m_Delegate)) / static_cast<float>(m_ExpectedLength);
}

float iPhoneWWW::GetUploadProgress() const
{
    return m_ResponseReceived ? 1.0f : static_cast<float>(m_UploadProgress);
}

const char* iPhoneWWW::GetError() const { return m_Error.empty() ? nullptr : m_Error.c_str(); }
const char* iPhoneWWW::GetUrl() { return WebConnectionURL(m_Delegate); }
int iPhoneWWW::GetStatus() const { return m_Delegate ? m_Delegate->status() : 0; }

double iPhoneWWW::EstimateRemainingTime(size_t received, uint32_t expected, double elapsed)
{
    const double left = std::max(static_cast<double>(expected) - static_cast<double>(received), 0.0);
    const double rate = static_cast<double>(received) / std::max(elapsed, 0.1);
    return rate > 0 ? left / rate : 0.0;
}

void iPhoneWWW::WWWDelegateResponse(int, uint32_t expectedLength, const std::string& headers)
{
    m_ResponseReceived = true;
    m_ExpectedLength = expectedLength;
    m_ResponseHeaders = headers;
}

void iPhoneWWW::WWWDelegateHTTPError(int status, const std::string& statusText)
{
    m_Done = true;
    char prefix[16];
    std::snprintf(prefix, 9, "%d: ", status); // at most 8 characters
    m_Error = prefix + statusText;
}

void iPhoneWWW::WWWDelegateProgress(size_t received, uint32_t expected)
{
    m_RemainingTime = EstimateRemainingTime(received, expected, GetTimeSinceStartup() - m_StartTime);
}

void iPhoneWWW::WWWDelegateUploadProgress(int64_t written, int64_t toWrite)
{
    m_UploadProgress = toWrite > 0 ? static_cast<float>(written) / static_cast<float>(toWrite) : 0.0f;
}

void iPhoneWWW::WWWDelegateFinished() { m_Done = true; }

void iPhoneWWW::WWWDelegateFailed(const std::string& error)
{
    m_Done = true;
    m_Error = error;
}
