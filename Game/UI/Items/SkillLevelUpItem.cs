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
    public const string FramePrefix = "quality_s_";
    public const string AwardTipKey = "skill_level_up_awards_tip";
    public const float AwardDelay = 1.2f;
    public const int LevelsAboveCard = 5;
    // Only a player this high has the row's tap lead to the skill's info.
    public const int InfoLevel = 999;

    public UITextLabel levelLabel;
    public UITextureImage iconTexture;
    public UITextLabel effectLabel;
    public ExpBar expBar;
    public UIAtlasSprite qualityFrame;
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

    public void OnBarFinished()
    {
        if (HasObject && gameObject.activeInHierarchy) StartCoroutine(CreatePendingAwardsRoutine());
    }

    public IEnumerator CreatePendingAwardsRoutine()
    {
        yield return new WaitForSeconds(AwardDelay);
        ShowPendingAwards();
    }

    // What the step gave back, shown once and then forgotten; an empty list
    // opens nothing and is forgotten too.
    public static bool ShowPendingAwards()
    {
        PrizeSample[] awards = TakePendingAwards();
        if (awards == null || awards.Length == 0) return false;
        string tip = TextTableManager.GetInstance().GetText(AwardTipKey);
        WindowManager.get_Instance().OpenWindowWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(awards, 0, 0);
            w.SetTip(tip);
        });
        return true;
    }

    public static PrizeSample[] TakePendingAwards()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        System.Collections.Generic.List<PrizeSample> pending = m.feedRefunds ?? m.strengthenRefunds;
        if (m.feedRefunds != null) m.feedRefunds = null;
        else m.strengthenRefunds = null;
        return pending == null ? null : pending.ToArray();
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
