// Plays the stand-alone list of the day's weekday awards in the activity
// centre in the running game on its prefabs, against the loopback game
// server, on a Sunday ten server days after the opening: the centre asks
// for the progress and claimed awards, lists the day's awards with itself
// as the rows' owner, and a claim from its row is sent and marks the award
// taken. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class WeekdayAwardListScenarioDriver : ActivityPageDriver
{
    // A Sunday, 16:00 at UTC+8.
    public const int Sunday = 1800172800;

    private static HappySundayAwardItem Row(HappySundayAwardList list, string id)
    {
        Transform t = list.grid.transform.Find(id);
        return t == null ? null : t.GetComponent<HappySundayAwardItem>();
    }

    private static int ActiveRows(HappySundayAwardList list)
    {
        int n = 0;
        foreach (Transform t in list.grid.transform) if (t.gameObject.activeSelf) n++;
        return n;
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        GameUtil.SetServerTime((long)Sunday * 1000 + 1000, TimeKit.RealtimeSinceStartup, Sunday - 10 * 2880);

        windows.OpenWindow<ActivityCentreWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<ActivityCentreWindow>() != null && windows.FindWindow<ActivityCentreWindow>().IsOpen && Free(), 5f));
        ActivityCentreWindow centre = windows.FindWindow<ActivityCentreWindow>();
        HappySundayAwardList list = centre == null ? null : centre.weekdayAwards;
        Check(list != null, "the activity centre holds the weekday award list");
        if (list == null) { Finish(); yield break; }
        yield return StartCoroutine(Until(() => Row(list, "3") != null && Free(), 5f));
        Check(list.owner == centre && list.builds == 1, "its opening set the list up with the centre as owner and built it once: " + list.builds);
        Check(ActiveRows(list) == 3 && Row(list, "3") != null && Row(list, "4") != null && Row(list, "6") != null && Row(list, "5") == null,
            "the Sunday awards are listed, the one needing more days is not: " + ActiveRows(list));
        HappySundayAwardItem first = Row(list, "3"), far = Row(list, "4"), taken = Row(list, "6");
        if (first == null || far == null || taken == null) { Finish(); yield break; }
        Check(first.progressLabel.text == "10/10" && !first.claimButton.disabled && first.claimButton.ownerWindow == centre,
            "a reached award is open to claim and its button answers to the centre: " + first.progressLabel.text);
        Check(far.progressLabel.text == "20/30" && far.claimButton.disabled && taken.claimButton.disabled && taken.claimLabel.text == "Claimed",
            "one not reached and one claimed are shut");

        Tap(first.claimButton);
        yield return StartCoroutine(Until(() => first.claimButton.disabled && Free(), 5f));
        Check(first.claimButton.disabled && WeekdayRewardManager.GetInstance().IsTaken(3) && LastLine() == "Award claimed.",
            "the claim is sent, marks the award taken and says so: " + LastLine());
        Check(Free(), "the lock is free after the claim");
        Finish();
    }
}
