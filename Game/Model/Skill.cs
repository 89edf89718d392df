// A skill a card owns: its sample, kind (1, 2 or 3), level and experience.
// The level follows the experience on the skill's curve.
using System.Collections.Generic;

public class Skill : CloneableObject
{
    public int sid;
    public int kind;
    public int level;
    public long exp;

    public SkillSample GetSample()
    {
        return SkillSampleManager.GetInstance().GetSample(sid);
    }

    public int GetMaxLevel()
    {
        return GetSample().maxLevel;
    }

    public int GetQuality()
    {
        return GetSample().quality;
    }

    public void SetExp(long value)
    {
        exp = value;
        int curve = GetSample().expCurveSid;
        level = curve == 0 ? 0 : LevelExpSampleManager.GetInstance().GetLevelForExpFrom(curve, exp, level);
    }
}

public static class SkillManager
{
    public static Skill CreateSkillBySid(int sid)
    {
        return new Skill { sid = sid };
    }

    // The experience a skill needs for a level: the start of that level on
    // its curve.
    public static long GetExpForLevel(Skill skill, int level)
    {
        return LevelExpSampleManager.GetInstance().GetLevelStartExp(skill.GetSample().expCurveSid, level);
    }

    // A skill array of the server: one {Sid, Exp} tuple per skill. Elements
    // of another shape are skipped.
    public static Skill[] ParseSkills(ErlArray array, int kind)
    {
        if (array == null) return null;
        List<Skill> skills = new List<Skill>();
        foreach (ErlTerm t in array.value)
        {
            ErlArray e = t as ErlArray;
            if (e == null || e.value.Length < 2) continue;
            Skill s = CreateSkillBySid(GameUtil.ParseInt(e.value[0].GetValueText()));
            s.kind = kind;
            s.SetExp(GameUtil.ParseLong(e.value[1].GetValueText()));
            skills.Add(s);
        }
        return skills.ToArray();
    }
}
