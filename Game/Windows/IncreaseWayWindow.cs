// The ways to grow stronger: a row for each way whose tutorial step is
// passed and which the increase manager finds open, in the way table's
// order, under a row that names the next level milestone. Each row is a way
// item (its name, description, go caption and red mark); its go closes the
// window and opens its way. While shown the window is the
// increase manager's, which refreshes it after each reset of its counters.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class IncreaseWayWindow : WindowBase
{
    public const string CloseName = "close";
    public const string MilestoneName = "milestone";
    public const string WayNamePrefix = "way_";
    public const string RowTextPrefix = "increase_way_";
    public const string DescriptionTextPrefix = "increase_way_about_";
    public const string GoTextKey = "increase_way_go";
    public const string BeastLevelTextKey = "increase_way_beast_level";
    public const string MissionRunningTextKey = "increase_way_mission_running";
    // The next milestone: the level it comes at and what it opens.
    public const string MilestoneTextKey = "increase_way_milestone";
    public const int CloseCase = 3;
    public const int MilestoneCase = 15;
    public const int BeastEvolutionLevel = 20;

    // The elite dungeons of cases 2 and 1; the activity dungeon's row names
    // its challenges left of its maximum.
    public const int ActivityDungeonCase = 2;
    public const int SpecialDungeonCase = 1;
    public const string ActivityTimesTextKey = "increase_way_2_times";

    // A way of the table: its guide step (0 for none), the lowest player
    // level above which it shows (0 for none), its case and its test.
    public struct Way
    {
        public int guideStep;
        public int levelAbove;
        public int caseNumber;
        public Func<IncreaseManager, bool> test;

        public Way(int guideStep, int levelAbove, int caseNumber, Func<IncreaseManager, bool> test)
        {
            this.guideStep = guideStep;
            this.levelAbove = levelAbove;
            this.caseNumber = caseNumber;
            this.test = test;
        }
    }

    // The hero road also asks for more than 4 of the player's third resource.
    public const int HeroRoadCase = 0;
    public const int HeroRoadResource = 4;

    public static readonly Way[] Ways =
    {
        new Way(102001000, 0, 13, m => m.HasUsableGrowthProp()),
        new Way(101001000, 0, 12, m => m.CanRaiseAstrolabe()),
        new Way(110001000, 0, 9, m => m.CanRaiseGrade()),
        new Way(103001000, 0, 11, m => m.CanLevelBeast()),
        new Way(123001000, 0, 10, m => m.HasWearableEquipment()),
        new Way(0, 0, 4, m => m.HasObtainableBeast()),
        new Way(0, 19, 5, m => m.HasEvolvableBeast()),
        new Way(107001000, 0, 7, m => m.CanMainCardSurmount() || m.CanMainCardEvolve()),
        new Way(0, 0, 6, m => m.HasManyKind4Cards()),
        new Way(0, 0, 8, m => m.HasEvolveCandidate()),
        new Way(108001000, 0, HeroRoadCase, m => m.HasHeroRoadToWin()),
        new Way(0, 0, 14, m => m.HasIdleTraining()),
        new Way(0, 16, 2, m => m.HasFirstChapterTimes()),
        new Way(0, 15, 1, m => m.HasSecondChapterTimes()),
        new Way(0, 0, 16, m => m.HasFirstExchanges()),
        new Way(0, 0, 17, m => m.HasSecondExchanges()),
        new Way(0, 0, 18, m => m.CanAffordTenPulls()),
        new Way(0, 0, 19, m => m.HasManyKind2Equipment()),
        new Way(0, 0, 20, m => m.CanStrengthenArmySkill()),
        new Way(0, 0, 21, m => m.HasUsableGrowthProp()),
    };

    // The ways that carry a way type of the typed list, by case: the
    // astrolabe, the main card's surmount and the beasts' level are rows of
    // the table above; the other typed ways are rows of their own, whose
    // case is their type.
    public static int WayTypeOf(int c)
    {
        switch (c)
        {
            case 12: return IncreaseWayItem.AstrolabeWay;
            case 7: return IncreaseWayItem.SurmountWay;
            case 11: return IncreaseWayItem.BeastLevelWay;
        }
        return Array.IndexOf(TypedWays, c) >= 0 ? c : 0;
    }

    // The typed ways listed always, after the table's open ways; their red
    // mark says whether each is worth doing now.
    public static readonly int[] TypedWays =
    {
        IncreaseWayItem.CardStorageWay, IncreaseWayItem.SkillUpWay, IncreaseWayItem.TeamListWay,
        IncreaseWayItem.PlainWay, IncreaseWayItem.TimedNoticeWay, IncreaseWayItem.CountersWay,
        IncreaseWayItem.StorageSizeWay,
    };

    public ButtonBase[] wayRows = new ButtonBase[0];
    public IncreaseWayItem[] wayItems = new IncreaseWayItem[0];
    public ButtonBase milestoneRow;
    // The rows' drag scroller, back at its start after each fill.
    public UIDragScroller scrollView;
    [NonSerialized] public bool returnFlag = true;
    [NonSerialized] public int refreshCount;
    [NonSerialized] public bool fillPending;
    [NonSerialized] public List<int> shownCases = new List<int>();

    private static Action<IntensifyHallowsWindow> hallowsSetUp;
    private static Action<StoreWindow> equipTabSetUp, propTabSetUp;
    private static Action<MessageWindow> beastLevelSetUp;
    private static Action<MessageWindow> missionRunningSetUp;
    private static Action<StoreWindow> storeGuideSetUp;

    private static IncreaseManager Manager { get { return IncreaseManager.GetInstance(); } }

    // The cases a player sees, in the table's order: a way whose guide step
    // is passed, whose level gate the player is above and whose test holds.
    public static List<int> VisibleCases(Func<int, bool> passed, int level, int resource3, Func<Way, bool> holds)
    {
        List<int> cases = new List<int>();
        foreach (Way w in Ways)
        {
            if (w.guideStep != 0 && !passed(w.guideStep)) continue;
            if (w.levelAbove != 0 && level <= w.levelAbove) continue;
            if (w.caseNumber == HeroRoadCase && resource3 <= HeroRoadResource) continue;
            if (!holds(w)) continue;
            cases.Add(w.caseNumber);
        }
        return cases;
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        Manager.window = this;
    }

    public override void OnDeactivated()
    {
        if (Manager.window == this) Manager.window = null;
        base.OnDeactivated();
    }

    // A reset of the manager's counters refills the rows at the next frame,
    // once the reset is over, not in its middle.
    public override void Refresh()
    {
        refreshCount++;
        fillPending = true;
    }

    public void Update()
    {
        if (!fillPending) return;
        fillPending = false;
        FillRows();
    }

    public override void OnBegin()
    {
        FillRows();
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public void FillRows()
    {
        Player me = PlayerManager.GetInstance().player;
        IncreaseMilestoneTable milestones = IncreaseMilestoneTable.GetInstance();
        if (me != null && milestones.SelectForLevel(me.level) && milestoneRow != null)
        {
            milestoneRow.gameObject.SetActive(true);
            int i = milestones.currentIndex;
            SetRowText(milestoneRow, TextTableManager.GetInstance().GetTextWithTwoArgs(MilestoneTextKey, milestones.firstTexts[i], milestones.secondTexts[i]));
            milestoneRow.gameObject.name = MilestoneName;
        }
        GuideManager guide = GuideManager.GetInstance();
        IncreaseManager m = Manager;
        shownCases = me == null ? new List<int>() : VisibleCases(guide.IsStepPassed, me.level, me.resource3, w => Holds(w, m));
        if (me != null) shownCases.AddRange(TypedWays);
        for (int i = 0; i < shownCases.Count; i++)
        {
            if (i >= wayRows.Length)
            {
                Log.Warn("the ways window has " + wayRows.Length + " rows; " + shownCases.Count + " ways are open");
                break;
            }
            ButtonBase row = wayRows[i];
            if (row == null) continue;
            row.gameObject.SetActive(true);
            row.gameObject.name = WayNamePrefix + shownCases[i];
            IncreaseWayItem item = i < wayItems.Length ? wayItems[i] : null;
            if (item == null)
            {
                SetRowText(row, RowText(shownCases[i], FuBenManager.GetInstance().GetActivityChapter()));
                continue;
            }
            item.SetOwner(this);
            item.Init(WayOf(shownCases[i], FuBenManager.GetInstance().GetActivityChapter()), false);
        }
        for (int i = shownCases.Count; i < wayRows.Length; i++)
            if (wayRows[i] != null) wayRows[i].gameObject.SetActive(false);
        if (scrollView != null) scrollView.ResetPosition();
    }

    // The way a row shows: its name, its description, the go caption, its
    // way type and its case.
    public static IncreaseWay WayOf(int c, ChapterRecord activity)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        IncreaseWay way = new IncreaseWay();
        way.nameText = RowText(c, activity);
        way.descriptionText = AboutText(c, FuBenManager.GetInstance().GetSpecialChapter());
        way.buttonText = texts.GetText(GoTextKey);
        way.wayType = WayTypeOf(c);
        way.caseNumber = c;
        return way;
    }

    // A way's description; the special dungeon's counts the times it has
    // left today, where its record is known.
    public const string SpecialTimesTextKey = "increase_way_about_1_times";

    public static string AboutText(int c, ChapterRecord special)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (c == SpecialDungeonCase && special != null)
            return texts.GetTextWithTwoArgs(SpecialTimesTextKey, special.GetRemainingTimes(), special.GetMaxTimes());
        return texts.GetText(DescriptionTextPrefix + c);
    }

    // A way's row text; the activity dungeon's names its times.
    public static string RowText(int c, ChapterRecord activity)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        if (c == ActivityDungeonCase && activity != null)
            return texts.GetTextWithTwoArgs(ActivityTimesTextKey, activity.GetRemainingTimes(), activity.GetMaxTimes());
        return texts.GetText(RowTextPrefix + c);
    }

    // The dungeon chains: the server names the mission under way first. A
    // mission of the way's own chapter kind is gone on with on its road; one
    // of another kind (or any, for the hero road) is only told of. With none
    // the way's chapters open, from their dungeon data.
    public static int ChapterKindOf(int c)
    {
        switch (c)
        {
            case ActivityDungeonCase: return MissionManager.ActivityChapterKind;
            case SpecialDungeonCase: return MissionManager.SpecialChapterKind;
            case HeroRoadCase: return MissionManager.HeroRoadChapterKind;
        }
        return 0;
    }

    public static void FollowDungeonWay(int c)
    {
        int kind = ChapterKindOf(c);
        PortRegistry.get_Instance().GetPort<MissionInfoPort>().Access(delegate(bool running)
        {
            MissionManager missions = MissionManager.GetInstance();
            if (!running)
            {
                if (c == HeroRoadCase) WindowManager.get_Instance().OpenWindow<HeroRoadWindow>();
                else missions.OpenChapterByKind(kind);
                return;
            }
            Mission current = missions.currentMission;
            if (c != HeroRoadCase && current != null && current.chapterKind == kind)
            {
                current.RequestInfo();
                missions.EnterMissionRoad(kind);
                return;
            }
            if (missionRunningSetUp == null) missionRunningSetUp = OnMissionRunningMessage;
            WindowManager.get_Instance().OpenPopupWithCallback(missionRunningSetUp);
        });
    }

    public static void OnMissionRunningMessage(MessageWindow w)
    {
        w.Init(1, WindowManager.Text(ProtocolLiterals.CommonCaptionTextId), null, WindowManager.Text(MissionRunningTextKey), null);
    }

    // A test that throws (a table missing for it) leaves its way out.
    private static bool Holds(Way w, IncreaseManager m)
    {
        try { return w.test(m); }
        catch (Exception e)
        {
            Log.Warn("the way of case " + w.caseNumber + " could not be tested: " + e.Message);
            return false;
        }
    }

    private static void SetRowText(ButtonBase row, string text)
    {
        UITextLabel label = row.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = text;
    }

    public static int CaseOf(string name)
    {
        if (name == CloseName) return CloseCase;
        if (name == MilestoneName) return MilestoneCase;
        int n;
        if (name != null && name.StartsWith(WayNamePrefix, StringComparison.Ordinal) && int.TryParse(name.Substring(WayNamePrefix.Length), out n)) return n;
        return -1;
    }

    public override void ButtonClicked(string name)
    {
        int c = CaseOf(name);
        WindowManager windows = WindowManager.get_Instance();
        GuideManager guide = GuideManager.GetInstance();
        switch (c)
        {
            case CloseCase:
                CloseWindow();
                guide.NextGuideStep();
                guide.ShowGuide();
                return;
            case MilestoneCase:
                windows.ShowMessage(IncreaseMilestoneTable.GetInstance().GetCurrentMessage(), null);
                return;
        }
        // A row with its way item goes by the item's go, after this handler.
        if (c >= 0 && HasItemFor(name)) return;
        GoWay(c);
    }

    private bool HasItemFor(string name)
    {
        foreach (IncreaseWayItem item in wayItems)
            if (item != null && item.goButton != null && item.goButton.gameObject.name == name) return true;
        return false;
    }

    // Opens the way of a case: the beasts' evolution below its level says
    // so in a box; otherwise this window closes and the way opens.
    public void GoWay(int c)
    {
        WindowManager windows = WindowManager.get_Instance();
        switch (c)
        {
            case 5:
                if (PlayerManager.GetInstance().player.level < BeastEvolutionLevel)
                {
                    if (beastLevelSetUp == null) beastLevelSetUp = OnBeastLevelMessage;
                    windows.OpenPopupWithCallback(beastLevelSetUp);
                    return;
                }
                break;
        }
        Action open = WayAction(c);
        if (open == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseThen(open);
    }

    public static void OnBeastLevelMessage(MessageWindow w)
    {
        w.Init(1, WindowManager.Text(ProtocolLiterals.CommonCaptionTextId), null, WindowManager.Text(BeastLevelTextKey), null);
    }

    public void CloseThen(Action then)
    {
        CloseWindow();
        if (then != null) then();
    }

    // What a way's click opens once this window is closed; null for a case
    // that opens nothing.
    public Action WayAction(int c)
    {
        WindowManager windows = WindowManager.get_Instance();
        IncreaseManager m = Manager;
        switch (c)
        {
            case HeroRoadCase:
            case SpecialDungeonCase:
            case ActivityDungeonCase:
                return delegate { FollowDungeonWay(c); };
            case 4:
            {
                BeastEvolve beast = m.GetFirstObtainableBeast();
                if (beast == null) return null;
                return delegate { windows.OpenWindowWithCallback<BeastAttrWindow>(delegate(BeastAttrWindow w) { w.Init(beast.GetOwnedOrFirstStageCard(), 3); }); };
            }
            case 5:
            {
                // The beasts that can evolve now and every beast chain to show.
                List<BeastEvolve> evolvable = m.GetEvolvableBeastsIfAny();
                List<BeastEvolve> shown = m.GetEvolutionListIfAny();
                return delegate
                {
                    windows.OpenPopupWithCallback<IncreaseBeastEvolutionWindow>(delegate(IncreaseBeastEvolutionWindow w)
                    {
                        w.Init(evolvable, shown, IncreaseBeastEvolutionWindow.ShowMode);
                    });
                };
            }
            // Spare strengthening cards: the strengthening window, on its
            // strengthen tab.
            case 6:
                return delegate { IntensifyManager.GetInstance().OpenIntensifyWindowOfKind(IntensifyCardWindow.StrengthenKind); };
            case 7:
                return delegate { windows.OpenWindow<MainCardAdvanceWindow>(); };
            case 8:
            {
                List<Card> cards = m.GetEvolveCandidates();
                if (cards == null || cards.Count == 0) return null;
                Card card = cards[0];
                return delegate
                {
                    IntensifyManager intensify = IntensifyManager.GetInstance();
                    intensify.selectedCount = 1;
                    Card spare = CardRuleTable.get_Instance().FindSpareMatchingCard(card);
                    if (spare != null) intensify.AddMaterial(spare);
                    intensify.OpenIntensifyWindowForCard(3, card, null);
                };
            }
            case 9:
                return delegate { windows.OpenWindowWithCallback<HonorWindow>(delegate(HonorWindow w) { w.ShowLevel(); }); };
            case 10:
                return delegate { CardBookWindow.ShowCardList(m.GetArmyCards(), null, CardBookWindow.TeamMode, 0); };
            case 11:
                if (hallowsSetUp == null) hallowsSetUp = delegate(IntensifyHallowsWindow w) { w.requestOnBegin = 1; };
                return delegate { windows.OpenWindowWithCallback(hallowsSetUp); };
            // The astrolabe: the goddess choice.
            case 12:
                return delegate { windows.OpenWindow<GoddessAstrolabeSelectWindow>(); };
            // Growth items to use: the store, which lists the props held;
            // the tutorial's way there goes on with its guide shown.
            case 13:
                return delegate { windows.OpenWindow<StoreWindow>(); };
            case 21:
                if (storeGuideSetUp == null) storeGuideSetUp = delegate { GuideManager.GetInstance().ShowGuide(); };
                return delegate
                {
                    GuideManager.GetInstance().NextGuideStep();
                    windows.OpenWindowWithCallback(storeGuideSetUp);
                };
            case 14:
                return delegate { windows.OpenWindow<CardTrainingWindow>(); };
            // Equipment to exchange and spare equipment: the store on its
            // equipment tab (the second) and on its props tab (the first).
            case 17:
                if (equipTabSetUp == null) equipTabSetUp = delegate(StoreWindow w) { w.SetInitialTab(StoreWindow.EquipTab); };
                return delegate { windows.OpenWindowWithCallback(equipTabSetUp); };
            case 19:
                if (propTabSetUp == null) propTabSetUp = delegate(StoreWindow w) { w.SetInitialTab(StoreWindow.PropTab); };
                return delegate { windows.OpenWindowWithCallback(propTabSetUp); };
            case 16:
                return delegate { windows.OpenWindowWithCallback<ExChangeWindow>(delegate(ExChangeWindow w) { w.SelectTab(1); }); };
            case 18:
                return delegate
                {
                    GuideManager.GetInstance().NextGuideStep();
                    windows.OpenWindow<LuckyDrawListWindow>();
                };
            case 20:
                return delegate { CardBookWindow.ShowCardList(m.GetArmyCards(), null, CardBookWindow.TeamMode, 0); };
            // The typed ways: the card storage, the skills' strengthening,
            // the team editor, the team's cards, the timed notice, the
            // day's dungeons and the store's equipment.
            case IncreaseWayItem.CardStorageWay:
                return delegate { windows.OpenWindowWithCallback<CardStoreWindow>(delegate(CardStoreWindow w) { w.kind = 0; w.index = 0; }); };
            // The feeding window on the first team card whose skills can
            // rise; with none, the strengthening window.
            case IncreaseWayItem.SkillUpWay:
            {
                Card card = m.FindSkillUpCard();
                if (card == null) return delegate { IntensifyManager.GetInstance().OpenIntensifyWindowOfKind(IntensifyCardWindow.StrengthenKind); };
                return delegate
                {
                    IntensifyManager intensify = IntensifyManager.GetInstance();
                    intensify.ClearMaterials();
                    intensify.SetSelectedCard(card);
                    windows.OpenWindow<SkillUpLevelWindow>();
                };
            }
            case IncreaseWayItem.TeamListWay:
                return delegate { windows.OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w) { w.SetMode(1); }); };
            case IncreaseWayItem.PlainWay:
                return delegate { CardBookWindow.ShowCardList(m.GetArmyCards(), null, CardBookWindow.TeamMode, 0); };
            case IncreaseWayItem.TimedNoticeWay:
                return delegate { windows.OpenWindowWithCallback<NoticeWindow>(delegate(NoticeWindow w) { w.OpenOnNotice(IncreaseWayItem.TimedNoticeSid); }); };
            case IncreaseWayItem.CountersWay:
                return delegate { FollowDungeonWay(ActivityDungeonCase); };
            case IncreaseWayItem.StorageSizeWay:
                if (equipTabSetUp == null) equipTabSetUp = delegate(StoreWindow w) { w.SetInitialTab(StoreWindow.EquipTab); };
                return delegate { windows.OpenWindowWithCallback(equipTabSetUp); };
        }
        return null;
    }
}
