// The guild building table: per building its maximum level, the funds cost
// and the main-hall level each upgrade needs (both indexed by the current
// level), and for the shop building the goods that its levels unlock.
public class GuildUnlockEntry : CloneableObject
{
    public int goodsId;
    public int requiredLevel;
}

public class GuildSample : ConfigSample
{
    public const int DataFields = 4;

    public int maxLevel;
    public int[] costs;
    public int[] hallLevels;
    public GuildUnlockEntry[] unlocks;

    public override void CopyTo(object target)
    {
        GuildSample t = (GuildSample)target;
        t.costs = CopyArray(costs);
        t.hallLevels = CopyArray(hallLevels);
        t.unlocks = CloneEach(unlocks);
    }

    // Unlocks: "#"-separated "goods,level" pairs, "0" for none.
    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        GuildUnlockEntry[] parsed = new GuildUnlockEntry[0];
        if (f[4] != "0")
        {
            string[] parts = f[4].Split('#');
            parsed = new GuildUnlockEntry[parts.Length];
            for (int i = 0; i < parts.Length; i++)
            {
                int[] pair = ConfigManagerBase.ParseInts(parts[i], ',');
                if (pair.Length != 2) throw new ConfigException("guild building " + id + " unlock needs goods and level: " + parts[i]);
                parsed[i] = new GuildUnlockEntry { goodsId = pair[0], requiredLevel = pair[1] };
            }
        }
        maxLevel = GameUtil.ParseInt(f[1]);
        costs = ConfigManagerBase.ParseInts(f[2], ',');
        hallLevels = ConfigManagerBase.ParseInts(f[3], ',');
        unlocks = parsed;
    }

    // 0 past the end of a list.
    public static int At(int[] list, int index)
    {
        return list == null || index < 0 || index >= list.Length ? 0 : list[index];
    }
}

public class GuildSampleManager : SampleManagerBase
{
    public const string TableName = "guild_building";

    private static GuildSampleManager instance;

    public static GuildSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildSampleManager());
    }

    public GuildSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new GuildSample());
    }

    public GuildSample GetSample(int sid)
    {
        return GetSampleOf<GuildSample>(sid);
    }
}
