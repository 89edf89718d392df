// JSON text into plain values: objects become string-keyed dictionaries,
// arrays lists, strings texts, numbers 64-bit integers or doubles, true and
// false booleans, null null. A small recursive-descent reader with one
// character of look-ahead; malformed input never throws, the part that
// cannot be read answers null, and so does the object or array around it.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;

public static class Json
{
    public static object Deserialize(string text)
    {
        if (text == null) return null;
        return JsonParser.Parse(text);
    }

    public static string Serialize(object value)
    {
        return JsonWriter.Serialize(value);
    }
}

// Plain values back into compact JSON text: dictionaries in their key
// order, lists in theirs, numbers in the invariant culture so the text does
// not depend on the process locale.
public class JsonWriter
{
    private readonly StringBuilder builder = new StringBuilder();

    public static string Serialize(object value)
    {
        JsonWriter w = new JsonWriter();
        w.WriteValue(value);
        return w.builder.ToString();
    }

    public void WriteValue(object value)
    {
        if (value == null) builder.Append("null");
        else if (value is string) WriteString((string)value);
        else if (value is bool) builder.Append((bool)value ? "true" : "false");
        else if (value is System.Collections.IList) WriteArray((System.Collections.IList)value);
        else if (value is System.Collections.IDictionary) WriteObject((System.Collections.IDictionary)value);
        else if (value is char) WriteString(new string((char)value, 1));
        else WriteOther(value);
    }

    public void WriteObject(System.Collections.IDictionary dictionary)
    {
        builder.Append('{');
        bool first = true;
        foreach (object key in dictionary.Keys)
        {
            if (!first) builder.Append(',');
            first = false;
            WriteString(Convert.ToString(key, CultureInfo.InvariantCulture));
            builder.Append(':');
            WriteValue(dictionary[key]);
        }
        builder.Append('}');
    }

    public void WriteArray(System.Collections.IList list)
    {
        builder.Append('[');
        for (int i = 0; i < list.Count; i++)
        {
            if (i > 0) builder.Append(',');
            WriteValue(list[i]);
        }
        builder.Append(']');
    }

    public void WriteString(string text)
    {
        builder.Append('"');
        foreach (char c in text)
        {
            switch (c)
            {
                case '"': builder.Append("\\\""); break;
                case '\\': builder.Append("\\\\"); break;
                case '\b': builder.Append("\\b"); break;
                case '\t': builder.Append("\\t"); break;
                case '\n': builder.Append("\\n"); break;
                case '\f': builder.Append("\\f"); break;
                case '\r': builder.Append("\\r"); break;
                default:
                    if (c >= 32 && c <= 126) builder.Append(c);
                    else builder.Append("\\u").Append(((int)c).ToString("x4", CultureInfo.InvariantCulture));
                    break;
            }
        }
        builder.Append('"');
    }

    public void WriteOther(object value)
    {
        if (value is float || value is double || value is sbyte || value is byte || value is short || value is ushort
            || value is int || value is uint || value is long || value is ulong || value is decimal)
            builder.Append(Convert.ToString(value, CultureInfo.InvariantCulture));
        else WriteString(Convert.ToString(value, CultureInfo.InvariantCulture));
    }
}

public enum JsonToken
{
    None = 0,
    ObjectOpen = 1,
    ObjectClose = 2,
    ArrayOpen = 3,
    ArrayClose = 4,
    Colon = 5,
    Comma = 6,
    String = 7,
    Number = 8,
    True = 9,
    False = 10,
    Null = 11,
}

public class JsonParser : IDisposable
{
    private const string Whitespace = " \t\n\r";
    private const string WordBreak = " \t\n\r{}[],:\"";
    // Nesting deeper than this reads as null, so a hostile text cannot
    // exhaust the stack.
    private const int MaxDepth = 512;

    private static Dictionary<string, int> literals;

    private StringReader reader;
    private int depth;
    // Set when the nesting limit was passed: the whole text reads as null.
    private bool tooDeep;

    private JsonParser(string text)
    {
        reader = new StringReader(text);
    }

    public static object Parse(string text)
    {
        using (JsonParser parser = new JsonParser(text))
        {
            object value = parser.ParseValue();
            return parser.tooDeep ? null : value;
        }
    }

    public virtual void Dispose()
    {
        if (reader != null) reader.Dispose();
        reader = null;
    }

    private static Dictionary<string, int> Literals()
    {
        if (literals == null)
            literals = new Dictionary<string, int> { { "false", 0 }, { "true", 1 }, { "null", 2 } };
        return literals;
    }

