// Two headless players in one session, inside a network namespace of the
// test's own where loopback is the only interface (so nothing can leave).
// The server player starts listening on a free port and logs it; the client
// player connects to it. Their scripts (the net-session fixture bundle) call
// each other, the server moves a networked object and both quit by script;
// the test reads their logs. Needs root for the namespace; otherwise it is
// skipped with the reason. Every player the test starts is ended by it.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace NetSessionTestsDetail
{
using Clock = std::chrono::steady_clock;

// Returns an empty string on success, otherwise the reason for the skip. It moves the calling
// process itself, and the players forked later inherit the namespace. Each test calls it again and
// gets a fresh namespace, which is why adding the same address a second time does not fail.
std::string EnterOwnNetworkNamespace()
{
    if (geteuid() != 0)
        return "not root";
    if (unshare(CLONE_NEWNET) != 0)
        return "unshare(CLONE_NEWNET) failed";
    if (std::system("ip link set lo up") != 0)
        return "ip link set lo up failed";
    // A second loopback address: the server's only one besides 127.0.0.1,
    // so its host row names it. As a /32 it is also the source of what is
    // sent to it, so replies of a server bound to any address come from the
    // address the client connected to.
    if (std::system("ip addr add 127.0.0.2/32 dev lo") != 0)
        return "ip addr add 127.0.0.2/32 dev lo failed";
    // The range of group IDs that may open ICMP echo sockets without raw socket rights. The
    // setting belongs to the network namespace, so it has to be written after unshare.
    std::ofstream range("/proc/sys/net/ipv4/ping_group_range");
    range << "0 2147483647";
    return std::string();
}

// Reads the whole file anew on each call. A file that cannot be opened gives an empty string, so a
// poll treats it like a log without the wanted line.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One player process with its output in a file.
struct PlayerProcess
{
    // Positive while there is a child still to be reaped, otherwise -1. Exited and End reset it
    // after waitpid, so a process ID that the system may have given to another process is not
    // signalled.
    pid_t pid = -1;
    std::string log;
    // The raw value from waitpid, to be decoded with WIFEXITED and WEXITSTATUS. It stays -1 until
    // the process has been reaped.
    int status = -1;

    // Prepares a home folder and the player's command line, then leaves the launch to Run. The
    // name picks both the home and the log, so two players in one work folder need different
    // names; otherwise the second would delete the home of the first.
    bool Start(const std::string& work, const std::string& name, const std::vector<std::string>& environment,
               const std::vector<std::string>& extra = {})
    {
        const char* build = std::getenv("NUVRA_BUILD_DIR");
        if (build == nullptr)
            return false;
        // The home is emptied before each start, so nothing a former run stored there can
        // influence this one.
        const std::string home = work + "/" + name + "-home";
        std::system(("rm -rf '" + home + "' && mkdir -p '" + home + "/Documents'").c_str());
        const std::string bundle = std::string(build) + "/test-bundles/net-session";
        if (access((bundle + "/Data/mainData").c_str(), R_OK) != 0)
        {
            ADD_FAILURE() << bundle << "/Data/mainData is missing (build net_session_test_bundle)";
            return false;
        }
        std::vector<std::string> command { std::string(build) + "/bin/player", "--headless", "--bundle", bundle, "--home",
            home };
        command.insert(command.end(), extra.begin(), extra.end());
        return Run(work, name, environment, command);
    }

    // False, with the reason as the test's failure, when the program or
    // the folder for its log is missing.
    bool Run(const std::string& work, const std::string& name, const std::vector<std::string>& environment,
             const std::vector<std::string>& command)
    {
        // Set before anything can fail, so that Output refers to this process's own file from here
        // on.
        log = work + "/" + name + ".log";
        if (access(command[0].c_str(), X_OK) != 0)
        {
            ADD_FAILURE() << command[0] << " cannot be run: " << std::strerror(errno);
            return false;
        }
        // Opened and emptied by the parent before the fork. A wait that starts right afterwards
        // therefore cannot find a line left by an earlier run, and a failure to open can still be
        // reported as a test failure.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0)
        {
            ADD_FAILURE() << "cannot write " << log << ": " << std::strerror(errno);
            return false;
        }
        // The parent gets the child's ID, or -1 if the fork failed, and returns here. True means
        // that a child exists, not that the program started: a failed execv shows up later as exit
        // status 127.
        pid = fork();
        if (pid != 0)
        {
            close(out);
            return pid > 0;
        }
        // Both descriptors share one file offset, so standard output and errors follow each other
        // in the log instead of overwriting each other.
        dup2(out, 1);
        dup2(out, 2);
        // The entries are added to the inherited environment and replace variables of the same
        // name. putenv keeps the pointer instead of copying the text; the strings stay alive until
        // execv takes over.
        for (const std::string& entry : environment)
            putenv(const_cast<char*>(entry.c_str()));
        std::vector<char*> arguments;
        for (const std::string& argument : command)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the argument list by this null pointer.
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        // Reached when execv fails. _exit skips the exit handlers and stream buffers copied from
        // the test process, which would otherwise run or be flushed a second time in the child.
        _exit(127);
    }

    // Polls without blocking. The call that finds the process ended also reaps it, stores its
    // status and clears pid, so later calls keep returning true. A process that was not started
    // counts as exited too.
    bool Exited()
    {
        if (pid <= 0)
            return true;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            pid = -1;
            return true;
        }
        return false;
    }

    // Kills and reaps a process that is still running, blocking until it is gone. If Exited has
    // already reaped it, nothing happens and the real exit status is kept. A process killed here
    // has a status for which WIFEXITED is false.
    void End()
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            pid = -1;
        }
    }

    std::string Output() const { return ReadFile(log); }
    // Ends the process even when a failed ASSERT leaves the test early. A copy would hold the same
    // pid and end the process when destroyed, so pass these objects by reference.
    ~PlayerProcess() { End(); }
};

