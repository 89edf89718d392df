// A skill with the value a card slot shows beside it.
public class SkillEntry
{
    public Skill skill;
    public int value;
}

public class SkillEntryFactory
{
    public static SkillEntryFactory GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("SkillEntryFactory") as SkillEntryFactory;
    }

    public SkillEntry CreateEntry(int value, int skillSid)
    {
        SkillEntry e = new SkillEntry();
        e.skill = SkillManager.CreateSkillBySid(skillSid);
        e.value = value;
        return e;
    }
}
