// The engine's web request on this platform: one GET or POST over the
// shell's HTTP connection (PlayerShellDelegate.h), its bytes kept in
// memory, with progress, remaining time, response headers and errors. Bytes
// that turn out to be a web-stream container are handed to a download as
// they arrive (WWW::FeedWebStream). Made by CreateWWW or WWW::Create; shared
// by reference count. The request's callbacks run on the run loop of the
// thread that made it.
#pragma once

#include "Platform/iOS/PlayerShellDelegate.h"
#include "Runtime/Loading/WWW/WWW.h"

#include <map>
#include <string>

class iPhoneWWW : public WWW, public WWWConnectionOwner
{
public:
    // A POST when a body of length above 0 is given, else a GET.
    iPhoneWWW(const char* url, const void* body, size_t bodyLength, const std::map<std::string, std::string>& headers,
              bool cached, int version, uint32_t crc);

    const uint8_t* GetData() override;
    const uint8_t* GetPartialData() override { return GetData(); }
    size_t GetSize() override;
    size_t GetPartialSize() override { return GetSize(); }
    double GetETA() override { return GetRemainingTime(); }
    // The data is written and read on the request's own thread only.
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    double GetRemainingTime() const;
    // Before the end only marks the connection: it stops at its next data.
    void Cancel() override;
    float GetProgress() override;
    float GetUploadProgress() override;
    void SetError(const std::string& error) { SetErrorMessage(error); }
    const char* GetUrl() override;
    bool IsDataComplete() override { return m_Done && !HasStoredError(); }
    void WaitForWebStream() override;
    int GetType() override { return 1; }
    bool IsDownloadingDone() override { return m_Done; }
    bool IsDownloadComplete() const { return m_Done; }
    // The server's length, or the container's once its header is read.
    uint32_t GetExpectedSize();
    int GetStatus() const;

    // The delegate's reports.
    void WWWDelegateResponse(int status, uint32_t expectedLength, const std::string& headers) override;
    void WWWDelegateHTTPError(int status, const std::string& statusText) override;
    void WWWDelegateProgress(size_t received, uint32_t expected) override;
    void WWWDelegateUploadProgress(int64_t written, int64_t toWrite) override;
    void WWWDelegateFinished() override;
    void WWWDelegateFailed(const std::string& error) override;

private:
    ~iPhoneWWW() override;
    // Ends the transfer and the download that reads it.
    void End();

    PlayerWebConnection* m_Connection = nullptr;
    double m_StartTime = 0;
    double m_RemainingTime = 0;
    double m_UploadProgress = 0;
    uint32_t m_ExpectedLength = 0;
    bool m_Done = false;
    bool m_ResponseReceived = false;
};

// Makes a request; for URLs of more than 3 characters that begin with
// "http" the header field "X-Nuvra-Version" is set to "4.6.1f1".
iPhoneWWW* CreateWWW(const char* url, const void* body, size_t bodyLength, std::map<std::string, std::string> headers,
                     bool cached = false, int version = 0, uint32_t crc = 0);
