// One stage of a hero road before its fight: the stage's guard, title,
// description and artwork, the team editor (this window steps aside while
// it is open and comes back when it is gone) and the fight. The fight
// checks the stamina of a stage that needs it and the team's power against
// the stage's requirement, then goes under a blank cover and asks the
// server to start the road; a road the server does not fight itself is
// fought as its mission.
using System;
using NuvraEngine;

public class HeroRoadTeamPrepareWindow : WindowBase
{
    public const int HeroRoadStageKind = 101;
    public const int StaminaPotionSid = 71001;
    public const int TeamEditMode = 3;
    public const string CloseName = "close";
    public const string TeamName = "team";
    public const string FightName = "fight";
    public const string StagesName = "stages";
    // The stage's two pictures: the road under its title and guard, the
    // land beyond under its buttons.
    public const string ArtA = "picture/hero_road_art_1";
    public const string ArtB = "picture/hero_road_art_2";
    public const string WarningWithSubstitutesKey = "hero_road_power_warning_substitutes";
    public const string WarningKey = "hero_road_power_warning";
    public const string WarningFightKey = "hero_road_power_fight";
    public const string WarningTeamKey = "hero_road_power_team";
    public const int PowerWarningLayout = 3;

    public UITextLabel titleLabel;
    public UITextLabel descriptionLabel;
    public UITextureImage artImageA;
    public UITextureImage artImageB;
    public RoleView roleView;
    // The road's item, made for the team preparation's hero road mode.
    public GameObject roadItemPrefab;
    [NonSerialized] public HeroRoad road;
    [NonSerialized] public MissionSample mission;
    [NonSerialized] public int missionSid;
    [NonSerialized] public int fightsRequested;

    private static Action teamStateHandler;
    private static Action<TiliMessageWindow> staminaResetSetUp;
    private static Action<TiliMessageWindow> staminaRefreshSetUp;

    public void Init(int sid, HeroRoad value)
    {
        missionSid = sid;
        road = value;
        ShowStage();
    }

