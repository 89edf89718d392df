// The equipment table: per equipment kind its name, quality, type, curve,
// attributes at level 1 with their growth, description effects and the row
// of its bonus levels. A row has the id and 26 data fields, hp before attack.
public class EquipSample : ConfigSample
{
    public const int DataFields = 26;

    public string name = "";
    public int iconId;
    public int expCurveSid;
    public int maxLevel;
    public int quality;
    public int equipType;
    public int setId;
    public int baseHp;
    public int baseAttack;
    public int baseDefence;
    public int baseMagic;
    public int baseAgility;
    public int hpGrowth;
    public int attackGrowth;
    public int defenceGrowth;
    public int magicGrowth;
    public int agilityGrowth;
    public int[] numberList18;
    public int materialExp;
    public int[] wearerList;
    public int sellPrice;
    public LevelEffect[] effects;
    public string effectText;
    public int number24;
    public int[][] resolveGroups;
    public int bonusSid;

    public override void CopyTo(object target)
    {
        EquipSample t = (EquipSample)target;
        t.numberList18 = CopyArray(numberList18);
        t.wearerList = CopyArray(wearerList);
        t.effects = CloneEach(effects);
        if (resolveGroups != null)
        {
            t.resolveGroups = new int[resolveGroups.Length][];
            for (int i = 0; i < resolveGroups.Length; i++) t.resolveGroups[i] = CopyArray(resolveGroups[i]);
        }
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        LevelEffect[] parsed = ParseEffects(f[22]);
        name = f[1];
        iconId = GameUtil.ParseInt(f[2]);
        expCurveSid = GameUtil.ParseInt(f[3]);
        maxLevel = GameUtil.ParseInt(f[4]);
        quality = GameUtil.ParseInt(f[5]);
        equipType = GameUtil.ParseInt(f[6]);
        setId = GameUtil.ParseInt(f[7]);
        baseHp = GameUtil.ParseInt(f[8]);
        baseAttack = GameUtil.ParseInt(f[9]);
        baseDefence = GameUtil.ParseInt(f[10]);
        baseMagic = GameUtil.ParseInt(f[11]);
        baseAgility = GameUtil.ParseInt(f[12]);
        hpGrowth = GameUtil.ParseInt(f[13]);
        attackGrowth = GameUtil.ParseInt(f[14]);
        defenceGrowth = GameUtil.ParseInt(f[15]);
        magicGrowth = GameUtil.ParseInt(f[16]);
        agilityGrowth = GameUtil.ParseInt(f[17]);
        numberList18 = ConfigManagerBase.ParseInts(f[18], ',');
        materialExp = GameUtil.ParseInt(f[19]);
        wearerList = ConfigManagerBase.ParseInts(f[20], ',');
        sellPrice = GameUtil.ParseInt(f[21]);
        effects = parsed;
        effectText = f[23];
        number24 = GameUtil.ParseInt(f[24]);
        resolveGroups = ParseResolveGroups(f[25]);
        bonusSid = GameUtil.ParseInt(f[26]);
    }

    // Absent as soon as one "$" group has a single element.
    private static int[][] ParseResolveGroups(string text)
    {
        string[] groups = text.Split('$');
        int[][] result = new int[groups.Length][];
        for (int i = 0; i < groups.Length; i++)
        {
            if (groups[i].Split(',').Length == 1) return null;
            result[i] = ConfigManagerBase.ParseInts(groups[i], ',');
        }
        return result;
    }
}

public class EquipSampleManager : SampleManagerBase
{
    // The same text as the equipment type name of the award items.
    public const string TableName = "equip";

    private static EquipSampleManager instance;

    public static EquipSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new EquipSampleManager());
    }

    public EquipSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new EquipSample());
    }

    public EquipSample GetSample(int sid)
    {
        return GetSampleOf<EquipSample>(sid);
    }

    public int GetBaseAttr(int sid, int attr)
    {
        AttributeIndex.Check(attr, "equipment base attribute index out of range: ");
        EquipSample s = GetSample(sid);
        return AttributeIndex.Pick(attr, s.baseAttack, s.baseHp, s.baseDefence, s.baseMagic, s.baseAgility);
    }

    public int GetAttrGrowth(int sid, int attr)
    {
        AttributeIndex.Check(attr, "equipment attribute growth index out of range: ");
        EquipSample s = GetSample(sid);
        return AttributeIndex.Pick(attr, s.attackGrowth, s.hpGrowth, s.defenceGrowth, s.magicGrowth, s.agilityGrowth);
    }
}
