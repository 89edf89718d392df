// The merit shop, the card collection and the practice windows in the
// running game, each opened over the menu: the merit shop lists the goods
// the server's shop list leaves and asks for them again when it shows
// again; the collection puts the new player's cards in their category's
// tab, keeps a tab's scroll, opens the card filter and a card's picture;
// the practice result runs its steps to the close button, stamping a new
// record only for a lower value; the practice missions show the attempts
// left and the reachable missions; the small item buttons work on their
// prefabs inside a live window. Every window closes by its own button.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public partial class CollectionShopPracticeScenarioDriver : ServedMenuDriver
{
    // The goods table's merit shop goods: star dust at 30, a radiant stone at 500.
    public const int DustSid = 501, CrystalSid = 502;

    private static GoodsShopRow Row(MeritShopWindow w, int sid)
    {
        foreach (GoodsShopRow row in w.goodsList.GetComponentsInChildren<GoodsShopRow>())
            if (row.goods != null && row.goods.sid == sid && row.gameObject.activeInHierarchy) return row;
        return null;
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        yield return StartCoroutine(MeritShop());
        yield return StartCoroutine(Collection());
        yield return StartCoroutine(PracticeAward(120, 150, false));
        yield return StartCoroutine(PracticeAward(150, 120, true));
        yield return StartCoroutine(PracticeMissions());
        yield return StartCoroutine(SmallButtons());
        Finish();
    }

    private IEnumerator MeritShop()
    {
        Windows.OpenWindowHidePrevious<MeritShopWindow>();
        MeritShopWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<MeritShopWindow>()) && Row(w, DustSid) != null, Patience)) yield return step;
        if (!Settled(w)) { Check(false, "the merit shop opened"); yield break; }
        GoodsShopRow dust = Row(w, DustSid), crystal = Row(w, CrystalSid);
        Check(dust != null && crystal != null && dust.priceLabel.text == "30" && crystal.priceLabel.text == "500" && dust.nameLabel.text.EndsWith("Star Dust"),
            "the merit shop lists its two goods at their prices: " + (dust == null ? "none" : dust.priceLabel.text + " " + dust.nameLabel.text));
        Check(w.goodsList.mode == 4 && w.meritLabel.text == "0", "the list is the merit shop's and the merit held reads 0: " + w.meritLabel.text);

        // A row's tap shows the detail of what it sells.
        Tap(dust);
        PropAttrWindow detail = null;
        foreach (object step in UntilInPlace(() => Settled(detail = Windows.FindPopup<PropAttrWindow>()), Patience)) yield return step;
        Check(Settled(detail) && detail.prop != null && detail.prop.sid == 71154 && detail.nameLabel.text.EndsWith("Star Dust"),
            "the dust's row opened the detail of the dust it sells: " + (detail == null || detail.prop == null ? "none" : detail.prop.sid + " " + detail.nameLabel.text));
        if (detail == null) yield break;
        TapPath(detail, "Content/Tap");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<PropAttrWindow>() == null && Free(), Patience)) yield return step;

        // Shown again once a window over it has closed, the shop asks for
        // its goods anew and makes the list again from the reply.
        w.goodsList.Clear();
        Windows.OpenWindowHidePrevious<PracticeMissionWindow>();
        PracticeMissionWindow over = null;
        foreach (object step in UntilInPlace(() => Settled(over = Windows.FindWindow<PracticeMissionWindow>()), Patience)) yield return step;
        if (!Settled(over)) { Check(false, "a window opened over the shop"); yield break; }
        TapPath(over, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<PracticeMissionWindow>() == null && Settled(w) && Row(w, DustSid) != null, Patience)) yield return step;
        Check(Row(w, DustSid) != null && Row(w, CrystalSid) != null, "the shop shown again lists the goods from a new reply");

        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<MeritShopWindow>() == null && Free(), Patience)) yield return step;
        Check(Windows.FindWindow<MeritShopWindow>() == null && (int)Windows.uiCamera.clearFlags == 3, "the close leaves the interface camera clearing depth only");
    }

    private static int CategoryCount(int category)
    {
        int n = 0;
        foreach (Card c in CardCollectionManager.GetInstance().GetCollection()) if (c.GetSampleKind() == category) n++;
        return n;
    }

    private static RoleView FirstCard(CardCollectionWindow w)
    {
        foreach (RoleView v in w.listView.GetComponentsInChildren<RoleView>())
            if (v.card != null && v.gameObject.activeInHierarchy) return v;
        return null;
    }

    private IEnumerator Collection()
    {
        // The new player's cards are all ordinary (category 0), which the
        // first tab shows with the main card (category 1); a beast
        // (category 2) goes to its own. Both are put in the bags beside
        // them.
        StorageManager.GetInstance().AddCard(new Card { uid = "road-main", sid = 1, level = 1 });
        StorageManager.GetInstance().AddBeast(new Card { uid = "road-beast", sid = 201, level = 1 });
        Windows.OpenWindowHidePrevious<CardCollectionWindow>();
        CardCollectionWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<CardCollectionWindow>()) && FirstCard(w) != null, Patience)) yield return step;
        if (!Settled(w)) { Check(false, "the card collection opened"); yield break; }
        int held = CategoryCount(0) + CategoryCount(1);
        int listed = 0;
        foreach (List<Card> l in w.cardLists) listed += l.Count;
        Check(CategoryCount(0) > 0 && listed == CardCollectionManager.GetInstance().GetCollection().Count,
            "every card is in a tab, the ordinary ones too: " + listed + " of " + CardCollectionManager.GetInstance().GetCollection().Count + " listed");
        Check(held > 0 && w.cardLists[0].Count == held && w.listView.cards == w.cardLists[0] && w.tabBar.GetSelectedIndex() == 0,
            "the first tab lists the " + held + " ordinary and first-category cards: " + w.cardLists[0].Count);
        for (int i = 1; i < CardCollectionWindow.Tabs; i++)
            Check(w.cardLists[i].Count == CategoryCount(i + 1), "tab " + (i + 1) + " holds its category's cards: " + w.cardLists[i].Count);

        // The first tab scrolled down, the third shown and left: the first
        // comes back where it was.
        w.listView.ContentY = w.listView.ContentY + 40f;
        float scrolled = w.listView.ContentY;
        TapPath(w, "Content/Tabs/3");
        foreach (object step in UntilInPlace(() => w.currentTab == 2 && Free(), Patience)) yield return step;
        Check(w.currentTab == 2 && Math.Abs(w.scrollPositions[0] - scrolled) < 1e-3f, "the first tab's place was kept: " + w.scrollPositions[0]);
        TapPath(w, "Content/Tabs/1");
        foreach (object step in UntilInPlace(() => w.currentTab == 0 && Math.Abs(w.listView.ContentY - scrolled) < 1e-3f && Free(), Patience)) yield return step;
        Check(w.currentTab == 0 && Math.Abs(w.listView.ContentY - scrolled) < 1e-3f, "back on the first tab the list is where it was: " + w.listView.ContentY);

        // The sort opens the card filter on the tab's sort kind; confirmed,
        // the tab is made again.
        TapPath(w, "Content/sort");
        SiftCardWindow sift = null;
        foreach (object step in UntilInPlace(() => Settled(sift = Windows.FindWindow<SiftCardWindow>()), Patience)) yield return step;
        Check(Settled(sift) && sift.owner == w && sift.conditions == SortConditionManager.GetInstance().GetCondition(12), "the sort opened the card filter on the first tab's sort kind");
        if (sift == null) yield break;
        TapPath(sift, "Content/Confirm");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<SiftCardWindow>() == null && Settled(w), Patience)) yield return step;
        Check(w.cardLists[0].Count == held, "the sorted tab holds the same cards: " + w.cardLists[0].Count);

        // A card's tap opens its picture; the picture's close comes back.
        RoleView first = FirstCard(w);
        if (first == null) { Check(false, "a card is shown"); yield break; }
        Card tapped = first.card;
        Tap(first);
        CardPictureWindow picture = null;
        foreach (object step in UntilInPlace(() => Settled(picture = Windows.FindWindow<CardPictureWindow>()), Patience)) yield return step;
        Check(Settled(picture) && picture.cards.Count == 1 && picture.cards[0].sid == tapped.sid && w.listView.chosenCard == tapped,
            "the card's tap opened its picture: " + (picture == null ? "none" : picture.title));
        if (picture == null) yield break;
        TapPath(picture, "Content/Close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<CardPictureWindow>() == null && Settled(w), Patience)) yield return step;
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<CardCollectionWindow>() == null && Free(), Patience)) yield return step;
        Check(Windows.FindWindow<CardCollectionWindow>() == null, "the collection's close closes it");
    }

    private IEnumerator PracticeAward(int before, int run, bool record)
    {
        MaskWindow.Lock();
        Windows.OpenPopupWithCallback<PracticeAwardWindow>(delegate(PracticeAwardWindow a) { a.Init(new PracticeResult(before, run)); });
        PracticeAwardWindow w = null;
        foreach (object step in UntilInPlace(() => Shown(w = Windows.FindPopup<PracticeAwardWindow>()) && w.finalObject.activeSelf && Free(), Patience)) yield return step;
        if (w == null) { Check(false, "the practice result opened"); yield break; }
        Check(w.finalObject.activeSelf && Free() && w.stepsDone == 3 && w.titleObject.activeSelf, "the result's steps ran to the close button, the screen free");
        Check(w.numberA.text == before.ToString() && w.numberB.text == run.ToString(), "the values counted up: " + w.numberA.text + " " + w.numberB.text);
        Check(w.stampObject.activeSelf == record, "the new-record stamp is shown only for a lower value: " + before + " then " + run);
        Check(w.effectParent.transform.childCount == 1, "one background effect behind the result");
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindPopup<PracticeAwardWindow>() == null && Free(), Patience)) yield return step;
        Check(Windows.FindPopup<PracticeAwardWindow>() == null, "the result's close closes it");
    }

    private IEnumerator PracticeMissions()
    {
        ChapterRecord chapter = FuBenManager.GetInstance().GetSpecialChapter();
        int reachable = chapter == null ? 0 : FuBenManager.GetInstance().GetReachableMissions(chapter.stageSid).Length;
        Windows.OpenWindowHidePrevious<PracticeMissionWindow>();
        PracticeMissionWindow w = null;
        // The list is filled by the window's begin step, a frame after it opens.
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<PracticeMissionWindow>()) && w.missionList.missions.Length == reachable, Patience)) yield return step;
        if (!Settled(w)) { Check(false, "the practice missions opened"); yield break; }
        string expected = "Practice runs left " + (chapter == null ? 0 : Math.Max(0, chapter.GetRemainingTimes())) + "/" + (chapter == null ? 0 : chapter.GetMaxTimes());
        Check(w.titleLabelText.text == expected && w.hintLabel.text == "The practice missions open to you (a tick: cleared)", "the title tells the attempts left: " + w.titleLabelText.text);
        Check(w.missionList.missions.Length == reachable, "the list shows the " + reachable + " reachable missions: " + w.missionList.missions.Length);
        // Each row, its entry button (the row's face, no frame behind it) and
        // the name on it, stands whole inside the list's clip.
        UIPanel clip = w.missionList.GetComponent<UIPanel>();
        int rows = 0, whole = 0;
        foreach (object step in UntilInPlace(() => w.missionList.items != null && w.missionList.items.Count >= reachable, Patience)) yield return step;
        foreach (GameObject item in w.missionList.items ?? new List<GameObject>())
        {
            MissionItem row = item == null ? null : item.GetComponent<MissionItem>();
            if (row == null) continue;
            rows++;
            bool frameless = row.GetComponent<UIAtlasSprite>() == null;
            UIAtlasSprite face = row.entryButton == null ? null : row.entryButton.GetComponent<UIAtlasSprite>();
            if (frameless && Whole(clip, face) && Whole(clip, row.nameLabel)) whole++;
        }
        Check(rows > 0 && whole == rows, "the list's " + rows + " rows stand whole in its clip: " + whole);
        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.FindWindow<PracticeMissionWindow>() == null && Free(), Patience)) yield return step;
        Check(Windows.FindWindow<PracticeMissionWindow>() == null, "the practice missions' close closes the window");
    }

    private static bool Whole(UIPanel clip, UIWidget w)
    {
        if (clip == null || w == null) return false;
        foreach (Vector3 corner in w.worldCorners) if (!clip.IsPointVisible(corner)) return false;
        return true;
    }
}
