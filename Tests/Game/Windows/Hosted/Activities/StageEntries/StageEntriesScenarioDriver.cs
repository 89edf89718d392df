// Plays the chapter screens' stage and mission entries in the running game
// on their prefabs and the game's mission table, against the loopback game
// server: a stage below its level refuses with the locked line, an open one
// opens the mission join window; a mission refused by the level shows the
// message box, an allowed one opens the squad preparation, whose start
// button checks the squad's power. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class StageEntriesScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        Player player = PlayerManager.GetInstance().player;
        FuBenManager dungeons = FuBenManager.GetInstance();

        windows.OpenWindow<MissionMainWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen, 5f));
        MissionMainWindow chapter = windows.FindWindow<MissionMainWindow>();
        Check(chapter != null, "the chapter window opens");
        if (chapter == null) { Finish(); yield break; }
        MaskWindow.Unlock();

        // The dungeon map's stage rows, from its own template: the forest
        // road with two of its three-star missions won at three stars shows
        // 6 of 9 stars and both its boxes (at 3 and 6 stars) waiting; the
        // first row carries its mark, a later row not; stage 0 is empty.
        dungeons.SetNormalCompleted(new[] { new[] { 1001, 3 }, new[] { 1002, 3 } });
        dungeons.SetStarAwardClaims(null);
        Transform template = BehaviourBase.LoadPrefab("ui/chapterSelectWindow").prefab.transform.Find("Content/ItemTemplate");
        Check(template != null, "the dungeon map holds its stage row template");
        string[] rowNames = { "001", "002", "003" };
        int[] rowStages = { 1, 1, 0 };
        for (int r = 0; template != null && r < rowNames.Length; r++)
        {
            GameObject made = (GameObject)Instantiate(template.gameObject);
            made.transform.parent = chapter.contentObject.transform;
            made.name = rowNames[r];
            made.SetActive(true);
            StageItemButton stageRow = made.GetComponent<StageItemButton>();
            stageRow.Init(rowStages[r]);
            bool badge = stageRow.awardBadge.transform.parent.gameObject.activeSelf;
            if (rowStages[r] == 1)
                Check(stageRow.starsLabel.text == "Stars 6/9" && badge && stageRow.badgeLabel.text == "2" && stageRow.firstRowMark.activeSelf == (r == 0) && stageRow.stage == null,
                    "row " + rowNames[r] + " of the forest road: stars " + stageRow.starsLabel.text + ", badge " + badge + " " + stageRow.badgeLabel.text + ", first mark " + stageRow.firstRowMark.activeSelf);
            else
                Check(stageRow.starsLabel.text == "" && !badge && !stageRow.firstRowMark.activeSelf && !stageRow.pictureTexture.gameObject.activeSelf,
                    "a row of stage 0 is empty: stars " + stageRow.starsLabel.text + ", badge " + badge + ", picture " + stageRow.pictureTexture.gameObject.activeSelf);
            if (rowStages[r] == 1)
            {
                // The forest road's picture, named by its row of the stage table.
                UITextureImage picture = stageRow.pictureTexture;
                yield return StartCoroutine(Until(() => picture.mainTexture != null, 5f));
                Check(picture.gameObject.activeSelf && picture.mainTexture != null && picture.mainTexture.name == "stage_forest_row",
                    "row " + rowNames[r] + " shows the forest road's picture: " + (picture.mainTexture == null ? "none" : picture.mainTexture.name));
            }
            Destroy(made);
        }

        // A guide stage the tables do not list: its state is the waiting one,
        // so a level-6 player's tap reports its step and shows the locked line.
        player.level = 6;
        StageItemButton guideStage = Make<StageItemButton>("Controls/stageItemButton", chapter);
        guideStage.SetStage(new Mission(41008, 0), 8);
        Check(!guideStage.clickable && guideStage.numberLabel.text == "8" && guideStage.stateSprite.spriteName == StageItemButton.PassedSprite,
            "a stage without its sample waits: number " + guideStage.numberLabel.text + ", sprite " + guideStage.stateSprite.spriteName);
        Tap(guideStage);
        yield return StartCoroutine(Until(() => LastLine() == "This stage is not open yet." && Free(), 5f));
        Check(LastLine() == "This stage is not open yet." && Free() && windows.FindWindow<MissionJoinWindow>() == null,
            "its tap shows the locked line, opens nothing and frees the lock: " + LastLine());
        Check(GameController.instance != null && GameController.instance.lastStep == 46, "stage 41008 at level 6 reports step 46: "
            + (GameController.instance == null ? "no controller" : GameController.instance.lastStep.ToString()));
        Destroy(guideStage.gameObject);

        // Mission 1002 of the first chapter needs level 3 and 1001 passed.
        player.level = 2;
        dungeons.SetNormalCompleted(new[] { new[] { 1001, 2 } });
        StageItemButton stage = Make<StageItemButton>("Controls/stageItemButton", chapter);
        stage.SetStage(new Mission(1002, 0), 2);
        Check(!stage.clickable && stage.requirementLabel.text == "Lv.3(required)" && stage.currentMark.activeSelf,
            "below its level the stage names the level it needs: " + stage.requirementLabel.text);
        int sid = 0;
        foreach (UIAtlasSprite s in stage.starSprites) if (s.gameObject.activeSelf && s.spriteName == StageItemButton.DarkStar) sid++;
        Check(sid == 3, "its three stars show dark: " + sid);
        Destroy(stage.gameObject);

        player.level = 5;
        stage = Make<StageItemButton>("Controls/stageItemButton", chapter);
        stage.SetStage(new Mission(1002, 0), 2);
        Check(stage.clickable && stage.requirementLabel.text == "", "at its level the stage is open");
        Tap(stage);
        yield return StartCoroutine(Until(() => windows.FindWindow<MissionJoinWindow>() != null && windows.FindWindow<MissionJoinWindow>().IsOpen && Free(), 5f));
        MissionJoinWindow join = windows.FindWindow<MissionJoinWindow>();
        Check(join != null && join.mode == StageItemButton.JoinMode && join.stage != null && join.stage.sid == 1002 && join.viewedStage == join.stage
            && dungeons.currentMissionId == 1002 && join.stageNameLabel.text == "Bandits hold the bridge" && Free()
            && join.mission == join.stage && join.missionId == 1002,
            "an open stage's tap opens the join window on it in mode 3, the mission its start sends, and the lock is free");
        if (join != null)
        {
            Tap(join.transform.Find("Content/close").GetComponent<ButtonBase>());
            yield return StartCoroutine(Until(() => windows.FindWindow<MissionJoinWindow>() == null || !windows.FindWindow<MissionJoinWindow>().IsOpen, 5f));
        }
        yield return new WaitForSeconds(0.5f);

        // The mission list's entry: refused below the level, else the squad
        // preparation opens on the mission.
        if (!chapter.IsOpen)
        {
            windows.OpenWindow<MissionMainWindow>();
            yield return StartCoroutine(Until(() => windows.FindWindow<MissionMainWindow>() != null && windows.FindWindow<MissionMainWindow>().IsOpen, 5f));
            chapter = windows.FindWindow<MissionMainWindow>();
        }
        MaskWindow.Unlock();
        player.level = 2;
        MissionEntryButton entry = Make<MissionEntryButton>("Controls/missionEntryButton", chapter);
        entry.SetMission(new Mission(1002, 0));
        Check(entry.nameLabel.text == "Old bridge" && !entry.stateSprite.gameObject.activeSelf, "a waiting mission shows its name and no state look: " + entry.nameLabel.text);
        Tap(entry);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen, 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text.Contains("Your level is too low for this mission.") && windows.FindWindow<TeamPrepareWindow>() == null,
            "below its level the entry shows the message box: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null)
        {
            Tap(box.singleButton != null && box.singleButton.activeSelf ? box.singleButton.transform : box.confirmButton.transform);
            yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && Free(), 5f));
        }
        Check(Free(), "the box closed, the lock is free");

        player.level = 5;
        entry.SetMission(new Mission(1002, 0));
        Check(entry.stateSprite.gameObject.activeSelf && entry.stateSprite.spriteName == Mission.AvailableText, "at its level the mission shows the open look");
        Tap(entry);
        yield return StartCoroutine(Until(() => windows.FindWindow<TeamPrepareWindow>() != null && windows.FindWindow<TeamPrepareWindow>().IsOpen && Free(), 5f));
        TeamPrepareWindow team = windows.FindWindow<TeamPrepareWindow>();
        Check(team != null && team.missionId == 1002 && team.mission != null && team.mission.sid == 1002 && Free(),
            "an allowed entry opens the squad preparation on its mission");
        if (team == null) { Finish(); yield break; }
        // Its mode-0 panel holds the paged stage control, made with its
        // three pages and shown at the first.
        Check(team.mode == 0 && team.modePanels[0].activeInHierarchy && team.panelControl != null && team.panelControl.initialised
            && team.panelControl.pageCount == 3 && PagedItemView.PageNumber(team.panelControl.currentPage) == 1,
            "the preparation's mode-0 panel shows its stage pages at the first");
        yield return StartCoroutine(Until(() => !chapter.IsOpen, 3f));
        Check(!chapter.IsOpen, "the mission list's window closes");

        // The mission panel: titles, stamina, the awards in a row at 100.
        player.stamina = 37;
        List<GameObject> awards = new List<GameObject> { new GameObject("a"), new GameObject("b") };
        team.missionPanel.Show(awards);
        Check(team.missionPanel.valueLabel.text == "37" && team.missionPanel.firstTitleLabel.text == "Stamina held"
            && awards[1].transform.parent == team.missionPanel.awardContainer.transform && awards[1].transform.localPosition.x == 100f
            && awards[1].transform.localScale.x == 0.8f, "the panel shows the stamina and places the awards");

        // A chapter mission's awards, in the chapter entry's mode: twelve of
        // the first group, the third empty, give nine icons (an empty entry
        // counts towards the ten), the second group's two another row.
        MissionSample awarded = MissionSampleManager.GetInstance().GetSample(1002);
        PrizeSample[] first = new PrizeSample[12];
        for (int i = 0; i < first.Length; i++) if (i != 2) first[i] = new PrizeSample { type = PrizeSample.TypeItem, sid = 71001, num = i + 1 };
        awarded.prizes = first;
        awarded.prizes2 = new[] { new PrizeSample { type = PrizeSample.TypeItem, sid = 71001, num = 1 }, new PrizeSample { type = PrizeSample.TypeItem, sid = 71001, num = 2 } };
        team.Init(new Mission(1002, 0), 2, 0);
        team.ShowModeAwards();
        team.missionPanel.ShowGroups(team.awardIcons);
        Check(team.awardIcons[0].Count == 9 && team.awardIcons[1].Count == 2
            && team.awardIcons[0].TrueForAll(o => o.activeSelf && o.transform.parent == team.missionPanel.awardContainer.transform && o.transform.localPosition.y == 0f)
            && team.awardIcons[1][1].transform.localPosition.y == -100f && team.awardIcons[1][1].transform.localPosition.x == 100f,
            "the awards show as two groups, at most ten entries of each, the second a row below: "
            + team.awardIcons[0].Count + " and " + team.awardIcons[1].Count);

        // The start: a mission naming no power starts at once; one needing
        // more than the squad has asks first.
        Transform start = team.transform.Find("Content/start");
        Tap(start.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => team.startsContinued == 1 && Free(), 5f));
        Check(team.startsContinued == 1 && windows.FindPopup<MessageWindow>() == null && Free(), "enough power starts without a box");
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(1002);
        sample.requiredPowers = new[] { 999999 };
        Tap(start.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text.Contains("999999") && team.startsContinued == 1, "too little power asks first: "
            + (box == null ? "no box" : box.messageLabel.text));
        if (box != null)
        {
            Tap(box.confirmButton.transform);
            yield return StartCoroutine(Until(() => team.lastReply != null && Free(), 5f));
        }
        Check(team.lastReply != null && Free(), "the box's answer goes to the preparation window, the lock is free");
        // Its second answer shows the ways to grow stronger, whose close
        // comes back to the preparation.
        Tap(start.GetComponent<ButtonBase>());
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.thirdButton != null && box.thirdButton.activeSelf, "the box offers a second answer");
        if (box != null && box.thirdButton != null)
        {
            Tap(box.thirdButton.transform);
            yield return StartCoroutine(Until(() => windows.FindWindow<IncreaseWayWindow>() != null && windows.FindWindow<IncreaseWayWindow>().IsOpen && Free(), 5f));
        }
        IncreaseWayWindow ways = windows.FindWindow<IncreaseWayWindow>();
        Check(ways != null && ways.IsOpen && team.startsContinued == 1, "the second answer opens the ways to grow stronger and fights nothing");
        Transform waysClose = ways == null ? null : ways.transform.Find("Content/" + IncreaseWayWindow.CloseName);
        if (waysClose != null)
        {
            Tap(waysClose.GetComponent<ButtonBase>());
            yield return StartCoroutine(Until(() => team.IsOpen && Free(), 5f));
        }
        Check(team.IsOpen && Free(), "their close shows the preparation again: open " + team.IsOpen + ", free " + Free());
        sample.requiredPowers = new int[0];

        // A dungeon row's award view: the mission's first award as an icon
        // of the icon template, for a card, a piece and a prop alike, its
        // count hidden and its collider off.
        GameObject row = new GameObject("awardView");
        MissionAwardItem award = row.AddComponent<MissionAwardItem>();
        award.iconParent = row;
        award.iconPrefab = team.awardIconPrefab;
        award.SetOwnerWindow(team);
        foreach (PrizeSample shownAward in new[]
        {
            new PrizeSample { type = PrizeSample.TypeCard, sid = 101, num = 1 },
            new PrizeSample { type = PrizeSample.TypeEquip, sid = 2001, num = 1 },
            new PrizeSample { type = PrizeSample.TypeItem, sid = 71001, num = 3 },
        })
        {
            sample.prizes = new[] { shownAward, new PrizeSample { type = PrizeSample.TypeItem, sid = 71001, num = 9 } };
            award.Show(new Mission(1002, 0));
            GoodsIconButton icon = award.shownIcon == null ? null : award.shownIcon.GetComponent<GoodsIconButton>();
            Collider box2 = award.shownIcon == null ? null : award.shownIcon.GetComponent<Collider>();
            bool kind = icon != null && (shownAward.type == PrizeSample.TypeCard ? icon.card != null && icon.card.sid == 101
                : shownAward.type == PrizeSample.TypeEquip ? icon.equip != null : icon.prop != null && icon.prop.sid == 71001);
            Check(kind && box2 != null && !box2.enabled && award.shownIcon.transform.parent == row.transform
                && !icon.countLabel.gameObject.activeSelf && row.transform.childCount == 1,
                "a row's first award of kind " + shownAward.type + " shows as its icon without its count, which takes no tap: "
                + (icon == null ? "none" : "count shown " + icon.countLabel.gameObject.activeSelf));
        }
        Destroy(row);
        team.CloseWindow();
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