// The limit of every wait on a player's or tool's line: only a hang
// reaches it, however loaded the machine.
constexpr double kHangSeconds = 240;

// Polls every 20 ms until done returns true or the time is up. Since done is called repeatedly, it
// must bear repetition.
bool WaitFor(const std::function<bool()>& done, double seconds = kHangSeconds)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end)
    {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts.
    return done();
}

// As above, and false as soon as the process ends without the line: a
// player or tool that failed to start ends the wait at once (its output
// tells why).
bool WaitFor(PlayerProcess& process, const std::function<bool()>& done)
{
    // done is asked again after the wait because the process may write its line and exit between
    // the two checks. In that case the first done() was false and Exited() ends the wait, but the
    // second done() reads the finished log and finds the line. On success done therefore runs at
    // least twice.
    return WaitFor([&] { return done() || process.Exited(); }) && done();
}

// Gives each test a fresh network namespace and a folder for logs and homes. The folder is left in
// place afterwards, so the logs can be read after a failure.
class NetSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = EnterOwnNetworkNamespace();
        // Skipping in SetUp also keeps the test body from running, so no player is started in the
        // machine's own network.
        if (!why.empty())
            GTEST_SKIP() << "needs its own network namespace: " << why;
        const char* build = std::getenv("NUVRA_BUILD_DIR");
        // A fatal failure here stops the test before its body, which is why the tests can build
        // strings from this variable without checking it for null.
        ASSERT_NE(build, nullptr);
        // The process ID keeps test programs that run at the same time apart. Tests within one
        // program share the folder, hence the different name prefixes such as kill- and guid- in
        // the tests below.
        work = std::string(build) + "/Testing/net-session-" + std::to_string(getpid());
        std::system(("mkdir -p '" + work + "'").c_str());
    }

    std::string work;
};
}

using namespace NetSessionTestsDetail;

