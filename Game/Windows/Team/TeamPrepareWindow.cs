// The preparation of a mission's fight: a title and one panel by the mode it
// opened in, the mission's awards (up to two groups of ten icons), the way
// to the team editor, and the start, which goes through the mission's
// checks (stamina for an ordinary stage, the power warning) and, once they
// pass or the power box is confirmed, asks for the fight; a battle's way
// back comes back to this window.
using System;
using System.Collections.Generic;
using NuvraEngine;

// Prepares the team for a mission, in a mode, with a further value.
public class TeamPrepareWindow : WindowBase
{
    public Mission mission;
    public int mode;
    public int value;
    // 1 when a battle's way back opened it.
    [System.NonSerialized] public int backFromBattle;

    public int missionId;
    // The start requests the window went on with, and the answers of its
    // power confirm box.
    public int startsContinued;
    public MessageHandle lastReply;
    public MissionPanel missionPanel;

    public void Init(Mission mission, int mode, int value)
    {
        this.mission = mission;
        this.mode = mode;
        this.value = value;
    }

    // ---- the initialisers openers call in their open callback ----

    // Handed to the mode panels: the value the mode-0 panel's control shows,
    // the mode-2 panel's extra value and the mode-5 panel's object.
    [NonSerialized] public int panelValue = 1;
    [NonSerialized] public int extraValue;
    [NonSerialized] public object panelObject;

    public void InitWithSid(int sid) { Init(sid, 0); }

    // The special chapter's preparation, as its ways in open it: the
    // chapter becomes the dungeon manager's current mission, with the entry
    // mode the way gives; the chapter mode then prepares the first mission
    // the player reaches in it. 0 while the chapter's data are not held.
    public static int SelectSpecialChapter(int entryMode)
    {
        FuBenManager f = FuBenManager.GetInstance();
        ChapterRecord special = f.GetSpecialChapter();
        if (special == null) return 0;
        f.currentMissionId = special.stageSid;
        f.entryMode = entryMode;
        return special.stageSid;
    }

    // Prepares a chapter's first reachable mission; a window that has begun
    // already shows it at once (one still opening shows it as it begins).
    public void PrepareChapter(int chapterSid)
    {
        Init(chapterSid, ChapterMode);
        if (IsOpen && beginsRun > 0) OnBegin();
    }

    public void Init(int sid, int mode)
    {
        SetUpMission(sid);
        this.mode = mode;
        ShowModeAwards();
    }

    // Sets the mission and its panel's object; no awards are shown.
    public void SetWithObject(int sid, int mode, object panel)
    {
        SetUpMission(sid);
        this.mode = mode;
        panelObject = panel;
    }

    // The fight is locked until the player reaches the mission's level and
    // the mission is unlocked.
    public void InitWithMission(Mission given, int mode = 0, int extra = 0)
    {
        mission = given;
        extraValue = extra;
        missionId = given == null ? 0 : given.sid;
        this.mode = mode;
        bool open = given != null && PlayerManager.GetInstance().player.level >= given.GetRequiredLevel()
            && FuBenManager.GetInstance().IsMissionUnlocked(given.sid);
        SetFightLocked(!open);
        ShowModeAwards();
    }

    public void InitLocked(int sid, int value, bool locked, int mode = 0)
    {
        SetUpMission(sid);
        panelValue = value;
        SetFightLocked(locked);
        this.mode = mode;
        ShowModeAwards();
    }

    // A guild fight keeps the mission it has; the panel shows the guild's
    // count.
    public void InitGuild(bool flag, int mode = 0)
    {
        panelValue = GuildManager.GetInstance().initialOne;
        this.mode = mode;
        ShowModeAwards();
    }

    // A panel's list changed the mission while the window is open.
    public void InitFromList(Mission chosen)
    {
        if (chosen == null) return;
        mission = chosen;
        missionId = chosen.sid;
        ShowModeAwards();
        if (mode == MissionPanel.SwitchMode) LockUnlessOpen(chosen);
        if (mode == DungeonMode)
        {
            if (fuBenPanel != null) fuBenPanel.Fill(awardIcons);
            return;
        }
        if (missionPanel == null || mode < 0 || mode > 4) return;
        if (mode == MissionPanel.SwitchMode) missionPanel.ShowMission(chosen, awardIcons);
        else missionPanel.ShowGroups(awardIcons);
        ShowStaminaCost();
    }

