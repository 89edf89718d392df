// One card of a PvP contestant: its sample, experience and formation slot.
public class PvpCardEntry
{
    public string text;
    public int sid;
    public long exp;
    public int slot;
    public int value1;
    public int value2;

    public PvpCardEntry(int sid, int expLow, int expHigh, int slot, string text, int value1, int value2)
    {
        this.sid = sid;
        exp = ((long)expHigh << 32) | (uint)expLow;
        this.slot = slot;
        this.text = text;
        this.value1 = value1;
        this.value2 = value2;
    }
}
