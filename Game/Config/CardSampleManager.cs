// The card table: the design data of every card kind. A row has the id and
// 34 data fields. The attribute helpers number the attributes 0 attack, 1 hp,
// 2 defence, 3 magic, 4 agility, while the row lists hp before attack.
public class CardSample : ConfigSample
{
    public const int DataFields = 34;

    public string name = "";
    public int iconId;
    public int pictureId;
    public int expCurveSid;
    public int quality;
    public int maxLevel;
    public int number7;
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
    public string text18 = "";
    public int number19;
    public string[] textList20;
    public int category;
    public int[] numberList22;
    public int number23;
    public int number24;
    public int cardType;
    public int number26;
    public int[] skillSids1;
    public int[] skillSids2;
    public int[] skillSids3;
    public int[] breakthroughValues;
    public int[] trainingValues;
    public int number30;
    public int groupId;
    public int starCount;
    public int number33 = 1;
    public string text34;
    public int extraOne = 1;
    public int unread1;
    public int unread2;

    // How the card develops, as its evolution show lays it out: below 11
    // five stages of the card itself, from 11 to 100 the stage captions
    // only, from 101 the branches the branch table lists for the kind.
    public int GetEvolutionKind() { return number26; }

    public override void CopyTo(object target)
    {
        CardSample c = (CardSample)target;
        c.textList20 = CopyArray(textList20);
        c.numberList22 = CopyArray(numberList22);
        c.skillSids1 = CopyArray(skillSids1);
        c.skillSids2 = CopyArray(skillSids2);
        c.skillSids3 = CopyArray(skillSids3);
        c.breakthroughValues = CopyArray(breakthroughValues);
        c.trainingValues = CopyArray(trainingValues);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        iconId = GameUtil.ParseInt(f[2]);
        pictureId = GameUtil.ParseInt(f[3]);
        expCurveSid = GameUtil.ParseInt(f[4]);
        quality = GameUtil.ParseInt(f[5]);
        maxLevel = GameUtil.ParseInt(f[6]);
        number7 = GameUtil.ParseInt(f[7]);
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
        text18 = f[18];
        number19 = GameUtil.ParseInt(f[19]);
        textList20 = f[20].Split('#');
        category = GameUtil.ParseInt(f[21]);
        numberList22 = ConfigManagerBase.ParseInts(f[22], ',');
        number23 = GameUtil.ParseInt(f[23]);
        number24 = GameUtil.ParseInt(f[24]);
        cardType = GameUtil.ParseInt(f[25]);
        number26 = GameUtil.ParseInt(f[26]);
        string[] groups = f[27].Split('#');
        if (groups.Length < 3) throw new ConfigException(GetType().Name + ": row " + sid + " needs three skill groups");
        skillSids1 = ParseSkillGroup(groups[0]);
        skillSids2 = ParseSkillGroup(groups[1]);
        skillSids3 = ParseSkillGroup(groups[2]);
        string[] steps = f[28].Split(',');
        breakthroughValues = steps.Length == 1 ? null : ConfigManagerBase.ParseInts(f[28], ',');
        trainingValues = ConfigManagerBase.ParseInts(f[29], ',');
        number30 = GameUtil.ParseInt(f[30]);
        groupId = GameUtil.ParseInt(f[31]);
        starCount = GameUtil.ParseInt(f[32]);
        number33 = GameUtil.ParseInt(f[33]);
        text34 = f[34];
    }

    // The none marker anywhere in a group makes the group absent.
    private static int[] ParseSkillGroup(string text)
    {
        string[] parts = text.Split(',');
        int[] ids = new int[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            if (parts[i] == ConfigMarkers.None) return null;
            ids[i] = GameUtil.ParseInt(parts[i]);
        }
        return ids;
    }
}

public class CardSampleManager : SampleManagerBase
{
    public const string TableName = "card";

    private static CardSampleManager instance;
    private static bool constructLocked = true;

    public static CardSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new CardSampleManager());
    }

    // The bonus one level of an attribute kind gives: kind 1 (attack) 300,
    // kinds 0, 2, 3 and 4 100 each.
    public static int GetAttrPerLevel(int kind)
    {
        if (kind < 0 || kind > 4) throw new ConfigException("no attribute of kind " + kind);
        return kind == 1 ? 300 : 100;
    }

    public CardSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new CardSample());
    }

    public CardSample GetSample(int sid)
    {
        return GetSampleOf<CardSample>(sid);
    }

    public int GetBaseAttr(int sid, int attr)
    {
        AttributeIndex.Check(attr, "card base attribute index out of range: ");
        CardSample s = GetSample(sid);
        return AttributeIndex.Pick(attr, s.baseAttack, s.baseHp, s.baseDefence, s.baseMagic, s.baseAgility);
    }

    public int GetAttrGrowth(int sid, int attr)
    {
        AttributeIndex.Check(attr, "card attribute growth index out of range: ");
        CardSample s = GetSample(sid);
        return AttributeIndex.Pick(attr, s.attackGrowth, s.hpGrowth, s.defenceGrowth, s.magicGrowth, s.agilityGrowth);
    }

    public int GetAttrWeight(int attr)
    {
        AttributeIndex.Check(attr, "card attribute weight index out of range: ");
        return attr == 1 ? 300 : 100;
    }
}
