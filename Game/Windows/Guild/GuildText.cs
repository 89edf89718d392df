// The guild windows' texts: other players' names and texts are shown as
// they are, never read as markup, and names are cut on whole characters.

public static class GuildText
{
    public static void ShowPlain(UITextLabel label, string text)
    {
        if (label == null) return;
        label.markupEnabled = false;
        label.text = text ?? "";
    }

    // The number of characters a text has, a pair of surrogates counting as
    // one.
    public static int Length(string text)
    {
        if (string.IsNullOrEmpty(text)) return 0;
        int n = 0;
        for (int i = 0; i < text.Length; i++, n++)
            if (char.IsHighSurrogate(text[i]) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1])) i++;
        return n;
    }

    // The text's first characters, never half of a surrogate pair.
    public static string Cut(string text, int characters)
    {
        if (string.IsNullOrEmpty(text) || characters <= 0) return "";
        int n = 0;
        for (int i = 0; i < text.Length; i++, n++)
        {
            if (n == characters) return text.Substring(0, i);
            if (char.IsHighSurrogate(text[i]) && i + 1 < text.Length && char.IsLowSurrogate(text[i + 1])) i++;
        }
        return text;
    }
}
