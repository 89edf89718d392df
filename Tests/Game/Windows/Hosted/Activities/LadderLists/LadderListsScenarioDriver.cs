// Plays the ladder's lists in the running game on their prefabs: the
// challenge screen fills its top three and its 3 x 3 opponents from the
// reply it asks for as it opens, and its ranking button opens the ranking
// window's ladder page on the ladder ranking reply, and its battles button
// lists the player's battles. A list with an opponent outside the grid, a
// ranking record without a rank or a battle record cut short is logged and
// changes nothing; a ladder ranking nobody is in says so in words. It logs one line per check and a summary.
using System;
using System.Collections;
using System.Text;
using NuvraEngine;

public class LadderListsScenarioDriver : ActivityPageDriver
{
    private readonly StringBuilder logged = new StringBuilder();

    private static T Open<T>() where T : WindowBase
    {
        T w = WindowManager.get_Instance().FindWindow<T>();
        return w != null && w.IsOpen ? w : null;
    }

    protected override IEnumerator Run()
    {
        // Keeps what the game logs, to see the lines a check looks for.
        Application.RegisterLogCallback(delegate(string line, string trace, LogType type) { logged.Append(line).Append('\n'); });
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        windows.OpenWindow<LaddersWindow>();
        yield return StartCoroutine(Until(() => Open<LaddersWindow>() != null && Open<LaddersWindow>().topList.items.Length == 3 && Free(), 8f));
        LaddersWindow ladder = Open<LaddersWindow>();
        if (ladder == null) { Check(false, "the challenge screen opens"); Finish(); yield break; }
        yield return null;
        LadderTopEntryButton first = ladder.topList.GetItem(0), second = ladder.topList.GetItem(1);
        Check(ladder.topList.items.Length == 3 && first.entry.name == "Ann" && first.entry.level == 30 && first.entry.vipLevel == 2 && first.rankLabel.text == "1."
            && second.entry.isPlayer && second.playerMark.activeSelf && !first.playerMark.activeSelf,
            "the reply's top three fill the top list, the player's own entry marked: " + (first == null ? "none" : first.rankLabel.text));
        LadderOpponentButton[] grid = ladder.opponentGrid.items;
        Check(grid.Length == 9 && grid[6].entry.name == "Foe7" && grid[6].entry.row == 3 && grid[6].entry.column == 1 && grid[4].entry.vipLevel == 1,
            "the nine opponents stand in the grid by row and column: " + grid.Length);
        Check(grid.Length == 9 && grid[0].beatenMark.activeSelf && !grid[1].beatenMark.activeSelf && grid[1].levelLabel.text == "Lv.12",
            "a beaten opponent shows the mark, the others their level");
        int generated = 0;
        if (grid.Length == 9 && grid[8].levelLabel.text.StartsWith("Lv.")) int.TryParse(grid[8].levelLabel.text.Substring(3), out generated);
        Check(generated >= 12 && generated <= 19, "an opponent of level 0 shows a level from 12 to 19: " + generated);

        ladder.transform.Find("Content/ranking").GetComponent<ButtonBase>().OnClick();
        yield return StartCoroutine(Until(() => Open<RankWindow>() != null && Open<RankWindow>().ladderList.records.Count == 2 && Free(), 8f));
        RankWindow ranks = Open<RankWindow>();
        yield return null;
        LadderRankRow[] rows = ranks == null ? new LadderRankRow[0] : ranks.ladderList.GetComponentsInChildren<LadderRankRow>();
        LadderRankRow fay = Array.Find(rows, r => r.record != null && r.record.name == "Fay");
        LadderRankRow gus = Array.Find(rows, r => r.record != null && r.record.name == "Gus");
        Check(ranks != null && ranks.ladderPage.activeSelf && !ranks.rankPage.activeSelf && rows.Length == 2 && fay != null && gus != null
            && gus.record.rank == 1 && gus.record.exp == 9000 && gus.medalObject.activeSelf && !fay.medalObject.activeSelf,
            "the ranking button opens the ladder page on the reply's records, the medal by their rank: " + rows.Length);
        Check(fay != null && gus != null && !fay.titleSprite.gameObject.activeSelf && fay.titleLabel.text == "" && gus.titleSprite.gameObject.activeSelf,
            "a player without a title shows no badge, a titled one his title's");
        if (ranks != null) ranks.CloseWindow();
        yield return StartCoroutine(Until(() => Open<RankWindow>() == null, 5f));
        yield return StartCoroutine(Until(() => Open<LaddersWindow>() != null && Free(), 5f));
        Check(Open<LaddersWindow>() == ladder && ladder.topList.items.Length == 3, "closing the ranking comes back to the challenge screen as it was");

        // The battles: one row each, a row's tap hands its record on.
        ladder.transform.Find("Content/records").GetComponent<ButtonBase>().OnClick();
        yield return StartCoroutine(Until(() => ladder.recordRows.Count == 2 && Free(), 8f));
        LadderRecordRow won = ladder.recordRows.Count == 2 ? ladder.recordRows[0] : null, lost = ladder.recordRows.Count == 2 ? ladder.recordRows[1] : null;
        Check(ladder.recordsPage.activeSelf && won != null && won.recordId == 31 && won.firstLabel.text == "Victory" && won.secondLabel.text == "Rank up by 5"
            && won.dateLabel.text == TimeKit.FormatDate(1800000000L, "yyyy-MM-dd HH:mm") && won.vipSprite.gameObject.activeSelf
            && lost.firstLabel.text == "Defeat" && lost.noValueObject.activeSelf && !lost.vipSprite.gameObject.activeSelf,
            "the battles button lists the reply's battles with their dates and results: " + ladder.recordRows.Count);
        if (lost != null) lost.button.OnClick();
        yield return null;
        Check(ladder.lastRecordId == 32 && Free(), "a battle's tap hands its record to the window");
        ladder.CloseWindow();
        yield return StartCoroutine(Until(() => Open<LaddersWindow>() == null, 5f));
        yield return new WaitForSeconds(0.5f);

        // An opponent outside the grid: the lists stay empty.
        windows.OpenWindow<LaddersWindow>();
        yield return StartCoroutine(Until(() => Open<LaddersWindow>() != null && logged.ToString().Contains("ladder lists unreadable") && Free(), 8f));
        ladder = Open<LaddersWindow>();
        Check(ladder != null && ladder.topList.items.Length == 0 && ladder.opponentGrid.items.Length == 0 && Free(),
            "an opponent outside the grid is logged and the lists stay empty");
        if (ladder == null) { Finish(); yield break; }
        ladder.OpenRanking();
        yield return StartCoroutine(Until(() => Open<RankWindow>() != null && logged.ToString().Contains("ladder ranking unreadable") && Free(), 8f));
        ranks = Open<RankWindow>();
        Check(ranks != null && ranks.ladderList.records.Count == 0 && Free(), "a ranking record without a rank is logged and lists nothing");
        if (ranks != null) ranks.CloseWindow();
        yield return StartCoroutine(Until(() => Open<RankWindow>() == null, 5f));
        // A ladder ranking nobody is in yet says so where its rows would be.
        ladder.OpenRanking();
        yield return StartCoroutine(Until(() => Open<RankWindow>() != null && Open<RankWindow>().ladderPage.activeSelf && !Open<RankWindow>().Settling && Free(), 8f));
        ranks = Open<RankWindow>();
        GameObject none = ranks == null ? null : ranks.emptyRankingMarker;
        UITextLabel noneLabel = none == null ? null : none.GetComponent<UITextLabel>();
        Check(ranks != null && ranks.ladderList.records.Count == 0 && none != null && none.activeInHierarchy && noneLabel.text == "No one is ranked yet."
            && !ranks.rankPage.activeSelf, "an empty ladder ranking reads: " + (noneLabel == null ? "(no words)" : noneLabel.text + (none.activeInHierarchy ? "" : " (hidden)")));
        if (ranks != null) ranks.CloseWindow();
        yield return StartCoroutine(Until(() => Open<RankWindow>() == null, 5f));
        PortRegistry.get_Instance().GetPort<LadderRecordPort>().Access(ladder.ShowRecords);
        yield return StartCoroutine(Until(() => logged.ToString().Contains("ladder battle records unreadable") && Free(), 8f));
        Check(ladder.recordRows.Count == 0 && Free(), "a battle record cut short is logged and lists nothing");
        yield return new WaitForSeconds(1f);
        Finish();
    }
}
