// The item shop, with the row of the player's gift boxes: the goods on sale
// in one list, the props the player holds in the other.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StoreWindow : WindowBase, IItemListOwner
{
    public GiftBoxStrip giftBoxStrip;
    public ItemScrollListA goodsList;
    public ItemScrollListB propList;
    public GameObject itemPrefab;
    // The prop list's row.
    public GameObject propItemPrefab;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    public const string LevelShopButton = "levelShop";
    public const string ShopButton = "shop";
    public const string SiftButton = "sift";
    public const string SellButton = "sell";
    public const string SiftTextKey = "store_sift";
    // The goods list shows the level shop instead of the general shop.
    [System.NonSerialized] public bool levelShopShown;

    // The level shop can be renewed now at no price: its list has come and
    // the next renewal costs nothing.
    public static bool CanRefreshFree()
    {
        ShopManager shops = ShopManager.GetInstance();
        return shops.levelShopKnown && shops.levelShopRefreshCost <= 0;
    }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (giftBoxStrip != null) giftBoxStrip.Init(this);
        ShowLists();
    }

    // The shop's goods, then what the player holds; a list without data is
    // left as it was.
    public void ShowLists()
    {
        if (goodsList != null)
        {
            goodsList.ownerWindow = this;
            ShopManager shops = ShopManager.GetInstance();
            List<Goods> goods = levelShopShown ? shops.GetKind2Goods() : shops.GetKind1View();
            goodsList.SetItemsIfAny(goods == null ? null : goods.ConvertAll(g => (object)g).ToArray());
        }
        if (propList != null)
        {
            propList.ownerWindow = this;
            if (propItemPrefab != null) propList.rowPrefab = propItemPrefab;
            // The props as the prop list's filter sifts and orders them.
            List<object> props = new List<object>();
            SortCondition condition = SortConditionManager.GetInstance().GetCondition(SiftPropWindow.ListKind);
            foreach (Prop p in SortManager.GetInstance().SortProps(StorageManager.GetInstance().GetPropItems(), condition)) props.Add(p);
            propList.SetItems(props.ToArray());
        }
    }

    // The lists shown again, after what the bag holds has changed or the
    // prop filter changed what they show.
    public void RefreshTab() { ShowLists(); }

    // Hidden behind another window the row goes on dropping its boxes; the
    // store's own close stops it.
    public override void OnClosed()
    {
        if (closeRequested && giftBoxStrip != null) giftBoxStrip.StopTimer();
        base.OnClosed();
    }

    public const string ExpandButton = "expand";
    [System.NonSerialized] public int expansions;

    public override void ButtonClicked(GameObject button)
    {
        // A prop row shows its detail itself, and its use button uses it; a
        // goods row shows what it sells, and its buy button buys.
        if (button != null && (button.GetComponent<PropListItem>() != null || button.GetComponent<PropUseButton>() != null)) return;
        if (button != null && (button.GetComponent<ShopGoodsItem>() != null || button.GetComponent<GoodsBuyButton>() != null)) return;
        StoreItem row = button == null ? null : button.GetComponent<StoreItem>();
        if (row != null && row.prop != null)
        {
            Prop shown = row.prop;
            WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(shown); });
            return;
        }
        if (row != null && row.goods != null)
        {
            BuyGoods(row.goods);
            return;
        }
        if (row != null)
        {
            MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public const string BoughtKey = "store_goods_bought";

    // A goods row asks the buy box how many (up to the purchases left, or
    // a hundred without a limit); the count chosen is bought on the server
    // and the lists show what it brought.
    public void BuyGoods(Goods goods)
    {
        StoreWindow self = this;
        int left = goods.GetRemainingBuyCount();
        Action<MessageHandle> bought = delegate(MessageHandle h) { self.OnBuyChosen(goods, h); };
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            if (left < 0) w.InitDefault(goods, goods.GetCostType(), bought);
            else w.Init(goods, left, 1, goods.GetCostType(), bought);
        });
    }

    public void OnBuyChosen(Goods goods, MessageHandle h)
    {
        if (h.dismissed == 1 || h.value < 1) return;
        StoreWindow self = this;
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, h.value, delegate(int id, int n)
        {
            goods.boughtCount += n;
            WindowManager.get_Instance().ShowMessageLine(
                TextTableManager.GetInstance().GetTextWithTwoArgs(BoughtKey, goods.GetName(), (goods.GetItemCount() * n).ToString(System.Globalization.CultureInfo.InvariantCulture)));
            if (!self.isDestroyed) self.ShowLists();
        });
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == GiftBoxWindowBase.CloseName) CloseWindow();
        else if (buttonName == SiftButton) SiftPropWindow.Open();
        // The equipment's sell screen over the store, whose close shows it
        // again.
        else if (buttonName == SellButton)
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<SellWindow>(delegate(SellWindow w) { w.Init(SellWindow.EquipMode); });
        else if (buttonName == ShopButton) WindowManager.get_Instance().OpenWindowHidePrevious<ShopWindow>();
        else if (buttonName == LevelShopButton)
        {
            StoreWindow self = this;
            PortRegistry.get_Instance().GetPort<LevelShopPort>().Access(delegate
            {
                MaskWindow.Unlock();
                if (self.isDestroyed) return;
                self.levelShopShown = true;
                self.ShowLists();
            });
        }
        else if (buttonName == ExpandButton)
        {
            StoreWindow self = this;
            PortRegistry.get_Instance().GetPort<StorageExpandPort>().Access(delegate { self.expansions++; });
        }
    }
}
