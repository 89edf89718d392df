// The guild windows' row lists: one row an entry, made from a template under
// a root and stacked downwards; a list longer than its rows fills them and
// the rest is logged.
using System;
using System.Collections.Generic;
using NuvraEngine;

public static class GuildRows
{
    // The entries a list of `max` rows shows, in their order; `overflowLine`
    // names what was left out.
    public static List<T> Capped<T>(List<T> entries, int max, Func<int, string> overflowLine)
    {
        List<T> shown = entries == null ? new List<T>() : new List<T>(entries);
        if (shown.Count > max)
        {
            EngineLog.LogWarning(overflowLine(shown.Count));
            shown.RemoveRange(max, shown.Count - max);
        }
        return shown;
    }

    // Destroys the old rows, then makes one per entry, named by its place
    // from 1, and hands each made row its entry.
    public static void Fill<TRow, TEntry>(List<TRow> rows, List<TEntry> shown, GameObject template, GameObject root,
                                          float spacing, Action<TRow, TEntry> setUp) where TRow : Component
    {
        foreach (TRow r in rows) if (r != null) NuvraEngine.Object.Destroy(r.gameObject);
        rows.Clear();
        if (template == null || root == null) return;
        for (int i = 0; i < shown.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(root, template);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * spacing, 0);
            TRow row = made.GetComponent<TRow>();
            if (row == null) continue;
            setUp(row, shown[i]);
            rows.Add(row);
        }
    }
}
