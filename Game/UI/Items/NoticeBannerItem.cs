using System;
using NuvraEngine;

// One notice of the notice window's list. A banner notice shows only its
// banner picture. Any other notice shows its icon, title and period, a
// marker while it is not open, a state mark (new or seen), a badge with
// what waits to be collected, and an entry into its page, which pulses
// while something waits. The daily gift hours' notice also asks the server
// for its time window and marks when its gift can be taken now.
// A tap turns off the highlight of every row and opens the window of the
// notice's window type with the notice; a notice whose type has no window
// of its own shows its detail instead, whose entry shows its page in the
// window.
public class NoticeBannerItem : ButtonBase
{
    public const string IconFolder = "notice_icon/";
    public const string DateFormat = "yyyy-MM-dd";
    public const string PeriodSeparator = " ~ ";
    public const string NoScheduleKey = "notice_row_always_open";
    public const int LadderKind = 1106;
    public const int LadderCompanionId = 1107;
    // A notice of this type is a banner: its picture is the whole row.
    public const int BannerType = 1;
    public const string BannerFolder = "notice_banner/";
    // The state mark of a notice the player has not acted on (state 0),
    // and of one he has.
    public const string NewStateSprite = "dot_current_1";
    public const string SeenStateSprite = "dot_other_page";
    // The notice of the daily gift hours, and the notice that does no more
    // than its entry.
    public const int TimeAwardNotice = 1;
    public const int PlainNotice = 2;
    // Before this guide step the gift hours only say when they come.
    public const int TimeAwardGuideStep = 127001000;
    public const string TimeAwardGuideKey = "notice_gift_hours_later";
    public const string ClaimableKey = "notice_gift_hours_claimable";

    [NonSerialized] public NoticeSample sample;
    public UITextLabel nameLabel;
    public UITextLabel timeLabel;
    public UITextureImage iconTexture;
    public GameObject closedMarker;
    public UITextLabel badgeLabel;
    [NonSerialized] public Notice notice;
    public GameObject highlight;
    // The detail the notice list shows for a notice without a window.
    public GameObject detail;
    public UITextLabel detailLabel;
    public NoticeEntryButton enterButton;
    public UITextureImage bannerTexture;
    public UIAtlasSprite stateSprite;
    // The state in words beside its dot; none by default.
    public UITextLabel stateLabel;
    public const string NewStateKey = "notice_row_new";
    public const string SeenStateKey = "notice_row_seen";
    public GameObject claimableMark;
    public UITextLabel claimableLabel;
    [NonSerialized] public NoticeWindow noticeWindow;
    [NonSerialized] public bool hasPendingAward;
    // Whether the last time-window reply found the gift takeable, and how
    // many such replies came.
    [NonSerialized] public bool claimableShown;
    [NonSerialized] public int timeAwardReplies;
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

    // The list's set-up of the row: its window, then the notice.
    public void Bind(Notice shown)
    {
        noticeWindow = ownerWindow as NoticeWindow;
        Init(shown);
    }

    public void SetNotice(Notice shown) { Bind(shown); }

    public void Init(Notice shown)
    {
        if (shown == null) return;
        notice = shown;
        sample = shown.GetSample();
        bool banner = IsBanner;
        ShowParts(banner);
        if (banner)
        {
            ResourcesManager resources = bannerTexture == null ? null : ResourcesManager.get_Instance();
            if (resources != null && sample != null) resources.LoadBundle(BannerFolder + sample.text3, bannerTexture);
            hasPendingAward = false;
        }
        else
        {
            hasPendingAward = NoticeManager.GetInstance().HasPendingAward(shown.sid);
            if (enterButton != null)
            {
                enterButton.SetOwnerWindow(ownerWindow);
                enterButton.Bind(shown);
            }
            if (stateSprite != null) stateSprite.spriteName = shown.value == 0 ? NewStateSprite : SeenStateSprite;
            if (stateLabel != null) stateLabel.text = TextTableManager.GetInstance().GetText(shown.value == 0 ? NewStateKey : SeenStateKey);
            Refresh();
        }
        ShowDetail(false);
        if (shown.sid == TimeAwardNotice) AskTimeAwardState();
    }

    public bool IsBanner { get { return sample != null && sample.noticeType == BannerType; } }

