// SIGINT (Ctrl-C in a terminal) and SIGTERM end the application through its
// own termination path instead of killing the process. The signal handler
// only writes the signal's number to a pipe; a watcher thread reads it and
// posts the handler's work to the main run loop, where it runs between two
// passes like any other event (never inside a frame, never in the handler).
// A second signal of either kind while the first is being handled takes the
// default action, so a frame that never ends can still be interrupted; and
// when the application has not ended five seconds after the first, the
// process ends with status 1 (SIGALRM is this class's for that).
#pragma once

#include <functional>
#include <thread>

namespace plat
{
class RunLoop;

class TerminationSignals
{
public:
    // Installs the handlers (over any inherited disposition, including an
    // ignored SIGINT); `onSignal` then runs on the loop's thread with the
    // signal's number. The loop must outlive this object. Only one instance
    // may exist at a time.
    TerminationSignals(RunLoop& loop, std::function<void(int)> onSignal);
    // Restores the previous handlers and ends the watcher.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or the handlers could not be set up (logged); the
    // signals then keep their previous actions.
    bool installed() const { return m_Installed; }

private:
    void watch();

    RunLoop& m_Loop;
    std::function<void(int)> m_OnSignal;
    int m_ReadFd = -1;
    bool m_Installed = false;
    std::thread m_Watcher;
};
} // namespace plat
