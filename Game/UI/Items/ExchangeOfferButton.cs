// The exchange button of one piece of a suit: it shows the piece's name and
// what one exchange costs, and a tap asks the store to take the offer.
using System;
using System.Globalization;

public class ExchangeOfferButton : ItemControl
{
    public UITextLabel costLabel;
    [NonSerialized] public Exchange offer;

    public int OfferSid { get { return offer == null ? 0 : offer.sid; } }

    public void Set(Exchange value)
    {
        offer = value;
        ExchangeSample s = value == null ? null : value.GetSample();
        EquipSample piece = s == null ? null : EquipSampleManager.GetInstance().GetSample(s.itemSid);
        ShowName(piece == null ? "" : piece.name);
        if (costLabel != null) costLabel.text = s == null ? "" : CostText(s);
    }

    // The first cost of the offer, as "amount"; an offer without costs shows
    // nothing.
    public static string CostText(ExchangeSample s)
    {
        if (s.costs == null || s.costs.Length == 0 || s.costs[0] == null) return "";
        return s.costs[0].num.ToString(CultureInfo.InvariantCulture);
    }

    // A tap is the store's exchange of this piece; under another window the
    // button does nothing but free the screen its click took.
    public override void DoClickCallback()
    {
        StoreWindow store = ownerWindow as StoreWindow;
        if (store != null && offer != null) store.ExchangeSuitPiece(offer.sid);
        else MaskWindow.Unlock();
    }
}
