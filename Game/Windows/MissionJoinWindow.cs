// The window in which the player looks at one mission before starting it:
// its detail panel shows the mission's numbers, stars and difficulty rows
// and decides what a row's button does; this window builds the prize
// icons the panel lays out and owns the start. A chapter's stage opens it
// in the mode its opener chose, shown by its stage view.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class MissionJoinWindow : WindowBase
{
    public const string CloseName = "close";
    public const int MaxPrizeIcons = 10;
    public const int GuideCloseStep = 109001000;
    public const int GuideStartStep = 10001000;
    public const int GuideStartMission = 41002;
    public const int HeroRoadKind = 101;
    public const int StartReply = 1;
    public const int AlternativeReply = 2;
    public const string CountChild = "Count";

    [NonSerialized] public Mission stage;
    [NonSerialized] public int mode;
    [NonSerialized] public Mission viewedStage;
    public UITextLabel stageNameLabel;
    public MissionDetailPanel detailPanel;
    public Transform prizeContent;
    public GameObject prizeIconPrefab;
    // The first clear's heading says when that prize was received already:
    // a mission won once has paid it.
    public UITextLabel firstClearHeading;
    public const string FirstClearKey = "mission_detail_prizes_first_clear";
    public const string FirstClearTakenKey = "mission_detail_prizes_first_clear_taken";
    [NonSerialized] public List<GameObject>[] iconLists;
    [NonSerialized] public Mission mission;
    [NonSerialized] public int missionId;
    // The mission and difficulty of the last start request, for the record.
    [NonSerialized] public int sentMission;
    [NonSerialized] public int sentDifficulty;

    public void Init(Mission stage, int mode)
    {
        this.stage = stage;
        this.mode = mode;
    }

    // The window set up with a mission and shown whole: its name, prizes,
    // numbers and difficulty rows. Every opener goes through here, so a
    // window opened again (as the road comes back from a fight) shows its
    // mission rather than an empty frame.
    public void ShowMission(Mission value, int mode)
    {
        Init(value, mode);
        ShowStage(value);
        ShowPrizes(value);
        if (detailPanel != null && value != null) detailPanel.ShowDifficultyRows(value);
    }

    // The stage view's part: the stage's name.
    public void ShowStage(Mission stage)
    {
        viewedStage = stage;
        if (stageNameLabel != null) stageNameLabel.text = stage == null ? "" : stage.GetLongName();
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
        if (detailPanel != null && mission != null) detailPanel.ShowSelectedMission(iconLists);
    }

    public override void ButtonClicked(GameObject button)
    {
        string name = button == null ? null : button.name;
        if (name == CloseName)
        {
            if (GuideManager.GetInstance().IsCurrentStep(GuideCloseStep))
            {
                WindowManager.get_Instance().OpenMainWindow();
                return;
            }
            CloseWindow();
        }
        if (detailPanel == null || !detailPanel.HandleDifficultyClick(this, button, missionId))
            if (name != CloseName) MaskWindow.Unlock();
    }

    public void ShowPrizes(Mission value)
    {
        mission = value;
        missionId = value == null ? 0 : value.sid;
        ShowStage(value);
        PrizeSample[][] lists = GetPrizeLists(value);
        if (lists != null) FillPrizes(lists);
        if (firstClearHeading != null)
            firstClearHeading.text = TextTableManager.GetInstance().GetText(FirstClearHeadingKey(value == null ? 0 : FuBenManager.GetInstance().GetMissionBestRating(value.sid)));
    }

    public static string FirstClearHeadingKey(int bestRating) { return bestRating > 0 ? FirstClearTakenKey : FirstClearKey; }

    public static PrizeSample[][] GetPrizeLists(Mission value)
    {
        return value == null ? null : new[] { value.GetFirstAwards(), value.GetSecondAwards() };
    }

    // Up to ten places a list; a missing entry keeps its place.
    public static List<KeyValuePair<int, PrizeSample>> IconEntries(PrizeSample[][] lists)
    {
        List<KeyValuePair<int, PrizeSample>> shown = new List<KeyValuePair<int, PrizeSample>>();
        for (int i = 0; i < lists.Length; i++)
        {
            PrizeSample[] list = lists[i];
            if (list == null) continue;
            for (int j = 0; j < list.Length && j < MaxPrizeIcons; j++)
                if (list[j] != null) shown.Add(new KeyValuePair<int, PrizeSample>(i, list[j]));
        }
        return shown;
    }

    public void FillPrizes(PrizeSample[][] lists)
    {
        ClearPrizeLists();
        foreach (KeyValuePair<int, PrizeSample> e in IconEntries(lists)) AddPrizeIcon(e.Value, e.Key == 1);
    }

    private void ClearPrizeLists()
    {
        if (iconLists == null) iconLists = new[] { new List<GameObject>(), new List<GameObject>() };
        else foreach (List<GameObject> l in iconLists) l.Clear();
    }

    private void AddPrizeIcon(PrizeSample prize, bool second)
    {
        GameObject icon = CreatePrizeIcon(prize);
        if (icon == null) return;
        icon.transform.parent = prizeContent;
        icon.transform.localPosition = Vector3.zero;
        icon.transform.localScale = Vector3.zero;
        iconLists[second ? 1 : 0].Add(icon);
    }

    private GameObject CreatePrizeIcon(PrizeSample prize)
    {
        if (prizeIconPrefab == null) return null;
        GameObject icon = (GameObject)NuvraEngine.Object.Instantiate(prizeIconPrefab);
        GoodsIconButton button = icon.GetComponent<GoodsIconButton>();
        if (button != null)
        {
            button.SetOwnerWindow(this);
            if (prize.type == PrizeSample.TypeEquip) button.SetEquipDefault(EquipManager.CreateEquipBySid(prize.sid));
            else button.SetPrize(prize, prize.num);
            if (prize.type == PrizeSample.TypeCard && button.nameLabel != null) button.nameLabel.gameObject.SetActive(false);
        }
        // What the prize gives, under its frame.
        Transform count = icon.transform.Find(CountChild);
        UITextLabel label = count == null ? null : count.GetComponent<UITextLabel>();
        if (label != null) label.text = MissionAwardRow.PrizeText(prize);
        icon.SetActive(false);
        return icon;
    }

    // The start of the shown mission at a difficulty: a hero road's stage
    // spends its resource through the id-value port; any other sends the
    // mission start with the first army, which loads the mission's road.
    public void EnterMission(int difficulty)
    {
        if (missionId == 0) return;
        MissionSample sample = MissionSampleManager.GetInstance().GetSample(missionId);
        StageSample chapter = sample == null ? null : StageSampleManager.GetInstance().FindSample(sample.chapterSid);
        if (chapter != null && chapter.kind == HeroRoadKind)
        {
            EnterHeroRoad(difficulty);
            return;
        }
        int sent = MissionToSend(missionId, GuideManager.GetInstance().stepId);
        Army first = ArmyManager.GetInstance().FirstArmy();
        sentMission = sent;
        sentDifficulty = difficulty;
        MissionJoinWindow self = this;
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().Access(sent, difficulty, first == null ? 0 : first.id,
            delegate(int id, int step)
            {
                GuideManager.GetInstance().NextGuideStep();
                self.CloseWindow();
            });
    }

    // The tutorial's second mission is started at its step whatever the
    // window shows.
    public static int MissionToSend(int shown, int guideStep)
    {
        return guideStep == GuideStartStep ? GuideStartMission : shown;
    }

    private void EnterHeroRoad(int difficulty)
    {
        MissionJoinWindow self = this;
        StartHeroRoadFight(missionId, difficulty, delegate
        {
            GuideManager.GetInstance().NextGuideStep();
            self.CloseWindow();
        });
    }

    // The current hero road's fight with the first army: the reply spends
    // one road ticket, and a fight the road does not hold itself is fought
    // as the mission.
    public static void StartHeroRoadFight(int mission, int count, Action replied)
    {
        HeroRoad road = HeroRoadManager.GetInstance().currentRoad;
        int id = road == null || road.sample == null ? 0 : road.sample.sid;
        Army first = ArmyManager.GetInstance().FirstArmy();
        int value = first == null ? 0 : first.id;
        PortRegistry.get_Instance().GetPort<IdValuePort>().Access(id, value, delegate(bool flag)
        {
            if (replied != null) replied();
            PlayerManager.GetInstance().player.ConsumeResource(1, 3);
            if (!flag) MissionProgressPort.ApplyResult(mission, count);
        });
    }

    // The weak-army box's answer: start, or the alternative (the team).
    public void OnReply(int code, string text)
    {
        if (code == StartReply) EnterMission(GameUtil.ParseInt(text));
        else if (code == AlternativeReply) WindowManager.get_Instance().OpenWindow<TeamEditWindow>();
        else MaskWindow.Unlock();
    }
}