    // The mission panel's cost of a fight, for a stage whose fight asks
    // stamina here; a stage with a fight path of its own says it asks none.
    private void ShowStaminaCost()
    {
        if (missionPanel == null) return;
        int id = mission != null ? mission.sid : missionId;
        bool asks = id != 0 && Array.IndexOf(OwnFightKinds, StageKind(id)) < 0;
        missionPanel.ShowCost(mission, asks, id != 0 && !asks);
    }

    // A mission the player has not reached yet is shown with its fight
    // locked, and why.
    private void LockUnlessOpen(Mission shown)
    {
        bool open = shown != null && PlayerManager.GetInstance().player.level >= shown.GetRequiredLevel()
            && FuBenManager.GetInstance().IsMissionUnlocked(shown.sid);
        SetFightLocked(!open);
    }

    public Mission GetMission() { return mission; }

    // A battle's way back: the preparation it was started from comes back
    // on the mission it prepared, in its mode, with its values. The hero
    // road's mode, whose road item went with its window, comes back plain.
    public void PrepareAgain(TeamPrepareWindow before)
    {
        if (ReferenceEquals(before, null) || before.mode == HeroRoadMode) return;
        int id = before.missionId != 0 ? before.missionId : before.mission != null ? before.mission.sid : 0;
        if (id == 0) return;
        Mission again = before.mission != null && before.mission.sid == id ? before.mission : new Mission(id, 0);
        value = before.value;
        panelValue = before.panelValue;
        InitWithMission(again, before.mode, before.extraValue);
    }

    // The start button, found by its name: it takes no taps while the fight
    // is locked.
    public const string StartPath = "Content/" + MissionPanel.StartName;

    public void SetFightLocked(bool locked)
    {
        fightLocked = locked;
        Transform start = HasObject ? transform.Find(StartPath) : null;
        ButtonBase button = start == null ? null : start.GetComponent<ButtonBase>();
        if (button == null) return;
        button.SetDisabled(locked);
        button.offText = locked ? LockedFightText(mission, PlayerManager.GetInstance().player) : null;
    }

    public const string LevelTooLowKey = "mission_level_too_low_at";
    public const string NotUnlockedKey = "mission_fight_not_unlocked";

    // Why the mission cannot be fought yet: the level it asks for, else the
    // mission before it to pass.
    public static string LockedFightText(Mission locked, Player me)
    {
        int level = locked == null ? 0 : locked.GetRequiredLevel();
        if (me != null && me.level < level) return TextTableManager.GetInstance().GetTextWithOneArg(LevelTooLowKey, level);
        return WindowManager.Text(NotUnlockedKey);
    }

    public void SetUpMission(int id)
    {
        missionId = id;
        if (mission == null || mission.sid != id) mission = new Mission(id, 0);
    }

    // The mission its mission pages show, chosen by turning to its page:
    // the awards shown are that mission's.
    public void SelectMission(Mission chosen)
    {
        if (chosen == null) return;
        mission = chosen;
        missionId = chosen.sid;
        if (mode != ChapterMode) return;
        ShowAwards(new[] { chosen.GetSampleAmount() });
        if (StripShown) selectPanel.UpdateTimes(awardIcons);
        else if (missionPanel != null) missionPanel.ShowGroups(awardIcons);
        ShowStaminaCost();
    }

    // ---- the chapter's mission pages ----

    // In the chapter mode the missions the player can reach in the
    // prepared mission's chapter stand one a page, opened at the prepared
    // one; its arrows turn them, and the page shown is the mission fought.
    public const int ChapterMode = 1;
    public const string NextMissionName = "missionNext";
    public const string PreviousMissionName = "missionPrevious";
    public MissionPageView missionPages;
    public GameObject missionPagesRoot;
    // The next and the previous arrow, which the pages fade at the ends.
    public UIWidget[] missionArrows = new UIWidget[0];

    public static List<Mission> ChapterMissions(Mission given)
    {
        List<Mission> list = new List<Mission>();
        int chapter = ChapterOf(given);
        int[] reachable = chapter == 0 ? null : FuBenManager.GetInstance().GetReachableMissions(chapter);
        if (reachable == null) return list;
        foreach (int sid in reachable)
        {
            Mission m = MissionManager.GetInstance().CreateMission(sid);
            if (m != null) list.Add(m);
        }
        return list;
    }

