// The least form the guild home's list views share: one text line an entry,
// shown in a single label as plain text (names and texts come from other
// players), at most a screenful; the rest is logged and left out.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildLinesView : MonoBehaviour
{
    public const int MaxLines = 12;

    public UITextLabel linesLabel;
    [NonSerialized] public List<string> lines = new List<string>();

    public void ShowLines(List<string> entries) { ShowLines(entries, null); }

    // With no entry the label says what stands in their place, when the
    // view is given such words; the kept lines stay empty.
    public void ShowLines(List<string> entries, string whenEmpty)
    {
        lines = entries == null ? new List<string>() : new List<string>(entries);
        if (lines.Count > MaxLines)
        {
            EngineLog.LogWarning(GetType().Name + ": " + lines.Count + " lines for " + MaxLines + ", the rest left out");
            lines.RemoveRange(MaxLines, lines.Count - MaxLines);
        }
        GuildText.ShowPlain(linesLabel, lines.Count == 0 && whenEmpty != null ? whenEmpty : string.Join("\n", lines.ToArray()));
    }
}
