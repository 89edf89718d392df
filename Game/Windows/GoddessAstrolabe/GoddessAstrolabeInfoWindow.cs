// The read-only table of what the lit stars give: the lit stars out of all,
// the five attribute bonuses of the whole board, the three bonus groups by
// the side, the astrolabe's name (none while the state has none) and its
// four capacity bonuses.
using System;
using NuvraEngine;

public class GoddessAstrolabeInfoWindow : WindowBase
{
    public const string CloseName = "close";
    public const string TitleKey = "astrolabe_info_title";
    public const string SubtitleKey = "astrolabe_info_subtitle";
    public const string CountSeparator = "/";
    public const string NameSuffix = "";
    // The four capacity bonuses, each said with what it enlarges, in the
    // order they are shown.
    public static readonly string[] ExtraKeys =
    {
        "astrolabe_extra_cards", "astrolabe_extra_equips", "astrolabe_extra_limit", "astrolabe_extra_friends"
    };
    // The texts of attributes 0 to 4 (hp, attack, defense, magic, agility),
    // each with the flat amount and the percent.
    public static readonly string[] AttrKeys5 =
    {
        "astrolabe_attr_hp", "astrolabe_attr_attack", "astrolabe_attr_defense", "astrolabe_attr_magic", "astrolabe_attr_agile"
    };

    // The attribute each star group's bonus raises, groups 1 to 3 (defense,
    // magic, hp); the formation choice names the same ones.
    public static readonly int[] SideAttributes = { 2, 3, 0 };

    public UITextLabel[] summaryLabels = new UITextLabel[0];
    public UITextLabel[] sideLabels = new UITextLabel[0];
    public UITextLabel[] extraLabels = new UITextLabel[0];
    public UITextLabel headingLabel;
    public UITextLabel subheadingLabel;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }

    public void ShowInfo()
    {
        GoddessAstrolabeManager m = GoddessAstrolabeManager.GetInstance();
        GoddessAstrolabeInfo r = m.get_Info() ?? new GoddessAstrolabeInfo();
        TextTableManager texts = TextTableManager.GetInstance();
        Set(headingLabel, texts.GetText(TitleKey));
        Set(subheadingLabel, texts.GetText(SubtitleKey));
        int lit = r.activatedIds == null ? 0 : r.activatedIds.Length;
        SetAt(summaryLabels, 0, lit + CountSeparator);
        SetAt(summaryLabels, 1, m.get_Stars().Count.ToString());
        int[] order = { 1, 0, 2, 3, 4 };
        for (int k = 0; k < order.Length; k++)
            SetAt(summaryLabels, 2 + k, AttrText(order[k], r.flatBonus4, r.percentBonus4));
        string[] sides = SideTexts(r);
        for (int i = 0; i < sides.Length; i++) SetAt(sideLabels, i, sides[i]);
        // The state's name stays at its no-value marker until a reply names
        // it: the label then shows nothing rather than the marker.
        bool named = !string.IsNullOrEmpty(r.name) && r.name != GoddessAstrolabeInfo.DefaultName;
        SetAt(sideLabels, 3, named ? r.name + NameSuffix : "");
        int[] extras = { r.extra3, r.extra2, r.extra4, r.extra1 };
        for (int i = 0; i < extras.Length; i++) SetAt(extraLabels, i, texts.GetTextWithOneArg(ExtraKeys[i], extras[i]));
    }

    // The star groups' bonuses, groups 1 to 3, each its attribute's text.
    public static string[] SideTexts(GoddessAstrolabeInfo r)
    {
        return new[]
        {
            AttrText(SideAttributes[0], r.flatBonus1, r.percentBonus1),
            AttrText(SideAttributes[1], r.flatBonus2, r.percentBonus2),
            AttrText(SideAttributes[2], r.flatBonus3, r.percentBonus3),
        };
    }

    // An attribute's text: its flat amount and its percent; a missing
    // bonus counts as none.
    private static string AttrText(int attribute, CardAttr flat, CardAttr percent)
    {
        int amount;
        float share;
        AttrAmount(attribute, flat, percent, out amount, out share);
        return TextTableManager.GetInstance().GetTextWithTwoArgs(AttrKeys5[attribute], amount, share);
    }

    // The attribute's flat amount and percent in a bonus's two records; a
    // missing record counts as none.
    public static void AttrAmount(int attribute, CardAttr flat, CardAttr percent, out int amount, out float share)
    {
        AttrType type = AttrKeys.KeyOrderTypes[attribute];
        amount = flat == null ? 0 : flat.GetValue(type);
        share = percent == null ? 0f : PercentOf(percent, type);
    }

    public static float PercentOf(CardAttr a, AttrType type)
    {
        switch (type)
        {
            case AttrType.Attack: return a.attackPercent;
            case AttrType.Hp: return a.hpPercent;
            case AttrType.Defense: return a.defensePercent;
            case AttrType.Magic: return a.magicPercent;
            default: return a.agilePercent;
        }
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    private static void SetAt(UITextLabel[] labels, int i, string text)
    {
        if (i < labels.Length) Set(labels[i], text);
    }
}
