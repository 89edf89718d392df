// One goods of a shop list, with the refresh callback run after a purchase
// and the shop's mode; the list hands it its extra value.
using System;

public class ShopGoodsItem : ItemControl
{
    [NonSerialized] public Goods goods;
    [NonSerialized] public Action refreshCallback;
    [NonSerialized] public int mode;
    [NonSerialized] public int extra;

    public void Set(Goods value, Action refresh, int shopMode)
    {
        goods = value;
        refreshCallback = refresh;
        mode = shopMode;
        ShowName(value == null ? "" : value.GetName());
    }
}