// The start order follows the ports. Each tool is asked for port 0, logs the port it really got,
// and that number goes to the players through their environment; for example \"netservers master
// port=41000\" becomes NUVRA_MASTER_PORT=41000. The server's port reaches the client in the same
// way. The checks run on the complete logs after all four processes have ended.
TEST_F(NetSessionTest, TwoPlayersMeetThroughTheMasterServerTestTheirConnectionCallEachOtherSynchroniseAndQuitByScript)
{
    PlayerProcess master;
    ASSERT_TRUE(master.Run(work, "master", {},
        { std::string(std::getenv("NUVRA_BUILD_DIR")) + "/bin/netservers", "--role", "master", "--port", "0" }));
    std::string masterPort;
    ASSERT_TRUE(WaitFor(master, [&] {
        std::smatch port;
        const std::string text = master.Output();
        if (!std::regex_search(text, port, std::regex("netservers master port=([0-9]+)")))
            return false;
        // The match refers to characters inside text, which is gone when the lambda returns, so
        // the digits are copied out here.
        masterPort = port[1];
        return true;
    })) << master.Output();
    const std::string masterEntry = "NUVRA_MASTER_PORT=" + masterPort;
    PlayerProcess tester;
    ASSERT_TRUE(tester.Run(work, "tester", {},
        { std::string(std::getenv("NUVRA_BUILD_DIR")) + "/bin/netservers", "--role", "tester", "--port", "0" }));
    std::string testerPort;
    ASSERT_TRUE(WaitFor(tester, [&] {
        std::smatch port;
        const std::string text = tester.Output();
        if (!std::regex_search(text, port, std::regex("netservers tester port=([0-9]+)")))
            return false;
        testerPort = port[1];
        return true;
    })) << tester.Output();
    const std::string testerEntry = "NUVRA_TESTER_PORT=" + testerPort;

    PlayerProcess server;
    // Mono takes additional runtime options from MONO_ENV_OPTIONS; -O=-float32 switches off its
    // float32 optimisation. Both players get the same setting.
    ASSERT_TRUE(server.Start(work, "server",
        { "NUVRA_NET_ROLE=server", "MONO_ENV_OPTIONS=-O=-float32", masterEntry, testerEntry }));
    std::smatch found;
    std::string port;
    ASSERT_TRUE(WaitFor(server, [&] {
        const std::string text = server.Output();
        if (!std::regex_search(text, found, std::regex("net server port ([0-9]+)")))
            return false;
        // found outlives text, the string it points into, so after the wait the copied port is
        // what may be used, not the match.
        port = found[1];
        return true;
    })) << server.Output();
    // The script has to log the port that was really bound, not the 0 that stands for any free
    // port.
    EXPECT_NE(port, "0");

    PlayerProcess client;
    const std::string portEntry = "NUVRA_NET_PORT=" + port;
    ASSERT_TRUE(client.Start(work, "client", { "NUVRA_NET_ROLE=client", "MONO_ENV_OPTIONS=-O=-float32", portEntry, masterEntry,
                                             testerEntry }));
    // Because of the short circuit the client is not polled until the server has exited. A client
    // that finishes first stays unreaped until then, and its exit status is kept for the later
    // call.
    const bool ended = WaitFor([&] { return server.Exited() && client.Exited(); });
    // The processes are ended before their logs are read, so the logs are final. After a
    // successful wait these calls change nothing for the players; after a time-out they stop
    // whatever still runs. The two tools do not quit by themselves and are ended here in either
    // case.
    server.End();
    client.End();
    master.End();
    tester.End();
    const std::string serverLog = server.Output();
    const std::string clientLog = client.Output();
    ASSERT_TRUE(ended) << "server:\n" << serverLog << "\nclient:\n" << clientLog;

    struct Line
    {
        // Points to one of the two log strings above. The address also tells the failure message
        // which player is meant, so the rows must point to these very strings and not to copies.
        const std::string* log;
        const char* text;
    };
    // Each text is searched for on its own, anywhere in its log. Neither the order of the lines
    // nor how often they occur is checked, and a text may be just the beginning of a longer line.
    const Line expected[] = {
        { &serverLog, "net server start NoError" },
        { &serverLog, "net OnServerInitialized 0" },
        { &serverLog, "net OnMasterServerEvent RegistrationSucceeded" },
        // A running server with a (loopback) public address: the tester
        // reaches its port.
        { &serverLog, "net server connection test PublicIPIsConnectable" },
        // The server's own buffered call runs at once on the server.
        { &serverLog, "net Greet hello 7 1,2,3 from -1 fresh" },
        { &serverLog, "net OnPlayerConnected 1 connections 1" },
        { &serverLog, "net Reply pong 1 from 1 view SceneID: 1 Level Prefix: 0" },
        // The client's avatar, with IDs from the client's batch.
        { &serverLog, "net avatar from 1 owner 1 at 5 theirs" },
        { &serverLog, "net OnPlayerDisconnected 1" },
        { &serverLog, "net quit" },
        { &clientLog, "net OnMasterServerEvent HostListReceived" },
        // One player and the server of a limit of 4 and the server.
        { &clientLog, "net client found session two players 1/5 at 127.0.0.2" },
        { &clientLog, "net client connect NoError" },
        { &clientLog, "net OnConnectedToServer player 1" },
        // Buffered before the client came: replayed to it on joining.
        { &clientLog, "net Greet hello 7 1,2,3 from 0 fresh" },
        { &clientLog, "net Answer 42 from 0" },
        { &clientLog, "net avatar from -1 owner 1 at 5 mine" },
        { &clientLog, "net client instantiated True" },
        { &clientLog, "net client saw the mover move" },
        { &clientLog, "net ping 127.0.0.1 answered" },
        // 127.0.0.2 counts as a public address (only 127.0.0.1 does not), and
        // the client runs no server: 4 at once, with no traffic.
        { &clientLog, "net connection test PublicIPNoServerStarted" },
        { &clientLog, "net OnDisconnectedFromServer Disconnected" },
        { &clientLog, "net quit" },
    };
    // EXPECT instead of ASSERT, so one run reports all the missing lines together.
    for (const Line& line : expected)
        EXPECT_NE(line.log->find(line.text), std::string::npos)
            << "missing \"" << line.text << "\" in the " << (line.log == &serverLog ? "server" : "client") << " log:\n"
            << *line.log;
    // A script can throw and the player still go on to log the expected lines, so the word itself
    // counts as a failure in either log.
    for (const std::string* log : { &serverLog, &clientLog })
        EXPECT_EQ(log->find("Exception"), std::string::npos) << *log;
    // ended was true, so these are the statuses that Exited collected from players that quit on
    // their own, not the result of a kill.
    EXPECT_TRUE(WIFEXITED(server.status) && WEXITSTATUS(server.status) == 0) << serverLog;
    EXPECT_TRUE(WIFEXITED(client.status) && WEXITSTATUS(client.status) == 0) << clientLog;
}

