// The star-soul shop: the player's star points and the goods they buy. The
// page asks the shops' state each time it opens and shows the star-soul
// shop's goods from the reply.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulShopPanel : BehaviourBase
{
    public const int ShopKind = 5;
    public const string PointsFormat = "{0}";

    public UITextLabel pointsLabel;
    public StarSoulGoodsList container;

    public void Open(WindowBase owner)
    {
        PortRegistry.get_Instance().GetPort<ShopListPort>().Access(OnShopList);
        if (container != null) { container.ownerWindow = owner; container.panel = this; }
        MaskWindow.Unlock();
    }

    public void OnShopList()
    {
        if (this == null) return;
        ShowPoints();
        if (container == null) return;
        List<Goods> goods = ShopManager.GetInstance().GetGoods(ShopKind) ?? new List<Goods>();
        container.goods = goods;
        container.Reload(goods.Count);
    }

    public void ShowPoints()
    {
        if (pointsLabel != null) pointsLabel.text = string.Format(PointsFormat, StarSoulManager.GetInstance().GetPoints());
    }
}

// The shop's goods, one row each.
public class StarSoulGoodsList : ScrollItemContainer
{
    public GameObject rowPrefab;
    [NonSerialized] public List<Goods> goods = new List<Goods>();
    [NonSerialized] public StarSoulShopPanel panel;

    public override void CreateItem(int i)
    {
        if (i < 0 || i >= goods.Count || rowPrefab == null) return;
        MakeItem(i, rowPrefab);
        FillItem(items[i], i);
    }

    public override void FillItem(GameObject item, int dataIndex)
    {
        if (item == null || dataIndex < 0 || dataIndex >= goods.Count) return;
        StarSoulGoodsRow row = item.GetComponent<StarSoulGoodsRow>();
        if (row != null) row.Show(goods[dataIndex], this);
    }
}

// One goods: its name, its price in star points and the button that buys
// one; the button is off while the points do not reach the price.
public class StarSoulGoodsRow : MonoBehaviour
{
    public const string BoughtTextKey = "star_soul_shop_bought";

    public UITextLabel nameLabel;
    public UITextLabel priceLabel;
    public ButtonBase buyButton;
    [NonSerialized] public Goods goods;
    [NonSerialized] public StarSoulGoodsList list;

    public void Show(Goods shown, StarSoulGoodsList owner)
    {
        goods = shown;
        list = owner;
        if (nameLabel != null) nameLabel.text = shown.GetName();
        if (priceLabel != null) priceLabel.text = shown.GetUnitPrice().ToString();
        if (buyButton == null) return;
        buyButton.SetOwnerWindow(owner.ownerWindow as WindowBase);
        buyButton.SetDisabled(StarSoulManager.GetInstance().GetPoints() < shown.GetUnitPrice());
        buyButton.lockOnClick = false;
        buyButton.clickCallback = delegate { Buy(); };
    }

    public void Buy()
    {
        if (goods == null || buyButton == null || buyButton.disabled) { MaskWindow.Unlock(); return; }
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, 1, BuyCountPort.StarSoulShop, delegate(int id, int count)
        {
            WindowManager.get_Instance().ShowMessageLine(BehaviourBase.GetText(BoughtTextKey, goods == null ? "" : goods.GetName()));
            if (list != null && list.panel != null) list.panel.OnShopList();
        });
        MaskWindow.Unlock();
    }
}