    // The chapter strip's panel, which takes the chapter mode's awards, its
    // challenge times and its fight, sweep and buy-times buttons.
    public MissionSelectPanel selectPanel;

    private bool StripShown { get { return mode == ChapterMode && selectPanel != null && missionPages != null; } }

    private void ShowMissionPages()
    {
        bool shown = mode == ChapterMode && missionPages != null;
        if (missionPagesRoot != null) missionPagesRoot.SetActive(shown);
        if (!shown) return;
        if (StripShown)
        {
            selectPanel.ownerWindow = this;
            selectPanel.missionStrip = missionPages;
            Transform start = transform.Find(StartPath);
            if (start != null) selectPanel.fightButton = start.GetComponent<ButtonBase>();
            if (missionArrows.Length >= 2)
            {
                selectPanel.rightArrow = missionArrows[0];
                selectPanel.leftArrow = missionArrows[1];
            }
            selectPanel.Setup(awardIcons, ChapterMissions(mission), mission);
            return;
        }
        missionPages.ownerWindow = this;
        if (missionArrows.Length >= 2)
        {
            missionPages.nextArrow = missionArrows[0];
            missionPages.previousArrow = missionArrows[1];
        }
        missionPages.SetMissions(ChapterMissions(mission));
        missionPages.ShowMission(mission);
    }

    // ---- the mode's title, panel and awards ----

    public const int ModeCount = 6;
    public const int MaxIconsPerGroup = 10;
    public const int StaminaPotionSid = 71001;
    // The tutorial's steps: the close goes to the main menu; the guide's
    // fight is the tutorial's own mission.
    public const int CloseToMenuStep = 109001000;
    public const int GuideFightStep = 10001000;
    public const int GuideFightMission = 41002;
    // Stages with a fight path of their own, which ask no stamina here.
    public static readonly int[] OwnFightKinds = { 101, 501, 502 };
    public const string FormationName = "formation";
    public const string ChapterTitleKey = "team_prepare_title_chapter_named";
    // The title of each mode; mode 2 keeps the prefab's.
    public static readonly string[] TitleKeys =
    {
        "team_prepare_title_free", "team_prepare_title_chapter", null,
        "team_prepare_title_fight", "team_prepare_title_fight", "team_prepare_title_other",
    };

    // The panels of modes 0 to 5; a panel several modes share stands in
    // more than one place.
    public GameObject[] modePanels = new GameObject[ModeCount];
    // The mode-0 panel's paged control, made with its three pages and shown
    // at the panel value's page.
    public PagedItemView panelControl;
    public const int PanelControlEntries = 3;
    public UITextLabel titleText;
    public GameObject awardGrid;
    public GameObject awardIconPrefab;
    [NonSerialized] public List<GameObject>[] awardIcons;
    [NonSerialized] public bool fightLocked;

    // The dungeon mode: a timed dungeon chapter's mission shows its chapter,
    // the team's cards and the mission's first awards on the dungeon panel,
    // and its start goes through the panel's checks alone (the window's own
    // would check the power a second time and fight twice).
    public const int DungeonMode = 4;
    public FuBenPreparePanel fuBenPanel;

    public bool ShowsDungeonPanel() { return mode == DungeonMode && fuBenPanel != null && fuBenPanel.gameObject.activeSelf; }

    // The mode a dungeon mission list prepares its mission in: the dungeon
    // mode for a timed dungeon chapter's, the plain fight mode for the
    // others (an activity chapter has no dungeon record to show).
    public static int DungeonListMode(Mission given)
    {
        return FuBenPreparePanel.DungeonChapterOf(ChapterOf(given)) != null ? DungeonMode : 3;
    }

    private void ShowDungeonPanel()
    {
        if (fuBenPanel == null) return;
        bool shown = mode == DungeonMode;
        fuBenPanel.gameObject.SetActive(shown);
        if (!shown) return;
        Army first = ArmyManager.GetInstance().FirstArmy();
        fuBenPanel.Show(first == null ? new List<Card>() : first.GetAllCards(), ChapterOf(mission));
        fuBenPanel.Fill(awardIcons);
    }

