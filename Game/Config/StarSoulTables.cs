// Star souls, star-soul groups and equipment sets: records whose attribute
// effects grow with a level.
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

// One bonus step of a set: "*count*effect$effect*text", the effects unlocked
// when a card wears count pieces.
public class EquipSetStep : CloneableObject
{
    public LevelEffect[] effects;
    public string text = "";
    public int setId;
    public int requiredCount;

    public EquipSetStep(int setId)
    {
        this.setId = setId;
    }

    public override void CopyTo(object target)
    {
        ((EquipSetStep)target).effects = CloneEach(effects);
    }

    public void Parse(string part)
    {
        string[] e = part.Split('*');
        if (e.Length < 4) throw new ConfigException("set " + setId + " step needs a count, effects and a text: " + part);
        requiredCount = GameUtil.ParseInt(e[1]);
        effects = ConfigSample.ParseEffectParts(e[2].Split('$'));
        text = e[3];
    }
}

public class EquipSetSample : ConfigSample
{
    public string name = "";
    public int[] pieces;
    public EquipSetStep[] steps;
    public int number2;
    public int number5;

    public override void CopyTo(object target)
    {
        EquipSetSample t = (EquipSetSample)target;
        t.pieces = CopyArray(pieces);
        t.steps = CloneEach(steps);
    }

    // Extra fields are ignored; a missing one is an error.
    public override void Parse(int id, string row)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 6) throw new ConfigException(GetType().Name + ": row " + id + " needs at least 6 fields");
        string[] parts = f[4].Split('#');
        EquipSetStep[] parsed = new EquipSetStep[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            parsed[i] = new EquipSetStep(id);
            parsed[i].Parse(parts[i]);
        }
        name = f[1];
        number2 = GameUtil.ParseInt(f[2]);
        pieces = ConfigManagerBase.ParseInts(f[3], ',');
        steps = parsed;
        number5 = GameUtil.ParseInt(f[5]);
    }

    // The text of the first step for that many worn pieces; "" when none.
    public EquipSetStep FindStep(int wornCount)
    {
        if (steps == null) return null;
        foreach (EquipSetStep s in steps)
            if (s.requiredCount == wornCount) return s;
        return null;
    }
}

// A direct construction yields an empty table instead of failing.
public class EquipSetSampleManager : SampleManagerBase
{
    public const string TableName = "equip_set";

    private static EquipSetSampleManager instance;
    private static bool constructLocked = true;

    public static EquipSetSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new EquipSetSampleManager());
    }

    public EquipSetSampleManager()
    {
        if (!constructLocked) Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new EquipSetSample());
    }

    public EquipSetSample GetSample(int sid)
    {
        return GetSampleOf<EquipSetSample>(sid);
    }
}
