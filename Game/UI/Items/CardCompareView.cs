// A card after an upgrade beside its state before it: the new card's
// portrait, its level against its most, its plus value against its rule's
// level (before and after), its combat power, the five attribute totals
// with what each gained, its leading skill's level and the skill the
// upgrade added or took away. The caller's prefix (a colour tag) goes in
// front of several values.
using System;
using NuvraEngine;

public class CardCompareView : MonoBehaviour
{
    public const string LevelPrefix = RoleView.LevelPrefix;
    public const string PlusPrefix = "+";
    public const string Separator = "/";
    public const int SkillMode = 1;

    public RoleView portrait;
    public UITextLabel maxLevelLabel;
    public UITextLabel levelLabel;
    public UITextLabel oldLevelLabel;
    public UITextLabel oldPlusLabel;
    public UITextLabel newPlusLabel;
    public UITextLabel powerLabel;
    public UITextLabel hpLabel;
    public UITextLabel hpGainLabel;
    public UITextLabel attackLabel;
    public UITextLabel attackGainLabel;
    public UITextLabel defenseLabel;
    public UITextLabel defenseGainLabel;
    public UITextLabel magicLabel;
    public UITextLabel magicGainLabel;
    public UITextLabel agileLabel;
    public UITextLabel agileGainLabel;
    public ButtonSkill skillButton;
    public UITextLabel skillLevelLabel;
    [NonSerialized] public Card newCard;
    [NonSerialized] public Card oldCard;
    [NonSerialized] public CardAttr trainBonus;
    [NonSerialized] public string prefix = "";

    public void ShowPlain(Card newer, Card older) { Show(newer, older, ""); }

    public void Show(Card newer, Card older, string textPrefix)
    {
        if (newer == null && older == null) return;
        oldCard = older;
        newCard = newer;
        prefix = textPrefix ?? "";
        if (newer == null) return;
        if (portrait != null) portrait.Init(newer, null, null);
        int max = newer.GetMaxLevel();
        Set(maxLevelLabel, LevelPrefix + max);
        if (oldPlusLabel != null)
        {
            int required = CardRuleTable.get_Instance().GetRequiredLevel(newer);
            Set(oldPlusLabel, prefix + (older == null ? 0 : older.GetLevelBonus()) + Separator + required);
            Set(newPlusLabel, prefix + newer.GetLevelBonus() + Separator + required);
            Set(oldLevelLabel, LevelPrefix + (older == null ? 0 : older.level));
        }
        Set(powerLabel, newer.RefreshCombatPower().ToString());
        Set(levelLabel, LevelPrefix + Math.Min(newer.level, max));
        Skill leading = LeadingSkill(newer);
        if (leading != null) Set(skillLevelLabel, LevelPrefix + Math.Min(leading.level, leading.GetMaxLevel()));

        CardManager cards = CardManager.GetInstance();
        CardAttr after = cards.GetTotalAttr(newer);
        CardAttr before = older == null ? new CardAttr() : cards.GetTotalAttr(older);
        Set(hpLabel, prefix + after.GetHp());
        Set(attackLabel, prefix + after.GetAttack());
        Set(defenseLabel, prefix + after.GetDefense());
        Set(magicLabel, prefix + after.GetMagic());
        Set(agileLabel, prefix + after.GetAgile());
        Set(hpGainLabel, Gain(after.GetHp(), before.GetHp()));
        Set(attackGainLabel, Gain(after.GetAttack(), before.GetAttack()));
        Set(defenseGainLabel, Gain(after.GetDefense(), before.GetDefense()));
        Set(magicGainLabel, Gain(after.GetMagic(), before.GetMagic()));
        Set(agileGainLabel, Gain(after.GetAgile(), before.GetAgile()));
        trainBonus = cards.GetTrainingAttr(newer);

        Skill changed = ChangedSkill(newer, older);
        if (changed != null && skillButton != null) skillButton.Init(changed, SkillMode);
    }

    // What a total gained: the plus prefix and the difference, a loss with
    // its minus sign after the prefix.
    public static string Gain(int after, int before) { return PlusPrefix + (after - before); }

    // The second list's first skill, else the first list's.
    public static Skill LeadingSkill(Card card)
    {
        if (card == null) return null;
        if (card.skills2 != null && card.skills2.Length > 0) return card.skills2[0];
        if (card.skills1 != null && card.skills1.Length > 0) return card.skills1[0];
        return null;
    }

    // The skill the upgrade added (a second list the old card's first list
    // gave way to) or took away (a first list the new card lost); null
    // leaves the button as it is.
    public static Skill ChangedSkill(Card newer, Card older)
    {
        bool newSecond = newer != null && newer.skills2 != null && newer.skills2.Length > 0;
        bool oldFirst = older != null && older.skills1 != null && older.skills1.Length > 0;
        if (newSecond && !oldFirst) return newer.skills2[0];
        if (!newSecond && oldFirst) return older.skills1[0];
        return null;
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }
}
