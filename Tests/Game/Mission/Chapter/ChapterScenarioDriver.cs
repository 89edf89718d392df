// The chapter map and the mission entry in the running game on their
// prefabs, against the loopback game server: from the dungeon's mission
// screen the map button opens chapter 1's map of a player who cleared its
// first mission with three stars; the path, the star bar and the boxes
// stand where they should; the first box's award window is the one-row
// layout, its claim is sent and marks the award claimed, and the map shows
// the box opened once the window goes; a node opens the entry window on
// its mission with its rows and prizes; a start at difficulty 1 sends the
// mission's start; with no stamina left a start asks the team's state and
// opens the stamina box; a sweep row opens the sweep count window, whose
// slider takes three sweeps; the progress window counts down, its stop asks
// first and ends the runs; the result window runs the player's and the
// card's EXP bars over their levels; its awards collect and end the sweep.
// After each step the screen is free.
using System;
using System.Collections;
using NuvraEngine;

public class ChapterScenarioDriver : ActivityPageDriver
{
    private static WindowManager Windows { get { return WindowManager.get_Instance(); } }

    private static T Open<T>() where T : WindowBase
    {
        T w = Windows.FindWindow<T>() ?? Windows.FindPopup<T>();
        return Shown(w) ? w : null;
    }

    private static GameObject Child(WindowBase w, string path)
    {
        Transform t = w == null ? null : w.transform.Find(path);
        return t == null ? null : t.gameObject;
    }

    // Where a widget stands in the world, its corners' bounds.
    private static float Left(UIWidget w) { return w.worldCorners[0].x; }
    private static float Right(UIWidget w) { return w.worldCorners[2].x; }
    private static float Middle(UIWidget w) { return (w.worldCorners[0].y + w.worldCorners[2].y) / 2f; }

    private static bool Apart(UIWidget a, UIWidget b)
    {
        Vector3[] p = (Vector3[])a.worldCorners.Clone(), q = (Vector3[])b.worldCorners.Clone();
        return p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y;
    }

