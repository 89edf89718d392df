// Makes skills: display skills of a sample id and the skill arrays of the
// server's card records, which send either the experience or the level of
// each skill.
using System.Collections.Generic;

public class SkillManager
{
    // The marker that column 11's resource names carry in place of a part.
    public const char ResourceMarker = '^';

    // The sound manager's player of a sound id; null plays nothing.
    public static System.Action<int> playSound;

    public static SkillManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SkillManager") as SkillManager;
    }

    public static Skill CreateSkillBySid(int sid)
    {
        return new Skill(sid, 0, 0);
    }

    public static Skill CreateSkill(int sid, long exp, int kind)
    {
        return new Skill(sid, exp, kind);
    }

    // The experience a skill needs for a level: the start of that level on
    // its curve.
    public static long GetExpForLevel(Skill skill, int level)
    {
        return skill.GetLevelStartExp(level);
    }

    public string GetKindName(int kind)
    {
        if (kind < 1 || kind > 3) return "";
        return TextTableManager.GetInstance().GetText(ModelTexts.SkillKindTextKeys[kind - 1]);
    }

    // The resource columns hold ids of the resource-name table (the same ids
    // key the skill's tip texts in the prefixed-text table).
    private static string Resource(int id) { return ResourceNameTable.GetInstance().GetName(id); }

    private static SkillSample Sample(int sid) { return SkillSampleManager.GetInstance().GetSample(sid); }

    public string GetResourceName9(int sid) { return Resource(Sample(sid).tipTextIdA); }
    public string GetResourceName12(int sid) { return Resource(Sample(sid).tipTextIdB); }
    public string GetResourceName13(int sid) { return Resource(Sample(sid).tipTextIdD); }
    public string GetResourceName21(int sid) { return Resource(Sample(sid).tipTextIdE); }

    public string GetResourceName11(int sid)
    {
        return Resource(Sample(sid).tipTextIdC).Replace(ResourceMarker.ToString(), "");
    }

    // The last "/" part of the column-11 name with the marker replaced.
    public string GetResourceName11Part(int sid, string replacement)
    {
        string[] parts = Resource(Sample(sid).tipTextIdC).Split('/');
        return parts[parts.Length - 1].Replace(ResourceMarker.ToString(), replacement ?? "");
    }

    // Entries {Sid, Exp}: the level comes from the experience.
    public static Skill[] ParseSkillsWithExp(ErlArray array, int kind)
    {
        return Parse(array, kind, true);
    }

    // Entries {Sid, Level}: the level is taken as sent, the experience is 0.
    public static Skill[] ParseSkillsWithLevel(ErlArray array, int kind)
    {
        return Parse(array, kind, false);
    }

    // Null for an absent or empty array; an entry that is not a pair is
    // skipped.
    private static Skill[] Parse(ErlArray array, int kind, bool withExp)
    {
        if (array == null || array.value == null || array.value.Length == 0) return null;
        List<Skill> skills = new List<Skill>();
        foreach (ErlTerm t in array.value)
        {
            ErlArray e = t as ErlArray;
            if (e == null || e.value.Length < 2) continue;
            int sid = ReplyTerms.Int(e.value[0], "skill sample id");
            int second = ReplyTerms.Count(e.value[1], withExp ? "skill experience" : "skill level");
            Skill s = withExp ? CreateSkill(sid, second, kind) : CreateSkill(sid, 0, kind);
            if (!withExp) s.SetLevel(second);
            skills.Add(s);
        }
        return skills.ToArray();
    }
}
