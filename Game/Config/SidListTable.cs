// Ids that missions, stages and cards test membership of; the last row
// counts.
using System;
using System.Collections.Generic;

public class SidListTable : ConfigManagerBase
{
    public const string TableName = "sid_list";

    private static SidListTable instance;

    public int[] sids;

    public static SidListTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new SidListTable());
    }

    public SidListTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        List<int> ids = new List<int>();
        foreach (string p in row.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries)) ids.Add(GameUtil.ParseInt(p));
        sids = ids.ToArray();
    }

    public bool Contains(int id)
    {
        return sids != null && Array.IndexOf(sids, id) >= 0;
    }
}