    public override void OnBegin()
    {
        try { ArmyManager.GetInstance().UpgradeFormations(); }
        catch (ConfigException e) { Log.Warn("formations not upgraded: " + e.Message); }
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
        if (titleLabel == null) titleLabel = titleText;
        string key = mode >= 0 && mode < TitleKeys.Length ? TitleKeys[mode] : null;
        if (key != null) SetTitle(WindowManager.Text(key));
        // A chapter's battle names its chapter.
        StageSample chapter = mode == ChapterMode ? StageSampleManager.GetInstance().FindSample(ChapterOf(mission)) : null;
        if (chapter != null && !string.IsNullOrEmpty(chapter.name))
            SetTitle(TextTableManager.GetInstance().GetTextWithOneArg(ChapterTitleKey, chapter.name));
        if (modePanels != null)
        {
            foreach (GameObject panel in modePanels) if (panel != null) panel.SetActive(false);
            GameObject shown = mode >= 0 && mode < modePanels.Length ? modePanels[mode] : null;
            if (shown != null) shown.SetActive(true);
        }
        ShowPanelControl();
        ShowHeroRoadPanel();
        if (awardIcons == null) ShowModeAwards();
        ShowDungeonPanel();
        // The chapter strip places the chapter mode's awards itself, the
        // dungeon panel its mode's.
        if (missionPanel != null && mode == MissionPanel.SwitchMode) missionPanel.ShowMission(mission, awardIcons);
        else if (missionPanel != null && mode >= 0 && mode < DungeonMode)
        {
            missionPanel.HideSwitch();
            missionPanel.ShowGroups(StripShown ? null : awardIcons);
        }
        ShowStaminaCost();
        ShowMissionPages();
        ShowPracticeButton();
    }

    // A special chapter's mission is a practice run: its preparation lists
    // the practice chapter's missions with the attempts left.
    public const string PracticeName = "practice";
    public GameObject practiceButton;

    public bool PreparesPractice()
    {
        int id = missionId != 0 ? missionId : mission != null ? mission.sid : 0;
        return id != 0 && StageKind(id) == SpecialKind;
    }

    private void ShowPracticeButton()
    {
        if (practiceButton != null) practiceButton.SetActive(PreparesPractice());
    }

    private void ShowPanelControl()
    {
        if (panelControl == null || modePanels == null || modePanels.Length == 0 || modePanels[0] == null || !modePanels[0].activeInHierarchy) return;
        panelControl.ownerWindow = this;
        panelControl.Init(PanelControlEntries);
        panelControl.ShowPage(Math.Max(1, Math.Min(panelValue, PanelControlEntries)));
    }

    // ---- the hero road's mode ----

    // The hero road's mode: its panel takes the road's item handed in as the
    // panel's object, and the start goes through the panel's checks alone
    // (the window's own would check the power a second time and fight
    // twice); the fight is the road's, under the blank cover.
    public const int HeroRoadMode = 5;

    public HeroRoadTeamPanel HeroRoadPanel
    {
        get
        {
            GameObject panel = modePanels != null && modePanels.Length > HeroRoadMode ? modePanels[HeroRoadMode] : null;
            return panel == null ? null : panel.GetComponent<HeroRoadTeamPanel>();
        }
    }

    private void ShowHeroRoadPanel()
    {
        HeroRoadTeamPanel panel = mode == HeroRoadMode ? HeroRoadPanel : null;
        HeroRoadItem item = panelObject as HeroRoadItem;
        if (panel == null || item == null) return;
        foreach (ButtonBase b in item.GetComponentsInChildren<ButtonBase>(true)) b.SetOwnerWindow(this);
        panel.Init(item);
    }

    private void HeroRoadClicked(GameObject button, int id)
    {
        HeroRoadItem item = panelObject as HeroRoadItem;
        if (item != null && button.transform.parent == item.transform && button.name == HeroRoadWindow.DetailName)
        {
            item.OpenDetail();
            return;
        }
        if (button.name != HeroRoadTeamPanel.FightName) { MaskWindow.Unlock(); return; }
        int before = startsContinued;
        HeroRoadTeamPanel.OnTeamPrepareClick(this, button, id);
        if (startsContinued > before) StartMission();
    }

