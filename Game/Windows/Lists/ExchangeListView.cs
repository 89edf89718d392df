// The exchange offers of one kind. The rows are filled by the update after
// the reload; a kind the manager has no list for leaves the view as it was.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ExchangeListView : TypedListView
{
    public const string OwnerClass = "ExChangeWindow";
    [NonSerialized] public List<Exchange> offers;

    public void SetKind(int kind)
    {
        List<Exchange> found = ExchangeManager.GetInstance().GetOffers(kind);
        if (found == null) return;
        offers = found;
        Reload(offers.Count);
    }

    public override void CreateItem(int i) { OwnedControl<ExchangeItem>(ItemAt(i, WindowPrefab(OwnerClass))); }

    public override void FillItem(GameObject item, int i)
    {
        ExchangeItem control = ControlOf<ExchangeItem>(item);
        if (control != null) control.Set(EntryAt(offers, i) as Exchange);
    }
}