    private int PeekChar() { return reader.Peek(); }

    private int NextChar() { return reader.Read(); }

    private void EatWhitespace()
    {
        while (PeekChar() != -1 && Whitespace.IndexOf((char)PeekChar()) >= 0)
            NextChar();
    }

    private string NextWord()
    {
        StringBuilder word = new StringBuilder();
        while (PeekChar() != -1 && WordBreak.IndexOf((char)PeekChar()) < 0)
            word.Append((char)NextChar());
        return word.ToString();
    }

    private JsonToken NextToken()
    {
        EatWhitespace();
        int c = PeekChar();
        if (c == -1) return JsonToken.None;
        switch ((char)c)
        {
            case '{': return JsonToken.ObjectOpen;
            case '}': NextChar(); return JsonToken.ObjectClose;
            case '[': return JsonToken.ArrayOpen;
            case ']': NextChar(); return JsonToken.ArrayClose;
            case ',': NextChar(); return JsonToken.Comma;
            case '"': return JsonToken.String;
            case ':': return JsonToken.Colon;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return JsonToken.Number;
        int literal;
        if (!Literals().TryGetValue(NextWord(), out literal)) return JsonToken.None;
        return literal == 0 ? JsonToken.False : literal == 1 ? JsonToken.True : JsonToken.Null;
    }

    private object ParseValue() { return ParseByToken(NextToken()); }

    private object ParseByToken(JsonToken token)
    {
        switch (token)
        {
            case JsonToken.String: return ParseString();
            case JsonToken.Number: return ParseNumber();
            case JsonToken.ObjectOpen: return Nested(true);
            case JsonToken.ArrayOpen: return Nested(false);
            case JsonToken.True: return true;
            case JsonToken.False: return false;
            default: return null;
        }
    }

    private object Nested(bool isObject)
    {
        if (depth >= MaxDepth)
        {
            tooDeep = true;
            return null;
        }
        depth++;
        object value = isObject ? (object)ParseObject() : ParseArray();
        depth--;
        return value;
    }

    private Dictionary<string, object> ParseObject()
    {
        Dictionary<string, object> table = new Dictionary<string, object>();
        NextChar();
        while (true)
        {
            JsonToken token = NextToken();
            if (token == JsonToken.None) return null;
            if (token == JsonToken.Comma) continue;
            if (token == JsonToken.ObjectClose) return table;
            string key = token == JsonToken.String ? ParseString() : null;
            if (key == null) return null;
            if (NextToken() != JsonToken.Colon) return null;
            NextChar();
            table[key] = ParseValue();
            if (tooDeep) return null;
        }
    }

    private List<object> ParseArray()
    {
        List<object> array = new List<object>();
        NextChar();
        while (true)
        {
            JsonToken token = NextToken();
            if (token == JsonToken.None) return null;
            if (token == JsonToken.Comma) continue;
            if (token == JsonToken.ArrayClose) return array;
            // A colon is no value: the array is malformed (reading on would
            // meet the same colon again and again).
            if (token == JsonToken.Colon) return null;
            array.Add(ParseByToken(token));
            if (tooDeep) return null;
        }
    }

    private string ParseString()
    {
        StringBuilder text = new StringBuilder();
        NextChar();
        while (true)
        {
            int c = NextChar();
            if (c == -1 || c == '"') break;
            if (c != '\\')
            {
                text.Append((char)c);
                continue;
            }
            int escaped = NextChar();
            if (escaped == -1) break;
            switch ((char)escaped)
            {
                case '"':
                case '\\':
                case '/': text.Append((char)escaped); break;
                case 'b': text.Append('\b'); break;
                case 'f': text.Append('\f'); break;
                case 'n': text.Append('\n'); break;
                case 'r': text.Append('\r'); break;
                case 't': text.Append('\t'); break;
                case 'u':
                    char[] hex = new char[4];
                    int read = reader.Read(hex, 0, 4);
                    int unit;
                    if (read == 4 && int.TryParse(new string(hex), NumberStyles.AllowHexSpecifier, CultureInfo.InvariantCulture, out unit))
                        text.Append((char)unit);
                    break;
            }
        }
        return text.ToString();
    }

    private object ParseNumber()
    {
        string word = NextWord();
        if (word.IndexOfAny(new[] { '.', 'e', 'E' }) < 0)
        {
            long whole;
            return long.TryParse(word, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out whole) ? whole : 0L;
        }
        double real;
        return double.TryParse(word, NumberStyles.Float, CultureInfo.InvariantCulture, out real) ? real : 0.0;
    }
}