// The client is killed once the server has seen it join, and the time until the server exits is
// measured. The server must log the disconnection although the client could not announce it.
TEST_F(NetSessionTest, AKilledClientLeavesTheServerByTheConnectionTimeOut)
{
    const std::string build = std::getenv("NUVRA_BUILD_DIR");
    // Starts one netservers role and waits for its port line. On success entry holds the complete
    // environment entry, such as NUVRA_MASTER_PORT=41000; on failure it is left as it was. The
    // result is false both when the start fails and when the tool ends without logging its port.
    auto startTool = [&](PlayerProcess& tool, const char* role, std::string& entry, const char* variable) {
        if (!tool.Run(work, std::string("kill-") + role, {}, { build + "/bin/netservers", "--role", role, "--port", "0" }))
            return false;
        return WaitFor(tool, [&] {
            std::smatch port;
            const std::string text = tool.Output();
            if (!std::regex_search(text, port, std::regex(std::string("netservers ") + role + " port=([0-9]+)")))
                return false;
            entry = std::string(variable) + "=" + std::string(port[1]);
            return true;
        });
    };
    PlayerProcess master, tester, server, client;
    std::string masterEntry, testerEntry;
    ASSERT_TRUE(startTool(master, "master", masterEntry, "NUVRA_MASTER_PORT"));
    ASSERT_TRUE(startTool(tester, "tester", testerEntry, "NUVRA_TESTER_PORT"));
    ASSERT_TRUE(server.Start(work, "kill-server", { "NUVRA_NET_ROLE=server", "MONO_ENV_OPTIONS=-O=-float32", masterEntry }));
    std::smatch found;
    std::string port;
    ASSERT_TRUE(WaitFor(server, [&] {
        const std::string text = server.Output();
        if (!std::regex_search(text, found, std::regex("net server port ([0-9]+)")))
            return false;
        port = found[1];
        return true;
    })) << server.Output();
    const std::string portEntry = "NUVRA_NET_PORT=" + port;
    ASSERT_TRUE(client.Start(work, "kill-client", { "NUVRA_NET_ROLE=client", "MONO_ENV_OPTIONS=-O=-float32", portEntry,
                                                     masterEntry, testerEntry, "NUVRA_NET_STAY=1" }));
    // The kill has to wait for this line: a client killed before it joined would leave the server
    // no player to lose.
    ASSERT_TRUE(WaitFor(server, [&] { return server.Output().find("net OnPlayerConnected 1") != std::string::npos; }))
        << server.Output() << client.Output();
    client.End(); // SIGKILL: no disconnection notice goes out
    // End returns after the client has been reaped, so the clock starts when the process is
    // certainly gone.
    const auto killed = Clock::now();
    const bool left = WaitFor([&] { return server.Exited(); });
    const double seconds = std::chrono::duration<double>(Clock::now() - killed).count();
    server.End();
    master.End();
    tester.End();
    const std::string serverLog = server.Output();
    ASSERT_TRUE(left) << serverLog;
    EXPECT_NE(serverLog.find("net OnPlayerDisconnected 1"), std::string::npos) << serverLog;
    // Only the idle time-out (10 s) can have noticed the silent client.
    EXPECT_GT(seconds, 5.0);
}

