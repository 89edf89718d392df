// The termination signals' self-pipe: see TerminationSignals.h.
#include "PlatformKit/App/TerminationSignals.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace plat
{
namespace TerminationSignalsDetail
{
constexpr int kSignals[] = {SIGINT, SIGTERM};
// The pipe, made once and kept for the process: the handler may still be
// running on another thread while an instance goes, so its write end is
// never closed under it. A zero byte tells the watcher to end.
int g_Pipe[2] = {-1, -1};
volatile sig_atomic_t g_WriteFd = -1;
// Set by the first signal; a later one while it is set is not queued again.
volatile sig_atomic_t g_Pending = 0;
struct sigaction g_Previous[2];
// How long the application's own termination may take after the first
// signal before the process ends without it: a main thread that never gets
// back to the loop (a frame that does not end, a thread stuck in a crash
// handler holding a lock the loop needs) must not outlive the signal.
constexpr unsigned kGraceSeconds = 5;

// The grace ran out: the process ends at once with status 1.
void OnGraceOver(int)
{
    static const char kText[] = "termination: the application did not end in time after the signal; ending now\n";
    const ssize_t ignored = write(STDERR_FILENO, kText, sizeof kText - 1);
    (void)ignored;
    _exit(1);
}

// Async-signal-safe only: write, signal, raise, alarm and errno.
void OnSignal(int number)
{
    const int savedErrno = errno;
    if (g_Pending)
    {
        signal(number, SIG_DFL);
        raise(number);
    }
    else
    {
        g_Pending = 1;
        alarm(kGraceSeconds);
        const unsigned char byte = static_cast<unsigned char>(number);
        if (g_WriteFd >= 0)
        {
            ssize_t ignored = write(g_WriteFd, &byte, 1);
            (void)ignored;
        }
    }
    errno = savedErrno;
}
} // namespace TerminationSignalsDetail

TerminationSignals::TerminationSignals(RunLoop& loop, std::function<void(int)> onSignal)
    : m_Loop(loop), m_OnSignal(std::move(onSignal))
{
    using namespace TerminationSignalsDetail;
    if (g_Pipe[0] < 0)
    {
        if (pipe2(g_Pipe, O_CLOEXEC) != 0)
        {
            g_Pipe[0] = g_Pipe[1] = -1;
            Log(LogLevel::Error, "termination signals: no pipe (%s)", std::strerror(errno));
            return;
        }
        // A full pipe must never block the handler; one byte is all it needs.
        fcntl(g_Pipe[1], F_SETFL, fcntl(g_Pipe[1], F_GETFL) | O_NONBLOCK);
    }
    m_ReadFd = g_Pipe[0];
    g_WriteFd = g_Pipe[1];
    g_Pending = 0;
    m_Watcher = std::thread([this] { watch(); });

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &action, &g_Previous[i]);
    struct sigaction grace = {};
    grace.sa_handler = OnGraceOver;
    sigemptyset(&grace.sa_mask);
    sigaction(SIGALRM, &grace, nullptr);
    m_Installed = true;
}

TerminationSignals::~TerminationSignals()
{
    using namespace TerminationSignalsDetail;
    if (!m_Installed)
        return;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &g_Previous[i], nullptr);
    g_WriteFd = -1;
    const unsigned char end = 0;
    while (write(g_Pipe[1], &end, 1) < 0 && errno == EINTR)
    {
    }
    m_Watcher.join();
    g_Pending = 0;
}

void TerminationSignals::watch()
{
    for (;;)
    {
        unsigned char byte = 0;
        const ssize_t n = read(m_ReadFd, &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || byte == 0)
            return;
        const int number = byte;
        m_Loop.postFromAnyThread([onSignal = m_OnSignal, number] { onSignal(number); });
    }
}
} // namespace plat
