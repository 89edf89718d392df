// The window of what friends shared, with two tabs, and the way to the
// invitation code entry.
public class FriendsShareWindow : WindowBase
{
    public const string InviteName = "invite";
    public const string CloseName = "close";

    public int lastTab;
    public int lastMode;
    public readonly int[] tabMarkRefreshes = new int[2];

    public void Reload(int tab, int mode)
    {
        lastTab = tab;
        lastMode = mode;
    }

    public void RefreshTabMark(int tab) { tabMarkRefreshes[tab - 1]++; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == InviteName) WindowManager.get_Instance().OpenWindow<InviteCodeWindow>();
        else if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