    public void ShowStage()
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null)
        {
            if (artImageA != null) resources.LoadBundle(ArtA, artImageA);
            if (artImageB != null) resources.LoadBundle(ArtB, artImageB);
        }
        mission = MissionSampleManager.GetInstance().GetSample(missionSid);
        if (roleView != null && mission != null && mission.cardSid > 0)
            roleView.Init(CardManager.GetInstance().CreateCardBySid(mission.cardSid), this, null);
        HeroRoadTextSample text = HeroRoadTextSampleManager.GetInstance().GetSample(missionSid);
        if (text != null)
        {
            if (titleLabel != null) titleLabel.text = text.text1;
            if (descriptionLabel != null) descriptionLabel.text = text.GetText2();
        }
        MaskWindow.Unlock();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                CloseWindow();
                return;
            case TeamName:
                PlayCloseAnimation();
                WindowManager.get_Instance().OpenWindowWithCallback<TeamEditWindow>(OnTeamEditOpened);
                return;
            case FightName:
                Fight();
                return;
            case StagesName:
                OpenStages();
                return;
        }
        MaskWindow.Unlock();
    }

    // The road's stages in the team preparation: the road's item over the
    // list of its stages with their awards, and the same fight; its close
    // comes back here.
    public void OpenStages()
    {
        if (road == null || roadItemPrefab == null || missionSid == 0) { MaskWindow.Unlock(); return; }
        int sid = missionSid;
        HeroRoad shown = road;
        GameObject template = roadItemPrefab;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TeamPrepareWindow>(delegate(TeamPrepareWindow w)
        {
            GameObject made = (GameObject)NuvraEngine.Object.Instantiate(template);
            made.SetActive(true);
            HeroRoadItem item = made.GetComponent<HeroRoadItem>();
            if (item != null) item.SetRoad(shown);
            w.SetWithObject(sid, TeamPrepareWindow.HeroRoadMode, item);
        });
    }

    public static int StageKindOf(MissionSample m)
    {
        StageSample stage = m == null ? null : StageSampleManager.GetInstance().FindSample(m.chapterSid);
        return stage == null ? 0 : stage.kind;
    }

    // The power the first army brings to the stage: its own and the
    // stage's share of its substitutes'.
    public static bool PowerFalls(int power, int required) { return power < required; }

    private void Fight()
    {
        GuideManager guide = GuideManager.GetInstance();
        guide.NextGuideStep();
        guide.HideGuideObjects();
        mission = MissionSampleManager.GetInstance().GetSample(missionSid);
        Player me = PlayerManager.GetInstance().player;
        if (StageKindOf(mission) != HeroRoadStageKind && me != null && me.GetStamina() < 1)
        {
            if (teamStateHandler == null) teamStateHandler = OnTeamState;
            PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(teamStateHandler);
            return;
        }
        int share = HeroRoad.Entry(mission == null ? null : mission.powerPercents, 0);
        int required = HeroRoad.Entry(mission == null ? null : mission.requiredPowers, 0);
        int power = ArmyManager.GetInstance().GetFirstArmyPowerWithSubstitutes(share);
        if (PowerFalls(power, required))
        {
            string text = WindowManager.Text(share > 0 ? WarningWithSubstitutesKey : WarningKey);
            string message = TextTableManager.Fill(text, new object[] { required });
            HeroRoadTeamPrepareWindow self = this;
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(PowerWarningLayout, WindowManager.Text(WarningFightKey), WindowManager.Text(WarningTeamKey), message,
                    delegate(MessageHandle h)
                    {
                        if (h != null && h.dismissed == 0 && !self.isDestroyed) self.CloseWindow();
                        self.OnPowerWarningResult(h);
                    });
            });
            return;
        }
        StartFight(1);
    }

    public void OnPowerWarningResult(MessageHandle h)
    {
        if (h == null) { MaskWindow.Unlock(); return; }
        if (h.resultCode == 1) StartFight(h.value);
        else if (h.resultCode == 2) WindowManager.get_Instance().OpenWindow<TeamEditWindow>();
        else MaskWindow.Unlock();
    }

    public void StartFight(int flag)
    {
        if (missionSid == 0) throw new InvalidOperationException("HeroRoadTeamPrepareWindow: the fight has no mission");
        if (StageKindOf(MissionSampleManager.GetInstance().GetSample(missionSid)) != HeroRoadStageKind) { MaskWindow.Unlock(); return; }
        int sid = missionSid;
        HeroRoad shown = road;
        // The cover's open closes this window; the request goes once the
        // cover stands.
        WindowManager windows = WindowManager.get_Instance();
        windows.OpenWindowWithCallback<EmptyWindow>(delegate(EmptyWindow cover)
        {
            windows.emptyWindow = cover;
            RequestFight(sid, shown, flag);
        });
    }

    // The road the fight is for stays current for the battle's way back.
    public static void RequestFight(int sid, HeroRoad shown, int flag)
    {
        HeroRoadManager.GetInstance().SetCurrentRoad(shown);
        int group = shown == null || shown.sample == null ? 0 : shown.sample.sid;
        PortRegistry.get_Instance().GetPort<IdValuePort>().Access(group, ArmyManager.GetInstance().GetActiveArmyId(), delegate(bool fought)
        {
            PlayerManager.GetInstance().player.ConsumeResource(1, 3);
            if (!fought) MissionProgressPort.ApplyResult(sid, flag);
        }, TakeCoverAway);
    }

    // A refused fight: the cover goes, and the road list under it shows
    // again with the refusal's box over it.
    public static void TakeCoverAway()
    {
        WindowManager windows = WindowManager.get_Instance();
        EmptyWindow cover = windows.emptyWindow;
        windows.emptyWindow = null;
        if (cover != null && !cover.isDestroyed) cover.CloseWindow();
        HeroRoadManager.GetInstance().ClearCurrentRoad();
    }

    public void OnTeamEditOpened(TeamEditWindow editor)
    {
        editor.SetMode(TeamEditMode);
        editor.missionSid = missionSid;
        editor.onDestroyCallbacks.Add(ShowAgain);
    }

    public void ShowAgain()
    {
        if (!isDestroyed) ShowWindow();
    }

    // Without a stamina potion the box first goes back to its buying view.
    public static void OnTeamState()
    {
        if (staminaResetSetUp == null) staminaResetSetUp = delegate(TiliMessageWindow w) { w.HideAndReset(); w.Refresh(); };
        if (staminaRefreshSetUp == null) staminaRefreshSetUp = delegate(TiliMessageWindow w) { w.Refresh(); };
        bool potions = StorageManager.GetInstance().GetPropCount(StaminaPotionSid) > 0;
        WindowManager.get_Instance().OpenPopupWithCallback(potions ? staminaRefreshSetUp : staminaResetSetUp);
    }
}
