// The invitation code entry: the player's own code to share, and a field
// for another player's code. A code is checked here before it is sent: an
// empty one, the player's own, or a second code once one was entered is
// refused with a message line and nothing is sent.
using System;
using NuvraEngine;

public class InviteCodeWindow : WindowBase
{
    public const string CloseName = "close";
    public const string SubmitName = "submit";
    public const string EmptyTextKey = "invite_code_empty";
    public const string EnteredTextKey = "invite_code_entered";

    public UITextLabel ownCodeLabel;
    public UITextInput codeInput;
    public InviteCodeSubmitButton submitButton;
    [NonSerialized] public int sent;

    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    public override void OnBegin()
    {
        Refresh();
        Ports.GetPort<InviteInfoPort>().Access(delegate { if (this != null) Refresh(); });
        MaskWindow.Unlock();
    }

    public override void Refresh()
    {
        InviteCodeManager invites = InviteCodeManager.GetInstance();
        if (ownCodeLabel != null) ownCodeLabel.text = invites.ownCode;
        if (submitButton != null) submitButton.SetDisabled(invites.codeEntered != 0);
    }

    // The text key of the refusal of a code, or null when it may be sent.
    public static string RefusalOf(string code, string ownCode, int codeEntered)
    {
        if (code == "") return EmptyTextKey;
        if (code == ownCode) return ProtocolLiterals.InviteUseFail1TextId;
        if (codeEntered != 0) return EnteredTextKey;
        return null;
    }

    public void SubmitCode()
    {
        InviteCodeManager invites = InviteCodeManager.GetInstance();
        string code = codeInput == null || codeInput.value == null ? "" : codeInput.value.Trim();
        string refusal = RefusalOf(code, invites.ownCode, invites.codeEntered);
        if (refusal != null)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(refusal));
            return;
        }
        sent++;
        Ports.GetPort<InviteCodeUsePort>().Access(code, delegate
        {
            invites.codeEntered = 1;
            if (this != null) Refresh();
        }, 0, 0);
        MaskWindow.Unlock();
    }

    // The submit button sends through its own click; the close button
    // closes.
    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else if (buttonName != SubmitName) MaskWindow.Unlock();
    }
}
