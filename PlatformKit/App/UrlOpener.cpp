#include "PlatformKit/App/UrlOpener.h"

#include "PlatformKit/Foundation/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace plat
{
bool IsOpenableURL(const std::string& url)
{
    if (url.empty() || url[0] == '-')
        return false;
    for (char c : url)
    {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    }
    for (const char* scheme : {"http://", "https://", "mailto:"})
    {
        const size_t length = std::strlen(scheme);
        if (url.compare(0, length, scheme) == 0 && url.size() > length)
            return true;
    }
    return false;
}

bool OpenURLWithSystem(const std::string& url)
{
    if (!IsOpenableURL(url))
    {
        // The refused text may hold anything: control characters are shown
        // as escapes so the log line stays one line.
        std::string shown;
        for (unsigned char c : url)
        {
            if (c < 0x20 || c == 0x7F)
            {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02x", c);
                shown += escape;
            }
            else
                shown += static_cast<char>(c);
        }
        Log(LogLevel::Error, "OpenURL refused '%s': only http, https and mailto addresses are opened", shown.c_str());
        return false;
    }
    const char* named = std::getenv("NUVRA_URL_OPENER");
    std::string program = named != nullptr && named[0] != '\0' ? named : "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0)
    {
        Log(LogLevel::Error, "OpenURL could not start %s: %s", program.c_str(), std::strerror(error));
        return false;
    }
    // Reaped on a thread of its own, so the opener leaves no zombie and the
    // caller does not wait for it.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
    return true;
}
} // namespace plat
