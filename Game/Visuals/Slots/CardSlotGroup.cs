// The slots of a card strengthening screen: the target card's slot and a
// ring of eight material slots turning round it. Each material slot follows
// its anchor on the ring; every half second (and at once after the screen
// refills them) they are depth-sorted and shaded by how near they stand.
// The ring fills from its front position outwards, and it answers the
// screen's questions about the selected materials.
using System.Collections.Generic;
using NuvraEngine;

public class CardSlotGroup : CardRingBase<CardSlot>
{
    public const int MaterialSlots = 8;
    public static readonly int[] FillOrder = { 4, 3, 2, 6, 1, 5, 7, 0 };

    public CardSlot[] slots;
    public CardSlot targetSlot;

    protected override CardSlot[] RingSlots { get { return slots; } }
    protected override CardSlot Target { get { return targetSlot; } }

    // The screen hands the group its slots when they are not its children
    // (they must not turn with the ring).
    public void Bind(CardSlot target, CardSlot[] materials)
    {
        targetSlot = target;
        slots = materials;
    }

    // Slots a screen filled before the group's first frame keep their
    // cards; only the empty ones are hidden.
    public override void Start()
    {
        if (slots != null)
            foreach (CardSlot s in slots) if (s != null && s.card == null) s.gameObject.SetActive(false);
        base.Start();
    }

    // A group is made for eight materials, and each anchor it has moves
    // the slot of its index.
    protected override void ReportCounts(int anchorCount, int slotCount, int placed)
    {
        if (slotCount != MaterialSlots || (anchorCount != 0 && anchorCount != slotCount)) WarnCounts(anchorCount, slotCount, placed);
    }

    // A slot the engine has not bound (or has let go) holds no card the
    // screen can find.
    protected override bool IsLive(CardSlot s) { return s.GetInstanceID() != 0; }

    // The screen's refill: the slots placed and sorted at once, and sorted
    // again on the next frame.
    public void Resort()
    {
        RefreshSlotWidgets();
        PlaceSlots(true);
    }

    // The first empty slot in fill order, or null when all are filled. A
    // group with fewer slots than the order names answers only for those
    // it has.
    public CardSlot GetFreeSlot()
    {
        int i = NextFreeIndex(Occupancy());
        return i < 0 ? null : slots[i];
    }

    private bool[] Occupancy()
    {
        bool[] filled = new bool[MaterialSlots];
        for (int i = 0; i < MaterialSlots; i++) filled[i] = slots == null || i >= slots.Length || slots[i] == null || slots[i].card != null;
        return filled;
    }

    public static int NextFreeIndex(bool[] filled)
    {
        foreach (int i in FillOrder) if (i < filled.Length && !filled[i]) return i;
        return -1;
    }

    // The number of material cards, and the card EXP they hold.
    public int GetMaterialTotal() { return Cards().Count; }

    public long GetMaterialExpTotal()
    {
        long sum = 0;
        foreach (Card c in Cards()) sum += c.exp;
        return sum;
    }
}
