// Managed exceptions to log entries, through the engine assembly's stack-trace utility.
#include "Runtime/Mono/MonoExceptionReporting.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include <mono/metadata/class.h>

#include <climits>
#include <cstdlib>

namespace MonoExceptionReportingDetail
{
    // Turns a caught managed exception into one log entry. LogManagedException asks
    // ExtractExceptionInformation for the message and raw trace; that has the trace cleaned by
    // PostprocessManagedStacktrace and takes file and line from the cleaned text through
    // ExtractFileAndLineFromStackTrace. The first two of these call managed methods found through
    // CommonMethod; when it returns null they leave their output as it was, so an entry can go out
    // with defaults alone. A static object installs LogManagedException during static
    // initialisation.
    constexpr int kExceptionLogMode = kLogModeException | kLogModeScriptError | kLogModeLog; // 0x20104

    // Looked up on each call instead of kept, so no method pointer from before an assembly reload
    // is held here. The runtime is checked before the table is touched; callers must handle null.
    MonoMethod* CommonMethod(int slot)
    {
        if (!IsManagedRuntimeInitialized())
            return nullptr;
        return GetCommonScriptingClasses().GetMethod(slot);
    }

    // One "(at file:line)" location: the text after "(at " up to the next
    // ':' is the file (backslashes read as '/'), the digits after it the
    // line. False when the trace has no further location.
    bool ReadFrameLocation(const std::string& trace, size_t& from, std::string& file, int& line)
    {
        static const std::string kOpener = "(at ";
        const size_t at = trace.find(kOpener, from);
        if (at == std::string::npos)
            return false;
        const size_t start = at + kOpener.size();
        const size_t colon = trace.find(':', start);
        if (colon == std::string::npos)
            return false;
        file = trace.substr(start, colon - start);
        for (char& c : file)
            if (c == '\\')
                c = '/';
        // strtol stops at the closing bracket and gives 0 when no digit follows the colon. A value
        // beyond int becomes -1, the same as no line.
        const long value = std::strtol(trace.c_str() + colon + 1, nullptr, 10);
        line = value > INT_MAX || value < INT_MIN ? -1 : static_cast<int>(value);
        from = colon + 1;
        return true;
    }

    // A project-relative script path. The runtime writes "<module id>" for
    // frames of code without debug information: no file to point at.
    bool IsRelativeScriptPath(const std::string& file)
    {
        return !file.empty() && file[0] != '/' && file[0] != '<';
    }
}

bool ExtractFileAndLineFromStackTrace(const std::string& trace, std::string& file, int& line)
{
    using namespace MonoExceptionReportingDetail;
    file.clear();
    line = -1;
    size_t from = 0;
    std::string frameFile;
    int frameLine = -1;
    if (!ReadFrameLocation(trace, from, frameFile, frameLine))
        return false;
    file = frameFile;
    line = frameLine;
    const std::string currentDirectory = GetCurrentDirectoryPath();
    // An empty directory must be excluded: a comparison over zero characters would match every
    // file and end the search at the first frame.
    const bool inCurrentDirectory = !currentDirectory.empty() && file.compare(0, currentDirectory.size(), currentDirectory) == 0;
    if (inCurrentDirectory || IsRelativeScriptPath(file))
        return true;
    // An absolute file outside the project: the first later frame with a
    // project-relative file is the one to show.
    while (ReadFrameLocation(trace, from, frameFile, frameLine))
    {
        if (IsRelativeScriptPath(frameFile))
        {
            file = frameFile;
            line = frameLine;
            break;
        }
    }
    return true;
}

void PostprocessManagedStacktrace(const char* text, std::string& out)
{
    MonoMethod* method = MonoExceptionReportingDetail::CommonMethod(kCommonPostprocessStacktrace);
    if (method == nullptr)
        return;
    MonoObject* result = nullptr;
    if (IsCurrentThreadAttachedToScripting())
    {
        MonoString* trace = CreateManagedString(text);
        MonoBoolean stripInternal = 1;
        // mono_runtime_invoke takes a reference argument as the object pointer itself and a value
        // type as the address of its value, hence trace without & and stripInternal with it.
        void* arguments[2] = { trace, &stripInternal };
        MonoObject* exception = nullptr;
        result = mono_runtime_invoke(method, nullptr, arguments, &exception);
        if (exception != nullptr)
        {
            ConsolePrintf("Failed to postprocess stacktrace\n");
            return;
        }
    }
    else
    {
        ErrorString("Thread is not attached to scripting runtime");
    }
    out = ManagedStringToUTF8(reinterpret_cast<MonoString*>(result));
}

void ExtractExceptionInformation(MonoObject* exception, ManagedExceptionInfo& info)
{
    MonoMethod* method = MonoExceptionReportingDetail::CommonMethod(kCommonExtractStringFromExceptionInternal);
    if (method == nullptr || exception == nullptr)
        return;
    // Native stack slots are scanned conservatively, so the collector keeps
    // (and does not move) what the method stores into them.
    MonoString* message = nullptr;
    MonoString* stackTrace = nullptr;
    // The exception is an input and goes in as the object; the other two are addresses of the
    // locals, since the method writes its results there.
    void* arguments[3] = { exception, &message, &stackTrace };
    MonoObject* thrown = nullptr;
    mono_runtime_invoke(method, nullptr, arguments, &thrown);
    if (thrown != nullptr)
    {
        std::string text = "Couldn't extract exception string from exception (another exception of class '";
        text += mono_class_get_name(mono_object_get_class(thrown));
        text += "' was thrown while processing the stack trace)";
        ErrorString(text);
        return;
    }
    info.message = ManagedStringToUTF8(message);
    info.rawStackTrace = ManagedStringToUTF8(stackTrace);
    info.errorNumber = 0;
    if (!info.rawStackTrace.empty())
    {
        // Order matters: the location is read from the processed trace, which is filled here. With
        // an empty raw trace both steps are skipped and those fields keep the caller's values.
        PostprocessManagedStacktrace(info.rawStackTrace.c_str(), info.processedStackTrace);
        ExtractFileAndLineFromStackTrace(info.processedStackTrace, info.file, info.line);
    }
}

void LogManagedException(MonoObject* exception, int contextInstanceID, const char* prefix)
{
    ManagedExceptionInfo info;
    ExtractExceptionInformation(exception, info);
    if (prefix != nullptr && prefix[0] != '\0')
        info.message = std::string(prefix) + info.message;
    LogToConsoleAndCallbacks(info.message.c_str(), info.processedStackTrace.c_str(), info.rawStackTrace.c_str(),
        info.errorNumber, info.file.c_str(), info.line, MonoExceptionReportingDetail::kExceptionLogMode,
        contextInstanceID, 0);
}

void InstallManagedExceptionReporting()
{
    SetManagedExceptionLogFunction(&LogManagedException);
}

namespace MonoExceptionReportingDetail
{
    struct Installer
    {
        Installer() { InstallManagedExceptionReporting(); }
    };
    inline const Installer g_Installer;
}
