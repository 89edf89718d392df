// The guild activity table, by activity level: its name, description and
// icon name, the three award texts of one ":"-separated column, and the
// score the level asks for.
public class GuildActivitySample : ConfigSample
{
    public const int DataFields = 5;

    public string name = "";
    public string description = "";
    public string iconName = "";
    public string[] awardTexts;
    public int targetScore;

    public override void CopyTo(object target)
    {
        ((GuildActivitySample)target).awardTexts = CopyArray(awardTexts);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        string[] awards = f[4].Split(':');
        if (awards.Length != 3) throw new ConfigException("guild activity " + id + " needs three award texts: " + f[4]);
        name = f[1];
        description = f[2];
        iconName = f[3];
        awardTexts = awards;
        targetScore = GameUtil.ParseInt(f[5]);
    }
}

public class GuildActivitySampleManager : SampleManagerBase
{
    public const string TableName = "guild_activity";

    private static GuildActivitySampleManager instance;

    public static GuildActivitySampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildActivitySampleManager());
    }

    public GuildActivitySampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new GuildActivitySample());
    }

    public GuildActivitySample GetSample(int level)
    {
        return GetSampleOf<GuildActivitySample>(level);
    }
}
