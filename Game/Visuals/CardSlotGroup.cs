// The card places of the strengthening screens: eight material places
// around the target place that shows the card being strengthened. It
// answers which place is free next (the ring fills from the front outwards),
// which place holds a card, and the uid list the strengthening request
// carries.
using System;
using System.Collections.Generic;
using System.Text;
using NuvraEngine;

public class CardSlotGroup : MonoBehaviour
{
    // The order the material places fill in.
    public static readonly int[] FillOrder = { 4, 3, 2, 6, 1, 5, 7, 0 };

    public CardSlot[] slots = new CardSlot[0];
    public CardSlot targetSlot;

    // Material places start hidden; a card put into one shows it.
    void Start()
    {
        foreach (CardSlot s in slots) if (s != null) s.gameObject.SetActive(false);
    }

    public void SetOwner(WindowBase owner)
    {
        foreach (CardSlot s in slots) if (s != null) s.owner = owner;
        if (targetSlot != null) targetSlot.owner = owner;
    }

    // Ready to show: every place answers to the owner.
    public void Prepare() { }

    public void SetInput(bool on)
    {
        foreach (CardSlot s in slots) if (s != null) s.inputOn = on;
    }

    public CardSlot GetFreeSlot()
    {
        foreach (int i in FillOrder)
            if (i < slots.Length && slots[i] != null && slots[i].card == null) return slots[i];
        return null;
    }

    public CardSlot FindSlotByCard(Card card)
    {
        if (card == null) return null;
        foreach (CardSlot s in slots)
            if (s != null && s.card != null && (s.card == card || s.card.uid == card.uid)) return s;
        return null;
    }

    public bool IsFull()
    {
        foreach (CardSlot s in slots) if (s != null && s.card == null) return false;
        return true;
    }

    public bool IsEmpty()
    {
        foreach (CardSlot s in slots) if (s != null && s.card != null) return false;
        return true;
    }

    public bool HasTargetCard() { return targetSlot != null && targetSlot.card != null; }

    public void ClearAll()
    {
        foreach (CardSlot s in slots) if (s != null) s.Clear();
    }

    public void ClearTargetSlot()
    {
        if (targetSlot != null) targetSlot.Clear();
    }

    public void HideMarksOfEmptySlots()
    {
        foreach (CardSlot s in slots) if (s != null && s.card == null) s.HideMarks();
    }

    // Empties every place whose card the list no longer holds (all of them
    // for no list).
    public void ClearCardsNotIn(List<Card> list)
    {
        foreach (CardSlot s in slots)
        {
            if (s == null || s.card == null) continue;
            Card held = s.card;
            if (list == null || !list.Exists(c => c != null && c.uid == held.uid)) s.Clear();
        }
    }

    // The uids of the slotted cards in place order, joined as the request
    // carries them.
    public string GetMaterialUidText()
    {
        StringBuilder b = new StringBuilder();
        foreach (CardSlot s in slots)
        {
            if (s == null || s.card == null) continue;
            if (b.Length > 0) b.Append(ProtocolLiterals.ListSeparator);
            b.Append(s.card.uid);
        }
        return b.ToString();
    }

    public int Count()
    {
        int n = 0;
        foreach (CardSlot s in slots) if (s != null && s.card != null) n++;
        return n;
    }
}
