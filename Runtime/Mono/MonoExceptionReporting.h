// Reporting of managed exceptions that reach native code: every caught
// exception becomes one log entry of type exception with the exception's
// message, its stack trace as the runtime gave it and as cleaned up by the
// engine assembly's StackTraceUtility, and the script file and line the trace
// points at, attached to the object in whose context the call ran.
//
// Runs on the thread whose managed call failed; the utility methods run there
// too and need the thread attached to the runtime.
#pragma once

#include <mono/metadata/object.h>

#include <string>

struct ManagedExceptionInfo
{
    std::string message;
    std::string processedStackTrace;
    std::string rawStackTrace;
    int errorNumber = 0;
    std::string file;
    int line = -1;
};

// Fills info through StackTraceUtility.ExtractStringFromExceptionInternal.
// Without the runtime or that method info stays as it is. When the method
// itself throws, the error "Couldn't extract exception string from exception
// (another exception of class '<class>' was thrown while processing the
// stack trace)" is logged and info stays as it is.
void ExtractExceptionInformation(MonoObject* exception, ManagedExceptionInfo& info);

// Replaces out with StackTraceUtility.PostprocessStacktrace(text, true).
// Leaves out unchanged without the runtime or the method, and when the method
// throws (printing "Failed to postprocess stacktrace\n" to the console).
void PostprocessManagedStacktrace(const char* text, std::string& out);

// The file and line a processed trace points at. The first frame location
// ("(at " file ":" line, backslashes read as '/') is kept when its file lies
// in the current directory (the player's data folder) or is relative;
// otherwise the first later frame with a relative file replaces it. A frame
// without a file ("<...>", code without debug information) counts as not
// relative. False, with file empty and line -1, when the trace has no
// location (no "(at ", or no ':' after it).
bool ExtractFileAndLineFromStackTrace(const std::string& trace, std::string& file, int& line);

// Logs the exception as one entry of mode 0x20104 (type exception) with the
// context object's instance id (0 for none). A non-empty prefix is put
// directly in front of the message. Never recurses: failures of the utility
// methods are reported by their own fixed lines.
void LogManagedException(MonoObject* exception, int contextInstanceID, const char* prefix);

// Makes LogManagedException the invocations' exception logger (also done at
// start-up).
void InstallManagedExceptionReporting();
