// The least form the guild home's list views share: one text line an entry,
// shown as plain text (names and texts come from other players), at most a
// screenful; the rest is logged and left out. A view given a row template
// stands each line in a row of its own from the view's top down; otherwise
// the lines share a single label.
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
        if (lineRowTemplate == null)
        {
            GuildText.ShowPlain(linesLabel, lines.Count == 0 && whenEmpty != null ? whenEmpty : string.Join("\n", lines.ToArray()));
            return;
        }
        GuildText.ShowPlain(linesLabel, lines.Count == 0 && whenEmpty != null ? whenEmpty : "");
        ShowRows();
    }

    public GameObject lineRowTemplate;
    public float lineRowHeight = 48f;
    [NonSerialized] public List<GameObject> lineRows = new List<GameObject>();

    private void ShowRows()
    {
        foreach (GameObject old in lineRows) if (old != null) Destroy(old);
        lineRows.Clear();
        for (int i = 0; i < lines.Count; i++)
        {
            GameObject row = (GameObject)Instantiate(lineRowTemplate);
            row.transform.parent = transform;
            row.transform.localScale = Vector3.one;
            row.transform.localPosition = new Vector3(0f, -lineRowHeight * i, 0f);
            row.name = "Row" + (i + 1);
            row.SetActive(true);
            UITextLabel[] words = row.GetComponentsInChildren<UITextLabel>(true);
            if (words.Length > 0) GuildText.ShowPlain(words[0], lines[i]);
            lineRows.Add(row);
        }
    }
}
