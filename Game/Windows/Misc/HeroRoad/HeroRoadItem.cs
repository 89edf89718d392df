// One hero road in the road list: the cards of the road collected, the
// stage reached, the card that guards the current stage with its awards,
// and the challenge of that stage. The challenge asks the server whether a
// mission is under way first: then the player is offered to go on with it;
// otherwise, with stamina enough and a challenge left, the road becomes the
// current one and its stage's preparation window opens.
using System;
using NuvraEngine;

public class HeroRoadItem : BehaviourBase
{
    public const string CollectedKey = "hero_road_collected";
    public const string ProgressKey = "hero_road_progress";
    public const string NextCardKey = "hero_road_next_card";
    public const string NoStaminaKey = "hero_road_no_stamina";
    public const string NoChallengeKey = "hero_road_no_challenge";
    public const string MissionRunningKey = "hero_road_mission_running";
    public const string GoOnKey = "hero_road_go_on";
    public const string StayKey = "hero_road_stay";
    public const string CardAwardCaptionKey = "hero_road_card_award_ok";
    public const string CollectedSeparator = "/";
    public const string ButtonWidgetName = "Label";
    public const string CardAwardIcon = "icon/hero_road_award";
    public const int StaminaNeeded = 3;
    public const int StaminaResource = 1;
    public const int ChallengeResource = 3;
    public const int CardAwardStage = 1;
    public static readonly Color Grey = new Color(0.5f, 0.5f, 0.5f, 1f);

    public GameObject teamPrepareMark;
    public HeroRoadWindow ownerWindow;
    public UITextLabel collectedLabel;
    public UITextLabel progressLabel;
    public UITextLabel nextCardLabel;
    public GameObject challengeButton;
    public GoodsIconButton stageCardIcon;
    public GoodsIconButton[] awardIcons = new GoodsIconButton[0];
    public UITextLabel stageCardNameLabel;
    // Optional: the stage's prizes named under their icons, whose plates
    // then keep their counts alone and leave the pictures clear.
    public UITextLabel awardNamesLabel;
    [NonSerialized] public HeroRoad road;
    [NonSerialized] public GoodsIconButton cardAwardIcon;
    [NonSerialized] public MissionSample stageMission;
    [NonSerialized] public HeroRoadItem nextItem;

    public static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void SetRoad(HeroRoad value)
    {
        road = value;
        Fill();
        FillAwards();
    }

    // The stage the road stands at: the one after the cleared ones, the
    // last once all are cleared.
    public static int StageIndex(int progress, int length) { return Math.Max(0, Math.Min(progress, length - 1)); }

    public const string ProgressOpenKey = "hero_road_progress_open";

    // The stage the road stands at; where more than it is open, how many
    // are, so the tab's count of open stages is read on the road too.
    public static string ProgressText(int progress, int unlocked, int length)
    {
        int stage = Math.Min(progress + 1, length);
        int open = Math.Min(unlocked, length) - progress;
        if (open > 1) return Texts.GetTextWithTwoArgs(ProgressOpenKey, stage, open);
        return Texts.GetTextWithOneArg(ProgressKey, stage);
    }

    private void Fill()
    {
        MissionSample[] missions = road == null ? null : road.GetMissions();
        int n = missions == null ? 0 : missions.Length;
        stageMission = n == 0 ? null : missions[StageIndex(road.progress, n)];
        if (road == null) return;
        if (collectedLabel != null) collectedLabel.text = Texts.GetTextWithOneArg(CollectedKey, road.unlocked + CollectedSeparator + n);
        if (progressLabel != null) progressLabel.text = ProgressText(road.progress, road.unlocked, n);
        if (nextCardLabel != null)
        {
            bool more = road.unlocked < n;
            nextCardLabel.gameObject.SetActive(more);
            if (more) nextCardLabel.text = Texts.GetTextWithOneArg(NextCardKey, road.unlocked + 1);
        }
        FillStageCard();
        bool complete = road.GetState() == HeroRoad.StateCompleted;
        if (challengeButton != null) SetChallengeOpen(!complete);
    }

    private void FillStageCard()
    {
        CardSample card = stageMission == null || stageMission.cardSid <= 0 ? null : CardSampleManager.GetInstance().GetSample(stageMission.cardSid);
        if (card != null)
        {
            // The stage's own shown value goes on a copy: the table's sample
            // is every other view's.
            card = (CardSample)card.Clone();
            int shown;
            if (int.TryParse(stageMission.GetHeroRoadText(2), out shown)) card.number7 = shown;
        }
        if (stageCardIcon != null)
        {
            stageCardIcon.lockOnClick = false;
            stageCardIcon.gameObject.SetActive(card != null);
            if (card != null)
            {
                stageCardIcon.SetCardSample(card);
                stageCardIcon.SetCountVisible(false);
            }
        }
        if (stageCardNameLabel != null) stageCardNameLabel.text = card == null ? "" : card.name;
    }

