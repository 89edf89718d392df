// A turning ring of card slots around one target slot: each slot follows
// its anchor on the ring, and every half second the slots are re-sorted by
// depth and shaded by how near they stand. Its slots fill in plain order.
// It also answers the strengthening queries over the cards it holds.
using System.Collections.Generic;
using NuvraEngine;

public class RingCardGroup : BehaviourBase
{
    public const float DegreesPerFrame = 0.1f;
    public const float SortInterval = 0.5f;
    public const float RefreshSortDelay = 1.0f;
    public const int ValuableQuality = 4;

    public GameObject[] anchors;
    public RingCardButton[] slots;
    public RingCardButton targetSlot;
    public float angle;
    public float sortTimer = RefreshSortDelay;

    // The counts last checked, so a mismatch is logged once.
    private int checkedAnchors = -1;
    private int checkedSlots = -1;

    public void Start()
    {
        if (targetSlot != null) targetSlot.SetDepth(0);
        CheckCounts();
    }

    // Each anchor moves the slot of its index: the loops stop at the
    // shorter of the two, and a ring whose counts differ says so. A ring
    // handed its slots after it started is checked when it next places.
    private int CheckCounts()
    {
        int anchorCount = anchors == null ? 0 : anchors.Length;
        int slotCount = slots == null ? 0 : slots.Length;
        int placed = System.Math.Min(anchorCount, slotCount);
        if (anchorCount == checkedAnchors && slotCount == checkedSlots) return placed;
        checkedAnchors = anchorCount;
        checkedSlots = slotCount;
        if (slotCount == 0) return 0;
        if (anchorCount != slotCount)
            Debug.LogWarning("RingCardGroup on '" + gameObject.name + "' has " + anchorCount + " anchors and " + slotCount + " slots; "
                             + placed + " are placed");
        else
            DebugLog("card ring: " + placed + " slots on the ring");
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
            RingCardButton slot = slots[i];
            if (slot == null || anchors[i] == null) continue;
            if (target != null && slot.card == target) continue;
            slot.transform.position = anchors[i].transform.position;
            if (sortTimer <= 0)
            {
                int z = DepthOf(slot.transform.localPosition.z);
                slot.SetDepth(z);
                slot.SetShade(z);
            }
        }
    }

    // A slot further back on the ring (larger local z) draws below: the
    // negated z, truncated toward zero.
    public static int DepthOf(float localZ) { return (int)(-localZ); }

    public void RefreshSlotWidgets()
    {
        sortTimer = RefreshSortDelay;
        if (slots == null) return;
        foreach (RingCardButton s in slots)
        {
            if (s == null) continue;
            Toggle(s.frame);
            Toggle(s.portrait);
            Toggle(s.badgeLabel);
            Toggle(s.badge);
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

    private IEnumerable<RingCardButton> Filled()
    {
        if (slots == null) yield break;
        foreach (RingCardButton s in slots) if (s != null && s.card != null) yield return s;
    }

    public RingCardButton GetFreeSlot()
    {
        if (slots == null) return null;
        foreach (RingCardButton s in slots) if (s != null && s.card == null) return s;
        return null;
    }

    public RingCardButton FindSlotByCard(Card c)
    {
        if (slots == null || c == null) return null;
        foreach (RingCardButton s in slots) if (s != null && s.card != null && ReferenceEquals(s.card, c)) return s;
        return null;
    }

    public RingCardButton FindSlotHolding(Card c)
    {
        if (slots == null) return null;
        foreach (RingCardButton s in slots) if (s != null && ReferenceEquals(s.card, c)) return s;
        return null;
    }

    public bool IsFull()
    {
        if (slots == null) return true;
        foreach (RingCardButton s in slots) if (s == null || s.card == null) return false;
        return true;
    }

    public bool IsEmpty()
    {
        foreach (RingCardButton s in Filled()) return false;
        return true;
    }

    public bool HasTargetCard() { return targetSlot != null && targetSlot.card != null; }

    public void ClearAll()
    {
        if (slots == null) return;
        foreach (RingCardButton s in slots) if (s != null) s.Clear();
    }

    public void ClearTargetSlot() { if (targetSlot != null) targetSlot.Clear(); }

    public void ClearEmptySlots()
    {
        if (slots == null) return;
        foreach (RingCardButton s in slots) if (s != null && s.card == null) s.Clear();
    }

    public void HideMarksOfEmptySlots()
    {
        if (slots == null) return;
        foreach (RingCardButton s in slots) if (s != null && s.card == null) s.HideMarks();
    }

    public void ClearCardsNotIn(List<Card> keep)
    {
        foreach (RingCardButton s in new List<RingCardButton>(Filled()))
            if (keep == null || !keep.Contains(s.card)) s.Clear();
    }

    public void AddAllToMaterials()
    {
        foreach (RingCardButton s in Filled()) IntensifyManager.GetInstance().AddMaterial(s.card);
    }

    public string GetMaterialUidText()
    {
        List<string> uids = new List<string>();
        foreach (RingCardButton s in Filled()) uids.Add(s.card.uid);
        return string.Join(ProtocolLiterals.ListSeparator, uids.ToArray());
    }

    public List<Card> Cards()
    {
        List<Card> cards = new List<Card>();
        foreach (RingCardButton s in Filled()) cards.Add(s.card);
        return cards;
    }

    public int GetMaterialExp() { return MaterialExp(Cards(), PlayerVipLevel(), CardExpBonus); }

    public long GetInheritedExp() { return InheritedExp(Cards()); }

    public bool HasValuableMaterial()
    {
        foreach (Card c in Cards())
            if (!SidCategoryManager.GetInstance().IsSpecialObject(c.sid) && c.GetQuality() >= ValuableQuality) return true;
        return false;
    }

    // (base + skills x 0.1) x the VIP rate, in floating point, truncated.
    public static int MaterialExp(List<Card> cards, int vipLevel, System.Func<int, int> vipBonus)
    {
        int baseSum = 0;
        long skills = 0;
        foreach (Card c in cards)
        {
            baseSum += c.GetMaterialBaseExp();
            skills += c.GetTotalSkillExp();
        }
        float rate = vipLevel < 1 ? 1.0f : (10000 + vipBonus(vipLevel)) / 10000f;
        return (int)(((double)(float)baseSum + (double)(float)skills * 0.1) * rate);
    }

    // Each card's EXP times its quality's rate, over 10000, each term
    // truncated on its own.
    public static long InheritedExp(List<Card> cards)
    {
        long sum = 0;
        foreach (Card c in cards) sum += c.GetExp() * c.GetQualityExpRate() / 10000;
        return sum;
    }

    private static int PlayerVipLevel()
    {
        Player me = PlayerManager.GetInstance().player;
        return me == null ? 0 : me.vipLevel;
    }

    public static int CardExpBonus(int vipLevel)
    {
        VipSample vip = VipManager.GetInstance().GetVipSample(vipLevel);
        return vip == null ? 0 : vip.GetPrivilege(VipSample.CardExpBonusPrivilege);
    }
}
