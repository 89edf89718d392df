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

    // The game's sort, in place. Only the comparator's exact answers -1 and
    // 1 order two elements; anything else counts as equal. Arrays of fewer
    // than 20 elements take a Shell sort (gaps 3h + 1; below 9 elements a
    // plain insertion sort, which keeps equal elements in order), longer
    // ones a quicksort with a median of three and an explicit stack.
    public static void Sort(object[] items, Comparator comparator)
    {
        SortRange(items, 0, items.Length, comparator, false);
    }

    public static void Sort(object[] items, Comparator comparator, bool descending)
    {
        SortWithOrder(items, comparator, descending);
    }

    public static void SortWithOrder(object[] items, Comparator comparator, bool descending)
    {
        SortRange(items, 0, items.Length, comparator, descending);
    }

    public static void SortRange(object[] items, int start, int length, Comparator comparator)
    {
        SortRange(items, start, length, comparator, false);
    }

    private const int QuickSortFrom = 20;
    private const int StackSize = 32;
    private const string StackOverflowText = ": sort stack overflow";

    private static void SortRange(object[] items, int start, int length, Comparator comparator, bool descending)
    {
        if (start < 0) start = 0;
        if (start + length > items.Length) length = items.Length - start;
        if (length <= 0) return;
        if (items.Length >= QuickSortFrom) QuickSort(items, start, length, comparator, descending ? 1 : -1);
        else ShellSort(items, start, length, comparator, descending ? -1 : 1);
    }

    private static void ShellSort(object[] a, int start, int length, Comparator c, int expected)
    {
        int h = 1;
        while (h <= length / 9) h = 3 * h + 1;
        for (; h > 0; h /= 3)
        {
            for (int i = h; i < start + length; i += h)
            {
                object taken = a[i];
                int j = i;
                while (j >= h && c.Compare(a[j - h], taken) == expected)
                {
                    a[j] = a[j - h];
                    j -= h;
                }
                a[j] = taken;
            }
        }
    }

    private static void Swap(object[] a, int i, int j)
    {
        object t = a[i];
        a[i] = a[j];
        a[j] = t;
    }

    private static void QuickSort(object[] a, int start, int length, Comparator c, int expected)
    {
        int[] lows = new int[StackSize];
        int[] highs = new int[StackSize];
        int sp = 0;
        int l = start, r = start + length - 1;
        while (true)
        {
            if (r > l)
            {
                int p, i, j;
                if (r - l > 7)
                {
                    int mid = (l + r) / 2;
                    if (c.Compare(a[mid], a[l]) == expected) Swap(a, mid, l);
                    if (c.Compare(a[r], a[l]) == expected) Swap(a, r, l);
                    if (c.Compare(a[r], a[mid]) == expected) Swap(a, mid, r);
                    Swap(a, mid, r - 1);
                    p = r - 1; i = l + 1; j = r - 2;
                }
                else
                {
                    p = r; i = l; j = r - 1;
                }
                while (true)
                {
                    while (i < r && c.Compare(a[i], a[p]) == expected) i++;
                    while (j > l && c.Compare(a[p], a[j]) == expected) j--;
                    if (i < j)
                    {
                        Swap(a, i, j);
                        if (i < r) i++;
                        if (j > l) j--;
                    }
                    else break;
                }
                Swap(a, i, p);
                int left = i - l, right = r - i;
                if (left > right)
                {
                    if (left != 1) Push(lows, highs, ref sp, l, i - 1, c);
                    if (right == 0) { if (!Pop(lows, highs, ref sp, ref l, ref r)) return; }
                    else l = i + 1;
                }
                else
                {
                    if (right != 1) Push(lows, highs, ref sp, i + 1, r, c);
                    if (left == 0) { if (!Pop(lows, highs, ref sp, ref l, ref r)) return; }
                    else r = i - 1;
                }
            }
            else if (!Pop(lows, highs, ref sp, ref l, ref r)) return;
        }
    }

    private static void Push(int[] lows, int[] highs, ref int sp, int low, int high, Comparator c)
    {
        sp++;
        if (sp >= StackSize) throw new InvalidOperationException(c.GetType().Name + StackOverflowText);
        lows[sp] = low;
        highs[sp] = high;
    }

    private static bool Pop(int[] lows, int[] highs, ref int sp, ref int l, ref int r)
    {
        if (sp == 0) return false;
        l = lows[sp];
        r = highs[sp];
        sp--;
        return true;
    }
}
