// Crash reports: see CrashReports.h.
#include "Platform/iOS/CrashReports.h"

#include "Platform/iOS/PlatformUtilities.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace CrashReportsDetail
{
constexpr std::uintmax_t kMaxReportBytes = 1u << 20;

bool IsListed(const std::string& name)
{
    // Listed names are bare file names, so these could not match anyway; they are turned down
    // without reading the folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return false;
    const std::vector<std::string> names = GetCrashReportNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A report is text: no NUL byte and valid UTF-8 throughout.
bool IsReportText(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size();)
    {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        size_t more = 0;
        if (c == 0)
            return false;
        if (c >= 0x80)
        {
            // The lead byte gives the number of continuation bytes. 0xC0 and 0xC1 could only start
            // overlong forms of ASCII, and bytes above 0xF4 lie beyond Unicode's range.
            if (c >= 0xC2 && c <= 0xDF)
                more = 1;
            else if (c >= 0xE0 && c <= 0xEF)
                more = 2;
            else if (c >= 0xF0 && c <= 0xF4)
                more = 3;
            else
                return false;
        }
        // Catches a sequence cut off by the end: a final 0xE2 needs 2 more bytes, but 1 <= 2
        // holds, so the text is refused before reading past it.
        if (bytes.size() - i <= more)
            return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

void Fail() { ConsolePrintf("CrashReporter: failed to init crash report\n"); }
} // namespace CrashReportsDetail

std::string GetCrashReportFolder() { return GetUserCachesFolder() + "/CrashReports"; }

std::vector<std::string> GetCrashReportNames()
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error-code overloads do not throw, so a missing folder simply ends the loop with an
    // empty list.
    for (std::filesystem::directory_iterator it(GetCrashReportFolder(), ec), end; !ec && it != end; it.increment(ec))
    {
        // is_regular_file() follows symbolic links, so links need their own test to be left out.
        if (it->is_regular_file(ec) && !it->is_symlink(ec))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool GetCrashReportData(const std::string& name, double& time, std::string& text)
{
    using namespace CrashReportsDetail;
    if (!IsListed(name))
    {
        Fail();
        return false;
    }
    const std::string path = GetCrashReportFolder() + "/" + name;
    struct stat info = {};
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (::stat(path.c_str(), &info) != 0 || static_cast<std::uintmax_t>(info.st_size) > kMaxReportBytes)
    {
        Fail();
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since stat(): if 100 bytes were expected and 60 arrive, the text is
    // cut to 60, and the end-of-file state is accepted below.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (!in.good() && !in.eof())
    {
        Fail();
        return false;
    }
    if (bytes.empty() || !IsReportText(bytes))
    {
        Fail();
        return false;
    }
    // The outputs are written only after all checks have passed.
    text = std::move(bytes);
    time = static_cast<double>(info.st_mtim.tv_sec);
    return true;
}

bool RemoveCrashReport(const std::string& name)
{
    if (!CrashReportsDetail::IsListed(name))
        return false;
    std::error_code ec;
    // False also when the file vanished after the listing, as remove() then reports that nothing
    // was deleted.
    return std::filesystem::remove(GetCrashReportFolder() + "/" + name, ec) && !ec;
}
