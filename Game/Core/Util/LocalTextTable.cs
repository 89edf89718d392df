// A key to text table read from "key=value" lines; "#" starts a comment
// line. Values hold numbered placeholders "{%1}", "{%2}" and "{%3}"; a key the
// table lacks reads as itself.
using System.Collections.Generic;
using System.Text;

// Lines of a text asset's bytes (UTF-8), without their line ends.
public class ByteTextReader
{
    private readonly byte[] bytes;
    private int offset;

    public ByteTextReader(byte[] bytes)
    {
        this.bytes = bytes ?? new byte[0];
        if (this.bytes.Length >= 3 && this.bytes[0] == 0xEF && this.bytes[1] == 0xBB && this.bytes[2] == 0xBF) offset = 3;
    }

    public bool canRead { get { return offset < bytes.Length; } }

    public string ReadLine()
    {
        if (!canRead) return null;
        int start = offset;
        while (offset < bytes.Length && bytes[offset] != '\n' && bytes[offset] != '\r') offset++;
        string line = Encoding.UTF8.GetString(bytes, start, offset - start);
        if (offset < bytes.Length && bytes[offset] == '\r') offset++;
        if (offset < bytes.Length && bytes[offset] == '\n') offset++;
        return line;
    }
}

public static class LocalTextTable
{
    public static readonly char[] Separator = { '=' };
    public const string PlaceholderPrefix = "{%";
    public const string PlaceholderSuffix = "}";
    public const string CommentMarker = "#";
    public const string NotLoadedText = "no text yet";

    private static Dictionary<string, string> table;

    public static void Load(byte[] bytes)
    {
        Dictionary<string, string> t = new Dictionary<string, string>();
        ByteTextReader reader = new ByteTextReader(bytes);
        while (reader.canRead)
        {
            string line = reader.ReadLine().Trim();
            if (line.StartsWith(CommentMarker)) continue;
            string[] parts = line.Split(Separator);
            if (parts.Length >= 2) t[parts[0]] = parts[1];
        }
        table = t;
    }

    public static bool IsLoaded { get { return table != null; } }

    public static string Get(string key) { return Format(key, 0, null, null, null); }
    public static string Get(string key, string a) { return Format(key, 1, a, null, null); }
    public static string Get(string key, string a, string b) { return Format(key, 2, a, b, null); }
    public static string Get(string key, string a, string b, string c) { return Format(key, 3, a, b, c); }

    private static string Format(string key, int args, string a, string b, string c)
    {
        if (table == null) throw new System.InvalidOperationException(NotLoadedText);
        string text;
        if (!table.TryGetValue(key, out text)) return key;
        if (args >= 1) text = text.Replace(Placeholder(1), a);
        if (args >= 2) text = text.Replace(Placeholder(2), b);
        if (args >= 3) text = text.Replace(Placeholder(3), c);
        return text;
    }

    public static string Placeholder(int n) { return PlaceholderPrefix + n + PlaceholderSuffix; }
}
