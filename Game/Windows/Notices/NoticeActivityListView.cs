// The entry list inside the activity notices' panels and the exchange
// notice's window. The notice's kind picks what it lists and how a row
// shows it: the offers of an exchange notice (kinds 2 and 300), the prizes
// of an offer notice the server sends (kinds 100 and 200), the offers of
// the kind's category for such a notice of the table, or the goods of a data notice
// (kind 30, in rows its page makes from its own row; a goods the tables do
// not know gets none). Offers whose single end time has passed are dropped,
// and every row is ticked once a second so that it can count its time down.
using System;
using System.Collections.Generic;
using NuvraEngine;

// An offer of the list: the exchange record, what keeps it from being taken
// (0 when it can be) and the count multiplier the player chose.
public class ExchangeListEntry
{
    public Exchange record;
    public int blocking;
    public int multiplier = 1;

    public bool IsNoticeEntry { get { return record is NoticeExchange; } }
}

public class NoticeActivityListView : ScrollItemContainer
{
    public const int ExchangeKind = 2;
    public const int OfferExchangeKind = 300;
    public const int PrizeOfferKind = 100;
    public const int PrizeActivityKind = 200;
    public const int GoodsKind = 30;

    [NonSerialized] public List<ExchangeListEntry> exchangeEntries = new List<ExchangeListEntry>();
    [NonSerialized] public List<PrizeSample> offerEntries = new List<PrizeSample>();
    [NonSerialized] public List<NoticeGoods> goodsEntries = new List<NoticeGoods>();
    [NonSerialized] public Notice notice;
    [NonSerialized] public NoticeSample noticeSample;
    [NonSerialized] public Timer ticker;
    [NonSerialized] public object ownerPanel;
    [NonSerialized] public object prefabHolder;

    public int Kind { get { return noticeSample == null ? 0 : noticeSample.noticeType; } }

    // An offer notice of the table has no prizes of its own: it lists the
    // exchange offers of its kind's category.
    public bool ListsCategoryOffers
    {
        get
        {
            int kind = Kind;
            return (kind == PrizeOfferKind || kind == PrizeActivityKind) && notice != null && !(notice is ServerNotice);
        }
    }

    // Whether the rows are exchange offers.
    public bool ListsOffers { get { return Kind == ExchangeKind || Kind == OfferExchangeKind || ListsCategoryOffers; } }

    public void Init(Notice notice, object ownerPanel, object prefabHolder)
    {
        this.notice = notice;
        this.ownerPanel = ownerPanel;
        this.prefabHolder = prefabHolder;
        ownerWindow = prefabHolder;
        noticeSample = notice == null ? null : notice.GetSample();
        Fetch(false);
        StartTicker();
    }

    // The kind's entries from their source; a rebuild of kind 300 reads the
    // notice data's list, never the notice's own.
    private void Fetch(bool rebuilding)
    {
        switch (Kind)
        {
            case ExchangeKind:
                exchangeEntries = ExchangeManager.GetInstance().GetActivityEntries(IdListContent.IdsOf(noticeSample), ExchangeKind, 0);
                DropExpired();
                break;
            case OfferExchangeKind:
                exchangeEntries = rebuilding ? NoticeDataExchangeList() : OfferExchangeList();
                break;
            case PrizeOfferKind:
            case PrizeActivityKind:
                if (ListsCategoryOffers)
                {
                    exchangeEntries = ExchangeManager.GetInstance().GetCategoryEntries(Kind);
                    DropExpired();
                }
                else offerEntries = PrizeList();
                break;
            case GoodsKind:
                GoodsGroupsContent groups = noticeSample.content as GoodsGroupsContent;
                goodsEntries = groups == null ? new List<NoticeGoods>() : NoticeDataManager.GetInstance().GetGoodsEntries(groups.groups);
                goodsEntries.RemoveAll(g => g == null || g.GetSample() == null);
                break;
        }
    }

    // The prizes an entry notice of the server carries; a notice of the
    // table has none of its own.
    private List<PrizeSample> PrizeList()
    {
        ActivityNotice server = notice as ActivityNotice;
        return server == null ? new List<PrizeSample>() : new List<PrizeSample>(server.GetPrizeList());
    }

    // The server notice's own offers, in the notice's order.
    private List<ExchangeListEntry> OfferExchangeList()
    {
        ServerNotice server = notice as ServerNotice;
        if (server == null || server.exchangeOffers == null) return NoticeDataExchangeList();
        List<ExchangeListEntry> list = new List<ExchangeListEntry>();
        foreach (ServerNoticeExchange x in server.GetExchangeEntries())
            list.Add(new ExchangeListEntry { record = x, blocking = x.count >= x.GetSample().limit && x.GetSample().limit > 0 ? 1 : 0 });
        return list;
    }

    // The offers the notice data holds for the notice's goods groups.
    private List<ExchangeListEntry> NoticeDataExchangeList()
    {
        List<ExchangeListEntry> list = new List<ExchangeListEntry>();
        GoodsGroupsContent groups = noticeSample == null ? null : noticeSample.content as GoodsGroupsContent;
        if (groups == null) return list;
        foreach (NoticeExchange x in NoticeDataManager.GetInstance().GetOpenExchangeEntries(groups.groups))
            list.Add(new ExchangeListEntry { record = x });
        return list;
    }

    // An offer whose time list holds exactly one time, earlier than the
    // server's second, has ended.
    public void DropExpired()
    {
        long now = GameUtil.GetServerTimeSeconds();
        NoticeManager notices = NoticeManager.GetInstance();
        for (int i = 0; i < exchangeEntries.Count;)
        {
            ExchangeListEntry e = exchangeEntries[i];
            int[] times = e == null || e.record == null ? null : notices.GetExchangeValue(e.record.sid);
            if (times != null && times.Length == 1 && times[0] < now) exchangeEntries.RemoveAt(i);
            else i++;
        }
    }

