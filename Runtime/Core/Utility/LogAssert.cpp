// The log: mode bits to log type and channel, the entry hook, the scripts' log
// callback, the printed formats and the console channel with its hook.
//
// Hooks are atomics because they are replaced at run time while other threads
// log. The log callback and its thread-safe flag are read together under a
// small lock so a worker never pairs a new callback with an old flag; the lock
// is released before the callback runs, so the callback may log or replace
// itself.
#include "Runtime/Core/Utility/LogAssert.h"

#include "Runtime/Core/Threads/Thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <unistd.h>

namespace
{
    std::atomic<ConsolePrintHook> s_ConsolePrintHook { nullptr };
    std::atomic<LogEntryHook> s_LogEntryHook { nullptr };

    std::mutex s_LogCallbackLock;
    LogCallback s_LogCallback = nullptr;
    bool s_LogCallbackThreadSafe = false;

    // Null with s_LogOutputChosen false means "take the standard output at the
    // first print"; null once chosen means "print nothing".
    std::atomic<FILE*> s_LogOutputStream { nullptr };
    std::atomic<bool> s_LogOutputChosen { false };

    std::atomic<FILE*> s_ErrorLogStream { nullptr };

    // One typed line for an entry of the error kinds; the rest of a
    // many-line message (a stack) stays in the console's copy.
    void WriteErrorLogLine(int logType, const char* message)
    {
        FILE* out = s_ErrorLogStream.load();
        if (out == nullptr)
            return;
        const char* type = logType == kLogTypeException ? "exception"
                           : logType == kLogTypeAssert  ? "assert"
                           : logType == kLogTypeError   ? "error"
                                                        : nullptr;
        if (type == nullptr)
            return;
        const size_t length = std::strcspn(message, "\r\n");
        std::fprintf(out, "%s: %.*s\n", type, int(length), message);
        std::fflush(out);
    }

    // Set while this thread is inside LogToConsoleAndCallbacks.
    thread_local bool t_InsideLog = false;

    FILE* LogOutputStreamForPrinting()
    {
        if (!s_LogOutputChosen.load())
        {
            FILE* none = nullptr;
            s_LogOutputStream.compare_exchange_strong(none, stdout);
            s_LogOutputChosen.store(true);
        }
        return s_LogOutputStream.load();
    }
}

int LogTypeForMode(int mode)
{
    if (mode & kLogModeException)
        return kLogTypeException;
    if (mode & 0x102951)
        return kLogTypeError;
    if (mode & kLogModeAssert)
        return kLogTypeAssert;
    if (mode & 0x1280)
        return kLogTypeWarning;
    return kLogTypeLog;
}

int ConsoleChannelForMode(int mode)
{
    if (mode & 0x404)
        return 3;
    if (mode & 0x280)
        return 2;
    if (mode & kLogModeAssert)
        return 1;
    return 0;
}

void SetConsolePrintHook(ConsolePrintHook hook)
{
    s_ConsolePrintHook.store(hook);
}

void SetLogCallback(LogCallback callback, bool threadSafe)
{
    std::lock_guard<std::mutex> lock(s_LogCallbackLock);
    s_LogCallback = callback;
    s_LogCallbackThreadSafe = threadSafe;
}

void SetLogEntryHook(LogEntryHook hook)
{
    s_LogEntryHook.store(hook);
}

void SetLogOutputStream(FILE* stream)
{
    s_LogOutputStream.store(stream);
    s_LogOutputChosen.store(true);
}

void SetErrorLogStream(FILE* stream)
{
    s_ErrorLogStream.store(stream);
}

FILE* GetLogOutputStream()
{
    return LogOutputStreamForPrinting();
}

std::string GetConsoleLogPath()
{
    return std::string();
}

int PrintfWithLogType(int channel, const char* format, va_list args)
{
    if (ConsolePrintHook hook = s_ConsolePrintHook.load())
    {
        va_list hookArgs;
        va_copy(hookArgs, args);
        int result = hook(channel, format, hookArgs);
        va_end(hookArgs);
        if (result != 1)
            return result;
    }
    FILE* out = LogOutputStreamForPrinting();
    if (out == nullptr)
        return 1;
    vfprintf(out, format, args);
    fflush(out);
    return 1;
}

void ConsolePrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    PrintfWithLogType(kConsoleChannelPlain, format, args);
    va_end(args);
}

