// The goods of a notice window's goods panel. Its set-up gives it its owner
// and does not reload: the panel reloads once it has set every list up.
using System;
using System.Collections;
using NuvraEngine;

public class GoodsItemListView : TypedListView
{
    [NonSerialized] public ICollection goods;
    [NonSerialized] public int mode;
    [NonSerialized] public Action refreshCallback;
    // The object whose item prefab the list makes its rows of.
    [NonSerialized] public IItemListOwner prefabHolder;

    public void Setup(ICollection value, int shopMode, Action refresh, IItemListOwner holder, object owner)
    {
        goods = value;
        mode = shopMode;
        refreshCallback = refresh;
        prefabHolder = holder;
        ownerWindow = owner;
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, prefabHolder == null ? null : prefabHolder.ItemPrefab), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        GoodsShopRow control = OwnedControl<GoodsShopRow>(item);
        if (control != null) control.Set(EntryAt(goods, i) as Goods, refreshCallback, mode);
    }
}
