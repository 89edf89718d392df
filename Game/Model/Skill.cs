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

    // Plays the skill's sound; a sound id of 0 is none.
    public void PlaySkillSound()
    {
        int id = GetSoundId();
        if (id != 0 && SkillManager.playSound != null) SkillManager.playSound(id);
    }

    public int GetColumn7() { return GetSample().actionKind; }
    public int GetHitCount() { return GetSample().hitCount; }
    public string GetProjectileName() { return GetSample().projectileName; }
    public bool GetCriticalFlag() { return GetSample().critical; }
    // A melee strike swings with one of three clips, by the skill's strike
    // style; a style of none of them swings with the first.
    public static readonly string[] StrikeClips = { "attack", "attack_heavy", "attack_sweep" };
    public static string StrikeClipOf(int style) { return style >= 0 && style < StrikeClips.Length ? StrikeClips[style] : StrikeClips[0]; }
    public string GetStrikeClip() { return StrikeClipOf(GetSample().strikeStyle); }
    public string GetCastEffectName() { return GetSample().castEffectName; }
    public string GetSecondEffectName() { return GetSample().secondEffectName; }
    public string GetImpactEffectName() { return GetSample().impactEffectName; }
    public string GetLandingEffectName() { return GetSample().landingEffectName; }
    // The art a cast's cut-in shows: the picture named by the skill's icon name.
    public string GetFieldEffectName() { return GetSample().iconName; }
    public int GetColumn8() { return GetSample().number8; }
    public int GetColumn18() { return GetSample().battleMode; }
    public int GetColumn19() { return GetSample().cardBookVisibility; }
    public int GetColumn20() { return GetSample().castEffectMode; }
    public bool GetFlag10() { return GetSample().firstTextFlag; }
    public bool GetFlag17() { return GetSample().secondTextFlag; }
    public string GetColumn23Text() { return GetSample().extraText; }
    public string GetColumn24Text() { return GetSample().castEffectName; }

    public string GetResourceName9() { return SkillManager.GetInstance().GetResourceName9(sid); }
    public string GetResourceName11() { return SkillManager.GetInstance().GetResourceName11(sid); }
    public string GetResourceName11Part(string replacement) { return SkillManager.GetInstance().GetResourceName11Part(sid, replacement); }
    public string GetResourceName12() { return SkillManager.GetInstance().GetResourceName12(sid); }
    public string GetResourceName13() { return SkillManager.GetInstance().GetResourceName13(sid); }
    public string GetResourceName21() { return SkillManager.GetInstance().GetResourceName21(sid); }

    // The skill's effects at its level, each added to the field its key
    // names; effects with other keys add nothing.
    public CardAttr GetAttrBonus()
    {
        return AttrKeys.AddEffects(new CardAttr(), GetAttrEffects(), level);
    }
}
