// The turning ring both card-slot groups are: a target slot, and slots that
// each follow their anchor on the ring as it turns. Every half second (and
// at once after a refill) the slots are depth-sorted and shaded by how near
// they stand. It also answers the strengthening queries over the cards the
// slots hold. The groups differ in the order their slots fill and in what
// they say of a ring whose anchors and slots do not match.
using System.Collections.Generic;
using NuvraEngine;

public abstract class CardRingBase<TSlot> : BehaviourBase where TSlot : RingSlotButton
{
    public const float DegreesPerFrame = 0.1f;
    public const float SortInterval = 0.5f;
    public const float RefreshSortDelay = 1.0f;
    public const int ValuableQuality = 4;

    public GameObject[] anchors;
    public float angle;
    public float sortTimer = RefreshSortDelay;

    // The counts last checked, so a mismatch is reported once.
    private int checkedAnchors = -1;
    private int checkedSlots = -1;

    protected abstract TSlot[] RingSlots { get; }
    protected abstract TSlot Target { get; }

    // Said once for each new pair of counts; placed is the smaller of them.
    protected abstract void ReportCounts(int anchorCount, int slotCount, int placed);

    public virtual void Start()
    {
        if (Target != null) Target.SetDepth(0);
        CheckCounts();
    }

    // Each anchor moves the slot of its index: the loop stops at the
    // shorter of the two. A ring handed its slots after it started is
    // checked when it next places.
    private int CheckCounts()
    {
        int anchorCount = anchors == null ? 0 : anchors.Length;
        TSlot[] slots = RingSlots;
        int slotCount = slots == null ? 0 : slots.Length;
        int placed = System.Math.Min(anchorCount, slotCount);
        if (anchorCount == checkedAnchors && slotCount == checkedSlots) return placed;
        checkedAnchors = anchorCount;
        checkedSlots = slotCount;
        ReportCounts(anchorCount, slotCount, placed);
        return placed;
    }

    protected void WarnCounts(int anchorCount, int slotCount, int placed)
    {
        Debug.LogWarning(GetType().Name + " on '" + gameObject.name + "' has " + anchorCount + " anchors and " + slotCount + " slots; "
                         + placed + " are placed");
    }

    public void Update()
    {
        sortTimer -= Time.deltaTime;
        angle += DegreesPerFrame;
        transform.localRotation = Quaternion.AngleAxis(angle, Vector3.up);
        PlaceSlots(false);
        if (sortTimer <= 0) sortTimer = SortInterval;
    }

    // The target's card, when a material slot shows it too, stays where it
    // is rather than riding the ring.
    public void PlaceSlots(bool resetTimer)
    {
        if (resetTimer) sortTimer = 0;
        int count = CheckCounts();
        TSlot[] slots = RingSlots;
        Card target = Target == null ? null : Target.card;
        for (int i = 0; i < count; i++)
        {
            TSlot slot = slots[i];
            if (slot == null || anchors[i] == null) continue;
            if (target != null && ReferenceEquals(slot.card, target)) continue;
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
        TSlot[] slots = RingSlots;
        if (slots == null) return;
        foreach (TSlot s in slots) if (s != null) s.RedrawWidgets();
    }

    protected IEnumerable<TSlot> Filled()
    {
        TSlot[] slots = RingSlots;
        if (slots == null) yield break;
        foreach (TSlot s in slots) if (s != null && s.card != null) yield return s;
    }

    public List<Card> Cards()
    {
        List<Card> cards = new List<Card>();
        foreach (TSlot s in Filled()) cards.Add(s.card);
        return cards;
    }

    // The slot showing this very card object (another object of the same
    // uid is not it), or null.
    public TSlot FindSlotByCard(Card c)
    {
        TSlot[] slots = RingSlots;
        if (slots == null || c == null) return null;
        foreach (TSlot s in slots) if (s != null && IsLive(s) && s.card != null && ReferenceEquals(s.card, c)) return s;
        return null;
    }

    // Whether a slot may answer FindSlotByCard.
    protected virtual bool IsLive(TSlot s) { return true; }

    public TSlot FindSlotHolding(Card c)
    {
        TSlot[] slots = RingSlots;
        if (slots == null) return null;
        foreach (TSlot s in slots) if (s != null && ReferenceEquals(s.card, c)) return s;
        return null;
    }

    public bool IsFull()
    {
        TSlot[] slots = RingSlots;
        if (slots == null) return true;
        foreach (TSlot s in slots) if (s == null || s.card == null) return false;
        return true;
    }

    public bool IsEmpty()
    {
        foreach (TSlot s in Filled()) return false;
        return true;
    }

    public bool HasTargetCard() { return Target != null && Target.card != null; }

    public void ClearAll()
    {
        TSlot[] slots = RingSlots;
        if (slots == null) return;
        foreach (TSlot s in slots) if (s != null) s.Clear();
    }

    public void ClearTargetSlot() { if (Target != null) Target.Clear(); }

    public void ClearEmptySlots()
    {
        TSlot[] slots = RingSlots;
        if (slots == null) return;
        foreach (TSlot s in slots) if (s != null && s.card == null) s.Clear();
    }

    public void HideMarksOfEmptySlots()
    {
        TSlot[] slots = RingSlots;
        if (slots == null) return;
        foreach (TSlot s in slots) if (s != null && s.card == null) s.HideMarks();
    }

    public void ClearCardsNotIn(List<Card> keep)
    {
        foreach (TSlot s in new List<TSlot>(Filled()))
            if (keep == null || !keep.Contains(s.card)) s.Clear();
    }

    public void AddAllToMaterials()
    {
        foreach (TSlot s in Filled()) IntensifyManager.GetInstance().AddMaterial(s.card);
    }

    public string GetMaterialUidText()
    {
        List<string> uids = new List<string>();
        foreach (TSlot s in Filled()) uids.Add(s.card.uid);
        return string.Join(ProtocolLiterals.ListSeparator, uids.ToArray());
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