    private void SetChallengeOpen(bool open)
    {
        BoxCollider box = challengeButton.GetComponent<BoxCollider>();
        if (box != null) box.enabled = open;
        Transform child = challengeButton.transform.Find(ButtonWidgetName);
        UIWidget widget = child == null ? null : child.gameObject.GetComponent<UIWidget>();
        if (widget != null && !open) widget.color = Grey;
    }

    private void FillAwards()
    {
        cardAwardIcon = null;
        foreach (GoodsIconButton icon in awardIcons) if (icon != null) icon.gameObject.SetActive(false);
        PrizeSample[] prizes = stageMission == null ? new PrizeSample[0] : stageMission.prizes;
        int i = 0;
        System.Collections.Generic.List<string> names = new System.Collections.Generic.List<string>();
        for (; i < prizes.Length && i < awardIcons.Length - 1; i++)
        {
            GoodsIconButton icon = awardIcons[i];
            if (icon == null) continue;
            icon.gameObject.SetActive(true);
            // The plate names the prize where its name fits, unless the row
            // names its prizes under them.
            icon.namesPrize = awardNamesLabel == null;
            string name = GoodsIconButton.PrizeCaptionName(prizes[i]);
            if (name != null) names.Add(GoodsIconButton.NameAndCount(name, prizes[i].num));
            icon.SetPrize(prizes[i]);
            icon.SetOwnerWindow(ownerWindow);
            // The row draws its award icons at six tenths.
            icon.WriteCountForPlace(transform);
        }
        if (awardNamesLabel != null) awardNamesLabel.text = string.Join(", ", names.ToArray());
        if (!AwardsCard(stageMission) || i >= awardIcons.Length || awardIcons[i] == null) return;
        cardAwardIcon = awardIcons[i];
        cardAwardIcon.gameObject.SetActive(true);
        cardAwardIcon.SetIcon(CardAwardIcon, 0);
        cardAwardIcon.SetOwnerWindow(ownerWindow);
        cardAwardIcon.clickAction = ShowCardAwardDescription;
    }

    public static bool AwardsCard(MissionSample m)
    {
        return m != null && m.heroRoadTexts.Length >= 2 && m.GetHeroRoadText(1) == CardAwardStage.ToString();
    }

    public void Challenge()
    {
        GuideManager.GetInstance().NextGuideStep();
        Player me = PlayerManager.GetInstance().player;
        PortRegistry ports = PortRegistry.get_Instance();
        if (me != null && me.IsCounterPending()) ports.GetPort<SimpleNoticePort>().Access(me.ResetCounter, null);
        ports.GetPort<MissionInfoPort>().Access(OnMissionInfo);
    }

    public void OnMissionInfo(bool running)
    {
        if (running)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
            {
                w.Init(2, Texts.GetText(GoOnKey), Texts.GetText(StayKey), Texts.GetText(MissionRunningKey), OnDetourAnswer);
            });
            return;
        }
        Player me = PlayerManager.GetInstance().player;
        if (me == null || road == null || stageMission == null) { MaskWindow.Unlock(); return; }
        if (!me.HasResource(StaminaNeeded, StaminaResource)) { MessageWindow.Show(Texts.GetText(NoStaminaKey)); return; }
        // A road needs a challenge left as well: the fight spends one.
        if (me.GetResource3() < 1) { MessageWindow.Show(Texts.GetText(NoChallengeKey)); return; }
        HeroRoadManager.GetInstance().SetCurrentRoad(road);
        int missionSid = stageMission.sid;
        HeroRoad shown = road;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<HeroRoadTeamPrepareWindow>(delegate(HeroRoadTeamPrepareWindow w) { w.Init(missionSid, shown); });
    }

    // The first button goes on with the mission under way: the hero road
    // window closes and the mission's road is entered.
    public void OnDetourAnswer(MessageHandle h)
    {
        if (h == null || h.resultCode != 1) { MaskWindow.Unlock(); return; }
        MissionManager missions = MissionManager.GetInstance();
        Mission current = missions.currentMission;
        if (current == null) { MaskWindow.Unlock(); return; }
        current.RequestInfo();
        int kind = current.chapterKind;
        if (ownerWindow != null && !ownerWindow.isDestroyed) ownerWindow.CloseWindow();
        missions.EnterMissionRoad(kind);
    }

    // The stage's own description, in a box.
    public void OpenDetail()
    {
        HeroRoadTextSample text = stageMission == null ? null : HeroRoadTextSampleManager.GetInstance().GetSample(stageMission.sid);
        if (text == null) { MaskWindow.Unlock(); return; }
        MessageWindow.Show(text.GetText2());
    }

    public void OnCentre()
    {
        if (ownerWindow != null) ownerWindow.CenterOnItem(this);
    }

    // The card award's description: the award text of the stage the road
    // stands at.
    public void ShowCardAwardDescription()
    {
        MissionSample[] missions = road == null ? null : road.GetMissions();
        if (missions == null || missions.Length == 0) return;
        MissionSample m = missions[StageIndex(road.progress, missions.Length)];
        string message = m == null ? "" : HeroRoadAwardPanel.ReadableText(m.GetHeroRoadText(3));
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, Texts.GetText(CardAwardCaptionKey), "", message, null);
        });
    }
}
