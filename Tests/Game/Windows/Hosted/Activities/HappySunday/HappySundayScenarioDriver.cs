// Plays the Happy Sunday window in the running game on its prefab, against
// the loopback game server, on a Sunday ten server days after the opening:
// the weekday notice opened from the notice window, the day's awards listed
// (one with too few days left out), each row's progress and claim button,
// a claim, and a reload that lists the awards once. It logs one line per
// check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class HappySundayScenarioDriver : ActivityPageDriver
{
    // A Sunday, 16:00 at UTC+8.
    public const int Sunday = 1800172800;
    public const int WeekdayNoticeId = 101;

    private static HappySundayAwardItem Row(HappySundayWindow w, string id)
    {
        Transform t = w.grid.transform.Find(id);
        return t == null ? null : t.GetComponent<HappySundayAwardItem>();
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();

        // Ten of the server's 2,880-second days since the opening.
        GameUtil.SetServerTime((long)Sunday * 1000 + 1000, TimeKit.RealtimeSinceStartup, Sunday - 10 * 2880);
        Notice weekday = NoticeManager.GetInstance().FindNotice(WeekdayNoticeId);
        Check(weekday != null && weekday.GetNoticeType() == HappySundayWindow.WeekdayKind, "the game's weekday notice is of kind 19");
        if (weekday == null) { Finish(); yield break; }
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowNotice(weekday); });
        yield return StartCoroutine(Until(() => windows.FindWindow<HappySundayWindow>() != null && windows.FindWindow<HappySundayWindow>().IsOpen && Free(), 5f));
        HappySundayWindow sunday = windows.FindWindow<HappySundayWindow>();
        Check(sunday != null && sunday.kind == HappySundayWindow.WeekdayKind, "the notice window opens the Happy Sunday window for it");
        if (sunday == null) { Finish(); yield break; }
        Check(sunday.background.height == HappySundayWindow.WeekdayHeight && !sunday.layoutObjects[0].activeSelf
            && sunday.layoutObjects[1].activeSelf && !sunday.layoutObjects[2].activeSelf, "laid out for kind 19");
        ResourcesManager resources = ResourcesManager.get_Instance();
        yield return StartCoroutine(Until(() => resources.GetBundleEntry(HappySundayWindow.WeekdayBundle) != null, 5f));
        Check(resources.GetBundleEntry(HappySundayWindow.SharedFirstBundle) != null && resources.GetBundleEntry(HappySundayWindow.SharedSecondBundle) != null
            && resources.GetBundleEntry(HappySundayWindow.WeekdayBundle) != null && resources.GetBundleEntry(HappySundayWindow.TimedBundle) == null,
            "the window asked for the two shared bundles and the kind-19 one, not the kind-30 one");
        yield return StartCoroutine(Until(() => Row(sunday, "3") != null, 5f));
        Check(ActiveRows(sunday) == 3 && Row(sunday, "3") != null && Row(sunday, "4") != null && Row(sunday, "6") != null && Row(sunday, "5") == null,
            "the Sunday awards are listed, the one needing more days is not: " + ActiveRows(sunday));
        HappySundayAwardItem first = Row(sunday, "3"), far = Row(sunday, "4"), taken = Row(sunday, "6");
        if (first == null || far == null || taken == null) { Finish(); yield break; }
        Check(first.progressLabel.text == "10/10" && Math.Abs(first.progressBar.value - 1f) < 1e-6 && !first.claimButton.disabled,
            "progress beyond the target shows target/target, full, and the claim open: " + first.progressLabel.text);
        Check(first.titleLabel.text == "Start 10 missions today" && first.iconGrid.transform.childCount == 3, "its title and its two prize icons beside the template");
        Check(far.progressLabel.text == "20/30" && far.claimButton.disabled, "a target not reached is shut: " + far.progressLabel.text);
        Check(taken.claimButton.disabled && taken.claimLabel.text == "Claimed", "a claimed award shows it and stays shut");
        Check(Free(), "the lock is free once the list is built");
        // The list with its claimed row: the frame of its golden.
        // Pictures from their bundles are in before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        yield return new WaitForEndOfFrame();
        KeptFrames.Capture("happysunday-list.png");
        yield return null;
        yield return null;

        // A finger on the shut claim of the target not reached: the event
        // camera finds the button, and the tap says why it is shut and does
        // nothing else (no lock, no claim sent: the server would see it).
        GameObject hit = FingerOn(far.claimButton);
        Check(hit == far.claimButton.gameObject, "a finger on a shut claim reaches it: " + (hit == null ? "nothing" : hit.name));
        if (hit != null) UICamera.Notify(hit, UICamera.ClickEvent, null);
        Check(LastLine() == "This award's target is not reached yet." && Free() && far.claimButton.disabled
            && far.claimButton.toolkitButton.state == UIStateTint.TintState.Disabled,
            "its tap says why and claims nothing: " + LastLine());

        Tap(first.claimButton);
        yield return StartCoroutine(Until(() => first.claimButton.disabled && Free(), 5f));
        Check(first.claimButton.disabled && first.claimLabel.text == "Claimed" && WeekdayRewardManager.GetInstance().IsTaken(3),
            "the claim marks the award taken");
        Check(LastLine() == "Award claimed.", "with its message line: " + LastLine());

        int builds = sunday.builds;
        sunday.Reload();
        yield return StartCoroutine(Until(() => sunday.builds == builds + 1 && Free(), 10f));
        yield return null;
        yield return null;
        Check(ActiveRows(sunday) == 3, "a reload lists the day's awards once: " + ActiveRows(sunday));
        Check(Row(sunday, "3") != null && Row(sunday, "3").claimButton.disabled, "and the claimed award stays claimed");
        Check(sunday.countdown == null, "kind 19 runs no countdown");
        Finish();
    }

    private static int ActiveRows(HappySundayWindow w)
    {
        int n = 0;
        foreach (HappySundayAwardItem r in w.grid.GetComponentsInChildren<HappySundayAwardItem>())
            if (r.gameObject != w.itemPrefab) n++;
        return n;
    }
}
