// The rewards of the friend activity: per row a key, the friends (or
// gifts) it needs, a second value and its awards; the summary row carries
// only its awards. Row "key|target|value|awards", or "summary|awards";
// awards are "type,sid,count" parts joined by "#".
using System.Collections.Generic;

public class FriendRewardRow
{
    public const string SummaryKey = "summary";
    public const string LogPrefix = "friend reward awards: ";

    public string key = "";
    public PrizeSample[] awards = new PrizeSample[0];
    public int valueB;
    public int target;
    // The entry's state on the activity page, from the server's replies.
    public string title = "";
    public int claimId;
    public int remaining;
    public int claimable;
    public bool isClaimable;
    public int summaryCount;
    public bool hasSummaryCount;

    public bool IsSummary { get { return key == SummaryKey; } }

    public static FriendRewardRow FromText(string text)
    {
        string[] f = text.Split(ConfigManagerBase.FieldSeparator);
        FriendRewardRow row = new FriendRewardRow { key = f[0] };
        if (!row.IsSummary)
        {
            if (f.Length < 4) throw new ConfigException("friend reward row needs key, target, value and awards: " + text);
            row.target = GameUtil.ParseInt(f[1]);
            row.valueB = GameUtil.ParseInt(f[2]);
            row.awards = ParseAwards(f[3]);
        }
        else
        {
            if (f.Length < 2) throw new ConfigException("friend reward summary row needs its awards: " + text);
            row.awards = ParseAwards(f[1]);
        }
        return row;
    }

    private static PrizeSample[] ParseAwards(string text)
    {
        Log.Debug(LogPrefix + text);
        List<PrizeSample> list = new List<PrizeSample>();
        foreach (string part in text.Split(new[] { '#' }, System.StringSplitOptions.RemoveEmptyEntries))
        {
            string[] v = part.Split(',');
            if (v.Length < 3) throw new ConfigException("friend reward award needs type, sid and count: " + part);
            list.Add(PrizeSample.ConstructFromValues(GameUtil.ParseInt(v[0]), GameUtil.ParseInt(v[1]), GameUtil.ParseInt(v[2])));
        }
        return list.ToArray();
    }
}

public class FriendRewardTable : SampleManagerBase
{
    public const string TableName = "friend_reward";

    private static FriendRewardTable instance;

    // In file order; the table keeps no rows by id.
    public new List<FriendRewardRow> rows = new List<FriendRewardRow>();

    public static FriendRewardTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new FriendRewardTable());
    }

    public FriendRewardTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        rows.Add(FriendRewardRow.FromText(row));
    }

    public FriendRewardRow[] GetRows() { return rows.ToArray(); }

    public FriendRewardRow GetSummary()
    {
        foreach (FriendRewardRow r in rows)
            if (r.IsSummary) return r;
        return null;
    }
}
