// SIGTERM always ends the process, even when the application can never get
// back to its loop: a child whose main thread is stuck in a pass and whose
// other thread sits in a crash handler for ever (it took a fatal signal and
// waits there, as a crash reporter waiting on a lock does) gets one SIGTERM
// and ends with status 1 within the grace, with the termination's message.
#include "PlatformKit/App/TerminationSignals.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace TerminationSignalsTestsDetail
{
// The stuck crash handler: tells the parent it is in, then never returns.
int g_ReadyFd = -1;
void StuckCrashHandler(int)
{
    const char byte = 'c';
    const ssize_t ignored = write(g_ReadyFd, &byte, 1);
    (void)ignored;
    for (;;)
        pause();
}

[[noreturn]] void RunStuckChild(int readyFd)
{
    using namespace plat;
    g_ReadyFd = readyFd;
    RunLoop loop(nullptr);
    TerminationSignals signals(loop, [&](int) { loop.stop(); });
    struct sigaction crash = {};
    crash.sa_handler = StuckCrashHandler;
    sigemptyset(&crash.sa_mask);
    sigaction(SIGUSR1, &crash, nullptr);
    std::thread crashed([] { raise(SIGUSR1); });
    crashed.detach();
    // The main thread's pass never ends, so the loop never sees the signal.
    loop.post([&] {
        const char byte = 'm';
        const ssize_t ignored = write(readyFd, &byte, 1);
        (void)ignored;
        for (;;)
            pause();
    });
    loop.runUntil([] { return false; });
    _exit(0);
}
} // namespace TerminationSignalsTestsDetail

TEST(TerminationSignals, OneSigtermEndsAProcessWithAThreadStuckInItsCrashHandler)
{
    using namespace TerminationSignalsTestsDetail;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(ready[0]);
        close(errors[0]);
        dup2(errors[1], STDERR_FILENO);
        RunStuckChild(ready[1]);
    }
    close(ready[1]);
    close(errors[1]);
    // Both threads are where they stay: the crash handler and the pass.
    std::string marks;
    char byte = 0;
    while (marks.size() < 2 && read(ready[0], &byte, 1) == 1)
        marks += byte;
    ASSERT_EQ(marks.size(), 2u);
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(ready[0]);
    close(errors[0]);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_LT(seconds, 30.0);
    EXPECT_NE(text.find("did not end in time after the signal"), std::string::npos) << text;
}
