// The plain goods page of the shop window: it asks the server for the
// shops' bought counts, lists the plain shop's goods and shows the
// player's gems under the rows shown. A purchase from the list shows the
// balance anew; the list itself is left as it is.
using System;
using NuvraEngine;

public class ShopPageView : BehaviourBase
{
    public const int ListMode = 1;

    public ShopItemListView goodsList;
    public UITextLabel balanceLabel;
    // A control of the page that takes taps for the window.
    public ButtonBase ownedPart;
    // The gems held and the button to the rotating shops: they stand under
    // the rows the list shows, so that a short list leaves no empty rows
    // between its goods and the wallet.
    public GameObject wallet;
    public const float WalletGap = 34f;
    // Handed to every goods item through the list.
    public int itemExtra;
    [NonSerialized] public int balanceShows;
    // The current activity notice of kind 5, handed on by the shop window.
    [NonSerialized] public Notice notice;

    public void Init(WindowBase window)
    {
        if (goodsList != null) goodsList.ownerWindow = window;
        if (ownedPart != null) ownedPart.SetOwnerWindow(window);
        ShopListPort port = PortRegistry.get_Instance().GetPort<ShopListPort>();
        if (port != null) port.Access(OnShopList);
    }

    public void RefreshAll()
    {
        ReloadGoods();
        RefreshBalance();
    }

    public void OnShopList()
    {
        if (this == null) return;
        RefreshBalance();
        ReloadGoods();
    }

    public void RefreshBalance()
    {
        if (this == null || balanceLabel == null) return;
        balanceShows++;
        balanceLabel.text = PlayerManager.GetInstance().player.currency2.ToString(System.Globalization.CultureInfo.InvariantCulture);
    }

    public void ReloadGoods()
    {
        if (goodsList == null) return;
        System.Collections.Generic.List<Goods> goods = ShopManager.GetInstance().GetShopGoods();
        goodsList.Setup(goods, RefreshBalance, ListMode);
        goodsList.extra = itemExtra;
        goodsList.Reload(goods == null ? 0 : goods.Count);
        PlaceWallet(goods == null ? 0 : goods.Count);
    }

    public void PlaceWallet(int count)
    {
        if (wallet == null || goodsList == null) return;
        int rows = Math.Max(1, Math.Min(goodsList.visibleRows, (count + goodsList.columns - 1) / Math.Max(1, goodsList.columns)));
        float lastRowBottom = goodsList.transform.localPosition.y - (rows - 1) * goodsList.cellHeight - goodsList.cellHeight / 2f;
        Vector3 at = wallet.transform.localPosition;
        wallet.transform.localPosition = new Vector3(at.x, lastRowBottom - WalletGap, at.z);
    }
}
