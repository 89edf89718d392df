// Atomic owner-only file writes: see AtomicFile.h.
#include "PlatformKit/Foundation/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat
{
namespace
{
bool WriteThroughTemporary(const std::string& path, const void* bytes, size_t length, bool sync)
{
    // The temporary lies in the target's directory, so the rename stays within one file system and
    // can replace the target in a single step.
    const std::string temporary = path + ".tmp";
    const char* data = static_cast<const char*>(bytes);
    bool ok = false;
    // O_TRUNC discards bytes left in an old temporary, and O_NOFOLLOW makes the open fail if that
    // name is a symbolic link.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0)
    {
        // A temporary left by an earlier run may have had wider rights.
        ok = ::fchmod(fd, 0600) == 0;
        for (size_t written = 0; ok && written < length;)
        {
            // A write may accept fewer bytes than asked, so the loop goes on from what was taken.
            // An interrupted call is repeated; any other error, or a count of zero, ends it.
            ssize_t n = ::write(fd, data + written, length - written);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            if (ok)
                written += static_cast<size_t>(n);
        }
        if (sync)
            ok = ::fsync(fd) == 0 && ok;
        // The call stands before ok so that the descriptor is closed even after a failed write.
        ok = ::close(fd) == 0 && ok;
    }
    std::error_code ec;
    if (ok)
        std::filesystem::rename(temporary, path, ec);
    if (!ok || ec)
    {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
} // namespace

bool WriteFileAtomically(const std::string& path, const void* bytes, size_t length)
{
    return WriteThroughTemporary(path, bytes, length, true);
}

bool WriteFileAtomicallyUnsynced(const std::string& path, const void* bytes, size_t length)
{
    return WriteThroughTemporary(path, bytes, length, false);
}

bool SyncFile(const std::string& path)
{
    // A read-only descriptor is enough here, as fsync flushes the file's data whichever descriptor
    // wrote it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
} // namespace plat
