// The guild's secret realms as configured: each realm's name, prizes, texts,
// picture, duration and opening prices, read into a realm record.

// The guild's secret realms by realm id: "id|name|prizes|text|picture|
// number|duration|guild prices|gem prices|level", prizes "#"-separated
// "type,sid,count", prices ","-separated, one an opening in turn.
public class GuildMijingInfoTable : SampleManagerBase
{
    public const string TableName = "mijing";

    private static GuildMijingInfoTable instance;

    public static GuildMijingInfoTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildMijingInfoTable());
    }

    public GuildMijingInfoTable() { Load(TableName); }

    // A new record of the realm's configured fields; null for a realm
    // without a row.
    public GuildMijingInfo GetInfo(string key)
    {
        int id = GameUtil.ParseInt(key);
        if (IsRowMissing(id)) return null;
        string[] f = SplitFields(rows[id]);
        if (f.Length < 10) throw new ConfigException("guild realm " + id + " has " + f.Length + " fields, needs 10");
        // A prize written without a leading number is known by its place in
        // the list, from 1, as the award queues name it.
        PrizeSample[] prizes = PrizeSample.ParseList(f[2]);
        for (int i = 0; i < prizes.Length; i++) if (prizes[i].lead == 0) prizes[i].lead = i + 1;
        return new GuildMijingInfo(key)
        {
            name = f[1], prizes = prizes, text = f[3], pictureName = f[4], number = GameUtil.ParseInt(f[5]),
            duration = GameUtil.ParseInt(f[6]), guildCosts = GameUtil.SplitToInts(f[7], ','), playerCosts = GameUtil.SplitToInts(f[8], ','),
            requiredLevel = GameUtil.ParseInt(f[9]),
        };
    }
}
