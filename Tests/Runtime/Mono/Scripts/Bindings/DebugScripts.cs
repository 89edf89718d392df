// Script-side callers of the Debug API and the console writer for the native
// Debug tests. Entries reach the test through a script log handler that
// records "type:text" lines.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class DebugCalls
    {
        private static string s_Seen = "";

        private static void Record(string condition, string stackTrace, LogType type)
        {
            s_Seen += (int)type + ":" + condition + "\n";
        }

        public static void Listen()
        {
            s_Seen = "";
            Application.RegisterLogCallback(Record);
        }

        public static string StopListening()
        {
            Application.RegisterLogCallback(null);
            return s_Seen;
        }

        public static void LogEach()
        {
            Debug.Log("plain");
            Debug.LogWarning("careful");
            Debug.LogError("broken");
            Debug.Log(null);
            Debug.LogError(null);
        }

        public static void LogText(string text)
        {
            Debug.Log(text);
        }

        public static void WarnNull()
        {
            Debug.LogWarning(null);
        }

        public static void ErrorNullWithContext()
        {
            Debug.LogError(null, null);
        }

        public static void LogException()
        {
            Debug.LogException(new InvalidOperationException("thrown for the log"));
        }

        public static bool ConsoleVisibleAfterSet()
        {
            Debug.developerConsoleVisible = true;
            return Debug.developerConsoleVisible;
        }

        public static void DrawEverything()
        {
            Debug.DrawLine(Vector3.zero, new Vector3(float.NaN, 1, 2), Color.red, -5.0f, false);
            Debug.DrawLine(Vector3.zero, Vector3.one);
            Debug.DrawRay(Vector3.one, Vector3.up, Color.green);
            Debug.DrawRay(Vector3.one, Vector3.up);
            Debug.Break();
            Debug.DebugBreak();
            Debug.ClearDeveloperConsole();
        }

        public static void OpenConsoleFile()
        {
            Debug.OpenConsoleFile();
        }

        public static void WriteToConsole(string text)
        {
            System.IO.TextWriter previous = Console.Out;
            NuvraLogWriter.Init();
            Console.Write(text);
            Console.Write('!');
            Console.WriteLine();
            Console.SetOut(previous);
        }
    }
}
