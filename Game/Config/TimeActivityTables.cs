// The tables of the time-window activities: the schedule (dated periods,
// weekly sign-in entries and period reward entries) and the two award lists
// of the threshold ladder. All keep their entries as records in file order.
//
// Schedule rows:
//   key,name,start,end|key,name,start,end|...   periods (dates as
//                                                yyyy-MM-dd HH:mm:ss, UTC+8)
//   id|0|-|day|text|numberD|prizes of even weeks|prizes of odd weeks
//   id|1|period key|requirement|numberD|prizes
// Award list rows: id|requirement|numberD|prizes.
// Prizes are "#"-separated "type,sid,count" triples of numbers.
using System;
using System.Collections.Generic;
using System.Globalization;

// One entry of the time-window activities. The tables fill the configured
// members; the time-activity manager fills the state from the server.
public class TimeActivityRecord : CloneableObject
{
    public string text = "";
    public string periodName = "";
    public string periodStart = "";
    public string periodEnd = "";
    public PrizeSample[] prizes = new PrizeSample[0];
    // Weekly entries: the day of the week (1 Monday .. 7 Sunday) under which
    // the server reports the entry.
    public int numberA;
    // Period entries: the period counter value that unlocks the entry, also
    // the key under which the server reports it claimed.
    public int numberB;
    public int periodKey;
    public int id;
    // Award lists: the ladder counter value that unlocks the entry.
    public int numberC;
    public int numberD;

    public bool available;
    public bool claimed;
    // Ladder: 0 none, 1 claimed, 2 claimable, 3 missed.
    public int status;

    // "type,sid,count#..." with numbers only; an element of fewer than three
    // parts fails the table's load.
    public static PrizeSample[] ParsePrizes(string text, string row)
    {
        string[] elements = text.Split('#');
        PrizeSample[] prizes = new PrizeSample[elements.Length];
        for (int i = 0; i < elements.Length; i++)
        {
            string[] p = elements[i].Split(',');
            if (p.Length < 3) throw new ConfigException("time activity prize needs a type, a sid and a count: " + row);
            prizes[i] = PrizeSample.ConstructFromValues(GameUtil.ParseInt(p[0]), GameUtil.ParseInt(p[1]), GameUtil.ParseInt(p[2]));
        }
        return prizes;
    }

    public static string[] Fields(string row, int count)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < count) throw new ConfigException("time activity row needs " + count + " fields: " + row);
        return f;
    }
}

// The rows of one award list of the ladder.
public class TimeActivityAwardListBase : SampleManagerBase
{
    private List<TimeActivityRecord> records;

    public override void ParseRow(string row)
    {
        string[] f = TimeActivityRecord.Fields(row, 4);
        TimeActivityRecord r = new TimeActivityRecord
        {
            id = GameUtil.ParseInt(f[0]), numberC = GameUtil.ParseInt(f[1]), numberD = GameUtil.ParseInt(f[2]),
            prizes = TimeActivityRecord.ParsePrizes(f[3], row),
        };
        if (records == null) records = new List<TimeActivityRecord>();
        records.Add(r);
    }

    public TimeActivityRecord[] GetRecords()
    {
        return records == null ? new TimeActivityRecord[0] : records.ToArray();
    }
}

// The ladder whose claims the server keeps.
public class TimeActivityAwardManager : TimeActivityAwardListBase
{
    public const string TableName = "time_activity_ladder_server";

    private static TimeActivityAwardManager instance;

    public static TimeActivityAwardManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TimeActivityAwardManager());
    }

    public TimeActivityAwardManager() { Load(TableName); }
}

// The ladder whose claims the game lists by entry id.
public class TimeActivityAwardAltManager : TimeActivityAwardListBase
{
    public const string TableName = "time_activity_ladder";

    private static TimeActivityAwardAltManager instance;

    public static TimeActivityAwardAltManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new TimeActivityAwardAltManager());
    }

    public TimeActivityAwardAltManager() { Load(TableName); }
}

public class TimeActivityScheduleManager : SampleManagerBase
{
    public const string TableName = "time_activity_config";
    public const string DateFormat = "yyyy-MM-dd HH:mm:ss";
    public const int WeeklyKind = 0;
    public const int PeriodKind = 1;
    public const int PeriodNamePart = 0;
    public const int PeriodStartPart = 1;
    public const int PeriodEndPart = 2;

