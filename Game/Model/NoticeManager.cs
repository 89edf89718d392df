// Owns the activity notices: the table notices, built lazily by notice type
// and sorted by display order, and the server-made notices. Answers which
// are open, which the notice list window shows and in which order, which one
// has something to claim; keeps the hidden notices, the per-notice values of
// the server and the alchemy and switch values of the activity windows.
using System;
using System.Collections.Generic;

public class NoticeManager
{
    public const string UnsortedLogFormat = "notices {0} and {1} have no activity time to sort by";

    public List<Notice> notices;
    public IntHashMap exchangeValues;
    public int[] counters;
    public List<int> hiddenSids = new List<int>();
    public List<Notice> serverNotices = new List<Notice>();
    public List<Notice> moreServerNotices = new List<Notice>();
    public int[] switchClock;
    public int alchemyCount;
    // Set when the player asks the alchemy page not to confirm one use, or
    // ten, again; kept while the client runs.
    public bool alchemySkipOnce;
    public bool alchemySkipTen;
    // The timed claim's window from the server: element 1 its start, 2 its
    // end (server seconds), 3 the claims made in it; element 0 is not read.
    public int[] timedClaimTimes;
    public bool switchOn;
    // The VIP exchange offer's end: day, month, year; null before a reply
    // told it.
    public int[] vipExchangeEndDate;
    public int switchTime;
    // The per-notice number pairs of the two server limit tables, and the
    // server's plain notice number.
    public Dictionary<int, int[]> firstLimits;
    public Dictionary<int, int[]> secondLimits;
    public int plainNumber;
    // The notice count the login snapshot carries.
    public int noticeCount;
    // The dated privilege: when it ends (server seconds and the date), and
    // whether today's claim is still open.
    public int privilegeSeconds;
    public int[] privilegeDate;
    public bool privilegeClaimable;
    // The Sunday event's four numbers; the last counts its claims.
    public int[] sundayState = new int[4];
    // What the login's extra data say of the daily notices: whether the
    // server sent them, the daily value left and the reward flag. Until
    // they come nothing is owed.
    public bool dailyStateKnown;
    public int dailyRemaining;
    public bool rewardFlag;

    // Set once the player manager has sent one of its refresh requests.
    public static bool requested;

