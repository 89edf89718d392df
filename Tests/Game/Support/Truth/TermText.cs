// Reads the text form the game server writes its records in (one term and a
// full stop: integers, floats, atoms, quoted strings, binaries, lists,
// tuples and maps, with "%" comments), into plain values: long, double,
// string (a string or a text binary), TermText.Atom, List<object> (a list),
// object[] (a tuple) and Dictionary<object, object> (a map, keyed by those
// values). A byte binary (<<1,2>>) reads as its bytes' text. Bad text is
// refused with the place where it stops reading.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

public sealed class TermText
{
    public sealed class Atom
    {
        public readonly string name;
        public Atom(string name) { this.name = name; }
        public override bool Equals(object other) { Atom a = other as Atom; return a != null && a.name == name; }
        public override int GetHashCode() { return name.GetHashCode(); }
        public override string ToString() { return name; }
    }

    private readonly string text;
    private int at;

    private TermText(string text) { this.text = text ?? ""; }

    // The first term of the text, up to its full stop.
    public static object Read(string text)
    {
        TermText reader = new TermText(text);
        object term = reader.Term();
        reader.Skip();
        if (reader.at < reader.text.Length && reader.text[reader.at] == '.') reader.at++;
        return term;
    }

    // The value of an atom key in a map, or null.
    public static object Field(object map, string key)
    {
        Dictionary<object, object> m = map as Dictionary<object, object>;
        object value;
        return m != null && m.TryGetValue(new Atom(key), out value) ? value : null;
    }

    private Exception Bad(string what)
    {
        return new FormatException("record text: " + what + " at character " + at);
    }

    private void Skip()
    {
        while (at < text.Length)
        {
            char c = text[at];
            if (c == '%') { while (at < text.Length && text[at] != '\n') at++; }
            else if (char.IsWhiteSpace(c)) at++;
            else return;
        }
    }

    private bool Take(string token)
    {
        Skip();
        if (string.CompareOrdinal(text, at, token, 0, token.Length) != 0) return false;
        at += token.Length;
        return true;
    }

    private void Expect(string token)
    {
        if (!Take(token)) throw Bad("\"" + token + "\" expected");
    }

    private object Term()
    {
        Skip();
        if (at >= text.Length) throw Bad("a term expected");
        char c = text[at];
        if (c == '#') { at++; Expect("{"); return Map(); }
        if (c == '{') { at++; return Tuple(); }
        if (c == '[') { at++; return List(); }
        if (c == '<' && at + 1 < text.Length && text[at + 1] == '<') { at += 2; return Binary(); }
        if (c == '"') return Quoted('"');
        if (c == '\'') return new Atom(Quoted('\''));
        if (c == '-' || char.IsDigit(c)) return Number();
        if (char.IsLower(c)) return new Atom(Word());
        throw Bad("no term starts with '" + c + "'");
    }

    private Dictionary<object, object> Map()
    {
        Dictionary<object, object> map = new Dictionary<object, object>();
        if (Take("}")) return map;
        do
        {
            object key = Term();
            if (!Take("=>")) Expect(":=");
            map[key] = Term();
        } while (Take(","));
        Expect("}");
        return map;
    }

    private object[] Tuple()
    {
        List<object> items = new List<object>();
        if (Take("}")) return items.ToArray();
        do items.Add(Term()); while (Take(","));
        Expect("}");
        return items.ToArray();
    }

    private List<object> List()
    {
        List<object> items = new List<object>();
        if (Take("]")) return items;
        do items.Add(Term()); while (Take(","));
        if (Take("|")) items.Add(Term());
        Expect("]");
        return items;
    }

    private string Binary()
    {
        if (Take(">>")) return "";
        StringBuilder bytes = new StringBuilder();
        do
        {
            Skip();
            if (at < text.Length && text[at] == '"') bytes.Append(Quoted('"'));
            else
            {
                object n = Number();
                if (!(n is long)) throw Bad("a byte expected");
                bytes.Append((char)(long)n);
            }
            if (Take("/utf8")) { }
        } while (Take(","));
        Expect(">>");
        return bytes.ToString();
    }

    private string Quoted(char quote)
    {
        at++;
        StringBuilder s = new StringBuilder();
        while (true)
        {
            if (at >= text.Length) throw Bad("an unclosed quote");
            char c = text[at++];
            if (c == quote) return s.ToString();
            if (c != '\\') { s.Append(c); continue; }
            if (at >= text.Length) throw Bad("an unclosed quote");
            char e = text[at++];
            switch (e)
            {
                case 'n': s.Append('\n'); break;
                case 't': s.Append('\t'); break;
                case 'r': s.Append('\r'); break;
                case 'x':
                    int open = at;
                    bool braced = at < text.Length && text[at] == '{';
                    if (braced) at++;
                    int from = at;
                    while (at < text.Length && Uri.IsHexDigit(text[at])) at++;
                    if (at == from) throw Bad("a hexadecimal escape expected");
                    s.Append(char.ConvertFromUtf32(int.Parse(text.Substring(from, at - from), NumberStyles.HexNumber, CultureInfo.InvariantCulture)));
                    if (braced) { if (at >= text.Length || text[at] != '}') { at = open; throw Bad("an unclosed escape"); } at++; }
                    break;
                default: s.Append(e); break;
            }
        }
    }

    private object Number()
    {
        int from = at;
        if (text[at] == '-') at++;
        while (at < text.Length && char.IsDigit(text[at])) at++;
        bool real = false;
        if (at + 1 < text.Length && text[at] == '.' && char.IsDigit(text[at + 1]))
        {
            real = true;
            at++;
            while (at < text.Length && (char.IsDigit(text[at]) || text[at] == 'e' || text[at] == 'E' || text[at] == '-' || text[at] == '+')) at++;
        }
        string digits = text.Substring(from, at - from);
        if (real)
        {
            double d;
            if (double.TryParse(digits, NumberStyles.Float, CultureInfo.InvariantCulture, out d)) return d;
        }
        else
        {
            long n;
            if (long.TryParse(digits, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out n)) return n;
        }
        at = from;
        throw Bad("a number expected");
    }

    private string Word()
    {
        int from = at;
        while (at < text.Length && (char.IsLetterOrDigit(text[at]) || text[at] == '_' || text[at] == '@')) at++;
        return text.Substring(from, at - from);
    }
}
