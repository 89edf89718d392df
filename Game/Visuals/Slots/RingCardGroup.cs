// A turning ring of card slots around one target slot, as the draw
// screens show it: its slots fill in plain order.
using NuvraEngine;

public class RingCardGroup : CardRingBase<RingCardButton>
{
    public RingCardButton[] slots;
    public RingCardButton targetSlot;

    protected override RingCardButton[] RingSlots { get { return slots; } }
    protected override RingCardButton Target { get { return targetSlot; } }

    // A ring not yet handed its slots says nothing.
    protected override void ReportCounts(int anchorCount, int slotCount, int placed)
    {
        if (slotCount == 0) return;
        if (anchorCount != slotCount) WarnCounts(anchorCount, slotCount, placed);
        else DebugLog("card ring: " + placed + " slots on the ring");
    }

    public RingCardButton GetFreeSlot()
    {
        if (slots == null) return null;
        foreach (RingCardButton s in slots) if (s != null && s.card == null) return s;
        return null;
    }
}
