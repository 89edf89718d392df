// The page of a data notice: the player's gems, the notice's goods and a
// countdown to its start, then to its end. The notice's data is asked for
// first; the countdown ticks each second until the activity ends or the
// page goes. The goods rows are made from the page's own row; a purchase
// asks the data again and fills them anew. Its draw button opens the
// notice's own window, where the Sunday draw is.
using System;
using NuvraEngine;

public class CountdownNoticePanel : BehaviourBase, IGoodsOfferHost
{
    public const string NoLimitKey = "notice_countdown_no_limit";
    public const string StartsInKey = "notice_countdown_starts_in";
    public const string EndsInKey = "notice_countdown_ends_in";
    public const string EndedKey = "notice_countdown_ended";
    public const string DrawOpenName = "sunday_draw_open";

    public NoticeActivityListView list;
    [NonSerialized] public Notice notice;
    public UITextLabel countdownLabel;
    public UITextLabel balanceLabel;
    [NonSerialized] public int holder;
    [NonSerialized] public object noticeData;
    [NonSerialized] public Timer timer;
    // The notice's activity time as the last tick read it: start and end in
    // server seconds; null when the notice has none.
    [NonSerialized] public int[] timeRecord;
    // The goods row the list makes its rows from.
    public GameObject itemPrefab;
    // The window the page is shown in; it owns the rows' buttons.
    [NonSerialized] public WindowBase ownerWindow;

    public NoticeShopRecord ShopRecord { get { return noticeData as NoticeShopRecord; } }
    public Notice OfferNotice { get { return notice; } }
    public WindowBase ButtonOwner { get { return ownerWindow; } }
    public bool IsGone { get { return this == null; } }
    public void ReloadOffers() { Reinit(); }

    public void Init(Notice notice, int holder)
    {
        this.notice = notice;
        this.holder = holder;
        ShowBalance();
        if (notice == null) return;
        PortRegistry.get_Instance().GetPort<NoticeDataPort>().Access(notice.sid, OnNoticeData);
    }

    public void Reinit() { Init(notice, holder); }

    // The page's own buttons: the draw button opens the notice's window over
    // the notices, whose close comes back to them; the goods rows answer
    // their own buttons.
    public void OnClick(GameObject button)
    {
        if (button == null || button.name != DrawOpenName || notice == null) return;
        Notice shown = notice;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<HappySundayWindow>(delegate(HappySundayWindow w) { w.Init(shown); });
    }

    public void OnNoticeData()
    {
        if (this == null || notice == null) return;
        noticeData = NoticeDataManager.GetInstance().GetData(notice.sid);
        ShowBalance();
        StartTimer();
        if (list == null) return;
        list.Init(notice, this, this);
        list.Reload();
    }

    // After a purchase the balance is the one the purchase left.
    private void ShowBalance()
    {
        if (balanceLabel != null) balanceLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
    }

    public void StartTimer()
    {
        if (timer == null)
        {
            timer = TimerManager.get_Instance().CreateTimer(1000);
            timer.SetOnTick(Tick);
        }
        timer.Start(true);
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    // From the start second on the activity counts to its end; at the end
    // second it has ended and the countdown stops.
    public void Tick()
    {
        if (this == null)
        {
            StopTimer();
            return;
        }
        timeRecord = notice == null ? null : notice.GetActivityTime();
        string text;
        long now = GameUtil.GetServerTimeSeconds();
        if (timeRecord == null || timeRecord.Length < 2 || (timeRecord[0] == 0 && timeRecord[1] == 0)) text = GetText(NoLimitKey);
        else if (now < timeRecord[0]) text = GetText(StartsInKey, TimeKit.FormatDuration(timeRecord[0] - now));
        else if (now < timeRecord[1]) text = GetText(EndsInKey, TimeKit.FormatDuration(timeRecord[1] - now));
        else
        {
            text = GetText(EndedKey);
            StopTimer();
        }
        if (countdownLabel != null) countdownLabel.text = text;
    }

    void OnDestroy() { StopTimer(); }
}
