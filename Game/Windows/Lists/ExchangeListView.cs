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

    public void SetKind(int kind)
    {
        ExchangeManager exchanges = ExchangeManager.GetInstance();
        List<Exchange> found = itemKind == 5 ? exchanges.GetCardOffers(kind) : itemKind == 3 ? exchanges.GetPropOffers(kind) : exchanges.GetOffers(kind);
        if (found == null) return;
        offers = found;
        Reload(offers.Count);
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
