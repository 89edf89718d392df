// One goods of a refreshable shop tab: its name; a tap opens the goods'
// buy window for the tab's shop, and a purchase there shows the row and
// its view's balances anew.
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

    public void Refresh()
    {
        if (this == null) return;
        Set(goods, refreshCallback, tab);
        if (refreshCallback != null) refreshCallback();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (goods == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ShopGoodsEntryItem self = this;
        int shop = tab;
        WindowManager.get_Instance().OpenPopupWithCallback<TavrekBuyWindow>(delegate(TavrekBuyWindow w) { w.Init(self, shop); });
    }
}
