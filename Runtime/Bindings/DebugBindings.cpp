// Internal calls of NuvraEngine.Debug and NuvraEngine.NuvraLogWriter: script
// log entries into the central log, exceptions through the script host's
// exception report, console text to the console print. The drawing and
// console members have nothing to act on in the player.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoExceptionReporting.h"

namespace DebugBindingsDetail
{
    // The binding's source position reported with every script log entry.
    constexpr const char* kDebugBindingFile = "Runtime/Bindings/artifacts/iPhonePlayer-armv7Generated/NuvraEngineDebug";
    // This is a fixed number rather than __LINE__, so edits to this source do not change the
    // position that log entries report.
    constexpr int kDebugBindingLine = 49;

    // The script flag is set in every result, and the level picks the second flag: 0 gives a plain
    // log and 1 a warning.
    int ModeForLevel(int level)
    {
        switch (level)
        {
        case 0:
            return kLogModeFromScript | kLogModeScriptLog;
        case 1:
            return kLogModeFromScript | kLogModeWarning;
        // Any other level, such as 2 or -1, is logged as an error, so an unexpected value is not
        // lost.
        default:
            return kLogModeFromScript | kLogModeScriptError;
        }
    }

    void Debug_Internal_Log(int level, MonoString* message, MonoObject* context)
    {
        // The converted text is held in a local because the pointer from c_str() must stay valid
        // throughout the report call.
        const std::string text = ScriptingStringToStdString(message);
        // The context object is passed on as an instance id, not as a managed reference.
        ReportLogMessage(text.c_str(), 0, kDebugBindingFile, kDebugBindingLine, ModeForLevel(level),
            GetInstanceIDOfReference(context), 0);
    }

    // The exception object is handed over whole instead of being turned into text here, so
    // ModeForLevel plays no part on this path.
    void Debug_Internal_LogException(MonoObject* exception, MonoObject* context)
    {
        LogManagedException(exception, GetInstanceIDOfReference(context), "");
    }

    // The empty bodies still have to be registered: Mono raises MissingMethodException when a
    // script calls an internal call that has no body.
    void Debug_INTERNAL_CALL_DrawLine(Vector3f*, Vector3f*, ColorRGBA*, float, MonoBoolean) {}
    void Debug_Break() {}
    void Debug_DebugBreak() {}
    void Debug_ClearDeveloperConsole() {}
    // This stays 0 even after a script sets the property to true, since the setter discards its
    // value.
    MonoBoolean Debug_get_developerConsoleVisible() { return 0; }
    void Debug_set_developerConsoleVisible(MonoBoolean) {}
    // The flag is read from the level state on each call, not cached.
    MonoBoolean Debug_get_isDebugBuild() { return GetLevelState().isDebugBuild ? 1 : 0; }

    // The script gets no exception from this call; it only leaves an error entry in the log and
    // carries on.
    void Debug_OpenConsoleFile()
    {
        ReportBindingMessage("Opening Console File is not supported on this platform.", kLogModeError, 475);
    }

    void NuvraLogWriter_WriteStringToNuvraLog(MonoString* text)
    {
        // A null string prints nothing.
        if (text == nullptr)
            return;
        // The text is passed as an argument, never as the format, so a script string containing
        // "%d" is printed literally instead of reading an argument that is not there.
        ConsolePrintf("%s", ScriptingStringToStdString(text).c_str());
    }

    // Two managed classes share this table, so each entry spells out its full class name.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Debug::Internal_Log", Debug_Internal_Log),
        NUVRA_BINDING("NuvraEngine.Debug::Internal_LogException", Debug_Internal_LogException),
        NUVRA_BINDING("NuvraEngine.Debug::INTERNAL_CALL_DrawLine", Debug_INTERNAL_CALL_DrawLine),
        NUVRA_BINDING("NuvraEngine.Debug::Break", Debug_Break),
        NUVRA_BINDING("NuvraEngine.Debug::DebugBreak", Debug_DebugBreak),
        NUVRA_BINDING("NuvraEngine.Debug::ClearDeveloperConsole", Debug_ClearDeveloperConsole),
        NUVRA_BINDING("NuvraEngine.Debug::get_developerConsoleVisible", Debug_get_developerConsoleVisible),
        NUVRA_BINDING("NuvraEngine.Debug::set_developerConsoleVisible", Debug_set_developerConsoleVisible),
        NUVRA_BINDING("NuvraEngine.Debug::get_isDebugBuild", Debug_get_isDebugBuild),
        NUVRA_BINDING("NuvraEngine.Debug::OpenConsoleFile", Debug_OpenConsoleFile),
        NUVRA_BINDING("NuvraEngine.NuvraLogWriter::WriteStringToNuvraLog", NuvraLogWriter_WriteStringToNuvraLog),
    };
    // Constructing this object hands the table over during static initialization, so nothing has
    // to call into this namespace by name.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
