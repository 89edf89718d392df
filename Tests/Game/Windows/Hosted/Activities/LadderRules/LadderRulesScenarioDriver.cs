// Plays the ladder's rules in the running game on their prefabs: the rules
// button of the ladder's screen opens the rule window, which lists one row
// per row of the ladder rule table (the rank range and its two values);
// its close brings the ladder's screen back with the lock free. It logs one
// line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class LadderRulesScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        windows.OpenWindow<LaddersWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<LaddersWindow>() != null && windows.FindWindow<LaddersWindow>().IsOpen && Free(), 5f));
        LaddersWindow ladder = windows.FindWindow<LaddersWindow>();
        Transform rules = ladder == null ? null : ladder.transform.Find("Content/rules");
        Check(rules != null && rules.GetComponent<LadderRuleButton>() != null, "the ladder's screen has its rules button");
        if (rules == null) { Finish(); yield break; }

        Tap(rules);
        yield return StartCoroutine(Until(() => windows.FindWindow<LadderRuleWindow>() != null && windows.FindWindow<LadderRuleWindow>().IsOpen && Free(), 5f));
        LadderRuleWindow w = windows.FindWindow<LadderRuleWindow>();
        Check(w != null && Free(), "the button opens the rule window and the lock is free");
        if (w == null) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => w.ruleList.items != null && w.ruleList.items.Count == 3, 3f));
        Check(w.ruleList.rules != null && w.ruleList.rules.Count == 3 && w.ruleList.items != null && w.ruleList.items.Count == 3,
            "one row per row of the rule table");
        // A range whose two ends meet reads as the one rank it holds.
        string[][] shown = { new[] { "Rank 1", "500", "100" }, new[] { "Ranks 2 to 3", "300", "80" }, new[] { "Ranks 4 to 10", "100", "50" } };
        for (int i = 0; w.ruleList.items != null && i < shown.Length && i < w.ruleList.items.Count; i++)
        {
            ActivityInfoRow row = w.ruleList.items[i].GetComponent<ActivityInfoRow>();
            Check(row != null && row.gameObject.activeSelf && row.firstLabel.text == shown[i][0] && row.secondLabel.text == shown[i][1] && row.thirdLabel.text == shown[i][2],
                "row " + (i + 1) + " shows " + string.Join(" ", shown[i]) + ": " + (row == null ? "none" : row.firstLabel.text + " " + row.secondLabel.text + " " + row.thirdLabel.text));
        }
        Check(!w.rowPrefab.activeSelf, "the row template stays hidden");
        // No hegemony notice is open: the standing part is left out and the
        // window closes up around the table.
        UIPanel clip = w.ruleList.GetComponent<UIPanel>();
        Check(!w.eventGroup.activeSelf && w.ruleBody.localPosition.y == -218f && w.backgrounds[0].height == 330 && w.backgrounds[1].height == 330
              && clip.clipRegion.x == -5f && clip.clipRegion.y == -135f && clip.clipRegion.z == 450f,
            "without the event's notice the window takes its compact layout: " + w.eventGroup.activeSelf + " " + w.ruleBody.localPosition.y + " "
            + w.backgrounds[0].height + " " + clip.clipRegion);

        Tap(w.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindWindow<LadderRuleWindow>() == null && windows.FindWindow<LaddersWindow>() != null
            && windows.FindWindow<LaddersWindow>().IsOpen && Free(), 5f));
        Check(windows.FindWindow<LadderRuleWindow>() == null && windows.FindWindow<LaddersWindow>() != null && windows.FindWindow<LaddersWindow>().IsOpen && Free(),
            "its close brings the ladder's screen back and frees the lock");
        Finish();
    }
}
