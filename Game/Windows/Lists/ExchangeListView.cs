// The exchange offers of one kind. The rows are filled by the update after
// the reload; a kind the manager has no list for leaves the view as it was.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ExchangeListView : TypedListView
{
    public const string OwnerClass = "ExChangeWindow";
    [NonSerialized] public List<Exchange> offers;
    // The item kind the list keeps (5 cards, 3 props), 0 for every kind.
    [NonSerialized] public int itemKind;

    // The exchange kind listed.
    [NonSerialized] public int kind;

    public void SetKind(int value)
    {
        kind = value;
        LoadOffers();
    }

    // The kind's offers; none found leaves the rows as they were.
    public void LoadOffers()
    {
        List<Exchange> found = FindOffers(kind);
        if (found == null) return;
        offers = found;
        Reload(offers.Count);
    }

    public void ReloadOffers()
    {
        offers = FindOffers(kind) ?? new List<Exchange>();
        Reload(offers.Count);
    }

    protected virtual List<Exchange> FindOffers(int value)
    {
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        return itemKind == 5 ? exchanges.GetCardOffers(value) : itemKind == 3 ? exchanges.GetPropOffers(value) : exchanges.GetOffers(value);
    }

    public override void CreateItem(int i)
    {
        ExchangeOfferRow row = ControlOf<ExchangeOfferRow>(ItemAt(i, WindowPrefab(OwnerClass)));
        if (row != null) row.ownerWindow = ownerWindow as WindowBase;
    }

    public override void FillItem(GameObject item, int i)
    {
        ExchangeOfferRow row = ControlOf<ExchangeOfferRow>(item);
        if (row != null) row.Init(EntryAt(offers, i) as Exchange);
    }
}

// The exchange window's card page: the offers whose exchange gives a card
// (sample type 5).
public class ExchangeTypeFiveListView : ExchangeListView
{
    protected override List<Exchange> FindOffers(int value) { return ExchangeManager.GetInstance().GetCardOffers(value); }
}

// The exchange window's prop pages: the offers whose exchange gives a prop
// (sample type 3).
public class ExchangeTypeThreeListView : ExchangeListView
{
    protected override List<Exchange> FindOffers(int value) { return ExchangeManager.GetInstance().GetPropOffers(value); }
}
