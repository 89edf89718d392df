// Draws in the lucky draw in the running game on the windows' own prefabs,
// against the local game server's serve mode and the new player's record:
// from the main menu's draw entry to the draw list, its card draw's own
// window (the first-draw hint, the prices, the full multi draw the money
// pays), a multi draw revealed in its stages to its gift window, the
// reveal's close back at the draw, one single draw more, and the way back
// to the menu. After each the lock is free. It logs one line per check and
// a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class DrawScenarioDriver : ServedMenuDriver
{
    private const int CardDraw = 2;

    private static LuckyDrawEntryButton Row(LuckyDrawListWindow list, int sid)
    {
        foreach (LuckyDrawEntryButton r in list.listView.rows) if (r != null && r.draw != null && r.draw.sid == sid) return r;
        return null;
    }

    private IEnumerator Reveal(Action<LuckyDrawShowWindow> found)
    {
        LuckyDrawShowWindow shown = null;
        foreach (object step in UntilInPlace(() => Shown(shown = Windows.FindPopup<LuckyDrawShowWindow>()) && shown.IsShowDone() && Free(), Patience))
            yield return step;
        found(shown);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        Player p = PlayerManager.GetInstance().player;
        StorageManager storage = StorageManager.GetInstance();

        // The draw list, with the card draw among the open draws.
        TapPath(menu, "Content/Panels/Default/LuckyDraw");
        LuckyDrawListWindow list = null;
        foreach (object step in UntilInPlace(() => Settled(list = Windows.FindWindow<LuckyDrawListWindow>()), Patience)) yield return step;
        Check(Settled(list) && Row(list, CardDraw) != null && list.gemsLabel.text == "20", "the draw entry lists the open draws under the gems");
        if (!Settled(list) || Row(list, CardDraw) == null) { Finish(); yield break; }
        // The column: its buttons named from 0, spread evenly over its 865
        // units below (0, 410); opened again it keeps its buttons.
        int n = list.listView.rows.Count;
        float spacing = 865f / n;
        bool spread = list.listView.transform.localPosition.y == 410f;
        for (int i = 0; i < n; i++)
        {
            Transform b = list.listView.rows[i].transform;
            spread &= b.name == i.ToString() && Mathf.Abs(b.localPosition.y + (i * spacing + spacing / 2)) < 0.01f;
        }
        Check(n > 0 && spread, "the " + n + " draws stand evenly spread down the column");
        list.RefreshList();
        Check(list.listView.transform.childCount == n && list.listView.rows.Count == n, "a second fill reuses the column's buttons");
        // The card draw's row: no time text, priced in money, so its time
        // and free countdown stand hidden and its prices show the money
        // held, the next draw's price and a badge of the draws it pays for.
        LuckyDrawEntryButton card = Row(list, CardDraw);
        Check(card.ownedLabel.text == "You have 10100" && card.priceLabel.text == "Price x100" && card.priceLabel.transform.parent.gameObject.activeSelf
              && card.priceBackground.gameObject.activeSelf && !card.timeLabel.transform.parent.gameObject.activeSelf
              && !card.freeLabel.transform.parent.gameObject.activeSelf,
            "the card draw's row shows its price against the money: " + card.ownedLabel.text + " " + card.priceLabel.text);
        Check(card.countBadge.activeSelf && card.countBadgeLabel.text == "Enough for 101 draws" && !card.freeMark.gameObject.activeSelf,
            "its badge counts the draws the money pays for: " + card.countBadgeLabel.text);
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, 10f)) yield return step;
        Texture banner = card.bannerImage.mainTexture, coin = card.priceIcon.mainTexture;
        Check(banner != null && banner.name == "lucky_draw_banner_1" && coin != null && coin.name == "lucky_draw_price_1",
            "its banner is its kind's and its price icon the money's: " + (banner == null ? "none" : banner.name) + " " + (coin == null ? "none" : coin.name));

        // The card draw's own window: nothing drawn yet, so the first-draw
        // hint; a hundred a draw, and the money pays the full ten.
        Row(list, CardDraw).gameObject.SendMessage(UICamera.ClickEvent);
        LuckyDrawDetailWindow detail = null;
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindWindow<LuckyDrawDetailWindow>()) && detail.draw != null, Patience)) yield return step;
        Check(Settled(detail) && detail.draw.sid == CardDraw && detail.hintLabel.text == "Your first draw brings a fine card!",
            "the row opens its draw with the first-draw hint: " + (detail == null ? "" : detail.hintLabel.text));
        if (!Settled(detail)) { Finish(); yield break; }
        Check(detail.singleCostLabel.text == "x100" && detail.multiCostLabel.text == "x900" && detail.fullMultiDraw && !detail.reducedMulti
              && detail.balanceLabel.text == "10100", "the prices against the money: " + detail.singleCostLabel.text + " " + detail.multiCostLabel.text);
        // Each waiting draw glows round its button, under it: no mark of
        // its own stands on the button's face.
        foreach (ButtonBase b in new[] { detail.singleButton, detail.multiButton })
        {
            GameObject idle = b == detail.singleButton ? detail.singleIdleFx : detail.multiIdleFx;
            UIAtlasSprite glow = idle.GetComponent<UIAtlasSprite>(), face = b.GetComponent<UIAtlasSprite>();
            Check(idle.activeInHierarchy && idle.transform.localPosition == Vector3.zero && glow.width > face.width && glow.height > face.height
                  && glow.depth < face.depth, b.name + "'s idle glow rims its button: " + glow.spriteName + " " + glow.width + "x" + glow.height
                  + " at " + idle.transform.localPosition);
        }

        // Pictures from their bundles are in before the frame.
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, 10f)) yield return step;
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        Texture picture = detail.multiPicture == null ? null : detail.multiPicture.mainTexture;
        Check(picture != null && detail.multiPicture.gameObject.activeSelf && picture.name == "lucky_multi_10",
            "the multi button shows the picture of ten draws: " + (picture == null ? "none" : picture.name));
        // The featured cards on the turning ring above them: the draw's
        // three in its first three slots, the other five hidden. The ring
        // has turned, and each shown slot is shaded by the depth it was last
        // sorted to, from 0.7 at the back to white at the front.
        RingCardGroup ring = detail.prizeRing;
        bool featured = ring != null && ring.slots != null && ring.slots.Length == 8;
        string shades = "";
        for (int i = 0; featured && i < 8; i++)
        {
            RingCardButton slot = ring.slots[i];
            if (i >= 3) { featured &= !slot.gameObject.activeSelf; continue; }
            featured &= slot.gameObject.activeSelf && slot.card != null && slot.card.sid == 103 + i;
            int z = slot.portrait.depth - slot.baseDepth;
            shades += " " + z + ":" + slot.portrait.color.r.ToString("0.000");
            featured &= z >= 0 && z <= 237 && Mathf.Abs(slot.portrait.color.r - (0.7f + 0.3f * z / 237f)) < 0.001f;
        }
        Check(featured && ring.angle > 0, "the ring turns the draw's three featured cards, each shaded by its depth:" + shades
              + " at " + (ring == null ? 0f : ring.angle).ToString("0.0") + " degrees");
        // The featured cards run round the carousel: the three in their
        // slots, named in their quality's colour, drifting left.
        PrizeCarousel carousel = detail.showcase;
        bool running = carousel != null && carousel.prizeCount == 3;
        string names = "";
        for (int i = 0; running && i < 3; i++)
        {
            running &= carousel.slots[i].activeSelf;
            names += " " + carousel.nameLabels[i].text;
        }
        Check(running && names.Contains("Knight") && names.Contains("Sorceress") && names.Contains("Warlord")
              && carousel.centreSlot.transform.localPosition.x < 0f && carousel.centreSlot.transform.localScale.x < 1f,
            "the carousel runs the three featured cards, the middle one drifting left:" + names
            + (carousel == null ? " no carousel" : " (" + carousel.prizeCount + " " + carousel.prizeKind + " from " + carousel.nextIndex + ")"));
        // The frames take the carousel held at its start, the slots a third
        // of its wrap apart.
        if (carousel != null)
        {
            carousel.enabled = false;
            float[] homes = { -300f, 0f, 300f };
            for (int i = 0; i < 3; i++)
            {
                carousel.slots[i].transform.localPosition = new Vector3(homes[i], 0f, 0f);
                float k = PrizeCarousel.ScaleAt(homes[i]);
                carousel.slots[i].transform.localScale = new Vector3(k, k, 1f);
            }
        }
        // The frames take the ring held at 30 degrees, sorted there (it
        // sorts on the frame clock's time, which the frame count does not
        // fix); it turns on after the reveal's frame.
        if (ring != null)
        {
            ring.enabled = false;
            ring.transform.localRotation = Quaternion.AngleAxis(30f, Vector3.up);
            ring.PlaceSlots(true);
            yield return null;
        }
        KeptFrames.Capture("draw-detail.png");
        yield return null;

        // A multi draw: ten prizes revealed in stages, the money prizes in
        // the gift window.
        int cardsBefore = storage.cards.items.Count;
        TapPath(detail, "Content/multi");
        LuckyDrawShowWindow shown = null;
        yield return StartCoroutine(Reveal(s => shown = s));
        Check(shown != null && shown.results.GetShowList().Count == 10 && shown.cards.Count == 7 && shown.gifts.Count == 3,
            "the multi draw reveals seven cards and three other prizes");
        if (shown == null) { Finish(); yield break; }
        Check(shown.layoutIndex == 6 && shown.cardViews.Count == 7 && shown.cardViews.TrueForAll(v => v.gameObject.activeSelf),
            "the seven cards show face up in the layout for seven");
        Check(shown.revealSound == 600003, "the best card drawn is of quality 5: sound 600003, not " + shown.revealSound);
        Check(storage.cards.items.Count == cardsBefore + 7, "the cards drawn are in the storage");
        LuckyDrawShowGiftWindow gifts = null;
        foreach (object step in UntilInPlace(() => Settled(gifts = Windows.FindPopup<LuckyDrawShowGiftWindow>()), Patience)) yield return step;
        Check(gifts != null && gifts.icons.Count == 3, "the gift window shows the three money prizes");
        if (gifts != null) Check(GiftFrameCheck.Fault(gifts) == "clear", "the three prizes' row stand in their frame, off the floating line: " + GiftFrameCheck.Fault(gifts));
        // Under the panel the ten entries drawn, one a page: the best card
        // (the quality-6 Sage of Dawn) first, in its quality's colour, and
        // how many cards the player now holds of the storage's room; only
        // the forward arrow.
        LuckyDrawResultPageView pages = shown.resultPages;
        Transform firstPage = pages == null ? null : pages.transform.Find("001");
        LuckyDrawResultItem first = firstPage == null ? null : firstPage.GetComponent<LuckyDrawResultItem>();
        Check(pages != null && pages.shown.Count == 10 && pages.currentPage == 1 && first != null
              && first.nameLabel.text == QualityManager.GetQualityColorTag(6) + "Sage of Dawn[-]",
            "the drawn entries are paged, the best card first: " + (first == null ? "none" : first.nameLabel.text) + " of "
            + string.Join(", ", shown.cards.ConvertAll(c => c.GetName() + " " + c.GetQuality()).ToArray()));
        Check(shown.resultDetail.text == "Cards:" + storage.cards.items.Count + "/" + storage.GetCardCapacity(),
            "with the cards held of the storage's room: " + shown.resultDetail.text);
        Check(shown.resultNext.activeSelf && !shown.resultPrevious.activeSelf, "page 1 has only its forward arrow");
        // The reveal's last stage under its gift window: the frame of its
        // golden.
        // Pictures from their bundles are in before the frame.
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, 10f)) yield return step;
        foreach (object step in HoldInPlace(0.5f)) yield return step;
        Check(shown.barImage.fillAmount == 1f && Mathf.Abs(shown.barLeft.transform.localPosition.x - 150f) < 0.01f
              && Mathf.Abs(shown.barRight.transform.localPosition.x + 150f) < 0.01f && shown.glow.activeSelf
              && Mathf.Abs(shown.glow.transform.localScale.x - 1f) < 0.01f,
            "the panel's bar filled with its ends spread, and the glow popped to its size: " + shown.barImage.fillAmount + " "
            + shown.glow.transform.localScale.x);
        KeptFrames.Capture("draw-reveal.png");
        yield return null;
        // The forward arrow turns to the second entry.
        TapPath(shown, "Content/Panel/Results/resultNext");
        foreach (object step in UntilInPlace(() => pages.currentPage == 2 && Free(), Patience)) yield return step;
        Check(pages.currentPage == 2 && shown.resultPrevious.activeSelf && shown.resultNext.activeSelf,
            "the forward arrow turns to page 2, both arrows shown: " + pages.currentPage);
        if (ring != null) ring.enabled = true;
        foreach (object step in UntilInPlace(() => p.currency1 == 10100 - 900 + 200, Patience)) yield return step;
        Check(p.currency1 == 9400, "the draw's price went and its money prizes came: " + p.currency1);

        // The reveal's close: back at the draw, its hint now towards the
        // guaranteed prizes.
        TapPath(shown, "Content/End/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<LuckyDrawShowWindow>() == null && Windows.FindPopup<LuckyDrawShowGiftWindow>() == null
            && Settled(detail = Windows.FindWindow<LuckyDrawDetailWindow>()), Patience)) yield return step;
        Check(Settled(detail) && detail.draw.GetDrawsDone() == 10 && detail.hintLabel.text == "9 more draws to a Sorceress",
            "the close comes back to the draw, ten draws on: " + (detail == null ? "" : detail.hintLabel.text));
        if (!Settled(detail)) { Finish(); yield break; }

        // One single draw more.
        TapPath(detail, "Content/single");
        yield return StartCoroutine(Reveal(s => shown = s));
        Check(shown != null && shown.cards.Count == 1 && shown.gifts.Count == 0 && Windows.FindPopup<LuckyDrawShowGiftWindow>() == null,
            "a single draw reveals one card and no gift window");
        if (shown == null) { Finish(); yield break; }
        TapPath(shown, "Content/End/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<LuckyDrawShowWindow>() == null && Settled(Windows.FindWindow<LuckyDrawDetailWindow>()), Patience))
            yield return step;
        Check(p.currency1 == 9300 && Free(), "the single draw cost a hundred; the lock is free: " + p.currency1);

        // The way back: the draw's close, then the list's to the menu.
        detail = Windows.FindWindow<LuckyDrawDetailWindow>();
        TapPath(detail, "Content/close");
        foreach (object step in UntilInPlace(() => Settled(list = Windows.FindWindow<LuckyDrawListWindow>()), Patience)) yield return step;
        Check(Settled(list), "the draw's close leads back to the list");
        TapPath(list, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the list's close leads back to the menu, the lock free");
        Finish();
    }
}
