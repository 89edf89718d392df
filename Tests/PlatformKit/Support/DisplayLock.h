#pragma once
// Held by a test from before it starts a virtual X server until after the
// server has exited. A server that picks its own display number takes no
// lock file, and one leaving removes the socket of its number on the way
// out: a server started on the same number meanwhile loses its socket and
// its clients cannot connect. The lock is the machine's, so suites of other
// builds take turns too; the system drops it if the holder dies.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ShellTestSupport
{
class DisplayLock
{
public:
    DisplayLock()
    {
        m_Fd = open("/tmp/nuvra-test-xserver.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_Fd >= 0)
            while (flock(m_Fd, LOCK_EX) != 0 && errno == EINTR)
            {
            }
    }
    ~DisplayLock()
    {
        if (m_Fd >= 0)
            close(m_Fd);
    }
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

private:
    int m_Fd = -1;
};
} // namespace ShellTestSupport
