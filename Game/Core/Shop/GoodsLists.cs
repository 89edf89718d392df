// The goods list of one shop kind: every goods of the kind that the list
// admitted, in table order, and the view last built for a shop window.
// Each kind has its own admission, view and bought-count rules.
using System.Collections.Generic;

// An item list with a capacity, for lists that are no inventory of the
// player's.
public class SimpleStorage<T>
{
    public List<T> items = new List<T>();
    public int capacity;
}

public abstract class GoodsList : SimpleStorage<Goods>
{
    public const int ShopSortKind = 10;

    public List<Goods> view = new List<Goods>();

    protected virtual bool Admits(Goods g) { return g.IsAvailable(); }

    public virtual void AddGoods(int[] sids)
    {
        if (sids == null) return;
        foreach (int sid in sids)
        {
            Goods g = new Goods(sid);
            if (Admits(g)) items.Add(g);
        }
    }

    public virtual List<Goods> GetView()
    {
        view = new List<Goods>(items);
        return view;
    }

    // Pairs [sid, count]: the first goods of the sid gets the count; ids the
    // list does not hold are passed over.
    public virtual void UpdateBoughtCounts(ErlArray entries)
    {
        foreach (ErlTerm[] e in Entries(entries))
        {
            Goods g = Find(ReadInt(e, 0));
            if (g != null) g.boughtCount = ReadInt(e, 1);
        }
    }

    public void Remove(Goods g) { items.Remove(g); }

    public Goods FindBySid(int sid) { return Find(sid); }

    protected Goods Find(int sid)
    {
        foreach (Goods g in items)
            if (g.sid == sid) return g;
        return null;
    }

    // The inner arrays of a reply; a null reply or an element that is no
    // array holds none.
    protected static IEnumerable<ErlTerm[]> Entries(ErlArray entries)
    {
        if (entries == null || entries.value == null) yield break;
        foreach (ErlTerm t in entries.value)
        {
            ErlArray a = t as ErlArray;
            if (a != null && a.value != null && a.value.Length > 0) yield return a.value;
        }
    }

    // An element read through its text; one the entry lacks reads 0.
    protected static int ReadInt(ErlTerm[] e, int i)
    {
        return i < e.Length && e[i] != null ? GameUtil.ParseInt(e[i].GetValueText()) : 0;
    }

    protected List<Goods> Buyable()
    {
        List<Goods> list = new List<Goods>();
        foreach (Goods g in items)
            if (g.IsBuyable()) list.Add(g);
        return list;
    }

    // Filtered and sorted by the shop windows' stored sort setting.
    protected static List<Goods> SortedForShop(List<Goods> list)
    {
        return SortManager.GetInstance().SortGoods(list, SortConditionManager.GetInstance().GetCondition(ShopSortKind));
    }
}

// The plain shops whose view is the goods not sold out, in the shop sort.
public abstract class BuyableGoodsList : GoodsList
{
    public override List<Goods> GetView()
    {
        view = SortedForShop(Buyable());
        return view;
    }
}

public class GoodsListKind1 : BuyableGoodsList
{
    public void AddOne(int sid)
    {
        Goods g = new Goods(sid);
        // A goods announced twice is listed once.
        if (g.IsAvailable() && Find(sid) == null) items.Add(g);
    }

    // Triples [sid, a, b]: the count is a, or b when a is 0.
    public override void UpdateBoughtCounts(ErlArray entries)
    {
        foreach (ErlTerm[] e in Entries(entries))
        {
            Goods g = Find(ReadInt(e, 0));
            if (g == null) continue;
            int a = ReadInt(e, 1);
            g.boughtCount = a != 0 ? a : ReadInt(e, 2);
        }
    }

    // The player snapshot's pairs add to the counts.
    public void AddBoughtCounts(ErlArray entries)
    {
        foreach (ErlTerm[] e in Entries(entries))
        {
            Goods g = Find(ReadInt(e, 0));
            if (g != null) g.boughtCount += ReadInt(e, 1);
        }
    }
}

