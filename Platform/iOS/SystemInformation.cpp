// System information: see SystemInformation.h.
#include "Platform/iOS/SystemInformation.h"

#include "Platform/iOS/PlatformUtilities.h"
#include "Runtime/Core/Threads/ProcessorCount.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

namespace SystemInformationDetail
{
int g_MemoryMB = 0;

std::string ReadSmallFile(const char* path)
{
    std::ifstream in(path);
    std::string text;
    char buffer[4096];
    // /proc files have no size; read at most 1 MiB.
    while (in && text.size() < (1u << 20))
    {
        in.read(buffer, sizeof(buffer));
        text.append(buffer, static_cast<size_t>(in.gcount()));
    }
    return text;
}
} // namespace SystemInformationDetail

std::string GetOperatingSystemString()
{
    utsname name = {};
    if (::uname(&name) != 0)
        return "UNKNOWN";
    return std::string(name.sysname) + " " + name.release;
}

std::string GetProcessorTypeString()
{
    utsname name = {};
    if (::uname(&name) != 0 || name.machine[0] == '\0')
        return "UNKNOWN";
    return name.machine;
}

int GetProcessorCountIPhone() { return GetProcessorCount(); }

int MemoryMegabytesFrom(unsigned long long totalUnits, unsigned unitBytes)
{
    const unsigned long long bytes = totalUnits * (unitBytes == 0 ? 1u : unitBytes);
    const unsigned long long mb = bytes / (1024ull * 1024ull);
    return mb > 0x7FFFFFFFull ? 0x7FFFFFFF : static_cast<int>(mb);
}

int GetSystemMemorySizeMB()
{
    int& cached = SystemInformationDetail::g_MemoryMB;
    if (cached != 0)
        return cached;
    struct sysinfo info = {};
    if (::sysinfo(&info) == 0)
        cached = MemoryMegabytesFrom(info.totalram, info.mem_unit);
    return cached;
}

int FrequencyFromCpuInfo(const std::string& cpuinfo)
{
    // The first "cpu MHz" line: "cpu MHz\t\t: 2904.002".
    std::istringstream lines(cpuinfo);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("cpu MHz", 0) != 0)
            continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return 0;
        const double mhz = std::strtod(line.c_str() + colon + 1, nullptr);
        return mhz > 0 && mhz < 1e6 ? static_cast<int>(mhz) : 0;
    }
    return 0;
}

int GetProcessorFrequencyMHz()
{
    // The kernel's frequency driver gives the highest clock in kHz; without
    // one, the clock the processor reports now.
    const std::string khz = SystemInformationDetail::ReadSmallFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    const long value = std::strtol(khz.c_str(), nullptr, 10);
    if (value > 0 && value < 1000000000L)
        return static_cast<int>(value / 1000);
    return FrequencyFromCpuInfo(SystemInformationDetail::ReadSmallFile("/proc/cpuinfo"));
}

int GetSystemLanguageIPhone() { return GetSystemLanguage(); }
std::string GetDocumentsFolder() { return GetUserDocumentsFolder(); }
std::string GetCachesFolder() { return GetUserCachesFolder(); }
bool SupportsVibration() { return IsIPhoneModel(); }
