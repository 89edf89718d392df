// Plays the invitation hub in the running game on its prefabs, against the
// loopback game server: the sharing window's invite button opens it on its
// own code's tab, with the code made of the id the invitation state names,
// the server's line and the reward rows, of which the reached one is
// claimed once by its button; the entry tab shows its hint; the
// entry popup hands typed codes back, of which a malformed one, the
// player's own and one of no player each get their message and send
// nothing; the inviter's code, typed with a dash, is sent as its id, shows
// the rewards and turns the entry into its done mark; a second code is then
// refused at once, and an empty gift code is told without a request. The
// share names the server, the player and the code.
using System;
using System.Collections;
using NuvraEngine;

public class InviteCodeScenarioDriver : ActivityPageDriver
{
    private static MessageWindow Box() { return WindowManager.get_Instance().FindPopup<MessageWindow>(); }

    // A code typed into the entry popup and submitted; the popup closes.
    private IEnumerator Submit(InviteCodeWindow hub, string code)
    {
        WindowManager windows = WindowManager.get_Instance();
        Tap(hub.transform.Find("Content/Entry/Group/enter"));
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<InviteSendCodeWindow>()) && Free(), 5f));
        InviteSendCodeWindow popup = windows.FindPopup<InviteSendCodeWindow>();
        Check(popup != null && popup.owner == hub && popup.entryGroup.activeSelf && !popup.enteredMark.activeSelf,
            "the entry button opens the entry popup on the hub, its field shown");
        if (popup == null) yield break;
        popup.codeInput.value = code;
        Tap(popup.transform.Find("Content/Group/submit"));
        yield return StartCoroutine(Until(() => windows.FindPopup<InviteSendCodeWindow>() == null, 5f));
    }

    // The message box a refused code opens, closed by its one button.
    private IEnumerator Refused(string code, string text, InviteCodeWindow hub)
    {
        yield return StartCoroutine(Submit(hub, code));
        yield return StartCoroutine(Until(() => Shown(Box()) && Free(), 5f));
        MessageWindow box = Box();
        Check(box != null && box.messageLabel.text == text && hub.sent == 0,
            "the code \"" + code + "\" is refused without a request: " + (box == null ? "no box" : box.messageLabel.text));
        if (box != null) Tap(box.singleButton.transform);
        yield return StartCoroutine(Until(() => Box() == null && Free(), 5f));
    }

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        InviteCodeManager invites = InviteCodeManager.GetInstance();

        // Over the login window, which stays beneath.
        windows.OpenWindowHidePrevious<FriendsShareWindow>();
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<FriendsShareWindow>()) && Free(), 5f));
        FriendsShareWindow share = windows.FindWindow<FriendsShareWindow>();
        Tap(share.transform.Find("Content/invite"));
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<InviteCodeWindow>()) && invites.playerId != "" && Free(), 5f));
        InviteCodeWindow hub = windows.FindWindow<InviteCodeWindow>();
        if (hub == null) { Check(false, "the invite button opens the hub"); Finish(); yield break; }
        yield return StartCoroutine(Until(() => hub.rewardList.laidOut && hub.rewardList.items.Count == 2, 5f));
        Check(hub.uidLabel.text == "11001" && hub.summaryLabel.text == "Players who entered your code: 3",
            "the hub shows the code of the id the state names and the server's line: " + hub.uidLabel.text + " / " + hub.summaryLabel.text);
        Check(hub.ownPage.activeSelf && !hub.entryPage.activeSelf && !hub.entryHint.activeSelf, "it opens on its own code's tab");
        // The first-kind rows, both reached: the first needs 1, the second 3.
        InviteAwardItem first = hub.rewardList.items[0].GetComponent<InviteAwardItem>(), second = hub.rewardList.items[1].GetComponent<InviteAwardItem>();
        Check(first.progressLabel.text == "3/1" && !first.claimButton.disabled && first.countLabel.text == "x1000"
            && second.progressLabel.text == "3/3" && !second.claimButton.disabled,
            "the reward rows show the progress against each need, the first claimable: " + first.progressLabel.text + " " + second.progressLabel.text);

        // The reached row's claim shows its prizes over the hub; their close
        // shows the hub again with the row claimed for good.
        Tap(first.claimButton);
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<AllAwardViewWindow>()) && Free(), 5f));
        AllAwardViewWindow prizes = windows.FindWindow<AllAwardViewWindow>();
        Check(prizes != null && first.record.claimed == 1 && first.claimButton.disabled, "the reached row's claim shows its prizes and closes the row");
        if (prizes != null) prizes.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() == null && Shown(hub) && Free(), 5f));
        bool fingerTook = FingerTap(first.claimButton);
        yield return null;
        Check(fingerTook && Shown(hub) && windows.FindWindow<AllAwardViewWindow>() == null && !first.claiming
            && LastLine() == "This reward was already claimed.", "a claimed row's button sends nothing and says why: " + LastLine());

        // The second row's prop does not fit a full item storage: the storage
        // is named and nothing is sent.
        Storage<Prop> props = StorageManager.GetInstance().props;
        int room = props.Capacity;
        props.SetCapacity(props.Count);
        Tap(second.claimButton);
        yield return StartCoroutine(Until(() => Shown(Box()) && Free(), 5f));
        Check(Box() != null && Box().messageLabel.text == "Your item storage is full. Make room before you claim this reward." && !second.claiming
            && second.record.claimed == 0, "a row whose prizes do not fit names the full storage: " + (Box() == null ? "no box" : Box().messageLabel.text));
        if (Box() != null) Tap(Box().singleButton.transform);
        yield return StartCoroutine(Until(() => Box() == null && Free(), 5f));
        props.SetCapacity(room);

        Tap(hub.transform.Find("Content/Tabs/entryTab"));
        yield return StartCoroutine(Until(() => hub.entryPage.activeSelf && Free(), 5f));
        Check(hub.entryHint.activeSelf && !hub.ownPage.activeSelf && hub.entryGroup.activeSelf && !hub.enteredMark.activeSelf,
            "the entry tab shows its hint and the entry");

        yield return StartCoroutine(Refused("12a4", "An invitation code is made of digits only.", hub));
        yield return StartCoroutine(Refused("1-1001", "You cannot enter your own code.", hub));
        yield return StartCoroutine(Refused("1", "This invitation code is not known.", hub));

        yield return StartCoroutine(Submit(hub, "1-1002"));
        yield return StartCoroutine(Until(() => Shown(windows.FindWindow<AllAwardViewWindow>()) && Free(), 5f));
        Check(hub.sent == 1 && invites.codeEntered == 1 && hub.enteredMark.activeSelf && !hub.entryGroup.activeSelf,
            "the inviter's code is sent as its id and the entry shows its done mark");
        AllAwardViewWindow awards = windows.FindWindow<AllAwardViewWindow>();
        if (awards != null) awards.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() == null && Shown(hub) && Free(), 5f));

        // Once a code was entered, another is refused before any request.
        hub.SubmitCode("11003");
        yield return StartCoroutine(Until(() => Shown(Box()) && Free(), 5f));
        Check(Box() != null && Box().messageLabel.text == "You have entered an invitation code already." && hub.sent == 1,
            "a second code shows the already-entered message");
        if (Box() != null) Tap(Box().singleButton.transform);
        yield return StartCoroutine(Until(() => Box() == null && Free(), 5f));

        // An empty gift code is told and sends nothing.
        hub.giftPanel.codeInput.value = "  ";
        Tap(hub.giftPanel.redeemButton);
        yield return StartCoroutine(Until(() => Shown(Box()) && Free(), 5f));
        Check(Box() != null && Box().messageLabel.text == "Enter a gift code first." && hub.giftPanel.sent == 0,
            "an empty gift code shows its message without a request");
        if (Box() != null) Tap(Box().singleButton.transform);
        yield return StartCoroutine(Until(() => Box() == null && Free(), 5f));

        Tap(hub.transform.Find("Content/Tabs/ownTab"));
        yield return StartCoroutine(Until(() => hub.ownPage.activeSelf && Free(), 5f));
        Tap(hub.transform.Find("Content/Own/share"));
        yield return StartCoroutine(Until(() => Shown(windows.FindPopup<InviteShareCodeWindow>()) && Free(), 5f));
        InviteShareCodeWindow sharing = windows.FindPopup<InviteShareCodeWindow>();
        string player = PlayerManager.GetInstance().player.name;
        Check(sharing != null && sharing.shareLabel.text.Contains(player) && sharing.shareLabel.text.Contains("11001"),
            "the share text names the player and the code: " + (sharing == null ? "none" : sharing.shareLabel.text));
        if (sharing != null) Tap(sharing.transform.Find("Content/cancel"));
        yield return StartCoroutine(Until(() => windows.FindPopup<InviteShareCodeWindow>() == null && Free(), 5f));

        Tap(hub.transform.Find("Content/close"));
        yield return StartCoroutine(Until(() => windows.FindWindow<InviteCodeWindow>() == null && Free(), 5f));
        Check(Shown(windows.FindWindow<FriendsShareWindow>()), "the hub's close leads back to the sharing window");
        Finish();
    }
}
