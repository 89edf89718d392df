// The pieces of one set of equipment offered in exchange, each in the slot
// of its equipment type (slot type - 1): a later offer of a type takes the
// place of an earlier one, an offer whose piece has no slot is left out.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ExchangeGoodsView : MonoBehaviour
{
    [NonSerialized] public WindowBase owner;
    public ExchangeGoodsItem[] slots = new ExchangeGoodsItem[0];

    // The slot an offer's piece goes to, or -1. The server names the
    // offers: one the tables lack, or whose piece they lack, has no slot.
    public static int SlotOf(Exchange offer, int slotCount)
    {
        ExchangeSample s = offer == null || !offer.HasSample() ? null : offer.GetSample();
        EquipSampleManager equips = EquipSampleManager.GetInstance();
        EquipSample piece = s == null || equips.IsRowMissing(s.itemSid) ? null : equips.GetSample(s.itemSid);
        if (piece == null) return -1;
        int type = piece.equipType;
        return type < 1 || type > slotCount ? -1 : type - 1;
    }

    // Slots no offer fills stay hidden, so a row shown again for another
    // set keeps nothing of the last.
    public void ShowEntries(List<Exchange> offers)
    {
        foreach (ExchangeGoodsItem slot in slots)
            if (slot != null) slot.gameObject.SetActive(false);
        if (offers == null) return;
        foreach (Exchange offer in offers)
        {
            int at = SlotOf(offer, slots.Length);
            if (at < 0 || slots[at] == null) continue;
            ExchangeGoodsItem item = slots[at];
            item.owner = owner;
            item.SetEntry(offer);
            item.gameObject.SetActive(true);
        }
    }
}
