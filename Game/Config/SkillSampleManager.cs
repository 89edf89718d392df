// The skill table: one row per skill with its effects per level, curve,
// quality, tip text ids and cast presentation; plus eight built-in skills
// with negative sids for battle actions that no row describes.
public class SkillSample : ConfigSample
{
    public const int DataFields = 32;

    public string name = "";
    public string iconName = "";
    public LevelEffect[] effects;
    public string effectTemplate = "";
    public string extraText = "";
    public string castEffectName;
    public int expCurveSid;
    public int type;
    public int actionKind;
    public int number8;
    public int tipTextIdA;
    public int tipTextIdB;
    public bool firstTextFlag;
    public int tipTextIdC;
    public int tipTextIdD;
    public int maxLevel;
    public int quality;
    public bool numberFlag;
    public bool secondTextFlag;
    public int battleMode;
    public int castEffectMode;
    public int tipTextIdE = 1000;
    public int castAnimationKind = 2;
    public int cardBookVisibility;
    public int soundId;
    // How many strikes or shots the skill makes; a row without one makes one.
    public int hitCount = 1;
    // The prefab a ranged skill's shots fly as.
    public string projectileName = "";
    // Whether the skill's hits land as critical ones: the struck card is
    // knocked back.
    public bool critical;
    // Which of the three strike clips a melee strike swings with.
    public int strikeStyle;
    // The effect a two-stage cast spawns on its card before it shoots, and
    // the one a cast that hits where it stands plays on its card.
    public string secondEffectName = "";
    public string impactEffectName = "";
    // The effect a shot of the skill plays on the board where it lands.
    public string landingEffectName = "";

    public override void CopyTo(object target)
    {
        ((SkillSample)target).effects = CloneEach(effects);
    }

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        LevelEffect[] parsed = ParseEffects(f[4]);
        name = f[1];
        iconName = f[2];
        expCurveSid = GameUtil.ParseInt(f[3]);
        effects = parsed;
        effectTemplate = f[5];
        type = GameUtil.ParseInt(f[6]);
        actionKind = GameUtil.ParseInt(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
        tipTextIdA = GameUtil.ParseInt(f[9]);
        firstTextFlag = f[10] == ConfigMarkers.Flag;
        tipTextIdC = GameUtil.ParseInt(f[11]);
        tipTextIdB = GameUtil.ParseInt(f[12]);
        tipTextIdD = GameUtil.ParseInt(f[13]);
        maxLevel = GameUtil.ParseInt(f[14]);
        quality = GameUtil.ParseInt(f[15]);
        numberFlag = GameUtil.ParseInt(f[16]) == 1;
        secondTextFlag = f[17] == ConfigMarkers.Flag;
        battleMode = GameUtil.ParseInt(f[18]);
        cardBookVisibility = GameUtil.ParseInt(f[19]);
        castEffectMode = GameUtil.ParseInt(f[20]);
        tipTextIdE = GameUtil.ParseInt(f[21]);
        castAnimationKind = GameUtil.ParseInt(f[22]);
        extraText = f[23];
        castEffectName = f[24];
        soundId = GameUtil.ParseInt(f[25]);
        hitCount = System.Math.Max(1, GameUtil.ParseInt(f[26]));
        projectileName = f[27];
        critical = f[28] == ConfigMarkers.Flag;
        strikeStyle = GameUtil.ParseInt(f[29]);
        secondEffectName = f[30];
        impactEffectName = f[31];
        landingEffectName = f[32];
    }
}

public class SkillSampleManager : SampleManagerBase
{
    public const string TableName = "skill";

    private static SkillSampleManager instance;
    private static bool constructLocked = true;

    // sid, name, type, action kind, tip text ids A, D and C.
    private static readonly object[][] Builtins =
    {
        new object[] { -5, "Strike", 17, 1, 25, 22, 0 },
        new object[] { -3, "Guard", 11, 3, 25, 15, 0 },
        new object[] { -4, "Counter", 12, 5, 25, 22, 9 },
        new object[] { -6, "Recover", 18, 2, 0, 0, 0 },
        new object[] { -7, "Revive", 19, 2, 0, 0, 0 },
        new object[] { -8, "Escape", 20, 2, 0, 0, 0 },
        new object[] { -9, "Rally", 25, 2, 0, 0, 0 },
        new object[] { -10, "Finish", 26, 2, 0, 0, 0 },
    };

    public static SkillSampleManager GetInstance()
    {
        return TableGetter.Guarded(ref instance, ref constructLocked, () => new SkillSampleManager());
    }

    public SkillSampleManager()
    {
        CheckGuard(constructLocked);
        Load(TableName);
        AddBuiltinSkills();
    }

    public void AddBuiltinSkills()
    {
        foreach (object[] b in Builtins)
        {
            SkillSample s = new SkillSample
            {
                sid = (int)b[0], name = (string)b[1], type = (int)b[2], actionKind = (int)b[3],
                tipTextIdA = (int)b[4], tipTextIdD = (int)b[5], tipTextIdC = (int)b[6],
            };
            AddSample(s.sid, s);
        }
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new SkillSample());
    }

    public SkillSample GetSample(int sid)
    {
        return GetSampleOf<SkillSample>(sid);
    }
}
