// The guild's prizes as the guild home shows them: a row a prize, "id|prop
// id|count|further numbers", in table order.
using System.Collections.Generic;

public class GuildPrizeRecord
{
    public int id;
    public int propId;
    public int count;
    public int[] numbers = new int[0];
}

public class GuildPrizeTable : ConfigManagerBase
{
    public const string TableName = "guild_prize";
    // The id, the prop id, the count and the numbers, which may be empty.
    public const int Fields = 4;

    private static GuildPrizeTable instance;

    public readonly List<GuildPrizeRecord> rows = new List<GuildPrizeRecord>();

    public static GuildPrizeTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildPrizeTable());
    }

    public GuildPrizeTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length != Fields) throw new ConfigException("guild prize row needs " + Fields + " fields: " + row);
        int propId = GameUtil.ParseInt(f[1]);
        int count = GameUtil.ParseInt(f[2]);
        if (propId <= 0 || count <= 0) throw new ConfigException("guild prize row needs a prop id and a count above 0: " + row);
        rows.Add(new GuildPrizeRecord
        {
            id = GameUtil.ParseInt(f[0]), propId = propId, count = count,
            numbers = f[3].Length > 0 ? ParseInts(f[3], ',') : new int[0],
        });
    }

    public List<GuildPrizeRecord> GetRows() { return new List<GuildPrizeRecord>(rows); }
}
