// Pings and local addresses. A Ping record is shared by the script object
// that asked for it and the manager's ping thread, which measures one ICMP
// echo at a time; every field is read and written under the record's lock
// and a reference count keeps the record alive while either side holds it.
// The local-address helpers list this device's IPv4 addresses.
#pragma once

#include "Runtime/Core/Threads/Mutex.h"

#include <cstdint>
#include <string>

class Ping
{
public:
    explicit Ping(const std::string& address) : m_Address(address) {}

    bool GetIsDone();
    int GetTime();
    std::string GetIP();
    void Retain();
    // The last release frees the record.
    void Release();

    // The ping thread's entry: measures the record's address and always ends
    // with done set, time -1 on any failure. Releases the thread's reference.
    static int PingThread(void* record);

private:
    ~Ping() = default;
    void Finish(int time);

    Mutex m_Mutex;
    int m_Time = -1;
    bool m_Done = false;
    std::string m_Address;
    int m_References = 1;
};

// This device's local IPv4 address as dotted text; "0.0.0.0" when it has
// none.
std::string GetLocalIP();
// Up to 10 addresses of interfaces that are up, 127.0.0.1 left out; the count.
int GetLocalIPAddresses(char slots[10][16]);
// address in network byte order.
bool IsPublicIPAddress(uint32_t address);
bool HavePublicAddress();
