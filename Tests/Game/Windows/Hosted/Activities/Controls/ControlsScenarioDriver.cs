// Plays the small activity controls in the running game on their prefabs,
// against the loopback game server: the timed entry page of the notice
// window before, during and after its activity with its timer, the notice
// action's box cancelled (nothing sent) and confirmed, the three looks of
// an award progress row, the level badge's fly-in and finish, and a rule
// row. It logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class ControlsScenarioDriver : ActivityPageDriver
{
    private static T Make<T>(string path, Transform parent) where T : Component
    {
        GameObject made = (GameObject)Instantiate(BehaviourBase.LoadPrefab(path).prefab);
        made.transform.parent = parent;
        made.transform.localPosition = Vector3.zero;
        made.transform.localScale = Vector3.one;
        return made.GetComponent<T>();
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        // The tester is past the tutorial, as a login at its level would
        // say: the badge's show must not walk the guide on.
        GuideManager.GetInstance().SetStep(GuideManager.EndStep);
        WindowManager windows = WindowManager.get_Instance();

        // The timed entry page, its activity starting in two seconds and
        // ending six seconds later: a loaded machine's late timer tick must
        // not carry the page past the whole open time unseen.
        windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.ShowTimedEntry(null); });
        yield return StartCoroutine(Until(() => windows.FindWindow<NoticeWindow>() != null && windows.FindWindow<NoticeWindow>().IsOpen && Free(), 5f));
        NoticeWindow host = windows.FindWindow<NoticeWindow>();
        TimedEntryView entry = host == null || host.page == null ? null : host.page.GetComponent<TimedEntryView>();
        Check(entry != null, "the notice window shows the timed entry page");
        if (entry == null) { Finish(); yield break; }
        int now = GameUtil.GetServerTimeSeconds();
        entry.SetTimes(now + 2, now + 8);
        entry.StopTimer();
        entry.SendMessage("Start");
        Check(entry.timeLabel.text.StartsWith("Starts in:") && entry.entryButton.disabled && entry.timer != null, "before the start: " + entry.timeLabel.text);
        yield return StartCoroutine(Until(() => !entry.entryButton.disabled, 4f));
        Check(entry.timeLabel.text.StartsWith("Ends in:") && !entry.entryButton.disabled, "from the start the entry is open: " + entry.timeLabel.text);
        Timer own = entry.timer;
        yield return StartCoroutine(Until(() => entry.timer == null, 12f));
        Check(entry.timeLabel.text == "This activity has ended." && entry.timer == null && !TimerManager.get_Instance().Holds(own),
            "after the end the ended text, and the timer is gone: " + entry.timeLabel.text);

        // The notice action asks first; a cancel sends nothing.
        PlayerManager.GetInstance().player.statusValue = 3;
        NoticeManager.GetInstance().SetCounters(new[] { 7, 1 });
        NoticeActionButton act = host.page.transform.Find("act").GetComponent<NoticeActionButton>();
        Tap(act);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "Take part? You have 3 tries.", "the box shows the player's counter");
        if (box == null) { Finish(); yield break; }
        MessageWindow firstBox = box;
        Tap(box.dismissButton.transform);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null, 5f));
        yield return new WaitForSeconds(0.5f);
        Tap(act);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.confirmButton.activeInHierarchy && box != firstBox, "the box asks again, a new box");
        if (box == null) { Finish(); yield break; }
        Tap(box.confirmButton.transform);
        yield return null;
        Check(box.handle.resultCode == 1, "the confirm button answers 1: " + box.handle.resultCode + " " + (box.handle.callback != null));
        yield return StartCoroutine(Until(() => LastLine() == "You take part." && Free(), 5f));
        Check(LastLine() == "You take part.", "confirmed, the action is sent and taken: " + LastLine());

        // An award progress row's three looks.
        AwardProgressRow row = Make<AwardProgressRow>("Activities/awardProgressRow", host.contentArea.transform);
        row.clickBehaviour.enabled = false;
        row.SetData(5, false, 4);
        Check(row.state == AwardProgressState.Locked && row.icon.gameObject.activeSelf && row.icon.color == Color.blue
            && !row.claimableMark.activeSelf && !row.claimedMark.gameObject.activeSelf && row.requiredLabel.text == "5", "below the requirement: locked, tinted blue");
        row.SetData(5, false, 5);
        Check(row.state == AwardProgressState.Claimable && row.claimableMark.activeSelf && row.clickBehaviour.enabled, "at the requirement: claimable and clickable");
        row.SetData(5, false, 1);
        Check(row.state == AwardProgressState.Locked && row.clickBehaviour.enabled, "locked again, it stays clickable");
        row.SetData(5, true, 1);
        Check(row.state == AwardProgressState.Claimed && row.claimedMark.gameObject.activeSelf && !row.icon.gameObject.activeSelf, "claimed wins over the progress");

        // The level badge flies in and finishes with its line.
        LevelBadgeShow badge = Make<LevelBadgeShow>("Activities/levelBadgeShow", host.contentArea.transform);
        badge.HideAll();
        Check(!badge.badge.gameObject.activeSelf && badge.numberLabel.text == "", "hidden, the badge shows nothing");
        MaskWindow.Lock();
        badge.Play(true);
        Check(badge.badge.transform.localPosition == LevelBadgeShow.CornerPlace && badge.badge.gameObject.activeSelf, "it starts in the corner");
        yield return StartCoroutine(Until(() => badge.finished, 3f));
        Check(badge.finished && badge.badge.transform.localPosition == LevelBadgeShow.TopPlace && badge.badge.transform.localScale == Vector3.one,
            "scaled down and moved to its place: " + badge.badge.transform.localPosition);
        Check(!badge.marksA[3].gameObject.activeSelf && badge.marksA.Length == 4 && badge.numberLabel.text == "3" + LevelBadgeShow.NumberSuffix,
            "the marks past the number and the number");
        Check(Free(), "the show releases the lock");
        badge.PlayShort();
        UIPositionAnimator back = badge.badge.GetComponent<UIPositionAnimator>();
        Check(back != null && back.enabled && back.to == LevelBadgeShow.CornerPlace, "the short show moves the badge to the corner");
        yield return StartCoroutine(Until(() => back != null && !back.enabled, 3f));
        yield return null;
        Check(badge.badge.transform.localPosition == LevelBadgeShow.TopPlace && badge.badge.transform.localScale == Vector3.one,
            "the short show settles the badge at its place: " + badge.badge.transform.localPosition);
        MaskWindow.Lock();
        badge.Finish();
        yield return StartCoroutine(Until(() => LastLine() == "Your badge rose a level!" && Free(), 3f));
        Check(LastLine() == "Your badge rose a level!" && Free(), "the finish posts its line and frees the lock");

        // The level-info claim panel: inside the daily window, one second
        // left; the next tick opens the claim. Then the reward show's four
        // steps, without parked awards.
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        levels.SetWindowStart(-1);
        levels.SetWindowEnd(86400);
        PlayerManager.GetInstance().player.levelInfoId = 1;
        LevelInfoClaimPanel claim = Make<LevelInfoClaimPanel>("Activities/levelInfoClaimPanel", host.contentArea.transform);
        // The claim opens a few seconds after the panel is made, not after the
        // request for its prefab: a loaded machine may take seconds to make it.
        levels.SetClaimableAfter(GameUtil.GetServerTimeSeconds() + 3);
        claim.Init(host);
        Check(claim.claimButton.disabled && claim.countdownLabel.text != LevelInfoClaimPanel.DoneLiteral && claim.timer != null,
            "while seconds are left the claim waits: " + claim.countdownLabel.text);
        yield return StartCoroutine(Until(() => !claim.claimButton.disabled, 8f));
        Check(!claim.claimButton.disabled && claim.countdownLabel.text == LevelInfoClaimPanel.DoneLiteral, "the countdown runs out and the claim opens");
        // The claim's reply moves the next claim an hour on.
        levels.SetClaimableAfter(GameUtil.GetServerTimeSeconds() + 3600);
        MaskWindow.Lock();
        claim.OnClaimed(2);
        Check(claim.animating && claim.claimButton.disabled && claim.resultLabel.text == "You rose to Desert!", "a claim starts the reward show: " + claim.resultLabel.text);
        yield return StartCoroutine(Until(() => !claim.animating, 8f));
        Check(!claim.animating && claim.step == 4 && claim.icon.color == Color.black && !claim.slideIn.activeSelf && Free(),
            "its four steps run, the icon turns black again and the lock is free: step " + claim.step);
        Timer claimTimer = claim.timer;
        Destroy(claim.gameObject);
        yield return null;
        yield return null;
        Check(claimTimer != null && !TimerManager.get_Instance().Holds(claimTimer), "the panel's timer goes with it");

        ActivityInfoRow info = Make<ActivityInfoRow>("Activities/activityInfoRow", host.contentArea.transform);
        info.Fill(null, new[] { 50, 20, 1, 10 });
        Check(info.firstLabel.text == "Ranks 1 to 10" && info.secondLabel.text == "50" && info.thirdLabel.text == "20", "a rule row with a range");
        info.Fill("Top", new[] { 5, 2, 0, 0 });
        Check(info.firstLabel.text == "Top", "and one with its text");
        Finish();
    }
}
