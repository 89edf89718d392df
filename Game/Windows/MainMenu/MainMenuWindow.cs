// The game's hub: the player's header, the first army, the function entries
// with their badges, and the sliding groups of buttons. Other windows come
// back here; the window manager keeps the live menu in its main-menu slot
// from its open sound until it is deactivated.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class MainMenuWindow : WindowBase
{
    public const int MusicTrack = 1;
    public const long TickMs = 1000;
    public const int ArenaOpenLevelKey = 2;
    public const int SubGuideStepDone = 604001000;

    // Written into the dungeon manager whenever the menu opens a dungeon page.
    public static int dungeonEntrySource = 1;
    // The target remembered by the last return to the menu.
    public static int returnTarget;
    // Chat messages the chat entry counts as seen.
    public static int chatSeenCount;

    // Header.
    public UITextLabel nameLabel;
    public UITextureImage headImage;
    // The head of the header: the main card's small icon and level.
    public CardIconView headCard;
    public UITextLabel levelLabel;
    public UITextLabel moneyLabel;
    public UITextLabel gemsLabel;
    public UITextLabel vipLevelLabel;
    public UIAtlasSprite vipLevelSprite;
    public UIProgressMeter staminaBar;
    public UIProgressMeter energyBar;
    public UIProgressMeter expBar;
    public UITextLabel staminaLabel;
    public UITextLabel staminaTimerLabel;
    public UITextLabel energyLabel;
    public UITextLabel energyTimerLabel;
    public UITextLabel powerLabel;
    // The power toggle's caption says what its tap counts next: the main
    // cards alone while the whole team's power with its substitutes is
    // shown (mode 1), the whole team again while the main cards' is (mode 2).
    public UITextLabel powerModeCaption;
    public const string PowerAllTextKey = "menu_power_to_main";
    public const string PowerMainTextKey = "menu_power_to_all";
    // Each pool's timer says what it counts down to: its next point.
    public const string StaminaTimerTextKey = "menu_stamina_timer";
    public const string StaminaRefillTextKey = "menu_stamina_refill_line";
    public const string EmptyPlaceCaptionKey = "menu_empty_army_caption";
    public const string EnergyTimerTextKey = "menu_energy_timer";
    public GameObject powerIcon;
    public RoleView[] roleViews;
    public MenuSlidePanel[] slidePanels;
    public GameObject moreDot;
    public GameObject controllerEntry;
    public GameObject timeActivityEntry;
    // Two entries that start locked: the first opens with the player's
    // first unlock flag, the second once the unlock counter passes 1.
    public ButtonBase flagLockedEntry;
    public ButtonBase counterLockedEntry;
    public GameObject switchFourEntry;
    public GameObject switchFourNewMark;
    public GameObject shopGroupDot;
    // Badges.
    public UITextLabel mailCountLabel;
    public GameObject mailBadge;
    public UITextLabel chatCountLabel;
    public GameObject chatBadge;
    public BadgeButton chatButton;
    public UITextLabel heroRoadCountLabel;
    public UITextLabel friendCountLabel;
    public GameObject friendBadge;
    public UITextLabel taskCountLabel;
    public GameObject taskBadge;
    public GameObject taskPendingMark;
    public UITextLabel levelTaskCountLabel;
    public GameObject levelTaskBadge;
    public UITextLabel vipGiftCountLabel;
    public GameObject vipGiftMarker;
    public UITextLabel arenaCountLabel;
    public GameObject arenaBadge;
    public UITextLabel guildBadgeLabel;
    public UITextLabel inviteCountLabel;
    public UITextLabel activityCountLabel;
    public GameObject activityBadge;
    public UITextLabel timeActivityCountLabel;
    public GameObject timeActivityBadge;
    public GameObject activityMarker;
    public GameObject armyBadge;
    public GameObject starSoulBadge;
    public OnlineAwardTip onlineAwardWidget;
    public GameObject levelupRewardEntry;
    public GameObject importantBulletinEntry;
    public int subGuideId;

    [NonSerialized] public List<Card> armyCards = new List<Card>();
    [NonSerialized] public MenuSlidePanel currentPanel;
    [NonSerialized] public int currentPanelIndex = -1;
    [NonSerialized] public Timer barTimer;
    [NonSerialized] public Timer arenaTimer;
    [NonSerialized] public bool guideHandled;
    [NonSerialized] public List<GuildRankInfo> guildInvitations;
    [NonSerialized] public List<GuildApplicant> guildApplications;
    [NonSerialized] public bool moreGroupShown;
    // What the last refresh showed, by badge: the widgets' values as data.
    [NonSerialized] public readonly Dictionary<string, BadgeView> badges = new Dictionary<string, BadgeView>();
    [NonSerialized] public readonly Dictionary<string, string> texts = new Dictionary<string, string>();
    [NonSerialized] public int runBegins;

    // Kept for the pushes that name the older refreshes.
    [NonSerialized] public int friendMarkRefreshes;
    [NonSerialized] public int mailMarkRefreshes;
    [NonSerialized] public int bulletinMarkRefreshes;
    [NonSerialized] public int refreshes;
    public void RefreshFriendMark() { friendMarkRefreshes++; RefreshFriendBadge(); }
    public void RefreshMailMark() { mailMarkRefreshes++; RefreshMailBadge(); }
    public void RefreshBulletinMark() { bulletinMarkRefreshes++; RefreshBulletinEntry(); }
    public string currency1Label { get { return Shown("money"); } }
    public string currency2Label { get { return Shown("gems"); } }
    // What a click on the friend button does instead of its row, when set.
    [NonSerialized] public Action friendButtonAction;

    public string Shown(string what)
    {
        string t;
        return texts.TryGetValue(what, out t) ? t : "";
    }

    private static Player Me { get { return PlayerManager.GetInstance().player; } }
    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    // Alive and showing: what every timer and reply checks first.
    public bool IsLiveAndActive
    {
        get
        {
            if (isDestroyed) return false;
            if (!HasObject) return state == (int)WindowState.Open;
            return this != null && gameObject != null && gameObject.activeInHierarchy;
        }
    }

    // ---- life cycle ----

    public override void OnInit()
    {
        ResetSlidePanels();
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null)
        {
            sound.SetMusicOn(true);
            sound.PlayMusic(MusicTrack);
        }
        if (!NoticeManager.requested) MaskWindow.Lock();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        WindowManager.get_Instance().mainMenuWindow = this;
        BackGroundWindow.HideNow();
    }

    // The player's values stand in the top bar from the start of the open:
    // a box opened as the menu comes back (a way out of the ways to grow)
    // stands over its slide-in, and the begin routine comes after it.
    protected override void BeginOpen()
    {
        if (NoticeManager.requested) Guarded(RefreshHeldValues);
        base.BeginOpen();
    }

    public override void OnBegin()
    {
        WindowManager.get_Instance().mainMenuWindow = this;
        ShowHeader();
        if (NoticeManager.requested)
        {
            awaitingStartUpData = false;
            RunBegin();
            return;
        }
        // The start-up data are not in yet: their load ends by beginning the
        // menu in the slot. A login still under way starts that load itself.
        PlayerManager players = PlayerManager.GetInstance();
        GameController controller = GameController.instance;
        awaitingStartUpData = true;
        if (players.refreshRunning || players.guideWayRunning || (controller != null && (!controller.inGame || !players.gameEntered))) return;
        players.StartPostLoginRefresh(false);
    }

    // Set while a begun menu waits for the start-up data. Their load begins
    // only such a menu: one that is open but not begun yet begins by itself
    // (the data are in by then), so the begin routine and its requests run
    // once.
    [NonSerialized] private bool awaitingStartUpData;

    public void OnStartUpDataLoaded()
    {
        if (!awaitingStartUpData) return;
        awaitingStartUpData = false;
        RunBegin();
    }

    public override void OnCloseBegin()
    {
        ChatEntry.HideIfAny();
        SwitchSubPanel(-1);
        ResetSlidePanels();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTimer(ref barTimer);
        StopTimer(ref arenaTimer);
        WindowManager manager = WindowManager.get_Instance();
        if (manager.mainMenuWindow == this) manager.mainMenuWindow = null;
    }

    // A refresh from outside shows the player's values and the badges read
    // from what the game holds; only the begin routine asks the server.
    public override void Refresh()
    {
        refreshes++;
        RefreshHeldBadges();
    }

    private static void StopTimer(ref Timer t)
    {
        if (t == null) return;
        TimerManager.get_Instance().RemoveTimer(t);
        t = null;
    }

    public void ResetSlidePanels()
    {
        if (slidePanels != null)
            foreach (MenuSlidePanel p in slidePanels)
                if (p != null) p.transform.localPosition = new Vector3(0f, -1000f, 0f);
        if (moreGroupShown)
        {
            MenuSlidePanel more = MoreGroup();
            if (more != null) more.Hide();
            moreGroupShown = false;
            RefreshMoreDot();
        }
    }

    private MenuSlidePanel MoreGroup()
    {
        return slidePanels != null && slidePanels.Length > 0 && slidePanels[0] != null ? slidePanels[0].childPanel : null;
    }

    // ---- header ----

    public void ShowHeader()
    {
        Player me = Me;
        SetText(nameLabel, "name", me.name);
        if (headCard != null) headCard.SetCard(me.GetMainCard());
        GameController controller = GameController.instance;
        if (controller != null)
        {
            if (controller.lastServerDay < 0) controller.lastServerDay = GameUtil.GetServerDay();
            // One day timer at a time: a begin again replaces it.
            if (controller.dayTimer != null) TimerManager.get_Instance().RemoveTimer(controller.dayTimer);
            controller.dayTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            controller.dayTimer.SetOnTick(DayCheckTick);
            controller.dayTimer.Start();
            if (!controller.optionFlag) SetActive(controllerEntry, false);
        }
        FillArmyViews();
        ShowSwitchFourEntry();
    }

    public void FillArmyViews()
    {
        List<string> ids = ArmyManager.GetInstance().GetFirstArmyUids();
        StorageManager storage = StorageManager.GetInstance();
        List<Card> cards = new List<Card>();
        foreach (string id in ids) cards.Add(Army.IsFilled(id) ? storage.GetCard(id) : null);
        armyCards = MainMenuBadgeRules.DistinctInOrder(cards);
        if (roleViews == null) return;
        for (int i = 0; i < roleViews.Length; i++)
        {
            RoleView view = roleViews[i];
            if (view == null) continue;
            Card card = i < cards.Count ? cards[i] : null;
            view.SetCard(card);
            // An empty place says so under its plus.
            if (card == null && view.nameLabel != null) view.nameLabel.text = WindowManager.Text(EmptyPlaceCaptionKey);
        }
    }

    public void RefreshArmy() { FillArmyViews(); }

    // ---- the begin routine ----

    // The ladder entry waits for the menu's begin: made while the login is
    // still under way, it would bring the ladder up to date in the middle of
    // the login's requests. Ready at each begin, it asks the server first of
    // the menu's requests, and only while no running season is kept.
    public void MarkLadderEntryReady()
    {
        if (!HasObject) return;
        foreach (LadderEntryButton entry in gameObject.GetComponentsInChildren<LadderEntryButton>(true))
            entry.MarkReady();
    }

    public void RunBegin()
    {
        // A menu still opening begins from its own begin step, once.
        if (state != (int)WindowState.Open) return;
        runBegins++;
        UnlockFunctionButtons();
        MarkLadderEntryReady();
        RefreshAll();
        if (guideHandled)
        {
            MaskWindow.UnlockEx(true);
            return;
        }
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsGuideOver())
        {
            GameController controller = GameController.instance;
            List<string> bulletins = BulletinManager.GetInstance().bulletins;
            // The bulletins keep the lock for what follows them.
            if (controller != null && controller.showBulletins && bulletins != null && bulletins.Count > 0)
            {
                OpenBulletins();
                return;
            }
            // The login ladder's notice comes first, once a login, when its
            // entry at the count waits; it releases the lock.
            if (TimeActivityTipWindow.OpenAtStartUp()) return;
            // The notice chain follows at once when no bulletin comes first;
            // its window releases the lock.
            if (NoticeWindow.FollowsStartUp())
            {
                NoticeWindow.OpenLoginChain();
                return;
            }
            guide.ContinueSubGuide();
        }
        // A level guide whose level the player has reached presents the
        // function it opens; its window takes the lock over.
        else if (guide.CheckNewFunction()) return;
        MaskWindow.UnlockEx(true);
    }

    public const int SpringFestivalRecord = 1;
    public const int DoubleSeventhRecord = 2;

    // The festival bulletin whose schedule record runs now, else the plain
    // one; each keeps the lock for what follows it. When the notice chain
    // follows, the board leaves the screen locked for it as it goes.
    private void OpenBulletins()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (IsRecordTimeOpen(FindRecord(SpringFestivalRecord)))
            windows.OpenWindowWithCallback<SpringFestivalBulletinWindow>(SetUpBoard);
        else if (IsRecordTimeOpen(FindRecord(DoubleSeventhRecord)))
            windows.OpenWindowWithCallback<DoubleSeventhBulletinWindow>(SetUpBoard);
        else
            windows.OpenWindowWithCallback<BulletinWindow>(SetUpBoard);
    }

    private static void SetUpBoard(BulletinListWindow w)
    {
        w.Init();
        if (NoticeWindow.FollowsStartUp()) w.unlockOnDeactivate = false;
    }

    // The entries the player has opened lose their locks; an entry without
    // a lock (already opened) is left as it is.
    public void UnlockFunctionButtons()
    {
        Player me = Me;
        FeatureUnlockGate l;
        if (me.firstUnlockFlag && (l = FeatureUnlockGate.On(flagLockedEntry)) != null) l.Unlock();
        if (me.unlockCounter > 1 && (l = FeatureUnlockGate.On(counterLockedEntry)) != null) l.Unlock();
    }

    // A missing schedule table has no records.
    private static ScheduleDefinition FindRecord(int key)
    {
        try { return KeyedRecordListManager.FindByKey(key); }
        catch (ConfigException) { return null; }
    }

    // The record's time window brought to the server time: open strictly
    // between its start and end unless it is closed.
    public static bool IsRecordTimeOpen(ScheduleDefinition record)
    {
        TimeActivity window = TimeActivity.Create(record);
        if (window == null) return false;
        int now = GameUtil.GetServerTimeSeconds();
        window.Update(now);
        return MainMenuBadgeRules.IsTimeOpen(window.IsClosed(), window.GetActivityStart(), window.GetActivityEnd(), now);
    }

    public void RefreshAll()
    {
        if (barTimer == null)
        {
            barTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            barTimer.SetOnTick(BarTick);
            barTimer.Start();
        }
        if (arenaTimer == null)
        {
            arenaTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            arenaTimer.SetOnTick(ArenaTick);
            arenaTimer.Start();
        }
        guideHandled = false;
        FillArmyViews();
        ShowReturnGroup();
        ChatEntry.HideForMenuIfAny();
        WindowManager.get_Instance().DestroyWindowsExcept(new WindowBase[] { this });
        GuideManager.GetInstance().ShowGuide();
        SetActive(shopGroupDot, false);
        RefreshHeldBadges();
        Guarded(RefreshGuildBadge);
        Ports.GetPort<InviteInfoPort>().Access(delegate
        {
            if (!IsLiveAndActive) return;
            RefreshInviteBadge();
            RefreshMoreDot();
        });
        RefreshLevelUpRewardEntry();
        Guarded(delegate { OnlineAwardManager.GetInstance().Refresh(delegate { if (IsLiveAndActive) RefreshOnlineAward(); }); });
        RefreshTimeActivityEntry();
        MaskWindow.UnlockEx(true);
        WindowManager windows = WindowManager.get_Instance();
        if (windows.loadingWindow != null) windows.CloseLoadingWindow();
    }

    // ---- badges ----

    private void RefreshHeldBadges()
    {
        Guarded(RefreshPlayerInfo);
        Guarded(RefreshChatBadge);
        Guarded(RefreshMailBadge);
        Guarded(RefreshTimeActivityCount);
        Guarded(RefreshPower);
        Guarded(RefreshHeroRoadBadge);
        Guarded(RefreshFriendBadge);
        RefreshShopAndGrowthBadges();
        Guarded(RefreshTaskBadges);
        Guarded(RefreshTimeActivityBadge);
        Guarded(RefreshVipGiftBadge);
        Guarded(RefreshArenaBadge);
        Guarded(RefreshBulletinEntry);
        Guarded(RefreshArmyBadge);
        Guarded(RefreshStarSoulBadge);
    }

    // One refresh whose data are missing or broken is logged and leaves its
    // badge as it was; the others and the unlock still run.
    private void Guarded(Action refresh)
    {
        try { refresh(); }
        catch (Exception e)
        {
            EngineLog.LogError("main menu: " + refresh.Method.Name + " failed: " + e.Message);
        }
    }

    private void SetText(UITextLabel label, string what, string text)
    {
        texts[what] = text;
        if (label != null) label.text = text;
    }

    private static void SetActive(GameObject g, bool on)
    {
        if (g != null) g.SetActive(on);
    }

    private void ApplyBadge(string what, BadgeView view, UITextLabel label, GameObject badge)
    {
        badges[what] = view;
        if (label != null) label.text = view.label;
        if (badge != null) badge.SetActive(view.shown);
        else if (label != null) label.gameObject.SetActive(view.shown);
    }

    public void RefreshCurrency()
    {
        Player me = Me;
        SetText(moneyLabel, "money", MainMenuBadgeRules.Text(me.currency1));
        SetText(gemsLabel, "gems", MainMenuBadgeRules.Text(me.currency2));
    }

    public void RefreshPlayerInfo()
    {
        Player me = Me;
        RefreshHeldValues();
        string vipSprite = MainMenuBadgeRules.VipSprite(me.vipLevel);
        texts["vip"] = vipSprite ?? "";
        if (vipLevelLabel != null)
        {
            vipLevelLabel.text = me.vipLevel > 0 ? MainMenuBadgeRules.Text(me.vipLevel) : "";
            vipLevelLabel.gameObject.SetActive(false);
        }
        if (vipLevelSprite != null)
        {
            if (vipSprite != null) vipLevelSprite.spriteName = vipSprite;
            vipLevelSprite.gameObject.SetActive(vipSprite != null);
        }
        // The fund's state is asked through the manager, which keeps the
        // awards still to claim with it: the notices' fund page, opened after
        // this reply, lists them without asking again.
        GrowUpAwardManager growth = GrowUpAwardManager.GetInstance();
        if (growth.loaded) RefreshActivityBadge();
        else growth.RefreshAwards(delegate { if (IsLiveAndActive) RefreshActivityBadge(); });
        RefreshActivityMarker();
    }

    // The top bar's figures, read from what the game holds: no request.
    public void RefreshHeldValues()
    {
        RefreshCurrency();
        SetText(levelLabel, "level", MainMenuBadgeRules.Text(Me.level));
        RefreshStamina();
        RefreshEnergy();
        Guarded(RefreshExpBar);
    }

    public void RefreshStamina()
    {
        Player me = Me;
        int stamina = me.GetStamina();
        if (staminaBar != null) staminaBar.value = MainMenuBadgeRules.Fill(stamina, me.staminaMax);
        SetText(staminaLabel, "stamina", MainMenuBadgeRules.StaminaText(stamina, me.staminaMax));
        if (MainMenuBadgeRules.AboveRefillLine(stamina, me.staminaMax))
        {
            ShowPoolTimer(staminaTimerLabel, "staminaTimer", StaminaRefillTextKey, me.staminaMax.ToString(System.Globalization.CultureInfo.InvariantCulture));
            return;
        }
        string timer = MainMenuBadgeRules.PoolTimerText(stamina, me.staminaMax, TimeText(me.staminaNextMs));
        ShowPoolTimer(staminaTimerLabel, "staminaTimer", StaminaTimerTextKey, timer);
    }

    public void RefreshEnergy()
    {
        Player me = Me;
        if (energyBar != null) energyBar.value = MainMenuBadgeRules.Fill(me.resource2, me.resource2Max);
        SetText(energyLabel, "energy", MainMenuBadgeRules.StaminaText(me.resource2, me.resource2Max));
        string timer = MainMenuBadgeRules.PoolTimerText(me.resource2, me.resource2Max, TimeText(me.resource2NextMs));
        ShowPoolTimer(energyTimerLabel, "energyTimer", EnergyTimerTextKey, timer);
    }

    // A full pool hides its timer; an open one says the time to its next
    // point under the pool's caption.
    private void ShowPoolTimer(UITextLabel label, string what, string captionKey, string timer)
    {
        string shown = string.IsNullOrEmpty(timer) ? timer : string.Format(WindowManager.Text(captionKey), timer);
        texts[what] = shown ?? "";
        if (label == null) return;
        label.gameObject.SetActive(!string.IsNullOrEmpty(shown));
        if (!string.IsNullOrEmpty(shown)) label.text = shown;
    }

    // The time to the next point as hh:mm:ss.
    private static string TimeText(long nextMs)
    {
        long left = (nextMs - GameUtil.GetServerTimeMs()) / 1000;
        if (left < 0) left = 0;
        return string.Format(System.Globalization.CultureInfo.InvariantCulture, "{0:00}:{1:00}:{2:00}",
            left / 3600, left / 60 % 60, left % 60);
    }

    public void RefreshPower()
    {
        ArmyManager armies = ArmyManager.GetInstance();
        Army first = armies.FirstArmy();
        bool mainOnly = armies.GetTeamViewMode() == 2;
        int power = first == null ? 0 : mainOnly ? first.GetMainCardsPower() : first.GetCombatPowerWithSubstitutes(100);
        SetText(powerLabel, "power", MainMenuBadgeRules.Text(power));
        if (powerModeCaption != null) powerModeCaption.text = WindowManager.Text(mainOnly ? PowerMainTextKey : PowerAllTextKey);
        // The icon sits at the label's right end while the player's level
        // has a range in the level-range table. It is the label's child and
        // the label grows with its figure from its left edge, so the
        // label's width is where the figure ends; the icon stands just
        // past it, its left edge PowerIconGap clear of the last digit
        // rather than its middle on the digits.
        if (powerIcon != null && powerLabel != null && LevelRangeSampleManager.GetInstance().HasRangeForPlayerLevel())
        {
            Vector3 at = powerIcon.transform.localPosition;
            UIWidget mark = powerIcon.GetComponent<UIWidget>();
            float half = mark == null ? 0f : mark.width / 2f;
            powerIcon.transform.localPosition = new Vector3(powerLabel.localSize.x + PowerIconGap + half, at.y, at.z);
            powerIcon.SetActive(true);
        }
    }

    // Screen pixels between the power's last digit and its icon.
    public const float PowerIconGap = 3f;

    public void RefreshChatBadge()
    {
        ChatManager chat = ChatManager.GetInstance();
        int unseen = chat.chats.Count - chatSeenCount;
        ApplyBadge("chat", MainMenuBadgeRules.Marked(unseen > 0), chatCountLabel, chatBadge);
        if (chatButton != null) chatButton.SetCount(ChatBadgeState(chat.privateUnread, unseen));
    }

    // The chat entry's state: 2 while private messages are unread, 1 while
    // other lines are, 0 otherwise.
    public static int ChatBadgeState(int privateUnread, int otherUnseen)
    {
        return privateUnread > 0 ? 2 : otherUnseen > 0 ? 1 : 0;
    }

    public void RefreshMailBadge()
    {
        int temp = 0;
        foreach (TimedItem item in StorageManager.GetInstance().tempItems.items)
            if (item != null && !item.IsExpired()) temp++;
        ApplyBadge("mail", MainMenuBadgeRules.Mail(MailManager.GetInstance().CountUnread(), temp), mailCountLabel, mailBadge);
    }

    // The important bulletin's entry shows while there is one.
    public void RefreshBulletinEntry()
    {
        SetActive(importantBulletinEntry, BulletinManager.GetInstance().HasImportantBulletins());
    }

    public void RefreshHeroRoadBadge()
    {
        ApplyBadge("heroRoad", MainMenuBadgeRules.Count(HeroRoadManager.GetInstance().GetTotalPlayable()), heroRoadCountLabel, null);
    }

    public void RefreshFriendBadge()
    {
        FriendsData data = FriendsManager.GetInstance().data;
        int pending = data == null || data.requests == null ? 0 : data.requests.Length;
        ApplyBadge("friend", MainMenuBadgeRules.Count(pending), friendCountLabel, friendBadge);
    }

    public void RefreshTaskBadges()
    {
        TaskManager tasks = TaskManager.GetInstance();
        int level = Me.level;
        List<Task> ofLevel = tasks.GetTypeZeroTasks(level);
        int met = tasks.CountCompleteTypeZero(), ofLevelCount = ofLevel == null ? 0 : ofLevel.Count;
        ApplyBadge("task", MainMenuBadgeRules.DailyTasks(met, ofLevelCount), taskCountLabel, taskBadge);
        // Shown while some task of the level is not met yet.
        SetActive(taskPendingMark, ofLevelCount > met);
        ApplyBadge("levelTask", MainMenuBadgeRules.LevelTasks(LevelupClaimManager.GetInstance().CanClaimNext(), tasks.CountCompleteTypeOne()),
            levelTaskCountLabel, levelTaskBadge);
    }

    public void RefreshVipGiftBadge()
    {
        ApplyBadge("vipGift", MainMenuBadgeRules.VipGifts(Me.vipLevel, ClaimedGiftLevels()), vipGiftCountLabel, vipGiftMarker);
    }

    // The VIP levels whose gift is claimed, where a claim's reply and the
    // gift list record them.
    private static int ClaimedGiftLevels()
    {
        int[] claimed = VipManager.GetInstance().GetClaimedLevels();
        return claimed == null ? 0 : claimed.Length;
    }

    public void RefreshArenaBadge()
    {
        int guesses = 0;
        if (Me.level >= ArenaOpenLevel()) guesses = CountOpenArenaGuesses();
        TimedSwitchManager switches = TimedSwitchManager.GetInstance();
        ApplyBadge("arena", MainMenuBadgeRules.Arena(guesses, MineManager.get_Instance().GetPendingCount(), switches.IsOpenNow(1),
            ExpeditionManager.get_Instance().GetPendingCount(), switches.IsOpenNow(2)), arenaCountLabel, arenaBadge);
    }

    // The level the arena opens at; a missing constants table keeps it shut.
    private static int ArenaOpenLevel()
    {
        try { return IdValueConfigManager.GetInstance().GetInt(ArenaOpenLevelKey); }
        catch (ConfigException) { return int.MaxValue; }
    }

    public static int CountOpenArenaGuesses()
    {
        List<ArenaBracketEntry> bracket = ArenaManager.GetInstance().bracket;
        if (bracket == null) return 0;
        List<ArenaGuessEntry> entries = new List<ArenaGuessEntry>();
        foreach (ArenaBracketEntry e in bracket)
            // A place's guessing runs from its third to its fourth number; a
            // filled place leads its pair, and its first flag is the guess.
            entries.Add(e == null ? new ArenaGuessEntry() : new ArenaGuessEntry(e.value3, e.value4, e.IsFilled, e.flag1));
        return MainMenuBadgeRules.CountOpenArenaGuesses(entries, GameUtil.GetServerTimeSeconds());
    }

    // With a managing job the applications, without a guild the invitations;
    // a plain member asks nothing.
    public void RefreshGuildBadge()
    {
        Guild guild = GuildManager.GetInstance().guild;
        if (guild != null)
        {
            if (!guild.IsManager()) return;
            Ports.GetPort<GuildPendingListPort>().Access(delegate
            {
                guildApplications = GuildManager.GetInstance().applicants;
                if (!IsLiveAndActive) return;
                ApplyBadge("guild", MainMenuBadgeRules.Marked(guildApplications != null && guildApplications.Count > 0), guildBadgeLabel, null);
            });
            return;
        }
        Ports.GetPort<GuildInvitationListPort>().Access(delegate
        {
            guildInvitations = GuildManager.GetInstance().invitations;
            if (!IsLiveAndActive) return;
            ApplyBadge("guild", MainMenuBadgeRules.Marked(guildInvitations != null && guildInvitations.Count > 0), guildBadgeLabel, null);
        });
    }

    public void RefreshInviteBadge()
    {
        ApplyBadge("invite", MainMenuBadgeRules.Count(InviteCodeManager.GetInstance().CountClaimable(1)), inviteCountLabel, null);
    }

    // The growth awards, the notices' claimable awards, the level window,
    // the timed events with an award, the daily value used up, the open
    // timed claim and the reward flag. A term whose data are missing counts
    // nothing and leaves the others.
    public void RefreshActivityBadge()
    {
        GrowUpAwardManager growth = GrowUpAwardManager.GetInstance();
        int n = growth.loaded ? growth.CountClaimableAwards() : 0;
        n += CountOrNothing("notice awards", delegate { return NoticeDataManager.GetInstance().CountClaimable(); });
        LevelInfoManager level = LevelInfoManager.GetInstance();
        if (MainMenuBadgeRules.LevelWindowCounts(Me.level, level.windowStart, level.windowEnd, GameUtil.GetSecondOfDay(),
                level.claimableAfter, GameUtil.GetServerTimeSeconds())) n++;
        n += CountOrNothing("timed notices", delegate { return NoticeManager.GetInstance().CountClaimableTimedNotices(); });
        NoticeManager notices = NoticeManager.GetInstance();
        if (notices.GetDailyRemaining() <= 0) n++;
        if (notices.IsTimedEntryOpen((int)GameUtil.GetServerTimeSeconds())) n++;
        if (!notices.IsRewardFlagClear()) n++;
        BadgeView view = MainMenuBadgeRules.Count(n);
        ApplyBadge("activity", view, activityCountLabel, activityBadge);
    }

    private static int CountOrNothing(string what, Func<int> count)
    {
        try { return count(); }
        catch (Exception e)
        {
            EngineLog.LogError("main menu: the " + what + " count failed: " + e.Message);
            return 0;
        }
    }

    public void RefreshLevelUpRewardEntry()
    {
        SetActive(levelupRewardEntry, LevelupClaimManager.GetInstance().CanClaimNext());
    }

    // The widget shows the next online award while there is one.
    public void RefreshOnlineAward()
    {
        OnlineAwardEntry next = OnlineAwardManager.GetInstance().GetShownAward();
        badges["onlineAward"] = MainMenuBadgeRules.Marked(next != null);
        if (onlineAwardWidget == null) return;
        onlineAwardWidget.gameObject.SetActive(next != null);
        if (next != null) onlineAwardWidget.Init(this, next);
        Guarded(RefreshTimeActivityBadge);
    }

    public void RefreshMoreDot()
    {
        bool friend = badges.ContainsKey("friend") && badges["friend"].shown;
        bool invite = badges.ContainsKey("invite") && badges["invite"].shown;
        bool on = MainMenuBadgeRules.MoreDotShown(friend, invite, moreGroupShown);
        texts["moreDot"] = on ? "1" : "0";
        SetActive(moreDot, on);
    }

    // ---- panels ----

    public void SwitchSubPanel(int index)
    {
        int next = MainMenuBadgeRules.NextPanel(currentPanelIndex, index);
        if (next == currentPanelIndex) return;
        MenuSlidePanel current = PanelAt(currentPanelIndex);
        if (current != null) current.Hide();
        // The more group goes with the menu's own group.
        if (currentPanelIndex == 0 && moreGroupShown)
        {
            moreGroupShown = false;
            RefreshMoreDot();
        }
        currentPanelIndex = next;
        currentPanel = PanelAt(next);
        if (currentPanel != null) currentPanel.Show();
    }

    private MenuSlidePanel PanelAt(int i)
    {
        return slidePanels != null && i >= 0 && i < slidePanels.Length ? slidePanels[i] : null;
    }

    // The more group belongs to the menu's own group: from any other
    // group that group comes in with it.
    public void ToggleMoreGroup()
    {
        if (!moreGroupShown && currentPanelIndex != 0) SwitchSubPanel(0);
        MenuSlidePanel more = MoreGroup();
        moreGroupShown = !moreGroupShown;
        if (more != null)
        {
            if (moreGroupShown) more.Show();
            else more.Hide();
        }
        RefreshMoreDot();
    }

    // ---- timers ----

    public void BarTick()
    {
        if (!IsLiveAndActive) return;
        RefreshStamina();
        RefreshEnergy();
    }

    public void ArenaTick()
    {
        if (!IsLiveAndActive) return;
        ArenaManager arena = ArenaManager.GetInstance();
        if (arena.state < 2 || arena.state > 7) return;
        if (arena.bracketTimer > 0)
        {
            arena.bracketTimer--;
            return;
        }
        StopTimer(ref arenaTimer);
        Ports.GetPort<ArenaStatePort>().Access(delegate(int a, int b) { OnArenaState(); });
    }

    public void OnArenaState()
    {
        if (!IsLiveAndActive) return;
        ArenaManager arena = ArenaManager.GetInstance();
        if (arena.state > 1 && arena.state <= 7 && arenaTimer == null && arena.bracketTimer > 0)
        {
            arenaTimer = TimerManager.get_Instance().CreateTimer(TickMs);
            arenaTimer.SetOnTick(ArenaTick);
            arenaTimer.Start();
        }
        RefreshArenaBadge();
    }

    // The controller's day timer: a new server day while the menu shows
    // sends the daily requests once.
    public void DayCheckTick()
    {
        GameController controller = GameController.instance;
        if (!IsLiveAndActive)
        {
            if (controller != null && controller.dayTimer != null)
            {
                TimerManager.get_Instance().RemoveTimer(controller.dayTimer);
                controller.dayTimer = null;
            }
            return;
        }
        if (controller == null) return;
        int day = GameUtil.GetServerDay();
        // Until the start-up data are in, the server clock is not known yet:
        // the day seen then is no day change.
        if (!NoticeManager.requested) controller.lastServerDay = day;
        if (day == controller.lastServerDay) return;
        controller.lastServerDay = day;
        StartDailyRefreshes();
    }

    public void FinishSubGuideStep()
    {
        GuideManager.GetInstance().FinishSubGuideStep(SubGuideStepDone);
    }
}
