// The road tests' shared runner: the rows' form, the run each row leaves, and
// the helpers and set-ups the feature tables share.
#pragma once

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

std::string ReadText(const fs::path& file);

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix);

void ExpectWindowsFollowTheirActions(const std::string& lines, const char* road);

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

std::string TypeThePassword(const std::string& mark, const std::string& password);

std::string RegisterByName(const std::string& mark, const std::string& user, const std::string& password);

std::string TapTheServerEntry(const std::string& mark);

std::string CreateTheRole(const std::string& mark, const std::string& name);

fs::path InRoadBuild(const char* builtAt);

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

double NoticeTabX(int position);

std::string DragNoticeTabs(const std::string& mark, int position);

std::string TapNoticeTab(const std::string& mark, int offset, int position);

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

Walk WalkTheMenu(const std::vector<WalkStep>& steps, const std::string& from = "MainMenuWindow.settled.1",
                 const std::map<std::string, int>& before = {{"MainMenuWindow", 1}});

std::string TapOn(const std::string& mark, int offset, double x, double y, const std::string& target);

// The chapter map's node at the tap's height: the map stands its nodes
// sideways by chance.
constexpr const char* ChapterMapNode = "MissionChapterWindow/Content/Scroll/Path/*";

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

Walk TapChain(const std::vector<ChainTap>& taps, const std::string& end);

std::string SwipeUpAt(const std::string& mark, int offset, double x, double fromY, double toY);

int ShownStamina(const std::string& lines, const std::string& settled);

std::string SwipeAt(const std::string& mark, int offset, double fromX, double toX, double y);

std::string DragBetween(const std::string& mark, int offset, double fromX, double fromY, double toX, double toY);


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

std::string Settled(const std::string& window);

extern const std::vector<std::pair<const char*, const char*>> LegibilitySwitches;

std::vector<std::string> CommandsIn(const std::string& served);

std::string TodayAsTheServerTerm();

// The feature tables, collected by AllWindowRoads() in the runner.
std::vector<WindowRoadRow> StartRoads();
std::vector<WindowRoadRow> TutorialRoads();
std::vector<WindowRoadRow> GuildRoads();
std::vector<WindowRoadRow> MinesRoads();
std::vector<WindowRoadRow> ArenaRoads();
std::vector<WindowRoadRow> NoticesRoads();
std::vector<WindowRoadRow> MailAndFriendsRoads();
std::vector<WindowRoadRow> MissionsAndBattlesRoads();
std::vector<WindowRoadRow> ShopsAndDrawsRoads();
std::vector<WindowRoadRow> CardsAndGearRoads();
std::vector<WindowRoadRow> MenuRoads();
