// One set of an evolving piece's chain of sets: the set's title, its pieces
// and its first bonus line, lit when the owner card wears enough of it.
using System;
using NuvraEngine;

public class SuitChainItem : BehaviourBase
{
    public const string PieceSeparator = ", ";

    public UITextLabel titleLabel;
    public UITextLabel piecesLabel;
    public UITextLabel bonusLabel;
    [NonSerialized] public Card ownerCard;
    [NonSerialized] public EquipSetSample record;

    public void Fill(Equip equip, EquipSetSample set)
    {
        record = set;
        if (equip == null || set == null) return;
        EquipSuitPanel suit = new EquipSuitPanel();
        suit.wearer = ownerCard;
        suit.SetEquip(equip, set);
        SetText(titleLabel, suit.title);
        SetText(piecesLabel, string.Join(PieceSeparator, Array.FindAll(suit.pieceNames, n => n != null)));
        SuitBonusLine first = suit.bonusLines.Length > 0 ? suit.bonusLines[0] : null;
        SetText(bonusLabel, first == null ? "" : first.text);
        if (bonusLabel != null && first != null) bonusLabel.color = first.active ? EquipSuitPanel.ActiveColour : EquipSuitPanel.InactiveColour;
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }
}
