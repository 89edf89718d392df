// The plain skill-tips popup: the held skill's name, level and what it
// does at that level. The first value names the skill: a skill, or a
// skill id shown at its first level; or it is the three texts a skill
// icon gives (name, level, effect). Its prefab centres it on the screen.
public class SkillTipsWindow : NormalTips
{
    public const string LevelPrefix = "Lv.";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel effectLabel;
    [System.NonSerialized] public Skill skill;

    public override void SetupFirst(params object[] values)
    {
        base.SetupFirst(values);
        if (firstValue is string[]) return;
        skill = SkillOf(firstValue);
        Show();
    }

    public override void SetUp(string[] texts)
    {
        skill = null;
        Set(nameLabel, TipsText.At(texts, 0));
        Set(levelLabel, TipsText.At(texts, 1));
        Set(effectLabel, TipsText.At(texts, 2));
    }

    // The frame keeps its prefab size and place: the labels have fixed
    // places around its centre.
    public override void Relayout() { }
    protected override bool PlacesItself { get { return false; } }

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
