// The engine's one way to report messages, warnings and errors, and its
// console output. ReportLogMessage lets the scripting runtime attach stack
// texts (entry hook), hands the entry to the scripts' log callback, and prints
// it with its source position on a console channel; ConsolePrintf prints plain
// text on the same console, which a console print hook can take over.
// Any thread may report; a report made by a thread that is already inside the
// log (from the log callback or the console hook) is dropped.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// Mode bits of a log entry. The log type and the console channel are derived
// from them (LogTypeForMode, ConsoleChannelForMode).
enum LogMode
{
    kLogModeError = 0x1,
    kLogModeAssert = 0x2,
    kLogModeLog = 0x4,
    kLogModeCorruptData = 0x10,
    kLogModeAssemblyLoad = 0x40,
    kLogModeScriptError = 0x100,
    kLogModeWarning = 0x200,
    kLogModeScriptLog = 0x400,
    kLogModeScriptClass = 0x800,
    kLogModeFromScript = 0x4000,
    kLogModeOutOfMemory = 0x8000,
    kLogModeException = 0x20000,
    kLogModeNotAttached = 0x40000,
};

// The type handed to the scripts' log callback.
enum LogType
{
    kLogTypeError = 0,
    kLogTypeAssert = 1,
    kLogTypeWarning = 2,
    kLogTypeLog = 3,
    kLogTypeException = 4,
};

// Console channels: 0 errors, 1 asserts, 2 warnings, 3 messages, 5 plain output.
enum { kConsoleChannelPlain = 5 };

int LogTypeForMode(int mode);
int ConsoleChannelForMode(int mode);

// Reports one entry. message and file may be null (treated as empty);
// context is the instance id of the object the message is about (0 = none).
void ReportLogMessage(const char* message, int errorNumber, const char* file, int line, int mode,
    int contextInstanceID = 0, int identifier = 0);

// The second half of ReportLogMessage: the scripting runtime calls it directly
// with stack texts it made. Either stack text may be null.
void LogToConsoleAndCallbacks(const char* message, const char* callbackStack, const char* consoleStack,
    int errorNumber, const char* file, int line, int mode, int contextInstanceID, int identifier);

// Plain console output (channel 5).
void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints on a console channel: through the console print hook when one is
// installed (it returns 1 to have the text printed to the output stream too),
// otherwise to the log's output stream. Returns the hook's result, else 1.
int PrintfWithLogType(int channel, const char* format, va_list args);
// Prints text line by line, cutting lines longer than maximumPiece characters
// (1023 when -1); runs of carriage returns and line feeds end a piece.
void ConsolePrintLongText(const char* text, int maximumPiece = -1);

// The stream the console prints to. Until set, the standard output is taken at
// the first print. Null prints nothing (hooks still see every print). Tests
// point it at a memory or temporary stream to read back exact lines.
void SetLogOutputStream(FILE* stream);
FILE* GetLogOutputStream();

// A second stream that takes one line for each error, assert and exception
// entry, "<type>: <message's first line>", so a run's own errors can be told
// from its other output. Null (the default) writes none.
void SetErrorLogStream(FILE* stream);

// Ends the process from any thread after a failure it cannot go on from:
// the log's stream and the standard streams are flushed, then the process
// exits at once with status 1, running no exit handlers (other threads may
// still be drawing or running scripts) and no crash reporter that could
// wait on them.
[[noreturn]] void EndProcessAfterFatalFailure();

// Told on the thread that ends the process, just before a fatal failure (0)
// or a fatal signal (its number, from the player's own signal handlers)
// ends it with no exit handlers: a harness that runs the player in its own
// process says there why the process ended. It is told at most once, and
// from inside a signal handler: it may make only async-signal-safe calls.
// Null (the default) tells no one.
typedef void (*ProcessEndObserver)(int signalNumber);
void SetProcessEndObserver(ProcessEndObserver observer);
// Tells the observer set, if any, once: an end on another thread while it
// is told waits for the told end (five minutes at most). Async-signal-safe.
void TellProcessEndObserver(int signalNumber);

typedef int (*ConsolePrintHook)(int channel, const char* format, va_list args);
typedef void (*LogCallback)(const char* message, const char* stack, int logType);
// Receives each entry before it is logged and may fill the two stack texts
// and replace file and line.
typedef void (*LogEntryHook)(const char* message, std::string& callbackStack, std::string& consoleStack,
    int errorNumber, std::string& file, int& line, int mode, int contextInstanceID);

// Each hook may be replaced or cleared (null) at any time from any thread.
void SetConsolePrintHook(ConsolePrintHook hook);
// The callback runs on the reporting thread; unless threadSafe it runs only
// for reports made on the main thread.
void SetLogCallback(LogCallback callback, bool threadSafe);
void SetLogEntryHook(LogEntryHook hook);

// The console log file path: there is none on this platform (empty).
std::string GetConsoleLogPath();

namespace LogAssertDetail
{
    inline const char* Text(const char* text) { return text; }
    inline const char* Text(const std::string& text) { return text.c_str(); }
    [[noreturn]] void FatalStop();
}

// Convenience macros for engine code. text is a C string or std::string;
// it is reported as it is, never used as a format.
#define NUVRA_REPORT(text, mode, context) \
    ReportLogMessage(LogAssertDetail::Text(text), 0, __FILE__, __LINE__, (mode), (context), 0)

#define ErrorString(text) NUVRA_REPORT(text, kLogModeError, 0)
#define WarningString(text) NUVRA_REPORT(text, kLogModeWarning, 0)
#define LogString(text) NUVRA_REPORT(text, kLogModeLog, 0)
#define ErrorStringObject(text, instanceID) NUVRA_REPORT(text, kLogModeError, (instanceID))
#define WarningStringObject(text, instanceID) NUVRA_REPORT(text, kLogModeWarning, (instanceID))
#define LogStringObject(text, instanceID) NUVRA_REPORT(text, kLogModeLog, (instanceID))
#define ErrorIf(condition) do { if (condition) NUVRA_REPORT(#condition, kLogModeError, 0); } while (0)

// Reports an error and stops the process.
#define FatalErrorString(text) do { NUVRA_REPORT(text, kLogModeError, 0); LogAssertDetail::FatalStop(); } while (0)

// Assertions report (mode 2) and go on; they are checked in every build.
#define AssertMsg(condition, text) do { if (!(condition)) NUVRA_REPORT(text, kLogModeAssert, 0); } while (0)
#define Assert(condition) AssertMsg(condition, "Assertion failed on expression: '" #condition "'")
#define AssertIf(condition) do { if (condition) NUVRA_REPORT("Assertion failed on expression: '" #condition "'", kLogModeAssert, 0); } while (0)
