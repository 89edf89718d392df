// Reads and takes a mail and claims a level-up reward in the running game on
// its own prefabs, against the loopback game server whose port the run
// names: once the login window is open it logs in, fetches the mailbox,
// opens it, checks that every part of each row draws in the list's clip,
// taps the first row through the event camera's raycast and touch handling,
// checks the reading window's scroll area and clip region, takes the
// attachments, checks that the rows draw and take a tap again once the
// mailbox has slid back in, and then claims the first level-up entry. It
// logs one line per check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class MailScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        bool listed = false;
        Player player = PlayerManager.GetInstance().player;
        player.level = 12;
        player.exp = 5000;
        PortRegistry.get_Instance().GetPort<MailListPort>().Access(delegate { listed = true; });
        foreach (object step in UntilInPlace(() => listed, 10f)) yield return step;
        MailManager mails = MailManager.GetInstance();
        Check(listed && mails.GetMails().Count == 2, "the mailbox holds both mails, the one without attachments too");

        windows.OpenWindowHidePrevious<MailWindow>();
        foreach (object step in UntilInPlace(() => windows.FindWindow<MailWindow>() != null && windows.FindWindow<MailWindow>().IsOpen, 5f)) yield return step;
        MailWindow box = windows.FindWindow<MailWindow>();
        Check(box != null && box.IsOpen, "the mailbox opens");
        if (box == null) { Finish(); yield break; }
        foreach (object step in UntilInPlace(() => box.mailList.items != null && box.mailList.items.Count == 2 && box.mailList.items[0] != null, 3f)) yield return step;
        MailListItem row = box.mailList.items.Count > 0 && box.mailList.items[0] != null ? box.mailList.items[0].GetComponent<MailListItem>() : null;
        Check(row != null && row.gameObject.activeInHierarchy && row.mail.id == "m1" && row.titleLabel.text == "Welcome" && row.stateIcon.spriteName == MailListItem.UnreadSpriteName,
            "the newest mail is the first row, unread: " + (row == null ? "none" : row.titleLabel.text));
        Check(box.mailTabActive && box.tabBar.GetSelectedIndex() == MailWindow.MailTab, "on its mail tab");
        // Laid out from its first row, the list shows the view its prefab
        // gives it: the clip has not moved with the list's own place.
        UIPanel listPanel = box.mailList.GetComponent<UIPanel>();
        Check(listPanel != null && listPanel.clipOffset == Vector2.zero,
            "the list's clip stays where the prefab put it: " + (listPanel == null ? "none" : listPanel.clipOffset.ToString()));
        // Both tabs' captions keep the 180x40 of the prefab's labels,
        // selected or not (the bar gives a tab's label its size).
        foreach (TabButton tab in box.tabBar.tabs)
        {
            UIWidget caption = tab.labelWidget;
            Check(caption != null && caption.width == 180 && caption.height == 40,
                "the tab caption keeps its size: " + (caption == null ? "none" : caption.width + "x" + caption.height));
        }
        Check(box.unreadCountLabel.gameObject.activeSelf && box.unreadCountLabel.text == "1", "the mail tab counts one unread mail");
        Check(!box.takeAllButton.disabled && !box.clearAllButton.disabled, "take-all and clear-all are usable");
        Check(Free(), "the mailbox freed the lock");
        if (row == null) { Finish(); yield break; }

        // Slid in and laid out, every part of each row draws inside the
        // list's clip: the frame shows both rows whole.
        // A window that comes to rest in the frame it is checked in has its
        // rows tested at their new place only as the list's panel draws them.
        foreach (object step in UntilInPlace(() => box.IsOpen && Free(), 5f)) yield return step;
        foreach (object step in UntilInPlace(() => RowsDrawn(box), 5f)) yield return step;
        foreach (GameObject item in box.mailList.items)
            foreach (UIWidget w in item.GetComponentsInChildren<UIWidget>())
                Check(w.isVisibleByPanel && w.isVisible, "row " + item.name + "'s " + w.name + " draws");
        // Pictures from their bundles are in and the screen stands still
        // before the frame.
        yield return StartCoroutine(Until(() => BundleLoader.loadsPending == 0, 10f));
        yield return StartCoroutine(Until(KeptFrames.Settled, 0.5f));
        // The time left and the age move on with the real clock between
        // runs; the frame is taken with each row showing one full day left
        // and sent an hour ago, in the frame the labels are set in (the
        // list's countdown, on the wall clock, sets them again on its next
        // second).
        foreach (GameObject item in box.mailList.items)
        {
            MailListItem shown = item.GetComponent<MailListItem>();
            if (shown != null && shown.timeLabel != null) shown.timeLabel.text = MailListItem.ExpiryText(86400);
            if (shown != null && shown.ageLabel != null) shown.ageLabel.text = MailListItem.AgeText(3600);
        }
        KeptFrames.Capture("mail-box.png");
        yield return null;

        // A mail with twenty minutes left (a minute part past ten, which a
        // row counting its own minutes would leave alone) moves on with the
        // list's countdown: its label comes to nineteen minutes by itself.
        MailListItem second = box.mailList.items.Count > 1 && box.mailList.items[1] != null ? box.mailList.items[1].GetComponent<MailListItem>() : null;
        if (second != null && second.mail != null)
        {
            int kept = second.mail.expiryTime;
            second.mail.expiryTime = GameUtil.GetServerTimeSeconds() + 20 * 60;
            string nineteen = MailListItem.ExpiryText(19 * 60);
            yield return StartCoroutine(Until(() => second.timeLabel.text == nineteen, 10f));
            Check(second.timeLabel.text == nineteen, "the second row's time left moved on by itself: " + second.timeLabel.text);
            second.mail.expiryTime = kept;
        }
        else Check(false, "the mailbox lists a second mail");

        // A tap at the first row's centre through the event camera: its
        // raycast (a culled widget takes no hit, and the panel's clip test
        // runs at the hit point) and its press and release, which click the
        // row. The row asks the server to open the mail, then shows it.
        // (The shell's own touches go to the channel's login screen, which
        // stays over the game in this run, so the touch is handed to the
        // event camera here.)
        UICamera events = UICamera.FindCameraForLayer(row.gameObject.layer);
        Vector3 centre;
        GameObject target = RaycastAtCentre(row, out centre);
        Check(target == row.gameObject, "the raycast at the first row's centre " + centre + " hits it: "
            + (target == null ? "nothing" : target.name));
        UICamera.MouseOrTouch finger = new UICamera.MouseOrTouch();
        finger.position = new Vector2(centre.x, centre.y);
        finger.currentTarget = target;
        UICamera.activePointer = finger;
        UICamera.activeScheme = UICamera.PointerScheme.Touch;
        events.ProcessTouch(true, false);
        yield return null;
        UICamera.activePointer = finger;
        UICamera.activeScheme = UICamera.PointerScheme.Touch;
        finger.lastTarget = finger.currentTarget;
        finger.frameDelta = Vector2.zero;
        events.ProcessTouch(false, true);
        UICamera.activePointer = null;
        foreach (object step in UntilInPlace(() => windows.FindWindow<MailInfoWindow>() != null && windows.FindWindow<MailInfoWindow>().IsOpen && Free(), 5f)) yield return step;
        MailInfoWindow reading = windows.FindWindow<MailInfoWindow>();
        Check(reading != null && reading.IsOpen, "the reading window opens after the read reply");
        if (reading == null) { Finish(); yield break; }
        Mail mail = mails.FindMail("m1");
        Check(mail.state == Mail.Read, "the mail turned read");
        Check(reading.headingLabel.text == "Mail: Welcome" && reading.bodyLabel.text == "Your first mail."
            && reading.senderLabel.text.StartsWith("From Realm post, "),
            "heading, sender and text: " + reading.headingLabel.text + " | " + reading.senderLabel.text);
        BoxCollider area = reading.dragArea.GetComponent<BoxCollider>();
        Check(reading.textPanel.clipRegion == MailInfoWindow.AttachmentClip && area.size == MailInfoWindow.AttachmentAreaSize
            && area.center == MailInfoWindow.AttachmentAreaCentre, "the scroll area leaves room for the attachments: " + reading.textPanel.clipRegion);
        // One attachment: its prize on the first slot of the first page,
        // the page's other slots hidden.
        Transform firstPage = reading.attachmentView.transform.Find("001");
        ListItemButton slot = firstPage == null ? null : firstPage.GetChild(0).GetComponent<ListItemButton>();
        Check(slot != null && slot.gameObject.activeInHierarchy && slot.prize != null && slot.prize.num == 300 && slot.countLabel.text == "Coins x300",
            "the attachment's prize stands on the first page's first slot, named with its count: " + (slot == null ? "" : slot.countLabel.text));
        for (int i = 1; firstPage != null && i < firstPage.childCount; i++)
            Check(!firstPage.GetChild(i).gameObject.activeSelf, "the first page's slot " + (i + 1) + " after the only attachment is hidden");
        Check(!reading.takeButton.disabled && !box.gameObject.activeSelf, "take is usable and the mailbox covered");
        Check(Free(), "the lock is free while the mail is read");
        // The reading window at rest, its text clipped above the attachments.
        yield return StartCoroutine(CaptureSettled("mail-reading.png"));

        Tap(reading.takeButton);
        foreach (object step in UntilInPlace(() => windows.FindWindow<MailInfoWindow>() == null && box.IsOpen && Free(), 5f)) yield return step;
        Check(mail.state == Mail.Done && mail.done, "the take reply marks the mail taken");
        Check(windows.FindWindow<MailInfoWindow>() == null && box.IsOpen, "the reading window closed back to the mailbox");
        Check(row.stateIcon.spriteName == MailListItem.TakenSpriteName && !row.attachmentMark.activeSelf, "the row shows the mail taken");
        // Back in: the rows that slid out with the mailbox and in again draw.
        foreach (object step in UntilInPlace(() => RowsDrawn(box), 5f)) yield return step;
        foreach (GameObject item in box.mailList.items)
            foreach (UIWidget w in item.GetComponentsInChildren<UIWidget>())
                Check(w.isVisibleByPanel && (w.isVisible || !w.gameObject.activeInHierarchy), "back in the mailbox, row " + item.name + "'s " + w.name + " draws");
        GameObject again = RaycastAtCentre(row, out centre);
        Check(again == row.gameObject, "and the first row takes a tap again: " + (again == null ? "nothing" : again.name));
        Check(box.takeAllButton.disabled, "nothing is left to take");
        Check(Free(), "the lock is free after the take");

        // The level-up reward window on the game's own table: the first entry
        // is due at level 10, the second at 20.
        bool refreshed = false, closed = false;
        PortRegistry.get_Instance().GetPort<LevelupRewardPort>().Access(delegate { refreshed = true; });
        foreach (object step in UntilInPlace(() => refreshed, 5f)) yield return step;
        windows.OpenPopupWithCallback<LevelupRewardWindow>(delegate(LevelupRewardWindow w) { w.Init(delegate { closed = true; }); });
        foreach (object step in UntilInPlace(() => windows.FindPopup<LevelupRewardWindow>() != null && windows.FindPopup<LevelupRewardWindow>().IsOpen && Free(), 5f)) yield return step;
        LevelupRewardWindow reward = windows.FindPopup<LevelupRewardWindow>();
        Check(reward != null && reward.entryIndex == 1 && !reward.claimButton.disabled, "the first entry is shown and can be claimed: "
            + (reward == null ? "no window" : reward.entryIndex + " " + reward.claimButton.disabled + " " + reward.IsOpen));
        if (reward == null) { Finish(); yield break; }
        Check(reward.requiredLevelLabel.text == "10" && reward.playerLevelLabel.text == "12", "required and player level");
        foreach (object step in UntilInPlace(() => reward.textGrid.transform.childCount == 3, 2f)) yield return step;
        Check(reward.textGrid.transform.childCount == 3, "the entry's two lines under their template");
        // From the frame they come in the lines stand one under the other,
        // never one over the other on the template's place.
        Transform lines = reward.textGrid.transform;
        System.Collections.Generic.List<float> ys = new System.Collections.Generic.List<float>();
        for (int i = 0; i < lines.childCount; i++)
            if (lines.GetChild(i).gameObject.activeSelf) ys.Add(lines.GetChild(i).localPosition.y);
        Check(ys.Count == 2 && ys[0] != ys[1], "the two lines stand one under the other: " + string.Join(", ", ys.ConvertAll(y => y.ToString()).ToArray()));
        Tap(reward.claimButton);
        foreach (object step in UntilInPlace(() => reward.entryIndex == 2 && Free(), 5f)) yield return step;
        Check(LevelupClaimManager.GetInstance().lastClaimedId == 1 && reward.entryIndex == 2, "the claim moves on to the second entry");
        Check(reward.claimButton.disabled && reward.requiredLevelLabel.text == "20", "which is not due yet");
        Check(!closed, "the window stays while an entry is left");
        Check(Free(), "the lock is free after the claim");
        Finish();
    }

    // Every shown part of each row is drawn: inside the list's clip as its
    // panel last tested it, and visible.
    private static bool RowsDrawn(MailWindow box)
    {
        foreach (GameObject item in box.mailList.items)
            foreach (UIWidget w in item.GetComponentsInChildren<UIWidget>())
                if (w.gameObject.activeInHierarchy && !(w.isVisibleByPanel && w.isVisible)) return false;
        return true;
    }

    // What the event camera's raycast at a row's centre hits (a culled
    // widget takes no hit).
    private static GameObject RaycastAtCentre(Component row, out Vector3 centre)
    {
        UICamera events = UICamera.FindCameraForLayer(row.gameObject.layer);
        Vector3[] rc = row.GetComponent<UIWidget>().worldCorners;
        centre = events.ownCamera.WorldToScreenPoint((rc[0] + rc[2]) * 0.5f);
        return UICamera.Raycast(new Vector3(centre.x, centre.y, 0f)) ? UICamera.pointerTarget : null;
    }
}
