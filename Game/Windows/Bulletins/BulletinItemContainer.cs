// The bulletin windows' scrolling list: one row per bulletin, cloned from the
// window's row prefab, named by its one-based place and owned by the window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class BulletinItemContainer : ScrollItemContainer
{
    [NonSerialized] public List<Bulletin> bulletins = new List<Bulletin>();
    public GameObject itemPrefab;

    public void Fill(List<Bulletin> list, object owner)
    {
        bulletins = list ?? new List<Bulletin>();
        ownerWindow = owner;
        Reload(bulletins.Count);
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, itemPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= bulletins.Count) return;
        BulletinItemButton row = item.GetComponent<BulletinItemButton>();
        if (row == null) return;
        row.SetOwnerWindow(ownerWindow as WindowBase);
        row.SetBulletin(bulletins[dataIndex]);
    }
}