// The proxy's port goes to both players. The server then logs a second port, that of the relay,
// and the client is given this one in place of the server's own.
TEST_F(NetSessionTest, TwoPlayersMeetThroughTheRelayProxy)
{
    const std::string build = std::getenv("NUVRA_BUILD_DIR");
    // Destruction runs in reverse order, so if an ASSERT leaves the test early the client is ended
    // first, then the server, and the proxy they talk through last.
    PlayerProcess proxy, server, client;
    std::string proxyPort;
    ASSERT_TRUE(proxy.Run(work, "proxy", {}, { build + "/bin/netservers", "--role", "proxy", "--port", "0" }));
    ASSERT_TRUE(WaitFor(proxy, [&] {
        std::smatch port;
        const std::string text = proxy.Output();
        if (!std::regex_search(text, port, std::regex("netservers proxy port=([0-9]+)")))
            return false;
        proxyPort = port[1];
        return true;
    })) << proxy.Output();
    const std::string proxyEntry = "NUVRA_PROXY_PORT=" + proxyPort;
    ASSERT_TRUE(server.Start(work, "proxied-server", { "NUVRA_NET_ROLE=server", "MONO_ENV_OPTIONS=-O=-float32", proxyEntry }));
    std::string relayPort;
    ASSERT_TRUE(WaitFor(server, [&] {
        std::smatch port;
        const std::string text = server.Output();
        // The text differs from the \"net server port\" line the other tests wait for; taking that
        // one would send the client past the relay.
        if (!std::regex_search(text, port, std::regex("net server relay port ([0-9]+)")))
            return false;
        relayPort = port[1];
        return true;
    })) << server.Output();
    ASSERT_TRUE(client.Start(work, "proxied-client", { "NUVRA_NET_ROLE=client", "MONO_ENV_OPTIONS=-O=-float32",
                                                        "NUVRA_NET_PORT=" + relayPort, proxyEntry }));
    const bool ended = WaitFor([&] { return server.Exited() && client.Exited(); });
    server.End();
    client.End();
    proxy.End();
    const std::string serverLog = server.Output();
    const std::string clientLog = client.Output();
    ASSERT_TRUE(ended) << "server:\n" << serverLog << "\nclient:\n" << clientLog;
    // The -2 tells this run from a direct one, where the same callback logs 0. The other lines
    // show that calls travel both ways through the relay.
    for (const char* line : { "net OnServerInitialized -2", "net OnPlayerConnected 1", "net Reply pong 1 from 1",
             "net OnPlayerDisconnected 1" })
        EXPECT_NE(serverLog.find(line), std::string::npos) << line << "\n" << serverLog;
    for (const char* line : { "net OnConnectedToServer player 1", "net Greet hello 7 1,2,3 from 0", "net Answer 42 from 0",
             "net client saw the mover move", "net quit" })
        EXPECT_NE(clientLog.find(line), std::string::npos) << line << "\n" << clientLog;
}

