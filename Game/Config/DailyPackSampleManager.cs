// The daily packs, "id|level requirement|day,day,..." a row: the days
// counted from the choice on which the pack's entries can be claimed. The
// server sends packs of its own as [id, level requirement, [day, ...]].
using System.Collections.Generic;

public class DailyPackDay
{
    public int day;
    public bool reached;
}

public class DailyPackSample : ConfigSample
{
    public const int DataFields = 2;

    public int levelRequirement;
    public DailyPackDay[] entries = new DailyPackDay[0];

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        int level = GameUtil.ParseInt(f[1]);
        int[] days = f[2].Length == 0 ? new int[0] : ConfigManagerBase.ParseInts(f[2], ',');
        levelRequirement = level;
        entries = Days(days);
    }

    public static DailyPackSample FromServer(ErlTerm record)
    {
        ErlTerm[] r = ReplyTerms.Tuple(record, 3, "daily pack");
        List<int> days = new List<int>();
        foreach (ErlTerm d in ReplyTerms.Elements(r[2], "daily pack days")) days.Add(ReplyTerms.Int(d, "daily pack day"));
        return new DailyPackSample
        {
            sid = ReplyTerms.Int(r[0], "daily pack id"),
            levelRequirement = ReplyTerms.Int(r[1], "daily pack level"),
            entries = Days(days.ToArray()),
        };
    }

    private static DailyPackDay[] Days(int[] days)
    {
        DailyPackDay[] e = new DailyPackDay[days.Length];
        for (int i = 0; i < days.Length; i++) e[i] = new DailyPackDay { day = days[i] };
        return e;
    }
}

public class DailyPackSampleManager : SampleManagerBase
{
    public const string TableName = "daily_pack";

    private static DailyPackSampleManager instance;

    public static DailyPackSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new DailyPackSampleManager());
    }

    public DailyPackSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        if (!IsRowMissing(id)) AddParsed(id, new DailyPackSample());
    }

    public DailyPackSample GetSample(int sid)
    {
        return GetSampleOf<DailyPackSample>(sid);
    }
}