public class GoodsListKind3 : BuyableGoodsList { }

public class GoodsListKind5 : BuyableGoodsList { }

public class GoodsListKind6 : BuyableGoodsList { }

// The rotating shop: goods in sort-value order, offered per tab by the
// server.
public class GoodsListKind7 : GoodsList
{
    // Neighbours swap only when the later one is strictly smaller, so
    // goods of one sort value keep the table's order.
    public override void AddGoods(int[] sids)
    {
        base.AddGoods(sids);
        for (int pass = 0; pass < items.Count; pass++)
            for (int i = 0; i + 1 < items.Count - pass; i++)
                if (items[i + 1].GetSortValue() < items[i].GetSortValue())
                {
                    Goods t = items[i];
                    items[i] = items[i + 1];
                    items[i + 1] = t;
                }
    }

    // The goods of the tab leave the offer; those of the reply join it with
    // their bought counts. An entry may be a bare goods id, offered with no
    // purchase yet.
    public void UpdateOffer(ErlTerm[] entries, int tab)
    {
        foreach (Goods g in items)
            if (g.tab == tab) g.onOffer = false;
        if (entries == null) return;
        foreach (ErlTerm t in entries)
        {
            ErlArray a = t as ErlArray;
            int sid, count = 0;
            if (a != null && a.value != null && a.value.Length > 0)
            {
                sid = ReadInt(a.value, 0);
                count = ReadInt(a.value, 1);
            }
            else if (!ShopManager.TryReadGoodsId(t, out sid)) continue;
            Goods g = Find(sid);
            if (g == null) continue;
            g.onOffer = true;
            g.tab = tab;
            g.boughtCount = count;
        }
    }

    public override void UpdateBoughtCounts(ErlArray entries) { }

    public List<Goods> GetView(int tab)
    {
        view = new List<Goods>();
        foreach (Goods g in items)
            if (g.onOffer && g.tab == tab) view.Add(g);
        return view;
    }
}

// The expedition shop: goods of the fixed props are shown while they can
// be bought, every other goods always.
public class GoodsListKind9 : GoodsList
{
    public static readonly HashSet<int> LimitedProps = BuildLimitedProps();

    // The expedition's own props: supplies 72001-72016, tokens
    // 72101-72116 and chests 72201-72216.
    private static HashSet<int> BuildLimitedProps()
    {
        HashSet<int> set = new HashSet<int>();
        foreach (int start in new[] { 72001, 72101, 72201 })
            for (int i = 0; i < 16; i++) set.Add(start + i);
        return set;
    }

    public override List<Goods> GetView()
    {
        view = new List<Goods>();
        foreach (Goods g in items)
            if (!LimitedProps.Contains(g.GetPropSid()) || g.IsBuyable()) view.Add(g);
        return view;
    }
}

// Every goods of the kind, listed and shown whatever its sale state.
public class GoodsListKind10 : GoodsList
{
    protected override bool Admits(Goods g) { return true; }

    public override void UpdateBoughtCounts(ErlArray entries)
    {
        base.UpdateBoughtCounts(entries);
        GetView();
    }
}

// The activity shop: all goods in the shop sort; a reply that names goods
// drops the goods it leaves out.
public class GoodsListKind18 : GoodsList
{
    public override List<Goods> GetView()
    {
        view = SortedForShop(new List<Goods>(items));
        return view;
    }

    public override void UpdateBoughtCounts(ErlArray entries)
    {
        base.UpdateBoughtCounts(entries);
        HashSet<int> named = new HashSet<int>();
        foreach (ErlTerm[] e in Entries(entries)) named.Add(ReadInt(e, 0));
        if (named.Count == 0) return;
        List<Goods> missing = items.FindAll(g => !named.Contains(g.sid));
        foreach (Goods g in missing) Remove(g);
    }
}
