// The squad preparation's mission pages in the running game on the game's
// prefab: from the main menu's return to the dungeon the preparation opens
// in its chapter mode on the chapter's first mission, its pages hold the
// missions the player can reach, and the arrows turn them, each page
// making its mission the one fought and fading the arrow at its end; the
// close goes back to the menu. It logs one line per check and a summary.
using System.Collections;
using NuvraEngine;

public class MissionPagesScenarioDriver : ServedMenuDriver
{
    private static string Shown(TeamPrepareWindow team)
    {
        MissionPageView pages = team.missionPages;
        MissionItemButton item = pages.currentPage == null ? null : pages.currentPage.GetComponent<MissionItemButton>();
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

        // The forest's chapter is the one selected: without a selection
        // the preparation takes the story's last chapter, whose first
        // mission is always open.
        FuBenManager.GetInstance().currentMissionId = 1;
        TapPath(menu, "Content/Panels/Group2/" + MainMenuWindow.BackButton1);
        TeamPrepareWindow team = null;
        foreach (object step in UntilInPlace(() => Settled(team = Windows.FindWindow<TeamPrepareWindow>()), Patience)) yield return step;
        if (!Settled(team)) { Check(false, "the preparation opened from the menu"); Finish(); yield break; }
        Check(team.mode == 1 && team.missionPagesRoot.activeInHierarchy && team.missionPages.missions != null
            && team.missionPages.missions.Count == 3 && team.missionId == 1001 && team.missionPages.pageCount == 3,
            "the chapter mode pages the three missions the player can reach, on the first: " + Shown(team));
        if (team.missionPages.previousArrow == null || team.missionPages.currentPage == null) { Finish(); yield break; }
        Check(team.missionPages.previousArrow.alpha == 0f && team.missionPages.nextArrow.alpha == 1f
            && team.missionPages.currentPage.GetComponent<MissionItemButton>().nameLabel.text == "Forest edge",
            "the first page shows the first mission, the previous arrow faded: " + Shown(team));

        string[] names = { "Forest edge", "Old bridge", "Forest heart" };
        foreach (int page in new[] { 2, 3, 2 })
        {
            bool forward = page > PagedItemView.PageNumber(team.missionPages.currentPage);
            TapPath(team, "Content/MissionPages/" + (forward ? TeamPrepareWindow.NextMissionName : TeamPrepareWindow.PreviousMissionName));
            int wanted = 1000 + page;
            foreach (object step in UntilInPlace(() => team.missionId == wanted && Free(), Patience)) yield return step;
            MissionItemButton item = team.missionPages.currentPage.GetComponent<MissionItemButton>();
            Check(team.missionId == wanted && team.mission.sid == wanted && item.nameLabel.text == names[page - 1]
                && item.mission != null && item.mission.sid == wanted && Free(),
                "the " + (forward ? "next" : "previous") + " arrow turns to page " + page + " and prepares its mission: " + Shown(team));
            Check(team.missionPages.previousArrow.alpha == 1f && team.missionPages.nextArrow.alpha == (page == 3 ? 0f : 1f),
                "on page " + page + " the arrows fade only at the end: " + Shown(team));
        }

        TapPath(team, "Content/" + TeamPrepareWindow.CloseName);
        foreach (object step in UntilInPlace(() => Windows.FindWindow<TeamPrepareWindow>() == null || !Windows.FindWindow<TeamPrepareWindow>().IsOpen, Patience)) yield return step;
        foreach (object step in UntilInPlace(() => Free(), Patience)) yield return step;
        Check(Free(), "the close leaves the screen free");
        Finish();
    }
}
