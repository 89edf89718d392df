// The PvP cup's windows: the cup with its stages, the sign-up, and the
// result of a cup battle.
public class PvpCupWindow : WindowBase
{
    public object argument;
    public int refreshes;

    public override void Refresh() { refreshes++; }
}

public class PvpSignUpWindow : WindowBase
{
}

public class PvpResultWindow : WindowBase
{
    public bool won;
    public int value1;
    public int value2;

    public void Init(bool won, int value1, int value2)
    {
        this.won = won;
        this.value1 = value1;
        this.value2 = value2;
    }
}
