// The star-soul groups: "id|name|member sids|effects|text", reached through
// a star soul's group id.
public class StarSoulGroupSample : ConfigSample
{
    public string name = "";
    public int[] members;
    public LevelEffect[] effects;
    public string text;

    public override void CopyTo(object target)
    {
        StarSoulGroupSample t = (StarSoulGroupSample)target;
        t.members = CopyArray(members);
        t.effects = CloneEach(effects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 4);
        LevelEffect[] parsed = ParseEffects(f[3]);
        name = f[1];
        members = ConfigManagerBase.ParseInts(f[2], ',');
        effects = parsed;
        text = f[4];
    }
}

public class StarSoulGroupSampleManager : SampleManagerBase
{
    public const string TableName = "star_soul_group";

    private static StarSoulGroupSampleManager instance;

    public static StarSoulGroupSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new StarSoulGroupSampleManager());
    }

    public StarSoulGroupSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new StarSoulGroupSample());
    }

    public StarSoulGroupSample GetSample(int sid)
    {
        return GetSampleOf<StarSoulGroupSample>(sid);
    }
}
