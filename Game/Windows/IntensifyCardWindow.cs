// The card strengthening window: its page (the kind it was opened for) and
// the object that opened it, handed on when it opens a strengthening window
// again.
public class IntensifyCardWindow : WindowBase
{
    public int kind;
    public object opener;

    public void ShowPage(int page) { kind = page; }
}

// The main card's strengthening window.
public class MaincardStrengWindow : WindowBase
{
    public object opener;
    public int refreshes;

    public override void Refresh() { refreshes++; }
}
