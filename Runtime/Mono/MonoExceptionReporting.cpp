// Managed exceptions to log entries, through the engine assembly's stack-trace utility.
#include "Runtime/Mono/MonoExceptionReporting.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include <mono/metadata/class.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace MonoExceptionReportingDetail
{
    constexpr int kExceptionLogMode = kLogModeException | kLogModeScriptError | kLogModeLog; // 0x20104

    MonoMethod* CommonMethod(int slot)
    {
        if (!IsManagedRuntimeInitialized())
            return nullptr;
        return GetCommonScriptingClasses().GetMethod(slot);
    }

    std::string CurrentDirectory()
    {
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof(buffer)) == nullptr)
            return std::string();
        return std::string(buffer);
    }

    // Frames of code without a source file name their module ("<...>"); an
    // absolute path still below the current directory was not made relative
    // to the project folder, so it is not one of the project's scripts.
    bool IsUsableFrameFile(const std::string& file, const std::string& currentDirectory)
    {
        if (file.empty() || file[0] == '<')
            return false;
        if (!currentDirectory.empty() && file.size() > currentDirectory.size() &&
            file.compare(0, currentDirectory.size(), currentDirectory) == 0 && file[currentDirectory.size()] == '/')
            return false;
        return true;
    }
}

bool ExtractFileAndLineFromStackTrace(const std::string& trace, std::string& file, int& line)
{
    using namespace MonoExceptionReportingDetail;
    file.clear();
    line = -1;
    static const std::string kOpener = "(at ";
    const std::string currentDirectory = CurrentDirectory();
    bool found = false;
    for (size_t at = trace.find(kOpener); at != std::string::npos; at = trace.find(kOpener, at + 1))
    {
        const size_t start = at + kOpener.size();
        const size_t colon = trace.find(':', start);
        const size_t lineEnd = trace.find('\n', start);
        if (colon == std::string::npos || (lineEnd != std::string::npos && colon > lineEnd))
            continue;
        std::string frameFile = trace.substr(start, colon - start);
        for (char& c : frameFile)
            if (c == '\\')
                c = '/';
        const long frameLine = std::strtol(trace.c_str() + colon + 1, nullptr, 10);
        const bool usable = IsUsableFrameFile(frameFile, currentDirectory);
        if (!found || usable)
        {
            file = frameFile;
            line = frameLine > INT_MAX || frameLine < INT_MIN ? -1 : static_cast<int>(frameLine);
            found = true;
        }
        if (usable)
            break;
    }
    return found;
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

void ExtractScriptingExceptionInfo(MonoObject* exception, ManagedExceptionInfo& info)
{
    MonoMethod* method = MonoExceptionReportingDetail::CommonMethod(kCommonExtractStringFromExceptionInternal);
    if (method == nullptr || exception == nullptr)
        return;
    // Native stack slots are scanned conservatively, so the collector keeps
    // (and does not move) what the method stores into them.
    MonoString* message = nullptr;
    MonoString* stackTrace = nullptr;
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
        PostprocessManagedStacktrace(info.rawStackTrace.c_str(), info.processedStackTrace);
        ExtractFileAndLineFromStackTrace(info.processedStackTrace, info.file, info.line);
    }
}

void LogManagedException(MonoObject* exception, int contextInstanceID, const char* prefix)
{
    ManagedExceptionInfo info;
    ExtractScriptingExceptionInfo(exception, info);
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
