// netservers --role proxy --port N: the test servers of the multiplayer
// code. It listens on 127.0.0.1 and runs until it is interrupted.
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
    std::fprintf(stderr, "usage: netservers --role proxy --port N\n");
    return 2;
}
}

int main(int argc, char** argv)
{
    std::string role;
    long port = -1;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--role") == 0)
            role = argv[i + 1];
        else if (std::strcmp(argv[i], "--port") == 0)
            port = std::strtol(argv[i + 1], nullptr, 10);
        else
            return Usage();
    }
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
    return Usage();
}
