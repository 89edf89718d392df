// One suit of the store's suit page: the suit's name and a button per piece
// that can be taken in exchange.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SuitItem : MonoBehaviour
{
    public UITextLabel nameLabel;
    public ExchangeOfferButton[] pieces = new ExchangeOfferButton[0];
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public List<Exchange> group;

    // Up to five offers; buttons beyond the group are hidden.
    public void Init(List<Exchange> offers)
    {
        group = offers;
        if (nameLabel != null) nameLabel.text = SuitName(offers);
        for (int i = 0; i < pieces.Length; i++)
        {
            ExchangeOfferButton b = pieces[i];
            if (b == null) continue;
            Exchange offer = offers != null && i < offers.Count ? offers[i] : null;
            b.gameObject.SetActive(offer != null);
            b.SetOwnerWindow(owner);
            b.Set(offer);
        }
    }

    // The suit is named after the set of its first piece.
    public static string SuitName(List<Exchange> offers)
    {
        if (offers == null || offers.Count == 0) return "";
        ExchangeSample s = offers[0].GetSample();
        EquipSample piece = s == null ? null : EquipSampleManager.GetInstance().GetSample(s.itemSid);
        if (piece == null) return "";
        EquipSetSample set = EquipSetSampleManager.GetInstance().GetSample(piece.setId);
        return set == null ? "" : set.name;
    }
}
