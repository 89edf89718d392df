#include "Runtime/Networking/NetworkPing.h"

#include "PlatformKit/Net/NetPeer.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
constexpr size_t kEchoLength = 64;
constexpr int kTimeoutMs = 1000;
// The connect only picks the route; nothing is sent to this documentation
// address.
const char* const kRouteProbeAddress = "203.0.113.1";

uint16_t InternetChecksum(const uint8_t* data, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
    {
        uint16_t word;
        std::memcpy(&word, data + i, 2);
        sum += word;
    }
    if (length & 1)
        sum += data[length - 1];
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

void Report(const char* what)
{
    const std::string text = std::string(what) + ": " + std::strerror(errno);
    ErrorString(text.c_str());
}

// Waits for an echo reply (type 0) from target until the deadline. A raw
// socket sees IP headers and every ICMP message, our own request on
// loopback among them; a datagram socket sees only replies to its own.
bool AwaitReply(int socketFD, bool raw, uint32_t target, uint64_t deadline)
{
    uint8_t buffer[1500];
    for (;;)
    {
        const uint64_t now = plat::NetProcessTime();
        if (now >= deadline)
            return false;
        pollfd descriptor { socketFD, POLLIN, 0 };
        if (poll(&descriptor, 1, static_cast<int>(deadline - now)) <= 0)
            return false;
        sockaddr_in from {};
        socklen_t fromLength = sizeof from;
        const ssize_t got = recvfrom(socketFD, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got <= 0)
            return false;
        size_t offset = 0;
        if (raw)
        {
            const size_t headerLength = static_cast<size_t>(buffer[0] & 0x0F) * 4;
            if (static_cast<size_t>(got) < headerLength + 8 || from.sin_addr.s_addr != target)
                continue;
            offset = headerLength;
        }
        if (static_cast<size_t>(got) >= offset + 8 && buffer[offset] == ICMP_ECHOREPLY)
            return true;
    }
}
}

bool Ping::GetIsDone()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Done;
}

int Ping::GetTime()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Time;
}

std::string Ping::GetIP()
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Address;
}

void Ping::Retain()
{
    Mutex::AutoLock lock(m_Mutex);
    ++m_References;
}

void Ping::Release()
{
    m_Mutex.Lock();
    const bool last = --m_References == 0;
    m_Mutex.Unlock();
    if (last)
        delete this;
}

void Ping::Finish(int time)
{
    Mutex::AutoLock lock(m_Mutex);
    m_Time = time;
    m_Done = true;
}

int Ping::PingThread(void* record)
{
    Ping& ping = *static_cast<Ping*>(record);
    std::string address;
    {
        Mutex::AutoLock lock(ping.m_Mutex);
        ping.m_Time = -1;
        ping.m_Done = false;
        address = ping.m_Address;
    }
    in_addr target {};
    if (address.empty())
        ErrorString("No IP present in PingTime structure.");
    else if (inet_pton(AF_INET, address.c_str(), &target) != 1)
        ErrorString("Ping: Error during connect");
    if (address.empty() || target.s_addr == 0)
    {
        ping.Finish(-1);
        ping.Release();
        return 0;
    }

    // An ICMP datagram socket needs the ping group range; a raw socket
    // needs the privilege. Either may be missing.
    bool raw = false;
    int socketFD = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (socketFD < 0)
    {
        raw = true;
        socketFD = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    }
    int result = -1;
    if (socketFD < 0)
        Report("Ping: Error creating socket");
    else
    {
        sockaddr_in to {};
        to.sin_family = AF_INET;
        to.sin_addr = target;
        uint8_t echo[kEchoLength] = {};
        echo[0] = ICMP_ECHO;
        std::memset(echo + 8, 'X', 55);
        const uint16_t checksum = InternetChecksum(echo, sizeof echo);
        std::memcpy(echo + 2, &checksum, 2);
        const uint64_t start = plat::NetProcessTime();
        if (sendto(socketFD, echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) !=
            static_cast<ssize_t>(sizeof echo))
            Report("Ping: Error sending ICMP packet");
        else if (!AwaitReply(socketFD, raw, target.s_addr, start + kTimeoutMs))
            ErrorString("Ping: Error receiving ICMP packet response. Possibly a timeout.");
        else
            result = static_cast<int>(plat::NetProcessTime() - start);
        if (close(socketFD) != 0)
            Report("Ping: Error closing socket");
    }
    ping.Finish(result);
    ping.Release();
    return 0;
}

int GetLocalIPAddresses(char slots[10][16])
{
    std::memset(slots, 0, 10 * 16);
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
    {
        ErrorString("Error getting interface addresses");
        return 0;
    }
    int count = 0;
    for (ifaddrs* entry = list; entry != nullptr && count < 10; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_UP) == 0 || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        if (inet_ntop(AF_INET, &address, slots[count], 16) == nullptr)
        {
            ConsolePrintf("%s: inet_ntop failed!\n", entry->ifa_name);
            continue;
        }
        if (std::strcmp(slots[count], "127.0.0.1") == 0)
        {
            std::memset(slots[count], 0, 16);
            continue;
        }
        ++count;
    }
    freeifaddrs(list);
    return count;
}

std::string GetLocalIP()
{
    auto fallback = [] {
        char slots[10][16];
        return GetLocalIPAddresses(slots) > 0 ? std::string(slots[0]) : std::string("0.0.0.0");
    };
    const int socketFD = socket(AF_INET, SOCK_DGRAM, 0);
    if (socketFD < 1)
    {
        Report("GetLocalIP: Error setting socket");
        return "0.0.0.0";
    }
    sockaddr_in probe {};
    probe.sin_family = AF_INET;
    probe.sin_port = htons(80);
    inet_pton(AF_INET, kRouteProbeAddress, &probe.sin_addr);
    if (connect(socketFD, reinterpret_cast<sockaddr*>(&probe), sizeof probe) != 0)
    {
        Report("GetLocalIP: Error during connect");
        close(socketFD);
        return fallback();
    }
    sockaddr_in own {};
    socklen_t length = sizeof own;
    if (getsockname(socketFD, reinterpret_cast<sockaddr*>(&own), &length) != 0)
    {
        Report("GetLocalIP: Error using getsockname");
        close(socketFD);
        return fallback();
    }
    close(socketFD);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &own.sin_addr, text, sizeof text);
    return text;
}

bool IsPublicIPAddress(uint32_t address)
{
    const uint32_t host = ntohl(address);
    auto within = [host](uint32_t first, uint32_t last) { return host >= first && host <= last; };
    if (within(0x0A000001u, 0x0AFFFFFEu) || within(0xA9FE0001u, 0xA9FEFFFEu) || within(0xAC100001u, 0xAC1FFFFEu) ||
        within(0xC0A80001u, 0xC0A8FFFEu))
        return false;
    return host != 0x7F000001u;
}

bool HavePublicAddress()
{
    char slots[10][16];
    const int count = GetLocalIPAddresses(slots);
    // Any listed address that is public answers yes.
    for (int i = 0; i < count; ++i)
    {
        in_addr address {};
        if (inet_pton(AF_INET, slots[i], &address) == 1 && IsPublicIPAddress(address.s_addr))
            return true;
    }
    return false;
}