    public readonly List<TimeActivityRecord> weeklyEntries = new List<TimeActivityRecord>();
    public readonly List<TimeActivityRecord> periodEntries = new List<TimeActivityRecord>();
    // "key,name,start,end" texts, the latest period row first.
    public string[] periods = new string[0];

    public static TimeActivityScheduleManager GetInstance()
    {
        return TableGetter.Registry<TimeActivityScheduleManager>();
    }

    public TimeActivityScheduleManager() { Load(TableName); }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f[0].Split(',').Length >= 2)
        {
            foreach (string p in f) CheckPeriod(p, row);
            string[] grown = new string[f.Length + periods.Length];
            f.CopyTo(grown, 0);
            periods.CopyTo(grown, f.Length);
            periods = grown;
            return;
        }
        f = TimeActivityRecord.Fields(row, 2);
        switch (GameUtil.ParseInt(f[1]))
        {
            case WeeklyKind:
                f = TimeActivityRecord.Fields(row, 8);
                weeklyEntries.Add(new TimeActivityRecord
                {
                    id = GameUtil.ParseInt(f[0]), numberA = GameUtil.ParseInt(f[3]), text = f[4], numberD = GameUtil.ParseInt(f[5]),
                    prizes = TimeActivityRecord.ParsePrizes(IsOddWeek() ? f[7] : f[6], row),
                });
                break;
            case PeriodKind:
                f = TimeActivityRecord.Fields(row, 6);
                TimeActivityRecord r = new TimeActivityRecord
                {
                    id = GameUtil.ParseInt(f[0]), periodKey = GameUtil.ParseInt(f[2]), numberB = GameUtil.ParseInt(f[3]),
                    numberD = GameUtil.ParseInt(f[4]), prizes = TimeActivityRecord.ParsePrizes(f[5], row),
                };
                string key = r.periodKey.ToString(CultureInfo.InvariantCulture);
                r.periodName = GetPeriodPart(key, PeriodNamePart);
                r.periodStart = GetPeriodPart(key, PeriodStartPart);
                r.periodEnd = GetPeriodPart(key, PeriodEndPart);
                periodEntries.Add(r);
                break;
        }
    }

    // The weekly prizes alternate with the week of the year in which the
    // table loads: days 1 to 6 are week 0, counted as the first, odd, week.
    private static bool IsOddWeek()
    {
        int day = TimeKit.FromSeconds(GameUtil.GetServerTimeSeconds()).DayOfYear;
        return (day / 7 + 1) % 2 == 1;
    }

    // A period whose dates do not read fails the load, so the current-period
    // scan never meets one.
    private static void CheckPeriod(string text, string row)
    {
        string[] p = text.Split(',');
        long start, end;
        if (p.Length < 4) throw new ConfigException("period needs a key, a name and two dates: " + row);
        if (!TryParseDate(p[2], out start) || !TryParseDate(p[3], out end))
            throw new ConfigException("period dates must read " + DateFormat + ": " + row);
    }

    // Dates are read in one fixed form whatever the device's culture, so a
    // day and a month are never swapped.
    public static bool TryParseDate(string text, out long seconds)
    {
        DateTime t;
        bool ok = DateTime.TryParseExact(text, DateFormat, CultureInfo.InvariantCulture, DateTimeStyles.None, out t);
        seconds = ok ? TimeKit.ToSeconds(t) : 0;
        return ok;
    }

    public TimeActivityRecord[] GetWeeklyEntries() { return weeklyEntries.ToArray(); }
    public TimeActivityRecord[] GetPeriodEntries() { return periodEntries.ToArray(); }
    public string[] GetPeriods() { return periods; }

    // Part index + 1 of the first period of the key; empty when none has it.
    public string GetPeriodPart(string key, int index)
    {
        foreach (string period in periods)
        {
            string[] p = period.Split(',');
            if (p[0] == key) return p[index + 1];
        }
        return "";
    }

    // The key of the first period holding now; 0 when none does.
    public int GetCurrentPeriodKey(long now)
    {
        foreach (string period in periods)
        {
            string[] p = period.Split(',');
            long start, end;
            if (TryParseDate(p[2], out start) && TryParseDate(p[3], out end) && start <= now && now <= end)
                return GameUtil.ParseInt(p[0]);
        }
        return 0;
    }
}
