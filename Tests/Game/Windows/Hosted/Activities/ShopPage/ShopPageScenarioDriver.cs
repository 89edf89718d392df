// The shop window in the running game: opened from the store's button, its
// page asks for the shops' bought counts, lists the general shop's goods on
// their prefab rows and shows the gems held. A row's tap shows the detail
// of what it sells; a coin pouch bought through the row's buy button and
// the buy box is told in a box whose close shows the balance the server
// left; the shop opened again
// reads the server's count of what was bought; the closes go back through
// the store to the menu.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using NuvraEngine;

public class ShopPageScenarioDriver : ServedMenuDriver
{
    // The general shop's goods: the stamina potion (50 gems) and the coin
    // pouch (20 gems, no limit). The new player holds 20 gems.
    public const int PouchSid = 2;

    private static GoodsShopRow Row(ShopWindow w, int sid)
    {
        foreach (GoodsShopRow row in w.pageView.goodsList.GetComponentsInChildren<GoodsShopRow>())
            if (row.goods != null && row.goods.sid == sid && row.gameObject.activeInHierarchy) return row;
        return null;
    }

    private IEnumerator OpenShop(StoreWindow store, Action<ShopWindow> found)
    {
        TapPath(store, "Content/shop");
        ShopWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<ShopWindow>()) && w.pageView.balanceShows > 0 && Row(w, PouchSid) != null, Patience))
            yield return step;
        found(Settled(w) && Row(w, PouchSid) != null ? w : null);
    }

    private static Dictionary<int, string> SwitchRows()
    {
        TimedSwitchManager switches = TimedSwitchManager.GetInstance();
        Dictionary<int, string> rows = new Dictionary<int, string>();
        foreach (int id in switches.GetAllSids()) rows[id] = switches.GetRow(id);
        return rows;
    }

    // The switch table made again from its rows, one row put in its id's
    // place; null puts the rows back as they were.
    private static void SetSwitchRows(Dictionary<int, string> rows, string replacing)
    {
        TimedSwitchManager switches = TimedSwitchManager.GetInstance();
        int replaced = replacing == null ? -1 : GameUtil.ParseInt(replacing.Split('|')[0]);
        switches.Clear();
        foreach (KeyValuePair<int, string> row in rows) switches.ParseRow(row.Key == replaced ? replacing : row.Value);
        if (replaced >= 0 && !rows.ContainsKey(replaced)) switches.ParseRow(replacing);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        // The timed storage's switch opened for the store's first show (the
        // road's clock stands before its date), and a timed item held for an
        // hour: the props tab's line tells it.
        Dictionary<int, string> switchRows = SwitchRows();
        SetSwitchRows(switchRows, StoreWindow.TimedStorageSwitch + "|1|0|0|timed items");
        TimedItem timed = new TimedItem();
        timed.entryId = "road-timed";
        timed.expireTime = GameUtil.GetServerTimeSeconds() + 3600;
        StorageManager.GetInstance().tempItems.Hold(timed);
        int timedHeld = StorageManager.GetInstance().GetUnexpiredTempItems().Count;
        TapPath(menu, "Content/Panels/Group1/Store");
        StoreWindow store = null;
        foreach (object step in UntilInPlace(() => Settled(store = Windows.FindWindow<StoreWindow>()), Patience)) yield return step;
        if (!Settled(store)) { Check(false, "the store opened"); Finish(); yield break; }

        // The storehouse's props tab, left and chosen again with the bag
        // unchanged, keeps its list and only rewrites its count; the
        // equipment tab shows its sell and resolve buttons, the props tab
        // hides them.
        SetSwitchRows(switchRows, null);
        string timedLine = store.timedPanel.label.text;
        Check(store.timedPanel.gameObject.activeSelf && store.timedPanel.tickTimer != null && store.timedPanel.tickTimer.IsRunning
            && timedLine.StartsWith("Timed items: " + timedHeld + ", the next ends in ") && timedLine.EndsWith("."),
            "the props tab tells the timed storage with its timer running: " + timedLine);
        int rebuilds = store.propRebuilds;
        TapPath(store, "Content/Tabs/2");
        foreach (object step in UntilInPlace(() => store.SelectedTab == StoreWindow.EquipTab && Free(), Patience)) yield return step;
        Check(!store.timedPanel.gameObject.activeSelf, "the equipment tab hides the timed storage's line");
        Check(store.sellObject.activeSelf && store.resolveObject.activeSelf && !store.propList.gameObject.activeSelf && store.equipList.gameObject.activeSelf,
            "the equipment tab shows its list with its sell and resolve buttons");
        TapPath(store, "Content/Tabs/1");
        foreach (object step in UntilInPlace(() => store.SelectedTab == StoreWindow.PropTab && Free(), Patience)) yield return step;
        Check(store.propRebuilds == rebuilds && !store.sellObject.activeSelf && store.propList.gameObject.activeSelf,
            "the props tab chosen again keeps its unchanged list: " + (store.propRebuilds - rebuilds) + " rebuilds");

        ShopWindow w = null;
        yield return StartCoroutine(OpenShop(store, s => w = s));
        if (w == null) { Check(false, "the shop opened from the store with its goods"); Finish(); yield break; }
        ShopPageView page = w.pageView;
        Player player = PlayerManager.GetInstance().player;
        Check(page.balanceLabel.text == "20" && player.currency2 == 20, "the page shows the 20 gems held: " + page.balanceLabel.text);
        Check(page.goodsList.mode == ShopPageView.ListMode && page.goodsList.ownerWindow == w && page.ownedPart.ownerWindow == w,
            "the list is in mode 1 and the list and the page's part take taps for the window");
        // The list starts under the tabs (their foot at y 281) and the
        // wallet follows the last row shown, with no empty row between.
        {
            float listY = page.goodsList.transform.localPosition.y, top = float.MinValue, bottom = float.MaxValue;
            int shownRows = 0;
            foreach (Transform r in page.goodsList.transform)
            {
                if (!r.gameObject.activeSelf || r.GetComponent<GoodsShopRow>() == null) continue;
                shownRows++;
                top = Math.Max(top, listY + r.localPosition.y + 36f);
                bottom = Math.Min(bottom, listY + r.localPosition.y - 36f);
            }
            float walletY = page.wallet.transform.localPosition.y;
            Check(shownRows > 0 && top < 281f && top > 250f && walletY < bottom - 14f && walletY > bottom - 60f,
                "the rows start under the tabs and the wallet follows the last: rows " + top + ".." + bottom + ", wallet at " + walletY);
        }
        GoodsShopRow pouch = Row(w, PouchSid);
        // Each name in the colour of its item's quality: the pouch holds a
        // radiant stone, which the bag shows in the same colour.
        Check(Row(w, 1) != null && Row(w, 1).nameLabel.text.EndsWith("]Full Draught") && pouch.nameLabel.text == "[ff35fc]Coin Pouch" && pouch.ownerWindow == w,
            "the rows show the general shop's goods by name: " + pouch.nameLabel.text);

        // The rows as the goods table gives them: the potion at 50 gems,
        // one a purchase, five at most, none bought yet; the pouch at 20
        // gems without a limit, its limit line hidden.
        GoodsShopRow potion = Row(w, 1);
        Check(potion.priceLabel.text == "50" && potion.countLabel.text == "x1" && potion.limitLabel.text == "0/5"
            && potion.limitLine.activeSelf && !potion.buyButton.disabled,
            "the potion's row: price, quantity and bought/limit: " + potion.priceLabel.text + " " + potion.countLabel.text + " " + potion.limitLabel.text);
        Check(pouch.priceLabel.text == "20" && !pouch.limitLine.activeSelf && Math.Abs(pouch.limitLine.transform.localPosition.y - 17f) < 1e-3f
            && pouch.buyButton.textLabel.text == "Buy",
            "the pouch's row: no limit line, its anchor raised, the buy caption: " + pouch.buyButton.textLabel.text);
        // A prop's icon at 65 below its frame, a card's (the Ember Cub, goods
        // 4) at 74 above its back; goods short of their limit are not sold
        // out.
        GoodsShopRow cub = Row(w, 4);
        Check(potion.iconTexture.width == 65 && potion.iconTexture.height == 65 && potion.iconTexture.depth < potion.qualityFrame.depth
            && !potion.soldOutMark.activeSelf,
            "the potion's icon 65 x 65 below its frame, not sold out: " + potion.iconTexture.width + " " + potion.iconTexture.depth + "/" + potion.qualityFrame.depth);
        Check(cub != null && cub.iconTexture.width == 74 && cub.iconTexture.height == 74 && cub.iconTexture.depth > cub.qualityFrame.depth
            && cub.priceLabel.text == "300",
            "the cub's icon 74 x 74 above its card back, at 300 gems: " + (cub == null ? "no row" : cub.iconTexture.width + " " + cub.iconTexture.depth + "/" + cub.qualityFrame.depth));

        // Every row shows its goods' picture in its frame: the potion's and
        // the pouch's items, the cub's portrait.
        foreach (object step in UntilInPlace(() => potion.iconTexture.mainTexture != null && pouch.iconTexture.mainTexture != null
            && cub != null && cub.iconTexture.mainTexture != null, Patience)) yield return step;
        Check(new[] { potion, pouch, cub }.All(r => r != null && r.iconTexture.mainTexture != null && r.iconTexture.gameObject.activeInHierarchy
                && r.iconTexture.enabled && r.iconTexture.finalAlpha > 0.5f),
            "each row's icon shows a picture: " + string.Join(" ", new[] { potion, pouch, cub }.Select(r => r == null ? "none"
                : (r.iconTexture.mainTexture == null ? "empty" : r.iconTexture.mainTexture.name) + "/" + r.iconTexture.gameObject.activeInHierarchy
                  + "/" + r.iconTexture.enabled + "/" + r.iconTexture.finalAlpha).ToArray()));

        // The row itself shows the detail of what it sells; its tap frees
        // the screen once the detail has opened, and the detail's close
        // leads back.
        Tap(pouch);
        PropAttrWindow detail = null;
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindPopup<PropAttrWindow>()), Patience)) yield return step;
        Check(Settled(detail) && detail.prop != null && detail.prop.sid == 71152 && Windows.FindPopup<BuyWindow>() == null,
            "the pouch's row opened the detail of the pouch's item, no buy box");
        if (detail == null) { Finish(); yield break; }
        TapPath(detail, "Content/Tap");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<PropAttrWindow>() == null && Free(), Patience)) yield return step;

        // The purchase: one pouch for all 20 gems through the row's buy
        // button; the box that tells it, closed, shows the balance the
        // server left and the row anew, and the list stays as it was.
        int shows = page.balanceShows;
        GameObject firstItem = page.goodsList.items[0];
        Tap(pouch.buyButton);
        BuyWindow box = null;
        foreach (object step in UntilInPlace(() => Settled(box = Windows.FindPopup<BuyWindow>()), Patience)) yield return step;
        if (!Settled(box)) { Check(false, "the pouch's buy button opened the buy box"); Finish(); yield break; }
        TapPath(box, "Content/buy");
        MessageWindow told = null;
        foreach (object step in UntilInPlace(() => Settled(told = Windows.FindPopup<MessageWindow>()) && player.currency2 == 0, Patience)) yield return step;
        if (!Settled(told)) { Check(false, "the purchase was told in a box"); Finish(); yield break; }
        Check(told.text == "Bought Coin Pouch x1." && Free(), "the box tells the goods and the quantity bought: " + told.text);
        TapPath(told, "Content/Row/alt1");
        foreach (object step in UntilInPlace(() => page.balanceLabel.text == "0" && Windows.FindPopup<MessageWindow>() == null && Free(), Patience)) yield return step;
        Check(page.balanceLabel.text == "0" && player.currency2 == 0 && page.balanceShows > shows && page.goodsList.items[0] == firstItem,
            "the pouch bought, the page shows the 0 gems left without a new list: " + page.balanceLabel.text);

        // Opened again, the page reads the server's count of the pouches.
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<ShopWindow>() == null && Settled(store), Patience)) yield return step;
        Check(Windows.FindWindow<ShopWindow>() == null && Settled(store), "the shop's close goes back to the store");
        Goods counted = ShopManager.GetInstance().GetKind1Goods().FindBySid(PouchSid);
        counted.boughtCount = 0;
        yield return StartCoroutine(OpenShop(store, s => w = s));
        Check(w != null && counted.boughtCount == 1, "the shop opened again has the server's count of one pouch bought: " + counted.boughtCount);
        if (w == null) { Finish(); yield break; }

        // The rotating tab makes its page once; back on the goods tab and
        // there again, both pages are the ones made first.
        ShopPageView firstPage = w.pageView;
        TapPath(w, "Content/Tabs/2");
        foreach (object step in UntilInPlace(() => w.tavrekView != null && w.currentTab == ShopWindow.TavrekTab && Free(), Patience)) yield return step;
        Check(w.tavrekView != null && !w.pageHolders[0].gameObject.activeSelf && w.pageHolders[1].gameObject.activeSelf, "the rotating tab shows its own page alone");
        TapPath(w, "Content/Tabs/1");
        foreach (object step in UntilInPlace(() => w.currentTab == ShopWindow.GoodsTab && Free(), Patience)) yield return step;
        TapPath(w, "Content/Tabs/2");
        foreach (object step in UntilInPlace(() => w.currentTab == ShopWindow.TavrekTab && Free(), Patience)) yield return step;
        Check(w.pagesMade == 2 && w.pageHolders[0].transform.childCount == 1 && w.pageHolders[1].transform.childCount == 1 && w.pageView == firstPage,
            "switching back reuses each tab's page: " + w.pagesMade + " made");
        // An opener's close callback takes the first close, and the window
        // stays; the second close closes it.
        int called = 0;
        w.SetCloseCallback(delegate { called++; });
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => called == 1 && Free(), Patience)) yield return step;
        Check(called == 1 && Windows.FindWindow<ShopWindow>() == w && w.IsOpen, "the close callback ran once and the shop stays open");

        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<ShopWindow>() == null && Settled(store), Patience)) yield return step;
        Check(Windows.FindWindow<ShopWindow>() == null, "the second close closes the shop");

        // Asked for its second tab before its first show, the shop opens on
        // the rotating shops and makes no goods page.
        Windows.OpenWindowHidePreviousWithCallback<ShopWindow>(delegate(ShopWindow s) { s.SetInitialTab(2); });
        ShopWindow second = null;
        foreach (object step in UntilInPlace(() => Settled(second = Windows.FindWindow<ShopWindow>()) && second.tavrekView != null, Patience)) yield return step;
        Check(Settled(second) && second.currentTab == ShopWindow.TavrekTab && second.tavrekView != null && second.pageView == null
            && second.tabBar.GetSelectedIndex() == 1, "the shop opens on its second tab");
        if (second == null) { Finish(); yield break; }
        TapPath(second, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<ShopWindow>() == null && Settled(store), Patience)) yield return step;
        TapPath(store, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<StoreWindow>() == null && Settled(Windows.mainMenuWindow), Patience)) yield return step;
        Check(Windows.FindWindow<StoreWindow>() == null && Free(), "the store's close goes back to the menu");
        Finish();
    }
}
