// Plays the ladder's rank reward window in the running game on its prefab:
// the season's brackets a row each from the bracket table, their badges by
// the share they reach down to, at most four reward lines a row; a row set
// again drops its old lines; a shut claim says why; the close frees the
// lock. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class LadderRankRewardScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        windows.OpenPopup<LaddersRankRewardWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<LaddersRankRewardWindow>()) && Free(), WaitLimit));
        LaddersRankRewardWindow w = windows.FindPopup<LaddersRankRewardWindow>();
        Check(Shown(w) && Free(), "the rank reward window opens and the lock is free");
        if (w == null || w.bracketList == null) { Finish(); yield break; }

        // The table's four brackets: 15, 35, 65 and 100 percent.
        Transform list = w.bracketList.transform;
        Check(list.childCount == 4, "a row a bracket: " + list.childCount);
        object[][] shown =
        {
            new object[] { "Top 15%", "ladder_title_1", new[] { "Gems +100", "Money +10000", "The season's banner" } },
            new object[] { "Top 35%", "ladder_title_3", new[] { "Gems +60", "Money +6000" } },
            new object[] { "Top 65%", "ladder_title_6", new[] { "Gems +30", "Money +3000" } },
            new object[] { "Every ranked player", "ladder_title_10", new[] { "Money +1000" } },
        };
        for (int i = 0; i < shown.Length && i < list.childCount; i++)
        {
            LadderRewardRow row = list.GetChild(i).GetComponent<LadderRewardRow>();
            string[] lines = (string[])shown[i][2];
            Check(row != null && row.gameObject.activeSelf && row.titleLabel.text == (string)shown[i][0] && row.bracketSprite.spriteName == (string)shown[i][1],
                "row " + (i + 1) + " is " + shown[i][0] + " with " + shown[i][1] + ": " + (row == null ? "none" : row.titleLabel.text + " " + row.bracketSprite.spriteName));
            Check(row != null && LinesOf(row) == string.Join("|", lines), "row " + (i + 1) + " tells " + string.Join(", ", lines) + ": " + (row == null ? "" : LinesOf(row)));
        }
        Check(!w.bracketRowTemplate.activeSelf, "the row template stays hidden");

        LadderRewardRow first = list.childCount > 0 ? list.GetChild(0).GetComponent<LadderRewardRow>() : null;
        if (first != null)
        {
            first.Init(new LadderRankBracket { upperPercent = 16, title = "Six", lines = new[] { "a", "b", "c", "d", "e", "f" } });
            Check(LinesOf(first) == "a|b|c|d" && first.bracketSprite.spriteName == "ladder_title_2",
                "six lines show the first four and 16 percent the second badge: " + LinesOf(first) + " " + first.bracketSprite.spriteName);
            first.Init(new LadderRankBracket { upperPercent = 101, title = "None", lines = null });
            Check(first.lineGrid.transform.childCount == 0 && first.titleLabel.text == "None",
                "no lines take the old ones away and add none: " + first.lineGrid.transform.childCount);
            Check(first.bracketSprite.spriteName == "ladder_title_2", "past 100 percent the badge stays as it was: " + first.bracketSprite.spriteName);
        }

        // A shut claim says why in words: no reward earned, one claimed, one
        // whose time is over; a claimable one says nothing.
        LadderRewardState reward = LadderManager.GetInstance().rankReward;
        int now = GameUtil.GetServerTimeSeconds();
        object[][] states =
        {
            new object[] { true, 0, 0, "You have no rank reward to claim." },
            new object[] { true, now + 600, 40, "You have claimed the reward for rank 40." },
            new object[] { false, now - 1, 40, "The time to claim this rank reward is over." },
            new object[] { false, now + 600, 40, null },
        };
        foreach (object[] state in states)
        {
            reward.Set((bool)state[0], (int)state[1], (int)state[2]);
            w.Show();
            string said = w.refusalLabel.gameObject.activeSelf ? w.refusalLabel.text : null;
            bool shut = w.claimButton.disabled;
            Check(said == (string)state[3] && shut == (state[3] != null),
                "a claim " + (state[3] == null ? "open says nothing" : "shut says \"" + state[3] + "\"") + ": " + (said ?? "(nothing)") + (shut ? ", shut" : ", open"));
        }
        reward.Reset();

        Tap(w.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindPopup<LaddersRankRewardWindow>() == null && Free(), WaitLimit));
        Check(windows.FindPopup<LaddersRankRewardWindow>() == null && Free(), "its close takes the window away and frees the lock");
        Finish();
    }

    private static string LinesOf(LadderRewardRow row)
    {
        Transform grid = row.lineGrid.transform;
        string[] texts = new string[grid.childCount];
        for (int i = 0; i < grid.childCount; i++)
        {
            Transform line = grid.GetChild(i);
            UITextLabel label = line.GetComponent<UITextLabel>();
            texts[i] = line.gameObject.activeSelf && label != null ? label.text : "?";
        }
        return string.Join("|", texts);
    }
}
