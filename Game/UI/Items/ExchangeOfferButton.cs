// The exchange button of one piece of a suit: it shows the piece's name and
// what one exchange costs; a tap is the exchange button's, which asks the
// store to take the offer once it can be paid and the equipment has room.
using System;
using System.Globalization;

public class ExchangeOfferButton : ExchangeButton
{
    public UITextLabel nameLabel;
    public UITextLabel costLabel;

    public Exchange offer { get { return entry; } }

    public int OfferSid { get { return entry == null ? 0 : entry.sid; } }

    public void Set(Exchange value)
    {
        SetEntry(value);
        ExchangeSample s = value == null ? null : value.GetSample();
        EquipSample piece = s == null ? null : EquipSampleManager.GetInstance().GetSample(s.itemSid);
        if (nameLabel != null) nameLabel.text = piece == null ? "" : piece.name;
        if (costLabel != null) costLabel.text = s == null ? "" : CostText(s);
    }

    // The first cost of the offer, as "amount"; an offer without costs shows
    // nothing.
    public static string CostText(ExchangeSample s)
    {
        if (s.costs == null || s.costs.Length == 0 || s.costs[0] == null) return "";
        return s.costs[0].num.ToString(CultureInfo.InvariantCulture);
    }
}
