// Shows one activity notice of kind 19 or 30. Kind 19 lists the weekday
// awards of the server day with the player's progress and a claim button
// each; kind 30 asks for the notice's data and counts down to the start or
// the end of the activity's second phase.
using System;
using NuvraEngine;

public class HappySundayWindow : WindowBase, IGoodsOfferHost
{
    public const int WeekdayKind = 19;
    public const int TimedKind = 30;
    public const int WeekdayHeight = 690;
    public const int TimedHeight = 780;
    public const string CloseName = "close";
    public const string AlwaysOpenTextKey = "sunday_always_open";
    public const string StartsInTextKey = "sunday_starts_in";
    public const string EndsInTextKey = "sunday_ends_in";
    public const string EndedTextKey = "sunday_ended";
    public const long CountdownMs = 1000;
    // The two shared UI bundles, and the bundle of each kind.
    public const string SharedFirstBundle = "ui_common";
    public const string SharedSecondBundle = "icon_notice";
    public const string WeekdayBundle = "ui_sunday_weekday";
    public const string TimedBundle = "ui_sunday_offers";
    // The day count's unit: 120 seconds times 24, kept as the server counts
    // it, not a calendar day.
    public const int DayUnitA = 120;
    public const int DayUnitB = 24;

    public GameObject itemPrefab;
    public UIChildLayout grid;
    // The bundles' requesters: the two shared ones, then the kind's.
    public GameObject[] bundleHolders = new GameObject[0];
    public UIWidget background;
    public UITextLabel countdownLabel;
    public UITextLabel balanceLabel;
    public GameObject[] layoutObjects = new GameObject[0];
    // The kind-30 rows: one goods of the notice's shop each.
    public GameObject goodsRowPrefab;
    [NonSerialized] public NoticeShopRecord timedData;
    [NonSerialized] public System.Collections.Generic.List<NoticeGoods> timedEntries = new System.Collections.Generic.List<NoticeGoods>();
    [NonSerialized] public Timer countdown;
    [NonSerialized] public Notice notice;
    [NonSerialized] public int kind;
    // How often the weekday list was built.
    [NonSerialized] public int builds;
    // The kind-30 data replies read so far.
    [NonSerialized] public int dataReplies;

    // ((now - open) / 120) / 24, both whole divisions.
    public static long DayCount(long now, long serverOpen) { return (now - serverOpen) / DayUnitA / DayUnitB; }

    // 0 Sunday .. 6 Saturday, from the whole days since the calendar origin
    // (a Monday).
    public static int WeekdayOf(DateTime date) { return (int)((date.Ticks / TimeSpan.TicksPerDay + 1) % 7); }

    public static bool IsListed(WeekdayAwardSample record, int weekday, long dayCount)
    {
        return record != null && record.weekday == weekday && dayCount >= MinimumDays(record);
    }

    // The record's target count and minimum day count, its first and second
    // plain number.
    public static int TargetOf(WeekdayAwardSample record) { return record.number1; }
    public static int MinimumDays(WeekdayAwardSample record) { return record.number3; }

    public enum Phase { AlwaysOpen, StartsIn, EndsIn, Ended }

    // Where the second phase stands: at its start it has begun, at its end
    // it is over.
    public static Phase PhaseAt(int firstEnd, int start, int end, int now)
    {
        if (firstEnd == 0) return Phase.AlwaysOpen;
        if (now < start) return Phase.StartsIn;
        if (now >= end) return Phase.Ended;
        return Phase.EndsIn;
    }

    public void Init(Notice shown)
    {
        notice = shown;
        LoadBundles(bundleHolders, SharedFirstBundle, SharedSecondBundle);
        NoticeSample sample = shown == null ? null : shown.GetSample();
        kind = sample == null ? 0 : sample.noticeType;
        if (kind == WeekdayKind)
        {
            LoadBundles(bundleHolders, null, null, WeekdayBundle);
            SetLayout(WeekdayHeight, false, true, false);
        }
        else if (kind == TimedKind)
        {
            LoadBundles(bundleHolders, null, null, TimedBundle);
            SetLayout(TimedHeight, true, false, true);
            if (balanceLabel != null) balanceLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
        }
    }

