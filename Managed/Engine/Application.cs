// The scripts' view of the running player: quitting, levels, platform and
// version, data folders, URLs, frame rate, the script log callback,
// screenshots, the system language, reachability and user authorization.
using System;
using System.Collections;
using System.Globalization;
using System.Runtime.CompilerServices;
using System.Text;

namespace NuvraEngine
{
    public enum PlatformKind
    {
        OSXEditor = 0,
        OSXPlayer = 1,
        WindowsPlayer = 2,
        OSXWebPlayer = 3,
        OSXDashboardPlayer = 4,
        WindowsWebPlayer = 5,
        WindowsEditor = 7,
        IPhonePlayer = 8,
        PS3 = 9,
        XBOX360 = 10,
        Android = 11,
        LinuxPlayer = 13,
        FlashPlayer = 15,
        MetroPlayerX86 = 18,
        MetroPlayerX64 = 19,
        MetroPlayerARM = 20,
        WP8Player = 21,
        BB10Player = 22,
        TizenPlayer = 23,
        PSP2 = 24,
        PS4 = 25,
        PSMPlayer = 26,
        XboxOne = 27,
    }

    public enum LanguageKind
    {
        Afrikaans = 0,
        Arabic = 1,
        Basque = 2,
        Belarusian = 3,
        Bulgarian = 4,
        Catalan = 5,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Estonian = 11,
        Faroese = 12,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Hebrew = 17,
        Hungarian = 18,
        Icelandic = 19,
        Indonesian = 20,
        Italian = 21,
        Japanese = 22,
        Korean = 23,
        Latvian = 24,
        Lithuanian = 25,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        SerboCroatian = 31,
        Slovak = 32,
        Slovenian = 33,
        Spanish = 34,
        Swedish = 35,
        Thai = 36,
        Turkish = 37,
        Ukrainian = 38,
        Vietnamese = 39,
        Unknown = 40,
    }

    public enum ReachabilityKind
    {
        NotReachable = 0,
        ReachableViaCarrierDataNetwork = 1,
        ReachableViaLocalAreaNetwork = 2,
    }

    // Priority of the engine's loading threads.
    public enum ThreadPriority
    {
        Low = 0,
        BelowNormal = 1,
        Normal = 2,
        High = 4,
    }

    [Flags]
    public enum UserAuthorization
    {
        WebCam = 1,
        Microphone = 2,
    }

    public sealed class Application
    {
        public delegate void LogCallback(string condition, string stackTrace, LogType type);

        private static volatile LogCallback logCallbackHandler;

        // Quitting and levels.

        // The player ends after the current frame.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Quit();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CancelQuit();

        public static extern int loadedLevel
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string loadedLevelName
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static void LoadLevel(int index)
        {
            LoadLevelAsync(null, index, false, true);
        }

        public static void LoadLevel(string name)
        {
            LoadLevelAsync(name, -1, false, true);
        }

        public static AsyncOperation LoadLevelAsync(int index)
        {
            return LoadLevelAsync(null, index, false, false);
        }

        public static AsyncOperation LoadLevelAsync(string levelName)
        {
            return LoadLevelAsync(levelName, -1, false, false);
        }

        public static void LoadLevelAdditive(int index)
        {
            LoadLevelAsync(null, index, true, true);
        }

        public static void LoadLevelAdditive(string levelName)
        {
            LoadLevelAsync(levelName, -1, true, true);
        }

        public static AsyncOperation LoadLevelAdditiveAsync(int index)
        {
            return LoadLevelAsync(null, index, true, false);
        }

        public static AsyncOperation LoadLevelAdditiveAsync(string levelName)
        {
            return LoadLevelAsync(levelName, -1, true, false);
        }

        // Null, with an error logged, when the level is not in the build.
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern AsyncOperation LoadLevelAsync(string monoLevelName, int index, bool additive,
            bool mustCompleteNextFrame);

