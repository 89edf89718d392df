// The localised texts of the current language, by text key. Rows are
// "key|text"; in a text "~" stands for a line break and "%n" for the n-th
// argument of a fetch.
//
// Arguments are put in in one pass over the text, so an argument's own text
// (a player's name holding "%2" or "~") is never rewritten, "%10" is not read
// as "%1" followed by "0", and a null argument shows as nothing.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

public class TextTableManager : ConfigManagerBase
{
    public const string TableName = "texts";
    public const string PlaceholderPrefix = "%";
    public const string KeyMarker = "@";
    public const string WarningPrefix = "missing text: ";
    // What a missing key shows: the marker and the key.
    public const string MissingMarker = "#";

    private static TextTableManager instance;
    private static bool constructLocked = true;

    private Dictionary<string, string> texts = new Dictionary<string, string>();

    public static TextTableManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new TextTableManager());
    }

    public TextTableManager()
    {
        CheckGuard(constructLocked);
        Init();
    }

    // Reads the texts again from the current source, when the table exists.
    // The rows are parsed into a fresh table that replaces the texts only
    // once the whole load has succeeded; any failure (an unreadable asset, a
    // bad row, anything else the source throws) leaves the texts read before
    // and is logged.
    public static void ReloadIfCreated()
    {
        if (instance == null) return;
        Dictionary<string, string> previous = instance.texts;
        try
        {
            instance.Init();
        }
        catch (Exception e)
        {
            instance.texts = previous;
            Log.Error("texts not reloaded: " + e.GetType().Name + ": " + e.Message, null);
        }
    }

    public void Init()
    {
        texts = new Dictionary<string, string>();
        Load(TableName);
    }

    public void Clear()
    {
        texts.Clear();
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2)
        {
            UIDebugLog.Log(row);
            throw new ConfigException("text row has no text: " + row);
        }
        if (texts.ContainsKey(f[0])) throw new ConfigException("duplicate text key " + f[0]);
        texts.Add(f[0], f[1]);
    }

    // Sets one text in place; for texts that arrive from elsewhere.
    public void SetText(string key, string text)
    {
        texts[key] = text;
    }

    public bool HasText(string key)
    {
        string text;
        return key != null && texts.TryGetValue(key, out text) && !string.IsNullOrEmpty(text);
    }

    public string GetText(string key)
    {
        return GetTextWithArgs(key, null);
    }

    public string GetTextWithOneArg(string key, object a1)
    {
        return GetTextWithArgs(key, new object[] { a1 });
    }

    public string GetTextWithTwoArgs(string key, object a1, object a2)
    {
        return GetTextWithArgs(key, new object[] { a1, a2 });
    }

    public string GetTextWithThreeArgs(string key, object a1, object a2, object a3)
    {
        return GetTextWithArgs(key, new object[] { a1, a2, a3 });
    }

    public string GetTextWithFourArgs(string key, object a1, object a2, object a3, object a4)
    {
        return GetTextWithArgs(key, new object[] { a1, a2, a3, a4 });
    }

    public string GetTextWithFiveArgs(string key, object a1, object a2, object a3, object a4, object a5)
    {
        return GetTextWithArgs(key, new object[] { a1, a2, a3, a4, a5 });
    }

    // The text of a key, or the key itself when the table has no text for
    // it: a server's answer that is a key shows its text, any other shows
    // as it came.
    public string GetTextOrSelf(string key)
    {
        string text;
        if (key == null || !texts.TryGetValue(key, out text) || string.IsNullOrEmpty(text)) return key ?? "";
        return Fill(text, null);
    }

    public string GetTextWithArgs(string key, object[] args)
    {
        if (key == null) throw new ArgumentNullException("key");
        string text;
        texts.TryGetValue(key, out text);
        if (string.IsNullOrEmpty(text))
        {
            Log.Warn(WarningPrefix + key);
            return MissingMarker + key;
        }
        return Fill(text, args);
    }

    // One left-to-right pass: "~" becomes a newline; the prefix followed by
    // its whole run of digits is a placeholder, replaced by that argument's
    // text when there is such an argument and kept as it stands otherwise.
    public static string Fill(string text, object[] args)
    {
        StringBuilder sb = new StringBuilder(text.Length + 16);
        int n = args == null ? 0 : args.Length;
        int i = 0;
        while (i < text.Length)
        {
            char c = text[i];
            if (c == '~')
            {
                sb.Append('\n');
                i++;
                continue;
            }
            if (n > 0 && string.CompareOrdinal(text, i, PlaceholderPrefix, 0, PlaceholderPrefix.Length) == 0)
            {
                int digits = i + PlaceholderPrefix.Length;
                int end = digits;
                while (end < text.Length && text[end] >= '0' && text[end] <= '9') end++;
                int index;
                if (end > digits && end - digits <= 9 && text[digits] != '0'
                    && int.TryParse(text.Substring(digits, end - digits), NumberStyles.None, CultureInfo.InvariantCulture, out index)
                    && index <= n)
                {
                    object a = args[index - 1];
                    sb.Append(a == null ? "" : Convert.ToString(a, CultureInfo.InvariantCulture));
                    i = end;
                    continue;
                }
            }
            sb.Append(c);
            i++;
        }
        return sb.ToString();
    }

    // "@key" gives the text of key once the game controller runs; any other
    // text, and a marked key before then, stays as it is.
    public string ResolveMarkedText(string text)
    {
        if (text != null && text.Length > 1 && text.StartsWith(KeyMarker, StringComparison.Ordinal) && GameController.instance != null)
            return GetText(text.Substring(1));
        return text;
    }

    public static string TildeToNewline(string text)
    {
        return text.Replace('~', '\n');
    }
}
