// A skill's row in the result of a feeding: its icon in its quality's
// frame, its name, its level against the level it may reach on its card
// (five above the card's, never past the skill's most), its effect at the
// shown level, and an EXP bar playing the gain. Each level the bar passes
// raises the shown level and rewrites the texts. Once the bar is done the
// row waits a moment and shows what the step gave back, if anything, in
// the award overview.
using System;
using System.Collections;
using System.Globalization;
using NuvraEngine;

public class SkillLevelUpItem : ButtonBase
{
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string LevelSeparator = "/";
    public const string FramePrefix = QualityManager.EdgePrefix;
    public const float AwardDelay = 1.2f;
    public const int LevelsAboveCard = 5;
    // Only a player this high has the row's tap lead to the skill's info.
    public const int InfoLevel = 999;

    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UITextLabel effectLabel;
    public ExpBar expBar;
    public UIAtlasSprite qualityFrame;
    // Shows what the step gave back once the bar is done.
    public RefundAwardItem refundItem;
    [NonSerialized] public Skill skill;
    [NonSerialized] public Card ownerCard;
    [NonSerialized] public int shownLevel;

    // The level the skill may reach on the card.
    public static int ReachableLevel(Skill s, Card card)
    {
        int max = s.GetMaxLevel();
        return card == null ? max : Math.Min(max, card.level + LevelsAboveCard);
    }

    public static string LevelText(int level, int reachable)
    {
        return LevelPrefix + level.ToString(CultureInfo.InvariantCulture) + LevelSeparator + reachable.ToString(CultureInfo.InvariantCulture);
    }

    public virtual void Init(LevelChangeInfo change, Card card)
    {
        ownerCard = card;
        Skill target = change == null ? null : change.target as Skill;
        if (change != null && target == null) throw new ArgumentException("a skill row's change must be a skill's");
        skill = target;
        if (expBar != null)
        {
            if (change != null) expBar.SetExp(change);
            expBar.onLevelUp = OnLevelUp;
            expBar.onFinished = OnBarFinished;
        }
        if (change == null) return;
        shownLevel = change.oldLevel;
        ShowTexts();
        ShowName(skill.GetName());
        if (iconTexture != null)
        {
            ResourcesManager resources = ResourcesManager.get_Instance();
            if (resources != null) resources.LoadBundle(ButtonSkill.IconPrefix + skill.GetSample().iconName, iconTexture);
        }
        if (qualityFrame != null) qualityFrame.spriteName = FramePrefix + skill.GetQuality().ToString(CultureInfo.InvariantCulture);
    }

    protected virtual void ShowName(string name)
    {
        if (textLabel != null) textLabel.text = name;
    }

    // The bar's level is not read: each call is one level more.
    public virtual void OnLevelUp(int level)
    {
        shownLevel++;
        ShowTexts();
    }

    protected virtual void ShowTexts()
    {
        if (skill == null) return;
        if (levelLabel != null) levelLabel.text = LevelText(shownLevel, ReachableLevel(skill, ownerCard));
        if (effectLabel != null) effectLabel.text = skill.GetEffectDescription(shownLevel);
    }

    // Once the bar is done, the step's refunds a moment later.
    public void OnBarFinished()
    {
        if (refundItem != null) refundItem.ShowAfter(AwardDelay);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (PlayerManager.GetInstance().player.level < InfoLevel) return;
        GuideManager.GetInstance().NextGuideStep();
        if (skill == null) return;
        Skill shown = skill;
        Card owner = ownerCard;
        WindowManager.get_Instance().OpenPopupWithCallback<SkillInfoWindow>(delegate(SkillInfoWindow w) { w.ShowSkill(shown, owner); });
    }
}
