// Plays the arena's opponent entries and page view in the running game on
// their prefabs: an entry's looks by the arena's test, mode and the
// opponent's flag, its tap opening the opponent's information; the page
// buttons' arrows and the opponent shown with its beast and its squad in
// the ten places; with no opponent offered the page shows none of an
// opponent's fields. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class PvpOpponentsScenarioDriver : ActivityPageDriver
{
    private static PvpOppInfo Opponent(string uid, string name, long exp, int vip, int beast, int flag, PvpOppInfoEntry[] squad)
    {
        PvpOppInfo o = new PvpOppInfo();
        o.uid = uid;
        o.name = name;
        o.value4 = exp;
        o.value7 = 4321;
        o.value8 = vip;
        o.value9 = beast;
        o.value10 = flag;
        o.entries = squad;
        return o;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        PvpInfoManager pvp = PvpInfoManager.GetInstance();
        PlayerManager.GetInstance().player.level = 1;
        pvp.listMode = 0;
        pvp.SetOpponents(new List<PvpOppInfo>
        {
            // Two cards at places 0 and 4, and one at place 12 outside the ten.
            Opponent("u1", "Ann", 0, 3, 0, 1, new[]
            {
                new PvpOppInfoEntry(1, 0, 0, "c1", 0, 0), new PvpOppInfoEntry(2, 0, 4, "c2", 0, 0), new PvpOppInfoEntry(1, 0, 12, "c3", 0, 0),
            }),
            Opponent("u2", "Bo", 0, 0, 1, 0, new PvpOppInfoEntry[0]),
            Opponent("u3", "Cy", 0, 0, 0, 1, new PvpOppInfoEntry[0]),
        });

        windows.OpenWindow<PvpWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpWindow>() != null && windows.FindWindow<PvpWindow>().IsOpen && Free(), 5f));
        PvpWindow arena = windows.FindWindow<PvpWindow>();
        Check(arena != null && arena.opponentView != null, "the arena opens with its page view");
        if (arena == null) { Finish(); yield break; }
        // Its begin makes the row and shows the first page.
        yield return StartCoroutine(Until(() => arena.opponentView.shown == 1 && Free(), 5f));

        // The entries of the offered opponents, made by the window for each
        // in its row; the third is named apart here.
        Transform list = arena.transform.Find("Content/Opponents");
        List<PvpOpponentButton> entries = new List<PvpOpponentButton>();
        for (int i = 0; i < list.childCount; i++) entries.Add(list.GetChild(i).GetComponent<PvpOpponentButton>());
        Check(entries.Count == 3 && entries.TrueForAll(e => e != null) && entries[1].gameObject.name == "2" && entries[1].opponent == pvp.opponents[1],
            "the row offers an entry for each opponent, named by its place: " + entries.Count);
        if (entries.Count < 3) { Finish(); yield break; }
        entries[2].gameObject.name = PvpOpponentButton.SetApartName;
        entries[2].RefreshState();
        PvpOpponentButton open = entries[0], greyed = entries[1], apart = entries[2];
        Check(open.nameLabel.text == "Ann" && open.levelLabel.text == "Lv.1" && open.stateSprite.spriteName == PvpOpponentButton.SecondState
            && open.stateSprite.depth == 6 && open.stateSprite.gameObject.activeSelf && open.backgroundSprite.spriteName == PvpOpponentButton.SecondBackground,
            "an opponent to fight shows the second state look at depth 6: " + open.levelLabel.text + " " + open.stateSprite.spriteName + " " + open.stateSprite.depth);
        // Its words are greyed too, but lighter than its background, to be
        // read on it.
        Color words = greyed.nameLabel.color;
        Check(words.r == words.g && words.g == words.b && words.r < 1f && words.r > PvpOpponentButton.Greyed.r && greyed.levelLabel.color == words
            && greyed.backgroundSprite.color == PvpOpponentButton.Greyed && greyed.stateSprite.depth == 4,
            "an opponent whose flag is clear is greyed, its words a lighter grey, its state look behind at depth 4");
        Check(apart.backgroundSprite.spriteName == PvpOpponentButton.ThirdBackground, "the entry named apart has the third background");
        PlayerManager.GetInstance().player.level = 0;
        pvp.listMode = 1;
        open.RefreshState();
        Check(open.stateSprite.spriteName == PvpOpponentButton.FirstState, "in mode 1 the first state look shows");
        pvp.listMode = 0;
        PlayerManager.GetInstance().player.level = 1;

        Tap(open);
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpOpponentInfoWindow>() != null && windows.FindWindow<PvpOpponentInfoWindow>().IsOpen && Free(), 5f));
        PvpOpponentInfoWindow info = windows.FindWindow<PvpOpponentInfoWindow>();
        Check(info != null && info.opponent == pvp.opponents[0] && info.nameLabel.text == "Ann" && Free(), "a tap opens the opponent's information");
        // It shows what the opponent fields: his power, his team's cards by
        // name and level (the card at place 12 lies outside the ten), and
        // that he has no beast.
        if (info != null)
            Check(info.powerLabel.text == "Power 4321" && info.teamLabel.text == "Team: Aster Lv.1, Brann Lv.1" && info.leaderLabel.text == "No leader card",
                "the information shows his power, team and leader card: " + info.powerLabel.text + " | " + info.teamLabel.text + " | " + info.leaderLabel.text);
        if (info != null)
        {
            Tap(info.transform.Find("Content/close").GetComponent<ButtonBase>());
            yield return StartCoroutine(Until(() => windows.FindWindow<PvpOpponentInfoWindow>() == null || !windows.FindWindow<PvpOpponentInfoWindow>().IsOpen, 5f));
        }
        yield return new WaitForSeconds(0.5f);
        // The arena again, for its page view.
        if (windows.FindWindow<PvpWindow>() == null || !windows.FindWindow<PvpWindow>().IsOpen) windows.OpenWindow<PvpWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpWindow>() != null && windows.FindWindow<PvpWindow>().IsOpen && Free(), 5f));
        arena = windows.FindWindow<PvpWindow>();
        Check(arena != null && arena.IsOpen, "the arena opens again");
        if (arena == null) { Finish(); yield break; }

        // The page buttons: page 1 hides the left arrow, 2 shows both, 3
        // hides the right one; the first page shows its opponent and squad.
        PvpOpponentView view = arena.opponentView;
        Transform pages = arena.transform.Find("Content/Pages");
        Check(view.shown == 1 && view.infoView.nameLabel.text == "Ann", "the window opens on the first opponent's page");
        Tap(pages.Find("1").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => view.shown == 2 && Free(), 5f));
        Check(!view.leftArrow.activeSelf && view.rightArrow.activeSelf && pvp.selectedIndex == 0, "page 1 hides the left arrow");
        PvpOpponentInfoView shown = view.infoView;
        Check(shown.nameLabel.text == "Ann" && shown.valueLabel.text == "4321" && shown.vipBadge.gameObject.activeSelf && shown.vipBadge.spriteName == "vip_3"
            && !shown.vipLabel.gameObject.activeSelf && shown.vipLabel.text == "3"
            && !shown.beastSlot.activeSelf && shown.beastPlaceholder.gameObject.activeSelf, "the first opponent with its VIP badge alone saying the level, and no beast");
        Transform squad = shown.formationObject == null ? null : shown.formationObject.transform;
        int cards = 0, empty = 0;
        if (squad != null)
            for (int c = 0; c < squad.childCount; c++)
            {
                if (squad.GetChild(c).GetComponent<RoleView>() != null) cards++;
                else empty++;
            }
        Check(squad != null && cards == 2 && empty == 8 && squad.Find(GameUtil.FormatNumber(4)).GetComponent<RoleView>() != null
            && squad.Find(GameUtil.FormatNumber(4)).GetComponent<RoleView>().viewedCardUid == "c2",
            "two cards at their places, the place outside the ten left out, eight empty places: " + cards + " + " + empty);
        // The first opponent with its squad: the frame of its golden.
        squad.GetComponent<UIChildLayout>().Reposition();
        // The portraits' and the beast's pictures come from their bundles.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture("pvpopponents-opponent.png");
        yield return null;
        yield return null;
        Tap(pages.Find("2").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => view.shown == 3 && Free(), 5f));
        Check(view.leftArrow.activeSelf && view.rightArrow.activeSelf && pvp.selectedIndex == 1 && shown.nameLabel.text == "Bo"
            && !shown.vipBadge.gameObject.activeSelf && shown.beastSlot.activeSelf && !shown.beastPlaceholder.gameObject.activeSelf,
            "page 2 shows both arrows, the second opponent without a badge and with its beast");
        Check(pages.Find("2").GetComponent<UIAtlasSprite>().spriteName == "tab_on" && pages.Find("1").GetComponent<UIAtlasSprite>().spriteName == "tab_off"
            && pages.Find("3").GetComponent<UIAtlasSprite>().spriteName == "tab_off", "the shown opponent's page button alone is lit");
        Transform second = shown.formationObject == null ? null : shown.formationObject.transform;
        Check(second != null && second != squad && second.childCount == 10 && second.GetComponentInChildren<RoleView>() == null,
            "the second opponent's page shows his own squad, ten empty places, not the first's");
        Tap(pages.Find("2").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => view.shown == 4 && Free(), 5f));
        Check(shown.formationObject != null && shown.formationObject.transform == second, "the same opponent's squad is not built again");
        Tap(pages.Find("3").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => view.shown == 5 && Free(), 5f));
        Check(view.leftArrow.activeSelf && !view.rightArrow.activeSelf && pvp.selectedIndex == 2, "page 3 hides the right arrow");

        // An opponent without squad entries on a fresh place: ten empty ones.
        DetachAndDestroy(shown.formationObject);
        shown.formationObject = null;
        yield return null;
        Tap(pages.Find("3").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => view.shown == 6 && Free(), 5f));
        squad = shown.formationObject == null ? null : shown.formationObject.transform;
        Check(squad != null && squad.childCount == 10 && squad.GetComponentInChildren<RoleView>() == null, "an opponent without a squad gets ten empty places");

        Tap(arena.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpWindow>() == null || !windows.FindWindow<PvpWindow>().IsOpen, 5f));
        Check(windows.FindWindow<PvpWindow>() == null || !windows.FindWindow<PvpWindow>().IsOpen, "the close button closes the arena");
        // The closed arena is gone before it opens again (the menu it went
        // back to keeps the screen until it begins, which it does not here).
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpWindow>() == null, 5f));

        // No opponent offered: the page shows none of an opponent's fields,
        // neither before a page is chosen nor on a page nobody fills.
        pvp.SetOpponents(new List<PvpOppInfo>());
        windows.OpenWindow<PvpWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpWindow>() != null && windows.FindWindow<PvpWindow>().IsOpen && Free(), 5f));
        arena = windows.FindWindow<PvpWindow>();
        if (arena == null) { Check(false, "the arena opens without opponents"); Finish(); yield break; }
        view = arena.opponentView;
        Check(!view.infoView.gameObject.activeInHierarchy && !view.infoView.vipBadge.gameObject.activeInHierarchy && view.shown == 0,
            "without opponents the page shows no opponent's caption or badge");
        Tap(arena.transform.Find("Content/Pages/1").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => view.shown == 1 && Free(), 5f));
        Check(!view.infoView.gameObject.activeInHierarchy, "a page nobody fills stays empty");
        Tap(arena.transform.Find("Content/close").GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindWindow<PvpWindow>() == null || !windows.FindWindow<PvpWindow>().IsOpen, 5f));
        yield return new WaitForSeconds(1f);
        Finish();
    }

    private static void DetachAndDestroy(GameObject o) { if (o != null) { o.transform.parent = null; Destroy(o); } }
}
