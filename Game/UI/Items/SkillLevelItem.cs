// One skill's row in a level-up result: its icon in its quality's frame,
// its name, its level against the cap its card allows and its effect, and
// an EXP bar running from before the change to after it. The level shown
// rises with each level the bar passes, never past the change's new level;
// once the bar is done the row shows what the step gave back (the skill
// level-up row it builds on).
using System;
using NuvraEngine;

public class SkillLevelItem : SkillLevelUpItem
{
    public new const string LevelSeparator = SkillLevelUpItem.LevelSeparator;

    public UITextLabel nameLabel;
    [NonSerialized] public LevelChangeInfo record;
    [NonSerialized] public int cap;
    // The row's place in the result's list.
    [NonSerialized] public int index;

    // The skill's cap on a card: five levels above the card's, never past
    // the skill's own maximum; without a card the skill's maximum.
    public static int CapOf(Skill skill, Card card) { return ReachableLevel(skill, card); }

    public override void Init(LevelChangeInfo change, Card card)
    {
        record = change;
        ownerCard = card;
        skill = change == null ? null : change.target as Skill;
        if (skill == null) return;
        cap = CapOf(skill, card);
        shownLevel = change.oldLevel;
        ShowLevel();
        if (nameLabel != null) nameLabel.text = QualityManager.GetQualityColorTag(skill.GetQuality()) + skill.GetName() + ButtonSkill.ColourEnd;
        if (effectLabel != null) effectLabel.text = skill.GetEffectDescription();
        if (qualityFrame != null) qualityFrame.spriteName = QualityManager.GetQualityEdgeSprite(skill.GetQuality());
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (iconTexture != null && resources != null) resources.LoadBundle(ButtonSkill.IconPrefix + skill.GetSample().iconName, iconTexture);
        if (expBar != null)
        {
            expBar.SetLevelUpCallback(OnBarLevelUp);
            expBar.onFinished = OnBarFinished;
            expBar.SetExp(change);
        }
    }

    public override void OnLevelUp(int level) { OnBarLevelUp(level); }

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
