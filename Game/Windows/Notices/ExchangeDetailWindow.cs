// An exchange offer in detail, over the window that lists it: its name,
// what it gives, each cost with what the player holds of it, each condition
// and whether it is met (or why not), and how often it may be taken. What
// it gives shows as its icon and count, whatever its kind (a card, a piece
// of equipment, a prop or a currency), whose tap shows its detail; any
// other button closes it.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class ExchangeDetailWindow : WindowBase
{
    public const string GivesKey = "exchange_detail_gives";
    public const string CostKey = "exchange_detail_cost";
    public const string NoCostKey = "exchange_detail_no_cost";
    public const string MetKey = "exchange_detail_met";
    public const string LimitKey = "exchange_detail_limit";
    public const string NoLimitKey = "exchange_detail_no_limit";

    public UITextLabel nameLabel;
    public UITextLabel linesLabel;
    // What the offer gives, its icon and count.
    public GoodsIconButton resultButton;
    [NonSerialized] public ExchangeSample offer;
    [NonSerialized] public List<string> lines = new List<string>();

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    private static string Number(long n) { return n.ToString(CultureInfo.InvariantCulture); }

    public void Init(ExchangeSample value)
    {
        offer = value;
        lines = value == null ? new List<string>() : Lines(value);
        if (nameLabel != null) nameLabel.text = value == null ? "" : value.name;
        if (linesLabel != null) linesLabel.text = string.Join("\n", lines.ToArray());
        if (resultButton == null || value == null) return;
        resultButton.SetOwnerWindow(this);
        resultButton.SetByType(value.itemKind, value.itemSid, Math.Max(1, value.number5));
        // A card's portrait carries its name on its own plate, which a
        // count's plate would cover; the lines below say how many.
        resultButton.SetCountVisible(value.itemKind != PrizeSample.TypeCard);
    }

    // The offer's lines in the order shown: what it gives, its costs, its
    // conditions, its limit.
    public static List<string> Lines(ExchangeSample s)
    {
        List<string> shown = new List<string>();
        shown.Add(Texts.GetTextWithTwoArgs(GivesKey, s.GetAwardName(), Number(Math.Max(1, s.number5))));
        if (s.costs.Length == 0) shown.Add(Texts.GetText(NoCostKey));
        foreach (ExchangeCost c in s.costs)
            shown.Add(Texts.GetTextWithThreeArgs(CostKey, c.GetName(), Number(c.num), Number(Math.Max(0, ExchangeManager.HeldOf(c)))));
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        foreach (ExchangeCondition c in s.conditions)
        {
            string failure = exchanges.CheckCondition(c);
            shown.Add(failure.Length == 0 ? Texts.GetTextWithOneArg(MetKey, c.text) : failure);
        }
        shown.Add(s.limit > 0 ? Texts.GetTextWithOneArg(LimitKey, Number(s.limit)) : Texts.GetText(NoLimitKey));
        return shown;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The award's icon shows its own detail; every other button closes it.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && resultButton != null && button == resultButton.gameObject) return;
        CloseWindow();
    }
}
