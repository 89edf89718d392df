// Plays the invitation code entry in the running game on its prefabs,
// against the loopback game server: the sharing window's invite button
// opens it, it asks for the invitation state and shows the player's own
// code; an empty code and the player's own code are refused without a
// request; a code the server does not know opens its message, one it takes
// shows the rewards and turns the submit button off. It logs one line per
// check and a summary.
using System;
using System.Collections;
using NuvraEngine;

public class InviteCodeScenarioDriver : ActivityPageDriver
{
    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        InviteCodeManager invites = InviteCodeManager.GetInstance();

        // Over the login window, which stays beneath: the way back from the
        // rewards ends there, not in a main menu that would wait for start-up
        // data this run never loads, with the screen locked.
        windows.OpenWindowHidePrevious<FriendsShareWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<FriendsShareWindow>() != null && windows.FindWindow<FriendsShareWindow>().IsOpen && Free(), 5f));
        FriendsShareWindow share = windows.FindWindow<FriendsShareWindow>();
        Transform invite = share == null ? null : share.transform.Find("Content/invite");
        Check(invite != null, "the sharing window has the invitation button");
        if (invite == null) { Finish(); yield break; }
        Tap(invite);
        yield return StartCoroutine(Until(() => windows.FindWindow<InviteCodeWindow>() != null && windows.FindWindow<InviteCodeWindow>().IsOpen
            && invites.ownCode != "" && Free(), 5f));
        InviteCodeWindow entry = windows.FindWindow<InviteCodeWindow>();
        Check(entry != null && entry.ownCodeLabel.text == "ABC123" && !entry.submitButton.disabled,
            "it opens the code entry, which shows the player's own code from the server: " + (entry == null ? "none" : entry.ownCodeLabel.text));
        if (entry == null) { Finish(); yield break; }
        Check(entry.submitButton.ownerWindow == entry, "the submit button answers to the entry window");

        string[][] refused = { new[] { "  ", "Enter an invitation code first." }, new[] { "ABC123", "You cannot enter your own code." } };
        foreach (string[] r in refused)
        {
            entry.codeInput.value = r[0];
            Tap(entry.submitButton);
            yield return StartCoroutine(Until(() => LastLine() == r[1] && Free(), 3f));
            Check(LastLine() == r[1] && entry.sent == 0 && Free(), "the code \"" + r[0] + "\" is refused without a request: " + LastLine());
        }

        entry.codeInput.value = "XYZ789";
        Tap(entry.submitButton);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() != null && windows.FindPopup<MessageWindow>().IsOpen && Free(), 5f));
        MessageWindow box = windows.FindPopup<MessageWindow>();
        Check(box != null && box.messageLabel.text == "This invitation code is not known." && !entry.submitButton.disabled,
            "a code the server does not know opens its message: " + (box == null ? "none" : box.messageLabel.text));
        // A box of one button: its answer is that button.
        if (box != null) Tap(box.singleButton.transform);
        yield return StartCoroutine(Until(() => windows.FindPopup<MessageWindow>() == null && Free(), 5f));

        Tap(entry.submitButton);
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() != null && windows.FindWindow<AllAwardViewWindow>().IsOpen && Free(), 5f));
        Check(windows.FindWindow<AllAwardViewWindow>() != null && invites.codeEntered == 1 && entry.submitButton.disabled,
            "a code the server takes shows the rewards and turns the submit button off");
        AllAwardViewWindow awards = windows.FindWindow<AllAwardViewWindow>();
        if (awards != null) awards.CloseWindow();
        yield return StartCoroutine(Until(() => windows.FindWindow<AllAwardViewWindow>() == null && Free(), 5f));

        // Opened again, the entry reads the server's word that a code was
        // entered: its submit button is off and sends nothing.
        invites.codeEntered = 0;
        windows.OpenWindow<InviteCodeWindow>();
        yield return StartCoroutine(Until(() => windows.FindWindow<InviteCodeWindow>() != null && windows.FindWindow<InviteCodeWindow>().IsOpen
            && invites.codeEntered == 1 && Free(), 5f));
        entry = windows.FindWindow<InviteCodeWindow>();
        Check(entry != null && entry.submitButton.disabled, "opened again after the server took a code, its submit button is off");
        if (entry == null) { Finish(); yield break; }
        entry.codeInput.value = "XYZ789";
        // The tap's work is done within it; the server's silence after it
        // shows nothing went out.
        Tap(entry.submitButton);
        yield return null;
        Check(entry.sent == 0 && Free(), "and a tap sends nothing and leaves the lock free");
        Finish();
    }
}
