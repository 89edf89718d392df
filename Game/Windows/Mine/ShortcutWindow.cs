// A window of three shortcut buttons, each leading into the mines' hub,
// and a close that leaves without going anywhere. A button reaches the
// handler its name gives.
public class ShortcutWindow : WindowBase
{
    public const string CloseName = "close";

    public void OpenTargetA() { OpenTarget(); }

    public void OpenTargetB() { OpenTarget(); }

    public void OpenTargetC() { OpenTarget(); }

    private static void OpenTarget() { WindowManager.get_Instance().OpenWindow<MineWindow>(); }

    public override void ButtonClicked(string name)
    {
        switch (name)
        {
            case "OpenTargetA": OpenTargetA(); return;
            case "OpenTargetB": OpenTargetB(); return;
            case "OpenTargetC": OpenTargetC(); return;
            case CloseName: CloseWindow(); return;
            default: MaskWindow.Unlock(); return;
        }
    }
}
