// The dungeon pair records of the dungeon manager, "value|key" rows, in row
// order.
using System.Collections.Generic;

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
