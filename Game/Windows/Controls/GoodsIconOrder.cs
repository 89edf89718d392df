// The order of a row of goods icons: the best first. Icons sort by quality
// from high to low, and within a quality by kind code from high to low
// (star souls, equipment, cards, props).
using System.Collections;
using NuvraEngine;

public class GoodsIconOrder : IComparer
{
    // A null a sorts after, a null b before; anything that is no game
    // object carrying a goods icon compares equal.
    public int Compare(object a, object b)
    {
        if (a == null) return 1;
        if (b == null) return -1;
        GameObject ga = a as GameObject, gb = b as GameObject;
        GoodsIconButton ia = ga == null ? null : ga.GetComponent<GoodsIconButton>();
        GoodsIconButton ib = gb == null ? null : gb.GetComponent<GoodsIconButton>();
        if (ia == null || ib == null) return 0;
        return CompareValues(ia.GetQuality(), ia.GetGoodsKind(), ib.GetQuality(), ib.GetGoodsKind());
    }

    public static int CompareValues(int qa, int ka, int qb, int kb)
    {
        if (qa == qb) return ka > kb ? -1 : ka == kb ? 0 : 1;
        return qa > qb ? -1 : 1;
    }
}
