// The look at arena opponents in the running game: another player's row
// opens his look over the auditions with his record as the server keeps
// it (name, score, group and place, power, team at its places, leader);
// its close shows the auditions again with nothing sent; a player who has
// not entered the auditions is said to be so. A fill-in the server
// stands in reads as a player: his look has his team, its action
// challenges him, the server counts the win and the auditions show him
// beaten. Each row shows
// its opponent's levels and score. After each the screen is free.
using System.Collections;
using NuvraEngine;

public class ArenaPlayerScenarioDriver : ServedMenuDriver
{
    private IEnumerator Look(ArenaAuditionsWindow auditions, int row, System.Action<MassPlayerWindow> found)
    {
        TapPath(auditions, "Content/Opponents/" + row);
        MassPlayerWindow w = null;
        foreach (object step in UntilInPlace(() => Settled(w = Windows.FindWindow<MassPlayerWindow>()), Patience)) yield return step;
        found(Settled(w) ? w : null);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        ArenaManager arena = ArenaManager.GetInstance();
        // The arena's state first, as the hall's arena tile asks for it.
        bool stated = false;
        PortRegistry.get_Instance().GetPort<ArenaStatePort>().Access(delegate(int s, int end) { stated = true; });
        foreach (object step in UntilInPlace(() => stated, Patience)) yield return step;
        Check(arena.state == 1, "the auditions run: " + arena.state);
        Windows.OpenWindowHidePrevious<ArenaAuditionsWindow>();
        ArenaAuditionsWindow auditions = null;
        foreach (object step in UntilInPlace(() => Settled(auditions = Windows.FindWindow<ArenaAuditionsWindow>())
                                                && arena.opponents != null && arena.opponents.Count == 5, Patience))
            yield return step;
        if (!Settled(auditions)) { Check(false, "the auditions opened"); Finish(); yield break; }
        // His row: his name, his levels as the server counts them from his
        // EXP, his score, and the open mark.
        ArenaPlayerInfoItem row0 = auditions.opponentInfos[0], row1 = auditions.opponentInfos[1];
        Check(row0.nameLabel.text == "Bram" && row0.levelLabel.text == "Lv.9" && row0.secondLabel.text == "VIP 4" && row0.scoreLabel.text == "80",
              "Bram's row: " + row0.nameLabel.text + " " + row0.levelLabel.text + " " + row0.secondLabel.text + " " + row0.scoreLabel.text);
        Check(row0.stateObjectA.activeSelf && !row0.stateObjectB.activeSelf, "Bram's row is open for a challenge");
        // Bram's look: his name, score, group and place in it, his power
        // as the auditions show it, his first card at the first of the ten
        // places and empty frames at the others, and his leader.
        MassPlayerWindow look = null;
        yield return StartCoroutine(Look(auditions, 0, w => look = w));
        if (look == null) { Check(false, "Bram's row opens his look"); Finish(); yield break; }
        Check(look.nameLabel.text == "Bram", "Bram's look has his name: " + look.nameLabel.text);
        Check(look.scoreLabel.text == "Audition score: 80", "and his score: " + look.scoreLabel.text);
        Check(look.groupLabel.text == "Silver group, place 2", "his group and place behind the player: " + look.groupLabel.text);
        Check(look.powerLabel.text == "Power " + arena.opponents[0].value7, "the power the auditions show, captioned: " + look.powerLabel.text);
        Check(look.actionLabel.text == "Challenge", "the auditions' action reads Challenge: " + look.actionLabel.text);
        Check(look.memberGrid.transform.childCount == 10, "ten places: " + look.memberGrid.transform.childCount);
        RoleView firstPlace = look.memberGrid.transform.Find("00") == null ? null : look.memberGrid.transform.Find("00").GetComponent<RoleView>();
        Check(firstPlace != null && firstPlace.card != null && firstPlace.card.sid == 101 && firstPlace.viewedOwnerId == "p1002",
              "his first card stands at the first place, his own");
        // A free place is the empty frame alone: none of a card's stars,
        // type, level or name.
        RoleView freePlace = look.memberGrid.transform.Find("01") == null ? null : look.memberGrid.transform.Find("01").GetComponent<RoleView>();
        bool bare = freePlace != null && freePlace.card == null && !freePlace.typeSprite.gameObject.activeSelf && !freePlace.levelLabel.gameObject.activeSelf;
        if (freePlace != null) foreach (GameObject star in freePlace.stars) bare &= !star.activeSelf;
        Check(bare, "a free place shows no card's stars, type or level");
        CardSample leader = CardSampleManager.GetInstance().GetSample(101);
        Check(look.leaderPicture.gameObject.activeSelf && look.leaderNameLabel.text == "Leader: " + leader.name && !look.defaultPicture.gameObject.activeSelf,
              "his leader's picture and name: " + look.leaderNameLabel.text);
        // Moved down for the action, the button stands under the team's
        // full-size cards, clear of their lower row.
        float cardsFoot = float.MaxValue;
        foreach (Transform place in look.memberGrid.transform)
        {
            UIWidget frame = place.GetComponent<UIWidget>();
            if (frame != null && place.gameObject.activeSelf) cardsFoot = Mathf.Min(cardsFoot, frame.worldCorners[0].y);
        }
        UIWidget action = look.actionButton.GetComponent<UIWidget>();
        Check(action != null && cardsFoot < float.MaxValue && action.worldCorners[1].y < cardsFoot,
              "the action button moved down for the action, under the cards: " + (action == null ? "none" : action.worldCorners[1].y + " under " + cardsFoot));

        // His card opens in the card book over the look, kept under it; the
        // book's close shows the look again as it was, nothing rebuilt.
        if (firstPlace != null)
        {
            Transform placeZero = firstPlace.transform;
            TapOnceItTakes(placeZero, "the first place");
            CardBookWindow book = null;
            foreach (object step in UntilInPlace(() => Settled(book = Windows.FindWindow<CardBookWindow>()), Patience)) yield return step;
            Check(Settled(book) && !Shown(look), "his card opens in the card book in the look's place");
            if (Settled(book))
            {
                TapPath(book, "Content/Close");
                foreach (object step in UntilInPlace(() => Settled(look) && !Shown(book), Patience)) yield return step;
                Check(Settled(look) && look.memberGrid.transform.childCount == 10 && look.memberGrid.transform.Find("00") == placeZero
                      && look.nameLabel.text == "Bram", "the book's close shows the look again, its places as they were");
            }
        }
        TapPath(look, "Content/Lower/close2");
        foreach (object step in UntilInPlace(() => Settled(auditions) && !Shown(look), Patience)) yield return step;
        Check(Settled(auditions) && !Shown(look) && !arena.opponents[0].flag && arena.auditionValue4 == 0,
              "the look's close shows the auditions again, nothing fought");

        // Cai has not entered the auditions: the server names him in no
        // group at no place, and his look says he has not entered.
        yield return StartCoroutine(Look(auditions, 4, w => look = w));
        if (look == null) { Check(false, "Cai's row opens his look"); Finish(); yield break; }
        Check(look.nameLabel.text == "Cai" && look.groupLabel.text == "Not entered this season",
              "Cai's look says he has not entered: " + look.nameLabel.text + " | " + look.groupLabel.text);
        TapPath(look, "Content/Lower/close2");
        foreach (object step in UntilInPlace(() => Settled(auditions) && !Shown(look), Patience)) yield return step;

        // A fill-in reads as a player: his row has a name, levels and a
        // score, his look his team, and its action challenges him; the
        // server counts the win.
        // The stage stands the five opponents as figures.
        Check(auditions.stageView != null && auditions.stageView.models.Length == 5 && System.Array.TrueForAll(auditions.stageView.models, m => m != null),
              "the stage has a figure for each of the five opponents");
        string fillIn = row1.nameLabel.text;
        Check(!string.IsNullOrEmpty(fillIn) && !fillIn.StartsWith("#") && row1.levelLabel.text != "Lv.0" && row1.secondLabel.text != "VIP 0",
              "the fill-in's row reads as a player's: " + fillIn + " " + row1.levelLabel.text + " " + row1.secondLabel.text);
        yield return StartCoroutine(Look(auditions, 1, w => look = w));
        if (look == null) { Check(false, "the fill-in's row opens his look"); Finish(); yield break; }
        Check(look.nameLabel.text == fillIn && look.memberGrid.transform.Find("00") != null
              && look.memberGrid.transform.Find("00").GetComponent<RoleView>().card != null,
              "his look has his name and his team: " + look.nameLabel.text);
        TapOnceItTakes(look.actionButton.transform, "the look's Challenge");
        // The challenge goes out from the pre-fight window, the player
        // facing the fill-in, and its answer closes it.
        ArenaPreFightWindow preFight = null;
        foreach (object step in UntilInPlace(() => (preFight = Windows.FindPopup<ArenaPreFightWindow>()) != null && Shown(preFight) || arena.opponents[1].flag, Patience)) yield return step;
        Check(preFight != null && preFight.rightNameLabel.text == fillIn && preFight.leftNameLabel.text == PlayerManager.GetInstance().player.name,
              "the pre-fight window faces the player with the fill-in: " + (preFight == null ? "none" : preFight.leftNameLabel.text + " / " + preFight.rightNameLabel.text));
        foreach (object step in UntilInPlace(() => Settled(auditions) && arena.opponents[1].flag, Patience)) yield return step;
        foreach (object step in UntilInPlace(() => preFight == null || !Shown(preFight), Patience)) yield return step;
        Check(preFight == null || !Shown(preFight), "the challenge's answer closed the pre-fight window");
        Check(Settled(auditions) && arena.opponents[1].flag && !arena.opponents[0].flag && arena.auditionValue4 == 1,
              "the fill-in's challenge: beaten with one challenge used");
        Check(row1.stateObjectB.activeSelf && !row1.stateObjectA.activeSelf && row1.scoreLabel.text == arena.opponents[1].value6.ToString(),
              "the fill-in's row shows him beaten with his score: " + row1.scoreLabel.text);
        Check(Free(), "the screen is free");
        // No cooldown runs: the shut clear, tapped, says so and asks nothing.
        foreach (object step in UntilInPlace(() => auditions.clearCooldownButton.disabled, Patience)) yield return step;
        Check(FingerTap(auditions.clearCooldownButton) && LastLine() == "There is no cooldown to clear."
              && Windows.FindPopup<MessageWindow>() == null && Free(),
            "a tap on the shut clear says why: " + LastLine());
        Finish();
    }
}
