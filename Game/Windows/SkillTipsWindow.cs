// The plain skill-tips popup: the held skill's name, level and what it
// does at that level. The first value names the skill: a skill, or a
// skill id shown at its first level.
public class SkillTipsWindow : TipsWindowBase
{
    public const string LevelPrefix = "Lv.";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel effectLabel;
    [System.NonSerialized] public Skill skill;

    public override void SetupFirst(params object[] values)
    {
        base.SetupFirst(values);
        skill = SkillOf(firstValue);
        Show();
    }

    public static Skill SkillOf(object value)
    {
        if (value is Skill) return (Skill)value;
        if (!(value is int)) return null;
        int sid = (int)value;
        // An id the skill table lacks shows no skill.
        try
        {
            if (SkillSampleManager.GetInstance().GetSample(sid) == null) return null;
        }
        catch (ConfigException)
        {
            return null;
        }
        Skill s = new Skill { sid = sid };
        s.SetLevel(1);
        return s;
    }

    private void Show()
    {
        bool known = skill != null;
        Set(nameLabel, known ? skill.GetName() : "");
        Set(levelLabel, known ? LevelPrefix + skill.GetLevel() + "/" + skill.GetMaxLevel() : "");
        Set(effectLabel, known ? skill.GetEffectDescription() : "");
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }
}