    public static NoticeManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("NoticeManager") as NoticeManager;
    }

    private static void BubbleSort(List<Notice> list, Func<Notice, Notice, bool> swap)
    {
        int n = list.Count;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n - 1 - i; j++)
            {
                if (!swap(list[j], list[j + 1])) continue;
                Notice t = list[j];
                list[j] = list[j + 1];
                list[j + 1] = t;
            }
    }

    public void BuildNotices()
    {
        notices = new List<Notice>();
        foreach (int id in NoticeSampleManager.GetInstance().GetSortedSids())
        {
            Notice n = CreateNotice(id);
            if (n != null) notices.Add(n);
        }
        BubbleSort(notices, (a, b) => a.GetSample().displayOrder > b.GetSample().displayOrder);
        for (int i = 0; i < notices.Count; i++) notices[i].index = i;
    }

    public List<Notice> EnsureNotices()
    {
        if (notices == null || notices.Count < 1) BuildNotices();
        return notices;
    }

    public List<Notice> GetNotices() { return notices; }

    public void ClearNotices()
    {
        if (notices != null) notices.Clear();
    }

    // A row that does not parse gives no notice, so one bad row leaves the
    // others listed.
    public Notice CreateNotice(int sid)
    {
        NoticeSample row;
        try
        {
            row = NoticeSampleManager.GetInstance().GetSample(sid);
        }
        catch (ConfigException e)
        {
            Log.Warn("notice " + sid + " left out: " + e.Message);
            return null;
        }
        if (row == null) return null;
        switch (row.noticeType)
        {
            case 2: return new ExchangeNotice(sid);
            case 15:
            case 16: return new ProgressEventNotice(sid);
            case 17:
            case 18:
            case 1111: return new StartedNotice(sid);
            case 19: return new WeekdayNotice(sid);
            case 20: return new ThresholdNotice(sid);
            case 21: return new LevelTenNotice(sid);
            case 30: return new SelfTimedNotice(sid);
            case 31: return new DailyPackNotice(sid);
            case 40: return new OpenEndedNotice(sid);
            case 55: return new OneTimeNotice(sid);
            case 300: return new WindowedNotice(sid);
            case 1106: return new PhasedActivityNotice(sid);
            case 1107: return new PhasedActivityNoticeAlt(sid);
            default: return new Notice(sid);
        }
    }

    public Notice FindNotice(int sid)
    {
        return EnsureNotices().Find(n => n.sid == sid) ?? FindServerNotice(sid);
    }

    public Notice FindListedNotice(int sid)
    {
        return GetOpenNotices().Find(n => n.sid == sid && n.GetNoticeType() != 1111) ?? serverNotices.Find(n => n.sid == sid && n.GetNoticeType() != 1111);
    }

    public Notice FindNoticeByType(int type)
    {
        return EnsureNotices().Find(n => n.GetNoticeType() == type);
    }

    public Notice FindServerNotice(int sid)
    {
        return serverNotices.Find(n => n.sid == sid);
    }

    public List<Notice> GetOpenNotices()
    {
        return EnsureNotices().FindAll(n => n != null && n.IsOpen() && !hiddenSids.Contains(n.sid));
    }

    public bool HasOpenNoticeOfType(int type)
    {
        return GetOpenNotices().Exists(n => n.GetNoticeType() == type);
    }

    public int CountOpenTimedNotices()
    {
        return GetOpenNotices().FindAll(n => n.UsesTimeRule()).Count;
    }

    public List<NoticeSample> GetOpenKind1Samples()
    {
        List<NoticeSample> list = new List<NoticeSample>();
        foreach (Notice n in GetOpenNotices())
        {
            NoticeSample r = n.GetSample();
            if (r.HasFirstModeOne()) list.Add(r);
        }
        return list;
    }

    private static bool TypeIn(Notice n, params int[] types)
    {
        return Array.IndexOf(types, n.GetNoticeType()) >= 0;
    }

    public List<Notice> GetVisibleNotices()
    {
        List<Notice> list = EnsureNotices().FindAll(n => n != null && n.IsVipEnough() && n.IsOpen() && n.UsesTimeRule()
            && !hiddenSids.Contains(n.sid) && !TypeIn(n, 15, 16, 1107, 31));
        list.AddRange(serverNotices.FindAll(n => n.IsVipEnough() && n.IsOpen() && n.GetNoticeType() != 31));
        list.AddRange(moreServerNotices.FindAll(n => n.IsVipEnough() && n.IsOpen()));
        SortByActivityStart(list);
        return list;
    }

    // The notices the notice window announces on its first tab: those its
    // list of activities shows.
    public List<Notice> GetShownNotices() { return GetVisibleNotices(); }

    public List<Notice> GetSecondaryNotices()
    {
        List<Notice> list = EnsureNotices().FindAll(n => n != null && n.GetNoticeType() != 13 && n.IsOpen() && !hiddenSids.Contains(n.sid)
            && (!n.UsesTimeRule() || TypeIn(n, 15, 16, 31)));
        list.AddRange(serverNotices.FindAll(n => n.IsVipEnough() && n.IsOpen() && n.GetNoticeType() == 31));
        return list;
    }

    public void SortByActivityStart(List<Notice> list)
    {
        if (list.Count <= 1) return;
        BubbleSort(list, (a, b) =>
        {
            int[] ta = a.GetActivityTime(), tb = b.GetActivityTime();
            if (ta == null || tb == null)
            {
                EngineLog.Log(string.Format(UnsortedLogFormat, a.sid, b.sid));
                return false;
            }
            return tb[0] < ta[0];
        });
    }

    public int CountType1Notices()
    {
        return notices == null ? 0 : notices.FindAll(n => n.GetNoticeType() == 1).Count;
    }

    public int CountNoticesWithoutValue()
    {
        return notices == null ? 0 : notices.FindAll(n => n.value == 0).Count;
    }

    public static bool IsValueOne(Notice n) { return n.value == 1; }

    // Each element is [sid, value].
    // The notice list the server sends, a tuple of {sample id, value} notice
    // tuples. The lists are built first when missing or empty; each tuple is
    // read into the listed notice of its id, or into a new notice of the
    // type its row gives, which is then kept. The whole tuple is read before
    // the list changes, so a bad later tuple leaves every notice as it was.
    public void LoadNotices(ErlTerm tuple)
    {
        EnsureNotices();
        List<int[]> read = new List<int[]>();
        foreach (ErlTerm t in ReplyTerms.Elements(tuple, "notice list"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 2, "notice tuple");
            read.Add(new[] { ReplyTerms.Int(e[0], "notice sample id"), ReplyTerms.Int(e[1], "notice value") });
        }
        foreach (int[] r in read)
        {
            Notice n = notices.Find(x => x.sid == r[0]);
            if (n == null)
            {
                n = CreateNotice(r[0]);
                if (n == null) continue;
                n.index = notices.Count;
                notices.Add(n);
            }
            n.value = r[1];
        }
    }

    public void SetFirstLimit(int id, int[] pair)
    {
        if (firstLimits == null) firstLimits = new Dictionary<int, int[]>();
        firstLimits[id] = pair;
    }

    public void SetSecondLimit(int id, int[] pair)
    {
        if (secondLimits == null) secondLimits = new Dictionary<int, int[]>();
        secondLimits[id] = pair;
    }

    // The first listed notice of that sample id is released and dropped.
    public void DiscardNotice(int sid)
    {
        if (notices == null) return;
        Notice n = notices.Find(x => x.sid == sid);
        if (n == null) return;
        if (n is ServerNotice) ((ServerNotice)n).Unregister();
        notices.Remove(n);
        RefreshNoticeWindow();
    }

    // Whether the notice of that sample id has something to collect: the
    // mark its tab would show, or the count its list row would show.
    public bool HasPendingAward(int sid)
    {
        Notice n = FindNotice(sid);
        NoticeSample s = n == null ? null : n.GetSample();
        if (s == null) return false;
        int count;
        return NoticeTabButton.MarkFor(s.noticeType, s, n, out count) == NoticeTabButton.Mark.Shown
            || NoticeBannerItem.BadgeCount(n, s.noticeType) > 0;
    }

    // The notices the player has opened from their list rows this session.
    public List<int> seenSids = new List<int>();

    public void MarkNoticeSeen(int sid)
    {
        if (!seenSids.Contains(sid)) seenSids.Add(sid);
    }

    public bool IsNoticeSeen(int sid) { return seenSids.Contains(sid); }

    public void MarkNoticeValue(int sid)
    {
        if (notices == null) return;
        foreach (Notice n in notices) if (n.sid == sid) n.value = 1;
    }

    public string GetNoticeIdText()
    {
        BuildNotices();
        return string.Join(ModelTexts.NoticeIdSeparator, notices.ConvertAll(n => n.sid.ToString()).ToArray());
    }

    public void SetNoticeHidden(int sid, bool show)
    {
        bool hidden = hiddenSids.Contains(sid);
        if (hidden && show) hiddenSids.Remove(sid);
        else if (!hidden && !show) hiddenSids.Add(sid);
        RefreshNoticeWindow();
    }

    private static void RefreshNoticeWindow()
    {
        NoticeWindow w = WindowManager.get_Instance().FindWindow<NoticeWindow>();
        if (w != null) w.refreshCount++;
    }

    // Drops the listed notice of that id; the list is not built for it.
    public void RemoveNotice(int sid)
    {
        if (notices != null) notices.RemoveAll(n => n != null && n.sid == sid);
    }

    public void RemoveServerNotice(int sid)
    {
        Notice n = FindServerNotice(sid);
        if (n == null) return;
        if (n is ServerNotice) ((ServerNotice)n).Unregister();
        serverNotices.Remove(n);
        RefreshNoticeWindow();
    }

    public void RemoveMoreServerNotice(int sid)
    {
        Notice n = moreServerNotices.Find(x => x.sid == sid);
        if (n == null) return;
        if (n is ServerNotice) ((ServerNotice)n).Unregister();
        moreServerNotices.Remove(n);
        RefreshNoticeWindow();
    }

    public void PutExchangeValue(int id, int[] window)
    {
        if (exchangeValues == null) exchangeValues = new IntHashMap();
        exchangeValues.Put(id, window);
    }

    public int[] GetExchangeValue(int id)
    {
        return exchangeValues == null ? null : exchangeValues.Get(id) as int[];
    }

    // None known counts as something left.
    public int GetDailyRemaining() { return dailyStateKnown ? dailyRemaining : 1; }
    public bool IsRewardFlagClear() { return !rewardFlag; }

    // The timed claim's window is running and nothing was claimed in it.
    public bool IsTimedEntryOpen(int now)
    {
        int[] t = timedClaimTimes;
        return t != null && t.Length > 3 && t[1] < now && now < t[2] && t[3] <= 0;
    }

    // The progress events of types 15 and 16 that have their award to
    // claim now.
    public int CountClaimableTimedNotices()
    {
        int n = 0;
        foreach (int type in new int[] { 15, 16 })
        {
            ProgressEventNotice notice = FindNoticeByType(type) as ProgressEventNotice;
            if (notice != null && notice.HasClaimable()) n++;
        }
        return n;
    }

    public int[] GetCounters() { return counters; }
    public void SetCounters(int[] values) { counters = values; }
    public int GetAlchemyCount() { return alchemyCount; }
    public void SetAlchemyCount(int n) { alchemyCount = n; }
    public void AddAlchemyCount(int n) { alchemyCount += n; }

    private static int Level() { return PlayerManager.GetInstance().player.level; }

    public int GetAlchemyYield() { return alchemyCount * 500 + Level() * 50 + 10000; }

    public int GetAlchemyYieldAfter(int n) { return (n + alchemyCount) * 500 + Level() * 50 + 10000; }

    public int GetAlchemyPrice(int free) { return Math.Max(alchemyCount / 2 * 2 - free, 0); }

    public int GetAlchemyTotalPrice(int n, int free)
    {
        int sum = 0;
        for (int i = 0; i < n; i++) sum += Math.Max((alchemyCount + i) / 2 * 2 - free, 0);
        return sum;
    }

    // The eleventh privilege number of the player's VIP level is free.
    public int GetAlchemyPriceForVip()
    {
        int vip = PlayerManager.GetInstance().player.vipLevel;
        int free = 0;
        if (vip > 0)
        {
            VipSample s = VipManager.GetInstance().GetVipSample(vip);
            if (s != null && s.privileges != null && s.privileges.Length > 10) free = s.privileges[10];
        }
        return GetAlchemyPrice(free);
    }

    public int GetSwitchState() { return switchOn ? 0 : 1; }

    // The VIP exchange prizes' claim state: 0 claimable, else 1.
    public int GetClaimState() { return GetSwitchState(); }

    public int[] VipExchangeEndDate() { return vipExchangeEndDate; }

    public int FindAlertNotice(int[] types)
    {
        int m = 0;
        int now = GameUtil.GetServerTimeSeconds();
        foreach (int t in types)
        {
            Notice n = FindNoticeByType(t);
            if (n == null) continue;
            NoticeSample r = n.GetSample();
            switch (t)
            {
                case 2:
                    m = ExchangeManager.GetInstance().GetAvailableNoticeOffers(IdListContent.IdsOf(r), r.noticeType, now).Count;
                    break;
                case 8:
                    if (GetAlchemyPriceForVip() < 1) m = 1;
                    break;
                case 11:
                    if (GetSwitchState() == 0) m = 1;
                    break;
                case 12:
                    LevelInfoManager l = LevelInfoManager.GetInstance();
                    int second = (int)(((long)now + 28800) % 86400);
                    if (Level() >= r.number5 && l.GetWindowStart() < second && second < l.GetWindowEnd() && now > l.GetClaimableAfter()) m = 1;
                    break;
            }
            if (m > 0) return n.sid;
        }
        return 0;
    }

    public static bool HasExchangeableOffer(int ignored, int sid)
    {
        NoticeSample r = NoticeSampleManager.GetInstance().GetSample(sid);
        if (r == null || r.noticeType != 2) return false;
        ExchangeManager x = ExchangeManager.GetInstance();
        List<Exchange> offers = x.GetSortedNoticeOffers(IdListContent.IdsOf(r), r.noticeType);
        int now = GameUtil.GetServerTimeSeconds();
        for (int i = 1; i < offers.Count; i++)
        {
            ExchangeSample s = offers[i].GetSample();
            if (s != null && x.AreConditionsMet(s) && x.HasEnoughCosts(s) && x.IsInTimeWindow(offers[i], now)) return true;
        }
        return false;
    }

    public int CountExchangeOffers(int time, int type)
    {
        Notice n = FindNoticeByType(type);
        if (n == null) return 0;
        return ExchangeManager.GetInstance().GetAvailableNoticeOffers(IdListContent.IdsOf(n.GetSample()), type, time).Count;
    }
}
