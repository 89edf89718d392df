// Ten award slots that port readers fill, each an award item or null; a
// mail attachment fills exactly one of them.
public class PortRecordA
{
    public const int Slots = 10;

    public readonly PrizeSample[] prizes = new PrizeSample[Slots];

    // The one filled slot's award, or null.
    public PrizeSample GetPrize()
    {
        foreach (PrizeSample p in prizes) if (p != null) return p;
        return null;
    }
}
