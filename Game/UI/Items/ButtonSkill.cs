// One skill of a card or beast as a button: its icon in the frame of its
// quality, its name in the quality's colour, its level and its effect at
// that level, or an empty slot's placeholder. Holding it shows the skill's
// tips beside it until the finger lifts (in a skill row, holding it is the
// row's pick); a tap goes the common click path.
using System;
using NuvraEngine;

public class ButtonSkill : ButtonBase
{
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string ColourEnd = "[-]";
    public const string QualityFramePrefix = QualityManager.EdgePrefix;
    public const string IconPrefix = "skill_icon/";
    public const string PlaceholderIcon = "skill_icon/empty";
    public const string ExtraCaptionKey = "skill_extra_caption";
    public const int HiddenMode = 3;
    public const int DefaultKind = 3;
    // A card's skill is shown at most five levels above the card's own.
    public const int LevelsAboveCard = 5;

    // The prefab's name label, which the button shows its skill's name in.
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public UITextLabel effectLabel;
    [NonSerialized] public Skill skill;
    [NonSerialized] public Card ownerCard;
    [NonSerialized] public Action<ButtonSkill> longPressCallback;
    public UITextLabel extraLabel;
    [NonSerialized] public string comparisonName;
    [NonSerialized] public string comparisonLevelText;
    [NonSerialized] public int comparisonExtra;
    [NonSerialized] public WindowBase tipsWindow;
    [NonSerialized] public int skillKind;
    [NonSerialized] public int displayMode;
    public bool tipsDisabled;
    [NonSerialized] public long comparisonExp;
    [NonSerialized] public int comparisonCurve;
    // The skill row the button stands in, if any.
    [NonSerialized] public CardSkillRow row;

    public int mode { get { return displayMode; } }

    public override void OnButtonFound()
    {
        if (textLabel == null) textLabel = nameLabel;
    }

    public void Init(Skill value, int showMode) { ShowSkill(value, showMode, -1); }

    public void InitWithCard(Skill value, int showMode, Card card)
    {
        ownerCard = card;
        Init(value, showMode);
    }

    public void InitForComparison(Skill value, int showMode, string name, string levelText, long exp, int curve, int extra)
    {
        Init(value, showMode);
        comparisonName = name;
        comparisonLevelText = levelText;
        comparisonExp = exp;
        comparisonCurve = curve;
        comparisonExtra = extra;
    }

    // The level shown: the skill's own, or five above its card's, never
    // past the skill's maximum.
    public static int ShownLevel(int skillLevel, int maxLevel, int cardLevel)
    {
        int level = cardLevel >= 0 ? cardLevel + LevelsAboveCard : skillLevel;
        return Math.Min(maxLevel, level);
    }

    public void ShowSkill(Skill value, int showMode, int kind)
    {
        skill = value;
        displayMode = showMode;
        skillKind = kind == -1 ? DefaultKind : kind;
        UITextLabel name = textLabel != null ? textLabel : nameLabel;
        bool plainView = false;
        if (value != null)
        {
            skillKind = value.GetKind();
            if (levelLabel != null)
                levelLabel.text = LevelPrefix + ShownLevel(value.GetLevel(), value.GetMaxLevel(), ownerCard == null ? -1 : ownerCard.level);
            if (name != null) name.text = QualityManager.GetQualityColorTag(value.GetQuality()) + value.GetName() + ColourEnd;
            if (iconTexture != null) Load(IconPrefix + value.GetSample().iconName, iconTexture);
            if (qualityFrame != null) qualityFrame.spriteName = QualityFramePrefix + value.GetQuality();
            // The beast views show the name and icon alone.
            plainView = ownerWindow is BeastSummonShowWindow;
            if (!plainView && effectLabel != null) effectLabel.text = value.GetEffectDescription();
        }
        else
        {
            if (levelLabel != null) levelLabel.text = "";
            if (name != null) name.text = "";
            if (skillKind >= 1 && skillKind <= 3 && iconTexture != null) Load(PlaceholderIcon, iconTexture);
        }
        if (plainView) return;
        if (displayMode == HiddenMode) gameObject.SetActive(false);
        if (extraLabel != null && value != null)
            extraLabel.text = TextTableManager.GetInstance().GetText(ExtraCaptionKey) + value.GetSample().extraText;
    }

    // Held for half a second: the window's own handler, else the tips of
    // the skill beside the button.
    public override void OnLongPress()
    {
        if (longPressCallback != null)
        {
            longPressCallback(this);
            return;
        }
        if (tipsDisabled || skill == null) return;
        string[] texts = { skill.GetName(), LevelPrefix + skill.GetLevel(), skill.GetEffectDescription() };
        WindowManager.get_Instance().OpenTips<SkillTipsWindow>(gameObject, texts, OnTipsOpened);
    }

    // The tips of the button's skill show that skill's icon.
    public void OnTipsOpened(SkillTipsWindow window)
    {
        tipsWindow = window;
        if (window != null) window.ShowIcon(skill);
    }

    public override void OnReleased()
    {
        if (tipsWindow != null) tipsWindow.DestroyWindow();
    }

    private static void Load(string name, UITextureImage target)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(name, target);
    }
}
