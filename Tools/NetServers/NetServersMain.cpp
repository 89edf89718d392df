// netservers --role facilitator|proxy|master|tester [--port N] [--bind ADDRESS]: the test
// servers of the multiplayer code. It listens on 127.0.0.1 unless told
// otherwise and runs until it is interrupted. The master's default port is
// 23466, the tester's 10737 (and the next one for its connect-back peer),
// the facilitator's 50005.
#include "Tools/NetServers/ConnectionTesterServer.h"
#include "Tools/NetServers/Facilitator.h"
#include "Tools/NetServers/MasterServer.h"
#include "Tools/NetServers/RelayProxy.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
std::atomic<bool> g_Stop { false };

void Stop(int)
{
    g_Stop = true;
}

int Usage()
{
    std::fprintf(stderr, "usage: netservers --role facilitator|proxy|master|tester [--port N] [--bind ADDRESS]\n");
    return 2;
}
}

int main(int argc, char** argv)
{
    std::string role;
    std::string bind = "127.0.0.1";
    long port = -1;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--role") == 0)
            role = argv[i + 1];
        else if (std::strcmp(argv[i], "--port") == 0)
            port = std::strtol(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--bind") == 0)
            bind = argv[i + 1];
        else
            return Usage();
    }
    if (port < 0 && role == "master")
        port = MasterServer::kDefaultPort;
    if (port < 0 && role == "tester")
        port = ConnectionTesterServer::kDefaultPort;
    if (port < 0 && role == "facilitator")
        port = Facilitator::kDefaultPort;
    if (port < 0 || port > 65535)
        return Usage();
    std::signal(SIGINT, &Stop);
    std::signal(SIGTERM, &Stop);
    if (role == "proxy")
    {
        RelayProxy proxy;
        if (!proxy.Start(static_cast<uint16_t>(port)))
        {
            std::fprintf(stderr, "netservers: cannot listen on port %ld\n", port);
            return 1;
        }
        std::printf("netservers proxy port=%u\n", proxy.GetPort());
        std::fflush(stdout);
        proxy.Run(g_Stop);
        proxy.Stop();
        return 0;
    }
    if (role == "master")
    {
        MasterServer master;
        if (!master.Start(static_cast<uint16_t>(port), bind.c_str()))
        {
            std::fprintf(stderr, "netservers: cannot listen on %s port %ld\n", bind.c_str(), port);
            return 1;
        }
        std::printf("netservers master port=%u\n", master.GetPort());
        std::fflush(stdout);
        master.Run(g_Stop);
        master.Stop();
        return 0;
    }
    if (role == "facilitator")
    {
        Facilitator facilitator;
        if (!facilitator.Start(static_cast<uint16_t>(port), bind.c_str()))
        {
            std::fprintf(stderr, "netservers: cannot listen on %s port %ld\n", bind.c_str(), port);
            return 1;
        }
        std::printf("netservers facilitator port=%u\n", facilitator.GetPort());
        std::fflush(stdout);
        facilitator.Run(g_Stop);
        facilitator.Stop();
        return 0;
    }
    if (role == "tester")
    {
        ConnectionTesterServer tester;
        if (!tester.Start(static_cast<uint16_t>(port), bind.c_str()))
        {
            std::fprintf(stderr, "netservers: cannot listen on %s port %ld\n", bind.c_str(), port);
            return 1;
        }
        std::printf("netservers tester port=%u\n", tester.GetPort());
        std::fflush(stdout);
        tester.Run(g_Stop);
        tester.Stop();
        return 0;
    }
    return Usage();
}
