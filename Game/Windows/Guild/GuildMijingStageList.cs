// The guild's secret realms, the stages of the realm building: a row a
// realm from a template (its picture, name, state and progress), with its
// opening and its entry. A new list updates the rows it already has, so a
// row that sees its realm open shows it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingStageList : MonoBehaviour
{
    public const int MaxRows = 8;

    [NonSerialized] public GuildMijingListWindow owner;
    public GameObject rowTemplate;
    public GameObject rowRoot;
    public float rowSpacing = 80f;
    [NonSerialized] public List<GuildMijingStageItem> rows = new List<GuildMijingStageItem>();

    public void Fill(List<GuildMijingInfo> realms)
    {
        List<GuildMijingInfo> shown = GuildRows.Capped(realms, MaxRows,
            n => "guild realms: " + n + " realms for " + MaxRows + " rows, the rest left out");
        rows.RemoveAll(r => r == null);
        while (rows.Count > shown.Count)
        {
            NuvraEngine.Object.Destroy(rows[rows.Count - 1].gameObject);
            rows.RemoveAt(rows.Count - 1);
        }
        for (int i = 0; i < shown.Count; i++)
        {
            if (i == rows.Count)
            {
                if (rowTemplate == null || rowRoot == null) return;
                GameObject made = UIToolkitUtil.AddChild(rowRoot, rowTemplate);
                made.name = GameUtil.FormatNumber(i + 1);
                made.SetActive(true);
                made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
                GuildMijingStageItem row = made.GetComponent<GuildMijingStageItem>();
                if (row == null) { NuvraEngine.Object.Destroy(made); return; }
                rows.Add(row);
            }
            rows[i].SetData(shown[i], owner);
        }
    }

    public void ShowAgain()
    {
        foreach (GuildMijingStageItem r in rows) if (r != null && r.realm != null) r.Refresh();
    }
}
