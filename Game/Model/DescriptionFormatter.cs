// Fills the numbered placeholders of a sample's description template with
// its effect values at a level; equipment, skills, star souls and guild
// effects describe themselves through it.
using System.Globalization;

public static class DescriptionFormatter
{
    public static string Format(string template, int level, LevelEffect[] entries)
    {
        string[] values = GetValueTexts(level, entries);
        if (values == null || values.Length == 0) return template;
        return FillPlaceholders(ReplaceLineBreaks(template), values);
    }

    public static string ReplaceLineBreaks(string text)
    {
        return text == null ? null : text.Replace('~', '\n');
    }

    public static string[] GetValueTexts(int level, LevelEffect[] entries)
    {
        if (entries == null || entries.Length == 0) return null;
        string[] values = new string[entries.Length];
        for (int i = 0; i < entries.Length; i++)
            values[i] = entries[i].ValueAtLevel(level).ToString(CultureInfo.InvariantCulture);
        return values;
    }

    // Placeholder i + 1 is replaced in turn from the first, so "%10" meets
    // the first replacement as "%1" followed by "0"; the values are numbers,
    // so a value never forms a placeholder of its own.
    public static string FillPlaceholders(string text, string[] values)
    {
        if (text == null || values == null) return text;
        for (int i = 0; i < values.Length; i++)
            text = text.Replace("%" + (i + 1).ToString(CultureInfo.InvariantCulture), values[i]);
        return text;
    }
}
