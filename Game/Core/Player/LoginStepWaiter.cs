// Holds the entry into the game until both of its halves are done: flag A
// when the main scene has loaded, flag B when the login chain has ended.
// The controller ticks it once a frame.
public class LoginStepWaiter
{
    private int flagA;
    private int flagB;

    public int FlagA { get { return flagA; } }
    public int FlagB { get { return flagB; } }

    public void SetFlagA(int v) { flagA = v; }

    // Input stays locked from the end of the login until the game is
    // entered.
    public void SetFlagB(int v)
    {
        MaskWindow.Lock();
        flagB = v;
    }

    public void Clear()
    {
        flagA = 0;
        flagB = 0;
    }

    public void Update()
    {
        if (flagA == 0 || flagB == 0) return;
        Clear();
        PlayerManager.GetInstance().EnterGame();
    }
}
