// Creates skills: by sample id, or from the skill array of a server record.
using System.Collections.Generic;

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
