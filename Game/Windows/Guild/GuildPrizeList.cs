// The guild's goods as a scrolling list, a row each, made from the row
// prefab of the window that owns the list. An empty goods table loads no
// rows.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildPrizeList : ScrollItemContainer
{
    [NonSerialized] public List<GuildGoods> goods = new List<GuildGoods>();

    public void Init()
    {
        goods = GuildGoodsTable.LoadGoods();
        if (goods.Count > 0) Reload(goods.Count);
    }

    // The row prefab of the owner; a list under a window of another kind
    // makes no rows and says so once.
    private GameObject RowPrefab()
    {
        GuildPrizePanelWindow panel = ownerWindow as GuildPrizePanelWindow;
        if (panel != null) return panel.rowPrefab;
        EngineLog.LogWarning("guild goods list: owner " + (ownerWindow == null ? "(none)" : ownerWindow.GetType().Name) + " holds no row prefab");
        return null;
    }

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= goods.Count) return;
        if (items == null || i >= items.Count || items[i] == null)
        {
            GameObject prefab = RowPrefab();
            if (prefab == null) return;
            MakeItem(i, prefab);
        }
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || index < 0 || index >= goods.Count) return;
        GuildPrizeRow row = item.GetComponent<GuildPrizeRow>();
        if (row == null) return;
        row.SetOwnerWindow(ownerWindow as WindowBase);
        row.SetData(goods[index]);
    }
}

// A list container with nothing of its own: the window it stands in makes,
// fills and places its rows (the guild prizes' rows stand in one).
public class GuildPlainList : ScrollItemContainer
{
    public override void OnFrame() { }
    public override void OnScrollStopped() { }
}
