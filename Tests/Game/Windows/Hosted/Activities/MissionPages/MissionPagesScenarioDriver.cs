// The squad preparation's chapter strip in the running game on the game's
// prefab: prepared on a chapter, the preparation opens in its chapter mode
// on the chapter's first mission, its pages hold the
// missions the player can reach as their cards, and the arrows turn them,
// each page making its mission the one fought, titling the window after
// its card, showing its award row and fading the arrow at its end; below
// the sweep level the sweep is off and says when it opens; the main story
// counts no chapter times, so buying some says they are full; the close
// goes back to the menu. It logs one line per check and a summary.
using System.Collections;
using NuvraEngine;

public class MissionPagesScenarioDriver : ServedMenuDriver
{
    private static string Shown(TeamPrepareWindow team)
    {
        MissionPageView pages = team.missionPages;
        MissionCardButton item = pages.currentPage == null ? null : pages.currentPage.GetComponent<MissionCardButton>();
        return "page " + PagedItemView.PageNumber(pages.currentPage) + " of " + pages.pageCount + ", mission " + team.missionId
            + ", name " + (item == null ? "none" : item.nameLabel.text) + ", arrows "
            + (pages.previousArrow == null || pages.nextArrow == null ? "none" : pages.previousArrow.alpha + "/" + pages.nextArrow.alpha);
    }

    protected override IEnumerator Run()
    {
        MainMenuWindow menu = null;
        yield return StartCoroutine(LogInToTheMenu(m => menu = m));
        if (menu == null) { Finish(); yield break; }
        // The main story's state, which the mission screens ask for when the
        // player visits them.
        bool story = false;
        PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate { story = true; }, FuBenManager.MainKind);
        foreach (object step in UntilInPlace(() => story && Free(), Patience)) yield return step;

        // The chapter mode on the forest's chapter, prepared by the chapter's
        // own id as the chapter's ways in prepare it (the menu's way back
        // prepares the special chapter, whose one mission turns no page);
        // its first mission is always open.
        Windows.OpenWindowWithCallback<TeamPrepareWindow>(w => w.PrepareChapter(1));
        TeamPrepareWindow team = null;
        // It pages its missions once it has begun.
        foreach (object step in UntilInPlace(() => Settled(team = Windows.FindWindow<TeamPrepareWindow>()) && team.beginsRun > 0, Patience)) yield return step;
        if (!Settled(team)) { Check(false, "the preparation opened on the chapter"); Finish(); yield break; }
        Check(team.mode == 1 && team.missionPagesRoot.activeInHierarchy && team.missionPages.missions != null
            && team.missionPages.missions.Count == 3 && team.missionId == 1001 && team.missionPages.pageCount == 3,
            "the chapter mode pages the three missions the player can reach, on the first: " + Shown(team));
        if (team.missionPages.previousArrow == null || team.missionPages.currentPage == null) { Finish(); yield break; }
        Check(team.missionPages.previousArrow.alpha == 0f && team.missionPages.nextArrow.alpha == 1f
            && team.missionPages.currentPage.GetComponent<MissionCardButton>().nameLabel.text == "Scout",
            "the first page shows the first mission's card, the previous arrow faded: " + Shown(team));
        MissionSelectPanel panel = team.selectPanel;
        MissionCardButton first = team.missionPages.currentPage.GetComponent<MissionCardButton>();
        Check(first.qualitySprite.spriteName == "quality_s_1" && first.qualitySprite.gameObject.activeSelf && first.starCount == 1
            && first.starObjects[0].gameObject.activeSelf && !first.starObjects[1].gameObject.activeSelf
            && !first.captionLabel.gameObject.activeSelf && first.iconImage.color == Color.white,
            "the Scout's card: its small quality mark, one star of six, no caption, not greyed: " + first.qualitySprite.spriteName
            + ", stars " + first.starCount);
        Check(team.titleLabel != null && team.titleLabel.text == "Scout", "the window is titled after the first mission's card: "
            + (team.titleLabel == null ? "none" : team.titleLabel.text));
        Check(panel.firstAwardParent.transform.childCount == 1 && panel.firstAwardParent.transform.GetChild(0).gameObject.activeSelf
            && panel.firstAwardParent.transform.GetChild(0).localPosition.x == 0f && panel.firstAwardParent.transform.GetChild(0).localScale.x == 0.8f
            && panel.secondAwardParent.transform.childCount == 0,
            "the first mission's one award stands first in the first row at four fifths: " + panel.firstAwardParent.transform.childCount);
        // The forest's edge pays 100 coins a win: its icon says so.
        GoodsIconButton firstAward = panel.firstAwardParent.transform.childCount == 0 ? null
            : panel.firstAwardParent.transform.GetChild(0).GetComponent<GoodsIconButton>();
        Check(firstAward != null && firstAward.countLabel.gameObject.activeInHierarchy && firstAward.countLabel.text == "Coins x100",
            "the award's icon says its count: " + (firstAward == null ? "none" : firstAward.countLabel.gameObject.activeInHierarchy + " \"" + firstAward.countLabel.text + "\""));
        Check(panel.sweepButton.disabled && panel.sweepHint.gameObject.activeSelf && panel.sweepHint.text == "Sweeps open at level 15"
            && panel.timesLabel.text == "" && !panel.fightButton.disabled,
            "at level 5 the sweep is off and says it opens at 15; the story counts no times; the fight is on: " + panel.sweepHint.text
            + " / times \"" + panel.timesLabel.text + "\"");

