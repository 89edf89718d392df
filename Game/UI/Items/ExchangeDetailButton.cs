// A button on an exchange offer's row that shows the offer in detail: what
// it gives, what it costs against what the player holds, each of its
// conditions and how often it may be taken. It knows the offer by the row
// it belongs to.
using System;
using NuvraEngine;

public class ExchangeDetailButton : ButtonBase
{
    [NonSerialized] public Component entryItem;

    // The offer of the row, for the two kinds of exchange rows that show an
    // offer's detail; none for any other row.
    public static ExchangeSample OfferOf(Component row)
    {
        if (row == null) return null;
        Exchange shown = null;
        if (row.GetType() == typeof(ExchangeOfferRow)) shown = ((ExchangeOfferRow)row).exchange;
        else if (row.GetType() == typeof(ExchangeNoticeItem)) shown = ((ExchangeNoticeItem)row).exchange;
        return shown == null ? null : shown.GetSample();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        ExchangeSample offer = OfferOf(entryItem);
        if (offer == null)
        {
            MaskWindow.Unlock();
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<ExchangeDetailWindow>(delegate(ExchangeDetailWindow w) { w.Init(offer); });
    }
}
