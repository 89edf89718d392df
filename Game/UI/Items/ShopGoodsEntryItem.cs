// One goods of a refreshable shop tab.
using System;

public class ShopGoodsEntryItem : ItemControl
{
    [NonSerialized] public Goods goods;
    [NonSerialized] public Action refreshCallback;
    [NonSerialized] public int tab;

    public void Set(Goods value, Action refresh, int shopTab)
    {
        goods = value;
        refreshCallback = refresh;
        tab = shopTab;
        ShowName(value == null ? "" : value.GetName());
    }
}
