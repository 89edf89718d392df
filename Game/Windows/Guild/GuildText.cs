// The guild windows' texts: other players' names and texts are shown as
// they are, never read as markup, and names are cut on whole characters;
// a level set beside a name stands on the name's line.
using NuvraEngine;

public static class GuildText
{
    public static void ShowPlain(UITextLabel label, string text)
    {
        if (label == null) return;
        label.markupEnabled = false;
        label.text = text ?? "";
    }

    // A level set beside a name: past the name's box by the gap, and on the
    // name's line, the middles of the two boxes level whatever their pivots
    // and heights (a fixed rise off the name's place stood it above the
    // line the name and its row's other words share).
    public static void PlaceBeside(UITextLabel name, UITextLabel level, int gap)
    {
        if (name == null || level == null) return;
        Vector3 p = name.transform.localPosition;
        float middle = p.y + (0.5f - name.pivotOffset.y) * name.height;
        float y = middle - (0.5f - level.pivotOffset.y) * level.height;
        level.transform.localPosition = new Vector3(p.x + name.width + gap, y, p.z);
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
