// The rotating shops in the running game, reached from the store's shop:
// while the second shop is closed (the player is below its level) the tab
// bar is hidden and only shop 0 is shown, and a goods row opens its buy
// window; once it is open both shops are
// asked for and the tabs switch between them. Without refresh tokens a
// renewal asks first: the box's cancel spends nothing, its confirm renews
// for the gems held, and a renewal the gems cannot pay only says so. The
// closes go back through the shop and the store to the menu.
using System;
using System.Collections;
using NuvraEngine;

public class RotatingShopScenarioDriver : ServedMenuDriver
{
    private IEnumerator Open(ShopWindow shop, Action<TavrekShopWindow> found)
    {
        TapPath(shop, "Content/Pages/Goods/Page/Wallet/rotating");
        TavrekShopWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindPopup<TavrekShopWindow>()) && w.contentView.shopReplies > 0 && w.contentView.goodsList.laidOut, Patience)) yield return step;
        Check(Settled(w) && w.contentView.shopReplies > 0, "the rotating shops opened with their goods");
        found(Settled(w) ? w : null);
    }

    private IEnumerator Close(TavrekShopWindow w, ShopWindow shop)
    {
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<TavrekShopWindow>() == null && Settled(shop), Patience)) yield return step;
        Check(Windows.FindPopup<TavrekShopWindow>() == null && Settled(shop), "the close goes back to the shop");
    }

    private IEnumerator Box(Action<MessageWindow> found)
    {
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => Settled(box = Windows.FindPopup<MessageWindow>()), Patience)) yield return step;
        found(Settled(box) ? box : null);
    }

    private static int Rows(TavrekShopWindow w)
    {
        int n = 0;
        foreach (ShopGoodsEntryItem row in w.contentView.goodsList.GetComponentsInChildren<ShopGoodsEntryItem>())
            if (row.goods != null && row.gameObject.activeInHierarchy) n++;
        return n;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        TapPath(menu, "Content/Panels/Group1/Store");
        StoreWindow store = null;
        foreach (object step in UntilInPlace(() => Settled(store = Windows.FindWindow<StoreWindow>()), Patience)) yield return step;
        TapPath(store, "Content/shop");
        ShopWindow shop = null;
        foreach (object step in UntilInPlace(() => Settled(shop = Windows.FindWindow<ShopWindow>()), Patience)) yield return step;
        if (!Settled(shop)) { Check(false, "the shop opened from the store"); Finish(); yield break; }

        // Below the second shop's level: no tabs, shop 0 alone.
        TavrekShopWindow w = null;
        yield return StartCoroutine(Open(shop, x => w = x));
        if (w == null) { Finish(); yield break; }
        ShopGoodsView view = w.contentView;
        Player player = PlayerManager.GetInstance().player;
        Check(!view.tabBar.activeSelf && view.singleShopHeader.activeSelf && view.shopReplies == 1 && view.currentTab == 0,
            "the second shop closed: the tab bar hidden, shop 0 asked for once");
        Check(Rows(w) == 1 && view.tokenCostLabel.text == "x1" && view.tokenCostShadow.text == "x1" && view.currencyCostLabel.text == "x20"
            && view.premiumLabel.text == "20" && view.moneyLabel.text == player.currency1.ToString() && view.tokenCountLabel.text == "0"
            && view.refreshTimeLabel.text.Length > 0 && view.goodsList.ownerWindow == w && view.partA.ownerWindow == w,
            "shop 0 offers its one goods, a renewal costs a token or 20 gems, no token is held: "
            + Rows(w) + " " + view.tokenCostLabel.text + " " + view.currencyCostLabel.text + " " + view.tokenCountLabel.text + " " + view.refreshTimeLabel.text);
        // The header's two costs are a renewal's, and say so ahead of them.
        Transform costCaption = view.transform.Find("Costs/CostCaption");
        UITextLabel costWords = costCaption == null ? null : costCaption.GetComponent<UITextLabel>();
        Check(costWords != null && costWords.text == "Renewal costs" && costCaption.gameObject.activeInHierarchy,
            "the header's costs stand behind their caption: " + (costWords == null ? "no caption" : costWords.text));
        Check(view.tokenCaptionLabel != null && view.tokenCaptionLabel.text == "Renewal Token" && view.tokenCaptionLabel.gameObject.activeInHierarchy,
            "the tokens held stand by the token's name: " + (view.tokenCaptionLabel == null ? "no caption" : view.tokenCaptionLabel.text));
        // With no token held the renewal button says it spends the gems,
        // which pay it: it stands open.
        Check(view.refreshCaption.text == "Renew for gems x20" && !view.partA.disabled,
            "the renewal button names the gems it spends: " + view.refreshCaption.text + (view.partA.disabled ? ", shut" : ""));
        // The row shows what it sells: the breakthrough stone in the
        // stone's quality frame, one a purchase, 30 by the gem's mark, none
        // of its one bought.
        ShopGoodsEntryItem goodsRow = null;
        foreach (ShopGoodsEntryItem row in view.goodsList.GetComponentsInChildren<ShopGoodsEntryItem>())
            if (row.goods != null) { goodsRow = row; break; }
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;
        Texture picture = goodsRow == null || goodsRow.iconTexture == null ? null : goodsRow.iconTexture.mainTexture;
        Check(goodsRow != null && goodsRow.nameLabel.text == "Breakthrough Stone" && goodsRow.countLabel.text == "x1" && goodsRow.priceLabel.text == "30"
            && goodsRow.currencyIcon.spriteName == "currency_gem" && goodsRow.currencyIcon.gameObject.activeInHierarchy
            && goodsRow.qualityFrame.spriteName == "quality_frame_3_a" && goodsRow.limitLine.activeSelf && goodsRow.limitLabel.text == "0/1"
            && picture != null && picture.name == "item_icon_150",
            "the goods row shows its picture, name, count, price by its currency and purchases: " + (goodsRow == null ? "no row"
                : goodsRow.nameLabel.text + " " + goodsRow.countLabel.text + " " + goodsRow.currencyIcon.spriteName + " " + goodsRow.priceLabel.text
                  + " " + goodsRow.qualityFrame.spriteName + " " + goodsRow.limitLabel.text + " " + (picture == null ? "no picture" : picture.name)));
        // A goods row opens its buy window; 20 gems do not pay its 30, so
        // buy is off; the window's close shows the shops again.
        foreach (ShopGoodsEntryItem row in view.goodsList.GetComponentsInChildren<ShopGoodsEntryItem>())
            if (row.goods != null) { Tap(row); break; }
        TavrekBuyWindow buy = null;
        foreach (object step in UntilInPlace(() => Settled(buy = Windows.FindPopup<TavrekBuyWindow>()), Patience)) yield return step;
        Check(Settled(buy) && buy.priceLabel.text == "30" && buy.buyButton.disabled, "the row's buy window: 30 gems asked of 20, buy off");
        if (buy != null) TapPath(buy, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<TavrekBuyWindow>() == null && Settled(w), Patience)) yield return step;
        Check(Windows.FindPopup<TavrekBuyWindow>() == null && Settled(w) && view.shopReplies == 1, "the buy window's close shows the shops again");
        yield return StartCoroutine(Close(w, shop));

        // The second shop open: shop 0, then shop 1, and the tabs.
        int openLevel = ShopRefreshTable.openLevel;
        ShopRefreshTable.openLevel = 1;
        yield return StartCoroutine(Open(shop, x => w = x));
        if (w == null) { Finish(); yield break; }
        view = w.contentView;
        Check(view.tabBar.activeSelf && !view.singleShopHeader.activeSelf && view.shopReplies == 1,
            "the second shop open: the tab bar shows, one drawing after both shops came");
        TapPath(w, "Content/View/Tabs/tab1");
        foreach (object step in UntilInPlace(() => Free() && view.currentTab == 1, Patience)) yield return step;
        Check(view.currentTab == 1 && view.goodsList.tab == 1 && view.tokenCostLabel.text == "x2" && view.currencyCostLabel.text == "x30",
            "tab 1 shows the second shop's costs: " + view.tokenCostLabel.text + " " + view.currencyCostLabel.text);
        // The tab already shown sends nothing and keeps the list.
        int replies = view.shopReplies;
        TapPath(w, "Content/View/Tabs/tab1");
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(view.currentTab == 1 && view.shopReplies == replies && Free(), "the shown tab again only frees the screen");
        TapPath(w, "Content/View/Tabs/tab0");
        foreach (object step in UntilInPlace(() => Free() && view.currentTab == 0, Patience)) yield return step;
        Check(view.currentTab == 0 && Rows(w) == 1, "tab 0 shows shop 0's goods again");

        // No token: the renewal asks; cancel spends nothing.
        TapPath(w, "Content/View/refresh");
        MessageWindow box = null;
        yield return StartCoroutine(Box(b => box = b));
        if (box == null) { Check(false, "the renewal asks before spending gems"); Finish(); yield break; }
        Tap(box.dismissButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        Check(player.currency2 == 20 && view.shopReplies == replies, "the box's cancel renews nothing: " + player.currency2);

        // Confirmed with 20 gems, exactly the price: renewed for them.
        TapPath(w, "Content/View/refresh");
        yield return StartCoroutine(Box(b => box = b));
        if (box == null) { Finish(); yield break; }
        Tap(box.confirmButton);
        foreach (object step in UntilInPlace(() => Free() && view.shopReplies == replies + 1 && player.currency2 == 0 && view.premiumLabel.text == "0", Patience)) yield return step;
        Check(view.shopReplies == replies + 1 && player.currency2 == 0 && view.premiumLabel.text == "0" && view.currencyCostLabel.text == "x50",
            "the renewal took the 20 gems and the next one costs 50: " + player.currency2 + " " + view.currencyCostLabel.text);

        // The next renewal cannot be paid: the button stands shut under its
        // price, and its tap says why in one line, with no box and nothing sent.
        Check(view.partA.disabled && view.refreshCaption.text == "Renew for gems x50",
            "neither tokens nor gems pay the next renewal: its button shut, " + view.refreshCaption.text);
        UICamera events = UICamera.FindCameraForLayer(view.partA.gameObject.layer);
        UIWidget face = view.partA.GetComponent<UIWidget>();
        Vector3 middle = events.ownCamera.WorldToScreenPoint((face.worldCorners[0] + face.worldCorners[2]) * 0.5f);
        GameObject under = UICamera.Raycast(new Vector3(middle.x, middle.y, 0f)) ? UICamera.pointerTarget : null;
        if (under != null) UICamera.Notify(under, UICamera.ClickEvent, null);
        MessageLineWindow line = null;
        foreach (object step in UntilInPlace(() => (line = Windows.FindPopup<MessageLineWindow>()) != null, Patience)) yield return step;
        string said = line == null || line.shownLines.Count == 0 ? "" : line.shownLines[line.shownLines.Count - 1].Key;
        Check(under == view.partA.gameObject && said == "No renewal token and not enough gems to renew the goods."
            && Windows.FindPopup<MessageWindow>() == null && view.shopReplies == replies + 1,
            "gems short of the price: the line says so, no box opens and nothing is sent: " + said);
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;

        ShopRefreshTable.openLevel = openLevel;
        yield return StartCoroutine(Close(w, shop));
        TapPath(shop, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<ShopWindow>() == null && Settled(store), Patience)) yield return step;
        Check(Settled(store), "the shop's close goes back to the store");
        Finish();
    }
}