// The client still receives the server's port, so a connection alone would not prove which way it
// was made. The two punchthrough lines and the \"by GUID\" ending in the logs do.
TEST_F(NetSessionTest, AClientReachesTheServerByItsGUIDThroughTheFacilitator)
{
    const std::string build = std::getenv("NUVRA_BUILD_DIR");
    auto startTool = [&](PlayerProcess& tool, const char* role, std::string& entry, const char* variable) {
        if (!tool.Run(work, std::string("guid-") + role, {}, { build + "/bin/netservers", "--role", role, "--port", "0" }))
            return false;
        return WaitFor(tool, [&] {
            std::smatch port;
            const std::string text = tool.Output();
            if (!std::regex_search(text, port, std::regex(std::string("netservers ") + role + " port=([0-9]+)")))
                return false;
            entry = std::string(variable) + "=" + std::string(port[1]);
            return true;
        });
    };
    PlayerProcess master, facilitator, server, client;
    std::string masterEntry, facilitatorEntry;
    ASSERT_TRUE(startTool(master, "master", masterEntry, "NUVRA_MASTER_PORT"));
    ASSERT_TRUE(startTool(facilitator, "facilitator", facilitatorEntry, "NUVRA_FACILITATOR_PORT"));
    ASSERT_TRUE(server.Start(work, "guid-server",
        { "NUVRA_NET_ROLE=server", "MONO_ENV_OPTIONS=-O=-float32", masterEntry, facilitatorEntry }));
    std::smatch found;
    std::string port;
    ASSERT_TRUE(WaitFor(server, [&] {
        const std::string text = server.Output();
        if (!std::regex_search(text, found, std::regex("net server port ([0-9]+)")))
            return false;
        port = found[1];
        return true;
    })) << server.Output();
    ASSERT_TRUE(client.Start(work, "guid-client", { "NUVRA_NET_ROLE=client", "MONO_ENV_OPTIONS=-O=-float32",
                                                     "NUVRA_NET_PORT=" + port, masterEntry, facilitatorEntry }));
    const bool ended = WaitFor([&] { return server.Exited() && client.Exited(); });
    server.End();
    client.End();
    master.End();
    facilitator.End();
    const std::string serverLog = server.Output();
    const std::string clientLog = client.Output();
    ASSERT_TRUE(ended) << "server:\n" << serverLog << "\nclient:\n" << clientLog;
    for (const char* line : { "Successfully accepted NAT punchthrough connection from", "net OnPlayerConnected 1",
             "net Reply pong 1 from 1", "net OnPlayerDisconnected 1" })
        EXPECT_NE(serverLog.find(line), std::string::npos) << line << "\n" << serverLog;
    for (const char* line : { "net client found session two players 1/5 at 127.0.0.2 by GUID",
             "Successfully performed NAT punchthrough to", "net OnConnectedToServer player 1", "net Answer 42 from 0",
             "net client saw the mover move", "net quit" })
        EXPECT_NE(clientLog.find(line), std::string::npos) << line << "\n" << clientLog;
}

