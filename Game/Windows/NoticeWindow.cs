// The activity centre: a strip of tabs (the announcements, the growth fund,
// one per open notice) over the page of the chosen one. It opens on its
// choice, or on one notice chosen by its number, and builds its tabs anew
// when the notice table changes. The notice's kind picks the content page
// made under the content area; the page's buttons answer to this window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class NoticeWindow : WindowBase
{
    public const int AlchemyKind = 8;
    public const int ShakeDrawKind = 12;
    public const int GrowthFundKind = 31;
    // The level fund of the growth-fund manager: its purchase panel, then,
    // once bought, its award list.
    public const int GrowUpKind = 32;
    // The daily claim of the player's level-info record.
    public const int LevelInfoKind = 33;
    public const string LevelInfoPagePrefab = "Activities/levelInfoClaimPanel";
    // A countdown activity: its notice counts down in a window of its own.
    public const int CountdownKind = 55;
    // A lucky-draw activity of the notice table: its panel in the window.
    public const int LuckyDrawKind = 17;
    public const string LuckyDrawPagePrefab = "Activities/luckyDrawActivityPanelAlt";
    // A lucky-draw entry activity: its counters and its way in.
    public const int LuckyDrawEntryKind = 40;
    public const string GrowUpAwardPanelPrefab = "Activities/growUpAwardPanel";
    public const string GrowthFundPagePrefab = "Activities/growthFundView";
    public const string ShakeDrawPagePrefab = "Activities/shakeDrawView";
    public const string AlchemyPagePrefab = "Activities/alchemyView";
    public const string GrowthFundPanelPrefab = "Activities/growthFundPanel";
    public const string TimedEntryPagePrefab = "Activities/timedEntryView";
    public const string NoticeListPagePrefab = "Activities/noticeListView";
    // An exchange notice's offers, and the award lists of the offer notices.
    public const int ExchangePanelKind = 2;
    public const int PrizeOfferKind = 100;
    public const int PrizeActivityKind = 200;
    public const string ExchangePanelPrefab = "Activities/exchangeNoticePanel";
    public const string ActivityPanelPrefab = "Activities/activityNoticePanel";
    // A data notice's goods with the gems and the countdown; the activity
    // list's row of the same notice opens the Happy Sunday window instead.
    public const int CountdownPanelKind = HappySundayWindow.TimedKind;
    public const string CountdownPanelPrefab = "Activities/countdownNoticePanel";
    // The quizzes: the score's tier (15) or one final set (16).
    public const int QuizKind = 15;
    public const int QuizFinalKind = 16;
    public const string QuizPanelPrefab = "Activities/quizActivityPanel";
    // The VIP exchange's prizes and their claim.
    public const int VipExchangeKind = 11;
    public const string VipExchangePanelPrefab = "Activities/vipExchangeNoticePanel";
    public const string PageName = "page";
    public const string TabPrefab = "Activities/noticeTab";
    public const string GrowUpTabKey = "notice_tab_growup";
    public const string AnnouncementsTabKey = "notice_tab_announcements";
    // The strip spans the 600-wide frame inside its border, with a little
    // room at each end, and the tabs sit under the heading's arrows. Each
    // tab keeps its full width, one step apart: four show at once, and the
    // strip scrolls under its clip for the rest. The clip is as high as the
    // tabs and ends where the first tab and the fourth end (the steps' gaps
    // halved at either end): a drag meets no edge of it short of the tabs'
    // own ends, which would slow the strip to half the finger's pace.
    public const float StripWidth = 576f;
    public const float TabStep = 144f;
    // The window's way back: to the window it came from, or to the main
    // menu when an opener asked for a list position.
    public const string CloseName = "close";
    public const string CloseButtonPath = "Content/close";
    public const string HeadingPath = "Content/Heading";

    // The list position an opener asked for; 0 or more also means that the
    // close button opens the main menu. -1 when none.
    public int preferredPosition = -1;

    // The ids of the two tabs that are not notices.
    public const int AnnouncementsId = 9999998;
    public const int GrowthFundId = 999999999;
    // At this guide step the guide's notice is chosen, whatever else was.
    public const int GuideSelectStep = 127003000;
    public const int GuideSelectedId = 6;
    public const long TickMilliseconds = 1000;
    public const string UnlistedKindKey = "notice_kind_unlisted";
    public const int NoticeMusic = 1;

    // The notice chosen (0: none): kept through refreshes and rebuilds, so
    // a rebuilt strip shows the same notice.
    [NonSerialized] public int selectedId;
    [NonSerialized] public NoticeTabButton selectedTab;
    [NonSerialized] public Dictionary<int, NoticeTabButton> tabsById = new Dictionary<int, NoticeTabButton>();
    // The one-second ticker that lets each tab show its state anew.
    [NonSerialized] public Timer ticker;
    [NonSerialized] public int ticks;

    public int number;
    // The count of open notices the notice chain hands over (-1 until it
    // does); the window lists the notices, it shows no one notice for it.
    public int activeCount = -1;
    // The tab shown, as a jump or a link chose it.
    public int tab;
    public int rebuilds;
    public int lastRebuildFlag;
    // How often the notice list was told to refresh.
    public int refreshCount;
    // Where the notice's page is made.
    public GameObject contentArea;
    // The claim panel of the timed claim window, shown on demand.
    public TimedClaimPanel timedClaimPanel;
    // The window's own objects that a shake result covers and its close
    // shows again.
    public GameObject[] pageObjects = new GameObject[0];
    // The strip of tabs, one per open notice and the growth-fund awards'.
    public GameObject tabStrip;
    [NonSerialized] public List<NoticeTabButton> tabs = new List<NoticeTabButton>();
    [NonSerialized] public GameObject page;
    [NonSerialized] public Notice notice;
    // The page's own handler of its buttons' clicks, which reach this window
    // after the screen lock is taken.
    [NonSerialized] public Action<GameObject> pageClick;

    // The login's notice chain: the notice window over the open notices. The
    // refresh ends in it above level 6, and the start-up windows hand over
    // to it when the player's popup flag is set. It comes once a login:
    // closing it returns to a menu that must not open it again. A holiday
    // with rewards still to take comes first, with the activities the
    // refresh loaded; its close leads on to the notice window.
    public static void OpenLoginChain()
    {
        PlayerManager.GetInstance().noticeChainShown = true;
        if (HolidayWindow.State() == HolidayWindow.StateRewards)
        {
            WindowManager.get_Instance().OpenWindowWithCallback<HolidayWindow>(delegate(HolidayWindow w) { w.InitFromNotice(true); });
            return;
        }
        int count = NoticeManager.GetInstance().GetOpenNotices().Count;
        Action<NoticeWindow> setUp = delegate(NoticeWindow w) { w.activeCount = count; };
        // The refresh's own end may bring the chain while the board the
        // menu's begin opened still stands: the notices then hide the board
        // and their close comes back to it, as a closed board would be gone
        // before it was read.
        WindowManager windows = WindowManager.get_Instance();
        WindowBase top = windows.GetTopWindow();
        if (top is BulletinListWindow && !top.isDestroyed && !top.closeRequested) windows.OpenWindowHidePreviousWithCallback(setUp);
        else windows.OpenWindowWithCallback(setUp);
    }

    // Whether the start-up windows hand over to the notice chain.
    public static bool FollowsStartUp()
    {
        PlayerManager players = PlayerManager.GetInstance();
        Player p = players.player;
        return !players.noticeChainShown && p != null && p.popupFlag && p.level >= FollowLevel;
    }

    // The hand-over after a start-up window, unless the chain came already.
    public static void FollowStartUp()
    {
        if (FollowsStartUp()) OpenLoginChain();
    }

    public const int FollowLevel = 7;
    public const int ExchangeKind = 300;
    public const int RemakeOfferKind = 20;
    // The guide notices: configured, and defined by the server.
    public const int TextGuideKind = 600;
    public const int ServerGuideKind = 601;

    // The notices changed under the window (a reloaded table): the tabs,
    // whose notices are gone, go at once, and the next frame builds them
    // anew, the choice reset when asked, and shows the choice.
    public void RebuildNextFrame(bool resetSelection, int preferred)
    {
        rebuilds++;
        lastRebuildFlag = resetSelection ? 1 : 0;
        DestroyTabs();
        TimerManager timers = TimerManager.get_Instance();
        if (timers == null) return;
        if (rebuildTimer != null) timers.RemoveTimer(rebuildTimer);
        rebuildTimer = timers.CreateRepeatTimer(1, 1);
        rebuildTimer.SetOnTick(delegate
        {
            rebuildTimer = null;
            if (this == null || isDestroyed) return;
            BuildAndChoose(resetSelection, preferred);
        });
        rebuildTimer.Start();
    }

    [NonSerialized] public Timer rebuildTimer;

    public void DestroyTabs()
    {
        foreach (NoticeTabButton t in tabs) if (t != null) Destroy(t.gameObject);
        tabs.Clear();
        tabsById.Clear();
        selectedTab = null;
    }

    // An opener's choice of notice: selected when the tabs are built, and
    // the close then leads to the main menu.
    public void OpenOnNotice(int id)
    {
        selectedId = id;
        preferredPosition = 0;
    }

    // Tells an open notice window that the notices changed.
    public static void RefreshIfOpen()
    {
        WindowManager windows = WindowManager.get_Instance();
        NoticeWindow open = windows == null ? null : windows.FindWindow<NoticeWindow>();
        if (open != null && !open.isDestroyed) open.Refresh();
    }

    // The notice a strip of tabs selects once built. The announcements tab,
    // then the growth-fund tab, take a selection that is still empty; then
    // the built notice at the preferred position; failing all, the notice
    // at position 1 of the tab list (the second one), built or not. At the
    // guide's notice step the guide's notice is taken whatever was chosen.
    // No list of built flags means every notice of the list has its tab.
    public static int ChooseSelection(int selectedId, bool announcementsTab, bool growthFundTab,
        IList<int> tabListIds, IList<bool> built, int preferredPosition, bool atGuideStep)
    {
        if (announcementsTab && selectedId == 0) selectedId = AnnouncementsId;
        if (growthFundTab && selectedId == 0) selectedId = GrowthFundId;
        int n = tabListIds == null ? 0 : tabListIds.Count;
        for (int p = 0; p < n && selectedId == 0; p++)
            if (p == preferredPosition && (built == null || (p < built.Count && built[p]))) selectedId = tabListIds[p];
        if (selectedId == 0 && n > 1) selectedId = tabListIds[1];
        if (atGuideStep) selectedId = GuideSelectedId;
        return selectedId;
    }

    // The tab to show for the selection: its own when it was built, else
    // the first tab built, else none.
    public static T TabForSelection<T>(IDictionary<int, T> byId, IList<T> builtInOrder, int selected) where T : class
    {
        T tab;
        if (byId != null && byId.TryGetValue(selected, out tab) && tab != null) return tab;
        if (builtInOrder != null) foreach (T t in builtInOrder) if (t != null) return t;
        return null;
    }

    public override void OnInit()
    {
        base.OnInit();
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlayMusic(NoticeMusic);
    }

    // The activities stand on the shared picture, whatever the window
    // beneath showed.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public const string Background = BackGroundWindow.Common;

    // The two arrows beside the heading step through the strip's tabs.
    public const string NextArrowName = "next";
    public const string PreviousArrowName = "previous";
    public const int StepNext = 1;
    public const int StepPrevious = 2;

    // The tab a step leads to from position i of count tabs: the next one,
    // or the previous one, held at the strip's ends. Nothing selected (-1)
    // steps to the first tab either way.
    public static int StepIndex(int i, int count, int direction)
    {
        if (count <= 0) return -1;
        i = direction == StepNext ? Math.Min(i + 1, count - 1) : Math.Max(i - 1, 0);
        return Math.Max(i, 0);
    }

    // A step moves the selection; selecting a tab scrolls it into the
    // strip's view.
    public void StepTab(int direction)
    {
        int at = StepIndex(selectedTab == null ? -1 : tabs.IndexOf(selectedTab), tabs.Count, direction);
        if (at >= 0 && tabs[at] != null) SelectTab(tabs[at]);
    }

    // Opened by its number alone, the window finds the notice and shows its
    // page; an opener that put a page in already keeps it. Otherwise the
    // strip's choice is shown: the notice an opener or the guide chose,
    // else the announcements, else the growth fund, else the notice the
    // preferred position names.
    public override void OnBegin()
    {
        // Only the first begin builds the strip and shows a choice: shown
        // again after a window over it, the window keeps what it showed.
        bool building = tabs.Count == 0;
        Notice numbered = building && page == null && number != 0 ? NoticeManager.GetInstance().FindNotice(number) : null;
        if (numbered != null)
        {
            ShowNotice(numbered);
            BuildTabs();
            MarkShownTab(numbered);
        }
        else if (building && page != null) BuildTabs();
        // An opener's position above 0 starts the choice afresh; otherwise
        // a kept choice stays, with position 1 preferred.
        else if (building) BuildAndChoose(preferredPosition > 0, preferredPosition > 0 ? preferredPosition : 1);
        StartTicker();
        MaskWindow.Unlock();
    }

    public void BuildAndChoose(bool resetSelection, int preferred)
    {
        if (resetSelection) selectedId = 0;
        BuildTabs();
        selectedId = ChooseSelection(selectedId, tabsById.ContainsKey(AnnouncementsId), tabsById.ContainsKey(GrowthFundId),
            tabListIds, null, preferred, GuideManager.GetInstance().IsCurrentStep(GuideSelectStep));
        OnTabsPlaced();
    }

    // The growth fund's tab, unless the fund has no awards (the list
    // loaded first when it is missing) or the guide has not come to the
    // fund yet.
    public const int GrowthFundGuideStep = 50001000;

    public static bool ShowsGrowthFundTab()
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        List<GrowupAwardSample> awards = fund.GetAwardSamples();
        if (awards == null || awards.Count == 0) fund.LoadAwardSamples(null);
        awards = fund.GetAwardSamples();
        return awards != null && awards.Count > 0 && !GuideManager.GetInstance().IsBeforeStep(GrowthFundGuideStep);
    }

    // The ids of the notices the strip was built from, in its order.
    [NonSerialized] public List<int> tabListIds = new List<int>();

    // A page shown before the strip was built is drawn on its own tab as the
    // selected one, as a tap would draw it.
    public void MarkShownTab(Notice shown)
    {
        NoticeTabButton tab;
        if (shown == null || !tabsById.TryGetValue(shown.sid, out tab) || tab == null) return;
        foreach (NoticeTabButton other in tabs) if (other != null && other != tab && other.IsSelected()) other.SetSelected(false);
        tab.SetSelected(true);
        selectedTab = tab;
        selectedId = tab.GetValue();
        ShowInStrip(tab);
    }

    // The chosen notice's tab shown, or the first tab when the chosen one
    // has none (a notice below the player's level, or none at all); the
    // screen is freed either way.
    public void OnTabsPlaced()
    {
        if (GuideManager.GetInstance().IsCurrentStep(GuideSelectStep)) selectedId = GuideSelectedId;
        NoticeTabButton tab = TabForSelection(tabsById, tabs, selectedId);
        if (tab != null) SelectTab(tab);
        MaskWindow.Unlock();
    }

    public void StartTicker()
    {
        if (ticker != null) return;
        TimerManager timers = TimerManager.get_Instance();
        if (timers == null) return;
        ticker = timers.CreateTimer(TickMilliseconds);
        ticker.SetOnTick(OnTick);
        ticker.Start();
    }

    // Each tab shows its state anew; a window gone stops its ticker.
    public void OnTick()
    {
        if (this == null || isDestroyed)
        {
            StopTicker();
            return;
        }
        ticks++;
        RefreshTabMarks();
    }

    public void StopTicker()
    {
        if (ticker == null) return;
        ticker.Stop();
        TimerManager timers = TimerManager.get_Instance();
        if (timers != null) timers.RemoveTimer(ticker);
        ticker = null;
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTicker();
    }

    public override void OnDestroyHook()
    {
        StopTicker();
        if (rebuildTimer != null && TimerManager.get_Instance() != null) TimerManager.get_Instance().RemoveTimer(rebuildTimer);
        rebuildTimer = null;
        base.OnDestroyHook();
    }

    // The announcements' tab while there are notices to announce, the
    // growth-fund awards' tab while the fund is shown, then one tab per
    // open notice, spread over the strip from its left; the strip is made
    // once.
    public void BuildTabs()
    {
        if (tabStrip == null || tabs.Count > 0) return;
        GameObject prefab = LoadPrefab(TabPrefab).prefab;
        if (prefab == null)
        {
            EngineLog.LogError("NoticeWindow: the tab " + TabPrefab + " is not in the build");
            return;
        }
        // The lucky wheel and a configured guide open from their row of the
        // announcements, not from a tab; a notice above the player's VIP
        // level has neither.
        List<Notice> open = NoticeManager.GetInstance().GetOpenNotices().FindAll(n => n.GetNoticeType() != NewLuckyActivtyDrawWindow.WheelKind
            && n.GetNoticeType() != TextGuideKind && n.IsVipEnough());
        tabListIds = open.ConvertAll(n => n.sid);
        bool announcements = AnnouncedNotices(tab).Count > 0;
        bool growthFund = ShowsGrowthFundTab();
        int specials = (announcements ? 1 : 0) + (growthFund ? 1 : 0);
        int count = open.Count + specials;
        ScrollStripTo(0f);
        UIDragScroller scroller = tabStrip.GetComponent<UIDragScroller>();
        if (scroller != null) scroller.onScrollFinished = OnStripScrolled;
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < count; i++)
        {
            GameObject made = (GameObject)Instantiate(prefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.transform.parent = tabStrip.transform;
            made.transform.localPosition = new Vector3(-StripWidth / 2 + TabStep * (i + 0.5f), 0, 0);
            made.transform.localScale = Vector3.one;
            NoticeTabButton tab = made.GetComponent<NoticeTabButton>();
            tab.SetOwnerWindow(this);
            if (i >= specials) tab.Init(open[i - specials]);
            else if (announcements && i == 0) tab.InitSpecial(NoticeTabButton.AnnouncementsKind, texts.GetText(AnnouncementsTabKey), AnnouncementsId);
            else tab.InitSpecial(NoticeTabButton.GrowUpAwardsKind, texts.GetText(GrowUpTabKey), GrowthFundId);
            tabs.Add(tab);
            tabsById[tab.GetValue()] = tab;
        }
        RefreshTabMarks();
    }

    // How far the strip is scrolled for tab i of count to show whole: the
    // strip's offset (0 with its first tab at its left end, below 0 once
    // scrolled on) kept when the tab shows already, else the least move
    // that shows it, never past either end of the tabs.
    public static float StripOffsetShowing(int i, int count, float offset, float step, float width)
    {
        if (i < 0 || i >= count) return offset;
        float left = step * i, right = step * (i + 1);
        if (left < -offset) offset = -left;
        else if (right > width - offset) offset = width - right;
        float farthest = Math.Min(0f, width - step * count);
        return Math.Max(farthest, Math.Min(0f, offset));
    }

    // Where a dragged strip comes to rest: on the nearest whole tab, so that
    // no tab stands cut at either end of its view, and never past the tabs.
    public static float SnappedStripOffset(float offset, int count, float step, float width)
    {
        float farthest = Math.Min(0f, width - step * count);
        float snapped = (float)Math.Round(offset / step) * step;
        return Math.Max(farthest, Math.Min(0f, snapped));
    }

    // A drag of the strip let go: it rests on a whole tab. The strip does
    // not glide on (its scroller keeps no momentum), so the tab under the
    // finger's end is the one that stays there.
    public void OnStripScrolled()
    {
        if (this == null || isDestroyed || tabStrip == null) return;
        float now = StripOffset();
        float rest = SnappedStripOffset(now, tabs.Count, TabStep, StripWidth);
        if (Math.Abs(rest - now) > 0.01f) ScrollStripTo(rest);
    }

    // The strip's offset now: its clip moves against it as it scrolls.
    public float StripOffset()
    {
        UIPanel clip = tabStrip == null ? null : tabStrip.GetComponent<UIPanel>();
        return clip == null ? 0f : -clip.clipOffset.x;
    }

    // Scrolls the strip to an offset, its clip staying over the same place.
    public void ScrollStripTo(float offset)
    {
        UIDragScroller scroller = tabStrip == null ? null : tabStrip.GetComponent<UIDragScroller>();
        if (scroller == null || scroller.panel == null) return;
        UISpringMover spring = tabStrip.GetComponent<UISpringMover>();
        if (spring != null) spring.enabled = false;
        float by = offset - StripOffset();
        if (Math.Abs(by) > 0.01f) scroller.MoveBy(new Vector3(by, 0, 0));
        scroller.MarkBoundsDirty();
    }

    // The selected tab scrolled into the strip's view, whole.
    public void ShowInStrip(NoticeTabButton tab)
    {
        int at = tab == null ? -1 : tabs.IndexOf(tab);
        if (at < 0) return;
        float now = StripOffset();
        float shown = StripOffsetShowing(at, tabs.Count, now, TabStep, StripWidth);
        if (Math.Abs(shown - now) > 0.01f) ScrollStripTo(shown);
    }

    public void RefreshTabMarks()
    {
        foreach (NoticeTabButton tab in tabs) if (tab != null) tab.RefreshMarker();
    }

    // A tab's tap selects it and shows its notice's page, the
    // announcements for their tab, or the growth-fund awards for theirs.
    // A kind the window shows nothing for changes no selection.
    public void SelectTab(NoticeTabButton chosen)
    {
        int kind = chosen.GetKind();
        bool special = kind == NoticeTabButton.GrowUpAwardsKind || kind == NoticeTabButton.AnnouncementsKind;
        if (!special && !ShowsKind(chosen.GetNotice()))
        {
            ShowUnlistedKind();
            return;
        }
        foreach (NoticeTabButton tab in tabs) if (tab != null && tab.IsSelected()) tab.SetSelected(false);
        chosen.SetSelected(true);
        selectedTab = chosen;
        selectedId = chosen.GetValue();
        ShowInStrip(chosen);
        if (kind == NoticeTabButton.GrowUpAwardsKind) ShowGrowthFundPanel();
        else if (kind == NoticeTabButton.AnnouncementsKind) ShowAnnouncements();
        else ShowNotice(chosen.GetNotice());
        RefreshTabMarks();
    }

    // The notices the announcements list: the secondary ones when an opener
    // asked for their tab, else the ones the notice manager shows.
    public static List<Notice> AnnouncedNotices(int tab)
    {
        NoticeManager manager = NoticeManager.GetInstance();
        return tab == NoticeListView.SecondaryTab ? manager.GetSecondaryNotices() : manager.GetShownNotices();
    }

    // The announcements: the notices to announce, each with its text and
    // the way into its activity; made afresh each time the tab is shown.
    public void ShowAnnouncements()
    {
        notice = null;
        ShowNoticeList();
    }

    // Whether a notice has a page or a window of its own here.
    public static bool ShowsKind(Notice shown)
    {
        if (shown == null) return false;
        int kind = shown.GetNoticeType();
        if (PagePathOf(kind) != null) return true;
        switch (kind)
        {
            case HappySundayWindow.WeekdayKind:
            case NoticeBannerItem.LadderKind:
            case CountdownKind:
            case RemakeOfferKind:
            case TextGuideKind:
            case ServerGuideKind:
            case NewLuckyActivtyDrawWindow.WheelKind:
            case LuckyDrawEntryKind:
                return true;
            case ExchangeKind:
                ServerNotice server = shown as ServerNotice;
                if (server != null && server.exchangeOffers != null) return true;
                break;
        }
        int[] times = shown.GetActivityTime();
        return times != null && times.Length >= 2;
    }

    // One box says the activity cannot be shown here.
    public static void ShowUnlistedKind()
    {
        string text = TextTableManager.GetInstance().GetText(UnlistedKindKey);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(
            w => w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, null));
    }

    public void ShowNoticeList()
    {
        GameObject made = MakePage(NoticeListPagePrefab);
        if (made == null) return;
        NoticeListView view = made.GetComponent<NoticeListView>();
        pageClick = view.OnClicked;
        view.Init(this);
    }

    // The growth fund's purchase panel as the page; a fund bought already
    // shows its award list instead. Before the fund's state has come (the
    // notices may open at login before the menu asks for it) it is asked
    // first, so that a fund bought is never offered for sale; the page
    // comes with the reply, when the same tab is still chosen.
    public void ShowGrowthFundPanel()
    {
        GrowUpAwardManager fund = GrowUpAwardManager.GetInstance();
        if (fund.loaded)
        {
            ShowGrowthFundPage();
            return;
        }
        NoticeWindow self = this;
        int asked = selectedId;
        fund.RefreshAwards(delegate
        {
            if (self == null || self.isDestroyed || self.selectedId != asked)
            {
                MaskWindow.Unlock();
                return;
            }
            self.ShowGrowthFundPage();
        });
    }

    private void ShowGrowthFundPage()
    {
        if (GrowUpAwardManager.GetInstance().fundAmount != 0)
        {
            ShowGrowUpAwardPanel(GrowUpKind);
            return;
        }
        GameObject made = MakePage(GrowthFundPanelPrefab);
        if (made != null) made.GetComponent<GrowthFundPanel>().Init(this);
    }

    // The shown page again after a claim made over it: the growth fund's
    // award list is filled anew; another page keeps what it shows.
    public void RefreshNotice()
    {
        GrowUpAwardPanel panel = page == null ? null : page.GetComponent<GrowUpAwardPanel>();
        if (panel != null) panel.FillAwards(0);
    }

    public void ShowGrowUpAwardPanel(int kind)
    {
        GameObject made = MakePage(GrowUpAwardPanelPrefab);
        if (made == null) return;
        GrowUpAwardPanel panel = made.GetComponent<GrowUpAwardPanel>();
        panel.host = this;
        pageClick = panel.OnClicked;
        panel.Init(kind);
    }

    // The level-info panel is set up on a fresh level state: its record,
    // its daily window and the time its claim opens again.
    public void ShowLevelInfoPanel(LevelInfoClaimPanel panel)
    {
        PortRegistry.get_Instance().GetPort<LevelInfoPort>().Access(delegate
        {
            if (panel != null && this != null) panel.Init(this);
            MaskWindow.Unlock();
        });
    }

    // A notice with a time window as the entry page to its activity.
    public void ShowTimedEntry(Notice shown)
    {
        notice = shown;
        GameObject made = MakePage(TimedEntryPagePrefab);
        if (made != null) made.GetComponent<TimedEntryView>().Init(shown == null ? 0 : shown.GetNoticeType(), shown);
    }

    private void ClearPage()
    {
        if (page != null) Destroy(page);
        page = null;
        pageClick = null;
    }

    private GameObject MakePage(string path)
    {
        ClearPage();
        if (contentArea == null) return null;
        GameObject prefab = LoadPrefab(path).prefab;
        if (prefab == null)
        {
            EngineLog.LogError("NoticeWindow: the page " + path + " is not in the build");
            return null;
        }
        page = (GameObject)Instantiate(prefab);
        page.name = PageName;
        page.transform.parent = contentArea.transform;
        page.transform.localPosition = Vector3.zero;
        page.transform.localScale = Vector3.one;
        foreach (ButtonBase b in page.GetComponentsInChildren<ButtonBase>()) b.SetOwnerWindow(this);
        return page;
    }

    public void SetPreferredPosition(int position) { preferredPosition = position; }

    // The close button is the window's own; every other button belongs to
    // the page shown.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == CloseName && button.transform == transform.Find(CloseButtonPath))
        {
            Close();
            return;
        }
        if (button != null && (button.name == NextArrowName || button.name == PreviousArrowName)
            && button.transform.parent == transform.Find(HeadingPath))
        {
            StepTab(button.name == NextArrowName ? StepNext : StepPrevious);
            MaskWindow.Unlock();
            return;
        }
        NoticeTabButton tapped = button == null ? null : button.GetComponent<NoticeTabButton>();
        if (tapped != null && tabs.Contains(tapped))
        {
            SelectTab(tapped);
            MaskWindow.Unlock();
            return;
        }
        if (pageClick != null && button != null) pageClick(button);
        else base.ButtonClicked(button);
    }

    public void Close()
    {
        if (preferredPosition >= 0)
        {
            preferredPosition = -1;
            WindowManager.get_Instance().OpenMainWindow();
        }
        else CloseWindow();
    }

    // A purchase the growth fund's panel made turns the page to the fund's
    // award list.
    public override void Refresh()
    {
        refreshCount++;
        if (selectedTab != null) selectedId = selectedTab.GetValue();
        RefreshTabMarks();
        if (page != null && page.GetComponent<GrowthFundPanel>() != null
            && GrowUpAwardManager.GetInstance().statusText == ProtocolLiterals.SuccessStatus)
            ShowGrowUpAwardPanel(GrowUpKind);
    }

    public void ShowPageObjects()
    {
        foreach (GameObject o in pageObjects) if (o != null) o.SetActive(true);
    }

    // A page's full-window content (the shake draw's results) hides them.
    public void HidePageObjects()
    {
        foreach (GameObject o in pageObjects) if (o != null) o.SetActive(false);
    }

    public void ShowTimedClaim()
    {
        if (timedClaimPanel == null) return;
        timedClaimPanel.gameObject.SetActive(true);
        timedClaimPanel.Init(this);
    }

    // The page path of a notice kind; null for a kind without a page here.
    public static string PagePathOf(int kind)
    {
        switch (kind)
        {
            case AlchemyKind: return AlchemyPagePrefab;
            case ShakeDrawKind: return ShakeDrawPagePrefab;
            case GrowthFundKind: return GrowthFundPagePrefab;
            case GrowUpKind: return GrowthFundPanelPrefab;
            case LevelInfoKind: return LevelInfoPagePrefab;
            case LuckyDrawKind: return LuckyDrawPagePrefab;
            case ExchangePanelKind: return ExchangePanelPrefab;
            case PrizeOfferKind:
            case PrizeActivityKind: return ActivityPanelPrefab;
            case QuizKind:
            case QuizFinalKind: return QuizPanelPrefab;
            case VipExchangeKind: return VipExchangePanelPrefab;
            case CountdownPanelKind: return CountdownPanelPrefab;
            default: return null;
        }
    }

    // The weekday awards have a window of their own.
    public void ShowNotice(Notice shown)
    {
        notice = shown;
        int kind = shown == null ? 0 : shown.GetNoticeType();
        if (kind == HappySundayWindow.WeekdayKind)
        {
            WindowManager.get_Instance().OpenWindowWithCallback<HappySundayWindow>(delegate(HappySundayWindow w) { w.Init(shown); });
            return;
        }
        // The ladder hegemony has a window of its own over the notices, whose
        // close comes back here.
        if (kind == NoticeBannerItem.LadderKind)
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<NoticeLadderHegemoneyWindow>(delegate(NoticeLadderHegemoneyWindow w)
            {
                w.Init(shown, 0);
                w.InitSecond(NoticeManager.GetInstance().FindNotice(NoticeBannerItem.LadderCompanionId));
            });
            return;
        }
        // The countdown window comes back here by its close; its action leads
        // on to the VIP window.
        if (kind == CountdownKind)
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<NoticeVipCountdownWindow>(delegate(NoticeVipCountdownWindow w) { w.SetNotice(shown); });
            return;
        }
        // A guide notice shows itself whole in a guide window over the
        // notices: a configured one, or one the server defines.
        if (kind == TextGuideKind)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<TextNoticeGuideWindow>(delegate(TextNoticeGuideWindow w) { w.SetNotice(shown); });
            return;
        }
        if (kind == ServerGuideKind)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<TextSeverNoticeGuideWindow>(delegate(TextSeverNoticeGuideWindow w) { w.SetNotice(shown); });
            return;
        }
        // A remake offer is shown by the remake window over the notices.
        if (kind == RemakeOfferKind)
        {
            WindowManager.get_Instance().OpenWindowWithCallback<EquipRemakeWindow>(delegate(EquipRemakeWindow w) { w.Init(shown, 0); });
            return;
        }
        // The lucky wheel has a window of its own over the notices.
        if (kind == NewLuckyActivtyDrawWindow.WheelKind)
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<NewLuckyActivtyDrawWindow>(delegate(NewLuckyActivtyDrawWindow w) { w.Init(shown); });
            return;
        }
        // A lucky-draw entry activity is shown by the lucky-draw window.
        if (kind == LuckyDrawEntryKind)
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LuckyActivtyDrawWindow>(delegate(LuckyActivtyDrawWindow w) { w.Init(shown); });
            return;
        }
        // An exchange notice the server defines lists its offers in a
        // window of its own.
        ServerNotice server = shown as ServerNotice;
        // So does an offer notice of the table: its offers are the
        // exchanges of its kind's category.
        bool tableOffers = (kind == PrizeOfferKind || kind == PrizeActivityKind) && shown != null && server == null;
        if (kind == ExchangeKind && server != null && server.exchangeOffers != null || tableOffers)
        {
            NoticeWindow owner = this;
            WindowManager.get_Instance().OpenWindowWithCallback<NoticeActivityExchangeWindow>(w => w.Init(shown, owner));
            return;
        }
        // A notice without a page of its kind but with a time window gets
        // the entry page to its activity.
        int[] times = shown == null ? null : shown.GetActivityTime();
        if (PagePathOf(kind) == null && times != null && times.Length >= 2)
        {
            ShowTimedEntry(shown);
            return;
        }
        ShowPage(kind);
    }

    // Replaces the page by the one of the kind and sets it up; a kind
    // without a page, or a page its build does not hold, leaves the area
    // empty with a log line.
    public void ShowPage(int kind)
    {
        string path = PagePathOf(kind);
        if (path == null)
        {
            ClearPage();
            EngineLog.LogWarning("NoticeWindow: no page for notice kind " + kind);
            return;
        }
        if (kind == GrowUpKind)
        {
            ShowGrowthFundPanel();
            return;
        }
        // A lucky draw the server defines is played in the lucky-draw window,
        // whose panel reads its window through the notice.
        if (kind == LuckyDrawKind && notice != null && !(notice is CachedWindowNotice))
        {
            ClearPage();
            Notice shown = notice;
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LuckyActivtyDrawWindow>(delegate(LuckyActivtyDrawWindow w) { w.Init(shown); });
            return;
        }
        if (MakePage(path) == null) return;
        switch (kind)
        {
            case AlchemyKind: page.GetComponent<AlchemyView>().Init(kind); break;
            case ShakeDrawKind: page.GetComponent<ShakeDrawView>().Init(notice, this); break;
            case GrowthFundKind:
                GrowthFundView fund = page.GetComponent<GrowthFundView>();
                fund.host = this;
                fund.Init(kind, notice);
                break;
            case LevelInfoKind: ShowLevelInfoPanel(page.GetComponent<LevelInfoClaimPanel>()); break;
            case LuckyDrawKind: page.GetComponent<LuckyDrawActivityPanelAlt>().InitAlt(this, notice); break;
            case ExchangePanelKind: page.GetComponent<ExchangeNoticePanel>().Init(notice, number); break;
            case PrizeOfferKind:
            case PrizeActivityKind: page.GetComponent<ActivityNoticePanel>().Init(notice, number); break;
            case CountdownPanelKind:
                CountdownNoticePanel countdown = page.GetComponent<CountdownNoticePanel>();
                countdown.ownerWindow = this;
                pageClick = countdown.OnClick;
                countdown.Init(notice, number);
                break;
            case QuizKind:
            case QuizFinalKind:
                QuizActivityPanel quiz = page.GetComponent<QuizActivityPanel>();
                pageClick = quiz.OnClick;
                quiz.Init(this, notice);
                break;
            case VipExchangeKind:
                VipExchangeNoticePanel vip = page.GetComponent<VipExchangeNoticePanel>();
                pageClick = vip.OnClick;
                vip.Init(this);
                break;
        }
    }
}