        public static extern bool isLoadingLevel
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern int levelCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern float GetStreamProgressForLevelByName(string levelName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetStreamProgressForLevel(int levelIndex);

        public static float GetStreamProgressForLevel(string levelName)
        {
            return GetStreamProgressForLevelByName(levelName);
        }

        public static extern int streamedBytes
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern bool CanStreamedLevelBeLoadedByName(string levelName);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool CanStreamedLevelBeLoaded(int levelIndex);

        public static bool CanStreamedLevelBeLoaded(string levelName)
        {
            return CanStreamedLevelBeLoadedByName(levelName);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DontDestroyOnLoad(Object mono);

        // Platform, versions and folders.

        public static extern bool isPlaying
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern bool isEditor
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static bool isRunningInPlayer
        {
            get { return !isEditor; }
        }

        public static bool isWebPlayer
        {
            get
            {
                PlatformKind p = platform;
                return p == PlatformKind.OSXWebPlayer || p == PlatformKind.WindowsWebPlayer;
            }
        }

        public static extern PlatformKind platform
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static bool isHandheldPlatform
        {
            get
            {
                PlatformKind p = platform;
                return p == PlatformKind.IPhonePlayer || p == PlatformKind.Android || p == PlatformKind.WP8Player
                    || p == PlatformKind.BB10Player || p == PlatformKind.TizenPlayer;
            }
        }

        public static bool isStationaryPlatform
        {
            get
            {
                PlatformKind p = platform;
                return p == PlatformKind.PS3 || p == PlatformKind.XBOX360 || p == PlatformKind.PS4
                    || p == PlatformKind.XboxOne;
            }
        }

        public static extern string nuvraVersion
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // The content's engine version, packed as GetNumericNuvraVersion packs it.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetBuildNuvraVersion();

        // "4.6.1f1" gives 0x04618001.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetNumericNuvraVersion(string version);

        public static extern string dataPath
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string streamingAssetsPath
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // The documents folder (made when missing); empty when it cannot be made.
        public static extern string persistentDataPath
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // The caches folder (made when missing); empty when it cannot be made.
        public static extern string temporaryCachePath
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string srcValue
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string absoluteURL
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static string absoluteUrl
        {
            get { return absoluteURL; }
        }

        public static extern bool webSecurityEnabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern string webSecurityHostUrl
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern LanguageKind systemLanguage
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern ReachabilityKind internetReachability
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Running, frame rate and output.

        public static extern bool runInBackground
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // -1 until a script sets a rate.
        public static extern int targetFrameRate
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static extern ThreadPriority backgroundLoadingPriority
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // filename is relative to the documents folder; absolute names and
        // names with ".." are refused.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CaptureScreenshot(string filename, int superSize);

        public static void CaptureScreenshot(string filename)
        {
            CaptureScreenshot(filename, 0);
        }

        // Only http, https and mailto addresses are opened.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void OpenURL(string url);

        // The player has no page around it: the call is only logged.
        public static void ExternalCall(string functionName, params object[] args)
        {
            Internal_ExternalCall(BuildInvocationForArguments(functionName, args));
        }

        public static void ExternalEval(string script)
        {
            if (script.Length > 0 && script[script.Length - 1] != ';')
                script += ';';
            Internal_ExternalCall(script);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_ExternalCall(string script);

        internal static string BuildInvocationForArguments(string functionName, params object[] args)
        {
            StringBuilder builder = new StringBuilder();
            builder.Append(functionName);
            builder.Append('(');
            int count = args != null ? args.Length : 0;
            for (int i = 0; i < count; ++i)
            {
                if (i != 0)
                    builder.Append(", ");
                builder.Append(ObjectToJSString(args[i]));
            }
            builder.Append(')');
            return builder.ToString();
        }

        internal static string ObjectToJSString(object o)
        {
            if (o == null)
                return "null";
            if (o is string)
            {
                string text = o.ToString().Replace("\\", "\\\\").Replace("\"", "\\\"").Replace("\n", "\\n")
                    .Replace("\r", "\\r").Replace("\0", "").Replace("\u2028", "").Replace("\u2029", "");
                return '"' + text + '"';
            }
            if (o is char)
            {
                char c = (char)o;
                return c == '"' ? "\"\\\"\"" : "\"" + c + "\"";
            }
            if (o is int || o is short || o is uint || o is ushort || o is byte)
                return o.ToString();
            if (o is float)
                return ((float)o).ToString(NumberFormatInfo.InvariantInfo);
            if (o is double)
                return ((double)o).ToString(NumberFormatInfo.InvariantInfo);
            if (o is IList)
            {
                IList list = (IList)o;
                StringBuilder builder = new StringBuilder();
                builder.Append("[");
                for (int i = 0; i < list.Count; ++i)
                {
                    if (i != 0)
                        builder.Append(", ");
                    builder.Append(ObjectToJSString(list[i]));
                }
                builder.Append("]");
                return builder.ToString();
            }
            return ObjectToJSString(o.ToString());
        }

        // 0 ends the process after a console line, 1 logs a fatal error, 2 ends it at once.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void CommitSuicide(int mode);

        // Log callback.

        // handler receives every log entry made on the main thread (null removes it).
        public static void RegisterLogCallback(LogCallback handler)
        {
            logCallbackHandler = handler;
            SetLogCallbackDefined(handler != null, false);
        }

        // The same, and entries of other threads reach handler on those threads.
        public static void RegisterLogCallbackThreaded(LogCallback handler)
        {
            logCallbackHandler = handler;
            SetLogCallbackDefined(handler != null, true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void SetLogCallbackDefined(bool defined, bool threaded);

        // Called by the engine for each forwarded entry.
        private static void CallLogCallback(string logString, string stackTrace, LogType type)
        {
            LogCallback handler = logCallbackHandler;
            if (handler != null)
                handler(logString, stackTrace, type);
        }

        // User authorization.

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern AsyncOperation RequestUserAuthorization(UserAuthorization mode);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool HasUserAuthorization(UserAuthorization mode);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ReplyToUserAuthorizationRequest(bool reply, bool remember);

        public static void ReplyToUserAuthorizationRequest(bool reply)
        {
            ReplyToUserAuthorizationRequest(reply, false);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int GetUserAuthorizationRequestMode_Internal();

        public static UserAuthorization GetUserAuthorizationRequestMode()
        {
            return (UserAuthorization)GetUserAuthorizationRequestMode_Internal();
        }
    }

    // Calls a stored list of methods on one target for the event machinery.
    internal sealed class WeakListenerBindings
    {
        // gchandle's target is an array of method handles; each is invoked on
        // inst with parameters, and one that throws is logged without stopping the rest.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void InvokeCallbacks(object inst, System.Runtime.InteropServices.GCHandle gchandle,
            object[] parameters);
    }
}
