// One suit of the store's suit page: the suit's name and its pieces offered
// in exchange, each in the place of its equipment type.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class SuitItem : MonoBehaviour
{
    public UITextLabel nameLabel;
    public ExchangeGoodsView view;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public List<Exchange> group;

    public void Init(List<Exchange> offers)
    {
        group = offers;
        if (nameLabel != null) nameLabel.text = SuitName(offers);
        if (view == null) return;
        view.owner = owner;
        view.ShowEntries(offers);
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
