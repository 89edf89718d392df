// Shows the PvP opponent that the reply read once the window exists.
public class PvpPlayerCallback
{
    public readonly PvpOppInfo opponent;

    public PvpPlayerCallback(PvpOppInfo opponent) { this.opponent = opponent; }

    public void Apply(PvpPlayerWindow w) { w.Show(opponent); }
}