    // A banner hides everything of a plain row; a plain row hides the
    // banner's picture.
    private void ShowParts(bool banner)
    {
        if (!HasObject) return;
        if (bannerTexture != null) bannerTexture.gameObject.SetActive(banner);
        foreach (Component c in new Component[] { nameLabel, timeLabel, stateSprite, badgeLabel == null ? null : badgeLabel.transform.parent })
            if (c != null) c.gameObject.SetActive(!banner);
        if (iconTexture != null) iconTexture.gameObject.SetActive(!banner);
        if (banner && closedMarker != null) closedMarker.SetActive(false);
        if (claimableMark != null) claimableMark.SetActive(false);
    }

    private void AskTimeAwardState()
    {
        NoticeBannerItem row = this;
        LevelInfoPort port = PortRegistry.get_Instance().GetPort<LevelInfoPort>();
        if (port != null) port.Access(delegate { if (row != null) row.OnTimeAwardState(); });
    }

    // The gift can be taken inside the day's window once its next claim
    // time has come. Only a live row of a live notice window shows it.
    public void OnTimeAwardState()
    {
        if (this == null || !HasObject || noticeWindow == null || noticeWindow.isDestroyed) return;
        timeAwardReplies++;
        LevelInfoManager levels = LevelInfoManager.GetInstance();
        claimableShown = IsGiftTakeable(GameUtil.GetSecondOfDay(), levels.windowStart, levels.windowEnd,
            levels.claimableAfter, GameUtil.GetServerTimeSeconds());
        if (claimableMark != null) claimableMark.SetActive(claimableShown);
        if (claimableShown && claimableLabel != null) claimableLabel.text = TextTableManager.GetInstance().GetText(ClaimableKey);
    }

    public static bool IsGiftTakeable(int secondOfDay, int start, int end, int nextClaim, int now)
    {
        return start < secondOfDay && secondOfDay < end && nextClaim <= now;
    }

    // The entry pulses while the notice has something to collect.
    public override void Update()
    {
        if (!hasPendingAward || enterButton == null || enterButton.highlight == null) return;
        Color c = enterButton.highlight.color;
        enterButton.highlight.color = new Color(c.r, BehaviourBase.PulseValue(), c.g);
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
                // A notice of the table counts what its activity's data
                // holds waiting.
                ServerNotice own = n as ServerNotice;
                if (own != null) return own.CountOwnClaimable();
                return NoticeDataManager.GetInstance().CountWaiting(NoticeContent.DataIdOf(n.GetSample()));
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
        if (notice != null && list != null && !IsBanner)
        {
            list.CollapseAll();
            list.VisitAll();
            ShowDetail(true);
        }
        // The gift hours say when they come until the guide has shown them,
        // then lead the guide on. The screen is freed after every tap that
        // opened no window: nothing else would free it.
        if (notice != null && notice.sid == TimeAwardNotice)
        {
            GuideManager guide = GuideManager.GetInstance();
            if (guide.IsBeforeStep(TimeAwardGuideStep)) MessageWindow.Show(TextTableManager.GetInstance().GetText(TimeAwardGuideKey));
            else guide.NextGuideStep();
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
                // The notices stay under the window, so that its close
                // finds the row whose badge it refreshes.
                WindowBase owner = row == null ? null : row.ownerWindow;
                windows.OpenWindowHidePreviousWithCallback<NoticeActivityExchangeWindow>(delegate(NoticeActivityExchangeWindow w)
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

// The entry inside a notice's row. A tap records that the notice was
// opened; the window's handler has shown the notice's page by then, and a
// notice whose kind has no page here says so.
public class NoticeEntryButton : ButtonBase
{
    public const string NoPageKey = "notice_entry_no_page";

    [NonSerialized] public Notice notice;
    [NonSerialized] public NoticeWindow noticeWindow;
    public UIWidget highlight;
    [NonSerialized] public bool noPageShown;

    public void Bind(Notice shown)
    {
        notice = shown;
        noticeWindow = ownerWindow as NoticeWindow;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        noPageShown = false;
        if (notice == null) return;
        NoticeManager.GetInstance().MarkNoticeSeen(notice.sid);
        if (!NoticeWindow.ShowsKind(notice))
        {
            noPageShown = true;
            MessageWindow.Show(TextTableManager.GetInstance().GetText(NoPageKey));
        }
    }
}
