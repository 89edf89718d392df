// The bonus levels of an equipment kind: "$"-separated levels, each a
// "#"-separated list of effects; "0" for none. A lookup parses its level
// into currentEffects, which every lookup overwrites.
public class EquipLevelBonusSample : ConfigSample
{
    public LevelEffect[] currentEffects;
    public string[] levelTexts;

    public override void CopyTo(object target)
    {
        ((EquipLevelBonusSample)target).currentEffects = CloneEach(currentEffects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, 1);
        if (f[1] != "0") levelTexts = f[1].Split('$');
    }

    // Levels count from 1.
    public LevelEffect[] GetLevelEffects(int bonusLevel)
    {
        ParseLevel(LevelText(bonusLevel - 1));
        return currentEffects;
    }

    // The level after the equipment's bonus level, held at the last of its
    // kind's steps in the equipment step table.
    public LevelEffect[] GetNextLevelEffects(Equip equip)
    {
        int index = equip.refineLevel;
        EquipStepSample steps = EquipStepTable.GetInstance().GetSample(equip.sid);
        int stepCount = steps == null ? 0 : steps.GetStepCount();
        if (index == stepCount) index = stepCount - 1;
        ParseLevel(LevelText(index));
        return currentEffects;
    }

    public LevelEffect FindCurrentEffect(string key)
    {
        if (currentEffects == null) return null;
        foreach (LevelEffect e in currentEffects)
            if (e.key == key) return e;
        return null;
    }

    private string LevelText(int index)
    {
        if (levelTexts == null || index < 0 || index >= levelTexts.Length)
            throw new System.ArgumentOutOfRangeException("bonusLevel", "equipment bonus " + sid + " has no level " + (index + 1));
        return levelTexts[index];
    }

    // "0" keeps the effects parsed before.
    private void ParseLevel(string text)
    {
        LevelEffect[] parsed = ParseEffects(text);
        if (parsed != null) currentEffects = parsed;
    }
}

public class EquipLevelBonusSampleManager : SampleManagerBase
{
    public const string TableName = "equip_level_bonus";

    private static EquipLevelBonusSampleManager instance;

    public static EquipLevelBonusSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new EquipLevelBonusSampleManager());
    }

    public EquipLevelBonusSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new EquipLevelBonusSample());
    }

    public EquipLevelBonusSample GetSample(int sid)
    {
        return GetSampleOf<EquipLevelBonusSample>(sid);
    }
}
