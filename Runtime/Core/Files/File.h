// A file opened through stdio with one of four modes, a retrying open and
// positioned reads and writes that skip the seek when the offset is already
// the current position. Used by the web-stream disk cache, the bundle cache,
// the serialized-file readers and the scripting API. One thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

enum FileOpenMode
{
    kReadPermission = 0,      // "rb"
    kWritePermission = 1,     // "wb"
    kReadWritePermission = 2, // "r+b"
    kAppendPermission = 3,    // "ab"
};

// Behaviour bits of File::Open.
enum FileOpenBehaviour
{
    kNormalBehavior = 0,
    kSilentReturnOnOpenFail = 1, // no message on failure
    kRetryOnOpenFail = 2,        // up to 4 more attempts, 0.2 s apart
};

class File
{
public:
    File();
    // Destroys the path only: callers close first.
    ~File() = default;

    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Closes any open stream, then opens path (made absolute) with mode, which
    // must be one of the four FileOpenMode values. Reports "Failed to open file
    // at path: " + path on failure unless kSilentReturnOnOpenFail is given.
    bool Open(const std::string& path, int mode, int behaviour = kNormalBehavior);
    // Always true; an fclose failure is reported. Clears stream and path.
    bool Close();

    // Bytes read, 0 on a stream error or when not open (reported).
    size_t Read(void* buffer, size_t length);
    // Reads at an absolute offset; a failed seek or read leaves the position
    // at -1 so the next positioned call seeks again.
    size_t ReadAt(int64_t offset, void* buffer, size_t length);
    // True when every byte was written.
    bool Write(const void* data, size_t length);
    bool WriteAt(int64_t offset, const void* data, size_t length);

    bool IsOpen() const { return m_File != nullptr; }
    // The tracked byte offset, -1 after a failed positioned transfer.
    int64_t GetPosition() const { return m_Position; }
    const std::string& GetPath() const { return m_Path; }

    // The pause between open retries; tests install one that does not sleep.
    // Null restores Thread::Sleep.
    typedef void (*SleepFunction)(double seconds);
    static void SetRetrySleepFunction(SleepFunction sleep);

private:
    // C streams need a seek between a read and a following write (and the
    // reverse); this records the last direction so one is made when needed.
    enum LastTransfer { kNoTransfer, kLastRead, kLastWrite };
    void PrepareTransfer(LastTransfer next);

    int64_t m_Position;
    LastTransfer m_LastTransfer;
    std::string m_Path;
    FILE* m_File;
};
