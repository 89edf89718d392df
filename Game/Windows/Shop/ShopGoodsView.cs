// The content of the rotating shops: the goods of shop 0, and of shop 1
// once it is open for the player (its tab bar is hidden before), the
// renewal costs and the next renewal time of the shown tab, and the
// player's currencies and props. A renewal spends the refresh tokens when
// enough are held, else premium currency after a confirmation box; each
// renewal's reply reloads the view.
using System;
using System.Globalization;
using NuvraEngine;

public class ShopGoodsView : BehaviourBase
{
    public const int RefreshToken = 71131;
    public const int ShownPropA = 71151;
    public const int ShownPropB = 71150;
    public const int GoodsListMode = 6;
    public const string RefreshButton = "refresh";
    public const string RefreshButtonB = "refreshAlt";
    public const string TabButton0 = "tab0";
    public const string TabButton1 = "tab1";
    public const string CostPrefix = "x";
    // What a prop count reads while the player holds none of the prop.
    public const string Placeholder = "0";
    public const string HeaderBundleA = "ui/shop_header_a";
    public const string HeaderBundleB = "ui/shop_header_b";
    // The tab pictures: tab 0 plain and selected, tab 1 plain and selected.
    public static readonly string[] TabBundles = { "ui/shop_tab0", "ui/shop_tab0_on", "ui/shop_tab1", "ui/shop_tab1_on" };
    public const string ConfirmCancelKey = "shop_refresh_cancel";
    public const string ConfirmOkKey = "shop_refresh_ok";
    public const string ConfirmTextKey = "shop_refresh_confirm";
    public const string NotEnoughTextKey = "shop_refresh_not_enough";
    public const string RenewWithTokensKey = "shop_rotating_refresh_tokens";
    public const string RenewWithGemsKey = "shop_rotating_refresh_with_gems";

    public ShopGoodsListView goodsList;
    public UITextLabel premiumLabel;
    public UITextLabel moneyLabel;
    public UITextLabel propLabelA;
    public UITextLabel propLabelB;
    public ButtonBase partA;
    public ButtonBase partB;
    public UITextLabel tokenCostLabel;
    public UITextLabel tokenCostShadow;
    public UITextLabel refreshTimeLabel;
    public UITextLabel refreshTimeShadow;
    public UITextLabel currencyCostLabel;
    public UITextLabel currencyCostShadow;
    public UITextLabel tokenCountLabel;
    public UITextLabel tokenCountShadow;
    // The token's own name beside its mark and count, as the two props
    // under it stand by theirs.
    public UITextLabel tokenCaptionLabel;
    // The renewal button's words: what its tap spends now.
    public UITextLabel refreshCaption;
    public UITextureImage headerTextureA;
    public UITextureImage headerTextureB;
    public GameObject singleShopHeader;
    public GameObject tabBar;
    public UITextureImage[] tabWidgets = new UITextureImage[0];
    [NonSerialized] public Action<MessageHandle> refreshConfirmCallback;
    [NonSerialized] public int currentTab;
    [NonSerialized] public WindowBase ownerWindow;
    // Shop replies taken, for the owner and its tests.
    [NonSerialized] public int shopReplies;

    // The line the not-enough window shows; capturing nothing, it serves
    // every view.
    private static Action<MessageLineWindow> notEnoughInit;

    // Whether the tokens held pay the renewal.
    public static bool TokensPay(int held, int cost) { return held >= cost; }

    // What a renewal spends now: the tokens while they pay, else the gems
    // after the box's confirm; neither while the gems fall short too.
    public enum RenewalSpend { Tokens, Gems, Neither }

    public static RenewalSpend SpendOf(int tokensHeld, int tokenCost, long gems, int gemCost)
    {
        if (TokensPay(tokensHeld, tokenCost)) return RenewalSpend.Tokens;
        return gems >= gemCost ? RenewalSpend.Gems : RenewalSpend.Neither;
    }

    // The box's answer renews only when its confirm was pressed; its
    // cancel, or a box closed any other way, spends nothing.
    public static bool ConfirmRenews(MessageHandle handle) { return handle != null && handle.dismissed == 0 && handle.resultCode == 1; }

    public static bool IsSecondShopOpen() { return ShopRefreshTable.get_Instance().IsOpen(); }

