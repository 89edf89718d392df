// A program started by a test as a child process, with a chosen output
// descriptor (or standard output and error together) going to a pipe the
// test reads. The child starts with SIGINT and SIGTERM at their default
// actions, whatever the test inherited, unless asked to inherit them. The destructor ends a child that is
// still running by its own pid: SIGTERM, and SIGKILL when that is not enough
// within two seconds.
#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ShellTestSupport
{
class ChildProcess
{
public:
    using Clock = std::chrono::steady_clock;

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // outputFd: the child's descriptor that goes to the pipe; -2 sends both
    // standard output and standard error there; -1 reads nothing.
    bool start(const std::vector<std::string>& args, int outputFd = -2, bool inheritSignals = false)
    {
        int fds[2] = {-1, -1};
        if (outputFd != -1 && pipe2(fds, O_CLOEXEC) != 0)
            return false;
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (outputFd == -2)
        {
            posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        }
        else if (outputFd >= 0)
            posix_spawn_file_actions_adddup2(&actions, fds[1], outputFd);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        if (!inheritSignals)
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        int rc = posix_spawn(&m_Pid, args[0].c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (fds[1] >= 0)
            close(fds[1]);
        m_Fd = fds[0];
        if (rc != 0)
            m_Pid = -1;
        return rc == 0;
    }

    ~ChildProcess()
    {
        if (m_Pid > 0)
        {
            kill(m_Pid, SIGTERM);
            if (wait(2) < 0 && m_Pid > 0)
            {
                kill(m_Pid, SIGKILL);
                waitpid(m_Pid, nullptr, 0);
            }
        }
        if (m_Fd >= 0)
            close(m_Fd);
    }

    pid_t pid() const { return m_Pid; }
    bool signal(int number) const { return m_Pid > 0 && kill(m_Pid, number) == 0; }

    // Everything the child wrote so far.
    const std::string& output() const { return m_Output; }

    // Reads until the output holds `text`; false when the deadline passed or
    // the child closed its output first.
    bool readUntil(const std::string& text, double seconds)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (m_Output.find(text) == std::string::npos)
        {
            if (!readSome(deadline))
                return false;
        }
        return true;
    }

    // The first line of the child's output; empty when none came in time.
    std::string readLine(double seconds)
    {
        if (!readUntil("\n", seconds))
            return {};
        return m_Output.substr(0, m_Output.find('\n'));
    }

    // The exit status, with the rest of the output read; -1 when the child
    // did not end in time (it is then killed) or did not exit normally (a
    // signal ended it).
    int wait(double seconds)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (readSome(deadline))
        {
        }
        while (m_Pid > 0)
        {
            int status = 0;
            if (waitpid(m_Pid, &status, WNOHANG) == m_Pid)
            {
                m_Pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (Clock::now() >= deadline)
                break;
            usleep(10000);
        }
        return -1;
    }

private:
    // One read of available output before the deadline; false at the end of
    // the output or the deadline.
    bool readSome(Clock::time_point deadline)
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{m_Fd, POLLIN, 0};
        if (m_Fd < 0 || left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0)
            return false;
        char chunk[4096];
        ssize_t n = read(m_Fd, chunk, sizeof chunk);
        if (n <= 0)
            return false;
        m_Output.append(chunk, static_cast<size_t>(n));
        return true;
    }

    pid_t m_Pid = -1;
    int m_Fd = -1;
    std::string m_Output;
};
} // namespace ShellTestSupport
