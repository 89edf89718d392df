// The cards of the strengthening card choice, with the choice's kind and
// sub-kind handed to every item.
using System;
using System.Collections;
using NuvraEngine;

public class CardChooseListView : TypedListView
{
    [NonSerialized] public ICollection cards;
    public GameObject itemPrefab;
    [NonSerialized] public int kind;
    [NonSerialized] public int subKind;

    public void SetCards(ICollection value, int chooseKind, int chooseSubKind)
    {
        subKind = chooseSubKind;
        ResetCards(value, chooseKind);
    }

    // A new card set keeping the sub-kind.
    public void ResetCards(ICollection value, int chooseKind)
    {
        cards = value;
        kind = chooseKind;
        Reload(CountOf(cards));
    }

    public ICollection GetCards() { return cards; }

    public override void CreateItem(int i)
    {
        // Made when the slot is empty; the base names and places it.
        MakeItem(i, itemPrefab);
        GameObject item = items == null || i >= items.Count ? null : items[i];
        CardChooseItem control = OwnedControl<CardChooseItem>(item);
        if (control != null) control.Init(EntryAt(cards, i) as Card, kind, subKind);
    }

    public override void FillItem(GameObject item, int i)
    {
        CardChooseItem control = ControlOf<CardChooseItem>(item);
        if (control != null) control.UpdateCard(EntryAt(cards, i) as Card);
    }
}