    public void Start()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null)
        {
            if (headerTextureA != null) resources.LoadBundle(HeaderBundleA, headerTextureA);
            if (headerTextureB != null) resources.LoadBundle(HeaderBundleB, headerTextureB);
        }
        ShowTabState();
    }

    public void ShowTabState()
    {
        bool second = IsSecondShopOpen();
        if (tabBar != null) tabBar.SetActive(second);
        if (singleShopHeader != null) singleShopHeader.SetActive(!second);
        if (second) ShowTabPictures(1, 2);
    }

    private void ShowTabPictures(int first, int second)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || tabWidgets.Length < 2) return;
        if (tabWidgets[0] != null) resources.LoadBundle(TabBundles[first], tabWidgets[0]);
        if (tabWidgets[1] != null) resources.LoadBundle(TabBundles[second], tabWidgets[1]);
    }

    public void Init(WindowBase window)
    {
        ownerWindow = window;
        if (goodsList != null) goodsList.ownerWindow = window;
        if (partA != null) partA.ownerWindow = window;
        if (partB != null) partB.ownerWindow = window;
        RefreshHeader();
        RefreshShopInfoPort port = PortRegistry.get_Instance().GetPort<RefreshShopInfoPort>();
        // Shop 0 first; with the second shop open, shop 1 on the same port
        // before the view is drawn.
        port.Access(delegate
        {
            if (!IsSecondShopOpen()) OnShopInfo();
            else port.Access(OnShopInfo, 1);
        }, 0);
    }

    public void OnShopInfo()
    {
        // A reply after the view went away draws nothing.
        if (this == null) return;
        shopReplies++;
        refreshConfirmCallback = OnRefreshConfirm;
        RefreshHeader();
        RefreshCurrencies();
        ReloadGoods();
        MaskWindow.Unlock();
    }

    public void RefreshAll()
    {
        RefreshHeader();
        ReloadGoods();
    }

    private static void Show(UITextLabel label, UITextLabel shadow, string text)
    {
        if (label != null) label.text = text;
        if (shadow != null) shadow.text = text;
    }

    private static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

    public int TokenCost() { return ShopRefreshTable.get_Instance().GetTabValue(currentTab); }
    public int CurrencyCost() { return ShopRefreshTable.get_Instance().GetRefreshCost(currentTab); }

    public void RefreshHeader()
    {
        Show(tokenCostLabel, tokenCostShadow, CostPrefix + Number(TokenCost()));
        Show(currencyCostLabel, currencyCostShadow, CostPrefix + Number(CurrencyCost()));
        Show(refreshTimeLabel, refreshTimeShadow,
            ShopRefreshTable.get_Instance().GetNextRefreshTime(TimeKit.FromSeconds(GameUtil.GetServerTimeSeconds()), currentTab) ?? "");
        ShowRenewal();
    }

    // The renewal button says what its tap spends; while neither the
    // tokens nor the gems pay, it stands shut and its tap says so.
    public void ShowRenewal()
    {
        Player player = PlayerManager.GetInstance().player;
        if (player == null) return;
        RenewalSpend spend = SpendOf(StorageManager.GetInstance().GetPropCount(RefreshToken), TokenCost(), player.currency2, CurrencyCost());
        TextTableManager texts = TextTableManager.GetInstance();
        if (refreshCaption != null)
            refreshCaption.text = spend == RenewalSpend.Tokens
                ? texts.GetTextWithOneArg(RenewWithTokensKey, Number(TokenCost()))
                : texts.GetTextWithOneArg(RenewWithGemsKey, Number(CurrencyCost()));
        if (partA != null)
        {
            partA.offText = spend == RenewalSpend.Neither ? texts.GetText(NotEnoughTextKey) : null;
            partA.SetDisabled(spend == RenewalSpend.Neither);
        }
    }

    private static string PropText(int sid)
    {
        StorageManager storage = StorageManager.GetInstance();
        return storage.HasPropCount(sid, 1) ? Number(storage.GetPropCount(sid)) : Placeholder;
    }

    // A prop's name from the prop table; none for a prop the table lacks.
    public static string PropName(int sid)
    {
        try { return PropManager.GetInstance().CreatePropBySidCount(sid, 1).GetName() ?? ""; }
        catch (ConfigException) { return ""; }
    }

    public void RefreshCurrencies()
    {
        Player player = PlayerManager.GetInstance().player;
        if (premiumLabel != null) premiumLabel.text = Number(player.currency2);
        if (moneyLabel != null) moneyLabel.text = Number(player.currency1);
        Show(tokenCountLabel, tokenCountShadow, PropText(RefreshToken));
        if (tokenCaptionLabel != null) tokenCaptionLabel.text = PropName(RefreshToken);
        if (propLabelA != null) propLabelA.text = PropText(ShownPropA);
        if (propLabelB != null) propLabelB.text = PropText(ShownPropB);
        ShowRenewal();
    }

    public void ReloadGoods()
    {
        if (goodsList == null) return;
        System.Collections.Generic.List<Goods> goods = ShopManager.GetInstance().GetKind7View(currentTab);
        goodsList.Setup(goods, GoodsListMode, RefreshCurrencies, currentTab);
        goodsList.Reload(goods == null ? 0 : goods.Count);
    }

    public void OnButton(GameObject button)
    {
        if (button != null) OnButton(button.name);
    }

    public void OnButton(string name)
    {
        switch (name)
        {
            case RefreshButton:
            case RefreshButtonB:
                if (TokensPay(StorageManager.GetInstance().GetPropCount(RefreshToken), TokenCost()))
                {
                    SendRefresh();
                    return;
                }
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(InitRefreshConfirm);
                return;
            case TabButton0:
                SelectTab(0, 1, 2);
                return;
            case TabButton1:
                SelectTab(1, 0, 3);
                return;
            default:
                // A click the view has no use for (a goods row) still frees
                // the screen the click locked.
                MaskWindow.Unlock();
                return;
        }
    }

    private void SelectTab(int tab, int firstPicture, int secondPicture)
    {
        if (currentTab != tab)
        {
            currentTab = tab;
            ShowTabPictures(firstPicture, secondPicture);
            RefreshHeader();
            ReloadGoods();
        }
        MaskWindow.Unlock();
    }

    public void InitRefreshConfirm(MessageWindow box)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        box.Init(2, texts.GetText(ConfirmCancelKey), texts.GetText(ConfirmOkKey),
            texts.GetTextWithOneArg(ConfirmTextKey, Number(CurrencyCost())), refreshConfirmCallback ?? OnRefreshConfirm);
    }

    public void OnRefreshConfirm(MessageHandle handle)
    {
        if (!ConfirmRenews(handle)) return;
        if (PlayerManager.GetInstance().player.currency2 >= CurrencyCost())
        {
            SendRefresh();
            return;
        }
        if (notEnoughInit == null) notEnoughInit = ShowNotEnough;
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(notEnoughInit);
    }

    private static void ShowNotEnough(MessageLineWindow w)
    {
        w.AddMessage(TextTableManager.GetInstance().GetText(NotEnoughTextKey));
    }

    public void SendRefresh()
    {
        PortRegistry.get_Instance().GetPort<RefreshShopPort>().Refresh(OnShopInfo, currentTab);
    }
}
