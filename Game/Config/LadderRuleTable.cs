// The ladder's rule rows: "id|A,B,C,D", where a non-zero C and D are a rank
// range and A and B the two values shown beside it. Rows come in id order.
using System.Collections.Generic;

public class LadderRuleTable : SampleManagerBase
{
    public const string TableName = "ladder_rule";
    public const int Values = 4;

    private static LadderRuleTable instance;

    public static LadderRuleTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LadderRuleTable());
    }

    public LadderRuleTable() { Load(TableName); }

    public override void CreateSample(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException(TableName + ": row " + id + " has no values");
        int[] v = ParseInts(f[1], ',');
        if (v.Length != Values) throw new ConfigException(TableName + ": row " + id + " has " + v.Length + " values, needs " + Values);
        AddSample(id, v);
    }

    public int[] GetRule(int id) { return GetSampleOf<int[]>(id); }

    public List<int[]> GetRows()
    {
        List<int[]> rows = new List<int[]>();
        foreach (int id in GetSortedSids()) rows.Add(GetRule(id));
        return rows;
    }
}
