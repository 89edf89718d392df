// A card's combat power and five attributes now beside what they come to at
// another level (the windows pass the card's level cap): each row the value
// now, the value there and the gain.
using System;
using NuvraEngine;

public class CardAttrCompareView : BehaviourBase
{
    public const string Arrow = " > ";
    public const string GainPrefix = "+";

    // Power, hp, attack, defence, magic, agility.
    public UITextLabel[] nowLabels;
    public UITextLabel[] thenLabels;
    public UITextLabel[] gainLabels;
    [NonSerialized] public int compareLevel;
    [NonSerialized] public int[] now = new int[Rows];
    [NonSerialized] public int[] then = new int[Rows];

    public const int Rows = 6;

    public void Init(Card card, int level)
    {
        compareLevel = level;
        if (card == null || card.GetSample() == null) return;
        Fill(now, card);
        Card there = (Card)card.Clone();
        there.SetLevel(Math.Max(1, level));
        Fill(then, there);
        for (int i = 0; i < Rows; i++)
        {
            SetText(Item(nowLabels, i), now[i].ToString());
            SetText(Item(thenLabels, i), then[i].ToString());
            SetText(Item(gainLabels, i), GainText(then[i] - now[i]));
        }
    }

    // A gain shows with its sign; no change shows as a gain of none, so
    // that no cell of the column stands empty.
    public static string GainText(int gain)
    {
        if (gain == 0) return GainPrefix + "0";
        return gain > 0 ? GainPrefix + gain : gain.ToString();
    }

    private static void Fill(int[] row, Card card)
    {
        CardAttr a = CardManager.GetInstance().GetTotalAttr(card) ?? new CardAttr();
        row[0] = card.RefreshCombatPower();
        row[1] = a.hp;
        row[2] = a.attack;
        row[3] = a.defense;
        row[4] = a.magic;
        row[5] = a.agile;
    }

    private static UITextLabel Item(UITextLabel[] labels, int i) { return labels != null && i < labels.Length ? labels[i] : null; }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }
}
