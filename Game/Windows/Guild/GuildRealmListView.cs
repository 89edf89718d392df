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
        List<GuildMijingInfo> shown = GuildRows.Capped(realms, MaxRows,
            n => "guild realms: " + n + " realms for " + MaxRows + " rows, the rest left out");
        GuildRows.Fill<GuildRealmRow, GuildMijingInfo>(rows, shown, rowTemplate, rowRoot, rowSpacing, (row, realm) => row.SetRealm(realm));
    }

    public void ShowAgain()
    {
        foreach (GuildRealmRow r in rows) if (r != null && r.realm != null) r.SetRealm(r.realm);
    }
}