        string[] names = { "Scout", "Archer", "Knight" };
        foreach (int page in new[] { 2, 3, 2 })
        {
            bool forward = page > PagedItemView.PageNumber(team.missionPages.currentPage);
            TapPath(team, "Content/MissionPages/" + (forward ? TeamPrepareWindow.NextMissionName : TeamPrepareWindow.PreviousMissionName));
            int wanted = 1000 + page;
            foreach (object step in UntilInPlace(() => team.missionId == wanted && Free(), Patience)) yield return step;
            MissionCardButton item = team.missionPages.currentPage.GetComponent<MissionCardButton>();
            Check(team.missionId == wanted && team.mission.sid == wanted && item.nameLabel.text == names[page - 1]
                && item.mission != null && item.mission.sid == wanted && Free(),
                "the " + (forward ? "next" : "previous") + " arrow turns to page " + page + " and prepares its mission: " + Shown(team));
            Check(team.missionPages.previousArrow.alpha == 1f && team.missionPages.nextArrow.alpha == (page == 3 ? 0f : 1f),
                "on page " + page + " the arrows fade only at the end: " + Shown(team));
            Check(team.titleLabel.text == names[page - 1] && panel.shownMission != null && panel.shownMission.sid == wanted,
                "page " + page + " titles the window after its card and is the panel's mission: " + team.titleLabel.text);
        }

        // The awards button of the bridge's page shows every award the
        // mission lists, its 150 money and 5 gems, over the preparation,
        // which steps aside and comes back at the overview's close.
        TapPath(team, "Content/MissionPages/awards");
        AllAwardViewWindow overview = null;
        foreach (object step in UntilInPlace(() => Settled(overview = Windows.FindWindow<AllAwardViewWindow>()), Patience)) yield return step;
        if (!Settled(overview)) { Check(false, "the awards button opens the award overview"); Finish(); yield break; }
        PrizeSample[] shown = overview.awards ?? new PrizeSample[0];
        Check(shown.Length == 2 && shown[0].type == 1 && shown[0].num == 150 && shown[1].type == 2 && shown[1].num == 5 && overview.shownIcons == 2,
            "the bridge's awards are its 150 money and 5 gems: " + shown.Length + " awards, " + overview.shownIcons + " icons");
        Check(overview.openCallback != null && overview.openCallback.Target == team && overview.returnCallback != null && overview.returnCallback.Target == team,
            "the overview's two callbacks act on the preparation, not on the button");
        Check(!team.IsOpen, "the preparation steps aside under the overview");
        TapPath(overview, "Content/" + AllAwardViewWindow.CloseName);
        foreach (object step in UntilInPlace(() => Settled(Windows.FindWindow<TeamPrepareWindow>()) && Windows.FindWindow<AllAwardViewWindow>() == null, Patience)) yield return step;
        Check(Settled(Windows.FindWindow<TeamPrepareWindow>()) && Windows.FindWindow<TeamPrepareWindow>() == team && team.missionId == 1002,
            "the overview's close brings the preparation back on the bridge's page");

        TapPath(team, "Content/MissionPages/" + MissionSelectPanel.BuyTimesName);
        MessageWindow box = null;
        foreach (object step in UntilInPlace(() => (box = Windows.FindPopup<MessageWindow>()) != null && box.IsOpen, Patience)) yield return step;
        Check(box != null && box.IsOpen && box.messageLabel.text.Contains("Your challenge times are full."),
            "buying times for the story's missions says the times are full: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton);
        foreach (object step in UntilInPlace(() => (Windows.FindPopup<MessageWindow>() == null || !Windows.FindPopup<MessageWindow>().IsOpen) && Free(), Patience)) yield return step;
        Check(Free(), "the box's button leaves the screen free");

        TapPath(team, "Content/" + TeamPrepareWindow.CloseName);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<TeamPrepareWindow>() == null || !Windows.FindWindow<TeamPrepareWindow>().IsOpen, Patience)) yield return step;
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Free(), "the close leaves the screen free");
        Finish();
    }
}
