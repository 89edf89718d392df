// Inline tags in square brackets: colours ([rrggbb], [rrggbbaa], [-] to go
// back), alpha ([aa]), styles ([b] [i] [u] [s] and their [/x] forms), sub-
// and superscript ([sub] [sup], [/sub] [/sup]) and links ([url=...][/url]).
// A bracket that starts no tag is an ordinary character. Every read is
// bounded by the text and the tag's fixed length.
using System;
using System.Text;
using NuvraEngine;

public static partial class UITextLayout
{
    public static float markupAlpha = 1f;

    private static readonly string[] styleOnTags = { "[b]", "[i]", "[u]", "[s]" };
    private static readonly string[] styleOffTags = { "[/b]", "[/i]", "[/u]", "[/s]" };

    public static bool ReadTag(string text, ref int index)
    {
        int sub = 0;
        bool bold = false, italic = false, underline = false, strike = false;
        return ReadTag(text, ref index, null, false, ref sub, ref bold, ref italic, ref underline, ref strike);
    }

    public static bool ReadTag(string text, ref int index, UIBufferList<Color> colors, bool premultiply,
        ref int scriptMode, ref bool bold, ref bool italic, ref bool underline, ref bool strike)
    {
        int n = text.Length;
        int i = index;
        if (i + 3 > n || text[i] != '[') return false;

        if (text[i + 2] == ']')
        {
            if (text[i + 1] == '-')
            {
                if (colors != null && colors.size > 1) colors.RemoveAt(colors.size - 1);
                index = i + 3;
                return true;
            }
            int on = MatchAt(text, i, styleOnTags);
            if (on >= 0)
            {
                SetStyle(on, true, ref bold, ref italic, ref underline, ref strike);
                index = i + 3;
                return true;
            }
        }

        if (i + 4 > n) return false;
        if (text[i + 3] == ']')
        {
            int off = MatchAt(text, i, styleOffTags);
            if (off >= 0) SetStyle(off, false, ref bold, ref italic, ref underline, ref strike);
            else markupAlpha = (16 * UIMathUtil.HexDigitValue(text[i + 1]) + UIMathUtil.HexDigitValue(text[i + 2])) / 255f;
            index = i + 4;
            return true;
        }

        if (i + 5 > n) return false;
        if (text[i + 4] == ']')
        {
            if (string.CompareOrdinal(text, i, "[sub]", 0, 5) == 0)
            {
                scriptMode = 1;
                index = i + 5;
                return true;
            }
            if (string.CompareOrdinal(text, i, "[sup]", 0, 5) == 0)
            {
                scriptMode = 2;
                index = i + 5;
                return true;
            }
        }

        if (i + 6 > n) return false;
        if (text[i + 5] == ']')
        {
            if (string.CompareOrdinal(text, i, "[/sub]", 0, 6) == 0 || string.CompareOrdinal(text, i, "[/sup]", 0, 6) == 0)
            {
                scriptMode = 0;
                index = i + 6;
                return true;
            }
            if (string.CompareOrdinal(text, i, "[/url]", 0, 6) == 0)
            {
                index = i + 6;
                return true;
            }
        }

        if (text[i + 1] == 'u' && text[i + 2] == 'r' && text[i + 3] == 'l' && text[i + 4] == '=')
        {
            int j = text.IndexOf(']', i + 4);
            index = j < 0 ? n : j + 1;
            return true;
        }

        if (i + 8 > n) return false;
        if (text[i + 7] == ']')
        {
            Color c = ReadColor24(text, i + 1);
            if (!SameHex(FormatColor24(c), text, i + 1, 6)) return false;
            if (colors != null)
            {
                c.a = colors.buffer[colors.size - 1].a;
                if (premultiply && c.a != 1f) c = Color.Lerp(new Color(0f, 0f, 0f, 0f), c, c.a);
                colors.Add(c);
            }
            index = i + 8;
            return true;
        }

        if (i + 10 > n) return false;
        if (text[i + 9] == ']')
        {
            Color c = ReadColor32(text, i + 1);
            if (!SameHex(FormatColor32(c), text, i + 1, 8)) return false;
            if (colors != null)
            {
                if (premultiply && c.a != 1f) c = Color.Lerp(new Color(0f, 0f, 0f, 0f), c, c.a);
                colors.Add(c);
            }
            index = i + 10;
            return true;
        }
        return false;
    }

    private static int MatchAt(string text, int i, string[] tags)
    {
        for (int t = 0; t < tags.Length; ++t)
            if (string.CompareOrdinal(text, i, tags[t], 0, tags[t].Length) == 0) return t;
        return -1;
    }

    private static void SetStyle(int which, bool value, ref bool bold, ref bool italic, ref bool underline, ref bool strike)
    {
        switch (which)
        {
            case 0: bold = value; break;
            case 1: italic = value; break;
            case 2: underline = value; break;
            default: strike = value; break;
        }
    }