namespace NetSessionTestsDetail
{
// A bare ENet host pair in this process: reliable packets of the given size
// bounced back and forth; round trips per second.
double BareENetRoundTrips(size_t size, double seconds)
{
    enet_initialize();
    // Port 0 lets the system choose a free port; the one actually bound is read from
    // server->address below.
    ENetAddress any { ENET_HOST_ANY, 0 };
    ENetHost* server = enet_host_create(&any, 4, 3, 0, 0);
    ENetHost* client = enet_host_create(nullptr, 1, 3, 0, 0);
    ENetAddress target;
    enet_address_set_host(&target, "127.0.0.1");
    target.port = server->address.port;
    ENetPeer* toServer = enet_host_connect(client, &target, 3, 0);
    ENetEvent event;
    bool connected = false;
    // Both hosts live on this thread, so the handshake advances only if they are serviced in turn.
    // With waits of up to 1 ms per host, 2000 rounds give up after about 4 seconds.
    for (int i = 0; i < 2000 && !connected; ++i)
    {
        enet_host_service(server, &event, 1);
        if (enet_host_service(client, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_CONNECT)
            connected = true;
    }
    std::vector<uint8_t> payload(size, 7);
    long trips = 0;
    const auto start = Clock::now();
    // Starts the exchange with a single packet. Each side answers a packet with one packet, so one
    // is under way at a time and the figure reflects delay rather than bandwidth.
    enet_peer_send(toServer, 0, enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
    // If the handshake failed, the loop is skipped and the result is 0 round trips.
    while (connected && std::chrono::duration<double>(Clock::now() - start).count() < seconds)
    {
        while (enet_host_service(server, &event, 0) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                // enet_packet_create copies the payload, so the same buffer serves all packets. A
                // sent packet passes to ENet, while a received one belongs to the receiver and has
                // to be destroyed.
                enet_peer_send(event.peer, 0, enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
                enet_packet_destroy(event.packet);
            }
        }
        // Sends the queued answer now; without the flush it would wait for the next time this host
        // is serviced.
        enet_host_flush(server);
        while (enet_host_service(client, &event, 0) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                // A trip counts when the answer is back at the client, so a packet still under way
                // at the end is not included.
                ++trips;
                enet_peer_send(toServer, 0, enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
                enet_packet_destroy(event.packet);
            }
        }
        enet_host_flush(client);
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    enet_host_destroy(client);
    enet_host_destroy(server);
    return trips / elapsed;
}
}

// Not a check: figures for the notes. Run it with
// --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'.
TEST_F(NetSessionTest, DISABLED_BenchmarkScriptRoundTripsAgainstABareENetPair)
{
    const std::string build = std::getenv("NUVRA_BUILD_DIR");
    PlayerProcess server, client;
    // Free-running frames: the players make frames as fast as they can, so
    // a round trip waits for frames, not for a display's rate.
    const std::vector<std::string> freeRunning { "--clock", "virtual" };
    ASSERT_TRUE(server.Start(work, "bench-server", { "NUVRA_NET_ROLE=server", "MONO_ENV_OPTIONS=-O=-float32",
                                                      "NUVRA_PROXY_PORT=", "NUVRA_MASTER_PORT=0" }, freeRunning));
    std::smatch found;
    std::string port;
    ASSERT_TRUE(WaitFor(server, [&] {
        const std::string text = server.Output();
        if (!std::regex_search(text, found, std::regex("net server port ([0-9]+)")))
            return false;
        port = found[1];
        return true;
    })) << server.Output();
    // Direct: the client's proxy path connects to the given port at once; a
    // proxy port of 0 is never used for anything but that choice.
    ASSERT_TRUE(client.Start(work, "bench-client", { "NUVRA_NET_ROLE=client", "MONO_ENV_OPTIONS=-O=-float32",
                                                      "NUVRA_NET_PORT=" + port, "NUVRA_NET_BENCH=3", "NUVRA_DIRECT=1",
                                                      "NUVRA_MASTER_PORT=0" }, freeRunning));
    ASSERT_TRUE(WaitFor([&] { return server.Exited() && client.Exited(); })) << client.Output();
    const std::string clientLog = client.Output();
    ASSERT_TRUE(std::regex_search(clientLog, found, std::regex("net bench ([0-9]+) round trips in ([0-9.]+) s"))) << clientLog;
    // The matches point into clientLog, which is still alive here. 1500 trips in 3.0 s, for
    // example, give 500 per second.
    const double script = std::stod(found[1]) / std::stod(found[2]);
    // Runs after both players have exited, so the two measurements do not compete for the
    // processor.
    const double bare = NetSessionTestsDetail::BareENetRoundTrips(40, 3.0);
    std::printf("script RPC round trips per second: %.0f; bare ENet pair, 40-byte reliable packets: %.0f\n", script, bare);
}
