// Conversions the game uses for server values and texts.
using System;
using System.Text.RegularExpressions;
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

    // ---- texts and numbers ----

    private const string NumberFormat = "00";
    private const string AbbreviatedFormat = "0.##";
    private const string Thousands = "K";
    private const string Millions = "M";
    private const string Milliards = "B";
    public const string UidError = "error";
    // Invitation codes: eight letters or digits.
    private const string CodePattern = "^\\w{8}$";
    private const string PostfixSeparator = " ";
    private static readonly char[] DefaultSeparators = { ',', '|' };

    // The parts between the separator, empty parts dropped, each parsed
    // leniently.
    public static int[] SplitToInts(string text, char separator)
    {
        string[] parts = text.Split(new[] { separator }, StringSplitOptions.RemoveEmptyEntries);
        int[] values = new int[parts.Length];
        for (int i = 0; i < parts.Length; i++) values[i] = ParseInt(parts[i]);
        return values;
    }

    // Empty parts kept; a null separator set splits at ',' and '|'.
    public static string[] SplitText(string text, char[] separators)
    {
        if (text == null) return null;
        return text.Split(separators ?? DefaultSeparators);
    }

    public static string JoinText(object[] items, char separator)
    {
        if (items == null) return null;
        StringBuilder b = new StringBuilder();
        foreach (object o in items) b.Append(o).Append(separator);
        if (b.Length > 0) b.Length--;
        return b.ToString();
    }

    public static string FormatNumber(int value)
    {
        return value.ToString(NumberFormat, CultureInfo.InvariantCulture);
    }

    public static string FormatAbbreviated(int value)
    {
        float v = value;
        if (value >= 1000000000) return Math.Round(v / 1.0e9, 2).ToString(AbbreviatedFormat, CultureInfo.InvariantCulture) + Milliards;
        if (v >= 1.0e6f) return Math.Round(v / 1.0e6, 2).ToString(AbbreviatedFormat, CultureInfo.InvariantCulture) + Millions;
        if (value >= 1000) return Math.Round(v / 1000.0, 2).ToString(AbbreviatedFormat, CultureInfo.InvariantCulture) + Thousands;
        return value.ToString(CultureInfo.InvariantCulture);
    }

    public static bool MatchesPattern(string text)
    {
        return text != null && System.Text.RegularExpressions.Regex.IsMatch(text, CodePattern);
    }

    // Operators to postfix order: '(' stacks, ')' unstacks to its '(',
    // '+' and '-' unstack to a '(', '*' and '/' to a '(', '+' or '-'; each
    // stacked operator writes the separator so numbers stay apart.
    public static string ToPostfix(string text)
    {
        StringBuilder output = new StringBuilder();
        System.Collections.Generic.Stack<char> ops = new System.Collections.Generic.Stack<char>();
        foreach (char c in text)
        {
            if (char.IsWhiteSpace(c)) continue;
            switch (c)
            {
                case '(':
                    ops.Push(c);
                    break;
                case ')':
                    while (ops.Count > 0)
                    {
                        char top = ops.Pop();
                        if (top == '(') break;
                        output.Append(top);
                    }
                    break;
                case '+':
                case '-':
                    while (ops.Count > 0 && ops.Peek() != '(') output.Append(ops.Pop());
                    ops.Push(c);
                    output.Append(PostfixSeparator);
                    break;
                case '*':
                case '/':
                    while (ops.Count > 0 && ops.Peek() != '(' && ops.Peek() != '+' && ops.Peek() != '-') output.Append(ops.Pop());
                    ops.Push(c);
                    output.Append(PostfixSeparator);
                    break;
                default:
                    output.Append(c);
                    break;
            }
        }
        while (ops.Count > 0) output.Append(ops.Pop());
        return output.ToString();
    }

    // The value of an arithmetic expression (no unary minus); a malformed
    // one raises an error rather than a value.
    public static double EvaluateExpression(string text)
    {
        string postfix = ToPostfix(text);
        System.Collections.Generic.Stack<double> values = new System.Collections.Generic.Stack<double>();
        int i = 0;
        while (i < postfix.Length)
        {
            char c = postfix[i];
            if (char.IsWhiteSpace(c)) { i++; continue; }
            if (c == '+' || c == '-' || c == '*' || c == '/')
            {
                double b = values.Pop(), a = values.Pop();
                values.Push(c == '+' ? a + b : c == '-' ? a - b : c == '*' ? a * b : a / b);
                i++;
                continue;
            }
            int from = i++;
            while (i < postfix.Length && (char.IsDigit(postfix[i]) || postfix[i] == '.')) i++;
            values.Push(double.Parse(postfix.Substring(from, i - from), NumberStyles.Float, CultureInfo.InvariantCulture));
        }
        return values.Pop();
    }

    // ---- player ids: zone (16 bits), server (16 bits), serial (32 bits) ----

    // A player id's 64 bits as decimal text: unsigned, as ids are written,
    // or the signed text of the same bits; 0 for anything else. The parts
    // are taken with unsigned shifts, so a zone with its top bit set stays
    // the zone and is not spread over the server's bits.
    public static ulong ParseUid(string text)
    {
        ulong u;
        if (text != null && ulong.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out u)) return u;
        long v;
        if (text != null && long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out v)) return unchecked((ulong)v);
        return 0;
    }

    private static ulong OwnUid() { return ParseUid(OwnPlayerId()); }

    // The player's id as a number in decimal: the uid, or, when the server
    // keys its roles by another text, the number its invitation state named.
    public static string OwnPlayerId()
    {
        PlayerManager players = PlayerManager.GetInstance();
        string uid = players == null || players.player == null ? null : players.player.uid;
        if (ParseUid(uid) != 0) return uid;
        InviteCodeManager invites = InviteCodeManager.GetInstance();
        return invites != null && ParseUid(invites.playerId) != 0 ? invites.playerId : uid ?? "";
    }

    // Whether a typed invitation code has the form of one: one to twenty
    // digits.
    public static bool IsCodeFormatValid(string code)
    {
        return code != null && Regex.IsMatch(code, CodeFormat);
    }

    public const string CodeFormat = "^[0-9]{1,20}$";

    // The server part of the own id followed by the given id's serial; the
    // player's own uid, when it is no number, stands for the numeric id.
    // In debug builds the parts are logged with the player's name.
    public static string FormatPlayerUid(string id)
    {
        PlayerManager players = PlayerManager.GetInstance();
        if (players != null && players.player != null && id == players.player.uid && ParseUid(id) == 0) id = OwnPlayerId();
        ulong own = OwnUid();
        ulong zone = own >> 48;
        ulong server = (own << 16) >> 48;
        ulong serial = ParseUid(id) != 0 ? (ParseUid(id) << 32) >> 32 : TrailingSerial(id);
        string name = players != null && players.player != null ? players.player.name : null;
        BehaviourBase.DebugLog("player uid " + id + ": zone " + zone.ToString(CultureInfo.InvariantCulture) + " server " +
            server.ToString(CultureInfo.InvariantCulture) + " serial " + serial.ToString(CultureInfo.InvariantCulture) + " of " + name);
        return server.ToString(CultureInfo.InvariantCulture) + serial.ToString(CultureInfo.InvariantCulture);
    }

    // The serial of a role the server keys by a text such as "p1002": its
    // trailing digits, as the server numbers it for the id it hands out
    // (0 when it ends in none or they pass 32 bits).
    private static ulong TrailingSerial(string id)
    {
        if (string.IsNullOrEmpty(id)) return 0;
        int from = id.Length;
        while (from > 0 && id[from - 1] >= '0' && id[from - 1] <= '9') from--;
        uint serial;
        return from < id.Length && uint.TryParse(id.Substring(from), NumberStyles.None, CultureInfo.InvariantCulture, out serial) ? serial : 0;
    }

    // A shown code back to an id: the own zone and server, and the code
    // past the server's digits as the serial (0 when that part is no
    // number, read without overflow). A negative code, or one no longer
    // than the server's digits, is the error text.
    public static string ParsePlayerUid(string display)
    {
        if (display == null || display.StartsWith("-", StringComparison.Ordinal)) return UidError;
        ulong own = OwnUid();
        ulong zone = own >> 48;
        ulong server = (own << 16) >> 48;
        string serverText = server.ToString(CultureInfo.InvariantCulture);
        if (display.Length <= serverText.Length) return UidError;
        ulong serial;
        if (!ulong.TryParse(display.Substring(serverText.Length), NumberStyles.None, CultureInfo.InvariantCulture, out serial)) serial = 0;
        return ((zone << 48) | (server << 32) | serial).ToString(CultureInfo.InvariantCulture);
    }

    // The parts of the text between the separator characters.
    public static string[] Split(string text, string separators)
    {
        return text.Split(separators.ToCharArray());
    }

    // The server's milliseconds at the last player snapshot, less the second
    // the reply took, and the real-time clock then (in milliseconds); the
    // server clock runs on from there with the real-time clock.
    private static long serverBaseMs;
    private static long localBaseMs;
    // Seconds that weekday schedules count from, sent with the snapshot.
    public static long serverBaseTime;
    // Whether a snapshot has given the server's clock yet; until then the
    // clock reads the seconds since start-up.
    public static bool hasServerTime;

    // Takes over the server's time from a player snapshot, with the real-time
    // clock (TimeKit.RealtimeSinceStartup) read at that moment.
    public static void SetServerTime(long serverMs, double localSeconds, int relativeBase)
    {
        serverBaseMs = serverMs - 1000;
        localBaseMs = (long)Math.Round(localSeconds * 1000.0);
        serverBaseTime = relativeBase;
        hasServerTime = true;
    }

    // The same, reading the real-time clock now.
    public static void SetServerTime(long serverMs, long relativeBase)
    {
        SetServerTime(serverMs, TimeKit.RealtimeSinceStartup, (int)relativeBase);
    }

    // The server clock in milliseconds.
    public static long GetServerTimeMs()
    {
        return serverBaseMs + (long)Math.Round(TimeKit.RealtimeSinceStartup * 1000.0) - localBaseMs;
    }

    // The server clock in whole seconds: Unix seconds.
    public static int GetServerTimeSeconds()
    {
        return (int)(GetServerTimeMs() / 1000);
    }

    // The server's milliseconds at the last snapshot, less the second the
    // reply took.
    public static long GetServerBaseMs()
    {
        return serverBaseMs;
    }

    // The server time as a UTC+8 wall-clock date and time.
    public static DateTime GetServerDateTime()
    {
        return TimeKit.FromSeconds(GetServerTimeSeconds());
    }

    // The day of the year (1 to 366) of the server time at UTC+8.
    public static int GetServerDayOfYear()
    {
        return TimeKit.FromMilliseconds(GetServerTimeMs()).DayOfYear;
    }

    // The server's day number at UTC+8; it changes at the server's midnight.
    public static int GetServerDay()
    {
        return (int)(((long)GetServerTimeSeconds() + 28800) / 86400);
    }

    // The second of the day at UTC+8.
    public static int GetSecondOfDay()
    {
        return (int)(((long)GetServerTimeSeconds() + 28800) % 86400);
    }

    // UTF-8 bytes in the platform's default text encoding; null for bytes
    // that are no UTF-8 text.
    public static byte[] Utf8ToDefaultBytes(byte[] bytes)
    {
        try { return Encoding.Convert(StrictUtf8, Encoding.Default, bytes); }
        catch (ArgumentException) { return null; }
    }

    // The text of UTF-8 bytes; null for bytes that are no UTF-8 text.
    public static string Utf8BytesToText(byte[] bytes)
    {
        try { return StrictUtf8.GetString(bytes); }
        catch (ArgumentException) { return null; }
    }

    private static readonly Encoding StrictUtf8 = new UTF8Encoding(false, true);

    // The integer value of the text; 0 for none or text that does not parse.
    private static readonly System.Text.RegularExpressions.Regex NumericPattern =
        new System.Text.RegularExpressions.Regex("^-?[0-9]+$");

    // A plain decimal number as the server sends amounts.
    public static bool IsNumeric(string text)
    {
        return text != null && NumericPattern.IsMatch(text);
    }

    // A player's display number: the digits of his id ("1002" for p1002).
    public const string PlayerIdPrefix = "p";
    public const string InvalidUid = "";
    private static readonly System.Text.RegularExpressions.Regex DisplayNumberPattern =
        new System.Text.RegularExpressions.Regex("^[0-9]{1,9}$");

    public static bool IsValidNumberText(string text)
    {
        return text != null && DisplayNumberPattern.IsMatch(text);
    }

    // The player id a display number names: the number as the player
    // information and the friends' page show it (the own server part, then
    // the role's serial), so a friend types what he reads there. The invalid
    // marker for a number that names nobody: not digits, not led by the own
    // server part, or a serial of 0.
    public static string ParseDisplayUid(string text)
    {
        if (!IsValidNumberText(text)) return InvalidUid;
        string server = ((OwnUid() << 16) >> 48).ToString(CultureInfo.InvariantCulture);
        if (text.Length <= server.Length || !text.StartsWith(server, StringComparison.Ordinal)) return InvalidUid;
        int n;
        if (!int.TryParse(text.Substring(server.Length), NumberStyles.None, CultureInfo.InvariantCulture, out n) || n <= 0) return InvalidUid;
        return PlayerIdPrefix + n.ToString(CultureInfo.InvariantCulture);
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

    // The 32-bit number the whole text writes; false for any other text,
    // where ParseInt would give 0.
    public static bool TryParseInt(string text, out int value)
    {
        value = 0;
        return text != null && int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value);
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
