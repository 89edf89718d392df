// Levels by id: "id|number|text|text key".
using System.Collections.Generic;

public class LevelRow
{
    public int id;
    public int value;
    public string text = "";
    public string textKey = "";
}

public class LevelTable : ConfigManagerBase
{
    public const string TableName = "level";

    private static LevelTable instance;

    private readonly Dictionary<int, LevelRow> rows = new Dictionary<int, LevelRow>();

    public static LevelTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LevelTable());
    }

    public LevelTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("level row needs an id, a number, a text and a text key: " + row);
        LevelRow r = new LevelRow { id = GameUtil.ParseInt(f[0]), value = GameUtil.ParseInt(f[1]), text = f[2], textKey = f[3] };
        rows[r.id] = r;
    }

    // The level a player of this level has reached: the row opening at the
    // highest player level not above it; 0 when none opens so early.
    public int ReachedAt(int playerLevel)
    {
        LevelRow best = null;
        foreach (LevelRow r in rows.Values)
            if (r.value <= playerLevel && (best == null || r.value > best.value || (r.value == best.value && r.id < best.id))) best = r;
        return best == null ? 0 : best.id;
    }

    public LevelRow GetRow(int id)
    {
        LevelRow r;
        return rows.TryGetValue(id, out r) ? r : null;
    }
}
