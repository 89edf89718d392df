// The shop: its plain goods page, with the player's gems, and the way to
// the rotating shops. A goods row asks the buy box how many; the count
// chosen is bought on the server and the page shows the balance anew.
using System;
using NuvraEngine;

public class ShopWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    // The rotating shops, in a popup over this window, which their close
    // shows again.
    public const string RotatingName = "rotating";
    public const string BoughtKey = "store_goods_bought";

    public ShopPageView pageView;
    // The goods row the page's list is made of.
    public GameObject itemPrefab;
    [NonSerialized] public bool pageStarted;

    public GameObject ItemPrefab { get { return itemPrefab; } }

    // The page asks for its list once; coming back from another window
    // shows what it has.
    public override void OnBegin()
    {
        if (pageView != null && !pageStarted)
        {
            pageStarted = true;
            pageView.Init(this);
        }
        MaskWindow.Unlock();
    }

    public void RefreshBalance()
    {
        if (pageView != null) pageView.RefreshBalance();
    }

    public override void ButtonClicked(GameObject button)
    {
        ShopGoodsItem row = button == null ? null : button.GetComponent<ShopGoodsItem>();
        if (row != null)
        {
            if (row.goods != null) BuyGoods(row);
            else MaskWindow.Unlock();
            return;
        }
        base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == RotatingName)
        {
            WindowManager.get_Instance().OpenPopup<TavrekShopWindow>();
            return;
        }
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }

    // Up to the purchases left, or the box's default without a limit.
    public void BuyGoods(ShopGoodsItem row)
    {
        Goods goods = row.goods;
        int left = goods.GetRemainingBuyCount();
        Action<MessageHandle> chosen = delegate(MessageHandle h) { OnBuyChosen(row, goods, h); };
        WindowManager.get_Instance().OpenPopupWithCallback<BuyWindow>(delegate(BuyWindow w)
        {
            if (left < 0) w.InitDefault(goods, goods.GetCostType(), chosen);
            else w.Init(goods, left, 1, goods.GetCostType(), chosen);
        });
    }

    public static void OnBuyChosen(ShopGoodsItem row, Goods goods, MessageHandle h)
    {
        if (h == null || h.dismissed == 1 || h.value < 1) return;
        PortRegistry.get_Instance().GetPort<BuyCountPort>().Access(goods.sid, h.value, delegate(int id, int n)
        {
            goods.boughtCount += n;
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithTwoArgs(BoughtKey, goods.GetName(),
                (goods.GetItemCount() * n).ToString(System.Globalization.CultureInfo.InvariantCulture)));
            // The row's page, which is gone once the window has closed.
            if (row != null && row.refreshCallback != null) row.refreshCallback();
        });
    }
}
