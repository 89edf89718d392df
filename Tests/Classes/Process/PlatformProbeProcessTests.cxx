// What a script asks of the platform, through the player's process entry
// over the real engine and the shell tests' bundle, headless on the virtual
// clock: addresses the script opens reach the opener program the variable
// names, refused ones start nothing; and every platform answer the script
// reads is the shell's own function's answer in the same run. The engine starts once per process:
// the test runner runs each test in a process of its own.
#include "Platform/iOS/DeviceIdentification.h"
#include "Platform/iOS/PlatformUtilities.h"
#include "Platform/iOS/SystemInformation.h"
#include "PlatformKit/Foundation/Log.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Tests/Classes/Support/RunShellMain.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace PlatformProbeProcessTestsDetail
{
namespace fs = std::filesystem;

std::mutex g_LogLock;
std::vector<std::string> g_LogLines;
void KeepLogLine(const char* message, const char*, int)
{
    std::lock_guard<std::mutex> lock(g_LogLock);
    g_LogLines.emplace_back(message ? message : "");
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch folder with an opener program that appends its argument count
// and first argument to "opened.txt".
struct Scratch
{
    fs::path root;
    Scratch(const char* name)
    {
        root = fs::path(testing::TempDir()) / (std::string(name) + "-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "opener.sh") << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << (root / "opened.txt").string()
                                          << "'\n";
        fs::permissions(root / "opener.sh", fs::perms::owner_all);
    }
    ~Scratch() { fs::remove_all(root); }
};

int RunPlayer(const fs::path& home, int frames = 6)
{
    const char* buildDir = std::getenv("NUVRA_BUILD_DIR");
    if (buildDir == nullptr)
        return -1;
    const std::string bundle = std::string(buildDir) + "/test-bundles/shell";
    return ShellTestSupport::RunShellMain({"player", "--headless", "--clock", "virtual", "--frames", std::to_string(frames),
                                           "--home", home.string(), "--bundle", bundle});
}
} // namespace PlatformProbeProcessTestsDetail

TEST(PlatformProbeProcess, AScriptsAddressesReachTheOneOpenerAndRefusedOnesStartNothing)
{
    using namespace PlatformProbeProcessTestsDetail;
    ASSERT_NE(std::getenv("NUVRA_BUILD_DIR"), nullptr) << "NUVRA_BUILD_DIR is not set";
    Scratch scratch("platform-probe-open");
    setenv("NUVRA_URL_OPENER", (scratch.root / "opener.sh").c_str(), 1);
    const std::string urls = std::string("https://example.org/a?b=1") + '\x1f' + "-https://example.org" + '\x1f' +
                             "file:///etc/passwd" + '\x1f' + "https://example.org/\nx";
    setenv("NUVRA_TEST_OPEN_URLS", urls.c_str(), 1);
    SetLogCallback(KeepLogLine, true);
    const plat::LogHook previous = plat::SetLogHook([](plat::LogLevel, const std::string& text) {
        KeepLogLine(text.c_str(), nullptr, 0);
    });
    const int status = RunPlayer(scratch.root / "home");
    plat::SetLogHook(previous);
    SetLogCallback(nullptr, false);
    unsetenv("NUVRA_TEST_OPEN_URLS");
    ASSERT_EQ(status, 0);

    // The opener is a process of its own: only a hung one reaches the
    // limit, however loaded the machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadAll(scratch.root / "opened.txt").empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // no second opener follows
    EXPECT_EQ(ReadAll(scratch.root / "opened.txt"), "1|https://example.org/a?b=1\n");
    int refusals = 0;
    for (const std::string& line : g_LogLines)
        refusals += line.find("OpenURL refused") != std::string::npos;
    EXPECT_EQ(refusals, 3);
    unsetenv("NUVRA_URL_OPENER");
}

namespace PlatformProbeProcessTestsDetail
{
struct LanguageCase
{
    const char* code;
    int language;
    const char* reachability;
};

std::map<std::string, std::string> ReadAnswers(const fs::path& path)
{
    std::map<std::string, std::string> answers;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            answers[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return answers;
}

class PlatformAnswers : public ::testing::TestWithParam<LanguageCase>
{
};
} // namespace PlatformProbeProcessTestsDetail

using PlatformProbeProcessTestsDetail::PlatformAnswers;

TEST_P(PlatformAnswers, AScriptReadsTheShellsOwnAnswers)
{
    using namespace PlatformProbeProcessTestsDetail;
    ASSERT_NE(std::getenv("NUVRA_BUILD_DIR"), nullptr) << "NUVRA_BUILD_DIR is not set";
    const LanguageCase& c = GetParam();
    Scratch scratch("platform-probe-answers");
    setenv("LANGUAGE", c.code, 1);
    setenv("NUVRA_REACHABILITY", c.reachability, 1);
    setenv("NUVRA_TEST_ANSWERS", (scratch.root / "answers.txt").c_str(), 1);
    const int status = RunPlayer(scratch.root / "home");
    unsetenv("NUVRA_TEST_ANSWERS");
    ASSERT_EQ(status, 0);

    std::map<std::string, std::string> answers = ReadAnswers(scratch.root / "answers.txt");
    // The shell's functions, asked in the same run.
    const std::map<std::string, std::string> shell = {
        {"systemLanguage", std::to_string(GetSystemLanguage())},
        {"internetReachability", std::to_string(GetInternetReachability())},
        {"operatingSystem", GetOperatingSystemString()},
        {"processorType", GetProcessorTypeString()},
        {"processorCount", std::to_string(GetProcessorCountIPhone())},
        {"systemMemorySize", std::to_string(GetSystemMemorySizeMB())},
        {"deviceModel", DeviceModel()},
        {"supportsVibration", SupportsVibration() ? "True" : "False"},
        {"persistentDataPath", GetDocumentsFolder()},
        {"temporaryCachePath", GetCachesFolder()},
    };
    for (const auto& [name, value] : shell)
        EXPECT_EQ(answers[name], value) << name;
    EXPECT_EQ(answers["systemLanguage"], std::to_string(c.language));
    EXPECT_EQ(answers["internetReachability"], c.reachability);
    EXPECT_NE(answers["systemMemorySize"], "0");
    EXPECT_EQ(answers["persistentDataPath"].rfind((scratch.root / "home").string(), 0), 0u) << answers["persistentDataPath"];
    unsetenv("LANGUAGE");
    unsetenv("NUVRA_REACHABILITY");
}

INSTANTIATE_TEST_SUITE_P(Languages, PlatformAnswers,
                         ::testing::Values(PlatformProbeProcessTestsDetail::LanguageCase{"zh-Hans", 6, "2"},
                                           PlatformProbeProcessTestsDetail::LanguageCase{"pt-BR", 28, "0"},
                                           PlatformProbeProcessTestsDetail::LanguageCase{"qq", 40, "1"}));
