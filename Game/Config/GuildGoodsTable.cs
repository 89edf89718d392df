// The goods the guild sells for contribution: "id|price|award type|sample
// id|count", in table order. The award type is one of the prize types 1 to
// 6; a row with any other, a negative price or a count below 1 is refused
// with the whole table.
using System.Collections.Generic;

public class GuildGoods
{
    public int id;
    public int price;
    public int awardType;
    public int sid;
    public int count;
}

public class GuildGoodsTable : ConfigManagerBase
{
    public const string TableName = "guild_goods";
    public const int Fields = 5;
    public const int FirstAwardType = 1;
    public const int LastAwardType = 6;

    private static GuildGoodsTable instance;

    public readonly List<GuildGoods> goods = new List<GuildGoods>();

    public static GuildGoodsTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildGoodsTable());
    }

    public GuildGoodsTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length != Fields) throw new ConfigException("guild goods row needs " + Fields + " fields: " + row);
        GuildGoods g = new GuildGoods
        {
            id = GameUtil.ParseInt(f[0]), price = GameUtil.ParseInt(f[1]), awardType = GameUtil.ParseInt(f[2]),
            sid = GameUtil.ParseInt(f[3]), count = GameUtil.ParseInt(f[4]),
        };
        if (g.awardType < FirstAwardType || g.awardType > LastAwardType)
            throw new ConfigException("guild goods row has no award type of 1 to 6: " + row);
        if (g.price < 0 || g.count < 1) throw new ConfigException("guild goods row needs a price of 0 or more and a count above 0: " + row);
        goods.Add(g);
    }

    public List<GuildGoods> GetGoods() { return new List<GuildGoods>(goods); }

    // The goods as the guild's views list them; a table that fails to load
    // is logged and lists nothing.
    public static List<GuildGoods> LoadGoods()
    {
        try { return GetInstance().GetGoods(); }
        catch (ConfigException e)
        {
            EngineLog.LogError("guild goods: " + e.Message);
            return new List<GuildGoods>();
        }
    }
}
