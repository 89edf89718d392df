// Device identification: see DeviceIdentification.h.
#include "Platform/iOS/DeviceIdentification.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Device.h"
#include "PlatformKit/Bundle/Sandbox.h"
#include "PlatformKit/Foundation/AtomicFile.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sys/random.h>

namespace DeviceIdentificationDetail
{
std::string g_UniqueId;
int g_Generation = 0;
float g_DPI = -1.0f;

bool IsIdentifierText(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23)
        {
            if (c != '-')
                return false;
        }
        else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// A version-4 UUID from the kernel's random source.
std::string MakeIdentifier()
{
    unsigned char bytes[16];
    size_t got = 0;
    while (got < sizeof(bytes))
    {
        ssize_t n = getrandom(bytes + got, sizeof(bytes) - got, 0);
        if (n > 0)
            got += static_cast<size_t>(n);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
                  bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// The leading decimal digits after the first comma; 0 when there are none.
int NumberAfterComma(const std::string& machine)
{
    const size_t comma = machine.find(',');
    int number = 0;
    for (size_t i = comma == std::string::npos ? machine.size() : comma + 1; i < machine.size(); ++i)
    {
        if (machine[i] < '0' || machine[i] > '9' || number > 100000)
            break;
        number = number * 10 + (machine[i] - '0');
    }
    return number;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
} // namespace DeviceIdentificationDetail

std::string InstallationIdentifierPath(const std::string& libraryFolder)
{
    return libraryFolder + "/NuvraInstallationIdentifier";
}

std::string LoadOrCreateInstallationIdentifier(const std::string& libraryFolder)
{
    using namespace DeviceIdentificationDetail;
    if (libraryFolder.empty())
        return MakeIdentifier();
    const std::string path = InstallationIdentifierPath(libraryFolder);
    std::ifstream in(path, std::ios::binary);
    if (in)
    {
        char text[64] = {};
        in.read(text, sizeof(text) - 1);
        std::string kept(text, static_cast<size_t>(in.gcount()));
        while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r'))
            kept.pop_back();
        if (IsIdentifierText(kept))
            return kept;
        ErrorString(("The installation identifier file '" + path + "' is damaged; a new identifier replaces it").c_str());
    }
    std::string made = MakeIdentifier();
    if (!plat::WriteFileAtomically(path, made + "\n"))
        ErrorString(("Cannot store the installation identifier in '" + path + "'").c_str());
    return made;
}

void ResetDeviceIdentificationCaches()
{
    DeviceIdentificationDetail::g_UniqueId.clear();
    DeviceIdentificationDetail::g_Generation = 0;
    DeviceIdentificationDetail::g_DPI = -1.0f;
}

const char* DeviceUniqueIdentifier()
{
    std::string& id = DeviceIdentificationDetail::g_UniqueId;
    if (id.empty())
    {
        const std::string& home = plat::Sandbox::shared().homeDirectory();
        id = LoadOrCreateInstallationIdentifier(home.empty() ? std::string() : plat::Sandbox::shared().libraryDirectory());
    }
    return id.c_str();
}

const char* DeviceVendorIdentifier() { return DeviceUniqueIdentifier(); }
const char* DeviceAdvertisingIdentifier() { return nullptr; }
bool IsAdvertisingTrackingEnabled() { return false; }
const char* DeviceName() { return plat::Device::current().model().c_str(); }
const char* SystemName() { return plat::Device::current().systemName().c_str(); }
const char* SystemVersion() { return plat::Device::current().systemVersion().c_str(); }
const char* DeviceModel() { return plat::Device::current().modelIdentifier().c_str(); }

int GenerationForMachineIdentifier(const std::string& m)
{
    using DeviceIdentificationDetail::StartsWith;
    const int n = DeviceIdentificationDetail::NumberAfterComma(m);
    if (m == "iPhone2,1") return 3;
    if (StartsWith(m, "iPhone3,")) return 8;
    if (StartsWith(m, "iPhone4,")) return 11;
    if (StartsWith(m, "iPhone5,")) return n < 3 ? 13 : 17;
    if (StartsWith(m, "iPhone6,")) return 18;
    if (StartsWith(m, "iPhone7,2")) return 21;
    if (StartsWith(m, "iPhone7,1")) return 22;
    if (m == "iPod1,1") return 4;
    if (m == "iPod2,1") return 5;
    if (m == "iPod3,1") return 6;
    if (m == "iPod4,1") return 9;
    if (StartsWith(m, "iPod5,")) return 14;
    if (m == "iPad1,1") return 7;
    if (StartsWith(m, "iPad2,")) return n < 5 ? 10 : 15;
    if (StartsWith(m, "iPad3,")) return n < 4 ? 12 : 16;
    if (StartsWith(m, "iPad4,")) return n < 4 ? 19 : (n <= 6 ? 20 : 23);
    if (StartsWith(m, "iPad5,") && n >= 3) return 24;
    if (StartsWith(m, "iPhone")) return 10001;
    if (StartsWith(m, "iPad")) return 10002;
    if (StartsWith(m, "iPod")) return 10003;
    return 0;
}

float DensityForGeneration(int g)
{
    switch (g)
    {
    case 1: case 2: case 3: case 4: case 5: case 6: case 15:
        return 163.0f;
    case 7: case 10:
        return 132.0f;
    case 8: case 9: case 11: case 13: case 14: case 17: case 18: case 20: case 21: case 23: case 10001: case 10003:
        return 326.0f;
    case 12: case 16: case 19: case 24: case 10002:
        return 264.0f;
    case 22:
        return 401.0f;
    default:
        return -1.0f;
    }
}

int DeviceGeneration()
{
    int& generation = DeviceIdentificationDetail::g_Generation;
    if (generation == 0)
        generation = GenerationForMachineIdentifier(DeviceModel());
    return generation;
}

float DeviceDPI()
{
    float& dpi = DeviceIdentificationDetail::g_DPI;
    if (dpi >= 0.0f)
        return dpi;
    const float found = DensityForGeneration(DeviceGeneration());
    if (found >= 0.0f)
        dpi = found;
    return found;
}

void TargetResolutionFor(int setting, int generation, int screenWidth, int screenHeight, int& width, int& height)
{
    float scale = 1.0f;
    switch (setting)
    {
    case 3: scale = generation == 8 ? 0.6f : (generation == 7 ? 0.5f : 0.75f); break;
    case 4: scale = generation == 8 ? 0.8f : (generation == 7 ? 0.75f : 1.0f); break;
    case 5: width = 320; height = 480; return;
    case 6: width = 640; height = 960; return;
    case 7: width = 768; height = 1024; return;
    default: break;
    }
    width = static_cast<int>(static_cast<float>(screenWidth) * scale);
    height = static_cast<int>(static_cast<float>(screenHeight) * scale);
}

void QueryTargetResolution(int screenWidth, int screenHeight, int& width, int& height)
{
    TargetResolutionFor(GetTargetResolution(), DeviceGeneration(), screenWidth, screenHeight, width, height);
}
