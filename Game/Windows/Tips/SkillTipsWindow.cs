// The plain skill-tips popup: the held skill's name, level and what it
// does at that level. The first value names the skill: a skill, or a
// skill id shown at its first level; or it is the three texts a skill
// icon gives (name, level, effect). Its prefab centres it on the screen.
// The picture beside the name is the skill's own icon; tips of words alone
// (a ladder title's, or a skill button that names no skill) show none.
public class SkillTipsWindow : NormalTips
{
    public const string LevelPrefix = "Lv.";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel effectLabel;
    public UITextureImage iconTexture;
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
        ShowIcon(null);
        Set(nameLabel, TipsText.At(texts, 0));
        Set(levelLabel, TipsText.At(texts, 1));
        Set(effectLabel, TipsText.At(texts, 2));
    }

    // The frame keeps its prefab size and place: the labels have fixed
    // places around its centre.
    public override void Relayout() { }
    public override bool PlacesItself { get { return false; } }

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

    // The icon of the skill the tips tell, hidden without one.
    public static string IconName(Skill s)
    {
        SkillSample sample = null;
        try { sample = s == null ? null : s.GetSample(); }
        catch (ConfigException) { sample = null; }
        return sample == null || string.IsNullOrEmpty(sample.iconName) ? null : ButtonSkill.IconPrefix + sample.iconName;
    }

    public void ShowIcon(Skill s)
    {
        if (iconTexture == null) return;
        string icon = IconName(s);
        iconTexture.gameObject.SetActive(icon != null);
        ResourcesManager resources = icon != null && HasObject ? ResourcesManager.get_Instance() : null;
        if (resources != null) resources.LoadBundle(icon, iconTexture);
    }

    private void Show()
    {
        bool known = skill != null;
        ShowIcon(skill);
        Set(nameLabel, known ? skill.GetName() : "");
        Set(levelLabel, known ? LevelPrefix + skill.GetLevel() + "/" + skill.GetMaxLevel() : "");
        Set(effectLabel, known ? skill.GetEffectDescription() : "");
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }
}
