// Text helpers of the game: arrays as texts (in braces, with a separator,
// or appended to a buffer), lenient number and switch parsing, checks of
// characters against allowed ranges, and replacing.
using System;
using System.Globalization;

public static class TextUtil
{
    public const char LowestAllowed = ' ';
    private const string DefaultSeparator = ",";
    private const string TrueText = "true";

    // ---- arrays as texts ----

    private static string Braces<T>(T[] items, int perItem, Action<CharBuffer, T> write)
    {
        CharBuffer b = new CharBuffer(items.Length * perItem + 2);
        b.Append('{');
        AppendAll(b, items, DefaultSeparator, write);
        return b.Append('}').GetString();
    }

    private static string Joined<T>(T[] items, string separator, int perItem, Action<CharBuffer, T> write)
    {
        CharBuffer b = new CharBuffer(Math.Max(1, items.Length * (separator.Length + perItem)));
        AppendAll(b, items, separator, write);
        return b.GetString();
    }

    private static void AppendAll<T>(CharBuffer b, T[] items, string separator, Action<CharBuffer, T> write)
    {
        for (int i = 0; i < items.Length; i++)
        {
            if (i > 0) b.Append(separator);
            write(b, items[i]);
        }
    }

    private static readonly Action<CharBuffer, bool> Bool = (b, v) => b.Append(v ? '1' : '0');
    private static readonly Action<CharBuffer, byte> Byte = (b, v) => b.Append((int)v);
    private static readonly Action<CharBuffer, short> Short = (b, v) => b.Append((int)v);
    private static readonly Action<CharBuffer, char> Char = (b, v) => b.Append(v);
    private static readonly Action<CharBuffer, float> Float =
        (b, v) => b.Append(v.ToString(CultureInfo.InvariantCulture));
    private static readonly Action<CharBuffer, int> Int = (b, v) => b.Append(v);
    private static readonly Action<CharBuffer, long> Long = (b, v) => b.Append(v);
    private static readonly Action<CharBuffer, double> Double =
        (b, v) => b.Append(v.ToString(CultureInfo.InvariantCulture));
    private static readonly Action<CharBuffer, object> Any = (b, v) => b.Append(v);

    public static string ToText(bool[] items) { return Braces(items, 2, Bool); }
    public static string ToText(bool[] items, string separator) { return Joined(items, separator, 1, Bool); }
    public static void AppendTo(CharBuffer b, bool[] items, string separator) { AppendAll(b, items, separator, Bool); }
    public static string ToText(byte[] items) { return Braces(items, 5, Byte); }
    public static string ToText(byte[] items, string separator) { return Joined(items, separator, 4, Byte); }
    public static void AppendTo(CharBuffer b, byte[] items, string separator) { AppendAll(b, items, separator, Byte); }
    public static string ToText(short[] items) { return Braces(items, 6, Short); }
    public static string ToText(short[] items, string separator) { return Joined(items, separator, 5, Short); }
    public static void AppendTo(CharBuffer b, short[] items, string separator) { AppendAll(b, items, separator, Short); }
    public static string ToText(char[] items) { return Braces(items, 2, Char); }
    public static string ToText(char[] items, string separator) { return Joined(items, separator, 1, Char); }
    public static void AppendTo(CharBuffer b, char[] items, string separator) { AppendAll(b, items, separator, Char); }
    public static string ToText(float[] items) { return Braces(items, 10, Float); }
    public static string ToText(float[] items, string separator) { return Joined(items, separator, 9, Float); }
    public static void AppendTo(CharBuffer b, float[] items, string separator) { AppendAll(b, items, separator, Float); }
    public static string ToText(int[] items) { return Braces(items, 9, Int); }
    public static string ToText(int[] items, string separator) { return Joined(items, separator, 8, Int); }
    public static void AppendTo(CharBuffer b, int[] items, string separator) { AppendAll(b, items, separator, Int); }
    public static string ToText(long[] items) { return Braces(items, 16, Long); }
    public static string ToText(long[] items, string separator) { return Joined(items, separator, 15, Long); }
    public static void AppendTo(CharBuffer b, long[] items, string separator) { AppendAll(b, items, separator, Long); }
    public static string ToText(double[] items) { return Braces(items, 16, Double); }
    public static string ToText(double[] items, string separator) { return Joined(items, separator, 15, Double); }
    public static void AppendTo(CharBuffer b, double[] items, string separator) { AppendAll(b, items, separator, Double); }
    public static string ToText(object[] items) { return Braces(items, 25, Any); }
    public static string ToText(object[] items, string separator) { return Joined(items, separator, 24, Any); }
    public static void AppendTo(CharBuffer b, object[] items, string separator) { AppendAll(b, items, separator, Any); }