namespace
{
    int PrintOnChannel(int channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
    int PrintOnChannel(int channel, const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        int result = PrintfWithLogType(channel, format, args);
        va_end(args);
        return result;
    }
}

void ConsolePrintLongText(const char* text, int maximumPiece)
{
    if (text == nullptr)
        return;
    size_t maximum = maximumPiece < 0 ? 1023 : size_t(maximumPiece);
    if (maximum == 0)
        maximum = 1; // a zero limit would never advance
    auto isBreak = [](char c) { return c == '\r' || c == '\n'; };

    const char* p = text;
    while (isBreak(*p))
        ++p;
    std::string piece;
    while (*p != '\0')
    {
        size_t length = 0;
        while (p[length] != '\0' && !isBreak(p[length]) && length < maximum)
            ++length;
        piece.assign(p, length);
        ConsolePrintf("%s\n", piece.c_str());
        p += length;
        while (isBreak(*p))
            ++p;
    }
}

void ReportLogMessage(const char* message, int errorNumber, const char* file, int line, int mode,
    int contextInstanceID, int identifier)
{
    std::string callbackStack;
    std::string consoleStack;
    if (LogEntryHook hook = s_LogEntryHook.load())
    {
        // The hook may replace file and line, so it gets its own copies.
        std::string hookFile = file ? file : "";
        int hookLine = line;
        hook(message ? message : "", callbackStack, consoleStack, errorNumber, hookFile, hookLine, mode, contextInstanceID);
        LogToConsoleAndCallbacks(message, callbackStack.c_str(), consoleStack.c_str(), errorNumber,
            hookFile.c_str(), hookLine, mode, contextInstanceID, identifier);
        return;
    }
    LogToConsoleAndCallbacks(message, callbackStack.c_str(), consoleStack.c_str(), errorNumber,
        file, line, mode, contextInstanceID, identifier);
}

void LogToConsoleAndCallbacks(const char* message, const char* callbackStack, const char* consoleStack,
    int errorNumber, const char* file, int line, int mode, int contextInstanceID, int identifier)
{
    (void)contextInstanceID;
    (void)identifier;
    if (message == nullptr)
        message = "";
    if (file == nullptr)
        file = "";

    int logType = LogTypeForMode(mode);

    if (t_InsideLog)
        return;
    t_InsideLog = true;

    LogCallback callback;
    bool threadSafe;
    {
        std::lock_guard<std::mutex> lock(s_LogCallbackLock);
        callback = s_LogCallback;
        threadSafe = s_LogCallbackThreadSafe;
    }
    if (callback != nullptr && (threadSafe || Thread::CurrentThreadIsMainThread()))
        callback(message, callbackStack ? callbackStack : "", logType);
    WriteErrorLogLine(logType, message);

    std::string printed = message;
    if (consoleStack != nullptr)
    {
        printed += '\n';
        printed += consoleStack;
    }
    bool multiLine = printed.find('\n') != std::string::npos;
    int channel = ConsoleChannelForMode(mode);
    if (errorNumber != 0)
    {
        if (multiLine)
            PrintOnChannel(channel, "%s \n(Error: %li Filename: %s Line: %li)\n\n", printed.c_str(), long(errorNumber), file, long(line));
        else
            PrintOnChannel(channel, "%s (Error: %li Filename: %s Line: %li)\n", printed.c_str(), long(errorNumber), file, long(line));
    }
    else
    {
        if (multiLine)
            PrintOnChannel(channel, "%s \n(Filename: %s Line: %li)\n\n", printed.c_str(), file, long(line));
        else
            PrintOnChannel(channel, "%s (Filename: %s Line: %li)\n", printed.c_str(), file, long(line));
    }

    t_InsideLog = false;
}

namespace LogAssertDetail
{
    void FatalStop()
    {
        EndProcessAfterFatalFailure();
    }
}

namespace
{
    std::atomic<ProcessEndObserver> s_ProcessEndObserver { nullptr };
    void TellingTheProcessEnd(int);
    static_assert(std::atomic<ProcessEndObserver>::is_always_lock_free, "the observer is read in a signal handler");
}

void SetProcessEndObserver(ProcessEndObserver observer)
{
    s_ProcessEndObserver.store(observer);
}

namespace
{
    // Stands in the slot while an end is being told.
    void TellingTheProcessEnd(int) {}
}

void TellProcessEndObserver(int signalNumber)
{
    ProcessEndObserver observer = s_ProcessEndObserver.load();
    while (observer != nullptr && observer != &TellingTheProcessEnd &&
           !s_ProcessEndObserver.compare_exchange_weak(observer, &TellingTheProcessEnd))
    {
    }
    if (observer == nullptr)
        return;
    if (observer != &TellingTheProcessEnd)
    {
        observer(signalNumber);
        return;
    }
    // Another thread is telling its end (a corrupt heap fails on many
    // threads): this one waits for that end, five minutes at most, instead
    // of ending the process under the telling.
    for (int second = 0; second < 300; ++second)
    {
        struct timespec wait = {1, 0};
        nanosleep(&wait, nullptr);
    }
}

void EndProcessAfterFatalFailure()
{
    if (FILE* out = s_LogOutputStream.load())
        fflush(out);
    fflush(stdout);
    fflush(stderr);
    TellProcessEndObserver(0);
    _exit(1);
}
