// The equipment lists of the choose and show windows: one row per piece,
// each row's control owned by the list's window and showing its piece in
// the list's mode (3 for the windows' browsing modes, 2 otherwise).
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EquipChooseListView : ScrollItemContainer
{
    [NonSerialized] public List<Equip> equips = new List<Equip>();
    public GameObject itemPrefab;
    // Kept for the window that sets it; the rows do not read it.
    [NonSerialized] public int extraValue;
    [NonSerialized] public int mode;

    public void SetEquips(IEnumerable<Equip> list, int listMode)
    {
        equips = list == null ? new List<Equip>() : new List<Equip>(list);
        mode = listMode;
        Reload(equips.Count);
    }

    public void SetExtra(int value) { extraValue = value; }
    public void SetMode(int value) { mode = value; }

    public override void CreateItem(int i)
    {
        MakeItem(i, itemPrefab);
        EquipListItem row = i < items.Count && items[i] != null ? items[i].GetComponent<EquipListItem>() : null;
        if (row != null) row.SetOwnerWindow(ownerWindow as WindowBase);
        if (i < items.Count) FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= equips.Count) return;
        EquipListItem row = item.GetComponent<EquipListItem>();
        if (row != null) row.ShowEquip(equips[dataIndex], mode);
    }
}

// The show window's list: the same rows.
public class EquipShowListView : EquipChooseListView
{
}
