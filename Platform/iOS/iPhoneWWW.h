// The engine's web request on this platform: one GET or POST over the
// platform HTTP connection (Classes/Nuvra/WWWConnection), its bytes kept in
// memory, with progress, remaining time, response headers and errors. Made by
// CreateWWW; shared by reference count (Retain/Release, atomic). The request's
// callbacks run on the run loop of the thread that made it.
#pragma once

#include "Classes/Nuvra/WWWConnection.h"

#include <atomic>
#include <map>
#include <string>

class iPhoneWWW : public WWWConnectionOwner
{
public:
    // A POST when a body of length above 0 is given, else a GET.
    iPhoneWWW(const char* url, const void* body, size_t bodyLength, const std::map<std::string, std::string>& headers,
              bool cached, int version, uint32_t crc);

    const void* GetData();
    size_t GetSize();
    double GetRemainingTime() const;
    // Before the end only marks the connection: it stops at its next data.
    void Cancel();
    float GetProgress();
    float GetUploadProgress() const;
    // Null when there is no error.
    const char* GetError() const;
    void SetError(const std::string& error) { m_Error = error; }
    const char* GetUrl();
    std::string GetResponseHeaders() const { return m_ResponseHeaders; }
    bool IsDownloadComplete() const { return m_Done; }
    bool IsDone() const { return m_Done; }
    int GetKind() const { return 1; }
    uint32_t GetExpectedSize() const { return m_ExpectedLength; }
    int GetStatus() const;

    void Retain() { m_RefCount.fetch_add(1); }
    // Destroys the request when the last reference goes.
    void Release();

    // The delegate's reports.
    void WWWDelegateResponse(int status, uint32_t expectedLength, const std::string& headers) override;
    void WWWDelegateHTTPError(int status, const std::string& statusText) override;
    void WWWDelegateProgress(size_t received, uint32_t expected) override;
    void WWWDelegateUploadProgress(int64_t written, int64_t toWrite) override;
    void WWWDelegateFinished() override;
    void WWWDelegateFailed(const std::string& error) override;

    // The remaining-time estimate: the bytes still expected over the rate so
    // far, with at least 0.1 s of elapsed time.
    static double EstimateRemainingTime(size_t received, uint32_t expected, double elapsed);

private:
    ~iPhoneWWW() override;

    NuvraWWWConnectionDelegate* m_Delegate = nullptr;
    std::string m_ResponseHeaders;
    std::string m_Error;
    double m_StartTime = 0;
    double m_RemainingTime = 0;
    double m_UploadProgress = 0;
    uint32_t m_ExpectedLength = 0;
    bool m_Done = false;
    bool m_ResponseReceived = false;
    bool m_Cached;
    int m_Version;
    uint32_t m_Crc;
    std::atomic<int> m_RefCount{1};
};

// Makes a request; for URLs of more than 3 characters that begin with
// "http" the header field "X-Nuvra-Version" is set to "4.6.1f1".
iPhoneWWW* CreateWWW(const char* url, const void* body, size_t bodyLength, std::map<std::string, std::string> headers,
                     bool cached = false, int version = 0, uint32_t crc = 0);