    private static GameObject Deep(Transform t, string name)
    {
        if (t.name == name) return t.gameObject;
        for (int i = 0; i < t.childCount; i++)
        {
            GameObject found = Deep(t.GetChild(i), name);
            if (found != null) return found;
        }
        return null;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        Player me = PlayerManager.GetInstance().player;
        me.level = 20;
        me.staminaMax = 60;
        me.stamina = 50;
        // No stamina point comes while the map is looked at, so its label
        // shows the 50 set here whatever the machine's pace.
        me.SetStaminaNextIn((int)Player.StaminaPointMs);
        FuBenManager dungeons = FuBenManager.GetInstance();
        dungeons.SetNormalCompleted(new[] { new[] { 1001, 3, 0 } });
        GameRandom.source = (min, max) => 0;

        // The dungeon's mission screen, and its map button.
        Windows.OpenWindow<MissionWindow>();
        yield return StartCoroutine(Until(() => Open<MissionWindow>() != null && Free(), 10f));
        MissionWindow missions = Open<MissionWindow>();
        Check(missions != null && Child(missions, "Content/map") != null, "the mission screen shows its chapter map button");
        if (missions == null) { Finish(); yield break; }
        // The story's first chapter (the login here brings no chapter groups).
        missions.currentChapter = 1;
        Tap(Child(missions, "Content/map"));
        yield return StartCoroutine(Until(() => Open<MissionChapterWindow>() != null && Free(), 10f));
        MissionChapterWindow map = Open<MissionChapterWindow>();
        Check(map != null && Free(), "the map button opens chapter 1's map and the screen is free");
        if (map == null) { Finish(); yield break; }
        Check(map.chapterId == 1 && map.nodes.Count == 2 && map.nodes[0].name == "1" && map.nodes[1].name == "2"
            && map.nodes[0].stage.sid == 1001 && map.nodes[1].stage.sid == 1002,
            "the path holds the chapter's reachable missions, the cleared one and the next (" + map.nodes.Count + " nodes of "
            + map.missions.Length + " missions, template " + (map.nodePrefab != null) + ", path " + (map.pathContent != null) + ")");
        if (map.nodes.Count < 2) { Finish(); yield break; }
        Check(map.nodes[1].transform.localPosition.y == 300f && MissionChapterWindow.ConnectorOf(map.nodes[0]).gameObject.activeSelf
            && MissionChapterWindow.ConnectorOf(map.nodes[0]).height == 300 && !MissionChapterWindow.ConnectorOf(map.nodes[1]).gameObject.activeSelf,
            "the nodes stand 300 apart and the first one's connector reaches the second");
        Check(map.nextNode == map.nodes[1], "the next playable node is the uncleared mission's");
        // Without a current mission the path springs the next playable node
        // to the middle of its clipped area.
        UISpringMover spring = map.centring == null ? null : map.centring.scrollView.GetComponent<UISpringMover>();
        yield return StartCoroutine(Until(() => spring == null || !spring.enabled, 10f));
        // The second node stands at -330 + 0.7 x 300 = -120 in the area
        // whose middle is at -110: the path moves up by 10.
        Check(map.centring != null && map.centring.centredChild == map.nodes[1].gameObject
            && Math.Abs(map.centring.scrollView.panel.transform.localPosition.y - 10f) < 0.05f,
            "the path centres the next playable node in its clipped area (" + (spring == null ? "no spring" : spring.target.ToString()) + ", at "
            + (map.centring == null ? "-" : map.centring.scrollView.panel.transform.localPosition + ", centred "
               + (map.centring.centredChild == null ? "none" : map.centring.centredChild.name)) + ")");
        Check(map.chapterNameLabel.text == "Forest road" && map.starsLabel.text == "3/9" && map.levelLabel.text == "20"
            && map.staminaLabel.text == me.GetStamina() + "/60", "the map names its chapter, its stars, the level and the stamina (stars "
            + map.starsLabel.text + ", stamina " + map.staminaLabel.text + ")");
        Check(map.boxes.Count == 2 && map.boxes[0].name == "box_0" && map.boxes[0].transform.localPosition.x == -20f
            && map.boxes[1].transform.localPosition.x == 280f && map.boxes[0].transform.localPosition.y == 35f,
            "two award boxes stand at the ends of their halves of the bar");
        Check(Math.Abs(map.starBar.fillAmount - 0.5f) < 1e-4f, "three stars fill the first half of the bar (" + map.starBar.fillAmount + ")");
        Check(map.boxes[0].readyMark.activeSelf && !map.boxes[1].readyMark.activeSelf && !map.boxes[0].claimed,
            "the first box is ready to claim, the second is not");
        // Each box stands at the end of its share of the star bar, the last
        // one inside the window's frame.
        float barLeft = map.starBar.worldCorners[0].x, barRight = map.starBar.worldCorners[2].x, span = barRight - barLeft;
        bool atShares = map.boxes.Count == 2;
        string places = "";
        for (int i = 0; i < map.boxes.Count; i++)
        {
            float share = (map.boxes[i].transform.position.x - barLeft) / span;
            places += (i == 0 ? "" : ", ") + share.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture);
            if (Math.Abs(share - (i + 1f) / map.boxes.Count) > 0.01f) atShares = false;
        }
        UIWidget frame = map.transform.Find("Content/Frame").GetComponent(typeof(UIWidget)) as UIWidget;
        UIWidget last = map.boxes.Count == 0 ? null : map.boxes[map.boxes.Count - 1].boxSprite;
        bool inside = frame != null && last != null
            && last.worldCorners[2].x <= frame.worldCorners[2].x - 0.01f * (frame.worldCorners[2].x - frame.worldCorners[0].x);
        Check(atShares && inside, "the boxes stand at the ends of their shares of the bar (" + places + " of it), the last inside the frame");
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Hold(0.5f));
        KeptFrames.Capture("chapter-map.png");
        yield return null;
        yield return null;

        // The first box: its award alone in the one-row layout.
        Tap(map.boxes[0]);
        yield return StartCoroutine(Until(() => Open<MissionAwardWindow>() != null && Free(), 10f));
        MissionAwardWindow award = Open<MissionAwardWindow>();
        Check(award != null && Free(), "the box opens its award window and the screen is free");
        if (award != null)
        {
            MissionAwardRow item = award.items.Count == 1 ? award.items[0] : null;
            Check(award.compacted && award.frames[0].height == 420 && item != null && item.name.EndsWith("_0")
                && item.claimButton.gameObject.activeSelf && !item.claimButton.disabled && !item.claimedMark.activeSelf
                && award.starsLabel.text == "Stars won in this chapter: 3/9", "one award in the short layout, its claim open to three stars");
            Tap(item.claimButton);
            yield return StartCoroutine(Until(() => item.claimed && Free(), 10f));
            Check(item.claimed && item.claimedMark.activeSelf && !item.claimButton.gameObject.activeSelf && award.starsLabel.text == "Stars won in this chapter: 3/9",
                "the claim is answered and marks the award claimed; the stars stay");
            Check(FuBenManager.ContainsId(dungeons.GetStarAwardClaims(1), 1), "the chapter holds the claimed award");
            Tap(Child(award, "Content/close"));
            yield return StartCoroutine(Until(() => Open<MissionAwardWindow>() == null && Free(), 10f));
            Check(map.boxes[0].claimed && map.boxes[0].boxSprite.spriteName == ChapterAwardBoxView.OpenedSprite && Free(),
                "with the award window gone the map shows the box opened");
        }

        // A node: the entry window on its mission.
        Tap(map.nodes[0]);
        yield return StartCoroutine(Until(() => Open<MissionJoinWindow>() != null && Free(), 10f));
        MissionJoinWindow join = Open<MissionJoinWindow>();
        Check(join != null && Free(), "a node opens the mission's entry window and the screen is free");
        if (join == null) { Finish(); yield break; }
        MissionDetailPanel panel = join.detailPanel;
        Check(join.missionId == 1001 && dungeons.currentMissionId == 1001 && join.stageNameLabel.text == "Wolves at the forest's edge",
            "the entry window shows the node's mission");
        Check(join.iconLists[0].Count == 1 && join.iconLists[1].Count == 1 && join.iconLists[0][0].activeSelf
            && join.iconLists[0][0].transform.parent == panel.firstIconParent, "the mission's two prize lists give one icon each, laid out by the panel (" + join.iconLists[0].Count + ", "
            + join.iconLists[1].Count + ")");
        Check(panel.attemptsLabel.text == "5/5" && panel.stars[2].spriteName == "star" && panel.rowMarkers[2].activeSelf
            && !panel.startButtons[0].disabled && !panel.startButtons[2].disabled && !panel.sweepButtons[0].disabled,
            "three stars: every row starts and the cleared rows sweep, five attempts of five left (" + panel.attemptsLabel.text + ", "
            + panel.stars[2].spriteName + ", " + panel.rowMarkers[2].activeSelf + ", " + panel.startButtons[0].disabled + panel.startButtons[2].disabled
            + panel.sweepButtons[0].disabled + ")");
        Check(Array.TrueForAll(panel.levelNotes, n => !n.gameObject.activeSelf), "with every button open no row says why one is shut");
        // Each prize row is told by its heading: the coins every win pays,
        // the gems the first clear adds, received already since the mission
        // was won with three stars; the heading stands before its row, clear
        // of the icon and of the count under it.
        string[] headings = { "Each win", "First clear, received" };
        for (int row = 0; row < 2; row++)
        {
            UITextLabel heading = row < panel.rowHeadings.Length ? panel.rowHeadings[row] : null;
            GameObject icon = join.iconLists[row].Count == 0 ? null : join.iconLists[row][0];
            UIWidget iconFrame = icon == null ? null : icon.GetComponent<UIWidget>();
            Transform countNode = icon == null ? null : icon.transform.Find(MissionJoinWindow.CountChild);
            UITextLabel countLabel = countNode == null ? null : countNode.GetComponent<UITextLabel>();
            bool shown = heading != null && heading.gameObject.activeInHierarchy && heading.text == headings[row];
            bool clear = shown && iconFrame != null && countLabel != null && Apart(heading, iconFrame) && Apart(heading, countLabel)
                && Right(heading) <= Left(iconFrame) && Math.Abs(Middle(heading) - Middle(iconFrame)) < 1f;
            Check(shown && clear, "prize row " + (row + 1) + " stands after its heading \"" + headings[row] + "\", clear of its icon and count ("
                + (heading == null ? "none" : heading.text + ", shown " + heading.gameObject.activeInHierarchy) + ", clear " + clear + ")");
        }
        // The claim's line goes by itself first.
        yield return StartCoroutine(Until(() => Open<MessageLineWindow>() == null, 10f));
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Hold(0.5f));
        KeptFrames.Capture("chapter-entry.png");
        yield return null;
        yield return null;

        // Difficulty 1 starts: the server refuses today's start with its text.
        Tap(panel.startButtons[0]);
        yield return StartCoroutine(Until(() => Open<MessageWindow>() != null && Free(), 10f));
        Check(join.sentMission == 1001 && join.sentDifficulty == 1 && Open<MessageWindow>() != null && Free(),
            "the start sends mission 1001 at difficulty 1; the server's refusal shows in a box and the screen is free ("
            + join.sentMission + ", " + join.sentDifficulty + ", " + (Open<MessageWindow>() != null) + ")");
        MessageWindow box = Open<MessageWindow>();
        if (box != null)
        {
            GameObject ok = Deep(box.transform, MessageWindow.SingleName);
            if (ok != null) Tap(ok);
            yield return StartCoroutine(Until(() => Open<MessageWindow>() == null, 10f));
        }
        yield return StartCoroutine(Until(Free, 10f));

        // No stamina: the team's state, then the stamina box.
        me.stamina = 0;
        Tap(panel.startButtons[0]);
        yield return StartCoroutine(Until(() => Open<TiliMessageWindow>() != null && Free(), 10f));
        Check(Open<TiliMessageWindow>() != null && Free(), "without stamina a start asks the team's state and opens the stamina box");
        TiliMessageWindow tili = Open<TiliMessageWindow>();
        if (tili != null)
        {
            tili.CloseWindow();
            yield return StartCoroutine(Until(() => Open<TiliMessageWindow>() == null && Free(), 10f));
        }

        // A cleared row's sweep: the count window on the mission, one sweep
        // of a slider of five; the slider taken to three.
        me.stamina = 50;
        // The sweep's times are on the server's clock, which this login
        // leaves unset: the clock the serve mode's player record gives.
        GameUtil.SetServerTime(1700000000000L + 1000L, 0);
        // The next stamina point then comes a whole point later.
        me.SetStaminaNextIn((int)Player.StaminaPointMs);
        // Experience inside level 20, as the sweep's result reads it.
        me.exp = 20500;
        int moneyBefore = me.currency1;
        // The team that sweeps: the player's one card in front (this login
        // brings no team reply).
        if (ArmyManager.GetInstance().FirstArmy() == null)
        {
            string[] front = Army.EmptyRow();
            front[0] = "c1";
            ArmyManager.GetInstance().SetArmy(1, 1, "", front, Army.EmptyRow(), 0);
        }
        // Its card as the serve mode's new player holds it: level 1, no
        // experience (this login reads no inventory).
        if (StorageManager.GetInstance().GetCard("c1") == null)
        {
            Card c1 = CardManager.GetInstance().CreateEmptyCard();
            c1.uid = "c1";
            c1.sid = 101;
            c1.SetExp(0);
            StorageManager.GetInstance().cards.Hold(c1);
        }
        Tap(panel.sweepButtons[0]);
        yield return StartCoroutine(Until(() => Open<SweepNumberWindow>() != null && Free(), 10f));
        SweepNumberWindow count = Open<SweepNumberWindow>();
        Check(count != null && count.missionSid == 1001 && count.count == 1 && count.maximum == 5 && count.countLabel.text == "Sweeps: 1"
            && Math.Abs(count.slider.value - 0.2f) < 1e-4f && !count.startButton.disabled && Free(),
            "a sweep row opens the count window on its mission at one sweep of five, and the screen is free");
        if (count == null) { Finish(); yield break; }
        count.slider.value = 0.55f;
        count.SnapSlider();
        count.OnSliderChanged();
        Check(count.count == 3 && count.countLabel.text == "Sweeps: 3" && Math.Abs(count.slider.value - 0.6f) < 1e-4f,
            "a drag ending between the third and fourth step snaps up to 0.6 and counts three (" + count.count + ", " + count.slider.value + ")");

        // The start: the server runs three sweeps of 180 s from the login's
        // clock; the progress window shows the mission, the runs and the
        // time left.
        int staminaBefore = me.GetStamina();
        Tap(count.startButton);
        yield return StartCoroutine(Until(() => Open<SweepMainWindow>() != null && Open<SweepNumberWindow>() == null && Free(), 10f));
        SweepMainWindow progress = Open<SweepMainWindow>();
        SweepManager sweep = SweepManager.GetInstance();
        Check(progress != null && progress.running && sweep.mainTotal == 3 && sweep.secondsPerSweep == 180 && me.GetStamina() == staminaBefore - 15
            && progress.progressLabel.text == "Runs: 0/3" && progress.infoLabel.text == "3 min a sweep, instant from VIP 5"
            && Open<MissionJoinWindow>() == null && Free(),
            "the start opens the progress window at 0 of 3 runs, paid with 15 stamina, and closes the entry window ("
            + (progress == null ? "none" : progress.progressLabel.text + ", " + progress.infoLabel.text) + ", stamina " + me.stamina + " of " + staminaBefore
            + ", entry " + (Open<MissionJoinWindow>() != null) + ", free " + Free() + ", per run " + sweep.staminaPerSweep + ", field " + me.stamina + ", max " + me.staminaMax + ")");
        if (progress == null) { Finish(); yield break; }
        int refreshes = progress.refreshes;
        yield return StartCoroutine(Until(() => progress.refreshes > refreshes, 10f));
        Check(progress.refreshes > refreshes && progress.remainingLabel.text.StartsWith("00:0"), "the clock counts down every 30th frame ("
            + progress.remainingLabel.text + ")");

        // Below the instant VIP level the instant finish, shut, says why on
        // a tap; the stop says what it does while the runs go on.
        Check(progress.instantButton != null && progress.instantButton.gameObject.activeSelf && progress.instantButton.disabled
            && progress.instantButton.offText == "Sweeps finish at once from VIP 5." && progress.stopLabel.text == "Stop",
            "while the runs go on the stop stops and the instant finish is shut with its VIP level in words ("
            + (progress.stopLabel == null ? "no stop" : progress.stopLabel.text) + ", " + (progress.instantButton == null ? "no instant" : progress.instantButton.offText) + ")");
        // The stop asks first while the runs go on; its confirmation stops
        // the runs and asks for the result.
        Tap(Child(progress, "Content/stop"));
        yield return StartCoroutine(Until(() => Open<MessageWindow>() != null && Free(), 10f));
        MessageWindow warning = Open<MessageWindow>();
        Check(warning != null && Free(), "the stop of a running sweep asks first");
        if (warning == null) { Finish(); yield break; }
        Tap(Deep(warning.transform, MessageWindow.ConfirmName));
        yield return StartCoroutine(Until(() => Open<SweepResultWindow>() != null && Free(), 10f));
        SweepResultWindow result = Open<SweepResultWindow>();
        Check(result != null && Open<SweepMainWindow>() == null && me.GetStamina() == staminaBefore && Free(),
            "the confirmed stop gives back the runs' stamina, the result closes the progress window and opens the result window (stamina "
            + me.stamina + " of " + staminaBefore + ", progress " + (Open<SweepMainWindow>() != null) + ", free " + Free() + ")");
        if (result == null) { Finish(); yield break; }
        // The player's 600 experience pass level 21 at 21000; the card's 100
        // reach its level 2 at 100.
        yield return StartCoroutine(Until(() => result.playerLevelUps.Count == 1 && result.cardLevelUps.ContainsKey("c1"), 10f));
        Check(result.result != null && result.result.levelChange != null && result.result.levelChange.oldLevel == 20
            && result.result.levelChange.newLevel == 21 && result.playerLevelUps.Count == 1 && result.playerLevelUps[0] == 21
            && result.levelLabel.text == "Lv.21" && result.playerExpLabel.text == "21000/23100",
            "the player's bar runs from 20500 to 21100 experience and reports level 21 once (" + string.Join(",", result.playerLevelUps.ConvertAll(l => l.ToString()).ToArray())
            + ", " + result.levelLabel.text + ", " + result.playerExpLabel.text + ")");
        Check(result.frontViews[0].gameObject.activeSelf && !result.frontViews[1].gameObject.activeSelf
            && result.cardLevelUps["c1"].Count == 1 && result.cardLevelUps["c1"][0] == 2 && result.frontViews[0].levelLabel.text == "Lv.2"
            && result.frontViews[0].sampleValueLabel.text == "EXP+100" && result.frontHolder.localPosition.y == 115f
            && result.backHolder.localPosition.y == 170f && !result.vipSprite.gameObject.activeSelf,
            "the army's one card shows its gain and reaches level 2, the empty places stay hidden, the front row stands lower without a back row, and VIP 0 shows no mark ("
            + result.frontViews[0].gameObject.activeSelf + result.frontViews[1].gameObject.activeSelf + ", "
            + (result.cardLevelUps.ContainsKey("c1") ? string.Join(",", result.cardLevelUps["c1"].ConvertAll(l => l.ToString()).ToArray()) : "-") + ", "
            + result.frontViews[0].levelLabel.text + ", " + result.frontViews[0].sampleValueLabel.text + ", " + result.frontHolder.localPosition.y + ", "
            + result.backHolder.localPosition.y + ", " + result.vipSprite.gameObject.activeSelf + ")");
        // Each bar's first level passed flashes once, the player's and the
        // card's; the flashes go by themselves before the frame is taken.
        Check(result.levelUpEffects == 2, "the player's and the card's level-ups each play the level-up flash once (" + result.levelUpEffects + ")");
        yield return StartCoroutine(Until(() => EffectManager.GetInstance().effects.FindAll(e => e != null && e.name.StartsWith("SweepLevelUp")).Count == 0, 10f));
        // The frame once the player's bar has eased onto its fill.
        ExpBar playerBar = result.playerBar;
        yield return StartCoroutine(Until(() => Math.Abs(playerBar.slider.value - playerBar.targetRatio) < 0.0005f, 20f));
        Check(Math.Abs(playerBar.slider.value - playerBar.targetRatio) < 0.0005f, "the player's bar eases onto the fill of 100 into level 21 ("
            + playerBar.slider.value + " of " + playerBar.targetRatio + ")");
        KeptFrames.Capture("chapter-result.png");
        yield return null;
        yield return null;

        // The awards: the runs' money as one icon; the collect ends the
        // sweep and the menu opens.
        Tap(Child(result, "Content/close2"));
        yield return StartCoroutine(Until(() => Open<SweepAwardWindow>() != null && Free(), 10f));
        SweepAwardWindow awards = Open<SweepAwardWindow>();
        Check(awards != null && awards.prizes.Count >= 1 && awards.amountLabelA.text == "+" + (300 - moneyBefore) && awards.twoRowMarker.activeSelf
            && me.currency1 == 300 && Free(), "either close of the result opens the awards with the runs' money ("
            + (awards == null ? "none" : awards.prizes.Count + ", " + awards.amountLabelA.text) + ", money " + me.currency1 + ")");
        if (awards != null)
        {
            Tap(Child(awards, "Content/collect"));
            yield return StartCoroutine(Until(() => Open<SweepAwardWindow>() == null && Open<MainMenuWindow>() != null && Free(), 10f));
            Army first = ArmyManager.GetInstance().FirstArmy();
            Check(awards.collected && sweep.mainTotal == 3 && sweep.missionSid == 0 && (first == null || first.isActive == 0)
                && Open<MainMenuWindow>() != null && Free(), "the collect ends the sweep, frees the army and leads to the menu with the screen free");
        }
        Finish();
    }
}
