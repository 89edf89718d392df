// One card of the strengthening card choice: the card with the choice's
// kind and sub-kind.
using System;

public class CardChooseItem : ItemControl
{
    [NonSerialized] public Card card;
    [NonSerialized] public int kind;
    [NonSerialized] public int subKind;

    public void Init(Card value, int chooseKind, int chooseSubKind)
    {
        kind = chooseKind;
        subKind = chooseSubKind;
        UpdateCard(value);
    }

    public void UpdateCard(Card value)
    {
        card = value;
        ShowName(value == null ? "" : value.GetName());
    }
}
