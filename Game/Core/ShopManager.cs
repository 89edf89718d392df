// The shop's goods lists by shop kind: goods made from the server's id
// lists, kept while on sale, with the bought counts of its buy-record lists,
// in sort order.
using System.Collections.Generic;
using System.Linq;

public class ShopManager
{
    private readonly Dictionary<int, List<Goods>> lists = new Dictionary<int, List<Goods>>();

    public static ShopManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ShopManager") as ShopManager;
    }

    public const int RefreshShops = 3;

    // The refreshable shops by shop index: goods and the two marks.
    public readonly List<Goods>[] refreshGoods = new List<Goods>[RefreshShops];
    public readonly int[] firstMarks = new int[RefreshShops];
    public readonly int[] secondMarks = new int[RefreshShops];

    // The plain shops' goods: {shop kind, goods id tuple} pairs.
    public void UpdateShops(ErlArray shops)
    {
        if (shops == null) return;
        List<KeyValuePair<int, ErlArray>> read = new List<KeyValuePair<int, ErlArray>>();
        foreach (ErlTerm t in shops.value ?? new ErlTerm[0])
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value == null || pair.value.Length < 2)
                throw new System.FormatException("shop pair expected");
            ErlTerm ids = pair.value[1];
            ErlArray tuple = ids as ErlArray ?? (ids is ErlList ? new ErlArray(((ErlList)ids).value) : new ErlArray(new ErlTerm[0]));
            read.Add(new KeyValuePair<int, ErlArray>(GameUtil.ParseInt(pair.value[0].GetValueText()), tuple));
        }
        foreach (KeyValuePair<int, ErlArray> p in read) ApplyGoodsIds(p.Key, p.Value);
    }

    public void SetGoods(ErlList goods, int shopIndex)
    {
        if (shopIndex < 0 || shopIndex >= RefreshShops) return;
        List<Goods> list = new List<Goods>();
        if (goods != null)
            foreach (ErlTerm t in goods.value ?? new ErlTerm[0])
            {
                int id;
                if (TryReadGoodsId(t, out id)) list.Add(new Goods(id));
            }
        refreshGoods[shopIndex] = list;
    }

    public void SaveFirstShopMark(int mark, int shopIndex)
    {
        if (shopIndex >= 0 && shopIndex < RefreshShops) firstMarks[shopIndex] = mark;
    }

    public void SaveSecondShopMark(int mark, int shopIndex)
    {
        if (shopIndex >= 0 && shopIndex < RefreshShops) secondMarks[shopIndex] = mark;
    }

    // Every goods record on show, gathered on first request; null while the
    // shops have none.
    public List<Goods> goodsList;

    public void LoadGoodsList()
    {
        List<Goods> all = new List<Goods>();
        foreach (List<Goods> l in lists.Values) all.AddRange(l);
        foreach (List<Goods> l in refreshGoods) if (l != null) all.AddRange(l);
        goodsList = all.Count > 0 ? all : null;
    }

    // Another player bought count of the goods with that id.
    public void AddSoldCount(int goodsId, int count)
    {
        if (goodsList == null) return;
        foreach (Goods g in goodsList)
            if (g.sid == goodsId) g.boughtCount += count;
    }

    public const int ActivityShopKind = 18;

    // The goods of the activity shop, made on first use, sorted afresh on
    // every call.
    public List<Goods> GetActivityShopGoods()
    {
        List<Goods> list = GetGoods(ActivityShopKind);
        if (list == null) lists[ActivityShopKind] = list = new List<Goods>();
        List<Goods> sorted = new List<Goods>(list);
        SortBySortOrder(sorted);
        return sorted;
    }

    public List<Goods> GetGoods(int kind)
    {
        List<Goods> list;
        return lists.TryGetValue(kind, out list) ? list : null;
    }

    // Small ids travel as one-byte integers, larger ones as 32-bit
    // integers; both are goods ids. Any other term is no id.
    public static bool TryReadGoodsId(ErlTerm t, out int id)
    {
        id = 0;
        if (t is ErlByte) id = ((ErlByte)t).value;
        else if (t is ErlInt) id = ((ErlInt)t).value;
        else return false;
        return true;
    }

    public void ApplyGoodsIds(int kind, ErlArray ids)
    {
        List<Goods> list = new List<Goods>();
        if (ids != null)
            foreach (ErlTerm t in ids.value)
            {
                int id;
                if (!TryReadGoodsId(t, out id)) continue;
                Goods g = new Goods(id);
                if (g.IsOnSale()) list.Add(g);
            }
        SortBySortOrder(list);
        lists[kind] = list;
    }

    public void AddGoods(int kind, int goodsId)
    {
        if (kind != 1) return;
        List<Goods> list = GetGoods(1);
        if (list == null) lists[1] = list = new List<Goods>();
        Goods g = new Goods(goodsId);
        if (g.IsOnSale()) list.Add(g);
    }

    // Pairs of goods sid text and count text; goods of the record key lose
    // their mark first.
    public void ApplyBuyRecords(int kind, int recordKey, ErlArray records)
    {
        List<Goods> list = GetGoods(kind);
        if (list == null) return;
        foreach (Goods g in list)
            if (g.recordKey == recordKey) g.hasBuyRecord = 0;
        if (records == null) return;
        foreach (ErlTerm t in records.value)
        {
            ErlArray pair = t as ErlArray;
            if (pair == null || pair.value.Length < 2) continue;
            int sid = GameUtil.ParseInt(pair.value[0].GetValueText());
            foreach (Goods g in list)
                if (g.sid == sid)
                {
                    g.boughtCount = GameUtil.ParseInt(pair.value[1].GetValueText());
                    g.hasBuyRecord = 1;
                    g.recordKey = recordKey;
                }
        }
    }

    // Stable, so goods of one sort order keep the server's order.
    private static void SortBySortOrder(List<Goods> list)
    {
        List<Goods> sorted = new List<Goods>(Enumerable.OrderBy(list, g => g.GetSortOrder()));
        list.Clear();
        list.AddRange(sorted);
    }
}
