// The guild skill table: per skill the skill-building level it needs, the
// contribution cost per level (the first entry for learning), its icon, its
// description template and its attribute effects per level.
public class GuildSkillSample : ConfigSample
{
    public const int DataFields = 6;

    public string name = "";
    public int requiredLevel;
    public int[] costs;
    public int iconId;
    public string template = "";
    public LevelEffect[] effects;

    public override void CopyTo(object target)
    {
        GuildSkillSample t = (GuildSkillSample)target;
        t.costs = CopyArray(costs);
        t.effects = CloneEach(effects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        LevelEffect[] parsed = ParseEffects(f[6]);
        name = f[1];
        requiredLevel = GameUtil.ParseInt(f[2]);
        costs = ConfigManagerBase.ParseInts(f[3], ',');
        iconId = GameUtil.ParseInt(f[4]);
        template = f[5];
        effects = parsed;
    }
}

public class GuildSkillSampleManager : SampleManagerBase
{
    public const string TableName = "guild_skill";

    private static GuildSkillSampleManager instance;

    public static GuildSkillSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuildSkillSampleManager());
    }

    public GuildSkillSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new GuildSkillSample());
    }

    public GuildSkillSample GetSample(int sid)
    {
        return GetSampleOf<GuildSkillSample>(sid);
    }
}
