// Follows the beast evolution way in the running game on the windows' own
// prefabs, against the local game server's serve mode: a player of level
// 20 who holds the first stage of the beast chain and what its next stage
// costs sees the way among the ways to grow stronger; its row closes the
// ways and shows the beast in the way's window, bright and enabled; the
// window's close leads back to the menu; a second visit's beast slot opens
// the beast's own window, whose close leads back to the menu. It logs one
// line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class WaysScenarioDriver : ServedMenuDriver
{
    // The scenario's role: the card, the beast and eight materials.
    protected override int LoginCards { get { return 10; } }

    private static bool Open(WindowBase w) { return Settled(w) && w.GetState() == (int)WindowState.Open; }

    private IEnumerator OpenBeastWay(Action<IncreaseBeastEvolutionWindow> found)
    {
        TapPath(Windows.mainMenuWindow, "Content/Panels/Group4/Increase");
        IncreaseWayWindow ways = null;
        foreach (object step in UntilInPlace(() => Open(ways = Windows.FindWindow<IncreaseWayWindow>()) && Free(), Patience)) yield return step;
        Check(ways != null && ways.shownCases.Contains(5) && ways.transform.Find("Content/Rows/way_5") != null,
            "at level 20 the ways list the beast evolution: " + (ways == null ? "none" : string.Join(",", ways.shownCases)));
        if (ways == null) { found(null); yield break; }
        TapPath(ways, "Content/Rows/way_5");
        IncreaseBeastEvolutionWindow w = null;
        foreach (object step in UntilInPlace(() => Open(w = Windows.FindPopup<IncreaseBeastEvolutionWindow>()) && Free(), Patience)) yield return step;
        Check(Open(w) && Windows.FindWindow<IncreaseWayWindow>() == null, "its row closes the ways and opens the beast evolution way");
        found(Open(w) ? w : null);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }

        IncreaseBeastEvolutionWindow w = null;
        yield return StartCoroutine(OpenBeastWay(found => w = found));
        if (w == null) { Finish(); yield break; }
        BeastEvolutionItem first = w.beastItems[0];
        int shown = 0;
        foreach (BeastEvolutionItem item in w.beastItems) if (item.gameObject.activeSelf) shown++;
        Check(shown == 1 && w.filled == 1 && w.evolvableShown == 1, "one slot for the one beast chain, the others hidden: " + shown);
        Check(first.nameLabel.text == "Ember Cub" && !first.disabled && first.qualityFrame.gameObject.activeSelf
              && !first.unavailableMark.activeSelf && w.beastIcons[0].color == new Color(1f, 1f, 1f, 1f),
            "the held first stage can evolve: its name, its frame, enabled and bright: " + first.nameLabel.text + " " + first.disabled);
        foreach (object step in UntilInPlace(() => BundleLoader.loadsPending == 0, Patience)) yield return step;

        TapPath(w, "Content/close");
        foreach (object step in UntilInPlace(() => w.isDestroyed && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(w.isDestroyed && Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "the close leads back to the menu, the lock free");

        yield return StartCoroutine(OpenBeastWay(found => w = found));
        if (w == null) { Finish(); yield break; }
        TapPath(w, "Content/Slots/Beast1");
        BeastAttrWindow beast = null;
        foreach (object step in UntilInPlace(() => Open(beast = Windows.FindWindow<BeastAttrWindow>()) && Free(), Patience)) yield return step;
        Check(Open(beast) && beast.beast != null && beast.beast.sid == 201 && beast.evolutionShown && w.isDestroyed,
            "the beast's slot opens its own window on its evolution in place of the way's: " + (beast == null || beast.beast == null ? "none" : beast.beast.sid.ToString()));
        // Its two card strips show the one chain served: a picture in the
        // centre with no arrow beside it, and one small card below, whose
        // tap shows that card's page again.
        BeastAttrView strips = Open(beast) ? beast.cardsView : null;
        BeastCardListView small = strips == null ? null : strips.cardList;
        foreach (object step in UntilInPlace(() => small != null && small.items != null && small.items.Count > 0 && small.items[0] != null, Patience)) yield return step;
        BeastCardCarousel pictures = strips == null ? null : strips.carousel;
        int shownPictures = 0;
        if (pictures != null)
            for (int c = 0; c < pictures.transform.childCount; c++)
                if (pictures.transform.GetChild(c).gameObject.activeSelf) shownPictures++;
        BeastCarouselItem centred = pictures == null ? null : pictures.transform.GetChild(0).GetComponent<BeastCarouselItem>();
        Check(shownPictures == 1 && centred != null && GameUtil.ParseInt(centred.gameObject.name) == 1 && centred.card != null && centred.card.sid == 201
            && pictures.selectedCard == centred.card && !beast.leftArrow.activeSelf && !beast.rightArrow.activeSelf,
            "the picture strip shows the chain's one card in the centre with both arrows hidden: " + shownPictures + " shown, "
            + (centred == null ? "no item" : centred.gameObject.name + " " + (centred.card == null ? "no card" : centred.card.sid.ToString()))
            + (pictures == null ? "" : " selected " + (pictures.selectedCard == null ? "none" : pictures.selectedCard.sid.ToString()))
            + " arrows " + beast.leftArrow.activeSelf + " " + beast.rightArrow.activeSelf);
        BeastListItem smallCard = small != null && small.items != null && small.items.Count > 0 && small.items[0] != null ? small.items[0].GetComponent<BeastListItem>() : null;
        Check(small != null && small.items.Count == 1 && smallCard != null && smallCard.card != null && smallCard.card.sid == 201, "the small cards hold the one card");
        if (smallCard != null)
        {
            int pagesShown = beast.selectCount;
            Tap(smallCard);
            Check(beast.selectCount == pagesShown + 1 && beast.selectedIndex == 0 && beast.pageLabel.text == "1/1" && Free(),
                "the small card's tap shows its page, the screen free");
        }

        // Five cards in the strips (the chain's stages twice over), centred
        // on the last: the picture strip reports it with only the back
        // arrow, and the small strip springs so that the fifth card stands
        // where the third stood.
        if (strips != null && beast.currentEvolve != null)
        {
            BeastEvolve chain = beast.currentEvolve;
            List<Card> five = new List<Card>();
            for (int k = 0; k < 5; k++) five.Add(chain.GetStageCard(k % 3));
            strips.Show(beast, five, 4);
            UISpringMover spring = null;
            foreach (object step in UntilInPlace(() => small.focusIndex == 4 && (spring = small.GetComponent<UISpringMover>()) != null && !spring.enabled, Patience)) yield return step;
            float x = small.transform.localPosition.x;
            Check(pictures.selectedCard == five[4] && beast.leftArrow.activeSelf && !beast.rightArrow.activeSelf && small.items.Count == 5
                && Mathf.Abs(x - (190f - 4 * small.cellWidth)) < 0.5f,
                "five cards centred on the last: the back arrow only, and the small strip at " + x);
        }

        // The beast's window closes by its title bar's close.
        TitleBarTrigger bar = beast == null ? null : beast.GetComponentInChildren<TitleBarTrigger>();
        Transform close = bar == null ? null : bar.transform.Find(UiNames.CloseChild);
        Check(close != null, "the beast's window has its title bar's close");
        if (close != null) TapOnceItTakes(close, "the beast's close");
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "and its close leads back to the menu, the lock free");

        // Eight strengthening materials are spare cards: their row leads to
        // the strengthening window's strengthen tab, whose close leads back.
        TapPath(Windows.mainMenuWindow, "Content/Panels/Group4/Increase");
        IncreaseWayWindow list = null;
        foreach (object step in UntilInPlace(() => Open(list = Windows.FindWindow<IncreaseWayWindow>()) && Free(), Patience)) yield return step;
        Check(list != null && list.shownCases.Contains(6), "eight strengthening materials list the spare cards' way: "
            + (list == null ? "none" : string.Join(",", list.shownCases)));
        if (list != null) TapPath(list, "Content/Rows/way_6");
        IntensifyCardWindow strengthen = null;
        foreach (object step in UntilInPlace(() => Open(strengthen = Windows.FindWindow<IntensifyCardWindow>()) && Free(), Patience)) yield return step;
        Check(Open(strengthen) && strengthen.kind == IntensifyCardWindow.StrengthenKind && Windows.FindWindow<IntensifyCardWindow>() != null
              && Windows.FindWindow<IncreaseWayWindow>() == null,
            "its row closes the ways and opens the strengthening on its strengthen tab: " + (strengthen == null ? "none" : strengthen.kind.ToString()));
        if (strengthen != null) TapPath(strengthen, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "and its close leads back to the menu");

        // The dungeon ways: this player's activity chapter has no times left
        // (its record names no chapter of the stage table), so their rows do
        // not show; their actions are followed as a row's tap follows them,
        // the screen locked: with no mission under way the server's answer
        // opens the activity dungeon's chapters, and the hero road's way
        // the hero road list.
        int[] kinds = { MissionManager.ActivityChapterKind };
        int[] wayCases = { IncreaseWayWindow.ActivityDungeonCase };
        for (int i = 0; i < wayCases.Length; i++)
        {
            MaskWindow.Lock();
            IncreaseWayWindow.FollowDungeonWay(wayCases[i]);
            ChapterWindow chapters = null;
            int kind = kinds[i];
            foreach (object step in UntilInPlace(() => Open(chapters = Windows.FindWindow<ChapterWindow>()) && Free(), Patience)) yield return step;
            Check(Open(chapters) && chapters.chapterKind == kind && Free(),
                "with no mission under way the way of case " + wayCases[i] + " opens the chapters of kind " + kind + ", the lock free: "
                + (chapters == null ? "none" : chapters.chapterKind.ToString()));
            TitleBarTrigger chapterBar = chapters == null ? null : chapters.GetComponentInChildren<TitleBarTrigger>();
            Transform chapterClose = chapterBar == null ? null : chapterBar.transform.Find(UiNames.CloseChild);
            if (chapterClose != null) TapOnceItTakes(chapterClose, "the chapters' close");
            foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
            Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "and its close leads back to the menu");
        }
        MaskWindow.Lock();
        IncreaseWayWindow.FollowDungeonWay(IncreaseWayWindow.HeroRoadCase);
        HeroRoadWindow roads = null;
        foreach (object step in UntilInPlace(() => Open(roads = Windows.FindWindow<HeroRoadWindow>()) && Free(), Patience)) yield return step;
        Check(Open(roads) && Free(), "with no mission under way the hero road's way opens the road list, the lock free");
        if (roads != null) TapPath(roads, "Content/close");
        foreach (object step in UntilInPlace(() => Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), Patience)) yield return step;
        Check(Windows.mainMenuWindow != null && Windows.mainMenuWindow.IsOpen && Free(), "and the road list's close leads back to the menu");
        Finish();
    }
}
