// The submit button of the invitation code entry: after the click reaches
// its window, the window checks the entered code and sends it.
public class InviteCodeSubmitButton : ButtonBase
{
    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        base.DoClickCallback();
        InviteCodeWindow owner = ownerWindow as InviteCodeWindow;
        if (owner != null && owner.IsOpen) owner.SubmitCode();
        else MaskWindow.Unlock();
    }
}
