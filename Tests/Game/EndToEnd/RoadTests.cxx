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
#include <set>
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

#include "Tests/Game/EndToEnd/RoadTests.h"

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

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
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

// The login window's server entry, once the SDK has delivered the servers.
std::string TapTheServerEntry(const std::string& mark)
{
    const std::string at = "at mark " + mark + " +";
    return at + "30 begin touch 5 at 160,350\n" + at + "31 end touch 5\n";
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

namespace
{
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
} // namespace

// A path of the build, given where it was when this program was built.
fs::path InRoadBuild(const char* builtAt)
{
    return RoadBuildFolder() / fs::path(builtAt).lexically_relative(NUVRA_ROAD_BUILD_DIR);
}

namespace
{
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

// The menu's group buttons on its bar.
struct GroupButton
{
    const char* name;
    double x, y;
};
const GroupButton kGroupButtons[] = {{"Panel1", 55, 450}, {"Panel2", 85, 450}, {"Panel4", 115, 450}, {"More", 295, 450}};

// The walk starts on the free menu at the mark `from`, after the windows
// `before` counts have each come (and, but for the menu, gone): a walk
// after the tutorial counts on from the tutorial's windows.
Walk WalkTheMenu(const std::vector<WalkStep>& steps, const std::string& from,
                 const std::map<std::string, int>& before)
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
    // The arena's challenge, used on the day the role's beaten opponent
    // was beaten, falls on the day the gallery runs: the server counts
    // the day's challenges anew on any other day.
    static std::string ArenaToday(std::string role)
    {
        const std::string stale = "day => {2000, 1, 1}";
        const size_t at = role.find(stale);
        if (at == std::string::npos)
            return role;
        const std::time_t now = std::time(nullptr);
        const std::tm day = *std::localtime(&now);
        role.replace(at, stale.size(), "day => {" + std::to_string(day.tm_year + 1900) + ", " + std::to_string(day.tm_mon + 1) + ", " +
                                           std::to_string(day.tm_mday) + "}");
        return role;
    }

    // The seeded role's rules, after a role-state run's own.
    static std::string Rules(const RoleStateRun* run)
    {
        const std::string role = ArenaToday(ReadText(NUVRA_SOURCE_DIR "/Tests/Game/Gallery/seeded-role.terms"));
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
    // server's own call for the wardens, whose name links their guild,
    // said in the quarter hour before the member signs in, so they stand
    // in time before what he says himself.
    fs::create_directories(root / "run/shared");
    const long long chatStart = static_cast<long long>(std::time(nullptr)) - 900;
    std::ofstream(root / "run/shared/chat-world.terms")
        << "{shared_record, 1, #{lines => [\n"
           "  {3, {{\"\", \"\", 0, 2, {'$clock', " << chatStart + 120 << "}, 5, 0, \"The [url=guild:g1]Forest Wardens[/url] take in new members.\", {}}, {\"\", \"\", 0}}},\n"
           "  {2, {{\"p1002\", \"Fin\", 0, 1, {'$clock', " << chatStart + 60 << "}, 1, 0, \"Anyone for the tower tonight?\", {}}, {\"\", \"\", 0}}},\n"
           "  {1, {{\"p1002\", \"Fin\", 0, 1, {'$clock', " << chatStart << "}, 1, 0, \"The wardens meet at the gate.\", {}}, {\"\", \"\", 0}}}]}}.\n";
    // The guild's first realm, opened an hour ago by its funds, as the
    // realm module keeps it: Ann and Fin have fought its gate twice each;
    // an earlier realm's prize went to Fin. Its shop and its skill hall are
    // built (level 1), so the guild home's shop tab and the buildings open.
    const long long opened = static_cast<long long>(std::time(nullptr)) - 3600;
    std::ofstream(root / "run/shared/guild-g1.terms")
        << "{shared_record, 1, #{spent => 500, buildings => #{<<\"2\">> => 1, <<\"3\">> => 1, <<\"4\">> => 1}, allocations => [{1, <<\"Fin\">>, " << opened - 86400 << "}], realms => #{1 => #{opened => true, started => " << opened << ", openings => 1,\n"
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

std::string SwipeUpAt(const std::string& mark, int offset, double x, double fromY, double toY);

std::string SwipeUpAt(const std::string& mark, int offset, double x, double fromY, double toY);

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
    if (!row.goldens.empty() || !row.goldensUnless.empty())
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

// The game server's requests in a log, by command, the keep-alive left out.
std::vector<std::string> CommandsIn(const std::string& served)
{
    std::vector<std::string> out;
    for (const std::string& r : LinesStartingWith(served, "REQUEST "))
        if (r.substr(0, r.find(' ')) != "ping")
            out.push_back(r.substr(0, r.find(' ')));
    return out;
}

// Today as the server's records name a day, "{2026, 12, 31}".
std::string TodayAsTheServerTerm()
{
    const std::time_t now = std::time(nullptr);
    const std::tm day = *std::localtime(&now);
    return "{" + std::to_string(day.tm_year + 1900) + ", " + std::to_string(day.tm_mon + 1) + ", " + std::to_string(day.tm_mday) + "}";
}

// Every road of the table, the start's first.
std::vector<WindowRoadRow> AllWindowRoads()
{
    std::vector<WindowRoadRow> rows = StartRoads();
    for (auto table : {&TutorialRoads, &GuildRoads, &MinesRoads, &ArenaRoads, &NoticesRoads, &MailAndFriendsRoads, &MissionsAndBattlesRoads, &ShopsAndDrawsRoads, &CardsAndGearRoads, &MenuRoads})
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

// The connection closed mid-reply where the game reconnects silently: under
// the first push (a step of the refresh waits on its reply) and under the
// menu's background state. The requests the close left unanswered are asked
// again once the game has logged in again.
const HostileRoadCase kSilentReconnections[] = {
    {kMenuWalk, "Push", "p_event", "ClosedMidReply", 4},
    {kMenuWalk, "BackgroundList", "online_award", "ClosedMidReply", 5},
};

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
    // The sweep has these among its kinds.
    if (getenv("NUVRA_HOSTILE_SWEEP") == nullptr)
        cases.insert(cases.end(), std::begin(kSilentReconnections), std::end(kSilentReconnections));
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
    const std::string relayed = relay->stop();
    const std::vector<std::string> damaged = LinesStartingWith(relayed, "relay: damaged ");
    ASSERT_EQ(damaged.size(), 1u) << "the relay damaged no reply to " << c.command << "\n" << lines;

    size_t lostBoxes = 0;
    bool refused = false;
    for (const std::string& line : LinesStartingWith(lines, "probe: shown "))
    {
        if (line.find("The connection to the server was lost") != std::string::npos && line.find(".settled.") != std::string::npos)
            lostBoxes++;
        for (const char* words : {"The server did not answer in time.", "The server's answer could not be read.",
                                  "Part of the game's data could not be loaded.", "The connection was lost before the server answered."})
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
    // A request the close left unanswered ends for its owner, unless the
    // player is told in words: one the game saw lost with its connection is
    // sent again by its port once the game has logged in again, and every
    // one reaches the server again after the close.
    std::set<std::string> lost;
    for (const std::string& line : LinesStartingWith(relayed, "relay: unanswered at the close "))
        lost.insert(line.substr(0, line.find(" at unix ms ")));
    std::set<std::string> lostInGame;
    for (size_t at = output.find("request ended: connection lost under "); at != std::string::npos;
         at = output.find("request ended: connection lost under ", at + 1))
    {
        const size_t from = at + std::strlen("request ended: connection lost under ");
        lostInGame.insert(output.substr(from, output.find(':', from) - from));
    }
    lost.insert(lostInGame.begin(), lostInGame.end());
    std::vector<std::string> unasked;
    for (const std::string& command : lost)
    {
        const bool askedAgain = !LinesStartingWith(relayed, "relay: asked after the close " + command + " ").empty();
        const bool sentByItsPort = lostInGame.count(command) == 0 || said(": request sent again after the reconnection: " + command);
        if (!askedAgain || !sentByItsPort)
            unasked.push_back(command);
    }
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
    if (!told)
        for (const std::string& command : unasked)
            ADD_FAILURE() << "the close left " << command << " unanswered, and its port neither sent it again nor said so in words\n"
                          << relayed;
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
