using System;
using NuvraEngine;

// One activity notice of the list: its icon, name and period, a marker while
// it is not open and a badge with what waits to be collected. A tap turns
// off the highlight of every row and opens the window of the notice's
// window type with the notice; a notice whose type has no window of its
// own shows its detail instead, whose entry shows its page in the window.
public class NoticeBannerItem : ButtonBase
{
    public const string IconFolder = "notice_icon/";
    public const string DateFormat = "yyyy-MM-dd";
    public const string PeriodSeparator = " ~ ";
    public const string NoScheduleKey = "notice_row_always_open";
    public const int LadderKind = 1106;
    public const int LadderCompanionId = 1107;

    [NonSerialized] public NoticeSample sample;
    public UITextLabel nameLabel;
    public UITextLabel timeLabel;
    public GameObject iconTexture;
    public GameObject closedMarker;
    public UITextLabel badgeLabel;
    [NonSerialized] public Notice notice;
    public GameObject highlight;
    // The detail the notice list shows for a notice without a window.
    public GameObject detail;
    public UITextLabel detailLabel;
    public ButtonBase enterButton;
    [NonSerialized] public object value;
    // The list that made the row (else the one on its parent object).
    [NonSerialized] public NoticeItemList list;
    // What the marker, the badge and the highlight show, kept with their
    // objects.
    [NonSerialized] public bool closedShown;
    [NonSerialized] public bool badgeShown;
    [NonSerialized] public bool highlightShown = true;
    // How often the badge was worked out, and the window the last tap
    // opened (null when it opened none).
    [NonSerialized] public int badgeUpdates;
    [NonSerialized] public string openedWindow;

    public void SetOwner(WindowBase owner, object ownerValue)
    {
        value = ownerValue;
        SetOwnerWindow(owner);
        if (enterButton != null) enterButton.SetOwnerWindow(owner);
    }

    public void SetNotice(Notice shown)
    {
        notice = shown;
        sample = shown == null ? null : shown.GetSample();
        Refresh();
        ShowDetail(false);
    }

    public void Refresh()
    {
        // A notice the server defines names itself by a text key, as on its tab.
        if (nameLabel != null) nameLabel.text = sample == null ? "" : NoticeTabButton.CaptionOf(sample.name);
        if (detailLabel != null) detailLabel.text = sample == null ? "" : sample.text3;
        if (sample == null) return;
        ResourcesManager resources = iconTexture == null ? null : ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(IconFolder + NoticeTabButton.GetIconName(sample.noticeType), iconTexture);
        if (notice != null && !notice.UsesTimeRule())
        {
            if (timeLabel != null) timeLabel.text = TextTableManager.GetInstance().GetText(NoScheduleKey);
        }
        else if (notice != null)
        {
            int[] period = Period(notice, sample);
            if (period != null && timeLabel != null) timeLabel.text = FormatPeriod(period[0], period[1]);
            closedShown = !notice.IsOpen();
            if (closedMarker != null) closedMarker.SetActive(closedShown);
        }
        UpdateBadge();
    }

    // The notice's own {start, end}, else its schedule record's, else none.
    public static int[] Period(Notice n, NoticeSample s)
    {
        int[] own = n.GetActivityTime();
        if (own != null && own.Length >= 2) return own;
        TimeActivity record = s == null ? null : TimeActivity.CreateByKey(s.timeKey);
        return record == null ? null : new[] { record.GetActivityStart(), record.GetActivityEnd() };
    }

    public static string FormatPeriod(int start, int end)
    {
        return TimeKit.FormatDate(start, DateFormat) + PeriodSeparator + TimeKit.FormatDate(end, DateFormat);
    }

    public int Type { get { return sample == null ? 0 : sample.noticeType; } }

    // The count of what waits to be collected, by window type.
    public static int BadgeCount(Notice n, int type)
    {
        switch (type)
        {
            case 19: return WeekdayRewardManager.GetInstance().CountClaimableKnown();
            case NoticeWindow.PrizeOfferKind:
            case NoticeWindow.PrizeActivityKind:
                ServerNotice own = n as ServerNotice;
                return own == null ? 0 : own.CountOwnClaimable();
            default: return 0;
        }
    }

    // The badge shows a count above 0 and hides otherwise. Working it out
    // leaves the screen lock alone: a row filled while another tap holds
    // the lock must not free it.
    public void UpdateBadge()
    {
        badgeUpdates++;
        int count = notice == null ? 0 : BadgeCount(notice, Type);
        badgeShown = count > 0;
        if (badgeLabel == null) return;
        if (badgeShown) badgeLabel.text = count.ToString();
        if (badgeLabel.GetInstanceID() != 0) badgeLabel.gameObject.SetActive(badgeShown);
    }

