// The server's per-notice data (flags, shop and exchange counts) by notice
// id, the server's replacements of configuration rows, and the count of what
// the visible notices have to claim.
using System;
using System.Collections.Generic;

public class NoticeDataManager
{
    public const string RefusedLine = "configuration row refused: ";
    public const int ShopKind = 1;
    public const int ExchangeKind = 4;
    public const int SwitchFlagKind = 5;
    public const int FlagKind = 6;
    public const int ServerExchangeKind = 9;

    public IntHashMap dataById;

    public static NoticeDataManager GetInstance()
    {
        return TableGetter.Registry<NoticeDataManager>();
    }

    public NoticeDataManager()
    {
        dataById = new IntHashMap();
    }

    public object GetData(int id) { return dataById.Get(id); }
    public void PutData(int id, object data) { dataById.Put(id, data); }

    // The claim record kept under the notice id, created on first claim.
    public NoticeClaimRecord FindClaimRecord(int id)
    {
        NoticeClaimRecord r = GetData(id) as NoticeClaimRecord;
        if (r == null && GetData(id) == null) PutData(id, r = new NoticeClaimRecord());
        return r;
    }

    // A tuple of [notice id, kind, data] records; each is read and stored in
    // turn.
    public void ReadDataList(ErlTerm records)
    {
        foreach (ErlTerm r in ReplyTerms.Elements(records, "notice data list")) ParseNoticeData(r);
    }

    // [notice id, kind, data].
    public void ParseNoticeData(ErlTerm record)
    {
        ErlTerm[] e = ReplyTerms.Tuple(record, 3, "notice data");
        int id = ReplyTerms.Int(e[0], "notice data id");
        int kind = ReplyTerms.Int(e[1], "notice data kind");
        switch (kind)
        {
            case ShopKind:
            case ExchangeKind:
            case ServerExchangeKind:
                ParseShop(id, kind, e[2]);
                break;
            case SwitchFlagKind:
            case FlagKind:
                bool flag = e[2].GetValueText() == ModelTexts.NoticeFlagMark;
                NoticeSample row = NoticeSampleManager.GetInstance().IsRowMissing(id) ? null : NoticeSampleManager.GetInstance().GetSample(id);
                if (kind == SwitchFlagKind && (row == null || row.noticeType != 20)) NoticeTimeCheck.GetInstance().switchValue = flag;
                PutData(id, new NoticeFlagRecord(id, flag));
                break;
        }
    }

    private static ErlTerm[] Seq(ErlTerm t)
    {
        return ReplyTerms.IsSequence(t) ? ReplyTerms.Elements(t, "notice data") : new ErlTerm[0];
    }

    // Data [A, B]: A the personal counts of a shop, B [[[x, value]],
    // [[[y, entry id], count] ...]]. Read whole before it is stored.
    private void ParseShop(int id, int kind, ErlTerm data)
    {
        ErlTerm[] ab = Seq(data);
        if (ab.Length == 0)
        {
            PutData(id, new NoticeShopRecord());
            return;
        }
        NoticeShopRecord r = GetData(id) as NoticeShopRecord ?? new NoticeShopRecord();
        List<int[]> personal = new List<int[]>();
        if (kind == ShopKind)
            foreach (ErlTerm p in Seq(ab[0]))
            {
                ErlTerm[] pair = ReplyTerms.Tuple(p, 2, "shop count");
                personal.Add(new[] { ReplyTerms.Int(pair[0], "article"), ReplyTerms.Int(pair[1], "article count") });
            }
        int? value = null;
        List<int[]> totals = new List<int[]>();
        ErlTerm[] b = ab.Length > 1 ? Seq(ab[1]) : new ErlTerm[0];
        if (b.Length > 0)
        {
            ErlTerm[] first = Seq(b[0]);
            if (first.Length > 0) value = ReplyTerms.Int(ReplyTerms.Tuple(first[0], 2, "shop value")[1], "shop value");
            if (b.Length > 1)
                foreach (ErlTerm t in Seq(b[1]))
                {
                    ErlTerm[] entry = ReplyTerms.Tuple(t, 2, "shop entry");
                    int entryId = ReplyTerms.Int(ReplyTerms.Tuple(entry[0], 2, "shop entry id")[1], "shop entry id");
                    totals.Add(new[] { entryId, ReplyTerms.Int(entry[1], "shop entry count") });
                }
        }

        PutData(id, r);
        foreach (int[] p in personal) GoodsEntry(r, id, p[0]).personalBought = p[1];
        if (value.HasValue) r.value = value.Value;
        foreach (int[] t in totals)
        {
            if (kind == ShopKind) GoodsEntry(r, id, t[0]).totalBought = t[1];
            else if (kind == ExchangeKind) ExchangeEntry(r, id, t[0]).count = t[1];
            else ServerExchangeEntry(r, id, t[0]).count = t[1];
        }
    }

