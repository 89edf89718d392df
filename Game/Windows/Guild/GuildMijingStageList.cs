// The guild's secret realms, the stages of the realm building: a row a
// realm from a template (its name and whether it is open), with its
// opening and its entry.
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
        GuildRows.Fill<GuildMijingStageItem, GuildMijingInfo>(rows, shown, rowTemplate, rowRoot, rowSpacing, (row, realm) => row.SetData(realm, owner));
    }

    public void ShowAgain()
    {
        foreach (GuildMijingStageItem r in rows) if (r != null && r.realm != null) r.Refresh();
    }
}
