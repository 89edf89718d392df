// The shop: its plain goods page, with the player's gems, and the way to
// the rotating shops. A goods row buys through its own buy button and
// shows the balance anew after a purchase.
using System;
using NuvraEngine;

public class ShopWindow : WindowBase, IItemListOwner
{
    public const string CloseName = "close";
    // The rotating shops, in a popup over this window, which their close
    // shows again.
    public const string RotatingName = "rotating";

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

    public void RefreshAll()
    {
        if (pageView != null) pageView.RefreshAll();
    }

    // A goods row shows its detail itself, and its buy button buys.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && (button.GetComponent<ShopGoodsItem>() != null || button.GetComponent<GoodsBuyButton>() != null)) return;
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
}
