// The reward calendars: the weekly sign-in entries, the period reward
// entries and the dated periods. Rows start with their kind:
//   sign_in|id|weekday|awards
//   period_reward|id|period id|requirement|awards
//   period|id,name,start,end    (dates as yyyy-MM-dd HH:mm:ss at UTC+8)
// and the two ladder tables hold "id|requirement|awards". Awards are
// "#"-separated prizes of ","-separated parts, or 0 for none.
using System;
using System.Collections.Generic;
using System.Globalization;

public class TimeActivityEntry : CloneableObject
{
    public int id;
    public int weekday;
    public int requirement;
    public int periodId;
    public List<PrizeSample> awards = new List<PrizeSample>();
    public bool available;
    public bool claimed;
    // Ladder: 0 none, 1 claimed, 2 claimable, 3 missed.
    public int status;

    public static List<PrizeSample> ParseAwards(string text)
    {
        List<PrizeSample> list = new List<PrizeSample>();
        if (text == "0" || text.Length == 0) return list;
        foreach (string part in text.Split('#')) list.Add(PrizeSample.ConstructFromText(part, ','));
        return list;
    }
}

public class ActivityPeriod
{
    public int id;
    public long start;
    public long end;
}

public class TimeActivityConfig : ConfigManagerBase
{
    public const string TableName = "time_activity_config";
    public const string DateFormat = "yyyy-MM-dd HH:mm:ss";
    public const string SignInRow = "sign_in";
    public const string PeriodRewardRow = "period_reward";
    public const string PeriodRow = "period";

    private static TimeActivityConfig instance;

    public readonly List<TimeActivityEntry> dailyItems = new List<TimeActivityEntry>();
    public readonly List<TimeActivityEntry> periodItems = new List<TimeActivityEntry>();
    public readonly List<ActivityPeriod> periods = new List<ActivityPeriod>();

    public static TimeActivityConfig GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TimeActivityConfig());
    }

    public TimeActivityConfig()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        switch (f[0])
        {
            case SignInRow:
                Need(f, 4, row);
                dailyItems.Add(new TimeActivityEntry
                {
                    id = GameUtil.ParseInt(f[1]), weekday = GameUtil.ParseInt(f[2]), awards = TimeActivityEntry.ParseAwards(f[3]),
                });
                break;
            case PeriodRewardRow:
                Need(f, 5, row);
                periodItems.Add(new TimeActivityEntry
                {
                    id = GameUtil.ParseInt(f[1]), periodId = GameUtil.ParseInt(f[2]), requirement = GameUtil.ParseInt(f[3]),
                    awards = TimeActivityEntry.ParseAwards(f[4]),
                });
                break;
            case PeriodRow:
                Need(f, 2, row);
                periods.Add(ParsePeriod(f[1], row));
                break;
            default:
                throw new ConfigException("reward calendar row of unknown kind: " + row);
        }
    }

    private static void Need(string[] f, int count, string row)
    {
        if (f.Length < count) throw new ConfigException("reward calendar row needs " + count + " fields: " + row);
    }

    // Dates are read in one fixed form whatever the device's culture, so a
    // day and a month are never swapped.
    private static ActivityPeriod ParsePeriod(string text, string row)
    {
        string[] p = text.Split(',');
        if (p.Length < 4) throw new ConfigException("period needs an id, a name and two dates: " + row);
        DateTime start, end;
        if (!DateTime.TryParseExact(p[2], DateFormat, CultureInfo.InvariantCulture, DateTimeStyles.None, out start)
            || !DateTime.TryParseExact(p[3], DateFormat, CultureInfo.InvariantCulture, DateTimeStyles.None, out end))
            throw new ConfigException("period dates must read " + DateFormat + ": " + row);
        return new ActivityPeriod { id = GameUtil.ParseInt(p[0]), start = TimeKit.ToSeconds(start), end = TimeKit.ToSeconds(end) };
    }

    // The first period holding now; null when none does.
    public ActivityPeriod GetCurrentPeriod(long now)
    {
        foreach (ActivityPeriod p in periods)
            if (p.start <= now && now <= p.end) return p;
        return null;
    }
}

// The rows of one threshold ladder: "id|requirement|awards".
public class LadderTableBase : ConfigManagerBase
{
    public readonly List<TimeActivityEntry> entries = new List<TimeActivityEntry>();

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 3) throw new ConfigException("ladder row needs an id, a requirement and awards: " + row);
        entries.Add(new TimeActivityEntry
        {
            id = GameUtil.ParseInt(f[0]), requirement = GameUtil.ParseInt(f[1]), awards = TimeActivityEntry.ParseAwards(f[2]),
        });
    }
}

// The ladder whose claims the server keeps.
public class ServerLadderTable : LadderTableBase
{
    public const string TableName = "time_activity_ladder_server";

    private static ServerLadderTable instance;

    public static ServerLadderTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ServerLadderTable());
    }

    public ServerLadderTable()
    {
        Load(TableName);
    }
}

// The ladder whose claims the game lists by entry id.
public class LadderTable : LadderTableBase
{
    public const string TableName = "time_activity_ladder";

    private static LadderTable instance;

    public static LadderTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LadderTable());
    }

    public LadderTable()
    {
        Load(TableName);
    }
}
