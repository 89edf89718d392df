// The function-open table: the award entries of the activities,
// "1|activity|tier value|text|prizes" for an award tier and
// "2|activity|value A|value B|prizes" for a claimable award, prizes being
// "#"-separated "type,sid,num" of numbers; and "id|value" rows of other ids,
// the level or count at which a feature opens. The notice code adds and
// removes the entries of the activities it receives and ends, and the
// function marks of the server claim entries.
using System.Collections.Generic;

public class ActivityAwardEntry
{
    public const int TierKind = 1;
    public const int ClaimKind = 2;

    public PrizeSample[] prizes;
    public string text;
    public int tierValue;
    public int extraValue;
    public int kind;
    public int claimValueB;
    public int claimValueA;
    public bool claimed;
    public int activityId;
}

public class FunctionOpenManager : SampleManagerBase
{
    public const string TableName = "function_open";
    // The row whose value the guild reply's last element counts from.
    public const int GuildRow = 5;

    private readonly Dictionary<int, int> values = new Dictionary<int, int>();
    public readonly List<ActivityAwardEntry> tierEntries = new List<ActivityAwardEntry>();
    public readonly List<ActivityAwardEntry> claimEntries = new List<ActivityAwardEntry>();
    public List<ActivityAwardEntry> tierResult;
    public List<ActivityAwardEntry> claimResult;
    public int selectedValue;

    public static FunctionOpenManager GetInstance()
    {
        return TableGetter.Registry<FunctionOpenManager>();
    }

    public FunctionOpenManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        int kind = GameUtil.ParseInt(f[0]);
        if (kind == ActivityAwardEntry.TierKind || kind == ActivityAwardEntry.ClaimKind)
        {
            if (f.Length < EntryFields)
                throw new ConfigException(GetType().Name + ": entry row of kind " + kind + ": " + f.Length + " fields, an entry needs " + EntryFields);
            ParseEntry(f);
            return;
        }
        if (f.Length < 2) throw new ConfigException(GetType().Name + ": row " + kind + ": no value after the id");
        values[kind] = GameUtil.ParseInt(f[1]);
    }

    // Kind, activity, two values and the prizes.
    public const int EntryFields = 5;

    // 0 for a row the table lacks.
    public int GetRowValue(int id)
    {
        int v;
        return values.TryGetValue(id, out v) ? v : 0;
    }

    private void ParseEntry(string[] f)
    {
        int kind = GameUtil.ParseInt(f[0]);
        ActivityAwardEntry e = new ActivityAwardEntry { kind = kind, activityId = GameUtil.ParseInt(f[1]), prizes = ParsePrizes(f[4]) };
        if (kind == ActivityAwardEntry.TierKind)
        {
            e.tierValue = GameUtil.ParseInt(f[2]);
            e.text = f[3];
            tierEntries.Add(e);
        }
        else
        {
            e.claimValueA = GameUtil.ParseInt(f[2]);
            e.claimValueB = GameUtil.ParseInt(f[3]);
            claimEntries.Add(e);
        }
    }

    // Numeric types only: a type name reads as type 0.
    private static PrizeSample[] ParsePrizes(string text)
    {
        string[] parts = text.Split('#');
        PrizeSample[] list = new PrizeSample[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            string[] p = parts[i].Split(',');
            if (p.Length < 3) throw new ConfigException("activity award prize needs a type, a sid and a number: " + parts[i]);
            list[i] = PrizeSample.ConstructFromValues(GameUtil.ParseInt(p[0]), GameUtil.ParseInt(p[1]), GameUtil.ParseInt(p[2]));
        }
        return list;
    }

    public int GetSelectedValue() { return selectedValue; }
    public void SetSelectedValue(int value) { selectedValue = value; }

    public ActivityAwardEntry[] GetTierEntries(int activityId)
    {
        tierResult = tierEntries.FindAll(e => e.activityId == activityId);
        return tierResult.ToArray();
    }

    public bool HasTierEntries(int activityId) { return tierEntries.Exists(e => e.activityId == activityId); }

    // Whether an activity has award rows: such an activity is ranked.
    public bool Contains(int activityId) { return HasTierEntries(activityId) || FindClaimEntry(activityId) != null; }

    public ActivityAwardEntry[] GetClaimEntries(int activityId)
    {
        claimResult = claimEntries.FindAll(e => e.activityId == activityId);
        return claimResult.ToArray();
    }

    public ActivityAwardEntry FindClaimEntry(int activityId) { return claimEntries.Find(e => e.activityId == activityId); }

    // Each text marks the first claimable entry of the activity with that
    // value A (or B) claimed.
    public void MarkClaimedByValueA(int activityId, List<string> texts) { Mark(activityId, texts, true); }

    public void MarkClaimedByValueB(int activityId, List<string> texts) { Mark(activityId, texts, false); }

    private void Mark(int activityId, List<string> texts, bool byA)
    {
        if (texts == null) return;
        foreach (string t in texts)
        {
            int v = GameUtil.ParseInt(t);
            ActivityAwardEntry e = claimEntries.Find(x => x.activityId == activityId && (byA ? x.claimValueA : x.claimValueB) == v);
            if (e != null) e.claimed = true;
        }
    }

    public void AddTierEntries(ActivityAwardEntry[] entries) { if (entries != null) tierEntries.AddRange(entries); }

    public void AddClaimEntries(ActivityAwardEntry[] entries) { if (entries != null) claimEntries.AddRange(entries); }

    public void RemoveTierEntries(int activityId) { tierEntries.RemoveAll(e => e.activityId == activityId); }

    public void RemoveClaimEntries(int activityId) { claimEntries.RemoveAll(e => e.activityId == activityId); }
}