    // Bundle i for holder i; a name left null or a missing holder asks nothing.
    public static void LoadBundles(GameObject[] holders, params string[] names)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources == null || holders == null) return;
        for (int i = 0; i < names.Length && i < holders.Length; i++)
            if (names[i] != null && holders[i] != null) resources.LoadBundle(names[i], holders[i]);
    }

    private void SetLayout(int height, params bool[] shown)
    {
        if (background != null) background.height = height;
        for (int i = 0; i < layoutObjects.Length && i < shown.Length; i++)
            if (layoutObjects[i] != null) layoutObjects[i].SetActive(shown[i]);
    }

    public override void OnBegin() { Show(); }

    public void Reload() { Show(); }

    public NoticeShopRecord ShopRecord { get { return timedData; } }
    public Notice OfferNotice { get { return notice; } }
    public WindowBase ButtonOwner { get { return this; } }
    public bool IsGone { get { return isDestroyed; } }
    public void ReloadOffers() { Reload(); }

    public void Show()
    {
        if (kind == WeekdayKind)
        {
            PortRegistry.get_Instance().GetPort<HappySundayInfoPort>().Access(delegate(int value, System.Collections.Generic.List<int> claimed)
            {
                WeekdayRewardManager.GetInstance().OnReply(value, claimed);
                BuildList();
            });
        }
        else if (kind == TimedKind && notice != null)
            PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(notice.sid, OnTimedData);
        MaskWindow.Unlock();
    }

    // Each build starts from an empty grid, so a second show lists the day's
    // awards once.
    public void BuildList()
    {
        if (grid == null || itemPrefab == null || this == null) return;
        builds++;
        BuildAwardRows(grid, itemPrefab, this);
    }

    // The day's weekday awards as rows under the grid, for the window and
    // the stand-alone list alike: the grid is emptied first (its template
    // stays), then one row per award of today's weekday whose day count the
    // server has reached.
    public static void BuildAwardRows(UIChildLayout grid, GameObject itemPrefab, WindowBase owner)
    {
        Transform t = grid.transform;
        for (int i = t.childCount - 1; i >= 0; i--)
        {
            GameObject child = t.GetChild(i).gameObject;
            if (child != itemPrefab) Destroy(child);
        }
        int now = GameUtil.GetServerTimeSeconds();
        long days = DayCount(now, GameUtil.serverBaseTime);
        int weekday = WeekdayOf(TimeKit.FromSeconds(now));
        WeekdayAwardSampleManager table = WeekdayAwardSampleManager.GetInstance();
        foreach (int id in table.GetAllSids())
        {
            WeekdayAwardSample record = table.GetSample(id);
            if (!IsListed(record, weekday, days)) continue;
            GameObject row = UIToolkitUtil.AddChild(grid.gameObject, itemPrefab);
            row.name = record.sid.ToString();
            row.transform.localScale = Vector3.one;
            row.SetActive(true);
            row.GetComponent<HappySundayAwardItem>().Fill(record, owner);
        }
        grid.Reposition();
    }

    // The kind-30 reply: the notice's shop record, the countdown, and one
    // row per goods of the notice's groups. Rows made before are filled
    // again in order and only as many as there are goods stay shown, so a
    // row left over from a longer list never shows old goods; rows are made
    // only for goods past the ones already there. A goods the table lacks
    // gets no row.
    public void OnTimedData()
    {
        if (this == null || notice == null) return;
        dataReplies++;
        timedData = NoticeDataManager.GetInstance().GetData(notice.sid) as NoticeShopRecord;
        StartCountdown();
        NoticeSample sample = notice.GetSample();
        GoodsGroupsContent groups = sample == null ? null : sample.content as GoodsGroupsContent;
        timedEntries = groups == null ? new System.Collections.Generic.List<NoticeGoods>()
            : NoticeDataManager.GetInstance().GetGoodsEntries(groups.groups);
        timedEntries.RemoveAll(g => g.GetSample() == null);
        if (balanceLabel != null) balanceLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
        if (grid == null || goodsRowPrefab == null) return;
        Transform t = grid.transform;
        int made = 0;
        for (int i = 0; i < t.childCount; i++)
        {
            ActivityGoodsItem row = t.GetChild(i).GetComponent<ActivityGoodsItem>();
            if (row == null || t.GetChild(i).gameObject == goodsRowPrefab) continue;
            row.ownerWindow = this;
            bool used = made < timedEntries.Count;
            row.gameObject.SetActive(used);
            if (used) row.Init(timedEntries[made]);
            made++;
        }
        for (int i = made; i < timedEntries.Count; i++)
        {
            GameObject o = UIToolkitUtil.AddChild(grid.gameObject, goodsRowPrefab);
            o.name = timedEntries[i].sid.ToString();
            o.transform.localScale = Vector3.one;
            o.SetActive(true);
            ActivityGoodsItem row = o.GetComponent<ActivityGoodsItem>();
            row.ownerWindow = this;
            row.Init(timedEntries[i]);
        }
        grid.Reposition();
    }

    public void StartCountdown()
    {
        if (this == null) return;
        UpdateCountdown();
        if (countdown != null || PhaseNow() == Phase.Ended) return;
        countdown = TimerManager.get_Instance().CreateTimer(CountdownMs);
        countdown.SetOnTick(UpdateCountdown);
        countdown.Start();
    }

    private TimeActivity Record()
    {
        SelfTimedNotice timed = notice as SelfTimedNotice;
        if (timed != null) return timed.GetTimeActivity();
        CachedWindowNotice held = notice as CachedWindowNotice;
        if (held != null && held.timeActivity != null) held.timeActivity.Refresh();
        return held == null ? null : held.timeActivity;
    }

    private Phase PhaseNow()
    {
        TimeActivity r = Record();
        if (r == null) return Phase.AlwaysOpen;
        return PhaseAt(r.GetDisplayEnd(), r.GetActivityStart(), r.GetActivityEnd(), GameUtil.GetServerTimeSeconds());
    }

    // Also the countdown's tick: a window gone from the engine stops it.
    public void UpdateCountdown()
    {
        if (this == null || countdownLabel == null)
        {
            StopCountdown();
            return;
        }
        TimeActivity r = Record();
        if (r == null) return;
        int now = GameUtil.GetServerTimeSeconds();
        switch (PhaseAt(r.GetDisplayEnd(), r.GetActivityStart(), r.GetActivityEnd(), now))
        {
            case Phase.AlwaysOpen: countdownLabel.text = GetText(AlwaysOpenTextKey); break;
            case Phase.StartsIn: countdownLabel.text = GetText(StartsInTextKey, TimeKit.FormatDuration(r.GetActivityStart() - now)); break;
            case Phase.EndsIn: countdownLabel.text = GetText(EndsInTextKey, TimeKit.FormatDuration(r.GetActivityEnd() - now)); break;
            default:
                countdownLabel.text = GetText(EndedTextKey);
                StopCountdown();
                break;
        }
    }

    public void StopCountdown()
    {
        if (countdown == null) return;
        TimerManager.get_Instance().RemoveTimer(countdown);
        countdown = null;
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopCountdown();
    }

    protected override void OnDestroyed()
    {
        StopCountdown();
        base.OnDestroyed();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
