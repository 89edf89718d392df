// One row of the store's lists: a goods entry with its price, or one of the
// player's props with the count held. A tap on a prop shows its detail.
using System;
using NuvraEngine;

public class StoreItem : ButtonBase
{
    public const string CountPrefix = "x";

    public UITextLabel nameLabel;
    public UITextLabel valueLabel;
    [NonSerialized] public Goods goods;
    [NonSerialized] public Prop prop;
    // What the row shows (also without labels).
    [NonSerialized] public string shownName = "";
    [NonSerialized] public string shownValue = "";

    public void SetGoods(Goods entry)
    {
        goods = entry;
        prop = null;
        GoodsSample sample = entry == null ? null : entry.GetSample();
        Show(sample == null ? "" : sample.name, sample == null ? "" : sample.unitPrice.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    public void SetProp(Prop entry)
    {
        prop = entry;
        goods = null;
        PropSample sample = entry == null ? null : entry.GetSample();
        Show(sample == null ? "" : sample.name, entry == null ? "" : CountPrefix + entry.count.ToString(System.Globalization.CultureInfo.InvariantCulture));
    }

    private void Show(string name, string value)
    {
        shownName = name;
        shownValue = value;
        if (nameLabel != null) nameLabel.text = name;
        if (valueLabel != null) valueLabel.text = value;
    }
}
