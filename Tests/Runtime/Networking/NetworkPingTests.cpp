// Pings and local addresses inside a network namespace of the test's own,
// where loopback is the only interface: a near-zero echo to 127.0.0.1 over
// the ICMP datagram socket and over the raw fallback, the one-second time-out
// when echoes are ignored, and no local or public address. Needs root (to
// make the namespace); otherwise the tests are skipped with the reason.
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Networking/NetworkPing.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace NetworkPingTestsDetail
{
bool WriteProc(const char* path, const char* value)
{
    std::ofstream file(path);
    file << value;
    return static_cast<bool>(file);
}

// A namespace with lo up; empty on success, else why not.
std::string EnterOwnNetworkNamespace()
{
    if (geteuid() != 0)
        return "not root";
    if (unshare(CLONE_NEWNET) != 0)
        return "unshare(CLONE_NEWNET) failed";
    if (std::system("ip link set lo up") != 0)
        return "ip link set lo up failed";
    return std::string();
}

struct Measured
{
    bool done;
    int time;
    double seconds;
};

Measured Measure(const char* address)
{
    Ping* ping = new Ping(address);
    ping->Retain(); // the thread's reference
    Thread thread;
    const auto start = std::chrono::steady_clock::now();
    thread.Run(&Ping::PingThread, ping);
    thread.WaitForExit();
    Measured result { ping->GetIsDone(), ping->GetTime(),
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() };
    ping->Release();
    return result;
}

class NetworkPingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string why = EnterOwnNetworkNamespace();
        if (!why.empty())
            GTEST_SKIP() << "needs its own network namespace: " << why;
    }
};
}

using namespace NetworkPingTestsDetail;

TEST_F(NetworkPingTest, LoopbackAnswersAtOnceOverEitherSocket)
{
    for (const char* range : { "0 2147483647", "1 0" })
    {
        // "1 0" closes the ping group range, so the raw socket answers.
        ASSERT_TRUE(WriteProc("/proc/sys/net/ipv4/ping_group_range", range));
        const Measured measured = Measure("127.0.0.1");
        EXPECT_TRUE(measured.done) << range;
        EXPECT_GE(measured.time, 0) << range;
        EXPECT_LE(measured.time, 50) << range;
    }
}

TEST_F(NetworkPingTest, IgnoredEchoesEndDoneWithMinusOneAfterASecond)
{
    ASSERT_TRUE(WriteProc("/proc/sys/net/ipv4/ping_group_range", "0 2147483647"));
    ASSERT_TRUE(WriteProc("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1"));
    const Measured measured = Measure("127.0.0.1");
    EXPECT_TRUE(measured.done);
    EXPECT_EQ(measured.time, -1);
    EXPECT_GE(measured.seconds, 0.9);
    EXPECT_LE(measured.seconds, 2.0);
}

TEST_F(NetworkPingTest, BadAddressesEndDoneWithMinusOne)
{
    for (const char* address : { "", "not an address" })
    {
        const Measured measured = Measure(address);
        EXPECT_TRUE(measured.done) << address;
        EXPECT_EQ(measured.time, -1) << address;
    }
}

TEST_F(NetworkPingTest, OnlyLoopbackMeansNoLocalAndNoPublicAddress)
{
    char slots[10][16];
    EXPECT_EQ(GetLocalIPAddresses(slots), 0);
    EXPECT_FALSE(HavePublicAddress());
    EXPECT_EQ(GetLocalIP(), "0.0.0.0");
}

TEST(NetworkAddresses, PrivateRangesAndLoopbackAreNotPublic)
{
    struct Row
    {
        const char* address;
        bool isPublic;
    };
    const Row rows[] = { { "10.0.0.1", false }, { "10.255.255.254", false }, { "10.0.0.0", true },
        { "169.254.3.4", false }, { "172.16.0.1", false }, { "172.31.255.254", false }, { "172.32.0.1", true },
        { "192.168.1.1", false }, { "192.168.255.255", true }, { "127.0.0.1", false }, { "127.0.0.2", true },
        { "192.0.2.2", true } };
    for (const Row& row : rows)
    {
        in_addr address {};
        inet_pton(AF_INET, row.address, &address);
        EXPECT_EQ(IsPublicIPAddress(address.s_addr), row.isPublic) << row.address;
    }
}
