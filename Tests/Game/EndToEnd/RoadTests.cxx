// The game's road end to end, headless on the virtual clock: the game's
// Erlang server in serve mode and the local HTTPS services, each started as
// its own process on loopback ports with a temporary run folder, and the
// player's process entry run in this process on the game's bundle with the
// road probe beside the controller. The timeline taps and types at the
// probe's marks; the asserts read both servers' request lines, the run
// folder, the player's output and the probe's dump.
#include "Classes/Managed/ManagedRegistration.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Http/HttpConnection.h"
#include "PlatformKit/Preferences/UserDefaults.h"
#include "PlatformKit/Views/AlertView.h"
#include "PlatformKit/Views/ProgressHud.h"
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/Coroutine.h"
#include "Sdk/Bridge/BVSdk.h"
#include "Sdk/Bridge/SdkEntryPoints.h"
#include "Sdk/Channel/Core/KTUtil.h"
#include "Sdk/Channel/MarluneAPI/KTConnectionManager.h"
#include "Sdk/Channel/MarluneAPI/MarluneAPI.h"
#include "Sdk/Channel/Platform/RUVuvadiro.h"
#include "Sdk/Channel/UI/KTAssistiveTouch.h"
#include "Tests/Classes/Support/RunShellMain.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tools/LocalServices/ChannelStandIn.h"
#include "Tools/LocalServices/HttpFixtureServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// The frames the road probe asks to keep, by name: the next frame presented
// after its call is the one it held still.
// The error, assert and exception entries the engine logged during a run.
namespace RoadLog
{
std::mutex g_Mutex;
// Told when the probe stops the game's frames on purpose (the watch's own
// test): the watch's limit counts from then.
void StalledAt();
std::vector<std::string> g_Errors;

void Keep(const char* message, const char*, int logType)
{
    if (message != nullptr && strncmp(message, "probe: stalled at ", 18) == 0)
        StalledAt();
    if (logType != kLogTypeError && logType != kLogTypeAssert && logType != kLogTypeException)
        return;
    std::lock_guard<std::mutex> lock(g_Mutex);
    g_Errors.push_back(message);
}

// Error lines a served road logs on purpose, each with its reason. Anything
// else logged as an error fails the road.
struct AllowedLine
{
    const char* text;
    const char* reason;
};
// None now: the beast chain's stages name their exchanges, so the menu's
// strength and increase badges read them without error.
const std::vector<AllowedLine> kAllowedErrors = {};

// The "error: " lines of a run's standard error, as the platform layer
// writes them.
void KeepStandardErrors(const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    size_t begin = 0;
    while (begin < text.size())
    {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(begin, 7, "error: ") == 0)
            g_Errors.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// The entries that are not on the list of allowed lines.
std::vector<std::string> Unexpected()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    std::vector<std::string> out;
    for (const std::string& line : g_Errors)
    {
        bool allowed = false;
        for (const AllowedLine& a : kAllowedErrors)
            allowed = allowed || line.find(a.text) != std::string::npos;
        if (!allowed)
            out.push_back(line);
    }
    return out;
}
} // namespace RoadLog

// A road whose player stops making frames never reaches the probe's own
// limit, and ctest's kill would leave nothing to read. The watch ends such a
// run itself a minute past the probe's limit: it keeps the run folder, the
// player's output so far and every thread's stack under the build folder,
// says where on the standard error the capture left alone, and ends the
// process with a failure.
// Set by the sanitizer's runtime in a sanitizer build, null in another.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

class RoadWatch
{
public:
    RoadWatch(fs::path root, fs::path kept, double seconds)
        : m_Root(std::move(root)), m_Kept(std::move(kept)), m_Seconds(seconds),
          m_StallNamed(getenv("NUVRA_ROAD_STALL_AT") != nullptr)
    {
        // Made before the capture swaps descriptors 1 and 2 for its files:
        // the watch writes to the one ctest reads.
        m_Stderr = dup(STDERR_FILENO);
        // What a report from inside a signal handler needs, made now: there
        // it may not allocate.
        m_RootText = m_Root.string();
        m_KeptText = m_Kept.string();
        m_KeptOutputText = (m_Kept / "player-output.txt").string();
        m_KeptStacksText = (m_Kept / "stacks.txt").string();
        m_PidText = std::to_string(getpid());
        s_Active = this;
        static const bool registered = std::atexit(ExitDuringTheRoad) == 0;
        (void)registered;
        if (pipe2(m_Relay, O_CLOEXEC) == 0)
        {
            m_Reporter = std::thread([this] { ReportWhenTold(); });
            SetProcessEndObserver(EndedInThePlayer);
            if (__sanitizer_set_death_callback != nullptr)
                __sanitizer_set_death_callback(EndedBySanitizer);
        }
        m_Thread = std::thread([this] { Watch(); });
    }

    ~RoadWatch()
    {
        SetProcessEndObserver(nullptr);
        if (__sanitizer_set_death_callback != nullptr)
            __sanitizer_set_death_callback(nullptr);
        if (m_Reporter.joinable())
        {
            Relay(kStopReporting);
            m_Reporter.join();
        }
        for (int fd : m_Relay)
            if (fd >= 0)
                close(fd);
        s_Active = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Done = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
        if (m_Stderr >= 0)
            close(m_Stderr);
    }

    // The probe stopped the game's frames for good (NUVRA_ROAD_STALL_AT):
    // from here on no frame comes, so the limit counts from this moment, not
    // from the road's start, and a short one ends the run however long the
    // road took to get here.
    static void Stalled()
    {
        RoadWatch* watch = s_Active;
        if (watch == nullptr || !watch->m_StallNamed)
            return;
        {
            std::lock_guard<std::mutex> lock(watch->m_Mutex);
            watch->m_Stalled = true;
        }
        watch->m_Wake.notify_all();
    }

    // The limit: the probe's (NUVRA_ROAD_SECONDS, DefaultSeconds() when
    // unset) and a minute, below the test's own timeout;
    // NUVRA_ROAD_WATCH_SECONDS names another (the watch's own test sets one,
    // which with NUVRA_ROAD_STALL_AT counts from the stall).
    static double Seconds()
    {
        if (const char* watch = getenv("NUVRA_ROAD_WATCH_SECONDS"); watch != nullptr && atof(watch) > 0)
            return atof(watch);
        return ProbeSeconds() + 60.0;
    }

    static double ProbeSeconds()
    {
        const char* named = getenv("NUVRA_ROAD_SECONDS");
        return named != nullptr && atof(named) > 0 ? atof(named) : DefaultSeconds();
    }

    // The probe's limit where a road names none: 900 s of wall time in the
    // optimised build, longer in a slower build (NUVRA_ROAD_TIME_FACTOR).
    static double DefaultSeconds() { return 900.0 * NUVRA_ROAD_TIME_FACTOR; }

private:
    // The watched road's process ends from inside the player (an exit with
    // the capture still on): what it wrote is kept and said as for a run
    // past its limit.
    static void ExitDuringTheRoad()
    {
        RoadWatch* watch = s_Active;
        s_Active = nullptr;
        if (watch != nullptr)
            watch->Report("the player ended the process during the road without returning to it");
    }

    // The player ends the process itself, from its handler of a fatal
    // signal or after a fatal failure, with no exit handlers: the road says
    // how it ended, where ctest reads, with the player's last lines.
    static void EndedInThePlayer(int signalNumber)
    {
        RoadWatch* watch = s_Active;
        s_Active = nullptr;
        if (watch == nullptr)
            return;
        if (signalNumber == 0)
        {
            // Not a signal: the heap and the streams are the process's as
            // usual, and the whole report can be made.
            watch->Report("the player ended the process after a fatal failure");
            return;
        }
        watch->Relay(signalNumber);
    }

    // The sanitizer wrote its report on the standard error and ends the
    // process with no exit handlers.
    static void EndedBySanitizer()
    {
        RoadWatch* watch = s_Active;
        s_Active = nullptr;
        if (watch != nullptr)
            watch->Relay(kSanitizerReport);
    }

    static constexpr int kStopReporting = -1;
    static constexpr int kSanitizerReport = -2;

    // Hands the end to the reporting thread, which ends the process once it
    // has said it (this thread waits five minutes at most). A fault's
    // handler runs on the runtime's small signal stack, which the report
    // would overrun in a sanitizer build: it runs on a thread of its own.
    void Relay(int what)
    {
        if (write(m_Relay[1], &what, sizeof what) != static_cast<ssize_t>(sizeof what) || what == kStopReporting)
            return;
        for (int second = 0; second < 300; ++second)
        {
            struct timespec wait = {1, 0};
            nanosleep(&wait, nullptr);
        }
    }

    // The reporting thread: waits for an end to say and says it.
    void ReportWhenTold()
    {
        int what = kStopReporting;
        ssize_t got = -1;
        while ((got = read(m_Relay[0], &what, sizeof what)) < 0 && errno == EINTR)
        {
        }
        if (got != static_cast<ssize_t>(sizeof what) || what == kStopReporting)
            return;
        if (what == kSanitizerReport)
            ReportFromSignal("the player ended by the sanitizer's report", "", "", "", "");
        else
        {
            const char* name = sigdescr_np(what);
            char number[16];
            ReportFromSignal("the player ended by signal ", FormatNumber(what, number), " (",
                             name != nullptr ? name : "unknown signal", ")");
        }
        // Said: the process ends here, as the player's handler would end
        // it, whatever other threads the failure reaches meanwhile.
        _exit(1);
    }

    // The report as Report makes it, on the reporting thread while the
    // ending thread waits, with async-signal-safe calls only: the heap may
    // be the very thing that failed (its check aborts), and a lock the
    // ending thread holds is never waited on. The run and the output are
    // kept by the copying tool and the stacks read by the debugger, each a
    // process of its own.
    void ReportFromSignal(const char* a, const char* b, const char* c, const char* d, const char* e)
    {
        for (const char* part : {a, b, c, d, e})
            Say(part);
        Say(": the run, the player's output so far and every thread's stack are kept in ");
        Say(m_KeptText.c_str());
        Say("\n");
        static const char kKeep[] = "rm -rf \"$1\"; mkdir -p \"$(dirname \"$1\")\"; cp -a \"$2\" \"$1\" 2>/dev/null; mkdir -p \"$1\"";
        const char* keep[] = {"sh", "-c", kKeep, "sh", m_KeptText.c_str(), m_RootText.c_str(), nullptr};
        RunToItsEnd("/bin/sh", keep, -1);
        // The standard output's buffered part, unless a thread holds the
        // stream (the one call here that is not async-signal-safe: it only
        // writes the buffer out, and never waits).
        if (ftrylockfile(stdout) == 0)
        {
            fflush_unlocked(stdout);
            funlockfile(stdout);
        }
        const int kept = open(m_KeptOutputText.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (kept >= 0)
        {
            CopyFrom(STDOUT_FILENO, 0, kept);
            CopyFrom(STDERR_FILENO, 0, kept);
            close(kept);
        }
        const int stacks = open(m_KeptStacksText.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (stacks >= 0)
        {
            const char* debugger[] = {"timeout", "180", "gdb", "-nx", "-batch", "-p", m_PidText.c_str(), "-ex",
                                      "thread apply all bt 40", nullptr};
            RunToItsEnd("/usr/bin/timeout", debugger, stacks);
            close(stacks);
        }
        Say("the standard output's last lines:\n");
        CopyFrom(STDOUT_FILENO, TailStart(STDOUT_FILENO, 40), m_Stderr);
        Say("\nthe standard error's last lines:\n");
        CopyFrom(STDERR_FILENO, TailStart(STDERR_FILENO, 20), m_Stderr);
        Say("\nthe stacks:\n");
        if (const int read = open(m_KeptStacksText.c_str(), O_RDONLY | O_CLOEXEC); read >= 0)
        {
            CopyFrom(read, 0, m_Stderr);
            close(read);
        }
        Say("\n");
    }

    void Say(const char* text) const
    {
        for (size_t left = strlen(text); left > 0;)
        {
            const ssize_t wrote = write(m_Stderr, text, left);
            if (wrote <= 0)
                return;
            text += wrote;
            left -= static_cast<size_t>(wrote);
        }
    }

    static const char* FormatNumber(int value, char (&into)[16])
    {
        char* at = into + sizeof into;
        *--at = '\0';
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do
            *--at = static_cast<char>('0' + magnitude % 10);
        while ((magnitude /= 10) != 0);
        if (value < 0)
            *--at = '-';
        return at;
    }

    // Runs a program to its end, its output into `output` (none: -1 keeps
    // the road's), with a fixed environment.
    static void RunToItsEnd(const char* program, const char* const argv[], int output)
    {
        static const char* const kEnvironment[] = {"PATH=/usr/bin:/bin", "LANG=C", nullptr};
        const pid_t child = vfork();
        if (child == 0)
        {
            // A signal this thread blocks would stay blocked across the
            // program's start (the debugger's and the time limit's among them).
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            if (output >= 0)
            {
                dup2(output, STDOUT_FILENO);
                dup2(output, STDERR_FILENO);
            }
            execve(program, const_cast<char* const*>(argv), const_cast<char* const*>(kEnvironment));
            _exit(127);
        }
        int status = 0;
        while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }

    // Where the last `lines` lines of the file open as `fd` start.
    static off_t TailStart(int fd, int lines)
    {
        static char buffer[64 * 1024];
        struct stat info = {};
        if (fstat(fd, &info) != 0 || info.st_size <= 0)
            return 0;
        const off_t from = info.st_size > static_cast<off_t>(sizeof buffer) ? info.st_size - static_cast<off_t>(sizeof buffer) : 0;
        const ssize_t got = pread(fd, buffer, static_cast<size_t>(info.st_size - from), from);
        if (got <= 0)
            return from;
        for (ssize_t at = got - 1; at >= 0; --at)
            if (buffer[at] == '\n' && at != got - 1 && --lines <= 0)
                return from + at + 1;
        return from;
    }

    // Copies the file open as `fd` from `offset` to its end into `into`.
    static void CopyFrom(int fd, off_t offset, int into)
    {
        static char buffer[64 * 1024];
        for (;;)
        {
            const ssize_t got = pread(fd, buffer, sizeof buffer, offset);
            if (got <= 0)
                return;
            offset += got;
            for (ssize_t done = 0; done < got;)
            {
                const ssize_t wrote = write(into, buffer + done, static_cast<size_t>(got - done));
                if (wrote <= 0)
                    return;
                done += wrote;
            }
        }
    }

    // The watch's thread never reads the environment: the player's start
    // adds variables to it, and a reader on another thread meanwhile reads
    // the freed table (the process crashed at the runtime's start).
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        if (m_StallNamed)
        {
            // The road's own time to its stall is not the watch's limit: the
            // limit starts at the stall (a run that never stalls still ends at
            // the probe's limit and a minute).
            const double before = ProbeSeconds() + 60.0;
            if (!m_Wake.wait_for(lock, std::chrono::duration<double>(before), [this] { return m_Done || m_Stalled; }))
            {
                lock.unlock();
                s_Active = nullptr;
                Report("the road ran past its limit of " + std::to_string(static_cast<int>(before)) + " s of wall time without reaching its stall");
                _exit(1);
            }
            if (m_Done)
                return;
        }
        if (m_Wake.wait_for(lock, std::chrono::duration<double>(m_Seconds), [this] { return m_Done; }))
            return;
        lock.unlock();
        s_Active = nullptr;
        Report("the road ran past its limit of " + std::to_string(static_cast<int>(m_Seconds)) + " s of wall time without ending");
        _exit(1);
    }

    void Report(const std::string& what)
    {
        std::error_code ec;
        fs::remove_all(m_Kept, ec);
        fs::create_directories(m_Kept.parent_path(), ec);
        fs::copy(m_Root, m_Kept, fs::copy_options::recursive, ec);
        fs::create_directories(m_Kept, ec);
        // What the player wrote so far is in the capture's files, which
        // descriptors 1 and 2 name, once the buffered part is written out
        // (unless a stuck thread holds the stream).
        for (FILE* stream : {stdout, stderr})
            if (ftrylockfile(stream) == 0)
            {
                fflush_unlocked(stream);
                funlockfile(stream);
            }
        const std::string out = Slurp("/proc/self/fd/1"), err = Slurp("/proc/self/fd/2");
        std::ofstream(m_Kept / "player-output.txt") << out << err;
        const fs::path stacks = m_Kept / "stacks.txt";
        WriteStacks(stacks);
        const std::string said = what + ": the run, the player's output so far and every thread's stack are kept in " +
                                 m_Kept.string() + "\nthe standard output's last lines:\n" + Tail(out, 40) +
                                 "\nthe standard error's last lines:\n" + Tail(err, 20) +
                                 "\nthe stacks:\n" + Slurp(stacks) + "\n";
        if (write(m_Stderr, said.data(), said.size()) < 0)
            std::perror("the road's watch");
    }

    // Every thread's stack, by the debugger attached to this process (a
    // line saying why, where it cannot attach).
    static void WriteStacks(const fs::path& into)
    {
        const std::string pid = std::to_string(getpid());
        const pid_t child = fork();
        if (child == 0)
        {
            const int fd = open(into.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0)
            {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
            }
            execlp("timeout", "timeout", "180", "gdb", "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt 40",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::ofstream(into, std::ios::app) << "\nthe stacks could not be read (the debugger ended with status "
                                               << (child < 0 ? -1 : WEXITSTATUS(status)) << ")\n";
    }

    static std::string Slurp(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    static std::string Tail(const std::string& text, int lines)
    {
        size_t at = text.size();
        while (lines-- > 0 && at > 0)
        {
            const size_t before = text.rfind('\n', at - 1);
            if (before == std::string::npos)
                return text;
            at = before;
        }
        return text.substr(at);
    }

    static RoadWatch* s_Active;
    fs::path m_Root, m_Kept;
    std::string m_RootText, m_KeptText, m_KeptOutputText, m_KeptStacksText, m_PidText;
    // The end to say, from the player's thread to the reporting one.
    int m_Relay[2] = {-1, -1};
    std::thread m_Reporter;
    double m_Seconds;
    bool m_StallNamed;
    int m_Stderr = -1;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Done = false;
    bool m_Stalled = false;
    std::thread m_Thread;
};

RoadWatch* RoadWatch::s_Active = nullptr;

void RoadLog::StalledAt() { RoadWatch::Stalled(); }

namespace RoadGoldens
{
std::mutex g_Mutex;
std::vector<std::string> g_Pending;
std::map<std::string, plat::FrameImage> g_Kept;

void OnPresent(const plat::FrameImage& image)
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    for (const std::string& name : g_Pending)
        g_Kept[name] = image;
    g_Pending.clear();
}
} // namespace RoadGoldens

extern "C" __attribute__((visibility("default"), used)) void _roadGoldenFrame(const char* name)
{
    if (name == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(RoadGoldens::g_Mutex);
        RoadGoldens::g_Pending.push_back(name);
    }
    plat::GLContext::askForFrame();
}

// Raises the signal on the calling thread: the probe's stand-in for a
// player that aborts or faults in native code (NUVRA_ROAD_RAISE).
extern "C" __attribute__((visibility("default"), used)) void _roadRaise(int signalNumber)
{
    raise(signalNumber);
}

// Whether the channel's welcome banner has gone and its floating button has
// faded: both run on the channel's own 3 s timers from its login, so a frame
// kept before then shows them or not as the machine's speed has it.
extern "C" __attribute__((visibility("default"), used)) int _roadChannelSettled()
{
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    const KTAssistiveTouch* touch = channel.assistiveTouch();
    if (touch == nullptr || channel.welcomeView() != nullptr)
        return 0;
    const KTAssistiveTouchButton& button = touch->assistiveButton();
    return !button.hidden() && !button.fadePending() ? 1 : 0;
}

// Brings the channel's banner and button to where their timers take them
// (the banner gone, the button faded), for a frame kept after the login:
// on a fast machine the road gets there before the 3 s are over.
extern "C" __attribute__((visibility("default"), used)) void _roadChannelSettle()
{
    RUVuvadiro& channel = RUVuvadiro::defaultRUVuvadiro();
    channel.disMissWelcomeView();
    if (KTAssistiveTouch* touch = channel.assistiveTouch())
    {
        KTAssistiveTouchButton& button = touch->assistiveButton();
        if (!button.hidden() && button.fadePending())
        {
            button.clearTimer();
            button.showAlpha();
        }
    }
}

// The text the progress box showed inside itself in the last drawn frame
// (a line the box cuts off is not in it), written into `text` (`size`
// bytes); answers its length, 0 while no box stands.
extern "C" __attribute__((visibility("default"), used)) int _roadHudShown(char* text, int size)
{
    const std::string shown = plat::ProgressHud::visible() ? plat::ProgressHud::shownText() : std::string();
    if (text != nullptr && size > 0)
        std::snprintf(text, static_cast<size_t>(size), "%s", shown.c_str());
    return static_cast<int>(shown.size());
}

// What the engine and the platform still have under way for the game, as
// the probe's test of rest reads it: requests not yet answered (the SDK's,
// the game's web requests), calls of the game's that run once and are still
// to come (a coroutine's next step or its wait, an invoke), and coroutines
// waiting on a load. Written into `what` (`size` bytes) as a short text;
// answers 0 when nothing is under way.
extern "C" __attribute__((visibility("default"), used)) int _roadUnderWay(char* what, int size)
{
    const int requests = plat::HttpConnection::unansweredCount();
    DelayedCallManager* calls = GetDelayedCallManagerPtr();
    const int pending = calls != nullptr ? calls->GetOneShotCallCount() : 0;
    const int loads = Coroutine::AwaitedOperationCount();
    if (what != nullptr && size > 0)
        std::snprintf(what, static_cast<size_t>(size), "%d requests, %d delayed calls, %d loads", requests, pending, loads);
    return requests > 0 || pending > 0 || loads > 0 ? 1 : 0;
}

namespace
{
std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether a role record, its spaces taken out, holds the field with the
// value: the record's top map is large, and the server writes its keys in
// no fixed order, so a field may be followed by the next one or close it.
bool RecordHolds(const std::string& record, const std::string& field)
{
    for (std::size_t at = record.find(field); at != std::string::npos; at = record.find(field, at + 1))
    {
        const std::size_t end = at + field.size();
        if (end < record.size() && (record[end] == ',' || record[end] == '}'))
            return true;
    }
    return false;
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line.substr(prefix.size()));
    return out;
}

// The road's windows held to the role's record after each action (a tap's
// requests answered, the record changed, the screen still again): printed
// for the record, none disagrees (its lines begin "disagrees after "), some
// action was checked, and the check planted on the first action that moved
// a shown figure caught both the true window and one kept at its old value.
void ExpectWindowsFollowTheirActions(const std::string& lines, const char* road)
{
    for (const std::string& line : LinesStartingWith(lines, "probe: truth "))
    {
        if (line.find("after ") != std::string::npos || line.rfind("action ", 0) == 0)
            std::printf("%s: truth %s\n", road, line.c_str());
        EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
    }
    for (const std::string& line : LinesStartingWith(lines, "probe: truth planted after "))
        EXPECT_NE(line.find(" caught: "), std::string::npos) << line;
    const std::vector<std::string> summary = LinesStartingWith(lines, "probe: truth after actions: ");
    ASSERT_EQ(summary.size(), 1u) << "the windows were held to the record after the road's actions";
    EXPECT_EQ(summary[0].rfind("0 actions", 0), std::string::npos) << summary[0];
    EXPECT_NE(summary[0].find(" 0 disagree"), std::string::npos) << summary[0];
    EXPECT_NE(lines.find("probe: truth after actions planted: 2 of 2 caught"), std::string::npos) << "the check planted after an action";
}

// The road's guild windows held to the server's records of the guild (its
// members' records, its shared record's leader): printed for the record,
// none disagrees, and the check planted on the first caught both the true
// window and one showing a member more.
void ExpectGuildWindowsTrue(const std::string& lines, const char* road)
{
    for (const std::string& line : LinesStartingWith(lines, "probe: truth "))
    {
        std::printf("%s: truth %s\n", road, line.c_str());
        EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
    }
    EXPECT_NE(lines.find("probe: truth planted the true GuildMainJoinWindow infoPanel.membersLabel caught: passes"), std::string::npos) << road;
    EXPECT_NE(lines.find("probe: truth planted on the guild: 2 of 2 caught"), std::string::npos) << road;
}

// How often the game server's log holds the request of a command (with no
// arguments) after the first request of another and before the next request
// of a third (to the log's end for none).
size_t RequestsBetween(const std::string& server, const std::string& after, const std::string& before, const std::string& command)
{
    size_t count = 0;
    bool from = false;
    for (const std::string& line : LinesStartingWith(server, "REQUEST "))
    {
        const std::string name = line.substr(0, line.find(' '));
        if (!from) { from = name == after; continue; }
        if (!before.empty() && name == before) break;
        if (name == command) count++;
    }
    return count;
}

// None of the secrets shows in the text (a request line, a log line).
void ExpectNoSecretIn(const std::string& text, std::initializer_list<const char*> secrets)
{
    for (const char* secret : secrets)
        EXPECT_EQ(text.find(secret), std::string::npos) << "\"" << secret << "\" in " << text;
}

// A server process with its output in a file; stopped by SIGTERM.
class ServerProcess
{
public:
    ServerProcess(std::vector<std::string> args, fs::path output) : m_Output(std::move(output))
    {
        // A machine short of memory or processes refuses a fork for a
        // moment (EAGAIN, ENOMEM): asked again a few times, then the refusal
        // is written where the server's output would be.
        const pid_t parent = getpid();
        for (int attempt = 0; attempt < 50; attempt++)
        {
            m_Pid = fork();
            if (m_Pid >= 0 || (errno != EAGAIN && errno != ENOMEM))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (m_Pid < 0)
            std::ofstream(m_Output) << "the server could not be started: fork: " << std::strerror(errno) << "\n";
        if (m_Pid == 0)
        {
            // A road's process that ends at once (the player's end by a
            // signal, the watch's past its limit) stops its servers too:
            // the test's thread that starts them lives as long as it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            const int fd = ::open(m_Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
    }
    ~ServerProcess() { stop(); }

    // Waits for a line that starts with `prefix` while the process runs;
    // answers the rest of it, or nothing when the process ended without it.
    // Only a hung process reaches the limit: a loaded machine can take many
    // seconds to start a runtime.
    std::optional<std::string> waitFor(const std::string& prefix) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(300);
        for (;;)
        {
            const bool ended = !running();
            const auto lines = LinesStartingWith(ReadText(m_Output), prefix);
            if (!lines.empty())
                return lines.front();
            if (ended || std::chrono::steady_clock::now() > until)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Whether the process still runs (an ended one that is not yet reaped
    // is a zombie, which signals still reach).
    bool running() const
    {
        if (m_Pid <= 0)
            return false;
        std::ifstream stat("/proc/" + std::to_string(m_Pid) + "/stat");
        std::string text;
        if (!std::getline(stat, text))
            return false;
        const auto close = text.rfind(')');
        return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
    }

    // Stops the process (SIGKILL after 5 s) and answers its output.
    std::string stop()
    {
        if (m_Pid > 0)
        {
            kill(m_Pid, SIGTERM);
            int status = 0;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (waitpid(m_Pid, &status, WNOHANG) == 0)
            {
                if (std::chrono::steady_clock::now() > until)
                {
                    kill(m_Pid, SIGKILL);
                    waitpid(m_Pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            m_Pid = -1;
        }
        return ReadText(m_Output);
    }

    // The process's id while it runs (-1 once stopped).
    pid_t pid() const { return m_Pid; }

private:
    pid_t m_Pid = -1;
    fs::path m_Output;
};

// The road's requests to the game server from the login to the main menu's
// last, for a member whose role the server keeps; the fourth inventory is
// the beasts', the notice data the lucky wheel's featured notice asks for as
// the notice refresh is read. The menu's ladder entry is ready as the menu
// begins: its running season is the first of the menu's own requests.
std::vector<std::string> TheRoadsRequests()
{
    return {
        "login", "client_info", "player_info", "inventory", "inventory", "inventory", "inventory", "player_extra", "army_list",
        "fuben_info", "enter_game", "astrolabe_info", "mail_list", "ladder_info", "notice_records", "time_activity_list",
        "fuben_info", "notice_refresh", "notice_data", "level_info", "notice_data_list", "lucky_draw_list", "sunday_state",
        "mine_snapshot", "expedition_info", "player_status", "chat_fetch", "bulletin_list", "bulletin_now", "bulletin_activity",
        "bulletin_new", "player_texts", "ladder_season", "growup_info", "guild.invitation_list", "invite_code", "online_award"};
}

// The channel login screen's places in window points: the account field,
// the password field, the login button (the road types a seeded account).
std::string TypeTheLogin(const std::string& mark, const std::string& user, const std::string& password)
{
    const std::string at = "at mark " + mark + " +";
    return at + "40 begin touch 1 at 160,132\n" + at + "41 end touch 1\n" + at + "43 text \"" + user + "\"\n" + at +
           "45 begin touch 2 at 160,177\n" + at + "46 end touch 2\n" + at + "48 text \"" + password + "\"\n" + at +
           "53 begin touch 4 at 160,273\n" + at + "54 end touch 4\n";
}

// The same screen for a member whose name the device remembers: the name
// field shows it, the password is typed, then the login button.
std::string TypeThePassword(const std::string& mark, const std::string& password)
{
    const std::string at = "at mark " + mark + " +";
    return at + "45 begin touch 2 at 160,177\n" + at + "46 end touch 2\n" + at + "48 text \"" + password + "\"\n" + at +
           "53 begin touch 4 at 160,273\n" + at + "54 end touch 4\n";
}

// The same screen's registration by user name: 一键注册, 用户名注册, the name
// and password fields, then return.
std::string RegisterByName(const std::string& mark, const std::string& user, const std::string& password)
{
    const std::string at = "at mark " + mark + " +";
    return at + "40 begin touch 1 at 263,322\n" + at + "41 end touch 1\n" + at + "70 begin touch 2 at 160,203\n" + at +
           "71 end touch 2\n" + at + "100 begin touch 3 at 160,81\n" + at + "101 end touch 3\n" + at + "103 text \"" +
           user + "\"\n" + at + "105 begin touch 4 at 160,128\n" + at + "106 end touch 4\n" + at + "108 text \"" +
           password + "\"\n" + at + "110 key 13\n";
}

// The marks the player's page (docs/player.md, to which the README leads)
// lists for a headless first session, in its order:
// the names of its list's items ("- `NAME`: ...") from the line that
// introduces them to the line after the list.
std::vector<std::string> TheReadmesFirstSessionMarks()
{
    std::istringstream readme(ReadText(NUVRA_SOURCE_DIR "/docs/player.md"));
    std::vector<std::string> marks;
    bool inList = false;
    for (std::string line; std::getline(readme, line);)
    {
        if (line.find("The marks a headless timeline waits") != std::string::npos) inList = true;
        else if (inList && line.rfind("Further on", 0) == 0) break;
        else if (inList && line.rfind("- `", 0) == 0)
        {
            const std::size_t end = line.find('`', 3);
            if (end != std::string::npos) marks.push_back(line.substr(3, end - 3));
        }
    }
    return marks;
}

// The login window's server entry, once the SDK has delivered the servers.
std::string TapTheServerEntry(const std::string& mark)
{
    const std::string at = "at mark " + mark + " +";
    return at + "30 begin touch 5 at 160,350\n" + at + "31 end touch 5\n";
}

// The login window's server button, once the SDK has delivered the
// servers: the server list, whose close leads back to the login window
// once the first start's gallery has pictured it.
std::string TheServerListAndBack(const std::string& mark)
{
    const std::string at = "at mark " + mark + " +";
    const std::string list = "at mark gallery.pictured.ServerSelectWindow +";
    return at + "30 begin touch 5 at 160,150\n" + at + "31 end touch 5\n" + list + "20 begin touch 5 at 290,80\n" + list + "21 end touch 5\n";
}

// The role window: the name input is cleared and typed, then create. The
// taps wait until the channel's welcome banner and its button's fade, which
// run for 3 s from the channel login, are over, so the window is still.
std::string CreateTheRole(const std::string& mark, const std::string& name)
{
    const std::string at = "at mark " + mark + " +";
    std::string out = at + "260 begin touch 6 at 130,385\n" + at + "261 end touch 6\n";
    for (int i = 0; i < 8; ++i)
        out += at + std::to_string(263 + i) + " key 8\n";
    return out + at + "272 text \"" + name + "\"\n" + at + "274 key 13\n" + at + "280 begin touch 7 at 160,420\n" + at +
           "281 end touch 7\n";
}

// The role window's character shown, dragged to the right once the window
// is still, which turns back a page; then its backward arrow, left of the
// character, tapped while the drag's page may still be gliding in.
std::string TurnBackTwoCharacters(const std::string& mark)
{
    const std::string at = "at mark " + mark + " +";
    std::string out = at + "195 begin touch 9 at 112,180\n";
    for (int i = 1; i <= 5; ++i)
        out += at + std::to_string(195 + i) + " move touch 9 to " + std::to_string(112 + 40 * i) + ",180\n";
    return out + at + "201 end touch 9\n" + at + "250 begin touch 10 at 92,180\n" + at + "251 end touch 10\n";
}

// The same, first typing a name in Chinese and closing the keyboard (the
// road's golden keeps the window then, at +290), then typing again for the
// name the role takes, and tapping Create with the keyboard still up: the
// name row stands over the keyboard then, Create at 160,172.
std::string CreateTheRoleAfterTyping(const std::string& mark, const std::string& first, const std::string& name)
{
    const std::string at = "at mark " + mark + " +";
    std::string out = at + "260 begin touch 6 at 130,385\n" + at + "261 end touch 6\n";
    for (int i = 0; i < 8; ++i)
        out += at + std::to_string(263 + i) + " key 8\n";
    out += at + "272 text \"" + first + "\"\n" + at + "274 key 13\n";
    out += at + "300 begin touch 8 at 130,385\n" + at + "301 end touch 8\n";
    for (int i = 0; i < 8; ++i)
        out += at + std::to_string(303 + i) + " key 8\n";
    return out + at + "312 text \"" + name + "\"\n" + at + "320 begin touch 7 at 160,172\n" + at + "321 end touch 7\n";
}

// The build folder the roads run on: the one this program lies in
// (<build>/tests/GameRoadTests), so that a run by hand from any folder, or
// of a build folder moved since it was built, takes the road's bundle and
// the local services beside it; the folder it was built in when it cannot
// tell.
static fs::path RoadBuildFolder()
{
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path build = fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path();
        if (!ec && fs::exists(build / "CMakeCache.txt", ec))
            return build;
        return fs::path(NUVRA_ROAD_BUILD_DIR);
    }();
    return folder;
}

// A path of the build, given where it was when this program was built.
static fs::path InRoadBuild(const char* builtAt)
{
    return RoadBuildFolder() / fs::path(builtAt).lexically_relative(NUVRA_ROAD_BUILD_DIR);
}

// Whether a folder a variable names is another one than this.
static bool NamesAnother(const char* named, const fs::path& ours)
{
    std::error_code ec;
    return named != nullptr && fs::exists(named, ec) && !fs::equivalent(named, ours, ec);
}

class GameRoad : public ::testing::Test
{
protected:
    // The road's bundle, written once a build beside the game's (every
    // road links its entries and writes none).
    static fs::path RoadBundle() { return InRoadBuild(NUVRA_ROAD_BUNDLE); }

    // The play session's second start runs in a process of its own (the
    // runtime starts once a process) on the first start's run folder, which
    // names it, with its servers still running and its bundle linked.
    static const char* SecondStartRoot() { return getenv("NUVRA_PLAY_SESSION_ROOT"); }

    static void SetUpTestSuite()
    {
        s_BundleBuilt = fs::exists(RoadBundle() / "Data/mainData");
        s_SourcesFound = fs::exists(NUVRA_SOURCE_DIR "/Tools/GameServer/game_server.escript");
        // The other test programs take the folders these variables name;
        // the roads run this build's bundle on the sources it was built
        // from, and say so when the caller names others.
        const char* build = getenv("NUVRA_BUILD_DIR");
        if (NamesAnother(build, RoadBuildFolder()) && fs::exists(fs::path(build) / "CMakeCache.txt"))
            std::printf("the roads run on the bundle and servers of %s, where this program lies; "
                        "NUVRA_BUILD_DIR (%s) only says where a failed run is kept\n",
                        RoadBuildFolder().c_str(), build);
        if (NamesAnother(getenv("NUVRA_SOURCE_DIR"), NUVRA_SOURCE_DIR))
            std::printf("the roads read the sources this program was built from, %s; NUVRA_SOURCE_DIR (%s) is not read\n",
                        NUVRA_SOURCE_DIR, getenv("NUVRA_SOURCE_DIR"));
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_SourcesFound) << "the sources this program was built from are gone: " << NUVRA_SOURCE_DIR
                                    << " (build the roads again from where the sources are)";
        ASSERT_TRUE(s_BundleBuilt) << "the road's bundle is not built: " << RoadBundle().string()
                                   << " (cmake --build " << RoadBuildFolder().string() << " --target RoadBundle builds it)";
        // The managed runtime starts once in a process and cannot start
        // again after its shutdown: a second road in the same process would
        // end at once with status 1. ctest runs each road in its own process.
        if (s_PlayerRan)
            GTEST_SKIP() << "a player already ran in this process; run each road test in a process of its own";
        if (SecondStartRoot() != nullptr)
        {
            root = SecondStartRoot();
            return;
        }
        root = fs::path(testing::TempDir()) / ("game-road-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "run");
        fs::create_directories(root / "home");
        // NUVRA_ROAD_WARM_HOME starts from the home of a kept earlier run
        // (NUVRA_ROAD_KEEP), with the resources its updater already holds:
        // the figure of a returning member's start on the same device.
        if (const char* warm = getenv("NUVRA_ROAD_WARM_HOME"))
            fs::copy(warm, root / "home", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        setenv("LANG", "C.UTF-8", 1);
    }

    void TearDown() override
    {
        // NUVRA_ROAD_KEEP keeps the run folder, the servers' output and the
        // player's.
        if (getenv("NUVRA_ROAD_KEEP") != nullptr)
        {
            std::ofstream(fs::path(root) / "player-output.txt") << output;
            std::printf("road run kept in %s\n", root.c_str());
        }
        unsetenv("NUVRA_ROAD_STAND_INS");
        unsetenv("NUVRA_ROAD_END");
        unsetenv("NUVRA_ROAD_FRAMES");
        unsetenv("NUVRA_ROAD_SECONDS");
        unsetenv("NUVRA_GAME_SERVER_PORT");
        unsetenv("NUVRA_GAME_SERVER_PID");
        unsetenv("NUVRA_ROAD_GOLDENS");
        unsetenv("NUVRA_ROAD_SUSPEND");
        unsetenv("NUVRA_ROAD_PINGS");
        plat::HttpConnection::setExtraCertificateAuthorities("");
        if (getenv("NUVRA_ROAD_KEEP") == nullptr && SecondStartRoot() == nullptr)
        {
            if (HasFailure())
                KeepTheFailedRun();
            fs::remove_all(root);
        }
    }

    // Where a failed road's run is kept: under the build folder, by the
    // test's name (the temporary folder when no build folder is named).
    static fs::path FailedRunFolder()
    {
        const char* build = getenv("NUVRA_BUILD_DIR");
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        if (test == nullptr)
            return {};
        const fs::path base = build != nullptr ? fs::path(build) / "Testing" : fs::path(testing::TempDir());
        return base / "failed-runs" / (std::string(test->test_suite_name()) + "." + test->name());
    }

    // A failed road leaves its run folder (the servers' output and records,
    // the player's home) and the player's output under the build folder,
    // where the failure's message says, in place of the last failure's.
    void KeepTheFailedRun()
    {
        const fs::path kept = FailedRunFolder();
        if (kept.empty() || !fs::exists(root))
            return;
        std::error_code ec;
        fs::remove_all(kept, ec);
        fs::create_directories(kept.parent_path(), ec);
        fs::rename(root, kept, ec);
        if (ec)
        {
            ec.clear();
            fs::copy(root, kept, fs::copy_options::recursive, ec);
        }
        if (ec)
        {
            std::printf("the failed run could not be kept in %s: %s\n", kept.c_str(), ec.message().c_str());
            return;
        }
        std::ofstream(kept / "player-output.txt") << output;
        std::printf("the failed run is kept in %s (the player's output in player-output.txt)\n", kept.c_str());
    }

    // A returning member "roadie": the account store holds the account and
    // an open session; the home keeps the user name, automatic login, the
    // login token and the server entered last time; the game server keeps
    // the member's role `role` (none when empty).
    void seedReturningMember(const std::string& role)
    {
        {
            HttpFixture::Server server;
            LocalServices::ChannelStandIn channel(server);
            ASSERT_TRUE(channel.keepStoreIn((root / "run/channel-accounts.json").string()));
            ASSERT_TRUE(channel.addAccount({"roadie", "secret12", "roadie", "", "", "", ""}));
            memberToken = channel.openSession("roadie");
            memberId = channel.memberId("roadie");
        }
        ASSERT_TRUE(plat::Sandbox::shared().open((root / "home").string()));
        KTUtil::resetCaches();
        KTUtil::saveUserName("roadie", "");
        KTUtil::setIsAutoLogin(true);
        KTUtil::saveLoginToken(memberToken, memberId);
        KTUtil::resetCaches();
        // The server list entry the game saved when the member entered.
        ASSERT_TRUE(PlayerPrefsStore::TrySetSetString("saved_servers", "roadie#1#127.0.0.1#0#Local server#False#True"));
        plat::UserDefaults::standard().synchronize();
        if (!role.empty())
            std::ofstream(root / "run/roles.terms", std::ios::app)
                << "{role, {member, <<\"" << memberId << "\">>}, <<\"" << role << "\">>}.\n";
    }

    // Starts both servers: the services with `fault` ("" for none) and
    // their server list and server login answered `delayMs` late, the game
    // server with `rules` before its own ("" for none) or, where one is
    // given, playing `scenario`.
    void startServers(const std::string& fault = "", const std::string& rules = "", int delayMs = 0, const std::string& scenario = "")
    {
        std::vector<std::string> serve = {"escript", NUVRA_SOURCE_DIR "/Tools/GameServer/game_server.escript", gameMode,
                                          NUVRA_SOURCE_DIR "/Game/Net/ProtocolLiterals.cs", (root / "run").string()};
        // A scenario the server plays, in place of serving.
        if (!scenario.empty())
        {
            std::ofstream(root / "road.scenario") << scenario;
            serve = {"escript", NUVRA_SOURCE_DIR "/Tools/GameServer/game_server.escript", NUVRA_SOURCE_DIR "/Game/Net/ProtocolLiterals.cs",
                     (root / "road.scenario").string()};
        }
        else if (!rules.empty())
        {
            std::ofstream(root / "rules.terms") << rules;
            serve.push_back((root / "rules.terms").string());
        }
        // A crash dump, should the VM write one, stays in the run folder.
        setenv("ERL_CRASH_DUMP", (root / "run/erl_crash.dump").c_str(), 1);
        game = std::make_unique<ServerProcess>(serve, root / "game-server.txt");
        const std::string port = game->waitFor("PORT ").value_or("");
        ASSERT_FALSE(port.empty()) << ReadText(root / "game-server.txt");
        // A road through the hostile relay: the server list names the
        // relay's port, so that the player's every connection goes through
        // it to the server.
        std::string listed = port;
        if (!relayArgs.empty())
        {
            std::vector<std::string> args = {NUVRA_MONO_PROGRAM, InRoadBuild(NUVRA_HOSTILE_RELAY).string(), port};
            args.insert(args.end(), relayArgs.begin(), relayArgs.end());
            relay = std::make_unique<ServerProcess>(args, root / "hostile-relay.txt");
            listed = relay->waitFor("RELAY ").value_or("");
            ASSERT_FALSE(listed.empty()) << ReadText(root / "hostile-relay.txt");
        }
        std::vector<std::string> args = {InRoadBuild(NUVRA_LOCAL_SERVICES).string(), "--run", (root / "run").string(), "--game-port", listed,
                                         "--resources", (resources.empty() ? RoadBundle() / "Data/Raw" : resources).string()};
        // NUVRA_ROAD_FULL_UPDATE lists every bundle as changed, so the
        // updater fetches and checks them all: the figure of a first start
        // against an update server that shipped nothing with the game.
        if (getenv("NUVRA_ROAD_FULL_UPDATE") == nullptr)
        {
            args.push_back("--shipped");
            args.push_back((RoadBundle() / "Data/Raw").string());
        }
        if (!fault.empty())
        {
            args.push_back("--fault");
            args.push_back(fault);
        }
        if (delayMs > 0)
        {
            args.push_back("--delay");
            args.push_back(std::to_string(delayMs));
        }
        services = std::make_unique<ServerProcess>(args, root / "local-services.txt");
        ASSERT_TRUE(services->waitFor("READY").has_value()) << ReadText(root / "local-services.txt");
        gamePort = port;
        setenv("NUVRA_GAME_SERVER_PORT", port.c_str(), 1);
        // A road that stops the game server under the player (a server
        // going down) signals it by this id.
        setenv("NUVRA_GAME_SERVER_PID", std::to_string(game->pid()).c_str(), 1);
    }

    // The run bundle: the road bundle's entries linked, with the SDK's
    // settings naming the services.
    void writeRunBundle()
    {
        const fs::path bundle = root / "bundle";
        fs::create_directories(bundle);
        for (const fs::directory_entry& e : fs::directory_iterator(RoadBundle()))
            if (e.path().filename() != "sdk-config.plist")
                fs::create_symlink(e.path(), bundle / e.path().filename());
        const std::string log = ReadText(root / "local-services.txt");
        plat::Value sdk;
        sdk.set("apple_id", "local");
        sdk.set("server_list_url", LinesStartingWith(log, "SERVER_LIST ").at(0));
        sdk.set("channel_api_url", LinesStartingWith(log, "CHANNEL_API ").at(0));
        sdk.set("stats_url", LinesStartingWith(log, "STATS ").at(0));
        sdk.set("platform", "ios");
        sdk.set("game_name", "Nuvra");
        ASSERT_TRUE(plat::WritePropertyListFile((bundle / "sdk-config.plist").string(), sdk));
    }

    // Runs the player on the run bundle; answers its status and keeps its
    // standard output and log in `output`. The probe ends the run (at the
    // road's end or its overall limit); `frames`, where given, bounds it too.
    int runPlayer(const std::string& timeline, int frames = -1)
    {
        const fs::path input = root / "timeline.txt";
        {
            std::ofstream(input) << timeline;
        }
        plat::HttpConnection::setExtraCertificateAuthorities((root / "run/authority.pem").string());
        InstallMakerSdk();
        // The probe's limit, where the road names none, is this build's.
        if (getenv("NUVRA_ROAD_SECONDS") == nullptr)
            setenv("NUVRA_ROAD_SECONDS", std::to_string(static_cast<int>(RoadWatch::DefaultSeconds())).c_str(), 1);
        // Before the capture, so that the watch writes where ctest reads.
        std::optional<RoadWatch> watch;
        watch.emplace(root, FailedRunFolder(), RoadWatch::Seconds());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Seeded, so the random pictures, names and glides repeat.
        std::vector<std::string> args = {"player", "--headless", "--clock", "virtual", "--home", (root / "home").string(),
                                         "--bundle", (root / "bundle").string(), "--input", input.string(),
                                         "-random-seed", "20261218"};
        // A road draws only the frames it reads (its goldens are kept at
        // still points, where the screen does not follow how many frames
        // a reply took). Drawing was four fifths of a golden road's time.
        // A road whose golden shows the screen at a moment the wall clock
        // decides draws every frame, as when it was taken.
        if (!everyFrameDrawn)
            args.push_back("-draw-read-frames-only");
        if (frames >= 0)
        {
            args.push_back("--frames");
            args.push_back(std::to_string(frames));
        }
        // NUVRA_ROAD_CAPTURE keeps every frame in that folder, to look at.
        if (const char* capture = getenv("NUVRA_ROAD_CAPTURE"))
        {
            args.push_back("--capture");
            args.push_back(capture);
        }
        // A present observer reads every frame back: only a road that keeps
        // golden frames has one.
        const uint64_t observer = getenv("NUVRA_ROAD_GOLDENS") != nullptr ? plat::GLContext::addAskedFrameObserver(RoadGoldens::OnPresent) : 0;
        const long long startMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
        {
            std::lock_guard<std::mutex> lock(RoadLog::g_Mutex);
            RoadLog::g_Errors.clear();
        }
        SetLogCallback(RoadLog::Keep, true);
        s_PlayerRan = true;
        const int status = ShellTestSupport::RunShellMain(args);
        watch.reset();
        SetLogCallback(nullptr, false);
        if (observer != 0)
            plat::GLContext::removePresentObserver(observer);
        output = testing::internal::GetCapturedStdout();
        const std::string errors = testing::internal::GetCapturedStderr();
        output += errors;
        // The platform layer and the libraries beneath it write their errors
        // to the standard error, not to the engine's log: they count too.
        RoadLog::KeepStandardErrors(errors);
        // A road whose taps opened nothing ends as soon as the game has come
        // to rest without the mark it waits on: it fails here, with that
        // mark, its last tap and the open windows.
        if (!restExpected)
            for (const std::string& line : LinesStartingWith(LogLines(), "probe: at rest without mark "))
                ADD_FAILURE() << "the road came to rest without mark " << line;
        // The road's figure: from the player's start to the first free frame
        // at the road's end, and the process's peak memory.
        const std::vector<std::string> free = LinesStartingWith(LogLines(), "probe: mark free at frame ");
        struct rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        if (!free.empty())
        {
            // Each mark's time from the start shows where the time went.
            std::string marks;
            for (const std::string& mark : LinesStartingWith(LogLines(), "probe: mark "))
            {
                const size_t at = mark.find("unix ms ");
                if (at != std::string::npos)
                    marks += " " + mark.substr(0, mark.find(' ')) + "=" +
                             std::to_string(std::atoll(mark.c_str() + at + 8) - startMs);
            }
            const size_t at = free.front().find("unix ms ");
            if (at != std::string::npos)
                std::printf("road figure: start to the free end %lld ms at frame %d, peak memory %ld MiB; marks (ms):%s\n",
                            std::atoll(free.front().c_str() + at + 8) - startMs, std::atoi(free.front().c_str()),
                            usage.ru_maxrss / 1024, marks.c_str());
        }
        alerts.clear();
        for (const auto& alert : plat::AlertView::visibleAlerts())
        {
            std::string buttons;
            for (const std::string& b : alert->buttons())
                buttons += b + "|";
            alerts.push_back(alert->message() + " [" + buttons + "]");
        }
        plat::AlertView::removeAll();
        BVSdk::destroyDefault();
        SetSdkBridgeTarget(nullptr);
        KTConnectionManager::manager().cancelAll();
        MarluneAPI::resetListeners();
        RUVuvadiro::defaultRUVuvadiro().reset();
        KTUtil::resetCaches();
        return status;
    }

    // The services' request lines ("GET /path field ..."), after their stop.
    std::vector<std::string> serviceRequests()
    {
        return LinesStartingWith(services->stop(), "REQUEST ");
    }

    // The game server's requests, by command, after its stop; the
    // keep-alive, which comes whenever the clock says, is left out.
    std::vector<std::string> gameCommands()
    {
        std::vector<std::string> out;
        for (const std::string& r : LinesStartingWith(game->stop(), "REQUEST "))
            if (r.substr(0, r.find(' ')) != "ping")
                out.push_back(r.substr(0, r.find(' ')));
        return out;
    }

    // How the game server serves: "serve" as the README's run starts it,
    // "develop" where a road logs in with the development account.
    std::string gameMode = "serve";

    // A role kept for the development account, as a created one is.
    void keepRole(const std::string& name)
    {
        std::ofstream(root / "run/roles.terms") << "{role, {account, <<\"tester\">>}, <<\"" << name << "\">>}.\n";
    }

    bool said(const std::string& text) const { return output.find(text) != std::string::npos; }

    // The loading window filled the manager's slot with one of its eleven
    // pictures, 2050 to 2060, and that picture's bundle reached it, drawn
    // in the shape of the screen it fills (two wide to three high).
    void ExpectTheLoadingWindowWithItsPicture()
    {
        const std::vector<std::string> shown = LinesStartingWith(LogLines(), "probe: loading window picture ");
        ASSERT_EQ(shown.size(), 1u) << output;
        const int number = std::atoi(shown.front().c_str());
        EXPECT_GE(number, 2050) << shown.front();
        EXPECT_LE(number, 2060) << shown.front();
        EXPECT_TRUE(said("probe: loading picture loading_" + std::to_string(number) + " 320x480")) << output;
    }

    // Each kept frame matches its golden, drawn with the fonts named in
    // Golden/fonts.txt.
    void ExpectTheGoldens(const std::vector<const char*>& names)
    {
        ASSERT_EQ(ReadText(NUVRA_SOURCE_DIR "/Tests/Game/EndToEnd/Golden/fonts.txt"),
                  ReadText(RoadBundle() / "Data/Fonts/font-packages.txt"))
            << "the goldens were drawn with other fonts";
        std::lock_guard<std::mutex> lock(RoadGoldens::g_Mutex);
        // The probe holds the scene's activation, which closes the loading
        // window, until the window's frame is kept: nothing else closes it.
        EXPECT_FALSE(said("probe: loading window closed before its picture")) << output;
        for (const char* name : names)
        {
            const auto kept = RoadGoldens::g_Kept.find(name);
            ASSERT_NE(kept, RoadGoldens::g_Kept.end()) << "no frame kept for " << name << "\n" << output;
            EXPECT_TRUE(GLTest::MatchesGolden(kept->second, std::string("road-") + name, 2));
        }
    }

    // The output's lines with the log's decoration before "probe:" cut.
    std::string LogLines() const
    {
        std::string out;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
        {
            const size_t at = line.find("probe: ");
            if (at != std::string::npos)
                out += line.substr(at) + "\n";
        }
        return out;
    }

    static bool s_BundleBuilt;
    static bool s_SourcesFound;
    static bool s_PlayerRan;
    // A road whose kept frames follow how many frames the servers' replies
    // take draws every frame (see runPlayer).
    bool everyFrameDrawn = false;
    fs::path root;
    // The resource tree the services serve; empty for the shipped bundles
    // themselves (then none is listed).
    fs::path resources;
    std::unique_ptr<ServerProcess> game, services, relay;
    // The hostile relay's arguments after the server's port (seed, rate,
    // kinds, commands, limit); none for a road straight to the server.
    std::vector<std::string> relayArgs;
    std::string gamePort, output, memberToken, memberId;
    std::vector<std::string> alerts;
    // Set by a road that means to come to rest short of its mark.
    bool restExpected = false;
};

bool GameRoad::s_BundleBuilt = false;
bool GameRoad::s_SourcesFound = false;
bool GameRoad::s_PlayerRan = false;
} // namespace

// Not a row: no player runs here; the road is the services' alone.
// No phone receives the channel's codes on this machine: the services print
// each code they would have sent to their log in the run folder, and a
// registration by number with that code signs the member in. The first
// password the registration sends to the phone is not printed.
TEST_F(GameRoad, ThePhoneCodeIsPrintedToTheServicesLog)
{
    startServers();
    const std::string api = services->waitFor("CHANNEL_API ").value_or("");
    ASSERT_FALSE(api.empty());
    auto post = [&](const std::string& body) {
        std::string reply;
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, (api + "open/member/").c_str());
        curl_easy_setopt(curl, CURLOPT_CAINFO, (root / "run/authority.pem").c_str());
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t n, void* out) {
            static_cast<std::string*>(out)->append(data, size * n);
            return size * n;
        });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
        curl_easy_cleanup(curl);
        return reply;
    };
    EXPECT_NE(post("act=sendregistercode&num=13800001234").find("\"error_code\":0"), std::string::npos);
    const std::string line = services->waitFor("CODE ").value_or("");
    ASSERT_EQ(line.size(), std::string("123456 sent to 13800001234").size()) << line;
    EXPECT_EQ(line.substr(6), " sent to 13800001234");
    const std::string code = line.substr(0, 6);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;
    const std::string registered = post("act=registerbynum&num=13800001234&code=" + code);
    EXPECT_NE(registered.find("\"error_code\":0"), std::string::npos) << registered;
    // The log the run command writes is the services' output: one code, no
    // password line.
    const std::string log = services->stop();
    EXPECT_EQ(LinesStartingWith(log, "CODE ").size(), 1u) << log;
    EXPECT_EQ(ReadText(root / "run/channel-accounts.json").find(code), std::string::npos);
}

// Not a row: a figure taken by hand, which checks nothing a row could hold.
// The figure of the client's share of the login chain, run by hand with
// --gtest_also_run_disabled_tests and never by CI (one run a process: the
// runtime starts once a process). A returning member's road: from the
// accepted login (the loading window opens with its reply) to the free main
// menu, less the time the game server spent answering (it logs its own),
// per request, beside the round trip of a bare request over the same
// connection in the same run.
TEST_F(GameRoad, DISABLED_TheClientsShareOfTheLoginChain)
{
    seedReturningMember("Ann");
    startServers();
    writeRunBundle();
    setenv("NUVRA_ROAD_END", "MainMenuWindow.open", 1);
    setenv("NUVRA_ROAD_PINGS", "7", 1);
    ASSERT_EQ(runPlayer(""), 0) << output;
    const auto unixMs = [&](const std::string& mark) {
        const std::vector<std::string> lines = LinesStartingWith(LogLines(), "probe: mark " + mark + " at frame ");
        return lines.empty() ? -1LL : std::atoll(lines.front().c_str() + lines.front().find("unix ms ") + 8);
    };
    const long long chainMs = unixMs("free") - unixMs("LoadingWindow.shown");
    // The requests after the login, up to the last before the pings.
    long long servedUs = 0;
    int requests = 0;
    bool afterLogin = false;
    std::istringstream lines(game->stop());
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("SERVED ", 0) != 0)
            continue;
        const std::string command = line.substr(7, line.find(' ', 7) - 7);
        if (command == "login")
            afterLogin = true;
        else if (afterLogin && command != "ping")
        {
            servedUs += std::atoll(line.c_str() + line.rfind(' ') + 1);
            ++requests;
        }
    }
    std::vector<long long> pings;
    for (const std::string& ping : LinesStartingWith(LogLines(), "probe: ping round trip "))
        pings.push_back(std::atoll(ping.c_str()));
    ASSERT_FALSE(pings.empty()) << output;
    ASSERT_GT(requests, 0);
    std::sort(pings.begin(), pings.end());
    std::printf("login chain figure: %lld ms from the login reply to the free menu, %d requests, server "
                "%lld us; client share %lld us a request; bare round trip median %lld us (of %zu)\n",
                chainMs, requests, servedUs, (chainMs * 1000 - servedUs) / requests,
                pings[pings.size() / 2], pings.size());
}

std::string TapAt(const std::string& mark, int offset, double x, double y);

// One step of the menu walk: the group button tapped first (none when the
// control is on the bar, the header or the default group), the control, the
// window it opens, that window's own close or back control, and whether the
// window is a box over the menu (the menu stays) or takes its place (the
// menu opens again when it closes). Places are window points.
// The notices' strip of tabs shows four whole, 72 points apart from 52; a
// tab further on is first dragged into view, three places a drag from the
// mark's frame plus the offset, a drag every 5 frames (each drag's first
// 24 points only start it), the strip resting on a whole tab as each drag
// ends. Places above 0 drag the strip on (its later tabs into view), below
// 0 back.
constexpr double NoticeTabY = 63;

double NoticeTabX(int position)
{
    return 52 + 72 * std::min(position, 3);
}

std::string DragNoticeStrip(const std::string& mark, int at, int places)
{
    std::string timeline;
    for (int left = std::abs(places); left > 0; at += 5)
    {
        const int now = std::min(left, 3);
        const double from = places > 0 ? 296 : 24, start = places > 0 ? 272 : 48;
        const double to = places > 0 ? start - 72.0 * now : start + 72.0 * now;
        char line[400];
        std::snprintf(line, sizeof line,
                      "at mark %s +%d begin touch 1 at %g,%g\nat mark %s +%d move touch 1 to %g,%g\n"
                      "at mark %s +%d move touch 1 to %g,%g\nat mark %s +%d end touch 1\n",
                      mark.c_str(), at, from, NoticeTabY, mark.c_str(), at + 1, start, NoticeTabY, mark.c_str(), at + 2, to, NoticeTabY,
                      mark.c_str(), at + 3);
        timeline += line;
        left -= now;
    }
    return timeline;
}

// The drags that bring the tab at a position (0 the first) of a strip at
// its start into the fourth place, from 2 frames after the mark.
std::string DragNoticeTabs(const std::string& mark, int position)
{
    return DragNoticeStrip(mark, 2, std::max(position - 3, 0));
}

// The notices' tab at a position of their strip (0 the first), tapped
// `offset` frames after the mark, or once the drags that bring it into
// view are done.
std::string TapNoticeTab(const std::string& mark, int offset, int position)
{
    const int drags = (std::max(position - 3, 0) + 2) / 3;
    return DragNoticeTabs(mark, position) + TapAt(mark, std::max(offset, 2 + 5 * drags + 2), NoticeTabX(position), NoticeTabY);
}

// A walk's tap inside a window that drags the notices' strip in place of a
// tap: {DragStrip, places} drags it by places from where it stands,
// {HomeStrip, places} first back to its start (twelve places) and then on
// by places.
constexpr double DragStrip = -1, HomeStrip = -2;

struct WalkStep
{
    const char* control;
    const char* group;  // "Panel1", "Panel2", "Panel4", "More" or nullptr
    double x, y;
    const char* window;
    // -1: the window goes by itself; -2: it stays (the menu refreshed in
    // place); -3: the control's tap closes the window named and opens none.
    double backX, backY;
    bool overTheMenu;
    // Taps inside the window before its way back.
    std::vector<std::pair<double, double>> inside = {};
    // A key pressed for the way back instead of the tap (0: none), and one
    // pressed instead of tapping the control.
    int backKey = 0;
    int openKey = 0;
    // A probe mark the way back waits on instead of the window's own, for a
    // page the taps inside bring (nullptr: the window's).
    const char* backMark = nullptr;
    // The window the control is in closes, the way back from it makes a
    // new menu, and the window opened closes that menu before it is open:
    // the menu counts as come and gone.
    bool throughANewMenu = false;
    // The box's way back closes the window under it too, back to the menu.
    bool closesToTheMenu = false;
};

// The menu's group buttons on its bar.
struct GroupButton
{
    const char* name;
    double x, y;
};
const GroupButton kGroupButtons[] = {{"Panel1", 55, 450}, {"Panel2", 85, 450}, {"Panel4", 115, 450}, {"More", 295, 450}};

// The walk's timeline, and the probe lines that show each step came: the
// window open with the screen free, and the menu (or the free screen under
// the box) after the window's own way back. Each tap waits on the probe's
// mark of the step before.
struct Walk
{
    std::string timeline;
    std::vector<std::string> expected;
    std::string end;
    // Each step of a menu walk, for its record: the control, the window it
    // opened (its arrival's mark; "" for none), the taps that reached it
    // (the group's and the control's), those inside it, and its way back
    // ("tap", "key N", or what it does without one).
    struct Step
    {
        std::string control, opened;
        int taps = 0, inside = 0;
        std::string back;
    };
    std::vector<Step> steps;
};

// The walk starts on the free menu at the mark `from`, after the windows
// `before` counts have each come (and, but for the menu, gone): a walk
// after the tutorial counts on from the tutorial's windows.
Walk WalkTheMenu(const std::vector<WalkStep>& steps, const std::string& from = "MainMenuWindow.settled.1",
                 const std::map<std::string, int>& before = {{"MainMenuWindow", 1}})
{
    Walk walk;
    std::map<std::string, int> arrivals = before, departures = before;
    departures.erase("MainMenuWindow");
    std::string wait = from;
    std::string group;  // the group that stands in now, "" for the default
    // Whether the menu is the screen tapped on: group buttons are tapped
    // only there. The menu comes back on the group its control was on.
    bool onMenu = true;
    // After a window that stays with taps inside it, the next tap waits
    // for the last of them.
    int nextOffset = 20;
    const auto tap = [&](const std::string& mark, int offset, double x, double y) {
        char line[160];
        std::snprintf(line, sizeof line, "at mark %s +%d begin touch 1 at %g,%g\nat mark %s +%d end touch 1\n",
                      mark.c_str(), offset, x, y, mark.c_str(), offset + 1);
        walk.timeline += line;
    };
    for (const WalkStep& step : steps)
    {
        int offset = nextOffset;
        nextOffset = 20;
        Walk::Step& record = walk.steps.emplace_back();
        record.control = step.control;
        const std::string wanted = step.group ? step.group : "";
        if (onMenu && wanted != group)
        {
            for (const GroupButton& b : kGroupButtons)
                if (wanted.empty() ? group == b.name : wanted == b.name)
                {
                    tap(wait, offset, b.x, b.y);
                    record.taps++;
                }
            // The group slides in (a quarter of a second) before the tap.
            offset += 40;
            group = wanted;
        }
        const auto key = [&](const std::string& mark, int at, int code) {
            walk.timeline += "at mark " + mark + " +" + std::to_string(at) + " key " + std::to_string(code) + "\n";
        };
        if (step.openKey != 0)
            key(wait, offset, step.openKey);
        else
        {
            tap(wait, offset, step.x, step.y);
            record.taps++;
        }
        // A control that changes the menu in place opens nothing: the next
        // tap follows on the same mark. The menu's own-group controls
        // ("Main...", "Home...") bring its default group back.
        const std::string control = step.control;
        const bool toTheDefaultGroup = control.rfind("Main", 0) == 0 || control.rfind("Home", 0) == 0;
        if (!*step.window)
        {
            record.back = "none: the menu changes in place";
            nextOffset = offset + 40;
            if (toTheDefaultGroup)
                group = "";
            continue;
        }
        if (toTheDefaultGroup)
            group = "";
        if (step.throughANewMenu)
            ++arrivals["MainMenuWindow"];
        if (step.backX == -3)
        {
            record.back = std::string("none: it closes ") + step.window;
            const int gone = ++departures[step.window];
            wait = std::string(step.window) + ".left." + std::to_string(gone);
            walk.expected.push_back(std::string("probe: settled ") + step.window + ".gone." + std::to_string(gone) +
                                    " locked False");
            onMenu = false;
            continue;
        }
        const int n = ++arrivals[step.window];
        const std::string opened = std::string(step.window) + ".settled." + std::to_string(n);
        record.opened = std::string(step.window) + ".open." + std::to_string(n);
        record.inside = static_cast<int>(step.inside.size());
        record.back = step.backKey != 0 ? "key " + std::to_string(step.backKey)
                      : step.backX >= 0 ? "tap"
                      : step.backX == -1 ? "none: it goes by itself"
                                         : "none: it stays";
        walk.expected.push_back(std::string("probe: settled ") + step.window + ".open." + std::to_string(n) +
                                " locked False open True");
        int back = 20;
        for (const auto& [x, y] : step.inside)
        {
            if (x == DragStrip || x == HomeStrip)
                walk.timeline += (x == HomeStrip ? DragNoticeStrip(opened, back, -12) : "") +
                                 DragNoticeStrip(opened, back + (x == HomeStrip ? 20 : 0), static_cast<int>(y));
            else
                tap(opened, back, x, y);
            back += x == HomeStrip ? 50 : 30;
        }
        if (step.backKey != 0)
            key(opened, back, step.backKey);
        else if (step.backX >= 0 && step.backMark)
            tap(step.backMark, 30, step.backX, step.backY);
        else if (step.backX >= 0)
            tap(opened, back, step.backX, step.backY);
        if (step.backX == -2)
        {
            wait = opened;
            nextOffset = back;
            onMenu = std::string(step.window) == "MainMenuWindow" || std::string(step.window) == "MenuRefresh";
        }
        else if (step.overTheMenu)
        {
            const int gone = ++departures[step.window];
            wait = std::string(step.window) + ".left." + std::to_string(gone);
            walk.expected.push_back(std::string("probe: settled ") + step.window + ".gone." + std::to_string(gone) +
                                    " locked False");
            if (step.closesToTheMenu)
                onMenu = true;
        }
        else
        {
            const int menu = ++arrivals["MainMenuWindow"];
            wait = "MainMenuWindow.settled." + std::to_string(menu);
            walk.expected.push_back("probe: settled MainMenuWindow.open." + std::to_string(menu) + " locked False open True");
            onMenu = true;
        }
    }
    walk.end = wait;
    return walk;
}


// The window gallery on a returning member's role that holds something of
// everything (Tests/Game/Gallery/seeded-role.terms), logged in to the local
// servers: from the main menu every window of the game opens with the
// role's data and the server's replies, and goes back to the menu. It fails
// on a window that does not open, draws nothing or logs an error, and on a
// fault of legibility off the known list; the pictures and the contact
// sheet are kept in the build folder's gallery-role, a folder a share.
// The windows are drawn in four shares, each its own run beside the
// others: each presses the menu's controls, then the controls of its part
// of the menu's windows (shared out by the time each took last measured)
// and of the windows those open, and draws those and a quarter of the rest; the share that reaches a dungeon's preparation or a
// mission's start fights there.
// Three more runs stand on role-state runs, each drawing only the windows of
// a state the four shares' role does not stand in, which the shares draw
// from their prefabs; the gestures are not played on them.
// In season (its parameter 0) it draws the windows of the seasons the
// other four see between seasons and of the notices listed from VIP 10 and
// 11: on the same role at VIP 11, with two more of the server's roles for
// the arena's finals, on the server's seasons of
// Tests/Game/Gallery/in-season.terms (whose role's mission in progress is
// the road on which the cup is announced) and the role's clock on the
// double seventh's days.
// Raised (its parameter 5), it draws the windows that stand past a role
// grown further than the shares' (a card that can advance and one to
// spare, cards to pass on and to learn from, a beast that can evolve, a
// piece of the fifth quality): on the same role with the fields of
// Tests/Game/Gallery/raised.terms in place of its own.
// The cup taking entries (its parameter 6), it draws the windows of the
// cup's entry phase and of the login's start-up in the spring festival's
// hours (the festival's board, then the login ladder's tip): on the same
// role, its clock in those hours, on the server of
// Tests/Game/Gallery/cup-entries.terms.
struct RoleStateRun
{
    int param;
    // The row's name.
    const char* row;
    // The flag that makes the player's gallery the run's.
    const char* flag;
    // Its rules, read before the seeded role's so that theirs win and the
    // seeded role's others stay.
    const char* rules;
    // An edit of the seeded role's own record, or none.
    std::string (*role)(std::string);
    // The arena's finals take two more of the server's roles, in place of
    // the other guild's and the applicants'.
    bool finals;
    // The folder its pictures are kept in.
    const char* folder;
};

// The seeded role's record on the clock of the double seventh's first day
// (and so with the temporary store that clock opens, empty), at VIP 11,
// whose notices list the alchemy's and the ladder hegemony's.
static std::string InSeasonRole(std::string role)
{
    const std::string with = "{new_role_with, #{";
    const size_t at = role.find(with);
    if (at != std::string::npos)
        role.insert(at + with.size(), "clock_ms => 1704100000000, temp_items => [], ");
    const std::string vip = "vip_exp => 100,";
    const size_t vipAt = role.find(vip);
    if (vipAt != std::string::npos)
        role.replace(vipAt, vip.size(), "vip_exp => 3300,");
    return role;
}

// The seeded role's record on the clock of a Monday at 12:30 (UTC+8),
// inside the spring festival's midday hours (and so with the temporary
// store that clock opens, empty).
static std::string CupEntriesRole(std::string role)
{
    const std::string with = "{new_role_with, #{";
    const size_t at = role.find(with);
    if (at != std::string::npos)
        role.insert(at + with.size(), "clock_ms => 1704083400000, temp_items => [], ");
    return role;
}

static const RoleStateRun RoleStateRuns[] = {
    {0, "InSeason", "NUVRA_GALLERY_SEASONS", "in-season.terms", InSeasonRole, true, "in-season"},
    {5, "Raised", "NUVRA_GALLERY_RAISED", "raised.terms", nullptr, false, "raised"},
    {6, "CupEntries", "NUVRA_GALLERY_CUP", "cup-entries.terms", CupEntriesRole, false, "cup-entries"},
};

static const RoleStateRun* RoleStateRunOf(int param)
{
    for (const RoleStateRun& run : RoleStateRuns)
        if (run.param == param)
            return &run;
    return nullptr;
}

static std::string RoleStateRunName(const ::testing::TestParamInfo<int>& info)
{
    return RoleStateRunOf(info.param)->row;
}

class SeededRoleGallery : public GameRoad, public ::testing::WithParamInterface<int>
{
protected:
    // The seeded role's rules, after a role-state run's own.
    static std::string Rules(const RoleStateRun* run)
    {
        const std::string role = ReadText(NUVRA_SOURCE_DIR "/Tests/Game/Gallery/seeded-role.terms");
        if (run == nullptr)
            return role;
        return ReadText(NUVRA_SOURCE_DIR "/Tests/Game/Gallery/" + std::string(run->rules)) + (run->role ? run->role(role) : role);
    }
};

// Not a row: the gallery's runs, a quarter of the windows or a role's state each, with checks of their own over every window.
TEST_P(SeededRoleGallery, OpensEveryWindowWithTheServersData)
{
    const RoleStateRun* run = RoleStateRunOf(GetParam());
    const bool finals = run != nullptr && run->finals;
    const std::string share = run != nullptr ? "1/1" : std::to_string(GetParam()) + "/4";
    seedReturningMember("Ann");
    // The member's friend, whose own record the server keeps.
    std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
    fs::create_directories(root / "run/roles");
    std::ofstream(root / "run/roles/p1002.terms")
        << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 4500, money => 0, gems => 0, stamina => 60,\n"
           "  cards => [#{uid => <<\"f1\">>, sid => 103, exp => 0, equips => []}], equips => [], props => [], mails => [],\n"
           "  missions => [], team => [<<\"f1\">>], friends => [<<\"p1001\">>]}}.\n";
    // The world's chat as the server keeps it: two of Fin's lines and the
    // server's own call for the wardens, whose name links their guild.
    fs::create_directories(root / "run/shared");
    std::ofstream(root / "run/shared/chat-world.terms")
        << "{shared_record, 1, #{lines => [\n"
           "  {3, {{\"\", \"\", 0, 2, 1699950120, 5, 0, \"The [url=guild:g1]Forest Wardens[/url] take in new members.\", {}}, {\"\", \"\", 0}}},\n"
           "  {2, {{\"p1002\", \"Fin\", 0, 1, 1699950060, 1, 0, \"Anyone for the tower tonight?\", {}}, {\"\", \"\", 0}}},\n"
           "  {1, {{\"p1002\", \"Fin\", 0, 1, 1699950000, 1, 0, \"The wardens meet at the gate.\", {}}, {\"\", \"\", 0}}}]}}.\n";
    // The guild's first realm, opened an hour ago by its funds, as the
    // realm module keeps it: Ann and Fin have fought its gate twice each;
    // an earlier realm's prize went to Fin. Its shop and its skill hall are
    // built (level 1), so the guild home's shop tab and the buildings open.
    const long long opened = static_cast<long long>(std::time(nullptr)) - 3600;
    std::ofstream(root / "run/shared/guild-g1.terms")
        << "{shared_record, 1, #{spent => 500, buildings => #{<<\"2\">> => 1, <<\"3\">> => 1}, allocations => [{1, <<\"Fin\">>, " << opened - 86400 << "}], realms => #{1 => #{opened => true, started => " << opened << ", openings => 1,\n"
           "  points => #{<<\"Outer gate\">> => 40}, attempts => #{<<\"p1001\">> => 2, <<\"p1002\">> => 2},\n"
           "  damage => #{<<\"p1001\">> => 1200, <<\"p1002\">> => 800},\n"
           "  point_damage => #{<<\"Outer gate\">> => #{<<\"p1001\">> => 1200, <<\"p1002\">> => 800}}}}}}.\n";
    // The arena's finals take Gus and Hal beside Ann and Fin, each with one
    // card of level 1.
    if (finals)
    {
        for (const auto& [uid, name, card] : {std::tuple{"p1003", "Gus", "101"}, std::tuple{"p1004", "Hal", "107"}})
        {
            std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"" << name << "\">>}, <<\"" << name << "\">>}.\n";
            std::ofstream(root / "run/roles" / (std::string(uid) + ".terms"))
                << "{role_record, 1, #{uid => <<\"" << uid << "\">>, name => <<\"" << name << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                   "  cards => [#{uid => <<\"1\">>, sid => " << card << ", exp => 0, equips => []}], equips => [], props => [], mails => [],\n"
                   "  missions => [], team => [<<\"1\">>], friends => []}}.\n";
        }
    }
    else
    {
        // A second guild, the Ravens, founded and led by Gil, whose page and
        // members the role's search finds once it has left its own; Hal, in
        // no guild, whose application waits for the wardens; and Ivo, whose
        // application waits for the guild founded next (the server names it
        // f2, after the Ravens), the one the role founds once out of its own.
        // None has a team, so the ladder's seats stay as they were.
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"gil\">>}, <<\"Gil\">>}.\n"
                                                               << "{role, {member, <<\"hal\">>}, <<\"Hal\">>}.\n"
                                                               << "{role, {member, <<\"ivo\">>}, <<\"Ivo\">>}.\n";
        std::ofstream(root / "run/roles/p1003.terms")
            << "{role_record, 1, #{uid => <<\"p1003\">>, name => <<\"Gil\">>, exp => 6000, money => 0, gems => 0, stamina => 60,\n"
               "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [],\n"
               "  guild => #{id => <<\"f1\">>, job => 1, contribution => 40, contribution_total => 90, funds_given => 90, joined => 0}}}.\n";
        std::ofstream(root / "run/roles/p1004.terms")
            << "{role_record, 1, #{uid => <<\"p1004\">>, name => <<\"Hal\">>, exp => 3000, money => 0, gems => 0, stamina => 60,\n"
               "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [],\n"
               "  guild_application => <<\"g1\">>}}.\n";
        std::ofstream(root / "run/roles/p1005.terms")
            << "{role_record, 1, #{uid => <<\"p1005\">>, name => <<\"Ivo\">>, exp => 3000, money => 0, gems => 0, stamina => 60,\n"
               "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [],\n"
               "  guild_application => <<\"f2\">>}}.\n";
        std::ofstream(root / "run/shared/guilds_founded.terms")
            << "{shared_record, 1, #{guilds => [#{id => <<\"f1\">>, name => <<\"Ravens\">>, level => 1, limit => 20, funds => 300,\n"
               "  notice => <<\"The Ravens fly at dusk.\">>, declaration => <<\"We watch the river.\">>, leader => <<\"Gil\">>}]}}.\n";
        std::ofstream(root / "run/shared/guild-f1.terms") << "{shared_record, 1, #{leader => <<\"p1003\">>}}.\n";
    }
    startServers("", Rules(run));
    writeRunBundle();
    setenv("NUVRA_ROAD_GALLERY", share.c_str(), 1);
    if (run != nullptr)
        setenv(run->flag, "1", 1);
    setenv("NUVRA_ROAD_END", "gallery.done", 1);
    // Every window and the controls of the menu's windows and theirs, one
    // after another: the longest road, given the most of the test's time.
    setenv("NUVRA_ROAD_SECONDS", std::to_string(1800 * NUVRA_ROAD_TIME_FACTOR).c_str(), 1);
    setenv("NUVRA_LEGIBILITY_CONTENT", NUVRA_SOURCE_DIR "/Content", 1);
    setenv("NUVRA_LEGIBILITY_KNOWN", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/known-legibility-faults.txt", 1);
    setenv("NUVRA_GALLERY_REASONS", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/window-reasons.txt", 1);
    // The server's run folder, whose role records the truth check holds the
    // windows' figures to.
    setenv("NUVRA_TRUTH_RUN", (root / "run").c_str(), 1);
    const auto start = std::chrono::steady_clock::now();
    // The gallery's gestures (a swipe, the back key), each played on its
    // mark; the role-state runs press none of the windows they are for.
    const int status = runPlayer(run != nullptr ? "" : ReadText(NUVRA_SOURCE_DIR "/Tests/Game/Gallery/gestures.timeline"));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
    unsetenv("NUVRA_ROAD_GALLERY");
    if (run != nullptr)
        unsetenv(run->flag);
    unsetenv("NUVRA_LEGIBILITY_CONTENT");
    unsetenv("NUVRA_LEGIBILITY_KNOWN");
    unsetenv("NUVRA_GALLERY_REASONS");
    unsetenv("NUVRA_TRUTH_RUN");
    const fs::path kept = InRoadBuild(NUVRA_GRAPHICS_ACTUAL_DIR).parent_path() / "gallery-role" / (run != nullptr ? std::string(run->folder) : "share-" + std::to_string(GetParam()));
    std::error_code ec;
    fs::remove_all(kept, ec);
    fs::create_directories(kept.parent_path(), ec);
    fs::copy(root / "home/Documents/gallery", kept, fs::copy_options::recursive, ec);
    std::vector<std::string> lines;
    {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (const size_t at = line.find("gallery role: "); at != std::string::npos)
                lines.push_back(line.substr(at + 14));
    }
    for (const std::string& line : lines)
        std::printf("gallery role: %s\n", line.c_str());
    std::printf("gallery role: the run took %lld s; the pictures are in %s\n", static_cast<long long>(seconds), kept.c_str());
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(said("probe: quit at end gallery.done")) << LogLines();
    std::string summary, legibility, unexplained, truth, planted;
    for (const std::string& line : lines)
    {
        // Each window's figures held to the role's record: none disagrees,
        // and the check planted on a lying figure caught it.
        if (line.rfind("truth: ", 0) == 0 && line.find(" numbers compared, ") != std::string::npos)
            truth = line;
        if (line.rfind("truth planted: ", 0) == 0)
            planted = line;
        if (line.find(" windows, ") != std::string::npos && line.find(" drawn, ") != std::string::npos)
            summary = line;
        // A window drawn from its prefab or empty must say why in the
        // reasons' file; the line names those that do not.
        const std::string noReason = "with no reason listed: ";
        if (const size_t at = line.find(noReason); at != std::string::npos)
            unexplained = line.substr(at + noReason.size());
        if (line.rfind("legibility: ", 0) == 0)
            legibility = line;
        EXPECT_NE(line.rfind("legibility new ", 0), 0u) << line;
    }
    EXPECT_NE(summary.find(", 0 did not open, 0 drew nothing, 0 logged errors"), std::string::npos) << summary;
    EXPECT_NE(legibility.find(" 0 new"), std::string::npos) << legibility;
    EXPECT_NE(truth.find(" 0 disagree"), std::string::npos) << "a window's figure disagrees with the role's record (named above as \"truth: \"): " << truth;
    // Planted on the first window showing a figure: both caught; a run
    // none of whose windows shows one has nothing to plant on.
    EXPECT_TRUE(planted == "truth planted: 2 of 2 caught" || planted == "truth planted: 0 of 0 caught") << planted;
    EXPECT_EQ(unexplained, "none") << "windows drawn from their prefab or empty with no line in window-reasons.txt";
    EXPECT_EQ(RoadLog::Unexpected(), std::vector<std::string>()) << output;
}

INSTANTIATE_TEST_SUITE_P(Quarters, SeededRoleGallery, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "First" : info.param == 2 ? "Second" : info.param == 3 ? "Third" : "Fourth");
                         });
INSTANTIATE_TEST_SUITE_P(Seasons, SeededRoleGallery, ::testing::Values(RoleStateRuns[0].param), RoleStateRunName);
INSTANTIATE_TEST_SUITE_P(Raised, SeededRoleGallery, ::testing::Values(RoleStateRuns[1].param), RoleStateRunName);
INSTANTIATE_TEST_SUITE_P(Cups, SeededRoleGallery, ::testing::Values(RoleStateRuns[2].param), RoleStateRunName);

std::string TapAt(const std::string& mark, int offset, double x, double y);

std::string TapAt(const std::string& mark, int offset, double x, double y);


// The ranking's tab strip brings each chosen tab to its middle, so the
// cup's ranked players on the last tab are reached a tab at a time: the
// strip springs on each, and the last one brings the tab before it to the
// middle. The cup's players come by power, strongest first, with the
// server's places; the player is in none of them, outside the top 50. A
// row's view button opens that player's profile without asking the server
// for it, whose close shows the ranking again on its last tab, whose close
// leads back to the menu.
static std::string ToTheRankingsLastTab()
{
    return TapAt("MainMenuWindow.settled.1", 20, 85, 450) +       // the group with the arena
           TapAt("MainMenuWindow.settled.1", 60, 35, 390) +       // the arena: the cup's door
           TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +   // its ranking, on the second tab
           TapAt("rank.tab.2", 20, 276, 35) +                     // the fourth tab, right of the second
           TapAt("rank.tab.4", 20, 276, 35) +                     // the sixth
           TapAt("rank.tab.6", 20, 276, 35);                      // the eighth: the cup's players
}

// A tap meant for a widget: the probe moves it from the window points onto
// the widget's centre as it comes, and holds it while the widget is not
// shown. `target` is the window's class and the path of child names under
// it; a last name "*" is the shown child at the tap's height.
std::string TapOn(const std::string& mark, int offset, double x, double y, const std::string& target)
{
    char line[400];
    std::snprintf(line, sizeof line, "at mark %s +%d begin touch 1 at %g,%g on %s\nat mark %s +%d end touch 1\n", mark.c_str(),
                  offset, x, y, target.c_str(), mark.c_str(), offset + 1);
    return line;
}

// The chapter map's node at the tap's height: the map stands its nodes
// sideways by chance.
constexpr const char* ChapterMapNode = "MissionChapterWindow/Content/Scroll/Path/*";

// Taps each waiting on the finger's mark "finger.<n>" and aimed by the
// probe where the screen shows the player to tap (see RoadProbeFinger).
std::string FingerTaps(int count)
{
    std::string out;
    for (int i = 1; i <= count; ++i)
        out += TapOn("finger." + std::to_string(i), 1, 160, 240, "FINGER");
    return out;
}

// A chain of taps, each waiting on the mark of the window before it, and
// the probe lines that show the windows they open came with the screen
// free (each the first arrival of its class).
struct ChainTap
{
    const char* after;
    double x, y;
    const char* opens;
    // What the tap is meant for (see TapOn), or nullptr.
    const char* on = nullptr;
};

// A control's place, in window points, named once for the roads that tap it.
struct WindowPoint
{
    double x, y;
};

// The mission award window's OK and To town, side by side under its rows.
constexpr WindowPoint FubenAwardOk{105, 330};
constexpr WindowPoint FubenAwardToTown{215, 330};

Walk TapChain(const std::vector<ChainTap>& taps, const std::string& end)
{
    Walk walk;
    for (const ChainTap& t : taps)
    {
        walk.timeline += t.on != nullptr ? TapOn(t.after, 20, t.x, t.y, t.on) : TapAt(t.after, 20, t.x, t.y);
        if (t.opens)
            walk.expected.push_back(std::string("probe: settled ") + t.opens + ".open.1 locked False open True");
    }
    walk.end = end;
    return walk;
}


// A tap at window points, `offset` frames after the mark (defined below).
std::string TapAt(const std::string& mark, int offset, double x, double y);


// The server's date, as it names a role's day ("2026-12-31"): the day's
// starts of a record of another day count from none.
std::string ServersDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return day;
}

std::string SwipeUpAt(const std::string& mark, int offset, double x, double fromY, double toY);

std::string SwipeUpAt(const std::string& mark, int offset, double x, double fromY, double toY);


// Taps on marks, each pressed 20 frames after its mark and let go a frame
// later.
static std::string TapsOnMarks(const std::vector<std::pair<std::string, std::pair<double, double>>>& taps)
{
    std::string timeline;
    for (const auto& [mark, at] : taps)
    {
        char line[200];
        std::snprintf(line, sizeof line, "at mark %s +20 begin touch 1 at %g,%g\nat mark %s +21 end touch 1\n", mark.c_str(), at.first,
                      at.second, mark.c_str());
        timeline += line;
    }
    return timeline;
}

// ---- The play session: a new player's first session by taps, and his next
// start as a returning member.

// A tap at window points, `offset` frames after the mark.
std::string TapAt(const std::string& mark, int offset, double x, double y)
{
    char line[200];
    std::snprintf(line, sizeof line, "at mark %s +%d begin touch 1 at %g,%g\nat mark %s +%d end touch 1\n", mark.c_str(),
                  offset, x, y, mark.c_str(), offset + 1);
    return line;
}

// The stamina a settled window's header showed ("26/60" gives 26), -1 when
// it showed none.
int ShownStamina(const std::string& lines, const std::string& settled)
{
    for (const std::string& line : LinesStartingWith(lines, "probe: shown StaminaText \""))
        if (line.find("\" in " + settled) != std::string::npos)
            return std::atoi(line.c_str());
    return -1;
}

// Not a row: the play session's row runs it, as its second start, in a process of its own.
// The second start of the play session, run by the first in a process of
// its own: the player on the first start's run folder and home, its
// timeline and output in files there. Skipped when run on its own.
TEST_F(GameRoad, DISABLED_ThePlaySessionsSecondStart)
{
    if (SecondStartRoot() == nullptr)
        GTEST_SKIP() << "run by the play session";
    const int status = runPlayer(ReadText(root / "second-start.timeline"));
    std::ofstream(root / "second-start.output") << output << "\nalerts: " << ::testing::PrintToString(alerts) << "\n";
    ASSERT_EQ(status, 0) << output;
}


// ---- The count-and-price buy box.

// ---- The mines.

std::string SwipeAt(const std::string& mark, int offset, double fromX, double toX, double y);

// A drag from one window point to another over three frames from the
// mark's frame plus the offset.
std::string DragBetween(const std::string& mark, int offset, double fromX, double fromY, double toX, double toY)
{
    char line[400];
    std::snprintf(line, sizeof line,
                  "at mark %s +%d begin touch 1 at %g,%g\nat mark %s +%d move touch 1 to %g,%g\n"
                  "at mark %s +%d move touch 1 to %g,%g\nat mark %s +%d end touch 1\n",
                  mark.c_str(), offset, fromX, fromY, mark.c_str(), offset + 1, (fromX + toX) / 2, (fromY + toY) / 2, mark.c_str(),
                  offset + 2, toX, toY, mark.c_str(), offset + 3);
    return line;
}


// ---- The cross-server fight.

// ---- The beasts.

// A member whose record keeps the beast a summon gave him starts again:
// the login brings the beasts' bag, and the beasts' window shows the beast
// owned, with no summon.
std::string SwipeAt(const std::string& mark, int offset, double fromX, double toX, double y);



// ---- The card book: pages, bonds and equipment.



// A drag from one point to another over three frames from the mark's
// frame plus the offset.
std::string SwipeAt(const std::string& mark, int offset, double fromX, double toX, double y)
{
    char line[400];
    std::snprintf(line, sizeof line,
                  "at mark %s +%d begin touch 1 at %g,%g\nat mark %s +%d move touch 1 to %g,%g\n"
                  "at mark %s +%d move touch 1 to %g,%g\nat mark %s +%d end touch 1\n",
                  mark.c_str(), offset, fromX, y, mark.c_str(), offset + 1, (fromX + toX) / 2, y, mark.c_str(), offset + 2, toX, y,
                  mark.c_str(), offset + 3);
    return line;
}

// A drag upwards from one height to another over three frames from the
// mark's frame plus the offset.
std::string SwipeUpAt(const std::string& mark, int offset, double x, double fromY, double toY)
{
    char line[400];
    std::snprintf(line, sizeof line,
                  "at mark %s +%d begin touch 1 at %g,%g\nat mark %s +%d move touch 1 to %g,%g\n"
                  "at mark %s +%d move touch 1 to %g,%g\nat mark %s +%d end touch 1\n",
                  mark.c_str(), offset, x, fromY, mark.c_str(), offset + 1, x, (fromY + toY) / 2, mark.c_str(), offset + 2, x, toY,
                  mark.c_str(), offset + 3);
    return line;
}









// The tutorial played by taps from the role's creation to the menu with
// the tutorial over (MainMenuWindow.settled.10), each step through the
// guide's pointer where it shows one.
std::vector<ChainTap> TheTutorialsTaps()
{
    return {
        // The welcome talk: two pages of the elder, one of the hero.
        {"talk.typed.1", 160, 430, nullptr},
        {"talk.typed.2", 160, 430, nullptr},
        {"talk.typed.3", 160, 430, nullptr},
        // The guided mission, then the team's start under the pointer.
        {"guide.pointer.6002000", 160, 180, "TeamPrepareWindow"},
        {"guide.pointer.6003000", 105, 370, "MissionMainWindow"},
        // One go: the first reward, then on to the end step and its talk.
        {"road.free.1", 260, 450, "TalkWindow"},
        {"talk.typed.4", 160, 430, nullptr},
        // The done road's back button, its box's Leave and the way to town.
        {"road.free.2", 50, 30, "MessageWindow"},
        {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
        {"MissionLeaveWindow.settled.1", 160, 270, nullptr},
        // The first draw: the menu's lucky draw, then under the pointer the
        // new player's own draw in the list, its single draw, and the
        // reveal's close back to the menu.
        {"menu.group.0.1", 185, 390, "LuckyDrawListWindow"},
        {"guide.pointer.7001000", 160, 145, "LuckyDrawDetailWindow"},
        {"guide.pointer.7004000", 90, 370, nullptr},
        {"guide.pointer.7005000", 160, 405, nullptr},
        // The team: the menu's team row, the empty second place and the
        // bag's first card (the archer), the empty third place and the
        // bag's card left (the knight), the editor's close.
        {"menu.group.0.2", 85, 390, "TeamEditWindow"},
        {"TeamEditWindow.settled.1", 105, 165, "CardStoreWindow"},
        {"CardStoreWindow.settled.1", 77, 190, nullptr},
        {"TeamEditWindow.settled.2", 160, 165, nullptr},
        {"CardStoreWindow.settled.2", 77, 190, nullptr},
        {"TeamEditWindow.settled.3", 295, 105, nullptr},
        // A feature the tutorial has not reached yet (the exchange) says so
        // and stays shut; then the missions, the second mission and the
        // team's start under the guide's pointer.
        {"menu.group.0.3", 135, 390, "MessageLineWindow"},
        {"MessageLineWindow.settled.1", 35, 390, nullptr},
        {"MissionWindow.settled.3", 160, 180, nullptr},
        {"guide.pointer.9003000", 105, 370, "BattleWindow"},
        // The battle's prizes shown whole in the mission's award window,
        // whose OK takes it back.
        {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
        // The battle played and its awards shown lead back to the menu,
        // where the battle's talk is said, two pages; the menu's missions
        // then show the guide's narration and, once it has faded in and
        // gone, the third mission under the pointer; the mission window's
        // close leads back to the menu.
        // Its first page is turned by a tap over the menu's Missions beneath
        // the talk: the talk takes it.
        {"talk.typed.5", 35, 390, nullptr},
        {"talk.typed.6", 160, 430, nullptr},
        {"MainMenuWindow.settled.6", 35, 390, nullptr},
        // The third mission under the pointer, the team's start, its road
        // walked to its word and the way back to town.
        {"guide.pointer.13001000", 160, 180, nullptr},
        {"guide.pointer.13002000", 105, 370, nullptr},
        {"road.free.3", 260, 450, nullptr},
        {"talk.typed.7", 160, 430, nullptr},
        {"road.free.4", 50, 30, nullptr},
        {"MessageWindow.settled.2", 205, 270, nullptr},
        {"MissionLeaveWindow.settled.2", 160, 270, nullptr},
        // The beast on the menu: the fourth group, its beasts, the beasts'
        // summon and the summon's own (each window's pointer shows as it
        // comes in: the taps wait for it to stand); two seconds after the
        // summon the beasts' window is back with the pointer on its close.
        {"guide.pointer.16001000", 115, 450, nullptr},
        {"guide.pointer.16002000", 285, 390, "BeastAttrWindow"},
        {"BeastAttrWindow.settled.1", 160, 410, "BeastSummonWindow"},
        {"BeastSummonWindow.settled.1", 105, 340, nullptr},
        {"BeastAttrWindow.settled.2", 295, 20, nullptr},
        // On the menu the beast's narration, the guide-over talk and the
        // second narration go by
        // themselves; the pointer on the missions leads to the guide-over
        // window over the missions, whose Next shows its second page and
        // then ends the tutorial; the mission window's close leads back to
        // the menu.
        // The tutorial's task: the pointer on the menu's task list, which
        // shows the tutorial's task alone; its close leads back to the menu.
        {"guide.pointer.50002000", 285, 390, "TaskListWindow"},
        {"guide.pointer.50003000", 290, 40, nullptr},
        {"guide.pointer.101007000", 35, 390, "GuideOverWindow"},
        {"GuideOverWindow.settled.1", 160, 385, nullptr},
        {"touch.rest.47", 160, 385, nullptr},
        {"GuideOverWindow.gone.1", 285, 90, nullptr},
    };
}






// Fin, one of the member's friends, kept in his own record with a team of
// one untrained knight.
static void WriteFin(const std::filesystem::path& root, const std::string& head)
{
    std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
    std::filesystem::create_directories(root / "run/roles");
    std::ofstream(root / "run/roles/p1002.terms")
        << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
           "  cards => [#{uid => <<\"f1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
           " missions => [], team => [<<\"f1\">>], friends => [<<\"p1001\">>], ladder => #{rank => 37}" << head << "}}.\n";
}

void WriteLadderFriend(const std::filesystem::path& root) { WriteFin(root, ""); }

// Fin with the sixth head picture his record keeps.
static void WriteLadderFriendWithHead(const std::filesystem::path& root) { WriteFin(root, ", head => 6"); }

// Each text found in the output, each after the one before.
static void ExpectInTheOrder(const std::string& text, std::initializer_list<const char*> said)
{
    size_t from = 0;
    for (const char* s : said)
    {
        const size_t at = text.find(s, from);
        EXPECT_NE(at, std::string::npos) << "\"" << s << "\" not said after the lines before it";
        if (at == std::string::npos) return;
        from = at + 1;
    }
}











// Ann leads the wardens, with Fin a plain member.
void WriteGuildWithLeaderAndMember(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "run/shared");
    std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
    std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
    std::filesystem::create_directories(root / "run/roles");
    std::ofstream(root / "run/roles/p1002.terms")
        << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
           "  cards => [#{uid => <<\"f1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
           " missions => [], team => [<<\"f1\">>], guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0,"
           " funds_given => 0, joined => 0}}}.\n";
}

// Ann leads the wardens alone; Fin and Gil have applied to join them.
void WriteGuildWithTwoApplications(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "run/shared");
    std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
    std::filesystem::create_directories(root / "run/roles");
    const char* applicants[][3] = {{"fin", "Fin", "p1002"}, {"gil", "Gil", "p1003"}};
    for (const auto& a : applicants)
    {
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"" << a[0] << "\">>}, <<\"" << a[1] << "\">>}.\n";
        std::ofstream(root / "run/roles" / (std::string(a[2]) + ".terms"))
            << "{role_record, 1, #{uid => <<\"" << a[2] << "\">>, name => <<\"" << a[1] << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
            << "  cards => [#{uid => <<\"" << a[0] << "1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
            << " missions => [], team => [<<\"" << a[0] << "1\">>], guild_application => <<\"g1\">>}}.\n";
    }
}

const char* const kGuildLeaderRole = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
                                     "funds_given => 0, joined => 0}}}.\n";


// Not a row yet: as a row its checks would run under another name (Rows/WindowRoad...), and the roads keep their names.
// A material that had been broken through gives its breakthrough's money
// back: the archer is strengthened with a Training Spirit at its first
// breakthrough, picked by hand from the material list; once the result's
// bars have played, the award overview opens behind the result with the
// 1000 money it gave back and the line that says so; the result's close
// shows it, and its own close leads on.
TEST_F(GameRoad, ABrokenThroughMaterialsRefundShowsInTheAwardOverviewAfterTheStrengthening)
{
    const std::string timeline =
        TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
        TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) + TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +
        TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) + TapAt("IntensifyCardChooseWindow.left.1", 20, 260, 440) +
        TapAt("IntensifyCardChooseWindow.settled.2", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.2", 60, 160, 405) +
        TapAt("IntensifyCardChooseWindow.left.2", 20, 166, 440) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
        TapAt("AttributeUpSuccessWindow.left.1", 20, 160, 311);
    seedReturningMember("Ann");
    startServers("", "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}, "
                     "#{uid => <<\"2\">>, sid => 107, exp => 0, advance => 1, equips => []}]}}.\n");
    writeRunBundle();
    setenv("NUVRA_ROAD_END", "IntensifyCardWindow.settled.2", 1);
    ASSERT_EQ(runPlayer(timeline), 0) << output;
    const std::string lines = LogLines();
    for (const char* settled : {"AttributeUpSuccessWindow.open.1", "AllAwardViewWindow.open.1", "IntensifyCardWindow.open.2"})
        EXPECT_TRUE(said(std::string("probe: settled ") + settled + " locked False open True")) << settled << "\n" << lines;
    EXPECT_TRUE(said("probe: shown Tip \"The materials gave these back.\" in AllAwardViewWindow.open.1")) << lines;
    EXPECT_TRUE(said("probe: shown Count \"x1000\" in AllAwardViewWindow.open.1")) << lines;
    // The overview stands over the result, once.
    const auto frameOf = [&](const std::string& mark) {
        const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
        return marks.empty() ? -1 : std::atoi(marks.front().c_str());
    };
    EXPECT_GT(frameOf("AllAwardViewWindow.open.1"), frameOf("AttributeUpSuccessWindow.settled.1")) << lines;
    EXPECT_NE(output.find("windows: AllAwardViewWindow stands in front of the popups at depth "), std::string::npos) << output;
    EXPECT_FALSE(said("AllAwardViewWindow.open.2")) << lines;
    // The server gives back what the overview says: the material's 1000
    // money make up for the strengthening's 1000, and the spirit is gone.
    const std::string record = ReadText(root / "run/roles/p1001.terms");
    EXPECT_NE(record.find("money => 10100"), std::string::npos) << record;
    EXPECT_EQ(record.find("sid => 107"), std::string::npos) << record;
}


// What a road's run leaves, for a check computed from all of it.
struct RoadRun
{
    const fs::path& root;
    const std::string& output;
    const std::string& lines;
    const std::string& gamePort;
    const std::string& memberToken;
    const std::string& memberId;
    ServerProcess& game;
    ServerProcess& services;
    // The second start's output, where the row has one.
    const std::string& again;
    bool said(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// A returning member's road by taps through windows that read what they
// show: each row its timeline, the rules its server serves, the mark that
// ends it, the lines the run shows and those it must not, and the frames it
// keeps against their goldens.
struct WindowRoadRow
{
    const char* name;
    std::string timeline;
    std::string rules;
    const char* end;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
    std::vector<const char*> goldens;
    // The game server's requests, each with the times the road sends it,
    // and lines of the server's own log.
    std::vector<std::pair<const char*, int>> commands;
    std::vector<std::string> served;
    // Texts the role's record holds at the end, and texts it no longer holds.
    std::vector<std::string> kept;
    std::vector<std::string> gone;
    // No line of the run's log is one the roads do not expect.
    bool nothingUnexpected = false;
    // The probe's lines of a beginning, each without it, in order: all of
    // them, none where the list is empty.
    std::vector<std::pair<std::string, std::vector<std::string>>> listed;
    // How many frames the road may take (-1: the probe's own limit).
    int frames = -1;
    // Taps, each on the mark of the window before it, ahead of the timeline;
    // each window a tap opens must settle with the screen free.
    std::vector<ChainTap> taps;
    // Lines the game server's log must not hold.
    std::vector<std::string> notServed;
    // The menu's controls walked from the first menu, ahead of the timeline
    // (an empty end is the walk's own).
    std::vector<WalkStep> steps;
    // What the run folder holds besides the member, written before the
    // servers start.
    void (*setup)(const std::filesystem::path&) = nullptr;
    // Lines of the player's output and of the game server's, by their
    // beginning, each with the times it stands there.
    std::vector<std::pair<std::string, size_t>> outputCounts;
    std::vector<std::pair<std::string, size_t>> servedCounts;
    // The server's lines of a beginning, each without it, in order.
    std::vector<std::pair<std::string, std::vector<std::string>>> servedListed;
    // Texts the role's record holds, each with the times it holds it.
    std::vector<std::pair<std::string, size_t>> keptCounts;
    // Texts of the player's output that come in this order, a list each.
    std::vector<std::vector<std::string>> inOrder;
    // The game server's requests that come in this order (each at least
    // once).
    std::vector<std::string> commandsInOrder;
    // Lists of lines of which at least one is said.
    std::vector<std::vector<std::string>> anyOf;
    // Switches of the run, set for the player alone.
    std::vector<std::pair<const char*, const char*>> switches;
    // A check computed from the run: the player's output and its log lines.
    void (*computed)(const std::string& output, const std::string& lines) = nullptr;
    // The game server's requests of a beginning, in order: all of them.
    std::vector<std::pair<std::string, std::vector<std::string>>> commandsListed;
    // Other records of the run folder (another role's, a guild's), each with
    // texts it holds and texts it does not.
    struct Record
    {
        const char* file;
        std::vector<std::string> holds;
        std::vector<std::string> lacks;
    };
    std::vector<Record> records;
    // Who starts the road: a returning member with this role ("" for a
    // member without one); none where null, a player with nothing kept
    // (the setup may keep an account for him).
    const char* member = "Ann";
    // The services' fault ("" for none), how late they answer the server
    // list and the server login, and how the game server serves.
    const char* fault = "";
    int delayMs = 0;
    const char* mode = "serve";
    // A scenario the game server plays in place of serving by rules.
    const char* scenario = nullptr;
    // The resource tree the services serve, a folder of the run the setup
    // writes (the shipped bundles where null).
    const char* resources = nullptr;
    // The line that says how the run ended, where it does not end at its
    // mark; a road that says it may come to rest short of its mark.
    const char* ended = nullptr;
    bool rest = false;
    // Every frame drawn, not only those the road reads, and goldens kept
    // unless a line is said.
    bool everyFrameDrawn = false;
    std::vector<std::pair<const char*, const char*>> goldensUnless;
    // The loading window showed one of its pictures, from its bundle.
    bool loadingPicture = false;
    // The game server's first requests, in order, and its last one.
    std::vector<std::string> firstCommands;
    const char* lastCommand = nullptr;
    // Neither the returning member's token nor the password shows in the
    // output.
    bool secretsUnsaid = false;
    // The services' requests: texts none of them holds; beginnings of
    // which one comes at least once, and of which none comes.
    std::vector<const char*> unsent;
    std::vector<std::string> requested, notRequested;
    // Alerts standing at the end: each text in one of them; none at all.
    std::vector<std::string> alerted;
    bool noAlert = false;
    // A check computed from all the run leaves: its folder and both
    // servers, which it may wait on and stop.
    void (*checked)(const RoadRun&) = nullptr;
    // What the run folder holds besides, written with the returning
    // member's id and token before the servers start.
    void (*seeded)(const fs::path&, const std::string& member, const std::string& token) = nullptr;
    // A timeline ahead of the taps or the walk (a registration, the
    // tutorial), and where the walk then starts: its mark, and the windows
    // that came (and, but for the menu, went) before it.
    std::string before;
    const char* walkFrom = nullptr;
    std::map<std::string, int> walkBefore;
    // A second start on the same device, with the servers still running:
    // its timeline, the mark that ends it, the lines it shows and those it
    // must not. The switches, the legibility's computed check and the
    // secrets' hold for it too.
    std::string again;
    const char* againEnd = nullptr;
    std::vector<std::string> againShown, againNotShown;
    // Rules made as the road starts, after the row's own, for rules that
    // read the clock (the day, a time some seconds ago).
    std::string (*rulesNow)() = nullptr;
    // Marks each raised in a later frame than the mark before it: the
    // earlier, then the later.
    std::vector<std::pair<std::string, std::string>> framesAfter;
};

void PrintTo(const WindowRoadRow& row, std::ostream* os) { *os << row.name; }

// The walk's record as a table, from the probe's line of each tap (what it
// landed on, its caption, its window) and of what each window showed: per
// control its caption, what opened (a box's words with it), the taps from
// the menu and the way back. The taps of the timeline before the walk come
// first and are passed over.
void PrintTheWalk(const Walk& walk, const std::string& before, const std::string& lines)
{
    size_t at = 0;
    for (size_t found = before.find("begin touch"); found != std::string::npos; found = before.find("begin touch", found + 1))
        at++;
    const std::vector<std::string> tapped = LinesStartingWith(lines, "probe: tapped ");
    const auto next = [&]() -> std::string { return at < tapped.size() ? tapped[at++] : "(no tap)"; };
    // "x,y on NODE "caption" in WINDOW" as its parts.
    const auto caption = [](const std::string& tap) {
        const size_t open = tap.find('"'), close = tap.rfind('"');
        return open == std::string::npos || close == open ? std::string() : tap.substr(open + 1, close - open - 1);
    };
    const auto node = [](const std::string& tap) {
        const size_t on = tap.find(" on "), quote = tap.find(" \"");
        return on == std::string::npos ? tap : tap.substr(on + 4, quote == std::string::npos ? std::string::npos : quote - on - 4);
    };
    std::printf("walk: | control | caption | what opened | taps | way back |\nwalk: |---|---|---|---|---|\n");
    for (const Walk::Step& step : walk.steps)
    {
        std::string control, group;
        for (int i = 0; i < step.taps; i++)
        {
            group = control;
            control = next();
        }
        for (int i = 0; i < step.inside; i++)
            next();
        std::string opened = step.opened.empty() ? "nothing (the menu in place)" : step.opened;
        for (const std::string& text : LinesStartingWith(lines, "probe: shown Text \""))
            if (!step.opened.empty() && text.size() > step.opened.size() + 4 &&
                text.compare(text.size() - step.opened.size() - 4, std::string::npos, " in " + step.opened) == 0)
            {
                opened += ": \"" + text.substr(0, text.size() - step.opened.size() - 4);
                break;
            }
        std::string back = step.back;
        if (back == "tap")
        {
            const std::string tap = next();
            back = node(tap) + " \"" + caption(tap) + "\"";
        }
        const std::string taps = std::to_string(step.taps) + (group.empty() ? "" : " (the group \"" + caption(group) + "\", then it)");
        std::printf("walk: | %s (%s) | %s | %s | %s | %s |\n", step.control.c_str(), control.empty() ? "a key" : node(control).c_str(),
                    control.empty() ? "" : caption(control).c_str(), opened.c_str(), taps.c_str(), back.c_str());
    }
}

class WindowRoad : public GameRoad, public ::testing::WithParamInterface<WindowRoadRow>
{
};

TEST_P(WindowRoad, ShowsWhatItsWindowsRead)
{
    const WindowRoadRow& row = GetParam();
    if (row.member != nullptr)
        seedReturningMember(row.member);
    if (row.setup)
        row.setup(root);
    if (row.seeded)
        row.seeded(root, memberId, memberToken);
    if (row.resources != nullptr)
        resources = root / row.resources;
    gameMode = row.mode;
    startServers(row.fault, row.rulesNow != nullptr ? row.rules + row.rulesNow() : row.rules, row.delayMs,
                 row.scenario != nullptr ? row.scenario : "");
    writeRunBundle();
    const Walk chain = row.steps.empty() ? TapChain(row.taps, row.end)
                       : row.walkFrom != nullptr ? WalkTheMenu(row.steps, row.walkFrom, row.walkBefore)
                                                 : WalkTheMenu(row.steps);
    const std::string end = *row.end ? row.end : chain.end;
    // NUVRA_WALK_END ends a walk at that mark, to look at its run so far.
    const char* walkEnd = row.steps.empty() ? nullptr : getenv("NUVRA_WALK_END");
    setenv("NUVRA_ROAD_END", walkEnd != nullptr ? walkEnd : end.c_str(), 1);
    if (!row.goldens.empty())
        setenv("NUVRA_ROAD_GOLDENS", "1", 1);
    everyFrameDrawn = row.everyFrameDrawn;
    restExpected = row.rest;
    for (const auto& [name, value] : row.switches)
        setenv(name, value, 1);
    // NUVRA_WALK_FRAMES stops a run after that many frames and prints its
    // output, to look at.
    const char* frames = getenv("NUVRA_WALK_FRAMES");
    // NUVRA_WALK_TIMELINE plays that file's timeline in place of the row's
    // and prints the output, to explore from the row's start.
    const char* explore = getenv("NUVRA_WALK_TIMELINE");
    const int ran = runPlayer(explore != nullptr ? ReadText(explore) : row.before + chain.timeline + row.timeline,
                              frames != nullptr ? std::atoi(frames) : row.frames);
    for (const auto& [name, value] : row.switches)
        unsetenv(name);
    unsetenv("NUVRA_ROAD_GOLDENS");
    ASSERT_EQ(ran, 0) << output;
    const std::string lines = LogLines();
    if (frames != nullptr || explore != nullptr)
        std::printf("%s\n%s\n", output.c_str(), lines.c_str());
    if (explore != nullptr)
        return;
    if (!row.steps.empty())
        PrintTheWalk(chain, row.before, lines);
    for (const std::string& line : chain.expected)
        EXPECT_TRUE(said(line)) << line << "\n" << lines;
    for (const std::string& line : row.shown)
        EXPECT_TRUE(said(line)) << line << "\n" << lines;
    for (const std::string& line : row.notShown)
        EXPECT_FALSE(said(line)) << line << "\n" << lines;
    // A held control's tips stand over none of its window's words, and a
    // level set beside a name stands on the name's line.
    EXPECT_EQ(LinesStartingWith(lines, "probe: tips over "), std::vector<std::string>()) << lines;
    for (const std::string& level : LinesStartingWith(lines, "probe: level "))
        if (level.find(" off its line by ") != std::string::npos)
            EXPECT_NE(level.find(" off its line by 0 px"), std::string::npos) << level;
    EXPECT_TRUE(said(row.ended != nullptr ? std::string(row.ended) : "probe: quit at end " + end)) << lines;
    std::vector<const char*> goldens = row.goldens;
    for (const auto& [golden, unless] : row.goldensUnless)
        if (!said(unless))
            goldens.push_back(golden);
    if (!goldens.empty())
        ExpectTheGoldens(goldens);
    if (row.loadingPicture)
        ExpectTheLoadingWindowWithItsPicture();
    if (row.secretsUnsaid)
    {
        // A new player's token is only in the hand-over file.
        EXPECT_FALSE(!memberToken.empty() && said(memberToken)) << "the member's token in the output";
        EXPECT_FALSE(said("secret12")) << "the member's password in the output";
    }
    for (const std::string& text : row.alerted)
        EXPECT_TRUE(std::any_of(alerts.begin(), alerts.end(), [&](const std::string& a) { return a.find(text) != std::string::npos; }))
            << text << " " << ::testing::PrintToString(alerts);
    if (row.noAlert)
        EXPECT_TRUE(alerts.empty()) << ::testing::PrintToString(alerts);
    std::string againOutput;
    if (!row.again.empty())
    {
        // In a process of its own (the runtime starts once a process), on
        // this run's folder and home; its output comes back in a file.
        const std::string first = output;
        std::ofstream(root / "second-start.timeline") << row.again;
        setenv("NUVRA_ROAD_END", row.againEnd, 1);
        setenv("NUVRA_PLAY_SESSION_ROOT", root.c_str(), 1);
        for (const auto& [name, value] : row.switches)
            setenv(name, value, 1);
        const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_also_run_disabled_tests --gtest_filter=GameRoad.DISABLED_ThePlaySessionsSecondStart"
                                    " > '" + (root / "second-start.gtest").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        for (const auto& [name, value] : row.switches)
            unsetenv(name);
        unsetenv("NUVRA_PLAY_SESSION_ROOT");
        output = ReadText(root / "second-start.output");
        const std::string again = LogLines();
        EXPECT_EQ(status, 0) << ReadText(root / "second-start.gtest");
        EXPECT_TRUE(said(std::string("probe: quit at end ") + row.againEnd)) << again;
        for (const std::string& line : row.againShown)
            EXPECT_TRUE(said(line)) << line << "\n" << again;
        for (const std::string& line : row.againNotShown)
            EXPECT_FALSE(said(line)) << line << "\n" << again;
        if (row.computed)
            row.computed(output, again);
        if (row.secretsUnsaid)
            EXPECT_FALSE(said("secret12")) << "the member's password in the second start's output";
        againOutput = output;
        output = first;
    }
    if (row.checked)
        row.checked(RoadRun{root, output, lines, gamePort, memberToken, memberId, *game, *services, againOutput});
    if (!row.unsent.empty() || !row.requested.empty() || !row.notRequested.empty())
    {
        const std::vector<std::string> requests = serviceRequests();
        for (const std::string& request : requests)
        {
            for (const char* text : row.unsent)
                EXPECT_EQ(request.find(text), std::string::npos) << "\"" << text << "\" in " << request;
            for (const std::string& start : row.notRequested)
                EXPECT_NE(request.rfind(start, 0), 0u) << request;
        }
        for (const std::string& start : row.requested)
            EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [&](const std::string& r) { return r.rfind(start, 0) == 0; }))
                << start << " " << ::testing::PrintToString(requests);
    }
    for (const auto& [start, expected] : row.listed)
        EXPECT_EQ(LinesStartingWith(lines, start), expected) << start << "\n" << lines;
    if (row.nothingUnexpected)
        EXPECT_EQ(RoadLog::Unexpected(), std::vector<std::string>()) << output;
    for (const auto& [start, times] : row.outputCounts)
        EXPECT_EQ(LinesStartingWith(output, start).size(), times) << start << "\n" << output;
    for (const std::vector<std::string>& texts : row.inOrder)
        for (size_t i = 1; i < texts.size(); i++)
        {
            const size_t before = output.find(texts[i - 1]);
            EXPECT_NE(before, std::string::npos) << texts[i - 1] << "\n" << lines;
            EXPECT_NE(output.find(texts[i], before == std::string::npos ? 0 : before), std::string::npos)
                << texts[i] << " after " << texts[i - 1] << "\n" << lines;
        }
    for (const auto& [earlier, later] : row.framesAfter)
    {
        const auto frameOf = [&](const std::string& mark) {
            const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
            return marks.empty() ? -1 : std::atoi(marks.front().c_str());
        };
        EXPECT_GT(frameOf(later), frameOf(earlier)) << later << " after " << earlier << "\n" << lines;
        EXPECT_NE(frameOf(earlier), -1) << earlier << "\n" << lines;
    }
    for (const std::vector<std::string>& either : row.anyOf)
        EXPECT_TRUE(std::any_of(either.begin(), either.end(), [&](const std::string& line) { return said(line); }))
            << ::testing::PrintToString(either) << "\n" << lines;
    if (row.computed)
        row.computed(output, lines);
    if (!row.commands.empty() || !row.commandsInOrder.empty() || !row.commandsListed.empty() || !row.served.empty() || !row.notServed.empty() ||
        !row.servedCounts.empty() || !row.servedListed.empty() || !row.firstCommands.empty() || row.lastCommand != nullptr)
    {
        const std::vector<std::string> commands = gameCommands();
        EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + std::min(commands.size(), row.firstCommands.size())),
                  row.firstCommands)
            << ::testing::PrintToString(commands);
        if (row.lastCommand != nullptr)
            EXPECT_TRUE(!commands.empty() && commands.back() == row.lastCommand) << row.lastCommand << " " << ::testing::PrintToString(commands);
        for (const auto& [command, times] : row.commands)
            EXPECT_EQ(std::count(commands.begin(), commands.end(), command), times) << command << " " << ::testing::PrintToString(commands);
        for (const auto& [start, expected] : row.commandsListed)
        {
            std::vector<std::string> listed;
            for (const std::string& command : commands)
                if (command.rfind(start, 0) == 0)
                    listed.push_back(command);
            EXPECT_EQ(listed, expected) << start << " " << ::testing::PrintToString(commands);
        }
        auto from = commands.begin();
        for (const std::string& command : row.commandsInOrder)
        {
            const auto found = std::find(from, commands.end(), command);
            EXPECT_NE(found, commands.end()) << command << " in its order in " << ::testing::PrintToString(commands);
            from = found == commands.end() ? found : found + 1;
        }
        const std::string served = game->stop();
        for (const std::string& line : row.served)
            EXPECT_NE(served.find(line), std::string::npos) << line << "\n" << served;
        for (const std::string& line : row.notServed)
            EXPECT_EQ(served.find(line), std::string::npos) << line << "\n" << served;
        for (const auto& [start, times] : row.servedCounts)
            EXPECT_EQ(LinesStartingWith(served, start).size(), times) << start << "\n" << served;
        for (const auto& [start, expected] : row.servedListed)
            EXPECT_EQ(LinesStartingWith(served, start), expected) << start << "\n" << served;
    }
    if (!row.kept.empty() || !row.gone.empty() || !row.keptCounts.empty())
    {
        const std::string record = ReadText(root / "run/roles/p1001.terms");
        for (const std::string& text : row.kept)
            EXPECT_NE(record.find(text), std::string::npos) << text << "\n" << record;
        for (const std::string& text : row.gone)
            EXPECT_EQ(record.find(text), std::string::npos) << text << "\n" << record;
        for (const auto& [text, times] : row.keptCounts)
        {
            size_t found = 0;
            for (size_t at = record.find(text); at != std::string::npos; at = record.find(text, at + 1))
                found++;
            EXPECT_EQ(found, times) << text << "\n" << record;
        }
    }
    for (const WindowRoadRow::Record& other : row.records)
    {
        const std::string record = ReadText(root / other.file);
        for (const std::string& text : other.holds)
            EXPECT_NE(record.find(text), std::string::npos) << other.file << ": " << text << "\n" << record;
        for (const std::string& text : other.lacks)
            EXPECT_EQ(record.find(text), std::string::npos) << other.file << ": " << text << "\n" << record;
    }
}

// The probe's line of a window settled with the screen free.
std::string Settled(const std::string& window) { return "probe: settled " + window + " locked False open True"; }

std::string DragBetween(const std::string& mark, int offset, double fromX, double fromY, double toX, double toY);

// The legibility check's switches: the content it reads and the faults it
// knows.
const std::vector<std::pair<const char*, const char*>> LegibilitySwitches = {
    {"NUVRA_LEGIBILITY_CONTENT", NUVRA_SOURCE_DIR "/Content"},
    {"NUVRA_LEGIBILITY_KNOWN", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/known-legibility-faults.txt"}};

// ---- The start: registration, the login and its faults, the connection
// lost and found again.

// The services serve the shipped bundles but one, changed where the reader
// looks past it: the role window's portrait's header's reserved word, its
// last four bytes (after the signature, the format version, two texts, a
// word, the header's size, the levels and the file's size).
const char* const kChangedBundle = "card_picture/role_1.nuvra3d";

void ServeOneBundleChanged(const fs::path& root)
{
    const fs::path shipped = InRoadBuild(NUVRA_ROAD_BUNDLE) / "Data/Raw", resources = root / "res";
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(shipped))
    {
        if (!e.is_regular_file())
            continue;
        const fs::path name = e.path().lexically_relative(shipped);
        fs::create_directories((resources / name).parent_path());
        if (name != kChangedBundle)
            fs::create_symlink(e.path(), resources / name);
    }
    std::string bytes = ReadText(shipped / kChangedBundle);
    size_t field = bytes.find('\0') + 1 + 4;
    field = bytes.find('\0', field) + 1;
    field = bytes.find('\0', field) + 1 + 4;
    ASSERT_LT(field + 4, bytes.size());
    const size_t headerSize = (size_t(uint8_t(bytes[field])) << 24) | (size_t(uint8_t(bytes[field + 1])) << 16) |
                              (size_t(uint8_t(bytes[field + 2])) << 8) | size_t(uint8_t(bytes[field + 3]));
    ASSERT_LT(headerSize, bytes.size());
    bytes[headerSize - 1] ^= 1;
    std::ofstream(resources / kChangedBundle, std::ios::binary) << bytes;
}

// The account "roadie" as a registration leaves it, with nothing on the
// device.
void KeepRoadiesAccount(const fs::path& root)
{
    HttpFixture::Server server;
    LocalServices::ChannelStandIn channel(server);
    ASSERT_TRUE(channel.keepStoreIn((root / "run/channel-accounts.json").string()));
    ASSERT_TRUE(channel.addAccount({"roadie", "secret12", "roadie", "", "", "", ""}));
}

// The development account's role Ann, as a created one is kept.
void KeepTheTestersRole(const fs::path& root)
{
    std::ofstream(root / "run/roles.terms") << "{role, {account, <<\"tester\">>}, <<\"Ann\">>}.\n";
}

// The hand-over file of an earlier run: the member's line, and one of a
// token the channel no longer signs in with.
void KeepAnEarlierHandOver(const fs::path& root, const std::string& member, const std::string& token)
{
    std::ofstream(root / "run/channel-tokens") << member << " " << token << "\n" << member << " 0123456789abcdef0123456789abcdef\n";
}

// The game server's requests in a log, by command, the keep-alive left out.
std::vector<std::string> CommandsIn(const std::string& served)
{
    std::vector<std::string> out;
    for (const std::string& r : LinesStartingWith(served, "REQUEST "))
        if (r.substr(0, r.find(' ')) != "ping")
            out.push_back(r.substr(0, r.find(' ')));
    return out;
}

// The clear middle of a sheet's star picture, over the star's radius: the
// disc its recipe draws its body as ("middle=<percent>"). A plain star has
// none: its points meet at its very middle.
double StarMiddle(const std::string& sprite)
{
    for (const auto& sheet : fs::directory_iterator(fs::path(NUVRA_SOURCE_DIR) / "Content" / "Atlases"))
    {
        if (sheet.path().extension() != ".atlas") continue;
        std::istringstream in(ReadText(sheet.path()));
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream words(line);
            std::string name, size, recipe, word;
            if (!(words >> name >> size >> recipe) || name != sprite) continue;
            while (words >> word)
                if (word.rfind("middle=", 0) == 0) return std::atoi(word.c_str() + 7) / 100.0;
            return 0;
        }
    }
    ADD_FAILURE() << "no sheet draws " << sprite;
    return 0;
}

// The menu's marks against their words: the power's star just past the
// figure's last digit, on none of them; each count drawn on a badge's star
// within the star's clear middle, clear of its points.
void ExpectTheMenusMarksClearOfTheirWords(const std::string&, const std::string& lines)
{
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lines, m, std::regex("probe: menu power star (-?[0-9]+) past its figure"))) << lines;
    EXPECT_GE(std::stoi(m[1]), 0) << "the star lies on the figure's digits";
    EXPECT_LE(std::stoi(m[1]), 8) << "the star stands away from its figure";
    const std::regex count("probe: menu count [A-Za-z]+ \"[^\"]*\" on ([a-z0-9_]+) reaches ([0-9.]+) of its radius");
    bool anyCount = false;
    for (auto it = std::sregex_iterator(lines.begin(), lines.end(), count); it != std::sregex_iterator(); ++it)
    {
        anyCount = true;
        EXPECT_LE(std::stod((*it)[2]), StarMiddle((*it)[1])) << (*it)[0] << ": the count runs onto its star's points";
    }
    EXPECT_TRUE(anyCount) << "the menu shows no count on a star: " << lines;
}

// The registration's road in the services, the hand-over of its token and
// the stores it leaves.
void ExpectTheRegistrationsRoadAndStores(const RoadRun& run)
{
    EXPECT_TRUE(run.said("probe: game server 127.0.0.1:" + run.gamePort)) << run.lines;
    // The game server: the channel login, the typed role, the login again
    // and its sequences, the main menu's requests last.
    EXPECT_NE(ReadText(run.root / "run/roles.terms").find("<<\"Rhea\">>"), std::string::npos);
    EXPECT_GE(CommandsIn(run.game.stop()).size(), 4u);
    // The changed bundle alone came, and the game opened it from there.
    EXPECT_TRUE(fs::exists(run.root / "home/Library/Caches/res" / kChangedBundle));
    // The services saw the road in order: the registration by POST, the
    // server list, the resource list, the changed bundle, the server login.
    const std::vector<std::string> requests = LinesStartingWith(run.services.stop(), "REQUEST ");
    std::vector<std::string> road;
    for (const std::string& r : requests)
        if (r.rfind("GET /stats", 0) != 0)
            road.push_back(r.substr(0, r.find(' ', r.find(' ') + 1)));
    ASSERT_GE(road.size(), 4u);
    EXPECT_EQ(road.front(), "POST /open/member/");
    const auto at = [&](const std::string& what) { return std::find(road.begin(), road.end(), what) - road.begin(); };
    EXPECT_LT(at("POST /open/member/"), at("GET /serverlist"));
    EXPECT_LT(at("GET /serverlist"), at("GET /res/1/list.settings"));
    EXPECT_LT(at("GET /res/1/list.settings"), at("GET /res/1/" + std::string(kChangedBundle)));
    EXPECT_EQ(road.back(), "POST /center/1");
    for (const std::string& r : road)
        if (r.rfind("GET /res/1/", 0) == 0)
            EXPECT_TRUE(r == "GET /res/1/list.settings" || r == "GET /res/1/" + std::string(kChangedBundle)) << r;
    // The token went to the game server through an owner-only file, and it
    // shows nowhere in the player's output.
    const fs::path handOver = run.root / "run/channel-tokens";
    struct stat info = {};
    ASSERT_EQ(stat(handOver.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string line = ReadText(handOver);
    const std::string token = line.substr(line.find(' ') + 1, line.find('\n') - line.find(' ') - 1);
    ASSERT_GE(token.size(), 16u) << line;
    EXPECT_FALSE(run.said(token));
    // The account store keeps a salted hash, never the password or a token.
    const std::string store = ReadText(run.root / "run/channel-accounts.json");
    EXPECT_NE(store.find("roadie"), std::string::npos);
    EXPECT_EQ(store.find("secret12"), std::string::npos);
    EXPECT_EQ(store.find(token), std::string::npos);
    ASSERT_EQ(stat((run.root / "run/channel-accounts.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A road that came to rest short of `awaited`: one line says which mark it
// waited on, where its last tap went (the timeline's line `tapLine`) and
// which windows stood open, `window` first.
void ExpectAtRest(const std::string& lines, const std::string& awaited, int tapLine, const std::string& window)
{
    const std::vector<std::string> rest = LinesStartingWith(lines, "probe: at rest without mark ");
    ASSERT_EQ(rest.size(), 1u) << lines;
    EXPECT_EQ(rest[0].rfind(awaited + ": last tap 4000,4000 (line " + std::to_string(tapLine) + ", frame ", 0), 0u) << rest[0];
    EXPECT_NE(rest[0].find(", last mark "), std::string::npos) << rest[0];
    EXPECT_NE(rest[0].find("open windows [" + window), std::string::npos) << rest[0];
}

// The expedition's fight, lost, whose hints' Leave is missed.
const std::string MissedFightLeave =
    TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
    TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
    TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + TapAt("battle.hints", 5, 4000, 4000);

// A missed tap on the menu, at the first frame it settles.
const std::string kMissedMenuTap = "at mark MainMenuWindow.settled.1 +1 begin touch 1 at 4000,4000\n"
                                   "at mark MainMenuWindow.settled.1 +2 end touch 1\n";

std::vector<WindowRoadRow> StartRoads()
{
    // A road whose tap misses its mark comes to rest, well before its
    // overall limit (a road that never comes to rest reaches it), and does
    // not end at its mark.
    const std::vector<std::pair<const char*, const char*>> atRest = {{"NUVRA_ROAD_SECONDS", "300"}};
    return {
        // A new member registers by user name on the channel screen over the
        // game's login window; the SDK reads the server list and the
        // resource list, which names only the bundle that changed since the
        // game was shipped (a portrait of the role window, one byte of its
        // header other): that one is fetched, and the game opens it from the
        // update's folder. A tap on the window's server entry logs in to the
        // server, which hands the token over and answers the game server's
        // address; the game server, checking that token, offers the role
        // window, where the name is typed, and the new role reaches the main
        // menu, with the player data's money and gems (10100 and 20; its
        // experience, 1000, is where level 5 begins), free and still
        // connected. A first run has no saved server: the tap entered it.
        // The keyboard's top stands 392 pixels down: the name row goes up
        // 496, Create's lower edge 16 over it, and back once the keyboard
        // closes. From the first frame to the main menu the game's bundle
        // logs no error but the allowed ones; the loading window's frame is
        // kept once its picture is in, the main scene's activation held till
        // then. No address carries a password or a token: each line
        // is a request's path and its query's field names. Every request had
        // its own reply, and the game read each.
        {.name = "ANewMemberRegistersCreatesARoleAndReachesTheMainMenu",
         .timeline = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("servers.settled") +
             CreateTheRoleAfterTyping("RoleNameWindow.open", "瑞雅", "Rhea"),
         .end = "MainMenuWindow.open",
         .shown = {"probe: mark GameLoginWindow.open", "probe: server 1 Local server open True", "login: no role, with names",
                   "probe: mark RoleNameWindow.open", "role window: the role of character 6 (icon 6) is sent",
                   // The name row over the keyboard, the characters gone from
                   // under it until it is down again.
                   "role window: the name row lifted 496 over the keyboard, the characters hidden",
                   "role window: the name row lifted 0 over the keyboard, the characters shown", "probe: main menu Rhea level 5 money 10100 gems 20",
                   "locked False, connected True", "copy 1", "bundle card_picture/role_1 loaded, packaged 0",
                   "bundle card_picture/role_2 loaded, packaged 1"},
         .notShown = {"login: back to the saved server", "reply not read"},
         .goldens = {"channel-login", "server-entry", "role-creation", "role-name-typed", "loading", "main-menu"},
         .nothingUnexpected = true,
         .notServed = {"FAIL", "\nACK "},
         .setup = &ServeOneBundleChanged,
         .commandsInOrder = {"player_info"},
         .computed = &ExpectTheMenusMarksClearOfTheirWords,
         .member = nullptr,
         .resources = "res",
         .loadingPicture = true,
         .firstCommands = {"login", "role_create"},
         .lastCommand = "online_award",
         .secretsUnsaid = true,
         .unsent = {"password", "secret12", " token", " memberid"},
         .checked = &ExpectTheRegistrationsRoadAndStores},
        // The first session the player's page describes, played from its own timeline file on the
        // marks the game itself raises: the registration, the server's entry
        // and the role's creation, to the welcome talk. Each mark the page
        // lists for that road comes, in the page's order.
        {.name = "TheFirstSessionsTimelineReachesTheWelcomeTalkOnTheMarksTheReadmeLists",
         .timeline = ReadText(NUVRA_SOURCE_DIR "/Tools/Timelines/first-session.timeline"),
         .rules = "{new_roles, tutorial}.\n",
         .end = "TalkWindow.settled.1",
         .member = nullptr,
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> marks = TheReadmesFirstSessionMarks();
             ASSERT_GE(marks.size(), 3u) << "the player's page lists no marks of the first session";
             std::size_t after = 0;
             for (const std::string& mark : marks)
             {
                 const std::size_t at = run.output.find("timeline mark " + mark + " ", after);
                 EXPECT_NE(at, std::string::npos) << mark << " did not come after the marks before it\n" << run.output;
                 if (at != std::string::npos) after = at;
             }
         }},
        // A new member registers with a user name that begins with a digit:
        // the screen refuses it in words, whole inside their box over the
        // input panel (the box grows by the lines the words wrap to).
        {.name = "ARefusedUserNameAtRegistrationSaysWhyInWordsThatStandWhole",
         .timeline = RegisterByName("GameLoginWindow.open", "9roadie", "secret12"),
         .end = "hud.shown",
         .shown = {"probe: hud shows \"用户名须为2-10位字母或数字，以字母开头\""},
         .member = nullptr,
         .everyFrameDrawn = true},
        // A new member who taps the server entry as soon as the channel
        // signed him in, while the server list is still on its way (answered
        // 5 s late): that one tap enters the server the list brings, and the
        // role window opens. The tap came before the servers.
        {.name = "ANewMembersFirstTapOnTheServerEntryEntersOnceTheServersCome",
         .timeline = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("signed"),
         .end = "RoleNameWindow.open",
         .shown = {"login: the tapped entry's server Local server"},
         .computed = [](const std::string&, const std::string& lines) {
             const size_t signedAt = lines.find("probe: mark signed"), serversAt = lines.find("probe: mark servers");
             ASSERT_NE(signedAt, std::string::npos) << lines;
             EXPECT_LT(signedAt, serversAt) << lines;
         },
         .member = nullptr,
         .delayMs = 5000},
        // A returning member: the home keeps the account, automatic login
        // and its login token, and the server entered last time; the
        // services were restarted in between (the session is in their
        // store), and the game server keeps the member's role. Nothing is
        // typed or tapped: the login goes straight to the saved server, and
        // the kept role to the main menu, with no role window. The sign-in
        // keeps one line of the hand-over file for each live token.
        {.name = "AReturningMemberSignsInWithTheSavedToken",
         .end = "MainMenuWindow.open",
         .shown = {"login: back to the saved server Local server", "probe: main menu Ann level 5 money 10100 gems 20",
                   "locked False, connected True", "splash: fitted 640x960: picture 640x960 at 0,0", "network: online"},
         .notShown = {"probe: mark RoleNameWindow.open"},
         .loadingPicture = true,
         .firstCommands = {"login", "client_info"},
         .lastCommand = "online_award",
         .secretsUnsaid = true,
         .unsent = {"password", " token", " memberid"},
         .checked = [](const RoadRun& run) {
             EXPECT_TRUE(run.said("probe: game server 127.0.0.1:" + run.gamePort)) << run.lines;
             EXPECT_EQ(ReadText(run.root / "run/channel-tokens"), run.memberId + " " + run.memberToken + "\n");
         },
         .seeded = &KeepAnEarlierHandOver},
        // The road without the channel: the development login to the game
        // server, whose kept role is found; Enter opens the loading window
        // over the login, the login and refresh sequences run, then the main
        // menu's own requests, and the menu's first refresh frees the
        // screen, still connected.
        {.name = "TheManualRoadReachesTheMainMenu",
         .end = "MainMenuWindow.open",
         .shown = {"probe: window MainMenuWindow locked ", "locked False, connected True"},
         .setup = &KeepTheTestersRole,
         .switches = {{"NUVRA_ROAD_STAND_INS", "manual"}},
         .commandsListed = {{"", TheRoadsRequests()}},
         .member = nullptr,
         .mode = "develop",
         .loadingPicture = true},
        // The road waits on the game's own events, never on a time or frame
        // count: with the server list and the server login each answered
        // 5 s late, as a loaded machine may, a returning member still
        // reaches the main menu, free and connected, and no alert offered to
        // give up.
        {.name = "SlowServicesOnlyMakeTheRoadLonger",
         .end = "MainMenuWindow.open",
         .shown = {"probe: main menu Ann level 5 money 10100 gems 20", "locked False, connected True"},
         .delayMs = 5000,
         .noAlert = true},
        // A server list that never comes: the road ends only at its overall
        // limit (here 15 s of wall time), waiting, with no server shown and
        // no alert: nothing on the way gave up on a shorter clock of its
        // own. The server list was asked for, and is still held when the
        // road ends.
        {.name = "AServerListThatNeverComesEndsTheRoadOnlyAtItsLimit",
         .end = "MainMenuWindow.open",
         .notShown = {"probe: mark servers", "probe: mark MainMenuWindow.open"},
         .switches = {{"NUVRA_ROAD_SECONDS", "15"}},
         .fault = "serverlist-silent",
         .ended = "probe: quit at time limit",
         .requested = {"GET /serverlist"},
         .noAlert = true},
        // The scripted server answers a returning member's road by rules
        // until the menu's last request, prints the order, sees the client
        // close and gives its verdict once it has closed. The channel's
        // sign-in and the bundles' download come before the first
        // connection, which takes long under the sanitizer on a busy
        // machine. The order leaves out the connection's heartbeat, which
        // comes whenever the clock says (a slow run meets it on the way).
        {.name = "TheScriptedServeStepAnswersByRulesAndPrintsTheOrder",
         .end = "MainMenuWindow.open",
         .shown = {"login: back to the saved server Local server"},
         .scenario = "{accept_timeout, 300000}.\n{handshake, 97531, -86420}.\n"
                     "{serve, [{rule, 'LoginCommand', [], {reply, [{'CommonReplyKey', {'$atom', 'LoginStatus1'}}]}}, serve_rules],"
                     " 'OnlineAwardStateCommand'}.\nexpect_closed.\n",
         .checked = [](const RoadRun& run) {
             const auto verdict = run.game.waitFor("OK");
             const std::string text = run.game.stop();
             EXPECT_TRUE(verdict.has_value()) << text;
             const std::vector<std::string> order = LinesStartingWith(text, "ORDER ");
             ASSERT_EQ(order.size(), 1u) << text;
             std::vector<std::string> commands;
             std::istringstream words(order.front());
             for (std::string command; words >> command;)
                 if (command != "ping")
                     commands.push_back(command);
             EXPECT_EQ(commands, TheRoadsRequests()) << text;
         }},
        // A returning member whose role the game server does not know gets
        // the random-name lists and the role window.
        {.name = "ANewMemberIsOfferedTheRoleWindow",
         .end = "RoleNameWindow.open",
         .shown = {"login: no role, with names"},
         .commandsListed = {{"", {"login"}}},
         .member = ""},
        // A role named in Chinese at the role window reaches the main menu
        // under that name: the local server keeps it as typed, as its UTF-8
        // bytes, and sends it back as the client reads a text. The window
        // opened on the fourth character (the run is seeded); the drag
        // turned back to the third, the arrow to the second, and its
        // character is the one sent, its halo played behind its card.
        {.name = "ARoleNamedInChineseReachesTheMainMenuUnderHisName",
         .timeline = RegisterByName("GameLoginWindow.open", "wei", "secret12") + TapTheServerEntry("servers") +
             TurnBackTwoCharacters("RoleNameWindow.open") + CreateTheRole("RoleNameWindow.open", "张伟"),
         .end = "MainMenuWindow.open",
         .shown = {"probe: shown Name \"Dara\" in RoleNameWindow.open.1", "role window: the effects of character 2 play (2 animators)",
                   "role window: the role of character 2 (icon 2) is sent",
                   "probe: main menu 张伟 level 5 money 10100 gems 20"},
         .notShown = {"FAIL action"},
         .records = {{"run/roles.terms", {"<<229,188,160,228,188,159>>"}, {}}},
         .member = nullptr},
        // The game server's side of a returning member's channel login and
        // its failures: the services answer the server login but hand no
        // token over, or the server refuses a banned member. The refusal's
        // box ends the road once it has settled with the screen free, not a
        // count of frames, with no window locked and no connection open.
        {.name = "ALoginWithoutTheTokenHandedOverEndsUnlockedAndDisconnected",
         .end = "MessageWindow.settled.1",
         .shown = {"login: back to the saved server Local server", "login: refused 9", "locked False, connected False"},
         .notShown = {"probe: mark MainMenuWindow.open"},
         .fault = "no-hand-over",
         .lastCommand = "login",
         .secretsUnsaid = true},
        {.name = "ABannedMembersLoginEndsUnlockedAndDisconnected",
         .rules = "{rule, 'LoginCommand', [], {reply, [{'CommonReplyKey', {'$atom', 'LoginStatus8'}}]}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"login: back to the saved server Local server", "login: refused 8", "locked False, connected False"},
         .notShown = {"probe: mark MainMenuWindow.open"},
         .lastCommand = "login",
         .secretsUnsaid = true},
        // Faults of the services: the login screen is passed as on the road,
        // and the SDK answers with its alert (try again; update); no
        // resource is fetched and the download page is never requested. The
        // run ends some frames after the alert shows: the server list's
        // reply comes in wall time, which no frame count bounds.
        {.name = "AServerListDownEndsInTheSdksAlert",
         .timeline = TypeTheLogin("GameLoginWindow.open", "roadie", "secret12") + "at mark alert +60 quit\n",
         .end = "never",
         .notShown = {"probe: quit at time limit", "probe: mark servers"},
         .setup = &KeepRoadiesAccount,
         .member = nullptr,
         .fault = "serverlist-down",
         .ended = "timeline mark alert",
         .notRequested = {"GET /res/", "GET /download"},
         .alerted = {"重试"}},
        {.name = "ANewerVersionEndsInTheSdksAlert",
         .timeline = TypeTheLogin("GameLoginWindow.open", "roadie", "secret12") + "at mark alert +60 quit\n",
         .end = "never",
         .notShown = {"probe: quit at time limit", "probe: mark servers"},
         .setup = &KeepRoadiesAccount,
         .member = nullptr,
         .fault = "newer-version",
         .ended = "timeline mark alert",
         .notRequested = {"GET /res/", "GET /download"},
         .alerted = {"更新"}},
        // A road whose tap opens nothing: the tap lands outside the window,
        // so the mail list (or the expedition's route) it was to open never
        // comes. The road ends as soon as the game has come to rest, and
        // says which mark it waited on, where its last tap went and which
        // windows stood open; whether the timeline still waits on a mark of
        // its own or has given all its events and waits on the road's end.
        // A road that keeps goldens comes to rest once no golden is still to
        // be kept, one whose clock steps once its game is back from the
        // step, and one inside a fight once the fight has played to its end
        // and waits on the player.
        {.name = "AMissedTapEndsAtRestWaitingOnItsEnd",
         .timeline = kMissedMenuTap,
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.settled.1"},
         .switches = atRest,
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.settled.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.settled.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestWaitingOnItsNextTap",
         .timeline = kMissedMenuTap + "at mark MailWindow.open.1 +30 begin touch 1 at 100,100\n"
                                      "at mark MailWindow.open.1 +31 end touch 1\n",
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.open.1"},
         .switches = atRest,
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.open.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.open.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestKeepingGoldens",
         .timeline = kMissedMenuTap,
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.settled.1"},
         .switches = {{"NUVRA_ROAD_SECONDS", "300"}, {"NUVRA_ROAD_GOLDENS", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.settled.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.settled.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestAfterTheClocksStep",
         .timeline = "at mark back +1 begin touch 1 at 4000,4000\n"
                     "at mark back +2 end touch 1\n",
         .end = "MailWindow.settled.1",
         .notShown = {"probe: quit at time limit", "probe: mark MailWindow.settled.1"},
         .switches = {{"NUVRA_ROAD_SECONDS", "300"}, {"NUVRA_ROAD_SUSPEND", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "MailWindow.settled.1", 1, "MainMenuWindow"); },
         .ended = "probe: quit at rest without mark MailWindow.settled.1",
         .rest = true},
        {.name = "AMissedTapEndsAtRestInsideAFight",
         .timeline = MissedFightLeave,
         .end = "ExpeditionWindow.settled.2",
         .notShown = {"probe: quit at time limit", "probe: mark ExpeditionWindow.settled.2"},
         .switches = atRest,
         .computed = [](const std::string&, const std::string& lines) { ExpectAtRest(lines, "ExpeditionWindow.settled.2", 11, "BattleWindow"); },
         .ended = "probe: quit at rest without mark ExpeditionWindow.settled.2",
         .rest = true},
        // A device suspended for more than two minutes at the main menu
        // wakes up: the game clock's step starts the disconnect handling
        // within the frame (the reconnection's line says in how many
        // seconds: three at the most), and the game connects again, logs in
        // again through the channel with this run's member and token,
        // refreshes the player and is in the game again, free and connected:
        // two channel logins, the second after the first session's
        // requests.
        {.name = "ASuspensionAboveTwoMinutesReconnectsAndLogsInAgainThroughTheChannel",
         .end = "back",
         .shown = {"probe: mark suspended", "logged in again after a lost connection", "probe: back in the game as Ann",
                   "locked False, connected True"},
         .commands = {{"login", 2}},
         .commandsInOrder = {"login", "invite_code", "login", "player_info"},
         .switches = {{"NUVRA_ROAD_SUSPEND", "1"}},
         .computed = [](const std::string&, const std::string& lines) {
             const std::vector<std::string> reconnecting = LinesStartingWith(lines, "probe: reconnecting ");
             ASSERT_EQ(reconnecting.size(), 1u) << lines;
             EXPECT_LE(std::atoi(reconnecting.front().c_str()), 3) << reconnecting.front();
         },
         .secretsUnsaid = true},
        // The game server closes the connection in the middle of the
        // refresh: the game plays on. It connects again at once, logs in
        // again through the channel with this run's member and token,
        // refreshes the player and shows the main menu, free and connected.
        // The refresh opens the menu once it has run again on the new
        // connection: the road ends on the menu, after it is back in the
        // game. The ladder's request went with the old connection: the
        // refresh goes on past it to its end, which opens the menu. The
        // server saw the lost request, then the channel login again on the
        // new connection and the player's refresh.
        {.name = "AConnectionLostMidRefreshLogsInAgainThroughTheChannelAndPlaysOn",
         .rules = "{rule, 'LadderInfoCommand', [], close}.\n",
         .end = "MainMenuWindow.settled.1",
         .shown = {"probe: mark back", "logged in again after a lost connection", " lost with the connection, going on",
                   "locked False, connected True"},
         .notShown = {"re-login refused"},
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) {
             std::string server;
             std::istringstream lines(run.game.stop());
             for (std::string line; std::getline(lines, line);)
                 if (line.rfind("SERVED ", 0) != 0 && line.rfind("REQUEST ping", 0) != 0)
                     server += line + "\n";
             EXPECT_NE(server.find("REQUEST ladder_info\nCLOSE ladder_info\nCONNECT\nREQUEST login channel_uid server "
                                   "channel_token\nLOGIN role\nREQUEST client_info os\nREQUEST player_info\n"),
                       std::string::npos)
                 << server;
         }},
        // A request of the log-in's refresh the server never answers: its
        // own wait runs out (8 s of game time and of the clock), the refresh
        // goes on past it to its end, and the player is in the game with the
        // screen free, on the same connection, never left waiting.
        {.name = "ARequestNeverAnsweredEndsItsWaitAndTheRefreshGoesOn",
         .rules = "{rule, 'MailListCommand', [], noreply}.\n",
         .end = "MainMenuWindow.settled.1",
         .shown = {"request wait: no reply within 8 s for MailListPort", "refresh: step 2 (MailListPort) failed, going on",
                   "locked False, connected True"},
         .notShown = {"probe: mark reconnecting"},
         .commands = {{"login", 1}}},
        // The game server answers a returning member's player record with a
        // value the client cannot read: the record's request is refused, and
        // the player is told in words that the server's answer could not be
        // read, with Retry and Back. Before the game is entered Back leads to
        // the login, which signs the member in again (with the saved token,
        // so whether the login window shows on the way depends on how fast
        // the services answer) and meets the same record: the box comes
        // again.
        {.name = "AnUnreadablePlayerRecordIsRefusedInWordsAndBackLeadsToTheLogin",
         .timeline = "at mark SystemMessageWindow.settled.1 +20 begin touch 1 at 205,270\n"
                     "at mark SystemMessageWindow.settled.1 +21 end touch 1\n",
         .rules = "{rule, 'PlayerInfoCommand', [], {reply, [{'CommonReplyKey', 42}]}}.\n",
         .end = "SystemMessageWindow.settled.2",
         .shown = {Settled("SystemMessageWindow.open.1"), "probe: label Text \"The server's answer could not be read."},
         .notShown = {"probe: mark MainMenuWindow.open", "The connection to the server was lost."},
         .commands = {{"login", 2}},
         .commandsInOrder = {"login", "client_info", "player_info", "login", "client_info", "player_info"},
         .firstCommands = {"login", "client_info", "player_info"},
         .secretsUnsaid = true},
    };
}

std::vector<WindowRoadRow> WindowRoads()
{
    return {
        // A group's entry tapped two frames after its group's button, while
        // the group's plate still folds out, is taken the first time: the
        // star souls open.
        {.name = "AGroupsEntryTappedWhileItsPlateFoldsOutIsTakenTheFirstTime",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 23, 85, 390),
         .end = "StarSoulWindow.settled.1",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True"}},
        // The star souls' shop tab lists its goods from the list's top edge
        // down: the first row stands whole below it.
        {"TheStarSoulsShopShowsItsFirstRowWholeBelowTheListsTop",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 272, 465) + TapAt("StarSoulWindow.settled.1", 80, 295, 20),
         "", "MainMenuWindow.settled.2", {}, {}, {"star-soul-shop"}},
        // The star souls' shop sells its goods for star points, each row
        // priced with the star's mark: of the role's 100 points a stone
        // takes 40, bought through the buy box, and the server keeps 60; the
        // radiance (900) is refused in words with nothing sent, and the
        // window's close leads back to the menu.
        {.name = "TheStarSoulShopSellsForStarPointsAndRefusesInWordsWhatTheyCannotPay",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("StarSoulWindow.settled.1", 20, 272, 465) + TapAt("shop.rows.StarSoulWindow.2", 20, 267, 89) +
          TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.gone.1", 30, 267, 127) + TapAt("MessageWindow.settled.2", 20, 160, 267) +
          TapAt("MessageWindow.gone.2", 30, 295, 20),
         .rules = "{new_role_with, #{star_soul_hunt => #{level => 1, exp => 0, points => 100}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BuyWindow.open.1"), "probe: shown Name \"Breakthrough Stone\" in BuyWindow.open.1",
          "probe: shown Text \"Bought Breakthrough Stone x1.\" in MessageWindow.open.1",
          "probe: shown Text \"You have too few star soul points for that.\" in MessageWindow.open.2"},
         .commands = {{"shop_buy", 1}}, .served = {"STAR POINTS 100 - 40"}, .kept = {"points => 60", "{503,1}"},
         .listed = {{"probe: shop row StarSoulWindow kind 5 ", {"01 [3bceff]Breakthrough Stone | x1 | Price 40 | - | Buy on",
           "02 [ff35fc]Radiant Stone | x1 | Price 900 | - | Buy on"}}}},
        // A worn star soul of no experience opens its strengthening from its
        // popup: the bar stands empty at 0 of the 500 its next level needs.
        {"AFreshStarSoulsStrengtheningBarStartsEmpty",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 122, 465) + TapAt("StarSoulWindow.settled.1", 50, 35, 165) +
             TapAt("StarSoulAWindow.settled.1", 20, 160, 290),
         "{new_role_with, #{team => [<<\"1\">>],\n"
         "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}],\n"
         "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         "StarSoulStoreStrengWindow.settled.1",
         {Settled("StarSoulStoreStrengWindow.open.1"), "probe: shown Exp \"0/500\" in StarSoulStoreStrengWindow.open.1",
          "probe: shown Level \"Lv.1\" in StarSoulStoreStrengWindow.open.1", "probe: star soul bar at 0.00"}},
        // The bag lists its star souls a row each: the free one strengthens
        // by its row's Strengthen (the star soul on its own, a level from
        // the pool), and its row shows the new level when that window goes;
        // the worn one offers no view. Select turns the rows into boxes, the
        // worn one without a box; a tick is kept, and cancel sends nothing.
        {"TheStarSoulBagsRowStrengthensItsStarSoulAndTicksItInASelectionByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 197, 465) + TapAt("starsoul.row.s2.0.lv1", 20, 215, 125) +
             TapAt("StarSoulStoreStrengWindow.settled.1", 20, 95, 335) + TapAt("starsoul.row.s2.0.lv2", 20, 260, 125) +
             TapAt("StarSoulStoreStrengWindow.gone.1", 20, 60, 405) + TapAt("starsoul.row.s2.4.lv2", 20, 245, 125) +
             TapAt("starsoul.row.s2.4.lv2", 50, 160, 405) + TapAt("starsoul.row.s2.4.lv2", 80, 295, 20),
         "{new_role_with, #{team => [<<\"1\">>], star_soul_hunt => #{level => 1, exp => 1000, points => 0},\n"
         "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}, #{uid => <<\"s2\">>, sid => 303, exp => 0, state => 0}],\n"
         "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("StarSoulStoreStrengWindow.open.1"),
          "probe: star soul row s2 \"", "Soul of Dawn[-] Lv.1\" mode 0 action \"Strengthen\" view on box off",
          "Soul of Dawn[-] Lv.2\" mode 0 action \"Strengthen\" view on box off", "[-] Lv.1\" mode 0 action \"Strengthen\" view off box off",
          "Soul of Dawn[-] Lv.2\" mode 4 action \"\" view off box on clear", "Soul of Dawn[-] Lv.2\" mode 4 action \"\" view off box on ticked",
          "Lv.1\" mode 4 action \"\" view off box off", "probe: star soul icon StarSoulWindow Soul of Dawn starsoul_icon_303"},
         {},
         {"star-soul-bag", "star-soul-bag-choice"},
         {{"star_soul_feed", 1}, {"item_sell", 0}, {"star_soul_resolve", 0}}},
        // The bag's Lock puts a box on every row, the worn one's too; a
        // ticked box and Save keep that star soul on the server, and its row
        // shows the lock and no view button after.
        {"TheStarSoulBagKeepsAStarSoulTickedInItsLockLayoutByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 197, 465) + TapAt("starsoul.row.s2.0.lv1", 20, 260, 72) +
             TapAt("starsoul.row.s2.3.lv1", 20, 245, 125) + TapAt("starsoul.row.s2.3.lv1", 50, 60, 405) +
             TapAt("starsoul.row.s2.0.lv1.kept", 20, 295, 20),
         "{new_role_with, #{team => [<<\"1\">>],\n"
         "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}, #{uid => <<\"s2\">>, sid => 303, exp => 0, state => 0}],\n"
         "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         "MainMenuWindow.settled.2",
         {"Soul of Dawn[-] Lv.1\" mode 3 action \"\" view off box on clear", "Soul of Dawn[-] Lv.1\" mode 3 action \"\" view off box on ticked",
          "Soul of Valour[-] Lv.1\" mode 3 action \"\" view off box on clear",
          "Soul of Dawn[-] Lv.1\" mode 0 action \"Strengthen\" view off box off kept", "probe: mark MessageLineWindow.open.1"},
         {},
        {"star-soul-bag-lock"},
         {{"star_soul_marks", 1}},
         {"STAR SOUL marks s2 kept"}},
        // The advance of a trained archer by its trained duplicate: the
        // spare's training goes to the archer, and the result shows a row for
        // each attribute it raised, its training level and the bonus before
        // and after; its close leads back to the strengthening.
        {"TheAdvanceBySpareCardHandsItsTrainingOnAndTheResultShowsTheRaisedRows",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 210) + TapAt("EvolutionChooseWindow.settled.1", 20, 160, 210) +
             TapAt("IntensifyCardChooseWindow.settled.2", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.2", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.2", 20, 90, 440) + TapAt("surmount.result.played", 10, 160, 362),
         "{new_role_with, #{exp => 1500,"
         " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
         " #{uid => <<\"2\">>, sid => 102, exp => 3060, equips => [], t1 => 100, t2 => 0, t3 => 0, t4 => 0, t5 => 0},"
         " #{uid => <<\"3\">>, sid => 102, exp => 0, equips => [], t1 => 900, t2 => 0, t3 => 400, t4 => 0, t5 => 0}],"
         " props => [#{sid => 71150, count => 3}]}}.\n",
         "CardAttrLevelInfo.left.1",
         {Settled("CardAttrLevelInfo.open.1"), "probe: shown Name \"HP\" in CardAttrLevelInfo.open.1",
          "probe: shown Level \"Lv.1/31\" in CardAttrLevelInfo.open.1", "probe: shown Value \"0 > 300\" in CardAttrLevelInfo.open.1",
          "probe: shown Name \"Defence\" in CardAttrLevelInfo.open.1"},
         {},
         {},
         {{"card_surmount", 1}},
         {"SURMOUNT 2 step 1 by 3, training {100,0,0,0,0} to {1000,0,400,0,0}"}},
        // The book on the player's own main card, from the menu's first army
        // slot: its training strengthens the main card in the main card's
        // own window (the card in its place, no tabs), whose close leads
        // back to the menu.
        {"TheMainCardsTrainingFromItsBookOpensTheMainCardsStrengtheningByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 80, 306) +
             TapAt("MaincardStrengWindow.settled.1", 20, 295, 35),
         "", "MainMenuWindow.settled.2",
         {"probe: shown Name \"Scout\" in CardBookWindow.open.1", Settled("MaincardStrengWindow.open.1"),
          "probe: shown Title \"Strengthen the main card\" in MaincardStrengWindow.open.1",
          "probe: shown Name \"Scout\" in MaincardStrengWindow.open.1", "probe: shown Level \"Lv.1\" in MaincardStrengWindow.open.1",
          "probe: shown Balance \"10100\" in MaincardStrengWindow.open.1"},
         {"probe: mark IntensifyCardWindow.open.1"}},
        // The card storage's collection button opens the collection of every
        // card met, a tab a category, over the hidden storage; its close
        // shows the storage again, whose close leads to the menu.
        {"TheCardStoragesCollectionOpensByTapsAndClosesBackToTheStorage",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             TapAt("CardStoreWindow.settled.1", 20, 160, 170) + TapAt("CardCollectionWindow.settled.1", 20, 220, 405) +
             TapAt("CardStoreWindow.settled.2", 20, 270, 145),
         "", "MainMenuWindow.settled.2",
         {Settled("CardStoreWindow.open.1"), Settled("CardCollectionWindow.open.1"), Settled("CardStoreWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Label \"Cards\" in CardCollectionWindow.open.1"},
         {}, {"card-collection"}},
        // A member of VIP 8 signs in: the login's notice window lists the
        // market's discount days after the realm's news; the row's tap opens
        // the notice's detail with its title, its body and its period (over
        // the table's activity week, as the list's row gives it), and no
        // jump, since the notice links to nothing; the detail's close shows
        // the list again.
        {"ADiscountNoticesRowOpensItsDetailWithTheBodyAndThePeriod",
         TapAt("NoticeWindow.settled.1", 20, 160, 250) + TapAt("DiscountSeverNoticeGuideWindow.settled.1", 20, 280, 140),
         "{new_role_with, #{exp => 4500, vip_exp => 1540}}.\n", "DiscountSeverNoticeGuideWindow.gone.1",
         {"probe: shown 04/Name \"Market discount days\" in notice.page.0.2", Settled("DiscountSeverNoticeGuideWindow.open.1"),
          "probe: shown Title \"Market discount days\" in DiscountSeverNoticeGuideWindow.open.1",
          "probe: shown Body \"Every shop in the realm sells for less while the festival lasts.", "probe: shown Period \"2023-11-08 ",
          " - 2023-11-15 ", "probe: settled DiscountSeverNoticeGuideWindow.gone.1 locked False"}},
        // A member with one sign-in whose ladder stage for it is not yet
        // claimed finds the ladder's notice over the menu at the login: it
        // names the count; its button opens the login awards over it, whose
        // close shows the notice again, and its cross leads back to the
        // menu. The notice comes once: the menu shown again after it does
        // not bring it back.
        {"TheLoginLaddersNoticeComesAtTheLoginAndLeadsToTheLoginAwards",
         TapAt("TimeActivityTipWindow.settled.1", 20, 160, 325) + TapAt("TotalLoginWindow.settled.1", 20, 285, 68) +
             TapAt("TimeActivityTipWindow.settled.2", 20, 275, 140),
         "{rule, 'TimeActivityListCommand', [], {reply, [{'CommonReplyKey', {\"0\", {1, []}}}]}}.\n", "MainMenuWindow.settled.2",
         {Settled("TimeActivityTipWindow.open.1"), Settled("TotalLoginWindow.open.1"), Settled("TimeActivityTipWindow.open.2"),
          Settled("MainMenuWindow.open.2"),
          "probe: shown Text \"Sign-ins so far: 1. A reward of the login ladder awaits you.\" in TimeActivityTipWindow.open.1",
          "probe: shown Title \"Day 1: daily sign-in\" in TotalLoginWindow.open.1",
          "probe: shown Title \"Day 6: weekend sign-in\" in TotalLoginWindow.open.1"},
         {"TimeActivityTipWindow.open.3"}},
        // The team editor's book shows the advance on the scout, the
        // player's own main card, and the strengthen on the archer a drag
        // turns to; the strengthen opens the card strengthening on the
        // archer, on its inheriting tab, whose close leads back to the
        // editor and the editor's to the menu.
        {"TheCardBooksStrengthenOpensTheStrengtheningOnItsCardByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + TapAt("CardBookWindow.settled.1", 50, 160, 306) +
             TapAt("IntensifyCardWindow.settled.1", 20, 295, 35) + TapAt("TeamEditWindow.settled.2", 20, 295, 105),
         "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", "MainMenuWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("IntensifyCardWindow.open.1"), Settled("TeamEditWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Label \"Advance\" in CardBookWindow.open.1",
          "\"Inherit\" in IntensifyCardWindow.open.1"},
         {"probe: shown Label \"Strengthen\" in CardBookWindow.open.1"}},
        // A member of level 10 and VIP 6 signs in: the login's notice window lists
        // the gold cave's guide, a notice of the game's own table for VIP 5 and
        // above. Its row opens the guide over the notices, the cross leads back to
        // the list, and tapped again, the guide's Go closes it and takes the player
        // to the gold cave's chapters.
        {"AConfiguredGuideNoticeOpensFromItsRowAndItsGoLeadsToItsChapters",
         TapAt("NoticeWindow.settled.1", 20, 160, 145) + TapAt("TextNoticeGuideWindow.settled.1", 20, 280, 130) +
             TapAt("TextNoticeGuideWindow.left.1", 20, 160, 145) + TapAt("TextNoticeGuideWindow.settled.2", 20, 160, 335),
         "{new_role_with, #{exp => 4500, vip_exp => 900}}.\n", "ChapterWindow.settled.1",
         // The guide heads the activities, before those of every VIP level;
         // it opens from its row alone: no tab of the strip names it.
         {"probe: shown 01/Name \"Gold cave rush\" in notice.page.0.2", "probe: shown 02/Name \"Sunday offers\" in notice.page.0.2",
          Settled("TextNoticeGuideWindow.open.1"), Settled("TextNoticeGuideWindow.open.2"), Settled("ChapterWindow.open.1"),
          "probe: shown Title \"Gold cave rush\" in TextNoticeGuideWindow.open.1",
          "probe: shown Label \"To the cave\" in TextNoticeGuideWindow.open.1", "probe: shown Title \"Special chapters\" in ChapterWindow.open.1"},
         {"probe: shown Label \"Gold cave rush\" in NoticeWindow.open.1"}},
        // A gift pack in the bag shows what it holds in place of its detail: the
        // pack named with the count held, its draughts, coins and gems as award
        // icons; its confirm leads back to the store.
        {"AGiftPackInTheBagShowsWhatItHoldsAndLeadsBackToTheStore",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) +          // the group with the store
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +      // the store, on the bag
             TapAt("StoreWindow.settled.1", 20, 200, 222) +        // the pack's row in the bag
             TapAt("GiftPackContentWindow.settled.1", 20, 160, 305), // its confirm
         "{new_role_with, #{props => [#{sid => 71430, count => 2}]}}.\n", "StoreWindow.settled.2",
         // The pack's three draughts, 500 money and 10 gems.
         {Settled("GiftPackContentWindow.open.1"),
          // The bag's one row, the pack and the count held.
          "probe: store bag row 01 \"[24d100]Traveller's Pack\" x2",
          "probe: shown Title \"Traveller's Pack: what it holds (2)\" in GiftPackContentWindow.open.1", Settled("StoreWindow.open.2"),
          "probe: shown Count \"x3\" in GiftPackContentWindow.open.1", "probe: shown Count \"x500\" in GiftPackContentWindow.open.1",
          "probe: shown Count \"x10\" in GiftPackContentWindow.open.1",
          // One page: the arrows keep hidden.
          "probe: pack page 1 [x3,x500,x10] prev False next False at GiftPackContentWindow.open.1"},
         {"probe: settled PropAttrWindow.open.1"}},
        // A member of level 20 who took the level-ten reward claims the next from
        // the task awards by taps: the server grants the level-twenty prizes, the
        // traveller's pack among them, and the pack's row in the store's bag shows
        // what the gift pack table says it holds: three draughts, 500 coins and
        // 10 gems, on one page.
        // Three unread mails, each with coins: the mailbox's tab counts them;
        // Take all takes every attachment, and the tab's badge is gone under
        // the box that says so, no mail unread, and after its OK; back on the
        // menu its mail badge, three before, is gone too.
        {.name = "TheMailTabsBadgeGoesOnceTakeAllHasTakenEveryAttachment",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 85, 429) +
             TapAt("MessageWindow.settled.1", 20, 160, 270) + TapAt("touch.rest.3", 20, 290, 30),
         .rules = "{new_role_with, #{mails => [\n"
             "  #{id => <<\"1\">>, title => <<\"One\">>, text => <<\"First.\">>, time => {ago, 600}, state => 0, attachments => [{<<\"money\">>, 100}]},\n"
             "  #{id => <<\"2\">>, title => <<\"Two\">>, text => <<\"Second.\">>, time => {ago, 700}, state => 0, attachments => [{<<\"money\">>, 200}]},\n"
             "  #{id => <<\"3\">>, title => <<\"Three\">>, text => <<\"Third.\">>, time => {ago, 800}, state => 0, attachments => [{<<\"money\">>, 300}]}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: mail tab badge \"3\" at touch.rest.1", "probe: shown Text \"Every attachment was taken.\" in MessageWindow.open.1",
                   "probe: mail tab badge hidden at touch.rest.2", "probe: mail tab badge hidden at touch.rest.3",
                   "probe: shown MailCount \"3\" in MainMenuWindow.open.1"},
         .notShown = {"probe: shown MailCount \"3\" in MainMenuWindow.open.2"}},
        // The store's equipment tab counts the pieces the role holds against
        // its room, the two its scout wears among them.
        {.name = "TheStoresEquipmentTabCountsEveryPieceHeldAgainstItsRoom",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) +                        // the group with the store
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +                                // the store, on the bag
             TapAt("StoreWindow.settled.1", 20, 195, 130),                                   // the equipment tab
         .rules = "{new_role_with, #{equip_places => 30,\n"
             "  equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, #{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e1\">>, <<\"e2\">>]}]}}.\n",
         .end = "touch.rest.3",
         .shown = {"probe: store tab 1 holds \"2/30\" at touch.rest.3"}},
        // The scout's empty first slot opens the choice of what it may wear:
        // the one free blade, as the mail and the boots the role holds are
        // the archer's; the choice's count against the room is still the
        // three pieces held, the store's count of them.
        {.name = "TheEquipmentChoiceCountsThePiecesHeldNotThePiecesListed",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 50, 180),
         .rules = "{new_role_with, #{equip_places => 30,\n"
             "  equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1},\n"
             "             #{uid => <<\"e3\">>, sid => 2003, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},\n"
             "            #{uid => <<\"2\">>, sid => 102, exp => 0, equips => [<<\"e2\">>, <<\"e3\">>]}]}}.\n",
         .end = "EquipChooseWindow.settled.1",
         .shown = {"probe: shown CountCaption \"Equipment held\" in EquipChooseWindow.open.1", "probe: shown Count \"3/30\" in EquipChooseWindow.open.1",
                   "Dawn Blade\" in EquipChooseWindow.open.1"},
         .notShown = {"Dawn Mail\" in EquipChooseWindow.open.1"}},
        {.name = "TheLevelTwentyRewardsGiftPackShowsWhatItHoldsFromTheBag",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 285, 390) +     // the task awards
             TapAt("TaskAwardWindow.settled.1", 20, 265, 115) +                            // the level-twenty row
             TapAt("MessageLineWindow.settled.1", 20, 295, 20) +                           // the awards' close
             TapAt("MainMenuWindow.settled.after.TaskAwardWindow.gone.1", 20, 55, 450) +   // the group with the store
             TapAt("MainMenuWindow.settled.after.TaskAwardWindow.gone.1", 60, 35, 390) +   // the store, on the bag
             TapAt("StoreWindow.settled.1", 20, 200, 222),                                 // the pack's row
         .rules = "{new_role_with, #{exp => 30000, levelup_claimed => 1}}.\n",
         .end = "GiftPackContentWindow.settled.1",
         .shown = {"probe: level reward row 01 20 Healing Draught item_icon_71 reached",
                   "probe: shown Text \"Reward received.\" in MessageLineWindow.open.1",
                   "probe: store bag row 01 \"[24d100]Traveller's Pack\" x1", "probe: store bag row 04 \"[ffffff]Healing Draught\" x4",
                   "probe: shown Title \"Traveller's Pack: what it holds (1)\" in GiftPackContentWindow.open.1",
                   "probe: pack page 1 [x3,x500,x10] prev False next False at GiftPackContentWindow.open.1"},
         .commands = {{"levelup_claim", 1}}, .kept = {"levelup_claimed => 2", "sid => 71430"}},
        // A chest of six prizes shows them four to a page: the first page (the
        // two draughts, the incense, the blade) its forward arrow alone. A tap
        // on the blade shows its detail, whose close comes back to the chest;
        // the forward arrow brings the second page, the money and the gems,
        // with its backward arrow alone.
        {"AGiftChestOfSixPrizesShowsThemFourToAPageWithItsArrows",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 200, 222) + TapAt("GiftPackContentWindow.settled.1", 20, 185, 230) +
             TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("GiftPackContentWindow.settled.2", 20, 271, 230),
         "{new_role_with, #{props => [#{sid => 71431, count => 1}]}}.\n", "touch.rest.6",
         {"probe: shown Title \"Adventurer's Chest: what it holds (1)\" in GiftPackContentWindow.open.1",
          "probe: pack page 1 [x2,x1,x1,x1] prev False next True at GiftPackContentWindow.open.1",
          "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", Settled("GiftPackContentWindow.open.2"),
          "probe: pack page 2 [x800,x20] prev True next False at touch.rest.6"},
         {}, {"gift-chest"}},
        // A star box of the forest road holds more prizes than its row shows: the
        // row's All opens the award slots over the chapter's awards with each of
        // them, and their close leaves the awards as they were.
        {"AStarBoxWithMorePrizesThanItsRowShowsThemAllInTheAwardSlots",
         TapAt("MainMenuWindow.settled.1", 20, 35, 390) +          // Mission
             TapAt("MissionWindow.settled.1", 20, 60, 90) +        // Stages
             TapAt("ChapterSelectWindow.settled.1", 20, 100, 140) + // the forest road's node: its awards
             TapAt("MissionAwardWindow.settled.1", 20, 206, 200) + // the second box's All
             TapAt("AwardSlotsWindow.settled.1", 20, 160, 300),    // the slots' close
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "AwardSlotsWindow.left.1",
         // The second box's row shows two of its three prizes and its All;
         // the slots show all three: 20 gems, two draughts, 300 money.
         // The map names the reached forest road, the mountain pass to come
         // and, past the main line's chapters, each place by its number.
         {"probe: shown Label \"Forest road\" in ChapterSelectWindow.open.1",
          "probe: shown Label \"Mountain pass\" in ChapterSelectWindow.open.1",
          "probe: shown Label \"Chapter 3\" in ChapterSelectWindow.open.1",
          "probe: shown Label \"All\" in MissionAwardWindow.open.1", Settled("AwardSlotsWindow.open.1"),
          "probe: shown Count \"x20\" in AwardSlotsWindow.open.1", "probe: shown Count \"x2\" in AwardSlotsWindow.open.1",
          "probe: shown Count \"x300\" in AwardSlotsWindow.open.1"}},
        // A wheel without award rows has no ranking: its points move to the
        // unranked marker's line, whose words stand clear of the hint and the
        // other texts; the draw's awards are still reached.
        {"AnUnrankedLuckyWheelsMarkerStandsClearOfItsHint",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
             SwipeUpAt("NoticeWindow.settled.1", 20, 160, 300, 100) + TapAt("touch.rest.3", 5, 160, 392) +
             TapAt("NewLuckyActivtyDrawWindow.settled.1", 40, 285, 27),
         "{rule, 'NoticeUpdateCommand', [], {act, notice_update, [{'CommonReplyKey', {{1, {361, 0, 0, {{'$lit', 'ServerNoticeLuckyDraw'},\n"
         "    [{content, \"3\"}, {x, 0}, {draw, {\"card#1,103,0#1,104,0#1,105,0#1,106,0#1,101,0#1,102,0\", \"1*1*2*0*1*10#2*10*2*0*1*90\", "
         "\"Spin the wheel for a card\"}},\n"
         "     {numbered, []}, {thresholds, []}, {kind, \"featured\"}, {options, []}]}}, {0, 5, {1, 2}}}, {'$b', prize_a}, {'$b', prize_b}}}]}}.\n",
         "NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1",
         {Settled("NewLuckyActivtyDrawWindow.open.1"), "probe: shown Label \"Unranked\" in NewLuckyActivtyDrawWindow.open.1",
          "probe: wheel at rest, texts over one another: none"},
         {}, {"lucky-wheel-unranked"}},
        // From the beast's road its PvP button opens the cup's door, which says
        // the player's place after its caption; the door's ranking comes to rest
        // with its PvP list drawn, the players' levels captioned as such, and, closed, leads back to the door, as the
        // road's PvP button would.
        {"TheCupsRankingOpenedFromTheRoadClosesBackToTheCupsDoor",
         TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 160, 390) +
             TapOn("MissionChapterWindow.settled.1", 20, 114, 295, ChapterMapNode) + TapAt("MissionJoinWindow.settled.1", 20, 170, 220) +
             TapAt("road.free.1", 20, 25, 200) + TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +
             TapAt("RankWindow.settled.1", 20, 160, 440),
         "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n", "PvpCupEntryWindow.settled.2",
         {Settled("MissionWindow.open.1"), Settled("MissionChapterWindow.open.1"), Settled("MissionJoinWindow.open.1"),
          Settled("MissionMainWindow.open.1"), Settled("PvpCupEntryWindow.open.1"), Settled("RankWindow.open.1"),
          Settled("PvpCupEntryWindow.open.2"), "probe: shown OwnRank \"My rank: Not ranked\" in PvpCupEntryWindow.open.1",
          "probe: shown Label \"PvP\" in RankWindow.open.1", "probe: shown Place \"1\" in RankWindow.open.1",
          "probe: shown ValueHead \"Merit\" in RankWindow.open.1", "probe: shown Place \"Outside the top 100\" in RankWindow.open.1"},
         {"probe: shown ValueHead \"Value\" in RankWindow.open.1"}},
        // The beasts' collection shows its chains again as the ring of beasts: the
        // central one's name and growth under it, the counts above; its forward
        // button goes on to the beast page.
        {"TheBeastCollectionsRingOpensAndLeadsOnToTheBeastPage",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) +         // the group with the beasts
             TapAt("MainMenuWindow.settled.1", 60, 285, 390) +     // the beasts
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) +    // their collection
             TapAt("BeastCollectionWindow.settled.1", 20, 260, 430) + // the ring
             TapAt("BeastCarouselWindow.settled.1", 40, 100, 430), // forward
         "", "BeastAttrWindow.settled.2",
         // The ring centres the first chain: a new role owns none of its
         // beasts.
         {Settled("BeastCollectionWindow.open.1"), Settled("BeastCarouselWindow.open.1"), Settled("BeastAttrWindow.open.2"),
          "probe: shown Label \"Beast ring\" in BeastCollectionWindow.open.1", "probe: shown Name \"Ember Cub\" in BeastCarouselWindow.open.1",
          "probe: shown Info \"Not owned yet\" in BeastCarouselWindow.open.1",
          "probe: beast ring centre Ember Cub at full size, named Ember Cub"},
         // No chain is owned, so no entry has its View.
         {"probe: shown Caption \"View\" in BeastCollectionWindow.open.1"}},
        // A tap on the ring's beast (the content's one chain, which a ring so
        // short keeps still at the centre) opens that beast's page; the
        // page's cross brings the ring back.
        {"ATappedBeastOfTheRingOpensItsPageWhoseCloseComesBackToTheRing",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 260, 430) +
             TapAt("BeastCarouselWindow.settled.1", 40, 160, 190) + TapAt("BeastAttrWindow.settled.2", 20, 295, 20),
         "", "BeastCarouselWindow.settled.2",
         {Settled("BeastCarouselWindow.open.1"), Settled("BeastAttrWindow.open.2"),
          "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2"},
         {}},
        // An owned beast's entry in the collection carries its View: the tap
        // closes the collection and shows the beast's evolution view on it
        // (its stage's maximum level 30 against the next stage's 40, the next
        // stage's condition); the view's close leads back to the menu. The
        // entry of no owned stage has no View.
        {"AnOwnedBeastsViewInTheCollectionShowsItAtFullSizeAndComesBack",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 55, 182) +
             TapAt("BeastSummonShowWindow.settled.1", 20, 250, 365),
         "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n", "MainMenuWindow.settled.2",
         {Settled("BeastCollectionWindow.open.1"), "probe: shown Caption \"View\" in BeastCollectionWindow.open.1",
          "probe: shown Stage \"Stage 1/3\" in BeastCollectionWindow.open.1", Settled("BeastSummonShowWindow.open.1"), "probe: shown L1 \"Max level 30\" in BeastSummonShowWindow.open.1",
          "probe: shown L1 \"Max level 40\" in BeastSummonShowWindow.open.1",
          "probe: shown L3 \"Power 700\" in BeastSummonShowWindow.open.1",
          "probe: shown C1 \"Needs Player level 20\" in BeastSummonShowWindow.open.1",
          "probe: shown Count \"[ff7070]0/10\" in BeastSummonShowWindow.open.1"}},
        // A member of level 10 and VIP 8 signs in: the login's notice window lists
        // the gift hours, a banner notice of the game's table for VIP 8 and above,
        // as its picture alone, marked takeable while the day's window is open on
        // the server; and the realm's news, a notice with nothing but its text. A
        // tap on the banner leads the guide on (it is over) and frees the screen.
        // The news's row shows its text and its entry, whose tap records the
        // notice as opened and, since the news has no page, says so over the list,
        // which stays.
        {"TheNoticeListShowsABannerNoticeAsItsPictureAndANoticesEntryLeadsToItsPage",
         TapAt("NoticeWindow.settled.1", 20, 160, 180) + TapAt("NoticeWindow.settled.1", 60, 160, 215) +
             TapAt("NoticeWindow.settled.1", 100, 230, 215),
         "{new_role_with, #{exp => 4500, vip_exp => 1540}}.\n", "notice.page.2.1",
         // The gift hours' row, second after the guide of VIP 5, is its
         // picture alone: no name or period, only the server's open window
         // marked. The banner's tap frees the screen: the news's row takes
         // the next tap and shows its text, and its entry leads to the
         // news's page.
         {"probe: shown 01/Name \"Gold cave rush\" in notice.page.0.2", "probe: shown Claimable/Text \"Gift ready!\" in notice.page.0.",
          "probe: shown 03/Name \"Realm news\" in notice.page.0.2",
          "probe: shown Detail/Text \"The bridges of the east are open again.\" in notice.page.0.4",
          "probe: shown act/Label \"Take part\" in notice.page.2.1"},
         {"probe: shown 02/Name", "probe: shown 02/Time"}},
        // The strengthening opened from the team editor's book on the archer shows
        // the archer's info: its head, and its power and attributes now and at its
        // level cap with the gain. Its confirm keeps the archer as the card being
        // strengthened and goes back to the strengthening; the second info's close
        // leaves for the main menu.
        {"TheStrengtheningsInfoShowsTheCardAtItsLevelCapAndItsCloseLeadsToTheMenu",
         TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + TapAt("CardBookWindow.settled.1", 50, 160, 306) +
             TapAt("IntensifyCardWindow.settled.1", 20, 160, 400) + TapAt("IntensifyTargetWindow.settled.1", 20, 160, 365) +
             TapAt("IntensifyTargetWindow.left.1", 20, 160, 400) + TapAt("IntensifyTargetWindow.settled.2", 20, 270, 110),
         "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", "MainMenuWindow.settled.2",
         // The archer is at level 1 of 40; each of its 39 levels to the cap
         // adds 25 hp, 4 attack and 2 defence.
         {Settled("IntensifyCardWindow.open.1"), Settled("IntensifyTargetWindow.open.1"), Settled("IntensifyTargetWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Level \"Lv.1/40\" in IntensifyTargetWindow.open.1",
          "probe: shown Gain \"+975\" in IntensifyTargetWindow.open.1", "probe: shown Gain \"+156\" in IntensifyTargetWindow.open.1",
          "probe: shown Gain \"+78\" in IntensifyTargetWindow.open.1"},
         {"probe: settled IntensifyCardWindow.open.2"}},
        // A returning member sets the star souls' collection by taps: the hunt's
        // choose button opens the setting with every star soul kept (nothing was
        // stored); the third choice (quality 3 and up) confirmed is what the
        // setting shows when it is opened again, whose close leaves the hunt.
        {"TheStarSoulCollectionSettingIsChosenAndKeptByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 260, 285) + TapAt("StarSoulGetChooseWindow.settled.1", 20, 160, 240) +
             TapAt("StarSoulGetChooseWindow.settled.1", 50, 215, 350) + TapAt("StarSoulGetChooseWindow.left.1", 20, 260, 285) +
             TapAt("StarSoulGetChooseWindow.settled.2", 30, 105, 350),
         "", "StarSoulGetChooseWindow.left.2",
         // The third choice checked when the setting shows again (the
         // golden).
         {Settled("StarSoulWindow.open.1"), Settled("StarSoulGetChooseWindow.open.1"), Settled("StarSoulGetChooseWindow.open.2"),
          "probe: shown Label \"Keep quality 3 and up\" in StarSoulGetChooseWindow.open.1"},
         {}, {"star-soul-choice"}},
        // A returning member strengthens a piece from the store's equipment tab:
        // each row shows the piece with its Upgrade button. A tap on the first row
        // shows the blade's detail, whose close shows the store's equipment again;
        // the row's Upgrade opens the strengthening window on the blade, whose
        // close shows the store again, and the store's close leads to the menu.
        {"TheStoresEquipmentRowsUpgradeButtonOpensTheStrengtheningOnItsPiece",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 60, 250, 220) +
             TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("StoreWindow.settled.2", 20, 298, 220) +
             TapAt("EquipChangeWindow.settled.1", 20, 270, 35) + TapAt("StoreWindow.settled.3", 20, 160, 350),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "MainMenuWindow.settled.2",
         // The first row is the blade's (the sort puts weapons first); the
         // store's detail offers its upgrade. The golden: the equipment
         // tab's rows with their Upgrade buttons.
         {Settled("StoreWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("StoreWindow.open.2"),
          Settled("EquipChangeWindow.open.1"), Settled("StoreWindow.open.3"), Settled("MainMenuWindow.open.2"),
          "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", "probe: shown Equip \"Dawn Blade\" in EquipChangeWindow.open.1",
          "probe: shown Title \"Strengthen:\" in EquipChangeWindow.open.1",
          "probe: store equip row Dawn Blade at scale 1.00, clear of its button",
          "probe: store equip row Traveller's Boots at scale 1.00, clear of its button"},
         {}, {"store-equips"}},
        // The card storage lists the member's eleven cards, two rows and a bit:
        // the third row stands below the list's clip. A drag up the list, begun
        // between two portraits, brings it into view, and its first card, tapped
        // where the drag left it, opens in the card book.
        {"TheCardStoragesListIsDraggedToItsThirdRowWhoseCardOpensInTheBook",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             SwipeUpAt("CardStoreWindow.settled.1", 20, 160, 290, 170) + TapAt("touch.rest.3", 5, 77, 295),
         "", "CardBookWindow.settled.1",
         // Before the drag the ninth portrait stands at 730, under the
         // clip's foot; at rest after it, inside the clip, where the tap
         // finds it. The spare card is held at the main card's level: no
         // mark that it can grow.
         {"probe: place 09 at 154,730 of 640x960", "probe: place 09 at 154,581 of 640x960"},
         {"probe: shown Upgrade \"!\" in CardBookWindow.open.1"}},
        // A member whose scout wears an evolved sword of the highest quality opens
        // its weapon slot from the card book: the evolution detail shows the sword
        // at tier 2 with the bonus its 23 evolution steps add to its attack, and
        // the chain of sets it passes through, the dawn set and the tide set it
        // evolves into. Its evolve button below level 60 says so in a one-button
        // box and leaves the detail open; the detail's close goes back to the book,
        // the book's to the menu.
        {"AnEvolvedSwordsDetailShowsItsTierBonusAndSetChainFromTheCardBook",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 50, 180) +
             TapAt("EquipEvoAttrWindow.settled.1", 20, 245, 270) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
             TapAt("MessageWindow.left.1", 20, 285, 40) + TapAt("CardBookWindow.settled.2", 20, 160, 440),
         "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e9\">>]},"
         " #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}],"
         " equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e9\">>, sid => 5001, exp => 0, state => 1, star => 23}]}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("EquipEvoAttrWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("CardBookWindow.open.2"), Settled("MainMenuWindow.open.2"), "probe: shown Label \"Tier 2\" in EquipEvoAttrWindow.open.1",
          "probe: shown Bonus \"Evolution bonus +46\" in EquipEvoAttrWindow.open.1",
          "probe: shown Pieces \"Dawn Blade, Dawn Mail\" in EquipEvoAttrWindow.open.1",
          "probe: shown Pieces \"Tidecaller Sword, Stormward Plate\" in EquipEvoAttrWindow.open.1",
          "probe: shown Text \"Equipment evolves from level 60.\" in MessageWindow.open.1"},
         {"probe: settled EquipChangeWindow.open.1"}},
        // The menu's more group opens the whole equipment bag to browse: the
        // blade the scout wears and both boots; a row's tap opens the piece's
        // detail to look at, whose close leads back to the list and the list's to
        // the menu.
        {"TheEquipmentBagIsBrowsedFromTheMenuAndAPiecesDetailOpenedByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 260, 350) +
             TapAt("EquipShowWindow.settled.1", 20, 160, 115) + TapAt("EquipAttrWindow.settled.1", 20, 285, 40) +
             TapAt("EquipShowWindow.settled.2", 20, 105, 400),
         "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [<<\"e1\">>]}],"
         " equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, #{uid => <<\"e2\">>, sid => 2003, exp => 0},"
         " #{uid => <<\"e3\">>, sid => 2003, exp => 0}]}}.\n",
         "MainMenuWindow.settled.2",
         // Each row: the name in its quality's colour, the level, the main
         // attribute and, for the worn blade, who wears it; browsed from the
         // menu, each row's button shows the piece in the chat.
         {Settled("EquipShowWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("EquipShowWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Name \"[3bceff]Dawn Blade\" in EquipShowWindow.open.1",
          "probe: shown Attr \"Attack+40\" in EquipShowWindow.open.1", "probe: shown InUse \"Worn by [ffffff]Scout\" in EquipShowWindow.open.1",
          "probe: shown Name \"[ffffff]Traveller's Boots\" in EquipShowWindow.open.1", "probe: shown Level \"Lv.1\" in EquipShowWindow.open.1",
          "probe: shown Label \"Show\" in EquipShowWindow.open.1", "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1",
          "probe: shown Value \"40\" in EquipAttrWindow.open.1"}},
        // A returning member whose team leads with the Sage of Dawn, a card of the
        // special category, opens the book from the menu's first army slot: the
        // sage shows the special card's note where skills stand, and no training
        // nor evolution. A drag turns to the archer, whose training stands left of
        // the middle and whose strengthening right of it, the two placed for a card
        // that may be awakened: a tap at each place (neither the buttons' places in
        // the prefab) opens the training, the archer's strengthening on its advance
        // tab, whose close leads to the menu, and, from the book again, the
        // strengthening on the archer's inherit tab.
        {"TheCardBooksActionsStandWhereTheMainMenusBookPlacesThemAndASpecialCardShowsItsNote",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) +
             TapAt("CardBookWindow.settled.1", 50, 110, 306) + TapAt("IntensifyCardWindow.settled.1", 20, 295, 35) +
             TapAt("MainMenuWindow.settled.2", 20, 40, 140) + SwipeAt("CardBookWindow.settled.2", 20, 140, 60, 45) +
             TapAt("CardBookWindow.settled.2", 50, 234, 306),
         "{new_role_with, #{team => [<<\"c4\">>, <<\"c2\">>, <<\"c1\">>],\n"
         "  cards => [#{uid => <<\"c1\">>, sid => 101, exp => 0, equips => []},\n"
         "            #{uid => <<\"c2\">>, sid => 102, exp => 0, equips => []},\n"
         "            #{uid => <<\"c4\">>, sid => 106, exp => 0, equips => []}]}}.\n",
         "IntensifyCardWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("IntensifyCardWindow.open.1"), Settled("CardBookWindow.open.2"),
          Settled("IntensifyCardWindow.open.2"), "probe: shown Name \"Sage of Dawn\" in CardBookWindow.open.1",
          "probe: shown SkillNote \"A card of legend: its gifts grow with it (0).\" in CardBookWindow.open.1",
          "probe: shown Title \"Advance\" in IntensifyCardWindow.open.1", "probe: shown Name \"Archer\" in IntensifyCardWindow.open.1",
          "probe: shown Title \"Inherit\" in IntensifyCardWindow.open.2", "probe: shown Name \"Archer\" in IntensifyCardWindow.open.2"},
         {"probe: shown Label \"Training\" in CardBookWindow.open.1", "probe: shown Label \"Evolution\" in CardBookWindow.open.1"}},
        // A returning member whose team holds the scout and the archer opens the
        // book from the menu's first army slot and its evolution button: the scout
        // shows at its five stages, levels 1 to 100, each named. Its close leads
        // back to the book, whose next page is the archer: its evolution lists the
        // four branches of its kind, the first of which opens the card pictures on
        // it; their close shows the branches again, whose close leads back to the
        // book and the book's to the menu. On the branch's page the archer's bond
        // held shows its tip (the other member, then what the bond is) and its
        // first rule stage held the stage's title over an empty body, the card
        // being no one's; each goes when the finger lifts. The golden: the
        // bond's tip whole on its plate, over the bond and clear of the
        // "Bonds" caption set over it, the page undimmed round it.
        {"TheCardBooksEvolutionShowsTheStagesOrTheBranchesAndABranchsPicturesComeBack",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 160, 340) +
             TapAt("CardEvolutionShowWindow.settled.1", 20, 285, 80) + TapAt("CardBookWindow.settled.2", 20, 295, 30) +
             TapAt("CardBookWindow.settled.2", 40, 160, 340) + TapAt("CardEvolutionShowWindow.settled.2", 20, 50, 140) +
             "at mark CardPictureWindow.settled.1 +10 begin touch 1 at 180,362\n"
             "at mark NormalTips.settled.1 +2 end touch 1\n"
             "at mark NormalTips.left.1 +10 begin touch 1 at 73,347\n"
             "at mark TitledTips.settled.1 +2 end touch 1\n" +
             TapAt("TitledTips.left.1", 20, 300, 40) + TapAt("CardEvolutionShowWindow.settled.3", 20, 285, 80) +
             TapAt("CardBookWindow.settled.3", 20, 160, 440),
         "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", "MainMenuWindow.settled.2",
         {Settled("CardBookWindow.open.1"), Settled("CardEvolutionShowWindow.open.1"), Settled("CardBookWindow.open.2"),
          Settled("CardEvolutionShowWindow.open.2"), Settled("CardPictureWindow.open.1"), Settled("CardEvolutionShowWindow.open.3"),
          Settled("CardBookWindow.open.3"), Settled("MainMenuWindow.open.2"), Settled("NormalTips.open.1"),
          "probe: shown Text \"With Scout:\nTwo blades sworn to one cause.\" in NormalTips.open.1", "probe: mark NormalTips.gone.1",
          Settled("TitledTips.open.1"), "probe: shown Title \"Breakthrough I\" in TitledTips.open.1", "probe: mark TitledTips.gone.1",
          // The scout's five stages: the levels 1, 25, 50, 75 and 100, named.
          "probe: shown CardName \"Scout\" in CardEvolutionShowWindow.open.1", "probe: shown Level \"Lv.1\" in CardEvolutionShowWindow.open.1",
          "probe: shown Level \"Lv.25\" in CardEvolutionShowWindow.open.1", "probe: shown Level \"Lv.50\" in CardEvolutionShowWindow.open.1",
          "probe: shown Level \"Lv.75\" in CardEvolutionShowWindow.open.1", "probe: shown Level \"Lv.100\" in CardEvolutionShowWindow.open.1",
          "probe: shown 1 \"Novice\" in CardEvolutionShowWindow.open.1", "probe: shown 5 \"Legend\" in CardEvolutionShowWindow.open.1",
          // The archer's four branches, with their captions and no fifth place;
          // the pictures open on the first branch and the branches come back.
          "probe: shown CardName \"Archer\" in CardEvolutionShowWindow.open.2", "probe: shown Name \"Archer\" in CardEvolutionShowWindow.open.2",
          "probe: shown Name \"Sorceress\" in CardEvolutionShowWindow.open.2", "probe: shown Name \"Warlord\" in CardEvolutionShowWindow.open.2",
          "probe: shown Name \"Sage of Dawn\" in CardEvolutionShowWindow.open.2",
          "probe: shown 4 \"Path of the Shield\" in CardEvolutionShowWindow.open.2",
          "probe: shown 4 \"Path of the Shield\" in CardEvolutionShowWindow.open.3"},
         {"probe: mark NormalTips.open.2", "probe: mark CardEvolutionShowWindow.open.4", "probe: shown 5 \"Legend\" in CardEvolutionShowWindow.open.2",
          "probe: shown Level \"Lv.100\" in CardEvolutionShowWindow.open.2"},
         {"bond-tip"}},
        // The card storage's pictures show its cards as a strip of large pictures
        // titled by the card in view: each drag leftwards pages on to the next card
        // once released; the talents show the talents of the card in view, and a
        // talent held its tips; each close leads back to the storage, and the
        // storage's to the menu. The strip opens on the first card the storage
        // lists, an archer; two drags bring the third, the scout, whose talents,
        // a display card's, are its group rule's texts, each in a locked slot;
        // the first held names itself locked on one row, gone when the finger
        // lifts. The goldens: the archer's page at its cap (its picture, stars,
        // category and quality, its most level twice, its rule line, the totals
        // with the power counted up, its skill, its rule stages and bonds), and
        // the first talent's tip standing over the talents' title, clear of it.
        {"TheCardStoragesPicturesAreDraggedAndTheCardInViewsTalentsShownByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             TapAt("CardStoreWindow.settled.1", 20, 85, 170) + SwipeAt("CardPictureWindow.settled.1", 20, 290, 10, 240) +
             SwipeAt("CardPictureWindow.settled.1", 80, 290, 10, 240) + TapAt("CardPictureWindow.settled.1", 160, 160, 440) +
             "at mark TalentSkillViewWindow.settled.1 +10 begin touch 1 at 160,155\n"
             "at mark PassiveSkillTips.settled.1 +2 end touch 1\n" + TapAt("PassiveSkillTips.left.1", 20, 270, 120) +
             TapAt("TalentSkillViewWindow.left.1", 20, 300, 40) + TapAt("CardStoreWindow.settled.2", 20, 270, 145),
         "", "MainMenuWindow.settled.2",
         {Settled("CardStoreWindow.open.1"), Settled("CardPictureWindow.open.1"), Settled("TalentSkillViewWindow.open.1"),
          Settled("CardStoreWindow.open.2"), Settled("MainMenuWindow.open.2"), "probe: shown Title \"Archer\" in CardPictureWindow.open.1",
          "bundle card_standing/102 loaded", "probe: shown Header \"Breakthrough I\" in TalentSkillViewWindow.open.1",
          "probe: shown Header \"Breakthrough II\" in TalentSkillViewWindow.open.1", Settled("PassiveSkillTips.open.1"),
          "probe: shown Name \"Breakthrough I\" in PassiveSkillTips.open.1", "probe: shown Side \"Locked\" in PassiveSkillTips.open.1",
          "probe: mark PassiveSkillTips.gone.1"},
         {}, {"card-picture-page", "talent-tip"}},
        // The card storage's pictures stepped on by the strip's arrow: each tap
        // centres the next of the eleven pages, and the talents then show the
        // talents of the card in view, the third (the scout, whose rule's
        // stages they list); the strip's close leads back to the storage.
        {.name = "TheCardPicturesArrowStepsOnAPageATapByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
                     TapAt("CardStoreWindow.settled.1", 20, 85, 170) + TapAt("CardPictureWindow.settled.1", 20, 295, 405) +
                     TapAt("touch.rest.4", 40, 295, 405) + TapAt("touch.rest.5", 40, 160, 440) +
                     TapAt("TalentSkillViewWindow.settled.1", 20, 300, 40),
         .end = "CardStoreWindow.settled.2",
         .shown = {"probe: shown Title \"Archer\" in CardPictureWindow.open.1", "probe: tapped 295,405 on Next",
                   "probe: shown Header \"Breakthrough I\" in TalentSkillViewWindow.open.1"},
         .inOrder = {{"page stepper of Grid: page 2 of 11", "page stepper of Grid: page 3 of 11"}}},
        // The ladder's title held on the hub tells what it is while the finger
        // stays: the title's name, the honour it starts at and its lines; the
        // panel goes as the finger lifts, and the hub's close leads to the menu.
        {"TheLaddersTitleHeldOnTheHubTellsWhatItIs",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             "at mark LaddersWindow.settled.1 +20 begin touch 1 at 95,70\n"
             "at mark SkillTipsWindow.settled.1 +2 end touch 1\n" + TapAt("SkillTipsWindow.gone.1", 20, 280, 455),
         "", "MainMenuWindow.settled.2",
         {"probe: shown Title \"Novice\" in LaddersWindow.open.1", Settled("SkillTipsWindow.open.1"),
          "probe: shown Name \"Novice\" in SkillTipsWindow.open.1", "probe: shown Level \"From 0 honour\" in SkillTipsWindow.open.1",
          "probe: mark SkillTipsWindow.gone.1"}},
        // The strengthening's add slot beside the blade: the store's Upgrade opens
        // the strengthening on the blade, whose material add slot (its empty
        // quality frame and its "Tap to choose") opens the equipment list as a choice of
        // materials; a row's Choose puts that piece into the first material slot
        // of the strengthening shown again. The stone's icon beside its count
        // shows the stone's detail, whose tap closes it; the strengthening's close
        // leads back to the store. The choice of materials leaves out nothing but
        // pieces at their top level: the blade strengthened, then the two boots.
        {"TheStrengtheningsAddSlotChoosesAMaterialFromTheEquipmentList",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 60, 298, 220) +
             TapAt("EquipChangeWindow.settled.1", 20, 265, 140) + TapAt("EquipChooseWindow.settled.1", 20, 266, 151) +
             TapAt("EquipChangeWindow.settled.2", 20, 237, 320) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
             TapAt("PropAttrWindow.gone.1", 20, 270, 35),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "StoreWindow.settled.2",
         {"probe: strengthen add slot AddEvolving quality_frame_5_a Evolving piece | Tap to / choose",
          "probe: strengthen add slot AddMaterial quality_frame_5_a Add material | Tap to / choose",
          "probe: shown MoneyCaption \"Coins held\" in EquipChangeWindow.open.1",
          "probe: shown StonesCaption \"Stones held\" in EquipChangeWindow.open.1", Settled("EquipChooseWindow.open.1"),
          "probe: shown Label \"Choose\" in EquipChooseWindow.open.1", Settled("EquipChangeWindow.open.2"),
          "probe: strengthen material Slot1 Traveller's Boots", Settled("PropAttrWindow.open.1"),
          "probe: shown Count \"3/30\" in EquipChooseWindow.open.1", "Strengthening Stone\" in PropAttrWindow.open.1"},
         {}, {"strengthen-material-added"}},
        // When the server refuses the wheel's draw, nothing is spent and nothing
        // lands: the wheel says so, its draw buttons come back with the screen
        // free, and its close leads back to the draw list.
        {"APrizeWheelDrawTheServerRefusesPutsTheWheelBackAsItWas",
         TapAt("MainMenuWindow.settled.1", 20, 185, 390) + TapAt("LuckyDrawListWindow.settled.1", 20, 160, 372) +
             TapAt("LuckyWheelWindow.settled.1", 20, 85, 437) + TapAt("MessageLineWindow.settled.1", 20, 295, 35),
         "{rule, 'LuckyDrawCommand', [], {reply, [{'CommonReplyKey', {'$atom', 'RefusedStatus'}}]}}.\n",
         "LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1",
         {"probe: shown Text \"The wheel could not be spun. Nothing was spent.\" in MessageLineWindow.open.1",
          "probe: settled MessageLineWindow.open.1 locked False"},
         {"probe: prize wheel landed"}, {}, {{"lucky_draw", 1}}},
        // An important bulletin the server holds unread shows its entry on the
        // menu; the entry opens it, its close marks it read on the server and the
        // entry goes from the menu, which shows again with the screen free.
        {"AnImportantBulletinIsOpenedFromItsMenuEntryAndItsCloseMarksItRead",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 235, 390) +
             TapAt("ImportantBulletinWindow.settled.1", 20, 285, 180),
         "{rule, 'NewBulletinCommand', [], {reply, [{'BulletinListKey', {{0, 0, 0, {0, ["
         "{{'$lit', 'BulletinUnreadKey'}, 1}, {{'$lit', 'BulletinKindKey'}, 1}, {{'$lit', 'BulletinTitleKey'}, \"Realm rest\"}, "
         "{{'$lit', 'NewBulletinContentKey'}, \"The realm rests tonight from ten to eleven.\"}, {{'$lit', 'BulletinImportantKey'}, 1}]}, 7}}}]}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("ImportantBulletinWindow.open.1"), Settled("MainMenuWindow.open.2"), "probe: shown Caption \"Bulletin\" in MainMenuWindow.open.1",
          "probe: shown Title \"Realm rest\" in ImportantBulletinWindow.open.1",
          "probe: shown Text \"The realm rests tonight from ten to eleven.\" in ImportantBulletinWindow.open.1"},
         {"probe: shown Caption \"Bulletin\" in MainMenuWindow.open.2"}, {}, {{"bulletin_read", 1}}},
        // Below level 15 the hallows' entry stays shut: its tap says in words the
        // level it opens at, and nothing is asked of the server.
        {"TheHallowsEntryOfALowerRoleSaysTheLevelItOpensAt",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 350), "", "MessageLineWindow.settled.1",
         {"probe: shown Text \"Opens at level 15.\" in MessageLineWindow.open.1"}, {"probe: settled IntensifyHallowsWindow.open.1"}, {},
         {{"beast_hallows", 0}}},
        // A beast the player already has is not sold again: the store lists the
        // Ember Cub beside the potion and the pouch, and its buy button only says
        // so in a line, sends nothing and opens no buy box; the store's close leads
        // back to the menu.
        {"TheStoreRefusesToSellABeastThePlayerAlreadyHas",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 134, 284) + TapAt("MessageLineWindow.settled.1", 50, 160, 350),
         "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n", "MainMenuWindow.settled.2",
         {"Ember Cub\" in StoreWindow.open.1", "probe: shown Text \"You already have this beast.\" in MessageLineWindow.open.1"},
         {"BuyWindow.open"}, {}, {{"shop_buy", 0}}},
        // At level 15 the ways to grow stronger list the hallows with the day's
        // free use left; their row closes the ways and opens the hallows, whose
        // cross leads back to the menu. The hallows' row is the beasts' level
        // way (type 1007): the beast can be levelled past its tutorial step, so
        // its red mark is up; its description and go caption are shown beside
        // its name.
        {"TheWaysToGrowStrongerListTheHallowsAtLevelFifteen",
         TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 185, 390) + TapAt("IncreaseWayWindow.settled.1", 20, 160, 108) +
             TapAt("IntensifyHallowsWindow.settled.1", 20, 285, 80),
         "{new_role_with, #{exp => 10500}}.\n", "MainMenuWindow.settled.3",
         {Settled("IncreaseWayWindow.open.1"), "\"Strengthen the hallows\" in IncreaseWayWindow.open.1",
          "probe: way way_11 type 1007 mark True in IncreaseWayWindow.open.1", "probe: shown About \"The hallows can grow\" in IncreaseWayWindow.open.1",
          "probe: shown Caption \"Go\" in IncreaseWayWindow.open.1", Settled("IntensifyHallowsWindow.open.1")},
         {}, {}, {{"beast_hallows", 1}}},
        // The ways to grow stronger list the typed ways after the open ways
        // of the table: a member whose card storage holds 11 cards in 12
        // places sees the card storage's way marked, the others (his level 5
        // below the team's way, no timed event, no challenges) unmarked; its
        // go opens the card storage, whose close leads back to the menu.
        {"TheWaysToGrowStrongerListTheTypedWaysAndTheCardStoragesOpensTheStorage",
         TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 185, 390) +
             TapAt("IncreaseWayWindow.settled.1", 20, 160, 145) + TapAt("CardStoreWindow.settled.1", 20, 270, 145),
         "{new_role_with, #{card_places => 12}}.\n", "MainMenuWindow.settled.2",
         {Settled("IncreaseWayWindow.open.1"), "probe: way way_1001 type 1001 mark True in IncreaseWayWindow.open.1",
          "probe: shown Label \"Make room for cards\" in IncreaseWayWindow.open.1",
          "probe: shown About \"Sell or feed spare cards\" in IncreaseWayWindow.open.1",
          "probe: way way_1005 type 1005 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1006 type 1006 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1008 type 1008 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1009 type 1009 mark False in IncreaseWayWindow.open.1",
          "probe: way way_1010 type 1010 mark False in IncreaseWayWindow.open.1", Settled("CardStoreWindow.open.1")}},
        // A returning member picks cards on the sell screen one cell at a time: a
        // tap on the first card's cell ticks it, a tap on the second's ticks that
        // one and another tap lets it go again; the sell button sells the one card
        // left ticked: the first cell's training spirit at 50, the archer at 200
        // of the second let go.
        {"ACardTickedOnTheSellScreensCellsIsSoldByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
             TapAt("SellWindow.settled.1", 20, 100, 75) + TapAt("SellWindow.settled.1", 50, 70, 135) +
             TapAt("SellWindow.settled.1", 80, 160, 135) + TapAt("SellWindow.settled.1", 110, 160, 135) +
             TapAt("SellWindow.settled.1", 140, 235, 430),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "MessageWindow.settled.1",
         {Settled("StoreWindow.open.1"), Settled("SellWindow.open.1"), Settled("MessageWindow.open.1"),
          "probe: shown Text \"You sold them for 50 coins.\" in MessageWindow.open.1"},
         {}, {}, {}, {"SELL 1 cards, 0 pieces for 50"}},
        // The same for a piece: the sell screen opened from the store's equipment
        // tab lists the free pieces; a tap on the first piece's cell ticks it and
        // the sell button sells that one piece.
        {"APieceTickedOnTheSellScreensEquipmentCellIsSoldByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
             TapAt("SellWindow.settled.1", 20, 50, 120) + TapAt("SellWindow.settled.1", 50, 235, 430),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "MessageWindow.settled.1",
         {Settled("StoreWindow.open.1"), Settled("SellWindow.open.1"), Settled("MessageWindow.open.1"),
          "probe: sell checks shown 1, inside their cells True, over no words True"},
         {}, {}, {}, {"SELL 0 cards, 1 pieces for "}},
        // The mine team's card choice lists ten cards, two rows and a half: the
        // third row stands below the grid's clip, over the filter. A drag up the
        // grid, begun between two portraits, brings it into view, and its first
        // card, tapped where the drag left it, takes the team's last place; the
        // server keeps the mine with it. The golden: the grid at rest after the
        // drag, the first row cut at the clip's top, the third whole above the
        // filter. The listed cards are the archer, its duplicate and the eight
        // spirits in storage order (uids 2 to 11): the third row's first is uid
        // 10 (a tap there without the drag takes the second row's first, uid 6).
        {"TheMineTeamsCardChoiceIsDraggedToItsThirdRowWhoseCardTakesThePlace",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 95, 220) + TapAt("MineSelectTimeWindow.settled.1", 20, 160, 170) +
             TapAt("MineSelectTimeWindow.settled.1", 50, 160, 340) + TapAt("MineTeamCreateWindow.settled.1", 20, 95, 320) +
             TapAt("MineTeamCreateWindow.settled.1", 50, 270, 220) + SwipeUpAt("CardChooseWindow.settled.1", 20, 160, 290, 170) +
             TapAt("touch.rest.8", 5, 77, 285) + TapAt("CardChooseWindow.left.1", 20, 95, 430) +
             TapAt("FormationSelectWindow.settled.1", 20, 160, 346) + TapAt("FormationSelectWindow.left.1", 20, 225, 430) +
             TapAt("MessageWindow.settled.1", 20, 160, 268) + TapAt("MessageWindow.left.1", 20, 225, 320),
         "{new_role_with, #{head => 3}}.\n", "mine.pages.2.1",
         {"probe: shown Count \"10/40\" in CardChooseWindow.open.1", "probe: settled CardChooseWindow.gone.1 locked False"},
         {}, {"card-choice-dragged"}, {}, {}, {"#{cards => [<<\"1\">>,<<\"10\">>]"}},
        // A member's treasure chest, opened from the store's bag without a key,
        // shows its seven prizes in the award overview: three rows, the frame
        // grown for the third, the chest named in the tip. Its close leads back to
        // the store, whose bag holds the prizes instead of the chest.
        {"ATreasureChestsSevenPrizesShowInTheAwardOverview",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 282, 225) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 357),
         "{new_role_with, #{props => [#{sid => 71242, count => 1}]}}.\n", "StoreWindow.settled.2",
         {Settled("StoreWindow.open.1"), Settled("AllAwardViewWindow.open.1"), Settled("StoreWindow.open.2"),
          "probe: shown Tip \"Treasure Chest x1 opened\" in AllAwardViewWindow.open.1", "probe: shown Count \"x2\" in AllAwardViewWindow.open.1",
          "probe: shown Count \"x1\" in AllAwardViewWindow.open.1", "probe: shown Count \"x3\" in AllAwardViewWindow.open.1"},
         {}, {"award-overview-seven"}, {}, {},
         {"#{count => 3,sid => 71009}", "#{count => 1,sid => 71151}", "#{count => 1,sid => 71008}"}, {"sid => 71242"}, true},
        // A member with gold for 150 draughts and room in his bag for 96: the buy
        // box opens at the most he can take, 96, its Min (tapped at its middle,
        // clear of the channel's floating button that took the tap when the row
        // sat lower) brings the count down to one, and the exchange asks for and
        // takes one draught's worth. The box holds no price row of its own for
        // an offer, which names its price itself.
        {"TheBuyBoxsMinBringsTheExchangeDownToOneOffer",
         TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 20, 160, 75) +
             TapAt("ExChangeWindow.settled.1", 50, 262, 142) + TapAt("BuyWindow.settled.1", 20, 50, 195) +
             TapAt("BuyWindow.settled.1", 50, 100, 360) + TapAt("MessageWindow.settled.1", 20, 205, 270),
         "{new_role_with, #{money => 30100}}.\n", "MessageLineWindow.settled.1",
         {"probe: shown Count \"96\" in BuyWindow.open.1", "probe: shown Text \"Exchange Gold x200 for x1?\" in MessageWindow.open.1"},
         {"probe: shown Caption \"Price\" in BuyWindow.open.1", "probe: shown Caption \"Gems held\" in BuyWindow.open.1"},
         {}, {}, {}, {"money => 29900,", "#{count => 4,sid => 71001}"}},
        // The card tab's archer, bought for gold, opens his hero road: the doors
        // open over the shop on the archer himself, his picture in his
        // quality's frame with his type and level.
        {"AnExchangedCardOpensTheDoorsOnItselfByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 50, 262, 142) +
             TapAt("BuyWindow.settled.1", 50, 100, 360) + TapAt("MessageWindow.settled.1", 20, 205, 270),
         "{new_role_with, #{money => 30100}}.\n", "exchange.card",
         {"probe: exchange card Archer | Guardian | Lv.1 | card_frm_2"},
         {}, {}, {}, {}, {"money => 29100,"}},
        // The card an offer gives is no card of the bag: its icon opens the card
        // book on the offer's own archer, his name, level and attributes read
        // from his sample.
        {"AnOffersCardIconOpensTheCardBookOnTheOffersCard",
         TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 50, 190, 125),
         "", "CardBookWindow.settled.1",
         {Settled("CardBookWindow.open.1"), "probe: shown Name \"Archer\" in CardBookWindow.open.1",
          "probe: shown Level \"Lv.1/40\" in CardBookWindow.open.1", "probe: shown A1 \"70\" in CardBookWindow.open.1",
          "probe: shown A2 \"500\" in CardBookWindow.open.1", "probe: shown A3 \"40\" in CardBookWindow.open.1"}},
        // A mine the member's archer finished long ago (an hour at 2000 a thousand
        // seconds, 300 of it taken by raids) has its page after the overview; the
        // right arrow turns to it, and its collect opens the award window: the hour
        // worked, 7200 made, 300 taken, 6900 kept. The award's confirm takes the page
        // out of the hub, the server pays and forgets the mine, and the hub's close
        // leads to the menu.
        {"AFinishedMineIsCollectedThroughItsAwardWindowAndLeavesTheHubByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
          TapAt("mine.pages.2.0", 20, 235, 405) + TapAt("mine.pages.2.1", 20, 160, 320) + TapAt("MineAwardWindow.settled.1", 20, 160, 390) +
          TapAt("mine.pages.1.0", 20, 285, 50),
         "{new_role_with, #{mine => #{mines => [#{id => <<\"p1001-m9\">>, start => 1, duration => 3600, slots => 5,\n"
         "  rate => 2000, cards => [<<\"2\">>], power => 100, lost => 300}], next => 10}}}.\n",
         "MainMenuWindow.settled.2",
         {Settled("MineWindow.open.1"), Settled("MineAwardWindow.open.1"), Settled("MainMenuWindow.open.2"),
          std::string("probe: mark ") + "mine.pages.2.0" + " at", std::string("probe: mark ") + "mine.pages.2.1" + " at",
          std::string("probe: mark ") + "mine.pages.1.0" + " at", "probe: quit at end MainMenuWindow.settled.2",
          "probe: shown Status \"Finished\" in mine.pages.2.1",
          std::string("probe: shown Value ") + "\"7200\"" + " in MineAwardWindow.open.1",
          std::string("probe: shown Value ") + "\"300\"" + " in MineAwardWindow.open.1",
          std::string("probe: shown Value ") + "\"6900\"" + " in MineAwardWindow.open.1"},
         {}, {}, {{"mine_log_award", 1}}, {}, {"money => 17000"}, {"p1001-m9"}},
        // A refused ranking of the cup's players is the server's message: the box
        // says it, the ranking no longer says it is loading, its OK frees the screen,
        // and the ranking's close still leads to the menu.
        {"ARefusedCupRankingIsToldAndTheRankingStillCloses",
         ToTheRankingsLastTab() + TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 440),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
         "{rule, 'PvpRankCommand', [], {reply, [{'CommonReplyKey', \"The cup's ranking is closed.\"}]}}.\n",
         "MainMenuWindow.settled.3",
         {"probe: shown Text \"The cup's ranking is closed.\" in MessageWindow.open.1",
          "probe: ranking waiting shown False under MessageWindow.open.1", "probe: settled MessageWindow.gone.1 locked False",
          "probe: settled MainMenuWindow.open.3 locked False open True"},
         {}, {}, {}, {}, {}, {}, false, {{"probe: rank tab 8", {}}}},
        // The team editor by drags against the serve mode, on Ann's one card (the
        // scout, in the first place): dragged onto the empty first alternate place it
        // is refused with the notice, since the main row would be left without a
        // card; the box's close shows the team as it was. Dragged onto the empty
        // second place (whose portrait is hidden: the finger lifts over its frame) it
        // lands there. The editor's close saves the army once with the scout second
        // and the first place empty, and the menu's team row shows the editor again
        // on that order.
        {"ATeamCardIsDraggedOntoAnEmptyPlaceButTheLastMainCardNotIntoTheAlternates",
         TapAt("MainMenuWindow.settled.1", 20, 85, 390) + DragBetween("TeamEditWindow.settled.1", 20, 50, 165, 50, 260) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + DragBetween("MessageWindow.left.1", 20, 50, 165, 105, 165) +
          TapAt("MessageWindow.left.1", 60, 295, 105) + TapAt("MainMenuWindow.settled.2", 20, 85, 390),
         "", "TeamEditWindow.settled.2",
         {"probe: settled TeamEditWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True",
          "probe: shown Text \"The last card\nA team needs at least one card.\" in MessageWindow.open.1",
          "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled TeamEditWindow.open.2 locked False open True",
          "probe: quit at end TeamEditWindow.settled.2"},
         {}, {}, {{"army_info", 1}}, {}, {"team => [<<\"-\">>,<<\"1\">>"}},
        // A returning member with 100 gems draws ten at once on the lucky wheel: the
        // ten cards the server drew in its wheel's turn are revealed together in the
        // last of the six layouts, the best quality among them (a Warlord, quality 5)
        // plays 600003, and the screen is free when Continue shows; Continue counts
        // the ten draws and the close leads back to the notices.
        {.name = "ATenfoldDrawOnTheLuckyWheelRevealsItsTenCardsInTheLastLayout",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          SwipeUpAt("NoticeWindow.settled.1", 20, 160, 300, 100) + TapAt("touch.rest.3", 5, 160, 352) +
          TapAt("NewLuckyActivtyDrawWindow.settled.1", 20, 220, 315) + TapAt("LuckyWheel.revealed.1", 5, 160, 315) +
          TapAt("touch.rest.6", 5, 285, 27),
         .rules = "{new_role_with, #{gems => 100}}.\n", .end = "NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1",
         .shown = {"probe: wheel revealed 10 cards, sound 600003", "layout Layout6, locked False",
          "probe: quit at end NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1"},
         .commands = {{"lucky_draw", 1}}, .kept = {"gems => 10", "lucky_points => #{361 => 100}"},
         // The wheel's gems follow the ten draws, as does every figure up.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "lucky wheel"); }},
        // The market stall's third offer, the veteran's pouch, wants player level 30:
        // its row shows the unmet condition on a button, whose tap shows the offer in
        // detail over the notices (what it gives, its cost against what the player
        // holds, the condition and why it is not met, its limit); the award's icon
        // shows the stone's detail, whose tap closes it; the detail's cross closes it
        // and the notices' close leads back to the menu. Only the offer with an unmet
        // condition has the button. The member holds no inheritance stone and is
        // level 5. The award's icon with its count; its tap shows the stone's detail.
        {"AnExchangeOffersUnmetConditionOpensTheOffersDetailByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 7) + TapAt("notice.page.321.2", 20, 212, 305) +
          TapAt("ExchangeDetailWindow.settled.1", 20, 160, 198) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
          TapAt("PropAttrWindow.gone.1", 20, 285, 145) + TapAt("ExchangeDetailWindow.gone.1", 20, 160, 445),
         "", "MainMenuWindow.settled.2",
         {"probe: shown condition/Label \"Player level 30: your level is too low.\" in notice.page.321.2",
          Settled("ExchangeDetailWindow.open.1"), Settled("PropAttrWindow.open.1"), Settled("MainMenuWindow.open.2"),
          "probe: exchange detail Veteran's pouch | Gives Radiant Stone x3 / Costs Inheritance Stone x3 (you hold 0) / "
          "Player level 30: your level is too low. / Exchanges allowed: 1",
          "probe: shown Count \"3\" in ExchangeDetailWindow.open.1", "Radiant Stone\" in PropAttrWindow.open.1",
          "probe: quit at end MainMenuWindow.settled.2"},
         {}, {"exchange-detail"}, {}, {}, {}, {}, false, {{"probe: exchange detail button ", {"403 at 212,305"}}}},
        // The same offer for a player who holds no boots: the window says so in place
        // of the two pieces, and its claim sends the Gale Boots by mail; the
        // message's OK opens the mailbox on its mails.
        {"AnOffersPieceIsClaimedByMailWithoutTheSourceByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("EquipRemakeWindow.settled.1", 20, 230, 305) +
          TapAt("MessageLineWindow.settled.1", 20, 90, 355) + TapAt("MessageWindow.settled.1", 20, 160, 267),
         "{new_role_with, #{vip_exp => 100, equips => []}}.\n", "MailWindow.settled.1",
         {Settled("EquipRemakeWindow.open.1"), Settled("MessageWindow.open.1"), Settled("MailWindow.open.1"),
          "probe: quit at end MailWindow.settled.1",
          "probe: shown Text \"You hold no piece to remake. Claim the new piece instead.\" in EquipRemakeWindow.open.1",
          "probe: shown Text \"The piece is on its way by mail.\" in MessageWindow.open.1",
          "probe: shown Text \"The new piece is shown here; its details open once it is yours.\" in MessageLineWindow.open.1"},
         {"probe: shown Name \"Gale Boots\" in EquipRemakeWindow.open.1"}, {}, {{"equip_remake_claim", 1}}, {},
         {"remakes_claimed => #{105 => true}", "2104"}},
        // A VIP 2 player holding two Traveller's Boots and two Forge Embers finds the
        // boots' remake offer as the notices' tab before the lucky draw's: the
        // offer's window shows the boots beside the Gale Boots they become; its
        // remake asks how many embers to spend, each saving 1000 of the 2500 gold,
        // and the most, two, leaves 500 to pay. The server turns the first pair into
        // the Gale Boots in place, taking both embers and the 500 gold, and the
        // window says so. The first of the two pairs held, and only it.
        {"BootsAreRemadeIntoTheOffersPieceFromItsNoticeByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("EquipRemakeWindow.settled.1", 20, 90, 355) +
          TapAt("MessageLineWindow.settled.1", 20, 230, 355) +
          TapAt("RemakeBuyWindow.settled.1", 20, 260, 208) + TapAt("RemakeBuyWindow.settled.1", 50, 105, 335),
         "{new_role_with, #{vip_exp => 100, props => [#{sid => 71420, count => 2}]}}.\n", "MessageWindow.settled.1",
         {Settled("NoticeWindow.open.1"), Settled("EquipRemakeWindow.open.1"), Settled("RemakeBuyWindow.open.1"),
          Settled("MessageWindow.open.1"), "probe: quit at end MessageWindow.settled.1",
          "probe: shown Name \"Traveller's Boots\" in EquipRemakeWindow.open.1",
          "probe: shown Name \"Gale Boots\" in EquipRemakeWindow.open.1", "probe: shown Pay \"2500\" in RemakeBuyWindow.open.1",
          "probe: shown Text \"The piece has been remade.\" in MessageWindow.open.1",
          "probe: shown Text \"You hold the piece to remake: remake it instead.\" in MessageLineWindow.open.1"},
         {}, {}, {{"equip_remake", 1}}, {}, {"sid => 2104,uid => <<\"e2\">>", "sid => 2003,uid => <<\"e3\">>", "money => 9600"},
         {"sid => 71420"}},
        // A returning member sells his cheap cards by taps: the store's equipment tab
        // shows its sell button, which opens the sell screen on the equipment tab;
        // its card tab lists the cards that may be sold (not the main card of the
        // team); the cheap selection ticks the two archers and the eight training
        // spirits, the sell button sells them without a warning, the result's OK
        // empties the list, and the close shows the store again. Two archers at 200
        // and eight spirits at 50. The card tab with the ten cards ticked and the
        // coins with their total.
        {"CheapCardsAreSoldFromTheStoresSellScreenByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
          TapAt("SellWindow.settled.1", 20, 100, 75) + TapAt("SellWindow.settled.1", 50, 85, 430) +
          TapAt("MessageLineWindow.settled.1", 20, 235, 430) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 290, 45),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", "StoreWindow.settled.2",
         {Settled("StoreWindow.open.1"), Settled("SellWindow.open.1"), Settled("MessageWindow.open.1"), Settled("StoreWindow.open.2"),
          "probe: quit at end StoreWindow.settled.2", "probe: shown Text \"You sold them for 800 coins.\" in MessageWindow.open.1",
          "probe: shown Text \"The cheap untouched cards are selected.\" in MessageLineWindow.open.1",
          "probe: sell checks shown 10, inside their cells True, over no words True"},
         {}, {"sell-cards"}, {}, {"SELL 10 cards, 0 pieces for 800"}, {"money => 10900", "<<\"1\">>"}, {"<<\"4\">>"}},
        // The book's equip-best puts the bag's best free pieces on the scout on the
        // server (the blade and the first pair of boots) and tells it on a line; its
        // share sends the card into the world channel; the book's close leads back to
        // the menu.
        {"TheCardBooksEquipBestPutsTheBestFreePiecesOnOnTheServer",
         TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 440) +
          TapAt("MessageLineWindow.settled.1", 20, 260, 440) + TapAt("MessageLineWindow.settled.1", 60, 160, 440),
         "", "MainMenuWindow.settled.2",
         {"probe: quit at end MainMenuWindow.settled.2", "probe: settled MessageLineWindow.open.1 locked False open True"}, {}, {},
         {{"card_auto_equip", 1}, {"chat_send", 1}}, {}, {"equips => [<<\"e1\">>,<<\"e2\">>]"}},
        // The route's shop: eleven goods of shop 9, of which eight show in four
        // columns on two rows; the first, the healing draught at 50 coins, opens its
        // buy window, whose buy with exactly 50 coins buys one: the server takes the
        // coins and gives the draught, and the shop's coins show 0. x 0, 140, 280 and
        // 420 from the grid's corner, the second row 180 lower. The third goods, an
        // exchange prop without an exchange row, shows too.
        {"TheExpeditionShopShowsEightGoodsAndBuysOneWithCoinsExactlyItsPrice",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 160, 390) + TapAt("ExpeditionShopWindow.settled.1", 20, 55, 192) +
          TapAt("ExpeditionBuyWindow.settled.1", 20, 160, 315),
         "{new_role_with, #{expedition => #{coins => 50}}}.\n", "MessageWindow.settled.1",
         {Settled("ExpeditionShopWindow.open.1"), Settled("ExpeditionBuyWindow.open.1"), Settled("MessageWindow.open.1"),
          std::string("probe: place ") + "Goods1 at 109,345", std::string("probe: place ") + "Goods2 at 250,345",
          std::string("probe: place ") + "Goods3 at 390,345", std::string("probe: place ") + "Goods4 at 530,345",
          std::string("probe: place ") + "Goods5 at 109,560", std::string("probe: place ") + "Goods8 at 530,560",
          std::string("probe: shown ") + "Value \"50\" in ExpeditionShopWindow.open.1",
          std::string("probe: shown ") + "Name \"Training Scroll\" in ExpeditionShopWindow.open.1",
          std::string("probe: shown ") + "Name \"Healing Draught\" in ExpeditionBuyWindow.open.1",
          std::string("probe: shown ") + "Description \"Restores energy. Use it from the bag.\" in ExpeditionBuyWindow.open.1",
          std::string("probe: shown ") + "Text \"Bought.\" in MessageWindow.open.1"},
         {"probe: place Goods9 "}, {}, {}, {}, {"coins => 0", "{1101,1}", "#{count => 4,sid => 71001}"}},
        // The boosted fight with exactly its 100 supply points: the server takes them
        // and fights; the fight is lost, and the Leave of the HUD's hints takes the
        // battle's way back, which opens the route.
        {"TheExpeditionsBoostedFightTakesItsPointsAndComesBackToTheRoute",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 260, 385) + TapAt("battle.hints", 5, 160, 352),
         "", "ExpeditionWindow.settled.2", {Settled("BattleWindow.open.1"), Settled("ExpeditionWindow.open.2")}, {}, {},
         {{"expedition_buy", 1}}, {}, {"supply => 0"}},
        // The supply window's Fight: the server fights the stage with the member's
        // team against the warden's standing card, the battle plays and is lost, the
        // HUD's hints stand as after any lost fight, and their Leave takes the
        // battle's way back, which asks the expedition's state again and opens the
        // route. The information asked on the way in, after Prepare and after the
        // battle.
        {"TheExpeditionsFightPlaysItsBattleAndComesBackToTheRoute",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + TapAt("battle.hints", 5, 160, 352),
         "", "ExpeditionWindow.settled.2",
         {Settled("ExpeditionSupplyWindow.open.1"), Settled("BattleWindow.open.1"), Settled("ExpeditionWindow.open.2"),
          "probe: quit at end ExpeditionWindow.settled.2", "battle end: lost"},
         {"battle end: back to the feature"}, {}, {{"expedition_shop", 1}, {"expedition_info", 3}}},
        // The honour from the menu's second group: a knight with 40 points, just what
        // the rise costs, rises to banneret, the first level of the next tier (the
        // icon turns to the tier's, one star lit), with the bonuses of the new level
        // beside the next one's; the next rise costs 60, which the points no longer
        // reach: the window says so and asks nothing, and its close leads back to the
        // menu. The server keeps the risen level and the points left. Before the
        // rise: the knight, the 40 points held and the rise's 40. After it: the
        // banneret's bonuses now, the baron's next, no points left against the next
        // rise's 60, shown as short. Short of points the rise's glow is gone.
        {"TheHonourRisesOnceFromTheMenuAndTheNextRiseIsRefusedForItsPoints",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapAt("HonorWindow.settled.1", 20, 160, 385) + TapAt("honour.revealed.1", 20, 160, 385) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 285, 80),
         "", "MainMenuWindow.settled.2",
         {"probe: settled HonorWindow.open.1 locked False open True", "probe: shown Name \"Knight\" in HonorWindow.open.1",
          "probe: shown Value \"40\" in HonorWindow.open.1", "probe: honour glow at open True",
          std::string("probe: shown ") + "Content/Name \"Banneret\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Points/Value \"0\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Cost/Value \"[ff7070]60[-]\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Now \"300\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus2/Now \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus3/Now \"45\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus4/Now \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Now \"15\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Next \"400\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus2/Next \"80\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus3/Next \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus4/Next \"80\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Next \"20\"" + " in honour.revealed.1",
          "probe: honour tier changed True icon medal_2 stars 1,0,0 glow False",
          "\"Not enough honour points to rise.\" in MessageWindow.open.1", "probe: quit at end MainMenuWindow.settled.2"},
         {}, {"honour"}, {{"honor", 1}}, {"HONOUR risen for 40"}, {"honor_level => 4", "honor_points => 0"}},
        // A knight with 100 points rises twice without leaving the window: after
        // each rise the bonuses now and next are the new level's and the one
        // after it, and the points and the next cost are what the record keeps.
        {.name = "TheHonourRisesTwiceInOneWindowAndEachRiseShowsItsLevelsBonuses",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapAt("HonorWindow.settled.1", 20, 160, 385) + TapAt("honour.revealed.1", 20, 160, 385) +
          TapAt("honour.revealed.2", 20, 160, 385) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 285, 80),
         .rules = "{new_role_with, #{honor_level => 3, honor_points => 100}}.\n", .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Name \"Knight\" in HonorWindow.open.1",
          std::string("probe: shown ") + "Content/Name \"Banneret\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Points/Value \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Cost/Value \"60\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Now \"300\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Next \"20\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Content/Name \"Baron\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Points/Value \"0\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Cost/Value \"[ff7070]90[-]\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus1/Now \"400\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus2/Now \"80\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus3/Now \"60\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus4/Now \"80\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus5/Now \"20\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus1/Next \"500\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus2/Next \"100\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus3/Next \"75\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus4/Next \"100\"" + " in honour.revealed.2",
          std::string("probe: shown ") + "Bonus5/Next \"25\"" + " in honour.revealed.2",
          "\"Not enough honour points to rise.\" in MessageWindow.open.1", "probe: quit at end MainMenuWindow.settled.2"},
         .commands = {{"honor", 2}}, .served = {"HONOUR risen for 40", "HONOUR risen for 60"}, .kept = {"honor_level => 5", "honor_points => 0"},
         // The window's points, and every figure of the windows up, follow
         // each rise as the record keeps it.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "honour rises"); }},
        // A baron with 90 points rises to count, the top level: its third star lights
        // (no new tier), its bonuses count up and the next level's labels say there
        // is none; a further rise is answered on the spot and asks nothing.
        {"TheHonoursLastRiseReachesTheTopLevelAndTheNextIsAnsweredWithoutARequest",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapAt("HonorWindow.settled.1", 20, 160, 385) + TapAt("honour.revealed.1", 20, 160, 385) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 285, 80),
         "{new_role_with, #{honor_level => 5, honor_points => 90}}.\n", "MainMenuWindow.settled.2",
         {"probe: shown Name \"Baron\" in HonorWindow.open.1",
          std::string("probe: shown ") + "Content/Name \"Count\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Points/Value \"0\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Now \"500\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Now \"25\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus1/Next \"Top level\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus3/Next \"Top level\"" + " in honour.revealed.1",
          std::string("probe: shown ") + "Bonus5/Next \"Top level\"" + " in honour.revealed.1",
          "probe: honour tier changed False icon medal_2 stars 1,1,1", "\"Top level\" in MessageWindow.open.1",
          "probe: quit at end MainMenuWindow.settled.2"},
         {}, {}, {{"honor", 1}}, {}, {"honor_level => 6"}},
        // A returning member of level 30 finds the hunters' prizes among the notices
        // the login opens (their tab the twelfth of thirteen): the page lists the
        // coins and the stones, and the stones' Take has the server grant them once;
        // the line tells it. The role's record keeps the take.
        {"TheHuntersStonesAreTakenFromTheirPrizeNoticeByTaps",
         TapNoticeTab("NoticeWindow.settled.1", 20, 13) + TapAt("NoticeWindow.settled.1", 80, 265, 224),
         "{new_role_with, #{exp => 43500}}.\n", "MessageLineWindow.settled.1",
         {"probe: settled NoticeWindow.open.1 locked False open True", "probe: quit at end MessageLineWindow.settled.1"}, {}, {},
         {{"notice_entry_claim", 1}}, {}, {"prize_claims => [910102]"}},
        // A returning member opens the lucky draw's tab of the notices (kind 17, the
        // counted draw the server serves beside its featured wheel): the lucky-draw
        // window opens over them with the counting panel, its two counters served
        // from the role's draws (all 20 of the activity's left, no prize limit), its
        // guarantee line, the gem balance and an empty ranking: no role has drawn
        // there yet. One draw (10 of the member's 20 gems) shows its prize, the
        // draw's first, 500 gold, in the gift window straight away, without a
        // reveal, and the panel under it asks for its counters again: 19 draws
        // left, the 10 gems the role holds, the member first with the draw's 10
        // points. The gift window's tap leads back to the panel, and its close
        // shows the notices again. The thirteenth
        // tab names the draw; its window shows the counting panel. The draw's prize
        // in the gift window, and no reveal.
        {.name = "TheLuckyDrawsTabOpensTheCountingPanelInTheLuckyDrawWindow",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("LuckyActivtyDrawWindow.settled.1", 20, 100, 179) +
          TapAt("LuckyDrawShowGiftWindow.settled.1", 20, 50, 385) + TapAt("LuckyDrawShowGiftWindow.gone.1", 20, 160, 445),
         .rules = "", .end = "NoticeWindow.settled.after.LuckyActivtyDrawWindow.gone.1",
         .shown = {"probe: shown Label \"Lucky draw\" in NoticeWindow.open.1", "probe: settled LuckyActivtyDrawWindow.open.1 locked False open True",
          std::string("probe: shown ") + "Title \"Lucky draw\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Caption \"Draws left\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Count \"20\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Caption \"Prizes left\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Guarantee \"Draw for a card\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Label \"Draw 1\"" + " in LuckyActivtyDrawWindow.open.1",
          std::string("probe: shown ") + "Label \"Draw 10\"" + " in LuckyActivtyDrawWindow.open.1",
          "probe: lucky counts 20 No limit balance 20 ranking []",
          "probe: lucky counts 19 No limit balance 10 ranking [1. Ann  10]",
          "probe: settled LuckyDrawShowGiftWindow.open.1 locked False open True",
          "probe: shown Count \"x500\" in LuckyDrawShowGiftWindow.open.1",
          "probe: quit at end NoticeWindow.settled.after.LuckyActivtyDrawWindow.gone.1"},
         .notShown = {"LuckyDrawShowWindow.open.1"}, .commands = {{"lucky_draw_entry_info", 2}, {"lucky_draw", 1}},
         .kept = {"gems => 10", "money => 10600"},
         // The panel's gems follow the draw, as does every figure up.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "counted draw"); }},
        // A member who has made all 20 of the counted draw's draws opens its tab:
        // the panel counts none left, the prizes sold out, and its Draw 1 says the
        // draws are used up and sends nothing.
        {.name = "TheCountedLuckyDrawSaysItsDrawsAreUsedUpAndSendsNone",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("LuckyActivtyDrawWindow.settled.1", 20, 100, 179),
         .rules = "{new_role_with, #{lucky_entry_drawn => #{362 => 20}}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: lucky counts 0 Sold out balance 20 ranking []",
                   "probe: shown Text \"This activity's draws are used up.\" in MessageWindow.open.1"},
         .commands = {{"lucky_draw_entry_info", 1}, {"lucky_draw", 0}}},
        // A returning member spins the lucky wheel from its row in the notices: the
        // row opens the wheel on the server's featured draw; one draw (10 of the
        // member's 20 gems) plays on the wheel and reveals the card the server drew;
        // Continue counts the draw, asks for the standing again (ten points, first
        // place) and fills the wheel anew; the close leads back to the notices. The
        // wheel at rest before the draw, with its prices, is kept. The menu's
        // notices; a drag brings the list's foot into view, where the wheel's row
        // opens the wheel. Each tap after the notices waits on the rest after the
        // touch before it. A ranked wheel shows no unranked marker, and no words
        // stand over others. The server's first pull is its pool's first card, a
        // Knight of quality 3: the reveal plays 600002.
        {"TheLuckyWheelIsSpunFromItsActivityRowAndFilledAgainByContinue",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          SwipeUpAt("NoticeWindow.settled.1", 20, 160, 300, 100) + TapAt("touch.rest.3", 5, 160, 352) +
          TapAt("NewLuckyActivtyDrawWindow.settled.1", 20, 100, 315) + TapAt("LuckyWheel.revealed.1", 5, 160, 315) +
          TapAt("touch.rest.6", 5, 285, 27),
         "", "NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1",
         {"probe: settled NewLuckyActivtyDrawWindow.open.1 locked False open True",
          "probe: shown Hint \"Spin the wheel for a card\" in NewLuckyActivtyDrawWindow.open.1",
          "probe: shown Label \"20\" in NewLuckyActivtyDrawWindow.open.1", "probe: wheel at rest, texts over one another: none",
          "probe: wheel revealed 1 cards, sound 600002", "probe: quit at end NoticeWindow.settled.after.NewLuckyActivtyDrawWindow.gone.1"},
         {}, {"lucky-wheel"}, {{"lucky_draw", 1}, {"lucky_activity_rank", 2}}, {}, {"gems => 10", "lucky_points => #{361 => 10}"}},
        // The hub's overview page opens the help, one line of the help a line, and
        // the mine log (a new player's is empty); both close back to the hub. A
        // search adds the guard's page and shows it; the left arrow turns back to the
        // overview, a drag leftwards over it springs the guard's page into view, the
        // first dot turns back to the overview and the second to the guard's page
        // again, whose defender shows his team in the team view (no fight from a
        // page's place); its close leads back to the hub. The page's raid opens the
        // team view with the fight and the give-up, and giving up takes the guard's
        // page out of the hub; the hub's close leads to the menu. The help's first
        // and last lines, each on a line of its own. The overview page's own labels
        // when the arrow turned back to it. The guard's team: his name and level, and
        // the power of his team.
        {"TheMinesHubTurnsItsPagesByTheArrowsAndDotsAndOpensItsWindowsByTaps",
         TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
          TapAt("mine.pages.1.0", 20, 225, 220) + TapAt("MineDescWindow.settled.1", 20, 285, 95) +
          TapAt("MineDescWindow.left.1", 20, 95, 270) + TapAt("MineLogWindow.settled.1", 20, 275, 95) +
          TapAt("MineLogWindow.left.1", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 85, 405) + SwipeAt("mine.pages.2.0", 20, 250, 70, 300) +
          TapAt("mine.pages.2.1.2", 20, 150, 405) + TapAt("mine.pages.2.0.2", 20, 170, 405) + TapAt("mine.pages.2.1.3", 20, 60, 240) +
          TapAt("MineTeamViewWindow.settled.1", 20, 295, 95) + TapAt("MineTeamViewWindow.left.1", 20, 95, 320) +
          TapAt("MineTeamViewWindow.settled.2", 20, 215, 365) + TapAt("mine.pages.1.0.2", 20, 285, 50),
         "", "MainMenuWindow.settled.2",
         {Settled("MineWindow.open.1"), Settled("MineDescWindow.open.1"), Settled("MineLogWindow.open.1"),
          Settled("MineTeamViewWindow.open.1"), Settled("MineTeamViewWindow.open.2"), Settled("MainMenuWindow.open.2"),
          std::string("probe: mark ") + "mine.pages.2.1" + " at", std::string("probe: mark ") + "mine.pages.2.0" + " at",
          std::string("probe: mark ") + "mine.pages.2.1.2" + " at", std::string("probe: mark ") + "mine.pages.2.0.2" + " at",
          std::string("probe: mark ") + "mine.pages.2.1.3" + " at", std::string("probe: mark ") + "mine.pages.1.0.2" + " at",
          "probe: quit at end MainMenuWindow.settled.2", "- Send a team to work a mine for 4, 8 or 12 hours",
          "- A search comes back every 2.5 hours, up to four.", "probe: shown Value \"3\" in mine.pages.2.0",
          "probe: shown Name \"Mine guard\" in MineTeamViewWindow.open.1", "probe: shown Value \"300\" in MineTeamViewWindow.open.1",
          "probe: shown Caption \"Fight\" in MineTeamViewWindow.open.2", "probe: shown Caption \"Give up\" in MineTeamViewWindow.open.2"},
         {"probe: shown Caption \"Give up\" in MineTeamViewWindow.open.1"}, {}, {{"mine_log_list", 1}, {"mine_view", 1}}},
        // A returning member spins the prize wheel from its row in the lucky draw
        // list with his 20 gems: a single draw (5 gems) spins the ring and lands the
        // server's first prize in the first result slot; after the collect the
        // many-draw, which costs more than the 15 gems left, offers the three single
        // draws they pay for, and the ring flashes and lands those three (the
        // ring's slots filled in turn before the first draw); with no
        // gems left the single draw is refused before any request, and the close
        // leads back to the draw list. The server's pool begins with card 103, then
        // 500 money and cards 101 and 106; the list's last prize (card 106) stands
        // last on the ring.
        {"ThePrizeWheelSpinsOnceThenDrawsWhatTheGemsPayForAndRefusesTheRest",
         TapAt("MainMenuWindow.settled.1", 20, 185, 390) + TapAt("LuckyDrawListWindow.settled.1", 20, 160, 372) +
          TapAt("LuckyWheelWindow.settled.1", 20, 85, 437) + TapAt("LuckyWheelWindow.landed.1", 5, 160, 437) +
          TapAt("touch.rest.4", 5, 235, 437) + TapAt("LuckyWheelWindow.landed.2", 5, 160, 437) + TapAt("touch.rest.6", 5, 85, 437) +
          TapAt("MessageWindow.settled.1", 20, 160, 270) + TapAt("touch.rest.8", 5, 295, 35),
         "", "LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1",
         {"lucky wheel: 8 prizes on the ring, the spin starts at slot 1",
          "probe: shown Money \"x20\" in LuckyWheelWindow.open.1", "probe: shown ManyCost \"x20\" in LuckyWheelWindow.open.1",
          "probe: shown Label \"Draw 4\" in LuckyWheelWindow.open.1", "probe: prize wheel landed [5:103:1] from ring slots [",
          // Every count stands under its own cell, off the cards' names.
          "probe: prize wheel counts clear",
          "probe: prize wheel landed [1:0:500 5:101:1 5:106:1] from ring slots [", " 7], ring last 5:106, gems 0, timer none",
          "\"You do not have enough gems to spin the wheel.\" in MessageWindow.open.1",
          "probe: quit at end LuckyDrawListWindow.settled.after.LuckyWheelWindow.gone.1"},
         {"probe: prize wheel counts stand on"}, {}, {{"lucky_draw", 2}}, {}, {"gems => 0"}},
        // A cup without ranked players: the last tab shows its empty marker and the
        // player outside the top 50; the ranking's close leads to the menu.
        {"TheRankingsLastTabSaysSoWhenNoOneIsRankedInTheCup", ToTheRankingsLastTab() + TapAt("rank.tab.8", 20, 160, 440),
         "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
         "{rule, 'PvpRankCommand', [], {reply, [{'CommonReplyKey', []}]}}.\n",
         "MainMenuWindow.settled.3",
         {"probe: rank no opponents shown True", "probe: rank tab 8 strip at -464 own \"Outside the top 50\"",
          "probe: settled MainMenuWindow.open.3 locked False open True"},
         {}, {}, {}, {}, {}, {}, false, {{"probe: cup ranking ", {}}}},
        // A returning member buys from the store by taps: the first group's store,
        // the buy button of the coin pouch's row (20 gems, no limit) opens the buy
        // box at a count of one, its buy sends the purchase; the server spends the
        // gems and puts the radiant stone in the bag, a box tells the purchase and
        // its OK shows the store again, the store's bag lists the stone, and the menu
        // shows the gems gone. The box: the pouch at one, its price in gems and the
        // gems held.
        {"TheStoresGoodsRowBuysThroughTheBuyBoxOnTheServer",
         TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 134, 252) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 350),
         "", "MainMenuWindow.settled.2",
         {Settled("StoreWindow.open.1"), Settled("BuyWindow.open.1"), Settled("MainMenuWindow.open.2"),
          "probe: quit at end MainMenuWindow.settled.2", "probe: shown Name \"Coin Pouch\" in BuyWindow.open.1",
          "probe: shown Count \"1\" in BuyWindow.open.1", "probe: shown Price \"20\" in BuyWindow.open.1",
          "probe: shown Value \"20\" in BuyWindow.open.1", "probe: shown Text \"Bought Coin Pouch x1.\" in MessageWindow.open.1",
          "probe: shown Gems \"20\" in MainMenuWindow.open.1", "probe: shown Gems \"0\" in MainMenuWindow.open.2"},
         {}, {}, {{"shop_buy", 1}}, {}, {"gems => 0", "sid => 71152"}},
        // A returning member who swept the gold cave's mission its day's three times
        // buys one more challenge by taps: the activity chapters' list shows the
        // cave's row at no times left, whose tap asks for the one gem of the next
        // challenge; the box's confirmation buys it on the server and says so. The
        // row then opens the cave's missions, whose close shows the list again with
        // the bought challenge, and the list's cross leads to the menu.
        {.name = "AUsedUpActivityChapterBuysOneMoreChallengeByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 390) +
          TapAt("ChapterWindow.settled.1", 20, 160, 115) + TapAt("MessageWindow.settled.1", 20, 205, 270) +
          TapAt("MessageWindow.settled.2", 20, 160, 267) + TapAt("MessageWindow.left.2", 20, 160, 115) +
          TapAt("FuBenMissionListWindow.settled.1", 20, 220, 405) + TapAt("ChapterWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{day => <<\"" + ServersDay() +
          "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 3}]}}.\n"
          "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("ChapterWindow.open.1"), Settled("MessageWindow.open.1"), Settled("MessageWindow.open.2"),
          Settled("FuBenMissionListWindow.open.1"), Settled("ChapterWindow.open.2"), Settled("MainMenuWindow.open.2"),
          "probe: shown Times \"Times 0/3\" in ChapterWindow.open.1",
          "probe: shown Text \"Buy one more challenge for 1 gems?\" in MessageWindow.open.1",
          "probe: shown Text \"1 challenge times bought.\" in MessageWindow.open.2",
          "probe: shown Times \"Times 1/4\" in ChapterWindow.open.2"},
         .served = {"CHALLENGE bought 1 of kind 501 for 1"}, .kept = {"chapter_bought => #{501 => 1}", "gems => 19"},
         .notServed = {"REFUSED challenge_buy"}},
        // A returning member restores stamina by taps from the chapter map: the plus
        // beside its stamina bar opens the potions' window, which holds the new
        // player's three healing draughts; its small potion asks how many (all three)
        // and the buy box's confirmation uses them on the server; the window's close
        // leaves the map. The count box starts at one: its max, then its use; the
        // potions' window's close once the box has gone. The chapter map is left
        // standing under the potions' window.
        {.name = "HealingDraughtsAreUsedFromTheChapterMapByTaps",
         .timeline = TapAt("BuyWindow.settled.1", 20, 270, 195) + TapAt("BuyWindow.settled.1", 40, 100, 360) + TapAt("BuyWindow.left.1", 20, 160, 355),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "StaminaSupplyWindow.left.1",
         .shown = {"probe: quit at end StaminaSupplyWindow.left.1", "probe: shown SmallCount \"x3\" in StaminaSupplyWindow.open.1",
          "probe: shown Count \"1\" in BuyWindow.open.1"},
         .notShown = {"probe: settled MissionChapterWindow.gone.1"}, .served = {"PROP used 71001 x3"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 247, 57, "StaminaSupplyWindow"}, {"StaminaSupplyWindow.settled.1", 220, 285, "BuyWindow"}}},
        // The chapter map's award box the stars reach bobs its ready mark: down a
        // step and back up to where it rests, while the award waits.
        {.name = "TheChapterMapsReadyAwardBobsItsMark",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "marker.bobbed",
         .shown = {"probe: mark Ready of box_0 bobbed in MissionChapterWindow from 22 to 12 and back"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"}}},
        // A returning member takes a suit's piece from the storehouse by taps: the
        // store's suit tab shows the Gale suit's five pieces at 500 coins each, with
        // its red dot while one can be paid; the first piece's icon shows the sword's
        // details, whose close shows the suits again; its take exchanges it, the
        // server takes the coins and gives the sword, and the store tells it. The
        // equipment tab then lists the sword, and the store's close leads to the menu
        // with the coins left. The suit page: the suit's name, its five pieces with
        // their price, and the red dot on its tab.
        {.name = "ASuitPieceIsExchangedFromTheStorehouseByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 260, 130) + TapAt("StoreWindow.settled.1", 60, 180, 234) +
          TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("StoreWindow.settled.2", 20, 180, 267) +
          TapAt("MessageLineWindow.settled.1", 20, 195, 130) + TapAt("MessageLineWindow.settled.1", 50, 160, 350),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("StoreWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("StoreWindow.open.2"),
          Settled("MessageLineWindow.open.1"), Settled("MainMenuWindow.open.2"), "probe: quit at end MainMenuWindow.settled.2",
          "probe: shown Text \"The piece is yours.\" in MessageLineWindow.open.1", "probe: shown Money \"9600\" in MainMenuWindow.open.2"},
         .goldens = {"store-suits"}, .served = {"EXCHANGE 501 x1"}, .kept = {"sid => 2101", "money => 9600"}},
        // A member holding 999995 of the first resolve prop ticks a card that yields
        // four of it: the held amount would reach 999999, so the resolve asks to open
        // the bag instead and sends nothing; the box's cancel (its corner cross)
        // leaves the window free, and its close shows the storage.
        {.name = "AResolveThatWouldReachTheCapIsRefusedBeforeAnythingIsSent",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
          TapAt("CardStoreWindow.settled.1", 20, 160, 335) + TapAt("ResolveWindow.settled.1", 20, 70, 90) +
          TapAt("ResolveWindow.settled.1", 50, 235, 425) + TapAt("MessageWindow.settled.1", 20, 266, 207) +
          TapAt("MessageWindow.left.1", 20, 85, 425),
         .rules = "{new_role_with, #{props => [#{sid => 71150, count => 999995}]}}.\n", .end = "CardStoreWindow.settled.2",
         .shown = {Settled("CardStoreWindow.open.1"), Settled("ResolveWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("CardStoreWindow.open.2"),
          "probe: shown Text \"You would hold too many of a prop. Open the bag to use some first?\" in MessageWindow.open.1",
          "probe: shown Yield1 \"999995\" in ResolveWindow.open.1", "probe: settled MessageWindow.gone.1 locked False",
          "probe: quit at end CardStoreWindow.settled.2"},
         .kept = {"count => 999995"}, .notServed = {"RESOLVE "}},
        // A returning member of level 10 opens the task awards from the menu: they
        // open on the level-up rewards, whose badge says one is due, a row a
        // reward: its level, its first prize by its picture and name, the star of
        // the level reached and the bar of the way from the last claim (none: 10 x
        // 0.84 over the 10 levels to the first). The next row's tap says the level
        // it waits for and claims nothing; the due row's tap claims it,
        // granted by the server (the table's 500 gold); the list then starts at
        // the next reward, not due yet; the title bar's cross leads back to the menu. At level 10 the notices
        // show at the login; their close shows the menu. The level-up tab with its
        // badge of one, before the claim.
        {.name = "TheTaskAwardsOpenOnTheLevelUpRewardsWhoseClaimTheServerGrants",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
          TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 285, 390) +
          TapAt("TaskAwardWindow.settled.1", 20, 265, 163) + TapAt("MessageLineWindow.settled.1", 20, 265, 115) +
          TapAt("MessageLineWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 4500, money => 1000}}.\n", .end = "MainMenuWindow.settled.after.TaskAwardWindow.gone.1",
         .shown = {Settled("TaskAwardWindow.open.1"), Settled("MessageLineWindow.open.1"), Settled("MessageLineWindow.open.2"),
          "probe: shown Text \"This reward comes at level 20.\" in MessageLineWindow.open.1",
          "probe: level reward row 01 10 Coins item_icon_money reached, progress 8.4/10",
          "probe: level reward row 02 20 Healing Draught item_icon_71 not reached, progress 8.4/20",
          "probe: level reward row 01 20 Healing Draught item_icon_71 not reached, progress 0/10",
          "probe: quit at end MainMenuWindow.settled.after.TaskAwardWindow.gone.1"},
         .goldens = {"task-awards"}, .commands = {{"levelup_claim", 1}}, .kept = {"levelup_claimed => 1", "money => 1500"}},
        // A member of level 20 who holds the chain's first beast and the ten beast
        // stones its next stage costs opens the beasts from the menu: the owned
        // beast's page offers its evolution, whose window shows the next stage's
        // condition; the conditions button lists it and any tap closes the list; the
        // evolution is sent once, the server keeps the beast on its second stage and
        // takes the stones, and the window shows the beast evolved under the
        // upgrade's result: the level cap from 30 to 40, by 10, and the HP the second
        // stage's base adds. The result's close leaves the evolution too and shows
        // the beasts' window again, whose cross leads to the menu. The second stage
        // asks for level 20, which Ann has. The evolved beast slides through above
        // the window with its picture; the close waits for both.
        {.name = "AnOwnedBeastIsEvolvedFromTheBeastsWindowWithItsConditionsShown",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
          TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) +
          TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390) +
          TapAt("BeastAttrWindow.settled.1", 20, 160, 410) + TapAt("BeastSummonShowWindow.settled.1", 20, 70, 365) +
          TapAt("ConditionsWindow.settled.1", 20, 160, 330) + TapAt("ConditionsWindow.left.1", 20, 160, 365) +
          TapAt("CardUpgradeResultWindow.settled.1", 20, 160, 405) + TapAt("BeastAttrWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 19000, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}],"
                  " props => [#{sid => 71001, count => 3}, #{sid => 71150, count => 10}]}}.\n",
         .end = "MainMenuWindow.settled.after.BeastAttrWindow.gone.2",
         .shown = {Settled("BeastAttrWindow.open.1"), Settled("BeastSummonShowWindow.open.1"), Settled("ConditionsWindow.open.1"),
          Settled("CardUpgradeResultWindow.open.1"), Settled("BeastAttrWindow.open.2"),
          "probe: shown Label \"Evolve\" in BeastAttrWindow.open.1", "probe: shown Before \"30\" in CardUpgradeResultWindow.open.1",
          "probe: shown Second \"40\" in CardUpgradeResultWindow.open.1", "probe: shown Change \"+10\" in CardUpgradeResultWindow.open.1",
          "probe: shown Change \"+300\" in CardUpgradeResultWindow.open.1",
          "probe: shown C1 \"Needs Player level 20\" in BeastSummonShowWindow.open.1", "probe: beast evolved to 202, next 203",
          "probe: shown Count \"[13e23a]10/10\" in BeastSummonShowWindow.open.1",
          "probe: slide-in banner \"Ember Beast has evolved!\" in", "probe: slide-in banner picture card_portrait_202",
          "probe: shown Name \"Ember Beast\" in BeastAttrWindow.open.2",
          "probe: quit at end MainMenuWindow.settled.after.BeastAttrWindow.gone.2"},
         .commands = {{"beast_evolve", 1}}, .kept = {"sid => 202,"}, .gone = {"sid => 71150"}},
        // The remake's count window again, chosen on its slider: a press at the
        // slider's middle is half of the two embers, one, leaving 1500 of the 2500
        // gold to pay; the remake takes that ember and that gold and keeps the other
        // ember.
        {.name = "TheRemakesSliderSpendsOneOfTwoEmbersByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
          TapNoticeTab("NoticeWindow.settled.1", 20, 12) + TapAt("EquipRemakeWindow.settled.1", 20, 230, 355) +
          TapAt("RemakeBuyWindow.settled.1", 20, 160, 265) + TapAt("RemakeBuyWindow.settled.1", 50, 105, 335),
         .rules = "{new_role_with, #{vip_exp => 100, props => [#{sid => 71420, count => 2}]}}.\n", .end = "MessageWindow.settled.1",
         .shown = {"probe: quit at end MessageWindow.settled.1", "probe: shown Pay \"2500\" in RemakeBuyWindow.open.1",
          "probe: shown Text \"The piece has been remade.\" in MessageWindow.open.1"},
         .commands = {{"equip_remake", 1}}, .kept = {"sid => 2104,uid => <<\"e2\">>", "#{count => 1,sid => 71420}", "money => 8600"},
         .frames = 12000},
        // A returning member whose team holds the scout and the archer opens the book
        // from the menu's first army slot: the scout's bonds, closed again; the next
        // page, the archer; its empty weapon slot lists the blade, whose detail puts
        // it on; the worn slot's detail takes it off; the boots slot puts one pair
        // on, and the worn pair's change lists the pieces for that slot, whose close
        // leads back to the book and the book's to the menu. The second and third
        // lists of pieces, each settled open after what opens it. A piece put on from
        // a list closes the list under its detail: whether that list shows again for
        // a few frames before the book comes back follows when the reply comes, so
        // the lists' arrivals are not counted. The first page is the scout with its
        // two bonds; the next the archer. A card of the player's own offers its
        // actions. The detail panels: the scout, the player's main card, at level 1
        // of 30 with no experience of the 100 its second level asks, its rule at 0 of
        // its 2 steps, the bond the team makes bright and the other dim; the archer
        // at the main card's level is held there. The archer ends with one pair of
        // boots on and the blade back in the bag.
        {.name = "TheCardBookFlipsItsCardsShowsTheBondsAndChangesTheEquipmentByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 90) +
          TapAt("FettersViewWindow.settled.1", 20, 160, 375) + TapAt("FettersViewWindow.left.1", 20, 295, 30) +
          TapAt("FettersViewWindow.left.1", 40, 50, 180) + TapAt("EquipChooseWindow.settled.1", 20, 160, 115) +
          TapAt("EquipAttrWindow.settled.1", 20, 110, 420) + TapAt("CardBookWindow.settled.2", 20, 50, 180) +
          TapAt("EquipAttrWindow.settled.2", 20, 60, 420) + TapAt("CardBookWindow.settled.3", 20, 215, 180) +
          TapAt("EquipChooseWindow.settled.after.CardBookWindow.gone.3", 20, 160, 115) + TapAt("EquipAttrWindow.settled.3", 20, 110, 420) +
          TapAt("CardBookWindow.settled.4", 20, 215, 180) + TapAt("EquipAttrWindow.settled.4", 20, 160, 420) +
          TapAt("EquipChooseWindow.settled.after.EquipAttrWindow.gone.4", 20, 105, 400) + TapAt("CardBookWindow.settled.5", 20, 160, 440),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n", .end = "MainMenuWindow.settled.2",
         .shown = {Settled("CardBookWindow.open.1"), Settled("FettersViewWindow.open.1"), Settled("EquipChooseWindow.open.1"),
          Settled("EquipAttrWindow.open.1"), Settled("CardBookWindow.open.2"), Settled("EquipAttrWindow.open.2"),
          Settled("CardBookWindow.open.3"), Settled("EquipAttrWindow.open.3"), Settled("CardBookWindow.open.4"),
          Settled("EquipAttrWindow.open.4"), Settled("CardBookWindow.open.5"), Settled("MainMenuWindow.open.2"),
          std::string("probe: mark EquipChooseWindow.settled.after.") + "CardBookWindow.gone.3",
          std::string("probe: mark EquipChooseWindow.settled.after.") + "EquipAttrWindow.gone.4",
          "probe: quit at end MainMenuWindow.settled.2", "probe: shown Name \"Scout\" in CardBookWindow.open.1",
          "probe: shown Name \"Sworn Blades\" in FettersViewWindow.open.1",
          std::string("probe: shown Label \"") + "Skill up" + "\" in CardBookWindow.open.1",
          std::string("probe: shown Label \"") + "Learn skill" + "\" in CardBookWindow.open.1",
          std::string("probe: shown Label \"") + "Equip best" + "\" in CardBookWindow.open.1",
          std::string("probe: shown Label \"") + "Share" + "\" in CardBookWindow.open.1",
          "probe: shown Name \"Archer\" in CardBookWindow.open.2", "probe: shown Level \"Lv.1/30\" in CardBookWindow.open.1",
          "probe: shown Exp \"0/100\" in CardBookWindow.open.1", "probe: shown RuleLevel \"0/2\" in CardBookWindow.open.1",
          "probe: shown Label \"[13e23a]Sworn Blades\n[999999]Old Friends\" in CardBookWindow.open.1",
          "probe: shown Exp \"Held at your main card's level\" in CardBookWindow.open.2"},
         .notShown = {"probe: shown Empty \"No bonds\" in FettersViewWindow.open.1"},
         .commands = {{"equip_wear", 3}}, .kept = {"uid => <<\"2\">>"}, .gone = {"equips => [<<\"e1\">>"}},
        // A card without bonds: the warlord alone in the team opens in the book
        // from the menu's first slot, and its bonds' window says it has none
        // instead of standing empty.
        {.name = "ACardWithoutBondsSaysSoInItsBondsWindow",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 90),
         .rules = "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 105, exp => 0, equips => []}], team => [<<\"1\">>]}}.\n",
         .end = "FettersViewWindow.settled.1",
         .shown = {Settled("CardBookWindow.open.1"), Settled("FettersViewWindow.open.1"),
          "probe: shown Name \"Warlord\" in CardBookWindow.open.1", "probe: shown Empty \"No bonds\" in FettersViewWindow.open.1"}},
        // The scout's hero road is fought by taps: the book's hero road, the road
        // list's challenge, the stage's preparation and its fight, which goes under
        // the blank cover and enters the road of the stage's mission on the server:
        // one of the role's two challenges is spent. The list: the scout's road, one
        // of its three stages open, and the two challenges a new role holds with the
        // time to the next. The stage's own title and description.
        {.name = "TheScoutsHeroRoadIsChallengedFromTheCardBookAndItsStageRoadEntered",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
          TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 405),
         .end = "MissionMainWindow.settled.1",
         .shown = {Settled("CardBookWindow.open.1"), Settled("HeroRoadWindow.open.1"), Settled("HeroRoadTeamPrepareWindow.open.1"),
          Settled("MissionMainWindow.open.1"), std::string("probe: shown ") + "Collected \"Cards 1/3\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "Progress \"Stage 1\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "NextCard \"Card 2 opens the next stage\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "CardName \"Scout\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "Value \"2/5\"" + " in HeroRoadWindow.open.1",
          std::string("probe: shown ") + "Count \"1\"" + " in HeroRoadWindow.open.1",
          "probe: shown Title \"The first trail\" in HeroRoadTeamPrepareWindow.open.1", "probe: quit at end MissionMainWindow.settled.1"},
         .goldens = {"hero-roads"}, .commands = {{"hero_road_start", 1}}, .kept = {"hero_challenges => 1", "mission => 6101"},
         .frames = 3000, .notServed = {"REFUSED hero_road"}},
        // The scout's road in the team preparation: the stage's Stages opens the
        // preparation in its hero road mode, the road's item over a line a stage (the
        // card rule's rank beside each, the last repeating, the awards read as the
        // talent awakening reads them: "name: value", the rest on its own line); its close comes back to the stage, and from a second
        // opening its start fights the road once, into the stage's road. The item's
        // own challenge is not offered inside the preparation.
        {.name = "TheScoutsRoadStagesShowInTheTeamPreparationAndItsStartFightsTheRoad",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
          TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 368) +
          TapAt("TeamPrepareWindow.settled.1", 20, 215, 370) + TapAt("HeroRoadTeamPrepareWindow.settled.2", 20, 160, 368) +
          TapAt("TeamPrepareWindow.settled.2", 20, 105, 370),
         .end = "MissionMainWindow.settled.1",
         .shown = {Settled("TeamPrepareWindow.open.1"), Settled("HeroRoadTeamPrepareWindow.open.2"), Settled("TeamPrepareWindow.open.2"),
          Settled("MissionMainWindow.open.1"), std::string("probe: shown ") + "Title \"Special battle\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Collected \"Cards 1/3\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Progress \"Stage 1\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "CardName \"Scout\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stage 1 (rank 1)\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stage 2 (rank 2)\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stage 3 (rank 2)\"" + " in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Awards \"Keen eye: Attack +20", "Also: The scout's talent awakes\" in TeamPrepareWindow.open.1",
          "probe: quit at end MissionMainWindow.settled.1"},
         .notShown = {"probe: shown Label \"Challenge\" in TeamPrepareWindow.open.1"}, .commands = {{"hero_road_start", 1}},
         .kept = {"hero_challenges => 1"}, .frames = 3000, .notServed = {"REFUSED hero_road"}},
        // The same mission lost: the beast is met by a team far above the player's
        // card. The HUD's end leaves the lost battle's hints to the player: the
        // member holds equipment his card does not wear, so the equipment entry
        // shows; pressed, it explains in a box that equipment opens at level 7 (the
        // member is below it), whose OK closes it; the panel's Leave takes the battle
        // back to the mission's road at the battle's point, not done. The panel's
        // third entry, the equipment's, then the box's OK. The panel's Leave. Back on
        // the road at the battle's point, the mission not done.
        {.name = "ALostMissionBattleShowsItsHintsAndLeavesByTapsToTheRoad",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 60}, {101, 60}, {101, 60}]}.\n",
         .end = "road.free.2",
         .shown = {"probe: quit at end " + std::string("road.free.2"), "battle end: lost", "probe: defeat hints [hintEquipMissing]",
          "battle hud: hint hintEquipMissing", "probe: shown Text \"Equipment opens at level 7.\" in MessageWindow.open.1",
          "probe: settled BattleHudWindow.gone.1", "probe: road free 2 mission 1003 point 2 done False"},
         .notShown = {"battle end: the awards"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"battle.hints", 160, 255, "MessageWindow"},
          {"MessageWindow.settled.1", 160, 267, nullptr}, {"MessageWindow.left.1", 160, 352, nullptr}}},
        // A mission's first fight offers Skip, its Return switched off: a tap
        // on the Return says in words why, and the fight goes on.
        {.name = "AFirstFightsSwitchedOffReturnSaysWhyWhenTapped",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"battle hud: open, stage locked False", "probe: tapped 205,450 on return \"Return\" in BattleHudWindow",
                   "probe: shown Text \"Return opens once this mission is cleared: tap Skip to end this fight now.\" in MessageLineWindow.open.1"},
         .notShown = {"battle hud: the battle goes to its end"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"BattleHudWindow.settled.1", 205, 450, nullptr}}},
        // The same mission played again once it is cleared: its fight offers
        // Return, not Skip, and the Return takes the fight to its end and on
        // to its awards.
        {.name = "AClearedMissionsReplayIsTakenToItsEndByItsReturn",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "FubenAwardWindow.settled.1",
         .shown = {"battle hud: open, stage locked True", "probe: tapped 205,450 on return \"Return\" in BattleHudWindow", "battle hud: the battle goes to its end"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"BattleHudWindow.settled.1", 205, 450, nullptr}}},
        // A mission's battle fought to its end by an archer against two scouts,
        // its skip left alone, and back to the road by the award's OK: each of the
        // battle's effects plays where the fight comes to it and goes when its
        // life is out. The two sides' cards as the fight begins; the round a
        // turn opens; a cast's glow on its card; the ring over a card a hit
        // reaches (the smaller one over the player's own); a status growing
        // over its card; an attribute's rise by its picture and amount; the
        // spark and the board's cross where a quick shot lands; the word over
        // a card that falls; the flash of the last blow; the wash as the
        // battle ends.
        {.name = "AMissionsBattleFoughtToItsEndPlaysEachOfTheBattlesEffects",
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"2\">>], missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}, {101, 1, 50}]}.\n",
         .end = "road.free.2",
         .shown = {"battle sides shown: 1 cards against 2", "effect released: UiObjectValuesEffect", "effect released: UiTextEffect", "effect released: TransformDataEffect",
          "effect released: UnitEffect", "effect released: SmallUnitEffect", "effect released: TinyUnitEffect",
          "effect released: IconNumberEffect", "effect released: PointEffect", "effect released: BattleSceneEffect",
          "effect released: TransformEffect", "effect released: UiObjectEffect", "effect released: OriginEffect", "afterimage: 3 of 11 at 0.20x0.28"},
         .notShown = {"effect prefab missing: effect_", "effect prefab missing: battle_scene_landing", "battle sides shown: %"},
         .goldens = {"battle-afterimages"},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
          {"road.free.1", 260, 450, "BattleHudWindow"}, {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr}}},
        // A member of level 15 before a boss swaps a team card for its substitute:
        // the lineup's second place opens the exchange, whose swap plays the swap
        // panel's clip; the clip's own end closes the panel, and the two cards stand
        // swapped in the exchange. Its close shows the lineup again. The notices a
        // member of this level is shown, closed first. The lineup's second place, the
        // guardian with the archer behind it, then the exchange's swap. Once the
        // panel's clip has closed it, the exchange's close. The exchange opened on
        // the guardian's place, an archer with the training spirit behind it; the
        // swap's clip played and its own end closed the panel with the two swapped
        // and the screen free.
        {.name = "ATeamCardIsSwappedForItsSubstituteThroughTheSwapPanel", .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{exp => 10500, stamina => 60, team => [<<\"1\">>, <<\"2\">>], team_subs => [<<\"-\">>, <<\"4\">>],"
                  " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}, #{id => 1004, stars => 3}]}}.\n"
                  "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "BattleLineupWindow.settled.2",
         .shown = {"probe: shown Name \"Archer\" in ChangeAlternateWindow.open.1",
          "probe: shown Name \"Training Spirit\" in ChangeAlternateWindow.open.1", "probe: swap panel plays swapOpen of 0.8 s",
          "probe: shown HpCaption \"HP\" in ChangeAlternateWindow.open.1", "probe: shown ExpCaption \"Exp\" in ChangeAlternateWindow.open.1",
          "probe: swap panel closed, the exchange shows A \"Training Spirit\" and B \"Archer\", locked False",
          "probe: settled ChangeAlternateWindow.gone.1 locked False", "probe: settled BattleLineupWindow.open.2 locked False open True"},
         .taps = {{"NoticeWindow.settled.1", 160, 445, nullptr}, {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
          {"MissionWindow.settled.1", 270, 125, nullptr}, {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
          {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"}, {"road.free.1", 260, 450, nullptr},
          {"road.free.2", 160, 265, "BattleLineupWindow"}, {"BattleLineupWindow.settled.1", 85, 170, "ChangeAlternateWindow"},
          {"ChangeAlternateWindow.settled.1", 220, 345, nullptr}, {"TwinTexturePanel.closed", 100, 345, nullptr}}},
        // The scout's trail is a timed chapter of the dungeon map too: its first
        // mission costs 10 stamina, which a member holding 3 cannot pay; its row asks
        // whether to go on all the same, and the preparation's start then opens the
        // stamina box instead of the fight, and nothing is sent.
        {.name = "ADungeonMissionWhoseStaminaIsShortOpensTheStaminaBoxAtItsStart", .rules = "{new_role_with, #{stamina => 3}}.\n",
         .end = "TiliMessageWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("TiliMessageWindow.settled.1"),
          std::string("probe: shown ") + "Name \"Scout's trail\" in FuBenChapterListWindow.open.1",
          std::string("probe: shown ") + "TimesCaption \"Times left today\" in FuBenChapterListWindow.open.1",
          std::string("probe: shown ") + "Name \"Scout's first trail\" in FuBenMissionListWindow.open.1",
          std::string("probe: shown ") + "Name \"Scout's trail\" in TeamPrepareWindow.open.1",
          std::string("probe: shown ") + "Title \"Stamina\" in TiliMessageWindow.open.1",
          std::string("probe: shown ") + "Text \"This mission costs 10 stamina. Start it anyway?\" in MessageWindow.open.1"},
         .commands = {{"mission_start", 0}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
          {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
          {"FuBenChapterListWindow.settled.1", 160, 225, "FuBenMissionListWindow"},
          {"FuBenMissionListWindow.settled.1", 160, 115, "MessageWindow"}, {"MessageWindow.settled.1", 205, 270, "TeamPrepareWindow"},
          {"TeamPrepareWindow.settled.1", 105, 370, "TiliMessageWindow"}},
         .notServed = {"BATTLE mission 6101"}},
        // The level guide met mid-session: a returning member at level 9, 20
        // experience short of level 10, with the guide waiting for it. The login's
        // notices close onto the main menu, which presents nothing below the level;
        // from its mission control the beast of the forest is played on its road
        // through its battle (skipped to its end), whose win brings the level, and
        // the way back to town opens the main menu, which then announces the
        // strengthening the level opens. The menu may open before the notices or
        // after them. The mission is not cleared yet: the HUD's skip takes the battle
        // to its end. Below the level the guide waited without running. The menu at
        // level 9 presented nothing; the one the way back opened did.
        {.name = "ALevelReachedInABattleOpensTheLevelGuideOnTheWayBackToTheMenu",
         .rules = "{new_role_with, #{guide => <<\"113001000\">>, level => 9, exp => 4480, stamina => 60,"
                  " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "NewFunctionShowWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("NewFunctionShowWindow.settled.1"), "probe: guide at 113001000 (not running)",
          "battle: the end", "battle hud: the battle goes to its end", "probe: settled MainMenuWindow.open.2 locked False open True",
          "new function: 113001000 sym_anvil \"Strengthening is open: feed spare cards to a card to raise its level.\"",
          "probe: mark NewFunctionShowWindow.open.1"},
         .notShown = {"probe: mark NewFunctionShowWindow.open.2"}, .kept = {"exp => 4530"}, .frames = 12000,
         .taps = {{"NoticeWindow.settled.1", 160, 445, nullptr}, {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
          {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"}, {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
          {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"}, {"road.free.1", 260, 450, "BattleHudWindow"},
          {"BattleHudWindow.settled.1", 275, 450, nullptr}, {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
          // The end step's talk, its two lines each turned by Next once typed.
          {"road.free.2", 260, 450, "TalkWindow"}, {"talk.typed.1", 160, 430, nullptr}, {"talk.typed.2", 160, 430, nullptr},
          {"road.free.3", 50, 30, "MessageWindow"},
          {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"}, {"MissionLeaveWindow.settled.1", 160, 270, nullptr}}},
        // The ladder's announcements from its reply run along the hub's top: the
        // member's own standing crosses the strip beside the rules button.
        {.name = "TheLaddersAnnouncementRunsAlongTheHubsTop",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390),
         .end = "ladder.news.shown",
         .shown = {"probe: settled LaddersWindow.open.1 locked False open True", "probe: quit at end ladder.news.shown"},
         .listed = {{"probe: ladder news ", {"\"Ann holds rank 500 of the ladder.\" in strip"}}}},
        // A returning member of level 10 signs in while the autumn festival runs (the
        // served clock's holiday) with rewards still to take: the login's notice
        // chain opens the holiday window first, on the activities the refresh loaded,
        // so the window asks nothing of its own. Its close leads on to the notice
        // window, whose close leads to the menu. The refresh asked the holiday's
        // state once; the window asked nothing.
        {.name = "ALoginWithHolidayRewardsToTakeOpensTheHolidayBeforeTheNotices",
         .timeline = TapAt("HolidayWindow.settled.1", 20, 285, 45) + TapAt("NoticeWindow.settled.1", 20, 160, 445),
         .rules = "{rule, 'TimeActivityListCommand', [], {act, login_ladder, [{'CommonReplyKey', {\"0\", {{'$b', count}, {'$b', claimed}}}},"
                  " {'PendingActivityKey', 5}]}}.\n"
                  "{new_role_with, #{exp => 4500}}.\n",
         .end = "MainMenuWindow.settled.after.NoticeWindow.gone.1",
         .shown = {"probe: quit at end " + std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"),
          "probe: settled HolidayWindow.open.1 locked False open True", "probe: mark NoticeWindow.settled.after.HolidayWindow.gone.1"},
         .notShown = {"probe: mark HolidayWindow.open.2"}, .commands = {{"time_activity_state", 1}, {"time_activity_list", 1}}},
        // A member of level 10 whose server keeps one notice of its own, a guide to
        // the week's siege with a gold award, signs in: the login's notice window
        // lists the activities, the server's notice first. A tap on its row opens its
        // guide over the notices, with the award built once; the cross leads back to
        // the list. Tapped again, the guide's Go closes it and opens the mailbox, the
        // notice's function. The server's notice heads the list, open throughout.
        {.name = "AServersGuideNoticeOpensFromItsRowAndItsGoLeadsToItsFunction",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 145) + TapAt("TextSeverNoticeGuideWindow.settled.1", 20, 280, 130) +
          TapAt("TextSeverNoticeGuideWindow.left.1", 20, 160, 145) + TapAt(std::string("TextSeverNoticeGuideWindow.settled.2"), 20, 160, 335),
         .rules = "{new_role_with, #{exp => 4500, notice_records => [[{f0, <<\"Hold the walls for a week.\">>}, "
                  "{f1, <<\"Siege week\">>}, {f2, <<\"Hold the walls for a week.\">>}, {f3, <<\"Come back at level 20.\">>}, "
                  "{f4, []}, {f5, 1}, {f6, <<\"Siege week\">>}, {f7, 1004}, {f8, 9601}, {f9, {0, 0, {}}}, "
                  "{f10, [{money, 500}]}]]}}.\n",
         .end = "MailWindow.settled.1",
         .shown = {"probe: shown 01/Name \"Siege week\" in notice.page.0.2", "probe: shown 01/Time \"Open every day\" in notice.page.0.2",
          Settled("TextSeverNoticeGuideWindow.open.1"), Settled("TextSeverNoticeGuideWindow.open.2"), Settled("MailWindow.open.1"),
          "probe: shown Title \"Siege week\" in TextSeverNoticeGuideWindow.open.1",
          "probe: shown Body \"Hold the walls for a week.\" in TextSeverNoticeGuideWindow.open.1", "probe: quit at end MailWindow.settled.1"},
         .commands = {{"notice_records", 1}}},
        // A returning member who used the gold cave's three challenges of the day
        // buys one more from the cave's challenge list, reached by taps from the
        // dungeon map: the list names the cave's mission, none of it won, and its buy
        // button offers the times used; the buy box's confirmation buys one on the
        // server, which keeps it in the role's record, and says so. The list's close,
        // the missions' and the map's lead back to the menu. A new role stands at VIP
        // 1, whose row adds one challenge to the cave's three: one of four is left
        // after the day's three.
        {.name = "TheGoldCavesChallengeListBuysAChallengeOnTheServerByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 60, 90) +
          TapAt("ChapterSelectWindow.settled.1", 20, 52, 410) + TapAt("FuBenMissionListWindow.settled.1", 20, 160, 405) +
          TapAt("ChapterChallengeWindow.settled.1", 20, 100, 415) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 220, 415) +
          TapAt("FuBenMissionListWindow.settled.2", 20, 220, 405) + TapAt("ChapterSelectWindow.settled.2", 20, 285, 75),
         .rules = "{new_role_with, #{day => <<\"" + ServersDay() +
          "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 3}]}}.\n"
          "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("ChapterChallengeWindow.open.1"), Settled("BuyWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("FuBenMissionListWindow.open.2"), Settled("ChapterSelectWindow.open.2"), Settled("MainMenuWindow.open.2"),
          "probe: shown Name \"Coin hall\" in ChapterChallengeWindow.open.1", "probe: shown Count \"1/2\" in ChapterChallengeWindow.open.1",
          "probe: shown Times \"1/4\" in ChapterChallengeWindow.open.1",
          "probe: shown Text \"1 challenge times bought.\" in MessageWindow.open.1"},
         .served = {"CHALLENGE bought 1 of kind 501 for 1"}, .kept = {"chapter_bought => #{501 => 1}", "gems => 19"},
         .notServed = {"REFUSED challenge_buy"}},
        // A member of level 10 who won the gold cave's hall opens its challenge
        // list by taps from the dungeon map: the hall is counted won and the
        // vault, the next, shows its place in the chapter as "Mission 2" and its first award
        // after the words "Drops", the stones' icon without their count, where the hall shows its cost
        // after the words "Stamina cost".
        {.name = "TheGoldCavesChallengeListShowsTheVaultsAwardAndCountsTheHallWon",
         .rules = "{new_role_with, #{exp => 10500, day => <<\"" + ServersDay() +
          "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 1}]}}.\n"
          "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "ChapterChallengeWindow.settled.1",
         .shown = {"probe: shown Count \"1/2\" in ChapterChallengeWindow.open.1",
          "probe: shown Name \"Coin vault\" in ChapterChallengeWindow.open.1",
          "probe: shown NumberCaption \"Mission\" in ChapterChallengeWindow.open.1",
          "probe: shown Number \"2\" in ChapterChallengeWindow.open.1",
          "probe: mission award 5002 2 Breakthrough Stone count hidden taps off",
          "probe: shown Caption \"Stamina cost\" in ChapterChallengeWindow.open.1",
          "probe: shown AwardCaption \"Drops\" in ChapterChallengeWindow.open.1"},
         .notShown = {"probe: shown Lock "},
         .taps = {{"NoticeWindow.settled.1", 160, 445, nullptr}, {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
          {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"}, {"ChapterSelectWindow.settled.1", 52, 410, "FuBenMissionListWindow"},
          {"FuBenMissionListWindow.settled.1", 160, 405, "ChapterChallengeWindow"}}},
        // An activity chapter's mission shut to the member (the gold cave's first
        // opens at level 10, the member is at 5): its row on the chapter's list says
        // so in place of its cost, by taps from the menu, and its tap opens no
        // preparation and starts nothing.
        {.name = "AShutActivityMissionsStartSaysWhyItCannotBeFought",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n", .end = "touch.rest.4",
         .shown = {"probe: shown Lock \"Lv.10 required\" in FuBenMissionListWindow.open.1"},
         .notShown = {"probe: mark TeamPrepareWindow.open.1"}, .commands = {{"activity_fight", 0}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
          {"ChapterSelectWindow.settled.1", 52, 410, "FuBenMissionListWindow"}, {"FuBenMissionListWindow.settled.1", 160, 115, nullptr}}},
        // The ladder's grades over the hub list every grade as a title row: its badge
        // by its place among the grades, its name and its lines; their close shows
        // the hub again, whose close leads to the menu.
        {.name = "TheLaddersGradesListEachGradeAsATitleRow",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 220, 455) + TapAt("title.rows.LadderGradesWindow.3", 20, 160, 417) +
          TapAt("LadderGradesWindow.gone.1", 20, 280, 455),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("LadderGradesWindow.open.1"), Settled("MainMenuWindow.open.2"), "probe: quit at end MainMenuWindow.settled.2"},
         .goldens = {"title-rows.LadderGradesWindow"},
         .listed = {{"probe: title row LadderGradesWindow ", {"01 ladder_grade_1 Bronze | The first grade", "02 ladder_grade_2 Silver | The second grade / Fights stronger seats", "03 ladder_grade_3 Gold | The third grade / Fights the strongest seats"}}}},
        // The ladder's rank rewards over the hub: a row each, its name and an icon
        // a prize of the table's ("Top ten": 10000 coins and 100 gems; "Top
        // hundred": 5000 coins); their close shows the hub again.
        {.name = "TheLaddersRankRewardsListARowEachWithItsPrizes",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 100, 455) + TapAt("LaddersAwardWindow.settled.1", 20, 160, 405),
         .end = "LaddersAwardWindow.left.1",
         .shown = {Settled("LaddersAwardWindow.open.1"), "probe: shown Name \"Top ten\" in LaddersAwardWindow.open.1",
          "probe: shown Name \"Top hundred\" in LaddersAwardWindow.open.1"},
         .inOrder = {{"probe: shown Name \"Top ten\" in LaddersAwardWindow.open.1", "probe: shown Count \"x10000\" in LaddersAwardWindow.open.1",
           "probe: shown Count \"x100\" in LaddersAwardWindow.open.1", "probe: shown Name \"Top hundred\" in LaddersAwardWindow.open.1",
           "probe: shown Count \"x5000\" in LaddersAwardWindow.open.1"}}},
        // The bracket's Opponents opens the arena on the players of the
        // player's half of the draw: a row of their entries and the first
        // one's page (Brannoc, his one card in its place and nine empty ones);
        // page 2 shows Ysolde with her own two cards, and the arena's close
        // leads back to the bracket.
        {.name = "TheCupsBracketOpensTheArenaOnTheOpponentsOfThePlayersHalf",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_vip, [{\"cup_p1\", 3}]}.\n",
         .end = "", .shown = {"pvp window: 3 opponents offered", "probe: shown Round \"1\" in PvpCupEntryWindow.open.1", "probe: shown Name \"Brannoc\" in PvpWindow.open.1",
          "probe: shown Value \"820\" in PvpWindow.open.1", "pvp opponent view: page 1 shows Brannoc with 1 cards, badge vip_3",
          "pvp opponent view: page 2 shows Ysolde with 2 cards, no badge", "probe: shown Label \"Opponent 1\" in PvpWindow.open.1",
          "probe: shown Label \"Opponent 3\" in PvpWindow.open.1"},
         // Brannoc's VIP level is said once, by his badge; the page buttons
         // say whose page they open, not a bare number.
         .notShown = {"probe: shown VipValue ", "probe: shown Label \"1\" in PvpWindow", "probe: shown Label \"3\" in PvpWindow"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupOpponents", "Panel2", 70, 450, "PvpWindow", -2, -2, false, {{160, 160}}},
          {"ArenaClose", "Panel2", 160, 440, "PvpCupBracketWindow", 295, 20, false}}},
        // A server that does not tell the cup's rounds (its answer no pair of
        // numbers): the front door still opens, its round said in words, not
        // a round 0.
        {.name = "TheCupsFrontDoorSaysItsRoundInWordsWhenTheServerTellsNone",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{rule, 'PvpResultCommand', [], {reply, [{'CommonReplyKey', 42}]}}.\n",
         .end = "", .shown = {"probe: shown Round \"Not begun yet\" in PvpCupEntryWindow.open.1"},
         .notShown = {"probe: shown Round \"0\""},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false}}},
        // The cup's bracket in its semi-finals, reached by taps: the first round's
        // winners (the player and the first of each pair) joined to their
        // semi-finals, the player's fight against the third entry, who won his match;
        // the bracket says what it is in its title, and its cross leads back to the menu.
        {.name = "TheCupsBracketInItsSemiFinalsJoinsTheFirstRoundsWinners",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_phase, {2, 1800}}.\n",
         .end = "", .shown = {"probe: shown Title \"Cup bracket\" in PvpCupBracketWindow.open.1", "probe: shown Name \"Ysolde\" in PvpCupFightWindow.open.1", "probe: shown CountdownCaption \"Time left in this phase\" in PvpCupFightWindow.open.1", "probe: shown Round \"2\" in PvpCupEntryWindow.open.1"}, .goldens = {"cup-bracket"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"FightClose", "Panel2", 230, 33, "PvpCupBracketWindow", 295, 20, false}}},
        // The hub's latest fight record names its opponent as a link: a tap on Fin's
        // name opens Fin's profile over the ladder, whose close leaves the ladder as
        // it was. The profile's close leaves the ladder standing, never the menu. The
        // link stands where the timeline taps: 376,825 on the 640x960 screen is
        // 188,412 of the touch's points.
        {.name = "TheLaddersLatestRecordOpensItsOpponentByTheLinkOnHisName",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 188, 412) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 400),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], ladder => #{logs => [{1704100000, \"p1002\", \"lose\", 5, \"Fin\", 0}]}}}.\n",
         .end = "PvpPlayerWindow.left.1",
         .shown = {Settled("LaddersWindow.open.1"), Settled("PvpPlayerWindow.open.1"), "probe: shown Name \"Fin\" in PvpPlayerWindow.open.1",
          "probe: quit at end PvpPlayerWindow.left.1"},
         .notShown = {"probe: settled MainMenuWindow.open.2 locked False open True", "probe: mark LaddersWindow.gone.1"},
         .listed = {{"probe: ladder record link ", {"player:p1002 at 376,825"}}}, .setup = &WriteLadderFriend},
        // A returning member dismantles two pieces from the sell screen's equipment
        // tab by taps: its dismantle button lists the free pieces of qualities 3 to
        // 5 (the two dawn blades and the dawn mail, not the boots), two taps pick
        // two of them (a tap on the shut dismantle before says that no piece is
        // picked) and the yield shows what is held and what they give (two
        // stones and 100 money each); the dismantle breaks them down on the server
        // without a warning, the result's OK lists the piece left, and the closes
        // lead back to the sell screen and the bag. Two of the four pieces are left.
        {.name = "TwoPiecesAreDismantledFromTheSellScreensEquipmentTabByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
          TapAt("SellWindow.settled.1", 20, 45, 45) + TapAt("EquipResolveWindow.settled.1", 5, 220, 425) +
          TapAt("EquipResolveWindow.settled.1", 20, 60, 90) +
          TapAt("EquipResolveWindow.settled.1", 50, 115, 90) + TapAt("EquipResolveWindow.settled.1", 80, 220, 425) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 100, 425) +
          TapAt("SellWindow.settled.2", 20, 290, 45),
         .rules = "{new_role_with, #{equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e2\">>, sid => 2003, exp => 0},"
                  " #{uid => <<\"e4\">>, sid => 2001, exp => 0}, #{uid => <<\"e5\">>, sid => 2002, exp => 0}]}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "StoreWindow.settled.2",
         .shown = {Settled("SellWindow.open.1"), Settled("EquipResolveWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("SellWindow.open.2"), Settled("StoreWindow.open.2"),
          "probe: shown Text \"Broken down!\nStrengthening Stone x4, money +200\" in MessageWindow.open.1",
          "probe: shown Text \"Pick the pieces to break down first.\" in MessageLineWindow.open.1"},
         .served = {"RESOLVE 2 pieces for {4,200}"}, .kept = {"money => 10300", "sid => 71196"},
         .keptCounts = {{"uid => <<\"e", 2}}},
        // On the dismantling screen a held piece shows its detail over the screen,
        // whose close brings the screen back with the piece picked before it still
        // picked: its dismantle breaks down that one piece, not the held one. The
        // piece's picture and its suit's stand in their frames over the window's
        // backdrop.
        {.name = "AHeldPieceOnTheDismantlingScreenShowsItsDetailAndKeepsThePicks",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
          TapAt("SellWindow.settled.1", 20, 45, 45) + TapAt("EquipResolveWindow.settled.1", 20, 60, 90) +
          "at mark EquipResolveWindow.settled.1 +50 begin touch 1 at 115,90\n"
          "at mark EquipAttrWindow.settled.1 +2 end touch 1\n" +
          TapAt("EquipAttrWindow.settled.1", 20, 285, 40) + TapAt("EquipResolveWindow.settled.2", 20, 220, 425) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 100, 425) +
          TapAt("SellWindow.settled.2", 20, 290, 45),
         .rules = "{new_role_with, #{equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}, #{uid => <<\"e4\">>, sid => 2001, exp => 0}]}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "StoreWindow.settled.2",
         .shown = {Settled("EquipResolveWindow.open.1"), Settled("EquipAttrWindow.open.1"), Settled("EquipResolveWindow.open.2"),
          Settled("MessageWindow.open.1"), Settled("StoreWindow.open.2"), "probe: shown Level \"Lv.1\" in EquipResolveWindow.open.1",
          "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1"},
         .goldens = {"equip-detail"}, .served = {"RESOLVE 1 pieces for"}},
        // A returning member breaks a card down from the card storage by taps: the
        // menu's more group opens the storage, whose resolve button opens the
        // resolve window; the first card offered is ticked and broken
        // down without a warning, the result's OK lists the cards left, and the
        // close shows the storage again; its sell button opens the sell screen on
        // the card tab, whose close shows the storage again. Nothing held of the
        // three props and no gain yet; the resolve window is kept with its card
        // ticked and the gains beside the amounts held.
        {.name = "ACardIsBrokenDownFromTheCardStorageByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
          TapAt("CardStoreWindow.settled.1", 20, 160, 335) + TapAt("ResolveWindow.settled.1", 20, 70, 90) +
          TapAt("ResolveWindow.settled.1", 50, 235, 425) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 85, 425) + TapAt("CardStoreWindow.settled.2", 20, 235, 335) +
          TapAt("SellWindow.settled.1", 20, 290, 45),
         .end = "CardStoreWindow.settled.3",
         .shown = {Settled("CardStoreWindow.open.1"), Settled("ResolveWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("CardStoreWindow.open.2"), Settled("SellWindow.open.1"), Settled("CardStoreWindow.open.3"),
          "probe: shown Yield1 \"0\" in ResolveWindow.open.1", "probe: shown Label \"Cards\" in SellWindow.open.1"},
         .goldens = {"resolve-ticked"}, .served = {"RESOLVE 1 cards for "}},
        // The board of bulletins from the menu's bulletin entry: the login's board
        // text, the two activity bulletins the server lists and the third it
        // pushes after the new bulletins' reply, each with its kind's tag, in the
        // order of their ids; a row's tap shows its bulletin's texts, Back the list
        // again and the close the menu. The new bulletins are asked for once.
        {.name = "TheBulletinBoardListsTheServedAndThePushedBulletinsAndShowsOneByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 235, 390) +
          TapAt("bulletins.listed.4", 20, 160, 151) + TapAt("bulletin.detail", 20, 160, 390) + TapAt("touch.rest.4", 20, 285, 80),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BulletinWindow.open.1"), "probe: mark MainMenuWindow.settled.2",
          "probe: bulletin detail Harvest fair | The harvest fair is on in town all week. / "
          "Every mission won pays double money until Sunday."},
         .goldens = {"bulletin-board"}, .commands = {{"bulletin_new", 1}},
         .listed = {{"probe: bulletin row ", {"01 Welcome to the realm", "02 [Event] Harvest fair", "03 [Notice] Arena season", "04 [Update] Evening rest"}}}},
        // A friendly ladder fight by taps: the hub's friends list Fin, whose fight
        // plays a real battle against his team under the blank cover. Fin's knight
        // beats the member's team; a friendly fight moves no seat and gives no
        // honour, so the battle says its value in a line instead of the ladder's
        // result and comes back to the ladder with no result window, no ladder
        // fight spent. The friendly fight is counted for the day, and the server
        // keeps it in the member's record.
        {.name = "AFriendIsFoughtFromTheLaddersFriendsAndTheBattleComesBackToTheLadder",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 135, 100) + TapAt("ladder.friends.listed", 20, 200, 110) +
          TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n", .end = "LaddersWindow.settled.2",
         .shown = {Settled("LaddersWindow.open.1"), Settled("LadderFriendsWindow.open.1"), Settled("LaddersWindow.open.2"),
          "probe: ladder friend row \"Fin\"", "probe: ladder friends 1/20",
          "probe: shown Text \"Result: lost; no honour is lost\" in MessageLineWindow.open.1",
          "probe: shown Fights \"Fights 10/10\" in LaddersWindow.open.2"},
         .notShown = {"probe: settled LaddersFightWindow.open.1", "battle end: back to the feature"},
         .kept = {"friend_fights => 1"}, .frames = 20000, .setup = &WriteLadderFriend,
         .outputCounts = {{"ladder: friendly fight 1 today, started", 1}, {"battle: the end / return 7 to scene 1", 1}},
         .servedCounts = {{"BATTLE friend lost", 1}}},
        // Ladder fights the server refuses bring no battle: a friendly fight's
        // refusal opens the ladder again in the blank cover's place with the
        // server's message over it, whose OK leaves the ladder free; a seat's then
        // does the same with the ladder's own message, never the menu. The refused
        // friendly fight still counts for the day.
        {.name = "LadderFightsTheServerRefusesLeaveTheLadderFree",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 135, 100) + TapAt("ladder.friends.listed", 20, 200, 110) +
          TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 70, 190) +
          TapAt("MessageWindow.settled.2", 20, 160, 267),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n"
                  "{rule, 'LadderFightCommand', [], {reply, [{'CommonReplyKey', \"Fin is in another fight.\"}]}}.\n",
         .end = "MessageWindow.left.2",
         .shown = {Settled("LaddersWindow.open.2"), Settled("MessageWindow.open.1"), Settled("LaddersWindow.open.3"),
          Settled("MessageWindow.open.2"), "probe: shown Text \"Fin is in another fight.\" in MessageWindow.open.1",
          "probe: shown Text \"The fight could not start.\" in MessageWindow.open.2"},
         .notShown = {Settled("MainMenuWindow.open.2")}, .frames = 20000, .setup = &WriteLadderFriend,
         .outputCounts = {{"ladder: friendly fight 1 today, refused", 1}, {"battle: the end / return", 0}}},
        // The merit shop from the cup's door, with the merit the role holds. The
        // first visit buys one star dust (30 merit) by the row's buy, the box's
        // buy and the told purchase's OK; the second finds the merit left, and the
        // radiant stone (500) refused in words by the box, which its close leaves.
        // The role keeps the merit left and the dust.
        {.name = "TheCupsDoorLeadsToTheMeritShopWithTheRolesMerit",
         .timeline = TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("BuyWindow.settled.2", 20, 100, 360) + TapAt("MessageWindow.settled.2", 20, 160, 267) +
          TapAt("MessageWindow.left.2", 20, 220, 360),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{merit => 120}}.\n",
         .end = "",
         .shown = {"probe: shown Merit \"120\" in MeritShopWindow.open.1", "Star Dust\" in MeritShopWindow.open.1",
          "probe: shown Name \"Star Dust\" in BuyWindow.open.1", "probe: shown Price \"30\" in BuyWindow.open.1",
          "probe: shown Text \"Bought Star Dust x1.\" in MessageWindow.open.1", "probe: shown Merit \"90\" in MeritShopWindow.open.2",
          "probe: shown Price \"500\" in BuyWindow.open.2", "probe: shown Text \"Not enough merit.\" in MessageWindow.open.2"},
         .commands = {{"shop_buy", 1}}, .kept = {"merit => 90", "sid => 71154"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupMeritShop", "Panel2", 160, 410, "MeritShopWindow", 160, 405, false, {{245, 165}}, 0, 0, "MessageWindow.left.1", true},
          {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupMeritShop", "Panel2", 160, 410, "MeritShopWindow", 160, 405, false, {{245, 202}}, 0, 0, "BuyWindow.left.2", true}},
         .commandsInOrder = {"shop_list"}},
        // A cup fight by taps from the cup's door: the bracket, the fight, both
        // sides' lineups, whose fight attacks. The fight cannot be skipped; the
        // HUD's return takes it to its end. The result shows the opponent fought
        // with his scout at its place; the bracket that comes back under it is
        // hidden by it as it slides in (whether it was fully in first, one
        // arrival more, is the machine's speed), and the cross on the bracket the
        // result's close shows leads to the menu. The won fight gives the new
        // role's card c1, of no experience before, its 35 and the role its merit;
        // the result asks for the cup once more after the fight.
        {.name = "ACupFightIsFoughtByTapsAndComesBackToItsResultOverTheBracket",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("PvpResultWindow.settled.1", 20, 255, 380) +
          TapAt("PvpCupBracketWindow.settled.after.PvpResultWindow.gone.1", 20, 295, 20),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{cup_card_exp, 35}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {Settled("MainMenuWindow.open.3"), "battle: the end", "battle hud: the battle goes to its end",
          "probe: shown Name \"Brannoc\" in PvpResultWindow.open.1", "probe: shown Level \"Lv.1\" in PvpResultWindow.open.1",
          "probe: shown Name \"Scout\" in PvpResultWindow.open.1", "battle: experience shown for 1 +35",
          // The opponent's power says what it counts.
          "probe: shown Value \"Power 820\" in PvpResultWindow.open.1",
          // The first round won: the next is the cup's second, its rounds
          // numbered from the server's first (the label stamped in after).
          "probe: label Round \"2\" active"},
         .served = {"\nBATTLE pvp won"}, .kept = {"merit => 10"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false}},
         .servedListed = {{"CARD EXP ", {"1=35"}}}, .commandsInOrder = {"pvp_fight", "pvp_info", "pvp_result"}},
        // A lost cup fight (its opponent far too strong), a PvP fight with
        // nothing to show, leaves no defeat hints: it goes back to the
        // bracket at once, under the result that says the player is out.
        {.name = "ALostCupFightComesBackToItsResultOverTheBracket",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{opponent, pvp, [{105, 60}, {105, 60}, {105, 60}]}.\n",
         .end = "PvpResultWindow.settled.1",
         .shown = {"battle battle_3 / mode_1", "battle: the end", "probe: shown Headline \"Defeat\" in PvpResultWindow.open.1",
          "probe: shown Info \"You are out of the cup.\" in PvpResultWindow.open.1"},
         .notShown = {"battle end: lost"},
         .served = {"\nBATTLE pvp lost"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false}}},
        // A cup fight whose experience raises the card's level: the level it
        // reaches pops up over the card on the board as the battle ends, and goes;
        // its words keep clear of the channel's button where it starts all along.
        // The two lineups come before the attack: their Fight starts it.
        {.name = "ACupFightThatRaisesTheCardsLevelPopsTheLevelOverIt",
         .timeline = TapAt("BattleLineupWindow.settled.1", 20, 220, 405) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{cup_card_exp, 3000}.\n",
         .end = "PvpResultWindow.settled.1",
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false}},
         .computed = [](const std::string& output, const std::string& lines) {
             const std::vector<std::string> gains = LinesStartingWith(output, "battle: experience shown for 1 +3000 level ");
             ASSERT_EQ(gains.size(), 1u) << output;
             EXPECT_EQ(LinesStartingWith(lines, "probe: pop "), std::vector<std::string>{"\"Level " + gains.front() + "!\" over a card clear of the button True"})
                 << lines;
         }},
        // The cup's points window shows a point coming back on the role's clock:
        // the role has two of ten and has waited all but half a minute of the
        // next, so the full attack (it takes exactly three) opens the window at
        // two with the half minute counting down; once the point has come the bar
        // stands at three, and the window's close leads back to the fight, the
        // bracket and the menu. No fight is fought: the two points could not pay
        // the full attack.
        {.name = "TheCupsPointsWindowShowsAPointComeBackOnTheRolesClock",
         .timeline = TapAt("pvpuse.points.3", 20, 160, 345) + TapAt("PvpCupFightWindow.settled.2", 20, 230, 33) +
          TapAt("PvpCupBracketWindow.settled.2", 20, 295, 20),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{pvp_points => 2, pvp_points_elapsed => 1770000}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: shown Points \"2/10\" next \"Next point in 00:00:", Settled("PvpCupFightWindow.open.2"), Settled("MainMenuWindow.open.3")},
         .commands = {{"pvp_fight", 0}},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"FullAttack", "Panel2", 260, 375, "PvpUseWindow", -2, -2, false}},
         .inOrder = {{"probe: mark pvpuse.points.2 ", "probe: mark pvpuse.points.3 "}},
         .anyOf = {{"probe: shown Points \"3/10\" next \"Next point in 00:29:", "probe: shown Points \"3/10\" next \"Next point in 00:30:00"}}},
        // The cup's final won by taps against the winner of the other semi-final,
        // the fifth player: the result names the player the cup's winner, and its
        // close brings the champion's awards over the bracket once they have come
        // with the fight: the cup's first round, as the server numbers it, stamped, the prizes the server gave (two
        // potions) popping in, shown and kept, and its close back to the bracket,
        // whose cross leads to the menu.
        {.name = "TheCupsFinalWonByTapsShowsTheChampionsAwardsOverTheBracket",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_phase, {3, 1800}}.\n"
                  "{pvp_cup_first_round, 7}.\n"
                  "{pvp_cup_champion, [{3, 71003, 2}]}.\n",
         .end = "",
         .shown = {"probe: shown Name \"Oderic\" in PvpCupFightWindow.open.1", "probe: shown Name \"Oderic\" in PvpResultWindow.open.1",
          "probe: shown Info \"You have won the cup!\" in PvpResultWindow.open.1", "probe: shown Count \"x2\" in PvpAwardWindow.open.1",
          "probe: shown Value \"Round 7\" in PvpAwardWindow.open.1"},
         .served = {"\nBATTLE pvp won"}, .kept = {"#{count => 2,sid => 71003}"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
          {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
          {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false},
          {"ResultClose", "Panel2", 255, 380, "PvpAwardWindow", 160, 340, true},
          {"BracketClose", "Panel2", 295, 20, "MainMenuWindow", -2, -2, false}},
         .servedCounts = {{"CUP champion", 1}}},
        // While the cup takes its entries, its front door's enter leads to the
        // cup's opponents, one a page: the arrow turns to the second, whose full
        // attack (the new role's bar is full) fights him at once; the battle's
        // result names him.
        {.name = "TheCupsOpponentsArePagedAndTheSecondPagesOpponentIsFought",
         .timeline = TapAt("PvpCupOpponentsWindow.settled.1", 5, 285, 165) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{pvp_cup_state, sign_up}.\n",
         .end = "",
         .shown = {"probe: shown Name \"Brannoc\" in PvpCupOpponentsWindow.open.1", "probe: shown Name \"Ysolde\" in PvpResultWindow.open.1",
          "battle: the end", "battle hud: the battle goes to its end"},
         .steps = {{"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
          {"CupEnter", "Panel2", 160, 290, "PvpCupOpponentsWindow", -2, -2, false},
          {"FullAttack", "Panel2", 260, 340, "BattleLineupWindow", -2, -2, false},
          {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false}},
         .commandsInOrder = {"pvp_fight"}},
        // The bag's use of a prop held more than once asks how many in the prop
        // count box: the store's healing draughts (three held) open it from their
        // use button with their name and what the use is for; its max makes it
        // three and its use spends all three on the server, whose stamina is told
        // in a line over the bag. The box is read by the legibility check.
        {.name = "TheBagsHealingDraughtsAskHowManyInThePropCountBoxAndAreUsed",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 281, 289) + TapAt("PropCountWindow.settled.1", 20, 255, 225) +
          TapAt("PropCountWindow.settled.1", 40, 110, 300),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageLineWindow.left.1",
         .shown = {Settled("PropCountWindow.open.1"), "probe: shown Title \"Use Healing Draught for stamina\" in PropCountWindow.open.1",
          "probe: shown Count \"1\" in PropCountWindow.open.1", "probe: settled PropCountWindow.gone.1",
          "probe: shown Text \"Stamina +30\" in MessageLineWindow.open.1"},
         .served = {"PROP used 71001 x3"}, .listed = {{"probe: legibility new PropCountWindow", {}}}, .switches = LegibilitySwitches},
        // Other players' heroes stand on the road with their names over their
        // figures. The road's window is read by the legibility check with the
        // names shown on it, each time more of them show: no name is drawn over
        // the road's head-up values, or cut or covered.
        {.name = "TheRoadsVisitorsNamesAreReadWithItsWindowAndStayClearOfItsValues",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{rule, 'MissionPlayerListCommand', [], {reply, [{'CommonReplyKey', [{\"p2\", \"Bea\", 3, 1, 2, \"1\", []}, "
                  "{\"p3\", \"Cid\", 4, 0, 1, \"2\", []}, {\"p4\", \"Dora\", 2, 0, 1, \"1\", []}]}]}}.\n",
         .end = "road.names.1", .listed = {{"probe: legibility new ", {}}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
          {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode}, {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"}},
         .switches = LegibilitySwitches,
         .computed = [](const std::string&, const std::string& lines) {
             // The names were read, the last time with more than none shown.
             const std::vector<std::string> read = LinesStartingWith(lines, "probe: legibility road names ");
             ASSERT_FALSE(read.empty()) << lines;
             EXPECT_NE(read.back().rfind("0 ", 0), 0u) << read.back();
         }},
        // A chapter mission's preparation steps through the chapter's missions
        // the player has reached: the mission screen's first mission opens it on
        // the forest's edge, its next arrow prepares the old bridge, its previous
        // arrow the forest's edge again (both arrows clear of the channel's
        // floating button, which stands at the middle of the left edge), and the
        // close leads back to the mission screen.
        {.name = "AChapterMissionsPreparationStepsThroughTheChaptersMissions",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.2",
         .listed = {{"probe: prepare mission ", {"\"Forest edge\" fight open", "\"Old bridge\" fight open", "\"Forest edge\" fight open"}},
          {"probe: legibility new TeamPrepareWindow", {}}},
         .taps = {{"MainMenuWindow.settled.1", 35, 390, "MissionWindow"}, {"MissionWindow.settled.1", 160, 180, "TeamPrepareWindow"},
          {"prepare.mission.1", 240, 265, nullptr}, {"prepare.mission.2", 80, 265, nullptr},
          {"prepare.mission.3", 215, 370, "MissionWindow"}},
         .switches = LegibilitySwitches},
        // The expedition's current stage on its route opens its opponent: the
        // served warden with his two cards in the first and fourth of five places,
        // the second fallen (the fourth place's scout is the fallen one), the shown
        // card's name beside them. Prepare leads on to the supply window on the
        // member's army, where his wounded main card (20 HP kept) is healed by a
        // tap for the 5 of the 100 supply points its place says healing costs
        // ("Heal" by the cost); the server keeps 95 and forgets the
        // wound.
        {.name = "TheExpeditionsOpponentLeadsToItsSuppliesWhereAWoundedCardIsHealedByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 48, 145),
         .rules = "{new_role_with, #{expedition => #{states => [{<<\"1\">>, 20, 100}]}}}.\n", .end = "expedition.supplied.1",
         .shown = {Settled("ExpeditionWindow.open.1"), Settled("ExpeditionPlayerWindow.open.1"), Settled("ExpeditionSupplyWindow.open.1"),
          "probe: shown Value \"100\" in ExpeditionSupplyWindow.open.1", "probe: shown Supply \"95\" cards 1 ",
          "probe: shown CostCaption \"Heal\" in ExpeditionSupplyWindow.open.1"},
         .goldens = {"expedition-opponent", "expedition-supply"}, .commands = {{"expedition_buy", 1}}, .kept = {"supply => 95"},
         .gone = {"<<\"1\">>,20"},
         .anyOf = {{"probe: shown Name \"Border warden\" in ExpeditionPlayerWindow.open.1", "probe: shown Name \"Border warden\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Value \"12\" in ExpeditionPlayerWindow.open.1", "probe: shown Value \"12\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Value \"640\" in ExpeditionPlayerWindow.open.1", "probe: shown Value \"640\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown CardName \"Archer\" in ExpeditionPlayerWindow.open.1", "probe: shown CardName \"Archer\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Level \"Lv.12\" in ExpeditionPlayerWindow.open.1", "probe: shown Level \"Lv.12\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Level \"Lv.10\" in ExpeditionPlayerWindow.open.1", "probe: shown Level \"Lv.10\" in ExpeditionSupplyWindow.open.1"},
          {"probe: shown Formation \"Formation: Vanguard Line\" in ExpeditionPlayerWindow.open.1", "probe: shown Formation \"Formation: Vanguard Line\" in ExpeditionSupplyWindow.open.1"}}},
        // A member four stages into the route, its first four boxes opened, fights
        // the fifth stage's scout, left with 1 HP by an earlier fight, and wins:
        // the battle's way back opens the route on the sixth stage, scrolled to it,
        // and plays the won stage's path, its dots to the fifth box, the box's mark
        // and the dots on to the sixth stage, which is then marked. The fifth box,
        // reached by the win, opens with its awards. The route before the fight
        // stands on the fifth stage of fifteen.
        {.name = "AWonExpeditionStageExtendsTheRoutesPathAndItsBoxOpens",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 270) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + TapAt("expedition.advanced.1", 20, 160, 305),
         .rules = "{new_role_with, #{expedition => #{stage => 4}, expedition_claimed => [1, 2, 3, 4]}}.\n"
                  "{expedition_opponent, #{name => <<\"Sleepy scout\">>, id => <<\"p9002\">>, level => 1, power => 10, card => 101,\n"
                  "    head => 1, badge => 0, cards => [{101, <<\"s1\">>, 1, 300, 1}], states => [{<<\"s1\">>, 1, 300}]}}.\n",
         .end = "AllAwardViewWindow.settled.1",
         .shown = {"battle end: back to the expedition", "probe: shown StageText \"Stage 5 of 15\" in ExpeditionWindow.open.1",
          "probe: shown Map \"stage 6, 30 dots, scrolled to 560, marker on 6, box marked 5\" in expedition.advanced.1",
          "expedition map: stage 6 reached, 30 dots, scrolled to 560"},
         .goldens = {"expedition-map"}, .kept = {"expedition_claimed => [5,1,2,3,4]"},
         .servedCounts = {{"EXPEDITION fight won", 1}}},
        // The route's last stage won: the map opens past its last stage, scrolled
        // as far as it goes towards the last box (the only one still closed), and
        // the won stage's path runs to that box and marks it; no stage is left to
        // mark. The player then drags the map up by its ground, back towards the
        // stages passed, where it stays.
        {.name = "TheExpeditionsLastStageWonDrawsThePathToItsBoxAndMarksNoStage",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 130) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          TapAt("ExpeditionSupplyWindow.settled.1", 20, 160, 385) + DragBetween("expedition.advanced.1", 20, 200, 300, 200, 200),
         .rules = "{new_role_with, #{expedition => #{stage => 14}, expedition_claimed => [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]}}.\n"
                  "{expedition_opponent, #{name => <<\"Sleepy scout\">>, id => <<\"p9002\">>, level => 1, power => 10, card => 101,\n"
                  "    head => 1, badge => 0, cards => [{101, <<\"s1\">>, 1, 300, 1}], states => [{<<\"s1\">>, 1, 300}]}}.\n",
         .end = "expedition.dragged",
         .shown = {"probe: shown StageText \"Stage 15 of 15\" in ExpeditionWindow.open.1",
          "probe: shown Map \"stage 16, 87 dots, scrolled to 1540, marker on , box marked 15\" in expedition.advanced.1"},
         .kept = {"stage => 15"}, .servedCounts = {{"EXPEDITION fight won", 1}},
         .computed = [](const std::string&, const std::string& lines) {
             // Dragged by 200 of the map's units, it stands between its first
             // stages and its limit.
             const size_t dragged = lines.find("probe: shown Map \"dragged to ");
             ASSERT_NE(dragged, std::string::npos) << lines;
             const int offset = std::atoi(lines.c_str() + dragged + std::strlen("probe: shown Map \"dragged to "));
             EXPECT_LE(offset, 1340) << lines;
             EXPECT_GE(offset, 0) << lines;
         }},
        // The supply window with 3 supply points: the main card dragged onto a
        // substitute's place is refused and stays; a tap on the wounded main card
        // and Heal all each name their cost and send nothing; the main card dragged
        // onto the next line-up place moves there, and the server keeps the order.
        {.name = "TheExpeditionsSupplyWindowRefusesShortSupplyAndKeepsTheMainCardInTheLineUp",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 365) +
          TapAt("ExpeditionWindow.settled.1", 20, 85, 340) + TapAt("ExpeditionPlayerWindow.settled.1", 20, 235, 390) +
          DragBetween("ExpeditionSupplyWindow.settled.1", 20, 48, 145, 48, 225) + TapAt("MessageLineWindow.left.1", 10, 48, 145) +
          TapAt("MessageLineWindow.left.2", 10, 60, 385) + DragBetween("MessageLineWindow.left.3", 10, 48, 145, 104, 145),
         .rules = "{new_role_with, #{expedition => #{supply => 3, states => [{<<\"1\">>, 20, 100}]}}}.\n", .end = "expedition.ordered.1",
         .shown = {"\"The main card stays in the line-up.\" in MessageLineWindow.open.1",
          "\"Healing costs 5 supply points.\" in MessageLineWindow.open.2", "\"Healing costs 30 supply points.\" in MessageLineWindow.open.3",
          "Order \"1 at 01\" in expedition.ordered.1"},
         .commands = {{"expedition_buy", 0}}, .kept = {"supply => 3", "team => [<<\"-\">>,<<\"1\">>,<<\"-\">>"}},
        // The leader answers the two applications to his guild from the home's
        // applications (read with the member tab), by the rows' own buttons: Fin's
        // accept takes him in, Gil's refuse drops his application; each answer
        // takes its row off the list.
        // Each applicant's id as codes are shown: the server's digits, then the
        // role's serial. The accept, then the refuse of the row that moved up.
        {.name = "AGuildLeaderAcceptsOneApplicationAndRefusesTheOtherByTheRowsButtons",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 85, 45) + TapAt("touch.rest.3", 5, 35, 45) +
          TapAt("touch.rest.4", 5, 92, 330) + TapAt("GuildAppWindow.settled.1", 20, 225, 115) +
          TapAt("touch.rest.6", 5, 275, 115),
         .rules = kGuildLeaderRole, .end = "touch.rest.7",
         .shown = {"probe: shown Name \"Fin\" in GuildAppWindow.open.1", "probe: shown Name \"Gil\" in GuildAppWindow.open.1",
          "probe: shown Id \"11002\" in GuildAppWindow.open.1", "probe: shown Id \"11003\" in GuildAppWindow.open.1",
          "probe: shown IdCaption \"Player ID:\" in GuildAppWindow.open.1", "probe: shown Title \"Applications\" in GuildAppWindow.open.1",
          "probe: shown Label \"Accept\" in GuildAppWindow.open.1", "probe: shown Label \"Refuse\" in GuildAppWindow.open.1"},
         .frames = 20000, .setup = &WriteGuildWithTwoApplications,
         // The home's members follow the one taken in.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .commandsListed = {{"guild.pending_", {"guild.pending_list", "guild.pending_accept", "guild.pending_answer"}}},
         .records = {{"run/roles/p1002.terms", {"guild =>", "id => <<\"g1\">>"}, {}}, {"run/roles/p1003.terms", {}, {"guild"}}},
         .checked = [](const RoadRun& run) { ExpectGuildWindowsTrue(run.lines, "guild accept"); }},
        // The leader of a guild of two, by taps: the main screen's members, Fin's
        // row opens his management, whose appointment makes him vice leader at once
        // (the window goes, the list is read again); his row again offers the
        // dismissal, and the cross leaves it. The leader's leave is refused while Fin
        // stays. The notice's dialog is made editable, typed into and saved; the
        // declaration's, pressed twice unchanged, sends nothing. The home's rankings
        // open on the second ranking with the strip's first tab; their donation
        // gives Ann contribution, which the first ranking shows; their close shows
        // the home again, whose close leads back to the menu.
        // The leader looking at a plain member while the guild has no vice
        // leader: the lead, the appointment and the expel. Once Fin is made vice
        // leader, the same button dismisses him; the close leaves both alone. The
        // two texts' dialogs open on the guild's texts, the notice edited, the
        // declaration left as it was. The donation from the rankings gives Ann 10
        // contribution, which the first ranking shows once the members are read
        // again; the rankings' close shows the home again. A tap on the
        // donation's cross while the thanks are shown changes nothing: the
        // donation leaves only by the cross tapped after the box's button has
        // closed the box.
        {.name = "AGuildLeaderManagesHisMemberAndHisGuildsTextsAndRankingsByTaps",
         .timeline = [] {
             std::string timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
                 TapAt("GuildMemberWindow.settled.1", 20, 270, 125) + TapAt("GuildManagerWindow.settled.1", 20, 160, 205) +
                 TapAt("GuildManagerWindow.left.1", 20, 270, 125) + TapAt("GuildManagerWindow.settled.2", 20, 255, 135) +
                 TapAt("GuildManagerWindow.left.2", 20, 57, 443) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
                 TapAt("MessageWindow.left.1", 20, 160, 405) + TapAt("GuildMainWindow.settled.2", 20, 285, 45) +
                 TapAt("GuildMasterInterfaceWindow.settled.1", 20, 160, 295);
             for (int i = 0; i < 30; ++i)
                 timeline += "at mark GuildMasterInterfaceWindow.settled.1 +" + std::to_string(24 + i) + " key 8\n";
             timeline += "at mark GuildMasterInterfaceWindow.settled.1 +56 text \"Hold the bridge\"\n" +
                 TapAt("GuildMasterInterfaceWindow.settled.1", 60, 160, 295) + TapAt("GuildMasterInterfaceWindow.left.1", 20, 285, 75) +
                 TapAt("GuildMasterInterfaceWindow.settled.2", 20, 160, 295) + TapAt("GuildMasterInterfaceWindow.settled.2", 50, 160, 295) +
                 TapAt("GuildMasterInterfaceWindow.left.2", 20, 105, 430) + TapAt("GuildMainJoinWindow.settled.1", 20, 255, 300) +
                 TapAt("GuildInsideRankWindow.settled.1", 20, 160, 420) + TapAt("GuildDonateWindow.settled.1", 20, 160, 218) +
                 TapAt("MessageWindow.settled.2", 20, 275, 115) + TapAt("MessageWindow.settled.2", 40, 160, 267) +
                 TapAt("MessageWindow.left.2", 20, 275, 183) +
                 TapAt("GuildDonateWindow.left.1", 20, 70, 55) + TapAt("guild.inside.ranking.1", 20, 265, 420) +
                 TapAt("GuildMainJoinWindow.settled.2", 20, 160, 435);
             return timeline;
         }(),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), Settled("GuildManagerWindow.open.1"), Settled("GuildManagerWindow.open.2"),
          Settled("MessageWindow.open.1"), Settled("GuildMainWindow.open.2"), Settled("GuildMasterInterfaceWindow.open.1"),
          Settled("GuildMasterInterfaceWindow.open.2"), Settled("GuildInsideRankWindow.open.1"), Settled("GuildDonateWindow.open.1"),
          Settled("GuildMainJoinWindow.open.2"), Settled("MainMenuWindow.open.2"),
          "probe: shown Label \"Hand over the lead\" in GuildManagerWindow.open.1", "probe: shown Label \"Make vice leader\" in GuildManagerWindow.open.1",
          "probe: shown Label \"Expel\" in GuildManagerWindow.open.1", "probe: shown Label \"Make elder\" in GuildManagerWindow.open.1",
          "probe: shown Label \"Dismiss the vice leader\" in GuildManagerWindow.open.2",
          "probe: settled GuildManagerWindow.gone.2 locked False open False",
          "probe: shown Text \"A leader cannot leave while other members remain.\" in MessageWindow.open.1",
          "probe: shown Title \"The guild's notice\" in GuildMasterInterfaceWindow.open.1",
          "probe: shown Label \"Welcome to the wardens.\" in GuildMasterInterfaceWindow.open.1",
          "probe: shown Title \"The guild's declaration\" in GuildMasterInterfaceWindow.open.2",
          "probe: shown Label \"10000 money: 10 contribution (1 a day)\" in GuildDonateWindow.open.1",
          "probe: shown Label \"20 gems: 30 contribution\" in GuildDonateWindow.open.1",
          "probe: shown Text \"Thank you! You gained 10 contribution.\" in MessageWindow.open.2",
          "probe: guild inside ranking 1 row \"Ann\" 10"},
         .commands = {{"guild.appoint_vice", 1}, {"guild.notice", 1}, {"guild.declaration", 0}, {"guild.quit", 0}},
         .frames = 20000, .setup = &WriteGuildWithLeaderAndMember,
         .outputCounts = {{"probe: guild inside ranking 1 row ", 1}},
         .inOrder = {{"probe: mark MessageWindow.left.2 ", "probe: mark GuildDonateWindow.left.1 "}},
         .records = {{"run/roles/p1002.terms", {"job => 2"}, {}}, {"run/shared/guild-g1.terms", {"Hold the bridge"}, {}}}},
        // The leader expels Fin from his row's management, confirmed in the
        // question: the members' count follows the one who left, held to the
        // members' records after the expel, planted both ways.
        {.name = "AGuildLeaderExpelsHisMemberAndTheMembersCountFollows",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 270, 125) + TapAt("GuildManagerWindow.settled.1", 20, 160, 245) +
          TapAt("MessageWindow.settled.1", 20, 205, 270),
         .rules = kGuildLeaderRole, .end = "touch.rest.5",
         .shown = {"probe: shown Label \"Expel\" in GuildManagerWindow.open.1"},
         .commands = {{"guild.kick", 1}},
         .frames = 20000, .setup = &WriteGuildWithLeaderAndMember,
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .computed = [](const std::string&, const std::string& lines) { ExpectWindowsFollowTheirActions(lines, "guild expel"); },
         .records = {{"run/roles/p1002.terms", {}, {"guild =>"}}}},
        // The leader opens the wardens' first realm for the guild's funds and looks
        // at its prizes: an entry's tap opens its queue, whose apply takes him in at
        // once; the other prize's apply asks to move him and does; the first queue
        // is empty again, and the second's withdraw asks and takes him out. The
        // realm's close shows the home again.
        // The ways to pay for the opening, a row each with its price; a tap on an
        // entry opens its queue once. The realm's two prizes, nobody in their
        // queues. In no queue, the first application asks nothing; the second
        // asks to move, naming both prizes in their quality colours and the place
        // left. Moved: the first queue is empty again, and he is first in the
        // second, whose control withdraws after its question. The server's queues
        // of the realm's two prizes hold nobody after the withdrawal.
        {.name = "ARealmsPrizeIsAppliedForAndWithdrawnFromByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
          TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
          TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
          TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 100, 240) +
          TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 160, 385) +
          TapAt("GuildMijingAwardListWindow.settled.1", 20, 160, 100) +
          TapAt("GuildMijingAwardApplyListWindow.settled.1", 20, 160, 405) +
          TapAt("GuildMijingAwardApplyListWindow.left.1", 20, 160, 145) +
          TapAt("GuildMijingAwardApplyListWindow.settled.2", 20, 160, 405) + TapAt("MessageWindow.settled.1", 20, 205, 270) +
          TapAt("GuildMijingAwardApplyListWindow.left.2", 20, 160, 100) +
          TapAt("GuildMijingAwardApplyListWindow.settled.3", 20, 285, 65) +
          TapAt("GuildMijingAwardApplyListWindow.left.3", 20, 160, 145) +
          TapAt("GuildMijingAwardApplyListWindow.settled.4", 20, 160, 405) + TapAt("MessageWindow.settled.2", 20, 205, 270) +
          TapAt("GuildMijingAwardApplyListWindow.left.4", 20, 285, 65) + TapAt("GuildMijingAwardListWindow.left.1", 20, 220, 420),
         .rules = "{new_role_with, #{exp => 10500, gems => 500, guild => #{id => <<\"g1\">>, job => 4, contribution => 0, "
                  "contribution_total => 0, funds_given => 0, joined => 0}}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingWindow.left.1",
         .shown = {Settled("GuildMijingWindow.open.1"), Settled("GuildMijingAwardListWindow.open.1"),
          Settled("GuildMijingAwardApplyListWindow.open.1"), Settled("GuildMijingAwardApplyListWindow.open.2"), Settled("MessageWindow.open.1"),
          Settled("GuildMijingAwardApplyListWindow.open.3"), Settled("GuildMijingAwardApplyListWindow.open.4"), Settled("MessageWindow.open.2"),
          Settled("GuildMainJoinWindow.open.2"),
          "probe: shown Label \"Guild funds\" in GuildMijingOpenSelectWindow.open.1", "probe: shown Price \"Costs 500\" in GuildMijingOpenSelectWindow.open.1",
          "probe: shown Label \"Gems\" in GuildMijingOpenSelectWindow.open.1", "probe: shown Price \"Costs 100\" in GuildMijingOpenSelectWindow.open.1",
          "probe: shown Title \"Radiant Stone Count:2\" in GuildMijingAwardListWindow.open.1",
          "probe: shown Title \"Dawn Blade Count:1\" in GuildMijingAwardListWindow.open.1",
          "probe: shown Text \"You are in the queue of [ff35fc]Radiant Stone[-] as number 1. Leave it and apply for "
          "[3bceff]Dawn Blade[-]?\" in MessageWindow.open.1",
          "probe: shown Status \"Nobody has applied yet.\" in GuildMijingAwardApplyListWindow.open.3",
          "probe: shown Status \"You are number 1 in this queue.\" in GuildMijingAwardApplyListWindow.open.4",
          "probe: shown Name \"Ann\" in GuildMijingAwardApplyListWindow.open.4",
          "probe: shown Label \"Withdraw\" in GuildMijingAwardApplyListWindow.open.4",
          "probe: shown Text \"Leave this queue? You are number 1 in it.\" in MessageWindow.open.2"},
         .notShown = {"GuildMijingAwardApplyListWindow.open.5"}, .commands = {{"guild.allot", 3}},
         .frames = 20000, .setup = &WriteGuildWithLeaderAndMember,
         .outputCounts = {{"probe: shown Status \"Nobody has applied yet.\" in GuildMijingAwardListWindow.open.1", 2}},
         .records = {{"run/shared/guild-g1.terms", {"queues => #{1 => #{1 => [],2 => []}}"}, {}}}},
        // The leader's invitation by name, by taps: the home's invite, "Gus" typed
        // and searched by name in the search box; the player found shows with the
        // invite on, whose tap invites him (the server keeps the invitation in his
        // record). The leader's own name finds nobody and says so; the cross and
        // the home's close lead back to the menu.
        // The player's own name finds nobody (the server leaves him out): told,
        // with no player shown.
        {.name = "AGuildLeaderFindsAPlayerByNameAndInvitesHimByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 190, 300) + TapAt("GuildInviteMinWindow.settled.1", 20, 130, 210) +
          "at mark GuildInviteMinWindow.settled.1 +24 text \"Gus\"\nat mark GuildInviteMinWindow.settled.1 +26 key 13\n" +
          TapAt("GuildInviteMinWindow.settled.1", 32, 245, 210) + TapAt("FriendFindWindow.settled.1", 20, 215, 260) +
          TapAt("guild.invite.found.Gus", 20, 235, 164) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 275, 150) + TapAt("GuildInviteMinWindow.left.1", 20, 190, 300) +
          TapAt("GuildInviteMinWindow.settled.2", 20, 130, 210) +
          "at mark GuildInviteMinWindow.settled.2 +24 text \"Ann\"\nat mark GuildInviteMinWindow.settled.2 +26 key 13\n" +
          TapAt("GuildInviteMinWindow.settled.2", 32, 245, 210) + TapAt("FriendFindWindow.settled.2", 20, 215, 260) +
          TapAt("MessageWindow.settled.2", 20, 160, 267) + TapAt("MessageWindow.left.2", 20, 275, 150) +
          TapAt("GuildInviteMinWindow.left.2", 20, 160, 435),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildInviteMinWindow.open.1"), Settled("FriendFindWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("GuildInviteMinWindow.open.2"), Settled("FriendFindWindow.open.2"), Settled("MessageWindow.open.2"),
          Settled("MainMenuWindow.open.2"), "probe: shown Label \"Player name\" in FriendFindWindow.open.1",
          "probe: guild invite found \"Gus\" invite on", "probe: shown Text \"The invitation was sent.\" in MessageWindow.open.1",
          "probe: shown Text \"No player of that name was found.\" in MessageWindow.open.2"},
         .notShown = {"probe: guild invite found \"Ann\""}, .commands = {{"friend_search", 2}, {"guild.invite", 1}},
         .frames = 20000,
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::ofstream(root / "run/roles/p1003.terms")
                 << "{role_record, 1, #{uid => <<\"p1003\">>, name => <<\"Gus\">>, exp => 19000, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"g1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
                    " missions => [], team => [<<\"g1\">>]}}.\n";
         },
         .records = {{"run/roles/p1003.terms", {"guild_invitations => [<<\"g1\">>]"}, {}}}},
        // A vice leader of the wardens (their own leader leads) looks at Fin, a
        // plain member: the management offers neither the lead nor the vice
        // leader, only the expel and job 3. The expel asks with Fin's name, and
        // Fin leaves the guild at once; the members shown again count one less.
        {.name = "AViceLeaderExpelsAPlainMemberByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 270, 175) + TapAt("GuildManagerWindow.settled.1", 20, 160, 165) +
          TapAt("MessageWindow.settled.1", 20, 205, 270) + TapAt("GuildManagerWindow.left.1", 20, 160, 405) +
          TapAt("GuildMainWindow.settled.2", 20, 35, 75),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 2, contribution => 0, contribution_total => 0, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "GuildMemberWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), Settled("GuildManagerWindow.open.1"), Settled("MessageWindow.open.1"),
          Settled("GuildMemberWindow.open.2"), "probe: shown Count \"3/20\" in GuildMemberWindow.open.1",
          "probe: shown Label \"Expel\" in GuildManagerWindow.open.1", "probe: shown Label \"Make elder\" in GuildManagerWindow.open.1",
          "probe: shown Text \"Expel Fin from the guild?\" in MessageWindow.open.1", "probe: shown Count \"2/20\" in GuildMemberWindow.open.2"},
         .notShown = {"probe: shown Label \"Hand over the lead\" in GuildManagerWindow.open.1",
          "probe: shown Label \"Make vice leader\" in GuildManagerWindow.open.1", "probe: shown Name \"Fin\" in GuildMemberWindow.open.2"},
         .frames = 20000,
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::filesystem::remove(root / "run/shared/guild-g1.terms");
         },
         .servedCounts = {{"GUILD member expelled", 1}},
         .records = {{"run/roles/p1002.terms", {}, {"guild =>"}}}},
        // The guild home's shop tab lists the guild's goods as shop goods rows, its
        // prices in contribution: a row's tap shows the tonic's detail, its buy
        // opens the buy box at what the leader's 250 contribution pays for, and the
        // purchase the server makes takes 100 of it; the row then shows one of its
        // five bought and the home the contribution left. The list holds the
        // guild's ten goods, two rows in view: dragged up, it brings the
        // ninth and tenth into its rows.
        {.name = "TheGuildShopTabListsItsGoodsAsShopRowsAndBuysOneForContribution",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 135, 45) + TapAt("shop.rows.GuildMainJoinWindow.7", 20, 100, 105) +
          TapAt("PropAttrWindow.settled.1", 20, 160, 240) + TapAt("PropAttrWindow.gone.1", 20, 270, 105) +
          TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          DragBetween("MessageWindow.gone.1", 30, 100, 140, 100, 40) + DragBetween("MessageWindow.gone.1", 60, 100, 140, 100, 40) +
          DragBetween("MessageWindow.gone.1", 90, 100, 140, 100, 40) + TapAt("MessageWindow.gone.1", 180, 160, 435),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 250, contribution_total => 250, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("PropAttrWindow.open.1"), Settled("BuyWindow.open.1"), Settled("MessageWindow.open.1"),
          "probe: shown Name \"Breakthrough Stone\" in BuyWindow.open.1", "probe: shown Text \"Bought Breakthrough Stone x1.\" in MessageWindow.open.1"},
         .goldens = {"shop-rows.GuildMainJoinWindow"}, .commands = {{"shop_buy", 1}}, .kept = {"contribution => 150"},
         .listed = {{"probe: shop row GuildMainJoinWindow kind 3 ", {"01 [3bceff]Breakthrough Stone | x1 | Contribution 100 | 0/5 | Buy on",
           "02 [ff35fc]Radiant Stone | x1 | Contribution 50 | - | Buy on", "03 [ffffff]Healing Draught | x1 | Contribution 20 | - | Buy on",
           "04 [3bceff]Breakthrough Stone | x2 | Contribution 180 | - | Buy on", "05 [ff35fc]Radiant Stone | x2 | Contribution 90 | - | Buy on",
           "06 [ffffff]Healing Draught | x5 | Contribution 80 | - | Buy on", "07 [3bceff]Breakthrough Stone | x3 | Contribution 250 | - | Buy on",
           "01 [3bceff]Breakthrough Stone | x1 | Contribution 100 | 1/5 | Buy on", "08 [ff35fc]Radiant Stone | x3 | Contribution 130 | - | Buy on",
           "09 [3bceff]Breakthrough Stone | x5 | Contribution 300 | - | Buy on", "10 [ff35fc]Radiant Stone | x5 | Contribution 150 | - | Buy on"}}},
         .setup = &WriteGuildWithLeaderAndMember,
         // Its golden stands where the finger last lifted over the managers'
         // goods: frames undrawn run the game's second of rest before the
         // picture on a slow machine, which shows the goods' tip there.
         .everyFrameDrawn = true},
        // The guild's shop building, built to level 1, opens the guild shop, whose
        // list shows the same goods rows for contribution as the home's shop tab;
        // its back leads to the main screen and that screen's close to the menu.
        // The member's contribution stands by its caption.
        {.name = "TheGuildShopBuildingListsItsGoodsAsShopRows",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 225, 262) +
          TapAt("shop.rows.GuildShopWindow.10", 20, 160, 410) + TapAt("GuildMainWindow.settled.2", 20, 260, 430),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildShopWindow.open.1"), "probe: shown ContributionCaption \"Guild contribution\" in GuildShopWindow.open.1"},
         .goldens = {"shop-rows.GuildShopWindow"},
         .listed = {{"probe: shop row GuildShopWindow kind 3 ", {"01 [3bceff]Breakthrough Stone | x1 | Contribution 100 | 0/5 | Buy on",
           "02 [ff35fc]Radiant Stone | x1 | Contribution 50 | - | Buy on", "03 [ffffff]Healing Draught | x1 | Contribution 20 | - | Buy on",
           "04 [3bceff]Breakthrough Stone | x2 | Contribution 180 | - | Buy on", "05 [ff35fc]Radiant Stone | x2 | Contribution 90 | - | Buy on",
           "06 [ffffff]Healing Draught | x5 | Contribution 80 | - | Buy on", "07 [3bceff]Breakthrough Stone | x3 | Contribution 250 | - | Buy on",
           "08 [ff35fc]Radiant Stone | x3 | Contribution 130 | - | Buy on", "09 [3bceff]Breakthrough Stone | x5 | Contribution 300 | - | Buy on",
           "10 [ff35fc]Radiant Stone | x5 | Contribution 150 | - | Buy on"}}},
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>, buildings => #{<<\"2\">> => 1}}}.\n";
         }},
        // The guild's main screen of a leader whose guild raised its buildings to
        // mixed levels: the hall at 3, the shop at 1, the skill hall at 2 and the
        // fourth not built, each tinted and captioned by its level, and its log,
        // where nothing has happened yet, says so; its close leads back to the menu.
        {.name = "TheGuildsMainScreenShowsItsFourBuildingsAtTheirLevels",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 260, 430),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMainWindow.open.1"), "probe: shown Lines \"Nothing has happened yet.\" in GuildMainWindow.open.1"},
         .goldens = {"guild-main"},
         .setup = [](const std::filesystem::path& root) {
             WriteGuildWithLeaderAndMember(root);
             std::ofstream(root / "run/shared/guild-g1.terms")
                 << "{shared_record, 1, #{leader => <<\"p1001\">>, buildings => #{<<\"1\">> => 3, <<\"2\">> => 1, <<\"3\">> => 2}}}.\n";
         }},
        // The guild home's members tab of a leader in a guild of two: the tab reads
        // the members and shows their lines; the home's close leads to the menu.
        {.name = "TheGuildHomesMembersTabShowsItsMembersByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
          TapAt("GuildMainJoinWindow.settled.1", 20, 85, 45) + TapAt("guild.members.shown", 20, 160, 435),
         .rules = kGuildLeaderRole, .end = "MainMenuWindow.settled.2",
         .shown = {Settled("GuildMainJoinWindow.open.1"), "probe: mark guild.members.shown"}, .goldens = {"guild-members"},
         .setup = &WriteGuildWithLeaderAndMember, .commandsInOrder = {"guild.member_list"}},
        // A member of level 10 and VIP 9 signs in: the login's notices carry the
        // alchemy's tab, the last but the lucky draw's, open to VIP 9 and above. Its page
        // prices the first use and ten from the day's count (none yet) less the
        // VIP 9 discount of 14 gems a use. Ten uses, asked and confirmed, come
        // back from the server with its multipliers, and the results window lists
        // each use's gold: (use x 500 + level x 50 + 10000) times its multiplier,
        // the multiplier's line only above 1. Closed, the uses are counted: ten more
        // now cost 12 gems (uses 10 to 19, each at its even step less 14, none below
        // 0), which the tip asks for; its cancel sends nothing, and the notices'
        // close leads back to the menu with the screen free.
        // The served multipliers 1, 2, 1, 3, 1, 1, 5, 1, 2, 8 on the gold of
        // uses 0 to 9 at level 10, in the lines' order. The menu's money is the
        // new member's 10100 and the ten lines' gold; the menu may first open
        // beneath the login's notices or only once they close: either showing
        // counts. It ends with the screen free.
        {.name = "TheAlchemyTabsTenUsesShowTheirResultsAndCountOnceClosed",
         .timeline = TapNoticeTab("NoticeWindow.settled.1", 20, 16) + TapAt("notice.page.4.1", 20, 220, 330) +
          TapAt("AlchemyBuyTipWindow.settled.1", 20, 105, 295) + TapAt("AlchemyContentAddWindow.settled.1", 20, 160, 350) +
          TapAt("AlchemyContentAddWindow.gone.1", 20, 220, 330) + TapAt("AlchemyBuyTipWindow.settled.2", 20, 215, 295) +
          TapAt("AlchemyBuyTipWindow.gone.2", 20, 160, 445),
         .rules = "{new_role_with, #{exp => 4500, vip_exp => 1920}}.\n", .end = "MainMenuWindow.settled.after.NoticeWindow.gone.1",
         .shown = {"probe: shown Label \"Alchemy\" in NoticeWindow.open.1", "/Name \"Alchemy\" in notice.page.0.2",
          "probe: shown Body/Gold \"10500\" in notice.page.4.1", "probe: shown Body/Price \"0\" in notice.page.4.1",
          "probe: shown Body/TenPrice \"0\" in notice.page.4.1", "probe: shown Body/GoldCaption \"Gold per use\" in notice.page.4.1",
          "probe: shown Body/PriceCaption \"One use costs\" in notice.page.4.1",
          "probe: shown Body/TenPriceCaption \"Ten uses cost\" in notice.page.4.1",
          "probe: shown Body/Discount \"VIP 9: each use costs 14 gems less.\" in notice.page.4.1",
          Settled("AlchemyBuyTipWindow.open.1"), Settled("AlchemyContentAddWindow.open.1"), Settled("AlchemyBuyTipWindow.open.2"),
          "probe: shown Question \"These ten alchemies cost no gems. Use them?\" in AlchemyBuyTipWindow.open.1",
          "probe: shown Price \"0\" in AlchemyBuyTipWindow.open.1", "probe: shown Price \"12\" in AlchemyBuyTipWindow.open.2",
          "probe: shown Money \"346100\" in MainMenuWindow.open."},
         .notShown = {"probe: mark NoticeWindow.open.2"}, .goldens = {"alchemy-page"}, .commands = {{"alchemy", 1}},
         .listed = {{"probe: shown Gain ", {"\"10500 gold\" in AlchemyContentAddWindow.open.1", "\"22000 gold\" in AlchemyContentAddWindow.open.1",
           "\"11500 gold\" in AlchemyContentAddWindow.open.1", "\"36000 gold\" in AlchemyContentAddWindow.open.1",
           "\"12500 gold\" in AlchemyContentAddWindow.open.1", "\"13000 gold\" in AlchemyContentAddWindow.open.1",
           "\"67500 gold\" in AlchemyContentAddWindow.open.1", "\"14000 gold\" in AlchemyContentAddWindow.open.1",
           "\"29000 gold\" in AlchemyContentAddWindow.open.1", "\"120000 gold\" in AlchemyContentAddWindow.open.1"}},
          {"probe: shown Multiplier ", {"\"x2\" in AlchemyContentAddWindow.open.1", "\"x3\" in AlchemyContentAddWindow.open.1",
           "\"x5\" in AlchemyContentAddWindow.open.1", "\"x2\" in AlchemyContentAddWindow.open.1",
           "\"x8\" in AlchemyContentAddWindow.open.1"}}},
         .computed = [](const std::string&, const std::string& lines) {
             const std::vector<std::string> quit =
                 LinesStartingWith(lines, "probe: quit at end MainMenuWindow.settled.after.NoticeWindow.gone.1, ");
             ASSERT_EQ(quit.size(), 1u) << lines;
             EXPECT_NE(quit[0].find("locked False"), std::string::npos) << quit[0];
         }},
        // A beast the server keeps for the role is owned at the next login: the
        // beasts' window shows it with no summon to offer, and nothing is
        // summoned.
        {.name = "ABeastTheServerKeepsIsOwnedAfterTheNextLogin",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
          TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 285, 390),
         .rules = "{new_role_with, #{exp => 4500, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "BeastAttrWindow.settled.1", .shown = {"probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.1"},
         .notShown = {"probe: shown Label \"Summon\" in BeastAttrWindow.open.1"}, .commands = {{"beast_summon", 0}}},
        // A seat of the ladder held by another player of this server: the hub
        // opens with robots only, and its refresh brings Fin, who plays here, into
        // the first row's first seat under his own name. Its tap shows his profile
        // in the ladder's mode with his ladder place, whose Fight shows both sides'
        // lineups first; their close shows his profile again, and the second
        // lineups' fight starts the seat's fight under the blank cover: a real
        // battle against Fin's own team, whose
        // return comes back to the ladder with the result over it. The server
        // counts the fight and logs it against Fin.
        // The lineups before the fight: Fin's knight across from the member's own
        // team; their close came back to his profile, their fight went on. The
        // blank cover stands while the battle loads, the screen locked for as
        // long as that takes on a loaded machine: only that it came is read.
        // Fin's knight beats the member's level-5 team; the fight is one of the
        // day's ten and the ladder's latest record names him, by a link to him.
        // The fights left stand beside it as pips: ten before the fight, nine
        // after it.
        {.name = "APlayersLadderSeatShowsHimAndIsFoughtAgainstHisTeamByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 220, 432) + TapAt("ladder.seat.player", 20, 70, 190) +
          TapAt("PvpPlayerWindow.settled.1", 20, 85, 355) + TapAt("BattleLineupWindow.settled.1", 20, 100, 405) +
          TapAt("PvpPlayerWindow.settled.2", 20, 85, 355) + TapAt("BattleLineupWindow.settled.2", 20, 220, 405) +
          TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .end = "LaddersFightWindow.settled.1",
         .shown = {"probe: settled PvpPlayerWindow.open.1 locked False", "probe: settled BattleLineupWindow.open.1 locked False", "probe: settled PvpPlayerWindow.open.2 locked False", "probe: settled BattleLineupWindow.open.2 locked False", "probe: settled LaddersWindow.open.2 locked False", "probe: settled LaddersFightWindow.open.1 locked False",
          "probe: shown Title \"Before the fight\" in BattleLineupWindow.open.1", "probe: settled EmptyWindow.open.1 locked ",
          "probe: ladder player seat 0 \"Fin\" rank 37", "probe: shown Name \"Fin\" in PvpPlayerWindow.open.1",
          "probe: shown LadderText \"Ladder place 37\" in PvpPlayerWindow.open.1", "probe: shown Caption \"Fight\" in PvpPlayerWindow.open.1",
          "probe: shown Fights \"Fights 9/10\" in LaddersWindow.open.2",
          "You lost to [url=player:p1002]Fin[/url] (fight 1)\" in LaddersWindow.open.2"},
         .notShown = {"probe: shown Name \"Fin\" in LaddersWindow.open.1"}, .kept = {"used => 1"},
         .listed = {{"probe: ladder fight pips ", {"10 of 10", "9 of 10"}}}, .frames = 20000, .setup = &WriteLadderFriend,
         .outputCounts = {{"probe: ladder player seat ", 1}, {"battle: the end / return", 1}},
         .servedCounts = {{"LADDER seats drawn with 1 players", 1}, {"LADDER fight seat of p1002 lost", 1}}},
        // The second action of a player's seat: Fin sits in the first seat and the
        // member has two friends, Fin and Gus. Fin's profile counts the day's three
        // friend actions, and its Help picks a friend among those who are not the
        // seat's rival: only Gus is listed, whose fight plays a real friendly battle
        // under the blank cover, won by the member, which says its value in a line
        // and comes back to the ladder with no result window.
        {.name = "APlayersSeatsHelpPicksAFriendOtherThanHimForAFriendlyFight",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 355) +
          TapAt("ladder.friends.listed", 20, 200, 110) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>, <<\"p1003\">>], ladder => #{seats => [" + [] {
             std::string seats;
             for (int group = 1; group <= 3; ++group)
                 for (int place = 1; place <= 3; ++place)
                     seats += std::string(seats.empty() ? "" : ", ") + "#{group => " + std::to_string(group) + ", place => " +
                              std::to_string(place) + ", beaten => false" + (group == 1 && place == 1 ? ", player => <<\"p1002\">>" : "") + "}";
             return seats;
         }() + "]}}}.\n",
         .end = "LaddersWindow.settled.2",
         .shown = {"probe: settled PvpPlayerWindow.open.1 locked False", "probe: settled LadderFriendsWindow.open.1 locked False", "probe: settled LaddersWindow.open.2 locked False", "probe: shown Counter \"3/3\" in PvpPlayerWindow.open.1", "probe: ladder friend row \"Gus\"",
          "probe: ladder friends 2/20",
          "probe: shown Text \"Result: won; only the ladder's seats bring honour\" in MessageLineWindow.open.1"},
         .notShown = {"probe: ladder friend row \"Fin\"", "probe: settled LadderAwardWindow.open.1"}, .frames = 20000,
         .setup = [](const std::filesystem::path& root) {
             WriteLadderFriend(root);
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::ofstream(root / "run/roles/p1003.terms")
                 << "{role_record, 1, #{uid => <<\"p1003\">>, name => <<\"Gus\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"g1\">>, sid => 101, exp => 0, equips => []}], equips => [], props => [], mails => [],"
                    " missions => [], team => [<<\"g1\">>], friends => [<<\"p1001\">>]}}.\n";
         },
         .outputCounts = {{"ladder: friendly fight 1 today, started", 1}, {"battle: the end / return", 1}},
         .servedCounts = {{"BATTLE friend won", 1}, {"LADDER fight seat", 0}}},
        // The same Help for a member without friends: a one-button message says so
        // over Fin's profile, with the screen free, and no friend list opens.
        {.name = "APlayersSeatsHelpWithoutFriendsSaysSo",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 355),
         .rules = "{new_role_with, #{ladder => #{seats => [" + [] {
             std::string seats;
             for (int group = 1; group <= 3; ++group)
                 for (int place = 1; place <= 3; ++place)
                     seats += std::string(seats.empty() ? "" : ", ") + "#{group => " + std::to_string(group) + ", place => " +
                              std::to_string(place) + ", beaten => false" + (group == 1 && place == 1 ? ", player => <<\"p1002\">>" : "") + "}";
             return seats;
         }() + "]}}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {Settled("MessageWindow.open.1"), "probe: shown Text \"You have no friends to call on yet.\" in MessageWindow.open.1"},
         .notShown = {"probe: settled LadderFriendsWindow.open.1"}, .frames = 20000, .setup = &WriteLadderFriend},
        // The ladder from the menu's second group: the hub shows the served seats,
        // three chests and the player's standing; the first column's three seats
        // are fought one after another, each a battle the HUD's return takes to its
        // end (a ladder fight cannot be skipped, its return can), that comes back
        // to the hub with the won fight's result over it. The first win lifts
        // the honour from 90 to 100, the Fighter's threshold, so the title window
        // follows its result. The three beaten seats mark the first chest, whose
        // claim is taken on the server; the hub's close leads back to the menu.
        // The standing before the first fight: ten fights, 90 honour, rank 500.
        // The rewards' button is drawn in the ladder's pictures, its banner over
        // its frame. The records, newest first: the third win took the rank from
        // 480 to 470. Fin, who plays here, sits in the last column's last seat
        // with the head his record keeps: his seat shows that head's face.
        {.name = "TheLaddersFirstColumnIsBeatenByTapsAndItsChestClaimed",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) +
          TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("BattleHudWindow.settled.2", 20, 205, 450) +
          TapAt("BattleHudWindow.settled.3", 20, 205, 450) + TapAt("LadderAwardWindow.settled.1", 20, 160, 340) +
          TapAt("LaddersTitleWindow.settled.1", 20, 160, 365) + TapAt("LaddersTitleWindow.left.1", 20, 70, 275) +
          TapAt("LadderAwardWindow.settled.2", 20, 160, 340) + TapAt("LadderAwardWindow.left.2", 20, 70, 360) +
          TapAt("LadderAwardWindow.settled.3", 20, 160, 340) + TapAt("LadderAwardWindow.left.3", 20, 65, 132) +
          TapAt("LaddersChestsWindow.settled.1", 20, 105, 350) + TapAt("LaddersChestsWindow.left.1", 20, 40, 455) +
          TapAt("LadderRecordsWindow.settled.1", 20, 160, 405) + TapAt("LadderRecordsWindow.left.1", 20, 280, 455),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{new_role_with, #{ladder => #{seats => [" + [] {
             std::string seats;
             for (int group = 1; group <= 3; ++group)
                 for (int place = 1; place <= 3; ++place)
                     seats += std::string(seats.empty() ? "" : ", ") + "#{group => " + std::to_string(group) + ", place => " +
                              std::to_string(place) + ", beaten => false" + (group == 3 && place == 3 ? ", player => <<\"p1002\">>" : "") + "}";
             return seats;
         }() + "]}}}.\n",
         .end = "LaddersWindow.left.4",
         .shown = {Settled("LaddersWindow.open.1"), Settled("LadderAwardWindow.open.1"), Settled("LaddersTitleWindow.open.1"),
          Settled("LadderAwardWindow.open.3"), Settled("LaddersChestsWindow.open.1"), Settled("LadderRecordsWindow.open.1"),
          "probe: shown Fights \"Fights 10/10\" in LaddersWindow.open.1", "probe: shown Honour \"Honour: 90\" in LaddersWindow.open.1",
          "probe: shown Rank \"Rank: 500\" in LaddersWindow.open.1", "probe: shown Title \"Novice\" in LaddersWindow.open.1",
          "probe: shown Name \"Guard\" in LaddersWindow.open.1", "probe: ladder player seat 8 \"Fin\" rank 37 head icon_head_6",
          "probe: two-picture button rankReward ladder_reward_banner over ladder_reward_back in LaddersWindow",
          "probe: shown Name \"Fighter\" in LaddersTitleWindow.open.1", "probe: shown Name \"Bronze chest\" in LaddersWindow.open.4",
          "probe: shown ChestName \"Bronze chest\" in LaddersChestsWindow.open.1", "probe: shown Fights \"Fights 7/10\" in LaddersWindow.open.4",
          "You beat a guard, rank up 10: 10 honour (fight 1)\" in LadderRecordsWindow.open.1"},
         // The marked chest says nothing of what a chest not yet marked waits for.
         .notShown = {"probe: shown Refusal \"Beat the chest's three seats first.\" in LaddersChestsWindow.open.1"},
         .goldens = {"ladders"}, .commands = {{"ladder_fight", 3}, {"ladder_chest", 1}}, .served = {"LADDER chest 1 claimed"},
         .kept = {"honour => 140", "used => 3"}, .frames = 20000, .setup = &WriteLadderFriendWithHead,
         .outputCounts = {{"battle: the end / return", 3}, {"battle hud: open, stage locked True", 3},
          {"battle hud: the battle goes to its end", 3}},
         .servedCounts = {{"LADDER fight seat won", 3}},
         // The hub's golden waits two drawn frames for the seats' pictures
         // to join its panel: drawn only when read, the panel was caught
         // still gliding in.
         .everyFrameDrawn = true},
        // A guard too strong for the player (the first column's, at level 40):
        // the fight, ended by the HUD's return, is lost, the hub comes back with
        // the fight's result window, its ladder title and hint, whose close leaves
        // the hub with the seat still standing and one fight spent. A fight used,
        // the buy asks the VIP level, whose ladder privilege at level 1 buys none:
        // the box says so. The lost fight's record fights back under the blank
        // cover, a battle ended by the return too that comes back to the hub again
        // with its (won) result.
        // Both fights, the lost one and its fight back, end by the HUD's return.
        // Both are ladder fights: the result stands, the day's fight count rises,
        // and the way back is the ladder's (its branch 7, to scene 1). The fight
        // back, won against the server's own opponent, comes back with the won
        // result over the third hub.
        {.name = "ALostLadderFightShowsItsResultWindowAndItsRecordFightsBack",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
          TapAt("LaddersWindow.settled.1", 20, 70, 190) + TapAt("BattleHudWindow.settled.1", 20, 205, 450) +
          TapAt("LaddersFightWindow.settled.1", 20, 160, 325) +
          TapAt("LaddersFightWindow.left.1", 20, 280, 432) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
          TapAt("MessageWindow.left.1", 20, 40, 455) + TapAt("LadderRecordsWindow.settled.1", 20, 160, 105) +
          TapAt("BattleHudWindow.settled.2", 20, 205, 450),
         .rules = "{opponent, {ladder, 1}, [{103, 40}, {103, 40}, {103, 40}]}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "LaddersWindow.settled.3",
         .shown = {Settled("LaddersFightWindow.open.1"), Settled("LadderRecordsWindow.open.1"),
          "probe: shown Title \"Fight result\" in LaddersFightWindow.open.1",
          "probe: shown Hint \"Beat all three seats of a row to fill its chest. Each win raises your honour.\" in LaddersFightWindow.open.1",
          "probe: shown Fights \"Fights 9/10\" in LaddersWindow.open.2", "\"No more fights can be bought today.\" in MessageWindow.open.1"},
         .commands = {{"ladder_fight", 2}}, .frames = 20000,
         .outputCounts = {{"battle: the end / return", 2}, {"battle hud: the battle goes to its end", 2},
          {"battle end: back to the feature", 2}, {"battle: the end / return 7 to scene 1", 2}},
         .servedCounts = {{"LADDER fight seat lost", 1}, {"BATTLE pvp", 1}},
         .computed = [](const std::string&, const std::string& lines) {
             // The won result opens over the third hub, in a later frame.
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("LaddersWindow.open.3"), 0) << lines;
             EXPECT_GT(frameOf("LadderAwardWindow.open.1"), frameOf("LaddersWindow.open.3")) << lines;
         }},
        // A role that holds only its main card and no equipment finds both of
        // the sell screen's lists empty, and each says so and why: from the card
        // storage's sell, the cards tab; from the store's equipment tab, the
        // equipment tab. No hint of more below stands over either.
        {.name = "TheSellScreensEmptyListsSayWhatIsKept",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
          TapAt("CardStoreWindow.settled.1", 20, 235, 335) + TapAt("SellWindow.settled.1", 20, 290, 45) +
          TapAt("CardStoreWindow.settled.2", 20, 270, 145) + TapAt("MainMenuWindow.settled.2", 20, 55, 450) +
          TapAt("MainMenuWindow.settled.2", 60, 35, 390) + TapAt("StoreWindow.settled.1", 20, 195, 130) +
          TapAt("StoreWindow.settled.1", 50, 260, 324),
         .rules = "{new_role_with, #{cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}], team => [<<\"1\">>], equips => []}}.\n"
                  "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "SellWindow.settled.2",
         .shown = {Settled("SellWindow.open.1"), Settled("SellWindow.open.2"),
          "probe: shown Empty \"No card can be sold: the main card, the team's cards and cards that wear equipment are kept.\" in "
          "SellWindow.open.1",
          "probe: shown Empty \"No equipment can be sold: worn pieces are kept.\" in SellWindow.open.2"},
         .notShown = {"probe: shown More \"More below\""}, .listed = {{"probe: legibility new SellWindow", {}}},
         .switches = LegibilitySwitches},
        // Ann alone on the server asks for players to be recommended: the players'
        // tab, empty, asks her to tap Recommended; once the answer names nobody it
        // says no one can be recommended now and how to find a player instead.
        {.name = "AnEmptyRecommendationSaysNoOneCanBeRecommended",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 110, 350) +
          TapAt("FriendsWindow.settled.1", 20, 260, 50) + TapAt("friends.search.ready", 10, 60, 440) + TapAt("touch.rest.4", 10, 160, 240),
         .end = "touch.rest.5",
         .inOrder = {{"friends: the hint says No players offered yet: tap Recommended to find some, or search by number.",
          "friends: the hint says No one can be recommended now: search for a player by number."}}},
        // A member who has cleared the forest's three missions has reached the
        // story's second chapter: the mission screen's strip shows both chapters
        // and glides to the mountain pass, which stands in its middle.
        // The strip moved under its clip, which stayed over the strip.
        {.name = "TheMissionScreensStoryMapShowsTheChaptersReachedAndGlidesToTheNewest",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.storyMap", 5, 285, 90),
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("MissionWindow.open.1"),
          "probe: story map stops Forest road, Mountain pass, Mountain pass in the middle, its clip in place",
          "mission screen: story map centred on Mountain pass"}},
        // A member of level 21, whose two first training slots are open and idle,
        // finds the training among the ways to grow stronger (asked of the server
        // while the menu counted its ways): its row opens the training slots, and
        // the training's close leads back to the menu.
        // The menu may be shown again after the login's notices, so the end is
        // the menu settled after the training left.
        {.name = "TheIdleTrainingSlotsAreOpenedFromTheWaysToGrowByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
          TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 185, 390) + TapAt("IncreaseWayWindow.settled.1", 20, 156, 162) +
          TapAt("CardTrainingWindow.settled.1", 20, 160, 360),
         .rules = "{new_role_with, #{exp => 21000}}.\n", .end = "MainMenuWindow.settled.after.CardTrainingWindow.gone.1",
         .shown = {"probe: shown Label \"Train your cards\" in IncreaseWayWindow.open.1", Settled("CardTrainingWindow.open.1"),
          "probe: shown Status \"[ffe0a0]Locked[-]\" in CardTrainingWindow.open.1"},
         .outputCounts = {{"probe: shown Status \"[ffe0a0]Idle[-]\" in CardTrainingWindow.open.1", 2}}},
        // The activity centre on the role's Wednesday lists the day's award:
        // what it asks (missions started today) with its target, the count
        // against it, its prize's picture, and a claim shut until the target
        // is reached. It is read by the legibility check.
        {.name = "TheActivityCentreListsTheDaysAwardWithItsTargetAndPrize",
         .end = "",
         .shown = {"probe: shown Title \"Start 3 missions today\" in ActivityCentreWindow.open.1",
          "probe: shown Progress \"0/3\" in ActivityCentreWindow.open.1"},
         .notShown = {"probe: shown Progress \"0/0\""}, .goldens = {"activity-centre"},
         .listed = {{"probe: legibility new ActivityCentreWindow", {}}},
         .steps = {{"ActivityCentre", "Panel4", 135, 350, "ActivityCentreWindow", 285, 80, false}},
         .switches = LegibilitySwitches},
        // Another player's profile, here the guild leader's from the guilds'
        // ranking, says his power by its sword, with the sum of his team's
        // cards' powers as the server reckons each (not 0), shows his VIP
        // badge, and its frame stays on the screen with its lower row. It is
        // read by the legibility check.
        {.name = "AProfileSaysThePlayersPowerByItsSymbolAndFitsTheScreen",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) + TapAt("rank.tab.2", 20, 276, 35) + TapAt("rank.tab.4", 20, 218, 35) +
          TapAt("rank.guilds.shown", 20, 150, 75) + TapAt("PvpPlayerWindow.settled.1", 20, 160, 400) +
          TapAt("PvpPlayerWindow.left.1", 20, 160, 440),
         .rules = "{new_role_with, #{vip_exp => 100, guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {Settled("PvpPlayerWindow.open.1"), "probe: shown Name \"Ann\" in PvpPlayerWindow.open.1"},
         .notShown = {"probe: shown Power \"0\" in PvpPlayerWindow.open.1"}, .goldens = {"player-profile"},
         .listed = {{"probe: legibility new PvpPlayerWindow", {}}},
         .setup = [](const std::filesystem::path& root) {
             std::filesystem::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .switches = LegibilitySwitches,
         // His one card stands in the first of the ten places; the nine others say they are free.
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.lines, "probe: shown Name \"Free\" in PvpPlayerWindow.open.1").size(), 9u) << run.lines;
         }},
        // The invitation window's reward rows, none reached by a player who
        // has invited nobody: each shows its prize's picture with its count and
        // caption, the invited players against the row's need, and a shut
        // claim, whose tap sends nothing. It is read by the legibility check.
        {.name = "TheInvitationsRewardRowsShowTheirPrizesAndShutTheClaimUntilReached",
         .end = "", .shown = {Settled("InviteCodeWindow.open.1"), "probe: shown Progress \"0/1\" in InviteCodeWindow.open.1",
          "probe: shown Caption \"Coins for 1 invited\" in InviteCodeWindow.open.1"},
         .goldens = {"invite-rewards"}, .commands = {{"invite_claim", 0}}, .listed = {{"probe: legibility new InviteCodeWindow", {}}},
         .steps = {{"Share", "More", 160, 350, "FriendsShareWindow", -2, -2, false},
          {"ShareInvite", nullptr, 105, 340, "InviteCodeWindow", -2, -2, false, {{250, 201}}},
          {"InviteClose", nullptr, 160, 390, "FriendsShareWindow", 215, 340, false}},
         .switches = LegibilitySwitches},
        // The guild's members: each row says his post, level and when he was
        // seen, and his contribution given and left to spend, each by its
        // caption; the level beside the name stands on the name's line. It is
        // read by the legibility check.
        {.name = "TheGuildsMembersSayTheirContributionsByTheirCaptions",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 205, 450) + TapAt("GuildMainWindow.settled.1", 20, 35, 75) +
          TapAt("GuildMemberWindow.settled.1", 20, 160, 405),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 120, contribution_total => 300, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "GuildMainWindow.settled.2",
         .shown = {Settled("GuildMemberWindow.open.1"), "probe: shown GivenCaption \"Given\" in GuildMemberWindow.open.1",
          "probe: shown ToSpendCaption \"To spend\" in GuildMemberWindow.open.1",
          "probe: level Lv.5 beside Ann off its line by 0 px"},
         .goldens = {"guild-member-rows"}, .listed = {{"probe: legibility new GuildMemberWindow", {}}},
         .setup = [](const std::filesystem::path& root) {
             std::filesystem::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .switches = LegibilitySwitches},
        // The menu's stamina box says what its next purchase costs by its gem,
        // twice, and the potions held and to be used under their captions. It
        // is read by the legibility check.
        {.name = "TheStaminaBoxSaysItsPricesByTheirGemsAndItsPotionsByTheirCaptions",
         .end = "",
         .shown = {"probe: shown CostCaption \"Next purchase\" in TiliMessageWindow.open.1",
          "probe: shown PotionsCaption \"Potions held\" in TiliMessageWindow.open.1",
          "probe: shown PotionNeedCaption \"Potions to use\" in TiliMessageWindow.open.1"},
         .goldens = {"stamina-box"}, .listed = {{"probe: legibility new TiliMessageWindow", {}}},
         .steps = {{"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true}},
         .switches = LegibilitySwitches,
         // The role's record says when its next stamina point comes, on the
         // role's clock (which starts at 1700000000000 ms at the login), and
         // the header counts down to it: never more than the time served.
         .computed = [](const std::string& output, const std::string& lines) {
             const std::string served = "player record: the next stamina point at ";
             const size_t at = output.find(served);
             ASSERT_NE(at, std::string::npos) << "no next point served";
             const long long next = std::atoll(output.c_str() + at + served.size());
             const long long clock = 1700000000000LL;
             EXPECT_TRUE(next > clock && next <= clock + 450000) << next;
             const std::string shown = "probe: shown StaminaTimer \"Stamina +1 in ";
             const size_t header = lines.find(shown);
             ASSERT_NE(header, std::string::npos) << lines;
             const int minutes = std::atoi(lines.c_str() + header + shown.size());
             const int seconds = std::atoi(lines.c_str() + header + shown.size() + 3);
             EXPECT_LE(minutes * 60 + seconds, (next - clock) / 1000) << lines.substr(header, 60);
         }},
        // A role without gems buys stamina in the menu's stamina box: the box
        // says the gems are short, with one OK, and offers no top-up this
        // client has no way to.
        {.name = "TheStaminaBoxsBuyWithoutGemsSaysSoAndOffersNoTopUp",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 235, 390) + TapAt("TiliMessageWindow.settled.1", 20, 95, 370),
         .rules = "{new_role_with, #{gems => 0}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: tapped 95,370 on Buy", "probe: shown Text \"Not enough gems for this purchase.\" in MessageWindow.open.1",
                   "probe: shown Label \"OK\" in MessageWindow.open.1"},
         .notShown = {"Top up", "probe: shown Label \"Go\" in MessageWindow.open.1", "probe: shown Label \"Cancel\" in MessageWindow.open.1"}},
        // The same box of a role at 26 of its 60 stamina points: the header
        // shows the 26 of 60 and counts down to the next point the server
        // serves, which comes within one point's time; the box captions its
        // cost and its potions. It is read by the legibility check.
        {.name = "TheStaminaBoxAt26Of60CaptionsItsFiguresUnderTheHeadersCountdown",
         .rules = "{new_role_with, #{stamina => 26}}.\n",
         .end = "",
         .shown = {"probe: shown StaminaText \"26/60\" in MainMenuWindow.open.1",
          "probe: shown CostCaption \"Next purchase\" in TiliMessageWindow.open.1",
          "probe: shown PotionsCaption \"Potions held\" in TiliMessageWindow.open.1",
          "probe: shown PotionNeedCaption \"Potions to use\" in TiliMessageWindow.open.1"},
         .listed = {{"probe: legibility new TiliMessageWindow", {}}},
         .steps = {{"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true}},
         .switches = LegibilitySwitches,
         .computed = [](const std::string& output, const std::string& lines) {
             const std::string served = "player record: the next stamina point at ";
             const size_t at = output.find(served);
             ASSERT_NE(at, std::string::npos) << "no next point served";
             const long long next = std::atoll(output.c_str() + at + served.size());
             const long long clock = 1700000000000LL;
             EXPECT_TRUE(next > clock && next <= clock + 450000) << next;
             const std::string shown = "probe: shown StaminaTimer \"Stamina +1 in ";
             const size_t header = lines.find(shown);
             ASSERT_NE(header, std::string::npos) << lines;
             const int minutes = std::atoi(lines.c_str() + header + shown.size());
             const int seconds = std::atoi(lines.c_str() + header + shown.size() + 3);
             EXPECT_LE(minutes * 60 + seconds, (next - clock) / 1000) << lines.substr(header, 60);
         }},
    };
}

// The gallery on the roads that play the guide's parts (defined below).
static std::vector<std::pair<const char*, const char*>> GuideGallerySwitches(const char* part);
static void ExpectTheGuidesGallery(const std::string& output, const std::string& part, const std::vector<const char*>& full,
                                   const std::vector<const char*>& empty);
static void KeepTheFirstStartsGallery(const fs::path& root, const char* part);

// The roads through the windows, each from the start it names (a returning
// member's menu where it names none), with what each reads of its records
// and logs.
std::vector<WindowRoadRow> PlainRoads()
{
    return {
        // The menu's controls that open no window of their own: each changes the
        // menu in place or says in words why it cannot open, and the groups come
        // back as the player left them.
        //
        // The player's information with each figure by its caption.
        // The menu's power toggle: the whole team's power first, the main
        // cards' once tapped, kept by the menu the profile's close brought.
        // The refusals the walk's controls met, each in words.
        {.name = "TheMenusOtherControlsChangeItInPlaceOrSayWhyNot",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "",
         // The account's box, opened from the options' box, stands in front
         // of it.
         .shown = {"probe: shown Caption \"All power\" in MainMenuWindow.open.1", "probe: shown Caption \"Main power\" in MainMenuWindow.open.",
                   "probe: popup ChannelLinkWindow in front of GameSettingWindow True"},
         .goldens = {"player-info"},
         .steps = {
                 // The power toggle shows the main cards' power alone, its caption
                 // saying so, and the menu keeps it after the profile's close; the
                 // toggle again shows the whole team's.
                 {"PowerMode", nullptr, 200, 51, ""},
                 {"PlayerInfoAgain", nullptr, 30, 30, "PlayerInfoWindow", 285, 80, false},
                 {"PowerModeAgain", nullptr, 200, 51, ""},
                 // An empty place of the team says where it is filled.
                 {"EmptySlot", nullptr, 280, 140, "MessageLineWindow", -1, -1, true},
                 // The shop group's Main shows the menu's own group.
                 {"MainFromShop", "Panel1", 285, 350, ""},
                 // The battle group's Main, and the extras' guide, which says no
                 // guide waits, their locked hallows, which say why, and their Home.
                 {"MainFromBattle", "Panel2", 285, 365, ""},
                 {"Guide", "Panel4", 85, 390, "MessageLineWindow", -1, -1, true},
                 {"Hallows", "Panel4", 35, 350, "MessageLineWindow", -1, -1, true},
                 {"Home2", "Panel4", 135, 390, "MenuRefresh", -2, -2, true},
                 // More from another group: the menu's own group comes in with the
                 // more group, and the friends' close brings both back.
                 {"HonourAgain", "Panel2", 135, 390, "HonorWindow", 285, 80, false},
                 {"FriendsFromBattle", "More", 110, 350, "FriendsWindow", 260, 440, false},
                 {"MainFromExtras", "Panel4", 285, 350, ""},
                 // Settings, Account: the channel's links over the options, which
                 // say the channel has no such services here; its cross, then the
                 // options' close.
                 {"Settings", nullptr, 235, 50, "GameSettingWindow", -2, -2, true},
                 {"Account", nullptr, 160, 273, "ChannelLinkWindow", -2, -2, true},
                 {"AccountLink", nullptr, 160, 225, "MessageLineWindow", -1, -1, true},
                 {"AccountClose", nullptr, 250, 180, "ChannelLinkWindow", -3, -3, true},
                 {"SettingsClose", nullptr, 265, 150, "GameSettingWindow", -3, -3, true},
             },
         .checked = [](const RoadRun& run) {
             for (const char* refusal : {"This place of the team is empty: Team fills it.",
                                         "No guide is waiting for you now: a new one comes with the functions you open.",
                                         "Opens at level 15.",
                                         "The channel's account services are not available on this device."})
                 EXPECT_NE(run.lines.find(std::string("\"") + refusal + "\""), std::string::npos) << refusal << "\n" << run.lines;
         }},
        // The shop group's shops button asks for the two rotating shops, the
        // second once the first has come, and then opens the shop with the screen
        // free, whose close leads back to the menu.
        //
        // Its rotating shops' tab is looked at before the close.
        // Both rotating shops asked for before the shop opens, and once more
        // by its rotating tab.
        // The shop's rotating shops' tab with the renewal's costs and the
        // wallet by their gems, coins and tokens.
        {.name = "TheMenusShopsButtonAsksForBothRotatingShopsBeforeTheShopOpens",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "",
         .goldens = {"shop-rotating"},
         .steps = {
                 {"Shops", "Panel1", 135, 350, "ShopWindow", 160, 405, false, {{220, 87}}},
             },
         // Its golden's frame is kept once the shop has opened over the
         // menu: drawn every frame, as it was taken, so a loaded machine
         // keeps it before the road ends.
         .everyFrameDrawn = true,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(run.game.stop(), "REQUEST rshop_info").size(), 3u) << lines;
         }},
        // A rotating shop whose goods of the day give an exchange prop (the
        // training scroll, of the second quality): its row and the buy window
        // its tap opens both lay the goods on the quality's back over the icon.
        {.name = "TheRotatingShopsRowAndItsBuyWindowFrameAnExchangePropAlike",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
          TapAt("StoreWindow.settled.1", 20, 160, 324) + TapAt("ShopWindow.settled.1", 20, 255, 236) +
          TapAt("TavrekShopWindow.settled.1", 20, 160, 210),
         .rules = "{new_role_with, #{rotating => #{0 => #{renewals => 0, turn => 2, goods => [703], bought => [], renewed_at => 4102444800}}}}.\n",
         .end = "TavrekBuyWindow.settled.1",
         .shown = {"probe: quit at end TavrekBuyWindow.settled.1", "probe: shown Name \"Training Scroll\" in TavrekBuyWindow.open.1",
          "probe: goods frame 703 quality_back_2_abc over the icon in TavrekShopWindow",
          "probe: goods frame 703 quality_back_2_abc over the icon in TavrekBuyWindow"},
         .notShown = {"probe: goods frame 703 quality_frame_2_a"}},
        // The cup's ranking, opened from its front door on the cup's ranking tab,
        // lists the served players by power; the strongest one's name opens his
        // profile (his free text, level and the formation's ten places) with the
        // friend action of a stranger; its close button shows the ranking again,
        // whose close leads back to the menu.
        //
        // The ten places: the player's two cards and eight card backs, which
        // show no stars of a card.
        // A card back shows no card's stars.
        {.name = "ARankingsNameOpensThatPlayersProfileAndItsCloseLeadsBack",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "",
         .shown = {"probe: shown Name \"Oderic\" in RankWindow.open.1", "probe: shown Name \"Oderic\" in PvpPlayerWindow.open.1", "probe: shown FreeText \"Ready for the cup.\" in PvpPlayerWindow.open.1", "probe: shown Power \"1600\" in PvpPlayerWindow.open.1", "probe: shown Caption \"Add friend\" in PvpPlayerWindow.open.1", "probe: player view places 10", "probe: player view empty places 8 with 0 stars", "probe: player view card back stars 0"},
         .steps = {
                 {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
                 {"CupRanking", "Panel2", 230, 365, "RankWindow", -2, -2, false, {}, 0, 0, nullptr, true},
                 {"RankName", "Panel2", 150, 75, "PvpPlayerWindow", -2, -2, false},
                 {"ProfileClose", "Panel2", 160, 400, "RankWindow", 160, 440, false},
             },
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             EXPECT_NE(std::find(commands.begin(), commands.end(), "player"), commands.end()) << ::testing::PrintToString(commands);
         }},
        // The ranking's guild page lists the server's guild; the player leads it,
        // so its name opens his own profile through the guild lookup over the
        // ranking, whose close then leads back to the menu.
        //
        // the ranking's close
        {.name = "TheGuildRankingsNameOpensTheProfileOfTheGuildsLeader",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +       // the group with the arena
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +       // the arena: the cup's door
             TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +   // its ranking
             TapAt("rank.tab.2", 20, 276, 35) +                     // the fourth tab, right of the second
             TapAt("rank.tab.4", 20, 218, 35) +                     // the fifth tab: the guilds
             TapAt("rank.guilds.shown", 20, 150, 75) +              // the first guild's name
             TapAt("PvpPlayerWindow.settled.1", 20, 160, 400) +     // the profile's close
             TapAt("PvpPlayerWindow.left.1", 20, 160, 440),
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
             "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled RankWindow.open.1 locked False open True", "probe: guild ranking g1 \"Forest Wardens\" 1", "probe: settled PvpPlayerWindow.open.1 locked False open True", "probe: shown Name \"Ann\" in PvpPlayerWindow.open.1", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .setup = [](const fs::path& root) {
             fs::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             EXPECT_NE(std::find(commands.begin(), commands.end(), "guild.member_query"), commands.end()) << ::testing::PrintToString(commands);
         }},
        // the ranking's close
        // The second tab comes to the middle (its x is -139), the fourth and
        // sixth likewise (93 and 325); the last brings the seventh (441).
        // The profile came back to the last tab, not the first one opened.
        // The sixth tab's column is the players' power under its caption,
        // the second's their level.
        {.name = "TheRankingsStripSpringsToTheCupsRankedPlayersWhoseViewOpensTheProfile",
         .timeline = ToTheRankingsLastTab() +
             TapAt("rank.tab.8", 20, 262, 75) +                     // the first row's view button
             TapAt("PvpPlayerWindow.settled.1", 20, 160, 400) +     // the profile's close
             TapAt("PvpPlayerWindow.left.1", 20, 160, 440),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: rank tab 2 strip at 116", "probe: rank tab 4 strip at -116", "probe: rank tab 6 strip at -348", "probe: rank tab 6 column \"Power\" first \"Oderic\" 1600", "probe: rank tab 2 column \"Merit\" first \"Oderic\" 880", "probe: rank tab 8 strip at -464 own \"Outside the top 50\"", "probe: cup ranking 01 \"Oderic\" 1600", "probe: cup ranking 02 \"Elowen\" 1410", "probe: cup ranking 07 \"Corvin\" 510", "probe: rank no opponents shown False", "probe: shown Name \"Oderic\" in PvpPlayerWindow.open.1", "probe: shown Power \"1600\" in PvpPlayerWindow.open.1", "probe: settled PvpPlayerWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             EXPECT_TRUE(LinesStartingWith(lines, "probe: rank tab 2 strip").size() == 1u) << lines;
             EXPECT_NE(std::find(commands.begin(), commands.end(), "pvp_rank"), commands.end()) << ::testing::PrintToString(commands);
             EXPECT_EQ(std::find(commands.begin(), commands.end(), "player"), commands.end()) << ::testing::PrintToString(commands);
         }},
        // A returning member of level 15 who cleared the story's first mission
        // sweeps it by taps: the mission control, the chapter map, the mission's
        // node, its sweep row, the count window's start (one sweep), the progress
        // window's stop and its confirmation, the result window's awards button
        // and the award window's collect, which leads back to the menu. The
        // server keeps the sweep in the role's record from its start to its
        // confirmation.
        //
        // Each tap waits on the mark of the window before it. Above level 6
        // the login ends in the notices' window, which may come before or after
        // the first menu: its close is tapped first, and the walk goes on from
        // its departure. The menu the collect leads to is shown by its options
        // control, which opens the options.
        // Level 15 (10500 experience), the forest's first mission cleared, and
        // the title of level record 2.
        // The map's path: each node's connector, turned and stretched as drawn,
        // ends on the next node's centre (within a pixel), wherever the two
        // nodes stand.
        // The sweep's count names the mission and its difficulty in words.
        // The progress window named the mission's runs, the result window the
        // player's second name, level and title and the army's cards by their figures,
        // over the names their views write.
        // The confirmation ended the sweep: the role's record holds none.
        {.name = "AClearedMissionIsSweptByTapsFromTheMenuAndBack",
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "GameSettingWindow.settled.1",
         .shown = {"probe: shown Title \"Forest edge · Easy (5 left today)\" in SweepNumberWindow.open.1", "probe: shown Progress \"Runs: 0/1\" in SweepMainWindow.open.1", "probe: shown Level \"Lv.15\" in SweepResultWindow.open.1", "probe: shown Title \"Desert\" in SweepResultWindow.open.1",
                   "probe: shown SecondName \"Arrow of the Dawn\" in SweepResultWindow.open.1",
                   "probe: sweep result card 1 picture card_figure_101 drawn", "probe: sweep result cards pictured: 1 of 1"},
         .goldens = {"chapter-map"},
         .served = {"SWEEP started 1001 x1", "SWEEP stopped after 0", "SWEEP finished 0 runs", "SWEEP confirmed"},
         .gone = {"sweep =>"},
         .taps = {
                 {"NoticeWindow.settled.1", 160, 445, nullptr},
                 {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 // The map centres the next mission; the cleared one stands below it.
                 {"MissionChapterWindow.settled.1", 160, 400, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 250, 220, "SweepNumberWindow"},
                 {"SweepNumberWindow.settled.1", 110, 360, "SweepMainWindow"},
                 {"SweepMainWindow.settled.1", 85, 380, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "SweepResultWindow"},
                 // Its awards button once its cards' pictures are in.
                 {"sweep.result.pictured.1", 225, 430, "SweepAwardWindow"},
                 {"SweepAwardWindow.settled.1", 95, 385, nullptr},
                 {"SweepAwardWindow.left.1", 235, 50, "GameSettingWindow"},
             },
         .notServed = {"REFUSED sweep"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const size_t at = lines.find("probe: chapter connectors ");
             ASSERT_NE(at, std::string::npos) << lines;
             std::istringstream connectors(lines.substr(at + 26, lines.find('\n', at) - at - 26));
             int reached = 0;
             for (std::string one; std::getline(connectors, one, ';');)
             {
                 int index = 0, dx = 99, dy = 99;
                 EXPECT_EQ(std::sscanf(one.c_str(), " %d ends %d,%d", &index, &dx, &dy), 3) << one;
                 EXPECT_LE(std::abs(dx), 1) << one;
                 EXPECT_LE(std::abs(dy), 1) << one;
                 ++reached;
             }
             EXPECT_GE(reached, 1) << lines;
         }},
        // A sale of a rare card asks first: the sell screen lists the spare
        // sorceress (quality 4, never levelled) beside the team's scout; ticked and
        // sold, she opens the high-quality warning with its short close, whose
        // cancel (the box's corner cross) sends nothing and frees the screen; the
        // sale asked again and confirmed is sent once.
        //
        // the warning's confirm
        {.name = "ARareCardsSaleWarnsAndOnlyTheConfirmedOneIsSent",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("StoreWindow.settled.1", 20, 195, 130) + TapAt("StoreWindow.settled.1", 50, 260, 324) +
             TapAt("SellWindow.settled.1", 20, 100, 75) + TapAt("SellWindow.settled.1", 50, 70, 135) +
             TapAt("SellWindow.settled.1", 80, 235, 430) +
             TapAt("MessageWindow.settled.1", 20, 266, 207) +              // the warning's cancel: its corner cross
             TapAt("MessageWindow.left.1", 20, 235, 430) +                 // sell again
             TapAt("MessageWindow.settled.2", 20, 205, 270),
         .rules = "{new_role_with, #{team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageWindow.settled.3",
         .shown = {"Some of these cards are of high quality.", "Sell them anyway?", "probe: settled MessageWindow.gone.1 locked False", "probe: settled MessageWindow.open.3 locked False open True"},
         .notShown = {"have been levelled up"},
         .gone = {"<<\"2\">>"},
         .servedCounts = {{"SELL 1 cards, 0 pieces", 1}}},
        // A returning member of level 10 hunts a star soul by taps: the star
        // souls' window brings the hunt's holding area with its twenty places, so
        // the hunt's gold button sends a hunt (2000 of his 10100 gold). The found
        // star soul flies into the hunt's first slot, and Collect all moves it
        // into the bag, leaving the slots empty.
        //
        // The served hunt's first find, the first star soul of its table.
        {.name = "AHuntedStarSoulStandsInTheHuntsSlotsAndIsCollectedByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 85, 390) +
             TapAt("hunt.slots.0.1", 20, 60, 285) + TapAt("hunt.slots.1.1", 20, 160, 434),
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "hunt.slots.0.2",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True", "probe: hunt slot 01 301 Soul of Valour at 0,0"},
         .goldens = {"star-soul-hunt"},
         .commands = {{"star_soul_obtain", 1}, {"star_soul_collect", 1}},
         .served = {"COLLECT 1 star souls kept"},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("star_souls_held=>[]"), std::string::npos) << record;
             EXPECT_NE(record.find("money=>8100"), std::string::npos) << record;
             // The found soul's name reads inside its small tile.
             const std::vector<std::string> names = LinesStartingWith(run.lines, "probe: hunt slot 01 name drawn ");
             ASSERT_FALSE(names.empty()) << run.lines;
             for (const std::string& name : names)
                 EXPECT_GE(std::stoi(name), 12) << name;
         }},
        // A returning member of level 10 hunts and taps the star soul found: a
        // star flies from the hunter into the hunt's first slot, which glows as it
        // shows; a tap on the slot opens the star soul's attributes over the hunt,
        // and their close leads back to it.
        //
        // The flight starts at the hunter, on the screen, and the glow stands
        // on the slot where the star soul shows (196,628 of 640x960).
        // The close leaves the hunt where it was.
        {.name = "AHuntedStarSoulsSlotTappedShowsItsAttributes",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 85, 390) +
             TapAt("hunt.slots.0.1", 20, 60, 285) + TapAt("hunt.slots.1.1", 20, 98, 314) +
             TapAt("StarSoulAttrWindow.settled.1", 20, 160, 315),
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "StarSoulAttrWindow.left.1",
         .shown = {"probe: star soul effect StarSoulSlot(Clone) over 01 at 196,628", "probe: hunt slot 01 301 Soul of Valour at 0,0", "probe: shown Name \"[3bceff]Soul of Valour\" in StarSoulAttrWindow.open.1"},
         .notShown = {"probe: mark StarSoulWindow.gone.1"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> flights = LinesStartingWith(lines, "probe: star soul effect StarSoulFly(Clone) over Hunt(Clone) at ");
             ASSERT_EQ(flights.size(), 1u) << lines;
             int x = -1, y = -1;
             ASSERT_EQ(std::sscanf(flights[0].c_str(), "%d,%d", &x, &y), 2) << flights[0];
             EXPECT_TRUE(x >= 0 && x <= 640 && y >= 0 && y <= 960) << flights[0];
         }},
        // A returning member of level 10 holds the star soul his hunt found: it is
        // taken alone into the bag without a question (a worn kind), bursts in its
        // slot and flies as a star to the bag's button, and the slots are empty.
        //
        // The burst stands where the slot stood (196,628 of 640x960), the star
        // lands on Collect all (320,868).
        {.name = "AHuntedStarSoulHeldInItsSlotIsTakenAloneIntoTheBag",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 85, 390) +
             TapAt("hunt.slots.0.1", 20, 60, 285) + "at mark hunt.slots.1.1 +20 begin touch 1 at 98,314\n" +
             "at mark hunt.slots.0.2 +1 end touch 1\n",
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "hunt.slots.0.2",
         .shown = {"probe: star soul effect StarSoulDevour(Clone) over Hunt(Clone) at 196,628", "probe: star soul effect StarSoulArrive(Clone) over Hunt(Clone) at "},
         .notShown = {"probe: mark MessageWindow.open.1"},
         .served = {"COLLECT 1 star souls kept"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: star soul effect StarSoulFly(Clone) over Hunt(Clone) at ").size(), 2u) << lines;
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("star_souls_held=>[]"), std::string::npos) << record;
         }},
        // A returning member opens the star souls from the menu: the window asks
        // for the star-soul state, the bag and the hunt's holding area once, and
        // its cards', bag's and
        // hunt's tabs show what it holds without asking the server again; its
        // cross leads back.
        //
        // After the state nothing is asked but what the menu asks when it
        // shows again.
        // The cards' tab: the team's first card and its slots, all on the screen.
        {.name = "TheStarSoulsTabsSwitchWithoutAskingTheServerAgain",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 122, 465) + TapAt("StarSoulWindow.settled.1", 50, 197, 465) +
             TapAt("StarSoulWindow.settled.1", 80, 47, 465) + TapAt("StarSoulWindow.settled.1", 110, 295, 20),
         .rules = "{new_role_with, #{star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True", "probe: star souls' cards, sprites off the screen: none"},
         .goldens = {"star-soul-cards"},
         .commands = {{"star_soul_info", 1}, {"storage_query", 2}},
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             const auto info = std::find(commands.begin(), commands.end(), "star_soul_info");
             ASSERT_NE(info, commands.end()) << ::testing::PrintToString(commands);
             for (auto c = info + 1; c != commands.end(); ++c)
                 EXPECT_EQ(c->find("star_soul"), std::string::npos) << ::testing::PrintToString(commands);
         }},
        // A returning member changes the star soul his team's first card wears for
        // a stored one by taps: the cards tab, the worn slot's icon, its change
        // button, and in the stored star souls' list the row's replace button. The
        // server puts the stored one in the slot and the store goes, showing the
        // star souls' window again.
        //
        // Both star souls show their pictures: the stored one on its row, the
        // worn one on its card's slot.
        {.name = "AWornStarSoulIsReplacedFromTheStoredOnesRowByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 390) +
             TapAt("StarSoulWindow.settled.1", 20, 122, 465) + TapAt("StarSoulWindow.settled.1", 50, 35, 165) +
             TapAt("StarSoulAWindow.settled.1", 20, 160, 325) + TapAt("StarSoulStoreAloneWindow.settled.1", 30, 245, 177),
         .rules = "{new_role_with, #{team => [<<\"1\">>],\n"
             "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}, #{uid => <<\"s2\">>, sid => 303, exp => 0, state => 0}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]}]}}.\n",
         .end = "StarSoulStoreAloneWindow.left.1",
         .shown = {"probe: settled StarSoulWindow.open.1 locked False open True", "probe: settled StarSoulAWindow.open.1 locked False open True", "probe: settled StarSoulStoreAloneWindow.open.1 locked False open True", "probe: star soul icon StarSoulStoreAloneWindow Soul of Dawn starsoul_icon_303"},
         .commands = {{"star_soul_equip", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(lines.find(" none\n"), std::string::npos) << lines;
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("souls=>[{1,<<\"s2\">>}],uid=><<\"1\">>"), std::string::npos) << record;
         }},
        // A returning member who applied to the wardens withdraws the application
        // from their screen by taps: the apply button says "Withdraw", its tap takes
        // the application back (the server keeps none) with a line saying so, and
        // the screen's close leads back to the guilds to join.
        {.name = "AnApplicationToAGuildIsWithdrawnFromItsScreenByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
             TapAt("MessageLineWindow.settled.1", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 10500, guild_applications => [<<\"g1\">>]}}.\n",
         .end = "GuildSearchWindow.settled.2",
         .shown = {"probe: settled GuildSearchWindow.open.1 locked False open True", "probe: settled GuildSeeMainWindow.open.1 locked False open True", "probe: settled MessageLineWindow.open.1 locked False open True", "\"Withdraw\" in GuildSeeMainWindow.open.1"},
         .commands = {{"guild.apply_cancel", 1}, {"guild.apply", 0}},
         .served = {"GUILD application withdrawn g1"},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("guild_applications=>[]"), std::string::npos) << record;
         }},
        // The blade worn from the card book is strengthened with the two boots of
        // the bag: each material's picture rises from its slot with a burst and
        // drops away while the blade takes them in, then the result shows; its
        // close and the window's close lead back to the menu.
        //
        // close
        // Each burst gives itself back to the effects once its short life is out.
        // The boots went into the blade on the server: 100 experience each.
        {.name = "AStrengthenedPiecesMaterialsRiseFromTheirSlotsAndDropAwayBeforeTheResult",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) +        // the army's first slot
             TapAt("CardBookWindow.settled.1", 20, 50, 180) +         // the empty weapon slot
             TapAt("EquipChooseWindow.settled.1", 20, 160, 115) +     // the blade's row
             TapAt("EquipAttrWindow.settled.1", 20, 110, 420) +       // wear
             TapAt("CardBookWindow.settled.2", 20, 50, 180) +         // the worn weapon slot
             TapAt("EquipAttrWindow.settled.2", 20, 260, 420) +       // upgrade
             TapAt("EquipChangeWindow.settled.1", 20, 50, 350) +      // the first boots
             TapAt("EquipChangeWindow.settled.1", 50, 105, 350) +     // the second boots
             TapAt("EquipChangeWindow.settled.1", 80, 235, 435) +     // strengthen
             TapAt("EquipIntensifyResultsWIndow.settled.1", 20, 105, 300) + // close
             TapAt("EquipIntensifyResultsWIndow.left.1", 20, 270, 35),
         .rules = "",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled EquipChangeWindow.open.1 locked False open True", "probe: settled EquipIntensifyResultsWIndow.open.1 locked False open True", "probe: fly-away icon 1 risen with picture", "probe: fly-away icon 2 risen with picture", "probe: fly-away icon 1 burst", "probe: fly-away icon 2 burst", "probe: fly-away icon 1 gone", "probe: fly-away icon 2 gone"},
         .notShown = {"probe: fly-away icon 3 "},
         .served = {"SERVED equip_intensify"},
         .kept = {"#{exp => 200,sid => 2001,"},
         .gone = {"sid => 2003"},
         .checked = [](const RoadRun& run) {
             size_t bursts = 0;
             for (size_t at = run.output.find("[DEBUG] effect released: BurstEffectCtrl"); at != std::string::npos;
                  at = run.output.find("[DEBUG] effect released: BurstEffectCtrl", at + 1))
                 bursts++;
             EXPECT_EQ(bursts, 2u) << run.output;
         }},
        // A returning member fills and empties his main card's support slots by
        // taps: the menu's first army slot opens the book on the main card, whose
        // support slots stand under it; the first slot's add button lists the
        // cards a slot takes (not the team's); a card tapped there goes into the
        // slot through the server; the slot's card opens the slot's book, whose
        // Take out empties the slot through the server and closes the book.
        //
        // the list's confirm
        // The server put the first archer in, then the second in its place, then
        // emptied the slot: neither archer stands in it now.
        {.name = "TheMainCardsSupportSlotTakesACardAndGivesItBackByTaps",
         .timeline = TapsOnMarks({
                 {"MainMenuWindow.settled.1", {40, 140}},             // the army's first slot: the main card
                 {"CardBookWindow.settled.1", {102, 408}},            // the first support slot's add button
                 {"CardChooseWindow.settled.1", {78, 190}},           // the first archer
                 {"MessageLineWindow.left.1", {102, 408}},            // the slot's card, once its line has gone
                 {"CardBookWindow.settled.2", {262, 306}},            // replace
                 {"IntensifyCardChooseWindow.settled.1", {78, 125}},  // the other archer
                 {"CardBookWindow.settled.3", {234, 306}},            // put in slot
                 {"MainMenuWindow.settled.after.CardBookWindow.gone.3", {40, 140}}, // the main card again
                 {"CardBookWindow.settled.4", {102, 408}},            // the slot's card
                 {"CardBookWindow.settled.5", {160, 306}},            // take out
             }) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 404),
         .rules = "",
         .end = "MainMenuWindow.settled.after.CardBookWindow.gone.5",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: shown Label \"Take out\" in CardBookWindow.open.2", "probe: shown Label \"Replace\" in CardBookWindow.open.2", "probe: settled IntensifyCardChooseWindow.open.1 locked False open True", "probe: shown Label \"Put in slot\" in CardBookWindow.open.3", "probe: shown Label \"Take out\" in CardBookWindow.open.5"},
         .commands = {{"card_book", 3}},
         .kept = {"support => [<<\"0\">>,<<\"0\">>,<<\"0\">>,<<\"0\">>,<<\"0\">>]"},
         .gone = {"state => 4"},
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             const size_t first = served.find("CARD SLOT 1 filled");
             ASSERT_NE(first, std::string::npos) << served;
             const size_t second = served.find("CARD SLOT 1 filled", first + 1);
             ASSERT_NE(second, std::string::npos) << served;
             EXPECT_NE(served.find("CARD SLOT 1 emptied", second), std::string::npos) << served;
         }},
        // A returning member wears a piece from the list's own button: the card
        // book's empty weapon slot is marked (the bag holds a free blade that fits)
        // and lists the pieces that fit, each row with its Wear button; the blade's
        // Wear puts it on through the server, which closes the list and shows the
        // book again. No detail window opens on the way.
        //
        // The book stands on its own background, not the menu's hidden one.
        // The book's slots (the weapon slot empty and marked, its frame and
        // marker over the slot) and the list's rows (icon below its quality
        // frame, name, level, attribute and the Wear button).
        {.name = "AnEquipmentRowsWearButtonPutsThePieceOnFromTheCardBooksSlot",
         .timeline = TapsOnMarks({
                 {"MainMenuWindow.settled.1", {40, 140}},     // the army's first slot
                 {"CardBookWindow.settled.1", {50, 180}},     // the empty weapon slot
                 {"EquipChooseWindow.settled.1", {266, 115}}, // the blade row's Wear
             }),
         .rules = "",
         .end = "CardBookWindow.settled.2",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled EquipChooseWindow.open.1 locked False open True", "probe: shown Label \"Wear\" in EquipChooseWindow.open.1", "probe: settled CardBookWindow.open.2 locked False open True",
          // The page's card in brief over the book: its type's mark beside its name, its one star.
          "card brief: Scout, type 1, 1 of 5 stars"},
         .notShown = {"probe: mark EquipAttrWindow.open"},
         .goldens = {"book-slots", "equip-rows"},
         .commands = {{"equip_wear", 1}},
         .kept = {"equips => [<<\"e1\">>]"},
         .checked = [](const RoadRun& run) {
             EXPECT_NE(run.output.find("bundle background/bg_card loaded"), std::string::npos);
             // The empty slots write their parts; the worn weapon's slot no longer does.
             for (const char* part : {"Weapon", "Helmet", "Armour", "Boots", "Ring"})
                 EXPECT_NE(run.lines.find(std::string("probe: shown Part \"") + part + "\" in CardBookWindow.open.1"), std::string::npos) << part;
             EXPECT_EQ(run.lines.find("probe: shown Part \"Weapon\" in CardBookWindow.open.2"), std::string::npos);
             EXPECT_NE(run.lines.find("probe: shown Part \"Helmet\" in CardBookWindow.open.2"), std::string::npos);
             // The lineup's locked places say the level they open at, readable at half size.
             const std::vector<std::string> levels = LinesStartingWith(run.lines, "probe: book locked place ");
             ASSERT_FALSE(levels.empty()) << run.lines;
             for (const std::string& level : levels)
             {
                 const size_t drawn = level.find("\" drawn ");
                 ASSERT_NE(drawn, std::string::npos) << level;
                 EXPECT_GE(std::stoi(level.substr(drawn + 8)), 12) << level;
             }
         }},
        // A returning member opens the mines' hub from the menu: the overview page
        // alone with four searches (the count, and four steps lit); a search finds the guard's mine (nobody else
        // works one) after its wait and shows its page with the guard's team, one
        // search spent, kept by the server; the hub's close leads to the menu.
        //
        // The guard's mine: its one defender, his level and power, and the
        // searches now left.
        // Each page showed its own background picture.
        {.name = "TheMinesHubSearchesAMineByTapsAndComesBack",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 285, 50),
         .rules = "",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Value \"4\" in MineWindow.open.1", "mine overview: 4 of 4 searches left in steps", "probe: shown Name \"Mine guard\" in mine.pages.2.1", "probe: shown Level \"Lv.5\" in mine.pages.2.1", "probe: shown Power \"300\" in mine.pages.2.1", "probe: shown Value \"3\" in mine.pages.2.1"},
         .commands = {{"mine_view", 1}},
         .kept = {"searches => 3"},
         .checked = [](const RoadRun& run) {
             for (const char* picture : {"bundle mine/bg_overview loaded", "bundle mine/bg_searched loaded"})
                 EXPECT_NE(run.output.find(picture), std::string::npos) << picture;
         }},
        // A search finds the guard's mine and its raid's fight is a battle (the
        // guard weak enough to fall at once), back from which the hub tells the
        // raid won and lets the mine's page go; the mine log then holds the won
        // raid, whose report lists the one fight, the member against the guard;
        // its replay plays the battle again and comes back to the hub with the log
        // over it, whose close and the hub's lead to the menu.
        // A raid on the filler mine whose guard is too strong: the fight, ended by
        // the HUD's return, is lost and goes back to the mines' hub after its
        // result, with no defeat hints and no defender's team asked for again; the
        // found mine is still the player's to raid (the server keeps it).
        //
        // The hub once the fight has left (the hub's arrivals are not counted:
        // it may show for a few frames between the team view's close and the
        // fight's loading, as the raid's reply comes).
        {.name = "ALostMineRaidGoesBackToTheMinesHubAsItWas",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{opponent, pvp, [{101, 60}, {101, 60}, {101, 60}]}.\n",
         .end = "MineWindow.settled.after.BattleWindow.gone.1",
         .shown = {"locked False, connected True"},
         .notShown = {"battle end: lost", "probe: mark MineTeamViewWindow.open.2", "probe: mark MessageWindow.open.1"},
         .served = {" lost, 0 taken"},
         .frames = 20000,
         .servedCounts = {{"MINE raid on ", 1}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back to the mines").size(), 1u) << run.output;
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_EQ(ann.find("searched => none"), std::string::npos) << ann;
         }},
        // A member with one search left spends it on finding the guard's mine; its
        // raid's fight then has no attempt left and offers one for 10 gems, whose
        // confirm buys it (the server takes the gems) and starts the raid's
        // battle, which comes back to the hub: the raid is won and the mine's page
        // leaves; the hub's close leads to the menu.
        //
        // The hub again after the fight (its arrivals are not counted, as in the
        // raid road above).
        // Back from the won fight the hub weighs the raid: the guard's one
        // defender beaten, the mine is won and its page leaves the hub.
        {.name = "ARaidWithoutAnAttemptLeftBuysOneByTapsAndFights",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("MessageWindow.settled.1", 20, 205, 270) +
             TapAt("MessageWindow.settled.2", 20, 160, 268) + TapAt("mine.pages.1.0.2", 20, 285, 50),
         .rules = "{opponent, pvp, [{101, 1, 5}]}.\n{new_role_with, #{gems => 30, mine => #{searches => 1}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MineTeamViewWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled BattleWindow.open.1 locked False open True", "probe: settled MessageWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: mark MineWindow.settled.after.BattleWindow.gone.1", "probe: shown Text \"Buy one raid attempt for 10 gems?\" in MessageWindow.open.1", "probe: shown Text \"The raid is won: 300 taken.\" in MessageWindow.open.2"},
         .commands = {{"mine_view", 1}, {"mine_query_state", 1}, {"mine_search", 1}},
         .kept = {"gems => 20"}},
        // A returning member with 200 gems draws ten from the notices' shake draw
        // by taps: its goddess selection's first option (ten draws for 100 gems),
        // then its paid draw. The results stand as ten rows, each the record found
        // with the card it gives as its reward, and the server took the gems.
        {.name = "APaidShakeDrawsResultsAreRowsOfTheRecordsFoundWithTheirCards",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
             TapNoticeTab("NoticeWindow.settled.1", 20, 6) + TapAt("notice.page.317.1", 20, 260, 365) +
             TapAt("GoddessSelectWindow.settled.1", 20, 105, 315),
         .rules = "{new_role_with, #{gems => 200}}.\n",
         .end = "shake.results.10", .listed = {{"probe: legibility new NoticeWindow", {}}},
         .switches = LegibilitySwitches,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> rows = LinesStartingWith(lines, "probe: shake result ");
             ASSERT_EQ(rows.size(), 10u) << lines;
             for (const std::string& row : rows)
             {
                 // A record's row: its name, no player's card, the card as reward.
                 EXPECT_EQ(row.find(" \"\" "), std::string::npos) << row;
                 EXPECT_NE(row.find(" card False reward "), std::string::npos) << row;
                 EXPECT_EQ(row.find("reward none"), std::string::npos) << row;
                 // Every record kind found shows its picture.
                 EXPECT_EQ(row.find(" picture none"), std::string::npos) << row;
             }
             // Each reward's count reads on the screen: 12 px or more, its
             // plate inside the icon's frame.
             const std::vector<std::string> counts = LinesStartingWith(lines, "probe: shake reward ");
             EXPECT_EQ(counts.size(), 10u) << lines;
             for (const std::string& count : counts)
             {
                 const size_t px = count.rfind(" px ");
                 ASSERT_NE(px, std::string::npos) << count;
                 EXPECT_GE(std::atoi(count.substr(count.rfind(' ', px - 1) + 1).c_str()), 12) << count;
                 EXPECT_NE(count.find(" px inside its frame"), std::string::npos) << count;
             }
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(record.find("gems => 100"), std::string::npos) << record;
         }},
        // The main menu's online award widget, shown from level 6: the member (at
        // level 6) has been online five
        // seconds short of the first award's ten minutes, so the menu's widget
        // counts the rest down on the virtual clock; once reached it shows its
        // claim mark, whose tap claims the award on the server (500 money), and
        // the widget goes on to the next award, the half hour, with twenty
        // minutes to wait.
        {.name = "TheMenusOnlineAwardWidgetCountsDownAndItsTapClaimsTheAward",
         .timeline = TapAt("onlineaward.claimable.1", 20, 275, 90),
         .rules = "{new_role_with, #{exp => 1500, online => #{seconds => 595, at => 0, claimed => []}}}.\n",
         .end = "onlineaward.waiting.2",
         .shown = {"probe: shown Remaining \"00:00:0", "probe: mark onlineaward.waiting.1 at", "probe: mark onlineaward.claimable.1 at"},
         .commands = {{"online_award_claim", 1}},
         .kept = {"claimed => [1]", "money => 10600"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_TRUE(run.said("probe: shown Remaining \"00:19:") || run.said("probe: shown Remaining \"00:20:")) << lines;
         }},
        // A role that passed the forest's third mission but not its first: the
        // missions from the menu list the second, locked until the first is
        // passed; its row says so where it is tapped and opens no preparation
        // whose start could only refuse.
        {.name = "ALockedMissionsRowSaysWhyAndOpensNoPreparation",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) +
             TapOn("MissionWindow.settled.1", 20, 160, 230, "MissionWindow/Content/Missions/Mission2"),
         .rules = "{new_role_with, #{missions => [#{id => 41003, stars => 3}]}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: shown Hint \"Pass the mission before it\" in MissionWindow.open.1", "on Mission2",
                   "probe: shown Text \"Pass the mission before it first.\" in MessageWindow.open.1"},
         .notShown = {"probe: mark TeamPrepareWindow.open.1"}},
        // The online awards from the menu's fourth group before the first is
        // due (a hundred seconds of its ten minutes online): its row's Claim
        // says how much longer to stay online, and nothing is asked of the
        // server.
        {.name = "TheOnlineAwardsClaimBeforeItIsDueSaysHowLongToStayOnline",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 35, 390) +
             TapAt("OnlineAwardWindow.settled.1", 20, 255, 155),
         .rules = "{new_role_with, #{online => #{seconds => 100, at => 0, claimed => []}}}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: tapped 255,155 on Claim", "probe: shown Text \"Stay online 00:0",
                   " more to claim this award.\" in MessageLineWindow.open.1"},
         .commands = {{"online_award_claim", 0}}},
        // Fin works a mine, and a line of his in the world chat names it. Its join
        // button looks the mine up and opens the mines' hub at its page, Fin's team
        // in its first place and the others free to join; a free place opens the
        // team window, whose fill and confirm send the member's team into Fin's
        // mine, and the page then shows it as his own. The hub's close leads back
        // to the chat, and the chat's to the menu. The server keeps the member's
        // team there and Fin's mine lists him.
        //
        // The line the chat's fetch at the login brings: Fin's, naming his mine.
        // The looked-up mine's page: Fin in the first place, the rest to join.
        // Fin's line waits unread: the menu's chat entry shows its mark, which
        // pulses.
        // Joined, the page is the member's own mine: his team beside Fin's, his
        // own rate (a card at 1000 a thousand seconds), and no place to join.
        {.name = "AMineNamedInTheChatIsJoinedFromItsLineByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 274, 113) +
             TapAt("mine.pages.2.1", 20, 110, 240) + TapAt("MineTeamCreateWindow.settled.1", 20, 95, 320) +
             TapAt("MineTeamCreateWindow.settled.1", 50, 225, 320) + TapAt("MineWindow.settled.2", 20, 285, 50) +
             TapAt("ChatWindow.settled.2", 20, 285, 80),
         .rules = "{rule, 'ChatFetchCommand', [], {reply, [{'CommonReplyKey', {{\"p1002\", \"Fin\", 0, 1, 0, 1, 0, \"Join my mine\","
             " {\"extra\", \"p1002-m1\"}}, {\"\", \"\", 0}}}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.1 locked False open True", "probe: settled MineWindow.open.1 locked False open True", "probe: settled MineTeamCreateWindow.open.1 locked False open True", "probe: settled MineWindow.open.2 locked False open True", "probe: settled ChatWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: menu chat badge shown, animation on", "probe: shown Name \"Fin\" in mine.pages.2.1", "probe: shown JoinMark \"Join\" in mine.pages.2.1", "probe: shown Name \"Ann\" in MineWindow.open.2", "probe: shown Rate \"3600 an hour\" in MineWindow.open.2"},
         .notShown = {"probe: shown EmptyMark \"Free\" in mine.pages.2.1", "probe: shown JoinMark \"Join\" in MineWindow.open.2"},
         .commands = {{"mine_join", 1}, {"mine_team_send", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"f1\">>, sid => 107, exp => 0, equips => []}], equips => [], props => [], mails => [],\n"
                    "  missions => [], team => [<<\"f1\">>], mine => #{mines => [#{id => <<\"p1002-m1\">>, start => "
                 << (std::time(nullptr) - 600)
                 << ", duration => 14400, slots => 5, rate => 1000, cards => [<<\"f1\">>], power => 100, lost => 0}], next => 2}}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("owner => <<\"p1002\">>"), std::string::npos) << ann;
             EXPECT_NE(ann.find("cards => [<<\"1\">>]"), std::string::npos) << ann;
             const std::string fin = ReadText(run.root / "run/roles/p1002.terms");
             EXPECT_NE(fin.find("helpers => [<<\"p1001\">>]"), std::string::npos) << fin;
         }},
        // Fin, with no VIP experience, calls for recruits in the world chat: his
        // line is the column's first, its text on his name's row, and its apply
        // button stands inside the list below the window's close. The member taps
        // it, the guild takes him, the button says so, and the close leads back.
        //
        // the chat's close
        // The menu may be shown again after the login's notices, so the end is
        // the menu settled after the chat left.
        {.name = "AVipZeroRecruitersApplyIsTappedOnTheChatsFirstLine",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +     // the notices' close
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 175, 450) +  // the menu's chat
             TapAt("ChatWindow.settled.1", 20, 274, 107) +       // the first line's apply
             TapAt("chat.applied.Fin", 20, 285, 80),
         .rules = "{new_role_with, #{exp => 19000}}.\n"
             "{rule, 'ChatFetchCommand', [], {reply, [{'CommonReplyKey', {{\"p1002\", \"Fin\", 0, 1, 0, 1, 0,"
             " \"Forest Wardens is looking for new members!\", {\"guild_recruit\", \"g1\"}}, {\"\", \"\", 0}}}]}}.\n",
         .end = "MainMenuWindow.settled.after.ChatWindow.gone.1",
         .shown = {"probe: settled NoticeWindow.open.1 locked False open True", "probe: settled ChatWindow.open.1 locked False open True", "probe: mark chat.applied.Fin"},
         .commands = {{"guild.apply", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             fs::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1002\">>}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("<<\"g1\">>"), std::string::npos) << ann;
         }},
        // From the hub's overview page the member occupies a mine for four hours
        // (the first time) with the free cards of his team (the fill) and a card
        // chosen for the last place, which lists no card of a team; the hub
        // comes back with the new mine's page in view: his team, its output an
        // hour and the four hours' countdown. The server keeps the mine.
        //
        // The team with its two cards chosen: each portrait seen inside its
        // gold ring.
        // The formation choice opens over the team and closes back to it; a
        // member without a beast is told so instead of the beasts' window.
        // The choice lists the archer and its duplicate and the eight training
        // spirits, not the team's scout; the archer chosen doubles the mine's
        // output.
        // His place shows the head picture of his head index 3: the head
        // prefix and the third of the head numbers.
        // The four hours' countdown, give or take the seconds the login's
        // clock and the reply took.
        {.name = "TheMinesHubOccupiesAMineWithTheTeamsFreeCardsByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 95, 220) + TapAt("MineSelectTimeWindow.settled.1", 20, 160, 170) +
             TapAt("MineSelectTimeWindow.settled.1", 50, 160, 340) + TapAt("MineTeamCreateWindow.settled.1", 20, 95, 320) +
             TapAt("MineTeamCreateWindow.settled.1", 50, 270, 220) + TapAt("CardChooseWindow.settled.1", 20, 77, 190) +
             TapAt("CardChooseWindow.left.1", 60, 95, 430) + TapAt("FormationSelectWindow.settled.1", 20, 160, 346) +
             TapAt("FormationSelectWindow.left.1", 20, 225, 430) + TapAt("MessageWindow.settled.1", 20, 160, 268) +
             TapAt("MessageWindow.left.1", 20, 225, 320),
         .rules = "{new_role_with, #{head => 3}}.\n",
         .end = "mine.pages.2.1",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MineSelectTimeWindow.open.1 locked False open True", "probe: settled MineTeamCreateWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled FormationSelectWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "You have no beast yet.", "probe: shown Count \"10/40\" in CardChooseWindow.open.1",
          "probe: shown PowerCaption \"Team power\" in FormationSelectWindow.open.1",
          // The team's heads on the board read in their places.
          "probe: formation head Scout reads in its place True", "probe: shown Rate \"7200 an hour\" in mine.pages.2.1", "probe: shown Name \"Ann\" in mine.pages.2.1", "probe: mine head Slot_1 icon_head_3 in mine.pages.2.1"},
         .notShown = {"probe: settled BeastAttrWindow.open.1", "reads in its place False"},
         .goldens = {"mine-team"},
         .commands = {{"mine_team_create", 1}},
         .kept = {"duration => 14400"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_NE(run.output.find("bundle mine/bg_page loaded"), std::string::npos);
             EXPECT_TRUE(run.said("probe: shown Status \"4h") || run.said("probe: shown Status \"3h59min")) << lines;
         }},
        // A returning member looks at the prizes of the mission his preparation
        // centres (the menu's way back to the special chapter prepares its
        // first mission, the summit: its two coin prizes): the preparation's
        // awards button opens the award overview, which shows them as prize slots,
        // each currency's picture at the item size in its frame with its count; a
        // currency has no detail, so a tap on its slot opens nothing and frees the
        // screen; the overview's close brings the preparation back.
        //
        // the overview's close
        // The coins' tap reached the slot and opened nothing.
        {.name = "TheMissionsPrizesShowInPrizeSlotsOfTheAwardOverview",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +          // the group with the way back
             TapAt("MainMenuWindow.settled.1", 60, 185, 390) +         // the preparation
             TapAt("TeamPrepareWindow.settled.1", 20, 280, 80) +       // its awards
             TapAt("award.slots.1", 20, 126, 234) +                    // the coins' slot
             TapAt("award.slots.1", 60, 160, 311),
         .rules = "",
         .end = "TeamPrepareWindow.settled.2",
         .shown = {"probe: settled AllAwardViewWindow.open.1 locked False open True", "probe: prize slot 01 icon_money 160x160 detail none count \"x2000\"", "probe: prize slot 02 icon_money 160x160 detail none count \"x500\"", "probe: touch 0 Began at 252,492"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(lines.find("PropAttrWindow.open"), std::string::npos) << lines;
             EXPECT_EQ(lines.find("AllAwardViewWindow.open.2"), std::string::npos) << lines;
         }},
        // A returning member of level 5 (the cross-server fight is open to him
        // from the start) meets the season's sign-up in the competitions' hall: its fifth tile
        // shows the sign-up's countdown with its badge; a tap signs him up through
        // the hall (the zone's award is told), after which the tile shows the
        // signed-up phase without the badge; a tap then opens the cross-server hub
        // in the hall's place, whose close leads to the menu. The
        // server's clock stands at the season's first Monday noon.
        //
        // the hub's close
        // Sign-up opened at Monday 00:00 and closes with the last round's start
        // on Sunday 00:00: six days less the twelve hours gone.
        {.name = "TheHallsCrossServerTileSignsUpDuringTheSignUpAndThenOpensTheHub",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +          // the group with the hall
             TapAt("MainMenuWindow.settled.1", 60, 185, 365) +         // the hall
             TapAt("cross.tile.1", 20, 160, 355) +                     // the cross-server tile: sign up
             TapAt("MessageWindow.settled.1", 20, 160, 268) +          // the award's OK
             TapAt("MessageWindow.left.1", 20, 160, 355) +             // the tile again, signed up: the hub
             TapAt("InterServiceFightWindow.settled.1", 20, 285, 55),
         .rules = "{cross_clock, 1704110400}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ArenaHallWindow.open.1 locked False open True", "probe: settled InterServiceFightWindow.open.1 locked False open True",
          "probe: hall tile Arena shows picture competition_arena 64x64", "probe: hall tile Ladder shows picture competition_ladder 64x64",
          "probe: hall tile Mines shows picture competition_mine 64x64", "probe: hall tile Expedition shows picture competition_expedition 64x64",
          "probe: hall tile Cross fight shows picture competition_cross 64x64"},
         .commands = {{"isf_award", 1}, {"cross_tile", 2}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> open = LinesStartingWith(lines, "probe: cross tile 1 \"Sign-up closes in ");
             ASSERT_EQ(open.size(), 1u) << lines;
             EXPECT_NE(open[0].find("\" badge shown named \"Cross fight\" at crs"), std::string::npos) << open[0];
             const std::vector<std::string> signed_ = LinesStartingWith(lines, "probe: cross tile 2 \"Sign-up closes in ");
             ASSERT_EQ(signed_.size(), 1u) << lines;
             EXPECT_NE(signed_[0].find("\" badge hidden"), std::string::npos) << signed_[0];
             EXPECT_EQ(lines.find("probe: cross tile 0 "), std::string::npos) << lines;
         }},
        // A returning member opens the cross-server hub from the menu, not ranked
        // and not signed up; the sign-up announces the zone's award and the
        // round's match, the far server's guard (nobody else has signed up); a
        // search finds him again; the fight is a battle of the two teams (the
        // guard weak enough to fall at once), after which the hub comes back, the
        // won fight's promotion shows over it (the new division, its name and starting score) and the hub ends the round; the log
        // names both sides, and its row's replay plays the same battle again and
        // comes back to the hub; the division ladder lists the six divisions, and a
        // division's rank list, the season awards, the exchange shop and the rules
        // open from the hub; every one closes back to it, and the hub's close leads
        // to the menu.
        //
        // The fight and its replay are battles taken to their end by the
        // HUD's return; the promotion waits for the first to be over.
        // The won fight (30 points up) shows the first won grade before the
        // way back; its replay, no fight of the season, shows none.
        // The replay changes nothing: it says what its fight brought in a line
        // over the battle before the way back.
        // The fight's reply opens the guard's view, and its battle starts once
        // the view is open (the battle's screen free, not locked).
        // Back from the fight the opponent is gone: the round is over.
        // The ladder's six divisions, the top one in the first row.
        // The first row's division, Master, has nobody in it.
        // The exchange shop: the won fight's 10 exchange points buy the first
        // goods, a draught at 5.
        // The rules, one line of them a line.
        // A tap on the shut buy before the search stage says when levels are bought.
        {.name = "TheCrossServerHubSignsUpSearchesFightsAndReadsItsLogByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 350) +
             TapAt("InterServiceFightWindow.settled.1", 5, 160, 400) +
             TapAt("InterServiceFightWindow.settled.1", 20, 160, 340) + TapAt("MessageWindow.settled.1", 20, 160, 268) +
             TapAt("isf.search.ready", 20, 160, 300) + TapAt("MessageWindow.settled.2", 20, 160, 268) +
             TapAt("MessageWindow.left.2", 20, 235, 230) +
             TapAt("MessageWindow.settled.3", 20, 160, 268) +
             TapAt("MessageWindow.left.3", 20, 270, 425) + TapAt("InterServiceFightLogWindow.settled.1", 20, 265, 120) +
             TapAt("InterServiceFightWindow.settled.3", 20, 270, 425) +
             TapAt("InterServiceFightLogWindow.settled.2", 20, 285, 80) +
             TapAt("InterServiceFightLogWindow.left.2", 20, 105, 425) +
             TapAt("InterServiceFightDanWindow.settled.1", 20, 180, 115) +
             TapAt("InterServiceFightRankWindow.settled.1", 20, 285, 65) +
             TapAt("InterServiceFightRankWindow.left.1", 20, 50, 425) +
             TapAt("InterServiceFightAwardWindow.settled.1", 20, 275, 75) +
             TapAt("InterServiceFightAwardWindow.left.1", 20, 160, 425) +
             TapAt("InterServiceFightShopWindow.settled.1", 20, 56, 206) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
             TapAt("MessageWindow.settled.4", 20, 160, 268) + TapAt("MessageWindow.left.4", 20, 290, 70) +
             TapAt("InterServiceFightShopWindow.left.1", 20, 215, 425) +
             TapAt("MineDescWindow.settled.1", 20, 285, 95) + TapAt("MineDescWindow.left.1", 20, 285, 50) +
             TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("BattleHudWindow.settled.2", 20, 205, 450),
         .rules = "{opponent, pvp, [{101, 1, 5}]}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled InterServiceFightWindow.open.1 locked False open True", "probe: settled MessageWindow.open.2 locked False open True", "probe: settled BattleWindow.open.1 locked False open True", "probe: settled InterServiceFightWindow.open.2 locked False open True", "probe: settled DanUpLevelWindow.open.1 locked False open True", "probe: settled InterServiceFightLogWindow.open.1 locked False open True", "probe: settled BattleWindow.open.2 locked False open True", "probe: settled InterServiceFightWindow.open.3 locked False open True", "probe: settled InterServiceFightLogWindow.open.2 locked False open True", "probe: settled InterServiceFightDanWindow.open.1 locked False open True", "probe: settled InterServiceFightRankWindow.open.1 locked False open True", "probe: settled InterServiceFightAwardWindow.open.1 locked False open True", "probe: settled InterServiceFightShopWindow.open.1 locked False open True", "probe: settled BuyWindow.open.1 locked False open True", "probe: settled MessageWindow.open.4 locked False open True", "probe: settled MineDescWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Rank \"Not ranked\" in InterServiceFightWindow.open.1", "probe: shown Level \"Levels bought: 0\" in InterServiceFightWindow.open.1", "probe: shown Text \"Levels are bought while the round is open for searching.\" in MessageLineWindow.open.1", "probe: shown Zone \"East zone\" in InterServiceFightWindow.open.1", "probe: shown Label \"Sign up\" in InterServiceFightWindow.open.1", "probe: shown Text \"An opponent has been found.\" in MessageWindow.open.2", "battle end: grade emblem Textures/isf_grade_a_0", "probe: shown Text \"Result: +30 score\" in MessageLineWindow.open.", "probe: shown Title \"Promoted!\" in DanUpLevelWindow.open.1", "probe: shown Name \"Bronze\" in DanUpLevelWindow.open.1", "probe: shown Score \"From 30 points\" in DanUpLevelWindow.open.1", "probe: shown Text \"The round is over.\" in MessageWindow.open.3", "probe: shown NameA \"Ann\" in InterServiceFightLogWindow.open.1", "probe: shown NameB \"Far guard\" in InterServiceFightLogWindow.open.1", "probe: shown Round \"Fight 1\" in InterServiceFightLogWindow.open.1", "probe: shown Name \"Master\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Diamond\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Platinum\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Gold\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Silver\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Bronze\" in InterServiceFightDanWindow.open.1", "probe: shown Name \"Master\" in InterServiceFightRankWindow.open.1", "probe: shown MinScore \"1000\" in InterServiceFightRankWindow.open.1", "probe: shown MyRank \"Not ranked\" in InterServiceFightRankWindow.open.1", "probe: shown NoRows \"No one is ranked yet.\" in InterServiceFightRankWindow.open.1", "probe: shown Value \"1600 gold\" in InterServiceFightAwardWindow.open.1", "probe: shown Points \"10\" in InterServiceFightShopWindow.open.1", "probe: shown Name \"[ffffff]Healing Draught\" in InterServiceFightShopWindow.open.1", "probe: shown Text \"Bought Healing Draught x1.\" in MessageWindow.open.4", "- Sign up for the season, then search for an opponent each round and fight him.", "- Exchange points buy goods in the shop."},
         .commands = {{"isf_award", 1}, {"isf_entry", 1}, {"isf_opponent", 1}, {"isf_lineup", 1}, {"isf_rank", 1}, {"isf_log", 2}, {"shop_buy", 1}},
         .kept = {"fights => 1", "zone => <<\"z1\">>", "points => 5"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle hud: the battle goes to its end").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: grade emblem ").size(), 1u) << run.output;
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("PvpPlayerWindow.open.1"), 0) << lines;
             EXPECT_GT(frameOf("BattleWindow.open.1"), frameOf("PvpPlayerWindow.open.1")) << lines;
             EXPECT_GT(frameOf("DanUpLevelWindow.open.1"), frameOf("BattleWindow.gone.1")) << lines;
         }},
        // The card storage from the menu's more group: the card tab counts the
        // role's eleven cards against its forty places; the exchange tab lists the
        // archer offered for two archer tokens, which the player holds; the offer's
        // portrait opens the archer in the card book, whose close leads to the
        // menu. Back in the storage, the offer's exchange is sent once; the server
        // takes the tokens and gives the archer. The filter over the storage and its close show the
        // storage again, which counts the new card; the filter confirmed with one
        // quality lists only the cards of that quality; the storage's close leads
        // back to the menu.
        //
        // The filter confirmed with the second quality alone: the storage,
        // unchanged since, lists the three archers.
        // The badge counts the one offer the tokens allow, and goes with them.
        {.name = "TheCardStorageCountsTheCardsAndExchangesTokensForAnArcherByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 210, 350) +
             TapAt("CardStoreWindow.settled.1", 20, 160, 150) + TapAt("CardStoreWindow.settled.1", 50, 65, 175) +
             TapAt("CardBookWindow.settled.1", 20, 160, 440) +
             // The menu comes back on the more group the storage was opened from.
             TapAt("MainMenuWindow.settled.2", 60, 210, 350) + TapAt("CardStoreWindow.settled.2", 20, 160, 150) +
             TapAt("CardStoreWindow.settled.2", 50, 245, 175) +
             TapAt("CardStoreWindow.settled.2", 110, 85, 150) + TapAt("CardStoreWindow.settled.2", 140, 85, 335) +
             TapAt("SiftCardWindow.settled.1", 20, 215, 350) + TapAt("CardStoreWindow.settled.3", 20, 85, 335) +
             TapAt("SiftCardWindow.settled.2", 20, 160, 155) + TapAt("SiftCardWindow.settled.2", 50, 105, 350) +
             TapAt("CardStoreWindow.settled.4", 20, 270, 145),
         .rules = "{new_role_with, #{props => [#{sid => 71300, count => 2}]}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled CardStoreWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled CardStoreWindow.open.2 locked False open True", "probe: settled SiftCardWindow.open.1 locked False open True", "probe: settled CardStoreWindow.open.3 locked False open True", "probe: settled SiftCardWindow.open.2 locked False open True", "probe: settled CardStoreWindow.open.4 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True", "probe: shown Count \"11/40\" in CardStoreWindow.open.1", "probe: shown Count \"12/40\" in CardStoreWindow.open.3", "probe: shown Count \"3/40\" in CardStoreWindow.open.4", "probe: shown Ready \"1\" in CardStoreWindow.open.1"},
         .notShown = {"probe: shown Name \"Scout\" in CardStoreWindow.open.4", "probe: shown Ready \"1\" in CardStoreWindow.open.3"},
         .commands = {{"exchange", 1}},
         .gone = {"sid => 71300"},
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             size_t archers = 0;
             for (size_t at = record.find("sid => 102,"); at != std::string::npos; at = record.find("sid => 102,", at + 1))
                 archers++;
             EXPECT_EQ(archers, 3u) << record;
         }},
        // The exchange shop from the menu: the props tab's badge counts the one
        // offer the gold allows, the healing draught for 200; its row's exchange
        // button asks for a count, which starts at the most the gold pays for (50 of the 10100), the
        // confirmation names the whole cost, and the server takes the 10000 gold
        // and gives the 50 draughts; a line says so.
        //
        // Each icon of an offer writes its count once, under it, with nothing
        // drawn over it.
        {.name = "AHealingDraughtIsExchangedForGoldFromTheExchangeShopByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 135, 390) + TapAt("ExChangeWindow.settled.1", 20, 160, 75) +
             TapAt("ExChangeWindow.settled.1", 50, 262, 142) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
             TapAt("MessageWindow.settled.1", 20, 205, 270),
         .rules = "",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: settled ExChangeWindow.open.1 locked False open True", "probe: settled BuyWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: shown Count \"1\" in ExChangeWindow.open.1", "probe: shown Text \"Exchange Gold x10000 for x50?\" in MessageWindow.open.1"},
         .commands = {{"exchange", 1}},
         .kept = {"#{count => 53,sid => 71001}", "money => 100,"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> counts = LinesStartingWith(lines, "probe: exchange counts ");
             EXPECT_FALSE(counts.empty()) << lines;
             for (const std::string& row : counts)
             {
                 EXPECT_EQ(row.find(" covered"), std::string::npos) << row;
                 EXPECT_EQ(row.find(" 2x"), std::string::npos) << row;
             }
             EXPECT_TRUE(run.said("probe: shown Name \"Healing Draught\" in BuyWindow.open.1")) << lines;
         }},
        // Ann and Fin are friends, and Fin's share waits for Ann: the sharing
        // window (the menu's more group) lists Fin among the shares received, its
        // receive-all brings the share's draught in the award overview; its send
        // tab lists Fin, whose send-all sends him a share for 100 gold; its close
        // leads back to the menu. The server keeps both shares in the roles'
        // records.
        //
        // The list of shares came after the window had settled; the send-all
        // button names the shares left once one was sent.
        {.name = "FriendsReceiveAndSendTheirSharesByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 160, 350) +
             TapAt("FriendsShareWindow.settled.1", 20, 105, 305) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
             TapAt("FriendsShareWindow.settled.2", 20, 210, 90) + TapAt("FriendsShareWindow.settled.2", 50, 215, 305) +
             TapAt("AllAwardViewWindow.settled.2", 20, 160, 305) + TapAt("FriendsShareWindow.settled.3", 20, 215, 340),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], shares_in => [<<\"p1002\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled FriendsShareWindow.open.1 locked False open True", "probe: settled AllAwardViewWindow.open.1 locked False open True", "probe: settled FriendsShareWindow.open.3 locked False open True", "probe: settled AllAwardViewWindow.open.2 locked False open True", "probe: shown Label \"Send all (49)\" in FriendsShareWindow.open.3", "probe: shown Tip \"Received Healing Draught x1 from your friends.\" in AllAwardViewWindow.open.1", "probe: shown Tip \"Sent 1 shares: 100 gold back; 9 more to the next gift.\" in AllAwardViewWindow.open.2"},
         .commands = {{"share_list", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("shares_in => []"), std::string::npos) << ann;
             EXPECT_NE(ann.find("shares_sent => [<<\"p1002\">>]"), std::string::npos) << ann;
             EXPECT_NE(ann.find("#{count => 4,sid => 71001}"), std::string::npos) << ann;
             const std::string fin = ReadText(run.root / "run/roles/p1002.terms");
             EXPECT_NE(fin.find("shares_in => [<<\"p1001\">>]"), std::string::npos) << fin;
         }},
        // Fin, who holds a Sorceress and was last seen at 9:05 (server time),
        // shares with Ann: the sharing window's received line names the card in
        // its quality's colour, marked as a share waiting, and its tap opens the
        // card book on the Sorceress, whose close shows the sharing window again.
        // The send tab's line names Fin, his level and when he was last seen.
        //
        // 1798851900 s is 9:05 at UTC+8.
        {.name = "ASharedCardsLineOpensTheCardBookAndTheSendLineSaysWhenTheFriendWasSeen",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 160, 350) +
             TapAt("FriendsShareWindow.settled.1", 20, 160, 130) + TapAt("CardBookWindow.settled.1", 20, 160, 440) +
             TapAt("FriendsShareWindow.settled.2", 20, 210, 90),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], shares_in => [<<\"p1002\">>]}}.\n",
         .end = "share.send.shown",
         .shown = {"probe: shown Text \"A friend shares his purple[-] card [b680ff]Sorceress[-].\" in FriendsShareWindow.open.1", "probe: settled CardBookWindow.open.1 locked False open True", "probe: shown Text \"A friend shares his purple[-] card [b680ff]Sorceress[-].\" in FriendsShareWindow.open.2", "probe: shown Text \"Fin, level 1, last seen [9:05].\" in share.send.shown"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [#{uid => <<\"f1\">>, sid => 104, exp => 0, equips => []}], equips => [], props => [], mails => [],\n"
                    "  missions => [], team => [], friends => [<<\"p1001\">>], online => #{seconds => 0, at => 1798851900000, claimed => []}}}.\n";
         }},
        // Ann enters Fin's invitation code by taps: the sharing window's invite
        // opens the invitation hub, whose entry tab's button opens the code popup;
        // Fin's code, typed with a dash, names Fin's id, and the server gives Ann the
        // invitation's prizes once; their close shows the hub again with the entry
        // done. There the gift code WELCOME is redeemed for its prizes; their close
        // shows the hub with the gift code done, and its close leads back through
        // the sharing window to the menu.
        {.name = "AnotherPlayersInvitationCodeAndAGiftCodeAreEnteredByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 160, 350) +
             TapAt("FriendsShareWindow.settled.1", 20, 105, 340) + TapAt("InviteCodeWindow.settled.1", 20, 210, 90) +
             TapAt("InviteCodeWindow.settled.1", 50, 160, 210) + TapAt("InviteSendCodeWindow.settled.1", 10, 160, 220) +
             "at mark InviteSendCodeWindow.settled.1 +15 text \"1-1002\"\n" +
             TapAt("InviteSendCodeWindow.settled.1", 20, 110, 290) + TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
             TapAt("InviteCodeWindow.settled.2", 20, 160, 290) + "at mark InviteCodeWindow.settled.2 +25 text \"WELCOME\"\n" +
             TapAt("InviteCodeWindow.settled.2", 30, 160, 325) + TapAt("AllAwardViewWindow.settled.2", 20, 160, 305) +
             TapAt("InviteCodeWindow.settled.3", 20, 160, 390) + TapAt("FriendsShareWindow.settled.2", 20, 215, 340),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Entered \"You have entered an invitation code.\" in InviteCodeWindow.open.2", "probe: shown Tip \"Gift code prizes received.\" in AllAwardViewWindow.open.2", "probe: shown Claimed \"The gift code was redeemed.\" in InviteCodeWindow.open.3"},
         .commands = {{"invite_use", 1}},
         .notServed = {"WELCOME"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
         },
         .servedCounts = {{"INVITE p1001 entered the code of p1002", 1}, {"GIFT p1001 redeemed a code", 1}},
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("invite_by => <<\"p1002\">>"), std::string::npos) << ann;
         }},
        // The VIP exchange shop from the VIP window: each entry of the exchange
        // table a row with its name, the gold it gives and its gem price. A VIP 2 player with 200
        // gems is told in words that the vault (300 gems) is beyond them; the
        // purse's tap asks first, and its Exchange gives 50 gems for 5000 gold,
        // kept by the server.
        //
        // The three rows, each its name with its gold and its price.
        {.name = "TheVipExchangeShopsRowsNameTheirPriceAndOneIsExchangedByTaps",
         .rules = "{new_role_with, #{vip_exp => 100, gems => 200}}.\n",
         .end = "touch.rest.6",
         .shown = {"probe: shown Name \"A purse of gold: 5000 gold\" in VipExchangeShopWindow.open.1", "probe: shown Price \"50\" in VipExchangeShopWindow.open.1", "probe: shown Name \"A chest of gold: 12000 gold\" in VipExchangeShopWindow.open.1", "probe: shown Price \"100\" in VipExchangeShopWindow.open.1", "probe: shown Name \"A vault of gold: 40000 gold\" in VipExchangeShopWindow.open.1", "probe: shown Price \"300\" in VipExchangeShopWindow.open.1", "probe: shown Text \"You do not have enough gems for this exchange.\" in MessageWindow.open.1", "probe: shown Text \"Give 50 gems for 5000 gold?\" in MessageWindow.open.2", "probe: shown Balance \"200\" in VipExchangeShopWindow.open.1"},
         .kept = {"gems => 150"},
         .taps = {
                 {"MainMenuWindow.settled.1", 295, 50, "VipWindow"},
                 {"VipWindow.settled.1", 55, 440, "VipExchangeShopWindow"},
                 {"VipExchangeShopWindow.settled.1", 160, 245, "MessageWindow"},
                 {"MessageWindow.settled.1", 160, 267, nullptr},
                 {"MessageWindow.left.1", 160, 135, nullptr},
                 {"MessageWindow.settled.2", 205, 270, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             EXPECT_EQ(LinesStartingWith(served, "VIP EXCHANGE "), std::vector<std::string>{"1"}) << served;
         }},
        // A member of level 20 who bought the level fund finds its awards on the
        // Growth tab of the notices his login shows: a row an award, each under
        // the one before by the row's height (41), the two his level reached with
        // their claim; the notices' close leads to the menu.
        {.name = "TheLevelFundsAwardsStandARowUnderEachOtherOnTheGrowthTab",
         .timeline = TapNoticeTab("NoticeWindow.settled.1", 20, 1) + TapAt("touch.rest.1", 40, 160, 445),
         .rules = "{new_role_with, #{exp => 30000, vip_exp => 100, grow_fund => #{amount => 500, claimed => []}}}.\n",
         .end = "MainMenuWindow.settled.after.NoticeWindow.gone.1",
         .shown = {"probe: tapped 124,63 on 02 \"Growth\" in NoticeWindow", "probe: shown 01/Text \"Level 10: 50 gems\" in notice.page.0.3",
                   "probe: shown 02/Text \"Level 20: 75 gems\" in notice.page.0.3", "probe: place claim at 490,370 of 640x960",
                   "probe: place claim at 490,411 of 640x960"}},
        // The notices' VIP prizes: five prizes in a row that shows four, its
        // arrows hinting where more lie. At the row's start only the forward
        // arrow shows; dragged to its end, only the back one; the notices'
        // close leads back to the menu (after the seventh touch: the menu's
        // two, the tab strip's three drags, the tab and the row's drag).
        {.name = "TheVipPrizesRowsArrowsShowWhereMorePrizesLieAsItIsDragged",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("MainMenuWindow.settled.1", 60, 135, 390) +
                     TapNoticeTab("NoticeWindow.settled.1", 20, 10) + SwipeAt("notice.page.341.1", 20, 250, 40, 220) +
                     TapAt("touch.rest.7", 30, 160, 445),
         .rules = "{new_role_with, #{vip_exp => 100}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Body/Title \"VIP exchange prizes\" in notice.page.341.1"},
         .notShown = {"scroll hints of Prizes: back shown, forward shown"},
         .inOrder = {{"scroll hints of Prizes: back hidden, forward shown", "scroll hints of Prizes: back shown, forward hidden"}}},
        // Ann's clock stands past the opening of the timed items, so the login
        // asks for her temporary storage: two Healing Draughts for two days, a
        // Scout for an hour and a draught whose time ran out. The mailbox's
        // storage tab counts the two left and lists the Scout first; the
        // draughts' row shows their detail, its take button moves them into the
        // bag and says so; the Scout's discard asks first and throws it away;
        // the mailbox's close leads back to the menu. The server keeps what is
        // left in her record: the expired draught only.
        //
        // The places are the storage's, not the tab's order: the draughts
        // came first, then the Scout was first of the two left.
        {.name = "TemporaryItemsAreTakenAndThrownAwayFromTheMailboxsStorageTabByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 220, 50) +
             TapAt("MailWindow.settled.1", 50, 140, 142) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
             TapAt("PropAttrWindow.left.1", 20, 225, 142) + TapAt("MessageWindow.settled.1", 20, 160, 267) +
             TapAt("MessageWindow.left.1", 20, 272, 90) + TapAt("MessageWindow.settled.2", 20, 205, 270) +
             TapAt("MessageWindow.left.2", 20, 290, 30),
         .rules = "{new_role_with, #{clock_ms => " + std::string("1704100000") + "000, temp_items => [\n"
             "  #{entry => <<\"t1\">>, uid => <<\"t1\">>, sid => 71001, kind => prop, count => 2, expires => 1704272800},\n"
             "  #{entry => <<\"t2\">>, uid => <<\"t2\">>, sid => 101, kind => card, count => 1, expires => 1704103600},\n"
             "  #{entry => <<\"t3\">>, uid => <<\"t3\">>, sid => 71001, kind => prop, count => 1, expires => 1704096400}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MailWindow.open.1 locked False open True", "probe: settled PropAttrWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled MessageWindow.open.2 locked False open True", "probe: shown Count \"2\" in MailWindow.open.1", "probe: shown Text \"The item was moved to your storage.\" in MessageWindow.open.1", "probe: shown Text \"Throw this item away? It cannot be brought back.\" in MessageWindow.open.2"},
         .commands = {{"temp_store_take", 1}, {"temp_store_discard", 1}},
         .kept = {"#{count => 5,sid => 71001}", "<<\"t3\">>"},
         .gone = {"<<\"t1\">>", "<<\"t2\">>"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"[ffffff]Healing Draught\" in PropAttrWindow.open.1") && run.said("probe: shown Count \"x2\" in PropAttrWindow.open.1")) << lines;
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("TEMP taken place 1"), std::string::npos) << server;
             EXPECT_NE(server.find("TEMP discarded place 1"), std::string::npos) << server;
         }},
        // The storage tab's Take all moves Ann's two Healing Draughts and her
        // Scout into their storages and says so, and the tab then lists only the
        // Ember Cub, a beast the server keeps there; Clear all asks first and
        // throws the cub away. The mailbox's close leads back to the menu, and her
        // record keeps the draughts in the bag and no temporary item.
        {.name = "TheMailboxsStorageTabTakesAllItCanAndThenClearsTheRest",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 220, 50) +
             TapAt("MailWindow.settled.1", 50, 85, 429) + TapAt("MessageLineWindow.settled.1", 20, 235, 429) +
             TapAt("MessageWindow.settled.1", 20, 205, 270) + TapAt("MessageWindow.left.1", 20, 290, 30),
         .rules = "{new_role_with, #{clock_ms => 1704100000000, temp_items => [\n"
             "  #{entry => <<\"t1\">>, uid => <<\"t1\">>, sid => 71001, kind => prop, count => 2, expires => 1704272800},\n"
             "  #{entry => <<\"t2\">>, uid => <<\"t2\">>, sid => 101, kind => card, count => 1, expires => 1704103600},\n"
             "  #{entry => <<\"t3\">>, uid => <<\"t3\">>, sid => 201, kind => role, count => 1, expires => 1704272800}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Count \"3\" in MailWindow.open.1", "probe: shown Text \"The items were moved to your storages.\" in MessageLineWindow.open.1", "probe: shown Text \"Delete this mail?\" in MessageWindow.open.1"},
         .notShown = {"nothing_to_take"},
         .commands = {{"temp_store_take_all", 1}, {"temp_store_clear", 1}},
         .kept = {"#{count => 5,sid => 71001}", "temp_items => []"},
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("TEMP taken all, 1 left"), std::string::npos) << server;
             EXPECT_NE(server.find("TEMP cleared"), std::string::npos) << server;
         }},
        // A card shared to a friend: on the private tab, with Fin chosen from the
        // friends, the private share menu's card button opens the card choice,
        // whose first card goes to Fin and leaves the choice for the chat; the
        // chat's close leads back to the menu. The server sent the card to Fin
        // alone. The choice's cells are team card slots in the chooser's mode.
        {.name = "ACardIsSharedPrivatelyToAFriendChosenFromTheFriends",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 235, 90) +
             TapAt("ChatWindow.settled.1", 50, 235, 370) + TapAt("FriendsWindow.settled.1", 20, 250, 90) +
             TapAt("ChatWindow.settled.2", 20, 232, 390) + TapAt("ChatWindow.settled.2", 50, 232, 340) +
             TapAt("CardChooseWindow.settled.1", 20, 77, 190) + TapAt("CardChooseWindow.left.1", 60, 285, 80),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.2 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Name \"Fin\" in ChatWindow.open.2",
                   "probe: chooser cell 01 slot mode 0 "},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a card on channel 3 to a player"), std::string::npos) << server;
             EXPECT_EQ(server.find("CHAT a card on channel 1"), std::string::npos) << server;
         }},
        // A grown card shared into the world chat shows in the chat's place the
        // combat power the player's own book shows for it, as the server worked it
        // out from the card it relayed: its level's values, its rated skills, the
        // two pieces of a set it wears and the set's bonus, its star soul (the
        // owner's book asks for the star-soul storage to count it), the bond its
        // team makes and its first breakthrough. The chat's book shows the pieces
        // the card was shared with and the same totals.
        {.name = "ASharedCardsPowerInChatIsThePowerItsOwnBookShows",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 260, 440) +
             TapAt("MessageLineWindow.settled.1", 60, 160, 440) + TapAt("MainMenuWindow.settled.2", 20, 175, 450) +
             TapAt("ChatWindow.settled.1", 20, 274, 113) + TapAt("CardBookWindow.settled.2", 20, 160, 440),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>],\n"
             "  equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0, state => 1}, #{uid => <<\"e2\">>, sid => 2002, exp => 0, state => 1}],\n"
             "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 3000, advance => 1, equips => [<<\"e1\">>, <<\"e2\">>], souls => [{1, <<\"s1\">>}]},\n"
             "            #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled CardBookWindow.open.2 locked False open True", "probe: shown Name \"Scout\" in CardBookWindow.open.2"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const auto shown = [&](const std::string& what, const std::string& window) {
                 const std::string head = "probe: shown " + what + " \"";
                 for (const std::string& line : LinesStartingWith(lines, head))
                     if (line.find("\" in " + window) != std::string::npos) return line.substr(0, line.find('"'));
                 return std::string();
             };
             const std::string own = shown("Power", "CardBookWindow.open.1");
             ASSERT_FALSE(own.empty()) << lines;
             EXPECT_NE(own, "0");
             EXPECT_EQ(shown("Power", "CardBookWindow.open.2"), own) << lines;
             EXPECT_EQ(shown("Level", "CardBookWindow.open.2"), shown("Level", "CardBookWindow.open.1")) << lines;
             EXPECT_NE(shown("Level", "CardBookWindow.open.1"), "Lv.1") << lines;
             for (const char* total : {"A1", "A2", "A3", "A4", "A5"})
                 EXPECT_EQ(shown(total, "CardBookWindow.open.2"), shown(total, "CardBookWindow.open.1")) << total << "\n" << lines;
         }},
        // A card of the team replaced from its book by taps: the team editor's
        // scout opens the book on the team's cards; a drag leftwards across the
        // card turns to the archer, and one more past the last card turns no
        // page. The book's confirm lists the cards that may take the archer's
        // place (not the two in the team, nor the archer's duplicate); its filter
        // stands over the list and its confirm brings the list back; the list's
        // close goes back to the book on the archer. The second confirm's first
        // card opens its own book with Choose, whose close brings the list back;
        // the card's book opened again, Choose puts it in the archer's place in
        // the editor, which saves the team once; the editor's close leads back to
        // the menu.
        //
        // The list's cells are team card slots in the chooser's mode; the
        // card tapped in the list shows in its own book, with Choose.
        // The scout is the player's own main card: its hint line.
        // The eight training spirits are offered of the storage's forty places.
        // The filter confirmed without a change: the list comes back as it was.
        // The team keeps the scout; a training spirit stands where the archer
        // stood.
        // The spirits are cards 4 to 11 of the new player's record.
        {.name = "ATeamCardIsReplacedThroughItsCardBookByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + SwipeAt("CardBookWindow.settled.1", 40, 140, 60, 45) +
             TapAt("CardBookWindow.settled.1", 60, 262, 306) + TapAt("CardChooseWindow.settled.1", 20, 245, 335) +
             TapAt("SiftCardWindow.settled.1", 20, 105, 350) + TapAt("CardChooseWindow.settled.2", 20, 270, 145) +
             TapAt("CardChooseWindow.left.2", 40, 262, 306) + TapAt("CardChooseWindow.settled.3", 20, 77, 190) +
             TapAt("CardBookWindow.settled.3", 20, 160, 440) + TapAt("CardChooseWindow.settled.4", 20, 77, 190) +
             TapAt("CardBookWindow.settled.5", 20, 160, 306) + TapAt("TeamEditWindow.settled.2", 20, 295, 105),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled TeamEditWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled SiftCardWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.2 locked False open True", "probe: settled CardChooseWindow.open.3 locked False open True", "probe: settled CardBookWindow.open.3 locked False open True", "probe: settled CardChooseWindow.open.4 locked False open True", "probe: settled CardBookWindow.open.5 locked False open True", "probe: settled TeamEditWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: chooser cell 01 slot mode 0 Training Spirit", "probe: shown Label \"Choose\" in CardBookWindow.open.3", "probe: shown Label \"Choose\" in CardBookWindow.open.5", "probe: shown Name \"Scout\" in CardBookWindow.open.1", "probe: shown Label \"Replace\" in CardBookWindow.open.1", "probe: shown PrimaryHint \"Your main card leads every team.\" in CardBookWindow.open.1", "probe: shown Count \"8/40\" in CardChooseWindow.open.1", "probe: shown Count \"8/40\" in CardChooseWindow.open.2"},
         .commands = {{"army_info", 1}},
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const size_t second = record.find("team => [<<\"1\">>,<<\"");
             ASSERT_NE(second, std::string::npos) << record;
             const int spirit = std::atoi(record.c_str() + second + std::strlen("team => [<<\"1\">>,<<\""));
             EXPECT_TRUE(spirit >= 4 && spirit <= 11) << record;
         }},
        // The archer wears a star soul when a training spirit takes his team place
        // through the book (the spirit's own book's Choose): the editor asks whether the star souls move with the
        // place, and the yes moves them on the server (the spirit wears the soul,
        // the archer none) before the editor's close saves the team.
        //
        // The record is printed over lines: its cards are read without spaces.
        {.name = "AReplacedTeamCardsStarSoulsMoveToTheNewCardWhenThePlayerSaysYes",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 390) + TapAt("TeamEditWindow.settled.1", 20, 50, 165) +
             SwipeAt("CardBookWindow.settled.1", 20, 140, 60, 45) + TapAt("CardBookWindow.settled.1", 40, 262, 306) +
             TapAt("CardChooseWindow.settled.1", 20, 77, 190) + TapAt("CardBookWindow.settled.2", 20, 160, 306) +
             TapAt("MessageWindow.settled.1", 20, 205, 270) +
             TapAt("TeamEditWindow.settled.2", 20, 295, 105),
         .rules = "{new_role_with, #{team => [<<\"1\">>, <<\"2\">>],\n"
             "  star_souls => [#{uid => <<\"s1\">>, sid => 301, exp => 0, state => 1}],\n"
             "  cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},\n"
             "            #{uid => <<\"2\">>, sid => 102, exp => 0, equips => [], souls => [{1, <<\"s1\">>}]},\n"
             "            #{uid => <<\"4\">>, sid => 107, exp => 0, equips => []}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.2 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled TeamEditWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .commands = {{"star_soul_transfer", 1}, {"army_info", 1}},
         .kept = {"team => [<<\"1\">>,<<\"4\">>"},
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             std::string cards = record;
             cards.erase(std::remove_if(cards.begin(), cards.end(), [](unsigned char c) { return std::isspace(c) != 0; }), cards.end());
             EXPECT_NE(cards.find("souls=>[{1,<<\"s1\">>}],uid=><<\"4\">>"), std::string::npos) << record;
             EXPECT_NE(cards.find("souls=>[],uid=><<\"2\">>"), std::string::npos) << record;
         }},
        // A level-6 member's strengthening opens its advance tab; the archer is
        // chosen from the card list, and the advance panel's Material opens the
        // choice of what the advance takes. Its props name the one stone the
        // archer's first step takes by its rule; its spare card opens the card
        // list with the archer's duplicate, whose close shows the advance again;
        // its props put the stone in the material's place; its cross gives no
        // answer. The strengthening's close then leads to the menu.
        //
        // Level 6 (1500 experience) opens the advance tab; the archer is at
        // card level 10 with a duplicate and three stones.
        // The spare card's list holds the duplicate only, at card level 1.
        // The spare card's answer sets the card's option, the props answer the
        // props' and shows the stone in the material's place; the cross answers
        // nothing.
        // Nothing was advanced: choosing sends nothing to the server.
        {.name = "TheAdvancesMaterialChoiceOffersASpareCardAndTheRulesPropsByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 210) + TapAt("EvolutionChooseWindow.settled.1", 20, 160, 210) +
             TapAt("IntensifyCardChooseWindow.settled.2", 20, 270, 70) + TapAt("IntensifyCardChooseWindow.left.2", 20, 235, 210) +
             TapAt("EvolutionChooseWindow.settled.2", 20, 160, 280) + TapAt("EvolutionChooseWindow.left.2", 20, 235, 210) +
             TapAt("EvolutionChooseWindow.settled.3", 20, 262, 167) + TapAt("EvolutionChooseWindow.left.3", 20, 295, 35),
         .rules = "{new_role_with, #{exp => 1500,"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 3060, equips => []},"
             " #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []}],"
             " props => [#{sid => 71150, count => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled IntensifyCardChooseWindow.open.1 locked False open True", "probe: settled EvolutionChooseWindow.open.1 locked False open True", "probe: settled IntensifyCardChooseWindow.open.2 locked False open True", "probe: settled EvolutionChooseWindow.open.2 locked False open True", "probe: settled EvolutionChooseWindow.open.3 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Props \"Props of the card's rule: x1\" in EvolutionChooseWindow.open.1", "probe: shown Props \"Props of the card's rule: x1\" in EvolutionChooseWindow.open.2", "probe: shown Props \"Props of the card's rule: x1\" in EvolutionChooseWindow.open.3", "probe: shown Level \"Lv.1\" in IntensifyCardChooseWindow.open.2", "probe: quit at end " + std::string("MainMenuWindow.settled.2")},
         .notShown = {"probe: shown Level \"Lv.10\" in IntensifyCardChooseWindow.open.2"},
         .commands = {{"card_surmount", 0}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "strengthen: the advance takes option 1").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "strengthen: the advance takes props x1, shown x1").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "strengthen: the advance takes").size(), 2u) << run.output;
         }},
        // The advance's second use merges a spare's skills: a level-6 member's
        // strengthening, on its advance tab, takes the sorceress from the card list
        // with her duplicate as the spare; Merge skills shows the same card and
        // spare under its own title and hint, with no advance cost, and no tab
        // chosen: the advance tab leads back, and Merge skills again; its action
        // opens the skill choice on the pair. Her inner focus is kept: the server
        // keeps it on her and takes the spare, and the book shows her.
        //
        // The advance tab first (kind 3), then the second use on the same card
        // and its spare, the way to it gone from there.
        // The sorceress at her top level keeps the focus; the spare, at level
        // 1, is the one taken.
        {.name = "TheAdvancesSecondUseMergesASparesSkillsThroughTheSkillChoice",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 225, 440) + TapAt("strengthen.kind.2", 20, 65, 65) +
             TapAt("touch.rest.8", 20, 225, 440) + TapAt("touch.rest.9", 20, 91, 440) +
             TapAt("SkillChooseWindow.settled.1", 20, 80, 190) + TapAt("touch.rest.11", 20, 105, 375),
         .rules = "{new_role_with, #{exp => 1500, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 100000000, equips => [], skill_slots => 1},"
             " #{uid => <<\"3\">>, sid => 104, exp => 0, equips => [], skill_slots => 1}],"
             " props => [#{sid => 71150, count => 1}]}}.\n",
         .end = "CardBookWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("CardBookWindow.settled.1"), "probe: shown Label \"Merge skills\" in strengthen.kind.3", "probe: shown Title \"Merge skills\" in strengthen.kind.2", "probe: shown Hint \"A spare of the card gives its skills: choose which the card keeps.\" in strengthen.kind.2", "probe: shown Pair \"Sorceress + Sorceress\" in SkillChooseWindow.open.1", "probe: shown Label \"[b680ff]Inner Focus[-]\" in SkillChooseWindow.open.1", "probe: shown Name \"Sorceress\" in CardBookWindow.open.1"},
         .notShown = {"probe: shown Label \"Merge skills\" in strengthen.kind.2", "probe: shown Cost \"1000\" in strengthen.kind.2"},
         .kept = {"<<\"2\">>"},
         .gone = {"<<\"3\">>"},
         .servedCounts = {{"SKILLS 2 keeps [1008]", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Title \"Advance\" in strengthen.kind.3").size(), 2u) << lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Title \"Merge skills\" in strengthen.kind.2").size(), 2u) << lines;
         }},
        // Without a spare of the card the second use has nothing to merge: its
        // action says what it needs, and nothing is sent. The rule's stone
        // stands in the material's slot, so the empty slot's hint is gone.
        {.name = "TheAdvancesSecondUseWithoutASpareSaysWhatItNeeds",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 65, 65) + TapAt("IntensifyCardWindow.settled.1", 60, 85, 400) +
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             TapAt("IntensifyCardChooseWindow.left.1", 20, 225, 440) + TapAt("strengthen.kind.2", 20, 91, 440),
         .rules = "{new_role_with, #{exp => 1500, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 100000000, equips => [], skill_slots => 1}],"
             " props => [#{sid => 71150, count => 1}]}}.\n",
         .end = "MessageLineWindow.settled.1",
         .shown = {"probe: quit at end " + std::string("MessageLineWindow.settled.1"), "probe: shown Text \"Merging skills needs a spare of this card.\" in MessageLineWindow.open.1"},
         .notShown = {"probe: mark SkillChooseWindow.open", "probe: shown MaterialHint \"No material\" in strengthen.kind.2"},
         .commands = {{"card_skill_choose", 0}}},
        // A role of level 15 finds the hallows open on the menu's fourth group:
        // the server counts them among the functions the role's level has opened,
        // the entry takes its tap and the window asks for the hallows' state; its
        // single strengthening spends the day's free use on the server, and its
        // cross leads back to the menu.
        //
        // Above level 6 the login ends in the notices' window: its close
        // first, then the menu under it.
        // 10500 experience: level 15.
        {.name = "TheHallowsOpenFromTheMenuAtLevelFifteenAndAreStrengthenedOnce",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 115, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 35, 350) + TapAt("IntensifyHallowsWindow.settled.1", 20, 100, 355) +
             TapAt("IntensifyHallowsWindow.settled.1", 200, 285, 80),
         .rules = "{new_role_with, #{exp => 10500}}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled IntensifyHallowsWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .notShown = {"Opens at level"},
         .commands = {{"beast_hallows", 1}, {"beast_hallows_level", 1}},
         .kept = {"hallows_exp"},
         .checked = [](const RoadRun& run) {
             run.game.stop();
         }},
        // --- The mission road by taps -------------------------------------------------
        // A returning member who cleared the forest's first two missions plays its
        // third, the beast of the forest, on its road, by taps: the mission
        // control, the chapter map, the mission's node and its first start; on the
        // road the go button runs the reward step, then walks on to the battle,
        // which plays in the battle scene from the server's report and comes back
        // to the road at its point; the go button walks on to the end step, whose
        // treasure cut-in goes by itself and whose talk is clicked through and
        // completes the mission; the road's back button asks first, and its box's
        // Leave offers the way to town, which leads to the main menu. There the
        // mission control and the map show the chapter's stars with the beast's.
        // Each tap waits on the probe's mark of the window or of the free road.
        //
        // The forest's first two missions cleared and the stamina full (its
        // countdown, which runs on the server's clock, stays off the road's
        // frame); the beast is met by a team the new player's card can beat.
        // The role is past the tutorial: its end step, which never runs.
        // The road as it went: free at its first point before the go that ran
        // the reward and walked on, at the battle's point once the battle came
        // back, and done at its end; the battle played to its end in between.
        // The road entered afresh is announced by its stage banner, which
        // names the mission and goes before the road is free; coming back from
        // the battle announces nothing.
        // The battle's point is announced over the road before the battle
        // scene takes it, and the intro's timer starts the battle.
        // The road's battles are relay battles: the background announces the
        // mode as the battle opens; the skip, taken before the fight begins,
        // leaves out the fight's banner.
        // The mode's banner opens out as it shows, and its opening clip hands
        // over to the clip that swells its words until it goes.
        // The road's and the battle's cameras each keep the field of view they
        // started with, for what later sets it.
        // Each step redraws the window's counters and plays their glows; the
        // reward step, which gives its value and no props, leaves the window's
        // row of step rewards empty; the road's close plays under the window.
        // After a step the team's leader stands on the window: the portrait of
        // the new player's card, which leads the first team.
        // The HUD opened over the battle with its skip, which was taken: the
        // battle went to its end, its result showed with the mission's stars,
        // and the HUD went with the battle.
        // The road is a map of two stretches of three points each, placed one
        // after the other; the reward's and the battle's points pop their
        // markers; the figure walks at five units a second, so its two walks
        // (0.636 and 0.573 units between the first three points) take 0.127 s
        // and 0.115 s.
        // The end step's treasure cut-in showed and went, its leaving freed
        // the screen for the talk; the leave box asked first.
        // The shine's glint steps through its 2 x 2 sheet and its sparks start
        // 0.2 s in, both from the effect components' own assembly.
        // The sparks are drawn, with the sparks' sheet as their material.
        // The battle's stamina is spent (it costs 2 and the road's start none);
        // the mission's 300 money is in the menu's header; the map counts the
        // beast's three stars with the first two missions' six.
        // The road's requests in order: the start, the visitors, the reward's
        // event, the step to the battle, its formations and event, the step to
        // the end and its event.
        // The battle's stars are the mission's: the role's record keeps the
        // beast cleared with them. The map counts a first clear at one star
        // beside the first two missions' six until the next sign-in reads the
        // server's.
        // The road as it is first free, and its end talk's first page.
        {.name = "AMissionIsPlayedOnItsRoadThroughItsBattleByTapsAndBackToTheMenu",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "MissionChapterWindow.settled.2",
         .shown = {"probe: guide step 200001000 (not running)", "probe: settled FubenAwardWindow.open.1 locked False open True", "probe: settled MissionMainWindow.open.2 locked False open True", "probe: settled MissionLeaveWindow.open.1 locked False open True", "probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Forest road\" in MissionWindow.open.2", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled MissionChapterWindow.open.2 locked False open True", "probe: road free 1 mission 1003 point 1 done False", "probe: road free 2 mission 1003 point 2 done False", "probe: road free 3 mission 1003 point 3 done True", "probe: settled BattleWindow.open.1", "battle: the end", "mission road: stage banner Forest heart", "probe: stage banner shows \"Stage: Forest heart\" active True", "probe: battle intro \"Enemies ahead: the battle begins!\" over the road", "probe: battle mode banner three \"Relay battle: the fallen are replaced\"", "clip chain: ModeThree plays bannerPulse", "probe: camera MissionCamera keeps field of view 60", "probe: camera BattleCamera keeps field of view 60", "mission road: counter effects 0 0", "mission road: step rewards 0", "mission road: scene prefab Effect/missionRoadClose", "mission road: display model card_picture/", "probe: road leader shows picture card_portrait_", "battle hud: open, stage locked False", "battle hud: the battle goes to its end", "battle end: the awards", "probe: settled BattleHudWindow.gone.1", "mission map: segment 0 to node 3", "mission map: segment 1 to node 6", "mission map: marker of kind 2", "mission map: marker of kind 3", "mission map: walk of 0.127 s", "mission map: walk of 0.115 s", "afterimage: 3 of MissionFigure at 0.08x0.14", "probe: shown Caption \"Treasure!\" in OpenTreasureWindow.open.1", "probe: settled OpenTreasureWindow.gone.1 locked False open False", "prefab sound: 600014", "mission map: filmed by MissionCamera", "effect player: 0 particle systems and 1 animations once", "scale pulse: turning", "scale pop: in after 0.4 s", "flipbook: Glint plays 2 x 2 cells at 8 a second", "emitter fade: Sparks on", "probe: shown Text \"Leave this mission? The road's progress is kept.\" in MessageWindow.open.1", "probe: shown Money \"10400\" in MainMenuWindow.open.2", "probe: shown Stars \"6/9\" in MissionChapterWindow.open.1", "probe: shown Stars \"7/9\" in MissionChapterWindow.open.2"},
         .notShown = {"background: slide banner"},
         .goldens = {"mission-road", "talk-page"},
         .kept = {"current => #{mission => 0,step => 0}"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 // The map centres the mission to play, the beast of the forest.
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go: the reward step, then on to the battle.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 // The HUD over the battle: a mission not yet cleared may be
                 // skipped, and its skip takes the battle to its end.
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 // The battle's prizes shown whole in the mission's award window,
                 // whose OK takes the battle back to the road.
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // Back from the battle: on to the end step, whose treasure cut-in
                 // goes by itself and hands on to the talk, each of its two lines
                 // turned by Next once typed (a line stays until then).
                 {"road.free.2", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 {"talk.typed.2", 160, 430, nullptr},
                 // The done road's back button, its box's Leave and the way to town.
                 {"road.free.3", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 // The way to town comes to the chapter's screen, whose close
                 // leads to the menu.
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
                 {"MissionWindow.settled.2", 285, 90, nullptr},
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
                 {"MissionWindow.settled.3", 160, 390, nullptr},
             },
         // Its treasure's sparks are read as drawn.
         .everyFrameDrawn = true,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::string served = run.game.stop();
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const std::string banner = "[DEBUG] mission road: stage banner ";
             const size_t firstBanner = run.output.find(banner);
             EXPECT_NE(firstBanner, std::string::npos) << run.output;
             EXPECT_EQ(run.output.find(banner, firstBanner + 1), std::string::npos) << run.output;
             EXPECT_LT(run.output.find("probe: battle intro coming in from the left"), run.output.find("probe: battle intro in place")) << lines;
             EXPECT_NE(run.output.find("probe: battle intro in place"), std::string::npos) << lines;
             const size_t intro = run.output.find("mission road: battle intro Enemies ahead");
             EXPECT_NE(intro, std::string::npos) << run.output;
             EXPECT_LT(intro, run.output.find("battle hud: open")) << run.output;
             EXPECT_LT(run.output.find("probe: battle mode banner three opening"), run.output.find("probe: battle mode banner three opened out")) << lines;
             EXPECT_NE(run.output.find("probe: battle mode banner three opened out"), std::string::npos) << lines;
             EXPECT_EQ(run.output.find("role model: no equipment model"), std::string::npos) << run.output;
             const std::vector<std::string> sparks = LinesStartingWith(lines, "probe: particles drawn Sparks in OpenTreasureWindow, ");
             ASSERT_EQ(sparks.size(), 1u) << lines;
             EXPECT_NE(sparks.front().find(" with sparks over sparks 32x32"), std::string::npos) << sparks.front();
             const int before = ShownStamina(lines, "MissionMainWindow.open.1");
             const int after = ShownStamina(lines, "MissionMainWindow.open.2");
             EXPECT_GT(before, 0) << lines;
             EXPECT_LT(after, before) << lines;
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c.rfind("mission_", 0) == 0 && c != "mission_info")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"mission_start", "mission_players", "mission_event", "mission_step", "mission_formation",
                                                       "mission_event", "mission_step", "mission_event"}))
                 << ::testing::PrintToString(road);
             const std::vector<std::string> fought = LinesStartingWith(served, "BATTLE mission 1003 ");
             ASSERT_EQ(fought.size(), 1u) << served;
             const int stars = std::atoi(fought[0].substr(fought[0].rfind(' ') + 1).c_str());
             ASSERT_GE(stars, 1) << fought[0];
             EXPECT_NE(record.find("#{id => 1003,stars => " + std::to_string(stars) + "}"), std::string::npos) << record;
         }},
        // The share from the mission road, by taps: the road's share button opens
        // the share window with the game's share line; its Share hands the text to
        // the channel and tells the server, which keeps it with the role for the
        // platform friends.
        // A returning member opens the notices and, from their list, the Sunday
        // offers: the Sunday draw there counts none of the week's one draw; its Draw
        // gives the next card, which flies into the drawn slot while the count
        // rises; a second Draw is refused in words and changes nothing; the
        // window's close leads back to the notices, and theirs to the menu.
        {.name = "TheSundayDrawGivesItsCardOnceAWeekAndSaysWhyNotASecondTime",
         .timeline = DragNoticeTabs("NoticeWindow.settled.1", 5),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: sunday draw \"Draws this week: 0\" \"Draws each week: 1\" slot empty", "probe: sunday draw \"Draws this week: 1\" \"Draws each week: 1\" slot card_icon_103", "probe: shown Text \"This week's Sunday draws are used; new ones come on Sunday.\" in MessageWindow.open.1"},
         .served = {"REFUSED sunday_count_claim"},
         .kept = {"draws => 1", "sid => 103"},
         .nothingUnexpected = true,
         .taps = {
                 {"MainMenuWindow.settled.1", 55, 450, nullptr},
                 {"menu.group.1.1", 135, 390, "NoticeWindow"},
                 {"NoticeWindow.settled.1", NoticeTabX(5), NoticeTabY, nullptr},
                 {"notice.page.315.1", 160, 359, "HappySundayWindow"},
                 {"HappySundayWindow.settled.1", 230, 355, nullptr},
                 {"sunday.draw.1.landed", 230, 355, "MessageWindow"},
                 {"MessageWindow.settled.1", 160, 270, nullptr},
                 {"MessageWindow.left.1", 160, 390, "NoticeWindow"},
                 {"NoticeWindow.settled.2", 160, 445, nullptr},
             }},
        {.name = "TheRoadsShareButtonSharesTheGamesLineAndTheServerKeepsIt",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "ShareTextWindow.gone.1",
         .served = {"PLATFORM shared"},
         .kept = {"pf_shares => [<<\"Come and play with me! \">>]"},
         .nothingUnexpected = true,
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 25, 130, "ShareTextWindow"},
                 {"ShareTextWindow.settled.1", 105, 300, nullptr},
             }},
        // The boss view's boss card shows the card the mission presents, the
        // scout with its stars and skills; its details, the scout's page in the
        // card book, come back to it, its close brings the boss view back, and the
        // second look's fight goes on to both sides' lineups.
        //
        // The card stands over the road, which is there again once it closes.
        // The boss's card is none of the player's: its page offers neither
        // skill learning, equip best nor share. The page shows the scout at
        // the level the road's fight meets it at, the third.
        {.name = "TheBossCardShowsTheMissionsCardAndItsFightLeadsToTheLineups",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}]}}.\n"
             "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "BattleLineupWindow.settled.1",
         .shown = {"probe: settled BattleCardInfoWindow.open.2 locked False open True", "probe: settled BattleCardInfoWindow.gone.2 locked False", "probe: settled MissionMainWindow.open.2 locked False open True", "probe: settled BattleCardInfoWindow.open.3 locked False open True", "probe: shown Label \"Boss 101 bars the road.\" in MissionMainWindow.open.2", "probe: shown Name \"Scout\" in BattleCardInfoWindow.open.1", "probe: shown Name \"Scout\" in CardBookWindow.open.1", "probe: shown Text \"Quick Shot Lv.1  Deals 60 damage.\" in BattleCardInfoWindow.open.1",
                   "probe: shown Level \"Lv.3/30\" in CardBookWindow.open.1"},
         .notShown = {"probe: shown Label \"Learn skill\" in CardBookWindow.open.1", "probe: shown Label \"Equip best\" in CardBookWindow.open.1",
                      "probe: shown Label \"Share\" in CardBookWindow.open.1", "probe: shown Level \"Lv.1/30\" in CardBookWindow.open.1"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One Go walks the road on to its boss.
                 {"road.free.1", 260, 450, nullptr},
                 // The boss view's boss card; its details and their close, which
                 // shows the card again; then the card's close.
                 {"road.free.2", 85, 265, "BattleCardInfoWindow"},
                 {"BattleCardInfoWindow.settled.1", 160, 425, "CardBookWindow"},
                 {"CardBookWindow.settled.1", 160, 440, nullptr},
                 {"BattleCardInfoWindow.settled.2", 250, 425, nullptr},
                 // Back on the boss view: the card again, and its fight.
                 {"MissionMainWindow.settled.2", 85, 265, nullptr},
                 {"BattleCardInfoWindow.settled.3", 70, 425, "BattleLineupWindow"},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             for (const char* view : {"probe: road view at BattleCardInfoWindow.open.1 shown True", "probe: road view at MissionMainWindow.open.2 shown True"})
                 EXPECT_NE(lines.find(view), std::string::npos) << view << "\n" << lines;
         }},
        // The boss card's first skill icon held shows that skill's tips, its
        // name, level and effect, while the finger stays; the panel goes as it
        // lifts, and the card's close brings the boss view back.
        {.name = "TheBossCardsSkillIconHeldShowsTheSkillsTips",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 270, 125) +
                     TapAt("MissionWindow.settled.1", 40, 160, 390) + TapOn("MissionChapterWindow.settled.1", 20, 120, 295, ChapterMapNode) +
                     TapAt("MissionJoinWindow.settled.1", 20, 170, 220) + TapAt("road.free.1", 20, 260, 450) +
                     TapAt("road.free.2", 20, 85, 265) +
                     "at mark BattleCardInfoWindow.settled.1 +20 begin touch 1 at 60,260\n"
                     "at mark SkillTipsWindow.settled.1 +2 end touch 1\n" +
                     TapAt("SkillTipsWindow.gone.1", 20, 250, 425),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}]}}.\n"
             "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "MissionMainWindow.settled.2",
         .shown = {"probe: settled SkillTipsWindow.open.1 locked False open True", "probe: shown Name \"Quick Shot\" in SkillTipsWindow.open.1",
                   "probe: shown Level \"Lv.1/5\" in SkillTipsWindow.open.1", "probe: shown Effect \"Deals 60 damage.\" in SkillTipsWindow.open.1", "probe: mark SkillTipsWindow.gone.1"}},
        // The member fights the roost's raiders with his three cards: the second
        // archer falls and the scout and the first archer come back wounded. At the
        // eagle's point the team window shows what the fight left them; its revive
        // raises the archer with a revive potion and its heal mends the other two
        // with a healing potion, each through its prop's box, and its close brings
        // the road's boss view back.
        //
        // The window opens on what the fight left, each use takes its mended
        // cards off, and a button with nothing left to mend is off; each
        // prop's box names its prop and the cards waiting for it, and the
        // team window and the boxes read clear by the legibility check.
        // Both potions spent; the mission still on its road at the eagle, its
        // team whole again there.
        {.name = "AMissionTeamWoundedOnTheRoadIsRevivedAndHealedFromItsTeamWindow",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
             " props => [#{sid => 71008, count => 1}, #{sid => 71009, count => 1}],"
             " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}, #{id => 1005, stars => 3}]}}.\n"
             "{opponent, 1006, [{101, 2, 140}, {101, 2, 140}]}.\n",
         .end = "TeamAlternateWindow.left.1",
         .shown = {"probe: mission team fallen [3] wounded [1,2] heal on revive on", "probe: mission team fallen [] wounded [1,2] heal on revive off", "probe: mission team fallen [] wounded [] heal off revive off", "probe: settled PropUseInChangeAlternateWindow.gone.2 locked False", "probe: settled TeamAlternateWindow.gone.1 locked False",
                   "probe: shown Name \"Phoenix Feather\" in PropUseInChangeAlternateWindow.open.1", "probe: shown Hint \"Revive fallen cards: 1 waiting.\" in PropUseInChangeAlternateWindow.open.1",
                   "probe: shown Name \"Field Bandage\" in PropUseInChangeAlternateWindow.open.2", "probe: shown Hint \"Heal wounded cards: 2 waiting.\" in PropUseInChangeAlternateWindow.open.2"},
         .served = {"BATTLE mission 1006 ", "CARDS revived 3 with 71008", "CARDS healed 1,2 with 71009"},
         .listed = {{"probe: legibility new PropUseInChangeAlternateWindow", {}}, {"probe: legibility new TeamAlternateWindow", {}}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped below.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // On to the raiders' fight, its skip and its award's OK.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // On to the eagle, whose view stands; then the road's team button.
                 {"road.free.2", 260, 450, nullptr},
                 {"road.free.3", 60, 450, "TeamAlternateWindow"},
                 // The revive, its box's use; the heal, its box's use; the close.
                 {"TeamAlternateWindow.settled.1", 220, 300, "PropUseInChangeAlternateWindow"},
                 {"PropUseInChangeAlternateWindow.settled.1", 110, 290, nullptr},
                 {"PropUseInChangeAlternateWindow.left.1", 100, 300, nullptr},
                 {"PropUseInChangeAlternateWindow.settled.2", 110, 290, nullptr},
                 {"PropUseInChangeAlternateWindow.left.2", 160, 340, nullptr},
             },
         .switches = LegibilitySwitches,
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_EQ(record.find("sid=>71008"), std::string::npos) << record;
             EXPECT_EQ(record.find("sid=>71009"), std::string::npos) << record;
             EXPECT_NE(record.find("mission=>1006"), std::string::npos) << record;
             EXPECT_NE(record.find("wounds=>[{<<\"1\">>,400,400},{<<\"2\">>,500,500},{<<\"3\">>,500,500}]"), std::string::npos) << record;
         }},
        // The member plays the eagle's roost to its end with his first two cards:
        // the raiders' fight, the eagle's from its lineup, which the server answers
        // with its short report, and the end step's talk. The road's end is paid by
        // the server as the mission's award with a map-exit part: the mission's
        // part shows whole, then the map exit pops up a piece at a time, money,
        // gems and the props, each once the last has gone, and the last one leaves
        // the map for the leave window and the town, where the chapter's screen
        // the map was opened from comes.
        //
        // The way back from each fight to the road may make a menu that the
        // road's window closes as it opens, or none: the town's screen is the
        // one after the leave window.
        // The popups in their order, each alone on the screen and each after
        // the last had closed: the experience in the experience award, with
        // the money it came with.
        // The eagle's fight is the server's short report, 2 v 2, played to its
        // end in its order: the melee triple hit, the triple shot whose last
        // arrow lands, the first defeat, the heal's cast, the second defeat;
        // then back on the road's screen with the screen free.
        // The award is the role's: the member's 10100 coins raised by the two
        // fights' 200 each and the exit's 100, his 20 gems by 5, his three
        // draughts by 2.
        {.name = "ARoadsEndPaysItsMapExitAwardOnePopupAtATimeAndLeavesTheMap",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"1\">>, <<\"2\">>],"
             " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}, #{id => 1005, stars => 3}]}}.\n"
             "{opponent, 1006, [{101, 1, 30}]}.\n"
             "{map_exit_award, 1006, [{1, 0, 100}, {2, 0, 5}, {17, 0, 40}, {3, 71001, 2}]}.\n",
         .end = "MissionWindow.settled.after.MissionLeaveWindow.gone.1",
         .shown = {"battle flash: BattleBlink(Clone) flashes", "probe: settled ItemGivenWindow.gone.1 locked False", "probe: settled ItemGivenWindow.gone.2 locked False", "probe: settled ItemGivenWindow.gone.3 locked False", "mission awards: the road is left", "probe: settled MissionMainWindow.open.3 locked False open True", "probe: shown AmountA \"Money +100\" in PlayerExpAwardWindow.open.1", "probe: shown Name \"Ann\" in PlayerExpAwardWindow.open.1", "probe: shown ToNext \"To the next level: "},
         .served = {"MAP EXIT award mission 1006", "BATTLE mission 1006 served report won stars 2"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped below.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // The raiders' fight, its skip and its award's OK.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // On to the eagle; its view's fight and the lineup's fight, played
                 // to its end, and the award's OK.
                 {"road.free.2", 260, 450, nullptr},
                 {"road.free.3", 160, 265, "BattleLineupWindow"},
                 {"BattleLineupWindow.settled.1", 220, 405, nullptr},
                 {"FubenAwardWindow.settled.2", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // The end step's talk; then the mission's whole award, whose OK
                 // hands on to the popups, each closed by a tap on its frame.
                 {"road.free.4", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 {"FubenAwardWindow.settled.3", FubenAwardOk.x, FubenAwardOk.y, "ItemGivenWindow"},
                 {"ItemGivenWindow.settled.1", 160, 240, nullptr},
                 {"ItemGivenWindow.settled.2", 160, 240, nullptr},
                 // The experience shows in the experience award, whose continue
                 // goes on to the props.
                 {"PlayerExpAwardWindow.settled.1", 110, 300, "ItemGivenWindow"},
                 {"ItemGivenWindow.settled.3", 160, 240, nullptr},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionLeaveWindow"},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> popups = {"probe: shown Amount \"+100\" in ItemGivenWindow.open.1",
                                                      "probe: shown Amount \"+5\" in ItemGivenWindow.open.2",
                                                      "probe: shown AmountB \"EXP +40\" in PlayerExpAwardWindow.open.1",
                                                      "probe: shown Amount \" x2\" in ItemGivenWindow.open.3"};
             size_t at = 0;
             for (const std::string& popup : popups)
             {
                 const size_t found = lines.find(popup, at);
                 EXPECT_NE(found, std::string::npos) << popup << "\n" << lines;
                 if (found != std::string::npos) at = found;
             }
             EXPECT_FALSE(run.said("ItemGivenWindow.open.4")) << lines;
             size_t step = run.output.find("probe: settled BattleHudWindow.open.2");
             EXPECT_NE(step, std::string::npos) << run.output;
             for (const char* checkpoint : {"battle action: part done by 11 4", "battle actor: cast of Quick Shot", "final\n", "projectile arrived",
                                            "battle actor: defeat of 12", "battle actor: cast of Daybreak", "battle actor: defeat of 22", "battle: the end"})
             {
                 step = step == std::string::npos ? step : run.output.find(checkpoint, step);
                 EXPECT_NE(step, std::string::npos) << checkpoint << "\n" << run.output;
             }
             // Its daze, its removal and the attack rise read as buffs of its own
             // cards.
             for (const char* fault : {"battle buff: ", "battle action: the step names a unit not on the board"})
                 EXPECT_EQ(run.output.find(fault), std::string::npos) << fault << "\n" << run.output;
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             for (const char* held : {"money=>10600", "gems=>25"})
                 EXPECT_TRUE(RecordHolds(record, held)) << held << "\n" << record;
             EXPECT_NE(record.find("#{count=>5,sid=>71001}"), std::string::npos) << record;
             EXPECT_NE(record.find("#{id=>1006,stars=>"), std::string::npos) << record;
         }},
        // A bag with no place for the roost's map-exit prop: the server keeps the
        // road's end, pays none of the award and says why; the road rests at its
        // end with no award window and the screen free.
        //
        // The member's three props fill his three places; the award is a fourth.
        // Neither the coins nor the prop: the coins are the two fights' alone.
        {.name = "ARoadsEndWhoseMapExitAwardFindsTheBagFullPaysNothingAndRests",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, team => [<<\"1\">>, <<\"2\">>], prop_places => 3,"
             " missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}, #{id => 1005, stars => 3}]}}.\n"
             "{opponent, 1006, [{101, 1, 30}]}.\n"
             "{map_exit_award, 1006, [{1, 0, 100}, {3, 71002, 1}]}.\n",
         .end = "road.free.5",
         .shown = {"probe: road free 5 mission 1006 point 3 done True", "probe: settled MissionMainWindow.open.4 locked False open True"},
         .notShown = {"FubenAwardWindow.open.3", "ItemGivenWindow.open.1"},
         .served = {"REFUSED map exit award of mission 1006: the prop bag is full"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"road.free.2", 260, 450, nullptr},
                 {"road.free.3", 160, 265, "BattleLineupWindow"},
                 {"BattleLineupWindow.settled.1", 220, 405, nullptr},
                 {"FubenAwardWindow.settled.2", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"road.free.4", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
             },
         .notServed = {"MAP EXIT award"},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_TRUE(RecordHolds(record, "money=>10500")) << record;
             EXPECT_EQ(record.find("sid=>71002"), std::string::npos) << record;
             EXPECT_NE(record.find("#{id=>1006,stars=>"), std::string::npos) << record;
         }},
        // The member draws ten from the card draw: its pool's Warlord and Sage of
        // Dawn are rare, and each is broadcast to the roles online, the member's
        // own game too: a system line in the chat and a line across the menu's
        // marquee.
        //
        // Each broadcast starts past the screen's right edge (160 + 100 in the
        // menu's units at this width) and crosses it, one after the other.
        // The menu marks the new chat lines; the chat shows both in the
        // system's colour, each with the time it came at.
        {.name = "ARareCardWonFromTheCardDrawIsBroadcastInTheChatAndAcrossTheMarquee",
         .rules = "",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled MainMenuWindow.open.2 locked False open True", "probe: marquee shows \"Ann won Warlord\" from x ", "probe: marquee shows \"Ann won Sage of Dawn\" from x ", "probe: shown ChatCount \"!\" in MainMenuWindow.open.2", "probe: settled MainMenuWindow.open.3 locked False open True"},
         .served = {"BROADCAST 2 rare cards won"},
         .taps = {
                 {"MainMenuWindow.settled.1", 185, 390, "LuckyDrawListWindow"},
                 // The card draw, the third of the list's four rows.
                 {"LuckyDrawListWindow.settled.1", 160, 305, "LuckyDrawDetailWindow"},
                 // Ten draws for 900 coins; the reveal's close once it rests, the
                 // draw's close and the list's.
                 {"LuckyDrawDetailWindow.settled.1", 230, 370, nullptr},
                 {"touch.rest.3", 160, 405, nullptr},
                 {"touch.rest.4", 295, 40, nullptr},
                 {"LuckyDrawListWindow.settled.2", 285, 80, nullptr},
                 // Once both have crossed the menu's marquee: the chat, where they
                 // stand as the system's lines, and its close.
                 {"marquee.crossed.2", 175, 450, "ChatWindow"},
                 {"ChatWindow.settled.1", 285, 80, nullptr},
             },
         .notServed = {"Sage of Dawn"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_LT(lines.find("Ann won Warlord"), lines.find("Ann won Sage of Dawn")) << lines;
             const size_t warlord = lines.find("probe: shown Line \"[ff9b00]Ann won Warlord [");
             const size_t sage = lines.find("probe: shown Line \"[ff9b00]Ann won Sage of Dawn [");
             EXPECT_NE(warlord, std::string::npos) << lines;
             EXPECT_NE(sage, std::string::npos) << lines;
             EXPECT_LT(warlord, sage) << lines;
         }},
        // A member fights the trial halls' mission from the dungeon map (the
        // mission screen's Stages): the map's timed chapters, the halls' missions,
        // the echo hall's preparation and its start. The won fight's end hands its
        // awards to the mission's award window once the result stood, without the
        // cards' EXP display of a story fight; the window's OK offers the blade it
        // won as a row, whose detail opens over the battle and whose close comes
        // back to the offer; the offer's Put on takes the fight back to the
        // preparation of the same mission once the blade is put on; the
        // preparation's close and the menu's Mission lead back onto the map, free.
        //
        // The halls are a timed dungeon chapter: their mission is prepared in
        // the dungeon mode, a challenge, whose dungeon panel shows the
        // mission's rewards (in place of the plain panel's stamina and rewards)
        // and whose start goes through that panel's checks.
        // The fight's way back prepares the same mission again, in its mode.
        // Over the money gained a coin pops up and arcs away.
        // The offer lists the blade as a row; its detail opened over the
        // battle, which stayed, and its close brought the offer back.
        // Put on closed the box: the preparation it stood over came back.
        // The box's departure is marked when it goes; its "left" mark waits for
        // a free screen and may come in the same frame as the preparation's.
        // The halls name no picture of their own: the first battle picture
        // shows over the result, once it has come.
        // The halls' blade was offered to be put on (the walk's GearUpWindow),
        // and Put on put it on a team card, which the server keeps; the way on
        // then went back.
        {.name = "ADungeonFightFromTheDungeonMapEndsInItsMissionsAwards",
         .end = "ChapterSelectWindow.settled.2",
         .shown = {"probe: shown Title \"Challenge\" in TeamPrepareWindow.open.1", "probe: shown AwardTitle \"Rewards\" in TeamPrepareWindow.open.1", "probe: shown Title \"Challenge\" in TeamPrepareWindow.open.2", "probe: shown Name \"Trial halls\" in TeamPrepareWindow.open.2", "battle end: the dungeon mission's awards", "probe: drop sym_coin pops up in FubenAwardWindow", "probe: shown Name \"[3bceff]Dawn Blade\" in GearUpWindow.open.1", "windows: EquipAttrWindow on 8 below, the previous BattleWindow kept", "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", "fuben award: battle background Textures/fuben_award_bg_0 shown", "probe: settled ChapterSelectWindow.open.2 locked False open True"},
         .notShown = {"probe: shown FirstTitle \"Stamina held\" in TeamPrepareWindow.open.1", "battle end: the awards"},
         .served = {"BATTLE mission 3001 "},
         .kept = {"equips => [<<"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
                 {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 115, "TeamPrepareWindow"},
                 {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 // The result is left once its coin has popped out.
                 {"drop.up.FubenAwardWindow", FubenAwardOk.x, FubenAwardOk.y, "GearUpWindow"},
                 // The blade's row shows its detail; the detail's close comes back.
                 {"GearUpWindow.settled.1", 160, 195, "EquipAttrWindow"},
                 {"EquipAttrWindow.settled.1", 285, 40, nullptr},
                 {"GearUpWindow.settled.2", 110, 320, nullptr},
                 // The preparation's close leads to the menu, and from there the
                 // map opens again.
                 {"TeamPrepareWindow.settled.2", 215, 370, nullptr},
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
                 {"MissionWindow.settled.2", 60, 90, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_LT(lines.find("probe: mark EquipAttrWindow.left.1"), lines.find("probe: mark GearUpWindow.open.2")) << lines;
             const size_t gone = lines.find("probe: mark GearUpWindow.gone.2");
             EXPECT_NE(gone, std::string::npos) << lines;
             EXPECT_LT(gone, lines.find("probe: mark TeamPrepareWindow.settled.2")) << lines;
         }},
        // The same fight, whose award window's blade is looked at before its
        // OK, while the battle's end still waits on the result: the blade's
        // detail opens over the battle and hides it, but the HUD, on which
        // that end runs to take the fight back, stays; the detail's close
        // comes back to the awards, the offer's close then takes the fight
        // back to the mission's preparation, and its close to the menu.
        {.name = "ADungeonFightsAwardLookedAtBeforeItsGearUpStillGoesBack",
         .end = "MainMenuWindow.settled.2",
         .shown = {"battle end: the dungeon mission's awards", "probe: tapped 100,200 on award_01 \"x1\" in FubenAwardWindow",
                   "windows: EquipAttrWindow on 8 below, the previous BattleWindow hidden",
                   "probe: shown Name \"[3bceff]Dawn Blade\" in GearUpWindow.open.1"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
                 {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 115, "TeamPrepareWindow"},
                 {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"drop.up.FubenAwardWindow", 100, 200, "EquipAttrWindow"},
                 {"EquipAttrWindow.settled.1", 285, 40, nullptr},
                 {"EquipAttrWindow.left.1", FubenAwardOk.x, FubenAwardOk.y, "GearUpWindow"},
                 {"GearUpWindow.settled.1", 210, 320, nullptr},
                 {"TeamPrepareWindow.settled.2", 215, 370, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             // The battle was hidden, and its HUD went only with the way
             // back.
             const std::string& output = run.output;
             const size_t hidden = output.find("the previous BattleWindow hidden");
             const size_t back = output.find("battle: the end / return ");
             const size_t hudGone = output.find("windows: BattleHudWindow closes");
             EXPECT_NE(back, std::string::npos) << lines;
             EXPECT_LT(hidden, back) << lines;
             EXPECT_LT(back, hudGone) << lines;
             const size_t gone = lines.find("probe: mark GearUpWindow.gone.1");
             EXPECT_NE(gone, std::string::npos) << lines;
             EXPECT_LT(gone, lines.find("probe: mark TeamPrepareWindow.settled.2")) << lines;
         }},
        // A member of level 15 who has used the gold cave's four challenges of
        // the day (its three and the one VIP 1 adds) taps the cave's mission on its dungeon list: the row, its
        // mission unlocked at this level, shows its stamina cost; its start
        // checks stop at the challenges left and say so in a box over the list
        // instead of opening the mission's preparation, and nothing is started on
        // the server.
        //
        // Above level 6 the login ends in the notices' window: its close first.
        // The row: the cave's mission by its name and its stamina cost, none,
        // and no level it needs. The vault's row shows, where a cost would
        // stand, its place in the chapter and its first award (two
        // Breakthrough Stones, without their count), and no cost.
        // The list's frame: the rows' icons and names, the hall's cost by the
        // stamina icon after the words "Stamina cost", the vault's number and
        // its award after the words "Drops".
        {.name = "ADungeonMissionsRowWithNoChallengesLeftSaysSoInsteadOfItsPreparation",
         .rules = "{new_role_with, #{exp => 10500, day => <<\"" + ServersDay() +
             "\">>, missions => [#{id => 5001, stars => 3}], starts => [{5001, 4}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageWindow.settled.1",
         .shown = {"probe: shown Name \"Coin hall\" in FuBenMissionListWindow.open.1", "probe: shown Stamina \"0\" in FuBenMissionListWindow.open.1",
                   "probe: shown Name \"Coin vault\" in FuBenMissionListWindow.open.1",
                   "probe: shown NumberCaption \"Mission\" in FuBenMissionListWindow.open.1",
                   "probe: shown Number \"2\" in FuBenMissionListWindow.open.1",
                   "probe: shown Caption \"Stamina cost\" in FuBenMissionListWindow.open.1",
                   "probe: shown AwardCaption \"Drops\" in FuBenMissionListWindow.open.1",
                   "probe: shown Text \"No challenges are left on this stage today.\" in MessageWindow.open.1"},
         .notShown = {"probe: shown Lock ", "probe: mark TeamPrepareWindow.open.1"},
         .goldens = {"dungeon-missions"},
         .commands = {{"mission_start", 0}},
         .listed = {{"probe: shown Stamina ", {"\"0\" in FuBenMissionListWindow.open.1"}}},
         .taps = {
                 {"NoticeWindow.settled.1", 160, 445, nullptr},
                 {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 52, 410, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 115, "MessageWindow"},
             }},
        // The trial halls' guardian is a special battle: the dungeon map's second
        // row of the halls, behind the echo hall cleared, its preparation and its
        // start. Its report carries the
        // special battle's flag, and the won fight pays in the second forms: the
        // result counts the special battle's experience and its honour (captioned
        // so, no coin over the board), the award row holds nothing of the mission's
        // prizes, the extra row shows the special battle's own stones, named under
        // their count, over the first battle picture. Its OK leads straight back to the preparation of
        // the same mission; the server kept the honour and the stones.
        //
        // The timed halls' missions are open in any order: the guardian is
        // fought before the echo hall is cleared. The fight used one of the
        // halls' two challenges of the day.
        // The guardian's row shows its award where the echo hall's shows its
        // stamina: its place in the chapter under its caption, and the stones'
        // icon, which names the award without its count and takes no tap. Each hit's number
        // hops over its card and stays inside the screen, the opponents' row
        // at the board's top too.
        // Honour is no money: only the experience is counted over the board.
        // Straight back: the way back prepares the same mission, no popup of
        // the chain between.
        {.name = "ADungeonsSpecialBattlePaysItsSecondFormsAndGoesStraightBack",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Name \"Guardian's hall\" in FuBenMissionListWindow.open.1",
                   "probe: mission award 3002 2 Radiant Stone count hidden taps off",
                   "probe: shown NumberCaption \"Mission\" in FuBenMissionListWindow.open.1",
                   "probe: shown Stamina \"0\" in FuBenMissionListWindow.open.1", "fuben award: a special battle", "fuben award: battle background Textures/fuben_award_bg_0 shown", "probe: shown ExpValue \"80\" in FubenAwardWindow.open.1", "probe: shown MoneyValue \"15\" in FubenAwardWindow.open.1", "probe: shown MoneyCaption \"Honour\" in FubenAwardWindow.open.1", "probe: shown GemValue \"0\" in FubenAwardWindow.open.1", "probe: shown Title \"Mission cleared\" in FubenAwardWindow.open.1", "probe: special battle award: gains 80/15, award row 0, extra row Radiant Stone x2", "probe: shown Name \"Radiant Stone\" in FubenAwardWindow.open.1", "probe: tapped 105,330 on close \"OK\" in FubenAwardWindow", "probe: gain count Exp ", "probe: shown Name \"Trial halls\" in TeamPrepareWindow.open.2",
                   "probe: shown Times \"2/2\" in TeamPrepareWindow.open.1", "probe: shown Times \"1/2\" in TeamPrepareWindow.open.2"},
         .notShown = {"probe: gain count Money ", "probe: mark ItemGivenWindow.open"},
         .goldens = {"special-battle-award"},
         .kept = {"honour => 15", "sid => 71151"},
         .listed = {{"probe: mission award 3001 ", {}}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
                 {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
                 {"FuBenMissionListWindow.settled.1", 160, 165, "TeamPrepareWindow"},
                 {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"special.award.swapped", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"TeamPrepareWindow.settled.2", 215, 370, nullptr},
             },
         .servedCounts = {{"BATTLE mission 3002 ", 1}, {"SPECIAL battle 3002 won: 80 experience, 15 honour (15 in all)", 1}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 1u) << run.output;
             const std::vector<std::string> changes = LinesStartingWith(run.lines, "probe: attribute change ");
             EXPECT_FALSE(changes.empty()) << run.lines;
             bool topRow = false;
             for (const std::string& change : changes)
             {
                 EXPECT_NE(change.find(" inside True"), std::string::npos) << change;
                 const size_t at = change.find(" top ");
                 if (at != std::string::npos && std::atoi(change.c_str() + at + 5) > 480) topRow = true;
             }
             EXPECT_TRUE(topRow) << run.lines;
         }},
        // A road's PvP point while the cup runs: the go button runs the point,
        // the cup is asked for and its notice shows over the road; it goes by
        // itself after its three seconds, and the road walks on to its end step,
        // whose treasure cut-in and talk follow. Tapped early, the notice leads
        // into the cup's bracket instead, whose close leads to the town, the road
        // kept for the mission control.
        //
        // The point's event, the cup, then the step on and the end's event.
        {.name = "ARoadsPvpPointAnnouncesTheRunningCupAndTheRoadGoesOn",
         .rules = "{new_role_with, #{current => #{mission => 1902, step => 1, event => 0, cursor => 1, stars => 3, fought => false}}}.\n",
         .end = "TalkWindow.settled.1",
         .shown = {"probe: shown Caption \"The PvP cup has begun!\" in PvpCupNoticeWindow.open.1", "probe: settled PvpCupNoticeWindow.gone.1 locked False", "pvp cup: notice over the road, seconds left "},
         .taps = {
                 // The mission in progress: the mission control enters its road.
                 {"MainMenuWindow.settled.1", 35, 390, nullptr},
                 {"road.free.1", 260, 450, "PvpCupNoticeWindow"},
             },
         .checked = [](const RoadRun& run) {
             std::vector<std::string> asked;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c == "mission_event" || c == "pvp_info" || c == "mission_step")
                     asked.push_back(c);
             EXPECT_EQ(asked, (std::vector<std::string>{"mission_event", "pvp_info", "mission_step", "mission_event"}))
                 << ::testing::PrintToString(asked);
         }},
        // The leave banner swept over the road before the bracket came.
        // The road did not step on: its mission waits in the role's record.
        {.name = "ACupNoticeTappedEarlyLeadsIntoTheCupsBracket",
         .rules = "{new_role_with, #{current => #{mission => 1902, step => 1, event => 0, cursor => 1, stars => 3, fought => false}}}.\n",
         .end = "MainMenuWindow.settled.after.PvpCupBracketWindow.gone.1",
         .shown = {"probe: shown Name \"Brannoc\" in PvpCupBracketWindow.open.1", "probe: pvp leave banner \"Off to the PvP cup!\" in over the road"},
         .commands = {{"mission_step", 0}},
         .kept = {"mission => 1902"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, nullptr},
                 {"road.free.1", 260, 450, "PvpCupNoticeWindow"},
                 {"PvpCupNoticeWindow.settled.1", 160, 240, "PvpCupBracketWindow"},
                 {"PvpCupBracketWindow.settled.1", 295, 20, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_LT(run.output.find("probe: pvp leave banner "), run.output.find("probe: mark PvpCupBracketWindow.open.1")) << lines;
         }},
        // The same member leaves the beast's road before its first go, by the
        // road's back button, its box's Leave and the way to town, which leads
        // to the chapter's screen the map was opened from; its close shows the
        // menu. The mission stays in progress on the server, so the mission
        // control leads straight back onto its road, where the figure stands at
        // the point it left.
        //
        // The start, then the way back in: the mission in progress named, its
        // details and its list, and its visitors again (the road never went
        // on); no second start.
        {.name = "ARoadLeftHalfwayIsEnteredAgainFromTheMissionControl",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n",
         .end = "road.free.2",
         .shown = {"probe: road free 2 mission 1003 point 1 done False"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 // The map centres the mission to play, the beast of the forest.
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 // The road's window is free once its road is (road.free.1): while its
                 // scene loads it may still hold the lock when its frames are up.
                 {"MissionJoinWindow.settled.1", 170, 220, nullptr},
                 {"road.free.1", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
                 // The chapter's screen, whose close leads to the menu.
                 {"MissionWindow.settled.2", 285, 90, nullptr},
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> back = LinesStartingWith(lines, "probe: settled MissionMainWindow.open.2 locked ");
             ASSERT_EQ(back.size(), 1u) << lines;
             EXPECT_NE(back.front().find("open True"), std::string::npos) << back.front();
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c.rfind("mission_", 0) == 0)
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"mission_info", "mission_start", "mission_players", "mission_info", "mission_detail",
                                                       "mission_list", "mission_players"}))
                 << ::testing::PrintToString(road);
         }},
        // The same member leaves the beast's road after its battle, by the road's
        // back button, its box's Leave and the way to town; the server keeps where
        // the road stands, so the mission control leads back onto the road with the
        // figure at the battle's point, and its go walks on to the end step.
        //
        // Free at the battle's point after the battle, at the same point once
        // entered again, and not done before the end step.
        // One battle, fought once: the road entered again fought none.
        {.name = "ARoadLeftAfterItsBattleIsEnteredAgainWithItsFigureAtTheBattlesPoint",
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "TalkWindow.settled.1",
         .shown = {"probe: road free 2 mission 1003 point 2 done False", "probe: road free 3 mission 1003 point 2 done False", "probe: settled BattleWindow.open.1 locked False open True"},
         .notShown = {"probe: mark BattleWindow.open.2"},
         .nothingUnexpected = true,
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go: the reward step, then the battle, skipped to its end, and
                 // its award's OK back to the road.
                 {"road.free.1", 260, 450, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 // Back on the road at the battle's point: left for town, where
                 // the chapter's screen comes, whose close leads to the menu.
                 {"road.free.2", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
                 {"MissionWindow.settled.2", 285, 90, nullptr},
                 // The mission control leads back onto the road; its go walks on to
                 // the end step and its talk.
                 {"MainMenuWindow.settled.2", 35, 390, nullptr},
                 {"road.free.3", 260, 450, "TalkWindow"},
             },
         .servedCounts = {{"BATTLE ", 1}}},
        // The same member goes back to town from the beast's road by the road's
        // town button: its one tap finishes the guide's town step (reported to
        // the server) and loads the main scene with the mission kept in progress
        // on the server, and the chapter's screen the map was opened from.
        {.name = "TheRoadsTownButtonGoesBackToTownWithTheMissionKept",
         .timeline = TapAt("road.free.1", 20, 295, 200),
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.2",
         .shown = {"probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Forest road\" in MissionWindow.open.2",
                   "mission road: back to town, the mission kept"},
         .served = {"GUIDE kind 3 step 603001000"},
         .kept = {"mission => 1003"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
             },
         .checked = [](const RoadRun& run) {
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c == "mission_exit") road.push_back(c);
             EXPECT_TRUE(road.empty()) << "the town button leaves the mission on the server";
         }},
        // A player looks at the wardens' members from their search row, joins them
        // and, a member of the wardens (level 15, with 500 gems), opens their first
        // secret realm with gems from the home's realm tab and enters it under the
        // blank cover as the main scene loads again; the realm's gate is fought
        // through to a battle, lost, whose awards show in the battle scene once its
        // result has stood; their close enters the realm again, the battle leaving
        // its scene under the cover, and the realm's map counts the fight spent;
        // its close leads back.
        //
        // At level 15 the notices show at the login, before or after the first
        // menu; their close shows the menu.
        // Both entries came under the blank cover with the main scene loaded
        // again.
        // The award chain opens the fight's award window in the battle scene,
        // with no prize for a lost fight; the battle is left only as the realm
        // is entered again, and by no other way back.
        {.name = "ARealmsGateIsFoughtThroughToABattleAndItsAwardsLeadBackIntoTheRealm",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 160, 365) +
             TapAt("GuildInfoWindow.settled.1", 20, 160, 405) + TapAt("GuildSeeMainWindow.settled.2", 20, 235, 405) +
             TapAt("GuildSeeMainWindow.settled.2", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20) +
             TapAt("MainMenuWindow.settled.after.GuildSearchWindow.gone.2", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 160, 240) +
             TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 85, 220) +
             TapAt("GuildMijingFightPointWindow.settled.1", 20, 75, 340) + TapAt("GuildFightAwardWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingWindow.settled.2", 20, 220, 420) + TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{exp => 10500, gems => 500}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingWindow.left.2",
         .shown = {"probe: settled GuildInfoWindow.open.1 locked False open True", "probe: settled GuildMijingOpenSelectWindow.open.1 locked False open True", "probe: settled GuildMijingWindow.open.1 locked False open True", "probe: settled GuildMijingFightPointWindow.open.1 locked False open True", "probe: settled GuildFightAwardWindow.open.1 locked False open True", "probe: settled GuildMijingWindow.open.2 locked False open True", "probe: shown Attempts \"Attempts left: 3/3\" in GuildMijingWindow.open.1", "probe: shown Attempts \"Attempts left: 2/3\" in GuildMijingWindow.open.2"},
         .notShown = {"probe: settled GuildMijingFightPrizeWindow"},
         .goldens = {"realm-map"},
         .served = {"REALM 1 opened by the player"},
         .frames = 20000,
         .servedCounts = {{"REALM 1 point Outer gate", 1}},
         // The guild's home once joined holds its members and the player's
         // post to the server's records, planted both ways.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .checked = [](const RoadRun& run) {
             ExpectGuildWindowsTrue(run.lines, "guild joined");
             EXPECT_EQ(LinesStartingWith(run.output, "guild realm: entered, the main scene loads under the cover for realm 1").size(), 2u) << run.output;
             ExpectInTheOrder(run.output, {"battle hud: the battle goes to its end", "battle end: back to the feature",
                                       "battle: the guild fight's awards, prizes 0", "award chain: the guild fight's award window, parts 0",
                                       "probe: settled GuildFightAwardWindow.open.1 locked False open True",
                                       "guild realm: entered, the main scene loads under the cover for realm 1", "battle: the end / into the realm",
                                       "probe: settled GuildMijingWindow.open.2 locked False open True"});
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / into the realm").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 0u) << run.output;
         }},
        // The same gate won by a stronger team (the scout and both archers, raised
        // well past the guards): in the battle scene the fight's awards, then the
        // realm fight's prizes (the funds and the strengthening stone the gate
        // gives), whose close enters the realm again with the gate cleared.
        //
        // The fight's awards count the funds and the stone by their amounts;
        // the realm's prizes count each sample's entries: one each.
        {.name = "ARealmsGateWonShowsTheFightsPrizesBeforeTheRealm",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
             TapAt("GuildSeeMainWindow.settled.1", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20) +
             TapAt("MainMenuWindow.settled.after.GuildSearchWindow.gone.2", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 160, 240) +
             TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 85, 220) +
             TapAt("GuildMijingFightPointWindow.settled.1", 20, 75, 340) + TapAt("GuildFightAwardWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingFightPrizeWindow.settled.1", 20, 275, 115) + TapAt("GuildMijingWindow.settled.2", 20, 220, 420) +
             TapAt("BattleHudWindow.settled.1", 20, 205, 450),
         .rules = "{new_role_with, #{exp => 10500, gems => 500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 90000, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 90000, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 90000, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingWindow.left.2",
         .shown = {"probe: settled GuildFightAwardWindow.open.1 locked False open True", "probe: settled GuildMijingFightPrizeWindow.open.1 locked False open True", "probe: settled GuildMijingWindow.open.2 locked False open True", "probe: shown Count \"x500\" in GuildFightAwardWindow.open.1", "probe: shown Title \"Realm prizes\" in GuildMijingFightPrizeWindow.open.1", "probe: shown Attempts \"Attempts left: 2/3\" in GuildMijingWindow.open.2", "probe: shown Value \"100%\" in GuildMijingWindow.open.2"},
         .frames = 20000,
         .servedCounts = {{"REALM 1 point Outer gate won", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Count \"x1\" in GuildMijingFightPrizeWindow.open.1").size(), 2u) << lines;
             ExpectInTheOrder(run.output, {"battle hud: the battle goes to its end", "battle: the guild fight's awards, prizes 2",
                                       "probe: settled GuildFightAwardWindow.open.1", "probe: settled GuildMijingFightPrizeWindow.open.1",
                                       "battle: the end / into the realm", "probe: settled GuildMijingWindow.open.2"});
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 0u) << run.output;
         }},
        // The won gate's realm fought to its end: the hall keeper's point, its
        // boss looked at in his own window, then fought once the gate is cleared
        // and won; its awards and prizes lead back into the realm, now cleared,
        // whose prizes the server has handed out. The realm list's Allocation shows
        // the prize and the member it went to.
        //
        // The boss window names the point's last card at the point's enemy
        // level (the hall's 3, which the server fights him at), with the
        // point's text.
        // The hall keeper gives his 1,000 funds; the cleared realm's two
        // spent fights.
        // Both fights' awards and prizes showed in their battle scenes, each
        // left as the realm was entered again.
        // Both prizes went to the one member who fought in the realm.
        // The barrow's two prizes (the server's line counts them).
        {.name = "ARealmsBossIsBeatenAfterItsGateAndTheRealmsPrizesAreAllocated",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
             TapAt("GuildSeeMainWindow.settled.1", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20) +
             TapAt("MainMenuWindow.settled.after.GuildSearchWindow.gone.2", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.1", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.1", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.1", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.1", 20, 215, 90) + TapAt("GuildMijingOpenSelectWindow.settled.1", 20, 160, 240) +
             TapAt("GuildMijingOpenSelectWindow.left.1", 40, 272, 90) + TapAt("GuildMijingWindow.settled.1", 20, 85, 220) +
             TapAt("GuildMijingFightPointWindow.settled.1", 20, 75, 340) + TapAt("GuildFightAwardWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingFightPrizeWindow.settled.1", 20, 275, 115) +
             TapAt("GuildMijingWindow.settled.2", 20, 220, 255) + TapAt("GuildMijingFightPointWindow.settled.2", 20, 160, 340) +
             TapAt("GuildMijingBossWindow.settled.1", 20, 265, 155) + TapAt("GuildMijingBossWindow.left.1", 20, 75, 340) +
             TapAt("GuildFightAwardWindow.settled.2", 20, 275, 115) + TapAt("GuildMijingFightPrizeWindow.settled.2", 20, 275, 115) +
             TapAt("GuildMijingWindow.settled.3", 20, 220, 420) +
             TapAt("MainMenuWindow.settled.after.GuildMijingWindow.gone.3", 20, 205, 450) +
             TapAt("GuildMainWindow.settled.2", 20, 105, 430) +
             TapAt("GuildMainJoinWindow.settled.2", 20, 285, 45) + TapAt("GuildMainJoinWindow.settled.2", 80, 220, 300) +
             TapAt("GuildMijingListWindow.settled.2", 20, 160, 410) + TapAt("GuildMijingAllocationWindow.settled.1", 20, 285, 65),
         .rules = "{new_role_with, #{exp => 10500, gems => 500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 90000, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 90000, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 90000, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "GuildMijingAllocationWindow.left.1",
         .shown = {"probe: shown Title \"Allocation\" in GuildMijingAllocationWindow.open.1", "probe: shown Member \"Given to\" in GuildMijingAllocationWindow.open.1", "probe: settled GuildMijingBossWindow.open.1 locked False open True", "probe: settled GuildFightAwardWindow.open.2 locked False open True", "probe: settled GuildMijingFightPrizeWindow.open.2 locked False open True", "probe: settled GuildMijingWindow.open.3 locked False open True", "probe: settled GuildMijingAllocationWindow.open.1 locked False open True", "probe: shown Name \"Knight\" in GuildMijingBossWindow.open.1", "probe: shown Level \"Lv.3\" in GuildMijingBossWindow.open.1", "probe: shown Description \"The hall keeper\" in GuildMijingBossWindow.open.1", "probe: shown Count \"x1000\" in GuildFightAwardWindow.open.2", "probe: shown Attempts \"Attempts left: 1/3\" in GuildMijingWindow.open.3"},
         .served = {"REALM 1 point Inner hall won, the realm cleared", "REALM 2 prizes given"},
         .frames = 20000,
         .servedCounts = {{"REALM 1 point Outer gate won", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             ExpectInTheOrder(run.output, {"probe: settled GuildFightAwardWindow.open.1", "probe: settled GuildMijingFightPrizeWindow.open.1",
                                       "battle: the end / into the realm", "probe: settled GuildMijingWindow.open.2",
                                       "probe: settled GuildFightAwardWindow.open.2", "probe: settled GuildMijingFightPrizeWindow.open.2",
                                       "battle: the end / into the realm", "probe: settled GuildMijingWindow.open.3"});
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 0u) << run.output;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Member \"Ann\" in GuildMijingAllocationWindow.open.1").size(), 2u) << lines;
         }},
        // The scout's first stage against cards too strong for the team: the fight,
        // ended by the HUD's return, is lost, and the HUD's hints stand for the
        // player as after any lost fight; the panel's Leave takes the battle back
        // the hero road's way, and no award shows.
        {.name = "ALostHeroRoadStageLeavesItsHintsToThePlayerAndLeavesByTheirLeave",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
             TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 405) +
             TapAt("road.free.1", 20, 260, 450) + TapAt("BattleHudWindow.settled.1", 20, 205, 450) +
             TapAt("battle.hints", 5, 160, 352),
         .rules = "{opponent, 6101, [{101, 60}, {101, 60}, {101, 60}]}.\n",
         .end = "BattleHudWindow.gone.1",
         .shown = {"battle end: lost"},
         .notShown = {"battle end: the hero road's awards", "battle end: back to the feature", "probe: settled FubenAwardWindow.open.1"},
         .frames = 20000,
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_FALSE(LinesStartingWith(lines, "probe: defeat hints [").empty()) << lines;
             EXPECT_FALSE(LinesStartingWith(run.output, "battle: the end / return 5 ").empty()) << run.output;
         }},
        // The scout learns from a spare sorceress at her top level (only such a
        // card may give) by its book's skill learning:
        // the sorceress's row fills the giving slot and the learn opens the skill
        // choice on both cards, listing the skills of both; the sorceress's Fire
        // Storm is picked into the kept slot of its kind, and the keep sends the
        // choice: the server keeps it on the scout, the sorceress leaves the bag,
        // and the book shows the scout again with the screen free.
        {.name = "TheSkillChoiceKeepsASkillPickedFromTheSpareCardByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 160, 90) +
             TapAt("LearningSkillWindow.settled.1", 20, 130, 155) + TapAt("LearningSkillWindow.settled.1", 50, 160, 320) +
             TapAt("SkillChooseWindow.settled.1", 20, 160, 190) + TapAt("SkillChooseWindow.settled.1", 50, 105, 375),
         .rules = "{new_role_with, #{money => 20000, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => [], skill_slots => 2},"
             " #{uid => <<\"2\">>, sid => 104, exp => 100000000, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "CardBookWindow.settled.2",
         .shown = {"probe: settled SkillChooseWindow.open.1 locked False open True", "probe: shown Pair \"Scout + Sorceress\" in SkillChooseWindow.open.1", "probe: shown Label \"[b680ff]Fire Storm[-]\" in SkillChooseWindow.open.1", "probe: settled SkillChooseWindow.gone.1 locked False", "probe: settled CardBookWindow.open.2 locked False open True"},
         .gone = {"<<\"2\">>"},
         .frames = 20000,
         .servedCounts = {{"SKILLS 1 keeps [1007]", 1}}},
        // A feed with a rare card among its materials asks first: the team's
        // scout's feeding window takes the spare sorceress (quality 4) from the
        // material list, and its feed opens the warning with the cancel (the box's
        // corner cross) and the confirm. The cancel sends nothing and frees the screen; the feed asked
        // again and confirmed is sent once, and the server eats the sorceress.
        // The feed costs what the window shows, the strengthening price of her
        // quality (800), which the player's 900 coins pay though they are short of
        // 1,000 a material: the feed goes, and 100 coins are left.
        //
        // the warning's confirm
        {.name = "AFeedOfARareCardWarnsAndOnlyTheConfirmedOneIsSent",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) +              // the team's card: its book
             TapAt("CardBookWindow.settled.1", 20, 260, 90) +              // its skill: the feeding
             TapAt("SkillUpLevelWindow.settled.1", 20, 122, 430) +         // add a material
             TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +   // the sorceress
             TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +  // the list's confirm
             TapAt("SkillUpLevelWindow.settled.2", 20, 197, 430) +         // back on the feeding: feed
             TapAt("MessageWindow.settled.1", 20, 266, 207) +              // the warning's cancel: its corner cross
             TapAt("MessageWindow.left.1", 20, 197, 430) +                 // feed again
             TapAt("MessageWindow.settled.2", 20, 205, 270),
         .rules = "{new_role_with, #{money => 900, team => [<<\"c1\">>],"
             " cards => [#{uid => <<\"c1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"c2\">>, sid => 104, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "SkillLevelUpWindow.settled.1",
         .shown = {"probe: shown Cost \"800\" in SkillUpLevelWindow.open.2", "probe: shown Balance \"900\" in SkillUpLevelWindow.open.2", "probe: shown Text \"A rare card is among the materials.\" in MessageWindow.open.1", "probe: settled MessageWindow.gone.1 locked False", "probe: shown Text \"A rare card is among the materials.\" in MessageWindow.open.2"},
         .commands = {{"card_feed", 1}},
         .kept = {"money => 100,"},
         .gone = {"<<\"c2\">>"},
         .frames = 20000,
         .checked = [](const RoadRun& run) {
             run.game.stop();
         }},
        // The team's scout learns into its first skill slot from the book: the
        // slot window shows the scout's Quick Shot and no cost before a giver is
        // chosen; in the list, a tap on the first card's skill (the spare
        // sorceress's Fire Storm) shows the skill's info and its close the list
        // again, and holding the skill gives it; the learn asks before replacing
        // Quick Shot, and the confirmed learning is told on a message line; the
        // server moves the skill for the sorceress's quality's cost. A tap on the
        // shut learn before a giver is chosen says to choose one.
        //
        // The hold lifts once the list has gone.
        // The learning's flash played in front of the window before it closed.
        {.name = "TheScoutLearnsASpareCardsSkillIntoItsSlotByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 160, 90) +
             TapAt("LearningSkillWindow.settled.1", 20, 245, 320) + TapAt("SkillInheritWindow.settled.1", 5, 160, 332) +
             TapAt("SkillInheritWindow.settled.1", 20, 160, 295) +
             TapAt("LearnSkillSelectWindow.settled.1", 20, 160, 125) + TapAt("SkillInfoWindow.settled.1", 20, 262, 172) +
             "at mark SkillInfoWindow.left.1 +20 begin touch 1 at 160,125\n"
             "at mark LearnSkillSelectWindow.left.1 +1 end touch 1\n" +
             TapAt("LearnSkillSelectWindow.left.1", 20, 160, 332) + TapAt("MessageWindow.settled.1", 20, 205, 270),
         .rules = "{new_role_with, #{money => 20000, team => [<<\"1\">>],"
             " cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 104, exp => 0, equips => []}, #{uid => <<\"3\">>, sid => 101, exp => 0, equips => []}]}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MessageLineWindow.settled.2",
         .shown = {"probe: shown TargetSkill \"Quick Shot\" in SkillInheritWindow.open.1", "probe: shown Cost \"0\" in SkillInheritWindow.open.1",
                   "probe: shown CostCaption \"Learning cost\" in SkillInheritWindow.open.1", "probe: shown MoneyCaption \"Your gold\" in SkillInheritWindow.open.1",
                   "probe: shown MoneyCaption \"Your gold\" in LearningSkillWindow.open.1", "Fire Storm\" in SkillInfoWindow.open.1", "probe: shown Text \"Replace Quick Shot (level 1) with Fire Storm (level 1)?\" in MessageWindow.open.1", "probe: shown Text \"The skill was learned.\" in MessageLineWindow.open.2", "probe: skill learned effect at z -5000",
                   "probe: shown Text \"Choose the card to inherit from.\" in MessageLineWindow.open.1"},
         .frames = 20000,
         .servedCounts = {{"LEARN 1 takes 1007 from 2", 1}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("skill.learned.effect"), frameOf("MessageWindow.gone.1")) << lines;
             EXPECT_LT(frameOf("skill.learned.effect"), frameOf("SkillInheritWindow.gone.1")) << lines;
         }},
        // The ways to grow stronger lead to the astrolabe: the first goddess's map,
        // her first star's popup and its light, which the server keeps; the map
        // plays the lighting and draws the line to the star it opens. The map's
        // close shows the goddesses again, their summary counts the lit star, and
        // the closes lead back to the menu.
        {.name = "TheFirstAstrolabeStarIsLitFromTheWaysToGrowByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 185, 390) +
             TapAt("IncreaseWayWindow.settled.1", 20, 156, 90) +
             TapAt("GoddessAstrolabeSelectWindow.settled.1", 20, 130, 120) +
             TapAt("GoddessAstrolabeWindow.settled.1", 20, 160, 240) +
             TapAt("GoddessAstrolabeStarInfoWindow.settled.1", 20, 110, 295) +
             TapAt("astrolabe.star.lit", 20, 260, 440) +
             TapAt("GoddessAstrolabeSelectWindow.settled.2", 20, 100, 405) +
             TapAt("GoddessAstrolabeInfoWindow.settled.1", 20, 160, 405) +
             TapAt("GoddessAstrolabeSelectWindow.settled.3", 20, 220, 405),
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: shown Label \"0/3\" in GoddessAstrolabeSelectWindow.open.1", "probe: shown C1 \"[3fd33f]Player level 5\" in GoddessAstrolabeStarInfoWindow.open.1", "probe: astrolabe lit 1, points 1, links 2", "probe: astrolabe nodes 2=\"[ff4040]Morning\" star_empty marked 3=hidden 1=\"\" star", "probe: shown Label \"1/3\" in GoddessAstrolabeSelectWindow.open.2", "probe: shown Lit \"1/\" in GoddessAstrolabeInfoWindow.open.1"},
         .commands = {{"astrolabe_light", 1}},
         .servedCounts = {{"ASTROLABE p1001 lit star 1", 1}},
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("astrolabe_lit => [1]"), std::string::npos) << ann;
         }},
        // A new role that never entered the arena enters it by taps during the
        // auditions: the hall's arena tile calls her in, the auditions offer the
        // three groups in place of opponents, the silver one asks her to confirm,
        // and the server's yes shows her five fillers. She challenges the first
        // and wins (a filler is always beaten): the score and points it gained
        // are told, and the score awards let her take the first. The back button
        // and the hall's close lead to the menu. No arena record is seeded: the
        // server keeps the one her registration made.
        //
        // the hall's close
        // The beaten fill-in's stars fly into the score and the points it
        // gained: the first has reached the score before the awards' tap hides
        // the auditions (the second, which leaves later, goes with them).
        // No status of the server's reaches the screen.
        // Her first challenge, from a score of none, told its gains on a line
        // of their own (the registration's was the first) before the awards.
        {.name = "ANewRoleEntersTheArenaAndFightsAnAuditionForItsAward",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +          // the group with the hall
             TapAt("MainMenuWindow.settled.1", 60, 185, 365) +         // the hall
             TapAt("arena.hall.enter", 20, 160, 115) +                 // the arena's tile, "Enter now"
             TapAt("arena.register.shown", 20, 160, 300) +             // the silver group
             TapAt("MessageWindow.settled.1", 20, 205, 270) +          // its confirmation
             TapAt("arena.opponents.1", 20, 182, 230) +                // the first fill-in
             TapAt("MassPlayerWindow.settled.1", 20, 235, 337) +       // his look's Challenge
             TapAt("arena.opponents.2", 20, 260, 409) +                // the score awards
             TapAt("ArenaAwardWindow.settled.1", 20, 265, 150) +       // the first award's take
             TapAt("ArenaAwardWindow.settled.1", 80, 160, 430) +       // the awards' close
             TapAt("ArenaAwardWindow.left.1", 20, 100, 438) +          // the auditions' back
             TapAt("ArenaAuditionsWindow.left.1", 20, 100, 430),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Enter \"Enter now\" in arena.hall.enter", "probe: shown Caption \"Choose a group to enter this season's auditions.\" in arena.register.shown", "probe: shown Label \"Silver group\" in arena.register.shown", "probe: shown Text \"Enter this season's auditions in the Silver group?\" in MessageWindow.open.1", "probe: shown Group \"Silver group, place 1\" in arena.opponents.1", "probe: shown Value \"5/5\" in arena.opponents.1", "probe: shown Value \"4/5\" in arena.opponents.2", "probe: shown Beaten \"Beaten\" in arena.opponents.2", "probe: settled ArenaAwardWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "[DEBUG] arena auditions: star arrived at Score"},
         .served = {"ARENA registered in group 2", "ARENA challenge at 1 won", "ARENA score award 4 taken"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             for (const std::string& star : LinesStartingWith(run.output, "[DEBUG] arena auditions: star arrived at "))
                 EXPECT_TRUE(star == "Score" || star == "Points") << star;
             EXPECT_EQ(lines.find("arena_not_registered"), std::string::npos) << lines;
             const size_t gains = lines.find("probe: mark MessageLineWindow.open.2 ");
             EXPECT_NE(gains, std::string::npos) << lines;
             EXPECT_LT(gains, lines.find("probe: mark ArenaAwardWindow.open.1 ")) << lines;
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("group => 2"), std::string::npos) << ann;
             EXPECT_NE(ann.find("score => 20"), std::string::npos) << ann;
             EXPECT_NE(ann.find("taken => [4]"), std::string::npos) << ann;
             // The auditions shown again after the challenge ask for their
             // list once: the challenge's own reply asks for none.
             const std::string server = run.game.stop();
             EXPECT_EQ(RequestsBetween(server, "arena_audition_pick", "arena_score_award_take", "arena_audition"), 1u) << server;
         }},
        // A member of level 10 opens the beasts from the menu and holds the first
        // stage's skill line near its right end: the beast skill's tips show above
        // the finger with the beasts' skill experience, kept on the screen (their
        // right edge on the screen's), and go when the finger lifts. The title
        // bar's cross leads back to the menu.
        //
        // Past the right edge the panel stands against it; it rises above the
        // held line (the finger at 590 of 960), by the size it has with the
        // experience bar shown, and covers neither the finger nor the line.
        {.name = "AHeldBeastSkillShowsItsTipsOnTheScreenUntilTheFingerLifts",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390) +
             "at mark BeastAttrWindow.settled.1 +20 begin touch 1 at 285,295\n"
             "at mark BeastSkillTips.settled.1 +2 end touch 1\n" +
             TapAt("BeastSkillTips.left.1", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 4500}}.\n",
         .end = "MainMenuWindow.settled.after.BeastAttrWindow.gone.1",
         .shown = {"probe: settled BeastSkillTips.open.1 locked False open True", "probe: shown Title \"Ember Bite\" in BeastSkillTips.open.1", "probe: shown Caption \"Skill EXP\" in BeastSkillTips.open.1", "probe: mark BeastSkillTips.gone.1"},
         .notShown = {"probe: mark BeastSkillTips.open.2"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> tips = LinesStartingWith(lines, "probe: tips left ");
             ASSERT_EQ(tips.size(), 1u) << lines;
             int left = 0, top = 0, width = 0, height = 0;
             char bar[8] = {};
             ASSERT_EQ(std::sscanf(tips[0].c_str(), "%d top %d width %d height %d bar %7s", &left, &top, &width, &height, bar), 5) << tips[0];
             EXPECT_EQ(left + width, 640) << tips[0];
             EXPECT_LE(top + height + 20, 590) << tips[0];
             EXPECT_GE(top, 0) << tips[0];
             EXPECT_STREQ(bar, "True") << tips[0];
         }},
        // A member who holds the chain's first beast, whose record on the
        // server names no skill: its page reads the skill its kind's row gives
        // (Ember Bite), as the page of a beast not held does.
        {.name = "AHeldBeastsPageReadsTheSkillOfItsKind",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390),
         .rules = "{new_role_with, #{exp => 4500, beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "BeastAttrWindow.settled.1",
         .notShown = {"probe: shown Skill \"No skill\" in BeastAttrWindow.open.1"},
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> skill = LinesStartingWith(run.lines, "probe: shown Skill ");
             ASSERT_FALSE(skill.empty()) << run.lines;
             EXPECT_NE(skill[0].find("Ember Bite"), std::string::npos) << skill[0];
         }},
        // The same member closes the login's notices and opens them again from the
        // menu, on the list of the activities open every day: the hunters' prizes,
        // below the list's fold after the lucky draws, are dragged into view and
        // count the two he has still to take on their row's badge.
        //
        // Each row shows its kind's icon (the drag waits until all have theirs).
        // The hunters' row, after the activities of the game's table, reads
        // its caption and counts the coins and the stones.
        // The table's activities have nothing to take: the badges are the two
        // prize notices', the hunters' 2 and, dragged into view below them, the
        // festival's 1.
        {.name = "ThePrizeNoticesRowsCountThePrizesStillToTake",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 135, 390) +
             SwipeUpAt("notice.pictured.2", 5, 160, 300, 100),
         .rules = "{new_role_with, #{exp => 43500}}.\n",
         .end = "touch.rest.4",
         .shown = {"probe: settled NoticeWindow.open.2 locked False open True", "probe: row picture 01/Icon notice_icon_", "probe: shown 11/Name \"Prizes\" in notice.page.0.", "probe: shown Badge/Count \"2\" in notice.page.0.", "probe: shown 12/Name \"Festival\" in notice.page.0."},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             for (const std::string& line : LinesStartingWith(lines, "probe: shown Badge/Count \""))
                 EXPECT_TRUE(line.rfind("2\" in ", 0) == 0 || line.rfind("1\" in ", 0) == 0) << line;
         }},
        // A member of level 20 who took the level-ten reward opens the level-up
        // rewards from the menu (the notices shown at the login closed first): the
        // level-twenty entry's prizes are preview buttons, and the healing
        // draught's tap shows the draught's detail over the rewards; the detail's
        // tap closes it and the rewards' close leads to the menu.
        //
        // The entry after the one the server says was taken; no chat line waits.
        {.name = "ALevelUpRewardsPrizeOpensItsDetailFromTheMenu",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 265, 450) +
             TapAt("LevelupRewardWindow.settled.1", 20, 60, 275) + TapAt("PropAttrWindow.settled.1", 20, 160, 240) +
             TapAt("PropAttrWindow.gone.1", 20, 220, 375),
         .rules = "{new_role_with, #{exp => 30000, levelup_claimed => 1}}.\n",
         .end = "LevelupRewardWindow.gone.1",
         .shown = {"probe: settled LevelupRewardWindow.open.1 locked False open True", "probe: settled PropAttrWindow.open.1 locked False open True", "probe: shown Required \"20\" in LevelupRewardWindow.open.1", "probe: shown Name \"[ffffff]Healing Draught\" in PropAttrWindow.open.1", "probe: menu chat badge hidden, animation off", "probe: settled LevelupRewardWindow.gone.1 locked False"},
         .commands = {{"levelup_claim", 0}}},
        // A member without material-category cards strengthens an archer with what
        // he holds, by taps: the strengthening refused without a material says so;
        // its Add lists his two spare archers (not "No card fits.") and takes the
        // first; its Auto, with money for no second material, says so and adds
        // none; the chosen material tapped in its place goes off again, and the
        // strengthening, refused again, says why. Nothing reaches the server.
        //
        // The material list offers the two spare archers, and its empty line
        // stays hidden.
        // The material went off again, so the strengthening has none.
        {.name = "TheStrengtheningOffersTheHeldMaterialsAndSaysWhyItCannotGo",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) + TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +
             TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
             // Strengthen with no material, then Add, the first archer and Confirm.
             TapAt("IntensifyCardChooseWindow.left.1", 20, 166, 440) + TapAt("MessageLineWindow.settled.1", 20, 260, 440) +
             TapAt("IntensifyCardChooseWindow.settled.2", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.2", 60, 160, 405) +
             // Auto, then the chosen material's place (the ring's front slot,
             // low and left of the card as the ring has turned by then),
             // then Strengthen again.
             TapAt("IntensifyCardChooseWindow.left.2", 20, 235, 400) + TapAt("MessageLineWindow.settled.2", 20, 116, 234) +
             TapAt("MessageLineWindow.settled.2", 60, 166, 440),
         .rules = "{new_role_with, #{money => 1500, team => [<<\"1\">>], cards => [#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []},"
             " #{uid => <<\"2\">>, sid => 102, exp => 0, equips => []}, #{uid => <<\"3\">>, sid => 102, exp => 0, equips => []},"
             " #{uid => <<\"4\">>, sid => 102, exp => 0, equips => []}]}}.\n",
         .end = "MessageLineWindow.settled.3",
         .shown = {"probe: shown Text \"Add material cards first.\" in MessageLineWindow.open.1", "probe: settled IntensifyCardChooseWindow.open.2 locked False open True", "probe: shown Text \"Your money pays for no more materials: each costs 1000, and you have 1500.\" in MessageLineWindow.open.2", "probe: shown Text \"Add material cards first.\" in MessageLineWindow.open.3"},
         .notShown = {"probe: label Empty \"@strengthen_choose_empty\" active True"},
         .commands = {{"intensify_card", 0}},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Name \"Archer\" in IntensifyCardChooseWindow.open.2").size(), 2u) << lines;
         }},
        // A level-21 member without a guild looks at the wardens' information from
        // their screen's members: their name, declaration, members against their
        // room, level and funds, and leader over the member list, with the apply,
        // which the server takes at once and the line tells; the information's back shows the screen
        // again, and the closes lead back to the menu.
        //
        // The wardens took the member at once: the line says he joined, and
        // the guild's screen shown again has no application to withdraw.
        // The screen shows the main hall at the guild's level, which the list
        // carries.
        // The guilds to join, shown again, ask for nothing (the entry and their
        // first showing asked) and offer no withdrawal.
        {.name = "ALevel21MemberAppliesFromAGuildsInformationByTaps",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) +
             TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 20, 205, 450) +
             TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
             TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 160, 365) +
             TapAt("GuildInfoWindow.settled.1", 20, 260, 405) + TapAt("MessageLineWindow.settled.1", 20, 160, 405) +
             TapAt("GuildSeeMainWindow.settled.2", 50, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 21000}}.\n"
             "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n",
         .end = "MainMenuWindow.settled.after.GuildSearchWindow.gone.2",
         .shown = {"probe: settled GuildInfoWindow.open.1 locked False open True", "probe: settled MessageLineWindow.open.1 locked False open True", "probe: settled GuildSeeMainWindow.open.2 locked False open True", "probe: shown Name \"Forest Wardens\" in GuildInfoWindow.open.1", "probe: shown Text \"We guard the forest.\" in GuildInfoWindow.open.1", "probe: shown Count \"Members 1/20\" in GuildInfoWindow.open.1", "probe: shown Level \"Level 1, funds 1000\" in GuildInfoWindow.open.1", "probe: shown Leader \"Led by Old Warden\" in GuildInfoWindow.open.1", "probe: shown Label \"Apply\" in GuildInfoWindow.open.1", "probe: shown Text \"You have joined Forest Wardens.\" in MessageLineWindow.open.1", "probe: shown Caption \"Main hall Lv.1\" in GuildSeeMainWindow.open.1"},
         .notShown = {"\"Withdraw\" in GuildSeeMainWindow.open.2", "\"Withdraw\" in GuildSearchWindow.open.2"},
         .commands = {{"guild.apply", 1}, {"guild.list", 2}},
         .checked = [](const RoadRun& run) {
             std::string record = ReadText(run.root / "run/roles/p1001.terms");
             record.erase(std::remove_if(record.begin(), record.end(), [](unsigned char c) { return std::isspace(c) != 0; }), record.end());
             EXPECT_NE(record.find("guild=>#{"), std::string::npos) << record;
         }},
        // A member of level 10 and VIP 11 with 100 of the ladder hegemony's points
        // signs in: the login's notices carry the hegemony's tab, whose page leads
        // to its window. Its goods are points shop rows; a buy of the pouch (60
        // points) asks the count, the server takes the points and the window shows
        // the 40 left; a second pouch is refused in words with nothing sent; the
        // window's close leads back to the notices, and theirs to the menu. The
        // record keeps the points and the purchase.
        //
        // One purchase reached the server; the refused one was never sent.
        {.name = "TheHegemonyPointsShopSellsForItsPointsAndRefusesInWordsWhatTheyCannotPay",
         .timeline = TapNoticeTab("NoticeWindow.settled.1", 20, 19) + TapAt("hegemony.points.100", 20, 272, 235) +
             TapAt("BuyWindow.settled.1", 20, 100, 360) + TapAt("hegemony.points.40", 20, 272, 235) +
             TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 425) +
             TapAt("NoticeWindow.settled.2", 20, 160, 445),
         .rules = "{new_role_with, #{exp => 4500, vip_exp => 2800, activity_points => 100}}.\n",
         .end = "MainMenuWindow.settled.after.NoticeWindow.gone.2",
         .shown = {"probe: shown Name \"[ff35fc]Coin Pouch\" in NoticeLadderHegemoneyWindow.open.1", "probe: shown Price \"60\" in NoticeLadderHegemoneyWindow.open.1", "probe: shown Caption \"Price\" in NoticeLadderHegemoneyWindow.open.1", "probe: shown Label \"Buy\" in NoticeLadderHegemoneyWindow.open.1", "probe: hegemony points \"100\" bought 0/5 0/2",
          "probe: shown Points \"Your points: 100\" in NoticeLadderHegemoneyWindow.open.1",
          // Both goods rows stand whole in the list's clip, the first too.
          "probe: hegemony row 01 whole in the list's clip", "probe: hegemony row 02 whole in the list's clip", "probe: shown Text \"Bought Coin Pouch x1.\" in MessageLineWindow.open.1", "probe: hegemony points \"40\" bought 0/5 1/2", "probe: shown Text \"You have too few points for that.\" in MessageWindow.open.1"},
         .commands = {{"shop_buy", 1}},
         .served = {"ACTIVITY POINTS 100 - 60"},
         .kept = {"activity_points => 40", "{1802,1}"},
         .nothingUnexpected = true},
        // A member of VIP 10 and level 10 signs in: the login's notices list the
        // two trades of the game's table below the list's fold, each row's badge
        // counting the offers the server finds waiting for him (the hunters' pouch
        // for 200 gold, the festival's pouch for 300; the stones want level 20 and
        // the gems fifty stones he has not). The hunters' row opens its window over
        // the notices with the offers of its category; the pouch, taken once, is
        // used up, and the window's close brings the notices back, the hunters'
        // badge gone and the festival's still 1.
        //
        // The badges a page's rows show, by row name, in the order the page
        // reads them.
        {.name = "TheTradeNoticesRowsCountTheirWaitingOffersAndOpenThem",
         .timeline = SwipeUpAt("notice.pictured.1", 20, 160, 300, 100) + TapAt("touch.rest.1", 5, 160, 342) +
             TapAt("NoticeActivityExchangeWindow.settled.1", 20, 270, 130) + TapAt("MessageWindow.settled.1", 20, 205, 269) +
             TapAt("MessageLineWindow.gone.1", 20, 220, 425),
         .rules = "{new_role_with, #{exp => 4500, vip_exp => 2340}}.\n",
         .end = "NoticeWindow.settled.after.NoticeActivityExchangeWindow.gone.1",
         .shown = {"probe: shown 09/Name \"Hunters' trade\" in notice.page.0.2", "probe: shown 10/Name \"Festival trade\" in notice.page.0.2", "probe: settled NoticeActivityExchangeWindow.open.1 locked False open True", "probe: shown Times \": 1/1\" in NoticeActivityExchangeWindow.open.1", "probe: shown Count \"x200\" in NoticeActivityExchangeWindow.open.1", "probe: shown Label \"Player level 20: your level is too low.\" in NoticeActivityExchangeWindow.open.1", "probe: shown Count \"x50\" in NoticeActivityExchangeWindow.open.1", "probe: shown Count \"x5\" in NoticeActivityExchangeWindow.open.1", "probe: shown Text \"Give Gold x200  for Radiant Stone x1?\" in MessageWindow.open.1", "probe: shown Text \"Exchanged.\" in MessageLineWindow.open.1"},
         .served = {"EXCHANGE 9211 x1"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             auto badges = [&](const std::string& page) {
                 std::string row, seen;
                 for (const std::string& line : LinesStartingWith(lines, "probe: shown "))
                 {
                     const std::string suffix = " in " + page;
                     if (line.size() < suffix.size() || line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
                     const size_t name = line.find("/Name ");
                     if (name != std::string::npos) row = line.substr(0, name);
                     else if (line.rfind("Badge/Count ", 0) == 0) seen += row + "=" + line.substr(12, line.size() - 12 - suffix.size()) + " ";
                 }
                 return seen;
             };
             EXPECT_EQ(badges("notice.page.0.2"), "09=\"1\" 10=\"1\" ") << lines;
             EXPECT_EQ(badges("notice.page.0.4"), "10=\"1\" ") << lines;
         }},
        // The hub again once the raid's fight has left. Whether the hub also
        // shows between the team view's close and the fight's loading follows
        // when the raid's reply comes, so its arrivals are not counted.
        // Both the raid's fight and its replay end by the HUD's return; the
        // raid's goes back to the hub once its result stood, the won defender
        // marked, with no gains shown.
        // The replay, watched and not fought, comes as the kind of battle that
        // goes back once its result stood: the won fight's result stands 4 s,
        // then the log is over the hub again, with no result window of its own.
        {.name = "AMineRaidsFightIsReportedAndReplayedFromTheLogByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("MessageWindow.settled.1", 20, 160, 268) + TapAt("mine.pages.1.0.2", 20, 95, 270) +
             TapAt("MineLogWindow.settled.1", 20, 257, 130) +
             TapAt("MineFightLogWindow.settled.1", 20, 255, 180) + TapAt("MineLogWindow.settled.2", 20, 275, 95) +
             TapAt("MineLogWindow.left.2", 20, 285, 50) +
             TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("BattleHudWindow.settled.2", 20, 205, 450),
         .rules = "{opponent, pvp, [{101, 1, 5}]}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled MineWindow.open.1 locked False open True", "probe: settled MineTeamViewWindow.open.1 locked False open True", "probe: settled BattleWindow.open.1 locked False open True", "probe: settled MessageWindow.open.1 locked False open True", "probe: settled MineLogWindow.open.1 locked False open True", "probe: settled MineFightLogWindow.open.1 locked False open True", "probe: settled BattleWindow.open.2 locked False open True", "probe: settled MineLogWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True", "probe: mark MineWindow.settled.after.BattleWindow.gone.1", "probe: shown Opponent \"Mine guard\" in MineLogWindow.open.1", "probe: shown NameA \"Ann\" in MineFightLogWindow.open.1", "probe: shown NameB \"Mine guard\" in MineFightLogWindow.open.1", "probe: shown LevelB \"Lv.5\" in MineFightLogWindow.open.1", "battle battle_4 / mode_1", "battle battle_2 / mode_1"},
         .notShown = {"probe: mark BattleResultWindow.open.1"},
         .commands = {{"mine_search", 1}, {"mine_search_list", 1}, {"mine_search_text", 1}},
         .checked = [](const RoadRun& run) {
             EXPECT_EQ(LinesStartingWith(run.output, "battle: the end / return").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle hud: the battle goes to its end").size(), 2u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back to the mines").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back after the result, waiting 4").size(), 1u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle end: back after the result, waiting 4.5").size(), 0u) << run.output;
             EXPECT_EQ(LinesStartingWith(run.output, "battle hud: the result, then back").size(), 0u) << run.output;
         }},
        // A member of level 10 with five beast stones opens the beasts from the
        // menu: the one chain's first stage shown as not yet owned, with its
        // summon; the summon window asks for the stones and the summon is sent
        // once; the server keeps the beast and takes the stones, and two seconds
        // later the beasts' window comes back on the beast now owned: no summon,
        // and at level 10 no evolution either. Its title bar's cross leads back to
        // the menu.
        //
        // At level 10 the notices show at the login, before or after the first
        // menu; their close shows the menu.
        // The page's column names the chain's three stages, each in its
        // quality's colour.
        // The page as it first rests: the chain's picture in the strip, its
        // stages beside it, its small card below.
        {.name = "ABeastIsSummonedFromTheMenuAndTheBeastsWindowShowsItOwned",
         .timeline = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 20, 115, 450) + TapAt(std::string("MainMenuWindow.settled.after.NoticeWindow.gone.1"), 60, 285, 390) +
             TapAt("BeastAttrWindow.settled.1", 20, 160, 410) + TapAt("BeastSummonWindow.settled.1", 20, 105, 340) +
             TapAt("BeastAttrWindow.settled.2", 20, 295, 20),
         .rules = "{new_role_with, #{exp => 4500, props => [#{sid => 71001, count => 3}, #{sid => 71150, count => 5}]}}.\n",
         .end = "MainMenuWindow.settled.after.BeastAttrWindow.gone.2",
         .shown = {"probe: settled BeastAttrWindow.open.1 locked False open True", "probe: settled BeastSummonWindow.open.1 locked False open True", "probe: settled BeastAttrWindow.open.2 locked False open True", "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.1", "probe: shown Level \"Lv.1/30\" in BeastAttrWindow.open.1", "probe: shown Label \"Summon\" in BeastAttrWindow.open.1", "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2",
                   "probe: shown Count \"x5\" in BeastSummonWindow.open.1", "probe: shown Name \"Breakthrough Stone\" in BeastSummonWindow.open.1"},
         .goldens = {"beast-page"},
         .commands = {{"beast_summon", 1}},
         .kept = {"sid => 201,"},
         .gone = {"sid => 71150"},
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::pair<const char*, const char*> stages[] = {{"Stage1", "Ember Cub"}, {"Stage2", "Ember Beast"}, {"Stage3", "Ember Lord"}};
             for (const auto& stage : stages)
             {
                 bool shown = false;
                 for (const std::string& line : LinesStartingWith(lines, std::string("probe: shown ") + stage.first + " \""))
                     shown = shown || line.find(std::string(stage.second) + "\" in BeastAttrWindow.open.1") != std::string::npos;
                 EXPECT_TRUE(shown) << stage.first << " " << stage.second << "\n" << lines;
             }
             EXPECT_FALSE(run.said("probe: shown Label \"Summon\" in BeastAttrWindow.open.2")) << lines;
         }},
        // A member past the forest's beast turns the mission control to the story's
        // second chapter by its arrow and plays the mountain pass: its reward, then
        // its second point, where the road enters a new stage: the stage's
        // announcement stands over the road's window (which draws nothing under
        // it), frees the screen by itself, and its OK reloads the road's scene,
        // which goes on from the point after it to the road's end.
        //
        // The arrow shows the second chapter on the control; its map button
        // then opens that chapter's map.
        // The change of stage moved the road on: the reloaded road stands at
        // its last point, whose end the next Go plays.
        // The announcement freed the screen before its OK was tapped, and its
        // leaving left the screen free for the reloaded road; it reads clear
        // by the legibility check.
        {.name = "ASecondChaptersMissionAnnouncesItsNewStageOverTheRoadAndGoesOn",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "road.free.3",
         .shown = {"probe: settled MissionChapterWindow.open.1 locked False open True", "probe: shown Name \"Mountain pass\" in MissionChapterWindow.open.1", "probe: road free 1 mission 1004 point 1 done False", "probe: road free 2 mission 1004 point 3 done False", "probe: road free 3 mission 1004 point 3 done True", "probe: shown Caption \"A new stage lies ahead!\" in MissionStageTipWindow.open.1", "probe: stage tip picture stage_7 drawn", "probe: settled MissionStageTipWindow.gone.1 locked False open False", "probe: settled MissionMainWindow.open.2 locked False open True"},
         .kept = {"#{id => 1004,stars => "},
         .listed = {{"probe: legibility new MissionStageTipWindow", {}}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go runs the reward and walks on to the new stage, whose
                 // announcement holds the screen for its run; its OK is tapped once
                 // it has settled.
                 {"road.free.1", 260, 450, nullptr},
                 {"MissionStageTipWindow.settled.1", 160, 330, nullptr},
                 {"road.free.2", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
             },
         .switches = LegibilitySwitches,
         .checked = [](const RoadRun& run) {
             run.game.stop();
         }},
        // The forest's first mission has no road: its start is fought at once,
        // and the battle's way back, with no road to go back to, is the one a
        // road's leave takes, by the mission's chapter: the main scene, and the
        // screen of the chapter whose map it was started from, with the mission
        // cleared.
        {.name = "AMissionWithoutARoadIsFoughtAtOnceAndGoesBackByItsChaptersWay",
         .rules = "{new_role_with, #{stamina => 60}}.\n{opponent, 1001, [{101, 1, 30}]}.\n",
         .end = "MissionWindow.settled.2",
         .shown = {"battle: no road to go back to, mission 1001", "battle: the end / return 10 to scene 1", "mission return, chapter kind 1",
                   "probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Forest road\" in MissionWindow.open.2"},
         .notShown = {"mission road: no current mission", "mission return without a chapter selected", "probe: mark MainMenuWindow.open.2"},
         .served = {"BATTLE mission 1001 "},
         .kept = {"#{id => 1001,stars => "},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
             }},
        // A mission of the story's second chapter, started from that chapter's
        // map, is left from its road before its first go: the way to town leads
        // back to the second chapter's screen, not to the story's first one nor
        // to the menu.
        {.name = "ASecondChaptersMissionLeftFromItsRoadGoesBackToThatChaptersScreen",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.2",
         .shown = {"probe: shown Name \"Mountain pass\" in MissionChapterWindow.open.1", "mission return, chapter kind 1",
                   "probe: settled MissionWindow.open.2 locked False open True", "probe: shown ChapterName \"Mountain pass\" in MissionWindow.open.2"},
         .notShown = {"mission return without a chapter selected", "probe: mark MainMenuWindow.open.2"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped above.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, nullptr},
                 {"road.free.1", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, "MissionWindow"},
             }},
        // The same road walked to its end, where the server has ended the
        // mission: the road's hold asks no further step of it (the server would
        // refuse it, no mission being on the road), and the road is left by its
        // back button to the chapter's screen.
        {.name = "AFinishedRoadsHoldAsksTheServerNoStepPastItsEnd",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MissionWindow.settled.after.MissionLeaveWindow.gone.1",
         .shown = {"probe: road free 3 mission 1004 point 3 done True", "probe: tapped 60,410 on hold "},
         .commands = {{"mission_step", 1}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 260, 450, nullptr},
                 {"MissionStageTipWindow.settled.1", 160, 330, nullptr},
                 {"road.free.2", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 // At the end: the hold, then the back button once the hold's
                 // touch is over, its box's leave and the leave window's OK.
                 {"road.free.3", 60, 410, nullptr},
                 {"touch.rest.10", 50, 30, "MessageWindow"},
                 {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
                 {"MissionLeaveWindow.settled.1", 160, 270, nullptr},
             },
         .notServed = {"REFUSED mission_step"}},
        // A player past the forest road sees the mountain pass on the dungeon
        // map: its node's row shows the pass's picture, the stars won in it over
        // its stars and the first row's mark; the map's close leads back.
        {.name = "TheDungeonMapsStageRowShowsTheStagesPictureAndStars",
         .rules = "{new_role_with, #{missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChapterSelectWindow.open.1 locked False open True",
                   "probe: stage row 001 stage 2 stars \"0/9\" first mark True picture shown True",
                   "probe: stage row 001 picture stage_mountain_pass_row drawn"},
         .goldens = {"dungeon-stage-row"},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
                 // Once the row's picture has come, the map's close.
                 {"stage.picture.001", 285, 75, nullptr},
             }},
        // A member who cleared the pass plays the eagle's nest over it: the eagle
        // bars the road after its reward step, and the boss view's fight shows
        // both sides' lineups first. A tap on the team's card opens its exchange
        // with the alternate, whose swap waits for level 13 and whose close comes
        // back to the lineup; the lineup's close brings the boss view back, and
        // the second fight goes through the lineup's fight into the battle and on
        // to the road's end.
        //
        // Each way back came to its window with the screen free.
        // The lineup stands on the common background in the road view's place;
        // left for the road, the road's view is back and the background gone.
        {.name = "ABossIsFacedSideAgainstSideAndItsTeamCardsExchangeWindowComesBack",
         .timeline = TapAt("MissionWindow.settled.1", 40, 160, 390),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}, #{id => 1003, stars => 3},"
             " #{id => 1004, stars => 3}]}}.\n"
             "{opponent, 1005, [{101, 3, 50}]}.\n",
         .end = "road.free.4",
         .shown = {"probe: settled MissionChapterWindow.open.1 locked False open True", "probe: shown Label \"Boss 101 bars the road.\" in MissionMainWindow.open.2", "probe: shown Title \"Before the fight\" in BattleLineupWindow.open.1", "probe: shown Level \"Lv.3\" in BattleLineupWindow.open.1", "probe: shown Name \"Scout\" in ChangeAlternateWindow.open.1", "probe: shown Text \"Cards can be swapped from level 13.\" in MessageWindow.open.1", "probe: shown Title \"Before the fight\" in BattleLineupWindow.open.3", "probe: settled ChangeAlternateWindow.gone.1 locked False", "probe: settled BattleLineupWindow.open.2 locked False open True", "probe: settled BattleLineupWindow.gone.2 locked False", "probe: settled MissionMainWindow.open.2 locked False open True", "probe: road view at BattleLineupWindow.open.1 shown False, background bg_common hidden False shown True", "probe: road view at MissionMainWindow.open.2 shown True, background bg_common hidden True", "probe: road free 4 mission 1005 point 3 done True"},
         .served = {"BATTLE mission 1005 "},
         .kept = {"#{id => 1005,stars => "},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 // The arrow to the second chapter; its map button is tapped below.
                 {"MissionWindow.settled.1", 270, 125, nullptr},
                 {"MissionChapterWindow.settled.1", 120, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 // One go runs the reward and walks on to the eagle.
                 {"road.free.1", 260, 450, nullptr},
                 // The boss view's fight.
                 {"road.free.2", 160, 265, "BattleLineupWindow"},
                 // The leader's place on the player's side, then the swap, refused
                 // below level 13, and its box's OK.
                 {"BattleLineupWindow.settled.1", 85, 120, "ChangeAlternateWindow"},
                 {"ChangeAlternateWindow.settled.1", 220, 345, "MessageWindow"},
                 {"MessageWindow.settled.1", 160, 267, nullptr},
                 // The exchange's close shows the lineup again, whose close shows the
                 // road's boss view again; its fight opens the lineup once more.
                 {"MessageWindow.left.1", 100, 345, nullptr},
                 {"BattleLineupWindow.settled.2", 100, 405, nullptr},
                 {"MissionMainWindow.settled.2", 160, 265, nullptr},
                 // The lineup's fight, the battle's skip and its award's OK.
                 {"BattleLineupWindow.settled.3", 220, 405, "BattleHudWindow"},
                 {"BattleHudWindow.settled.1", 275, 450, nullptr},
                 {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
                 {"road.free.3", 260, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
             }},
        // A returning player whose role stopped after the first road (the guide
        // at the road's word, the first mission cleared) signs in by the saved
        // token: the login leads to the mission window again with the guide still
        // at that step, reported to nobody again, and the window's close leads to
        // the main menu.
        //
        // The menu after the mission window, not the login's own behind it.
        {.name = "AReturningPlayerResumesTheTutorialAtItsStoredStep",
         .rules = "{new_roles, tutorial}.\n"
             "{new_role_with, #{guide => <<\"6004000\">>, missions => [#{id => 41001, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.after.MissionWindow.gone.1",
         .shown = {"probe: guide at 6004000 (running)", "probe: settled MissionWindow.open.1 locked False open True", "probe: guide step 6004000 (running)", "locked False, connected True"},
         .notShown = {"probe: mark TalkWindow.open"},
         .kept = {"guide => <<\"6004000\">>"},
         .nothingUnexpected = true,
         .taps = {
                 {"MissionWindow.settled.1", 285, 90, nullptr},
             },
         .member = "Rhea",
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             EXPECT_EQ(LinesStartingWith(served, "GUIDE "), std::vector<std::string>()) << served;
         }},
        // --- The story steps ------------------------------------------------------------
        // A role the server keeps on the prologue's story step signs in: the
        // prologue shows its five lines over the screen the login leads to, its
        // skip hands over to the prologue's talk at once, tapped through page by
        // page; the talk's end slides up the road's first words over the story,
        // whose close takes the story away; the story's title then fades in and
        // goes by itself, and the main menu follows with the guide over, which the
        // server keeps.
        //
        // Every line ends with its line break, the last one too.
        // The story stands again under the panel, told once: its lines are not
        // shown a second time.
        // The panel's close took the story with it; the title faded in and
        // went by itself before the menu came.
        {.name = "TheProloguesSkipOpensItsTalkWhoseEndLeadsToTheMenuWithTheGuideOver",
         .rules = "{new_role_with, #{guide => <<\"210001000\">>}}.\n",
         .end = "MainMenuWindow.settled.after.FadeSplashWindow.gone.1",
         .shown = {"probe: shown Text \"Long ago the realm was one road under one sky.\nThen the beasts came out of the old forest.\n" "The towns closed their gates and the roads grew dark.\nOnly the wardens still walked them, one by one.\n" "Now a new warden sets out.\n\" in StoryPrologueWindow.open.1", "probe: talk 15001 page typed: So the old tale ends, and yours begins.", "probe: talk 15001 page typed: Then I will walk them.", "probe: shown Text \"Your road begins here.\" in tweenpopup.in.1", "bundle Textures/story_title loaded", "probe: guide step 200001000 (not running)", "locked False, connected True"},
         .notShown = {"probe: mark TalkWindow.open.2"},
         .kept = {"guide => <<\"200001000\">>"},
         .taps = {
                 {"gallery.pictured.StoryPrologueWindow", 275, 450, "TalkWindow"},
                 {"talk.typed.1", 160, 430, nullptr},
                 {"talk.typed.2", 160, 430, nullptr},
                 {"talk.typed.3", 160, 430, nullptr},
                 {"gallery.pictured.TweenPopupWindow", 160, 280, "FadeSplashWindow"},
             },
         // The prologue's windows pictured as the player meets them, each
         // with what its opener gave it, read by the legibility check.
         .switches = GuideGallerySwitches("prologue"),
         .computed = [](const std::string& output, const std::string&) {
             ExpectTheGuidesGallery(output, "the prologue", {"StoryPrologueWindow", "FadeSplashWindow"}, {"TweenPopupWindow"});
         },
         .member = "Rhea",
         .checked = [](const RoadRun& run) {
             KeepTheFirstStartsGallery(run.root, "prologue");
             const std::string& lines = run.lines;
             const std::string served = run.game.stop();
             EXPECT_EQ(LinesStartingWith(lines, "probe: shown Text \"Long ago").size(), 1u) << lines;
             const auto frameOf = [&](const std::string& mark) {
                 const std::vector<std::string> marks = LinesStartingWith(lines, "probe: mark " + mark + " at frame ");
                 return marks.empty() ? -1 : std::atoi(marks.front().c_str());
             };
             EXPECT_GT(frameOf("StoryPrologueWindow.gone.2"), frameOf("tweenpopup.in.1")) << lines;
             EXPECT_GT(frameOf("FadeSplashWindow.gone.1"), frameOf("FadeSplashWindow.open.1")) << lines;
             EXPECT_GT(frameOf("MainMenuWindow.open.2"), frameOf("FadeSplashWindow.gone.1")) << lines;
             EXPECT_EQ(LinesStartingWith(served, "GUIDE "), (std::vector<std::string>{"kind 2 step 200001000"})) << served;
         }},
        // The realm's choice left by its close: the server is told and the game
        // goes back to its login screen; the role stays on the story step, so the
        // next login brings the choice again.
        {.name = "TheRealmsChoiceLeftByItsCloseTellsTheServerAndGoesBackToTheLogin",
         .timeline = TapAt("LevelInfoSelectWindow.settled.1", 20, 215, 385),
         .rules = "{new_role_with, #{level => 7, exp => 2100, guide => <<\"210002000\">>}}.\n",
         .end = "GameLoginWindow.settled.2",
         .shown = {"probe: settled LevelInfoSelectWindow.open.1 locked False open True", "level choice: left"},
         .notShown = {"LevelAnnounceWindow.open.1"},
         .commands = {{"level_select_cancel", 1}},
         .kept = {"guide => <<\"210002000\">>"},
         .member = "Rhea"},
        // The auditions' figures idle on their stage: 6 to 12 whole seconds after
        // the stage is built one of them plays its idle variation, whose clip's own
        // end event has it stand again; the auditions' back then leads to the menu.
        //
        // The first variation came 6 to 12 whole seconds after the stage was
        // built (within a frame); the variation's clip runs 1.2 s and its end
        // event comes 0.2 s before its end.
        {.name = "TheAuditionsFiguresVaryTheirIdlingAndStandAgain",
         .timeline = TapAt("ArenaRoleStage.stoodAgain", 20, 100, 438),
         .rules = "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => [2]}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MainMenuWindow.open.2 locked False open True"},
         .steps = {
                 {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
                 {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::vector<std::string> varied = LinesStartingWith(lines, "probe: arena figure ");
             ASSERT_EQ(varied.size(), 2u) << lines;
             EXPECT_NE(varied[0].find(" plays stand_ex after "), std::string::npos) << varied[0];
             EXPECT_NE(varied[1].find(" stands again (stand) after "), std::string::npos) << varied[1];
             const double first = std::atof(varied[0].substr(varied[0].rfind(" after ") + 7).c_str());
             const double again = std::atof(varied[1].substr(varied[1].rfind(" after ") + 7).c_str());
             EXPECT_GE(first, 5.95) << varied[0];
             EXPECT_LE(first, 12.05) << varied[0];
             EXPECT_NEAR(again - first, 1.0, 0.05) << varied[1];
         }},
        // A member who took both score awards of the auditions opens them again:
        // nothing is left, and the window says so, its words inside its frame.
        // The awards' close and the auditions' back lead to the menu.
        {.name = "TheScoreAwardsOfAMemberWhoTookThemAllSayNoneIsLeft",
         .timeline = TapAt("ArenaAuditionsWindow.settled.1", 20, 260, 409) + TapAt("ArenaAwardWindow.settled.1", 20, 160, 430) +
             TapAt("ArenaAwardWindow.left.1", 20, 100, 438),
         .rules = "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [4, 11], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => []}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("ArenaAwardWindow.open.1"), "probe: shown Next \"No awards are left to take.\" in ArenaAwardWindow.open.1",
          "probe: arena awards' line \"No awards are left to take.\" inside the frame True"},
         .steps = {
                 {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
                 {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             }},
        // A member whose score reached both score awards of the auditions
        // claims the first: the server gives it, and the row says it is taken
        // where its claim stood, the claim gone from under the words.
        {.name = "AClaimedScoreAwardsRowSaysTakenInPlaceOfItsClaim",
         .timeline = TapAt("ArenaAuditionsWindow.settled.1", 20, 260, 409) + TapAt("ArenaAwardWindow.settled.1", 40, 265, 142),
         .rules = "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => []}}}.\n",
         .end = "arena.award.taken",
         .served = {"ARENA score award 4 taken"},
         .steps = {
                 {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
                 {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             },
         .checked = [](const RoadRun& run) {
             const std::vector<std::string> taken = LinesStartingWith(run.lines, "probe: arena award Award1 taken shows ");
             ASSERT_EQ(taken.size(), 1u) << run.lines;
             EXPECT_NE(taken[0].find("\"Taken\""), std::string::npos) << taken[0];
             EXPECT_EQ(taken[0].find("\"Claim\""), std::string::npos) << taken[0];
         }},
        // A member two stages into the expedition's route, its two boxes reached
        // and closed, resets it: the route's reset button asks first, since the
        // reset closes the boxes again; its Reset sends the reset, which the server
        // takes (the route back at its first stage, the day's one reset used), and
        // the route is read again and told to have started over. Its close leads
        // to the menu.
        {.name = "TheExpeditionsRouteIsResetByTapsAfterItAsksAboutTheClosedBoxes",
         .timeline = "at mark MessageWindow.settled.2 +20 begin touch 1 at 160,267\nat mark MessageWindow.settled.2 +21 end touch 1\n"
             "at mark MessageWindow.left.2 +20 begin touch 1 at 285,50\nat mark MessageWindow.left.2 +21 end touch 1\n",
         .rules = "{new_role_with, #{expedition => #{stage => 2, supply => 40, states => [{<<\"1\">>, 20, 100}]}}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled MessageWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Value \"1\" in ExpeditionWindow.open.1", "probe: shown Text \"A reached box is still closed. The reset closes it again. Reset the route?\" in MessageWindow.open.1", "probe: shown Text \"The route starts again from its first stage.\" in MessageWindow.open.2"},
         .steps = {
                 {"Expedition", "Panel2", 35, 365, "ExpeditionWindow", -2, -2, false},
                 {"ExpeditionReset", "Panel2", 260, 390, "MessageWindow", -1, -1, true, {{205, 270}}},
             },
         .servedCounts = {{"EXPEDITION reset", 1}},
         .checked = [](const RoadRun& run) {
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("stage => 0"), std::string::npos) << ann;
             EXPECT_NE(ann.find("supply => 100"), std::string::npos) << ann;
             EXPECT_NE(ann.find("resets => {"), std::string::npos) << ann;
         }},
        // A won cup fight whose server gives it prizes: after the result the
        // fight's award banner sweeps through and takes the battle's controls with
        // it, then the fight's PvP part pops up piece by piece, the money and then
        // the item. The
        // first popup is tapped well before its time and the chain moves on once;
        // the second is left to close by itself; then the battle goes back to the
        // result over the bracket, and the menu follows with the screen free.
        //
        // The banner stood in view; its end closed the controls before the
        // first popup was asked for, and they went.
        // The money, then the item, each in its own popup; no third one.
        // The second popup went by its timer: no touch came after it opened
        // until the result's close.
        // The prizes are the role's: the server keeps the token.
        {.name = "ACupFightsPrizesPopUpOneByOneTheFirstTappedTheSecondLeftToClose",
         .timeline = TapAt("BattleHudWindow.settled.1", 20, 205, 450) + TapAt("ItemGivenWindow.settled.1", 20, 160, 240) + TapAt("PvpResultWindow.settled.1", 20, 255, 380) +
             TapAt("PvpCupBracketWindow.settled.after.PvpResultWindow.gone.1", 20, 295, 20),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
             "{pvp_win_prizes, [{1, 0, 50}, {3, 71003, 1}]}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled MainMenuWindow.open.3 locked False open True", "probe: pvp award banner \"Cup fight won: your prizes!\" in", "probe: mark BattleHudWindow.left.1", "probe: shown Amount \"+50\" in ItemGivenWindow.open.1", "probe: shown Name \"Duel Token\" in ItemGivenWindow.open.2", "probe: shown Amount \" x1\" in ItemGivenWindow.open.2", "award chain: finished pvp"},
         .notShown = {"probe: mark ItemGivenWindow.open.3", "award chain: popup 3"},
         .kept = {"sid => 71003"},
         .steps = {
                 {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
                 {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
                 {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
                 {"CupAttack", "Panel2", 160, 375, "BattleLineupWindow", -2, -2, false},
                 // Both sides' lineups first; their fight attacks.
                 {"LineupFight", "Panel2", 220, 405, "PvpResultWindow", -2, -2, false},
             },
         .checked = [](const RoadRun& run) {
             const std::string& lines = run.lines;
             const std::string served = run.game.stop();
             ASSERT_FALSE(LinesStartingWith(served, "BATTLE pvp won").empty()) << served;
             const size_t bannerIn = run.output.find("probe: pvp award banner ");
             const size_t bannerDone = run.output.find("pvp award banner: through, its window closes");
             const size_t firstPopup = run.output.find("award chain: popup 1");
             ASSERT_NE(bannerDone, std::string::npos) << run.output;
             EXPECT_LT(bannerIn, bannerDone) << lines;
             EXPECT_LT(bannerDone, firstPopup) << run.output;
             const size_t second = run.output.find("probe: mark ItemGivenWindow.open.2");
             const size_t secondLeft = run.output.find("probe: mark ItemGivenWindow.left.2");
             const size_t result = run.output.find("probe: mark PvpResultWindow.settled.1");
             ASSERT_NE(second, std::string::npos) << lines;
             ASSERT_NE(secondLeft, std::string::npos) << lines;
             EXPECT_LT(second, secondLeft) << lines;
             EXPECT_LT(secondLeft, result) << lines;
         }},
        // The chat window's inputs, by taps from the menu: a line typed into the
        // world's input is posted by its send; the share menu's card button opens
        // the card choice over the chat, whose close leaves the chat; on the private
        // tab, with no recent contact yet, the friends button lists the friends with
        // a chat button each, and Fin's brings the chat back on the private tab with
        // Fin chosen, whose contacts fold out with Fin's item, and to whom the
        // private input's line is sent. The close leads back to the menu. The
        // server posted both lines, the private one to Fin.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        // The contacts button folds out the recent contacts: Fin's item.
        // The log holds no chat text and no player's id.
        {.name = "TheChatWindowsInputsPostToTheWorldAndToAFriendPickedFromTheFriends",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 112, 390) +
             "at mark ChatWindow.settled.1 +30 text \"Hello, realm\"\n" + TapAt("ChatWindow.settled.1", 40, 267, 390) +
             TapAt("ChatWindow.settled.1", 60, 215, 390) + TapAt("ChatWindow.settled.1", 80, 215, 340) +
             TapAt("CardChooseWindow.settled.1", 20, 270, 145) +
             TapAt("CardChooseWindow.left.1", 20, 235, 90) + TapAt("CardChooseWindow.left.1", 50, 235, 370) +
             TapAt("FriendsWindow.settled.1", 20, 250, 90) + TapAt("ChatWindow.settled.2", 20, 47, 390) +
             TapAt("ChatWindow.settled.2", 50, 145, 390) + "at mark ChatWindow.settled.2 +60 text \"Hi Fin\"\n" +
             TapAt("ChatWindow.settled.2", 70, 267, 390) + TapAt("ChatWindow.settled.2", 100, 285, 80),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.1 locked False open True", "probe: settled CardChooseWindow.open.1 locked False open True", "probe: settled FriendsWindow.open.1 locked False open True", "probe: settled ChatWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: settled CardChooseWindow.gone.1 locked False", "probe: shown Label \"Chat\" in FriendsWindow.open.1", "probe: shown Name \"Fin\" in ChatWindow.open.2", "probe: place contactItem at"},
         .commands = {{"chat_send", 2}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a line on channel 1\n"), std::string::npos) << server;
             EXPECT_NE(server.find("CHAT a line on channel 3 to a player"), std::string::npos) << server;
             EXPECT_EQ(server.find("Hello, realm"), std::string::npos) << server;
             EXPECT_EQ(server.find("Hi Fin"), std::string::npos) << server;
             EXPECT_EQ(server.find("p1002"), std::string::npos) << server;
         }},
        // A card shared from the book comes back as the player's own line in the
        // world chat, carrying the card: the line's look button opens the card in
        // the book as others see it, in the chat's place, and the book's close
        // leads back to the menu. The server relayed the card's line. The look
        // button stands inside the chat's frame.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        // The player's own scout can grow and the storage holds spare cheap cards
        // to feed it: the mark stands by its level; the same card in chat, as
        // others see it, carries none.
        // The shared scout's hero road stages, as the group's road starts.
        {.name = "ACardSharedIntoTheWorldChatIsOpenedFromItsLine",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 260, 440) +
             TapAt("MessageLineWindow.settled.1", 60, 160, 440) + TapAt("MainMenuWindow.settled.2", 20, 175, 450) +
             TapAt("ChatWindow.settled.1", 20, 274, 113) + TapAt("CardBookWindow.settled.2", 20, 160, 440),
         .rules = "",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: settled ChatWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.2 locked False open True", "probe: settled MainMenuWindow.open.3 locked False open True", "probe: shown Label \"Look\" in ChatWindow.open.1", "probe: chat line button look inside the frame", "probe: shown Name \"Scout\" in CardBookWindow.open.2", "probe: shown Upgrade \"!\" in CardBookWindow.open.1", "probe: shown Title \"Road stage 1 (rule level 1)\" in CardBookWindow.open.2", "probe: shown Body \"Breakthrough I\" in CardBookWindow.open.2", "probe: shown Title \"Road stage 2 (rule level 2)\" in CardBookWindow.open.2"},
         .notShown = {"probe: shown Upgrade \"!\" in CardBookWindow.open.2", "probe: chat line button look past the frame's edge"},
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a card on channel 1"), std::string::npos) << server;
         }},
        // A piece shown into the world chat from the chat's own share menu: the
        // list of the player's pieces offers Show on each row, whose tap sends the
        // piece and closes the list; the line comes back carrying the piece, whose
        // look button opens its detail in the chat's place, whose close leads back
        // to the menu. The server relayed the piece's line.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        {.name = "APieceShownIntoTheWorldChatIsOpenedFromItsLine",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 215, 390) +
             TapAt("ChatWindow.settled.1", 40, 215, 365) + TapAt("EquipChooseWindow.settled.1", 20, 266, 115) +
             TapAt("ChatWindow.settled.2", 20, 274, 113) + TapAt("EquipAttrWindow.settled.1", 20, 285, 40),
         .rules = "{new_role_with, #{equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled EquipChooseWindow.open.1 locked False open True", "probe: settled ChatWindow.open.2 locked False open True", "probe: settled EquipAttrWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Label \"Show\" in EquipChooseWindow.open.1", "probe: shown Label \"Look\" in ChatWindow.open.2", "probe: shown Name \"[3bceff]Dawn Blade\" in EquipAttrWindow.open.1", "probe: shown Value \"40\" in EquipAttrWindow.open.1"},
         .commands = {{"chat_send", 1}},
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a piece on channel 1"), std::string::npos) << server;
         }},
        // On the chat's private tab, with Fin picked from the friends, the private
        // share menu's equipment button lists the pieces; a row's Show sends the
        // piece to Fin alone and closes the list, and the line comes back to the
        // private tab carrying the piece. The chat's close leads back to the menu.
        //
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        {.name = "APieceShownOnThePrivateTabGoesToTheChosenFriend",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 235, 90) +
             TapAt("ChatWindow.settled.1", 50, 235, 370) + TapAt("FriendsWindow.settled.1", 20, 250, 90) +
             TapAt("ChatWindow.settled.2", 20, 232, 390) + TapAt("ChatWindow.settled.2", 40, 232, 365) +
             TapAt("EquipChooseWindow.settled.1", 20, 266, 115) + TapAt("ChatWindow.settled.3", 20, 285, 80),
         .rules = "{new_role_with, #{friends => [<<\"p1002\">>], equips => [#{uid => <<\"e1\">>, sid => 2001, exp => 0}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled ChatWindow.open.2 locked False open True", "probe: settled EquipChooseWindow.open.1 locked False open True", "probe: settled ChatWindow.open.3 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Name \"Fin\" in ChatWindow.open.2", "probe: shown Label \"Show\" in EquipChooseWindow.open.1", "probe: shown Label \"Look\" in ChatWindow.open.3"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             std::ofstream(root / "run/roles/p1002.terms")
                 << "{role_record, 1, #{uid => <<\"p1002\">>, name => <<\"Fin\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                    "  cards => [], equips => [], props => [], mails => [], missions => [], team => [], friends => [<<\"p1001\">>]}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("CHAT a piece on channel 3 to a player"), std::string::npos) << server;
         }},
        // The chat's composer from the chat view, by taps: over the mission road
        // the chat's close leaves the floating chat button, which opens the chat's
        // entry panel, whose fold shows its shortcuts; the first shows the newest
        // world lines, whose write button opens the composer on the world channel.
        // A message typed and sent closes it once the server has taken it, and the
        // view's close shows the road again. The server was asked to post the text
        // once.
        //
        // The shortcut once the fold has opened.
        // NUVRA_WALK_FRAMES stops a run early, to look at.
        {.name = "TheChatViewsComposerSendsAWorldMessageAndClosesOnTheServersReply",
         .timeline = TapAt("NewChatWindow.settled.1", 60, 110, 295) + "at mark ChatSendMsgWindow.settled.1 +30 text \"Hello, realm\"\n" +
             TapAt("ChatSendMsgWindow.settled.1", 40, 70, 270) + TapAt("ChatSendMsgWindow.left.1", 20, 160, 355),
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
             "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "ChatViewWindow.left.1",
         .shown = {"probe: settled ChatViewWindow.open.1 locked False open True", "probe: settled ChatSendMsgWindow.gone.1 locked False"},
         .commands = {{"chat_send", 1}},
         .taps = {
                 {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
                 {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
                 {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
                 {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
                 {"road.free.1", 275, 410, "ChatWindow"},
                 {"ChatWindow.settled.1", 285, 80, nullptr},
                 {"MissionMainWindow.settled.after.ChatWindow.gone.1", 30, 440, "NewChatWindow"},
                 {"NewChatWindow.settled.1", 210, 240, nullptr},
                 {"ChatViewWindow.settled.1", 60, 355, "ChatSendMsgWindow"},
                 {"ChatSendMsgWindow.settled.1", 160, 220, nullptr},
             }},
        // Two more players on the server, Fin and Gus: the friends window's
        // players tab takes a typed name, its search asks how to look it up, by
        // name finds Gus alone, and his row's add-friend button asks him; the
        // server keeps the request in Gus's record.
        //
        // The header: no friend yet, and Ann's own number for others to find,
        // as her player information shows it.
        {.name = "APlayerFoundByNameIsAskedToBeAFriendByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 110, 350) +
             TapAt("FriendsWindow.settled.1", 20, 260, 50) + TapAt("friends.search.ready", 10, 115, 412) +
             "at mark friends.search.ready +15 text \"Gus\"\n" + TapAt("friends.search.ready", 20, 245, 412) +
             TapAt("FriendFindWindow.settled.1", 20, 215, 260) + TapAt("FriendFindWindow.left.1", 20, 275, 90) +
             TapAt("FriendFindWindow.left.1", 50, 260, 440),
         .rules = "",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled FriendsWindow.open.1 locked False open True", "probe: settled FriendFindWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: shown Count \"0/", "probe: shown MyNumber \"My number: 11001\" in FriendsWindow.open.1"},
         .commands = {{"friend_search", 1}},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n"
                                                                    << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             for (const char* role : {"p1002 Fin", "p1003 Gus"})
                 std::ofstream(root / "run/roles" / (std::string(role, 5) + ".terms"))
                     << "{role_record, 1, #{uid => <<\"" << std::string(role, 5) << "\">>, name => <<\"" << (role + 6)
                     << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                        "  cards => [], equips => [], props => [], mails => [], missions => [], team => []}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string gus = ReadText(run.root / "run/roles/p1003.terms");
             EXPECT_NE(gus.find("<<\"p1001\">>"), std::string::npos) << gus;
             const std::string fin = ReadText(run.root / "run/roles/p1002.terms");
             EXPECT_EQ(fin.find("<<\"p1001\">>"), std::string::npos) << fin;
         }},
        // Fin and Gus asked Ann to be friends: the friends window's requests tab
        // lists both, each row with its accept and refuse buttons. Fin's accept
        // makes them friends and shows the friends; back on the requests, Gus's
        // refuse deletes his request and leaves none. The server keeps Fin among
        // Ann's friends and neither request.
        {.name = "FriendRequestsAreAcceptedAndRefusedByTheirRowsButtons",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 450) + TapAt("MainMenuWindow.settled.1", 60, 110, 350) +
             TapAt("FriendsWindow.settled.1", 20, 160, 50) + TapAt("friends.shown.1.2", 10, 225, 90) +
             TapAt("friends.shown.0.1", 10, 160, 50) + TapAt("friends.shown.1.1", 10, 275, 90) +
             TapAt("friends.requests.none", 10, 260, 440),
         .rules = "{new_role_with, #{friend_requests => [<<\"p1002\">>, <<\"p1003\">>]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled FriendsWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True", "probe: friend request Fin FriendAcceptButton FriendRejectButton", "probe: friend request Gus FriendAcceptButton FriendRejectButton"},
         .setup = [](const fs::path& root) {
             std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n"
                                                                    << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
             std::filesystem::create_directories(root / "run/roles");
             for (const char* role : {"p1002 Fin", "p1003 Gus"})
                 std::ofstream(root / "run/roles" / (std::string(role, 5) + ".terms"))
                     << "{role_record, 1, #{uid => <<\"" << std::string(role, 5) << "\">>, name => <<\"" << (role + 6)
                     << "\">>, exp => 0, money => 0, gems => 0, stamina => 60,\n"
                        "  cards => [], equips => [], props => [], mails => [], missions => [], team => []}}.\n";
         },
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             EXPECT_NE(server.find("FRIEND accepted"), std::string::npos) << server;
             EXPECT_NE(server.find("FRIEND request deleted"), std::string::npos) << server;
             const std::string ann = ReadText(run.root / "run/roles/p1001.terms");
             EXPECT_NE(ann.find("friends => [<<\"p1002\">>]"), std::string::npos) << ann;
             EXPECT_NE(ann.find("friend_requests => []"), std::string::npos) << ann;
         }},
    };
}

// The arena's finalists besides Ann, each a role of the server's with
// one card of level 1 of the kind given (none: no card, no team).
void WriteTheFinalists(const fs::path& root, const std::vector<std::pair<const char*, const char*>>& finalists)
{
    std::filesystem::create_directories(root / "run/roles");
    for (size_t i = 0; i < finalists.size(); i++)
    {
        const auto& [name, card] = finalists[i];
        const std::string uid = "p100" + std::to_string(i + 2);
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"" << name << "\">>}, <<\"" << name << "\">>}.\n";
        std::ofstream(root / ("run/roles/" + uid + ".terms"))
            << "{role_record, 1, #{uid => <<\"" << uid << "\">>, name => <<\"" << name << "\">>, exp => 0, money => 0, gems => 0,"
               " stamina => 60, cards => ["
            << (card ? std::string("#{uid => <<\"1\">>, sid => ") + card + ", exp => 0, equips => []}" : "") << "], equips => [],"
               " props => [], mails => [], missions => [], team => [" << (card ? "<<\"1\">>" : "") << "], friends => []}}.\n";
    }
}

// The menu's fourth group, its beasts, their collection, its close and
// the beasts' cross.
std::string BeastCollectionAndBack()
{
    return TapAt("MainMenuWindow.settled.1", 20, 115, 450) + TapAt("MainMenuWindow.settled.1", 60, 285, 390) +
           TapAt("BeastAttrWindow.settled.1", 20, 258, 410) + TapAt("BeastCollectionWindow.settled.1", 20, 160, 430) +
           TapAt("BeastAttrWindow.settled.2", 20, 295, 20);
}

// Today as the server's records name a day, "{2026, 12, 31}".
std::string TodayAsTheServerTerm()
{
    const std::time_t now = std::time(nullptr);
    const std::tm day = *std::localtime(&now);
    return "{" + std::to_string(day.tm_year + 1900) + ", " + std::to_string(day.tm_mon + 1) + ", " + std::to_string(day.tm_mday) + "}";
}

// The roads that stood as tests of their own, as rows: each road's
// timeline, what it must show and what the servers and the records keep.
// The gallery on the roads that play the guide's later parts (defined
// with the first start's, below).
static std::vector<std::pair<const char*, const char*>> GuideGallerySwitches(const char* part);
static void ExpectTheGuidesGallery(const std::string& output, const std::string& part, const std::vector<const char*>& full,
                                   const std::vector<const char*>& empty);
static void KeepTheFirstStartsGallery(const fs::path& root, const char* part);

std::vector<WindowRoadRow> FoldedRoads()
{
    // Fin works a mine and Gus's team joined it, the mine's starts some
    // minutes before the road's.
    const auto writeTheMine = [](const fs::path& root) {
        std::ofstream(root / "run/roles.terms", std::ios::app) << "{role, {member, <<\"fin\">>}, <<\"Fin\">>}.\n"
                                                               << "{role, {member, <<\"gus\">>}, <<\"Gus\">>}.\n";
        std::filesystem::create_directories(root / "run/roles");
        const std::time_t now = std::time(nullptr);
        const auto role = [&](const char* uid, const char* name, const char* card, const std::string& mine) {
            std::ofstream(root / "run/roles" / (std::string(uid) + ".terms"))
                << "{role_record, 1, #{uid => <<\"" << uid << "\">>, name => <<\"" << name << "\">>, exp => 0, money => 0, gems => 0,\n"
                << "  stamina => 60, cards => [#{uid => <<\"" << card << "\">>, sid => 107, exp => 0, equips => []}], equips => [],\n"
                << "  props => [], mails => [], missions => [], team => [<<\"" << card << "\">>], mine => #{mines => [" << mine
                << "], next => 2}}}.\n";
        };
        role("p1002", "Fin", "f1", "#{id => <<\"p1002-m1\">>, start => " + std::to_string(now - 1200) +
                                       ", duration => 14400, slots => 5, rate => 1000, cards => [<<\"f1\">>], power => 100, lost => 0,"
                                       " helpers => [<<\"p1003\">>]}");
        role("p1003", "Gus", "g1", "#{id => <<\"p1002-m1\">>, owner => <<\"p1002\">>, start => " + std::to_string(now - 600) +
                                       ", duration => " + std::to_string(14400 - 600) + ", slots => 5, rate => 1000, cards => [<<\"g1\">>],"
                                       " power => 100, lost => 0}");
    };

    // The sweep the player leaves running, then the cup's door from the
    // battle group and the cup's bracket, the sweep stopped and its awards.
    const Walk fromTheCup = TapChain(
        {
            {"PvpCupEntryWindow.settled.1", 160, 290, "PvpCupBracketWindow"},
            // The bracket's close shows the sweep again; its stop, confirmed.
            {"PvpCupBracketWindow.settled.1", 295, 20, nullptr},
            {"SweepMainWindow.settled.2", 85, 380, "MessageWindow"},
            {"MessageWindow.settled.1", 205, 270, "SweepResultWindow"},
            {"SweepResultWindow.settled.1", 225, 430, "CupSweepAwardWindow"},
            // The collect, asked first while the cup runs, and confirmed.
            {"CupSweepAwardWindow.settled.1", 70, 385, nullptr},
            {"MessageWindow.settled.2", 205, 270, nullptr},
            {"CupSweepAwardWindow.left.1", 235, 50, "GameSettingWindow"},
        },
        "GameSettingWindow.settled.1");
    std::vector<std::string> sweepShown = fromTheCup.expected;
    // The award window is at rest once its countdown of the cup's phase
    // shows (the phase's half hour, some seconds gone).
    for (const char* line : {"probe: shown PointsText \"Cup points: 0\" in CupSweepAwardWindow.open.1",
                             "probe: shown Countdown \"2",
                             "probe: shown Text \"The cup is still on or awards are waiting. Collect now and end the sweep?\" in MessageWindow.open.2",
                             "cup sweep award: collected"})
        sweepShown.push_back(line);

    // The chat's floating button over the mission road, dragged from its
    // first place and tapped where it lies, and the chat from its panel.
    const std::string chatBack = "MissionMainWindow.settled.after.ChatWindow.gone.1";
    const Walk fromTheButton = TapChain(
        {
            // The guild tab, then open chat once the tap has rested.
            {"NewChatWindow.settled.1", 210, 190, nullptr},
            {"touch.rest.9", 110, 240, nullptr},
            {"ChatWindow.settled.2", 285, 80, nullptr},
            {"MissionMainWindow.settled.after.ChatWindow.gone.2", 80, 415, nullptr},
            {"NewChatWindow.settled.2", 255, 155, nullptr},
        },
        "NewChatWindow.left.2");
    std::vector<std::string> chatShown = fromTheButton.expected;
    for (const char* line : {"probe: settled NewChatWindow.open.1 locked False open True", "probe: settled ChatWindow.open.2 locked False open True",
                             "probe: settled NewChatWindow.open.2 locked False open True", "probe: settled NewChatWindow.gone.2 locked False"})
        chatShown.push_back(line);

    // The notices' first tap and the mission window's from the menu under
    // them, ahead of a road above level 6.
    const std::string pastTheNotices = TapAt("NoticeWindow.settled.1", 20, 160, 445) + TapAt("MainMenuWindow.settled.after.NoticeWindow.gone.1", 60, 35, 390);

    return {
        // Another player leads the ranking's guild: its name opens her profile,
        // whose first card opens in the card book as her own record holds it; the
        // book's close shows the profile again, whose team opens the book on her
        // team, whose right-hand button shows the card's talents as she opened
        // them; their close shows the book, its close the profile again, whose
        // close shows the ranking, whose close leads back to the menu. Her card
        // is not the player's: the book offers none of the actions on a card of
        // his own. The profile steps aside for the book (its first departure)
        // and closes after it (its second); the ranking stands under both until
        // its own close, which leads to the menu.
        {.name = "AnotherPlayersCardOpensFromHerProfileOverTheGuildRanking",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) +        // the group with the arena
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) +                 // the arena: the cup's door
             TapAt("PvpCupEntryWindow.settled.1", 20, 230, 365) +             // its ranking
             TapAt("rank.tab.2", 20, 276, 35) +                               // the fourth tab, right of the second
             TapAt("rank.tab.4", 20, 218, 35) +                               // the fifth tab: the guilds
             TapAt("rank.guilds.shown", 20, 150, 75) +                        // the guild's name
             TapAt("PvpPlayerWindow.settled.1", 20, 60, 165) +                // her first card
             TapAt("CardBookWindow.settled.1", 20, 160, 440) +                // the book's close
             TapAt("PvpPlayerWindow.settled.2", 20, 235, 354) +               // her team
             TapAt("CardBookWindow.settled.2", 20, 260, 440) +                // its card's talents
             TapAt("TalentSkillViewWindow.settled.1", 20, 270, 120) +         // their close
             TapAt("TalentSkillViewWindow.left.1", 20, 160, 440) +            // the book's close
             TapAt("PvpPlayerWindow.settled.3", 20, 160, 400) +               // the profile's close
             TapAt("PvpPlayerWindow.left.3", 20, 160, 440),                   // the ranking's close
         .rules = "{new_role_with, #{guild => #{id => <<\"g1\">>, job => 4, contribution => 0, contribution_total => 0, "
                  "funds_given => 0, joined => 0}}}.\n",
         .end = "MainMenuWindow.settled.3",
         // Bea's card is the new role's first, kind 101.
         .shown = {"probe: shown Name \"Bea\" in PvpPlayerWindow.open.1", "probe: shown Name \"Scout\" in CardBookWindow.open.1",
                   "probe: settled PvpPlayerWindow.open.2 locked False open True", "probe: shown Name \"Scout\" in CardBookWindow.open.2",
                   "probe: shown Label \"View talents\" in CardBookWindow.open.2",
                   "probe: settled TalentSkillViewWindow.open.1 locked False open True",
                   "probe: shown Text \"Breakthrough I\" in TalentSkillViewWindow.open.1",
                   "probe: settled PvpPlayerWindow.open.3 locked False open True",
                   "probe: settled MainMenuWindow.open.3 locked False open True"},
         .notShown = {"probe: shown Label \"Skill up\" in CardBookWindow.open.1", "probe: shown Label \"Learn skill\" in CardBookWindow.open.1",
                      "probe: shown Label \"Equip best\" in CardBookWindow.open.1", "probe: shown Label \"Share\" in CardBookWindow.open.1",
                      "probe: shown Label \"View talents\" in CardBookWindow.open.1"},
         // Bea is the server's first role and leads g1; Ann plays.
         .setup = [](const fs::path& root) {
             const std::string kept = ReadText(root / "run/roles.terms");
             std::ofstream(root / "run/roles.terms") << "{role, {member, <<\"bea-member\">>}, <<\"Bea\">>}.\n" << kept;
             fs::create_directories(root / "run/shared");
             std::ofstream(root / "run/shared/guild-g1.terms") << "{shared_record, 1, #{leader => <<\"p1001\">>}}.\n";
         },
         .commandsInOrder = {"card_view"},
         .framesAfter = {{"PvpPlayerWindow.gone.1", "CardBookWindow.open.1"},
                         {"PvpPlayerWindow.gone.3", "RankWindow.gone.1"},
                         {"RankWindow.gone.1", "MainMenuWindow.open.3"}}},
        // A sweep the player leaves running to look in on the cup: the progress
        // window's close and the mission windows' closes lead to the menu, the
        // arena's cup door and its bracket, whose close shows the sweep again; its
        // stop, confirmed, shows the result, whose awards open in the cup sweep's
        // award window while the cup the player came into runs: the prizes, the
        // cup's countdown, and its collect, asked first since the cup is on, ends
        // the sweep and leads to the menu. The award window shows the cup's
        // points caption; the server stopped and confirmed the sweep, and the
        // record keeps none.
        {.name = "ASweepThePlayerLeftForTheCupShowsItsAwardsWithTheCup",
         .timeline = TapAt("MainMenuWindow.settled.3", 20, 85, 450) + TapAt("MainMenuWindow.settled.3", 60, 35, 390) + fromTheCup.timeline,
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, missions => [#{id => 1001, stars => 3}]}}.\n",
         .end = "GameSettingWindow.settled.1",
         .shown = sweepShown,
         .served = {"SWEEP started 1001 x1", "SWEEP stopped after 0", "SWEEP confirmed"},
         .gone = {"sweep =>"},
         .taps = {
             {"NoticeWindow.settled.1", 160, 445, nullptr},
             {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 35, 390, "MissionWindow"},
             {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
             {"MissionChapterWindow.settled.1", 160, 400, "MissionJoinWindow", ChapterMapNode},
             {"MissionJoinWindow.settled.1", 250, 220, "SweepNumberWindow"},
             {"SweepNumberWindow.settled.1", 110, 360, "SweepMainWindow"},
             // The progress window's close: the sweep runs on, the menu shows.
             {"SweepMainWindow.settled.1", 235, 380, nullptr},
         }},
        // A returning member reaches the equipment strengthening by taps: the
        // team's card in the menu's first army slot opens the card book; its empty
        // weapon slot lists the pieces that fit; the blade's detail wears it (the
        // server's answer marks it worn); the worn slot's detail offers the
        // upgrade, which opens the strengthening window, whose close leads back to
        // the menu.
        {.name = "TheCardBooksEquipmentLeadsByTapsToTheStrengtheningWindowAndBack",
         .timeline = TapsOnMarks({
             {"MainMenuWindow.settled.1", {40, 140}},     // the army's first slot
             {"CardBookWindow.settled.1", {50, 180}},     // the empty weapon slot
             {"EquipChooseWindow.settled.1", {160, 115}}, // the blade's row
             {"EquipAttrWindow.settled.1", {110, 420}},   // wear
             {"CardBookWindow.settled.2", {50, 180}},     // the worn weapon slot
             {"EquipAttrWindow.settled.2", {260, 420}},   // upgrade
             {"EquipChangeWindow.settled.1", {270, 35}},  // close
         }),
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: settled CardBookWindow.open.1 locked False open True", "probe: settled EquipChooseWindow.open.1 locked False open True",
                   "probe: settled EquipAttrWindow.open.1 locked False open True", "probe: settled CardBookWindow.open.2 locked False open True",
                   "probe: settled EquipAttrWindow.open.2 locked False open True", "probe: shown SuitTitle \"",
                   "probe: settled EquipChangeWindow.open.1 locked False open True", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .commandsInOrder = {"equip_wear"}},
        // Fin works a mine and Gus's team joined it. The member's search finds it
        // with both teams, and its raid fights Fin's team first; back from the won
        // fight the hub shows the team still standing, Gus's, ready to be fought,
        // and the second won fight wins the raid: what it takes is what the search
        // told, a fifth of what each team made, and both lose their share. The
        // message's confirm and the hub's close lead to the menu.
        {.name = "ARaidOnAMineTwoTeamsWorkBeatsEachByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 85, 450) + TapAt("MainMenuWindow.settled.1", 60, 85, 365) +
             TapAt("mine.pages.1.0", 20, 225, 270) + TapAt("mine.pages.2.1", 20, 95, 320) +
             TapAt("MineTeamViewWindow.settled.1", 20, 105, 365) + TapAt("MineTeamViewWindow.settled.2", 20, 105, 365) +
             TapAt("MessageWindow.settled.1", 20, 160, 268) + TapAt("mine.pages.1.0.2", 20, 285, 50),
         .end = "MainMenuWindow.settled.2",
         // The found mine's two places, Fin's first; each fight against one.
         .shown = {Settled("MineWindow.open.1"), Settled("MineTeamViewWindow.open.1"), Settled("BattleWindow.open.1"),
                   Settled("MineTeamViewWindow.open.2"), Settled("BattleWindow.open.2"), Settled("MessageWindow.open.1"),
                   Settled("MainMenuWindow.open.2"), "probe: shown Name \"Fin\" in mine.pages.2.1", "probe: shown Name \"Gus\" in mine.pages.2.1",
                   "probe: shown Name \"Fin\" in MineTeamViewWindow.open.1", "probe: shown Name \"Gus\" in MineTeamViewWindow.open.2",
                   "probe: shown Text \"The raid is won: "},
         .setup = writeTheMine,
         .records = {{"run/roles/p1002.terms", {"robbed"}, {"lost => 0"}}, {"run/roles/p1003.terms", {"robbed"}, {"lost => 0"}}},
         // A fifth of Fin's twenty minutes and Gus's ten at 1000 a thousand
         // seconds, give or take the seconds the road took.
         .checked = [](const RoadRun& run) {
             const std::string server = ReadText(run.root / "game-server.txt");
             const std::vector<std::string> raids = LinesStartingWith(server, "MINE raid on p1002-m1 ");
             ASSERT_EQ(raids.size(), 2u) << server;
             EXPECT_NE(raids[0].find("won, 0 taken"), std::string::npos) << raids[0];
             int taken = 0;
             ASSERT_EQ(std::sscanf(raids[1].c_str(), "won, %d taken", &taken), 1) << raids[1];
             EXPECT_GE(taken, 360) << raids[1];
             EXPECT_LE(taken, 380) << raids[1];
         }},
        // The VIP window's Gifts button opens the gift list over it: a VIP 2
        // player claims the first pack; a line says the gift is hers, with no
        // award window over the list, and the server keeps the claim. The list's
        // close shows the VIP window again, whose close leads to the menu.
        {.name = "AVipGiftPackIsClaimedFromTheGiftListAndSaidInALine",
         .rules = "{new_role_with, #{vip_exp => 100}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Text \"The VIP gift is yours.\" in MessageLineWindow.open.1",
                   // Each gift's goods say how many of them it gives.
                   "probe: shown Count \"x1000\" in VipGiftListWindow.open.1",
                   "probe: shown Count \"x1\" in VipGiftListWindow.open.1"},
         .notShown = {"AllAwardViewWindow.open.1"},
         .commands = {{"vip_gift", 1}},
         .kept = {"vip_claimed => [1]"},
         .taps = {
             {"MainMenuWindow.settled.1", 295, 50, "VipWindow"},
             {"VipWindow.settled.1", 265, 440, "VipGiftListWindow"},
             {"VipGiftListWindow.settled.1", 255, 162, "MessageLineWindow"},
             {"MessageLineWindow.settled.1", 160, 440, nullptr},
             {"VipGiftListWindow.left.1", 160, 440, nullptr},
         }},
        // A VIP 2 player's VIP window opens on the second level's privileges; a
        // short drag to the left steps one page on, to the third level's, and one
        // to the right steps back; the window's close leads back to the menu. Each
        // drag is 50 of the screen's points over the page's lines; the claim
        // beside the heading asks for the gift of the page shown. The third
        // level's page is beyond a VIP 2 player: said in words, and nothing is
        // asked of the server; back on the second, its gift is his.
        {.name = "TheVipWindowsPrivilegePagesStepAPageOnAShortDrag",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 295, 50) + SwipeAt("VipWindow.settled.1", 20, 200, 150, 84) +
             TapAt("VipWindow.settled.1", 120, 260, 62) + SwipeAt("VipWindow.settled.1", 220, 120, 170, 84) +
             TapAt("VipWindow.settled.1", 320, 260, 62) + TapAt("MessageLineWindow.gone.2", 20, 160, 440),
         .rules = "{new_role_with, #{vip_exp => 100, gems => 200}}.\n",
         .end = "MainMenuWindow.settled.after.VipWindow.gone.1",
         .shown = {"probe: shown Subtitle \"VIP 2 level\" in VipWindow.open.1",
                   "probe: shown Text \"Your VIP level is too low for this gift pack.\" in MessageLineWindow.open.1",
                   "probe: shown Text \"The VIP gift is yours.\" in MessageLineWindow.open.2"},
         .servedListed = {{"REQUEST vip_gift", {" level"}}}},
        // The special chapter's mission is a practice run: its preparation lists
        // the practice chapter's missions with the attempts left (three a day, none
        // used), closed back to it; its start enters the summit's road, whose
        // reward, battle and end are walked by taps; the end's answer carries the
        // role's best time before the run and the run's own, and once the talk is
        // over the result shows them with the new-record stamp, as the run took
        // less than the best of an hour the role had; its close hands the road
        // back, which is left to the menu. The summit's mission opens at level
        // 10 (5000 experience): above level 6 the login ends in the notices'
        // window, closed first, then the menu under it. The server keeps the
        // run's time, below the hour, as the mission's best; the run's windows
        // read clear by the legibility check.
        {.name = "APracticeRunShowsItsTimeAgainstTheBestAndItsChaptersMissions",
         .rules = "{new_role_with, #{exp => 5000, stamina => 60, practice_best => [{5201, 3600}]}}.\n"
                  "{opponent, 5201, [{101, 1, 50}]}.\n",
         .end = "MainMenuWindow.settled.3",
         .shown = {"probe: shown Title \"Practice 3/3\" in PracticeMissionWindow.open.1", "probe: shown Label \"Summit path\" in PracticeMissionWindow",
                   "probe: settled PracticeMissionWindow.gone.1", "probe: road free 1 mission 5201 point 1",
                   "mission road: practice result 3600 ", "probe: settled PracticeAwardWindow.gone.1"},
         .served = {"PRACTICE mission 5201 best 3600 run "},
         .taps = {
             {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
             {"ChapterSelectWindow.settled.1", 196, 410, "TeamPrepareWindow"},
             {"TeamPrepareWindow.settled.1", 160, 400, "PracticeMissionWindow"},
             {"PracticeMissionWindow.settled.1", 160, 375, nullptr},
             // The start enters the road, whose fresh stage's window stands
             // over it, closed to the road.
             {"TeamPrepareWindow.settled.2", 105, 370, "MissionJoinWindow"},
             {"MissionJoinWindow.settled.1", 160, 400, nullptr},
             {"road.free.1", 260, 450, "BattleHudWindow"},
             {"FubenAwardWindow.settled.1", FubenAwardOk.x, FubenAwardOk.y, nullptr},
             {"road.free.2", 260, 450, "TalkWindow"},
             {"talk.typed.1", 160, 430, "PracticeAwardWindow"},
             {"practice.award.shown", 160, 325, nullptr},
             // The road back under the closed result, left by its back button.
             {"practice.award.closed", 50, 30, "MessageWindow"},
             {"MessageWindow.settled.1", 205, 270, "MissionLeaveWindow"},
             {"MissionLeaveWindow.settled.1", 160, 270, nullptr},
         },
         .switches = LegibilitySwitches,
         .computed = [](const std::string& output, const std::string& lines) {
             // The stage banner still showed when the entry over the road
             // closed: the screen stays held till its end goes on along the
             // road, and only then is the road the player's.
             const size_t bannerOver = output.find("mission road: the stage banner is over");
             const size_t roadFree = output.find("probe: road free 1 ");
             ASSERT_NE(bannerOver, std::string::npos) << lines;
             EXPECT_LT(bannerOver, roadFree) << "the road was free before its stage banner's end";
             const std::vector<std::string> award = LinesStartingWith(lines, "probe: practice award best 3600 run ");
             ASSERT_EQ(award.size(), 1u) << lines;
             EXPECT_NE(award[0].find(" record True"), std::string::npos) << award[0];
             for (const std::string& line : LinesStartingWith(lines, "probe: legibility new "))
                 for (const char* window : {"TeamPrepareWindow", "PracticeMissionWindow", "PracticeAwardWindow", "MissionMainWindow"})
                     EXPECT_NE(line.rfind(std::string(window) + ":", 0), 0u) << line;
         },
         .checked = [](const RoadRun& run) {
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const size_t best = record.find("practice_best => [{5201,");
             ASSERT_NE(best, std::string::npos) << record;
             EXPECT_LT(std::stoi(record.substr(best + std::string("practice_best => [{5201,").size())), 3600) << record;
         },
         .before = pastTheNotices},
        // The practice list's row prepares its mission: the special chapter's
        // preparation opens the practice list (its button holds its caption), whose
        // row, a mission entry, closes the list and prepares the summit's mission
        // set up by its id alone, the free mode: its panel pages through the
        // story's open chapters by their names. A tap on the chapter's name is the
        // preparation's alone and opens nothing; the preparation's close leads
        // back to the chapters.
        {.name = "APracticeListsRowPreparesItsMissionInTheFreeModeWhosePagesNameTheStorysChapters",
         .timeline = TapAt("TeamPrepareWindow.settled.2", 20, 160, 140) +  // the chapter's name
             TapAt("TeamPrepareWindow.settled.2", 60, 215, 370),            // close
         .rules = "{new_role_with, #{exp => 5000, stamina => 60}}.\n",
         .end = "ChapterSelectWindow.settled.2",
         // The row's mission, by its name on the entry; the list went with the
         // row's tap; the free mode's title and its page of the story's first
         // chapter.
         .shown = {"probe: shown Label \"Summit path\" in PracticeMissionWindow.open.1", "probe: settled PracticeMissionWindow.gone.1",
                   "probe: shown Title \"Free battle\" in TeamPrepareWindow.open.2",
                   "probe: stage name TeamPrepareWindow 001 1 \"Forest road\""},
         // The name's tap opened nothing and left the screen free.
         .notShown = {"probe: settled TeamPrepareWindow.open.3", "probe: settled PracticeMissionWindow.open.2"},
         .goldens = {"free-preparation"},
         .taps = {
             {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
             {"ChapterSelectWindow.settled.1", 196, 410, "TeamPrepareWindow"},
             {"TeamPrepareWindow.settled.1", 160, 400, "PracticeMissionWindow"},
             {"PracticeMissionWindow.settled.1", 160, 140, nullptr},  // the summit's row
         },
         .before = pastTheNotices},
        // The chat from the mission road, by taps: the road's chat button shows the
        // chat over the road; its close leaves the floating chat button there, at
        // its first place in the lower left. The player drags it right and up and
        // taps it there, which opens the chat's entry panel. Its guild tab and open
        // chat show the chat again in the panel's place; that chat's close leaves
        // the button again where the player left it, whose panel's close shows the
        // road with the button. The drag starts once the finger has gone 40
        // pixels (the first move, up), and the button follows the finger from
        // there: 50 right and 25 up in all, to (80, 415).
        {.name = "TheChatButtonOverTheMissionRoadOpensTheChatsEntryPanelAndTheChatFromIt",
         .timeline = "at mark " + chatBack + " +20 begin touch 1 at 30,440\n" + "at mark " + chatBack + " +21 move touch 1 to 30,415\n" +
             "at mark " + chatBack + " +22 move touch 1 to 55,408\n" + "at mark " + chatBack + " +23 move touch 1 to 80,390\n" +
             "at mark " + chatBack + " +24 end touch 1\n" + TapAt(chatBack, 40, 80, 415) + fromTheButton.timeline,
         .rules = "{new_role_with, #{stamina => 60, missions => [#{id => 1001, stars => 3}, #{id => 1002, stars => 3}]}}.\n"
                  "{opponent, 1003, [{101, 1, 50}]}.\n",
         .end = "NewChatWindow.left.2",
         .shown = chatShown,
         .nothingUnexpected = true,
         .taps = {
             {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
             {"MissionWindow.settled.1", 160, 390, "MissionChapterWindow"},
             {"MissionChapterWindow.settled.1", 114, 295, "MissionJoinWindow", ChapterMapNode},
             {"MissionJoinWindow.settled.1", 170, 220, "MissionMainWindow"},
             {"road.free.1", 275, 410, "ChatWindow"},
             {"ChatWindow.settled.1", 285, 80, nullptr},
         }},
        // A returning member who bought the growth fund opens its award table from
        // the fund's tab of the notices: a level reward row per award step (levels
        // 10 to 50), its claim on where the member's level has reached the step; a
        // claim is asked first: its question dismissed sends nothing, its yes
        // closes the table, the server pays the step's share of the fund and the
        // fund's page lists the steps left. The notices open at login, before
        // the menu has asked for the fund: the tab asks, and shows the fund
        // bought, not its purchase. The road ends on the notices' fund page
        // filled anew after the claim, from the next step.
        {.name = "TheGrowthFundsAwardTableListsItsStepsAndClaimsOneTheLevelReached",
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, grow_fund => #{amount => 500, claimed => []}}}.\n",
         .end = "notice.page.0.4",
         // The table's rows are read once it has settled: it lays them out
         // after its Open, which a loaded machine's frames can come between.
         .shown = {"probe: shown 01/Text \"Level 10: 50 gems\" in notice.page.0.3",
                   "probe: shown Level \"10\" in GrowUpGoldAwardWindow.open.1", "probe: shown Level \"20\" in GrowUpGoldAwardWindow.open.1",
                   "probe: shown Level \"30\" in GrowUpGoldAwardWindow.open.1", "probe: shown Level \"40\" in GrowUpGoldAwardWindow.open.1",
                   "probe: shown Level \"50\" in GrowUpGoldAwardWindow.open.1", "probe: shown Text \"Claim the award of level 10 now?\" in MessageWindow.open.1",
                   "probe: settled MessageWindow.open.2 locked False open True", "probe: shown Text \"Award claimed.\" in MessageLineWindow.open.1",
                   "probe: shown 01/Text \"Level 20: 75 gems\" in notice.page.0.4"},
         .notShown = {"probe: shown buy/Label \"Buy\" in notice.page.0.3"},
         .kept = {"claimed => [<<\"10\">>]"},
         .nothingUnexpected = true,
         .taps = {
             {"NoticeWindow.settled.1", NoticeTabX(1), NoticeTabY, nullptr},
             {"notice.page.0.3", 160, 320, "GrowUpGoldAwardWindow"},
             // The first row's claim (level 10; the member is at 15): its
             // question dismissed by its corner's cross leaves the table open
             // and asks nothing; asked again, yes.
             {"GrowUpGoldAwardWindow.settled.1", 235, 180, "MessageWindow"},
             {"MessageWindow.settled.1", 266, 202, nullptr},
             {"MessageWindow.left.1", 235, 180, nullptr},
             {"MessageWindow.settled.2", 205, 270, nullptr},
         },
         // One claim reached the server: the dismissed question sent nothing.
         .servedCounts = {{"REQUEST growup_claim", 1}}},
        // The same member closes the notices of his login first: the menu
        // under them asks for the fund's state for its badge. Opened again from
        // the menu, the notices' Growth tab lists the award steps that state
        // left to claim, each with its gems, without asking the server again;
        // the award table from it lists them too.
        {.name = "TheFundsStateTheMenuAskedForListsItsAwardsOnTheGrowthTabOpenedFromTheMenu",
         .rules = "{new_role_with, #{exp => 10500, stamina => 30, level_info => 2, grow_fund => #{amount => 500, claimed => []}}}.\n",
         .end = "GrowUpGoldAwardWindow.settled.1",
         .shown = {"probe: shown 01/Text \"Level 10: 50 gems\" in notice.page.0.5", "probe: shown 05/Text \"Level 50: 150 gems\" in notice.page.0.5",
                   "probe: shown Level \"10\" in GrowUpGoldAwardWindow.open.1", "probe: shown Level \"50\" in GrowUpGoldAwardWindow.open.1"},
         .nothingUnexpected = true,
         .taps = {
             {"NoticeWindow.settled.1", 160, 445, nullptr},
             {"MainMenuWindow.settled.after.NoticeWindow.gone.1", 55, 450, nullptr},
             {"menu.group.1.1", 135, 390, "NoticeWindow"},
             {"NoticeWindow.settled.2", NoticeTabX(1), NoticeTabY, nullptr},
             {"notice.page.0.5", 160, 320, "GrowUpGoldAwardWindow"},
         },
         .servedCounts = {{"REQUEST growup_info", 1}}},
        // The star draw's second awards button, from the notices' star draw tab,
        // opens its award list on the ranked page: each entry's prizes as icons in
        // its award row, with the count the entry needs, under the number of
        // entries beside its caption; the list's own close closes it. The page's
        // three entries, each with the place it needs (1, 3, 10) and its prizes'
        // counts.
        {.name = "TheStarDrawsRankedAwardsListEachEntrysPrizesWithTheCountItNeeds",
         .timeline = DragNoticeTabs("NoticeWindow.settled.1", 11),
         .end = "LucklyActivityAwardWindow.gone.1",
         .shown = {"probe: shown CountCaption \"Awards:\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"3\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Text \"First place\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Text \"Second and third\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Text \"Fourth to tenth\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Needs \"Needs\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"1\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"10\" in LucklyActivityAwardWindow.open.1",
                   "probe: shown Count \"x5000\" in LucklyActivityAwardWindow.open.1"},
         .notShown = {"probe: shown Count \"03\" in LucklyActivityAwardWindow.open.1"},
         .nothingUnexpected = true,
         .taps = {
             {"MainMenuWindow.settled.1", 55, 450, nullptr},
             {"menu.group.1.1", 135, 390, "NoticeWindow"},
             {"NoticeWindow.settled.1", NoticeTabX(11), NoticeTabY, "LuckyActivtyDrawWindow"},
             {"LuckyActivtyDrawWindow.settled.1", 250, 160, "LucklyActivityAwardWindow"},
             {"LucklyActivityAwardWindow.settled.1", 160, 350, nullptr},
         }},
        // A dungeon fight's result left by its second button: straight to the
        // main scene and the menu, free, instead of back to the preparation; the
        // server kept the won fight. The HUD's speed before its return: the
        // fight runs at x2, and its end puts the time scale back.
        {.name = "ADungeonFightsResultGoesStraightToTownByItsSecondButton",
         .end = "MainMenuWindow.settled.2",
         .shown = {"probe: shown Label \"To town\" in FubenAwardWindow.open.1", "fuben award: on to the main scene",
                   "battle hud: speed x2, time scale 1.5", "probe: settled MainMenuWindow.open.2 locked False open True"},
         .notShown = {"probe: mark TeamPrepareWindow.open.2"},
         .taps = {
             {"MainMenuWindow.settled.1", 35, 390, "MissionWindow"},
             {"MissionWindow.settled.1", 60, 90, "ChapterSelectWindow"},
             {"ChapterSelectWindow.settled.1", 124, 410, "FuBenChapterListWindow"},
             {"FuBenChapterListWindow.settled.1", 160, 115, "FuBenMissionListWindow"},
             {"FuBenMissionListWindow.settled.1", 160, 115, "TeamPrepareWindow"},
             {"TeamPrepareWindow.settled.1", 105, 370, "BattleHudWindow"},
             {"BattleHudWindow.settled.1", 275, 450, nullptr},
             {"FubenAwardWindow.settled.1", FubenAwardToTown.x, FubenAwardToTown.y, nullptr},
         },
         .computed = [](const std::string& output, const std::string&) {
             const std::vector<std::string> scales = LinesStartingWith(output, "battle end: time scale ");
             ASSERT_FALSE(scales.empty()) << output;
             for (const std::string& l : scales)
                 EXPECT_EQ(l, "1") << output;
         },
         .checked = [](const RoadRun& run) {
             const std::string served = run.game.stop();
             const std::vector<std::string> fought = LinesStartingWith(served, "BATTLE mission 3001 ");
             ASSERT_EQ(fought.size(), 1u) << served;
             EXPECT_NE(fought[0].find(" won stars "), std::string::npos) << served;
         },
         .before = TapAt("BattleHudWindow.settled.1", 10, 45, 449)},
        // The team editor by taps against the game server's serve mode (the team
        // editing block): the menu's team row opens the editor on the served first
        // army; the empty second place opens the stored cards, whose first (the
        // archer) is taken there; the editor, shown again, saves the army once; its
        // close sends nothing more and leads back to the menu, whose team row opens
        // the editor again on the saved change.
        {.name = "ACardTakenIntoTheTeamIsSavedOnceAndShownAgain",
         .timeline = TapsOnMarks({
             {"MainMenuWindow.settled.1", {85, 390}},   // the team row
             {"TeamEditWindow.settled.1", {105, 165}},  // the empty second place
             {"CardStoreWindow.settled.1", {77, 190}},  // the first stored card
             {"TeamEditWindow.settled.2", {295, 105}},  // close
             {"MainMenuWindow.settled.2", {85, 390}},   // the team row again
         }),
         .end = "TeamEditWindow.settled.3",
         .shown = {Settled("TeamEditWindow.open.1"), Settled("CardStoreWindow.open.1"), Settled("TeamEditWindow.open.2"),
                   Settled("MainMenuWindow.open.2"), Settled("TeamEditWindow.open.3"), "probe: shown Name \"Archer\" in TeamEditWindow.open.3"},
         .notShown = {"probe: shown Name \"Archer\" in TeamEditWindow.open.1"},
         .commands = {{"army_info", 1}}},
        // The team's beast by taps against the serve mode: the editor's beast place
        // opens the held beast, whose choose hands it to the editor; the editor's
        // close saves the army with it, and the editor opened again from the menu
        // shows the beast the server answers for the team.
        {.name = "ABeastChosenForTheTeamIsKeptByTheServer",
         .timeline = TapsOnMarks({
             {"MainMenuWindow.settled.1", {85, 390}},   // the team row
             {"TeamEditWindow.settled.1", {70, 350}},   // the beast's place
             {"BeastAttrWindow.settled.1", {160, 410}}, // choose
             {"TeamEditWindow.settled.2", {295, 105}},  // close
             {"MainMenuWindow.settled.2", {85, 390}},   // the team row again
         }),
         .rules = "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "TeamEditWindow.settled.3",
         // The carousel's entry shows the cub in its quality's back and frame.
         .shown = {Settled("BeastAttrWindow.open.1"),
                   "probe: beast card Ember Cub back quality_back_3_abc frame quality_frame_3_a in BeastAttrWindow.open.1",
                   Settled("TeamEditWindow.open.2"), Settled("TeamEditWindow.open.3"), "probe: shown Name \"Ember Cub\" in TeamEditWindow.open.3"},
         .notShown = {"probe: shown Name \"Ember Cub\" in TeamEditWindow.open.1"},
         .commands = {{"army_info", 1}}},
        // The tutorial's first road. With the tutorial served, a new member
        // registers, creates the role and meets the guide: the login leads through
        // the loading window to the mission window with the first mission shown
        // first and the welcome talk over it, typed page by page and turned by
        // taps. The guide then points at the mission; its tap and the team's start
        // open the first road, walked by taps to its end, whose talk completes the
        // mission and moves the guide on; the road's way back leads to the main
        // menu. There the team row opens the team editor, where the bag's two
        // cards go into the empty places; its close leads back to the menu, where
        // the features the tutorial has not reached stay shut, and whose missions
        // show the second mission first. Its tap opens the team's preparation with
        // the guide pointing at the start, which fights the first battle at once,
        // played in the battle scene to its end with its award, and comes back to
        // the menu, now open, where the battle's talk is said. The menu's missions
        // then show the guide's narration, which fades in, goes by itself and
        // leads to the third mission under the pointer. Its tap and the team's
        // start under the pointer open the third road, walked to its word; its way
        // back leads to the menu and the beast: the pointer leads through the
        // menu's fourth group and its beasts to the summon, taken by the server,
        // and to the beasts' close; back on the menu a narration, the guide-over
        // talk and a second narration go by; the pointer on the menu's missions
        // then leads to the guide-over window, whose two pages' Next end the
        // tutorial, and the mission window's close leads back to the menu with
        // the tutorial over. The server keeps every guide step the game
        // reported, in order; the frames of the welcome, the pointers, the
        // first draw's pointer, the battle, the guide-over page and the menu at
        // the end are kept against their goldens.
        {.name = "ANewPlayersTutorialLeadsOverTheFirstRoadByTapsToTheMainMenu",
         .rules = "{new_roles, tutorial}.\n",
         .end = "MainMenuWindow.settled.10",
         .shown = {"locked False, connected True",
                   // The guide's steps as the player met them.
                   "probe: guide at 6001000 (running)", "probe: guide at 6002000 (running)", "probe: guide at 6003000 (running)",
                   "probe: guide at 6004000 (running)",
                   "probe: talk 10 page typed: Welcome, traveller. The forest road starts here.", "probe: talk 10 page typed: Then I will walk it.",
                   "probe: road free 2 mission 41001 point 4 done True",
                   // The new player before the battle: the money it started
                   // with (the first clear's award comes by mail); the team,
                   // the bag's archer and knight, kept by the server.
                   "probe: shown Money \"1000\" in MainMenuWindow.open.3", "probe: shown Name \"Archer\" in TeamEditWindow.open.3",
                   "probe: shown Name \"Knight\" in TeamEditWindow.open.3",
                   // The role window's rows of stars, the road's counters and
                   // the preparation's awards each read with their words, each
                   // row after its heading.
                   "probe: shown Caption \"Attack\" in RoleNameWindow.open.1", "probe: shown Caption \"Agility\" in RoleNameWindow.open.1",
                   "probe: shown Counter1Caption \"Chests\" in MissionMainWindow.open.1",
                   "probe: shown Counter2Caption \"Treasures\" in MissionMainWindow.open.1",
                   "probe: shown Count \"x100\" in TeamPrepareWindow.open.1", "probe: shown Count \"x5\" in TeamPrepareWindow.open.1",
                   "probe: shown GroupHeading1 \"Each win\" in TeamPrepareWindow.open.1",
                   "probe: shown GroupHeading2 \"First clear\" in TeamPrepareWindow.open.1",
                   // The guide's pointer over what each pointing step names,
                   // once its window is shown; every step that waits for a tap
                   // on the menu has it on its control there.
                   "probe: guide pointer at Mission1 in MissionWindow step 6002000 hole 390x70",
                   "probe: guide pointer at start in TeamPrepareWindow step 6003000 hole 180x64",
                   "probe: guide pointer at start in TeamPrepareWindow step 9003000 hole 180x64",
                   "probe: guide pointer at Mission1 in MissionWindow step 13001000 hole 390x70",
                   "probe: guide pointer at start in TeamPrepareWindow step 13002000 hole 180x64",
                   "probe: guide pointer at TaskList in MainMenuWindow step 50002000 hole 96x40",
                   "probe: guide pointer at close in TaskListWindow step 50003000 hole 48x48",
                   "probe: guide pointer at Mission in MainMenuWindow step 101007000 hole 96x40",
                   // On a road the pointer stands on its Go on, on its Town once
                   // the mission is done, and back in town on the control the
                   // step names; over the first battle's awards on their OK,
                   // then on the menu's missions.
                   "probe: guide pointer at go in MissionMainWindow step 6004000", "probe: guide pointer moves to town in MissionMainWindow step 6004000",
                   "probe: guide pointer moves to LuckyDraw in MainMenuWindow step 6004000", "probe: guide pointer at TeamEdit in MainMenuWindow step 8001000",
                   "probe: guide pointer at close in FubenAwardWindow step 10001000", "probe: guide pointer moves to Mission in MainMenuWindow step 10001000",
                   "probe: guide pointer at go in MissionMainWindow step 13008000", "probe: guide pointer at town in MissionMainWindow step 15001000",
                   // The team editor's pointer on each empty place in turn,
                   // then on its close.
                   "probe: guide pointer at Slot_2 in TeamEditWindow step 8002000", "probe: guide pointer moves to Card_1 in CardStoreWindow step 8002000",
                   "probe: guide pointer moves to Slot_3 in TeamEditWindow step 8002000",
                   "probe: guide pointer moves to Close in TeamEditWindow step 8002000", "probe: guide pointer at Mission in MainMenuWindow step 8009000",
                   "probe: guide pointer at Mission1 in MissionWindow step 9001000",
                   // The task list at the tutorial's task step holds the
                   // tutorial's task alone; a feature the tutorial has not
                   // reached stays shut and says so.
                   "probe: shown Name \"The Road Ahead\" in TaskListWindow.open.1",
                   "probe: shown Text \"Opens as the tutorial goes on.\" in MessageLineWindow.open.1",
                   // The first draw: the pointer over each control it goes
                   // through, the list holding the new player's draw alone;
                   // the reveal keeps the screen locked until its last stage.
                   "probe: guide pointer at 0 in LuckyDrawListWindow step 7001000",
                   "probe: guide pointer at single in LuckyDrawDetailWindow step 7004000",
                   "probe: guide pointer at close in LuckyDrawShowWindow step 7005000",
                   "probe: shown Title \"First draw\" in LuckyDrawDetailWindow.open.1", "probe: mark LuckyDrawShowWindow.open.1", "battle: the end",
                   // The list's badge counts the one draw the ticket pays for
                   // in its words.
                   "probe: shown Label \"1 draw\" in LuckyDrawListWindow.open.1",
                   // The battle is the mission's: its prizes show whole.
                   "probe: shown ExpValue \"50\" in FubenAwardWindow.open.1", "probe: shown MoneyValue \"100\" in FubenAwardWindow.open.1",
                   "probe: shown GemValue \"0\" in FubenAwardWindow.open.1", "probe: shown Title \"Mission cleared\" in FubenAwardWindow.open.1",
                   "probe: talk 11 page typed: The wolves are beaten. Your team fought well.",
                   "probe: talk 11 page typed: More roads wait beyond the forest: open the missions.",
                   // The menu after the battle: the battle's 100 money, the
                   // features open; the guide's narrations.
                   "probe: main menu Rhea level 1 money 1100 gems 20", Settled("GuideTextWindow.open.1"), Settled("GuideTextWindow.open.2"),
                   "probe: guide pointer at Panel4 in MainMenuWindow step 16001000", "probe: guide pointer at Beast in MainMenuWindow step 16002000",
                   "probe: guide pointer at summon in BeastAttrWindow step 16004000",
                   "probe: guide pointer at summonBeast in BeastSummonWindow step 16005000",
                   "probe: guide pointer at Close in BeastAttrWindow step 16007000", "probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2",
                   Settled("GuideTextWindow.open.3"), Settled("GuideOverTalkWindw.open.1"), Settled("GuideTextWindow.open.4"),
                   // The guide-over window: its first page, then its second,
                   // once; the game steps it reports as it comes and goes.
                   "\"The guided part of your journey is over.\" in GuideOverWindow.open.1", "game step 40", "game step 41",
                   // The tutorial over, the guide waits for the level of its
                   // first level guide.
                   "probe: guide at 113001000 (not running)", "probe: guide step 113001000 (not running)",
                   // The first battle, played without a skip: the fight
                   // banner slides through the screen as the fight begins.
                   "probe: slide banner \"Fight!\" in",
                   // Its enemies are the mission's two wolves, each in a
                   // wolf's picture, over the player's own cards.
                   "probe: battle card side 2 Wolf shows card_portrait_108", "probe: battle card side 1 Scout shows card_portrait_101",
                   // Its first action's multi-hit counts "3 hits" as one phrase.
                   "probe: hit counter \"3\" beside \"hits\"",
                   // The narration over the missions leaves the locked third
                   // mission it speaks of readable: it covers one line of
                   // the first row, the least the screen allows.
                   "guide narration: band at 28 over MissionWindow, covering 1 of its 8 words"},
         .notShown = {"probe: shown Name \"Grow Stronger\" in TaskListWindow.open.1", "probe: mark ExChangeWindow.open",
                      "probe: mark LuckyDrawListWindow.open.2", "probe: mark ItemGivenWindow.open", "probe: mark TalkWindow.open.5",
                      "probe: shown Label \"Summon\" in BeastAttrWindow.open.2", "probe: mark GuideTextWindow.open.5",
                      "probe: mark GuideOverTalkWindw.open.2", "probe: mark GuideOverWindow.open.2",
                      // No pointer off the screen or under its step's text.
                      "arrow on screen False", "clear of its text False",
                      // No enemy of the first fight drawn as one of the player's cards.
                      "probe: battle card side 2 Scout"},
         .goldens = {"tutorial-welcome", "tutorial-mission", "tutorial-pointer", "tutorial-draw-pointer", "tutorial-battle",
                     "tutorial-guide-over", "tutorial-over"},
         // The drawn scout kept with the role, the ticket gone; the beast
         // kept, its stones gone; the three missions and the team.
         .kept = {"guide => <<\"113001000\">>", "#{id => 41003,", "#{id => 41001,", "#{id => 41002,", "<<\"1\">>,<<\"2\">>,<<\"3\">>",
                  "sid => 201,"},
         .gone = {"sid => 71006", "sid => 71150"},
         .nothingUnexpected = true,
         // Its cut-in's band is edged in the colour of the caster's quality,
         // the first (the new player's card).
         .listed = {{"probe: cast trim ", {"colour 0.9 0.9 0.9"}}},
         .taps = TheTutorialsTaps(),
         .notServed = {"FAIL"},
         // The game server: each guide step once, in the order the player
         // reached them; the first battle is the second mission's start,
         // fought at once; one pull of the new player's draw for its ticket;
         // one summon.
         .servedListed = {{"GUIDE ", {"kind 2 step 6002000", "kind 2 step 6003000", "kind 2 step 6004000", "kind 2 step 7001000",
                                      "kind 2 step 7004000", "kind 2 step 7005000", "kind 2 step 8001000", "kind 2 step 8002000",
                                      "kind 2 step 8009000", "kind 2 step 9001000", "kind 2 step 9003000", "kind 2 step 10001000",
                                      "kind 2 step 12001000", "kind 2 step 13001000", "kind 2 step 13002000", "kind 2 step 13008000",
                                      "kind 2 step 15001000", "kind 2 step 16001000", "kind 2 step 16002000", "kind 2 step 16004000",
                                      "kind 2 step 16005000", "kind 2 step 16006000", "kind 2 step 16007000", "kind 2 step 17001000",
                                      "kind 2 step 23001000", "kind 2 step 50001000", "kind 2 step 50002000", "kind 2 step 50003000",
                                      "kind 2 step 101007000", "kind 2 step 101008000", "kind 2 step 113001000"}},
                          {"BATTLE ", {"mission 41002 seed 1 won stars 3"}},
                          {"LUCKY DRAW ", {"81003 1 1"}},
                          {"BEAST ", {"SUMMON 201"}}},
         .keptCounts = {{"sid => 101,", 2}},
         // The tutorial's battle goes back to the menu, not to the team's
         // window it was started from, and the battle's talk is said there,
         // once, before the team's window opens a third time for the third
         // mission; the third road's word after that. The town's narration
         // comes before the beast's pointer; the guide-over window goes
         // before the level guide.
         .inOrder = {{"probe: talk 11 page typed: The wolves are beaten.", "probe: mark TeamPrepareWindow.open.3", "probe: mark TalkWindow.open.4"},
                     {"probe: mark GuideTextWindow.open.2", "probe: guide pointer at Panel4 in MainMenuWindow step 16001000"},
                     {"probe: mark GuideOverWindow.gone.1", "probe: mark guide.113001000"}},
         .member = nullptr,
         .secretsUnsaid = true,
         // The mission's road: the login, the role, each road's requests.
         .checked = [](const RoadRun& run) {
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c.rfind("mission_", 0) == 0 && c != "mission_info")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"mission_list", "mission_start", "mission_players", "mission_event", "mission_step",
                                                       "mission_event", "mission_step", "mission_event", "mission_step", "mission_event",
                                                       "mission_start", "mission_start", "mission_players", "mission_event", "mission_step",
                                                       "mission_event", "mission_step", "mission_event", "mission_step", "mission_event",
                                                       "mission_step", "mission_event", "mission_step", "mission_event"}))
                 << ::testing::PrintToString(road);
         },
         .before = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea")},
        // A returning player whose role stopped in the first draw's list (the
        // ticket still held) starts again at the first road's word: the login's
        // mission window, whose close leads to the menu, whose lucky draw leads
        // to the list with the guide's pointer on the new player's draw, then on
        // its single draw and the reveal's close, which leads on to the team.
        // The guide's one draw stands below the list's gem balance.
        {.name = "AReturningPlayerInTheFirstDrawsListDrawsAgainUnderThePointer",
         .rules = "{new_roles, tutorial}.\n"
                  "{new_role_with, #{guide => <<\"7001000\">>, missions => [#{id => 41001, stars => 3}]}}.\n",
         .end = "guide.8001000",
         .shown = {"probe: guide at 6004000 (running)", "probe: guide pointer at 0 in LuckyDrawListWindow step 7001000",
                   "probe: guide pointer at single in LuckyDrawDetailWindow step 7004000",
                   "probe: guide pointer at close in LuckyDrawShowWindow step 7005000", "probe: draw column 1 rows inside"},
         .taps = {
             {"MissionWindow.settled.1", 285, 90, nullptr},
             {"MainMenuWindow.settled.after.MissionWindow.gone.1", 185, 390, "LuckyDrawListWindow"},
             {"guide.pointer.7001000", 160, 145, "LuckyDrawDetailWindow"},
             {"guide.pointer.7004000", 90, 370, nullptr},
             {"guide.pointer.7005000", 160, 405, nullptr},
         },
         .servedListed = {{"GUIDE ", {"kind 2 step 7001000", "kind 2 step 7004000", "kind 2 step 7005000", "kind 2 step 8001000"}},
                          {"LUCKY DRAW ", {"81003 1 1"}}},
         .member = "Rhea"},
        // The level guide at level 10, by taps from a new member: the rules serve
        // the new role at level 10 with its guide at the level guide's step, so
        // the login leads to the mission window, whose close leads to the main
        // menu, which announces the strengthening the level opens (its icon and
        // text); the announcement goes by itself and the guide's choice follows
        // (in the frame it goes): the lucky draws say they open at level 11 and
        // the choice stays; the strengthening moves the guide on to its end and
        // opens the card strengthening, whose close leads back to the menu with
        // the guide over, no second choice offered. The server keeps the two
        // steps with the role. The login's own menu stands behind the mission
        // window; whether it comes to open before the guide leads on depends on
        // the machine's speed, so the menus are told by the windows they follow.
        {.name = "ANewMemberAtLevelTenIsShownWhatTheLevelOpensAndChoosesTheStrengthening",
         .rules = "{new_roles, tutorial}.\n"
                  "{new_role_with, #{guide => <<\"113001000\">>, level => 10, exp => 4500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
                  " missions => [#{id => 41001, stars => 3}, #{id => 41002, stars => 3}, #{id => 41003, stars => 3}]}}.\n",
         .end = "MainMenuWindow.settled.after.IntensifyCardWindow.gone.1",
         .shown = {"probe: guide at 113001000 (running)",
                   "new function: 113001000 sym_anvil \"Strengthening is open: feed spare cards to a card to raise its level.\"",
                   "probe: mark NewFunctionShowWindow.gone.1",
                   "probe: shown Text \"The lucky draws open at level 11.\" in MessageWindow.open.1",
                   "probe: guide step 200001000 (not running)", "locked False, connected True"},
         .notShown = {"probe: mark NewFunctionShowWindow.open.2", "probe: mark LuckyDrawListWindow.open", "probe: mark GuideOptionWindow.open.2"},
         .kept = {"guide => <<\"200001000\">>"},
         .nothingUnexpected = true,
         .frames = 12000,
         .taps = {
             {"MissionWindow.settled.1", 285, 90, nullptr},
             {"gallery.pictured.GuideOptionWindow", 160, 285, "MessageWindow"},
             {"MessageWindow.settled.1", 160, 270, nullptr},
             {"MessageWindow.left.1", 160, 205, "IntensifyCardWindow"},
             {"IntensifyCardWindow.settled.1", 295, 35, nullptr},
         },
         .notServed = {"FAIL"},
         .servedListed = {{"GUIDE ", {"kind 2 step 113002000", "kind 2 step 200001000"}}},
         .inOrder = {{"probe: mark NewFunctionShowWindow.open.1", "probe: mark GuideOptionWindow.open.1"},
                     {"probe: mark MissionWindow.gone.1", "probe: settled in game MainMenuWindow.settledInGame."}},
         .switches = GuideGallerySwitches("level guide"),
         .computed = [](const std::string& output, const std::string&) {
             ExpectTheGuidesGallery(output, "the level guide", {"NewFunctionShowWindow"}, {"GuideOptionWindow"});
         },
         .member = nullptr,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) { KeepTheFirstStartsGallery(run.root, "level-guide"); },
         .before = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea")},
        // A returning member whose role stopped at the level guide's choice signs
        // in by the saved token: the login starts again at the announcement of
        // what level 10 opens, after which the choice is offered again; its close
        // leads to the main menu, which does not offer it a second time, and the
        // guide stays at the choice, kept by the server.
        {.name = "AReturningMemberAtTheLevelGuidesChoiceSeesItAgainAndItsCloseLeadsToTheMenu",
         .rules = "{new_roles, tutorial}.\n"
                  "{new_role_with, #{guide => <<\"113002000\">>, level => 10, exp => 4500, team => [<<\"1\">>, <<\"2\">>, <<\"3\">>],"
                  " missions => [#{id => 41001, stars => 3}, #{id => 41002, stars => 3}, #{id => 41003, stars => 3}]}}.\n",
         .end = "GuideOptionWindow.left.1",
         .shown = {"probe: guide at 113001000 (running)",
                   "new function: 113001000 sym_anvil \"Strengthening is open: feed spare cards to a card to raise its level.\"",
                   "probe: mark NewFunctionShowWindow.gone.1", "probe: guide step 113002000 (running)", "locked False, connected True"},
         .notShown = {"probe: mark NewFunctionShowWindow.open.2", "probe: mark GuideOptionWindow.open.2", "probe: mark IntensifyCardWindow.open"},
         .kept = {"guide => <<\"113002000\">>"},
         .nothingUnexpected = true,
         .frames = 12000,
         .taps = {
             {"MissionWindow.settled.1", 285, 90, nullptr},
             {"GuideOptionWindow.settled.1", 250, 150, nullptr},
         },
         .servedListed = {{"GUIDE ", {"kind 2 step 113002000"}}},
         .inOrder = {{"probe: mark NewFunctionShowWindow.open.1", "probe: mark GuideOptionWindow.open.1"},
                     {"probe: mark MissionWindow.gone.1", "probe: settled in game MainMenuWindow.settledInGame."}},
         .member = "Rhea"},
        // The scout's first stage played on: its road's go walks to the stage's
        // battle, ended by the HUD's return and won, whose award window carries the
        // hero road's part over the awards: a tap a step, each once the step before
        // has played (the probe's marks), the road's progress one stage on, and no
        // award text after a plain stage; its close takes the battle back to the
        // road. A hero road's fight cannot be skipped; its return ends it; the won
        // stage's result stands, then its awards lead on.
        {.name = "AWonHeroRoadStagesAwardPlaysItsRoadStepsTapByTap",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 40, 140) + TapAt("CardBookWindow.settled.1", 20, 60, 340) +
             TapAt("HeroRoadWindow.settled.1", 20, 255, 150) + TapAt("HeroRoadTeamPrepareWindow.settled.1", 20, 160, 405) +
             TapAt("road.free.1", 20, 260, 450) + TapAt("BattleHudWindow.settled.1", 20, 205, 450) +
             TapAt("heroRoad.ready.1", 5, 160, 240) + TapAt("heroRoad.ready.2", 5, 160, 240) + TapAt("heroRoad.ready.3", 5, 160, 240) +
             TapAt("heroRoad.ready.4", 5, 160, 240) + TapAt("heroRoad.ready.5", 5, 160, 240) + TapAt("heroRoad.done", 5, 160, 345),
         .rules = "{opponent, 6101, [{101, 1, 50}]}.\n",
         .end = "FubenAwardWindow.left.1",
         .shown = {Settled("FubenAwardWindow.open.1"), "probe: mark heroRoad.ready.1", "probe: mark heroRoad.ready.2",
                   "probe: mark heroRoad.ready.3", "probe: mark heroRoad.ready.4", "probe: mark heroRoad.ready.5",
                   "probe: shown Progress \"Stage 1 cleared\" in heroRoad.done", "battle: the end", "battle hud: open, stage locked True",
                   "battle hud: the battle goes to its end", "battle end: the hero road's awards"},
         .notShown = {"battle end: back to the feature"},
         .frames = 20000},
        // A role of level 7 on the new realm's story step (where the server puts a
        // role whose experience took it to the desert's level after its tutorial)
        // signs in: the choice of the realm opens on its row (on the run's seeded
        // page, the third); the desert tapped shows its name and texts, and its
        // confirm stages the desert with its line in the choice's place; the
        // announcement's talk follows and, once it is tapped through, the desert's
        // own window opens; the tower on its wheel of levels shows the tower; its
        // close leaves the guide over.
        {.name = "TheLevelAnnouncementStagesTheLevelReachedAndOpensItsWindowAfterTheTalk",
         .timeline = TapAt("gallery.pictured.LevelWindow", 60, 160, 345),
         .rules = "{new_role_with, #{level => 7, exp => 2100, guide => <<\"210002000\">>}}.\n",
         .end = "LevelWindow.left.1",
         .shown = {"level choice: opened on page 1", "level choice: entry 2 shown", Settled("LevelInfoSelectWindow.open.1"),
                   "probe: settled LevelInfoSelectWindow.gone.1 locked False open False", Settled("LevelAnnounceWindow.open.1"),
                   "probe: level announced 2 at player level 7 step 3 line \"The realm opens to you from level 7.\"",
                   "probe: talk 15002 page typed: A new realm opens before you.", "probe: shown Name \"Desert\" in LevelWindow.open.1",
                   "probe: shown Value \"Opens at level 7\" in LevelWindow.open.1", "level window: shows level 2 Desert",
                   "level window: shows level 3 Tower", "probe: guide step 200001000 (not running)"},
         .kept = {"guide => <<\"200001000\">>"},
         .taps = {
             {"talk.typed.1", 160, 430, "LevelWindow"},
             {"LevelWindow.settled.1", 210, 319, nullptr},  // the tower, right of the desert on the wheel
         },
         .servedListed = {{"GUIDE ", {"kind 2 step 200001000"}}},
         .switches = GuideGallerySwitches("realm story"),
         .computed = [](const std::string& output, const std::string&) {
             ExpectTheGuidesGallery(output, "the realm's story", {"LevelInfoSelectWindow", "LevelAnnounceWindow", "LevelWindow"}, {});
         },
         .member = "Rhea",
         .checked = [](const RoadRun& run) { KeepTheFirstStartsGallery(run.root, "realm-story"); },
         .before = TapOn("gallery.pictured.LevelInfoSelectWindow", 20, 110, 120, "LevelInfoSelectWindow/Content/Row/2") +  // the desert
             TapAt("gallery.pictured.LevelInfoSelectWindow", 60, 105, 385)},         // confirm
        // The arena's finals in their second round, with Ann, Fin, Gus and Hal in
        // the bracket's first four places: the hall's arena tile opens the bracket
        // on Ann's group; the match of the first round's two winners is open for
        // guessing, and its place opens the guess, where Ann guesses the second
        // player, looks at what a right guess pays (the tally award of a winner
        // guessed, 3,000 money) and closes both; the final places' awards tell
        // Ann's place so far, their tallies' tab shows the tallies' awards, and
        // they close back to the bracket; the place Ann's first match led to opens
        // that match's fights; back on the bracket the final's tab shows the
        // final's three rounds, which fit the view's width, so the head to the
        // right goes, and Ann's group's tab brings it back (her group runs past
        // the view's right side and its foot, and nothing lies above or to the
        // left of where it starts); the live match's button takes the bracket to
        // the open match, past which the bracket lies on every side, so the heads
        // up and to the left show too; the bracket's close leads back through the hall to
        // the menu. From there again to that match's fights, whose first is played
        // again in the battle, which comes back to the menu; it comes as a fight
        // Ann only watched, of the long wait's kind (the result stands 4.5 s). The
        // server keeps Ann's guess in her record. Ann went on to the second round:
        // her final place so far is the last 32; the open match is that of the
        // first round's two winners, Ann and Gus, in no guild; Ann's first match
        // she won two fights to none. The run's rules start the season two
        // minutes into the finals' second round: no one entered its auditions,
        // so its bracket took the four roles, Ann's team the strongest, and the
        // first round is decided. The bracket of Ann's group on its stage, its
        // clocks hidden, is kept against its golden; the open match Ann has
        // not guessed carries a red "!" on its corner, clear of its words.
        // The match's window shows both players' figures over their names; a
        // drag across Ann's turns her figure.
        {.name = "TheArenaFinalsBracketOpensAGuessAndAFoughtMatchByTaps",
         .timeline = DragBetween("ArenaReplayWindow.settled.1", 2, 85, 137, 135, 137),
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{arena, #{season_seconds => 60, round_seconds => 3600, end_seconds => 86400, groups => 3, level => 1, daily => 5,"
                  " refresh_seconds => 3600, win => {20, 10}, loss => {5, 2}, start => {3, 120}}}.\n",
         .end = "",
         .shown = {"probe: shown FinalPlace \"Final place: Last 32\" in ArenaFinalsWindow.open.1", "probe: shown Open \"1\" in ArenaFinalsWindow.open.1",
                   "probe: shown Place \"Final place: Last 32\" in ArenaAwardWindow.open.1", "probe: shown Name \"Ann\" in ArenaGuessWindow.open.1",
                   "probe: shown Name \"Gus\" in ArenaGuessWindow.open.1", "probe: shown Title \"A right guess pays\" in GuessAwardWindow.open.1",
                   "probe: shown Count \"x3000\" in GuessAwardWindow.open.1", "probe: shown Score \"2 : 0\" in ArenaReplayWindow.open.1",
                   "probe: shown LeftName \"Ann\" in ArenaReplayWindow.open.1", "probe: shown RightName \"Fin\" in ArenaReplayWindow.open.1",
                   "probe: shown LeftWon \"Ann won\" in ArenaReplayWindow.open.1", "probe: shown Name \"Guess now\" in ArenaFinalsWindow.open.1", "probe: shown Mark \"!\" in ArenaFinalsWindow.open.1", "probe: shown Title \"Fight 2\" in ArenaReplayWindow.open.1",
                   // The tab's press came through its relay: the tallies'
                   // title, once their list was asked for.
                   "arena awards: the tab tabTally shows kind 2, \"Awards of the tallies\"", "battle: the end", "battle battle_8 / 1",
                   "battle hud: open", "arena replay: figure Arena/role_", " for Ann", " for Fin",
                   "probe: figure LeftModel turned by a drag in ArenaReplayWindow",
                   // Ann's group runs past the view's foot and its right side;
                   // the final's three rounds fit its width.
                   "scroll hints of MoreDown down: back hidden, forward shown"},
         .notShown = {"probe: shown Hint \"!\"", "probe: shown Guild \"none\" in ArenaGuessWindow.open.1"},
         .goldens = {"arena-finals", "arena-replay"},
         .commands = {{"arena_tally_award", 1}},
         // The guess of the second player, Gus, came back as his.
         .served = {"ARENA guess of match 32", "ARENA replay of match 0 fight 1", "ARENA finals of 4 players"},
         .kept = {"arena_bets => #{bets => #{32 => <<\"p1003\">>}"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallFinals", "Panel2", 160, 115, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsGuess", "Panel2", 228, 384, "ArenaGuessWindow", -2, -2, false, {{235, 270}}},
             {"GuessAward", "Panel2", 160, 118, "GuessAwardWindow", -2, -2, false},
             {"GuessAwardClose", "Panel2", 160, 309, "GuessAwardWindow", -3, -3, false},
             {"GuessClose", "Panel2", 160, 415, "ArenaFinalsWindow", -2, -2, false},
             // The tallies' tab, pressed, shows the tallies' awards.
             {"FinalsPlaces", "Panel2", 40, 95, "ArenaAwardWindow", -2, -2, false, {{210, 80}}},
             {"PlacesClose", "Panel2", 160, 430, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsReplay", "Panel2", 128, 267, "ArenaReplayWindow", -2, -2, false},
             // The final's tab, Ann's group's again, and the live match.
             {"ReplayClose", "Panel2", 160, 415, "ArenaFinalsWindow", -2, -2, false, {{280, 65}, {40, 65}, {280, 95}}},
             {"FinalsClose", "Panel2", 285, 20, "ArenaHallWindow", 100, 430, false},
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallFinals", "Panel2", 160, 115, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsReplay", "Panel2", 128, 267, "ArenaReplayWindow", -2, -2, false},
             {"ReplayFight", "Panel2", 160, 192, "MainMenuWindow", -2, -2, false},
         },
         // Each fields one card of level 1, so the three weigh the same and
         // the bracket takes them in their order: Fin's training spirit falls
         // to Ann's scout, Gus's scout beats Hal's spirit. Ivy fields no card:
         // with no team to fight with she does not enter.
         .setup = [](const fs::path& root) { WriteTheFinalists(root, {{"Fin", "107"}, {"Gus", "101"}, {"Hal", "107"}, {"Ivy", nullptr}}); },
         .outputCounts = {{"battle end: back after the result, waiting 4.5", 1}},
         .inOrder = {{"scroll hints of MoreAcross across: back hidden, forward shown", "scroll hints of MoreAcross across: back hidden, forward hidden",
                      "scroll hints of MoreAcross across: back hidden, forward shown", "scroll hints of MoreAcross across: back shown, forward shown"},
                     {"scroll hints of MoreDown down: back hidden, forward shown", "scroll hints of MoreDown down: back shown, forward shown"}}},
        // A second into the finals' second round the bracket's match of Ann
        // and Gus is still to come: its place names the hour it is fought (the
        // round's end, today or tomorrow), takes no guess yet, and a match with no
        // player on either side shows its place as undecided. The bracket stands
        // on its 3D stage: a marker under each of the first group's places that
        // the bracket shows, connectors to each match, and a figure over each
        // player's place (the four first places and the two their first round's
        // winners went on to). Fin's first-round place opens his details, whose
        // close shows the bracket again. The run's rules start the season a
        // second into the finals' second round: the match stays to come for the
        // round's first minute, however long the machine takes to log in.
        {.name = "AFinalsMatchInItsRoundsFirstMinuteNamesItsStartHour",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
                  "{arena, #{season_seconds => 60, round_seconds => 3600, end_seconds => 86400, groups => 3, level => 1, daily => 5,"
                  " refresh_seconds => 3600, win => {20, 10}, loss => {5, 2}, start => {3, 1}}}.\n",
         .end = "",
         .shown = {"probe: shown Placeholder \"?\" in ArenaFinalsWindow.open.1", "arena finals: stage of 31 places, 30 connectors, 6 figures"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallFinals", "Panel2", 160, 115, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsPlayer", "Panel2", 30, 325, "PvpPlayerWindow", -2, -2, false},
             {"ProfileClose", "Panel2", 160, 400, "ArenaFinalsWindow", -2, -2, false},
             {"FinalsClose", "Panel2", 285, 20, "ArenaHallWindow", 100, 430, false},
         },
         .setup = [](const fs::path& root) { WriteTheFinalists(root, {{"Fin", "107"}, {"Gus", "101"}, {"Hal", "107"}}); },
         .anyOf = {{"probe: shown Name \"Fin\" in PvpPlayerWindow.open.1", "\"Fin\" in PvpPlayerWindow.open.1"}},
         .computed = [](const std::string& output, const std::string& lines) {
             const std::regex start("probe: shown Start \"(Today|Tomorrow) [0-2][0-9]:[0-5][0-9]\" in ArenaFinalsWindow\\.open\\.1");
             EXPECT_TRUE(std::regex_search(output, start)) << lines;
         }},
        // A member in the auditions who used three of the day's five challenges
        // buys one more: the hall's arena tile opens the auditions, whose buy
        // button opens the buy box on one challenge for 2 gems (the first bought
        // of the day; two of the five left, 20 gems held); its buy sends one
        // purchase, and the server keeps the bought challenge and takes the gems.
        // The auditions' back leads to the menu. The five fill-ins stand as figures
        // beside their rows, the three beaten posed, seen through the window's
        // frame: the auditions' frame at rest is kept against its golden.
        {.name = "AChallengeOfTheAuditionsIsBoughtThroughTheBuyBox",
         .end = "",
         .shown = {"probe: shown Value \"2/5\" in ArenaAuditionsWindow.open.1", "probe: shown Name \"Challenge\" in BuyWindow.open.1",
                   "probe: shown Price \"2\" in BuyWindow.open.1"},
         .goldens = {"arena-auditions"},
         .commands = {{"arena_buy_times", 1}},
         .kept = {"gems => 18", "bought => 1"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             {"ArenaBuy", "Panel2", 160, 409, "BuyWindow", 100, 360, true},
             {"AuditionsBack", "Panel2", 100, 438, "MainMenuWindow", -2, -2, false},
         },
         .servedCounts = {{"ARENA bought 1 challenges for 2 gems", 1}},
         .rulesNow = [] {
             return "{new_role_with, #{gems => 20, arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 3, bought => 0, taken => [], refreshed => 0,"
                    " opponents => [filler, filler, filler, filler, filler], beaten => [1, 2, 3]}}}.\n";
         }},
        // A member whose opponents were drawn 4,000 seconds ago asks for the free
        // redraw, which the client's hour allows, but the server's rules wait two
        // hours: the refusal is told in the box's own words, not the server's
        // status code, and the opponents stay as they were. The refusal's box,
        // its close, then the auditions' back.
        {.name = "AFreeRedrawTheServerRefusesIsToldInTheBoxsOwnWords",
         .timeline = TapAt("MessageWindow.settled.2", 20, 160, 267) + TapAt("MessageWindow.left.2", 20, 100, 438),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("MessageWindow.open.2"), Settled("MainMenuWindow.open.2"),
                   "probe: shown Text \"The opponents could not be drawn again.\" in MessageWindow.open.2"},
         .notShown = {"arena_refresh_wait\" in MessageWindow"},
         .kept = {"beaten => [1]"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             {"ArenaRedraw", "Panel2", 235, 190, "MessageWindow", -1, -1, true, {{205, 270}}},
         },
         .rulesNow = [] {
             return "{arena, #{refresh_seconds => 7200}}.\n"
                    "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 1, bought => 0, taken => [], refreshed => " + std::to_string(std::time(nullptr) - 4000) +
                    ", cooled => 0, opponents => [filler, filler, filler, filler, filler], beaten => [1]}}}.\n";
         }},
        // A member with one of the day's five challenges left taps a fill-in of his
        // auditions: the tap opens the fill-in's look, whose Challenge challenges
        // him, and the server counts the win. A second fill-in's Challenge, with no
        // challenge left, asks whether to buy more, and its Buy opens the buy box
        // on the challenges.
        {.name = "AFillInIsChallengedFromItsLookAndTheLastChallengeAsksToBuyMore",
         .timeline = TapAt("ArenaAuditionsWindow.settled.1", 20, 160, 230) + TapAt("MassPlayerWindow.settled.1", 20, 235, 337) +
             TapAt("MessageLineWindow.left.1", 20, 160, 267) + TapAt("MassPlayerWindow.settled.2", 20, 235, 337) +
             TapAt("MessageWindow.settled.1", 20, 205, 270),
         .end = "BuyWindow.settled.1",
         .shown = {Settled("ArenaAuditionsWindow.open.1"), Settled("MessageWindow.open.1"), Settled("BuyWindow.open.1"),
                   "probe: shown Text \"No challenges are left today. Buy more?\" in MessageWindow.open.1",
                   "probe: shown Name \"Challenge\" in BuyWindow.open.1"},
         .commands = {{"arena_player", 2}, {"arena_audition_pick", 1}},
         .kept = {"used => 5"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
         },
         .servedCounts = {{"ARENA challenge at 1 won", 1}},
         // The auditions shown again after the challenge ask for their list
         // once before the second look: the challenge's own reply asks for
         // none.
         .checked = [](const RoadRun& run) {
             const std::string server = run.game.stop();
             EXPECT_EQ(RequestsBetween(server, "arena_audition_pick", "arena_player", "arena_audition"), 1u) << server;
         },
         .rulesNow = [] {
             return "{new_role_with, #{gems => 20, arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 4, bought => 0, taken => [], refreshed => " + std::to_string(std::time(nullptr)) +
                    ", cooled => 0, opponents => [filler, filler, filler, filler, filler], beaten => []}}}.\n";
         }},
        // A member whose last challenge started the hour's cooldown, with 20 gems
        // and opponents drawn just now: the auditions' clear asks its price and
        // clears the cooldown for 8 gems; the redraw, inside the free wait, asks
        // its price and draws for the other 12; a second redraw is refused by the
        // server for too few gems, which the player is told, and changes nothing.
        // The auditions' back leads to the menu. The wait and the two prices are
        // the settings table's, which client and server both read.
        {.name = "TheAuditionsCooldownIsClearedAndTheOpponentsRedrawnForGemsByTaps",
         .timeline = TapAt("MessageWindow.settled.4", 20, 160, 267) + TapAt("MessageWindow.left.4", 20, 100, 438),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("MessageWindow.open.4"), Settled("MainMenuWindow.open.2"),
                   "probe: shown Text \"Clear the cooldown for 8 gems?\" in MessageWindow.open.1",
                   "probe: shown Text \"Draw new opponents now for 12 gems?\" in MessageWindow.open.2",
                   "probe: shown Text \"Too few gems.\" in MessageWindow.open.4"},
         .commands = {{"arena_clear_cooldown", 1}, {"arena_audition_paid_refresh", 2}},
         .kept = {"gems => 0", "cooled => 0", "beaten => []"},
         .steps = {
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
             {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
             {"ArenaClear", "Panel2", 85, 190, "MessageWindow", 205, 270, true},
             {"ArenaRedraw", "Panel2", 235, 190, "MessageWindow", 205, 270, true},
             {"ArenaRedraw", "Panel2", 235, 190, "MessageWindow", -1, -1, true, {{205, 270}}},
         },
         .servedCounts = {{"ARENA cooldown cleared for 8 gems", 1}, {"ARENA opponents drawn for 12 gems", 1}},
         .rulesNow = [] {
             const std::string now = std::to_string(std::time(nullptr));
             return "{arena, #{cooldown_seconds => 3600}}.\n"
                    "{new_role_with, #{gems => 20, arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => " +
                    TodayAsTheServerTerm() + ", used => 1, bought => 0, taken => [], refreshed => " + now + ", cooled => " + now +
                    ", opponents => [filler, filler, filler, filler, filler], beaten => [1]}}}.\n";
         }},
        // The strengthening from the menu's strengthen row, as a player does it:
        // the card list picks an archer, the auto-fill puts the eight other spare
        // archers in the material slots, and the strengthen sends one request with
        // the archer and the eight materials; the server takes 1000 money a
        // material (8000 of the 10100) and the materials, the archer rises, and
        // the window shows the new money with the screen free; its close leads
        // back to the menu. Each attribute took a training level's EXP from each
        // of the eight (1000 EXP each): 8000 EXP is training level 3, worth 900
        // HP and 300 of each other attribute, from none before, and the result's
        // line of gains says what the card gained.
        {.name = "AnArcherIsStrengthenedWithEightAutoFilledMaterialsFromTheMenuByTaps",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 20, 85, 350) +
             TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) + TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) +
             TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) + TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 400) +
             TapAt("strengthen.rating.3", 20, 166, 440) + TapAt("AttributeUpSuccessWindow.settled.1", 20, 160, 305) +
             TapAt("strengthen.rating.4", 20, 295, 35),
         .rules = [] {
             std::string cards = "#{uid => <<\"1\">>, sid => 101, exp => 0, equips => []}";
             for (int i = 2; i <= 10; i++)
                 cards += ", #{uid => <<\"" + std::to_string(i) + "\">>, sid => 102, exp => 0, equips => []}";
             return "{new_role_with, #{cards => [" + cards + "]}}.\n";
         }(),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("IntensifyCardChooseWindow.open.1"), Settled("AttributeUpSuccessWindow.open.1"), Settled("MainMenuWindow.open.2"),
                   "probe: shown Title \"Attributes strengthened\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Name \"HP\" in AttributeUpSuccessWindow.open.1", "probe: shown Name \"Agility\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Level \"Lv.3/31\" in AttributeUpSuccessWindow.open.1", "probe: shown Base \"0\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Gain \"+900\" in AttributeUpSuccessWindow.open.1", "probe: shown Gain \"+300\" in AttributeUpSuccessWindow.open.1",
                   "probe: shown Money \"2100\" in MainMenuWindow.open.2"},
         .notShown = {"probe: shown Level \"Lv.0/31\" in AttributeUpSuccessWindow.open.1",
                      "probe: shown AttrGain \"The attributes are as they were.\" in AttributeUpSuccessWindow.open.1"},
         // One strengthening, of the archer with the eight others: the eight
         // materials gone, the archer and the first spare kept.
         .commands = {{"intensify_card", 1}},
         .served = {"REQUEST intensify_card"},
         .kept = {"money => 2100", "uid => <<\"2\">>"},
         .gone = {"uid => <<\"3\">>", "uid => <<\"4\">>", "uid => <<\"5\">>", "uid => <<\"6\">>", "uid => <<\"7\">>", "uid => <<\"8\">>",
                  "uid => <<\"9\">>", "uid => <<\"10\">>"},
         // The panel's rows say beforehand what the server does: three levels
         // a row, 900 HP and 300 of each other attribute; and once
         // strengthened, the bonus held, with nothing more to come. The
         // card's rating, which training leaves as it was, stays the card's
         // own power through the strengthening, never rolling up again from
         // below it.
         .computed = [](const std::string&, const std::string& lines) {
             // The panel is read at each of its fills; the card store's own
             // update may fill it once more under the result's box, so the
             // fills are found by what they hold, the last the bonus held.
             const std::vector<std::string> rows = LinesStartingWith(lines, "probe: strengthen rows ");
             ASSERT_GE(rows.size(), 4u) << lines;
             EXPECT_NE(std::find(rows.begin(), rows.end(),
                           "|[ffe0a0]HP +0|+900|Lv+3|[ffe0a0]Attack +0|+300|Lv+3|[ffe0a0]Defence +0|+300|Lv+3|[ffe0a0]Magic +0|+300|Lv+3"
                           "|[ffe0a0]Agility +0|+300|Lv+3"), rows.end()) << lines;
             EXPECT_EQ(rows.back(), "|[ffe0a0]HP +900||Lv+0|[ffe0a0]Attack +300||Lv+0|[ffe0a0]Defence +300||Lv+0|[ffe0a0]Magic +300||Lv+0"
                                    "|[ffe0a0]Agility +300||Lv+0") << lines;
             const std::vector<std::string> ratings = LinesStartingWith(lines, "probe: strengthen rating ");
             ASSERT_GE(ratings.size(), 4u) << lines;
             EXPECT_EQ(ratings[0], "\"-\" lowest since -1 card power none") << lines;
             const std::string power = ratings[1].substr(ratings[1].rfind(' ') + 1);
             EXPECT_EQ(ratings[1].rfind("\"" + power + "\" lowest since ", 0), 0u) << lines;
             for (size_t i = 2; i < ratings.size(); i++)
                 EXPECT_EQ(ratings[i], "\"" + power + "\" lowest since " + power + " card power " + power) << lines;
         }},
        // The beasts' collection from the menu's beast: each chain's entry shows
        // its beast's icon, the stage the player owns in white, else the first
        // stage greyed out; the collection's close shows the beasts again, whose
        // cross leads to the menu. Unowned first, then with the cub owned.
        {.name = "TheBeastCollectionShowsTheBeastsIconGreyWhenNotOwned",
         .timeline = BeastCollectionAndBack(),
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BeastCollectionWindow.open.1")},
         .listed = {{"probe: beast icon BeastCollectionWindow ", {"Ember Cub card_icon_201 grey"}}}},
        {.name = "TheBeastCollectionShowsTheBeastsIconWhiteWhenOwned",
         .timeline = BeastCollectionAndBack(),
         .rules = "{new_role_with, #{beasts => [#{uid => <<\"b1\">>, sid => 201, exp => 0, equips => []}]}}.\n",
         .end = "MainMenuWindow.settled.2",
         .shown = {Settled("BeastCollectionWindow.open.1")},
         .listed = {{"probe: beast icon BeastCollectionWindow ", {"Ember Cub card_icon_201 white"}}}},
        // The menu's groups, each as its button shows it, with the captions of
        // its entries: the shop's, the battle's and the extras', whose Main
        // brings the menu's own group back, whose More shows the more group
        // over it. Each group's frame once it stands is kept against its
        // golden, the menu's two wall-clock timers hidden.
        {.name = "TheMenusGroupsStandWithTheirCaptions",
         .timeline = TapAt("MainMenuWindow.settled.1", 20, 55, 450) + TapAt("menu.group.1.1", 40, 85, 450) +
             TapAt("menu.group.2.1", 40, 115, 450) + TapAt("menu.group.4.1", 40, 285, 350) + TapAt("menu.group.0.2", 40, 295, 450),
         // Stamina full: no point comes back during the road.
         .rules = "{new_role_with, #{stamina => 60}}.\n",
         .end = "menu.more.in.1",
         .shown = {"probe: menu group.1 at rest, locked False", "probe: menu group.2 at rest, locked False",
                   "probe: menu group.4 at rest, locked False", "probe: menu more.in at rest, locked False"},
         .goldens = {"menu-group-1", "menu-group-2", "menu-group-4", "menu-more-in"},
         .switches = {{"NUVRA_ROAD_MENU_GROUPS", "1"}}},
    };
}

// The gallery on the roads that play the guide: the windows of the part a
// road plays ("1": a new player's way in and tutorial, on the menu walk
// from registration; "level guide"; "realm story") are pictured as the
// player meets them, read as the gallery reads every window, and kept in
// the build folder's gallery-role/<part>.
static std::vector<std::pair<const char*, const char*>> GuideGallerySwitches(const char* part)
{
    return {{"NUVRA_LEGIBILITY_CONTENT", NUVRA_SOURCE_DIR "/Content"},
            {"NUVRA_LEGIBILITY_KNOWN", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/known-legibility-faults.txt"},
            {"NUVRA_GALLERY_REASONS", NUVRA_SOURCE_DIR "/Tests/Game/Gallery/window-reasons.txt"},
            {"NUVRA_GALLERY_FIRST_START", part}};
}
const std::vector<std::pair<const char*, const char*>> FirstStartGallerySwitches = GuideGallerySwitches("1");

static std::vector<std::string> GalleryRoleLines(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find("gallery role: "); at != std::string::npos)
            lines.push_back(line.substr(at));
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return lines;
}

// Each window of a later part of the guide a road plays stands full once
// met, or, for those its own buttons fill (`empty`), empty with its reason;
// none is left unmet, none logs an error and none shows a fault of
// legibility off the known list.
static void ExpectTheGuidesGallery(const std::string& output, const std::string& part, const std::vector<const char*>& full,
                                   const std::vector<const char*>& empty)
{
    const std::vector<std::string> lines = GalleryRoleLines(output);
    const auto told = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    const auto has = [&](const std::string& piece) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    };
    for (const char* window : full)
        EXPECT_TRUE(told(std::string("gallery role: ") + window + " drew full")) << window << "\n" << ::testing::PrintToString(lines);
    for (const char* window : empty)
        EXPECT_TRUE(told(std::string("gallery role: ") + window + " drew empty: ") && has("; why: "))
            << window << "\n" << ::testing::PrintToString(lines);
    const std::string n = std::to_string(full.size() + empty.size());
    EXPECT_TRUE(told("gallery role: " + n + " windows of " + part + ", " + n + " drawn, 0 not met (none), 0 drew nothing, 0 logged errors"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: opened " + n + ", drawn full " + std::to_string(full.size()) + ", empty " + std::to_string(empty.size()) +
                     "; reached by their ways " + n + ", from their prefabs 0; with no reason listed: none"))
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(told("gallery role: legibility new ")) << ::testing::PrintToString(lines);
}

// Each window the first start meets stands full with the words it is
// there for: the servers to choose from, the role's name to choose, the
// guide's narration and talk, the beast's summon at the beast step,
// the tutorial's task, the guided part's end. None is left unmet, none
// logs an error and none shows a fault of legibility off the known list.
static void ExpectTheFirstStartsGallery(const std::string& output)
{
    const std::vector<std::string> lines = GalleryRoleLines(output);
    const auto told = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    for (const char* window :
         {"ServerSelectWindow", "RoleNameWindow", "GuideTextWindow", "GuideOverTalkWindw", "BeastSummonWindow", "TaskListWindow"})
        EXPECT_TRUE(told(std::string("gallery role: ") + window + " drew full")) << window << "\n" << ::testing::PrintToString(lines);
    // The guided part's end shows its own two pages, words its frame gives
    // it: counted as its captions, with the reason the reasons' file says.
    EXPECT_TRUE(told("gallery role: GuideOverWindow drew empty: only its frame and its captions (popup); why: ")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: 7 windows of the first start, 7 drawn, 0 not met (none), 0 drew nothing, 0 logged errors"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: opened 7, drawn full 6, empty 1; reached by their ways 7, from their prefabs 0; with no reason listed: none"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(told("gallery role: legibility: ")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(told("gallery role: legibility new ")) << ::testing::PrintToString(lines);
}

static void KeepTheFirstStartsGallery(const fs::path& root, const char* part)
{
    const fs::path kept = InRoadBuild(NUVRA_GRAPHICS_ACTUAL_DIR).parent_path() / "gallery-role" / part;
    std::error_code ec;
    fs::remove_all(kept, ec);
    fs::create_directories(kept.parent_path(), ec);
    fs::copy(root / "home/Documents/gallery", kept, fs::copy_options::recursive, ec);
    std::printf("gallery role: the pictures of %s are in %s\n", part, kept.c_str());
}

// The walks of the menu, each control of every group tapped in turn, and
// the play sessions.
std::vector<WindowRoadRow> WalkRoads()
{
    const Walk tutorial = TapChain(TheTutorialsTaps(), "MainMenuWindow.settled.10");
    // The same tutorial after a look at the server list, whose two taps
    // (its button and its close) count among the touches before it; the
    // task list, whose task and its icons come after it opens, is closed
    // once the first start's gallery has pictured it whole, and the beast's
    // summon is tapped once the gallery has pictured it as it stands.
    Walk afterTheServerList = tutorial;
    for (const auto& [mark, instead] : {std::pair<std::string, std::string>{"at mark touch.rest.47 ", "at mark touch.rest.49 "},
                                        {"at mark guide.pointer.50003000 ", "at mark gallery.pictured.TaskListWindow "},
                                        {"at mark BeastSummonWindow.settled.1 ", "at mark gallery.pictured.BeastSummonWindow "}})
        for (size_t at = afterTheServerList.timeline.find(mark); at != std::string::npos; at = afterTheServerList.timeline.find(mark, at))
            afterTheServerList.timeline.replace(at, mark.size(), instead);
    // Each step of the tutorial that waits for a tap was reached by its
    // pointer on what it names, and the tutorial was over before the walk;
    // what the new player's menu cannot open yet says why, in words; every
    // window is read by the legibility check.
    std::vector<std::string> fromRegistration = tutorial.expected;
    // The shares' received tab of a player whom no friend has sent one
    // says so where its rows would stand.
    fromRegistration.push_back("probe: shown Empty \"No share is waiting to be received.\" in FriendsShareWindow.open.1");
    for (const char* pointer : {"at Mission1 in MissionWindow step 6002000", "at start in TeamPrepareWindow step 6003000",
                                "at go in MissionMainWindow step 6004000", "at 0 in LuckyDrawListWindow step 7001000",
                                "at single in LuckyDrawDetailWindow step 7004000", "at close in LuckyDrawShowWindow step 7005000",
                                "at TeamEdit in MainMenuWindow step 8001000", "at Slot_2 in TeamEditWindow step 8002000",
                                "at Mission in MainMenuWindow step 8009000",
                                "at Mission1 in MissionWindow step 9001000", "at start in TeamPrepareWindow step 9003000",
                                "at close in FubenAwardWindow step 10001000",
                                "at Mission1 in MissionWindow step 13001000", "at start in TeamPrepareWindow step 13002000",
                                "at go in MissionMainWindow step 13008000", "at town in MissionMainWindow step 15001000",
                                "at Panel4 in MainMenuWindow step 16001000", "at Beast in MainMenuWindow step 16002000",
                                "at summon in BeastAttrWindow step 16004000", "at summonBeast in BeastSummonWindow step 16005000",
                                "at Close in BeastAttrWindow step 16007000", "at Mission in MainMenuWindow step 101007000"})
    {
        fromRegistration.push_back(std::string("probe: guide pointer ") + pointer);
        // Once its window stands, the pointer's arrow is whole on the screen
        // and clear of the step's text, and the text leaves the target and
        // every word of the target's window readable (the team editor's place over a
        // window full of words, the mission window's first mission over
        // the next).
        const std::string step = std::strrchr(pointer, ' ') + 1;
        fromRegistration.push_back("probe: guide pointer step " + step +
                                   " arrow on screen True, clear of its text True, over no words of its window True, its target uncovered True");
    }
    // The tutorial's task steps: the menu's task list, then the list's
    // close at the top of the screen, whose text leaves the task's row
    // whole, its name, goal and reward.
    for (const char* step : {"50002000", "50003000"})
        fromRegistration.push_back(std::string("probe: guide pointer step ") + step +
                                   " arrow on screen True, clear of its text True, over no words of its window True, its target uncovered True");
    fromRegistration.push_back("probe: guide at 113001000 (not running)");
    // The player information after the tutorial counts the beast its summon
    // gave.
    fromRegistration.push_back("probe: shown BeastA \"1 summoned\" in PlayerInfoWindow.open.1");
    // One opening level for the cross-server fight: the new player of level
    // 1 finds its hall tile open on the season's sign-up, as the menu's entry
    // opens its hub (the walk's CrossServer step).
    fromRegistration.push_back("probe: cross tile 1 \"Sign-up closes in ");
    for (const char* refusal : {"\"This place of the team is empty: Team fills it.\" in MessageLineWindow.open.3",
                                "\"This function is not open yet.\" in MessageLineWindow.open.4",
                                "\"At level 10 your team takes a fifth card.\" in MessageWindow.open.3",
                                "\"The expedition opens at level 5.\" in MessageWindow.open.4",
                                "\"No guide is waiting for you now: a new one comes with the functions you open.\" in MessageLineWindow.open.5",
                                "\"Opens at level 15.\" in MessageLineWindow.open.6"})
        fromRegistration.push_back(std::string("probe: shown Text ") + refusal);
    fromRegistration.push_back("probe: legibility reads ");
    // The tutorial's card completes a bond: the team editor is read with its
    // marks standing.
    fromRegistration.push_back("probe: shown TeamBond(Clone) \"Bond formed!\" in TeamEditWindow.open.");

    // The returning member's walk of the menu, from the first menu.
    const std::vector<WalkStep> menuSteps = {
        // The team's first card, served with the login, in the first of the
        // army's slots: the card book on it, before any window asked for
        // the team; its first equipment slot's choice of equipment, whose
        // close goes back to the book, and the book's close to the menu.
        {"ArmySlot", nullptr, 40, 140, "CardBookWindow", -2, -2, false},
        // The book's skill button: the feeding window on the book's card,
        // whose back shows the book again.
        {"Skill", nullptr, 260, 90, "SkillUpLevelWindow", -2, -2, false},
        // The feeding's auto button asks the one-key box first; its close
        // leaves the feeding as it was.
        {"FeedAuto", nullptr, 48, 430, "OneKeyWindow", 105, 290, true},
        {"FeedBack", nullptr, 260, 430, "CardBookWindow", -2, -2, false},
        {"EquipSlot", nullptr, 50, 180, "EquipChooseWindow", -2, -2, false},
        {"EquipClose", nullptr, 105, 400, "CardBookWindow", -2, -2, false},
        // The main card's advance from its book, and its close back to the
        // book.
        {"BookAdvance", nullptr, 260, 340, "MainCardAdvanceWindow", -2, -2, false},
        {"AdvanceClose", nullptr, 295, 35, "CardBookWindow", -2, -2, false},
        // The book's training on the main card: the main card's
        // strengthening, whose close leads back to the menu; the book
        // again from the army's slot.
        {"Training", nullptr, 80, 306, "MaincardStrengWindow", -2, -2, false},
        {"TrainingClose", nullptr, 295, 35, "MainMenuWindow", -2, -2, false},
        {"ArmySlotAgain", nullptr, 40, 140, "CardBookWindow", -2, -2, false},
        // The book's skill learning on its card, and its close back.
        {"LearnSkill", nullptr, 160, 90, "LearningSkillWindow", -2, -2, false},
        // The learning into one slot of the card, and its close back to the
        // learning.
        {"LearnSkillSlot", nullptr, 245, 320, "SkillInheritWindow", -2, -2, false},
        {"LearnSkillSlotClose", nullptr, 160, 370, "LearningSkillWindow", -2, -2, false, {{75, 320}}},
        // The learning's sort orders its list once and then stands for the
        // filter, whose confirm shows the learning again.
        {"LearnSkillFilter", nullptr, 75, 320, "SiftCardWindow", -2, -2, false},
        {"LearnSkillFilterConfirm", nullptr, 105, 350, "LearningSkillWindow", -2, -2, false},
        {"LearnSkillClose", nullptr, 160, 355, "CardBookWindow", -2, -2, false},
        // The book's hero road: the scout's road in the road list, its
        // challenge to the stage's preparation, its stages in the team
        // preparation and back, the preparation's close showing the list
        // again, and the list's close back to the book.
        {"HeroRoad", nullptr, 60, 340, "HeroRoadWindow", -2, -2, false},
        // The road's talent stages over the list, closed by their close.
        {"HeroRoadTalents", nullptr, 255, 200, "TalentAwakeWindow", 160, 435, true},
        {"HeroRoadChallenge", nullptr, 255, 150, "HeroRoadTeamPrepareWindow", -2, -2, false},
        {"HeroRoadStages", nullptr, 160, 368, "TeamPrepareWindow", -2, -2, false},
        {"HeroRoadStagesClose", nullptr, 215, 370, "HeroRoadTeamPrepareWindow", -2, -2, false},
        {"HeroRoadPrepareClose", nullptr, 255, 405, "HeroRoadWindow", -2, -2, false},
        {"HeroRoadClose", nullptr, 160, 445, "CardBookWindow", -2, -2, false},
        // The book's evolution: the card's stages, whose close leads back
        // to the book.
        {"Evolution", nullptr, 160, 340, "CardEvolutionShowWindow", -2, -2, false},
        {"EvolutionClose", nullptr, 285, 80, "CardBookWindow", -2, -2, false},
        {"BookClose", nullptr, 160, 440, "MainMenuWindow", -2, -2, false},
        // The options: music and sound effects switched off.
        {"Settings", nullptr, 235, 50, "GameSettingWindow", 265, 150, true, {{110, 185}, {210, 185}}},
        // The mark beside the power lists the level ranges of the
        // player's level.
        {"PowerIcon", nullptr, 154, 50, "LevelRangeListWindow", 160, 425, false},
        // The VIP window, its exchange shop and the way back through it.
        {"Vip", nullptr, 295, 50, "VipWindow", -2, -2, false},
        {"VipExchange", nullptr, 55, 440, "VipExchangeShopWindow", -2, -2, false},
        {"VipExchangeClose", nullptr, 160, 440, "VipWindow", -2, -2, false},
        {"VipClose", nullptr, 160, 440, "MainMenuWindow", -2, -2, false},
        {"PlayerInfo", nullptr, 30, 30, "PlayerInfoWindow", 285, 80, false},
        {"Mail", nullptr, 145, 450, "MailWindow", 290, 30, false},
        // The chat, through its guild and private tabs.
        {"Chat", nullptr, 175, 450, "ChatWindow", 285, 80, false, {{160, 90}, {235, 90}}},
        {"Holiday", nullptr, 235, 450, "HolidayWindow", 285, 45, false},
        // The team editor's formation button: the formation choice over the
        // hidden editor, whose close shows the editor again, whose close
        // leads to the menu.
        {"TeamEdit", nullptr, 85, 390, "TeamEditWindow", -2, -2, false},
        {"Formation", nullptr, 160, 350, "FormationSelectWindow", -2, -2, false},
        {"FormationClose", nullptr, 160, 346, "TeamEditWindow", 295, 105, false},
        // The draw list, a draw's own window, the prize wheel from the
        // list's third row, and the way back through the list to the menu.
        {"LuckyDraw", nullptr, 185, 390, "LuckyDrawListWindow", -2, -2, false},
        {"DrawRow", nullptr, 160, 159, "LuckyDrawDetailWindow", -2, -2, false},
        {"DrawClose", nullptr, 295, 40, "LuckyDrawListWindow", -2, -2, false},
        {"WheelRow", nullptr, 160, 372, "LuckyWheelWindow", -2, -2, false},
        {"WheelClose", nullptr, 295, 35, "LuckyDrawListWindow", -2, -2, false},
        {"ListClose", nullptr, 285, 80, "MainMenuWindow", -2, -2, false},
        {"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true},
        // The sharing window, its invitation hub over it (the entry tab
        // shown) and the hub's close back to it, whose close leads back.
        {"Share", "More", 160, 350, "FriendsShareWindow", -2, -2, false},
        {"ShareInvite", nullptr, 105, 340, "InviteCodeWindow", -2, -2, false, {{210, 90}}},
        {"InviteClose", nullptr, 160, 390, "FriendsShareWindow", 215, 340, false},
        // The card storage: its resolve, its pictures and its sell, each
        // closed back to the storage, whose close leads to the menu.
        {"CardStore", "More", 210, 350, "CardStoreWindow", -2, -2, false},
        {"Resolve", "More", 160, 335, "ResolveWindow", -2, -2, false},
        {"ResolveClose", "More", 85, 425, "CardStoreWindow", -2, -2, false},
        {"Pictures", "More", 85, 170, "CardPictureWindow", -2, -2, false},
        {"PicturesClose", "More", 300, 40, "CardStoreWindow", -2, -2, false},
        {"Sell", "More", 235, 335, "SellWindow", -2, -2, false},
        {"SellClose", "More", 290, 50, "CardStoreWindow", 270, 145, false},
        // The equipment bag to browse, closed back to the menu.
        {"Equips", "More", 260, 350, "EquipShowWindow", 105, 400, false},
        // The shops' own button: the shop once both rotating shops have
        // come, closed back to the menu.
        {"Shops", "Panel1", 135, 350, "ShopWindow", 160, 405, false},
        // The store, the shop from its button, the rotating shops from the
        // shop's, and back through the store.
        {"Store", "Panel1", 35, 390, "StoreWindow", -2, -2, false},
        // The shop's rotating tab, its page made on demand, and its goods
        // tab again.
        {"Shop", "Panel1", 160, 324, "ShopWindow", -2, -2, false, {{220, 87}, {100, 87}}},
        // The shop's first goods row, the stamina potion: the row shows the
        // potion's detail, closed by a tap on it; the row's buy button opens
        // the buy box, closed by its close.
        {"GoodsRow", "Panel1", 125, 165, "PropAttrWindow", 160, 240, true},
        {"GoodsBuy", "Panel1", 245, 165, "BuyWindow", 220, 360, true},
        // The rotating shops over the shop; their goods row opens its buy
        // window, closed by its close; the shops' cross closes them.
        {"Rotating", "Panel1", 255, 236, "TavrekShopWindow", -2, -2, true},
        {"TavrekGoods", "Panel1", 160, 210, "TavrekBuyWindow", 220, 340, true},
        {"TavrekClose", "Panel1", 285, 122, "TavrekShopWindow", -3, -3, true},
        {"ShopClose", "Panel1", 160, 405, "StoreWindow", -2, -2, false},
        // The bag's bronze chest, its first row (the bag lists the better
        // qualities first): its use button opens the key-box window
        // with the key held, whose Max (one chest, one key: one) leaves it
        // standing, whose open shows what the chest held, whose close shows
        // the store again.
        {"ChestUse", "Panel1", 282, 225, "TwoUsePropWindow", -2, -2, false, {{255, 251}}},
        {"ChestOpen", "Panel1", 110, 295, "AllAwardViewWindow", -2, -2, false},
        // The store's equipment tab (its sell and resolve buttons show).
        {"AwardsClose", "Panel1", 160, 305, "StoreWindow", -2, -2, false, {{195, 130}}},
        // The store's sell screen on its equipment tab; its card tab, and
        // its close shows the store again.
        {"Sell", "Panel1", 260, 324, "SellWindow", -2, -2, false, {{100, 75}}},
        {"SellClose", "Panel1", 290, 45, "StoreWindow", -2, -2, false},
        // The equipment's resolve screen, whose close shows the store again
        // on its equipment tab; its props tab for the filter.
        {"EquipResolve", "Panel1", 60, 324, "EquipResolveWindow", -2, -2, false},
        {"EquipResolveClose", "Panel1", 100, 425, "StoreWindow", -2, -2, false, {{130, 130}}},
        // The prop list's filter: the order by quality, highest first,
        // confirmed; the store shows its lists again.
        {"Sift", "Panel1", 268, 170, "SiftPropWindow", 105, 350, true, {{75, 290}}},
        {"StoreClose", "Panel1", 160, 350, "MainMenuWindow", -2, -2, false},
        // The locked function's line goes by itself.
        {"Locked", "Panel1", 185, 390, "MessageLineWindow", -1, -1, true},
        {"IncreaseHelp", "Panel1", 285, 390, "MessageWindow", 160, 267, true},
        // The same box answered by Return: its OK, not the control under it.
        {"IncreaseHelp", "Panel1", 285, 390, "MessageWindow", -1, -1, true, {}, 13},
        // Escape asks whether to leave the game; Stay, or Return, keeps the
        // player on the menu.
        {"Escape", "Panel1", -1, -1, "QuitConfirmWindow", 205, 270, true, {}, 0, 27},
        {"Escape", "Panel1", -1, -1, "QuitConfirmWindow", -1, -1, true, {}, 13, 27},
        // The notices open on the announcements' tab (the first of thirteen),
        // the list of activities; the growth-fund tab (the second) shows the
        // fund's page, the announcements' tab the list again, then the close.
        {"Notices", "Panel1", 135, 390, "NoticeWindow", 160, 445, false, {{NoticeTabX(1), NoticeTabY}, {NoticeTabX(0), NoticeTabY}}},
        // (The notices' strip is dragged to bring a tab past the fourth into
        // view.) Again, the market stall's tab (the eighth of thirteen) shows its
        // offers; the heading's right arrow steps on to the scholar's quiz's
        // tab (the ninth): its page asks for the quiz's state, and its start
        // shows the first question; the VIP
        // prizes' tab (the eleventh) asks for their claim's state; the star
        // draw's tab (the twelfth) opens the lucky-draw window over the
        // notices, whose close shows them again. The Sunday offers' tab (the
        // sixth) shows their page, whose goods come from the server, and the
        // notices' close leads back to the menu.
        {"Notices", "Panel1", 135, 390, "NoticeWindow", -2, -2, false,
         {{DragStrip, 4}, {NoticeTabX(3), NoticeTabY}, {285, 35}, {160, 315}, {DragStrip, 3}, {NoticeTabX(2), NoticeTabY}}},
        {"StarDraw", "Panel1", NoticeTabX(3), NoticeTabY, "LuckyActivtyDrawWindow", -2, -2, false},
        // Its Awards button: the draw's places with their prizes as icons,
        // whose close brings the draw window back.
        {"StarDrawAwards", "Panel1", 160, 160, "LucklyActivityAwardWindow", -2, -2, false},
        {"StarDrawAwardsClose", "Panel1", 160, 350, "LuckyActivtyDrawWindow", -2, -2, false},
        // The shake draw's tab (the seventh): its goddess selection, whose
        // awards button shows the cards the draw gives over the notices;
        // their close brings the notices and the selection back, and the
        // selection's close leaves the notices.
        {"StarDrawClose", "Panel1", 160, 445, "NoticeWindow", -2, -2, false, {{HomeStrip, 3}, {NoticeTabX(3), NoticeTabY}}},
        {"Goddess", "Panel1", 260, 365, "GoddessSelectWindow", -2, -2, false},
        {"GoddessAwards", "Panel1", 160, 284, "AllAwardViewWindow", -2, -2, false},
        {"GoddessAwardsClose", "Panel1", 160, 315, "NoticeWindow", 160, 445, false, {{208, 315}, {HomeStrip, 2}, {NoticeTabX(3), NoticeTabY}}, 0, 0, "notice.page.315.1"},
        // The card strengthening, on its strengthen tab; its card list,
        // closed by its own close; then the strengthening's close.
        {"Intensify", "Panel1", 85, 350, "IntensifyCardWindow", -2, -2, false},
        {"ChooseCard", "Panel1", 85, 399, "IntensifyCardChooseWindow", 270, 70, true},
        {"IntensifyClose", "Panel1", 295, 35, "MainMenuWindow", -2, -2, false},
        {"OnlineAward", "Panel4", 35, 390, "OnlineAwardWindow", 285, 80, false},
        {"Bulletin", "Panel4", 235, 390, "BulletinWindow", 285, 80, false},
        // The expedition's route on the served state; its rules page, closed
        // back to the route, and the route's close.
        {"Expedition", "Panel2", 35, 365, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionRules", "Panel2", 35, 50, "ExpeditionRuleWindow", -2, -2, false},
        {"ExpeditionRulesClose", "Panel2", 160, 370, "ExpeditionWindow", -2, -2, false},
        // The route's shop, closed back to the route.
        {"ExpeditionShop", "Panel2", 160, 390, "ExpeditionShopWindow", -2, -2, false},
        {"ExpeditionShopClose", "Panel2", 285, 50, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionClose", "Panel2", 285, 50, "MainMenuWindow", -2, -2, false},
        // The route's current stage opens its opponent (the route gives way
        // to it), whose close leads to the menu; again, its Prepare leads
        // to the supply window, whose close leads to the menu.
        {"Expedition", "Panel2", 35, 365, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionOpponent", "Panel2", 85, 340, "ExpeditionPlayerWindow", -2, -2, false},
        {"ExpeditionOpponentClose", "Panel2", 285, 50, "MainMenuWindow", -2, -2, false},
        {"Expedition", "Panel2", 35, 365, "ExpeditionWindow", -2, -2, false},
        {"ExpeditionOpponent", "Panel2", 85, 340, "ExpeditionPlayerWindow", -2, -2, false},
        {"ExpeditionPrepare", "Panel2", 235, 390, "ExpeditionSupplyWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"ExpeditionSupplyClose", "Panel2", 285, 50, "MainMenuWindow", -2, -2, false},
        // The mines' hub on the served snapshot, and its close.
        {"Mine", "Panel2", 85, 365, "MineWindow", 285, 50, false},
        // The competitions' hall, closed by its close; again, its mines'
        // tile opens the mines' hub, whose close leads to the menu.
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", 100, 430, false},
        // Its ranking button: the arena's rankings on the player's group,
        // closed by their close.
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
        {"HallRanking", "Panel2", 220, 430, "ArenaRankWindow", 100, 440, false},
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
        {"HallMine", "Panel2", 160, 235, "MineWindow", 285, 50, false},
        // The arena's tile during the auditions: the player's entry in
        // them; its awards by score, the first taken from its row, whose
        // close shows the auditions again; then the auditions' back. (Its
        // opponents are fillers, which a tap challenges without a look: a
        // road of its own challenges one, and the hosted arena run looks at
        // a player.)
        {"Hall", "Panel2", 185, 365, "ArenaHallWindow", -2, -2, false},
        {"HallArena", "Panel2", 160, 115, "ArenaAuditionsWindow", -2, -2, false},
        {"ArenaScoreAwards", "Panel2", 260, 409, "ArenaAwardWindow", -2, -2, false, {{265, 150}}},
        {"ArenaAwardsClose", "Panel2", 160, 430, "ArenaAuditionsWindow", 100, 438, false},
        // The honour: its level, bonuses, points and the rise's cost, and
        // its close.
        {"Honour", "Panel2", 135, 390, "HonorWindow", 285, 80, false},
        // The divine draw over the menu, closed by its cross; again, its
        // prayer brings the award over it, whose close closes both.
        {"Divine", "Panel2", 135, 365, "DivineDrawWindow", 270, 100, true},
        {"Divine", "Panel2", 135, 365, "DivineDrawWindow", -2, -2, true},
        {"DivinePray", "Panel2", 220, 360, "DivineAwardWindow", 160, 340, true, {}, 0, 0, nullptr, false, true},
        // The exchange, the star souls, the arena, the ladder and the beast,
        // each closed by its title bar's cross.
        // The exchange's props tab, then its close.
        {"Exchange", nullptr, 135, 390, "ExChangeWindow", 295, 20, false, {{160, 75}}},
        // The friends open on their friends tab; the requests tab asks for
        // the requests and the friends tab shows the friends again.
        {"Friends", "More", 110, 350, "FriendsWindow", 260, 440, false, {{160, 50}, {60, 50}}},
        // The task awards on their level-up rewards, then the main and the
        // daily tasks' tabs, closed by the title bar's cross.
        {"Tasks", nullptr, 285, 390, "TaskAwardWindow", 295, 20, false, {{160, 80}, {255, 80}, {65, 80}}},
        // The star souls: the cards', bag's and shop's tabs and the hunt's
        // again; the hunt's collection setting over it, closed.
        {"StarSoul", "Panel1", 85, 390, "StarSoulWindow", -2, -2, false, {{122, 465}, {197, 465}, {272, 465}, {47, 465}}},
        {"SoulChoose", "Panel1", 260, 285, "StarSoulGetChooseWindow", 105, 350, true},
        {"StarSoulClose", "Panel1", 295, 20, "MainMenuWindow", -2, -2, false},
        // The cup's front door on the served cup: its enter leads into the
        // running cup, its other two buttons to the ranking and to the
        // cup's rules, each closed back to the menu. The ranking's first
        // name opens that player's profile, whose first card opens in the
        // card book; the book's close shows the profile again, whose close
        // shows the ranking again.
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", 295, 20, false, {}, 0, 0, nullptr, true},
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupRanking", "Panel2", 230, 365, "RankWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"RankName", "Panel2", 150, 75, "PvpPlayerWindow", -2, -2, false},
        {"ProfileCard", "Panel2", 60, 165, "CardBookWindow", -2, -2, false},
        {"BookClose", "Panel2", 160, 440, "PvpPlayerWindow", -2, -2, false},
        {"ProfileClose", "Panel2", 160, 400, "RankWindow", 160, 440, false},
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupRules", "Panel2", 90, 365, "PvpCupInfoWindow", 160, 430, false, {{220, 60}}, 0, 0, nullptr, true},
        // The cup's fight: the bracket's fight button leads to the first
        // round's opponent; a full attack without a full bar of points opens
        // the points window, whose close shows the fight screen again, whose
        // close shows the bracket again, whose cross leads to the menu.
        {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", -2, -2, false},
        {"CupEnter", "Panel2", 160, 290, "PvpCupBracketWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"CupFight", "Panel2", 250, 450, "PvpCupFightWindow", -2, -2, false},
        // The opponent's card at the formation's first place: the server's
        // view of it in the card book, whose close shows the fight again.
        {"CupOpponentCard", "Panel2", 60, 160, "CardBookWindow", -2, -2, false},
        {"CupOpponentCardClose", "Panel2", 160, 440, "PvpCupFightWindow", -2, -2, false},
        {"FullAttack", "Panel2", 260, 375, "PvpUseWindow", -2, -2, false},
        {"PointsClose", "Panel2", 160, 345, "PvpCupFightWindow", -2, -2, false},
        {"FightClose", "Panel2", 230, 33, "PvpCupBracketWindow", 295, 20, false},
        // The ladder's hub on the served seats; over it the standing, the
        // rank reward, the friends, the rank rewards' list, the titles and
        // the grades, each closed back to it, and the hub's close.
        {"Ladder", "Panel2", 85, 390, "LaddersWindow", -2, -2, false},
        {"LadderStanding", "Panel2", 35, 100, "LadderStatusWindow", 245, 405, true},
        {"LadderRankReward", "Panel2", 85, 100, "LaddersRankRewardWindow", 215, 405, true},
        {"LadderFriends", "Panel2", 135, 100, "LadderFriendsWindow", 160, 405, true},
        {"LadderRewards", "Panel2", 100, 455, "LaddersAwardWindow", 160, 405, true},
        {"LadderTitles", "Panel2", 160, 455, "LadderTitlesWindow", 160, 417, true},
        {"LadderGrades", "Panel2", 220, 455, "LadderGradesWindow", 160, 417, true},
        // The hegemony's rules over the ladder, and their close back to it.
        {"LadderRules", "Panel2", 285, 25, "LadderRuleWindow", -2, -2, false},
        {"LadderRulesClose", "Panel2", 260, 178, "LaddersWindow", -2, -2, false},
        {"LadderClose", "Panel2", 280, 455, "MainMenuWindow", -2, -2, false},
        // The three ways back to a dungeon screen: the squad preparation,
        // the activity chapters and the timed chapters. The preparation
        // opens on its chapter strip, whose buy-times button says the
        // story's times are full; its box's OK, then the close.
        {"Back1", "Panel2", 185, 390, "TeamPrepareWindow", -2, -2, false},
        // Its awards button shows every award of the centred mission; the
        // overview's close brings the preparation back.
        {"PrepareAwards", nullptr, 280, 80, "AllAwardViewWindow", -2, -2, false},
        {"PrepareAwardsClose", nullptr, 160, 315, "TeamPrepareWindow", -2, -2, false},
        {"PrepareBuyTimes", nullptr, 260, 330, "MessageWindow", 160, 267, true},
        {"PrepareClose", nullptr, 215, 370, "MainMenuWindow", -2, -2, false},
        // The activity chapters' list: its gold cave's row, open with its
        // times left, lists its missions, whose close shows the list again,
        // whose cross leads to the menu.
        {"Back2", "Panel2", 235, 390, "ChapterWindow", -2, -2, false},
        {"ActivityChapter", nullptr, 160, 115, "FuBenMissionListWindow", -2, -2, false},
        {"ActivityMissionsClose", nullptr, 220, 405, "ChapterWindow", 295, 20, false},
        // The timed chapters' list: its trial halls, before their hours,
        // say they are not open; the box's OK, then the list's cross.
        {"Back3", "Panel2", 285, 390, "ChapterWindow", -2, -2, false},
        {"TimedChapter", nullptr, 160, 115, "MessageWindow", 160, 267, true},
        {"TimedChaptersClose", nullptr, 295, 20, "MainMenuWindow", -2, -2, false},
        // The beasts (the small card under the picture shows its page),
        // their collection of every chain and its close back to the beasts,
        // whose title bar's cross leads to the menu.
        {"Beast", "Panel4", 285, 390, "BeastAttrWindow", -2, -2, false, {{65, 374}}},
        {"BeastCollection", nullptr, 258, 410, "BeastCollectionWindow", -2, -2, false},
        // A chain's entry shows its beast in place of the collection; the
        // collection again, and its close.
        {"BeastChain", nullptr, 55, 130, "BeastAttrWindow", -2, -2, false},
        {"BeastCollection", nullptr, 258, 410, "BeastCollectionWindow", -2, -2, false},
        {"CollectionClose", nullptr, 160, 430, "BeastAttrWindow", 295, 20, false},
        {"ActivityCentre", "Panel4", 135, 350, "ActivityCentreWindow", 285, 80, false},
        // The login awards: the week's sign-ins and the ladder they open,
        // closed by the window's cross.
        {"LoginAwards", "Panel4", 185, 350, "TotalLoginWindow", 285, 68, false},
        // The ways to grow stronger, from the grow entry, with their close.
        {"Increase", "Panel4", 185, 390, "IncreaseWayWindow", 285, 35, false},
        // The ways' spare-cards row (the new player's eight training spirits)
        // leads to the strengthening window, whose close leads back.
        {"IncreaseWays", "Panel4", 185, 390, "IncreaseWayWindow", -2, -2, false},
        {"WaySpareCards", nullptr, 160, 126, "IntensifyCardWindow", 295, 35, false, {}, 0, 0, nullptr, true},
        // The ways' astrolabe row leads to the goddess choice: the first
        // goddess's map, her first star's popup closed by its own close, the
        // map's close back to the choice, the summary whose close comes back
        // there too, and the choice's close to the menu.
        {"IncreaseAstrolabe", "Panel4", 185, 390, "IncreaseWayWindow", -2, -2, false},
        {"WayAstrolabe", nullptr, 156, 90, "GoddessAstrolabeSelectWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        {"Goddess1", nullptr, 130, 120, "GoddessAstrolabeWindow", -2, -2, false},
        {"AstrolabeStar", nullptr, 160, 240, "GoddessAstrolabeStarInfoWindow", 210, 295, true},
        {"AstrolabeMapClose", nullptr, 260, 440, "GoddessAstrolabeSelectWindow", -2, -2, false},
        {"AstrolabeSummary", nullptr, 100, 405, "GoddessAstrolabeInfoWindow", -2, -2, false},
        {"AstrolabeSummaryClose", nullptr, 160, 405, "GoddessAstrolabeSelectWindow", 220, 405, false},
        // The cross-server fight: the served state opens its window, whose
        // cross leads back to the menu.
        {"CrossServer", "Panel4", 85, 350, "InterServiceFightWindow", 285, 50, false},
        // A player without a guild: the window of one who has none, whose
        // join leads to the guilds to join; a row's view shows that guild's
        // own screen, whose close shows the list again, whose close leads
        // back.
        {"Guild", nullptr, 205, 450, "GuildMainNoJoinWindow", -2, -2, false},
        {"GuildJoin", nullptr, 160, 240, "GuildSearchWindow", -2, -2, false, {}, 0, 0, nullptr, true},
        // Its apply makes the player a member at once.
        {"GuildRow", nullptr, 260, 130, "GuildSeeMainWindow", -2, -2, false, {{235, 405}}},
        // Its rules over it, closed by their cross.
        {"GuildSeeRules", nullptr, 85, 405, "MineDescWindow", 285, 95, true},
        {"GuildSeeClose", nullptr, 295, 20, "GuildSearchWindow", 295, 20, false},
        // A member: the guild row opens the guild's main screen, whose home
        // opens the tabbed home; each tab is tapped, the shop's last, whose
        // goods' arrows step a page on and back and the activity is entered
        // once.
        {"GuildMember", nullptr, 205, 450, "GuildMainWindow", -2, -2, false},
        // Its members, a row each, whose back shows the main screen again.
        {"GuildMembers", nullptr, 35, 75, "GuildMemberWindow", -2, -2, false},
        {"GuildMembersBack", nullptr, 160, 405, "GuildMainWindow", -2, -2, false},
        // The declaration's dialog over the main screen, read only for a
        // plain member, closed by its cross.
        {"GuildDeclaration", nullptr, 285, 75, "GuildMasterInterfaceWindow", 285, 165, true},
        {"GuildHome", nullptr, 105, 430, "GuildMainJoinWindow", -2, -2, false, {{85, 45}, {185, 45}, {235, 45}, {285, 45}, {35, 45}, {135, 45}, {280, 395}, {40, 395}, {215, 260}}},
        // The shop's goods list over the home, its rows the guild's goods,
        // and its close.
        {"GuildGoods", nullptr, 60, 300, "GuildPrizePanelWindow", 285, 65, true},
        // The shop's filter: the price rising, confirmed, shows the home
        // again, whose first tab's prizes open over it and close; the home's
        // close leads back.
        {"GuildShopSift", nullptr, 260, 300, "GuildShopSiftWindow", -2, -2, false, {{95, 240}}},
        {"GuildSiftConfirm", nullptr, 105, 350, "GuildMainJoinWindow", -2, -2, false, {{35, 45}}},
        {"GuildPrizes", nullptr, 160, 360, "GuildPrizeWindow", 285, 65, true},
        // The guild's buildings, a row each, whose back shows the home
        // again on its first tab; there the skills show their panel (a tap
        // on its points' label waits for its rows) and its back the first
        // tab again.
        {"GuildBuildings", nullptr, 227, 330, "GuildBuildWindow", -2, -2, false},
        {"GuildBuildBack", nullptr, 160, 380, "GuildMainJoinWindow", -2, -2, false, {{265, 360}, {85, 345}, {235, 345}}},
        // The invitation over the home's first tab (the name search and the
        // player's friends), closed by its cross.
        {"GuildInvite", nullptr, 190, 300, "GuildInviteMinWindow", 275, 150, true},
        // The applications over the home (none waits for the served guild),
        // whose close shows the home again.
        {"GuildApplications", nullptr, 92, 330, "GuildAppWindow", -2, -2, false},
        // The home's realm tab: its realms button opens the realm list over
        // the home, whose back shows the home again.
        {"GuildAppClose", nullptr, 160, 390, "GuildMainJoinWindow", -2, -2, false, {{285, 45}}},
        {"GuildRealms", nullptr, 220, 300, "GuildMijingListWindow", -2, -2, false},
        {"GuildRealmsBack", nullptr, 160, 445, "GuildMainJoinWindow", -2, -2, false},
        {"GuildHomeClose", nullptr, 160, 435, "MainMenuWindow", -2, -2, false},
        // Into the dungeon: the story's chapter with its missions.
        {"Mission", nullptr, 35, 390, "MissionWindow", 285, 90, false},
        // Home: the way back's requests, and the menu shown again in place.
        {"Home", nullptr, 25, 450, "MenuRefresh", -2, -2, true},
        // The chapter's map from the dungeon's mission screen: the path and
        // its star bar, a star box's award window over it and closed again,
        // and the map's close back to the menu.
        {"Mission", nullptr, 35, 390, "MissionWindow", -2, -2, false},
        {"ChapterMap", nullptr, 160, 390, "MissionChapterWindow", -2, -2, false},
        {"StarBox", nullptr, 150, 88, "MissionAwardWindow", 160, 250, true},
        {"ChapterClose", nullptr, 300, 30, "MainMenuWindow", -2, -2, false},
        // The dungeon map from the mission screen's Stages: the first stage's
        // node opens its award window, closed again, and the map's close
        // leads back to the menu.
        {"Mission", nullptr, 35, 390, "MissionWindow", -2, -2, false},
        {"Stages", nullptr, 60, 90, "ChapterSelectWindow", -2, -2, false},
        {"StageNode", nullptr, 100, 140, "MissionAwardWindow", 160, 390, true},
        // The map's entries, each over the map and closed back to it: the
        // gold cave's missions (the team editor over them and back; its
        // mission needs level 10, so its row's tap opens nothing), the
        // timed chapters with the trial halls' missions and its mission's
        // preparation, the summit's preparation and the hero roads.
        {"StagesElite", nullptr, 52, 410, "FuBenMissionListWindow", -2, -2, false},
        {"EliteTeam", nullptr, 100, 405, "TeamEditWindow", -2, -2, false},
        {"EliteTeamClose", nullptr, 295, 105, "FuBenMissionListWindow", -2, -2, false},
        {"EliteMissionLocked", nullptr, 160, 115, ""},
        // The gold cave's challenges over its missions: the same locked
        // mission's row, and the list's close.
        {"EliteChallenges", nullptr, 160, 405, "ChapterChallengeWindow", -2, -2, false},
        {"ChallengeMissionLocked", nullptr, 160, 115, ""},
        {"ChallengesClose", nullptr, 220, 415, "FuBenMissionListWindow", -2, -2, false},
        {"EliteClose", nullptr, 220, 405, "ChapterSelectWindow", -2, -2, false},
        {"StagesTrials", nullptr, 124, 410, "FuBenChapterListWindow", -2, -2, false},
        {"TrialsChapter", nullptr, 160, 115, "FuBenMissionListWindow", -2, -2, false},
        {"TrialsMission", nullptr, 160, 115, "TeamPrepareWindow", -2, -2, false},
        {"TrialsPrepareClose", nullptr, 215, 370, "FuBenMissionListWindow", -2, -2, false},
        {"TrialsMissionsClose", nullptr, 220, 405, "FuBenChapterListWindow", -2, -2, false},
        {"TrialsClose", nullptr, 160, 405, "ChapterSelectWindow", -2, -2, false},
        {"StagesSummit", nullptr, 196, 410, "TeamPrepareWindow", -2, -2, false},
        {"SummitClose", nullptr, 215, 370, "ChapterSelectWindow", -2, -2, false},
        {"StagesRoads", nullptr, 268, 410, "HeroRoadWindow", -2, -2, false},
        {"RoadsClose", nullptr, 160, 445, "ChapterSelectWindow", -2, -2, false},
        {"StagesClose", nullptr, 285, 75, "MainMenuWindow", -2, -2, false},
    };
    const Walk menuWalk = WalkTheMenu(menuSteps);
    std::vector<std::string> sessionFromRegistration = tutorial.expected;
    for (const char* settled : {"MailWindow.open.1", "MailInfoWindow.open.1", "MailWindow.open.2", "ChatWindow.open.1",
                                "GuildMainNoJoinWindow.open.1", "GuildSearchWindow.open.1", "GuildSeeMainWindow.open.1",
                                "GuildSearchWindow.open.2", "StoreWindow.open.1", "BuyWindow.open.1", "MessageWindow.open.3",
                                "MainMenuWindow.open.15", "IntensifyCardWindow.open.1", "IntensifyCardChooseWindow.open.1",
                                "AttributeUpSuccessWindow.open.1", "MainMenuWindow.open.16", "ArenaHallWindow.open.1",
                                "ArenaAuditionsWindow.open.1", "MainMenuWindow.open.17", "LaddersWindow.open.1", "BattleWindow.open.2",
                                "LadderAwardWindow.open.1", "MainMenuWindow.open.19"})
        sessionFromRegistration.push_back(Settled(settled));
    // The tutorial over; the first clear's mail taken, its 5 gems in the
    // header; the guild joined; the pouch bought for 20 of the 25 gems; the
    // first card strengthened with the one spare card Auto chose, for 1000
    // of the 1100 money.
    sessionFromRegistration.push_back("probe: guide at 113001000 (not running)");
    for (const char* shown : {"Text \"The attachments were taken.\" in MessageLineWindow.open.3", "Gems \"25\" in MainMenuWindow.open.11",
                              "Text \"You have joined Forest Wardens.\" in MessageLineWindow.open.4",
                              "Text \"Bought Coin Pouch x1.\" in MessageWindow.open.3", "Gems \"5\" in MainMenuWindow.open.15",
                              "Balance \"1100\" in IntensifyCardWindow.open.1", "Money \"100\" in MainMenuWindow.open.16",
                              // The one spare card gave each attribute its first training level.
                              "Level \"Lv.1/31\" in AttributeUpSuccessWindow.open.1", "Gain \"+300\" in AttributeUpSuccessWindow.open.1",
                              "Gain \"+100\" in AttributeUpSuccessWindow.open.1",
                              // The arena entered as a new player, in the group he chose; a ladder guard
                              // beaten, the rank up from 500 to 490.
                              "Text \"You entered the auditions in the Silver group.\" in MessageLineWindow.open.5",
                              "Group \"Silver group, place 1\" in arena.opponents.1", "Title \"Victory\" in LadderAwardWindow.open.1",
                              "Rank \"Rank: 490\" in LaddersWindow.open.2"})
        sessionFromRegistration.push_back(std::string("probe: shown ") + shown);
    sessionFromRegistration.push_back("probe: legibility reads ");
    return {
        // A returning member walks the main menu: from the free menu each control
        // is tapped in turn, the window it leads to opens with the screen free, and
        // that window's own close or back control leads back to the free menu.
        //
        // Last, the options' account switch: the channel logs the member out
        // and the login window shows again. The way into the dungeon and
        // back asks for the mission in progress: none. The member entered
        // the season's auditions in the silver group, where no one else has,
        // so he meets five fillers; he beat the second. Every window the walk
        // settles on is read by the legibility check.
        {.name = "TheMenuWalkReachesEveryControlsWindowAndComesBack",
         .timeline = "at mark " + menuWalk.end + " +20 begin touch 1 at 235,50\nat mark " + menuWalk.end + " +21 end touch 1\n"
             "at mark GameSettingWindow.settled.2 +20 begin touch 1 at 160,313\n"
             "at mark GameSettingWindow.settled.2 +21 end touch 1\n",
         .rules = "{rule, 'MissionInfoCommand', [], {reply, [{'MissionIdKey', 0}, {'CountListKey', 0}]}}.\n"
             "{new_role_with, #{arena => #{season => 1, group => 2, score => 120, points => 35, wins => 1, day => {2000, 1, 1},"
             " used => 0, bought => 0, taken => [], refreshed => 0, opponents => [filler, filler, filler, filler, filler],"
             " beaten => [2]}}}.\n",
         .end = "GameLoginWindow.settledInGame.1",
         .steps = menuSteps,
         .switches = LegibilitySwitches,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) {
             // The cup's information lists its rules and, its second tab
             // tapped, its awards, each a line of the cup's configuration:
             // both as it begins, the awards again as their tab is turned to.
             EXPECT_TRUE(run.said("cup info: tab 1 lists 4 lines") && run.said("cup info: tab 2 lists 3 lines")) << run.lines;
             size_t awardsListed = 0;
             const std::string awards = "\ncup info: tab 2 lists 3 lines";
             for (size_t at = run.output.find(awards); at != std::string::npos; at = run.output.find(awards, at + 1))
                 awardsListed++;
             EXPECT_EQ(awardsListed, 2u) << run.lines;
             // The exchange's card tab lists its one card, the archer, for 1000
             // gold, once; its empty hint does not stand over the row.
             EXPECT_TRUE(run.said("probe: shown Amount(Clone) \"x1000\" in ExChangeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Times \"Left 1/1\" in ExChangeWindow.open.1")) << run.lines;
             EXPECT_FALSE(run.said("probe: shown EmptyHint \"No card can be exchanged here yet. New offers come with the activities.\" in ExChangeWindow.open.1"))
                 << run.lines;
             // The draw list's four rows (the table's three and the served counted
             // draw, its notice open) stand below its gem balance and inside its
             // frame; the skill learning's hint beside its one listed card is clear.
             EXPECT_TRUE(run.said("probe: draw column 4 rows inside")) << run.lines;
             EXPECT_TRUE(run.said("probe: learn hint clear")) << run.lines;
             for (const char* fault : {" over the gems", " below the frame", "learn hint under a card"})
                 EXPECT_EQ(run.lines.find(fault), std::string::npos) << fault;
             // A player can read every window the walk settles on: a fault of
             // legibility off the known list fails.
             for (const std::string& line : LinesStartingWith(run.lines, "probe: legibility "))
             {
                 std::printf("menu walk: legibility %s\n", line.c_str());
                 EXPECT_NE(line.rfind("new ", 0), 0u) << "legibility " << line;
             }
             // Every figure of the member's holdings the walk's windows show
             // is the one the server's record of him holds.
             for (const std::string& line : LinesStartingWith(run.lines, "probe: truth "))
             {
                 std::printf("menu walk: truth %s\n", line.c_str());
                 EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
             }
             EXPECT_NE(run.lines.find("probe: truth "), std::string::npos) << "the walk's windows were held to the role's record";
             // So is every figure after each action the walk takes (a
             // score award taken, the guild joined, a chest opened, a prayer).
             ExpectWindowsFollowTheirActions(run.lines, "menu walk");
             // The windows the walk reached, each drawn with the member's data: full,
             // or empty with what it shows.
             const std::vector<std::string> reached = LinesStartingWith(run.lines, "probe: reached ");
             size_t full = 0;
             for (const std::string& line : reached)
             {
                 std::printf("menu walk: reached %s\n", line.c_str());
                 if (line.find(" drew full") != std::string::npos)
                     ++full;
             }
             std::printf("menu walk: %zu windows reached, drawn full %zu, empty %zu\n", reached.size(), full, reached.size() - full);
             EXPECT_FALSE(reached.empty()) << run.lines;
             // A plain member's declaration dialog shows the guild's declaration
             // without its edit control.
             EXPECT_TRUE(run.said("probe: shown Label \"We guard the forest.\" in GuildMasterInterfaceWindow.open.1")) << run.lines;
             EXPECT_FALSE(run.said("probe: shown Label \"Edit\" in GuildMasterInterfaceWindow.open.1")) << run.lines;
             // Another guild's screen shows the guild's rules in the rules box.
             EXPECT_TRUE(run.said("probe: shown Text \"- Guild members donate to raise the guild's buildings. The main hall's level bounds the others'."))
                 << run.lines;
             // The bronze chest opened with its key: the key held, the two field
             // bandages it held shown with the chest named in the tip, and the role's
             // bag without the chest and the key but with the bandages.
             // The auditions as the server keeps the member's entry: his group and
             // place among its one entrant, his score and points, the day's five
             // challenges, and the opponent he beat.
             for (const char* shown : {"probe: shown Group \"Silver group, place 1\" in ArenaAuditionsWindow.open.1",
                                       "probe: shown Qualified \"Qualified\" in ArenaAuditionsWindow.open.1",
                                       "probe: shown Value \"120\" in ArenaAuditionsWindow.open.1", "probe: shown Value \"35\" in ArenaAuditionsWindow.open.1",
                                       "probe: shown Value \"5/5\" in ArenaAuditionsWindow.open.1", "probe: shown Beaten \"Beaten\" in ArenaAuditionsWindow.open.1",
                                       // Both score awards are still to take: his score and the second.
                                       "probe: shown Value \"120\" in ArenaAwardWindow.open.1", "probe: shown Name \"Hundred points\" in ArenaAwardWindow.open.1",
                                       // With the first taken, the second is still to take: the score
                                       // awards' button keeps its red dot.
                                       "probe: shown Mark \"!\" in ArenaAuditionsWindow.open.2"})
                 EXPECT_TRUE(run.said(shown)) << shown << "\n" << run.lines;
             // The learning's sort has become its filter; no card of the member's
             // may give, so the list's hint names a giver.
             EXPECT_TRUE(run.said("probe: shown Label \"Filter\" in LearningSkillWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Empty \"No giver yet: quality 4 or 5, at its top level, in no team.\" in LearningSkillWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Description \"Each Bronze Chest takes one Bronze Key.\" in TwoUsePropWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"x2\" in AllAwardViewWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Tip \"Bronze Chest x1 opened\" in AllAwardViewWindow.open.1")) << run.lines;
             const std::string bag = ReadText(run.root / "run/roles/p1001.terms");
             // The first score award, taken from its row, is kept as taken.
             EXPECT_NE(bag.find("taken => [4]"), std::string::npos) << bag;
             EXPECT_EQ(bag.find("sid => 71240"), std::string::npos) << bag;
             EXPECT_EQ(bag.find("sid => 71241"), std::string::npos) << bag;
             EXPECT_NE(bag.find("#{count => 2,sid => 71009}"), std::string::npos) << bag;
             // The windows the walk reached, in order, for the record.
             for (const std::string& line : LinesStartingWith(run.lines, "probe: settled "))
                 if (line.find(".open.") != std::string::npos)
                     std::printf("menu walk: %s\n", line.c_str());
             EXPECT_TRUE(run.said("probe: settled in game GameLoginWindow.settledInGame.1 locked False open True")) << run.lines;
             EXPECT_FALSE(run.said(run.memberToken));
             // A player who has not signed up for the season is not ranked.
             EXPECT_TRUE(run.said("probe: shown Rank \"Not ranked\" in InterServiceFightWindow.open.1")) << run.lines;
             // The shop's two tabs: the rotating shops' page made when its tab was
             // first tapped, the goods page shown again.
             EXPECT_TRUE(run.said("shop tab 2 on")) << run.output;
             EXPECT_TRUE(run.said("shop tab 1 on")) << run.output;
             // The notice window's first two tabs, the announcements' and the
             // growth fund's.
             EXPECT_TRUE(run.said("probe: shown Label \"News\" in NoticeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Growth\" in NoticeWindow.open.1")) << run.lines;
             // The market stall's two offers: each cost and product with its count,
             // the times left (an offer without a limit says so) and its button.
             for (const char* shown : {"01/Times \"Left: no limit\"", "02/Times \"Left: 5/5\"", "Icon(Clone)/Count \"x300\"", "exchange/Label \"Exchange\""})
                 EXPECT_TRUE(run.said(std::string("probe: shown ") + shown + " in notice.page.321.")) << shown << "\n" << run.lines;
             // The Sunday offers' goods as the server counts them for the role: the
             // chest at no points, both of its two left, the crown at five points
             // the player lacks.
             for (const char* shown : {"01/Title \"At 0 points\"", "01/Price \"60\"", "01/Stock \"10\"", "01/Limit \"2/2\"",
                                       "02/Title \"At 5 points\"", "02/Progress \"0/5\"", "02/Needed \"5\"", "02/Limit \"1/1\""})
                 EXPECT_TRUE(run.said(std::string("probe: shown ") + shown + " in notice.page.315.")) << shown << "\n" << run.lines;
             // The player's sheet from what the client holds; the task awards'
             // level-up tab with its rewards.
             EXPECT_TRUE(run.said("probe: shown Guild \"No guild\" in PlayerInfoWindow.open.1")) << run.lines;
             // The leader's surmount line, no VIP bonus (the member has no VIP
             // experience: VIP 0) said in words, and no guild's bonuses at nothing.
             // Each figure says what it counts.
             EXPECT_TRUE(run.said("probe: shown Surmount \"Breakthroughs 0/0\" in PlayerInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown VipBonus \"No VIP gain bonus\" in PlayerInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown ExpCaption \"Exp\" in PlayerInfoWindow.open.1")) << run.lines;
             for (const char* bonus : {"GuildBonus1 \"Coins 0%", "GuildBonus2 \"Experience 0%", "GuildBonus3 \"Contribution 0%"})
                 EXPECT_TRUE(run.said(std::string("probe: shown ") + bonus + "\" in PlayerInfoWindow.open.1")) << bonus << "\n" << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Coins\" in TaskAwardWindow.open.1")) << run.lines;
             // The quiz's tab asked the server for the role's quizzes, the VIP
             // prizes' tab for their claim's state, the star draw for its counters.
             for (const char* asked : {"progress_event_info", "vip_exchange_state", "lucky_draw_entry_info"})
                 EXPECT_NE(ReadText(run.root / "game-server.txt").find(asked), std::string::npos) << asked << "\n" << ReadText(run.root / "game-server.txt");
             // The friends window's three tabs.
             for (const char* tab : {"Friends", "Requests", "Players"})
                 EXPECT_TRUE(run.said(std::string("probe: shown Label \"") + tab + "\" in FriendsWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"Leave the game?\" in QuitConfirmWindow.open.1")) << run.lines;
             // The expedition's rules, a line each.
             EXPECT_TRUE(run.said("probe: shown Label \"A won stage opens its box.\" in ExpeditionRuleWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Picture \"240x120\" in expedition.rules.picture.1")) << run.lines;
             // A level-5 player's one range; the beasts' one chain, not owned.
             EXPECT_TRUE(run.said("probe: shown Name \"Novice\" in LevelRangeListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown First \"Levels 1 to 19\" in LevelRangeListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Title \"Activity chapters\" in ChapterWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Times \"Times 3/3\" in ChapterWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Title \"Timed chapters\" in ChapterWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Trial halls\" in ChapterWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Closed \"Not open now\" in ChapterWindow.open.3")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"This chapter is not open now.\" in MessageWindow.open.")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Gold cave\" in ChapterWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Coin hall\" in FuBenMissionListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Stage \"Not owned\" in BeastCollectionWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Summons \"Summons 0/1\" in BeastCollectionWindow.open.1")) << run.lines;
             // The unowned chain's entry opened its first stage's page; its close
             // showed the collection again.
             EXPECT_TRUE(run.said("probe: shown Name \"Ember Cub\" in BeastAttrWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Stage \"Not owned\" in BeastCollectionWindow.open.2")) << run.lines;
             // The cup's bracket names its players, the fight screen the first
             // round's opponent with his power, and the points window the single
             // points a full attack lacks.
             EXPECT_TRUE(run.said("probe: shown Name \"Brannoc\" in PvpCupBracketWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Brannoc\" in PvpCupFightWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Power \"Power 820\" in PvpCupFightWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"[ff7070]0/5[-]\" in PvpUseWindow.open.1")) << run.lines;
             // Each of its rows names its item and what it restores.
             EXPECT_TRUE(run.said("probe: shown Name \"Duel Banner\" in PvpUseWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Effect \"Restores one PvP point.\" in PvpUseWindow.open.1")) << run.lines;
             // The sell screen opens on the equipment tab with the coins and a sale
             // of nothing.
             EXPECT_TRUE(run.said("probe: shown Coins \"10100 + 0\" in SellWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Equipment\" in SellWindow.open.1")) << run.lines;
             // The prop filter names its toggles.
             EXPECT_TRUE(run.said("probe: shown Label \"Quality down\" in SiftPropWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Growth\" in SiftPropWindow.open.1")) << run.lines;
             // The ranking opened from the cup's door on its second tab, with the
             // player's own place under it.
             EXPECT_TRUE(run.said("probe: shown Place \"Outside the top 100\" in RankWindow.open.1")) << run.lines;
             // Return on the box pressed its OK: no box beyond the walk's four came
             // of the menu's control under it.
             EXPECT_FALSE(run.said("probe: mark MessageWindow.open.5 ")) << run.lines;
             // The team's card in the menu's first slot, and the book opened on it.
             EXPECT_TRUE(run.said("probe: shown Name \"Scout\" in MainMenuWindow.open.1")) << run.lines;
             // The options' switches: music and sound effects were on, and off once
             // tapped.
             EXPECT_TRUE(run.said("probe: sound at GameSettingWindow.open.1: music True, effects True")) << run.lines;
             EXPECT_TRUE(run.said("probe: sound at GameSettingWindow.gone.1: music False, effects False")) << run.lines;
             // The story's first chapter shows its first mission, the only one a new
             // player reaches.
             EXPECT_TRUE(run.said("probe: shown Label \"Wolves at the forest's edge")) << run.lines;
             // The guilds to join list the server's guild, and its own screen shows
             // its declaration.
             EXPECT_TRUE(run.said("probe: shown Name \"Forest Wardens\" in GuildSearchWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown FirstText \"We guard the forest.\" in GuildSeeMainWindow.open.1")) << run.lines;
             // The member's main screen shows the guild's notice, and the served
             // commands include each tab's request.
             EXPECT_TRUE(run.said("probe: shown Notice \"Welcome to the wardens.\" in GuildMainWindow.open.1")) << run.lines;
             // The chapter map names its chapter.
             EXPECT_TRUE(run.said("probe: shown Name \"Forest road")) << run.lines;
             // The dungeon map's entries: the gold cave's one mission, the timed
             // chapters' trial halls with both their times left and its mission,
             // and the summit's mission prepared.
             EXPECT_TRUE(run.said("probe: shown Name \"Coin hall\" in FuBenMissionListWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Trial halls\" in FuBenChapterListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Times \"2/2\" in FuBenChapterListWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Echo hall\" in FuBenMissionListWindow.open.5")) << run.lines;
             // Each mission's row: the hall's stamina cost (none) by the stamina
             // icon; the cave's mission, above the member's level, the level it
             // needs instead.
             EXPECT_TRUE(run.said("probe: shown Stamina \"0\" in FuBenMissionListWindow.open.5")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Lock \"Lv.10 required\" in FuBenMissionListWindow.open.2")) << run.lines;
             EXPECT_FALSE(run.said("probe: shown Stamina \"0\" in FuBenMissionListWindow.open.2")) << run.lines;
             // The trial hall's times are its own row's, not a kind's: its missions
             // offer no challenge list, the gold cave's do.
             EXPECT_FALSE(run.said("probe: shown Label \"Challenges\" in FuBenMissionListWindow.open.5")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Challenges\" in FuBenMissionListWindow.open.2")) << run.lines;
             // The gold cave's challenges: none of its two missions won yet, and
             // those missions as the list's rows, locked to the member's level.
             EXPECT_TRUE(run.said("probe: shown Count \"0/2\" in ChapterChallengeWindow.open.1")) << run.lines;
             // The cave's three a day and the one that VIP 1 adds, none used.
             EXPECT_TRUE(run.said("probe: shown Times \"4/4\" in ChapterChallengeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Coin hall\" in ChapterChallengeWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Lock \"Lv.10 required\" in ChapterChallengeWindow.open.1")) << run.lines;
             // The summit's mission is prepared on its chapter's strip, as its card,
             // with the special chapter's challenges.
             EXPECT_TRUE(run.said("probe: shown Times \"Challenges left: 3/3\" in TeamPrepareWindow")) << run.lines;
             // The trial hall's preparation shows its chapter with both times left
             // and the team's card.
             EXPECT_TRUE(run.said("probe: shown Times \"2/2\" in TeamPrepareWindow")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Trial halls\" in TeamPrepareWindow")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"Scout\" in TeamPrepareWindow")) << run.lines;
             // The Mission control and Home each went into the dungeon: the dungeon's
             // state, then the mission in progress.
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             // The chapter map's way in is a third, the dungeon map's a fourth, and
             // the three ways back to a dungeon screen ask the same before they
             // choose theirs; so do the book's hero road and the road's challenge.
             EXPECT_EQ(std::count(commands.begin(), commands.end(), "mission_info"), 9) << ::testing::PrintToString(commands);
             // The road list asks for the roads once each time it is made, from the
             // book and from the dungeon map, and the scout's road stood in it with
             // its first stage open.
             EXPECT_EQ(std::count(commands.begin(), commands.end(), "hero_road_list"), 2) << ::testing::PrintToString(commands);
             EXPECT_TRUE(run.said("probe: settled HeroRoadWindow.open.2 locked False open True")) << run.lines;
             // The holiday window asks its holiday's state right after the activity
             // list; the dungeon's way in asks it alone.
             auto mission = commands.begin();
             for (; mission != commands.end(); ++mission)
                 if (*mission == "time_activity_state" && (mission == commands.begin() || *(mission - 1) != "time_activity_list")) break;
             ASSERT_NE(mission, commands.end()) << ::testing::PrintToString(commands);
             // The chapters' data are held since the login: the port answers them
             // without asking again.
             EXPECT_EQ(std::vector<std::string>(mission, mission + 2),
                       (std::vector<std::string>{"time_activity_state", "mission_info"}));
         }},
        // A new member registers on the channel screen, creates a role and reaches
        // the main menu; plays the story's first mission from the menu through its
        // fight and back; reads the first-clear mail and takes its attachment; buys
        // a coin pouch in the store and finds its radiant stone in the store's bag;
        // quits. Started again he signs in as a returning member and finds his
        // level, money, gems, bag and cleared mission as they were. Every window on the way settles with the screen free; no password or
        // token shows in a request line, a log line or the output.
        //
        // The second start, a returning member on the same device: the
        // channel screen asks for the password (a registration does not sign
        // in by itself next time), the saved server is entered again at once,
        // and the menu, the store's bag and the mission control's chapter
        // show what the first start left.
        {.name = "ThePlaySessionPlaysAMissionTakesItsMailAndComesBackAsItWas",
         .timeline =
             // The first start, by taps only: the mission control, the chapter's
             // first mission, the squad preparation's start; the fight plays, the
             // mission's award window shows its prizes whole and, once the amounts'
             // passing flashes and counts over the board are gone, its OK takes the
             // fight back to the squad preparation again, whose close leads to
             // the menu; the mission control again (the cleared mission opens the
             // next), the chapter's close; the mail control, the mail, its take,
             // the mail window's close.
             RegisterByName("GameLoginWindow.open", "player1", "secret12") +
                 TapTheServerEntry("servers") + CreateTheRole("RoleNameWindow.open", "Rhea")
             + TapAt("MainMenuWindow.settled.1", 20, 35, 390) + TapAt("MissionWindow.settled.1", 20, 160, 180) +
                 TapAt("TeamPrepareWindow.settled.1", 20, 105, 370) + TapAt("gains.settled", 2, FubenAwardOk.x, FubenAwardOk.y) +
                 TapAt("TeamPrepareWindow.settled.2", 20, 215, 370)
             + TapAt("MainMenuWindow.settled.2", 20, 35, 390) + TapAt("MissionWindow.settled.2", 20, 285, 90)
             + TapAt("MainMenuWindow.settled.3", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 160, 90) +
                 TapAt("MailInfoWindow.settled.1", 20, 85, 355) + TapAt("MailWindow.settled.2", 20, 290, 30)
             // The store: the first group and its store; the bag's bronze chest
             // opened with its key (the chest's use, the key-box window's open, the
             // award overview's close back to the store); the purchase: the coin
             // pouch's row's buy button, the buy box's buy, the OK of the box that
             // tells the purchase, the store's close once that box has gone;
             // the store again, whose bag lists the coin pouch bought, and its
             // close.
             + TapAt("MainMenuWindow.settled.4", 20, 55, 450) + TapAt("MainMenuWindow.settled.4", 60, 35, 390) +
                 TapAt("StoreWindow.settled.1", 20, 282, 225) + TapAt("TwoUsePropWindow.settled.1", 20, 110, 295) +
                 TapAt("AllAwardViewWindow.settled.1", 20, 160, 305) +
                 TapAt("StoreWindow.settled.2", 20, 134, 252) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
                 TapAt("MessageWindow.settled.1", 20, 160, 267) + TapAt("MessageWindow.left.1", 20, 160, 350)
             // The menu comes back on the shop group the store was opened from.
             + TapAt("MainMenuWindow.settled.5", 20, 35, 390) + TapAt("StoreWindow.settled.3", 20, 160, 350),
         .end = "MainMenuWindow.settled.6",
         .goldens = {"store-bag", "battle-award"},
         // Every figure up after each action (the mission's clear, the mail
         // taken, the chest opened, the pouch bought), and each window under
         // them when it comes back, is the role's record.
         .switches = {{"NUVRA_ROAD_TRUTH", "1"}},
         .member = nullptr,
         .checked = [](const RoadRun& run) {
             ExpectWindowsFollowTheirActions(run.lines, "mission session");
             for (const char* settled :
                  {"MainMenuWindow.open.1", "MissionWindow.open.1", "TeamPrepareWindow.open.1", "BattleWindow.open.1",
                   "FubenAwardWindow.open.1", "TeamPrepareWindow.open.2", "MainMenuWindow.open.2", "MissionWindow.open.2", "MainMenuWindow.open.3",
                   "MailWindow.open.1", "MailInfoWindow.open.1", "MailWindow.open.2", "MainMenuWindow.open.4",
                   "StoreWindow.open.1", "TwoUsePropWindow.open.1", "AllAwardViewWindow.open.1", "StoreWindow.open.2", "BuyWindow.open.1",
                   "MainMenuWindow.open.5", "StoreWindow.open.3", "MainMenuWindow.open.6"})
                 EXPECT_TRUE(run.said(std::string("probe: settled ") + settled + " locked False open True")) << settled << "\n" << run.lines;
             // The story's mission, fought from its preparation, ends as a story
             // fight: its stars and its cards' EXP before the awards.
             EXPECT_TRUE(run.said("battle end: the awards")) << run.output;
             EXPECT_FALSE(run.said("battle end: the dungeon mission's awards")) << run.output;
             // The new role's menu: level 5, 10100 money, 20 gems.
             EXPECT_TRUE(run.said("probe: shown Name \"Rhea\" in MainMenuWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Money \"10100\" in MainMenuWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Gems \"20\" in MainMenuWindow.open.1")) << run.lines;
             // Its team, the card it starts with, in the army's first slot.
             EXPECT_TRUE(run.said("probe: shown Name \"Scout\" in MainMenuWindow.open.1")) << run.lines;
             // The mission: fought to its end; the stamina it cost is spent, its
             // award of 100 money is in the header, and the chapter reaches the next
             // mission now that the first is cleared.
             EXPECT_TRUE(run.said("battle: the end")) << run.output;
             const int before = ShownStamina(run.lines, "MainMenuWindow.open.1");
             const int after = ShownStamina(run.lines, "MainMenuWindow.open.2");
             EXPECT_GT(before, 0) << run.lines;
             EXPECT_LT(after, before) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Money \"10200\" in MainMenuWindow.open.2")) << run.lines;
             // The award window counts the mission's money up over the board, the
             // whole amount at once for a player of no VIP level and no guild.
             EXPECT_TRUE(run.said("probe: gain count Money +100 | ")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Label \"Bandits hold the bridge\" in MissionWindow.open.2")) << run.lines;
             // The first-clear mail, read and taken: its 5 gems are in the header.
             EXPECT_TRUE(run.said("probe: shown Heading \"First clear\" in MailInfoWindow.open.1")) << run.lines;
             // Its attachment, the 5 gems, on the first slot of the paged awards.
             EXPECT_TRUE(run.said("probe: shown Count \"x5\" in MailInfoWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"The attachments were taken.\"")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Gems \"25\" in MainMenuWindow.open.4")) << run.lines;
             // The store's bag: the new player's three healing draughts and the
             // bronze chest with its key; the chest opened shows the two field
             // bandages it held, which the bag lists instead of the chest and key.
             EXPECT_TRUE(run.said("probe: shown Name \"[ffffff]Healing Draught\" in StoreWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"x3\" in StoreWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"[24d100]Bronze Chest\" in StoreWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Count \"x2\" in AllAwardViewWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Name \"[24d100]Field Bandage\" in StoreWindow.open.2")) << run.lines;
             EXPECT_FALSE(run.said("Bronze Chest\" in StoreWindow.open.2")) << run.lines;
             // The purchase: the coin pouch at one for 20 of the 25 gems held; the
             // menu shows the 5 left, and the store's bag the radiant stone beside
             // the draughts.
             EXPECT_TRUE(run.said("probe: shown Name \"Coin Pouch\" in BuyWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Price \"20\" in BuyWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Value \"25\" in BuyWindow.open.1")) << run.lines;
             // The store's goods row: the pouch's price and its purchases against
             // its limit before, the box that tells the purchase after.
             EXPECT_TRUE(run.said("probe: shown Price \"20\" in StoreWindow.open.2")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Text \"Bought Coin Pouch x1.\" in MessageWindow.open.1")) << run.lines;
             EXPECT_TRUE(run.said("probe: shown Gems \"5\" in MainMenuWindow.open.5")) << run.lines;
             // The pouch lies in the bag once bought, not before (the goods row
             // beside the bag carries the same name).
             const size_t bought = run.lines.find("probe: shown Text \"Bought Coin Pouch x1.\"");
             const size_t inBag = run.lines.find("probe: store bag row 01 \"[ff35fc]Coin Pouch\" x1");
             EXPECT_TRUE(bought != std::string::npos && inBag != std::string::npos && bought < inBag) << run.lines;
             const std::string record = ReadText(run.root / "run/roles/p1001.terms");
             const size_t gems = record.find("gems => 5");
             EXPECT_TRUE(gems != std::string::npos && !std::isdigit(static_cast<unsigned char>(record[gems + 9]))) << record;
             EXPECT_NE(record.find("sid => 71152"), std::string::npos) << record;
             // The store's bag after the purchase, the stone beside the draughts.
             // The second start.
             const auto saidAgain = [&](const std::string& text) { return run.again.find(text) != std::string::npos; };
             EXPECT_TRUE(saidAgain("login: back to the saved server")) << run.again;
             EXPECT_FALSE(saidAgain("probe: mark RoleNameWindow.open")) << run.again;
             for (const char* settled : {"MainMenuWindow.open.1", "StoreWindow.open.1", "MainMenuWindow.open.2", "MissionWindow.open.1"})
                 EXPECT_TRUE(saidAgain(std::string("probe: settled ") + settled + " locked False open True")) << settled << "\n" << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Name \"Rhea\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Level \"5\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Money \"10200\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Gems \"5\" in MainMenuWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Count \"x3\" in StoreWindow.open.1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: store bag row 01 \"[ff35fc]Coin Pouch\" x1")) << run.again;
             EXPECT_TRUE(saidAgain("probe: shown Label \"Bandits hold the bridge")) << run.again;
             // The mail taken stays taken: the menu shows no mail waiting.
             EXPECT_FALSE(saidAgain("probe: shown MailCount \"1\" in MainMenuWindow.open.1")) << run.again;
             std::printf("play session, second start: %s\n",
                         LinesStartingWith(ReadText(run.root / "second-start.gtest"), "road figure: ").empty()
                             ? "no figure"
                             : LinesStartingWith(ReadText(run.root / "second-start.gtest"), "road figure: ").front().c_str());

             // The game server saw the session in order: the sign-in and the role,
             // the mission's start, the mail read and taken, the purchase, and the
             // second start's sign-in.
             const std::vector<std::string> commands = CommandsIn(run.game.stop());
             std::vector<std::string> road;
             for (const std::string& c : commands)
                 if (c == "login" || c == "role_create" || c == "mission_start" || c == "mail_read" || c == "mail_take" || c == "shop_buy")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"login", "role_create", "mission_start", "mail_read", "mail_take", "shop_buy", "login"}))
                 << ::testing::PrintToString(commands);
             // The services: the registration and the server login, then the second
             // start's channel login and server login; no request line names a
             // password or a token.
             std::vector<std::string> logins;
             for (const std::string& r : LinesStartingWith(run.services.stop(), "REQUEST "))
             {
                 ExpectNoSecretIn(r, {"password", "secret12", " token", " memberid"});
                 if (r.rfind("POST /open/member/", 0) == 0 || r.rfind("POST /center/1", 0) == 0)
                     logins.push_back(r.substr(0, r.find(' ', r.find(' ') + 1)));
             }
             EXPECT_EQ(logins, (std::vector<std::string>{"POST /open/member/", "POST /center/1", "POST /open/member/", "POST /center/1"}))
                 << ::testing::PrintToString(logins);
             // Neither start's output shows the password or the token handed over;
             // the second sign-in ended the first's token, so the hand-over file
             // holds the live one only.
             const std::string handOver = ReadText(run.root / "run/channel-tokens");
             EXPECT_EQ(std::count(handOver.begin(), handOver.end(), '\n'), 1) << handOver;
             const std::string token = handOver.substr(handOver.find(' ') + 1, handOver.find('\n') - handOver.find(' ') - 1);
             ASSERT_GE(token.size(), 16u) << handOver;
             for (const std::string* text : std::vector<const std::string*>{&run.output, &run.again})
             {
                 EXPECT_EQ(text->find("secret12"), std::string::npos);
                 EXPECT_EQ(text->find(token), std::string::npos);
             }
         },
         .again = TypeThePassword("GameLoginWindow.open", "secret12") + TapAt("MainMenuWindow.settled.1", 20, 55, 450) +
             TapAt("MainMenuWindow.settled.1", 60, 35, 390) + TapAt("StoreWindow.settled.1", 20, 160, 350) +
             // The menu comes back on the shop group: its button again for the menu's own.
             TapAt("MainMenuWindow.settled.2", 20, 55, 450) + TapAt("MainMenuWindow.settled.2", 60, 35, 390),
         .againEnd = "MissionWindow.settled.1"},
        // The menu walk as a player starts it: a new member registers,
        // looks at the server list and closes it, enters the server,
        // creates the role and plays the tutorial through by the guide's
        // pointers (the windows of this first start are pictured by the
        // gallery as he meets them); then every control of every group of the menu is tapped
        // in turn, each opening what its caption names, whose own close
        // leads back to the menu, or saying in words why it cannot open yet.
        // The walk counts on from the windows the tutorial opened and
        // closed. A new player can read every window he meets: a fault of
        // legibility off the known list fails (the team editor's bond marks
        // among them, which the tutorial's team editing puts up). The
        // windows the walk reached are printed, in order, for the record.
        {.name = "TheMenuWalkFromRegistrationPlaysTheTutorialAndReachesEveryControl",
         .rules = "{new_roles, tutorial}.\n",
         .end = "",
         .shown = fromRegistration,
         .nothingUnexpected = true,
         .steps = {
             // The header: the player's information, the power's level ranges,
             // the options and the VIP window.
             {"PlayerInfo", nullptr, 30, 30, "PlayerInfoWindow", 285, 80, false},
             {"PowerIcon", nullptr, 154, 50, "LevelRangeListWindow", 160, 425, false},
             {"Settings", nullptr, 235, 50, "GameSettingWindow", 265, 150, true},
             {"Vip", nullptr, 295, 50, "VipWindow", 160, 440, false},
             // The bar's mail and chat (a new player has no holiday and no
             // level-up rewards on the bar).
             {"Mail", nullptr, 145, 450, "MailWindow", 290, 30, false},
             {"Chat", nullptr, 175, 450, "ChatWindow", 285, 80, false},
             // The menu's own group: the missions, the team, the exchange, the
             // lucky draws, the stamina, the tasks and the army's first card.
             {"Mission", nullptr, 35, 390, "MissionWindow", 285, 90, false},
             {"TeamEdit", nullptr, 85, 390, "TeamEditWindow", 295, 105, false},
             {"Exchange", nullptr, 135, 390, "ExChangeWindow", 295, 20, false},
             {"LuckyDraw", nullptr, 185, 390, "LuckyDrawListWindow", 285, 80, false},
             {"Stamina", nullptr, 235, 390, "TiliMessageWindow", 285, 80, true},
             {"Tasks", nullptr, 285, 390, "TaskAwardWindow", 295, 20, false},
             {"ArmySlot", nullptr, 40, 140, "CardBookWindow", 160, 440, false},
             // The team's fourth place, empty, says where it is filled; the
             // power toggle shows the main cards' power and again the team's.
             {"EmptySlot", nullptr, 220, 140, "MessageLineWindow", -1, -1, true},
             {"PowerMode", nullptr, 200, 51, ""},
             {"PowerModeAgain", nullptr, 200, 51, ""},
             // The more group: friends, sharing, the card storage, the equipment.
             {"Friends", "More", 110, 350, "FriendsWindow", 260, 440, false},
             {"Share", "More", 160, 350, "FriendsShareWindow", 215, 340, false},
             {"CardStore", "More", 210, 350, "CardStoreWindow", 270, 145, false},
             {"Equips", "More", 260, 350, "EquipShowWindow", 105, 400, false},
             // The shop group (its switch-four entry shows only while its timed
             // feature is on, which a new player's server has not).
             {"Store", "Panel1", 35, 390, "StoreWindow", 160, 350, false},
             {"StarSoul", "Panel1", 85, 390, "StarSoulWindow", 295, 20, false},
             {"Notices", "Panel1", 135, 390, "NoticeWindow", 160, 445, false},
             {"Locked", "Panel1", 185, 390, "MessageLineWindow", -1, -1, true},
             {"IncreaseHelp", "Panel1", 285, 390, "MessageWindow", 160, 267, true},
             {"Intensify", "Panel1", 85, 350, "IntensifyCardWindow", 295, 35, false},
             {"Shops", "Panel1", 135, 350, "ShopWindow", 160, 405, false},
             {"MainFromShop", "Panel1", 285, 350, ""},
             // The battle group.
             {"Arena", "Panel2", 35, 390, "PvpCupEntryWindow", 295, 20, false},
             {"Ladder", "Panel2", 85, 390, "LaddersWindow", 280, 455, false},
             {"Honour", "Panel2", 135, 390, "HonorWindow", 285, 80, false},
             {"Back1", "Panel2", 185, 390, "TeamPrepareWindow", 215, 370, false},
             {"Back2", "Panel2", 235, 390, "ChapterWindow", 295, 20, false},
             {"Back3", "Panel2", 285, 390, "ChapterWindow", 295, 20, false},
             // The expedition opens at level 5: a box says so.
             {"Expedition", "Panel2", 35, 365, "MessageWindow", 160, 267, true},
             {"Mine", "Panel2", 85, 365, "MineWindow", 285, 50, false},
             {"Divine", "Panel2", 135, 365, "DivineDrawWindow", 270, 100, true},
             {"Hall", "Panel2", 185, 365, "ArenaHallWindow", 100, 430, false},
             {"MainFromBattle", "Panel2", 285, 365, ""},
             // The extras.
             {"OnlineAward", "Panel4", 35, 390, "OnlineAwardWindow", 285, 80, false},
             {"Guide", "Panel4", 85, 390, "MessageLineWindow", -1, -1, true},
             {"Increase", "Panel4", 185, 390, "IncreaseWayWindow", 285, 35, false},
             {"Bulletin", "Panel4", 235, 390, "BulletinWindow", 285, 80, false},
             {"Beast", "Panel4", 285, 390, "BeastAttrWindow", 295, 20, false},
             {"Hallows", "Panel4", 35, 350, "MessageLineWindow", -1, -1, true},
             {"CrossServer", "Panel4", 85, 350, "InterServiceFightWindow", 285, 50, false},
             {"ActivityCentre", "Panel4", 135, 350, "ActivityCentreWindow", 285, 80, false},
             {"LoginAwards", "Panel4", 185, 350, "TotalLoginWindow", 285, 68, false},
             {"MainFromExtras", "Panel4", 285, 350, ""},
             {"Home2", "Panel4", 135, 390, "MenuRefresh", -2, -2, true},
             // The bar's guild, last: the window of a player without a guild.
             {"Guild", nullptr, 205, 450, "GuildMainNoJoinWindow", 295, 20, false},
             {"Home", nullptr, 25, 450, "MenuRefresh", -2, -2, true},
         },
         .switches = [] {
             // Each window the new player settles on is held to his record too.
             std::vector<std::pair<const char*, const char*>> switches = FirstStartGallerySwitches;
             switches.push_back({"NUVRA_ROAD_TRUTH", "1"});
             return switches;
         }(),
         .computed = [](const std::string& output, const std::string& lines) {
             for (const std::string& fault : LinesStartingWith(lines, "probe: legibility new "))
                 ADD_FAILURE() << "legibility " << fault;
             const std::vector<std::string> truth = LinesStartingWith(lines, "probe: truth ");
             EXPECT_FALSE(truth.empty()) << "the walk's windows were held to the role's record";
             for (const std::string& line : truth)
             {
                 std::printf("walk from registration: truth %s\n", line.c_str());
                 EXPECT_NE(line.rfind("disagrees ", 0), 0u) << "truth " << line;
             }
             // The tutorial's draw and summon, its missions' awards: each
             // window follows them.
             ExpectWindowsFollowTheirActions(lines, "walk from registration");
             // Each box the walk opened over another stood in front of it.
             for (const std::string& popup : LinesStartingWith(lines, "probe: popup "))
                 EXPECT_EQ(popup.find(" False"), std::string::npos) << "behind what opened it: " << popup;
             for (const std::string& line : LinesStartingWith(lines, "probe: settled "))
                 if (line.find(".open.") != std::string::npos)
                     std::printf("walk from registration: %s\n", line.c_str());
             ExpectTheFirstStartsGallery(output);
             // One player number: the one the player information shows is
             // the one the friends' page gives him to be found by.
             const auto digits = [&](const std::string& head, const std::string& window) {
                 std::string number;
                 for (const std::string& line : LinesStartingWith(lines, head))
                 {
                     if (line.find("\" in " + window) == std::string::npos) continue;
                     for (char c : line.substr(head.size(), line.find('"', head.size()) - head.size()))
                         if (c >= '0' && c <= '9') number += c;
                     break;
                 }
                 return number;
             };
             const std::string sheet = digits("probe: shown Id \"", "PlayerInfoWindow"), friends = digits("probe: shown MyNumber \"", "FriendsWindow");
             EXPECT_FALSE(sheet.empty()) << lines;
             EXPECT_EQ(sheet, friends) << "the player information's number and the friends' page's";
         },
         .member = nullptr,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) { KeepTheFirstStartsGallery(run.root, "first-start"); },
         .before = RegisterByName("GameLoginWindow.open", "roadie", "secret12") + TheServerListAndBack("servers") +
             TapTheServerEntry("GameLoginWindow.settled.after.ServerSelectWindow.gone.1") + CreateTheRole("RoleNameWindow.open", "Rhea") +
             afterTheServerList.timeline,
         .walkFrom = "MainMenuWindow.settled.10",
         .walkBefore = {{"MainMenuWindow", 10}, {"TaskListWindow", 1}, {"MissionWindow", 5}, {"TeamPrepareWindow", 3}, {"TeamEditWindow", 3}, {"LuckyDrawListWindow", 1},
                        {"MessageLineWindow", 2}, {"MessageWindow", 2}, {"BeastAttrWindow", 2}, {"CardStoreWindow", 2}}},
        // The finger: a new member registers, creates the role and plays the
        // whole tutorial tapping only where the guide's pointer stands, read
        // from the screen (its place and the control a tap there reaches),
        // and each talk's and window's Next once its words are read on the
        // player's clock. It fails where a step shows no pointer, the pointer
        // stands on nothing or beside what a tap reaches, words leave before
        // their reading time, or a tap changes nothing on the screen.
        {.name = "TheFingerPlaysTheWholeTutorialByThePointersAlone",
         .rules = "{new_roles, tutorial}.\n",
         .end = "finger.done",
         .shown = {"probe: finger: the guide is over at step 113001000"},
         .notShown = {"probe: finger fails"},
         .member = nullptr,
         .before = RegisterByName("GameLoginWindow.open", "finger1", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea") + FingerTaps(120)},
        // The play session as a player starts it, with the tutorial on: a
        // new member registers, creates the role and plays the tutorial
        // through (its three missions, the first draw and the beast) by the
        // guide's pointers; then takes a first clear's mail, says a line in
        // the world chat (the world's chat keeps it), joins the server's
        // guild, buys the coin pouch in the store, strengthens a card,
        // enters the arena's auditions, wins a ladder fight, and quits.
        // Started again on the same device he signs in with his password,
        // the saved server is entered at once, the menu shows the role as the
        // first start left it, and the bar's guild opens the member's guild
        // screen; the tutorial stays over: no talk or pointer of it on the
        // way back. Both starts' windows are read by the legibility check,
        // and the game server saw the session in order.
        {.name = "ThePlaySessionFromRegistrationPlaysTheTutorialAndComesBackAsItWas",
         .timeline =
             // The mail, its first mail and its take, the mail window's close.
             TapAt("MainMenuWindow.settled.10", 20, 145, 450) + TapAt("MailWindow.settled.1", 20, 160, 90) +
                 TapAt("MailInfoWindow.settled.1", 20, 85, 355) + TapAt("MailWindow.settled.2", 20, 290, 30)
             // The chat: a line typed into the world's input and sent, the close.
             + TapAt("MainMenuWindow.settled.11", 20, 175, 450) + TapAt("ChatWindow.settled.1", 20, 112, 390) +
                 "at mark ChatWindow.settled.1 +30 text \"Hello, forest\"\n" + TapAt("ChatWindow.settled.1", 40, 267, 390) +
                 TapAt("ChatWindow.settled.1", 100, 285, 80)
             // The guild: the window of a player without one, its join, the
             // server's guild's row, its apply (a member at once), its close and the
             // list's.
             + TapAt("MainMenuWindow.settled.12", 20, 205, 450) + TapAt("GuildMainNoJoinWindow.settled.1", 20, 160, 240) +
                 TapAt("GuildSearchWindow.settled.1", 20, 260, 130) + TapAt("GuildSeeMainWindow.settled.1", 20, 235, 405) +
                 TapAt("GuildSeeMainWindow.settled.1", 80, 295, 20) + TapAt("GuildSearchWindow.settled.2", 20, 295, 20)
             // The store from the shop group (the join went through a menu, the
             // twelfth, that gave way to the list at once): the coin pouch's buy,
             // the buy box's buy, the OK of the box that tells it, the store's close.
             + TapAt("MainMenuWindow.settled.14", 20, 55, 450) + TapAt("MainMenuWindow.settled.14", 60, 35, 390) +
                 TapAt("StoreWindow.settled.1", 20, 134, 252) + TapAt("BuyWindow.settled.1", 20, 100, 360) +
                 TapAt("MessageWindow.settled.3", 20, 160, 267) + TapAt("MessageWindow.left.3", 20, 160, 350)
             // The strengthening from the shop group the store was opened from: the
             // card choice, the first card and its confirm, Auto, Strengthen, the
             // success box's close and the strengthening's.
             + TapAt("MainMenuWindow.settled.15", 20, 85, 350) + TapAt("IntensifyCardWindow.settled.1", 20, 85, 400) +
                 TapAt("IntensifyCardChooseWindow.settled.1", 20, 77, 125) + TapAt("IntensifyCardChooseWindow.settled.1", 60, 160, 405) +
                 TapAt("IntensifyCardChooseWindow.left.1", 20, 235, 400) + TapAt("IntensifyCardChooseWindow.left.1", 40, 166, 440) +
                 TapAt("AttributeUpSuccessWindow.settled.1", 20, 160, 305) + TapAt("AttributeUpSuccessWindow.left.1", 20, 295, 35)
             // The battle group: the hall's arena tile, "Enter now", the silver
             // group and its confirmation, and the auditions' back to the menu.
             + TapAt("MainMenuWindow.settled.16", 20, 85, 450) + TapAt("MainMenuWindow.settled.16", 60, 185, 365) +
                 TapAt("arena.hall.enter", 20, 160, 115) + TapAt("arena.register.shown", 20, 160, 300) +
                 TapAt("MessageWindow.settled.4", 20, 205, 270) + TapAt("arena.opponents.1", 20, 100, 438)
             // The ladder from the battle group the hall was opened from: its first
             // seat fought, the battle skipped by its HUD, the result's close over
             // the ladder (the battle came back through a menu, the seventeenth,
             // that gave way to the ladder at once), the ladder's close.
             + TapAt("MainMenuWindow.settled.17", 20, 85, 390) + TapAt("LaddersWindow.settled.1", 20, 70, 190) +
                 TapAt("BattleHudWindow.settled.2", 20, 205, 450) + TapAt("LadderAwardWindow.settled.1", 20, 160, 340) +
                 TapAt("LadderAwardWindow.left.1", 20, 280, 455),
         .rules = "{new_roles, tutorial}.\n",
         .end = "MainMenuWindow.settled.19",
         .shown = sessionFromRegistration,
         .nothingUnexpected = true,
         .switches = LegibilitySwitches,
         .computed = [](const std::string&, const std::string& lines) {
             for (const std::string& fault : LinesStartingWith(lines, "probe: legibility new "))
                 ADD_FAILURE() << "legibility " << fault;
             // Each window settled, and each after the session's actions
             // (the mail taken, the guild joined, the pouch bought, the card
             // strengthened, the arena entered, the ladder fight won: held
             // in the first start's check below), shows the role as the
             // server keeps it.
             for (const std::string& line : LinesStartingWith(lines, "probe: truth disagrees "))
                 ADD_FAILURE() << "truth disagrees " << line;
         },
         .records = {{"run/shared/chat-world.terms", {"Hello, forest"}, {}}},
         .member = nullptr,
         .secretsUnsaid = true,
         .checked = [](const RoadRun& run) {
             ExpectWindowsFollowTheirActions(run.lines, "play session");
             std::vector<std::string> road;
             for (const std::string& c : CommandsIn(run.game.stop()))
                 if (c == "login" || c == "role_create" || c == "mail_take" || c == "chat_send" || c == "guild.apply" || c == "shop_buy" ||
                     c == "intensify_card" || c == "ladder_fight")
                     road.push_back(c);
             EXPECT_EQ(road, (std::vector<std::string>{"login", "role_create", "mail_take", "chat_send", "guild.apply", "shop_buy",
                                                       "intensify_card", "ladder_fight", "login"}))
                 << ::testing::PrintToString(road);
         },
         .before = RegisterByName("GameLoginWindow.open", "player1", "secret12") + TapTheServerEntry("servers") +
             CreateTheRole("RoleNameWindow.open", "Rhea") + tutorial.timeline,
         .again = TypeThePassword("GameLoginWindow.open", "secret12") + TapAt("MainMenuWindow.settled.1", 20, 205, 450),
         .againEnd = "GuildMainWindow.settled.1",
         .againShown = {"probe: legibility reads ", "login: back to the saved server", "probe: shown Name \"Rhea\" in MainMenuWindow.open.1",
                        "probe: shown Gems \"5\" in MainMenuWindow.open.1",
                        "probe: shown Notice \"Welcome to the wardens.\" in GuildMainWindow.open.1"},
         .againNotShown = {"probe: mark RoleNameWindow.open", "probe: mark TalkWindow.open", "probe: guide pointer"}},
    };
}

// Every road of the table, the start's first.
std::vector<WindowRoadRow> AllWindowRoads()
{
    std::vector<WindowRoadRow> rows = StartRoads();
    for (auto table : {&WindowRoads, &PlainRoads, &FoldedRoads, &WalkRoads})
        for (WindowRoadRow& row : table())
            rows.push_back(std::move(row));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowRoad, testing::ValuesIn(AllWindowRoads()),
                         [](const testing::TestParamInfo<WindowRoadRow>& info) { return std::string(info.param.name); });


// ---- The roads through a hostile relay ----
// The player of the run command on a road of the table (the tutorial from
// registration and the menu walk after it, or the returning member's menu
// walk), with the hostile relay between it and its game server: the relay
// damages the first reply to one command with one kind of damage (a wrong
// serial, a dropped frame, a key missing, a value of the wrong type, a
// number past 32 bits, a negative or huge count, a cut frame, the
// connection closed mid-reply, bytes that are no text). Each run ends by
// itself with the damage dealt with: words and a way on standing when the
// game comes to rest, a connection truly lost (one box), or the reply read
// or refused in the log while the road goes on to its end. None leaves the
// player in silence. NUVRA_HOSTILE_SWEEP runs every kind on every target,
// for the figures; the suite runs one seeded kind a target.
struct HostileRoadCase
{
    const char* road;
    // What the damaged reply serves, for the case's name.
    const char* target;
    const char* command;
    // The damage's kind, or "all" for one the relay draws by the seed.
    std::string kind;
    int seed;
};

void PrintTo(const HostileRoadCase& c, std::ostream* os) { *os << c.target << " " << c.kind; }

namespace
{
const char* const kTutorialRoad = "TheMenuWalkFromRegistrationPlaysTheTutorialAndReachesEveryControl";
const char* const kMenuWalk = "TheMenuWalkReachesEveryControlsWindowAndComesBack";

// A step of the login chain, a step of the refresh after it, a list a
// window of the walk asks for, the first push the server sends, and the
// state the menu asks for in the background while it stands.
const HostileRoadCase kHostileTargets[] = {
    {kTutorialRoad, "LoginStep", "player_info", "all", 1},
    {kTutorialRoad, "RefreshStep", "ladder_info", "all", 2},
    {kMenuWalk, "WindowList", "friend_overview", "all", 3},
    {kMenuWalk, "Push", "p_event", "all", 4},
    {kMenuWalk, "BackgroundList", "online_award", "all", 5},
};

const char* const kDamageKinds[] = {"WrongSerial", "DroppedFrame", "KeyMissing", "WrongType", "PastThirtyTwoBits",
                                    "NegativeCount", "HugeCount", "CutFrame", "ClosedMidReply", "NoText"};

std::vector<HostileRoadCase> HostileRoadCases()
{
    std::vector<HostileRoadCase> cases;
    for (const HostileRoadCase& target : kHostileTargets)
    {
        if (getenv("NUVRA_HOSTILE_SWEEP") == nullptr)
        {
            cases.push_back(target);
            continue;
        }
        for (const char* kind : kDamageKinds)
        {
            HostileRoadCase c = target;
            c.kind = kind;
            cases.push_back(c);
        }
    }
    return cases;
}
} // namespace

class HostileRoad : public GameRoad, public ::testing::WithParamInterface<HostileRoadCase>
{
};

TEST_P(HostileRoad, EndsEveryDamagedReplyInWordsOrGoesOn)
{
    const HostileRoadCase& c = GetParam();
    std::vector<WindowRoadRow> rows = AllWindowRoads();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const WindowRoadRow& r) { return c.road == std::string(r.name); });
    ASSERT_NE(found, rows.end()) << c.road;
    const WindowRoadRow& row = *found;
    if (row.member != nullptr)
        seedReturningMember(row.member);
    if (row.setup)
        row.setup(root);
    if (row.seeded)
        row.seeded(root, memberId, memberToken);
    relayArgs = {std::to_string(c.seed), "1", c.kind, c.command, "1"};
    startServers(row.fault, row.rulesNow != nullptr ? row.rules + row.rulesNow() : row.rules, row.delayMs, "");
    writeRunBundle();
    const Walk chain = row.walkFrom != nullptr ? WalkTheMenu(row.steps, row.walkFrom, row.walkBefore) : WalkTheMenu(row.steps);
    const std::string end = *row.end ? row.end : chain.end;
    setenv("NUVRA_ROAD_END", end.c_str(), 1);
    for (const auto& [name, value] : row.switches)
        setenv(name, value, 1);
    // A run the damage stops comes to rest short of its end, at the box
    // that tells it: that is one of the ways it may end.
    restExpected = true;
    setenv("NUVRA_ROAD_REST_AT_BOX", "1", 1);
    // A run that hangs is ended by the probe well before the default limit,
    // a few times the longest walk's own time.
    const bool limitNamed = getenv("NUVRA_ROAD_SECONDS") != nullptr;
    if (!limitNamed)
        setenv("NUVRA_ROAD_SECONDS", std::to_string(static_cast<int>(420 * NUVRA_ROAD_TIME_FACTOR)).c_str(), 1);
    const int ran = runPlayer(row.before + chain.timeline + row.timeline, row.frames);
    if (!limitNamed)
        unsetenv("NUVRA_ROAD_SECONDS");
    unsetenv("NUVRA_ROAD_REST_AT_BOX");
    for (const auto& [name, value] : row.switches)
        unsetenv(name);
    ASSERT_EQ(ran, 0) << output;
    const std::string lines = LogLines();
    const std::vector<std::string> damaged = LinesStartingWith(relay->stop(), "relay: damaged ");
    ASSERT_EQ(damaged.size(), 1u) << "the relay damaged no reply to " << c.command << "\n" << lines;

    size_t lostBoxes = 0;
    bool refused = false;
    for (const std::string& line : LinesStartingWith(lines, "probe: shown "))
    {
        if (line.find("The connection to the server was lost") != std::string::npos && line.find(".settled.") != std::string::npos)
            lostBoxes++;
        for (const char* words : {"The server did not answer in time.", "The server's answer could not be read.",
                                  "Part of the game's data could not be loaded."})
            refused = refused || line.find(words) != std::string::npos;
    }
    const std::vector<std::string> rest = LinesStartingWith(lines, "probe: at rest without mark ");
    const bool boxAtRest = !rest.empty() && (rest.front().find("MessageWindow") != std::string::npos ||
                                             rest.front().find("MessageLineWindow") != std::string::npos);
    const bool atEnd = said("probe: quit at end " + end);
    // A refusal the log alone tells: a background list the game does
    // without, or a step it went on from.
    const bool refusedInLog = said(": request refused: ") || said("refresh: step ") || said(" not read: ");
    const char* outcome = lostBoxes > 0         ? "a connection lost"
                          : refused || boxAtRest ? "words and a way on"
                          : atEnd && refusedInLog ? "refused in the log, the road went on"
                          : atEnd               ? "read, the road went on"
                                                : "silence";
    // The wait from the damage to the first box the player is shown after
    // it, by the relay's and the probe's clocks (both unix ms).
    long long waited = -1;
    const size_t at = damaged.front().rfind(" at unix ms ");
    const long long damagedMs = at == std::string::npos ? 0 : std::atoll(damaged.front().c_str() + at + 12);
    for (const std::string& mark : LinesStartingWith(lines, "probe: mark "))
    {
        const size_t ms = mark.rfind(", unix ms ");
        if (ms == std::string::npos || damagedMs == 0 || waited >= 0)
            continue;
        const bool box = mark.find("MessageWindow.open.") != std::string::npos || mark.find("MessageLineWindow.open.") != std::string::npos;
        const long long t = std::atoll(mark.c_str() + ms + 10);
        if (box && t >= damagedMs)
            waited = t - damagedMs;
    }
    const bool told = lostBoxes > 0 || refused || boxAtRest;
    std::printf("hostile road: %s %s: %s -> %s", c.target, c.kind.c_str(), damaged.front().c_str(), outcome);
    if (told)
        std::printf(", box after %lld ms", waited);
    std::printf("\n");
    // What the player's log says of a damage no box told, for the record.
    if (!told)
    {
        std::istringstream in(output);
        int shownLines = 0;
        for (std::string line; std::getline(in, line) && shownLines < 4;)
            if (line.find("request refused") != std::string::npos || line.find("refresh: step") != std::string::npos ||
                line.find(" not read: ") != std::string::npos ||
                line.find("malformed message") != std::string::npos || line.find("matches no request") != std::string::npos)
            {
                std::printf("hostile road:   %s\n", line.substr(0, 300).c_str());
                shownLines++;
            }
    }
    // Every run ends by itself: at its end, or at rest where the damage
    // left it, never by the probe's limit.
    const std::vector<std::string> quit = LinesStartingWith(lines, "probe: quit at ");
    EXPECT_FALSE(said("probe: quit at time limit")) << (quit.empty() ? std::string("(no quit line)") : quit.front()) << "\n" << lines;
    if (!told && !quit.empty())
        std::printf("hostile road:   %s\n", quit.front().substr(0, 300).c_str());
    EXPECT_STRNE(outcome, "silence") << "the player was left without words after " << damaged.front() << "\n"
                                     << (rest.empty() ? std::string("(no rest line)") : rest.front()) << "\n" << lines;
    // A connection lost is told once, whatever the requests it took (or
    // not at all, where the game's own reconnection brings it back); one
    // bad reply is no lost connection.
    EXPECT_LE(lostBoxes, 1u) << lines;
    if (damaged.front().find("ClosedMidReply") == std::string::npos)
        EXPECT_EQ(lostBoxes, 0u) << "one bad reply is no lost connection\n" << lines;
}

INSTANTIATE_TEST_SUITE_P(Relayed, HostileRoad, testing::ValuesIn(HostileRoadCases()),
                         [](const testing::TestParamInfo<HostileRoadCase>& info) {
                             return std::string(info.param.target) + (info.param.kind == "all" ? std::string("Seeded") : info.param.kind);
                         });
