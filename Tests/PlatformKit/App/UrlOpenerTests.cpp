// The desktop opener as the application hands it addresses: the program
// the variable names records its one argument; refused addresses start
// nothing and say why.
#include "PlatformKit/App/UrlOpener.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TEST(UrlOpener, OnlyWebAndMailAddressesReachTheOpenerAsOneArgument)
{
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / ("opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string record = (dir / "opened.txt").string();
    const std::string opener = (dir / "opener.sh").string();
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("NUVRA_URL_OPENER", opener.c_str(), 1);

    struct Case
    {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/a b", false}, {"-https://example.org", false}, {"file:///etc/passwd", false},
        {"https://example.org/\nx", false}, {"javascript:alert(1)", false},  {"", false},
        {"https://example.org/p?q=1&r=$(id)", true}, {"mailto:someone@example.org", true},
    };
    for (const Case& c : cases)
    {
        PlatformTestSupport::LogCapture log;
        EXPECT_EQ(plat::OpenURLWithSystem(c.url), c.opened) << c.url;
        if (!c.opened)
        {
            ASSERT_EQ(log.errors().size(), 1u) << c.url;
            EXPECT_NE(log.errors()[0].find("OpenURL refused"), std::string::npos);
            EXPECT_EQ(log.errors()[0].find('\n'), std::string::npos);
        }
    }
    const std::string expected = "1|https://example.org/p?q=1&r=$(id)\n1|mailto:someone@example.org\n";
    // The openers are processes of their own: only a hung one reaches the
    // limit, however loaded the machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ReadAll(record).size() < expected.size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The two openers run at once: either may write first.
    const std::string recorded = ReadAll(record);
    EXPECT_NE(recorded.find("1|https://example.org/p?q=1&r=$(id)\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("1|mailto:someone@example.org\n"), std::string::npos) << recorded;
    EXPECT_EQ(recorded.size(), expected.size());

    // A program that cannot be started is a failure, not a success.
    setenv("NUVRA_URL_OPENER", (dir / "missing").c_str(), 1);
    PlatformTestSupport::LogCapture log;
    EXPECT_FALSE(plat::OpenURLWithSystem("https://example.org"));
    EXPECT_EQ(log.errors().size(), 1u);
    unsetenv("NUVRA_URL_OPENER");
    std::filesystem::remove_all(dir);
}
