// One skill's row in a level-up result: its icon in its quality's frame,
// its name, its level against the cap its card allows and its effect, and
// an EXP bar running from before the change to after it. The level shown
// rises with each level the bar passes.
using System;
using System.Globalization;
using NuvraEngine;

public class SkillLevelItem : MonoBehaviour
{
    public const string LevelSeparator = "/";

    public UITextureImage iconTexture;
    public UIAtlasSprite qualityFrame;
    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel effectLabel;
    public ExpBar expBar;
    [NonSerialized] public LevelChangeInfo record;
    [NonSerialized] public Skill skill;
    [NonSerialized] public int cap;
    [NonSerialized] public int shownLevel;
    // The row's place in the result's list.
    [NonSerialized] public int index;

    // The skill's cap on a card: five levels above the card's, never past
    // the skill's own maximum; without a card the skill's maximum.
    public static int CapOf(Skill skill, Card card)
    {
        int max = skill.GetMaxLevel();
        return card == null ? max : Math.Min(max, card.level + ButtonSkill.LevelsAboveCard);
    }

    public static string LevelText(int level, int cap)
    {
        return RoleView.LevelPrefix + level.ToString(CultureInfo.InvariantCulture) + LevelSeparator + cap.ToString(CultureInfo.InvariantCulture);
    }

    public void Init(LevelChangeInfo change, Card card)
    {
        record = change;
        skill = change == null ? null : change.target as Skill;
        if (skill == null) return;
        cap = CapOf(skill, card);
        shownLevel = change.oldLevel;
        ShowLevel();
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(skill.GetQuality()) + skill.GetName() + ButtonSkill.ColourEnd;
        if (effectLabel != null) effectLabel.text = skill.GetEffectDescription();
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualitySpriteSmall(skill.GetQuality());
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (iconTexture != null && resources != null) resources.LoadBundle(ButtonSkill.IconPrefix + skill.GetSample().iconName, iconTexture);
        if (expBar != null)
        {
            expBar.SetLevelUpCallback(OnBarLevelUp);
            expBar.SetExp(change);
        }
    }

    public void OnBarLevelUp(int level)
    {
        if (record == null || shownLevel >= record.newLevel) return;
        shownLevel++;
        ShowLevel();
    }

    private void ShowLevel()
    {
        if (levelLabel != null) levelLabel.text = LevelText(shownLevel, cap);
    }
}
