// Shows one PvP opponent.
public class PvpPlayerWindow : WindowBase
{
    public PvpOppInfo shown;

    public void Show(PvpOppInfo info) { shown = info; }
}
