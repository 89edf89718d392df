// The equipment of the store window; both inner buttons of a row take taps
// for the store.
using System;
using System.Collections;
using NuvraEngine;

public class StoreEquipListView : TypedListView
{
    [NonSerialized] public ICollection equips;
    public GameObject itemPrefab;

    public void SetEquips(ICollection value)
    {
        equips = value;
        Reload(CountOf(equips));
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, itemPrefab), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        EquipListItem control = OwnedControl<EquipListItem>(item);
        if (control == null) return;
        WindowBase owner = ownerWindow as WindowBase;
        if (control.firstButton != null) control.firstButton.SetOwnerWindow(owner);
        if (control.secondButton != null) control.secondButton.SetOwnerWindow(owner);
        control.Set(EntryAt(equips, i) as Equip, true);
    }
}
