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

    // The rows as standing rewards, in table order: a row's key is its id,
    // its reward its first value and its standings the third to the fourth.
    public List<LadderRuleRow> GetRuleRows()
    {
        List<LadderRuleRow> rows = new List<LadderRuleRow>();
        foreach (int id in GetSortedSids())
        {
            int[] v = GetRule(id);
            rows.Add(new LadderRuleRow(id.ToString(), v[0], v[2], v[3]));
        }
        return rows;
    }

    public List<int[]> GetRows()
    {
        List<int[]> rows = new List<int[]>();
        foreach (int id in GetSortedSids()) rows.Add(GetRule(id));
        return rows;
    }
}

// One standing reward: a range of standings (lower to upper), or, with no
// lower bound, the one standing its key names.
public class LadderRuleRow
{
    public string key;
    public int value;
    public int lower;
    public int upper;

    public LadderRuleRow(string key, int value, int lower, int upper)
    {
        this.key = key;
        this.value = value;
        this.lower = lower;
        this.upper = upper;
    }

    public bool Matches(int standing)
    {
        if (lower != 0) return lower <= standing && standing <= upper;
        return key == standing.ToString();
    }
}
