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
        SetAt(sideLabels, 0, AttrText(2, r.flatBonus1, r.percentBonus1));
        SetAt(sideLabels, 1, AttrText(3, r.flatBonus2, r.percentBonus2));
        SetAt(sideLabels, 2, AttrText(0, r.flatBonus3, r.percentBonus3));
        // The state's name stays at its no-value marker until a reply names
        // it: the label then shows nothing rather than the marker.
        bool named = !string.IsNullOrEmpty(r.name) && r.name != GoddessAstrolabeInfo.DefaultName;
        SetAt(sideLabels, 3, named ? r.name + NameSuffix : "");
        int[] extras = { r.extra3, r.extra2, r.extra4, r.extra1 };
        for (int i = 0; i < extras.Length; i++) SetAt(extraLabels, i, texts.GetTextWithOneArg(ExtraKeys[i], extras[i]));
    }

    // An attribute's text: its flat amount and its percent; a missing
    // bonus counts as none.
    private static string AttrText(int attribute, CardAttr flat, CardAttr percent)
    {
        AttrType type = AttrKeys.KeyOrderTypes[attribute];
        int amount = flat == null ? 0 : flat.GetValue(type);
        float share = percent == null ? 0f : PercentOf(percent, type);
        return TextTableManager.GetInstance().GetTextWithTwoArgs(AttrKeys5[attribute], amount, share);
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
