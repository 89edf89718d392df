// File: stdio stream with a tracked 64-bit position.
#include "Runtime/Core/Files/File.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <atomic>
#include <sys/types.h>

namespace
{
    std::atomic<File::SleepFunction> s_FileRetrySleep { nullptr };

    const int kFileOpenRetries = 4;
    const double kFileOpenRetryPause = 0.2;

    // File messages carry no position of the caller.
    void ReportFileError(const std::string& message)
    {
        ReportLogMessage(message.c_str(), 0, "", 0, kLogModeError);
    }
}

void File::SetRetrySleepFunction(SleepFunction sleep)
{
    s_FileRetrySleep.store(sleep);
}

File::File()
    : m_Position(0)
    , m_LastTransfer(kNoTransfer)
    , m_File(nullptr)
{
}

bool File::Open(const std::string& path, int mode, int behaviour)
{
    Close();
    m_Path = path;

    std::string absolute = PathToAbsolute(path);
    m_File = OpenFileWithMode(absolute, mode);
    m_Position = 0;
    m_LastTransfer = kNoTransfer;

    for (int retry = 0; m_File == nullptr && (behaviour & kRetryOnOpenFail) && retry < kFileOpenRetries; ++retry)
    {
        SleepFunction sleep = s_FileRetrySleep.load();
        if (sleep)
            sleep(kFileOpenRetryPause);
        else
            Thread::Sleep(kFileOpenRetryPause);
        m_File = OpenFileWithMode(absolute, mode);
    }

    if (m_File != nullptr)
    {
        if (mode == kAppendPermission)
        {
            // An append stream may start at offset 0 until its first write;
            // the position this object tracks is the end of the file.
            fseeko(m_File, 0, SEEK_END);
            m_Position = int64_t(ftello(m_File));
        }
        return true;
    }

    if ((behaviour & kSilentReturnOnOpenFail) == 0)
        ReportFileError("Failed to open file at path: " + path);
    return false;
}

void File::PrepareTransfer(LastTransfer next)
{
    if (m_LastTransfer != kNoTransfer && m_LastTransfer != next)
        fseeko(m_File, 0, SEEK_CUR);
    m_LastTransfer = next;
}

bool File::Close()
{
    if (m_File != nullptr)
    {
        if (fclose(m_File) != 0)
            ReportFileError("Closing file " + m_Path);
        m_File = nullptr;
    }
    m_Path.clear();
    return true;
}

size_t File::Read(void* buffer, size_t length)
{
    if (m_File == nullptr)
    {
        ReportFileError("Reading failed because the file was not opened");
        return 0;
    }
    PrepareTransfer(kLastRead);
    size_t count = fread(buffer, 1, length, m_File);
    if (count == length || !ferror(m_File))
    {
        m_Position += int64_t(count);
        return count;
    }
    // The stream moved by an unknown amount: make the next positioned call seek.
    clearerr(m_File);
    m_Position = -1;
    return 0;
}

size_t File::ReadAt(int64_t offset, void* buffer, size_t length)
{
    if (m_File == nullptr)
    {
        ReportFileError("Reading failed because the file was not opened");
        return 0;
    }
    if (offset != m_Position)
    {
        if (fseeko(m_File, off_t(offset), SEEK_SET) != 0)
        {
            m_Position = -1;
            return 0;
        }
        m_Position = offset;
        m_LastTransfer = kNoTransfer;
    }
    PrepareTransfer(kLastRead);
    size_t count = fread(buffer, 1, length, m_File);
    if (count == length || !ferror(m_File))
    {
        m_Position += int64_t(count);
        return count;
    }
    clearerr(m_File);
    m_Position = -1;
    return 0;
}

bool File::Write(const void* data, size_t length)
{
    if (m_File == nullptr)
    {
        ReportFileError("Writing failed because the file was not opened");
        return false;
    }
    PrepareTransfer(kLastWrite);
    size_t count = fwrite(data, 1, length, m_File);
    if (count != length)
    {
        // The stream moved by an unknown amount; seek next time.
        clearerr(m_File);
        m_Position = -1;
        return false;
    }
    m_Position += int64_t(count);
    return true;
}

bool File::WriteAt(int64_t offset, const void* data, size_t length)
{
    if (m_File == nullptr)
    {
        ReportFileError("Writing failed because the file was not opened");
        return false;
    }
    if (offset != m_Position)
    {
        if (fseeko(m_File, off_t(offset), SEEK_SET) != 0)
        {
            m_Position = -1;
            return false;
        }
        m_Position = offset;
        m_LastTransfer = kNoTransfer;
    }
    PrepareTransfer(kLastWrite);
    size_t count = fwrite(data, 1, length, m_File);
    if (count != length)
    {
        clearerr(m_File);
        m_Position = -1;
        return false;
    }
    m_Position += int64_t(count);
    return true;
}