    // The road's own fight: the road the panel shows becomes current, this
    // window goes for the blank cover and the road's request is sent once
    // the cover stands; a refusal takes the cover away and shows the window
    // this one was opened over.
    private void FightHeroRoad(int id, int count)
    {
        HeroRoadItem item = panelObject as HeroRoadItem;
        HeroRoad road = item != null && item.road != null ? item.road : HeroRoadManager.GetInstance().currentRoad;
        GameController.ForgetBattleWindow(this);
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowWithCallback<EmptyWindow>(delegate(EmptyWindow cover)
        {
            windows.emptyWindow = cover;
            HeroRoadTeamPrepareWindow.RequestFight(id, road, count);
        });
    }

    // The awards of the mode: the chapter's first reachable mission's (mode
    // 1, which then prepares that mission), the mission's two groups (modes
    // 2 and 3), its first group (mode 4); modes 0 and 5 show none.
    public void ShowModeAwards()
    {
        switch (mode)
        {
            case 1:
                Mission first = FirstReachableMission(mission);
                if (first != null)
                {
                    mission = first;
                    missionId = first.sid;
                }
                ShowAwards(mission == null ? null : new[] { mission.GetSampleAmount() });
                return;
            case 2:
            case 3:
                ShowAwards(mission == null ? null : new[] { mission.GetSampleAmount(), mission.GetSecondAwards() });
                return;
            case 4:
                ShowAwards(mission == null ? null : new[] { mission.GetSampleAmount() });
                return;
        }
    }

    private static Mission FirstReachableMission(Mission given)
    {
        List<Mission> reachable = ChapterMissions(given);
        return reachable.Count == 0 ? null : reachable[0];
    }

    // The chapter prepared: the given mission's; a chapter's own id given in
    // its place (the special chapter's ways in prepare it so), that chapter;
    // without either, the chapter the dungeon screens are on; else the last
    // main-story chapter open.
    public static int ChapterOf(Mission given)
    {
        MissionSample sample = given == null ? null : MissionSampleManager.GetInstance().GetSample(given.sid);
        if (sample != null) return sample.chapterSid;
        if (given != null && given.sid != 0 && StageSampleManager.GetInstance().FindSample(given.sid) != null) return given.sid;
        FuBenManager f = FuBenManager.GetInstance();
        if (f.currentMissionId != 0 && StageSampleManager.GetInstance().FindSample(f.currentMissionId) != null) return f.currentMissionId;
        List<int> open = f.GetOpenStageIds(StagePageView.StoryKind);
        return open.Count == 0 ? 0 : open[open.Count - 1];
    }

    // Up to ten icons a group, each under the award grid, hidden until its
    // panel places it; an empty entry is skipped but counts.
    public void ShowAwards(PrizeSample[][] groups)
    {
        if (awardIcons == null) awardIcons = new[] { new List<GameObject>(), new List<GameObject>() };
        foreach (List<GameObject> list in awardIcons)
        {
            foreach (GameObject icon in list) if (icon != null) Destroy(icon);
            list.Clear();
        }
        if (groups == null) return;
        for (int g = 0; g < groups.Length; g++)
        {
            PrizeSample[] group = groups[g] ?? new PrizeSample[0];
            for (int i = 0; i < group.Length && i < MaxIconsPerGroup; i++)
            {
                if (group[i] == null) continue;
                GameObject icon = CreateAwardIcon(group[i]);
                if (icon == null) continue;
                if (awardGrid != null) icon.transform.parent = awardGrid.transform;
                icon.transform.localPosition = Vector3.zero;
                icon.transform.localScale = Vector3.zero;
                awardIcons[g == 1 ? 1 : 0].Add(icon);
            }
        }
    }

