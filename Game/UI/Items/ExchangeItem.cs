// One exchange offer.
using System;

public class ExchangeItem : ItemControl
{
    [NonSerialized] public Exchange entry;

    public void Set(Exchange value)
    {
        entry = value;
        ShowName(value == null ? "" : value.sid.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }
}
