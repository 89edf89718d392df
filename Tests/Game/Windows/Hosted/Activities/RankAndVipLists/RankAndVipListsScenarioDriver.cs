// Plays the ranking window's ranking page and the VIP window's gift list in
// the running game on their prefabs: the medals of the first three, the mark
// on the player's own row, and one package per level shown with its goods
// and a claim button usable only for a reached, unclaimed level. It logs one
// line per check and a summary, and captures a frame of each.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class RankAndVipListsScenarioDriver : ActivityPageDriver
{
    private static RankItemKind1 Row(string name, int value)
    {
        RankItemKind1 r = new RankItemKind1();
        r.id = name;
        r.name = name;
        r.value1 = value;
        return r;
    }

    private static RankItemKind1 Row(string name, int value, int vip)
    {
        RankItemKind1 r = Row(name, value);
        r.value2 = vip;
        return r;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // Opened by no tab's opener, the window reads whole on its first
        // tab: it stays settling until that tab's list is drawn.
        windows.OpenWindow<RankWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() != null && windows.FindWindow<RankWindow>().IsOpen
            && windows.FindWindow<RankWindow>().begun && !windows.FindWindow<RankWindow>().Settling && Free(), 8f));
        RankWindow ranking = windows.FindWindow<RankWindow>();
        Check(ranking != null && ranking.rankList != null, "the ranking window opens with its ranking list");
        if (ranking == null || ranking.rankList == null) { Finish(); yield break; }
        RankList shownList = ranking.rankList;
        yield return StartCoroutine(Until(() => shownList.items != null && shownList.items.Count == 1 && shownList.items[0] != null, 3f));
        RankRowView firstRow = ranking.rankList.items != null && ranking.rankList.items.Count == 1 && ranking.rankList.items[0] != null
            ? ranking.rankList.items[0].GetComponent<RankRowView>() : null;
        Check(ranking.rankPage.activeSelf && ranking.shownKind == 1 && ranking.loadedTab == 0 && firstRow != null && firstRow.cellLabels[1].text == "Ola"
            && ranking.ownRankLabel.text == "Your place: not ranked yet" && ranking.ownRankNoteLabel.text == "Ranked players: 1",
            "opened without a tab it shows the first tab's list: " + (firstRow == null ? "no row of " + (shownList.records == null ? "no records" : shownList.records.Count + " records") + " kind " + ranking.shownKind : firstRow.cellLabels[1].text + " " + ranking.ownRankLabel.text));

        Check(ranking.tabBar.gameObject.activeInHierarchy && !ranking.pageTitleLabel.gameObject.activeInHierarchy,
            "a tab's ranking stands under its tabs, with no name standing in for them");

        // A ranking of five, the player fourth.
        ranking.ShowRankPage(1, new List<RankItemKind1> { Row("Alda", 900), Row("Brin", 800, 2), Row("Cato", 700), Row("tester", 600), Row("Dove", 500) }, 4);
        RankList list = ranking.rankList;
        yield return StartCoroutine(Until(() => list.items != null && list.items.Count == 5 && list.items[4] != null, 3f));
        Check(list.items != null && list.items.Count == 5, "the ranking lists its five rows");
        if (list.items == null || list.items.Count < 5) { Finish(); yield break; }
        RankRowView[] rows = new RankRowView[5];
        for (int i = 0; i < 5; i++) rows[i] = list.items[i].GetComponent<RankRowView>();
        Check(rows[0].medalSprite.spriteName == "medal_1" && rows[1].medalSprite.spriteName == "medal_2" && rows[2].medalSprite.spriteName == "medal_3"
            && rows[0].medalSprite.gameObject.activeSelf, "the first three carry their medals");
        Check(rows[3].highlightSprite.spriteName == "rank_own_row" && rows[0].highlightSprite.spriteName == "" && rows[4].highlightSprite.spriteName == "",
            "only the player's own row is marked");
        Check(rows[3].cellLabels[0].text == "4" && rows[3].cellLabels[1].text == "tester" && rows[3].cellLabels[2].text == "600",
            "the own row's place, name and value: " + rows[3].cellLabels[0].text + " " + rows[3].cellLabels[1].text + " " + rows[3].cellLabels[2].text);
        // Brin's VIP level 2 is his badge after the name cell, by the
        // atlas's own sprite; a row without a level shows none.
        Check(rows[1].badgeRoot != null && rows[1].badgeRoot.activeSelf && rows[1].badgeSprite.spriteName == "vip_2"
            && rows[1].badgeRoot.transform.localPosition.x > rows[1].cellLabels[1].transform.localPosition.x + rows[1].cellLabels[1].width / 2
            && rows[1].badgeRoot.transform.localPosition.x < rows[1].cellLabels[2].transform.localPosition.x - rows[1].cellLabels[2].width / 2
            && !rows[0].badgeRoot.activeSelf && rows[1].cellLabels[1].text == "Brin",
            "a VIP's badge stands between his name and value: " + (rows[1].badgeSprite == null ? "(no badge)" : rows[1].badgeSprite.spriteName
                + " at " + rows[1].badgeRoot.transform.localPosition.x + " shown " + rows[1].badgeRoot.activeSelf));
        list.GetComponent<UIChildLayout>().Reposition();
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture("rankandviplists-ranking.png");
        yield return null;
        yield return null;
        // A kind nobody is ranked in says so in words, and the rows of the
        // kind before are gone.
        ranking.ShowRankPage(2, new List<RankItemKind1>(), 0);
        GameObject none = ranking.emptyRankingMarker;
        UITextLabel noneLabel = none == null ? null : none.GetComponent<UITextLabel>();
        Check(none != null && none.activeInHierarchy && noneLabel != null && noneLabel.text == "No one is ranked yet." && (list.items == null || list.items.Count == 0),
            "an empty ranking reads: " + (noneLabel == null ? "(no words)" : noneLabel.text));
        ranking.ShowRankPage(1, new List<RankItemKind1> { Row("Alda", 900) }, 0);
        Check(!none.activeSelf, "the empty words go when the ranking has rows");
        Tap(ranking.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() == null || !windows.FindWindow<RankWindow>().IsOpen, 5f));
        yield return new WaitForSeconds(0.5f);

        // VIP 2 with level 1's package claimed: level 2's can be claimed,
        // level 3's is out of reach.
        PlayerManager.GetInstance().player.vipLevel = 2;
        VipManager.GetInstance().SetClaimedLevels(new[] { 1 });
        windows.OpenWindow<VipWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<VipWindow>() != null && windows.FindWindow<VipWindow>().IsOpen && Free(), 5f));
        VipWindow vip = windows.FindWindow<VipWindow>();
        Check(vip != null && vip.giftList != null && vip.giftList.packages.Length == 12, "the VIP window lists the twelve levels always shown: "
            + (vip == null || vip.giftList == null ? -1 : vip.giftList.packages.Length));
        if (vip == null || vip.giftList == null) { Finish(); yield break; }
        // The header's title line and the page of the player's level: its
        // heading, and the marker over its dot, 25 a level from the centre
        // of twelve.
        Check(vip.titleTextLabel.text == "Member" && vip.titleLevelLabel.gameObject.activeSelf && vip.titleLevelLabel.text == "VIP 2"
            && vip.pageTitleLabel.text == "Privileges" && vip.pageSubtitleLabel.gameObject.activeSelf && vip.pageSubtitleLabel.text == "VIP 2 level"
            && vip.pageMarker.activeSelf && vip.pageMarker.transform.localPosition.x == -112.5f,
            "the title line and the page heading show VIP 2, the marker over the second of twelve dots: " + vip.titleLevelLabel.text + " "
            + vip.pageSubtitleLabel.text + " " + vip.pageMarker.transform.localPosition.x);
        // The header says the level once, and nothing in it, in the page's
        // heading or on the page's lines stands over another or under the
        // claim.
        yield return new WaitForEndOfFrame();
        List<string> saying = HeaderWordsSaying(vip, "VIP 2");
        Check(saying.Count == 1, "the header says VIP 2 once: " + string.Join(" | ", saying.ToArray()));
        string dot = MarkerOnItsDot(vip, 2);
        Check(dot == null, "a dot a shown page, the marker over VIP 2's: " + (dot ?? "on its dot"));
        string crowded = Crowded(vip);
        Check(crowded == null, "the header, the page's heading, its lines and its claim stand clear of each other: " + (crowded ?? "clear"));
        // The next level's hint reads as a line: its lead, the experience
        // still needed (the next threshold, shown after the experience, less
        // the experience), and its tail set after the number, before VIP 3.
        Player me = PlayerManager.GetInstance().player;
        string threshold = vip.expLabel.text.Substring(vip.expLabel.text.IndexOf('/') + 1);
        float amountEnd = vip.nextAmountLabel.transform.localPosition.x + vip.nextAmountLabel.printedSize.x;
        float tailStart = vip.nextAmountLabel.transform.localPosition.x + vip.nextAmountTail.transform.localPosition.x;
        Check(vip.hintLabel.text == "Next level:" && vip.nextAmountLabel.text == (long.Parse(threshold) - me.vipExp).ToString()
            && tailStart > amountEnd && vip.nextLevelLow.gameObject.activeInHierarchy && vip.nextLevelLow.text == "VIP 3",
            "the hint says what VIP 3 still needs: " + vip.hintLabel.text + " " + vip.nextAmountLabel.text + " (" + vip.expLabel.text + ") "
            + amountEnd + " " + tailStart + " " + vip.nextLevelLow.text);
        // One privilege page a shown level, the player's own centred with
        // its lines; the right arrow centres the next level's page and its
        // heading, the left one comes back.
        Check(vip.pageContainer.transform.childCount == 12 && vip.currentPage != null && vip.currentPage.sample != null && vip.currentPage.sample.level == 2
            && vip.currentPage.lineLabels[0].gameObject.activeSelf && vip.currentPage.lineLabels[0].text.StartsWith("- "),
            "twelve privilege pages, the second centred with its lines: " + vip.pageContainer.transform.childCount + " "
            + (vip.currentPage == null || vip.currentPage.sample == null ? "none" : vip.currentPage.sample.level.ToString()));
        Tap(vip.rightArrow.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => vip.currentIndex == 2 && Free(), 5f));
        Check(vip.currentPage != null && vip.currentPage.sample.level == 3 && vip.pageSubtitleLabel.text == "VIP 3 level"
            && vip.pageMarker.transform.localPosition.x == -87.5f && vip.leftArrow.activeSelf && vip.rightArrow.activeSelf,
            "the right arrow centres VIP 3's page, its heading and its dot: " + vip.pageSubtitleLabel.text + " " + vip.pageMarker.transform.localPosition.x);
        Tap(vip.leftArrow.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => vip.currentIndex == 1 && Free(), 5f));
        Check(vip.currentPage != null && vip.currentPage.sample.level == 2 && vip.pageSubtitleLabel.text == "VIP 2 level",
            "the left arrow comes back to VIP 2's page");
        // The rows are made frame by frame: a span of the game's time holds
        // fewer frames on a loaded machine.
        yield return StartCoroutine(Until(() => Array.FindAll(vip.giftList.GetComponentsInChildren<GiftPackageRow>(), r => r.package != null).Length >= 3, 3f));
        List<GiftPackageRow> shown = new List<GiftPackageRow>();
        foreach (GiftPackageRow r in vip.giftList.GetComponentsInChildren<GiftPackageRow>()) if (r.package != null) shown.Add(r);
        shown.Sort((a, b) => ((VipSample)a.package).level.CompareTo(((VipSample)b.package).level));
        Check(shown.Count >= 3, "rows are made for the packages: " + shown.Count);
        if (shown.Count < 3) { Finish(); yield break; }
        GiftPackageRow claimed = shown.Find(r => ((VipSample)r.package).level == 1);
        GiftPackageRow open = shown.Find(r => ((VipSample)r.package).level == 2);
        GiftPackageRow far = shown.Find(r => ((VipSample)r.package).level == 3);
        Check(claimed != null && claimed.claimButton.disabled && claimed.claimLabel.text == "Claimed", "level 1's claimed package says so and cannot be claimed");
        Check(open != null && !open.claimButton.disabled && open.claimLabel.text == "Claim" && open.titleLabel.text.EndsWith("VIP 2 gift pack"),
            "level 2's package can be claimed: " + (open == null ? "none" : open.titleLabel.text));
        // Above the player's VIP level, the package's claim is shut under the
        // level it needs, and a tap on it says why it waits.
        Check(far != null && far.claimButton.disabled && far.claimLabel.text == "Needs VIP 3"
            && far.claimButton.offText == "Your VIP level is too low for this gift pack.",
            "level 3's package is out of reach, names its level and says so when tapped: " + (far == null ? "none" : far.claimLabel.text));
        Check(open != null && open.goods != null && open.goodsLayout.GetComponentsInChildren<GoodsIconButton>().Length == open.goods.Length && open.goods.Length > 0,
            "the package shows its goods as icons");
        yield return new WaitForEndOfFrame();
        string cutInVip = RowsCutByTheClip(vip.giftList);
        Check(cutInVip == null, "the VIP window's gift rows stand whole in its clip: " + (cutInVip ?? "all whole"));
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture("rankandviplists-gifts.png");
        yield return null;
        yield return null;
        // The gift list opens while the VIP window waits hidden; its close
        // shows the VIP window again.
        Tap(vip.transform.Find("Content/" + VipWindow.GiftListName).GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<VipGiftListWindow>() != null && windows.FindWindow<VipGiftListWindow>().IsOpen && Free(), 5f));
        VipGiftListWindow gifts = windows.FindWindow<VipGiftListWindow>();
        Check(gifts != null && !vip.gameObject.activeSelf && gifts.levelLabelLow.gameObject.activeSelf && gifts.levelLabelLow.text == "VIP 2"
            && !gifts.levelLabelHigh.gameObject.activeSelf && gifts.giftList.packages.Length == 12,
            "the gift list opens over the hidden VIP window with the player's level and the twelve packages");
        // Opened on the first package to claim, the list shows whole rows:
        // none is cut by its clip's edge.
        if (gifts != null)
        {
            VipGiftPackageList giftRows = gifts.giftList;
            yield return StartCoroutine(Until(() => !giftRows.IsReloadPending, 3f));
            yield return new WaitForEndOfFrame();
            string cut = RowsCutByTheClip(giftRows);
            Check(cut == null, "the gift list's rows stand whole in its clip: " + (cut ?? "all whole"));
        }
        if (gifts != null) Tap(gifts.transform.Find("Content/" + VipGiftListWindow.CloseName).GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<VipGiftListWindow>() == null && vip.gameObject.activeSelf && Free(), 5f));
        Check(windows.FindWindow<VipGiftListWindow>() == null && vip.gameObject.activeSelf && vip.IsOpen && Free(),
            "the gift list's close shows the VIP window again, the lock free");
        Tap(vip.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<VipWindow>() == null || !windows.FindWindow<VipWindow>().IsOpen, 5f));
        Check(windows.FindWindow<VipWindow>() == null || !windows.FindWindow<VipWindow>().IsOpen, "the close button closes the VIP window");
        yield return new WaitForSeconds(0.5f);

        // VIP 13: the level goes by its name, never its number, in the
        // header, the title line and the page of the player's level.
        PlayerManager.GetInstance().player.vipLevel = 13;
        windows.OpenWindow<VipWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<VipWindow>() != null && windows.FindWindow<VipWindow>().IsOpen && Free(), 5f));
        VipWindow royal = windows.FindWindow<VipWindow>();
        Check(royal != null && !royal.titleLevelLabel.gameObject.activeSelf && royal.titleTextLabel.text == "Royal 1 Member"
            && royal.pageTitleLabel.text == "Royal 1 Privileges" && !royal.pageSubtitleLabel.gameObject.activeSelf,
            "VIP 13 shows its level's name in the title line and its page: "
            + (royal == null ? "none" : royal.titleTextLabel.text + " / " + royal.pageTitleLabel.text));
        if (royal != null)
        {
            yield return new WaitForEndOfFrame();
            List<string> named = HeaderWordsSaying(royal, "Royal 1");
            Check(named.Count == 1 && HeaderWordsSaying(royal, "VIP 13").Count == 0, "the header names Royal 1 once, never VIP 13: " + string.Join(" | ", named.ToArray()));
            string royalDot = MarkerOnItsDot(royal, 13);
            Check(royalDot == null, "at VIP 13 a dot a shown page, the marker over the thirteenth: " + (royalDot ?? "on its dot"));
            string royalCrowded = Crowded(royal);
            Check(royalCrowded == null, "at VIP 13 too the header, the heading, the lines and the claim stand clear: " + (royalCrowded ?? "clear"));
        }
        if (royal != null)
            yield return StartCoroutine(Until(() => Array.FindAll(royal.giftList.GetComponentsInChildren<GiftPackageRow>(), r => r.package != null).Length >= 3, 3f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture("rankandviplists-vip13.png");
        yield return null;
        yield return null;
        if (royal != null) Tap(royal.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<VipWindow>() == null || !windows.FindWindow<VipWindow>().IsOpen, 5f));
        yield return new WaitForSeconds(1f);
        Finish();
    }

    private static Camera UiCamera { get { return WindowManager.get_Instance().uiCamera; } }

    private static bool Drawn(UITextLabel label)
    {
        return label != null && label.gameObject.activeInHierarchy && label.enabled && !string.IsNullOrEmpty(label.text) && label.text.Trim().Length > 0;
    }

    // The drawn words of the VIP window's header that hold the text.
    private static List<string> HeaderWordsSaying(VipWindow vip, string text)
    {
        List<string> found = new List<string>();
        foreach (UITextLabel label in vip.transform.Find("Content/Header").GetComponentsInChildren<UITextLabel>())
            if (Drawn(label) && label.text.Contains(text)) found.Add(label.name + " \"" + label.text + "\"");
        return found;
    }

    // Null when the page dots are one a shown page and the marker stands
    // over the dot of the level's page; else what is wrong.
    private static string MarkerOnItsDot(VipWindow vip, int level)
    {
        PageDots dots = vip.pageDots;
        if (dots == null || dots.dots.Length != vip.samples.Length)
            return (dots == null ? 0 : dots.dots.Length) + " dots for " + vip.samples.Length + " pages";
        Camera camera = UiCamera;
        UIWidget marker = vip.pageMarker.GetComponent<UIWidget>();
        Rect at = ChannelButtonClearance.BoxOnScreen(camera, marker.worldCorners);
        Rect dot = ChannelButtonClearance.BoxOnScreen(camera, dots.dots[level - 1].worldCorners);
        if (!vip.pageMarker.activeInHierarchy || Mathf.Abs(at.center.x - dot.center.x) > 1f || Mathf.Abs(at.center.y - dot.center.y) > 1f)
            return "the marker at " + at.center + ", the dot at " + dot.center;
        return null;
    }

    // The first row of the list that its clip shows only in part; null
    // when every row is shown whole or not at all.
    private static string RowsCutByTheClip(VipGiftPackageList list)
    {
        Camera camera = UiCamera;
        Rect clip = ChannelButtonClearance.BoxOnScreen(camera, list.GetComponent<UIPanel>().worldCorners);
        foreach (GiftPackageRow row in list.GetComponentsInChildren<GiftPackageRow>())
        {
            UIWidget frame = row.GetComponent<UIWidget>();
            if (row.package == null || frame == null || !row.gameObject.activeInHierarchy) continue;
            Rect box = ChannelButtonClearance.BoxOnScreen(camera, frame.worldCorners);
            float top = Mathf.Min(box.yMax, clip.yMax), bottom = Mathf.Max(box.yMin, clip.yMin);
            float seen = Mathf.Max(0f, top - bottom);
            if (seen > 1f && seen < box.height - 1f) return row.titleLabel.text + " shows " + Mathf.RoundToInt(seen) + " of " + Mathf.RoundToInt(box.height);
        }
        return null;
    }

    // The first two of the header's words, the page heading's, the centred
    // page's lines and the claim button that meet on the screen; null when
    // none do.
    private static string Crowded(VipWindow vip)
    {
        Camera camera = UiCamera;
        List<UITextLabel> labels = new List<UITextLabel>();
        labels.AddRange(vip.transform.Find("Content/Header").GetComponentsInChildren<UITextLabel>());
        labels.AddRange(vip.transform.Find("Content/Page/Heading").GetComponentsInChildren<UITextLabel>());
        if (vip.currentPage != null) labels.AddRange(vip.currentPage.lineLabels);
        labels = labels.FindAll(Drawn);
        UIWidget claim = vip.transform.Find("Content/Page/" + VipWindow.ClaimName).GetComponent<UIWidget>();
        Rect claimBox = ChannelButtonClearance.BoxOnScreen(camera, claim.worldCorners);
        for (int i = 0; i < labels.Count; i++)
        {
            Rect words = ChannelButtonClearance.WordsOnScreen(camera, labels[i]);
            if (words.Overlaps(claimBox)) return "\"" + labels[i].text + "\" under the claim";
            for (int j = i + 1; j < labels.Count; j++)
                if (words.Overlaps(ChannelButtonClearance.WordsOnScreen(camera, labels[j])))
                    return "\"" + labels[i].text + "\" over \"" + labels[j].text + "\"";
        }
        return null;
    }
}
