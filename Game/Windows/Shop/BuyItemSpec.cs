// A buyable thing the buy box shows without a shop entry behind it (extra
// challenge times and the like): its name, icon and quality, and how a
// purchase of several units is priced, at a fixed price a unit or by a
// table whose n-th entry is the n-th unit's price.
using System;

public class BuyItemSpec
{
    public static readonly int FixedPrice;
    public static readonly int TablePrice;

    static BuyItemSpec()
    {
        FixedPrice = 1;
        TablePrice = 2;
    }

    public string name = "";
    public string iconBundle = "";
    public int[] priceTable = new int[0];
    public int quality;
    public int priceKind;
    public int unitPrice;

    public BuyItemSpec()
    {
        priceKind = FixedPrice;
    }

    // A unit-priced item.
    public static BuyItemSpec Fixed(string name, string iconBundle, int quality, int unitPrice)
    {
        return new BuyItemSpec { name = name ?? "", iconBundle = iconBundle ?? "", quality = quality, unitPrice = unitPrice };
    }

    // A table-priced item: every unit past the table costs its last entry.
    public static BuyItemSpec Table(string name, string iconBundle, int quality, int[] prices)
    {
        return new BuyItemSpec
        {
            name = name ?? "", iconBundle = iconBundle ?? "", quality = quality, priceKind = TablePrice, priceTable = prices ?? new int[0]
        };
    }

    // The total price of count units. A table without entries prices
    // nothing: no unit of it is for sale at a price.
    public int GetPrice(int count)
    {
        if (count <= 0) return 0;
        if (priceKind == FixedPrice) return count * unitPrice;
        if (priceKind != TablePrice || priceTable == null || priceTable.Length == 0) return 0;
        long sum = 0;
        for (int i = 0; i < count; i++) sum += priceTable[Math.Min(i, priceTable.Length - 1)];
        return (int)Math.Min(sum, int.MaxValue);
    }
}