    // ---- parsing ----

    // "#ff" and "0x10" are hexadecimal, anything else decimal; a text that
    // does not parse raises the parse error.
    public static int ParseIntAuto(string text)
    {
        if (string.IsNullOrEmpty(text)) return 0;
        if (text[0] == '#') return int.Parse(text.Substring(1), NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        if (text.Length >= 2 && text.StartsWith("0x", StringComparison.Ordinal))
            return int.Parse(text.Substring(2), NumberStyles.HexNumber, CultureInfo.InvariantCulture);
        return int.Parse(text, NumberStyles.Integer, CultureInfo.InvariantCulture);
    }

    public static int[] ParseInts(string[] texts)
    {
        if (texts == null) return null;
        int[] values = new int[texts.Length];
        for (int i = 0; i < texts.Length; i++) values[i] = ParseIntAuto(texts[i]);
        return values;
    }

    public static bool ParseBool(string text)
    {
        if (string.IsNullOrEmpty(text)) return false;
        if (text.Length == 1) return text[0] == '1';
        return string.Equals(text, TrueText, StringComparison.OrdinalIgnoreCase);
    }

    // ---- allowed characters ----

    public static bool InRanges(char c, char[] ranges)
    {
        if (c < LowestAllowed) return false;
        if (ranges == null) return true;
        for (int k = 0; k + 1 < ranges.Length; k += 2)
            if (ranges[k] <= c && c <= ranges[k + 1]) return true;
        return false;
    }

    // The first character outside the ranges; 0 when there is none.
    public static char FindInvalidChar(string text, char[] ranges)
    {
        foreach (char c in text)
            if (!InRanges(c, ranges)) return c;
        return '\0';
    }

    // ---- replacing ----

    public static string ReplaceAt(string text, string replacement, int index, int length)
    {
        return text.Substring(0, index) + replacement + text.Substring(index + length);
    }

    public static string ReplaceFirst(string text, string old, string replacement, bool ignoreCase = false, CharBuffer buffer = null)
    {
        int at = Find(text, old, 0, ignoreCase);
        if (at < 0) return text;
        CharBuffer b = Fresh(buffer, text.Length);
        return b.Append(text.Substring(0, at)).Append(replacement).Append(text.Substring(at + old.Length)).GetString();
    }

    public static string ReplaceAll(string text, string old, string replacement, bool ignoreCase = false, CharBuffer buffer = null)
    {
        if (string.IsNullOrEmpty(old)) return text;
        int at = Find(text, old, 0, ignoreCase);
        if (at < 0) return text;
        CharBuffer b = Fresh(buffer, text.Length);
        int from = 0;
        while (at >= 0)
        {
            b.Append(text.Substring(from, at - from)).Append(replacement);
            from = at + old.Length;
            at = Find(text, old, from, ignoreCase);
        }
        return b.Append(text.Substring(from)).GetString();
    }

    private static int Find(string text, string old, int from, bool ignoreCase)
    {
        if (string.IsNullOrEmpty(old)) return -1;
        return ignoreCase ? text.ToLowerInvariant().IndexOf(old.ToLowerInvariant(), from, StringComparison.Ordinal)
                          : text.IndexOf(old, from, StringComparison.Ordinal);
    }

    private static CharBuffer Fresh(CharBuffer buffer, int capacity)
    {
        if (buffer == null) return new CharBuffer(Math.Max(1, capacity));
        buffer.Clear();
        return buffer;
    }
}
