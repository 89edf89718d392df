// The guild's secret realms: a row a realm from a template (its name and
// whether it is open), with its opening and its entry.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildRealmListView : MonoBehaviour
{
    public const int MaxRows = 8;

    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 80f;
    [NonSerialized] public List<GuildRealmRow> rows = new List<GuildRealmRow>();

    public void Fill(List<GuildMijingInfo> realms)
    {
        foreach (GuildRealmRow r in rows) if (r != null) Destroy(r.gameObject);
        rows.Clear();
        List<GuildMijingInfo> shown = realms == null ? new List<GuildMijingInfo>() : new List<GuildMijingInfo>(realms);
        if (shown.Count > MaxRows)
        {
            EngineLog.LogWarning("guild realms: " + shown.Count + " realms for " + MaxRows + " rows, the rest left out");
            shown.RemoveRange(MaxRows, shown.Count - MaxRows);
        }
        if (rowTemplate == null || rowRoot == null) return;
        for (int i = 0; i < shown.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(rowRoot, rowTemplate);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
            GuildRealmRow row = made.GetComponent<GuildRealmRow>();
            if (row == null) continue;
            row.SetRealm(shown[i]);
            rows.Add(row);
        }
    }
}
