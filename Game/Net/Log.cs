// The game's leveled logger: a message whose bit is set in the level mask
// goes to the engine log (with a level prefix) when engineLog is on, and to
// standard output always.
using System;

public static class Log
{
    public const int ErrorBit = 1;
    public const int WarnBit = 2;
    public const int InfoBit = 4;
    public const int DebugBit = 8;

    private const string InfoPrefix = "[INFO] ";
    private const string WarnPrefix = "[WARN] ";
    private const string DebugPrefix = "[DEBUG] ";
    private const string ErrorPrefix = "[ERROR] ";

    public static int levelMask;
    public static bool engineLog;

    // Standard output; replaceable so tests can read it.
    public static System.IO.TextWriter output = Console.Out;

    static Log()
    {
        levelMask = 15;
        engineLog = true;
    }

    private static void Write(int bit, string prefix, object message)
    {
        if ((levelMask & bit) == 0) return;
        string text = Convert.ToString(message);
        if (engineLog) EngineLog.Log(prefix + text);
        output.WriteLine(text);
    }

    public static void Info(object message) { Write(InfoBit, InfoPrefix, message); }
    public static void Warn(object message) { Write(WarnBit, WarnPrefix, message); }
    public static void Debug(object message) { Write(DebugBit, DebugPrefix, message); }

    public static void Error(object message, Exception exception)
    {
        if ((levelMask & ErrorBit) == 0) return;
        if (message != null)
        {
            if (engineLog) EngineLog.Log(ErrorPrefix + message);
            output.WriteLine(message);
        }
        if (exception != null)
        {
            if (engineLog) EngineLog.LogException(exception);
            output.WriteLine(exception);
        }
    }

    public static void Error(object message, Exception exception, bool ignored)
    {
        Error(message, exception);
    }
}
