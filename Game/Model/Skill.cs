// A skill a card owns: its sample, kind (1, 2 or 3; 0 for display skills),
// level and experience. The level follows the experience on the skill's
// curve, except where a server list sends the level itself.
public class Skill : CloneableObject
{
    public int sid;
    public long exp;
    public int level;
    public int kind;

    public Skill()
    {
    }

    public Skill(int sid, long exp, int kind)
    {
        this.sid = sid;
        SetExp(exp);
        this.kind = kind;
    }

    public SkillSample GetSample()
    {
        return SkillSampleManager.GetInstance().GetSample(sid);
    }

    public void SetExp(long value)
    {
        exp = value;
        UpdateLevel();
    }

    public void UpdateLevel()
    {
        int curve = GetExpType();
        level = curve == 0 ? 0 : LevelExpSampleManager.GetInstance().GetLevelForExpFrom(curve, exp, level);
    }

    public long GetExp() { return exp; }
    public int GetLevel() { return level; }
    public void SetLevel(int value) { level = value; }
    public int GetKind() { return kind; }
    public void SetKind(int value) { kind = value; }

    public long GetLevelStartExp() { return GetLevelStartExp(level); }
    public long GetLevelStartExp(int atLevel) { return LevelExpSampleManager.GetInstance().GetLevelStartExp(GetExpType(), atLevel); }
    public long GetNextLevelExp() { return GetNextLevelExp(level); }
    public long GetNextLevelExp(int atLevel) { return LevelExpSampleManager.GetInstance().GetNextLevelExp(GetExpType(), atLevel); }

    public int GetMaxLevel() { return GetSample().maxLevel; }
    public bool IsMaxLevel() { return level >= GetMaxLevel(); }
    public int GetExpType() { return GetSample().expCurveSid; }
    public string GetName() { return GetSample().name; }
    public int GetQuality() { return GetSample().quality; }
    public int GetSkillType() { return GetSample().type; }
    public string GetDescription() { return ModelTexts.SkillDescriptionPrefix + GetSample().iconName; }
    public LevelEffect[] GetAttrEffects() { return GetSample().effects; }

    public string GetEffectDescription() { return GetEffectDescription(level); }

    public string GetEffectDescription(int atLevel)
    {
        SkillSample s = GetSample();
        return DescriptionFormatter.Format(s.effectTemplate, atLevel, s.effects);
    }

    // Column 22 picks one of three names; any other value reads as 1.
    public string GetFixedName22()
    {
        int v = GetSample().castAnimationKind;
        return ModelTexts.SkillFixedNames[v >= 1 && v <= 3 ? v - 1 : 0];
    }

    public int GetSoundId() { return GetSample().soundId; }

    // The skill's effects at its level, each added to the field its key
    // names; effects with other keys add nothing.
    public CardAttr GetAttrBonus()
    {
        return AttrKeys.AddEffects(new CardAttr(), GetAttrEffects(), level);
    }
}