    // An exchange taken from a notice's shop counts on the notice's record
    // at once, before the next state reply.
    public void AddBought(int noticeId, int exchangeId, int count)
    {
        NoticeShopRecord r = GetData(noticeId) as NoticeShopRecord;
        if (r == null)
        {
            r = new NoticeShopRecord();
            PutData(noticeId, r);
        }
        ExchangeEntry(r, noticeId, exchangeId).count += count;
    }

    private static NoticeGoods GoodsEntry(NoticeShopRecord r, int noticeId, int articleId)
    {
        NoticeGoods g = r.entries.Get(articleId) as NoticeGoods;
        if (g != null) return g;
        g = new NoticeGoods(articleId) { noticeId = noticeId };
        r.entries.Put(articleId, g);
        return g;
    }

    private static NoticeExchange ExchangeEntry(NoticeShopRecord r, int noticeId, int exchangeId)
    {
        NoticeExchange x = r.entries.Get(exchangeId) as NoticeExchange;
        if (x != null && !(x is ServerNoticeExchange)) return x;
        x = new NoticeExchange(exchangeId, 0) { noticeId = noticeId };
        r.entries.Put(exchangeId, x);
        return x;
    }

    // Offers of server-made notices; without such a notice the offer reads
    // the exchange table and the notice's own window.
    private static ServerNoticeExchange ServerExchangeEntry(NoticeShopRecord r, int noticeId, int exchangeId)
    {
        ServerNoticeExchange x = r.entries.Get(exchangeId) as ServerNoticeExchange;
        if (x != null) return x;
        // The notice update lists its server notices with the others.
        NoticeManager notices = NoticeManager.GetInstance();
        ServerNotice notice = (notices.FindServerNotice(noticeId) ?? notices.FindNotice(noticeId)) as ServerNotice;
        x = notice == null
            ? new ServerNoticeExchange(exchangeId, 0, null, null)
            : new ServerNoticeExchange(exchangeId, 0, notice.FindExchangeOffer(exchangeId), notice.timeSpec);
        x.noticeId = noticeId;
        r.entries.Put(exchangeId, x);
        return x;
    }

    public List<NoticeGoods> GetGoodsEntries(GoodsGroup[] groups)
    {
        List<NoticeGoods> list = new List<NoticeGoods>();
        foreach (GoodsGroup g in groups)
        {
            NoticeShopRecord r = GetData(g.key) as NoticeShopRecord;
            if (r == null) continue;
            foreach (int id in g.ids) list.Add(GoodsEntry(r, g.key, id));
        }
        return list;
    }

    // Groups whose window holds now, both bounds included.
    public List<NoticeExchange> GetOpenExchangeEntries(GoodsGroup[] groups)
    {
        List<NoticeExchange> list = new List<NoticeExchange>();
        int now = GameUtil.GetServerTimeSeconds();
        List<int> hidden = NoticeManager.GetInstance().hiddenSids;
        foreach (GoodsGroup g in groups)
        {
            TimeActivity w = TimeActivity.CreateByKey(g.key);
            if (w == null || w.IsClosed() || now < w.GetAnnounceTime() || w.GetDisplayEnd() < now) continue;
            NoticeShopRecord r = GetData(g.key) as NoticeShopRecord;
            if (r == null) continue;
            foreach (int id in g.ids)
                if (!hidden.Contains(id)) list.Add(ExchangeEntry(r, g.key, id));
        }
        return list;
    }

