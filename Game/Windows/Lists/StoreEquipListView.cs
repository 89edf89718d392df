// The equipment of the store window, one strengthen row a piece.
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
        control.SetOwnerWindow(ownerWindow as WindowBase);
        control.ShowEquip(EntryAt(equips, i) as Equip, EquipListItem.StrengthenList);
    }
}
