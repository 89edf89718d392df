// The level-up rewards, "id|required level" a row, claimed in table order.
using System.Collections.Generic;

public class LevelupRewardTable : ConfigManagerBase
{
    public const string TableName = "levelup_reward";

    private static LevelupRewardTable instance;

    public class Row
    {
        public int id;
        public int level;
    }

    public readonly List<Row> rows = new List<Row>();

    public static LevelupRewardTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LevelupRewardTable());
    }

    public LevelupRewardTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("level-up reward row needs an id and a level: " + row);
        rows.Add(new Row { id = GameUtil.ParseInt(f[0]), level = GameUtil.ParseInt(f[1]) });
    }

    // Id 0 asks for the first row; null when there is no such row.
    public Row GetRow(int id)
    {
        if (id == 0) return rows.Count > 0 ? rows[0] : null;
        foreach (Row r in rows) if (r.id == id) return r;
        return null;
    }
}
