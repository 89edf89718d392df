// A small window with a close button and two links into the channel SDK's
// extension entry; a link with no channel services here says so.
using System.Collections.Generic;
using NuvraEngine;

public class ChannelLinkWindow : WindowBase
{
    public const string CloseButtonName = "close";
    public const string FirstLinkButtonName = "link1";
    public const string SecondLinkButtonName = "link2";
    private static Dictionary<string, int> buttons;

    // The button's action: 0 close, 1 and 2 the two links, -1 none.
    public static int ActionOf(string name)
    {
        if (buttons == null)
            buttons = new Dictionary<string, int> { { CloseButtonName, 0 }, { FirstLinkButtonName, 1 }, { SecondLinkButtonName, 2 } };
        int action;
        return name != null && buttons.TryGetValue(name, out action) ? action : -1;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        MaskWindow.Unlock();
        int action = ActionOf(buttonName);
        if (action == 0) CloseWindow();
        else if (action == 1 && !IsEditor(Application.platform)) Extend(1);
        else if (action == 2) Extend(2);
    }

    private static bool IsEditor(PlatformKind p) { return (int)p == 0 || (int)p == 7; }

    public const string NoServicesTextKey = "channel_link_unavailable";

    // The channel's extension entry is handed the link; the channel of this
    // platform has no extension services behind it, so the link also says
    // that they are not there.
    private static void Extend(int code)
    {
        if (AndroidSDKManager.Instance != null) AndroidSDKManager.Instance.Extends(code);
        WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoServicesTextKey));
    }
}
