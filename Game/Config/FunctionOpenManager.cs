// The function-open table: per row id the player level or count at which a
// feature opens.
using System.Collections.Generic;

public class FunctionOpenManager : ConfigManagerBase
{
    public const string TableName = "function_open";
    // The row whose value the guild reply's last element counts from.
    public const int GuildRow = 5;

    private static FunctionOpenManager instance;

    private readonly Dictionary<int, int> values = new Dictionary<int, int>();
    // Rows that also name an activity and a second value are marks the
    // server reports done.
    public readonly List<FunctionOpenRow> marks = new List<FunctionOpenRow>();

    public static FunctionOpenManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new FunctionOpenManager());
    }

    public FunctionOpenManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("function-open row needs an id and a value: " + row);
        values[GameUtil.ParseInt(f[0])] = GameUtil.ParseInt(f[1]);
        if (f.Length >= 4)
            marks.Add(new FunctionOpenRow { first = GameUtil.ParseInt(f[1]), activityId = GameUtil.ParseInt(f[2]), second = GameUtil.ParseInt(f[3]) });
    }

    // For each value the first row of the activity whose first (or second)
    // value equals it is marked done.
    public void MarkRows(int activityId, List<string> values, bool bySecond)
    {
        foreach (string text in values)
        {
            int v = GameUtil.ParseInt(text);
            FunctionOpenRow row = marks.Find(r => r.activityId == activityId && (bySecond ? r.second : r.first) == v);
            if (row != null) row.done = 1;
        }
    }

    // The award rows of the activity windows that server notices install:
    // threshold rows (kind 1) and numbered rows (kind 2).
    public readonly List<ActivityAwardRow> thresholdRows = new List<ActivityAwardRow>();
    public readonly List<ActivityAwardRow> numberedRows = new List<ActivityAwardRow>();

    public void AddThresholdRows(ActivityAwardRow[] rows) { thresholdRows.AddRange(rows); }
    public void AddNumberedRows(ActivityAwardRow[] rows) { numberedRows.AddRange(rows); }
    public void RemoveThresholdRows(int noticeSid) { thresholdRows.RemoveAll(r => r.noticeSid == noticeSid); }
    public void RemoveNumberedRows(int noticeSid) { numberedRows.RemoveAll(r => r.noticeSid == noticeSid); }

    // 0 for a row the table lacks.
    public int GetRowValue(int id)
    {
        int v;
        return values.TryGetValue(id, out v) ? v : 0;
    }
}

public class ActivityAwardRow
{
    public const int ThresholdKind = 1;
    public const int NumberedKind = 2;

    public PrizeSample[] awards;
    public string label;
    public int threshold;
    public int kind;
    public int order;
    public int number;
    public int noticeSid;
}

public class FunctionOpenRow
{
    public int activityId;
    public int first;
    public int second;
    public byte done;
}
