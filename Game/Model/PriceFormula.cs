// The price of the next purchase from a table's price description: type 1
// is fixed, type 2 rises by p[2] after every p[1] purchases up to p[3].
public static class PriceFormula
{
    public static int Compute(int priceType, int n, int[] p)
    {
        if (priceType == 1) return p != null && p.Length >= 1 ? p[0] : -1;
        if (priceType != 2 || p == null || p.Length < 4 || p[1] == 0) return -1;
        long price = p[0] + (long)p[2] * (n / p[1]);
        return price > p[3] ? p[3] : (int)price;
    }
}
