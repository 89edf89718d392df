// Small tables of texts: the level tips of the main menu, two id-to-text
// tables and the three-group table of the item entity.
using System.Collections.Generic;

public class LevelTipTable : ConfigManagerBase
{
    public const string TableName = "level_tip";

    private static LevelTipTable instance;

    public List<int> levels = new List<int>();
    public List<string> tips1 = new List<string>();
    public List<string> tips2 = new List<string>();
    public List<string> tips3 = new List<string>();
    public int currentIndex;

    public static LevelTipTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LevelTipTable());
    }

    public LevelTipTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("level tip row needs four fields: " + row);
        levels.Add(GameUtil.ParseInt(f[0]));
        tips1.Add(f[1]);
        tips2.Add(f[2]);
        tips3.Add(f[3]);
    }

    public string GetCurrentTip()
    {
        return tips3[currentIndex];
    }
}

// Raw rows only: the text is field 1 of the id's row.
public class IdTextTable : SampleManagerBase
{
    public const string TableName = "id_text";

    private static IdTextTable instance;

    public static IdTextTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IdTextTable());
    }

    public IdTextTable()
    {
        Load(TableName);
    }

    public string GetText(int id)
    {
        string[] f = SplitFields(GetRow(id));
        if (f.Length < 2) throw new ConfigException("id text row " + id + " has no text");
        return f[1];
    }
}

// Description texts of skills and other records, each shown behind a prefix.
public class PrefixedTextTable : ConfigManagerBase
{
    public const string TableName = "prefixed_text";
    public const string Prefix = "";

    private static PrefixedTextTable instance;

    private readonly Dictionary<int, string> textsById = new Dictionary<int, string>();

    public static PrefixedTextTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new PrefixedTextTable());
    }

    public PrefixedTextTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("prefixed text row has no text: " + row);
        int id = GameUtil.ParseInt(f[0]);
        if (textsById.ContainsKey(id)) throw new ConfigException("prefixed text: duplicate id " + id);
        textsById.Add(id, f[1]);
    }

    public string GetPrefixedText(int id)
    {
        string text;
        return textsById.TryGetValue(id, out text) ? Prefix + text : "";
    }
}

// Three groups of "number,text,text...", the last row counting.
public class ThreeGroupTable : ConfigManagerBase
{
    public const string TableName = "three_group";

    private static ThreeGroupTable instance;

    public int number1;
    public string[] texts1;
    public int number2;
    public string[] texts2;
    public int number3;
    public string[] texts3;

    public static ThreeGroupTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ThreeGroupTable());
    }

    public ThreeGroupTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 3) throw new ConfigException("three-group row needs three fields: " + row);
        number1 = Group(f[0], out texts1);
        number2 = Group(f[1], out texts2);
        number3 = Group(f[2], out texts3);
    }

    private static int Group(string field, out string[] texts)
    {
        string[] p = field.Split(',');
        texts = new string[p.Length - 1];
        System.Array.Copy(p, 1, texts, 0, texts.Length);
        return GameUtil.ParseInt(p[0]);
    }
}

// A dungeon pair record: the second field is its key.
public class DungeonPair
{
    public int value;
    public int key;

    public DungeonPair(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 2) throw new ConfigException("dungeon pair row needs two fields: " + row);
        value = GameUtil.ParseInt(f[0]);
        key = GameUtil.ParseInt(f[1]);
    }
}

public class DungeonPairTable : ConfigManagerBase
{
    public const string TableName = "dungeon_pair";

    private static DungeonPairTable instance;

    private List<DungeonPair> pairs;

    public static DungeonPairTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new DungeonPairTable());
    }

    public DungeonPairTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        if (pairs == null) pairs = new List<DungeonPair>();
        pairs.Add(new DungeonPair(row));
    }

    public DungeonPair[] GetPairs()
    {
        return pairs == null ? new DungeonPair[0] : pairs.ToArray();
    }

    public DungeonPair FindByKey(int key)
    {
        if (pairs == null) return null;
        return pairs.Find(p => p.key == key);
    }
}
