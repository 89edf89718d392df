// Conversions the game uses for server values and texts.
using System;
using System.Globalization;
using System.Text;

public static class GameUtil
{
    // The base address or folder of downloadable resources (the SDK's
    // resource folder once the update has run).
    public static string ResourceRoot = "";

    // The folder of the player's own files on this device; empty until the
    // game knows it, and then no such file is written.
    public static string LocalDataFolder = "";

    public const char Separator = '/';
    public const char OtherSeparator = '\\';
    // Put in front of a local file's path to make its URL.
    public const string StreamingUrlPrefix = "file://";
    // The file suffix of a bundle.
    public const string BundleSuffix = ".nuvra3d";
    private const string DataRelativeFolder = "/Raw/";

    private static string persistentPathPrefix;

    // The engine's persistent data folder with a separator behind it.
    public static string PersistentPathPrefix
    {
        get
        {
            if (persistentPathPrefix == null)
                persistentPathPrefix = NuvraEngine.Application.persistentDataPath + Separator;
            return persistentPathPrefix;
        }
    }

    private static int Platform()
    {
        return (int)NuvraEngine.Application.platform;
    }

    // The URL of a shipped bundle among the streaming assets; empty on a
    // platform that has none.
    public static string GetStreamingPath(string name)
    {
        int code = Platform();
        string path = NuvraEngine.Application.streamingAssetsPath + Separator + name + BundleSuffix;
        if (code == 7 || code == 2 || code == 0 || code == 8) return StreamingUrlPrefix + path;
        return code == 11 ? path : "";
    }

    // Where a file of the game lives on this platform (the downloaded
    // bundles and the tables' cache copies).
    public static string GetPlatformPath(string name)
    {
        switch (Platform())
        {
            case 0: return NuvraEngine.Application.persistentDataPath + Separator + name;
            case 8:
            case 11: return PersistentPathPrefix + name;
            case 2:
            case 7: return NuvraEngine.Application.dataPath + DataRelativeFolder + name;
            default: return "";
        }
    }

    public static string GetPlatformPathEx(string name, bool withPrefix, bool withSuffix)
    {
        string path = GetPlatformPath(name);
        if (withPrefix) path = StreamingUrlPrefix + path;
        if (withSuffix) path += BundleSuffix;
        return path;
    }

    // The path's folder, with the other separator made the game's.
    public static string GetDirectory(string path)
    {
        string p = path.Replace(OtherSeparator, Separator);
        int at = p.LastIndexOf(Separator);
        return at < 0 ? "" : p.Substring(0, at);
    }

    public static void EnsureDirectory(string path)
    {
        string dir = GetDirectory(path);
        if (dir.Length > 0 && !System.IO.Directory.Exists(dir)) System.IO.Directory.CreateDirectory(dir);
    }

    // The parts of the text between the separator characters.
    public static string[] Split(string text, string separators)
    {
        return text.Split(separators.ToCharArray());
    }

    // The server's milliseconds at login (less the second the reply took)
    // and the game clock then; the server clock runs on from there.
    private static long serverMsAtLogin;
    private static long clockMsAtLogin;
    // Seconds that weekday schedules count from, sent with the login reply.
    public static long serverBaseTime;

    public static void SetServerTime(long serverMs, long baseTime)
    {
        serverMsAtLogin = serverMs - 1000;
        clockMsAtLogin = TimeKit.NowMs;
        serverBaseTime = baseTime;
    }

    // The server clock in milliseconds.
    public static long GetServerTimeMs()
    {
        return serverMsAtLogin + TimeKit.NowMs - clockMsAtLogin;
    }

    // The server clock in whole seconds.
    public static int GetServerTimeSeconds()
    {
        return (int)((serverMsAtLogin + TimeKit.NowMs - clockMsAtLogin) / 1000);
    }

    // The second of the day at UTC+8.
    public static int GetSecondOfDay()
    {
        return (int)(((long)GetServerTimeSeconds() + 28800) % 86400);
    }

    // The integer value of the text; 0 for none or text that does not parse.
    private static readonly System.Text.RegularExpressions.Regex NumericPattern =
        new System.Text.RegularExpressions.Regex("^-?[0-9]+$");

    // A plain decimal number as the server sends amounts.
    public static bool IsNumeric(string text)
    {
        return text != null && NumericPattern.IsMatch(text);
    }

    // The part after the last '/': the whole path when it has none.
    public static string GetFileName(string path)
    {
        if (string.IsNullOrEmpty(path)) return "";
        return path.Substring(path.LastIndexOf('/') + 1);
    }

    public static int ParseInt(string text)
    {
        int v;
        if (text != null && int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out v)) return v;
        return 0;
    }

    public static long ParseLong(string text)
    {
        long v;
        if (text != null && long.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out v)) return v;
        return 0;
    }

    // The UTF-8 bytes of the text; null when it cannot be converted.
    public static byte[] GetUtf8Bytes(string text)
    {
        if (text == null) return null;
        try
        {
            return new UTF8Encoding(false, true).GetBytes(text);
        }
        catch (ArgumentException)
        {
            return null;
        }
    }

    // Insertion sort that moves an element past its neighbour only when the
    // comparator answers exactly 1 (exactly -1 when descending), so equal and
    // unordered elements keep their order.
    public static void Sort(object[] items, Comparator comparator, bool descending)
    {
        int after = descending ? -1 : 1;
        for (int i = 1; i < items.Length; i++)
        {
            object item = items[i];
            int j = i - 1;
            while (j >= 0 && comparator.Compare(items[j], item) == after)
            {
                items[j + 1] = items[j];
                j--;
            }
            items[j + 1] = item;
        }
    }
}
