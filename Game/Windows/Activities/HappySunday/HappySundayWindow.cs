// Shows one activity notice of kind 19 or 30. Kind 19 lists the weekday
// awards of the server day with the player's progress and a claim button
// each; kind 30 asks for the notice's data and counts down to the start or
// the end of the activity's second phase, and holds the Sunday draw: the
// card this week's next draw gives, the draws made this week and the draws
// a week allows, and the Draw button, whose card flies into the drawn slot.
using System;
using NuvraEngine;

public class HappySundayWindow : WindowBase, IGoodsOfferHost
{
    public const int WeekdayKind = 19;
    public const int TimedKind = 30;
    public const int WeekdayHeight = 690;
    public const int TimedHeight = 780;
    public const string CloseName = "close";
    public const string DrawName = "sunday_draw";
    public const string DrawsMadeTextKey = "sunday_draws_made";
    public const string DrawsAllowedTextKey = "sunday_draws_allowed";
    // The card pictures' bundles, by icon id.
    public const string CardIconPrefix = "icon/";
    public const float RevealSeconds = 0.8f;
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

    // The Sunday draw: the award grid of the card the next draw gives, made
    // from its item prefab; the reveal card that flies from where it stands
    // to the drawn slot; the two counters' labels; the draw section itself.
    public UIChildLayout awardGrid;
    public GameObject awardItemPrefab;
    public GameObject revealCard;
    public UITextureImage revealTexture;
    public UIAtlasSprite revealFrame;
    public GameObject targetSlot;
    public UITextureImage slotTexture;
    public UIAtlasSprite slotFrame;
    public UITextLabel drawsMadeLabel;
    public UITextLabel drawsAllowedLabel;
    [NonSerialized] public Vector3 revealStart;
    [NonSerialized] public NoticeShopRecord noticeData;
    [NonSerialized] public System.Collections.Generic.List<PrizeSample> awardList = new System.Collections.Generic.List<PrizeSample>();
    // The draws made this week and the draws a week allows, as the state
    // reply gave them.
    [NonSerialized] public int firstCounter;
    [NonSerialized] public int secondCounter;
    // The cards revealed in this window.
    [NonSerialized] public int reveals;
    [NonSerialized] public GoodsListKind1 shopValue;
    [NonSerialized] public Card revealed;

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
            SetLayout(WeekdayHeight, false, true, false, false);
        }
        else if (kind == TimedKind)
        {
            LoadBundles(bundleHolders, null, null, TimedBundle);
            SetLayout(TimedHeight, true, false, true, true);
            if (revealCard != null)
            {
                revealStart = revealCard.transform.localPosition;
                revealCard.SetActive(false);
            }
            if (targetSlot != null) targetSlot.SetActive(false);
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

    // The offers' window asks the draw's state first, once as it opens; a
    // reload asks only the notice's data.
    public override void OnBegin()
    {
        if (kind != TimedKind || notice == null)
        {
            Show();
            return;
        }
        HappySundayWindow self = this;
        RequestShop(delegate { if (self != null) self.Show(); });
    }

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
        {
            RequestNotice();
            return;
        }
        MaskWindow.Unlock();
    }

    // The notice's data: the goods rows, then the draw's award grid.
    public void RequestNotice()
    {
        if (this == null || notice == null) return;
        HappySundayWindow self = this;
        int id = notice.sid;
        PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(id, delegate
        {
            if (self == null) return;
            self.OnTimedData();
            self.OnNoticeReply(id);
        });
        MaskWindow.Unlock();
    }

    // The notice reply: the notice's data when it is a shop record, the
    // header, and the award grid. Children the grid has already are filled
    // again in order, as many as there are awards; only an empty grid gets
    // new items.
    public void OnNoticeReply(int noticeId)
    {
        noticeData = NoticeDataManager.GetInstance().GetData(noticeId) as NoticeShopRecord;
        RefreshHeader();
        awardList = DrawAwards(NoticeManager.GetInstance().sundayState);
        if (awardGrid == null || awardItemPrefab == null) return;
        Transform t = awardGrid.transform;
        System.Collections.Generic.List<PrizeItem> items = new System.Collections.Generic.List<PrizeItem>();
        for (int i = 0; i < t.childCount; i++)
        {
            GameObject child = t.GetChild(i).gameObject;
            PrizeItem item = child == awardItemPrefab ? null : child.GetComponent<PrizeItem>();
            if (item != null) items.Add(item);
        }
        if (items.Count > 0)
        {
            for (int i = 0; i < awardList.Count && i < items.Count; i++) items[i].SetPrize(awardList[i]);
        }
        else
        {
            foreach (PrizeSample award in awardList)
            {
                GameObject o = UIToolkitUtil.AddChild(awardGrid.gameObject, awardItemPrefab);
                o.name = award.sid.ToString();
                o.transform.localScale = Vector3.one;
                o.SetActive(true);
                o.GetComponent<PrizeItem>().SetPrize(award);
            }
        }
        awardGrid.Reposition();
    }

    // The award of the draw: the card the next draw gives, the third number
    // of the Sunday state; none while the state names no card.
    public static System.Collections.Generic.List<PrizeSample> DrawAwards(int[] state)
    {
        System.Collections.Generic.List<PrizeSample> list = new System.Collections.Generic.List<PrizeSample>();
        if (state != null && state.Length == HappySundayStatePort.StateLength && state[2] > 0)
            list.Add(PrizeSample.ConstructFromValues(PrizeSample.TypeCard, state[2], 1));
        return list;
    }

    public void RefreshHeader()
    {
        if (balanceLabel != null) balanceLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
    }

    // The draw's state, then the plain shop's goods; the state reply sets
    // the two counters and the shop reply keeps the shop's goods before the
    // caller's callback.
    public void RequestShop(Action callback)
    {
        HappySundayWindow self = this;
        PortRegistry.get_Instance().GetPort<HappySundayStatePort>().Access(delegate
        {
            if (self == null) return;
            int[] state = NoticeManager.GetInstance().sundayState;
            self.OnStateReply(new[] { state[3].ToString(), state[1].ToString() });
            PortRegistry.get_Instance().GetPort<ShopListPort>().Access(delegate
            {
                if (self == null) return;
                self.OnShopReply(callback);
            });
        });
    }

    // The state reply: the draws made this week, then the draws a week
    // allows.
    public void OnStateReply(string[] reply)
    {
        if (reply == null || reply.Length == 0) return;
        firstCounter = GameUtil.ParseInt(reply[0]);
        if (reply.Length > 1) secondCounter = GameUtil.ParseInt(reply[1]);
        if (drawsMadeLabel != null) drawsMadeLabel.text = GetText(DrawsMadeTextKey, firstCounter.ToString());
        if (drawsAllowedLabel != null) drawsAllowedLabel.text = GetText(DrawsAllowedTextKey, secondCounter.ToString());
    }

    public void OnShopReply(Action callback)
    {
        shopValue = ShopManager.GetInstance().GetKind1Goods();
        if (callback != null) callback();
    }

    // A draw: the server gives the card the state names; on its answer the
    // card is revealed, counted, and the state asked again. A refusal is
    // the port's to say.
    public void Draw()
    {
        PrizeSample award = awardList.Count > 0 ? awardList[0] : null;
        if (award == null) return;
        HappySundayWindow self = this;
        PortRegistry.get_Instance().GetPort<HappySundayCountClaimPort>().Access(delegate
        {
            if (self == null) return;
            self.RevealCard(award);
            self.CountReveal();
            self.RequestShop(delegate { if (self != null) self.Show(); });
        });
    }

    // The first step: the reveal card stands at its start with the drawn
    // card's picture and flies to the drawn slot, growing to its size; the
    // second step follows the growth's end.
    public void RevealCard(PrizeSample award)
    {
        if (revealCard == null || targetSlot == null) return;
        revealCard.transform.localPosition = revealStart;
        revealed = CardManager.GetInstance().CreateCardBySid(award.sid);
        string path = CardIconPrefix + revealed.GetIconId();
        LoadTexture(path, revealTexture);
        if (revealFrame != null) revealFrame.spriteName = "";
        revealCard.SetActive(true);
        UIPositionAnimator.Begin(revealCard, RevealSeconds, targetSlot.transform.localPosition);
        UIScaleAnimator grow = UIScaleAnimator.Begin(revealCard, RevealSeconds, Vector3.one);
        HappySundayWindow self = this;
        UIEventCallback.Add(grow.finishCallbacks, delegate { if (self != null) self.LandCard(path); });
    }

    // The second step: the picture stands in the drawn slot and the reveal
    // card shrinks away.
    public void LandCard(string path)
    {
        LoadTexture(path, slotTexture);
        if (slotFrame != null) slotFrame.spriteName = "";
        if (revealCard != null)
        {
            revealCard.transform.localScale = Vector3.zero;
            revealCard.SetActive(false);
        }
        if (targetSlot != null) targetSlot.SetActive(true);
    }

    public void CountReveal() { reveals++; }

    private static void LoadTexture(string path, UITextureImage holder)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null && holder != null) resources.LoadBundle(path, holder);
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
        else if (buttonName == DrawName) Draw();
        MaskWindow.Unlock();
    }
}