    private GameObject CreateAwardIcon(PrizeSample prize)
    {
        if (awardIconPrefab == null) return null;
        GameObject icon = (GameObject)NuvraEngine.Object.Instantiate(awardIconPrefab);
        GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
        if (button != null)
        {
            button.SetOwnerWindow(this);
            // An award stands with no name beside it: its plate names it.
            button.namesPrize = true;
            if (prize.type == PrizeSample.TypeCard)
            {
                button.SetCard(CardManager.GetInstance().CreateCardBySid(prize.sid), 1);
                if (button.nameLabel != null) button.nameLabel.gameObject.SetActive(false);
            }
            else if (prize.type == PrizeSample.TypeEquip) button.SetEquipDefault(EquipManager.CreateEquipBySid(prize.sid));
            // Money, experience and the other awards named by their kind
            // alone have no prop row: they show as the award they are.
            else if (PropSampleManager.GetInstance().IsRowMissing(prize.sid) && !PropSampleManager.GetInstance().IsSampleCreated(prize.sid)) button.SetPrize(prize);
            else button.SetProp(PropManager.GetInstance().CreatePropBySidCount(prize.sid, prize.num));
        }
        icon.SetActive(false);
        return icon;
    }

    // The stage kind of a mission sample: its chapter's kind, 0 without one.
    public static int StageKind(int missionSid)
    {
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionSid);
        StageSample stage = sample == null ? null : StageSampleManager.GetInstance().FindSample(sample.chapterSid);
        return stage == null ? 0 : stage.kind;
    }

    // An ordinary stage with no stamina left asks the team state and opens
    // the stamina box instead of fighting.
    public static bool NeedsStamina(int stageKind, int stamina)
    {
        return Array.IndexOf(OwnFightKinds, stageKind) < 0 && stamina < 1;
    }

    private static void OpenStaminaBox()
    {
        bool potions = StorageManager.GetInstance().GetPropCount(StaminaPotionSid) > 0;
        WindowManager.get_Instance().OpenPopupWithCallback<TiliMessageWindow>(delegate(TiliMessageWindow w)
        {
            if (potions) w.HideAndReset();
            w.Refresh();
        });
    }

    // The mission the fight asks for: the tutorial's own during its fight
    // step, for ordinary stages and the kind-502 ones.
    public static int FightMission(int missionSid, int stageKind, bool guideFight)
    {
        if (guideFight && (stageKind == 502 || Array.IndexOf(OwnFightKinds, stageKind) < 0)) return GuideFightMission;
        return missionSid;
    }

    public const int StartStep = 1;
    public const int ConfirmAnswer = 1;

    // The start button goes through the mission's checks; once they pass,
    // or the power box is confirmed, the mission starts from here.
    public override void ButtonClicked(GameObject button)
    {
        int shownId = missionId != 0 ? missionId : mission != null ? mission.sid : 0;
        if (StripShown && missionPagesRoot != null && missionPagesRoot.activeInHierarchy && selectPanel.OnButton(this, value, button, shownId)) return;
        if (mode == HeroRoadMode && button != null && button.name != CloseName && button.name != FormationName)
        {
            HeroRoadClicked(button, shownId);
            return;
        }
        if (button != null && button.name == MissionPanel.StartName)
        {
            // The start moves the tutorial on before anything is checked: a
            // step that points at it leads to the fight's own step. The
            // dungeon panel's checks move it on themselves, once.
            if (!ShowsDungeonPanel())
            {
                GuideManager.GetInstance().NextGuideStep();
                GuideManager.GetInstance().HideGuideObjects();
            }
            StartChecked(button);
        }
        else if (button != null && button.name == CloseName)
        {
            GameController.ForgetBattleWindow(this);
            if (GuideManager.GetInstance().IsCurrentStep(CloseToMenuStep)) WindowManager.get_Instance().OpenMainWindow();
            else CloseWindow();
        }
        else if (button != null && missionPages != null && (button.name == NextMissionName || button.name == PreviousMissionName))
        {
            if (button.name == NextMissionName) missionPages.NextPage();
            else missionPages.PreviousPage();
            MaskWindow.Unlock();
        }
        else if (mode == MissionPanel.SwitchMode && MissionPanel.OnClick(this, button, shownId)) return;
        else if (button != null && button.name == PracticeName && PreparesPractice())
            WindowManager.get_Instance().OpenWindowHidePrevious<PracticeMissionWindow>();
        else if (button != null && button.name == FormationName)
        {
            int sid = missionId != 0 ? missionId : mission != null ? mission.sid : 0;
            bool locked = fightLocked;
            WindowManager.get_Instance().OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w)
            {
                w.SetMode(3);
                w.missionSid = sid;
                w.fightLocked = locked;
            });
        }
        else MaskWindow.Unlock();
    }

    // The start once the tutorial has moved on: an ordinary stage with no
    // stamina left opens the stamina box; else the mission's checks, and a
    // start they let through (or the power box confirmed) fights.
    public void StartChecked(GameObject button)
    {
        int id = missionId != 0 ? missionId : mission != null ? mission.sid : 0;
        if (ShowsDungeonPanel())
        {
            int prior = startsContinued;
            fuBenPanel.OnStartClicked(this, button, id);
            if (startsContinued > prior) StartMission();
            return;
        }
        if (NeedsStamina(StageKind(id), PlayerManager.GetInstance().player.GetStamina()))
        {
            PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(OpenStaminaBox);
            return;
        }
        int before = startsContinued;
        MissionPanel.StartFight(this, button, mission, missionId);
        if (startsContinued > before) StartMission();
    }

    // The battle the start brings comes back to this window with the first
    // army's cards (the window closing for the battle's screens keeps it),
    // the tutorial's fight to the main menu; a start that goes on to the
    // road, or the close button, forgets it.
    public void StartMission() { Fight(StartStep); }

    public const int HeroRoadKind = 101;
    public const int ActivityKind = 501;
    public const int SpecialKind = 502;

    // The fight request of the prepared mission, by its stage's kind: a hero
    // road's goes through the road's own request, which spends one of the
    // player's road tickets; an activity chapter's has its own fight
    // request; a special chapter's and the others start the mission, the
    // tutorial's own during its fight step. Without a mission nothing is
    // sent.
    public void Fight(int count)
    {
        int id = missionId != 0 ? missionId : mission != null ? mission.sid : 0;
        if (id == 0) return;
        int kind = StageKind(id);
        if (kind == HeroRoadKind && mode == HeroRoadMode)
        {
            FightHeroRoad(id, count);
            return;
        }
        Army first = ArmyManager.GetInstance().FirstArmy();
        GameController game = GameController.instance;
        bool guideFight = GuideManager.GetInstance().IsCurrentStep(GuideFightStep);
        if (game != null)
        {
            game.KeepBattleWindow(this, GameController.PrepareTarget, first == null ? new List<Card>() : first.GetAllCards(), null, null);
            // The tutorial's fight goes back by the mission's way, which
            // leads to the main menu and its guide while the tutorial runs.
            if (guideFight) game.battleReturnHandler = game.OnMissionBattleReturn;
        }
        if (kind == HeroRoadKind)
        {
            MissionJoinWindow.StartHeroRoadFight(id, count, null);
            return;
        }
        int armyId = first == null ? 0 : first.id;
        MissionListPort missions = PortRegistry.get_Instance().GetPort<MissionListPort>();
        if (kind == ActivityKind)
        {
            MissionManager.GetInstance().SetCurrentMission(id, 1);
            missions.RequestActivityFight(id, count, armyId);
            return;
        }
        if (kind == SpecialKind)
        {
            if (guideFight) missions.RequestFight(GuideFightMission, count, armyId, MissionListPort.ApplyActivityResult);
            else missions.RequestChapterFight(id, count, armyId, MissionListPort.ApplyActivityResult);
            return;
        }
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().Access(FightMission(id, kind, guideFight), count, armyId, null);
    }

    public const string CloseName = "close";

    public override void Refresh()
    {
        startsContinued++;
        MaskWindow.Unlock();
    }

    // The power box's answers: fight anyway, or see the ways to grow
    // stronger, over this window, whose mission waits for their close. The
    // box asks no count, so the fight is the one start.
    public const int StrongerAnswer = 2;

    public void OnReply(MessageHandle reply)
    {
        lastReply = reply;
        MaskWindow.Unlock();
        if (reply == null) return;
        if (reply.resultCode == ConfirmAnswer) StartMission();
        else if (reply.resultCode == StrongerAnswer) WindowManager.get_Instance().OpenWindowHidePrevious<IncreaseWayWindow>();
    }

    // The team editor's background stands behind the preparation too, once
    // the background window is up.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow standing = WindowManager.get_Instance().backgroundWindow;
        if (standing != null && !standing.isDestroyed) BackGroundWindow.ChangeTo(TeamEditWindow.BackgroundName);
    }
}
