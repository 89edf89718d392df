// The main menu's entries: what a touch on each does, by the touched
// object's name, and the way back to the menu that other windows take.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class MainMenuWindow
{
    public const string RoleViewPrefix = "Role";
    public const string NotAvailableTextKey = "menu_not_available";
    public const string NotAvailableNamedTextKey = "menu_not_available_named";
    public const string NoBulletinTextKey = "menu_no_bulletin";
    public const string LockedTextKey = "menu_function_locked";
    public const string NoSubGuideTextKey = "menu_no_sub_guide";
    public const string EmptyArmySlotTextKey = "menu_empty_army_slot";
    // The menu's parts the tutorial's guide points at or hides.
    public const string GuideArmyPath = "Content/Army";
    public const string GuideMissionsPath = "Content/Panels/Default/Mission";
    public const string GuideTipPath = "Content/OnlineTip";
    public const string GuidePanelsPath = "Content/Panels";

    public const string SettingsButton = "Settings";
    public const string HomeButton = "Home";
    public const string HomeButton2 = "Home2";
    public const string TeamEditButton = "TeamEdit";
    public const string ExchangeButton = "Exchange";
    public const string PanelButton1 = "Panel1";
    public const string PanelButton2 = "Panel2";
    public const string PanelButton4 = "Panel4";
    public const string DefaultPanelButton = "Panel0";
    public const string MoreButton = "More";
    public const string MailButton = "Mail";
    public const string ChatButton = "Chat";
    public const string FriendsButton = "Friends";
    public const string GuildButton = "Guild";
    public const string StaminaButton = "Stamina";
    public const string LuckyDrawButton = "LuckyDraw";
    public const string BulletinButton = "Bulletin";
    public const string HolidayButton = "Holiday";
    public const string PlayerInfoButton = "PlayerInfo";
    public const string PowerModeButton = "PowerMode";
    // The mark beside the power while the player's level has level ranges:
    // it lists them.
    public const string PowerIconButton = "PowerIcon";
    public const string LockedButton = "Locked";
    public const string NoticesButton = "Notices";
    public const string HonourButton = "Honour";
    public const string DivineButton = "Divine";
    private static Action<HonorWindow> honourSetUp;
    public const string HallowsButton = "Hallows";
    public const string BeastButton = "Beast";
    public const string LevelupRewardButton = "LevelupReward";
    public const string OnlineAwardButton = "OnlineAward";
    public const string ShareButton = "Share";
    // The card storage, in the more group.
    public const string CardStoreButton = "CardStore";
    public const string EquipsButton = "Equips";
    public const string SubGuideStartButton = "SubGuideStart";
    public const string SubGuideStepButton = "SubGuideStep";
    public const string BackButton1 = "Back1";
    public const string BackButton2 = "Back2";
    public const string BackButton3 = "Back3";
    public const string MissionButton = "Mission";
    public const string StoreButton = "Store";
    public const string ShopsButton = "Shops";
    public const string VipButton = "Vip";
    public const string StarSoulButton = "StarSoul";
    public const string ArenaButton = "Arena";
    public const string LadderButton = "Ladder";
    public const string ExpeditionButton = "Expedition";
    public const string MineButton = "Mine";
    public const string HallButton = "Hall";
    public const string CardBookButton = "CardBook";
    public const string CrossServerButton = "CrossServer";
    public const string SwitchFourButton = "SwitchFour";
    public const string ActivityCentreButton = "ActivityCentre";
    public const string ImportantBulletinButton = "ImportantBulletin";
    public const string IncreaseHelpButton = "IncreaseHelp";
    // The grow entry, whose badge counts the open ways, lists those ways.
    public const string IncreaseButton = "Increase";
    // The card strengthening entry.
    public const string IntensifyButton = "Intensify";
    public const string TaskListButton = "TaskList";
    // The login totals: the sign-in entries and the ladder they open.
    public const string LoginAwardsButton = "LoginAwards";
    public const int IntensifyEntryKind = 4;

    // The card book's mode for the army's cards.
    public const int CardBookArmyMode = 3;
    public const int ReportTeamEdit = 29;
    public const int ReportStarSoul = 42;
    public const int ReportNotice = 51;
    public const int ReportMission = 52;
    public const int ReportVip = 53;
    public const int ReportStore = 54;
    public const int ReportArena = 55;
    public const int ReportChat = 56;
    public const int TeamEditGuideStep = 123002000;
    public const int StaminaProp = 71001;
    public const int SwitchFourSubGuide = 100;
    public const int ActivityListQuery = 0;
    public const int ActivityInfoQuery = 1;
    public const int SwitchFourQuery = 2;

    // A touch's row, by the touched object's name; the first match runs.
    public override void ButtonClicked(GameObject button)
    {
        // The lock of an entry that opens at a level says that level itself;
        // its line's begin frees the screen.
        if (button != null && button.GetComponent<LevelHintButton>() != null) return;
        if (button != null && button.name.StartsWith(RoleViewPrefix, StringComparison.Ordinal))
        {
            RoleView view = button.GetComponent<RoleView>();
            // An empty place of the team has no card to show: it says where
            // the team is filled.
            if (view != null && view.card == null)
            {
                WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(EmptyArmySlotTextKey));
                return;
            }
            KeepReturnGroup(RoleViewPrefix);
            CardBookWindow.ShowCardList(armyCards, view == null ? null : view.card, CardBookArmyMode, 0);
            return;
        }
        tappedCaption = CaptionOf(button);
        try { ButtonClicked(button == null ? null : button.name); }
        finally { tappedCaption = null; }
    }

    // The words on the control being handled, so a box about it can name it.
    [NonSerialized] private string tappedCaption;

    private static string CaptionOf(GameObject button)
    {
        if (button == null) return null;
        foreach (UITextLabel label in button.GetComponentsInChildren<UITextLabel>(false))
            if (!string.IsNullOrEmpty(label.text) && label.text.Trim().Length > 0) return label.text.Trim();
        return null;
    }

    // "\"Card book\" is not available yet." for a control with words on it; the
    // plain line for one without.
    public static string NotAvailableText(string caption)
    {
        if (string.IsNullOrEmpty(caption)) return WindowManager.Text(NotAvailableTextKey);
        return TextTableManager.GetInstance().GetTextWithOneArg(NotAvailableNamedTextKey, caption);
    }

    public override void ButtonClicked(string name)
    {
        GuideManager guide = GuideManager.GetInstance();
        WindowManager windows = WindowManager.get_Instance();
        int level = Me.level;
        KeepReturnGroup(name);
        switch (name)
        {
            // The story's missions: into the dungeon (a running sweep shows
            // its own window instead), then the chapter view of the main
            // story, or the road of the mission still in progress.
            case MissionButton:
                ReportAtLevelSix(ReportMission);
                guide.NextGuideStep();
                MissionManager.GetInstance().OpenDungeonWithCallback(MissionManager.MainChapterKind);
                return;
            // The options: music, sound and the account.
            case SettingsButton:
                windows.OpenPopup<GameSettingWindow>();
                return;
            // Home: back to the menu's own group, through the way back.
            case HomeButton:
            case HomeButton2:
                returnGroup = 0;
                returnMore = false;
                BackToMain(0);
                return;
            case TeamEditButton:
                if (level == MainMenuBadgeRules.ReportLevel && guide.IsCurrentStep(TeamEditGuideStep))
                    GameController.ReportGameStep(ReportTeamEdit);
                if (!guide.IsGuideOver()) ArmyManager.GetInstance().ClearSelections();
                guide.NextGuideStep();
                windows.OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w) { w.SetMode(1); });
                return;
            case ExchangeButton:
                guide.NextGuideStep();
                windows.OpenWindowWithCallback<ExChangeWindow>(delegate { GuideManager.GetInstance().ShowGuide(); });
                return;
            case PanelButton4:
                SwitchSubPanel(4);
                guide.NextGuideStepAndShow();
                MaskWindow.Unlock();
                return;
            case PanelButton2:
                SwitchSubPanel(2);
                guide.NextGuideStepAndShow();
                guide.ContinueSubGuide();
                MaskWindow.Unlock();
                return;
            case PanelButton1:
                SwitchSubPanel(1);
                guide.NextGuideStepAndShow();
                MaskWindow.Unlock();
                return;
            case DefaultPanelButton:
                returnGroup = 0;
                returnMore = false;
                SwitchSubPanel(0);
                MaskWindow.Unlock();
                return;
            case CrossServerButton:
                // Below the level the competitions' hall shows on the
                // fight's tile, the line says that level.
                int crossLevel = FuBenManager.GetInstance().OpenLevelOf(ActivityEntryData.CrossServer);
                if (Me.level < crossLevel)
                {
                    WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithOneArg(FeatureUnlockGate.LevelTextKey, crossLevel));
                    return;
                }
                // The season (its start and whether it is open), then the
                // zone and the figures, the replies in this order; once
                // read, the hub opens at once and asks again itself.
                if (InterServiceFightManager.GetInstance().refreshPending)
                {
                    Ports.GetPort<InterServiceFightTimePort>().Access();
                    Ports.GetPort<InterServiceFightAwardStatePort>().Access(OnFightZoneReply);
                }
                else OnFightZoneReply();
                return;
            case SwitchFourButton:
                if (guide.GetShowCount(SwitchFourSubGuide) == 0)
                {
                    guide.IncrementShowCount(SwitchFourSubGuide);
                    SetActive(switchFourNewMark, false);
                }
                if (Me.switchFourDataLoaded) windows.OpenWindow<TimedFeatureWindow>();
                else
                    Ports.GetPort<IndexedQueryPort>().Access(delegate
                    {
                        Me.switchFourDataLoaded = true;
                        WindowManager.get_Instance().OpenWindow<TimedFeatureWindow>();
                    }, SwitchFourQuery);
                guide.NextGuideStepAndShow();
                return;
            case ActivityCentreButton:
                if (Me.activityDataLoaded) OpenActivityCentre();
                else
                    Ports.GetPort<IndexedQueryPort>().Access(delegate
                    {
                        Ports.GetPort<IndexedQueryPort>().Access(delegate
                        {
                            Me.activityDataLoaded = true;
                            OpenActivityCentre();
                        }, ActivityInfoQuery);
                    }, ActivityListQuery);
                return;
            case LuckyDrawButton:
                guide.NextGuideStep();
                windows.OpenWindow<LuckyDrawListWindow>();
                return;
            // The card strengthening, on its strengthen tab.
            case IntensifyButton:
                guide.NextGuideStep();
                IntensifyManager.GetInstance().OpenIntensifyWindow(IntensifyEntryKind, 0);
                return;
            case VipButton:
                ReportAtLevelSix(ReportVip);
                windows.OpenWindow<VipWindow>();
                return;
            case BulletinButton:
                if (HasBulletins())
                    windows.OpenWindowWithCallback<BulletinWindow>(delegate(BulletinWindow w) { MaskWindow.Unlock(); w.Init(); });
                else MessageWindow.Show(WindowManager.Text(NoBulletinTextKey));
                return;
            case ImportantBulletinButton:
                windows.OpenWindowWithCallback<ImportantBulletinWindow>(ShowImportantBulletin);
                return;
            case HolidayButton:
                windows.OpenWindowWithCallback<HolidayWindow>(delegate(HolidayWindow w) { w.Init(); });
                return;
            case ShopsButton:
                OpenShops();
                return;
            case StoreButton:
                ReportAtLevelSix(ReportStore);
                windows.OpenWindow<StoreWindow>();
                return;
            case StarSoulButton:
                if (level == MainMenuBadgeRules.ReportLevel) GameController.ReportGameStep(ReportStarSoul);
                guide.NextGuideStep();
                windows.OpenWindow<StarSoulWindow>();
                return;
            case ChatButton:
                ReportAtLevelSix(ReportChat);
                windows.OpenWindowWithCallback<ChatWindow>(ChatEntry.SelectRememberedChannel);
                chatSeenCount = MainMenuBadgeRules.NextChatSeenCount(chatSeenCount, ChatManager.GetInstance().chats.Count);
                return;
            case MailButton:
                windows.OpenWindowWithCallback<MailWindow>(delegate(MailWindow w) { w.SelectTab(0); });
                return;
            case CardStoreButton:
                windows.OpenWindowWithCallback<CardStoreWindow>(delegate(CardStoreWindow w) { w.kind = 0; w.index = 0; });
                return;
            // The whole bag to browse, pieces in use included.
            case EquipsButton:
                windows.OpenWindowWithCallback<EquipShowWindow>(delegate(EquipShowWindow w) { w.SetMode(EquipShowWindow.BrowseMode); });
                return;
            case ShareButton:
                windows.OpenWindow<FriendsShareWindow>();
                return;
            case LockedButton:
                windows.ShowMessageLine(WindowManager.Text(LockedTextKey));
                return;
            case IncreaseHelpButton:
                MessageWindow.Show(IncreaseMilestoneTable.GetInstance().GetCurrentMessage());
                return;
            case IncreaseButton:
                windows.OpenWindow<IncreaseWayWindow>();
                return;
            case FriendsButton:
                if (friendButtonAction != null)
                {
                    friendButtonAction();
                    return;
                }
                if (FriendsManager.GetInstance().IsLoaded()) OpenFriends();
                else Ports.GetPort<FriendPort>().Access(OpenFriends);
                return;
            case MoreButton:
                ToggleMoreGroup();
                MaskWindow.Unlock();
                return;
            case GuildButton:
                guide.NextGuideStep();
                Ports.GetPort<GuildInfoPort>().Access(OnGuildInfo);
                return;
            case HonourButton:
                guide.NextGuideStep();
                if (honourSetUp == null) honourSetUp = delegate(HonorWindow w) { w.ShowLevel(); };
                windows.OpenWindowWithCallback(honourSetUp);
                return;
            case DivineButton:
                windows.OpenPopup<DivineDrawWindow>();
                return;
            case ArenaButton:
                ReportAtLevelSix(ReportArena);
                guide.NextGuideStep();
                // The cup's front door on the cup's state as the server has it.
                PvpInfoManager.GetInstance().RequestCupEntry(delegate { WindowManager.get_Instance().OpenWindow<PvpCupEntryWindow>(); });
                return;
            case PowerModeButton:
                ArmyManager.GetInstance().ToggleTeamViewMode();
                RefreshPower();
                MaskWindow.Unlock();
                return;
            case PowerIconButton:
                windows.OpenWindow<LevelRangeListWindow>();
                return;
            case PlayerInfoButton:
                windows.OpenWindowWithCallback<PlayerInfoWindow>(delegate(PlayerInfoWindow w) { w.Init(); });
                return;
            // The entry itself opens the ladder, or says the level it needs.
            case LadderButton:
                ReportAtLevelSix(ReportNotice);
                guide.NextGuideStep();
                return;
            // The expedition: the manager checks the level and opens its
            // route on its kept state, asking for it when it has none.
            case ExpeditionButton:
                guide.NextGuideStep();
                ExpeditionManager.get_Instance().Open();
                return;
            // The competitions' hall, each competition a tile of its own.
            case HallButton:
                windows.OpenWindow<ArenaHallWindow>();
                return;
            // The mines: read again from the server, then the hub on them.
            case MineButton:
                guide.NextGuideStep();
                MineManager.get_Instance().Reset();
                Ports.GetPort<MineSnapshotPort>().Access(delegate { windows.OpenWindow<MineWindow>(); });
                return;
            // The side guide: the one this entry names, else the one the
            // player has earned now; none waiting is said in words.
            case SubGuideStartButton:
                {
                    int id = subGuideId != GuideManager.NoSubGuide ? subGuideId : guide.TryStartBeastSubGuide();
                    GuideManager.SetSubGuideType(id);
                    guide.ContinueSubGuide();
                    MaskWindow.Unlock();
                    if (GuideManager.subGuideType == GuideManager.NoSubGuide)
                        windows.ShowMessageLine(WindowManager.Text(NoSubGuideTextKey));
                    return;
                }
            case BackButton2:
                BackToMain(2);
                return;
            case BackButton3:
                BackToMain(3);
                return;
            case BackButton1:
                BackToMain(1);
                return;
            case HallowsButton:
                windows.OpenWindowWithCallback<IntensifyHallowsWindow>(delegate(IntensifyHallowsWindow w) { w.requestOnBegin = 1; });
                return;
            case BeastButton:
                windows.OpenWindowWithCallback<BeastAttrWindow>(delegate
                {
                    GuideManager.GetInstance().NextGuideStepAndShow();
                    GuideManager.GetInstance().ContinueSubGuide();
                });
                return;
            case StaminaButton:
                Ports.GetPort<TeamStatePort>().Access(OpenStaminaBox);
                return;
            case NoticesButton:
                windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.tab = 2; });
                return;
            // The task list: the open tasks, each claimed or followed.
            case LoginAwardsButton:
                windows.OpenWindowWithCallback<TotalLoginWindow>(delegate(TotalLoginWindow w) { w.Init(); });
                return;
            // The task awards' three tabs; at the tutorial's task step the
            // task list, which shows the tutorial's task alone.
            case TaskListButton:
                guide.NextGuideStep();
                if (guide.IsCurrentStep(TaskListWindow.TutorialStep)) windows.OpenWindow<TaskListWindow>();
                else windows.OpenWindow<TaskAwardWindow>();
                return;
            // The level-up rewards are a popup over the menu, as the
            // mission map opens them, on the entry after the last one the
            // server says was taken.
            case LevelupRewardButton:
                Ports.GetPort<LevelupRewardPort>().Access(delegate
                {
                    WindowManager.get_Instance().OpenPopupWithCallback<LevelupRewardWindow>(delegate(LevelupRewardWindow w) { w.Init(delegate { if (!isDestroyed) RefreshLevelUpRewardEntry(); }); });
                });
                return;
            case OnlineAwardButton:
                windows.OpenWindowWithCallback<OnlineAwardWindow>(delegate(OnlineAwardWindow w) { w.Init(this); });
                return;
            default:
                MessageWindow.Show(NotAvailableText(tappedCaption));
                return;
        }
    }

    // The group (and whether the more group was in) a control was tapped
    // on: the menu comes back on it once the control's window has closed.
    // The group buttons themselves change the group and keep nothing.
    public static int returnGroup;
    public static bool returnMore;

    private void KeepReturnGroup(string name)
    {
        switch (name)
        {
            case PanelButton1:
            case PanelButton2:
            case PanelButton4:
            case DefaultPanelButton:
            case MoreButton:
            case HomeButton:
            case HomeButton2:
                return;
        }
        returnGroup = currentPanelIndex < 0 ? 0 : currentPanelIndex;
        returnMore = returnGroup == 0 && moreGroupShown;
    }

    // Shows the group the player left the menu from; while the tutorial
    // runs its guide leads from the menu's own group.
    public void ShowReturnGroup()
    {
        bool tutorial = !GuideManager.GetInstance().IsGuideOver();
        int group = tutorial ? 0 : returnGroup;
        if (group != currentPanelIndex) SwitchSubPanel(group);
        bool more = !tutorial && group == 0 && returnMore;
        if (more != moreGroupShown) ToggleMoreGroup();
    }

    private static bool HasBulletins()
    {
        List<string> list = BulletinManager.GetInstance().bulletins;
        return list != null && list.Count > 0;
    }

    private static void ReportAtLevelSix(int step)
    {
        if (MainMenuBadgeRules.ReportsAtLevel(Me.level)) GameController.ReportGameStepEx(step, true);
    }

    // The first important bulletin; its close marks it read on the server
    // and here, and refreshes the menu's bulletin entry.
    public void ShowImportantBulletin(ImportantBulletinWindow w)
    {
        BulletinManager bulletins = BulletinManager.GetInstance();
        if (!bulletins.HasImportantBulletins()) return;
        NewBulletin first = bulletins.GetPopupBulletins()[0];
        w.Init(first);
        bool sent = false;
        w.onClosedCallbacks.Add(delegate
        {
            if (sent) return;
            sent = true;
            Ports.GetPort<BulletinReadPort>().Access(first.id, delegate
            {
                MainMenuWindow menu = WindowManager.get_Instance().mainMenuWindow;
                if (menu != null && menu.IsLiveAndActive) menu.RefreshBulletinEntry();
            });
            bulletins.MarkRead(first.id);
        });
    }

    // The shops: the two refreshable shops are asked for in turn, then the
    // shop window opens and the guide goes on. The callbacks are made once.
    private static Action firstShopReply;
    private static Action secondShopReply;
    private static Action<ShopWindow> shopOpened;

    public static void OpenShops()
    {
        if (shopOpened == null) shopOpened = delegate { GuideManager.GetInstance().NextGuideStepAndShow(); };
        if (secondShopReply == null)
            secondShopReply = delegate
            {
                PlayerManager.GetInstance().player.shopsLoaded = true;
                WindowManager.get_Instance().OpenWindowWithCallback(shopOpened);
            };
        if (firstShopReply == null)
            firstShopReply = delegate { PortRegistry.get_Instance().GetPort<RefreshShopInfoPort>().Access(secondShopReply, 1); };
        PortRegistry.get_Instance().GetPort<RefreshShopInfoPort>().Access(firstShopReply, 0);
    }

    private static void OpenFriends()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<FriendsWindow>(delegate(FriendsWindow w) { w.ShowPage(0); });
    }

    private static void OpenActivityCentre()
    {
        WindowManager.get_Instance().OpenWindowWithCallback<ActivityCentreWindow>(delegate
        {
            GuideManager.GetInstance().NextGuideStepAndShow();
        });
    }

    // The season is open: the figures, then the hub.
    private void OnFightZoneReply()
    {
        if (!InterServiceFightManager.GetInstance().isOpen)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.IsfClosedStatus));
            return;
        }
        if (InterServiceFightManager.GetInstance().refreshPending)
            Ports.GetPort<InterServiceFightStatePort>().Access(OnFightStateReply);
        else OnFightStateReply();
    }

    // The cross-server fight's state is in: its window opens.
    private void OnFightStateReply()
    {
        WindowManager.get_Instance().OpenWindow<InterServiceFightWindow>();
    }

    private void OnGuildInfo()
    {
        GuideManager.GetInstance().ShowGuide();
        GuildManager.GetInstance().OpenGuildWindow();
    }

    // The stamina box shows what is missing to the maximum.
    private void OpenStaminaBox()
    {
        Player me = Me;
        int missing = MainMenuBadgeRules.MissingStamina(me.GetStamina(), me.staminaMax);
        bool noProp = StorageManager.GetInstance().GetPropCount(StaminaProp) <= 0;
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            if (noProp) w.HideAndReset();
            w.ShowMissing(missing);
        });
    }

    // A window whose class another part of the game brings: opened by its
    // name, or the not-available box while it is not there.
    public static bool OpenByName(string className)
    {
        Type type = typeof(WindowBase).Assembly.GetType(className);
        if (type == null || !typeof(WindowBase).IsAssignableFrom(type))
        {
            MessageWindow.Show(WindowManager.Text(NotAvailableTextKey));
            return false;
        }
        typeof(WindowManager).GetMethod("OpenWindow", Type.EmptyTypes).MakeGenericMethod(type)
            .Invoke(WindowManager.get_Instance(), null);
        return true;
    }

    // ---- the way back ----

    public static void BackToMain(int target)
    {
        GuideManager guide = GuideManager.GetInstance();
        if (!guide.IsGuideOver())
            foreach (int step in MainMenuBadgeRules.BackToMainGuideSteps)
                if (guide.IsCurrentStep(step))
                {
                    guide.NextGuideStep();
                    break;
                }
        returnTarget = target;
        ReturnToDungeon();
    }

    public static void ReturnToDungeon()
    {
        SweepManager sweep = SweepManager.GetInstance();
        if (sweep.active)
        {
            if (SweepManager.windowMode == 0)
                WindowManager.get_Instance().OpenWindowWithCallback<SweepMainWindow>(delegate(SweepMainWindow w)
                {
                    w.Show(sweep.missionParam, sweep.status);
                });
            return;
        }
        PortRegistry ports = PortRegistry.get_Instance();
        Player me = Me;
        if (me.IsCounterPending())
            ports.GetPort<SimpleNoticePort>().Access(me.ResetCounter, null);
        ports.GetPort<StateQueryPort>().Access(0);
        ports.GetPort<FuBenInfoPort>().Access(delegate
        {
            ports.GetPort<FuBenInfoPort>().Access(delegate
            {
                ports.GetPort<MissionInfoPort>().Access(OnMissionInfo);
            }, 502);
        }, 501);
    }

    public static void OnMissionInfo(bool inProgress)
    {
        WindowManager windows = WindowManager.get_Instance();
        PortRegistry ports = PortRegistry.get_Instance();
        if (inProgress)
        {
            ReenterMission();
            return;
        }
        switch (returnTarget)
        {
            // The plain way back: the main menu is the window returned to. A
            // menu still open (its Home was tapped) is shown again as it is,
            // its badges refreshed from what the game holds, and frees the
            // screen its control locked; a new one begins by itself.
            case 0:
                windows.OpenWindowWithCallback<MainMenuWindow>(delegate(MainMenuWindow menu)
                {
                    GuideManager.GetInstance().ShowGuide();
                    if (!menu.IsOpen) return;
                    menu.ShowReturnGroup();
                    menu.Refresh();
                    MaskWindow.UnlockEx(true);
                    // A level the way back brought may open a level guide.
                    GuideManager.GetInstance().CheckNewFunction();
                });
                return;
            // The special chapter's preparation, on the first mission the
            // player reaches there.
            case 1:
                int chapter = TeamPrepareWindow.SelectSpecialChapter(dungeonEntrySource);
                if (chapter == 0)
                {
                    MaskWindow.Unlock();
                    return;
                }
                windows.OpenWindowWithCallback<TeamPrepareWindow>(delegate(TeamPrepareWindow w) { w.Init(chapter, TeamPrepareWindow.ChapterMode); });
                return;
            // The activity chapters, on the first activity mission when the
            // data hold one.
            case 2:
                ports.GetPort<FuBenInfoPort>().Access(delegate
                {
                    FuBenManager f = FuBenManager.GetInstance();
                    ChapterRecord first = f.GetActivityChapter();
                    if (first != null)
                    {
                        f.currentMissionId = first.stageSid;
                        f.entryMode = dungeonEntrySource;
                    }
                    OpenChapters(FuBenManager.ActivityKind);
                }, FuBenManager.ActivityKind);
                return;
            case 3:
                ports.GetPort<FuBenInfoPort>().Access(delegate
                {
                    FuBenManager.GetInstance().entryMode = dungeonEntrySource;
                    OpenChapters(TimedChapterKind);
                }, TimedChapterKind);
                return;
        }
    }

    // A mission still in progress: its details, its chapter's dungeon data and
    // the mission list, then a blank cover while its scene loads.
    private static void ReenterMission()
    {
        PortRegistry ports = PortRegistry.get_Instance();
        Mission mission = MissionManager.GetInstance().currentMission;
        // No mission to go back to: the screen is not left locked.
        if (mission == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ports.GetPort<MissionDetailPort>().Access(mission.sid);
        ports.GetPort<FuBenInfoPort>().Access(delegate
        {
            ports.GetPort<MissionListPort>().Access(delegate
            {
                WindowManager.get_Instance().OpenWindowWithCallback<EmptyWindow>(delegate { EnterMissionScene(); });
            });
        }, mission.chapterKind);
    }

    // The one place the way back hands over to the mission's scene: the
    // background goes once the scene is in, the mission window when it ends.
    public static void EnterMissionScene()
    {
        SceneLoader loader = SceneLoader.Instance;
        // Without the scene loader there is no road to go to: the mission
        // window alone would be a road with nothing on it.
        if (loader == null)
        {
            EngineLog.LogError("main menu: no scene loader, the mission's road cannot be entered");
            MaskWindow.Unlock();
            return;
        }
        loader.LoadScene(SceneLoader.MissionScene, HideBackground, delegate
        {
            WindowManager.get_Instance().OpenWindow<MissionMainWindow>();
        });
    }

    public static void HideBackground()
    {
        BackGroundWindow.HideNow();
    }

    // The first mission of the current chapter list, or none for an empty one.
    public const int TimedChapterKind = 3;

    private static void OpenChapters(int kind)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<ChapterWindow>(delegate(ChapterWindow w) { w.chapterKind = kind; });
    }
}
