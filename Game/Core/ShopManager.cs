// The shops' goods by shop kind: each list is built from the goods table on
// first use, the server's replies set its bought counts, and the shop
// windows take their views from it. The rotating shop (kind 7) also keeps
// what the server offers on each tab and two values of its reply in the
// player's preferences.
using System.Collections.Generic;
using System.Linq;

public class ShopManager
{
    public GoodsListKind1 kind1Goods;
    public GoodsListKind3 kind3Goods;
    public GoodsListKind5 kind5Goods;
    public GoodsListKind18 kind18Goods;
    public GoodsListKind10 kind10Goods;
    public GoodsListKind6 kind6Goods;
    public GoodsListKind7 kind7Goods;
    public GoodsListKind9 kind9Goods;

    public const string Kind10LogLabel = "shop kind 10 goods: ";

    public static ShopManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ShopManager") as ShopManager;
    }

    public void InitKind(int kind)
    {
        GoodsList list;
        switch (kind)
        {
            case 1: list = kind1Goods = new GoodsListKind1(); break;
            case 3: list = kind3Goods = new GoodsListKind3(); break;
            case 5: list = kind5Goods = new GoodsListKind5(); break;
            case 6: list = kind6Goods = new GoodsListKind6(); break;
            case 7: list = kind7Goods = new GoodsListKind7(); break;
            case 9: list = kind9Goods = new GoodsListKind9(); break;
            case 10: list = kind10Goods = new GoodsListKind10(); break;
            case 18: list = kind18Goods = new GoodsListKind18(); break;
            default: return;
        }
        int[] sids = GoodsSampleManager.GetInstance().GetSidsOfShop(kind);
        if (kind == 10) Log.Debug(Kind10LogLabel + sids.Length);
        list.AddGoods(sids);
    }

    public GoodsListKind1 GetKind1Goods() { if (kind1Goods == null) InitKind(1); return kind1Goods; }
    public GoodsListKind3 GetKind3Goods() { if (kind3Goods == null) InitKind(3); return kind3Goods; }
    public GoodsListKind5 GetKind5Goods() { if (kind5Goods == null) InitKind(5); return kind5Goods; }
    public GoodsListKind6 GetKind6Goods() { if (kind6Goods == null) InitKind(6); return kind6Goods; }
    public GoodsListKind7 GetKind7Goods() { if (kind7Goods == null) InitKind(7); return kind7Goods; }
    public GoodsListKind9 GetKind9Goods() { if (kind9Goods == null) InitKind(9); return kind9Goods; }
    public GoodsListKind10 GetKind10Goods() { if (kind10Goods == null) InitKind(10); return kind10Goods; }
    public GoodsListKind18 GetKind18Goods() { if (kind18Goods == null) InitKind(18); return kind18Goods; }

    public List<Goods> GetKind1View() { return GetKind1Goods().GetView(); }
    // The plain shop's goods: the general shop's, as its list shows them.
    public List<Goods> GetShopGoods() { return GetKind1View(); }
    public List<Goods> GetKind3View() { return GetKind3Goods().GetView(); }
    public List<Goods> GetKind5View() { return GetKind5Goods().GetView(); }
    public List<Goods> GetKind6View() { return GetKind6Goods().GetView(); }
    public List<Goods> GetKind7View(int tab) { return GetKind7Goods().GetView(tab); }
    public List<Goods> GetKind9View() { return GetKind9Goods().GetView(); }
    public List<Goods> GetKind10View() { return GetKind10Goods().GetView(); }
    public List<Goods> GetKind18View() { return GetKind18Goods().GetView(); }

    // The list of a shop kind as it stands, built first for the kinds the
    // manager keeps; null for another kind that no id list has filled.
    public List<Goods> GetGoods(int kind)
    {
        GoodsList list = ListOf(kind);
        if (list != null) return list.items;
        List<Goods> other;
        return otherLists.TryGetValue(kind, out other) ? other : null;
    }

    // The goods of a list that the given cost kind pays for, in their order:
    // the star-soul shop and the merit shop share a shop kind, each selling
    // for its own currency.
    public static List<Goods> PaidIn(IEnumerable<Goods> goods, int costKind)
    {
        List<Goods> paid = new List<Goods>();
        if (goods == null) return paid;
        foreach (Goods g in goods)
            if (g != null && g.GetCostType() == costKind) paid.Add(g);
        return paid;
    }

    private GoodsList ListOf(int kind)
    {
        switch (kind)
        {
            case 1: return GetKind1Goods();
            case 3: return GetKind3Goods();
            case 5: return GetKind5Goods();
            case 6: return GetKind6Goods();
            case 7: return GetKind7Goods();
            case 9: return GetKind9Goods();
            case 10: return GetKind10Goods();
            case 18: return GetKind18Goods();
        }
        return null;
    }

    // A notice announcing new goods; only the general shop takes them.
    public void AddNewGoods(int kind, int sid)
    {
        if (kind != 1) return;
        GetKind1Goods().AddOne(sid);
    }

    public void AddGoods(int kind, int goodsId) { AddNewGoods(kind, goodsId); }

    // One reply for the plain shops: each list takes the entries that name
    // its goods.
    public void UpdateAllBoughtCounts(ErlArray entries)
    {
        GetKind1Goods(); GetKind3Goods(); GetKind5Goods(); GetKind6Goods();
        GetKind18Goods(); GetKind9Goods(); GetKind10Goods();
        kind3Goods.UpdateBoughtCounts(entries);
        kind1Goods.UpdateBoughtCounts(entries);
        kind5Goods.UpdateBoughtCounts(entries);
        kind6Goods.UpdateBoughtCounts(entries);
        kind18Goods.UpdateBoughtCounts(entries);
        kind9Goods.UpdateBoughtCounts(entries);
        kind10Goods.UpdateBoughtCounts(entries);
    }

    // The shop list reply.
    public void UpdateShops(ErlArray entries) { UpdateAllBoughtCounts(entries); }

    public void UpdateKind7Offer(ErlArray entries, int tab)
    {
        GetKind7Goods().UpdateOffer(entries == null ? null : entries.value, tab);
    }

    // The rotating shop's goods reply of a tab: a list or nothing.
    public void SetGoods(ErlList goods, int tab)
    {
        GetKind7Goods().UpdateOffer(goods == null ? null : goods.value ?? new ErlTerm[0], tab);
    }

    public void RememberKind7ValueA(int value, int tab) { Remember(PrefsKeys.ShopOfferKeyA, value, tab); }
    public void RememberKind7ValueB(int value, int tab) { Remember(PrefsKeys.ShopOfferKeyB, value, tab); }

    public void SaveFirstShopMark(int value, int tab) { RememberKind7ValueA(value, tab); }
    public void SaveSecondShopMark(int value, int tab) { RememberKind7ValueB(value, tab); }

    // Under the player's uid, the key and the tab (none for tab 0); a value
    // already stored is not written again, and a stored 0 counts as none.
    public static string Kind7Key(string key, int tab)
    {
        return (PlayerManager.GetInstance().player.uid ?? "") + key + (tab != 0 ? tab.ToString() : "");
    }

    private static void Remember(string key, int value, int tab)
    {
        string k = Kind7Key(key, tab);
        int stored = GamePrefs.GetInt(k, 0);
        if (stored != 0 && stored == value) return;
        GamePrefs.SetInt(k, value);
    }

    // The activity shop's goods in the shop sort.
    // The event's goods as its window lists them: rebuilt on every call and
    // sorted by the activity shop's condition (sort order, then id).
    public const int ActivityShopSortKind = 10;

    public List<Goods> GetActivityShopGoods()
    {
        return SortManager.GetInstance().SortGoods(GetKind18View(), SortConditionManager.GetInstance().GetCondition(ActivityShopSortKind));
    }

    // Every goods of the shops, gathered on first request for the sales of
    // other players; null while the shops have none.
    public List<Goods> goodsList;

    public void LoadGoodsList()
    {
        List<Goods> all = new List<Goods>();
        foreach (GoodsList l in new GoodsList[] { kind1Goods, kind3Goods, kind5Goods, kind6Goods, kind7Goods, kind9Goods, kind10Goods, kind18Goods })
            if (l != null) all.AddRange(l.items);
        foreach (List<Goods> l in otherLists.Values) all.AddRange(l);
        goodsList = all.Count > 0 ? all : null;
    }

    // Another player bought count of the goods with that id.
    public void AddSoldCount(int goodsId, int count)
    {
        if (goodsList == null) return;
        foreach (Goods g in goodsList)
            if (g.sid == goodsId) g.boughtCount += count;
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

    // The shop pages that the server lists by goods id, with buy-record
    // lists, for kinds the manager does not build from the table.
    private readonly Dictionary<int, List<Goods>> otherLists = new Dictionary<int, List<Goods>>();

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
        otherLists[kind] = list;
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

    // The level shop (kind 2): twelve places that open one by one with the
    // player's level, filled by the server's list; the shop's renewal by
    // hand, with its count today and the price of the next one (0: free).
    public const int LevelShopKind = 2;
    public const int LevelShopBuyRecordKey = 2;
    public static readonly int[] LevelShopPlaceLevels = { 1, 1, 1, 1, 15, 15, 15, 15, 30, 30, 30, 30 };

    [System.NonSerialized] public bool levelShopKnown;
    [System.NonSerialized] public int levelShopRefreshCount;
    [System.NonSerialized] public int levelShopRefreshCost;

    // The level shop's goods in the server's order, empty until its list
    // has come.
    public List<Goods> GetKind2Goods()
    {
        return GetGoods(LevelShopKind) ?? new List<Goods>();
    }

    // The whole level-shop reply at once: goods, the bought counts, the
    // renewal count and its next price.
    public void ApplyLevelShop(int[] goodsIds, ErlArray buyRecords, int refreshCount, int refreshCost)
    {
        ErlTerm[] ids = new ErlTerm[goodsIds.Length];
        for (int i = 0; i < ids.Length; i++) ids[i] = new ErlInt(goodsIds[i]);
        ApplyGoodsIds(LevelShopKind, new ErlArray(ids));
        ApplyBuyRecords(LevelShopKind, LevelShopBuyRecordKey, buyRecords);
        levelShopRefreshCount = refreshCount;
        levelShopRefreshCost = refreshCost;
        levelShopKnown = true;
    }

    // The goods of a shop kind the player can still buy at a level: not sold
    // out and on sale; in the level shop only those in places the level has
    // opened.
    public int CountBuyable(int kind, int level)
    {
        List<Goods> list = kind == LevelShopKind ? GetKind2Goods() : GetGoods(kind);
        if (list == null) return 0;
        int n = 0;
        for (int i = 0; i < list.Count; i++)
        {
            if (kind == LevelShopKind && (i >= LevelShopPlaceLevels.Length || level < LevelShopPlaceLevels[i])) continue;
            if (list[i].IsBuyable() && list[i].IsOnSale()) n++;
        }
        return n;
    }

    // Stable, so goods of one sort order keep the server's order.
    private static void SortBySortOrder(List<Goods> list)
    {
        List<Goods> sorted = new List<Goods>(Enumerable.OrderBy(list, g => g.GetSortOrder()));
        list.Clear();
        list.AddRange(sorted);
    }
}
