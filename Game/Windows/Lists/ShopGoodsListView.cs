// The goods of one refreshable shop tab. Only the tab list of mode 6 makes
// its own rows; in the other modes the rows come with the view.
using System;
using System.Collections;
using NuvraEngine;

public class ShopGoodsListView : TypedListView
{
    public const int OwnRowsMode = 6;
    [NonSerialized] public ICollection goods;
    public GameObject itemPrefab;
    [NonSerialized] public int mode;
    [NonSerialized] public Action refreshCallback;
    [NonSerialized] public int tab;

    public void Setup(ICollection value, int shopMode, Action refresh, int shopTab)
    {
        goods = value;
        mode = shopMode;
        refreshCallback = refresh;
        tab = shopTab;
    }

    public override void CreateItem(int i)
    {
        GameObject item = mode == OwnRowsMode ? ItemAt(i, itemPrefab) : ExistingItem(i);
        Bind(item, i);
    }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        ShopGoodsEntryItem control = OwnedControl<ShopGoodsEntryItem>(item);
        if (control != null) control.Set(EntryAt(goods, i) as Goods, refreshCallback, tab);
    }
}
