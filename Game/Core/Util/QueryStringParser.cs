// A URL's query string as name to value pairs: fields split at "&", name and
// value at a field's first "="; a name may come more than once. A leading
// "?" is dropped.
using System.Collections.Specialized;
using System.Text;

public static class QueryStringParser
{
    public const string QueryMark = "?";

    public static NameValueCollection Parse(string query) { return Parse(query, Encoding.UTF8, true); }

    public static NameValueCollection Parse(string query, Encoding encoding, bool decode)
    {
        NameValueCollection result = new NameValueCollection();
        if (query == null) return result;
        query = query.Replace(QueryMark, "");
        if (query.Length == 0) return result;
        string lastName = null;
        foreach (string field in query.Split('&'))
        {
            if (field.Length == 0) continue;
            int eq = field.IndexOf('=');
            string name = eq < 0 ? field : field.Substring(0, eq);
            string value = eq < 0 ? null : field.Substring(eq + 1);
            if (decode)
            {
                name = Decode(name, encoding);
                if (value != null) value = Decode(value, encoding);
            }
            result.Add(name, value);
            lastName = name;
        }
        if (query.EndsWith("&") && lastName != null) result.Add(lastName, "");
        return result;
    }

    // "+" is a space and "%xx" a byte of the text's encoding; a "%" without
    // two hex digits stays as it is.
    public static string Decode(string text, Encoding encoding)
    {
        if (text == null) return null;
        if (encoding == null) encoding = Encoding.UTF8;
        System.Collections.Generic.List<byte> bytes = new System.Collections.Generic.List<byte>();
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < text.Length; i++)
        {
            char ch = text[i];
            int hi, lo;
            if (ch == '%' && i + 2 < text.Length && (hi = Hex(text[i + 1])) >= 0 && (lo = Hex(text[i + 2])) >= 0)
            {
                bytes.Add((byte)(hi * 16 + lo));
                i += 2;
                continue;
            }
            Flush(bytes, sb, encoding);
            sb.Append(ch == '+' ? ' ' : ch);
        }
        Flush(bytes, sb, encoding);
        return sb.ToString();
    }

    private static void Flush(System.Collections.Generic.List<byte> bytes, StringBuilder sb, Encoding encoding)
    {
        if (bytes.Count == 0) return;
        sb.Append(encoding.GetString(bytes.ToArray()));
        bytes.Clear();
    }

    private static int Hex(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
}
