// Script-side callers of the Application and AsyncOperation API for the
// native Application tests.
using System;
using System.Collections;
using System.Reflection;
using System.Runtime.InteropServices;
using NuvraEngine;

namespace NuvraTests
{
    public static class ApplicationCalls
    {
        public static string StreamProgress(int index, string name)
        {
            return Application.GetStreamProgressForLevel(index) + "|" + Application.GetStreamProgressForLevel(name) +
                "|" + Application.CanStreamedLevelBeLoaded(index);
        }

        public static string Platform()
        {
            return (int)Application.platform + "|" + Application.isHandheldPlatform + "|" + Application.isWebPlayer + "|" +
                Application.isStationaryPlatform + "|" + Application.isEditor + "|" + Application.nuvraVersion;
        }

        public static int Version(string text)
        {
            return Application.GetNumericNuvraVersion(text);
        }

        public static void Quit() { Application.Quit(); }
        public static void CancelQuit() { Application.CancelQuit(); }

        public static bool SetRunInBackground(bool run)
        {
            Application.runInBackground = run;
            return Application.runInBackground;
        }

        public static void Suicide(int mode)
        {
            // Internal to the engine: reached the way a diagnostic tool would.
            typeof(Application).GetMethod("CommitSuicide", System.Reflection.BindingFlags.NonPublic |
                System.Reflection.BindingFlags.Static).Invoke(null, new object[] { mode });
        }

        public static int BuildVersion()
        {
            return Application.GetBuildNuvraVersion();
        }

        public static int TargetFrameRate()
        {
            return Application.targetFrameRate;
        }

        public static bool Has(int mode)
        {
            return Application.HasUserAuthorization((UserAuthorization)mode);
        }

        public static AsyncOperation Request(int mode)
        {
            return Application.RequestUserAuthorization((UserAuthorization)mode);
        }

        public static string Describe(AsyncOperation operation)
        {
            return operation.isDone + "|" + operation.progress + "|" + operation.priority + "|" + operation.allowSceneActivation;
        }

        public static int SetPriority(AsyncOperation operation, int priority)
        {
            operation.priority = priority;
            return operation.priority;
        }

        public static void Reply(bool reply)
        {
            Application.ReplyToUserAuthorizationRequest(reply);
        }

        public static int RequestedMode()
        {
            return (int)Application.GetUserAuthorizationRequestMode();
        }

        public static void Eval(string script)
        {
            Application.ExternalEval(script);
        }

        public static void Call(string function)
        {
            Application.ExternalCall(function, "a\"b", 3, 1.5f, null, new int[] { 1, 2 });
        }

        public static AsyncOperation LoadByName(string name)
        {
            return Application.LoadLevelAsync(name);
        }

        public static void LoadByIndex(int index)
        {
            Application.LoadLevel(index);
        }

        public static void Screenshot(string name, int superSize)
        {
            Application.CaptureScreenshot(name, superSize);
        }

        public static void Open(string url)
        {
            Application.OpenURL(url);
        }

        public static string Folders()
        {
            return Application.dataPath + "|" + Application.streamingAssetsPath + "|" + Application.persistentDataPath + "|" +
                Application.temporaryCachePath;
        }

        private static int s_HandlerCalls;
        private static string s_HandlerSeen = "";

        // A handler that logs from inside itself.
        private static void Reentrant(string condition, string stackTrace, LogType type)
        {
            ++s_HandlerCalls;
            s_HandlerSeen += condition + ";";
            Debug.Log("from the handler");
        }

        public static string LogThroughReentrantHandler()
        {
            s_HandlerCalls = 0;
            s_HandlerSeen = "";
            Application.RegisterLogCallback(Reentrant);
            Debug.Log("outer");
            Application.RegisterLogCallback(null);
            Debug.Log("after removal");
            return s_HandlerCalls + "|" + s_HandlerSeen;
        }

        // A coroutine-free wait: counts the frames until the operation is done.
        public static bool IsDone(AsyncOperation operation)
        {
            return operation.isDone;
        }

        private static string s_ThreadSeen = "";
        private static readonly object s_ThreadLock = new object();

        private static void RecordFromAnyThread(string condition, string stackTrace, LogType type)
        {
            lock (s_ThreadLock)
                s_ThreadSeen += condition + ";";
        }

        public static void ListenOnAllThreads(bool threaded)
        {
            s_ThreadSeen = "";
            if (threaded)
                Application.RegisterLogCallbackThreaded(RecordFromAnyThread);
            else
                Application.RegisterLogCallback(RecordFromAnyThread);
        }

        public static string StopListeningOnAllThreads()
        {
            Application.RegisterLogCallback(null);
            lock (s_ThreadLock)
                return s_ThreadSeen;
        }

        private static IntPtr HandleOf(string name)
        {
            return typeof(ListenerTarget).GetMethod(name).MethodHandle.Value;
        }

        // The listeners of an event invoked on one target with one argument.
        public static string InvokeListeners()
        {
            ListenerTarget target = new ListenerTarget();
            IntPtr[] handles = { HandleOf("Counted"), HandleOf("Throws"), HandleOf("Boxed"), HandleOf("NoArguments") };
            GCHandle handle = GCHandle.Alloc(handles);
            Type bindings = typeof(Application).Assembly.GetType("NuvraEngine.WeakListenerBindings");
            bindings.GetMethod("InvokeCallbacks").Invoke(null, new object[] { target, handle, new object[] { 7 } });
            bindings.GetMethod("InvokeCallbacks").Invoke(null, new object[] { null, handle, new object[] { 8 } });
            handle.Free();
            return target.seen;
        }

        // Listeners that cannot take the target or the argument, and handles
        // that do not hold method handles: none is called.
        public static string InvokeMismatchedListeners()
        {
            ListenerTarget target = new ListenerTarget();
            IntPtr[] handles = {
                HandleOf("Text"), HandleOf("Wide"), HandleOf("ByReference"), HandleOf("Static"),
                typeof(OtherTarget).GetMethod("Counted").MethodHandle.Value, HandleOf("Counted") };
            MethodInfo invoke = typeof(Application).Assembly.GetType("NuvraEngine.WeakListenerBindings").GetMethod("InvokeCallbacks");
            GCHandle handle = GCHandle.Alloc(handles);
            invoke.Invoke(null, new object[] { target, handle, new object[] { 7 } });
            // Null fits the reference parameter only.
            invoke.Invoke(null, new object[] { target, handle, new object[] { null } });
            handle.Free();
            foreach (object wrong in new object[] { new string[] { "Counted" }, new long[] { 0, 1 }, "text" })
            {
                GCHandle other = GCHandle.Alloc(wrong);
                invoke.Invoke(null, new object[] { target, other, new object[] { 9 } });
                other.Free();
            }
            return target.seen;
        }
    }

    public class ListenerTarget
    {
        public string seen = "";

        public void Counted(int value) { seen += "int" + value + ";"; }
        public void Throws(int value) { throw new InvalidOperationException("listener failed"); }
        public void Boxed(object value) { seen += "object" + value + ";"; }
        public void NoArguments() { seen += "none;"; }
        public void Text(string value) { seen += "text:" + value + ";"; }
        public void Wide(long value) { seen += "long" + value + ";"; }
        public void ByReference(ref int value) { seen += "ref" + value + ";"; }
        public static void Static(int value) { }
    }

    public class OtherTarget
    {
        public string other = "";
        public void Counted(int value) { other += "int" + value + ";"; }
    }
}
