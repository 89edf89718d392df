// A goods of the rotating shops bought through its buy window, against the
// local server: the row's tap opens the window on the goods (name, what a
// purchase brings, the gem price); 30 gems against a price of 30 leave buy
// on; the purchase closes the window, takes the gems, brings the goods and
// tells of it in a box; a row's second purchase past its limit of one is
// refused by the server, the window stays and the screen is free.
using System.Collections;
using NuvraEngine;

public class TavrekBuyScenarioDriver : ServedMenuDriver
{
    private static ShopGoodsEntryItem FirstRow(TavrekShopWindow w)
    {
        foreach (ShopGoodsEntryItem row in w.contentView.goodsList.GetComponentsInChildren<ShopGoodsEntryItem>())
            if (row.goods != null && row.gameObject.activeInHierarchy) return row;
        return null;
    }

    private IEnumerator OpenBuy(ShopGoodsEntryItem row, System.Action<TavrekBuyWindow> found)
    {
        Tap(row);
        TavrekBuyWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindPopup<TavrekBuyWindow>()), Patience)) yield return step;
        found(Settled(w) ? w : null);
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
        TapPath(shop, "Content/Pages/Goods/Page/Wallet/rotating");
        TavrekShopWindow tavrek = null;
        foreach (object step in UntilInPlace(() => Settled(tavrek = Windows.FindPopup<TavrekShopWindow>()) && tavrek.contentView.shopReplies > 0 && tavrek.contentView.goodsList.laidOut, Patience)) yield return step;
        if (!Settled(tavrek)) { Check(false, "the rotating shops opened"); Finish(); yield break; }

        Player player = PlayerManager.GetInstance().player;
        ShopGoodsEntryItem row = FirstRow(tavrek);
        if (row == null) { Check(false, "the rotating shop lists a goods"); Finish(); yield break; }
        TavrekBuyWindow w = null;
        yield return StartCoroutine(OpenBuy(row, x => w = x));
        if (w == null) { Check(false, "the row's tap opens the buy window"); Finish(); yield break; }
        Check(w.goods == row.goods && w.goods.sid == 701 && w.nameLabel.text == "Breakthrough Stone" && w.itemCountLabel.text == "x1"
            && w.priceLabel.text == "30" && w.currencyIcon.spriteName == "currency_gem" && w.shopIndex == 0,
            "the window shows the goods, one a purchase, 30 gems: " + w.nameLabel.text + " " + w.itemCountLabel.text + " " + w.priceLabel.text + " " + w.currencyIcon.spriteName);
        Check(player.currency2 == 30 && !w.buyButton.disabled, "30 gems pay a price of 30: buy stays on");
        // The window frames the goods as their row does, on the same side of the icon.
        Check(w.qualityFrame.spriteName == row.qualityFrame.spriteName
            && w.qualityFrame.depth - w.iconTexture.depth == row.qualityFrame.depth - row.iconTexture.depth,
            "the window's frame is the row's: " + w.qualityFrame.spriteName + " " + row.qualityFrame.spriteName);

        int held = StorageManager.GetInstance().GetPropCount(71150);
        TapPath(w, "Content/buy");
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => Settled(box = Windows.FindPopup<MessageWindow>()), Patience)) yield return step;
        Check(Settled(box) && Windows.FindPopup<TavrekBuyWindow>() == null, "the purchase closes the buy window and tells of it in a box");
        Check(player.currency2 == 0 && row.goods.boughtCount == 1 && StorageManager.GetInstance().GetPropCount(71150) == held + 1
            && box != null && box.text.Contains("Breakthrough Stone"),
            "the purchase took the 30 gems and brought the stone: " + player.currency2 + " " + row.goods.boughtCount + " " + (box == null ? "" : box.text));
        if (box == null) { Finish(); yield break; }
        Tap(box.singleButton);
        foreach (object step in UntilInPlace(() => Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        Check(tavrek.contentView.premiumLabel.text == "0", "the box's close shows the view's gems anew: " + tavrek.contentView.premiumLabel.text);

        // No gems left: the window opens with buy off.
        yield return StartCoroutine(OpenBuy(row, x => w = x));
        if (w == null) { Finish(); yield break; }
        Check(w.buyButton.disabled, "0 gems against 30: buy is off");
        // With the gems the client believes in, the server still refuses a
        // second purchase past the limit of one: a line, the window stays,
        // the screen free, nothing counted.
        player.currency2 = 30;
        w.RefreshAffordability();
        Check(!w.buyButton.disabled, "buy on again for 30 gems");
        TapPath(w, "Content/buy");
        MessageLineWindow line = null;
        foreach (object step in UntilInPlace(() => (line = Windows.FindPopup<MessageLineWindow>()) != null && Free(), Patience)) yield return step;
        Check(line != null && Free() && Windows.FindPopup<TavrekBuyWindow>() == w && row.goods.boughtCount == 1,
            "the refused purchase: a line, the window stays, the screen free, one purchase counted");
        player.currency2 = 0;
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<TavrekBuyWindow>() == null && Settled(tavrek), Patience)) yield return step;
        Check(Windows.FindPopup<TavrekBuyWindow>() == null && Settled(tavrek), "the close goes back to the rotating shops");
        TapPath(tavrek, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<TavrekShopWindow>() == null && Settled(shop), Patience)) yield return step;
        Check(Settled(shop), "the rotating shops' close goes back to the shop");
        Finish();
    }
}
