// The guild's prizes, a row a prize of the guild prize table in its order;
// an empty table leaves the list empty, and a prize whose prop the prop
// table lacks is logged and left out.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildPrizeListView : MonoBehaviour
{
    public const int MaxRows = 12;

    public GameObject rowRoot;
    public float rowSpacing = 64f;
    // The window whose row prefab the rows are made from.
    public GuildPrizeWindow owner;
    [NonSerialized] public List<GuildPrizeItem> rows = new List<GuildPrizeItem>();

    public void Fill(List<GuildPrizeRecord> prizes)
    {
        List<GuildPrizeRecord> known = new List<GuildPrizeRecord>();
        if (prizes != null)
            foreach (GuildPrizeRecord p in prizes)
            {
                if (p != null && !PropSampleManager.GetInstance().IsRowMissing(p.propId)) known.Add(p);
                else EngineLog.LogWarning("guild prizes: no prop " + (p == null ? "(none)" : p.propId.ToString()) + ", its row left out");
            }
        List<GuildPrizeRecord> shown = GuildRows.Capped(known, MaxRows, n => "guild prizes: " + n + " rows for " + MaxRows + ", the rest left out");
        GameObject template = owner == null ? null : owner.prizeRowPrefab;
        GuildRows.Fill<GuildPrizeItem, GuildPrizeRecord>(rows, shown, template, rowRoot, rowSpacing, (item, prize) => item.SetPrize(prize));
    }
}
