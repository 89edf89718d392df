// Text of managed stack traces for the engine log: the current call stack of
// a log message, the message and stack of an exception (inner exceptions
// first), and the clean-up of the runtime's raw trace text into lines of the
// form "Namespace.Class.Method (args) (at file:line)". The script host finds
// SetProjectFolder, ExtractStackTrace, ExtractStringFromExceptionInternal
// and PostprocessStacktrace by name; file paths are shown relative to the
// project folder.
using System;
using System.Diagnostics;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text;

namespace NuvraEngine
{
    public class StackTraceUtility
    {
        private const string LineTerminator = "\n";
        private const string NameMessageSeparator = ": ";
        private const string RethrowPrefix = "Rethrow as ";
        private const char NamespaceSeparator = '.';
        private const char MethodSeparator = ':';
        private const char ListOpener = '(';
        private const char ClosingCharacter = ')';
        private const string ParameterSeparator = ", ";
        private const string LocationOpener = " (at ";

        // The class whose frames never show a file location (the log entry
        // points at the script that called it instead).
        private const string ExcludedNamespace = "NuvraEngine";
        private const string ExcludedClass = "Debug";

        // Frames of the engine's own logging and invocation helpers.
        private static readonly string[] InternalFramePrefixes =
        {
            "NuvraEngine.Debug.",
            "NuvraEngine.StackTraceUtility.",
            "NuvraEngine.SetupCoroutine.",
            "NuvraEngine.MonoBehaviour.PrintMessage",
            "NuvraEngine.Logger.",
            "NuvraEngine.DebugLogHandler.",
        };

        // Raw runtime trace markers. The runtime writes frames as
        // "at Ns.Class.Method (args) [0x0001c] in /path/file.cs:12".
        private const string SkippedLineStart = "--- End of stack trace from previous location";
        private const string StopMarker = "at (wrapper runtime-invoke)";
        private static readonly string[] SkippedLineMarkers =
        {
            "(wrapper managed-to-native)",
            "(wrapper remoting-invoke-with-check)",
            "(wrapper delegate-invoke)",
        };
        private const string InternalCutMarker = " [0x";
        private const char AddressLineStart = '[';
        private const char BracketCloser = ']';
        private const string FramePrefix = "at ";
        private const string BracketOpener = " [0";
        // Written for frames of code without debugging information.
        private const string NoFileMarker = " in <filename unknown>:0";
        private const string LocationMarker = " in ";
        private const string ModuleMarker = " in <";

        private static string projectFolder = "";

        public StackTraceUtility()
        {
        }

        public static void SetProjectFolder(string folder)
        {
            projectFolder = folder ?? "";
        }

        // Both skip their own frame by count, so neither may be inlined
        // into its caller: the caller's frame would go instead.
        [MethodImpl(MethodImplOptions.NoInlining)]
        public static string ExtractStackTrace()
        {
            StackTrace trace = new StackTrace(1, true);
            return FormatStackTrace(trace);
        }

        internal static bool IsInternalFrameLine(object line)
        {
            string text = (string)line;
            foreach (string prefix in InternalFramePrefixes)
            {
                if (text.StartsWith(prefix, StringComparison.Ordinal) ||
                    text.StartsWith(FramePrefix + prefix, StringComparison.Ordinal))
                    return true;
            }
            return false;
        }