    // The formatted digits against the text's, upper-cased (invariant).
    private static bool SameHex(string formatted, string text, int offset, int count)
    {
        for (int k = 0; k < count; ++k)
            if (formatted[k] != char.ToUpperInvariant(text[offset + k])) return false;
        return true;
    }

    // A text that must show as written, whatever brackets it holds: three
    // invisible zero-width spaces after every opening bracket, so no tag
    // starts there and the bracket prints as an ordinary character. Fewer
    // would not do: a bracket, two characters and a closing one read as an
    // alpha tag whatever the two are.
    public const string MarkupBreak = "\u200B\u200B\u200B";

    public static string EscapeMarkup(string text)
    {
        if (string.IsNullOrEmpty(text) || text.IndexOf('[') < 0) return text;
        StringBuilder sb = new StringBuilder(text.Length + 8);
        foreach (char c in text)
        {
            sb.Append(c);
            if (c == '[') sb.Append(MarkupBreak);
        }
        return sb.ToString();
    }

    // A link's target made of a player's words ("name:" and its name): a
    // "]" there would end the link's tag early and a "[url=" would start
    // another link inside it, so the brackets and the escape's own sign go
    // as %5B, %5D and %25. The link's reader turns them back; a target
    // without them is kept as it is.
    public static string EscapeLinkTarget(string target)
    {
        if (string.IsNullOrEmpty(target) || target.IndexOfAny(LinkTargetSigns) < 0) return target;
        StringBuilder sb = new StringBuilder(target.Length + 8);
        foreach (char c in target)
        {
            if (c == '%') sb.Append("%25");
            else if (c == '[') sb.Append("%5B");
            else if (c == ']') sb.Append("%5D");
            else sb.Append(c);
        }
        return sb.ToString();
    }

    // Only the three forms the escape makes are read back; any other "%"
    // (a server's own link) stays as written.
    public static string UnescapeLinkTarget(string target)
    {
        if (string.IsNullOrEmpty(target) || target.IndexOf('%') < 0) return target;
        StringBuilder sb = new StringBuilder(target.Length);
        for (int i = 0; i < target.Length; ++i)
        {
            if (target[i] == '%' && i + 2 < target.Length)
            {
                string code = target.Substring(i + 1, 2);
                char c = code == "25" ? '%' : code == "5B" ? '[' : code == "5D" ? ']' : '\0';
                if (c != '\0')
                {
                    sb.Append(c);
                    i += 2;
                    continue;
                }
            }
            sb.Append(target[i]);
        }
        return sb.ToString();
    }

    private static readonly char[] LinkTargetSigns = { '%', '[', ']' };

    public static string RemoveMarkup(string text)
    {
        if (text == null) return null;
        if (text.IndexOf('[') < 0) return text;
        StringBuilder sb = null;
        int copied = 0;
        for (int i = 0; i < text.Length; )
        {
            int j = i;
            if (text[i] == '[' && ReadTag(text, ref j))
            {
                if (sb == null) sb = new StringBuilder(text.Length);
                sb.Append(text, copied, i - copied);
                copied = j;
                i = j;
            }
            else ++i;
        }
        if (sb == null) return text;
        sb.Append(text, copied, text.Length - copied);
        return sb.ToString();
    }

    public static float ReadAlpha(string text, int index)
    {
        int v = (UIMathUtil.HexDigitValue(text[index + 1]) << 4) | UIMathUtil.HexDigitValue(text[index + 2]);
        return Mathf.Clamp01(v / 255f);
    }

    public static Color ReadColor24(string text, int offset)
    {
        int r = (UIMathUtil.HexDigitValue(text[offset]) << 4) | UIMathUtil.HexDigitValue(text[offset + 1]);
        int g = (UIMathUtil.HexDigitValue(text[offset + 2]) << 4) | UIMathUtil.HexDigitValue(text[offset + 3]);
        int b = (UIMathUtil.HexDigitValue(text[offset + 4]) << 4) | UIMathUtil.HexDigitValue(text[offset + 5]);
        const float f = 1f / 255f;
        return new Color(f * r, f * g, f * b, 1f);
    }

    public static Color ReadColor32(string text, int offset)
    {
        Color c = ReadColor24(text, offset);
        int a = (UIMathUtil.HexDigitValue(text[offset + 6]) << 4) | UIMathUtil.HexDigitValue(text[offset + 7]);
        c.a = a * (1f / 255f);
        return c;
    }

    public static Color ReadColor(string text, int offset)
    {
        return ReadColor24(text, offset);
    }

    public static string FormatColor24(Color c)
    {
        return UIMathUtil.FormatHex6((UIMathUtil.PackColor(c) >> 8) & 0xFFFFFF);
    }

    public static string FormatColor32(Color c)
    {
        return UIMathUtil.FormatHex8(UIMathUtil.PackColor(c));
    }

    public static string FormatColor(Color c)
    {
        return FormatColor24(c);
    }

    public static string FormatAlpha(float a)
    {
        return UIMathUtil.FormatHex2(Mathf.Clamp(Mathf.RoundToInt(a * 255f), 0, 255));
    }
}
