// The star souls: name, icon, quality, level curve, attribute effects per
// level, group, strength value per level and kind. A row has the id and 13
// data fields.
public class StarSoulSample : ConfigSample
{
    public const int DataFields = 13;

    public string name = "";
    public LevelEffect[] effects;
    public string effectTemplate = "";
    public int iconId;
    public int quality;
    public int maxLevel;
    public int expCurveSid;
    public int baseExp;
    public int groupId;
    public int number8;
    public int valueBase;
    public int valueStep;
    public int type;

    public override void CopyTo(object target)
    {
        ((StarSoulSample)target).effects = CloneEach(effects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        LevelEffect[] parsed = ParseEffects(f[9]);
        name = f[1];
        iconId = GameUtil.ParseInt(f[2]);
        quality = GameUtil.ParseInt(f[3]);
        maxLevel = GameUtil.ParseInt(f[4]);
        expCurveSid = GameUtil.ParseInt(f[5]);
        baseExp = GameUtil.ParseInt(f[6]);
        groupId = GameUtil.ParseInt(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
        effects = parsed;
        effectTemplate = f[10];
        valueBase = GameUtil.ParseInt(f[11]);
        valueStep = GameUtil.ParseInt(f[12]);
        type = GameUtil.ParseInt(f[13]);
    }

    public LevelEffect FindEffect(string key)
    {
        if (effects == null) return null;
        foreach (LevelEffect e in effects)
            if (e.key == key) return e;
        return null;
    }

    public LevelEffect[] GetEffects()
    {
        return effects;
    }

    // The strength value at a level.
    public int GetValueAtLevel(int level)
    {
        return valueBase + valueStep * (level - 1);
    }
}

public class StarSoulSampleManager : SampleManagerBase
{
    public const string TableName = "star_soul";

    private static StarSoulSampleManager instance;

    public static StarSoulSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new StarSoulSampleManager());
    }

    public StarSoulSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new StarSoulSample());
    }

    public StarSoulSample GetSample(int sid)
    {
        return GetSampleOf<StarSoulSample>(sid);
    }
}
