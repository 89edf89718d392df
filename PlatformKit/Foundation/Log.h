// The platform layer's one log function. Messages go to standard error unless
// the application installs a hook (the shell routes them into the engine log).
#pragma once

#include <functional>
#include <string>

namespace plat
{
enum class LogLevel
{
    Info,
    Warning,
    Error
};

// Receives every message of the platform layer; the text never carries a
// trailing newline.
using LogHook = std::function<void(LogLevel, const std::string&)>;

// Replaces the hook (an empty function restores standard error). Returns the
// previous hook so that tests can restore it.
LogHook SetLogHook(LogHook hook);

// printf-style formatting; outside input must be passed as an argument, never
// as the format.
void Log(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
} // namespace plat