    public void AddExchangeCount(int noticeId, int exchangeId, int delta)
    {
        NoticeShopRecord r = GetData(noticeId) as NoticeShopRecord;
        if (r == null) return;
        foreach (object o in r.entries.Values())
        {
            NoticeExchange x = o as NoticeExchange;
            if (x == null || x.sid != exchangeId) continue;
            x.count += delta;
            ExchangeManager.GetInstance().MarkTaken(exchangeId);
            return;
        }
    }

    public void ApplyConfigOverrides(ErlTerm records)
    {
        foreach (ErlTerm t in ReplyTerms.Elements(records, "configuration overrides"))
        {
            int id;
            string key, text;
            if (!ReadOverride(t, out key, out id, out text)) continue;
            if (id == 3 && GameController.instance != null) GameController.instance.configSwitch = text == ModelTexts.NoticeShowMark;
            Apply(key, id, text);
        }
    }

    public void ApplyConfigOverride(ErlTerm record)
    {
        int id;
        string key, text;
        if (ReadOverride(record, out key, out id, out text)) Apply(key, id, text);
    }

    // [[key, id], text]; a record of another shape is skipped with a log line.
    private static bool ReadOverride(ErlTerm t, out string key, out int id, out string text)
    {
        key = text = null;
        id = 0;
        try
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 2, "configuration override");
            ErlTerm[] k = ReplyTerms.Tuple(e[0], 2, "override key");
            key = ReplyTerms.Text(k[0], "override table");
            id = ReplyTerms.Int(k[1], "override row");
            text = ReplyTerms.Text(e[1], "override row text");
            return true;
        }
        catch (ReplyFormatException ex)
        {
            Log.Warn("configuration override skipped: " + ex.Message);
            return false;
        }
    }

    // A sample already made takes the new row in place; a row that does not
    // parse changes nothing.
    private static void UpdateRow(Action<int, string> update, int id, string text)
    {
        try { update(id, text); }
        catch (ConfigException e) { Log.Warn("configuration override skipped: " + e.Message); }
    }

    private static void Apply(string key, int id, string text)
    {
        switch (key)
        {
            case ModelTexts.TimeWindowOverrideKey: KeyedRecordListManager.GetInstance().SetRow(id, text); break;
            case ModelTexts.ExchangeOverrideKey: ExchangeSampleManager.GetInstance().OverrideRow(id, text); break;
            case ModelTexts.NoticeOverrideKey: NoticeSampleManager.GetInstance().OverrideRow(id, text); break;
            case ModelTexts.GoodsOverrideKey: UpdateRow(GoodsSampleManager.GetInstance().UpdateRow, id, text); break;
            case ModelTexts.RechargeOverrideKey: UpdateRow(RechargeSampleManager.GetInstance().SetRow, id, text); break;
            case ModelTexts.NoticeHideKey: NoticeManager.GetInstance().SetNoticeHidden(id, text == ModelTexts.NoticeShowMark); break;
            // A table named by the server is never looked up by that name.
            default: Log.Warn(RefusedLine + key); break;
        }
    }

    // The entries of an activity's data that wait for the player: the
    // count the server sends with the activity's record; 0 without one.
    public int CountWaiting(int dataId)
    {
        NoticeShopRecord r = GetData(dataId) as NoticeShopRecord;
        return r == null ? 0 : Math.Max(0, r.value);
    }

    public int CountClaimable()
    {
        int n = 0;
        foreach (Notice notice in NoticeManager.GetInstance().GetVisibleNotices())
        {
            ServerNotice own = notice as ServerNotice;
            if (own != null) n += own.CountOwnClaimable();
            else if (notice.GetNoticeType() == 19 && notice.IsInActivityTime()) n += WeekdayRewardManager.GetInstance().CountClaimableToday();
        }
        return n;
    }
}
