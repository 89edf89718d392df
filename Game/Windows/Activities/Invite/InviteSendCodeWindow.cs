// The popup in which the code of the player who invited this one is typed:
// its submit hands the text to the invitation window and closes, an empty
// text only closes; once a code was entered it shows the done mark in
// place of the entry.
using System;
using NuvraEngine;

public class InviteSendCodeWindow : WindowBase
{
    public const string SubmitName = "submit";
    public const string CloseName = "close";
    public const string CancelName = "cancel";

    public UITextInput codeInput;
    public GameObject enteredMark;
    public GameObject entryGroup;
    [NonSerialized] public InviteCodeWindow owner;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void Init(int state)
    {
        if (enteredMark != null) enteredMark.SetActive(false);
        if (entryGroup != null) entryGroup.SetActive(false);
        InviteCodeWindow.ShowEnteredState(state, enteredMark, entryGroup);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == SubmitName)
        {
            string text = codeInput == null ? null : codeInput.value;
            InviteCodeWindow to = owner;
            CloseWindow();
            if (!string.IsNullOrEmpty(text) && to != null && !to.isDestroyed) to.SubmitCode(text);
        }
        else if (buttonName == CloseName || buttonName == CancelName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
