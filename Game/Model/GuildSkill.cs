// A learned guild skill: its sample id (as text) and level.
public class GuildSkill
{
    public string skillSid;
    public int level;

    public GuildSkill(string skillSid, int level)
    {
        this.skillSid = skillSid;
        this.level = level;
    }

    public static GuildSkill Parse(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 2, "guild skill");
        // The id is kept as its text, and must read as a number.
        GuildTerms.Int(v, 0);
        return new GuildSkill(GuildTerms.Text(v, 0), GuildTerms.Int(v, 1));
    }

    public GuildSkillSample GetSample() { return GuildSkillSampleManager.GetInstance().GetSample(GameUtil.ParseInt(skillSid)); }

    public int GetSkillIconId() { return GetSample().iconId; }

    public string GetSkillDescription() { return GetSkillDescription(level); }

    public string GetSkillDescription(int atLevel)
    {
        GuildSkillSample s = GetSample();
        return DescriptionFormatter.Format(s.template, atLevel, s.effects);
    }
}
