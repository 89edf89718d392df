// Plays the ladder screen's lists and buttons, the player entry's list
// modes, the player panel, the bond row, the award row, the battle record
// row, the drag control and the chapter's mission button in the running
// game on their prefabs, against the loopback game server. It logs one line
// per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LadderControlsScenarioDriver : ActivityPageDriver
{
    private static LadderEntryRecord Entry(int rank, string name, int row, int column, int level, bool beaten)
    {
        return new LadderEntryRecord { rank = rank, name = name, row = row, column = column, level = level, beaten = beaten, vipLevel = rank % 2 };
    }

    private static bool Shown(Component c) { return c != null && c.gameObject.activeSelf; }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        windows.OpenWindow<LaddersWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<LaddersWindow>() != null && windows.FindWindow<LaddersWindow>().IsOpen && Free(), 5f));
        LaddersWindow ladder = windows.FindWindow<LaddersWindow>();
        Check(ladder != null, "the ladder window opens");
        if (ladder == null) { Finish(); yield break; }
        yield return null;
        Check(!ladder.topList.itemPrefab.activeSelf && !ladder.opponentGrid.itemPrefab.activeSelf, "the lists' templates are hidden");

        // The top three: two or four entries change nothing.
        ladder.topList.ownerWindow = ladder;
        Check(!ladder.topList.SetEntries(new List<LadderEntryRecord> { Entry(1, "A", 0, 0, 30, false), Entry(2, "B", 0, 0, 30, false) })
            && ladder.topList.items.Length == 0, "two entries make no top items");
        Check(!ladder.topList.SetEntries(new List<LadderEntryRecord> { Entry(1, "A", 0, 0, 3, false), Entry(2, "B", 0, 0, 3, false),
            Entry(3, "C", 0, 0, 3, false), Entry(4, "D", 0, 0, 3, false) }) && ladder.topList.items.Length == 0, "four change nothing either");
        LadderEntryRecord mine = Entry(2, "Me", 0, 0, 25, false);
        mine.isPlayer = true;
        Check(ladder.topList.SetEntries(new List<LadderEntryRecord> { Entry(1, "Ann", 0, 0, 30, false), mine, Entry(3, "Cy", 0, 0, 20, false) })
            && ladder.topList.items.Length == 3, "three entries make the three items");
        LadderTopEntryButton first = ladder.topList.GetItem(0), second = ladder.topList.GetItem(1);
        Check(first.gameObject.name == "top0" && first.rankLabel.text == "1." && first.rankSprite.spriteName == "medal_1"
            && first.firstLabel.text == "Champion Ann, level 30" && !first.playerMark.activeSelf && second.playerMark.activeSelf,
            "the first entry's rank look and texts, the player's mark on the second: " + first.rankLabel.text + " / " + first.firstLabel.text);
        Tap(first);
        yield return StartCoroutine(Until(() => ladder.lastTopEntry != null && Free(), 5f));
        Check(ladder.lastTopEntry == first && Free(), "a top entry's tap goes to the window");

        // The nine opponents by row and column.
        ladder.opponentGrid.ownerWindow = ladder;
        List<LadderEntryRecord> nine = new List<LadderEntryRecord>();
        for (int r = 1; r <= 3; r++)
            for (int c = 1; c <= 3; c++) nine.Add(Entry(10 + r * 3 + c, "O" + r + c, r, c, 0, r == 1 && c == 1));
        Check(!ladder.opponentGrid.SetEntries(nine.GetRange(0, 8)), "eight opponents are not shown");
        Check(ladder.opponentGrid.SetEntries(nine) && ladder.opponentGrid.items.Length == 9, "nine opponents fill the grid");
        LadderOpponentButton six = ladder.opponentGrid.GetItem(6);
        // The level is shown as a level: "Lv." and its number.
        int shownLevel;
        bool asLevel = six.levelLabel.text.StartsWith("Lv.") && int.TryParse(six.levelLabel.text.Substring(3), out shownLevel) && shownLevel >= 12 && shownLevel <= 19;
        Check(six.entry != null && six.entry.name == "O31" && asLevel,
            "row 3, column 1 goes to item 6, a made-up level shows 12 to 19: " + six.levelLabel.text);
        LadderOpponentButton beaten = ladder.opponentGrid.GetItem(0);
        Check(beaten.beatenMark.activeSelf && !beaten.nameLabel.gameObject.activeSelf && six.nameLabel.text == "O31" && !six.beatenMark.activeSelf,
            "a beaten opponent shows its mark instead of its name");
        Tap(beaten);
        yield return StartCoroutine(Until(Free, 5f));
        Check(ladder.lastChallenge == null && Free(), "a beaten opponent's tap only frees the lock");
        Tap(six);
        yield return StartCoroutine(Until(() => ladder.lastChallenge != null && Free(), 5f));
        Check(ladder.lastChallenge == six && Free(), "an unbeaten one goes to the challenge");

        // The player entry by list mode.
        PlayerEntryButton player = Make<PlayerEntryButton>("Controls/playerEntryButton", ladder);
        PlayerEntryRecord someone = new PlayerEntryRecord { uid = "p9", name = "Dee", level = 12, headIndex = 2, customHeadPath = "head/77", vipLevel = 0 };
        MaskWindow.Lock();
        player.Init(0, someone);
        Check(Shown(player.buttonA) && !Shown(player.buttonB) && !Shown(player.buttonD) && player.buttonA.record == someone && player.buttonA.ownerWindow == ladder
            && player.levelLabel.text == "Lv.12" && !Shown(player.vipSprite) && Free(), "mode 0 shows button A with the record, no VIP badge, frees the lock");
        Check(PlayerEntryButton.HeadPictureOf(someone) == PlayerManager.GetInstance().GetIndexedText(2)
            && PlayerEntryButton.HeadPictureOf(new PlayerEntryRecord { customHeadPath = "head/778" }) == "head/778",
            "a head path of seven characters uses the built-in head, eight the uploaded one");
        player.Init(1, someone);
        Check(!Shown(player.buttonA) && Shown(player.buttonB) && Shown(player.buttonC), "mode 1 shows B and C");
        player.buttonD.requestSent = true;
        player.Init(2, someone);
        Check(Shown(player.buttonD) && player.buttonD.disabled && player.buttonD.label.text == "Sent" && !Shown(player.buttonB), "mode 2: a sent request shows disabled: "
            + Shown(player.buttonD) + " " + player.buttonD.disabled + " " + player.buttonD.label.text);
        player.Init(2, new PlayerEntryRecord { name = PlayerManager.GetInstance().player.name });
        Check(!Shown(player.buttonD), "mode 2 hides the add button on the player's own row");
        player.Init(3, someone);
        Check(!Shown(player.buttonD) && !player.GetComponent<Collider>().enabled, "mode 3 hides all and the row takes no tap");
        player.buttonA.gameObject.SetActive(true);
        MaskWindow.Lock();
        player.Init(4, someone);
        Check(Shown(player.buttonA) && !Shown(player.buttonB) && Free(), "mode 4 keeps the buttons as they were and frees the lock");
        player.Init(5, someone);
        Check(!Shown(player.buttonA) && Shown(player.extraEntry) && player.extraEntry.record == someone && !player.detailTarget.enabled, "mode 5 shows the extra entry");
        Destroy(player.gameObject);

        PlayerInfoPanel panel = Make<PlayerInfoPanel>("Controls/playerInfoPanel", ladder);
        panel.SetPlayer(new PlayerEntryRecord { name = "Eve", level = 40, vipLevel = 5, value1 = 9000, value2 = 12, value3 = 3 });
        Check(panel.nameLabel.text == "Eve" && panel.levelLabel.text == "Lv.40" && panel.vipSprite.spriteName == "vip_5" && panel.valueLabelA.text == "Power 9000"
            && panel.valueLabelC.text == "Rank 3" && Free(), "the player panel's texts and badge");
        Destroy(panel.gameObject);

        // A bond without a team shows the inactive look.
        FettersSample bond = new FettersSample { name = "Twins", memberSids = new[] { 1, 2 }, description = " +10% attack" };
        FetterInfoRow fetter = Make<FetterInfoRow>("Controls/fetterInfoRow", ladder);
        fetter.Show(bond, 1, null);
        Check(fetter.stateSprite.spriteName == FetterInfoRow.InactiveSprite && fetter.nameLabel.text == "Twins"
            && fetter.descriptionLabel.text.StartsWith("With ") && fetter.descriptionLabel.text.EndsWith(" +10% attack"),
            "a bond without a team is inactive: " + fetter.descriptionLabel.text);
        Destroy(fetter.gameObject);

        // A row of two prizes.
        AwardListRow awards = Make<AwardListRow>("Controls/awardListRow", ladder);
        awards.ownerWindow = ladder;
        awards.Show("Rewards", new[] { PrizeSample.ConstructFromValues(PrizeSample.TypeItem, 71001, 2), PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, 2001, 1) });
        Transform items = awards.itemGrid.transform;
        GoodsIconButton icon = items.childCount == 2 ? items.GetChild(0).GetComponent<GoodsIconButton>() : null;
        Check(awards.titleLabel.text == "Rewards" && icon != null && icon.gameObject.name == GameUtil.FormatNumber(1) && icon.count == 2 && !icon.markVisible
            && icon.ownerWindow == ladder && icon.transform.Find(AwardListRow.NameObjectName).GetComponent<UITextLabel>().text == "Healing Draught",
            "the award row: one icon per prize, named from 1, with the goods' name");
        Destroy(awards.gameObject);

        // A battle record row hands its id to the callback.
        LadderRecordRow record = Make<LadderRecordRow>("Controls/ladderRecordRow", ladder);
        int handed = 0;
        record.Set(new LadderBattleRecord { id = 77, time = 0, won = false, value = 0, vipLevel = 2 }, delegate(int id) { handed = id; });
        Check(record.firstLabel.text == "Defeat" && record.secondLabel.text == "Rank down by 0" && record.noValueObject.activeSelf
            && record.dateLabel.text == "1970-01-01 08:00", "a lost battle's texts at UTC+8: " + record.dateLabel.text);
        Tap(record.button);
        yield return StartCoroutine(Until(() => handed == 77, 3f));
        Check(handed == 77, "its tap hands the record id");
        MaskWindow.Unlock();
        Destroy(record.gameObject);

        // The drag turns the view's body and nudges its model.
        GameObject viewObject = new GameObject("ModelView");
        DragModelView view = viewObject.AddComponent<DragModelView>();
        view.model = new GameObject("Model");
        view.mode = 1;
        DragRotateControl drag = viewObject.AddComponent<DragRotateControl>();
        drag.view = view;
        GuideManager guide = GuideManager.GetInstance();
        int guideAt = guide.stepIndex;
        guide.stepIndex = GuideManager.IndexOf(DragRotateControl.GuideHoldStep);
        viewObject.SendMessage(UICamera.DragEvent, new Vector2(100, 50));
        Check(!view.dragging && drag.torque == Vector3.zero && view.model.transform.localPosition == Vector3.zero, "at the guide's hold step a drag does nothing");
        guide.stepIndex = 0;
        viewObject.SendMessage(UICamera.DragEvent, new Vector2(100, 50));
        guide.stepIndex = guideAt;
        Check(view.dragging && Mathf.Abs(view.model.transform.localPosition.x + 0.4f) < 1e-4f && Mathf.Abs(drag.torque.y + 2f) < 1e-4f,
            "a drag in mode 1 turns by (1, -2, 0) and moves the model by 0.004 a pixel: " + view.dragging + " " + drag.torque
            + " " + view.model.transform.localPosition + " guide at the hold step: " + GuideManager.GetInstance().IsCurrentStep(DragRotateControl.GuideHoldStep));
        Destroy(viewObject);

        ladder.CloseWindow();
        yield return new WaitForSeconds(0.5f);

        // The ranking window's ladder page: one row per record, the medal
        // by the record's own rank. Opened as the ladder opens it, on no tab.
        windows.OpenWindowWithCallback<RankWindow>(delegate(RankWindow w) { w.firstTab = 0; });
        yield return StartCoroutine(Until(() => windows.FindWindow<RankWindow>() != null && windows.FindWindow<RankWindow>().IsOpen && Free(), 5f));
        RankWindow ranks = windows.FindWindow<RankWindow>();
        Check(ranks != null, "the ranking window opens");
        if (ranks == null) { Finish(); yield break; }
        ranks.ShowLadderPage(new List<LadderRankRecord> { new LadderRankRecord { name = "Fay", rank = 4 }, new LadderRankRecord { name = "Gus", rank = 1, vipLevel = 2 },
            new LadderRankRecord { name = "Hal", rank = 5, vipLevel = 20 } });
        yield return null;
        LadderRankRow[] rows = ranks.ladderList.GetComponentsInChildren<LadderRankRow>();
        LadderRankRow fay = Array.Find(rows, r => r.record != null && r.record.name == "Fay");
        LadderRankRow gus = Array.Find(rows, r => r.record != null && r.record.name == "Gus");
        LadderRankRow hal = Array.Find(rows, r => r.record != null && r.record.name == "Hal");
        Check(ranks.ladderPage.activeSelf && rows.Length == 3 && fay != null && gus != null && hal != null && !fay.medalObject.activeSelf && gus.medalObject.activeSelf
            && gus.gameObject.name == GameUtil.FormatNumber(2), "the ladder page lists its records, the medal by their own rank: " + rows.Length);
        // The level reads once: the badge pictures it and its bare number
        // stays off; a level the sheet has no badge for says "VIP 20" in
        // the badge's place; no level shows neither.
        Check(gus != null && Shown(gus.vipBadge) && gus.vipBadge.spriteName == "vip_2" && !Shown(gus.vipLabel)
            && hal != null && !Shown(hal.vipBadge) && Shown(hal.vipLabel) && hal.vipLabel.text == "VIP 20" && hal.vipLabel.transform.localPosition == hal.vipBadge.transform.localPosition
            && fay != null && !Shown(fay.vipBadge) && !Shown(fay.vipLabel),
            "a row says its VIP level once: " + (gus == null ? "" : (Shown(gus.vipBadge) ? gus.vipBadge.spriteName : "no badge") + (Shown(gus.vipLabel) ? " and \"" + gus.vipLabel.text + "\"" : ""))
            + ", and " + (hal == null ? "" : (Shown(hal.vipBadge) ? hal.vipBadge.spriteName : "no badge") + (Shown(hal.vipLabel) ? " and \"" + hal.vipLabel.text + "\"" : "")));
        // Past the medals a row says its place in words, and the page says
        // under its rows where the player stands, or that he is not ranked.
        Check(fay != null && Shown(fay.placeLabel) && fay.placeLabel.text == "Rank 4" && gus != null && !Shown(gus.placeLabel)
            && ranks.ladderOwnLabel.text == "You are not on the ladder's ranking.",
            "a row past the medals says its place and the page the player's: " + (fay == null || fay.placeLabel == null ? "no place" : "\"" + fay.placeLabel.text + "\"")
            + ", \"" + (ranks.ladderOwnLabel == null ? "" : ranks.ladderOwnLabel.text) + "\"");
        ranks.ShowLadderPage(new List<LadderRankRecord> { new LadderRankRecord { name = "Gus", rank = 1 },
            new LadderRankRecord { name = PlayerManager.GetInstance().player.name, rank = 7 } });
        yield return null;
        Check(ranks.ladderOwnLabel.text == "Your place: 7", "the page says the player's place on the ladder's ranking: \"" + ranks.ladderOwnLabel.text + "\"");
        ranks.CloseWindow();
        yield return new WaitForSeconds(0.5f);

        // The chapter's mission button on the mission window.
        windows.OpenWindow<MissionWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<MissionWindow>() != null && windows.FindWindow<MissionWindow>().IsOpen, 5f));
        MissionWindow missions = windows.FindWindow<MissionWindow>();
        Check(missions != null, "the mission window opens");
        if (missions == null) { Finish(); yield break; }
        MaskWindow.Unlock();
        missions.currentChapter = 1;
        Player me = PlayerManager.GetInstance().player;
        me.level = 2;
        FuBenManager.GetInstance().SetNormalCompleted(new[] { new[] { 1001, 2 } });
        ChapterMissionButton waiting = Make<ChapterMissionButton>("Controls/chapterMissionButton", missions);
        waiting.SetMission(new Mission(1002, 0));
        Check(Shown(waiting.hintLabel) && waiting.lockObject.activeSelf && !Shown(waiting.stateSprite) && waiting.hintLabel.text == "Opens at level 3"
            && waiting.nameLabel.text == "Old bridge", "below its level the mission shows the lock and the level hint: " + waiting.nameLabel.text);
        ChapterMissionButton done = Make<ChapterMissionButton>("Controls/chapterMissionButton", missions);
        done.SetMission(new Mission(1001, 0));
        Check(Shown(done.stateSprite) && done.stateSprite.spriteName == ChapterMissionButton.DoneSprite && Shown(done.hintLabel) && done.hintLabel.text == "Cleared" && !done.lockObject.activeSelf
            && done.nameLabel.text == "Wolves at the forest's edge", "a done mission shows the done look, the word under it and its long name: " + done.nameLabel.text + " / " + done.hintLabel.text);
        me.level = 5;
        waiting.SetMission(new Mission(1002, 0));
        Check(missions.currentMissionButton == waiting && waiting.stateSprite.spriteName == ChapterMissionButton.OpenSprite, "the open mission is the window's current one");
        Tap(waiting);
        yield return StartCoroutine(Until(() => windows.FindWindow<TeamPrepareWindow>() != null && windows.FindWindow<TeamPrepareWindow>().IsOpen && Free(), 5f));
        TeamPrepareWindow team = windows.FindWindow<TeamPrepareWindow>();
        Check(team != null && team.mission != null && team.mission.sid == 1002 && team.mode == 2 && team.value == 1 && Free(),
            "a tap opens the squad preparation in mode 2 on the chapter");
        if (team != null) team.CloseWindow();
        yield return new WaitForSeconds(1f);

        // A timed activity's exchange buttons.
        windows.OpenWindow<MissionWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<MissionWindow>() != null && windows.FindWindow<MissionWindow>().IsOpen, 5f));
        missions = windows.FindWindow<MissionWindow>();
        MaskWindow.Unlock();
        // A paged army view's page: the cards at their formation's places,
        // one place the view lacks logged and left unplaced, the substitute
        // beneath its card.
        StorageManager storage = StorageManager.GetInstance();
        foreach (string uid in new[] { "u1", "u2", "s1" }) storage.AddCard(CardManager.GetInstance().CreateCard(uid, 1, 0, 0));
        ArmyManager.GetInstance().spareArmies[0] = new Army(7, 2, "", new[] { "u1", "u2", "-", "-", "-" }, new[] { "s1", "-", "-", "-", "-" }, 0);
        ArmyLineupPage lineup = Make<ArmyLineupPage>("Controls/armyLineupPage", missions);
        lineup.ownerWindow = missions;
        lineup.SetPages(new object[] { 7 }, 0);
        Transform formation = lineup.formationView.transform;
        RoleView atTwo = lineup.roles.Count > 0 ? lineup.roles[0] : null;
        Check(lineup.pagesShown == 1 && lineup.army != null && lineup.roles.Count == 3 && lineup.cards.Count == 2 && !lineup.leaderObjects.activeSelf
            && lineup.leaderLevelLabel.text == "", "the page shows its army's two cards and the substitute, no leader: " + lineup.roles.Count);
        Check(atTwo != null && atTwo.transform.localPosition.x == -200f && atTwo.transform.localPosition.y == 100f && atTwo.transform.localScale.x == 0.7f,
            "the first card stands at its place's x and half its y: " + (atTwo == null ? "none" : atTwo.transform.localPosition.ToString()));
        RoleView unplaced = lineup.roles.Count > 2 ? lineup.roles[2] : null;
        RoleView substitute = lineup.roles.Count > 1 ? lineup.roles[1] : null;
        Check(substitute != null && substitute.transform.parent == formation.Find("Second") && substitute.transform.localPosition.x == -200f,
            "the substitute stands in the second row under its card");
        Check(unplaced != null && unplaced.transform.localPosition == Vector3.zero, "the card of position 5, which the view has no place for, is left unplaced");
        Check(formation.Find("Power").GetComponent<UITextLabel>().text != "", "the power label shows the army's power");
        Destroy(lineup.gameObject);

        ActivityExchangePanel exchange = Make<ActivityExchangePanel>("Controls/activityExchangePanel", missions);
        yield return null;
        TimeActivityManager timed = TimeActivityManager.GetInstance();
        me.currency1 = 10;
        timed.exchanges.Add(new TimedExchangeEntry { id = 1, kind = 1, awards = new[] { PrizeSample.ConstructFromValues(1, 0, 5) } });
        timed.exchanges.Add(new TimedExchangeEntry { id = 2, kind = 1, awards = new[] { PrizeSample.ConstructFromValues(1, 0, int.MaxValue) } });
        timed.exchanges.Add(new TimedExchangeEntry { id = 3, kind = 2, awards = new PrizeSample[0] });
        Tap(exchange.transform.Find("other"));
        yield return null;
        Check(exchange.sent == 0 && exchange.current == null && windows.FindPopup<MessageWindow>() == null, "a button without the prefix is ignored");
        Tap(exchange.transform.Find("exchange:2"));
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 5f));
        MessageWindow full = windows.FindPopup<MessageWindow>();
        Check(exchange.sent == 0 && full != null && full.messageLabel.text.Contains("Make room first."), "an award that does not fit sends nothing: "
            + (full == null ? "no box" : full.messageLabel.text));
        if (full != null) { full.CloseWindow(); yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null, 5f)); }
        Tap(exchange.transform.Find("exchange:3"));
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 5f));
        full = windows.FindPopup<MessageWindow>();
        Check(exchange.sent == 0 && full != null && full.messageLabel.text.Contains("This exchange is not made here."), "another kind sends nothing");
        if (full != null) { full.CloseWindow(); yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null, 5f)); }
        MaskWindow.Unlock();
        Tap(exchange.transform.Find("exchange:1"));
        yield return StartCoroutine(Until(() => LastLine() == "Exchange made." && Free(), 5f));
        Check(exchange.sent == 1 && LastLine() == "Exchange made." && Free(), "a kind-1 exchange with room is sent, taken and reported: " + LastLine());
        Tap(exchange.transform.Find("exchange:1"));
        yield return StartCoroutine(Until(() => LastLine() == "The exchange is not open yet." && Free(), 5f));
        Check(exchange.sent == 2 && LastLine() == "The exchange is not open yet." && Free(), "the server's second answer is reported: " + LastLine());
        Finish();
    }
}