    public int EntryCount()
    {
        switch (Kind)
        {
            case ExchangeKind:
            case OfferExchangeKind: return exchangeEntries.Count;
            case PrizeOfferKind:
            case PrizeActivityKind: return ListsCategoryOffers ? exchangeEntries.Count : offerEntries.Count;
            case GoodsKind: return goodsEntries.Count;
            default: return -1;
        }
    }

    public void Reload()
    {
        if (ListsOffers) DropExpired();
        int count = EntryCount();
        if (count >= 0) Reload(count);
    }

    public void Rebuild()
    {
        int kind = Kind;
        if (kind == ExchangeKind)
        {
            exchangeEntries = ExchangeManager.GetInstance().GetActivityEntries(IdListContent.IdsOf(noticeSample), ExchangeKind, 0);
            if (exchangeEntries.Count == 0)
            {
                Clear();
                return;
            }
            DropExpired();
        }
        else if (kind == OfferExchangeKind || kind == PrizeOfferKind || kind == PrizeActivityKind) Fetch(true);
        int count = EntryCount();
        if (count >= 0) Reload(count);
    }

    // The row prefab of the kind, as its holder keeps it.
    private GameObject PrefabOf(int kind)
    {
        ExchangeNoticePanel panel = prefabHolder as ExchangeNoticePanel;
        NoticeActivityExchangeWindow window = prefabHolder as NoticeActivityExchangeWindow;
        if (kind == ExchangeKind) return panel == null ? null : panel.itemPrefab;
        CountdownNoticePanel goods = prefabHolder as CountdownNoticePanel;
        if (kind == GoodsKind) return goods == null ? null : goods.itemPrefab;
        ActivityNoticePanel prizes = prefabHolder as ActivityNoticePanel;
        if (prizes != null) return kind == PrizeOfferKind ? prizes.offerItemPrefab : kind == PrizeActivityKind ? prizes.activityItemPrefab : null;
        if (window == null || window.itemPrefabs == null) return null;
        int slot = kind == OfferExchangeKind || ListsCategoryOffers ? 0 : kind == PrizeOfferKind ? 1 : kind == PrizeActivityKind ? 2 : -1;
        return slot >= 0 && slot < window.itemPrefabs.Length ? window.itemPrefabs[slot] : null;
    }

    public override void CreateItem(int index)
    {
        int kind = Kind;
        if (index < 0) return;
        if (items == null || index >= items.Count || items[index] == null)
        {
            GameObject prefab = PrefabOf(kind);
            if (prefab == null)
            {
                EngineLog.LogWarning("notice list: no row prefab for kind " + kind);
                return;
            }
            if (!MakeItem(index, prefab)) return;
            items[index].name = GameUtil.FormatNumber(index + 1);
        }
        FillItem(items[index], index);
    }

    public override void FillItem(GameObject item, int index)
    {
        if (item == null || index < 0) return;
        if (ListsOffers)
        {
            ExchangeNoticeItem row = item.GetComponent<ExchangeNoticeItem>();
            if (row != null && index < exchangeEntries.Count)
            {
                row.content = this;
                row.Bind(exchangeEntries[index]);
            }
            return;
        }
        switch (Kind)
        {
            case PrizeOfferKind:
                PrizeOfferItem offer = item.GetComponent<PrizeOfferItem>();
                if (offer == null || index >= offerEntries.Count) break;
                offer.content = this;
                offer.Set(offerEntries[index], notice);
                break;
            case PrizeActivityKind:
                PrizeActivityItem activity = item.GetComponent<PrizeActivityItem>();
                if (activity == null || index >= offerEntries.Count) break;
                activity.content = this;
                activity.Set(offerEntries[index], noticeSample, notice);
                break;
            case GoodsKind:
                ActivityGoodsItem goods = item.GetComponent<ActivityGoodsItem>();
                if (goods == null || index >= goodsEntries.Count) break;
                goods.ownerWindow = ownerPanel as IGoodsOfferHost;
                goods.Init(goodsEntries[index]);
                break;
        }
    }

    public void StartTicker()
    {
        StopTicker();
        ticker = TimerManager.get_Instance().CreateTimer(1000);
        ticker.SetOnTick(OnTick);
        ticker.Start();
    }

    public void StopTicker()
    {
        if (ticker == null) return;
        TimerManager.get_Instance().RemoveTimer(ticker);
        ticker = null;
    }

    // A tick that outlives its view stops its timer.
    public void OnTick()
    {
        if (this == null)
        {
            StopTicker();
            return;
        }
        if (items == null) return;
        int kind = Kind;
        bool offers = ListsOffers;
        foreach (GameObject item in items)
        {
            if (item == null) continue;
            if (!offers && (kind == PrizeOfferKind || kind == PrizeActivityKind))
            {
                PrizeOfferItem prize = item.GetComponent<PrizeOfferItem>();
                if (prize != null) prize.Tick();
                continue;
            }
            if (!offers) continue;
            ExchangeNoticeItem row = item.GetComponent<ExchangeNoticeItem>();
            if (row != null) row.RefreshTime();
        }
    }

    void OnDestroy() { StopTicker(); }

    // Days, hours, minutes and seconds, each as its number and unit; a part
    // whose number is 0 is left out.
    public static string FormatDuration(double seconds) { return TimeKit.FormatDuration(seconds); }
}
