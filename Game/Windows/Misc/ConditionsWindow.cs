// A small popup of up to five condition lines: an exchange offer's
// conditions, or those a beast reports. Its highlight pulses while it is
// open; any button closes it.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ConditionsWindow : WindowBase
{
    public const int Lines = 5;
    public const string MetKey = "conditions_line_met";
    public const string UnmetKey = "conditions_line_unmet";

    public UITextLabel[] conditionLabels = new UITextLabel[0];
    [NonSerialized] public Exchange exchangeOffer;
    public UIWidget pulseWidget;

    // The texts the five lines show: the first five; lines past the texts
    // keep what they hold (null).
    public static string[] LineTexts(IList<string> texts)
    {
        string[] lines = new string[Lines];
        for (int i = 0; i < Lines && texts != null && i < texts.Count; i++) lines[i] = texts[i];
        return lines;
    }

    public void ShowExchangeConditions(Exchange offer)
    {
        exchangeOffer = offer;
        ShowLines(offer == null || offer.GetSample() == null ? null : ExchangeManager.GetInstance().GetConditionTexts(offer.GetSample()));
    }

    // A beast's conditions for its next evolution, each saying whether it
    // holds: "Needs Player level 20: met".
    // A cost the player is short of (the evolve's prop) follows them in
    // words, so a shut evolve whose conditions all hold says what it lacks.
    public void ShowConditions(BeastEvolve chain, string shortfall = null)
    {
        List<string> lines = new List<string>();
        string[] marked = chain == null ? null : MarkedLines(chain.GetConditionTexts(chain), chain.GetMetConditionTexts(chain));
        if (marked != null) lines.AddRange(marked);
        if (!string.IsNullOrEmpty(shortfall)) lines.Add(shortfall);
        ShowLines(chain == null && lines.Count == 0 ? null : lines);
    }

    // Each condition's text with its state in words; a met entry (not null)
    // marks its line met, any other line not met yet.
    public static string[] MarkedLines(string[] texts, string[] met)
    {
        if (texts == null) return null;
        TextTableManager t = TextTableManager.GetInstance();
        string[] lines = new string[texts.Length];
        for (int i = 0; i < texts.Length; i++)
        {
            if (texts[i] == null) continue;
            bool holds = met != null && i < met.Length && met[i] != null;
            lines[i] = t.GetTextWithOneArg(holds ? MetKey : UnmetKey, texts[i]);
        }
        return lines;
    }

    // 0.5 + 0.5 sin(4t): a highlight between clear and full.
    public static float PulseAt(float seconds) { return 0.5f + 0.5f * Mathf.Sin(4f * seconds); }

    private void ShowLines(IList<string> texts)
    {
        string[] lines = LineTexts(texts);
        for (int i = 0; i < lines.Length && i < conditionLabels.Length; i++)
            if (lines[i] != null && conditionLabels[i] != null) conditionLabels[i].text = lines[i];
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name) { CloseWindow(); }

    protected virtual void Update()
    {
        if (pulseWidget != null) pulseWidget.alpha = PulseAt(Time.time);
    }
}
