// Turns a text into a form free of a set of special characters and back:
// some characters are dropped, the escape character is doubled, and each
// plain character of the pair table becomes the escape character followed by
// its code character. Player-entered names are checked with the default
// escaper: a name it would change is refused.
public class TextEscaper
{
    public const char EscapeChar = '#';

    // Drops carriage returns; the field and list separators of the tables
    // and the line break marker become codes.
    public static readonly TextEscaper Default = new TextEscaper(
        new[] { '\r' },
        new[] { '|', 'b', ',', 'c', '$', 'd', '~', 't', '\n', 'n' });

    private char[] removedChars;
    private char[] escapePairs;

    public TextEscaper(char[] removedChars, char[] escapePairs)
    {
        SetRemovedChars(removedChars);
        SetEscapePairs(escapePairs);
    }

    public char[] GetRemovedChars() { return removedChars; }
    public void SetRemovedChars(char[] chars) { removedChars = chars ?? new char[0]; }
    public char[] GetEscapePairs() { return escapePairs; }
    public void SetEscapePairs(char[] pairs) { escapePairs = pairs ?? new char[0]; }

    public string Escape(string text)
    {
        if (text == null) return "";
        if (text.Length == 0) return text;
        CharBuffer buffer = new CharBuffer(text.Length + text.Length / 8);
        return EscapeInto(text, buffer) ? buffer.GetString() : text;
    }

    // Appends the escaped text; true when it differs from the text.
    public bool EscapeInto(string text, CharBuffer buffer)
    {
        if (string.IsNullOrEmpty(text)) return false;
        bool changed = false;
        foreach (char c in text)
        {
            if (System.Array.IndexOf(removedChars, c) >= 0)
            {
                changed = true;
                continue;
            }
            if (c == EscapeChar)
            {
                buffer.Append(EscapeChar).Append(EscapeChar);
                changed = true;
                continue;
            }
            int pair = Find(c, 0);
            if (pair < 0)
            {
                buffer.Append(c);
                continue;
            }
            buffer.Append(EscapeChar).Append(escapePairs[pair + 1]);
            changed = true;
        }
        return changed;
    }

    public string Unescape(string text)
    {
        if (text == null) return "";
        if (text.Length == 0) return text;
        CharBuffer buffer = new CharBuffer(text.Length);
        return UnescapeInto(text, buffer) ? buffer.GetString() : text;
    }

    // Appends the plain text; a lone escape character at the end, and one
    // followed by no code character, are dropped with that character.
    public bool UnescapeInto(string text, CharBuffer buffer)
    {
        if (string.IsNullOrEmpty(text)) return false;
        bool changed = false;
        for (int i = 0; i < text.Length; i++)
        {
            char c = text[i];
            if (c != EscapeChar)
            {
                buffer.Append(c);
                continue;
            }
            changed = true;
            if (++i >= text.Length) break;
            char d = text[i];
            if (d == EscapeChar)
            {
                buffer.Append(EscapeChar);
                continue;
            }
            int pair = Find(d, 1);
            if (pair >= 0) buffer.Append(escapePairs[pair]);
        }
        return changed;
    }

    // The even index of the first whole pair whose plain (side 0) or code
    // (side 1) character is c; -1 when none.
    private int Find(char c, int side)
    {
        for (int i = 0; i + 1 < escapePairs.Length; i += 2)
            if (escapePairs[i + side] == c) return i;
        return -1;
    }
}
