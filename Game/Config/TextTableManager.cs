// The localised texts of the current language, by text id.
using System.Collections.Generic;

public class TextTableManager
{
    public const string MissingMarker = "#";

    private static TextTableManager instance;

    private readonly Dictionary<string, string> texts = new Dictionary<string, string>();

    public static TextTableManager GetInstance()
    {
        if (instance == null) instance = new TextTableManager();
        return instance;
    }

    public void SetText(string id, string text)
    {
        texts[id] = text;
    }

    // The text of the id; a marker plus the id when the table lacks it.
    public string GetText(string id)
    {
        string text;
        return id != null && texts.TryGetValue(id, out text) ? text : MissingMarker + id;
    }
}
