// One goods entry of the expedition shop: its icon, name and price, and the
// sold-out mark once its limit is bought; a tap opens its buy window, sold
// out or not.
using NuvraEngine;

public class ExpeditionShopItem : ButtonBase
{
    public GameObject soldOutMark;
    public UITextLabel priceLabel;
    public GoodsIconButton icon;
    public UITextLabel nameLabel;

    [System.NonSerialized] public Goods goods;

    public static bool IsSoldOut(Goods g)
    {
        int limit = g.GetBuyLimit();
        return limit > 0 && g.boughtCount >= limit;
    }

    public void SetGoods(Goods value)
    {
        goods = value;
        Refresh();
    }

    public void Refresh()
    {
        if (goods == null) return;
        if (soldOutMark != null) soldOutMark.SetActive(IsSoldOut(goods));
        if (icon != null) icon.SetPrize(PrizeSample.ConstructFromValues(goods.GetGoodsType(), goods.GetPropSid(), goods.GetItemCount()));
        if (nameLabel != null) nameLabel.text = goods.GetName();
        if (priceLabel != null) priceLabel.text = goods.GetUnitPrice().ToString();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Goods shown = goods;
        if (shown == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<ExpeditionBuyWindow>(delegate(ExpeditionBuyWindow w) { w.Init(shown); });
    }
}
