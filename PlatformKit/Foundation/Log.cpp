// Formatting and routing of platform-layer log messages.
#include "PlatformKit/Foundation/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace plat
{
namespace LogDetail
{
std::mutex& HookMutex()
{
    static std::mutex mutex;
    return mutex;
}
LogHook& Hook()
{
    static LogHook hook;
    return hook;
}
} // namespace LogDetail

LogHook SetLogHook(LogHook hook)
{
    std::lock_guard<std::mutex> lock(LogDetail::HookMutex());
    LogHook previous = std::move(LogDetail::Hook());
    LogDetail::Hook() = std::move(hook);
    return previous;
}

void Log(LogLevel level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Formatting uses up an argument list, so the measuring pass runs on a copy and the real pass
    // keeps the original.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // A formatting error gives a negative length; the text then stays empty and the message still
    // goes out as an empty one.
    if (length > 0)
    {
        // The extra byte is for the terminating zero, which is not copied into the text.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();

    // The hook is copied under the lock and called outside it, so a hook may itself call Log or
    // SetLogHook without deadlocking on the mutex. A hook just replaced can therefore still
    // receive a message already under way.
    LogHook hook;
    {
        std::lock_guard<std::mutex> lock(LogDetail::HookMutex());
        hook = LogDetail::Hook();
    }
    if (hook)
    {
        hook(level, text);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}
} // namespace plat
