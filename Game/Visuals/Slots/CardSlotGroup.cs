// The slots of a card strengthening screen: the target card's slot and a
// ring of eight material slots turning round it. Each material slot follows
// its anchor on the ring; every half second (and at once after the screen
// refills them) they are depth-sorted and shaded by how near they stand.
// The ring fills from its front position outwards, and it answers the
// screen's questions about the selected materials.
using System.Collections.Generic;
using NuvraEngine;

public class CardSlotGroup : MonoBehaviour
{
    public const int MaterialSlots = 8;
    public const float DegreesPerFrame = RingCardGroup.DegreesPerFrame;
    public const float SortInterval = RingCardGroup.SortInterval;
    public const float RefreshSortDelay = RingCardGroup.RefreshSortDelay;
    public const int ValuableQuality = RingCardGroup.ValuableQuality;
    public static readonly int[] FillOrder = { 4, 3, 2, 6, 1, 5, 7, 0 };

    public GameObject[] anchors;
    public CardSlot[] slots;
    public CardSlot targetSlot;
    public float angle;
    public float sortTimer = RefreshSortDelay;

    // The counts last checked, so a mismatch is logged once.
    private int checkedAnchors = -1;
    private int checkedSlots = -1;

    // The screen hands the group its slots when they are not its children
    // (they must not turn with the ring).
    public void Bind(CardSlot target, CardSlot[] materials)
    {
        targetSlot = target;
        slots = materials;
    }

    // Slots a screen filled before the group's first frame keep their
    // cards; only the empty ones are hidden.
    public void Start()
    {
        if (targetSlot != null) targetSlot.SetDepth(0);
        if (slots != null)
            foreach (CardSlot s in slots) if (s != null && s.card == null) s.gameObject.SetActive(false);
        CheckCounts();
    }

    // Each anchor moves the slot of its index: the loop stops at the
    // shorter of the two, and a group whose counts differ says so once.
    private int CheckCounts()
    {
        int anchorCount = anchors == null ? 0 : anchors.Length;
        int slotCount = slots == null ? 0 : slots.Length;
        int placed = System.Math.Min(anchorCount, slotCount);
        if (anchorCount == checkedAnchors && slotCount == checkedSlots) return placed;
        checkedAnchors = anchorCount;
        checkedSlots = slotCount;
        if (slotCount != MaterialSlots || (anchorCount != 0 && anchorCount != slotCount))
            Debug.LogWarning("CardSlotGroup on '" + gameObject.name + "' has " + anchorCount + " anchors and " + slotCount
                             + " slots; " + placed + " are placed");
        return placed;
    }

    public void Update()
    {
        sortTimer -= Time.deltaTime;
        angle += DegreesPerFrame;
        transform.localRotation = Quaternion.AngleAxis(angle, Vector3.up);
        PlaceSlots(false);
        if (sortTimer <= 0) sortTimer = SortInterval;
    }

    public void PlaceSlots(bool resetTimer)
    {
        if (resetTimer) sortTimer = 0;
        int count = CheckCounts();
        Card target = targetSlot == null ? null : targetSlot.card;
        for (int i = 0; i < count; i++)
        {
            CardSlot slot = slots[i];
            if (slot == null || anchors[i] == null) continue;
            if (target != null && ReferenceEquals(slot.card, target)) continue;
            slot.transform.position = anchors[i].transform.position;
            if (sortTimer <= 0)
            {
                int z = RingCardGroup.DepthOf(slot.transform.localPosition.z);
                slot.SetDepth(z);
                slot.SetShade(z);
            }
        }
    }

    public void RefreshSlotWidgets()
    {
        sortTimer = RefreshSortDelay;
        if (slots == null) return;
        foreach (CardSlot s in slots)
        {
            if (s == null) continue;
            Toggle(s.overlayWidget);
            Toggle(s.portrait);
        }
    }

    // Off and on again, so that the toolkit takes the widget out of its
    // panel and back in with its new depth.
    private static void Toggle(UIWidget w)
    {
        if (w == null || !w.enabled) return;
        w.enabled = false;
        w.enabled = true;
    }

    // The screen's refill: the slots placed and sorted at once, and sorted
    // again on the next frame.
    public void Resort()
    {
        RefreshSlotWidgets();
        PlaceSlots(true);
    }

    private IEnumerable<CardSlot> Filled()
    {
        if (slots == null) yield break;
        foreach (CardSlot s in slots) if (s != null && s.card != null) yield return s;
    }

    public List<Card> Cards()
    {
        List<Card> cards = new List<Card>();
        foreach (CardSlot s in Filled()) cards.Add(s.card);
        return cards;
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

    public CardSlot FindSlotByCard(Card c)
    {
        if (slots == null || c == null) return null;
        foreach (CardSlot s in slots)
            if (s != null && s.GetInstanceID() != 0 && s.card != null && ReferenceEquals(s.card, c)) return s;
        return null;
    }

    public CardSlot FindSlotHolding(Card c)
    {
        if (slots == null) return null;
        foreach (CardSlot s in slots) if (s != null && ReferenceEquals(s.card, c)) return s;
        return null;
    }

    public bool IsFull()
    {
        if (slots == null) return true;
        foreach (CardSlot s in slots) if (s == null || s.card == null) return false;
        return true;
    }

    public bool IsEmpty()
    {
        foreach (CardSlot s in Filled()) return false;
        return true;
    }

    public bool HasTargetCard() { return targetSlot != null && targetSlot.card != null; }

    public void ClearAll()
    {
        if (slots == null) return;
        foreach (CardSlot s in slots) if (s != null) s.Clear();
    }

    public void ClearTargetSlot() { if (targetSlot != null) targetSlot.Clear(); }

    public void ClearEmptySlots()
    {
        if (slots == null) return;
        foreach (CardSlot s in slots) if (s != null && s.card == null) s.Clear();
    }

    public void HideMarksOfEmptySlots()
    {
        if (slots == null) return;
        foreach (CardSlot s in slots) if (s != null && s.card == null) s.HideMarks();
    }

    public void ClearCardsNotIn(List<Card> keep)
    {
        foreach (CardSlot s in new List<CardSlot>(Filled()))
            if (keep == null || !keep.Contains(s.card)) s.Clear();
    }

    public void AddAllToMaterials()
    {
        foreach (CardSlot s in Filled()) IntensifyManager.GetInstance().AddMaterial(s.card);
    }

    public string GetMaterialUidText()
    {
        List<string> uids = new List<string>();
        foreach (CardSlot s in Filled()) uids.Add(s.card.uid);
        return string.Join(ProtocolLiterals.ListSeparator, uids.ToArray());
    }

    // The number of material cards, and the card EXP they hold.
    public int GetMaterialTotal() { return Cards().Count; }

    public long GetMaterialExpTotal()
    {
        long sum = 0;
        foreach (Card c in Cards()) sum += c.exp;
        return sum;
    }

    public int GetMaterialExp() { return RingCardGroup.MaterialExp(Cards(), PlayerVipLevel(), RingCardGroup.CardExpBonus); }

    public long GetInheritedExp() { return RingCardGroup.InheritedExp(Cards()); }

    public bool HasValuableMaterial()
    {
        foreach (Card c in Cards())
            if (!SidCategoryManager.GetInstance().IsSpecialObject(c.sid) && c.GetQuality() >= ValuableQuality) return true;
        return false;
    }

    private static int PlayerVipLevel()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? 0 : me.vipLevel;
    }
}
