// The star-soul shop: the player's star points and the goods they buy. The
// page asks the shops' state each time it opens and shows, from the reply,
// the star-soul shop's goods that star points pay for, a shop goods row
// each, made of the star-soul window's goods row.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulShopPanel : BehaviourBase
{
    public const int ShopKind = 5;
    public const string PointsFormat = "{0}";

    public UITextLabel pointsLabel;
    public ShopItemListView container;

    public void Open(WindowBase owner)
    {
        PortRegistry.get_Instance().GetPort<ShopListPort>().Access(OnShopList);
        if (container != null) container.ownerWindow = owner;
        MaskWindow.Unlock();
    }

    public void OnShopList()
    {
        if (this == null) return;
        ShowPoints();
        if (container == null) return;
        List<Goods> goods = ShopManager.PaidIn(ShopManager.GetInstance().GetGoods(ShopKind), BuyWindow.StarSoulPoints);
        container.Setup(goods, OnShopList, GoodsShopRow.StarSoulShop);
        container.Reload(goods.Count);
    }

    public void ShowPoints()
    {
        if (pointsLabel != null) pointsLabel.text = string.Format(PointsFormat, StarSoulManager.GetInstance().GetPoints());
    }
}
