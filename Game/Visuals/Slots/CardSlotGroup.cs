// The slots of a card strengthening screen: the main card's slot and eight
// material slots, filled in a fixed order from the middle outwards.
using System.Collections.Generic;
using NuvraEngine;

public class CardSlotGroup : BehaviourBase
{
    public const int MaterialSlots = 8;
    public static readonly int[] FillOrder = { 4, 3, 2, 6, 1, 5, 7, 0 };

    public CardSlot mainSlot;
    public CardSlot[] slots;

    private IEnumerable<CardSlot> Filled()
    {
        if (slots == null) yield break;
        foreach (CardSlot s in slots) if (s != null && s.card != null) yield return s;
    }

    public void ClearAll()
    {
        if (slots == null) return;
        foreach (CardSlot s in slots) if (s != null) s.Clear();
    }

    // The first empty slot in fill order, or null when all are filled.
    public CardSlot NextFreeSlot()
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

    public CardSlot FindSlotWithCard(Card card)
    {
        if (card == null) return null;
        foreach (CardSlot s in Filled()) if (s.card.uid == card.uid) return s;
        return null;
    }

    // Every filled slot whose card is not in the list is emptied; a null
    // list empties them all.
    public void RemoveCardsNotIn(List<Card> list)
    {
        foreach (CardSlot s in new List<CardSlot>(Filled()))
            if (list == null || !list.Exists(c => c.uid == s.card.uid)) s.Clear();
    }

    public void HideMarksOfEmptySlots()
    {
        if (slots == null) return;
        foreach (CardSlot s in slots) if (s != null && s.card == null) s.HideMarks();
    }

    public string GetMaterialUidText()
    {
        List<string> uids = new List<string>();
        foreach (CardSlot s in Filled()) uids.Add(s.card.uid);
        return string.Join(ProtocolLiterals.ListSeparator, uids.ToArray());
    }

    public void AddSlotCardsToMaterials()
    {
        IntensifyManager m = IntensifyManager.GetInstance();
        foreach (CardSlot s in Filled()) if (!m.IsMaterial(s.card)) m.AddMaterial(s.card);
    }

    // The number of material cards, and the EXP they carry.
    public int GetMaterialTotal()
    {
        int n = 0;
        foreach (CardSlot s in Filled()) n++;
        return n;
    }

    public long GetMaterialExpTotal()
    {
        long sum = 0;
        foreach (CardSlot s in Filled()) sum += s.card.exp;
        return sum;
    }

    public void ShowPropInSlot(CardSlot slot, Prop prop, int amount)
    {
        if (slot != null) slot.ShowProp(prop, amount);
    }
}