        public static string ExtractStringFromException(object exception)
        {
            string message = "";
            string stackTrace = "";
            ExtractStringFromExceptionInternal(exception, out message, out stackTrace);
            return message + LineTerminator + stackTrace;
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        public static void ExtractStringFromExceptionInternal(object exceptionObject, out string message, out string stackTrace)
        {
            if (exceptionObject == null)
                throw new ArgumentException("ExtractStringFromExceptionInternal called with null exception");
            Exception exception = exceptionObject as Exception;
            if (exception == null)
                throw new ArgumentException("ExtractStringFromExceptionInternal called with an exception that was not of type System.Exception");

            string ownTrace = exception.StackTrace;
            StringBuilder builder = new StringBuilder(ownTrace == null ? 512 : ownTrace.Length * 2);
            message = "";
            string trace = "";
            while (exception != null)
            {
                string stack = WithoutEntryFrames(exception.StackTrace ?? "");
                trace = trace.Length == 0 ? stack : stack + LineTerminator + trace;

                string name = exception.GetType().Name;
                string text = exception.Message ?? "";
                if (text.Trim().Length != 0)
                    name = name + NameMessageSeparator + text;
                message = name;

                if (exception.InnerException != null)
                    trace = RethrowPrefix + name + LineTerminator + trace;
                exception = exception.InnerException;
            }
            builder.Append(trace + LineTerminator);
            builder.Append(FormatStackTrace(new StackTrace(1, true)));
            stackTrace = builder.ToString();
        }

        // The frames through which the engine entered managed code are not
        // the script's: the runtime's entry wrapper of a single call, or the
        // update passes' loop that called the script. Either way the report
        // reads the same.
        private static readonly string[] EntryFrameMarkers =
        {
            "at (wrapper native-to-managed) ",
            "at NuvraEngine.Object.RunBehaviourPass ",
        };

        private static string WithoutEntryFrames(string stack)
        {
            bool found = false;
            foreach (string marker in EntryFrameMarkers)
                found |= stack.IndexOf(marker, StringComparison.Ordinal) != -1;
            if (!found)
                return stack;
            string[] lines = stack.Split('\n');
            StringBuilder kept = new StringBuilder(stack.Length);
            foreach (string line in lines)
            {
                string trimmed = line.TrimStart();
                bool entry = false;
                foreach (string marker in EntryFrameMarkers)
                    entry |= trimmed.StartsWith(marker, StringComparison.Ordinal);
                if (entry)
                    continue;
                if (kept.Length != 0)
                    kept.Append('\n');
                kept.Append(line);
            }
            return kept.ToString();
        }

        public static string PostprocessStacktrace(string trace, bool stripInternal)
        {
            if (trace == null)
                return "";
            string[] lines = trace.Split('\n');
            for (int i = 0; i < lines.Length; i++)
                lines[i] = lines[i].Trim();
            StringBuilder builder = new StringBuilder(trace.Length);

            for (int i = 0; i < lines.Length; i++)
            {
                string line = lines[i];
                if (line.Length == 0 || line[0] == '\n')
                    continue;
                if (line.StartsWith(SkippedLineStart, StringComparison.Ordinal))
                    continue;
                if (stripInternal && line.StartsWith(StopMarker, StringComparison.Ordinal))
                    break;

                if (stripInternal && i < lines.Length - 1 && IsInternalFrameLine(line))
                {
                    // Of a run of internal frames only the last is kept, shortened.
                    if (IsInternalFrameLine(lines[i + 1]))
                        continue;
                    int cut = line.IndexOf(InternalCutMarker, StringComparison.Ordinal);
                    if (cut != -1)
                        line = line.Substring(0, cut);
                }

                bool skip = false;
                foreach (string marker in SkippedLineMarkers)
                {
                    if (line.IndexOf(marker, StringComparison.Ordinal) != -1)
                    {
                        skip = true;
                        break;
                    }
                }
                if (skip)
                    continue;

                if (stripInternal && line.Length > 0 && line[0] == AddressLineStart && line[line.Length - 1] == BracketCloser)
                    continue;

                if (line.StartsWith(FramePrefix, StringComparison.Ordinal))
                    line = line.Substring(FramePrefix.Length);

                int open = line.IndexOf(BracketOpener, StringComparison.Ordinal);
                if (open != -1)
                {
                    int close = line.IndexOf(BracketCloser, open);
                    if (close > open)
                        line = line.Remove(open, close - open + 1);
                }

                line = line.Replace(NoFileMarker, "");
                // Code built without debugging information names its module
                // instead of a file: " in <module id>:0".
                int module = line.LastIndexOf(ModuleMarker, StringComparison.Ordinal);
                if (module != -1 && line.EndsWith(">:0", StringComparison.Ordinal))
                    line = line.Substring(0, module);
                if (projectFolder.Length != 0)
                    line = line.Replace(projectFolder, "");
                line = line.Replace('\\', '/');

                int location = line.LastIndexOf(LocationMarker, StringComparison.Ordinal);
                if (location != -1)
                {
                    line = line.Remove(location, LocationMarker.Length);
                    line = line.Insert(location, LocationOpener);
                    line = line + ClosingCharacter;
                }

                builder.Append(line);
                builder.Append(LineTerminator);
            }
            return builder.ToString();
        }

        internal static string FormatStackTrace(StackTrace trace)
        {
            StringBuilder builder = new StringBuilder(255);
            for (int i = 0; i < trace.FrameCount; i++)
            {
                StackFrame frame = trace.GetFrame(i);
                MethodBase method = frame.GetMethod();
                if (method == null)
                    continue;
                Type type = method.DeclaringType;
                if (type == null)
                    continue;

                string nameSpace = type.Namespace;
                if (!string.IsNullOrEmpty(nameSpace))
                {
                    builder.Append(nameSpace);
                    builder.Append(NamespaceSeparator);
                }
                builder.Append(type.Name);
                builder.Append(MethodSeparator);
                builder.Append(method.Name);
                builder.Append(ListOpener);
                ParameterInfo[] parameters = method.GetParameters();
                for (int p = 0; p < parameters.Length; p++)
                {
                    if (p != 0)
                        builder.Append(ParameterSeparator);
                    builder.Append(parameters[p].ParameterType.Name);
                }
                builder.Append(ClosingCharacter);

                string file = frame.GetFileName();
                if (file != null && !(type.Name == ExcludedClass && type.Namespace == ExcludedNamespace))
                {
                    if (projectFolder.Length != 0 && file.StartsWith(projectFolder, StringComparison.Ordinal))
                        file = file.Substring(projectFolder.Length);
                    builder.Append(LocationOpener);
                    builder.Append(file);
                    builder.Append(MethodSeparator);
                    builder.Append(frame.GetFileLineNumber());
                    builder.Append(ClosingCharacter);
                }
                builder.Append(LineTerminator);
            }
            return builder.ToString();
        }
    }
}
