// The guild battles by id: "id|name|text", the name and the rules' text of
// a battle the guild battle record names.
using System.Collections.Generic;

public class GuildBattleRow
{
    public int id;
    public string name = "";
    public string text = "";
}

public class GuildBattleTable : ConfigManagerBase
{
    public const string TableName = "guild_battle";

    private static GuildBattleTable instance;

    private readonly Dictionary<int, GuildBattleRow> rows = new Dictionary<int, GuildBattleRow>();

    public static GuildBattleTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildBattleTable());
    }

    public GuildBattleTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 3) throw new ConfigException("guild battle row needs an id, a name and a text: " + row);
        GuildBattleRow r = new GuildBattleRow { id = GameUtil.ParseInt(f[0]), name = f[1], text = f[2] };
        rows[r.id] = r;
    }

    // The row of the id, or null.
    public GuildBattleRow Find(int id)
    {
        GuildBattleRow r;
        return rows.TryGetValue(id, out r) ? r : null;
    }
}
