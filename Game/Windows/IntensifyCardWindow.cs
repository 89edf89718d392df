// The card strengthening window: its page (the kind it was opened for) and
// the object that opened it, handed on when it opens a strengthening window
// again.
public class IntensifyCardWindow : WindowBase
{
    public int kind;
    public object opener;

    public void ShowPage(int page) { kind = page; }
}

// The main card's strengthening window; its advance button leads on to the
// main card's advance and from there to its limit break.
public class MaincardStrengWindow : WindowBase
{
    public const string AdvanceButton = "advance";
    public const string CloseButton = "close";

    public object opener;
    public int refreshes;

    public override void Refresh() { refreshes++; }

    public override void ButtonClicked(string name)
    {
        if (name == CloseButton) CloseWindow();
        else if (name == AdvanceButton) WindowManager.get_Instance().OpenWindow<MainCardAdvanceWindow>();
        else MaskWindow.Unlock();
    }
}
