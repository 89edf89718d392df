// The weekday rewards: "id|weekday|threshold|minimum day count", the weekday
// numbered 0 (Sunday) to 6 (Saturday).
using System.Collections.Generic;

public class WeekdayRewardRow
{
    public int id;
    public int weekday;
    public int threshold;
    public int minDays;
}

public class WeekdayRewardTable : ConfigManagerBase
{
    public const string TableName = "weekday_reward";

    private static WeekdayRewardTable instance;

    public readonly List<WeekdayRewardRow> rows = new List<WeekdayRewardRow>();

    public static WeekdayRewardTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new WeekdayRewardTable());
    }

    public WeekdayRewardTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        int[] v = ParseInts(row, FieldSeparator);
        if (v.Length < 4) throw new ConfigException("weekday reward row needs four fields: " + row);
        rows.Add(new WeekdayRewardRow { id = v[0], weekday = v[1], threshold = v[2], minDays = v[3] });
    }

    public WeekdayRewardRow GetRow(int id)
    {
        return rows.Find(r => r.id == id);
    }
}