    // The base step has run the window's handler; the list turns off every
    // row's highlight, then the notice's window opens. The lock the tap
    // took stays until that window's opening frees it.
    public override void DoClickCallback()
    {
        base.DoClickCallback();
        NoticeItemList list = List();
        if (list != null) list.TurnOffHighlights();
        openedWindow = notice == null ? null : OpenWindowOf(notice, this);
        if (openedWindow != null) return;
        if (notice != null && list != null)
        {
            list.CollapseAll();
            list.VisitAll();
            ShowDetail(true);
        }
        MaskWindow.Unlock();
    }

    // Opens the window of the notice's window type, handing it the notice;
    // answers the window's name, or null for a type without one.
    public static string OpenWindowOf(Notice shown, NoticeBannerItem row)
    {
        WindowManager windows = WindowManager.get_Instance();
        NoticeSample s = shown.GetSample();
        int type = s == null ? 0 : s.noticeType;
        switch (type)
        {
            case NoticeWindow.ExchangePanelKind:
            case NoticeWindow.PrizeOfferKind:
            case NoticeWindow.PrizeActivityKind:
            case NoticeWindow.ExchangeKind:
                WindowBase owner = row == null ? null : row.ownerWindow;
                windows.OpenWindowWithCallback<NoticeActivityExchangeWindow>(delegate(NoticeActivityExchangeWindow w)
                {
                    w.Init(shown, owner);
                    if (row != null && (type == NoticeWindow.PrizeOfferKind || type == NoticeWindow.PrizeActivityKind))
                        w.onClosedCallbacks.Add(delegate { if (row != null) row.UpdateBadge(); });
                });
                if (type == NoticeWindow.PrizeOfferKind) MaskWindow.Unlock();
                return "NoticeActivityExchangeWindow";
            case 5:
                windows.OpenPopupWithCallback<DiscountSeverNoticeGuideWindow>(delegate(DiscountSeverNoticeGuideWindow w) { w.ShowNoticeA(shown); });
                return "DiscountSeverNoticeGuideWindow";
            case 6:
                windows.OpenPopupWithCallback<DiscountSeverNoticeGuideWindow>(delegate(DiscountSeverNoticeGuideWindow w) { w.ShowNoticeB(shown); });
                return "DiscountSeverNoticeGuideWindow";
            case NoticeWindow.LuckyDrawKind:
            case NoticeWindow.LuckyDrawEntryKind:
                windows.OpenWindowHidePreviousWithCallback<LuckyActivtyDrawWindow>(delegate(LuckyActivtyDrawWindow w) { w.Init(shown); });
                return "LuckyActivtyDrawWindow";
            case HappySundayWindow.WeekdayKind:
            case HappySundayWindow.TimedKind:
                windows.OpenWindowWithCallback<HappySundayWindow>(delegate(HappySundayWindow w) { w.Init(shown); });
                return "HappySundayWindow";
            case NoticeWindow.RemakeOfferKind:
                windows.OpenWindowWithCallback<EquipRemakeWindow>(delegate(EquipRemakeWindow w) { w.Init(shown, 0); });
                return "EquipRemakeWindow";
            case NoticeWindow.CountdownKind:
                windows.OpenWindowHidePreviousWithCallback<NoticeVipCountdownWindow>(delegate(NoticeVipCountdownWindow w) { w.SetNotice(shown); });
                return "NoticeVipCountdownWindow";
            case NoticeWindow.TextGuideKind:
                windows.OpenPopupWithCallback<TextNoticeGuideWindow>(delegate(TextNoticeGuideWindow w) { w.SetNotice(shown); });
                return "TextNoticeGuideWindow";
            case NoticeWindow.ServerGuideKind:
                windows.OpenPopupWithCallback<TextSeverNoticeGuideWindow>(delegate(TextSeverNoticeGuideWindow w) { w.SetNotice(shown); });
                return "TextSeverNoticeGuideWindow";
            case LadderKind:
                windows.OpenWindowWithCallback<NoticeLadderHegemoneyWindow>(delegate(NoticeLadderHegemoneyWindow w)
                {
                    w.Init(shown, 0);
                    w.InitSecond(NoticeManager.GetInstance().FindNotice(LadderCompanionId));
                });
                return "NoticeLadderHegemoneyWindow";
            case NewLuckyActivtyDrawWindow.WheelKind:
                windows.OpenWindowHidePreviousWithCallback<NewLuckyActivtyDrawWindow>(delegate(NewLuckyActivtyDrawWindow w) { w.Init(shown); });
                return "NewLuckyActivtyDrawWindow";
            default:
                return null;
        }
    }

    public void ShowDetail(bool on)
    {
        if (detail != null) detail.SetActive(on);
    }

    public void SetHighlight(bool on)
    {
        highlightShown = on;
        if (highlight != null) highlight.SetActive(on);
    }

    private NoticeItemList List()
    {
        if (list != null) return list;
        Transform parent = HasObject ? transform.parent : null;
        return parent == null ? null : parent.GetComponent<NoticeItemList>();
    }

    public bool IsDetailShown { get { return detail != null && detail.activeSelf; } }
}
