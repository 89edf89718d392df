// The PvP cup: its phase, its contestants and when it ends.
public class PvpCupInfo
{
    public string state;
    public PvpOppInfo[] contestants;
    public int endTime;
    public int stageBase;

    public PvpCupInfo(int endTime, string state, int stageBase, PvpOppInfo[] contestants)
    {
        this.endTime = endTime;
        this.state = state;
        this.stageBase = stageBase;
        this.contestants = contestants ?? new PvpOppInfo[0];
    }
}

public class PvpCupCounter
{
    public int first;
    public int second;

    public PvpCupCounter(int first, int second)
    {
        this.first = first;
        this.second = second;
    }
}
